// Saddle design on the Zick analysis's section 47, in US customary and SI.
//
// The saddle: shell Do 24 in, bore 23 in, t 0.5 in, no corrosion (Rm as the
// rule takes it (23 + 0)/2 = 11.5 in, Ro 12 in, ts 0.5 in); saddle width
// 8 in given as the base-plate width (item 1328, no projection), one rib,
// web 0.375 in, base plate 1 in, base length 20 in, height 20 in to the
// axis; theta 120 degrees (beta 120); Q = 10,000 lb on each saddle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_results.h"
#include "services/message_recorder.h"
#include "example_run.h"
#include "pressure_parts/cylinder_fixture.h"
#include "supports/saddle_design.h"

namespace {

constexpr float kPi = 3.14159265f;

class SaddleDesign : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_WORKAREA_BLOCK = {};
        SADDLE_DESIGN_CHECK = {};
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_WORKAREA_BLOCK = {};
        SADDLE_DESIGN_CHECK = {};
        CylinderRun::TearDown();
    }
    static float in() { return LENGTH_PER_INCH(); }
    static float lbf() { return UNIT_SYSTEM() == 1.0f ? 1.0f : 4.44822f; }
    void units(int system) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        SADDLE_DESIGN_CHECK = {};
        clear_message_table();
        if (system == 1) {
            us();
            RUN_CONTROL(rc::kRound2) = 0.125f;
        } else {
            si();
            RUN_CONTROL(rc::kRound2) = 3.0f;
        }
    }
    // Section 47 as the analysis left it: word 22 the wear plate (inches).
    void saddle(float wear_plate_in) {
        const float f = in();
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(22) = wear_plate_in;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, 47, not_stored);
        VESSEL_ORIENTATION() = 1;
        EXCHANGER_TYPE() = 1;
        ZMAT(comp::kSupportA) = ZMAT(comp::kSupportB) = 1109;
        ZOD(comp::kShell) = 24 * f;
        ZDIMH(comp::kShell) = 23 * f;
        ZTKS(comp::kShell) = 0.5f * f;
        ZOD(slot::kSupportDetails) = 20 * f;
        ZMAT(slot::kSupportDetails) = 20 * f;
        ZNO(slot::kSupportDetails) = 8 * f;
        ZDIMB(slot::kSupportDetails) = 1;
        ZDIMC(slot::kSupportDetails) = 0.375f * f;
        ZDIMD(slot::kSupportDetails) = 0.75f * f;
        ZTKS(comp::kSupportA) = ZTKS(comp::kSupportB) = 1 * f;
        ZDIMF(slot::kSupportDetails) = 0.25f * f;
        ZDIMJ(comp::kFrontHeadCylinder) = 120;
        ZARR17(comp::kSupportA) = 120;
        ZNO(slot::kShellSide) = UNIT_SYSTEM() == 1.0f ? 100.0f : (100.0f - 32.0f) / 1.8f;
        ZARR22(slot::kTubesheetShellSide) = ZARR23(slot::kTubesheetShellSide) = 10000 * lbf();
        ZDIMA(slot::kExchanger) = 20000 * lbf();
        RAW_INPUT(1328) = 8 * f;
    }
    float design() {
        float width = -1;
        B_SADDES(width);
        COMPONENT_WORKAREA_BLOCK = {};
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 3, 47, not_stored);
        EXPECT_EQ(not_stored, 0);
        return width;
    }
    static float w(int word) { return COMPONENT_WORKAREA(word); }
};

// Allowable rib compression without a yield strength: the AISC ASD table of
// 36 ksi steel (E 29,000 ksi, Cc = sqrt(2 pi^2 29000/36) = 126.10): at KL/r
// 21, [1 - 441/(2 x 15901.7)] x 36 / [5/3 + 63/1008.8 - 9261/(8 x 2005143)] =
// 20.538 -> 20.54 ksi; AISC Table C-36 gives 18.35 at 50, 18.26 at 51, 12.98
// at 100, 10.28 at 120.
TEST(SaddleRibAllowable, AiscColumnTableWithoutYield) {
    struct Row {
        float ratio, system, expected;
    } rows[] = {
        {10, 1, 20540},   {21, 1, 20540},    {50, 1, 18350},  {50.2f, 1, 18260}, {51, 1, 18260},
        {100, 1, 12980},  {120, 1, 10280},   {120.5f, 1, 10280}, {400, 1, 10280},
        {21, 2, 141.623f},  // 20.54 ksi x 6.895 MPa per ksi
        {21, 3, 14.4417f},  // x 0.7031 kgf/mm2 per ksi: 14.4417
    };
    for (const Row& r : rows) {
        const float saved = UNIT_SYSTEM();
        UNIT_SYSTEM() = r.system;
        EXPECT_NEAR(saddle_rib_allowable(r.ratio, 0.0f), r.expected, r.expected * 1e-5f) << r.ratio << " " << r.system;
        UNIT_SYSTEM() = saved;
    }
}

// With the rib's yield strength the formula takes that Fy, not 36 ksi.
// Fy 33.6 ksi: Cc = sqrt(2 pi^2 29000/33.6) = 130.525; at KL/r 38.8, q =
// 0.29726, FS = 5/3 + 3 x 0.29726/8 - 0.29726^3/8 = 1.77486, Fa = (1 -
// 0.29726^2/2) x 33.6/1.77486 = 32.1155/1.77486 = 18.095 ksi (the 36 ksi
// table gives 19.27 at 39). SI: 33.6 ksi = 231.672 N/mm2, Fa = 18.0947 x
// 6.895 = 124.763 N/mm2. Fy 50 ksi: Cc = 107.00, KL/r 150 is beyond it:
// 12 pi^2 29000/(23 x 150^2) = 6.637 ksi. Fy 36 ksi at KL/r 21: 20.538 ksi
// (the table's 20.54 before rounding).
TEST(SaddleRibAllowable, AiscColumnFormulaWithRibYield) {
    struct Row {
        float ratio, system, yield, expected;
    } rows[] = {
        {38.8f, 1, 33600, 18094.7f},
        {38.8f, 2, 33.6f * 6.895f, 124.763f},
        {150, 1, 50000, 6636.95f},
        {21, 1, 36000, 20538.0f},
    };
    for (const Row& r : rows) {
        const float saved = UNIT_SYSTEM();
        UNIT_SYSTEM() = r.system;
        EXPECT_NEAR(saddle_rib_allowable(r.ratio, r.yield), r.expected, r.expected * 1e-4f)
            << r.ratio << " " << r.system;
        UNIT_SYSTEM() = saved;
    }
}

// Zick's splitting coefficient K = (1 + cos b - sin^2 b/2)/(pi - b + sin b cos b):
// 120 degrees (beta 120): 0.125/0.61418 = 0.2035; 150 (beta 105): 0.2594
// (Zick's table: 0.204 and 0.259).
TEST(SaddleSplitting, ZickCoefficient) {
    EXPECT_NEAR(saddle_splitting_coefficient(120 * kPi / 180), 0.20352f, 1e-4f);
    EXPECT_NEAR(saddle_splitting_coefficient(105 * kPi / 180), 0.25937f, 1e-4f);
}

// Friction by the sliding-surface code (item 1492; below 1 means 4); the
// lateral basis not given (2) and a fixed exchanger without bundle pull:
// FL = mu Q = mu x 10,000 lb. A floating head (type 2) pulls its bundle
// with 1.5 x 5,000 = 7,500 lb, which then governs; item 1142 replaces mu.
TEST_F(SaddleDesign, FrictionAndLongitudinalForce) {
    struct Row {
        float code, type, friction_item, mu, fl_lb;
    } rows[] = {
        {1, 1, 0, 0.45f, 4500}, {2, 1, 0, 0.40f, 4000}, {3, 1, 0, 0.15f, 1500},
        {4, 1, 0, 0.10f, 1000}, {0, 1, 0, 0.10f, 1000}, {1, 2, 0, 0.45f, 7500},
        {1, 1, 0.3f, 0.3f, 3000},
    };
    for (int system = 1; system <= 2; ++system) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(r.code) + " " + std::to_string(system));
            units(system);
            saddle(0);
            EXCHANGER_TYPE() = r.type;
            ZDIMB(slot::kExchanger) = 5000 * lbf();
            RAW_INPUT(1492) = r.code;
            RAW_INPUT(1142) = r.friction_item;
            design();
            EXPECT_FLOAT_EQ(w(204), r.mu);
            EXPECT_NEAR(w(148), r.fl_lb * lbf(), r.fl_lb * lbf() * 1e-5f);
            EXPECT_NEAR(w(146), r.mu * 10000 * lbf(), 1e-2f);
            EXPECT_NEAR(w(149), 10000 * lbf(), 1e-2f);
            EXPECT_FLOAT_EQ(w(147), 0.0f);
        }
    }
}

// A floating head (type 3) pulls its bundle with 1.5 x 5,000 = 7,500 lb
// when its stationary tubesheet is bolted to a shell flange (21); welded to
// the shell (an N front end, no flange 21) the bundle cannot be pulled and
// friction governs: FL = 0.45 x 10,000 = 4,500 lb (SI x 4.44822 N/lb).
TEST_F(SaddleDesign, NoBundlePullWhereTheTubesheetIsWeldedToTheShell) {
    for (int system = 1; system <= 2; ++system) {
        for (float shell_flange : {1109.0f, 0.0f}) {
            SCOPED_TRACE(std::to_string(system) + " " + std::to_string(shell_flange));
            units(system);
            saddle(0);
            EXCHANGER_TYPE() = 3;
            ZMAT(comp::kFrontTubesheet) = 1109;
            ZMAT(comp::kFrontShellFlange) = shell_flange;
            ZDIMB(slot::kExchanger) = 5000 * lbf();
            RAW_INPUT(1492) = 1;
            design();
            const float fl_lb = shell_flange > 0.0f ? 7500.0f : 4500.0f;
            EXPECT_NEAR(w(148), fl_lb * lbf(), fl_lb * lbf() * 1e-5f);
        }
    }
}

// Wear plate: bw0 = 8 + 1.56 sqrt(11.5 x 0.5) = 11.7408 in, up to 1/16:
// 11.75; treq = (11.75 - 8)^2/(2.43 x 12) = 0.4822 in > 0.25 given, so
// word 22 = 0.5 in. SI: 203.2 + 1.56 sqrt(292.1 x 12.7) = 298.215 mm, up to
// 299; treq = (299 - 203.2)^2/(2.43 x 304.8) = 12.391 mm -> 13 mm (word 22
// keeps inches: 13/25.4).
TEST_F(SaddleDesign, WearPlate) {
    for (int system = 1; system <= 2; ++system) {
        SCOPED_TRACE(system);
        units(system);
        saddle(0.25f);
        design();
        const bool us_run = system == 1;
        EXPECT_NEAR(w(193), us_run ? 11.74075f : 298.215f, us_run ? 1e-4f : 1e-2f);
        EXPECT_FLOAT_EQ(w(194), us_run ? 11.75f : 299.0f);
        EXPECT_FLOAT_EQ(w(104), us_run ? 11.75f : 299.0f);
        EXPECT_NEAR(w(174), us_run ? 0.482253f : 12.3911f, us_run ? 1e-5f : 1e-3f);
        EXPECT_NEAR(w(22), us_run ? 0.5f : 13.0f / 25.4f, 1e-6f);
        EXPECT_FLOAT_EQ(ZDIMF(slot::kSupportDetails), us_run ? 0.5f : 13.0f);
        EXPECT_FLOAT_EQ(ZDIMJ(comp::kShellCover), ZDIMF(slot::kSupportDetails));
        EXPECT_FLOAT_EQ(ZARR18(comp::kSupportA), w(194));
        EXPECT_NEAR(w(176), 0.20352f, 1e-4f);
        EXPECT_NEAR(w(177), 0.20352f * 10000 * lbf(), 10000 * lbf() * 1e-4f);
        EXPECT_EQ(count("Message,Warning; 691;"), 0);
    }
}

// The corroded shell: the master holds no corrosion word for the shell, so
// the allowance the Zick analysis stored (word 102, 0.125 in) stands in:
// ts = 0.5 - 0.125 = 0.375 in, Rm = (23 + 2 x 0.125)/2 = 11.625 in (SI:
// 9.525 mm and 295.275 mm); without it ts stayed 0.5 in.
TEST_F(SaddleDesign, CorrodedShellFromTheAnalysisAllowance) {
    for (int system = 1; system <= 2; ++system) {
        SCOPED_TRACE(system);
        units(system);
        saddle(0);
        COMPONENT_RECORD(102) = 0.125f;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, 47, not_stored);
        design();
        const float f = in();
        EXPECT_NEAR(w(198), 0.375f * f, 1e-5f * f);
        EXPECT_NEAR(w(254), 11.625f * f, 1e-4f * f);
    }
}

// No wear plate (word 22 not positive): its words are stored as 0.
TEST_F(SaddleDesign, WithoutWearPlate) {
    units(1);
    saddle(0);
    design();
    for (int word : {174, 175, 193, 194, 104}) EXPECT_FLOAT_EQ(w(word), 0.0f) << word;
    EXPECT_FLOAT_EQ(w(22), 0.0f);
}

// Warnings: a given base plate too thin (item 1329, 0.05 in: sigma_p2 =
// (10000 x 8/8)/(20 x 0.0025/6) = 1.2e6 psi) stays and is reported once;
// fewer ribs (1) than the standard table (2): 695 with the table's number.
TEST_F(SaddleDesign, Warnings) {
    units(1);
    saddle(0);
    RAW_INPUT(1329) = 0.05f;
    ZARR19(comp::kSupportA) = 2;
    design();
    EXPECT_FLOAT_EQ(ZTKS(comp::kSupportA), 0.05f);
    EXPECT_EQ(SADDLE_DESIGN_CHECK.base_failed, 1);
    EXPECT_NEAR(SADDLE_DESIGN_CHECK.base_whole, 1.2e6f, 10.0f);
    // The final checks' copy: 2/3 Sy and the two base-plate stresses.
    EXPECT_NEAR(SADDLE_CHECK_VALUES(scv::kBaseWhole), 1.2e6f, 10.0f);
    EXPECT_FLOAT_EQ(SADDLE_CHECK_VALUES(scv::kBaseWhole), w(173));
    EXPECT_FLOAT_EQ(SADDLE_CHECK_VALUES(scv::kBaseUnderWeb), w(168));
    EXPECT_FLOAT_EQ(SADDLE_CHECK_VALUES(scv::kBendingAllowable), SADDLE_DESIGN_CHECK.bending_allowable);
    EXPECT_EQ(count("Message,Warning; 694;47;"), 1);
    EXPECT_EQ(count("Message,Warning; 695;47;2.0"), 1);
}

// Without a saddle load the bolts see no eccentricity: T and Tallow are
// stored as 0, nothing is not a number.
TEST_F(SaddleDesign, NoLoadNoEccentricity) {
    units(1);
    saddle(0);
    ZARR22(slot::kTubesheetShellSide) = ZARR23(slot::kTubesheetShellSide) = 0;
    RAW_INPUT(97) = 3;  // wind
    ZARR19(slot::kTubesheetShellSide) = 1000;
    design();
    EXPECT_FLOAT_EQ(w(211), 0.0f);
    EXPECT_FLOAT_EQ(w(250), 0.0f);
    EXPECT_FLOAT_EQ(w(251), 0.0f);
    EXPECT_FLOAT_EQ(w(212), 1000.0f);
    for (int word = 144; word <= 259; ++word) EXPECT_FALSE(std::isnan(w(word))) << word;
}

// A friction coefficient of 1000 bends the ribs far beyond 2/3 Sy whatever
// the web thickness: the passes run out at 50, message 2002 (loop 67) is
// recorded once and the design still finishes and stores its section.
TEST_F(SaddleDesign, PassLimit) {
    units(1);
    saddle(0);
    RAW_INPUT(1142) = 1000;
    const float width = design();
    EXPECT_FLOAT_EQ(width, 8.0f);
    EXPECT_EQ(count("Message,Error;2002;47;67.0"), 1) << message_lines();
    EXPECT_GT(w(232) + w(243), 1.0f);
    EXPECT_GT(ZDIMC(slot::kSupportDetails), 0.375f);
    EXPECT_FLOAT_EQ(w(258), 0.4f);
}

// The shipped examples through the calculation: every exchanger on saddles
// stores the saddle design's words of section 47, and the driver's repeats
// for a changed width settle within their three passes.
class SaddleDesignExamples : public DesignRunTest {};

TEST_F(SaddleDesignExamples, EveryExampleStoresTheDesign) {
    for (const char* name : {"BEM_CS", "BEU_CS", "AES_CS", "AKT_CS", "NOBUNDLE"}) {
        SCOPED_TRACE(name);
        RunFolders f;
        stage_design_tables(f);
        write_file(f.work + name + ".ZTT", example_text(name));
        const std::string results = read_file(run_design(f, name));
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 3, 47, not_stored);
        ASSERT_EQ(not_stored, 0);
        EXPECT_GT(COMPONENT_WORKAREA(144), 0.0f);   // friction coefficient
        // Every example has its shell length, so the Zick analysis places
        // and loads the saddles (no warning 2043).
        EXPECT_GT(COMPONENT_WORKAREA(149), 0.0f);  // saddle load
        EXPECT_EQ(results.find("Message,Warning;2043;47;"), std::string::npos);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(258), 0.4f);
        for (int word = 144; word <= 259; ++word) EXPECT_FALSE(std::isnan(COMPONENT_WORKAREA(word))) << word;
        // No saddle loop stopped at its limit (loop 3: width, 4: wear plate, 67: passes).
        EXPECT_EQ(results.find("2002; 0;3.0"), std::string::npos) << results;
        EXPECT_EQ(results.find("2002; 0;4.0"), std::string::npos);
        EXPECT_EQ(results.find("2002;47;67.0"), std::string::npos);
    }
}

}  // namespace
