// The calculation driver: the modules in their order and under their
// conditions, the geometry loop with its re-entries, the single restart, the
// head redo, the support and saddle loops with their limits, the recompute
// from the body flanges, the driver's own messages and hand-over files, and a
// second run that starts its loops afresh.
//
// The modules are not built yet; where a loop depends on what a module hands
// back, the test plays the module's part as it returns (driver_fixture.h).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/nozzle_load_runs.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "driver_fixture.h"
#include "engine/calculation_driver.h"
#include "engine/handover_files.h"
#include "platform/tessin.h"
#include "services/message_recorder.h"

namespace {

using Calls = std::vector<std::string>;

// Input processing, design basis and component set-up of a plain pass.
const Calls kSetUp = {"B_CHANGE", "B_ASSIGN", "B_PLSET", "B_SETMEA", "B_WARN", "B_PROPDM",
                      "B_GENSET", "B_NZSET",  "B_FLSET", "B_ANSI",   "B_MATREC"};

Calls joined(std::initializer_list<Calls> parts) {
    Calls out;
    for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class CalculationDriver : public DriverRun {
protected:
    void SetUp() override {
        DriverRun::SetUp();
        // The test exchanger has no shell for the Zick analysis to work on, so
        // the saddles stay where the support dimensions put them unless a
        // test moves them.
        after("B_MASS2", [] { placed = {ZDIMA(comp::kSupportFirst), ZDIMA(comp::kSupportFirst + 1)}; });
        after("B_ZICANA", [] {
            saddles_stay();
            ZARR25(slot::kTubesheetShellSide) = 0.0f;
        });
    }
    // The saddle positions before the Zick analysis.
    static inline std::array<float, 2> placed{};
    static void saddles_stay() {
        ZDIMA(comp::kSupportFirst) = placed[0];
        ZDIMA(comp::kSupportFirst + 1) = placed[1];
    }
    // A horizontal exchanger with a tube bundle and saddles.
    static void horizontal_with_saddles() {
        EXCHANGER_TYPE() = 1.0f;
        ZDIMC(slot::kExchanger) = 1.0f;
        ZMAT(comp::kSupportFirst) = 1.0f;
    }
    static void vertical_with_supports() {
        EXCHANGER_TYPE() = 1.0f;
        ZDIMC(slot::kExchanger) = 2.0f;
        ZMAT(comp::kSupportFirst) = 1.0f;
    }
};

// ---------------------------------------------------------------------------
// Order of the modules.

TEST_F(CalculationDriver, AHorizontalExchangerRunsEveryModuleInItsPlace) {
    RAW_INPUT(131) = 2.0f;   // radiography of the shell side
    RAW_INPUT(224) = 4.0f;   // nozzle loads by the WRC and the parametric methods
    RAW_INPUT(1799) = 2.0f;  // user design loads on the shell
    RAW_INPUT(243) = 2.0f;   // Division 2 saddle check
    exchanger([] {
        horizontal_with_saddles();
        ZTYP(comp::kShell) = 61.0f;              // a kettle shell
        ZTYP(comp::kFrontHeadCylinder) = 34.0f;  // high-pressure closure
    });
    B_bmain1();
    EXPECT_EQ(calls(), joined({{"B_CHANGE", "B_ASSIGN", "B_PLSET", "B_SETMEA", "B_WARN", "B_PROPDM", "B_GENSET",
                                "B_RADSET", "B_NZSET", "B_FLSET", "B_ANSI", "B_MATREC"},
                               {"B_SHELL", "B_KETTLE", "B_TUBHOL", "B_FRHEAD", "B_REHEAD", "B_BUNDLE", "B_FLGS",
                                "B_TSDRV"},
                               {"B_OVRDIM", "B_SUPDIM", "B_NOZZLS", "B_FITLOC", "B_WRCGEN", "B_NZFLLD", "B_NOZELV"},
                               {"B_BAFHOL", "B_MSCDIM", "B_MASS2"},
                               {"B_WINDQU", "B_DESLDS"},
                               {"B_ZICANA", "B_SADDES", "B_SAD415"},
                               // The closure is built before the MAWP summary takes its row.
                               {"B_DCLOSE", "B_PWHT", "B_EMPTY", "B_MAWPTP", "B_LIFTGE", "B_NOZORI", "B_VALCHK",
                                "B_TLSAVE", "B_COVGEO", "B_FINCHK"}}));
    // The trace: date and time (30 characters), the entry line, and the exit
    // line as the driver's last.
    std::vector<std::string> trace;
    for (const HostLine& l : host_lines())
        if (l.channel == HOST_TRACE && l.text.find("B_bmain1") != std::string::npos) trace.push_back(l.text);
    EXPECT_EQ(trace, (std::vector<std::string>{" B_bmain1 - Entering Vanto calculation section",
                                               " B_bmain1 - Exiting Vanto calculation section"}));
    const std::string date_time = " Date: " + std::string(CURRENT_AREA.date.view()) + " Time: " +
                                  std::string(CURRENT_AREA.time.view());
    EXPECT_EQ(date_time.size(), 30u);
    EXPECT_EQ(host_texts(HOST_TRACE).back(), " B_bmain1 - Exiting Vanto calculation section");
    bool dated = false;
    for (const std::string& t : host_texts(HOST_TRACE)) dated = dated || t == date_time;
    EXPECT_TRUE(dated);
}

TEST_F(CalculationDriver, AVerticalExchangerOfDesignCodeFourWithAUnitChange) {
    RAW_INPUT(2) = 4.0f;
    RAW_INPUT(1587) = GIVEN_AS_ZERO;  // no lifting lugs
    CHANGE_CODE_LINES(1).assign("MEAS=2");
    exchanger(vertical_with_supports);
    B_bmain1();
    EXPECT_EQ(calls(), joined({{"B_CHANGE", "B_ASSIGN", "B_UNITCV", "B_PLSET", "B_SETMEA", "B_WARN", "B_PROPDM",
                                "B_GENSET", "B_NZSET", "B_FLSET", "B_ANSI", "B_MATREC"},
                               {"B_SHELL", "B_TUBHOL", "B_FRHEAD", "B_REHEAD", "B_BUNDLE", "B_FLGS", "B_TSDRV"},
                               {"B_OVRDIM", "B_NOZZLS", "B_FITLOC", "B_NOZELV"},
                               {"B_BAFHOL", "B_MSCDIM", "B_MASS2"},
                               // The wind calculation takes the support offset from the
                               // anchor-bolt table, then less the lugs' bolt-hole-to-edge
                               // distance, so the supports are designed three times.
                               {"B_WINDQU", "BDVERSUP", "B_WINDQU", "BDVERSUP", "B_WINDQU", "BDVERSUP"},
                               {"B_MAWPTP", "B_NOZORI", "B_VALCHK", "B_TLSAVE", "B_COVGEO", "B_RATCHK"}}));
}

struct Condition {
    const char* what;
    std::function<void()> input;     // before the run
    std::function<void()> exchanger; // after the component set-up
    const char* module;
    std::size_t runs;
};

TEST_F(CalculationDriver, ModulesRunOnlyUnderTheirConditions) {
    const auto none = [] {};
    const std::vector<Condition> cases = {
        {"shell type 62 is a kettle", none, [] { ZTYP(comp::kShell) = 62.0f; }, "B_KETTLE", 1},
        {"a kettle cylinder", none, [] { ZMAT(comp::kKettleShell) = 1.0f; }, "B_KETTLE", 1},
        {"shell type 10", none, [] { ZTYP(comp::kShell) = 10.0f; }, "B_KETTLE", 0},
        {"item 132 is 2", [] { RAW_INPUT(132) = 2.0f; }, none, "B_RADSET", 1},
        {"item 1204 is 1", [] { RAW_INPUT(1204) = 1.0f; }, none, "B_RADSET", 1},
        {"item 1205 is 1", [] { RAW_INPUT(1205) = 1.0f; }, none, "B_RADSET", 1},
        {"no radiography asked for", none, none, "B_RADSET", 0},
        {"design code 2", [] { RAW_INPUT(2) = 2.0f; }, none, "B_MODSET", 1},
        {"design code 3", [] { RAW_INPUT(2) = 3.0f; }, none, "B_MODSET", 1},
        {"design code 1", none, none, "B_MODSET", 0},
        {"design code 2", [] { RAW_INPUT(2) = 2.0f; }, none, "B_EMPTY", 0},
        {"design code 2", [] { RAW_INPUT(2) = 2.0f; }, none, "B_FINCHK", 0},
        {"design code 2", [] { RAW_INPUT(2) = 2.0f; }, none, "B_PWHT", 0},
        {"design code not given counts as 0", [] { RAW_INPUT(2) = 0.0f; }, none, "B_FINCHK", 1},
        {"design code 4", [] { RAW_INPUT(2) = 4.0f; }, none, "B_RATCHK", 1},
        {"design code 1", none, none, "B_RATCHK", 0},
        {"lugs given as zero", [] { RAW_INPUT(1587) = GIVEN_AS_ZERO; }, none, "B_LIFTGE", 0},
        {"front head 34", none, [] { ZTYP(comp::kFrontHeadCylinder) = 34.0f; }, "B_DCLOSE", 1},
        {"front head 21", none, [] { ZTYP(comp::kFrontHeadCylinder) = 21.0f; }, "B_DCLOSE", 0},
        {"horizontal with saddles", none, [] { ZDIMC(slot::kExchanger) = 1.0f; ZMAT(comp::kSupportA) = 1.0f; }, "B_SUPDIM", 1},
        {"horizontal without saddles", none, [] { ZDIMC(slot::kExchanger) = 1.0f; ZMAT(comp::kSupportA) = 0.0f; }, "B_SUPDIM", 0},
        {"vertical", none, [] { ZDIMC(slot::kExchanger) = 2.0f; ZMAT(comp::kSupportA) = 1.0f; }, "B_SUPDIM", 0},
        {"vertical without supports", none, [] { ZDIMC(slot::kExchanger) = 2.0f; ZMAT(comp::kSupportA) = 0.0f; }, "BDVERSUP", 0},
        {"vertical", none, [] { ZDIMC(slot::kExchanger) = 2.0f; ZMAT(comp::kSupportA) = 1.0f; }, "B_ZICANA", 0},
        {"horizontal, saddle analysis switched off", none,
         [] { ZDIMC(slot::kExchanger) = 1.0f; ZARR16(slot::kTubesheetTubeSide) = -1.0f; }, "B_ZICANA", 0},
        {"horizontal", none, [] { ZDIMC(slot::kExchanger) = 1.0f; }, "B_ZICANA", 1},
        {"saddle design without saddles", none, [] { ZDIMC(slot::kExchanger) = 1.0f; ZMAT(comp::kSupportA) = 0.0f; }, "B_SADDES", 0},
        {"saddle design under design code 2", [] { RAW_INPUT(2) = 2.0f; }, [] { ZDIMC(slot::kExchanger) = 1.0f; ZMAT(comp::kSupportA) = 1.0f; },
         "B_SADDES", 0},
        {"Division 2 saddle check by the ASME division", [] { RAW_INPUT(1109) = 2.0f; }, [] { ZDIMC(slot::kExchanger) = 1.0f; },
         "B_SAD415", 1},
        {"Division 2 saddle check, item 209 above 1", [] { RAW_INPUT(243) = 2.0f; RAW_INPUT(209) = 2.0f; },
         [] { ZDIMC(slot::kExchanger) = 1.0f; }, "B_SAD415", 0},
        {"item 1799 is 1", [] { RAW_INPUT(1799) = 1.0f; }, none, "B_DESLDS", 0},
    };
    for (const Condition& c : cases) {
        TearDown();
        SetUp();
        c.input();
        exchanger(c.exchanger);
        B_bmain1();
        EXPECT_EQ(count_of(calls(), c.module), c.runs) << c.what << ": " << c.module;
    }
}

TEST_F(CalculationDriver, NozzleLoadRoutinesFollowTheTableOfTheirMethod) {
    struct Case {
        float item224, item1798;
        bool specified;
        float standard_rule;
        Calls expected;
    };
    const Case cases[] = {
        // Item 224 numbers the methods one way...
        {0.5f, 0, false, 0, {"B_NZLDET"}},
        {1, 0, false, 0, {"B_NZLDET"}},
        {2, 0, false, 0, {"B_WRCGEN"}},
        {3, 0, false, 0, {"B_NZLDET", "B_NZFLLD"}},
        {4, 0, false, 0, {"B_WRCGEN", "B_NZFLLD"}},
        {5, 0, false, 0, {"B_NZFLLD"}},
        // ... item 1798 and the standard rule another.
        {0, 1, true, 0, {"B_NZLDET"}},
        {0, 2, true, 0, {"B_WRCGEN"}},
        {0, 3, true, 0, {"B_NZFLLD"}},
        {0, 4, true, 0, {"B_NZLDET", "B_NZFLLD"}},
        {0, 5, true, 0, {"B_WRCGEN", "B_NZFLLD"}},
        {0, 6, true, 0, {"B_WRCGEN"}},
        {0, 4, false, 0, {}},                  // item 1798 not specified
        {0, 4, false, 2, {"B_WRCGEN"}},        // the standard rule
        {0, 0, true, 1, {"B_NZLDET"}},         // item 1798 specified as 0
        {0, 0, false, 0, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        RAW_INPUT(224) = c.item224;
        RAW_INPUT(1798) = c.item1798;
        INPUT_SPECIFIED(1798) = c.specified ? 1.0f : 0.0f;
        const float rule = c.standard_rule;
        exchanger([rule] { RUN_CONTROL(rc::kNozzleLoadRule) = rule; });
        B_bmain1();
        EXPECT_EQ(calls_after("B_FITLOC", c.expected.size() + 1), joined({c.expected, {"B_NOZELV"}}))
            << "item 224 " << c.item224 << ", item 1798 " << c.item1798 << ", rule " << c.standard_rule;
        // Method 6 of the second table tells the WRC routine so.
        EXPECT_EQ(ZARR20(slot::kTubesheetTubeSide), c.item224 == 0 && c.item1798 == 6 ? 1.0f : 0.0f);
        // The report's load pages follow what ran.
        const auto ran = [&c](const char* module) { return static_cast<std::int64_t>(count_of(c.expected, module)); };
        EXPECT_EQ(NOZZLE_LOAD_RUNS.default_loads_ran, ran("B_NZLDET")) << c.item224;
        EXPECT_EQ(NOZZLE_LOAD_RUNS.wrc_loads_ran, ran("B_WRCGEN")) << c.item224;
    }
}

// ---------------------------------------------------------------------------
// Settings of a calculation pass.

TEST_F(CalculationDriver, APassTakesItsSettingsFromTheHostAndTheInput) {
    platform_settings()->asme_edition_year = 2019;
    platform_settings()->material_option = 2;
    RAW_INPUT(1) = 2.0f;
    RAW_INPUT(1998) = 3.0f;  // Division 2, class 2
    RUN_CONTROL(rc::kFlangeWord) = 5.0f;
    RUN_CONTROL(rc::kPageWord) = 7.0f;
    RUN_CONTROL(rc::kLocalLoadWord) = 3.0f;
    STORE_READY_WORD() = 1.0f;
    B_bmain1();
    EXPECT_EQ(CODE_EDITION_YEAR(), 2019.0f);
    EXPECT_EQ(HOST_MATERIAL_OPTION(), 2.0f);
    EXPECT_EQ(UNIT_SYSTEM_SLOT(), 2.0f);
    EXPECT_EQ(UNIT_SYSTEM(), 2.0f);
    EXPECT_EQ(RUN_UNITS(), 2.0f);
    EXPECT_EQ(tessin_vessel_division_class(), 3.0f);
    EXPECT_EQ(RUN_CONTROL(rc::kFlangeWord), 0.0f);
    EXPECT_EQ(RUN_CONTROL(rc::kPageWord), 0.0f);
    EXPECT_EQ(RUN_CONTROL(rc::kLocalLoadWord), 0.0f);
    EXPECT_EQ(RUN_CONTROL(rc::kFloatingHeadWord), 1.0f);
    // The driver cleared the store's run mark; the bundle set-up's section 39
    // then opened the run's own scratch file and set it again.
    EXPECT_EQ(STORE_READY_WORD(), 1.0f);
    EXPECT_EQ(DSKIO_INDEX.first_record(39), 1);

    // A unit system not given is US customary; division codes up to 2 hand
    // over 1.
    TearDown();
    SetUp();
    RAW_INPUT(1) = 0.0f;
    RAW_INPUT(1998) = 2.0f;
    B_bmain1();
    EXPECT_EQ(UNIT_SYSTEM(), 1.0f);
    EXPECT_EQ(tessin_vessel_division_class(), 1.0f);
}

TEST_F(CalculationDriver, NotesOnTheEditionYearAndTheUnitsOfDesignCodeThree) {
    struct Case {
        std::int64_t year;
        float design_code, units;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1998, 1, 1, {"Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0"}},
        {1998, 0, 1, {"Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0"}},
        {1998, 2, 1, {}},
        {2019, 1, 1, {}},
        {0, 3, 1, {"Message,Warning; 471; 0;0.000000; 0;0.000000; 0,0"}},
        {0, 3, 2, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        platform_settings()->asme_edition_year = c.year;
        RAW_INPUT(2) = c.design_code;
        RAW_INPUT(1) = c.units;
        B_bmain1();
        std::vector<std::string> found = messages(773);
        for (const std::string& l : messages(471)) found.push_back(l);
        EXPECT_EQ(found, c.expected) << c.year << ", code " << c.design_code << ", units " << c.units;
    }
}

// ---------------------------------------------------------------------------
// The geometry loop.

TEST_F(CalculationDriver, TheGeometryLoopStopsAtItsPassLimit) {
    // A tubesheet design that always reports a thickened neighbour.
    RAW_INPUT(147) = 2.0f;
    INPUT_SPECIFIED(147) = 1.0f;
    after("B_TSDRV", [] {
        CALCULATION_DRIVER.tubesheet_flag = 1;
        ZTKS(comp::kFrontTubesheet) = 1.5f;
    });
    B_bmain1();
    const Calls all = calls();
    EXPECT_EQ(count_of(all, "B_TSDRV"), static_cast<std::size_t>(kGeometryPassLimit));
    // Each re-entry starts at the front head; the shell is not redone.
    EXPECT_EQ(count_of(all, "B_SHELL"), 1u);
    EXPECT_EQ(count_of(all, "B_FRHEAD"), static_cast<std::size_t>(kGeometryPassLimit));
    EXPECT_EQ(calls_after("B_TSDRV", 5), (Calls{"B_FRHEAD", "B_REHEAD", "B_BUNDLE", "B_FLGS", "B_TSDRV"}));
    // The run goes on with the dimensions and ends normally.
    EXPECT_EQ(count_of(all, "B_OVRDIM"), 1u);
    EXPECT_EQ(all.back(), "B_FINCHK");
    // The thickness of the last pass stays, its re-entry being stopped.
    EXPECT_EQ(ZTKS(comp::kFrontTubesheet), 1.5f);
    EXPECT_EQ(messages(2002), std::vector<std::string>{"Message,Error;2002; 0;1.000000; 0;20.000000; 0,0"});
}

TEST_F(CalculationDriver, AThickenedNeighbourClearsTheTubesheetsOnce) {
    // Item 147 not specified becomes 1 at the first re-entry, which ends the
    // loop.
    RAW_INPUT(147) = 3.0f;
    RAW_INPUT(1134) = 0.0f;
    RAW_INPUT(1159) = 500.0f;
    exchanger([] {
        ZTYP(comp::kRearHeadCylinder) = 45.0f;
        ZTKS(comp::kFrontTubesheet) = 2.0f;
        ZTKS(comp::kRearTubesheet) = 2.0f;
        ZARR31(comp::kRearTubesheet) = 1.0f;  // the rear thickness is the user's
        ZNO(comp::kTubes) = 300.0f;
        // A 20 in OTL inside a 24 in x 3/8 in shell, which the bundle set-up keeps.
        ZOD(comp::kShell) = 24.0f;
        ZTKS(comp::kShell) = 0.375f;
        ZDIMI(comp::kTubes) = 20.0f;
        ZMAT(comp::kRearShellFlange) = 1.0f;
    });
    after("B_TSDRV", [] { CALCULATION_DRIVER.tubesheet_flag = 1; });
    // The front thickness as the geometry starts again at the front head;
    // the tubesheet driver then designs it anew.
    static int front_heads;
    static float front_at_reentry;
    front_heads = 0;
    front_at_reentry = -1.0f;
    after("B_FRHEAD", [] {
        if (++front_heads == 2) front_at_reentry = ZTKS(comp::kFrontTubesheet);
    });
    B_bmain1();
    EXPECT_EQ(count_of(calls(), "B_TSDRV"), 2u);
    EXPECT_EQ(RAW_INPUT(147), 1.0f);
    EXPECT_EQ(front_at_reentry, 0.0f);
    EXPECT_EQ(ZTKS(comp::kRearTubesheet), 2.0f);
    EXPECT_EQ(ZNO(comp::kTubes), 0.0f);     // item 1134 not given
    EXPECT_EQ(ZDIMI(comp::kTubes), 20.0f);  // item 1159 given
    EXPECT_EQ(ZMAT(comp::kRearShellFlange), 0.0f);
    EXPECT_TRUE(messages(2002).empty());
}

TEST_F(CalculationDriver, AGrowingTubesheetDimensionRepeatsTheGeometryUntilItSettles) {
    RAW_INPUT(147) = 2.0f;
    RAW_INPUT(1399) = 3.0f;  // given: kept
    exchanger([] {
        ZOD(comp::kExpansionJoint) = 30.0f;
        ZDIMI(comp::kJointShape) = 4.0f;
        ZDIMI(comp::kJointSize) = 5.0f;
    });
    // The analysis asks for 1.0, 1.25 and 1.5, then stays at 1.5.
    static std::size_t pass;
    pass = 0;
    after("B_TSDRV", [] {
        constexpr float asked[] = {1.0f, 1.25f, 1.5f};
        ZARR19(comp::kShell) = asked[std::min<std::size_t>(pass++, 2)];
    });
    B_bmain1();
    EXPECT_EQ(count_of(calls(), "B_TSDRV"), 4u);
    EXPECT_EQ(CALCULATION_DRIVER.ts_dimension_max, 1.5f);
    EXPECT_EQ(ZOD(comp::kExpansionJoint), 0.0f);
    EXPECT_EQ(ZDIMI(comp::kJointShape), 4.0f);
    EXPECT_EQ(ZDIMI(comp::kJointSize), 0.0f);
    EXPECT_TRUE(messages(2002).empty());

    // One that grows without end is stopped.
    TearDown();
    SetUp();
    RAW_INPUT(147) = 3.0f;
    after("B_TSDRV", [] { ZARR19(comp::kShell) += 0.125f; });
    B_bmain1();
    EXPECT_EQ(count_of(calls(), "B_TSDRV"), static_cast<std::size_t>(kGeometryPassLimit));
    EXPECT_EQ(messages(2002).size(), 1u);
}

TEST_F(CalculationDriver, AFloatingHeadReentersTheGeometryWithComponent25Thicker) {
    struct Case {
        float units, tubesheet, recess, part25;
        float expected;  // the rounded thickness, hand-calculated
    };
    const Case cases[] = {
        // 2.0 - 0.25 - 0.375 + 1 = 2.375 in, a multiple of 1/16 in.
        {1, 2.0f, 0.25f, 1.0f, 2.375f},
        // 2.0 - 0.2 - 0.375 + 1 = 2.425 in, up to 2.4375 in.
        {1, 2.0f, 0.2f, 1.0f, 2.4375f},
        // SI: 50 - 6 - 0.375 x 25.4 + 25.4 = 59.875 mm, up to 60 mm.
        {2, 50.0f, 6.0f, 30.0f, 60.0f},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        RAW_INPUT(1) = c.units;
        exchanger([c] {
            EXCHANGER_TYPE() = 3.0f;
            ZNO(comp::kExtraFlangeB) = 4.0f;
            ZTKS(comp::kRearTubesheet) = c.tubesheet;
            ZDIMC(comp::kRearTubesheet) = c.recess;
            ZTKS(comp::kExtraFlangeB) = c.part25;
        });
        B_bmain1();
        EXPECT_FLOAT_EQ(RAW_INPUT(3437), c.expected) << c.units;
        EXPECT_FLOAT_EQ(ZARR16(comp::kExtraFlangeB), c.expected) << c.units;
        EXPECT_EQ(ZTKS(comp::kExtraFlangeB), 0.0f) << c.units;
        // The geometry from its start, once.
        const Calls all = calls();
        EXPECT_EQ(count_of(all, "B_SHELL"), 2u) << c.units;
        EXPECT_EQ(calls_after("B_TSDRV", 2), (Calls{"B_SHELL", "B_TUBHOL"})) << c.units;
    }

    // A component 25 already as thick, or an item 3437 given, keeps the geometry.
    for (const float given : {0.0f, 3.0f}) {
        TearDown();
        SetUp();
        RAW_INPUT(3437) = given;
        const float part25 = given > 0.0f ? 1.0f : 2.375f;
        exchanger([part25] {
            EXCHANGER_TYPE() = 3.0f;
            ZNO(comp::kExtraFlangeB) = 4.0f;
            ZTKS(comp::kRearTubesheet) = 2.0f;
            ZDIMC(comp::kRearTubesheet) = 0.25f;
            ZTKS(comp::kExtraFlangeB) = part25;
        });
        B_bmain1();
        EXPECT_EQ(count_of(calls(), "B_TSDRV"), 1u) << given;
    }
}

TEST_F(CalculationDriver, AFrontTubesheetTakesTheDiameterTheAnalysisNeeds) {
    struct Case {
        float given;           // item 1031; 0 when the input gives none
        float diameter;        // the front tubesheet's after the run
        std::size_t analyses;  // calls of B_TSDRV
        Calls again;           // the six calls after the first analysis when the geometry is made again
    } const cases[] = {
        {0.0f, 26.5f, 2, {"B_FRHEAD", "B_REHEAD", "B_BUNDLE", "B_FLGS", "B_TSDRV", "B_OVRDIM"}},
        {25.0f, 25.0f, 1, {}},  // a diameter the input gives stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item 1031 = " + std::to_string(c.given));
        TearDown();
        SetUp();
        RAW_INPUT(1003) = 1.0f;
        if (c.given > 0.0f) RAW_INPUT(1031) = c.given;
        exchanger([] {
            ZOD(comp::kFrontTubesheet) = 25.0f;
            ZARR20(comp::kShell) = 26.5f;
        });
        B_bmain1();
        EXPECT_EQ(ZOD(comp::kFrontTubesheet), c.diameter);
        if (!c.again.empty()) {
            EXPECT_EQ(calls_after("B_TSDRV", 6), c.again);
        }
        EXPECT_EQ(count_of(calls(), "B_TSDRV"), c.analyses);
    }
}

TEST_F(CalculationDriver, NotesOnTheSettledGeometry) {
    RAW_INPUT(86) = 1.0f;
    RAW_INPUT(147) = 2.0f;
    after("B_TSDRV", [] {
        ZARR30(comp::kFrontTubesheet) = 1.25f;   // above item 86
        ZARR30(comp::kRearTubesheet) = 0.75f;    // below it
        ZTKS(comp::kShell) = 0.5f;
        ZARR19(comp::kShell) = 0.625f;           // (a second note for component 11 is not sent)
        ZARR16(comp::kFrontHeadCylinder) = 0.5f;
        ZARR19(comp::kFrontHeadCylinder) = 0.0f;
        ZARR16(comp::kRearHeadCylinder) = 0.5f;
        ZARR19(comp::kRearHeadCylinder) = 0.5f;  // not below
    });
    // The dimension grows once: the notes come after the loop has settled.
    B_bmain1();
    EXPECT_EQ(messages(524), std::vector<std::string>{"Message,Note; 524;11;1.250000; 0;0.000000; 0,0"});
    EXPECT_EQ(messages(509), std::vector<std::string>{"Message,Note; 509; 2;0.500000; 0;0.000000; 0,0"});

    TearDown();
    SetUp();
    RAW_INPUT(147) = 2.0f;
    after("B_TSDRV", [] {
        ZTKS(comp::kShell) = 0.5f;
        ZARR19(comp::kShell) = 0.625f;
        ZARR16(comp::kRearHeadCylinder) = 0.5f;
        ZARR19(comp::kRearHeadCylinder) = 0.375f;
    });
    B_bmain1();
    EXPECT_EQ(messages(524), std::vector<std::string>{"Message,Note; 524;11;0.625000; 0;0.000000; 0,0"});
    EXPECT_EQ(messages(509), std::vector<std::string>{"Message,Note; 509; 3;0.500000; 0;0.000000; 0,0"});
}

// ---------------------------------------------------------------------------
// The restart.

TEST_F(CalculationDriver, AFailedFixedTubesheetAnalysisRestartsTheCalculationOnce) {
    // The analysis fails in every pass.
    after("B_TSDRV", [] { ZARR16(comp::kKettleWeir) = 1.0f; });
    RAW_INPUT(1376) = 1.0f;
    B_bmain1();
    const Calls all = calls();
    EXPECT_EQ(count_of(all, "B_ASSIGN"), 2u);
    EXPECT_EQ(count_of(all, "B_CHANGE"), 2u);
    EXPECT_EQ(count_of(all, "B_TSDRV"), 2u);
    EXPECT_EQ(calls_after("B_TSDRV", kSetUp.size()), kSetUp);
    EXPECT_EQ(RAW_INPUT(1376), 2.0f);
    EXPECT_EQ(RAW_INPUT(1377), 3.0f);
    EXPECT_EQ(CALCULATION_DRIVER.restart_done, 1);
    EXPECT_EQ(all.back(), "B_FINCHK");
    // Two passes, two entry lines; one exit.
    std::size_t entries = 0, exits = 0;
    for (const std::string& t : host_texts(HOST_TRACE)) {
        entries += t == " B_bmain1 - Entering Vanto calculation section";
        exits += t == " B_bmain1 - Exiting Vanto calculation section";
    }
    EXPECT_EQ(entries, 2u);
    EXPECT_EQ(exits, 1u);

    // The alternative method already chosen, or a method given: no restart.
    for (const auto& [item1376, item1377] : {std::pair{2.0f, 0.0f}, std::pair{1.0f, 3.0f}}) {
        TearDown();
        SetUp();
        after("B_TSDRV", [] { ZARR16(comp::kKettleWeir) = 1.0f; });
        RAW_INPUT(1376) = item1376;
        RAW_INPUT(1377) = item1377;
        B_bmain1();
        EXPECT_EQ(count_of(calls(), "B_ASSIGN"), 1u) << item1376 << " " << item1377;
        EXPECT_EQ(RAW_INPUT(1376), item1376);
    }
}

// ---------------------------------------------------------------------------
// Dimensions, supports and saddles.

TEST_F(CalculationDriver, NozzleElevationsSendAHeadRoundAgainAndThenTheWeights) {
    struct Case {
        bool front, rear;
        Calls expected;
    };
    const Case cases[] = {
        {true, false, {"B_FRHEAD", "B_BAFHOL"}},
        {false, true, {"B_REHEAD", "B_BAFHOL"}},
        {true, true, {"B_FRHEAD", "B_REHEAD", "B_BAFHOL"}},
        {false, false, {"B_BAFHOL"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        after("B_NOZELV", [c] {
            ZARR16(comp::kSupportC) = ZARR17(comp::kSupportC) = c.front ? 1.0f : 0.0f;
            ZARR16(comp::kSupportD) = ZARR17(comp::kSupportD) = c.rear ? 1.0f : 0.0f;
        });
        B_bmain1();
        EXPECT_EQ(calls_after("B_NOZELV", c.expected.size()), c.expected) << c.front << c.rear;
        EXPECT_EQ(count_of(calls(), "B_BUNDLE"), 1u);
    }
}

TEST_F(CalculationDriver, TheVerticalSupportsAreDesignedAgainWhileTheirOffsetMoves) {
    struct Case {
        const char* what;
        std::function<void()> wind;  // what the wind and seismic calculation hands back
        float support_kind;          // ZARR17(slot::kTubesheetTubeSide)
        std::size_t passes;
        std::size_t limit_messages;
    };
    const Case cases[] = {
        {"no offset", [] { CALCULATION_DRIVER.support_offset = 0.0f; }, 0, 1, 0},
        {"a settled offset", [] { CALCULATION_DRIVER.support_offset = 5.0f; }, 0, 2, 0},
        // The wind calculation settles the offset once the lugs give their
        // edge distance; this one moves on from the pass before regardless.
        {"an offset that keeps moving",
         [] { CALCULATION_DRIVER.support_offset = CALCULATION_DRIVER.support_comparison + 1.0f; }, 0, 6, 1},
        {"an offset that moves by 0.01", [] { CALCULATION_DRIVER.support_offset = 0.01f; }, 0, 1, 0},
        {"support kind 3", [] { CALCULATION_DRIVER.support_offset += 1.0f; }, 3, 1, 0},
        {"support kind 4", [] { CALCULATION_DRIVER.support_offset += 1.0f; }, 4, 1, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const float kind = c.support_kind;
        exchanger([kind] {
            vertical_with_supports();
            ZARR17(slot::kTubesheetTubeSide) = kind;
        });
        after("B_WINDQU", c.wind);
        B_bmain1();
        const Calls all = calls();
        EXPECT_EQ(count_of(all, "BDVERSUP"), c.passes) << c.what;
        EXPECT_EQ(count_of(all, "B_WINDQU"), c.passes) << c.what;
        EXPECT_EQ(calls_after("BDVERSUP", 1), Calls{c.passes > 1 ? "B_WINDQU" : "B_PWHT"}) << c.what;
        EXPECT_EQ(messages(2002).size(), c.limit_messages) << c.what;
        if (c.limit_messages > 0) {
            EXPECT_EQ(messages(2002)[0], "Message,Error;2002; 0;2.000000; 0;6.000000; 0,0");
        }
    }
}

TEST_F(CalculationDriver, WindLoadsRecomputeTheGeometryOnceFromTheBodyFlanges) {
    exchanger(horizontal_with_saddles);
    after("B_WINDQU", [] { CALCULATION_DRIVER.again = 1.0f; });
    B_bmain1();
    EXPECT_EQ(calls_after("B_WINDQU", 13),
              (Calls{"B_FLGS", "B_TSDRV", "B_OVRDIM", "B_SUPDIM", "B_NOZZLS", "B_FITLOC", "B_NOZELV", "B_BAFHOL",
                     "B_MSCDIM", "B_MASS2", "B_ZICANA", "B_SADDES", "B_PWHT"}));
    EXPECT_EQ(count_of(calls(), "B_WINDQU"), 1u);
    EXPECT_EQ(count_of(calls(), "B_SHELL"), 1u);
    EXPECT_EQ(ZARR16(slot::kSideExtra), 1.0f);
    EXPECT_EQ(CALCULATION_DRIVER.flange_recompute_flag, 1);
}

TEST_F(CalculationDriver, TheZickAnalysisRepeatsTheSupportLoopOnce) {
    exchanger(horizontal_with_saddles);
    after("B_ZICANA", [] {
        saddles_stay();
        ZARR25(slot::kTubesheetShellSide) = 1.0f;
    });
    B_bmain1();
    EXPECT_EQ(calls_after("B_MASS2", 6), (Calls{"B_WINDQU", "B_ZICANA", "B_WINDQU", "B_ZICANA", "B_SADDES", "B_PWHT"}));
}

// The wind and seismic loads split their overturning over the saddle
// spacing; where the Zick analysis places the saddles elsewhere (BEM_CS:
// 115.5 in before, 153.25 in after), the support loop runs once more, the
// wind and seismic loads included although the geometry was recomputed,
// so that loads and saddle design stand on the saddles as placed. A move
// within 0.01 of the length unit is no move.
TEST_F(CalculationDriver, SaddlesPlacedElsewhereTakeTheWindLoadsOnceMore) {
    struct Case {
        const char* what;
        float move;
        std::size_t wind_runs;
        Calls after_first_zick;
    };
    const Case cases[] = {
        {"moved 37.75", 37.75f, 2, {"B_WINDQU", "B_ZICANA", "B_SADDES", "B_PWHT"}},
        {"moved 0.005", 0.005f, 1, {"B_SADDES", "B_PWHT"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        exchanger(horizontal_with_saddles);
        after("B_WINDQU", [] { CALCULATION_DRIVER.again = 1.0f; });
        int zick_runs = 0;
        after("B_ZICANA", [&zick_runs, &c] {
            saddles_stay();
            ZARR25(slot::kTubesheetShellSide) = 0.0f;
            if (++zick_runs == 1) {
                ZDIMA(comp::kSupportFirst + 1) += c.move;
                placed[1] = ZDIMA(comp::kSupportFirst + 1);
            }
        });
        B_bmain1();
        EXPECT_EQ(count_of(calls(), "B_WINDQU"), c.wind_runs) << c.what;
        EXPECT_EQ(calls_after("B_ZICANA", c.after_first_zick.size()), c.after_first_zick) << c.what;
        EXPECT_EQ(CALCULATION_DRIVER.flange_recompute_flag, 1) << c.what;
    }
}

TEST_F(CalculationDriver, TheSaddleLoopRepeatsAtMostThreeTimesForEachReason) {
    struct Case {
        const char* what;
        std::function<void()> design;  // what the saddle design hands back
        std::size_t designs;
        std::vector<std::string> limit;
    };
    const Case cases[] = {
        // The design hands back the width it started from and leaves its
        // own in ZNO(slot::kSupportDetails).
        {"a width that matches", [] { CALCULATION_DRIVER.saddle_width = ZNO(slot::kSupportDetails); }, 1, {}},
        {"a width that settles at 12 in", [] {
             CALCULATION_DRIVER.saddle_width = ZNO(slot::kSupportDetails);
             ZNO(slot::kSupportDetails) = 12.0f;
         }, 2, {}},
        {"a width that keeps growing", [] {
             CALCULATION_DRIVER.saddle_width = ZNO(slot::kSupportDetails);
             ZNO(slot::kSupportDetails) += 2.0f;
         }, 4, {"Message,Error;2002; 0;3.000000; 0;3.000000; 0,0"}},
        {"a design wider than the Zick analysis", [] {
             CALCULATION_DRIVER.saddle_width = ZNO(slot::kSupportDetails);
             ZARR18(comp::kSupportA) = 8.0f;
             ZARR21(comp::kSupportA) = 6.0f;
         }, 4, {"Message,Error;2002; 0;4.000000; 0;3.000000; 0,0"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        exchanger([] {
            horizontal_with_saddles();
            ZNO(slot::kSupportDetails) = 10.0f;
        });
        after("B_SADDES", c.design);
        B_bmain1();
        const Calls all = calls();
        EXPECT_EQ(count_of(all, "B_SADDES"), c.designs) << c.what;
        EXPECT_EQ(count_of(all, "B_ZICANA"), c.designs) << c.what;
        EXPECT_EQ(messages(2002), c.limit) << c.what;
    }
}

TEST_F(CalculationDriver, ASaddleWarningWithoutTheDivisionTwoCheck) {
    struct Case {
        float item243, zick_flag;
        std::size_t messages;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{2, 1, 0}, Case{0, 0, 0}}) {
        TearDown();
        SetUp();
        RAW_INPUT(243) = c.item243;
        exchanger(horizontal_with_saddles);
        const float flag = c.zick_flag;
        after("B_ZICANA", [flag] {
            saddles_stay();
            ZARR20(comp::kSupportA) = flag;
        });
        B_bmain1();
        const std::vector<std::string> found = messages(46);
        EXPECT_EQ(found.size(), c.messages) << c.item243 << " " << c.zick_flag;
        if (!found.empty()) {
            EXPECT_EQ(found[0], "Message,Warning;  46;47;0.000000; 0;0.000000; 0,0");
        }
    }
}

// ---------------------------------------------------------------------------
// Without a tube bundle.

TEST_F(CalculationDriver, WithoutATubeBundleTheShellTakesTheLengthOfItsEnds) {
    const auto no_bundle = [] {
        EXCHANGER_TYPE() = 5.0f;
        ZDIMC(comp::kShell) = 100.0f;
        ZDIMD(comp::kShell) = 120.0f;
        ZTKS(comp::kShell) = 0.375f;
        // Front: an ellipsoidal head (type 2) without a body flange adds its
        // straight flange, 2 + (8 - 2 - 0.5 + 0.5) / 3 = 4 in.
        ZTYP(comp::kFrontHeadCover) = 2.0f;
        ZNO(comp::kFrontHeadCover) = 2.0f;
        ZDIMB(comp::kFrontHeadCover) = 8.0f;
        ZTKS(comp::kFrontHeadCover) = 0.5f;
        ZARR17(comp::kFrontHeadCover) = 0.5f;
        // Rear: a type 6 end adds its length of 10 in and is calculated again.
        ZTYP(comp::kRearHeadCover) = 6.0f;
        ZDIMB(comp::kRearHeadCover) = 10.0f;
        ZARR24(comp::kLiftingLugFirst + 1) = 1.0f;
        ZARR31(cmw::kShellKeepsThickness) = 1.0f;  // the shell keeps its thickness
    };
    exchanger(no_bundle);
    // The wind loads ask once for the geometry again: the lengths are not
    // added twice.
    after("B_WINDQU", [] { CALCULATION_DRIVER.again = 1.0f; });
    B_bmain1();
    EXPECT_EQ(ZDIMG(comp::kShell), 134.0f);  // 120 + 4 + 10
    EXPECT_EQ(ZARR26(comp::kLiftingLugFirst + 1), 0.375f);
    EXPECT_EQ(ZARR27(comp::kLiftingLugFirst + 1), 1.0f);
    const Calls geometry = {"B_SHELL", "B_FRHEAD", "B_REHEAD", "B_SHELL", "B_REHEAD", "B_FLGS", "B_OVRDIM"};
    EXPECT_EQ(calls_after("B_MATREC", geometry.size()), geometry);
    EXPECT_EQ(calls_after("B_WINDQU", geometry.size()), geometry);
    EXPECT_EQ(count_of(calls(), "B_TSDRV"), 0u);

    // An end with a body flange adds nothing; without a type 6 end the shell
    // is the longer of its two lengths and loses no thickness.
    TearDown();
    SetUp();
    exchanger([no_bundle] {
        no_bundle();
        ZMAT(comp::kFrontTubesheetFlange) = 1.0f;
        ZTYP(comp::kRearHeadCover) = 3.0f;
        ZNO(comp::kRearHeadCover) = 1.0f;
        ZTKS(comp::kRearHeadCover) = 0.5f;
        ZARR17(comp::kRearHeadCover) = 0.0f;
        ZARR31(cmw::kShellKeepsThickness) = 0.0f;
    });
    B_bmain1();
    // 120 + 1 + (10 - 1 - 0.5 + 0) / 3 = 123.8333 in.
    EXPECT_FLOAT_EQ(ZDIMG(comp::kShell), 123.833336f);
    EXPECT_EQ(ZTKS(comp::kShell), 0.375f);
    EXPECT_EQ(calls_after("B_MATREC", 5), (Calls{"B_FRHEAD", "B_REHEAD", "B_SHELL", "B_FLGS", "B_OVRDIM"}));
}

// ---------------------------------------------------------------------------
// Hand-over files and a second run.

TEST_F(CalculationDriver, TheCalculationHandsOverTheMasterArraysAndTheRunWords) {
    write_file(handover(69), "left by run set-up");
    exchanger([] { ZOD(comp::kTubes) = 0.75f; });
    B_bmain1();
    const std::string master = read_file(handover(63));
    ASSERT_EQ(master.size(), 8u + 400u + 24800u);
    float od = 0.0f;
    std::memcpy(&od, master.data() + 4 + 400 + 4 * (2 * 200 + 37), 4);
    EXPECT_EQ(od, 0.75f);
    const std::string words = read_file(handover(69));
    ASSERT_EQ(words.size(), 8u + 2416u);
    float floating_head_word = 0.0f;
    std::memcpy(&floating_head_word, words.data() + 4 + 4 * (rc::kFloatingHeadWord - 1), 4);
    EXPECT_EQ(floating_head_word, 1.0f);

    // "FORT69" is rewritten, not created: without run set-up's file the host
    // hears of the open and the run goes on.
    TearDown();
    SetUp();
    std::filesystem::remove(handover(69));
    B_bmain1();
    EXPECT_FALSE(std::filesystem::exists(handover(69)));
    EXPECT_EQ(host_texts(HOST_UNOPENABLE_FILE).size(), 1u);
    EXPECT_EQ(calls().back(), "B_FINCHK");
}

TEST_F(CalculationDriver, ASecondRunStartsItsLoopsAfresh) {
    // Restart, recompute from the flanges and the vertical-support passes up
    // to their limit, and a note: all of them again in a second run of the
    // same process.
    RAW_INPUT(1376) = 1.0f;
    exchanger(vertical_with_supports);
    after("B_TSDRV", [] {
        ZARR16(comp::kKettleWeir) = 1.0f;
        ZARR30(comp::kFrontTubesheet) = 1.25f;
    });
    after("B_WINDQU", [] {
        // Moved on from the pass before, whatever the lugs' edge distance.
        CALCULATION_DRIVER.support_offset = CALCULATION_DRIVER.support_comparison + 1.0f;
        CALCULATION_DRIVER.again = 1.0f;
    });
    B_bmain1();
    const Calls first = calls();
    EXPECT_EQ(count_of(first, "B_ASSIGN"), 2u);
    EXPECT_EQ(count_of(first, "B_WINDQU"), 6u);
    // Six passes, then the one after the recompute from the flanges, which
    // does not move the offset.
    EXPECT_EQ(count_of(first, "BDVERSUP"), 7u);
    EXPECT_EQ(count_of(first, "B_FLGS"), 3u);
    EXPECT_EQ(messages(524).size(), 1u);

    RAW_INPUT(1376) = 1.0f;
    RAW_INPUT(1377) = 0.0f;
    B_bmain1();
    const Calls both = calls();
    ASSERT_EQ(both.size(), 2 * first.size());
    EXPECT_EQ(Calls(both.begin() + static_cast<std::ptrdiff_t>(first.size()), both.end()), first);
    // The message table starts empty: the note on component 11 is sent again.
    EXPECT_EQ(messages(524).size(), 2u);
    EXPECT_EQ(messages(2002).size(), 2u);
}

}  // namespace

// An input refused as the size of no exchanger (message 2180) ends the
// calculation after the input checks: no design module runs, so no search is
// sized from it, and the hand-over files are still written.
TEST_F(CalculationDriver, ARefusedDimensionRunsNoDesign) {
    exchanger(horizontal_with_saddles);
    after("B_WARN", [] {
        CURRENT_COMPONENT() = 0.0f;
        B_MESSAG(msg::kDimensionBeyondScale, msg::kError, 0, 0, 0, 454.0f, 32000.0f, 0.0f, 0.0f);
    });
    B_bmain1();
    EXPECT_EQ(calls(), (Calls{"B_CHANGE", "B_ASSIGN", "B_PLSET", "B_SETMEA", "B_WARN"}));
    EXPECT_TRUE(std::filesystem::exists(handover(63)));
}
