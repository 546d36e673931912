// The thick expansion joint design: default geometry, allowables, checks,
// fatigue (B_EXJAUX), the stored sections and the words handed on, against
// hand calculations in US customary and SI runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bellows_fixture.h"
#include "common/load_case_component_data.h"
#include "common/thick_joint_summary.h"
#include "common/ts_diffexp.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "expansion_joints/thick_joint_design.h"
#include "expansion_joints/thick_joint_steps.h"

namespace {

constexpr float kPsiToMpa = 0.006894757f;
constexpr float kLbPerInToNPerMm = 4.4482216f / 25.4f;

// The arguments of one design as a caller passes them: a 16 in shell of
// 0.5 in wall, SA-516 70 (1176: S 20 ksi, Sy 38 ksi, E 29e6 psi) for shell
// and joint, no outer element (given_to -1), 120 in of shell, 150 psi.
struct Call {
    std::int64_t reserved = 0;
    float T = 300, mat3 = 1176, mat4 = 0, mat5 = 1176, Ds = 16, ts = 0.5f, wanted = 0, tj = 0, to = -1;
    float ri = 0, ro = 0, li = 0, lo = 0, length = 120, lx = 0, Es = 0, Ej = 0, Eo = 0;
    std::int64_t n = 1;
    float P = 150, Wt1 = 100, Wtp = 50, Wsp = 80, Wt2 = 20, Wtp_c = 50, Wsp_c = 80, Wt2_c = 20;
    float E = 0.125f, F = 0.125f, G = 0, So = 0, S = 0, cycles = 0, Kf = 0, type = 1;
    float D1 = 0, D2 = 0, K1 = 0, K2 = 0, axial = 0, height = 0;
    ThickJointFlags flags{}, corroded_flags{};
    std::int64_t selector = 2;

    // SI lengths and pressures of the same joint.
    void si() {
        for (float* l : {&Ds, &ts, &length, &E, &F, &G}) *l *= 25.4f;
        for (float* p : {&P, &Wt1, &Wtp, &Wsp, &Wt2, &Wtp_c, &Wsp_c, &Wt2_c}) *p *= kPsiToMpa;
        T = 148.9f;
    }
};

class ThickJointDesign : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        asme_files({bellows_test::plate(1125, "SA-240 316L plate", 3, 16.7f, 25.0f, 28.3f),
                    bellows_test::plate(1176, "SA-516 70 plate", 1, 20.0f, 38.0f, 29.0f)});
        us_run();
    }
    static void us_run() {
        us();
        RUN_CONTROL(rc::kRound2) = 0.125f;
        RUN_CONTROL(rc::kRound14) = 2.0f;
        SS_DESIGN_PRESSURE() = 150;
        ZNO(slot::kShellSide) = 300;
    }
    static void si_run() {
        si();
        RUN_CONTROL(rc::kRound2) = 3.0f;
        RUN_CONTROL(rc::kRound14) = 50.0f;
        SS_DESIGN_PRESSURE() = 150 * kPsiToMpa;
        ZNO(slot::kShellSide) = 148.9f;
    }
    // The caller's component comes back as it was.
    static void design(Call& a) {
        CURRENT_COMPONENT() = 1;
        EXJDES_New({a.reserved, a.T, a.mat3, a.mat4, a.mat5, a.Ds, a.ts, a.wanted, a.tj, a.to, a.ri, a.ro, a.li,
                    a.lo, a.length, a.lx, a.Es, a.Ej, a.Eo, a.n, a.P, a.Wt1, a.Wtp, a.Wsp, a.Wt2, a.Wtp_c, a.Wsp_c,
                    a.Wt2_c, a.E, a.F, a.G, a.So, a.S, a.cycles, a.Kf, a.type, a.D1, a.D2, a.K1, a.K2, a.axial,
                    a.flags, a.corroded_flags, a.height, a.selector});
    }
    // Both conditions, uncorroded first, as the fixed-tubesheet routines call them.
    static void design_both(Call& a) {
        a.selector = 2;
        design(a);
        a.selector = 4;
        design(a);
    }
    static float stored(int word, std::int64_t section) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 6, section, not_stored);
        EXPECT_EQ(not_stored, 0);
        return COMPONENT_WORKAREA(word);
    }
};

// Geometry loop. US: first pass tmin = 0.125 + 0.125 = 0.25, ri = ro = 0.75,
// Dreq = 2 x 1.5 + 16 + 0.5 + 2 = 21.5; Dj > 18 in raises tmin to 0.1875 +
// 0.125 = 0.3125: ri = ro = 0.9375, Dj = 3.75 + 16 + 0.625 + 2 = 22.375.
// SI: tmin 3.175 + 3.175 = 6.35 -> 7 mm, ri 21, li 25.4 -> 25 mm, Dj = 84 +
// 406.4 + 14 + 50 = 554.4 > 457.2: tmin 4.7625 + 3.175 -> 8 mm, ri = ro =
// 24, Dj = 96 + 406.4 + 16 + 50 = 568.4 mm.
TEST_F(ThickJointDesign, GeometryLoopUsAndSi) {
    struct Row {
        bool si;
        float tj, r, l, Dj;
    };
    const Row rows[] = {{false, 0.3125f, 0.9375f, 1.0f, 22.375f}, {true, 8.0f, 24.0f, 25.0f, 568.4f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.si ? "SI" : "US");
        Call a;
        if (r.si) {
            si_run();
            a.si();
        } else {
            us_run();
        }
        design(a);
        EXPECT_NEAR(COMPONENT_WORKAREA(tjw::kJointThickness), r.tj, 1e-5f);
        EXPECT_NEAR(ZARR29(comp::kExpansionJoint), r.tj, 1e-5f);
        EXPECT_NEAR(ZARR16(comp::kJointPartA), r.r, 1e-5f);
        EXPECT_NEAR(ZARR16(comp::kJointPartB), r.r, 1e-5f);
        EXPECT_NEAR(ZARR17(comp::kJointPartA), r.l, 1e-5f);
        EXPECT_NEAR(ZARR17(comp::kJointPartB), r.l, 1e-5f);
        EXPECT_NEAR(ZOD(comp::kExpansionJoint), r.Dj, 1e-4f);
        EXPECT_NEAR(COMPONENT_WORKAREA(tjw::kJointDiameter), r.Dj, 1e-4f);
        // No outer element: the joint's own flange is the outer cylinder,
        // D1 = Dj - 2 tj; radial height (D1 - Di)/2; length 2 (li + ri + tj + ro + lo).
        EXPECT_NEAR(a.D1, r.Dj - 2 * r.tj, 1e-4f);
        const float Di = a.Ds - 2 * a.ts;
        EXPECT_NEAR(a.height, (r.Dj - 2 * r.tj - Di) / 2, 1e-4f);
        EXPECT_NEAR(a.axial, 2 * (2 * r.l + 2 * r.r + r.tj), 1e-4f);
        EXPECT_FLOAT_EQ(a.cycles, 2000.0f);  // the default required cycles
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kFatigueFactor), 1.0f);
        EXPECT_FLOAT_EQ(a.li, 0.0f);  // the caller's words keep their codes
        EXPECT_FLOAT_EQ(a.ri, 0.0f);
        EXPECT_FLOAT_EQ(CURRENT_COMPONENT(), 1.0f);
        EXPECT_EQ(count("Message,"), 0) << message_lines();
    }
}

// Joint types and the "none" codes.
TEST_F(ThickJointDesign, JointTypesAndNoneCodes) {
    {
        SCOPED_TRACE("type 4: flanged only, Kc = k1 k2 = 1, Kf 4");
        Call a;
        a.type = 4;
        design(a);
        for (int slot : {115, 116}) {
            EXPECT_FLOAT_EQ(ZARR16(slot), 0.0f);
            EXPECT_FLOAT_EQ(ZARR17(slot), 0.0f);
        }
        EXPECT_FLOAT_EQ(ZARR17(comp::kExpansionJoint), 1.0f);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kFatigueFactor), 4.0f);
        // Dj = 16 + 0.5 + 2 = 18.5 > 18: tj 0.3125, Dj 18.625.
        EXPECT_NEAR(ZOD(comp::kExpansionJoint), 18.625f, 1e-5f);
    }
    {
        SCOPED_TRACE("ri -1: no inner knuckle nor flange, argument 13 -1");
        Call a;
        a.ri = -1;
        design(a);
        EXPECT_FLOAT_EQ(a.li, -1.0f);
        EXPECT_FLOAT_EQ(a.ri, -1.0f);
        EXPECT_FLOAT_EQ(ZARR16(comp::kJointPartA), 0.0f);
        EXPECT_FLOAT_EQ(ZARR17(comp::kJointPartA), 0.0f);
        EXPECT_NEAR(ZARR16(comp::kJointPartB), 0.9375f, 1e-6f);
        // Dj = 2 x 0.9375 + 16 + 0.625 + 2 = 20.5.
        EXPECT_NEAR(ZOD(comp::kExpansionJoint), 20.5f, 1e-5f);
    }
    {
        SCOPED_TRACE("given Kf, cycles and a wanted diameter");
        Call a;
        a.Kf = 2;
        a.cycles = 500;
        a.wanted = 24;
        design(a);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kFatigueFactor), 2.0f);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kRequiredCycles), 500.0f);
        // Without the clearance Dreq = 20.375 < 24: Dj = 24, and tmin 0.3125.
        EXPECT_NEAR(ZOD(comp::kExpansionJoint), 24.0f, 1e-5f);
        EXPECT_NEAR(COMPONENT_WORKAREA(tjw::kJointThickness), 0.3125f, 1e-6f);
    }
}

// Messages: 29 when the specified joint diameter is below the computed one,
// 95 when the joints do not fit (Ls becomes one inch).
TEST_F(ThickJointDesign, DiameterAndLengthWarnings) {
    Call a;
    ZARR18(comp::kExpansionJoint) = 20;
    a.length = 15;  // one joint takes 2 (1 + 0.9375 + 0.3125 + 0.9375 + 1) = 8.375 in: Ls = 3.3125
    design(a);
    EXPECT_EQ(count("Message,Warning;  29;117;20.000000; 0;22.375000"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning;  95;"), 0) << message_lines();
    EXPECT_NEAR(COMPONENT_WORKAREA(tjw::kShellLength), 3.3125f, 1e-5f);
    clear_message_table();
    ZARR18(comp::kExpansionJoint) = 0;
    a.length = 8;
    design(a);
    EXPECT_EQ(count("Message,Warning;  95;117"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning;  29;"), 1) << message_lines();  // the first design's only
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kShellLength), 1.0f);
}

// Both conditions of the default joint. Uncorroded, by hand (RCB-8 with the
// analysis of the analysis tests): Ls = (120 - 8.375)/2 = 55.8125 in, no
// outer element (chi2 = 1), Kc = 2.14286: Kj = 666,947 lb/in. Corroded: tj
// 0.1875, ts 0.375, ro 1.0625: Kc = 2.27426, Kj = 173,040 lb/in. Diameters:
// D1 = 22.375 - 0.625 = 21.75, D2 = 22.375 - 0.375 = 22.0; heights (21.75 -
// 15)/2 = 3.375 and (22.0 - 15.25)/2 = 3.375. SI: Ls = (3048 - 212)/2 =
// 1418 mm, Kc 2.15294, Kj = 120,111 N/mm.
TEST_F(ThickJointDesign, BothConditionsSectionsAndWords) {
    Call a;
    design_both(a);
    EXPECT_NEAR(a.K1, 666947.3f, 666947.3f * 3e-4f);
    EXPECT_NEAR(a.K2, 173039.8f, 173039.8f * 3e-4f);
    EXPECT_NEAR(ZARR17(comp::kExpansionJoint), 2.142857f, 1e-5f);
    EXPECT_NEAR(ZARR16(comp::kExpansionJoint), 2.274261f, 1e-5f);
    EXPECT_NEAR(a.D1, 21.75f, 1e-5f);
    EXPECT_NEAR(a.D2, 22.0f, 1e-5f);
    EXPECT_NEAR(a.height, 3.375f, 1e-5f);
    EXPECT_NEAR(ZARR18(slot::kTubesheetTubeSide), 0.1875f, 1e-6f);
    EXPECT_FLOAT_EQ(ZARR19(slot::kTubesheetTubeSide), 0.0f);
    // Sections: 118 as designed, 119 with the allowances off.
    EXPECT_NEAR(stored(tjw::kSpringRate, 118), a.K1, 1.0f);
    EXPECT_FLOAT_EQ(stored(tjw::kShellThickness, 118), 0.5f);
    EXPECT_NEAR(stored(tjw::kSpringRate, 119), a.K2, 1.0f);
    EXPECT_FLOAT_EQ(stored(tjw::kShellThickness, 119), 0.375f);
    EXPECT_FLOAT_EQ(stored(tjw::kJointThickness, 119), 0.3125f);  // the uncorroded value kept
    EXPECT_FLOAT_EQ(stored(tjw::kOuterKnuckle, 119), 0.9375f);
    EXPECT_FLOAT_EQ(stored(tjw::kInsideDiameterCorroded, 119), 22.0f);
    EXPECT_NEAR(stored(tjw::kShellLength, 119), 55.8125f, 1e-4f);
    // Allowables: S 20,000 psi; S_PS = 3 S = 60,000 (no yield note); no factor
    // given, so the plate allowable is S_PS outside cases 2-4 and 1.5 S in them.
    EXPECT_FLOAT_EQ(stored(tjw::kAllowable, 118), 20000.0f);
    EXPECT_FLOAT_EQ(stored(tjw::plate_allowable(1, 1), 118), 60000.0f);
    EXPECT_FLOAT_EQ(stored(tjw::plate_allowable(2, 3), 118), 30000.0f);
    EXPECT_FLOAT_EQ(stored(tjw::kJointModulus, 118), 29e6f);
    EXPECT_FLOAT_EQ(stored(tjw::kShellModulus, 118), 29e6f);
    EXPECT_FLOAT_EQ(stored(tjw::kOuterModulus, 118), 0.0f);
    EXPECT_FLOAT_EQ(stored(tjw::kOuterCycles, 118), 0.0f);
    // Words handed on.
    EXPECT_FLOAT_EQ(TS_DIFFEXP_BLOCK.shell_inside_diameter, 15.0f);
    EXPECT_FLOAT_EQ(TS_DIFFEXP_BLOCK.corroded_shell_inside_diameter, 15.25f);
    EXPECT_FLOAT_EQ(TS_DIFFEXP_BLOCK.joint_inside_diameter, 21.75f);
    EXPECT_FLOAT_EQ(TS_DIFFEXP_BLOCK.corroded_joint_inside_diameter, 22.0f);
    const ThickJointSummaryBlock& s = THICK_JOINT_SUMMARY;
    EXPECT_FLOAT_EQ(s.joint_inside_diameter, 21.75f);
    EXPECT_FLOAT_EQ(s.allowable, 20000.0f);
    EXPECT_FLOAT_EQ(s.secondary_limit, 60000.0f);
    EXPECT_FLOAT_EQ(s.shell_inside_diameter, 15.0f);
    EXPECT_EQ(s.joint_material, 1176);
    EXPECT_FLOAT_EQ(s.joint_material_value, 0.3f);  // Poisson's ratio of the record
    EXPECT_NEAR(s.shell_length, 55.8125f, 1e-4f);
    EXPECT_FLOAT_EQ(s.joint_thickness, 0.3125f);
    EXPECT_FLOAT_EQ(s.joint_corrosion, 0.125f);
    EXPECT_FLOAT_EQ(s.design_pressure, 150.0f);
    EXPECT_FLOAT_EQ(TS_COM_INPUT.joint_corrosion, 0.125);  // F after the corroded call
    EXPECT_FLOAT_EQ(TS_COM_INPUT.shell_inside_diameter, 15.0);
    EXPECT_FLOAT_EQ(TS_COM_INPUT.joint_inside_diameter, 21.75);
    EXPECT_FLOAT_EQ(TS_COM_INPUT.outer_knuckle_radius, 0.9375);
    EXPECT_FLOAT_EQ(TS_COM_INPUT.shell_modulus, 29e6);
    // MAWP row: T 300 F, S 20,000 psi, 70 F, 20,000 psi.
    EXPECT_FLOAT_EQ(MAWP_TABLE(117, 1), 300.0f);
    EXPECT_FLOAT_EQ(MAWP_TABLE(117, 2), 20000.0f);
    EXPECT_FLOAT_EQ(MAWP_TABLE(117, 4), 70.0f);
    EXPECT_FLOAT_EQ(MAWP_TABLE(117, 5), 20000.0f);
    EXPECT_EQ(count("Message,"), 0) << message_lines();

    si_run();
    Call b;
    b.si();
    b.selector = 2;
    design(b);
    EXPECT_NEAR(COMPONENT_WORKAREA(tjw::kShellLength), 1418.0f, 1e-3f);
    EXPECT_NEAR(ZARR17(comp::kExpansionJoint), 2.152943f, 1e-5f);
    EXPECT_NEAR(b.K1, 120110.6f, 120110.6f * 3e-4f);
    EXPECT_NEAR(MAWP_TABLE(117, 4), 20.0f, 1e-3f);  // the shell side's test temperature, not 21.1 C
    EXPECT_NEAR(THICK_JOINT_SUMMARY.allowable, 20000.0f * kPsiToMpa, 0.01f);
}

// The design search repeats its trials: a trial's material values are what
// its look-ups would give at the time. After a look-up of another material,
// a repeated trial leaves MATERIAL_RESULT as its first did; after other
// material files (1176 at S 18 ksi) it takes the new allowable.
TEST_F(ThickJointDesign, RepeatedTrialsFollowTheMaterialData) {
    float T = 300;
    B_MATPRP(prop::kGeneral, 1125.0f, T, 0.0f, 0.0f);
    Call a;
    design(a);
    design(a);
    const MaterialResultBlock first = MATERIAL_RESULT;
    EXPECT_FLOAT_EQ(first.words(mres::kGroup), 1.0f);
    B_MATPRP(prop::kGeneral, 1125.0f, T, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(MATERIAL_RESULT.words(mres::kGroup), 3.0f);
    design(a);
    EXPECT_EQ(std::memcmp(&MATERIAL_RESULT, &first, sizeof first), 0);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kAllowable), 20000.0f);

    asme_files({bellows_test::plate(1176, "SA-516 70 plate", 1, 18.0f, 38.0f, 29.0f)});
    design(a);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kAllowable), 18000.0f);
    EXPECT_FLOAT_EQ(MAWP_TABLE(117, 2), 18000.0f);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// Result flags: only for a given joint thickness. 600 psi overloads the
// plate (flag 2); 10 million required cycles exceed the 1e6 limit (flag 3).
TEST_F(ThickJointDesign, FlagsOnlyForAGivenThickness) {
    for (const float tj : {0.0f, 0.3125f}) {
        SCOPED_TRACE(tj);
        Call a;
        a.tj = tj;
        a.P = 600;
        a.cycles = 1e7f;
        design_both(a);
        const std::int64_t expected = tj > 0.0f ? 1 : 0;
        EXPECT_EQ(a.corroded_flags(2), expected);
        EXPECT_EQ(a.corroded_flags(3), expected);
        EXPECT_EQ(a.flags(2), 0);  // cleared by the corroded call
        for (int f : {1, 4, 5, 6}) EXPECT_EQ(a.corroded_flags(f), 0);
        EXPECT_GT(COMPONENT_WORKAREA(tjw::kPlateStressMax), 1.5f * 20000.0f);
    }
}

// No load, no stress: every junction and the plate allow 1e6 cycles.
TEST_F(ThickJointDesign, NoStressGivesTheCycleLimit) {
    Call a;
    a.P = a.Wt1 = a.Wtp = a.Wsp = a.Wt2 = 0;
    design(a);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kCycles), 1e6f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kPlateCycles), 1e6f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kInnerCycles), 1e6f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kPlateStressMax), 0.0f);
}

// Outer element. Given 0.375 in, extension 0 -> one inch: ZDIMD(comp::kExpansionJoint) = 2 in,
// to = 0.375 in (not below tj), D1 = 22.375 - 0.75 = 21.625 in; its modulus
// from material 1176. A negative extension: no outer element, the given
// modulus goes back as 0.
TEST_F(ThickJointDesign, OuterElement) {
    {
        Call a;
        a.to = 0.375f;
        a.mat4 = 1176;
        design(a);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kOuterThickness), 0.375f);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kExtension), 1.0f);
        EXPECT_FLOAT_EQ(ZDIMD(comp::kExpansionJoint), 2.0f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kExpansionJoint), 0.375f);
        EXPECT_NEAR(a.D1, 21.625f, 1e-5f);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kOuterModulus), 29e6f);
        EXPECT_GT(COMPONENT_WORKAREA(tjw::kOuterCycles), 0.0f);
        EXPECT_FLOAT_EQ(CURRENT_COMPONENT(), 1.0f);
    }
    {
        Call a;
        a.to = 0.375f;
        a.mat4 = 1176;
        a.lx = -1;
        a.Eo = 27;
        design(a);
        EXPECT_FLOAT_EQ(a.Eo, 0.0f);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kOuterThickness), 0.0f);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kExtension), 0.0f);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kOuterModulus), 0.0f);
        EXPECT_NEAR(a.D1, 21.75f, 1e-5f);
    }
}

// The outer allowable base when the outer allowable is given: 3 So (the
// test material has no yield note), whatever an earlier design looked up.
TEST_F(ThickJointDesign, GivenOuterAllowable) {
    Call looked_up;
    looked_up.to = 0.375f;
    looked_up.mat4 = 1176;
    design(looked_up);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kOuterAllowable), 60000.0f);  // 3 x 20,000
    Call given = looked_up;
    given.So = 15000;
    design(given);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kOuterAllowable), 45000.0f);
    given.mat4 = 0;
    design(given);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(tjw::kOuterAllowable), 45000.0f);
}

// The corroded thicknesses kept for the uncorroded design's corroded
// diameter start empty in every run: before any corroded design D2 = Dj.
TEST_F(ThickJointDesign, KeptThicknessesStartEmpty) {
    Call a;
    design(a);
    EXPECT_NEAR(a.D2, 22.375f, 1e-5f);
    EXPECT_FLOAT_EQ(TS_DIFFEXP_BLOCK.corroded_shell_inside_diameter, 0.0f);
}

// Allowable cycles (B_EXJAUX), by hand:
//  group 1, Kf 1, 60,000 psi, 30e6: x = 60,000; 12.26 exp((ln x - 15.18)^2 / 2.317) = 22,919
//  SI 413.685 MPa, 206,843 MPa: x = 413.99; 12.26 exp((ln x - 10.203)^2 / 2.317) = 22,856
//  group 3, E 28.3e6: x = 60,000; 47.11 exp((ln x - 14.12)^2 / 1.023) = 631,103
//  SI 413.685 MPa, 195,122 MPa: x = 413.43; 47.11 exp((ln x - 9.143)^2 / 1.023) = 633,483
//  (the SI curve modulus is 195,000 MPa, 0.06 % below 28.3e6 psi: 0.4 % more cycles)
//  Kf 4, group 1: x = 240,000: 354.17
TEST_F(ThickJointDesign, AllowableCycles) {
    struct Row {
        bool si;
        float S, E;
        std::int64_t group;
        float Kf, N;
        bool first_curve;
    };
    const Row rows[] = {
        {false, 60000, 30e6f, 1, 1, 22919.1f, true},
        {true, 60000 * kPsiToMpa, 30e6f * kPsiToMpa, 1, 1, 22855.9f, true},
        {false, 60000, 28.3e6f, 3, 1, 631102.6f, false},
        {true, 60000 * kPsiToMpa, 28.3e6f * kPsiToMpa, 3, 1, 633482.9f, false},
        {false, 60000, 30e6f, 1, 4, 354.168f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.N);
        if (r.si) si_run();
        else us_run();
        float N = 0, N1 = -1, N2 = -1;
        B_EXJAUX(r.S, r.E, N, r.group, r.Kf, N1, N2, 300.0f);
        EXPECT_NEAR(N, r.N, r.N * 2e-5f);
        EXPECT_FLOAT_EQ(r.first_curve ? N1 : N2, N);
        EXPECT_FLOAT_EQ(r.first_curve ? N2 : N1, 0.0f);
    }
}

}  // namespace

namespace {

// The host trace lines of the design and of its analysis.
TEST_F(ThickJointDesign, TraceLines) {
    Call a;
    design(a);
    const auto lines = host_texts(HOST_TRACE);
    EXPECT_NE(std::find(lines.begin(), lines.end(), " EXJDES_New - TEMA type expansion  joint - component: 117"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), " B_EXJANA - TEMA expansion joint, Thk and OD: 0.3125 22.375"),
              lines.end());
}

}  // namespace
