// The rules of the floating-head load case that stand alone (UHX-11.5.1,
// UHX-14.5.3, 14.5.4, 14.5.8, 14.5.9), against hand calculations in US
// customary and SI units. The exchanger: shell 23.25 in (590.55 mm) inside,
// 0.375 in (9.525 mm) wall; tubes 0.75 x 0.065 in (19.05 x 1.65 mm);
// tubesheet h = 1.5 in (38.1 mm); E = 28.3e6 psi (195120 MPa); nu = 0.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tubesheets/asme/floating_evaluation.h"
#include "tubesheets/asme/kelvin_functions.h"

namespace {

void expect_rel(double expected, double actual, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-6) << what;
}

TEST(FloatingEvaluationRules, EffectiveLigament) {
    const struct {
        const char* what;
        float dt, tt, modulus_ratio, allowable_ratio, rho, pitch, lane, Do;
        double d_star, p_star, mu_star;
    } rows[] = {
        // d* = max(0.75 - 2 (0.065)(1)(1)(0.8), 0.75 - 0.13) = max(0.646, 0.62)
        // = 0.646; no lane: p* = p = 0.9375; mu* = 0.2915 / 0.9375 = 0.3109333.
        {"US, no lane", 0.75f, 0.065f, 1.0f, 1.0f, 0.8f, 0.9375f, 0.0f, 22.25f, 0.646, 0.9375, 0.31093333},
        // A_L = 10 in2: 4 (10) / (pi 22.25^2) = 40 / 1555.288 = 0.0257187;
        // p* = 0.9375 / sqrt(0.9742813) = 0.9497933; mu* = 0.3037933 / 0.9497933.
        {"US, lane", 0.75f, 0.065f, 1.0f, 1.0f, 0.8f, 0.9375f, 10.0f, 22.25f, 0.646, 0.94979331, 0.31985202},
        // d* = max(19.05 - 2 (1.65)(0.9)(0.8)(1), 19.05 - 3.3) = max(16.674,
        // 15.75); mu* = (23.8125 - 16.674) / 23.8125 = 0.2997795.
        {"SI, ratios", 19.05f, 1.65f, 0.9f, 0.8f, 1.0f, 23.8125f, 0.0f, 565.15f, 16.674, 23.8125, 0.29977953},
        // Both forms at or below 0 (0.5 - 0.6): d* falls back to d_t = 0.5;
        // mu* = (1 - 0.5) / 1.
        {"wall past the bore", 0.5f, 0.3f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 20.0f, 0.5, 1.0, 0.5},
    };
    for (const auto& r : rows) {
        const UhxEffectiveLigament l =
            uhx_effective_ligament(r.dt, r.tt, r.modulus_ratio, r.allowable_ratio, r.rho, r.pitch, r.lane, r.Do);
        expect_rel(r.d_star, l.d_star, r.what);
        expect_rel(r.p_star, l.p_star, r.what);
        expect_rel(r.mu_star, l.mu_star, r.what);
    }
}

TEST(FloatingEvaluationRules, CylinderCoefficients) {
    const struct {
        const char* what;
        float d, t, nu, e, h, cone_factor;
        double beta, k, lambda, delta;
    } rows[] = {
        // beta = (12 (0.91))^0.25 / sqrt(23.625 (0.375)) = 1.8178400 / 2.9764702
        // = 0.6107368; k = 0.6107368 (28.3e6)(0.052734375) / 5.46 = 911453.2 /
        // 5.46 = 166932.8; lambda = 6 (23.25) / 3.375 k (1 + 0.9161053 +
        // 0.4196244) = 41.33333 (166932.8)(2.3357297) = 16116277; delta =
        // 540.5625 / (4 (28.3e6)(0.375)) (0.85) = 1.2734099e-5 (0.85).
        {"US", 23.25f, 0.375f, 0.3f, 28.3e6f, 1.5f, 1.0f, 0.61073684, 166932.81, 16116277.0, 1.0823984e-5},
        // beta = 1.8178400 / sqrt(600.075 (9.525)) = 1.8178400 / 75.602344 =
        // 0.02404476 (h beta = 0.9161053 as in inches); k = 0.02404476 (195120)
        // (864.1616) / 5.46 = 742547.9; lambda = 6 (590.55) / 55306.34 k
        // (2.3357297) = 111116.9; delta = 348749.3 / 7434072 (0.85) =
        // 0.04691228 (0.85).
        {"SI", 590.55f, 9.525f, 0.3f, 195120.0f, 38.1f, 1.0f, 0.024044757, 742547.94, 111116.89, 0.039875442},
        // kappa = 0.5: sqrt(8.859375 (0.5)) = 2.1046823; beta = 0.8637123;
        // k = 0.8637123 (28.3e6)(0.052734375) / 5.46 = 236078.6; lambda =
        // 41.33333 k (1 + 1.2955685 + 0.8392488) = 30589289; delta as for kappa 1.
        {"US, conical channel", 23.25f, 0.375f, 0.3f, 28.3e6f, 1.5f, 0.5f, 0.86371232, 236078.65, 30589289.0,
         1.0823984e-5},
    };
    for (const auto& r : rows) {
        const UhxCylinderCoefficients c = uhx_cylinder_coefficients(r.d, r.t, r.nu, r.e, r.h, r.cone_factor);
        expect_rel(r.beta, c.beta, r.what);
        expect_rel(r.k, c.k, r.what);
        expect_rel(r.lambda, c.lambda, r.what);
        expect_rel(r.delta, c.delta, r.what);
    }
}

TEST(FloatingEvaluationRules, PlateParameterAndFlexibility) {
    // X_a^4 = 24 (1 - 0.35774^2)(450)(28.3e6)(0.065)(0.685)(11.125^2) /
    // (7.075e6 (189)(3.375)) = 1.4687289e12 / 4.5129656e9 = 325.4458;
    // X_a = 4.2473681.
    expect_rel(4.2473681, uhx14_xa(0.35774f, 450.0f, 28.3e6f, 0.065f, 0.75f, 11.125f, 7.075e6f, 189.0f, 1.5f), "Xa");
    // The same in mm and MPa: every length ratio and E_t/E* unchanged.
    expect_rel(4.2473681,
               uhx14_xa(0.35774f, 450.0f, 195120.0f, 1.651f, 19.05f, 282.575f, 48780.0f, 4800.6f, 38.1f), "Xa SI");
    // F = (1 - 0.35774) / 7.075e6 (1.2e7 + 3.4e6 + 28.3e6 ln(24 / 22.25)) =
    // 9.0778799e-8 (15.4e6 + 28.3e6 (0.07571182)) = 9.0778799e-8 (17542644).
    expect_rel(1.5925002, uhx14_flexibility(0.35774f, 7.075e6f, 1.2e7f, 3.4e6f, 28.3e6f, 24.0f / 22.25f), "F");
}

TEST(FloatingEvaluationRules, BendingAndShearStress) {
    // 1.5 (0.1) / 0.3 (22.25 / 1.5)^2 (100) = 0.5 (220.02778)(100).
    expect_rel(11001.389, uhx14_bending_stress(0.1f, 0.3f, 11.125f, 1.5f, 100.0f, 500.0f), "sigma, Pe");
    // P_e = 0: 6 (500) / (0.3 (2.25)) = 3000 / 0.675.
    expect_rel(4444.4444, uhx14_bending_stress(0.1f, 0.3f, 11.125f, 1.5f, 0.0f, 500.0f), "sigma, Q2");
    // SI, the same ratios: 1.5 (0.1) / 0.3 (565.15 / 38.1)^2 (0.7) = 0.5
    // (220.02778)(0.7) = 77.009722 MPa.
    expect_rel(77.009722, uhx14_bending_stress(0.1f, 0.3f, 282.575f, 38.1f, 0.7f, 0.0f), "sigma SI");
    // tau = 1 / (4 (0.2)) (22.25 / 1.5)(100) = 1.25 (14.833333)(100).
    expect_rel(1854.1667, uhx14_shear_stress(0.2f, 22.25f, 1.5f, 100.0f), "tau");
    // SI: 1.25 (565.15 / 38.1)(0.7) = 12.979167 MPa.
    expect_rel(12.979167, uhx14_shear_stress(0.2f, 565.15f, 38.1f, 0.7f), "tau SI");
}

}  // namespace

// The largest |Fm(x)| of UHX-14.5.6 where the peak is narrower than a
// station step (Xa/50): at X_a 14.588 (AEW_CS with items 5-8 = 340 F,
// 150 F, 70 psi, 90 psi) the peak of Fm lies near the rim and is only a few
// tenths of X_a wide. The reference is a hand-run of the formula itself on
// 200,000 points of 0 < x <= X_a in double precision (Qv, Qm from ber, bei
// and their derivatives at x and at X_a, Fm = (Qm + Q3 Qv)/2 with the
// record's naming); the search must reach it within 1E-4, and never stay
// below the best station.
TEST(FloatingEvaluationRules, FmIsTheTrueMaximumOfANarrowPeak) {
    struct Row {
        float xa, nu_star, q3;
    };
    const Row rows[] = {{14.588f, 0.2702f, 0.8393f}, {14.588f, 0.2702f, -0.977f}, {7.03f, 0.2702f, 0.8393f},
                        {3.2f, 0.31f, 0.1f},          {20.0f, 0.3f, 2.5f}};
    bool grid_missed_a_peak = false;
    for (const Row& r : rows) {
        const double xa = r.xa, nu = r.nu_star, q3 = r.q3;
        const double ber_a = B_BER(xa), bei_a = B_BEI(xa), berp_a = B_BERP(xa), beip_a = B_BEIP(xa);
        const double psi1 = bei_a + (1 - nu) / xa * berp_a, psi2 = ber_a - (1 - nu) / xa * beip_a;
        const double za = beip_a * psi2 - berp_a * psi1;
        double reference = 0.0;
        constexpr int kPoints = 200000;
        for (int i = 1; i <= kPoints; ++i) {
            const double x = xa * i / kPoints;
            const double psi1x = B_BEI(x) + (1 - nu) / x * B_BERP(x);
            const double psi2x = B_BER(x) - (1 - nu) / x * B_BEIP(x);
            const double q_by_q3 = (beip_a * psi2x - berp_a * psi1x) / za;
            const double q_alone = (psi1 * psi2x - psi2 * psi1x) / (xa * za);
            reference = std::max(reference, std::fabs((q_alone + q3 * q_by_q3) / 2));
        }
        const UhxFmPeak peak = uhx14_fm_peak(r.xa, r.nu_star, r.q3);
        EXPECT_NEAR(peak.fm_max, reference, reference * 1e-4) << r.xa << " " << r.q3;
        EXPECT_GE(peak.fm_max, peak.grid) << r.xa << " " << r.q3;
        if (peak.grid < reference * (1 - 2e-3)) grid_missed_a_peak = true;
    }
    // At least one row is a peak the 50 stations alone miss by more than 0.2 %.
    EXPECT_TRUE(grid_missed_a_peak);
}
