// The vessel's MAWP takes its shell, head cylinders, ends and openings into
// account: the shipped examples run in process, their MAWP table rows and
// the side minima (the summary's "*" and "+" rows and the host's MAWPSum
// values) against hand calculations from the values their own pages print.
#include <gtest/gtest.h>

#include <string>

#include "common/component_master.h"
#include "common/mawp_table.h"
#include "report_sections/main_components/mawp_summary.h"
#include "example_run.h"
#include "run_folders.h"

namespace {

constexpr int kDesignMawp = 3;

// The lowest MAWP of each side at design temperature, as the MAWP summary
// and the results for the host (MAWPSumShl, MAWPSumTube) take it.
MawpMinima side_minima() {
    MawpSideCodes sides;
    return mawp_side_pass(MawpSideStart::kResults, sides);
}

class WallMawpExamples : public DesignRunTest {
protected:
    void run(const std::string& name) {
        stage_design_tables(f);
        write_file(f.work + name + ".ZTT", example_text(name));
        run_design(f, name);
    }
    RunFolders f;
};

// BEM_CS (psi). Shell and head cylinders, Da 24 in, s 0.375 - 0.0563 - 0.125
// = 0.1937 in, K 17100: 2 x 17100 x 0.1937 / 23.8063 = 278.3. Heads
// (KORBBOGEN), Da 24, s 0.3125 - 0.0157 - 0.125 = 0.1718, K 20000, beta
// 2.0322 (page): 4 x 20000 x 0.1718 / (24 x 2.0322) = 281.8. Nozzles S1 and
// T1, each opening as built (the 0.375 in wall and its 0.25 in pad) by its
// pressure-area check p (Ap/As + 1/2) <= K/S with Ap 64.27 + 4.07 = 68.34
// in2 and As = 0.437 + 0.13 + 0.547 = 1.114 in2: 17100 / (68.34/1.114 +
// 0.5) = 276.5 (not 17100 x 0.2861 / (12 - 0.114) = 411.6 from the shell's
// required wall with its allowances), below the head cylinders' 278.3 and
// the tubesheet's 392.6. The tubesheet flanges' welded type allows p di up
// to 10000 bar mm = 5710.15 lbf/in, 5710.15 / 23.6125 = 241.8 psi (the
// flange page's failed "di x p" check, 5903 > 5710), the tube side's lowest:
// the tubesheets are rated with the flange's load W* in proportion to the
// tube-side pressure and hold 879.8 psi (the shell at the joint in case 1).
TEST_F(WallMawpExamples, BemShellHeadsAndOpenings) {
    run("BEM_CS");
    EXPECT_NEAR(MAWP_TABLE(1, kDesignMawp), 278.3f, 0.2f);
    EXPECT_NEAR(MAWP_TABLE(2, kDesignMawp), 278.3f, 0.2f);
    EXPECT_NEAR(MAWP_TABLE(5, kDesignMawp), 281.8f, 0.3f);
    EXPECT_NEAR(MAWP_TABLE(61, kDesignMawp), 276.5f, 0.5f);
    EXPECT_NEAR(MAWP_TABLE(63, kDesignMawp), 276.5f, 0.5f);
    EXPECT_NEAR(MAWP_TABLE(comp::kFrontTubesheetFlange, kDesignMawp), 241.8f, 0.1f);
    EXPECT_NEAR(MAWP_TABLE(124, kDesignMawp), 879.83f, 0.01f);  // the front tubesheet's tube-side row
    EXPECT_NEAR(side_minima().tube_design, 241.8f, 0.1f);
}

// BEU_CS (N/mm2 on the pages, bar for the host) as it shipped before its
// bonnet took a 16 mm barrel and a welding-neck flange: the 610 x 12 mm
// barrel and the default welded ring flange, so that a failing wall and a
// flange held to its p di limit both show. Front head cylinder, Da 610 mm,
// s 12 - 3.5 = 8.5 mm, K 137.9, v 0.85 (the page's required 13.73 mm
// against 12 mm fails): 2 x 137.9 x 0.85 x 8.5 / 601.5 = 3.313 N/mm2, below
// the 4 N/mm2 design pressure and the tubesheet's 4.138. The tube side's
// lowest is lower still: the front tubesheet flange's welded type allows p di
// up to 1000 N/mm, 1000 / 593 = 1.686 N/mm2 (its page's di x p 2372 N/mm).
TEST_F(WallMawpExamples, BeuFailingHeadCylinderSetsTheTubeSide) {
    std::string text = example_text("BEU_CS");
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("\"Front head cylinder\",\"outside diameter, mm\",\"\",\"1\",479,618",
            "\"Front head cylinder\",\"outside diameter, mm\",\"\",\"1\",479,610");
    replace("\"Front head cylinder\",\"thickness, mm\",\"\",\"1\",481,16",
            "\"Front head cylinder\",\"thickness, mm\",\"\",\"1\",481,12");
    replace("\"Body flanges\",\"head flange series 4: welding-neck (hub) flanges\",\"\",\"1\",592,4\n", "");
    stage_design_tables(f);
    write_file(f.work + "BEU_CS.ZTT", text);
    run_design(f, "BEU_CS");
    EXPECT_NEAR(MAWP_TABLE(2, kDesignMawp), 3.313f, 0.002f);
    EXPECT_NEAR(MAWP_TABLE(comp::kFrontTubesheetFlange, kDesignMawp), 1.686f, 0.001f);
    EXPECT_NEAR(side_minima().tube_design, 1.686f, 0.001f);
}

// The shipped BEU_CS: the 618 x 16 mm barrel, s 16 - 0.6 - 3 = 12.4 mm, holds
// 2 x 137.9 x 0.85 x 12.4 / (618 - 12.4) = 4.800 N/mm2, above the tube side's
// 4 N/mm2; with its welding-neck flange no part of the tube side is below
// the design pressure.
TEST_F(WallMawpExamples, BeuHeadCylinderAboveTheTubeSide) {
    run("BEU_CS");
    EXPECT_NEAR(MAWP_TABLE(2, kDesignMawp), 4.800f, 0.002f);
    EXPECT_GE(side_minima().tube_design, 4.0f);
}

// AKT_CS: the kettle shell, Da 1524 mm, s 16 - 0.6 - 3 = 12.4 mm (c1 0.6
// mm of a 16 mm plate), K 137.9, v 0.85 (required 11.68 + 3.6 = 15.28 mm):
// 2 x 137.9 x 0.85 x 12.4 / (1524 - 12.4) = 1.923 N/mm2, above the 1.81046
// N/mm2 it is designed for. The front shell flange, designed in one call with
// the front tubesheet flange at the shell side's 1.81046 N/mm2 (its mate's
// side holds the higher pressure), is that welding-neck flange (137.9 N/mm2
// at both temperatures), rated as built: its checks run again with the ring,
// hub and bolting built hold to 1.954 N/mm2, above the 1.81046 x 137.9 /
// 128.3 = 1.945 N/mm2 of the operating stress of the thinner section the
// stress check stepped to (the built ring is thicker). No part of the shell
// side falls below its design pressure, and the side's lowest is at most the
// kettle's.
TEST_F(WallMawpExamples, AktShellSideHoldsItsDesignPressure) {
    run("AKT_CS");
    EXPECT_NEAR(MAWP_TABLE(127, kDesignMawp), 1.923f, 0.002f);
    EXPECT_NEAR(MAWP_TABLE(comp::kFrontShellFlange, kDesignMawp), 1.954f, 0.002f);
    EXPECT_GT(MAWP_TABLE(comp::kFrontShellFlange, kDesignMawp), 1.945f);
    EXPECT_GE(side_minima().shell_design, 1.81046f);
    EXPECT_LE(side_minima().shell_design, MAWP_TABLE(127, kDesignMawp));
}

}  // namespace
