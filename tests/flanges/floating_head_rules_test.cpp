// The floating-head joint's rules that stand alone, against hand
// calculations in US customary units (u = 25.4 mm per inch) and SI (u = 1):
// the room for the flange inside the shell, the bolt factors and allowance of
// the bolt rule, the hole factor, the five forces of a pressure case and the
// required bolt diameters.
#include <gtest/gtest.h>

#include <cmath>

#include "flanges/floating_head_flange.h"

namespace {

void expect_rel(double expected, double actual, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-6) << what;
}

TEST(FloatingHeadRules, FlangeRoomInsideTheShell) {
    const struct {
        const char* what;
        float outside, wall, inch, increment;
        float inside, largest;
    } rows[] = {
        // 24 in is not above 24: clearance 1/4 in; D_i = 24 - 0.75 = 23.25;
        // D_max = 23.25 - 0.25 = 23.0.
        {"US, 24 in shell", 24.0f, 0.375f, 1.0f, 0.0625f, 23.25f, 23.0f},
        // 30 in: 3/8 in; D_i = 29; D_max = 28.625 (a multiple of 1/16).
        {"US, 30 in shell", 30.0f, 0.5f, 1.0f, 0.0625f, 29.0f, 28.625f},
        // 60 in: 1/2 in; D_i = 59; D_max = 58.5.
        {"US, 60 in shell", 60.0f, 0.5f, 1.0f, 0.0625f, 59.0f, 58.5f},
        // 508 mm = 20 in: 0.25 (25.4) = 6.35 up to 7 mm; D_i = 508 - 16 =
        // 492; D_max = 485.
        {"SI, 20 in shell", 508.0f, 8.0f, 25.4f, 1.0f, 492.0f, 485.0f},
        // 610 mm = 24.02 in: 9.525 up to 10 mm; D_i = 590; D_max = 580.
        {"SI, above 24 in", 610.0f, 10.0f, 25.4f, 1.0f, 590.0f, 580.0f},
        // 1320 mm = 51.97 in: 12.7 up to 13 mm; D_i = 1296; D_max = 1283.
        {"SI, above 48 in", 1320.0f, 12.0f, 25.4f, 1.0f, 1296.0f, 1283.0f},
    };
    for (const auto& r : rows) {
        const FlangeRoom room = ifh_flange_room(r.outside, r.wall, r.inch, r.increment);
        EXPECT_FLOAT_EQ(room.inside, r.inside) << r.what;
        EXPECT_FLOAT_EQ(room.largest, r.largest) << r.what;
    }
}

TEST(FloatingHeadRules, BoltFactors) {
    // Z = sqrt(4 S_b / 3.1416): S_b 1.5 -> sqrt(1.9098549) = 1.3819750;
    // 1.1 -> sqrt(1.4005602) = 1.1834527; bolt kind 2: 1.8 -> sqrt(2.2918259)
    // = 1.5138777 and 1.3 -> sqrt(1.6552076) = 1.2865487. Seating takes the
    // test factor.
    const BoltFactors ordinary = ifh_bolt_factors(1.0f, false);
    expect_rel(1.3819750, ordinary.design, "kind 1 design");
    expect_rel(1.1834527, ordinary.test, "kind 1 test");
    expect_rel(1.1834527, ordinary.seating, "kind 1 seating");
    const BoltFactors kind2 = ifh_bolt_factors(2.0f, false);
    expect_rel(1.5138777, kind2.design, "kind 2 design");
    expect_rel(1.2865487, kind2.test, "kind 2 test");
    expect_rel(1.2865487, kind2.seating, "kind 2 seating");
}

TEST(FloatingHeadRules, BoltAllowance) {
    const struct {
        const char* what;
        float required, u, kind, c5;
    } rows[] = {
        // 0.5 in = 12.7 mm, not above 20 mm: 3 mm = 0.1181102 in.
        {"US, small bolt", 0.5f, 25.4f, 2.0f, 0.11811024f},
        // 1.5 in = 38.1 mm: (65 - 38.1) / 15 = 1.7933333 mm = 0.0706037 in.
        {"US, between", 1.5f, 25.4f, 2.0f, 0.070603675f},
        // 2.5 in = 63.5 mm, from 50 mm on: 1 mm = 0.0393701 in.
        {"US, large bolt", 2.5f, 25.4f, 2.0f, 0.039370079f},
        {"SI, 16 mm", 16.0f, 1.0f, 2.0f, 3.0f},
        // (65 - 35) / 15 = 2.
        {"SI, 35 mm", 35.0f, 1.0f, 2.0f, 2.0f},
        {"SI, 60 mm", 60.0f, 1.0f, 2.0f, 1.0f},
        {"SI, bolt kind 1", 16.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const auto& r : rows) expect_rel(r.c5, ifh_bolt_allowance(r.required, r.u, r.kind), r.what);
}

TEST(FloatingHeadRules, HoleFactor) {
    // delta = 1 - 0.001 u B while u B <= 500 mm, else 0.5.
    expect_rel(0.619, ifh_hole_factor(15.0f, 25.4f), "US, 381 mm");  // 1 - 0.381
    expect_rel(0.5, ifh_hole_factor(20.0f, 25.4f), "US, 508 mm");
    expect_rel(0.6, ifh_hole_factor(400.0f, 1.0f), "SI, 400 mm");
    expect_rel(0.5, ifh_hole_factor(600.0f, 1.0f), "SI, 600 mm");
}

TEST(FloatingHeadRules, ForcesOfAPressureCase) {
    const struct {
        const char* what;
        float p, B, G, L, k1;
        float D, T, Gf, r, S;
    } rows[] = {
        // 1 N/mm2 taken times 10: F_D = 10 (3.1416)(480^2) / 40 = 180956.16
        // -> 180957; F_T = 10 (3.1416)(522^2 - 480^2) / 40 = 33052.77 ->
        // 33053; F_G = 1 (3.1416)(522)(1.2)(20) = 39357.96 -> 39358; F_r =
        // 0.5 (3.1416)(480) sqrt(500^2 - 480^2 / 4) = 753.984 (438.6342) =
        // 330723.2 -> 330724; F_S = 180957 + 33053 + 39358 = 253368.
        {"SI", 10.0f, 480.0f, 522.0f, 500.0f, 20.0f, 180957, 33053, 39358, 330724, 253368},
        // 150 psi times 10: F_D = 1500 (3.1416)(380.25) / 40 = 44797.25 ->
        // 44798; F_T = 1500 (3.1416)(462.25 - 380.25) / 40 = 9660.42 -> 9661;
        // F_G = 150 (3.1416)(21.5)(1.2)(100) = 1215799.2 -> 1215800; F_r = 75
        // (3.1416)(19.5) sqrt(400 - 95.0625) = 4594.59 (17.46246) = 80232.84
        // -> 80233; F_S = 1270259.
        {"US", 1500.0f, 19.5f, 21.5f, 20.0f, 100.0f, 44798, 9661, 1215800, 80233, 1270259},
    };
    for (const auto& r : rows) {
        const IfhForces f = ifh_forces(r.p, r.B, r.G, r.L, r.k1);
        EXPECT_FLOAT_EQ(f.D, r.D) << r.what;
        EXPECT_FLOAT_EQ(f.T, r.T) << r.what;
        EXPECT_FLOAT_EQ(f.G, r.Gf) << r.what;
        EXPECT_FLOAT_EQ(f.r, r.r) << r.what;
        EXPECT_FLOAT_EQ(f.S, r.S) << r.what;
    }
}

TEST(FloatingHeadRules, RequiredBoltDiameters) {
    // SI, 8 bolts, K_b 300, K_b20 320, test strength 360 N/mm2, bolt kind 2:
    // concave Z sqrt(269739 / 2400) = 1.3819750 (10.601474) = 14.650972, c5 3
    // -> 17.650972; convex Z sqrt(100000 / 2400) = 8.920610 -> 11.920610;
    // test 1.1834527 sqrt(350660.7 / 2880) = 13.058647; seating 1.1834527
    // sqrt(50000 / 2560) = 5.2301713.
    const BoltFactors Z = ifh_bolt_factors(2.0f, false);
    const BoltFactors Z1 = ifh_bolt_factors(1.0f, false);
    const IfhBoltDiameters d =
        ifh_bolt_diameters(Z1, 300.0f, 320.0f, 360.0f, 8.0f, 269739.0f, 100000.0f, 350660.7f, 50000.0f, 1.0f, 2.0f);
    expect_rel(17.650972, d.concave, "concave");
    expect_rel(11.920610, d.convex, "convex");
    expect_rel(3.0, d.c5_concave, "c5 concave");
    expect_rel(13.058647, d.test, "test");
    expect_rel(5.2301713, d.seating, "seating");
    // Bolt kind 2 takes 1.5138777 and no allowance for kind 1 or less.
    const IfhBoltDiameters d2 =
        ifh_bolt_diameters(Z, 300.0f, 320.0f, 360.0f, 8.0f, 269739.0f, 100000.0f, 350660.7f, 50000.0f, 1.0f, 1.0f);
    expect_rel(1.5138777 * 10.601474, d2.concave, "kind factors, no allowance");
}

}  // namespace
