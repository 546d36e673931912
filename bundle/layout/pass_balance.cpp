#include "bundle/layout/pass_balance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bundle/layout/layout_work.h"
#include "common/component_store.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

constexpr float kTubes = 38.0f;          // component the layout's messages belong to
constexpr float kNoCount = 99999.0f;

// Words of the bundle record (section 39).
constexpr std::int64_t kLaneWords = 0;          // + g: lane above group g
constexpr std::int64_t kCutWords = 16;          // + 2k - 1 lower, + 2k upper of cut k
constexpr std::int64_t kTieRodXWords = 24;      // + entry
constexpr std::int64_t kTieRodYWords = 48;      // + entry
constexpr std::int64_t kCountBeforeReduction = 146;

// A split group holds two passes side by side and counts one of them.
bool split_group(int g) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    return w.T == 1 || (w.T == 2 && g != 1 && g != w.G);
}
std::int64_t multiplicity(int g) { return split_group(g) ? 2 : 1; }
// Tubes one removed position takes from the group's count.
std::int64_t removal_step(int g) { return 3 - multiplicity(g); }

// Tubes of the full row r: the centreline tube is counted once.
std::int64_t full_row(int r) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const std::int64_t n = w.n(r);
    return 2 * n - ((n >= 1 && w.x_start(r) == 0.0f) ? 1 : 0);
}

// Tubes of group g: one pass of a split group, the full width otherwise.
std::int64_t group_tubes(int g) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const std::int64_t first = w.group_first_row(g);
    const std::int64_t last = first + w.group_rows(g) - 1;
    std::int64_t sum = 0;
    for (std::int64_t r = first; r <= last; ++r) sum += split_group(g) ? w.n(r) : full_row(static_cast<int>(r));
    return sum;
}

// Counts every group into TG; false when a group is empty or has no tubes.
bool count_groups(Array1<std::int64_t, kPassGroups>& tg, std::int64_t& most, std::int64_t& fewest) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    most = 0;
    fewest = 0;
    for (int g = 1; g <= w.G; ++g) {
        if (w.group_rows(g) <= 0) return false;
        tg(g) = group_tubes(g);
        if (g == 1 || tg(g) > most) most = tg(g);
        if (g == 1 || tg(g) < fewest) fewest = tg(g);
    }
    return fewest > 0;
}

void report_removal_limit(std::int64_t tubes) {
    const float component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = kTubes;
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kPassBalanceRemoval, static_cast<float>(tubes), 0.0f, 0.0f);
    CURRENT_COMPONENT() = component;
}

// The removal of tube positions down to the cap C of each group, or until
// RMV tubes are gone when a required count sets the target.
class Balancing {
public:
    Balancing(Array1<std::int64_t, kPassGroups>& tg, std::int64_t cap, std::int64_t to_remove, bool target,
              std::int64_t tubes)
        : tg_(tg), cap_(cap), to_remove_(to_remove), target_(target), tubes_(tubes) {}

    void run() {
        const LayoutWorkBlock& w = LAYOUT_WORK;
        for (int g = 1; g <= w.G && !finished_; ++g) {
            if (target_reached()) return;
            if (tg_(g) <= cap_) continue;
            if (w.PASSES == 1) {
                one_pass(g);
            } else if (g == w.G || g == 1) {
                outer_group(g);
            } else {
                even_rule(g);
            }
        }
    }

private:
    bool target_reached() const { return target_ && removed_ >= to_remove_; }

    int first(int g) const { return static_cast<int>(LAYOUT_WORK.group_first_row(g)); }
    int last(int g) const { return first(g) + static_cast<int>(LAYOUT_WORK.group_rows(g)) - 1; }

    // Takes one position of row r; a row that empties with its centreline
    // tube held one tube only. Returns the tubes taken.
    std::int64_t take(int r) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        w.n(r) -= 1;
        const std::int64_t tubes = (w.n(r) == 0 && w.x_start(r) == 0.0f) ? 1 : 2;
        removed_ += tubes;
        return tubes;
    }

    void out_of_positions() {
        report_removal_limit(tubes_);
        finished_ = true;
    }

    // One pass: from the top row and the bottom row in turn (the top row
    // alone with centre option 2), moving inwards as rows empty.
    void one_pass(int g) {
        const LayoutWorkBlock& w = LAYOUT_WORK;
        int top = last(g);
        int bottom = first(g);
        bool from_top = true;
        while (!target_reached()) {
            if (from_top) {
                while (top >= first(g) && w.n(top) <= 0) --top;
            } else {
                while (bottom <= last(g) && w.n(bottom) <= 0) ++bottom;
            }
            const int r = from_top ? top : bottom;
            if (r < first(g) || r > last(g)) return out_of_positions();
            take(r);
            if (w.centre_option != 2.0f) from_top = !from_top;
        }
        finished_ = true;
    }

    // Top group from its top row down, bottom group from its bottom row up.
    void outer_group(int g) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        const int step = g == w.G ? -1 : 1;
        int r = g == w.G ? last(g) : first(g);
        const bool u_tube_two_pass = w.RH == 7 && w.PASSES == 2;
        for (;;) {
            while (r >= first(g) && r <= last(g) && w.n(r) <= 0) r += step;
            if (r < first(g) || r > last(g)) return out_of_positions();
            const std::int64_t tubes = take(r);
            tg_(g) -= tubes == 1 ? 1 : removal_step(g);
            if (u_tube_two_pass) {
                if (tg_(g) == cap_) return;
                if (tg_(g) < cap_) {
                    if (tg_(1) == tg_(2)) return;
                    // One tube too many: give the position back and take the
                    // centreline tube of this row or the next one in instead.
                    w.n(r) += 1;
                    const std::int64_t restored = (w.n(r) == 1 && w.x_start(r) == 0.0f) ? 1 : 2;
                    tg_(g) += restored;
                    int centre_row = r;
                    if (w.x_start(r) != 0.0f && r + step >= first(g) && r + step <= last(g)) centre_row = r + step;
                    w.n(centre_row) -= 1;
                    tg_(g) -= 1;
                    w.x_start(centre_row) = w.PX;
                    removed_ += 1 - restored;
                    return;
                }
            } else {
                if (target_reached()) {
                    finished_ = true;
                    return;
                }
                if (tg_(g) <= cap_) return;
            }
        }
    }

    // Inner groups: the excess spread evenly over the rows, the remainder one
    // position a row, from the rows nearest the centre. A row never gives
    // more positions than it has.
    void even_rule(int g) {
        LayoutWorkBlock& w = LAYOUT_WORK;
        const std::int64_t q_step = removal_step(g);
        const std::int64_t rows = w.group_rows(g);
        const std::int64_t excess = tg_(g) - cap_;
        const std::int64_t q = excess / rows / q_step;
        std::int64_t e = excess - rows * q * q_step;
        const bool downwards = g <= w.G / 2;
        for (std::int64_t k = 0; k < rows; ++k) {
            const int r = downwards ? last(g) - static_cast<int>(k) : first(g) + static_cast<int>(k);
            if (q > 0) {
                const std::int64_t taken = std::min<std::int64_t>(q, std::max(0, w.n(r)));
                w.n(r) -= static_cast<std::int32_t>(taken);
                tg_(g) -= q_step * taken;
                removed_ += 2 * taken;
                if (target_reached()) {
                    finished_ = true;
                    return;
                }
            }
            if (e > 0 && w.n(r) > 0) {
                w.n(r) -= 1;
                tg_(g) -= q_step;
                removed_ += 2;
                if (target_reached()) {
                    finished_ = true;
                    return;
                }
                e -= q_step;
            }
        }
    }

    Array1<std::int64_t, kPassGroups>& tg_;
    std::int64_t cap_;
    std::int64_t to_remove_;
    bool target_;
    std::int64_t tubes_;
    std::int64_t removed_ = 0;
    bool finished_ = false;
};

// The accepted candidate goes to LAYOUT_RESULT and the bundle record.
void store_candidate(std::int64_t tubes, const Array1<std::int64_t, kPassGroups>& tg) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    LayoutResultBlock& result = LAYOUT_RESULT;
    result.tube_count = tubes;
    result.TubeNumForAll = static_cast<float>(tubes);
    result.row_count = w.rows;
    w.chosen_type = w.T;
    w.best_deviation = w.deviation;
    result.percent_deviation = 100.0f * w.deviation;
    w.accepted_horizontal_offset = w.Y;

    result.row_x_start.fill(0.0f);
    result.row_elevation.fill(0.0f);
    result.row_positions.fill(0);
    result.row_tubes.fill(0);
    result.group_first_row.fill(0);
    result.group_tubes.fill(0);
    result.group_rows.fill(0);
    result.lane_elevation.fill(0.0f);
    result.cut_positions.fill(0.0f);
    result.tie_rod_x.fill(0.0f);
    result.tie_rod_y.fill(0.0f);
    for (std::int64_t word = 1; word <= kTieRodYWords + kTieRods; ++word) COMPONENT_RECORD(word) = 0.0f;

    for (int r = 1; r <= w.rows; ++r) {
        result.row_x_start(r) = w.x_start(r);
        result.row_elevation(r) = w.elevation(r);
        result.row_positions(r) = w.n(r);
        result.row_tubes(r) = w.tubes(r);
    }
    for (int g = 1; g <= w.stored_groups; ++g) {
        result.group_first_row(g) = w.group_first_row(g);
        result.group_tubes(g) = tg(g);
        result.group_rows(g) = w.group_rows(g);
        result.lane_elevation(g) = w.group_lane(g);
        COMPONENT_RECORD(kLaneWords + g) = w.group_lane(g);
    }
    w.accepted_vertical_lane_offset = w.X;

    for (int k = 1; k <= w.NCUT && k <= kCutLines; ++k) {
        result.cut_positions(1, k) = w.cut(1, k);
        result.cut_positions(2, k) = w.cut(2, k);
        COMPONENT_RECORD(kCutWords + 2 * k - 1) = w.cut(1, k);
        COMPONENT_RECORD(kCutWords + 2 * k) = w.cut(2, k);
    }

    // Cut ratios from the snapped upper (right) positions.
    const float upper1 = w.cut(2, 1);
    result.cut_ratio_1 = upper1 > 0.0f ? (w.R - upper1) / w.D : 0.0f;
    if (w.BT == 2) {
        result.cut_ratio_1 = upper1 / w.R;
        result.cut_ratio_2 = (w.R - w.cut(2, 2)) / w.D;
    } else if (w.BT == 3) {
        result.cut_ratio_1 = upper1 / w.R;
        result.cut_ratio_2 = (w.cut(2, 3) - w.cut(2, 2)) / w.D;
        result.cut_ratio_3 = (w.R - w.cut(2, 4)) / w.D;
    }

    // A rod off the centreline is listed with its mirror.
    int entry = 0;
    auto list = [&](float x, float y) {
        if (entry >= kTieRods) return;
        ++entry;
        result.tie_rod_x(entry) = x;
        result.tie_rod_y(entry) = y;
        COMPONENT_RECORD(kTieRodXWords + entry) = x;
        COMPONENT_RECORD(kTieRodYWords + entry) = y;
    };
    for (int slot = 1; slot <= kTieRodSlots; ++slot) {
        list(w.rod_x(slot), w.rod_y(slot));
        if (w.rod_x(slot) != 0.0f) list(-w.rod_x(slot), w.rod_y(slot));
    }

    // The natural count of this candidate when it was reduced to the
    // required count; a rejected candidate leaves the word alone.
    COMPONENT_RECORD(kCountBeforeReduction) = w.count_before_reduction;
}

}  // namespace

Judgement judge_candidate() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    Array1<std::int64_t, kPassGroups> tg;
    std::int64_t most = 0, fewest = 0;
    if (!count_groups(tg, most, fewest)) return Judgement::Abandoned;
    const float deviation = (static_cast<float>(most + fewest) / 2.0f) / static_cast<float>(fewest) - 1.0f;
    w.deviation = deviation;
    LAYOUT_RESULT.deviation = deviation;
    w.count_before_reduction = 0.0f;

    const float required = w.required_count;
    if (deviation >= w.DEV || required != 0.0f) {
        std::int64_t cap = whole_int(w.BF * static_cast<float>(fewest));
        std::int64_t to_remove = whole_number(kNoCount);
        bool target = false;
        std::int64_t tubes = 0;
        for (int g = 1; g <= w.G; ++g) tubes += multiplicity(g) * tg(g);
        if (required > 0.0f && required < static_cast<float>(tubes)) w.count_before_reduction = static_cast<float>(tubes);
        if (required != 0.0f) {
            // Held to the int range, so that the difference cannot overflow.
            to_remove = tubes - whole_int(required);
            if (to_remove > 0) {
                // The common level the fullest groups are cut down to; a
                // required count below 0 is reached at no level above 0.
                std::int64_t level = most;
                auto above = [&](std::int64_t l) {
                    std::int64_t sum = 0;
                    for (int g = 1; g <= w.G; ++g)
                        if (tg(g) > l) sum += (tg(g) - l) * multiplicity(g);
                    return sum;
                };
                while (level > 0 && above(level) < to_remove) --level;
                if (cap >= level) {
                    cap = level;
                    target = true;
                }
            }
        }
        Balancing(tg, cap, to_remove, target, tubes).run();
    }

    // Recount.
    std::int64_t tubes = 0;
    for (int r = 1; r <= w.rows; ++r) {
        w.tubes(r) = static_cast<std::int32_t>(full_row(r));
        tubes += w.tubes(r);
    }
    if (!(w.shell_type_class == 2.0f && w.call_passes == 1.0f)) {
        if (!count_groups(tg, most, fewest)) return Judgement::Abandoned;
        w.stored_groups = w.G;
    } else {
        // One pass in a shell of class 2 is stored as one group.
        w.stored_groups = 1;
        tg(1) = tubes;
        w.group_first_row(1) = 1;
        w.group_rows(1) = w.rows;
        w.group_lane(1) = 0.0f;
    }

    // Selection: nearer the required count wins, or, without one, more tubes;
    // on a tie a required count lets the later candidate win unless its
    // deviation is worse.
    const float best = static_cast<float>(LAYOUT_RESULT.tube_count);
    const float count = static_cast<float>(tubes);
    if (required != 0.0f) {
        if (w.PASSES == 1) tg(1) = tubes;
        const float a = std::fabs(best - required);
        const float b = std::fabs(count - required);
        if (a < b || (a == b && w.best_deviation < deviation)) return Judgement::Rejected;
    } else if (count < best || (count == best && w.best_deviation <= deviation)) {
        return Judgement::Rejected;
    }
    store_candidate(tubes, tg);
    return Judgement::Accepted;
}

void clear_search_results() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    LayoutResultBlock& result = LAYOUT_RESULT;
    result.tube_count = 0;
    result.TubeNumForAll = 0.0f;
    w.best_deviation = 0.0f;
    result.cut_ratio_1 = 0.0f;
    result.cut_ratio_2 = 0.0f;
    result.cut_ratio_3 = 0.0f;
    result.largest_u_bend_radius = 0.0f;
    w.cut.fill(0.0f);
}
