// The first Division 2 calculation pages of the floating-head tubesheet
// report (B_FTSR2, ASME VIII-2 4.18): the data pages with their dashes, the
// ligament page (US and SI), the thickness shown inside the shell and
// channel formulas, the radius sources, the channel factor of a
// hemispherical front head and gamma-b by configuration letter, the page
// variants of each letter, the ligament warning 886, and the form count and
// headings of the stretch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/vocabularies.h"
#include "report_sections/floating_head/floating_div2_report.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/floating_div2_fixture.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

const Strings kStretchKeys = {"B_RL0056", "B_RL0057", "B_RL0058", "B_RL0059", "B_RL0060",
                              "B_RL0061", "B_RL0062", "B_RL0063", "B_RL0064", "B_RL0065",
                              "B_RL0066", "B_RL0067", "B_RL0068", "B_RL0069", "B_RL0070"};

}  // namespace

// The ligament page, US and SI, from a hand calculation:
// ro 11.0, dt 0.75, tt 0.065, p 0.9375 in, AL 20 in2, rho 0.8, St,T 13400,
// S 20000 psi (St,T/S = 0.67), EtT = E.
//   Do = 2 x 11.0 + 0.75 = 22.75 in; mu = (0.9375 - 0.75)/0.9375 = 0.2
//   d* = max(0.75 - 2 x 0.065 x 1 x 0.67 x 0.8, 0.75 - 0.13) = 0.68032 in
//   4 Do p = 85.3 > AL; p* = 0.9375/sqrt(1 - 4 x 20/(pi x 22.75^2))
//      = 0.9375/sqrt(1 - 0.049202) = 0.961452 in
//   mu* = (0.961452 - 0.68032)/0.961452 = 0.292404
// SI: the same lengths x 25.4 (Do 577.85, d* 17.2801, p* 24.4209 mm, AL
// 12903.2 mm2), E = EtT = 186000, St,T 92.4 and S 137.9 N/mm2.
// E00L8200 shows up to four decimals (one kept) in US units and two in SI;
// E00L4400 and E00L3300 drop their trailing zeros.
TEST(FloatingDiv2First, LigamentPage) {
    struct Case {
        int units;
        float ro, dt, tt, p, al, e, st_t, s, d_o, d_star, p_star;
        Strings expected;
    };
    const Case cases[] = {
        {1, 11.0f, 0.75f, 0.065f, 0.9375f, 20.0f, 27000000.0f, 13400.0f, 20000.0f, 22.75f, 0.68032f, 0.961452f,
         {"11.0", "0.75", "22.75 in", "0.9375", "0.75", "0.9375", "0.2", "0.75", "0.065", "27000000", "27000000",
          "13400", "20000", "0.8", "0.75", "0.065", "0.6803 in", "Area of the untubed lanes ........................... AL = 20 in2", "", "", "", "0.9375", "20", "22.75", "0.9375", "22.75",
          "0.9615 in", "0.9615", "0.6803", "0.9615", "0.2924"}},
        {2, 279.4f, 19.05f, 1.651f, 23.8125f, 12903.2f, 186000.0f, 92.4f, 137.9f, 577.85f, 17.2801f, 24.4209f,
         {"279.4", "19.05", "577.85 mm", "23.81", "19.05", "23.81", "0.2", "19.05", "1.65", "186000", "186000",
          "92.4", "137.9", "0.8", "19.05", "1.65", "17.28 mm", "Area of the untubed lanes ........................... AL = 12903.2 mm2", "", "", "", "23.81", "12903.2", "577.85", "23.81",
          "577.85",
          "24.42 mm", "24.42", "17.28", "24.42", "0.2924"}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units);
        TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet = c.e;
        Div2FloatingFixture::section(11, {{fts::kRo, c.ro},
                                          {fts::kTubeDiameter, c.dt},
                                          {fts::kTubeWall, c.tt},
                                          {fts::kPitch, c.p},
                                          {fts::kLaneArea, c.al},
                                          {fts::kExpansionRatio, 0.8f},
                                          {fts::kTubesheetModulus, c.e},
                                          {fts::kTubeAllowableAtT, c.st_t},
                                          {fts::kTubesheetAllowableCase, c.s},
                                          {fts::kOuterTubeLimit, c.d_o},
                                          {fts::kMu, 0.2f},
                                          {fts::kDStar, c.d_star},
                                          {fts::kPStar, c.p_star},
                                          {fts::kMuStar, 0.292404f}});
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.all_fields("B_RL0058"), c.expected) << "units " << c.units;
        f.expect_templates_match();
    }
}

// The design data pages, US and SI: every field of B_RL0056 and B_RL0057
// with all values present (no material numbers: blank names, "-" for the
// band), then the dashes of missing values: no shell
// band, T's, T'c and T' of exactly 0 (their coefficients too), no G1, Gs,
// C, W*, Dc, ts,1, tube corrosion allowance; the bending note only for
// abs(sigma) above the allowable.
TEST(FloatingDiv2First, DataPages) {
    const Words full = {
        {fts::kTubesheetTemp, 500.0f},    {fts::kTubeTemp, 450.0f},        {fts::kShellTemp, 400.0f},
        {fts::kChannelTemp, 500.0f},      {fts::kShellMetalTemp, 380.0f},  {fts::kChannelMetalTemp, 470.0f},
        {fts::kExpansionTemp, 425.5f},    {fts::kOutsideDiameter, 26.0f},  {fts::kTubesheetModulus, 27000000.0f},
        {fts::kShellOwnModulus, 27100000.0f}, {fts::kChannelModulus, 27200000.0f},
        {fts::kTubeModulusCase, 27300000.0f}, {fts::kTubesheetAllowableCase, 20000.0f},
        {fts::kTubeYield, 30000.0f},      {fts::kTubeAllowableCase, 13400.0f}, {fts::kExpansionRatio, 0.8f},
        {fts::kTubeAllowableAtT, 13100.0f}, {fts::kExpandedLength, 1.6f}, {fts::kHgPrime, 0.1875f},
        {fts::kThickness, 2.0f},          {fts::kUL, 0.875f},              {fts::kPitch, 0.9375f},
        {fts::kHg, 0.1875f},              {fts::kTubeDiameter, 0.75f},     {fts::kTubeSideCorrosion, 0.125f},
        {fts::kShellSideCorrosion, 0.0625f}, {fts::kCl, 0.0625f},          {fts::kRo, 11.0f},
        {fts::kTubeWall, 0.065f},         {fts::kShellOwnAllowable, 17500.0f},
        {fts::kChannelAllowableCase, 17100.0f}, {fts::kBandAllowable, 16000.0f}, {fts::kG1, 25.0f},
        {fts::kShellGasket, 24.5f},       {fts::kChannelGasket, 24.25f},   {fts::kAs, 12.25f},
        {fts::kAc, 11.5f},                {fts::kShellOwnThickness, 0.4375f}, {fts::kChannelThickness, 0.375f},
        {fts::kBandThickness, 0.5f},      {fts::kChannelDiameter, 23.0f},  {fts::kShellDiameter, 23.25f},
        {fts::kLCopy, 192.0f},            {fts::kTubeCount, 412.0f},       {fts::kTubeSpan, 191.5f},
        {fts::kC, 28.0f},                 {fts::kFlangeLoadCase, 120000.0f}, {fts::kBendingStress, -30000.5f},
        {fts::kBendingAllowable, 30000.0f}, {fts::kShellExpansion, 6.5e-6f}, {fts::kChannelExpansionMetal, 7.25e-6f},
        {fts::kTubesheetExpansionX, 6.875e-6f}, {fts::kShellPoisson, 0.3f}, {fts::kTubePoisson, 0.29f},
        {fts::kChannelPoisson, 0.31f},    {fts::kTubesheetPoisson, 0.305f},
        // The span the analysis formed at h 2.0: l 36, k 1, k l 36.
        {fts::kUnsupportedSpan, 36.0f},   {fts::kSpanFactor, 1.0f},        {fts::kTubeBucklingSpan, 36.0f}};
    struct Case {
        const char* what;
        int units;
        Words changed;
        float item1491;
        Strings first, second;  // every field of B_RL0056, B_RL0057
    };
    const Case cases[] = {
        {"all present, US", 1, {}, 0.0625f,
         // E00A1100: one decimal, trailing zeros dropped; E00A0000 none;
         // E00A0200 none in US units; E00L2200 two decimals dropped to "0.3".
         {"name", "code", "Fig. 4.18.11(e)", "3", "", "", "", "", "-", "500 F", "450 F",
          "400 F", "500 F", "380 F", "470 F", "425.5 F", "26.0 in", "27000000 psi", "27100000 psi", "27200000 psi",
          "27300000 psi", "20000 psi", "27500000 psi", "30000 psi", "13400 psi", "0.8", "13100 psi", "1.6 in",
          "0.1875 in", "2.0 in", "36.0 in", "1", "36.0 in", "0.875 in", "0.9375 in", "0.1875 in", "0.75 in",
          "0.125 in", "0.0625 in"},
         // alpha x 1E6 with up to four decimals: 6.5, 7.25, 6.875.
         {"0.0625 in", "0.0625 in", "11.0 in", "0.065 in", "17500 psi", "17100 psi", "16000 psi", "25.0 in",
          "24.5 in", "24.25 in", "12.25 in", "11.5 in", "0.4375 in", "0.375 in", "0.5 in", "23.0 in", "23.25 in",
          "192.0 in", "412", "191.5 in", "28.0 in", "120000 lbf", "2.0 in", "2.125 in", "<note>", "150 psi",
          "200 psi", "-15 psi", "0 psi", "6.5", "7.25", "6.875", "in", "in", "F", "0.3", "0.29", "0.31",
          "0.31"}},
        {"dashes, SI", 2,
         {{fts::kShellMetalTemp, 0.0f},
          {fts::kChannelMetalTemp, 0.0f},
          {fts::kExpansionTemp, 0.0f},
          {fts::kBandAllowable, 0.0f},
          {fts::kG1, 0.0f},
          {fts::kShellGasket, 0.0f},
          {fts::kBandThickness, 0.0f},
          {fts::kChannelDiameter, 0.0f},
          {fts::kC, 0.0f},
          {fts::kFlangeLoadCase, 0.0f},
          {fts::kBendingStress, -30000.0f}},
         0.0f, {}, {}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units);
        TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet = 27500000.0f;
        // The bundle's words of the last call, at the built thickness 2.125:
        // not the span shown beside h.
        ZARR31(comp::kTubes) = 35.75f;
        ZARR25(comp::kTubes) = 0.8f;
        ZARR26(comp::kTubes) = 28.6f;
        ZTKS(comp::kFrontTubesheet) = 2.125f;
        RAW_INPUT(1491) = c.item1491;
        TS_METAL_TEMP(tmt::kFloatingHeadFirst) = 150.0f;
        TS_METAL_TEMP(tmt::kFloatingHeadFirst + 1) = 200.0f;
        TS_METAL_TEMP(tmt::kFloatingHeadFirst + 2) = 0.0f;    // Pt,min
        TS_METAL_TEMP(tmt::kFloatingHeadFirst + 3) = -15.0f;  // Ps,min
        Words words = full;
        words.insert(words.end(), c.changed.begin(), c.changed.end());
        Div2FloatingFixture::section(11, words);
        B_FTSR2("DO ", 11, 1);
        if (!c.first.empty()) {
            Strings first = c.first;
            first[0] = trimmed_field(std::string(frame_component_name(comp::kFrontTubesheet)));
            first[1] = trimmed_field(std::string(bvos_selection(120, 2.0f, 24)));
            EXPECT_EQ(f.all_fields("B_RL0056"), first) << c.what;
            // The note of B_BVOS 51: abs(sigma) above the allowable.
            Strings second = c.second;
            second[24] = trimmed_field(std::string(bvos_at(80 * 50, 80)));
            EXPECT_FALSE(second[24].empty());
            EXPECT_EQ(f.all_fields("B_RL0057"), second) << c.what;
        } else {
            // SI, values as stored (nothing converts): the dashes.
            EXPECT_EQ(f.field("B_RL0056", 9), "-") << c.what;
            EXPECT_EQ(f.fields("B_RL0056", 14, 16), (Strings{"-", "-", "-"})) << c.what;
            EXPECT_EQ(f.field("B_RL0056", 10), "500 C") << c.what;
            EXPECT_EQ(f.field("B_RL0057", 2), "-") << c.what;
            EXPECT_EQ(f.fields("B_RL0057", 7, 10), (Strings{"-", "-", "-", "24.25 mm"})) << c.what;
            EXPECT_EQ(f.fields("B_RL0057", 15, 16), (Strings{"-", "-"})) << c.what;
            EXPECT_EQ(f.fields("B_RL0057", 21, 22), (Strings{"-", "-"})) << c.what;
            // abs(sigma) equal to the allowable: one blank.
            EXPECT_EQ(f.field("B_RL0057", 25), "") << c.what;
            // E00A13000 reads as E00A1300: three decimals in SI, dropped.
            EXPECT_EQ(f.fields("B_RL0057", 26, 29), (Strings{"150 N/mm2", "200 N/mm2", "-15 N/mm2", "0 N/mm2"}))
                << c.what;
            EXPECT_EQ(f.fields("B_RL0057", 30, 35), (Strings{"-", "-", "-", "mm", "mm", "C"})) << c.what;
        }
        f.expect_templates_match();
    }
}

// The thickness inside the shell and channel formulas (letter a: both
// pages in full) shows four decimals in US units and two in SI, not one.
TEST(FloatingDiv2First, ThicknessInFormulas) {
    struct Case {
        int units;
        float t;
        std::string shown;
    };
    const Case cases[] = {{1, 0.4375f, "0.4375"}, {2, 11.1125f, "11.11"}};
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'a', 'A');
        Div2FloatingFixture::section(11, {{fts::kShellThickness, c.t}, {fts::kChannelThickness, c.t}});
        B_FTSR2("DO ", 11, 1);
        for (const char* key : {"B_RL0062", "B_RL0063"}) {
            EXPECT_EQ(f.fields(key, 4, 5), (Strings{c.shown, c.shown})) << key << " " << c.units;
            EXPECT_EQ(f.field(key, 12), c.shown) << key << " " << c.units;
        }
        EXPECT_EQ(f.field("B_RL0062", 25), c.shown) << c.units;
        EXPECT_EQ(f.field("B_RL0063", 27), c.shown) << c.units;
        f.expect_templates_match();
    }
}

// The pages of each letter and, on the radius page, the diameter each
// radius comes from with its equation number; gamma-b with its diameters.
// Ds 23.25, Gs 24.5, Dc 23.0, Gc 24.25, A 26.0, C 28.0, G1 25.0, Do 22.75.
TEST(FloatingDiv2First, VariantsByLetter) {
    struct Case {
        char letter;
        std::int64_t component;
        float configuration;  // word 144: 1 a, 2 b, 3 e, 4 d (0 for the rear)
        Strings pages;        // shell, channel and gamma-b pages
        Strings as_source, ac_source;
        Strings gamma_b;  // fields 3-6 of B_RL0070, empty for B_RL0069
    };
    const Case cases[] = {
        {'a', 11, 1, {"B_RL0062", "B_RL0063", "B_RL0069"}, {"149", "23.25"}, {"152", "23.0"}, {}},
        {'b', 11, 2, {"B_RL0062", "B_RL0064", "B_RL0070"}, {"149", "23.25"}, {"153", "24.25"},
         {"178", "24.25", "28.0", "22.75"}},
        {'c', 11, 0, {"B_RL0062", "B_RL0064", "B_RL0070"}, {"149", "23.25"}, {"153", "24.25"},
         {"179", "24.25", "25.0", "22.75"}},
        {'d', 11, 4, {"B_RL0061", "B_RL0064", "B_RL0070"}, {"150", "24.5"}, {"153", "24.25"},
         {"180", "24.25", "24.5", "22.75"}},
        {'e', 11, 3, {"B_RL0061", "B_RL0063", "B_RL0070"}, {"150", "24.5"}, {"152", "23.0"},
         {"181", "28.0", "24.5", "22.75"}},
        {'f', 11, 0, {"B_RL0061", "B_RL0063", "B_RL0070"}, {"150", "24.5"}, {"152", "23.0"},
         {"182", "25.0", "24.5", "22.75"}},
        // A: the floating head's own cylinder is integral with the tubesheet.
        {'A', 12, 0, {"B_RL0061", "B_RL0063", "B_RL0069"}, {"151", "23.0"}, {"152", "23.0"}, {}},
        {'B', 12, 0, {"B_RL0061", "B_RL0064", "B_RL0070"}, {"151", "24.25"}, {"153", "24.25"},
         {"178", "24.25", "28.0", "22.75"}},
        {'C', 12, 0, {"B_RL0061", "B_RL0064", "B_RL0070"}, {"151", "24.25"}, {"153", "24.25"},
         {"179", "24.25", "25.0", "22.75"}},
        {'D', 12, 0, {"B_RL0061", "B_RL0064", "B_RL0069"}, {"151", "26.0"}, {"154", "26.0"}, {}},
    };
    for (const Case& c : cases) {
        const bool front = c.component == 11;
        Div2FloatingFixture f(1, front ? c.letter : 'd', front ? 'C' : c.letter);
        Div2FloatingFixture::section(c.component, {{fts::kShellDiameter, 23.25f},
                                                   {fts::kShellGasket, 24.5f},
                                                   {fts::kChannelDiameter, 23.0f},
                                                   {fts::kChannelGasket, 24.25f},
                                                   {fts::kOutsideDiameter, 26.0f},
                                                   {fts::kC, 28.0f},
                                                   {fts::kG1, 25.0f},
                                                   {fts::kOuterTubeLimit, 22.75f},
                                                   {fts::kGammaB, 0.1648f},
                                                   {fts::kConfigurationCopy, c.configuration}});
        B_FTSR2("DO ", c.component, 1);
        const std::string letter(1, c.letter);
        const Strings expected_keys = {"B_RL0056", "B_RL0057", "B_RL0058", "B_RL0059", "B_RL0060", c.pages[0],
                                       c.pages[1], "B_RL0065", "B_RL0066", "B_RL0067", "B_RL0068", c.pages[2]};
        EXPECT_EQ(f.keys_between("B_RL0056", "B_RL0070"), expected_keys) << letter;
        EXPECT_EQ(f.field("B_RL0059", 7), letter) << letter;
        EXPECT_EQ(f.fields("B_RL0059", 8, 9), c.as_source) << letter;
        EXPECT_EQ(f.field("B_RL0059", 12), letter) << letter;
        EXPECT_EQ(f.fields("B_RL0059", 13, 14), c.ac_source) << letter;
        // The pages with the letter alone.
        for (const char* key : {"B_RL0061", "B_RL0064", "B_RL0069"}) {
            if (f.page(key) != nullptr) {
                EXPECT_EQ(f.all_fields(key), Strings{letter}) << key;
            }
        }
        if (!c.gamma_b.empty()) {
            EXPECT_EQ(f.field("B_RL0070", 1), letter);
            EXPECT_EQ(f.fields("B_RL0070", 3, 6), c.gamma_b) << letter;
            EXPECT_EQ(f.field("B_RL0070", 7), "0.1648") << letter;
        }
        f.expect_templates_match();
    }
}

// Configuration e prints gamma-b from (C - Gs)/Do, the operands its page shows.
TEST(FloatingDiv2First, GammaBFormulaOfConfigurationE) {
    Div2FloatingFixture f(1, 'e', 'C');
    Div2FloatingFixture::section(11, {{fts::kConfigurationCopy, 3.0f}});
    B_FTSR2("DO ", 11, 1);
    EXPECT_EQ(f.field("B_RL0070", 2), "(C-Gs)/Do");
}

// k and delta of the shell and the channel from the operands their page
// prints: the analysis takes them with E* = E fact, the modulus its
// elastic-plastic repeat reduced, and the page prints that line and E* in
// both formulas. Shell (AEW_DIV2's front tubesheet, case 3): nu 0.3, ts
// 0.375, Ds 31.25, Es 27,300,000, facts 0.9714:
//   E*s = 27,300,000 x 0.9714 = 26,519,220 (stored as the analysis rounded
//   its own factor: 26,518,930);
//   beta_s = [12 x 0.91]^0.25 / sqrt(31.625 x 0.375) = 1.81779 / 3.44374 = 0.52785;
//   k_s = 0.52785 x 26,518,930 x 0.375^3 / (6 x 0.91) = 135,202 (with Es
//   27,300,000 it would be 139,184: not the printed value);
//   delta_s = 31.25^2 / (4 x 26,518,930 x 0.375) x 0.85 = 2.0883E-5 (0.0000209).
// Channel (SI): nu 0.3, tc 10, Dc 600, Ec 200,000, factc 0.8:
//   E*c = 160,000; k_c = beta_c 160,000 x 1000 / 5.46 with beta_c =
//   1.81779 / sqrt(610 x 10) = 0.023274: k_c = 682.0;
//   delta_c = 600^2 / (4 x 160,000 x 10) x 0.85 / 1 = 0.0478.
TEST(FloatingDiv2First, CoefficientsTakeTheReducedModulus) {
    Div2FloatingFixture f(1, 'a', 'A');
    Div2FloatingFixture::section(11, {{fts::kShellPoisson, 0.3f},
                                      {fts::kShellDiameter, 31.25f},
                                      {fts::kShellThickness, 0.375f},
                                      {fts::kBetaS, 0.5279f},
                                      {fts::kShellModulus, 27300000.0f},
                                      {fts::kShellFactor, 0.9714f},
                                      {fts::kShellModulusStar, 26518930.0f},
                                      {fts::kKs, 135202.0f},
                                      {fts::kDeltaS, 2.0883e-5f},
                                      {fts::kChannelPoisson, 0.3f},
                                      {fts::kChannelDiameter, 600.0f},
                                      {fts::kChannelThickness, 10.0f},
                                      {fts::kBetaC, 0.023274f},
                                      {fts::kChannelModulus, 200000.0f},
                                      {fts::kChannelFactor, 0.8f},
                                      {fts::kChannelModulusStar, 160000.0f},
                                      {fts::kKc, 682.0f},
                                      {fts::kDeltaC, 0.0478f}});
    B_FTSR2("DO ", 11, 1);
    // Fields 7 to 11: E, fact, E*, then beta and E* of the k line; moduli
    // to four significant digits (E* 26518930: 2651.893 -> 2652 x 10^4).
    EXPECT_EQ(f.fields("B_RL0062", 7, 11), (Strings{"27300000", "0.9714", "26520000 psi", "0.5279", "26520000"}));
    EXPECT_EQ(f.field("B_RL0062", 14), "135202 lbf");  // k: a force
    // delta below 0.001 in exponent form, three significant digits.
    EXPECT_EQ(f.fields("B_RL0062", 24, 27), (Strings{"26520000", "0.375", "0.3", "2.09E-5 in3/lbf"}));
    EXPECT_EQ(f.fields("B_RL0063", 7, 11), (Strings{"200000", "0.8", "160000 psi", "0.0233", "160000"}));
    EXPECT_EQ(f.field("B_RL0063", 14), "682 lbf");
    EXPECT_EQ(f.field("B_RL0063", 26), "160000");
    f.expect_templates_match();
}

// A hemispherical front head (type 33) doubles the channel factor of the
// front tubesheet (equation 167); the rear tubesheet of the same job keeps
// 1 and equation 166. (The rear letters never print the full channel page;
// the fixture gives the rear an integral channel letter to show the factor
// belongs to the front alone.)
TEST(FloatingDiv2First, HemisphericalFrontHead) {
    struct Case {
        std::int64_t component;
        Strings expected;  // fields 23, 24, 28 of B_RL0063
    };
    const Case cases[] = {{11, {"2.0", "167", "2.0"}}, {12, {"1.0", "166", "1.0"}}};
    for (const Case& c : cases) {
        Div2FloatingFixture f(1, 'e', 'e');
        ZTYP(comp::kFrontHeadCylinder) = 33.0f;
        Div2FloatingFixture::section(c.component, {{fts::kChannelDiameter, 23.0f}});
        B_FTSR2("DO ", c.component, 1);
        EXPECT_EQ((Strings{f.field("B_RL0063", 23), f.field("B_RL0063", 24), f.field("B_RL0063", 28)}), c.expected)
            << c.component;
    }
}

// The layout pattern: code 2 or less names the triangular layout (B_BVOD
// record 682, "Tria...") and equation 1, above 2 the square one and 2.
TEST(FloatingDiv2First, LayoutEquation) {
    struct Case {
        float code;
        std::string number;
        std::int64_t record;
    };
    for (const Case& c : {Case{1, "1", 682}, Case{2, "1", 682}, Case{3, "2", 683}}) {
        Div2FloatingFixture f;
        Div2FloatingFixture::section(11, {{fts::kLayoutCode, c.code}});
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.field("B_RL0065", 1), trimmed_field(std::string(bvod_text(c.record)).substr(0, 24))) << c.code;
        EXPECT_EQ(f.field("B_RL0065", 6), c.number) << c.code;
    }
}

// mu* outside 0.1 to 0.6 (strictly) warns 886 with mu* for the tubesheet;
// 0 (a section never stored) does not; CURRENT_COMPONENT is as before.
TEST(FloatingDiv2First, LigamentWarning) {
    struct Case {
        float mu_star;
        std::int64_t component;
        const char* line;
    };
    const Case cases[] = {
        {0.05f, 11, "Message,Warning; 886;11;0.050000; 0;0.000000; 0,0"},
        {0.65f, 12, "Message,Warning; 886;12;0.650000; 0;0.000000; 0,0"},
        {0.1f, 11, nullptr},
        {0.6f, 11, nullptr},
        {0.0f, 11, nullptr},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(1, 'e', 'C');
        Div2FloatingFixture::section(c.component, {{fts::kMuStar, c.mu_star}});
        CURRENT_COMPONENT() = 5.0f;
        B_FTSR2("DO ", c.component, 1);
        const std::string text = f.results_text();
        if (c.line != nullptr)
            EXPECT_NE(text.find(c.line), std::string::npos) << c.mu_star << "\n" << text;
        else
            EXPECT_EQ(text.find(" 886;"), std::string::npos) << c.mu_star;
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f) << c.mu_star;
    }
}

// The form count after each page, as the stretch takes it from the frame
// at 0 and hands it on at 1, and the headings at their fixed places (after
// B_RL0057, B_RL0060, the channel page and B_RL0066; none when the count
// starts again after B_RL0059).
TEST(FloatingDiv2First, FormCountAndHeadings) {
    Div2FloatingFixture f(1, 'd', 'C');
    Div2FloatingFixture::section(11, {});
    B_FTSR2("DO ", 11, 1);
    const Strings outline = stretch_outline(zto_outline(f.run.zto_lines(), kStretchKeys));
    const Strings expected = {"B_RL0056", "B_RL0057", "PB",       "B_RL0058", "B_RL0059", "B_RL0060",
                              "PB",       "B_RL0061", "B_RL0064", "PB",       "B_RL0065", "B_RL0066",
                              "PB",       "B_RL0067", "B_RL0068", "B_RL0070"};
    EXPECT_EQ(outline, expected);

    // The stretch alone, as the frame hands over: the count seen by each
    // following page, and the count handed on.
    std::vector<std::int64_t> counts;
    set_form_page_observer([&counts](std::string_view, std::string_view, std::string_view) {
        counts.push_back(FLOATING_HEAD_WORDS.form_count);
    });
    FLOATING_HEAD_WORDS.form_count = 0;
    fh_div2_calculation_first();
    counts.push_back(FLOATING_HEAD_WORDS.form_count);
    counts.erase(counts.begin());  // the count before the first page
    EXPECT_EQ(counts, (std::vector<std::int64_t>{1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1}));
}
