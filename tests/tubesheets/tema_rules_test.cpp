// TEMA tubesheet rules that stand alone, against hand calculations in US
// customary units and SI: F of an integral side and the bolting pressure
// (RCB-7.132), the ligament efficiency and the bending thickness of the
// removable-bundle tubesheets, the tube column of the fixed tubesheets
// (RCB-7.24), and F_q and P_d of the fixed tubesheet's load
// cases (RCB-7.161).
#include <gtest/gtest.h>

#include <cmath>

#include "tubesheets/tema/removable_tema_thickness.h"
#include "tubesheets/tema/tema_fixed_calculation.h"
#include "tubesheets/tema/tema_fixed_cases.h"

namespace {

void expect_rel(double expected, double actual, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-6) << what;
}

TEST(TemaRules, IntegralSideF) {
    const struct {
        const char* what;
        float t, D, divisor, low, high;
        double F;
    } rows[] = {
        // U-tube tubesheet: (17 - 100 t/D) / 12 within 1 .. 1.25.
        {"U-tube, thin wall", 0.5f, 40.0f, 12.0f, 1.0f, 1.25f, 1.25},          // 15.75/12 = 1.3125
        {"U-tube, between", 0.75f, 30.0f, 12.0f, 1.0f, 1.25f, 1.2083333},      // 14.5/12
        {"U-tube, thick wall", 25.4f, 508.0f, 12.0f, 1.0f, 1.25f, 1.0},        // (17 - 5)/12, SI
        // Stationary tubesheet: / 15 within 0.8 .. 1.
        {"stationary, between", 19.05f, 762.0f, 15.0f, 0.8f, 1.0f, 0.96666667},  // 14.5/15, SI
        {"stationary, thick wall", 2.0f, 25.0f, 15.0f, 0.8f, 1.0f, 0.8},          // 9/15 = 0.6
    };
    for (const auto& r : rows) expect_rel(r.F, tema_integral_f(r.t, r.D, r.divisor, r.low, r.high), r.what);
}

TEST(TemaRules, BoltingPressure) {
    // PB = 6.2 M / (F^2 G^3): 6.2 (100000) / 20^3 = 77.5 psi; SI 6.2 (1e7 N mm)
    // / 500^3 = 0.496 MPa; F = 1.25 takes 1/1.5625 of it.
    expect_rel(77.5, tema_bolting_pressure(100000.0f, 1.0f, 20.0f), "US");
    expect_rel(0.496, tema_bolting_pressure(1.0e7f, 1.0f, 500.0f), "SI");
    expect_rel(0.31744, tema_bolting_pressure(1.0e7f, 1.25f, 500.0f), "SI, F 1.25");
}

TEST(TemaRules, LigamentEfficiency) {
    // eta = 1 - C / (p/d_o)^2, (1.25)^2 = 1.5625: triangular 1 - 0.907/1.5625
    // = 0.41952, square 1 - 0.785/1.5625 = 0.4976; SI 31.75 on 25.4 mm the same.
    expect_rel(0.41952, tema_ligament_efficiency(1.25f, 1.0f, 1), "US, triangular");
    expect_rel(0.4976, tema_ligament_efficiency(1.25f, 1.0f, 3), "US, square");
    expect_rel(0.4976, tema_ligament_efficiency(31.75f, 25.4f, 4), "SI, rotated square");
}

TEST(TemaRules, TubeSlenderness) {
    // r = 0.25 sqrt(0.75^2 + 0.62^2) = 0.243272 in; kl/r over 36 in: k 0.8
    // gives 118.386; k 0.5 is raised to 0.6 (88.790), 1.2 lowered to 1
    // (147.983); k 0 stays (no column). SI: 19.05 x 1.651 mm tube, 914.4 mm
    // span: r = 6.17911 mm, kl/r the same 118.386.
    const struct {
        float k, k_used;
        double klr;
    } us[] = {{0.8f, 0.8f, 118.38602}, {0.5f, 0.6f, 88.789515}, {1.2f, 1.0f, 147.98253}, {0.0f, 0.0f, 0.0}};
    for (const auto& r : us) {
        const TemaTubeSlenderness z = tema_tube_slenderness(0.75f, 0.065f, 36.0f, r.k);
        expect_rel(0.24327197, z.gyration, "US r");
        EXPECT_EQ(z.k, r.k_used) << r.k;
        expect_rel(r.klr, z.slenderness, "US kl/r");
    }
    const TemaTubeSlenderness si = tema_tube_slenderness(19.05f, 1.651f, 914.4f, 0.8f);
    expect_rel(6.1791080, si.gyration, "SI r");
    expect_rel(118.38602, si.slenderness, "SI kl/r");
}

TEST(TemaRules, BasicTubeCompressiveStress) {
    // C_c = sqrt(19.7393 x 28.3e6 / 26,000) = 146.579; kl/r 118.386 below it:
    // S_c0 = 26,000 (1 - 118.386 / 293.158) = 15,500.4 psi; kl/r 200 beyond
    // it: 9.86965 x 28.3e6 / 200^2 = 6982.78 psi. SI (E 0.195122e6, S_y
    // 179.264 N/mm2): C_c the same, S_c0 = 106.872 N/mm2. No yield: no column.
    const float psi = 0.006894757f;
    const struct {
        const char* what;
        float klr, Sy, Et;
        double cc, basic;
    } rows[] = {
        {"US, inelastic", 118.38602f, 26000.0f, 28.3f, 146.57922, 15500.434},
        {"US, elastic", 200.0f, 26000.0f, 28.3f, 146.57922, 6982.7774},
        {"SI, inelastic", 118.38602f, 26000.0f * psi, 28.3f * psi, 146.57922, 106.87172},
    };
    for (const auto& r : rows) {
        const TemaTubeCompressive z = tema_basic_tube_compressive(r.klr, r.Sy, r.Et);
        expect_rel(r.cc, z.cc, r.what);
        expect_rel(r.basic, z.basic, r.what);
    }
    const TemaTubeCompressive none = tema_basic_tube_compressive(118.38602f, 0.0f, 28.3f);
    EXPECT_EQ(none.cc, 0.0f);
    EXPECT_EQ(none.basic, 0.0f);
}

TEST(TemaRules, BendingThickness) {
    // T = F G / 3 sqrt(P / (eta S)): 30/3 sqrt(300 / 8400) = 10 (0.18898224) =
    // 1.8898224 in; SI 750/3 sqrt(2 / (0.42 (138))) = 250 (0.18575940) =
    // 46.439851 mm; a negative pressure needs none.
    expect_rel(1.8898224, tema_bending_thickness(1.0f, 30.0f, 300.0f, 0.42f, 20000.0f), "US");
    expect_rel(46.439851, tema_bending_thickness(1.0f, 750.0f, 2.0f, 0.42f, 138.0f), "SI");
    EXPECT_EQ(tema_bending_thickness(1.0f, 30.0f, -10.0f, 0.42f, 20000.0f), 0.0f);
}

TEST(TemaRules, FixedTubesheetFqAndPd) {
    // F_q = (F - 0.6) (300 t_s E_s / (K L E_ts) (G/T)^3)^(1/4) + 0.25: US
    // t_s 0.5 in, E_s = E_ts = 28.3 (10^6 psi), K 1.2, L 200 in, G/T = 20:
    // 150/240 (8000) = 5000, 5000^0.25 = 8.4089642, 0.4 (8.4089642) + 0.25 =
    // 3.6135857. SI with t_s 12.7 mm, L 5080 mm, E 195.1 (10^3 MPa): the
    // same ratio. F 0.8 at G/T = 5: 0.2 (78.125)^0.25 + 0.25 = 0.8446 -> 1.
    expect_rel(3.6135857, tema_fixed_fq(1.0f, 0.5f, 28.3f, 1.2f, 200.0f, 28.3f, 20.0f), "US");
    expect_rel(3.6135857, tema_fixed_fq(1.0f, 12.7f, 195.1f, 1.2f, 5080.0f, 195.1f, 20.0f), "SI");
    expect_rel(1.0, tema_fixed_fq(0.8f, 0.5f, 28.3f, 1.2f, 200.0f, 28.3f, 5.0f), "at least 1");
    // P_d = 4 J E_s t_s x / ((D_o - 3 t_s)(J K F_q + 1)): US J 1, x = -400
    // (millionths): 4 (28.3)(0.5)(-400) / (39.5 (5.3363028)) = -22640 /
    // 210.78396 = -107.40855 psi; J 0.5, x 300:
    // 4 (0.5)(28.3)(0.5)(300) = 8490 over 39.5 (3.1681514) = 125.14198 is
    // 67.842941. SI D_o 1041.4 mm: 4 (195.1)(12.7)(-400) / (1003.3 (5.3363028))
    // = -3964432 / 5353.9125 = -740.47380.
    expect_rel(-107.40855, tema_fixed_pd(1.0f, 28.3f, 0.5f, -400.0f, 41.0f, 1.2f, 3.6135857f), "US");
    expect_rel(67.842941, tema_fixed_pd(0.5f, 28.3f, 0.5f, 300.0f, 41.0f, 1.2f, 3.6135857f), "US, J 0.5");
    expect_rel(-740.47380, tema_fixed_pd(1.0f, 195.1f, 12.7f, -400.0f, 1041.4f, 1.2f, 3.6135857f), "SI");
}

}  // namespace
