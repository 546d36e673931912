// Nozzle set-up: the host of every location code, the materials of the
// nozzle parts, pipe sizes, end-closure diameters, the shell, kettle and
// channel lengths in US customary and SI runs, the default fitting material;
// the BEM example's nozzles.
#include <functional>
#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "example_run.h"
#include "materials/material_result.h"
#include "nozzles/nozzle_setup.h"
#include "pressure_parts/cylinder_fixture.h"

using namespace cylinder_test;

namespace {

// Shipped ASME materials the cases use.
constexpr float kPlate = 1109;           // SA-516 70, class 51 (plate), group 1
constexpr float kStainlessPlate = 1124;  // SA-240 304, class 51
constexpr float kPipe = 1230;            // SA-106 B, class 1 (pipe)
constexpr float kForging = 1211;         // SA-105, class 101 (forging)
constexpr float kForgedAlloy = 1216;     // SA-182 F316L, class 101
constexpr float kBolting = 1159;         // SA-193 B7
constexpr float kNuts = 1160;            // SA-194 2H
constexpr float kSpiralWound = 1320;     // gaskets
constexpr float kRingJoint = 1327;
constexpr float kFlatMetal = 1350;
constexpr float kFlatMetal2 = 1351;

class NozzleSetup : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        clear_message_table();
        us_exchanger();
    }

    static void us_run() {
        us();
        RUN_CONTROL(rc::kRound14) = 2.0f;  // clearance 2 in
    }
    static void si_run() {
        si();
        RUN_CONTROL(rc::kRound14) = 50.0f;  // clearance 50 mm
    }
    // A fixed-tubesheet exchanger of two passes: carbon-steel shell,
    // channels and covers, channels of 24 in, tubes of 192 in; head codes
    // that ask for nothing special.
    static void us_exchanger() {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        us_run();
        EXCHANGER_TYPE() = 1;
        ZDIMC(slot::kTubeSide) = 2;
        ZTYP(comp::kShell) = 11;
        ZTYP(comp::kFrontHeadCylinder) = 21;
        ZTYP(comp::kRearHeadCylinder) = 21;
        for (int c : {1, 2, 3, 5, 6}) ZMAT(c) = kPlate;
        ZDIMD(slot::kExchanger) = ZDIME(slot::kExchanger) = 24;
        ZDIMB(comp::kTubes) = 192;
    }
    // Nozzle k at `location`, of pipe, given by its outside diameter.
    static void nozzle(int k, float location, float od, float material = kPipe) {
        ZMAT(60 + k) = material;
        ZOD(60 + k) = od;
        ZNO(60 + k) = location;
    }
    // Component `c` of plate, of type `type`, at location `location`.
    static void placed(int c, float type, float location) {
        ZTYP(c) = type;
        ZNO(c) = location;
        ZMAT(c) = kPlate;
    }
    // Message lines of `number` for `component` so far.
    int messages(std::int64_t number, int component) {
        return count("Message,Error; " + std::to_string(number) + ";" + std::to_string(component) + ";");
    }
};

// Hosts by location code. Every row starts from the fixed exchanger above
// with nozzle 61 of NPS 6 pipe at the row's location; 101 counts the
// row's "host without material" messages.
TEST_F(NozzleSetup, HostOfEveryLocation) {
    const struct {
        const char* name;
        float location;
        std::function<void()> given;
        float host;
        int message_101;
    } cases[] = {
        {"shell, location 7", 7, [] {}, 1, 0},
        {"shell from 2.5", 2.5f, [] {}, 1, 0},
        {"shell up to 7.5", 7.5f, [] {}, 1, 0},
        {"front channel", 2, [] {}, 2, 0},
        {"rear channel", 8, [] {}, 3, 0},
        {"front end closure", 1, [] {}, 5, 0},
        {"front end on head type 26: the channel, even without its material", 1,
         [] {
             ZTYP(comp::kFrontHeadCylinder) = 26;
             ZMAT(comp::kFrontHeadCylinder) = 0;
         },
         2, 0},
        {"rear end closure", 9, [] {}, 6, 0},
        {"rear end, floating head of 4 passes: the further closure", 9,
         [] {
             EXCHANGER_TYPE() = 3;
             ZDIMC(slot::kTubeSide) = 4;
             ZMAT(comp::kShellCover) = kPlate;
         },
         7, 0},
        {"rear end, floating head of 1 pass", 9,
         [] {
             EXCHANGER_TYPE() = 3;
             ZDIMC(slot::kTubeSide) = 1;
         },
         6, 0},
        {"rear end with component 29 of type 2", 9,
         [] {
             ZTYP(comp::kRearEndFlange) = 2;
             ZMAT(comp::kShellCover) = kPlate;
         },
         7, 0},
        {"rear end on head type 26: the rear channel", 9, [] { ZTYP(comp::kRearHeadCylinder) = 26; }, 3, 0},
        {"U-tube: the rear channel location is shell", 8, [] { EXCHANGER_TYPE() = 2; }, 1, 0},
        {"kettle: rear channel with cylinder 4", 8,
         [] {
             EXCHANGER_TYPE() = 4;
             ZTYP(comp::kRearHeadCylinder) = 51;
             ZMAT(comp::kShellCoverCylinder) = kPlate;
         },
         4, 0},
        {"kettle: rear channel without cylinder 4 is the kettle shell", 8,
         [] {
             EXCHANGER_TYPE() = 4;
             ZTYP(comp::kRearHeadCylinder) = 51;
             ZMAT(comp::kKettleShell) = kPlate;
         },
         127, 0},
        {"kettle: rear head of the 40s keeps its channel location on the kettle shell", 8,
         [] {
             EXCHANGER_TYPE() = 4;
             ZTYP(comp::kRearHeadCylinder) = 41;
             ZMAT(comp::kShellCoverCylinder) = kPlate;
             ZMAT(comp::kKettleShell) = kPlate;
         },
         127, 0},
        {"kettle: shell location", 5,
         [] {
             EXCHANGER_TYPE() = 4;
             ZMAT(comp::kKettleShell) = kPlate;
         },
         127, 0},
        {"kettle: location 3 is the reducer", 3,
         [] {
             EXCHANGER_TYPE() = 4;
             ZMAT(comp::kKettleReducer) = kPlate;
         },
         126, 0},
        {"kettle-type shell on fixed tubesheets", 5,
         [] {
             ZTYP(comp::kShell) = 61;
             ZMAT(comp::kKettleShell) = kPlate;
         },
         127, 0},
        {"belt 115 at the location", 4,
         [] { placed(comp::kJointPartA, 96, 4); },
         115, 0},
        {"belt 116 at the location", 6,
         [] { placed(comp::kJointPartB, 96, 6); },
         116, 0},
        {"expansion joint 117 at the location", 4,
         [] { placed(comp::kExpansionJoint, 91, 4); },
         117, 0},
        {"expansion joint 117 at the location, item 1377 = 3: the shell", 4,
         [] {
             ZTYP(comp::kExpansionJoint) = 91;
             ZNO(comp::kExpansionJoint) = 4;
             RAW_INPUT(1377) = 3;
         },
         1, 0},
        {"expansion joint 117 of type 94 in the middle carries 4 to 6", 4.5f,
         [] { placed(comp::kExpansionJoint, 94, 5); },
         117, 0},
        {"no bundle: front channel without material is the shell", 2,
         [] {
             EXCHANGER_TYPE() = 5;
             ZMAT(comp::kFrontHeadCylinder) = 0;
         },
         1, 0},
        {"host without material: kept, message 101", 8, [] { ZMAT(comp::kRearHeadCylinder) = 0; }, 3, 1},
        // Outside 1..9: no host, and message 2171 in place of 101 (below).
        {"location below 1: no host", 0.5f, [] {}, 0, 0},
        {"location above 9: no host", 9.5f, [] {}, 0, 0},
    };
    for (const auto& c : cases) {
        us_exchanger();
        clear_message_table();
        nozzle(1, c.location, 6.625f);
        c.given();
        const int before = messages(101, 61);
        B_NZSET();
        EXPECT_EQ(ZDIMF(comp::kNozzleFirst), c.host) << c.name;
        EXPECT_EQ(messages(101, 61) - before, c.message_101) << c.name;
    }
    EXPECT_EQ(CURRENT_COMPONENT(), 0.0f);
    EXPECT_EQ(count("Message,Error; 101;61;8.000000;"), 1) << message_lines();
    // The location of nozzle 1 is input item 1871; each code outside is
    // named once (the pair of nozzle and message is sent once per run, so
    // the table is cleared per case and the lines add up over the cases).
    EXPECT_EQ(count("Message,Error;2171;61;1871.000000; 0;0.500000;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Error;2171;61;1871.000000; 0;9.500000;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Error; 101;61;0.500000;"), 0) << message_lines();
}

// Every nozzle starts without a host: a nozzle with a location code outside
// 1..9 after one on the front channel gets no host, in this call and the
// next, and nothing that depends on a host (pad, gasket, bolting, pipe
// size, its size on a channel).
TEST_F(NozzleSetup, LocationOutsideTheExchangerTakesNoOtherNozzlesHost) {
    nozzle(1, 2, 6.625f);
    nozzle(2, 12, 8);
    ZTYP(comp::kNozzleFlange + 2) = 51;
    B_NZSET();
    EXPECT_EQ(ZDIMF(comp::kNozzleFirst), 2.0f);
    EXPECT_EQ(ZDIMF(comp::kNozzleFirst + 1), 0.0f);
    EXPECT_EQ(ZOD(comp::kNozzleFirst + 1), 8.0f);  // not made NPS 8 (8.625 in)
    EXPECT_EQ(ZMAT(comp::kNozzlePad + 2), 0.0f);
    EXPECT_EQ(ZMAT(slot::kTubeSideMore), 0.0f);
    EXPECT_EQ(ZMAT(comp::kNozzleGasket + 2), 0.0f);
    // 2 x 6.625 + 2 x 2 = 17.25 in; with nozzle 62 on the channel it would be
    // 2 x 8.625 + 4 = 21.25 in.
    EXPECT_FLOAT_EQ(ZDIMC(comp::kFrontHeadCylinder), 17.25f);
    // An input error naming the item (1870 + 2) and the code; the nozzle is
    // left out of the design, so no later step takes host 0 as a component.
    EXPECT_EQ(count("Message,Error;2171;62;1872.000000; 0;12.000000;"), 1) << message_lines();
    EXPECT_EQ(ZMAT(comp::kNozzleFirst + 1), 0.0f);

    ZNO(comp::kNozzleFirst) = 12;
    B_NZSET();
    EXPECT_EQ(ZDIMF(comp::kNozzleFirst), 0.0f);
    EXPECT_EQ(ZMAT(comp::kNozzleFirst), 0.0f);
}

// Message 102: a nozzle on the channel of a head of type 25 whose cylinder
// has no material, unless the code family is 4; 101 comes with it (the host
// has no material).
TEST_F(NozzleSetup, ChannelOfHeadType25) {
    const struct {
        const char* name;
        float location;
        int front, rear, family;
        int message_102;
    } cases[] = {
        {"front channel", 2, 25, 21, 1, 1},
        {"rear channel", 8, 21, 25, 1, 1},
        {"front channel, code family 4", 2, 25, 21, 4, 0},
        {"rear head 25, nozzle on the front channel", 2, 21, 25, 1, 0},
    };
    for (const auto& c : cases) {
        us_exchanger();
        clear_message_table();
        ZTYP(comp::kFrontHeadCylinder) = static_cast<float>(c.front);
        ZTYP(comp::kRearHeadCylinder) = static_cast<float>(c.rear);
        ZMAT(comp::kFrontHeadCylinder) = ZMAT(comp::kRearHeadCylinder) = 0;
        CODE_FAMILY() = static_cast<float>(c.family);
        nozzle(1, c.location, 6.625f);
        const int before102 = messages(102, 61), before101 = messages(101, 61);
        B_NZSET();
        EXPECT_EQ(messages(102, 61) - before102, c.message_102) << c.name;
        EXPECT_EQ(messages(101, 61) - before101, 1) << c.name;
    }
}

// Materials of the nozzle's parts. Every row: nozzle 61 of pipe on the
// shell (location 5) under a standard flange (type 51) of SA-105.
TEST_F(NozzleSetup, MaterialsOfTheNozzleParts) {
    const struct {
        const char* name;
        std::function<void()> given;
        std::function<void()> expect;
    } cases[] = {
        {"flange 48 gives a nozzle without material its own; the pad takes the nozzle's; no flange part",
         [] {
             ZMAT(comp::kNozzleFirst) = 0;
             ZTYP(comp::kNozzleFlange + 1) = 48;
         },
         [] {
             EXPECT_EQ(ZMAT(comp::kNozzleFirst), kForging);
             EXPECT_EQ(ZMAT(comp::kNozzleFlange + 1), 0.0f);
             EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), kForging);
             EXPECT_EQ(ZDIMF(comp::kNozzleFirst), 1.0f);
         }},
        {"flange 55 (the nozzle is its neck) gives a pipe nozzle its material", [] { ZTYP(comp::kNozzleFlange + 1) = 55; },
         [] {
             EXPECT_EQ(ZMAT(comp::kNozzleFirst), kForging);
             EXPECT_EQ(ZMAT(comp::kNozzleFlange + 1), kForging);
         }},
        {"flange 57 leaves a forged nozzle its own",
         [] {
             ZTYP(comp::kNozzleFlange + 1) = 57;
             ZMAT(comp::kNozzleFirst) = kForgedAlloy;
         },
         [] { EXPECT_EQ(ZMAT(comp::kNozzleFirst), kForgedAlloy); }},
        {"flange 45 is no separate part", [] { ZTYP(comp::kNozzleFlange + 1) = 45; },
         [] {
             EXPECT_EQ(ZMAT(comp::kNozzleFirst), kPipe);
             EXPECT_EQ(ZMAT(comp::kNozzleFlange + 1), 0.0f);
         }},
        {"nozzle without material: nothing set", [] { ZMAT(comp::kNozzleFirst) = 0; },
         [] {
             EXPECT_EQ(ZDIMF(comp::kNozzleFirst), 0.0f);
             EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), 0.0f);
             EXPECT_EQ(ZMAT(slot::kShellSideMore), 0.0f);
             EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), 0.0f);
         }},
        {"pad on a plate host: the host's plate", [] { ZMAT(comp::kShell) = kStainlessPlate; },
         [] { EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), kStainlessPlate); }},
        {"pad on a pipe host, code family 1: SA-516 70", [] { ZMAT(comp::kShell) = kPipe; },
         [] { EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), 1109.0f); }},
        {"pad on a pipe host, code family 2", [] {
             ZMAT(comp::kShell) = kPipe;
             CODE_FAMILY() = 2;
         },
         [] { EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), 2203.0f); }},
        {"pad on a pipe host, code family 3", [] {
             ZMAT(comp::kShell) = kPipe;
             CODE_FAMILY() = 3;
         },
         [] { EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), 3021.0f); }},
        {"pad on a pipe host, code family 4: the host's", [] {
             ZMAT(comp::kShell) = kPipe;
             CODE_FAMILY() = 4;
         },
         [] { EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), kPipe); }},
        {"a given pad stays", [] { ZMAT(comp::kNozzlePad + 1) = kStainlessPlate; }, [] { EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), kStainlessPlate); }},
        {"shell host: the shell-side gasket first, 36 before 35",
         [] {
             ZMAT(comp::kFrontTubesheetGasket) = kSpiralWound;
             ZMAT(comp::kFrontShellGasket) = kFlatMetal;
             ZMAT(comp::kRearShellGasket) = kFlatMetal2;
         },
         [] { EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), kFlatMetal2); }},
        {"channel host: the last channel-side gasket first",
         [] {
             ZNO(comp::kNozzleFirst) = 2;
             ZMAT(comp::kRearTubesheetGasket) = kSpiralWound;
             ZMAT(comp::kRearCoverGasket) = kRingJoint;
             ZMAT(comp::kFrontShellGasket) = kFlatMetal;
         },
         [] { EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), kRingJoint); }},
        {"shell host without shell-side gaskets: the channel side's", [] { ZMAT(comp::kFrontTubesheetGasket) = kSpiralWound; },
         [] { EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), kSpiralWound); }},
        {"bolting: the first body-flange bolting",
         [] {
             ZMAT(comp::kRearTubesheetBolting) = kNuts;
             ZMAT(comp::kRearCoverBolting) = kBolting;
         },
         [] { EXPECT_EQ(ZMAT(slot::kShellSideMore), kNuts); }},
        {"no body flanges, code family 1: bolting 1159, gasket 1301", [] {},
         [] {
             EXPECT_EQ(ZMAT(slot::kShellSideMore), 1159.0f);
             EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), 1301.0f);
         }},
        {"no body flanges, code family 2: 2600, 2320", [] { CODE_FAMILY() = 2; },
         [] {
             EXPECT_EQ(ZMAT(slot::kShellSideMore), 2600.0f);
             EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), 2320.0f);
         }},
        {"no body flanges, code family 3: 3701, 3307", [] { CODE_FAMILY() = 3; },
         [] {
             EXPECT_EQ(ZMAT(slot::kShellSideMore), 3701.0f);
             EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), 3307.0f);
         }},
        {"flange type 49: bolting and gasket untouched", [] { ZTYP(comp::kNozzleFlange + 1) = 49; },
         [] {
             EXPECT_EQ(ZMAT(slot::kShellSideMore), 0.0f);
             EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), 0.0f);
         }},
        {"given bolting and gasket stay",
         [] {
             ZMAT(slot::kShellSideMore) = kNuts;
             ZMAT(comp::kNozzleGasket + 1) = kFlatMetal;
             ZMAT(comp::kFrontTubesheetBolting) = kBolting;
             ZMAT(comp::kFrontTubesheetGasket) = kSpiralWound;
         },
         [] {
             EXPECT_EQ(ZMAT(slot::kShellSideMore), kNuts);
             EXPECT_EQ(ZMAT(comp::kNozzleGasket + 1), kFlatMetal);
         }},
    };
    for (const auto& c : cases) {
        us_exchanger();
        nozzle(1, 5, 6.625f);
        ZTYP(comp::kNozzleFlange + 1) = 51;
        ZMAT(comp::kNozzleFlange + 1) = kForging;
        c.given();
        SCOPED_TRACE(c.name);
        B_NZSET();
        c.expect();
    }
}

// The pad of a host whose material names a companion takes the companion.
TEST_F(NozzleSetup, PadTakesTheHostsCompanionMaterial) {
    auto record = [](int number, float form, float companion) {
        material_record::Record r = make_record(number, 1);
        r.set(4, form);
        r.set(5, 1);
        r.set(7, companion);
        return r;
    };
    asme_files({record(1501, 1, 1502), record(1502, 51, 0), record(1503, 1, 0)});
    ZMAT(comp::kShell) = 1501;
    nozzle(1, 5, 6.625f, 1503);
    B_NZSET();
    EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), 1502.0f);
}

// Pipe sizes: a pipe nozzle, or one under a standard flange, given by its
// nominal size takes the pipe's outside diameter (ASME B36.10M: NPS 6 is
// 6.625 in; 152 mm names NPS 6, 6.625 x 25.4 = 168.275 mm; the ISO 168.3 mm
// stays); a forged nozzle under a designed flange, or one given by outside
// diameter, bore and wall keeps what it was given; one given by bore and wall
// alone keeps no outside diameter and counts as bore + 2 walls on its host.
TEST_F(NozzleSetup, PipeSizes) {
    const struct {
        const char* name;
        bool si;
        float material, flange_type, od, bore, wall;
        float expected_od;
    } cases[] = {
        {"US pipe, NPS 6", false, kPipe, 11, 6, 0, 0, 6.625f},
        {"US forging under a standard flange, NPS 6", false, kForging, 51, 6, 0, 0, 6.625f},
        {"US forging under a designed flange", false, kForging, 11, 6, 0, 0, 6.0f},
        {"US pipe given by diameter, bore and wall", false, kPipe, 51, 6, 5, 0.5f, 6.0f},
        {"SI pipe, nominal 152 mm", true, kPipe, 51, 152, 0, 0, 168.275f},
        {"SI pipe, ISO 168.3 mm", true, kPipe, 51, 168.3f, 0, 0, 168.3f},
    };
    for (const auto& c : cases) {
        us_exchanger();
        if (c.si) si_run();
        nozzle(1, 5, c.od, c.material);
        ZTYP(comp::kNozzleFlange + 1) = c.flange_type;
        ZARR17(comp::kNozzleFirst) = c.bore;
        ZTKS(comp::kNozzleFirst) = c.wall;
        B_NZSET();
        EXPECT_NEAR(ZOD(comp::kNozzleFirst), c.expected_od, 1e-3f) << c.name;
    }

    // NPS 6 schedule 40 by bore 6.065 in and wall 0.28 in: 6.625 in on the
    // front channel, 2 x 6.625 + 2 x 2 = 17.25 in.
    us_exchanger();
    nozzle(1, 2, 0);
    ZARR17(comp::kNozzleFirst) = 6.065f;
    ZTKS(comp::kNozzleFirst) = 0.28f;
    B_NZSET();
    EXPECT_EQ(ZOD(comp::kNozzleFirst), 0.0f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kFrontHeadCylinder), 17.25f);
}

// The stub closure (71) and its stub (151): closure codes 61, 62, 63 become
// types 2, 3, 6 with kinds 1, 2, 3; a stub without material takes the
// nozzle's up to 12 in, else the closure's; a forged stub the closure's; a
// pipe stub makes the closure a pipe size (NPS 10: 10.75 in, NPS 8: 8.625 in).
TEST_F(NozzleSetup, StubClosureAndStub) {
    const struct {
        const char* name;
        float code, closure_od, stub_material;
        float type, kind, stub_expected, od_expected;
    } cases[] = {
        {"dished, 10 in, stub from the pipe nozzle", 62, 10, 0, 3, 2, kPipe, 10.75f},
        {"cone, 20 in, stub from the plate closure", 63, 20, 0, 6, 3, kPlate, 20},
        {"flat, pipe stub given", 61, 8, kPipe, 2, 1, kPipe, 8.625f},
        {"forged stub: the closure's plate, no pipe size", 62, 10, kForging, 3, 2, kPlate, 10},
    };
    for (const auto& c : cases) {
        us_exchanger();
        nozzle(1, 5, 6.625f);
        ZTYP(comp::kNozzleDome + 1) = c.code;
        ZMAT(comp::kNozzleDome + 1) = kPlate;
        ZOD(comp::kNozzleDome + 1) = c.closure_od;
        ZMAT(comp::kNozzleDomeCylinder + 1) = c.stub_material;
        B_NZSET();
        EXPECT_EQ(ZTYP(comp::kNozzleDome + 1), c.type) << c.name;
        EXPECT_EQ(ZARR16(comp::kNozzleDome + 1), c.kind) << c.name;
        EXPECT_EQ(ZMAT(comp::kNozzleDomeCylinder + 1), c.stub_expected) << c.name;
        EXPECT_FLOAT_EQ(ZOD(comp::kNozzleDome + 1), c.od_expected) << c.name;
        EXPECT_FLOAT_EQ(ZOD(comp::kNozzleDomeCylinder + 1), c.od_expected) << c.name;
        EXPECT_EQ(ZMAT(comp::kNozzleDomePad + 1), kPlate) << c.name;  // the stub's pad: the host's plate
        EXPECT_EQ(ZDIMF(comp::kNozzleDome + 1), 1.0f) << c.name;
    }

    // The closure counts in the size on the channel: 2 x 10.75 + 4 = 25.5 in.
    us_exchanger();
    nozzle(1, 2, 6.625f);
    ZTYP(comp::kNozzleDome + 1) = 62;
    ZMAT(comp::kNozzleDome + 1) = kPlate;
    ZOD(comp::kNozzleDome + 1) = 10.75f;
    ZMAT(comp::kNozzleDomeCylinder + 1) = kPipe;
    B_NZSET();
    EXPECT_EQ(ZDIMF(comp::kNozzleDomeCylinder + 1), 2.0f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kFrontHeadCylinder), 25.5f);
}

// A belt without width gets twice its nozzle's diameter, or its stub
// closure's: 2 x 6.625 = 13.25 in; 2 x 10.75 = 21.5 in; a given width stays.
TEST_F(NozzleSetup, BeltWidth) {
    const struct {
        bool closure;
        float given, expected;
    } cases[] = {{false, 0, 13.25f}, {true, 0, 21.5f}, {false, 20, 20}};
    for (const auto& c : cases) {
        us_exchanger();
        ZTYP(comp::kJointPartA) = 96;
        ZNO(comp::kJointPartA) = 4;
        ZMAT(comp::kJointPartA) = kPlate;
        ZDIMD(comp::kJointPartA) = c.given;
        nozzle(1, 4, 6.625f);
        if (c.closure) {
            ZTYP(comp::kNozzleDome + 1) = 62;
            ZMAT(comp::kNozzleDome + 1) = kPlate;
            ZOD(comp::kNozzleDome + 1) = 10;  // NPS 10 of the pipe stub: 10.75 in
            ZMAT(comp::kNozzleDomeCylinder + 1) = kPipe;
        }
        B_NZSET();
        EXPECT_EQ(ZDIMF(comp::kNozzleFirst), 115.0f);
        EXPECT_FLOAT_EQ(ZDIMD(comp::kJointPartA), c.expected) << c.closure << " " << c.given;
    }
}

// Conical end closures (type 6): the end nozzle's outside diameter; the
// bore of item 279 plus two walls (10 + 2 x 0.5 = 11 in); the outside
// diameter of item 278; the nozzle's bore when all are 0. The rear closure
// is 7 on a U-tube exchanger. A rear closure without an end nozzle or input
// takes the bore of the first nozzle.
TEST_F(NozzleSetup, ConicalEndClosureDiameters) {
    const struct {
        const char* name;
        std::function<void()> given;
        int closure;
        float expected;
    } cases[] = {
        {"front: the nozzle", [] { nozzle(1, 1, 8.625f); }, 5, 8.625f},
        {"front: bore 279 and walls",
         [] {
             nozzle(1, 1, 8.625f);
             RAW_INPUT(279) = 10;
             ZTKS(comp::kFrontHeadCover) = 0.5f;
         },
         5, 11},
        {"front: outside diameter 278",
         [] {
             nozzle(1, 1, 8.625f);
             RAW_INPUT(279) = 10;
             RAW_INPUT(278) = 12;
         },
         5, 12},
        {"front: nozzle given by bore and wall",
         [] {
             nozzle(1, 1, 0);
             ZARR17(comp::kNozzleFirst) = 7.981f;
             ZTKS(comp::kNozzleFirst) = 0.322f;
         },
         5, 7.981f},
        {"rear of a fixed exchanger: the nozzle", [] { nozzle(1, 9, 8.625f); }, 6, 8.625f},
        {"rear of a U-tube exchanger: closure 7",
         [] {
             EXCHANGER_TYPE() = 2;
             ZTYP(comp::kRearHeadCover) = 0;
             ZTYP(comp::kShellCover) = 6;
             ZMAT(comp::kShellCover) = kPlate;
             nozzle(1, 9, 8.625f);
         },
         7, 8.625f},
        {"rear without an end nozzle: the first nozzle's bore",
         [] {
             nozzle(1, 5, 6.625f);
             ZARR17(comp::kNozzleFirst) = 6.065f;
         },
         6, 6.065f},
        {"rear without an end nozzle: outside diameter 328",
         [] {
             nozzle(1, 5, 6.625f);
             RAW_INPUT(328) = 14;
         },
         6, 14},
    };
    for (const auto& c : cases) {
        us_exchanger();
        ZTYP(comp::kFrontHeadCover) = ZTYP(comp::kRearHeadCover) = 6;
        c.given();
        B_NZSET();
        EXPECT_FLOAT_EQ(ZDIMC(c.closure), c.expected) << c.name;
    }
}

// Channel lengths, no length given: max(2 x largest nozzle + 2 c, Cmin),
// Cmin = 0.4 x the larger channel diameter rounded up to the first
// increment and held within 6..24 in (150..600 mm); c = 2 in (50 mm) or
// ZDIMA(slot::kSideExtra).
TEST_F(NozzleSetup, ChannelLengths) {
    const struct {
        const char* name;
        bool si;
        float diameter, nozzle_od, clearance;
        float front, rear;
    } cases[] = {
        // 0.4 x 20 = 8 in; 2 x 0 + 4 = 4 in: 8 in.
        {"US 20 in, no nozzle", false, 20, 0, 0, 8, 8},
        // 0.4 x 24 = 9.6, up to 9.625 in; 2 x 6.625 + 4 = 17.25 in.
        {"US 24 in, NPS 6 on the front", false, 24, 6.625f, 0, 17.25f, 9.625f},
        // 0.4 x 12 = 4.8 in: held at 6 in.
        {"US 12 in: the lower hold", false, 12, 0, 0, 6, 6},
        // 0.4 x 72 = 28.8 in: held at 24 in.
        {"US 72 in: the upper hold", false, 72, 0, 0, 24, 24},
        // 0.4 x 508 = 203.2, up to 204 mm; 2 x 50 = 100 mm.
        {"SI 508 mm, no nozzle", true, 508, 0, 0, 204, 204},
        // 2 x 168.3 + 100 = 436.6 mm; Cmin 0.4 x 610 = 244 mm.
        {"SI 610 mm, 168.3 mm on the front", true, 610, 168.3f, 0, 436.6f, 244},
        // 2 x 168.3 + 2 x 75 = 486.6 mm.
        {"SI 610 mm, clearance 75 mm", true, 610, 168.3f, 75, 486.6f, 244},
        // 0.4 x 300 = 120 mm: held at 150 mm.
        {"SI 300 mm: the lower hold", true, 300, 0, 0, 150, 150},
    };
    for (const auto& c : cases) {
        us_exchanger();
        if (c.si) si_run();
        ZDIMD(slot::kExchanger) = c.diameter;
        ZDIME(slot::kExchanger) = c.diameter / 2.0f;
        ZDIMA(slot::kSideExtra) = c.clearance;
        if (c.nozzle_od > 0.0f) nozzle(1, 2, c.nozzle_od);
        B_NZSET();
        EXPECT_NEAR(ZDIMC(comp::kFrontHeadCylinder), c.front, 1e-3f) << c.name;
        EXPECT_NEAR(ZDIMC(comp::kRearHeadCylinder), c.rear, 1e-3f) << c.name;
        EXPECT_EQ(ZDIMG(comp::kFrontHeadCylinder), ZDIMC(comp::kFrontHeadCylinder)) << c.name;
        EXPECT_EQ(ZDIMG(comp::kRearHeadCylinder), ZDIMC(comp::kRearHeadCylinder)) << c.name;
    }
}

// Given lengths, missing cylinders and closures of type 6.
TEST_F(NozzleSetup, ChannelLengthsGivenAndBesideConicalEnds) {
    // A given length and a given design length stay; cylinder 4 without
    // material gets none.
    ZDIMD(comp::kFrontHeadCylinder) = 30;
    ZDIMG(comp::kRearHeadCylinder) = 50;
    B_NZSET();
    EXPECT_EQ(ZDIMC(comp::kFrontHeadCylinder), 30.0f);
    EXPECT_EQ(ZDIMG(comp::kFrontHeadCylinder), 30.0f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kRearHeadCylinder), 9.625f);
    EXPECT_EQ(ZDIMG(comp::kRearHeadCylinder), 50.0f);
    EXPECT_EQ(ZDIMC(comp::kShellCoverCylinder), 0.0f);

    // A conical front end: Cmin 6 in for the front channel and the channels
    // after it (24 in channels would give 9.625 in).
    us_exchanger();
    ZTYP(comp::kFrontHeadCover) = 6;
    B_NZSET();
    EXPECT_EQ(ZDIMC(comp::kFrontHeadCylinder), 6.0f);
    EXPECT_EQ(ZDIMC(comp::kRearHeadCylinder), 6.0f);

    // A conical rear end only: the front channel keeps 9.625 in. In SI
    // 6 in is 152.4 mm.
    us_exchanger();
    ZTYP(comp::kRearHeadCover) = 6;
    B_NZSET();
    EXPECT_FLOAT_EQ(ZDIMC(comp::kFrontHeadCylinder), 9.625f);
    EXPECT_EQ(ZDIMC(comp::kRearHeadCylinder), 6.0f);
    us_exchanger();
    si_run();
    ZDIMD(slot::kExchanger) = ZDIME(slot::kExchanger) = 610;
    ZTYP(comp::kRearHeadCover) = 6;
    B_NZSET();
    EXPECT_FLOAT_EQ(ZDIMC(comp::kRearHeadCylinder), 152.4f);
}

// Shell and kettle lengths and the shell's design length.
TEST_F(NozzleSetup, ShellAndKettleLengths) {
    const struct {
        const char* name;
        std::function<void()> given;
        float shell, kettle, design;
    } cases[] = {
        {"fixed: the tube length", [] {}, 192, 0, 192},
        {"a longer given shell length is the design length", [] { ZDIMD(comp::kShell) = 200; }, 192, 0, 200},
        {"a given design length stays", [] { ZDIMG(comp::kShell) = 100; }, 192, 0, 100},
        {"no bundle: no design length", [] { EXCHANGER_TYPE() = 5; }, 192, 0, 0},
        // 240 - (48 - 30) / 0.577 - 6 + 30 = 240 - 31.1958 - 6 + 30 = 232.804 in.
        {"kettle, 240 in tubes, Ds 30 in, Dk 48 in",
         [] {
             EXCHANGER_TYPE() = 4;
             ZDIMB(comp::kTubes) = 240;
             ZOD(comp::kShell) = 30;
             ZOD(comp::kKettleShell) = 48;
         },
         6, 232.804f, 6},
        // The larger of ZOD and ZDIMH, ZOD and ZDIME: the same.
        {"kettle, the diameters from ZDIMH(1) and ZDIME(127)",
         [] {
             EXCHANGER_TYPE() = 4;
             ZDIMB(comp::kTubes) = 240;
             ZOD(comp::kShell) = 29;
             ZDIMH(comp::kShell) = 30;
             ZOD(comp::kKettleShell) = 47;
             ZDIME(comp::kKettleShell) = 48;
         },
         6, 232.804f, 6},
        // 18 / 0.577 = 31.1958; 240 - 2 x (31.1958 + 6) = 165.608 in.
        {"kettle-type shell on fixed tubesheets",
         [] {
             ZTYP(comp::kShell) = 61;
             ZDIMB(comp::kTubes) = 240;
             ZOD(comp::kShell) = 30;
             ZOD(comp::kKettleShell) = 48;
         },
         6, 165.608f, 6},
        // 192 / 5 x max(4 - 2.5, 7.5 - 4) - 10 / 2 = 38.4 x 3.5 - 5 = 129.4 in.
        {"belt 115 of type 96 at 4, 10 in wide",
         [] {
             ZTYP(comp::kJointPartA) = 96;
             ZNO(comp::kJointPartA) = 4;
             ZDIMD(comp::kJointPartA) = 10;
         },
         192, 0, 129.4f},
        // 38.4 x max(2.5, 2.5) = 96 in at the default location 5.
        {"expansion joint of type 91 without location", [] { ZTYP(comp::kExpansionJoint) = 91; }, 192, 0, 96},
        {"expansion joint of type 93: no change", [] { ZTYP(comp::kExpansionJoint) = 93; }, 192, 0, 192},
    };
    for (const auto& c : cases) {
        us_exchanger();
        c.given();
        B_NZSET();
        EXPECT_FLOAT_EQ(ZDIMC(comp::kShell), c.shell) << c.name;
        EXPECT_NEAR(ZDIMC(comp::kKettleShell), c.kettle, 1e-3f) << c.name;
        EXPECT_NEAR(ZDIMG(comp::kShell), c.design, 1e-3f) << c.name;
    }
    EXPECT_EQ(ZNO(comp::kExpansionJoint), 5.0f);  // the last row's joint got its location

    // SI kettle: 6096 - (1219.2 - 762) / 0.577 - 152.4 + 762
    // = 6096 - 792.374 - 152.4 + 762 = 5913.226 mm.
    us_exchanger();
    si_run();
    EXCHANGER_TYPE() = 4;
    ZDIMB(comp::kTubes) = 6096;
    ZOD(comp::kShell) = 762;
    ZOD(comp::kKettleShell) = 1219.2f;
    B_NZSET();
    EXPECT_FLOAT_EQ(ZDIMC(comp::kShell), 152.4f);
    EXPECT_NEAR(ZDIMC(comp::kKettleShell), 5913.226f, 0.01f);
}

TEST_F(NozzleSetup, TraceLine) {
    host_lines().clear();
    B_NZSET();
    const auto lines = host_texts(HOST_TRACE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], " B_NZSET - Seting up nozzle parameters");
}

// Default fitting material by material group under design code 1.
TEST_F(NozzleSetup, DefaultFittingMaterial) {
    const struct {
        std::int64_t component;
        float design_code, group, word9, expected;
    } cases[] = {
        {9, 1, 1, 0, 1211}, {9, 1, 2, 0, 1212}, {9, 1, 3, 0, 1216}, {9, 1, 4, 0, 1224},
        {9, 1, 7, 0, 1224}, {9, 1, 9, 0, 1224}, {9, 1, 5, 0, 1233}, {9, 0, 1, 0, 1211},
        {9, 1, 6, 0, 0},    {9, 1, 8, 0, 0},    {9, 1, 6, -1, -1},  {181, 1, 1, 0, 0},
        {9, 2, 1, 0, 0},    {9, 1, 1, 1216, 1216},
    };
    for (const auto& c : cases) {
        MATERIAL_RESULT = {};
        DESIGN_CODE() = c.design_code;
        MATERIAL_RESULT.words(mres::kGroup) = c.group;
        MATERIAL_RESULT.words(mres::kDefaultMaterial) = c.word9;
        B_MATDF9(c.component);
        EXPECT_EQ(MATERIAL_RESULT.words(mres::kDefaultMaterial), c.expected)
            << c.component << " code " << c.design_code << " group " << c.group;
    }
    // After a look-up: SA-240 304 is group 3.
    MATERIAL_RESULT = {};
    DESIGN_CODE() = 1;
    float t = 0;
    B_MATPRP(prop::kGeneral, kStainlessPlate, t, 0.0f, 0.0f);
    B_MATDF9(9);
    EXPECT_EQ(MATERIAL_RESULT.words(mres::kDefaultMaterial), 1216.0f);
}

class NozzleSetupExample : public DesignRunTest {};

// BEM: NPS 6 nozzles (6.625 in) at locations 7 and 3 on the shell, 2 and 2
// on the front channel; 24 in channels, 192 in tubes: the front channel
// 2 x 6.625 + 2 x 2 = 17.25 in, the rear 0.4 x 24 = 9.6 up to 9.625 in.
TEST_F(NozzleSetupExample, BemNozzles) {
    RunFolders f;
    stage_design_tables(f);
    f.put(f.work, "BEM_CS.ZTT", example_text("BEM_CS"));
    run_design(f, "BEM_CS");
    const float hosts[] = {1, 1, 2, 2};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(ZDIMF(60 + n), hosts[n - 1]) << n;
        EXPECT_FLOAT_EQ(ZOD(60 + n), 6.625f) << n;
    }
    EXPECT_FLOAT_EQ(ZDIMC(comp::kFrontHeadCylinder), 17.25f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kRearHeadCylinder), 9.625f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kShell), 192.0f);
}

}  // namespace
