// Set-up of the floating-head tubesheet analysis (UHX-14): configuration
// letters, flange-load table, pressures, reference temperatures, the tube
// yield ratio, the shear limit, the conical channel and the start thickness,
// in US customary and SI runs of the shipped ASME materials.
//
// The exchanger of the tests: SA-516 70 (1109) tubesheets, shell and
// channel, SA-179 (1403) tubes 0.75 x 0.083 in on a 1 in triangular pitch,
// every design temperature 100 F (SA-516 70: S 20.0 ksi, Sy 38 ksi; SA-179:
// S 13.4 ksi, Sy 26 ksi; ASME II-D Table 1A and the minimum yield).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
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
#include "engine/calculation_driver.h"
#include "example_run.h"
#include "materials/material_records.h"
#include "pressure_parts/cylinder_fixture.h"
#include "services/held_outputs.h"
#include "tubesheets/asme/floating_analysis.h"
#include "tubesheets/asme/floating_design_loop.h"
#include "tubesheets/asme/floating_setup.h"

using namespace cylinder_test;

namespace {

constexpr float kPlate = 1109, kTube = 1403;

class FloatingSetup : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        FLOATING_TUBESHEET_RESULTS = {};
        TUBE_JOINT_DATA_BLOCK = {};
        MATERIAL_RECORDS = {};
        UHXFLT_WORK = {};
        exchanger(100.0f, 0.5f);
    }
    void TearDown() override {
        CylinderRun::TearDown();
        reset_run_state();
    }

    // Temperatures all `temperature`; a start thickness of `start`.
    static void exchanger(float temperature, float start) {
        ZMAT(comp::kFrontTubesheet) = ZMAT(comp::kRearTubesheet) = ZMAT(comp::kShell) = ZMAT(comp::kFrontHeadCylinder) = kPlate;
        ZMAT(comp::kTubes) = kTube;
        ZTYP(slot::kTubesheetShellSide) = ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = ZDIMG(comp::kTubes) = ZDIMD(slot::kShellSide) = ZDIMD(slot::kTubeSide) = temperature;
        ZOD(comp::kTubes) = 0.75f * LENGTH_PER_INCH();
        ZTKS(comp::kTubes) = 0.083f * LENGTH_PER_INCH();
        ZDIMA(comp::kTubes) = 1.0f * LENGTH_PER_INCH();
        ZDIMC(comp::kTubes) = 1;
        ZDIMH(comp::kShell) = ZDIMH(comp::kFrontHeadCylinder) = 23.25f * LENGTH_PER_INCH();
        ZTKS(comp::kShell) = 0.375f * LENGTH_PER_INCH();
        ZTKS(comp::kFrontHeadCylinder) = 0.5f * LENGTH_PER_INCH();
        ZOD(comp::kFrontTubesheet) = ZOD(comp::kRearTubesheet) = 26.0f * LENGTH_PER_INCH();
        RUN_CONTROL(rc::kRound21) = start;
        SS_DESIGN_PRESSURE() = 150;
        TS_DESIGN_PRESSURE() = 100;
        RAW_INPUT(201) = 1;
        RAW_INPUT(202) = 5;
    }
    static void si_exchanger() {
        si();
        exchanger(37.78f, 12.0f);  // 100 F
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
    static float W(std::int64_t side, std::int64_t load_case) { return TSR_ASME_TABLE(load_case, side); }
    static float rec(int word) { return COMPONENT_RECORD(word); }
};

// Front letters (UHX-14 configurations a, b, e, d) from the front attachment
// code, the attachment option (input item 1003), the b- and e-options (214,
// 207) and the body flanges 17 and 21.
struct LetterCase {
    float front_code, item1003, item214, item207;
    bool flange17, flange21;
    char letter;
    float configuration, option_a1;  // ZARR21(comp::kRearInnerTubesheet) as written
};

TEST_F(FloatingSetup, FrontLetterAndConfiguration) {
    const LetterCase cases[] = {
        // Code 3 is always e, code 4 always a, whatever the options.
        {3, 1, 2, 1, true, true, 'e', 3, 1},
        {4, 0, 2, 1, true, true, 'a', 1, 2},
        // Codes 1 and 2: d without options.
        {1, 0, 0, 0, false, false, 'd', 4, 0},
        {2, 1, 0, 0, false, false, 'a', 1, 1},
        {1, 0, 2, 0, true, false, 'b', 2, 0},
        // e wins over b (item 1003 = 1 keeps the b-option at 2).
        {1, 1, 2, 1, true, true, 'e', 3, 1},
        // Both flanges, item 1003 not given: option 2, b-option forced to 1.
        {1, 0, 2, 0, true, true, 'd', 4, 2},
        // Item 1003 = 3 with both flanges forces the b-option to 1 as well.
        {2, 3, 2, 0, true, true, 'd', 4, 3},
        // Option a, then b: the b-rule comes after the a-rule.
        {1, 1, 2, 0, true, false, 'b', 2, 1},
        // A head welded to the tubesheet (207 = 1) that took both flanges
        // away: integral with channel and shell, never gasketed on both.
        {2, 0, 0, 1, false, false, 'a', 1, 0},
        {1, 0, 2, 1, false, false, 'a', 1, 0},
        // The shell flange kept (214 = 1): gasketed with the shell only.
        {2, 0, 1, 1, false, true, 'e', 3, 0},
    };
    for (const LetterCase& c : cases) {
        RAW_INPUT(201) = c.front_code;
        RAW_INPUT(1003) = c.item1003;
        RAW_INPUT(214) = c.item214;
        RAW_INPUT(207) = c.item207;
        ZMAT(comp::kFrontTubesheetFlange) = c.flange17 ? kPlate : 0;
        ZMAT(comp::kFrontShellFlange) = c.flange21 ? kPlate : 0;
        run(11);
        const std::string row = "front code " + std::to_string(c.front_code) + " letter " + c.letter;
        EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, c.letter) << row;
        EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.analysed_letter, c.letter) << row;
        EXPECT_EQ(rec(fts::kConfiguration), c.configuration) << row;
        EXPECT_EQ(ZARR21(comp::kRearInnerTubesheet), c.option_a1) << row;
        // N = 4 for the gasketed letter d, 8 otherwise.
        EXPECT_EQ(UHXFLT_WORK.case_count, c.letter == 'd' ? 4 : 8) << row;
        EXPECT_EQ(rec(fts::kGasketedBothSides), c.letter == 'd' ? 1.0f : 0.0f) << row;
    }
}

TEST_F(FloatingSetup, RearLetterAndCaseCount) {
    struct Rear {
        float code;
        char letter;
        std::int64_t cases;
    };
    const Rear rears[] = {{4, 'A', 8}, {6, 'B', 4}, {5, 'C', 4}, {8, 'D', 4}};
    for (const Rear& r : rears) {
        RAW_INPUT(202) = r.code;
        run(12, 1.0f);
        EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.rear_letter, r.letter) << r.code;
        EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.analysed_letter, r.letter) << r.code;
        EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'd') << r.code;
        EXPECT_EQ(UHXFLT_WORK.case_count, r.cases) << r.code;
    }
    // Input item 1610 = 2 takes all eight cases in every configuration.
    RAW_INPUT(1610) = 2;
    run(12, 1.0f);
    EXPECT_EQ(UHXFLT_WORK.case_count, 8);
}

// A rear code with no UHX-14 configuration leaves the rear tubesheet
// unanalysed: a warning naming the code, the thickness as handed in.
TEST_F(FloatingSetup, RearCodeWithoutConfigurationIsNotAnalysed) {
    RAW_INPUT(202) = 5;
    run(12, 1.0f);
    ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.rear_letter, 'C');
    TSR_ASME_TABLE(1, 2) = 777;
    RAW_INPUT(202) = 7;
    const Out o = run(12, 1.25f);
    EXPECT_EQ(o.thickness, 1.25f);
    EXPECT_EQ(o.flag, 0);
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.rear_letter, kNoFloatingLetter);
    EXPECT_EQ(W(2, 1), 777.0f);
    // The line names the code as its first value.
    EXPECT_EQ(count("Message,Warning;" + std::to_string(kFloatingRearCodeUnknown) + ";12;7.0"), 1) << message_lines();
    // The front tubesheet is analysed whatever the rear code.
    run(11);
    EXPECT_EQ(UHXFLT_WORK.start_thickness, 0.5f);
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'd');
}

// The letters and the private words start blank in every run.
TEST_F(FloatingSetup, RunResetClearsLettersAndWords) {
    RAW_INPUT(202) = 4;
    run(12, 1.0f);
    ASSERT_EQ(FLOATING_TUBESHEET_RESULTS.rear_letter, 'A');
    reset_run_state();
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, kNoFloatingLetter);
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.rear_letter, kNoFloatingLetter);
    EXPECT_EQ(UHXFLT_WORK.case_count, 0);
    EXPECT_EQ(UHXFLT_WORK.design.tubesheet_allowable, 0.0f);
}

// Flange-load table W(s, k). Letter d with the bolt load 40,000 lbf in word
// 45 (input item 296 not given) and the flange words 65-71 at 0: every case
// keeps 40,000 but case 4 (both pressures at their minimum), which UHX-14
// loads with 0.
TEST_F(FloatingSetup, FlangeLoadsOfLetterD) {
    TUBESHEET_SIDE_RESULTS(45) = 40000;
    run(11);
    const float expected[] = {40000, 40000, 40000, 0, 40000, 40000, 40000, 40000};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(W(1, k), expected[k - 1]) << k;
    EXPECT_EQ(count("TubShFrFlngLoad_W,40000"), 1) << message_lines();
    EXPECT_EQ(UHXFLT_WORK.load_case_counter, 9.0f);

    // Words 65, 67 (design) and 69, 71 (operating) replace where positive:
    // case 3 the larger of 65 and 67, cases 5-8 the larger of 69 and 71.
    TUBESHEET_SIDE_RESULTS(65) = 30000;
    TUBESHEET_SIDE_RESULTS(67) = 35000;
    TUBESHEET_SIDE_RESULTS(69) = 20000;
    TUBESHEET_SIDE_RESULTS(71) = 25000;
    run(11);
    const float replaced[] = {30000, 35000, 35000, 0, 25000, 25000, 25000, 25000};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(W(1, k), replaced[k - 1]) << k;
}

TEST_F(FloatingSetup, FlangeLoadsGivenAsInput) {
    TUBESHEET_SIDE_RESULTS(45) = 40000;
    // Item 96 replaces the design cases of both sides; the operating cases
    // keep the configuration's values.
    RAW_INPUT(96) = 50000;
    run(11);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(W(1, k), 50000.0f) << k;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(W(2, k), 50000.0f) << k;
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(W(1, k), 40000.0f) << k;
    EXPECT_EQ(UHXFLT_WORK.load_case_counter, 5.0f);
    // Item 244 replaces the operating cases.
    RAW_INPUT(244) = 60000;
    run(11);
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(W(1, k), 60000.0f) << k;
    EXPECT_EQ(UHXFLT_WORK.load_case_counter, 9.0f);

    // Item 296 = 1 keeps the flange load of the component data (array 18 of
    // flange 17) in all eight cases, case 4 included.
    RAW_INPUT(96) = RAW_INPUT(244) = 0;
    RAW_INPUT(296) = 1;
    ZARR18(comp::kFrontTubesheetFlange) = 45000;
    run(11);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(W(1, k), 45000.0f) << k;
}

TEST_F(FloatingSetup, FlangeLoadsOfTheRearTubesheet) {
    TUBESHEET_SIDE_RESULTS(46) = 30000;
    // Letter C: words 66 (design) and 70 (operating) of side 2.
    TUBESHEET_SIDE_RESULTS(66) = 12000;
    TUBESHEET_SIDE_RESULTS(70) = 13000;
    run(12, 1.0f);
    const float c_loads[] = {12000, 0, 12000, 0, 13000, 13000, 13000, 13000};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(W(2, k), c_loads[k - 1]) << k;
    EXPECT_EQ(count("TubShReFlngLoad_W,30000"), 1) << message_lines();

    // Letters A (integral head) and D: no flange load at all, no result line.
    for (float code : {4.0f, 8.0f}) {
        RAW_INPUT(202) = code;
        TSR_ASME_TABLE(13, 2) = 5;
        const int lines = count("TubShReFlngLoad_W");
        run(12, 1.0f);
        for (int k = 1; k <= 13; ++k) EXPECT_EQ(W(2, k), 0.0f) << code << " case " << k;
        EXPECT_EQ(UHXFLT_WORK.flange_load, 0.0f);
        EXPECT_EQ(count("TubShReFlngLoad_W"), lines) << code;
        // Case 14 handed to the tubesheet temperature, which takes 13 at most.
        EXPECT_EQ(UHXFLT_WORK.load_case_counter, 13.0f);
    }
}

// Configuration a (integral on both sides) carries no flange load.
TEST_F(FloatingSetup, ConfigurationAClearsBothSides) {
    TUBESHEET_SIDE_RESULTS(45) = 40000;
    TSR_ASME_TABLE(13, 2) = 5;
    RAW_INPUT(201) = 4;
    RAW_INPUT(1654) = 2;
    run(11);
    for (int k = 9; k <= 13; ++k) EXPECT_EQ(W(1, k) + W(2, k), 0.0f) << k;
    EXPECT_EQ(UHXFLT_WORK.shell_simply_supported, 1);
    EXPECT_EQ(UHXFLT_WORK.channel_simply_supported, 1);
    EXPECT_EQ(UHXFLT_WORK.elastic_plastic_option, 2.0f);
}

// Differential-pressure design (input item 101 = 2).
TEST_F(FloatingSetup, DifferentialPressureDesign) {
    RAW_INPUT(101) = 2;
    // Equal pressures and no given dP: dP = 0, both pressures stay.
    SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = 150;
    run(11);
    EXPECT_EQ(UHXFLT_WORK.differential_pressure, 0.0f);
    EXPECT_EQ(UHXFLT_WORK.shell_pressure_design, 150.0f);
    EXPECT_EQ(UHXFLT_WORK.tube_pressure_design, 150.0f);
    EXPECT_EQ(count("Message,Warning; 826;"), 0);
    // Given dP 30 psi, Pt below Ps: Pt = 150 - 30 = 120.
    TS_DESIGN_PRESSURE() = 100;
    ZDIMA(cmw::kDifferentialDesignPressure) = 30;
    run(11);
    EXPECT_EQ(UHXFLT_WORK.tube_pressure_design, 120.0f);
    EXPECT_EQ(UHXFLT_WORK.shell_pressure_design, 150.0f);
    // No given dP: |150 - 100| = 50 is stored; Pt = 150 - 50 = 100.
    ZDIMA(cmw::kDifferentialDesignPressure) = 0;
    SS_EXTERNAL_PRESSURE() = 15;  // a vacuum
    run(11);
    EXPECT_EQ(ZDIMA(cmw::kDifferentialDesignPressure), 50.0f);
    EXPECT_EQ(UHXFLT_WORK.tube_pressure_design, 100.0f);
    EXPECT_EQ(UHXFLT_WORK.shell_pressure_min, -15.0f);
    EXPECT_EQ(count("Message,Warning; 826;11;"), 1) << message_lines();
}

TEST_F(FloatingSetup, EvaluatedCases) {
    struct Row {
        float item101, item1105;
        bool evaluated[8];
    };
    const Row rows[] = {
        {0, 0, {true, true, true, true, true, true, true, true}},
        {2, 0, {false, false, true, false, false, false, true, true}},
        {0, 2, {true, true, false, false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        RAW_INPUT(101) = r.item101;
        RAW_INPUT(1105) = r.item1105;
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(floating_case_evaluated(k), r.evaluated[k - 1]) << r.item101 << k;
    }
}

// Operating-pressure tables: input items in the input unit; SI runs (bar)
// hold N/mm2 like the side pressures, design code 3 keeps bar.
TEST_F(FloatingSetup, OperatingTables) {
    RAW_INPUT(1938) = 150;   // tube side, case 5, psi
    RAW_INPUT(1936) = 75;    // shell side, case 13
    RAW_INPUT(1958) = 300;   // tube metal temperature, case 5
    RAW_INPUT(1956) = 250;   // shell metal temperature, case 13
    run(11);
    EXPECT_EQ(TUBE_JOINT_DATA_BLOCK.operating_tube_pressure(1), 150.0f);
    EXPECT_EQ(TUBE_JOINT_DATA_BLOCK.operating_shell_pressure(9), 75.0f);
    EXPECT_EQ(TUBE_JOINT_DATA_BLOCK.operating_tube_temperature(1), 300.0f);
    EXPECT_EQ(TUBE_JOINT_DATA_BLOCK.operating_shell_temperature(9), 250.0f);

    si_exchanger();
    RAW_INPUT(1938) = 10;  // 10 bar = 1.0 N/mm2
    run(11);
    EXPECT_FLOAT_EQ(TUBE_JOINT_DATA_BLOCK.operating_tube_pressure(1), 1.0f);
    EXPECT_EQ(UHXFLT_WORK.stress_tolerance, 0.001f);
    DESIGN_CODE() = 3;
    run(11);
    EXPECT_EQ(TUBE_JOINT_DATA_BLOCK.operating_tube_pressure(1), 10.0f);
}

// Reference temperatures: Tref (record word 169) is 70 F, converted to C in
// C runs (21.1); the room temperature of the allowables (record word 87 =
// T' - it) is 70 F or 20 C.
TEST_F(FloatingSetup, ReferenceTemperatures) {
    run(11);
    EXPECT_EQ(rec(fts::kReferenceTemp), 70.0f);
    EXPECT_FLOAT_EQ(rec(fts::kTemperatureRise), 100.0f - 70.0f);  // T' = (100 + 100)/2
    EXPECT_EQ(UHXFLT_WORK.stress_tolerance, 0.01f);

    si_exchanger();
    run(11);
    EXPECT_NEAR(rec(fts::kReferenceTemp), 21.11f, 0.01f);  // (70 - 32)/1.8
    EXPECT_NEAR(rec(fts::kTemperatureRise), 37.78f - 20.0f, 1e-4f);

    // Metric (kgf) run: the same as SI.
    lookup_test::use_units(3);
    UNIT_SYSTEM_SLOT() = 3;
    run(11);
    EXPECT_NEAR(rec(fts::kReferenceTemp), 21.11f, 0.01f);
    EXPECT_NEAR(rec(fts::kTemperatureRise), 37.78f - 20.0f, 1e-4f);
    EXPECT_EQ(UHXFLT_WORK.stress_tolerance, 0.0001f);

    // The German-code families take 20 C: 20 C in a C run, 20 x 1.8 + 32 =
    // 68 F in an F run (a run switched to US units by its change codes).
    CODE_FAMILY() = 3;
    run(11);
    EXPECT_FLOAT_EQ(rec(fts::kReferenceTemp), 20.0f);
    lookup_test::use_units(1);
    UNIT_SYSTEM_SLOT() = 1;
    UNIT_SYSTEM() = 1;
    run(11);
    EXPECT_NEAR(rec(fts::kReferenceTemp), 68.0f, 1e-4f);
}

// Yield ratio fy = Sy / Sy,t of the tube joint (UHX-15), warning 794 below
// 0.6 (not for joint codes 4, 5, 9), then capped at 1; the ratio before the
// cap is kept for the joint page.
TEST_F(FloatingSetup, TubeYieldRatio) {
    struct Row {
        float sy, syt, joint;
        float fy, ratio;
        int messages;
    };
    const Row rows[] = {
        {20000, 40000, 1, 0.5f, 0.5f, 1},              // 20,000/40,000
        {20000, 40000, 4, 0.5f, 0.5f, 0},              // no warning for joint code 4
        {0, 0, 1, 1.0f, 38000.0f / 26000.0f, 0},       // library: 38 ksi / 26 ksi = 1.4615, capped
        {21000, 35000, 2, 0.6f, 0.6f, 0},              // 0.6 is not below 0.6
    };
    for (const Row& r : rows) {
        RAW_INPUT(1297) = r.sy;
        RAW_INPUT(1493) = r.syt;
        ZDIMD(comp::kTubes) = r.joint;
        clear_message_table();
        const int before = count("Message,Warning; 794;");
        run(11);
        EXPECT_FLOAT_EQ(TUBE_JOINT_DATA(tjd::kYieldRatio), r.fy) << r.sy;
        EXPECT_NEAR(TUBE_JOINT_DATA_BLOCK.yield_ratio_second, r.ratio, 1e-5f) << r.sy;
        EXPECT_EQ(count("Message,Warning; 794;11;") - before, r.messages) << r.sy << message_lines();
    }
}

// Shear limit tau max = 0.8 S, at most 0.533 Sy (UHX-14.5.6), Sy the
// tubesheet yield of the material records.
TEST_F(FloatingSetup, ShearLimit) {
    MATERIAL_RECORDS.tubesheet_yield(1) = 0;
    run(11);
    EXPECT_FLOAT_EQ(rec(fts::kShearAllowable), 16000.0f);  // 0.8 x 20,000
    MATERIAL_RECORDS.tubesheet_yield(1) = 38000;
    run(11);
    EXPECT_FLOAT_EQ(rec(fts::kShearAllowable), 16000.0f);  // 0.533 x 38,000 = 20,254
    MATERIAL_RECORDS.tubesheet_yield(1) = 25000;
    run(11);
    EXPECT_FLOAT_EQ(rec(fts::kShearAllowable), 13325.0f);  // 0.533 x 25,000
    // S and Sy of the design set are taken at the tubesheet design temperature.
    EXPECT_FLOAT_EQ(UHXFLT_WORK.design.shear_yield, 25000.0f);
    EXPECT_FLOAT_EQ(UHXFLT_WORK.design.allowable_temperature, ZTYP(slot::kTubesheetShellSide));

    si_exchanger();
    RAW_INPUT(144) = 138;  // MPa
    MATERIAL_RECORDS.tubesheet_yield(1) = 200;
    run(11);
    EXPECT_NEAR(rec(fts::kShearAllowable), 106.6f, 1e-3f);  // min(110.4, 0.533 x 200)
    EXPECT_EQ(UHXFLT_WORK.design.tubesheet_allowable, 138.0f);
    EXPECT_EQ(ZARR21(comp::kFrontCladding), 138.0f);
}

// Design properties: library values at 100 F and input values with the
// modulus factor (10^6 in US runs, 1000 in SI runs).
TEST_F(FloatingSetup, DesignProperties) {
    run(11);
    const FloatingProperties& d = UHXFLT_WORK.design;
    EXPECT_FLOAT_EQ(d.tubesheet_allowable, 20000.0f);
    EXPECT_FLOAT_EQ(d.tube_allowable, 13400.0f);
    EXPECT_FLOAT_EQ(d.tube_yield, 26000.0f);
    // TM-1 carbon steel: 30.2 at -100 F, 28.8 at 200 F; at 100 F 29.2667.
    EXPECT_NEAR(d.tubesheet_modulus, 29.2667e6f, 100.0f);
    EXPECT_NEAR(rec(fts::kTubesheetExpansion), 6.5e-6f, 1e-10f);  // TE-1 group 1 at 100 F
    EXPECT_FLOAT_EQ(d.tubesheet_poisson, 0.3f);
    // Ct = sqrt(2 pi^2 Et / Sy,t) = sqrt(2 x 9.8696 x 29.2667e6 / 26000) = 149.06
    EXPECT_NEAR(rec(fts::kCt), 149.06f, 0.01f);
    // rt = sqrt(0.75^2 + 0.584^2) / 4 = sqrt(0.903556) / 4 = 0.237639;
    // mu = (1 - 0.75)/1
    EXPECT_NEAR(rec(fts::kRt), 0.237639f, 1e-5f);
    EXPECT_FLOAT_EQ(rec(fts::kMu), 0.25f);

    RAW_INPUT(1298) = 28.0f;
    run(11);
    EXPECT_FLOAT_EQ(UHXFLT_WORK.design.tubesheet_modulus, 28.0e6f);
    si_exchanger();
    RAW_INPUT(1298) = 195.0f;  // GPa
    run(11);
    EXPECT_FLOAT_EQ(UHXFLT_WORK.design.tubesheet_modulus, 195000.0f);
}

// The conical channel of configuration a: slot 3 of the conical-channel
// block. alpha 30 deg, R'c 2 in, q0 0.4, cone length 10 in, Dc 24 in,
// tc 0.5 in: Lc' = 10 + 2 x 2 = 14;
// Lmin = 0.7 (sqrt(24 x 0.5 / cos 30) + sqrt(14 x 0.5 / cos 30))
//      = 0.7 (3.72242 + 2.84305) = 4.59583 in.
TEST_F(FloatingSetup, ConicalChannel) {
    RAW_INPUT(201) = 4;
    ZMAT(comp::kFrontHeadCylinder) = 0;
    ZMAT(comp::kFrontHeadCover) = kPlate;
    ZTYP(comp::kFrontHeadCylinder) = 25;
    ZDIMH(comp::kFrontHeadCylinder) = 24;
    ZDIMG(comp::kFrontHeadCover) = 30;
    ZARR26(comp::kBellows) = 2;
    ZARR25(comp::kBellows) = 0.4f;
    ZARR21(comp::kBellows) = 10;
    run(11);
    EXPECT_FLOAT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, 3), 30.0f);
    EXPECT_FLOAT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kQ0, 3), 0.4f);
    EXPECT_FLOAT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kConeLength, 3), 14.0f);
    EXPECT_NEAR(CONICAL_CHANNEL_RESULTS(ccr::kMinimumLength, 3), 4.59583f, 1e-4f);
    EXPECT_FLOAT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kKnuckleRadius, 3), 2.0f);
    EXPECT_NEAR(UHXFLT_WORK.cone_factor, 0.57735f, 1e-5f);  // tan 30
    EXPECT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, 1), 0.0f);
    // Input item 261 gives the angle: 45 deg.
    RAW_INPUT(261) = 45;
    run(11);
    EXPECT_FLOAT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, 3), 45.0f);
    // The floating tubesheet of the same unit (rear letter C) keeps its own
    // channel: the front head's cone is no part of it.
    CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, 3) = 0;
    run(12, 1.0f);
    EXPECT_EQ(UHXFLT_WORK.cone, 0);
    EXPECT_EQ(UHXFLT_WORK.cone_factor, 1.0f);
    EXPECT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, 3), 0.0f);
    // Not configuration a: no cone.
    RAW_INPUT(201) = 1;
    CONICAL_CHANNEL_RESULTS_BLOCK = {};
    run(11);
    EXPECT_EQ(UHXFLT_WORK.cone, 0);
    EXPECT_EQ(CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, 3), 0.0f);
}

// Start thickness of the first material pass: the run's start value (0.5 in,
// 12 mm), an earlier front result, the rear's start value handed in, or the
// given thickness less both corrosion allowances.
TEST_F(FloatingSetup, StartThickness) {
    auto start = [](float code, float thickness) {
        run(code, thickness);
        return UHXFLT_WORK.start_thickness;
    };
    EXPECT_EQ(start(11, 3.0f), 0.5f);
    ZARR30(comp::kFrontInnerTubesheet) = 1.25f;
    EXPECT_EQ(start(11, 0.0f), 1.25f);
    EXPECT_EQ(start(12, 1.5f), 1.5f);
    // Given 2 in, ct 0.125, cs' 0.0625: 2 - 0.125 - 0.0625 = 1.8125.
    ZDIMH(comp::kFrontCladding) = 2.0f;
    ZDIMA(slot::kTubesheetTubeSide) = 0.125f;
    ZDIMA(slot::kTubesheetShellSide) = 0.0625f;
    EXPECT_EQ(start(11, 0.0f), 1.8125f);
    EXPECT_EQ(rec(fts::kGivenThickness), 1.8125f);
    EXPECT_EQ(FLOATING_MAWP_DATA(fmd::kTubeSideCorrosion), 0.125f);
    EXPECT_EQ(FLOATING_MAWP_DATA(fmd::kThickness), 1.8125f);

    si_exchanger();
    ZDIMH(comp::kFrontCladding) = 0;
    ZARR30(comp::kFrontInnerTubesheet) = 0;
    const Out o = run(11, 7.0f);
    EXPECT_EQ(UHXFLT_WORK.start_thickness, 12.0f);
    EXPECT_EQ(o.flag, 0);
}

// The shipped examples after their run set-up (input, assignment, units):
// AES (front A, rear S, US customary) analyses the front tubesheet as d and
// the floating tubesheet as C; AKT (rear T, SI) gives the rear letter B.
class FloatingExamples : public DesignRunTest {
protected:
    void set_up_example(const std::string& name) {
        folders = std::make_unique<RunFolders>();
        RunFolders& f = *folders;
        stage_design_tables(f);
        f.put(f.work, name + ".ZTT", example_text(name));
        RAW_INPUT_BLOCK = {};
        std::snprintf(platform_settings()->install_folder, 256, "%s", f.install.c_str());
        open_results_file((f.work + name + ".ZTR").c_str());
        RUN_NAMES.run_kind.assign("2");
        RUN_NAMES.base_name.assign(name);
        KMAIN();
        ASSERT_EQ(SETUP_FAILED(), 0) << name;
        // The calculation fills the bundle geometry the analysis reads; its
        // tubesheet driver does not call the analysis yet, so the tests do.
        B_bmain1();
    }
    // The analysis of the tubesheet of `component` from the thickness `h`
    // handed in; returns the call's flag.
    static std::int64_t analyse(float component, float& h) {
        std::int64_t flag = -1;
        B_UHXFLT(component, h, flag);
        return flag;
    }
    // Reads the stored floating-tubesheet section `section` back into the
    // work area; returns the store's flag, 0 when it was stored.
    static std::int64_t read_section(std::int64_t section) {
        std::int64_t not_stored = -1;
        DSKIO(1, 3, kFloatingSectionRecords, section, not_stored);
        return not_stored;
    }
    std::unique_ptr<RunFolders> folders;
};

TEST_F(FloatingExamples, AesFrontAndRearLetters) {
    set_up_example("AES_CS");
    float h = 0;
    const std::int64_t flag = analyse(11, h);
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.front_letter, 'd');
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.rear_letter, 'C');
    EXPECT_EQ(COMPONENT_RECORD(fts::kConfiguration), 4.0f);
    EXPECT_EQ(UHXFLT_WORK.case_count, 4);
    EXPECT_EQ(flag, 0);
    // The front result: section 15 stored, the governing case's keys sent.
    std::fflush(RESULTS_FILE);
    const std::string lines = read_file(folders->work + "AES_CS.ZTR");
    for (const char* key : {"CalcResIndex,", "TubSh_Sigma,", "TubSh_Xa,", "TubShConfig,\"d\""})
        EXPECT_NE(lines.find(key), std::string::npos) << key << "\n" << lines;
    EXPECT_GT(h, 0.0f);
    EXPECT_EQ(read_section(kFloatingFrontSection), 0);
    EXPECT_EQ(COMPONENT_WORKAREA(fts::kThickness), COMPONENT_RECORD(fts::kThickness));
    h = 1.0f;
    analyse(12, h);
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.analysed_letter, 'C');
    EXPECT_EQ(read_section(kFloatingRearSection), 0);
    EXPECT_EQ(UHXFLT_WORK.start_thickness, 1.0f);  // the rear starts from the thickness handed in
}

TEST_F(FloatingExamples, AktRearLetter) {
    set_up_example("AKT_CS");
    float h = 20.0f;
    analyse(12, h);
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.rear_letter, 'B');
    EXPECT_EQ(FLOATING_TUBESHEET_RESULTS.analysed_letter, 'B');
    // Design from the start value handed in; gasketed on both sides, four
    // cases, the result rounded to whole millimetres with the allowances.
    EXPECT_EQ(UHXFLT_WORK.case_count, 4);
    EXPECT_GT(h, 0.0f);
    const float rounded = h + UHXFLT_WORK.tube_side_corrosion + UHXFLT_WORK.shell_side_corrosion;
    EXPECT_NEAR(rounded, std::round(rounded), 1e-3f) << h;
    EXPECT_EQ(read_section(kFloatingRearSection), 0);
    EXPECT_EQ(COMPONENT_WORKAREA(fts::kThickness), h);
}

// A trial under the failure stop ends at its first failed case and leaves
// the tables of the cases after it as the call before left them; the next
// full call must find everything it reads as it would after a full call:
// its record, tables and outcome are those it gives after the same failing
// pressure run in full.
TEST_F(FloatingExamples, CallAfterAStoppedTrialIsAFreshOne) {
    set_up_example("AES_CS");
    float h = 0;
    analyse(11, h);
    // The plate designed, given as built: the analysis checks it.
    ZDIMH(comp::kFrontCladding) = h + UHXFLT_WORK.tube_side_corrosion + UHXFLT_WORK.shell_side_corrosion;
    const float design = SS_DESIGN_PRESSURE();
    struct State {
        FloatingOutcome outcome;
        ComponentBufferBlock record;
        FloatingTubesheetResultsBlock results;
        FloatingMawpDataBlock mawp;
        Array1<FloatingCaseTable, kFloatingCases> cases;
    };
    const auto trial = [&](float pressure, bool stop_at_failure, bool* stopped = nullptr) {
        const HeldOutputs held;
        std::optional<FloatingFailureStop> stop;
        if (stop_at_failure) stop.emplace();
        SS_DESIGN_PRESSURE() = pressure;
        floating_trial_flange_loads(pressure / design);
        float thickness = 0;
        analyse(11, thickness);
        SS_DESIGN_PRESSURE() = design;
        floating_trial_flange_loads(1.0f);
        if (stopped) *stopped = stop && stop->stopped();
        return State{floating_last_outcome(), COMPONENT_RECORD_BLOCK, FLOATING_TUBESHEET_RESULTS,
                     FLOATING_MAWP_DATA_BLOCK, UHXFLT_WORK.cases};
    };
    const float failing = 20.0f * design;
    bool stopped = false;
    const State cut = trial(failing, true, &stopped);
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(cut.outcome.failed);
    const State after_cut = trial(design, false);
    const State whole = trial(failing, false);
    EXPECT_TRUE(whole.outcome.failed);
    // The stop left cases unevaluated, so its tables are not the full call's.
    ASSERT_NE(cut.outcome.cases, whole.outcome.cases);
    ASSERT_NE(std::memcmp(&cut.record, &whole.record, sizeof cut.record), 0);
    const State after_whole = trial(design, false);
    EXPECT_EQ(after_cut.outcome.failed, after_whole.outcome.failed);
    EXPECT_EQ(after_cut.outcome.check, after_whole.outcome.check);
    EXPECT_EQ(after_cut.outcome.load_case, after_whole.outcome.load_case);
    EXPECT_EQ(after_cut.outcome.cases, after_whole.outcome.cases);
    EXPECT_EQ(std::memcmp(&after_cut.record, &after_whole.record, sizeof after_cut.record), 0);
    EXPECT_EQ(std::memcmp(&after_cut.results.arrays, &after_whole.results.arrays, sizeof after_cut.results.arrays), 0);
    EXPECT_EQ(std::memcmp(&after_cut.mawp, &after_whole.mawp, sizeof after_cut.mawp), 0);
    EXPECT_EQ(std::memcmp(&after_cut.cases, &after_whole.cases, sizeof after_cut.cases), 0);
}

}  // namespace
