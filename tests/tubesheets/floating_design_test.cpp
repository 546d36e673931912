// Load-case evaluation and design loop of the floating-head tubesheet
// analysis (UHX-14): hand-worked plate values of one gasketed tubesheet
// (configuration d) in US customary and SI runs, the edge cases of the
// evaluation, and the loop's rating, design, switch, repetition and
// thickening paths.
//
// The tubesheet of the hand calculation: Do 20 in (ao 10), A 26 in, Gs 24.0,
// Gc 24.5 in, p 1.0 in triangular, tubes 0.75 x 0.065 in, Nt 350, Lt 200 in,
// no allowances, no expansion (rho 0, so d* = dt and mu* = 0.25),
// E = Et = 28.3e6 psi, h 2.0 in, S 20,000 psi, W 50,000 lbf, case 1 with
// Ps 0 and Pt 150 psi. E*/E and nu* from UHX-11.5.2 at mu* 0.25, h/p 2.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/conical_channel_results.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "materials/material_records.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/asme/floating_analysis.h"
#include "tubesheets/asme/floating_setup.h"
#include "test_support.h"

using namespace cylinder_test;

namespace {

constexpr float kPlate = 1109, kTube = 1403;  // SA-516 70, SA-179
constexpr float kPsiToMpa = 0.0068947573f;
constexpr float kLbfToN = 4.4482216f;

class FloatingDesign : public CylinderRun {
protected:
    ScopedTmpdir tmpdir_;  // the scratch files of the runs the cases start
    void SetUp() override {
        CylinderRun::SetUp();
        reset_run_state();
        us();
        MATERIAL_RECORDS = {};
        hand_tubesheet();
    }
    void TearDown() override {
        CylinderRun::TearDown();
        reset_run_state();
    }

    // The hand-calculation tubesheet in the run's units: lengths scaled by
    // LENGTH_PER_INCH, stresses by `stress`, forces by `force`.
    static void hand_tubesheet(float stress = 1.0f, float force = 1.0f, float temperature = 100.0f) {
        const float in = LENGTH_PER_INCH();
        const bool si_run = in > 1.0f;
        ZMAT(comp::kFrontTubesheet) = ZMAT(comp::kRearTubesheet) = ZMAT(comp::kShell) = ZMAT(comp::kFrontHeadCylinder) = kPlate;
        ZMAT(comp::kTubes) = kTube;
        ZTYP(slot::kTubesheetShellSide) = ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = ZDIMG(comp::kTubes) = ZDIMD(slot::kShellSide) = ZDIMD(slot::kTubeSide) = temperature;
        ZOD(comp::kTubes) = 0.75f * in;
        ZTKS(comp::kTubes) = 0.065f * in;
        ZDIMA(comp::kTubes) = 1.0f * in;
        ZDIMC(comp::kTubes) = 1;
        ZNO(comp::kTubes) = 350;
        ZDIMB(comp::kTubes) = 200.0f * in;
        ZDIMI(comp::kTubes) = 20.0f * in;
        ZDIMD(comp::kTubes) = 4;  // joint without expansion: rho = 0
        ZDIMH(comp::kShell) = ZDIMH(comp::kFrontHeadCylinder) = 23.25f * in;
        ZTKS(comp::kShell) = 0.375f * in;
        ZTKS(comp::kFrontHeadCylinder) = 0.5f * in;
        ZOD(comp::kFrontTubesheet) = ZOD(comp::kRearTubesheet) = 26.0f * in;
        ZDIMD(comp::kFrontShellGasket) = 24.0f * in;
        ZDIMD(comp::kFrontTubesheetGasket) = 24.5f * in;
        ZDIMH(comp::kFrontCladding) = 2.0f * in;  // given: rating
        RUN_CONTROL(rc::kRound21) = 0.5f * in;
        RUN_CONTROL(rc::kRound1) = si_run ? 1.0f : 0.0625f;
        SS_DESIGN_PRESSURE() = 0;
        TS_DESIGN_PRESSURE() = 150 * stress;
        RAW_INPUT(201) = 1;  // front letter d
        RAW_INPUT(202) = 5;
        RAW_INPUT(96) = 50000 * force;
        // E and Et as input items (thousands of MPa in SI, millions of psi).
        const float modulus = si_run ? 28.3e6f * kPsiToMpa / 1000.0f : 28.3f;
        RAW_INPUT(1298) = RAW_INPUT(1494) = RAW_INPUT(1650) = modulus;
        RAW_INPUT(144) = 20000 * stress;
    }
    static void si_tubesheet() {
        si();
        hand_tubesheet(kPsiToMpa, kLbfToN, 37.78f);
    }

    struct Out {
        float thickness = 0;
        std::int64_t flag = -1;
    };
    static Out run(float code, float thickness = 0.0f) {
        Out o;
        o.thickness = thickness;
        B_UHXFLT(code, o.thickness, o.flag);
        return o;
    }
    static float rec(int word) { return COMPONENT_RECORD(word); }
    static float result(int array, std::int64_t load_case, std::int64_t side = 1) {
        return FTR(array, 1, side, load_case);
    }
    // ";number;component;" as a message line shows it (number in four places).
    static std::string message(std::int64_t number, int component) {
        char text[32];
        std::snprintf(text, sizeof text, ";%4lld;%d;", static_cast<long long>(number), component);
        return text;
    }
};

// Plate values of case 1 (the governing case, restored into the record) by
// UHX-14.5 with the Kelvin functions at Xa (hand calculation):
//   Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3)]^(1/4), L = 196
//   Q2 = [-omega_c* Pt + gamma_b W / (2 pi)] / (1 + Phi Zm), gamma_b = 0.025,
//        omega_c* = 100 [(1.225^2 + 1)(0.225)/4 - 0.1] = 4.0660
//   sigma = 1.5 Fm,max / mu* (2 ao / h)^2 Pe = 1.5 (0.12057)/0.25 (100)(-150)
//   hreq = 2 ao / sqrt(1.5 S mu* / (1.5 Fm,max |Pe|)) = 1.2028 in
//   tau = (1 / (4 mu)) (Do / h) Pe = (1/1)(10)(-150) = -1500 psi
struct PlateRow {
    int word;
    float us, tolerance;
    float si_factor;  // the SI value is us x si_factor
    const char* name;
};
constexpr float kInToMm = 25.4f;
const PlateRow kPlateRows[] = {
    {fts::kXa, 3.1038f, 2e-4f, 1.0f, "Xa"},
    {fts::kZa, 2.4570f, 2e-4f, 1.0f, "Za"},
    {fts::kZd, 0.049592f, 5e-6f, 1.0f, "Zd"},
    {fts::kZv, 0.098659f, 5e-6f, 1.0f, "Zv"},
    {fts::kZm, 0.47595f, 2e-5f, 1.0f, "Zm"},
    {fts::kQ1, 0.066819f, 5e-6f, 1.0f, "Q1"},
    // Q2 is a force: lbf in SI is N.
    {fts::kQ2, -276.58f, 0.03f, kLbfToN, "Q2"},
    {fts::kQ3, 0.10370f, 1e-5f, 1.0f, "Q3"},
    {fts::kFmMax, 0.12057f, 1e-5f, 1.0f, "Fm,max"},
    {fts::kXOfFmMax, 1.9865f, 2e-4f, 1.0f, "x of Fm,max (station 32)"},
    {fts::kBendingStress, -10851.0f, 1.5f, kPsiToMpa, "sigma"},
    {fts::kShearStress, -1500.0f, 0.05f, kPsiToMpa, "tau"},
    {fts::kMuStar, 0.25f, 1e-6f, 1.0f, "mu*"},
    {fts::kEffectivePressure, -150.0f, 1e-3f, kPsiToMpa, "Pe"},
};

TEST_F(FloatingDesign, HandCaseOfLetterDInBothUnitSystems) {
    for (int units = 1; units <= 2; ++units) {
        if (units == 2) si_tubesheet();
        const Out o = run(11);
        const float in = LENGTH_PER_INCH();
        const std::string system = units == 1 ? "US" : "SI";
        ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'd');
        EXPECT_EQ(rec(fts::kGoverningCase), 1.0f) << system;
        EXPECT_NEAR(o.thickness, 2.0f * in, 1e-4f * in) << system;  // rating keeps h
        for (const PlateRow& r : kPlateRows) {
            const float expected = units == 1 ? r.us : r.us * r.si_factor;
            const float tolerance = units == 1 ? r.tolerance : r.tolerance * std::fabs(r.si_factor) * 1.5f;
            EXPECT_NEAR(rec(r.word), expected, tolerance) << system << " " << r.name;
        }
        // hreq with 1.5 S: 1.2028 in, 30.552 mm.
        EXPECT_NEAR(result(ftr::kRequiredBending, 1), 1.2028f * in, 2e-4f * in) << system;
        EXPECT_NEAR(result(ftr::kBendingAllowable, 1), 30000.0f * (units == 1 ? 1.0f : kPsiToMpa),
                    units == 1 ? 0.5f : 0.01f)
            << system;
    }
}

// Edge cases of the evaluation, same tubesheet (rating at 2 in).
// Case 2 (Ps 0, Pt,min 0) has Pe = 0 and only the flange load: Q3 = 0,
// Q2 = (gamma_b W / (2 pi)) / (1 + Phi Zm) with 1 + Phi Zm = (-4.0660 x 150
// + 198.944) / -276.58 = 1.48585 from case 1: Q2 = 198.944 / 1.48585 =
// 133.89 lbf; sigma = 6 Q2 / (mu* h^2) = 6 (133.89) / (0.25 x 4) = 803.4 psi;
// hreq = sqrt(6 |Q2| / (1.5 S mu*)) = sqrt(803.4 / 30000) = 0.32725 in;
// Fs = 1.25.
TEST_F(FloatingDesign, EffectivePressureZeroUsesQ2) {
    run(11);
    EXPECT_EQ(result(ftr::kEffectivePressure, 2), 0.0f);
    EXPECT_EQ(result(ftr::kQ3, 2), 0.0f);
    EXPECT_NEAR(result(ftr::kQ2, 2), 133.89f, 0.02f);
    EXPECT_NEAR(result(ftr::kBendingStress, 2), 803.4f, 0.2f);
    EXPECT_NEAR(result(ftr::kRequiredBending, 2), 0.32725f, 1e-4f);
    EXPECT_EQ(result(ftr::kFs, 2), 1.25f);
    // Governed by case 1 (1.2028 in), not case 2.
    EXPECT_NEAR(ZARR30(comp::kFrontInnerTubesheet), 1.2028f, 2e-4f);
}

// Letter d: gasketed on both sides, so F = ((1 - nu*)/E*) E ln K (K = 26/20,
// ln 1.3 = 0.262364), no shell or channel stress, and no thermal terms even
// in the operating cases (input item 1610 = 2 takes all eight cases).
TEST_F(FloatingDesign, LetterDHasNoShellChannelOrThermalTerms) {
    RAW_INPUT(1610) = 2;
    ZDIMD(slot::kShellSide) = 400;  // operating temperatures far from the design ones
    ZDIMD(slot::kTubeSide) = 500;
    run(11);
    EXPECT_EQ(UHXFLT_WORK.case_count, 8);
    EXPECT_NEAR(rec(fts::kF) * rec(fts::kElasticRatio) / (1.0f - rec(fts::kPoissonStar)), 0.262364f, 2e-6f);
    for (std::int64_t k = 1; k <= 8; ++k) {
        for (int array : {ftr::kShellThermal, ftr::kChannelThermal, ftr::kShellStress, ftr::kChannelStress,
                          ftr::kShellKs, ftr::kChannelKc})
            EXPECT_EQ(result(array, k), 0.0f) << "case " << k << " array " << array;
    }
}

// Effective pressure with the rear attachment code: 4 (outside-packed
// floating head) Pe = Ps (1 - rho^2) - Pt, 8 (lantern ring) Pe = (Ps - Pt)
// (1 - rho^2), on the front tubesheet too, with rho that of the rear end's
// seal (one thrust for the unit), not the front tubesheet's own a_s / a_o:
// code 4 the skirt, Dc 22 in: rho = 11/10, 1 - rho^2 = -0.21; code 8 the
// floating tubesheet's outside diameter A 26 in: rho = 13/10, 1 - rho^2 =
// -0.69. Case 2: Ps 100, Pt 0; case 3: Ps 100, Pt 150.
TEST_F(FloatingDesign, RearCodeChangesPeOnTheFrontTubesheet) {
    struct Row {
        float rear_code, seal_ratio, case2, case3;
    };
    const Row rows[] = {
        {5, 0.0f, 100.0f, -50.0f},   // plain Ps - Pt
        {4, 1.1f, -21.0f, -171.0f},  // 100 (-0.21); 100 (-0.21) - 150
        {8, 1.3f, -69.0f, 34.5f},    // 100 (-0.69); -50 (-0.69)
    };
    for (const Row& r : rows) {
        SS_DESIGN_PRESSURE() = 100;
        RAW_INPUT(202) = r.rear_code;
        ZARR16(comp::kAxialNozzleFlange) = 22.0f * LENGTH_PER_INCH();
        ZOD(comp::kRearTubesheet) = 26.0f * LENGTH_PER_INCH();
        run(11);
        EXPECT_NEAR(result(ftr::kEffectivePressure, 2), r.case2, 1e-3f) << r.rear_code;
        EXPECT_NEAR(result(ftr::kEffectivePressure, 3), r.case3, 1e-3f) << r.rear_code;
        EXPECT_NEAR(COMPONENT_RECORD(fts::kSealRatio), r.seal_ratio, 1e-6f) << r.rear_code;
    }
}

// Rating: no raising; the failures of the first arrival are reported, each
// by its case of the largest ratio.
// h 0.5 in, Pt 500 psi, DL 18 in (|Pe| 500 > 3.2 S mu h / Do = 400, so the
// shear takes DL): tau = (1 / (4 x 0.25)) (18 / 0.5)(-500) = -18,000 psi
// against tau max = 0.8 S = 16,000 psi (0.533 Sy = 20,254 for SA-516 70);
// sigma far above 1.5 S, the check furthest over its allowable.
TEST_F(FloatingDesign, RatingReportsFailuresOnFirstArrival) {
    for (int units = 1; units <= 2; ++units) {
        const float stress = units == 1 ? 1.0f : kPsiToMpa;
        if (units == 2) si_tubesheet();
        const float in = LENGTH_PER_INCH();
        ZDIMH(comp::kFrontCladding) = 0.5f * in;
        TS_DESIGN_PRESSURE() = 500 * stress;
        RAW_INPUT(1168) = 18 * in;
        const Out o = run(11);
        EXPECT_NEAR(o.thickness, 0.5f * in, 1e-5f * in);
        EXPECT_NEAR(result(ftr::kShearStress, 1), -18000 * stress, 0.05f * stress);
        EXPECT_NEAR(result(ftr::kShearAllowable, 1), 16000 * stress, 0.05f * stress);
        // What the pages show tau max formed from: S 20,000 psi at the
        // tubesheet design temperature; the material records of this run
        // hold no yield (Sy 0), so tau max is 0.8 S.
        const FloatingShearOperands& shear = FLOATING_TUBESHEET_RESULTS.shear_operands(1, 1);
        EXPECT_NEAR(shear.S, 20000 * stress, 0.05f * stress);
        EXPECT_EQ(shear.Sy, 0.0f);
        EXPECT_FLOAT_EQ(shear.temperature, ZTYP(slot::kTubesheetShellSide));
        EXPECT_EQ(rec(fts::kCaseGivenFailure), 1.0f);  // the marker of case 1
        EXPECT_EQ(UHXFLT_WORK.iteration_counter, 0);
        // One line per run (the results file holds both runs): the bending
        // stress over its allowable is a failed check (783), told by its case.
        EXPECT_EQ(count("Message,Warning" + message(783, 11)), units) << message_lines();
        EXPECT_EQ(count("Message,Warning" + message(151, 11)), 0) << message_lines();
        // The call's outcome: failed, by the check furthest over its allowable.
        EXPECT_TRUE(floating_last_outcome().failed);
        EXPECT_EQ(floating_last_outcome().check, FloatingCheck::kBending);
        EXPECT_EQ(count("Message,Warning" + message(361, 11)), units) << message_lines();
        // Told by its case with |tau| and its allowable: case 1, 18,000
        // against 16,000 psi.
        if (units == 1) {
            EXPECT_EQ(count("Message,Warning; 361;11;18000.000000; 1;16000.000000; 0,0"), 1) << message_lines();
        }
        clear_message_table();
    }
}

// Design with option 0: h goes to h_control from below (start 0.5 in) and
// from above (an earlier result of 3 in), then is rounded up once with both
// allowances (ct 0.125, cs' 0.0625): h + 0.1875 a multiple of 1/16 in, at
// most 1/16 in above h_control.
TEST_F(FloatingDesign, OptionZeroConvergesAndRoundsOnce) {
    ZDIMH(comp::kFrontCladding) = 0;
    ZDIMA(slot::kTubesheetTubeSide) = 0.125f;
    ZDIMA(slot::kTubesheetShellSide) = 0.0625f;
    float results[2] = {0, 0};
    for (int from = 0; from < 2; ++from) {
        ZARR30(comp::kFrontInnerTubesheet) = from == 0 ? 0.0f : 3.0f;
        const Out o = run(11);
        results[from] = o.thickness;
        const float sixteenths = (o.thickness + 0.1875f) / 0.0625f;
        EXPECT_NEAR(sixteenths, std::round(sixteenths), 1e-3f) << from;
        EXPECT_GE(o.thickness, UHXFLT_WORK.h_control - 1e-5f) << from;
        EXPECT_LT(o.thickness, UHXFLT_WORK.h_control + 0.0625f) << from;
        EXPECT_EQ(UHXFLT_WORK.restart_marker, 1) << from;
        EXPECT_EQ(UHXFLT_WORK.switch_flag, 0) << from;
        EXPECT_NEAR(UHXFLT_WORK.h_control, 1.2f, 0.1f) << from;  // near the 1.2028 in at 2 in
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_GT(UHXFLT_WORK.lowering_counter, 0);
}

// A check that no thickness cures (tube allowable St given as 100 psi):
// option 0 raises to h_control 101 times, then switches to option 1 and
// starts again; h then grows by 1/16 in until it reaches 10 h_control
// (message 749) and the tube failure is reported on the tubes.
TEST_F(FloatingDesign, OptionZeroSwitchesAfterHundredOneRaises) {
    ZDIMH(comp::kFrontCladding) = 0;
    RAW_INPUT(145) = 100;
    const Out o = run(11);
    EXPECT_EQ(UHXFLT_WORK.switch_flag, 1);
    EXPECT_EQ(UHXFLT_WORK.design_option, 1.0f);
    EXPECT_GT(UHXFLT_WORK.iteration_counter, 101);
    EXPECT_GE(o.thickness, 10.0f * UHXFLT_WORK.h_control);
    EXPECT_EQ(count("Message,Warning" + message(749, 11)), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning" + message(362, 38)), 1) << message_lines();
}

// Tube buckling (an unsupported span of 1000 in, input items 1241 and 1242)
// never raises h: the design thickness is that of the short span (20 in
// between supports), and the buckling at the final thickness gives Note 286.
TEST_F(FloatingDesign, BucklingNeverRaisesTheThickness) {
    ZDIMH(comp::kFrontCladding) = 0;
    RAW_INPUT(1241) = 20;
    RAW_INPUT(1242) = 1;
    const float plain = run(11).thickness;
    EXPECT_EQ(count(message(286, 11)), 0);
    reset_run_state();
    us();
    hand_tubesheet();
    ZDIMH(comp::kFrontCladding) = 0;
    RAW_INPUT(1241) = 1000;
    RAW_INPUT(1242) = 1;
    const float long_span = run(11).thickness;
    EXPECT_EQ(long_span, plain);
    EXPECT_LT(result(ftr::kFtMax, 1), 200.0f);  // pi^2 Et / (Fs (l/rt)^2), tiny
    EXPECT_EQ(count("Message,Note" + message(286, 11)), 1) << message_lines();
}

// The gamma word is cleared at each start: no stale value of another
// analysis reaches array 3 or the key "TubSh_Gamma".
TEST_F(FloatingDesign, GammaWordIsCleared) {
    COMPONENT_RECORD(fts::kGamma) = 5.0f;
    run(11);
    EXPECT_EQ(rec(fts::kGamma), 0.0f);
    EXPECT_EQ(result(ftr::kGamma, 1), 0.0f);
    EXPECT_EQ(count("TubSh_Gamma"), 0);
}

// Tube findings of the floating tubesheet are reported too, on the tubes:
// rear letter C rated at 2 in with St given as 100 psi.
TEST_F(FloatingDesign, RearTubeFailuresReachTheTubes) {
    RAW_INPUT(145) = 100;
    ZDIMH(comp::kRearCladding) = 2.0f;
    ZDIMD(comp::kRearTubesheetGasket) = 24.5f;
    run(12, 2.0f);
    ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.analysed_letter, 'C');
    EXPECT_EQ(count("Message,Warning" + message(362, 38)), 1) << message_lines();
}

// Configuration a with the simply-supported option (item 1654 = 2): after
// the normal sweep the channel, then the shell, are repeated with cases 1-3
// and their stiffness dropped; after the rounding the normal sweep runs 7
// cases (case 8 keeps its thickness from before the rounding) and the repetitions follow.
TEST_F(FloatingDesign, SimplySupportedRepetitionsOfConfigurationA) {
    RAW_INPUT(201) = 4;  // front letter a
    RAW_INPUT(1654) = 2;
    ZDIMH(comp::kFrontCladding) = 0;
    const Out o = run(11);
    ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'a');
    EXPECT_EQ(UHXFLT_WORK.case_count, 3);
    EXPECT_EQ(UHXFLT_WORK.channel_repetition, 1);
    EXPECT_EQ(UHXFLT_WORK.shell_repetition, 1);
    EXPECT_LT(result(ftr::kThickness, 8), o.thickness);  // not evaluated after the rounding
    EXPECT_EQ(result(ftr::kThickness, 7), o.thickness);
    EXPECT_EQ(result(ftr::kThickness, 1), o.thickness);
    EXPECT_EQ(result(ftr::kChannelKc, 1), 0.0f);      // dropped in cases 1-3
    EXPECT_EQ(result(ftr::kShellKs, 1), 0.0f);
    EXPECT_GT(result(ftr::kShellKs, 4), 0.0f);        // case 4 kept its stiffness
    EXPECT_GT(result(ftr::kChannelKc, 7), 0.0f);
}

// A 30 deg cone welded to the stationary tubesheet (front letter a, front
// head type 25 without a cylinder). Ec is given for the design cases
// (29.0e6 psi), the operating cases take the plate's own modulus at their
// temperature, so Qc differs between them; the report prints Qc beside the
// governing case's omega_c, so the block must hold that case's Qc, not the
// last case's. Governing case (design, factc 1), Dc 23.25, tc 0.5 in, nu 0.3:
//   beta_c = [12 x 0.91]^1/4 / sqrt((23.25 + 0.5) 0.5 tan 30) = 0.694256 /in
//   kc = beta_c Ec tc^3 / (6 x 0.91) = 460930 lbf
//   R' = 23.25 + 0.5/cos 30 = 23.82735 in
//   Qc = (3 tan 30 / (4 Ec tc cos 30) - 1/(4 kc beta_c)) R'
//      = (3.44828e-8 - 7.81241e-7) x 23.82735 = -1.77933e-5 in2/lbf,
// in SI x 645.16/4.4482216 = -2.58070e-3 mm2/N.
TEST_F(FloatingDesign, ConeTermsOfTheGoverningCase) {
    for (int units = 1; units <= 2; ++units) {
        if (units == 2) si_tubesheet();
        const std::string system = units == 1 ? "US" : "SI";
        RAW_INPUT(201) = 4;
        ZMAT(comp::kFrontHeadCylinder) = 0;
        ZMAT(comp::kFrontHeadCover) = kPlate;
        ZTYP(comp::kFrontHeadCylinder) = 25;
        ZDIMG(comp::kFrontHeadCover) = 30;
        RAW_INPUT(1294) = units == 1 ? 29.0f : 29.0e6f * kPsiToMpa / 1000.0f;
        run(11);
        ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'a') << system;
        ASSERT_EQ(UHXFLT_WORK.cone, 1) << system;
        const auto governing = static_cast<std::int64_t>(rec(fts::kGoverningCase));
        ASSERT_GE(governing, 1) << system;
        ASSERT_LE(governing, 4) << system;
        ASSERT_EQ(rec(fts::kChannelFactor), 1.0f) << system;
        const float expected = units == 1 ? -1.77933e-5f : -1.77933e-5f * 645.16f / kLbfToN;
        const float qc = CONICAL_CHANNEL_RESULTS(ccr::kQc, kFloatingConeSlot);
        EXPECT_NEAR(qc, expected, std::fabs(expected) * 2e-4f) << system;
        // The operating cases' Qc is another: the block would have shown it.
        EXPECT_GT(std::fabs(UHXFLT_WORK.cone_terms(kFloatingConeTerms, 8) - qc), std::fabs(expected) * 1e-3f)
            << system;
        // q1 = 3 - 2 sqrt(sin 30) / (beta_c Dc) = 3 - 1.414214/16.1415 = 2.912386.
        EXPECT_NEAR(CONICAL_CHANNEL_RESULTS(ccr::kQ1, kFloatingConeSlot), 2.912386f, 2e-5f) << system;
    }
}

// Option 3 with a channel that no thickness cures (Sc given as 0.001 psi, no
// elastic-plastic reduction): the channel of front code 4 grows by 1/16 in
// 200 times, 0.5 + 200/16 = 13.0 in, then the loop stops with message 2002
// (loop code 59) and the thickened channel written back.
TEST_F(FloatingDesign, ChannelThickeningStopsAfterTwoHundredSteps) {
    RAW_INPUT(201) = 4;
    RAW_INPUT(147) = 3;
    RAW_INPUT(1292) = 0.001f;
    RAW_INPUT(1656) = 2;
    const Out o = run(11);
    EXPECT_EQ(o.flag, 1);
    EXPECT_EQ(UHXFLT_WORK.thickenings, kFloatingThickeningLimit);
    EXPECT_NEAR(ZTKS(comp::kFrontHeadCylinder), 13.0f, 1e-4f);
    EXPECT_EQ(ZARR16(comp::kFrontHeadCylinder), ZTKS(comp::kFrontHeadCylinder));
    EXPECT_NEAR(ZOD(comp::kFrontHeadCylinder), 23.25f + 2.0f * 13.0f, 1e-3f);
    EXPECT_EQ(count("Message,Error" + message(2002, 11) + "59.0"), 1) << message_lines();
}

// Integral shell (configuration b) whose stress passes 1.5 Ss while its
// bending part stays below min(Sy,s, SPS,s / 2): the reduction factor
// facts = 1.4 - 0.4 |sigma_s,b| / min(...) comes out above 1, so the shell
// check passes against SPS,s = 3 Ss. Ss given 5,000 psi (1.5 Ss 7,500,
// SPS,s 15,000); case 2 with Ps 50 psi, Pt 0, as = 23.25/2 (rho_s 1.1625):
// sigma_s,m = 100 / (0.375 x 23.625) x (50 + 0.35140625 x 50) = 762.70 psi,
// and the bending part some 7,150 psi: sigma_s above 7,500, facts about 1.02.
TEST_F(FloatingDesign, ShellFactorAboveOnePassesTheShell) {
    ZMAT(comp::kFrontTubesheetFlange) = kPlate;
    RAW_INPUT(214) = 2;
    RAW_INPUT(1287) = 5000;
    SS_DESIGN_PRESSURE() = 50;
    RAW_INPUT(96) = 0;  // no flange load
    run(11);
    ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'b');
    EXPECT_NEAR(result(ftr::kShellMembrane, 2), 762.70f, 0.05f);
    EXPECT_GT(result(ftr::kShellStress, 2), 7500.0f);
    EXPECT_LT(std::fabs(result(ftr::kShellBending, 2)), 7500.0f);
    EXPECT_NEAR(result(ftr::kShellFactor, 2), 1.4f - 0.4f * std::fabs(result(ftr::kShellBending, 2)) / 7500.0f, 1e-5f);
    EXPECT_GT(result(ftr::kShellFactor, 2), 1.0f);
    EXPECT_EQ(result(ftr::kShellAllowable, 2), 15000.0f);
    EXPECT_EQ(UHXFLT_WORK.fail(5, 2), 0);
}

// The shell of the configuration-b tubesheet above with Ss 2,000 psi (1.5
// Ss 3,000, SPS,s = 3 Ss = 6,000 psi): case 2's elastic stress,
// sigma_s,m 762.70 psi plus a bending part some 7,150 psi, passes SPS,s, so
// the shell fails against SPS,s at once: the elastic-plastic step (facts =
// 1.4 - 0.4 x 7,150 / 3,000 = 0.45, a repetition with the modulus reduced)
// applies only to a stress within SPS. The same in SI (Ss 13.79 N/mm2,
// SPS,s 41.37 N/mm2).
TEST_F(FloatingDesign, ShellAboveSpsFailsWithoutTheElasticPlasticStep) {
    for (int units = 1; units <= 2; ++units) {
        SCOPED_TRACE(units == 1 ? "US" : "SI");
        const float stress = units == 1 ? 1.0f : kPsiToMpa;
        if (units == 2) {
            reset_run_state();
            MATERIAL_RECORDS = {};
            si_tubesheet();
        }
        ZMAT(comp::kFrontTubesheetFlange) = kPlate;
        RAW_INPUT(214) = 2;
        RAW_INPUT(1287) = 2000 * stress;
        SS_DESIGN_PRESSURE() = 50 * stress;
        RAW_INPUT(96) = 0;
        run(11);
        ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'b');
        EXPECT_NEAR(result(ftr::kShellMembrane, 2), 762.70f * stress, 0.05f * stress);
        EXPECT_GT(result(ftr::kShellStress, 2), 6000.0f * stress);
        EXPECT_NEAR(result(ftr::kShellAllowable, 2), 6000.0f * stress, 0.01f * stress);
        EXPECT_EQ(UHXFLT_WORK.fail(5, 2), 1);
        EXPECT_EQ(UHXFLT_WORK.shell_repetition, 0);
    }
}

// The shell of the configuration-b tubesheet above with Ss 3,000 psi (1.5 Ss
// 4,500, SPS,s 9,000): facts = 1.4 - 0.4 |sigma_s,b| / 4,500 falls to 1 or
// below, so the case is repeated with the shell modulus reduced. The
// repetition redoes the plate only: the tube words of a repeated case stay
// those of the elastic pass, sigma t,min (the word the buckling page shows)
// being the smaller of the sigma t,1 and sigma t,2 kept beside it (0 in a
// case without a compressed tube, never an earlier case's value). Tube
// factors of the hand tubesheet, unitless in both runs:
//   xs = 1 - 350 (0.75 / 20)^2 = 0.5078125, xt = 1 - 350 (0.62 / 20)^2 = 0.66365
//   sigma t,1 = (Ps xs - Pt xt - Pe Fq,min) / (xt - xs), xt - xs = 0.1558375
// and sigma t,2 likewise with Fq,max (the Fq extremes kept in the case).
TEST_F(FloatingDesign, RepeatedShellCaseKeepsTheTubeStressesTogether) {
    for (int units = 1; units <= 2; ++units) {
        SCOPED_TRACE(units == 1 ? "US" : "SI");
        const float stress = units == 1 ? 1.0f : kPsiToMpa;
        if (units == 2) {
            reset_run_state();
            MATERIAL_RECORDS = {};
            si_tubesheet();
        }
        ZMAT(comp::kFrontTubesheetFlange) = kPlate;
        RAW_INPUT(214) = 2;
        RAW_INPUT(1287) = 3000 * stress;
        SS_DESIGN_PRESSURE() = 50 * stress;
        RAW_INPUT(96) = 0;
        run(11);
        ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'b');
        int repeated_compressive = 0;
        for (std::int64_t k = 1; k <= UHXFLT_WORK.case_count; ++k) {
            if (!floating_case_evaluated(k)) continue;
            SCOPED_TRACE(k);
            auto word = [&](int n) { return UHXFLT_WORK.snapshot(k)(n); };
            EXPECT_NEAR(word(fts::kXs), 0.5078125f, 1e-6f);
            EXPECT_NEAR(word(fts::kXt), 0.66365f, 1e-6f);
            const float ps = result(ftr::kShellPressure, k), pt = result(ftr::kTubePressure, k);
            const float pe = word(fts::kEffectivePressure);
            const float s1 = (ps * 0.5078125f - pt * 0.66365f - pe * word(fts::kFqMin)) / 0.1558375f;
            const float s2 = (ps * 0.5078125f - pt * 0.66365f - pe * word(fts::kFqMax)) / 0.1558375f;
            const float tolerance = 0.02f * stress + 1e-4f * std::fabs(s1) + 1e-4f * std::fabs(s2);
            EXPECT_NEAR(word(fts::kTubeStress1), s1, tolerance);
            EXPECT_NEAR(word(fts::kTubeStress2), s2, tolerance);
            if (s1 < 0.0f || s2 < 0.0f) {
                EXPECT_NEAR(word(fts::kNegativeTubeStress), std::fmin(s1, s2), tolerance);
                if (result(ftr::kShellFactor, k) <= 1.0f) ++repeated_compressive;
            } else {
                EXPECT_EQ(word(fts::kNegativeTubeStress), 0.0f);  // no compressed tube in this case
            }
        }
        // The fixture must reach the fault: a repeated case with a compressive tube.
        EXPECT_GT(repeated_compressive, 0);
    }
}

}  // namespace
