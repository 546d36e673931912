#include "nozzles/wrc/cylinder_charts.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/fixed_array.h"
#include "common/run_control.h"
#include "common/wrc_fit_flags.h"
#include "nozzles/wrc/chart_interpolation.h"
#include "nozzles/wrc/cylinder_chart_data.h"
#include "report/interpolation.h"
#include "common/whole_number.h"

namespace {

constexpr int kSlots = 18;
constexpr int kBetaWords = 12;
constexpr float kBetaMin = 0.01f, kBetaMax = 0.5f;
constexpr float kGammaMin = 5.0f, kGammaMax = 300.0f;
constexpr std::int64_t kFirstNozzle = 60;

// WRC_FIT_SWITCH: 1 when the calculation driver runs nozzle-load method 6.
float wrc_fit_switch() { return ZARR20(slot::kTubesheetTubeSide); }

// Figure numbers in the order of the fitted values.
enum Figure {
    k1A = 1, k2A, k3A, k4A, k1B, k1B1, k2B, k2B1, k3B, k4B, k1C, k1C1, k2C, k2C1, k3C, k4C,
};

// Figure and beta word of each chart slot: phi quantities at A/B (1-6), C/D
// (7-9), x quantities at A/B (10-15), C/D (16-18).
struct Slot {
    int figure;
    int beta_word;
};
constexpr Slot kSlotSource[kSlots] = {
    {k4C, 1},  {k2C1, 2}, {k3A, 3},  {k1A, 4},  {k3B, 5},  {k1B, 6},  {k3C, 1},  {k1C, 2},   {k1B1, 6},
    {k3C, 7},  {k1C1, 8}, {k4A, 9},  {k2A, 10}, {k4B, 11}, {k2B, 12}, {k4C, 7},  {k2C, 8},   {k2B1, 12},
};

// The rational fit at beta from one 32-bit coefficient row: powers of beta
// in 32-bit arithmetic, the quotient in 64-bit. A quotient that is not a
// number (a zero denominator) is no value.
float fit_value(const Array2<float, kWrcMaxGammaCurves, kWrcFitCoefficients>& work, std::int64_t row, float beta) {
    const float b1 = beta, b2 = b1 * beta, b3 = b2 * beta, b4 = b3 * beta, b5 = b4 * beta;
    auto c = [&](std::int64_t j) { return static_cast<double>(work(row, j)); };
    const double numerator = c(1) + c(3) * b1 + c(5) * b2 + c(7) * b3 + c(9) * b4;
    const double denominator = 1.0 + c(2) * b1 + c(4) * b2 + c(6) * b3 + c(8) * b4 + c(10) * b5;
    const double y = numerator / denominator;
    return std::isfinite(y) ? static_cast<float>(y) : 0.0f;
}

}  // namespace

void B_WRCCRV(const float& beta, const float& gamma, float* fitted) {
    for (int k = 1; k <= kWrcCylFigures; ++k) {
        const WrcCylFit* fit = WRC_CYL_FITS(kWrcCylFigureNames.substr(static_cast<std::size_t>(4 * (k - 1)), 4));
        if (fit == nullptr) continue;

        // The figure's rows, rounded to 32-bit reals, row r coefficient j.
        Array2<float, kWrcMaxGammaCurves, kWrcFitCoefficients> work{};
        for (std::int64_t r = 1; r <= fit->rows; ++r) {
            for (std::int64_t j = 1; j <= kWrcFitCoefficients; ++j) {
                const std::int64_t at = fit->coefficient_major ? (j - 1) * fit->rows + (r - 1)
                                                               : (r - 1) * kWrcFitCoefficients + (j - 1);
                work(r, j) = fit->coefficients != nullptr ? static_cast<float>(fit->coefficients[at])
                                                          : fit->coefficients_32[at];
            }
        }
        Array1<float, kWrcMaxGammaCurves> y{};
        for (std::int64_t r = 1; r <= fit->rows; ++r) y(r) = fit_value(work, r, beta);

        std::int64_t row = 0;
        for (std::int64_t r = 1; r <= fit->rows && row == 0; ++r)
            if (fit->gamma[r - 1] >= gamma) row = r;
        if (row == 0) continue;  // gamma above the last curve: no value
        if (row == 1) {
            fitted[k - 1] = y(1);
            continue;
        }
        const float upper = std::max(y(row), 0.0f), lower = std::max(y(row - 1), 0.0f);
        if (upper == 0.0f || lower == 0.0f) continue;
        float at_gamma = gamma;
        B_INTERP(fit->gamma[row - 1], upper, fit->gamma[row - 2], lower, at_gamma, fitted[k - 1], interp::kLogY,
                 interp::kYFromX);
    }
}

void B_WRCCYL(const float& gamma, const float& beta, std::int64_t& status, float* beta_words, float* values) {
    status = 0;
    Array1<float, kSlots> working{};
    for (int s = 0; s < kSlots; ++s) values[s] = 0.0f;

    if (beta < kBetaMin || beta > kBetaMax || gamma < kGammaMin || gamma > kGammaMax) {
        status = 1;
    } else {
        for (int w = 0; w < kBetaWords; ++w) beta_words[w] = beta;
        for (int s = 1; s <= kSlots; ++s) {
            const Slot& slot = kSlotSource[s - 1];
            const WrcCylChart& chart = WRC_CYL_CHARTS(slot.figure);
            NZLCHA(WRC_CYL_BETA, chart.values, chart.gamma, kWrcBetaPoints, chart.curves, interp::kLogY,
                   beta_words[slot.beta_word - 1], gamma, working(s), status);
        }
    }

    // Fitted values of the sixteen figures; those that cannot be formed stay 0.
    float fitted[kWrcCylFigures] = {};
    B_WRCCRV(beta, gamma, fitted);
    if (status == 1 || wrc_fit_switch() == 1.0f) {
        for (int s = 1; s <= kSlots; ++s) working(s) = fitted[kSlotSource[s - 1].figure - 1];
        // The local-load run goes on with fitted values only when its flag
        // is set, so the flag stands for a complete set; a fit of 0 would
        // drop a stress from the check.
        const bool complete = std::all_of(std::begin(fitted), std::end(fitted), [](float v) { return v > 0.0f; });
        if (!complete) {
            status = 1;
        } else if (status == 1) {
            const auto nozzle = whole_number(CURRENT_COMPONENT()) - kFirstNozzle;
            WRC_FIT_FLAGS(std::max<std::int64_t>(nozzle, 1)) = 1;
        }
    }

    for (int s = 1; s <= kSlots; ++s) values[s - 1] = working(s);
}
