// WRC_SP_CHARTS and WRC_SP_FITS: the ten hollow-attachment charts of WRC
// Bulletin 107 for spherical shells (Figs. SP-1 to SP-10, radial load, and
// SM-1 to SM-10, external moment), as point tables over the shell parameter
// U and as rational fits, and the three routines that read one chart into
// one corner of the corner table of B_WRCSPHH.
//
// Curves of every chart: 1 Nx T/P, 2 Mx/P, 3 Ny T/P, 4 My/P (SP-n);
// 5 Nx T sqrt(Rm T)/M, 6 Mx sqrt(Rm T)/M, 7 Ny T sqrt(Rm T)/M,
// 8 My sqrt(Rm T)/M (SM-n). Only chart 1 is shipped with readings (see
// sphere_hollow_chart_data.cpp); an entry of 0 is "no reading".
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kWrcSpCharts = 10;
constexpr int kWrcSpCurves = 8;
constexpr int kWrcSpCorners = 4;
constexpr int kWrcSpGammaClasses = 3;

// Chart identification: each chart belongs to one gamma class (gamma 5, 15,
// 50); the charts of a class are numbered consecutively in rising rho.
struct WrcSpChartIds {
    Array1<float, kWrcSpCharts> gamma;
    Array1<float, kWrcSpCharts> rho;
    Array1<std::int64_t, kWrcSpGammaClasses> first_chart;
    Array1<std::int64_t, kWrcSpGammaClasses> last_chart;
};
extern const WrcSpChartIds WRC_SP_CHARTS;

// The values of one curve at the four corners (element = corner).
using WrcSpCornerValues = Array1<float, kWrcSpCorners>;

// A point-table reader of the charts `first`..`last`: reads the chart's
// curves 1-8 at U, linearly in U and logarithmically in the value, into
// element `corner` of curve1..curve8. A reading next to a 0 entry sets the
// curve's flag to 1 and leaves its value; flags are never cleared here. Any
// other chart number does nothing.
struct WrcSpChartReader {
    std::int64_t first, last;
    void operator()(const std::int64_t& chart, const std::int64_t& corner, const float& u, std::int64_t& flag1,
                    std::int64_t& flag2, std::int64_t& flag3, std::int64_t& flag4, std::int64_t& flag5,
                    std::int64_t& flag6, std::int64_t& flag7, std::int64_t& flag8, WrcSpCornerValues& curve1,
                    WrcSpCornerValues& curve2, WrcSpCornerValues& curve3, WrcSpCornerValues& curve4,
                    WrcSpCornerValues& curve5, WrcSpCornerValues& curve6, WrcSpCornerValues& curve7,
                    WrcSpCornerValues& curve8) const;
};

// B_WRCSPD2 reads charts 1-5, B_WRCSPD3 charts 6-10.
inline constexpr WrcSpChartReader B_WRCSPD2{1, 5};
inline constexpr WrcSpChartReader B_WRCSPD3{6, kWrcSpCharts};

// B_WRCSPD1: the chart's curve fits at U into element `corner` of
// curve1..curve8 (nozzle-load method 6). Chart numbers outside 1-10 do
// nothing. A fit that is not shipped gives 0.
void B_WRCSPD1(const std::int64_t& chart, const std::int64_t& corner, const float& u, WrcSpCornerValues& curve1,
               WrcSpCornerValues& curve2, WrcSpCornerValues& curve3, WrcSpCornerValues& curve4,
               WrcSpCornerValues& curve5, WrcSpCornerValues& curve6, WrcSpCornerValues& curve7,
               WrcSpCornerValues& curve8);
