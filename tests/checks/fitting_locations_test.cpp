// Axial locations of nozzles, belts and saddles (B_FITLOC) and the junction
// check of fixed-tubesheet exchangers (B_FITPOS), against hand calculations in
// US customary and SI units on the exchanger of location_fixture.h.
//
// Nozzle 61 at code 3 (US; SI x 25.4 in brackets): D = 6.625 < 8.625, so
//   A0 = D - 0.5 + C1 = 6.125 + 1 = 7.125                [180.975]
//   A1 = 0.5 x 6.625 + 0.375 + 1 = 4.6875, A2 = 0 + 0 + 1, A3 = 5.5 + 0.5 = 6
//   M = 7.125; zone 2 offset O = 0 + 0 + (1.5 - 0.1875) = 1.3125   [33.3375]
//   E = 8.4375 rounded up to 1/8 = 8.5                   [214.3125 -> 216]
#include <gtest/gtest.h>

#include "checks/fitting_locations.h"
#include "common/part_checks.h"
#include "services/message_recorder.h"
#include "location_fixture.h"

namespace {

using location_test::FixedExchanger;

class FittingLocations : public FixedExchanger {};

TEST_F(FittingLocations, NozzleLocationByCode) {
    struct Case {
        bool si;
        float code;
        float location;
    };
    const Case cases[] = {
        {false, 3.0f, 8.5f},        // E above
        {true, 3.0f, 216.0f},
        {false, 3.5f, 47.875f},     // 0.2 Lt = 47.875
        {true, 3.5f, 1217.0f},      // 0.2 x 6080.125 = 1216.025, up to 1 mm
        {false, 7.0f, 230.875f},    // zone 3 offset also 1.3125: Lt - 8.5
        {true, 7.0f, 5864.125f},    // 6080.125 - 216
        {false, 5.0f, 119.6875f},   // no split-flow position: 0.5 Lt
        {true, 5.0f, 3041.0f},      // 3040.0625 up to 1 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.si << " code " << c.code);
        units(c.si);
        ZNO(comp::kNozzleFirst) = c.code;
        B_FITLOC();
        EXPECT_NEAR(ZDIMA(comp::kNozzleFirst), c.location, 1e-3f * L);
        EXPECT_NEAR(ZDIMH(comp::kNozzlePad + 1), 7.125f * L, 1e-3f * L);  // required distance M into the pad
    }
}

TEST_F(FittingLocations, LargeNozzleTakesTheDistanceFactor) {
    // NPS 10 (10.75 >= 8.625) in zone 2, factor 50 read as 50 %:
    // A0 = 0.5 x (10.75 - 0.5) + 1 = 6.125; A1 = 5.375 + 0.375 + 1 = 6.75;
    // A3 = 6 -> M = 6.75, E = 6.75 + 1.3125 = 8.0625 -> 8.125.
    // Option 1 switches the factor off: A0 = 11.25, E = 12.5625 -> 12.625.
    // At 8.125 its bore (10.75, no wall given) is above 0.3 D = 6.975 and its
    // edge 8.125 - 5.375 = 2.75 inside 1.8 sqrt(D t) = 5.31496 of the
    // junction: it moves by 2.56496 -> 2.625 to 10.75.
    for (float option : {0.0f, 1.0f}) {
        units(false);
        ZOD(comp::kNozzleFirst) = 10.75f;
        ZNO(slot::kSideExtra) = 50;
        ZDIME(slot::kSideExtra) = option;
        B_FITLOC();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleFirst), option == 1.0f ? 12.625f : 10.75f) << option;
    }
}

TEST_F(FittingLocations, HostsOutsideTheTableAndOnABelt) {
    // No component 250: the nozzle is left where it was.
    units(false);
    ZDIMF(comp::kNozzleFirst) = 250;
    B_FITLOC();
    EXPECT_EQ(ZDIMA(comp::kNozzleFirst), 0.0f);
    // On belt 115 (type 92 at code 5): it takes the belt's location,
    // 0.5 Lt = 119.6875 up to 1/2 in = 120, over a location of its own.
    units(false);
    ZMAT(comp::kJointPartA) = 1;
    ZTYP(comp::kJointPartA) = 92;
    ZNO(comp::kJointPartA) = 5;
    ZDIMF(comp::kNozzleFirst) = 115;
    ZDIMA(comp::kNozzleFirst) = 30;
    B_FITLOC();
    EXPECT_FLOAT_EQ(ZDIMA(comp::kJointPartA), 120.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleFirst), 120.0f);
}

TEST_F(FittingLocations, ExpansionJointMakesWayForAMiddleNozzle) {
    // Joint 117 without a code defaults to 5, then 4.5 with a nozzle at 5:
    // 2 Lt / 5 = 95.75 -> 96 (SI 2432.05 -> 2440); extent 2 + 5 x 1 = 7 in.
    for (bool si : {false, true}) {
        units(si);
        ZMAT(comp::kExpansionJoint) = 1;
        ZTYP(comp::kExpansionJoint) = 91;
        ZDIMD(comp::kExpansionJoint) = 2 * L;
        ZDIMC(comp::kExpansionJoint) = 1 * L;
        ZNO(comp::kNozzleFirst + 1) = 5;
        B_FITLOC();
        EXPECT_EQ(ZNO(comp::kExpansionJoint), 4.5f);
        EXPECT_NEAR(ZDIMA(comp::kExpansionJoint), si ? 2440.0f : 96.0f, 1e-3f);
        EXPECT_NEAR(ZDIMD(comp::kJointSize), 7 * L, 1e-3f);
    }
}

TEST_F(FittingLocations, SaddleMovesClearOfANozzle) {
    // Nozzle at code 3.5 (47.875), saddle 47 8 in wide at code 3.4 and the
    // same orientation: F = 240 / 5 x 0.9 = 43.2; W = 0.5 max(7.125, 11) =
    // 5.5, H = 4; |47.875 - 43.2| <= 9.5, so F = 47.875 - 9.5 - 2 = 36.375 -> 36.5.
    // SI: F = 1097.28, nozzle 1217, 1217 - (139.7 + 101.6) - 50 = 925.7 -> 930.
    for (bool si : {false, true}) {
        units(si);
        ZNO(comp::kNozzleFirst) = 3.5f;
        ZMAT(comp::kSupportA) = 1;
        ZNO(comp::kSupportA) = 3.4f;
        ZNO(slot::kSupportDetails) = 8 * L;
        B_FITLOC();
        EXPECT_NEAR(ZDIMA(comp::kSupportA), si ? 930.0f : 36.5f, 1e-3f);
        EXPECT_EQ(ZDIMD(comp::kSupportA), 1109.0f);  // the shell's material
    }
}

TEST_F(FittingLocations, JunctionCheckOfAFixedTubesheetExchanger) {
    // Nozzle at 6.0 with ZDIMJ 8: shell D = 23.25, t = 0.375,
    // limit = 1.8 sqrt(23.25 x 0.375) = 5.31496; e = 6 - 3.3125 = 2.6875;
    // 8 > 0.3 D = 6.975. Fixed by the user: message 966 and case row 2.
    // Not fixed: moves by 2.62746 -> 2.6875 to 8.6875
    // (SI: limit 135.0, e = 68.2625, move 66.7375 -> 67, 152.4 + 67 = 219.4).
    struct Case {
        bool si, fixed;
        float location;
    };
    const Case cases[] = {{false, true, 6.0f}, {false, false, 8.6875f}, {true, true, 152.4f}, {true, false, 219.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.si << c.fixed);
        units(c.si);
        DISCONTINUITY_TABLE = {};
        clear_message_table();
        ZDIMA(comp::kNozzleFirst) = 6 * L;
        ZDIMJ(comp::kNozzleFirst) = 8 * L;
        RAW_INPUT(2166) = c.fixed ? 1.0f : 0.0f;
        const int before = count("Message,Warning; 966;61;");
        B_FITLOC();
        EXPECT_NEAR(ZDIMA(comp::kNozzleFirst), c.location, 1e-3f);
        EXPECT_NEAR(DISCONTINUITY_TABLE.limit(1), 5.31496f * L, 1e-4f * L);
        EXPECT_NEAR(DISCONTINUITY_TABLE.edge_distance(2), c.fixed ? 2.6875f * L : 0.0f, 1e-4f * L);
        EXPECT_NEAR(DISCONTINUITY_TABLE.opening(2), c.fixed ? 8 * L : 0.0f, 1e-4f * L);
        EXPECT_NEAR(DISCONTINUITY_TABLE.opening_limit(2), c.fixed ? 6.975f * L : 0.0f, 1e-4f * L);
        EXPECT_NEAR(DISCONTINUITY_TABLE.case_limit(2), c.fixed ? 5.31496f * L : 0.0f, 1e-4f * L);
        EXPECT_EQ(count("Message,Warning; 966;61;") - before, c.fixed ? 1 : 0) << message_lines();
        // The page marks the row the check wrote by the same check.
        const DiscontinuityTable& t = DISCONTINUITY_TABLE;
        EXPECT_EQ(nozzle_junction_check(t.edge_distance(2), t.case_limit(2)) == CheckOutcome::kFailed, c.fixed);
    }
    // A floating-head exchanger gets no check: the nozzle stays, the table empty.
    units(false);
    DISCONTINUITY_TABLE = {};
    EXCHANGER_TYPE() = 3;
    ZDIMA(comp::kNozzleFirst) = 6;
    ZDIMJ(comp::kNozzleFirst) = 8;
    B_FITLOC();
    EXPECT_EQ(ZDIMA(comp::kNozzleFirst), 6.0f);
    EXPECT_EQ(DISCONTINUITY_TABLE.limit(1), 0.0f);
}

// Without an opening word of its own the nozzle's opening is its bore: NPS 8
// (8.625 x 0.322) at 6.0, fixed by the user: bore 7.981 > 0.3 D = 6.975, e =
// 6 - 4.3125 = 1.6875 < 5.31496: message 966, the bore in case row 2. NPS 6
// (6.625 x 0.28, bore 6.065) stays below 0.3 D: no finding.
TEST_F(FittingLocations, OpeningIsTheBoreWhenTheNozzleKeepsNone) {
    const struct {
        bool si;
        float od, wall;
        bool found;
    } cases[] = {{false, 8.625f, 0.322f, true}, {true, 8.625f, 0.322f, true}, {false, 6.625f, 0.28f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.si << " " << c.od);
        units(c.si);
        DISCONTINUITY_TABLE = {};
        clear_message_table();
        ZOD(comp::kNozzleFirst) = c.od * L;
        ZTKS(comp::kNozzleFirst) = c.wall * L;
        ZDIMJ(comp::kNozzleFirst) = 0;
        ZDIMA(comp::kNozzleFirst) = 6 * L;
        RAW_INPUT(2166) = 1.0f;
        const int before = count("Message,Warning; 966;61;");
        B_FITLOC();
        EXPECT_NEAR(ZDIMA(comp::kNozzleFirst), 6 * L, 1e-3f * L);
        EXPECT_NEAR(DISCONTINUITY_TABLE.opening(2), c.found ? 7.981f * L : 0.0f, 1e-4f * L);
        EXPECT_NEAR(DISCONTINUITY_TABLE.edge_distance(2), c.found ? 1.6875f * L : 0.0f, 1e-4f * L);
        EXPECT_EQ(count("Message,Warning; 966;61;") - before, c.found ? 1 : 0);
    }
}

TEST_F(FittingLocations, NozzleOnTheFrontHeadCylinderLengthensTheHead) {
    // Code 2 on the channel (ID 23.25, 0.375): case 1 with the same limit; a
    // nozzle at 6.0 moves by 2.6875 and the head grows by as much. With flange
    // 17 present the junction is flanged and nothing moves.
    for (bool flanged : {false, true}) {
        units(false);
        ZNO(comp::kNozzleFirst) = 2;
        ZDIMF(comp::kNozzleFirst) = 2;
        ZDIMH(comp::kFrontHeadCylinder) = 23.25f;
        ZTKS(comp::kFrontHeadCylinder) = 0.375f;
        ZDIMA(comp::kNozzleFirst) = 6;
        ZDIMJ(comp::kNozzleFirst) = 8;
        ZDIMA(comp::kFrontHeadCylinder) = 12;
        ZDIMA(comp::kFrontHeadCover) = 18;
        if (flanged) ZMAT(comp::kFrontTubesheetFlange) = 1;
        B_FITLOC();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleFirst), flanged ? 6.0f : 8.6875f);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCylinder), flanged ? 12.0f : 14.6875f);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontHeadCover), flanged ? 18.0f : 20.6875f);
    }
}

}  // namespace
