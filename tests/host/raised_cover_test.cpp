// A bolted flat cover given thinner than its rule requires is kept as given
// and fails check 203, recorded against the cover (component 5) with the
// rule's thickness before any rounding; the cover's page marks the given
// thickness against that requirement from the same decision, in the report
// and in its RTF, US customary and SI (fixtures under tests/host/fixtures/).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_flanges.h"
#include "common/input_items.h"
#include "host_run.h"
#include "input_variants.h"
#include "test_support.h"

namespace {

struct Case {
    const char* fixture;
    const char* message;  // the 203 line of the .ZTR: required, then given
    const char* row;      // the cover page's row, whole
};

// US (AES_CS's channel cover given 1/2 in): the rule requires 1.3401 in at
// design, with the 3/16 in facing allowance that takes the place of the 1/8
// in corrosion allowance. SI (AKT_CS's given 10 mm): 47.785 mm required.
const Case kCases[] = {
    {"THIN_COVER", "Message,Warning; 203; 5;1.340099; 0;0.500000; 0,0",
     " Required with c1, c2 .. 1.3401 in   Adopted thickness ..... 0.5 in       *"},
    {"THIN_COVER_SI", "Message,Warning; 203; 5;47.785461; 0;10.000000; 0,0",
     " Required with c1, c2 .. 47.79 mm    Adopted thickness ..... 10 mm        *"},
};

constexpr const char* kLegend = " * the adopted thickness is below the required one";

TEST(RaisedCover, AShortGivenCoverIsKeptAndMarkedFailed) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fixture);
        TempFolder folder;
        const std::string input = folder.file(std::string(c.fixture) + ".ZTT");
        std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/" + c.fixture + ".ZTT", input);
        const HostOutcome run = run_qel("\"" + input + "\"");
        const std::string results = read_file(folder.file(std::string(c.fixture) + ".ZTR"));
        EXPECT_EQ(occurrences(results, c.message), 1) << run.output;
        const std::string report = read_file(folder.file(std::string(c.fixture) + ".ZTO"));
        EXPECT_EQ(occurrences(report, std::string(c.row) + " "), 1) << run.output;
        EXPECT_EQ(occurrences(report, kLegend), 1);

        const HostOutcome rtf = run_qel("--rtf \"" + input + "\"");
        const std::string document = read_file(folder.file(std::string(c.fixture) + ".rtf"));
        EXPECT_EQ(occurrences(document, std::string(c.row).substr(1)), 1) << rtf.output;
    }
}

// The examples' covers are given no thickness or a sufficient one: no 203
// for a cover, and the two lines are left out of the page.
TEST(RaisedCover, NoRowWhereNothingWasRaised) {
    TempFolder folder;
    const std::string input = copy_example("AES_CS", folder.dir(), "AES_CS.ZTT");
    run_qel("\"" + input + "\"");
    const std::string report = read_file(folder.file("AES_CS.ZTO"));
    EXPECT_NE(report.find(" BOLTED FLAT COVER"), std::string::npos);
    EXPECT_EQ(report.find("Given thickness, raised"), std::string::npos);
    EXPECT_EQ(report.find(kLegend), std::string::npos);
}

}  // namespace

// A dished cover given thinner than its rule requires (items 257, 307, 357)
// is kept as given too, fails 203 with the rule's wall before rounding (the
// larger of crown and knuckle, allowances included), and its MAWP row is the
// wall given, below the side's design pressure (717): BEM_CS's front
// Korbbogen cover given 0.28 in against its knuckle's 0.2871 in (US), BEU_CS's
// given 10 mm against 11.763 mm (SI). A bolted flat cover with no wall left
// after its allowances (NEN_RAD's given 0.1 in: 1.5827 in required) rates 0.
TEST(RaisedCover, AShortGivenDishedCoverIsKeptAndFails) {
    const struct {
        const char* example;
        const char* given;
        const char* message;
        const char* adopted;  // the head page's adopted thickness, or nullptr
        double design;        // the tube side's design pressure
    } cases[] = {
        {"BEM_CS", "0.28", "Message,Warning; 203; 5;0.287068; 0;0.280000; 0,0",
         "Adopted thickness s .......................... 0.28 in", 240.0},
        {"BEU_CS", "10", "Message,Warning; 203; 5;11.763430; 0;10.000000; 0,0",
         "Adopted thickness s .......................... 10 mm", 40.0},
        {"NEN_RAD", "0.1", "Message,Warning; 203; 5;1.582670; 0;0.100000; 0,0", nullptr, 250.0},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.example + ".ZTT");
        const input_variants::ExampleRun run =
            input_variants::run_input(folder, "C", input_variants::with_item(input, in::kFrontCoverThickness, c.given));
        EXPECT_NE(run.results.find(c.message), std::string::npos);
        EXPECT_NE(run.results.find("\nMessage,Warning; 717; 5;"), std::string::npos);
        if (c.adopted != nullptr) {
            bool found = false;
            for (const std::string& l : run.report) found = found || l.find(c.adopted) != std::string::npos;
            EXPECT_TRUE(found) << c.adopted;
        }
        const std::vector<double> tube = built_flanges::results_array(run.results, "MAWPSumTube");
        ASSERT_GE(tube.size(), 2u);
        EXPECT_EQ(tube[0], c.design);
        EXPECT_LT(tube[1], c.design);
    }
}
