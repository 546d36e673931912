#include "tubesheets/asme/chart_curve.h"

#include <cstdint>

#include "report/interpolation.h"

TsCurveChartBlock TSCURVE_CHART;

namespace {
constexpr float kLastChartX = 13.0f;

// The first of entries 1..n for which `beyond` holds (the last when none,
// never the first): the upper of the two entries a reading lies between.
template <class Beyond>
std::int64_t upper_entry(std::int64_t n, Beyond beyond) {
    std::int64_t k = n;
    for (std::int64_t i = 1; i <= n; ++i)
        if (beyond(i)) {
            k = i;
            break;
        }
    return k == 1 ? 2 : k;
}

}  // namespace

float B_TSCURVE(float& x, float& y) {
    if (x < 0.0f) x = 0.0f;
    if (y < 0.0f) y = 0.0f;
    const TsCurveChartBlock& c = TSCURVE_CHART;

    if (x <= kLastChartX) {
        // The first curve below y (the last when none, never the first) and
        // the curve before it; the first row beyond x (the last when none,
        // never the first) and the row before it.
        const std::int64_t curve = upper_entry(kChartCurves, [&](std::int64_t j) { return c.y(j) < y; });
        const std::int64_t row = upper_entry(kChartRows, [&](std::int64_t i) { return c.x(i) > x; });
        const float on_curve = B_LINTP(x, c.x(row - 1), c.x(row), c.value(row - 1, curve), c.value(row, curve));
        const float on_before =
            B_LINTP(x, c.x(row - 1), c.x(row), c.value(row - 1, curve - 1), c.value(row, curve - 1));
        const float reading = B_LINTP(y, c.y(curve - 1), c.y(curve), on_before, on_curve);
        return reading < 1.0f ? reading : 1.0f;
    }

    const std::int64_t k = upper_entry(kChartLineRows, [&](std::int64_t i) { return c.line_y(i) > y; });
    const float a = B_LINTP(y, c.line_y(k - 1), c.line_y(k), c.line_a(k - 1), c.line_a(k));
    const float b = B_LINTP(y, c.line_y(k - 1), c.line_y(k), c.line_b(k - 1), c.line_b(k));
    return -(a * x + b);
}
