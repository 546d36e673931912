// The Division 2 report of the U-tube tubesheet (B_UTSR2): the pages of
// design data, dimensions, tubes and ligaments against their templates, the
// pressure marks of the governing combination, the groove-depth and bolt-load
// texts (and their equation keys), the thickness note, the printed condition,
// the analysis's block left as it was, the run reset of the title counter and
// the configuration letter, and the shipped Division 2 U-tube example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/utube_data.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"
#include "report_sections/utube_div2_fixture.h"
#include "report_sections/u_tube/utube_div2_report.h"
#include "report_sections/u_tube/utube_div2_words.h"
#include "test_support.h"


// Configuration code 0 gives letter d and B_RL0100, any other code (a
// negative one too) B_RL0101; every page matches its template; with RTF the
// title page and the letter's sketch come first.
TEST(UtubeDiv2Report, PagesByConfiguration) {
    struct Case {
        float code;
        std::int64_t rtf;
        std::vector<std::string> keys;
        std::string letter;
    };
    const std::vector<Case> cases = {
        {0, 0, {"B_RL0099", "B_RL0100", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106", "B_RL0111", "B_RL0115",
                "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0127"}, "d"},
        {-1, 0, {"B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106", "B_RL0111", "B_RL0115",
                 "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0127"}, "d"},
        {2, 1, {"B_IM0017", "B_IM0015", "B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106",
                "B_RL0108", "B_RL0109", "B_RL0111", "B_RL0116", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0123", "B_RL0126",
                "B_RL0128", "B_RL0130", "B_RL0131", "B_RL0133"},
         "e"},
        {3, 1, {"B_IM0017", "B_IM0010", "B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106",
                "B_RL0107", "B_RL0109", "B_RL0111", "B_RL0112", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0121", "B_RL0122",
                "B_RL0124", "B_RL0128", "B_RL0129", "B_RL0130", "B_RL0131", "B_RL0132", "B_RL0133"}, "a"},
        {1, 1, {"B_IM0017", "B_IM0011", "B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106",
                "B_RL0107", "B_RL0110", "B_RL0111", "B_RL0113", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0121", "B_RL0125",
                "B_RL0128", "B_RL0129", "B_RL0131", "B_RL0132"},
         "b"},
        {0, 1, {"B_IM0017", "B_IM0013", "B_RL0099", "B_RL0100", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106",
                "B_RL0111", "B_RL0115", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0127"}, "d"},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        RTF_FLAG = c.rtf;
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.report_keys(), c.keys) << c.code;
        EXPECT_EQ(f.named("B_RL0099", "letter"), c.letter) << c.code;
        EXPECT_EQ(f.named("B_RL0099", "governing-case"), "3") << c.code;  // governing loading case
        if (c.rtf) {
            EXPECT_EQ(f.field("B_IM0017", 2), c.letter);
            EXPECT_EQ(f.field("B_IM0017", 3), "3");
            // The sketch page takes the title's stream and shows none of it.
            ASSERT_GE(f.pages.size(), 2u);
            EXPECT_EQ(f.pages[1].fields, f.page("B_IM0017")->fields);
            EXPECT_EQ(form_mark_count(f.pages[1].key), 0);
        }
        for (const CapturedPage& p : f.pages) {
            if (p.key == "B_IM0017" || p.key.rfind("B_RL", 0) == 0) {
                EXPECT_EQ(static_cast<int>(p.fields.size()), form_mark_count(p.key)) << p.key;
            }
        }
    }
}

// The attachment welds of configuration a close the tubesheet pages, once,
// after the last result set (selector 1 is the first of two), and only for
// a sketch the weld sizing handles (1 to 8): with code 0 or 9 the dimensions
// are never set and the page would print 0 mm welds. The sizing's c (kept in
// the slot the fixed tubesheet uses for its fillet leg) prints under c; no
// U-tube sketch has a fillet leg.
TEST(UtubeDiv2Report, AttachmentWeldPage) {
    struct Case {
        float code;
        float sketch;
        std::int64_t selector;
        bool shown;
        std::string label;
    };
    const std::vector<Case> cases = {
        {3, 3, 11, true, "c)"}, {3, 2, 2, true, "b)"}, {3, 8, 11, true, "g)"}, {3, 2, 1, false, ""},
        {3, 0, 11, false, ""},  {3, 9, 11, false, ""}, {2, 3, 11, false, ""},  {1, 3, 11, false, ""},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        ZARR17(comp::kLongitudinalBaffle) = c.sketch;
        ZARR16(cmw::kWeldA) = 1.5f;
        ZARR16(cmw::kWeldB) = 0.5f;
        ZDIMI(cmw::kWeldLeg) = 0.375f;
        B_UTSR2("DO ", c.selector);
        std::vector<std::string> keys;
        for (const CapturedPage& p : f.pages)
            if (p.key.rfind("B_RL", 0) == 0 || p.key == "B_MB0145") keys.push_back(p.key);
        const auto weld = std::find(keys.begin(), keys.end(), "B_MB0145");
        EXPECT_EQ(weld != keys.end(), c.shown) << c.code << " " << c.sketch << " " << c.selector;
        if (!c.shown) continue;
        // The last page of the tubesheet, the weld page after it.
        EXPECT_EQ(keys.back(), "B_MB0145") << c.sketch;
        EXPECT_EQ(f.named("B_MB0145", "sketch"), c.label) << c.sketch;
        EXPECT_EQ(f.named("B_MB0145", "a"), "1.5 in") << c.sketch;
        EXPECT_EQ(f.named("B_MB0145", "b"), "0.5 in") << c.sketch;
        EXPECT_EQ(f.named("B_MB0145", "c"), "0.375 in") << c.sketch;
        EXPECT_EQ(f.named("B_MB0145", "leg"), "-") << c.sketch;
    }
}

// The minimum pressure of the governing combination carries "*"; a minimum
// of 0 or above shows "-" with no mark. E items drop trailing zeros.
TEST(UtubeDiv2Report, PressureMarks) {
    struct Case {
        float combination, ps_min, pt_min;
        std::string mark3, ps, mark4, pt;
    };
    for (const Case& c : {Case{1, -15, -14.7f, "", "-15", "", "-14.7"}, Case{2, -15, -14.7f, "", "-15", "*", "-14.7"},
                          Case{4, -15, -14.7f, "*", "-15", "*", "-14.7"}, Case{4, 0, 0, "", "-", "", "-"}}) {
        Div2Fixture f;
        UTUBE_DATA(utd::kGoverningCombination) = c.combination;
        UTUBE_DATA(utd::kPsMin) = c.ps_min;
        UTUBE_DATA(utd::kPtMin) = c.pt_min;
        UTUBE_DATA(utd::kPsMax) = 150.0f;
        UTUBE_DATA(utd::kPtMax) = 250.0f;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.named("B_RL0099", "Psmin-mark"), c.mark3) << c.combination;
        EXPECT_EQ(f.named("B_RL0099", "Psmin"), c.ps) << c.combination;
        EXPECT_EQ(f.named("B_RL0099", "Ptmin-mark"), c.mark4) << c.combination;
        EXPECT_EQ(f.named("B_RL0099", "Ptmin"), c.pt) << c.combination;
        EXPECT_EQ(f.named("B_RL0099", "Ps-mark"), "");
        EXPECT_EQ(f.named("B_RL0099", "Ps"), "150");
        EXPECT_EQ(f.named("B_RL0099", "Pt"), "250");
        EXPECT_EQ(f.named("B_RL0099", "pmin-unit"), "psi");
    }
}

// The h'g formula by cladding and groove depths, or its equation key with
// RTF output, printed once, on B_RL0102; h'g itself as the analysis holds it.
TEST(UtubeDiv2Report, GrooveText) {
    struct Case {
        float clad, hgt, hgs;
        std::int64_t rtf;
        std::string text;
    };
    for (const Case& c : {Case{0, 0.1875f, 0, 0, "MAX[(hgt-ct),(0)]"}, Case{0, 0.1875f, 0, 1, "EQUATION00174"},
                          Case{0, 0, 0, 0, "MAX[(hgt-ct),(0)]"}, Case{0, 0, 0, 1, "EQUATION00172"},
                          Case{0, 0.1875f, 0.1875f, 1, "EQUATION00173"}, Case{0, 0, 0.1875f, 1, "EQUATION00175"},
                          Case{0.125f, 0.1875f, 0.1875f, 0, "MAX[(hgt-clad)+(hgs-cs),(0)]"},
                          Case{0.125f, 0.1875f, 0.1875f, 1, "EQUATION00177"},
                          Case{0.125f, 0, 0, 1, "EQUATION00176"}, Case{0.125f, 0.1875f, 0, 1, "EQUATION00178"},
                          Case{0.125f, 0, 0.1875f, 1, "EQUATION00179"}}) {
        Div2Fixture f;
        RTF_FLAG = c.rtf;
        ZTKS(comp::kFrontCladding) = c.clad;
        UTUBE_DATA(utd::kHgt) = c.hgt;
        UTUBE_DATA(utd::kHgs) = c.hgs;
        UTUBE_DATA(utd::kHgPrime) = 0.0625f;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.field("B_RL0102", 18), c.text) << c.clad << " " << c.hgt << " " << c.hgs;
        EXPECT_EQ(f.field("B_RL0102", 19), "0.0625 in");
        EXPECT_EQ(f.page("B_RL0104"), nullptr);
    }
}

// The names of the flange bolt loads by item 296, or their keys with RTF
// output (the channel's named load "Wc" alike in both reports, which show
// the same text); a load not above 0 shows "-" while its name still shows.
TEST(UtubeDiv2Report, BoltLoadTexts) {
    struct Case {
        float item296;
        std::int64_t rtf;
        std::string w1, w2;
    };
    for (const Case& c : {Case{1, 1, "EQUATION00170", "Wc"}, Case{1, 0, "Ws", "Wc"},
                          Case{0, 0, "Wm1s", "Wm1c"}, Case{0, 1, "EQUATION00168", "EQUATION00169"}}) {
        Div2Fixture f;
        RTF_FLAG = c.rtf;
        RAW_INPUT(296) = c.item296;
        UTUBE_DATA(utd::kO) = 12000.0f;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.field("B_RL0102", 22), c.w1) << c.item296 << " " << c.rtf;
        EXPECT_EQ(f.field("B_RL0102", 23), "12000 lbf");
        EXPECT_EQ(f.field("B_RL0102", 24), c.w2) << c.item296 << " " << c.rtf;
        EXPECT_EQ(f.field("B_RL0102", 25), "-");
        EXPECT_EQ(f.field("B_RL0102", 20), "-");  // no bolt circle
        EXPECT_EQ(f.field("B_RL0102", 21), "-");  // no bolt load
    }
}

// The thickness note when ZTKS(comp::kFrontTubesheet) is below the largest required thickness
// of the governing combination over both conditions and cases 1-4; designed
// for the pressure difference, case 3 of the new condition alone counts.
TEST(UtubeDiv2Report, ThicknessNote) {
    const std::string note = "** Tubesheet is thinner than the required thickness **";
    struct Case {
        float differential, thickness;
        std::vector<std::pair<std::array<int, 2>, float>> required;  // ((c, k), hreq)
        bool shown;
    };
    const std::vector<Case> cases = {
        {0, 0.99f, {{{1, 2}, 0.9f}, {{2, 4}, 0.9945f}}, true},
        {0, 0.9945f, {{{1, 2}, 0.9f}, {{2, 4}, 0.9945f}}, false},
        {0, 0.9945f, {{{1, 5}, 2.0f}}, false},  // case 5 does not count
        {2, 1.0f, {{{1, 3}, 1.10f}, {{2, 3}, 0.95f}}, false},
        {0, 1.0f, {{{1, 3}, 1.10f}, {{2, 3}, 0.95f}}, true},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        RAW_INPUT(101) = c.differential;
        ZTKS(comp::kFrontTubesheet) = c.thickness;
        for (const auto& [at, value] : c.required) UTUBE_CASE(utd::kHBend, at[0], 1, at[1]) = value;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.field("B_RL0102", 30), c.shown ? note : "") << c.differential << " " << c.thickness;
        f.expect_templates_match();
    }
}

// d* of the printed condition: dt 0.75, tt 0.065, rho 0.8, St,T/S 0.67 and
// Et,T/E 1: 0.75 - 2 x 0.065 x 0.67 x 0.8 = 0.68032 in, shown to 4 decimals;
// in SI 19.05 - 2 x 1.651 x 0.67 x 0.8 = 17.280128 mm, to 2.
TEST(UtubeDiv2Report, EffectiveHoleDiameter) {
    struct Case {
        int units;
        float scale;
        std::string value, with_unit;
    };
    for (const Case& c : {Case{1, 1.0f, "0.6803", "0.6803 in"}, Case{2, 25.4f, "17.28", "17.28 mm"}}) {
        Div2Fixture f(c.units);
        const float dt = 0.75f * c.scale, tt = 0.065f * c.scale;
        UTUBE_DATA(utd::kDt) = dt;
        UTUBE_DATA(utd::kTt) = tt;
        UTUBE_DATA(utd::kRhoPair) = 0.8f;
        UTUBE_DATA(utd::kStAtT) = 67.0f;
        UTUBE_DATA(utd::kS) = 100.0f;
        UTUBE_DATA(utd::kEtAtT) = UTUBE_DATA(utd::kE) = 29000000.0f;
        UTUBE_DATA(utd::kDStar) = std::max(dt - 2.0f * tt * 0.67f * 0.8f, dt - 2.0f * tt);
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.field("B_RL0103", 17), c.with_unit) << c.units;
        EXPECT_EQ(f.field("B_RL0103", 29), c.value) << c.units;
        EXPECT_EQ(f.field("B_RL0103", 14), "0.8") << c.units;
        EXPECT_EQ(f.field("B_RL0103", 12), "67") << c.units;
        EXPECT_EQ(f.field("B_RL0103", 10), "29000000") << c.units;
    }
}

// With item 331 = 2 the selector picks the condition whatever governs, and
// B_RL0101 carries that condition's title; otherwise selector 11 is not read.
TEST(UtubeDiv2Report, PrintedCondition) {
    struct Case {
        float item331;
        std::int64_t selector;
        std::string thickness, title;
    };
    for (const Case& c : {Case{2, 1, "1.25 in", "Results of the corroded condition"},
                          Case{2, 2, "1.5 in", "Results of the uncorroded condition"}, Case{0, 11, "1.25 in", ""}}) {
        Div2Fixture f;
        RAW_INPUT(331) = c.item331;
        UTUBE_DATA(utd::kConfigurationCode) = 3.0f;
        UTUBE_DATA(utd::kThicknessUsed) = 1.25f;
        UTUBE_DATA(utd::kThicknessUsed + 1) = 1.5f;
        B_UTSR2("DO ", c.selector);
        EXPECT_EQ(f.field("B_RL0102", 28), c.thickness) << c.selector;
        EXPECT_EQ(f.named("B_RL0101", "result-set"), c.title) << c.selector;
        EXPECT_EQ(f.named("B_RL0101", "h"), "1.25 in");
        EXPECT_EQ(f.named("B_RL0101", "h", 2), "1.5 in");
        // No band and no band lengths: four dashes.
        for (const char* name : {"ts1", "ls-min", "lc-min"}) EXPECT_EQ(f.named("B_RL0101", name), "-") << name;
        EXPECT_EQ(f.named("B_RL0101", "ts1", 2), "-");
    }
}

// The report reads the analysis's block and writes nothing into it: 2S for
// the later check pages is kept in the report's words.
TEST(UtubeDiv2Report, BlockUnchanged) {
    Div2Fixture f;
    for (int w = 1; w <= kUtubeDataWords; ++w) UTUBE_DATA(w) = 0.001f * static_cast<float>(w % 97);
    UTUBE_DATA(utd::kConfigurationCode) = 2.0f;
    UTUBE_DATA(utd::kTwoS) = 150.0f;      // the design loop's last allowable
    UTUBE_DATA(utd::kTwoSCopy) = 276.0f;  // 2 x 138
    const UtubeDataBlock before = UTUBE_DATA_BLOCK;
    B_UTSR2("DO ", 11);
    for (int w = 1; w <= kUtubeDataWords; ++w) ASSERT_EQ(UTUBE_DATA(w), before.w(w)) << w;
    EXPECT_EQ(UTUBE_DIV2_WORDS.bending_allowable, 276.0f);
}

// The title counter and the letter keep their values over the calls of a
// run (a second heading at every second entry; a code out of range keeps
// the last letter) and start from load time in every run: the same run
// twice in one process writes the same pages.
TEST(UtubeDiv2Report, RunReset) {
    struct Seen {
        std::int64_t counter_first, counter_second;
        std::string letter_first, letter_second;
        std::vector<std::string> zto;
        bool operator==(const Seen&) const = default;
    };
    auto run = [](float first_code, float second_code) {
        Div2Fixture f;
        RAW_INPUT(331) = 2.0f;
        Seen seen;
        UTUBE_DATA(utd::kConfigurationCode) = first_code;
        B_UTSR2("DO ", 1);
        seen.counter_first = UTUBE_DIV2_WORDS.title_counter;
        seen.letter_first = f.named("B_RL0099", "letter");
        f.pages.clear();
        UTUBE_DATA(utd::kConfigurationCode) = second_code;
        B_UTSR2("DO ", 2);
        seen.counter_second = UTUBE_DIV2_WORDS.title_counter;
        seen.letter_second = f.named("B_RL0099", "letter");
        seen.zto = f.run.zto_lines();
        return seen;
    };
    const Seen once = run(9, 3);
    // A code of 9 in the first call after loading has no letter.
    EXPECT_EQ(once.letter_first, "");
    EXPECT_EQ(once.letter_second, "a");
    EXPECT_EQ(once.counter_first, 1);
    EXPECT_EQ(once.counter_second, 0);  // the second heading written
    EXPECT_EQ(run(3, 9).letter_second, "a");
    EXPECT_TRUE(run(9, 3) == once);
}

// The shipped Division 2 U-tube examples write their pages in
// DetTubesheets with the analysis's values: BEU_DIV2 is gasketed on both
// sides (configuration d: no shell or channel coefficients, M* of d, no
// loading-case tables of its own), the C channel of CEU_DIV2 is integral
// with the tubesheet (configuration e: both conditions' dimensions, the
// empty shell page, the channel coefficients, M* of e, the channel's
// loading-case tables and the extension as a flange), the N channel of
// NEU_DIV2 with the shell as well (configuration a: all six tables);
// CEU_NTIW_DIV2, CEU_DIV2 with baffles of type 5, ends with the untubed
// segment. Each report ends with the component break of the tubesheet
// section.
TEST(UtubeDiv2Report, ShippedExamples) {
    struct Case {
        std::string name;
        std::vector<std::string> pages;
        std::string moment;               // the M* line
        std::vector<std::string> stress;  // lines of the stress pages
    };
    const std::vector<std::string> ceu_pages = {
        "B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106",
        "B_RL0108", "B_RL0109", "B_RL0111", "B_RL0116", "B_RL0118", "B_RL0119", "B_RL0120",
        "B_RL0123", "B_RL0126", "B_RL0128", "B_RL0130", "B_RL0131", "B_RL0133", "B_MB0001"};
    // CEU_DIV2's pages, then the untubed segment's.
    std::vector<std::string> ceu_ntiw_pages = ceu_pages;
    ceu_ntiw_pages.push_back("B_MB0054");
    const std::vector<Case> cases = {
        {"BEU_DIV2",
         {"B_RL0099", "B_RL0100", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106", "B_RL0111", "B_RL0115",
          "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0127"},
         // The gaskets carry their given factors (k0*KD 750 N/mm, k1 19.5 mm) and the channel
         // flange is a welding neck on the 618 x 16 mm barrel: Gs = Gc = 646 mm. M* = Mts =
         // -578.89**2/16 x (646/578.89 - 1) x ((646/578.89)**2 + 1) x 4 N/mm2 = -20944.6 x
         // 0.115929 x 2.245298 x 4 = -21807.2 N*mm/mm (the page's -21807.87 from G unrounded)
         "M* =          -21808   N*mm/mm",
         // The set that governs the plate, the corroded one: the 68 mm plate built less
         // ct 3 + cs 1.5 mm, h = 63.5 mm, h/p 2.5, E*/E 0.4593. Case 1 (Ps' 0, Pt' 4),
         // F = (1 - 0.3162) / 0.4593 x ln(756 / 578.89) = 0.3974: Mp = (-21807.2 +
         // 578.89**2/32 x 0.3974 x 4) / 1.3974 = -3692.9; Mo = Mp + 578.89**2/64 x 3.3162 x
         // (0 - 4) = -3692.9 - 69456.6 = -73150
         {"Mo =      -73150   N*mm/mm",
          // sigma = 6 x 73150 / (0.400344 x 63.5**2) = 438900 / 1614.29 = 271.88 (mu* =
          // (27.1646 - 16.2894) / 27.1646); 2S = 2 x 137.9
          "|sigma| = 271.88 N/mm2         <=   2S = 275.79 N/mm2",
          // tau = 1/(4 x 0.25) x 578.89/63.5 x 4 = 36.47
          "tau = 36.47 N/mm2",
          // the four loading cases: Pt' 4, 0, 4, 0 N/mm2
          "Tube-side pressure ... Pt' N/mm2           4          0          4          0"}},
        {"CEU_DIV2", ceu_pages,
         // The 618 x 16 mm channel barrel, corroded Dc 592, tc 13 mm; the
         // plate built 58.5 mm. Case 1 (no bolt load): M* = Mts + omegac Pt' =
         // -3882.27 + 2178.14 x 4 = 4830.3 (omegac does not depend on Ec)
         "M* =            4830   N*mm/mm",
         // sigma_c,m = 592**2 / (4 x 13 x 605) x 4 = 44.56. sigma_c,b of case
         // 1's elastic pass, from the full-modulus column (Ec 192805: kc
         // 1590238, lambdac 82331, deltac 0.029712, betac 0.020498): F =
         // (1 - 0.3162) / 87820 x (82331 + 191300 ln 1.2714) = 0.99872, Mp =
         // (4830.29 + 578.89**2/32 x 0.99872 x 4) / 1.99872 = 23347.9,
         // sigma_c,b = 6 x 1590238 / 13**2 x [0.020498 x 0.029712 x 4 - 6 x
         // 0.6838 / 87820 x 578.89 / 58.5**3 x (1 + 58.5 x 0.020498 / 2) x
         // (23347.9 - 41889.2)] = 363.73 (363.72 unrounded); sigma_c = 44.56 +
         // 363.72 = 408.28, the stress its modulus is reduced from
         {"sigma_c,m = 44.56 N/mm2", "sigma_c = 408.28 N/mm2",
          // governing case 1, whose channel modulus was reduced: the
          // channel's SPS, 3 x 137.9 = 413.69
          "Allowable SPS,c (Ec of the case reduced)            413.69 N/mm2",
          // The loading cases (Ps 10, Pt 40 bar): W* = Ws in cases 2 and 3 of letter e, the
          // seating load of the shell flange's gasket, pi dD k0*KD = pi x 626 x 750 = 1474978 N
          // (the page's 1474982 from dD unrounded; above 1.1 W1 = 1.1 x 353801 = 389181 N, so
          // max(F_DV, 1.1 F_S) is F_DV). M* of case 2 = Mts + W* (C - Gs) / (2 pi Do)
          // = 578.89**2/16 x (626/578.89 - 1) x ((626/578.89)**2 + 1) x 1 + 1474982 x (680 - 626)
          // / (2 pi x 578.89) = 3697.6 + 21898.0 = 25596; case 3: -183.9 + 8712.6 + 21898.0 = 30426
          " Shell-side pressure .. Ps' N/mm2           0          1          1          0",
          " Flange bolt load ..... W*  N               0    1474982    1474982          0",
          " Rim moment .......... M*     N*mm/mm    4830      25596      30426          0",
          // Each plate starts from the full modulus 192805: cases 1 and 2 above
          // 1.5 Sc take Ec sqrt(206.84 / sigma_c) = 192805 x sqrt(206.84 / 408.28)
          // = 137233 and 192805 x sqrt(206.84 / 220.13) = 186895 (case 2's elastic
          // Mp = (25596 - 10472.3 x 0.99872) / 1.99872 = 7573.4, sigma_c,b =
          // -56458.2 x 2.16081e-7 x (7573.4 + 10472.3) = -220.15, -220.13
          // unrounded); case 3's 188.15 is below 1.5 Sc and keeps 192805.
          // 1000 deltac = 1000 x 592**2 / (4 Ec x 13) x 0.85 = 5728.74 / Ec x 1000:
          // 41.74, 30.65, 29.71, 29.71
          // the moduli printed to four significant digits
          " Modulus of the case ... Ec N/mm2      137200     186900     192800     192800",
          " Coefficient ....... deltac x 10**-3    41.74      30.65      29.71      29.71",
          // tau = 1/(4 x 0.25) x 578.89/58.5 x |Ps' - Pt'| = 39.58, 9.90, 29.69;
          // h shear = 578.89 x 4 / (4 x 0.25 x 110.32) = 20.99
          " Shear stress ........ tau  N/mm2       39.58        9.9      29.69          0",
          " Required h, shear          mm          20.99       5.25      15.74          0",
          // cases 1 and 2 took the reduced modulus: SPS,c; cases 3 and 4 1.5 Sc = 206.84
          " Elastic allowable . 1.5 Sc N/mm2           -          -     206.84     206.84",
          " Elastic-plastic .... SPS,c            413.69     413.69          -          -",
          // W1 = pi/4 x 626**2 x 1 + pi x 626 x 19.5 x 1.2 x 1 = 307779 + 46019 = 353798 N;
          // hG = (680 - 626)/2 = 27: t1 = sqrt(1.9 x 353801 x 27 / (137.9 x 626)) = 14.50 mm
          " Thickness for W1   sqrt(1.9 W1 hG / (S1 G))  t1          14.5 mm",
          // t2 = sqrt(1.9 x 1474982 x 27 / (137.9 x 626)) = 29.61 mm
          " Thickness for W2   sqrt(1.9 W2 hG / (S2 G))  t2          29.61 mm"}},
        {"CEU_NTIW_DIV2", ceu_ntiw_pages,
         "M* =            4830   N*mm/mm",
         // The untubed segment: height 155.3 mm in the shell of 590 mm: chord 2 sqrt(155.3 x 434.7)
         // = 519.65 mm; Z0 = 3.4 - 2.4 x 155.3 / 519.65 = 2.683, Z 2.5; P = 40 bar = 4 N/mm2;
         // the shell flange's operating bolt load W1 353801 N (above) on the bolt circle 680 mm
         // (L = 2136.28 mm), hG 27 mm, so C = 0.3: t = 155.3 sqrt(2.5 x 0.3 x 4 / 137.895 +
         // 6 x 353801 x 27 / (137.895 x 2136.28 x 155.3**2)) = 155.3 sqrt(0.021756 + 0.008067)
         // = 26.82 mm
         {" Long span of the segment ................ D     519.65 mm",
          " Z = 3.4 - 2.4*d/D ...........................    2.683",
          " Attachment factor ....................... C        0.3",
          " Bolt load ............................... W     353801 N",
          " t = d*sqrt(Z*C*P/(S*E) + 6*W*hG/(S*E*L*d**2)) ....  26.82 mm"}},
        {"NEU_DIV2",
         {"B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0105", "B_RL0106", "B_RL0107", "B_RL0109",
          "B_RL0111", "B_RL0112", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0121", "B_RL0122", "B_RL0124", "B_RL0128",
          "B_RL0129", "B_RL0130", "B_RL0131", "B_RL0132", "B_RL0133"},
         // shell and channel integral, Ps' 0: M* = -3882.27 + 2178.14 x 4 - 1628.36 x 0 = 4830.3
         "M* =            4830   N*mm/mm",
         // The plate built 58.5 mm (corroded: Ds 593, ts 8.5, Dc 592, tc 13;
         // E* 87820, nu* 0.3162, E ln K = 191300 ln(618 / 578.89) = 12506.4,
         // betas = 1.81784 / sqrt(601.5 x 8.5) = 0.025423, betac = 1.81784 /
         // sqrt(605 x 13) = 0.020498; 6 (1 - nu*) / E* x Do / h**3 = 1.35088e-7).
         // The channel of case 1, elastic pass (full moduli: lambdas 34935,
         // lambdac 82331, kc 1590238, deltac 0.029712 as cases 2 and 4 print
         // them): F = 0.6838 / 87820 x (34935 + 82331 + 12506.4) = 1.01046, Mp =
         // (4830.29 + 10472.3 x 1.01046 x 4) / 2.01046 = 23456.1, sigma_c,b =
         // 6 x 1590238 / 13**2 x [0.020498 x 0.029712 x 4 - 1.35088e-7 x
         // (1 + 58.5 x 0.020498 / 2) x (23456.1 - 41889.2)] = 362.41 (362.4
         // unrounded); sigma_c = 44.56 + 362.4 = 406.96, so Ec = 192805 x
         // sqrt(206.84 / 406.96) = 137455.
         // The shell of case 1 then, with that channel modulus (lambdac 58695
         // as case 1 prints it) and the shell's full ks 547070: F = 0.6838 /
         // 87820 x (34935 + 58695 + 12506.4) = 0.82642, Mp = (4830.29 + 10472.3
         // x 0.82642 x 4) / 1.82642 = 21598.7, sigma_s,b = 6 x 547070 / 8.5**2
         // x 1.35088e-7 x (1 + 58.5 x 0.025423 / 2) x (21598.7 - 41889.2) =
         // 45431.4 x 2.35542e-7 x (-20290.5) = -217.13 (-217.11 unrounded):
         // above 1.5 Ss, so Es = 191316 x sqrt(206.84 / 217.11) = 186736.
         {"sigma_s,m = 0 N/mm2", "sigma_s = 217.11 N/mm2", "sigma_c = 406.96 N/mm2",
          "Shell stress at the tubesheet ........ sigma_s   217.11 N/mm2",
          // 1000 deltas = 1000 x 593**2 / (4 x Es x 8.5) x 0.85 = 8791.22 / Es x
          // 1000: 47.08 (186736), 45.95 (191316)
          " Front tubesheet          configuration a    governing loading case 1",
          // the moduli printed to four significant digits
          " Modulus of the case ... Es N/mm2      186700     191300     191300     191300",
          " Coefficient ....... deltas x 10**-3    47.08      45.95      45.95      45.95",
          " Flange bolt load ..... W*  N               0          0          0          0",
          // Case 2 (Ps' 1, Pt' 0, no modulus reduced): Mts = 1046.2, M* = 1046.2 -
          // 1628.36 = -582.2, Mp = (-582.2 - 10472.3 x 1.01046) / 2.01046 =
          // -5553.0; sigma_s = 593**2 / (4 x 8.5 x 601.5) + 45431.4 x
          // [0.025423 x 0.045951 + 2.35542e-7 x (-5553.0 + 10472.3)] = 17.19 +
          // 105.72 = 122.91. Case 3 (Ps' 1, Pt' 4) with its reduced channel
          // (lambdac 63569): F = 0.6838 / 87820 x (34935 + 63569 + 12506.4) =
          // 0.86437, M* = -2835.3 + 8712.56 - 1628.36 = 4248.9, Mp = (4248.9 +
          // 10472.3 x 0.86437 x 3) / 1.86437 = 16844.7; sigma_s = 17.19 +
          // |45431.4 x [0.0011682 + 2.35542e-7 x (16844.7 - 31416.9)]| = 17.19 +
          // 102.86 = 120.05
          " Total ............ sigma_s N/mm2      217.11     122.91     120.05          0",
          " Elastic allowable . 1.5 Ss N/mm2           -     206.84     206.84     206.84",
          " Elastic-plastic .... SPS,s            413.69          -          -          -",
          // Channel bending, cases 2 and 3 from the elastic pass (F 1.01046):
          // case 2: -6 x 1590238 / 13**2 x 1.35088e-7 x 1.59957 x (-5553.0 +
          // 10472.3) = -60.01; case 3: Mp = (4248.9 + 10472.3 x 1.01046 x 3) /
          // 2.01046 = 17903.5, sigma_c,b = 56458.2 x [0.0024361 - 2.16081e-7 x
          // (17903.5 - 31416.9)] = 302.40 (302.39 unrounded), which with 44.56 is
          // the 346.95 case 3's reduced modulus comes from.
          " Bending ........ sigma_c,b N/mm2       362.4     -60.01     302.39          0"}},
    };
    const std::vector<std::string> keys = {"B_RL0099", "B_RL0100", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0104",
                                           "B_RL0105", "B_RL0106", "B_RL0107", "B_RL0108", "B_RL0109", "B_RL0110",
                                           "B_RL0111", "B_RL0112", "B_RL0113", "B_RL0115", "B_RL0116", "B_RL0118",
                                           "B_RL0119", "B_RL0120", "B_RL0121", "B_RL0122", "B_RL0123", "B_RL0124",
                                           "B_RL0125", "B_RL0126", "B_RL0127", "B_RL0128", "B_RL0129", "B_RL0130",
                                           "B_RL0131", "B_RL0132", "B_RL0133", "B_MB0001", "B_MB0054", "B_MB0145"};
    for (const Case& c : cases) {
        TempFolder work;
        const std::string input = work.file(c.name + ".ZTT");
        write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.name + ".ZTT"));
        const std::string command = std::string(QEL_HOST_BINARY) + " " + input + " >/dev/null 2>&1";
        std::system(command.c_str());
        const std::string zto = read_file(work.file(c.name + ".ZTO"));
        std::vector<std::string> lines;
        lines = zto_lines(zto);
        std::vector<std::string> shown;
        const std::vector<std::string> outline = zto_outline(lines, keys);
        for (const std::string& k : outline)
            if (k != "PB" && k != "CB") shown.push_back(k);
        EXPECT_EQ(shown, c.pages) << c.name;
        // The report's last page, then (after a heading the last page step
        // may have held) the component break.
        auto after = std::find(outline.begin(), outline.end(), c.pages.back());
        ASSERT_NE(after, outline.end()) << c.name;
        after = std::find_if(std::next(after), outline.end(), [](const std::string& k) { return k != "PB"; });
        EXPECT_TRUE(after != outline.end() && *after == "CB") << c.name;
        bool moment = false, pressures = false;
        for (const std::string& line : lines) {
            moment = moment || line.find(c.moment) != std::string::npos;
            // Design pressures of the input: 10 bar and 40 bar are 1 and 4 N/mm2.
            pressures = pressures || (line.find("shell side ...... Ps") != std::string::npos &&
                                      line.find(" 1 ") != std::string::npos && line.find(" 4 ") != std::string::npos);
        }
        EXPECT_TRUE(moment) << c.name;
        for (const std::string& expected : c.stress) {
            bool found = false;
            for (const std::string& line : lines) found = found || line.find(expected) != std::string::npos;
            EXPECT_TRUE(found) << c.name << ": " << expected;
        }
        // The examples stay within their shell and channel allowables.
        const std::string results = read_file(work.file(c.name + ".ZTR"));
        EXPECT_EQ(results.find(" 793;"), std::string::npos) << c.name;
        EXPECT_EQ(results.find(" 780;"), std::string::npos) << c.name;
        EXPECT_TRUE(pressures) << c.name;
    }
}

// NEU_DIV2 (configuration a) with an attachment sketch given (item 1107):
// the weld page closes the tubesheet pages with the sizes of the new walls,
// t_m = max(tc, ts) = max(16, 10) = 16 mm (channel barrel 618 x 16 mm, shell
// 8.5 mm corroded + 1.5 mm allowance). Sketch 3, c): a = b = t_m = 16 mm.
// Sketch 2, b): c = 0.5 t_m = 8, a = t_m + c = 24, b = 2 t_m - a = 8 mm.
// The example as shipped gives no sketch, so no weld is sized and no page
// is printed (the test above).
TEST(UtubeDiv2Report, NeuDiv2AttachmentWelds) {
    struct Case {
        std::string sketch;
        std::vector<std::string> lines;
    };
    const std::string dims = " Weld dimension ................................ ";
    const std::vector<Case> cases = {
        {"3",
         {" Attachment sketch .........................................  c)", dims + "a            16 mm",
          dims + "b            16 mm", dims + "c            -", " Fillet weld leg ...............................              -"}},
        {"2",
         {" Attachment sketch .........................................  b)", dims + "a            24 mm",
          dims + "b            8 mm", dims + "c            8 mm",
          " Fillet weld leg ...............................              -"}},
    };
    const std::string example = read_file(std::string(QEL_SOURCE_DIR) + "/examples/NEU_DIV2.ZTT");
    const std::string rear = "\"Rear end\",\"7 U: U-tube bundle\",\"\",\"1\",202,7\n";
    const std::size_t at = example.find(rear);
    ASSERT_NE(at, std::string::npos);
    for (const Case& c : cases) {
        TempFolder work;
        const std::string input = work.file("NEU_DIV2.ZTT");
        std::string text = example;
        text.insert(at + rear.size(), "\"Tubesheets\",\"attachment sketch\",\"\",\"1\",1107," + c.sketch + "\n");
        write_file(input, text);
        const std::string command = std::string(QEL_HOST_BINARY) + " " + input + " >/dev/null 2>&1";
        std::system(command.c_str());
        const std::vector<std::string> lines = zto_lines(read_file(work.file("NEU_DIV2.ZTO")));
        std::vector<std::string> shown;
        for (const std::string& k : zto_outline(lines, {"B_RL0133", "B_MB0145"}))
            if (k != "PB" && k != "CB") shown.push_back(k);
        EXPECT_EQ(shown, (std::vector<std::string>{"B_RL0133", "B_MB0145"})) << c.sketch;
        for (const std::string& e : c.lines) {
            bool found = false;
            for (const std::string& line : lines) found = found || line.rfind(e, 0) == 0;
            EXPECT_TRUE(found) << c.sketch << ": " << e;
        }
    }
}
