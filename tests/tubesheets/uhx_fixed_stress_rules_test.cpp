// The rules of the fixed-tubesheet stresses that stand alone (UHX-13.5.7,
// 13.5.8, 13.5.10, 13.5.11), against hand calculations in US customary and SI units.
// The exchanger of uhx_fixed_stresses_test.cpp: a_o = 11.125 in (282.575
// mm), D_o = 22.25 in (565.15 mm), h = 1.5 in (38.1 mm), mu* 0.27433, mu 0.2,
// S = 20,000 psi (137.895 MPa); case 1: Q_1 -0.077588, Q_2 215.57 lbf,
// P_e -164.08 psi (-1.131296 MPa), |F_m|max 0.049410; x_s 0.48870,
// x_t 0.65059; tubes S_y,t 26,000 psi, E_t 28.3e6 psi. 1 psi = 0.006894757 MPa.
#include <gtest/gtest.h>

#include <cmath>

#include "tubesheets/asme/uhx_fixed_stresses.h"

namespace {

constexpr double kMpa = 0.006894757;  // per psi
constexpr double kMm = 25.4;          // per inch

void expect_rel(double expected, double actual, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Q_3 = Q_1 + 2 Q_2 / (P_e a_o^2) = -0.077588 + 431.14 / (-164.08 x 123.7656)
//   = -0.077588 - 0.021231 = -0.098819, a pure number: in SI Q_2 is
//   215.57 x 4.448222 = 958.89 N (1 lbf = 1 psi in^2), P_e a_o^2 in N too.
//   P_e = 0: Q_3 = 0.
TEST(UhxFixedStressRules, Q3) {
    expect_rel(-0.098819, uhx_q3(-0.077588, 215.57, -164.08, 11.125), 1e-5, "Q3");
    expect_rel(-0.098819, uhx_q3(-0.077588, 215.57 * kMpa * kMm * kMm, -164.08 * kMpa, 11.125 * kMm), 1e-5, "Q3 SI");
    EXPECT_EQ(uhx_q3(-0.077588, 215.57, 0.0, 11.125), 0.0);
}

// sigma = 1.5 |F_m| / mu* (2 a_o / h)^2 P_e
//   = 1.5 (0.049410) / 0.27433 x (22.25 / 1.5)^2 x (-164.08)
//   = 0.270168 x 220.0278 x (-164.08) = -9753.6 psi (-67.249 MPa);
// P_e = 0: sigma = 6 Q_2 / (mu* h^2) = 1293.42 / (0.27433 x 2.25) = 2095.5 psi
// (SI: 6 x 958.89 N / (0.27433 x 38.1^2 mm^2) = 14.448 MPa).
TEST(UhxFixedStressRules, BendingStress) {
    const struct {
        const char* what;
        double fm, ao, h, pe, q2, sigma;
    } rows[] = {
        {"US", 0.049410, 11.125, 1.5, -164.08, 215.57, -9753.6},
        {"SI", 0.049410, 11.125 * kMm, 1.5 * kMm, -164.08 * kMpa, 215.57, -9753.6 * kMpa},
        {"US, P_e 0", 0.049410, 11.125, 1.5, 0.0, 215.57, 2095.5},
        {"SI, P_e 0", 0.049410, 11.125 * kMm, 1.5 * kMm, 0.0, 215.57 * kMpa * kMm * kMm, 2095.5 * kMpa},
    };
    for (const auto& r : rows)
        expect_rel(r.sigma, uhx_tubesheet_bending_stress(r.fm, 0.27433, r.ao, r.h, r.pe, r.q2), 2e-5, r.what);
}

// Design cases 1.5 S; operating cases 3 S unless S_PS is larger (strictly),
// then S_PS with the factor 2.
TEST(UhxFixedStressRules, BendingAllowable) {
    const struct {
        bool design;
        float s, s_ps, factor, allowable;
    } rows[] = {
        {true, 20000, 70000, 1.5f, 30000},   // 1.5 x 20,000
        {false, 20000, 50000, 3.0f, 60000},  // 3 x 20,000 > 50,000
        {false, 20000, 60000, 3.0f, 60000},  // S_PS = 3 S: the factor stays 3
        {false, 20000, 64000, 2.0f, 64000},  // S_PS above 3 S
        {true, 137.895f, 482.6f, 1.5f, 206.8425f},
        {false, 137.895f, 441.264f, 2.0f, 441.264f},  // 3 S = 413.685 MPa
    };
    for (const auto& r : rows) {
        const UhxBendingAllowable a = uhx_bending_allowable(r.design, r.s, r.s_ps);
        EXPECT_EQ(a.factor, r.factor) << r.s_ps;
        EXPECT_FLOAT_EQ(a.allowable, r.allowable) << r.s_ps;
    }
}

// h_b = 2 a_o / sqrt(sigma_all mu* / (1.5 |F_m| |P_e|)) + h'_g
//   = 22.25 / sqrt(30,000 x 0.27433 / (1.5 x 0.049410 x 164.08))
//   = 22.25 / sqrt(8229.9 / 12.1608) = 22.25 / 26.0148 = 0.85529 in (21.724 mm);
//   at 2 S = 40,000 psi: 22.25 / 30.0393 = 0.74070 in; with h'_g 0.1875 in
//   1.04279 in. No moment (F_m 0) or no pressure: h'_g alone.
TEST(UhxFixedStressRules, BendingThickness) {
    const struct {
        const char* what;
        double fm, pe, allowable, ao, hg, h_b;
    } rows[] = {
        {"US", 0.049410, -164.08, 30000, 11.125, 0.0, 0.85529},
        {"US, 2 S", 0.049410, -164.08, 40000, 11.125, 0.0, 0.74070},
        {"US, groove", 0.049410, -164.08, 30000, 11.125, 0.1875, 1.04279},
        {"SI", 0.049410, -164.08 * kMpa, 30000 * kMpa, 11.125 * kMm, 0.0, 21.7244},
        {"no moment", 0.0, -164.08, 30000, 11.125, 0.1875, 0.1875},
        {"no pressure", 0.049410, 0.0, 30000, 11.125, 0.1875, 0.1875},
    };
    for (const auto& r : rows)
        expect_rel(r.h_b, uhx_bending_thickness(r.fm, r.pe, r.allowable, 0.27433, r.ao, r.hg), 2e-5, r.what);
}

// tau = |F_Q| / (4 mu) (D_o / h) P_e = 1 / 0.8 x 14.8333 x (-164.08)
//   = -3042.32 psi (-20.9761 MPa); |F_Q| 1.2301: -3742.35 psi.
// h_s = D_o |P_e| / (4 mu tau_all) = 22.25 x 164.08 / (0.8 x 16,000)
//   = 3650.78 / 12,800 = 0.285217 in (7.24452 mm); h'_g 0.1875 in: 0.472717.
TEST(UhxFixedStressRules, ShearStressAndThickness) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        const double p = si ? kMpa : 1.0, len = si ? kMm : 1.0;
        expect_rel(-3042.32 * p, uhx_shear_stress(1.0, 0.2, 22.25 * len, 1.5 * len, -164.08 * p), 2e-6, "tau_1");
        expect_rel(-3742.35 * p, uhx_shear_stress(1.2301, 0.2, 22.25 * len, 1.5 * len, -164.08 * p), 2e-5, "tau_Q");
        expect_rel(0.285217 * len, uhx_shear_thickness(22.25 * len, -164.08 * p, 0.2, 16000 * p, 0.0), 2e-6, "h_s");
        expect_rel(0.472717 * len, uhx_shear_thickness(22.25 * len, -164.08 * p, -0.2, 16000 * p, 0.1875 * len),
                   2e-6, "h_s with groove, |mu|");
    }
}

// sigma_t,o = [(P_s x_s - P_t x_t) - P_e F_t,o] / (x_t - x_s)
//   = [(0 - 250 x 0.65059) + 164.08 x 2.3354] / 0.16189
//   = (-162.6475 + 383.1924) / 0.16189 = 1362.3135 psi (9.39282 MPa).
TEST(UhxFixedStressRules, TubeAxialStress) {
    for (bool si : {false, true}) {
        const double p = si ? kMpa : 1.0;
        expect_rel(1362.3135 * p, uhx_tube_axial_stress(-250 * 0.65059 * p, -164.08 * p, 2.3354, 0.65059, 0.48870),
                   2e-6, si ? "SI" : "US");
    }
}

// F_s = 3.25 - 0.5 F_t,o within 1.25 .. 2: F_t,o 2.3354 gives 2.0823, held
// at 2; 3 gives 1.75; 5 gives 0.75, raised to 1.25.
TEST(UhxFixedStressRules, BucklingFactor) {
    const struct {
        float fto, raw, fs;
    } rows[] = {{2.3354f, 2.0823f, 2.0f}, {3.0f, 1.75f, 1.75f}, {5.0f, 0.75f, 1.25f}};
    for (const auto& r : rows) {
        const UhxTubeBucklingFactor f = uhx_tube_buckling_factor(r.fto);
        EXPECT_FLOAT_EQ(f.raw, r.raw) << r.fto;
        EXPECT_EQ(f.fs, r.fs) << r.fto;
    }
}

// F_s 2, S_y,t 26,000 psi (179.264 MPa), E_t 28.3e6 psi, k l / r_t 118.39:
//   C_t 146.58 > 118.39: Johnson 26,000 / 2 x [1 - 118.39 / 293.16]
//     = 13,000 x 0.596156 = 7750.07 psi (53.4348 MPa);
//   C_t = k l / r_t = 146.58: Euler pi^2 x 28.3e6 / (2 x 146.58^2)
//     = 2.79310e8 / 42971.4 = 6499.90 psi;
//   C_t 10 (a short column): Euler 2.79310e8 / (2 x 118.39^2) = 9963.83 psi
//     (68.6982 MPa).
TEST(UhxFixedStressRules, BucklingStress) {
    const struct {
        const char* what;
        float yield, modulus, slender, ct;
        double s_tb;
        bool johnson;
    } rows[] = {
        {"US, Johnson", 26000, 28.3e6f, 118.39f, 146.58f, 7750.07, true},
        {"US, Euler at C_t", 26000, 28.3e6f, 146.58f, 146.58f, 6499.90, false},
        {"US, Euler", 26000, 28.3e6f, 118.39f, 10.0f, 9963.83, false},
        {"SI, Johnson", 26000 * kMpa, 28.3e6 * kMpa, 118.39f, 146.58f, 53.4348, true},
        {"SI, Euler", 26000 * kMpa, 28.3e6 * kMpa, 118.39f, 10.0f, 68.6982, false},
    };
    for (const auto& r : rows) {
        const UhxTubeBucklingStress s = uhx_tube_buckling_stress(r.yield, r.modulus, 2.0f, r.slender, r.ct);
        expect_rel(r.s_tb, s.s_tb, 5e-6, r.what);
        EXPECT_EQ(s.johnson, r.johnson) << r.what;
    }
}

// Shell membrane stress a_o^2 / (t d) load + a_s^2 / (t d) P_t with a_o
// 11.125 in, a_s 12 in, t_s 0.5 in, shell load -100 psi, P_t 150 psi: at the
// tubesheet d = 2 a_s + t_s = 24.5 in, t d = 12.25 in^2: 123.765625 / 12.25
// (-100) + 144 / 12.25 (150) = -1010.3316 + 1763.2653 = 752.93367 psi; at a
// reduced diameter b = 16 in, d = b + t_s = 16.5 in: 1117.9924 psi. SI (mm,
// MPa): the same stress, 5.1912947 MPa.
TEST(UhxFixedStressRules, ShellMembraneStress) {
    expect_rel(752.93367, uhx_shell_membrane_stress(11.125, 12.0, 0.5, 24.5, -100.0, 150.0), 1e-7, "US");
    expect_rel(1117.9924, uhx_shell_membrane_stress(11.125, 12.0, 0.5, 16.5, -100.0, 150.0), 1e-7, "US, reduced");
    expect_rel(5.1912947,
               uhx_shell_membrane_stress(11.125 * kMm, 12.0 * kMm, 0.5 * kMm, 24.5 * kMm, -100.0 * kMpa, 150.0 * kMpa),
               1e-7, "SI");
}

}  // namespace
