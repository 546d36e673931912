// WRC cylinder chart values: the shipped figure readings through the chart
// reading, the curve fits, and B_WRCCYL's fall-back on the fits with the
// nozzle's fit flag, which stands only for a complete set of fitted values.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/wrc_fit_flags.h"
#include "nozzles/wrc/chart_interpolation.h"
#include "nozzles/wrc/cylinder_chart_data.h"
#include "nozzles/wrc/cylinder_charts.h"
#include "report/interpolation.h"

namespace {

// Figure numbers in the order of the fitted values.
constexpr int k3A = 3, k1C = 11, k2C1 = 14, k3C = 15, k4C = 16;

class CylinderCharts : public ::testing::Test {
protected:
    void SetUp() override {
        reset_run_state();
        CURRENT_COMPONENT() = 63.0f;  // nozzle 3
    }
    void TearDown() override { reset_run_state(); }
};

TEST_F(CylinderCharts, ShippedReadingsThroughTheChartReading) {
    struct Case {
        const char* what;
        int figure;
        float beta, gamma;
        float expected;
    };
    const Case cases[] = {
        {"4C gamma 5 at a grid point", k4C, 0.12f, 5.0f, 1.01f},
        {"3C gamma 5 at a grid point", k3C, 0.12f, 5.0f, 0.99f},
        // sqrt(1.01*0.97), halfway between beta 0.12 and 0.18
        {"4C gamma 5 between points", k4C, 0.15f, 5.0f, 0.989798f},
        {"1C gamma 5", k1C, 0.06f, 5.0f, 0.274f},
        // The gamma-300 rows are the last curves of their figures; a gamma
        // beyond 300 reads them alone (a gamma of exactly 300 also needs the
        // curve below). 3C, five curves: sqrt(33.5*15.5)
        {"3C gamma 300 between points", k3C, 0.09f, 301.0f, 22.787058f},
        {"4C gamma 300 at beta 0.5", k4C, 0.5f, 301.0f, 5.0f},
        {"3A gamma 300", k3A, 0.06f, 301.0f, 13.0f},
        {"2C-1 gamma 300", k2C1, 0.36f, 301.0f, 0.0017f},
    };
    for (const Case& c : cases) {
        const WrcCylChart& chart = WRC_CYL_CHARTS(c.figure);
        float value = 0.0f;
        std::int64_t status = 0;
        NZLCHA(WRC_CYL_BETA, chart.values, chart.gamma, kWrcBetaPoints, chart.curves, interp::kLogY, c.beta, c.gamma,
               value, status);
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_NEAR(value, c.expected, 1e-5f * c.expected) << c.what;
    }
}

TEST_F(CylinderCharts, PointsWithoutAReading) {
    struct Case {
        const char* what;
        int figure;
        float beta, gamma;
    };
    const Case cases[] = {
        {"1C has no value at beta 0.01", k1C, 0.02f, 5.0f},
        {"a grid point brackets the point before it", k1C, 0.03f, 5.0f},
        {"gamma 300 brackets the gamma-200 curve", k4C, 0.12f, 300.0f},
        {"2C-1 at gamma 300 ends before beta 0.42", k2C1, 0.40f, 301.0f},
        {"3C gamma 100 is not shipped", k3C, 0.12f, 200.0f},
        {"4C gamma 7.5 is not shipped", k4C, 0.12f, 6.0f},
        {"3A gamma 5 is not shipped", k3A, 0.12f, 5.0f},
    };
    for (const Case& c : cases) {
        const WrcCylChart& chart = WRC_CYL_CHARTS(c.figure);
        float value = -1.0f;
        std::int64_t status = 0;
        NZLCHA(WRC_CYL_BETA, chart.values, chart.gamma, kWrcBetaPoints, chart.curves, interp::kLogY, c.beta, c.gamma,
               value, status);
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_EQ(value, -1.0f) << c.what;
    }
}

TEST_F(CylinderCharts, CurveFits) {
    // 4C at gamma 5, beta 0.12:
    // (1.071409 + 17.904195*0.12 - 45.034971*0.0144 + 12.509478*0.001728)
    //   / (1 + 15.777386*0.12 - 24.523177*0.0144 - 18.674439*0.001728) = 2.593024/2.507883
    constexpr float k4CAt012 = 1.033950f;
    struct Case {
        const char* what;
        float beta, gamma;
        float expected_4c;  // -1: not written
        float expected_other;
    };
    const Case cases[] = {
        {"gamma 5 takes the gamma-5 rows", 0.12f, 5.0f, k4CAt012, 0.0f},
        {"gamma below 5 takes them too", 0.12f, 4.99f, k4CAt012, 0.0f},
        // beta 0.01: (1.071409 + 0.179042 - 0.004503 + 0.0000125) / (1 + 0.157774 - 0.002452 - 0.0000187)
        {"beta 0.01", 0.01f, 5.0f, 1.078470f, 0.0f},
        // between gamma 5 and 7.5 the 7.5 row has no fit: nothing written
        {"between two rows, one without a fit", 0.12f, 6.0f, -1.0f, -1.0f},
        {"gamma above the last row", 0.12f, 300.01f, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        std::array<float, kWrcCylFigures> fitted;
        fitted.fill(-1.0f);
        B_WRCCRV(c.beta, c.gamma, fitted.data());
        EXPECT_NEAR(fitted[k4C - 1], c.expected_4c, 2e-6f) << c.what;
        for (int k = 1; k < k4C; ++k) EXPECT_EQ(fitted[k - 1], c.expected_other) << c.what << ", figure " << k;
    }
}

// The values B_WRCCYL answers, its status and the flag of nozzle 3.
struct Answer {
    std::int64_t status = -1;
    std::array<float, 12> beta_words{};
    std::array<float, 18> values{};
};
Answer wrccyl(float gamma, float beta) {
    Answer a;
    a.beta_words.fill(9.0f);
    a.values.fill(9.0f);
    B_WRCCYL(gamma, beta, a.status, a.beta_words.data(), a.values.data());
    return a;
}

TEST_F(CylinderCharts, WithoutACompleteSetOfFitsTheValuesAreIncomplete) {
    // 4C at gamma 5: the fit at beta (see CurveFits); at beta 0.005:
    // (1.071409 + 0.089521 - 0.001126 + 0.0000016) / (1 + 0.078887 - 0.000613 - 0.0000023)
    struct Case {
        const char* what;
        float gamma, beta;
        float slot_4c;      // slots 1 and 16 take the 4C fit
        bool beta_words_set;
    };
    const Case cases[] = {
        {"on the charts, but most figures have no reading", 5.0f, 0.12f, 1.033950f, true},
        {"beta below the charts", 5.0f, 0.005f, 1.075616f, false},
        {"gamma below the charts", 4.99f, 0.12f, 1.033950f, false},
        {"gamma above the charts: no fit can be formed", 300.01f, 0.12f, 0.0f, false},
        // (1.071409 + 9.131139 - 11.713596 + 1.659395) / (1 + 8.046467 - 6.378478 - 2.477183)
        {"beta above the charts", 5.0f, 0.51f, 0.777479f, false},
    };
    for (const Case& c : cases) {
        reset_run_state();
        CURRENT_COMPONENT() = 63.0f;
        const Answer a = wrccyl(c.gamma, c.beta);
        EXPECT_EQ(a.status, 1) << c.what;
        EXPECT_EQ(WRC_FIT_FLAGS(3), 0) << c.what;
        for (int s = 1; s <= 18; ++s) {
            const float expected = (s == 1 || s == 16) ? c.slot_4c : 0.0f;
            // The fit's coefficients and powers of beta are 32-bit reals.
            EXPECT_NEAR(a.values[s - 1], expected, 1e-5f) << c.what << " slot " << s;
        }
        for (float w : a.beta_words) EXPECT_EQ(w, c.beta_words_set ? c.beta : 9.0f) << c.what;
    }
}

TEST_F(CylinderCharts, TheFitSwitchWithIncompleteFitsDoesNotPassZeros) {
    ZARR20(slot::kTubesheetTubeSide) = 1.0f;  // nozzle-load method 6
    const Answer a = wrccyl(5.0f, 0.12f);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(WRC_FIT_FLAGS(3), 0);
    EXPECT_NEAR(a.values[0], 1.033950f, 2e-6f);
}

TEST_F(CylinderCharts, TheFitFlagsStartEveryRunCleared) {
    WRC_FIT_FLAGS(10) = 1;
    reset_run_state();
    for (std::int64_t n = 1; n <= kWrcFitFlags; ++n) EXPECT_EQ(WRC_FIT_FLAGS(n), 0);
}

}  // namespace
