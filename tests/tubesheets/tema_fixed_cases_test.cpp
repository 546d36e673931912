// The load cases of one fixed tubesheet by the TEMA RCB-7.16 formulas, against
// hand calculations in US customary and SI.
//
// The tubesheet of most cases (US; SI the same in mm, N/mm2 and 10^6 N/mm2):
// shell D_o 24 in, t_s 0.375 in, G 23.25 in (23.5 in corroded); 300 tubes
// 0.75 x 0.065 in on a 0.9375 in triangular pitch, tube length 192 in;
// tubesheet allowances 0.125 + 0.125 in; E_s = E_t = E_ts = 28.3 (10^6 psi);
// S 20,000 psi; P_s 150, P_t 250 psi; D_L 21.5 in; integral channel (head
// type 31, channel 0.375 in on 23.25 in, so F = 1); no temperature difference;
// TEMA class C (minimum 0.75 d_o = 0.5625 in); trial thickness T = 1.5 in.
//   eta = 1 - 0.907 / (0.9375/0.75)^2 = 0.41952
//   K = 0.375 x 23.625 / (0.065 x 300 x 0.685) = 0.66325
//   f_s = 1 - 300 (0.75/23.25)^2 = 0.68783; f_t = 1 - 300 (0.62/23.25)^2 = 0.78667
//   case 1: T_e = 1.75, L = 192 - 3.5 = 188.5 in
//   F_q = 0.4 [300 x 0.375 / (0.66325 x 188.5) (23.25/1.75)^3]^(1/4) + 0.25 = 2.9611
//   F_s = 3.25 - 0.5 F_q = 1.76947
//   C_s = 0.4 (1.5 + K (1.5 + f_s)) / (K F_q + 1) = 0.39827; P_s' = 59.740 psi
//   C_t = (0.4 K (1.5 + f_t) + 1) / (K F_q + 1) = 0.54207; P_t' = 135.52 psi
//   T_bs = 23.25/3 sqrt(59.740 / (0.41952 x 20,000)) = 0.65395 in
//   T_bt = 23.25/3 sqrt(135.52 / 8390.4) = 0.98494 in
//   T_ss = 0.31 x 21.5 / (1 - 0.8) x 59.740 / 20,000 = 0.09954 in; T_st = 0.22581 in
//   shell: largest of P_t - P_t' + P_s' = 174.22 psi, x (24 - 0.375)/(4 x 0.375) = 2744.0 psi
//   tubes: a = 135.52 - 0.78667/2.9611 x 250 = 69.100, b = 59.740 - 0.68783/2.9611 x 150 = 24.896;
//          f = 2.9611 x 23.25^2 / (4 x 300 x 0.065 x 0.685) = 29.958; +2070.1 and -745.8 psi
//   W_j = 2.9611 x 3.1416 x 69.100 x 23.25^2 / 1200 = 289.56 lbf
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/operating_case_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tema_fixed_section.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"
#include "tubesheets/tema/tema_fixed_cases.h"

namespace {

constexpr float kPsi = 0.006894757f;   // N/mm2 per psi
constexpr float kLbf = 4.448222f;      // N per lbf

class TemaFixedCases : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        clear_message_table();
        held_component = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = 11;
        prime(1);
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        OPERATING_CASE_TABLE = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        CURRENT_COMPONENT() = held_component;
        CylinderRun::TearDown();
    }

    // The hand-worked tubesheet in US (1) or SI (2) units, as the
    // fixed-tubesheet calculation leaves its words before the cases.
    void prime(int units) {
        if (units == 1) {
            us();
        } else {
            si();
        }
        lf = units == 1 ? 1.0f : 25.4f;
        pf = units == 1 ? 1.0f : kPsi;
        const float E = 28.3f * pf;
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        OPERATING_CASE_TABLE = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        RUN_CONTROL(rc::kPressureFactor) = pf;
        auto in = [](int word, float value) { FLANGE_INPUT(word) = value; };
        in(2, 24 * lf);
        in(3, 0.375f * lf);
        in(4, 0.375f * lf);
        in(10, 2);  // TEMA class C
        in(11, 0.125f * lf);
        in(13, 0.125f * lf);
        in(14, 31);
        in(40, 192 * lf);
        in(46, 21.5f * lf);
        in(48, 0.125f * lf);
        in(49, 0.125f * lf);
        in(92, 1);
        auto w = [](int word, float value) { COMPONENT_RECORD(word) = value; };
        w(1, 23.25f * lf);
        w(2, 23.5f * lf);
        w(3, 23.25f * lf);
        w(4, 23.5f * lf);
        w(tfs::kEta, 1.0f - 0.907f / (1.25f * 1.25f));
        w(tfs::kTubeYield, 30000 * pf);
        w(tfs::kTubeAllowable, 10000 * pf);
        w(tfs::kEs, E);
        w(tfs::kEt, E);
        w(tfs::kEts, E);
        w(tfs::kTubesheetAllowable, 20000 * pf);
        w(tfs::kShellOutside, 24 * lf);
        w(tfs::kShellPressure, 150 * pf);
        w(tfs::kTubePressure, 250 * pf);
        w(tfs::kTubeOd, 0.75f * lf);
        w(tfs::kTubeWall, 0.065f * lf);
        w(tfs::kTubeCount, 300);
        w(tfs::kPitch, 0.9375f * lf);
        w(tfs::kTubesheetYield, 30000 * pf);
        w(tfs::kSidesDiffer, 1);
        call = {};
        call.basic_compressive = 15000 * pf;
        call.shell_modulus = call.front_modulus = call.rear_modulus = E;
        side = {};
        side.outside_diameter = 30 * lf;
        side.trial_start = 1.5f * lf;
    }

    // Side and condition set-up, then one pass of case q + 2 (i - 1).
    float one_pass(std::int64_t i = 1, std::int64_t q = 1) {
        tema_fixed_side_setup(call, side);
        tema_fixed_condition_setup(side, i, q);
        float required = 0;
        EXPECT_TRUE(tema_fixed_case_pass(call, side, i, q + 2 * (i - 1), required));
        return required;
    }
    static float word(int first, std::int64_t index = 1) { return COMPONENT_RECORD(tfs::word(first, index)); }
    int messages(int number, int component) {
        char key[32];
        std::snprintf(key, sizeof key, ";%4d;%2d;", number, component);
        return count(key);
    }

    TemaFixedCall call;
    TemaFixedSide side;
    float lf = 1, pf = 1, held_component = 0;
};

TEST_F(TemaFixedCases, OnePassOfCaseOneInBothUnits) {
    for (int units : {1, 2}) {
        SCOPED_TRACE(units);
        prime(units);
        const float required = one_pass();
        const float sf = pf;  // stresses and pressures scale with the pressure unit
        const struct {
            const char* name;
            float value, expected, tol;
        } rows[] = {
            {"K", word(tfs::kK), 0.66325f, 1e-5f},
            {"f_s", word(tfs::kFs), 0.68783f, 1e-5f},
            {"f_t", word(tfs::kFt), 0.78667f, 1e-5f},
            {"F", word(tfs::kFShell), 1.0f, 0},
            {"L", word(tfs::kTubeLength), 188.5f * lf, 2e-3f * lf},
            {"F_q", word(tfs::kFq), 2.9611f, 2e-4f},
            {"F_s", word(tfs::kFsCase), 1.76947f, 1e-4f},
            {"C_s", word(tfs::kCs), 0.39827f, 1e-5f},
            {"C_t", word(tfs::kCt), 0.54207f, 1e-5f},
            {"P_s'", word(tfs::kPsEff), 59.740f * sf, 2e-3f * sf},
            {"P_t'", word(tfs::kPtEff), 135.52f * sf, 5e-3f * sf},
            {"P_sb", word(tfs::kPsb), 59.740f * sf, 2e-3f * sf},
            {"P_tb", word(tfs::kPtb), 135.52f * sf, 5e-3f * sf},
            {"T_bs", word(tfs::kBendingShell), 0.65395f * lf, 2e-5f * lf},
            {"T_bt", word(tfs::kBendingTube), 0.98494f * lf, 2e-5f * lf},
            {"T_ss", word(tfs::kShearThicknessShell), 0.09954f * lf, 1e-5f * lf},
            {"T_st", word(tfs::kShearThicknessTube), 0.22581f * lf, 1e-5f * lf},
            {"shell stress", word(tfs::kShellStress), 2744.0f * sf, 0.1f * sf},
            {"shell compressive", word(tfs::kShellCompressive), 0, 0},  // no combination is compressive
            {"tube tensile", word(tfs::kTubeTensile), 2070.1f * sf, 0.1f * sf},
            {"tube compressive", word(tfs::kTubeCompressive), -745.8f * sf, 0.1f * sf},
            {"W_j", word(tfs::kJointLoad), 289.56f * (units == 1 ? 1.0f : kLbf), 0.02f * (units == 1 ? 1.0f : kLbf)},
            {"P_d", word(tfs::kPd), 0, 0},
            // S_c = 15,000 / 1.76947 = 8477.1 psi, below S_t 10,000.
            {"S_c", TSR_SC_CASE(1), 8477.1f * sf, 0.1f * sf},
            // 0.98494 in rounded up to 1 in (SI: 25.017 mm to 26 mm).
            {"required", required, units == 1 ? 1.0f : 26.0f, 0},
            {"word 351", word(tfs::kRequired), units == 1 ? 1.0f : 26.0f, 0},
        };
        for (const auto& r : rows) EXPECT_NEAR(r.value, r.expected, r.tol) << r.name;
    }
}

// TEMA F from t/G, and F_s from F_q at their bounds.
TEST_F(TemaFixedCases, FactorsAtTheirBounds) {
    EXPECT_EQ(tema_fixed_f(0.02f), 1.0f);
    EXPECT_EQ(tema_fixed_f(0.05f), 0.8f);
    EXPECT_NEAR(tema_fixed_f(0.035f), 0.89999f, 1e-5f);  // 1.1333 - 6.666 x 0.035
    EXPECT_EQ(tema_fixed_fs(1.0f), 2.0f);                  // 2.75, limited to 2.0
    EXPECT_EQ(tema_fixed_fs(4.0f), 1.25f);
    EXPECT_NEAR(tema_fixed_fs(2.9611f), 1.76945f, 1e-5f);

    // A 10 in plate: T_e = 10.25, L = 171.5;
    // 0.4 [300 x 0.375 / (0.66325 x 171.5) (23.25/10.25)^3]^(1/4) + 0.25 = 0.987, raised to 1.
    side.trial_start = 10;
    one_pass();
    EXPECT_EQ(word(tfs::kFq), 1.0f);
    EXPECT_EQ(word(tfs::kFsCase), 2.0f);
}

TEST_F(TemaFixedCases, SideSetUp) {
    // No given thickness: (23.25/2) sqrt(250/20,000) = 1.29971 (above (23.5/2)
    // sqrt(150/20,000) = 1.01758 and the 0.5625 minimum), rounded to 1.3125 in.
    side.trial_start = 0;
    tema_fixed_side_setup(call, side);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(word(tfs::kThickness, j), 1.3125f);
    EXPECT_EQ(word(tfs::kMinimumThickness), 0.5625f);
    EXPECT_EQ(side.floor, 0.5625f);
    EXPECT_EQ(side.integral, 1);
    EXPECT_NEAR(word(tfs::kShellThickness, 2), 0.25f, 1e-6f);  // 0.375 less the 0.125 allowance
    const float J[] = {1, 0, 1, 0};
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(word(tfs::kJ, j), J[j - 1]);

    // Integral channel of 1 in on 23.25 in: F = 1.1333 - 6.666 x 0.043011 =
    // 0.84659 for the channel; both sides take the smaller.
    FLANGE_INPUT(tfl::kChannelThickness) = 1.0f;
    tema_fixed_side_setup(call, side);
    EXPECT_NEAR(word(tfs::kFShell), 0.84659f, 1e-5f);
    EXPECT_NEAR(word(tfs::kFChannel), 0.84659f, 1e-5f);

    // Head 33 with a body flange of its own is not integral: both F from the shell, 1.
    ZMAT(comp::kFrontTubesheetFlange) = 1109;
    FLANGE_INPUT(tfl::kFrontHead) = 33;
    tema_fixed_side_setup(call, side);
    EXPECT_EQ(side.integral, 0);
    EXPECT_EQ(side.head_class, 2);
    EXPECT_EQ(word(tfs::kFChannel), 1.0f);
    ZMAT(comp::kFrontTubesheetFlange) = 0;

    // Gasketed head 21 with M_bt = 100,000 in-lbf on a 30 in plate: flanged
    // extension with G = 23.5, K = 1.27660:
    // 0.98 sqrt(1e5 (K^2 - 1 + 3.71 K^2 ln K) / (20,000 x 6.5 x (1 + 1.86 K^2))) = 0.62127 in;
    // P_bt = 6.2 x 100,000 / (1 x 23.25^3) = 49.331 psi.
    FLANGE_INPUT(tfl::kChannelThickness) = 0.375f;
    FLANGE_INPUT(tfl::kFrontHead) = 21;
    side.moment_tube = 100000;
    tema_fixed_side_setup(call, side);
    EXPECT_NEAR(word(tfs::kExtensionThickness), 0.62127f, 1e-4f);
    EXPECT_NEAR(side.floor, 0.62127f, 1e-4f);
    EXPECT_EQ(word(tfs::kExtensionG), 23.5f);
    tema_fixed_condition_setup(side, 1, 1);
    EXPECT_NEAR(word(tfs::kPbt), 49.331f, 1e-3f);
    EXPECT_EQ(word(tfs::kPbs), 0.0f);
}

// Joint case 2 without joint stiffness (J = 0), joint diameter 25 in:
//   D_j^2/G^2 - 1 = 0.156203; C_s = -0.5 x 0.156203 = -0.078102, P_s' = -11.715 psi
//   P_t' = P_t = 250; P_tb = 250 + 75 x 0.156203 = 261.715 psi (J = 0 rule)
//   T_bt = 7.75 sqrt(261.715 / 8390.4) = 1.36875 in; T_st = 33.325 x 261.715 / 20,000 = 0.43608 in
TEST_F(TemaFixedCases, JointCaseWithoutStiffness) {
    COMPONENT_RECORD(tfs::kJointInside) = 25;
    one_pass(1, 2);
    EXPECT_EQ(word(tfs::kJ, 2), 0.0f);
    EXPECT_NEAR(word(tfs::kPsEff, 2), -11.715f, 1e-3f);
    EXPECT_EQ(word(tfs::kPtEff, 2), 250.0f);
    EXPECT_NEAR(word(tfs::kPsb, 2), 11.715f, 1e-3f);
    EXPECT_NEAR(word(tfs::kPtb, 2), 261.715f, 1e-2f);
    EXPECT_NEAR(word(tfs::kPtbNoJoint, 2), 261.715f, 1e-2f);
    EXPECT_NEAR(word(tfs::kBendingTube, 2), 1.36875f, 1e-4f);
    EXPECT_NEAR(word(tfs::kShearThicknessTube, 2), 0.43608f, 1e-4f);
    EXPECT_EQ(word(tfs::kRequired, 2), 1.375f);
}

// Joint case 2 with a designed spring rate S_j = 1e6 lbf/in (L = 188.5 in) and
// joint diameter 25 in (D_j^2/G^2 - 1 = 0.156203):
//   J = 188.5e6 / (188.5e6 + 3.1416 x 23.625 x 0.375 x 28.3e6) = 0.19310; J K F_q + 1 = 1.37924
//   C_s = (0.4 J (1.5 + K (1.5 + f_s)) - (1 - J) 0.5 x 0.156203) / 1.37924 = 0.11958
//   C_t = (0.4 J K (1.5 + f_t) + 1) / 1.37924 = 0.80997
// Operating case 1 (moduli 28.3, x = -650 millionths): J_1 = 0.19310,
// P_d,1 = 4 J_1 28.3 x 0.375 (-650) / (22.875 (J_1 K F_q + 1)) = -168.88 psi;
// case 2 has no moduli: no K, F_q or P_d.
TEST_F(TemaFixedCases, JointCaseWithSpringRate) {
    OPERATING_CASE_TABLE.shell_modulus(1) = OPERATING_CASE_TABLE.tube_modulus(1) = 28.3f;
    OPERATING_CASE_TABLE.front_tubesheet_modulus(1) = 28.3f;
    OPERATING_CASE_TABLE.expansion_difference(1) = -650;
    COMPONENT_RECORD(tfs::kJointInside) = 25;
    std::int64_t designed = 0;
    call.design_joint = [&](std::int64_t j) {
        designed = j;
        COMPONENT_RECORD(tfs::kSpringRate) = 1.0e6f;
        return false;
    };
    one_pass(1, 2);
    EXPECT_EQ(designed, 2);
    EXPECT_EQ(call.last_spring_rate, 1.0e6f);
    EXPECT_NEAR(word(tfs::kJ, 2), 0.19310f, 1e-5f);
    EXPECT_NEAR(word(tfs::kCs, 2), 0.11958f, 1e-5f);
    EXPECT_NEAR(word(tfs::kCt, 2), 0.80997f, 1e-5f);
    EXPECT_NEAR(word(tfs::kShellStiffnessTenth, 2), 133008.1f, 1.0f);
    EXPECT_NEAR(OCT_J(1, 2, 1), 0.19310f, 1e-5f);
    EXPECT_NEAR(OCT_K(1, 1), 0.66325f, 1e-5f);
    EXPECT_NEAR(OCT_FQ(1, 2, 1), 2.9611f, 2e-4f);
    EXPECT_NEAR(OCT_PD(1, 2, 1), -168.88f, 0.02f);
    EXPECT_EQ(OCT_K(1, 2), 0.0f);
    EXPECT_EQ(OCT_FQ(1, 2, 2), 0.0f);
    EXPECT_EQ(OCT_PD(1, 2, 2), 0.0f);
    EXPECT_EQ(OCT_J(1, 2, 5), 0.0f);  // only operating cases 1-4 take the joint's J

    // A joint design that gives the case up ends it at once.
    call.design_joint = [](std::int64_t) { return true; };
    EXPECT_FALSE(tema_fixed_case(call, side, 1, 2));
}

// A two-diameter shell (shell type 60): the case's E_s is the equivalent
// modulus over its own L = 188.5 in. End cylinders 24 x 0.375 in would give
// other values, so the shell of the two-diameter test: D_1 = 23.5, L_a = 20,
// cones 10 x 0.75 in, large shell 36 x 0.625 in, L_b = 150; length ratio
// 130.3613 in: E_s = 28.3 x 188.5 / 130.3613 = 40.921 (10^6 psi).
TEST_F(TemaFixedCases, TwoDiameterShell) {
    FLANGE_INPUT(tfl::kShellType) = 60;
    ZOD(comp::kShell) = 24;
    ZTKS(comp::kShell) = 0.5f;
    ZDIMA(comp::kShell) = 20;
    ZDIMA(comp::kKettleReducer) = 10;
    ZTKS(comp::kKettleReducer) = 0.75f;
    ZDIMG(comp::kKettleShell) = 150;
    ZTKS(comp::kKettleShell) = 0.625f;
    ZOD(comp::kKettleShell) = 36;
    one_pass();
    EXPECT_NEAR(word(tfs::kEs), 40.921f, 1e-3f);
    EXPECT_NEAR(TSR_L(1), 188.5f, 1e-3f);
    EXPECT_EQ(TSR_L(2), 0.0f);
}

// Differential-pressure design (flag 2): bending and shear from P_t' - P_s' =
// 135.517 - 59.740 = 75.777 psi: T_b = 7.75 sqrt(75.777/8390.4) = 0.73651 in,
// T_s = 33.325 x 75.777 / 20,000 = 0.12626 in; required 0.75 in.
// Flag 1 designs as flag 0 (the ordinary tables: 0.98494 in).
TEST_F(TemaFixedCases, DifferentialPressureFlag) {
    const struct {
        float flag, bending, shear, required;
    } rows[] = {{2, 0.73651f, 0.12626f, 0.75f}, {1, 0.98494f, 0.22581f, 1.0f}, {0, 0.98494f, 0.22581f, 1.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.flag);
        prime(1);
        COMPONENT_RECORD(tfs::kDifferentialFlag) = r.flag;
        const float required = one_pass();
        EXPECT_NEAR(word(tfs::kBendingTube), r.bending, 2e-5f);
        EXPECT_NEAR(word(tfs::kBendingShell), r.flag == 2 ? r.bending : 0.65395f, 2e-5f);
        EXPECT_NEAR(word(tfs::kShearThicknessTube), r.shear, 1e-5f);
        EXPECT_EQ(required, r.required);
    }
}

// An allowable compressive stress of a case is never raised to S_t: with a
// smallest F_s of 1.25 from an earlier case, S_cmax = 15,000/1.25 = 12,000 >
// S_t = 10,000, so word 388 = 10,000, while case 1 keeps 15,000/1.76947 = 8477.1.
TEST_F(TemaFixedCases, CompressiveAllowableLimitedByTubeAllowable) {
    call.smallest_fs = 1.25f;
    one_pass();
    EXPECT_EQ(word(tfs::kTubeCompressiveMax), 10000.0f);
    EXPECT_NEAR(TSR_SC_CASE(1), 8477.1f, 0.1f);
    // S_t below S_c of the case: the case takes S_t.
    prime(1);
    COMPONENT_RECORD(tfs::kTubeAllowable) = 8000;
    one_pass();
    EXPECT_EQ(TSR_SC_CASE(1), 8000.0f);
}

// The case iterated from 1.5 in: pass 1 requires 1 in; at 1 in (T_e 1.25,
// L 189.5, F_q 3.7347) T_bt = 0.90936, 15/16 in; at 0.9375 in (F_q 3.8707)
// T_bt = 0.89779, again 15/16 in: settled after two changes. SI from 38.1 mm:
// 25.017 -> 26 mm; at 26 mm (F_q 3.6863) 23.205 -> 24 mm; at 24 mm (F_q 3.8540)
// 22.839 -> 23 mm; at 23 mm (F_q 3.9453) 22.647 -> 23 mm: settled after three.
TEST_F(TemaFixedCases, CaseSettles) {
    const struct {
        int units;
        float thickness;
        std::int64_t passes;
    } rows[] = {{1, 0.9375f, 2}, {2, 23.0f, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.units);
        prime(r.units);
        side.trial_start = 1.5f * lf;
        tema_fixed_side_setup(call, side);
        tema_fixed_condition_setup(side, 1, 1);
        EXPECT_TRUE(tema_fixed_case(call, side, 1, 1));
        EXPECT_EQ(word(tfs::kThickness), r.thickness);
        EXPECT_EQ(word(tfs::kRequired), r.thickness);
        EXPECT_EQ(side.passes(1), r.passes);
    }
    EXPECT_EQ(messages(247, 11), 0);
}

// Tubes closer than their own diameter (pitch 0.7 in under 0.75 in tubes)
// give no real ligament efficiency, so no thickness ever settles: the case
// stops after its pass limit with message 247 and loop message 2002 (55).
TEST_F(TemaFixedCases, UnsettledCaseStops) {
    COMPONENT_RECORD(tfs::kEta) = 1.0f - 0.907f / ((0.7f / 0.75f) * (0.7f / 0.75f));
    tema_fixed_side_setup(call, side);
    tema_fixed_condition_setup(side, 1, 1);
    EXPECT_TRUE(tema_fixed_case(call, side, 1, 1));
    EXPECT_EQ(side.passes(1), kTemaCasePassLimit);
    EXPECT_EQ(messages(247, 11), 1);
    EXPECT_NE(count("Message,Error;2002;11;55.000000; 0;100.000000;"), 0);
}

}  // namespace
