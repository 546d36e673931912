// The nozzle pages of "DetNozzles": six pages a nozzle from its stored
// reinforcement section (nozzle + 30), headings, breaks, the variant and
// formula texts, the pressures in the unit of the pressure label, and the
// load pages of the method that ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/nozzle_load_runs.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/nozzles_supports/nozzle_section.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

const std::vector<std::string> kNozzlePages = {"B_DN0012", "B_DN0019", "B_DN0020",
                                               "B_DN0070", "B_DN0066", "B_DN0035"};

// A reinforcement section of a nozzle in a cylinder with a pad: every word a
// page shows is positive unless `words` says otherwise.
void store_reinforcement(std::int64_t pad, std::vector<std::pair<int, float>> words = {}) {
    std::vector<std::pair<int, float>> all = {
        {4, 0.375f},   {7, 2100.0f},  {8, 900.0f},   {10, 2500.0f}, {11, 700.0f},  {12, 6.065f},
        {28, 1.854f},  {36, 0.5f},    {39, 24.0f},   {40, 2.9f},    {41, 0.0104f}, {42, 0.2527f},
        {43, 0.85f},   {44, 24.0f},   {45, 6.625f},  {46, 23.25f},  {49, 0.375f},  {50, 0.28f},
        {52, 0.05f},   {54, 0.375f},  {55, 2.5f},    {56, 10.0f},   {57, 235.0f},  {58, 1.5f},
        {59, 0.3f},    {60, 2.9f},    {61, 0.1f},    {62, 2.0f},    {63, 205.0f},  {64, 300.0f},
        {65, 120.0f},  {66, 80.0f},   {67, 250.0f},  {68, 3700.0f}, {69, 84.0f},   {70, 156.7f},
        {72, 500.0f},  {73, 5.0f},    {74, 0.375f},  {75, 0.375f},  {76, 20.0f},   {77, 5.0f},
        {78, 0.28f},   {136, 310.0f}, {137, 125.0f}, {138, 85.0f},  {139, 520.0f}, {140, 260.0f},
        {141, 0.9f},   {142, 210.0f}, {143, 2.5f},   {144, 1800.0f}, {145, 600.0f}, {146, 2.9f},
        {148, 1.1f},   {149, 1.1f},   {150, 1900.0f}, {151, 850.0f}, {152, 2400.0f}, {153, 1800.0f},
        {154, 600.0f}, {158, 0.2f},   {159, 0.9f},   {160, 0.94f},  {131, 235.0f}, {132, 250.0f},
        {133, 205.0f}, {134, 13.0f},  {135, 1.1f},   {32, 250.0f}};
    for (const auto& [w, v] : words) {
        auto it = std::find_if(all.begin(), all.end(), [w = w](const auto& p) { return p.first == w; });
        if (it != all.end())
            it->second = v;
        else
            all.emplace_back(w, v);
    }
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    for (const auto& [w, v] : all) COMPONENT_RECORD(w) = v;
    std::int64_t flag = 0;
    DSKIO(store::kStore, store::kFromRecord, 6, pad, flag);
}

std::vector<std::string> repeat(const std::vector<std::string>& keys, int times) {
    std::vector<std::string> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), keys.begin(), keys.end());
    return all;
}

int count_lines(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [text](const std::string& l) { return l.rfind(text, 0) == 0; }));
}

}  // namespace

// Nozzles 61 and 63 stored: twelve pages in order, three headings (page
// breaks) and one component break each; the thickness page ends with its
// place among the section's pages (4, then 10) and the page count 12. A
// listed nozzle 62 without section 92 gets nothing and does not count in the
// pages. The heading number runs on within a run and starts again in the
// next.
TEST(NozzleSection, SixPagesPerStoredNozzle) {
    {
        PageFixture f({"B_DN"});
        B_LINEM(1);
        ZMAT(comp::kNozzleFirst) = ZMAT(comp::kNozzleFirst + 2) = 1.0f;
        store_reinforcement(91);
        store_reinforcement(93);
        B_ONOZ("DO ", 1);
        EXPECT_EQ(f.keys(), repeat(kNozzlePages, 2));
        f.expect_templates_match();
        // No page number of the nozzles' own: the printed sheet carries the one to cite.
        EXPECT_EQ(f.named("B_DN0070", "page"), "<none>");
        EXPECT_EQ(f.named("B_DN0070", "pages"), "<none>");
        // The pad's lengths and areas carry their units; the second pass
        // refers to the first for the zone's largest pad width and for a 3 s
        // that stands as the first printed it (1.1 in in both passes here).
        for (const char* key : {"B_DN0070", "B_DN0066"})
            for (const auto& [name, unit] : {std::pair<const char*, std::string>{"largest-width", " in"},
                                             {"three-walls", " in"},
                                             {"pad-area", " in2"},
                                             {"pad-area-provided", " in2"}}) {
                const std::string v = f.named(key, name);
                const bool referred = std::string(key) == "B_DN0066" &&
                                      (std::string(name) == "largest-width" || std::string(name) == "three-walls");
                if (referred) EXPECT_EQ(v, "as in the first pass") << name;
                else EXPECT_EQ(v.substr(v.size() - std::min(v.size(), unit.size())), unit) << key << " " << name << ": " << v;
            }
        EXPECT_EQ(f.named("B_DN0070", "page", 1, 2), "<none>");
        EXPECT_EQ(f.named("B_DN0070", "pages", 1, 2), "<none>");
        EXPECT_EQ(f.named("B_DN0012", "component", 1, 1), trimmed_field(std::string(frame_component_name(61))));
        EXPECT_EQ(f.named("B_DN0012", "component", 1, 2), trimmed_field(std::string(frame_component_name(63))));
        EXPECT_EQ(f.named("B_DN0019", "pad-part", 1, 2), trimmed_field(std::string(frame_component_name(93))));
        const auto lines = f.run.zto_lines();
        EXPECT_EQ(count_lines(lines, kPageBreakLine), 6);
        EXPECT_EQ(count_lines(lines, kComponentBreakLine), 2);
        EXPECT_EQ(nozzle_heading_number(), 6);
    }
    {
        PageFixture f({"B_DN"});
        EXPECT_EQ(nozzle_heading_number(), 0);
        ZMAT(comp::kNozzleFirst) = ZMAT(comp::kNozzleFirst + 1) = ZMAT(comp::kNozzleFirst + 2) = 1.0f;
        store_reinforcement(91);
        store_reinforcement(93);
        B_ONOZ("DO ", 1);
        EXPECT_EQ(f.keys(), repeat(kNozzlePages, 2));
        EXPECT_EQ(f.named("B_DN0070", "page", 1, 2), "<none>");
        EXPECT_EQ(f.named("B_DN0070", "pages", 1, 2), "<none>");
        const auto lines = f.run.zto_lines();
        EXPECT_EQ(count_lines(lines, kPageBreakLine), 6);
        EXPECT_EQ(count_lines(lines, kComponentBreakLine), 2);
        EXPECT_EQ(nozzle_heading_number(), 6);
    }
}

// The texts by shape code (word 76): 40 is a nozzle in a dished end. With
// RTF output on the formulas give way to their equation keys. The shape code
// and the check's variant (9, 10) are the rule's keys: the pages name the
// vessel wall instead, and the reference diameter reads "D = Da".
TEST(NozzleSection, VariantTextsByShape) {
    struct Case {
        float shape;
        std::int64_t rtf;
        const char* factor;
        const char* area;
        const char* width;
        const char* variant;
    };
    const Case cases[] = {
        {20.0f, 0, "1.25", "(Di/2+c1+c2)*(b+di/2+sS)", "= Da", "cylinder"},
        {40.0f, 0, "1.0", "0.5*0.5*Di*Arcl", "= 2 (Di + se)", "dished end"},
        {20.0f, 1, "1.25", "EQUATION00478", "EQUATION00479", "cylinder"},
        {40.0f, 1, "1.0", "EQUATION00480", "EQUATION00481", "dished end"},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        ZMAT(comp::kNozzleFirst) = 1.0f;
        store_reinforcement(91, {{76, c.shape}});
        RTF_FLAG = c.rtf;
        B_ONOZ("DO ", 1);
        RTF_FLAG = 0;
        const std::string what = std::to_string(c.shape) + " rtf " + std::to_string(c.rtf);
        EXPECT_EQ(f.named("B_DN0020", "factor"), c.factor) << what;
        EXPECT_EQ(f.named("B_DN0020", "Ap0-formula"), c.area) << what;
        // The second pass's areas equal the first pass's here: printed once, referred to.
        EXPECT_EQ(f.named("B_DN0066", "areas"),
                  "Pressure-loaded areas Ap1, Ap0: as in the first pass; Ap: see the final check")
            << what;
        EXPECT_EQ(f.named("B_DN0070", "D-formula"), c.width) << what;
        EXPECT_EQ(f.named("B_DN0070", "wall"), c.variant) << what;
        EXPECT_EQ(f.named("B_DN0066", "wall"), c.variant) << what;
        EXPECT_EQ(f.named("B_DN0035", "wall"), c.variant) << what;
        // Formula texts keep their widths (24, 14).
        ASSERT_NE(f.page("B_DN0020"), nullptr);
        EXPECT_EQ(f.page("B_DN0020")->fields[11].size(), 24u) << what;
        EXPECT_EQ(f.page("B_DN0070")->fields[3].size(), 14u) << what;
    }
}

// The weakening-factor formula: vessel wall and nozzle of one strength
// (K differing by less than 0.001) take the form in b and lS, otherwise the
// form with K1/K. RTF output gives the keys 482-485.
TEST(NozzleSection, CheckFormulaByStrengths) {
    struct Case {
        float k_vessel, k_nozzle;
        std::int64_t rtf;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        // Each sum in its own brackets: the lines read as one quotient.
        {137.9f, 137.9f, 0, "[b+lS*((sS-c1-c2)/(sA-c1-c2))+(sS-c1-c2)] /",
         "[b+(sS-c1-c2)+(di/Di)*(lS+(sA-c1-c2))+di/2]"},
        {137.9f, 137.8f, 0, "Di * (As0 + K1/K * As1) /", "[(sA-c1-c2) * (2 * Ap + As1 - K1/K * As1)]"},
        {137.9f, 137.9f, 1, "EQUATION00482", "EQUATION00483"},
        {137.9f, 137.8f, 1, "EQUATION00484", "EQUATION00485"},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        ZMAT(comp::kNozzleFirst) = 1.0f;
        store_reinforcement(91, {{57, c.k_vessel}, {63, c.k_nozzle}});
        RTF_FLAG = c.rtf;
        B_ONOZ("DO ", 1);
        RTF_FLAG = 0;
        EXPECT_EQ(f.named("B_DN0020", "v-formula"), c.line1) << c.k_nozzle << " " << c.rtf;
        EXPECT_EQ(f.named("B_DN0020", "v-formula", 2), c.line2) << c.k_nozzle << " " << c.rtf;
    }
}

// Page 3: a given outward length (ZDIMG) shows and limits lS; none shows
// "-" and lS itself. Page 6: a check value of 0 shows "-" without a unit,
// and the page keeps its 28 fields; each block of the check names its unit
// (psi for p (Ap/As + 1/2) and K/S, lbf for the terms and sums). Pages 4 and 5: no arc length in a
// cylinder shows "-". Page 2: no pad (width and thickness 0) shows "-" for
// the pad's material and strength values.
TEST(NozzleSection, DashesAndLimits) {
    struct Case {
        const char* what;
        float outward;
        std::vector<std::pair<int, float>> words;
    };
    const Case cases[] = {
        {"outward length 1.5", 1.5f, {}},
        {"no outward length", 0.0f, {}},
        {"no pad, check value 0", 0.0f, {{4, 0.0f}, {143, 0.0f}, {69, 0.0f}}},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        B_LINEM(1);
        ZMAT(comp::kNozzleFirst) = 1.0f;
        ZDIMG(comp::kNozzleFirst) = c.outward;
        store_reinforcement(91, c.words);
        B_ONOZ("DO ", 1);
        f.expect_templates_match();
        ASSERT_NE(f.page("B_DN0020"), nullptr);
        if (c.outward > 0.0f) {
            EXPECT_EQ(f.named("B_DN0020", "l"), "1.5 in") << c.what;
            EXPECT_EQ(f.named("B_DN0020", "lS-used"), "1.5 in") << c.what;
        } else {
            EXPECT_EQ(f.named("B_DN0020", "l"), "-") << c.what;
            EXPECT_EQ(f.named("B_DN0020", "lS-used"), "1.85 in") << c.what;
        }
        EXPECT_EQ(f.named("B_DN0020", "lS"), "1.85 in") << c.what;
        EXPECT_EQ(f.named("B_DN0070", "Arcl"), "-") << c.what;
        EXPECT_EQ(f.named("B_DN0066", "Arcl"), "-") << c.what;
        ASSERT_NE(f.page("B_DN0019"), nullptr);
        ASSERT_NE(f.page("B_DN0035"), nullptr);
        if (c.words.empty()) {
            EXPECT_EQ(f.named("B_DN0019", "Kpad"), "250") << c.what;  // K of the pad, design
            EXPECT_EQ(f.named("B_DN0019", "Kpad", 2), "250") << c.what;
            EXPECT_EQ(f.named("B_DN0035", "stress-unit"), "psi") << c.what;
            EXPECT_EQ(f.named("B_DN0035", "required"), "84") << c.what;
            EXPECT_EQ(f.named("B_DN0035", "terms-unit"), "lbf") << c.what;
            EXPECT_EQ(f.named("B_DN0035", "sums-unit"), "lbf") << c.what;
        } else {
            EXPECT_EQ(f.named("B_DN0019", "pad-material"), "-") << c.what;
            EXPECT_EQ(f.named("B_DN0019", "Kpad"), "-") << c.what;
            EXPECT_EQ(f.named("B_DN0019", "Kpad", 2), "-") << c.what;
            EXPECT_EQ(f.named("B_DN0019", "unit", 2), "psi") << c.what;
            EXPECT_EQ(f.named("B_DN0035", "pad-material"), "-") << c.what;
            EXPECT_EQ(f.named("B_DN0035", "required"), "-") << c.what;
            EXPECT_EQ(f.named("B_DN0035", "allowable"), "157") << c.what;  // no decimals
        }
    }
}

// The final-check page ends with the verdict the check recorded (word 9):
// holds; fails with its mark and the legend of message 2100 when the vessel
// wall left after its allowances (word 14) is 0 or less, else of 2101. The
// pad lines of the first pass (wall remedy: width 2, added 0.1 in) say why
// the pad used (words 143, 4) is not the pass's result (words 16, 15).
TEST(NozzleSection, FinalCheckVerdictAndWhyThePadUsedDiffers) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> words;
        const char *verdict, *legend_has, *basis;
    };
    const Case cases[] = {
        {"holds, pad as the pass", {{9, 1.0f}, {14, 0.3f}, {143, 2.0f}, {4, 0.1f}}, "holds", "", ""},
        {"wall eaten by its allowances",
         {{9, -1.0f}, {14, -0.0375f}, {143, 2.5f}, {4, 0.375f}, {15, 2.0f}},
         "fails *",
         "(message 2100)",
         "Used width: the other pass's; thickness: the settings' least pad thickness"},
        {"below the condition", {{9, -1.0f}, {14, 0.2f}, {143, 3.0f}, {4, 0.1f}, {16, 1.0f}}, "fails *",
         "(message 2101)", "Used width: the given pad"},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        B_LINEM(1);
        ZMAT(comp::kNozzleFirst) = 1.0f;
        std::vector<std::pair<int, float>> words = {{62, 2.0f}, {61, 0.1f}};
        words.insert(words.end(), c.words.begin(), c.words.end());
        store_reinforcement(91, words);
        B_ONOZ("DO ", 1);
        f.expect_templates_match();
        ASSERT_NE(f.page("B_DN0035"), nullptr);
        EXPECT_EQ(f.named("B_DN0035", "verdict"), c.verdict) << c.what;
        const std::string legend = f.named("B_DN0035", "legend");
        if (*c.legend_has) EXPECT_NE(legend.find(c.legend_has), std::string::npos) << c.what << ": " << legend;
        else EXPECT_EQ(legend, "") << c.what;
        EXPECT_EQ(f.named("B_DN0070", "pad-basis"), c.basis) << c.what;
    }
}

// The load pages follow the method that ran in this run; none after input
// item 224 = -1, whatever ran. (The local-stress pages write nothing yet:
// their call leaves no page and no break.)
TEST(NozzleSection, LoadPagesOfTheMethodThatRan) {
    struct Case {
        float item224;
        bool default_ran, wrc_ran;
        bool load_pages;
    };
    const Case cases[] = {
        {1, true, false, true}, {3, true, false, true}, {2, false, true, false}, {4, false, true, false},
        {-1, true, false, false}, {0, false, false, false},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN", "B_AC"});
        ZMAT(comp::kNozzleFirst) = 1.0f;
        ZDIMF(comp::kNozzleFirst) = 1.0f;
        store_reinforcement(91);
        PageFixture::store_section(61, {{159, 150.0f}, {182, 24.0f}, {160, 11.9f}});
        RAW_INPUT(224) = c.item224;
        NOZZLE_LOAD_RUNS.default_loads_ran = c.default_ran ? 1 : 0;
        NOZZLE_LOAD_RUNS.wrc_loads_ran = c.wrc_ran ? 1 : 0;
        B_ONOZ("DO ", 1);
        std::vector<std::string> expected = kNozzlePages;
        if (c.load_pages) expected.insert(expected.end(), {"B_AC0033", "B_AC0034", "B_AC0035"});
        EXPECT_EQ(f.keys(), expected) << c.item224;
        EXPECT_EQ(count_lines(f.run.zto_lines(), kComponentBreakLine), c.load_pages ? 2 : 1) << c.item224;
    }
}

// Page 1 as written: the neck as a cylinder, values as stored with the
// run's unit labels (US: F, psi, in; SI: C, N/mm2, bar, mm), laid on the
// template's columns 43 and 63 (left-aligned, value and unit one field).
TEST(NozzleSection, NeckPageAsWritten) {
    struct Case {
        std::int64_t units;
        std::vector<std::pair<int, float>> words;  // cylinder words at 80 + k
        std::vector<std::string> lines;            // page lines 6-16, columns 1-79
    };
    auto row = [](const std::string& label, const std::string& first, const std::string& second = "") {
        std::string line = label;
        line.resize(42, ' ');
        line += first;
        if (!second.empty()) {
            line.resize(62, ' ');
            line += second;
        }
        return line;
    };
    // US: 400 F design, K 20,000 psi (17,100 at 70 F), 150 psi design and 195
    // psi test, S 1.5 and 1.1; 6.625 in neck, v 1, c2 0.1 in, c1 0.05 in;
    // required 0.09 in (design) and 0.08 in (test), actual 0.28 in.
    // SI (design code 1): the same figures in C, N/mm2 and mm, the pressures
    // stored in N/mm2 as the side holds them, shown so.
    const std::vector<std::pair<int, float>> us = {{98, 400.0f}, {86, 20000.0f}, {121, 17100.0f}, {56, 150.0f},
                                                   {129, 195.0f}, {110, 1.5f},   {125, 1.1f},     {85, 6.625f},
                                                   {82, 1.0f},   {93, 0.1f},     {112, 0.05f},    {83, 0.09f},
                                                   {126, 0.08f}, {84, 0.28f}};
    const std::vector<std::pair<int, float>> si = {{98, 204.0f}, {86, 137.9f}, {121, 117.9f}, {56, 1.034f},
                                                   {129, 1.345f}, {110, 1.5f},  {125, 1.1f},    {85, 168.3f},
                                                   {82, 0.85f},  {93, 3.0f},    {112, 1.2f},    {83, 2.29f},
                                                   {126, 2.03f}, {84, 7.11f}};
    const Case cases[] = {
        {1, us,
         {row(" Temperature ..................... t", "400 F", "70 F"),
          row(" Strength value .................. K", "20000 psi", "17100 psi"),
          row(" Pressure ........................ p", "150 psi", "195 psi"),
          row(" Safety factor ................... S", "1.5", "1.1"),
          row(" Outside diameter ................ Da", "6.625 in"),
          row(" Weld joint factor ............... v", "1"),
          row(" Corrosion allowance ............. c2", "0.1 in"),
          row(" Wall thickness allowance ........ c1", "0.05 in"),
          "   s = Da p / (2 K/S v + p) + c1 + c2         (p and K in one unit)",
          row(" Required wall thickness ......... s", "0.0900 in", "0.0800 in"),
          row(" Actual wall thickness ........... se", "0.28 in")}},
        {2, si,
         {row(" Temperature ..................... t", "204 C", "20 C"),
          row(" Strength value .................. K", "137.9 N/mm2", "117.9 N/mm2"),
          row(" Pressure ........................ p", "1.03 N/mm2", "1.35 N/mm2"),
          row(" Safety factor ................... S", "1.5", "1.1"),
          row(" Outside diameter ................ Da", "168.3 mm"),
          row(" Weld joint factor ............... v", "0.85"),
          row(" Corrosion allowance ............. c2", "3 mm"),
          row(" Wall thickness allowance ........ c1", "1.2 mm"),
          "   s = Da p / (2 K/S v + p) + c1 + c2         (p and K in one unit)",
          row(" Required wall thickness ......... s", "2.29 mm", "2.03 mm"),
          row(" Actual wall thickness ........... se", "7.11 mm")}},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        B_LINEM(c.units);
        UNIT_SYSTEM() = UNIT_SYSTEM_SLOT() = static_cast<float>(c.units);
        DESIGN_CODE() = 1.0f;
        ZMAT(comp::kNozzleFirst) = 1.0f;
        std::vector<std::pair<int, float>> words = c.words;
        store_reinforcement(91, words);
        B_ONOZ("DO ", 1);
        const auto lines = f.run.zto_lines();
        // The first page: its page break, then its lines.
        auto first = std::find(lines.begin(), lines.end(), std::string(kPageBreakLine));
        ASSERT_NE(first, lines.end());
        std::vector<std::string> page;
        for (auto it = first + 1; it != lines.end() && page.size() < 16; ++it) {
            std::string text = it->substr(0, std::min<std::size_t>(it->find('\t'), 79));
            text.erase(text.find_last_not_of(' ') + 1);
            page.push_back(text);
        }
        ASSERT_GE(page.size(), 16u);
        EXPECT_EQ(page[0], " " + trimmed_field(std::string(frame_component_name(61)))) << c.units;
        EXPECT_EQ(page[3], " Material .....") << c.units;  // no material: a single blank
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(page[i + 5], c.lines[i]) << c.units << " line " << i + 6;
    }
}

// Allowances and walls keep three significant digits where two decimals
// would hide them: c1 = 12.5 % of a 0.322 in wall is 0.0403 in (not 0.04),
// the vessel's c1 0.0197 in (not 0.02), the corrosion allowance 0.125 in;
// in mm 0.5 and 1.5 stay as they are.
TEST(NozzleSection, AllowancesAndWallsKeepThreeSignificantDigits) {
    struct Case {
        int units;
        float mill, vessel_c1, nozzle_wall, corrosion;
        const char *mill_shown, *vessel_c1_shown, *wall_shown, *corrosion_shown;
    };
    const Case cases[] = {
        {1, 0.0403f, 0.0197f, 0.322f, 0.125f, "0.0403 in", "0.0197 in", "0.322 in", "0.125 in"},
        {2, 0.5f, 1.5f, 8.18f, 3.0f, "0.5 mm", "1.5 mm", "8.18 mm", "3 mm"},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        B_LINEM(c.units);
        UNIT_SYSTEM() = UNIT_SYSTEM_SLOT() = static_cast<float>(c.units);
        ZMAT(comp::kNozzleFirst) = 1.0f;
        // The neck's cylinder record starts after word 80: c2 is word 13, c1 word 32.
        store_reinforcement(91, {{80 + 32, c.mill}, {80 + 13, c.corrosion}, {52, c.vessel_c1}, {50, c.nozzle_wall}});
        B_ONOZ("DO ", 1);
        ASSERT_NE(f.page("B_DN0012"), nullptr);
        ASSERT_NE(f.page("B_DN0019"), nullptr);
        EXPECT_EQ(f.named("B_DN0012", "c2"), c.corrosion_shown) << c.units;
        EXPECT_EQ(f.named("B_DN0012", "c1"), c.mill_shown) << c.units;
        EXPECT_EQ(f.named("B_DN0019", "c1-vessel"), c.vessel_c1_shown) << c.units;
        EXPECT_EQ(f.named("B_DN0019", "c1-nozzle"), c.mill_shown) << c.units;
        EXPECT_EQ(f.named("B_DN0019", "sS"), c.wall_shown) << c.units;
    }
}

// Each pass names the range it searched, so a pad used outside it stands
// explained: the first pass raises the host wall from sA to the wall the
// rule asks for, rounded up by the first increment (sA 0.375 + 0.1875 added
// = 0.5625 in; 10 + 5 = 15 mm); the second grows the pad from 0 in those
// steps until the check holds (0.1875 in, 3 of 0.0625; 5 mm, 5 of 1 mm). A
// pass that needed nothing says so; where no pad is allowed the second
// pass thickens the host wall. The pass's pad figures keep four decimals
// in inches (0.1875, not 0.19).
TEST(NozzleSection, EachPassNamesTheRangeItSearched) {
    struct Case {
        int units;
        float increment, host, added, pad, no_pad;
        const char *wall, *padded, *thickness;
    };
    const Case cases[] = {
        {1, 0.0625f, 0.375f, 0.1875f, 0.1875f, 0.0f,
         "Host wall searched from sA 0.375 in to 0.5625 in, rounded up by 0.0625 in",
         "Pad thickness searched from 0 to 0.1875 in, in steps of 0.0625 in", "0.1875"},
        {2, 1.0f, 10.0f, 5.0f, 5.0f, 0.0f, "Host wall searched from sA 10 mm to 15 mm, rounded up by 1 mm",
         "Pad thickness searched from 0 to 5 mm, in steps of 1 mm", "5"},
        {1, 0.0625f, 0.5f, 0.0f, 0.0f, 0.0f, "Host wall searched from sA 0.5 in: it holds as it is",
         "Pad thickness searched from 0: the opening holds without a pad", "0"},
        {1, 0.0625f, 0.375f, 0.125f, 0.125f, 4.0f,
         "Host wall searched from sA 0.375 in to 0.5 in, rounded up by 0.0625 in",
         "Added wall (no pad allowed) searched from 0 to 0.125 in, in steps of 0.0625 in", "0.125"},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        B_LINEM(c.units);
        UNIT_SYSTEM() = UNIT_SYSTEM_SLOT() = static_cast<float>(c.units);
        RUN_CONTROL(rc::kRound1) = c.increment;
        ZMAT(comp::kNozzleFirst) = 1.0f;
        // Words 49 sA, 61 the first pass's added wall, 54 and 62 the second
        // pass's pad thickness and the first's width, 16 the width basis.
        store_reinforcement(91, {{49, c.host}, {61, c.added}, {54, c.pad}, {16, c.no_pad}});
        B_ONOZ("DO ", 1);
        EXPECT_EQ(f.named("B_DN0070", "searched"), c.wall) << c.units;
        EXPECT_EQ(f.named("B_DN0066", "searched"), c.padded) << c.units;
        EXPECT_EQ(f.named("B_DN0066", "thickness-pass"), c.thickness) << c.units;
    }
}

// The design and test pressures of pages 1 and 2: the reinforcement and the
// neck's wall rule keep them as the side holds them, and the pages show them
// as stored under that unit's label: 150 psi, 1.5 N/mm2, and under design
// code 3 bar. Page 2 shows both values before the one label.
TEST(NozzleSection, PressuresUnderTheLabelOfTheirUnit) {
    struct Case {
        int units;
        float code;
        float stored;
        const char* number;
        const char* label;
    };
    const Case cases[] = {{1, 1, 150.0f, "150", "psi"}, {2, 1, 1.5f, "1.5", "N/mm2"}, {2, 3, 15.0f, "15", "bar"}};
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        B_LINEM(c.units);
        UNIT_SYSTEM() = UNIT_SYSTEM_SLOT() = static_cast<float>(c.units);
        DESIGN_CODE() = c.code;
        ZMAT(comp::kNozzleFirst) = 1.0f;
        // Design pressure (56), the test pressure of the neck's cylinder word
        // 49 (129) and of the reinforcement (134).
        store_reinforcement(91, {{56, c.stored}, {129, c.stored}, {134, c.stored}});
        B_ONOZ("DO ", 1);
        const std::string what = std::to_string(c.units) + " code " + std::to_string(static_cast<int>(c.code));
        const std::string shown = std::string(c.number) + " " + c.label;
        ASSERT_NE(f.page("B_DN0012"), nullptr);
        EXPECT_EQ(f.named("B_DN0012", "p", 1), shown) << what;
        EXPECT_EQ(f.named("B_DN0012", "p", 2), shown) << what;
        ASSERT_NE(f.page("B_DN0019"), nullptr);
        EXPECT_EQ(f.named("B_DN0019", "p"), c.number) << what;
        EXPECT_EQ(f.named("B_DN0019", "p", 2), c.number) << what;
        EXPECT_EQ(f.named("B_DN0019", "unit", 4), c.label) << what;
    }
}
