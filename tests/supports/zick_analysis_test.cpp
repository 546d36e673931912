// Saddle placement and the hand-over to the Zick analysis, in US customary
// and SI.
//
// The vessel: shell Do 48 in, t 0.5 in, c 0.125 in, L 240 in, SA-516 70,
// heads 12 in deep, 150 psi; saddles 8 in wide, 120 degrees, base length
// 40 in; full weight 6,000 lb with the centre of gravity midway (light
// enough that the analysis keeps the saddles where they are put); datum
// offset O = 1 in (front tubesheet). Clearance width W = 8/2 + 2 in = 6 in
// (SI: 203.2/2 + 50 mm = 151.6 mm).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_results.h"
#include "services/message_recorder.h"
#include "pressure_parts/cylinder_fixture.h"
#include "supports/zick_analysis.h"

namespace {

class ZickPlacement : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        COMPONENT_RECORD_BLOCK = {};
        SADDLE_RESULTS_BLOCK = {};
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        SADDLE_RESULTS_BLOCK = {};
        CylinderRun::TearDown();
    }
    static float in() { return LENGTH_PER_INCH(); }
    void units(int system) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        clear_message_table();
        if (system == 1) {
            us();
            RUN_CONTROL(rc::kRound2) = 0.125f;
            RUN_CONTROL(rc::kRound14) = 2.0f;
        } else {
            si();
            RUN_CONTROL(rc::kRound2) = 3.0f;
            RUN_CONTROL(rc::kRound14) = 50.0f;
        }
    }
    static void store(int section, float inside, float thickness, float outside, float corrosion) {
        const float f = in();
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(1) = inside * f;
        COMPONENT_RECORD(2) = 1;
        COMPONENT_RECORD(4) = thickness * f;
        COMPONENT_RECORD(5) = outside * f;
        COMPONENT_RECORD(13) = corrosion * f;
        COMPONENT_RECORD(14) = 1109;  // SA-516 70
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, section, not_stored);
    }
    // The vessel in the run's units.
    void vessel() {
        const bool us_run = UNIT_SYSTEM() == 1.0f;
        const float f = in(), lbf = us_run ? 1.0f : 4.44822f, psi = us_run ? 1.0f : 0.006894757f;
        store(1, 0, 0.5f, 48, 0.125f);
        store(5, 47, 0.5f, 48, 0.125f);
        store(6, 47, 0.5f, 48, 0.125f);
        VESSEL_ORIENTATION() = 1;
        EXCHANGER_TYPE() = 2;
        ZMAT(comp::kSupportA) = ZMAT(comp::kSupportB) = 1109;
        ZOD(comp::kShell) = 48 * f;
        ZTKS(comp::kShell) = 0.5f * f;
        ZARR17(comp::kShell) = 0.125f * f;
        ZDIMA(comp::kShell) = 240 * f;
        ZTKS(comp::kFrontTubesheet) = 1 * f;  // the datum offset O
        ZNO(slot::kSupportDetails) = 8 * f;
        ZOD(slot::kSupportDetails) = 40 * f;
        ZDIMJ(comp::kFrontHeadCylinder) = 120;
        ZNO(slot::kShellSide) = us_run ? 100.0f : (100.0f - 32.0f) / 1.8f;
        ZDIMA(slot::kExchanger) = 6000 * lbf;
        ZDIMH(slot::kTubesheetShellSide) = 121 * f;
        SS_DESIGN_PRESSURE() = 150 * psi;
        RAW_INPUT(1288) = 38000 * psi;
    }
};

struct Placement {
    const char* what;
    std::function<void(float f)> setup;  // f: inches to the run's length unit
    // Expected in inches; a value of the clearance width is given per unit system.
    float a1_us, a1_si_mm, pos1_us, pos1_si_mm;
    float a2_us, a2_si_mm;
    float pos49_in = 0, pos50_in = 0;  // 0: not checked
};

TEST_F(ZickPlacement, SaddlePositions) {
    // SI A = 2W = 303.2 mm; positions add O = 25.4 mm; L + O = 6121.4 mm.
    const Placement cases[] = {
        // A1 = A2 = 2W = 12 in; saddle 1 at 12 + 1, saddle 2 at 240 + 1 - 12 = 229.
        {"no bottom nozzle, nothing given", [](float) {}, 12, 303.2f, 13, 328.6f, 12, 303.2f},
        // A location-3 bottom nozzle whose flange is 20 in across: A1 = 2 x 20 = 40.
        {"bottom nozzle at location 3",
         [](float f) {
             ZNO(comp::kNozzleFirst) = 3;
             ZDIMB(comp::kNozzleFirst) = 180;
             ZOD(comp::kNozzleFirst) = 10 * f;
             ZOD(comp::kNozzleFlange + 1) = 20 * f;  // its flange
         },
         40, 1016, 41, 1041.4f, 12, 303.2f},
        // Two at location 3: the higher number (nozzle 63, 16 in) decides, A1 = 32.
        {"the later bottom nozzle decides",
         [](float f) {
             ZNO(comp::kNozzleFirst) = ZNO(comp::kNozzleFirst + 2) = 3;
             ZDIMB(comp::kNozzleFirst) = ZDIMB(comp::kNozzleFirst + 2) = 180;
             ZOD(comp::kNozzleFirst) = 20 * f;
             ZOD(comp::kNozzleFirst + 2) = 16 * f;
         },
         32, 812.8f, 33, 838.2f, 12, 303.2f},
        // A distance of 30 in (item 152): A1 = 30, position 31.
        {"distance given", [](float f) { RAW_INPUT(152) = 30 * f; }, 30, 762, 31, 787.4f, 12, 303.2f},
        // Position 50 (item 1349) wins over the distance: A1 = 50 - 1 = 49.
        {"position wins over distance",
         [](float f) {
             RAW_INPUT(152) = 30 * f;
             RAW_INPUT(1349) = 50 * f;
         },
         49, 1244.6f, 50, 1270, 12, 303.2f},
        // Saddle 2 at position 200 (item 1350): A2 = 241 - 200 = 41.
        {"position of saddle 2", [](float f) { RAW_INPUT(1350) = 200 * f; }, 12, 303.2f, 13, 328.6f, 41, 1041.4f},
        // A distance below W is raised to W: A1 = 6 in (151.6 mm).
        {"distance below the clearance width", [](float f) { RAW_INPUT(152) = 4 * f; }, 6, 151.6f, 7, 177,
         12, 303.2f},
    };
    for (int system = 1; system <= 2; ++system) {
        for (const Placement& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (system == 1 ? " US" : " SI"));
            units(system);
            vessel();
            c.setup(in());
            B_ZICANA();
            const bool us_run = system == 1;
            const float a1 = us_run ? c.a1_us : c.a1_si_mm, a2 = us_run ? c.a2_us : c.a2_si_mm;
            EXPECT_NEAR(ZARR23(comp::kSupportA), a1, 1e-3f);
            EXPECT_NEAR(ZDIMA(comp::kSupportA), us_run ? c.pos1_us : c.pos1_si_mm, 1e-3f);
            EXPECT_NEAR(ZARR23(comp::kSupportB), a2, 1e-3f);
            EXPECT_NEAR(ZDIMA(comp::kSupportB), 241 * in() - a2, 2e-3f);
            EXPECT_FLOAT_EQ(ZARR25(slot::kTubesheetShellSide), 0.0f);  // the analysis moved nothing
            // Section 47 holds the analysis record: its distances in inches.
            COMPONENT_WORKAREA_BLOCK = {};
            std::int64_t not_stored = 0;
            DSKIO(store::kRead, 0, 3, 47, not_stored);
            EXPECT_EQ(not_stored, 0);
            EXPECT_NEAR(COMPONENT_WORKAREA(1), a1 / in(), 1e-3f);
            // Copies for the saddle pages.
            EXPECT_FLOAT_EQ(ZDIMJ(comp::kFrontHeadCover), 120.0f);
            EXPECT_FLOAT_EQ(ZDIMJ(comp::kShellCoverCylinder), 40 * in());
        }
    }
}

// A stacked pair (array 16 of slot 130 = 4) with saddles 49 and 50 at 1 in:
// they take the positions set from a distance or a saddle-2 position, not
// the default 2W nor a saddle-1 position.
TEST_F(ZickPlacement, StackedPairFollows) {
    struct Row {
        const char* what;
        float item152, item1349, item1350;
        float pos49, pos50;  // in
    } rows[] = {
        {"defaults: neither follows", 0, 0, 0, 1, 1},
        {"distance of saddle 1: 49 follows (30 + 1)", 30, 0, 0, 31, 1},
        {"position of saddle 1: 49 stays", 0, 50, 0, 1, 1},
        {"position of saddle 2: 50 follows", 0, 0, 200, 1, 200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        units(1);
        vessel();
        ZARR16(slot::kTubesheetTubeSide) = 4;
        ZDIMA(comp::kSupportC) = ZDIMA(comp::kSupportD) = 1;
        RAW_INPUT(152) = r.item152;
        RAW_INPUT(1349) = r.item1349;
        RAW_INPUT(1350) = r.item1350;
        B_ZICANA();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kSupportC), r.pos49);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kSupportD), r.pos50);
    }
}

// A nozzle at 30 in + O leaving the bottom beside saddle 1 (footprint F1 =
// 20 in from the bottom item of slot 115), the saddle at 40 in + O: the gap
// (41 - 4) - (31 + 10) = -4 in is below 3 in, so the saddle steps away in
// half inches until (S - 4) - 41 >= 3, S = 48 = 47 + O; A1 = 47 in
// (1193.8 mm), and the analysis is run there.
TEST_F(ZickPlacement, NozzleClearanceMovesTheSaddle) {
    for (int system = 1; system <= 2; ++system) {
        SCOPED_TRACE(system == 1 ? "US" : "SI");
        units(system);
        vessel();
        const float f = in();
        ZMAT(comp::kJointPartA) = 1;
        ZNO(comp::kJointPartA) = 3;
        ZDIMD(comp::kJointPartA) = 20 * f;
        RAW_INPUT(152) = 40 * f;
        ZMAT(comp::kNozzleFirst) = 1109;
        ZNO(comp::kNozzleFirst) = 3;
        ZDIMB(comp::kNozzleFirst) = ZDIMB(comp::kSupportA) = ZDIMB(comp::kSupportB) = 180;
        ZDIMA(comp::kNozzleFirst) = 31 * f;
        B_ZICANA();
        EXPECT_NEAR(ZDIMA(comp::kSupportA), 48 * f, 1e-3f);
        EXPECT_NEAR(ZARR23(comp::kSupportA), 47 * f, 1e-3f);
        EXPECT_NEAR(COMPONENT_RECORD(1), 47.0f, 1e-4f);  // the analysis's A1, inches
    }
}

// A vertical vessel or a missing saddle material: nothing is analysed and
// section 47 is not stored.
TEST_F(ZickPlacement, NothingForVerticalOrMissingSaddles) {
    for (int which = 0; which < 2; ++which) {
        units(1);
        vessel();
        if (which == 0) VESSEL_ORIENTATION() = 2;
        else ZMAT(comp::kSupportB) = 0;
        B_ZICANA();
        EXPECT_EQ(DSKIO_INDEX.first_record(47), 0) << which;
        EXPECT_FLOAT_EQ(ZDIMA(comp::kSupportA), 0.0f) << which;
    }
}

// A vessel whose shell length is not known (no bundle, none given) is not
// analysed (Warning 2043, no section 47), but its saddles still carry it: the
// full weight of 6,000 lb (26,689 N) half on each, 3,000 lb (13,344.7 N),
// with the centre of gravity left out (the positions mean nothing without a
// length). Given loads (items 116, 117: 2,000 and 4,000 lb) win.
TEST_F(ZickPlacement, SaddlesWithoutShellLengthStillCarryTheVessel) {
    for (int system = 1; system <= 2; ++system) {
        for (bool given : {false, true}) {
            SCOPED_TRACE(std::string(system == 1 ? "US" : "SI") + (given ? " given loads" : ""));
            units(system);
            vessel();
            const float lbf = system == 1 ? 1.0f : 4.44822f;
            ZDIMA(comp::kShell) = 0;
            ZDIMH(slot::kTubesheetShellSide) = 500 * in();  // far from either saddle
            if (given) {
                RAW_INPUT(116) = 2000 * lbf;
                RAW_INPUT(117) = 4000 * lbf;
            }
            const int before = count("Message,Warning;2043;47;");
            B_ZICANA();
            EXPECT_EQ(count("Message,Warning;2043;47;") - before, 1);
            EXPECT_EQ(DSKIO_INDEX.first_record(47), 0);
            EXPECT_NEAR(ZARR22(slot::kTubesheetShellSide), (given ? 2000 : 3000) * lbf, 1e-3f * 3000 * lbf);
            EXPECT_NEAR(ZARR23(slot::kTubesheetShellSide), (given ? 4000 : 3000) * lbf, 1e-3f * 3000 * lbf);
            EXPECT_NEAR(ZARR26(slot::kTubesheetShellSide), 6000, 0.01f) << "Q1 + Q2 in pounds";
        }
    }
}

// After the analysis moved saddle 2 to 228 in: a location-7 bottom nozzle
// 10 in across with no entered position goes to 228 - (5 + 4 + 2) = 217 in
// (reach: the saddle width 8 - ZDIMA(slot::kSupportDetails) 4 = 4 in), with Warning 674; one
// entered at 200 in (clear) stays there; a bottom fitting 2 in across goes
// to 228 - 8 = 220 in. SI: 5791.2 - (127 + 101.6 + 50 = 278.6, up to 279 mm)
// = 5512.2 mm; fitting 5791.2 - 203.2 = 5588 mm.
TEST_F(ZickPlacement, BottomItemsClearAMovedSaddle) {
    for (int system = 1; system <= 2; ++system) {
        SCOPED_TRACE(system == 1 ? "US" : "SI");
        units(system);
        const float f = in();
        ZNO(slot::kSupportDetails) = 8 * f;
        ZDIMA(slot::kSupportDetails) = 4 * f;
        ZARR21(comp::kSupportA) = 8 * f;  // half of it, 4 in, ties with the reach
        ZDIMA(comp::kSupportA) = 12 * f;
        ZDIMA(comp::kSupportB) = 228 * f;
        for (int j : {67, 68}) {
            ZNO(j) = 7;
            ZDIMB(j) = 180;
            ZOD(j) = 10 * f;
        }
        ZARR23(comp::kNozzleFirst + 7) = 200 * f;
        ZNO(comp::kFittingFirst + 6) = 7;
        ZDIMB(comp::kFittingFirst + 6) = 180;
        ZOD(comp::kFittingFirst + 6) = 2 * f;
        ZickMovedMarks moved;
        moved(1) = 0;
        moved(2) = 2;
        const int before = count("Message,Warning; 674;67;");
        relocate_bottom_items(moved);
        EXPECT_NEAR(ZDIMA(comp::kNozzleFirst + 6), system == 1 ? 217.0f : 5512.2f, 1e-2f);
        EXPECT_NEAR(ZDIMA(comp::kNozzleFirst + 7), 200 * f, 1e-3f);
        EXPECT_NEAR(ZDIMA(comp::kFittingFirst + 6), 220 * f, 1e-2f);
        EXPECT_EQ(count("Message,Warning; 674;67;") - before, 1);
        EXPECT_EQ(count("Message,Warning; 674;68;"), 0);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kSupportA), 12 * f);  // saddle 1's nozzles stay
    }
}

}  // namespace
