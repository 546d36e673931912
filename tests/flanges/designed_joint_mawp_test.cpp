// The MAWP of a body flange designed by rule and of its bolting, from the
// checks that sized them (AD 2000-Merkblatt B 7, B 8: every operating bolt
// force is the pressure times an area), worked by hand in US customary and SI
// values.
#include <gtest/gtest.h>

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

}  // namespace
