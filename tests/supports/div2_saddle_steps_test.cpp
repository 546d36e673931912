// The steps of the ASME VIII-2 4.15 saddle check taken alone: the moments and
// shear force of eq. 4.15.1 to 4.15.3 and the coefficients of Table 4.15.1,
// against hand values and Zick's published coefficients.
#include <cmath>

#include <gtest/gtest.h>

#include "supports/div2_saddle_check.h"

namespace {

void expect_rel(float actual, double expected, const char* what, double rel = 2e-5) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
}

// Q per saddle, A from the head tangent, L between tangents, Rm, heads h2
// deep; head term 1 + 4 h2/(3 L).
TEST(SaddleSteps, MomentsAndShearForce) {
    const struct {
        const char* units;
        float Q, a, L, Rm, h2;
        double M1, M2, T;
    } rows[] = {
        // 10,000 lbf, 12 in, 240 in, 11.8125 in, 6 in: head term 1.0333333;
        // M1 = -Q A [1 - (1 - 0.05 + 103.5352/5760)/1.0333333] = -7,590.02 lbf in;
        // M2 = Q L/4 [(1 + 2 x 103.5352/57600)/1.0333333 - 0.2] = 462,732.6;
        // T = Q (240 - 24)/(240 + 8) = 8,709.68 lbf.
        {"US", 10000.0f, 12.0f, 240.0f, 11.8125f, 6.0f, -7590.017, 462732.56, 8709.677},
        // The same vessel in N and mm (1 lbf in = 112.985 N mm).
        {"SI", 44482.216f, 304.8f, 6096.0f, 300.0375f, 152.4f, -857556.77, 52281759.4, 38742.575},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.units);
        const SaddleMoments m = saddle_moments(r.Q, r.a, r.L, r.Rm, r.h2);
        expect_rel(m.M1, r.M1, "M1");
        expect_rel(m.M2, r.M2, "M2");
        expect_rel(m.T, r.T, "T");
    }
}

// Delta = pi/6 + 5 theta/12, alpha = 0.95 (pi - theta/2), beta = pi - theta/2;
// K1 = (D + sin D cos D - 2 sin^2 D/D)/(pi (sin D/D - cos D)), K1* the same
// over pi (1 - sin D/D); K2 = sin a/W, K3 = (sin a/pi)(a - sin a cos a)/W,
// K4 = 3/8 sin^2 a/W, K5 = (1 + cos a)/W with W = pi - a + sin a cos a;
// K9 = (1 + cos b - sin^2 b/2)/(pi - b + sin b cos b); evaluated in double
// precision. Zick's published values beside (no unit: the same in US and SI).
TEST(SaddleSteps, CoefficientsOfTable4151) {
    const struct {
        double degrees;
        double delta, alpha, beta, K1, K1s, K2, K3, K4, K5, K9;
    } rows[] = {
        // Zick 120: pi K1 0.335, K2 1.171, K3 0.880, K4 0.401, K5 0.760.
        {120, 1.3962634, 1.9896753, 2.0943951, 0.1066111, 0.1923480, 1.1706945, 0.8799039, 0.4010560, 0.7602579,
         0.2035218},
        // Zick 150: K2 0.799, K3 0.485, K4 0.295, K5 0.673.
        {150, 1.6144296, 1.7409659, 1.8325957, 0.1606730, 0.2792329, 0.7988469, 0.4851347, 0.2952407, 0.6732875,
         0.2593724},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.degrees);
        const SaddleCoefficients k = saddle_coefficients(static_cast<float>(r.degrees * 3.14159265358979 / 180.0));
        expect_rel(k.delta, r.delta, "Delta", 1e-5);
        expect_rel(k.alpha, r.alpha, "alpha", 1e-5);
        expect_rel(k.beta, r.beta, "beta", 1e-5);
        expect_rel(k.K1, r.K1, "K1", 1e-4);
        expect_rel(k.K1s, r.K1s, "K1*", 1e-4);
        expect_rel(k.K2, r.K2, "K2", 1e-5);
        expect_rel(k.K3, r.K3, "K3", 1e-5);
        expect_rel(k.K4, r.K4, "K4", 1e-5);
        expect_rel(k.K5, r.K5, "K5", 1e-5);
        expect_rel(k.K9, r.K9, "K9", 1e-5);
    }
}

}  // namespace
