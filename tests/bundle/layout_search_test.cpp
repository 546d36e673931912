// The candidate search of the tube layout, on a small bundle worked by hand:
// shell ID 11.5 in (R 5.75), outer tube limit 11.15 in (RO 5.575), tubes
// 0.75 in (RT 0.375), so tube centres within RC = 5.2 of the axis; pitch 1 in;
// no tube-free limits, shell class 1, not a U-tube bundle. Every case runs in
// inches and again in millimetres (lengths x 25.4), with the same counts.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bundle/layout/candidates.h"
#include "bundle/layout/cut_snapping.h"
#include "bundle/layout/layout_work.h"
#include "bundle/layout/pass_balance.h"
#include "bundle/layout/tie_rods.h"
#include "common/component_store.h"
#include "layout_fixture.h"

using namespace layout_test;

namespace {

constexpr float kUnits[] = {1.0f, 25.4f};

// The working values of the hand-worked bundle; `lane` in inches.
void bundle(float f, int angle_code, int passes, float lane = 0.5f) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.F = f;
    w.D = 11.5f * f;
    w.R = 5.75f * f;
    w.RO = 5.575f * f;
    w.RT = 0.375f * f;
    w.RC = w.RO - w.RT;
    w.P = f;
    w.PASSES = passes;
    w.call_passes = static_cast<float>(passes);
    w.LANE = lane * f;
    w.LP = w.LANE + 2.0f * w.RT;
    w.HL = w.LP / 2.0f;
    w.VL = w.HL;
    w.AC = angle_code;
    if (angle_code == 1) {  // 30 degrees
        w.PX = w.P;
        w.PY = 0.8660254f * w.P;
        w.PO = w.P / 2.0f;
    } else {                // 90 degrees
        w.PX = w.PY = w.P;
        w.PO = 0.0f;
    }
    w.SIDE = w.TOP = w.RC;
    w.BOT = -w.RC;
    w.AREA = 3.141593f * w.RO * w.RO;
    w.TOL = 0.001f * f;
    w.DEV = 0.051f;
    w.BF = 2.0f * w.DEV + 1.0f;
    w.shell_type_class = 1.0f;
    w.BT = 4;  // no cut lines unless a case sets them
    w.orientation = 1;
    clear_search_results();
}

// One baffle cut at `fraction` of the shell diameter.
void one_cut(float fraction) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.BT = 1;
    w.NCUT = 1;
    w.cut_fraction = fraction;
    w.CUTLINE(1) = w.R - w.D * fraction;
}

// A set of `count` tie rods of 1/4 in with 1/2 in spacers, placed for the
// 11.375 in baffle.
void tie_rods(float f, int count) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.NTR = count;
    w.DTR = 0.25f * f;
    w.DSP = 0.5f * f;
    set_tie_rod_set(11.375f * f);
}

// The candidate of the first attempt, without a pass arrangement asked for.
void first_candidate() {
    set_pass_arrangement(0.0f);
    ASSERT_EQ(set_attempt(1), Attempt::Generate);
    ASSERT_EQ(generate_candidate(), Walk::Complete);
}

class LayoutSearch : public LayoutRun {
protected:
    // Runs `body(f)` on fresh blocks holding the hand-worked bundle, in inches
    // and again in millimetres.
    template <class Body>
    static void each_unit(int angle_code, int passes, Body body) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << "F " << f);
            fresh();
            bundle(f, angle_code, passes);
            body(f);
        }
    }

    // The whole search on fresh blocks holding the bundle again: a layout
    // of `tubes` tubes stands.
    static void expect_search(float f, int angle_code, int passes, std::int64_t tubes) {
        fresh();
        bundle(f, angle_code, passes);
        EXPECT_TRUE(run_layout_search());
        EXPECT_EQ(LAYOUT_RESULT.tube_count, tubes);
    }
};

// Tubes of the candidate in LAYOUT_WORK.
std::int64_t candidate_tubes() {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    std::int64_t sum = 0;
    for (int r = 1; r <= w.rows; ++r) sum += 2 * w.n(r) - (w.x_start(r) == 0.0f ? 1 : 0);
    return sum;
}

// Tubes of each accepted row, bottom up.
std::vector<std::int32_t> accepted_rows() {
    std::vector<std::int32_t> rows;
    for (std::int64_t r = 1; r <= LAYOUT_RESULT.row_count; ++r) rows.push_back(LAYOUT_RESULT.row_tubes(r));
    return rows;
}

// Each attempt of the search run generates a candidate of the given count.
void expect_attempts(const std::vector<std::int64_t>& counts) {
    set_pass_arrangement(LAYOUT_WORK.requested_type);
    LAYOUT_WORK.AREA0 = LAYOUT_WORK.AREA;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "attempt " << k + 1);
        ASSERT_EQ(set_attempt(static_cast<int>(k) + 1), Attempt::Generate);
        ASSERT_EQ(generate_candidate(), Walk::Complete);
        EXPECT_EQ(candidate_tubes(), counts[k]);
    }
    EXPECT_EQ(set_attempt(static_cast<int>(counts.size()) + 1), Attempt::Stop);
}

// 90-degree pattern, one pass (type 3, one group), attempts (X, Y):
// (0, 0): rows at y = 0, -1 .. -5; half widths sqrt(27.04 - y^2) = 5.2, 5.103,
//   4.8, 4.247, 3.323, 1.428 give n = int(H + 1.001) = 6, 6, 5, 5, 4, 2:
//   11, 11, 9, 9, 7, 3 tubes from the centre out; mirrored 89.
// (1/2, 0): n = int(H - 0.5 + 1.001) = 5, 5, 5, 4, 3, 1 -> 10, 10, 10, 8, 6, 2: 82.
// (0, 1/2): rows at -0.5 .. -4.5, H 5.176, 4.979, 4.56, 3.846, 2.606:
//   11, 9, 9, 7, 5 a half: 82.  (1/2, 1/2): 10, 10, 10, 8, 6 a half: 88.
TEST_F(LayoutSearch, SquarePatternOnePass) {
    each_unit(3, 1, [](float f) {
        expect_attempts({89, 82, 82, 88});

        expect_search(f, 3, 1, 89);
        EXPECT_EQ(LAYOUT_RESULT.TubeNumForAll, 89.0f);
        EXPECT_EQ(accepted_rows(), (std::vector<std::int32_t>{3, 7, 9, 9, 11, 11, 11, 9, 9, 7, 3}));
        EXPECT_EQ(LAYOUT_RESULT.row_x_start(6), 0.0f);
        EXPECT_NEAR(LAYOUT_RESULT.row_elevation(1), -5.0f * f, 1e-4f * f);
        EXPECT_EQ(LAYOUT_RESULT.row_elevation(6), 0.0f);
        EXPECT_NEAR(LAYOUT_RESULT.row_elevation(11), 5.0f * f, 1e-4f * f);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(1), 89);
        EXPECT_EQ(LAYOUT_RESULT.group_rows(1), 11);
        EXPECT_EQ(LAYOUT_WORK.chosen_type, 3);
        EXPECT_EQ(LAYOUT_RESULT.percent_deviation, 0.0f);
    });
}

// 30-degree pattern (PY 0.8660254, PO 1/2), one pass:
// attempt 1 (D +1): rows at 0, -0.866 .. -5.196 with offsets 0, 1/2, 0, ...:
//   H 5.2, 5.127, 4.903, 4.504, 3.878, 2.879, 0.2 -> 11, 10, 9, 10, 7, 6, 1: 97.
// attempt 2 (D -1): the offsets swap: 10, 11, 10, 9, 8, 5 and the bottom row
//   (H 0.2 < 1/2) empty: 96.
// attempt 3 (Y = PY/2): rows at +-0.433, +-1.299, ... Neighbouring rows
//   alternate their offset across the centreline, so the candidate is not a
//   mirror image and is walked over its full height: below 11, 10, 9, 8, 7, 4
//   (49; H 5.182, 5.035, 4.728, 4.225, 3.443, 2.086), above with the other
//   offsets 10, 11, 10, 9, 6, 5 (51): 100, which stands. (Mirroring the lower
//   half would give 98 with two neighbouring rows on the same offset.)
TEST_F(LayoutSearch, TriangularPatternOnePass) {
    each_unit(1, 1, [](float f) {
        expect_attempts({97, 96, 100});
        EXPECT_EQ(LAYOUT_RESULT.asymmetric_flag, 1);

        expect_search(f, 1, 1, 100);
        EXPECT_EQ(accepted_rows(), (std::vector<std::int32_t>{4, 7, 8, 9, 10, 11, 10, 11, 10, 9, 6, 5}));
        EXPECT_NEAR(LAYOUT_RESULT.row_elevation(6), -0.4330127f * f, 1e-4f * f);
        EXPECT_NEAR(LAYOUT_RESULT.row_elevation(7), 0.4330127f * f, 1e-4f * f);
        EXPECT_EQ(LAYOUT_RESULT.row_x_start(6), 0.0f);
        EXPECT_NEAR(LAYOUT_RESULT.row_x_start(7), 0.5f * f, 1e-6f * f);
    });
}

// 90-degree pattern, two passes (type 3, two groups), lane 0.5: LP 1.25,
// HL 0.625. Attempt 1 (Y = HL): rows at -0.625 .. -4.625, H 5.162, 4.940,
// 4.489, 3.728, 2.377 -> 11, 9, 9, 7, 5 = 41 a pass, lane at y 0: 82.
// Attempts 2 to 4 shift the columns by X = 1/2: 10, 10, 8, 8, 4 = 40: 80.
TEST_F(LayoutSearch, SquarePatternTwoPasses) {
    each_unit(3, 2, [](float f) {
        expect_attempts({82, 80, 80, 80});

        expect_search(f, 3, 2, 82);
        EXPECT_EQ(LAYOUT_RESULT.group_count, 2);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(1), 41);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(2), 41);
        EXPECT_EQ(LAYOUT_RESULT.group_first_row(2), 6);
        EXPECT_EQ(LAYOUT_RESULT.group_rows(2), 5);
        EXPECT_EQ(LAYOUT_RESULT.lane_elevation(1), 0.0f);
        EXPECT_EQ(COMPONENT_RECORD(1), 0.0f);
        EXPECT_EQ(LAYOUT_RESULT.row_x_start(1), 0.0f);  // the X = 0 candidate stands
        EXPECT_NEAR(LAYOUT_RESULT.row_elevation(5), -0.625f * f, 1e-4f * f);
        EXPECT_NEAR(LAYOUT_RESULT.row_elevation(6), 0.625f * f, 1e-4f * f);
    });
}

// Four passes of type 1 (two groups, each split by the vertical lane):
// columns start at X = VL = 0.625, rows at -0.625 .. -4.625 (H 5.162, 4.940,
// 4.489, 3.728, 2.377): n = int(H - 0.625 + 1.001) = 5, 5, 4, 4, 2 = 20 a
// pass, 80 tubes. The 90-degree pattern has no second attempt.
TEST_F(LayoutSearch, FourPassesSplitByTheVerticalLane) {
    each_unit(3, 4, [](float f) {
        LAYOUT_WORK.requested_type = 1.0f;
        EXPECT_TRUE(run_layout_search());
        EXPECT_EQ(LAYOUT_RESULT.tube_count, 80);
        EXPECT_EQ(LAYOUT_WORK.chosen_type, 1);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(1), 20);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(2), 20);
        EXPECT_NEAR(LAYOUT_RESULT.row_x_start(1), 0.625f * f, 1e-6f * f);
        EXPECT_EQ(LAYOUT_RESULT.row_tubes(1), 4);
    });
}

// Three passes (type 3, three groups), first attempt: rows from -4.25 up.
// The lane test sums strips of the group area up to each look-ahead
// elevation YA = y + 1 + 4 x 0.625 / 5: full-width areas 5.98, 14.96, 25.10
// and, at YA -0.75, 35.92 > 97.64 / 3 = 32.55: the lane above group 1 lies at
// -2.25 + 0.625 = -1.625 and the next row at -1. The middle group takes the
// rows -1 and 0 and their mirrors, lane above it at 1.625.
// Groups 5 + 9 + 9 = 23, 11 x 3 = 33, 23: DV = 28/23 - 1 = 0.2174,
// C = int(1.102 x 23) = 25; the middle group spreads E = 8: q = 8/3/2 = 1 a
// row, remainder 2, from its bottom row up: n 6 -> 4, 5, 5: 25, 71 tubes.
TEST_F(LayoutSearch, ThreePassLanesByArea) {
    each_unit(3, 3, [](float f) {
        ASSERT_NO_FATAL_FAILURE(first_candidate());
        LayoutWorkBlock& w = LAYOUT_WORK;
        EXPECT_EQ(w.rows, 9);
        EXPECT_NEAR(w.group_lane(1), -1.625f * f, 1e-4f * f);
        EXPECT_NEAR(w.group_lane(2), 1.625f * f, 1e-4f * f);
        EXPECT_EQ(w.group_first_row(2), 4);
        EXPECT_EQ(w.group_rows(2), 3);
        EXPECT_EQ(w.group_first_row(3), 7);
        EXPECT_NEAR(w.elevation(4), -1.0f * f, 1e-4f * f);
        EXPECT_EQ(candidate_tubes(), 79);
        EXPECT_EQ(judge_candidate(), Judgement::Accepted);
        EXPECT_NEAR(w.deviation, 0.2173913f, 1e-5f);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(1), 23);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(2), 25);
        EXPECT_EQ(LAYOUT_RESULT.group_tubes(3), 23);
        EXPECT_EQ(LAYOUT_RESULT.row_positions(4), 4);
        EXPECT_EQ(LAYOUT_RESULT.row_positions(5), 5);
        EXPECT_EQ(LAYOUT_RESULT.row_positions(6), 5);
        EXPECT_EQ(LAYOUT_RESULT.tube_count, 71);
        EXPECT_NEAR(COMPONENT_RECORD(1), -1.625f * f, 1e-4f * f);
        EXPECT_NEAR(COMPONENT_RECORD(2), 1.625f * f, 1e-4f * f);
    });
}

// Required count 85 of the 89 (one pass, square): C = int(1.102 x 89) = 98,
// RMV = 4, the level L = 85 sets C = 85 and the target; one position of the
// top row (y 5, n 2 -> 1) and one of the bottom row take 2 tubes each: 85.
// Word 146 keeps 89: the last attempt (88, reduced to 84) is rejected and
// does not leave its natural count there.
TEST_F(LayoutSearch, RequiredCountBelowTheNaturalCount) {
    each_unit(3, 1, [](float) {
        LAYOUT_WORK.required_count = 85.0f;
        EXPECT_TRUE(run_layout_search());
        EXPECT_EQ(LAYOUT_RESULT.tube_count, 85);
        EXPECT_EQ(accepted_rows(), (std::vector<std::int32_t>{1, 7, 9, 9, 11, 11, 11, 9, 9, 7, 1}));
        EXPECT_EQ(COMPONENT_RECORD(146), 89.0f);
    });
}

// Hand-built candidates for the balancing: groups of rows of n positions
// (x-start 1/2, so 2n tubes a full row; x-start 0 for a centreline row).
struct RowSpec {
    int group;
    int n;
    float x_start;
};

void candidate(int type, int passes, const std::vector<RowSpec>& rows) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.PASSES = passes;
    w.call_passes = static_cast<float>(passes);
    w.T = type;
    w.G = type == 3 ? passes : type == 1 ? passes / 2 : passes / 2 + 1;
    w.rows = 0;
    for (int g = 1; g <= kPassGroups; ++g) w.group_rows(g) = 0;
    for (const RowSpec& r : rows) {
        ++w.rows;
        w.n(w.rows) = r.n;
        w.x_start(w.rows) = r.x_start;
        w.elevation(w.rows) = static_cast<float>(w.rows);
        if (w.group_rows(r.group)++ == 0) w.group_first_row(r.group) = w.rows;
    }
}

std::vector<RowSpec> rows_of(int group, std::vector<int> n, float x_start = 0.5f) {
    std::vector<RowSpec> rows;
    for (int k : n) rows.push_back({group, k, x_start});
    return rows;
}

std::vector<RowSpec> operator+(std::vector<RowSpec> a, const std::vector<RowSpec>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(LayoutSearch, PassBalancing) {
    const struct {
        const char* name;
        int type, passes;
        std::vector<RowSpec> rows;
        float required;
        std::vector<int> n_after;  // positions of each row after balancing
        std::vector<std::int64_t> groups;
        std::int64_t tubes;
        float deviation;
        float word146;
        bool u_tube = false;
    } cases[] = {
        // 50 and 60 tubes: DV = 55/50 - 1 = 0.1 >= 0.051; C = int(1.102 x 50) = 55;
        // the top row of the top group gives 3 positions (2 tubes each): 54.
        {"60 and 50", 3, 2, rows_of(1, {5, 5, 5, 5, 5}) + rows_of(2, {5, 5, 5, 5, 5, 5}), 0.0f,
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2}, {50, 54}, 104, 0.1f, 0.0f},
        // 49 (a centreline row of 9) and 51 (one of 11): DV = 50/49 - 1 = 0.0204: kept.
        {"51 and 49", 3, 2, rows_of(1, {5, 5, 5, 5}) + rows_of(1, {5}, 0.0f) + rows_of(2, {6}, 0.0f) +
                                rows_of(2, {5, 5, 5, 5}),
         0.0f, {5, 5, 5, 5, 5, 6, 5, 5, 5, 5}, {49, 51}, 100, 0.020408f, 0.0f},
        // Required 100 of 110: RMV 10, level 50 (60 - 50 = 10) is below C = 55:
        // the top row of the top group gives all its 5 positions; word 146
        // records 110.
        {"required 100", 3, 2, rows_of(1, {5, 5, 5, 5, 5}) + rows_of(2, {5, 5, 5, 5, 5, 5}), 100.0f,
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}, {50, 50}, 100, 0.1f, 110.0f},
        // Three passes 40, 50, 40: DV = 45/40 - 1 = 0.125, C = int(44.08) = 44;
        // the middle group spreads E = 6: q = 6/5/2 = 0, remainder 6, one
        // position (2 tubes) from each of its three lowest rows: 44.
        {"middle group", 3, 3,
         rows_of(1, {5, 5, 5, 5}) + rows_of(2, {5, 5, 5, 5, 5}) + rows_of(3, {5, 5, 5, 5}), 0.0f,
         {5, 5, 5, 5, 4, 4, 4, 5, 5, 5, 5, 5, 5}, {40, 44, 40}, 124, 0.125f, 0.0f},
        // Four passes, type 1 (two split groups, one pass a half): 20 and 25 a
        // pass, DV = 22.5/20 - 1 = 0.125, C = 22: the top group gives one
        // position from its top row per tube until 22.
        {"split groups", 1, 4, rows_of(1, {5, 5, 5, 5}) + rows_of(2, {5, 5, 5, 5, 5}), 0.0f,
         {5, 5, 5, 5, 5, 5, 5, 5, 2}, {20, 22}, 84, 0.125f, 0.0f},
        // U-tube, two passes, 50 and 56 (top row 8, centreline rows 9 and 11
        // below it): DV = 53/50 - 1 = 0.06, C = 55. The top row's position
        // would leave 54: it is given back and the centreline tube of the row
        // below goes instead (n 6 -> 5, x-start 1): 55.
        {"U-tube", 3, 2,
         rows_of(1, {5, 5, 5, 5, 5}) + rows_of(2, {4, 5, 5}) + rows_of(2, {5, 6}, 0.0f) + rows_of(2, {4}), 0.0f,
         {5, 5, 5, 5, 5, 4, 5, 5, 5, 5, 4}, {50, 55}, 105, 0.06f, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        bundle(1.0f, 3, c.passes);
        LAYOUT_WORK.required_count = c.required;
        LAYOUT_WORK.RH = c.u_tube ? 7 : 0;
        candidate(c.type, c.passes, c.rows);
        EXPECT_EQ(judge_candidate(), Judgement::Accepted);
        if (c.u_tube) {
            EXPECT_EQ(LAYOUT_WORK.x_start(10), 1.0f);
        }
        std::vector<int> n;
        for (int r = 1; r <= LAYOUT_WORK.rows; ++r) n.push_back(LAYOUT_WORK.n(r));
        EXPECT_EQ(n, c.n_after);
        for (std::size_t g = 0; g < c.groups.size(); ++g)
            EXPECT_EQ(LAYOUT_RESULT.group_tubes(static_cast<std::int64_t>(g) + 1), c.groups[g]) << "group " << g + 1;
        EXPECT_EQ(LAYOUT_RESULT.tube_count, c.tubes);
        EXPECT_NEAR(LAYOUT_WORK.best_deviation, c.deviation, 1e-5f);
        EXPECT_NEAR(LAYOUT_RESULT.percent_deviation, 100.0f * c.deviation, 1e-3f);
        EXPECT_EQ(COMPONENT_RECORD(146), c.word146);
    }
}

// The choice between candidates: without a required count more tubes win
// and a tie keeps the first; with one the nearer count wins and a tie goes
// to the later one unless its deviation is worse.
TEST_F(LayoutSearch, CandidateSelection) {
    const struct {
        const char* name;
        float required;
        std::vector<int> second;  // rows of the second candidate (one pass)
        bool accepted;
    } cases[] = {
        {"more tubes", 0.0f, {5, 5, 6}, true},
        {"fewer tubes", 0.0f, {5, 5, 4}, false},
        {"tie keeps the first", 0.0f, {5, 5, 5}, false},
        {"tie with a required count", 40.0f, {5, 5, 5}, true},
        // 30 and 28 tubes, both below the 40 required: 28 is farther.
        {"farther from the required count", 40.0f, {5, 5, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        bundle(1.0f, 3, 1);
        LAYOUT_WORK.required_count = c.required;
        candidate(3, 1, rows_of(1, {5, 5, 5}));
        ASSERT_EQ(judge_candidate(), Judgement::Accepted);  // 30 tubes
        candidate(3, 1, rows_of(1, c.second));
        LAYOUT_WORK.x_start(1) = 0.25f;  // marks the second candidate
        EXPECT_EQ(judge_candidate(), c.accepted ? Judgement::Accepted : Judgement::Rejected);
        EXPECT_EQ(LAYOUT_RESULT.row_x_start(1), c.accepted ? 0.25f : 0.5f);
    }
}

// Cut snapping on the square one-pass layout (rows at -5 .. 5): a cut 0.25 of
// the 11.5 in shell lies at CUTLINE = 5.75 - 2.875 = 2.875 from the centre.
TEST_F(LayoutSearch, BaffleCutSnapping) {
    const struct {
        const char* name;
        int orientation;
        float X;
        float lower, upper;
    } cases[] = {
        // Rows -3 and -2 bracket -2.875; -3 is nearer; the upper mirrors it.
        {"horizontal", 1, 0.0f, -3.0f, 3.0f},
        // Columns of pitch 1: i = int(-2.875) = -2, b = -2, a = -3: -3.
        {"vertical", 2, 0.0f, -3.0f, 3.0f},
        // Columns shifted by X = 1/2: b = -2.5, a = -3.5; -2.5 is nearer.
        {"vertical, shifted columns", 2, 0.5f, -2.5f, 2.5f},
        // Diagonals through the centre row's tubes: 0.7071068 k; k = 4 gives
        // -2.8284 (a = -3.5355 for k = 5 is farther).
        {"at 45 degrees", 3, 0.0f, -2.8284271f, 2.8284271f},
    };
    for (float f : kUnits) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " F " << f);
            fresh();
            bundle(f, 3, 1);
            LAYOUT_WORK.BT = 1;
            LAYOUT_WORK.NCUT = 1;
            LAYOUT_WORK.CUTLINE(1) = LAYOUT_WORK.R - LAYOUT_WORK.D * 0.25f;
            LAYOUT_WORK.orientation = c.orientation;
            ASSERT_NO_FATAL_FAILURE(first_candidate());
            LAYOUT_WORK.X = c.X * f;
            snap_baffle_cuts();
            EXPECT_NEAR(LAYOUT_WORK.cut(1, 1), c.lower * f, 1e-4f * f);
            EXPECT_NEAR(LAYOUT_WORK.cut(2, 1), c.upper * f, 1e-4f * f);
            EXPECT_EQ(LAYOUT_WORK.cut(2, 1), -LAYOUT_WORK.cut(1, 1));
        }
    }
}

// An asymmetric candidate snaps its upper cut on its own rows; a diagonal
// cut without a row at or above the centre stays at its target.
TEST_F(LayoutSearch, CutSnappingOfUnevenLayouts) {
    each_unit(3, 1, [](float f) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        w.BT = 1;
        w.NCUT = 1;
        w.CUTLINE(1) = 2.2f * f;
        candidate(3, 1, rows_of(1, {3, 3, 3, 3, 3, 3, 3}));
        const float y[] = {-3.0f, -2.0f, -1.0f, 0.5f, 1.5f, 2.5f, 3.5f};
        for (int r = 1; r <= 7; ++r) w.elevation(r) = y[r - 1] * f;
        // Lower: rows -3 and -2 around -2.2, -2 nearer. Upper: rows 2.5 and
        // 1.5 around 2.2, 2.5 nearer.
        w.asymmetric = true;
        snap_baffle_cuts();
        EXPECT_NEAR(w.cut(1, 1), -2.0f * f, 1e-5f * f);
        EXPECT_NEAR(w.cut(2, 1), 2.5f * f, 1e-5f * f);
        w.asymmetric = false;
        snap_baffle_cuts();
        EXPECT_NEAR(w.cut(2, 1), 2.0f * f, 1e-5f * f);

        // Every row below the centreline: a cut at 45 degrees keeps -2.2, 2.2.
        w.rows = 3;
        w.orientation = 3;
        w.asymmetric = true;
        snap_baffle_cuts();
        EXPECT_EQ(w.cut(1, 1), -2.2f * f);
        EXPECT_EQ(w.cut(2, 1), 2.2f * f);
    });
}

// Tie-rod sets of four rods: count index K = int(4/2 - 1) = 1, step 90.
// Cut 15 % (below 16): class 1, start 45, two rods a half (45, 135), the
// first at the cut edge. Cut 20 %: class 2, start 0, three rods (0, 90, 180).
// Cut 30 % (above 28): class 3, start 0, the middle rod at the cut edge.
// The 11.5 in shell takes the 1/16 in clearance; the 11.375 in baffle and a
// 0.5 in spacer (rod 0.25) give the circle 5.6875 - 0.25 = 5.4375.
TEST_F(LayoutSearch, TieRodSets) {
    const struct {
        float cut;
        int J;
        float A0;
        int NH, E1, E2;
    } cases[] = {
        {0.15f, 1, 45.0f, 2, 1, 2},
        {0.20f, 2, 0.0f, 3, 0, 4},
        {0.30f, 3, 0.0f, 3, 2, 2},
    };
    for (float f : kUnits) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "cut " << c.cut << " F " << f);
            fresh();
            bundle(f, 3, 1);
            LayoutWorkBlock& w = LAYOUT_WORK;
            w.BT = 1;
            w.cut_fraction = c.cut;
            tie_rods(f, 4);
            EXPECT_EQ(w.K, 1);
            EXPECT_EQ(w.J, c.J);
            EXPECT_EQ(w.A0, c.A0);
            EXPECT_EQ(w.NH, c.NH);
            EXPECT_EQ(w.S, 90.0f);
            EXPECT_EQ(w.E1, c.E1);
            EXPECT_EQ(w.E2, c.E2);
            EXPECT_NEAR(w.CL, 0.0625f * f, 1e-6f * f);
            EXPECT_NEAR(w.CD, 0.625f * f, 1e-6f * f);
            EXPECT_NEAR(w.RTR, 5.4375f * f, 1e-5f * f);
        }
    }
}

// Distance from (x, y) to the nearest tube of the accepted layout.
float nearest_tube(float x, float y) {
    const LayoutResultBlock& l = LAYOUT_RESULT;
    float best = 1e30f;
    for (std::int64_t r = 1; r <= l.row_count; ++r) {
        for (int k = 0; k < l.row_positions(r); ++k) {
            const float tx = l.row_x_start(r) + static_cast<float>(k) * l.row_x_pitch;
            for (float sx : {tx, -tx}) best = std::min(best, std::hypot(x - sx, y - l.row_elevation(r)));
        }
    }
    return best;
}

// The four rods of cut class 1 on the square one-pass layout come in two
// pairs, at 45 degrees (below) and 135 (above); every rod's spacer clears
// every tube of the accepted layout by the 1/16 in clearance.
TEST_F(LayoutSearch, TieRodsPlacedClearOfTheTubes) {
    each_unit(3, 1, [](float f) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        one_cut(0.15f);
        tie_rods(f, 4);
        LAYOUT_RESULT.row_x_pitch = w.PX;
        EXPECT_TRUE(run_layout_search());
        const LayoutResultBlock& l = LAYOUT_RESULT;
        ASSERT_GT(l.tube_count, 0);
        EXPECT_GT(l.tie_rod_x(1), 0.0f);
        EXPECT_EQ(l.tie_rod_x(2), -l.tie_rod_x(1));
        EXPECT_LT(l.tie_rod_y(1), 0.0f);
        EXPECT_GT(l.tie_rod_x(3), 0.0f);
        EXPECT_GT(l.tie_rod_y(3), 0.0f);
        EXPECT_EQ(l.tie_rod_x(5), 0.0f);
        EXPECT_EQ(l.tie_rod_y(5), 0.0f);
        for (int e = 1; e <= 4; ++e) {
            SCOPED_TRACE(e);
            EXPECT_GE(nearest_tube(l.tie_rod_x(e), l.tie_rod_y(e)) - w.CD, w.CL - 1e-4f * f);
            EXPECT_EQ(COMPONENT_RECORD(24 + e), l.tie_rod_x(e));
            EXPECT_EQ(COMPONENT_RECORD(48 + e), l.tie_rod_y(e));
        }
    });
}

// Six rods (K = 2, step 60) and a 10 % cut (class 1, below 11 %): start 30,
// three rods a half, rods 1 and 3 at the cut edges. The cut at
// 5.75 - 1.15 = 4.6 snaps to the rows at -5 and 5. Rod 1's band runs from a
// spacer radius above the cut, -4.75 (also its nominal height), to
// 5.4375 cos(232.2 deg) = -3.333: NS = int(20 / 1.417) = 14 -> 15 steps of
// 1/15 from row 1 (y -5); the first step inside, y = -4.7333, x =
// sqrt(5.4375^2 - 4.7333^2) = 2.6762, clears the tube (1, -5) by
// 1.697 - 0.625 and the tubes (2, -4) and (3, -4) by 0.997 and 0.802 - 0.625:
// it stands, 0.0167 from -4.75. Rod 3 mirrors it below the upper cut.
TEST_F(LayoutSearch, RodsAtTheCutEdges) {
    each_unit(3, 1, [](float f) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        one_cut(0.10f);
        tie_rods(f, 6);
        EXPECT_EQ(w.K, 2);
        EXPECT_EQ(w.J, 1);
        EXPECT_EQ(w.A0, 30.0f);
        EXPECT_EQ(w.NH, 3);
        EXPECT_EQ(w.E1, 1);
        EXPECT_EQ(w.E2, 3);
        ASSERT_NO_FATAL_FAILURE(first_candidate());
        snap_baffle_cuts();
        EXPECT_NEAR(w.cut(1, 1), -5.0f * f, 1e-4f * f);
        ASSERT_TRUE(place_tie_rods());
        EXPECT_NEAR(w.rod_x(1), 2.6762f * f, 1e-3f * f);
        EXPECT_NEAR(w.rod_y(1), -4.7333f * f, 1e-3f * f);
        EXPECT_NEAR(w.rod_x(3), 2.6762f * f, 1e-3f * f);
        EXPECT_NEAR(w.rod_y(3), 4.7333f * f, 1e-3f * f);
    });
}

// A vertical cut whose edge rod would lie outside the tie-rod circle ends
// the search: the cut at 0.01 of the shell (CUTLINE 5.635) snaps to the
// column 5 (square pattern, columns from 0), the rod band of rod 1 reaches
// x = 5 - 0.25 = 4.75, beyond a circle of 4.5. Nothing is accepted.
TEST_F(LayoutSearch, EdgeRodOutsideTheCircleEndsTheSearch) {
    each_unit(3, 1, [](float f) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        w.orientation = 2;
        one_cut(0.01f);
        tie_rods(f, 4);
        ASSERT_EQ(w.E1, 1);
        w.RTR = 4.5f * f;
        EXPECT_FALSE(run_layout_search());
        EXPECT_NEAR(w.cut(2, 1), 5.0f * f, 1e-4f * f);
        EXPECT_EQ(LAYOUT_RESULT.tube_count, 0);
    });
}

// A bottom rod (0 degrees) whose band, from the circle at -5.4375 to
// 5.4375 cos(213.3 deg) = -4.545, is everywhere within 0.6875 of a tube of
// row 1 (y -5.2, tubes at 0..3) finds no spot: at the circle it is 0.2375
// from the centreline tube, so it takes that tube's place, at y -5.2, and
// row 1 starts one pitch out (x-start 1, n 4 -> 3).
TEST_F(LayoutSearch, BottomRodReplacesTheCentrelineTube) {
    each_unit(3, 1, [](float f) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        w.BT = 1;
        tie_rods(f, 4);
        w.A0 = 0.0f;
        w.NH = 1;
        candidate(3, 1, rows_of(1, {4, 6}, 0.0f));
        w.elevation(1) = -5.2f * f;
        w.elevation(2) = -4.2f * f;
        ASSERT_TRUE(place_tie_rods());
        EXPECT_EQ(w.rod_x(1), 0.0f);
        EXPECT_NEAR(w.rod_y(1), -5.2f * f, 1e-5f * f);
        EXPECT_NEAR(w.x_start(1), 1.0f * f, 1e-6f * f);
        EXPECT_EQ(w.n(1), 3);
        EXPECT_EQ(w.n(2), 6);
    });
}

// A half row of more than 200 positions would not fit the position grid's
// 400 a row: the search ends early, as it does for more than 400 rows, and
// no candidate stands. At 200 positions a half it goes on. Square pattern of
// pitch 1, rows within +-2 of the centre, centre row half width RC:
// n = int(RC + 1.001).
TEST_F(LayoutSearch, HalfRowWiderThanTheGrid) {
    const struct {
        float rc;
        bool normal;
        std::int64_t centre_row;
    } cases[] = {
        {199.5f, true, 399},   // n = 200: 399 tubes
        {200.5f, false, 0},    // n = 201
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rc);
        fresh();
        bundle(1.0f, 3, 1);
        LayoutWorkBlock& w = LAYOUT_WORK;
        w.RC = w.SIDE = c.rc;
        w.RO = c.rc + w.RT;
        w.TOP = 2.0f;
        w.BOT = -2.0f;
        EXPECT_EQ(run_layout_search(), c.normal);
        EXPECT_EQ(LAYOUT_RESULT.row_tubes(3), c.centre_row);
        if (!c.normal) {
            EXPECT_EQ(LAYOUT_RESULT.tube_count, 0);
        }
    }
}

// Unbounded walks and removals stop at their limits with message 2002: a row
// pitch too small to move the walk (loop 36, 1000 steps), and a required
// count below 0 that no removal reaches (loop 37, the 89 tubes).
TEST_F(LayoutSearch, LoopLimits) {
    fresh();
    new_case();
    bundle(1.0f, 3, 1);
    LAYOUT_WORK.SIDE = -1.0f;  // no position in any row
    LAYOUT_WORK.PY = 1e-7f;  // below the float step of y near 5: y never moves
    EXPECT_TRUE(run_layout_search());
    EXPECT_EQ(LAYOUT_RESULT.tube_count, 0);
    EXPECT_NE(case_lines().find("Message,Error;2002;38;36.000000; 0;1000.000000;"), std::string::npos)
        << case_lines();

    fresh();
    new_case();
    bundle(1.0f, 3, 1);
    LAYOUT_WORK.required_count = -5.0f;
    ASSERT_NO_FATAL_FAILURE(first_candidate());
    EXPECT_EQ(judge_candidate(), Judgement::Abandoned);
    EXPECT_EQ(LAYOUT_RESULT.tube_count, 0);
    EXPECT_NE(case_lines().find("Message,Error;2002;38;37.000000; 0;89.000000;"), std::string::npos)
        << case_lines();
}

// A 45-degree cut snaps by walking the diagonals a pitch at a time: a target
// 1E9 pitches below the field (a cut line of a 1E9 in shell on 1 in pitches)
// stops the walk at 100,000 steps (loop 102) instead of walking a billion,
// and a pitch below half the float spacing of the diagonal (5E-4 against
// 0.00195 at 2E4) stops it at once; either way the cut keeps the last
// diagonal reached.
TEST_F(LayoutSearch, DiagonalCutSnappingStopsAtItsBound) {
    const struct {
        const char* name;
        float R, PX, cutline;
    } cases[] = {
        {"far target", 1e9f, 1.0f, 1e9f},
        {"pitch below the spacing", 1e9f, 5e-4f, 1e9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        new_case();
        bundle(1.0f, 3, 1);
        ASSERT_NO_FATAL_FAILURE(first_candidate());
        LayoutWorkBlock& w = LAYOUT_WORK;
        w.BT = 1;
        w.NCUT = 1;
        w.orientation = 3;
        w.R = c.R;
        w.PX = c.PX;
        w.CUTLINE(1) = c.cutline;
        if (c.PX < 1.0f)
            for (int r = 1; r <= w.rows; ++r) w.x_start(r) = -2e4f;  // the walk starts 2E4 out
        snap_baffle_cuts();
        EXPECT_NE(case_lines().find("Message,Error;2002;38;102.000000; 0;100000.000000;"), std::string::npos)
            << case_lines();
        EXPECT_GT(w.cut(1, 1), -c.cutline);
    }
}

}  // namespace
