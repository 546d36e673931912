#include "nozzles/wrc/sphere_hollow_charts.h"

#include <algorithm>
#include <initializer_list>

#include "common/raw_input.h"
#include "common/run_reset.h"
#include "report/interpolation.h"

WrcSpCorners WRC_SP_CORNERS;

static const RunReset reset_wrc_sp_corners{[] { WRC_SP_CORNERS = {}; }};

namespace {

constexpr float kGammaMin = 5.0f, kGammaMax = 50.0f;
constexpr float kUMin = 0.01f, kUMax = 2.2f;
constexpr float kRhoMin = 0.25f, kRhoMax = 10.0f;
constexpr float kFitMethod = 6.0f;

// The charts of one gamma class that bracket rho: the first whose rho is at
// least the given one (else the last), and the chart before it, never before
// the class's first.
struct RhoBracket {
    std::int64_t lower;
    std::int64_t upper;
};
RhoBracket bracket_rho(std::int64_t gamma_class, float rho) {
    const std::int64_t first = WRC_SP_CHARTS.first_chart(gamma_class);
    const std::int64_t last = WRC_SP_CHARTS.last_chart(gamma_class);
    std::int64_t upper = last;
    for (std::int64_t n = first; n <= last; ++n) {
        if (WRC_SP_CHARTS.rho(n) >= rho) {
            upper = n;
            break;
        }
    }
    return {std::max(upper - 1, first), upper};
}

// Linear between two charts; the first point's value when both are the same.
float between(float x1, float y1, float x2, float y2, float x, bool same) {
    if (same) return y1;
    float at = x, y = y1;
    B_INTERP(x1, y1, x2, y2, at, y, interp::kLinear, interp::kYFromX);
    return y;
}

}  // namespace

void B_WRCSPHH(const float& gamma, const float& u, const float& rho, std::int64_t& status, float* values) {
    status = 0;
    if (rho < kRhoMin || rho > kRhoMax || gamma < kGammaMin || gamma > kGammaMax || u < kUMin || u > kUMax) {
        status = 1;
        return;
    }

    // Gamma classes 1 (5), 2 (15), 3 (50) bracketing gamma.
    std::int64_t lower_class = 2, upper_class = 3;
    if (gamma <= 5.0f) {
        lower_class = upper_class = 1;
    } else if (gamma <= 15.0f) {
        lower_class = 1;
        upper_class = 2;
    }

    // Nothing of an earlier attachment carries over.
    WrcSpCorners& c = WRC_SP_CORNERS;
    c = {};
    const RhoBracket in_lower = bracket_rho(lower_class, rho);
    const RhoBracket in_upper = bracket_rho(upper_class, rho);
    c.chart(1) = in_lower.lower;
    c.chart(2) = in_lower.upper;
    c.chart(3) = in_upper.lower;
    c.chart(4) = in_upper.upper;

    const bool fits = RAW_INPUT(in::kDefaultNozzleLoadMethod) == kFitMethod;
    for (std::int64_t corner = 1; corner <= kWrcSpCorners; ++corner) {
        const std::int64_t n = c.chart(corner);
        const WrcSpChartReader& read = n <= 5 ? B_WRCSPD2 : B_WRCSPD3;
        read(n, corner, u, c.failed(1), c.failed(2), c.failed(3), c.failed(4), c.failed(5), c.failed(6),
             c.failed(7), c.failed(8), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5), c.value(6),
             c.value(7), c.value(8));
        if (!fits) continue;
        B_WRCSPD1(n, corner, u, c.value(1), c.value(2), c.value(3), c.value(4), c.value(5), c.value(6), c.value(7),
                  c.value(8));
        // A fit that is not shipped is 0 everywhere: that curve has no value
        // at this corner.
        for (std::int64_t k = 1; k <= kWrcSpCurves; ++k)
            if (c.value(k)(corner) <= 0.0f) c.failed(k) = 1;
    }

    const float rho1 = WRC_SP_CHARTS.rho(c.chart(1)), rho2 = WRC_SP_CHARTS.rho(c.chart(2));
    const float rho3 = WRC_SP_CHARTS.rho(c.chart(3)), rho4 = WRC_SP_CHARTS.rho(c.chart(4));
    const float gamma_low = WRC_SP_CHARTS.gamma(c.chart(1)), gamma_high = WRC_SP_CHARTS.gamma(c.chart(3));
    for (std::int64_t k = 1; k <= kWrcSpCurves; ++k) {
        if (c.failed(k) != 0) {
            status = 1;
            continue;
        }
        const WrcSpCornerValues& v = c.value(k);
        c.lower_class(k) = between(rho1, v(1), rho2, v(2), rho, c.chart(1) == c.chart(2));
        c.upper_class(k) = between(rho3, v(3), rho4, v(4), rho, c.chart(3) == c.chart(4));
        c.result(k) = between(gamma_low, c.lower_class(k), gamma_high, c.upper_class(k), gamma,
                              lower_class == upper_class);
    }

    // A curve without a result leaves its slots at 0; the status tells the
    // local-load run that the values are incomplete.
    auto slot = [&](int s) -> float& { return values[s - 1]; };
    slot(1) = c.result(1);
    slot(2) = c.result(2);
    slot(3) = slot(5) = c.result(5);
    slot(4) = slot(6) = c.result(6);
    slot(10) = c.result(3);
    slot(11) = c.result(4);
    slot(12) = slot(14) = c.result(7);
    slot(13) = slot(15) = c.result(8);
    for (int s : {7, 8, 9, 16, 17, 18}) slot(s) = 1.0f;
}
