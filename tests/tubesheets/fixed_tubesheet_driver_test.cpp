// The fixed-tubesheet driver with stand-ins for the TEMA calculation and the
// ASME analysis: what it hands them, what it does with what they leave.
// A 24 in shell (23.25 in inside, 0.375 in wall, 1/8 in allowance), plate
// channels of the same size, design code 1, code selection 3.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tubesheet_results.h"
#include "engine/qel.h"
#include "pressure_parts/cylinder_fixture.h"
#include "test_support.h"
#include "tubesheets/drivers/fixed_tubesheet_driver.h"
#include "tubesheets/drivers/tubesheet_driver.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"

namespace {

constexpr float kPlate = 1109, kPipe = 1105;

// One call of the analysis as the stand-in saw it.
struct UhxCall {
    float ds, shell_thk, dc, channel_thk, gc, flange_load, bolt_circle, config, ts_temp, shell_temp, user_thk, comp;
    std::int64_t extra;
};

// What the stand-ins do, and what they saw.
struct Stand {
    static inline int tema_calls = 0;
    static inline std::vector<std::int64_t> pairs;
    static inline std::vector<UhxCall> calls;
    static inline float tema_front = 0, tema_rear = 0;  // record 5 words 33, 34
    static inline float joint_width = 0;                // record 4 word 65
    static inline float out = 0;                        // ARG_OUT of main calls
    static inline float channel_net = 0;                // channel thickness a main call asks for (0: keep)
    static inline bool fail = false;                    // the front main call fails
    static inline float required[2] = {0, 0};           // array 17/18 slot COMP_NO + 4
    static inline float stress[2] = {0, 0};             // record 2 words 78, 79
    static void reset() {
        tema_calls = 0;
        pairs.clear();
        calls.clear();
        tema_front = tema_rear = joint_width = out = channel_net = 0;
        fail = false;
        required[0] = required[1] = stress[0] = stress[1] = 0;
    }
};

void tema_result() {
    COMPONENT_RECORD(frec::at(5, 33)) = Stand::tema_front;
    COMPONENT_RECORD(frec::at(5, 34)) = Stand::tema_rear;
    COMPONENT_RECORD(frec::at(4, 65)) = Stand::joint_width;
}
void tema_stand() {
    ++Stand::tema_calls;
    tema_result();
}
void pair_stand(const std::int64_t& pair) {
    Stand::pairs.push_back(pair);
    tema_result();
}
void uhx_stand(const UhxFixedCall& call) {
    Stand::calls.push_back({call.ds, call.shell_thk, call.dc, call.channel_thk, call.gc, call.flange_load,
                            call.bolt_circle[0], call.config, call.ts_temp, call.shell_temp, call.user_thk,
                            call.comp_no, call.extra_run});
    const int c = static_cast<int>(call.comp_no);
    if (call.extra_run == 0) {
        call.out = Stand::out;
        if (Stand::channel_net > 0.0f) call.channel_thk = Stand::channel_net;
        if (Stand::fail && c == 11) ZARR16(comp::kKettleWeir) = 1;
    }
    ZARR18(c + 4) = Stand::required[0];
    ZARR19(c + 4) = Stand::required[1];
    COMPONENT_RECORD(frec::at(2, 78)) = Stand::stress[0];
    COMPONENT_RECORD(frec::at(2, 79)) = Stand::stress[1];
}

class FixedDriver : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        material_record::Record plate = make_record(static_cast<int>(kPlate), 1);
        plate.set(4, 51);  // plate
        plate.set(5, 1);
        material_record::Record pipe = make_record(static_cast<int>(kPipe), 1);
        pipe.set(4, 1);    // seamless pipe
        pipe.set(5, 1);
        asme_files({plate, pipe});
        STORE_READY_WORD() = 0;
        DSKIO_INDEX = {};
        COMPONENT_RECORD_BLOCK = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        MAWP_TABLE_BLOCK = {};
        fixed_tubesheet_routines() = {tema_stand, pair_stand, uhx_stand};
        Stand::reset();
    }
    void TearDown() override {
        fixed_tubesheet_routines() = {};
        CylinderRun::TearDown();
    }

    float len(float inches) const { return metric ? inches * 25.4f : inches; }

    // The exchanger in US customary or SI units: shell and plate channels
    // stored, tubes 0.75 in x 0.083 in, one tube pass.
    void exchanger(bool si_run) {
        metric = si_run;
        if (si_run) si();
        else us();
        EXCHANGER_TYPE() = 1;
        DESIGN_CODE() = 1;
        TEMA_CLASS() = 1;
        ZDIMI(slot::kExchanger) = 3;
        for (int c : {1, 2, 3, 11, 12}) ZMAT(c) = kPlate;
        for (int c : {1, 2, 3}) {
            ZOD(c) = len(24);
            ZTKS(c) = len(0.375f);
            ZDIMH(c) = len(23.25f);
        }
        for (int c : {11, 12}) ZOD(c) = len(24);
        ZTYP(comp::kFrontHeadCylinder) = ZTYP(comp::kRearHeadCylinder) = 1;
        ZOD(comp::kTubes) = len(0.75f);
        ZTKS(comp::kTubes) = len(0.083f);
        ZDIMC(slot::kTubeSide) = 1;
        for (int c : {1, 2, 3}) store_cylinder(c, len(0.375f), len(24), len(0.125f), kPlate);
    }
    static void store_cylinder(int section, float wall, float od, float corrosion, float material) {
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(4) = wall;
        COMPONENT_RECORD(5) = od;
        COMPONENT_RECORD(13) = corrosion;
        COMPONENT_RECORD(14) = material;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, section, not_stored);
        COMPONENT_RECORD_BLOCK = {};
    }
    // A body flange's section: bolt circle, gasket outside diameter and
    // width, moments MS and MO, bolt load F_SB and seating force.
    static void store_flange(int section, float circle, float gasket_od, float gasket_width, float ms, float mo,
                             float bolt_load, float seating) {
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(frec::kBoltCircle) = circle;
        COMPONENT_RECORD(frec::kGasketOutsideDiameter) = gasket_od;
        COMPONENT_RECORD(frec::kGasketWidth) = gasket_width;
        COMPONENT_RECORD(frec::kMomentSeatingMS) = ms;
        COMPONENT_RECORD(frec::kMomentOperatingMO) = mo;
        COMPONENT_RECORD(frec::kBoltLoad) = bolt_load;
        COMPONENT_RECORD(frec::kBoltSeatingForce) = seating;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 4, section, not_stored);
        COMPONENT_RECORD_BLOCK = {};
    }
    static float section_word(int section, int record, int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 5, section, not_stored);
        return COMPONENT_WORKAREA(frec::at(record, w));
    }
    void drive(float front_given = 0, float rear_given = 0) {
        B_TSFXDR(front_given, allowance, allowance, rear_given, tema_front, tema_rear, code_front, code_rear, flag);
    }
    int count(std::int64_t comp, std::int64_t extra) const {
        int n = 0;
        for (const UhxCall& c : Stand::calls) n += (c.comp == static_cast<float>(comp) && c.extra == extra) ? 1 : 0;
        return n;
    }

    bool metric = false;
    float allowance = 0;
    float tema_front = -7, tema_rear = -7, code_front = -7, code_rear = -7;
    std::int64_t flag = -7;
};

// Input layout. Word 34: 23.25 + 2 x 0.125 = 23.5 in (590.55 + 2 x 3.175 =
// 596.9 mm); word 21: 0.083 - 0.008 = 0.075 in (2.1082 - 0.2032 = 1.905 mm);
// words 5 and 7 the side pressures, both the given 300 when ZDIMA(cmw::kDifferentialDesignPressure) is set.
TEST_F(FixedDriver, InputLayout) {
    for (bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        exchanger(si_run);
        RAW_INPUT(1491) = len(0.008f);
        TS_DIFFERENTIAL_PRESSURE() = 150;
        SS_DIFFERENTIAL_PRESSURE() = 100;
        drive();
        EXPECT_NEAR(FLANGE_INPUT(tfl::kExtensionG), len(23.5f), len(1e-4f));
        EXPECT_NEAR(FLANGE_INPUT(tfl::kTubeWall), len(0.075f), len(1e-5f));
        EXPECT_EQ(FLANGE_INPUT(tfl::kTubePressure), 150.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kShellPressure), 100.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kShellComponent), 1.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kTubeComponent), 38.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kFrontHead), 1.0f);
        ZDIMA(cmw::kDifferentialDesignPressure) = 300;
        drive();
        EXPECT_EQ(FLANGE_INPUT(tfl::kTubePressure), 300.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kShellPressure), 300.0f);
        TearDown();
        SetUp();
    }
}

// Head type 35 takes its flange from section 19: layout word 14 is 11, the
// moments are MS and MO, the gasket diameter 25.5 - 0.5 = 25 in, the larger
// load 90,000 lb the flange load, and the two loads fill the side's flange
// load words. The rear (head type 1) takes its gasket diameter from gasket 32. A flanged rear head (section 18) with two tube passes gives
// word 101 = 0 + 1/8 in (3.175 mm); the front without a flange gives 0.
TEST_F(FixedDriver, FlangeValues) {
    for (bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        exchanger(si_run);
        ZTYP(comp::kFrontHeadCylinder) = 35;
        ZMAT(comp::kFrontTubesheetFlange) = kPlate;
        store_flange(19, len(27), len(25.5f), len(0.5f), 5000, 6000, 80000, 90000);
        ZMAT(comp::kRearTubesheetFlange) = kPlate;
        store_flange(18, len(28), len(30), len(1), 7000, 8000, 70000, 60000);
        ZOD(comp::kRearTubesheetGasket) = len(26);  // the rear gasket (head type 1): 26 - 1 = 25 in
        ZDIMA(comp::kRearTubesheetGasket) = len(1);
        ZDIMC(slot::kTubeSide) = 2;
        DESIGN_CODE() = 2;  // the flange moments are MS and MO under every code
        drive();
        EXPECT_EQ(FLANGE_INPUT(tfl::kFrontHead), 11.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kFrontMomentShell), 5000.0f);  // M_bs
        EXPECT_EQ(FLANGE_INPUT(tfl::kFrontMomentTube), 6000.0f);  // M_bt
        EXPECT_EQ(FLANGE_INPUT(tfl::kRearMomentTube), 8000.0f);  // rear M_bt
        EXPECT_EQ(FLANGE_INPUT(tfl::kRearMomentShell), 7000.0f);  // rear M_bs
        EXPECT_EQ(FLANGE_INPUT(tfl::kFrontPartition), 0.0f);
        EXPECT_NEAR(FLANGE_INPUT(tfl::kRearPartition), len(0.125f), 1e-5f);
        EXPECT_EQ(TSR_FLG_LOAD_OPER(1), 80000.0f);
        EXPECT_EQ(TSR_FLG_LOAD_GASKET(1), 90000.0f);
        EXPECT_EQ(TSR_FLG_LOAD_OPER(2), 70000.0f);
        EXPECT_EQ(TSR_FLG_LOAD_GASKET(2), 60000.0f);

        DESIGN_CODE() = 1;
        drive();
        ASSERT_EQ(Stand::calls.size(), 6u);  // equal tubesheets: the rear makes no runs
        EXPECT_NEAR(Stand::calls[0].gc, len(25), 1e-4f);
        EXPECT_EQ(Stand::calls[0].flange_load, 90000.0f);
        EXPECT_EQ(Stand::calls[0].bolt_circle, len(27));
        EXPECT_EQ(Stand::calls[0].config, 2.0f);  // configuration b: flange 17, no flange 24
        EXPECT_NEAR(Stand::calls[5].gc, len(25), 1e-4f);
        EXPECT_EQ(Stand::calls[5].flange_load, 70000.0f);
        EXPECT_EQ(Stand::calls[5].bolt_circle, len(28));

        // The rear loses its flange: its words start again from 0.
        ZMAT(comp::kRearTubesheetFlange) = 0;
        drive();
        EXPECT_EQ(FLANGE_INPUT(tfl::kRearMomentTube), 0.0f);
        EXPECT_EQ(FLANGE_INPUT(tfl::kRearPartition), 0.0f);
        EXPECT_EQ(TSR_FLG_LOAD_OPER(2), 0.0f);
        TearDown();
        SetUp();
    }
}

// The shell expansion joint before the TEMA calculation: joint code and
// kind (layout words 83, 79), joint material (57) and allowance (70):
// no code gives 191 and kind 1, the default allowance 1/16 in (1.5875 mm);
// code selection 1 gives 193 with ZDIMJ(comp::kJointPartB) = 4, kind 4, and the plate
// material of group 1 becomes 1123; code 95 is kind 2. Without a sized joint
// the 19x codes are cleared afterwards.
TEST_F(FixedDriver, JointPreparation) {
    const struct {
        float code, selection;
        float joint_code, joint_kind;  // the layout words they become
    } cases[] = {
        {0, 3, 191, 1},
        {0, 1, 193, 4},
        {95, 3, 95, 2},
        {92, 3, 92, 2},  // 92 - 90
    };
    for (bool si_run : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.code + 1000 * c.selection + (si_run ? 0.5f : 0.0f));
            exchanger(si_run);
            ZTYP(comp::kExpansionJoint) = c.code;
            ZDIMI(slot::kExchanger) = c.selection;
            ZNO(slot::kTubesheetTubeSide) = -1;
            drive();
            EXPECT_EQ(FLANGE_INPUT(tfl::kJointCode), c.joint_code);
            EXPECT_EQ(FLANGE_INPUT(tfl::kJointKind), c.joint_kind);
            if (c.joint_kind == 4) {
                EXPECT_EQ(ZDIMJ(comp::kJointPartB), 4.0f);
                EXPECT_EQ(FLANGE_INPUT(tfl::kJointMaterial), 1123.0f);
            } else {
                EXPECT_NEAR(FLANGE_INPUT(tfl::kJointAllowance), len(0.0625f), 1e-5f);
                EXPECT_EQ(FLANGE_INPUT(tfl::kOuterAllowance), FLANGE_INPUT(tfl::kJointAllowance));
            }
            if (c.code == 0) {
                EXPECT_EQ(ZTYP(comp::kExpansionJoint), 0.0f);
                EXPECT_EQ(ZMAT(comp::kExpansionJoint), 0.0f);
            }
            TearDown();
            SetUp();
        }
    }
}

// Joint code -1: no joint may be added; component 117 loses its material
// and a nozzle placed on it (nozzle 3) moves to the shell. A sized bellows
// (kind 3, code 193 with ZDIMJ(comp::kJointPartB) 3) becomes code 93 and takes the TEMA
// joint words 65, 66 as its spring-rate words.
TEST_F(FixedDriver, JointCompletion) {
    exchanger(false);
    ZTYP(comp::kExpansionJoint) = -1;
    ZMAT(comp::kExpansionJoint) = kPlate;
    ZDIMF(comp::kNozzleFirst + 2) = 117;
    ZDIMF(comp::kNozzleFirst + 3) = 2;
    drive();
    EXPECT_EQ(ZMAT(comp::kExpansionJoint), 0.0f);
    EXPECT_EQ(ZDIMF(comp::kNozzleFirst + 2), 1.0f);
    EXPECT_EQ(ZDIMF(comp::kNozzleFirst + 3), 2.0f);

    TearDown();
    SetUp();
    exchanger(false);
    ZTYP(comp::kExpansionJoint) = 193;
    ZDIMJ(comp::kJointPartB) = 3;
    Stand::joint_width = 4;
    drive();
    EXPECT_EQ(FLANGE_INPUT(tfl::kJointKind), 3.0f);
    EXPECT_EQ(ZTYP(comp::kExpansionJoint), 93.0f);
    EXPECT_EQ(ZDIME(comp::kExpansionJoint), 4.0f);
}

// Channel resize: the analysis needs 0.400 in of the plate channel; 0.400 +
// 0.125 = 0.525 rounded up to 1/16 in is 0.5625 in, OD 23.25 + 2 x 0.5625 =
// 24.375 in; SI 10.2 + 3.175 = 13.375 rounded up to 1 mm is 14 mm, OD
// 590.55 + 28 = 618.55 mm. The stored section carries the thickness and the
// resize flag is set. The runs take the thickened channel: net at the design
// condition, plus the allowance at the reference condition.
TEST_F(FixedDriver, ChannelResize) {
    const struct {
        bool si;
        float net, thickness, od;
    } cases[] = {
        {false, 0.400f, 0.5625f, 24.375f},
        {true, 10.2f, 14.0f, 618.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? "SI" : "US");
        exchanger(c.si);
        Stand::channel_net = c.net;
        drive();
        EXPECT_EQ(flag, 1);
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCylinder), c.thickness);
        EXPECT_NEAR(ZOD(comp::kFrontHeadCylinder), c.od, 1e-3f);
        EXPECT_FLOAT_EQ(ZARR16(comp::kFrontHeadCylinder), c.thickness);
        EXPECT_FLOAT_EQ(section_word(2, 1, 4), c.thickness);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearHeadCylinder), c.thickness);  // the rear channel of the same case
        ASSERT_GE(Stand::calls.size(), 5u);
        EXPECT_FLOAT_EQ(Stand::calls[1].channel_thk, c.net);
        EXPECT_NEAR(Stand::calls[2].channel_thk, c.net + len(0.125f), 1e-4f);
        TearDown();
        SetUp();
    }
    // No thickening: no flag, the channel stays.
    exchanger(false);
    drive();
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(ZTKS(comp::kFrontHeadCylinder), 0.375f);
}

// A pipe channel takes the next standard wall of its size: 24 in pipe,
// 0.525 in required, Schedule 30 0.562 in (ASME B36.10M); the outside
// diameter stays and the inside diameter is 24 - 1.124 = 22.876 in.
TEST_F(FixedDriver, PipeChannelResize) {
    exchanger(false);
    ZMAT(comp::kFrontHeadCylinder) = kPipe;
    store_cylinder(2, 0.375f, 24, 0.125f, kPipe);
    Stand::channel_net = 0.4f;
    drive();
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCylinder), 0.562f);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontHeadCylinder), 24.0f);
    EXPECT_NEAR(ZDIMH(comp::kFrontHeadCylinder), 22.876f, 1e-4f);
}

// Allowable pressures of the shell-side (row 11) and tube-side (row 124)
// pass. Code thickness A = 1.0 in governs (TEMA 0). Design condition:
// R = 0.875, X = 1.0 + 0 - 0.875 = 0.125, Q = 150 (0.125/1.0 + 1) = 168.75
// psi, tube side 200 -> 225 psi. Reference condition: R = 1.125, tubesheet
// allowances 2 x 1/16 in, X = 1.0 + 0.125 - 1.125 = 0: Q = P. SI: the same
// in mm and N/mm2 (1.0342 x 1.125 = 1.16348).
TEST_F(FixedDriver, AllowablePressures) {
    for (bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        exchanger(si_run);
        const float p_shell = si_run ? 1.0342f : 150.0f, p_tube = si_run ? 1.3790f : 200.0f;
        SS_DIFFERENTIAL_PRESSURE() = p_shell;
        TS_DIFFERENTIAL_PRESSURE() = p_tube;
        for (int c : {129, 130}) ZDIMA(c) = ZDIMB(c) = len(0.0625f);
        ZTYP(slot::kTubesheetShellSide) = si_run ? 150.0f : 300.0f;
        Stand::out = len(1.0f);
        Stand::required[0] = len(0.875f);
        Stand::required[1] = len(1.125f);
        Stand::stress[0] = Stand::stress[1] = 20000;
        drive();
        EXPECT_FLOAT_EQ(code_front, len(1.0f));
        EXPECT_FLOAT_EQ(ZARR16(comp::kFrontCladding), 1.0f);  // the code thickness governs
        const float tref = si_run ? 20.0f : 70.0f;  // the test temperature, not 70 F as 21.1 C
        for (int row : {11, 12}) {
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 1), ZTYP(slot::kTubesheetShellSide));
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 2), 20000.0f);
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 3), p_shell * 1.125f);
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 4), tref);
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 6), p_shell);
        }
        for (int row : {124, 125}) {
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 3), p_tube * 1.125f);
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 6), p_tube);
        }
        // Allowable stress 17000 psi at the design temperature, 20000 at the
        // test temperature: each column keeps its own condition (no exchange
        // of the pressures); new and cold goes with the stress ratio:
        // design 150 x 1.125 = 168.75 psi; test 150 x 20000/17000 = 176.47
        // psi (SI 1.0342 x 1.125 = 1.16348 and 1.0342 x 1.17647 = 1.21671
        // N/mm2), tube side 200 x 1.17647 = 235.29 psi.
        Stand::stress[0] = 17000;
        drive();
        EXPECT_FLOAT_EQ(MAWP_TABLE(11, 3), p_shell * 1.125f);
        EXPECT_NEAR(MAWP_TABLE(11, 6), p_shell * 20000.0f / 17000.0f, 1e-5f * p_shell);
        EXPECT_NEAR(MAWP_TABLE(124, 6), p_tube * 20000.0f / 17000.0f, 1e-5f * p_tube);
        EXPECT_FLOAT_EQ(MAWP_TABLE(11, 2), 17000.0f);
        EXPECT_FLOAT_EQ(MAWP_TABLE(11, 5), 20000.0f);
        TearDown();
        SetUp();
    }
}

// The allowances a tubesheet end carries into its new condition. A single
// plate carries both sides'. A double tubesheet (types 2 to 4, ZDIMI(126))
// has four plates each carrying one: the outer the tube side's, the inner
// the shell side's; the end's row is its weaker plate's, the smaller. BEM_DBL
// (US): 1/8 in each side: 0.125 in, so its 1.75 in plates rate 240 x (1 +
// 0.125 / 1.75) = 257.1 psi new (not 274.3 with both). SI: 3 mm tube side,
// 1.5 mm shell side: 1.5 mm; the rear takes its own (ZDIMB) words. No
// material group (0) is not high alloy.
TEST_F(FixedDriver, DoubleTubesheetPlatesCarryOneAllowanceEach) {
    struct Case {
        float type, shell, tube, rear_shell, rear_tube, front, rear;
    };
    const Case cases[] = {
        {0, 0.125f, 0.125f, 0.0625f, 0.125f, 0.25f, 0.1875f},  // single plates: both
        {1, 1.5f, 3.0f, 1.5f, 3.0f, 4.5f, 4.5f},
        {2, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f},
        {4, 1.5f, 3.0f, 2.0f, 1.0f, 1.5f, 1.0f},
        {3, 3.0f, 1.5f, 3.0f, 1.5f, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        ZDIMI(comp::kKettleReducer) = c.type;
        ZDIMA(slot::kTubesheetShellSide) = c.shell;
        ZDIMA(slot::kTubesheetTubeSide) = c.tube;
        ZDIMB(slot::kTubesheetShellSide) = c.rear_shell;
        ZDIMB(slot::kTubesheetTubeSide) = c.rear_tube;
        EXPECT_FLOAT_EQ(tubesheet_plate_allowance(1), c.front) << c.type;
        EXPECT_FLOAT_EQ(tubesheet_plate_allowance(2), c.rear) << c.type;
    }
}

// Selection 2 (TEMA) with a TEMA thickness of 0: no governing thickness, so
// no allowable pressure; the entries stay as they were. The reference
// temperature is the test temperature of the run's units under every design
// code: 70 F in this US run (20 would be 20 F).
TEST_F(FixedDriver, NoGoverningThicknessKeepsTheEntries) {
    exchanger(false);
    ZDIMI(slot::kExchanger) = 2;
    SS_DIFFERENTIAL_PRESSURE() = 150;
    Stand::out = 1.0f;
    MAWP_TABLE(11, 3) = 99;
    MAWP_TABLE(11, 6) = 98;
    drive();
    EXPECT_EQ(MAWP_TABLE(11, 3), 99.0f);
    EXPECT_EQ(MAWP_TABLE(11, 6), 98.0f);
    EXPECT_EQ(MAWP_TABLE(11, 4), 70.0f);

    DESIGN_CODE() = 2;
    drive();
    EXPECT_EQ(MAWP_TABLE(11, 4), 70.0f);
    EXPECT_EQ(Stand::calls.size(), 6u);  // design code 2: no further analysis
}

// Governing thickness by the code selection, TEMA 1.25 in, code 1.0 in.
TEST_F(FixedDriver, GoverningThickness) {
    const struct {
        float selection, governs_flag;
        float reference;  // R of the design condition giving X = 0.25 in over the governing thickness
    } cases[] = {
        {3, 0, 1.0f},   // larger: 1.25, X = 1.25 - 1.0 = 0.25 -> 150 x 1.2 = 180
        {1, 1, 0.75f},  // code: 1.0, X = 1.0 - 0.75 = 0.25 -> 150 x 1.25 = 187.5
        {4, 1, 0.75f},  // smaller: 1.0; against TEMA X = 1.0 - 1.25 = -0.25 -> 150 x 0.75 = 112.5
    };
    const float expected[] = {180.0f, 187.5f, 112.5f};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        exchanger(false);
        ZDIMI(slot::kExchanger) = c.selection;
        SS_DIFFERENTIAL_PRESSURE() = 150;
        Stand::tema_front = Stand::tema_rear = 1.25f;
        Stand::out = 1.0f;
        Stand::required[0] = c.reference;
        drive();
        EXPECT_EQ(tema_front, 1.25f);
        EXPECT_EQ(ZDIMG(comp::kFrontCladding), 1.25f);
        EXPECT_EQ(ZARR16(comp::kFrontCladding), c.governs_flag);
        EXPECT_FLOAT_EQ(MAWP_TABLE(11, 3), expected[i++]);
        TearDown();
        SetUp();
    }
}

// A failed front analysis ends the call: arguments 6 to 8 untouched, no
// resize flag, no runs, no rear analysis.
TEST_F(FixedDriver, FailedFrontAnalysisEndsTheCall) {
    exchanger(false);
    Stand::fail = true;
    Stand::channel_net = 0.4f;
    Stand::tema_front = Stand::tema_rear = 1.0f;
    drive();
    EXPECT_EQ(Stand::calls.size(), 1u);
    EXPECT_EQ(tema_front, 1.0f);
    EXPECT_EQ(tema_rear, -7.0f);
    EXPECT_EQ(code_front, -7.0f);
    EXPECT_EQ(code_rear, -7.0f);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(ZTKS(comp::kFrontHeadCylinder), 0.375f);
    EXPECT_EQ(CURRENT_COMPONENT(), 11.0f);
}

// Identical tubesheets: the rear makes its main analysis only and takes the
// front's pressures; a different rear diameter brings its four runs back.
TEST_F(FixedDriver, IdenticalTubesheets) {
    exchanger(false);
    SS_DIFFERENTIAL_PRESSURE() = 150;
    Stand::out = 1.0f;
    Stand::required[0] = 0.875f;
    Stand::stress[0] = Stand::stress[1] = 20000;
    drive();
    EXPECT_EQ(Stand::tema_calls, 1);
    EXPECT_EQ(count(11, 0), 1);
    EXPECT_EQ(count(11, 1), 4);
    EXPECT_EQ(count(12, 0), 1);
    EXPECT_EQ(count(12, 1), 0);
    for (int col = 1; col <= kMawpColumns; ++col) {
        EXPECT_EQ(MAWP_TABLE(12, col), MAWP_TABLE(11, col));
        EXPECT_EQ(MAWP_TABLE(125, col), MAWP_TABLE(124, col));
    }
    EXPECT_FLOAT_EQ(MAWP_TABLE(12, 3), 168.75f);
    EXPECT_EQ(CURRENT_COMPONENT(), 12.0f);

    Stand::calls.clear();
    ZOD(comp::kRearTubesheet) = 25;
    Stand::required[0] = 0.75f;  // the rear's runs: X = 0.25, 187.5 psi
    drive();
    EXPECT_EQ(count(12, 1), 4);
    EXPECT_FLOAT_EQ(MAWP_TABLE(12, 3), 187.5f);
    // The rear's runs: design temperatures at the design condition, the
    // reference temperature 70 F at the reference condition.
    const UhxCall& reference_run = Stand::calls.back();
    EXPECT_EQ(reference_run.comp, 12.0f);
    EXPECT_EQ(reference_run.ts_temp, 70.0f);
    EXPECT_EQ(reference_run.shell_temp, 70.0f);
    EXPECT_FLOAT_EQ(reference_run.shell_thk, 0.375f);      // t_s
    EXPECT_FLOAT_EQ(reference_run.ds, 23.25f - 0.25f);     // less 2 c_s
    EXPECT_FLOAT_EQ(Stand::calls[5].shell_thk, 0.25f);     // main: t_s - c_s
}

// A double tubesheet joined by the gap alone: the inner pair (2) first,
// then the outer pair (1); no ASME analysis.
TEST_F(FixedDriver, DoubleTubesheetPairs) {
    exchanger(false);
    ZDIMI(comp::kKettleReducer) = 4;
    ZMAT(comp::kFrontInnerTubesheet) = ZMAT(comp::kRearInnerTubesheet) = kPipe;
    Stand::tema_front = 1.5f;
    drive();
    EXPECT_EQ(Stand::tema_calls, 0);
    EXPECT_EQ(Stand::pairs, (std::vector<std::int64_t>{2, 1}));
    EXPECT_TRUE(Stand::calls.empty());
    EXPECT_EQ(FLANGE_INPUT(tfl::kFrontMaterial), kPlate);  // the outer pair's materials again
    EXPECT_EQ(ZARR20(comp::kFrontInnerTubesheet), 1.5f);
    EXPECT_EQ(ZARR20(comp::kFrontTubesheet), 1.5f);
    EXPECT_EQ(tema_front, 1.5f);
}

// The shipped fixed-tubesheet example through the entry point: per call of
// the driver one TEMA calculation, the front's main analysis and four runs,
// the rear's main analysis (and four runs when its section differs), all in
// configuration b (flange 17, no flange 24). The rating of the plates built
// then runs main analyses of its own, outside the driver's calls, each with
// the plate built given.
struct ExampleCount {
    static inline int driver_calls = 0;
    static inline std::vector<bool> in_driver;  // per analysis call: made by a call of the driver
};
void counting_driver(const float& a, const float& b, const float& c, const float& d, float& e, float& f, float& g,
                     float& h, std::int64_t& i) {
    ++ExampleCount::driver_calls;
    ExampleCount::in_driver.resize(Stand::calls.size(), false);
    B_TSFXDR(a, b, c, d, e, f, g, h, i);
    ExampleCount::in_driver.resize(Stand::calls.size(), true);
}

TEST(FixedDriverExample, ShippedExample) {
    Stand::reset();
    ExampleCount::driver_calls = 0;
    ExampleCount::in_driver.clear();
    tubesheet_design_routines().fixed = counting_driver;
    fixed_tubesheet_routines() = {tema_stand, pair_stand, uhx_stand};
    capture_host();
    TempFolder work;
    ScopedTmpdir temp;
    RAW_INPUT_BLOCK = {};
    const std::string input = work.file("BEM_CS.ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT"));
    const std::string results = work.file("BEM_CS.ZTR");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "BEM_CS", results.c_str());
    tubesheet_design_routines() = {};
    fixed_tubesheet_routines() = {};
    ExampleCount::in_driver.resize(Stand::calls.size(), false);
    auto count = [](float comp, std::int64_t extra) {
        int k = 0;
        for (std::size_t at = 0; at < Stand::calls.size(); ++at) {
            const UhxCall& c = Stand::calls[at];
            k += (ExampleCount::in_driver[at] && c.comp == comp && c.extra == extra) ? 1 : 0;
        }
        return k;
    };
    const int n = ExampleCount::driver_calls;
    ASSERT_GT(n, 0);
    EXPECT_EQ(Stand::tema_calls, n);
    EXPECT_EQ(count(11, 0), n);
    EXPECT_EQ(count(11, 1), 4 * n);
    EXPECT_EQ(count(12, 0), n);
    EXPECT_TRUE(count(12, 1) == 0 || count(12, 1) == 4 * n);
    for (const UhxCall& c : Stand::calls) EXPECT_EQ(c.config, 2.0f);
    // The rating's trials: main analyses of the plate built, given.
    int trials = 0;
    for (std::size_t at = 0; at < Stand::calls.size(); ++at) {
        if (ExampleCount::in_driver[at]) continue;
        ++trials;
        EXPECT_EQ(Stand::calls[at].extra, 0);
        EXPECT_GT(Stand::calls[at].user_thk, 0.0f);
    }
    EXPECT_GT(trials, 0);
}

}  // namespace

namespace fixed_joint_rating {

// A shell expansion joint of a fixed-tubesheet exchanger is checked by its
// stresses at the shell-side design pressure: the rating enters that
// pressure as the MAWP of the joint (both columns), in the MAWP table's
// stress unit, from the side's design pressure as the table's side holds it
// (in its label unit): psi as it is, 10 bar = 1.0 N/mm2, 10 kgf/cm2 = 0.1
// kgf/mm2; at the shell side's design temperature and the room temperature
// of the test (70 F, 20 C) where the joint's rule left none. Without a joint
// nothing is entered.
struct JointCase {
    const char* name;
    float unit_system, design, design_temperature, joint_material, expected, test_temperature;
};
const JointCase kJointCases[] = {
    {"US, 150 psi", 1, 150.0f, 300.0f, 1109, 150.0f, 70.0f},
    {"SI, 10 bar", 2, 10.0f, 150.0f, 1109, 1.0f, 20.0f},
    {"metric, 10 kgf/cm2", 3, 10.0f, 150.0f, 1109, 0.1f, 20.0f},
    {"no joint", 1, 150.0f, 300.0f, 0, 0.0f, 0.0f},
};

TEST(FixedJointRating, JointTakesTheShellDesignPressureAsItsMawp) {
    for (const JointCase& c : kJointCases) {
        reset_run_state();
        EXCHANGER_TYPE() = 1;
        UNIT_SYSTEM_SLOT() = c.unit_system;
        ZTYP(slot::kShellSide) = c.design;
        ZNO(slot::kShellSide) = c.design_temperature;
        ZMAT(comp::kExpansionJoint) = c.joint_material;
        rate_fixed_tubesheets();
        EXPECT_FLOAT_EQ(MAWP_TABLE(comp::kExpansionJoint, mawp::kDesignMawp), c.expected) << c.name;
        EXPECT_FLOAT_EQ(MAWP_TABLE(comp::kExpansionJoint, mawp::kAmbientMawp), c.expected) << c.name;
        EXPECT_FLOAT_EQ(MAWP_TABLE(comp::kExpansionJoint, mawp::kDesignTemperature),
                        c.joint_material > 0 ? c.design_temperature : 0.0f)
            << c.name;
        EXPECT_FLOAT_EQ(MAWP_TABLE(comp::kExpansionJoint, mawp::kAmbientTemperature), c.test_temperature) << c.name;
    }
    // The temperatures the joint's rule left stay.
    reset_run_state();
    EXCHANGER_TYPE() = 1;
    UNIT_SYSTEM_SLOT() = 1;
    ZTYP(slot::kShellSide) = 150.0f;
    ZNO(slot::kShellSide) = 300.0f;
    ZMAT(comp::kExpansionJoint) = 1109;
    MAWP_TABLE(comp::kExpansionJoint, mawp::kDesignTemperature) = 310.0f;
    MAWP_TABLE(comp::kExpansionJoint, mawp::kAmbientTemperature) = 60.0f;
    rate_fixed_tubesheets();
    EXPECT_FLOAT_EQ(MAWP_TABLE(comp::kExpansionJoint, mawp::kDesignTemperature), 310.0f);
    EXPECT_FLOAT_EQ(MAWP_TABLE(comp::kExpansionJoint, mawp::kAmbientTemperature), 60.0f);
}

}  // namespace fixed_joint_rating
