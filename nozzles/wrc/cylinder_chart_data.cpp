// Chart values of WRC Bulletin 107, "Local Stresses in Spherical and
// Cylindrical Shells due to External Loadings" (Welding Research Council),
// Figs. 1A, 2A, 3A, 4A, 1B, 1B-1, 2B, 2B-1, 3B, 4B, 1C, 1C-1, 2C, 2C-1, 3C
// and 4C: round hollow attachment on a cylindrical shell.
//
// Source and what is shipped. The values are readings of the bulletin's
// figures at the beta grid below, one curve per gamma. The bulletin is
// copyrighted and no publication of its curve values that may be reproduced
// is known (WRC Bulletin 537, which gives equations for the curves, is
// copyrighted too), so only a few sample curves are shipped: 3C and 4C at
// gamma 5 and 300, 1C at gamma 5, 3A and 2C-1 at gamma 300, and one fit row,
// 4C at gamma 5. Every other entry is 0, which the chart reading treats as
// "no reading": a nozzle that needs one gets incomplete chart values and no
// local-load result. An installation that holds the bulletin enters its
// readings in the rows below; no value may be guessed or read off a copy of
// a figure that may not be reproduced.
//
// Where a figure itself has no value, its entry stays 0 when readings are
// added: beta 0.01 of 1A, 2A, 1B, 1B-1, 2B, 2B-1, 1C and 1C-1, and beta
// 0.42 to 0.50 of the gamma 150, 200 and 300 curves of 2C-1 and 1C-1.
#include "nozzles/wrc/cylinder_chart_data.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

constexpr float kBetaGrid[kWrcBetaPoints] = {0.01f, 0.03f, 0.06f, 0.12f, 0.18f, 0.24f,
                                             0.30f, 0.36f, 0.42f, 0.48f, 0.50f};
// 3C and 1A have five gamma curves, the other figures twelve.
constexpr float kGammaFive[5] = {5, 15, 50, 100, 300};
constexpr float kGammaTwelve[12] = {5, 7.5f, 10, 15, 25, 35, 50, 75, 100, 150, 200, 300};

// The chart reading takes an abscissa table laid out like the value table,
// so the beta grid is repeated for every curve.
constexpr std::array<float, kWrcMaxGammaCurves * kWrcBetaPoints> beta_per_curve() {
    std::array<float, kWrcMaxGammaCurves * kWrcBetaPoints> table{};
    for (std::size_t c = 0; c < kWrcMaxGammaCurves; ++c)
        for (std::size_t k = 0; k < kWrcBetaPoints; ++k) table[c * kWrcBetaPoints + k] = kBetaGrid[k];
    return table;
}
constexpr auto kBetaTable = beta_per_curve();

// One curve of a figure: its gamma and its values at the eleven beta points.
struct Reading {
    float gamma;
    float at_beta[kWrcBetaPoints];
};

// Not constexpr: a reading whose gamma is no curve of its figure stops the
// build instead of vanishing from the table.
inline void reading_gamma_is_no_curve_of_the_figure() {}

// A figure's value table, curve after curve in rising gamma: the readings
// given, 0 everywhere else.
template <std::size_t Curves>
constexpr std::array<float, Curves * kWrcBetaPoints> figure(const float (&gamma)[Curves],
                                                             std::initializer_list<Reading> readings) {
    std::array<float, Curves * kWrcBetaPoints> table{};
    for (const Reading& r : readings) {
        bool placed = false;
        for (std::size_t c = 0; c < Curves; ++c) {
            if (gamma[c] != r.gamma) continue;
            for (std::size_t k = 0; k < kWrcBetaPoints; ++k) table[c * kWrcBetaPoints + k] = r.at_beta[k];
            placed = true;
        }
        if (!placed) reading_gamma_is_no_curve_of_the_figure();
    }
    return table;
}

// The figures that ship readings, each {gamma, {values at beta 0.01, 0.03,
// ..., 0.50}} per shipped curve. The others share one table of zeros: no
// reading.
constexpr std::array<float, kWrcMaxGammaCurves * kWrcBetaPoints> kNoReadings{};
const float* const kNone = kNoReadings.data();

constexpr auto k3A = figure(kGammaTwelve, {
    {300, {2, 8, 13, 12, 7.9f, 5.2f, 3.9f, 3.1f, 2.55f, 2.12f, 2}},
});
constexpr auto k1C = figure(kGammaTwelve, {
    {5, {0, 0.34f, 0.274f, 0.2f, 0.156f, 0.126f, 0.105f, 0.087f, 0.0735f, 0.0615f, 0.058f}},
});
constexpr auto k2C1 = figure(kGammaTwelve, {
    {300, {0.18f, 0.103f, 0.05f, 0.018f, 0.009f, 0.0048f, 0.0028f, 0.0017f, 0, 0, 0}},
});
constexpr auto k3C = figure(kGammaFive, {
    {5, {1.05f, 1.04f, 1.03f, 0.99f, 0.93f, 0.88f, 0.81f, 0.74f, 0.68f, 0.62f, 0.6f}},
    {300, {62, 48, 33.5f, 15.5f, 7.7f, 4.5f, 3, 2.15f, 1.61f, 1.28f, 1.2f}},
});
constexpr auto k4C = figure(kGammaTwelve, {
    {5, {1.05f, 1.05f, 1.05f, 1.01f, 0.97f, 0.92f, 0.88f, 0.84f, 0.8f, 0.77f, 0.76f}},
    {300, {60, 54, 45.5f, 33.5f, 25, 18.5f, 13.6f, 10, 7.5f, 5.6f, 5}},
});

// In the order of kWrcCylFigureNames.
const WrcCylChart kCharts[kWrcCylFigures] = {
    // 1A, 2A, 3A, 4A
    {5, kGammaFive, kNone}, {12, kGammaTwelve, kNone}, {12, kGammaTwelve, k3A.data()}, {12, kGammaTwelve, kNone},
    // 1B, 1B-1, 2B, 2B-1
    {12, kGammaTwelve, kNone}, {12, kGammaTwelve, kNone}, {12, kGammaTwelve, kNone}, {12, kGammaTwelve, kNone},
    // 3B, 4B, 1C, 1C-1
    {12, kGammaTwelve, kNone}, {12, kGammaTwelve, kNone}, {12, kGammaTwelve, k1C.data()}, {12, kGammaTwelve, kNone},
    // 2C, 2C-1, 3C, 4C
    {12, kGammaTwelve, kNone}, {12, kGammaTwelve, k2C1.data()}, {5, kGammaFive, k3C.data()}, {12, kGammaTwelve, k4C.data()},
};

// Fits of the same curves, one row per gamma curve (c1..c10). Only the 4C
// row at gamma 5 is shipped; it reads 1.034 at beta 0.12 where the figure
// reads 1.01. Rows of zeros are "no fit" (the fit is 0 everywhere).
constexpr std::size_t kFiveRows = 5 * kWrcFitCoefficients;
constexpr std::size_t kTwelveRows = 12 * kWrcFitCoefficients;
constexpr double kFit1A[kFiveRows] = {};  // coefficient-major
constexpr double kFit2A[kTwelveRows] = {};
constexpr double kFit3A[kTwelveRows] = {};
constexpr float kFit4A[kTwelveRows] = {};  // held in 32-bit reals
constexpr double kFit1B[kTwelveRows] = {};
constexpr double kFit1B1[kTwelveRows] = {};
constexpr double kFit2B[kTwelveRows] = {};
constexpr double kFit2B1[kTwelveRows] = {};
constexpr double kFit3B[kTwelveRows] = {};
constexpr double kFit4B[kTwelveRows] = {};
constexpr double kFit1C[kTwelveRows] = {};
constexpr double kFit1C1[kTwelveRows] = {};
constexpr double kFit2C[kTwelveRows] = {};
constexpr double kFit2C1[kTwelveRows] = {};
constexpr double kFit3C[kFiveRows] = {};  // coefficient-major
constexpr double kFit4C[kTwelveRows] = {
    // gamma 5
    1.071409, 15.777386, 17.904195, -24.523177, -45.034971, -18.674439, 12.509478, 0, 0, 0,
    // gamma 7.5 to 300: no fit shipped
};

const WrcCylFit kFits[kWrcCylFigures] = {
    {"1A  ", 5, kGammaFive, kFit1A, nullptr, true},
    {"2A  ", 12, kGammaTwelve, kFit2A, nullptr, false},
    {"3A  ", 12, kGammaTwelve, kFit3A, nullptr, false},
    {"4A  ", 12, kGammaTwelve, nullptr, kFit4A, false},
    {"1B  ", 12, kGammaTwelve, kFit1B, nullptr, false},
    {"1B-1", 12, kGammaTwelve, kFit1B1, nullptr, false},
    {"2B  ", 12, kGammaTwelve, kFit2B, nullptr, false},
    {"2B-1", 12, kGammaTwelve, kFit2B1, nullptr, false},
    {"3B  ", 12, kGammaTwelve, kFit3B, nullptr, false},
    {"4B  ", 12, kGammaTwelve, kFit4B, nullptr, false},
    {"1C  ", 12, kGammaTwelve, kFit1C, nullptr, false},
    {"1C-1", 12, kGammaTwelve, kFit1C1, nullptr, false},
    {"2C  ", 12, kGammaTwelve, kFit2C, nullptr, false},
    {"2C-1", 12, kGammaTwelve, kFit2C1, nullptr, false},
    {"3C  ", 5, kGammaFive, kFit3C, nullptr, true},
    {"4C  ", 12, kGammaTwelve, kFit4C, nullptr, false},
};

}  // namespace

const float* const WRC_CYL_BETA = kBetaTable.data();

const WrcCylChart& WRC_CYL_CHARTS(int figure) {
    static const WrcCylChart kNoFigure{1, kGammaFive, kNone};
    if (figure < 1 || figure > kWrcCylFigures) return kNoFigure;
    return kCharts[figure - 1];
}

const WrcCylFit* WRC_CYL_FITS(std::string_view name) {
    for (const WrcCylFit& fit : kFits)
        if (fit.name == name) return &fit;
    return nullptr;
}
