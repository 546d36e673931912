// The later pages of the Division 1 U-tube tubesheet report (B_UTSR1): the
// channel coefficients, F and M*, the moments, the bending and shear checks,
// the shell and channel stresses with their check rows and warnings 793 and
// 780, the extension as a flange, the untubed segment and the channel-length
// warning 971; each page against its stream in US and SI units, and the
// shipped examples that reach them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "materials/material_records.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"
#include "report_sections/u_tube/utube_div1_report.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;

const std::string kBendingNote = "** Tubesheet bending stress exceeds the allowable stress **";
const std::string kThinNote = "** Tubesheet is thinner than the required thickness **";
const std::string kDifferentialNote = "Designed for the differential pressure of the shell and tube sides";
const std::string kShellNote = "** Shell stress exceeds the allowable stress **";
const std::string kChannelNote = "** Channel stress exceeds the allowable stress **";

// A report run of the U-tube tubesheet, governed by case 3 of the corroded
// condition. units: 1 US customary, 2 SI.
struct SecondFixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";

    explicit SecondFixture(int units = 1, float code = 3) : PageFixture({"B_IM", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        UTUBE_DATA(utd::kConfigurationCode) = code;
        UTUBE_DATA(utd::kGoverningCase) = 3.0f;
        UTUBE_DATA(utd::kGoverningCondition) = 1.0f;
        UTUBE_DATA(utd::kGoverningCombination) = 1.0f;
        ZMAT(comp::kFrontHeadCylinder) = 1077.0f;  // a channel with a material of its own
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~SecondFixture() { close_results_file(); }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    Strings fields(const std::string& key, std::size_t first, std::size_t count) const {
        Strings out;
        for (std::size_t n = first; n < first + count; ++n) out.push_back(field(key, n));
        return out;
    }
    // Element (1, 1, k) of a case array for k = 1..4.
    static void cases(int first, std::initializer_list<float> values) {
        int k = 1;
        for (float v : values) UTUBE_CASE(first, 1, 1, k++) = v;
    }
};

// 1.8 sqrt(Dc tc) of a channel 23.5 x 0.3125 in, or 596.9 x 7.9375 mm.
float channel_band(int units) {
    return units == 1 ? 1.8f * std::sqrt(23.5f * 0.3125f) : 1.8f * std::sqrt(596.9f * 7.9375f);
}

bool has_line(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}

}  // namespace

// B_MB0131 of an integral channel: beta-c, the delta-c formula and every
// case (also under a design for the pressure difference), delta-c in
// thousandths; the conical closure's B_MB0159 leaves the formula out.
TEST(UtubeDiv1Second, ChannelCoefficients) {
    for (float closure : {0.0f, 1.0f}) {
        SecondFixture f(1, 2);
        RAW_INPUT(101) = 2.0f;
        if (closure == 1.0f) {
            ZMAT(comp::kFrontHeadCylinder) = 0.0f;
            ZTYP(comp::kFrontHeadCylinder) = 25.0f;
        }
        UTUBE_DATA(utd::kBetaCPair) = 0.12346f;
        SecondFixture::cases(utd::kEcCase, {27000000, 26000000, 25500000, 27000000});
        SecondFixture::cases(utd::kDeltaC, {1.25e-5f, 2.5e-5f, 3.75e-5f, 5e-5f});  // x 1000: 0.0125 ...
        SecondFixture::cases(utd::kOmegaC, {12.5f, 13.0f, 13.5f, 14.0f});
        B_UTSR1("DO ", 11);
        const std::string key = closure == 1.0f ? "B_MB0159" : "B_MB0131";
        const std::size_t skip = closure == 1.0f ? 0 : 1;  // the formula field
        EXPECT_EQ(f.field(key, 1), "0.1235");
        if (skip == 1) {
            EXPECT_EQ(f.field(key, 2), "(Dc**2/(4*Ec*tc))*(1-vc/2)");
        }
        EXPECT_EQ(f.field(key, 2 + skip), "psi");
        EXPECT_EQ(f.fields(key, 3 + skip, 4), (Strings{"27000000", "26000000", "25500000", "27000000"}));
        EXPECT_EQ(f.fields(key, 15 + skip, 4), (Strings{"0.0125", "0.025", "0.0375", "0.05"}));
        EXPECT_EQ(f.fields(key, 19 + skip, 4), (Strings{"12.5", "13", "13.5", "14"}));
        f.expect_templates_match();
    }
}

// B_MB0126 and B_MB0127 in US and SI units: K, F at the analysis's governing
// condition, combination and case (none recorded: the first of each) with
// its operands (nu* and E* = (E*/E) E of that case, the tubesheet's E times
// ln K: configuration d has no lambda; E*/E 0.5 of 29000000 gives 14500000),
// F of every case, W* (tubesheet 1's flange loads) and M*, Mp, Mo, M of the
// shown cases, and the moment labels.
TEST(UtubeDiv1Second, FlexibilityAndMoments) {
    struct Case {
        int units;
        float governing_case, governing_condition;
        float differential;
        std::string governing_f;
        Strings f_row, w_row, m_row;
        std::string moment, length, force;
    };
    // F of cases 1-4 of the printed condition: 0.322571, 0.41, 0.43, 0.47
    // (four decimals in both unit systems, as the governing F, trailing zeros
    // dropped); the governing one is that of the recorded case, F(1, 1, 2) =
    // 0.41.
    const std::vector<Case> cases = {
        {1, 2, 1, 0, "0.41", {"0.3226", "0.41", "0.43", "0.47"}, {"150000", "0", "150000", "0"},
         {"-1000", "2000", "-3000", "4000"}, "lbf*in", "in", "lbf"},
        {2, 2, 1, 0, "0.41", {"0.3226", "0.41", "0.43", "0.47"}, {"150000", "0", "150000", "0"},
         {"-1000", "2000", "-3000", "4000"}, "N*mm", "mm", "N"},
        // Nothing recorded: F(1, 1, 1); designed for the pressure difference
        // W* and the moments show case 3 only, F all four.
        {1, 0, 0, 2, "0.3226", {"0.3226", "0.41", "0.43", "0.47"}, {"-", "-", "150000", "-"},
         {"-", "-", "-3000", "-"}, "lbf*in", "in", "lbf"},
    };
    for (const Case& c : cases) {
        SecondFixture f(c.units, 0);
        RAW_INPUT(101) = c.differential;
        UTUBE_DATA(utd::kGoverningCase) = c.governing_case;
        UTUBE_DATA(utd::kGoverningCondition) = c.governing_condition;
        UTUBE_DATA(utd::kGoverningCombination) = c.governing_case == 0 ? 0.0f : 1.0f;
        UTUBE_DATA(utd::kK) = 1.242f;
        UTUBE_DATA(utd::kE) = 29000000.0f;
        SecondFixture::cases(utd::kEStarRatioCase, {0.5f, 0.5f, 0.5f, 0.5f});
        SecondFixture::cases(utd::kNuStarCase, {0.3f, 0.3f, 0.3f, 0.3f});
        SecondFixture::cases(utd::kF, {0.322571f, 0.41f, 0.43f, 0.47f});
        UTUBE_CASE(utd::kF, 2, 1, 2) = 0.9f;  // the other condition's
        for (int k = 1; k <= 4; ++k) TSR_ASME_TABLE(k, 1) = k % 2 == 1 ? 150000.0f : 0.0f;
        SecondFixture::cases(utd::kMStar, {-1000, 2000, -3000, 4000});
        SecondFixture::cases(utd::kMp, {-1000, 2000, -3000, 4000});
        SecondFixture::cases(utd::kMo, {-1000, 2000, -3000, 4000});
        SecondFixture::cases(utd::kM, {-1000, 2000, -3000, 4000});
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.field("B_MB0126", 1), "1.242") << c.units;
        EXPECT_EQ(f.field("B_MB0126", 2), "((1-v*)/E*)*(E*Ln(K))");
        EXPECT_EQ(f.fields("B_MB0126", 3, 3), (Strings{"0.3", "14500000", "29000000 x ln 1.242)"})) << c.units;
        EXPECT_EQ(f.field("B_MB0126", 6), c.governing_f) << c.units << " " << c.governing_case;
        EXPECT_EQ(f.fields("B_MB0126", 7, 4), c.f_row) << c.units;
        EXPECT_EQ(f.field("B_MB0126", 11), "Mts + ((Gc-Gs)/ (2*Pi*Do)) * W*");
        EXPECT_EQ(f.field("B_MB0126", 12), c.force);
        EXPECT_EQ(f.fields("B_MB0126", 13, 4), c.w_row) << c.units;
        EXPECT_EQ(f.fields("B_MB0126", 17, 2), (Strings{c.moment, c.length}));
        EXPECT_EQ(f.fields("B_MB0126", 19, 4), c.m_row);
        EXPECT_EQ(f.field("B_MB0127", 1), "Front tubesheet");
        for (std::size_t row : {2u, 8u, 14u}) {
            EXPECT_EQ(f.fields("B_MB0127", row, 2), (Strings{c.moment, c.length})) << row;
            EXPECT_EQ(f.fields("B_MB0127", row + 2, 4), c.m_row) << row;
        }
        f.expect_templates_match();
    }
}

// B_MB0128: sigma and 2S of the shown cases, treq, and the notes: record 51
// when 2S is below the largest sigma shown, 52 when ZTKS(comp::kFrontTubesheet) is below the
// largest treq shown (equality passes both), 33 under a design for the
// pressure difference, where cases 1, 2 and 4 neither show nor count.
TEST(UtubeDiv1Second, BendingNotes) {
    struct Case {
        int units;
        float differential, two_s, thickness;
        std::string note51, note52, note33;
        Strings sigma, treq;
        std::string two_s_shown;  // 2S in case 3
    };
    // sigma of cases 1-4: 50000, 40000, 35000, 0; treq 1.1, 1.05, 0.9, 0.
    const std::vector<Case> cases = {
        {1, 0, 50000, 1.1f, "", "", "", {"50000", "40000", "35000", "0"}, {"1.1", "1.05", "0.9", "0.0"}, "50000"},
        {1, 0, 49999, 1.0999f, kBendingNote, kThinNote, "", {"50000", "40000", "35000", "0"},
         {"1.1", "1.05", "0.9", "0.0"}, "49999"},
        // Only case 3 counts: 35000 against 2S 40000, 0.9 against 1.0.
        {1, 2, 40000, 1.0f, "", "", kDifferentialNote, {"-", "-", "35000", "-"}, {"-", "-", "0.9", "-"}, "40000"},
        {1, 2, 34999, 0.85f, kBendingNote, kThinNote, kDifferentialNote, {"-", "-", "35000", "-"},
         {"-", "-", "0.9", "-"}, "34999"},
        // SI: E00L0200 two decimals, E00L8200 two.
        {2, 0, 344.74f, 27.9f, kBendingNote, kThinNote, "", {"344.75", "275.79", "241.32", "0"},
         {"27.94", "26.67", "22.86", "0"}, "344.74"},
    };
    for (const Case& c : cases) {
        SecondFixture f(c.units);
        RAW_INPUT(101) = c.differential;
        UTUBE_DATA(utd::kTwoS) = c.two_s;
        ZTKS(comp::kFrontTubesheet) = c.thickness;
        if (c.units == 1) {
            SecondFixture::cases(utd::kSigma, {50000, 40000, 35000, 0});
            SecondFixture::cases(utd::kHBend, {1.1f, 1.05f, 0.9f, 0});
        } else {
            // 50000, 40000, 35000 psi x 0.00689476 N/mm2; 1.1, 1.05, 0.9 in x 25.4.
            SecondFixture::cases(utd::kSigma, {344.748f, 275.790f, 241.317f, 0});
            SecondFixture::cases(utd::kHBend, {27.94f, 26.67f, 22.86f, 0});
        }
        B_UTSR1("DO ", 11);
        const std::string stress = c.units == 1 ? "psi" : "N/mm2";
        EXPECT_EQ(f.field("B_MB0128", 1), stress);
        EXPECT_EQ(f.fields("B_MB0128", 2, 4), c.sigma) << c.two_s;
        EXPECT_EQ(f.field("B_MB0128", 6), stress);
        EXPECT_EQ(f.field("B_MB0128", 9), c.two_s_shown);
        EXPECT_EQ(f.field("B_MB0128", 7), c.differential == 2 ? "-" : c.two_s_shown);
        EXPECT_EQ(f.field("B_MB0128", 11), c.note51) << c.two_s << " " << c.differential;
        EXPECT_EQ(f.field("B_MB0128", 12), c.units == 1 ? "in" : "mm");
        EXPECT_EQ(f.fields("B_MB0128", 13, 4), c.treq) << c.thickness;
        EXPECT_EQ(f.field("B_MB0128", 17), c.note52) << c.thickness << " " << c.differential;
        EXPECT_EQ(f.field("B_MB0128", 18), c.note33);
        f.expect_templates_match();
    }
}

// B_MB0129 in US and SI units: S, Sy of the tubesheet and the shear
// allowable min(0.8 S, 0.533 Sy) = min(16000, 20254) = 16000 psi (110.32
// N/mm2), |Ps - Pt|, the limit 3.2 S mu h / Do, the shear diameter (DL in
// case 1, above the limit), tau, the allowable in every shown case, hshear.
TEST(UtubeDiv1Second, ShearPage) {
    struct Case {
        int units;
        float scale_p, scale_l;
        float differential;
        std::string s, sy, allowable;
        Strings dp, limit, diameter, tau, tau_all, h;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0, "20000 psi", "38000 psi", "16000 psi", {"1500", "150", "100", "0"},
         {"1200", "1200", "1200", "1200"}, {"20.5", "22.75", "22.75", "22.75"}, {"7531", "903", "602", "0"},
         {"16000", "16000", "16000", "16000"}, {"1.6", "0.24", "0.16", "0.0"}},
        {2, 0.00689476f, 25.4f, 0, "137.9 N/mm2", "262 N/mm2", "110.32 N/mm2", {"10.34", "1.03", "0.69", "0"},
         {"8.27", "8.27", "8.27", "8.27"}, {"520.7", "577.85", "577.85", "577.85"}, {"51.92", "6.23", "4.15", "0"},
         {"110.32", "110.32", "110.32", "110.32"}, {"40.64", "6.1", "4.06", "0"}},
        {1, 1, 1, 2, "20000 psi", "38000 psi", "16000 psi", {"-", "-", "100", "-"}, {"-", "-", "1200", "-"},
         {"-", "-", "22.75", "-"}, {"-", "-", "602", "-"}, {"-", "-", "16000", "-"}, {"-", "-", "0.16", "-"}},
    };
    for (const Case& c : cases) {
        SecondFixture f(c.units, 0);
        RAW_INPUT(101) = c.differential;
        const float p = c.scale_p, l = c.scale_l;
        UTUBE_DATA(utd::kS) = 20000.0f * p;
        MATERIAL_RECORDS.tubesheet_yield(1) = 38000.0f * p;
        UTUBE_DATA(utd::kShearAllowable) = 16000.0f * p;
        SecondFixture::cases(utd::kDeltaP, {1500 * p, 150 * p, 100 * p, 0});
        SecondFixture::cases(utd::kPShear, {1200 * p, 1200 * p, 1200 * p, 1200 * p});
        SecondFixture::cases(utd::kLShear, {20.5f * l, 22.75f * l, 22.75f * l, 22.75f * l});
        SecondFixture::cases(utd::kTau, {7531 * p, 903 * p, 602 * p, 0});
        SecondFixture::cases(utd::kHShear, {1.6f * l, 0.24f * l, 0.16f * l, 0});
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.fields("B_MB0129", 1, 3), (Strings{c.s, c.sy, c.allowable})) << c.units;
        EXPECT_EQ(f.fields("B_MB0129", 5, 4), c.dp) << c.units;
        EXPECT_EQ(f.fields("B_MB0129", 9, 4), c.limit) << c.units;
        EXPECT_EQ(f.fields("B_MB0129", 14, 4), c.diameter) << c.units;
        EXPECT_EQ(f.fields("B_MB0129", 19, 4), c.tau) << c.units;
        EXPECT_EQ(f.fields("B_MB0129", 24, 4), c.tau_all) << c.units;
        EXPECT_EQ(f.fields("B_MB0129", 29, 4), c.h) << c.units;
        const std::string stress = c.units == 1 ? "psi" : "N/mm2", length = c.units == 1 ? "in" : "mm";
        EXPECT_EQ(f.field("B_MB0129", 4), stress);
        EXPECT_EQ(f.field("B_MB0129", 13), length);
        EXPECT_EQ(f.field("B_MB0129", 18), stress);
        EXPECT_EQ(f.field("B_MB0129", 28), length);
        f.expect_templates_match();
    }
}

// The shell and channel check rows. A case belongs to the elastic row while
// its modulus is the one received (and item 1654 is not 2), else to the
// elastic-plastic row; the row's flag sets at a stress above its limit and
// warns 793 (shell, component 1) or 780 (channel, 2) with the stress and
// the limit, told once by the failed case of the largest ratio with its
// load case and condition; the note follows the flags. Designed for the pressure
// difference only case 3 is checked: a case 4 above the limit neither warns
// nor sets the note. CURRENT_COMPONENT is put back after each warning.
TEST(UtubeDiv1Second, CheckRows) {
    struct Case {
        std::string name;
        float differential, rigidity;
        float shell_stress[4], channel_stress[4];
        float shell_modulus_2;  // Es of case 2
        Strings shell_elastic, shell_plastic, channel_elastic, channel_plastic;
        std::string shell_note, channel_note;
        Strings lines, absent;
    };
    const std::string m793 = "Message,Warning; 793; 1;31000.000000; 1;30000.000000; 1,0";
    const std::vector<Case> cases = {
        {"shell case 1 above 1.5 Ss", 0, 0, {31000, 20000, 20000, 0}, {20000, 20000, 20000, 0}, 29e6f,
         {"30000", "30000", "30000", "30000"}, {"-", "-", "-", "-"}, {"30000", "30000", "30000", "30000"},
         {"-", "-", "-", "-"}, kShellNote, "", {m793}, {"; 780;"}},
        // Told by the case of the largest ratio: case 3's 33000/30000 = 1.1
        // over case 1's 31000/30000 = 1.033 (condition 1, corroded).
        {"shell cases 1 and 3 above 1.5 Ss", 0, 0, {31000, 20000, 33000, 0}, {20000, 20000, 20000, 0}, 29e6f,
         {"30000", "30000", "30000", "30000"}, {"-", "-", "-", "-"}, {"30000", "30000", "30000", "30000"},
         {"-", "-", "-", "-"}, kShellNote, "", {"Message,Warning; 793; 1;33000.000000; 3;30000.000000; 1,0"},
         {"; 780;", "31000.000000; 1;"}},
        {"case 2 with a reduced Es", 0, 0, {20000, 61000, 20000, 0}, {20000, 20000, 20000, 0}, 25e6f,
         {"30000", "-", "30000", "30000"}, {"-", "60000", "-", "-"}, {"30000", "30000", "30000", "30000"},
         {"-", "-", "-", "-"}, kShellNote, "",
         {"Message,Warning; 793; 1;61000.000000; 2;60000.000000; 1,0"}, {"; 780;"}},
        {"rigidity left out", 0, 2, {20000, 20000, 20000, 0}, {20000, 65000, 20000, 0}, 29e6f,
         {"-", "-", "-", "-"}, {"60000", "60000", "60000", "60000"}, {"-", "-", "-", "-"},
         {"64000", "64000", "64000", "64000"}, "", kChannelNote,
         {"Message,Warning; 780; 2;65000.000000; 2;64000.000000; 1,0"}, {"; 793;"}},
        {"differential, channel case 4 above", 2, 0, {20000, 20000, 20000, 0}, {20000, 20000, 20000, 31000}, 29e6f,
         {"-", "-", "30000", "-"}, {"-", "-", "-", "-"}, {"-", "-", "30000", "-"}, {"-", "-", "-", "-"}, "", "", {},
         {"; 780;", "; 793;"}},
        {"differential, channel case 3 above", 2, 0, {20000, 20000, 20000, 0}, {20000, 20000, 31000, 0}, 29e6f,
         {"-", "-", "30000", "-"}, {"-", "-", "-", "-"}, {"-", "-", "30000", "-"}, {"-", "-", "-", "-"}, "",
         kChannelNote, {"Message,Warning; 780; 2;31000.000000; 3;30000.000000; 1,0"}, {"; 793;"}},
        // The shell's elastic-plastic row shows SPS,s in every case of a
        // differential design; case 2 above it is not checked.
        {"differential, shell case 2 reduced", 2, 0, {20000, 61000, 20000, 0}, {20000, 20000, 20000, 0}, 25e6f,
         {"-", "-", "30000", "-"}, {"-", "60000", "-", "-"}, {"-", "-", "30000", "-"}, {"-", "-", "-", "-"}, "", "",
         {}, {"; 793;", "; 780;"}},
    };
    for (const Case& c : cases) {
        SecondFixture f(1, 3);
        CURRENT_COMPONENT() = 5.0f;
        RAW_INPUT(101) = c.differential;
        RAW_INPUT(1654) = c.rigidity;
        UTUBE_DATA(utd::kEs) = UTUBE_DATA(utd::kEc) = 29e6f;
        SecondFixture::cases(utd::kEsCase, {29e6f, c.shell_modulus_2, 29e6f, 29e6f});
        SecondFixture::cases(utd::kEcCase, {29e6f, 29e6f, 29e6f, 29e6f});
        UTUBE_DATA(utd::kShellAllowable) = UTUBE_DATA(utd::kChannelAllowable) = 30000.0f;
        UTUBE_DATA(utd::kSpsS) = 60000.0f;
        UTUBE_DATA(utd::kSpsC) = 64000.0f;
        const float* s = c.shell_stress;
        const float* ch = c.channel_stress;
        SecondFixture::cases(utd::kSigmaS, {s[0], s[1], s[2], s[3]});
        SecondFixture::cases(utd::kSigmaC, {ch[0], ch[1], ch[2], ch[3]});
        B_UTSR1("DO ", 11);
        // The total-stress row carries a mark after each stress (fields
        // 15-22), so the check rows start at 24 (25 on the shell page, whose
        // membrane formula's divisor is field 4); the legend follows the note.
        EXPECT_EQ(f.field("B_MB0132", 4), "Ds + ts)) Ps") << c.name;
        EXPECT_EQ(f.fields("B_MB0132", 25, 4), c.shell_elastic) << c.name;
        EXPECT_EQ(f.fields("B_MB0132", 29, 4), c.shell_plastic) << c.name;
        EXPECT_EQ(f.fields("B_MB0133", 24, 4), c.channel_elastic) << c.name;
        EXPECT_EQ(f.fields("B_MB0133", 28, 4), c.channel_plastic) << c.name;
        EXPECT_EQ(f.field("B_MB0132", 33), c.shell_note) << c.name;
        EXPECT_EQ(f.field("B_MB0133", 32), c.channel_note) << c.name;
        EXPECT_EQ(f.field("B_MB0133", 33).empty(), c.channel_note.empty()) << c.name;
        const std::string text = f.results_text();
        for (const std::string& line : c.lines) EXPECT_TRUE(has_line(text, line)) << c.name << "\n" << text;
        for (const std::string& part : c.absent) EXPECT_EQ(text.find(part), std::string::npos) << c.name << text;
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f) << c.name;
        f.expect_templates_match();
    }
}

// A case whose shell modulus the elastic-plastic step reduced keeps the
// stress of the pass before, while the coefficient and moment pages show the
// repeat's ks, delta-s and Mp: the shell page prints the operands each case's
// stress was formed with (fields 46-63: each row's label, ks, delta-s x
// 1000, the moment unit and Mp), "-" for a case the differential design does
// not show; left out (blank fields, the labels and the unit's "/" too) where
// no case was reduced. Case 2 reduced: 0.8 x 29e6 =
// 23.2e6 psi, factor 0.8; its stress 45000 psi was formed with ks 59564,
// delta-s 1.68e-5 (0.0168 x 1000) and Mp 1016, the repeat's 47651, 1.34e-5
// and 903 stand on the other pages.
TEST(UtubeDiv1Second, ShellOperandsOfTheStressOfAReducedCase) {
    for (const bool reduced : {true, false}) {
        SecondFixture f(1, 3);
        UTUBE_DATA(utd::kEs) = UTUBE_DATA(utd::kEc) = 29e6f;
        SecondFixture::cases(utd::kEsCase, {29e6f, reduced ? 23.2e6f : 29e6f, 29e6f, 29e6f});
        SecondFixture::cases(utd::kEcCase, {29e6f, 29e6f, 29e6f, 29e6f});
        SecondFixture::cases(utd::kSigmaS, {20000, 45000, 20000, 0});
        SecondFixture::cases(utd::kSigmaSReducedFrom, {0, reduced ? 45000.0f : 0.0f, 0, 0});
        SecondFixture::cases(utd::kKs, {59564, 47651, 59564, 0});
        SecondFixture::cases(utd::kMp, {1016, 903, 1016, 0});
        SecondFixture::cases(utd::kKsOfShellStress, {59564, 59564, 59564, 0});
        SecondFixture::cases(utd::kDeltaSOfShellStress, {1.68e-5f, 1.68e-5f, 1.68e-5f, 0});
        SecondFixture::cases(utd::kMpOfShellStress, {1016, 1016, 1016, 0});
        UTUBE_DATA(utd::kShellAllowable) = 30000.0f;
        UTUBE_DATA(utd::kSpsS) = 60000.0f;
        B_UTSR1("DO ", 11);
        const Strings blank{"", "", "", ""};
        const auto label = [reduced](const char* text) { return reduced ? std::string(text) : std::string(); };
        EXPECT_EQ(f.field("B_MB0132", 36), label("Factor E*s / Es ......"));
        EXPECT_EQ(f.fields("B_MB0132", 37, 4), reduced ? Strings({"-", "0.8", "-", "-"}) : blank);
        EXPECT_EQ(f.field("B_MB0132", 41), label("from sigma-s .........."));
        EXPECT_EQ(f.fields("B_MB0132", 42, 4), reduced ? Strings({"-", "45000", "-", "-"}) : blank);
        EXPECT_EQ(f.field("B_MB0132", 46), label("ks of sigma-s ........"));
        EXPECT_EQ(f.fields("B_MB0132", 47, 4), reduced ? Strings({"59564", "59564", "59564", "0"}) : blank);
        EXPECT_EQ(f.field("B_MB0132", 51), label("delta-s x 1000 ......."));
        EXPECT_EQ(f.fields("B_MB0132", 52, 4), reduced ? Strings({"0.0168", "0.0168", "0.0168", "0"}) : blank);
        EXPECT_EQ(f.field("B_MB0132", 56), label("Mp,"));
        EXPECT_EQ(f.field("B_MB0132", 57).empty(), !reduced);
        EXPECT_EQ(f.field("B_MB0132", 58), label("/"));
        EXPECT_EQ(f.fields("B_MB0132", 60, 4), reduced ? Strings({"1016", "1016", "1016", "0"}) : blank);
        f.expect_templates_match();
    }
}

// The band lengths of B_MB0132 and B_MB0133 and the stresses (US and SI):
// 1.8 sqrt(Dc tc) with Dc 23.5, tc 0.3125 in = 1.8 x 2.70994 = 4.87788 ->
// "4.8779"; 596.9 x 7.9375 mm: 1.8 x 68.8325 = 123.8982 -> "123.9" (E00L8200:
// two decimals in SI, the trailing zero dropped). Item 1654 = 2 shows "-".
// A reduced shell diameter adds B_MB0141 (not counted) before the shell page.
TEST(UtubeDiv1Second, BandLengthsAndStresses) {
    struct Case {
        int units;
        float rigidity;
        Strings channel_bands, shell_bands;
        std::string reduced;
    };
    for (const Case& c : {Case{1, 0, {"4.8779", "5.1234"}, {"6.5", "6.75"}, "15.0 in"},
                          Case{2, 0, {"123.9", "130.13"}, {"165.1", "171.45"}, "381 mm"},
                          Case{1, 2, {"-", "-"}, {"-", "-"}, "15.0 in"}}) {
        SecondFixture f(c.units, 3);
        RAW_INPUT(1654) = c.rigidity;
        const float l = c.units == 1 ? 1.0f : 25.4f;
        UTUBE_DATA(utd::kChannelLengthPair) = channel_band(c.units);
        UTUBE_DATA(utd::kChannelLengthPair + 1) = 5.1234f * l;
        UTUBE_DATA(utd::kShellLengthPair) = 6.5f * l;
        UTUBE_DATA(utd::kShellLengthPair + 1) = 6.75f * l;
        UTUBE_DATA(utd::kJointReduction) = 33.333336f;
        // Ds' of the condition printed: (1 - 0.33333336) x 22.5 = 15.0 in
        // (571.5 mm: 381 mm); the analysis's word (the last condition's) is
        // not what the page shows.
        UTUBE_DATA(utd::kDs) = UTUBE_DATA(utd::kDs + 1) = 22.5f * l;
        UTUBE_DATA(utd::kReducedDs) = 99.0f * l;
        SecondFixture::cases(utd::kSigmaSm, {0, 1250.4f, 1250.4f, 0});
        SecondFixture::cases(utd::kSigmaCb, {-900, 450, -700, 0});
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.fields("B_MB0133", 2, 2), c.channel_bands) << c.units << " " << c.rigidity;
        EXPECT_EQ(f.fields("B_MB0132", 2, 2), c.shell_bands) << c.units << " " << c.rigidity;
        EXPECT_EQ(f.field("B_MB0133", 1), c.units == 1 ? "in" : "mm");
        EXPECT_EQ(f.field("B_MB0141", 1), "33.33");
        EXPECT_EQ(f.field("B_MB0141", 2), c.reduced);
        // The membrane stress takes the reduced diameter: its formula says so.
        EXPECT_EQ(f.field("B_MB0132", 4), "Ds' + ts)) Ps");
        if (c.units == 1) {
            EXPECT_EQ(f.fields("B_MB0132", 6, 4), (Strings{"0", "1250", "1250", "0"}));  // E00L0200: none in US
            EXPECT_EQ(f.fields("B_MB0133", 10, 4), (Strings{"-900", "450", "-700", "0"}));
        } else {
            EXPECT_EQ(f.fields("B_MB0132", 6, 4), (Strings{"0", "1250.4", "1250.4", "0"}));
        }
        const Strings keys = f.keys();
        const auto reduced = std::find(keys.begin(), keys.end(), "B_MB0141");
        ASSERT_NE(reduced, keys.end());
        EXPECT_EQ(*(reduced + 1), "B_MB0132");
        f.expect_templates_match();
    }
    // B_MB0141 is not counted: the shell page after it takes the heading
    // rhythm of the pages before. The shell page's rows of the
    // elastic-plastic step, labels and all, are blank and left out here (no
    // case was reduced), so it fits below B_MB0129 and B_MB0141.
    SecondFixture f(1, 1);
    UTUBE_DATA(utd::kReducedDs) = 15.0f;
    B_UTSR1("DO ", 11);
    const Strings keys = {"B_MB0122", "B_MB0123", "B_MB0124", "B_MB0125", "B_MB0130", "B_MB0126", "B_MB0127",
                          "B_MB0128", "B_MB0129", "B_MB0141", "B_MB0132"};
    const Strings outline = zto_outline(f.run.zto_lines(), keys);
    ASSERT_GE(outline.size(), 5u);
    const Strings tail(outline.end() - 5, outline.end());
    EXPECT_EQ(tail, (Strings{"B_MB0128", "PB", "B_MB0129", "B_MB0141", "B_MB0132"}));
}

// The closing pages: B_MB0001 when tubesheet 1's extension needs a
// thickness and item 1638 is not 1; B_MB0054 for component 39 of type 5, or
// when the segment of either tubesheet needs more than its other rules or
// the option (array 16 of component 37) is 1, never for option 2 unless
// the type is 5.
TEST(UtubeDiv1Second, ClosingPagesShown) {
    struct Case {
        float temax, item1638, type39, option, t1, t2;
        bool extension, segment;
    };
    // ZDIMF(comp::kFrontCladding) = ZDIMF(comp::kRearCladding) = 1.0 in: the other rules' thicknesses.
    for (const Case& c : {Case{1.25f, 0, 0, 0, 0.5f, 0.5f, true, false}, Case{1.25f, 1, 0, 0, 0.5f, 0.5f, false, false},
                          Case{0, 0, 5, 2, 0.5f, 0.5f, false, true}, Case{0, 0, 0, 2, 1.5f, 1.5f, false, false},
                          Case{0, 0, 0, 1, 0.5f, 0.5f, false, true}, Case{0, 0, 0, 0, 0.5f, 1.01f, false, true},
                          Case{0, 0, 0, 0, 1.0f, 1.0f, false, false}}) {
        SecondFixture f(1, 0);
        TSR_TEMAX(1) = c.temax;
        RAW_INPUT(1638) = c.item1638;
        ZTYP(comp::kBaffles) = c.type39;
        ZARR16(comp::kTubeProjections) = c.option;
        ZDIMF(comp::kFrontCladding) = ZDIMF(comp::kRearCladding) = 1.0f;
        UNTUBED_PLATE_DATA.UP_T1(1) = c.t1;
        UNTUBED_PLATE_DATA.UP_T1(2) = c.t2;
        B_UTSR1("DO ", 11);
        const Strings keys = f.keys();
        auto shown = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
        EXPECT_EQ(shown("B_MB0001"), c.extension) << c.temax << " " << c.item1638;
        EXPECT_EQ(shown("B_MB0054"), c.segment) << c.type39 << " " << c.option << " " << c.t1 << " " << c.t2;
        if (c.extension && c.segment) {
            EXPECT_EQ(keys.back(), "B_MB0054");
        }
    }
}

// The closing pages' fields, tubesheet 1's values (US and SI): the
// extension G 24.5, hG 0.75 in, S 20000 and 17500 psi, 70 and 500 F, loads
// 250000 and 300000 lbf, t 1.1, 1.25, 1.25 in; the segment a 6, b 20 in,
// P 150 psi, S 17500, C 0.3, E 1, Z 3.4 - 2.4 x 0.3 = 2.68 and 2.5, G 26,
// L 81.68 in, W 300000 lbf, hG 0.75, t 2.1 in (tubesheet 2's values differ).
TEST(UtubeDiv1Second, ClosingPageFields) {
    struct Case {
        int units;
        Strings extension, segment;
    };
    const std::vector<Case> cases = {
        {1,
         {"24.5 in", "0.75 in", "20000 psi", "17500 psi", "70 F", "500 F", "250000 lbf", "300000 lbf", "1.1 in",
          "1.25 in", "1.25 in"},
         {"6.0 in", "20.0 in", "150 psi", "17500 psi", "0.3", "1", "2.68", "2.5", "26.0 in", "81.6814 in",
          "300000 lbf", "0.75 in", "2.1 in"}},
        {2,
         {"622.3 mm", "19.05 mm", "137.9 N/mm2", "120.66 N/mm2", "21.1 C", "260 C", "1112055.5 N", "1334466.6 N",
          "27.94 mm", "31.75 mm", "31.75 mm"},
         {"152.4 mm", "508 mm", "1.034 N/mm2", "120.658 N/mm2", "0.3", "1", "2.68", "2.5", "660.4 mm", "2074.71 mm",
          "1334467 N", "19.05 mm", "53.34 mm"}},
    };
    for (const Case& c : cases) {
        SecondFixture f(c.units, 0);
        const bool si = c.units == 2;
        const float l = si ? 25.4f : 1.0f, p = si ? 0.00689476f : 1.0f, n = si ? 4.448222f : 1.0f;
        TSR_G(1) = 24.5f * l;
        TSR_X(1) = 0.75f * l;
        TSR_S20(1) = 20000.0f * p;
        TSR_S(1) = 17500.0f * p;
        TSR_T_ROOM(1) = si ? 21.1f : 70.0f;
        TSR_T_DESIGN(1) = si ? 260.0f : 500.0f;
        TSR_M1(1) = 250000.0f * n;
        TSR_M2(1) = 300000.0f * n;
        TSR_TE1(1) = 1.1f * l;
        TSR_TE2(1) = TSR_TEMAX(1) = 1.25f * l;
        TSR_TEMAX(2) = 9.0f;  // tubesheet 2 is not shown
        UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        ZTYP(comp::kBaffles) = 5.0f;
        u.UP_DS = 6.0f * l;
        u.UP_DL = 20.0f * l;
        u.UP_P = 150.0f * p;
        u.UP_S(1) = 17500.0f * p;
        u.UP_S(2) = 1.0f;
        u.UP_C = 0.3f;
        u.UP_Z0 = 3.4f - 2.4f * 6.0f / 20.0f;
        u.UP_Z = 2.5f;
        u.UP_BC(1) = 26.0f * l;
        u.UP_L(1) = 3.1415925f * 26.0f * l;
        u.UP_W(1) = 300000.0f * n;
        u.UP_HG(1) = 0.75f * l;
        u.UP_T1(1) = 2.1f * l;
        u.UP_T1(2) = 7.0f;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.fields("B_MB0001", 1, 11), c.extension) << c.units;
        EXPECT_EQ(f.fields("B_MB0054", 1, 13), c.segment) << c.units;
        f.expect_templates_match();
    }
}

// Warning 971 for an integral channel with a material of its own shorter
// than its band 1.8 sqrt(Dc tc) of either condition (component 2, values the
// length and the band; both conditions are checked, the recorder passes the
// first); none for item 1654 = 2, a configuration without an integral
// channel, a channel of no length or without a material.
// US: 1.8 sqrt(23.5 x 0.3125) = 4.877883 (in single precision); SI:
// 1.8 sqrt(596.9 x 7.9375) = 123.898247, 4.5 in = 114.3 mm.
TEST(UtubeDiv1Second, ChannelLengthWarning) {
    struct Case {
        int units;
        float code, rigidity, material, length, band2;
        std::string line;  // "" when none is sent
    };
    const std::vector<Case> cases = {
        {1, 3, 0, 1077, 4.5f, 5.2f, "Message,Warning; 971; 2;4.500000; 0;4.877883; 0,0"},
        {2, 2, 0, 1077, 114.3f, 130.0f, "Message,Warning; 971; 2;114.300003; 0;123.898247; 0,0"},
        // Only the uncorroded band is longer than the channel.
        {1, 3, 0, 1077, 4.9f, 5.2f, "Message,Warning; 971; 2;4.900000; 0;5.200000; 0,0"},
        {1, 3, 2, 1077, 4.5f, 5.2f, ""},
        {1, 1, 0, 1077, 4.5f, 5.2f, ""},
        {1, 3, 0, 1077, 0.0f, 5.2f, ""},
        {1, 3, 0, 0, 4.5f, 5.2f, ""},
        {1, 3, 0, 1077, 5.2f, 5.2f, ""},  // as long as the band: no warning
    };
    for (const Case& c : cases) {
        SecondFixture f(c.units, c.code);
        CURRENT_COMPONENT() = 5.0f;
        RAW_INPUT(1654) = c.rigidity;
        ZMAT(comp::kFrontHeadCylinder) = c.material;
        ZDIMA(comp::kFrontHeadCylinder) = c.length;
        UTUBE_DATA(utd::kChannelLengthPair) = channel_band(c.units);
        UTUBE_DATA(utd::kChannelLengthPair + 1) = c.band2;
        B_UTSR1("DO ", 11);
        const std::string text = f.results_text();
        if (c.line.empty()) {
            EXPECT_EQ(text.find("; 971;"), std::string::npos) << c.code << text;
        } else {
            EXPECT_TRUE(has_line(text, c.line)) << c.code << "\n" << text;
        }
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f);
    }
}

namespace {

struct ExampleRun {
    Strings lines;  // the report's section "DetTubesheets", blanks collapsed
    std::string results;
};

// Runs a shipped example in a folder of its own through the host.
ExampleRun run_example(const std::string& name) {
    TempFolder work;
    write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string command =
        std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >" + work.file("console.txt") + " 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str()))) << name;
    ExampleRun run;
    run.results = read_file(work.file(name + ".ZTR"));
    const std::string zto = read_file(work.file(name + ".ZTO"));
    bool in = false;
    for (std::size_t s = 0; s < zto.size();) {
        std::size_t e = zto.find("\r\n", s);
        if (e == std::string::npos) e = zto.size();
        const std::string line = zto.substr(s, e - s);
        s = e + 2;
        if (line == "[Section Start] DetTubesheets") in = true;
        else if (line.rfind("[Section", 0) == 0) in = false;
        else if (in) {
            std::string text;
            for (char ch : line.substr(0, line.find('\t')))
                if (ch != ' ' || (!text.empty() && text.back() != ' ')) text.push_back(ch);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (!text.empty()) run.lines.push_back(text);
        }
    }
    return run;
}

void expect_lines(const ExampleRun& run, std::initializer_list<const char*> lines, const std::string& name) {
    for (const char* line : lines)
        EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), line), 1) << name << ": " << line;
}

}  // namespace

// The shipped U-tube example (SI, configuration d): the analysis's F, W*,
// moments, stresses and shear values of the set that governs the plate, the
// corroded one: the 68 mm plate built less ct 3 + cs 1.5 mm, h = 63.5 mm.
// By hand: K = A / Do = 756 / 578.89 = 1.30595, shown as 1.306 (A, the
// tubesheet's outside diameter, that of the welding-neck channel flange
// designed with its gasket load); h/p = 63.5 / 25.4 = 2.5 gives E*/E
// 0.4593, nu* 0.3162, so F = (1 - 0.3162) / 0.4593 x ln 1.30595 = 1.48878 x
// 0.266929 = 0.3974; W* the seating load the channel flange is designed
// for, max(F_DV, 1.1 F_S) = max(1522110, 1.1 x 1501000 = 1651100) = 1651100
// N, which leaves M* = Mts (Gc = Gs = 646 mm in configuration d): case 1
// Do^2/16 x -(rho - 1)(rho^2 + 1) Pt = 20944.6 x -(0.115929 x 2.245298 x 4)
// = -21807 (-21808 from the unrounded operands), case 2 20944.6 x 0.260296
// x 1 = 5452, case 3 the sum -16356; case 1 Mp = (-21807.2 + 578.89^2/32 x
// 0.3974 x 4) / 1.3974 = (-21807.2 + 16646.8) / 1.3974 = -3692.9, Mo =
// -3692.9 - 578.89^2/64 x 3.3162 x 4 = -3692.9 - 69456.6 = -73150 = -M;
// mu* = (p* - d*) / p* = (27.1646 - 16.2894) / 27.1646 = 0.400344 (p* =
// 25.4 / sqrt(1 - 4 x 33083.42 / (pi x 578.89^2)), d* = 19.05 - 2 x 2.11 x
// (92.39 / 137.895) x (62 / 63.5)); sigma = 6 x 73150 / (0.400344 x
// 63.5^2) = 438900 / 1614.29 = 271.88 against 2S 275.79, treq =
// sqrt(6 x 73150 / (0.400344 x 275.79)) = 63.05 mm; cases 2 and 3 a quarter
// and three quarters of case 1 (M* and Ps - Pt in proportion); tau of case
// 1 = (1 / (4 mu)) (Do / h) |Ps - Pt| = 1 / (4 x 0.25) x 578.89 / 63.5 x 4
// = 36.47 N/mm2; hshear = Do |Ps - Pt| / (4 mu 0.8 S) = 578.89 x 4 / (4 x
// 0.25 x 110.32) = 20.99 mm, whatever the plate; 2S = 2 x 137.9 = 275.79
// N/mm2; 0.8 S = 110.32 N/mm2 (no yield strength).
TEST(UtubeDiv1Second, ShippedExample) {
    const ExampleRun run = run_example("BEU_CS");
    expect_lines(run,
                 {"K = A / Do ........................................................ 1.306",
                  // F with its operands: E* = 0.4593 x 191300 = 87865, printed
                  // 87870 (four significant digits); E 191300 the tubesheet's.
                  "= (1 - 0.3162) / 87870", "x (191300 x ln 1.306)", "F = 0.3974",
                  "W*, N 1651100 1651100 1651100 0", "M*, N*mm /mm -21808 5452 -16356 0",
                  "M, N*mm /mm 73150 18287 54862 0", "sigma, N/mm2 271.88 67.97 203.91 0",
                  "2S, N/mm2 275.79 275.79 275.79 275.79", "treq, mm 63.05 31.52 54.6 0",
                  "tau, N/mm2 36.47 9.12 27.35 0",
                  "|Ps - Pt|, N/mm2 4 1 3 0", "tau,all, N/mm2 110.32 110.32 110.32 110.32",
                  "hshear, mm 20.99 5.25 15.74 0"},
                 "BEU_CS");
    EXPECT_EQ(run.results.find("; 971;"), std::string::npos);
}

// The N-channel copy (configuration a) with a vapour belt, a channel of
// 105 mm barrel (200 mm given, less the 95 mm hub of its welding-neck cover
// flange) and baffles of type 5: the channel and shell coefficients, the reduced
// shell diameter of the corroded condition the pages print, (1 -
// 33.333336/100) x 593 = 395.33 mm (it showed the new condition's 590 mm
// one, 393.33 mm, beside the corroded stresses it does not give), the band lengths
// 1.8 sqrt(593 x 8.5) = 127.79, 1.8 sqrt(590 x 10) = 138.26, channel
// 1.8 sqrt(592 x 13) = 157.91 and 1.8 sqrt(586 x 16) = 174.29 mm (the
// 16 mm channel, 13 mm corroded), the membrane stresses 593**2 / (4 x 8.5 x
// (395.33 + 8.5)) x 1 = 25.61 and 592**2 / (4 x 13 x 605) x 4 = 44.56
// N/mm2, the untubed segment t = 155.3 sqrt(2.5 x 0.33 x 4 / 137.895) =
// 24.02 mm, and warning 971 for the 105 mm barrel against its corroded
// band.
TEST(UtubeDiv1Second, ChannelAndShellExample) {
    const ExampleRun run = run_example("NEU_UHX");
    expect_lines(run,
                 {"Front tubesheet Configuration ........ (a)",
                  "Reduced diameter (1 - p/100) Ds ............. Ds' 395.33 mm",
                  "Shell band 1.8 SQRT(Ds ts), mm corroded 127.79 new 138.26",
                  "Channel band 1.8 SQRT(Dc tc), mm corroded 157.91 new 174.29",
                  "sigma-s,m, N/mm2 0 25.61 25.61 0", "sigma-c,m, N/mm2 44.56 0 44.56 0",
                  "M* = Mts + omegac*Pt - omegas*Ps", "F = ((1-v*)/E*)*(lambdas+lambdac+E*Ln(K))",
                  "t = d*sqrt(Z*C*P/(S*E) + 6*W*hG/(S*E*L*d**2)) .... 24.02 mm"},
                 "NEU_UHX");
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "U-TUBE TUBESHEET, STEP 4: INTEGRAL CHANNEL ASME VIII-1 UHX-12.5.4"), 1);
    EXPECT_NE(run.results.find("Message,Warning; 971; 2;105.000000; 0;157.908325; 0,0\n"), std::string::npos)
        << run.results;
}
