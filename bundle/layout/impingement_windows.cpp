#include "bundle/layout/impingement_windows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bundle/layout/grid_rows.h"
#include "common/component_master.h"
#include "common/fixed_array.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_layout.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kImpingementPlate = 43;
constexpr float kBaffles = 39.0f;

// Values closer than this are one column.
constexpr float kSameValue = 1e-4f;
constexpr std::int64_t kDistinctValues = 400;

// A given clearance up to this (in either unit) means the plate sits on the
// tubes.
constexpr float kNoClearanceUpTo = 0.03f;

struct DistinctValues {
    Array1<float, kDistinctValues> values;
    std::int64_t count = 0;
};
DistinctValues distinct;
const RunReset reset_distinct{[] { distinct = {}; }};

struct Window {
    float lower = 0.0f;
    float upper = 0.0f;
};

std::int64_t whole(float value) {
    if (!(std::fabs(value) < 1e9f)) return 0;
    return whole_number(value);
}

}  // namespace

void B_TLIMPS(float shell_diameter, float nozzle_size, std::int32_t /*unused_word*/, float nozzle_override,
              float protection_type, float clearance, float plate_diameter, float plate_length, float plate_width,
              float plate_thickness, float plate_distance, float unit_system) {
    TubeLayoutBlock& t = TUBE_LAYOUT;
    // Least clearance (1/8 in, 3 mm) and plate thickness (1/4 in, 6 mm).
    const bool metric = unit_system > 1.0f;
    const float least_clearance = metric ? 3.0f : 0.125f;
    const float plate_default_thickness = metric ? 6.0f : 0.25f;

    // The plate covers the inlet nozzle (or the one named to override it)
    // but stays inside the shell.
    float size = nozzle_size;
    if (nozzle_override > 0.0f) size = nozzle_override;
    if (shell_diameter - least_clearance < size) size = shell_diameter - least_clearance;

    // Clearance between the plate and the tubes below it.
    float plate_clearance = clearance;
    if (plate_clearance <= 0.0f)
        plate_clearance = least_clearance;
    else if (plate_clearance <= kNoClearanceUpTo)
        plate_clearance = 0.0f;

    t.ImpProtType = protection_type;
    if (!(protection_type >= 2.0f && protection_type <= 5.0f)) return;

    const auto given_or = [](float given, float fallback) { return given > 0.0f ? given : fallback; };
    // A plate set off from the shell sits in the free height under the
    // inlet, above the tubes by the clearance.
    const auto distance_under_inlet = [&] {
        return given_or(plate_distance, t.NOZZLE_GAP(1) - t.ImpPlateTks - plate_clearance);
    };
    // Types 2 and 3 are round plates, 4 and 5 rectangular; 2 and 4 are set
    // off from the shell and sized on the size that stays inside it, 3 and 5
    // on the nozzle.
    const bool round = protection_type == 2.0f || protection_type == 3.0f;
    const bool set_off = protection_type == 2.0f || protection_type == 4.0f;
    const float across = set_off ? size : nozzle_size;
    if (round) {
        t.ImpPlateDia = given_or(plate_diameter, across);
    } else {
        t.ImpPlateLength = given_or(plate_length, across);
        t.ImpPlateWidth = given_or(plate_width, across);
    }
    t.ImpPlateTks = given_or(plate_thickness, plate_default_thickness);
    if (set_off) t.ImpPlateDist = distance_under_inlet();

    ZOD(kImpingementPlate) = t.ImpPlateDia;
    ZTKS(kImpingementPlate) = t.ImpPlateTks;
    ZDIME(kImpingementPlate) = t.ImpPlateWidth;
    ZDIMF(kImpingementPlate) = t.ImpPlateLength;
}

void B_TLWIND() {
    TubeGridBlock& grid = TUBE_GRID;
    LayoutResultBlock& l = LAYOUT_RESULT;

    grid.WINDOW_TUBES.fill(0.0f);
    grid.WINDOW_ROWS.fill(0.0f);
    grid.MAX_LINE_TUBES = 0.0f;
    const float tube_radius = l.tube_radius;
    const std::int64_t orientation = whole(l.cut_orientation);

    // Windows between the snapped cut positions: beyond the single cut line
    // of segmental baffles; the middle band and the two outer ones of double
    // segmental baffles; and for triple segmental ones also the bands
    // between the lines of cuts 3 and 4.
    if (l.baffle_type > 3.0f || l.baffle_type < 1.0f) l.baffle_type = 1.0f;
    const float r = l.shell_inside_diameter / 2.0f;
    const auto lower = [&](std::int64_t k) { return l.cut_positions(1, k); };
    const auto upper = [&](std::int64_t k) { return l.cut_positions(2, k); };
    std::vector<Window> windows;
    switch (whole(l.baffle_type)) {
        case 1: windows = {{-r, lower(1)}, {upper(1), r}}; break;
        case 2: windows = {{lower(1), upper(1)}, {-r, lower(2)}, {upper(2), r}}; break;
        case 3:
            windows = {{lower(1), upper(1)}, {-r, lower(2)}, {upper(2), r}, {lower(3), lower(4)}, {upper(3), upper(4)}};
            break;
        default: break;
    }

    const std::int64_t rows = std::clamp<std::int64_t>(l.row_count, 0, kLayoutRows);
    if (orientation == 1) {
        // Horizontal cuts: whole rows in or across each window.
        for (std::size_t w = 0; w < windows.size(); ++w) {
            const Window& win = windows[w];
            const auto k = static_cast<std::int64_t>(w + 1);
            for (std::int64_t row = 1; row <= rows; ++row) {
                const std::int64_t tubes = grid.ROW_OCCUPIED(row);
                if (tubes == 0) continue;
                const float y = l.row_elevation(row);
                if (!(y - tube_radius <= win.upper && win.lower <= y + tube_radius)) continue;
                const bool inside = win.lower <= y - tube_radius && y + tube_radius <= win.upper;
                grid.WINDOW_TUBES(k) += inside ? static_cast<float>(tubes) : static_cast<float>(tubes) / 2.0f;
                grid.WINDOW_ROWS(k) += inside ? 1.0f : 0.5f;
            }
        }
        for (std::int64_t row = 1; row <= rows; ++row)
            grid.MAX_LINE_TUBES = std::max(grid.MAX_LINE_TUBES, static_cast<float>(grid.ROW_OCCUPIED(row)));
        return;
    }

    // Cuts across x: single tubes, and each column once per window.
    for (std::size_t w = 0; w < windows.size(); ++w) {
        const Window& win = windows[w];
        const auto k = static_cast<std::int64_t>(w + 1);
        B_TLUNIQ(1, 0.0f);
        for (std::int64_t row = 1; row <= rows; ++row) {
            const std::int64_t positions = grid_row_positions(l.row_tubes(row), l.row_x_start(row));
            for (std::int64_t j = 1; j <= positions; ++j) {
                if (grid.POS_CODE(row)(j) == 1) continue;
                const float x = grid.POS_X(row)(j);
                const bool new_column = B_TLUNIQ(2, x) == 1;
                if (x - tube_radius > win.upper) break;  // the rest of the row lies further right
                if (!(win.lower <= x + tube_radius)) continue;
                const bool inside = win.lower <= x - tube_radius && x + tube_radius <= win.upper;
                grid.WINDOW_TUBES(k) += inside ? 1.0f : 0.5f;
                if (new_column) grid.WINDOW_ROWS(k) += inside ? 1.0f : 0.5f;
            }
        }
    }
    const std::int64_t columns = std::clamp<std::int64_t>(grid.COLUMN_COUNT, 0, kLayoutRowWidth);
    for (std::int64_t c = 1; c <= columns; ++c)
        grid.MAX_LINE_TUBES = std::max(grid.MAX_LINE_TUBES, static_cast<float>(grid.COLUMN_OCCUPIED(c)));
}

std::int64_t B_TLUNIQ(std::int64_t mode, float value) {
    if (mode == 1) {
        distinct = {};
        return 0;
    }
    for (std::int64_t i = 1; i <= distinct.count; ++i)
        if (std::fabs(distinct.values(i) - value) < kSameValue) return 0;
    if (distinct.count >= kDistinctValues) {
        // Not held, so not counted as a new column: the window's column
        // count is short, and says so for the baffles.
        const float component = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = kBaffles;
        B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kBaffleWindowColumns, static_cast<float>(kDistinctValues),
                 0.0f,
                 0.0f);
        CURRENT_COMPONENT() = component;
        return 0;
    }
    distinct.values(++distinct.count) = value;
    return 1;
}
