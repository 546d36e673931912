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

}  // namespace
