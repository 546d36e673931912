#include "bundle/layout/candidates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bundle/layout/cut_snapping.h"
#include "bundle/layout/layout_work.h"
#include "bundle/layout/pass_balance.h"
#include "bundle/layout/tie_rods.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"

namespace {

constexpr float kTubes = 38.0f;             // component the layout's messages belong to
constexpr int kHalfRows = 200;              // rows of a half before mirroring
constexpr int kHalfPositions = 200;         // positions of a half row (the grid holds 400 a row)
constexpr int kWalkSteps = 1000;            // steps of one row walk

bool u_tube() { return LAYOUT_WORK.RH == 7; }

// Top and bottom limits mirror each other.
bool symmetric_limits() { return std::fabs(LAYOUT_WORK.TOP + LAYOUT_WORK.BOT) <= 1e-6f; }

void report_walk_limit() {
    const float component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = kTubes;
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kLayoutRowWalk, static_cast<float>(kWalkSteps), 0.0f, 0.0f);
    CURRENT_COMPONENT() = component;
}

// A walk that laid no row: a tube or pitch as wide as the field. Every
// later step (cut snapping, tie rods, the judging) measures rows, so the
// layout stops here.
void report_no_rows() {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const float component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = kTubes;
    B_MESSAG(msg::kLayoutWithoutRows, msg::kError, 0, 0, 0, 2.0f * w.RT, w.P, 0.0f, 0.0f);
    CURRENT_COMPONENT() = component;
}

// The attempt families, by passes and type.
enum class Family { OnePass, TwoPass, SplitLanes, SplitCentre, General };

Family family() {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const int p = w.PASSES;
    if (p == 1 || p == 3 || p < 2 || p > 16) return Family::OnePass;
    if (p == 2) return Family::TwoPass;
    if (((p == 4 || p == 8) && w.T == 1) || (p == 6 && w.T == 2)) return Family::SplitLanes;
    if ((p == 6 && w.T == 1) || (p == 4 && w.T == 2)) return Family::SplitCentre;
    return Family::General;
}

void restore_area() { LAYOUT_WORK.AREA = LAYOUT_WORK.AREA0; }

}  // namespace

void set_pass_arrangement(float requested) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const int passes = w.PASSES;
    int type = whole_part(requested);
    if (type < 1 || type > 3) type = 1;
    if (passes < 4 || passes % 2 != 0) type = 3;
    if (w.shell_type_class >= 2.0f && w.shell_type_class <= 4.0f) {
        if (type == 2 && passes % 4 == 0) {
            type = 3;
            w.requested_type = 3.0f;
        } else if (!u_tube() && (passes == 6 || passes == 10 || passes == 14)) {
            type = 2;
        }
    }
    w.T = type;
    w.G = type == 1 ? passes / 2 : type == 2 ? passes / 2 + 1 : passes;
    w.M = (w.G + 1) / 2;
    const float groups = static_cast<float>(w.G) - (type == 2 ? 0.3f : type == 3 ? 1.6f : 0.0f);
    w.LA = w.RO * w.LANE * 0.75f * groups;
    w.NB = type == 1 ? (passes - 2) / 4 : type == 2 ? (passes + 1) / 4 : (passes - 1) / 2;
    const bool centre_lane = w.centre_option == 1.0f || w.rear_head_code == 7.0f;
    w.FC = (w.G % 2 == 0 && centre_lane) ? w.NB + 1 : 0;
    LAYOUT_RESULT.group_count = w.G;
    LAYOUT_RESULT.odd_group_flag = w.G % 2 != 0 ? 1 : 0;
}

namespace {

// One pass (and the pass counts the families do not take): no lane; the
// second attempt shifts a square pattern half a pitch or reverses the
// alternation, the third and fourth put the rows half a row pitch off the
// centre.
Attempt one_pass_attempt(int number, float half_pitch, bool square, bool sym) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    switch (number) {
    case 1: w.X = 0.0f; w.Y = 0.0f; w.DA = 1; return Attempt::Generate;
    case 2:
        if (square) w.X = half_pitch;
        else w.DA = -1;
        return Attempt::Generate;
    case 3:
        if (!sym || w.AC == 2 || w.AC == 4 || (w.centre_option > 0.0f && w.AC == 1)) return Attempt::Stop;
        w.Y = w.PY / 2.0f;
        w.X = 0.0f;
        return Attempt::Generate;
    case 4:
        if (!square) return Attempt::Stop;
        w.X = half_pitch;
        return Attempt::Generate;
    default: return Attempt::Stop;
    }
}

// Two passes: a horizontal lane on the centre; a type 3 arrangement tries
// once more with the lane's area taken off.
Attempt two_pass_attempt(int number, float half_pitch, bool square) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    switch (number) {
    case 1: w.X = 0.0f; w.Y = w.HL; w.DA = 1; return Attempt::Generate;
    case 2:
        if (square) w.X = half_pitch;
        else w.DA = -1;
        return Attempt::Generate;
    case 3:
        if (w.T != 3) return Attempt::Stop;
        w.AREA -= w.LA;
        return Attempt::Generate;
    case 4: w.DA = 1; return Attempt::Generate;
    default: return Attempt::Stop;
    }
}

// Groups split by a vertical lane with a horizontal lane on the centre.
Attempt split_lanes_attempt(int number, bool square) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.X = w.VL;
    // Further area targets only while no balanced candidate is good enough.
    const bool balanced = w.best_deviation < 0.051f;
    switch (number) {
    case 1: w.Y = w.HL; w.DA = 1; return Attempt::Generate;
    case 2:
        if (square) return Attempt::Stop;
        w.DA = -1;
        return Attempt::Generate;
    case 3:
        if (balanced) return Attempt::Stop;
        w.AREA -= w.LA;
        return Attempt::Generate;
    case 4:
        if (balanced) return Attempt::Stop;
        w.DA = 1;
        return Attempt::Generate;
    default: return Attempt::Stop;
    }
}

// Groups split by a vertical lane with a group across the centre.
Attempt split_centre_attempt(int number, float half_pitch, bool square, bool sym) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.X = w.VL;
    switch (number) {
    case 1: w.Y = 0.0f; w.DA = 1; return Attempt::Generate;
    case 2:
        if (square) w.Y = half_pitch;
        else w.DA = -1;
        return Attempt::Generate;
    case 3:
        if (!sym || square || w.centre_option > 0.0f) return Attempt::Stop;
        w.Y = w.PY / 2.0f;
        w.DA = -1;
        return Attempt::Generate;
    default: return Attempt::Stop;
    }
}

// Every other arrangement: attempts 1, 5 and 9 start a series on the full
// area, the attempts between take one lane allowance more off it.
Attempt general_attempt(int number, float half_pitch, bool square, bool sym) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.X = w.T == 3 ? 0.0f : w.VL;
    const bool odd = w.G % 2 != 0;
    switch (number) {
    case 1:
        w.DA = 1;
        w.Y = w.HL;
        if (odd) {
            w.Y = 0.0f;
            restore_area();
        }
        return Attempt::Generate;
    case 5:
        w.DA = -1;
        if (square && w.T == 3) w.X = half_pitch;
        restore_area();
        return Attempt::Generate;
    case 9:
        if (!odd || !sym || w.AC == 4 || w.centre_option > 0.0f) return Attempt::Stop;
        w.Y = w.PY / 2.0f;
        restore_area();
        return Attempt::Generate;
    case 13: return Attempt::Stop;
    default:
        if (number > 13) return Attempt::Stop;
        w.AREA -= w.LA;
        return w.AREA <= 0.0f ? Attempt::Skip : Attempt::Generate;
    }
}

}  // namespace

Attempt set_attempt(int number) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const float half_pitch = w.P / 2.0f;
    const bool square = w.AC == 3;
    const bool sym = symmetric_limits();
    switch (family()) {
    case Family::OnePass: return one_pass_attempt(number, half_pitch, square, sym);
    case Family::TwoPass: return two_pass_attempt(number, half_pitch, square);
    case Family::SplitLanes: return split_lanes_attempt(number, square);
    case Family::SplitCentre: return split_centre_attempt(number, half_pitch, square, sym);
    case Family::General: return general_attempt(number, half_pitch, square, sym);
    }
    return Attempt::Stop;
}

namespace {

// Completes a symmetric candidate from its lower half: the groups above the
// centre copy those below, the lanes are mirrored, and the rows are appended
// nearest the centre first with negated elevations.
Walk mirror_lower_half(int g) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    if (w.rows > kHalfRows) return Walk::EndSearch;
    int last_group = 0;
    int mirrored = w.rows;
    if (w.G % 2 != 0) {
        // The middle group straddles the centreline; a centre row is counted once.
        const int centre = (w.rows == 0 || w.elevation(w.rows) == 0.0f) ? 1 : 0;
        w.group_rows(g) = 2 * w.group_rows(g) - centre;
        mirrored -= centre;
        last_group = 2 * g - 1;
        if (last_group > w.G) return Walk::Abandoned;
        for (int i = 1; i <= g - 1; ++i) {
            w.group_rows(g + i) = w.group_rows(g - i);
            w.group_lane(g + i - 1) = -w.group_lane(g - i);
            w.group_first_row(g + i) = w.group_first_row(g + i - 1) + w.group_rows(g + i - 1);
        }
    } else {
        // A lane on the centreline.
        last_group = 2 * g;
        if (last_group > w.G) return Walk::Abandoned;
        w.group_lane(g) = 0.0f;
        for (int i = 1; i <= g; ++i) {
            w.group_rows(g + i) = w.group_rows(g + 1 - i);
            w.group_first_row(g + i) = w.group_first_row(g + i - 1) + w.group_rows(g + i - 1);
            if (g - i >= 1) w.group_lane(g + i) = -w.group_lane(g - i);
        }
    }
    for (int i = 1; i <= mirrored; ++i) {
        const int from = mirrored + 1 - i;
        const int to = w.rows + i;
        w.n(to) = w.n(from);
        w.x_start(to) = w.x_start(from);
        w.elevation(to) = -w.elevation(from);
    }
    w.rows += mirrored;
    return last_group == w.G ? Walk::Complete : Walk::Abandoned;
}

}  // namespace

namespace {

// U-bend lanes, then the offsets and alternation the call gives; the result
// records the ones the candidate starts from.
void apply_given_offsets() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    LayoutResultBlock& result = LAYOUT_RESULT;
    if (w.UBV > 0.0f) w.X = std::max(w.X, w.UBV / 2.0f);
    if (w.UBH > 0.0f) w.Y = std::max(w.Y, w.UBH / 2.0f);
    if (w.lane_offset_given < 0.0f && w.PASSES < 4) w.X = 0.0f;
    if (w.lane_offset_given > 0.0f) w.X = w.lane_offset_given;
    if (w.horizontal_offset_given < 0.0f) w.Y = 0.0f;
    if (w.horizontal_offset_given > 0.0f) w.Y = w.horizontal_offset_given;
    if (w.alternation_given != 0.0f) w.DA = w.alternation_given == 2.0f ? -1 : 1;
    result.vertical_lane_offset = w.X;
    result.horizontal_offset = w.Y;
    result.start_alternation = w.DA;
}

// An asymmetric candidate is generated over its full height, a symmetric
// one as its lower half and mirrored. Rows at +-PY/2 of an odd group
// alternate their offset, so such a candidate is not a mirror image.
// True when the candidate is symmetric.
bool decide_symmetry() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.asymmetric = std::fabs(w.TOP + w.BOT) > 1e-7f || (w.AC == 4 && w.RH > 3) ||
                   (w.G % 2 != 0 && w.Y != 0.0f && w.AC != 3);
    LAYOUT_RESULT.asymmetric_flag = w.asymmetric ? 1 : 0;
    return !w.asymmetric;
}

// Tie rods and groups of an earlier candidate are cleared; the lanes too, so
// that the top group's lane word of the accepted candidate is 0 rather than
// one of an earlier candidate.
void clear_candidate_tables() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    if (w.NTR > 0) {
        for (int k = 1; k <= 7; ++k) {
            w.rod_x(k) = 0.0f;
            w.rod_y(k) = 0.0f;
        }
    }
    for (int g = 1; g <= kPassGroups; ++g) {
        w.group_rows(g) = 0;
        w.group_lane(g) = 0.0f;
    }
}

// Lowest row: from the centre (or the centre lanes) down when the limits
// are symmetric or the rows start from the centreline, else from the top.
float lowest_row_elevation() {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const float nb = static_cast<float>(w.NB);
    if (w.centre_option > 0.0f || std::fabs(w.TOP + w.BOT) <= 1e-5f) {
        const int ns = whole_part((-w.BOT - w.Y - nb * w.LP) / w.PY + 1.0f + nb);
        return -(w.Y + static_cast<float>(ns - 1 - w.NB) * w.PY + nb * w.LP);
    }
    const float lanes = static_cast<float>(w.G - 1);
    const int ns = whole_part((w.TOP - w.BOT - lanes * w.LP) / w.PY + static_cast<float>(w.G));
    return w.TOP - lanes * w.LP - static_cast<float>(ns - w.G) * w.PY;
}

// Where the row walk stands between its steps.
struct RowWalk {
    float y = 0.0f;           // elevation of the last row
    int g = 1;                // current group
    int alternation = 1;
    float lane_x = 0.0f;      // lane offset of the current group
    float edge_y = 0.0f;      // previous strip edge of the group area
    float edge_half = 0.0f;   // and its half width
    float half_area = 0.0f;
};

enum class Next { Row, Lane, Mirror };

// Lane test: the area of the group so far, by strips up to the next row's
// look-ahead elevation, against the area of one pass.
Next lane_test(RowWalk& s, float target_area, bool sym) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    if (!(s.g < w.G && (w.asymmetric || s.g != w.M))) return Next::Row;
    const float ro2 = w.RO * w.RO;
    const float ya = s.y + w.PY + 4.0f * w.HL / (w.call_passes + 2.0f);
    if (!(ya <= w.TOP && ro2 - ya * ya >= 0.0f)) return Next::Row;
    const float half = std::min(std::sqrt(ro2 - ya * ya), w.SIDE + w.RT);
    const float strip = (ya - s.edge_y) * (std::min(half, s.edge_half) + 0.5f * std::fabs(half - s.edge_half));
    s.edge_y = ya;
    s.edge_half = half;
    s.half_area += strip;
    const bool full_width = w.T == 3 || (w.T == 2 && s.g == 1);
    const float group_area = full_width ? 2.0f * s.half_area : s.half_area;
    if (s.g == w.FC) {
        if (s.y + w.PY + w.HL >= w.TOL) {
            s.y = -w.HL;
            s.alternation = -s.alternation;
            return Next::Lane;
        }
    } else if (group_area > target_area) {
        return (sym && ya > 0.0f) ? Next::Mirror : Next::Lane;
    }
    return Next::Row;
}

// The next row one pitch up; Mirror once a symmetric candidate passes the
// centre.
Next next_row(RowWalk& s, bool sym) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    s.y += w.PY;
    if (sym && s.y > w.TOL - w.Y) return Next::Mirror;
    if (std::fabs(s.y) < w.TOL) s.y = 0.0f;
    if (sym && s.y > w.TOL) return Next::Mirror;
    return Next::Row;
}

// A pass lane above the current group and the start of the next group;
// Mirror when a symmetric candidate's lane passes the centre.
Next open_lane(RowWalk& s, bool sym) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const float ro2 = w.RO * w.RO;
    const float lane = s.y + w.HL;
    w.group_lane(s.g) = lane;
    s.edge_y = lane;
    s.edge_half = std::sqrt(std::max(0.0f, ro2 - lane * lane));
    s.y += w.LP;
    if (std::fabs(s.y) < w.TOL) s.y = 0.0f;
    if (sym && s.y > w.TOL) return Next::Mirror;
    ++s.g;
    s.lane_x = w.X;
    s.half_area = 0.0f;
    w.group_first_row(s.g) = w.rows + 1;
    if ((s.g == 2 || s.g == w.G) && w.T == 2 && w.AC != 3) {
        // The single-pass top group spans the full width.
        if (s.g == w.G) s.lane_x = 0.0f;
        if (!w.lane_stretched) s.alternation = -s.alternation;
    }
    return Next::Lane;
}

enum class Placed { Row, Nothing, EndWalk, EndSearch };

// Row placement at the walk's elevation: the half row's positions inside
// the tube limit. The walk ends above the limits or at the first empty row
// after a placed one.
Placed place_row(const RowWalk& s) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const float rc2 = w.RC * w.RC;
    if (s.y > w.TOP + w.TOL || rc2 - s.y * s.y < 0.0f) return Placed::EndWalk;
    const float half = std::min(std::sqrt(rc2 - s.y * s.y), w.SIDE);
    const float offset = s.alternation > 0 ? w.PO : 0.0f;
    const int positions = whole_part((half - offset - s.lane_x + 0.001f) / w.PX + 1.0f);
    if (positions > 0) {
        // A half row beyond the grid's width ends the search as a layout
        // beyond its rows does.
        if (w.rows >= kLayoutRows || positions > kHalfPositions) return Placed::EndSearch;
        ++w.rows;
        w.n(w.rows) = positions;
        w.x_start(w.rows) = offset + s.lane_x;
        w.elevation(w.rows) = s.y;
        ++w.group_rows(s.g);
        return Placed::Row;
    }
    return w.rows > 0 ? Placed::EndWalk : Placed::Nothing;
}

}  // namespace

Walk generate_candidate() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    apply_given_offsets();
    const bool sym = decide_symmetry();
    clear_candidate_tables();
    const float target_area = w.AREA / static_cast<float>(w.PASSES);
    const float y0 = lowest_row_elevation();

    RowWalk s;
    s.y = y0 - w.PY;
    s.g = 1;
    w.rows = 0;
    w.group_first_row(1) = 1;
    s.alternation = w.DA;
    s.lane_x = (w.T == 2 && w.AC != 3) ? 0.0f : w.X;
    s.edge_y = w.BOT;

    for (int step = 1;; ++step) {
        if (step > kWalkSteps) {
            report_walk_limit();
            return Walk::Abandoned;
        }
        s.alternation = -s.alternation;
        Next next = lane_test(s, target_area, sym);
        if (next == Next::Row) next = next_row(s, sym);
        else if (next == Next::Lane) next = open_lane(s, sym);
        if (next == Next::Mirror) return mirror_lower_half(s.g);
        const Placed placed = place_row(s);
        if (placed == Placed::EndSearch) return Walk::EndSearch;
        if (placed == Placed::EndWalk) break;
    }
    return s.g == w.G ? Walk::Complete : Walk::Abandoned;
}

bool run_layout_search() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    // A pattern without a pitch lays no rows.
    if (!(w.PX > 0.0f) || !(w.PY > 0.0f)) return true;
    const float requested = w.requested_type;
    w.AREA0 = w.AREA;
    for (int run = 1; run <= 2; ++run) {
        set_pass_arrangement(run == 1 ? requested : 2.0f);
        w.AREA = w.AREA0;
        LAYOUT_RESULT.tube_field_area = w.AREA;
        if (w.G > kPassGroups) return true;  // more groups than the tables hold
        for (int number = 1;; ++number) {
            const Attempt attempt = set_attempt(number);
            LAYOUT_RESULT.tube_field_area = w.AREA;
            if (attempt == Attempt::Stop) break;
            if (attempt == Attempt::Skip) continue;
            const Walk walk = generate_candidate();
            if (walk == Walk::EndSearch) return false;
            if (walk == Walk::Abandoned) continue;
            if (w.rows < 1) {
                report_no_rows();
                return false;
            }
            snap_baffle_cuts();
            if (!place_tie_rods()) return false;
            judge_candidate();
        }
        const bool second_run = run == 1 && requested == 0.0f && w.T == 1 && !u_tube();
        if (!second_run) break;
    }
    return true;
}
