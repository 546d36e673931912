// Chart values of WRC Bulletin 107, "Local Stresses in Spherical and
// Cylindrical Shells due to External Loadings" (Welding Research Council),
// Figs. SP-1 to SP-10 and SM-1 to SM-10: hollow attachment on a spherical
// shell, one chart per pair of gamma (nozzle mean radius over nozzle wall)
// and rho (shell wall over nozzle wall).
//
// Source and what is shipped. The ordinates are readings of the bulletin's
// figures at the U grids below. The bulletin is copyrighted and no
// publication of its curve values that may be reproduced is known (WRC
// Bulletin 537, which gives equations for the curves, is copyrighted too), so
// only a sample is shipped: chart 1 (SP-1 and SM-1) whole and the fits A4 and
// B4 of chart 1. Every other ordinate is 0, which the chart reading treats as
// "no reading", and every other fit is zeros ("no fit"): a nozzle that needs
// them gets incomplete chart values and no local-load result. An
// installation that holds the bulletin enters its readings in the rows
// below; no value may be guessed or read off a copy of a figure that may not
// be reproduced.
//
// Where the figures themselves have no value the entry stays 0 when readings
// are added (the curve ends on the figure):
//   charts 1, 4, 5, 6, 7, 9  curve 7             at U 0.05
//   chart 2                  curve 7             at U 0.05, 0.15
//   chart 3                  curves 6 and 8      at U 2.1, 2.2
//   chart 3                  curve 7             at U 0.05, 0.15, 1.8, 2.1, 2.2
//   chart 8                  curves 1-4, 7, 8    at U 1.5, 1.8, 2.1, 2.2
//   chart 10                 curve 2             at U 1.35, 1.5, 1.8, 2.1, 2.2
#include "nozzles/wrc/sphere_hollow_chart_data.h"

#include <cmath>

#include "nozzles/wrc/chart_interpolation.h"
#include "report/interpolation.h"

const WrcSpChartIds WRC_SP_CHARTS = {
    // chart     1      2  3  4  5   6   7   8   9   10
    .gamma = {{{5, 5, 5, 5, 15, 15, 15, 15, 50, 50}}},
    .rho = {{{0.25f, 1, 2, 4, 1, 2, 4, 10, 4, 10}}},
    // gamma classes 1 (gamma 5), 2 (15), 3 (50)
    .first_chart = {{{1, 5, 9}}},
    .last_chart = {{{4, 8, 10}}},
};

namespace {

constexpr int kMaxPoints = 12;

// U grids.
struct Grid {
    std::int64_t points;
    float u[kMaxPoints];
};
constexpr Grid kG7 = {7, {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f, 1.1f}};
constexpr Grid kG10 = {10, {0.05f, 0.15f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.2f}};
constexpr Grid kG11 = {11, {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.2f}};
constexpr Grid kG12 = {12, {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f, 1.2f, 1.35f, 1.5f, 1.8f, 2.1f, 2.2f}};

// Grid of each chart for curves 1-4 (radial load) and 5-8 (moment).
struct ChartGrids {
    const Grid* load;
    const Grid* moment;
};
constexpr ChartGrids kGrids[kWrcSpCharts] = {
    {&kG10, &kG11}, {&kG10, &kG11}, {&kG10, &kG12}, {&kG7, &kG7},   {&kG10, &kG11},
    {&kG10, &kG11}, {&kG10, &kG11}, {&kG12, &kG12}, {&kG10, &kG11}, {&kG12, &kG11},
};

// Ordinates, chart by chart, curve by curve, one per grid point.
constexpr float kOrdinates[kWrcSpCharts][kWrcSpCurves][kMaxPoints] = {
    {
        // chart 1 (gamma 5, rho 0.25), SP-1 on G10, SM-1 on G11
        {0.175f, 0.14f, 0.105f, 0.067f, 0.046f, 0.0338f, 0.0255f, 0.0204f, 0.0163f, 0.015f},
        {0.39f, 0.23f, 0.145f, 0.08f, 0.051f, 0.036f, 0.026f, 0.0195f, 0.0146f, 0.0133f},
        {0.22f, 0.19f, 0.15f, 0.099f, 0.069f, 0.049f, 0.0375f, 0.029f, 0.0245f, 0.0238f},
        {0.12f, 0.07f, 0.043f, 0.022f, 0.014f, 0.0096f, 0.007f, 0.0056f, 0.0052f, 0.0052f},
        {0.25f, 0.15f, 0.112f, 0.092f, 0.076f, 0.052f, 0.035f, 0.025f, 0.0183f, 0.0135f, 0.012f},
        {2.9f, 1.13f, 0.47f, 0.28f, 0.187f, 0.1f, 0.059f, 0.0355f, 0.0225f, 0.0157f, 0.014f},
        {0, 0.04f, 0.11f, 0.105f, 0.096f, 0.07f, 0.048f, 0.033f, 0.023f, 0.0168f, 0.015f},
        {1, 0.3f, 0.145f, 0.085f, 0.056f, 0.029f, 0.0168f, 0.0104f, 0.0068f, 0.0047f, 0.0042f},
    },
    // charts 2 to 10: no readings shipped
};

// Curve fits, ten coefficients c1..c10 of
//   value(U) = (c1 + c3 U + c5 U^2 + c7 U^3 + c9 U^4) / (1 + c2 U + c4 U^2 + c6 U^3 + c8 U^4 + c10 U^5),
// set A (six fits) for the radial-load curves and set B (seven; the seventh
// is never used) for the moment curves. Fits of zeros are not shipped.
constexpr int kFitsA = 6, kFitsB = 7, kCoefficients = 10;
constexpr float kFitA[kWrcSpCharts][kFitsA][kCoefficients] = {
    {
        // chart 1; A4 reads 0.1811 at U 0.05 and 0.0342 at U 1.2 where the
        // figure reads 0.175 and 0.0338
        {}, {}, {},
        {0.21322836f, 4.2050447f, 0.10916995f, 5.4913964f, 1.4080117f, 24.926977f, -0.2440155f, 0, 0, 0},
        {}, {},
    },
};
constexpr float kFitB[kWrcSpCharts][kFitsB][kCoefficients] = {
    {
        // chart 1
        {}, {}, {},
        {48.22499f, 3880.8867f, 626.1306f, 44477.207f, 4895.879f, 3024.9995f, -387.79846f, 59637.348f, 0, 0},
        {}, {}, {},
    },
};

// Which fit serves which curve: curves 1-4 take fit k of set A, curves 5-8
// fit k of set B.
constexpr int kFitOf[kWrcSpCharts][kWrcSpCurves] = {
    {4, 1, 6, 2, 4, 1, 5, 2}, {4, 1, 6, 2, 3, 1, 4, 2}, {3, 1, 5, 2, 3, 1, 4, 2}, {4, 1, 6, 3, 4, 1, 5, 3},
    {4, 1, 6, 2, 3, 1, 4, 2}, {3, 1, 5, 2, 3, 1, 5, 2}, {3, 1, 5, 2, 4, 1, 6, 3}, {4, 1, 6, 3, 4, 1, 6, 3},
    {4, 1, 6, 3, 3, 1, 5, 2}, {4, 1, 6, 3, 4, 1, 6, 3},
};

double fit_value(const float (&c)[kCoefficients], double u) {
    const double numerator = c[0] + c[2] * u + c[4] * u * u + c[6] * u * u * u + c[8] * u * u * u * u;
    const double denominator =
        1.0 + c[1] * u + c[3] * u * u + c[5] * u * u * u + c[7] * u * u * u * u + c[9] * u * u * u * u * u;
    const double value = numerator / denominator;
    return std::isfinite(value) ? value : 0.0;
}

// Reads curves 1-8 of `chart` (1-10) at U into element `corner`.
void read_chart(std::int64_t chart, std::int64_t corner, float u, std::int64_t* const (&flags)[kWrcSpCurves],
                WrcSpCornerValues* const (&curves)[kWrcSpCurves]) {
    static constexpr float kParameter[1] = {0.0f};
    const ChartGrids& grids = kGrids[chart - 1];
    for (int c = 0; c < kWrcSpCurves; ++c) {
        const Grid& grid = c < 4 ? *grids.load : *grids.moment;
        NZLCHA(grid.u, kOrdinates[chart - 1][c], kParameter, grid.points, 1, interp::kLogY, u, kParameter[0],
               (*curves[c])(corner), *flags[c]);
    }
}

}  // namespace

void WrcSpChartReader::operator()(const std::int64_t& chart, const std::int64_t& corner, const float& u,
                                  std::int64_t& flag1, std::int64_t& flag2, std::int64_t& flag3, std::int64_t& flag4,
                                  std::int64_t& flag5, std::int64_t& flag6, std::int64_t& flag7, std::int64_t& flag8,
                                  WrcSpCornerValues& curve1, WrcSpCornerValues& curve2, WrcSpCornerValues& curve3,
                                  WrcSpCornerValues& curve4, WrcSpCornerValues& curve5, WrcSpCornerValues& curve6,
                                  WrcSpCornerValues& curve7, WrcSpCornerValues& curve8) const {
    if (chart < first || chart > last) return;
    read_chart(chart, corner, u, {&flag1, &flag2, &flag3, &flag4, &flag5, &flag6, &flag7, &flag8},
               {&curve1, &curve2, &curve3, &curve4, &curve5, &curve6, &curve7, &curve8});
}

void B_WRCSPD1(const std::int64_t& chart, const std::int64_t& corner, const float& u, WrcSpCornerValues& curve1,
               WrcSpCornerValues& curve2, WrcSpCornerValues& curve3, WrcSpCornerValues& curve4,
               WrcSpCornerValues& curve5, WrcSpCornerValues& curve6, WrcSpCornerValues& curve7,
               WrcSpCornerValues& curve8) {
    if (chart < 1 || chart > kWrcSpCharts) return;
    // Fits A1-A6 and B1-B6 at U (B7 is not used).
    float a[kFitsA] = {}, b[kFitsA] = {};
    for (int k = 0; k < kFitsA; ++k) {
        a[k] = static_cast<float>(fit_value(kFitA[chart - 1][k], u));
        b[k] = static_cast<float>(fit_value(kFitB[chart - 1][k], u));
    }
    WrcSpCornerValues* const curves[kWrcSpCurves] = {&curve1, &curve2, &curve3, &curve4,
                                                     &curve5, &curve6, &curve7, &curve8};
    const int* fit = kFitOf[chart - 1];
    for (int c = 0; c < kWrcSpCurves; ++c) (*curves[c])(corner) = c < 4 ? a[fit[c] - 1] : b[fit[c] - 1];
}
