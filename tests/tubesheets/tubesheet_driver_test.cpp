// The tubesheet design driver with the shipped ASME material set: SA-516 70
// tubesheets (1109) get the default allowance 1/16 in (1.5875 mm) per side
// (TEMA class 1). The design routines it calls are empty unless a case
// stands in for them, so the TEMA and code thicknesses are 0 and a designed
// tubesheet is its two allowances, 0.125 in, until a minimum rule raises it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/part_checks.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "services/message_recorder.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/drivers/fixed_tubesheet_driver.h"
#include "tubesheets/drivers/tubesheet_driver.h"
#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_shell_overstress.h"

namespace {

constexpr float kSteel = 1109, kOtherSteel = 1110;

// What the stand-in design routines return, and how often they ran.
struct Stand {
    static inline float tema = 0, code = 0, german = 0;
    static inline float alternate = 0;  // added to tema on every second call
    static inline int fixed_calls = 0;
};

void fixed_stand(const float&, const float&, const float&, const float&, float& tema_f, float& tema_r,
                 float& code_f, float& code_r, std::int64_t&) {
    ++Stand::fixed_calls;
    tema_f = tema_r = Stand::tema + (Stand::fixed_calls % 2 == 0 ? Stand::alternate : 0.0f);
    code_f = code_r = Stand::code;
}
// The ASME analysis left out: its result tables hold what a test puts there.
void analysis_stand(const UhxFixedCall&) {}
void german_stand(const float&, const float&, const float&, const float&, const float&, const float&, float& code_f,
                  float& code_r) {
    code_f = code_r = Stand::german;
}

class TubesheetDriver : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        clear_message_table();
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        UNTUBED_PLATE_DATA = {};
        uhx_reset_blocks();
        tubesheet_design_routines() = {};
        Stand::tema = Stand::code = Stand::german = Stand::alternate = 0;
        Stand::fixed_calls = 0;
        units(false);
    }
    void TearDown() override {
        tubesheet_design_routines() = {};
        CylinderRun::TearDown();
    }

    // US customary or SI run with the rounding increments of the unit.
    void units(bool si_run) {
        metric = si_run;
        if (si_run) si();
        else us();
        const float us_values[] = {0.0625f, 0.125f, 0.3125f, 0.375f, 0.1875f, 0.25f, 0.5f};
        const float si_values[] = {1, 3, 8, 9, 5, 6, 12};
        const int words[] = {rc::kRound1, rc::kRound2, rc::kRound6, rc::kRound7, rc::kRound19, rc::kRound20,
                             rc::kRound21};
        for (int i = 0; i < 7; ++i) RUN_CONTROL(words[i]) = si_run ? si_values[i] : us_values[i];
    }
    float len(float inches) const { return metric ? inches * 25.4f : inches; }

    // A fixed-tubesheet exchanger (BEM): 24 in shell 0.375 in thick, both
    // channels and tubesheets of SA-516 70, TEMA class 1, code selection 3.
    void fixed_exchanger() {
        EXCHANGER_TYPE() = 1;
        DESIGN_CODE() = 1;
        TEMA_CLASS() = 1;
        ZDIMI(slot::kExchanger) = 3;
        for (int c : {1, 2, 3, 11, 12}) ZMAT(c) = kSteel;
        for (int c : {1, 2, 3}) ZOD(c) = len(24);
        ZTKS(comp::kShell) = len(0.375f);
        ZDIMH(comp::kShell) = len(23.25f);
        RAW_INPUT(202) = 2;  // M rear head
    }
    // The exchanger above, fresh, with no messages and no rows of the
    // given-thickness checks yet.
    void fresh_checked_exchanger(bool si_run) {
        COMPONENT_MASTER = {};
        clear_message_table();
        TUBESHEET_THICKNESS_CHECK = {};
        units(si_run);
        fixed_exchanger();
    }
    // The exchanger above as a floating head behind a W rear head of code
    // `rear_code`, on baffles of 23 in.
    void w_rear_head(bool si_run, float rear_code) {
        COMPONENT_MASTER = {};
        units(si_run);
        fixed_exchanger();
        UNIT_SYSTEM_SLOT() = si_run ? 2.0f : 1.0f;
        EXCHANGER_TYPE() = 3;
        ZTYP(comp::kRearHeadCylinder) = rear_code;
        RAW_INPUT(202) = 8;
        ZOD(comp::kBaffles) = len(23);
    }
    // The untubed segment of the hand case: 2 in high in the
    // 23.25 in shell, 250 psi, S 20,000 psi on both sides.
    void untubed_segment() {
        ZDIMH(comp::kShell) = len(23.25f);
        ZDIMI(comp::kFrontConeSmallRing) = len(2);
        SS_DIFFERENTIAL_PRESSURE() = metric ? 1.7237f : 250.0f;
        ZARR21(comp::kFrontCladding) = ZARR21(comp::kRearCladding) = metric ? 137.90f : 20000.0f;
    }
    // The user gives the front thickness.
    void give_front(float thickness) {
        ZDIMH(comp::kFrontCladding) = ZARR31(comp::kFrontTubesheet) = ZTKS(comp::kFrontTubesheet) = thickness;
    }
    void design() {
        std::int64_t flag = 0;
        B_TSDRV(flag);
    }
    // Lines of message `number` for `component` in the results file.
    int messages(int number, int component) {
        char key[32];
        std::snprintf(key, sizeof key, ";%4d;%2d;", number, component);
        return count(key);
    }

    bool metric = false;
};

// Untubed-region flat plate (ASME VIII-1 UG-34 eqs. (3) to (5) with the
// segment's spans), shell ID 23.25 in, h 2 in: chord 2 sqrt(2 (23.25 - 2))
// = 13.038 in; Z = min(3.4 - 2.4 x 2/13.038, 2.5) = 2.5; Z2 = 3.4 - 1.2 = 2.2.
// The flange's bolt loads Wm1 and W come from the flange-load words for a
// fixed exchanger and from the extension's M1 and M2 for a removable bundle;
// the other pair holds a decoy (300,000 lbf, 1.3e6 N) that must not be read.
TEST_F(TubesheetDriver, UntubedRegionRule) {
    const struct {
        bool si;
        int type;
        float wm1, w;     // operating and seating bolt loads of both sides
        float item296;    // 1: the larger of the two
        float arm, circle;
        float c, t1, t2;  // 0 bolt load: C = 0.33
    } cases[] = {
        // C 0.33: T1 = 2 sqrt(2.5 x 0.33 x 250/20000) = 0.2031 in;
        // T2 = 11.625 sqrt(2.2 x 0.33 x 250/20000) = 1.1074 in.
        {false, exch::kFixed, 0, 0, 0, 0, 0, 0.33f, 0.2031f, 1.1074f},
        // C 0.30 from the bolt circle and load: 6 W hG / (S pi BC) = 6e5 /
        // (20000 x 81.681) = 0.36729; T1 = 2 sqrt(0.009375 + 0.36729/4) =
        // 0.6362 in; T2 = 11.625 sqrt(0.00825 + 0.36729/135.14) = 1.2175 in.
        {false, exch::kFixed, 100000, 0, 0, 1, 26, 0.30f, 0.6362f, 1.2175f},
        // U-tube: Wm1 100,000 lbf from M1, as the row above.
        {false, exch::kUTube, 100000, 40000, 0, 1, 26, 0.30f, 0.6362f, 1.2175f},
        // Floating head, item 296 = 1: max(60,000, 100,000) = 100,000 lbf.
        {false, exch::kFloatingHead, 60000, 100000, 1, 1, 26, 0.30f, 0.6362f, 1.2175f},
        // U-tube without Wm1: C 0.33 and no bolt term (W alone is not read).
        {false, exch::kUTube, 0, 100000, 0, 1, 26, 0.33f, 0.2031f, 1.1074f},
        // SI: 590.55 mm, 50.8 mm, 1.7237 N/mm2, 137.90 N/mm2.
        {true, exch::kFixed, 0, 0, 0, 0, 0, 0.33f, 5.159f, 28.13f},
        // 444,822 N, hG 25.4 mm, BC 660.4 mm.
        {true, exch::kFixed, 444822, 0, 0, 25.4f, 660.4f, 0.30f, 16.16f, 30.92f},
        {true, exch::kUTube, 444822, 100000, 0, 25.4f, 660.4f, 0.30f, 16.16f, 30.92f},
        {true, exch::kFloatingHead, 100000, 444822, 1, 25.4f, 660.4f, 0.30f, 16.16f, 30.92f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.si ? "SI" : "US") + " type " + std::to_string(c.type) + " Wm1 " +
                     std::to_string(c.wm1));
        units(c.si);
        EXCHANGER_TYPE() = static_cast<float>(c.type);
        RAW_INPUT(296) = c.item296;
        UNTUBED_PLATE_DATA = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        untubed_segment();
        const float decoy = c.si ? 1.3e6f : 300000.0f;
        const bool fixed = c.type == exch::kFixed;
        for (int side : {1, 2}) {
            TSR_BOLT_CIRCLE(side) = c.circle;
            TSR_FLG_LOAD_OPER(side) = fixed ? c.wm1 : decoy;
            TSR_FLG_LOAD_GASKET(side) = fixed ? c.w : decoy;
            TSR_M1(side) = fixed ? decoy : c.wm1;
            TSR_M2(side) = fixed ? decoy : c.w;
            TSR_X(side) = c.arm;
        }
        design();  // no tubesheets: only the rules after the design run
        const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        const float tol = c.si ? 0.01f : 2e-4f;
        EXPECT_NEAR(u.UP_CHORD, len(13.038f), 2e-3f * len(1));
        EXPECT_FLOAT_EQ(u.UP_Z, 2.5f);
        EXPECT_NEAR(u.UP_Z2, 2.2f, 1e-6f);
        EXPECT_FLOAT_EQ(u.UP_C, c.c);
        for (int side : {1, 2}) {
            EXPECT_NEAR(u.UP_T1(side), c.t1, tol);
            EXPECT_NEAR(u.UP_T2(side), c.t2, tol);
        }
    }
    RAW_INPUT(296) = 0;
}

// The rule's t excludes the corrosion allowances: a designed plate is
// raised to t plus its allowances cs + ct, rounded up. Segment 8 in high:
// T1 = 8 sqrt(2.5 x 0.33 x 250 / 20000) = 0.8124 in; cs 0.125, ct 0.0625:
// 0.9999 in, rounded up to 1/16: 1.0 in (t alone would give 0.875 in).
// SI: T1 = 203.2 sqrt(2.5 x 0.33 x 1.7237 / 137.90) = 20.635 mm; cs 3, ct
// 1.5: 25.135 mm, rounded up to 1 mm: 26 mm (t alone: 21 mm).
TEST_F(TubesheetDriver, UntubedRegionRaisesToTPlusAllowances) {
    for (const bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        COMPONENT_MASTER = {};
        UNTUBED_PLATE_DATA = {};
        units(si_run);
        fixed_exchanger();
        untubed_segment();
        ZDIMI(comp::kFrontConeSmallRing) = len(8);
        ZOD(slot::kTubesheetShellSide) = si_run ? 3.0f : 0.125f;
        ZOD(slot::kTubesheetTubeSide) = si_run ? 1.5f : 0.0625f;
        design();
        const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        EXPECT_NEAR(u.UP_T1(1), si_run ? 20.635f : 0.8124f, si_run ? 0.01f : 2e-4f);
        EXPECT_NEAR(u.UP_CA(1), si_run ? 4.5f : 0.1875f, 1e-5f);
        EXPECT_NEAR(untubed_built_required(u, 1), si_run ? 25.135f : 0.9999f, si_run ? 0.01f : 2e-4f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), si_run ? 26.0f : 1.0f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), si_run ? 26.0f : 1.0f);
    }
}

// No untubed height: the rule does not apply (no division 0/0), no raise.
TEST_F(TubesheetDriver, NoUntubedSegment) {
    fixed_exchanger();
    untubed_segment();
    ZDIMI(comp::kFrontConeSmallRing) = 0;
    design();
    EXPECT_EQ(UNTUBED_PLATE_DATA.UP_T1(1), 0.0f);
    EXPECT_EQ(UNTUBED_PLATE_DATA.UP_T2(2), 0.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 0.125f);  // 1/16 + 1/16 in
    EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), 0.125f);
    EXPECT_EQ(ZARR31(comp::kFrontTubesheet), 0.0f);
}

// The untubed-region thickness raises designed tubesheets (T1 0.6362 in
// plus the allowances 1/16 + 1/16 in = 0.7612 in, rounded up 0.8125 in) and
// freezes them; a given one stays and note 754 reports it.
TEST_F(TubesheetDriver, UntubedRegionRaisesDesignedTubesheetsOnly) {
    fixed_exchanger();
    untubed_segment();
    // The fixed-tubesheet driver would write the flange loads of this
    // flangeless exchanger (0); the stand-in leaves the case's own.
    tubesheet_design_routines().fixed = fixed_stand;
    for (int side : {1, 2}) {
        TSR_BOLT_CIRCLE(side) = 26;
        TSR_FLG_LOAD_OPER(side) = 100000;
        TSR_X(side) = 1;
    }
    design();
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 0.8125f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), 0.8125f);
    EXPECT_FLOAT_EQ(ZARR31(comp::kFrontTubesheet), 0.8125f);

    give_front(0.5f);
    ZARR31(comp::kRearTubesheet) = ZTKS(comp::kRearTubesheet) = 0;
    design();
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 0.5f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), 0.8125f);
    EXPECT_NE(messages(754, 0), 0);  // component 0: sent in every pass
}

// Tube-joint minimum: 2 r76 + r4 = 0.625 in (15 mm) for joint types 2 and 7,
// 3 r76 + 2 r4 = 1 in (24 mm) for 3 and 8; other types keep the allowances
// (0.125 in; SI 2 x 1.5875 = 3.175 mm rounded up to 4 mm).
TEST_F(TubesheetDriver, TubeJointMinimum) {
    const struct {
        bool si;
        float joint, thickness;
    } cases[] = {
        {false, 2, 0.625f}, {false, 7, 0.625f}, {false, 3, 1.0f}, {false, 8, 1.0f}, {false, 1, 0.125f},
        {true, 2, 15.0f},   {true, 7, 15.0f},   {true, 3, 24.0f},  {true, 8, 24.0f},  {true, 5, 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.joint) + (c.si ? " SI" : " US"));
        COMPONENT_MASTER = {};
        units(c.si);
        fixed_exchanger();
        ZDIMD(comp::kTubes) = c.joint;
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), c.thickness);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), c.thickness);
    }
}

// The thickness left under the recesses must reach the required
// flanged-extension thickness E (array 15 slot 11): US E 0.6 in, R = 0.125 -
// 0.0625 = 0.0625 in, dS 0.5375 in, T 0.6625 -> 0.6875 in; SI E 15.24 mm,
// R = 3.175 - 1.5875 = 1.5875 mm, dS 13.6525 rounded up 14 mm, T 17.175 ->
// 18 mm. Note 779; the rear is made equal and both are frozen.
TEST_F(TubesheetDriver, RemainingThicknessUnderTheRecesses) {
    for (const bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        COMPONENT_MASTER = {};
        clear_message_table();
        units(si_run);
        fixed_exchanger();
        const int before = messages(779, 11);
        ZARR16(comp::kFrontTubesheet) = len(0.6f);
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), si_run ? 18.0f : 0.6875f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), ZTKS(comp::kFrontTubesheet));
        EXPECT_FLOAT_EQ(ZARR31(comp::kFrontTubesheet), ZTKS(comp::kFrontTubesheet));
        EXPECT_FLOAT_EQ(ZARR31(comp::kRearTubesheet), ZTKS(comp::kFrontTubesheet));
        EXPECT_EQ(messages(779, 11) - before, 1);
        EXPECT_EQ(messages(806, 11), 0);
    }
}

// The tube-joint minimum (1 in, joint type 3) raises the front; a rear
// tubesheet of another material keeps its own thickness when given (0.5 in)
// or when designed thicker (ASME minimum 1.5 in: 1.625 in).
TEST_F(TubesheetDriver, TubeJointMinimumNeverLowersOrRaisesAGivenRear) {
    const struct {
        bool rear_given;
        float rear_minimum, rear;
    } cases[] = {{true, 0, 0.5f}, {false, 1.5f, 1.625f}, {false, 0, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rear);
        COMPONENT_MASTER = {};
        fixed_exchanger();
        ZMAT(comp::kRearTubesheet) = kOtherSteel;
        ZDIMD(comp::kTubes) = 3;
        if (c.rear_given) ZDIMH(comp::kRearCladding) = ZARR31(comp::kRearTubesheet) = ZTKS(comp::kRearTubesheet) = 0.5f;
        ZARR31(comp::kRearInnerTubesheet) = c.rear_minimum;
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 1.0f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), c.rear);
    }
}

// Message 785 compares the ASME required thickness (result tables 45, 46)
// with the thickness: 0.05 in below 0.9 x 0.125 in; no result, no message.
// The analysis itself is left out (it clears its side's tables at each main
// call), so the tables hold what the test puts there.
TEST_F(TubesheetDriver, AsmeResultWellBelowTheThickness) {
    fixed_tubesheet_routines().analysis = analysis_stand;
    fixed_exchanger();
    RAW_INPUT(147) = 1;
    design();
    EXPECT_EQ(messages(785, 0), 0);
    UHX_REQ_SHEAR(2, 1, 7, 2) = 0.05f;
    design();
    EXPECT_NE(count("Message,Warning; 785; 0;0.125000; 0;0.050000;"), 0);
    fixed_tubesheet_routines() = {};
}

// A thickness given on input reaches the driver as the input leaves it
// (items 1032 and 1082 in ZDIMH of 15 and 16 and in array 30, ZTKS still 0):
// after the design both tubesheets hold their given thickness in ZTKS, where
// the weights, the lengths and the report pages read it (2 in, SI 50.8 mm).
TEST_F(TubesheetDriver, GivenThicknessBecomesTheTubesheetThickness) {
    for (const bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        units(si_run);
        fixed_exchanger();
        ZDIMH(comp::kFrontCladding) = ZARR31(comp::kFrontTubesheet) = len(2);
        ZDIMH(comp::kRearCladding) = ZARR31(comp::kRearTubesheet) = len(2);
        ZTKS(comp::kFrontTubesheet) = ZTKS(comp::kRearTubesheet) = 0;
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), len(2));
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), len(2));
    }
}

// A given front tubesheet is never raised: each rule reports instead, and
// keeps the values its report row is marked from; US 0.5 in, SI 12.7 mm:
// R = 0.5 - 0.0625 = 0.4375 in (12.7 - 1.5875 = 11.1125 mm) below E 0.6 in
// (15.24 mm), the tube-joint least 1 in (24 mm) above 0.5 in.
TEST_F(TubesheetDriver, GivenThicknessRowsCarryTheDecisionOfTheirMessages) {
    for (const bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        fresh_checked_exchanger(si_run);
        give_front(len(0.5f));
        ZARR16(comp::kFrontTubesheet) = len(0.6f);
        ZDIMD(comp::kTubes) = 3;
        const int before_806 = messages(806, 11), before_810 = messages(810, 0);
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), len(0.5f));
        const GivenThicknessCheck& r = TUBESHEET_THICKNESS_CHECK.remaining[0];
        EXPECT_TRUE(r.checked);
        EXPECT_NEAR(r.given, len(0.4375f), 1e-4f);
        EXPECT_NEAR(r.required, len(0.6f), 1e-4f);
        EXPECT_EQ(remaining_thickness_check(r.given, r.required), CheckOutcome::kFailed);
        EXPECT_NE(messages(806, 11) - before_806, 0);
        const GivenThicknessCheck& j = TUBESHEET_THICKNESS_CHECK.joint;
        EXPECT_TRUE(j.checked);
        EXPECT_FLOAT_EQ(j.given, len(0.5f));
        EXPECT_FLOAT_EQ(j.required, si_run ? 24.0f : 1.0f);
        EXPECT_EQ(tube_joint_minimum_check(j.given, j.required), CheckOutcome::kFailed);
        EXPECT_NE(messages(810, 0) - before_810, 0);
    }
    // At the limits both hold, no message, the rows kept unmarked: a given
    // 1 in front with a joint least of 1 in, and E at what is left.
    for (const bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI at the limits" : "US at the limits");
        fresh_checked_exchanger(si_run);
        const float given = si_run ? 24.0f : 1.0f;
        give_front(given);
        ZARR16(comp::kFrontTubesheet) = given - len(0.0625f);
        ZDIMD(comp::kTubes) = 3;
        const int before_806 = messages(806, 11), before_810 = messages(810, 0);
        design();
        EXPECT_EQ(messages(806, 11) - before_806, 0);
        EXPECT_EQ(messages(810, 0) - before_810, 0);
        const TubesheetThicknessCheckBlock& c = TUBESHEET_THICKNESS_CHECK;
        EXPECT_TRUE(c.remaining[0].checked);
        EXPECT_EQ(remaining_thickness_check(c.remaining[0].given, c.remaining[0].required), CheckOutcome::kMet);
        EXPECT_TRUE(c.joint.checked);
        EXPECT_EQ(tube_joint_minimum_check(c.joint.given, c.joint.required), CheckOutcome::kMet);
    }
}

// A given front tubesheet is never raised: each rule reports instead.
TEST_F(TubesheetDriver, GivenThicknessIsNeverRaised) {
    fixed_exchanger();
    give_front(0.5f);
    ZARR16(comp::kFrontTubesheet) = 0.6f;   // required flanged-extension thickness E
    ZARR31(comp::kFrontInnerTubesheet) = 0.75f;  // ASME minimum of the front
    ZDIMD(comp::kTubes) = 3;       // tube-joint minimum 1 in
    untubed_segment();   // T1 0.2031 in (C 0.33): raises nothing here
    ZDIMI(comp::kFrontConeSmallRing) = len(8);  // chord 2 sqrt(8 x 15.25) = 22.09 in: DS 8 in, Z 2.5
    design();
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 0.5f);
    // Remaining thickness R = 0.5 - max(aT, recess) = 0.5 - 0.0625 = 0.4375 in
    // below E 0.6 in.
    EXPECT_NE(count("Message,Warning; 806;11;0.437500; 0;0.600000;"), 0);
    EXPECT_EQ(messages(733, 11), 1);
    EXPECT_NE(messages(810, 0), 0);
    // T1 = 8 sqrt(2.5 x 0.33 x 250 / 20000) = 0.8124 in above 0.5 in.
    EXPECT_NE(messages(754, 0), 0);
    EXPECT_NEAR(UNTUBED_PLATE_DATA.UP_T1(1), 0.8124f, 2e-4f);
}

// Fixed tubesheets of one material end equal: the ASME minimum raises the
// front to 0.75 + 0.125 = 0.875 in, the rear follows after one extra pass;
// of two materials each keeps its own and message 61 says they differ.
TEST_F(TubesheetDriver, SameMaterialFixedTubesheetsEndEqual) {
    for (const float rear_material : {kSteel, kOtherSteel}) {
        SCOPED_TRACE(rear_material);
        COMPONENT_MASTER = {};
        clear_message_table();
        Stand::fixed_calls = 0;
        tubesheet_design_routines().fixed = fixed_stand;
        fixed_exchanger();
        ZMAT(comp::kRearTubesheet) = rear_material;
        ZARR31(comp::kFrontInnerTubesheet) = 0.75f;
        const int before_732 = messages(732, 11), before_61 = messages(61, 0);
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 0.875f);
        EXPECT_EQ(messages(732, 11) - before_732, 1);
        if (rear_material == kSteel) {
            EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), 0.875f);
            EXPECT_FLOAT_EQ(ZARR31(comp::kRearTubesheet), 0.875f);
            EXPECT_EQ(Stand::fixed_calls, 2);
            EXPECT_EQ(messages(61, 0), before_61);
        } else {
            EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), 0.125f);
            EXPECT_EQ(messages(61, 0) - before_61, 1);
        }
    }
}

// Choice of the governing thickness, TEMA 1.0 in against code 0.8 in, both
// allowances 1/16 in: the larger 1.0 + 0.125 = 1.125 in; the smaller (code
// total 0.925 below the TEMA total 1.125 in, so the tube side carries its
// allowance only) 0.925, rounded 0.9375 in; TEMA alone 1.125; code alone
// 0.9375; no TEMA class takes the code thickness.
TEST_F(TubesheetDriver, GoverningThickness) {
    const struct {
        float selection, tema_class, thickness;
    } cases[] = {
        {3, 1, 1.125f}, {0, 1, 1.125f}, {4, 1, 0.9375f}, {2, 1, 1.125f}, {1, 1, 0.9375f}, {3, 4, 0.9375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selection) + " class " + std::to_string(c.tema_class));
        COMPONENT_MASTER = {};
        tubesheet_design_routines().fixed = fixed_stand;
        Stand::tema = 1.0f;
        Stand::code = 0.8f;
        fixed_exchanger();
        ZDIMI(slot::kExchanger) = c.selection;
        TEMA_CLASS() = c.tema_class;
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), c.thickness);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), c.thickness);
        EXPECT_FLOAT_EQ(ZDIMF(comp::kFrontCladding), 0.8f);
    }
}

// The German-code run's thickness replaces the code thickness under design
// codes 2 and 3 only; under 1 and 4 the ASME thickness (0.8 in) stays.
// Code alone (selection 1): 0.8 + 0.125 = 0.925 -> 0.9375 in; 0.6 + 0.125 =
// 0.725 -> 0.75 in.
TEST_F(TubesheetDriver, GermanRunReplacesTheCodeThicknessUnderCodes2And3) {
    const struct {
        float design_code, code_thickness, thickness;
    } cases[] = {{1, 0.8f, 0.9375f}, {4, 0.8f, 0.9375f}, {3, 0.6f, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design_code);
        COMPONENT_MASTER = {};
        tubesheet_design_routines().fixed = fixed_stand;
        tubesheet_design_routines().code_fixed = german_stand;
        Stand::tema = 1.0f;
        Stand::code = 0.8f;
        Stand::german = 0.6f;
        fixed_exchanger();
        code(c.design_code);
        ZDIMI(slot::kExchanger) = 1;
        design();
        EXPECT_FLOAT_EQ(ZDIMF(comp::kFrontCladding), c.code_thickness);
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), c.thickness);
    }
}

// Allowances of fixed tubesheets: a rear allowance given counts for both
// tubesheets when larger than the front's; item 13 = -1 forces 0.
TEST_F(TubesheetDriver, FixedTubesheetAllowances) {
    const struct {
        float front, rear;  // shell-side allowances given (0: the material's 1/16 in)
        float both, thickness;
    } cases[] = {
        {0, 0.125f, 0.125f, 0.1875f},      // 0.125 + 0.0625
        {0.25f, 0.125f, 0.25f, 0.3125f},   // the front's larger one stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.front);
        COMPONENT_MASTER = {};
        fixed_exchanger();
        ZDIMA(slot::kTubesheetShellSide) = c.front;
        ZDIMB(slot::kTubesheetShellSide) = c.rear;
        design();
        EXPECT_FLOAT_EQ(ZDIMA(slot::kTubesheetShellSide), c.both);
        EXPECT_FLOAT_EQ(ZDIMB(slot::kTubesheetShellSide), c.both);
        EXPECT_FLOAT_EQ(ZDIMA(slot::kTubesheetTubeSide), 0.0625f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), c.thickness);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), c.thickness);
    }

    COMPONENT_MASTER = {};
    fixed_exchanger();
    RAW_INPUT(13) = -1;  // no shell-side allowance on the tubesheets
    design();
    EXPECT_EQ(ZDIMA(slot::kTubesheetShellSide), 0.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 0.0625f);
}

// A U-tube bundle in SI: the front tubesheet only, 1.5 mm and 3.0 mm given.
TEST_F(TubesheetDriver, UTubeAllowances) {
    units(true);
    fixed_exchanger();
    EXCHANGER_TYPE() = 2;
    ZMAT(comp::kRearTubesheet) = 0;
    RAW_INPUT(202) = 7;
    ZDIMA(slot::kTubesheetShellSide) = 1.5f;
    ZDIMA(slot::kTubesheetTubeSide) = 3.0f;
    design();
    EXPECT_FLOAT_EQ(ZDIMA(slot::kTubesheetShellSide), 1.5f);
    EXPECT_FLOAT_EQ(ZDIMA(slot::kTubesheetTubeSide), 3.0f);
    EXPECT_EQ(ZDIMB(slot::kTubesheetShellSide), 0.0f);
    EXPECT_EQ(ZDIMB(slot::kTubesheetTubeSide), 0.0f);
    // The TEMA class R minimum (RCB-7.131) 3/4 in less the 4.5 mm of
    // allowances, 14.55 mm, plus the allowances: 19.05 mm, rounded up.
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 20.0f);
    EXPECT_EQ(ZTKS(comp::kRearTubesheet), 0.0f);
}

// W rear head (floating, code 81): the rear tubesheet at least 1.5 in
// (38.1 mm), the front follows; component 26 gets its defaults, 13 mm thick
// in SI, and the rear diameter is the baffle diameter less 2 mm (1/16 in).
TEST_F(TubesheetDriver, WRearHead) {
    for (const bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        w_rear_head(si_run, 81);
        design();
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), len(1.5f));
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), len(1.5f));
        EXPECT_FLOAT_EQ(ZOD(comp::kRearTubesheet), si_run ? 584.2f - 2.0f : 23.0f - 0.0625f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kSplitRing), si_run ? 13.0f : 0.5f);
        // OD(26) = OD(12) + r4 + 2 r24: 22.9375 + 0.125 + 0.75 = 23.8125 in;
        // 582.2 + 3 + 18 = 603.2 mm.
        EXPECT_NEAR(ZOD(comp::kSplitRing), si_run ? 603.2f : 23.8125f, 1e-3f);
    }
}

// The W minimum against frozen and given thicknesses: plates of 1 in that an
// earlier pass froze (array 30 set, no thickness given) are raised to 1.5 in
// with their frozen value; a rear of 1 in the user gave stays 1 in, and the
// front, not given, then keeps what its own rules give.
TEST_F(TubesheetDriver, WRearHeadOverFrozenThickness) {
    for (const bool si_run : {false, true}) {
        for (const bool rear_given : {false, true}) {
            SCOPED_TRACE(std::string(si_run ? "SI" : "US") + (rear_given ? " given" : " frozen"));
            w_rear_head(si_run, 82);
            ZARR31(comp::kFrontTubesheet) = ZTKS(comp::kFrontTubesheet) = len(1.0f);
            ZARR31(comp::kRearTubesheet) = ZTKS(comp::kRearTubesheet) = len(1.0f);
            if (rear_given) ZDIMH(comp::kRearCladding) = len(1.0f);
            design();
            EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), len(rear_given ? 1.0f : 1.5f));
            EXPECT_FLOAT_EQ(ZARR31(comp::kRearTubesheet), len(rear_given ? 1.0f : 1.5f));
            if (!rear_given) {
                EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), len(1.5f));
                EXPECT_FLOAT_EQ(ZARR31(comp::kFrontTubesheet), len(1.5f));
            } else {
                EXPECT_LT(ZTKS(comp::kFrontTubesheet), len(1.5f));
            }
        }
    }
}

// A shell stress of the ASME analysis above its limit restarts the design
// once (thicknesses cleared, item 147 = 1), then sets the overstress flag
// and gives 769 for each tubesheet whose analysis has it; with the front
// given there is no restart.
TEST_F(TubesheetDriver, ShellOverstress) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "given" : "designed");
        COMPONENT_MASTER = {};
        RAW_INPUT(147) = 2;
        uhx_reset_blocks();
        clear_message_table();
        Stand::fixed_calls = 0;
        tubesheet_design_routines().fixed = fixed_stand;
        fixed_exchanger();
        if (given) give_front(0.5f);
        UHX_SHELL_SIG_COPY(1, 1, 5, 1) = 30000;
        UHX_SHELL_SIG_COPY(1, 2, 5, 1) = 31000;  // the rear tubesheet's analysis
        UHX_SHELL_SIG_COPY(1, 1, 2, 2) = 27000;  // a smaller failure of the front: not the one told
        UHX_SHELL_ALLOW_DRV() = 25000;
        design();
        EXPECT_EQ(SHELL_OVERSTRESS_FLAG(), 1);
        // Each tubesheet's overstress under its own name (front 11, rear 12),
        // as each one's pages mark it, told by its largest stress (one limit
        // for every case): case 5 of condition 1 (corroded) on each side.
        EXPECT_NE(count("Message,Warning; 769;11;30000.000000; 5;25000.000000; 1,0"), 0);
        EXPECT_NE(count("Message,Warning; 769;12;31000.000000; 5;25000.000000; 1,0"), 0);
        EXPECT_EQ(count("Message,Warning; 769; 1;"), 0);
        EXPECT_EQ(Stand::fixed_calls, given ? 1 : 2);
        EXPECT_EQ(RAW_INPUT(147), given ? 2.0f : 1.0f);
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), given ? 0.5f : 0.125f);
    }
}

// The shell-overstress message and the shell-check pages' lines of both
// conditions come from one check: a corroded-condition stress of one case
// just above S_PS,s = 3 S records the message with that stress and its
// limit, and the corroded line of the front tubesheet fails on the same
// values; at and just below the limit neither. US: S = 17100 psi, 3 S =
// 51300 psi; SI: S = 117.9 N/mm2, 3 S = 353.7 N/mm2. The front is given, so
// the design does not restart.
TEST_F(TubesheetDriver, ShellOverstressMessageAndPageLineFromOneCheck) {
    struct Case {
        bool si;
        float stress;
        bool failed;
    };
    const Case cases[] = {
        {false, 51454.8f, true}, {false, 51300.0f, false}, {false, 51299.9f, false},
        {true, 353.8f, true},    {true, 353.7f, false},    {true, 353.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stress));
        COMPONENT_MASTER = {};
        uhx_reset_blocks();
        clear_message_table();
        units(c.si);
        tubesheet_design_routines().fixed = fixed_stand;
        fixed_exchanger();
        give_front(len(2));
        const float limit = c.si ? 3.0f * 117.9f : 3.0f * 17100.0f;
        UHX_SHELL_SIG_COPY(1, 1, 5, 1) = c.stress;               // corroded, case 5
        UHX_SHELL_SIG_COPY(1, 1, 6, 2) = c.si ? 313.0f : 45391;  // uncorroded, within
        UHX_SHELL_ALLOW_DRV() = limit;
        // The results file keeps the messages of the earlier cases.
        const int before = messages(769, 11);
        design();
        const ShellOverstress corroded = largest_shell_stress(1, 1);
        EXPECT_EQ(corroded.load_case, 5);
        EXPECT_FLOAT_EQ(corroded.stress, c.stress);
        EXPECT_EQ(corroded.outcome == CheckOutcome::kFailed, c.failed);
        EXPECT_EQ(largest_shell_stress(1, 2).outcome, CheckOutcome::kMet);
        EXPECT_EQ(messages(769, 11) > before, c.failed);
        EXPECT_EQ(SHELL_OVERSTRESS_FLAG(), c.failed ? 1 : 0);
    }
}

// The ASME analysis reports failure: the call ends after the fixed-tubesheet
// driver; no thickness, no code run, no cladding credit.
TEST_F(TubesheetDriver, AnalysisFailureEndsTheCall) {
    fixed_exchanger();
    ZARR16(comp::kKettleWeir) = 1;
    ZARR25(comp::kFrontCladding) = 99;
    Stand::german = 0.6f;
    tubesheet_design_routines().code_fixed = german_stand;
    design();
    EXPECT_EQ(ZTKS(comp::kFrontTubesheet), 0.0f);
    EXPECT_EQ(ZDIMF(comp::kFrontCladding), 0.0f);
    EXPECT_EQ(ZARR25(comp::kFrontCladding), 99.0f);
}

// Thicknesses that change from pass to pass keep the gasket-diameter rule
// asking for another pass: the call stops at the pass limit with 2002 (loop
// 42). TEMA thickness 0.5 and 0.75 in by turns: with the recess 3/16 in as
// tube-side allowance T = 0.75 or 1.0 in; the face recess 1/4 in at the head
// flange leaves R = T - 0.4375 in, below min(0.75 T, T - 3/8). The rear, of
// another material, is not made equal to the front.
TEST_F(TubesheetDriver, PassLimit) {
    tubesheet_design_routines().fixed = fixed_stand;
    Stand::tema = 0.5f;
    Stand::alternate = 0.25f;
    fixed_exchanger();
    ZMAT(comp::kRearTubesheet) = kOtherSteel;
    ZMAT(comp::kFrontTubesheetFlange) = kSteel;
    ZTYP(comp::kFrontTubesheet) = 1;
    ZNO(comp::kFrontHeadCylinder) = 1;
    design();
    EXPECT_EQ(Stand::fixed_calls, kTubesheetPassLimit);
    EXPECT_NE(count("Message,Error;2002;11;42.000000; 0;100.000000;"), 0);
}

// The gasket diameter of a thin tubesheet: gasket 31, plus r24 on a
// lap-joint flange with the gasket marked; head 35 takes flange 19; the rear
// of fixed tubesheets its gasket 32.
TEST_F(TubesheetDriver, GasketDiameter) {
    fixed_exchanger();
    ZOD(comp::kFrontTubesheetGasket) = 25;
    B_TSGDIA(11);
    EXPECT_FLOAT_EQ(ZARR18(cmw::kFrontGasketDiameter), 25.0f);
    ZTYP(comp::kFrontTubesheetFlange) = 31;
    ZNO(comp::kFrontTubesheetGasket) = 1;
    B_TSGDIA(11);
    EXPECT_FLOAT_EQ(ZARR18(cmw::kFrontGasketDiameter), 25.375f);
    ZTYP(comp::kFrontHeadCylinder) = 35;
    ZOD(comp::kFrontCoverFlange) = 27;
    B_TSGDIA(11);
    EXPECT_FLOAT_EQ(ZARR18(cmw::kFrontGasketDiameter), 27.0f);
    ZOD(comp::kRearTubesheetGasket) = 24.5f;
    B_TSGDIA(12);
    EXPECT_FLOAT_EQ(ZARR18(cmw::kRearGasketDiameter), 24.5f);
    EXCHANGER_TYPE() = 2;
    ZARR18(cmw::kRearGasketDiameter) = 0;
    B_TSGDIA(12);
    EXPECT_EQ(ZARR18(cmw::kRearGasketDiameter), 0.0f);
}

}  // namespace
