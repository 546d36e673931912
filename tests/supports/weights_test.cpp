// The weighing rules of the components and the weight pass (B_MASS2)
// against hand calculations in US customary and SI runs: the densities and
// their steel fallback, the rules of closures, cylinders, tubes, baffles,
// saddles and nozzle parts, the accessories, the centre of gravity, the
// lifting-lug loads, the result arrays and the "CEGR" listing.
#include "supports/weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/support_weights.h"
#include "common/trace_control.h"
#include "support_fixture.h"

namespace {

constexpr float kSteel = 0.283f;          // lb/in3
constexpr float kSteelSi = 7.698495e-5f;  // N/mm3
// Materials of the test library: 1109 with a density, 1111 without.
constexpr float kWithDensity = 1109.0f;
constexpr float kNoDensity = 1111.0f;

class Weights : public support_test::SupportRun {
protected:
    void SetUp() override {
        SupportRun::SetUp();
        material_record::Record known = make_record(1109, 1);
        known.set(11, 0.3f);  // lb/in3, a density unlike steel's
        asme_files({known, make_record(1111, 1)});
        us();
    }
    static void us() {
        units(1);
        UNIT_SYSTEM_SLOT() = 1;
        RUN_CONTROL(rc::kRound16) = 0.5f;
    }
    static void si() {
        units(2);
        UNIT_SYSTEM_SLOT() = 2;
        RUN_CONTROL(rc::kRound16) = 10.0f;
    }
    // The shell of the hand cases: 24 in OD x 0.5 x 120 in, no density in
    // the library; `l` mm per inch.
    static void shell(float l = 1.0f) {
        ZMAT(comp::kShell) = kNoDensity;
        ZOD(comp::kShell) = 24 * l;
        ZTKS(comp::kShell) = 0.5f * l;
        ZDIMA(comp::kShell) = 120 * l;
    }
    // Type, outside diameter and thickness of component or slot `j`.
    static void part(std::int64_t j, float type, float od, float thickness) {
        ZTYP(j) = type;
        ZOD(j) = od;
        ZTKS(j) = thickness;
    }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
};

TEST_F(Weights, DensitiesAndTheSteelFallback) {
    // A library density in lb/in3 as it stands; none: steel.
    ZMAT(comp::kShell) = kWithDensity;
    ZMAT(comp::kFrontHeadCylinder) = kNoDensity;
    EXPECT_NEAR(weight_density(1), 0.3f, 1e-6f);
    EXPECT_EQ(weight_density(2), kSteel);
    // SI: none gives 7.85e-6 kg/mm3 x 9.807 N/kg; the library's 0.3 lb/in3
    // is 0.3 x 0.45359237 / 16387.064 = 8.30397e-6 kg/mm3, x 9.807 =
    // 8.14370e-5 N/mm3.
    si();
    EXPECT_NEAR(weight_density(2), kSteelSi, 1e-11f);
    EXPECT_NEAR(weight_density(1), 8.14370e-5f, 1e-9f);
    // Design code 3 in metric units: steel in kgf/mm3 whatever the material.
    units(3);
    UNIT_SYSTEM_SLOT() = 3;
    DESIGN_CODE() = 3;
    EXPECT_NEAR(weight_density(1), 7.85e-6f, 1e-12f);
}

TEST_F(Weights, ClosuresAndCylinders) {
    struct Case {
        int slot;
        float type, od, thickness, length;
        float density, weight;
        const char* what;
    };
    const Case cases[] = {
        // Flat cover 40 x 2 in: 0.7854 x 40^2 x 2 x 0.283 = 711.26 lb.
        {5, 1, 40, 2, 0, kSteel, 711.26f, "flat cover"},
        // Type 2 with the 4 in allowance: 1.09 x 44^2 x 2 x 0.283 = 1194.40.
        {5, 2, 40, 2, 0, kSteel, 1194.40f, "type 2"},
        // Type 7 without allowance: 1.571 x 40^2 x 2 x 0.283 = 1422.70.
        {6, 7, 40, 2, 0, kSteel, 1422.70f, "type 7"},
        // Shell 24 x 0.5 x 120: pi x 23.5 x 120 x 0.5 x 0.283 = 1253.59 lbf.
        {1, 0, 24, 0.5f, 120, kSteel, 1253.59f, "shell"},
        // The same in mm and N: pi x 596.9 x 3048 x 12.7 x 7.698495e-5 =
        // 5588.25 N.
        {1, 0, 609.6f, 12.7f, 3048, kSteelSi, 5588.25f, "shell, SI"},
    };
    for (const Case& c : cases) {
        COMPONENT_MASTER = {};
        part(c.slot, c.type, c.od, c.thickness);
        ZDIMA(c.slot) = c.length;
        const SlotWeight w = weigh_slot(c.slot, c.density);
        EXPECT_NEAR(w.weight, c.weight, 0.01f) << c.what;
        // Only a flat closure keeps its weight in ZDIMG.
        EXPECT_EQ(ZDIMG(c.slot), c.type == 1 ? w.weight : 0.0f) << c.what;
    }
}

TEST_F(Weights, TubesBafflesAndTheirCentres) {
    // 100 holes of a U-tube bundle (rear head 75) are 50 tubes, each
    // 2 x 100 + 2000/50 = 240 in: pi x 0.685 x 0.065 x 240 x 50 x 0.283 =
    // 475.03 lb; centre 0.5 x 100 + 0.25 x (24 - 1) = 55.75 in.
    ZOD(comp::kShell) = 24;
    ZTKS(comp::kShell) = 0.5f;
    ZTYP(comp::kRearHeadCylinder) = 75;
    ZOD(comp::kTubes) = 0.75f;
    ZTKS(comp::kTubes) = 0.065f;
    ZNO(comp::kTubes) = 100;
    ZDIMB(comp::kTubes) = 100;
    ZDIME(comp::kTubes) = 2000;
    SlotWeight w = weigh_slot(38, kSteel);
    EXPECT_NEAR(w.weight, 475.03f, 0.01f);
    EXPECT_NEAR(w.position, 55.75f, 1e-4f);
    EXPECT_TRUE(w.bundle);

    // Straight tubes with fins: 10 tubes 100 in long. Density 26 fins/in:
    // c = 1/16, OD 0.75 - 1.33 c = 0.666875, wall 0.065 + 0.33 c = 0.085625:
    // pi x 0.58125 x 0.085625 x 1000 x 0.283 = 44.249 lb; 28 fins/in: c =
    // 0.037: 42.806 lb. In mm, 28 x 39 = 1092 fins/m takes the same
    // allowance (0.037 x 25.4 mm): 42.80575 x 25.4^3 = 701,459.5 at the same
    // density number.
    ZTYP(comp::kRearHeadCylinder) = 0;
    ZNO(comp::kTubes) = 10;
    ZDIME(comp::kTubes) = 0;
    ZDIMA(comp::kRearTubesheet) = 100;
    ZTYP(comp::kTubes) = 26;
    EXPECT_NEAR(weigh_slot(38, kSteel).weight, 44.249f, 0.002f);
    EXPECT_NEAR(weigh_slot(38, kSteel).position, 50.0f, 1e-4f);  // half the tubesheet distance
    ZTYP(comp::kTubes) = 28;
    EXPECT_NEAR(weigh_slot(38, kSteel).weight, 42.806f, 0.002f);
    si();
    ZTYP(comp::kTubes) = 1092;
    ZOD(comp::kTubes) = 0.75f * 25.4f;
    ZTKS(comp::kTubes) = 0.065f * 25.4f;
    ZDIMB(comp::kTubes) = 100 * 25.4f;
    EXPECT_NEAR(weigh_slot(38, kSteel).weight, 701459.5f, 2.0f);
    us();

    // Baffles: a cut of 0.25 is 25 %; a baffle of type 1 loses 1.1509 x 25
    // - 8.8375 = 19.935 % of pi x 11.875^2 x 0.25 = 110.7534 in3; ten of
    // them: 110.7534 x 0.283 x 10 x 0.80065 = 250.95 lb.
    ZNO(comp::kTubes) = 0;
    ZDIME(comp::kTieRods) = 0.25f;
    ZOD(comp::kBaffles) = 23.75f;
    ZTKS(comp::kBaffles) = 0.25f;
    ZNO(comp::kBaffles) = 10;
    EXPECT_NEAR(weigh_slot(39, kSteel).weight, 250.95f, 0.01f);
}

TEST_F(Weights, NozzlePartsAtTheirNeck) {
    struct Case {
        float exchanger, location, side;
        float position;
        bool front, rear;
        const char* what;
    };
    const Case cases[] = {
        // Neck at 10 in; location 8 on a fixed exchanger: one tube length
        // (96 in) further, 106 in.
        {1, 8, 4, 106, false, false, "location 8, fixed"},
        {3, 8, 4, 10, false, false, "location 8, floating head"},
        {1, 7, 3, 10, false, true, "rear end"},
        // Side 5: front end, the position negated.
        {1, 8, 5, -106, true, false, "front end"},
    };
    for (const Case& c : cases) {
        COMPONENT_MASTER = {};
        EXCHANGER_TYPE() = c.exchanger;
        ZDIMB(comp::kTubes) = 96;
        ZNO(comp::kNozzleFirst) = c.location;
        ZDIMF(comp::kNozzleFirst) = c.side;
        ZDIMA(comp::kNozzleFirst) = 10;
        ZOD(comp::kNozzleFirst) = 8.625f;
        ZTKS(comp::kNozzleFirst) = 0.5f;
        ZDIMG(comp::kNozzleFirst) = 10;
        for (int s : {61, 71, 81, 91}) {
            const SlotWeight w = weigh_slot(s, kSteel);
            EXPECT_NEAR(w.position, c.position, 1e-4f) << c.what << " slot " << s;
            EXPECT_EQ(w.front, c.front) << c.what << " slot " << s;
            EXPECT_EQ(w.rear, c.rear) << c.what << " slot " << s;
        }
    }
    // A cap of type 64 (neither 61, 62 nor 63) is a flat blank: d = 24 + 4
    // + 0.5 = 28.5, 28.5^2 x 0.5 x 0.283 = 114.93 lb, whatever was weighed
    // before it.
    part(comp::kFrontHeadCover, 2, 40, 2);
    weigh_slot(5, kSteel);
    part(comp::kNozzleDome + 1, 64, 24, 0.5f);
    EXPECT_NEAR(weigh_slot(71, kSteel).weight, 114.93f, 0.01f);
}

TEST_F(Weights, SaddlesAndFlangesWithoutThickness) {
    // The 24 in saddle: W 20.8125, depth 4.25, H 18, 1 gusset, 0.375 plate;
    // a = 0.5 sqrt(576 - 433.1602) = 5.97578, web 12.02422; area 88.4531 +
    // 250.2540 + 51.1029 = 389.8101 in2.
    ZMAT(comp::kShell) = kWithDensity;
    ZOD(comp::kShell) = 24;
    ZOD(slot::kSupportDetails) = 20.8125f;
    ZNO(slot::kSupportDetails) = 4.25f;
    ZMAT(slot::kSupportDetails) = 18;
    ZDIMB(slot::kSupportDetails) = 1;
    ZDIMA(comp::kSupportA) = 30;
    // Same material as the shell: 389.8101 x 0.375 x 0.283 = 41.369 lb.
    ZMAT(comp::kSupportA) = kWithDensity;
    SlotWeight w = weigh_slot(47, kSteel);
    EXPECT_NEAR(w.weight, 41.369f, 0.002f);
    EXPECT_NEAR(w.position, 30.0f, 1e-5f);
    // Another material: the shell's density (0.3) for the plates and a
    // 0.25 in shell plate under it: 389.8101 x 0.375 x 0.3 + 20.8125 x 4.25
    // x 0.25 x 0.3 = 43.853 + 6.634 = 50.487 lb.
    ZMAT(comp::kSupportA) = kNoDensity;
    w = weigh_slot(47, kSteel);
    EXPECT_NEAR(w.weight, 50.487f, 0.002f);
    EXPECT_NEAR(w.density, 0.3f, 1e-6f);

    // A body flange without thickness weighs nothing, its stub included.
    ZOD(comp::kFrontShellFlange) = 30;
    ZDIMA(comp::kFrontShellFlange) = 23;
    ZDIMC(comp::kFrontShellFlange) = 5;
    EXPECT_EQ(weigh_slot(21, kSteel).weight, 0.0f);
}

TEST_F(Weights, CentreOfGravityAndAccessories) {
    struct Case {
        float units;
        float d1, q1, d2, q2;
        float centre;
        const char* what;
    };
    const Case cases[] = {
        // One accessory of 100 at 123.26 in: 123.26 up to 0.5 in = 123.5.
        {1, 123.26f, 100, 0, 0, 123.5f, "123.26 in"},
        // Exactly 123.5 stays (1e-5 is taken off before rounding up).
        {1, 123.5f, 100, 0, 0, 123.5f, "123.5 in"},
        // SI: 3130.8 mm up to 10 mm = 3140.
        {2, 3130.8f, 100, 0, 0, 3140, "3130.8 mm"},
        // 500 at distance 0 is no accessory.
        {1, 123.26f, 100, 0, 500, 123.5f, "weight at 0"},
        // 500 at -20 counts: (12326 - 10000) / 600 = 3.877 -> 4.0.
        {1, 123.26f, 100, -20, 500, 4.0f, "weight at -20"},
    };
    for (const Case& c : cases) {
        reset_run_state();
        c.units == 1 ? us() : si();
        RAW_INPUT(3035) = c.d1;
        RAW_INPUT(3045) = c.q1;
        RAW_INPUT(3036) = c.d2;
        RAW_INPUT(3046) = c.q2;
        B_MASS2();
        EXPECT_NEAR(ZDIMH(slot::kTubesheetShellSide), c.centre, 1e-3f) << c.what;
        EXPECT_NEAR(ZDIMJ(comp::kShell), c.q1 + (c.d2 != 0 ? c.q2 : 0.0f), 1e-3f) << c.what;
    }
}

TEST_F(Weights, APassOfTheShellWithItsEndGroups) {
    // Shell 1253.59 lbf at 60 in; the flat channel cover (front end, 711.26
    // lbf at -(10 - 0.5 x 2) = -9 in); 500 lbf accessory at -20 in.
    // W = 2464.85; M = 75215.39 - 6401.32 - 10000 = 58814.07;
    // c = 23.861 -> 24.0. Empty weight W (not given), bundle 0.
    shell();
    ZMAT(comp::kFrontHeadCover) = kNoDensity;
    part(comp::kFrontHeadCover, 1, 40, 2);
    ZDIMA(comp::kFrontHeadCover) = 10;
    ZDIMB(comp::kFrontHeadCover) = 2;
    RAW_INPUT(3035) = -20;
    RAW_INPUT(3045) = 500;
    // A slot that is never weighed, whatever its material.
    ZMAT(slot::kSupportDetails) = kNoDensity;
    ZOD(slot::kSupportDetails) = 20;
    B_MASS2();
    EXPECT_NEAR(ZDIMJ(comp::kShell), 2464.85f, 0.02f);
    EXPECT_EQ(ZDIMH(slot::kTubesheetShellSide), 24.0f);
    EXPECT_NEAR(ZNO(slot::kExchanger), 2464.85f, 0.02f);
    EXPECT_NEAR(ZDIMB(cmw::kFrontEndLoad), 711.26f, 0.01f);  // front end
    EXPECT_NEAR(ZDIMB(cmw::kEmptyWeightInsulated), ZNO(slot::kExchanger), 1e-3f);
    EXPECT_EQ(ZDIMB(cmw::kRearEndLoad), 0.0f);
    EXPECT_NEAR(ZDIMG(comp::kFrontHeadCover), 711.26f, 0.01f);

    // An empty weight given at input is kept; the calculated total still
    // goes to ZDIMJ(comp::kShell).
    reset_run_state();
    us();
    shell();
    ZNO(slot::kExchanger) = 5000;
    B_MASS2();
    EXPECT_EQ(ZNO(slot::kExchanger), 5000.0f);
    EXPECT_EQ(ZDIMB(cmw::kEmptyWeightInsulated), 5000.0f);
    EXPECT_NEAR(ZDIMJ(comp::kShell), 1253.59f, 0.01f);
    EXPECT_EQ(ZDIMH(slot::kTubesheetShellSide), 60.0f);
}

TEST_F(Weights, NothingWeighedLeavesTheCentreAtZero) {
    B_MASS2();
    EXPECT_EQ(ZDIMJ(comp::kShell), 0.0f);
    EXPECT_EQ(ZDIMH(slot::kTubesheetShellSide), 0.0f);
    EXPECT_FALSE(std::isnan(ZDIMH(slot::kTubesheetShellSide)));
}

TEST_F(Weights, TheAccessoryArraysAndTheirKeptValues) {
    // Accessories 1 and 3: the arrays are cut after element 3.
    RAW_INPUT(3035) = 10;
    RAW_INPUT(3045) = 100;
    RAW_INPUT(3037) = 30;
    RAW_INPUT(3047) = 300;
    B_MASS2();
    std::string text = results_text();
    EXPECT_NE(text.find("ArWeightAccessories,0,3\n100.000000, \n , \n300.000000, \n"), std::string::npos) << text;
    EXPECT_NE(text.find("ArWeightDist,0,3\n10.000000, \n , \n30.000000, \n"), std::string::npos);
    // A later pass without the first accessory keeps it in the table.
    RAW_INPUT(3045) = 0;
    B_MASS2();
    EXPECT_EQ(WEIGHT_PASS.accessory_weight(1), 100.0f);
    EXPECT_EQ(ZDIMJ(comp::kShell), 300.0f);
    // A new run starts from empty tables.
    reset_run_state();
    EXPECT_EQ(WEIGHT_PASS.accessory_weight(1), 0.0f);
}

TEST_F(Weights, TheListingGoesToTheRunsScratchFileWhileTracedForCEGR) {
    shell();
    B_MASS2();
    const std::string path = run.temp + "EXCHAN15.TMP";
    EXPECT_FALSE(std::filesystem::exists(path));

    TRACE_CONTROL.set_word(1, "TRAC");
    TRACE_CONTROL.set_word(2, "CEGR");
    B_MASS2();
    const std::string listing = read_file(path);
    // Shell: weight 1253.6 lbf at 60.0 in, moment 75215.4 (F12.1, F14.1 and
    // F16.1 fields).
    EXPECT_NE(listing.find("  ICOMP=    1\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find(" FWT= " + std::string(6, ' ') + "1253.6 XLONG= " + std::string(8, ' ') + "60.0\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("  XMOM= " + std::string(7, ' ') + "75215.4"), std::string::npos) << listing;
    EXPECT_NE(listing.find(" SUMFWT= " + std::string(10, ' ') + "1253.6 SUMCGS= " + std::string(9, ' ') +
                           "75215.4 CGLONG= " + std::string(12, ' ') + "60.0\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find(" ZDIMA(123)= "), std::string::npos) << listing;
}

}  // namespace
