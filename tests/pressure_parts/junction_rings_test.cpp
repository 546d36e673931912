// Cone-to-cylinder junction rings (ASME VIII-1 Appendices 1-5 and 1-8)
// against hand calculations: a 45 degree cone on a 48 in (inside) cylinder,
// cylinder 0.5 in (required 0.5 in), cone 0.75 in (required 0.6 in),
// c 0.125 in, P 300 psi, S 15,000 psi for cylinder and cone, E1 1, no
// loads, SA-516 70 (E 28.8e6 psi at 200 F).
#include <cmath>

#include "common/flange_input.h"
#include "common/ring_results.h"
#include "cylinder_fixture.h"
#include "pressure_parts/junction_rings.h"

using namespace cylinder_test;

namespace {

TEST_F(CylinderRun, DeltaTables) {
    const struct {
        float (*table)(float);
        float x, delta;
    } cases[] = {
        {delta_large_end, 0.0095f, 30}, {delta_large_end, 0.0045f, 22}, {delta_large_end, 0.0075f, 27.75f},
        {delta_small_end, 0.13f, 30},   {delta_small_end, 0.03f, 15},   {delta_external, 0.36f, 60},
        {delta_external, 0.0035f, 6},   {delta_external, 0.001f, 2.5f}, {delta_large_end, 0.0005f, 5.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.table(c.x), c.delta, 1e-4f) << c.x;
}

class RingRun : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        RUN_CONTROL(rc::kRound19) = 0.1875f;
        RAW_INPUT(1613) = 1;  // E1 of the front cone's joint
    }
    // The junction in the run's units (f: 1 inch, 25.4 mm).
    void junction(float f, float cylinder_id = 48) {
        FLANGE_INPUT_BLOCK = {};
        RING_RESULTS_BLOCK = {};
        const float stress = f == 1.0f ? 15000.0f : 15000.0f * 0.006894757f;
        FLANGE_INPUT(1) = cylinder_id * f;
        FLANGE_INPUT(3) = FLANGE_INPUT(4) = 0.5f * f;
        FLANGE_INPUT(5) = (cylinder_id + 1.0f) * f;
        FLANGE_INPUT(6) = stress;
        FLANGE_INPUT(13) = 0.125f * f;
        FLANGE_INPUT(14) = 1109;
        FLANGE_INPUT(123) = 0.6f * f;
        FLANGE_INPUT(124) = 0.75f * f;
        FLANGE_INPUT(126) = stress;
        FLANGE_INPUT(134) = 1109;
    }
    // The front cone's geometry for the external check (f: 1 inch, 25.4 mm):
    // shell 49 in, small end 25 in, cone 12 in long, cylinder 24 in, 200 F.
    static void external_geometry(float f, float pressure_psi) {
        TS_EXTERNAL_PRESSURE() = f == 1.0f ? pressure_psi : pressure_psi * 0.006894757f;
        ZOD(comp::kShell) = 49 * f;
        ZDIMC(comp::kFrontHeadCover) = 25 * f;
        ZDIMP(comp::kLiftingLugFirst) = 12 * f;
        ZDIMA(comp::kFrontHeadCylinder) = 24 * f;
        ZDIMQ(slot::kTubeSide) = f == 1.0f ? 200.0f : 93.33f;
    }
    struct Ring {
        float type = 0, material = 0, od = 0, thickness = 0, height = 0, shortfall = 0, alternative = 0, delta = 0,
              id = 0;
        float junction[100] = {};
    };
    Ring ring(int component, float end, float pressure, float flag = 0) {
        Ring r;
        const float temperature[3] = {UNIT_SYSTEM() >= 2.0f ? 93.33f : 200.0f, 0, 0};
        CURRENT_COMPONENT() = static_cast<float>(component);
        B_RINGS(flag, end, pressure, temperature, 45.0f, r.type, r.material, r.od, r.thickness, r.height, r.shortfall,
                r.alternative, r.delta, r.id, r.junction, component);
        return r;
    }
};

// Large end (ring 185): x = 300/15000 = 0.02 above Table 1-5.1: Delta 30;
// Q = P R/2 = 3600 lbf/in; A_r = (Q R/(S E1))(1 - 30/45) tan 45 = 1.920 in2;
// A_e = (t_c - t_r) sqrt(R t_c / cos 45) = 0.15 x 4.6058 = 0.6909 in2;
// shortfall 1.2291 in2. Bar: h = sqrt(R t_s) = 3 in, t = 1.2291/3 -> 7/16 in;
// h trimmed to 2.75 in (1.2031 in2, short) and one step back: 2.8125 in
// (1.2305 in2). Cylinder alternative 0.5 + 1.2291/3 = 0.9097 -> 15/16 in.
TEST_F(RingRun, LargeEndInternalPressure) {
    junction(1);
    const Ring r = ring(185, 1, 300);
    EXPECT_FLOAT_EQ(r.delta, 30.0f);
    EXPECT_FLOAT_EQ(r.type, 1.0f);
    EXPECT_NEAR(r.junction[26 + jr::kLineLoad - 1], 3600.0f, 0.01f);
    EXPECT_NEAR(r.junction[26 + jr::kRequiredArea - 1], 1.920f, 1e-4f);
    EXPECT_NEAR(r.junction[26 + jr::kEffectiveArea - 1], 0.6909f, 1e-4f);
    EXPECT_NEAR(r.shortfall, 1.2291f, 1e-4f);
    EXPECT_FLOAT_EQ(r.thickness, 0.4375f);
    EXPECT_FLOAT_EQ(r.height, 2.8125f);
    EXPECT_NEAR(ZDIMG(comp::kFrontConeLargeRing), 1.2305f, 1e-4f);
    EXPECT_FLOAT_EQ(r.od, 49.0f + 5.625f);
    EXPECT_FLOAT_EQ(ZNO(comp::kFrontConeLargeRing), 1.0f);
    EXPECT_FLOAT_EQ(ZMAT(comp::kFrontConeLargeRing), 1109.0f);
    EXPECT_FLOAT_EQ(r.alternative, 0.9375f);
    // The rules flag 1 asks for no alternative.
    junction(1);
    ZTKS(comp::kFrontConeLargeRing) = ZDIMA(comp::kFrontConeLargeRing) = 0;
    EXPECT_FLOAT_EQ(ring(185, 1, 300, 1).alternative, 0.0f);
}

// The same junction in SI: 793.0 mm2 short; bar 73 x 11 mm (803 mm2).
TEST_F(RingRun, LargeEndInternalPressureSi) {
    si();
    RUN_CONTROL(rc::kRound19) = 5.0f;
    junction(25.4f);
    const Ring r = ring(185, 1, 300 * 0.006894757f);
    EXPECT_NEAR(r.shortfall, 793.0f, 0.2f);
    EXPECT_FLOAT_EQ(r.height, 73.0f);
    EXPECT_FLOAT_EQ(r.thickness, 11.0f);
    EXPECT_NEAR(ZDIMG(comp::kFrontConeLargeRing), 803.0f, 1e-3f);
}

// Small end (R 12 in, cone required 0.45 in): x 0.02 gives 12.5 degrees;
// Q = 1800; A_r = (1800 x 12/15000)(1 - 12.5/45) = 1.040 in2; A_e = 0.78
// sqrt(12 x 0.375) (0.3/cos 45) = 0.702 in2; shortfall 0.338 in2.
TEST_F(RingRun, SmallEndInternalPressure) {
    junction(1, 24);
    RING_RESULTS(ring::kSmallEndConeRequired) = 0.45f;
    const Ring r = ring(186, 0, 300);
    EXPECT_FLOAT_EQ(r.delta, 12.5f);
    EXPECT_NEAR(r.junction[5 + jr::kRequiredArea - 1], 1.040f, 1e-3f);
    EXPECT_NEAR(r.junction[5 + jr::kEffectiveArea - 1], 0.702f, 1e-3f);
    EXPECT_NEAR(r.shortfall, 0.338f, 1e-3f);
}

// External pressure at the same large end: P_e 15 psi, D_L 49, D_S 25, cone
// length 12, cylinder 24 in, the bar above. x_e 0.001, Delta_e 2.5; A_re =
// (Q_L R_L/(S E1))(1 - 0.25 (P_e R_L - Q_L)/Q_L Delta/alpha) = 0.2960 in2,
// A_ee = 0.55 sqrt(D t_sc)(t_sc + t_cc/cos 45) = 2.968 in2; M = 5.7908 in,
// F = 86.86 lbf/in, A_T = 11.034 in2, B = 0.75 F D / A_T = 289.3 psi; no chart,
// so A = 2B/E = 2.009e-5; I_s = A D^2 A_T/14 = 0.03802, I_s' = 0.04883 in4;
// I' of ring, shell and cone strips 6.196 in4.
TEST_F(RingRun, LargeEndExternalPressure) {
    junction(1);
    external_geometry(1, 15);
    const Ring r = ring(185, 1, 300);
    EXPECT_FLOAT_EQ(r.thickness, 0.4375f);  // the internal bar suffices
    EXPECT_NEAR(RING_RESULTS(65), 0.001f, 1e-6f);
    EXPECT_NEAR(RING_RESULTS(66), 2.5f, 1e-4f);
    EXPECT_NEAR(RING_RESULTS(22), 0.2960f, 1e-4f);
    EXPECT_NEAR(RING_RESULTS(23), 2.968f, 1e-3f);
    EXPECT_NEAR(RING_RESULTS(24), 5.7908f, 1e-4f);
    EXPECT_NEAR(RING_RESULTS(67), 86.86f, 0.01f);
    EXPECT_NEAR(RING_RESULTS(21), 11.034f, 1e-3f);
    EXPECT_NEAR(RING_RESULTS(25), 289.3f, 0.1f);
    EXPECT_NEAR(RING_RESULTS(26), 2.009e-5f, 1e-8f);
    EXPECT_NEAR(RING_RESULTS(27), 0.03802f, 2e-5f);
    EXPECT_NEAR(RING_RESULTS(28), 0.04883f, 2e-5f);
    EXPECT_NEAR(RING_RESULTS(37), 6.196f, 1e-3f);
    EXPECT_FLOAT_EQ(ZDIMS(cmw::kFrontConeInertiaOption), 2.0f);  // I' reaches I_s'
}

// The same external case in SI (degrees C converted for the chart): the
// areas and inertias in mm.
TEST_F(RingRun, LargeEndExternalPressureSi) {
    si();
    RUN_CONTROL(rc::kRound19) = 5.0f;
    junction(25.4f);
    external_geometry(25.4f, 15);
    ring(185, 1, 300 * 0.006894757f);
    EXPECT_NEAR(RING_RESULTS(22), 0.2960f * 645.16f, 0.1f);
    EXPECT_NEAR(RING_RESULTS(24), 5.7908f * 25.4f, 0.01f);
    // The metric bar (803 mm2 against the inch bar's 793.9 mm2) makes A_T
    // (11.034 - 1.2305) x 645.16 + 803 = 7127.9 mm2, and B = 0.75 F D / A_T
    // with F = 86.86 lbf/in = 15.2116 N/mm and D = 1244.6 mm: 1.9921 N/mm2.
    EXPECT_NEAR(RING_RESULTS(21), 7127.9f, 0.5f);
    EXPECT_NEAR(RING_RESULTS(25), 1.9921f, 2e-4f);
    EXPECT_NEAR(RING_RESULTS(26), 2.0f * RING_RESULTS(25) / RING_RESULTS(68), 1e-9f);
}

// A cylinder shorter than the zone 2 sqrt(R t_sc) = 6 in at ring 185:
// message 962 on component 5, Delta 0, the cone-only areas (A_r = Q R tan a /
// (S_c E) = 5.76 in2 with E 1).
TEST_F(RingRun, ZoneTooShort) {
    junction(1);
    ZDIML(comp::kSupportC) = 5;
    RAW_INPUT(1614) = 1;
    const Ring r = ring(185, 1, 300);
    EXPECT_FLOAT_EQ(r.delta, 0.0f);
    EXPECT_EQ(count("Message,Warning; 962; 5;5.000000; 0;6.000000"), 1) << message_lines();
    EXPECT_NEAR(r.junction[26 + jr::kRequiredArea - 1], 5.76f, 1e-3f);
    EXPECT_NEAR(r.junction[26 + jr::kEffectiveArea - 1], 0.6909f, 1e-4f);
    EXPECT_FLOAT_EQ(ZDIMQ(comp::kSupportC), -1.0f);
    // At a small end the shell length ZDIMD(comp::kShell) gives message 961.
    junction(1, 24);
    RING_RESULTS(ring::kSmallEndConeRequired) = 0.45f;
    ZDIMD(comp::kShell) = 1;
    CURRENT_COMPONENT() = 188;
    ring(188, 0, 300);
    EXPECT_EQ(count("Message,Warning; 961;188;"), 1) << message_lines();
}

// Ring option 2: no ring, the shortfall still reported. A given ring too
// small for the external shortfall: message 935, the ring stays; too small
// for the internal one: message 742.
TEST_F(RingRun, RingOptionAndGivenRings) {
    junction(1);
    RAW_INPUT(1608) = 2;
    Ring r = ring(185, 1, 300);
    EXPECT_NEAR(r.shortfall, 1.2291f, 1e-4f);
    EXPECT_EQ(r.thickness, 0.0f);
    EXPECT_EQ(r.material, 0.0f);
    EXPECT_EQ(r.od, 0.0f);
    RAW_INPUT(1608) = 0;

    junction(1);
    RAW_INPUT(91) = 0.25f;  // given bar 0.25 x 2 in: 0.5 in2
    RAW_INPUT(92) = 2.0f;
    external_geometry(1, 15);
    CURRENT_COMPONENT() = 185;
    r = ring(185, 1, 300);
    EXPECT_FLOAT_EQ(r.thickness, 0.25f);
    EXPECT_FLOAT_EQ(r.height, 2.0f);
    EXPECT_EQ(count("Message,Warning; 742;185;"), 1) << message_lines();
}

// A ring enlarged for external pressure: a thin cone at 60 psi outside needs
// more area than the internal bar gives; the bar grows and message 488 says
// so.
TEST_F(RingRun, RingEnlargedForExternalPressure) {
    junction(1);
    FLANGE_INPUT(124) = 0.5f;  // cone 0.5 in: t_cc 0.375
    FLANGE_INPUT(123) = 0.5f;
    external_geometry(1, 150);
    const Ring r = ring(185, 1, 10);
    EXPECT_GT(r.thickness, 0.0f);
    EXPECT_GE(ZDIMG(comp::kFrontConeLargeRing), RING_RESULTS(22) - RING_RESULTS(23) - 1e-4f);
    EXPECT_EQ(count("Message,Note; 488;185;"), 1) << message_lines();
}

}  // namespace
