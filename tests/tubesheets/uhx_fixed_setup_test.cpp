// Set-up of the ASME fixed-tubesheet analysis (VIII-1 UHX-13): the layout of
// its result tables and case store, the clearing and saving of a side's
// results, the effective tube-field geometry, the load-case pressures, the
// units of given values and the messages of the set-up, in US customary and
// SI runs.
//
// The exchanger of the tests (configuration a, UHX-13 example layout): shell
// and channel 23.25 in inside, 0.375 in thick; 450 tubes 0.75 x 0.065 in on a
// 0.9375 in triangular pitch, outer tube radius r_o = 10.75 in, one pass;
// E = E_t = 28.3e6 psi; S = S_s = S_c = 20,000 psi, S_t = 13,400 psi;
// expanded-depth ratio rho = 0.8 (flange input word 109), h = 1.5 in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_joint.h"
#include "common/ts_metal_temp.h"
#include "common/tube_layout.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "materials/lookup_fixture.h"
#include "materials/material_records.h"
#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_fixed_setup.h"
#include "tubesheets/asme/uhx_trial_state.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

// US records: stresses in ksi, moduli in 10^6 psi, flat from -20 to 1000 F.
mr::Record plate(int number, int group, float allowable_ksi, float yield_ksi, int note_table, const char* notes) {
    mr::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, static_cast<float>(group));
    r.set(20, yield_ksi);
    r.set(21, 75);
    r.set(25, 0.3f);
    r.set(29, static_cast<float>(note_table));
    std::memcpy(r.text + 204, notes, std::strlen(notes));  // the notes begin at character 205
    set_curve(r, 181, -20, 100, 100, 1000, std::vector<float>(10, yield_ksi));
    set_curve(r, 146, -20, 100, 100, 1000, std::vector<float>(10, allowable_ksi));
    set_curve(r, 231, -325, 100, 100, 1000, std::vector<float>(10, 28.3f));
    return r;
}

constexpr float kTubesheet = 1601, kTube = 1602, kShell = 1603, kChannel = 1604;
constexpr float kGroup11Tube = 1605, kNoteLimited = 1606;

class UhxFixedSetup : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        TUBE_JOINT_DATA_BLOCK = {};
        MATERIAL_RECORDS = {};
        LAYOUT_RESULT = {};
        uhx_reset_blocks();
        asme_files({plate(1601, 1, 20, 30, 0, ""), plate(1602, 1, 13.4f, 30, 0, ""), plate(1603, 1, 20, 30, 0, ""),
                    plate(1604, 1, 20, 30, 0, ""), plate(1605, 11, 13.4f, 30, 0, ""),
                    // T-note 1 of table 1: 700 F
                    plate(1606, 1, 20, 30, 1, "T1")});
        CODE_EDITION_YEAR() = 2010;  // notes are read from the ASME data
        DESIGN_CODE() = 1;
        UNIT_SYSTEM_SLOT() = 1;
        EXCHANGER_TYPE() = 1;
        SS_DIFFERENTIAL_PRESSURE() = 150;
        TS_DIFFERENTIAL_PRESSURE() = 100;
        FLANGE_INPUT(tfl::kExpandedLength) = 0.8f;
        expansion_inputs();
    }
    void TearDown() override {
        LookupRun::TearDown();
        reset_run_state();
    }
    static void si(float code_family = 1) {
        use_units(2);
        UNIT_SYSTEM_SLOT() = 2;
        CODE_FAMILY() = code_family;
        RUN_CONTROL(rc::kRound1) = 1.0f;
        SS_DIFFERENTIAL_PRESSURE() = 1.0f;
        TS_DIFFERENTIAL_PRESSURE() = 0.7f;
    }
    // The records carry no expansion coefficients: the tests give them
    // (6.5e-6 per F, SA-516 70 near room temperature).
    static void expansion_inputs() {
        for (int item : {1290, 1295, 1299, 1495, 1500}) RAW_INPUT(item) = 6.5f;
    }
    void fresh_messages() {
        close_results_file();
        std::remove(results.c_str());
        open_results_file(results.c_str());
        clear_message_table();
    }

    // The exchanger's arguments for the front tubesheet, lengths scaled by
    // LENGTH_PER_INCH; every design temperature `t`.
    static UhxFixedArgs args(float t = 100) {
        const float f = LENGTH_PER_INCH();
        UhxFixedArgs a;
        a.ds = a.dc = 23.25f * f;
        a.shell_thk = a.channel_thk = 0.375f * f;
        a.shell_mat = kShell;
        a.channel_mat = kChannel;
        a.layout = 1;
        a.dt = 0.75f * f;
        a.tt = 0.065f * f;
        a.pitch = 0.9375f * f;
        a.ntubes = 450;
        a.tube_mat = kTube;
        a.ts_mat = kTubesheet;
        a.config = 1;
        a.ts_temp = a.shell_temp = a.tube_temp = a.tube_temp_user = t;
        a.passes = 1;
        a.user_thk = 1.5f * f;
        a.do_ = 22.25f * f;  // 2 r_o + d_t
        a.tube_len = 120.0f * f;
        a.comp_no = 11;
        return a;
    }
    // The set-up of a main call up to the inputs of case `load_case` of
    // variant 1, corroded condition.
    static bool prepare(UhxFixedArgs& a) {
        uhx_entry_setup(a);
        UHX_FIXED_WORK.h = 0.0f;
        uhx_restart_setup(a);
        uhx_thickness_turn_setup(a);
        if (!uhx_condition_setup(a)) return false;
        uhx_final_pass_head(a);
        UHX_FIXED_WORK.var = 1;
        uhx_variant_start();
        return true;
    }
    static void evaluate(UhxFixedArgs& a, std::int64_t load_case) {
        UHX_FIXED_WORK.load_case = load_case;
        uhx_case_start();
        uhx_case_inputs(a);
    }
    static float rec(int word) { return UHX_REC(word); }
};

// The element rule of the case tables: (v, s, c, k) is word
// (v-1) + 4(s-1) + 8(c-1) + 104(k-1) counted from 0; (2, 1, 7, 2) is
// 1 + 0 + 48 + 104 = 153. Table n lies 208 n words after table 0; tables
// 0-102 are 103 x 208 x 4 = 85,696 bytes; a snapshot (c, v, s, k) starts at
// byte (c-1) 2000 + (v-1) 26,000 + (s-1) 104,000 + (k-1) 208,000.
TEST_F(UhxFixedSetup, TableAndStoreLayout) {
    const float* table0 = &UHX_RESULT_TABLES.tables[0](1);
    EXPECT_EQ(&UHX_RESULT(45, 2, 1, 7, 2) - &UHX_RESULT_TABLES.tables[45](1), 153);
    EXPECT_EQ(&UHX_RESULT(45, 1, 1, 1, 1) - table0, 45 * 208);
    EXPECT_EQ(&UHX_REQ_BENDING(2, 1, 7, 2), &UHX_RESULT(45, 2, 1, 7, 2));
    EXPECT_EQ(&UHX_REQ_SHEAR(1, 2, 13, 2), &UHX_RESULT(46, 1, 2, 13, 2));
    EXPECT_EQ(sizeof(UHX_RESULT_SAVE), 85696u);
    const char* first = reinterpret_cast<const char*>(&UHX_CASE_SNAPSHOT(1, 1, 1, 1)(1));
    const char* other = reinterpret_cast<const char*>(&UHX_CASE_SNAPSHOT(2, 3, 2, 2)(1));
    EXPECT_EQ(other - first, 2000 + 2 * 26000 + 104000 + 208000);
    EXPECT_EQ(sizeof(UHX_CASE_STORE.snapshot), 416000u);
    // UHX_FAIL(v, c, check): (v-1) + 4(c-1) + 52(check-1).
    EXPECT_EQ(&UHX_FAIL(2, 3, 5) - &UHX_FAIL(1, 1, 1), 1 + 8 + 208);
    // The pressures of variant 1 of the rear side: (v, s, k), v fastest.
    EXPECT_EQ(&UHX_VAR_PRESS(1, 2, 2) - &UHX_VAR_PRESS(1, 1, 1), 4 + 8);
}

// A main call of a side starts from empty entries of that side (result
// tables, store tables 1-32, tube forces); an allowable-pressure run clears
// nothing and, restoring the save copy, leaves the main call's tables 0-102.
TEST_F(UhxFixedSetup, MainCallClearsItsSideAndRunsRestoreIt) {
    UHX_RESULT(45, 1, 1, 3, 1) = 0.9f;    // earlier call, front
    UHX_RESULT(45, 1, 2, 3, 1) = 0.8f;    // rear
    UHX_RESULT(108, 2, 1, 7, 2) = 0.7f;
    UHX_STORE(uxs::kBendingDesign, 1, 1, 5, 1) = 25000;    // an extreme of an earlier call
    UHX_STORE(uxs::kBendingStress, 1, 1, 5, 1) = 18000;
    UHX_TUBE_FORCE_TAB(1, 1, 2, 1) = 3000;
    UhxFixedArgs a = args();
    uhx_entry_setup(a);
    EXPECT_EQ(UHX_RESULT(45, 1, 1, 3, 1), 0.0f);
    EXPECT_EQ(UHX_RESULT(108, 2, 1, 7, 2), 0.0f);
    EXPECT_EQ(UHX_STORE(uxs::kBendingDesign, 1, 1, 5, 1), 0.0f);
    EXPECT_EQ(UHX_STORE(uxs::kBendingStress, 1, 1, 5, 1), 0.0f);
    EXPECT_EQ(UHX_TUBE_FORCE_TAB(1, 1, 2, 1), 0.0f);
    EXPECT_EQ(UHX_RESULT(45, 1, 2, 3, 1), 0.8f);  // the rear is not touched

    // The main call's results, saved at its end.
    UHX_RESULT(45, 2, 1, 7, 2) = 1.25f;
    UHX_RESULT(102, 1, 1, 1, 1) = 2.5f;
    uhx_save_results();
    // An allowable-pressure run computes its own on the way.
    a.extra_run = 1;
    uhx_entry_setup(a);
    EXPECT_EQ(UHX_RESULT(45, 2, 1, 7, 2), 1.25f);
    UHX_RESULT(45, 2, 1, 7, 2) = 1.75f;
    UHX_RESULT(102, 1, 1, 1, 1) = 3.5f;
    UHX_RESULT(103, 1, 1, 1, 1) = 4.5f;  // tables 103-108 are not saved
    uhx_restore_results();
    EXPECT_EQ(UHX_RESULT(45, 2, 1, 7, 2), 1.25f);
    EXPECT_EQ(UHX_RESULT(102, 1, 1, 1, 1), 2.5f);
    EXPECT_EQ(UHX_RESULT(103, 1, 1, 1, 1), 4.5f);
}

// Effective tube-field geometry of the exchanger (UHX-13.5.1, 13.5.2), hand
// calculation:
//   D_o = 2 x 10.75 + 0.75 = 22.25 in; a_o = 10.75 + 0.375 = 11.125 in;
//   rho_s = (23.25 / 2) / 11.125 = 1.04494;
//   d* = max(0.75 - 2 x 0.065 x (28.3/28.3) x (13,400/20,000) x 0.8, 0.62)
//      = 0.75 - 0.06968 = 0.68032 in (17.280 mm);
//   one pass, A_L = 0: p* = p; mu* = (0.9375 - 0.68032) / 0.9375 = 0.27433;
//   x_s = 1 - 450 (0.75 / 22.25)^2 = 0.48870;
//   x_t = 1 - 450 (0.62 / 22.25)^2 = 0.65059.
TEST_F(UhxFixedSetup, EffectiveTubeFieldGeometry) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const float f = LENGTH_PER_INCH();
        UhxFixedArgs a = args(metric ? 40.0f : 100.0f);
        ASSERT_TRUE(prepare(a));
        evaluate(a, 1);
        EXPECT_FLOAT_EQ(rec(uxr::kRho), 0.8f);
        EXPECT_NEAR(rec(uxr::kDo), 22.25f * f, 1e-4f * f);
        EXPECT_NEAR(rec(uxr::kAo), 11.125f * f, 1e-4f * f);
        EXPECT_NEAR(rec(uxr::kRhoS), 1.04494f, 1e-5f);
        EXPECT_NEAR(rec(uxr::kRhoC), 1.04494f, 1e-5f);
        EXPECT_NEAR(rec(uxr::kDStar), 0.68032f * f, 1e-5f * f);
        EXPECT_NEAR(rec(uxr::kPStar), 0.9375f * f, 1e-5f * f);
        EXPECT_NEAR(rec(uxr::kMuStar), 0.27433f, 1e-5f);
        EXPECT_NEAR(rec(uxr::kXs), 0.48870f, 1e-5f);
        EXPECT_NEAR(rec(uxr::kXt), 0.65059f, 1e-5f);
        EXPECT_NEAR(rec(uxr::kMu), 0.2f, 1e-6f);  // (0.9375 - 0.75) / 0.9375
        EXPECT_NEAR(rec(uxr::kAlphaTsDesign), 6.5e-6f, 1e-12f);  // given in millionths
        EXPECT_EQ(rec(uxr::kLaneWidth), 0.0f);    // one pass
        // Design set of case 1: E = 28.3e6 psi (195,121 N/mm2 = 28.3 x 6894.757).
        const float stress = metric ? 6.8947568f : 1000.0f;
        EXPECT_NEAR(rec(uxr::kTubesheetModulus), 28.3f * stress * 1000.0f, 28.3f * stress * 1000.0f * 1e-5f);
        EXPECT_NEAR(rec(uxr::kTubesheetAllowable), 20.0f * stress, 20.0f * stress * 1e-5f);
        EXPECT_NEAR(rec(uxr::kTubeAllowableAtTs), 13.4f * stress, 13.4f * stress * 1e-5f);
        // Shell length: 120 - 2 x 1.5 = 117 in (no allowances, no projection).
        EXPECT_NEAR(rec(uxr::kShellLength), 117.0f * f, 1e-4f * f);
        UHX_FIXED_WORK = {};
    }
}

// Pressures of cases 1-8 with input item 1661 not 2: the evaluation takes
// tube side only, shell side only, both, the second pressures (0 here), then
// tube side only, shell side only, both, none; the report's rows 5-8 hold
// the operating cases in that same order, so that each page lists a case
// beside its own results. P_s = 150, P_t = 100 psi (1.0 and 0.7 N/mm2 in
// SI).
TEST_F(UhxFixedSetup, CasePressuresFromTheDesignPressures) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const float ps = SS_DIFFERENTIAL_PRESSURE(), pt = TS_DIFFERENTIAL_PRESSURE();
        UhxFixedArgs a = args(metric ? 40.0f : 100.0f);
        ASSERT_TRUE(prepare(a));
        const float evaluated[8][2] = {{0, pt}, {ps, 0}, {ps, pt}, {0, 0}, {0, pt}, {ps, 0}, {ps, pt}, {0, 0}};
        const float table[8][2] = {{0, pt}, {ps, 0}, {ps, pt}, {0, 0}, {0, pt}, {ps, 0}, {ps, pt}, {0, 0}};
        for (int c = 1; c <= 8; ++c) {
            SCOPED_TRACE(c);
            evaluate(a, c);
            EXPECT_FLOAT_EQ(UHX_FIXED_WORK.ps, evaluated[c - 1][0]);
            EXPECT_FLOAT_EQ(UHX_FIXED_WORK.pt, evaluated[c - 1][1]);
            EXPECT_FLOAT_EQ(UHX_CASE_TABLE.ps(c), table[c - 1][0]);
            EXPECT_FLOAT_EQ(UHX_CASE_TABLE.pt(c), table[c - 1][1]);
        }
        EXPECT_FLOAT_EQ(UHX_VAR_PRESS(1, 1, 1), ps);
        EXPECT_FLOAT_EQ(UHX_VAR_PRESS(1, 1, 2), pt);
        UHX_FIXED_WORK = {};
    }
}

// Input item 1661 = 2 takes the host's operating cases: host case k feeds
// load case k + 4; where the host gives nothing, rows 5-8 keep items 1657
// (shell side, rows 7 and 8) and 1658 (tube side, rows 6 and 8). Pressure
// inputs are psi in US runs and bar in SI runs (x 0.1 to N/mm2), not
// converted under design code 3, whose pressures stay in bar.
TEST_F(UhxFixedSetup, HostCasePressures) {
    const struct {
        const char* name;
        bool metric;
        float code, factor;
    } runs[] = {{"US", false, 1, 1.0f}, {"SI", true, 1, 0.1f}, {"SI, design code 3", true, 3, 1.0f}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        if (r.metric) si();
        DESIGN_CODE() = r.code;
        RAW_INPUT(1661) = 2;
        RAW_INPUT(1938) = 20;  // host case 1 (load case 5): tube side
        RAW_INPUT(1928) = 10;  //                            shell side
        RAW_INPUT(1958) = 300; //                            tube temperature
        RAW_INPUT(1657) = 40;
        RAW_INPUT(1658) = 30;
        UhxFixedArgs a = args(r.metric ? 40.0f : 100.0f);
        ASSERT_TRUE(prepare(a));
        evaluate(a, 5);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.pt, 20 * r.factor);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.ps, 10 * r.factor);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.tube_temp_case, 300);
        evaluate(a, 6);  // row 6: tube side only, item 1658
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.pt, 30 * r.factor);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.ps, 0);
        evaluate(a, 8);  // row 8: both, items 1657 and 1658
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.pt, 30 * r.factor);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.ps, 40 * r.factor);
        EXPECT_FLOAT_EQ(ZARR31(slot::kSideExtra), 40 * r.factor);
        EXPECT_FLOAT_EQ(ZARR31(slot::kTubesheetShellSide), 30 * r.factor);
        UHX_FIXED_WORK = {};
        RAW_INPUT_BLOCK = {};
        expansion_inputs();
    }
}

// Differential-pressure design (input item 101 = 2): the lower side is the
// higher less the differential pressure, |P_t - P_s| = 50 psi when none is
// given; cases 1, 2, 5, 6 are skipped. A second design pressure is stored
// negative; with one below 0 the design warns (826).
TEST_F(UhxFixedSetup, DifferentialPressureDesign) {
    RAW_INPUT(101) = 2;
    UhxFixedArgs a = args();
    fresh_messages();
    ASSERT_TRUE(prepare(a));
    EXPECT_EQ(count("Message,Warning; 826;"), 0) << message_lines();
    for (std::int64_t c = 1; c <= 8; ++c) EXPECT_EQ(uhx_case_skipped(c), c == 1 || c == 2 || c == 5 || c == 6) << c;
    evaluate(a, 3);
    EXPECT_FLOAT_EQ(UHX_FIXED_WORK.ps, 150);
    EXPECT_FLOAT_EQ(UHX_FIXED_WORK.pt, 100);
    EXPECT_FLOAT_EQ(ZDIMA(cmw::kDifferentialDesignPressure), 50);
    // Given 30 psi: the tube side becomes 150 - 30.
    UHX_FIXED_WORK.delta_p = 30;
    evaluate(a, 3);
    EXPECT_FLOAT_EQ(UHX_FIXED_WORK.pt, 120);

    RUN_CONTROL(rc::kTsDifferentialPressure + 1) = 15;  // the second shell-side pressure
    uhx_entry_setup(a);
    EXPECT_FLOAT_EQ(rec(uxr::kPs2), -15);
    EXPECT_FLOAT_EQ(rec(uxr::kPt2), 0);
    EXPECT_EQ(count("Message,Warning; 826;11;"), 1) << message_lines();
    // Input item 1105 = 2 evaluates cases 1 and 2 only.
    RAW_INPUT(101) = 0;
    RAW_INPUT(1105) = 2;
    uhx_entry_setup(a);
    for (std::int64_t c = 1; c <= 13; ++c) EXPECT_EQ(uhx_case_skipped(c), c >= 3) << c;
}

// Yield ratio of the tube joint (UHX-15 f_y) = S_y / S_y,t at the tubesheet
// design temperature, kept uncapped and capped at 1; below 0.6 warning 794,
// except for joint types 4, 5 and 9. 14,300 / 26,000 = 0.55.
TEST_F(UhxFixedSetup, JointYieldRatio) {
    const struct {
        float joint, ts_yield;
        float ratio;
        int messages;
    } cases[] = {{1, 14300, 0.55f, 1}, {4, 14300, 0.55f, 0}, {5, 14300, 0.55f, 0},
                 {9, 14300, 0.55f, 0}, {1, 39000, 1.5f, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.joint);
        fresh_messages();
        ZDIMD(comp::kTubes) = k.joint;
        RAW_INPUT(1297) = k.ts_yield;
        RAW_INPUT(1493) = 26000;
        UhxFixedArgs a = args();
        ASSERT_TRUE(prepare(a));
        EXPECT_NEAR(TUBE_JOINT_DATA_BLOCK.yield_ratio_second, k.ratio, 1e-6f);
        EXPECT_NEAR(TUBE_JOINT_DATA(tjd::kYieldRatio), std::fmin(k.ratio, 1.0f), 1e-6f);
        EXPECT_EQ(count("Message,Warning; 794;11;"), k.messages) << message_lines();
    }
    // An allowable-pressure run neither stores the ratio nor warns.
    fresh_messages();
    TUBE_JOINT_DATA_BLOCK = {};
    ZDIMD(comp::kTubes) = 1;
    RAW_INPUT(1297) = 14300;
    UhxFixedArgs a = args();
    a.extra_run = 1;
    ASSERT_TRUE(prepare(a));
    EXPECT_EQ(TUBE_JOINT_DATA_BLOCK.yield_ratio_second, 0.0f);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// The expansion-limit search (analysis mode 2) needs array 30 slot 11 or 12;
// without them the mode falls back to 0 with warning 796. Its step is
// 0.001 in US runs, 0.025 mm otherwise.
TEST_F(UhxFixedSetup, SearchModeNeedsItsLimits) {
    const struct {
        const char* name;
        bool metric;
        float limit;
        std::int64_t mode, phase;
        float step;
        int messages;
    } cases[] = {{"no limits", false, 0, 0, 0, 0, 1},
                 {"US", false, 0.05f, 2, 1, 0.001f, 0},
                 {"SI", true, 1.0f, 2, 1, 0.025f, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.metric) si();
        fresh_messages();
        ZARR17(slot::kSideExtra) = 2;
        ZARR31(comp::kFrontTubesheet) = k.limit;
        UhxFixedArgs a = args(k.metric ? 40.0f : 100.0f);
        ASSERT_TRUE(prepare(a));
        EXPECT_EQ(UHX_FIXED_WORK.mode, k.mode);
        EXPECT_EQ(UHX_FIXED_WORK.phase, k.phase);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.gamma_step, k.step);
        EXPECT_EQ(count("Message,Warning; 796;11;"), k.messages) << message_lines();
        UHX_FIXED_WORK = {};
    }
}

// Material notes: a tubesheet at its note's temperature limit (T-note 1,
// 700 F) gives note 750 and locks the elastic moduli (option 1656 = 2); a
// tube material of group 11 has its allowable stresses scaled by 0.13333334
// (13,400 x 0.13333334 = 1786.67 psi); the tubesheet's are not.
TEST_F(UhxFixedSetup, NotesAndTubeGroup) {
    fresh_messages();
    UhxFixedArgs a = args(700);
    a.ts_mat = kNoteLimited;
    ASSERT_TRUE(prepare(a));
    EXPECT_EQ(count("Message,Note; 750;11;"), 1) << message_lines();
    EXPECT_EQ(UHX_FIXED_WORK.opt1656, 2);

    fresh_messages();
    UHX_FIXED_WORK = {};
    a = args(600);
    a.ts_mat = kNoteLimited;
    ASSERT_TRUE(prepare(a));
    EXPECT_EQ(count("Message,"), 0) << message_lines();
    EXPECT_EQ(UHX_FIXED_WORK.opt1656, 0);

    UHX_FIXED_WORK = {};
    a = args();
    a.tube_mat = kGroup11Tube;
    ASSERT_TRUE(prepare(a));
    EXPECT_NEAR(rec(uxr::kTubeAllowable), 1786.6667f, 0.01f);
    EXPECT_NEAR(UHX_FIXED_WORK.design.tube_allowable_at_ts, 1786.6667f, 0.01f);
    EXPECT_FLOAT_EQ(rec(uxr::kSd), 20000.0f);
    // A given allowable is taken as given.
    UHX_FIXED_WORK = {};
    RAW_INPUT(145) = 12000;
    ASSERT_TRUE(prepare(a));
    EXPECT_FLOAT_EQ(rec(uxr::kTubeAllowable), 12000.0f);
}

// Given moduli are in 10^6 psi in US runs and 10^3 N/mm2 otherwise; the
// ambient temperature is one temperature in every unit system and code
// family, 70 F = (70 - 32) / 1.8 = 21.111 C, so that a run switched to
// another system by its change codes expands the same.
TEST_F(UhxFixedSetup, UnitsOfGivenValuesAndAmbient) {
    const struct {
        const char* name;
        bool metric;
        float family, item1298, modulus, ambient;
    } cases[] = {{"US", false, 1, 29.0f, 29.0e6f, 70.0f},
                 {"SI", true, 1, 200.0f, 200000.0f, 21.111111f},
                 {"SI, code family 2", true, 2, 200.0f, 200000.0f, 21.111111f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.metric) si(k.family);
        TS_METAL_TEMP_DATA = {};  // the load-case data take the run's units
        RAW_INPUT(1298) = k.item1298;
        UhxFixedArgs a = args(k.metric ? 40.0f : 100.0f);
        ASSERT_TRUE(prepare(a));
        evaluate(a, 1);
        EXPECT_FLOAT_EQ(rec(uxr::kTubesheetModulus), k.modulus);
        EXPECT_NEAR(rec(uxr::kAmbient), k.ambient, 1e-4f);
        UHX_FIXED_WORK = {};
    }
}

// Untubed lane width with several passes and none given: 5/8 in (3/4 in for
// lane code 3) plus the tube diameter, at most four pitches; 0 with one pass.
TEST_F(UhxFixedSetup, DefaultLaneWidth) {
    const struct {
        bool metric;
        float passes, lane_code, pitch_in, width_in;
    } cases[] = {
        {false, 1, 0, 0.9375f, 0.0f},
        {false, 2, 0, 0.9375f, 1.375f},   // 0.625 + 0.75
        {false, 4, 3, 0.9375f, 1.5f},     // 0.75 + 0.75
        {false, 2, 0, 0.3f, 1.2f},        // 4 x 0.3
        {true, 2, 0, 0.9375f, 1.375f},    // 34.925 mm
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.passes);
        if (k.metric) si();
        const float f = LENGTH_PER_INCH();
        UhxFixedArgs a = args(k.metric ? 40.0f : 100.0f);
        a.passes = k.passes;
        a.pitch = k.pitch_in * f;
        FLANGE_INPUT(tfl::kTemaClass) = k.lane_code;  // the lane code comes from the flange input
        uhx_entry_setup(a);
        uhx_final_pass_head(a);
        EXPECT_NEAR(rec(uxr::kLaneWidth), k.width_in * f, 1e-5f * f);
    }
}

// Flange loads of the side: the argument (40,000 lbf) only with input item
// 296 = 1; otherwise the tubesheet driver's words (operating 35,000,
// gasket seating 20,000 lbf); item 96 replaces both, item 244 the
// gasket-seating load.
TEST_F(UhxFixedSetup, FlangeLoads) {
    const struct {
        float item296, item96, item244, oper, gasket;
    } cases[] = {
        {1, 0, 0, 40000, 40000},
        {1, 30000, 25000, 30000, 25000},
        {0, 0, 0, 35000, 20000},
        {0, 30000, 0, 30000, 30000},
        {0, 30000, 25000, 30000, 25000},
        {0, 0, 25000, 35000, 25000},
    };
    TSR_FLG_LOAD_OPER(1) = 35000;
    TSR_FLG_LOAD_GASKET(1) = 20000;
    TSR_FLG_LOAD_OPER(2) = 1;  // the rear's words are not read for the front
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.item296 << " " << k.item96 << " " << k.item244);
        RAW_INPUT(296) = k.item296;
        RAW_INPUT(96) = k.item96;
        RAW_INPUT(244) = k.item244;
        UhxFixedArgs a = args();
        a.flange_load = 40000;
        uhx_entry_setup(a);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.flange_load_oper, k.oper);
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.flange_load_gasket, k.gasket);
    }
}

// Elastic-plastic modulus factors at the start of an evaluation: 1 before the
// first; the factor in hand goes to tables 34 and 35, capped at 1, and to 1
// when the moduli are locked (option 1656 = 2); E*_s = E_s fact_s into table
// 36. E_s = 28.3e6 psi; fact_s = 0.8 gives 22.64e6.
TEST_F(UhxFixedSetup, ModulusFactors) {
    UhxFixedArgs a = args();
    ASSERT_TRUE(prepare(a));
    evaluate(a, 2);
    uhx_modulus_factors(true);
    EXPECT_FLOAT_EQ(UHX_RESULT(34, 1, 1, 2, 1), 1.0f);
    EXPECT_FLOAT_EQ(UHX_RESULT(36, 1, 1, 2, 1), 28.3e6f);
    UHX_REC(uxr::kFactS) = 0.8f;   // a shell re-run
    UHX_REC(uxr::kFactC) = 1.2f;   // above 1: capped
    uhx_modulus_factors(false);
    EXPECT_FLOAT_EQ(UHX_RESULT(34, 1, 1, 2, 1), 0.8f);
    EXPECT_FLOAT_EQ(UHX_RESULT(35, 1, 1, 2, 1), 1.2f);
    EXPECT_FLOAT_EQ(UHX_RESULT(36, 1, 1, 2, 1), 22.64e6f);
    EXPECT_FLOAT_EQ(UHX_RESULT(37, 1, 1, 2, 1), 28.3e6f);
    UHX_FIXED_WORK.opt1656 = 2;
    UHX_REC(uxr::kFactS) = 0.8f;
    uhx_modulus_factors(false);
    EXPECT_FLOAT_EQ(UHX_RESULT(34, 1, 1, 2, 1), 0.8f);
    EXPECT_FLOAT_EQ(UHX_RESULT(36, 1, 1, 2, 1), 28.3e6f);
}

}  // namespace
