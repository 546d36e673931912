// The thick expansion joint analysis (TEMA RCB-8 flexible shell elements)
// and its knuckle charts, against hand calculations of the RCB-8 formulas in
// US customary and SI units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "common/ts_diffexp.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "pressure_parts/cylinder_fixture.h"
#include "test_support.h"

namespace {

constexpr float kPsiToMpa = 0.006894757f;
constexpr float kLbPerInToNPerMm = 4.4482216f / 25.4f;

float w(int word) { return COMPONENT_WORKAREA(word); }

// ---------------------------------------------------------------- charts

struct ChartCase {
    int table;
    float x, y;
    float expected;
    float flag;
    const char* what;
};

class KnuckleCharts : public ::testing::Test {
protected:
    void SetUp() override { COMPONENT_MASTER = {}; }
};

TEST_F(KnuckleCharts, ValuesEdgesAndFlags) {
    const ChartCase cases[] = {
        {1, 8.0f, 0.5f, 3.00f, 0, "last row, last column"},
        {1, 1.5f, 0.05f, 1.15f, 0, "first row, first column"},
        // Row 3.5: 1.48 at 0.30, 1.55 at 0.35; y = 0.324074: 1.48 + 0.07 x 0.48148 = 1.51370.
        {1, 3.5f, 0.324074f, 1.51370f, 0, "between two columns"},
        // (2.25, 0.55) in table 2: row 2.0 gives 1.15, row 2.5 gives 1.195; halfway 1.1725.
        {2, 2.25f, 0.55f, 1.1725f, 0, "between rows and columns"},
        {1, 9.0f, 0.3f, 3.0f, 1, "beyond the last ratio: 3.0"},
        {1, 1.0f, 0.3f, 1.0f, 1, "below the first ratio: 1.0"},
        {2, 9.0f, 0.5f, 2.0f, 1, "3.0 limited to the second chart's 2.0"},
        {2, 9.0f, 0.05f, 2.0f, 1, "below the chart and beyond it: 3.0, limited"},
        // y above the chart: the nearest chart point, (5.0, 0.5) of table 1.
        {1, 5.0f, 0.6f, 2.05f, 1, "above the chart: clamped"},
        // Above the chart and beyond its ratios: (8, 1.0) of table 2.
        {2, 12.0f, 1.5f, 1.99f, 1, "above and beyond: the corner"},
        // Below the chart within its ratios: (3.0, 0.05) of table 1.
        {1, 3.0f, 0.01f, 1.15f, 1, "below the chart: clamped"},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A value from an earlier look-up must not survive.
        float value = 99.0f;
        if (c.table == 1) B_EXJTB1(c.x, c.y, value);
        else B_EXJTB2(c.x, c.y, value);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(c.table == 1 ? ZARR19(comp::kExpansionJoint) : ZARR20(comp::kExpansionJoint), c.flag);
    }
    // Each chart owns its flag; an in-range look-up clears it.
    float value = 0.0f;
    B_EXJTB1(9.0f, 0.3f, value);
    B_EXJTB2(3.0f, 0.5f, value);
    EXPECT_FLOAT_EQ(ZARR19(comp::kExpansionJoint), 1.0f);
    EXPECT_FLOAT_EQ(ZARR20(comp::kExpansionJoint), 0.0f);
    B_EXJTB1(3.0f, 0.3f, value);
    EXPECT_FLOAT_EQ(ZARR19(comp::kExpansionJoint), 0.0f);
    EXPECT_FLOAT_EQ(value, 1.41f);
}

// -------------------------------------------------------------- analysis

// One analysis call, every argument named. The joint of the tests: a 16 in
// shell, 0.5 in wall, Dj 22.375 in, tj 0.3125 in, knuckles 0.9375 in,
// flanges 1 in, Ls 10 in, lx 1 in, E = 29e6 psi throughout, 150 psi,
// Wt1 100, Wtp 50, Wsp 80, Wt2 20 psi.
struct Joint {
    float Ds = 16, ts = 0.5f, Es = 29e6f, Dj = 22.375f, tj = 0.3125f, Ej = 29e6f, to = 0.3125f;
    float ri = 0.9375f, ro = 0.9375f, li = 1, lo = 1, Ls = 10, lx = 1, Eo = 29e6f;
    std::int64_t n = 1;
    float P = 150, Wt1 = 100, Wtp = 50, Wsp = 80, Wt2 = 20;
    float selector = 2;

    // The same joint in SI (mm, MPa).
    Joint si() const {
        Joint j = *this;
        for (float* l : {&j.Ds, &j.ts, &j.Dj, &j.tj, &j.to, &j.ri, &j.ro, &j.li, &j.lo, &j.Ls, &j.lx}) *l *= 25.4f;
        for (float* s : {&j.Es, &j.Ej, &j.Eo, &j.P, &j.Wt1, &j.Wtp, &j.Wsp, &j.Wt2}) *s *= kPsiToMpa;
        return j;
    }
    float run() const {
        float Kc = 0;
        B_EXJANA({.Ds = Ds,
                  .ts = ts,
                  .Es = Es,
                  .Dj = Dj,
                  .tj = tj,
                  .Ej = Ej,
                  .to = to,
                  .ri = ri,
                  .ro = ro,
                  .li = li,
                  .lo = lo,
                  .Ls = Ls,
                  .lx = lx,
                  .Eo = Eo,
                  .n = n,
                  .P = P,
                  .Wt1 = Wt1,
                  .Wtp = Wtp,
                  .Wsp = Wsp,
                  .Wt2 = Wt2,
                  .Kc = Kc,
                  .case_selector = selector});
        return Kc;
    }
};

// The joint of the knuckle arrangements: to 0.375 in, Eo 27e6 psi, the given
// knuckles, flanges and number of joints; in SI when `si`.
Joint knuckled(float ri, float ro, float li, float lo, std::int64_t n, bool si) {
    Joint j;
    j.to = 0.375f;
    j.Eo = 27e6f;
    j.ri = ri, j.ro = ro, j.li = li, j.lo = lo, j.n = n;
    return si ? j.si() : j;
}

class ThickJointAnalysis : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        COMPONENT_WORKAREA_BLOCK = {};
        TS_DIFFEXP_BLOCK = {};
        OPERATING_CASE_TABLE = {};
    }
};

// Hand calculation of RCB-8 for the joint (US): Di 15, R1 = (15 + 0.3125)/2 =
// 7.65625, R2 = (22.375 - 0.3125)/2 = 11.03125, a = 1 + 0.9375 + 0.15625 =
// 2.09375; L1 = 2 sqrt(R1 t1) = 3.0935, beta1 = 1.285/sqrt(R1 t1) = 0.83076;
// D = 0.0916 x 29e6 x 0.3125^3 = 81,091 lb in; chi1 = 2.718^f with tau = 1.6,
// lambda = 1.3536, f = -0.019707: 0.98049; chi2 = 1 (tau = eps = 1).
// Knuckle: ra/tj = 3.5, ra/b = 1.09375/3.375 = 0.32407, chart 1 = 1.51370;
// F1 = 4.3 (15/0.3125)^-0.287 = 1.41564 (Di/tj = 48 < 160); k1 = k2 = 1
// (L/Di = 0.206 > 0.075): Kc = 2.14286. u1, u2, w1..w3 from A11..A23 and
// g1 = 8.9379e-6, g2 = 1.18971e-5, Delta = -2.12325e-8:
// K = 2 pi R1 D3 Kc / (u1 w1 + u2 w2 + w3) = 1,313,511 lb/in, Kj = K/2.
TEST_F(ThickJointAnalysis, FlangedAndFluedJointUsAndSi) {
    struct Expected {
        int word;
        float us;       // US value
        float si_scale; // the SI value is us x si_scale
        float rel;      // relative tolerance
        const char* what;
    };
    const Expected rows[] = {
        {tjw::kR1, 7.65625f, 25.4f, 1e-6f, "R1"},
        {tjw::kR2, 11.03125f, 25.4f, 1e-6f, "R2"},
        {tjw::rigidity(1), 0.980488f, 1, 1e-5f, "chi1"},
        {tjw::rigidity(2), 1.0f, 1, 0, "chi2: tau = eps = 1"},
        {tjw::kKnuckleFactor, 2.142857f, 1, 1e-5f, "Kc"},
        {tjw::kShellFactor1, 1.415638f, 1, 1e-5f, "F1"},
        {tjw::kCurveValue, 1.513704f, 1, 1e-5f, "chart 1 at (3.5, 0.32407)"},
        {tjw::kElementRate, 1313511.0f, kLbPerInToNPerMm, 2e-4f, "K"},
        {tjw::kSpringRate, 656755.5f, kLbPerInToNPerMm, 2e-4f, "Kj = K / 2"},
        // Plate bending stress 6/tj^2 (C1 + C2/r^2 + C3 r^2 + C4 ln(r/R2)).
        {tjw::plate_stress(1, 2), -48745.19f, kPsiToMpa, 5e-4f, "plate at R1, case 2"},
        {tjw::plate_stress(2, 4), 71568.84f, kPsiToMpa, 5e-4f, "plate at R2, case 4"},
        {tjw::plate_stress(1, 1), 18695.93f, kPsiToMpa, 5e-4f, "plate at R1, case 1"},
        {tjw::plate_stress(2, 7), 57755.67f, kPsiToMpa, 5e-4f, "plate at R2, case 7"},
        // The largest-moment root lies beyond R2 here: r3 = R2.
        {tjw::radius(3, 4), 11.03125f, 25.4f, 1e-6f, "r3, case 4"},
        {tjw::plate_stress(3, 4), 71568.84f, kPsiToMpa, 5e-4f, "plate at r3, case 4"},
        // |6 M/tm^2| + |N/tm|.
        {tjw::junction_stress(1, 4), 80406.5f, kPsiToMpa, 5e-4f, "inner junction, case 4"},
        {tjw::junction_stress(2, 5), 37637.0f, kPsiToMpa, 5e-4f, "outer junction, case 5"},
        // E (w + wb) / R at the stations.
        {tjw::hoop_stress(1, 1, 2), 4619.6f, kPsiToMpa, 1e-3f, "hoop, inner at the plate, case 2"},
        {tjw::hoop_stress(2, 1, 4), 9273.1f, kPsiToMpa, 1e-3f, "hoop, inner at the knuckle end, case 4"},
        {tjw::hoop_stress(2, 2, 4), -5371.1f, kPsiToMpa, 1e-3f, "hoop, outer at the knuckle end, case 4"},
        // Load pressures: W(4) = 100 - 20 + 80, W(7) = 160 - 50.
        {tjw::load(4), 160.0f, kPsiToMpa, 1e-6f, "W(4)"},
        {tjw::load(7), 110.0f, kPsiToMpa, 1e-6f, "W(7)"},
        {tjw::force(4), 0.5f * 7.65625f * 160.0f, kPsiToMpa * 25.4f, 1e-6f, "N(4) = R1 W / 2"},
    };
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        COMPONENT_WORKAREA_BLOCK = {};
        const Joint j = si ? Joint{}.si() : Joint{};
        const float Kc = j.run();
        EXPECT_NEAR(Kc, 2.142857f, 1e-5f);
        for (const Expected& r : rows) {
            SCOPED_TRACE(r.what);
            const float expected = si ? r.us * r.si_scale : r.us;
            EXPECT_NEAR(w(r.word), expected, std::fabs(expected) * r.rel + 1e-6f);
        }
        // Cases without pressure (1, 3, 6): no point of largest moment.
        for (int i : {1, 3, 6}) {
            EXPECT_EQ(w(tjw::radius(3, i)), 0.0f) << i;
            EXPECT_EQ(w(tjw::plate_stress(3, i)), 0.0f) << i;
            EXPECT_EQ(w(tjw::pressure(i)), 0.0f) << i;
        }
        EXPECT_FLOAT_EQ(w(tjw::kJoints), 1.0f);
    }
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// The knuckle configurations (same shell; to 0.375 in, Eo 27e6 psi where the
// outer element is the outer shell element), each by hand:
//  B ri 0.9375, ro 0.5: Kc = F1 C1(3.5, 0.32407) Cb(2.1, 0.19444) / Ca(3.5, 0.32407)
//    = 1.41564 x 1.51370 x 1.10378 / 1.21963 = 1.93933; Kj = 595,287 lb/in
//  C type 2 (ri = li = 0): Kc = F2 C2(3.5, 0.33333) = 1.19640 x 1.22333 = 1.46359; Kj 624,369
//  D type 3 (ro = lo = 0): Kc = F1 C1 F2 C2 / (F2 C2 - F1 C1 + F1 C1 F2 C2)
//    with C1(3.5, 0.32710) = 1.51794, C2 = 1.22084: 1.28087; Kj 513,328
//  E type 4, three joints: Kc = k1 k2 = 1; K = 1,116,751, Kj = K/6 = 186,125
TEST_F(ThickJointAnalysis, KnuckleConfigurations) {
    struct Row {
        float ri, ro, li, lo;
        std::int64_t n;
        float Kc, Kj, chi1, chi2;
        const char* what;
    };
    const Row rows[] = {
        {0.9375f, 0.5f, 1, 1, 1, 1.939308f, 595287.4f, 0.980488f, 0.975513f, "two knuckles of two radii"},
        {0, 0.9375f, 0, 1, 1, 1.463590f, 624368.9f, 1.0f, 0.980378f, "outer knuckle only"},
        {0.9375f, 0, 1, 0, 1, 1.280874f, 513328.2f, 0.980488f, 1.0f, "inner knuckle only"},
        {0, 0, 0, 0, 3, 1.0f, 186125.2f, 1.0f, 1.0f, "flanged only, three joints"},
    };
    for (const bool si : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (si ? " SI" : " US"));
            COMPONENT_WORKAREA_BLOCK = {};
            const float Kc = knuckled(r.ri, r.ro, r.li, r.lo, r.n, si).run();
            EXPECT_NEAR(Kc, r.Kc, 1e-5f);
            const float Kj = si ? r.Kj * kLbPerInToNPerMm : r.Kj;
            EXPECT_NEAR(w(tjw::kSpringRate), Kj, Kj * 2e-4f);
            EXPECT_NEAR(w(tjw::rigidity(1)), r.chi1, 1e-5f);
            EXPECT_NEAR(w(tjw::rigidity(2)), r.chi2, 1e-5f);
            EXPECT_FLOAT_EQ(w(tjw::kJoints), static_cast<float>(r.n));
        }
    }
}

// The chart points the curve-factor pages show, per knuckle arrangement (the
// joints above, tj = 0.3125 in): t, then each point's r + t/2, r/t, r/(R2 - R1)
// and chart value. First point: inner knuckle (chart 1), or the outer knuckle
// alone (chart 2); second: chart 2 at the outer knuckle (two radii) or at the
// inner one (inner only); third: chart 2 at the inner knuckle (two radii).
//  B ra = 0.9375 + 0.15625 = 1.09375, rb = 0.5 + 0.15625 = 0.65625, R2 - R1 = 3.375:
//    3.5, 0.32407, C1 1.51370; 2.1, 0.19444, Cb 1.10378; 3.5, 0.32407, Ca 1.21963
//  C rb = 1.09375, R2 - R1 = 3.28125: 3.5, 0.33333, C2 1.22333
//  D ra = 1.09375, R2 - R1 = 3.34375: 3.5, 0.32710, C1 1.51794; C2 1.22084
TEST_F(ThickJointAnalysis, CurveFactorPoints) {
    struct Point {
        float radius, x, y, value;  // radius in inches; 0 = the point is not used
    };
    struct Row {
        float ri, ro, li, lo;
        Point first, second, third;
        const char* what;
    };
    const Row rows[] = {
        {0.9375f, 0.5f, 1, 1, {1.09375f, 3.5f, 0.324074f, 1.51370f}, {0.65625f, 2.1f, 0.194444f, 1.10378f},
         {1.09375f, 3.5f, 0.324074f, 1.21963f}, "two knuckles of two radii"},
        {0, 0.9375f, 0, 1, {1.09375f, 3.5f, 0.333333f, 1.22333f}, {}, {}, "outer knuckle only"},
        {0.9375f, 0, 1, 0, {1.09375f, 3.5f, 0.327103f, 1.51794f}, {1.09375f, 3.5f, 0.327103f, 1.22084f}, {},
         "inner knuckle only"},
    };
    for (const bool si : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (si ? " SI" : " US"));
            COMPONENT_WORKAREA_BLOCK = {};
            knuckled(r.ri, r.ro, r.li, r.lo, 1, si).run();
            const float length = si ? 25.4f : 1.0f;
            EXPECT_NEAR(w(tjw::kCurveThickness), 0.3125f * length, 1e-5f * length);
            auto expect_point = [&](int radius, int x, int y, int value, const Point& p) {
                EXPECT_NEAR(w(radius), p.radius * length, 1e-5f * length) << radius;
                EXPECT_NEAR(w(x), p.x, 1e-5f) << x;
                EXPECT_NEAR(w(y), p.y, 2e-6f) << y;
                EXPECT_NEAR(w(value), p.value, 2e-5f) << value;
            };
            expect_point(tjw::kCurveRadius, tjw::kCurveX, tjw::kCurveY, tjw::kCurveValue, r.first);
            expect_point(tjw::kSecondRadius, tjw::kSecondX, tjw::kSecondY, tjw::kSecondValue, r.second);
            expect_point(tjw::kThirdRadius, tjw::kThirdX, tjw::kThirdY, tjw::kThirdValue, r.third);
        }
    }
}

// Knuckle factor limits and the rigidity factors at their edges.
TEST_F(ThickJointAnalysis, FactorLimits) {
    // Without an outer modulus the outer factor is 1 and its exponent 0
    // (outer knuckle: t2 = tj, tau = 0).
    Joint j;
    j.Eo = 0;
    j.to = 0;
    j.run();
    EXPECT_FLOAT_EQ(w(tjw::rigidity(2)), 1.0f);
    EXPECT_FLOAT_EQ(w(tjw::coeff(5, 2)), 0.0f);
    EXPECT_GT(w(tjw::kSpringRate), 0.0f);

    // A short shell (L1/Di below 0.075) lowers the factor: Ls = 0 gives
    // L1 = a1 = 2.09375, z = 0.13958 > 0.075 still; a 60 in shell of 0.25 in
    // wall with 0.125 in tj: Di/tj = 476 >= 160 and the short-element fit
    // k(z) = 0.961 - 11.293 z + 450.903 z^2 - 5647 z^3 + 23140 z^4.
    COMPONENT_WORKAREA_BLOCK = {};
    Joint k;
    k.Ds = 60, k.ts = 0.25f, k.tj = 0.125f, k.to = 0.125f, k.Dj = 66;
    k.ri = k.ro = 0.375f, k.li = k.lo = 0, k.Ls = 0, k.lx = 0;
    const float Kc = k.run();
    // a = 0.4375, R1 = 29.8125; L1 = min(0.4375, 2 sqrt(29.8125 x 0.125) = 3.861) = 0.4375;
    // z = 0.4375/59.5 = 0.0073529: k = 0.961 - 0.083037 + 0.024378 - 0.002245 + 0.000067 = 0.900163.
    EXPECT_NEAR(w(tjw::kShortFactor1), 0.900163f, 2e-5f);
    EXPECT_NEAR(w(tjw::kShellFactor1), 2.92f * std::pow(59.5f / 0.125f, -0.211f), 1e-5f);
    EXPECT_GE(Kc, 1.0f);
    EXPECT_LE(Kc, 3.0f);
    EXPECT_NEAR(Kc, std::clamp(w(tjw::kKnuckleFactor), 1.0f, 3.0f), 1e-6f);
}

// The trace line of each analysis names its joint thickness and diameter,
// also where the line is one kept from an earlier analysis: the new and the
// corroded joint in turn, a third joint, and after the run reset.
TEST_F(ThickJointAnalysis, TraceLineOfEachAnalysis) {
    Joint first, corroded, wider;
    corroded.tj = 0.25f;
    wider.Dj = 24.0f;
    const std::string head = " B_EXJANA - TEMA expansion joint, Thk and OD: ";
    const struct {
        const Joint* joint;
        const char* shown;
    } rows[] = {{&first, "0.3125 22.375"}, {&corroded, "0.25 22.375"}, {&first, "0.3125 22.375"},
                {&corroded, "0.25 22.375"},  {&wider, "0.3125 24"},     {&corroded, "0.25 22.375"},
                {&first, "0.3125 22.375"}};
    host_lines().clear();
    for (const auto& r : rows) r.joint->run();
    reset_run_state();
    wider.run();
    std::vector<std::string> expected;
    for (const auto& r : rows) expected.push_back(head + r.shown);
    expected.push_back(head + "0.3125 24");
    EXPECT_EQ(host_texts(HOST_TRACE), expected);
}

// Degenerate geometry: a warning of our own range, no stresses, Kj 0.
TEST_F(ThickJointAnalysis, DegenerateGeometryWarns) {
    struct Row {
        Joint j;
        const char* expected;
        const char* what;
    };
    Joint thin, equal_radii, no_modulus;
    thin.tj = 0;
    equal_radii.Dj = 15.0f + 2 * 0.3125f;  // R2 = (15.625 - 0.3125)/2 = R1 = 7.65625
    no_modulus.Es = 0;
    no_modulus.ri = 0;  // the shell is the inner element
    no_modulus.selector = 4;
    const Row rows[] = {
        {thin, "Message,Warning;2025;117;1.000000; 0;2.000000", "zero joint thickness"},
        {equal_radii, "Message,Warning;2025;117;2.000000; 0;2.000000", "outer radius not above the inner"},
        {no_modulus, "Message,Warning;2025;117;1.000000; 0;4.000000", "zero shell modulus, corroded"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clear_message_table();
        COMPONENT_WORKAREA_BLOCK = {};
        // What an earlier pass left must go.
        COMPONENT_WORKAREA(tjw::plate_stress(1, 2)) = 5;
        COMPONENT_WORKAREA(tjw::junction_stress(1, 2)) = 5;
        COMPONENT_WORKAREA(tjw::hoop_stress(1, 1, 2)) = 5;
        CURRENT_COMPONENT() = 1;
        const float Kc = r.j.run();
        EXPECT_FLOAT_EQ(Kc, 1.0f);
        EXPECT_EQ(w(tjw::kSpringRate), 0.0f);
        EXPECT_EQ(w(tjw::plate_stress(1, 2)), 0.0f);
        EXPECT_EQ(w(tjw::junction_stress(1, 2)), 0.0f);
        EXPECT_EQ(w(tjw::hoop_stress(1, 1, 2)), 0.0f);
        EXPECT_EQ(count(r.expected), 1) << message_lines();
        EXPECT_FLOAT_EQ(CURRENT_COMPONENT(), 1.0f);
    }
}

// Tube-pressure terms of the governing temperature cases (input item 1661 =
// 2, item 1105 not 2): P(5), P(7) and the tube-pressure parts of W(1), W(5),
// W(6), W(7) from TS_DIFFEXP, column 1 for the uncorroded, 2 for the corroded
// selector (words 79, 95, 87, 103 and 84, 100, 92, 108).
TEST_F(ThickJointAnalysis, TemperatureCaseTerms) {
    RAW_INPUT(1661) = 2;
    TS_DIFFEXP(45) = 120;
    TS_DIFFEXP(46) = 130;
    TS_DIFFEXP(79) = 11, TS_DIFFEXP(95) = 12, TS_DIFFEXP(87) = 13, TS_DIFFEXP(103) = 14;
    TS_DIFFEXP(84) = 21, TS_DIFFEXP(100) = 22, TS_DIFFEXP(92) = 23, TS_DIFFEXP(108) = 24;
    struct Row {
        float selector;
        float W1, W5, W6, W7;
    };
    // Wt1 - Wt2 = 80, Wsp = 80.
    const Row rows[] = {{2, -11, 80 - 12, 80 - 13, 160 - 14}, {4, -21, 80 - 22, 80 - 23, 160 - 24}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.selector);
        Joint j;
        j.selector = r.selector;
        j.run();
        EXPECT_FLOAT_EQ(w(tjw::load(1)), r.W1);
        EXPECT_FLOAT_EQ(w(tjw::load(5)), r.W5);
        EXPECT_FLOAT_EQ(w(tjw::load(6)), r.W6);
        EXPECT_FLOAT_EQ(w(tjw::load(7)), r.W7);
        EXPECT_FLOAT_EQ(w(tjw::load(2)), 80.0f);
        EXPECT_FLOAT_EQ(w(tjw::pressure(5)), 120.0f);
        EXPECT_FLOAT_EQ(w(tjw::pressure(7)), 130.0f);
        EXPECT_FLOAT_EQ(w(tjw::pressure(2)), 150.0f);
    }
    // Item 1105 = 2 keeps the design terms.
    RAW_INPUT(1105) = 2;
    Joint j;
    j.run();
    EXPECT_FLOAT_EQ(w(tjw::load(1)), -50.0f);
    EXPECT_FLOAT_EQ(w(tjw::pressure(5)), 150.0f);
}

}  // namespace

// The design search analyses a joint again and again under other loads, with
// other joints in between: an analysis of a joint met before leaves every word
// and chart flag as its first analysis did. Joint B (knuckles 4 in: ra/tj =
// 13.3) is off chart 1, the joint of the test (Dj 23.125 in) on it.
TEST_F(ThickJointAnalysis, AJointMetAgainLeavesWhatItsFirstAnalysisLeft) {
    Joint a = knuckled(0.9375f, 0.9375f, 1, 1, 1, false);
    a.Dj = 23.125f;
    Joint other_loads = a;
    other_loads.P = 200, other_loads.Wsp = 60, other_loads.Wt2 = 35;
    Joint b = a;
    b.Dj = 30.0f, b.ri = b.ro = 4.0f;

    const float first_Kc = other_loads.run();
    const ComponentBufferBlock first = COMPONENT_WORKAREA_BLOCK;
    const float first_flags[2] = {ZARR19(comp::kExpansionJoint), ZARR20(comp::kExpansionJoint)};
    EXPECT_FLOAT_EQ(first_flags[0], 0.0f);

    COMPONENT_WORKAREA_BLOCK = {};
    a.run();
    b.run();
    EXPECT_FLOAT_EQ(ZARR19(comp::kExpansionJoint), 1.0f);
    const float Kc = other_loads.run();
    EXPECT_EQ(Kc, first_Kc);
    EXPECT_FLOAT_EQ(ZARR19(comp::kExpansionJoint), first_flags[0]);
    EXPECT_FLOAT_EQ(ZARR20(comp::kExpansionJoint), first_flags[1]);
    for (int word = 1; word <= kStoreWords; ++word)
        EXPECT_EQ(std::memcmp(&COMPONENT_WORKAREA(word), &first.w(word), sizeof(float)), 0) << "word " << word;
}
