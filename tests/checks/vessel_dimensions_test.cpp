// Vessel dimensions after the geometry loop (B_MSCDIM, B_MSCLEN): stud
// lengths, tie rods, pad clearing, lifting-lug defaults, pass-partition plate
// counts and sizes, the pass-lane and front-face nozzle warnings, against
// hand calculations in US customary and SI units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "checks/vessel_dimensions.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tube_span_check.h"
#include "pressure_parts/cylinder_fixture.h"

namespace {

class VesselDimensions : public cylinder_test::CylinderRun {
protected:
    // `l` run length units per inch: 1 US customary, 25.4 SI.
    static void units(float l) {
        if (l == 1.0f) us();
        else si();
        RUN_CONTROL(rc::kRound16) = l == 1.0f ? 0.5f : 10.0f;  // stud-length increment
        RUN_CONTROL(rc::kRound2) = l == 1.0f ? 0.125f : 3.0f;
        TEMA_CLASS() = 1;
    }
    // The two reals of Warning `number` for component `component`; false when
    // it was not sent.
    // Marks the end of the results file: later checks read what follows.
    void mark() { seen = message_lines().size(); }
    bool warning(int number, int component, double& v1, double& v2) {
        const std::string text = message_lines();
        std::istringstream lines(text.substr(std::min(seen, text.size())));
        std::string line;
        const std::string head = "Message,Warning;";
        while (std::getline(lines, line)) {
            if (line.rfind(head, 0) != 0) continue;
            int n = 0, c = 0, i1 = 0;
            if (std::sscanf(line.c_str() + head.size(), "%d;%d;%lf;%d;%lf", &n, &c, &v1, &i1, &v2) == 5 &&
                n == number && c == component)
                return true;
        }
        return false;
    }
    bool warned(int number, int component) {
        double a = 0, b = 0;
        return warning(number, component, a, b);
    }
    std::size_t seen = 0;
};

TEST_F(VesselDimensions, StudSizeLengthBandsCompareTheDiameterInInches) {
    struct Row {
        float l, d, expected;
    };
    const Row rows[] = {
        {1.0f, 0.75f, 2.9375f},     // below 1.125 in
        {1.0f, 1.125f, 3.5f},       // on a bound: that band
        {1.0f, 1.5f, 4.1875f},
        {1.0f, 1.875f, 4.6875f},
        {1.0f, 2.5f, 5.375f},
        {1.0f, 3.0f, 6.375f},
        {25.4f, 19.05f, 74.6125f},  // 0.75 in: 2.9375 x 25.4 (not the last band's 161.925)
        {25.4f, 38.1f, 106.3625f},  // 1.5 in: 4.1875 x 25.4
        {25.4f, 76.2f, 161.925f},   // 3 in: 6.375 x 25.4
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.d);
        units(r.l);
        float length = 0;
        B_MSCLEN(r.d, length);
        EXPECT_NEAR(length, r.expected, 1e-3f);
    }
}

// Front joint studs 101: flanges 17 and 21 of 2.0 in (50.8), tubesheet 1.5 in
// (38.1) with recess 0.1875 (4.7625), d 0.75 (19.05), gaskets 31 and 35 of
// 0.125 (3.175):
//   US 2 + 2 + 1.5 - 0.1875 + 4 x 0.75 + 2 x 0.125 = 8.5625 -> 9.0;
//      with 1245 = 2: 9.0 + 2.9375 = 11.9375
//   SI 50.8 + 50.8 + 38.1 - 4.7625 + 76.2 + 6.35 = 217.4875 -> 220;
//      with 1245 = 2: 220 + 74.6125 = 294.6125
TEST_F(VesselDimensions, FrontJointStudsCountBothTubesheetGaskets) {
    struct Row {
        float l, option, expected;
    };
    const Row rows[] = {{1.0f, 0, 9.0f}, {1.0f, 2, 11.9375f}, {25.4f, 0, 220.0f}, {25.4f, 2, 294.6125f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.l * 10 + r.option);
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        units(r.l);
        ZTKS(comp::kFrontTubesheetFlange) = ZTKS(comp::kFrontShellFlange) = 2.0f * r.l;
        ZTKS(comp::kFrontTubesheet) = 1.5f * r.l;
        ZDIMC(comp::kFrontTubesheet) = 0.1875f * r.l;
        ZTKS(comp::kFrontTubesheetGasket) = ZTKS(comp::kFrontShellGasket) = 0.125f * r.l;
        ZMAT(comp::kFrontTubesheetBolting) = 1;
        ZOD(comp::kFrontTubesheetBolting) = 0.75f * r.l;
        RAW_INPUT(1245) = r.option;
        B_MSCDIM();
        EXPECT_NEAR(ZDIMB(comp::kFrontTubesheetBolting), r.expected, 1e-3f);
    }
}

// One joint per row, US, d as given, flanges without recess:
TEST_F(VesselDimensions, BodyFlangeStudRowsRoundingAndExtras) {
    struct Row {
        const char* what;
        int studs;
        float rear_code, shell_cover_type, extra, option, expected;
    };
    const Row rows[] = {
        // 103: flange 19 2.0 + cover 1.5 + gasket 33 0.5 + 4 x 1.5 = 10.0, on a multiple: kept
        {"103 on a multiple", 103, 0, 0, 0, 0, 10.0f},
        // the same + 4.1875 for a 1.5 in stud
        {"103 with the size length", 103, 0, 0, 0, 2, 14.1875f},
        // the same + item 1283 only when 1245 is not 2
        {"103 with item 1283", 103, 0, 0, 0.25f, 1, 10.25f},
        // 102: flange 18 2 + 22 2 + ts 1.5 + 4 x 1.5 + gasket 32 0.5 = 12.0
        {"102 default", 102, 0, 0, 0, 0, 12.0f},
        // 202 = 5: 2 + 1.5 + 6 + 0.5 + cladding 16 0.25 = 10.25 -> 10.5
        {"102 rear code 5", 102, 5, 0, 0, 0, 10.5f},
        // 202 = 6: 2 + 1.5 + 6 + 0.5 = 10.0
        {"102 rear code 6", 102, 6, 0, 0, 0, 10.0f},
        // 105: ZTKS(comp::kRearShellFlange) 2 + 23 2 + 6 + gasket 36 0.5 = 10.5
        {"105 shell cover flange", 105, 0, 0, 0, 0, 10.5f},
        // 105, ZTYP(comp::kShellCover) = 1: 22 2 + cover 7 1.5 + 6 = 9.5
        {"105 closure of its own", 105, 0, 1, 0, 0, 9.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        units(1);
        for (int f = 17; f <= 25; ++f) ZTKS(f) = 2.0f;
        ZTKS(comp::kExtraFlangeA) = ZTKS(comp::kExtraFlangeB) = 0.0f;
        ZTKS(comp::kFrontHeadCover) = ZTKS(comp::kRearHeadCover) = ZTKS(comp::kShellCover) = ZTKS(comp::kFrontTubesheet) = ZTKS(comp::kRearTubesheet) = 1.5f;
        for (int g = 31; g <= 36; ++g) ZTKS(g) = 0.5f;
        ZTKS(comp::kRearCladding) = 0.25f;
        ZTYP(comp::kShellCover) = r.shell_cover_type;
        RAW_INPUT(202) = r.rear_code;
        RAW_INPUT(1283) = r.extra;
        RAW_INPUT(1245) = r.option;
        ZMAT(r.studs) = 1;
        ZOD(r.studs) = 1.5f;
        B_MSCDIM();
        EXPECT_NEAR(ZDIMB(r.studs), r.expected, 1e-4f);
        // A second pass recomputes the length instead of adding again.
        B_MSCDIM();
        EXPECT_NEAR(ZDIMB(r.studs), r.expected, 1e-4f);
    }
}

// Tie rods: inlet spacing 20 (500), central 18 (450), 10 baffles:
//   reach 20 + 18 x 9 = 182 (4550); one baffle earlier 182 - 18 = 164 (4100).
// Nozzle-flange studs 131: 2 x 1.0 + 2 x 0.625 = 3.25 (2 x 25.4 + 2 x 15.875 = 82.55), unrounded.
// Lifting lugs: 3 in x 0.5 in (76.2 x 12.7 mm).
TEST_F(VesselDimensions, TieRodsNozzleStudsPadsAndLugs) {
    for (float l : {1.0f, 25.4f}) {
        SCOPED_TRACE(l);
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        units(l);
        ZDIMD(comp::kBaffles) = 20.0f * l;
        ZDIME(comp::kBaffles) = 18.0f * l;
        ZNO(comp::kBaffles) = 10;
        ZDIMB(comp::kTieRods) = 2;
        ZTKS(comp::kNozzleFlange + 1) = 1.0f * l;
        ZMAT(slot::kShellSideMore) = 1;
        ZOD(slot::kShellSideMore) = 0.625f * l;
        ZTYP(comp::kNozzleFlange + 1) = 48;
        ZTYP(comp::kNozzleFlange + 2) = 1;
        ZMAT(comp::kNozzlePad + 1) = ZMAT(comp::kNozzlePad + 2) = 1109;
        ZMAT(comp::kLiftingLugFirst) = 1109;
        B_MSCDIM();
        EXPECT_NEAR(ZDIMC(comp::kTieRods), 182.0f * l, 1e-3f * l);
        EXPECT_NEAR(ZDIMD(comp::kTieRods), 164.0f * l, 1e-3f * l);
        EXPECT_NEAR(ZDIMB(slot::kShellSideMore), 3.25f * l, 1e-4f * l);
        EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), 0.0f);      // end kind 48: no pad
        EXPECT_EQ(ZMAT(comp::kNozzlePad + 2), 1109.0f);
        EXPECT_NEAR(ZOD(comp::kLiftingLugFirst), 3.0f * l, 1e-4f * l);
        EXPECT_NEAR(ZTKS(comp::kLiftingLugFirst), 0.5f * l, 1e-4f * l);
        EXPECT_EQ(ZOD(comp::kLiftingLugFirst + 1), 0.0f);        // no lug there
    }
}

// Pass-partition plates: channels 24 in OD x 0.5 (ID 23), front head length
// ZDIMA(comp::kFrontHeadCylinder) 30 + cover depth ZDIMB(comp::kFrontHeadCover) 6 = 36, rear the same; SA-516 70 heads.
TEST_F(VesselDimensions, PassPartitionPlateCounts) {
    struct Row {
        const char* what;
        float passes, arrangement;
        float front_full, front_half, rear_full, rear_half;
    };
    const Row rows[] = {
        {"two passes, code 1", 2, 1, 1, 0, 0, 0},
        {"four passes, code 1", 4, 1, 1, 1, 1, 0},  // rear (4 - 2)/2 + 0.6 -> 1
        {"six passes, code 2", 6, 2, 3, 0, 1, 3},
    };
    for (float l : {1.0f, 25.4f})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (l == 1.0f ? " US" : " SI"));
            COMPONENT_MASTER = {};
            RAW_INPUT_BLOCK = {};
            units(l);
            ZNO(slot::kTubeSide) = l == 1.0f ? 100.0f : 38.0f;
            ZDIMC(slot::kTubeSide) = r.passes;
            RAW_INPUT(1152) = r.passes;
            RAW_INPUT(1639) = 1;  // edges of case 1: the nominal plate carries its own drop
            ZTYP(comp::kFrontPassPartition) = r.arrangement;
            for (int c : {2, 3}) {
                ZMAT(c) = 1109;
                ZOD(c) = 24.0f * l;
                ZTKS(c) = 0.5f * l;
                ZDIMH(c) = 23.0f * l;
                ZDIMA(c) = 30.0f * l;
            }
            ZDIMB(comp::kFrontHeadCover) = ZDIMB(comp::kRearHeadCover) = 6.0f * l;
            B_MSCDIM();
            EXPECT_EQ(ZDIMA(comp::kFrontPassPartition), r.front_full);
            EXPECT_EQ(ZDIMD(comp::kFrontPassPartition), r.front_half);
            EXPECT_EQ(ZDIMA(comp::kRearPassPartition), r.rear_full);
            EXPECT_EQ(ZDIMD(comp::kRearPassPartition), r.rear_half);
            EXPECT_GT(ZMAT(comp::kFrontPassPartition), 0.0f);
            EXPECT_NEAR(ZOD(comp::kFrontPassPartition), 23.0f * l, 1e-3f * l);
            EXPECT_NEAR(ZNO(comp::kFrontPassPartition), 36.0f * l, 1e-3f * l);
            if (r.front_half > 0) {
                EXPECT_NEAR(ZDIMB(comp::kFrontPassPartition), 11.5f * l, 1e-3f * l);
            }
            // TEMA RCB-9.131: a carbon-steel plate of a channel under 24 in is 3/8 in.
            EXPECT_NEAR(ZTKS(comp::kFrontPassPartition), 0.375f * l, 1e-4f * l);
            if (r.rear_full > 0) {
                EXPECT_NEAR(ZTKS(comp::kRearPassPartition), 0.375f * l, 1e-4f * l);
                EXPECT_NEAR(ZNO(comp::kRearPassPartition), 36.0f * l, 1e-3f * l);
            }
            if (r.rear_half > 0) {
                EXPECT_NEAR(ZDIMB(comp::kRearPassPartition), 11.5f * l, 1e-3f * l);
            }
            if (r.rear_full == 0) {
                EXPECT_EQ(ZMAT(comp::kRearPassPartition), 0.0f);
            }
        }
}

// The front plate's pressure difference: the input's drop over half the
// passes from four passes on (40 / 2 = 20 for four passes, 20 / 1 for two),
// replaced by item 1256 only when it was given. Same plate (one full plate of
// 23 x 36 in, edges of case 1), so the same drop needs the same thickness.
TEST_F(VesselDimensions, FrontPlateDropOverHalfThePasses) {
    struct Row {
        const char* what;
        float passes, input_drop, front_drop, flagged;
    };
    const Row rows[] = {
        {"two passes, 20", 2, 20, 0, 0},
        {"four passes, 40 / 2", 4, 40, 0, 0},
        {"given front drop 20", 4, 100, 20, 1},
    };
    float reference = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        units(1);
        ZNO(slot::kTubeSide) = 100;
        ZDIMC(slot::kTubeSide) = r.passes;
        RAW_INPUT(1152) = r.passes;
        RAW_INPUT(1639) = 1;
        RAW_INPUT(1671) = r.input_drop;
        RAW_INPUT(1256) = r.front_drop;
        INPUT_SPECIFIED(1256) = r.flagged;
        ZTYP(comp::kFrontPassPartition) = 1;
        ZMAT(comp::kFrontHeadCylinder) = 1109;
        ZOD(comp::kFrontHeadCylinder) = 24;
        ZTKS(comp::kFrontHeadCylinder) = 0.5f;
        ZDIMH(comp::kFrontHeadCylinder) = 23;
        ZDIMA(comp::kFrontHeadCylinder) = 30;
        ZDIMB(comp::kFrontHeadCover) = 6;
        B_MSCDIM();
        ASSERT_GT(ZDIMF(comp::kFrontPassPartition), 0.0f);
        if (reference == 0) reference = ZDIMF(comp::kFrontPassPartition);
        EXPECT_NEAR(ZDIMF(comp::kFrontPassPartition), reference, 1e-5f);
    }
    // Given but not flagged: the 100 / 2 = 50 of the input governs, a thicker plate.
    RAW_INPUT(1256) = 20;
    INPUT_SPECIFIED(1256) = 0;
    B_MSCDIM();
    EXPECT_GT(ZDIMF(comp::kFrontPassPartition), reference + 1e-4f);
}

// A rear plate the input does not give takes the front's thickness as its
// least and is sized for its own drop (TEMA RCB-9.132), not checked as a
// given plate. The plates of PassPartitionPlateCounts, four passes: the
// front (23 x 36 in, edges of case 1, no drop) keeps its nominal 3/8 in; the
// rear (a = 36, b = 23 in, case 1 of the front) carries the rear drop of
// item 1664, 20 psi. B of case 1 at a/b = 36/23 = 1.5652: 0.539 + (1.5652 -
// 1.5)/0.5 x (0.657 - 0.539) = 0.55439; S 20000 psi: t = 23 sqrt(20 x
// 0.55439 / (1.5 x 20000)) = 23 x 0.019225 = 0.4422 in, above the front's
// 0.375 in: the plate is raised to the next 1/16 in, 0.5 in, and no 356.
// SI: 20 psi = 1.37895 bar (0.137895 N/mm2), S 137.9 N/mm2, b = 584.2 mm:
// 584.2 sqrt(0.137895 x 0.55439 / 206.85) = 11.23 mm above 9.525 mm, raised
// to 12 mm. With 10 psi the rear needs 23 x sqrt(10 x 0.55439 / 30000) =
// 0.3127 in (7.94 mm): the front's 3/8 in stands, as a given plate.
TEST_F(VesselDimensions, RearPlateSizedForItsOwnDrop) {
    struct Row {
        float l, drop, rear, required;
    };
    const Row rows[] = {
        {1.0f, 20.0f, 0.5f, 0.4422f},
        {25.4f, 1.37895f, 12.0f, 11.231f},
        {1.0f, 10.0f, 0.375f, 0.3127f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "l " << r.l << ", drop " << r.drop);
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        clear_message_table();
        mark();
        units(r.l);
        RAW_INPUT(1) = r.l == 1.0f ? 1.0f : 2.0f;  // drops in psi, or in bar
        ZNO(slot::kTubeSide) = r.l == 1.0f ? 100.0f : 38.0f;
        ZDIMC(slot::kTubeSide) = 4;
        RAW_INPUT(1152) = 4;
        RAW_INPUT(1639) = 1;
        RAW_INPUT(1664) = r.drop;
        ZTYP(comp::kFrontPassPartition) = 1;
        for (int c : {2, 3}) {
            ZMAT(c) = 1109;
            ZOD(c) = 24.0f * r.l;
            ZTKS(c) = 0.5f * r.l;
            ZDIMH(c) = 23.0f * r.l;
            ZDIMA(c) = 30.0f * r.l;
        }
        ZDIMB(comp::kFrontHeadCover) = ZDIMB(comp::kRearHeadCover) = 6.0f * r.l;
        B_MSCDIM();
        EXPECT_NEAR(ZTKS(comp::kFrontPassPartition), 0.375f * r.l, 1e-4f * r.l);
        EXPECT_NEAR(ZTKS(comp::kRearPassPartition), r.rear, 1e-4f * r.l);
        EXPECT_NEAR(ZDIMF(comp::kRearPassPartition), r.required, 2e-4f * r.l);
        EXPECT_FALSE(warned(356, comp::kRearPassPartition));
    }
}

TEST_F(VesselDimensions, OnePassLeavesThePlatesAlone) {
    ZDIMC(slot::kTubeSide) = 1;
    ZTYP(comp::kFrontPassPartition) = 1;
    ZMAT(comp::kFrontHeadCylinder) = 1109;
    ZOD(comp::kFrontHeadCylinder) = 24;
    ZTKS(comp::kFrontHeadCylinder) = 0.5f;
    for (int c : {41, 42, 44, 45}) ZDIMF(c) = 7;
    B_MSCDIM();
    for (int c : {41, 42, 44, 45}) EXPECT_EQ(ZDIMF(c), 7.0f) << c;
    EXPECT_EQ(ZMAT(comp::kFrontPassPartition), 0.0f);
    EXPECT_EQ(ZDIMA(comp::kFrontPassPartition), 0.0f);
}

// Pass lane 0.5 in (12.7) with a 0.5 in plate: needed 0.5 + 1/8 = 0.625
// (15.875); class R: 0.5 + 1/4 = 0.75 (19.05); a 0.625 in lane is enough.
TEST_F(VesselDimensions, PassLaneNarrowerThanItsPlate) {
    struct Row {
        float l, lane, tema_class;
        bool warned;
        float needed;
    };
    const Row rows[] = {{1.0f, 0.5f, 1, true, 0.625f},   {1.0f, 0.5f, 3, true, 0.75f},
                        {1.0f, 0.625f, 1, false, 0},     {25.4f, 12.7f, 1, true, 15.875f},
                        {25.4f, 12.7f, 3, true, 19.05f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lane + r.tema_class);
        clear_message_table();
        mark();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        units(r.l);
        TEMA_CLASS() = r.tema_class;
        ZMAT(comp::kFrontPassPartition) = 1109;
        ZTKS(comp::kFrontPassPartition) = 0.5f * r.l;
        ZARR16(comp::kFrontPassPartition) = r.lane;
        B_MSCDIM();
        double lane = 0, needed = 0;
        ASSERT_EQ(warning(906, 44, lane, needed), r.warned);
        if (r.warned) {
            EXPECT_NEAR(lane, r.lane, 1e-3);
            EXPECT_NEAR(needed, r.needed, 1e-3);
        }
    }
}

// The lane the report's bundle page shows, and its mark, come from the
// check that records 906: at the width needed (0.625 in with a 0.5 in
// plate), just below and just above it; in SI just below and above 15.875
// mm (its float sum 12.7 + 3.175 is not exact, so no row sits on it).
TEST_F(VesselDimensions, PassLaneOfTheReportPageAndItsMessageFromOneCheck) {
    struct Row {
        float l, lane;
        bool warned;
    };
    const Row rows[] = {{1.0f, 0.625f, false}, {1.0f, 0.624f, true},      {1.0f, 0.626f, false},
                        {25.4f, 15.85f, true},   {25.4f, 15.9f, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lane);
        clear_message_table();
        mark();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        PASS_LANE_CHECK = {};
        units(r.l);
        TEMA_CLASS() = 1;
        ZMAT(comp::kFrontPassPartition) = 1109;
        ZTKS(comp::kFrontPassPartition) = 0.5f * r.l;
        ZARR16(comp::kFrontPassPartition) = r.lane;
        B_MSCDIM();
        double lane = 0, needed = 0;
        EXPECT_EQ(warning(906, 44, lane, needed), r.warned);
        const PassLaneCheckBlock& c = PASS_LANE_CHECK;
        ASSERT_TRUE(c.checked);
        EXPECT_NEAR(c.plate + c.clearance, 0.625f * r.l, 1e-4f * r.l);
        EXPECT_EQ(pass_lane_width_check(c.lane, c.plate + c.clearance) == CheckOutcome::kFailed, r.warned);
    }
}

// Nozzles 61 and 62 on the front cover's face, axial (360), flanges 81 and 82
// of 11 in (reach 5.5 each): 10 in apart overlap, 11 in just touch.
TEST_F(VesselDimensions, OverlappingFrontFaceNozzles) {
    struct Row {
        float l, distance, orientation;
        bool warned;
    };
    const Row rows[] = {{1.0f, 10.0f, 360, true}, {1.0f, 11.0f, 360, false}, {1.0f, 10.0f, 90, false},
                        {25.4f, 254.0f, 360, true}, {25.4f, 279.4f, 360, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        clear_message_table();
        mark();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        units(r.l);
        for (int c : {61, 62}) {
            ZNO(c) = 1;
            ZDIMB(c) = r.orientation;
            ZOD(c) = 6.625f * r.l;
            ZOD(c + 20) = 11.0f * r.l;
        }
        // Coordinates 6 and 8 apart on the face: distance 10 (3-4-5).
        ZDIME(comp::kFittingFirst + 1) = 0.6f * r.distance;
        ZDIMF(comp::kFittingFirst + 1) = 0.8f * r.distance;
        B_MSCDIM();
        EXPECT_EQ(warned(899, 0), r.warned);
    }
}

// Floating-head exchanger with a type-2 rear cover: the flow-area routine runs
// and leaves its dish radius 0.9 x (24 - 2 x 0.5) = 20.7 in the cover.
TEST_F(VesselDimensions, FloatingHeadFlowArea) {
    for (float type : {2.0f, 1.0f}) {
        SCOPED_TRACE(type);
        COMPONENT_MASTER = {};
        EXCHANGER_TYPE() = 3;
        ZTYP(comp::kRearHeadCover) = type;
        ZOD(comp::kRearHeadCover) = 24;
        ZTKS(comp::kRearHeadCover) = 0.5f;
        ZOD(comp::kTubes) = 0.75f;
        ZTKS(comp::kTubes) = 0.065f;
        ZNO(comp::kTubes) = 300;
        B_MSCDIM();
        EXPECT_NEAR(ZDIME(comp::kRearHeadCover), type == 2.0f ? 20.7f : 0.0f, 1e-4f);
    }
}

}  // namespace
