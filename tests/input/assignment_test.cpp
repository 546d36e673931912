// The input assignment driver: option lines and the trace switch, the
// families it calls under their conditions, the unit count, the kettle weir,
// cladding, nozzle end flags, baffle layout, spans and end spacings.
#include <gtest/gtest.h>

#include <string>

#include "assignment_fixture.h"
#include "common/interface_tables.h"
#include "common/trace_control.h"
#include "input/assignment.h"
#include "input/change_codes.h"

namespace {

using assign_test::AssignmentRun;

class Assign : public AssignmentRun {};

// ---------------------------------------------------------------- option lines

TEST_F(Assign, OptionLinesFillTheTraceWords) {
    OPTION_LINES(1).assign("TRACBCYL");
    B_ASSIGN();
    EXPECT_EQ(TRACE_CONTROL.word(1), "TRAC");
    EXPECT_EQ(TRACE_CONTROL.word(2), "BCYL");
    EXPECT_EQ(TRACE_CONTROL.words.view().substr(8), std::string(392, ' '));
    EXPECT_TRUE(detail_trace_on(1, "BCYL"));
}

// The trace switch of the change codes (applied before the assignment) stays
// in force over the option lines, on both option lines it sets.
TEST_F(Assign, TraceSwitchOfTheChangeCodesIsKept) {
    OPTION_LINES(1).assign("BEM 24 in exchanger");
    OPTION_LINES(2).assign("Second title line");
    set_trace_switch("DBUG");
    B_ASSIGN();
    EXPECT_EQ(TRACE_CONTROL.word(1), "TRAC");
    EXPECT_EQ(TRACE_CONTROL.word(2), "DBUG");
    EXPECT_EQ(TRACE_CONTROL.word(3), "n ex");  // the rest of line 1 as it stands
    EXPECT_EQ(TRACE_CONTROL.word(21), "TRAC");
    EXPECT_EQ(TRACE_CONTROL.word(22), "DBUG");
    EXPECT_EQ(TRACE_CONTROL.word(23), "itle");
    EXPECT_TRUE(detail_trace_on(1, "DBUG"));
    EXPECT_TRUE(detail_trace_on(2, "DBUG"));

    // A second pass gives the same words.
    B_ASSIGN();
    EXPECT_EQ(TRACE_CONTROL.word(2), "DBUG");
    EXPECT_EQ(TRACE_CONTROL.word(22), "DBUG");
}

// The same through the change codes themselves, in both of their passes.
TEST_F(Assign, TraceStatementOfTheChangeCodesHoldsOverTheOptionLines) {
    OPTION_LINES(1).assign("Title line of the job");
    CHANGE_CODE_LINES(1).assign("XXXX=2");
    std::int64_t new_units = 0;
    std::int64_t requested = 0;
    B_CHANGE(1, new_units, 7, requested);
    B_ASSIGN();
    EXPECT_TRUE(detail_trace_on(1, "BCOV"));
    EXPECT_TRUE(detail_trace_on(2, "BCOV"));
    B_CHANGE(1, new_units, 7, requested);  // the output driver's pass
    EXPECT_TRUE(detail_trace_on(1, "BCOV"));
}

// A switch that names no area keeps the option line's area.
TEST_F(Assign, TraceSwitchWithoutAnAreaKeepsTheOptionLinesArea) {
    OPTION_LINES(1).assign("TRACSPCF");
    set_trace_switch("");
    B_ASSIGN();
    EXPECT_EQ(TRACE_CONTROL.word(1), "TRAC");
    EXPECT_EQ(TRACE_CONTROL.word(2), "SPCF");
    EXPECT_EQ(TRACE_CONTROL.word(21), "TRAC");
    EXPECT_EQ(TRACE_CONTROL.word(22), "SPCF");
}

TEST_F(Assign, SendsItsTraceLine) {
    B_ASSIGN();
    bool seen = false;
    for (const HostLine& l : host_lines())
        if (l.text == " B_ASSIGN - Assigning input variables" && l.level == 1) seen = true;
    EXPECT_TRUE(seen);
}

// ---------------------------------------------------------------- configuration

// End codes not given count as 2 (bonnets) for the head types; the items stay 0.
TEST_F(Assign, EndCodesNotGivenCountAsBonnets) {
    B_ASSIGN();
    EXPECT_EQ(RAW_INPUT(201), 0.0f);
    EXPECT_EQ(RAW_INPUT(202), 0.0f);
    expect_slots({
        {ZTYP, comp::kFrontHeadCylinder, 21.0f},  // kind not given: ellipsoidal head with its cylinder
        {ZTYP, comp::kFrontHeadCover, 2.0f},
        {ZTYP, comp::kRearHeadCylinder, 23.0f},  // no rear cylinder material, passes not given
        {ZTYP, comp::kRearHeadCover, 2.0f},
    });
    EXPECT_EQ(EXCHANGER_TYPE(), 1.0f);
}

TEST_F(Assign, ShellCodeTenIsWarnedAboutAndTakenAsOne) {
    RAW_INPUT(203) = 10;
    B_ASSIGN();
    EXPECT_EQ(count(797), 1);
    EXPECT_EQ(RAW_INPUT(203), 1.0f);
    EXPECT_EQ(ZTYP(comp::kShell), 10.0f);
}

// A kettle assigns its cylinder 127 and its reducer 126; the weir stays only
// with a nozzle behind it (location 8) or when item 1755 asks for it.
TEST_F(Assign, KettleCylinderReducerAndWeir) {
    const auto kettle = [] {
        set_items({
            {202, 6},
            {203, 6},
            {551, 1},  // kettle cylinder material
            {554, 60},  // outside diameter, in
            {556, 0.5f},  // thickness
            {1401, 7},  // weir material
        });
    };
    kettle();
    B_ASSIGN();
    expect_slots({
        {ZMAT, comp::kKettleShell, 1.0f},
        {ZOD, comp::kKettleShell, 60.0f},
        {ZTKS, comp::kKettleShell, 0.5f},
        {ZTYP, comp::kKettleReducer, 6.0f},  // a cone
        {ZMAT, comp::kKettleReducer, 1.0f},  // the kettle cylinder's material
    });
    EXPECT_EQ(EXCHANGER_TYPE(), 4.0f);
    EXPECT_EQ(ZTYP(comp::kKettleWeir), -1.0f);
    EXPECT_EQ(ZMAT(comp::kKettleWeir), 0.0f);

    struct Case {
        float weir_item;
        float nozzle_location;
        bool weir;
    };
    const Case cases[] = {{1, 0, true}, {0, 8, true}, {2, 8, false}, {0, 7, false}};
    for (const Case& c : cases) {
        reset_run_state();
        units(1);
        kettle();
        RAW_INPUT(1755) = c.weir_item;
        nozzle(5, c.nozzle_location);
        B_ASSIGN();
        EXPECT_EQ(ZTYP(comp::kKettleWeir), c.weir ? 0.0f : -1.0f) << c.weir_item << " " << c.nozzle_location;
        EXPECT_EQ(ZMAT(comp::kKettleWeir), c.weir ? 7.0f : 0.0f) << c.weir_item << " " << c.nozzle_location;
    }
}

// Small sets of items and the slots they fill. A shell above 24 in keeps
// both reference diameters (a pipe of 24 in or less keeps only one, see the
// component options); a front cover of kind 6 gives head code 25.
TEST_F(Assign, SmallSetsOfItemsFillTheirSlots) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        std::vector<MasterSlot> slots;
    } const cases[] = {
        {"a reducer outside a kettle when asked for", {{401, 1}, {402, 3}},
         {{ZTYP, comp::kKettleReducer, 6.0f}, {ZMAT, comp::kKettleReducer, 3.0f}}},
        {"no bundle takes the shell side's mill tolerance", {{23, 2}, {1754, 12.5f}, {1753, 10}},
         {{ZTKS, slot::kTubeSide, 5.0f} /* the exchanger type */, {ZDIMD, slot::kTubeSideMore, 12.5f}}},
        {"reference diameters default to the shell's", {{454, 30}, {455, 29.25f}},
         {{ZDIMD, slot::kExchanger, 30.0f}, {ZDIME, slot::kExchanger, 29.25f}}},
        {"junction rings of a conical head", {{251, 6}, {220, 1107}, {301, 6}},
         {{ZTYP, comp::kFrontHeadCylinder, 25.0f},
          {ZMAT, comp::kFrontConeLargeRing, 1107.0f},
          {ZMAT, comp::kFrontConeSmallRing, 1107.0f},
          {ZTYP, comp::kRearHeadCylinder, 25.0f},
          {ZMAT, comp::kRearConeLargeRing, 0.0f} /* item 221 not given */}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        set_items(c.items);
        B_ASSIGN();
        expect_slots(c.slots);
    }
}

// Design pressures in stress units for the tables: psi, bar / 10 = N/mm2,
// kgf/cm2 / 100 = kgf/mm2.
TEST_F(Assign, SidePressureCopies) {
    struct Case {
        float units, shell, tube, expected_shell, expected_tube;
    };
    const Case cases[] = {{1, 150, 250, 150, 250}, {2, 10, 40, 1.0f, 4.0f}, {3, 10, 40, 0.1f, 0.4f}};
    for (const Case& c : cases) {
        reset_run_state();
        units(c.units);
        RAW_INPUT(7) = c.shell;
        RAW_INPUT(8) = c.tube;
        B_ASSIGN();
        EXPECT_FLOAT_EQ(ZDIMR(slot::kShellSide), c.expected_shell) << c.units;
        EXPECT_FLOAT_EQ(ZDIMR(slot::kTubeSide), c.expected_tube) << c.units;
    }
}

// ---------------------------------------------------------------- unit count

TEST_F(Assign, UnitCount) {
    struct Case {
        float units, item137, diameter;  // diameter in the input's length unit
        int given;                       // how many of items 3861..3864
        float expected;
        int message457;
    };
    const Case cases[] = {
        {1, 3, 24, 0, 3, 1},      // given directly
        {1, 0, 60, 4, 2, 1},      // 48 < D <= 72 in: at most 2
        {1, 0, 80, 4, 4, 1},      // above 72 in: as many as given
        {1, 0, 36, 4, 3, 1},      // 24 < D <= 48 in: at most 3
        {1, 0, 20, 4, 4, 1},      // up to 24 in: as many as given
        {2, 0, 1524, 4, 2, 1},    // 1524 mm = 60 in
        {1, 0, 60, 1, 1, 0},      // one unit: no message
        {1, 5, 60, 4, 0, 0},      // item 137 = 5: no count from the items
    };
    for (const Case& c : cases) {
        reset_run_state();
        units(c.units);
        RAW_INPUT(137) = c.item137;
        RAW_INPUT(454) = c.diameter;
        for (int k = 0; k < 4; ++k) RAW_INPUT(3861 + k) = k < c.given ? 1.0f : 0.0f;
        B_ASSIGN();
        EXPECT_EQ(ZDIMM(comp::kShell), c.expected) << c.item137 << " " << c.diameter;
        EXPECT_EQ(count(457), c.message457) << c.item137 << " " << c.diameter;
        fresh_results();
    }
}

// ---------------------------------------------------------------- cladding

TEST_F(Assign, CladdingSwitchOffWritesNoCladding) {
    set_items({{184, 0}, {185, 2}, {452, 1200}, {462, 0.25f}});
    B_ASSIGN();
    EXPECT_EQ(ZDIMT(cmw::kCladdingOption), 0.0f);
    EXPECT_EQ(ZDIMT(comp::kShell), 0.0f);
    EXPECT_EQ(ZDIMV(comp::kShell), 0.0f);
}

// With the switch on, each component with a cladding material takes its
// thickness, or 1/8 in (3 mm) when none is given.
TEST_F(Assign, CladdingPerComponent) {
    for (float system : {1.0f, 2.0f}) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        units(system);
        set_items({
            {184, 1},
            {452, 1200},  // shell cladding material, no thickness
            {502, 1201},  // rear-head cylinder, 0.2
            {512, 0.2f},
            {270, 0.3f},  // front cover cladding thickness only
            {1004, 1202},  // front tubesheet cladding material
        });
        B_ASSIGN();
        const float default_thickness = system == 1.0f ? 0.125f : 3.0f;
        expect_slots({
            {ZDIMT, comp::kShell, 1200.0f}, {ZDIMV, comp::kShell, default_thickness},
            {ZDIMT, comp::kRearHeadCylinder, 1201.0f}, {ZDIMV, comp::kRearHeadCylinder, 0.2f}
        });
        // The front cover takes the tubesheet's cladding material and its own
        // thickness; the cladding option becomes 2 in the input.
        EXPECT_EQ(RAW_INPUT(253), 1202.0f);
        EXPECT_EQ(ZDIMT(comp::kFrontHeadCover), 1202.0f);
        EXPECT_EQ(ZDIMV(comp::kFrontHeadCover), 0.3f);
        EXPECT_EQ(RAW_INPUT(185), 2.0f);
        EXPECT_EQ(ZDIMT(comp::kFrontHeadCylinder), 0.0f);  // no material given
    }
}

// Cladding rules of the sides under design code 1 (item 15 shell-side and
// 16 tube-side radiography, item 185 the cladding option).
TEST_F(Assign, CladdingRulesOfTheSides) {
    struct Case {
        float radiography, option, rule;
        int message931;
    };
    const Case cases[] = {{2, 2, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0}, {1, 1, 0, 1}};
    for (const Case& c : cases) {
        reset_run_state();
        units(1);
        RAW_INPUT(184) = 1;
        RAW_INPUT(185) = c.option;
        RAW_INPUT(15) = RAW_INPUT(16) = c.radiography;
        fresh_results();
        B_ASSIGN();
        EXPECT_EQ(ZDIMT(cmw::kShellCladdingRule), c.rule) << c.radiography << " " << c.option;
        EXPECT_EQ(ZDIMS(cmw::kTubeCladdingRule), c.rule) << c.radiography << " " << c.option;
        // One line per side: the assignment runs for component 0, whose
        // findings the recorder sends every time.
        EXPECT_EQ(count(931, 0), 2 * c.message931) << c.radiography << " " << c.option;
    }
}

// ---------------------------------------------------------------- nozzle end flags

TEST_F(Assign, NozzleEndFlagGoesToTheRearEndNozzle) {
    RAW_INPUT(203) = 1;
    nozzle(2, 3);
    nozzle(5, 6);
    B_ASSIGN();
    EXPECT_EQ(ZDIMK(cmw::kNozzleEndChoice), 2.0f);
    EXPECT_EQ(ZDIMC(comp::kNozzleFirst + 4), 1.0f);
    EXPECT_EQ(ZDIMC(comp::kNozzleFirst + 1), 2.0f);
    EXPECT_EQ(count(881), 1);
    EXPECT_EQ(count(882), 0);
}

TEST_F(Assign, NozzleEndFlagGoesToTheOnlyEndNozzle) {
    RAW_INPUT(203) = 1;
    nozzle(2, 3);
    B_ASSIGN();
    EXPECT_EQ(ZDIMK(cmw::kNozzleEndChoice), 1.0f);
    EXPECT_EQ(ZDIMC(comp::kNozzleFirst + 1), 1.0f);
    EXPECT_EQ(count(882), 1);
}

TEST_F(Assign, NozzleEndFlagGivenOrNotNeeded) {
    RAW_INPUT(203) = 1;
    nozzle(1, 7, 1);  // flagged already
    nozzle(2, 3, 2);
    B_ASSIGN();
    EXPECT_EQ(ZDIMK(cmw::kNozzleEndChoice), 2.0f);
    EXPECT_EQ(ZDIMC(comp::kNozzleFirst), 1.0f);
    EXPECT_EQ(ZDIMC(comp::kNozzleFirst + 1), 2.0f);
    EXPECT_EQ(count(881) + count(882), 0);

    // No nozzle at a shell end: no flag changes.
    reset_run_state();
    RAW_INPUT_BLOCK = {};
    units(1);
    RAW_INPUT(203) = 1;
    nozzle(1, 2);
    nozzle(2, 5);
    B_ASSIGN();
    EXPECT_EQ(ZDIMK(cmw::kNozzleEndChoice), 0.0f);
    EXPECT_EQ(ZDIMC(comp::kNozzleFirst), 0.0f);
    EXPECT_EQ(ZDIMC(comp::kNozzleFirst + 1), 0.0f);
}

// ---------------------------------------------------------------- baffles

TEST_F(Assign, SpansByBaffleType) {
    struct Case {
        float type, longest_span, addition;
    };
    // Central spacing 10: segmental baffles leave two spaces unsupported.
    const Case cases[] = {{1, 20, 10}, {3, 20, 10}, {4, 10, 0}, {7, 10, 0}};
    for (const Case& c : cases) {
        reset_run_state();
        units(1);
        RAW_INPUT(203) = 1;
        bundle(100, 10, 9, c.type);
        B_ASSIGN();
        EXPECT_EQ(ZDIMY(comp::kTieRods), c.longest_span) << c.type;
        EXPECT_EQ(ZDIMW(comp::kTieRods), c.addition) << c.type;
        EXPECT_EQ(ZDIMX(comp::kBaffles), 80.0f) << c.type;  // 10 x (9 - 1)
    }
    // No baffles: the whole tube length is unsupported.
    reset_run_state();
    units(1);
    bundle(100, 10, 9, 8);
    B_ASSIGN();
    expect_slots({
        {ZDIMY, comp::kBaffles, 100.0f}, {ZNO, comp::kBaffles, 0.0f}, {ZDIME, comp::kBaffles, 0.0f},
        {ZDIMY, comp::kTieRods, 0.0f}
    });
}

TEST_F(Assign, BaffleCountsOfSplitFlowShells) {
    struct Case {
        float shell, given, baffles;
        int message;
        std::vector<MasterSlot> slots;
    } const cases[] = {
        // Central length 10 x (6 - 2) = 40, centre spacing 2 x 10 = 20.
        {3, 7, 6, 883,
         {{ZDIMY, comp::kShellSideEnds, 20.0f}, {ZDIMX, comp::kBaffles, 60.0f},
          {ZDIMY, comp::kFrontPassPartition, 1.0f}}},
        // Central 10 x (8 - 4) = 40, two centre spacings of 20 and the middle
        // one equal to them: 40 + 2 x 20 + 20 = 100.
        {4, 10, 8, 884,
         {{ZDIMY, comp::kShellSideEnds, 20.0f}, {ZDIMY, comp::kTubeSideEnds, 20.0f},
          {ZDIMX, comp::kBaffles, 100.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shell " + std::to_string(c.shell));
        TearDown();
        SetUp();
        RAW_INPUT(203) = c.shell;
        bundle(100, 10, c.given);
        B_ASSIGN();
        EXPECT_EQ(ZNO(comp::kBaffles), c.baffles);
        EXPECT_EQ(count(c.message), 1);
        expect_slots(c.slots);
    }
}

// A split-flow shell whose centre spacing is given: the span at the centre
// nozzle is half of it plus the segmental addition.
TEST_F(Assign, CentreSpacingGivesTheLongestSpan) {
    RAW_INPUT(203) = 3;
    RAW_INPUT(1262) = 30;
    bundle(100, 10, 6);
    B_ASSIGN();
    EXPECT_EQ(ZDIMY(comp::kShellSideEnds), 30.0f);
    EXPECT_EQ(ZDIMX(comp::kBaffles), 70.0f);                // 10 x 4 + 30
    EXPECT_EQ(ZDIMY(comp::kTieRods), 25.0f);                // max(2 x 10, 30 / 2 + 10)
    EXPECT_EQ(ZDIMX(comp::kShellSideEnds) + ZDIMX(comp::kTubeSideEnds), 30.0f);    // the rest of the tube length
}

// Support plates between full-support baffles (type 5) divide the span:
// item 1236 plates per space, 1237 and 1238 at the ends.
TEST_F(Assign, SupportPlatesDivideTheSpan) {
    set_items({{203, 1}, {1236, 1}, {1237, 2}, {1238, 3}});
    bundle(100, 10, 9, 5);
    B_ASSIGN();
    EXPECT_EQ(ZDIMO(comp::kBaffles), 13.0f);  // 1 x (9 - 1) + 3 + 2
    EXPECT_EQ(ZDIMY(comp::kTieRods), 5.0f);   // 10 / (1 + 1)
}

// Item 1236 = -1 would divide the span by zero: the span stays, the input is
// named in message 2003 for the baffles.
TEST_F(Assign, SupportPlateCountOfMinusOneIsGuarded) {
    RAW_INPUT(203) = 1;
    RAW_INPUT(1236) = -1;
    CURRENT_COMPONENT() = 7;
    bundle(100, 10, 9, 5);
    B_ASSIGN();
    EXPECT_EQ(ZDIMY(comp::kTieRods), 10.0f);
    EXPECT_EQ(ZDIMO(comp::kBaffles), 0.0f);
    ASSERT_EQ(count(2003, 39), 1);
    for (const assign_test::Message& m : messages())
        if (m.number == 2003) {
            EXPECT_EQ(m.kind, "Warning");
            EXPECT_EQ(m.value1, 1236.0);
            EXPECT_EQ(m.value2, -1.0);
        }
}

// ---------------------------------------------------------------- end spacings

// Tube length 100, central spacing 10, 9 baffles on a one-pass shell: central
// length 80, so inlet + outlet = 20.
TEST_F(Assign, EndSpacings) {
    struct Case {
        float rear_end, inlet, outlet, expected_inlet, expected_outlet;
        int message250;
    };
    const Case cases[] = {
        {1, 10, 10, 10, 10, 0},  // both given and adding up: kept
        {1, 12, 10, 10, 10, 1},  // 12 + 80 + 10 = 102: both become (100 - 80) / 2
        {1, 12, 0, 12, 8, 0},    // only the inlet: the outlet takes the rest
        {1, 0, 7, 13, 7, 0},     // only the outlet
        {1, 0, 0, 10, 10, 0},    // neither: halves
        {5, 0, 0, 4, 16, 0},     // floating head, US: 12 in at the rear, (100 - 12 - 80) / 2 = 4
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        units(1);
        fresh_results();
        set_items({{202, c.rear_end}, {203, 1}, {222, c.inlet}, {223, c.outlet}});
        CURRENT_COMPONENT() = 5;
        bundle(100, 10, 9);
        B_ASSIGN();
        EXPECT_EQ(ZDIMX(comp::kBaffles), 80.0f);
        EXPECT_FLOAT_EQ(ZDIMX(comp::kShellSideEnds), c.expected_inlet) << c.inlet << " " << c.outlet;
        EXPECT_FLOAT_EQ(ZDIMX(comp::kTubeSideEnds), c.expected_outlet) << c.inlet << " " << c.outlet;
        EXPECT_EQ(count(250, 39), c.message250) << c.inlet << " " << c.outlet;
        if (c.rear_end == 5) {
            EXPECT_EQ(ZDIMP(comp::kBaffles), 0.0f);
            EXPECT_EQ(ZDIMZ(comp::kShellSideEnds), 12.0f);
        }
    }
}

// The rear-end allowance of floating heads (300 mm) and U-bundles (10 mm) in
// an SI run: tube length 6000, central spacing 500, 9 baffles, central
// length 4000.
TEST_F(Assign, RearEndAllowanceInSi) {
    struct Case {
        float rear_end, allowance, inlet, outlet, support_kind;
    };
    const Case cases[] = {
        {5, 300, 850, 1150, 0},   // (6000 - 300 - 4000) / 2
        {7, 10, 995, 1005, 1},    // (6000 - 10 - 4000) / 2
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        units(2);
        RAW_INPUT(202) = c.rear_end;
        RAW_INPUT(203) = 1;
        bundle(6000, 500, 9);
        B_ASSIGN();
        EXPECT_EQ(ZDIMZ(comp::kShellSideEnds), c.allowance) << c.rear_end;
        EXPECT_FLOAT_EQ(ZDIMX(comp::kShellSideEnds), c.inlet) << c.rear_end;
        EXPECT_FLOAT_EQ(ZDIMX(comp::kTubeSideEnds), c.outlet) << c.rear_end;
        EXPECT_EQ(ZDIMP(comp::kBaffles), c.support_kind) << c.rear_end;
    }
}

// U-bundle support of the bends by item 1651, or by item 297.
TEST_F(Assign, UBundleSupportKinds) {
    struct Case {
        float item1651, item297, shell, kind, flag, distance;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0, 0.3937f},  // 10 mm in inches
        {3, 0, 1, 2, 3, 0},
        {5, 0, 1, 2, 1, 0},
        {0, 3, 1, 3, 1, 0.3937f},
        {0, 2, 1, 2, 0, 0},
        {0, 4, 7, 4, 1, 0.3937f},
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        units(1);
        set_items({{202, 7}, {203, c.shell}, {1651, c.item1651}, {297, c.item297}});
        bundle(100, 10, 9);
        B_ASSIGN();
        EXPECT_EQ(ZDIMP(comp::kBaffles), c.kind) << c.item1651 << " " << c.item297;
        EXPECT_EQ(ZDIMQ(comp::kBaffles), c.flag) << c.item1651 << " " << c.item297;
        EXPECT_EQ(ZDIMZ(comp::kShellSideEnds), c.distance) << c.item1651 << " " << c.item297;
    }
}

}  // namespace
