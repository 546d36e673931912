// General design data: defaults of the code and class items, static heads,
// side pressures in stress units in every unit system, the test-condition
// design, the front end code 5 configuration and the design factors.
#include <gtest/gtest.h>

#include "assignment_fixture.h"
#include "input/general_assignment.h"

namespace {

using assign_test::AssignmentRun;

class GeneralData : public AssignmentRun {};

TEST_F(GeneralData, DefaultsOfTheCodeItems) {
    B_ASGGEN();
    EXPECT_EQ(DESIGN_CODE(), 1.0f);
    EXPECT_EQ(CODE_FAMILY(), 1.0f);
    EXPECT_EQ(TEMA_CLASS(), 1.0f);
    EXPECT_EQ(ZDIMH(slot::kExchanger), 1.0f);
    EXPECT_EQ(ZDIMB(slot::kShellSide), 2.0f);  // radiography class
    EXPECT_EQ(ZDIMB(slot::kTubeSide), 2.0f);
    EXPECT_EQ(MATERIAL_STANDARD(), 1.0f);
    EXPECT_EQ(ZDIMC(slot::kExchanger), 1.0f);
    EXPECT_EQ(ZDIMI(slot::kExchanger), 1.0f);

    struct Case {
        float code, tema, family_before;
        float standard, tema_code, radiography, family;
    };
    const Case cases[] = {
        {2, 9, 0, 2, 4, 0, 2},  // CODAP: no default radiography; class 9 is "none" (4)
        {4, 3, 0, 5, 3, 2, 4},  // EN: the EN material standard
        {3, 2, 1, 3, 2, 2, 1},  // a code family already set stays
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT(2) = c.code;
        RAW_INPUT(3) = c.tema;
        CODE_FAMILY() = c.family_before;
        B_ASGGEN();
        EXPECT_EQ(DESIGN_CODE(), c.code);
        EXPECT_EQ(MATERIAL_STANDARD(), c.standard) << c.code;
        EXPECT_EQ(TEMA_CLASS(), c.tema_code) << c.code;
        EXPECT_EQ(ZDIMB(slot::kShellSide), c.radiography) << c.code;
        EXPECT_EQ(CODE_FAMILY(), c.family) << c.code;
    }
}

// Side pressures in stress units: psi stays psi, bar x 0.1 = N/mm2,
// kgf/cm2 x 0.01 = kgf/mm2; the AD 2000 rules (code 3) keep bar and scale the
// differential pressures by 0.1.
TEST_F(GeneralData, SidePressuresInStressUnits) {
    struct Case {
        float units, code;
        float shell, tube, shell_vacuum, shell_test, tube_test;  // input pressure unit
        float design_s, design_t, external_s, diff_s, diff_t, test_s, test_t;
    };
    const Case cases[] = {
        // US: 150 and 250 psi, 15 psi vacuum on the shell; tube differential 250 + 15.
        {1, 1, 150, 250, 15, 200, 330, 150, 250, 15, 150, 265, 200, 330},
        // SI: 10 and 40 bar, 1 bar vacuum: 1.0 and 4.0 N/mm2, differential 4.0 + 0.1.
        {2, 1, 10, 40, 1, 13, 52, 1.0f, 4.0f, 0.1f, 1.0f, 4.1f, 1.3f, 5.2f},
        // Metric: 10 and 40 kgf/cm2: 0.1 and 0.4 kgf/mm2.
        {3, 1, 10, 40, 1, 13, 52, 0.1f, 0.4f, 0.01f, 0.1f, 0.41f, 0.13f, 0.52f},
        // SI under code 3: bar kept; differentials (10 + 0) x 0.1 and (40 + 1) x 0.1.
        {2, 3, 10, 40, 1, 13, 52, 10, 40, 1, 1.0f, 4.1f, 13, 52},
    };
    for (const Case& c : cases) {
        reset_run_state();
        units(c.units);
        set_items({
            {2, c.code}, {7, c.shell}, {8, c.tube}, {9, c.shell_vacuum}, {11, c.shell_test}, {12, c.tube_test}
        });
        B_ASGGEN();
        EXPECT_FLOAT_EQ(SS_DESIGN_PRESSURE(), c.design_s) << c.units << "/" << c.code;
        EXPECT_FLOAT_EQ(TS_DESIGN_PRESSURE(), c.design_t) << c.units << "/" << c.code;
        EXPECT_FLOAT_EQ(SS_EXTERNAL_PRESSURE(), c.external_s) << c.units << "/" << c.code;
        EXPECT_FLOAT_EQ(TS_EXTERNAL_PRESSURE(), 0.0f) << c.units << "/" << c.code;
        EXPECT_FLOAT_EQ(SS_DIFFERENTIAL_PRESSURE(), c.diff_s) << c.units << "/" << c.code;
        EXPECT_FLOAT_EQ(TS_DIFFERENTIAL_PRESSURE(), c.diff_t) << c.units << "/" << c.code;
        EXPECT_FLOAT_EQ(SS_TEST_PRESSURE(), c.test_s) << c.units << "/" << c.code;
        EXPECT_FLOAT_EQ(TS_TEST_PRESSURE(), c.test_t) << c.units << "/" << c.code;
        // The slots stay in the input pressure unit.
        EXPECT_EQ(ZTYP(slot::kShellSide), c.shell);
        EXPECT_EQ(ZTYP(slot::kTubeSide), c.tube);
        EXPECT_EQ(ZMAT(slot::kShellSide), c.shell_test);
        // Vacuum words in the input unit; the tube side's net pressure.
        EXPECT_EQ(SS_VACUUM(), c.shell_vacuum);
        EXPECT_EQ(ZDIMH(slot::kShellSide), c.shell);
        EXPECT_FLOAT_EQ(ZDIMH(slot::kTubeSide), c.tube - c.shell_vacuum);
    }
}

// Static head of a liquid column, added to the entered design pressure.
TEST_F(GeneralData, StaticHeads) {
    struct Case {
        const char* name;
        float units, shell_code, layout, shell_od, kettle_od, tube_length;
        float shell_in, shell_out, tube_in, tube_out;  // densities
        float shell_pressure, tube_pressure;
        float shell_height, tube_height, shell_head, tube_head, shell_stress, tube_stress;
    };
    const Case cases[] = {
        // US water, 36 in shell: 62.4 / 1728 x 36 = 1.3 psi; 150 + 1.3.
        {"US water", 1, 1, 0, 36, 0, 0, 62.4f, 62.4f, 62.4f, 62.4f, 150, 250, 36, 36, 1.3f, 1.3f, 151.3f, 251.3f},
        // SI kettle: shell side the larger density 700 kg/m3 over the kettle's
        // 1524 mm: 700 x 9.807e-9 N/mm3 x 1524 = 0.0104621 N/mm2 = 0.104621 bar;
        // tube side 850 kg/m3 over the 914 mm shell: 850 x 9.807e-9 x 914 =
        // 0.00761906 N/mm2 = 0.0761906 bar.
        {"SI kettle", 2, 6, 0, 914, 1524, 0, 700, 20, 850, 850, 18, 12, 1524, 914, 0.104621f, 0.0761906f,
         1.8104621f, 1.20761906f},
        // Metric water over 1000 mm: 1e-6 kgf/mm3 x 1000 = 0.001 kgf/mm2 = 0.1 kgf/cm2.
        {"metric water", 3, 1, 0, 1000, 0, 0, 1000, 1000, 1000, 1000, 10, 10, 1000, 1000, 0.1f, 0.1f, 0.101f,
         0.101f},
        // Vertical unit (layout 2), no densities given: water over 1.25 x 192 in:
        // 0.03611111 x 240 = 8.6667 psi.
        {"US vertical", 1, 1, 2, 36, 0, 192, 0, 0, 0, 0, 100, 100, 240, 240, 8.666667f, 8.666667f, 108.666667f,
         108.666667f},
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        units(c.units);
        set_items({
            {203, c.shell_code},
            {209, c.layout},
            {454, c.shell_od},
            {554, c.kettle_od},
            {1139, c.tube_length},
            {172, c.shell_in},
            {174, c.shell_out},
            {173, c.tube_in},
            {175, c.tube_out},
            {7, c.shell_pressure},
            {8, c.tube_pressure},
            {118, 2},  // shell side with static head
            {1677, 2},  // tube side with static head
        });
        B_ASGGEN();
        EXPECT_FLOAT_EQ(ZDIMM(comp::kShellSideEnds), c.shell_height) << c.name;
        EXPECT_FLOAT_EQ(ZDIMM(comp::kTubeSideEnds), c.tube_height) << c.name;
        EXPECT_NEAR(ZDIML(comp::kShellSideEnds), c.shell_head, 2e-6f * c.shell_pressure) << c.name;
        EXPECT_NEAR(ZDIML(comp::kTubeSideEnds), c.tube_head, 2e-6f * c.tube_pressure) << c.name;
        EXPECT_NEAR(ZTYP(slot::kShellSide), c.shell_pressure + c.shell_head, 2e-6f * c.shell_pressure) << c.name;
        EXPECT_NEAR(ZTYP(slot::kTubeSide), c.tube_pressure + c.tube_head, 2e-6f * c.tube_pressure) << c.name;
        EXPECT_NEAR(SS_DESIGN_PRESSURE(), c.shell_stress, 2e-6f * c.shell_stress) << c.name;
        EXPECT_NEAR(TS_DESIGN_PRESSURE(), c.tube_stress, 2e-6f * c.tube_stress) << c.name;
        EXPECT_EQ(ZDIMN(comp::kShellSideEnds), c.shell_pressure) << c.name;  // the entered pressure
    }
}

// Without item 118 (1677) = 2 a side carries no static head; a head given in
// item 1675 (1676) replaces the computed one.
TEST_F(GeneralData, StaticHeadOnlyWhenAskedFor) {
    set_items({{454, 36}, {7, 150}, {8, 250}, {1675, 5}, {1676, 7}, {118, 2}});
    B_ASGGEN();
    EXPECT_EQ(ZTYP(slot::kShellSide), 155.0f);
    EXPECT_EQ(ZTYP(slot::kTubeSide), 250.0f);
    EXPECT_EQ(ZDIML(comp::kTubeSideEnds), 0.0f);
    EXPECT_FLOAT_EQ(ZDIMY(slot::kTubeSide), 0.03611111f);  // tube side: water
    EXPECT_EQ(ZDIMY(comp::kKettleShell), 62.4f);
}

// A kettle given only by its inside diameter still sets the shell side's
// liquid height.
TEST_F(GeneralData, KettleHeightFromItsInsideDiameter) {
    units(2);
    set_items({{203, 6}, {454, 914}, {555, 1500}});
    B_ASGGEN();
    EXPECT_EQ(ZDIMM(comp::kShellSideEnds), 1500.0f);
    EXPECT_EQ(ZDIMM(comp::kTubeSideEnds), 914.0f);
}

// Design for the test condition (item 1105 = 2, ASME or EN): both sides at
// 1.3 (EN 1.43) times the design pressure, at ambient temperature.
TEST_F(GeneralData, TestConditionDesign) {
    struct Case {
        float units, code, shell_test, shell, tube, stress_shell, ambient;
        int message729;
    };
    const Case cases[] = {
        {1, 4, 0, 14.3f, 28.6f, 14.3f, 70, 1},  // 1.43 x 10 and 1.43 x 20 psi
        {1, 1, 0, 13, 26, 13, 70, 1},           // 1.3 x 10 and 1.3 x 20
        {1, 1, 16, 16, 26, 16, 70, 1},          // the given test pressure
        {2, 1, 0, 13, 26, 1.3f, 20, 1},         // 13 bar = 1.3 N/mm2, 20 C
        {1, 0, 0, 10, 20, 10, 0, 0},            // design code not given: no test design
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        units(c.units);
        fresh_results();
        set_items({{2, c.code}, {1105, 2}, {5, 300}, {6, 400}, {7, 10}, {8, 20}, {9, 15}, {11, c.shell_test}});
        B_ASGGEN();
        EXPECT_FLOAT_EQ(ZTYP(slot::kShellSide), c.shell) << c.code << " " << c.shell_test;
        EXPECT_FLOAT_EQ(ZTYP(slot::kTubeSide), c.tube) << c.code << " " << c.shell_test;
        EXPECT_FLOAT_EQ(SS_DESIGN_PRESSURE(), c.stress_shell) << c.code;
        EXPECT_EQ(count(729), c.message729) << c.code;
        if (c.message729 == 0) continue;
        EXPECT_EQ(messages().front().kind, "Note");
        EXPECT_FLOAT_EQ(ZMAT(slot::kShellSide), c.shell);
        EXPECT_EQ(ZMAT(slot::kTubesheetShellSide), 0.0f);  // no vacuum
        EXPECT_EQ(SS_EXTERNAL_PRESSURE(), 0.0f);
        EXPECT_FLOAT_EQ(SS_TEST_PRESSURE(), SS_DESIGN_PRESSURE());
        EXPECT_FLOAT_EQ(SS_DIFFERENTIAL_PRESSURE(), SS_DESIGN_PRESSURE());
        EXPECT_FLOAT_EQ(TS_TEST_PRESSURE(), TS_DESIGN_PRESSURE());
        EXPECT_EQ(ZNO(slot::kShellSide), c.ambient);
        EXPECT_EQ(ZNO(slot::kTubeSide), c.ambient);
        EXPECT_FLOAT_EQ(ZDIMD(slot::kShellSide), c.ambient + 0.0001f);
        EXPECT_EQ(ZDIMD(slot::kTubeSide), c.ambient);
        EXPECT_EQ(ZTYP(slot::kTubesheetTubeSide), c.ambient);
        EXPECT_EQ(RAW_INPUT(97), 2.0f);
    }
}

// A vessel without a bundle (item 23 = 2): the tube side takes the shell
// side's conditions.
TEST_F(GeneralData, SameConditionsOnBothSides) {
    set_items({{23, 2}, {5, 200}, {7, 100}, {9, 15}});
    B_ASGGEN();
    EXPECT_EQ(ZTYP(slot::kTubeSide), 100.0f);
    EXPECT_EQ(TS_DESIGN_PRESSURE(), 100.0f);
    EXPECT_EQ(ZMAT(slot::kTubesheetTubeSide), 15.0f);
    EXPECT_EQ(TS_EXTERNAL_PRESSURE(), 15.0f);
    EXPECT_EQ(TS_DIFFERENTIAL_PRESSURE(), SS_DIFFERENTIAL_PRESSURE());
    EXPECT_EQ(ZNO(slot::kTubeSide), 200.0f);
    EXPECT_EQ(TS_VACUUM(), 15.0f);
}

TEST_F(GeneralData, VacuumTemperatureWhenSpecified) {
    set_items({{5, 300}, {6, 400}, {1102, 150}, {1103, 100}});
    INPUT_SPECIFIED(1102) = 1;  // item 1103 not flagged: the design temperature
    B_ASGGEN();
    EXPECT_EQ(ZDIMQ(slot::kShellSide), 150.0f);
    EXPECT_EQ(ZDIMQ(slot::kTubeSide), 400.0f);
}

// Front and rear head nozzles (locations 2 and 8) in pairs at 0/180 or
// 90/270 degrees set the arrangement, unless item 1150 is given.
TEST_F(GeneralData, HeadNozzleArrangement) {
    const float locations[4] = {2, 2, 8, 8};
    const float angles[4] = {90, 270, 0, 180};
    for (int k = 1; k <= 4; ++k) {
        RAW_INPUT(1870 + k) = locations[k - 1];
        RAW_INPUT(1885 + k) = angles[k - 1];
    }
    B_ASGGEN();
    EXPECT_EQ(ZDIMR(comp::kFrontPassPartition), 2.0f);
    EXPECT_EQ(ZDIMR(comp::kRearPassPartition), 1.0f);

    reset_run_state();
    RAW_INPUT(1150) = 3;
    INPUT_SPECIFIED(1150) = 1;
    B_ASGGEN();
    EXPECT_EQ(ZDIMR(comp::kFrontPassPartition), 3.0f);
    EXPECT_EQ(ZDIMR(comp::kRearPassPartition), 3.0f);
}

TEST_F(GeneralData, ImpingementPlateTypeAndWeights) {
    const float given[6] = {1, 2, 3, 4, 5, 6};
    const float mapped[6] = {1, 3, 2, 3, 2, 6};
    for (int k = 0; k < 6; ++k) {
        RAW_INPUT(1155) = given[k];
        B_ASGGEN();
        EXPECT_EQ(ZTYP(comp::kImpingementPlate), mapped[k]) << given[k];
    }
    RAW_INPUT(116) = 12000;  // shell-side contents
    RAW_INPUT(117) = 3000;
    B_ASGGEN();
    EXPECT_EQ(ZDIMA(slot::kExchanger), 15000.0f);
    RAW_INPUT(1765) = 20000;
    B_ASGGEN();
    EXPECT_EQ(ZDIMA(slot::kExchanger), 20000.0f);
}

// ---------------------------------------------------------------- front end 5

TEST_F(GeneralData, FrontEndFiveAsGiven) {
    set_items({{201, 5}, {202, 7}, {203, 1}, {204, 2}, {207, 1}, {1152, 4}});
    for (int c : {12, 3, 4, 17, 31}) ZMAT(c) = 1;
    B_ASGFHD();
    EXPECT_EQ(count(941), 0);
    EXPECT_EQ(EXCHANGER_TYPE(), 2.0f);
    for (int c : {12, 3, 4, 17, 31}) EXPECT_EQ(ZMAT(c), 0.0f) << c;
    EXPECT_EQ(RAW_INPUT(1152), 4.0f);
}

TEST_F(GeneralData, FrontEndFiveOverridesTheConfiguration) {
    set_items({{201, 5}, {202, 2}, {203, 3}});
    B_ASGFHD();
    EXPECT_EQ(count(941), 1);
    EXPECT_EQ(messages().front().kind, "Warning");
    EXPECT_EQ(RAW_INPUT(202), 7.0f);
    EXPECT_EQ(RAW_INPUT(203), 1.0f);
    EXPECT_EQ(RAW_INPUT(204), 2.0f);
    EXPECT_EQ(RAW_INPUT(207), 1.0f);
    EXPECT_EQ(RAW_INPUT(1152), 2.0f);
    EXPECT_EQ(ZDIMC(slot::kTubeSide), 2.0f);

    // Any other front end leaves everything.
    reset_run_state();
    RAW_INPUT(201) = 1;
    RAW_INPUT(202) = 2;
    B_ASGFHD();
    EXPECT_EQ(RAW_INPUT(202), 2.0f);
    EXPECT_EQ(EXCHANGER_TYPE(), 0.0f);
}

// ---------------------------------------------------------------- factors

TEST_F(GeneralData, TestPressureRatio) {
    struct Case {
        float test, design, factor_item, ratio;
    };
    const Case cases[] = {
        {0, 150, 0, 1.43f},         // nothing given
        {0, 150, 1.5f, 1.5f},       // the factor given
        {200, 150, 1.5f, 1.333333f},  // the given test pressure over the design pressure
    };
    for (const Case& c : cases) {
        reset_run_state();
        ZMAT(slot::kShellSide) = ZMAT(slot::kTubeSide) = c.test;
        ZTYP(slot::kShellSide) = ZTYP(slot::kTubeSide) = c.design;
        RAW_INPUT(61) = RAW_INPUT(62) = c.factor_item;
        B_ASGFAC();
        EXPECT_FLOAT_EQ(ZDIMI(comp::kShellRing), c.ratio) << c.test << " " << c.factor_item;
        EXPECT_FLOAT_EQ(ZDIMJ(comp::kShellRing), c.ratio) << c.test << " " << c.factor_item;
    }
    EXPECT_EQ(count(2003), 0);
}

// A test pressure with a design pressure of 0 leaves nothing to divide by:
// the factor stands and message 2003 names the design-pressure item.
TEST_F(GeneralData, TestPressureRatioWithoutDesignPressure) {
    ZMAT(slot::kShellSide) = 200;
    ZTYP(slot::kShellSide) = 0;
    ZMAT(slot::kTubeSide) = 300;
    ZTYP(slot::kTubeSide) = 250;
    CURRENT_COMPONENT() = 9;
    B_ASGFAC();
    EXPECT_FLOAT_EQ(ZDIMI(comp::kShellRing), 1.43f);
    EXPECT_FLOAT_EQ(ZDIMJ(comp::kShellRing), 1.2f);
    const auto m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].number, 2003);
    EXPECT_EQ(m[0].kind, "Warning");
    EXPECT_EQ(m[0].component, 124);
    EXPECT_EQ(m[0].value1, 7.0);
    EXPECT_EQ(CURRENT_COMPONENT(), 9.0f);
}

TEST_F(GeneralData, DesignFactorCopies) {
    for (int id = 51; id <= 74; ++id) RAW_INPUT(id) = static_cast<float>(id);
    set_items({{2, 3}, {579, 2}, {591, 3}});
    B_ASGFAC();
    expect_slots({
        {ZDIMO, comp::kTubes, 51.0f},
        {ZDIMI, comp::kFrontTubesheetBolting, 52.0f},
        {ZDIMI, comp::kShellConnection, 55.0f},
        {ZDIMJ, comp::kShellConnection, 56.0f},
        {ZDIMI, comp::kFrontConeLargeRing, 63.0f},  // items 61 and 62 are the test factors
        {ZDIMJ, comp::kFloatingHeadFactorD, 74.0f},
    });
    EXPECT_EQ(RAW_INPUT(579), 1.0f);  // AD 2000: flange kinds above 1 become 1
    EXPECT_EQ(RAW_INPUT(591), 1.0f);
}

}  // namespace
