// External nozzle loads by the default method: the three coefficient charts,
// the allowable force and moment of one nozzle with their interaction in US
// customary and SI units, pipe hosts, off-chart parameters, the pressure of
// design code 3, and the walls that cannot take the method.
//
// The hand nozzle of most cases: shell 24 in OD x 0.375 in, c 0.125 in, no
// pad, NPS 6 (6.625 in), 150 psi, Sa 20,000 psi, Sk 38,000 psi, F 2000 lb,
// M1 20,000 in-lb, M2 10,000 in-lb.
// R = (24 - 0.25)/2 = 11.875, T = 0.25, r = 3.3125; gamma = 47.5,
// beta = 0.875 x 3.3125/11.875 = 0.244079.
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/run_control.h"
#include "nozzle_loads_fixture.h"
#include "nozzles/nozzle_loads_default.h"

using namespace nozzle_loads_test;

namespace {

// Chart reading, log-log between the beta rows, then linear in gamma between
// the columns of ln C. (0.12, 30): rows 0.1/0.15, fraction ln 1.2/ln 1.5 =
// 0.449660; ln C1 = 5.449652 at gamma 15 (255, 208) and 7.487094 at 50 (2080,
// 1480); 15/35 of the way: 6.322842 -> 557.15. C2, C3 the same way: 435.32,
// 270.27. (0.6, 50): rows 0.45/0.5 extrapolated, fraction ln(0.6/0.45)/ln(0.5/
// 0.45) = 2.730452; ln 265 + 2.730452 (ln 215 - ln 265) = 5.008823 -> 149.73.
// (0.2, 400): columns 100/300 extrapolated, ln 2980 + 1.5 (ln 13200 - ln 2980)
// = 10.229614 -> 27781.3. (0.1, 0): the first columns extrapolated to gamma
// 0: 1.5 ln 38 - 0.5 ln 255 -> 14.669.
TEST(NozzleLoadCharts, ReadLogLogInBetaLinearInGamma) {
    const struct {
        float beta, gamma, c1, c2, c3;
    } cases[] = {
        {0.05f, 5.0f, 49.0f, 18.5f, 11.8f},           // the corner
        {0.1f, 50.0f, 2080.0f, 1700.0f, 1080.0f},     // a node inside
        {0.12f, 30.0f, 557.15f, 435.32f, 270.27f},
        {0.6f, 50.0f, 149.73f, 1019.57f, 164.30f},
        {0.2f, 400.0f, 27781.3f, 78783.9f, 17342.0f},
        {0.1f, 0.0f, 14.669f, 6.1946f, 4.2411f},
    };
    for (const auto& c : cases) {
        float beta = c.beta, gamma = c.gamma;
        EXPECT_NEAR(B_NZSTF1(beta, gamma), c.c1, c.c1 * 2e-4f) << c.beta << " " << c.gamma;
        EXPECT_NEAR(B_NZSTF2(beta, gamma), c.c2, c.c2 * 2e-4f) << c.beta << " " << c.gamma;
        EXPECT_NEAR(B_NZSTF3(beta, gamma), c.c3, c.c3 * 2e-4f) << c.beta << " " << c.gamma;
    }
    // A negative gamma is read as 0 and written back.
    float beta = 0.1f, gamma = -5.0f;
    EXPECT_NEAR(B_NZSTF1(beta, gamma), 14.669f, 0.003f);
    EXPECT_EQ(gamma, 0.0f);
}

// The local-load block of one nozzle, in US customary units.
struct Block {
    float outside = 24, inside = 0, wall = 0.375f, c = 0.125f, pad = 0, d = 6.625f, p = 150;
    float Sa = 20000, Sk = 38000, material = 1109;  // SA-516 70 plate (class 51)
    float F = 2000, M1 = 20000, M2 = 10000, C1 = 0;
    float fahrenheit = 300;
};

class DefaultLoads : public LoadsRun {
protected:
    // Fills the block in the units of `u` and runs the method for nozzle 61
    // on the shell.
    void run(const Block& b, const Units& u) {
        units(u);
        for (int w = 1; w <= nzlin::kWords; ++w) FLANGE_INPUT(w) = 0.0f;
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT(nzlin::kHostOutside) = b.outside * u.length;
        FLANGE_INPUT(nzlin::kHostInside) = b.inside * u.length;
        FLANGE_INPUT(nzlin::kHostWall) = b.wall * u.length;
        FLANGE_INPUT(nzlin::kCorrosion) = b.c * u.length;
        FLANGE_INPUT(nzlin::kPadWall) = b.pad * u.length;
        FLANGE_INPUT(nzlin::kNozzleDiameter) = b.d * u.length;
        FLANGE_INPUT(nzlin::kPressure) = b.p * u.stress;
        FLANGE_INPUT(nzlin::kTemperature) = u.si ? (b.fahrenheit - 32.0f) / 1.8f : b.fahrenheit;
        FLANGE_INPUT(nzlin::kAllowable) = b.Sa * u.stress;
        FLANGE_INPUT(nzlin::kStrength) = b.Sk * u.stress;
        FLANGE_INPUT(nzlin::kHostMaterial) = b.material;
        FLANGE_INPUT(nzlin::kForce) = b.F * u.force;
        FLANGE_INPUT(nzlin::kMoment1) = b.M1 * u.moment;
        FLANGE_INPUT(nzlin::kMoment2) = b.M2 * u.moment;
        FLANGE_INPUT(nzlin::kGivenC1) = b.C1;
        FLANGE_INPUT(nzlin::kHost) = 1;
        CURRENT_COMPONENT() = 61;
        mark();
        B_NOZLLP();
        EXPECT_EQ(CURRENT_COMPONENT(), 61.0f);
    }
    static float word(int w) { return COMPONENT_RECORD(w); }
};

enum Dimension { kNone, kLength, kStress, kForce, kMoment };
float factor(const Units& u, Dimension d) {
    switch (d) {
        case kLength: return u.length;
        case kStress: return u.stress;
        case kForce: return u.force;
        case kMoment: return u.moment;
        default: return 1.0f;
    }
}

// The hand nozzle. C1 at (0.244079, 47.5): rows 0.2/0.25, fraction
// ln(1.220395)/ln 1.25 = 0.892624; ln C1 = 4.912188 at gamma 15 (163, 133),
// 6.741822 at 50 (1110, 820); 32.5/35 of the way: 6.611134 -> C1 = 743.33;
// C2 = 1051.65 and C3 = 466.47 the same way.
// Pressure stress 2 x 150 x (11.875 - 0.125)/0.25 = 14,100 psi (below Sa).
// Fa = 11.875^2 (38,000 - 14,100)/743.33 = 4534.0 lb;
// Ma1 = 11.875^2 x 3.3125 x 38,000/1051.65 = 16,878.6 in-lb;
// Ma2 = 11.875^2 x 3.3125 x 23,900/466.47 = 23,932.9 in-lb; Ma = 16,878.6.
// Word 115 = (4534.0 - 2000) x 16,878.6/4534.0 = 9433.3 in-lb;
// word 116 = 4534.0 - 4534.0/16,878.6 x 20,000 = -838.5 lb; word 117 with
// 10,000: 1847.8 lb. Message 737: m = max(838.5, 1847.8) = 1847.8 < 2000;
// message 738: both moments above 9433.3, n = 20,000.
// SI: the same case in mm, N, N-mm and N/mm2 gives the same physical values.
TEST_F(DefaultLoads, AllowableLoadsAndTheirInteraction) {
    const struct {
        int word;
        float us;
        Dimension dimension;
    } rows[] = {
        {nzl::kMeanRadius, 11.875f, kLength},      {nzl::kEffectiveWall, 0.25f, kLength},
        {nzl::kNozzleRadius, 3.3125f, kLength},    {nzl::kWall, 0.375f, kLength},
        {nzl::kGamma, 47.5f, kNone},               {nzl::kBeta, 0.244079f, kNone},
        {nzl::kC1, 743.33f, kNone},                {nzl::kC2, 1051.65f, kNone},
        {nzl::kC3, 466.47f, kNone},                {nzl::kPressure, 150.0f, kStress},
        {nzl::kPressureStress, 14100.0f, kStress}, {nzl::kPressureStressUsed, 14100.0f, kStress},
        {nzl::kForceAllowable, 4534.0f, kForce},   {nzl::kMomentAllowable1, 16878.6f, kMoment},
        {nzl::kMomentAllowable2, 23932.9f, kMoment}, {nzl::kMomentAllowable, 16878.6f, kMoment},
        {nzl::kMomentWithForce, 9433.3f, kMoment}, {nzl::kForceWithMoment1, -838.5f, kForce},
        {nzl::kForceWithMoment2, 1847.8f, kForce}, {nzl::kWord10, 1.0f, kNone},
    };
    for (const Units& u : {kUs, kSi}) {
        run(Block{}, u);
        for (const auto& r : rows)
            EXPECT_NEAR(word(r.word) / factor(u, r.dimension), r.us, std::fabs(r.us) * 2e-4f)
                << "word " << r.word << (u.si ? " SI" : " US");
        EXPECT_EQ(word(nzl::kNotHandled), 0.0f);
        const auto m737 = find(737, 61), m738 = find(738, 61);
        ASSERT_TRUE(m737 && m738) << message_lines();
        EXPECT_NEAR(m737->value1 / u.force, 2000.0f, 0.5f);
        EXPECT_NEAR(m737->value2 / u.force, 1847.8f, 0.5f);
        EXPECT_NEAR(m738->value1 / u.moment, 20000.0f, 2.0f);
        EXPECT_NEAR(m738->value2 / u.moment, 9433.3f, 2.0f);
        EXPECT_EQ(messages().size(), 2u) << message_lines();
    }
}

// Pipe hosts (classes 1 and 25) take 87.5 % of their wall, a plate the whole:
// t = 0.328125, T = 0.203125, R = (24 - 0.203125)/2 = 11.898438, gamma =
// 58.5769, beta = 0.243598; C1 = 999.01, pressure stress 2 x 150 x 11.796875/
// 0.203125 = 17,423.1 psi, Fa = 11.898438^2 (38,000 - 17,423.1)/999.01 = 2916.0.
TEST_F(DefaultLoads, PipeHostsTakeTheMillTolerance) {
    const struct {
        float material, t, T, Fa;
    } cases[] = {
        {1109, 0.375f, 0.25f, 4534.0f},         // SA-516 70 plate
        {1230, 0.328125f, 0.203125f, 2916.0f},  // SA-106 B seamless pipe, class 1
        {1232, 0.328125f, 0.203125f, 2916.0f},  // SA-333 6 seamless and welded pipe, class 25
    };
    for (const auto& c : cases) {
        Block b;
        b.material = c.material;
        run(b, kUs);
        EXPECT_FLOAT_EQ(word(nzl::kWall), c.t) << c.material;
        EXPECT_FLOAT_EQ(word(nzl::kEffectiveWall), c.T) << c.material;
        EXPECT_NEAR(word(nzl::kForceAllowable), c.Fa, 0.5f) << c.material;
    }
}

// Off the charts: a nozzle with beta 0.6 (R 12.5, T 0.25: OD 25.25, d =
// 2 x 0.6 x 12.5/0.875 = 17.142857) reads C1 149.73 and draws message 739
// with beta; a shell with gamma 400 (R 100: OD 200.25; beta 0.2: d =
// 45.714286) reads C1 27,781 and draws message 740 with gamma. A given C1
// replaces the chart's: 500 gives Fa = 11.875^2 x 23,900/500 = 6740.5 lb.
TEST_F(DefaultLoads, OffTheChartsAndGivenCoefficients) {
    const struct {
        float outside, d, C1_given, C1, Fa;
        int message;
        float value;
    } cases[] = {
        {25.25f, 17.142857f, 0, 149.73f, 0, 739, 0.6f},
        {200.25f, 45.714286f, 0, 27781.3f, 0, 740, 400.0f},
        {24.0f, 6.625f, 500, 500.0f, 6740.5f, 0, 0},
    };
    for (const auto& c : cases) {
        Block b;
        b.outside = c.outside;
        b.d = c.d;
        b.C1 = c.C1_given;
        b.F = b.M1 = b.M2 = 0;
        run(b, kUs);
        EXPECT_NEAR(word(nzl::kC1), c.C1, c.C1 * 2e-4f) << c.outside;
        if (c.Fa > 0.0f) {
            EXPECT_NEAR(word(nzl::kForceAllowable), c.Fa, 0.5f);
        }
        if (c.message == 0) {
            EXPECT_TRUE(messages().empty()) << message_lines();
            continue;
        }
        const auto m = find(c.message, 61);
        ASSERT_TRUE(m) << message_lines();
        EXPECT_NEAR(m->value1, c.value, c.value * 1e-5f);
        EXPECT_EQ(m->kind, "Note");
        EXPECT_EQ(messages().size(), 1u) << message_lines();
    }
}

// The side pressure of design code 3 is held in bar (SI) or kgf/cm2 (metric
// kgf): 10.34214 bar = 1.034214 N/mm2 (150 psi), 10.54604 kgf/cm2 =
// 0.1054604 kgf/mm2. Word 89 holds it in the stress unit; other design codes
// and US runs take the pressure as it is. The pressure stress follows:
// 14,100 psi = 97.2161 N/mm2.
TEST_F(DefaultLoads, DesignCode3PressureInTheStressUnit) {
    const struct {
        float units, code, given, p;
    } cases[] = {{2, 3, 10.34214f, 1.034214f}, {3, 3, 10.54604f, 0.1054604f}, {2, 1, 1.034214f, 1.034214f},
                 {1, 3, 150.0f, 150.0f}};
    for (const auto& c : cases) {
        Block b;
        b.F = b.M1 = b.M2 = 0;
        run(b, c.units == 1 ? kUs : kSi);
        if (c.units == 3) {
            lookup_test::use_units(3);
            UNIT_SYSTEM_SLOT() = 3;
        }
        code(c.code);
        FLANGE_INPUT(nzlin::kPressure) = c.given;
        B_NOZLLP();
        EXPECT_NEAR(word(nzl::kPressure), c.p, c.p * 1e-6f) << c.units << " " << c.code;
        if (c.units == 2) {
            EXPECT_NEAR(word(nzl::kPressureStress), 97.2161f, 1e-3f) << c.code;
        }
        code(1);
    }
}

// No loads: no finding. A yield strength below the pressure stress (10,000
// against 14,100 psi) leaves no allowable load: Fa = Ma = 0, and every applied
// load is above it (737 with F and 0, 738 with the larger moment and 0). A
// yield strength the material data do not hold at the design temperature
// (SB-171 C46400 has no Table Y-1 line, and at 1100 F neither has the
// substitute SA-285 C, whose copy of Table Y-1 ends at 1000 F) and a wall of
// no thickness leave the nozzle not handled (word 114 = 1) with no allowable
// load at all.
TEST_F(DefaultLoads, NoLoadsNoCapacityAndNoStrength) {
    Block none;
    none.F = none.M1 = none.M2 = 0;
    run(none, kUs);
    EXPECT_TRUE(messages().empty()) << message_lines();
    EXPECT_NEAR(word(nzl::kForceAllowable), 4534.0f, 0.5f);

    Block weak;
    weak.Sk = 10000;
    run(weak, kUs);
    EXPECT_EQ(word(nzl::kForceAllowable), 0.0f);
    EXPECT_EQ(word(nzl::kMomentAllowable), 0.0f);
    EXPECT_EQ(word(nzl::kMomentWithForce), 0.0f);
    const auto m737 = find(737, 61), m738 = find(738, 61);
    ASSERT_TRUE(m737 && m738) << message_lines();
    EXPECT_EQ(m737->value1, 2000.0f);
    EXPECT_EQ(m737->value2, 0.0f);
    EXPECT_EQ(m738->value1, 20000.0f);
    EXPECT_EQ(m738->value2, 0.0f);

    Block unknown;
    unknown.Sk = 0;  // looked up
    unknown.material = 1410;
    unknown.fahrenheit = 1100;
    Block thin;
    thin.wall = thin.c;
    for (const Block& b : {unknown, thin}) {
        run(b, kUs);
        EXPECT_EQ(word(nzl::kNotHandled), 1.0f) << b.wall;
        EXPECT_EQ(word(nzl::kForceAllowable), 0.0f);
        EXPECT_EQ(word(nzl::kC1), 0.0f);
        EXPECT_FALSE(has(737, 61) || has(738, 61)) << message_lines();
    }
}

}  // namespace
