#include "bundle/layout/tie_rods.h"

#include <algorithm>
#include <cmath>

#include "bundle/layout/layout_work.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

constexpr float kRadPerDeg = 0.017453f;
constexpr float kNone = 99999.0f;

// Quarter-pitch steps of the sweep through the gap below the first row or
// above the last: 2000 are 500 pitches, beyond any bundle; a shell of 1E11
// would otherwise ask for a billion steps. At the bound the gap is swept in
// 2000 coarser steps (message 2002, loop 85, for the tubes).
constexpr int kGapSteps = 2000;
constexpr int kTubes = 38;
int gap_steps(int wanted) {
    if (wanted <= kGapSteps) return wanted;
    const float component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(kTubes);
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kTieRodGap, static_cast<float>(kGapSteps), 0.0f, 0.0f);
    CURRENT_COMPONENT() = component;
    return kGapSteps;
}

// By count index K = 1..5 (4, 6, 8, 10, 12 rods): cut percentages from which
// the cut class is 2 and above which it is 3.
constexpr float kClass2From[5] = {16, 11, 16, 21, 16};
constexpr float kClass3Above[5] = {28, 25, 31, 35, 30};
// Start angle by K and cut class, for cuts other than vertical and for
// vertical cuts; and the rod that sits at the cut edge.
constexpr float kStartAngle[5][3] = {{45, 0, 0}, {30, 0, 30}, {0, 22.5f, 0}, {18, 0, 18}, {15, 0, 15}};
constexpr float kStartAngleVertical[5][3] = {{45, 0, 0}, {0, 30, 0}, {0, 22.5f, 0}, {0, 18, 0}, {15, 0, 15}};
constexpr int kEdgeRod[5][3] = {{1, 0, 2}, {1, 2, 2}, {2, 2, 3}, {2, 3, 3}, {2, 3, 3}};
constexpr int kEdgeRodVertical[5][3] = {{1, 0, 1}, {2, 1, 1}, {2, 1, 1}, {2, 1, 1}, {2, 2, 1}};

// The spacer at (x, y) clears the tubes of row r, h above or below it: the
// tube of the row nearest x, and the next one out when x lies within the row.
bool clears_row(int r, float x, float h) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const float start = w.x_start(r);
    const float end = row_end_x(r);
    const int j = std::max(0, whole_part((x - start) / w.PX));
    float nearest = start + static_cast<float>(j) * w.PX;
    if (x >= end) nearest = end;
    if (std::sqrt((x - nearest) * (x - nearest) + h * h) - w.CD < w.CL) return false;
    if (x > start && x < end) {
        const float next = nearest + w.PX;
        if (std::sqrt((x - next) * (x - next) + h * h) - w.CD < w.CL) return false;
    }
    return true;
}

bool at_angle(float theta, float angle) { return std::fabs(theta - angle) <= 1e-6f; }

// The centreline tube of row r gives way: the row starts one pitch out.
void drop_centre_tube(int r) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.x_start(r) += w.PX;
    w.n(r) -= 1;
}

// A rod at the top or bottom of the circle that found no free spot stays on
// the centreline, at the circle when the outer row leaves room, else in
// line with the outer row (r1) or the next (r2), in the place of a tube.
float centreline_rod(int r1, int r2, float circle_y) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    float h = circle_y - w.elevation(r1);
    if (std::sqrt(w.x_start(r1) * w.x_start(r1) + h * h) - w.CD >= w.CL) return circle_y;
    if (w.x_start(r1) <= 0.0f || r2 < 1 || r2 > w.rows) {
        drop_centre_tube(r1);
        return w.elevation(r1);
    }
    const bool few_rows = w.rows < 20;
    if (w.x_start(r2) > 0.0f || few_rows) {
        if (w.x_start(r1) - w.CD >= w.CL) {
            h = w.elevation(r1) - w.elevation(r2);
            if (std::sqrt(w.x_start(r2) * w.x_start(r2) + h * h) - w.CD >= w.CL) return w.elevation(r1);
        }
        if (w.x_start(r2) - w.CD < w.CL || std::sqrt(w.x_start(r1) * w.x_start(r1) + h * h) - w.CD < w.CL ||
            few_rows) {
            drop_centre_tube(r1);
            return w.elevation(r1);
        }
        return w.elevation(r2);
    }
    w.x_start(r2) = w.PX;
    w.n(r2) -= 1;
    return w.elevation(r2);
}

}  // namespace

void set_tie_rod_set(float baffle_diameter) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    if (w.NTR <= 0) return;
    w.SR = w.DSP / 2.0f;
    w.CL = (w.D / w.F < 12.0f ? 0.0625f : 0.125f) * w.F;
    w.CD = w.RT + w.SR;
    w.CDM = w.CD + w.CL;
    const float baffle_radius = baffle_diameter / 2.0f;
    w.RTR = std::min(baffle_radius - w.SR, baffle_radius - 0.125f * w.F - w.DTR / 2.0f);

    w.K = std::clamp(whole_int(static_cast<float>(w.NTR) / 2.0f - 1.0f), 1, 5);
    const float cut_percent = 100.0f * w.cut_fraction;
    w.J = 1;
    if (cut_percent >= kClass2From[w.K - 1]) w.J = 2;
    if (cut_percent > kClass3Above[w.K - 1]) w.J = 3;
    if (w.BT == 2 || w.BT == 3) w.J = 2;

    const auto& angles = w.orientation == 2 ? kStartAngleVertical : kStartAngle;
    w.A0 = angles[w.K - 1][w.J - 1];
    w.NH = w.A0 == 0.0f ? w.K + 2 : w.K + 1;
    w.S = 360.0f / static_cast<float>(w.NTR);

    w.E1 = w.E2 = w.E3 = w.E4 = 0;
    if (w.BT != 4 && w.BT <= 5) {
        if (w.orientation == 1) w.E1 = kEdgeRod[w.K - 1][w.J - 1];
        if (w.orientation == 2) w.E1 = kEdgeRodVertical[w.K - 1][w.J - 1];
        w.E2 = w.NH + 1 - w.E1;
        if (w.BT == 3 && w.orientation <= 2) {
            w.E3 = (w.NTR == 12 && w.orientation == 2) ? 3 : 2;
            w.E4 = w.NH + 1 - w.E3;
        }
    }
}

namespace {

// Where a rod may sit at its angle: heights yl..yh around the nominal yn, x
// between xl and xh.
struct RodWindow {
    float yl = 0, yh = 0, yn = 0, xl = 0, xh = 0;
};

// 1. The window of rod k at angle theta on the rod circle. Rods at a cut edge
// keep a spacer radius inside the snapped cut. False when a vertical cut
// leaves the rod no room inside the circle.
bool rod_window(int k, float theta, bool segmental, RodWindow& win) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const float phi = theta + 180.0f;
    float yl = w.RTR * std::cos((phi - 0.37f * w.S) * kRadPerDeg);
    float yh = w.RTR * std::cos((phi + 0.37f * w.S) * kRadPerDeg);
    float yn = w.RTR * std::cos(phi * kRadPerDeg);
    if (at_angle(theta, 0.0f)) yl = -w.RTR;
    if (at_angle(theta, 180.0f)) yh = w.RTR;
    float xl = 0.0f;
    float xh = w.R;

    const float lower1 = w.cut(1, 1), upper1 = w.cut(2, 1);
    if (w.orientation == 1) {
        if (k == w.E1) {
            if (w.J == 3) {
                yl = lower1 + w.SR;
                yh = upper1 - w.SR;
                yn = 0.0f;
            } else if (segmental) {
                yl = w.cut(1, 2) + w.SR;
                yh = lower1 - w.SR;
                yn = (yl + yh) / 2.0f;
            } else {
                yl = lower1 + w.SR;
                yn = yl;
            }
        } else if (k == w.E2) {
            if (segmental) {
                yl = upper1 + w.SR;
                yh = w.cut(2, 2) - w.SR;
                yn = (yl + yh) / 2.0f;
            } else {
                yh = upper1 - w.SR;
                yn = yh;
            }
        } else if (k == w.E3) {
            yl = w.cut(1, 4) + w.SR;
            yh = w.cut(1, 3) - w.SR;
            yn = (yl + yh) / 2.0f;
        } else if (k == w.E4) {
            yl = w.cut(2, 3) + w.SR;
            yh = w.cut(2, 4) - w.SR;
            yn = (yl + yh) / 2.0f;
        }
    } else if (w.orientation == 2 && (k == w.E1 || k == w.E2 || k == w.E3 || k == w.E4)) {
        // A vertical cut bounds the rod in x; its height follows the circle.
        const bool outer = k == w.E3 || k == w.E4;
        if (outer) {
            xl = w.cut(2, 3) + w.SR;
            xh = w.cut(2, 4) - w.SR;
        } else if (segmental) {
            xl = upper1 + w.SR;
            xh = w.cut(2, 2) - w.SR;
        } else {
            xh = upper1 - w.SR;
        }
        if (std::fabs(xl) > w.RTR || std::fabs(xh) > w.RTR) return false;
        const float rtr2 = w.RTR * w.RTR;
        const float at_xh = std::sqrt(rtr2 - xh * xh);
        const float at_xl = std::sqrt(rtr2 - xl * xl);
        float depth = (outer || segmental) ? (at_xh + at_xl) / 2.0f : at_xh;
        yn = (k == w.E1 || k == w.E3) ? -depth : depth;
        yl = -w.RTR;
        yh = w.RTR;
    }
    win = {yl, yh, yn, xl, xh};
    return true;
}

// 2. Steps of the sweep through a gap between two rows: about 20 a pitch of
// the window, odd, at least 3; one in a square layout of a floating head.
int gap_sweep_steps(const RodWindow& win) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    int ns = win.yh > win.yl ? whole_part(20.0f * w.PY / (win.yh - win.yl)) : 0;
    ns = std::max(ns, 2);
    if (ns % 2 == 0) ++ns;
    if (w.AC >= 3 && w.RH > 3) ns = 1;
    return ns;
}

// The gap between row i (below, 0 for the circle's bottom) and row i + 1
// (above, or the circle's top): the rows around it and the sweep's steps.
struct RowGap {
    float yb = 0, xb = 0, yb2 = -kNone;  // row i: height, last tube's x; row i - 1's height
    float ya = 0, ya2 = kNone;           // the heights of rows i + 1 and i + 2
    int steps = 0;
    float dy = 0;
    bool top_gap = false;
};

// The best tube a rod found no free spot for may replace: the last of the
// row nearest its nominal height.
struct RodFallback {
    float d = kNone, x = 0, y = 0;
    int row = 0;
};

// 3 b. The positions of one gap, lowest first. A position clears the tubes
// of the rows around it; the nearest to the nominal height so far is kept
// in the rod's place (best its distance). True when the sweep has passed the
// window or moved away from the nominal height.
bool sweep_gap(int k, int i, const RodWindow& win, const RowGap& g, float& best, RodFallback& fallback) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const float rtr2 = w.RTR * w.RTR;
    for (int s = 1; s <= g.steps; ++s) {
        const float y = g.yb + static_cast<float>(s - 1) * g.dy;
        if (y < win.yl) continue;
        if (y > win.yh) return true;
        const float d = std::fabs(win.yn - y);
        float x = std::fabs(y) >= w.RTR ? 0.0f : std::sqrt(rtr2 - y * y);
        if (x < win.xl || x > win.xh) continue;

        bool clear = true;
        bool free_column = false;
        if (i >= 1 && s == 1) {
            // In line with row i: the next column position of the row takes
            // a spacer narrower than the pitch.
            const float next_column = g.xb + w.PX;
            if (w.DSP < w.PX && w.BT != 5 && next_column >= win.xl && next_column <= x) {
                x = next_column;
                free_column = true;
            } else if (x - g.xb - w.CD < w.CL) {
                clear = false;
            }
        }
        if (clear && !free_column) {
            if (i >= 1 && s > 1 && !clears_row(i, x, y - g.yb)) continue;
            if (!g.top_gap && !clears_row(i + 1, x, g.ya - y)) clear = false;
            // Rows i - 1 and i + 2 are looked at only where they exist: the
            // heights standing for "no row" (-/+99999) are within reach of a
            // spacer in a shell of that size.
            if (clear && i >= 2 && y - g.yb2 < w.CDM && !clears_row(i - 1, x, y - g.yb2)) clear = false;
            if (clear && i + 2 <= w.rows && g.ya2 - y < w.CDM && !clears_row(i + 2, x, g.ya2 - y)) clear = false;
        }
        if (!clear) {
            if (s == 1 && i >= 1 && d < fallback.d) fallback = {d, g.xb, g.yb, i};
            continue;
        }
        if (d >= best) return true;
        best = d;
        w.rod_x(k) = (g.top_gap && s == g.steps) ? 0.0f : x;
        w.rod_y(k) = y;
    }
    return false;
}

// 3. The upward sweep of rod k through the row gaps from gap i, which it
// leaves where the sweep ended for the next rod. Returns the distance of
// the best fit from the nominal height, kNone for none.
float sweep_row_gaps(int k, const RodWindow& win, int ns, int& i, RodFallback& fallback) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    float best = kNone;
    for (; i <= w.rows; ++i) {
        RowGap g;
        if (i >= 1) {
            g.yb = w.elevation(i);
            if (g.yb > win.yh) break;
            g.xb = row_end_x(i);
            if (i >= 2) g.yb2 = w.elevation(i - 1);
        }
        g.top_gap = i + 1 > w.rows;
        if (g.top_gap) {
            g.ya = w.RTR;
            const int m = gap_steps(std::max(6, whole_part((w.RTR - g.yb) / (w.PY / 4.0f) + 1.0f)));
            g.steps = m + 1;
            g.dy = (g.ya - g.yb) / static_cast<float>(m);
        } else {
            g.ya = w.elevation(i + 1);
            if (g.ya < win.yl) continue;
            if (i + 2 <= w.rows) g.ya2 = w.elevation(i + 2);
            if (i == 0) {
                g.xb = 0.0f;
                g.yb = -w.RTR;
                const int m =
                    gap_steps(std::max(6, whole_part((w.elevation(1) + w.RTR) / (w.PY / 4.0f) + 1.0f)));
                g.steps = m;
                g.dy = (g.ya - g.yb) / static_cast<float>(m);
            } else {
                g.steps = ns;
                g.dy = (g.ya - g.yb) / static_cast<float>(ns);
            }
        }
        if (sweep_gap(k, i, win, g, best, fallback)) break;
    }
    return best;
}

// 4. A rod with no free spot: at the side it takes the place of the last
// tube of the nearest row; at the top or bottom it stays on the centreline.
void place_rod_without_fit(int k, float theta, const RodFallback& fallback) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const bool bottom = at_angle(theta, 0.0f);
    const bool top = at_angle(theta, 180.0f);
    if (!bottom && !top) {
        if (fallback.row > 0) {
            w.rod_x(k) = fallback.x;
            w.rod_y(k) = fallback.y;
            w.n(fallback.row) -= 1;
        }
    } else if (w.rows > 0) {
        w.rod_x(k) = 0.0f;
        w.rod_y(k) = bottom ? centreline_rod(1, 2, -w.RTR) : centreline_rod(w.rows, w.rows - 1, w.RTR);
    }
}

}  // namespace

bool place_tie_rods() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    if (w.NTR <= 0 || w.BT > 5) return true;
    const bool segmental = w.BT == 2 || w.BT == 3;
    int i = 0;  // row gap the upward sweep has reached: between rows i and i + 1
    for (int k = 1; k <= w.NH && k <= 7; ++k) {
        const float theta = w.A0 + static_cast<float>(k - 1) * w.S;
        RodWindow win;
        if (!rod_window(k, theta, segmental, win)) return false;
        const int ns = gap_sweep_steps(win);
        RodFallback fallback;
        const float best = sweep_row_gaps(k, win, ns, i, fallback);
        if (best == kNone) place_rod_without_fit(k, theta, fallback);
        if (at_angle(theta, 90.0f) && w.rod_y(k) != 0.0f) {
            w.asymmetric = true;
            LAYOUT_RESULT.asymmetric_flag = 1;
        }
    }
    return true;
}
