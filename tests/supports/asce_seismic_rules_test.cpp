// Two rules of ASCE 7-05 the wind and seismic loads take, against hand
// values: the site coefficients Fa and Fv of Tables 11.4-1 and 11.4-2, read
// between the tabulated accelerations on straight lines, and the component
// force of eqs. 13.3-1 to 13.3-3 with its two bounds.
#include <gtest/gtest.h>

#include "supports/wind_seismic.h"

namespace {

struct SiteCase {
    bool long_period;
    int site_class;  // 1..6 for A..F
    float s;         // Ss or S1, g
    float expected;
};

// Class D, Ss 0.6: 1.2 + (0.75 - 0.6) (1.4 - 1.2) / 0.25 = 1.32.
// Class D, S1 0.25: 1.8 + (0.3 - 0.25) (2.0 - 1.8) / 0.1 = 1.9.
// Class C, Ss 0.6: 1.1 + 0.15 x 0.1 / 0.25 = 1.16.
TEST(AsceSiteCoefficient, TablesBetweenAndBeyondTheirPoints) {
    const SiteCase cases[] = {
        {false, 1, 0.6f, 0.8f},   {true, 1, 0.3f, 0.8f},     // A
        {false, 2, 0.6f, 1.0f},   {true, 2, 0.3f, 1.0f},     // B
        {false, 3, 0.6f, 1.16f},  {false, 3, 0.75f, 1.1f},   // C, between and at a point
        {true, 3, 0.5f, 1.3f},    {true, 3, 0.05f, 1.7f},    // C, at the last point and below the first
        {false, 4, 0.6f, 1.32f},  {true, 4, 0.25f, 1.9f},    // D
        {false, 5, 1.0f, 0.9f},   {false, 5, 0.1f, 2.5f},    // E
        {false, 6, 2.0f, 0.9f},   {true, 6, 0.4f, 2.4f},     // F takes the row of E
    };
    for (const SiteCase& c : cases)
        EXPECT_NEAR(asce_site_coefficient(c.long_period, c.site_class, c.s), c.expected, 1e-5f)
            << "class " << c.site_class << (c.long_period ? " Fv at S1 " : " Fa at Ss ") << c.s;
}

// SDS 0.5, W 1000 lb:
//   ap 1, z/h 0.5, Rp 3, Ip 1: 0.4 x 0.5 x 1000 x 2 / 3 = 133.33 lb, below
//     0.3 x 0.5 x 1000 = 150 lb, which governs;
//   ap 2.5, z/h 1, Rp 3, Ip 1.5: 0.4 x 2.5 x 0.5 x 1000 x 3 / 2 = 750 lb,
//     between 225 and 1200 lb;
//   ap 2.5, z/h 1, Rp 1, Ip 1.5: 2250 lb, above 1.6 x 0.5 x 1.5 x 1000 =
//     1200 lb, which governs.
TEST(AsceComponentForce, TheFormulaHeldBetweenItsBounds) {
    struct Case {
        float ap, z_over_h, response, ie;
        float formula, lower, upper, fp;
    };
    const Case cases[] = {
        {1.0f, 0.5f, 3.0f, 1.0f, 133.3333f, 150.0f, 800.0f, 150.0f},
        {2.5f, 1.0f, 3.0f, 1.5f, 750.0f, 225.0f, 1200.0f, 750.0f},
        {2.5f, 1.0f, 1.0f, 1.5f, 2250.0f, 225.0f, 1200.0f, 1200.0f},
    };
    for (const Case& c : cases) {
        const ComponentForce f = asce_component_force(c.ap, 0.5f, 1000.0f, c.z_over_h, c.response, c.ie);
        EXPECT_NEAR(f.formula, c.formula, 1e-2f);
        EXPECT_NEAR(f.lower, c.lower, 1e-3f);
        EXPECT_NEAR(f.upper, c.upper, 1e-3f);
        EXPECT_NEAR(f.fp, c.fp, 1e-2f);
    }
}

}  // namespace
