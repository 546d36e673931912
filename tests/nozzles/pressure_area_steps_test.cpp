// The wall formula of the pressure-area method (AD 2000-Merkblatt B1/B9)
// taken alone: t = D' p/(k K/S v + p), p in bar against K in N/mm2 (ten times
// the pressure in K's unit in any unit system).
#include <cmath>

#include <gtest/gtest.h>

#include "nozzles/pressure_area.h"

namespace {

TEST(PressureAreaSteps, RequiredWallByTheWallFormula) {
    constexpr float kPsiPerNmm2 = 1.0f / 0.0068947573f;
    const struct {
        const char* what;
        float diameter, pressure, factor, ratio, weakening;
        double expected;
    } rows[] = {
        // Cylinder Da 1000 mm, 25 bar, K/S = 220/1.5: 25000/(2933.33 + 25) = 8.45070 mm.
        {"cylinder, SI", 1000.0f, 25.0f, 20.0f, 220.0f / 1.5f, 1.0f, 8.450704},
        // v = 0.6: 25000/(1760 + 25) = 14.00560 mm.
        {"weakened cylinder, SI", 1000.0f, 25.0f, 20.0f, 220.0f / 1.5f, 0.6f, 14.005602},
        // Sphere R 1000, sA 10: D' = 2020, k = 40, v = 0.8:
        // 50500/(4693.33 + 25) = 10.70293 mm.
        {"sphere, SI", 2020.0f, 25.0f, 40.0f, 220.0f / 1.5f, 0.8f, 10.702932},
        // The first row in inches and psi: D' = 39.37008 in, p = 10 x 362.594 psi,
        // K/S = 31908.3/1.5 psi: 142753.3/(425444.0 + 3625.94) = 0.332705 in (8.4507 mm).
        {"cylinder, US", 1000.0f / 25.4f, 25.0f * kPsiPerNmm2, 20.0f, 220.0f * kPsiPerNmm2 / 1.5f, 1.0f, 0.332705},
        {"no pressure", 1000.0f, 0.0f, 20.0f, 220.0f / 1.5f, 1.0f, 0.0},
    };
    for (const auto& r : rows) {
        EXPECT_NEAR(opening_required_wall(r.diameter, r.pressure, r.factor, r.ratio, r.weakening), r.expected,
                    r.expected * 2e-5 + 1e-7)
            << r.what;
    }
}

}  // namespace
