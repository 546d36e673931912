// General defaults and radiography: material check, corrosion allowances,
// diameters, the equal-expansion check, pipe materials of large components,
// the impingement device, cone angle, joint code and the clearing option.
#include <gtest/gtest.h>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "services/message_recorder.h"
#include "lookup_fixture.h"
#include "materials/general_defaults.h"

using namespace lookup_test;
namespace mr = material_record;

namespace {

class GeneralDefaults : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
        DESIGN_CODE() = 1;
        TEMA_CLASS() = 1;
        UNIT_SYSTEM_SLOT() = 1;
        EXCHANGER_TYPE() = 1;
        STANDARD_LENGTH_FACTOR() = 1;
        RUN_CONTROL(rc::kRound20) = 0.25f;
        RUN_CONTROL(rc::kStressFactor) = 1;
    }
    void TearDown() override {
        LookupRun::TearDown();
        RAW_INPUT_BLOCK = {};
    }
    static void si() {
        use_units(2);
        UNIT_SYSTEM_SLOT() = 2;
        RUN_CONTROL(rc::kStressFactor) = 0.006894757f;
    }
};

TEST_F(GeneralDefaults, MaterialNumbersAreCheckedAndCompleted) {
    ZMAT(comp::kShell) = 285;    // SA-285, not in the shipped set
    ZMAT(comp::kFrontHeadCover) = 109;    // 1109
    ZMAT(comp::kBaffles) = 480;   // a user material stays
    ZMAT(slot::kExchanger) = 3;    // the TEMA class code is no material
    B_GENSET();
    expect_slots({
        {ZMAT, comp::kShell, 1285.0f}, {ZMAT, comp::kFrontHeadCover, 1109.0f}, {ZMAT, comp::kBaffles, 480.0f},
        {ZMAT, slot::kExchanger, 3.0f}
    });
    EXPECT_EQ(count("Message,Error; 108; 1;1285.000000"), 1);
    EXPECT_EQ(count("; 108; 5;"), 0);
}

// TEMA RCB-1.5 corrosion allowances of carbon steel: 1/8 in in class R, 1/16
// in in classes C and B; none for a stainless (group 3) material, whose ZDIMT
// still shows the TEMA value; none chosen without a TEMA class.
TEST_F(GeneralDefaults, CorrosionAllowancesNotGiven) {
    struct Case {
        float units, tema, shell_material, want, want_t;
    } cases[] = {
        {1, 3, 1109, 0.125f, 0.125f}, {1, 1, 1109, 0.0625f, 0.0625f}, {1, 3, 1124, 0.0f, 0.125f},
        {1, 4, 1109, 0.0f, 0.0f},     {2, 3, 1109, 3.175f, 3.175f},   {2, 2, 1109, 1.5875f, 1.5875f},
    };
    for (const Case& c : cases) {
        COMPONENT_MASTER = {};
        if (c.units == 2) si(); else use_units(1);
        TEMA_CLASS() = c.tema;
        ZMAT(comp::kShell) = c.shell_material;
        ZMAT(comp::kFrontHeadCover) = 1109;  // the tube side's first material
        B_GENSET();
        EXPECT_NEAR(ZDIMA(slot::kShellSide), c.want, 1e-5f) << c.units << " " << c.tema << " " << c.shell_material;
        EXPECT_NEAR(ZDIMT(slot::kShellSide), c.want_t, 1e-5f) << c.units << " " << c.tema << " " << c.shell_material;
        EXPECT_NEAR(ZDIMA(slot::kTubeSide), c.tema == 4 ? 0.0f : c.want_t, 1e-5f);
    }
    // Given allowances stay; given as zero is zero; the expansion joint
    // takes the shell side's allowance, and no allowance when given as zero.
    COMPONENT_MASTER = {};
    use_units(1);
    TEMA_CLASS() = 1;
    ZMAT(comp::kShell) = 1109;
    RAW_INPUT(13) = 0.25f;
    ZDIMA(slot::kShellSide) = 0.25f;
    RAW_INPUT(14) = -1;
    ZDIMA(slot::kTubeSide) = -1;
    ZMAT(comp::kExpansionJoint) = 1109;
    B_GENSET();
    EXPECT_EQ(ZDIMA(slot::kShellSide), 0.25f);
    EXPECT_EQ(ZDIMA(slot::kTubeSide), 0.0f);
    EXPECT_EQ(ZNO(slot::kTubesheetTubeSide), 0.25f);
    ZNO(slot::kTubesheetTubeSide) = -1;
    B_GENSET();
    EXPECT_EQ(ZNO(slot::kTubesheetTubeSide), 0.0f);
}

// Without a tube bundle both words of the tube side take the shell side's
// allowance: a stainless (group 3) shell in class R has none, although its
// computed TEMA value (ZDIMT(slot::kShellSide)) is 1/8 in; a given 0.25 in is 0.25 in.
TEST_F(GeneralDefaults, NoBundleTubeSideTakesTheShellAllowance) {
    EXCHANGER_TYPE() = 5;
    TEMA_CLASS() = 3;
    ZMAT(comp::kShell) = 1124;
    ZMAT(comp::kFrontHeadCover) = 1109;
    B_GENSET();
    EXPECT_NEAR(ZDIMT(slot::kShellSide), 0.125f, 1e-6f);
    EXPECT_EQ(ZDIMA(slot::kShellSide), 0.0f);
    EXPECT_EQ(ZDIMA(slot::kTubeSide), 0.0f);
    EXPECT_EQ(ZDIMT(slot::kTubeSide), 0.0f);

    COMPONENT_MASTER = {};
    EXCHANGER_TYPE() = 5;
    TEMA_CLASS() = 3;
    ZMAT(comp::kShell) = 1109;
    RAW_INPUT(13) = 0.25f;
    ZDIMA(slot::kShellSide) = 0.25f;
    B_GENSET();
    EXPECT_EQ(ZDIMA(slot::kTubeSide), 0.25f);
    EXPECT_EQ(ZDIMT(slot::kTubeSide), 0.25f);
}

// Fixed tubesheets whose shell and tubes (both carbon steel, 6.9e-6/F at 300 F
// in ASME II-D Table TE-1) have the same mean metal temperature would not
// expand apart: Warning 94 and the shell's temperature raised by 0.0001.
TEST_F(GeneralDefaults, EqualExpansionOfShellAndTubes) {
    ZMAT(comp::kShell) = 1109;
    ZMAT(comp::kTubes) = 1403;
    ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = 300;
    B_GENSET();
    EXPECT_EQ(ZDIMD(slot::kTubeSide), 300.0f);
    EXPECT_EQ(ZDIMD(slot::kShellSide), 300.0001f);
    EXPECT_EQ(count("Message,Warning;  94;38;"), 1);

    // A tube coefficient given (item 1495, 10^-6/F) that differs: nothing.
    clear_message_table();
    ZDIMD(slot::kShellSide) = ZDIMD(slot::kTubeSide) = 300;
    RAW_INPUT(1495) = 7.0f;
    B_GENSET();
    EXPECT_EQ(ZDIMD(slot::kShellSide), 300.0f);
    RAW_INPUT(1495) = 6.9f;
    B_GENSET();
    EXPECT_EQ(ZDIMD(slot::kShellSide), 300.0001f);
    // Item 1661 = 2 asks for no check.
    ZDIMD(slot::kShellSide) = 300;
    RAW_INPUT(1661) = 2;
    B_GENSET();
    EXPECT_EQ(ZDIMD(slot::kShellSide), 300.0f);
}

// A pipe-form shell above 42 in takes its plate (the related material of its
// record) with Warning 339; at 42 in it stays.
TEST_F(GeneralDefaults, LargePipeComponentsTakeTheirPlate) {
    mr::Record pipe = make_record(1300, 1);
    pipe.set(4, 26);
    pipe.set(5, 1);
    pipe.set(7, 1301);
    mr::Record plate = make_record(1301, 1);
    plate.set(4, 51);
    plate.set(5, 1);
    asme_files({pipe, plate});
    ZMAT(comp::kShell) = 1300;
    ZOD(comp::kShell) = 48;
    ZMAT(comp::kNozzleFirst) = 1300;
    ZOD(comp::kNozzleFirst) = 42;
    B_GENSET();
    EXPECT_EQ(ZMAT(comp::kShell), 1301.0f);
    EXPECT_EQ(ZMAT(comp::kNozzleFirst), 1300.0f);
    EXPECT_EQ(count("Message,Warning; 339; 1;"), 1);
}

TEST_F(GeneralDefaults, DiametersOfShellHeadsAndCovers) {
    // A plate front cover without diameters of its own takes the channel's;
    // a rear cover with its own outside diameter (item 305) keeps it.
    ZMAT(comp::kShell) = ZMAT(comp::kFrontHeadCylinder) = ZMAT(comp::kRearHeadCylinder) = ZMAT(comp::kFrontHeadCover) = ZMAT(comp::kRearHeadCover) = 1109;
    ZOD(comp::kShell) = ZOD(comp::kFrontHeadCylinder) = ZOD(comp::kRearHeadCylinder) = 24;
    ZOD(comp::kFrontHeadCover) = 25;
    ZOD(comp::kRearHeadCover) = 30;
    RAW_INPUT(305) = 30;
    B_GENSET();
    EXPECT_EQ(ZOD(comp::kFrontHeadCover), 24.0f);
    EXPECT_EQ(ZOD(comp::kRearHeadCover), 30.0f);

    // A pipe shell (SA-106 B, seamless pipe, class 1) takes the standard outside diameter
    // of its nominal size; a plate shell given both diameters keeps the
    // inside one.
    COMPONENT_MASTER = {};
    ZMAT(comp::kShell) = 1230;
    ZOD(comp::kShell) = 12;
    B_GENSET();
    EXPECT_EQ(ZOD(comp::kShell), 12.75f);
    COMPONENT_MASTER = {};
    ZMAT(comp::kShell) = 1109;
    ZOD(comp::kShell) = 24;
    ZDIMH(comp::kShell) = 23.25f;
    B_GENSET();
    EXPECT_EQ(ZOD(comp::kShell), 0.0f);
    EXPECT_EQ(ZDIMH(comp::kShell), 23.25f);

    // A kettle's shell cover and shell-cover cylinder take the kettle
    // cylinder's diameters.
    COMPONENT_MASTER = {};
    EXCHANGER_TYPE() = 4;
    ZMAT(comp::kShell) = ZMAT(comp::kShellCoverCylinder) = ZMAT(comp::kShellCover) = ZMAT(comp::kKettleShell) = 1109;
    ZOD(comp::kShell) = 24;
    ZOD(comp::kKettleShell) = 60;
    ZDIME(comp::kKettleShell) = 59;
    B_GENSET();
    expect_slots({
        {ZOD, comp::kShellCoverCylinder, 60.0f}, {ZDIMH, comp::kShellCoverCylinder, 59.0f},
        {ZOD, comp::kShellCover, 60.0f}, {ZDIMR, comp::kLiftingLugFirst + 2, 59.0f}
    });
    EXPECT_EQ(VESSEL_ORIENTATION(), 1.0f);
}

TEST_F(GeneralDefaults, ImpingementDeviceStaysOnlyWhereAnInletNeedsIt) {
    // Asked for (3) with no shell inlet: Warning 513 and removed.
    ZTYP(comp::kImpingementPlate) = 3;
    ZMAT(comp::kImpingementPlate) = 1109;
    B_GENSET();
    EXPECT_EQ(ZTYP(comp::kImpingementPlate), 1.0f);
    EXPECT_EQ(ZMAT(comp::kImpingementPlate), 0.0f);
    EXPECT_EQ(count("Message,Warning; 513;43;"), 1);
    // Asked for with an inlet on the shell (end flag 1 at position 5): stays.
    ZTYP(comp::kImpingementPlate) = 3;
    ZMAT(comp::kImpingementPlate) = 1109;
    ZDIMC(comp::kNozzleFirst) = 1;
    ZNO(comp::kNozzleFirst) = 5;
    B_GENSET();
    EXPECT_EQ(ZMAT(comp::kImpingementPlate), 1109.0f);
    // Kind 2 over an inlet protected otherwise: Warning 514 and removed.
    ZTYP(comp::kImpingementPlate) = 2;
    B_GENSET();
    EXPECT_EQ(ZMAT(comp::kImpingementPlate), 0.0f);
    EXPECT_EQ(count("Message,Warning; 514;43;"), 1);
}

TEST_F(GeneralDefaults, ConeAngleJointCodeAndNozzleMinimum) {
    struct Cone {
        float code, given, want;
    } cones[] = {{1, 0, 30}, {1, 45, 30}, {1, 20, 20}, {2, 70, 60}, {2, 45, 45}, {3, 70, 70}, {3, 0, 30}};
    for (const Cone& c : cones) {
        DESIGN_CODE() = c.code;
        ZDIMD(slot::kTubesheetTubeSide) = c.given;
        B_GENSET();
        EXPECT_EQ(ZDIMD(slot::kTubesheetTubeSide), c.want) << c.code << " " << c.given;
        EXPECT_EQ(CODE_FAMILY(), c.code);
    }
    RAW_INPUT(411) = 25;
    B_GENSET();
    EXPECT_EQ(ZDIMD(slot::kTubesheetTubeSide), 25.0f);

    DESIGN_CODE() = 1;
    struct Joint {
        float item, slot, want;
    } joints[] = {{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {0, 0, 1}, {1, 3, 3}};
    for (const Joint& j : joints) {
        RAW_INPUT(1016) = j.item;
        ZNO(comp::kRearTubesheet) = j.slot;
        B_GENSET();
        EXPECT_EQ(TUBESHEET_JOINT_CODE(), j.want) << j.item << " " << j.slot;
        EXPECT_EQ(ZNO(comp::kRearTubesheet), j.want);
    }

    // The shortest nozzle: the 1/4 in increment unless given.
    NOZZLE_MINIMUM() = 0;
    B_GENSET();
    EXPECT_EQ(NOZZLE_MINIMUM(), 0.25f);
    ZTKS(slot::kSideExtra) = 0.5f;
    B_GENSET();
    EXPECT_EQ(NOZZLE_MINIMUM(), 0.5f);
}

// The clearing option designs without corrosion; what it cleared comes back
// in a later pass of the same run without the option, never in another run.
TEST_F(GeneralDefaults, ClearingOptionAndItsWriteBack) {
    RAW_INPUT(1105) = 2;
    RAW_INPUT(13) = 0.125f;
    ZDIMA(slot::kShellSide) = 0.125f;
    RAW_INPUT(1491) = 0.0625f;
    ZDIMK(comp::kImpingementPlate) = 0.0625f;
    RAW_INPUT(1690) = 3;
    B_GENSET();
    EXPECT_EQ(RAW_INPUT(13), -1.0f);
    EXPECT_EQ(ZDIMA(slot::kShellSide), 0.0f);
    EXPECT_EQ(RAW_INPUT(1491), 0.0f);
    EXPECT_EQ(ZDIMK(comp::kImpingementPlate), 0.0f);
    EXPECT_EQ(RAW_INPUT(1690), 0.0f);

    RAW_INPUT(1105) = 0;
    B_GENSET();
    EXPECT_EQ(RAW_INPUT(13), 0.125f);
    EXPECT_EQ(ZDIMA(slot::kShellSide), 0.125f);
    EXPECT_EQ(RAW_INPUT(1491), 0.0625f);
    EXPECT_EQ(RAW_INPUT(1690), 3.0f);

    // Cleared again, then a new run: nothing of the earlier run comes back.
    RAW_INPUT(1105) = 2;
    B_GENSET();
    reset_run_state();
    RAW_INPUT(1105) = 0;
    RAW_INPUT(1491) = 0;
    B_GENSET();
    EXPECT_EQ(RAW_INPUT(1491), 0.0f);
    EXPECT_EQ(ZDIMK(comp::kImpingementPlate), 0.0f);

    // Selector 3 (item 1737) keeps the allowances.
    RAW_INPUT(1105) = 2;
    RAW_INPUT(1737) = 3;
    RAW_INPUT(13) = 0.125f;
    B_GENSET();
    EXPECT_EQ(RAW_INPUT(13), 0.125f);
}

TEST_F(GeneralDefaults, FullRadiographyFromTheShellSideServiceFlag) {
    ZMAT(comp::kShell) = 1109;   // group 1
    ZMAT(comp::kFrontHeadCylinder) = 1109;
    ZMAT(comp::kTubes) = 1230;  // a pipe tube: seamless pipe, class 1
    RAW_INPUT(131) = 2;
    B_RADSET();
    expect_slots({
        {ZDIMB, slot::kShellSide, 3.0f}, {ZDIME, slot::kShellSide, 2.0f}, {ZDIMB, slot::kTubeSide, 0.0f},
        {ZDIME, slot::kTubeSide, 0.0f}
    });
    EXPECT_EQ(TUBESHEET_JOINT_CODE(), 3.0f);
    EXPECT_EQ(ZNO(comp::kRearTubesheet), 3.0f);
    EXPECT_EQ(count("Message,Note; 338;"), 1);
    EXPECT_EQ(count("Message,Note; 192;"), 1);
    EXPECT_EQ(count("Message,Note; 727;"), 0);
}

// Item 1204: full radiography of the shell side above 50 psi (Note 727).
TEST_F(GeneralDefaults, ShellPressureFlagAbove50Psi) {
    ZMAT(comp::kShell) = 1109;
    RAW_INPUT(1204) = 1;
    SS_DESIGN_PRESSURE() = 50.0f;
    B_RADSET();
    EXPECT_EQ(ZDIMB(slot::kShellSide), 0.0f);
    SS_DESIGN_PRESSURE() = 50.1f;
    B_RADSET();
    EXPECT_EQ(ZDIMB(slot::kShellSide), 3.0f);
    EXPECT_EQ(ZDIME(slot::kShellSide), 2.0f);
    EXPECT_EQ(count("Message,Note; 727;"), 1);

    // SI: 0.3447 N/mm2 is 49.99 psi, 0.3454 N/mm2 is 50.1 psi.
    COMPONENT_MASTER = {};
    si();
    ZMAT(comp::kShell) = 1109;
    SS_DESIGN_PRESSURE() = 0.3447f;
    B_RADSET();
    EXPECT_EQ(ZDIMB(slot::kShellSide), 0.0f);
    SS_DESIGN_PRESSURE() = 0.3454f;
    B_RADSET();
    EXPECT_EQ(ZDIMB(slot::kShellSide), 3.0f);
}

// Under design code 3 the side pressures stay in the input unit (bar,
// kgf/cm2): the 50 psi limit is met at 3.4474 bar and 3.5153 kgf/cm2.
TEST_F(GeneralDefaults, PressureFlagsUnderDesignCode3ConvertTheInputUnit) {
    struct Case {
        float units;
        float stress_factor;  // psi to the run's stress unit
        float pressure;       // side pressure as the run holds it
        bool full;
    };
    const Case cases[] = {
        {1, 1.0f, 50.0f, false},           // psi: the limit itself
        {1, 1.0f, 50.1f, true},
        {2, 0.006894757f, 1.0f, false},    // 1 bar = 14.5 psi
        {2, 0.006894757f, 3.447f, false},  // 3.447 bar = 0.3447 N/mm2 = 49.99 psi
        {2, 0.006894757f, 3.454f, true},   // 3.454 bar = 50.10 psi
        {3, 0.000703070f, 3.515f, false},  // 3.515 kgf/cm2 = 0.03515 kgf/mm2 = 49.99 psi
        {3, 0.000703070f, 3.525f, true},   // 3.525 kgf/cm2 = 50.14 psi
    };
    for (const Case& c : cases) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        use_units(c.units);
        UNIT_SYSTEM_SLOT() = c.units;
        RUN_CONTROL(rc::kStressFactor) = c.stress_factor;
        DESIGN_CODE() = 3;
        EXCHANGER_TYPE() = 1;
        ZMAT(comp::kShell) = ZMAT(comp::kFrontHeadCylinder) = 1109;
        RAW_INPUT(1204) = 1;
        RAW_INPUT(1205) = 1;
        SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = c.pressure;
        B_RADSET();
        const float expected = c.full ? 3.0f : 0.0f;
        EXPECT_EQ(ZDIMB(slot::kShellSide), expected) << c.units << " " << c.pressure;
        EXPECT_EQ(ZDIMB(slot::kTubeSide), expected) << c.units << " " << c.pressure;
        EXPECT_EQ(ZDIME(slot::kShellSide), c.full ? 2.0f : 0.0f) << c.units << " " << c.pressure;
    }
}

TEST_F(GeneralDefaults, MaterialsWarnedAboutUnderFullRadiography) {
    RAW_INPUT(132) = 2;
    ZMAT(comp::kShell) = 1109;
    ZMAT(comp::kFrontHeadCylinder) = 1267;
    ZMAT(comp::kShellCoverCylinder) = 1267;  // shell side: not flagged
    B_RADSET();
    EXPECT_EQ(count("Message,Warning; 759; 2;"), 1);
    EXPECT_EQ(count("Message,Warning; 759; 4;"), 0);
}

}  // namespace
