// Steps 3 to 6 of the Division 2 fixed-tubesheet report (B_FXTSR2): the
// effective elastic constants, plate functions, K, F, Q1, the axial
// differential expansion, the rotation coefficients, gamma-b, the
// equivalent and effective pressures and Q2, field by field in US and SI
// units against a section whose words follow the published formulas; the
// layout's equation number, the gamma of each loading case, the pages of
// each configuration; the headings; the shipped example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "common/vocabulary_layouts.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div2/fixed_div2_report.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::vector<std::pair<int, float>>;

const Strings kStretchKeys = {"B_RL0013", "B_RL0014", "B_RL0015", "B_RL0016", "B_RL0017", "B_RL0019",
                              "B_RL0020", "B_RL0021", "B_RL0022", "B_RL0023", "B_RL0024"};

struct PressureFixture : PageFixture {
    explicit PressureFixture(int units = 1) : PageFixture({"B_RL", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
    }
    // The section of the front tubesheet, data set 1, and the governing
    // position (the first position of the largest required thickness).
    static void analysis(float config, const Words& more, int position = 5) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = config;
        for (const auto& [word, value] : more) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 15, flag);
        UHX_RESULT(uxt::kRequiredBending, 1, 1, position, 1) = 1.0f;
    }
    Strings stretch_keys() const {
        Strings out;
        for (const std::string& k : keys())
            if (k >= "B_RL0013" && k <= "B_RL0024") out.push_back(k);
        return out;
    }
};

// A 24 in shell around 520 tubes of 0.75 x 0.065 in, h 1.5 in, L 189 in,
// E = Et = 27.9E6 psi, E*/E 0.30, nu* 0.35; the words as the analysis forms
// them (hand calculation):
//   E* = 27.9E6 x 0.30 = 8370000 psi;
//   Xa = [24 (1 - 0.35**2) 520 x 27.9E6 x 0.065 (0.75 - 0.065) 11.375**2
//         / (8370000 x 189 x 1.5**3)]**0.25 = 329.70**0.25 = 4.2612;
//   K = 26/22.75 = 1.142857;
//   F = (0.65/8370000)(6831229 + 10849960 + 27.9E6 ln 1.142857) = 1.66241;
//   gamma-b (b) = (25.0 - 27.0)/22.75 = -0.087912;
//   P't = (0.61379 + 2 x 0.38621 x 0.3 + 1/(1 x 0.25645)) x 250 = 1186.228 psi;
//   P-gamma = 520 x 20648.9 x 0.05 / (Pi x 11.375**2) = 1320.741 psi.
// SI: the same unit in millimetres and newtons (lengths x 25.4, stresses
// / 145.0377, stiffness x 4.44822/25.4): E 192363.7, E* 57709.12 N/mm2,
// lambda 47099.4 and 74807.6 N/mm2 (F unchanged: 1.66241), Pt 1.723689,
// P't 8.178753, Kt 3616.176 N/mm, gamma 1.27 mm, P-gamma 9.106187 N/mm2;
// alpha 6.5E-6 /F is 11.7E-6 /C.
struct UnitCase {
    float e, e_star, length, lambda_s, lambda_c, alpha, pt, pt_prime, kt, gamma, p_gamma;
};
constexpr UnitCase kUs = {27.9e6f, 8370000.0f, 1.0f, 6831229.0f, 10849960.0f, 6.5e-6f,
                          250.0f,  1186.228f,  20648.9f, 0.05f, 1320.741f};
constexpr UnitCase kSi = {192363.7f, 57709.12f, 25.4f, 47099.4f, 74807.6f, 11.7e-6f,
                          1.723689f, 8.178753f, 3616.176f, 1.27f, 9.106187f};

Words unit_words(const UnitCase& u) {
    const float l = u.length;
    return {{uxr::kH, 1.5f * l},          {uxr::kPitch, 0.9375f * l},     {uxr::kHOverP, 1.6f},
            {uxr::kMuStar, 0.292403f},    {uxr::kEStarRatio, 0.30f},      {uxr::kNuStar, 0.35f},
            {uxr::kEStar, u.e_star},      {uxr::kNt, 520.0f},             {uxr::kEtCase, u.e},
            {uxr::kTubeWall, 0.065f * l}, {uxr::kTubeOd, 0.75f * l},      {uxr::kAo, 11.375f * l},
            {uxr::kShellLengthCopy, 189.0f * l}, {uxr::kXa, 4.26116f},   {uxr::kTubesheetOutside, 26.0f * l},
            {uxr::kDo, 22.75f * l},       {uxr::kKRatio, 1.142857f},      {uxr::kLambdaS, u.lambda_s},
            {uxr::kLambdaC, u.lambda_c},  {uxr::kTubesheetModulus, u.e},  {uxr::kF, 1.66241f},
            {uxr::kAlphaT, u.alpha},      {uxr::kGcCopy, 25.0f * l},      {uxr::kBoltCircle, 27.0f * l},
            {uxr::kGammaB, -0.087912f},   {uxr::kXt, 0.61379f},           {uxr::kNuT, 0.3f},
            {uxr::kJ, 1.0f},              {uxr::kKst, 0.25645f},          {uxr::kPtPrime, u.pt_prime},
            {uxr::kKt, u.kt},             {uxr::kPGamma, u.p_gamma},      {uxr::kLayout, 1.0f},
            // Ds of the set printed (uncorroded here) and the corroded one.
            {uxr::kDs, 23.25f * l},       {uxr::kDsCorroded, 23.5f * l},
            // gamma of the controlling case, kept with the section.
            {uxr::kGamma, u.gamma},
            // Q2, a moment per unit of circumference: -3320.4895 lbf in/in;
            // x 4.44822 N/lbf = -14770.27 N.
            {uxr::kQ2, u.length == 1.0f ? -3320.4895f : -14770.27f}};
}

// The case pressures of the tubesheet's own tables (pass 1, front, set 1)
// at every position; the store holds another tubesheet's, which the pages
// must not show.
void governing(const UnitCase& u) {
    for (int p = 1; p <= kFd2Positions; ++p) {
        UHX_RESULT(0, 1, 1, p, 1) = 0.6f * u.pt;
        UHX_RESULT(1, 1, 1, p, 1) = u.pt;
    }
    UHX_CASE_STORE.gov_ps = 0.3f * u.pt;
    UHX_CASE_STORE.gov_pt = 2.0f * u.pt;
    ZARR24(slot::kTubeSide) = u.gamma;
}

}  // namespace

// The published case, field by field: E* "E00A0000" with its label, Xa, K
// and F "F00L3300", alpha x 1E6 "E00L8800", lengths "E00L8200" (up to 4
// decimals US, 2 SI), Pt "E00L1300" (1 decimal US, 3 SI), pressures
// "E00A2300" (2 decimals US, 3 SI), Kt "E00L0100", gamma-b "F00L8800".
TEST(FixedDiv2Pressure, PublishedCaseFields) {
    struct Case {
        const char* key;
        const char* name;
        int mark;  // the mark's count among those of its name
        const char *us, *si;
    };
    const Case cases[] = {
        {"B_RL0013", "layout", 1, "Triangular", "Triangular"},
        {"B_RL0013", "h", 1, "1.5 in", "38.1 mm"},
        {"B_RL0013", "curve", 1, "1", "1"},
        {"B_RL0013", "E*/E", 1, "0.3", "0.3"},
        {"B_RL0013", "E*", 1, "8370000 psi", "57710 N/mm2"},
        {"B_RL0013", "nu*", 2, "0.35", "0.35"},
        {"B_RL0013", "Nt", 1, "520", "520"},
        {"B_RL0013", "Et", 1, "27900000", "192400"},
        {"B_RL0013", "tt", 1, "0.065", "1.65"},
        {"B_RL0013", "ao", 1, "11.375", "288.92"},  // 288.925 is 288.92499 in float
        {"B_RL0013", "E*", 2, "8370000", "57710"},
        {"B_RL0013", "L", 1, "189.0", "4800.6"},
        {"B_RL0013", "Xa", 1, "4.261", "4.261"},
        {"B_RL0015", "A", 1, "26.0", "660.4"},
        {"B_RL0015", "K", 1, "1.143", "1.143"},
        {"B_RL0015", "lambda-s", 1, "6831229", "47099"},
        {"B_RL0015", "E", 1, "27900000", "192400"},
        {"B_RL0015", "F", 1, "1.662", "1.662"},
        {"B_RL0017", "alpha-t", 1, "6.5", "11.7"},
        {"B_RL0017", "gamma", 1, "0.05 in", "1.27 mm"},
        {"B_RL0021", "letter", 1, "b", "b"},
        {"B_RL0021", "formula", 1, "(Gc-C)/Do", "(Gc-C)/Do"},
        {"B_RL0021", "eq", 1, "(eq. 4.18.90)", "(eq. 4.18.90)"},
        {"B_RL0021", "Gc", 1, "25.0", "635"},  // 8: one decimal kept; 2: a bare point dropped
        {"B_RL0021", "diameter", 1, "27.0", "685.8"},
        {"B_RL0021", "Do", 1, "22.75", "577.85"},
        {"B_RL0021", "gamma-b", 1, "-0.0879", "-0.0879"},
        {"B_RL0022", "Ds", 1, "23.25", "590.55"},  // the Ds P's was formed with
        {"B_RL0022", "Ds", 2, "23.25", "590.55"},
        {"B_RL0022", "Ps", 1, "150", "1.034"},
        {"B_RL0022", "Pt", 1, "250", "1.724"},
        {"B_RL0022", "P't", 1, "1186.23 psi", "8.179 N/mm2"},
        {"B_RL0022", "Nt", 1, "520", "520"},
        {"B_RL0022", "Kt", 1, "20649", "3616.2"},
        {"B_RL0022", "ao", 1, "11.375", "288.92"},
        {"B_RL0022", "gamma", 1, "0.05", "1.27"},
        {"B_RL0022", "P-gamma", 1, "1320.74 psi", "9.106 N/mm2"},
        {"B_RL0023", "Ps", 1, "150", "1.034"},
        {"B_RL0023", "Pt", 1, "250", "1.724"},
        {"B_RL0023", "P't", 1, "1186.23", "8.179"},
        {"B_RL0024", "Ps", 1, "150", "1.034"},
        {"B_RL0024", "Pt", 1, "250", "1.724"},
        {"B_RL0024", "gamma-b", 1, "-0.0879", "-0.0879"},
        // Q2 with its force unit, at the one decimal of the per-case tables.
        {"B_RL0024", "Q2", 1, "-3320.5 lbf", "-14770.3 N"},
    };
    for (int units : {1, 2}) {
        PressureFixture f(units);
        const UnitCase& u = units == 1 ? kUs : kSi;
        PressureFixture::analysis(2, unit_words(u));
        governing(u);
        B_FXTSR2("DO ", 11, 0);
        for (const Case& c : cases)
            EXPECT_EQ(f.named(c.key, c.name, c.mark), units == 1 ? c.us : c.si)
                << units << " " << c.key << " " << c.name << " " << c.mark;
        // The stored coefficient is printed x 1E6 and left as it was.
        EXPECT_EQ(COMPONENT_WORKAREA(uxr::kAlphaT), u.alpha) << units;
        f.expect_templates_match();
    }
}

// The equation number of the layout's curves: "1" only for a name whose
// first four characters are exactly "Tria"; the name itself is shown whole.
TEST(FixedDiv2Pressure, LayoutEquationNumber) {
    struct Case {
        const char* what;
        float layout_code;
        bool lower_case;
        const char *name, *number;
    };
    const Case cases[] = {
        {"triangular, code 1", 1, false, "Triangular", "1"},
        {"rotated triangular, code 2", 2, false, "Triangular", "1"},
        {"square, code 3", 3, false, "Square", "2"},
        {"name in lower case", 1, true, "triangular", "2"},
    };
    for (const Case& c : cases) {
        PressureFixture f;
        if (c.lower_case) vocabulary_entry(VOCAB_BVOD.text, kBvodLayout, 682).data[0] = 't';
        PressureFixture::analysis(2, {{uxr::kLayout, c.layout_code}});
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_RL0013", "layout"), c.name) << c.what;
        EXPECT_EQ(f.named("B_RL0013", "curve"), c.number) << c.what;
    }
}

// The gamma of the expansion page and of P-gamma, one value, the one the
// analysis formed P-gamma with: 0 for the loading cases 1 to 3, which have
// no thermal expansion, from 4 on the controlling case's own kept with the
// tubesheet's section (-0.031 in), not the largest the analyses left last
// (0.044 in, here the other tubesheet's), and the shell band's (-0.027 in)
// where the shell has a band.
TEST(FixedDiv2Pressure, GammaOfTheGoverningCase) {
    struct Case {
        int position;
        float gamma, band_thickness, band_gamma;
        const char *position_shown, *expansion_gamma, *pressure_gamma;
    };
    const Case cases[] = {
        {1, -0.031f, 0.0f, 0.0f, "1", "0.0 in", "0.0"},
        {3, -0.031f, 0.0f, 0.0f, "3", "0.0 in", "0.0"},
        {4, -0.031f, 0.0f, 0.0f, "4", "-0.031 in", "-0.031"},
        {7, -0.031f, 0.0f, 0.0f, "7", "-0.031 in", "-0.031"},
        {7, -0.031f, 0.5f, -0.027f, "7", "-0.027 in", "-0.027"},
    };
    for (const Case& c : cases) {
        PressureFixture f;
        PressureFixture::analysis(
            2, {{uxr::kGamma, c.gamma}, {uxr::kBandThk, c.band_thickness}, {uxr::kGammaBand, c.band_gamma}},
            c.position);
        ZARR24(slot::kTubeSide) = 0.044f;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_RL0017", "case"), c.position_shown) << c.position;
        EXPECT_EQ(f.named("B_RL0017", "gamma"), c.expansion_gamma) << c.position;
        EXPECT_EQ(f.named("B_RL0022", "gamma"), c.pressure_gamma) << c.position;
    }
}

// The expansion page's substitution closes with its own value, what its
// printed operands give, whatever gamma the governing case took:
//   US: (7.1E-6 (400 - 70) - 6.9E-6 (300 - 70)) 184.75
//       = (0.002343 - 0.001587) 184.75 = 0.139671 in;
//   SI: (12.78E-6 (204.4444 - 21.1111) - 12.42E-6 (148.8889 - 21.1111))
//       x 4692.65 = (0.002343 - 0.001587) 4692.65 = 3.54764 mm.
// The line before the governing gamma says which gamma it is: 0 in a design
// case (position 3), the shell band's with a band, the two-diameter shell's
// for a shell of type 60.
TEST(FixedDiv2Pressure, ExpansionSubstitutionHasItsOwnValue) {
    const std::string uniform = "Governing case (0 in a design case, no expansion) ...... gamma";
    const std::string band = "Governing case, the shell band's (0 in a design case) .. gamma";
    const std::string two = "Governing case, two-diameter shell's (0 in a design case) gamma";
    struct Case {
        int units, position;
        float band_thickness, shell_type;
        const char *formed, *gamma;
        std::string which;
    };
    const Case cases[] = {
        {1, 6, 0.0f, 0.0f, "0.1397 in", "0.1397 in", uniform},
        {2, 6, 0.0f, 0.0f, "3.55 mm", "3.55 mm", uniform},
        {1, 3, 0.0f, 0.0f, "0.1397 in", "0.0 in", uniform},
        {1, 6, 0.5f, 0.0f, "0.1397 in", "0.12 in", band},
        {2, 6, 12.7f, 0.0f, "3.55 mm", "3.05 mm", band},
        {1, 6, 0.0f, 60.0f, "0.1397 in", "0.1397 in", two},
    };
    for (const Case& c : cases) {
        PressureFixture f(c.units);
        const bool si = c.units == 2;
        const float l = si ? 25.4f : 1.0f;
        auto temperature = [si](float f_degrees) { return si ? (f_degrees - 32.0f) / 1.8f : f_degrees; };
        PressureFixture::analysis(2,
                                  {{uxr::kAlphaT, si ? 12.78e-6f : 7.1e-6f},
                                   {uxr::kAlphaS, si ? 12.42e-6f : 6.9e-6f},
                                   {uxr::kTubeMetal, temperature(400.0f)},
                                   {uxr::kShellMetal, temperature(300.0f)},
                                   {uxr::kAmbient, temperature(70.0f)},
                                   {uxr::kShellLengthCopy, 184.75f * l},
                                   {uxr::kGamma, 0.139671f * l},
                                   {uxr::kBandThk, c.band_thickness},
                                   {uxr::kGammaBand, 0.12f * l}},
                                  c.position);
        ZTYP(comp::kShell) = c.shell_type;
        B_FXTSR2("DO ", 11, 0);
        const std::string what = std::to_string(c.units) + " " + c.which;
        EXPECT_EQ(f.named("B_RL0017", "formed"), c.formed) << what;
        EXPECT_EQ(f.named("B_RL0017", "which"), c.which) << what;
        EXPECT_EQ(f.named("B_RL0017", "gamma"), c.gamma) << what;
        f.expect_templates_match();
    }
}

// P's of a shell of two diameters is formed with the shell's effective
// Poisson's ratio nu*s (here 0.3973), not its parts' 0.3: the page names it
// nu*s, prints it to four decimals and says what it is; a shell of one
// diameter keeps nu-s to two decimals and no note. A ratio has no unit: the
// same in US and SI.
TEST(FixedDiv2Pressure, PoissonRatioOfTheEquivalentShellPressure) {
    const std::string note = "nu*s: the effective Poisson's ratio of the shell of two diameters";
    struct Case {
        int units;
        float shell_type;
        const char *symbol, *ratio;
        std::string note;
    };
    const Case cases[] = {
        {1, 60.0f, "nu*s", "0.3973", note},
        {2, 60.0f, "nu*s", "0.3973", note},
        {1, 0.0f, "nu-s", "0.3", ""},
        {2, 0.0f, "nu-s", "0.3", ""},
    };
    for (const Case& c : cases) {
        PressureFixture f(c.units);
        const float nu = c.shell_type == 60.0f ? 0.39734f : 0.3f;
        PressureFixture::analysis(2, {{uxr::kNuS, 0.3f}, {uxr::kNuSOfPs, nu}});
        ZTYP(comp::kShell) = c.shell_type;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_RL0022", "symbol"), c.symbol) << c.units << " " << c.shell_type;
        EXPECT_EQ(f.named("B_RL0022", "nu-s"), c.ratio) << c.units << " " << c.shell_type;
        EXPECT_EQ(f.named("B_RL0022", "note"), c.note) << c.units << " " << c.shell_type;
        f.expect_templates_match();
    }
}

// A cone welded to the tubesheet (configuration a, a front head of type 25
// without a material of its own) forms omega-c by its coefficients: alpha-k
// 25 deg, Dc 23.25 in, beta-c 0.89444 /in give sqrt(sin 25) = 0.650091,
// C0 = 3 - 2 x 0.650091 / (0.89444 x 23.25) = 2.937478, C1 = tan 25 / C0 =
// 0.158744, C2 = 0.650091 / C0 = 0.221309, C3 = tan**2 25 / (C0 x
// 0.650091) = 0.113867, C4 = tan 25 (0.062522 - 1) / C0 = -0.148818; with
// kc 239276 lbf, tc 0.375 in, Ec 27.7E6 psi, Rk = 23.66377 in, C6 = (3 tan
// 25 / (4 Ec tc cos 25) - 1 / (4 kc beta-c)) Rk = -2.67635E-5 in2/lbf;
//   omega-c = 1.0192 x 239276 x 0.89444 x [-3.0453E-5 x (0.158744 + 0.113867
//             x 2.4375 x 0.89444) - -2.67635E-5 x (0.221309 / 0.89444
//             - 0.148818 x 2.4375 / 2)] = 218127 x -1.062644E-5
//           = -2.3179 in2.
// SI: kc x 4.44822 = 1064352 N; beta-c / 25.4 = 0.035214 /mm; delta-c x
// 25.4**3 / 4.44822 = -0.11219 mm3/N; C6 x 25.4**2 / 4.44822 = -0.0038817
// mm2/N; h 61.9125 mm; omega-c x 645.16 = -1495.4 mm2.
TEST(FixedDiv2Pressure, ConeRotationCoefficient) {
    struct Case {
        int units;
        Words words;
        Strings lines;  // the substitution's three lines (as fields: leading blanks dropped)
        const char* omega;
    };
    const Strings formula = {"omega-c = rho-c kc beta-c [delta-c (C1 + C3 h beta-c)",
                             "- C6 (C2 / beta-c + C4 h / 2)]"};
    const Words cone = {{uxr::kRhoC, 1.0192f}, {uxr::kConeC1, 0.158744f}, {uxr::kConeC2, 0.221309f},
                        {uxr::kConeC3, 0.113867f}, {uxr::kConeC4, -0.148818f}};
    auto with = [&cone](Words more) {
        more.insert(more.end(), cone.begin(), cone.end());
        return more;
    };
    const Case cases[] = {
        {1,
         with({{uxr::kKcSmall, 239276.0f}, {uxr::kBetaC, 0.89444f}, {uxr::kDeltaC, -3.0453e-5f}, {uxr::kH, 2.4375f},
               {uxr::kConeC6Omega, -2.67635e-5f}, {uxr::kOmegaC, -2.3179f}}),
         {"= 1.0192 x 239276 x 0.8944 x [-0.0000305 x (0.1587", "+ 0.1139 x 2.4375 x 0.8944) - -0.0000268 x (0.2213",
          "/ 0.8944 + -0.1488 x 2.4375 / 2)]"},
         "-2.3179 in2"},
        {2,
         with({{uxr::kKcSmall, 1064352.0f}, {uxr::kBetaC, 0.035214f}, {uxr::kDeltaC, -0.11219f}, {uxr::kH, 61.9125f},
               {uxr::kConeC6Omega, -0.0038817f}, {uxr::kOmegaC, -1495.4f}}),
         {"= 1.0192 x 1064352 x 0.0352 x [-0.11219 x (0.1587", "+ 0.1139 x 61.91 x 0.0352) - -0.0038817 x (0.2213",
          "/ 0.0352 + -0.1488 x 61.91 / 2)]"},
         "-1495.4 mm2"},
    };
    for (const Case& c : cases) {
        PressureFixture f(c.units);
        ZTYP(comp::kFrontHeadCylinder) = 25.0f;
        PressureFixture::analysis(1, c.words);
        B_FXTSR2("DO ", 11, 0);
        Strings lines = {f.named("B_RL0019", "formula-c", 1), f.named("B_RL0019", "formula-c", 2)};
        EXPECT_EQ(lines, formula) << c.units;
        lines.clear();
        for (int mark = 1; mark <= 3; ++mark) lines.push_back(f.named("B_RL0019", "subst-c", mark));
        EXPECT_EQ(lines, c.lines) << c.units;
        EXPECT_EQ(f.named("B_RL0019", "omega-c"), c.omega) << c.units;
        f.expect_templates_match();
    }
}

// gamma-b by configuration: a has no flange load, its note page and then
// gamma-b alone, and keeps the equation number of the pages before; b, c
// and d show their formula, equation number and the diameter of the other
// load (C, G1, Gs).
TEST(FixedDiv2Pressure, LeverFactorByConfiguration) {
    struct Case {
        float config;
        float gamma_b;  // 0; (25 - 27)/22.75; (25 - 26.5)/22.75; (25 - 24)/22.75
        Strings keys;
        Strings fields;         // of B_RL0021, the equation number third
    };
    const Case cases[] = {
        {1, 0.0f, {"B_RL0020", "B_RL0021"}, {"0.0"}},
        {2, -0.087912f, {"B_RL0021"}, {"b", "(Gc-C)/Do", "(eq. 4.18.90)", "25.0", "27.0", "22.75", "-0.0879"}},
        {3, -0.065934f, {"B_RL0021"}, {"c", "(Gc-G1)/Do", "(eq. 4.18.91)", "25.0", "26.5", "22.75", "-0.0659"}},
        {4, 0.043956f, {"B_RL0021"}, {"d", "(Gc-Gs)/Do", "(eq. 4.18.92)", "25.0", "24.0", "22.75", "0.044"}},
    };
    for (const Case& c : cases) {
        PressureFixture f;
        PressureFixture::analysis(c.config, {{uxr::kGcCopy, 25.0f}, {uxr::kBoltCircle, 27.0f}, {uxr::kG1, 26.5f},
                                             {uxr::kGs, 24.0f}, {uxr::kDo, 22.75f}, {uxr::kGammaB, c.gamma_b},
                                             {uxr::kLayout, 1.0f}});
        B_FXTSR2("DO ", 11, 0);
        Strings keys;
        for (const std::string& k : f.stretch_keys())
            if (k == "B_RL0020" || k == "B_RL0021") keys.push_back(k);
        EXPECT_EQ(keys, c.keys) << c.config;
        if (const CapturedPage* p = f.page("B_RL0021")) {
            Strings fields;
            for (const std::string& s : p->fields) fields.push_back(trimmed_field(s));
            EXPECT_EQ(fields, c.fields) << c.config;
        }
        if (const CapturedPage* p = f.page("B_RL0020")) {
            EXPECT_TRUE(p->fields.empty());
        }
    }
}

// Step 5, the rotation coefficients. A gasketed side has no k, beta, delta
// or omega of its own (they are 0 in the section): the page says so, omega
// is "-", and omega* is formed with no omega term (its substitution shows
// none). rho-c 1.0739, rho-s 1.0192, ao 11.4063 in:
//   omega*-c = 11.4063**2 [(1.0739**2 + 1) 0.0739 / 4 - 0.0192 / 2] = 3.9267 in2
//   (SI: x 645.16 = 2533.365 mm2);
// an integral channel (a), kc 100000 lbf, beta-c 0.7 /in, delta-c 1E-5:
//   omega-c = 1.0739 x 100000 x 0.7 x 1E-5 x (1 + 3.5 x 0.7) = 2.5935 in2,
//   omega*-c = 3.9267 - 2.5935 = 1.3333 in2;
// the shell, ks 166933 lbf, beta-s 0.6107 /in, delta-s 0.0000108 in3/lbf:
//   omega-s = 1.0192 x 166933 x 0.6107 x 0.0000108 x (1 + 3.5 x 0.6107)
//           = 3.5288 in2.
// Configuration d gaskets the shell too.
TEST(FixedDiv2Pressure, RotationCoefficientsOfAGasketedSide) {
    struct Case {
        float config;
        int units;
        Strings shell;    // the substitution's two lines, omega-s, "-" and omega-s of omega*-s
        Strings channel;  // the same of the channel, and omega*-c
    };
    const Strings shell_values = {"= 1.0192 x 166933 x 0.6107 x 0.0000108", "x (1 + 3.5 x 0.6107)",
                                  "3.5288 in2", "-", "3.5288"};
    const Strings shell_none = {"none: shell not integral with the tubesheet (no ks, beta-s or delta-s)", "", "-", "",
                                ""};
    const Strings channel_none = {"none: channel not integral with the tubesheet (no kc, beta-c or delta-c)", "", "-", "",
                                  ""};
    auto with = [](Strings v, const char* omega_star) {
        v.push_back(omega_star);
        return v;
    };
    const Case cases[] = {
        {1, 1, shell_values,
         {"= 1.0739 x 100000 x 0.7 x 0.00001", "x (1 + 3.5 x 0.7)", "2.5935 in2", "-", "2.5935", "1.3333 in2"}},
        {2, 1, shell_values, with(channel_none, "3.9267 in2")},
        {3, 1, shell_values, with(channel_none, "3.9267 in2")},
        {4, 1, shell_none, with(channel_none, "3.9267 in2")},
        {2, 2, {"<si>"}, with(channel_none, "2533.3652 mm2")},
    };
    for (const Case& c : cases) {
        PressureFixture f(c.units);
        const float l = c.units == 1 ? 1.0f : 25.4f;
        const bool integral_c = c.config == 1.0f, integral_s = c.config != 4.0f;
        const float omega_star_c = integral_c ? 1.3332558f : 3.9267243f;
        PressureFixture::analysis(
            c.config, {{uxr::kH, 3.5f * l}, {uxr::kAo, 11.4063f * l}, {uxr::kRhoS, 1.0192f}, {uxr::kRhoC, 1.0739f},
                       {uxr::kKsSmall, integral_s ? 166933.0f : 0.0f}, {uxr::kBetaS, integral_s ? 0.6107f : 0.0f},
                       {uxr::kDeltaS, integral_s ? 0.0000108f : 0.0f}, {uxr::kOmegaS, integral_s ? 3.5288f : 0.0f},
                       {uxr::kKcSmall, integral_c ? 100000.0f : 0.0f}, {uxr::kBetaC, integral_c ? 0.7f : 0.0f},
                       {uxr::kDeltaC, integral_c ? 0.00001f : 0.0f}, {uxr::kOmegaC, integral_c ? 2.5934685f : 0.0f},
                       {uxr::kOmegaStarC, omega_star_c * l * l}, {uxr::kLayout, 1.0f}});
        B_FXTSR2("DO ", 11, 0);
        if (c.units == 1) {
            Strings shell;
            for (const auto& [name, mark] : {std::pair<const char*, int>{"subst-s", 1},
                                             {"subst-s", 2},
                                             {"omega-s", 1},
                                             {"minus-s", 1},
                                             {"omega-s", 2}})
                shell.push_back(f.named("B_RL0019", name, mark));
            EXPECT_EQ(shell, c.shell) << c.config;
        }
        Strings channel;
        // A cylinder's substitution takes the first and third lines; the
        // second is a cone's.
        for (const auto& [name, mark] : {std::pair<const char*, int>{"subst-c", 1},
                                         {"subst-c", 3},
                                         {"omega-c", 1},
                                         {"minus-c", 1},
                                         {"omega-c", 2},
                                         {"omega*-c", 1}})
            channel.push_back(f.named("B_RL0019", name, mark));
        EXPECT_EQ(channel, c.channel) << c.config << " " << c.units;
    }
}

// The headings: after the plate functions, after QZ2 and U, after gamma-b
// and after Pe; the counter counts the elastic constants, K and F, the
// expansion, the rotations and the equivalent pressures without a heading of
// its own (0 after the step 2 pages: 1, 0, 1, 0, 1).
TEST(FixedDiv2Pressure, Headings) {
    PressureFixture f;
    PressureFixture::analysis(2, {});
    B_FXTSR2("DO ", 11, 0);
    Strings keys = kStretchKeys;
    keys.push_back("B_RL0012");
    Strings outline = stretch_outline(zto_outline(f.run.zto_lines(), keys));
    // The breaks of the pages before B_RL0012 are not this stretch's.
    outline.erase(outline.begin(), std::find(outline.begin(), outline.end(), "B_RL0012"));
    const Strings expected = {"B_RL0012", "PB",       "B_RL0013", "B_RL0014", "PB",       "B_RL0015",
                              "B_RL0016", "PB",       "B_RL0017", "B_RL0019", "B_RL0021", "PB",
                              "B_RL0022", "B_RL0023", "PB",       "B_RL0024"};
    EXPECT_EQ(outline, expected);
    EXPECT_EQ(FIXED_DIV2_WORDS.page_counter, 1);
    f.expect_templates_match();
}

// The shipped Division 2 fixed example (configuration b) writes steps 3 to 6
// right after the step 2 pages, without the note of configuration a.
TEST(FixedDiv2Pressure, ShippedExample) {
    TempFolder work;
    write_file(work.file("BEM_DIV2.ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_DIV2.ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file("BEM_DIV2.ZTT") + " >/dev/null 2>&1";
    ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
    std::vector<std::string> lines;
    const std::string zto = read_file(work.file("BEM_DIV2.ZTO"));
    lines = zto_lines(zto);
    Strings keys = kStretchKeys;
    keys.push_back("B_RL0012");
    Strings pages;
    for (const std::string& k : zto_outline(lines, keys))
        if (k != "PB" && k != "CB") pages.push_back(k);
    // Both tubesheets alike: one report.
    EXPECT_EQ(pages, (Strings{"B_RL0012", "B_RL0013", "B_RL0014", "B_RL0015", "B_RL0016", "B_RL0017", "B_RL0019",
                              "B_RL0021", "B_RL0022", "B_RL0023", "B_RL0024"}));
}
