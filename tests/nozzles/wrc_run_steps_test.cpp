// Steps of the WRC Bulletin 107 local-load run taken alone: the stress
// concentration factors and their fillet, and the pressure stresses of the
// shell at the nozzle.
#include <cmath>

#include <gtest/gtest.h>

#include "nozzles/wrc/wrc_run.h"

namespace {

// Fillet per unit thickness: the larger of 2/(5.6 (Kn - 1)^(1/0.65)) and
// 2/(10.74 (Kb - 1)^(1/0.85)) (no unit: the same in US and SI).
TEST(WrcRunSteps, ConcentrationFactorsAndFillet) {
    const struct {
        float Kn, Kb;
        float kn, kb;
        double fillet;
    } rows[] = {
        // Defaults 1.51, 1.24: 0.51^1.53846 = 0.354902, 2/(5.6 x 0.354902) = 1.006315;
        // 0.24^1.17647 = 0.186568, 2/(10.74 x 0.186568) = 0.998134.
        {0.0f, 0.0f, 1.51f, 1.24f, 1.006315},
        // 2 and 1.5: 2/5.6 = 0.357143; 0.5^1.17647 = 0.442433, 2/(10.74 x 0.442433) = 0.420900.
        {2.0f, 1.5f, 2.0f, 1.5f, 0.420900},
        // A factor of 1 or less stands for none: 1.0001 and no fillet.
        {1.0f, 1.3f, 1.0001f, 1.3f, 0.0},
    };
    for (const auto& r : rows) {
        const WrcConcentration k = wrc_concentration(r.Kn, r.Kb);
        EXPECT_FLOAT_EQ(k.kn, r.kn);
        EXPECT_FLOAT_EQ(k.kb, r.kb);
        EXPECT_NEAR(k.fillet, r.fillet, 2e-5 * r.fillet + 1e-7) << r.Kn << " " << r.Kb;
    }
}

// Outside-radius forms of ASME VIII-1 Appendix 1-1 and, for code family 2,
// the mean-diameter form of AD 2000-Merkblatt B1.
TEST(WrcRunSteps, PressureStresses) {
    const struct {
        const char* what;
        bool sphere, mean;
        float p, Ro, tc, E;
        double hoop, longitudinal;
    } rows[] = {
        // 100 psi, Ro 12 in, tc 0.5 in: 100 (12 - 0.2)/0.5 = 2360; 100 (12 - 0.7)/1 = 1130 psi.
        {"cylinder, US", false, false, 100.0f, 12.0f, 0.5f, 1.0f, 2360.0, 1130.0},
        // 1 N/mm2, Ro 300, tc 10, E 0.85: (300 - 4)/8.5 = 34.82353; (300 - 14)/17 = 16.82353.
        {"cylinder, SI", false, false, 1.0f, 300.0f, 10.0f, 0.85f, 34.823529, 16.823529},
        // Mean diameter: 100 (12 - 0.25)/0.5 = 2350, half of it 1175.
        {"cylinder, mean diameter", false, true, 100.0f, 12.0f, 0.5f, 1.0f, 2350.0, 1175.0},
        // Sphere: 100 (12 - 0.4)/1 = 1160 both ways; mean diameter 100 (12 - 0.25)/1 = 1175.
        {"sphere, US", true, false, 100.0f, 12.0f, 0.5f, 1.0f, 1160.0, 1160.0},
        {"sphere, mean diameter", true, true, 100.0f, 12.0f, 0.5f, 1.0f, 1175.0, 1175.0},
        // 1 N/mm2, Ro 300, tc 10, E 1: (300 - 8)/20 = 14.6.
        {"sphere, SI", true, false, 1.0f, 300.0f, 10.0f, 1.0f, 14.6, 14.6},
    };
    for (const auto& r : rows) {
        const WrcPressureStresses s = wrc_pressure_stresses(r.sphere, r.mean, r.p, r.Ro, r.tc, r.E);
        EXPECT_NEAR(s.hoop, r.hoop, 2e-6 * r.hoop) << r.what;
        EXPECT_NEAR(s.longitudinal, r.longitudinal, 2e-6 * r.longitudinal) << r.what;
    }
}

}  // namespace
