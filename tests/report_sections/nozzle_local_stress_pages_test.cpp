// The local-stress pages of the WRC Bulletin 107 method: the page lists of a
// round nozzle and a rectangular or square attachment on a cylinder and of a
// nozzle on a sphere, the point order of the stress tables, the notes, the
// breaks between nozzles and the unit labels of a metric run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/component_store.h"
#include "common/wrc_fit_flags.h"
#include "common/wrc_input.h"
#include "report/line_output.h"
#include "report/output_markers.h"
#include "report_sections/nozzles_supports/nozzle_local_stress_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

using Words = std::vector<std::pair<int, float>>;

// A local-stress section: a nozzle of 6.625 in OD on a cylinder (US), the
// Au..Dl words of the P membrane array (9-16) set to 1..8 so that the point
// order shows, and the cylinder's second P chart value (word 237) 0.5.
Words section_words(Words changes = {}) {
    Words words = {{1, 0.5f},     {2, 24.0f},    {3, 0.24f},    {6, 3.3125f},  {8, 1.25f},   {225, 0.1234f},
                   {237, 0.5f},   {243, 12000.f}, {249, 40000.f}, {250, 0.5f},  {254, 0.125f}, {255, 2.0f},
                   {259, 6.625f}, {263, 0.432f}, {273, 150.0f},  {274, 12.0f}, {275, 300.0f}, {276, 1.0f},
                   {277, 30000.f}, {278, 1.0f},  {283, 0.0f},    {320, 23.5f}, {321, 24.5f},  {322, 1.5f},
                   {323, 20000.f}};
    for (int k = 0; k < 8; ++k) words.emplace_back(9 + k, static_cast<float>(k + 1));
    for (const auto& c : changes) {
        bool found = false;
        for (auto& wv : words)
            if (wv.first == c.first) wv.second = c.second, found = true;
        if (!found) words.push_back(c);
    }
    return words;
}

void store_local_stresses(std::int64_t nozzle, const Words& words) {
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    for (const auto& [w, v] : words) COMPONENT_RECORD(w) = v;
    const std::int64_t outside = 319;  // words 257-258: the nozzle diameter is the outside one
    std::memcpy(&COMPONENT_RECORD(257), &outside, sizeof outside);
    std::int64_t flag = 0;
    DSKIO(store::kStore, store::kFromRecord, 5, nozzle + 127, flag);
}

// Writes the local-stress report of nozzle 61 holding `words`, in US (1) or
// SI (2) units; returns the writer's flag (1 when it wrote a page).
std::int64_t write_one_nozzle(const Words& words, std::int64_t units = 1) {
    B_LINEM(units);
    store_local_stresses(61, words);
    std::int64_t wrote = 0;
    B_WRCRPT("DO ", wrote);
    return wrote;
}

// The report as "PB" (page break), "CB" (component break) and "P" for the
// first line of each local-stress page.
std::vector<std::string> outline(const std::vector<std::string>& zto_lines) {
    std::vector<std::string> out;
    for (const std::string& line : zto_lines) {
        std::string text = line.substr(0, line.find('\t'));
        text.erase(text.find_last_not_of(' ') + 1);
        if (text == kPageBreakLine) out.push_back("PB");
        if (text == kComponentBreakLine) out.push_back("CB");
        if (text.rfind(" LOCAL STRESSES - WRC BULLETIN 107 - ", 0) == 0) out.push_back("P");
    }
    return out;
}

}  // namespace

// Round nozzle on a cylinder: seven pages, a heading before list positions
// 1, 3, 5 and 7; the P membrane row prints words 9-16 = 1..8 as 1 3 5 7, the
// second chart value 0.5 (word 237), then 2 4 6 8; the two load-row pages are
// the two directions.
TEST(NozzleLocalStressPages, RoundNozzleOnACylinder) {
    PageFixture f({"B_AC"});
    EXPECT_EQ(write_one_nozzle(section_words()), 1);
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_AC0052", "B_AC0053", "B_AC0054", "B_AC0055", "B_AC0054",
                                                  "B_AC0055", "B_AC0056"}));
    f.expect_templates_match();
    EXPECT_EQ(outline(f.run.zto_lines()),
              (std::vector<std::string>{"PB", "P", "P", "PB", "P", "P", "PB", "P", "P", "PB", "P"}));
    const CapturedPage* rows = f.page("B_AC0054");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(f.named("B_AC0054", "chart"), "0.1234");
    EXPECT_EQ(f.named_marks("B_AC0054", "P-membrane", 1, 8),
              (std::vector<std::string>{"1", "3", "5", "7", "2", "4", "6", "8"}));
    EXPECT_EQ(f.named("B_AC0054", "cd"), "0.5");
    EXPECT_EQ(f.named("B_AC0054", "direction"), "Circumferential direction");
    EXPECT_EQ(f.named("B_AC0054", "direction", 1, 2), "Longitudinal direction");
    EXPECT_EQ(f.named("B_AC0052", "diameter-label"), "OD");
    EXPECT_EQ(f.named("B_AC0053", "beta-formula"), "0.875*ro/Rm");
    // No page number of the nozzle's own: the printed sheet carries the one to cite.
    EXPECT_EQ(f.named("B_AC0053", "page"), "<none>");
    EXPECT_EQ(f.named("B_AC0053", "pages"), "<none>");
}

// The page list and the attachment texts by shell kind and attachment.
TEST(NozzleLocalStressPages, PageListsByShellAndAttachment) {
    struct Case {
        const char* what;
        Words changes;
        std::vector<std::string> keys;
        const char* label;          // field 12 of the general page
        const char* diameter;       // field 13 of the general page
    };
    const Case cases[] = {
        {"rectangle C1 2, C2 3",
         {{255, 3.0f}, {269, 2.0f}, {270, 3.0f}},
         {"B_AC0052", "B_AC0053", "B_AC0066", "B_AC0054", "B_AC0055", "B_AC0054", "B_AC0055", "B_AC0056"},
         "C1",
         "2.0 in"},
        {"square C1 = C2",
         {{255, 3.0f}, {269, 2.0f}, {270, 2.0f}},
         {"B_AC0052", "B_AC0053", "B_AC0054", "B_AC0055", "B_AC0054", "B_AC0055", "B_AC0056"},
         "C1",
         "2.0 in"},
        {"sphere, square attachment",
         {{276, 2.0f}, {255, 3.0f}, {269, 2.0f}, {270, 2.0f}},
         {"B_AC0057", "B_AC0058", "B_AC0059", "B_AC0060", "B_AC0059", "B_AC0060", "B_AC0061"},
         "C1",
         "6.625 in"},
        {"shell kind 0: the general page once", {{276, 0.0f}}, {"B_AC0052"}, "OD", "6.625 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageFixture f({"B_AC"});
        write_one_nozzle(section_words(c.changes));
        EXPECT_EQ(f.keys(), c.keys);
        f.expect_templates_match();
        ASSERT_FALSE(f.pages.empty());
        EXPECT_EQ(f.named(f.pages.front().key, "diameter-label"), c.label);
        EXPECT_EQ(f.named(f.pages.front().key, "diameter"), c.diameter);
    }
}

// Square attachment: the beta formula reads C1/Rm; a sphere's load rows carry
// no second chart values (eight point values follow each chart value).
TEST(NozzleLocalStressPages, FormulaTextsAndSphereRows) {
    PageFixture f({"B_AC"});
    B_LINEM(1);
    store_local_stresses(61, section_words({{255, 3.0f}, {269, 2.0f}, {270, 2.0f}}));
    store_local_stresses(62, section_words({{276, 2.0f}, {255, 4.0f}}));
    std::int64_t wrote = 0;
    B_WRCRPT("DO ", wrote);
    EXPECT_EQ(f.named("B_AC0053", "beta-formula"), "C1/Rm");
    EXPECT_EQ(f.named("B_AC0058", "gamma-formula"), "rm/0.875*t");
    EXPECT_EQ(f.named("B_AC0058", "U-formula"), "C1/(0.875*SQRT(Rm*T))");
    ASSERT_NE(f.page("B_AC0059"), nullptr);
    EXPECT_EQ(f.named_marks("B_AC0059", "P-membrane", 1, 8),
              (std::vector<std::string>{"1", "3", "5", "7", "2", "4", "6", "8"}));
    EXPECT_EQ(f.named("B_AC0059", "direction"), "First direction (meridional)");
}

// The over-stress note: an intensity equal to the allowable is no
// over-stress; one above it shows the note. The chart-range note follows the
// flag of its own nozzle only.
TEST(NozzleLocalStressPages, Notes) {
    PageFixture f({"B_AC"});
    B_LINEM(1);
    WRC_FIT_FLAGS(1) = 1;
    store_local_stresses(61, section_words({{217, 30000.f}}));
    store_local_stresses(62, section_words({{218, 30000.5f}}));
    std::int64_t wrote = 0;
    B_WRCRPT("DO ", wrote);
    const std::string over = trimmed_field(std::string(bvos_at(6560, 80)));
    const std::string range = trimmed_field(std::string(bvos_at(7440, 80)));
    EXPECT_FALSE(over.empty());
    EXPECT_FALSE(range.empty());
    EXPECT_EQ(f.named("B_AC0056", "note"), "");
    EXPECT_EQ(f.named("B_AC0056", "note", 1, 2), over);
    EXPECT_EQ(f.named("B_AC0053", "note"), range);
    EXPECT_EQ(f.named("B_AC0053", "note", 1, 2), "");
    f.expect_templates_match();
}

// Breaks: none for a section without stresses (flag 0), one between two
// nozzles (flag 1, the caller closes), and a second call starts again
// without a break before its first nozzle.
TEST(NozzleLocalStressPages, BreaksAndFlag) {
    {
        PageFixture f({"B_AC"});
        Words zero = section_words();
        for (auto& wv : zero)
            if (wv.first >= 9 && wv.first <= 158) wv.second = 0.0f;
        store_local_stresses(61, zero);
        std::int64_t wrote = 7;
        B_WRCRPT("DO ", wrote);
        EXPECT_EQ(wrote, 0);
        EXPECT_TRUE(f.pages.empty());
        EXPECT_TRUE(outline(f.run.zto_lines()).empty());
    }
    PageFixture f({"B_AC"});
    store_local_stresses(61, section_words());
    store_local_stresses(66, section_words());
    for (int call = 1; call <= 2; ++call) {
        std::int64_t wrote = 0;
        B_WRCRPT("DO ", wrote);
        EXPECT_EQ(wrote, 1);
    }
    // Seven pages a nozzle (headings before four of them); the one break
    // of each call stands between its two nozzles.
    std::vector<std::string> one_call = {"PB", "P", "P", "PB", "P", "P", "PB", "P", "P", "PB", "P"};
    std::vector<std::string> expected = one_call;
    expected.push_back("CB");
    expected.insert(expected.end(), one_call.begin(), one_call.end());
    const std::vector<std::string> call = expected;
    expected.insert(expected.end(), call.begin(), call.end());
    EXPECT_EQ(outline(f.run.zto_lines()), expected);
}

// A metric run (SI): the unit labels of lengths, stresses, forces and
// moments; the .ZTO line of the radial load worked out from the template.
TEST(NozzleLocalStressPages, MetricLabels) {
    PageFixture f({"B_AC"});
    write_one_nozzle(section_words({{243, 53378.f}, {273, 1.0342f}, {274, 304.8f}, {249, 4519.3e3f}}), 2);
    ASSERT_NE(f.page("B_AC0053"), nullptr);
    EXPECT_EQ(f.named("B_AC0053", "P"), "53378 N");
    EXPECT_EQ(f.named("B_AC0053", "Rm"), "304.8 mm");
    EXPECT_EQ(f.named("B_AC0053", "Mc"), "4519300 N*mm");
    EXPECT_EQ(f.named("B_AC0052", "P"), "1.03 N/mm2");
}

// The .ZTO line of the radial load and the mean radius (US): P = 12,000 lbf
// laid from the mark in column 28, Rm = 12 in from the mark in column 70
// (both left-aligned marks, value and unit label one field).
TEST(NozzleLocalStressPages, LoadLineAsWritten) {
    PageFixture f({"B_AC"});
    write_one_nozzle(section_words());
    std::string line;
    for (const std::string& l : f.run.zto_lines())
        if (l.rfind(" Radial load ", 0) == 0) line = l.substr(0, l.find('\t'));
    std::string expected = " Radial load .......... P  ";
    expected += "12000 lbf";
    expected.resize(70, ' ');
    expected.replace(44, 21, "Mean shell radius .. ");
    expected.replace(65, 5, "Rm  ");
    expected += "12.0 in";
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line, expected);
}
