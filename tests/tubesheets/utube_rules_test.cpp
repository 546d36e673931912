// The U-tube tubesheet's rules that stand alone (UHX-12.5.1, 12.5.7, 12.5.8
// and 12.5.9),
// against hand calculations in US customary units and SI.
#include <gtest/gtest.h>

#include <cmath>

#include "tubesheets/asme/utube_analysis.h"

namespace {

void expect_rel(double expected, double actual, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-6) << what;
}

TEST(UtubeRules, MomentsAtPeripheryAndCentre) {
    const struct {
        const char* what;
        float m_star, F, d_o, nu_star, Ps, Pt;
        bool ignored;
        double mp, mo, m;
    } rows[] = {
        // Ps - Pt = 50: Mp = (1000 - 400/32 (0.5)(50)) / 1.5 = 687.5 / 1.5 =
        // 458.33333; Mo = 458.33333 + 400/64 (3.3)(50) = 458.33333 + 1031.25 =
        // 1489.5833; M the larger magnitude.
        {"US, shell side higher", 1000.0f, 0.5f, 20.0f, 0.3f, 100.0f, 50.0f, false, 458.33333, 1489.5833, 1489.5833},
        // Ps - Pt = -50: Mp = (1000 + 312.5) / 1.5 = 875; Mo = 875 - 1031.25
        // = -156.25; M = 875, but |Mo| = 156.25 with a side left out.
        {"US, tube side higher", 1000.0f, 0.5f, 20.0f, 0.3f, 50.0f, 100.0f, false, 875.0, -156.25, 875.0},
        {"US, side left out", 1000.0f, 0.5f, 20.0f, 0.3f, 50.0f, 100.0f, true, 875.0, -156.25, 156.25},
        // N mm/mm, Do 500 mm, Ps - Pt = -1 MPa: Mp = (-5000 + 250000/32 (2)(1))
        // / 3 = 10625 / 3 = 3541.6667; Mo = 3541.6667 - 250000/64 (3.3) =
        // 3541.6667 - 12890.625 = -9348.9583.
        {"SI", -5000.0f, 2.0f, 500.0f, 0.3f, 1.0f, 2.0f, false, 3541.6667, -9348.9583, 9348.9583},
    };
    for (const auto& r : rows) {
        const Uhx12Moments m = uhx12_moments(r.m_star, r.F, r.d_o, r.nu_star, r.Ps, r.Pt, r.ignored);
        expect_rel(r.mp, m.mp, r.what);
        expect_rel(r.mo, m.mo, r.what);
        expect_rel(r.m, m.m, r.what);
    }
}

TEST(UtubeRules, BendingStressAndThickness) {
    // US: M 1489.5833 in-lb/in, mu* 0.3, h 2 in, h'_g 3/16 in: sigma = 6 M /
    // (0.3 (1.8125)^2) = 8937.5 / 0.98554688 = 9068.5692 psi; at S = 20000
    // psi: sqrt(8937.5 / 12000) + 0.1875 = 0.8630131 + 0.1875 = 1.0505131 in.
    expect_rel(9068.5692, uhx12_bending_stress(1489.5833f, 0.3f, 2.0f, 0.1875f), "US stress");
    expect_rel(1.0505131, uhx12_bending_thickness(1489.5833f, 20000.0f, 0.3f, 0.1875f), "US thickness");
    // SI: M 9348.9583 N mm/mm, mu* 0.25, h 50 mm, h'_g 5 mm: sigma = 56093.75 /
    // (0.25 (2025)) = 110.80247 MPa; at S = 138 MPa: sqrt(56093.75 / 69) + 5
    // = 28.512329 + 5 = 33.512329 mm.
    expect_rel(110.80247, uhx12_bending_stress(9348.9583f, 0.25f, 50.0f, 5.0f), "SI stress");
    expect_rel(33.512329, uhx12_bending_thickness(9348.9583f, 138.0f, 0.25f, 5.0f), "SI thickness");
}

// Shear allowable 0.8 S, not above 0.533 S_y: S 20,000 psi gives 16,000
// psi, and 0.533 x 30,000 = 15,990 psi below it; S_y 40,000 psi or unknown
// leaves 16,000. SI: 0.8 x 137.9 = 110.32 MPa, 0.533 x 206.8 = 110.2244 MPa.
TEST(UtubeRules, ShearAllowable) {
    expect_rel(15990.0, uhx12_shear_allowable(20000.0f, 30000.0f), "US, yield governs");
    expect_rel(16000.0, uhx12_shear_allowable(20000.0f, 40000.0f), "US, 0.8 S governs");
    expect_rel(16000.0, uhx12_shear_allowable(20000.0f, 0.0f), "US, no yield");
    expect_rel(110.2244, uhx12_shear_allowable(137.9f, 206.8f), "SI, yield governs");
}

// h'_g = max(h_g,t - max(cladding, c_t), 0) + max(h_g,s - c_s, 0):
// 3/16 in tube-side groove, 1/8 in shell-side groove, c_t 1/8, c_s 1/16:
// 1/16 + 1/16 = 1/8 in; a 1/4 in cladding takes the tube-side term away
// (1/16 in); a shell-side allowance above the groove adds nothing (1/16 in).
// SI: 5 mm and 3 mm grooves, cladding 2 mm, c_t 3 mm, c_s 1.5 mm: 2 + 1.5 =
// 3.5 mm.
TEST(UtubeRules, EffectiveGrooveDepth) {
    expect_rel(0.125, uhx12_effective_groove_depth(0.1875f, 0.125f, 0.0f, 0.125f, 0.0625f), "US");
    expect_rel(0.0625, uhx12_effective_groove_depth(0.1875f, 0.125f, 0.25f, 0.125f, 0.0625f), "US, cladding");
    expect_rel(0.0625, uhx12_effective_groove_depth(0.1875f, 0.125f, 0.0f, 0.125f, 0.25f), "US, shell allowance");
    expect_rel(3.5, uhx12_effective_groove_depth(5.0f, 3.0f, 2.0f, 3.0f, 1.5f), "SI");
}

// Allowable pressures of the plate built, P 2S / sigma with sigma the
// largest 6 M / (mu* (h - h'g)^2) of the two conditions' moments, each on
// its own mu* and plate (corroded h, new h + allowances); cold and new both
// moments on the new plate. US: P 150 psi, 2S = 2S,cold = 40000 psi,
// h 2 in, allowances 0.25 in:
//   M 3000 / 3100, mu* 0.25 / 0.26: hot 6 x 3000 / (0.25 x 2**2) = 18000
//     against 6 x 3100 / (0.26 x 2.25**2) = 14131.05: 150 x 40000 / 18000 =
//     333.333; cold 6 x 3000 / (0.25 x 2.25**2) = 14222.22: 421.875
//   M 3000 / 4000, mu* 0.25 both: the new condition governs, 6 x 4000 /
//     (0.25 x 2.25**2) = 18962.96 above 18000: 150 x 40000 / 18962.96 =
//     316.406, cold alike
//   the first with h'g 3/16 in: 6 x 3000 / (0.25 x 1.8125**2) = 21916.77:
//     273.763; cold 6 x 3000 / (0.25 x 2.0625**2) = 16925.62: 354.492
// SI (BEU_CONE's plate built: 52.5 mm corroded, 4.5 mm allowances): P 4,
// 2S 275.79 N/mm2, M 49024.2 / 44000 N mm/mm, mu* 0.3999 / 0.401:
//   6 x 49024.2 / (0.3999 x 52.5**2) = 266.865: 4 x 275.79 / 266.865 =
//   4.1338; cold 6 x 49024.2 / (0.3999 x 57**2) = 226.392: 4.8728. The old
//   rule, the largest moment of any pass (49078.7 at 51.5 mm) on the
//   governing mu*, gave 4 x 275.79 / 277.66 = 3.973, below the 4 N/mm2 the
//   plate was designed for.
TEST(UtubeRules, AllowablePressuresOfThePlateBuilt) {
    const struct {
        const char* what;
        float P, two_s, m1, m2, mu1, mu2, h, allowances, hg;
        double hot, cold;
    } rows[] = {
        {"US, corroded governs", 150, 40000, 3000, 3100, 0.25f, 0.26f, 2.0f, 0.25f, 0, 333.33333, 421.875},
        {"US, new governs", 150, 40000, 3000, 4000, 0.25f, 0.25f, 2.0f, 0.25f, 0, 316.40625, 316.40625},
        {"US, groove", 150, 40000, 3000, 3100, 0.25f, 0.26f, 2.0f, 0.25f, 0.1875f, 273.76302, 354.49219},
        {"SI", 4, 275.79f, 49024.2f, 44000, 0.3999f, 0.401f, 52.5f, 4.5f, 0, 4.1337742, 4.8727918},
    };
    for (const auto& r : rows) {
        Array1<float, 2> m, mu;
        m(1) = r.m1, m(2) = r.m2, mu(1) = r.mu1, mu(2) = r.mu2;
        const Uhx12Allowables a = uhx12_allowable_pressures(r.P, r.two_s, r.two_s, m, mu, r.h, r.allowances, r.hg);
        expect_rel(r.hot, a.hot_corroded, r.what);
        expect_rel(r.cold, a.cold_new, r.what);
    }
}

}  // namespace
