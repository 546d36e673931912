// The calculation pages of the Division 1 fixed-tubesheet report, geometry
// to tube stresses: every field of every page against a stored section of
// known values in US and SI units, the pages and headings of a two-diameter
// shell, a conical channel and the radial-expansion option, the formula
// texts and their equation keys, the gamma shown, and the marks of an
// exceeded allowable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/two_diameter_shell_data.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

const char kNoShearCheck[] = "abs(Pe) <= 3.2 S mu h / Do: no shear check is required (tau for information).";
const char kShearChecked[] = "abs(Pe) > 3.2 S mu h / Do: the shear stress below is checked.";

using Strings = std::vector<std::string>;
using Words = std::vector<std::pair<int, float>>;

const Strings kKeys = {"B_MA0008", "B_TE0010", "B_MA0016", "B_MA0154", "B_MA0155", "B_MA0020",
                       "B_MA0021", "B_MA0026", "B_MA0159", "B_MA0160", "B_MA0027", "B_TE0011",
                       "B_MA0029", "B_MA0030", "B_MA0031", "B_MA0032", "B_MA0134"};

struct CalcFixture : PageFixture {
    // units: 1 US customary, 2 SI. A fixed unit under design code 1 whose
    // report options leave the page-pair counter at -1 (item 331 not 2).
    explicit CalcFixture(int units) : PageFixture({"B_IM", "B_MB", "B_MA", "B_TE"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
        UHX_CASE_STORE.gov_case = 1.0f;  // the controlling load case the report writes over the section's
    }
    ~CalcFixture() { RTF_FLAG = 0; }

    // The analysis section `section` holding configuration `config` and the words.
    static void analysis(std::int64_t section, float config, const Words& words) {
        Words all = {{uxr::kConfig, config}, {uxr::kConfigCopy, config}};
        all.insert(all.end(), words.begin(), words.end());
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        for (const auto& [word, value] : all) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, section, flag);
    }
    Strings fields(const std::string& key) const {
        const CapturedPage* p = page(key);
        if (p == nullptr) return {"<no page>"};
        Strings out;
        for (const std::string& field : p->fields) out.push_back(trimmed_field(field));
        return out;
    }
    // The report, then this stretch once more from a page-pair counter of 0:
    // its pages as they appear in the .ZTO, with "PB" for each heading.
    Strings stretch_outline(std::int64_t tubesheet = 11) {
        B_FXTSR1("DO ", tubesheet, 0);
        // The stretch starts on a page of its own, whatever the report left
        // on the last page.
        write_page_break();
        const std::size_t before = run.zto_lines().size();
        pages.clear();
        FIXED_DIV1_WORDS.page_counter = 0;
        fx_calculation_pages_first();
        const Strings lines = run.zto_lines();
        return zto_outline(Strings(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()), kKeys);
    }
};

// A section of configuration a in the run's units: US values, or the same
// exchanger in SI (lengths x 25.4, stresses in N/mm2, coefficients per mm).
Words section_words(int units) {
    const bool si = units == 2;
    return {
        {uxr::kDo, si ? 565.15f : 22.25f},         {uxr::kMu, 0.2f},
        {uxr::kDStar, si ? 17.46f : 0.6875f},      {uxr::kLaneLimit, si ? 53832.1f : 83.44f},
        {uxr::kLaneArea, si ? 8064.5f : 12.5f},    {uxr::kPStar, si ? 24.17f : 0.9514f},
        {uxr::kMuStar, 0.2774f},                   {uxr::kGrooveEffective, 0.0f},
        {uxr::kAo, si ? 282.58f : 11.125f},        {uxr::kRhoS, 1.0618f},
        {uxr::kRhoC, 1.0618f},                     {uxr::kXs, 0.4888f},
        {uxr::kXt, 0.6094f},
        // Shell and channel.
        {uxr::kKsMain, si ? 605392.5f : 3456789.0f}, {uxr::kKt, si ? 21620.7f : 123456.0f},
        {uxr::kKst, 0.062f},                       {uxr::kJ, 1.0f},
        {uxr::kBetaS, si ? 0.0123f : 0.2144f},      {uxr::kKsSmall, si ? 5489.3f : 1234.0f},
        {uxr::kLambdaS, si ? 39.15f : 5678.0f},    {uxr::kDeltaS, si ? 2.3456e-4f : 1.2345e-5f},
        {uxr::kBetaC, si ? 0.0084f : 0.2133f},      {uxr::kKcSmall, si ? 4448.2f : 1000.0f},
        {uxr::kLambdaC, si ? 40.25f : 5874.0f},    {uxr::kDeltaC, si ? 2.5125e-4f : 1.267e-5f},
        // Effective constants and Kelvin terms.
        {uxr::kH, si ? 38.1f : 1.5f},              {uxr::kEStarRatio, 0.2512f},
        {uxr::kNuStar, 0.3367f},                   {uxr::kHOverP, 1.6f},
        {uxr::kEStar, si ? 49021.1f : 7110000.0f}, {uxr::kXa, 4.5678f},
        {uxr::kKRatio, 1.0449f},                   {uxr::kF, 0.1234f},
        {uxr::kPsi1, 0.1111f},                     {uxr::kPsi2, -0.2222f},
        {uxr::kZa, 12.75f},                        {uxr::kZd, 0.0123f},
        {uxr::kZv, 0.0321f},                       {uxr::kZw, 0.0456f},
        {uxr::kZm, 0.1432f},                       {uxr::kPhi, 0.1664f},
        {uxr::kQ1, -0.0213f},                      {uxr::kQz1, 2.4583f},
        {uxr::kQz2, 6.125f},                       {uxr::kU, 13.25f},
        // Moment terms and pressures.
        {uxr::kOmegaS, si ? 1580.0f : 2.45f},      {uxr::kOmegaStarS, si ? -390.25f : -0.6f},
        {uxr::kOmegaC, si ? 1600.0f : 2.5f},       {uxr::kOmegaStarC, si ? 40.5f : 0.0625f},
        {uxr::kGammaB, 0.0f},
        {uxr::kGovCase, 1.0f},
        {uxr::kPsPrime, si ? 0.825f : 120.5f},     {uxr::kPtPrime, si ? 1.9876f : 288.25f},
        {uxr::kPGamma, 0.0f},                      {uxr::kPW, 0.0f},
        {uxr::kPOmega, si ? -0.0125f : -1.75f},    {uxr::kPe, si ? -1.1875f : -172.25f},
        // Q2, a moment per unit of circumference: -3320.4895 lbf in/in =
        // -3320.4895 lbf; x 4.44822 N/lbf = -14770.27 N.
        {uxr::kQ2, si ? -14770.27f : -3320.4895f}, {uxr::kQ3, 0.0456f},
        {uxr::kXAtFm, 0.625f},
        // Bending and shear.
        {uxr::kFmAtMax, -0.0712f},                 {uxr::kFmMax, 0.0712f},
        {uxr::kSigma, si ? -67.25f : -9753.4f},    {uxr::kSigmaAll, si ? 206.84f : 30000.0f},
        {uxr::kSLim, si ? 8.625f : 1250.75f},      {uxr::kXAtFq, 1.5f},
        {uxr::kFqAtMax, -0.5321f},                 {uxr::kFqMax, 0.5321f},
        {uxr::kTau1, si ? 12.5f : 1812.0f},        {uxr::kTau, si ? 12.5f : 1812.0f},
        {uxr::kTubesheetAllowable, si ? 137.9f : 20000.0f},
        {uxr::kSps, si ? 482.6f : 70000.0f},       {uxr::kTauAll, si ? 110.32f : 16000.0f},
        // Tubes.
        {uxr::kFtMin, -1.25f},                     {uxr::kFtMax, 3.5f},
        {uxr::kSigmaT1, si ? -9.69f : -1405.6f},   {uxr::kSigmaT2, si ? 4.5f : 652.0f},
        {uxr::kSigmaTAbsMax, si ? 9.69f : 1405.6f}, {uxr::kTubeTensionAllowable, si ? 92.39f : 13400.0f},
    };
}

void layout(int units) {
    const bool si = units == 2;
    ZARR29(comp::kTubes) = si ? 251612.5f : 390.0f;  // AL of the tube layout
    ZARR30(comp::kTubes) = si ? 1778.0f : 70.0f;     // its perimeter
    ZDIMF(comp::kTubes) = si ? 558.8f : 22.0f;       // DL
}

}  // namespace

// Configuration a, one shell diameter, a flat channel, no radial option:
// every field of every page. E items drop trailing zeros (decimal 8 keeps
// "x.0"), F items keep them; values as stored (conversion 00) under the
// run's labels. SI: beta per mm, the unit of the lengths it is formed
// with; the edge flexibilities delta under "mm3/N". Formulas show their
// operands before their results (Ks, Kt, beta_s, ks, lambda_s; d*, p*,
// mu*; QZ1, QZ2, U; P's, P't, Pgamma, PW; Q2), words the fixture leaves
// unset as 0.
TEST(FixedDiv1Calculation, PagesFieldByField) {
    struct Case {
        int units;
        std::map<std::string, Strings> pages;
    };
    const Case cases[] = {
        {1,
         {{"B_MA0008",
           {"0.0", "0.0", "22.25 in", "0.0", "0.0", "0.0", "0.2", "0.0", "0.0", "0", "0", "0", "20000", "0",
            "0.0", "0.0", "0.6875 in", "Area of the untubed lanes ........................... AL = 12.5 in2",
            "", "", "", "0.0", "12.5", "22.25", "0.0", "22.25", "0.9514 in", "0.9514", "0.6875", "0.9514",
            "0.2774", "MAX[(hg-ct),(0)]", "0.0 in", "11.125 in", "1.0618", "1.0618", "0.4888", "0.6094"}},
          {"B_MA0016",
           {"0.0", "0.0", "0.0", "0", "0.0", "3456789 lbf/in", "-", "0.0", "0.0", "0.0", "0", "0.0",
            "123456 lbf/in", "0.062", "1.0", "0", "0.0", "0.0", "0.0", "0.2144 /in", "0.2144", "0", "0.0", "0",
            "1234 lbf", "0.0", "1.5", "1234", "1.5", "0.2144", "1.5", "0.2144", "5678 psi",
            "Ds**2 (1 - nu_s/2) / (4 Es ts)", "1.23E-5 in3/lbf", ""}},
          {"B_MA0154",
           {"0.2133 /in", "1000 lbf", "5874 psi", "Dc**2 (1 - nu_c/2) / (4 Ec tc)", "1.27E-5 in3/lbf", ""}},
          // The pattern text 28 (square, layout code 3); mu* at up to four decimals.
          {"B_MA0020",
           {"Square", "1.5 in", "0.2512", "0.3367", "1.6", "0.2774", "7110000 psi", "4.568", "1.045", "0.123", ""}},
          // psi1 to five significant digits, its zeros kept (0.1111 prints 0.11110).
          {"B_MA0021",
           {"0.11110", "-0.2222", "12.75", "0.0123", "0.0321", "0.0456", "0.1432", "0.1664", "-0.0213", "0.0123",
            "-0.0213", "0.0456", "4.568", "2.4583", "0.0321", "-0.0213", "0.1432", "4.568", "6.125", "0.0456",
            "1.0618", "0.1432", "4.568", "0.1664", "0.1432", "13.25", ""}},
          // gamma of the controlling case (word 66): -0.0305 in.
          {"B_MA0026",
           {"[alpha_t,m (Tt,m - Ta) - alpha_s,m (Ts,m - Ta)] L", "-0.0305 in", "", "2.45 in2", "-0.60 in2"}},
          {"B_MA0159", {"2.50 in2", "0.06 in2", "0", "0.0"}},
          // -1.75 psi is the edge-moment term -U/ao2 (omega_s* Ps - omega_c* Pt)
          // (word Pomega): the formula names it Pomega, as the case tables do.
          {"B_MA0029",
           {"a", "1", "nu_s", "0.4888", "0.4888", "0", "0.062", "0.0", "22.25", "0", "1.0618", "1.0", "0.062",
            "1.0", "1.0", "0.062", "0.0", "0.0", "22.25", "0", "120.5 psi", "0.6094", "0.6094", "0", "1.0",
            "0.062", "0", "288.25 psi", "0", "123456", "11.125", "-0.0305", "0 psi", "13.25", "0.0", "0",
            "11.125", "0 psi", "-1.75 psi", "(Ps'-Pt'+Pgamma+Pomega+PW)", "-172.25 psi", ""}},
          // 50 steps when the analysis recorded none.
          {"B_MA0030",
           {"-0.6", "0", "0.0625", "0", "0.0", "0", "0.1664", "0.1432", "-3320.5 lbf", "0.0456", "50", "0.625",
            ""}},
          // Mp = ao**2 Pe Fm = 11.125**2 x -172.25 x 0.0712 = -1517.9 lbf
          // (per inch of the rim); abs(Pe) 172.25 <= 1250.75 psi: no shear
          // check is required.
          {"B_MA0031",
           {"-0.0712", "0.0712", "11.125", "-172.25", "0.0712", "-1517.9 lbf", "-9753 psi", "", "1.5*S", "9753 psi",
            "30000 psi", "390 in2", "70.0 in", "22.0 in", "172.25 psi", "22.25 in", "1250.75 psi", kNoShearCheck,
            "22.25 in", "0.2", "1.5", ""}},
          // Sy = 70000 / 2, at the tubesheet temperature of the display words
          // (0: this fixture sets none).
          {"B_MA0032",
           {"-0.5321", "0.5321", "", "1812 psi", "20000 psi", "0 F", "35000 psi", "16000 psi", "", "1812 psi",
            "1812 psi", "16000 psi", ""}},
          {"B_MA0134",
           {"3", "3", "3", "-1.25", "3.5", "3", "-1406 psi", "652 psi", "3", "1406 psi", "St", "13400 psi", "", ""}}}},
        {2,
         {{"B_MA0008",
           {"0", "0", "565.15 mm", "0", "0", "0", "0.2", "0", "0", "0", "0", "0", "137.9", "0", "0", "0",
            "17.46 mm", "Area of the untubed lanes ........................... AL = 8064.5 mm2", "", "", "",
            "0", "8064.5", "565.15", "0", "565.15", "24.17 mm", "24.17", "17.46", "24.17", "0.2774",
            "MAX[(hg-ct),(0)]", "0 mm", "282.58 mm", "1.0618", "1.0618", "0.4888", "0.6094"}},
          // 605392.5 at one decimal; 0.0123 /mm = 12.3 /m; 2.3456E-4 rounded at seven decimals.
          {"B_MA0016",
           {"0", "0", "0", "0", "0", "605392.5 N/mm", "-", "0", "0", "0", "0", "0", "21620.7 N/mm", "0.062",
            "1.0", "0", "0", "0", "0", "0.0123 /mm", "0.0123", "0", "0", "0", "5489 N", "0", "38.1", "5489",
            "38.1", "0.0123", "38.1", "0.0123", "39 N/mm2", "Ds**2 (1 - nu_s/2) / (4 Es ts)", "2.35E-4 mm3/N",
            ""}},
          {"B_MA0154",
           {"0.0084 /mm", "4448 N", "40 N/mm2", "Dc**2 (1 - nu_c/2) / (4 Ec tc)", "2.51E-4 mm3/N", ""}},
          {"B_MA0020",
           {"Square", "38.1 mm", "0.2512", "0.3367", "1.6", "0.28", "49020 N/mm2", "4.568", "1.045", "0.123", ""}},
          {"B_MA0026",
           {"[alpha_t,m (Tt,m - Ta) - alpha_s,m (Ts,m - Ta)] L", "-0.77 mm", "", "1580.00 mm2", "-390.25 mm2"}},
          {"B_MA0030",
           {"-390.25", "0", "40.5", "0", "0.0", "0", "0.1664", "0.1432", "-14770.3 N", "0.0456", "50", "0.625",
            ""}},
          {"B_MA0029",
           {"a", "1", "nu_s", "0.4888", "0.4888", "0", "0.062", "0", "565.15", "0", "1.0618", "1.0", "0.062",
            "1.0", "1.0", "0.062", "0", "0", "565.15", "0", "0.825 N/mm2", "0.6094", "0.6094", "0", "1.0",
            "0.062", "0", "1.988 N/mm2", "0", "21620.7", "282.58", "-0.77", "0 N/mm2", "13.25", "0.0", "0",
            "282.58", "0 N/mm2", "-0.013 N/mm2", "(Ps'-Pt'+Pgamma+Pomega+PW)", "-1.188 N/mm2", ""}},
          // Mp = 282.58**2 x -1.1875 x 0.0712 = 79851.5 x -1.1875 x 0.0712
          // = -6751.4 N (N mm per mm of the rim); abs(Pe) 1.188 <= 8.625
          // N/mm2: no shear check is required.
          {"B_MA0031",
           {"-0.0712", "0.0712", "282.58", "-1.188", "0.0712", "-6751.4 N", "-67.25 N/mm2", "", "1.5*S",
            "67.25 N/mm2", "206.84 N/mm2", "251612.5 mm2", "1778 mm", "558.8 mm", "1.188 N/mm2", "565.15 mm",
            "8.625 N/mm2", kNoShearCheck, "565.15 mm", "0.2", "1.5", ""}},
          {"B_MA0032",
           {"-0.5321", "0.5321", "", "12.5 N/mm2", "137.9 N/mm2", "0 C", "241.3 N/mm2", "110.32 N/mm2", "", "12.5 N/mm2",
            "12.5 N/mm2", "110.32 N/mm2", ""}},
          {"B_MA0134",
           {"3", "3", "3", "-1.25", "3.5", "3", "-9.69 N/mm2", "4.5 N/mm2", "3", "9.69 N/mm2", "St",
            "92.39 N/mm2", "", ""}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units == 1 ? "US" : "SI");
        CalcFixture f(c.units);
        Words words = section_words(c.units);
        words.push_back({uxr::kLayout, 3.0f});
        words.push_back({uxr::kGamma, c.units == 1 ? -0.0305f : -0.7747f});
        // The tube page's Ft,min and Ft,max are those of the pass its tube
        // stresses come from, the case tables' (-1.25, 3.5 of case row 1);
        // the section's words hold the last scan's, which an elastic-plastic
        // repeat makes another pass's (decoys -7 and 7 here).
        words.push_back({uxr::kFtMin, -7.0f});
        words.push_back({uxr::kFtMax, 7.0f});
        CalcFixture::analysis(15, 1, words);
        UHX_RESULT(90, 1, 1, 1, 1) = -1.25f;
        UHX_RESULT(91, 1, 1, 1, 1) = 3.5f;
        layout(c.units);
        B_FXTSR1("DO ", 11, 0);
        for (const auto& [key, expected] : c.pages) EXPECT_EQ(f.fields(key), expected) << key;
        f.expect_templates_match();
    }
}

// A channel gasketed to the tubesheet (configurations b, c, d) is not
// integral with it: its coefficients beta-c, kc, lambda-c, delta-c and
// omega-c show "-" where the analysis keeps 0 (a 0 /in would read as a
// value), in both unit systems; omega-c* keeps its value.
TEST(FixedDiv1Calculation, GasketedChannelHasNoCoefficients) {
    for (const int units : {1, 2})
        for (const float config : {2.0f, 3.0f, 4.0f}) {
            SCOPED_TRACE(std::to_string(units) + " config " + std::to_string(config));
            CalcFixture f(units);
            Words words = section_words(units);
            words.push_back({uxr::kLayout, 3.0f});
            CalcFixture::analysis(15, config, words);
            layout(units);
            B_FXTSR1("DO ", 11, 0);
            const Strings coefficients = f.fields("B_MA0154");
            ASSERT_EQ(coefficients.size(), 6u);
            EXPECT_EQ((Strings{coefficients[0], coefficients[1], coefficients[2], coefficients[4]}),
                      (Strings{"-", "-", "-", "-"}));
            const Strings moments = f.fields("B_MA0159");
            ASSERT_EQ(moments.size(), 4u);
            EXPECT_EQ(moments[0], "-");
            EXPECT_EQ(moments[1], units == 1 ? "0.06 in2" : "40.50 mm2");
            f.expect_templates_match();
        }
}

// The SI fixture's B_MA0029 with the Pe formula (text or equation key)
// `formula`: P's, P't, Pgamma and PW, each after its operands (the fixture
// leaves most of them 0), then Pomega and Pe.
Strings effective_pressure_fields(const char* formula) {
    return {"a", "1", "nu_s", "0.4888", "0.4888", "0", "0.062", "0", "565.15", "0", "1.0618", "1.0", "0.062",
            "1.0", "1.0", "0.062", "0", "0", "565.15", "0", "0.825 N/mm2", "0.6094", "0.6094", "0", "1.0",
            "0.062", "0", "1.988 N/mm2", "0", "21620.7", "282.58", "-0.77", "0 N/mm2", "13.25", "0.0", "0",
            "282.58", "0 N/mm2", "-0.013 N/mm2", formula, "-1.188 N/mm2", ""};
}

// The pages and headings by the kind of exchanger, from a page-pair counter
// of 0: a shell of two diameters adds B_TE0010 and B_TE0011 (a heading step
// each) and shows "-" for Ks; a conical channel (head type 25 without
// material, configuration a) takes B_MA0155 without the delta-c formula and
// B_MA0160 with the cone's omega-c coefficient; the radial option adds
// B_MA0027 (a step) and the radial term Prim of Pe. The formula texts become
// their equation keys with RTF output.
TEST(FixedDiv1Calculation, PageSetByExchanger) {
    struct Case {
        const char* what;
        bool two_diameter, cone;
        float option;
        std::int64_t rtf;
        Strings outline;
        std::map<std::string, Strings> fields;  // pages checked field by field
    };
    const Strings kPlain = {"B_MA0008", "PB",       "B_MA0016", "B_MA0154", "B_MA0020", "PB",
                            "B_MA0021", "B_MA0026", "B_MA0159", "PB",       "B_MA0029", "B_MA0030",
                            "PB",       "B_MA0031", "B_MA0032", "PB",       "B_MA0134"};
    const Case cases[] = {
        {"one diameter, flat channel, option 1", false, false, 1, 0, kPlain,
         {{"B_MA0029", effective_pressure_fields("(Ps'-Pt'+Pgamma+Pomega+PW)")}}},
        {"RTF: the equation keys", false, false, 1, 1, kPlain,
         {{"B_MA0026", {"EQUATION00558", "-0.77 mm", "EQUATION00559", "1580.00 mm2", "-390.25 mm2"}},
          {"B_MA0029", effective_pressure_fields("EQUATION00157")}}},
        // The pairs of result set 2 (set 1 holds other values): Kc, Kb, Ke, Ks at
        // one decimal, Ks,t (a ratio, no unit, as B_MA0016 prints it) at four;
        // Ds (Ds + ts), Db (Db + tb) at three, Dl - Dc,
        // nu*s at four.
        {"two diameters", true, false, 1, 0,
         {"B_MA0008", "PB", "B_TE0010", "B_MA0016", "B_MA0154", "PB", "B_MA0020", "B_MA0021", "PB", "B_MA0026",
          "B_MA0159", "B_TE0011", "PB", "B_MA0029", "B_MA0030", "PB", "B_MA0031", "B_MA0032", "PB", "B_MA0134"},
         {{"B_TE0010", {"812345.6 N/mm", "2345678.5 N/mm", "3456789 N/mm", "605392.5 N/mm", "0.062"}},
          // Ks, its operands among them, is on B_TE0010.
          {"B_MA0016", {"-", "-", "-", "-", "-", "-", "-", "0", "0", "0", "0", "0", "21620.7 N/mm", "0.062", "1.0",
                        "0", "0", "0", "0", "0.0123 /mm", "0.0123", "0", "0", "0", "5489 N", "0", "38.1", "5489",
                        "38.1", "0.0123", "38.1", "0.0123", "39 N/mm2", "Ds**2 (1 - nu_s/2) / (4 Es ts)",
                        "2.35E-4 mm3/N", ""}},
          {"B_MA0026", {"alphatm*(Ttm-Ta)*L-alphasml*(Tsm-Ta)*LsL-", "-0.77 mm",
                        "2*alphaeccm(Tsm-Ta)*Lecc-2*alphasm*(Tsm-Ta)*Ls", "1580.00 mm2", "-390.25 mm2"}},
          {"B_TE0011", {"333030.5 mm2", "1264960.5 mm2", "610.6 mm", "0.3125"}}}},
        {"two diameters, RTF", true, false, 1, 1,
         {"B_MA0008", "PB", "B_TE0010", "B_MA0016", "B_MA0154", "PB", "B_MA0020", "B_MA0021", "PB", "B_MA0026",
          "B_MA0159", "B_TE0011", "PB", "B_MA0029", "B_MA0030", "PB", "B_MA0031", "B_MA0032", "PB", "B_MA0134"},
         {{"B_MA0026", {"EQUATION00560", "-0.77 mm", "EQUATION00561", "1580.00 mm2", "-390.25 mm2"}}}},
        {"conical channel", false, true, 1, 0,
         {"B_MA0008", "PB", "B_MA0016", "B_MA0155", "B_MA0020", "PB", "B_MA0021", "B_MA0026", "B_MA0160", "PB",
          "B_MA0029", "B_MA0030", "PB", "B_MA0031", "B_MA0032", "PB", "B_MA0134"},
         {{"B_MA0155", {"0.0084 /mm", "4448 N", "40 N/mm2", "2.51E-4 mm3/N", ""}},
          // The cone's coefficient of omega-c of set 1, side 1: seven decimals.
          {"B_MA0160", {"0.0001234", "1600.00 mm2", "40.50 mm2", "0", "0.0"}}}},
        // T* at one decimal, the pressures at three.
        {"radial option 2", false, false, 2, 0,
         {"B_MA0008", "PB", "B_MA0016", "B_MA0154", "B_MA0020", "PB", "B_MA0021", "B_MA0026", "B_MA0159", "PB",
          "B_MA0027", "B_MA0029", "PB", "B_MA0030", "B_MA0031", "PB", "B_MA0032", "B_MA0134"},
         {{"B_MA0027", {"(T'+T's+T'c)/3", "112.5 C", "96.3 C", "130.1 C", "0.021 N/mm2", "-0.009 N/mm2",
                        "0.004 N/mm2"}},
          {"B_MA0029", effective_pressure_fields("(Ps'-Pt'+Pgamma+Pomega+PW+Prim)")}}},
        {"radial option 2, RTF", false, false, 2, 1,
         {"B_MA0008", "PB", "B_MA0016", "B_MA0154", "B_MA0020", "PB", "B_MA0021", "B_MA0026", "B_MA0159", "PB",
          "B_MA0027", "B_MA0029", "PB", "B_MA0030", "B_MA0031", "PB", "B_MA0032", "B_MA0134"},
         {{"B_MA0029", effective_pressure_fields("EQUATION00156")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalcFixture f(2);
        RTF_FLAG = c.rtf;
        Words words = section_words(2);
        for (const auto& extra : Words{{uxr::kTRim, 112.5f}, {uxr::kTStarS, 96.3f}, {uxr::kTStarC, 130.1f},
                                       {uxr::kPStarS, 0.0214f}, {uxr::kPStarC, -0.0092f}, {uxr::kPRim, 0.0036f}})
            words.push_back(extra);
        words.push_back({uxr::kGamma, -0.7747f});
        CalcFixture::analysis(15, 1, words);
        RAW_INPUT(1610) = c.option;
        if (c.two_diameter) {
            ZTYP(comp::kShell) = 60.0f;
            const std::pair<int, float> set2[] = {
                {tdp::kConeStiffness, 812345.6f}, {tdp::kLargeStiffness, 2345678.5f},
                {tdp::kEndStiffness, 3456789.0f}, {tdp::kShellStiffness, 605392.5f},
                {tdp::kEndArea, 333030.5f},       {tdp::kLargeArea, 1264960.5f},
                {tdp::kConeDiameterStep, 610.6f}, {tdp::kEffectivePoisson, 0.3125f}};
            for (const auto& [value, number] : set2) {
                TWO_DIAMETER_PAIR(value, 2) = number;
                TWO_DIAMETER_PAIR(value, 1) = 1.0f;
            }
            // The uncorroded set printed.
            CalcFixture::analysis(120, 1, words);
            ZARR31(comp::kFrontCladding) = 2.0f;
        }
        if (c.cone) {
            ZTYP(comp::kFrontHeadCylinder) = 25.0f;
            ZMAT(comp::kFrontHeadCylinder) = 0.0f;
            UHX_CONE_DATA(12, 1, 1) = 1.2345e-4f;
            UHX_CONE_DATA(12, 1, 2) = 9.0f;  // the other set
            UHX_CONE_DATA(12, 2, 1) = 8.0f;  // the other side
        }
        EXPECT_EQ(f.stretch_outline(), c.outline);
        for (const auto& [key, expected] : c.fields) EXPECT_EQ(f.fields(key), expected) << key;
        f.expect_templates_match();
    }
}

// gamma on B_MA0026: with the user's own load cases (item 1661 = 2) the
// largest of the result set the analysis kept (record 3, word 76); else the
// gamma of the tubesheet's controlling case (word 66), never the one the
// other tubesheet's analysis left last in array 24, element 125.
TEST(FixedDiv1Calculation, GammaShown) {
    struct Case {
        float item1661;
        const char* gamma;
    };
    for (const Case& c : {Case{2, "0.0412 in"}, Case{1, "-0.0283 in"}, Case{0, "-0.0283 in"}}) {
        CalcFixture f(1);
        Words words = section_words(1);
        words.push_back({uxr::kGammaMax, 0.0412f});
        words.push_back({uxr::kGamma, -0.0283f});
        CalcFixture::analysis(15, 1, words);
        ZARR24(slot::kTubeSide) = -0.0305f;
        RAW_INPUT(1661) = c.item1661;
        B_FXTSR1("DO ", 11, 0);
        ASSERT_NE(f.page("B_MA0026"), nullptr);
        EXPECT_EQ(f.fields("B_MA0026")[1], c.gamma) << c.item1661;
    }
}

// The diameter of the shear formula is the one the analysis took: DL (22.0
// in) where |Pe| is above the limit 3.2 S mu h / Do (1250.75 psi), or item
// 89 asks for it; else Do (22.25 in).
TEST(FixedDiv1Calculation, ShearDiameterAsTheAnalysisTookIt) {
    struct Case {
        float pe;
        float item89;
        const char* diameter;
    };
    for (const Case& c : {Case{-172.25f, 0, "22.25 in"}, Case{-1300.0f, 0, "22.0 in"}, Case{1300.0f, 0, "22.0 in"},
                          Case{-172.25f, 2, "22.0 in"}}) {
        CalcFixture f(1);
        Words words = section_words(1);
        words.push_back({uxr::kPe, c.pe});
        CalcFixture::analysis(15, 1, words);
        layout(1);
        RAW_INPUT(89) = c.item89;
        B_FXTSR1("DO ", 11, 0);
        ASSERT_NE(f.page("B_MA0031"), nullptr);
        const Strings bending = f.fields("B_MA0031");
        ASSERT_GE(bending.size(), 19u);
        EXPECT_EQ(bending[15], "22.25 in") << c.pe;  // Do itself
        // Whether the shear check applies follows |Pe| against the limit
        // alone: 172.25 <= 1250.75 psi, 1300 above it.
        EXPECT_EQ(bending[17], std::fabs(c.pe) <= 1250.75f ? kNoShearCheck : kShearChecked) << c.pe;
        EXPECT_EQ(bending[18], c.diameter) << c.pe << " item 89 " << c.item89;
    }
}

// The marks of an exceeded allowable, each only beyond its allowable: the
// bending stress by magnitude (a sigma of -151 against 150 is marked, -150
// is not), the shear stress by magnitude, the larger tube stress; the DL
// note of the shear formula with item 89 = 2, where D is DL.
TEST(FixedDiv1Calculation, ExceededAllowableMarks) {
    struct Case {
        float sigma, sigma_all, tau, tau_all, tube_max, tube_all, item89;
        bool bending_marked, shear_marked, tube_marked;
        const char* diameter;
    };
    const Case cases[] = {
        {-151, 150, 80, 80, 100, 100, 0, true, false, false, "22.25 in"},
        {-150, 150, -81, 80, 100.5f, 100, 2, false, true, true, "22.0 in"},
        {151, 150, 80, 80, 99, 100, 1, true, false, false, "22.25 in"},
    };
    for (const Case& c : cases) {
        CalcFixture f(1);
        const std::string bending = trimmed_field(std::string(bvos_at(64 * 80, 79)));
        const std::string shear = trimmed_field(std::string(bvos_at(68 * 80, 79)));
        const std::string tube = trimmed_field(std::string(bvos_at(69 * 80, 80)));
        const std::string dl_note = trimmed_field(std::string(bvos_at(165 * 80 + 59 * 40, 24)));
        ASSERT_EQ(bending, "** Stress exceeds the allowable stress **");
        ASSERT_EQ(shear, "** Shear stress exceeds the allowable shear stress **");
        ASSERT_EQ(tube, "** Tube stress exceeds the allowable stress **");
        ASSERT_EQ(dl_note, "Shear checked with DL");
        Words words = section_words(1);
        for (const auto& extra : Words{{uxr::kSigma, c.sigma}, {uxr::kSigmaAll, c.sigma_all}, {uxr::kTau, c.tau},
                                       {uxr::kTauAll, c.tau_all}, {uxr::kSigmaTAbsMax, c.tube_max},
                                       {uxr::kTubeTensionAllowable, c.tube_all}})
            words.push_back(extra);
        CalcFixture::analysis(15, 1, words);
        layout(1);
        RAW_INPUT(89) = c.item89;
        B_FXTSR1("DO ", 11, 0);
        const Strings bending_page = f.fields("B_MA0031"), shear_page = f.fields("B_MA0032");
        const Strings tube_page = f.fields("B_MA0134");
        ASSERT_EQ(bending_page.size(), 22u);  // the last, the pass note
        ASSERT_EQ(shear_page.size(), 13u);
        ASSERT_EQ(tube_page.size(), 14u);
        EXPECT_EQ(bending_page[7], c.bending_marked ? bending : "") << c.sigma;
        EXPECT_EQ(bending_page[18], c.diameter) << c.item89;
        EXPECT_EQ(shear_page[2], c.item89 == 2 ? dl_note : "") << c.item89;
        EXPECT_EQ(shear_page[8], c.shear_marked ? shear : "") << c.tau;
        EXPECT_EQ(tube_page[12], c.tube_marked ? tube : "") << c.tube_max;
    }
}

// The shipped fixed example (design code 1, configuration b, the operating
// case 6 governing), and a copy with the radial-expansion option (item 1610
// = 2): the calculation pages in the .ZTO show the values of the run's last
// tubesheet result lines, to the decimals each page shows; the copy adds
// B_MA0027 and the radial term Prim of Pe.
TEST(FixedDiv1Calculation, ShippedExampleShowsTheGoverningCase) {
    for (const bool radial : {false, true}) {
        SCOPED_TRACE(radial ? "item 1610 = 2" : "as shipped");
        TempFolder work;
        std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
        if (radial) {
            const std::string after = "\"Tubesheets\",\"rear tubesheet material: default code 1\",\"\",\"1\",1077,1";
            const auto at = text.find(after);
            ASSERT_NE(at, std::string::npos);
            const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
            text.insert(at + after.size(), eol + "\"Tubesheets\",\"radial expansion\",\"\",\"1\",1610,2");
        }
        write_file(work.file("BEM_CS.ZTT"), text);
        const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file("BEM_CS.ZTT") + " >/dev/null 2>&1";
        ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
        const std::string results = read_file(work.file("BEM_CS.ZTR"));
        auto last = [&](const std::string& key) {
            const std::size_t at = results.rfind("\n" + key + ",");
            return at == std::string::npos ? std::nan("") : std::strtod(results.c_str() + at + key.size() + 2, nullptr);
        };
        // The page lines of the tubesheet section; a value with its unit
        // stands from column 63.
        Strings lines;
        bool in = false;
        const std::string zto = read_file(work.file("BEM_CS.ZTO"));
        for (std::size_t start = 0, end; start < zto.size(); start = end + 2) {
            end = zto.find("\r\n", start);
            if (end == std::string::npos) end = zto.size();
            const std::string line = zto.substr(start, end - start);
            if (line == "[Section Start] DetTubesheets") in = true;
            else if (line.rfind("[Section", 0) == 0) in = false;
            else if (in) lines.push_back(line.substr(0, line.find('\t')));
        }
        // From the first calculation page on: the data pages before it use
        // some of the same line heads.
        const std::string first_title = form_template_lines("B_MA0008").front();
        const auto from = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return !first_title.empty() && line.rfind(first_title.substr(0, 30), 0) == 0;
        });
        lines.erase(lines.begin(), from);
        auto line_of = [&](const std::string& start) -> std::string {
            for (const std::string& line : lines)
                if (line.rfind(start, 0) == 0) return line;
            return "";
        };
        auto shown = [&](const std::string& start) {
            const std::string line = line_of(start);
            if (line.size() > 62) return std::strtod(line.c_str() + 62, nullptr);
            ADD_FAILURE() << "no line " << start;
            return std::nan("");
        };
        struct Row {
            const char* line;
            const char* result;
            double tolerance;  // half of the last decimal shown
            bool magnitude;
        };
        const Row rows[] = {
            {" Tubesheet thickness ", "TubSh_thk", 5e-5, false},
            {" gamma = ", "TubSh_Gamma", 5e-5, false},
            {" Effective pressure ", "TubSh_Pe", 0.005, false},
            {" sigma = 6 Mp", "TubSh_Sigma", 0.5, false},
            // The shear stress the check compares (tau x FQ) is the result
            // line's; the line of the formula above it shows tau itself.
            {" Shear stress compared ", "TubSh_Tau", 0.5, false},
            {" Larger magnitude ", "TubSh_Sigma_to", 0.5, true},
        };
        for (const Row& r : rows) {
            const double expected = r.magnitude ? std::fabs(last(r.result)) : last(r.result);
            ASSERT_FALSE(std::isnan(expected)) << r.result;
            EXPECT_NEAR(shown(r.line), expected, r.tolerance) << r.line;
        }
        EXPECT_EQ(line_of(" UHX-13.8  RADIAL").empty(), !radial);
        EXPECT_EQ(trimmed_field(line_of("      x (Ps'")),
                  radial ? "x (Ps'-Pt'+Pgamma+Pomega+PW+Prim)" : "x (Ps'-Pt'+Pgamma+Pomega+PW)");
    }
}

// A metric (kgf) run holds lengths in mm like an SI run: beta per mm, as its
// operands, delta under "mm3/kgf", ks under "kgf", lambda under "kgf/mm2".
TEST(FixedDiv1Calculation, MetricRunLabels) {
    CalcFixture f(3);
    CalcFixture::analysis(15, 1, section_words(2));
    B_FXTSR1("DO ", 11, 0);
    const Strings shell = f.fields("B_MA0016");
    ASSERT_EQ(shell.size(), 36u);  // the last, the pass note
    EXPECT_EQ(shell[19], "0.0123 /mm");
    EXPECT_EQ(shell[24], "5489 kgf");
    EXPECT_EQ(shell[32], "39 kgf/mm2");
    EXPECT_EQ(shell[34], "2.35E-4 mm3/kgf");
    EXPECT_EQ(f.fields("B_MA0154")[0], "0.0084 /mm");
}
