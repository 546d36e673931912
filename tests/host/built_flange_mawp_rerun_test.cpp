// A body flange and a bolted flat cover given as built hold at the MAWP
// their exchanger prints: each input is run as it stands, then with the
// side's design pressure at 0.998 times that side's printed MAWP (no flange
// ring below its requirement, no cover below its rule, nothing re-sized),
// and at 1.02 times, where the part fails its own check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "built_flanges.h"
#include "common/input_items.h"
#include "host_run.h"
#include "input_variants.h"
#include "test_support.h"

namespace {

using namespace input_variants;

struct Case {
    const char* fixture;
    bool shell;            // the side rated (else the tube side)
    const char* failing;   // the .ZTR message the part fails above its MAWP
    const char* rear_plate = nullptr;  // the rear tubesheet given thicker, so the part governs its side
    // The line under the MAWP list that names the check failing above the
    // flange's row: the one the run at 1.02 times fails (none for a cover).
    const char* governing = nullptr;
};

// AEW_CS with its flanges given (US): the rear tubesheet flange's ring
// hF = sqrt((1.42 W - Z) / b), b 3.36 in, Z 3.995 in3, W 8.45 in3 at 150 psi
// and growing with p, reaches the built 1.5625 in at 150 x (1.5625^2 x 3.36
// + 3.995) / (1.42 x 8.45) = 152.5 psi: message 9 on flange 18 above it.
// NEP_DIV2's front cover given 1.625 in (US): 15.855 sqrt(p / 20000) +
// 0.2269 in = 1.625 in at p = 155.5 psi: message 203 on the cover (5) above;
// its rear floating tubesheet, given 1 in, holds only 135.4 psi with its
// channel held to S_PS, so it is given 1.25 in for the cover to govern.
// BEM_WNF's welding-neck tubesheet flanges given without their hub (the
// engine chooses it again, as at every trial): 9 on flange 17 above. AKT_CS
// (SI, a kettle: the flange holds the side's pressure with its static head,
// so the input is the MAWP less that head) and an AEW_DIV2 variant: 9 on
// their tubesheet flanges above.
constexpr const char* kFrontRing = " Front tubesheet flange: MAWP set by the ring thickness its method requires";
constexpr const char* kRearRing = " Rear tubesheet flange: MAWP set by the ring thickness its method requires";
const Case kCases[] = {
    {"AEW_CS_S0998_flanges_given", true, "\nMessage,Warning;   9;18;", nullptr, kRearRing},
    {"NEP_DIV2_v108_T0998_flat_cover", false, "\nMessage,Warning; 203; 5;", "1.25"},
    {"BEM_WNF_T268_flanges_given", false, "\nMessage,Warning;   9;17;", nullptr, kFrontRing},
    {"AKT_CS_S0998_flanges_given", true, "\nMessage,Warning;   9;17;", nullptr, kFrontRing},
    // Its rating's least failing trial grows the ring past the one built
    // (the rotation check), which the run above, its flange given, reports
    // as the ring short of its requirement.
    {"AEW_DIV2_v360_S0998_flanges", true, "\nMessage,Warning;   9;18;", nullptr,
     " Rear tubesheet flange: MAWP set by its ring or hub growing past the one built"},
};

bool has(const std::string& results, const char* line) { return results.find(line) != std::string::npos; }

TEST(BuiltFlangeMawpRerun, GivenFlangesAndCoversHoldAtTheirMawpAndFailJustAbove) {
    TempFolder folder;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fixture);
        std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/" + c.fixture + ".ZTT");
        if (c.rear_plate != nullptr) input = with_item(input, in::kRearTubesheetThickness, c.rear_plate);
        const ExampleRun as_given = run_input(folder, "G", input);
        const double mawp = built_flanges::side_mawp(as_given.results, c.shell);
        ASSERT_GT(mawp, 0.0);
        if (c.governing != nullptr) {
            EXPECT_TRUE(std::any_of(as_given.report.begin(), as_given.report.end(), [&](const std::string& l) {
                return l.rfind(c.governing, 0) == 0;
            })) << "the MAWP list names the check that sets the flange's row";
        }
        const int item = c.shell ? in::kShellDesignPressure : in::kTubeSideDesignPressure;
        const double head = built_flanges::static_head(as_given.results, c.shell);
        const ExampleRun at =
            run_input(folder, "A", with_item(input, item, built_flanges::number(0.998 * mawp - head)));
        EXPECT_FALSE(has(at.results, "\nMessage,Warning;   9;")) << "a flange ring below its requirement";
        EXPECT_FALSE(has(at.results, "\nMessage,Warning; 203;")) << "a wall below its rule";
        EXPECT_FALSE(has(at.results, "\nMessage,Warning; 717;")) << "a part below the design pressure";
        for (const char* key : {"ArFlgActTks", "ArFlgOD", "ArFlgBoltNum", "ArFlgBoltDia"})
            EXPECT_EQ(built_flanges::results_array(at.results, key), built_flanges::results_array(as_given.results, key))
                << key;
        const ExampleRun above =
            run_input(folder, "B", with_item(input, item, built_flanges::number(1.02 * mawp - head)));
        EXPECT_TRUE(has(above.results, c.failing));
    }
}

// A flange given back with the dimensions its design built, its hub
// included (items 3224+k and 3234+k), rates as the designed one and keeps
// that hub: BEU_CS (SI, 4.057 N/mm2 by its ring rule), BEM_WNF (US, welding
// necks), AKT_CS (SI, a kettle's front flanges; its rear tubesheet flange
// belongs to the floating head, designed by another rule); BEU_AD (German
// notation, a hub given as its height and thickness, on a neck whose wall
// the calculation holds to the cylinder's strength: 19 mm, not 16.99) keeps
// its hub.
TEST(BuiltFlangeMawpRerun, AFlangeGivenBackAsBuiltRatesAsDesignedAndKeepsItsHub) {
    const struct {
        const char* name;
        std::vector<int> flanges;
        std::size_t positions;  // results positions compared (front cover, front tubesheet, ...)
    } cases[] = {{"BEU_CS", {17, 21}, 7}, {"BEM_WNF", {17, 18}, 7}, {"AKT_CS", {17, 19, 21}, 3},
                 {"BEU_AD", {}, 7}};
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.name + ".ZTT");
        const ExampleRun design = run_input(folder, "D", input);
        const ExampleRun given = run_input(folder, "G", with_items(input, built_flanges::items(design.results)));
        const std::vector<double> designed_rows = built_flanges::results_array(design.results, "ArMAWPDesignAll");
        const std::vector<double> given_rows = built_flanges::results_array(given.results, "ArMAWPDesignAll");
        if (!c.flanges.empty()) {
            ASSERT_GE(designed_rows.size(), 23u);
        }
        ASSERT_EQ(given_rows.size(), designed_rows.size());
        for (int f : c.flanges) {
            EXPECT_GT(designed_rows[f - 1], 0.0) << "flange " << f;
            EXPECT_NEAR(given_rows[f - 1], designed_rows[f - 1], 2e-4 * designed_rows[f - 1]) << "flange " << f;
        }
        const bool german = design.results.find("\nArFlgHubLenhA-AD,") != std::string::npos;
        for (const char* key : {german ? "ArFlgHubLenhA-AD" : "ArFlgHubLen", german ? "ArFlgHubSF-AD" : "ArFlgHubSl",
                                "ArFlgActTks"}) {
            std::vector<double> built = built_flanges::results_array(design.results, key);
            std::vector<double> kept = built_flanges::results_array(given.results, key);
            built.resize(std::min(built.size(), c.positions));
            kept.resize(std::min(kept.size(), c.positions));
            EXPECT_EQ(kept, built) << key;
        }
    }
}

// AES_CS with its rear shell and shell cover flanges given without their hub:
// the hub the engine chooses again needs a ring above the one given at every
// pressure (the seating load alone asks for it), so check 9 fails at the
// design pressure (232.1 psi) and at 1 psi alike. Such a joint holds no
// pressure: both rows say 0 ("none" new and cold), not a pressure at which
// the flange would fail, and the note under the list says which check.
TEST(BuiltFlangeMawpRerun, AJointFailingAtEveryPressureRatesNone) {
    TempFolder folder;
    const std::string input =
        read_file(std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/AES_CS_v568_S0998_flanges.ZTT");
    for (const char* pressure : {"232.1", "1"}) {
        const ExampleRun r = run_input(folder, "P", with_item(input, in::kShellDesignPressure, pressure));
        SCOPED_TRACE(pressure);
        EXPECT_TRUE(has(r.results, "\nMessage,Warning;   9;22;"));
        EXPECT_TRUE(has(r.results, "\nMessage,Warning;   9;23;"));
    }
    const ExampleRun r = run_input(folder, "G", input);
    const std::vector<double> rows = built_flanges::results_array(r.results, "ArMAWPDesignAll");
    ASSERT_GE(rows.size(), 23u);
    EXPECT_EQ(rows[21], 0.0);
    EXPECT_EQ(rows[22], 0.0);
    EXPECT_EQ(built_flanges::side_mawp(r.results, true), 0.0) << "the shell side holds no pressure";
    const auto line = [&](const std::string& start) {
        return std::find_if(r.report.begin(), r.report.end(),
                            [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    for (const char* row : {" Rear shell flange        S", " Shell cover flange       S"}) {
        const auto at = line(row);
        ASSERT_NE(at, r.report.end()) << row;
        EXPECT_NE(at->find("       0*#"), std::string::npos) << *at;
        EXPECT_NE(at->find("none"), std::string::npos) << *at;
    }
    EXPECT_NE(line(" Shell cover flange: holds no pressure (the ring thickness its method requires)"), r.report.end());
    EXPECT_NE(line(" Rear shell flange: rated with the shell cover flange"), r.report.end());
}

}  // namespace
