// Sealing strips (B_TLGEOM, B_TLANGL, B_TLSTRP) over layouts and grids
// filled by hand, in inches and in millimetres (every length times 25.4;
// the angles stay, except where a rule takes a plain number).
//
// Hand figures below use the layout geometry's own constants: 0.866 and
// 0.707 for the pitch components, 3.1415, 6.283 and 57.29747 for pi, 2 pi
// and degrees per radian.
#include <cmath>
#include <cstdint>
#include <vector>

#include "bundle/layout/sealing_strips.h"
#include "hand_grid.h"
#include "layout_fixture.h"

using namespace layout_test;

namespace {

constexpr float kScales[] = {1.0f, 25.4f};
float unit_system(float scale) { return scale == 1.0f ? 1.0f : 2.0f; }

// The shell of most cases, in inches times `scale`: ID 30 (R = 15), tubes
// 3/4 on a pitch of 1 (ligament 1/4) at the 30-degree layout angle,
// horizontal cuts of single segmental baffles 7.7942 from the centre, 28
// over the tubes (clearance 2, wide), no tie rods.
void shell(float scale) {
    LayoutResultBlock& l = LAYOUT_RESULT;
    l.shell_inside_diameter = 30.0f * scale;
    l.tube_pitch = 1.0f * scale;
    l.tube_od = 0.75f * scale;
    l.tube_radius = 0.375f * scale;
    l.requested_layout_angle_code = 1.0f;
    l.cut_orientation = 1.0f;
    l.baffle_type = 1.0f;
    TUBE_LAYOUT.BafCutDistFromCenter(1) = 7.7942f * scale;
    TUBE_GRID.OUTER_TUBE_DIA = 28.0f * scale;
}

class SealingStrips : public LayoutRun {
protected:
    // Runs `body(scale)` on fresh blocks holding the shell, in inches and
    // again in millimetres.
    template <class Body>
    static void each_scale(Body body) {
        for (const float scale : kScales) {
            SCOPED_TRACE(scale);
            fresh();
            shell(scale);
            body(scale);
        }
    }
};

// Three rows: y = -5 with tubes at -1, 0, 1; y = 0 at -4 .. 4; y = 5 at
// +-0.5 and +-1.5.
void three_rows(float scale) {
    grid_row(1, -5.0f * scale, scaled({-1, 0, 1}, scale));
    grid_row(2, 0.0f, scaled({-4, -3, -2, -1, 0, 1, 2, 3, 4}, scale));
    grid_row(3, 5.0f * scale, scaled({-1.5f, -0.5f, 0.5f, 1.5f}, scale));
}

// The strip angles in order; every later entry of the four arrays is 0.
void expect_angles(const std::vector<float>& angles, float thickness) {
    const TubeLayoutBlock& t = TUBE_LAYOUT;
    for (std::int64_t m = 1; m <= kSealStrips; ++m) {
        SCOPED_TRACE(m);
        if (m <= static_cast<std::int64_t>(angles.size())) {
            EXPECT_NEAR(t.SealStripAngle(m), angles[static_cast<std::size_t>(m - 1)], 2e-3f);
            EXPECT_FLOAT_EQ(t.SealStripTks(m), thickness);
        } else {
            EXPECT_EQ(t.SealStripAngle(m), 0.0f);
            EXPECT_EQ(t.SealStripHeight(m), 0.0f);
            EXPECT_EQ(t.SealStripTks(m), 0.0f);
        }
        EXPECT_EQ(t.SealStripOrient(m), 0.0f);
    }
}

// Pairs from a first angle in steps: each pair's second strip half a turn on.
std::vector<float> pairs(float first, float step, int count) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        angles.push_back(first + static_cast<float>(i) * step);
        angles.push_back(first + static_cast<float>(i) * step + 180.0f);
    }
    return angles;
}

// A negative request clears whatever the last layout left and places none,
// with a tight clearance (28.5 over the tubes) and a wide one.
TEST_F(SealingStrips, NoStripsOnANegativeRequest) {
    for (const float scale : kScales)
        for (const float over_tubes : {28.0f, 29.5f}) {
            SCOPED_TRACE(testing::Message() << scale << " " << over_tubes);
            fresh();
            shell(scale);
            three_rows(scale);
            LAYOUT_RESULT.cut_orientation = 2.0f;
            LAYOUT_RESULT.top_free_height = 3.0f * scale;
            TUBE_GRID.OUTER_TUBE_DIA = over_tubes * scale;
            TUBE_LAYOUT.SealStripAngle.fill(7.0f);
            TUBE_LAYOUT.SealStripHeight.fill(7.0f);
            TUBE_LAYOUT.SealStripTks.fill(7.0f);
            TUBE_LAYOUT.SealStripOrient.fill(7.0f);
            B_TLGEOM(unit_system(scale), -1.0f);
            expect_angles({}, 0.0f);
        }
}

// Wide clearance, single segmental baffles, horizontal cuts (pairs about
// 90): s = 0.866 P (30 degrees across horizontal cuts), keep-off
// int(3/0.866) = 3 lines = 2.598, L = 6.
//   w = 2 x 7.7942 = 15.5884; band 15.5884 - 2 x 0.866 = 13.8564;
//   q = 13.8564/6 = 2.309, so int(3.299) + 1 = 4 pairs;
//   span 2 asin(13.8564/30) x 57.29747 = 55.019; pairs 18.340 apart from
//   90 - 27.509 = 62.491.
// A request of 2 narrows the band: j = int((15.5884 - max(6, 15.5884 -
// 5.196))/0.866 + 0.99) = 6, band 15.5884 - 2 x 0.866 x 3 = 10.3924, span
// 40.537 from 69.731. Requests of 12 and 13 keep the band: 12 pairs 5.0017
// apart fill the 24 entries; of 13 pairs 4.5849 apart the 13th (117.509)
// is dropped. Strips at or below 180 stand on the right.
// Heights on the three rows: 62.491 lies at x = 13.3038, y = 6.9288,
// nearest row y = 5 (edge 1.5), the row below reaches 4, so half the
// ligament: 13.3038 - 4 - 0.375 - 0.125 = 8.8038; 242.491 the mirror.
TEST_F(SealingStrips, WideClearancePairsAcrossTheMiddle) {
    const struct {
        float request;
        float first, step;
        int count;
    } rows[] = {
        {0.0f, 62.491f, 18.340f, 4},
        {2.0f, 69.731f, 40.537f, 2},
        {12.0f, 62.491f, 5.0017f, 12},
        {13.0f, 62.491f, 4.5849f, 12},
    };
    for (const float scale : kScales)
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << scale << " request " << c.request);
            fresh();
            shell(scale);
            three_rows(scale);
            B_TLGEOM(unit_system(scale), c.request);
            expect_angles(pairs(c.first, c.step, c.count), 0.25f * scale);
            if (c.request == 0.0f) {
                EXPECT_NEAR(TUBE_LAYOUT.SealStripHeight(1), 8.8038f * scale, 1e-3f * scale);
                EXPECT_NEAR(TUBE_LAYOUT.SealStripHeight(2), 8.8038f * scale, 1e-3f * scale);
            }
        }
}

// Vertical cuts put the pairs about the top. At the 90-degree layout angle
// s = P = 1; BCD(1) = 3.60465 gives w = 7.2093, band 5.2093 (above P), q =
// 0.868 so int(1.858) + 1 = 2 pairs over 2 asin(5.2093/30) x 57.29747 = 20
// degrees: the first at -10, stored 350, its partner 170; then 10 and 190.
TEST_F(SealingStrips, APairLeftOfTheTopIsBroughtIntoTheTurn) {
    each_scale([](float scale) {
        LAYOUT_RESULT.cut_orientation = 2.0f;
        LAYOUT_RESULT.requested_layout_angle_code = 3.0f;
        TUBE_LAYOUT.BafCutDistFromCenter(1) = 3.60465f * scale;
        B_TLGEOM(unit_system(scale), 0.0f);
        expect_angles({350.0f, 170.0f, 10.0f, 190.0f}, 0.25f * scale);
    });
}

// Overlap bands of double and triple segmental baffles about 90.
// Cuts 2 and 14: band 12, n = int(2 + 0.99) = 2, offset s = 0.866:
//   b1 = asin(2.866/15) x 57.29747 = 11.015, b2 = asin(13.134/15) x
//   57.29747 = 61.118: pairs at 28.882, 78.985 and 151.118, 101.015.
// Cuts 4 and 10 (triple): band 6, n = int(1.99) = 1, offset 0.866 x
//   int(6/0.866 x 0.5 - 0.1) = 2.598: b1 = asin(6.598/15) x 57.29747 =
//   26.096, one pair each side at 63.904 and 116.096.
// A request of 3 (double) gives int(1.5) = 1 pair per group, at 90 -+ b1;
// a request of 4 (triple) int(1) = 1.
TEST_F(SealingStrips, OverlapBandsOfMultiSegmentalBaffles) {
    const struct {
        float type, request;
        std::vector<float> angles;
    } rows[] = {
        {2.0f, 0.0f, {28.882f, 208.882f, 78.985f, 258.985f, 151.118f, 331.118f, 101.015f, 281.015f}},
        {2.0f, 3.0f, {78.985f, 258.985f, 101.015f, 281.015f}},
        {3.0f, 0.0f, {28.882f, 208.882f, 78.985f, 258.985f, 151.118f, 331.118f, 101.015f, 281.015f, 63.904f,
                      243.904f, 116.096f, 296.096f}},
        {3.0f, 4.0f, {78.985f, 258.985f, 101.015f, 281.015f, 63.904f, 243.904f, 116.096f, 296.096f}},
    };
    for (const float scale : kScales)
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << scale << " type " << c.type << " request " << c.request);
            fresh();
            shell(scale);
            LAYOUT_RESULT.baffle_type = c.type;
            const float cuts[] = {2.0f, 14.0f, 4.0f, 10.0f};
            for (int k = 1; k <= 4; ++k) TUBE_LAYOUT.BafCutDistFromCenter(k) = cuts[k - 1] * scale;
            B_TLGEOM(unit_system(scale), c.request);
            expect_angles(c.angles, 0.25f * scale);
        }
}

// Baffles cut by the nozzle lanes (types 4, 6, 7) take vertical cuts with
// the inlet at the side, horizontal ones otherwise; other types keep theirs.
// Type 6, cuts vertical on entry (so a = 0.866, b = 0.5), inlet on top:
// horizontal, s = b = 0.5, keep-off int(3/0.5) = 6 lines = 3. Nozzle gaps 3
// and 4: w = 30 - 2 x 4 - 0.75 = 21.25, band 21.25 - 6 = 15.25, n =
// int(2.542 + 0.99) = 3, span 2 asin(15.25/30) x 57.29747 = 61.108: pairs at
// 59.446, 90, 120.554. A spacer of 3.2 over the keep-off of 3 takes one line
// more, 3.5: band 14.25, span 56.720, pairs at 61.640, 90, 118.360.
TEST_F(SealingStrips, NozzleLaneBafflesAcrossTheInlet) {
    const struct {
        float type;
        std::int64_t inlet;
        float cut_orientation;
    } orientations[] = {
        {4, 90, 2}, {6, 270, 2}, {7, 0, 1}, {4, 180, 1}, {1, 90, 3}, {2, 270, 3},
    };
    for (const auto& c : orientations) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.inlet);
        fresh();
        shell(1.0f);
        LAYOUT_RESULT.cut_orientation = 3.0f;
        LAYOUT_RESULT.baffle_type = c.type;
        TUBE_LAYOUT.ShlInletOrient = c.inlet;
        B_TLGEOM(1.0f, -1.0f);
        EXPECT_EQ(LAYOUT_RESULT.cut_orientation, c.cut_orientation);
    }

    const struct {
        float spacer;
        std::vector<float> angles;
    } rows[] = {
        {0.0f, pairs(59.446f, 30.554f, 3)},
        {3.2f, pairs(61.640f, 28.360f, 3)},
    };
    for (const float scale : kScales)
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << scale << " spacer " << c.spacer);
            fresh();
            shell(scale);
            LAYOUT_RESULT.baffle_type = 6.0f;
            LAYOUT_RESULT.cut_orientation = 2.0f;
            LAYOUT_RESULT.spacer_diameter = c.spacer * scale;
            TUBE_LAYOUT.ShlInletOrient = 0;
            TUBE_LAYOUT.NOZZLE_GAP(1) = 3.0f * scale;
            TUBE_LAYOUT.NOZZLE_GAP(2) = 4.0f * scale;
            B_TLGEOM(unit_system(scale), 0.0f);
            EXPECT_EQ(LAYOUT_RESULT.cut_orientation, 1.0f);
            expect_angles(c.angles, 0.25f * scale);
        }
}

// Tight clearance (29.5 over the tubes, 0.5 <= u): strips only in the free
// lanes along the shell; 30-degree layout, s = 0.866, keep-off 2.598.
// - Vertical cuts, w = 10, top lane 2: chord 2 sqrt(225 - 13^2) = 14.967
//   holds w; band 10 - 5.196 = 4.804, arc 3.1415 x 30 x 0.32162/6.283 =
//   4.824, int(0.804 + 0.99) = 1 strip, at 0 (bottom lane 1 is too low).
//   Height over the top row: 15 - 5 - 0.375 - 0.25 = 9.375.
// - Vertical cuts, w = 20, lanes 1.5: chord 13.077, w narrowed by 1.732 to
//   13.072; band 7.876, arc 7.969, int(1.328 + 0.99) = 2 strips over
//   2 asin(7.876/30) x 57.29747 = 30.442: top 15.221 and -15.221, bottom
//   164.779 and 195.221.
// - Horizontal cuts, side lane 2, w = 10: one strip at 90, one at 270.
// - A side lane of 1 (not above u) holds none.
// - w = 4: band 4 - 5.196 is not positive; a top group takes the lane's
//   width (2 asin(4/30): arc 4.012, one strip), side groups keep the
//   negative band and place none.
// - Types other than 1, 2, 3 and 5 place none.
TEST_F(SealingStrips, TightClearanceStripsInTheFreeLanes) {
    const struct {
        float type, cut_orientation, half_band, top, bottom, side;
        std::vector<float> angles;
    } rows[] = {
        {1, 2, 5, 2, 1, 0, {0.0f}},
        {5, 2, 10, 1.5f, 1.5f, 0, {15.221f, -15.221f, 164.779f, 195.221f}},
        {1, 1, 5, 0, 0, 2, {90.0f, 270.0f}},
        {1, 1, 5, 0, 0, 1, {}},
        {1, 2, 2, 2, 0, 0, {0.0f}},
        {1, 1, 2, 0, 0, 2, {}},
        {7, 1, 5, 0, 0, 2, {}},
    };
    for (const float scale : kScales)
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << scale << " type " << c.type << " cut " << c.cut_orientation
                                            << " half band " << c.half_band);
            fresh();
            shell(scale);
            three_rows(scale);
            LAYOUT_RESULT.baffle_type = c.type;
            LAYOUT_RESULT.cut_orientation = c.cut_orientation;
            LAYOUT_RESULT.top_free_height = c.top * scale;
            LAYOUT_RESULT.bottom_free_height = c.bottom * scale;
            LAYOUT_RESULT.side_limit = c.side * scale;
            TUBE_GRID.OUTER_TUBE_DIA = 29.5f * scale;
            const float cut = c.half_band * scale;
            TUBE_LAYOUT.BafCutDistFromCenter.fill(cut);
            B_TLGEOM(unit_system(scale), 0.0f);
            expect_angles(c.angles, 0.25f * scale);
            if (c.angles.size() == 1) {
                EXPECT_NEAR(TUBE_LAYOUT.SealStripHeight(1), 9.375f * scale, 1e-3f * scale);
            }
        }
}

// A tie rod moves the strip inside the placement, and the pair's second
// strip stays half a turn from the first as placed. Rod at polar angle 62.8
// (radius 10: 8.8940, 4.5713), spacer 0.625: the strip at 62.491 lies within
// 0.625 of it and moves to 62.8 + 0.625 = 63.425; its partner stays 242.491.
TEST_F(SealingStrips, PlacedStripsMoveOffTheTieRods) {
    each_scale([](float scale) {
        LAYOUT_RESULT.tie_rod_count = 1.0f;
        LAYOUT_RESULT.spacer_diameter = 0.625f * scale;
        TUBE_LAYOUT.TieRodLocX(1) = 8.89402f * scale;
        TUBE_LAYOUT.TieRodLocY(1) = 4.57127f * scale;
        B_TLGEOM(unit_system(scale), 0.0f);
        EXPECT_NEAR(TUBE_LAYOUT.SealStripAngle(1), 63.425f, 2e-3f);
        EXPECT_NEAR(TUBE_LAYOUT.SealStripAngle(2), 242.491f, 2e-3f);
        EXPECT_NEAR(TUBE_LAYOUT.SealStripAngle(3), 80.830f, 2e-3f);
    });
}

// One strip against the tie rods, shell 30 in (762 mm), spacer 0.625 in
// (15.875 mm), so the tolerance is 0.625 in both: a length in the run's
// unit for the position, degrees for the polar angle. The position's reach
// along the strip line is a plain 3.0.
// Position (strip at 90 lies at 15, 0.0007; at 0 at 0, 15; at 180 at
// 0.0014, -15):
// - rod (14.9, 0.2), horizontal cuts: y' = 0.2 - 0.625 = -0.425,
//   acos(-0.425/15) x 57.29747 = 91.626; the rod's polar angle 89.234 is
//   2.39 away, so the angular pass leaves it;
// - in millimetres the same rod (378.46, 5.08) is 5.08 off the line, more
//   than 0.625: 90 stays; rod (380.9, 0.2) gives acos(-0.425/381) x
//   57.29747 = 90.067;
// - rod (11.9, 0.2) is 3.1 along the line, beyond the reach: 90 stays
//   (polar angle 89.04 is 0.96 away);
// - vertical cuts, strip at 0, rod (0.2, 14.9): x' = -0.425, asin(-0.425/15)
//   x 57.29747 = -1.624; strip at 180, rod (0.2, -14.9): 180 + 1.624;
// - two rods (14.9, 0.2), (14.9, -0.3): the later one wins, y' = 0.325,
//   88.761; then the angular pass finds the first rod at 89.234 within
//   0.625 and takes 89.234 + 0.625 = 89.859.
// Polar angle (rod (5, 5.1): atan(5/5.1) x 57.29747 = 44.434):
// - strip 45 (up to 90): horizontal cuts 44.434 + 0.625, vertical - 0.625;
// - strip 135, rod (5, -5.1) at 135.566: horizontal -, vertical +;
// - strip 225, rod (-5, -5.1) at 224.434: horizontal +, vertical -;
// - strip 315, rod (-5, 5.1) at 315.566: horizontal -, vertical +;
// - rod (0, 10) at 0, strip 0.3: 0.625;
// - a rod at the bundle centre has no polar angle: strips at 0.3 and 180.3
//   stay (read as 180, the rod would move the second).
TEST_F(SealingStrips, StripMovedOffTheTieRods) {
    const struct {
        float unit, cut_orientation, angle;
        std::vector<float> rods;  // x, y pairs, in the run's unit
        float expected;
    } rows[] = {
        {1, 1, 90, {14.9f, 0.2f}, 91.626f},
        {2, 1, 90, {378.46f, 5.08f}, 90.0f},
        {2, 1, 90, {380.9f, 0.2f}, 89.347f},
        {1, 1, 90, {11.9f, 0.2f}, 90.0f},
        {1, 2, 0, {0.2f, 14.9f}, -1.624f},
        {1, 2, 180, {0.2f, -14.9f}, 181.624f},
        {1, 1, 90, {14.9f, 0.2f, 14.9f, -0.3f}, 89.859f},
        {1, 1, 45, {5.0f, 5.1f}, 45.059f},
        {1, 2, 45, {5.0f, 5.1f}, 43.809f},
        {1, 1, 135, {5.0f, -5.1f}, 134.941f},
        {1, 2, 135, {5.0f, -5.1f}, 136.191f},
        {1, 1, 225, {-5.0f, -5.1f}, 225.059f},
        {1, 2, 225, {-5.0f, -5.1f}, 223.809f},
        {1, 1, 315, {-5.0f, 5.1f}, 314.941f},
        {1, 2, 315, {-5.0f, 5.1f}, 316.191f},
        {1, 1, 0.3f, {0.0f, 10.0f}, 0.625f},
        {1, 1, 0.3f, {0.0f, 0.0f}, 0.3f},
        {1, 1, 180.3f, {0.0f, 0.0f}, 180.3f},
        {1, 2, 180.3f, {0.0f, 0.0f}, 180.3f},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(testing::Message() << c.unit << " cut " << c.cut_orientation << " at " << c.angle << " rod "
                                        << c.rods[0] << ", " << c.rods[1]);
        fresh();
        const float scale = c.unit == 1.0f ? 1.0f : 25.4f;
        shell(scale);
        B_TLGEOM(c.unit, -1.0f);  // sets the length unit
        LAYOUT_RESULT.cut_orientation = c.cut_orientation;
        LAYOUT_RESULT.spacer_diameter = 0.625f * scale;
        LAYOUT_RESULT.tie_rod_count = static_cast<float>(c.rods.size() / 2);
        for (std::size_t k = 0; k < c.rods.size() / 2; ++k) {
            TUBE_LAYOUT.TieRodLocX(static_cast<std::int64_t>(k + 1)) = c.rods[2 * k];
            TUBE_LAYOUT.TieRodLocY(static_cast<std::int64_t>(k + 1)) = c.rods[2 * k + 1];
        }
        float angle = c.angle;
        B_TLANGL(angle);
        EXPECT_NEAR(angle, c.expected, 2e-3f);
    }
}

// Strip heights over the three rows, pitch 1, ligament 0.25, tube radius
// 0.375, with 14 over the tubes (floor (30 - 14)/2 = 8) unless given.
// - top, 0: nearest tube (0.5, row y = 5), no row further out:
//   15 - 5 - 0.375 - 0.25 = 9.375;
// - top, 15 (x 3.8822, y 14.4889): nearest tube 4 in row y = 0, the row
//   above lies further out: 14.4889 - 5 - 0.375 - 0.125 = 8.9889;
// - bottom, 180: row y = -5: 9.375;
// - right, 90: row y = 0 reaching 4: 15 - 4 - 0.375 - 0.25 = 10.375; left,
//   270, the same;
// - right, 60 (x 12.9901, y 7.5004): row y = 5 reaches 1.5, the row below
//   4: 12.9901 - 4 - 0.375 - 0.125 = 8.4901; with 12 over the tubes the
//   floor is 9, and the height rises to it;
// - right, 90 with a ligament of 11: 15 - 4 - 0.375 - 11 = -0.375, not
//   raised.
TEST_F(SealingStrips, HeightBesideTheTubes) {
    const struct {
        std::int64_t side;
        float angle, ligament, over_tubes, height;
    } rows[] = {
        {1, 0, 0.25f, 14, 9.375f},  {1, 15, 0.25f, 14, 8.9889f}, {2, 180, 0.25f, 14, 9.375f},
        {3, 90, 0.25f, 14, 10.375f}, {4, 270, 0.25f, 14, 10.375f}, {3, 60, 0.25f, 14, 8.4901f},
        {3, 60, 0.25f, 12, 9.0f},   {3, 90, 11.0f, 12, -0.375f},
    };
    for (const float scale : kScales)
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << scale << " side " << c.side << " at " << c.angle << " over "
                                            << c.over_tubes);
            fresh();
            shell(scale);
            three_rows(scale);
            TUBE_GRID.OUTER_TUBE_DIA = c.over_tubes * scale;
            float height = 99.0f;
            B_TLSTRP(c.side, c.angle, 1.0f * scale, c.ligament * scale, height);
            EXPECT_NEAR(height, c.height * scale, 1e-3f * scale);
        }
}

}  // namespace
