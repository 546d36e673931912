// The rules of the thick expansion joint design taken alone: the minimum
// joint thickness by diameter, the defaults of the checks, the joint and
// shell lengths, the allowables of the checks and the thickness of the
// repeat, against hand values in US customary and SI runs.
#include <gtest/gtest.h>

#include "bellows_fixture.h"
#include "common/component_store.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "expansion_joints/thick_joint_steps.h"

namespace {

class ThickJointSteps : public cylinder_test::CylinderRun {};

// TEMA minimum joint thickness by outside diameter, plus F = 0.125 in
// (3.175 mm): 1/8 in up to 18 in, 3/16 in above 18 up to 30 in, 1/4 in
// above 30 in; in SI the same inches of 25.4 mm (18 in = 457.2 mm, 30 in =
// 762 mm).
TEST_F(ThickJointSteps, MinimumThicknessByDiameter) {
    struct Row {
        bool si;
        float Dj, F, tmin;
    };
    const Row rows[] = {
        {false, 0.0f, 0.125f, 0.25f},       // 0.125 + 0.125
        {false, 18.0f, 0.125f, 0.25f},      // 18 in is not above 18
        {false, 18.5f, 0.125f, 0.3125f},    // 0.1875 + 0.125
        {false, 30.0f, 0.0f, 0.1875f},      // 30 in is not above 30
        {false, 36.0f, 0.0625f, 0.3125f},   // 0.25 + 0.0625
        {true, 450.0f, 3.175f, 6.35f},      // 3.175 + 3.175
        {true, 600.0f, 3.0f, 7.7625f},      // 4.7625 + 3
        {true, 800.0f, 0.0f, 6.35f},        // 0.25 x 25.4
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Dj);
        if (r.si) si();
        else us();
        EXPECT_NEAR(thick_joint_minimum_thickness(r.Dj, r.F), r.tmin, 1e-5f);
    }
}

// Required cycles 2000 when not positive; Kf given, else 1 for joint type 1
// and 4 for joint types 2 and up.
TEST_F(ThickJointSteps, CheckDefaults) {
    struct Row {
        float cycles, Kf, type, want_cycles, want_Kf;
    };
    const Row rows[] = {
        {0.0f, 0.0f, 1.0f, 2000.0f, 1.0f},
        {-10.0f, -1.0f, 2.0f, 2000.0f, 4.0f},
        {500.0f, 0.0f, 4.0f, 500.0f, 4.0f},
        {7000.0f, 2.5f, 1.0f, 7000.0f, 2.5f},
    };
    for (const Row& r : rows) {
        const ThickJointCheckDefaults d = thick_joint_check_defaults(r.cycles, r.Kf, r.type);
        EXPECT_FLOAT_EQ(d.cycles, r.want_cycles);
        EXPECT_FLOAT_EQ(d.Kf, r.want_Kf);
    }
}

// One joint of li = lo = 1, ri = ro = 0.9375, tj = 0.3125 and lx = 1 in:
// Lj = 2 (1 + 0.9375 + 0.3125 + 0.9375 + 1 + 1) = 10.375 in. Two joints in
// 120 in leave Ls = (120 - 20.75) / 2 = 49.625 in each side; in 20 in they
// do not fit: one inch and message 95.
TEST_F(ThickJointSteps, JointAndShellLengths) {
    ThickJointGeometry g;
    g.tj = 0.3125f;
    g.ri = g.ro = 0.9375f;
    g.li = g.lo = 1.0f;
    const float Lj = thick_joint_length(g, 1.0f);
    EXPECT_FLOAT_EQ(Lj, 10.375f);
    EXPECT_FLOAT_EQ(thick_joint_shell_length(120.0f, 2.0f, Lj), 49.625f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kShellLength), 49.625f);
    EXPECT_EQ(count("Message,Warning;  95;"), 0) << message_lines();
    EXPECT_FLOAT_EQ(thick_joint_shell_length(20.0f, 2.0f, Lj), 1.0f);
    EXPECT_EQ(count("Message,Warning;  95;"), 1) << message_lines();
    si();
    EXPECT_FLOAT_EQ(thick_joint_shell_length(500.0f, 2.0f, 263.525f), 25.4f);  // 10.375 in in mm
}

// The allowable of a check: phi S where phi is set, else S_PS; S = 20,000,
// S_PS = max(3 x 20,000, 2 x 38,000) = 76,000 psi.
TEST_F(ThickJointSteps, GroupAllowable) {
    EXPECT_FLOAT_EQ(thick_joint_group_allowable(0.0f, 20000.0f, 76000.0f), 76000.0f);
    EXPECT_FLOAT_EQ(thick_joint_group_allowable(1.5f, 20000.0f, 76000.0f), 30000.0f);
}

// The repeat's outer element: ts 0.5, tr 0.3, tj 0.3125 in: tn = 0.5; 1.0
// comes down to 0.5, 0.2 goes up to tj, 0.4 stays.
TEST_F(ThickJointSteps, RepeatOuterThickness) {
    EXPECT_FLOAT_EQ(thick_joint_repeat_outer_thickness(1.0f, 0.5f, 0.3f, 0.3125f), 0.5f);
    EXPECT_FLOAT_EQ(thick_joint_repeat_outer_thickness(0.2f, 0.5f, 0.3f, 0.3125f), 0.3125f);
    EXPECT_FLOAT_EQ(thick_joint_repeat_outer_thickness(0.4f, 0.5f, 0.3f, 0.3125f), 0.4f);
    EXPECT_FLOAT_EQ(thick_joint_repeat_outer_thickness(0.4f, 0.25f, 0.75f, 0.3125f), 0.4f);  // tr governs tn
}

// A negative extension or outer thickness means no outer element; 0 is one
// inch (25.4 mm in SI); in the no-outer-element mode nothing changes.
TEST_F(ThickJointSteps, OuterExtension) {
    struct Row {
        bool si;
        float lx, to;
        bool no_outer;
        float want_lx;
        bool want_no_outer;
    };
    const Row rows[] = {
        {false, -1.0f, 0.0f, false, 0.0f, true},  {false, 2.0f, -1.0f, false, 0.0f, true},
        {false, 0.0f, 0.0f, false, 1.0f, false},  {true, 0.0f, 0.0f, false, 25.4f, false},
        {false, 3.0f, 0.5f, false, 3.0f, false},  {false, -1.0f, 0.0f, true, -1.0f, true},
    };
    for (const Row& r : rows) {
        if (r.si) si();
        else us();
        const ThickJointOuterExtension e = thick_joint_outer_extension(r.lx, r.to, r.no_outer);
        EXPECT_FLOAT_EQ(e.lx, r.want_lx);
        EXPECT_EQ(e.no_outer, r.want_no_outer);
    }
}

// Plate allowables A(j, i) for S = 20,000 and S_PS = 76,000 psi: S_PS in
// cases 1 and 5-7, 1.5 S = 30,000 in the pressure cases 2-4; case 3 keeps
// S_PS for joint shape 2; a given factor on S overrides (fb 1.6: 32,000 in
// cases 3-4; fc 1.2: 24,000 in cases 1, 5-7). A stress of 31,000 in case 3
// exceeds 30,000 but not 32,000 or 76,000.
TEST_F(ThickJointSteps, PlateAllowables) {
    struct Row {
        float shape, fb, fc, A1, A3, A4;
        bool over;
    };
    const Row rows[] = {
        {0.0f, 0.0f, 0.0f, 76000.0f, 30000.0f, 30000.0f, true},
        {0.0f, 1.6f, 0.0f, 76000.0f, 32000.0f, 32000.0f, false},
        {2.0f, 0.0f, 0.0f, 76000.0f, 76000.0f, 30000.0f, false},
        {0.0f, 1.6f, 1.2f, 24000.0f, 32000.0f, 32000.0f, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.shape << " " << r.fb << " " << r.fc);
        COMPONENT_WORKAREA_BLOCK = {};
        ZARR16(comp::kJointShape) = r.shape;
        COMPONENT_WORKAREA(tjw::plate_stress(2, 3)) = -31000.0f;
        EXPECT_EQ(thick_joint_plate_overstressed(76000.0f, 20000.0f, 0.0f, r.fb, r.fc), r.over);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::plate_allowable(j, 1)), r.A1);
            EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::plate_allowable(j, 2)), 30000.0f);
            EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::plate_allowable(j, 3)), r.A3);
            EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::plate_allowable(j, 4)), r.A4);
            EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::plate_allowable(j, 7)), r.A1);
        }
    }
}

// Cylinder allowable Ac: the outer base 40,000 psi in cases 1 and 5-7, 1.5 S
// = 30,000 in cases 2-4, fd S in case 2 (fd 1.6: 32,000), ff S in the others
// (the word keeps case 7's). A hoop stress of 31,000 in case 2 exceeds
// 30,000 only.
TEST_F(ThickJointSteps, CylinderAllowables) {
    COMPONENT_WORKAREA_BLOCK = {};
    COMPONENT_WORKAREA(tjw::hoop_stress(2, 1, 2)) = 31000.0f;
    EXPECT_TRUE(thick_joint_hoop_overstressed(40000.0f, 20000.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kCylinderAllowable), 40000.0f);
    EXPECT_FALSE(thick_joint_hoop_overstressed(40000.0f, 20000.0f, 1.6f, 0.0f, 0.0f));
    EXPECT_FALSE(thick_joint_hoop_overstressed(40000.0f, 20000.0f, 1.6f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kCylinderAllowable), 10000.0f);
}

}  // namespace
