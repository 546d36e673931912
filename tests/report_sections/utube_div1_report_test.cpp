// The Division 1 report of the U-tube tubesheet (B_UTSR1) and its sketch
// labels (B_SKLTR): the pages each configuration writes against their
// templates, the page headings of the form and joint-page counters, the
// pressure marks, the formula texts and their equation keys, the tube and
// tubesheet values in US and SI units, the thickness note, the ligament
// warning 886, the case rows of a design for the pressure difference, the
// band lengths, the analysis's block left as it was, the run reset, and the
// shipped U-tube example.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"
#include "report_sections/u_tube/utube_div1_report.h"
#include "report_sections/u_tube/utube_div1_words.h"
#include "test_support.h"
#include "tubesheets/asme/utube_analysis.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kKeys = {"B_IM0003", "B_MB0122", "B_MB0145", "B_MB0015", "B_MB0123", "B_MA0156", "B_MB0124",
                       "B_MB0125", "B_MB0130", "B_MB0131", "B_MB0159", "B_MB0126", "B_MB0127", "B_MB0128",
                       "B_MB0129", "B_MB0141", "B_MB0132", "B_MB0133", "B_MB0001", "B_MB0054"};
// The pages after the integral-shell coefficients: F and M*, the moments,
// bending and shear, whatever the configuration.
const Strings kChecks = {"B_MB0126", "B_MB0127", "B_MB0128", "B_MB0129"};
Strings with(Strings first, std::initializer_list<Strings> later) {
    for (const Strings& part : later) first.insert(first.end(), part.begin(), part.end());
    return first;
}

struct Div1Fixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";

    // units: 1 US customary, 2 SI. A unit integral with shell and channel
    // (configuration a), governed by case 3 of the corroded condition.
    explicit Div1Fixture(int units = 1) : PageFixture({"B_IM", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        UTUBE_DATA(utd::kConfigurationCode) = 3.0f;
        UTUBE_DATA(utd::kGoverningCase) = 3.0f;
        UTUBE_DATA(utd::kGoverningCondition) = 1.0f;
        UTUBE_DATA(utd::kGoverningCombination) = 1.0f;
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~Div1Fixture() {
        close_results_file();
        RTF_FLAG = 0;
    }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    Strings outline() const { return zto_outline(run.zto_lines(), kKeys); }
};

}  // namespace

TEST(UtubeDiv1Report, SketchLabels) {
    struct Case {
        std::int64_t code;
        std::string label;
    };
    for (const Case& c : {Case{0, "c)"}, Case{1, "a)"}, Case{3, "c)"}, Case{5, "e-1)"}, Case{6, "e-2)"},
                          Case{7, "f)"}, Case{13, "l)"}, Case{14, "x"}, Case{-1, "x"}}) {
        FixedText<4> label("x");
        B_SKLTR(c.code, label);
        EXPECT_EQ(label.str(), c.label) << c.code;
        EXPECT_EQ(label.view().size(), 4u);
    }
}

// The pages of each configuration in order (B_MB0015 for the gasketed unit,
// B_MB0123 with the cone page of a conical closure otherwise, B_MB0130 and
// B_MB0132 for an integral shell, B_MB0131 (B_MB0159 for the closure) and
// B_MB0133 for an integral channel), every page against its template; with RTF the title page
// and the sketch of the letter come first, the sketch on the title's stream.
TEST(UtubeDiv1Report, PagesByConfiguration) {
    struct Case {
        float code;
        bool cone;
        std::int64_t rtf;
        Strings keys;
        std::string letter;
    };
    const Strings shell = {"B_MB0132"}, channel = {"B_MB0133"}, both = {"B_MB0132", "B_MB0133"};
    const std::vector<Case> cases = {
        {0, false, 0, with({"B_MB0122", "B_MB0015", "B_MB0124", "B_MB0125"}, {kChecks}), "(d)"},
        {1, false, 0, with({"B_MB0122", "B_MB0123", "B_MB0124", "B_MB0125", "B_MB0130"}, {kChecks, shell}), "(b)"},
        {2, false, 0, with({"B_MB0122", "B_MB0123", "B_MB0124", "B_MB0125", "B_MB0131"}, {kChecks, channel}), "(e)"},
        {3, false, 0,
         with({"B_MB0122", "B_MB0145", "B_MB0123", "B_MB0124", "B_MB0125", "B_MB0130", "B_MB0131"}, {kChecks, both}),
         "(a)"},
        {2, true, 0,
         with({"B_MB0122", "B_MB0123", "B_MA0156", "B_MB0124", "B_MB0125", "B_MB0159"}, {kChecks, channel}), "(e)"},
        // A cone head with a material of its own is a channel, not a closure.
        {3, false, 1,
         with({"B_IM0003", "B_IM0010", "B_MB0122", "B_MB0145", "B_MB0123", "B_MB0124", "B_MB0125", "B_MB0130",
               "B_MB0131"},
              {kChecks, both}),
         "(a)"},
        {0, false, 1, with({"B_IM0003", "B_IM0013", "B_MB0122", "B_MB0015", "B_MB0124", "B_MB0125"}, {kChecks}),
         "(d)"},
        {1, false, 1,
         with({"B_IM0003", "B_IM0011", "B_MB0122", "B_MB0123", "B_MB0124", "B_MB0125", "B_MB0130"}, {kChecks, shell}),
         "(b)"},
        {2, true, 1,
         with({"B_IM0003", "B_IM0015", "B_MB0122", "B_MB0123", "B_MA0156", "B_MB0124", "B_MB0125", "B_MB0159"},
              {kChecks, channel}),
         "(e)"},
    };
    for (const Case& c : cases) {
        Div1Fixture f;
        RTF_FLAG = c.rtf;
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        ZTYP(comp::kFrontHeadCylinder) = 25.0f;
        ZMAT(comp::kFrontHeadCylinder) = c.cone ? 0.0f : 1077.0f;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.keys(), c.keys) << c.code << " " << c.rtf;
        EXPECT_EQ(f.named("B_MB0122", "letter"), c.letter) << c.code;
        EXPECT_EQ(UTUBE_DIV1_WORDS.closure, c.cone ? 1 : 0);
        // Every page against its template; the sketch takes the title's
        // stream and shows none of it.
        for (std::size_t n = 0; n < f.pages.size(); ++n) {
            const CapturedPage& p = f.pages[n];
            if (c.rtf && n == 1) EXPECT_EQ(form_mark_count(p.key), 0) << p.key;
            else EXPECT_EQ(static_cast<int>(p.fields.size()) + (p.reference.empty() ? 0 : 1), form_mark_count(p.key))
                << p.key;
        }
        if (c.rtf) {
            EXPECT_EQ(f.field("B_IM0003", 1), "Front tubesheet");
            EXPECT_EQ(f.field("B_IM0003", 2), c.letter);
            EXPECT_EQ(f.pages[1].fields, f.pages[0].fields);
        }
    }
}

// Configuration a over the two calls of a two-condition report: a heading
// before the first page and after every second counted form (the closing
// extension page too); the weld page is counted by its own counter before it
// (a heading at its second call).
TEST(UtubeDiv1Report, Headings) {
    Div1Fixture f;
    RAW_INPUT(331) = 2.0f;
    TSR_TEMAX(1) = 1.25f;
    B_UTSR1("DO ", 1);
    const Strings call = {"B_MB0123", "PB", "B_MB0124", "B_MB0125", "PB", "B_MB0130", "B_MB0131", "PB",
                          "B_MB0126", "B_MB0127", "PB", "B_MB0128", "B_MB0129", "PB", "B_MB0132", "B_MB0133",
                          "PB", "B_MB0001"};
    const Strings first = with({"PB", "B_MB0122", "B_MB0145"}, {call});
    EXPECT_EQ(f.outline(), first);
    B_UTSR1("DO ", 2);
    EXPECT_EQ(f.outline(), with(first, {{"PB", "B_MB0122", "PB", "B_MB0145"}, call}));
    EXPECT_EQ(UTUBE_DIV1_WORDS.joint_counter, 0);
    EXPECT_EQ(UTUBE_DIV1_WORDS.form_counter, 1);
}

// Only the minima are marked: "*" before Ps,min and Pt,min by the governing
// combination; a minimum of 0 or above shows "-" with no mark.
TEST(UtubeDiv1Report, PressureMarks) {
    struct Case {
        float combination, ps_min, pt_min;
        std::string mark3, ps, mark4, pt;
    };
    for (const Case& c : {Case{3, -15, -14.7f, "*", "-15", "", "-14.7"}, Case{4, -15, -14.7f, "*", "-15", "*", "-14.7"},
                          Case{2, -15, -14.7f, "", "-15", "*", "-14.7"}, Case{1, -15, -14.7f, "", "-15", "", "-14.7"},
                          Case{4, 0, 0, "", "-", "", "-"}}) {
        Div1Fixture f;
        UTUBE_DATA(utd::kGoverningCombination) = c.combination;
        UTUBE_DATA(utd::kPsMin) = c.ps_min;
        UTUBE_DATA(utd::kPtMin) = c.pt_min;
        UTUBE_DATA(utd::kPsMax) = 150.0f;
        UTUBE_DATA(utd::kPtMax) = 250.0f;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.named("B_MB0122", "Ps-mark"), "");
        EXPECT_EQ(f.named("B_MB0122", "Ps"), "150");
        EXPECT_EQ(f.named("B_MB0122", "Pt-mark"), "");
        EXPECT_EQ(f.named("B_MB0122", "Pt"), "250");
        EXPECT_EQ(f.named("B_MB0122", "Psmin-mark"), c.mark3) << c.combination;
        EXPECT_EQ(f.named("B_MB0122", "Psmin"), c.ps) << c.combination;
        EXPECT_EQ(f.named("B_MB0122", "Ptmin-mark"), c.mark4) << c.combination;
        EXPECT_EQ(f.named("B_MB0122", "Ptmin"), c.pt) << c.combination;
        EXPECT_EQ(f.named("B_MB0122", "p-unit"), "psi");
        EXPECT_EQ(f.named("B_MB0122", "T-unit"), "F");
    }
}

// The h'g formula by cladding and groove depths (the first matching row),
// or its equation key with RTF output, on B_MB0124 beside h'g.
TEST(UtubeDiv1Report, GrooveText) {
    struct Case {
        float clad, hgt, hgs;
        std::int64_t rtf;
        std::string text;
    };
    for (const Case& c : {Case{0, 0.125f, 0, 0, "MAX[(hgt-ct),(0)]"}, Case{0, 0.125f, 0, 1, "EQUATION00174"},
                          Case{0, 0, 0, 0, "MAX[(hgt-ct),(0)]"}, Case{0, 0, 0, 1, "EQUATION00172"},
                          Case{0, 0.125f, 0.125f, 0, "MAX[(hgt-ct)+(hgs-cs),(0)]"},
                          Case{0, 0, 0.125f, 1, "EQUATION00175"},
                          Case{0.125f, 0.1875f, 0.1875f, 1, "EQUATION00177"},
                          Case{0.125f, 0.1875f, 0, 0, "MAX[(hgt-clad),(0)]"},
                          Case{0.125f, 0.1875f, 0, 1, "EQUATION00178"}, Case{0.125f, 0, 0.1875f, 1, "EQUATION00179"},
                          Case{0.125f, 0, 0, 1, "EQUATION00176"}}) {
        Div1Fixture f;
        RTF_FLAG = c.rtf;
        ZTKS(comp::kFrontCladding) = c.clad;
        UTUBE_DATA(utd::kHgt) = c.hgt;
        UTUBE_DATA(utd::kHgs) = c.hgs;
        UTUBE_DATA(utd::kHgPrime) = 0.0625f;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.field("B_MB0124", 18), c.text) << c.clad << " " << c.hgt << " " << c.hgs << " " << c.rtf;
        EXPECT_EQ(f.field("B_MB0124", 19), "0.0625 in");
    }
}

// The ratio, F and M* texts of each letter, or their keys with RTF output;
// the ratio texts print on B_MB0125, F and M* wait for the moment pages.
// The channel delta-c text takes the (1 - nuc)/2 form for channel type 33.
TEST(UtubeDiv1Report, FormulaTexts) {
    struct Case {
        float code;
        std::int64_t rtf;
        std::string rho_s, rho_c, f, m_star;
    };
    for (const Case& c :
         {Case{2, 1, "EQUATION00194", "EQUATION00195", "EQUATION00196", "EQUATION00197"},
          Case{2, 0, "Gs / Do", "Dc / Do", "((1-v*)/E*)*(lambdac+E*Ln(K))", "Mts + omegac*Pt + ((C-Gs) / (2*Pi*Do)) * W*"},
          Case{3, 1, "EQUATION00182", "EQUATION00183", "EQUATION00184", "EQUATION00185"},
          Case{1, 0, "Ds / Do", "Gc / Do", "((1-v*)/E*)*(lambdas+E*Ln(K))", "Mts - omegas*Ps - ((C-Gc) / (2*Pi*Do)) * W*"},
          Case{0, 1, "EQUATION00190", "EQUATION00191", "EQUATION00192", "EQUATION00193"},
          Case{0, 0, "Gs / Do", "Gc / Do", "((1-v*)/E*)*(E*Ln(K))", "Mts + ((Gc-Gs)/ (2*Pi*Do)) * W*"}}) {
        Div1Fixture f;
        RTF_FLAG = c.rtf;
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.field("B_MB0125", 7), c.rho_s) << c.code << " " << c.rtf;
        EXPECT_EQ(f.field("B_MB0125", 9), c.rho_c) << c.code << " " << c.rtf;
        EXPECT_EQ(UTUBE_DIV1_WORDS.f_text.str(), c.f) << c.code << " " << c.rtf;
        EXPECT_EQ(UTUBE_DIV1_WORDS.m_star_text.str(), c.m_star) << c.code << " " << c.rtf;
    }
    struct Delta {
        float channel_type;
        std::int64_t rtf;
        std::string text;
    };
    for (const Delta& d : {Delta{33, 0, "(Dc**2/(4*Ec*tc))*(1-vc)/2"}, Delta{33, 1, "EQUATION00181"},
                           Delta{0, 0, "(Dc**2/(4*Ec*tc))*(1-vc/2)"}, Delta{0, 1, "EQUATION00180"}}) {
        Div1Fixture f;
        RTF_FLAG = d.rtf;
        ZTYP(comp::kFrontHeadCylinder) = d.channel_type;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(UTUBE_DIV1_WORDS.channel_delta_text.str(), d.text);
    }
}

// The names of the flange bolt loads by item 296, or their keys with RTF
// output (the channel's named load "Wc" alike in both reports, which show
// the same text); a load not above 0 shows "-" while its name still shows.
TEST(UtubeDiv1Report, BoltLoadTexts) {
    struct Case {
        float item296;
        std::int64_t rtf;
        std::string w1, w2;
    };
    for (const Case& c : {Case{1, 1, "EQUATION00170", "Wc"}, Case{1, 0, "Ws", "Wc"},
                          Case{0, 0, "Wm1s", "Wm1c"}, Case{0, 1, "EQUATION00168", "EQUATION00169"}}) {
        Div1Fixture f;
        RTF_FLAG = c.rtf;
        RAW_INPUT(296) = c.item296;
        UTUBE_DATA(utd::kO) = 12000.0f;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.field("B_MB0124", 22), c.w1) << c.item296 << " " << c.rtf;
        EXPECT_EQ(f.field("B_MB0124", 23), "12000 lbf");
        EXPECT_EQ(f.field("B_MB0124", 24), c.w2) << c.item296 << " " << c.rtf;
        EXPECT_EQ(f.field("B_MB0124", 25), "-");
        EXPECT_EQ(f.field("B_MB0124", 20), "-");  // no bolt circle
        EXPECT_EQ(f.field("B_MB0124", 21), "-");  // no W*
    }
}

// d* and its two terms of the printed condition, and 4 Do p:
// US: dt 0.75, tt 0.065 in, Et/E 1, St/S 0.67, rho 0.8:
//   0.75 - 2 x 0.065 x 1 x 0.67 x 0.8 = 0.68032 -> "0.6803 in"; 0.75 - 0.13 = 0.62;
//   d* = max = 0.6803; Do 22.75, p 0.9375: 4 x 22.75 x 0.9375 = 85.3125 -> "85.31 in2".
// SI (x 25.4): 19.05 - 2 x 1.651 x 0.67 x 0.8 = 17.280128 -> "17.28 mm";
//   19.05 - 3.302 = 15.748 -> "15.75 mm"; 4 x 577.85 x 23.8125 = 55040.2125 -> "55040.21 mm2".
TEST(UtubeDiv1Report, EffectiveHoleDiameter) {
    struct Case {
        int units;
        float scale;
        std::string first, bore, d_star, limit, ro;
    };
    for (const Case& c : {Case{1, 1.0f, "0.6803 in", "0.62 in", "0.6803 in", "85.31 in2", "11.0 in"},
                          Case{2, 25.4f, "17.28 mm", "15.75 mm", "17.28 mm", "55040.21 mm2", "279.4 mm"}}) {
        Div1Fixture f(c.units);
        const float dt = 0.75f * c.scale, tt = 0.065f * c.scale, d_o = 22.75f * c.scale, p = 0.9375f * c.scale;
        UTUBE_DATA(utd::kDt) = dt;
        UTUBE_DATA(utd::kTt) = tt;
        UTUBE_DATA(utd::kDo) = d_o;
        UTUBE_DATA(utd::kPitch) = p;
        UTUBE_DATA(utd::kRhoPair) = 0.8f;
        UTUBE_DATA(utd::kStAtT) = 67.0f;
        UTUBE_DATA(utd::kS) = 100.0f;
        UTUBE_DATA(utd::kEtAtT) = UTUBE_DATA(utd::kE) = 29000000.0f;
        UTUBE_DATA(utd::kDStar) = std::max(dt - 2.0f * tt * 0.67f * 0.8f, dt - 2.0f * tt);
        UTUBE_DATA(utd::kLaneLimit) = 4.0f * d_o * p;
        UTUBE_DATA(utd::kLaneWidth) = 1.5f * c.scale;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.field("B_MB0124", 38), c.first) << c.units;
        EXPECT_EQ(f.field("B_MB0124", 39), c.bore) << c.units;
        EXPECT_EQ(f.field("B_MB0124", 40), c.d_star) << c.units;
        EXPECT_EQ(f.field("B_MB0124", 41), c.limit) << c.units;
        EXPECT_EQ(f.field("B_MB0124", 7), "0.8") << c.units;
        EXPECT_EQ(f.field("B_MB0124", 6), c.ro) << c.units;  // (Do - dt) / 2 = 11 in
        EXPECT_EQ(f.field("B_MB0124", 11), c.units == 1 ? "1.5 in" : "38.1 mm");  // UL
    }
}

// The thickness note when the largest required thickness of the governing
// combination (both conditions, cases 1-4) is above ZTKS(comp::kFrontTubesheet); equality
// passes. Designed for the pressure difference only case 3 counts.
TEST(UtubeDiv1Report, ThicknessNote) {
    const std::string note = "** Tubesheet is thinner than the required thickness **";
    struct Case {
        float differential, thickness;
        std::vector<std::pair<std::array<int, 2>, float>> required;  // ((c, k), treq)
        bool shown;
    };
    const std::vector<Case> cases = {
        {0, 0.99f, {{{1, 2}, 0.9f}, {{2, 4}, 0.9945f}}, true},
        {0, 0.9945f, {{{1, 2}, 0.9f}, {{2, 4}, 0.9945f}}, false},
        {0, 0.9945f, {{{1, 5}, 2.0f}}, false},  // case 5 does not count
        {2, 1.0f, {{{1, 1}, 1.10f}, {{2, 3}, 0.95f}}, false},
        {2, 1.0f, {{{1, 1}, 0.5f}, {{2, 3}, 1.05f}}, true},
        {0, 1.0f, {{{1, 1}, 1.10f}, {{2, 3}, 0.95f}}, true},
    };
    for (const Case& c : cases) {
        Div1Fixture f;
        RAW_INPUT(101) = c.differential;
        ZTKS(comp::kFrontTubesheet) = c.thickness;
        for (const auto& [at, value] : c.required) UTUBE_CASE(utd::kHBend, at[0], 1, at[1]) = value;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.field("B_MB0124", 36), c.shown ? note : "") << c.differential << " " << c.thickness;
    }
}

// mu* outside 0.1 to 0.6 (strictly, and above 0) warns 886 for the tubesheet
// (component 11) with mu*; CURRENT_COMPONENT is put back.
TEST(UtubeDiv1Report, LigamentWarning) {
    struct Case {
        float mu_star;
        std::string line;  // "" when none is sent
        std::string shown;
    };
    for (const Case& c : {Case{0.61f, "Message,Warning; 886;11;0.610000; 0;0.000000; 0,0", "0.61"},
                          Case{0.6f, "", "0.6"}, Case{0.1f, "", "0.1"},
                          Case{0.09f, "Message,Warning; 886;11;0.090000; 0;0.000000; 0,0", "0.09"},
                          Case{0.0f, "", "0"}}) {
        Div1Fixture f;
        UTUBE_DATA(utd::kMuStar) = c.mu_star;
        CURRENT_COMPONENT() = 5.0f;
        B_UTSR1("DO ", 11);
        const std::string text = f.results_text();
        if (c.line.empty()) EXPECT_EQ(text.find("886"), std::string::npos) << c.mu_star << text;
        else EXPECT_NE(text.find(c.line + "\n"), std::string::npos) << c.mu_star << text;
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f);
        EXPECT_EQ(f.field("B_MB0125", 6), c.shown) << c.mu_star;
    }
}

// The case rows of B_MB0125: designed for the pressure difference only case
// 3 shows its value; B_MB0130 shows all four cases either way, delta-s in
// thousandths.
TEST(UtubeDiv1Report, CaseRows) {
    struct Case {
        float differential;
        Strings ps;
    };
    for (const Case& c : {Case{2, {"-", "-", "150", "-"}}, Case{0, {"-14.7", "150", "150", "-14.7"}}}) {
        Div1Fixture f;
        RAW_INPUT(101) = c.differential;
        const float ps[4] = {-14.7f, 150.0f, 150.0f, -14.7f};
        for (int k = 1; k <= 4; ++k) {
            UTUBE_CASE(utd::kPsCase, 1, 1, k) = ps[k - 1];
            UTUBE_CASE(utd::kPtCase, 1, 1, k) = 100.0f * k;
            UTUBE_CASE(utd::kMts, 1, 1, k) = 1234.0f * k;
            UTUBE_CASE(utd::kEsCase, 1, 1, k) = 27000000.0f + 100000.0f * k;  // four digits, as printed
            UTUBE_CASE(utd::kDeltaS, 1, 1, k) = 1.25e-5f * k;  // x 1000: 0.0125 k
        }
        B_UTSR1("DO ", 11);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(f.field("B_MB0125", 11 + k), c.ps[k - 1]) << k;
            const bool shown = c.differential != 2 || k == 3;
            EXPECT_EQ(f.field("B_MB0125", 16 + k), shown ? std::to_string(100 * k) : "-") << k;
            EXPECT_EQ(f.field("B_MB0125", 22 + k), shown ? std::to_string(1234 * k) : "-") << k;
            EXPECT_EQ(f.field("B_MB0130", 2 + k), std::to_string(27000000 + 100000 * k)) << k;
        }
        EXPECT_EQ(f.field("B_MB0130", 2), "psi");
        EXPECT_EQ(f.field("B_MB0130", 15), "0.0125");
        EXPECT_EQ(f.field("B_MB0130", 18), "0.05");
        EXPECT_EQ(f.field("B_MB0125", 21), "lbf*in");
        EXPECT_EQ(f.field("B_MB0125", 22), "in");
    }
}

// B_MB0123: the band thickness only with a band; a shell band length of a
// channel-integral unit whose component 21 has a material shows "-", and the
// analysis's value stays; a length of 0 shows "-". With item 331 = 2 the
// selector's condition title leads the page.
TEST(UtubeDiv1Report, Dimensions) {
    struct Case {
        float code, material21, shell_length, band;
        std::int64_t selector;
        std::string length, band1, title;
    };
    for (const Case& c : {Case{2, 1077, 5, 0, 11, "-", "-", ""}, Case{3, 1077, 5, 0, 11, "5.0 in", "-", ""},
                          Case{3, 0, 0, 0.5f, 1, "-", "0.5 in", "Results of the corroded condition"},
                          Case{3, 0, 0, 0.5f, 2, "-", "0.5 in", "Results of the uncorroded condition"}}) {
        Div1Fixture f;
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        ZMAT(comp::kFrontShellFlange) = c.material21;
        RAW_INPUT(331) = c.selector == 11 ? 0.0f : 2.0f;
        UTUBE_DATA(utd::kShellLengthRounded) = c.shell_length;
        UTUBE_DATA(utd::kShellBand) = c.band;
        UTUBE_DATA(utd::kShellBandPair) = c.band;
        UTUBE_DATA(utd::kShellBandPair + 1) = c.band + 0.125f;
        UTUBE_DATA(utd::kThicknessUsed) = 1.25f;
        UTUBE_DATA(utd::kThicknessUsed + 1) = 1.5f;
        B_UTSR1("DO ", c.selector);
        EXPECT_EQ(f.named("B_MB0123", "result-set"), c.title) << c.selector;
        EXPECT_EQ(f.named("B_MB0123", "ts1"), c.band1) << c.code;
        EXPECT_EQ(f.named("B_MB0123", "ts1", 2), c.band > 0 ? "0.625 in" : "-") << c.code;
        EXPECT_EQ(f.named("B_MB0123", "h"), "1.25 in");
        EXPECT_EQ(f.named("B_MB0123", "h", 2), "1.5 in");
        EXPECT_EQ(f.named("B_MB0123", "ls-min"), c.length) << c.code << " " << c.material21;
        EXPECT_EQ(f.named("B_MB0123", "lc-min"), "-");
        EXPECT_EQ(UTUBE_DATA(utd::kShellLengthRounded), c.shell_length);
        // h of the printed condition on B_MB0124.
        EXPECT_EQ(f.field("B_MB0124", 34), c.selector == 2 ? "1.5 in" : "1.25 in") << c.selector;
    }
}

// The weld page of configuration a: the sketch label of component 114 and
// the dimensions, "-" for c and the fillet leg when not given (US and SI).
TEST(UtubeDiv1Report, WeldPage) {
    struct Case {
        int units;
        float scale;
        float sketch;
        std::string label, a, c;
    };
    for (const Case& c : {Case{1, 1.0f, 5.0f, "e-1)", "0.5 in", "-"}, Case{2, 25.4f, 13.0f, "l)", "12.7 mm", "-"}}) {
        Div1Fixture f(c.units);
        ZARR17(comp::kLongitudinalBaffle) = c.sketch;
        ZARR16(cmw::kWeldA) = 0.5f * c.scale;
        ZARR16(cmw::kWeldB) = 0.75f * c.scale;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(f.field("B_MB0145", 1), c.label);
        EXPECT_EQ(f.field("B_MB0145", 2), c.a);
        EXPECT_EQ(f.field("B_MB0145", 4), "-");
        EXPECT_EQ(f.field("B_MB0145", 5), "-");
    }
}

// The cone page of the conical closure: angle, diameter and length of the
// cone and the length it needs for the printed condition:
// 0.7 (sqrt(Dc tc / cos 30) + sqrt(Dcone tc / cos 30)) with Dc 24, tc 0.5,
// Dcone 20 in: sqrt(13.8564) = 3.72242, sqrt(11.5470) = 3.39809, x 0.7 = 4.98436.
TEST(UtubeDiv1Report, ConePage) {
    Div1Fixture f;
    UTUBE_DATA(utd::kConfigurationCode) = 2.0f;
    ZTYP(comp::kFrontHeadCylinder) = 25.0f;
    UTUBE_ANALYSIS.cone_angle = 30.0f;
    UTUBE_DATA(utd::kConeValue1) = 20.0f;
    UTUBE_DATA(utd::kConeValue2) = 6.0f;
    UTUBE_DATA(utd::kDc) = 24.0f;
    UTUBE_DATA(utd::kTcPair) = 0.5f;
    B_UTSR1("DO ", 11);
    EXPECT_EQ(f.field("B_MA0156", 1), "30");
    EXPECT_EQ(f.field("B_MA0156", 2), "20.0 in");
    EXPECT_EQ(f.field("B_MA0156", 3), "6.0 in");
    EXPECT_EQ(f.field("B_MA0156", 4), "4.9844 in");
}

// The report reads the analysis's block and writes nothing into it.
TEST(UtubeDiv1Report, BlockUnchanged) {
    Div1Fixture f;
    for (int w = 1; w <= kUtubeDataWords; ++w) UTUBE_DATA(w) = 0.001f * static_cast<float>(w % 97);
    UTUBE_DATA(utd::kConfigurationCode) = 2.0f;
    UTUBE_DATA(utd::kShellLengthRounded) = 4.0f;
    ZMAT(comp::kFrontShellFlange) = 1077.0f;
    const UtubeDataBlock before = UTUBE_DATA_BLOCK;
    B_UTSR1("DO ", 11);
    for (int w = 1; w <= kUtubeDataWords; ++w) ASSERT_EQ(UTUBE_DATA(w), before.w(w)) << w;
}

// The joint-page counter runs on over the calls of a run but starts from 0
// in every run: the same one-call run twice in one process writes the same
// pages (without the reset the second run's weld page would take a heading).
TEST(UtubeDiv1Report, RunReset) {
    auto run = [] {
        Div1Fixture f;
        B_UTSR1("DO ", 11);
        EXPECT_EQ(UTUBE_DIV1_WORDS.joint_counter, 1);
        return f.outline();
    };
    const Strings once = run();
    EXPECT_EQ(once, with({"PB", "B_MB0122", "B_MB0145", "B_MB0123", "PB", "B_MB0124", "B_MB0125", "PB", "B_MB0130",
                          "B_MB0131", "PB", "B_MB0126", "B_MB0127", "PB", "B_MB0128", "B_MB0129", "PB", "B_MB0132",
                          "B_MB0133"},
                         {}));
    EXPECT_EQ(run(), once);
}

namespace {

struct ExampleRun {
    Strings lines;      // the report's lines (the form text before the TAB)
    std::string console;
};

// Runs a shipped example in a folder of its own through the host.
ExampleRun run_example(const std::string& name) {
    TempFolder work;
    write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string command =
        std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >" + work.file("console.txt") + " 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str()))) << name;
    ExampleRun run;
    run.console = read_file(work.file("console.txt"));
    const std::string zto = read_file(work.file(name + ".ZTO"));
    run.lines = zto_lines(zto);
    return run;
}

// The lines of section `name`, blanks collapsed, TAB layers cut off.
Strings section_text(const Strings& lines, const std::string& name) {
    Strings out;
    bool in = false;
    for (const std::string& line : lines) {
        if (line == "[Section Start] " + name) in = true;
        else if (line.rfind("[Section", 0) == 0) in = false;
        else if (in) {
            std::string text, raw = line.substr(0, line.find('\t'));
            for (char ch : raw)
                if (ch != ' ' || (!text.empty() && text.back() != ' ')) text.push_back(ch);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (!text.empty()) out.push_back(text);
        }
    }
    return out;
}

int count_of(const Strings& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

// The shipped U-tube example (SI, configuration d: bonnet and shell both
// gasketed) writes its report in "DetTubesheets" with the analysis's values:
// design pressures 10 and 40 bar held as 1 and 4 N/mm2; corroded shell
// 610 - 2 x 10 + 2 x 1.5 = 593 mm, channel 16 - 3 = 13 mm; the set that
// governs the plate is the corroded one: the 68 mm plate built less ct 3 +
// cs 1.5 mm, h = 63.5 mm, expanded over 63.5 - 1.5 = 62 mm; d* terms
// 19.05 - 2 x 2.11 x (92.39 / 137.895) x (62 / 63.5) = 16.29 mm and
// 19.05 - 2 x 2.11 = 14.83 mm; the case pressures of cases 1-4; the gasket
// diameter of the welding-neck channel flange designed with its gasket
// load, 646 mm: rho = 646 / 578.89 = 1.1159; h/p = 63.5 / 25.4 = 2.5.
TEST(UtubeDiv1Report, ShippedExample) {
    const ExampleRun run = run_example("BEU_CS");
    EXPECT_EQ(run.console.find("is not installed"), std::string::npos) << run.console;
    Strings outline;
    for (const std::string& t : zto_outline(run.lines, kKeys)) outline.push_back(t);
    // The report's part of the outline: after the MAWP and main sections the
    // tubesheet section is the only one with these pages.
    const Strings pages = {"PB",       "B_MB0122", "B_MB0015", "PB",       "B_MB0124", "B_MB0125", "PB",
                           "B_MB0126", "B_MB0127", "PB",       "B_MB0128", "B_MB0129", "PB",       "CB"};
    EXPECT_NE(std::search(outline.begin(), outline.end(), pages.begin(), pages.end()), outline.end());
    const Strings text = section_text(run.lines, "DetTubesheets");
    for (const char* line : {"Front tubesheet Configuration ........ (d)",
                             "shell side ...... Ps 1 tube side ...... Pt 4",
                             "Design temperatures, in C shell side Ts 200 tube side Tc 180",
                             "Shell inside diameter ...................... Ds 593 mm",
                             "Channel thickness .......................... tc 13 mm",
                             "Tube outside diameter .... dt 19.05 mm Tube wall ...... tt 2.11 mm",
                             "d* = MAX[dt - 2 tt (Et/E) (St/S) rho, dt - 2 tt] = MAX[16.29 mm, 14.83 mm]",
                             "Tubesheet thickness ...... h 63.5 mm with cladding ..... 68 mm",
                             "rho-s = Gs / Do rho-s 1.1159", "rho-c = Gc / Do rho-c 1.1159",
                             "Shell side ..... Ps, N/mm2 0 1 1 0", "Tube side ...... Pt, N/mm2 4 0 4 0",
                             "From figure UHX-11.4 h/p 2.5 E*/E 0.4593 nu* 0.3162"})
        EXPECT_EQ(count_of(text, line), 1) << line;
}

// The C-channel copy (configuration e) with both result sets: two reports,
// the dimensions page of each titled by its condition, the channel band
// length 1.8 sqrt(586 x 16) = 174.29, rounded up to 175 mm (the 16 mm
// channel, 13 mm corroded).
TEST(UtubeDiv1Report, ChannelIntegralExample) {
    const ExampleRun run = run_example("CEU_UHX");
    EXPECT_EQ(run.console.find("is not installed"), std::string::npos) << run.console;
    const Strings text = section_text(run.lines, "DetTubesheets");
    for (const char* line : {"Results of the corroded condition", "Results of the uncorroded condition"})
        EXPECT_EQ(count_of(text, line), 1) << line;
    for (const char* line : {"Front tubesheet Configuration ........ (e)",
                             "Channel thickness ................ tc 13 mm 16 mm",
                             "Shell band thickness ............. ts,1 - -",
                             "Minimum length of channel band ... lc,min 175 mm",
                             "Minimum length of shell band ..... ls,min -"})
        EXPECT_EQ(count_of(text, line), 2) << line;
    // rho-s = Gs / Do = 626 / 578.89 (the shell flange's gasket diameter);
    // rho-c = Dc / Do of each condition: 592 / 578.89 and 586 / 578.89.
    EXPECT_EQ(count_of(text, "rho-s = Gs / Do rho-s 1.0814"), 2);
    EXPECT_EQ(count_of(text, "rho-c = Dc / Do rho-c 1.0227"), 1);
    EXPECT_EQ(count_of(text, "rho-c = Dc / Do rho-c 1.0123"), 1);
}
