// TEMA tubesheet rules that stand alone, against hand calculations in US
// customary units and SI: F of an integral side and the bolting pressure
// (RCB-7.132), the ligament efficiency and the bending thickness of the
// removable-bundle tubesheets.
#include <gtest/gtest.h>

#include <cmath>

#include "tubesheets/tema/removable_tema_thickness.h"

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

TEST(TemaRules, BendingThickness) {
    // T = F G / 3 sqrt(P / (eta S)): 30/3 sqrt(300 / 8400) = 10 (0.18898224) =
    // 1.8898224 in; SI 750/3 sqrt(2 / (0.42 (138))) = 250 (0.18575940) =
    // 46.439851 mm; a negative pressure needs none.
    expect_rel(1.8898224, tema_bending_thickness(1.0f, 30.0f, 300.0f, 0.42f, 20000.0f), "US");
    expect_rel(46.439851, tema_bending_thickness(1.0f, 750.0f, 2.0f, 0.42f, 138.0f), "SI");
    EXPECT_EQ(tema_bending_thickness(1.0f, 30.0f, -10.0f, 0.42f, 20000.0f), 0.0f);
}

}  // namespace
