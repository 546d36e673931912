// The coefficient pages of the Division 2 U-tube tubesheet report
// (B_UTSR2): diameter ratios and Mts, effective elastic constants, shell and
// channel coefficients, F and M*, against a configuration-a unit whose words
// follow the formulas of ASME VIII-2 4.18 (US and SI); the pages and
// equation numbers of each configuration letter, the heading rhythm, the
// hemispherical channel, and the printed condition of a two-condition report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "report_sections/u_tube/utube_div2_report.h"
#include "report_sections/u_tube/utube_div2_words.h"
#include "report_sections/utube_div2_fixture.h"
#include "test_support.h"

namespace {

constexpr double kPsiToNmm2 = 0.00689475729;  // 1 psi in N/mm2
constexpr int kGoverning = 3;                 // i* of the fixture

std::vector<std::string> after_ligament_page(const std::vector<std::string>& keys) {
    std::vector<std::string> later;
    bool seen = false;
    for (const std::string& k : keys) {
        if (seen) later.push_back(k);
        seen = seen || k == "B_RL0103";
    }
    return later;
}

}  // namespace

// The configuration-a unit field by field. Values by hand (US; SI with
// lengths x 25.4 and stresses x 0.00689475729), shown by the item codes:
//   rho_s = rho_c = 23.5/22.75 = 1.032967 (4 decimals: "1.033")
//   Mts = 22.75**2/16 x [0.032967 x 2.067021 x (150 - 250)] = -220.4284 lbf*in/in
//     (US code 8: up to 4 decimals); SI -980.5144 N*mm/mm, 2 decimals "-980.51"
//   betas = 10.92**0.25 / (23.75 x 0.25)**0.5 = 0.746026 /in; SI 0.029371 /mm
//   ks = 0.746026 x 27.9e6 x 0.25**3 / 5.46 = 59564.2 lbf; SI 264954.8 N
//   lambdas = 6 x 23.5 / 3.375 x 59564.2 x (1 + 1.119039 + 0.626124) = 6831229 psi; SI 47099.7
//   deltas = 23.5**2 / (4 x 27.9e6 x 0.25) x 0.85 = 1.68248e-5 in/psi ("1.68E-5", below
//     0.001 in exponent form, in the omega line too);
//     SI 0.0619819 mm3/N (4 decimals "0.062")
//   omegas = 1.032967 x 59564.2 x 0.746026 x 1.68248e-5 x 2.119039 = 1.63650 in2; SI 1055.80
//   betac = 10.92**0.25 / (23.8125 x 0.3125)**0.5 = 0.666390; kc = 103917.8; lambdac = 10850023;
//     deltac = 1.34599e-5 ("1.35E-5"); omegac = 1.925238 ("1.92524"); SI 0.026236,
//     462249.2, 74808.3, 0.0495856, 1242.087
//   K = 26/22.75 = 1.142857; E* = 0.3 x 27.9e6 = 8370000 psi (SI 57709.1); the
//     report multiplies in single precision: 27.9e6 x 0.3f = 8370000.33, held as
//     8370000.5, and prints it as a modulus, to four significant digits:
//     "8370000" (SI 57709.1 -> "57710"; E 192363.7 N/mm2 -> "192400")
//   F = 0.65/8370000 x (6831229 + 10850023 + 27.9e6 x ln 1.142857) = 1.662414
//   M* = -220.4284 + 1.925238 x 250 - 1.636496 x 150 = 15.4067 ("15"); SI 68.533 ("69")
TEST(UtubeDiv2Coefficients, ConfigurationAFieldByField) {
    struct Case {
        int units;
        double length, stress;
        std::vector<std::pair<std::string, std::vector<std::string>>> pages;  // key, fields 1..n
    };
    const std::vector<Case> cases = {
        {1, 1.0, 1.0,
         {{"B_RL0105", {"Ds / Do", "4", "23.5", "22.75", "1.033", "Dc / Do", "6", "23.5", "22.75", "1.033", "1.033",
                        "1.033", "150", "1.033", "1.033", "250", "22.75", "-220.4284", "lbf*in", "in"}},
          {"B_RL0106", {"Triangular", "1.5 in", "1.0 in", "1.5", "0.2924", "1", "0.3", "0.35", "8370000 psi"}},
          {"B_RL0107", {"= [12 (1 - 0.3**2)]**0.25 / [(23.5 + 0.25) x 0.25]**0.5", "0.746 /in",
                        "= 0.746 x 27900000 x 0.25**3 / [6 (1 - 0.3**2)]", "59564 lbf", "= 6 x 23.5 / 1.5**3 x 59564",
                        "x (1 + 1.5 x 0.746 + (1.5 x 0.746)**2 / 2)", "6831229 psi",
                        "= 23.5**2 / (4 x 27900000 x 0.25) x (1 - 0.3 / 2)", "1.68E-5 in3/lbf",
                        "= 1.033 x 59564 x 0.746 x 1.68E-5", "x (1 + 1.5 x 0.746)", "1.6365 in2",
                        "Last pass (elastic), loading case 3: Es 27900000, Ec 27900000 psi",
                        "Es = 27900000 psi as given: not reduced"}},
          {"B_RL0109", {"= [12 (1 - 0.3**2)]**0.25 / [(23.5 + 0.3125) x 0.3125]**0.5", "0.6664 /in",
                        "= 0.6664 x 27900000 x 0.3125**3 / [6 (1 - 0.3**2)]", "103918 lbf",
                        "= 6 x 23.5 / 1.5**3 x 103918", "x (1 + 1.5 x 0.6664 + (1.5 x 0.6664)**2 / 2)",
                        "10850023 psi", "1.0", "27)", "= 23.5**2 / (4 x 27900000 x 0.3125)",
                        "x (1 - 1.0 x 0.3 / 2) / 1.0", "1.35E-5 in3/lbf", "= 1.033 x 103918 x 0.6664 x 1.35E-5",
                        "x (1 + 1.5 x 0.6664)", "1.92524 in2",
                        "Last pass (elastic), loading case 3: Es 27900000, Ec 27900000 psi",
                        "Ec = 27900000 psi as given: not reduced"}},
          {"B_RL0111", {"26.0", "22.75", "1.1429", "31", "0.35", "8370000", "6831229", "10850023", "27900000", "1.1429",
                        "1.6624", "Last pass (elastic), loading case 3: Es 27900000, Ec 27900000 psi"}},
          {"B_RL0112", {"-220.4284", "1.92524", "250", "1.6365", "150", "15", "lbf*in", "in"}}}},
        {2, 25.4, kPsiToNmm2,
         {{"B_RL0105", {"Ds / Do", "4", "596.9", "577.85", "1.033", "Dc / Do", "6", "596.9", "577.85", "1.033", "1.033",
                        "1.033", "1.034", "1.033", "1.033", "1.724", "577.85", "-980.51", "N*mm", "mm"}},
          {"B_RL0106", {"Triangular", "38.1 mm", "25.4 mm", "1.5", "0.2924", "1", "0.3", "0.35", "57710 N/mm2"}},
          {"B_RL0107", {"= [12 (1 - 0.3**2)]**0.25 / [(596.9 + 6.35) x 6.35]**0.5", "0.0294 /mm",
                        "= 0.0294 x 192400 x 6.35**3 / [6 (1 - 0.3**2)]", "264955 N",
                        "= 6 x 596.9 / 38.1**3 x 264955", "x (1 + 38.1 x 0.0294 + (38.1 x 0.0294)**2 / 2)",
                        "47100 N/mm2", "= 596.9**2 / (4 x 192400 x 6.35) x (1 - 0.3 / 2)", "0.062 mm3/N",
                        "= 1.033 x 264955 x 0.0294 x 0.062", "x (1 + 38.1 x 0.0294)", "1055.8 mm2",
                        "Last pass (elastic), loading case 3: Es 192400, Ec 192400 N/mm2",
                        "Es = 192400 N/mm2 as given: not reduced"}},
          {"B_RL0109", {"= [12 (1 - 0.3**2)]**0.25 / [(596.9 + 7.94) x 7.94]**0.5", "0.0262 /mm",
                        "= 0.0262 x 192400 x 7.94**3 / [6 (1 - 0.3**2)]", "462249 N",
                        "= 6 x 596.9 / 38.1**3 x 462249", "x (1 + 38.1 x 0.0262 + (38.1 x 0.0262)**2 / 2)",
                        "74808 N/mm2", "1", "27)", "= 596.9**2 / (4 x 192400 x 7.94)", "x (1 - 1 x 0.3 / 2) / 1",
                        "0.0496 mm3/N", "= 1.033 x 462249 x 0.0262 x 0.0496", "x (1 + 38.1 x 0.0262)", "1242.09 mm2",
                        "Last pass (elastic), loading case 3: Es 192400, Ec 192400 N/mm2",
                        "Ec = 192400 N/mm2 as given: not reduced"}},
          {"B_RL0111", {"660.4", "577.85", "1.1429", "31", "0.35", "57710", "47100", "74808", "192400", "1.1429",
                        "1.6624", "Last pass (elastic), loading case 3: Es 192400, Ec 192400 N/mm2"}},
          {"B_RL0112", {"-980.51", "1242.09", "1.724", "1055.8", "1.034", "69", "N*mm", "mm"}}}},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        fill_config_a(c.length, c.stress, 1);
        B_UTSR2("DO ", 11);
        for (const auto& [key, fields] : c.pages) {
            const CapturedPage* p = f.page(key);
            ASSERT_NE(p, nullptr) << key;
            ASSERT_EQ(p->fields.size(), fields.size()) << key;
            for (std::size_t n = 1; n <= fields.size(); ++n)
                EXPECT_EQ(f.field(key, n), fields[n - 1]) << key << " field " << n << " units " << c.units;
        }
        f.expect_templates_match();
    }
}

// The pages, equation numbers and operands of each configuration letter:
// rho_s from Ds (a, b; "4") or Gs (d, e; "5"), rho_c from Dc (a, e; "6") or
// Gc (b, d; "7"); the shell page for a and b, the channel page for a and e,
// their empty pages otherwise, none of them for d; the F page's equation
// "31" to "34"; the M* page of the letter with W* of the governing case.
// A code out of range in the first call after loading has no letter: no
// operand groups on the ratio page, both empty pages, no M* page, and the F
// page keeps the layout's equation number of the page before.
TEST(UtubeDiv2Coefficients, PagesByLetter) {
    struct Case {
        float code;
        std::vector<std::string> keys;  // after the groove-depth page
        std::string rho_s_eq, rho_s_operand, rho_c_eq, rho_c_operand, f_eq;
    };
    const std::vector<Case> cases = {
        {3, {"B_RL0105", "B_RL0106", "B_RL0107", "B_RL0109", "B_RL0111", "B_RL0112", "B_RL0118", "B_RL0119", "B_RL0120",
             "B_RL0121", "B_RL0122", "B_RL0124", "B_RL0128", "B_RL0129", "B_RL0130", "B_RL0131", "B_RL0132",
             "B_RL0133"}, "4", "23.5", "6", "23.75", "31"},
        {1, {"B_RL0105", "B_RL0106", "B_RL0107", "B_RL0110", "B_RL0111", "B_RL0113", "B_RL0118", "B_RL0119", "B_RL0120",
             "B_RL0121", "B_RL0125", "B_RL0128", "B_RL0129", "B_RL0131", "B_RL0132"}, "4", "23.5", "7", "24.25", "32"},
        {0, {"B_RL0105", "B_RL0106", "B_RL0111", "B_RL0115", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0127"}, "5", "24.0",
         "7", "24.25", "33"},
        {2, {"B_RL0105", "B_RL0106", "B_RL0108", "B_RL0109", "B_RL0111", "B_RL0116", "B_RL0118", "B_RL0119", "B_RL0120",
             "B_RL0123", "B_RL0126", "B_RL0128", "B_RL0130", "B_RL0131", "B_RL0133"}, "5", "24.0", "6", "23.75", "34"},
        {9, {"B_RL0105", "B_RL0106", "B_RL0108", "B_RL0110", "B_RL0111", "B_RL0118", "B_RL0119", "B_RL0120"}, "", "", "",
         "", "2"},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        fill_config_a(1.0, 1.0, 1);
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        UTUBE_DATA(utd::kPattern) = 3.0f;  // square layout: name 28, equation "2"
        UTUBE_DATA(utd::kDc) = 23.75f;
        UTUBE_DATA(utd::kGs) = 24.0f;
        UTUBE_DATA(utd::kGc) = 24.25f;
        UTUBE_DATA(utd::kBoltCircle) = 27.0f;
        for (int k = 1; k <= 4; ++k) TSR_ASME_TABLE(k, 1) = k == kGoverning ? 12000.0f : 5000.0f;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(after_ligament_page(f.report_keys()), c.keys) << c.code;
        EXPECT_EQ(f.field("B_RL0106", 1), "Square") << c.code;
        EXPECT_EQ(f.field("B_RL0106", 6), "2") << c.code;
        EXPECT_EQ(f.field("B_RL0111", 4), c.f_eq) << c.code;
        const CapturedPage* ratios = f.page("B_RL0105");
        ASSERT_NE(ratios, nullptr);
        if (c.rho_s_eq.empty()) {
            // No formula: each ratio keeps its place, its operands "-".
            EXPECT_EQ(ratios->fields.size(), 20u);
            EXPECT_EQ(f.named("B_RL0105", "D", 1), "-");
            EXPECT_EQ(f.named("B_RL0105", "Do", 2), "-");
            EXPECT_EQ(f.named("B_RL0105", "rho", 1), "1.033");
            EXPECT_EQ(f.named("B_RL0105", "rho", 2), "1.033");
            EXPECT_EQ(f.page("B_RL0108")->fields.size(), 0u);
            EXPECT_EQ(f.page("B_RL0110")->fields.size(), 0u);
            continue;
        }
        EXPECT_EQ(f.field("B_RL0105", 2), c.rho_s_eq) << c.code;
        EXPECT_EQ(f.field("B_RL0105", 3), c.rho_s_operand) << c.code;
        EXPECT_EQ(f.field("B_RL0105", 7), c.rho_c_eq) << c.code;
        EXPECT_EQ(f.field("B_RL0105", 8), c.rho_c_operand) << c.code;
        // W* of the governing case on the pages of letters b, d and e.
        if (c.code == 1) {
            EXPECT_EQ(f.field("B_RL0113", 7), "12000");
        }
        if (c.code == 0) {
            EXPECT_EQ(f.field("B_RL0115", 5), "12000");
        }
        if (c.code == 2) {
            EXPECT_EQ(f.field("B_RL0116", 7), "12000");
        }
        if (c.code == 1) {
            EXPECT_EQ(f.field("B_RL0113", 4), "27.0");
        }
        if (c.code == 0) {
            EXPECT_EQ(f.field("B_RL0115", 2), "24.25");
        }
        if (c.code == 2) {
            EXPECT_EQ(f.field("B_RL0116", 5), "24.0");
        }
        f.expect_templates_match();
    }
}

// A heading before every second page: one page step after each page up to
// the coefficient pages, then one before each later page, pages or not.
// Letter d goes from the constants page straight to F. The steps after the
// M* page write pages whose keys this outline leaves out, so their
// headings show as breaks alone (a break with no page after it is not
// written): letter d steps five times more (0 + 5 -> 1), a eight times
// (0 + 8 -> 0, its last break unwritten), a letter of none of a, b, d, e
// seven (after a step without its M* page: 0 + 7 -> 1).
TEST(UtubeDiv2Coefficients, HeadingRhythm) {
    const std::vector<std::string> keys = {"B_RL0099", "B_RL0100", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0104",
                                           "B_RL0105", "B_RL0106", "B_RL0107", "B_RL0108", "B_RL0109", "B_RL0110",
                                           "B_RL0111", "B_RL0112", "B_RL0113", "B_RL0115", "B_RL0116"};
    struct Case {
        float code;
        std::vector<std::string> outline;
        std::int64_t counter;
    };
    const std::vector<Case> cases = {
        {0,
         {"PB", "B_RL0099", "B_RL0100", "PB", "B_RL0102", "B_RL0103", "PB", "B_RL0105", "PB", "B_RL0106",
          "B_RL0111", "PB", "B_RL0115", "PB", "PB"},
         1},
        {3,
         {"PB", "B_RL0099", "B_RL0101", "PB", "B_RL0102", "B_RL0103", "PB", "B_RL0105", "PB", "B_RL0106",
          "B_RL0107", "PB", "B_RL0109", "B_RL0111", "PB", "B_RL0112", "PB", "PB", "PB"},
         0},
        {9,
         {"PB", "B_RL0099", "B_RL0101", "PB", "B_RL0102", "B_RL0103", "PB", "B_RL0105", "PB", "B_RL0106",
          "B_RL0108", "PB", "B_RL0110", "B_RL0111", "PB", "PB"},
         1},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        fill_config_a(1.0, 1.0, 1);
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        B_UTSR2("DO ", 11);
        // With the page writer's breaks where a form would run its page past
        // a sheet.
        const std::vector<std::string> outline = zto_outline(f.run.zto_lines(), keys);
        EXPECT_TRUE(with_added_page_breaks(outline, c.outline)) << c.code << ": " << testing::PrintToString(outline);
        EXPECT_EQ(UTUBE_DIV2_WORDS.page_counter, c.counter) << c.code;
    }
}

// The hemispherical channel (front head 33) takes the factor 2 and its
// equation; any other front head 1 and the cylinder's.
TEST(UtubeDiv2Coefficients, HemisphericalChannel) {
    struct Case {
        float head;
        std::string factor, equation;
    };
    for (const Case& c : {Case{33, "2.0", "28)"}, Case{21, "1.0", "27)"}}) {
        Div2Fixture f;
        fill_config_a(1.0, 1.0, 1);
        ZTYP(comp::kFrontHeadCylinder) = c.head;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.field("B_RL0109", 8), c.factor) << c.head;
        EXPECT_EQ(f.field("B_RL0109", 9), c.equation) << c.head;
        // Both f of "(1 - f nuc / 2) / f".
        EXPECT_EQ(f.field("B_RL0109", 11), "x (1 - " + c.factor + " x 0.3 / 2) / " + c.factor) << c.head;
    }
}

// Both conditions printed (item 331 = 2): the second call prints the
// diameters, thicknesses and coefficients of the uncorroded condition side
// by side (Ds 23.25, ts 0.375, h 1.625 in: betas = 10.92**0.25 /
// (23.625 x 0.375)**0.5 = 0.610737, ks = 0.610737 x 27.9e6 x 0.375**3 / 5.46
// = 164573, lambdas = 6 x 23.25 / 1.625**3 x 164573 x (1 + 0.992448 +
// 0.492477) = 13294946), and F of that condition with them, although the
// analysis recorded its largest bending in condition 1: lambdac = 18370759
// (tc 0.4375 in), F = 0.65 / 8370000 x (13294946 + 18370759 + 27.9e6 x
// ln 1.142857) = 2.7484 (condition 1: 1.6624).
TEST(UtubeDiv2Coefficients, PrintedCondition) {
    struct Case {
        std::int64_t selector;
        std::string ds, ts, beta, ks, lambda_s, rho_s, f;
    };
    for (const Case& c : {Case{1, "23.5", "0.25", "0.746 /in", "59564 lbf", "6831229", "1.033", "1.6624"},
                          Case{2, "23.25", "0.375", "0.6107 /in", "164573 lbf", "13294946", "1.022", "2.7484"}}) {
        Div2Fixture f;
        RAW_INPUT(331) = 2.0f;
        fill_config_a(1.0, 1.0, 1);
        fill_config_a(1.0, 1.0, 2, 0.25, 0.125);
        B_UTSR2("DO ", c.selector);
        EXPECT_EQ(f.field("B_RL0105", 3), c.ds) << c.selector;
        EXPECT_EQ(f.field("B_RL0105", 5), c.rho_s) << c.selector;
        EXPECT_EQ(f.field("B_RL0107", 1),
                  "= [12 (1 - 0.3**2)]**0.25 / [(" + c.ds + " + " + c.ts + ") x " + c.ts + "]**0.5")
            << c.selector;
        EXPECT_EQ(f.field("B_RL0107", 2), c.beta) << c.selector;
        EXPECT_EQ(f.field("B_RL0107", 4), c.ks) << c.selector;
        EXPECT_EQ(f.field("B_RL0111", 7), c.lambda_s) << c.selector;
        EXPECT_EQ(f.field("B_RL0111", 11), c.f) << c.selector;
    }
}

// The perforated plate's constants differ between the conditions (the new
// plate is thicker): the F page prints E*, nu* and F of the printed
// condition, whose substitution gives the printed F. Condition 1 here has
// E*/E 0.30 and nu* 0.35 (the fixture), condition 2 E*/E 0.32 and nu* 0.33:
// E* = 0.32 x 27.9e6 = 8928000, and F = 0.67 / 8928000 x (13294946 +
// 18370759 + 27.9e6 x ln 1.142857) = 2.6559 (lambdas from the test above).
// The analysis's latest values (kept for the results file) belong to
// neither.
TEST(UtubeDiv2Coefficients, FPageTakesTheConstantsOfItsCondition) {
    Div2Fixture f;
    RAW_INPUT(331) = 2.0f;
    fill_config_a(1.0, 1.0, 1);
    fill_config_a(1.0, 1.0, 2, 0.25, 0.125);
    const double ratio = 0.32, nu_star = 0.33, e = 27.9e6;
    const double f2 = (1.0 - nu_star) / (e * ratio) * (13294945.82 + 18370759.27 + e * std::log(26.0 / 22.75));
    UTUBE_CASE(utd::kEStarRatioCase, 2, 1, kConfigACase) = static_cast<float>(ratio);
    UTUBE_CASE(utd::kNuStarCase, 2, 1, kConfigACase) = static_cast<float>(nu_star);
    UTUBE_CASE(utd::kF, 2, 1, kConfigACase) = static_cast<float>(f2);
    UTUBE_DATA(utd::kEStarRatio) = 0.5f;
    UTUBE_DATA(utd::kNuStar) = 0.2f;
    UTUBE_DATA(utd::kGoverningBendCondition) = 1.0f;
    B_UTSR2("DO ", 2);
    EXPECT_EQ(f.field("B_RL0111", 5), "0.33");
    EXPECT_EQ(f.field("B_RL0111", 6), "8928000");
    EXPECT_EQ(f.field("B_RL0111", 11), "2.6559");
    EXPECT_EQ(f.field("B_RL0106", 7), "0.32");
    EXPECT_EQ(f.field("B_RL0106", 8), "0.33");
    EXPECT_EQ(f.field("B_RL0106", 9), "8928000 psi");
}
