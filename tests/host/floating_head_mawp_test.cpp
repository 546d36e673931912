// The MAWP rows of the inside floating head hold when the exchanger is run at
// them: the floating-head flange, its dished cover and backing ring are
// rated on both sides as the joint design loads them, and a run a little
// under the side's MAWP builds none of them thicker, a run a little above
// builds one thicker. And a floating tubesheet's integral channel whose
// elastic stress passes SPS,c fails, whatever its reduced modulus gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "built_flanges.h"
#include "common/input_items.h"
#include "host_run.h"
#include "input_variants.h"
#include "report_lines.h"
#include "test_support.h"

namespace floating_head_mawp {

using namespace input_variants;

// MAWP table rows (ArMAWPDesignAll is 0-based): the floating-head cover (6)
// and flange (18) on the tube side, their second rows (122, 123) on the
// shell side, the backing ring (25).
constexpr int kCoverTube = 5, kFlangeTube = 17, kBackingRing = 24, kCoverShell = 121, kFlangeShell = 122;

double scalar(const std::string& results, const std::string& key) {
    const std::size_t at = results.find("\n" + key + ",");
    return at == std::string::npos ? 0.0 : std::atof(results.c_str() + at + key.size() + 2);
}

double array_value(const std::string& results, const std::string& key, std::size_t index) {
    const std::vector<double> values = built_flanges::results_array(results, key);
    return index < values.size() ? values[index] : 0.0;
}

// The floating-head parts as a run built them: the cover, the flange ring
// (the rear tubesheet flange's place in the flange arrays) and the backing
// ring (the second loose ring).
struct HeadParts {
    double cover = 0, flange = 0, ring = 0;
};
HeadParts head_parts(const ExampleRun& run) {
    return {scalar(run.results, "HdReCylActThk"), array_value(run.results, "ArFlgActTks", 4),
            array_value(run.results, "ArBRFlgActTks", 1)};
}
bool thicker(const HeadParts& built, const HeadParts& run) {
    return run.cover > built.cover + 1e-6 || run.flange > built.flange + 1e-6 || run.ring > built.ring + 1e-6;
}

std::string example(const std::string& name) {
    return read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
}

// The cover's shell-side row by its edge rule (the convex side governs its
// thickness): s_b = p L 1.2 beta / (40 K / S) + c1 + c2 with p ten times the
// stress unit, so p = (t - c1 - c2) 40 K / (10 S 1.2 L beta), beta from
// y = (s_e / L) sqrt(B s_e) in mm, x = log10 y,
// beta = 2.18 - 0.593 x + 0.381 x^2 - 0.12 x^3 + 0.4 x^4.
// AES_CS (US): t 0.5625, c1 0.019685, c2 0.25 in, s_e 0.292815 in, L 23.65,
//   B 29.5625 in, K 20,000 psi, S 1.8: y = 25.4 (0.292815 / 23.65)
//   sqrt(29.5625 x 0.292815) = 0.92527, beta = 2.20044,
//   p = 0.292815 x 40 x 20000 / (10 x 1.8 x 1.2 x 23.65 x 2.20044) = 208.40 psi.
// AKT_CS (SI): t 17, c1 0.6, c2 6 mm, s_e 10.4 mm, L 629.6, B 787 mm,
//   K 137.9 N/mm2, S 1.8: y = (10.4 / 629.6) sqrt(787 x 10.4) = 1.4944,
//   beta = 2.08787, p = 10.4 x 40 x 137.9 / (10 x 1.8 x 1.2 x 629.6 x 2.08787)
//   = 2.0204 N/mm2.
TEST(FloatingHeadMawp, CoverShellSideRowByItsEdgeRule) {
    TempFolder folder;
    const struct {
        const char* name;
        double expected, tolerance;
        bool backing_ring;  // AKT_CS's is a pull-through head
    } rows[] = {{"AES_CS", 208.40, 0.05, true}, {"AKT_CS", 2.0204, 0.0005, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const ExampleRun design = run_input(folder, "D", example(r.name));
        ASSERT_EQ(design.status, 0);
        const std::vector<double> mawp = built_flanges::results_array(design.results, "ArMAWPDesignAll");
        ASSERT_GE(mawp.size(), 125u);
        EXPECT_NEAR(mawp[kCoverShell], r.expected, r.tolerance);
        // Every part of the joint has its row on each side that loads it.
        for (const int row : {kCoverTube, kFlangeTube, kFlangeShell}) EXPECT_GT(mawp[row], 0.0) << row;
        EXPECT_EQ(mawp[kBackingRing] > 0.0, r.backing_ring);
    }
}

// AES_CS (its cover governs the shell side, 208.4 psi), BES_CONE (its
// flange, 204.5 psi) and AKT_CS (its flange, 1.817 N/mm2 with the kettle's
// static head 0.1046 bar) run on the shell side at 0.998 and 1.02 times the
// shell side's MAWP, the static head taken off the input.
TEST(FloatingHeadMawp, ShellSideHoldsJustUnderAndResizesJustAbove) {
    TempFolder folder;
    for (const char* name : {"AES_CS", "BES_CONE", "AKT_CS"}) {
        SCOPED_TRACE(name);
        const std::string input = example(name);
        const ExampleRun design = run_input(folder, "D", input);
        ASSERT_EQ(design.status, 0);
        const std::vector<double> mawp = built_flanges::results_array(design.results, "ArMAWPDesignAll");
        ASSERT_GE(mawp.size(), 125u);
        const double head_mawp = std::min(mawp[kCoverShell], mawp[kFlangeShell]);
        // The floating head governs the shell side: the side's least MAWP
        // (the summary in the input's pressure unit).
        const std::vector<double> summary = built_flanges::results_array(design.results, "MAWPSumShl");
        ASSERT_EQ(summary.size(), 3u);
        const double to_input = summary[1] / head_mawp;
        ASSERT_NEAR(to_input, std::round(to_input), 1e-3) << "the floating head does not govern";
        const double head = scalar(design.results, "DesPressSS_StaticHd");
        const HeadParts built = head_parts(design);
        ASSERT_GT(built.cover, 0.0);
        ASSERT_GT(built.flange, 0.0);
        for (const double factor : {0.998, 1.02}) {
            const double p = factor * head_mawp * std::round(to_input) - head;
            const ExampleRun run =
                run_input(folder, "R", with_item(input, in::kShellDesignPressure, built_flanges::number(p)));
            ASSERT_GE(run.status, 0);
            if (factor < 1.0) {
                EXPECT_FALSE(thicker(built, head_parts(run))) << "resized at " << p;
                EXPECT_EQ(run.status, 0) << "fails at " << p;
            } else {
                EXPECT_TRUE(thicker(built, head_parts(run))) << "holds at " << p;
            }
        }
    }
}

// The floating-head flange sits in the rear tubesheet flange's place, and
// the thickness item of that place (3194 + 6) fixes the flange's net ring
// thickness hF, to which the design adds the facing and the flange's
// corrosion again; the other items of that place (diameters, bolting,
// gasket) leave hF to the design. So the built flange given back by its
// diameters, bolting and gasket designs the same ring, and given back by its
// thickness as well comes out thicker:
// AES_CS (US): hF 2.21875 + facing 3/16 + corrosion 1/8 = 2.53125, rounded
//   up to 1/16: 2.5625 in built; given 2.5625: hF 2.5625, 2.5625 + 0.1875 +
//   0.125 = 2.875 in.
// AKT_CS (SI): hF 59.5 + facing 5 + corrosion 3 = 67.5, rounded up to 1 mm:
//   68 mm built; given 68: hF 68, 68 + 5 + 3 = 76 mm.
TEST(FloatingHeadMawp, GivenRingThicknessFixesTheNetRing) {
    TempFolder folder;
    const struct {
        const char* name;
        double built, given_thickness;
        const char* fixed_ring;  // the flange page's line of the fixed hF
    } rows[] = {{"AES_CS", 2.5625, 2.875, " Ring thickness hF .. 2.5625 in "},
                {"AKT_CS", 68.0, 76.0, " Ring thickness hF .. 68 mm "}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string input = example(r.name);
        ASSERT_TRUE(built_flanges::inside_floating_head(input));
        const ExampleRun design = run_input(folder, "D", input);
        ASSERT_EQ(design.status, 0);
        EXPECT_DOUBLE_EQ(head_parts(design).flange, r.built);
        const std::string given = with_items(input, built_flanges::items(design.results, true));
        const ExampleRun redesigned = run_input(folder, "G", given);
        EXPECT_EQ(redesigned.status, 0);
        EXPECT_DOUBLE_EQ(head_parts(redesigned).flange, r.built);
        const ExampleRun fixed = run_input(folder, "F", with_item(given, built_flanges::kRingThicknessBase + built_flanges::kRearTubesheetColumn,
                                                          built_flanges::number(r.built)));
        EXPECT_EQ(fixed.status, 0);
        EXPECT_DOUBLE_EQ(head_parts(fixed).flange, r.given_thickness);
        EXPECT_TRUE(std::any_of(fixed.report.begin(), fixed.report.end(), [&](const std::string& l) {
            return l.rfind(r.fixed_ring, 0) == 0;
        }));
    }
}

// NEP_UHX with both tubesheets given 1.0 in thick (items 1032, 1082) and the
// tube side at 180 psi: the rear channel's elastic stress, 60,553 and about
// 63,100 psi in cases 1 and 3, passes SPS,c = 3 S = 3 x 20,000 = 60,000 psi,
// so the channel fails (780) even though its bending part alone would let
// the elastic-plastic step pass it with the reduced modulus (before, the
// run ended clean).
TEST(FloatingHeadMawp, ChannelAboveSpsFailsWithoutTheElasticPlasticStep) {
    TempFolder folder;
    std::string input = example("NEP_UHX");
    input = with_item(input, in::kFrontTubesheetThickness, "1.0");
    input = with_item(input, in::kRearTubesheetThickness, "1.0");
    input = with_item(input, in::kTubeSideDesignPressure, "180");
    const ExampleRun run = run_input(folder, "N", input);
    EXPECT_NE(run.status, 0);
    // The message quotes the elastic stress against SPS,c.
    const std::size_t at = run.results.find("\nMessage,Warning; 780;12;");
    ASSERT_NE(at, std::string::npos);
    const std::string line = run.results.substr(at + 1, run.results.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find("60000.0"), std::string::npos) << line;
    // Its shell side then holds no pressure at all: the rating page says
    // "none" (not the least step, 0.1 psi, which fails too), and so does the
    // MAWP table (a 0 with its failure mark). New at the test temperature the
    // channel holds the tube side's 180 psi (that tube side's own MAP is
    // above it), so that page's shell-side MAP is a pressure found, not none.
    int none_rows = 0, shell_maps = 0;
    bool after_none = false, map_rows = false;
    for (const std::string& l : run.report) {
        if (l.rfind(" Shell        200        none", 0) == 0) {
            ++none_rows;
            after_none = true;  // the MAP rows of this page follow
            continue;
        }
        if (after_none && l.rfind(" Side                     MAP", 0) == 0) {
            after_none = false;
            map_rows = true;
            continue;
        }
        if (!map_rows) continue;
        if (l.rfind(" Shell ", 0) == 0) {
            EXPECT_EQ(l.find("none"), std::string::npos) << l;
            EXPECT_FALSE(numbers_of(l).empty()) << l;
            ++shell_maps;
        }
        if (l.rfind(" Tube ", 0) == 0 && shell_maps == 1) {
            ASSERT_FALSE(numbers_of(l).empty()) << l;
            EXPECT_GT(numbers_of(l).front(), 180.0) << l;
            map_rows = false;
        }
    }
    EXPECT_EQ(none_rows, 1);
    EXPECT_EQ(shell_maps, 1);
    EXPECT_NE(run.results.find("\nMessage,Warning; 717;12;0.000000;"), std::string::npos);
}

}  // namespace floating_head_mawp
