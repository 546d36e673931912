// The Division 2 effective-pressure, radial-expansion and bending pages of
// the floating-head tubesheet report (B_FTSR2, ASME VIII-2 4.18): the Pe
// page of the rear head's form (text and RTF output), the radial pages by
// letter and option, the thickness inside the radial formula, Q2 and the
// bending pages field by field (US and SI) with the note of an exceeded
// stress, and the gasketed floating tubesheets ending there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "report_sections/floating_head/floating_div2_report.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/floating_div2_fixture.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

const Strings kStretchKeys = {"B_RL0071", "B_RL0072", "B_RL0073", "B_RL0074", "B_RL0075",
                              "B_RL0076", "B_RL0077", "B_RL0078", "B_RL0079", "B_RL0080",
                              "B_RL0081", "B_RL0082", "B_RL0083"};

}  // namespace

// The Pe page of the form the rear head type selects (4: the second, 8: the
// third, any other the first), the same with RTF output, where the texts
// are equation keys. Ps 200, Pt 100 psi of the controlling case, rho of
// the rear end's seal 1.1151 (the tubesheet's own rho_s 1.04 is not the
// seal's), Pe 100 psi. The two sealed forms first print the seal's radius
// and rho_seal = a_seal / ao with its operands: 16.378 / 14.6875 = 1.11510.
TEST(FloatingDiv2Bending, EffectivePressurePage) {
    struct Case {
        float rear_head;
        std::int64_t rtf;
        std::string key;
        Strings fields;  // after the formula text
    };
    const Case cases[] = {
        {4, 0, "B_RL0072", {"200", "1.1151", "100", "100 psi"}},
        {8, 0, "B_RL0073", {"200", "100", "1.1151", "100 psi"}},
        {5, 0, "B_RL0071", {"200", "100", "100 psi"}},
        {4, 1, "B_RL0072", {"200", "1.1151", "100", "100 psi"}},
        {8, 1, "B_RL0073", {"200", "100", "1.1151", "100 psi"}},
        {5, 1, "B_RL0071", {"200", "100", "100 psi"}},
    };
    const Strings seal = {"16.378 in", "16.378", "14.6875", "1.1151"};
    for (const Case& c : cases) {
        Div2FloatingFixture f(1, 'e', 'C');
        RTF_FLAG = c.rtf;
        RAW_INPUT(202) = c.rear_head;
        FTR(ftr::kShellPressure, 1, 1, 3) = 200.0f;
        FTR(ftr::kTubePressure, 1, 1, 3) = 100.0f;
        Div2FloatingFixture::section(
            11, {{fts::kRhoS, 1.04f}, {fts::kSealRatio, 1.1151f}, {fts::kSealRadius, 16.378f}, {fts::kAo, 14.6875f},
                 {fts::kEffectivePressure, 100.0f}});
        B_FTSR2("DO ", 11, 1);
        const std::string what = c.key + (c.rtf ? " RTF" : "");
        EXPECT_EQ(f.keys_between("B_RL0071", "B_RL0073"), Strings{c.key}) << what;
        const bool sealed = c.key != "B_RL0071";
        const std::size_t formula = sealed ? 5 : 1;
        if (sealed) {
            EXPECT_EQ(f.fields(c.key, 1, 4), seal) << what;
        }
        EXPECT_EQ(f.field(c.key, formula), FLOATING_HEAD_WORDS.pe_text.str()) << what;
        const CapturedPage* p = f.page(c.key);
        ASSERT_NE(p, nullptr) << what;
        EXPECT_EQ(f.fields(c.key, formula + 1, p->fields.size()), c.fields) << what;
        if (c.rtf == 0) {
            f.expect_templates_match();
        }
    }
}

// The radial pages: only with item 1610 = 2 and a letter integral with a
// side; the mean-temperature page of the letter a or the others with the
// equation of its T' form, the shell and the channel page or the letter
// alone; no heading before them when they are left out.
TEST(FloatingDiv2Bending, RadialPages) {
    struct Case {
        const char* what;
        char letter;
        float option;
        Strings keys;
        std::string number;
    };
    const Case cases[] = {
        {"a", 'a', 2, {"B_RL0074", "B_RL0076", "B_RL0078"}, "220"},
        {"b", 'b', 2, {"B_RL0075", "B_RL0076", "B_RL0079"}, "221"},
        {"e", 'e', 2, {"B_RL0075", "B_RL0077", "B_RL0078"}, "222"},
        {"d", 'd', 2, {}, ""},
        {"a, item 1610 = 1", 'a', 1, {}, ""},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(1, c.letter, 'C');
        RAW_INPUT(1610) = c.option;
        Div2FloatingFixture::section(11, {{fts::kEffectivePressure, 100.0f}});
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.keys_between("B_RL0074", "B_RL0079"), c.keys) << c.what;
        if (!c.keys.empty()) {
            EXPECT_EQ(f.field(c.keys[0], 3), c.number) << c.what;
        }
        // The headings: one before the radial pages when they come, always
        // one before B_RL0080.
        Strings outline = stretch_outline(zto_outline(f.run.zto_lines(), kStretchKeys));
        // From the first page of the stretch on (the breaks before it belong
        // to the pages before).
        outline.erase(outline.begin(), std::find(outline.begin(), outline.end(), "B_RL0071"));
        Strings expected = {"B_RL0071"};
        if (!c.keys.empty()) {
            expected.push_back("PB");
            expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        }
        for (const char* key : {"PB", "B_RL0080", "B_RL0082", "B_RL0083"}) expected.push_back(key);
        EXPECT_EQ(outline, expected) << c.what;
        f.expect_templates_match();
    }
}

// The mean temperatures of letter a and the shell's radial-expansion
// pressure field by field, US and SI; the wall shows up to four decimals in
// US units, two in SI. T' 300, T's 350, T'c 250: T'R = (300 + 350 + 250)/3
// = 300; T's,m = (350 + 300)/2 = 325; T'c,m = (250 + 300)/2 = 275.
// P*s is the value of its printed operands, with E*s (the reduced modulus
// the analysis takes), whether or not the case takes it:
//   US: 27,300,000 x 0.4375 / 16.2031 x (6.5E-6 x 255 - 6.8E-6 x 230)
//       = 737,137 x 9.35E-5 = 68.92 psi;
//   SI: the same with ts 11.1125: 1750.604 N/mm2 (1750.602 in single
//   precision, the arithmetic of the page).
// Case 7 is an operating case and takes it; case 2, a design case, leaves
// it out, and the page says so (the stored P*s of a design case is 0).
TEST(FloatingDiv2Bending, RadialValues) {
    struct Case {
        int units;
        float ts;
        float loading_case;
        Strings mean, shell;
    };
    const Case cases[] = {
        {1, 0.4375f, 7.0f,
         {"a", "(T'+T's+T'c)/3", "220", "300", "350", "250", "300 F", "350", "300", "325 F", "250", "300", "275 F"},
         // alpha's 6.5E-6 and alpha'm 6.8E-6 per degree, Ta 70.
         {"27300000", "0.4375", "16.2031", "6.5", "325", "70", "6.8", "300", "70", "68.92 psi", "7",
          "operating case: P*s enters Q2 and sigma s,b"}},
        {2, 11.1125f, 2.0f,
         {"a", "(T'+T's+T'c)/3", "220", "300", "350", "250", "300 C", "350", "300", "325 C", "250", "300", "275 C"},
         {"27300000", "11.11", "16.2", "6.5", "325", "70", "6.8", "300", "70", "1750.602 N/mm2", "2",
          "design case, radial term left out: 0 in Q2 and sigma s,b"}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'a', 'A');
        RAW_INPUT(1610) = 2.0f;
        Div2FloatingFixture::section(11, {{fts::kExpansionTemp, 300.0f},
                                          {fts::kShellMetalTemp, 350.0f},
                                          {fts::kChannelMetalTemp, 250.0f},
                                          {fts::kTStar, 300.0f},
                                          {fts::kTsStar, 325.0f},
                                          {fts::kTcStar, 275.0f},
                                          {fts::kShellOwnModulus, 30000000.0f},
                                          {fts::kShellModulusStar, 27300000.0f},
                                          {fts::kGoverningCase, c.loading_case},
                                          {fts::kShellThickness, c.ts},
                                          {fts::kAs, 16.2031f},
                                          {fts::kShellExpansion, 6.5e-6f},
                                          {fts::kTubesheetExpansionX, 6.8e-6f},
                                          {fts::kReferenceTemp, 70.0f},
                                          {fts::kY, c.loading_case > 4.0f ? 68.92f : 0.0f}});
        B_FTSR2("DO ", 11, 1);
        // A missing page has no fields, which no expected list matches.
        EXPECT_EQ(f.all_fields("B_RL0074"), c.mean) << c.units;
        EXPECT_EQ(f.all_fields("B_RL0076"), c.shell) << c.units;
        f.expect_templates_match();
    }
}

// The mean temperatures of a letter integral with one side only, field by
// field: the analysis forms no mean temperature of the other side (its word
// stays 0); the page shows the mean of that side's printed operands and says
// it is not used. T' 300, T's 350, T'c 250.
// b (US): T'R = (300 + 350)/2 = 325, T's,m = (350 + 325)/2 = 337.5;
//         channel, not used: (250 + 325)/2 = 287.5.
// e (SI): T'R = (300 + 250)/2 = 275, T'c,m = (250 + 275)/2 = 262.5;
//         shell, not used: (350 + 275)/2 = 312.5.
TEST(FloatingDiv2Bending, MeanTemperaturesOfOneSide) {
    struct Case {
        char letter;
        int units;
        float t_r, ts_mean, tc_mean;
        Strings fields;
    };
    const Case cases[] = {
        {'b', 1, 325.0f, 337.5f, 0.0f,
         {"b", "(T'+T's)/2", "221", "300", "350", "325 F", "", "350", "325", "337.5 F",
          "- not used: not integral", "250", "325", "287.5 F"}},
        {'e', 2, 275.0f, 0.0f, 262.5f,
         {"e", "(T'+T'c)/2", "222", "300", "250", "275 C", "- not used: not integral", "350", "275",
          "312.5 C", "", "250", "275", "262.5 C"}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, c.letter, 'C');
        RAW_INPUT(1610) = 2.0f;
        Div2FloatingFixture::section(11, {{fts::kExpansionTemp, 300.0f},
                                          {fts::kShellMetalTemp, 350.0f},
                                          {fts::kChannelMetalTemp, 250.0f},
                                          {fts::kTStar, c.t_r},
                                          {fts::kTsStar, c.ts_mean},
                                          {fts::kTcStar, c.tc_mean},
                                          {fts::kEffectivePressure, 100.0f}});
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.all_fields("B_RL0075"), c.fields) << c.letter;
        f.expect_templates_match();
    }
}

// Q2 and the bending pages field by field, US and SI: Pe 0 gives B_RL0081
// alone; Pe not 0 gives B_RL0082 and B_RL0083; the note of B_BVOS 51 only
// for abs(sigma) above its allowable (equal: one blank).
TEST(FloatingDiv2Bending, BendingPages) {
    struct Case {
        const char* what;
        int units;
        float pe, sigma;
        Strings keys;
        Strings last;  // every field of the last bending page
    };
    const Case cases[] = {
        // E00L2200 Q2 1732.456 -> 1732.46; E00A0200 sigma 0 decimals US.
        {"Pe 0, US", 1, 0.0f, -29400.0f, {"B_RL0080", "B_RL0081"},
         {"1732.46", "0.417", "1.5", "0.0625", "-29400 psi", "1.5*S", "29400 psi", "<=", "29400 psi", "", "", ""}},
        // SI lengths with two decimals: 0.42, 0.06.
        {"Pe 0, SI over", 2, 0.0f, 202.75f, {"B_RL0080", "B_RL0081"},
         {"1732.46", "0.42", "1.5", "0.06", "202.75 N/mm2", "1.5*S", "202.75 N/mm2", ">", "202.7 N/mm2", "*", "<note>",
          "* tubesheet bending stress above its allowable"}},
        // E00L2300 Pe: three decimals in SI; E00L8800 Fm.
        {"Pe 100, US", 1, 100.0f, 19102.0f, {"B_RL0080", "B_RL0082", "B_RL0083"},
         {"100", "0.13", "0.417", "14.5313", "1.5", "0.0625", "19102 psi", "1.5*S", "19102 psi", "<=", "29400 psi", "", "", ""}},
        // 0.6895 (held as 0.68949997) to three decimals: 0.689.
        {"Pe 0.6895, SI", 2, 0.6895f, 131.7f, {"B_RL0080", "B_RL0082", "B_RL0083"},
         {"0.689", "0.13", "0.42", "14.53", "1.5", "0.06", "131.7 N/mm2", "1.5*S", "131.7 N/mm2", "<=", "202.7 N/mm2", "", "", ""}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'e', 'C');
        Div2FloatingFixture::section(11, {{fts::kEffectivePressure, c.pe},
                                          {fts::kQ2, 1732.456f},
                                          {fts::kMuStar, 0.417f},
                                          {fts::kThickness, 1.5f},
                                          {fts::kHgPrime, 0.0625f},
                                          {fts::kAo, 14.5313f},
                                          {fts::kFmMax, 0.13f},
                                          {fts::kBendingStress, c.sigma},
                                          {fts::kBendingAllowable, c.units == 1 ? 29400.0f : 202.7f}});
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.keys_between("B_RL0080", "B_RL0083"), c.keys) << c.what;
        const std::string last = c.keys.back();
        const CapturedPage* p = f.page(last);
        ASSERT_NE(p, nullptr) << c.what;
        // The note of B_BVOS 51 (the vocabulary is the run's own).
        Strings expected = c.last;
        for (std::string& e : expected)
            if (e == "<note>") e = trimmed_field(std::string(bvos_at(80 * 50, 80)));
        EXPECT_EQ(f.fields(last, 1, p->fields.size()), expected) << c.what;
        f.expect_templates_match();
    }
}

// The moment term and the moment coefficient, US: every field.
// Q2 = (omega*_s Ps - omega*_c Pt + gamma_b W*/(2 pi))/(1 + Phi Zm) as stored;
// Q3 = Q1 + 2 Q2/(Pe ao^2) = -0.049 + 2 x 1732.46/(100 x 14.5313^2) = 0.1151.
TEST(FloatingDiv2Bending, MomentPages) {
    Div2FloatingFixture f(1, 'e', 'C');
    FTR(ftr::kShellPressure, 1, 1, 3) = 200.0f;
    FTR(ftr::kTubePressure, 1, 1, 3) = 100.0f;
    // The operands of Q2, of Q3, and of Fm at x.
    Div2FloatingFixture::section(11, {{fts::kOmegaSStar, -1.6536f}, {fts::kOmegaCStar, -6.45f}, {fts::kGammaB, 0.0677f},
                                      {fts::kFlangeLoadCase, 164964.0f}, {fts::kPhi, 19.7442f}, {fts::kZm, 0.1716f},
                                      {fts::kQ2, 1732.456f},
                                      {fts::kQ1, -0.049f}, {fts::kEffectivePressure, 100.0f}, {fts::kAo, 14.5313f},
                                      {fts::kQ3, 0.1151f},
                                      {fts::kXOfFmMax, 3.25f}, {fts::kPsi1X, 1.8079f}, {fts::kPsi2X, -2.1573f},
                                      {fts::kQmX, 0.5f}, {fts::kQvX, -0.25f}, {fts::kFmAtMax, -0.0962f},
                                      {fts::kFmMax, 0.0962f}});
    B_FTSR2("DO ", 11, 1);
    EXPECT_EQ(f.fields("B_RL0080", 1, 9),
              (Strings{"-1.6536", "200", "-6.45", "100", "0.0677", "164964", "19.7442", "0.1716", "1732.46 lbf"}));
    // Field 6, x = 3.25, is the dimensionless argument of the Kelvin
    // functions (0 <= x <= Xa): no length unit.
    EXPECT_EQ(f.fields("B_RL0082", 1, 15),
              (Strings{"-0.049", "1732.46", "100", "14.5313", "0.1151", "3.25", "1.8079", "-2.1573", "0.5",
                       "-0.25", "3.25", "0.1151", "3.25", "-0.0962", "0.0962"}));
    f.expect_templates_match();
}

// The gasketed floating tubesheets end their calculation pages after the
// bending page (the next page is the summary's loading-case table); the
// other letters go on with their shear or channel page.
TEST(FloatingDiv2Bending, GasketedRearEndsAfterBending) {
    struct Case {
        char letter;
        std::int64_t component;
        bool goes_on;
    };
    const Case cases[] = {{'B', 12, false}, {'C', 12, false}, {'D', 12, false}, {'A', 12, true}, {'e', 11, true}};
    for (const Case& c : cases) {
        const bool front = c.component == 11;
        Div2FloatingFixture f(1, front ? c.letter : 'd', front ? 'C' : c.letter);
        Div2FloatingFixture::section(c.component,
                                     {{fts::kEffectivePressure, 100.0f}, {fts::kGasketedBothSides, 1.0f}});
        B_FTSR2("DO ", c.component, 1);
        const Strings keys = f.keys();
        const auto at = std::find(keys.begin(), keys.end(), "B_RL0083");
        ASSERT_NE(at, keys.end()) << c.letter;
        ASSERT_NE(at + 1, keys.end()) << c.letter;
        // The letters that go on: their shear page (abs(Pe) 100 above its
        // limit of 0), the floating tubesheet A's as well.
        const char* next = c.goes_on ? "B_RL0085" : (front ? "B_MB0002" : "B_MA0064");
        EXPECT_EQ(*(at + 1), next) << c.letter;
        // The stretch alone, with the words the report left.
        EXPECT_EQ(fh_div2_pressure_bending_pages(), c.goes_on) << c.letter;
    }
}
