// Overall dimensions (B_OVRDIM): head cylinders and assemblies, the shell and
// tubesheet-face lengths of each exchanger type, the overall length, the
// bundle removal space, the baffle results and the kettle ring warnings,
// against hand calculations in US customary and SI units.
//
// The fixed exchanger of most rows (US; SI in brackets): tubes 240 (6100)
// long with projections 0.125 (3) at both ends, tubesheets 1.5 (38), tube-side
// recesses 0.1875 (5), no shell-side recess (S = 0):
//   P = 240 - 0.25 = 239.75            [6100 - 6 = 6094]
//   faces ZDIMA(comp::kFrontInnerTubesheet) = P - 2 x 0.1875 = 239.375   [6094 - 10 = 6084]
//   shell ZDIMA(comp::kShell) = P - 2 x 1.5 = 236.75        [6094 - 76 = 6018]
// The head of most rows: nozzle length ZDIMC(comp::kFrontHeadCylinder) 12 (300), flange 17 of 2.0
// (50) with recess 0.1875 (5) and hub 3 (76), cover depth 6 (150):
//   F = 2 - 0.1875 + 3 = 4.8125   [50 - 5 + 76 = 121]
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/overall_dimensions.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "test_support.h"

namespace {

class OverallDimensions : public ::testing::Test {
protected:
    void SetUp() override {
        reset_run_state();
        clear_message_table();
        results = folder.file("RUN.ZTR");
        open_results_file(results.c_str());
        units(1.0f);
        RAW_INPUT(1227) = 8;  // no baffle routine unless a test asks for it
    }
    void TearDown() override {
        close_results_file();
        reset_run_state();
    }

    // `l` run length units per inch: 1 US customary, 25.4 SI.
    static void units(float l) {
        const bool us = l == 1.0f;
        UNIT_SYSTEM() = us ? 1.0f : 2.0f;
        LENGTH_PER_INCH() = l;
        RUN_CONTROL(rc::kRound1) = us ? 0.0625f : 1.0f;
        RUN_CONTROL(rc::kRound14) = us ? 2.0f : 50.0f;
        STANDARD_LENGTH_FACTOR() = 1.0f;
    }

    // A row of a table of cases starts a fresh run of the fixed exchanger, as
    // SetUp and fixed() give it.
    static void fresh_fixed(float l) {
        reset_run_state();
        units(l);
        RAW_INPUT(1227) = 8;
        fixed(l);
    }

    // The fixed exchanger of the file comment (US when `l` is 1, else SI).
    static void fixed(float l) {
        const bool us = l == 1.0f;
        EXCHANGER_TYPE() = 1;
        ZTYP(comp::kShell) = 10;  // E shell
        ZDIMB(comp::kTubes) = us ? 240.0f : 6100.0f;
        ZDIMG(comp::kTubeProjections) = ZDIMI(comp::kTubeProjections) = us ? 0.125f : 3.0f;
        ZTKS(comp::kFrontTubesheet) = ZTKS(comp::kRearTubesheet) = us ? 1.5f : 38.0f;
        ZDIMC(comp::kFrontTubesheet) = ZDIMC(comp::kRearTubesheet) = us ? 0.1875f : 5.0f;
    }

    // Head cylinder `i` with cover `j` and flange `a` of the file comment,
    // flange type `type` (0 counted, 41 within the cylinder).
    static void head(int i, int j, int a, float type, float l) {
        const bool us = l == 1.0f;
        ZMAT(i) = ZMAT(j) = 1;
        ZDIMC(i) = us ? 12.0f : 300.0f;
        ZTYP(a) = type;
        ZTKS(a) = us ? 2.0f : 50.0f;
        ZDIMB(a) = us ? 0.1875f : 5.0f;
        ZDIMC(a) = us ? 3.0f : 76.0f;
        ZDIMB(j) = us ? 6.0f : 150.0f;
    }

    std::string lines() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // The keys of the lines written, in order.
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        const std::string text = lines();
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            if (!line.empty()) out.push_back(line.substr(0, line.find(',')));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return out;
    }
    bool has(const std::string& text) { return lines().find(text) != std::string::npos; }

    TempFolder folder;
    std::string results;
};

// ---- Fixed tubesheets ---------------------------------------------------------

TEST_F(OverallDimensions, FixedTubesheetLengths) {
    struct Row {
        const char* what;
        float l, given_shell, shell_side_recess;
        float faces, shell, overall;
    } rows[] = {
        // The file comment's values; no heads, so the overall length is the faces'.
        {"US", 1, 0, 0, 239.375f, 236.75f, 239.375f},
        // Given shell 230 keeps the 2.625 between faces and shell: 232.625.
        {"US given shell", 1, 230, 0, 232.625f, 230, 232.625f},
        // Shell-side recess 0.25 counts twice in the shell: 236.75 + 0.5.
        {"US shell-side recess", 1, 0, 0.25f, 239.375f, 237.25f, 239.375f},
        {"SI", 25.4f, 0, 0, 6084, 6018, 6084},
        // Given shell 6000 keeps the 66 mm: 6066.
        {"SI given shell", 25.4f, 6000, 0, 6066, 6000, 6066},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh_fixed(r.l);
        ZDIMD(comp::kShell) = r.given_shell;
        ZDIMF(comp::kFrontTubesheet) = r.shell_side_recess;
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontInnerTubesheet), r.faces);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kRearTubesheet), r.faces);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kRearCladding), r.faces);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kShell), r.shell);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontCladding), r.overall);
        EXPECT_EQ(ZNO(comp::kShell), 1.0f);
        EXPECT_EQ(ZARR19(comp::kTubes), 0.0f);  // no removal space for a fixed bundle
    }
}

TEST_F(OverallDimensions, FixedKettleShellIgnoresTheGivenShellLength) {
    // Shell cylinders 30, reducers 10: kettle 236.75 - 60 - 20 = 156.75; the
    // shell count 2 and reducers 2; the kettle shell 60 + 20 + 156.75.
    fixed(1);
    ZTYP(comp::kShell) = 60;
    ZDIMA(comp::kShell) = 30;
    ZDIMA(comp::kKettleReducer) = 10;
    ZDIMD(comp::kShell) = 100;
    B_OVRDIM();
    EXPECT_FLOAT_EQ(ZDIMA(comp::kRearTubesheet), 239.375f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontInnerTubesheet), 239.375f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kKettleShell), 156.75f);
    EXPECT_FLOAT_EQ(ZNO(comp::kKettleShell), 236.75f);
    EXPECT_EQ(ZDIMA(comp::kShell), 30.0f);
    EXPECT_EQ(ZNO(comp::kShell), 2.0f);
    EXPECT_EQ(ZNO(comp::kKettleReducer), 2.0f);
}

TEST_F(OverallDimensions, OverallLengthWithWeldStubsAndRecesses) {
    // Shell-side recesses 0.25 (front and rear), front tube-side recess
    // toward the integral channel ZDIMG(comp::kFrontTubesheet) 0.25, no tube-side recesses:
    // faces 239.75, shell 239.75 - 3 + 0.5 = 237.25.
    struct Row {
        const char* what;
        float prep, front, rear, overall;
    } rows[] = {
        // Weld stubs: Pf = 1.5 - 0.25 - 0.25 = 1.0, Pr = 1.5 - 0.25 = 1.25;
        // base the shell: 237.25 + 2.25 = 239.5.
        {"stubs, front 32", 3, 32, 0, 239.5f},
        // Rear code 33 only: stubs on the faces' base: 239.75 + 2.25 = 242.
        {"stubs, rear 33", 3, 0, 33, 242.0f},
        // Recess preparation: Q = -0.25 at the front: 239.75 - 0.25 = 239.5.
        {"recess, front 33", 2, 33, 0, 239.5f},
        // No preparation term: the faces' distance.
        {"none", 1, 32, 0, 239.75f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh_fixed(1);
        ZDIMC(comp::kFrontTubesheet) = ZDIMC(comp::kRearTubesheet) = 0;
        ZDIMF(comp::kFrontTubesheet) = ZDIMF(comp::kRearTubesheet) = 0.25f;
        ZDIMG(comp::kFrontTubesheet) = 0.25f;
        ZNO(comp::kRearTubesheet) = r.prep;
        ZTYP(comp::kFrontHeadCylinder) = r.front;
        ZTYP(comp::kRearHeadCylinder) = r.rear;
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kShell), 237.25f);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontCladding), r.overall);
    }
}

TEST_F(OverallDimensions, JointPreparationDefault) {
    fixed(1);
    TUBESHEET_JOINT_CODE() = 2;
    B_OVRDIM();
    EXPECT_EQ(ZNO(comp::kRearTubesheet), 2.0f);
    ZNO(comp::kRearTubesheet) = 3;  // a given code stands
    B_OVRDIM();
    EXPECT_EQ(ZNO(comp::kRearTubesheet), 3.0f);
}

// ---- Head cylinders and covers -----------------------------------------------

TEST_F(OverallDimensions, HeadCylinderAndAssembly) {
    struct Row {
        const char* what;
        float l, type, cylinder, assembly;
    } rows[] = {
        // Counted flange: 12 + 4.8125 = 16.8125; + 6 = 22.8125.
        {"US counted", 1, 0, 16.8125f, 22.8125f},
        // Type 41 (within the cylinder): 12; 12 + 6 + 4.8125 = 22.8125.
        {"US type 41", 1, 41, 12, 22.8125f},
        // 300 + 121 = 421; + 150 = 571.
        {"SI counted", 25.4f, 0, 421, 571},
        {"SI type 14", 25.4f, 14, 300, 571},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh_fixed(r.l);
        head(2, 5, 17, r.type, r.l);
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCylinder), r.cylinder);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCover), r.assembly);
        EXPECT_FLOAT_EQ(ZDIMH(comp::kFrontHeadCover), r.assembly);
        EXPECT_FLOAT_EQ(ZARR21(comp::kFrontHeadCylinder), r.assembly - ZDIMB(comp::kFrontHeadCover));
    }
}

TEST_F(OverallDimensions, BothHeadsGiveTheOverallLength) {
    // 239.375 + 22.8125 + 22.8125 = 285.0 with both flanges counted, and the
    // same with both of type 41 (the assemblies do not change).
    for (float type : {0.0f, 41.0f}) {
        SCOPED_TRACE(type);
        fresh_fixed(1);
        head(2, 5, 17, type, 1);
        head(3, 6, 18, type, 1);
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kRearHeadCylinder), ZDIMA(comp::kFrontHeadCylinder));
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontCladding), 285.0f);
    }
}

TEST_F(OverallDimensions, GivenLengths) {
    struct Row {
        const char* what;
        float type, given_cylinder, given_assembly, cylinder, assembly;
    } rows[] = {
        // Known assembly 30: 30 - 6 - 4.8125 + 4.8125 = 24.
        {"assembly, counted", 0, 0, 30, 24, 30},
        // Known assembly 30, type 41: 30 - 6 - 4.8125 = 19.1875.
        {"assembly, type 41", 41, 0, 30, 19.1875f, 30},
        // Given cylinder 20: 20 - 4.8125 + 4.8125 = 20; assembly 20 + 6.
        {"cylinder 20, counted", 0, 20, 0, 20, 26},
        // Given 20, type 41: 20 - 4.8125 = 15.1875; assembly + 6 + 4.8125.
        {"cylinder 20, type 41", 41, 20, 0, 15.1875f, 26},
        // Given 5, below C + 1 = 5.8125: 5 + 4.8125 = 9.8125; + 6.
        {"cylinder 5, counted", 0, 5, 0, 9.8125f, 15.8125f},
        // Given 3, type 41: 3 - 4.8125 < 0 and F > 0: the given 3; 3 + 6 + 4.8125.
        {"cylinder 3, type 41", 41, 3, 0, 3, 13.8125f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh_fixed(1);
        head(2, 5, 17, r.type, 1);
        ZDIMD(comp::kFrontHeadCylinder) = r.given_cylinder;
        ZDIMA(comp::kFrontHeadCover) = r.given_assembly;
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCylinder), r.cylinder);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCover), r.assembly);
    }
}

TEST_F(OverallDimensions, CoverWithoutCylinderTakesTheFlange) {
    // Front cover only, straight flange 2: ZNO 2 + 4.8125, depth 6 + 4.8125;
    // no cylinder length; assembly 0 + 10.8125 - 0 + 0 - 4.8125 + 4.8125.
    fixed(1);
    head(2, 5, 17, 0, 1);
    ZMAT(comp::kFrontHeadCylinder) = 0;
    ZNO(comp::kFrontHeadCover) = 2;
    // Rear floating-head cover (type 5) without its cylinder: nothing added.
    head(3, 6, 18, 0, 1);
    ZMAT(comp::kRearHeadCylinder) = 0;
    ZTYP(comp::kRearHeadCover) = 5;
    ZNO(comp::kRearHeadCover) = 2;
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZNO(comp::kFrontHeadCover), 6.8125f);
        EXPECT_FLOAT_EQ(ZDIMB(comp::kFrontHeadCover), 10.8125f);
        EXPECT_EQ(ZDIMA(comp::kFrontHeadCylinder), 0.0f);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCover), 10.8125f);
        EXPECT_EQ(ZNO(comp::kRearHeadCover), 2.0f);
        EXPECT_EQ(ZDIMB(comp::kRearHeadCover), 6.0f);
    }
    // A head design that sets the words afresh is respected: 3 + 4.8125.
    ZNO(comp::kFrontHeadCover) = 3;
    B_OVRDIM();
    EXPECT_FLOAT_EQ(ZNO(comp::kFrontHeadCover), 7.8125f);
    EXPECT_FLOAT_EQ(ZDIMB(comp::kFrontHeadCover), 10.8125f);
}

TEST_F(OverallDimensions, TypeOneCoverInTheTubesheetRecess) {
    // 22.8125 less the tube-side recess 0.1875 = 22.625, in every pass.
    fixed(1);
    head(2, 5, 17, 0, 1);
    ZTYP(comp::kFrontHeadCover) = 1;
    ZMAT(comp::kBellows) = 1;
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCover), 22.625f);
        EXPECT_FLOAT_EQ(ZDIMH(comp::kFrontHeadCover), 22.625f);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCylinder), 16.8125f);
    }
}

TEST_F(OverallDimensions, RepeatedCallsGiveTheSameWordsAndFollowTheirInputs) {
    fixed(1);
    head(2, 5, 17, 0, 1);
    head(3, 6, 18, 41, 1);
    ZTYP(comp::kFrontHeadCover) = 1;
    ZMAT(comp::kBellows) = 1;
    B_OVRDIM();
    const auto first = COMPONENT_MASTER.words;
    B_OVRDIM();
    B_OVRDIM();
    for (int w = 1; w <= kMasterWords; ++w) ASSERT_EQ(COMPONENT_MASTER.words(w), first(w)) << "word " << w;
    // A nozzle set-up that asks for 2 more: 14 + 4.8125 = 18.8125, the
    // assembly 24.8125 less the recess 0.1875.
    ZDIMC(comp::kFrontHeadCylinder) = 14;
    B_OVRDIM();
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCylinder), 18.8125f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCover), 24.625f);
}

TEST_F(OverallDimensions, FloatingHeadShellCoverCylinder) {
    // Floating head (type 3), shell cover cylinder 4 with cover 7 (depth 8,
    // thickness 0.5); bolts 0.75, ring 3 with recess 0.25, rear tubesheet
    // 1.5, gasket 32 0.125, rear cover 10, gasket 36 0.125, no flanges 20, 23:
    // M = 2.25 + 0.5 + 2.75 + 1.5 + 0.125 + 10 + 6 + 0.5 - 8 - 0.125 = 15.5.
    struct Row {
        const char* what;
        float nozzle_length, item202, given, cylinder;
    } rows[] = {
        {"minimum above the nozzles' 12", 12, 0, 0, 15.5f},
        {"nozzles' 20 above the minimum", 20, 0, 0, 20},
        {"rear code 5 takes the minimum", 20, 5, 0, 15.5f},
        {"given length 18", 20, 0, 18, 18},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh_fixed(1);
        EXCHANGER_TYPE() = 3;
        ZMAT(comp::kShellCoverCylinder) = ZMAT(comp::kShellCover) = 1;
        ZDIMC(comp::kShellCoverCylinder) = r.nozzle_length;
        ZDIMD(comp::kShellCoverCylinder) = r.given;
        RAW_INPUT(202) = r.item202;
        ZDIMB(comp::kShellCover) = 8;
        ZTKS(comp::kShellCover) = 0.5f;
        ZOD(comp::kRearTubesheetBolting) = 0.75f;
        ZTKS(comp::kExtraFlangeB) = 3;
        ZDIMB(comp::kExtraFlangeB) = 0.25f;
        ZTKS(comp::kRearTubesheetGasket) = ZTKS(comp::kRearShellGasket) = 0.125f;
        ZDIMA(comp::kRearHeadCover) = 10;
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kShellCoverCylinder), r.cylinder);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kShellCover), r.cylinder + 8);
    }
}

// ---- Removable bundles and no bundle -------------------------------------------

TEST_F(OverallDimensions, UTubeLengths) {
    struct Row {
        const char* what;
        float l, nozzle_od, item1814, shell_length, faces, overall;
    } rows[] = {
        // U = 240 - 0.125 - 1.5 + 12 + 4 (cover type 1) + 0.5 = 254.875;
        // faces ZDIMA(comp::kRearTubesheet) 254.875 + 3.0625 (cover 3.03 rounded up), shell
        // 254.875, ZDIMA(comp::kFrontInnerTubesheet) 257.9375 + 1.5 = 259.4375 = overall.
        {"US", 1, 0, 0, 254.875f, 259.4375f, 259.4375f},
        // Nozzle 6.625 at the rear: no 4 in, 1.75 x 6.625 = 11.59375;
        // U = 250.875 + 11.59375 = 262.46875 -> 262.5.
        {"US rear nozzle", 1, 6.625f, 0, 262.5f, 262.5f + 4.5625f, 262.5f + 4.5625f},
        // Item 1814 = 3: another 12: 266.875.
        {"US option 3", 1, 0, 3, 266.875f, 266.875f + 4.5625f, 266.875f + 4.5625f},
        // SI: 6100 - 3 - 38 + 305 + 101.6 + 13 = 6478.6 -> 6479; cover 77.0
        // -> 77; faces 6479 + 77 + 38 = 6594.
        {"SI", 25.4f, 0, 0, 6479, 6594, 6594},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh_fixed(r.l);
        const bool us = r.l == 1.0f;
        EXCHANGER_TYPE() = 2;
        ZOD(comp::kShell) = us ? 24.0f : 610.0f;
        ZTYP(comp::kShellCover) = 1;
        ZTKS(comp::kShellCover) = us ? 0.5f : 13.0f;
        ZDIMA(comp::kShellCover) = us ? 3.03f : 77.0f;
        ZNO(comp::kNozzleFirst) = 8;
        ZOD(comp::kNozzleFirst) = r.nozzle_od;
        RAW_INPUT(1814) = r.item1814;
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kShell), r.shell_length);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontInnerTubesheet), r.faces);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kRearCladding), us ? 238.375f : 6059.0f);  // tube length less projection and tubesheet
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontCladding), r.overall);
    }
}

TEST_F(OverallDimensions, BundleRemovalSpace) {
    struct Row {
        const char* what;
        float l, type, rear_cover, item202, item151, space;
    } rows[] = {
        // 240 + 0 + 6 = 246 (U-tube, no rear cover).
        {"US U-tube", 1, 2, 0, 0, 0, 246},
        // 240 + 20.0625 + 6 = 266.0625 -> 267 whole inches.
        {"US floating head", 1, 3, 20.0625f, 0, 0, 267},
        // R6 = 152.4 down to 152: 6100 + 301 + 152 = 6553.
        {"SI floating head", 25.4f, 3, 301, 0, 0, 6553},
        // Rear code 7 (U): 6100 + 0.5 x 590 + 152 = 6547.
        {"SI rear code U", 25.4f, 3, 301, 7, 0, 6547},
        // Rear code 8 (W): 6100 + 152.
        {"SI rear code W", 25.4f, 3, 301, 8, 0, 6252},
        // Given by the user.
        {"SI given", 25.4f, 3, 301, 0, 7000, 7000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh_fixed(r.l);
        EXCHANGER_TYPE() = r.type;
        ZDIMH(comp::kShell) = 590;
        ZDIMA(comp::kRearHeadCover) = r.rear_cover;
        RAW_INPUT(202) = r.item202;
        RAW_INPUT(151) = r.item151;
        B_OVRDIM();
        EXPECT_FLOAT_EQ(ZARR19(comp::kTubes), r.space);
    }
}

TEST_F(OverallDimensions, FloatingHeadLengths) {
    // Shell cover type 1: 240 - 0.125 + 10 + 2 = 251.875; shell less the
    // type-41 flange 21 of 3: 248.875; faces 251.875 + 1.5 = 253.375.
    fixed(1);
    EXCHANGER_TYPE() = 3;
    ZTYP(comp::kShellCover) = 1;
    ZDIMB(comp::kRearHeadCover) = 10;
    ZTYP(comp::kFrontShellFlange) = 41;
    ZTKS(comp::kFrontShellFlange) = 3;
    B_OVRDIM();
    EXPECT_FLOAT_EQ(ZDIMA(comp::kRearTubesheet), 251.875f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kShell), 248.875f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontInnerTubesheet), 253.375f);

    // Other shell covers, no shell flanges 22 and 23, so W = the cover's 20:
    // 239.75 - 3 - 0.125 (gasket 35) - 2.75 (ring) - 2.75 (bolts) + 20 =
    // 251.125; shell 231.125; faces 251.125 + 1.5 - 20 = 232.625; rear code
    // 82: Q = 1 + 0.125, overall 232.625 + 20 + 1.125 = 253.75.
    fresh_fixed(1);
    EXCHANGER_TYPE() = 3;
    ZDIMA(comp::kShellCover) = 20;
    ZTKS(comp::kFrontShellGasket) = 0.125f;
    ZTKS(comp::kExtraFlangeB) = 3;
    ZDIMB(comp::kExtraFlangeB) = 0.25f;
    ZOD(comp::kRearTubesheetBolting) = 0.75f;
    ZTYP(comp::kRearHeadCylinder) = 82;
    ZTKS(comp::kSplitRing) = 1;
    ZTKS(comp::kRearTubesheetGasket) = 0.125f;
    B_OVRDIM();
    EXPECT_FLOAT_EQ(ZDIMA(comp::kRearTubesheet), 251.125f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kShell), 231.125f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontInnerTubesheet), 232.625f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kRearCladding), 232.625f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontCladding), 253.75f);
    EXPECT_FLOAT_EQ(ZDIMD(comp::kSplitRing), 1.125f);
}

TEST_F(OverallDimensions, NoBundleTakesTheGivenShell) {
    // 3000 mm given; front assembly 571 (SI head): overall 3571.
    units(25.4f);
    EXCHANGER_TYPE() = 5;
    ZDIMD(comp::kShell) = 3000;
    head(2, 5, 17, 0, 25.4f);
    B_OVRDIM();
    for (int c : {1, 12, 13, 16}) EXPECT_EQ(ZDIMA(c), 3000.0f) << c;
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontCladding), 3571);
}

// ---- Baffle results -------------------------------------------------------------

TEST_F(OverallDimensions, BaffleResults) {
    RAW_INPUT(1227) = 0;
    fixed(1);
    ZNO(comp::kBaffles) = 10;
    ZDIME(comp::kBaffles) = 20;
    ZTKS(comp::kBaffles) = 0.25f;
    ZOD(comp::kBaffles) = 23.5f;
    ZDIMB(comp::kBaffles) = 25;
    ZARR20(comp::kBaffles) = 3.7f;  // integer results are truncated
    B_OVRDIM();
    // The keys in the order of the result table; the spacings and end
    // lengths are the baffle routine's own, the rest given above.
    const std::vector<std::string> order = {
        "BafEndLngAtFrHd", "BafEndLngAtReHd", "BafSpcIn", "BafSpcOut",   "BafSpcCenInOut", "BafSpcCenHShl",
        "BafSupNumIn",     "BafSupNumOut",    "BafSupNumInterm", "BafSupNum", "SuppNumCenNoz",  "SuppNumatCenHShl",
        "BafNum",          "BafSpcCC",        "BafThk",   "BafOD",       "BafCutPerc"};
    std::vector<std::string> written;
    for (const std::string& k : keys())
        if (k.rfind("Baf", 0) == 0 || k.rfind("Supp", 0) == 0) written.push_back(k);
    std::vector<std::string> in_order;
    for (const std::string& k : order)
        if (std::find(written.begin(), written.end(), k) != written.end()) in_order.push_back(k);
    EXPECT_EQ(written, in_order);
    for (const char* k : {"BafSupNum", "BafNum", "BafSpcCC", "BafThk", "BafOD", "BafCutPerc"})
        EXPECT_NE(std::find(written.begin(), written.end(), k), written.end()) << k;
    // Zeros write no line: no support counts and no H-shell spacing here.
    for (const char* k : {"BafSupNumIn", "BafSupNumOut", "SuppNumCenNoz", "BafSpcCenHShl"})
        EXPECT_EQ(std::find(written.begin(), written.end(), k), written.end()) << k;
    EXPECT_TRUE(has("BafSupNum,3,0\n"));
    EXPECT_TRUE(has("BafCutPerc,25.0"));

    // Item 1227 = 8: no baffle routine and no line.
    close_results_file();
    results = folder.file("RUN2.ZTR");
    open_results_file(results.c_str());
    RAW_INPUT(1227) = 8;
    ZDIMD(comp::kBaffles) = 7;  // a spacing the baffle routine would reset
    B_OVRDIM();
    EXPECT_EQ(lines().find("Baf"), std::string::npos);
    EXPECT_EQ(ZDIMD(comp::kBaffles), 7.0f);
}

// ---- Kettle stiffening-ring warnings -------------------------------------------------

TEST_F(OverallDimensions, KettleRingWarnings) {
    // No bundle, shell 100 + reducer 20 + kettle 200 = 320 long; first rings
    // (3 + 1) x 50 = 200, reducer word 300, second rings (1 + 1) x 100 = 200,
    // all short of 320; shell 0.375 < reducer 0.5 < kettle 0.625.
    struct Row {
        const char* what;
        float design_code, pressure, ring_state;
        bool warned;
    } rows[] = {
        {"ASME", 1, 15, 0, true},
        {"design code 1.5 counts as 1", 1.5f, 15, 0, true},
        {"design code 2", 2, 15, 0, false},
        {"no external pressure", 1, 0, 0, false},
        {"rings in state 2", 1, 15, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_run_state();
        clear_message_table();
        close_results_file();
        results = folder.file(std::string(r.what) + ".ZTR");
        open_results_file(results.c_str());
        units(1);
        RAW_INPUT(1227) = 8;
        EXCHANGER_TYPE() = 5;
        DESIGN_CODE() = r.design_code;
        SS_EXTERNAL_PRESSURE() = r.pressure;
        RAW_INPUT(203) = 6;
        ZDIMD(comp::kShell) = 100;
        ZDIMA(comp::kKettleReducer) = 20;
        ZDIMA(comp::kKettleShell) = 200;
        ZNO(comp::kKettleRing) = 3;
        ZARR18(comp::kKettleRing) = 50;
        ZNO(comp::kShellRing) = 1;
        ZARR18(comp::kShellRing) = 100;
        ZARR28(comp::kKettleReducer) = 300;
        ZARR24(comp::kKettleRing) = r.ring_state;
        ZTKS(comp::kShell) = 0.375f;
        ZTKS(comp::kKettleReducer) = 0.5f;
        ZTKS(comp::kKettleShell) = 0.625f;
        B_OVRDIM();
        EXPECT_EQ(has("Message,Warning; 843;127;"), r.warned);
        EXPECT_EQ(has("Message,Warning; 844;126;"), r.warned);
        EXPECT_EQ(has("Message,Warning; 845; 1;"), r.warned);
    }
}

TEST_F(OverallDimensions, FixedKettleRingStateFromTheRingTable) {
    // Fixed kettle: the ring state from the ring table (record 3 holds 2), so
    // no warning; with all records 1 the kettle shell ZNO(comp::kKettleShell) 236.75 is the
    // length, against rings of 200.
    for (float third : {2.0f, 1.0f}) {
        SCOPED_TRACE(third);
        reset_run_state();
        clear_message_table();
        close_results_file();
        results = folder.file(third == 1.0f ? "K1.ZTR" : "K2.ZTR");
        open_results_file(results.c_str());
        units(1);
        RAW_INPUT(1227) = 8;
        fixed(1);
        ZTYP(comp::kShell) = 60;
        DESIGN_CODE() = 1;
        SS_EXTERNAL_PRESSURE() = 15;
        RAW_INPUT(203) = 6;
        for (int m = 1; m <= 4; ++m) RING_CASE_TABLE(33, m) = 1;
        RING_CASE_TABLE(33, 3) = third;
        ZNO(comp::kKettleRing) = 3;
        ZARR18(comp::kKettleRing) = 50;
        B_OVRDIM();
        EXPECT_EQ(ZARR24(comp::kKettleRing), third);
        EXPECT_EQ(has("Message,Warning; 843;127;"), third == 1.0f);
    }
}

}  // namespace
