// Tubes, finned-tube geometry, passes, baffles and tube projections
// (B_ASGTUB, B_FINGEO and the low-fin tables).
#include <cmath>

#include "assignment_fixture.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "input/assignment_messages.h"
#include "input/tube_assignment.h"

namespace {

using assign_test::AssignmentRun;

class Tubes : public AssignmentRun {
protected:
    // Input and slot of the unit system (1 US customary, 2 SI).
    void system(float s) {
        units(s);
        ZTKS(slot::kShellSide) = s;
    }
};

// Birmingham wire gauge walls when the wall is not given (TEMA's BWG table:
// 16 BWG = 0.065 in = 1.651 mm, 14 BWG = 0.083 in = 2.108 mm).
TEST_F(Tubes, WallByGauge) {
    struct Case {
        float units, gauge, wall;
    };
    const Case cases[] = {{1, 16, 0.065f}, {2, 16, 1.651f}, {1, 14, 0.083f}, {2, 14, 2.108f},
                          {1, 7, 0.180f},  {1, 24, 0.022f}, {2, 20, 0.889f}, {1, 16.9f, 0.065f}};
    for (const Case& c : cases) {
        system(c.units);
        RAW_INPUT(1129) = 0.0f;
        RAW_INPUT(1284) = c.gauge;
        B_ASGTUB();
        EXPECT_FLOAT_EQ(ZTKS(comp::kTubes), c.wall) << c.units << " " << c.gauge;
    }
    EXPECT_EQ(count(asgmsg::kGaugeNotInTable), 0);

    // A given wall stands.
    RAW_INPUT(1129) = 0.049f;
    B_ASGTUB();
    EXPECT_EQ(ZTKS(comp::kTubes), 0.049f);
}

// The run's unit system decides the units of the tube data: an input whose
// item 1 is 0 (not given) runs in US customary units like item 1 = 1, so its
// 16 BWG wall is 0.065 in, its usual carbon-steel wall 0.083 in (14 BWG)
// and its length of 20 ft 240 in. A metric run takes 1.651 mm and 2.108 mm
// and its length item 1135 as it stands.
TEST_F(Tubes, UnitsOfTheRunNotOfItemOne) {
    struct Case {
        float item1, run_units;
        float gauge_wall, usual_wall, length;
    };
    const Case cases[] = {
        {0, 1, 0.065f, 0.083f, 240.0f},  // 12 x 20 ft
        {1, 1, 0.065f, 0.083f, 240.0f},
        {2, 2, 1.651f, 2.108f, 6096.0f},
    };
    for (const Case& c : cases) {
        system(c.run_units);
        set_items({
            {1, c.item1}, {1129, 0.0f}, {1284, 16.0f}, {1139, 0.0f}, {1135, c.run_units > 1.0f ? 6096.0f : 20.0f}
        });
        B_ASGTUB();
        EXPECT_FLOAT_EQ(ZTKS(comp::kTubes), c.gauge_wall) << c.item1;
        EXPECT_EQ(ZDIMB(comp::kTubes), c.length) << c.item1;
        RAW_INPUT(1284) = 0.0f;
        B_ASGTUB();
        EXPECT_FLOAT_EQ(ZTKS(comp::kTubes), c.usual_wall) << c.item1;
    }
}

// Gauge 19 is not in the table: the usual wall of a carbon-steel tube
// (14 BWG) and a warning.
TEST_F(Tubes, GaugeOutsideTheTable) {
    RAW_INPUT(1284) = 19.0f;
    B_ASGTUB();
    EXPECT_EQ(ZTKS(comp::kTubes), 0.083f);
    EXPECT_EQ(count(asgmsg::kGaugeNotInTable, comp::kTubes), 1);
}

// Low-fin tubes. Table A, 40 fins per inch on 3/4 in x 0.035 in: entry 7,
// area 0.253 in2; inside diameter sqrt(1.273 x 0.253) = 0.567511 in, so the
// wall under the fins is (0.625 - 0.567511) / 2 = 0.0287445 in.
// Table B, 28 fins per inch on 3/4 in x 0.049 in: root 0.68 in, inside
// 0.68 - 2 x 0.049 = 0.582 in, wall under the fins 0.049 in.
// Metric kind 9 (1024 fins per metre = 26.0096 per inch, taken as 26) on
// 19.05 mm x 1.651 mm: table A entry 7 of 26 fins, area 0.195 in2: inside
// sqrt(0.248235) = 0.498232 in; wall (0.625 - 0.498232) / 2 x 25.4 = 1.60995 mm.
TEST_F(Tubes, LowFinGeometry) {
    struct Case {
        float units, kind, od, wall, density, root, under;
    };
    const Case cases[] = {
        {1, 10, 0.75f, 0.035f, 40, 0.625f, 0.0287445f},
        {2, 10, 19.05f, 0.889f, 1575, 15.875f, 0.0287445f * 25.4f},
        {1, 4, 0.75f, 0.049f, 28, 0.68f, 0.049f},
        {2, 9, 19.05f, 1.651f, 1024, 15.875f, 1.60995f},
        {1, 8, 0.625f, 0.035f, 19, 0.5f, (0.5f - std::sqrt(1.273f * 0.147f)) / 2.0f},  // entry 4
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        system(c.units);
        set_items({{1127, c.kind}, {1128, c.od}, {1129, c.wall}});
        B_ASGTUB();
        EXPECT_EQ(ZTYP(comp::kTubes), c.density) << c.kind;
        EXPECT_EQ(ZDIMK(comp::kTubes), c.kind);
        EXPECT_NEAR(ZDIMO(comp::kTieRods), c.root, 1e-5f) << c.kind;
        EXPECT_NEAR(ZDIMP(comp::kTieRods), c.under, 2e-5f * std::fmax(1.0f, c.under)) << c.kind;
    }
    EXPECT_EQ(count(asgmsg::kFinTubeDiameter), 0);
}

// A diameter no row of the table has: warning and the usual fin height of
// the density (1/16 in at 26 fins): 1.5 - 2 x 0.0625 = 1.375 in, wall under
// the fins 0.8 x wall. A given root diameter and wall stand.
TEST_F(Tubes, FinnedTubeOutsideTheTables) {
    set_items({{1127, 3.0f}, {1128, 1.5f}, {1129, 0.065f}});
    B_ASGTUB();
    EXPECT_FLOAT_EQ(ZDIMO(comp::kTieRods), 1.375f);
    EXPECT_FLOAT_EQ(ZDIMP(comp::kTieRods), 0.052f);
    EXPECT_EQ(count(asgmsg::kFinTubeDiameter, comp::kTubes), 1);

    // Kind 2 (finned, 19 fins): the generic rule without a table.
    RAW_INPUT(1127) = 2.0f;
    RAW_INPUT(1128) = 1.0f;
    B_ASGTUB();
    EXPECT_EQ(ZTYP(comp::kTubes), 19.0f);
    EXPECT_FLOAT_EQ(ZDIMO(comp::kTieRods), 0.875f);

    RAW_INPUT(1796) = 0.9f;
    RAW_INPUT(1797) = 0.04f;
    B_ASGTUB();
    EXPECT_EQ(ZDIMO(comp::kTieRods), 0.9f);
    EXPECT_EQ(ZDIMP(comp::kTieRods), 0.04f);
}

TEST(LowFinTables, RowsColumnsAndGaps) {
    // The 40-fin tube of 0.034 in fins has its own roots.
    const LowFinEntry thin = B_LFTUB1(0.75f, 0.058f, 40.0f, 0.034f);
    ASSERT_TRUE(thin.found);
    EXPECT_EQ(thin.root_diameter, 0.675f);
    EXPECT_FLOAT_EQ(thin.inside_diameter, std::sqrt(1.273f * 0.233f));  // entry 5
    // 1 in x 0.028 in is not in table B; 0.040 in is no column of table A.
    EXPECT_FALSE(B_LFTUB2(1.0f, 0.028f, 26.0f, 0.0f).found);
    EXPECT_TRUE(B_LFTUB2(1.0f, 0.028f, 26.0f, 0.0f).diameter_in_table);
    EXPECT_FALSE(B_LFTUB1(0.75f, 0.040f, 19.0f, 0.0f).found);
    // The 43-fin tube.
    const LowFinEntry fine = B_LFTUB2(0.75f, 0.023f, 43.0f, 0.0f);
    ASSERT_TRUE(fine.found);
    EXPECT_EQ(fine.root_diameter, 0.706f);
    EXPECT_EQ(fine.inside_diameter, 0.66f);
}

// Tube length from feet, spacing shared out, passes, partitions.
TEST_F(Tubes, LengthSpacingPassesAndPartitions) {
    RAW_INPUT(1135) = 20.0f;  // feet
    RAW_INPUT(1228) = 9.0f;
    B_ASGTUB();
    EXPECT_EQ(ZDIMB(comp::kTubes), 240.0f);
    EXPECT_EQ(RAW_INPUT(1139), 240.0f);
    expect_slots({
        {ZDIME, comp::kBaffles, 24.0f},  // 240 / (9 + 1)
        {ZDIMC, slot::kTubeSide, 1.0f},
        {ZMAT, comp::kBaffles, 1.0f},
        {ZDIMA, comp::kBaffles, 2.0f},
    });

    // A U-bundle: at least two passes; a partition kind above 1 with four
    // passes becomes 1.
    RAW_INPUT(202) = 7.0f;
    B_ASGTUB();
    EXPECT_EQ(ZDIMC(slot::kTubeSide), 2.0f);
    EXPECT_EQ(RAW_INPUT(1152), 2.0f);
    RAW_INPUT(1152) = 4.0f;
    RAW_INPUT(1153) = 3.0f;
    B_ASGTUB();
    EXPECT_EQ(ZTYP(comp::kFrontPassPartition), 1.0f);
    EXPECT_EQ(count(asgmsg::kPartitionKindU, comp::kTubes), 1);

    // Four passes without a kind: 3 in shells 2 to 4, else 2.
    set_items({{202, 1.0f}, {1153, 0.0f}, {203, 2.0f}});
    B_ASGTUB();
    EXPECT_EQ(ZTYP(comp::kFrontPassPartition), 3.0f);
    RAW_INPUT(203) = 1.0f;
    B_ASGTUB();
    EXPECT_EQ(ZTYP(comp::kFrontPassPartition), 2.0f);
}

// Tube projections: 1/8 in (3 mm) unless given; -1 is an explicit zero; the
// rear follows the front when there is a rear tubesheet.
TEST_F(Tubes, Projections) {
    struct Case {
        float units, front_item, rear_item, rear_material, front, rear;
    };
    const Case cases[] = {
        {1, 0, 0, 1109, 0.125f, 0.125f},
        {2, 0, 0, 1109, 3.0f, 3.0f},
        {1, -1, 0, 1109, 0.0f, 0.0f},
        {1, 0.25f, -1, 1109, 0.25f, 0.25f},
        {1, 0.25f, 0.5f, 1109, 0.25f, 0.5f},
        {1, 0.25f, 0, 0, 0.25f, 0.0f},
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        system(c.units);
        RAW_INPUT(1136) = c.front_item;
        RAW_INPUT(282) = c.rear_item;
        ZMAT(comp::kRearTubesheet) = c.rear_material;
        B_ASGTUB();
        EXPECT_EQ(ZDIMG(comp::kTubeProjections), c.front) << c.front_item << " " << c.rear_item;
        EXPECT_EQ(ZDIMI(comp::kTubeProjections), c.rear) << c.front_item << " " << c.rear_item;
    }
}

// Type-3 baffle dimensions outside 10 to 20 are flagged.
TEST_F(Tubes, TypeThreeBaffleDimensions) {
    set_items({{1227, 3.0f}, {1253, 15.0f}, {1255, 12.0f}});
    B_ASGTUB();
    EXPECT_EQ(count(asgmsg::kBaffleDimensions), 0);
    RAW_INPUT(1254) = 25.0f;
    B_ASGTUB();
    EXPECT_EQ(ZDIMG(comp::kBaffles), 25.0f);
    EXPECT_EQ(count(asgmsg::kBaffleDimensions, comp::kBaffles), 1);
}

}  // namespace
