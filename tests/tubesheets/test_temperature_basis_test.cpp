// The MAWP at the test temperature stands on one basis for every kind of
// row: new (no corrosion allowance taken off) at the allowable stress of the
// test temperature, the basis of a test pressure calculated from the parts
// (ASME VIII-1 UG-99(c), Appendix 3-2). Each row worked by hand, US
// customary and SI.
#include <gtest/gtest.h>

#include "flanges/designed_joint_mawp.h"
#include "pressure_parts/allowed_pressure.h"
#include "tubesheets/drivers/fixed_tubesheet_driver.h"

namespace {

struct Row {
    const char* kind;
    float od, wall, corrosion, hot, cold;  // cylinder; for others see below
    float design_expected, test_expected;
};

// Shell cylinder, UG-27 in its outside-diameter form p = 2 S t / (D - t):
// US: D 24 in, t 0.375 in, c 0.125 in, S 17100 psi hot, 20000 psi cold:
//   corroded at design 2 x 17100 x 0.25 / 23.75 = 360.00 psi;
//   new and cold 2 x 20000 x 0.375 / 23.625 = 634.92 psi.
// SI: D 610 mm, t 10 mm, c 3 mm, S 118 N/mm2 hot, 138 cold:
//   corroded at design 2 x 118 x 7 / 603 = 2.7396 N/mm2;
//   new and cold 2 x 138 x 10 / 600 = 4.6000 N/mm2.
TEST(TestTemperatureBasis, ShellCylinderNewAndCold) {
    const Row rows[] = {
        {"US", 24.0f, 0.375f, 0.125f, 17100.0f, 20000.0f, 360.00f, 634.92f},
        {"SI", 610.0f, 10.0f, 3.0f, 118.0f, 138.0f, 2.7396f, 4.6000f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const float design = cylinder_allowed_pressure(r.od, r.wall - r.corrosion, r.hot, 1.0f, 1.0f);
        const float test = cylinder_allowed_pressure(r.od, r.wall, r.cold, 1.0f, 1.0f);
        EXPECT_NEAR(design, r.design_expected, 1e-4f * r.design_expected);
        EXPECT_NEAR(test, r.test_expected, 1e-4f * r.test_expected);
    }
}

// Body flange by rule, ring stress 10614 psi in operation at p 250 psi
// against f 20000 psi: 250 x 20000 / 10614 = 471.07 psi at design; new and
// cold at f20 22000 psi: 471.07 x 22000 / 20000 = 518.18 psi. SI: p 1.2
// N/mm2, ring 79.4 against 137.9: 1.2 x 137.9 / 79.4 = 2.0841 N/mm2; f20
// 160: 2.0841 x 160 / 137.9 = 2.4181 N/mm2.
TEST(TestTemperatureBasis, BodyFlangeAtTheTestTemperatureStress) {
    struct FlangeRow {
        const char* kind;
        float p, di, ring, f, f20, design, test;
    } rows[] = {
        {"US", 250.0f, 23.6125f, 10614.0f, 20000.0f, 22000.0f, 471.07f, 518.18f},
        {"SI", 1.2f, 897.0f, 79.4f, 137.9f, 160.0f, 2.0841f, 2.4181f},
    };
    for (const FlangeRow& r : rows) {
        SCOPED_TRACE(r.kind);
        DesignedJointWords w;
        w.pressure_diameter = r.p * r.di;
        w.inside_diameter = r.di;
        w.operating_stress = r.ring;
        w.operating_limit = r.f;
        w.flange_allowable = r.f;
        w.flange_allowable_ambient = r.f20;
        const JointMawp m = designed_joint_mawp(w);
        EXPECT_NEAR(m.flange, r.design, 2e-4f * r.design);
        EXPECT_NEAR(m.flange_cold, r.test, 2e-4f * r.test);
    }
}

// Fixed tubesheet: the new plate's allowable pressure found at the design
// temperature goes with the allowable stress at the test temperature.
// US (NEN_RAD_DIV2's shell side when its tubesheets were solid SA-240 304):
// 106.268 psi at 13800 psi, 20000 psi cold: 106.268 x 20000 / 13800 = 154.01 psi. SI: 0.7327 N/mm2 at 95.1, 137.9
// cold: 0.7327 x 137.9 / 95.1 = 1.0625 N/mm2. No stress: the value stands.
TEST(TestTemperatureBasis, FixedTubesheetNewAndCold) {
    EXPECT_NEAR(new_and_cold_pressure(106.268f, 13800.0f, 20000.0f), 154.01f, 0.01f);
    EXPECT_NEAR(new_and_cold_pressure(0.7327f, 95.1f, 137.9f), 1.0625f, 1e-4f);
    EXPECT_FLOAT_EQ(new_and_cold_pressure(150.0f, 0.0f, 20000.0f), 150.0f);
    EXPECT_FLOAT_EQ(new_and_cold_pressure(150.0f, 20000.0f, 20000.0f), 150.0f);
}

// A fixed tubesheet's allowable pressure from its excess over the required
// thickness, Q = P (X / t + 1), X = h + c - R: h the plate the runs analysed
// (the one built less its allowances), c the allowances for the new
// condition (0 corroded), R the condition's requirement; t the governing
// thickness. The allowances count once, whether t holds them or not.
// US (BEM_CS, shell side 150 psi, t 3.5 in as built, h 3.25 in, c 0.25 in):
//   corroded: X = 3.25 - 1.7732 = 1.4768, Q = 150 (1.4768/3.5 + 1) = 213.29
//   psi (with t for h: 3.5 - 1.7732, 224.0 psi); new: X = 3.25 + 0.25 -
//   2.0924 = 1.4076, Q = 150 (1.4076/3.5 + 1) = 210.33 psi (3.5 + 0.25 -
//   2.0924 gave 221.0 psi).
// A governing thickness that is the corroded plate (BEM_MTJ_IN, kgf/mm2):
//   t = h = 42 mm, c 6 mm, P 0.1: corroded X = 42 - 39.576 = 2.424, Q = 0.1
//   (2.424/42 + 1) = 0.105771; new X = 42 + 6 - 37.9972 = 10.0028, Q = 0.1
//   (10.0028/42 + 1) = 0.123816, as before.
// SI: t 89 mm, h 83 mm, c 6 mm, P 1.0 N/mm2: corroded R 45: X = 38, Q =
//   38/89 + 1 = 1.42697; new R 53: X = 83 + 6 - 53 = 36, Q = 1.40449 N/mm2.
// A plate that fits its requirement exactly takes P; no governing thickness
// gives none (0).
TEST(TestTemperatureBasis, FixedTubesheetExcessCountsTheAllowancesOnce) {
    const struct {
        const char* what;
        float p, t, h, c, required, expected;
    } rows[] = {
        {"US corroded", 150.0f, 3.5f, 3.25f, 0.0f, 1.7732f, 213.29f},
        {"US new", 150.0f, 3.5f, 3.25f, 0.25f, 2.0924f, 210.33f},
        {"corroded plate governs, corroded", 0.1f, 42.0f, 42.0f, 0.0f, 39.576f, 0.105771f},
        {"corroded plate governs, new", 0.1f, 42.0f, 42.0f, 6.0f, 37.9972f, 0.123816f},
        {"SI corroded", 1.0f, 89.0f, 83.0f, 0.0f, 45.0f, 1.42697f},
        {"SI new", 1.0f, 89.0f, 83.0f, 6.0f, 53.0f, 1.40449f},
        {"exact fit", 150.0f, 3.5f, 3.25f, 0.0f, 3.25f, 150.0f},
        {"no governing thickness", 150.0f, 0.0f, 3.25f, 0.25f, 2.0f, 0.0f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(excess_allowable_pressure(r.p, r.t, r.h, r.c, r.required), r.expected, 1e-4f * r.expected + 1e-6f);
    }
}

}  // namespace
