// Input warnings: the scope of the design rules, packed floating heads, head
// codes, nozzle positions, flange pairs and the tube checks.
#include <gtest/gtest.h>

#include "assignment_fixture.h"
#include "services/message_recorder.h"
#include "input/input_warnings.h"
#include "input/unit_conversion.h"
#include "common/run_reset.h"

using namespace assign_test;

namespace {

class InputWarnings : public AssignmentRun {
protected:
    void SetUp() override {
        AssignmentRun::SetUp();
        us_run();
        DESIGN_CODE() = 1;
        TEMA_CLASS() = 1;
        EXCHANGER_TYPE() = 1;
        ZTYP(slot::kTubesheetShellSide) = 300;                 // a tubesheet temperature
        ZOD(comp::kTubes) = 0.75f;                 // tubes 3/4 in x 0.065 in on 15/16 in
        ZTKS(comp::kTubes) = 0.065f;
        ZDIMA(comp::kTubes) = 0.9375f;
    }
    static void us_run() {
        units(1);
        ZTKS(slot::kShellSide) = 1;
        LENGTH_PER_INCH() = 1;
        RUN_CONTROL(rc::kPressureFactor) = 1;
    }
    static void si_run() {
        units(2);
        ZTKS(slot::kShellSide) = 2;
        LENGTH_PER_INCH() = 25.4f;
        RUN_CONTROL(rc::kPressureFactor) = 0.006894757f;  // N/mm2 per psi
    }
};

// 60 in and 2000 psi: D x P = 120000 above 100000 (Note 508); the same unit
// without a bundle is outside no rule below 3000 psi. In SI the same unit is
// 1524 mm and 2000 x 0.006894757 = 13.7895 N/mm2.
TEST_F(InputWarnings, LargeDiameterTimesPressureIsNoted) {
    ZDIMD(slot::kExchanger) = 60;
    SS_DESIGN_PRESSURE() = 2000;
    B_WARN();
    EXPECT_EQ(count(508, 0), 1);
    EXPECT_EQ(messages()[0].kind, "Note");

    clear_message_table();
    EXCHANGER_TYPE() = 5;
    const int before = count(508);
    B_WARN();
    EXPECT_EQ(count(508), before);
    EXPECT_EQ(count(510), 0);

    EXCHANGER_TYPE() = 1;
    si_run();
    ZDIMD(slot::kExchanger) = 1524;
    SS_DESIGN_PRESSURE() = 13.7895f;
    B_WARN();
    EXPECT_EQ(count(508), before + 1);

    // 50 in at 1900 psi: 95000, inside every limit.
    us_run();
    ZDIMD(slot::kExchanger) = 50;
    SS_DESIGN_PRESSURE() = 1900;
    B_WARN();
    EXPECT_EQ(count(508), before + 1);
}

// Rear head W (82), TEMA class code 1: 200 psi on a 36 in shell is above the
// 150 psi allowed from 24 to 42 in (314); on a 20 in shell it is not; 400 F
// is above 375 F (315). Class code 2 allows up to 600 psi and any
// temperature.
TEST_F(InputWarnings, PackedFloatingHeadLimits) {
    struct Case {
        float tema, pressure, temperature, shell;
        int want314, want315;
    } cases[] = {
        {1, 200, 300, 36, 1, 0}, {1, 200, 300, 20, 0, 0}, {1, 100, 400, 20, 0, 1},
        {3, 80, 300, 48, 1, 0},  {1, 60, 300, 61, 1, 0},  {2, 500, 450, 36, 0, 0},
        {2, 610, 450, 36, 1, 0}, {4, 900, 450, 36, 0, 0},
    };
    for (const Case& c : cases) {
        clear_message_table();
        const int before314 = count(314);
        const int before315 = count(315);
        ZTYP(comp::kRearHeadCylinder) = 82;
        TEMA_CLASS() = c.tema;
        ZTYP(slot::kShellSide) = c.pressure;
        ZNO(slot::kShellSide) = c.temperature;
        ZOD(comp::kShell) = c.shell;
        B_WARN();
        EXPECT_EQ(count(314) - before314, c.want314) << c.tema << " " << c.pressure << " " << c.shell;
        EXPECT_EQ(count(315) - before315, c.want315) << c.tema << " " << c.temperature;
    }
    // SI: 200 psi = 13.79 bar, 36 in = 914.4 mm, 400 F = 204.44 C.
    si_run();
    clear_message_table();
    const int before314 = count(314);
    const int before315 = count(315);
    TEMA_CLASS() = 1;
    ZTYP(slot::kShellSide) = 13.79f;
    ZNO(slot::kShellSide) = 204.44f;
    ZOD(comp::kShell) = 914.4f;
    B_WARN();
    EXPECT_EQ(count(314) - before314, 1);
    EXPECT_EQ(count(315) - before315, 1);
}

TEST_F(InputWarnings, InvalidHeadCodes) {
    ZTYP(comp::kFrontHeadCylinder) = 40;
    ZTYP(comp::kRearHeadCylinder) = 41;
    B_WARN();
    EXPECT_EQ(count(138, 2), 1);
    EXPECT_EQ(count(138, 3), 0);
    clear_message_table();
    ZTYP(comp::kFrontHeadCylinder) = 21;
    ZTYP(comp::kRearHeadCylinder) = 40;
    B_WARN();
    EXPECT_EQ(count(138, 3), 1);
    clear_message_table();
    ZTYP(comp::kRearHeadCylinder) = 120;  // beyond the tables
    B_WARN();
    EXPECT_EQ(count(138, 3), 2);
}

TEST_F(InputWarnings, NozzlePositionChecks) {
    ZNO(comp::kNozzleFirst + 1) = 5;        // on the shell, no kettle
    ZDIMD(comp::kNozzlePad + 2) = 1;
    ZDIMB(comp::kNozzleFirst + 1) = 180;
    VESSEL_ORIENTATION() = 1;
    B_WARN();
    EXPECT_EQ(count(200, 62), 1);
    EXPECT_EQ(count(199, 62), 0);

    // A bottom nozzle of a horizontal unit on the channel (position 1).
    ZNO(comp::kNozzleFirst + 2) = 1;
    ZDIMB(comp::kNozzleFirst + 2) = 180;
    RUN_CONTROL(rc::kNozzlePositionChecks) = 1;
    B_WARN();
    EXPECT_EQ(count(199, 63), 1);
}

TEST_F(InputWarnings, StandardFlangeAgainstADesignedOne) {
    ZTYP(comp::kFrontTubesheetFlange) = 55;
    ZTYP(comp::kFrontShellFlange) = 0;
    B_WARN();
    EXPECT_EQ(count(163), 0);
    ZTYP(comp::kFrontShellFlange) = 20;
    B_WARN();
    EXPECT_EQ(count(163, 21), 1);
}

TEST_F(InputWarnings, TubesAndGeneralChecks) {
    ZTKS(comp::kTubes) = 0.4f;  // 0.75 in tube with 0.4 in wall
    ZDIMA(comp::kTubes) = 0.75f;
    TEMA_CLASS() = 5;
    ZTYP(slot::kTubesheetShellSide) = 0;
    B_WARN();
    EXPECT_EQ(count(141, 38), 1);
    EXPECT_EQ(count(155, 38), 1);
    EXPECT_EQ(count(131, 0), 1);
    EXPECT_EQ(count(325, 11), 1);

    // Without a bundle there are no tubes or tubesheets to check.
    clear_message_table();
    EXCHANGER_TYPE() = 5;
    const int before = count(141);
    B_WARN();
    EXPECT_EQ(count(141), before);
}

}  // namespace

// A design temperature below absolute zero is refused by its input item, as
// an Error of the run with the temperature and the item: -500 F (below
// -459.67 F) on the shell side (item 5), -300 C (below -273.15 C) on the tube
// side (item 6); -459 F and -273 C, just above, are accepted. A vacuum
// temperature counts only where the input gives it.
TEST_F(InputWarnings, DesignTemperatureBelowAbsoluteZeroIsRefused) {
    struct Case {
        int units;
        float shell, tube;
        int refused;  // 0 none, else the item refused
        float value;
    };
    const Case cases[] = {
        {1, -500, 100, 5, -500},  {1, -459, 100, 0, 0},  {1, 100, -460, 6, -460},
        {2, 40, -300, 6, -300},   {2, -273, 40, 0, 0},  {2, -274, 40, 5, -274},
    };
    for (const Case& c : cases) {
        // Each case a run of its own.
        TearDown();
        SetUp();
        if (c.units == 1) us_run();
        else si_run();
        ZNO(slot::kShellSide) = c.shell;
        ZNO(slot::kTubeSide) = c.tube;
        ZDIMQ(slot::kShellSide) = c.shell;  // the vacuum temperatures, not given
        ZDIMQ(slot::kTubeSide) = c.tube;
        const std::size_t before = messages().size();
        B_WARN();
        const std::vector<Message> all = messages();
        int found = 0;
        for (std::size_t k = before; k < all.size(); ++k) {
            if (all[k].number != msg::kTemperatureBelowAbsoluteZero) continue;
            ++found;
            EXPECT_EQ(all[k].kind, "Error");
            EXPECT_EQ(all[k].component, 0);
            EXPECT_FLOAT_EQ(static_cast<float>(all[k].value1), c.value);
            EXPECT_EQ(static_cast<int>(all[k].value2), c.refused);
        }
        EXPECT_EQ(found, c.refused == 0 ? 0 : 1) << c.units << " " << c.shell << " " << c.tube;
    }
    // The input checks run again when the calculation restarts; the run
    // refuses the temperature once.
    TearDown();
    SetUp();
    ZNO(slot::kShellSide) = ZDIMQ(slot::kShellSide) = -500;
    ZNO(slot::kTubeSide) = ZDIMQ(slot::kTubeSide) = 100;
    const std::size_t before = messages().size();
    B_WARN();
    B_WARN();
    const std::vector<Message> all = messages();
    int found = 0;
    for (std::size_t k = before; k < all.size(); ++k) found += all[k].number == msg::kTemperatureBelowAbsoluteZero;
    EXPECT_EQ(found, 1);
}

// A dimension above 10000 in (254 m) either way is named by its item as an
// Error, measured in the input file's length unit whatever system the run
// works in (the items hold the file's values): the kettle cylinder at 1E17
// in, a shell of 300000 mm (300000 / 25.4 = 11811 in); 9999 in and 250000 mm
// (9843 in) pass unnamed, also in a run switched to the other system (a
// 10500 mm tube is 413 in, 32000 in is 812.8 m), and so does an item not
// given (0). The front head cylinder (479, 481) and a nozzle's diameter
// (1855 + 1) are dimensions too.
TEST_F(InputWarnings, ADimensionBeyondAnyExchangerIsNamed) {
    struct Case {
        int file_units;
        int run_units;
        std::int64_t item;
        float value;
        bool named;
    };
    const Case cases[] = {
        {1, 1, in::kKettleOutsideDiameter, 1e17f, true},   {1, 1, in::kShellOutsideDiameter, 9999.0f, false},
        {2, 2, in::kShellOutsideDiameter, 300000.0f, true}, {2, 2, in::kTubeLength, 250000.0f, false},
        {1, 1, in::kTubePitch, -2e4f, true},                {1, 1, in::kShellOutsideDiameter, -1e20f, true},
        {2, 1, in::kTubeLength, 10500.0f, false},           {1, 2, in::kShellOutsideDiameter, 32000.0f, true},
        {2, 1, in::kShellOutsideDiameter, 300000.0f, true}, {1, 2, in::kShellOutsideDiameter, 9999.0f, false},
        {1, 1, 479, 1e17f, true},                           {1, 1, 481, 1e17f, true},
        {1, 1, 1856, 1e17f, true},                          {2, 2, 1856, 200000.0f, false},
    };
    for (const Case& c : cases) {
        clear_message_table();
        if (c.run_units == 1) us_run();
        else si_run();
        RAW_INPUT(in::kInputUnitSystem) = static_cast<float>(c.file_units);
        RAW_INPUT(c.item) = c.value;
        const std::size_t before = messages().size();
        // A restarted design checks its input again: the item is named once.
        B_WARN();
        B_WARN();
        RAW_INPUT(c.item) = 0.0f;
        RAW_INPUT(in::kInputUnitSystem) = 0.0f;
        const std::vector<Message> all = messages();
        int found = 0;
        for (std::size_t k = before; k < all.size(); ++k) {
            if (all[k].number != msg::kDimensionBeyondScale) continue;
            ++found;
            EXPECT_EQ(all[k].kind, "Error");
            EXPECT_EQ(static_cast<std::int64_t>(all[k].value1), c.item);
            EXPECT_FLOAT_EQ(static_cast<float>(all[k].value2), c.value);
        }
        EXPECT_EQ(found, c.named ? 1 : 0) << c.item << " " << c.value << " file " << c.file_units;
    }
}

// A choice item at a value none of its choices is named by item and value,
// once though a restarted design checks its input again: the design code
// (1 to 4), the ASME division and class (1 to 4), the TEMA front end (1 to
// 5), rear end (1 to 8) and shell (1 to 10), and a nozzle's orientation
// (within a full turn, for its nozzle), and any other choice item at a value
// that is not a whole number; 0 is an item not given.
TEST_F(InputWarnings, AChoiceAtNoneOfItsValuesIsNamed) {
    struct Case {
        std::int64_t item;
        float value;
        bool named;
        std::int64_t component;
    };
    const Case cases[] = {
        {in::kDesignCode, -1e35f, true, 0},   {in::kDesignCode, 4.0f, false, 0},  {in::kDesignCode, 0.0f, false, 0},
        {in::kDivisionClass, 1e35f, true, 0}, {in::kDivisionClass, 2.0f, false, 0},
        {in::kShellCode, 3e38f, true, 0},     {in::kShellCode, 10.0f, false, 0},
        {in::kRearEndCode, 1e30f, true, 0},   {in::kRearEndCode, 8.0f, false, 0},
        {in::kFrontEndCode, -1e35f, true, 0}, {in::kFrontEndCode, 5.0f, false, 0},
        {1885 + 1, 1e30f, true, 61},          {1885 + 3, -270.0f, false, 63},     {1885 + 10, 361.0f, true, 70},
        // Every other choice item holds a whole number: a joint kind of 1.5
        // or a tube-joint type of 2.5 is none of their choices.
        {in::kExpansionJointKind, 1.5f, true, 0}, {in::kExpansionJointKind, 8.0f, false, 0},
        {in::kTubeJointType, 2.5f, true, 0},      {in::kTubeJointType, -1.0f, false, 0},
    };
    for (const Case& c : cases) {
        clear_message_table();
        us_run();
        RAW_INPUT(c.item) = c.value;
        const std::size_t before = messages().size();
        B_WARN();
        B_WARN();
        RAW_INPUT(c.item) = 0.0f;
        const std::vector<Message> all = messages();
        int found = 0;
        for (std::size_t k = before; k < all.size(); ++k) {
            if (all[k].number != msg::kChoiceOutOfRange) continue;
            ++found;
            EXPECT_EQ(all[k].kind, "Error");
            EXPECT_EQ(all[k].component, c.component);
            EXPECT_EQ(static_cast<std::int64_t>(all[k].value1), c.item);
            EXPECT_FLOAT_EQ(static_cast<float>(all[k].value2), c.value);
        }
        EXPECT_EQ(found, c.named ? 1 : 0) << c.item << " " << c.value;
    }
}

// An item a unit change converts in place (the given tube span, item 1241) is
// measured in the run's unit after the change: 5000 in is 127000 mm in a US
// input run in SI, no size beyond an exchanger's; 20000 in (508000 mm) is.
TEST_F(InputWarnings, AnItemConvertedInPlaceIsMeasuredInTheRunsUnit) {
    for (const float span : {5000.0f, 20000.0f}) {
        clear_message_table();
        reset_run_state();
        us_run();
        RAW_INPUT(in::kInputUnitSystem) = 1.0f;
        RAW_INPUT(in::kGivenTubeSpan) = span;
        B_UNITCV();
        LENGTH_PER_INCH() = 25.4f;
        const std::size_t before = messages().size();
        B_WARN();
        int found = 0;
        const std::vector<Message> all = messages();
        for (std::size_t k = before; k < all.size(); ++k)
            if (all[k].number == msg::kDimensionBeyondScale && all[k].value1 == in::kGivenTubeSpan) ++found;
        EXPECT_EQ(found, span > 10000.0f ? 1 : 0) << span;
    }
}
