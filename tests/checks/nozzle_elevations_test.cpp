// Nozzle elevations, instrument connections, common elevations, support
// heights and axial nozzles (B_NOZELV), against hand calculations in US
// customary and SI units on the exchanger of location_fixture.h, with a flange
// height of 4 in (101.6 mm) on nozzle 61. The shell radius R is 12 (304.8).
// Option 0, class 2 (US; SI in brackets):
//   stack = Q 2 + flange 4 = 6 -> T1 6      [50.8 + 101.6 = 152.4 -> 153]
//   T2 = 6 L = 6                             [152.4]
//   ZDIMD = 6 + 12 = 18, step 1/8 -> 18      [457.8 -> 459]
//   common elevation H = 18: ZDIMG = 18 - 12 = 6   [459 - 304.8 = 154.2]
#include <gtest/gtest.h>

#include "checks/nozzle_elevations.h"
#include "location_fixture.h"

namespace {

using location_test::FixedExchanger;

class NozzleElevations : public FixedExchanger {
protected:
    void exchanger(bool si) {
        units(si);
        ZARR19(cmw::kTubeMawpSummary) = 4 * L;  // flange height
    }
};

TEST_F(NozzleElevations, ConnectionOptionsAndClass) {
    struct Case {
        bool si;
        float option, tema_class, od;
        float elevation, gauges, thermometers;
    };
    const Case cases[] = {
        {false, 0, 2, 6.625f, 18, 0, 0},
        {true, 0, 2, 6.625f, 459, 0, 0},
        // Option 1: gauge 0.5, Q = 4, K = 0.5 + 0.5 = 1: stack 9, 9 + 12 = 21.
        {false, 1, 2, 6.625f, 21, 1, 0},
        // SI: 101.6 + 25.4 + 101.6 = 228.6 -> 229, + 304.8 = 533.8 -> 534.
        {true, 1, 2, 6.625f, 534, 1, 0},
        // Option 2: thermometer 1 in as well, K = 1.5: stack 9.5 -> 21.5.
        {false, 2, 2, 6.625f, 21.5f, 1, 1},
        // Class 1, option 0, 3 in nozzle: gauge counted, Q = 3, K = 0: 7 -> 19.
        {false, 0, 1, 3.0f, 19, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.si << " option " << c.option << " class " << c.tema_class);
        exchanger(c.si);
        ZTKS(slot::kTubesheetShellSide) = c.option;
        ZMAT(slot::kExchanger) = c.tema_class;
        ZOD(comp::kNozzleFirst) = c.od * L;
        B_NOZELV();
        B_NOZELV();  // a second geometry pass counts each connection once
        EXPECT_NEAR(ZDIMD(comp::kNozzleFirst), c.elevation, 1e-3f);
        EXPECT_NEAR(ZDIMG(comp::kNozzleFirst), c.elevation - 12 * L, 1e-3f);
        EXPECT_EQ(ZTKS(comp::kShellConnection), c.gauges);
        EXPECT_EQ(ZDIMA(comp::kShellConnection), c.thermometers);
        EXPECT_EQ(ZTKS(comp::kTubeSideConnection), 0.0f);
        if (c.gauges > 0) {
            EXPECT_EQ(ZTYP(comp::kShellConnection), 71.0f);
            EXPECT_NEAR(ZOD(comp::kShellConnection), 0.5f * L, 1e-4f);
        }
    }
}

TEST_F(NozzleElevations, MinimumProjectionOfAHeadNozzle) {
    // Nozzle on the front cover (base 5, R = 0), no flange length, a user
    // elevation of 1 (no step rounding). Stack Q = 2; T2 = 6 in, or 150 mm
    // under code family 3: 150 / 25.4 = 5.905512 in, ZDIMD up to 1/16 = 5.9375.
    // SI: 150, and 152.4 outside family 3. The overall length 300 grows by it.
    struct Case {
        bool si;
        float family, projection, elevation;
    };
    const Case cases[] = {
        {false, 1, 6.0f, 6.0f}, {false, 3, 5.905512f, 5.9375f}, {true, 1, 152.4f, 152.4f}, {true, 3, 150.0f, 150.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.si << " family " << c.family);
        units(c.si);
        CODE_FAMILY() = c.family;
        ZNO(comp::kNozzleFirst) = 1;
        ZDIMF(comp::kNozzleFirst) = 5;
        ZDIMH(comp::kNozzleFirst) = 1 * L;
        ZTYP(comp::kFrontHeadCylinder) = 25;
        ZDIMA(comp::kFrontHeadCylinder) = 10 * L;
        ZDIMA(comp::kFrontCladding) = 300 * L;
        B_NOZELV();
        EXPECT_NEAR(ZDIMG(comp::kNozzleFirst), c.projection, 1e-4f * L);
        EXPECT_NEAR(ZDIMD(comp::kNozzleFirst), c.elevation, 1e-4f * L);
        EXPECT_NEAR(ZDIMA(comp::kRearInnerTubesheet), 300 * L + c.elevation, 1e-3f * L);
        EXPECT_NEAR(ZDIMH(comp::kFrontHeadCover), c.elevation, 1e-4f * L);
        EXPECT_NEAR(ZARR16(comp::kSupportC), c.elevation, 1e-4f * L);  // less a flange height of 0
        EXPECT_NEAR(ZARR17(comp::kSupportC), 10 * L, 1e-4f * L);
    }
}

TEST_F(NozzleElevations, SaddlesClearABottomNozzle) {
    // Saddle height 14 under the 18 in bottom nozzle: 14 -> 17.875, then
    // 18 + 1/8 = 18.125 (SI: 355.6 under 459 -> 459 + 3 = 462).
    for (bool si : {false, true}) {
        exchanger(si);
        ZDIMB(comp::kNozzleFirst) = 180;
        ZMAT(comp::kSupportA) = ZMAT(comp::kSupportB) = 1;
        ZMAT(slot::kSupportDetails) = 14 * L;
        B_NOZELV();
        EXPECT_NEAR(ZDIME(comp::kSupportA), si ? 462.0f : 18.125f, 1e-3f);
        EXPECT_NEAR(ZDIME(comp::kSupportB), si ? 462.0f : 18.125f, 1e-3f);
        // The saddle is designed at the height it stands at, not at the
        // common elevation less 1/8 in (17.875 in, 456 mm).
        EXPECT_NEAR(ZMAT(slot::kSupportDetails), si ? 462.0f : 18.125f, 1e-3f);
    }
}

TEST_F(NozzleElevations, UserElevationWithItsFixedFlagStays) {
    // Elevation 20.3 with a fixed projection of 3: kept exactly, no rounding;
    // the nozzle takes no part in the common elevation or the saddle heights.
    exchanger(false);
    ZDIMB(comp::kNozzleFirst) = 180;
    ZDIMH(comp::kNozzleFirst) = 20.3f;
    ZDIMI(comp::kNozzleDome + 1) = 3;
    ZMAT(comp::kSupportA) = 1;
    ZMAT(slot::kSupportDetails) = 14;
    B_NOZELV();
    EXPECT_EQ(ZDIMD(comp::kNozzleFirst), 20.3f);
    EXPECT_EQ(ZDIMG(comp::kNozzleFirst), 3.0f);
    EXPECT_EQ(ZDIME(comp::kSupportA), 14.0f);
}

TEST_F(NozzleElevations, CommonElevationAndSkippedNozzles) {
    // A second shell nozzle of 2 in with a user elevation of 19.3 (not fixed):
    // T4 = 19.3 - 12 = 7.3 over T2 = 6, no step rounding: 19.3. Nozzle 61
    // (18) rises to the largest, 19.3, with projection 7.3. A nozzle whose
    // base is no component gets nothing.
    exchanger(false);
    nozzle(62, 4);
    ZOD(comp::kNozzleFirst + 1) = 2;
    ZDIMH(comp::kNozzleFirst + 1) = 19.3f;
    nozzle(64, 5);
    ZDIMF(comp::kNozzleFirst + 3) = 0;
    B_NOZELV();
    EXPECT_FLOAT_EQ(ZDIMD(comp::kNozzleFirst), 19.3f);
    EXPECT_FLOAT_EQ(ZDIMG(comp::kNozzleFirst), 7.3f);
    EXPECT_FLOAT_EQ(ZDIMD(comp::kNozzleFirst + 1), 19.3f);
    EXPECT_EQ(ZDIMD(comp::kNozzleFirst + 3), 0.0f);
}

}  // namespace
