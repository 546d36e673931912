#include "bundle/layout/cut_snapping.h"

#include <cmath>

#include "bundle/layout/layout_work.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"

namespace {

constexpr float kCos45 = 0.7071068f;
constexpr float kTubes = 38.0f;        // component the layout's messages belong to
constexpr int kDiagonalSteps = 100000; // pitch steps across a diagonal cut's field

// The nearer of two neighbouring positions a and b around the target t; b
// of 0 means no neighbour on that side.
float nearer(float t, float a, float b) {
    if (b == 0.0f) b = a;
    return std::fabs(b - t) < std::fabs(t - a) ? b : a;
}

// Horizontal cut below the centre: the rows below the centreline around t.
float snap_to_row_below(float t) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    float a = w.elevation(1);
    float b = 0.0f;
    for (int r = 1; r <= w.rows; ++r) {
        const float y = w.elevation(r);
        if (y >= 0.0f) break;
        b = y;
        if (b >= t) break;
        a = b;
    }
    return nearer(t, a, b);
}

// Horizontal cut above the centre: the rows above the centreline around t.
float snap_to_row_above(float t) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    if (w.rows < 1) return t;  // no row to snap to (the search stops such a layout)
    float b = w.elevation(w.rows);
    float a = 0.0f;
    for (int r = w.rows; r >= 1; --r) {
        const float y = w.elevation(r);
        if (y <= 0.0f) break;
        a = y;
        if (a <= t) break;
        b = a;
    }
    return nearer(t, a, b);
}

// Vertical cut: the columns of the split groups (offset X) around t.
float snap_to_column(float t) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const float step = w.AC == 3 ? w.P : w.PO;
    if (!(step > 0.0f)) return t;
    const int i = whole_part((t + w.X) / step);
    const float b = static_cast<float>(i) * step - w.X;
    float a = b - step;
    if (a < -w.R) a = b;
    return nearer(t, a, b);
}

// Cut at 45 degrees: the diagonals through the tubes of the lowest row at or
// above the centreline, measured across the diagonal from the centre. A
// layout without such a row leaves the cut at its target.
float snap_to_diagonal(float t, bool upper) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    int start = 0;
    for (int r = 1; r <= w.rows; ++r) {
        if (w.elevation(r) >= 0.0f) {
            start = r;
            break;
        }
    }
    if (start == 0) return t;
    const float limit = w.R * std::sqrt(2.0f);
    const float y = w.elevation(start);
    const float xs = w.x_start(start);
    float a = 0.0f;
    float b = 0.0f;
    // A pitch step per diagonal, at most kDiagonalSteps; a pitch below the
    // float spacing of the position (a shell of 1E10) ends the walk at once.
    int steps = 0;
    const auto walk_ends = [&steps](float from, float to) {
        if (++steps <= kDiagonalSteps && to != from) return false;
        const float component = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = kTubes;
        B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kDiagonalCutSnap, static_cast<float>(kDiagonalSteps),
                 0.0f, 0.0f);
        CURRENT_COMPONENT() = component;
        return true;
    };
    if (!upper) {
        float u = y - xs;
        b = kCos45 * u;
        do {
            a = kCos45 * u;
            if (a <= t) break;
            const float before = u;
            u -= w.PX;
            b = a;
            if (walk_ends(before, u)) break;
        } while (u > -limit);
    } else {
        float v = xs + y;
        b = kCos45 * v;
        do {
            a = kCos45 * v;
            if (a >= t) break;
            const float before = v;
            v += w.PX;
            b = a;
            if (walk_ends(before, v)) break;
        } while (v < limit);
    }
    return nearer(t, a, b);
}

float snap(float t, bool upper) {
    switch (LAYOUT_WORK.orientation) {
    case 1: return upper ? snap_to_row_above(t) : snap_to_row_below(t);
    case 2: return snap_to_column(t);
    default: return snap_to_diagonal(t, upper);
    }
}

}  // namespace

void snap_baffle_cuts() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    if (w.BT > 3 || w.orientation < 1 || w.orientation > 3) return;
    const bool own_upper = w.asymmetric && w.orientation != 2;
    for (int k = 1; k <= w.NCUT && k <= kCutLines; ++k) {
        const float lower = snap(-w.CUTLINE(k), false);
        w.cut(1, k) = lower;
        w.cut(2, k) = own_upper ? snap(w.CUTLINE(k), true) : -lower;
    }
}
