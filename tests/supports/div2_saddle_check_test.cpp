// The saddle check of ASME VIII-2 4.15 against hand calculations with the
// paragraph's formulas and Zick's published coefficients. The hand-worked
// vessel: Q = 10,000 lbf per saddle, A = 12 in, L = 240 in, Do = 24 in,
// t = 0.375 in (no corrosion), heads 6 in deep, b = 8 in, 120 degrees, no wear
// plate, no rings, P = 150 psi, S = 20,000 psi, E = 28.3e6 psi; so
// Rm = (24 - 0.375)/2 = 11.8125 in and A/Rm = 1.01587.
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/component_store.h"
#include "common/run_reset.h"
#include "common/saddle_geometry.h"
#include "common/saddle_results.h"
#include "example_run.h"
#include "input_text.h"
#include "materials/material_records.h"
#include "pressure_parts/cylinder_fixture.h"
#include "supports/div2_saddle_check.h"

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// B_ZICK6 with the pi of 3.1416 it has always used (ASME VIII-2 Table
// 4.15.1; hand values in double precision).
TEST(ZickHornCoefficient, FollowsTheDistanceRule) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        float theta_deg, ratio, expected;
    } rows[] = {
        // beta = pi - theta/2 = 2.0944; D = (sin b/b)^2 - 1/2 - sin 2b/(4b) =
        // 0.171034 - 0.5 + 0.103374 = -0.225592; K = numerator/(2 pi D) = 0.0528523
        // (Zick's table: 0.053 for 120 degrees and A/R >= 1).
        {120, 1.0f, 0.0528523f},
        {120, 3.0f, 0.0528523f},
        {120, nan, 0.0528523f},   // a ratio that cannot be compared takes K
        {120, 0.75f, 0.0330327f}, // K (1.5 x 0.75 - 0.5) = 0.625 K
        {120, 0.5f, 0.0132131f},  // K/4 up to 0.5 inclusive
        {120, 0.25f, 0.0132131f},
        {130, 1.0f, 0.0449215f},  // the wear-plate angle 13/12 x 120
        {150, 1.0f, 0.0316750f},  // Zick's table: 0.032
    };
    for (const Row& r : rows) {
        float k6 = -1.0f;
        B_ZICK6(r.ratio, r.theta_deg * kDeg, k6);
        EXPECT_NEAR(k6, r.expected, 2e-6f) << r.theta_deg << " " << r.ratio;
    }
    // The 3.1415927 form of the check itself gives 0.0528517: five digits agree.
    float k6 = 0;
    B_ZICK6(1.0f, 120 * kDeg, k6);
    EXPECT_NEAR(k6, 0.0528517f, 1e-6f * 1.5f);
}

struct Message {
    int number = 0, component = 0;
    double value1 = 0, value2 = 0;
};

class Div2Saddle : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        MATERIAL_RECORDS = {};
        SADDLE_RESULTS_BLOCK = {};
        SADDLE_GEOMETRY = {};
        vessel();
    }
    void TearDown() override {
        MATERIAL_RECORDS = {};
        SADDLE_RESULTS_BLOCK = {};
        SADDLE_GEOMETRY = {};
        CylinderRun::TearDown();
    }

    // The hand-worked vessel: `f` inches to the run's length unit, `lbf`
    // pound-force to its force unit, `psi` to its stress unit; the pressure
    // is given in psi (US) or bar (SI, x 0.1 to N/mm2 in the check).
    void vessel(float f = 1.0f, float lbf = 1.0f, float psi = 1.0f, float pressure = 150.0f) {
        EXCHANGER_TYPE() = 5.0f;
        ZOD(comp::kShell) = 24 * f;
        ZTKS(comp::kShell) = 0.375f * f;
        ZDIMA(comp::kShell) = 240 * f;
        ZDIMA(slot::kShellSide) = 0.0f;  // shell-side corrosion allowance
        ZDIMH(comp::kFrontHeadCover) = ZDIMH(comp::kRearHeadCover) = 6 * f;
        ZTYP(comp::kFrontHeadCover) = ZTYP(comp::kRearHeadCover) = 3;
        ZTKS(comp::kFrontHeadCover) = ZTKS(comp::kRearHeadCover) = 0.5f * f;
        ZDIMJ(comp::kFrontHeadCylinder) = 120;
        ZARR22(slot::kTubesheetShellSide) = ZARR23(slot::kTubesheetShellSide) = 10000 * lbf;
        ZARR23(comp::kSupportA) = ZARR23(comp::kSupportB) = 12 * f;
        ZDIMA(comp::kSupportA) = 30 * f;
        ZNO(slot::kSupportDetails) = 8 * f;
        ZTYP(slot::kShellSide) = pressure;
        CylinderMaterials& shell = MATERIAL_RECORDS.cylinders(1);
        shell.allowable = 20000 * psi;
        shell.modulus = 28.3e6f * psi;
        shell.group = 1;
        for (int r = 1; r <= 3; ++r) {
            MATERIAL_RECORDS.covers(r).allowable = 20000 * psi;
            MATERIAL_RECORDS.covers(r).group = 1;
        }
    }
    // Record 1 of a head's stored section: thickness, outside diameter and
    // corrosion allowance it was designed with.
    static void store_head(int component, float thickness, float outside, float corrosion) {
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(4) = thickness;
        COMPONENT_RECORD(5) = outside;
        COMPONENT_RECORD(13) = corrosion;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 4, component, not_stored);
        ASSERT_EQ(not_stored, 0);
    }
    static float w(int word) { return SADDLE_RESULTS(word); }

    // The Warning lines of the results-transfer file.
    std::vector<Message> warnings() {
        std::vector<Message> out;
        std::istringstream lines(message_lines());
        std::string line;
        const std::string head = "Message,Warning;";
        while (std::getline(lines, line)) {
            if (line.rfind(head, 0) != 0) continue;
            Message m;
            int int1 = 0;
            if (std::sscanf(line.c_str() + head.size(), "%d;%d;%lf;%d;%lf", &m.number, &m.component, &m.value1,
                            &int1, &m.value2) == 5)
                out.push_back(m);
        }
        return out;
    }
    std::vector<int> numbers_for(int component) {
        std::vector<int> out;
        for (const Message& m : warnings())
            if (m.component == component) out.push_back(m.number);
        return out;
    }
    // The last line of `number` for `component`.
    std::optional<Message> find(int number, int component) {
        std::optional<Message> last;
        for (const Message& m : warnings())
            if (m.number == number && m.component == component) last = m;
        return last;
    }
};

void expect_rel(float actual, double expected, const char* what, double rel = 2e-5) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
}

// ASME VIII-2 Table 4.15.1 at 120 degrees: Delta = pi/6 + 5 theta/12 =
// 1.396263, alpha = 0.95 (pi - theta/2) = 1.989675, beta = 2.094395. Zick's
// published values for 120 degrees: pi K1 0.335, K2 1.171, K3 0.880, K4
// 0.401, K5 0.760, K6 0.053.
TEST_F(Div2Saddle, CoefficientsAt120Degrees) {
    B_SAD415();
    const struct {
        int word;
        double expected;
        const char* name;
    } rows[] = {
        {118, 0.1066111, "K1"},   // (D + sin D cos D - 2 sin^2 D/D)/(pi (sin D/D - cos D))
        {119, 0.1923480, "K1*"},  // the same over pi (1 - sin D/D)
        {120, 1.1706945, "K2"},   // sin a/(pi - a + sin a cos a)
        {121, 0.8799039, "K3"},
        {122, 0.4010560, "K4"},
        {123, 0.7602579, "K5"},
        {124, 0.0528517, "K6"},
        {125, 0.3404737, "Ka"},
        // rho by the curve fit of note 4: 93.7099 degrees (the table: 93.667)
        {126, 0.2711349, "Kb"},  // ((pi - b) cot b - 1/2) cos rho + rho sin rho, / 2 pi
        {127, 0.0580888, "Kc"},
        {128, 0.2035218, "K"},   // (1 + cos b - sin^2 b/2)/(pi - b + sin b cos b)
        {160, 1.3962634, "Delta"},
        {161, 1.9896753, "alpha"},
        {162, 2.0943951, "beta"},
    };
    for (const auto& r : rows) expect_rel(w(r.word), r.expected, r.name, 1e-5);
    EXPECT_NEAR(3.14159265f * w(118), 0.335f, 5e-4f);
    EXPECT_NEAR(w(120), 1.171f, 5e-4f);
    EXPECT_NEAR(w(121), 0.880f, 5e-4f);
    EXPECT_NEAR(w(122), 0.401f, 5e-4f);
    EXPECT_NEAR(w(123), 0.760f, 5e-4f);
    EXPECT_NEAR(w(124), 0.053f, 5e-4f);
}

// The hand-worked vessel in US customary units and in SI (N, mm, N/mm2;
// 150 psi = 10.342136 bar), both saddles alike. By eq. 4.15.1-4.15.3:
// M1 = -Q A [1 - (1 - A/L + (Rm^2 - h2^2)/(2 A L))/(1 + 4 h2/(3 L))] = -7,590.02
// lbf in; M2 = Q L/4 [(1 + 2 (Rm^2 - h2^2)/L^2)/(1 + 4 h2/(3 L)) - 4 A/L] =
// 462,732.6; T = Q (L - 2A)/(L + 4 h2/3) = 8,709.68 lbf; P Rm/(2t) = 2,362.5
// psi, pi Rm^2 t = 164.39 in3: sigma1 = -452.41, sigma2 = 5,177.41; A/Rm >= 0.5:
// sigma3* = 2362.5 + 7590.02/(K1 164.39) = 2,795.59, sigma4* = 2,122.46,
// tau2 = K2 T/(Rm t) = 2,301.83; B = 8 + 1.56 sqrt(Rm t) = 11.28330:
// sigma5 = -K5 Q 0.1/(t B) = -179.677; L >= 8 Rm: sigma6 = -Q/(4 t B) -
// 3 K6 Q/(2 t^2) = -6,228.36 psi; Sc = t E/(16 Rm) = 56,150.8 psi.
TEST_F(Div2Saddle, StressesOfTheHandWorkedVessel) {
    struct Case {
        const char* units;
        double Rm, M1, M2, T, s1, s2, s3, s4, tau, s5, s6;
    } cases[] = {
        {"US", 11.8125, -7590.017, 462732.56, 8709.677, -452.4150, 5177.415, 2795.587, 2122.456, 2301.826, -179.6774,
         -6228.362},
        // SI: Q 44,482.2 N, A 304.8, L 6096, Do 609.6, t 9.525, h2 152.4, b 203.2 mm,
        // E 195,121.5 N/mm2: sigma2 = 5,177.41 x 0.0068948 = 35.697 N/mm2.
        {"SI", 300.0375, -857556.77, 52281759.4, 38742.575, -3.119291, 35.69702, 19.27490, 14.63382, 15.87053,
         -1.238832, -42.94304},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        if (c.units[0] == 'S') {
            si();
            vessel(25.4f, 4.4482216f, 0.0068947573f, 10.342136f);
        }
        SADDLE_RESULTS_BLOCK = {};
        B_SAD415();
        expect_rel(w(17), c.Rm, "Rm");
        for (int i = 0; i < 2; ++i) {
            expect_rel(w(31 + i), c.M1, "M1");
            expect_rel(w(33 + i), c.M2, "M2");
            expect_rel(w(35 + i), c.T, "T");
            expect_rel(w(43 + i), c.s1, "sigma1");
            expect_rel(w(45 + i), c.s2, "sigma2");
            expect_rel(w(55 + i), c.s3, "sigma3 that applies (sigma3*)");
            expect_rel(w(57 + i), c.s4, "sigma4 that applies (sigma4*)");
            expect_rel(w(66 + i), c.tau, "tau that applies (tau2)");
            expect_rel(w(140 + i), c.tau, "tau2");
            expect_rel(w(74 + i), c.s5, "sigma5");
            expect_rel(w(76 + i), c.s6, "sigma6, L >= 8 Rm");
            expect_rel(w(80 + i), c.s6, "sigma6 that applies");
        }
        EXPECT_EQ(w(61), 0.0f);  // no tau1 and no tau3 without rings at A/Rm >= 0.5
        EXPECT_EQ(w(63), 0.0f);
        EXPECT_EQ(w(78), 0.0f);  // no short-vessel form
        EXPECT_NEAR(w(27), 1.015873f, 1e-6f);
        EXPECT_TRUE(numbers_for(47).empty());
    }
}

// Cases at the rule's edges, US customary (hand values by the same formulas).
TEST_F(Div2Saddle, EdgesOfTheRules) {
    // A/Rm = 0.5 exactly (A = 5.90625 in): K6 = K/4 = 0.0132129; the
    // unstiffened sigma3* 2,432.37 and sigma4* 2,323.78 and tau2 2,431.70 apply
    // (M1 -1,224.44, T 9,201.11); sigma6 = -886.20 - 1,114.02 = -2,000.22.
    ZARR23(comp::kSupportA) = ZARR23(comp::kSupportB) = 5.90625f;
    B_SAD415();
    expect_rel(w(41), 0.0132129, "K6 at 0.5");
    expect_rel(w(55), 2432.367, "sigma3*");
    expect_rel(w(57), 2323.775, "sigma4*");
    expect_rel(w(66), 2431.704, "tau2");
    expect_rel(w(80), -2000.223, "sigma6");

    // L = 80 in < 8 Rm = 94.5: sigma6 = -886.20 - 12 K6 Q Rm/(L t^2) =
    // -886.20 - 6,363.96 = -7,250.16 (M1 -21,390.05, M2 67,700.86).
    vessel();
    ZDIMA(comp::kShell) = 80;
    SADDLE_RESULTS_BLOCK = {};
    B_SAD415();
    expect_rel(w(167), 94.5, "8 Rm");
    expect_rel(w(78), -7250.162, "sigma6, L < 8 Rm");
    expect_rel(w(80), -7250.162, "sigma6 that applies");
    EXPECT_EQ(w(76), 0.0f);
    expect_rel(w(43), 1950.659, "sigma1");
    expect_rel(w(45), 2774.341, "sigma2");

    // Load condition 2 (input item 1105): Sc x 1.35. With E = 0.2e6 psi,
    // Sc = 0.375 x 0.2e6/(16 x 11.8125) = 396.83 < |sigma1| = 452.41: message
    // 832; x 1.35 = 535.71, no message.
    for (float condition : {1.0f, 2.0f}) {
        vessel();
        MATERIAL_RECORDS.cylinders(1).modulus = 0.2e6f;
        RAW_INPUT(1105) = condition;
        SADDLE_RESULTS_BLOCK = {};
        B_SAD415();
        expect_rel(w(114), condition == 2.0f ? 535.7143 : 396.8254, "Sc");
        expect_rel(w(112), condition == 2.0f ? 1.35 : 1.0, "kc");
    }
    const std::optional<Message> m = find(msg::kSaddleSigma1Buckling, 47);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->value1, -452.415, 0.01);
    EXPECT_NEAR(m->value2, 396.825, 0.01);
}

// A wear plate of SA-285 C like material (15,700 psi at 100 F) against
// S = 20,000 psi: eta = 0.785; b1 = min(11.28330, 2 x 30) = 11.28330, its
// width rounded up to 1/16 = 11.3125 in.
TEST_F(Div2Saddle, WearPlate) {
    asme_files({lookup_test::substitute_plate()});
    ZDIMD(comp::kSupportA) = 1107;
    ZNO(slot::kShellSide) = 100;
    struct Case {
        float tr;
        double s5, s6, s7;
    } cases[] = {
        // tr 1.0 > 2t: te = 0.375 + 0.785 = 1.16; sigma5 = -K5 Q 0.1/(b1 te) =
        // -58.0854; sigma6 = -Q/(4 te b1) - 3 K6 Q/(2 te^2) = -780.167. At the
        // plate's edge, theta1 = 130 degrees: K6 0.0449215, Bw = 11.3125 +
        // 3.28330 = 14.59580: sigma7 = -456.75 - 4,791.63 = -5,248.38 applies.
        {1.0f, -58.08535, -780.1671, -5248.380},
        // tr 0.75 = 2t: te 0.96375; sigma5 -69.9134, sigma6 -1,083.44 applies.
        {0.75f, -69.91337, -1083.436, 0.0},
    };
    for (const Case& c : cases) {
        ZDIMF(slot::kSupportDetails) = c.tr;
        SADDLE_RESULTS_BLOCK = {};
        B_SAD415();
        EXPECT_FLOAT_EQ(w(3), 15700.0f);
        EXPECT_FLOAT_EQ(w(30), 15700.0f);  // the smaller of S and the plate's
        expect_rel(w(169), 0.785, "eta");
        expect_rel(w(23), 11.28330, "b1");
        EXPECT_FLOAT_EQ(w(24), 11.3125f);
        expect_rel(w(26), 130.0, "theta1");
        expect_rel(w(70), c.s5, "sigma5 with the plate");
        expect_rel(w(74), c.s5, "sigma5 that applies");
        expect_rel(w(82), c.s6, "sigma6 with the plate");
        expect_rel(w(86), c.s7, "sigma7");
        expect_rel(w(80), c.tr > 0.75f ? c.s7 : c.s6, "horn stress that applies");
        expect_rel(w(68), -179.6774, "sigma5 of the bare shell");
    }
}

// Saddles close to the heads (A = 5 in, A/Rm = 0.42328) of a vessel without
// a bundle: head 5 ellipsoidal (code 2), head 6 of code 3, both 0.5 in thick,
// 24 in outside, c 1/16 in: th = 0.4375, Rh = 23/2 + 0.0625 = 11.5625 in.
// tau3* = K3 Q/(Rm th) = 1,702.61; sigma_h = K4 Q/(Rm th) + P Rh/(2 th) =
// 776.04 + 1,982.14 = 2,758.18 (code 3) and 776.04 + 1,982.14 x Rh/h2 =
// 4,595.80 (code 2); the stiffened sigma3 2,365.75 and tau3 = K3 Q/(Rm t) =
// 1,986.38 apply.
TEST_F(Div2Saddle, HeadsOfAVesselWithoutBundle) {
    ZARR23(comp::kSupportA) = ZARR23(comp::kSupportB) = 5;
    ZTYP(comp::kFrontHeadCover) = 2;
    store_head(5, 0.5f, 24, 0.0625f);
    store_head(6, 0.5f, 24, 0.0625f);
    B_SAD415();
    expect_rel(w(131), 0.4375, "th");
    expect_rel(w(133), 11.5625, "Rh");
    EXPECT_EQ(w(129), 2.0f);
    EXPECT_EQ(w(130), 3.0f);
    expect_rel(w(143), 1702.611, "tau3*");
    expect_rel(w(59), 4595.796, "sigma_h, ellipsoidal");
    expect_rel(w(60), 2758.185, "sigma_h");
    expect_rel(w(145), 4595.796, "sigma_h copy");
    EXPECT_FLOAT_EQ(w(149), 25000.0f);
    EXPECT_FLOAT_EQ(w(155), 16000.0f);
    expect_rel(w(55), 2365.746, "sigma3 (stiffened by the heads)");
    expect_rel(w(66), 1986.379, "tau3");
    expect_rel(w(63), 1986.379, "tau3 pair");
    EXPECT_EQ(w(140), 0.0f);
    expect_rel(w(41), 0.0132129, "K6 = K/4");
    EXPECT_TRUE(numbers_for(47).empty());

    // The same with an allowable of 3,600 psi for head 5: 1.25 Sh = 4,500 <
    // 4,595.80 (message 838) and 0.8 Sh = 2,880 > 1,702.61 (no 837).
    MATERIAL_RECORDS.covers(1).allowable = 3600;
    B_SAD415();
    const std::optional<Message> m = find(msg::kSaddleHeadStressAbove, 47);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->value1, 4595.80, 0.05);
    EXPECT_NEAR(m->value2, 4500.0, 1e-3);
    EXPECT_FALSE(find(msg::kSaddleHeadShearAbove, 47));
    EXPECT_TRUE(numbers_for(48).empty());
}

// A shell cover closing the rear end (input item 202 = 7) of an exchanger
// with a bundle: end 2 takes component 7 with its own allowable stress and
// group (18,000 psi, group 3: shear limit 0.6 Sh = 10,800).
TEST_F(Div2Saddle, ShellCoverAtTheRearEnd) {
    EXCHANGER_TYPE() = 2.0f;
    RAW_INPUT(202) = 7;
    ZDIMA(comp::kShellCover) = 6;
    ZTYP(comp::kShellCover) = 3;
    ZTKS(comp::kShellCover) = 0.5f;
    store_head(7, 0.5f, 24, 0.0625f);
    MATERIAL_RECORDS.covers(3).allowable = 18000;
    MATERIAL_RECORDS.covers(3).group = 3;
    ZARR23(comp::kSupportA) = ZARR23(comp::kSupportB) = 5;
    B_SAD415();
    EXPECT_EQ(w(19), 0.0f);  // end 1 has no head of its own here
    EXPECT_EQ(w(131), 0.0f);
    EXPECT_FLOAT_EQ(w(20), 6.0f);
    expect_rel(w(132), 0.4375, "th of the cover");
    EXPECT_FLOAT_EQ(w(148), 18000.0f);
    EXPECT_FLOAT_EQ(w(153), 3.0f);
    EXPECT_FLOAT_EQ(w(156), 10800.0f);
    expect_rel(w(60), 2758.185, "sigma_h of the cover");
    EXPECT_TRUE(numbers_for(48).empty());
}

// Stiffening rings (input item 1195 = 2) with the Zick analysis's ring: A 3
// in2, c1 2, c2 1.5 in, I 4 in4, ring allowable 17,500 psi.
// In the plane: -Ka Q/A -+ K6 Q Rm c/I = -1,134.91 -+ 3,121.56 (c1) or
// 2,341.17 (c2); beside: -Kb Q/A +- Kc Q Rm c/I = -903.78 +- 3,430.87 (c1) or
// 2,573.15 (c2). sigma5 = -K5 Q 0.1/A = -253.419; tau1 = T/(pi Rm t) = 625.863.
TEST_F(Div2Saddle, StiffeningRings) {
    RAW_INPUT(1195) = 2;
    SADDLE_RESULTS(4) = 3;
    SADDLE_RESULTS(9) = 2;
    SADDLE_RESULTS(10) = 1.5f;
    SADDLE_RESULTS(12) = 4;
    SADDLE_RESULTS(14) = 17500;
    B_SAD415();
    EXPECT_FLOAT_EQ(w(137), 3.0f);
    const double in_plane[4] = {-4256.468, 1206.254, 1986.643, -3476.079};
    const double beside[4] = {2527.087, -3476.936, -4334.653, 1669.369};
    for (int n = 0; n < 4; ++n) {
        expect_rel(w(90 + 2 * n), in_plane[n], "ring in the plane");
        expect_rel(w(91 + 2 * n), in_plane[n], "ring in the plane, saddle 2");
        expect_rel(w(100 + 2 * n), beside[n], "ring beside", 5e-5);
    }
    expect_rel(w(72), -253.4193, "sigma5 of the ring");
    expect_rel(w(74), -253.4193, "sigma5 that applies");
    expect_rel(w(98), -179.6774, "sigma5 of the shell");
    expect_rel(w(66), 625.8628, "tau1 applies");
    expect_rel(w(61), 625.8628, "tau1");
    expect_rel(w(139), 625.8628, "tau1 word");
    EXPECT_EQ(w(140), 0.0f);
    expect_rel(w(55), 2408.672, "sigma3 stiffened by the ring");
    EXPECT_FLOAT_EQ(w(157), 6243.0f);  // trunc(K6 Q Rm) = trunc(6,243.11)
    EXPECT_FLOAT_EQ(w(135), 6861.0f);  // trunc(Kc Q Rm) = trunc(6,861.74)
    EXPECT_FLOAT_EQ(w(171), 21875.0f);
    EXPECT_TRUE(numbers_for(47).empty());

    // S = 1,000 psi and a ring allowable of 2,000: |1,986.64| > 1,250 (841),
    // |-3,476.08| > 2,500 (842); the horn message 840 is not judged with rings.
    MATERIAL_RECORDS.cylinders(1).allowable = 1000;
    SADDLE_RESULTS(14) = 2000;
    B_SAD415();
    const std::optional<Message> ring_shell = find(msg::kSaddleRingShellStressAbove, 48);
    ASSERT_TRUE(ring_shell);
    EXPECT_NEAR(ring_shell->value1, 1986.64, 0.05);
    EXPECT_NEAR(ring_shell->value2, 1250.0, 1e-3);
    const std::optional<Message> ring = find(msg::kSaddleRingEdgeStressAbove, 47);
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->value1, 3476.08, 0.05);
    EXPECT_NEAR(ring->value2, 2500.0, 1e-3);
    EXPECT_FALSE(find(msg::kSaddleHornStressAbove, 47));
}

// S = 2,000 psi: the stresses of the hand-worked vessel above their limits
// are reported once each per saddle, in order, with their values.
TEST_F(Div2Saddle, StressesAboveTheirLimits) {
    MATERIAL_RECORDS.cylinders(1).allowable = 2000;
    B_SAD415();
    B_SAD415();  // a second pass reports nothing new
    const std::vector<int> expected = {829, 830, 831, 836, 840};
    EXPECT_EQ(numbers_for(47), expected);
    EXPECT_EQ(numbers_for(48), expected);
    const struct {
        int number;
        double value1, value2;
    } rows[] = {
        {829, 5177.415, 2000},   // |sigma2|, S
        {830, 2795.587, 2000},   // |sigma3*|, S
        {831, 2122.456, 2000},   // |sigma4*|, S
        {836, 2301.826, 1600},   // |tau2|, 0.8 S (group 1)
        {840, -6228.362, 2500},  // sigma6, 1.25 S
    };
    for (const auto& r : rows) {
        const std::optional<Message> m = find(r.number, 48);
        ASSERT_TRUE(m) << r.number;
        EXPECT_NEAR(m->value1, r.value1, 0.01) << r.number;
        EXPECT_NEAR(m->value2, r.value2, 1e-3) << r.number;
    }
}

// Values the formulas divide by: the saddle is not checked (its words stay
// 0) and warning 2018 names it with the cause; the other saddle is checked.
TEST_F(Div2Saddle, ZeroDivisors) {
    struct Case {
        const char* what;
        void (*set)();
        bool saddle1_checked;
        float cause, value;
    } cases[] = {
        {"saddle 2 at distance 0", [] { ZARR23(comp::kSupportB) = 0; }, true, 1, 0},
        {"wall all corrosion", [] { ZDIMA(slot::kShellSide) = 0.375f; }, false, 2, 0},
        {"no shell length", [] { ZDIMA(comp::kShell) = 0; }, false, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_message_table();  // as the calculation driver does for every run
        vessel();
        c.set();
        SADDLE_RESULTS_BLOCK = {};
        B_SAD415();
        const std::optional<Message> m = find(sadmsg::kZeroDivisor, 48);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->value1, c.cause);
        EXPECT_EQ(m->value2, c.value);
        EXPECT_EQ(w(46), 0.0f);
        EXPECT_EQ(w(81), 0.0f);
        EXPECT_EQ(w(34), 0.0f);
        if (c.saddle1_checked) expect_rel(w(45), 5177.415, "saddle 1");
        else EXPECT_TRUE(find(sadmsg::kZeroDivisor, 47));
        for (int n = 828; n <= 842; ++n) EXPECT_FALSE(find(n, 48)) << n;
    }
}

// Divisors of one part of the check: the part is left out with warning 2018,
// the rest is checked.
TEST_F(Div2Saddle, ZeroDivisorsOfOnePart) {
    // A wear plate with saddle 1 at position 0: b1 = min(11.28, 0) = 0; the
    // bare shell's sigma5 and sigma6 apply.
    ZDIMF(slot::kSupportDetails) = 1.0f;
    ZDIMA(comp::kSupportA) = 0;
    B_SAD415();
    const std::optional<Message> plate = find(sadmsg::kZeroDivisor, 47);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->value1, 5.0);
    expect_rel(w(74), -179.6774, "bare sigma5");
    expect_rel(w(80), -6228.362, "bare sigma6");

    // Rings without a moment of inertia: the ring's combinations stay 0.
    clear_message_table();
    vessel();
    ZDIMF(slot::kSupportDetails) = 0;
    RAW_INPUT(1195) = 2;
    SADDLE_RESULTS(4) = 3;
    SADDLE_RESULTS(12) = 0;
    B_SAD415();
    const std::optional<Message> ring = find(sadmsg::kZeroDivisor, 48);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->value1, 6.0);
    EXPECT_EQ(w(94), 0.0f);
    expect_rel(w(73), -253.4193, "ring sigma5");
}

TEST_F(Div2Saddle, EllipsoidalHeadWithoutDepth) {
    ZARR23(comp::kSupportA) = ZARR23(comp::kSupportB) = 5;
    ZTYP(comp::kRearHeadCover) = 2;
    ZDIMH(comp::kRearHeadCover) = 0;
    store_head(6, 0.5f, 24, 0.0625f);
    B_SAD415();
    const std::optional<Message> m = find(sadmsg::kZeroDivisor, 48);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->value1, 7.0);
    EXPECT_EQ(w(60), 0.0f);
    expect_rel(w(144), 1702.611, "tau3* still judged");
}

// Each run starts the check's blocks from 0.
TEST_F(Div2Saddle, RunResetClearsTheBlocks) {
    B_SAD415();
    ASSERT_NE(w(17), 0.0f);
    reset_run_state();
    EXPECT_EQ(SADDLE_RESULTS(17), 0.0f);
    EXPECT_EQ(SADDLE_RESULTS(45), 0.0f);
    EXPECT_EQ(SADDLE_GEOMETRY.unit_system, 0);
    EXPECT_EQ(SADDLE_GEOMETRY.shell_outside_diameter, 0.0f);
}

// The shipped receiver without a bundle (30 in x 0.375 in, c 1/16 in, two
// 120 degree saddles) as a Division 2 run (item 1998 = 2), its shell length
// (item 457) left out: the calculation driver runs the check once after the
// saddle loop. t = 0.3125, Rm = (30 - 0.3125)/2 = 14.84375 in. The run has
// no shell length, so the Zick
// analysis is skipped (warning 2043, saddle 1) and places no saddle at a
// distance from its head; the saddles still carry half the weight each, so
// each saddle's check stops at the distance it divides by (message 2018,
// value 1, saddles 47 and 48) and reports nothing else.
class Div2SaddleRun : public DesignRunTest {};

TEST_F(Div2SaddleRun, ReceiverAsDivisionTwo) {
    RunFolders f;
    stage_design_tables(f);
    std::string text = without_item(example_text("NOBUNDLE"), 457);
    const std::string from = "\"ASME division\",\"1 Division 1\",\"\",\"1\",1998,1";
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"ASME division\",\"2 Division 2\",\"\",\"1\",1998,2");
    f.put(f.work, "NOBUNDLE.ZTT", text);
    const std::string results = run_design(f, "NOBUNDLE");
    EXPECT_FLOAT_EQ(SADDLE_RESULTS(16), 0.3125f);
    EXPECT_FLOAT_EQ(SADDLE_RESULTS(17), 14.84375f);
    EXPECT_GT(SADDLE_RESULTS(116), 0.0f);  // the shell's allowable stress
    EXPECT_FLOAT_EQ(SADDLE_RESULTS(170), 1.25f * SADDLE_RESULTS(116));
    EXPECT_EQ(SADDLE_GEOMETRY.unit_system, 1);
    const std::string lines = read_file(results);
    // No warning of either saddle (components 47 and 48).
    std::istringstream in(lines);
    std::string line;
    const std::string head = "Message,Warning;";
    int saddle_warnings = 0, no_length = 0, no_distance = 0;
    while (std::getline(in, line)) {
        int number = 0, component = 0;
        float which = 0;
        if (line.rfind(head, 0) == 0 &&
            std::sscanf(line.c_str() + head.size(), "%d;%d;%f", &number, &component, &which) == 3 &&
            (component == 47 || component == 48)) {
            ++saddle_warnings;
            if (number == 2018 && which == 3.0f) ++no_length;
            if (number == 2018 && which == 1.0f) ++no_distance;
        }
    }
    EXPECT_EQ(saddle_warnings, 3) << lines;
    EXPECT_EQ(no_distance, 2) << lines;
    EXPECT_EQ(no_length, 0) << lines;
    EXPECT_NE(lines.find("Message,Warning;2043;47;"), std::string::npos) << lines;
}

}  // namespace
