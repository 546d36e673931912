// The MAWP of a body flange designed by rule and of its bolting, from the
// checks that sized them (AD 2000-Merkblatt B 7, B 8: every operating bolt
// force is the pressure times an area), worked by hand in US customary and SI
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_record.h"
#include "common/mawp_table.h"
#include "common/test_temperature.h"
#include "flanges/designed_joint_mawp.h"

namespace {

// BEM_CS's front tubesheet flange, US customary: p = 250 psi, di = 23.6125
// in, p di = 5903.1 lbf/in; the welded type's limit 10000 bar mm = 10000 x
// 14.50377 / 25.4 = 5710.15 lbf/in. Ring in operation 10614 psi against
// f/S = 20000 psi: 250 x 20000 / 10614 = 471.1 psi, capped by the limit at
// 5710.15 / 23.6125 = 241.83 psi (below the 250 psi design pressure, as the
// flange page's failed p di check says). Bolts: core 0.438 in required in
// operation, 0.709 in available, no c5: 250 x (0.709 / 0.438)^2 = 655.07
// psi; fB = fB20 = 25000 psi, so new and cold the same.
TEST(DesignedJointMawp, UsFlangeCappedByItsPressureDiameterLimit) {
    DesignedJointWords w;
    w.pressure_diameter = 250.0f * 23.6125f;
    w.inside_diameter = 23.6125f;
    w.pressure_diameter_limit = 10000.0f * 14.50377f / 25.4f;
    w.operating_stress = 10614.0f;
    w.operating_limit = 20000.0f;
    w.flange_allowable = w.flange_allowable_ambient = 20000.0f;
    w.bolt_required = w.bolt_with_allowance = 0.438f;
    w.bolt_available = 0.709f;
    w.bolt_allowable = w.bolt_allowable_ambient = 25000.0f;
    const JointMawp m = designed_joint_mawp(w);
    EXPECT_NEAR(m.flange, 241.83f, 0.01f);
    EXPECT_NEAR(m.flange_cold, 241.83f, 0.01f);
    EXPECT_NEAR(m.bolting, 655.07f, 0.05f);
    EXPECT_NEAR(m.bolting_cold, 655.07f, 0.05f);

    // Without the welded types' limit the ring's stress decides: 471.07 psi;
    // new and cold with f20 = 21000 psi: 471.07 x 21000 / 20000 = 494.63.
    w.pressure_diameter_limit = 0.0f;
    w.flange_allowable_ambient = 21000.0f;
    const JointMawp ring = designed_joint_mawp(w);
    EXPECT_NEAR(ring.flange, 471.07f, 0.01f);
    EXPECT_NEAR(ring.flange_cold, 494.63f, 0.01f);
}

// AKT_CS's front tubesheet flange, SI: p = 1.2 N/mm2, di = 897 mm, p di =
// 1076.4 N/mm against the limit 10000 bar mm = 1000 N/mm: 1000 / 897 = 1.1148
// N/mm2; the ring alone would hold 1.2 x 137.9 / 79.4 = 2.084. Bolts with an
// allowance c5 of 3 mm: 20 mm required, 23 mm with c5, 30 mm available:
// 1.2 x ((30 - 3) / 20)^2 = 2.187 N/mm2; new and cold with fB = 150, fB20 =
// 172.37 N/mm2: 2.187 x 172.37 / 150 = 2.5131.
TEST(DesignedJointMawp, SiFlangeAndBoltsWithTheirAllowance) {
    DesignedJointWords w;
    w.pressure_diameter = 1.2f * 897.0f;
    w.inside_diameter = 897.0f;
    w.pressure_diameter_limit = 1000.0f;
    w.operating_stress = 79.4f;
    w.operating_limit = 137.9f;
    w.flange_allowable = w.flange_allowable_ambient = 137.9f;
    w.bolt_required = 20.0f;
    w.bolt_with_allowance = 23.0f;
    w.bolt_available = 30.0f;
    w.bolt_allowable = 150.0f;
    w.bolt_allowable_ambient = 172.37f;
    const JointMawp m = designed_joint_mawp(w);
    EXPECT_NEAR(m.flange, 1.1148f, 1e-4f);
    EXPECT_NEAR(m.flange_cold, 1.1148f, 1e-4f);
    EXPECT_NEAR(m.bolting, 2.187f, 1e-3f);
    EXPECT_NEAR(m.bolting_cold, 2.5131f, 1e-3f);
}

// What the record does not give, no MAWP: no operating stress (no flange
// value, even with a p di limit), no bolt diameter, bolts no larger than
// their allowance, no pressure.
TEST(DesignedJointMawp, NothingWhereTheRecordGivesNoCheck) {
    DesignedJointWords w;
    w.pressure_diameter = 250.0f * 23.6125f;
    w.inside_diameter = 23.6125f;
    w.pressure_diameter_limit = 5710.15f;
    JointMawp m = designed_joint_mawp(w);
    EXPECT_EQ(m.flange, 0.0f);
    EXPECT_EQ(m.bolting, 0.0f);

    w.bolt_required = 0.5f;
    w.bolt_with_allowance = 0.62f;
    w.bolt_available = 0.1f;  // below its 0.12 allowance
    m = designed_joint_mawp(w);
    EXPECT_EQ(m.bolting, 0.0f);

    w.pressure_diameter = 0.0f;
    w.operating_stress = 10614.0f;
    w.operating_limit = 20000.0f;
    w.bolt_available = 0.709f;
    m = designed_joint_mawp(w);
    EXPECT_EQ(m.flange, 0.0f);
    EXPECT_EQ(m.bolting, 0.0f);
}


// Bolted flat cover, t = C dD sqrt(p S / f) + c1 + c2 solved for p. US
// customary, NEN_RING's front head cover on its former welded ring flange
// (type 11): C 0.497, dD 24.5 in (C dD =
// 12.1765 in), a 1.625 in cover less c1 0.0315 and c2 0.125 in: net 1.4685
// in, f 20000 psi, S 1: (1.4685 / 12.1765)^2 x 20000 = 290.89 psi; new
// (c2 back) 1.5935 in: 342.52 psi. SI: C 0.5, dD 600 mm, net 35 mm, f 137.9
// N/mm2: (35/300)^2 x 137.9 = 1.8770 N/mm2, with S 1.5 1.2513.
TEST(DesignedJointMawp, BoltedFlatCoverByItsRule) {
    EXPECT_NEAR(bolted_cover_mawp(0.497f * 24.5f, 1.625f - 0.0315f - 0.125f, 20000.0f, 1.0f), 290.89f, 0.05f);
    EXPECT_NEAR(bolted_cover_mawp(0.497f * 24.5f, 1.625f - 0.0315f, 20000.0f, 1.0f), 342.52f, 0.05f);
    EXPECT_NEAR(bolted_cover_mawp(300.0f, 35.0f, 137.9f, 1.0f), 1.8770f, 1e-4f);
    EXPECT_NEAR(bolted_cover_mawp(300.0f, 35.0f, 137.9f, 1.5f), 1.2513f, 1e-4f);
    EXPECT_EQ(bolted_cover_mawp(300.0f, 0.0f, 137.9f, 1.0f), 0.0f);
    EXPECT_EQ(bolted_cover_mawp(0.0f, 35.0f, 137.9f, 1.0f), 0.0f);
    EXPECT_EQ(bolted_cover_mawp(300.0f, 35.0f, 0.0f, 1.0f), 0.0f);
}

// The cover's row holds both of its rules: t = C dD sqrt(p S / f) + c1 + c2
// in design and t = C dD sqrt(1.3 p S' / K20) + c1 + c2 at test, solved for
// p at the wall built.
// US (NEP_DIV2's front cover given 1.625 in): C 0.485, dD 32.69 in (C dD =
// 15.855 in), c1 0.0394 in, c2 0.1875 in: net 1.3981 in; design (1.3981 /
// 15.855)^2 x 20000 / 1 = 155.52 psi, where 15.855 sqrt(155.52 / 20000) +
// 0.2269 = 1.625 in; test (1.3981 / 15.855)^2 x 38000 / 1.1111 / 1.3 =
// 204.57 psi: the design rule governs.
// SI: C dD 300 mm, net 35 mm: design (35/300)^2 x 137.9 / 1 = 1.8770 N/mm2;
// test with K20 150 N/mm2, S' 1.05 and a test factor 1.43: (35/300)^2 x 150
// / 1.05 / 1.43 = 1.3598 N/mm2: the test rule governs.
TEST(DesignedJointMawp, BoltedCoverRowHoldsItsDesignAndTestRules) {
    constexpr int kCover = 5;
    const float saved_type = ZTYP(kCover), saved_material = ZMAT(kCover);
    const struct {
        float coefficient, diameter, net, f, S, f_test, S_test, factor, mawp, tolerance;
    } cases[] = {
        {0.485f, 32.69f, 1.625f - 0.0394f - 0.1875f, 20000.0f, 1.0f, 38000.0f, 1.1111f, 1.3f, 155.52f, 0.05f},
        {0.5f, 600.0f, 35.0f, 137.9f, 1.0f, 150.0f, 1.05f, 1.43f, 1.3598f, 2e-4f},
    };
    ZTYP(kCover) = 1.0f;
    ZMAT(kCover) = 1.0f;
    for (const auto& c : cases) {
        for (int w = 1; w <= 500; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(frec::kCylinderToleranceOrCoverCoefficient) = c.coefficient;
        COMPONENT_RECORD(frec::kGasketDiameter) = c.diameter;
        COMPONENT_RECORD(frec::kSafetyOperatingUsed) = c.S;
        COMPONENT_RECORD(frec::kSafetyTestUsed) = c.S_test;
        COMPONENT_RECORD(frec::kCoverAllowable) = c.f;
        COMPONENT_RECORD(frec::kCoverAllowableAmbient) = c.f;
        COMPONENT_RECORD(frec::kCoverStrengthTest) = c.f_test;
        COMPONENT_RECORD(frec::kTestFactor) = c.factor;
        for (int k = 1; k <= 6; ++k) MAWP_TABLE(kCover, k) = 0.0f;
        store_bolted_cover_mawp(kCover, c.net, c.net, slot::kTubeSide);
        EXPECT_NEAR(MAWP_TABLE(kCover, mawp::kDesignMawp), c.mawp, c.tolerance) << c.diameter;
    }
    for (int k = 1; k <= 6; ++k) MAWP_TABLE(kCover, k) = 0.0f;
    for (int w = 1; w <= 500; ++w) COMPONENT_RECORD(w) = 0.0f;
    ZTYP(kCover) = saved_type;
    ZMAT(kCover) = saved_material;
}

// A loose ring (type 31) is rated on its ring formula hF = sqrt(1.27 W / b)
// at the ring as built: its operating stress 1.27 W (f/S) / (b hF^2), and
// the MAWP p (f/S) / stress, where the ring's formula needs just its hF.
// US: W 10 in3, f/S 20,000 psi, b 4 in, hF 1.5 in: 1.27 x 10 x 20,000 / 9 =
// 28,222.2 psi; at 150 psi, di 20 in: 150 x 20,000 / 28,222.2 = 106.30 psi,
// where W = 10 x 106.30/150 = 7.0866 in3 needs sqrt(1.27 x 7.0866 / 4) = 1.5
// in. SI (BEU_LOOSE's ring): W 231,501 mm3, f/S 137.895 N/mm2, b 172 mm, hF
// 42 mm: 1.27 x 231,501 x 137.895 / (172 x 1764) = 133.61 N/mm2; at 4
// N/mm2 the MAWP 4 x 137.895 / 133.61 = 4.1282 N/mm2 (not 4.052, a hub
// section's stress at 65-71 mm that no loose ring has), where W = 238,922
// mm3 needs sqrt(1.27 x 238,922 / 172) = 42.0 mm.
TEST(DesignedJointMawp, LooseRingRatedOnItsRingAsBuilt) {
    const struct {
        float W, limit, b, hF, p, di, stress, mawp;
    } cases[] = {{10.0f, 20000.0f, 4.0f, 1.5f, 150.0f, 20.0f, 28222.2f, 106.30f},
                 {231501.0f, 137.895f, 172.0f, 42.0f, 4.0f, 621.0f, 133.61f, 4.1282f}};
    for (const auto& c : cases) {
        const float stress = loose_ring_stress(c.W, c.limit, c.b, c.hF);
        EXPECT_NEAR(stress, c.stress, c.stress * 1e-4f);
        DesignedJointWords w;
        w.pressure_diameter = c.p * c.di;
        w.inside_diameter = c.di;
        w.operating_stress = stress;
        w.operating_limit = c.limit;
        const JointMawp m = designed_joint_mawp(w);
        EXPECT_NEAR(m.flange, c.mawp, c.mawp * 2e-4f);
        // Run at its MAWP the ring needs the thickness it has.
        EXPECT_NEAR(std::sqrt(1.27f * c.W * m.flange / c.p / c.b), c.hF, c.hF * 1e-4f);
    }
    EXPECT_EQ(loose_ring_stress(10.0f, 20000.0f, 0.0f, 1.5f), 0.0f);
}

// The mate of a joint one call designed holds the joint's MAWP with its own
// material at its own side's temperatures: flange 17 (tube side) 182.5 psi
// at f 20000 psi, 182.5 new and cold at f20 20000; the shell flange 21 at
// 500 F with f 18000 psi: 182.5 x 18000 / 20000 = 164.25 psi, cold with
// f20 20000 psi 182.5. A standard mate (rated by its class) and a flange
// without a MAWP give it none.
TEST(DesignedJointMawp, MateTakesTheJointsMawpAtItsOwnAllowable) {
    constexpr int kFlange = 17, kMate = 21;
    const float saved_type = ZTYP(kMate), saved_material = ZMAT(kMate), saved_temperature = ZNO(slot::kShellSide);
    const float saved_flange_type = ZTYP(kFlange);
    for (int c : {kFlange, kMate})
        for (int k = 1; k <= 6; ++k) MAWP_TABLE(c, k) = 0.0f;
    ZMAT(kMate) = 1.0f;
    ZTYP(kMate) = 0.0f;
    ZNO(slot::kShellSide) = 500.0f;
    const float values[6] = {150.0f, 20000.0f, 182.5f, 70.0f, 20000.0f, 182.5f};
    for (int k = 1; k <= 6; ++k) MAWP_TABLE(kFlange, k) = values[k - 1];

    store_mate_mawp(kMate, kFlange, slot::kShellSide, 18000.0f, 20000.0f);
    EXPECT_EQ(MAWP_TABLE(kMate, 1), 500.0f);
    EXPECT_EQ(MAWP_TABLE(kMate, 2), 18000.0f);
    EXPECT_NEAR(MAWP_TABLE(kMate, 3), 164.25f, 0.01f);
    EXPECT_EQ(MAWP_TABLE(kMate, 4), side_test_temperature(slot::kShellSide));
    EXPECT_EQ(MAWP_TABLE(kMate, 5), 20000.0f);
    EXPECT_NEAR(MAWP_TABLE(kMate, 6), 182.5f, 0.01f);

    for (int k = 1; k <= 6; ++k) MAWP_TABLE(kMate, k) = 0.0f;
    ZTYP(kMate) = 51.0f;
    store_mate_mawp(kMate, kFlange, slot::kShellSide, 18000.0f, 20000.0f);
    EXPECT_EQ(MAWP_TABLE(kMate, 3), 0.0f);
    ZTYP(kMate) = 0.0f;
    MAWP_TABLE(kFlange, 3) = 0.0f;
    store_mate_mawp(kMate, kFlange, slot::kShellSide, 18000.0f, 20000.0f);
    EXPECT_EQ(MAWP_TABLE(kMate, 3), 0.0f);

    // A flange held by the welded types' cap on p di (BEU_EN's front
    // tubesheet flange, SI): ring stress alone 1.75 N/mm2 at f 108.25, new
    // and cold 1.75 x 133.33/108.25 = 2.1555 at f20 133.33, both capped at
    // 1.687. The mate (f = f20 = 102.86) scales the ring-stress values, then
    // takes the same cap: 1.75 x 102.86/108.25 = 1.6629 and 2.1555 x
    // 102.86/133.33 = 1.6629, cold as hot (not 1.687 x 102.86/133.33 = 1.302
    // cold against 1.687 x 102.86/108.25 = 1.603 hot). With a ring stress of
    // 2.0 the cap holds both: 1.9004 and 1.9004 capped at 1.687.
    ZTYP(kFlange) = 11.0f;
    const float capped[6] = {180.0f, 108.25f, 1.687f, 20.0f, 133.33f, 1.687f};
    for (int k = 1; k <= 6; ++k) MAWP_TABLE(kFlange, k) = capped[k - 1];
    for (const auto& [ring, expected] : {std::pair{1.75f, 1.6629f}, std::pair{2.0f, 1.687f}}) {
        JointMawp joint;
        joint.flange_stress = ring;
        joint.flange_stress_cold = ring * 133.33f / 108.25f;
        joint.cap = 1.687f;
        joint.flange = std::min(ring, joint.cap);
        joint.flange_cold = std::min(joint.flange_stress_cold, joint.cap);
        store_mate_mawp(kMate, kFlange, slot::kShellSide, 102.86f, 102.86f, joint);
        EXPECT_NEAR(MAWP_TABLE(kMate, 3), expected, 1e-4f) << ring;
        EXPECT_NEAR(MAWP_TABLE(kMate, 6), expected, 1e-4f) << ring;
    }
    // From the record's words: p di 1000 N/mm over di 500 mm = 2 N/mm2, the
    // ring's stress 90 against f/S 100: 2.2222; f20/f 1.25: 2.7778; the cap
    // 900/500 = 1.8 holds both.
    DesignedJointWords w;
    w.pressure_diameter = 1000.0f;
    w.inside_diameter = 500.0f;
    w.pressure_diameter_limit = 900.0f;
    w.operating_stress = 90.0f;
    w.operating_limit = 100.0f;
    w.flange_allowable = 100.0f;
    w.flange_allowable_ambient = 125.0f;
    const JointMawp m = designed_joint_mawp(w);
    EXPECT_NEAR(m.flange_stress, 2.2222f, 1e-4f);
    EXPECT_NEAR(m.flange_stress_cold, 2.7778f, 1e-4f);
    EXPECT_NEAR(m.cap, 1.8f, 1e-6f);
    EXPECT_NEAR(m.flange, 1.8f, 1e-6f);
    EXPECT_NEAR(m.flange_cold, 1.8f, 1e-6f);

    for (int c : {kFlange, kMate})
        for (int k = 1; k <= 6; ++k) MAWP_TABLE(c, k) = 0.0f;
    ZTYP(kFlange) = saved_flange_type;
    ZTYP(kMate) = saved_type;
    ZMAT(kMate) = saved_material;
    ZNO(slot::kShellSide) = saved_temperature;
}

}  // namespace

// The side whose pressure a flange's call designed it by: the record's design
// pressure is the shell side's (200) or the tube side's (150) and not the
// other's; equal sides, no pressure or another pressure tell no side.
TEST(DesignedJointMawp, DesigningSide) {
    struct Case {
        float design, shell, tube;
        int side;
    } const cases[] = {
        {200, 200, 150, 1}, {150, 200, 150, 2}, {200, 200, 200, 0}, {0, 200, 150, 0}, {175, 200, 150, 0},
        {1.81f, 1.81f, 1.2f, 1},  // SI, N/mm2
    };
    for (const Case& c : cases) EXPECT_EQ(designing_side(c.design, c.shell, c.tube), c.side) << c.design;
}
