#include "bundle/layout/position_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "common/run_control.h"
#include "common/tube_layout.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

// An x-start nearer 0 than this puts a tube on the vertical centreline.
constexpr float kCentrelineTolerance = 1e-5f;
// Positions whose x differ by less than this share a column.
constexpr float kColumnTolerance = 1e-4f;

constexpr float kTubes = 38.0f;

bool on_centreline(float x_start) { return !(std::fabs(x_start) >= kCentrelineTolerance); }

std::int64_t layout_rows() { return std::clamp<std::int64_t>(TUBE_LAYOUT.row_count, 0, kLayoutRows); }

// Positions of row r that the grid holds: the mirrored pairs and the
// centreline tube. That is the row's tube count for every row a layout
// builds (2n, or 2n - 1 with the centreline tube); an odd count off the
// centreline, or an even one on it, leaves its last position without an x,
// and a row wider than the grid is not held at all, so neither is counted
// from whatever an earlier layout left in the grid.
std::int64_t grid_positions(std::int64_t r) {
    const std::int64_t n = TUBE_LAYOUT.TubeNumPerRow(r);
    if (n < 1 || n > kLayoutRowWidth) return 0;
    return on_centreline(TUBE_LAYOUT.TubeLocX(r)) ? 2 * ((n - 1) / 2) + 1 : 2 * (n / 2);
}

bool occupied(std::int64_t r, std::int64_t j) { return TUBE_GRID.POS_CODE(r)(j) != 1; }

// The statistics are incomplete: recorded for the tubes.
void report_limit(float loop) {
    const float component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = kTubes;
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop, static_cast<float>(kLayoutRowWidth), 0.0f, 0.0f);
    CURRENT_COMPONENT() = component;
}

// Free height between the shell and the first occupied row (nozzle on top,
// 0, or at the bottom, 180) or column (right, 90, or left, 270) under a
// nozzle; when none is occupied, that of the last one scanned.
float nozzle_gap(std::int64_t orientation, float half_shell, float half_tube) {
    const TubeGridBlock& grid = TUBE_GRID;
    const bool rows = orientation == 0 || orientation == 180;
    if (!rows && orientation != 90 && orientation != 270) return 0.0f;
    const std::int64_t count = rows ? layout_rows() : std::clamp<std::int64_t>(grid.COLUMN_COUNT, 0, kLayoutRowWidth);
    const bool from_end = orientation == 0 || orientation == 90;
    float gap = 0.0f;
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::int64_t at = from_end ? count + 1 - i : i;
        const float offset = rows ? TUBE_LAYOUT.TubeLocY(at) : grid.COLUMN_X(at);
        gap = half_shell - std::fabs(offset) - half_tube;
        if ((rows ? grid.ROW_OCCUPIED(at) : grid.COLUMN_OCCUPIED(at)) > 0) break;
    }
    return gap;
}

}  // namespace

float B_TLCODE(std::string_view character) {
    if (character.empty()) return 0.0f;
    switch (character.front()) {
        case '1': return 1.0f;
        case '2': return 2.0f;
        case '3': return 3.0f;
        default: return 0.0f;
    }
}

void B_TLGRID() {
    TubeGridBlock& grid = TUBE_GRID;
    TubeLayoutBlock& layout = TUBE_LAYOUT;

    grid.COLUMN_COUNT = 0;
    grid.OCCUPIED_TOTAL = 0;
    grid.COLUMN_X.fill(0.0f);
    grid.COLUMN_OCCUPIED.fill(0);
    grid.ROW_OCCUPIED.fill(0);

    // A map left from an earlier read must not mark the computed layout.
    if (layout.host_layout_flag != 1)
        blank_tube_map(layout);

    if (layout.row_count < 1) return;

    // Each row from its right half: position 1 leftmost, the centreline tube
    // (if any) at h + 1, the mirror pairs at h - k + 1 and h + c + k.
    const float pitch = layout.TubeToTubeXDist;
    bool too_wide = false;
    const std::int64_t rows = layout_rows();
    for (std::int64_t r = 1; r <= rows; ++r) {
        const std::int64_t n = layout.TubeNumPerRow(r);
        if (n < 1) continue;
        if (n > kLayoutRowWidth) {
            too_wide = true;
            continue;
        }
        const FixedText<kLayoutRowWidth>& map = layout.tube_map(r);
        auto set = [&](std::int64_t j, float x) {
            grid.POS_X(r)(j) = x;
            const std::string_view character = map.view().substr(static_cast<std::size_t>(j - 1), 1);
            grid.POS_CODE(r)(j) = whole_int(B_TLCODE(character));
        };
        std::int64_t half = 0;
        std::int64_t centre = 0;
        float first_x = 0.0f;
        if (!on_centreline(layout.TubeLocX(r))) {
            half = n / 2;
            first_x = layout.TubeLocX(r);
        } else {
            half = (n - 1) / 2;
            first_x = pitch;
            centre = 1;
            set(half + 1, 0.0f);
        }
        for (std::int64_t k = 1; k <= half; ++k) {
            const float x = first_x + static_cast<float>(k - 1) * pitch;
            set(half + centre + k, x);
            set(half - k + 1, -x);
        }
    }
    if (too_wide) report_limit(loop::kLayoutRowWidth);

    B_TLROWS();

    // Over the outermost tubes: the row ends only, an empty end position
    // skipped without looking further in.
    float largest = 0.0f;
    for (std::int64_t r = 1; r <= rows; ++r) {
        const std::int64_t last = grid_positions(r);
        if (last < 1) continue;
        for (const std::int64_t j : {std::int64_t{1}, last}) {
            if (!occupied(r, j)) continue;
            const float x = grid.POS_X(r)(j);
            const float y = layout.TubeLocY(r);
            const float radius = std::sqrt(x * x + y * y);
            if (radius > largest) largest = radius;
        }
    }
    grid.OUTER_TUBE_DIA = 2.0f * largest + LAYOUT_RESULT.tube_od;

    layout.NOZZLE_GAP.fill(0.0f);
    const float half_shell = LAYOUT_RESULT.shell_inside_diameter / 2.0f;
    const float half_tube = LAYOUT_RESULT.tube_od / 2.0f;
    if (layout.ShlInletID > 0.0f) layout.NOZZLE_GAP(1) = nozzle_gap(layout.ShlInletOrient, half_shell, half_tube);
    if (layout.ShlOutletID > 0.0f) layout.NOZZLE_GAP(2) = nozzle_gap(layout.ShlOutletOrient, half_shell, half_tube);
}

void B_TLROWS() {
    TubeGridBlock& grid = TUBE_GRID;
    const std::int64_t rows = layout_rows();

    for (std::int64_t r = 1; r <= rows; ++r) {
        const std::int64_t positions = grid_positions(r);
        for (std::int64_t j = 1; j <= positions; ++j)
            if (occupied(r, j)) {
                ++grid.ROW_OCCUPIED(r);
                ++grid.OCCUPIED_TOTAL;
            }
    }

    // Columns by insertion, kept ascending; a column keeps the first x seen
    // for it.
    bool table_full = false;
    for (std::int64_t r = 1; r <= rows; ++r) {
        const std::int64_t positions = grid_positions(r);
        for (std::int64_t j = 1; j <= positions; ++j) {
            const float x = grid.POS_X(r)(j);
            std::int64_t column = 0;
            for (std::int64_t c = 1; c <= grid.COLUMN_COUNT; ++c)
                if (std::fabs(x - grid.COLUMN_X(c)) < kColumnTolerance) {
                    column = c;
                    break;
                }
            if (column == 0) {
                if (grid.COLUMN_COUNT >= kLayoutRowWidth) {
                    table_full = true;
                    continue;
                }
                column = ++grid.COLUMN_COUNT;
                grid.COLUMN_X(column) = x;
            }
            if (occupied(r, j)) ++grid.COLUMN_OCCUPIED(column);
            if (column != grid.COLUMN_COUNT) continue;
            for (std::int64_t i = grid.COLUMN_COUNT; i >= 2 && grid.COLUMN_X(i - 1) > grid.COLUMN_X(i); --i) {
                std::swap(grid.COLUMN_X(i - 1), grid.COLUMN_X(i));
                std::swap(grid.COLUMN_OCCUPIED(i - 1), grid.COLUMN_OCCUPIED(i));
            }
        }
    }
    if (table_full) report_limit(loop::kLayoutColumnTable);

    if (LAYOUT_RESULT.tube_passes < 4.0f) LAYOUT_RESULT.TubePassLoutType = 3.0f;
}
