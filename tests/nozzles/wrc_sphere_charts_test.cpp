// WRC sphere chart values: the solid-attachment charts SR-2 and SR-3
// (B_WRCSPH), the chart readers and fits of the hollow-attachment charts
// (B_WRCSPD1-3) and the hollow-attachment values interpolated over rho and
// gamma (B_WRCSPHH), with the curves that have no reading.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "common/raw_input.h"
#include "common/run_reset.h"
#include "nozzles/wrc/sphere_hollow_chart_data.h"
#include "nozzles/wrc/sphere_hollow_charts.h"
#include "nozzles/wrc/sphere_solid_charts.h"

namespace {

class SphereCharts : public ::testing::Test {
protected:
    void SetUp() override { reset_run_state(); }
    void TearDown() override { reset_run_state(); }
};

using Slots = std::array<float, 18>;

Slots filled(float v) {
    Slots s;
    s.fill(v);
    return s;
}

// The slot pairs that one sphere curve fills for both moments, and the
// second values that only cylinders use.
void expect_sphere_layout(const Slots& v, const char* what) {
    EXPECT_EQ(v[3 - 1], v[5 - 1]) << what;
    EXPECT_EQ(v[4 - 1], v[6 - 1]) << what;
    EXPECT_EQ(v[12 - 1], v[14 - 1]) << what;
    EXPECT_EQ(v[13 - 1], v[15 - 1]) << what;
    for (int s : {7, 8, 9, 16, 17, 18}) EXPECT_EQ(v[s - 1], 1.0f) << what << " slot " << s;
}

TEST_F(SphereCharts, SolidAttachment) {
    struct Case {
        const char* what;
        float u;
        int slot;
        float expected;
    };
    const Case cases[] = {
        {"first column, SR-2 Nx", 0.05f, 1, 0.3f},
        {"first column, SR-3 Mx", 0.05f, 4, 2.9f},
        {"first column, SR-2 Mx", 0.05f, 2, 0.45f},
        // sqrt(0.3*0.25), the log-linear mean of the first two points
        {"between the first two points", 0.1f, 1, 0.273861f},
        {"last column, SR-2 Mx", 2.2f, 2, 0.0099f},
        // halfway between U 0.5 and 1: sqrt(0.044*0.023), sqrt(0.073*0.022), sqrt(0.04*0.02)
        {"SR-3 Ny", 0.75f, 12, 0.031812f},
        {"SR-3 My", 0.75f, 13, 0.040075f},
        {"SR-2 Ny", 0.75f, 10, 0.028284f},
        // U 1.25, halfway between 1 and 1.5: sqrt(0.0101*0.0057)
        {"SR-2 My", 1.25f, 11, 0.0075875f},
        {"SR-3 Nx", 1.25f, 3, 0.054800f},  // sqrt(0.077*0.039)
    };
    for (const Case& c : cases) {
        Slots v = filled(-1.0f);
        std::int64_t status = -1;
        B_WRCSPH(c.u, status, v.data());
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_NEAR(v[c.slot - 1], c.expected, 2e-5f * c.expected) << c.what;
        expect_sphere_layout(v, c.what);
    }
    for (float u : {0.049f, 2.21f}) {
        Slots v = filled(7.0f);
        std::int64_t status = 0;
        B_WRCSPH(u, status, v.data());
        EXPECT_EQ(status, 1) << u;
        EXPECT_EQ(v, filled(7.0f)) << u;
    }
}

// One corner read by the chart readers: the eight curves' values at all
// four corners and their flags.
struct Corner {
    std::array<WrcSpCornerValues, 8> curve;
    std::array<std::int64_t, 8> flag{};
    Corner() {
        for (auto& c : curve) c.fill(-1.0f);
    }
    void read(const WrcSpChartReader& reader, std::int64_t chart, std::int64_t corner, float u) {
        reader(chart, corner, u, flag[0], flag[1], flag[2], flag[3], flag[4], flag[5], flag[6], flag[7], curve[0],
               curve[1], curve[2], curve[3], curve[4], curve[5], curve[6], curve[7]);
    }
    void fit(std::int64_t chart, std::int64_t corner, float u) {
        B_WRCSPD1(chart, corner, u, curve[0], curve[1], curve[2], curve[3], curve[4], curve[5], curve[6], curve[7]);
    }
    bool untouched() const {
        for (const auto& c : curve)
            for (float v : c)
                if (v != -1.0f) return false;
        for (std::int64_t f : flag)
            if (f != 0) return false;
        return true;
    }
};

TEST_F(SphereCharts, ChartOneReadings) {
    Corner at_first;
    at_first.read(B_WRCSPD2, 1, 2, 0.05f);
    // The first column; curve 7 has no value at U 0.05 and keeps its value.
    const float first[8] = {0.175f, 0.39f, 0.22f, 0.12f, 0.25f, 2.9f, -1.0f, 1.0f};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(at_first.curve[c](2), first[c]) << "curve " << c + 1;
        EXPECT_EQ(at_first.flag[c], c == 6 ? 1 : 0) << "curve " << c + 1;
        EXPECT_EQ(at_first.curve[c](1), -1.0f);  // only the named corner is written
    }

    Corner between;
    between.read(B_WRCSPD2, 1, 1, 0.2f);
    // exp(ln 0.14 + (ln 0.105 - ln 0.14)*(0.2 - 0.15)/(0.3 - 0.15))
    EXPECT_NEAR(between.curve[0](1), 0.127198f, 1e-6f);
    // G11 curve 7 between 0.15 (0.04) and 0.3 (0.11): 0.04*(0.11/0.04)^(1/3)
    EXPECT_NEAR(between.curve[6](1), 0.0560408f, 1e-6f);
    EXPECT_EQ(between.flag, (std::array<std::int64_t, 8>{}));

    Corner beyond;
    beyond.read(B_WRCSPD2, 1, 4, 3.0f);  // the last points
    EXPECT_EQ(beyond.curve[0](4), 0.015f);
    EXPECT_EQ(beyond.curve[7](4), 0.0042f);
}

TEST_F(SphereCharts, ChartReadersActOnTheirOwnChartsOnly) {
    struct Case {
        const char* what;
        bool spd2;
        std::int64_t chart;
    };
    const Case cases[] = {
        {"B_WRCSPD2 with chart 7", true, 7}, {"B_WRCSPD2 with chart 0", true, 0},
        {"B_WRCSPD3 with chart 2", false, 2}, {"B_WRCSPD3 with chart 11", false, 11},
    };
    for (const Case& c : cases) {
        Corner k;
        k.read(c.spd2 ? B_WRCSPD2 : B_WRCSPD3, c.chart, 1, 0.6f);
        EXPECT_TRUE(k.untouched()) << c.what;
    }
    for (std::int64_t chart : {0, 11}) {
        Corner k;
        k.fit(chart, 1, 0.6f);
        EXPECT_TRUE(k.untouched()) << chart;
    }
    // Chart 8 belongs to B_WRCSPD3; it ships without readings, so every
    // curve fails and keeps its value.
    Corner eight;
    eight.read(B_WRCSPD3, 8, 1, 0.6f);
    EXPECT_EQ(eight.flag, (std::array<std::int64_t, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(eight.curve[0](1), -1.0f);
}

TEST_F(SphereCharts, ChartOneFits) {
    struct Case {
        float u;
        float curve1;  // fit A4
        float curve5;  // fit B4
    };
    const Case cases[] = {
        // A4: (0.21322836 + 0.10916995*1.2 + 1.4080117*1.44 - 0.2440155*1.728)
        //   / (1 + 4.2050447*1.2 + 5.4913964*1.44 + 24.926977*1.728) = 1.950111/57.027480
        // B4: (48.22499 + 626.1306*1.2 + 4895.879*1.44 - 387.79846*1.728)
        //   / (1 + 3880.8867*1.2 + 44477.207*1.44 + 3024.9995*1.728 + 59637.348*2.0736) = 7.278e3/2.0032e5
        {1.2f, 0.034196f, 0.036334f},
        // A4: 0.222178/1.227096; B4: 82.081/274.72
        {0.05f, 0.181059f, 0.298783f},
    };
    for (const Case& c : cases) {
        Corner k;
        k.fit(1, 3, c.u);
        EXPECT_NEAR(k.curve[0](3), c.curve1, 2e-6f) << c.u;
        EXPECT_NEAR(k.curve[4](3), c.curve5, 2e-6f) << c.u;
        EXPECT_EQ(k.curve[1](3), 0.0f) << "fit A1 is not shipped";
        EXPECT_EQ(k.curve[0](2), -1.0f);
        EXPECT_EQ(k.flag, (std::array<std::int64_t, 8>{}));
    }
}

struct Hollow {
    std::int64_t status = -1;
    Slots values = filled(-1.0f);
};
Hollow wrcsphh(float gamma, float u, float rho, Slots start = filled(-1.0f)) {
    Hollow h;
    h.values = start;
    B_WRCSPHH(gamma, u, rho, h.status, h.values.data());
    return h;
}

TEST_F(SphereCharts, HollowAttachmentOnChartOne) {
    // gamma 5 and rho 0.25 use chart 1 at all four corners. U 2.0 lies
    // between 1.8 and 2.1, two thirds of the way: y = y1*(y2/y1)^(2/3).
    const Hollow h = wrcsphh(5.0f, 2.0f, 0.25f);
    EXPECT_EQ(h.status, 0);
    struct Slot {
        int slot;
        float expected;
    };
    const Slot slots[] = {
        {1, 0.0175658f},   // curve 1: 0.0204, 0.0163
        {2, 0.0160785f},   // curve 2: 0.0195, 0.0146
        {10, 0.0259165f},  // curve 3: 0.029, 0.0245
        {11, 0.00533005f}, // curve 4: 0.0056, 0.0052
        {3, 0.0149408f},   // curve 5 (G11): 0.0183, 0.0135
        {4, 0.0177008f},   // curve 6: 0.0225, 0.0157
        {12, 0.0186544f},  // curve 7: 0.023, 0.0168
        {13, 0.00531579f}, // curve 8: 0.0068, 0.0047
    };
    for (const Slot& s : slots) EXPECT_NEAR(h.values[s.slot - 1], s.expected, 2e-5f * s.expected) << s.slot;
    expect_sphere_layout(h.values, "U 2.0");

    // U 0.01 reads the first column; curve 7 has no value there.
    const Hollow first = wrcsphh(5.0f, 0.01f, 0.25f);
    EXPECT_EQ(first.status, 1);
    const Slot first_slots[] = {{1, 0.175f}, {2, 0.39f}, {3, 0.25f}, {4, 2.9f},   {10, 0.22f},
                                {11, 0.12f}, {12, 0.0f}, {13, 1.0f}, {14, 0.0f}, {15, 1.0f}};
    for (const Slot& s : first_slots) EXPECT_EQ(first.values[s.slot - 1], s.expected) << s.slot;
}

TEST_F(SphereCharts, AFailedCurveTakesNothingFromAnEarlierAttachment) {
    const Hollow complete = wrcsphh(5.0f, 2.0f, 0.25f);
    ASSERT_EQ(complete.status, 0);
    const Hollow next = wrcsphh(5.0f, 0.01f, 0.25f, complete.values);
    EXPECT_EQ(next.status, 1);
    EXPECT_EQ(next.values[12 - 1], 0.0f);
    EXPECT_EQ(next.values[14 - 1], 0.0f);
}

TEST_F(SphereCharts, ChartsWithoutReadingsGiveIncompleteValues) {
    struct Case {
        const char* what;
        float gamma, u, rho;
    };
    const Case cases[] = {
        {"charts 2, 3, 5, 6", 10.0f, 0.6f, 1.5f},
        {"charts 1 and 2 (rho between them)", 5.0f, 0.6f, 0.5f},
        {"chart 5 with chart 1's class", 10.0f, 1.0f, 0.25f},
        {"class 3 on chart 9 alone", 30.0f, 1.0f, 2.0f},
        {"charts 7 to 10", 50.0f, 2.2f, 10.0f},
    };
    for (const Case& c : cases) {
        const Hollow h = wrcsphh(c.gamma, c.u, c.rho);
        EXPECT_EQ(h.status, 1) << c.what;
        for (int s : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(h.values[s - 1], 0.0f) << c.what << s;
        expect_sphere_layout(h.values, c.what);
    }
}

TEST_F(SphereCharts, TheFourChartsBracketGammaAndRho) {
    // Charts by (gamma, rho): 1 (5, 0.25), 2 (5, 1), 3 (5, 2), 4 (5, 4),
    // 5 (15, 1), 6 (15, 2), 7 (15, 4), 8 (15, 10), 9 (50, 4), 10 (50, 10).
    struct Case {
        const char* what;
        float gamma, rho;
        std::array<std::int64_t, 4> corners;
    };
    const Case cases[] = {
        {"gamma between 5 and 15, rho between 1 and 2", 10.0f, 1.5f, {2, 3, 5, 6}},
        {"gamma 5 is one class", 5.0f, 1.5f, {2, 3, 2, 3}},
        {"gamma exactly 15 belongs to the lower pair of classes", 15.0f, 1.5f, {2, 3, 5, 6}},
        {"rho below a class's first chart uses it twice", 30.0f, 2.0f, {5, 6, 9, 9}},
        {"rho above class 1's last chart: its last two", 5.0f, 10.0f, {3, 4, 3, 4}},
        {"rho on a chart brackets it with the one before", 50.0f, 10.0f, {7, 8, 9, 10}},
        {"rho 0.25 on the first chart", 5.0f, 0.25f, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        wrcsphh(c.gamma, 1.0f, c.rho);
        for (std::int64_t k = 1; k <= 4; ++k) EXPECT_EQ(WRC_SP_CORNERS.chart(k), c.corners[k - 1]) << c.what << k;
    }
}

TEST_F(SphereCharts, HollowParametersOffTheChartsWriteNothing) {
    struct Case {
        const char* what;
        float gamma, u, rho;
    };
    const Case cases[] = {
        {"rho 0.2499", 5.0f, 1.0f, 0.2499f}, {"rho 10.01", 5.0f, 1.0f, 10.01f},
        {"gamma 4.99", 4.99f, 1.0f, 0.25f},  {"gamma 50.01", 50.01f, 1.0f, 0.25f},
        {"U 0.0099", 5.0f, 0.0099f, 0.25f},  {"U 2.21", 5.0f, 2.21f, 0.25f},
    };
    for (const Case& c : cases) {
        const Hollow h = wrcsphh(c.gamma, c.u, c.rho, filled(7.0f));
        EXPECT_EQ(h.status, 1) << c.what;
        EXPECT_EQ(h.values, filled(7.0f)) << c.what;
    }
}

TEST_F(SphereCharts, LoadMethodSixTakesTheFits) {
    RAW_INPUT(1798) = 6.0f;
    const Hollow h = wrcsphh(5.0f, 1.2f, 0.25f);
    // Curves 1 and 5 have their fits (A4 and B4, see ChartOneFits); the
    // others are not shipped, so those curves have no value.
    EXPECT_EQ(h.status, 1);
    EXPECT_NEAR(h.values[1 - 1], 0.034196f, 2e-6f);
    EXPECT_NEAR(h.values[3 - 1], 0.036334f, 2e-6f);
    EXPECT_NEAR(h.values[5 - 1], 0.036334f, 2e-6f);
    for (int s : {2, 4, 6, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(h.values[s - 1], 0.0f) << s;

    // Any other method reads the charts: curve 1 at U 1.2 is the grid value.
    RAW_INPUT(1798) = 2.0f;
    EXPECT_NEAR(wrcsphh(5.0f, 1.2f, 0.25f).values[0], 0.0338f, 1e-7f);
}

}  // namespace
