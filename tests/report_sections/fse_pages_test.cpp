// The flexible-shell-element pages of the tubesheet section: the joint data
// and stress summary (B_FSERPT) and the result tables of one column set
// (B_FSETAB), from fixtures of THICK_JOINT_SUMMARY, the joint spring rates
// of the fixed-tubesheet analysis and TS_COM_RESULTS, in US customary and SI
// runs; and the shipped thick-joint example run with its load cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/load_case_component_data.h"
#include "common/run_control.h"
#include "common/thick_joint_summary.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/fse_summary.h"
#include "report_sections/tubesheet_section/fse_tables.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"

namespace {

using Strings = std::vector<std::string>;

constexpr float kSa240Type304 = 1124.0f;  // SA-240 Type 304 plate

struct FseFixture : PageFixture {
    // units: 1 US customary, 2 SI
    explicit FseFixture(int units = 1) : PageFixture({"B_TE"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        stage_asme_materials();
    }
    Strings fields(const std::string& key, int occurrence = 1) const {
        Strings out;
        if (const CapturedPage* p = page(key, occurrence))
            for (const std::string& f : p->fields) out.push_back(trimmed_field(f));
        return out;
    }
};

// An item of both sets: kind, location text, values 1-10 of set 1 (set 2
// takes each value plus `set_2_offset`), and the marks of both sets.
void set_item(int i, std::int16_t kind, const char* location, float first, float set_2_offset = 0.0f,
              char primary_1 = ' ', char primary_2 = ' ', char secondary_1 = ' ', char secondary_2 = ' ') {
    LoadCaseResultsBlock& r = TS_COM_RESULTS;
    r.kind(i) = kind;
    r.title1(i) = FixedText<kLoadCaseTitle>("not shown");
    r.title2(i) = FixedText<kLoadCaseTitle>(location);
    for (int v = 1; v <= kLoadCaseResults; ++v) {
        r.result(v)(1, i) = first + static_cast<float>(v);
        r.result(v)(2, i) = first + static_cast<float>(v) + set_2_offset;
    }
    r.primary_mark(1, i) = primary_1;
    r.primary_mark(2, i) = primary_2;
    r.secondary_mark(1, i) = secondary_1;
    r.secondary_mark(2, i) = secondary_2;
}

void set_joint(float s, float s_ps) {
    THICK_JOINT_SUMMARY.allowable = s;
    THICK_JOINT_SUMMARY.secondary_limit = s_ps;
}

// The K(s, k) of every kind start from 1e-20, as the check leaves a kind
// without items.
void clear_kinds() {
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= kLoadCases; ++k) TS_COM_RESULTS.largest_primary(s, k) = 1e-20f;
}

}  // namespace

// --- B_FSERPT ------------------------------------------------------------------

// Joint data field by field: v+u fields in the run's units (conversion 00),
// the corrosion allowance twice, the spring rate of set 2 before that of set
// 1; then the summary page and the component break. A material number
// without a material gives a blank name.
TEST(FseSummary, JointDataFieldByField) {
    struct Case {
        int units;
        float values[20];  // temperature, pressure, S, S_PS, E, material value, 13 lengths, (unused)
        float rate_1, rate_2;
        Strings expected;
    };
    const Case cases[] = {
        // US: E00A1100 one decimal drops its zero (400.0 -> "400"); E00A0200 no
        // decimals; E00A8200 up to four decimals keeping "x.0"; spring rates
        // E00A0000 no decimals (4000.4 -> "4000").
        {1,
         {400, 150, 20000, 60000, 27900000, 1.25f, 23.25f, 25.5f, 0.375f, 0.5f, 0.125f, 0.125f, 10, 3, 0.5f, 1.5f, 2,
          1.25f, 2.5f, 0},
         4000.4f, 5000.0f,
         {"400 F", "150 psi", "20000 psi", "60000 psi", "27900000 psi", "1.25", "23.25 in", "25.5 in", "0.375 in",
          "0.5 in", "0.125 in", "0.125 in", "10.0 in", "3.0 in", "0.5 in", "1.5 in", "2.0 in", "1.25 in", "2.5 in",
          "5000 lbf/in", "4000 lbf/in"}},
        // SI: E00A1100 one decimal (204.44 -> "204.4"); E00A0200 two decimals
        // (1.034 -> "1.03", 137.9 -> "137.9"); E00A8200 two decimals without
        // trailing zeros (590.55, 9.6, 254).
        {2,
         {204.44f, 1.034f, 137.9f, 413.7f, 192000, 1.25f, 590.55f, 647.7f, 9.6f, 12.7f, 3.2f, 3.2f, 254, 76.2f,
          12.7f, 38.1f, 50.8f, 31.75f, 63.5f, 0},
         700.0f, 875.0f,
         {"204.4 C", "1.03 N/mm2", "137.9 N/mm2", "413.7 N/mm2", "192000 N/mm2", "1.25", "590.55 mm", "647.7 mm",
          "9.6 mm", "12.7 mm", "3.2 mm", "3.2 mm", "254 mm", "76.2 mm", "12.7 mm", "38.1 mm", "50.8 mm",
          "31.75 mm", "63.5 mm", "875 N/mm", "700 N/mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        FseFixture f(c.units);
        ThickJointSummaryBlock& j = THICK_JOINT_SUMMARY;
        j.joint_material = 0;
        j.design_temperature = c.values[0];
        j.design_pressure = c.values[1];
        j.allowable = c.values[2];
        j.secondary_limit = c.values[3];
        j.shell_modulus = c.values[4];
        j.joint_material_value = c.values[5];
        j.shell_inside_diameter = c.values[6];
        j.joint_inside_diameter = c.values[7];
        j.shell_thickness = c.values[8];
        j.joint_thickness = c.values[9];
        j.joint_corrosion = c.values[10];
        j.shell_length = c.values[12];
        j.outer_extension = c.values[13];
        j.outer_element_thickness = c.values[14];
        j.inner_flange_length = c.values[15];
        j.outer_flange_length = c.values[16];
        j.inner_knuckle_radius = c.values[17];
        j.outer_knuckle_radius = c.values[18];
        UHX_FIXED_WORK.joint_rate_1 = c.rate_1;
        UHX_FIXED_WORK.joint_rate_2 = c.rate_2;
        B_FSERPT("DO ", 3);
        EXPECT_EQ(f.keys(), (Strings{"B_TE0006", "B_TE0007"}));
        Strings expected = {""};  // no material: a blank name
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(f.fields("B_TE0006"), expected);
        f.expect_templates_match();
        const Strings outline = zto_outline(f.run.zto_lines(), {"B_TE0006", "B_TE0007"});
        EXPECT_EQ(outline, (Strings{"PB", "B_TE0006", "B_TE0007", "CB"}));
    }
}

TEST(FseSummary, MaterialNameOfTheJoint) {
    FseFixture f;
    THICK_JOINT_SUMMARY.joint_material = static_cast<std::int64_t>(kSa240Type304);
    B_FSERPT("DO ", 3);
    const Strings fields = f.fields("B_TE0006");
    ASSERT_FALSE(fields.empty());
    EXPECT_NE(fields[0].find("SA-240"), std::string::npos) << fields[0];
}

// The summary: the stress label, M1 to M10, and per kind K(1, k), K(2, k),
// the kind's allowable (1.5 S for kinds 2 and 3, S_PS for the others) and
// "*" when the larger K exceeds it.
TEST(FseSummary, KindsAgainstTheirAllowables) {
    struct Kind {
        int k;
        float set_1, set_2;
    };
    struct Case {
        int units;
        float s, s_ps;
        std::vector<Kind> kinds;  // the others stay at 1e-20
        Strings maxima;           // M1..M10 as shown
        Strings rows;             // 28 fields of kinds 1-7
    };
    const Case cases[] = {
        // S = 20000, 1.5 S = 30000, S_PS = 60000 psi: kind 1 at 60000 equals
        // its allowable (no mark); kind 2, 32000 > 30000 ("*") though set 1
        // (28000) is within; kind 3 at 30000 (no mark); kind 4 at 40000 is held
        // to S_PS (no mark); kind 6 at 60001 > 60000 ("*"); kinds 5 and 7
        // without items show 1e-20, printed "0", and no mark.
        {1, 20000, 60000,
         {{1, 60000, 60000}, {2, 28000, 32000}, {3, 30000, 29000}, {4, 40000, 1e-20f}, {6, 1e-20f, 60001}},
         {"1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000", "10000"},
         {"60000", "60000", "60000", "", "28000", "32000", "30000", "*", "30000", "29000", "30000", "",
          "40000", "0", "60000", "", "0", "0", "60000", "", "0", "60001", "60000", "*", "0", "0", "60000", ""}},
        // SI: S = 138, 1.5 S = 207, S_PS = 414 N/mm2, two decimals without
        // trailing zeros: kind 3 at 207.5 > 207 ("*"), kind 2 at 206.25 within.
        {2, 138, 414,
         {{2, 206.25f, 200.5f}, {3, 150, 207.5f}, {7, 414, 413.99f}},
         {"1.25", "2.25", "3.25", "4.25", "5.25", "6.25", "7.25", "8.25", "9.25", "10.25"},
         {"0", "0", "414", "", "206.25", "200.5", "207", "", "150", "207.5", "207", "*", "0", "0", "414", "",
          "0", "0", "414", "", "0", "0", "414", "", "414", "413.99", "414", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        FseFixture f(c.units);
        set_joint(c.s, c.s_ps);
        clear_kinds();
        for (const Kind& k : c.kinds) {
            TS_COM_RESULTS.largest_primary(1, k.k) = k.set_1;
            TS_COM_RESULTS.largest_primary(2, k.k) = k.set_2;
        }
        for (int v = 1; v <= kLoadCaseResults; ++v)
            TS_COM_RESULTS.largest_magnitude(v) = c.units == 1 ? 1000.0f * v : v + 0.25f;
        B_FSERPT("DO ", 3);
        Strings expected = {c.units == 1 ? "psi" : "N/mm2"};
        expected.insert(expected.end(), c.maxima.begin(), c.maxima.end());
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(f.fields("B_TE0007"), expected);
        f.expect_templates_match();
    }
}

// --- B_FSETAB ------------------------------------------------------------------

// Page sequence by item count: the whole part of the count, at most the 50
// items the block holds; none for 0 or less.
TEST(FseTables, PagesByItemCount) {
    struct Case {
        float count;
        int items;
    };
    const Case cases[] = {{3, 3}, {2.9f, 2}, {60, 50}, {50, 50}, {0, 0}, {0.5f, 0}, {-4, 0}, {NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        FseFixture f;
        set_joint(20000, 60000);
        for (int i = 1; i <= kLoadCaseItems; ++i) set_item(i, 1, "Shell", 100.0f * i);
        TS_COM_RESULTS.count = c.count;
        B_FSETAB("DO ", 3, 1);
        Strings expected = {"B_TE0001"};
        expected.insert(expected.end(), c.items, "B_TE0003");
        expected.push_back("B_TE0002");
        expected.insert(expected.end(), c.items, "B_TE0004");
        EXPECT_EQ(f.keys(), expected);
        f.expect_templates_match();
    }
    // 3 items in the report: head, rows, a new page, head, rows, no
    // component break of its own.
    FseFixture f;
    set_joint(20000, 60000);
    for (int i = 1; i <= 3; ++i) set_item(i, 1, "Shell", 100.0f * i);
    TS_COM_RESULTS.count = 3;
    B_FSETAB("DO ", 3, 1);
    const Strings outline = zto_outline(f.run.zto_lines(), {"B_TE0001", "B_TE0002"});
    EXPECT_EQ(outline, (Strings{"PB", "B_TE0001", "PB", "B_TE0002"}));
    const Strings zto = f.run.zto_lines();
    int rows = 0;
    for (const std::string& line : zto)
        if (line.rfind(" 1 Shell", 0) == 0) ++rows;
    EXPECT_EQ(rows, 6);
}

// Each set's title and values; the marks of the set; the note of either
// switch on both sets' heads; a set other than 2 acts as 1.
TEST(FseTables, ColumnSetsTitlesValuesAndMarks) {
    const std::string kSet1 = "Results of the corroded condition";
    const std::string kSet2 = "Results of the uncorroded condition";
    const std::string kNote = "** A stress exceeds its allowable stress";
    struct Case {
        int units;
        std::int64_t argument;
        std::int16_t primary_switch, secondary_switch;
        std::string title, note;
        Strings row_1_6;   // item 2 of the six-value table
        Strings row_7_10;  // item 2 of the four-value table
        Strings heads;     // 1.5 S, S_PS, label of B_TE0001
    };
    // Item 2: kind 2, "Inner K of the joint", values 1-10 of set 1 are
    // 30000 + v (set 2: + 5000); its six-value mark "*" in set 1 only, its
    // four-value mark "*" in set 2 only.
    const Strings set1_six = {"2", "Inner K of the joint", "30001", "30002", "30003", "30004", "30005", "30006", "*"};
    const Strings set1_four = {"2", "Inner K of the joint", "30007", "30008", "30009", "30010", ""};
    const Strings us_heads = {"30000", "60000", "psi"};  // 1.5 S = 30000 psi
    const Case cases[] = {
        {1, 1, 0, 0, kSet1, "", set1_six, set1_four, us_heads},
        {1, 2, 0, 1, kSet2, kNote,
         {"2", "Inner K of the joint", "35001", "35002", "35003", "35004", "35005", "35006", ""},
         {"2", "Inner K of the joint", "35007", "35008", "35009", "35010", "*"}, us_heads},
        // Any argument other than 2 acts as 1; the switch of the four-value
        // flags alone brings the note.
        {1, 0, 0, 1, kSet1, kNote, set1_six, set1_four, us_heads},
        {1, 7, 1, 0, kSet1, kNote, set1_six, set1_four, us_heads},
        // SI: S = 138 N/mm2, 1.5 S = 207; values 30000 + v + 0.125 show two
        // decimals rounded at the last ("30001.13").
        {2, 2, 1, 1, kSet2, kNote,
         {"2", "Inner K of the joint", "35001.13", "35002.13", "35003.13", "35004.13", "35005.13", "35006.13", ""},
         {"2", "Inner K of the joint", "35007.13", "35008.13", "35009.13", "35010.13", "*"},
         {"207", "414", "N/mm2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " set " + std::to_string(c.argument));
        FseFixture f(c.units);
        if (c.units == 1) set_joint(20000, 60000);
        else set_joint(138, 414);
        const float shift = c.units == 1 ? 0.0f : 0.125f;
        set_item(1, 1, "Shell", 100.0f);
        set_item(2, 2, "Inner K of the joint", 30000.0f + shift, 5000.0f, '*', ' ', ' ', '*');
        set_item(3, 7, "A location text longer than forty characters shown", 10.0f);
        TS_COM_RESULTS.count = 3;
        TS_COM_RESULTS.primary_flag = c.primary_switch;
        TS_COM_SECONDARY_FLAG = c.secondary_switch;
        B_FSETAB("DO ", 3, c.argument);
        Strings head = {c.title, c.heads[0], c.heads[1], c.note, c.heads[2]};
        EXPECT_EQ(f.fields("B_TE0001"), head);
        EXPECT_EQ(f.fields("B_TE0002"), (Strings{c.title, c.heads[2]}));
        EXPECT_EQ(f.fields("B_TE0003", 2), c.row_1_6);
        EXPECT_EQ(f.fields("B_TE0004", 2), c.row_7_10);
        // The location text: 24 characters in the first table, 40 in the second.
        ASSERT_EQ(f.fields("B_TE0003", 3).size(), 9u);
        EXPECT_EQ(f.fields("B_TE0003", 3)[1], "A location text longer t");
        EXPECT_EQ(f.fields("B_TE0004", 3)[1], "A location text longer than forty charac");
        f.expect_templates_match();
    }
}

// A switch set in one run never brings the note onto a later run's tables.
TEST(FseTables, SwitchesDoNotOutliveTheirRun) {
    {
        FseFixture f;
        TS_COM_RESULTS.primary_flag = 1;
        TS_COM_SECONDARY_FLAG = 1;
        B_FSETAB("DO ", 3, 1);
        ASSERT_EQ(f.fields("B_TE0001").size(), 5u);
        EXPECT_EQ(f.fields("B_TE0001")[3], "** A stress exceeds its allowable stress");
    }
    FseFixture later;  // a new run: the run reset puts the blocks back
    B_FSETAB("DO ", 3, 1);
    ASSERT_EQ(later.fields("B_TE0001").size(), 5u);
    EXPECT_EQ(later.fields("B_TE0001")[3], "");
    const Strings zto = later.run.zto_lines();
    for (const std::string& line : zto) EXPECT_EQ(line.find("exceeds its allowable"), std::string::npos) << line;
}

// --- The shipped example -----------------------------------------------------

namespace {

// Runs examples/BEM_FSE.ZTT through the host with the shipped load-case
// answers; `insert` is put after the line of input item 586. Returns the
// report's lines.
Strings run_fse_example(const std::string& insert = "") {
    TempFolder work;
    ScopedTmpdir temp;
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_FSE.ZTT");
    const auto at = text.find(",586,2");
    const auto end = at == std::string::npos ? at : text.find('\n', at);
    EXPECT_NE(end, std::string::npos);
    if (end != std::string::npos && !insert.empty()) text.insert(end + 1, insert + "\n");
    write_file(work.file("BEM_FSE.ZTT"), text);
    const std::string command = std::string(QEL_HOST_BINARY) + " --load-cases " + QEL_SOURCE_DIR +
                                "/examples/BEM_FSE.load-cases.txt " + work.file("BEM_FSE.ZTT") + " >/dev/null 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str())));
    const std::string zto = read_file(work.file("BEM_FSE.ZTO"));
    Strings lines;
    lines = zto_text_lines(zto);
    return lines;
}

// The outline of the tubesheet section from the page break before the joint
// data to the section's end.
Strings fse_outline(const Strings& lines) {
    auto end = std::find(lines.begin(), lines.end(), " FLEXIBLE SHELL ELEMENT - JOINT DATA                                TEMA RCB-8");
    end = std::find(end, lines.end(), "[Section End]");
    const Strings outline =
        zto_outline(Strings(lines.begin(), end), {"B_TE0006", "B_TE0007", "B_TE0001", "B_TE0002"});
    const auto first = std::find(outline.begin(), outline.end(), "B_TE0006");
    if (first == outline.end() || first == outline.begin()) return {};
    return Strings(first - 1, outline.end());
}

int count_lines(const Strings& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line == text ? 1 : 0;
    return n;
}

}  // namespace

// The thick joint through the load-case component with its answers: every
// page of both routines in the report, with the component's values; item
// 331 = 2 adds the tables of set 2 after a component break.
TEST(FseExample, PagesWithTheComponentsAnswers) {
    const Strings one_set = run_fse_example();
    EXPECT_EQ(fse_outline(one_set),
              (Strings{"PB", "B_TE0006", "B_TE0007", "CB", "PB", "B_TE0001", "PB", "B_TE0002"}));
    // The example's joint: SA-516 Gr. 70, S = 20000 psi at 300 F, S_PS = 3 S.
    EXPECT_EQ(count_lines(one_set, " Allowable stress S of the joint .............. 20000 psi"), 1);
    EXPECT_EQ(count_lines(one_set, " Joint spring rate, uncorroded (set 2) ........ 2500000 lbf/in"), 1);
    // Kind 2: "Shell at the joint" with value 2 = 31400 psi > 1.5 S = 30000
    // psi; its "Outer K" item (23400) is a knuckle and stays out of K(s, 2).
    EXPECT_EQ(count_lines(one_set, "   2                 31400         31400            30000  *"), 1);
    EXPECT_EQ(count_lines(one_set, " 2 Shell at the joint           9800   31400    8700   -2500    7200    6100 *"), 1);
    EXPECT_EQ(count_lines(one_set, " 7 Outer K of the joint                       45600   48800   35700   37400"), 1);
    EXPECT_EQ(count_lines(one_set, " ** A stress exceeds its allowable stress"), 1);
    // Once on each set table, and once on the code report's dimension page.
    EXPECT_EQ(count_lines(one_set, " Results of the corroded condition"), 3);

    const Strings two_sets = run_fse_example("\"Tubesheets\",\"2: two result sets\",\"\",\"1\",331,2");
    EXPECT_EQ(fse_outline(two_sets), (Strings{"PB", "B_TE0006", "B_TE0007", "CB", "PB", "B_TE0001", "PB",
                                              "B_TE0002", "CB", "PB", "B_TE0001", "PB", "B_TE0002"}));
    EXPECT_EQ(count_lines(two_sets, " Results of the uncorroded condition"), 3);
    EXPECT_EQ(count_lines(two_sets, " 2 Shell at the joint           9800   31400    8700   -2500    7200    6100 *"), 2);
}
