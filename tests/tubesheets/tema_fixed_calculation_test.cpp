// The TEMA fixed-tubesheet calculation (TEMA RCB-7.16) as a whole: its
// set-up values against hand calculations in US customary and SI, the
// thick-joint sizing bounds, the expansion-joint decision and the shipped
// fixed-tubesheet example.
//
// The exchanger of the unit cases (US; SI the same in mm and N/mm2): shell
// 24 x 0.375 in, 300 tubes 0.75 x 0.065 in on a 0.9375 in triangular pitch,
// tube length 192 in, span l 36 in, k 0.8, S_y 26,000 psi, E 28.3 (10^6 psi)
// throughout, S_t 20,000 psi, tubesheet S 20,000 psi, P_s 150, P_t 250 psi.
//   r = 0.25 sqrt(0.75^2 + 0.62^2) = 0.24327 in; kl/r = 0.8 x 36 / 0.24327 = 118.39
//   C_c = sqrt(19.7393 x 28.3e6 / 26,000) = 146.58
//   S_c0 = 26,000 (1 - 118.39 / (2 x 146.58)) = 15,500.4 psi (S_c = 7750.2 psi at F_s 2.0)
//   SI: S_c0 = 15,500.4 x 0.006894757 = 106.872 N/mm2
//   The corroded case settles at F_q above 4, so F_s = 1.25 and
//   S_c(3) = 15,500.4 / 1.25 = 12,400.3 psi (85.498 N/mm2), the largest allowable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/operating_case_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tema_fixed_section.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "example_run.h"
#include "interface_files.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"
#include "tubesheets/shared/load_case_component.h"
#include "tubesheets/tema/tema_fixed_calculation.h"

namespace {

constexpr float kPsi = 0.006894757f;  // N/mm2 per psi

class TemaFixedCalculation : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        clear_message_table();
        held_component = CURRENT_COMPONENT();
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        OPERATING_CASE_TABLE = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        CURRENT_COMPONENT() = held_component;
        CylinderRun::TearDown();
    }

    // The exchanger above in US (1) or SI (2) units, its values given in the
    // layout so that no material is looked up; TS_CODE_SELECTION 1 (no checks).
    void prime(int units) {
        if (units == 1) {
            us();
        } else {
            si();
        }
        lf = units == 1 ? 1.0f : 25.4f;
        pf = units == 1 ? 1.0f : kPsi;
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        OPERATING_CASE_TABLE = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        RUN_CONTROL(rc::kPressureFactor) = pf;
        RUN_CONTROL(rc::kRound14) = units == 1 ? 2.0f : 50.0f;
        RUN_CONTROL(rc::kRound38) = units == 1 ? 1.0f : 25.0f;
        ZDIMI(slot::kExchanger) = 1;
        RAW_INPUT(1297) = 30000 * pf;
        const float E = 28.3f * pf;
        const struct {
            int word;
            float value;
        } in[] = {
            {2, 24 * lf}, {3, 0.375f * lf}, {4, 0.375f * lf}, {5, 250 * pf}, {6, units == 1 ? 300.0f : 150.0f},
            {7, 150 * pf}, {8, units == 1 ? 300.0f : 150.0f}, {10, 2}, {11, 0.125f * lf}, {12, 17500 * pf},
            {13, 0.125f * lf}, {14, 31}, {15, 100}, {16, 100}, {17, 6.5f}, {18, 6.5f}, {20, 0.75f * lf},
            {21, 0.065f * lf}, {22, 300}, {23, 36 * lf}, {24, 26000 * pf}, {25, 20000 * pf}, {26, E},
            {29, E}, {30, E}, {35, 3 * lf}, {85, 3 * lf}, {40, 192 * lf}, {46, 21.5f * lf}, {47, 0.9375f * lf},
            {48, 0.125f * lf}, {49, 0.125f * lf}, {52, 1}, {53, 38}, {55, 1}, {56, 30 * lf}, {86, 30 * lf},
            {90, 31}, {92, 1}, {79, 1}, {121, 0.8f}, {122, 20000 * pf},
        };
        for (const auto& w : in) FLANGE_INPUT(w.word) = w.value;
    }
    static float word(int w) { return COMPONENT_RECORD(w); }
    int messages(int number, int component) {
        char key[32];
        std::snprintf(key, sizeof key, ";%4d;%2d;", number, component);
        return count(key);
    }

    float lf = 1, pf = 1, held_component = 0;
};

// Allowable tube compressive stress (TEMA RCB-7.24), hand values above.
TEST_F(TemaFixedCalculation, TubeCompressiveAllowableInBothUnits) {
    const struct {
        int units;
        float sc0, sc3, tol;
    } rows[] = {
        {1, 15500.4f, 12400.3f, 0.5f},
        {2, 106.872f, 85.498f, 0.004f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.units);
        prime(r.units);
        B_TSFIX();
        EXPECT_NEAR(word(tfs::kGyration), 0.24327f * lf, 1e-4f * lf);
        EXPECT_NEAR(word(tfs::kSlenderness), 118.39f, 0.01f);
        EXPECT_NEAR(word(tfs::kCc), 146.58f, 0.01f);
        // S_c(j) x F_s(j) gives S_c0 back in each case worked.
        for (int j = 1; j <= 3; j += 2)
            EXPECT_NEAR(TUBESHEET_SIDE_RESULTS(tsr::kScCase + j - 1) * word(tfs::word(tfs::kFsCase, j)), r.sc0,
                        r.tol) << j;
        EXPECT_FLOAT_EQ(word(tfs::word(tfs::kFsCase, 3)), 1.25f);
        EXPECT_NEAR(TUBESHEET_SIDE_RESULTS(tsr::kScCase + 2), r.sc3, r.tol);
        EXPECT_NEAR(word(tfs::kTubeCompressiveMax), r.sc3, r.tol);  // S_c0 / smallest F_s, below S_t
        EXPECT_EQ(word(tfs::kSidesDiffer), 1.0f);
        EXPECT_EQ(TUBESHEET_SIDE_RESULTS(tsr::kTubeTmean), 100.0f);
        EXPECT_EQ(DSKIO_INDEX.record_count(kTemaFixedFrontSection), kTemaFixedSectionRecords);
        EXPECT_EQ(DSKIO_INDEX.record_count(kTemaFixedRearSection), kTemaFixedSectionRecords);
    }
}

// k within 0.6 .. 1 (written back); a given shell compressive allowable wins,
// and without a chart value (B <= 0) S_s is the allowable.
TEST_F(TemaFixedCalculation, BucklingFactorAndShellCompressiveAllowable) {
    const struct {
        float k, k_used, given_compressive, compressive;
    } rows[] = {
        {0.5f, 0.6f, 0, 17500},      // raised to 0.6; no chart: S_s
        {1.2f, 1.0f, 9000, 9000},    // lowered to 1; layout word 33 given
        {0.8f, 0.8f, 0, 17500},
    };
    for (const auto& r : rows) {
        prime(1);
        FLANGE_INPUT(tfl::kBucklingFactor) = r.k;
        FLANGE_INPUT(tfl::kShellCompressiveGiven) = r.given_compressive;
        B_TSFIX();
        EXPECT_FLOAT_EQ(FLANGE_INPUT(tfl::kBucklingFactor), r.k_used);
        EXPECT_FLOAT_EQ(TUBESHEET_SIDE_RESULTS(tsr::kTubeK), r.k_used);
        EXPECT_FLOAT_EQ(TUBESHEET_SIDE_RESULTS(tsr::kTubeK + 1), r.k_used);
        // kl/r = k x 36 / 0.24327
        EXPECT_NEAR(word(tfs::kSlenderness), r.k_used * 36.0f / 0.24327f, 0.01f);
        EXPECT_EQ(word(tfs::kShellCompressiveNew), r.compressive);
        EXPECT_EQ(word(tfs::kShellCompressiveCorroded), r.compressive);
        EXPECT_EQ(ZARR19(comp::kFrontHeadCylinder), r.compressive);
    }
}

// Thick-joint sizing bounds: n_d 6 up to 30 in, 8 up to 36 in, 10 or 12
// beyond; f_t 4 up to a 0.25 in wall, 3 up to 0.5 in, else 2; f_D 3 below
// 24 in; D_start = D_o + n_d x 1 in (25 mm), D_max = f_D D_o - 1 in.
TEST_F(TemaFixedCalculation, JointSizingBounds) {
    const struct {
        float od, t, fd, ft, nd;
    } rows[] = {
        {30, 0.25f, 2, 4, 6},   // 30 in exactly: 6; 0.25 in exactly: 4
        {36, 0.5f, 2, 3, 8},    // 36 in exactly: 8; 0.5 in exactly: 3
        {20, 0.3f, 3, 3, 6},    // below 24 in: f_D 3
        {40, 0.625f, 2, 2, 10}, // 0.625 in exactly: 10
        {40, 0.75f, 2, 2, 12},
    };
    for (int units : {1, 2}) {
        prime(units);
        const float step = units == 1 ? 1.0f : 25.0f;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.od);
            const TemaJointSizing z = tema_joint_sizing(r.od * lf, r.t * lf);
            EXPECT_EQ(z.diameter_factor, r.fd);
            EXPECT_EQ(z.thickness_factor, r.ft);
            EXPECT_EQ(z.steps, r.nd);
            EXPECT_FLOAT_EQ(z.diameter_step, step);
            EXPECT_FLOAT_EQ(z.start_diameter, r.od * lf + r.nd * step);
            EXPECT_FLOAT_EQ(z.max_diameter, r.fd * r.od * lf - step);
            EXPECT_FLOAT_EQ(z.max_thickness, r.ft * r.t * lf);
        }
    }
    prime(1);
    RAW_INPUT(149) = 2.5f;
    RAW_INPUT(148) = 5;
    const TemaJointSizing z = tema_joint_sizing(20, 0.3f);
    EXPECT_EQ(z.diameter_factor, 2.5f);
    EXPECT_EQ(z.thickness_factor, 5.0f);
}

// The expansion-joint decision with a shell stress above a small S_s (case 1:
// 174.22 psi x 23.625 / 1.5 = 2744 psi > 100 psi): joint code -1 allows no
// joint, so the stress is the design's failed check, Warning 614 ("no
// expansion joint may be added"), with item 1376 = 1 as without it, and no
// joint pass runs; selection 1 makes no check and no message.
TEST_F(TemaFixedCalculation, JointDecisionWithoutJointPass) {
    const struct {
        float selection, alternative;
        int expected127, expected614;
    } rows[] = {
        {0, 0, 0, 1},
        {0, 1, 0, 1},
        {1, 0, 0, 0},
    };
    for (const auto& r : rows) {
        prime(1);
        clear_message_table();
        const int before127 = messages(127, 1), before614 = messages(614, 1),
                  warnings614 = count("Message,Warning; 614; 1;");
        ZDIMI(slot::kExchanger) = r.selection;
        RAW_INPUT(1376) = r.alternative;
        FLANGE_INPUT(tfl::kShellAllowableGiven) = 100;
        FLANGE_INPUT(tfl::kJointCode) = -1;
        B_TSFIX();
        EXPECT_EQ(messages(127, 1) - before127, r.expected127);
        EXPECT_EQ(messages(614, 1) - before614, r.expected614);
        EXPECT_EQ(count("Message,Warning; 614; 1;") - warnings614, r.expected614);
        EXPECT_EQ(word(tfs::word(tfs::kFq, 2)), 0.0f);  // case 2 never worked
        EXPECT_EQ(word(tfs::word(tfs::kFq, 4)), 0.0f);
        EXPECT_GT(word(tfs::word(tfs::kFq, 1)), 0.0f);
    }
}

// Joint code 93 runs the joint pass although every check passes: the joint
// cases 2 and 4 are worked with the given spring rate (layout words 41, 42),
// J = S_j L / (S_j L + pi (D_o - t_s) t_s E_s) of RCB-7.161 with the case's
// own L: (24 - 0.375) x 0.375 new, (24 - 0.25) x 0.25 corroded.
TEST_F(TemaFixedCalculation, JointCodeNinetyThreeRunsTheJointPass) {
    prime(1);
    FLANGE_INPUT(tfl::kJointCode) = 93;
    FLANGE_INPUT(tfl::kJointKind) = 3;  // bellows
    FLANGE_INPUT(tfl::kJointOutside) = 27;
    FLANGE_INPUT(tfl::kJointThickness) = 0.05f;
    FLANGE_INPUT(tfl::kGivenSpringRateNew) = 50000;
    B_TSFIX();
    EXPECT_EQ(word(tfs::kSpringRate), 50000.0f);
    EXPECT_EQ(word(tfs::kSpringRate + 1), 50000.0f);  // word 42 takes word 41
    for (int j = 2; j <= 4; j += 2) {
        EXPECT_GT(word(tfs::word(tfs::kFq, j)), 0.0f) << j;
        const float L = word(tfs::word(tfs::kTubeLength, j));
        const float ring = j == 2 ? 23.625f * 0.375f : 23.75f * 0.25f;
        const float J = 50000 * L / (50000 * L + 3.1416f * ring * 28.3e6f);
        EXPECT_NEAR(word(tfs::word(tfs::kJ, j)), J, 1e-6f) << j;
    }
}

// The same shell stress over S_s (2744 psi > 100 psi in case 1) with a joint
// the design may take (bellows code 93): the stress is what makes the
// exchanger need the joint (TEMA RCB-7.161), so it is told as Note 127, no
// failed check, and the joint pass works cases 2 and 4, which carry the
// design and their own checks. With item 1376 = 1 no joint may be added: the
// same stress is Warning 614.
TEST_F(TemaFixedCalculation, StressWithoutJointIsANoteWhenTheJointPassFollows) {
    const struct {
        float alternative;
        int note127, warning614;
    } rows[] = {
        {0, 1, 0},
        {1, 0, 1},
    };
    for (const auto& r : rows) {
        prime(1);
        clear_message_table();
        ZDIMI(slot::kExchanger) = 0;
        RAW_INPUT(1376) = r.alternative;
        FLANGE_INPUT(tfl::kShellAllowableGiven) = 100;
        FLANGE_INPUT(tfl::kJointCode) = 93;
        FLANGE_INPUT(tfl::kJointKind) = 3;  // bellows
        FLANGE_INPUT(tfl::kJointOutside) = 27;
        FLANGE_INPUT(tfl::kJointThickness) = 0.05f;
        FLANGE_INPUT(tfl::kGivenSpringRateNew) = 50000;
        const int notes = count("Message,Note; 127; 1;"), warnings127 = count("Message,Warning; 127;"),
                  warnings614 = count("Message,Warning; 614; 1;");
        B_TSFIX();
        EXPECT_EQ(count("Message,Note; 127; 1;") - notes, r.note127) << message_lines();
        EXPECT_EQ(count("Message,Warning; 127;") - warnings127, 0) << message_lines();
        EXPECT_EQ(count("Message,Warning; 614; 1;") - warnings614, r.warning614) << message_lines();
        EXPECT_GT(word(tfs::word(tfs::kFq, 2)), 0.0f);  // the joint pass ran
        EXPECT_GT(word(tfs::word(tfs::kFq, 4)), 0.0f);
    }
    RAW_INPUT(1376) = 0;
}

// Item 586 = 2: the load-case component is asked for once per call (no
// server here, so each call counts one failed creation) and no use is left
// held, also when the calculation ends early.
TEST_F(TemaFixedCalculation, LoadCaseComponentOpenedAndClosedOnce) {
    for (float tube_allowable : {20000.0f, 0.0f}) {
        prime(1);
        RAW_INPUT(586) = 2;
        FLANGE_INPUT(tfl::kTubeAllowableGiven) = tube_allowable;
        const std::int32_t tried = TS_COM_STATE.diagnostics(1);
        B_TSFIX();
        EXPECT_EQ(TS_COM_STATE.diagnostics(1) - tried, 1) << tube_allowable;
        EXPECT_EQ(TS_COM_STATE.use_count, 0) << tube_allowable;
    }
}

// The pairs of a double tubesheet: the inner pair (2) without tube-side
// pressure into sections 13 and 14, the outer pair (1) without shell-side
// pressure into 11 and 12; the pair temperatures reach words 6 and 7.
TEST_F(TemaFixedCalculation, DoubleTubesheetPairs) {
    prime(1);
    FLANGE_INPUT(tfl::kInnerPairTemperature) = 250;
    FLANGE_INPUT(tfl::kOuterPairTemperature) = 120;
    B_TSFIXSD(2);
    B_TSFIXSD(1);
    const struct {
        int section, zero_word;
    } rows[] = {{13, tfs::kTubePressure}, {14, tfs::kTubePressure}, {11, tfs::kShellPressure},
                {12, tfs::kShellPressure}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.section);
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, kTemaFixedSectionRecords, r.section, not_stored);
        ASSERT_EQ(not_stored, 0);
        EXPECT_EQ(COMPONENT_WORKAREA(r.zero_word), 0.0f);
        const int other = r.zero_word == tfs::kTubePressure ? tfs::kShellPressure : tfs::kTubePressure;
        EXPECT_EQ(COMPONENT_WORKAREA(other), r.zero_word == tfs::kTubePressure ? 150.0f : 250.0f);
        // The tubesheet temperature of the pair: 250 inner, 120 outer.
        EXPECT_EQ(COMPONENT_WORKAREA(tfs::kTubesheetTemperature), r.section >= 13 ? 250.0f : 120.0f);
    }
    EXPECT_EQ(TUBESHEET_SIDE_RESULTS(tsr::kDtTempA), 250.0f);
    EXPECT_EQ(TUBESHEET_SIDE_RESULTS(tsr::kDtTempB), 120.0f);
}

// Design code 3 asks for the tubesheet material valid at the designed plate
// thickness. A look-up that names none (0: a material the data does not
// hold, or a range without a successor) leaves the material in hand: with
// it dropped, the restart found no allowable stress, started from an
// infinite trial thickness and ran the load cases to their pass limit.
// Both sides keep 3098 (a number of the AD 2000 band the shipped set does
// not hold), the plate settles and no loop limit is reported; US and SI.
TEST_F(TemaFixedCalculation, CodeThreeKeepsATubesheetMaterialWithoutSuccessor) {
    for (int units = 1; units <= 2; ++units) {
        SCOPED_TRACE(units);
        prime(units);
        code(3);
        clear_message_table();
        FLANGE_INPUT(tfl::kFrontMaterial) = FLANGE_INPUT(tfl::kRearMaterial) = 3098;
        FLANGE_INPUT(tfl::kFrontGivenThickness) = FLANGE_INPUT(tfl::kRearGivenThickness) = 0;  // designed, not given
        B_TSFIX();
        EXPECT_EQ(FLANGE_INPUT(tfl::kFrontMaterial), 3098.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kRearMaterial), 3098.0f);
        for (int section : {kTemaFixedFrontSection, kTemaFixedRearSection}) {
            std::int64_t not_stored = 0;
            DSKIO(store::kRead, store::kFromRecord, kTemaFixedSectionRecords, section, not_stored);
            ASSERT_EQ(not_stored, 0);
            EXPECT_EQ(COMPONENT_WORKAREA(tfs::kTubesheetMaterial), 3098.0f) << section;
            EXPECT_EQ(COMPONENT_WORKAREA(tfs::kTubesheetAllowable), 20000.0f * pf) << section;
            const float thickness =
                COMPONENT_WORKAREA(section == kTemaFixedFrontSection ? tfs::kFrontThickness : tfs::kRearThickness);
            EXPECT_TRUE(std::isfinite(thickness)) << section;
            EXPECT_GT(thickness, 0.0f) << section;
        }
        EXPECT_EQ(messages(2002, 11), 0);
        EXPECT_EQ(messages(2002, 12), 0);
        code(1);
    }
}

// A tube allowable stress that is not positive ends the calculation with
// nothing stored.
TEST_F(TemaFixedCalculation, NoTubeAllowableEndsTheCalculation) {
    prime(1);
    FLANGE_INPUT(tfl::kTubeAllowableGiven) = 0;
    B_TSFIX();
    EXPECT_EQ(DSKIO_INDEX.record_count(kTemaFixedFrontSection), 0);
    EXPECT_EQ(word(tfs::word(tfs::kFq, 1)), 0.0f);
}

// The shipped fixed-tubesheet example: both sections stored and the tube
// stress line written; eta = 1 - 0.907 / (0.9375 / 0.75)^2 = 0.41952. The
// same input turned into SI by change code MEAS=2 gives the same tubesheets
// within the two roundings (1/16 in against 1 mm).
class TemaFixedExample : public DesignRunTest {};

TEST_F(TemaFixedExample, BemExampleInBothUnits) {
    float thickness[2][2] = {};
    for (int units = 1; units <= 2; ++units) {
        SCOPED_TRACE(units);
        RunFolders f;
        stage_design_tables(f);
        std::string text = example_text("BEM_CS");
        if (units == 2) {
            const std::size_t at = text.find(kArrayMarker);
            ASSERT_NE(at, std::string::npos);
            text.insert(at + kArrayMarker.size(), header(18001, "1") + element("MEAS=2"));
        }
        write_file(f.work + "BEM_CS.ZTT", text);
        const std::string results = read_file(run_design(f, "BEM_CS"));
        EXPECT_EQ(UNIT_SYSTEM(), static_cast<float>(units));
        for (int section : {kTemaFixedFrontSection, kTemaFixedRearSection}) {
            EXPECT_EQ(DSKIO_INDEX.record_count(section), kTemaFixedSectionRecords);
            std::int64_t not_stored = 0;
            DSKIO(store::kRead, store::kFromRecord, kTemaFixedSectionRecords, section, not_stored);
            EXPECT_EQ(not_stored, 0);
            EXPECT_NEAR(COMPONENT_WORKAREA(tfs::kEta), 0.41952f, 1e-5f);
        }
        EXPECT_NE(results.find("TEMACalcTubeStress,"), std::string::npos);
        EXPECT_EQ(results.find("Message,Error;2002;"), std::string::npos) << results;
        thickness[units - 1][0] = ZTKS(comp::kFrontTubesheet) / (units == 1 ? 1.0f : 25.4f);
        thickness[units - 1][1] = ZTKS(comp::kRearTubesheet) / (units == 1 ? 1.0f : 25.4f);
    }
    for (int s = 0; s < 2; ++s) {
        EXPECT_GT(thickness[0][s], 0.0f);
        EXPECT_NEAR(thickness[1][s], thickness[0][s], 0.0625f + 1.0f / 25.4f) << s;
    }
}

}  // namespace
