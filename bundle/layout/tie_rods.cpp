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

bool place_tie_rods() {
    LayoutWorkBlock& w = LAYOUT_WORK;
    if (w.NTR <= 0 || w.BT > 5) return true;
    const bool segmental = w.BT == 2 || w.BT == 3;
    const float rtr2 = w.RTR * w.RTR;
    int i = 0;  // row gap the upward sweep has reached: between rows i and i + 1
    for (int k = 1; k <= w.NH && k <= 7; ++k) {
        const float theta = w.A0 + static_cast<float>(k - 1) * w.S;
        const float phi = theta + 180.0f;
        float yl = w.RTR * std::cos((phi - 0.37f * w.S) * kRadPerDeg);
        float yh = w.RTR * std::cos((phi + 0.37f * w.S) * kRadPerDeg);
        float yn = w.RTR * std::cos(phi * kRadPerDeg);
        if (at_angle(theta, 0.0f)) yl = -w.RTR;
        if (at_angle(theta, 180.0f)) yh = w.RTR;
        float xl = 0.0f;
        float xh = w.R;

        // Rods at a cut edge keep a spacer radius inside the snapped cut.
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
            const float at_xh = std::sqrt(rtr2 - xh * xh);
            const float at_xl = std::sqrt(rtr2 - xl * xl);
            float depth = (outer || segmental) ? (at_xh + at_xl) / 2.0f : at_xh;
            yn = (k == w.E1 || k == w.E3) ? -depth : depth;
            yl = -w.RTR;
            yh = w.RTR;
        }

        int ns = yh > yl ? whole_part(20.0f * w.PY / (yh - yl)) : 0;
        ns = std::max(ns, 2);
        if (ns % 2 == 0) ++ns;
        if (w.AC >= 3 && w.RH > 3) ns = 1;

        float best = kNone;      // distance of the best fit from the nominal height
        float fallback = kNone;  // of the best tube the rod may replace
        float fallback_x = 0.0f, fallback_y = 0.0f;
        int fallback_row = 0;
        bool sweep_ended = false;
        for (; i <= w.rows && !sweep_ended; ++i) {
            float yb = 0.0f, xb = 0.0f, yb2 = -kNone;
            if (i >= 1) {
                yb = w.elevation(i);
                if (yb > yh) break;
                xb = row_end_x(i);
                if (i >= 2) yb2 = w.elevation(i - 1);
            }
            float ya = 0.0f, ya2 = kNone;
            int steps = 0;
            float dy = 0.0f;
            const bool top_gap = i + 1 > w.rows;
            if (top_gap) {
                ya = w.RTR;
                const int m = gap_steps(std::max(6, whole_part((w.RTR - yb) / (w.PY / 4.0f) + 1.0f)));
                steps = m + 1;
                dy = (ya - yb) / static_cast<float>(m);
            } else {
                ya = w.elevation(i + 1);
                if (ya < yl) continue;
                if (i + 2 <= w.rows) ya2 = w.elevation(i + 2);
                if (i == 0) {
                    xb = 0.0f;
                    yb = -w.RTR;
                    const int m = gap_steps(std::max(6, whole_part((w.elevation(1) + w.RTR) / (w.PY / 4.0f) + 1.0f)));
                    steps = m;
                    dy = (ya - yb) / static_cast<float>(m);
                } else {
                    steps = ns;
                    dy = (ya - yb) / static_cast<float>(ns);
                }
            }
            for (int s = 1; s <= steps; ++s) {
                const float y = yb + static_cast<float>(s - 1) * dy;
                if (y < yl) continue;
                if (y > yh) {
                    sweep_ended = true;
                    break;
                }
                const float d = std::fabs(yn - y);
                float x = std::fabs(y) >= w.RTR ? 0.0f : std::sqrt(rtr2 - y * y);
                if (x < xl || x > xh) continue;

                bool clear = true;
                bool free_column = false;
                if (i >= 1 && s == 1) {
                    // In line with row i: the next column position of the row
                    // takes a spacer narrower than the pitch.
                    const float next_column = xb + w.PX;
                    if (w.DSP < w.PX && w.BT != 5 && next_column >= xl && next_column <= x) {
                        x = next_column;
                        free_column = true;
                    } else if (x - xb - w.CD < w.CL) {
                        clear = false;
                    }
                }
                if (clear && !free_column) {
                    if (i >= 1 && s > 1 && !clears_row(i, x, y - yb)) continue;
                    if (!top_gap && !clears_row(i + 1, x, ya - y)) clear = false;
                    if (clear && i >= 1 && y - yb2 < w.CDM && !clears_row(i - 1, x, y - yb2)) clear = false;
                    if (clear && ya2 - y < w.CDM && !clears_row(i + 2, x, ya2 - y)) clear = false;
                }
                if (!clear) {
                    if (s == 1 && i >= 1 && d < fallback) {
                        fallback = d;
                        fallback_x = xb;
                        fallback_y = yb;
                        fallback_row = i;
                    }
                    continue;
                }
                if (d >= best) {
                    sweep_ended = true;
                    break;
                }
                best = d;
                w.rod_x(k) = (top_gap && s == steps) ? 0.0f : x;
                w.rod_y(k) = y;
            }
            if (sweep_ended) break;
        }

        if (best == kNone) {
            const bool bottom = at_angle(theta, 0.0f);
            const bool top = at_angle(theta, 180.0f);
            if (!bottom && !top) {
                // The rod takes the place of the last tube of the nearest row.
                if (fallback_row > 0) {
                    w.rod_x(k) = fallback_x;
                    w.rod_y(k) = fallback_y;
                    w.n(fallback_row) -= 1;
                }
            } else if (w.rows > 0) {
                w.rod_x(k) = 0.0f;
                w.rod_y(k) = bottom ? centreline_rod(1, 2, -w.RTR) : centreline_rod(w.rows, w.rows - 1, w.RTR);
            }
        }
        if (at_angle(theta, 90.0f) && w.rod_y(k) != 0.0f) {
            w.asymmetric = true;
            LAYOUT_RESULT.asymmetric_flag = 1;
        }
    }
    return true;
}
