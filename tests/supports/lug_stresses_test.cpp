// Bracket lugs of a vertical vessel: the chart fits of the shell stresses,
// the shell, base plate, gusset and moment-plate checks of one lug trial, in
// SI and US customary runs.
#include <cmath>
#include <vector>

#include "common/lug_record.h"
#include "support_fixture.h"
#include "supports/lug_stresses.h"

namespace {

using support_test::SupportRun;

float chart(float x, float gamma, std::int64_t number) {
    float result = -1.0f;
    B_VSCFIT(x, gamma, number, result);
    return result;
}

// u = 0.6676164 ln x + 1.4627564; at a tabulated gamma the value is 10^P(u)
// of that row; between rows linear in gamma; beyond the ends the first or
// last pair of rows extends.
struct ChartPoint {
    float x, gamma;
    std::int64_t chart;
    float expected;
};
const ChartPoint kChartPoints[] = {
    // u = -0.074487, row gamma 15: P = 0.0200481, 10^P = 1.04724
    {0.1f, 15.0f, 1, 1.04724f},
    // u = 0.658964, row gamma 100: P = 0.407367, 10^P = 2.55486
    {0.3f, 100.0f, 2, 2.55486f},
    // u = -0.537244, row gamma 300: P = -1.413518, 10^P = 0.0385907
    {0.05f, 300.0f, 3, 0.0385907f},
    // u = 0.388269, row gamma 50 with c0 = -1.21659923: 10^P = 0.0329937
    {0.2f, 50.0f, 4, 0.0329937f},
    // u = 0.388269, below the table: P15 = 0.231127, P25 = 0.448783,
    // v = 0.231127 + 0.217656 x (10 - 15)/10 = 0.122299, 10^v = 1.32525
    {0.2f, 10.0f, 1, 1.32525f},
    // above the table: P200 = 0.711631, P300 = 0.760967,
    // v = 0.711631 + 0.049335 x (400 - 200)/100 = 0.810303, 10^v = 6.46103
    {0.2f, 400.0f, 2, 6.46103f},
};

TEST(ChartFit, TabulatedRowsAndExtrapolation) {
    for (const ChartPoint& p : kChartPoints)
        EXPECT_NEAR(chart(p.x, p.gamma, p.chart), p.expected, 2e-5f * p.expected)
            << "chart " << p.chart << " gamma " << p.gamma;
}

TEST(ChartFit, ContinuousAcrossRowBounds) {
    // At each inner row the value from the interval below meets the value
    // from the interval above.
    const float bounds[] = {25, 35, 50, 75, 100, 150, 200};
    for (std::int64_t c = 1; c <= 4; ++c)
        for (float x : {0.05f, 0.2f, 0.5f})
            for (float g : bounds) {
                const float at = chart(x, g, c);
                EXPECT_NEAR(chart(x, std::nextafter(g, 0.0f), c), at, 1e-5f * at) << c << " " << g;
                EXPECT_NEAR(chart(x, std::nextafter(g, 1000.0f), c), at, 1e-5f * at) << c << " " << g;
            }
}

TEST(ChartFit, ChartFourFallsWithGammaAtTwoTenths) {
    // 10^P at x = 0.2 by row: 0.0656, 0.0526, 0.0441, 0.0330, 0.0240, 0.0178,
    // 0.0140, 0.0118, 0.0102 (the gamma-50 row between its neighbours).
    EXPECT_NEAR(chart(0.2f, 35.0f, 4), 0.0441333f, 1e-6f);
    EXPECT_NEAR(chart(0.2f, 75.0f, 4), 0.0239495f, 1e-6f);
    float last = chart(0.2f, 15.0f, 4);
    for (float g = 20.0f; g <= 300.0f; g += 5.0f) {
        const float v = chart(0.2f, g, 4);
        EXPECT_LT(v, last) << "gamma " << g;
        last = v;
    }
}

TEST(ChartFit, UnknownChartLeavesTheResult) {
    EXPECT_EQ(chart(0.2f, 50.0f, 0), -1.0f);
    EXPECT_EQ(chart(0.2f, 50.0f, 5), -1.0f);
}

// The SI lug of the hand calculations: shell Do 1000, t 10 mm, no
// allowances; attachment c1 200 x c2 160 mm; F 20,000 N at a = 150 mm;
// p 1.0 N/mm2; Ss = Sl = 138 N/mm2, nu 2; lug plate 12 mm, projection
// 150 mm; base plate 160 x 16 mm; gussets 2 of 10 mm, 200 high, 150 wide,
// 100 apart, edge offset 20 mm; E 200,000 N/mm2; no base edge distance.
struct Lug {
    float ss = 138, sl = 138, ct = 0, cc = 0, nu = 2, f = 20000, a = 150, p = 1.0f, t = 10, d = 1000;
    float c1 = 200, c2 = 160, tp = 12, l = 150, bb = 160, tb = 16, g0 = 20, hg = 200, bg = 150, sg = 100;
    float ng = 2, e = 200000, e0 = 0, tg = 10;
};

// The same lug in another unit system: lengths / length, stresses and E /
// stress, the load / force.
Lug scaled(Lug g, float length, float stress, float force) {
    for (float* v : {&g.ct, &g.cc, &g.a, &g.t, &g.d, &g.c1, &g.c2, &g.tp, &g.l, &g.bb, &g.tb, &g.g0, &g.hg, &g.bg,
                     &g.sg, &g.e0, &g.tg})
        *v /= length;
    for (float* v : {&g.ss, &g.sl, &g.p, &g.e}) *v /= stress;
    g.f /= force;
    return g;
}

using Flags = std::vector<int>;

// A change to the lug of the hand case and the flags the check then raises.
struct FlagCase {
    const char* what;
    void (*change)(Lug&);
    Flags expected;
};

class LugRun : public SupportRun {
protected:
    // Fills the record as the vertical-support routine does, clears the
    // flags, checks the lug; returns the flags as a 6-digit pattern.
    std::vector<int> run(const Lug& g) {
        const std::pair<int, float> words[] = {
            {lug::kShellAllowable, g.ss}, {lug::kSupportStress, g.sl},   {lug::kShellTolerance, g.ct},
            {lug::kShellCorrosion, g.cc}, {lug::kStressDivisor, g.nu},   {lug::kLoadPerLug, g.f},
            {lug::kLeverArm, g.a},        {lug::kShellPressure, g.p},    {lug::kShellThickness, g.t},
            {lug::kShellOutsideDiameter, g.d}, {lug::kAttachmentLength, g.c1}, {lug::kAttachmentWidth, g.c2},
            {lug::kPlateThickness, g.tp}, {lug::kProjection, g.l},       {lug::kBasePlateWidth, g.bb},
            {lug::kBasePlateThickness, g.tb}, {lug::kGussetEdgeOffset, g.g0}, {lug::kGussetHeight, g.hg},
            {lug::kGussetWidth, g.bg},    {lug::kGussetSpacing, g.sg},   {lug::kGussetCount, g.ng},
            {lug::kSupportModulus, g.e},  {lug::kBaseEdgeDistance, g.e0}, {lug::kGussetThickness, g.tg},
        };
        for (const auto& [w, v] : words) COMPONENT_RECORD(w) = v;
        for (int f = 1; f <= 6; ++f) LUG_FLAGS(f) = 0;
        BDLUGSTR();
        std::vector<int> set;
        for (int f = 1; f <= 6; ++f)
            if (LUG_FLAGS(f) != 0) set.push_back(f);
        return set;
    }
    static float w(int word) { return COMPONENT_RECORD(word); }
    // The flags of the hand-case lug once the case has changed it.
    Flags flags_of(const FlagCase& c) {
        Lug g;
        c.change(g);
        return run(g);
    }
};

TEST_F(LugRun, ShellStressesSi) {
    units(2);
    EXPECT_EQ(run(Lug{}), Flags{});
    // Rm = 500 - 5 = 495, gamma = 49.5 (band 2); c1/c2 = 1.25 (band 3):
    // K 0.87, 1.3, 0.94, 1.12; beta = (160 x 200^2)^(1/3) / 990 = 0.18754.
    EXPECT_FLOAT_EQ(w(lug::kMeanRadius), 495.0f);
    EXPECT_FLOAT_EQ(w(lug::kGamma), 49.5f);
    EXPECT_FLOAT_EQ(w(lug::kK1), 0.87f);
    EXPECT_FLOAT_EQ(w(lug::kK2), 1.3f);
    EXPECT_FLOAT_EQ(w(lug::kK3), 0.94f);
    EXPECT_FLOAT_EQ(w(lug::kK4), 1.12f);
    EXPECT_NEAR(w(lug::kBeta), 0.187539f, 1e-6f);
    EXPECT_FLOAT_EQ(w(lug::kAttachmentRatio), 1.25f);
    // Charts at gamma 49.5: 5.0879 (beta), 2.0408 (beta), 0.026182 (beta x
    // 0.94 = 0.17629), 0.031658 (beta x 1.12 = 0.21004).
    EXPECT_NEAR(w(lug::kChart1), 5.08793f, 2e-4f);
    EXPECT_NEAR(w(lug::kChart2), 2.04084f, 1e-4f);
    EXPECT_NEAR(w(lug::kChart3), 0.0261818f, 2e-6f);
    EXPECT_NEAR(w(lug::kChart4), 0.0316578f, 2e-6f);
    // M = 20000 x 150 = 3e6 N mm; pressure 495 x 1.0 / 10 = 49.5 and 24.75;
    // moment membrane 5.0879 x 3e6 x 0.87 / (495^2 x 0.18754 x 10) = 28.899
    // and 17.321; sums 78.399 and 42.071; equivalent sqrt(78.399^2 +
    // 42.071^2 - 78.399 x 42.071) = 67.956.
    EXPECT_FLOAT_EQ(w(lug::kMoment), 3.0e6f);
    EXPECT_FLOAT_EQ(w(lug::kHoopPressureStress), 49.5f);
    EXPECT_FLOAT_EQ(w(lug::kAxialPressureStress), 24.75f);
    EXPECT_NEAR(w(lug::kHoopMomentMembrane), 28.899f, 2e-3f);
    EXPECT_NEAR(w(lug::kAxialMomentMembrane), 17.321f, 2e-3f);
    EXPECT_NEAR(w(lug::kEquivalentMembrane), 67.956f, 3e-3f);
    // Bending 6 x 0.026182 x 3e6 / (495 x 0.17629 x 100) = 54.007 and
    // 54.807; equivalent total 118.699; allowable (1.5 - 0.5 (67.956/138)^2)
    // x 1.5 x 138 / 2 = 142.701.
    EXPECT_NEAR(w(lug::kHoopBending), 54.007f, 3e-3f);
    EXPECT_NEAR(w(lug::kAxialBending), 54.807f, 3e-3f);
    EXPECT_NEAR(w(lug::kEquivalentTotal), 118.699f, 5e-3f);
    EXPECT_NEAR(w(lug::kAllowableTotal), 142.701f, 5e-3f);
}

TEST_F(LugRun, PlatesAndGussetsSi) {
    units(2);
    EXPECT_EQ(run(Lug{}), Flags{});
    // Base plate: 3 x 20000 / (160 x (150 + 12)) = 2.3148; required
    // 0.5 x 100 x sqrt(2.3148 x 2 / 138) = 9.158 mm.
    EXPECT_FLOAT_EQ(w(lug::kArm), 162.0f);
    EXPECT_NEAR(w(lug::kBasePressure), 2.31481f, 1e-5f);
    EXPECT_NEAR(w(lug::kBaseRequired), 9.1583f, 1e-3f);
    // Gusset: theta = atan(150/200) (sin 0.6, cos 0.8); length 200/0.8 -
    // 20 x 0.6 - 20 x 0.8 = 222; depth (200 - 25) x 0.6 = 105; |52.5/0.6 -
    // (200 - 138)| = 25.5, x 0.6 = 15.3; force 20000 / 1.2 = 16666.7; stress
    // 16666.7 x (6 x 15.3/105 + 1) / (10 x 105) = 29.750 below 138/2.
    EXPECT_NEAR(w(lug::kGussetAngle), 0.643501f, 1e-6f);
    EXPECT_NEAR(w(lug::kGussetLength), 222.0f, 1e-3f);
    EXPECT_NEAR(w(lug::kGussetDepth), 105.0f, 1e-3f);
    EXPECT_NEAR(w(lug::kGussetEccentricity), 25.5f, 1e-3f);
    EXPECT_NEAR(w(lug::kGussetLever), 15.3f, 1e-3f);
    EXPECT_NEAR(w(lug::kGussetForce), 16666.67f, 0.05f);
    EXPECT_NEAR(w(lug::kGussetStress), 29.7500f, 1e-3f);
    // Buckling: force 10 x 29.75 = 297.5; slenderness sqrt3 x 222/10 =
    // 38.452, limit pi sqrt(200000/138) = 119.60; capacity 69 x 10 x (1 -
    // 38.452/119.60 x 1/3) = 616.05; Euler 9.869603 x 200000 x 1000 / (9 x
    // 222^2) = 4450.2.
    EXPECT_NEAR(w(lug::kBucklingForce), 297.500f, 0.01f);
    EXPECT_NEAR(w(lug::kSlenderness), 38.4515f, 1e-3f);
    EXPECT_NEAR(w(lug::kSlendernessLimit), 119.600f, 2e-3f);
    EXPECT_NEAR(w(lug::kInelasticCapacity), 616.05f, 0.02f);
    EXPECT_NEAR(w(lug::kEulerCapacity), 4450.2f, 0.2f);
    // Moment plate (c1/c2 1.25): (160^2 x 200)^(1/3) = 172.35; 0.67 x
    // sqrt(3e6 x 2 / (172.35 x 138)) = 10.642 mm, below the 12 mm plate.
    EXPECT_NEAR(w(lug::kMomentPlateSize), 172.355f, 2e-3f);
    EXPECT_NEAR(w(lug::kMomentPlateRequired), 10.6415f, 1e-3f);
}

TEST_F(LugRun, UsRunGivesTheSameLugInPsi) {
    units(2);
    run(Lug{});
    std::vector<float> si(175);
    for (int word = lug::kArm; word <= lug::kEulerCapacity; ++word) si[word] = w(word);
    units(1);
    EXPECT_EQ(run(scaled(Lug{}, 25.4f, 0.006894757f, 4.448222f)), Flags{});
    // Stresses / 0.006894757 (49.5 N/mm2 -> 7179.4 psi), lengths / 25.4,
    // ratios and angles unchanged; the gusset's 20 and 25 mm become 0.787
    // and 0.984 in.
    const int stresses[] = {lug::kHoopPressureStress, lug::kEquivalentMembrane, lug::kEquivalentTotal,
                            lug::kAllowableTotal, lug::kBasePressure, lug::kGussetStress};
    for (int word : stresses) EXPECT_NEAR(w(word), si[word] / 0.006894757f, 2e-5f * w(word)) << word;
    const int lengths[] = {lug::kMeanRadius, lug::kBaseRequired, lug::kGussetLength, lug::kGussetDepth,
                           lug::kGussetEccentricity, lug::kMomentPlateRequired};
    for (int word : lengths) EXPECT_NEAR(w(word), si[word] / 25.4f, 2e-5f * w(word)) << word;
    const int ratios[] = {lug::kGamma, lug::kBeta, lug::kChart1, lug::kChart4, lug::kGussetAngle,
                          lug::kSlenderness, lug::kSlendernessLimit};
    for (int word : ratios) EXPECT_NEAR(w(word), si[word], 2e-5f * w(word)) << word;
    EXPECT_NEAR(w(lug::kHoopPressureStress), 7179.4f, 0.1f);
}

TEST_F(LugRun, PressureInTheStressUnit) {
    // Rm p / te = 495 p / 10 with p in N/mm2 (kgf/mm2): under design code
    // 3 the pressure arrives in bar (kgf/cm2), 10 bar = 1.0 N/mm2.
    struct Case {
        float units, code, p, hoop;
    };
    const Case cases[] = {
        {2, 1, 1.0f, 49.5f},     // SI, stress unit
        {2, 3, 10.0f, 49.5f},    // SI, bar: x 0.1
        {3, 3, 10.0f, 4.95f},    // metric, kgf/cm2: x 0.01
        {3, 1, 0.1f, 4.95f},     // metric, kgf/mm2
        {1, 3, 145.0f, 7177.5f}, // US, psi under every code: 495/25.4 x 145 / (10/25.4)
    };
    for (const Case& c : cases) {
        units(c.units);
        DESIGN_CODE() = c.code;
        Lug g = c.units < 2 ? scaled(Lug{}, 25.4f, 0.006894757f, 4.448222f) : Lug{};
        g.p = c.p;
        run(g);
        EXPECT_NEAR(w(lug::kHoopPressureStress), c.hoop, 1e-4f * c.hoop) << c.units << " " << c.code;
    }
}

TEST_F(LugRun, EachCheckRaisesItsFlag) {
    units(2);
    const FlagCase cases[] = {
        // Membrane 67.96 above 60; the allowable total falls to (1.5 - 0.5 x
        // 1.1326^2) x 45 = 38.6, below 118.7.
        {"Ss 60", [](Lug& g) { g.ss = 60; }, {1, 2}},
        // (1.5 - 0.5 x 0.4924^2) x 1.5 x 138 / 2.5 = 114.16 below 118.70;
        // base 10.24 < 16, gusset 29.75 < 55.2, buckling 522 > 297.5, moment
        // plate 11.90 < 12.
        {"nu 2.5", [](Lug& g) { g.nu = 2.5f; }, {2}},
        // required 9.158 mm
        {"tb 9", [](Lug& g) { g.tb = 9; }, {3}},
        // with e0 30: 0.72 sqrt(20000 x 100 x 2 / (138 x (150 - 12 - 30))) = 11.795
        {"e0 30, tb 11", [](Lug& g) { g.e0 = 30; g.tb = 11; }, {3}},
        {"e0 30, tb 12", [](Lug& g) { g.e0 = 30; g.tb = 12; }, {}},
        // stress 16666.7 x 1.8743 / (4 x 105) = 74.38 above 69; slenderness
        // 96.13 below 119.6: capacity 69 x 4 x (1 - 96.13/119.6/3) = 202.0
        // below 4 x 74.38 = 297.5.
        {"tg 4", [](Lug& g) { g.tg = 4; }, {4, 5}},
        // limit pi sqrt(10000/138) = 26.74 below 38.45: Euler 9.869603 x
        // 10000 x 1000 / (9 x 222^2) = 222.5 below 297.5.
        {"E 10000", [](Lug& g) { g.e = 10000; }, {5}},
        // limit 37.82 below 38.45: Euler 445.0 above 297.5.
        {"E 20000", [](Lug& g) { g.e = 20000; }, {}},
        // tp = t = 10 below 10.642 (word 128 160, gusset 30.84, base 9.215)
        {"tp 0", [](Lug& g) { g.tp = 0; }, {6}},
        {"tp -1", [](Lug& g) { g.tp = -1; }, {6}},
        // c1/c2 1.3 and 1.0 are checked; 1.31 and 0.8 are not.
        {"c1/c2 1.3", [](Lug& g) { g.tp = 0; g.c1 = 208; }, {6}},
        // c1 = c2 = 200: 200 x 0.67 sqrt(3e6 x 2 / (200 x 138)) = 9.879
        // above a 9 mm plate.
        {"c1/c2 1.0", [](Lug& g) { g.tp = 9; g.c2 = 200; }, {6}},
        {"c1/c2 1.31", [](Lug& g) { g.tp = 0; g.c1 = 209.6f; }, {}},
        {"c1/c2 0.8", [](Lug& g) { g.tp = 0; g.c1 = 160; g.c2 = 200; }, {}},
    };
    for (const FlagCase& c : cases) EXPECT_EQ(flags_of(c), c.expected) << c.what;
    // Outside 1..1.3 the moment-plate words are not written.
    COMPONENT_RECORD(lug::kMomentPlateRequired) = -1;
    Lug g;
    g.c1 = 100;
    run(g);
    EXPECT_FLOAT_EQ(w(lug::kAttachmentRatio), 0.625f);
    EXPECT_FLOAT_EQ(w(lug::kMomentPlateRequired), -1.0f);
    EXPECT_FLOAT_EQ(w(lug::kArm), 162.0f);
    g.tp = 0;
    run(g);
    EXPECT_FLOAT_EQ(w(lug::kArm), 160.0f);  // L + t
}

TEST_F(LugRun, BandEdges) {
    units(2);
    struct Case {
        float d, c1, c2;
        float gamma, ratio, k1, k2;
    };
    const Case cases[] = {
        // Rm = 155 - 5 = 150, gamma 15: band 1; c1/c2 0.25: band 1.
        {310, 40, 160, 15, 0.25f, 0.75f, 0.43f},
        // c1/c2 0.5: band 2.
        {310, 80, 160, 15, 0.5f, 0.9f, 0.76f},
        // c1/c2 2.0: band 3; gamma 50 (Rm 500): band 2.
        {1010, 320, 160, 50, 2.0f, 0.87f, 1.3f},
        // gamma 100 (Rm 1000): band 3; c1/c2 2.5: band 4.
        {2010, 400, 160, 100, 2.5f, 0.51f, 1.03f},
        // gamma 100.5: band 4.
        {2020, 200, 160, 100.5f, 1.25f, 0.8f, 1.5f},
    };
    for (const Case& c : cases) {
        Lug g;
        g.d = c.d;
        g.c1 = c.c1;
        g.c2 = c.c2;
        run(g);
        EXPECT_FLOAT_EQ(w(lug::kGamma), c.gamma);
        EXPECT_FLOAT_EQ(w(lug::kAttachmentRatio), c.ratio);
        EXPECT_FLOAT_EQ(w(lug::kK1), c.k1) << c.d << " " << c.c1;
        EXPECT_FLOAT_EQ(w(lug::kK2), c.k2) << c.d << " " << c.c1;
    }
    // Gamma 15 takes the chart interval 15-25 at its start: the row-15 value.
    Lug g;
    g.d = 310;
    run(g);
    EXPECT_FLOAT_EQ(w(lug::kChart1), chart(w(lug::kBeta), 15.0f, 1));
    EXPECT_NEAR(w(lug::kChart1), chart(w(lug::kBeta), std::nextafter(15.0f, 0.0f), 1), 1e-5f);
}

TEST_F(LugRun, InputsThatLeaveNoCheckPassing) {
    units(2);
    const FlagCase cases[] = {
        // Allowances eat the wall: no shell check can pass.
        {"ct + cc = t", [](Lug& g) { g.ct = 4; g.cc = 6; }, {1, 2}},
        // Base plate of no width: infinite bearing pressure.
        {"bb 0", [](Lug& g) { g.bb = 0; }, {3}},
        // Edge distance beyond the projection: no cantilever left.
        {"e0 140", [](Lug& g) { g.e0 = 140; }, {3}},
        // Gusset no higher than the 25 mm allowance.
        {"hg 25", [](Lug& g) { g.hg = 25; }, {4, 5}},
        {"hg 20", [](Lug& g) { g.hg = 20; }, {4, 5}},
        // Support material with no stress value.
        {"Sl 0", [](Lug& g) { g.sl = 0; }, {3, 4, 5, 6}},
    };
    for (const FlagCase& c : cases) EXPECT_EQ(flags_of(c), c.expected) << c.what;
    Lug g;
    g.ct = 4;
    g.cc = 6;
    run(g);
    EXPECT_EQ(w(lug::kGamma), 0.0f);
    EXPECT_EQ(w(lug::kEquivalentMembrane), 0.0f);
}

}  // namespace
