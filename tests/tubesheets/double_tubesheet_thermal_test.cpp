// Double tubesheets: the gap, the connecting ring and the four plate
// thicknesses, against hand calculations in US customary and SI.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "exchange/tubesheet_collectors.h"
#include "materials/lookup_fixture.h"
#include "tubesheets/tema/double_tubesheet_thermal.h"

namespace {

namespace mr = material_record;

constexpr float kPlate = 1150, kTube = 1151, kAlloyPlate = 1152;

// Plate: E 27.9e6 psi, alpha 6.5e-6 /F, S 17,500 psi (constant from -20 to 500 F).
mr::Record plate(int number, int group) {
    mr::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, static_cast<float>(group));
    set_curve(r, 146, -20, 100, 100, 500, {17.5f, 17.5f, 17.5f, 17.5f, 17.5f});
    set_curve(r, 206, -20, 100, 100, 500, {6.5f, 6.5f, 6.5f, 6.5f, 6.5f});
    set_curve(r, 231, -20, 100, 100, 500, {27.9f, 27.9f, 27.9f, 27.9f, 27.9f});
    return r;
}
// Tube: E 27.0e6 psi, S_y 26,000 psi, alpha 6.5e-6 /F, S 13,000 psi.
mr::Record tube() {
    mr::Record r = make_record(static_cast<int>(kTube), 1);
    r.set(4, 51);
    r.set(5, 1);
    set_curve(r, 146, -20, 100, 100, 500, {13.0f, 13.0f, 13.0f, 13.0f, 13.0f});
    set_curve(r, 181, -20, 100, 100, 500, {26.0f, 26.0f, 26.0f, 26.0f, 26.0f});
    set_curve(r, 206, -20, 100, 100, 500, {6.5f, 6.5f, 6.5f, 6.5f, 6.5f});
    set_curve(r, 231, -20, 100, 100, 500, {27.0f, 27.0f, 27.0f, 27.0f, 27.0f});
    return r;
}

float& D(int word) { return TUBESHEET_THERMAL_DATA(word); }

class DoubleTubesheet : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        TUBESHEET_THERMAL_DATA_BLOCK = {};
        asme_files({plate(static_cast<int>(kPlate), 1), tube(), plate(static_cast<int>(kAlloyPlate), 8)});
    }
    void TearDown() override {
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        TUBESHEET_THERMAL_DATA_BLOCK = {};
        LookupRun::TearDown();
    }

    // Tubes 0.75 in (19.05 mm), outer tube limit 22 in (558.8 mm); outer
    // plate 300 F, inner 150 F (147.78 and 64.44 C); tube mean metal
    // temperature at the ring's mean, so tubes and ring expand alike.
    static void exchanger(int type, bool si) {
        lookup_test::use_units(si ? 2.0f : 1.0f);
        const float L = si ? 25.4f : 1.0f;
        RUN_CONTROL(rc::kRound1) = si ? 1.0f : 0.0625f;
        RUN_CONTROL(rc::kRound14) = si ? 50.0f : 2.0f;
        RUN_CONTROL(rc::kRound16) = si ? 10.0f : 0.5f;
        RUN_CONTROL(rc::kRound21) = si ? 12.0f : 0.5f;
        RUN_CONTROL(rc::kRound38) = si ? 25.0f : 1.0f;
        ZTKS(slot::kShellSide) = si ? 2.0f : 1.0f;
        EXCHANGER_TYPE() = 1;
        ZDIMI(comp::kKettleReducer) = static_cast<float>(type);
        ZMAT(comp::kFrontTubesheet) = ZMAT(comp::kFrontInnerTubesheet) = ZMAT(comp::kShell) = kPlate;
        ZMAT(comp::kTubes) = kTube;
        ZOD(comp::kTubes) = 0.75f * L;
        ZTKS(comp::kTubes) = 0.065f * L;
        ZNO(comp::kTubes) = 300;
        ZDIMI(comp::kTubes) = 22.0f * L;
        ZOD(comp::kShell) = 30.0f * L;
        ZTKS(comp::kShell) = si ? 10.0f : 0.375f;
        ZARR27(comp::kFrontTubesheet) = 24.0f * L;
        RAW_INPUT(1052) = si ? 147.78f : 300.0f;
        RAW_INPUT(1053) = si ? 64.44f : 150.0f;
        TSR_TUBE_TMEAN() = si ? 106.11f : 225.0f;
        RAW_INPUT(5) = RAW_INPUT(6) = si ? 147.78f : 300.0f;
    }
    int messages(int number, int component) {
        char key[64];
        std::snprintf(key, sizeof key, ";%4d;%d;", number, component);
        return count(key);
    }
};

// Type 4, no ring (hand calculation):
// US: dR = 22 x 0.5 x 6.5e-6 x (230 - 80) = 0.010725 in;
//     g = sqrt(0.75 x 0.010725 x 27.0e6 / (0.27 x 26,000)) = sqrt(30.938) = 5.5621 in -> 5.5625 in.
// SI: alpha 11.7e-6 /C, dT 127.78 and 44.44 C: dR = 279.4 x 11.7e-6 x 83.34 = 0.27242 mm;
//     g = sqrt(19.05 x 0.27242 x 186,158 / (0.27 x 179.26)) = 141.28 mm -> 142 mm.
TEST_F(DoubleTubesheet, MinimumGapWithoutRing) {
    struct Case {
        bool si;
        float radial, gap, rounded;
    } cases[] = {{false, 0.010725f, 5.5621f, 5.5625f}, {true, 0.27242f, 141.28f, 142.0f}};
    for (const Case& c : cases) {
        SetUp();
        exchanger(4, c.si);
        B_TSTHRM();
        EXPECT_FLOAT_EQ(D(dt::kTref), c.si ? 20.0f : 70.0f);
        EXPECT_NEAR(D(dt::kRadialDiff), c.radial, c.radial * 2e-4f) << c.si;
        EXPECT_NEAR(D(dt::kMinGap), c.gap, c.gap * 2e-4f) << c.si;
        EXPECT_FLOAT_EQ(D(dt::kMinGapRounded), c.rounded) << c.si;
        EXPECT_FLOAT_EQ(D(dt::kGap), c.rounded) << c.si;
        EXPECT_FLOAT_EQ(ZARR21(comp::kFrontTubesheet), c.rounded);
        EXPECT_FLOAT_EQ(ZARR21(comp::kRearTubesheet), c.rounded);
        EXPECT_EQ(D(dt::kRingThickness), 0.0f);
        EXPECT_EQ(D(dt::kRingMat), 0.0f);
        TearDown();
    }
}

// The inner plate's temperature not given (item 1053 = 0): the mean of the
// shell's and the tubes' mean metal temperatures. The shell's is item 1008
// when given, else the run's shell mean metal temperature (ZDIMD of the shell
// side), never 0:
// US: shell 300 F, tubes 225 F: (300 + 225)/2 = 262.5 F; item 1008 = 200 F:
//     (200 + 225)/2 = 212.5 F (a shell at 0 would have given 112.5 F);
// SI: shell 148.89 C, tubes 106.11 C: (148.89 + 106.11)/2 = 127.5 C; item
//     1008 = 93.33 C: (93.33 + 106.11)/2 = 99.72 C.
// The ring takes the mean of outer (300 F, 147.78 C) and inner plate.
TEST_F(DoubleTubesheet, InnerPlateTemperatureFromTheShellMetalTemperature) {
    struct Case {
        bool si;
        float shell_mean, given, inner, ring;
    } cases[] = {
        {false, 300.0f, 0.0f, 262.5f, 281.25f},
        {false, 300.0f, 200.0f, 212.5f, 256.25f},
        {true, 148.89f, 0.0f, 127.5f, 137.64f},
        {true, 148.89f, 93.33f, 99.72f, 123.75f},
    };
    for (const Case& c : cases) {
        SetUp();
        exchanger(4, c.si);
        RAW_INPUT(1053) = 0.0f;
        ZDIMD(slot::kShellSide) = c.shell_mean;
        RAW_INPUT(1008) = c.given;
        B_TSTHRM();
        EXPECT_NEAR(D(dt::kInnerTemp), c.inner, 0.01f) << c.si << " " << c.given;
        EXPECT_NEAR(D(dt::kRingTemp), c.ring, 0.01f) << c.si << " " << c.given;
        TearDown();
    }
}

// A small radial difference leaves the gap at 1 in (25 mm): outer plate
// 160 F, inner 150 F: dR = 11 x 6.5e-6 x 10 = 7.15e-4 in,
// g = sqrt(0.75 x 7.15e-4 x 27e6 / 7020) = 1.4361 in -> 1.4375 in; at 152 F:
// dR = 1.43e-4 in, g = 0.6423 in < 1 in.
TEST_F(DoubleTubesheet, GapAtLeastOneInch) {
    exchanger(4, false);
    RAW_INPUT(1052) = 160.0f;
    B_TSTHRM();
    EXPECT_FLOAT_EQ(D(dt::kGap), 1.4375f);
    RAW_INPUT(1052) = 152.0f;
    B_TSTHRM();
    EXPECT_NEAR(D(dt::kMinGap), 0.6423f, 1e-3f);
    EXPECT_FLOAT_EQ(D(dt::kGap), 1.0f);
}

// Type 2, welded ring; plates given 1.5 and 1.25 in (38.1, 31.75 mm), no allowance:
// US: F = 6.5e-6 x 150 x 27.9e6 x (1.5 x 1.25 / 2.75) = 18,547 lbf/in; S = 17,500,
//     0.8 S = 14,000: t >= 18,547 / 14,000 = 1.3248 -> 0.375 + 16/16 = 1.375 in.
//     Gap 0.5 in: M = 18,547 x 0.25 = 4636.8, bending 6 M / 1.375^2 = 14,715 <= 26,250.
// SI: F = 11.7e-6 x 83.34 x 192,363 x (38.1 x 31.75 / 69.85) = 3248.1 N/mm;
//     0.8 x 120.66 = 96.53 N/mm2: t >= 33.65 -> 34 mm; gap 13 mm: 6 x 21,113 / 34^2 = 109.6 <= 181.
TEST_F(DoubleTubesheet, WeldedRingGrowsToRadialLimit) {
    struct Case {
        bool si;
        float force, ring, gap;
    } cases[] = {{false, 18547.0f, 1.375f, 0.5f}, {true, 3248.1f, 34.0f, 13.0f}};
    for (const Case& c : cases) {
        SetUp();
        exchanger(2, c.si);
        RAW_INPUT(1032) = c.si ? 38.1f : 1.5f;
        RAW_INPUT(1055) = c.si ? 31.75f : 1.25f;
        RAW_INPUT(125) = c.gap;
        B_TSTHRM();
        EXPECT_NEAR(D(dt::kRadialForce), c.force, c.force * 3e-4f) << c.si;
        EXPECT_FLOAT_EQ(D(dt::kRingThickness), c.ring) << c.si;
        EXPECT_NEAR(D(dt::kAllow08), c.si ? 96.53f : 14000.0f, c.si ? 0.02f : 1.0f);
        EXPECT_FLOAT_EQ(D(dt::kGap), c.gap);
        // Ring inside diameter: the pressure diameter 24 in, above 22 + 2 in.
        EXPECT_FLOAT_EQ(D(dt::kRingId), c.si ? 609.6f : 24.0f);
        EXPECT_FLOAT_EQ(D(dt::kRingOd), D(dt::kRingId) + 2.0f * c.ring);
        EXPECT_EQ(count("Message,"), 0) << message_lines();
        TearDown();
    }
}

// Given ring of 0.5 in: 18,547 / 0.5 = 37,094 > 14,000 (message 38); bending
// over the 0.25 in gap 6 x 2318.4 / 0.25 = 55,641 > 26,250 (message 40); the ring stays.
// A given gap of 0.25 in is below the 1/2 in start thickness (message 24), and
// a given ring inside diameter of 20 in below the 24 in computed one (819).
TEST_F(DoubleTubesheet, GivenRingMessages) {
    exchanger(2, false);
    RAW_INPUT(1032) = 1.5f;
    RAW_INPUT(1055) = 1.25f;
    RAW_INPUT(124) = 0.5f;
    RAW_INPUT(125) = 0.25f;
    RAW_INPUT(290) = 20.0f;
    B_TSTHRM();
    EXPECT_FLOAT_EQ(D(dt::kRingThickness), 0.5f);
    EXPECT_FLOAT_EQ(D(dt::kGap), 0.25f);
    EXPECT_FLOAT_EQ(D(dt::kRingId), 20.0f);
    EXPECT_FLOAT_EQ(D(dt::kRingOd), 21.0f);
    EXPECT_EQ(messages(24, 211), 1) << message_lines();
    EXPECT_EQ(messages(38, 211), 1) << message_lines();
    EXPECT_EQ(messages(40, 211), 1) << message_lines();
    EXPECT_EQ(messages(819, 211), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning; 819;211;20.0"), 1) << message_lines();
}

// Plates of 20 in each: F = 9.75e-4 x 27.9e6 x 10 = 272,025 lbf/in would need
// a ring of 272,025 / 14,000 = 19.4 in; growth stops after 100 increments,
// 0.375 + 100/16 = 6.625 in, with message 2002 (component 0, loop 81).
TEST_F(DoubleTubesheet, RingGrowthStopsAtItsLimit) {
    exchanger(2, false);
    RAW_INPUT(1032) = 20.0f;
    RAW_INPUT(1055) = 20.0f;
    B_TSTHRM();
    EXPECT_FLOAT_EQ(D(dt::kRingThickness), 6.625f);
    EXPECT_EQ(count("Message,Error;2002; 0;81.000000; 0;100.000000;"), 1) << message_lines();
}

// Type 3, ring at the shell diameter 30 in, tubes hotter than the ring:
// tube metal 325 F, ring 225 F: strain 6.5e-6 x 100 = 6.5e-4.
// Tube area 300 x pi/4 x (0.75^2 - 0.62^2) = 41.964 in2, E_t A_t = 1.1330e9;
// given ring 0.0625 in: area pi/4 (30^2 - 29.875^2) = 5.8782 in2, E A = 1.6400e8;
// F = 6.5e-4 x 1.1330e9 x 1.6400e8 / 1.2970e9 = 93,122 lbf; 15,842 psi < 17,500: passes.
// Tube stress (no pressure) 93,122 / 41.964 = 2219.1 psi.
TEST_F(DoubleTubesheet, ShellRingAxialCheck) {
    exchanger(3, false);
    TSR_TUBE_TMEAN() = 325.0f;
    RAW_INPUT(124) = 0.0625f;
    B_TSTHRM();
    EXPECT_NEAR(D(dt::kTubeArea), 41.964f, 0.01f);
    EXPECT_NEAR(D(dt::kAxialForce), 93122.0f, 30.0f);
    EXPECT_NEAR(D(dt::kRingAxialStress), 15842.0f, 5.0f);
    EXPECT_NEAR(D(dt::kTubeStress), 2219.1f, 1.0f);
    EXPECT_FLOAT_EQ(D(dt::kGap), 5.5625f);  // the minimum gap of the first test
    EXPECT_EQ(count("Message,"), 0) << message_lines();
    // Tube metal 425 F: F doubles to 186,244 lbf, ring stress 31,684 > 17,500
    // (message 55, ring stays); tube stress 4438.2 psi is below 13,000.
    TSR_TUBE_TMEAN() = 425.0f;
    B_TSTHRM();
    EXPECT_NEAR(D(dt::kRingAxialStress), 31684.0f, 10.0f);
    EXPECT_FLOAT_EQ(D(dt::kRingThickness), 0.0625f);
    EXPECT_EQ(messages(55, 211), 1) << message_lines();
    EXPECT_EQ(messages(32, 38), 0);
    // A side pressure of 1200 psi on the 24 in diameter less the tube holes:
    // 1200 x pi (576 - 300 x 0.5625) / (4 x 41.964) = 9146.5 psi; with 4438.2,
    // 13,585 > 13,000: message 32 on the tubes.
    TS_DESIGN_PRESSURE() = 1200.0f;
    B_TSTHRM();
    EXPECT_NEAR(D(dt::kTubePressStress), 9146.5f, 3.0f);
    EXPECT_EQ(messages(32, 38), 1) << message_lines();
}

// Under design code 3 the side pressure is bar (SI): 10 bar = 1 N/mm2 on
// the 609.6 mm diameter less the holes: pi (371,612 - 300 x 362.90) / (4 x 27,073)
// = 7.6221 N/mm2; the pressure word keeps 10 bar.
TEST_F(DoubleTubesheet, DesignCode3PressureInBar) {
    exchanger(3, true);
    DESIGN_CODE() = 3;
    RAW_INPUT(124) = 2.0f;
    SS_DESIGN_PRESSURE() = 10.0f;
    B_TSTHRM();
    EXPECT_FLOAT_EQ(D(dt::kPressure), 10.0f);
    EXPECT_NEAR(D(dt::kTubePressStress), 7.6221f, 2e-3f);
}

// Plate thicknesses from the TEMA and code values (US, 1/16 in rounding):
// TEMA bending 1.2 (front outer) -> 1.25 + 0.125 allowance = 1.375; inner has
// no TEMA values, takes the outer's 1.2 and its shell-side allowance 0.0625 ->
// 1.3125; code 1.4 wins under selection 0 -> 1.4375 + 0.125 = 1.5625, inner 1.5;
// selection 1 takes the code alone even where TEMA is larger (TEMA 1.6).
TEST_F(DoubleTubesheet, PlateThicknesses) {
    struct Case {
        float selection, tema, code, group, outer, inner;
    } cases[] = {
        {2, 1.2f, 1.4f, 1, 1.375f, 1.3125f},
        {0, 1.2f, 1.4f, 1, 1.5625f, 1.5f},
        {1, 1.6f, 1.4f, 1, 1.5625f, 1.5f},
        {0, 1.2f, 0.0f, 8, 1.25f, 1.25f},  // group 8: no allowance
    };
    for (const Case& c : cases) {
        SetUp();
        exchanger(4, false);
        if (c.group > 2) ZMAT(comp::kFrontTubesheet) = ZMAT(comp::kFrontInnerTubesheet) = kAlloyPlate;
        ZDIMI(slot::kExchanger) = c.selection;
        ZARR24(comp::kFrontTubesheet) = ZARR24(comp::kRearTubesheet) = c.tema;
        ZARR17(comp::kFrontTubesheet) = 0.5f;
        ZDIMF(comp::kFrontCladding) = ZDIMF(comp::kRearCladding) = c.code;
        ZDIMA(slot::kTubesheetTubeSide) = ZDIMB(slot::kTubesheetTubeSide) = 0.125f;
        ZDIMA(slot::kTubesheetShellSide) = ZDIMB(slot::kTubesheetShellSide) = 0.0625f;
        B_TSTHRM();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), c.outer) << c.selection;
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontInnerTubesheet), c.inner) << c.selection;
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), c.outer) << c.selection;
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearInnerTubesheet), c.inner) << c.selection;
        EXPECT_FLOAT_EQ(ZARR18(comp::kFrontTubesheet), c.outer);
        EXPECT_FLOAT_EQ(ZARR24(comp::kFrontInnerTubesheet), c.tema);  // the outer's value written back
        EXPECT_FLOAT_EQ(ZARR17(comp::kFrontInnerTubesheet), 0.5f);
        EXPECT_FLOAT_EQ(ZARR26(comp::kFrontInnerTubesheet), c.selection == 2 ? 0.0f : c.code);
        TearDown();
    }
    // A U-tube bundle (rear-end code 7, exchanger type 2): no rear plates;
    // the inner plate takes the outer's diameter; a given outer thickness holds.
    SetUp();
    exchanger(4, false);
    EXCHANGER_TYPE() = 2;
    RAW_INPUT(202) = 7;
    ZOD(comp::kFrontTubesheet) = 32.0f;
    ZARR24(comp::kFrontTubesheet) = ZARR24(comp::kRearTubesheet) = 1.2f;
    ZARR31(comp::kFrontTubesheet) = 2.0f;
    B_TSTHRM();
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 2.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontInnerTubesheet), 2.0f);  // the given thickness is larger than 1.25
    EXPECT_EQ(ZTKS(comp::kRearTubesheet), 0.0f);
    EXPECT_EQ(ZTKS(comp::kRearInnerTubesheet), 0.0f);
    EXPECT_EQ(ZARR18(comp::kRearTubesheet), 0.0f);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontInnerTubesheet), 32.0f);
}

// The results-transfer file of a fixed exchanger with type 4 carries the gap.
TEST_F(DoubleTubesheet, GapInResultsTransfer) {
    exchanger(4, false);
    B_TSTHRM();
    B_RTSHT();
    const std::string text = message_lines();
    EXPECT_NE(text.find("ArDblTubShGapWidth,0,2\n5.562500, \n5.562500, "), std::string::npos) << text;
    // No ring: its thickness 0 is not sent.
    EXPECT_EQ(text.find("ArDblTubShGapThk"), std::string::npos) << text;
}

}  // namespace
