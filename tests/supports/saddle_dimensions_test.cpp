// Saddle dimensions of a horizontal vessel (B_SUPDIM) against hand
// calculations in US customary and SI runs: the sizing rules by diameter,
// the width search for the contact angle, the German-code default height and
// standard table, the words the input gave, and the gusset count kept only
// within a run.
#include "supports/saddle_dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "test_support.h"

namespace {

class SaddleDimensions : public ::testing::Test {
protected:
    void SetUp() override { fresh_run(1); }
    void TearDown() override { reset_run_state(); }

    // A new run: every block cleared, then the run words of `units`
    // (1 US customary, 2 SI) and one saddle of a horizontal vessel.
    static void fresh_run(float units) {
        reset_run_state();
        capture_host();
        clear_message_table();
        const bool us = units == 1.0f;
        UNIT_SYSTEM() = units;
        UNIT_SYSTEM_SLOT() = units;
        LENGTH_PER_INCH() = us ? 1.0f : 25.4f;
        STANDARD_LENGTH_FACTOR() = us ? 1.0f : 25.4f;  // standard tables in inches
        RUN_CONTROL(rc::kRound1) = us ? 0.0625f : 1.0f;
        RUN_CONTROL(rc::kRound2) = us ? 0.125f : 3.0f;
        CODE_FAMILY() = 1.0f;
        EXCHANGER_TYPE() = 1.0f;
        ZMAT(comp::kSupportFirst) = 1109.0f;
        ZMAT(comp::kShell) = 1109.0f;
    }
    static void shell(float od) { ZOD(comp::kShell) = od; }
};

// Slot 121 and the first support after a call, in run units.
struct Saddle {
    float width, bolts, depth, edge, gussets, gusset, hole, height, plate, support_height, angle;
};
Saddle result() {
    return {ZOD(slot::kSupportDetails), ZTKS(slot::kSupportDetails), ZNO(slot::kSupportDetails), ZDIMA(slot::kSupportDetails), ZDIMB(slot::kSupportDetails), ZDIMC(slot::kSupportDetails), ZDIMD(slot::kSupportDetails), ZMAT(slot::kSupportDetails),
            ZTKS(comp::kSupportA),  ZDIME(comp::kSupportA), ZDIMJ(comp::kFrontHeadCylinder)};
}

void expect_saddle(const Saddle& got, const Saddle& want, float tol, const std::string& what) {
    EXPECT_NEAR(got.width, want.width, tol) << what;
    EXPECT_NEAR(got.bolts, want.bolts, tol) << what;
    EXPECT_NEAR(got.depth, want.depth, tol) << what;
    EXPECT_NEAR(got.edge, want.edge, tol) << what;
    EXPECT_EQ(got.gussets, want.gussets) << what;
    EXPECT_NEAR(got.gusset, want.gusset, tol) << what;
    EXPECT_NEAR(got.hole, want.hole, tol) << what;
    EXPECT_NEAR(got.height, want.height, tol) << what;
    EXPECT_NEAR(got.plate, want.plate, tol) << what;
    EXPECT_NEAR(got.support_height, want.support_height, tol) << what;
    EXPECT_NEAR(got.angle, want.angle, 1e-3f) << what;
}

TEST_F(SaddleDimensions, SizesByShellDiameterWithoutWidthAngleOrWearPlate) {
    struct Case {
        float units, od;
        Saddle want;
        const char* what;
    };
    const Case cases[] = {
        // 24 in: angle 120, W = 24 sin 60 = 20.7846 -> 20.8125; C = 0.666 x
        // 20.7846 = 13.8426 -> 13.875; 1 gusset 0.375 (D > 12), hole 0.875
        // (D >= 14), B = 4 x 0.875 + 2 x 0.375 = 4.25, E = 4.25 - 1.75 = 2.5;
        // H = 12 + 6 = 18; base plate 0.375 (Dv not above 24); ZDIME 18.
        {1, 24, {20.8125f, 13.875f, 4.25f, 2.5f, 1, 0.375f, 0.875f, 18, 0.375f, 18, 120}, "24 in"},
        // The same in mm: W = 609.6 sin 60 = 527.93 -> 528; C = 351.60 -> 352;
        // B = 107.95 -> 108; E = 63.5 -> 64; tg 9.525 -> 10; hole 22.225 ->
        // 23; H = 304.8 + 152.4 = 457.2 -> 458; plate 10; 458 up to 3 mm: 459.
        {2, 609.6f, {528, 352, 108, 64, 1, 10, 23, 458, 10, 459, 120}, "609.6 mm"},
        // 42 in: 3 gussets (D > 24) of 0.5, hole 1.25 (D >= 42), B = 5 + 1 =
        // 6, E = 3.5; W = 42 sin 60 = 36.3731 -> 36.375, C = 24.2245 ->
        // 24.25; H = 21 + 6 = 27; plate 0.5 (Dv above 24).
        {1, 42, {36.375f, 24.25f, 6, 3.5f, 3, 0.5f, 1.25f, 27, 0.5f, 27, 120}, "42 in"},
        // 1066.8 mm is 42 in (42.000004 in single precision): the 42 in saddle,
        // W = 923.85 -> 924, C = 615.28 -> 616, B 152.4 -> 153, E 88.9 -> 89,
        // tg 12.7 -> 13, hole 31.75 -> 32, H 533.4 + 152.4 = 685.8 -> 686,
        // plate 12.7 -> 13, 686 up to 3 mm: 687.
        {2, 1066.8f, {924, 616, 153, 89, 3, 13, 32, 686, 13, 687, 120}, "1066.8 mm"},
        // 102 in: 4 gussets (D > 42), hole 1.5, B = 6 + 1 = 7, E = 4;
        // W = 88.3346 -> 88.375, C = 58.8308 -> 58.875; H = 51 + 6 = 57;
        // plate 0.75 (Dv above 72).
        {1, 102, {88.375f, 58.875f, 7, 4, 4, 0.5f, 1.5f, 57, 0.75f, 57, 120}, "102 in"},
        // 12 in: gusset 0.25 (D not above 12), hole 0.75, B = 3 + 0.5 = 3.5
        // raised to the 4 in minimum, E = 4 - 1.5 = 2.5; W = 10.3923 ->
        // 10.4375, C = 6.9213 -> 6.9375; H = 6 + 6 = 12.
        {1, 12, {10.4375f, 6.9375f, 4, 2.5f, 1, 0.25f, 0.75f, 12, 0.375f, 12, 120}, "12 in"},
    };
    for (const Case& c : cases) {
        fresh_run(c.units);
        shell(c.od);
        B_SUPDIM();
        expect_saddle(result(), c.want, 1e-3f, c.what);
        EXPECT_EQ(ZARR19(comp::kSupportA), c.want.gussets) << c.what;
    }
}

TEST_F(SaddleDimensions, AGivenWidthSetsTheContactAngleOfAtLeast100Degrees) {
    struct Case {
        float units, od, width;
        float angle, bolts;
        const char* what;
    };
    const Case cases[] = {
        // 80 %: 2 asin(0.8) = 106.260 deg at once; C = 0.666 x 19.2 = 12.7872
        // -> 12.8125.
        {1, 24, 19.2f, 106.2602f, 12.8125f, "80 per cent"},
        // 70 %: 2 asin(0.7) = 88.85 deg; 26 steps of 1/16 in to 18.425 in,
        // 2 asin(18.425/24) = 100.297 deg; C = 0.666 x 18.425 = 12.2711 ->
        // 12.3125, while ZOD(slot::kSupportDetails) keeps 16.8.
        {1, 24, 16.8f, 100.2971f, 12.3125f, "70 per cent"},
        // 70 % in mm: 426.72 mm + 41 steps of 1 mm = 467.72 mm; 2 asin(467.72
        // / 609.6) = 100.216 deg; C = 311.50 -> 312.
        {2, 609.6f, 426.72f, 100.2164f, 312, "70 per cent, mm"},
    };
    for (const Case& c : cases) {
        fresh_run(c.units);
        shell(c.od);
        ZOD(slot::kSupportDetails) = c.width;
        B_SUPDIM();
        EXPECT_NEAR(ZDIMJ(comp::kFrontHeadCylinder), c.angle, 2e-3f) << c.what;
        EXPECT_NEAR(ZTKS(slot::kSupportDetails), c.bolts, 1e-3f) << c.what;
        EXPECT_EQ(ZOD(slot::kSupportDetails), c.width) << c.what;
    }
}

TEST_F(SaddleDimensions, AWidthReachingTheWearPlateCircleStoresNoAngleFromTheSearch) {
    // A wear-plate word below zero makes the circle (24 - 2) = 22 in, below
    // the given width of 23 in: the search stops at once, with no arc sine.
    // The angle then comes from the completion: 2 asin(23/24) = 146.804 deg.
    shell(24);
    ZDIMJ(comp::kShellCover) = -1.0f;
    ZOD(slot::kSupportDetails) = 23.0f;
    B_SUPDIM();
    EXPECT_NEAR(ZDIMJ(comp::kFrontHeadCylinder), 146.8043f, 2e-3f);
    // The width did not grow: C = 0.666 x 23 = 15.318 -> 15.375.
    EXPECT_NEAR(ZTKS(slot::kSupportDetails), 15.375f, 1e-4f);
    EXPECT_EQ(ZOD(slot::kSupportDetails), 23.0f);
}

TEST_F(SaddleDimensions, WordsTheInputGaveStay) {
    shell(24);
    ZDIMJ(comp::kFrontHeadCylinder) = 150.0f;  // angle
    ZMAT(slot::kSupportDetails) = 20.0f;  // height
    ZNO(slot::kSupportDetails) = 5.0f;
    ZDIMD(slot::kSupportDetails) = 1.0f;
    ZTKS(comp::kSupportA) = 0.5f;
    B_SUPDIM();
    EXPECT_EQ(ZDIMJ(comp::kFrontHeadCylinder), 150.0f);
    EXPECT_EQ(ZNO(slot::kSupportDetails), 5.0f);
    EXPECT_EQ(ZDIMD(slot::kSupportDetails), 1.0f);
    EXPECT_EQ(ZTKS(comp::kSupportA), 0.5f);
    EXPECT_EQ(ZDIME(comp::kSupportA), 20.0f);
    // The width from the given angle: 24 sin 75 = 23.1822 -> 23.1875.
    EXPECT_NEAR(ZOD(slot::kSupportDetails), 23.1875f, 1e-4f);
    // The depth is given; the edge distance still comes from the rule.
    EXPECT_EQ(ZDIMA(slot::kSupportDetails), 2.5f);
}

TEST_F(SaddleDimensions, ASupportWithItsOwnHeightHandsItOn) {
    shell(24);
    for (int j : {48, 49}) ZMAT(j) = 1109.0f;
    ZDIMH(comp::kSupportB) = 19.3f;
    B_SUPDIM();
    EXPECT_EQ(ZDIME(comp::kSupportA), 18.0f);      // 12 + 6 from the rule
    EXPECT_EQ(ZDIME(comp::kSupportB), 19.3f);      // its own, unrounded
    EXPECT_EQ(ZDIME(comp::kSupportC), 19.375f);    // 19.3 up to 1/8 in
    EXPECT_EQ(ZTKS(comp::kSupportB), 0.375f);
}

TEST_F(SaddleDimensions, VerticalVesselSupportsAreLeftAlone) {
    for (float type : {82.0f, 83.0f}) {
        fresh_run(1);
        shell(24);
        ZTYP(comp::kSupportA) = type;
        B_SUPDIM();
        EXPECT_EQ(ZOD(slot::kSupportDetails), 0.0f) << type;
        EXPECT_EQ(ZMAT(slot::kSupportDetails), 0.0f) << type;
        EXPECT_EQ(ZTKS(comp::kSupportA), 0.0f) << type;
        EXPECT_EQ(ZDIME(comp::kSupportA), 0.0f) << type;
        EXPECT_EQ(ZDIMJ(comp::kFrontHeadCylinder), 0.0f) << type;
    }
}

TEST_F(SaddleDimensions, TheGussetCountFoundFirstHoldsForTheRunOnly) {
    shell(42);
    B_SUPDIM();
    EXPECT_EQ(ZDIMB(slot::kSupportDetails), 3.0f);
    // Later in the same run, on a 24 in shell with slot 121 open again: the
    // count found first stands.
    for (auto* a : {&ZOD, &ZTKS, &ZNO, &ZDIMA, &ZDIMB, &ZDIMC, &ZDIMD, &ZMAT}) (*a)(121) = 0.0f;
    shell(24);
    B_SUPDIM();
    EXPECT_EQ(ZDIMB(slot::kSupportDetails), 3.0f);
    // A new run starts from no count: 1 gusset for 24 in.
    fresh_run(1);
    shell(24);
    B_SUPDIM();
    EXPECT_EQ(ZDIMB(slot::kSupportDetails), 1.0f);
}

TEST_F(SaddleDimensions, TheGermanCodeDefaultHeightIs150Millimetres) {
    struct Case {
        float units, od, setting, height;
        const char* what;
    };
    const Case cases[] = {
        // 12 in + 150/25.4 = 17.9055 in -> 17.9375.
        {1, 24, 0, 17.9375f, "US run"},
        // 304.8 + 150 = 454.8 -> 455 mm.
        {2, 609.6f, 0, 455, "SI run"},
        // The installation's height, 8 in in the standard tables: 304.8 +
        // 203.2 = 508 mm.
        {2, 609.6f, 8, 508, "settings"},
    };
    for (const Case& c : cases) {
        fresh_run(c.units);
        CODE_FAMILY() = 3.0f;
        RUN_CONTROL(192) = c.setting;
        shell(c.od);
        B_SUPDIM();
        EXPECT_NEAR(ZMAT(slot::kSupportDetails), c.height, 1e-4f) << c.what;
    }
}

TEST_F(SaddleDimensions, TheGermanCodeStandardTable) {
    // 500 mm vessel: the sixth row of the first table (up to 508 mm): 420
    // base length, 350 bolt spacing, 120 depth, 60 to the edge, 1 rib of 8,
    // 18.5 holes, 8 mm base plate. Height 250 + 150 = 400 mm, unrounded;
    // the support 400 up to 3 mm = 402. Angle 2 asin(420/500) = 114.280.
    fresh_run(2);
    CODE_FAMILY() = 3.0f;
    RUN_CONTROL(210) = 1.0f;
    shell(500);
    B_SUPDIM();
    expect_saddle(result(), {420, 350, 120, 60, 1, 8, 18.5f, 400, 8, 402, 114.2802f}, 1e-3f, "500 mm");
    EXPECT_EQ(ZARR19(comp::kSupportA), 1.0f);
}

}  // namespace
