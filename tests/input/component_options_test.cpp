// Component options and presence flags: which components the front end, rear
// end and exchanger type keep or add, the pipe diameters, the tube pitch, the
// flange checks, the cover marks and the loose flanges.
#include <gtest/gtest.h>

#include <vector>

#include "assignment_fixture.h"
#include "input/component_options.h"
#include "materials/material_lookup.h"

using namespace assign_test;

namespace {

class ComponentOptions : public AssignmentRun {};

TEST_F(ComponentOptions, FrontChannelKeepsItsCylinderAndCoverFlange) {
    RAW_INPUT(201) = 1;  // A channel
    RAW_INPUT(251) = 3;  // a formed cover asked for: the channel's is bolted flat
    B_ASGCMP();
    EXPECT_EQ(ZMAT(comp::kFrontHeadCylinder), 1.0f);
    EXPECT_EQ(ZMAT(comp::kFrontCoverFlange), 1.0f);
    EXPECT_EQ(RAW_INPUT(251), 1.0f);

    // A material given stays.
    RAW_INPUT(251) = 3;
    ZMAT(comp::kFrontHeadCylinder) = 1109;
    ZMAT(comp::kFrontCoverFlange) = 1211;
    B_ASGCMP();
    EXPECT_EQ(ZMAT(comp::kFrontHeadCylinder), 1109.0f);
    EXPECT_EQ(ZMAT(comp::kFrontCoverFlange), 1211.0f);
}

TEST_F(ComponentOptions, BonnetWithoutCoverFlangeLosesFlange19AndItsJoint) {
    RAW_INPUT(201) = 2;
    RAW_INPUT(251) = 3;
    ZMAT(comp::kFrontCoverFlange) = ZTYP(comp::kFrontCoverFlange) = 5;
    ZMAT(comp::kFrontCoverGasket) = ZMAT(comp::kFrontCoverBolting) = 1;
    B_ASGCMP();
    expect_slots({
        {ZMAT, comp::kFrontCoverFlange, 0.0f}, {ZTYP, comp::kFrontCoverFlange, 0.0f},
        {ZMAT, comp::kFrontCoverGasket, 0.0f}, {ZMAT, comp::kFrontCoverBolting, 0.0f}
    });
}

TEST_F(ComponentOptions, UBundleHasOneTubesheetAndAtLeastTwoPasses) {
    RAW_INPUT(202) = 7;
    EXCHANGER_TYPE() = 2;
    for (int c : {12, 3, 4, 6, 18, 32, 102, 117}) ZMAT(c) = 1;
    ZNO(comp::kExpansionJoint) = 2;
    ZTYP(comp::kExpansionJoint) = 91;
    RAW_INPUT(1152) = 1;
    B_ASGCMP();
    for (int c : {12, 3, 4, 6, 18, 32, 102, 117}) EXPECT_EQ(ZMAT(c), 0.0f) << c;
    EXPECT_EQ(ZNO(comp::kExpansionJoint), 0.0f);
    EXPECT_EQ(ZTYP(comp::kExpansionJoint), 0.0f);
    EXPECT_EQ(RAW_INPUT(1152), 2.0f);
    EXPECT_EQ(ZDIMC(slot::kTubeSide), 2.0f);
    EXPECT_EQ(RAW_INPUT(1376), 1.0f);
    EXPECT_EQ(RAW_INPUT(205), 1.0f);
    EXPECT_EQ(ZMAT(comp::kShellCover), 1.0f);  // the shell cover closes the shell
}

TEST_F(ComponentOptions, ExternallySealedFloatingTubesheetIsAFloatingHeadWithPackings) {
    RAW_INPUT(202) = 8;
    EXCHANGER_TYPE() = 1;
    ZMAT(comp::kShellCoverCylinder) = ZMAT(comp::kShellCover) = ZMAT(comp::kShellCoverFlange) = ZMAT(comp::kFrontShellBolting) = 1;
    B_ASGCMP();
    EXPECT_EQ(EXCHANGER_TYPE(), 3.0f);
    EXPECT_EQ(ZMAT(comp::kRearTubesheetGasket), 1326.0f);
    EXPECT_EQ(ZMAT(comp::kRearShellGasket), 1326.0f);
    for (int c : {4, 7, 23, 105}) EXPECT_EQ(ZMAT(c), 0.0f) << c;
}

// An outside-packed floating head (P) closes the shell at the packing: no
// shell cover, and so no shell-cover cylinder, even when the input names its
// material (it was listed on the report with no design).
TEST_F(ComponentOptions, OutsidePackedFloatingHeadHasNoShellCoverParts) {
    RAW_INPUT(202) = 4;
    EXCHANGER_TYPE() = 3;
    for (int c : {4, 7, 23}) ZMAT(c) = 1;
    B_ASGCMP();
    for (int c : {4, 7, 23}) EXPECT_EQ(ZMAT(c), 0.0f) << c;
    EXPECT_EQ(ZMAT(comp::kRearHeadCylinder), 1.0f);  // the rear head cylinder it does have
}

// A bolting stays only with a flange it bolts: a conical bonnet welded to
// the stationary tubesheet (BES_CONE: front tubesheet and shell flanges 17,
// 21 gone) leaves no front tubesheet bolting 101; the rear tubesheet flange
// 18 keeps its bolting 102, the shell cover flanges 22, 23 theirs (105).
// Without a bundle 102 is also the rear shell flange's (22). The A channel
// (201 = 1) always keeps its cover flange 19 and so its bolting 103.
TEST_F(ComponentOptions, ABoltingStaysOnlyWithAFlangeItBolts) {
    struct Case {
        float exchanger;
        std::vector<int> flanges;
        std::vector<int> kept;
    } cases[] = {
        {exch::kFloatingHead, {18, 22, 23}, {102, 103, 105}},
        {exch::kFloatingHead, {17}, {101, 103}},
        {exch::kFloatingHead, {21, 19}, {101, 103}},
        {exch::kNoBundle, {22}, {102, 103}},
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        RAW_INPUT(201) = 1;
        RAW_INPUT(202) = 5;
        EXCHANGER_TYPE() = c.exchanger;
        for (int j = 17; j <= 23; ++j) ZMAT(j) = 0.0f;
        for (int j : c.flanges) ZMAT(j) = 1109.0f;
        for (int b = 101; b <= 105; ++b) ZMAT(b) = 1159.0f;
        B_ASGCMP();
        std::vector<int> kept;
        for (int b = 101; b <= 105; ++b)
            if (ZMAT(b) > 0.0f) kept.push_back(b);
        EXPECT_EQ(kept, c.kept) << c.flanges.front();
    }
}

TEST_F(ComponentOptions, PitchNotAboveTheTubeDiameterIsReplaced) {
    ZOD(comp::kTubes) = 1.0f;
    ZDIMA(comp::kTubes) = 1.0f;
    B_ASGCMP();
    EXPECT_EQ(ZDIMA(comp::kTubes), 1.25f);
    EXPECT_EQ(count(181, 38), 1);

    // A pitch above the diameter stays, without a message.
    ZDIMA(comp::kTubes) = 1.3125f;
    B_ASGCMP();
    EXPECT_EQ(ZDIMA(comp::kTubes), 1.3125f);
}

// A cylinder of a default-material code with both diameters keeps the standard
// pipe outside diameter (24 in, NPS 24) or, for a diameter that is no pipe
// size, its inside diameter; above 24 in both stay. In millimetre input the
// limit is 609.6 mm and 609.6 mm is the 24 in pipe.
TEST_F(ComponentOptions, PipeCylinderKeepsOneDiameter) {
    struct Case {
        float units, od, id;
        float want_od, want_id;
    } cases[] = {
        {1, 24.0f, 23.25f, 24.0f, 0.0f},        // NPS 24 outside diameter
        {1, 6.625f, 6.065f, 6.625f, 0.0f},      // NPS 6
        {1, 23.0f, 22.0f, 0.0f, 22.0f},         // no pipe size
        {1, 30.0f, 29.0f, 30.0f, 29.0f},        // above 24 in
        {2, 609.6f, 590.55f, 609.6f, 0.0f},     // 24 in in mm
        {2, 600.0f, 580.0f, 0.0f, 580.0f},      // no pipe size
        {2, 762.0f, 740.0f, 762.0f, 740.0f},    // above 609.6 mm
    };
    for (const Case& c : cases) {
        units(c.units);
        ZTKS(slot::kShellSide) = c.units;
        ZMAT(comp::kShell) = 50;
        ZOD(comp::kShell) = c.od;
        ZDIMH(comp::kShell) = c.id;
        B_ASGCMP();
        EXPECT_EQ(ZOD(comp::kShell), c.want_od) << c.units << " " << c.od;
        EXPECT_EQ(ZDIMH(comp::kShell), c.want_id) << c.units << " " << c.od;
    }
    // A material number of 100 or less includes a cylinder with no material
    // (0): it is settled like a default-material code.
    units(1);
    ZTKS(slot::kShellSide) = 1;
    ZMAT(comp::kShell) = 0;
    ZOD(comp::kShell) = 24;
    ZDIMH(comp::kShell) = 23.25f;
    B_ASGCMP();
    EXPECT_EQ(ZOD(comp::kShell), 24.0f);
    EXPECT_EQ(ZDIMH(comp::kShell), 0.0f);
    ZOD(comp::kShell) = 23;
    ZDIMH(comp::kShell) = 22;
    B_ASGCMP();
    EXPECT_EQ(ZOD(comp::kShell), 0.0f);
    EXPECT_EQ(ZDIMH(comp::kShell), 22.0f);
}

TEST_F(ComponentOptions, SmallBafflesAndFlangesBelowTheirBoltingAreReported) {
    ZOD(comp::kShell) = 24;
    ZOD(comp::kBaffles) = 10;
    CURRENT_COMPONENT() = 0;
    B_ASGCMP();
    EXPECT_EQ(count(463), 1);

    RAW_INPUT(202) = 5;
    ZOD(comp::kFrontTubesheetFlange) = 30;
    ZDIMA(comp::kFrontTubesheetBolting) = 31;
    B_ASGCMP();
    const auto lines = messages();
    bool found = false;
    for (const Message& m : lines) {
        if (m.number != 915) continue;
        found = true;
        EXPECT_EQ(m.component, 17);
        EXPECT_EQ(m.kind, "Warning");
        EXPECT_EQ(m.value1, 30.0);
        EXPECT_EQ(m.value2, 31.0);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(CURRENT_COMPONENT(), 17.0f);
}

TEST_F(ComponentOptions, CoversOfListedMaterialsAreMarked) {
    ZMAT(comp::kFrontHeadCover) = 4067;
    ZMAT(comp::kRearHeadCover) = 4068;
    ZMAT(comp::kShellCover) = 7976;  // the last of the list
    B_ASGCMP();
    EXPECT_EQ(ZDIMN(comp::kSupportB), 1.0f);
    EXPECT_EQ(ZDIMN(comp::kSupportC), 0.0f);
    EXPECT_EQ(ZDIMN(comp::kSupportD), 1.0f);
}

TEST_F(ComponentOptions, LooseFlangeWithItsCollarDataIsDesignedAsType18) {
    RAW_INPUT(251) = 1;  // a bolted cover keeps flange 19
    ZMAT(comp::kFrontCoverFlange) = 1;
    ZTYP(comp::kFrontCoverFlange) = 31;
    ZDIMC(comp::kFrontCoverFlange) = 1;
    ZDIMG(comp::kFrontCoverFlange) = 2;
    ZDIMR(comp::kFrontCoverFlange) = 3;
    ZTYP(comp::kRearCoverFlange) = 32;  // flange 20 without its collar data
    RAW_INPUT(301) = 1;
    ZMAT(comp::kRearCoverFlange) = 1;
    ZDIMC(comp::kRearCoverFlange) = 1;
    B_ASGCMP();
    expect_slots({
        {ZDIMS, comp::kSplitRing, 31.0f}, {ZTYP, comp::kFrontCoverFlange, 18.0f},
        {ZDIMS, comp::kAxialNozzleFlange, 0.0f}, {ZTYP, comp::kRearCoverFlange, 32.0f}
    });
}

TEST_F(ComponentOptions, OptionAndRadiographyMessages) {
    // Items 238 and 1685 of 2 force item 1736 to 2.
    RAW_INPUT(238) = 2;
    B_ASGCMP();
    EXPECT_EQ(RAW_INPUT(238), 0.0f);
    EXPECT_EQ(RAW_INPUT(1736), 2.0f);
    EXPECT_EQ(count(925), 1);

    // Division 2 class 3 with radiography code 1 on both sides.
    RAW_INPUT(1998) = 3;
    RAW_INPUT(15) = RAW_INPUT(16) = 1;
    B_ASGCMP();
    EXPECT_EQ(count(926, 0), 1);
    EXPECT_EQ(count(927, 0), 1);

    // Fixed tubesheets between an A channel and an N rear end.
    EXCHANGER_TYPE() = 1;
    RAW_INPUT(201) = 1;
    RAW_INPUT(202) = 3;
    B_ASGCMP();
    EXPECT_EQ(count(912), 1);

    // Option 147 = 3 with a front-head cylinder thickness is cleared.
    RAW_INPUT(147) = 3;
    ZTKS(comp::kFrontHeadCylinder) = 0.5f;
    ZDIMK(comp::kFrontHeadCylinder) = ZDIMK(comp::kRearHeadCylinder) = 0.5f;
    B_ASGCMP();
    EXPECT_EQ(RAW_INPUT(147), 0.0f);
    EXPECT_EQ(ZDIMK(comp::kFrontHeadCylinder), 0.0f);
    EXPECT_EQ(count(741), 1);
}

TEST_F(ComponentOptions, FixedTubesheetsHaveNoShellCoverAndARearBonnetNoShellFlanges) {
    EXCHANGER_TYPE() = 1;
    RAW_INPUT(201) = RAW_INPUT(202) = 2;
    for (int c : {4, 7, 21, 22, 23, 35, 36}) ZMAT(c) = ZTYP(c) = 1;
    B_ASGCMP();
    for (int c : {4, 7, 21, 22, 23, 35, 36}) EXPECT_EQ(ZMAT(c), 0.0f) << c;
    EXPECT_EQ(ZTYP(comp::kFrontShellFlange), 0.0f);
    EXPECT_EQ(ZTYP(comp::kShellCoverFlange), 0.0f);
}

}  // namespace
