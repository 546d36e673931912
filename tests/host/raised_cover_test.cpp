// A bolted flat cover given thinner than its rule requires is kept as given
// and fails check 203, recorded against the cover (component 5) with the
// rule's thickness before any rounding; the cover's page marks the given
// thickness against that requirement from the same decision, in the report
// and in its RTF, US customary and SI (fixtures under tests/host/fixtures/).
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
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
