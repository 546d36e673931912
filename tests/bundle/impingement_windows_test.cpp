// Impingement protection (B_TLIMPS), the tubes and tube lines of the baffle
// windows (B_TLWIND) and the set of distinct values it counts columns with
// (B_TLUNIQ), over layouts and grids filled by hand, in inches and in
// millimetres.
#include <cstdint>
#include <string>
#include <vector>

#include "bundle/layout/impingement_windows.h"
#include "common/component_master.h"
#include "hand_grid.h"
#include "layout_fixture.h"

using namespace layout_test;

namespace {

using Impingement = LayoutRun;
using BaffleWindows = LayoutRun;

constexpr float kScales[] = {1.0f, 25.4f};
constexpr float kUntouched = 77.0f;

// Impingement protection. Shell 30, free height under the inlet 2 (and
// 762 mm, 50.8 mm); the least clearance and plate thickness are 0.125 and
// 0.25 in, 3 and 6 mm. Fields a type does not set keep what they held (77).
// - Type 2, nozzle 8, nothing given: diameter 8, thickness 0.25, distance
//   2 - 0.25 - 0.125 = 1.625; in mm 203.2, 6, 50.8 - 6 - 3 = 41.8.
// - Nozzle 40 in the shell of 30: limited to 30 - 0.125 = 29.875 (762 - 3 =
//   759 mm from 1016); type 3 takes the nozzle, 40 (1016), and no distance.
// - Clearance 0.02 or 0.03 (either unit): none, 2 - 0.25 = 1.75 (44.8 mm);
//   0.031 in: 2 - 0.25 - 0.031 = 1.719; 0.5 in: 1.25.
// - Type 4 with an inlet of 10 among the stub closures: 10 by 10, distance
//   1.625; type 5 takes the nozzle, 8 by 8, and no distance.
// - Given plate sizes win: type 2 with 6, 0.375, 1.0; type 4 with 12 by 9
//   and 0.375, distance 2 - 0.375 - 0.125 = 1.5.
// - Types 0, 1 and 6 set only the type.
TEST_F(Impingement, PlateFromTheInletNozzle) {
    const struct {
        float unit, nozzle, override_size, type, clearance;
        float given_dia, given_length, given_width, given_tks, given_dist;
        float dia, tks, dist, length, width;
    } rows[] = {
        {1, 8, 0, 2, 0, 0, 0, 0, 0, 0, 8, 0.25f, 1.625f, kUntouched, kUntouched},
        {1, 40, 0, 2, 0, 0, 0, 0, 0, 0, 29.875f, 0.25f, 1.625f, kUntouched, kUntouched},
        {1, 40, 0, 3, 0, 0, 0, 0, 0, 0, 40, 0.25f, kUntouched, kUntouched, kUntouched},
        {1, 8, 0, 2, 0.02f, 0, 0, 0, 0, 0, 8, 0.25f, 1.75f, kUntouched, kUntouched},
        {1, 8, 0, 2, 0.03f, 0, 0, 0, 0, 0, 8, 0.25f, 1.75f, kUntouched, kUntouched},
        {1, 8, 0, 2, 0.031f, 0, 0, 0, 0, 0, 8, 0.25f, 1.719f, kUntouched, kUntouched},
        {1, 8, 0, 2, 0.5f, 0, 0, 0, 0, 0, 8, 0.25f, 1.25f, kUntouched, kUntouched},
        {1, 8, 10, 4, 0, 0, 0, 0, 0, 0, kUntouched, 0.25f, 1.625f, 10, 10},
        {1, 8, 10, 5, 0, 0, 0, 0, 0, 0, kUntouched, 0.25f, kUntouched, 8, 8},
        {1, 8, 0, 2, 0, 6, 0, 0, 0.375f, 1.0f, 6, 0.375f, 1.0f, kUntouched, kUntouched},
        {1, 8, 0, 4, 0, 0, 12, 9, 0.375f, 0, kUntouched, 0.375f, 1.5f, 12, 9},
        {1, 8, 0, 0, 0, 0, 0, 0, 0, 0, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
        {1, 8, 0, 1, 0, 0, 0, 0, 0, 0, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
        {1, 8, 0, 6, 0, 0, 0, 0, 0, 0, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
        {2, 203.2f, 0, 2, 0, 0, 0, 0, 0, 0, 203.2f, 6, 41.8f, kUntouched, kUntouched},
        {3, 1016, 0, 2, 0, 0, 0, 0, 0, 0, 759, 6, 41.8f, kUntouched, kUntouched},
        {2, 1016, 0, 3, 0, 0, 0, 0, 0, 0, 1016, 6, kUntouched, kUntouched, kUntouched},
        {2, 203.2f, 0, 2, 0.02f, 0, 0, 0, 0, 0, 203.2f, 6, 44.8f, kUntouched, kUntouched},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " nozzle " << c.nozzle << " type " << c.type
                                        << " clearance " << c.clearance);
        fresh();
        const float scale = c.unit == 1.0f ? 1.0f : 25.4f;
        TubeLayoutBlock& t = TUBE_LAYOUT;
        t.NOZZLE_GAP(1) = 2.0f * scale;
        t.ImpPlateDia = t.ImpPlateTks = t.ImpPlateDist = t.ImpPlateLength = t.ImpPlateWidth = kUntouched;
        ZOD(comp::kImpingementPlate) = ZTKS(comp::kImpingementPlate) = ZDIME(comp::kImpingementPlate) = ZDIMF(comp::kImpingementPlate) = kUntouched;
        B_TLIMPS(30.0f * scale, c.nozzle, 5, c.override_size, c.type, c.clearance, c.given_dia, c.given_length,
                 c.given_width, c.given_tks, c.given_dist, c.unit);
        EXPECT_EQ(t.ImpProtType, c.type);
        EXPECT_NEAR(t.ImpPlateDia, c.dia, 1e-4f * scale);
        EXPECT_NEAR(t.ImpPlateTks, c.tks, 1e-4f * scale);
        EXPECT_NEAR(t.ImpPlateDist, c.dist, 1e-4f * scale);
        EXPECT_NEAR(t.ImpPlateLength, c.length, 1e-4f * scale);
        EXPECT_NEAR(t.ImpPlateWidth, c.width, 1e-4f * scale);
        // Component 43 takes the plate of types 2 to 5 only.
        const bool plate = c.type >= 2.0f && c.type <= 5.0f;
        EXPECT_EQ(ZOD(comp::kImpingementPlate), plate ? t.ImpPlateDia : kUntouched);
        EXPECT_EQ(ZTKS(comp::kImpingementPlate), plate ? t.ImpPlateTks : kUntouched);
        EXPECT_EQ(ZDIME(comp::kImpingementPlate), plate ? t.ImpPlateWidth : kUntouched);
        EXPECT_EQ(ZDIMF(comp::kImpingementPlate), plate ? t.ImpPlateLength : kUntouched);
    }
}

// `count` positions 1 apart from x = 0.5 rightwards and their mirror.
std::vector<float> row_of(int count, float scale) {
    std::vector<float> xs;
    for (int i = count / 2; i >= 1; --i) xs.push_back(-(static_cast<float>(i) - 0.5f) * scale);
    for (int i = 1; i <= count / 2; ++i) xs.push_back((static_cast<float>(i) - 0.5f) * scale);
    return xs;
}

// Shell 30 (R = 15), tube radius 0.375, times `scale`; cut line k at
// lower[k], upper[k].
void shell(float scale, float baffle_type, float cut_orientation, const std::vector<float>& lower,
           const std::vector<float>& upper) {
    LayoutResultBlock& l = LAYOUT_RESULT;
    l.shell_inside_diameter = 30.0f * scale;
    l.tube_radius = 0.375f * scale;
    l.baffle_type = baffle_type;
    l.cut_orientation = cut_orientation;
    for (std::size_t k = 0; k < lower.size(); ++k) {
        l.cut_positions(1, static_cast<std::int64_t>(k + 1)) = lower[k] * scale;
        l.cut_positions(2, static_cast<std::int64_t>(k + 1)) = upper[k] * scale;
    }
}

void expect_windows(const std::vector<float>& tubes, const std::vector<float>& lines) {
    for (std::int64_t k = 1; k <= kBaffleWindows; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        EXPECT_EQ(TUBE_GRID.WINDOW_TUBES(k), i < tubes.size() ? tubes[i] : 0.0f) << "window " << k;
        EXPECT_EQ(TUBE_GRID.WINDOW_ROWS(k), i < lines.size() ? lines[i] : 0.0f) << "window " << k;
    }
}

// Horizontal cuts of single segmental baffles at -5 and 5 (windows below
// -5 and above 5), tube radius 0.375; one row at a time:
// - y = -5.2, 10 tubes: -5.575 .. -4.825 crosses -5: 5 tubes, 0.5 rows;
// - y = -6: -6.375 .. -5.625 inside: 10 and 1;
// - y = 0 lies in no window; y = 5.2 is cut at 5 in window 2: 5 and 0.5;
// - y = -14.5: -14.875 inside the shell: 4 and 1; y = -15.2 reaches past
//   the shell's -15, cut: 2 and 0.5;
// - a row with no tubes counts nothing.
// An orientation of 1.7 is read as 1.
TEST_F(BaffleWindows, RowsInTheWindowsOfHorizontalCuts) {
    const struct {
        float y;
        int tubes;
        std::vector<float> window_tubes, window_rows;
    } rows[] = {
        {-5.2f, 10, {5}, {0.5f}}, {-6, 10, {10}, {1}},    {0, 10, {}, {}},          {5.2f, 10, {0, 5}, {0, 0.5f}},
        {-14.5f, 4, {4}, {1}},    {-15.2f, 4, {2}, {0.5f}}, {-6, 0, {}, {}},
    };
    for (const float scale : kScales)
        for (const float orientation : {1.0f, 1.7f})
            for (const auto& c : rows) {
                SCOPED_TRACE(testing::Message() << scale << " " << orientation << " y " << c.y << " tubes "
                                                << c.tubes);
                fresh();
                shell(scale, 1, orientation, {-5}, {5});
                grid_row(1, c.y * scale, row_of(c.tubes, scale));
                B_TLWIND();
                expect_windows(c.window_tubes, c.window_rows);
                EXPECT_EQ(TUBE_GRID.MAX_LINE_TUBES, static_cast<float>(c.tubes));
            }
}

// The windows of each baffle type, horizontal cuts, rows of 6 tubes at
// y = 0, 4 tubes elsewhere:
// - double segmental, cuts -3/3 and -9/9: windows [-3, 3], [-15, -9],
//   [9, 15]. Rows at 0, -12 and 12 lie inside one each; a row at -9 is cut
//   by -9: window 2 holds 4 + 2 tubes and 1.5 rows.
// - triple segmental, also cuts -10/6 and -6/10: window 4 [-10, -6] takes
//   the rows at -9 (-9.375 .. -8.625, inside) and -8, window 5 [6, 10] the
//   row at 8.
// - a baffle type of 5 (or 0, or 4) counts as single segmental and is left
//   1: the windows [-15, -3] (rows -12, -9, -8) and [3, 15] (8, 12).
// The most tubes in a row: 6.
TEST_F(BaffleWindows, WindowsOfEachBaffleType) {
    const struct {
        float type, type_after;
        std::vector<float> window_tubes, window_rows;
    } rows[] = {
        {2, 2, {6, 6, 4}, {1, 1.5f, 1}},
        {3, 3, {6, 6, 4, 8, 4}, {1, 1.5f, 1, 2, 1}},
        {5, 1, {12, 8}, {3, 2}},
        {0, 1, {12, 8}, {3, 2}},
        {4, 1, {12, 8}, {3, 2}},
    };
    for (const float scale : kScales)
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << scale << " type " << c.type);
            fresh();
            shell(scale, c.type, 1, {-3, -9, -10, -6}, {3, 9, 6, 10});
            grid_row(1, -12.0f * scale, row_of(4, scale));
            grid_row(2, -9.0f * scale, row_of(4, scale));
            grid_row(3, -8.0f * scale, row_of(4, scale));
            grid_row(4, 0.0f, row_of(6, scale));
            grid_row(5, 8.0f * scale, row_of(4, scale));
            grid_row(6, 12.0f * scale, row_of(4, scale));
            B_TLWIND();
            EXPECT_EQ(LAYOUT_RESULT.baffle_type, c.type_after);
            expect_windows(c.window_tubes, c.window_rows);
            EXPECT_EQ(TUBE_GRID.MAX_LINE_TUBES, 6.0f);
        }
}

// Vertical (and rotated) cuts of single segmental baffles at -5 and 5:
// windows across x. Rows at y = -1 and 1 with tubes at -8, 0, 8 share the
// columns -8 and 8: 2 tubes but 1 column in each window. A row with tubes at
// -5.2 and 5.2 adds a tube cut by the window's edge (-5.575 .. -4.825):
// 0.5 tube and 0.5 column each side. A row at -8 and 8 whose -8 holds no
// tube (code 1) adds 1 tube to window 2 in a column already counted.
// The most tubes in a column, from the column table: 3 at x = 8.
TEST_F(BaffleWindows, ColumnsInTheWindowsOfVerticalCuts) {
    for (const float scale : kScales)
        for (const float orientation : {2.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << scale << " " << orientation);
            fresh();
            shell(scale, 1, orientation, {-5}, {5});
            grid_row(1, -1.0f * scale, scaled({-8, 0, 8}, scale));
            grid_row(2, 1.0f * scale, scaled({-8, 0, 8}, scale));
            grid_row(3, 3.0f * scale, scaled({-5.2f, 5.2f}, scale));
            grid_row(4, 5.0f * scale, scaled({-8, 8}, scale));
            TUBE_GRID.POS_CODE(4)(1) = 1;
            TUBE_GRID.ROW_OCCUPIED(4) = 1;
            const float columns[] = {-8, -5.2f, 0, 5.2f, 8};
            const std::int64_t occupied[] = {2, 1, 2, 1, 3};
            TUBE_GRID.COLUMN_COUNT = 5;
            for (std::int64_t k = 1; k <= 5; ++k) {
                TUBE_GRID.COLUMN_X(k) = columns[k - 1] * scale;
                TUBE_GRID.COLUMN_OCCUPIED(k) = occupied[k - 1];
            }
            B_TLWIND();
            expect_windows({2.5f, 3.5f}, {1.5f, 1.5f});
            EXPECT_EQ(TUBE_GRID.MAX_LINE_TUBES, 3.0f);
        }
}

// The set of distinct values: within 1e-4 a value is held already.
TEST_F(BaffleWindows, DistinctValues) {
    const struct {
        std::int64_t mode;
        float value;
        std::int64_t answer;
    } steps[] = {
        {1, 0, 0},     {2, 1.0f, 1}, {2, 1.00005f, 0}, {2, 1.0002f, 1}, {5, 25.4f, 1},
        {2, 25.4f, 0}, {2, 1.0f, 0}, {1, 0, 0},        {2, 1.0f, 1},
    };
    for (const auto& s : steps) EXPECT_EQ(B_TLUNIQ(s.mode, s.value), s.answer) << s.mode << " " << s.value;
}

// The set holds 400 values. A 401st is not held and answers 0, with loop
// message 2002 (loop 35, limit 400) for the baffles; the values held still
// answer 0, and emptying the set makes room again.
TEST_F(BaffleWindows, DistinctValuesBeyondTheSet) {
    new_case();
    CURRENT_COMPONENT() = 44;
    EXPECT_EQ(B_TLUNIQ(1, 0.0f), 0);
    for (int i = 1; i <= 400; ++i) ASSERT_EQ(B_TLUNIQ(2, static_cast<float>(i)), 1) << i;
    EXPECT_EQ(case_lines().find("2002"), std::string::npos) << case_lines();
    EXPECT_EQ(B_TLUNIQ(2, 1000.0f), 0);
    EXPECT_EQ(B_TLUNIQ(2, 1000.0f), 0);
    EXPECT_EQ(B_TLUNIQ(2, 400.0f), 0);
    EXPECT_NE(case_lines().find("Message,Error;2002;39;35.000000; 0;400.000000;"), std::string::npos)
        << case_lines();
    EXPECT_EQ(CURRENT_COMPONENT(), 44.0f);
    EXPECT_EQ(B_TLUNIQ(1, 0.0f), 0);
    EXPECT_EQ(B_TLUNIQ(2, 1000.0f), 1);
}

// A window across a wide layout: vertical cuts at 900/950 in a shell of
// 2000, tube radius 0.1; rows of 300 tubes at 1 .. 300 and 0.5 .. 299.5 all
// lie in window 1 and make 600 columns, of which the set holds 400: 600
// tubes, 400 columns, and loop message 2002.
TEST_F(BaffleWindows, AWindowWithMoreColumnsThanTheSetHolds) {
    new_case();
    LayoutResultBlock& l = LAYOUT_RESULT;
    l.shell_inside_diameter = 2000.0f;
    l.tube_radius = 0.1f;
    l.baffle_type = 1.0f;
    l.cut_orientation = 2.0f;
    l.cut_positions(1, 1) = 900.0f;
    l.cut_positions(2, 1) = 950.0f;
    std::vector<float> whole, halves;
    for (int i = 1; i <= 300; ++i) {
        whole.push_back(static_cast<float>(i));
        halves.push_back(static_cast<float>(i) - 0.5f);
    }
    grid_row(1, 0.0f, whole);
    grid_row(2, 1.0f, halves);
    B_TLWIND();
    expect_windows({600}, {400});
    EXPECT_NE(case_lines().find("Message,Error;2002;39;35.000000; 0;400.000000;"), std::string::npos)
        << case_lines();
}

}  // namespace
