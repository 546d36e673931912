// Component options and presence flags: which components the front end, rear
// end and exchanger type keep or add, the pipe diameters, the tube pitch, the
// flange checks, the cover marks and the loose flanges.
#include <gtest/gtest.h>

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
    EXPECT_EQ(ZMAT(2), 1.0f);
    EXPECT_EQ(ZMAT(19), 1.0f);
    EXPECT_EQ(RAW_INPUT(251), 1.0f);

    // A material given stays.
    RAW_INPUT(251) = 3;
    ZMAT(2) = 1109;
    ZMAT(19) = 1211;
    B_ASGCMP();
    EXPECT_EQ(ZMAT(2), 1109.0f);
    EXPECT_EQ(ZMAT(19), 1211.0f);
}

TEST_F(ComponentOptions, BonnetWithoutCoverFlangeLosesFlange19AndItsJoint) {
    RAW_INPUT(201) = 2;
    RAW_INPUT(251) = 3;
    ZMAT(19) = ZTYP(19) = 5;
    ZMAT(33) = ZMAT(103) = 1;
    B_ASGCMP();
    EXPECT_EQ(ZMAT(19), 0.0f);
    EXPECT_EQ(ZTYP(19), 0.0f);
    EXPECT_EQ(ZMAT(33), 0.0f);
    EXPECT_EQ(ZMAT(103), 0.0f);
}

TEST_F(ComponentOptions, UBundleHasOneTubesheetAndAtLeastTwoPasses) {
    RAW_INPUT(202) = 7;
    EXCHANGER_TYPE() = 2;
    for (int c : {12, 3, 4, 6, 18, 32, 102, 117}) ZMAT(c) = 1;
    ZNO(117) = 2;
    ZTYP(117) = 91;
    RAW_INPUT(1152) = 1;
    B_ASGCMP();
    for (int c : {12, 3, 4, 6, 18, 32, 102, 117}) EXPECT_EQ(ZMAT(c), 0.0f) << c;
    EXPECT_EQ(ZNO(117), 0.0f);
    EXPECT_EQ(ZTYP(117), 0.0f);
    EXPECT_EQ(RAW_INPUT(1152), 2.0f);
    EXPECT_EQ(ZDIMC(125), 2.0f);
    EXPECT_EQ(RAW_INPUT(1376), 1.0f);
    EXPECT_EQ(RAW_INPUT(205), 1.0f);
    EXPECT_EQ(ZMAT(7), 1.0f);  // the shell cover closes the shell
}

TEST_F(ComponentOptions, ExternallySealedFloatingTubesheetIsAFloatingHeadWithPackings) {
    RAW_INPUT(202) = 8;
    EXCHANGER_TYPE() = 1;
    ZMAT(4) = ZMAT(7) = ZMAT(23) = ZMAT(105) = 1;
    B_ASGCMP();
    EXPECT_EQ(EXCHANGER_TYPE(), 3.0f);
    EXPECT_EQ(ZMAT(32), 1326.0f);
    EXPECT_EQ(ZMAT(36), 1326.0f);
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
    EXPECT_EQ(ZMAT(3), 1.0f);  // the rear head cylinder it does have
}

TEST_F(ComponentOptions, PitchNotAboveTheTubeDiameterIsReplaced) {
    ZOD(38) = 1.0f;
    ZDIMA(38) = 1.0f;
    B_ASGCMP();
    EXPECT_EQ(ZDIMA(38), 1.25f);
    EXPECT_EQ(count(181, 38), 1);

    // A pitch above the diameter stays, without a message.
    ZDIMA(38) = 1.3125f;
    B_ASGCMP();
    EXPECT_EQ(ZDIMA(38), 1.3125f);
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
        ZTKS(124) = c.units;
        ZMAT(1) = 50;
        ZOD(1) = c.od;
        ZDIMH(1) = c.id;
        B_ASGCMP();
        EXPECT_EQ(ZOD(1), c.want_od) << c.units << " " << c.od;
        EXPECT_EQ(ZDIMH(1), c.want_id) << c.units << " " << c.od;
    }
    // A material number of 100 or less includes a cylinder with no material
    // (0): it is settled like a default-material code.
    units(1);
    ZTKS(124) = 1;
    ZMAT(1) = 0;
    ZOD(1) = 24;
    ZDIMH(1) = 23.25f;
    B_ASGCMP();
    EXPECT_EQ(ZOD(1), 24.0f);
    EXPECT_EQ(ZDIMH(1), 0.0f);
    ZOD(1) = 23;
    ZDIMH(1) = 22;
    B_ASGCMP();
    EXPECT_EQ(ZOD(1), 0.0f);
    EXPECT_EQ(ZDIMH(1), 22.0f);
}

TEST_F(ComponentOptions, SmallBafflesAndFlangesBelowTheirBoltingAreReported) {
    ZOD(1) = 24;
    ZOD(39) = 10;
    CURRENT_COMPONENT() = 0;
    B_ASGCMP();
    EXPECT_EQ(count(463), 1);

    RAW_INPUT(202) = 5;
    ZOD(17) = 30;
    ZDIMA(101) = 31;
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
    ZMAT(5) = 4067;
    ZMAT(6) = 4068;
    ZMAT(7) = 7976;  // the last of the list
    B_ASGCMP();
    EXPECT_EQ(ZDIMN(48), 1.0f);
    EXPECT_EQ(ZDIMN(49), 0.0f);
    EXPECT_EQ(ZDIMN(50), 1.0f);
}

TEST_F(ComponentOptions, LooseFlangeWithItsCollarDataIsDesignedAsType18) {
    RAW_INPUT(251) = 1;  // a bolted cover keeps flange 19
    ZMAT(19) = 1;
    ZTYP(19) = 31;
    ZDIMC(19) = 1;
    ZDIMG(19) = 2;
    ZDIMR(19) = 3;
    ZTYP(20) = 32;  // flange 20 without its collar data
    RAW_INPUT(301) = 1;
    ZMAT(20) = 1;
    ZDIMC(20) = 1;
    B_ASGCMP();
    EXPECT_EQ(ZDIMS(26), 31.0f);
    EXPECT_EQ(ZTYP(19), 18.0f);
    EXPECT_EQ(ZDIMS(27), 0.0f);
    EXPECT_EQ(ZTYP(20), 32.0f);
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
    ZTKS(2) = 0.5f;
    ZDIMK(2) = ZDIMK(3) = 0.5f;
    B_ASGCMP();
    EXPECT_EQ(RAW_INPUT(147), 0.0f);
    EXPECT_EQ(ZDIMK(2), 0.0f);
    EXPECT_EQ(count(741), 1);
}

TEST_F(ComponentOptions, FixedTubesheetsHaveNoShellCoverAndARearBonnetNoShellFlanges) {
    EXCHANGER_TYPE() = 1;
    RAW_INPUT(201) = RAW_INPUT(202) = 2;
    for (int c : {4, 7, 21, 22, 23, 35, 36}) ZMAT(c) = ZTYP(c) = 1;
    B_ASGCMP();
    for (int c : {4, 7, 21, 22, 23, 35, 36}) EXPECT_EQ(ZMAT(c), 0.0f) << c;
    EXPECT_EQ(ZTYP(21), 0.0f);
    EXPECT_EQ(ZTYP(23), 0.0f);
}

}  // namespace
