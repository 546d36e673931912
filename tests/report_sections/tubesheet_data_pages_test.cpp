// The data pages and the stress table of a TEMA fixed tubesheet: which pages
// go out, their headings, the values converted for display and the "*" marks
// of stresses over their allowables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/run_control.h"
#include "common/raw_input.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/vocabularies.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "report_sections/frame/tubesheet_data_pages.h"
#include "tubesheets/shared/fixed_shared_values.h"

namespace {

// Word w of record r of the stored section.
float& rw(int record, int word) { return COMPONENT_WORKAREA(100 * (record - 1) + word); }

struct DataFixture : PageFixture {
    // unit system: 1 US customary, 2 SI, 3 metric (kgf)
    explicit DataFixture(int units = 1) : PageFixture({"B_MA", "B_MB"}) {
        B_LINEM(units);
        ZTKS(slot::kShellSide) = static_cast<float>(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        for (int word = 1; word <= 600; ++word) COMPONENT_WORKAREA(word) = 0.0f;
    }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    // The number a field starts with (a value and its unit share a field).
    double number(const std::string& key, std::size_t n) const {
        const std::string text = field(key, n);
        try {
            return std::stod(text);
        } catch (...) {
            ADD_FAILURE() << key << " field " << n << " is not a number: '" << text << "'";
            return NAN;
        }
    }
};

}  // namespace

// The pages and their order by double-tubesheet type, two-diameter shell and
// expansion-joint switch; every page matches its template.
TEST(TubesheetDataPages, PagesByTypeShellAndJoint) {
    struct Case {
        float double_type, eeq_side1, eeq_side2, joint_switch;
        std::int64_t tubesheet;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> tail = {"B_MB0021", "B_MB0022", "B_MB0023", "B_MB0024", "B_MB0025"};
    auto keys = [&](std::vector<std::string> head, bool joint) {
        head.insert(head.end(), tail.begin(), tail.end());
        if (joint) head.push_back("B_MB0026");
        return head;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 11, keys({"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        {1, 0, 0, 1, 11, keys({"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0055"}, true)},
        {5, 0, 0, 0, 12, keys({"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        {2, 0, 0, 0, 11, keys({"B_MB0080", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        {4, 0, 0, 0, 11, keys({"B_MB0080", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        // The two-diameter shell of the tubesheet's own side.
        {0, 3.5f, 0, 0, 11, keys({"B_MB0017", "B_MB0088", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        {0, 3.5f, 0, 0, 12, keys({"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        {0, 0, 3.5f, 0, 13, keys({"B_MB0017", "B_MB0088", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        {0, 3.5f, 0, 0, 14, keys({"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
        // A tubesheet number below 1 is tubesheet 11.
        {0, 3.5f, 0, 0, 0, keys({"B_MB0017", "B_MB0088", "B_MB0018", "B_MB0019", "B_MB0020"}, false)},
    };
    for (const Case& c : cases) {
        DataFixture f;
        ZDIMI(comp::kKettleReducer) = c.double_type;
        TSR_EEQ(1) = c.eeq_side1;
        TSR_EEQ(2) = c.eeq_side2;
        rw(4, 75) = c.joint_switch;
        B_DTSDAT("DO ", 3, c.tubesheet, 0);
        EXPECT_EQ(f.keys(), c.keys) << "type " << c.double_type << " tubesheet " << c.tubesheet;
        f.expect_templates_match();
        TSR_EEQ(1) = TSR_EEQ(2) = 0.0f;
        ZDIMI(comp::kKettleReducer) = 0.0f;
    }
}

// Alike tubesheets share the label "Tubesheet"; different ones show their
// own component names, on every page that has a heading.
TEST(TubesheetDataPages, HeadingByDiffersFlag) {
    for (std::int64_t t : {11, 12, 13, 14}) {
        for (std::int64_t differs : {0, 1}) {
            DataFixture f;
            B_DTSDAT("DO ", 3, t, differs);
            const std::string expected = differs == 1 ? trimmed_field(std::string(frame_component_name(t)))
                                                      : std::string("Both tubesheets, alike");
            ASSERT_FALSE(expected.empty());
            for (const char* key : {"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0020", "B_MB0021", "B_MB0025"})
                EXPECT_EQ(f.field(key, 1), expected) << key << " tubesheet " << t << " differs " << differs;
        }
    }
}

// Double types 2-4 list five materials: shell, head, outer tubesheet, inner
// tubesheet, tubes; welded types 2 and 3 check the extension against the
// outer tubesheet's allowable.
TEST(TubesheetDataPages, DoubleTubesheetMaterialsAndAllowable) {
    struct Case {
        float type, expected_b;
    };
    for (const Case& c : {Case{2, 17000}, Case{3, 17000}, Case{4, 15000}, Case{1, 15000}}) {
        DataFixture f;
        ZDIMI(comp::kKettleReducer) = c.type;
        COMPONENT_WORKAREA(397) = 15000.0f;
        TSR_DT_OUTER_ALLOW() = 17000.0f;
        B_DTSDAT("DO ", 3, 11, 0);
        EXPECT_DOUBLE_EQ(f.number("B_MB0018", 3), c.expected_b) << "type " << c.type;
        if (c.type >= 2) {
            EXPECT_DOUBLE_EQ(f.number("B_MB0080", 21), 17000.0) << "outer allowable";
        }
        ZDIMI(comp::kKettleReducer) = 0.0f;
        TSR_DT_OUTER_ALLOW() = 0.0f;
    }
}

// Display conversions, worked by hand:
//   r = A / G = 30 / 24 = 1.25; G = 0 gives 0.
//   M = 2.5E6 lb*in shows 2500000 (US); 2.5E6 N*mm shows 2500 N*m (SI).
//   dL stored -0.012 shows 0.012 (in); -0.012 mm shows 0.01 (two decimals).
//   Es stored 29 (millions) shows 29000000; alpha 7.27 (millionths) shows 7.27
//   under "1E-6 in/in/F" (seven decimals, 0.0000073, ran into the label).
TEST(TubesheetDataPages, ConvertedValues) {
    struct Case {
        int units;
        float g, expected_r, expected_m;
    };
    for (const Case& c : {Case{1, 24, 1.25f, 2500000}, Case{2, 24, 1.25f, 2500}, Case{3, 0, 0, 2500}}) {
        DataFixture f(c.units);
        COMPONENT_WORKAREA(453) = 30.0f;
        COMPONENT_WORKAREA(349) = c.g;
        COMPONENT_WORKAREA(347) = 2.5e6f;
        COMPONENT_WORKAREA(398) = -0.012f;
        COMPONENT_WORKAREA(390) = 29.0f;
        COMPONENT_WORKAREA(393) = 7.27f;
        B_DTSDAT("DO ", 3, 11, 0);
        EXPECT_NEAR(f.number("B_MB0018", 6), c.expected_r, 1e-4) << "units " << c.units;
        EXPECT_NEAR(f.number("B_MB0018", 8), c.expected_m, 1e-3 * c.expected_m) << "units " << c.units;
        // Lengths of this field show 3 decimals in inches, 2 in millimetres.
        EXPECT_NEAR(f.number("B_MB0018", 13), c.units == 1 ? 0.012 : 0.01, 1e-6) << "units " << c.units;
        EXPECT_NEAR(f.number("B_MB0017", 23), 29000000.0, 1.0);
        EXPECT_NEAR(f.number("B_MB0017", 29), 7.27, 1e-9);
    }
}

// Without a given thickness (word 425) its four fields show "-"; the tables
// of cases 1 to 4 (words 351-354) are shown in case order, as every TEMA page
// numbers its columns.
TEST(TubesheetDataPages, LigamentPage) {
    DataFixture f;
    for (int c = 1; c <= 4; ++c) COMPONENT_WORKAREA(350 + c) = static_cast<float>(c);  // case c
    B_DTSDAT("DO ", 3, 11, 0);
    for (std::size_t n : {4, 5, 6, 7}) EXPECT_EQ(f.field("B_MB0019", n), "-");
    for (std::size_t c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(f.number("B_MB0019", 7 + c), static_cast<double>(c)) << c;
}

// Stars of the stress table: strict comparisons, compressive stresses by
// magnitude, the tube compressive allowable capped by a positive tube
// allowable, none against a zero allowable. Fields of case c: the value at
// 3 + 2 k and its star at 4 + 2 k (k = column 0..3, cases 1 to 4) in the
// rows starting at field 3 (shell tensile), 11, 19 and 27 (tube compressive).
TEST(TubesheetDataPages, StressStars) {
    struct Case {
        const char* name;
        int record, word;         // the stress of case 1
        float stress;
        int row_first_field;      // the row's first value field
        std::vector<std::pair<std::pair<int, int>, float>> words;  // allowables
        bool star;
    };
    const Case cases[] = {
        {"tensile shell at its allowable", 2, 63, 15000, 3, {{{4, 96}, 15000}}, false},
        {"tensile shell over its allowable", 2, 63, 15001, 3, {{{4, 96}, 15000}}, true},
        {"compressive shell over word 95", 2, 59, -9000, 11, {{{4, 95}, 8000}}, true},
        {"compressive shell under word 95", 2, 59, -7000, 11, {{{4, 95}, 8000}}, false},
        // The case's own compressive allowable (12000) capped by word 89.
        {"tube compressive against the capped allowable", 3, 7, -11000, 27, {{{4, 89}, 10000}}, true},
        {"tube compressive under the capped allowable", 3, 7, -9000, 27, {{{4, 89}, 10000}}, false},
        {"tube compressive with no allowable", 3, 7, -9000, 27, {}, false},
        {"tube tensile over its allowable", 3, 11, 10001, 19, {{{4, 89}, 10000}}, true},
    };
    for (const Case& c : cases) {
        DataFixture f;
        for (const auto& [rw_pair, v] : c.words) rw(rw_pair.first, rw_pair.second) = v;
        rw(c.record, c.word) = c.stress;
        TSR_SC_CASE(1) = c.row_first_field == 27 && !c.words.empty() ? 12000.0f : 0.0f;
        B_RPMB21("DO ", 11, 0);
        EXPECT_NEAR(f.number("B_MB0020", c.row_first_field), c.stress, 0.5) << c.name;
        EXPECT_EQ(f.field("B_MB0020", c.row_first_field + 1), c.star ? "*" : "") << c.name;
        // The other cases hold 0: never a star.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(f.field("B_MB0020", c.row_first_field + 1 + 2 * k), "") << c.name << " column " << k;
    }
}

// The tube compressive stresses of the four TEMA cases against each case's
// own allowable, on the stress table and on the tube longitudinal stress
// page alike (BEM_VLUG's values, psi): -12785 > 9344 (case 1) and -12015 >
// 11950 (case 3) are marked, -3679 < 9135 (case 2) and -2634 < 9910 (case
// 4) are not. The tube allowable 13400 caps none of them. Columns run 1 to 4:
// the marks stand in columns 1 and 3.
TEST(TubesheetDataPages, TubeCompressiveMarksOfEachCase) {
    DataFixture f;
    const float stress[5] = {0, -12785, -3679, -12015, -2634};
    const float allowable[5] = {0, 9344, 9135, 11950, 9910};
    for (int c = 1; c <= 4; ++c) {
        rw(3, 6 + c) = stress[c];
        TSR_SC_CASE(c) = allowable[c];
    }
    rw(4, 89) = 13400;
    rw(1, 15) = 1.0f;  // a joint factor: the closing pages follow
    B_RPMB21("DO ", 11, 0);
    const std::string expected[4] = {"*", "", "*", ""};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.field("B_MB0020", 28 + 2 * k), expected[k]) << "stress table, column " << k + 1;
        EXPECT_EQ(f.field("B_MB0028", 31 + 2 * k), expected[k]) << "tube page, column " << k + 1;
    }
}

// Where the calculation took a joint for them (record 5 word 4 = 1, Notes
// 535 etc.), the stresses of the cases without a joint over their
// allowables are marked "!", not "*": BEM_VLUG's -12785 > 9344 (case 1) and
// -12015 > 11950 (case 3). A case with the joint keeps "*" when it fails:
// case 2 here at -9500 > 9135; case 4, -2634 < 9910, is not marked. Each
// page's legend names the marks it shows, the failure's first; without a
// joint taken (word 0) the same stresses are failures, "*" alone.
TEST(TubesheetDataPages, MarksOfTheCasesWithoutAJoint) {
    const float stress[5] = {0, -12785, -9500, -12015, -2634};
    const float allowable[5] = {0, 9344, 9135, 11950, 9910};
    const std::string failed = "* stress exceeds its allowable";
    const std::string reason = "! exceeds its allowable without a joint: why the exchanger takes one (Note)";
    for (const float taken : {1.0f, 0.0f}) {
        DataFixture f;
        for (int c = 1; c <= 4; ++c) {
            rw(3, 6 + c) = stress[c];
            TSR_SC_CASE(c) = allowable[c];
        }
        rw(4, 89) = 13400;
        rw(1, 15) = 1.0f;  // a joint factor: the closing pages follow
        rw(5, 4) = taken;
        B_RPMB21("DO ", 11, 0);
        const std::string no_joint = taken == 1.0f ? "!" : "*";
        const std::string expected[4] = {no_joint, "*", no_joint, ""};  // cases 1 to 4
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(f.field("B_MB0020", 28 + 2 * k), expected[k]) << taken << " stress table, column " << k + 1;
            EXPECT_EQ(f.field("B_MB0028", 31 + 2 * k), expected[k]) << taken << " tube page, column " << k + 1;
        }
        EXPECT_EQ(f.field("B_MB0020", 57), failed) << taken;
        EXPECT_EQ(f.field("B_MB0020", 58), taken == 1.0f ? reason : "") << taken;
        EXPECT_EQ(f.field("B_MB0028", 47), failed) << taken;
        EXPECT_EQ(f.field("B_MB0028", 48), taken == 1.0f ? reason : "") << taken;
        // The shell page marks nothing: blank legend lines.
        EXPECT_EQ(f.field("B_MB0027", 58), "") << taken;
        EXPECT_EQ(f.field("B_MB0027", 59), "") << taken;
        f.expect_templates_match();
    }
}

// Columns run cases 1 to 4; per-condition values repeat 1, 1, 2, 2 (new, then
// corroded).
TEST(TubesheetDataPages, ColumnOrder) {
    DataFixture f;
    for (int c = 1; c <= 4; ++c) rw(1, 18 + c) = static_cast<float>(c);  // Fq
    rw(1, 23) = 10.0f;
    rw(1, 24) = 20.0f;
    // The shell's axial stiffness is kept as a tenth of it without pi, in
    // the joint cases 2 and 4 only: 133273 and 89260 (the double-tubesheet
    // example's) give Ks = 10 pi x 133273 = 4186895 and 10 pi x 89260 =
    // 2804186.
    rw(5, 55) = 133273.0f;
    rw(5, 57) = 89260.0f;
    B_RPMB21("DO ", 11, 0);
    // B_MB0022: heading, two labels, F shell at 4-7, Fq at 49-52.
    const double fq[] = {1, 2, 3, 4};
    const double f_shell[] = {10, 10, 20, 20};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(std::stod(f.named("B_MB0022", "Fq", static_cast<int>(k) + 1)), fq[k]) << k;
        EXPECT_DOUBLE_EQ(std::stod(f.named("B_MB0022", "F-shell", static_cast<int>(k) + 1)), f_shell[k]) << k;
    }
    // Cases 1 and 3 have no expansion joint: no spring rate, no stiffness.
    for (int mark : {1, 3}) {
        EXPECT_EQ(f.named("B_MB0022", "Sj", mark), "-") << mark;
        EXPECT_EQ(f.named("B_MB0022", "Ks", mark), "-") << mark;
    }
    EXPECT_NEAR(std::stod(f.named("B_MB0022", "Ks", 2)), 4186895.0, 2.0);
    EXPECT_NEAR(std::stod(f.named("B_MB0022", "Ks", 4)), 2804186.0, 2.0);
    f.expect_templates_match();
}

// Record 4 words 63 and 64: as stored in US units, /1000 (N*mm to N*m) in SI.
// 1.2E6 N*mm = 1200 N*m.
TEST(TubesheetDataPages, MomentsInSi) {
    for (int units : {1, 2}) {
        DataFixture f(units);
        rw(4, 63) = 1.2e6f;
        rw(4, 64) = 3.0e5f;
        rw(4, 75) = 1.0f;
        B_RPMB21("DO ", 11, 0);
        const double div = units == 1 ? 1.0 : 1000.0;
        EXPECT_NEAR(f.number("B_MB0023", 12), 1.2e6 / div, 1e-3 * 1.2e6 / div) << units;
        EXPECT_NEAR(f.number("B_MB0023", 11), 3.0e5 / div, 1e-3 * 3.0e5 / div) << units;
        f.expect_templates_match();
    }
}

// The .ZTO line of the design pressures on the template line
// " Design pressure     {        shell Ps           }  tube side Pt           }":
// unit label at column 22, values right-aligned ending at columns 50 and 76,
// shown as stored without trailing zeros.
//   US: Ps 150 psi -> "150", Pt 300 psi -> "300".
//   SI: Ps 1.5 N/mm2 -> "1.5", Pt 3 N/mm2 -> "3".
TEST(TubesheetDataPages, DesignPressureLineOnTheTemplate) {
    struct Case {
        int units;
        float ps, pt;
        const char *ps_text, *pt_text;
    };
    for (const Case& c : {Case{1, 150, 300, "150", "300"}, Case{2, 1.5f, 3, "1.5", "3"}}) {
        DataFixture f(c.units);
        COMPONENT_WORKAREA(407) = c.ps;
        COMPONENT_WORKAREA(409) = c.pt;
        B_DTSDAT("DO ", 3, 11, 0);
        const std::string unit = f.field("B_MB0017", 6);
        ASSERT_FALSE(unit.empty());
        std::string expected(80, ' ');
        auto lay = [&](int column, const std::string& text) { expected.replace(column - 1, text.size(), text); };
        lay(2, "Design pressure");
        lay(22, unit);
        lay(31, "shell Ps");
        lay(51 - static_cast<int>(std::string(c.ps_text).size()), c.ps_text);
        lay(53, "tube side Pt");
        lay(77 - static_cast<int>(std::string(c.pt_text).size()), c.pt_text);
        int found = 0;
        for (const std::string& line : f.run.zto_lines())
            if (line.rfind(" Design pressure", 0) == 0) {
                ++found;
                std::string text = line.substr(0, line.find('\t'));
                text.resize(80, ' ');
                EXPECT_EQ(text, expected) << "units " << c.units;
            }
        EXPECT_EQ(found, 1) << "units " << c.units;
    }
}

// ---- the closing pages (B_RPTMB) ----

namespace {

// The closing pages and page breaks of the report file, in order: each page
// is found by a title word of its template.
std::vector<std::string> closing_outline(const std::vector<std::string>& zto_lines) {
    const std::pair<const char*, const char*> titles[] = {
        {"SHELL LONGITUDINAL STRESS", "B_MB0027"}, {"TUBE LONGITUDINAL STRESS", "B_MB0028"},
        {"TUBE BUCKLING", "B_MB0029"},             {"TUBE-TO-TUBESHEET JOINT LOAD", "B_MB0030"},
        {"ALLOWABLE JOINT LOADS", "B_MB0031"},     {"SHEAR-BASED TERMS", "B_MB0121"},
        {"YIELD-BASED TERMS", "B_MB0156"},         {"INTERFACE PRESSURE (CONTINUED)", "B_MB0157"},
    };
    std::vector<std::string> outline;
    for (const std::string& line : zto_lines) {
        std::string text = line.substr(0, line.find('\t'));
        text.erase(text.find_last_not_of(' ') + 1);
        if (text == kPageBreakLine) outline.push_back("PB");
        for (const auto& [title, key] : titles)
            if (text.find(title) != std::string::npos) outline.push_back(key);
    }
    return outline;
}

constexpr int kCases[4] = {1, 2, 3, 4};

// A tubesheet with an expansion-joint factor and the joint-pressure method.
void closing_case(std::int64_t method, float j_case2 = 0.8f) {
    rw(1, 16) = j_case2;
    set_tjd_method(method);
}

}  // namespace

// No factor J above 0: no page, and the counters stay where they were (the
// next tubesheet's headings come as in a fresh run).
TEST(TubesheetClosingPages, NoPageWithoutAJointFactor) {
    const std::vector<std::string> fresh = {"B_MB0027", "PB", "B_MB0028", "B_MB0029", "PB",
                                            "B_MB0030", "B_MB0031", "PB", "B_MB0121"};
    for (const std::array<float, 4>& j : {std::array<float, 4>{0, 0, 0, 0}, std::array<float, 4>{-1, 0, -0.5f, 0}}) {
        DataFixture f;
        set_tjd_method(3);
        for (int c = 1; c <= 4; ++c) rw(1, 14 + c) = j[static_cast<std::size_t>(c - 1)];
        B_RPTMB("DO ", 11, 0);
        B_RPTMB("DO ", 12, 0);
        B_RPTMB("DO ", 11, 0);
        EXPECT_TRUE(f.pages.empty()) << j[0];
        rw(1, 18) = 0.5f;
        B_RPTMB("DO ", 11, 0);
        EXPECT_EQ(closing_outline(f.run.zto_lines()), fresh) << j[0];
    }
}

// Headings: one before every second page of the stream, which runs on over
// the tubesheets of a run; "B_MB0157" has a counter of its own.
TEST(TubesheetClosingPages, PagesAndHeadingsByMethod) {
    const std::vector<std::string> stream = {"B_MB0027", "PB", "B_MB0028", "B_MB0029", "PB",
                                             "B_MB0030", "B_MB0031", "PB"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = stream;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    {
        DataFixture f;
        closing_case(2);
        B_RPTMB("DO ", 11, 0);
        EXPECT_EQ(closing_outline(f.run.zto_lines()), with({"B_MB0156", "B_MB0157"}));
        B_RPTMB("DO ", 12, 0);
        std::vector<std::string> both = with({"B_MB0156", "B_MB0157"});
        const std::vector<std::string> second = with({"B_MB0156", "PB", "B_MB0157"});
        both.insert(both.end(), second.begin(), second.end());
        // The page writer breaks the second set's first page where its third
        // form would run past a sheet.
        EXPECT_TRUE(with_added_page_breaks(closing_outline(f.run.zto_lines()), both))
            << testing::PrintToString(closing_outline(f.run.zto_lines()));
        f.expect_templates_match();
    }
    for (std::int64_t method : {3, 0}) {
        DataFixture f;
        closing_case(method);
        B_RPTMB("DO ", 11, 0);
        EXPECT_EQ(f.keys(), method == 3 ? (std::vector<std::string>{"B_MB0027", "B_MB0028", "B_MB0029", "B_MB0030",
                                                                    "B_MB0031", "B_MB0121"})
                                        : (std::vector<std::string>{"B_MB0027", "B_MB0028", "B_MB0029", "B_MB0030",
                                                                    "B_MB0031", "B_MB0156", "B_MB0157"}))
            << method;
        f.expect_templates_match();
    }
}

// The counters start from their load-time values in every run: the same
// one-tubesheet run twice gives the same report file.
TEST(TubesheetClosingPages, RepeatedRunGivesTheSameFile) {
    std::vector<std::string> first;
    for (int run = 1; run <= 2; ++run) {
        DataFixture f;
        closing_case(2);
        B_RPTMB("DO ", 11, 0);
        const std::vector<std::string> outline = closing_outline(f.run.zto_lines());
        if (run == 1) first = f.run.zto_lines();
        else EXPECT_EQ(f.run.zto_lines(), first);
        EXPECT_EQ(std::count(outline.begin(), outline.end(), "PB"), 3) << "run " << run;
    }
}

// Stars of the closing stress pages. B_MB0027: shell tensile value/star of
// cases 1 to 4 at fields 8/9, 10/11, 12/13, 14/15, shell compressive at
// 21/22, 23/24, 25/26, 27/28. B_MB0028: tube compressive allowables at 26-29,
// stresses and stars at 30/31, 32/33, 34/35, 36/37.
TEST(TubesheetClosingPages, StressStars) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::pair<int, int>, float>> words;  // section words
        std::array<float, 4> sc;                                   // TSR_SC_CASE(1..4)
        const char* key;
        int star_field;
        bool star;
    };
    const Case cases[] = {
        {"shell tension equal to its allowable", {{{2, 63}, 15000}, {{4, 96}, 15000}}, {}, "B_MB0027", 9, false},
        {"shell tension over its allowable", {{{2, 63}, 15001}, {{4, 96}, 15000}}, {}, "B_MB0027", 9, true},
        {"shell compression of 0 against 0", {{{2, 59}, 0}}, {}, "B_MB0027", 22, false},
        {"shell compression equal to word 95", {{{2, 59}, -8000}, {{4, 95}, 8000}}, {}, "B_MB0027", 22, false},
        // Case 3 (condition 2) is judged against record 5 word 6.
        {"case 3 over record 5 word 6", {{{2, 61}, -6000}, {{4, 95}, 8000}, {{5, 6}, 5000}}, {}, "B_MB0027", 26, true},
        {"case 1 under word 95", {{{2, 59}, -6000}, {{4, 95}, 8000}, {{5, 6}, 5000}}, {}, "B_MB0027", 22, false},
        // Tube compression per case: case 3 against its own 8000.
        {"case 3 tube over its case allowable", {{{3, 9}, -9000}}, {12000, 0, 8000, 12000}, "B_MB0028", 35, true},
        {"case 2 with a zero allowable", {{{3, 8}, -9000}}, {12000, 0, 8000, 12000}, "B_MB0028", 33, false},
        // Capped by the tube allowable 10000; uncapped when it is 0.
        {"capped by word 89", {{{3, 7}, -11000}, {{4, 89}, 10000}}, {12000, 0, 0, 0}, "B_MB0028", 31, true},
        {"word 89 of 0, under the uncapped allowable", {{{3, 7}, -11000}}, {12000, 0, 0, 0}, "B_MB0028", 31, false},
        {"word 89 of 0, over the uncapped allowable", {{{3, 7}, -13000}}, {12000, 0, 0, 0}, "B_MB0028", 31, true},
        {"tube tension over word 89", {{{3, 11}, 10001}, {{4, 89}, 10000}}, {}, "B_MB0028", 18, true},
    };
    for (const Case& c : cases) {
        DataFixture f;
        closing_case(3);
        for (const auto& [word, v] : c.words) rw(word.first, word.second) = v;
        for (int k = 1; k <= 4; ++k) TSR_SC_CASE(k) = c.sc[static_cast<std::size_t>(k - 1)];
        B_RPTMB("DO ", 11, 0);
        EXPECT_EQ(f.field(c.key, c.star_field), c.star ? "*" : "") << c.name;
        // The allowables of cases 1 to 4 as stored (case 2's 0 shown).
        if (c.sc[0] > 0) {
            for (int k = 0; k < 4; ++k)
                EXPECT_DOUBLE_EQ(f.number("B_MB0028", 26 + k), c.sc[static_cast<std::size_t>(kCases[k] - 1)])
                    << c.name;
        }
        TSR_SC_CASE(1) = TSR_SC_CASE(2) = TSR_SC_CASE(3) = TSR_SC_CASE(4) = 0.0f;
    }
}

// The joint-column table: the joint's own column (joint type 3 read as
// column 1 here) alone is listed, every other line left blank, column 3's
// allowable 2750 too (another joint type's). The governing load W 5000
// (record 5 word 86) is above its 4000 without test ("*") and equals its 5000
// with test (no mark). fr is the allowable over at St = 0.5 x 10000 = 5000:
// 0.8 and 1.
// The verdict line says what the marks say; under the AD 2000 rules the own
// column is "-" and the verdict says the table does not apply. Field 2 is the
// title's code reference (Appendix A of Division 1, or ASME VIII-2 4.18 in a
// Division 2 run).
TEST(TubesheetClosingPages, JointColumnMarks) {
    struct Run {
        float code, division;
        const char* reference;
    };
    for (const Run& r : {Run{1.0f, 1.0f, "ASME VIII-1 APP. A"}, Run{3.0f, 1.0f, "ASME VIII-1 APP. A"},
                         Run{1.0f, 2.0f, "ASME VIII-2 4.18"}}) {
        const float code = r.code;
        DataFixture f;
        closing_case(3);
        DESIGN_CODE() = code;
        RAW_INPUT(in::kAsmeDivision) = r.division;
        TUBE_JOINT_DATA(tjd::kJointType) = 3.0f;
        TJD_COLUMN_OF(3) = 1.0f;
        rw(5, 62) = 0.5f;      // at
        rw(4, 89) = 10000.0f;  // St
        rw(5, 86) = 5000;
        rw(5, 76) = 4000;  // column 1 without test
        rw(5, 88) = 5000;  // column 1 with test
        rw(5, 78) = 2750;  // column 3 without test
        B_RPTMB("DO ", 11, 0);
        const std::string label = std::to_string(code) + " " + std::to_string(r.division);
        EXPECT_EQ(f.field("B_MB0031", 2), r.reference) << label;
        EXPECT_EQ(f.named("B_MB0031", "column", 1), "1") << label;
        EXPECT_EQ(f.named("B_MB0031", "column", 2), "") << label;
        EXPECT_EQ(f.named("B_MB0031", "column", 3), "") << label;
        EXPECT_EQ(f.named("B_MB0031", "fr", 1), "0.8") << label;
        EXPECT_EQ(f.named("B_MB0031", "fr-test", 1), "1") << label;
        EXPECT_EQ(f.named("B_MB0031", "fr", 3), "") << label;
        EXPECT_EQ(f.named("B_MB0031", "L", 3), "") << label;
        EXPECT_EQ(f.named("B_MB0031", "mark", 3), "") << label;
        if (code == 3.0f) {
            EXPECT_EQ(f.named("B_MB0031", "mark", 1), "-");
            EXPECT_EQ(f.named("B_MB0031", "mark-test", 1), "-");
            EXPECT_EQ(f.named("B_MB0031", "verdict"),
                      "Not checked: the efficiency table does not apply under the AD 2000 rules.");
        } else {
            EXPECT_EQ(f.named("B_MB0031", "mark", 1), "*") << label;
            EXPECT_EQ(f.named("B_MB0031", "mark-test", 1), "") << label;
            EXPECT_EQ(f.named("B_MB0031", "verdict"), "Column 1 (the joint's): W is above its allowable (*).") << label;
        }
        EXPECT_NEAR(std::stod(f.named("B_MB0031", "L", 1)), 4000, 0.5);
        EXPECT_NEAR(std::stod(f.named("B_MB0031", "W")), 5000, 0.5);
        f.expect_templates_match();
        DESIGN_CODE() = 0.0f;
        RAW_INPUT(in::kAsmeDivision) = 0.0f;
        TJD_COLUMN_OF(3) = 0.0f;
    }
}

// A joint whose own column holds no allowable (the efficiency tables ship
// empty; column 8 here) is listed with "-" and one reason, and W within both
// allowables of its column says so.
TEST(TubesheetClosingPages, JointColumnVerdicts) {
    struct Case {
        float untested, tested;
        const char* verdict;
    };
    for (const Case& c : {Case{0, 0, "Column 8 (the joint's): no efficiency given, W not checked (Warning 2048)."},
                          Case{1031, 1312, "Column 8 (the joint's): W is within both allowables."},
                          Case{1031, 0, "Column 8 (the joint's): W within the one allowable given (Warning 2048)."}}) {
        DataFixture f;
        closing_case(3);
        TUBE_JOINT_DATA(tjd::kJointType) = 3.0f;
        TJD_COLUMN_OF(3) = 8.0f;
        rw(5, 86) = 830;
        rw(5, 76 + 7) = c.untested;
        rw(5, 88 + 7) = c.tested;
        B_RPTMB("DO ", 11, 0);
        EXPECT_EQ(f.named("B_MB0031", "column", 8), "8") << c.verdict;
        EXPECT_EQ(f.named("B_MB0031", "verdict"), c.verdict);
        if (c.untested == 0.0f) {
            EXPECT_EQ(f.named("B_MB0031", "L", 8), "-");
            EXPECT_EQ(f.named("B_MB0031", "mark", 8), "");
        }
        TJD_COLUMN_OF(3) = 0.0f;
    }
}

// The 0.58-yield item and the note item by joint type and fT, on B_MB0121
// and B_MB0157. 0.58 x 13400 = 7772.
TEST(TubesheetClosingPages, ShearLimitAndNoteByJointType) {
    struct Case {
        float type, fT;
        bool value, note;
    };
    const Case cases[] = {{0, 1.2f, false, false}, {0, 0, false, true}, {1, 0, true, true}, {3, 1.2f, true, false},
                          {4, 0, false, false},    {5, 0, false, false}, {7, 0, false, true}, {7, 1.2f, false, false}};
    for (std::int64_t method : {3, 2}) {
        for (const Case& c : cases) {
            DataFixture f;
            const std::string note = trimmed_field(std::string(bvod_text(34).substr(0, 65)));
            ASSERT_NE(note.find("temperature factor fT"), std::string::npos) << note;
            closing_case(method);
            ZDIMD(comp::kTubes) = c.type;
            TUBE_JOINT_DATA(tjd::kTemperatureFactor) = c.fT;
            TUBE_JOINT_DATA(tjd::kShearLimit) = 7772;
            B_RPTMB("DO ", 11, 0);
            const std::string key = method == 3 ? "B_MB0121" : "B_MB0157";
            if (c.value)
                EXPECT_NEAR(std::stod(f.named(key, "shear-limit")), 7772, 0.5) << key << " type " << c.type;
            else
                EXPECT_EQ(f.named(key, "shear-limit"), "-") << key << " type " << c.type;
            EXPECT_EQ(f.named(key, "note"), c.note ? note : "") << key << " type " << c.type << " fT " << c.fT;
            ZDIMD(comp::kTubes) = 0.0f;
        }
    }
}

// Alike tubesheets show a heading that says so on every closing page with a
// heading, tubesheets 13 and 14 included; different ones their own names.
TEST(TubesheetClosingPages, HeadingByDiffersFlag) {
    for (std::int64_t t : {11, 12, 13, 14}) {
        for (std::int64_t differs : {0, 1}) {
            DataFixture f;
            closing_case(3);
            B_RPTMB("DO ", t, differs);
            const std::string expected = differs == 1 ? trimmed_field(std::string(frame_component_name(t)))
                                                      : std::string("Both tubesheets, alike");
            for (const char* key : {"B_MB0027", "B_MB0028", "B_MB0029", "B_MB0030", "B_MB0031"})
                EXPECT_EQ(f.field(key, 1), expected) << key << " tubesheet " << t << " differs " << differs;
        }
    }
}

// The joint check's own words reach the pages through their names. The joint
// of tests/tubesheets/fixed_shared_values_test.cpp, yield-based method asked:
//   US: di = 0.62 in, rm = 0.3425 in, T0 = 70 F, A3 = 15,237 psi, Po = A4 = 1879.0 psi,
//       ratio 2711.0 / 1879.0 = 1.4428, At Sa = 1874.39, alpha t 9.0 x1E6.
//   SI: di = 15.748 mm, rm = 8.6995 mm, T0 = 70 F = 21.1 C (printed to one decimal), alpha t 16.2 x1E6.
// The shear-based method asked gives B_MB0121 with l and g as given.
TEST(TubesheetClosingPages, JointCheckWordsOnThePages) {
    struct Case {
        int units;
        float asked;
        const char* key;
        std::vector<std::pair<std::size_t, double>> fields;  // field, value
        double tolerance;
    };
    const Case cases[] = {
        {1, 2, "B_MB0156",
         {{3, 1874.39}, {8, 1.4428}, {11, 1}, {12, 0.75}, {13, 0.62}, {14, 0.065}, {15, 0.3425}, {16, 400}, {17, 70},
          {21, 9.0}, {22, 6.5}, {26, 15237},
          // Po = A (1 - (ri/ro)**2) - 2/SQRT(3) Sy,t ln(ro/ri) = 15237 x
          // (1 - (0.31/0.375)**2) - 1.1547 x 13400 x ln(0.375/0.31) = 4824.4
          // - 2945.4 = 1879.0: A, ri, ro, Sy,t, then Po.
          {27, 15237}, {28, 0.31}, {29, 0.375}, {30, 13400}, {33, 1879.0}},
         0.002},
        {2, 2, "B_MB0156", {{12, 19.05}, {13, 15.748}, {15, 8.6995}, {17, 21.1}, {21, 16.2}, {22, 11.7}}, 0.006},
        // Po = (do t - t**2) Sy,t / (do l g) = (0.75 x 0.065 - 0.065**2) x
        // 13400 / (0.75 x 1.375 x 0.5) = 596.635 / 0.515625 = 1157.1, its
        // operands before it.
        {1, 3, "B_MB0121",
         {{11, 1}, {12, 1.375}, {14, 0.5}, {15, 400}, {19, 9.0}, {24, 0.75}, {25, 0.065}, {27, 13400}, {29, 1.375},
          {30, 0.5}, {31, 1157.1}, {32, 11320}},
         0.002},
    };
    for (const Case& c : cases) {
        DataFixture f(c.units);
        closing_case(0);
        CURRENT_COMPONENT() = 11;
        RAW_INPUT(4021) = c.asked;
        const bool si = c.units == 2;
        RAW_INPUT(1495) = si ? 16.2f : 9.0f;
        RAW_INPUT(1299) = si ? 11.7f : 6.5f;
        RAW_INPUT(1494) = si ? 186.158f : 27.0f;
        RAW_INPUT(1298) = si ? 192.364f : 27.9f;
        const float type = 1, do_ = si ? 19.05f : 0.75f, t = si ? 1.651f : 0.065f, fy = 1;
        const float St = si ? 92.390f : 13400, Sts = si ? 137.895f : 20000, Sa = St, L = 0;
        float fe = 0, At = 0, T = si ? 203.33f : 400, l = si ? 34.925f : 1.375f, g = 0.5f;
        JointRow first_factors, first_loads, second_loads, second_factors;
        std::int64_t flag1 = 0, flag2 = 0;
        B_TSFXVAL(type, do_, t, fy, St, Sts, fe, Sa, At, first_factors, first_loads, L, second_loads, second_factors,
                  flag1, flag2, T, l, g);
        B_RPTMB("DO ", 11, 0);
        ASSERT_NE(f.page(c.key), nullptr) << c.key;
        for (const auto& [n, v] : c.fields)
            EXPECT_NEAR(f.number(c.key, n), v, c.tolerance * v + 0.001) << c.key << " field " << n << " units "
                                                                         << c.units;
        f.expect_templates_match();
    }
}

// The line under the joint temperature says which temperature of the
// tubesheet the joint check took, on both pages; a temperature handed by
// the analysis that is none of them leaves the line out.
TEST(TubesheetClosingPages, JointTemperatureSourceLine) {
    const std::pair<JointTemperatureSource, const char*> cases[] = {
        {JointTemperatureSource::kTubesheetDesign, "T: the tubesheet design temperature"},
        {JointTemperatureSource::kFinMean, "T: Tm, the tubesheet mean metal temperature of the fin model"},
        {JointTemperatureSource::kGivenMetal, "T: the tubesheet mean metal temperature, given in the input"},
        {JointTemperatureSource::kTubesheetMetal, "T: the tubesheet mean metal temperature of the design data"},
        {JointTemperatureSource::kHanded, ""},
    };
    for (std::int64_t method : {3, 2}) {
        for (const auto& [source, text] : cases) {
            DataFixture f;
            closing_case(method);
            TUBE_JOINT_DATA_BLOCK.temperature_source = source;
            B_RPTMB("DO ", 11, 0);
            const std::string key = method == 3 ? "B_MB0121" : "B_MB0156";
            EXPECT_EQ(f.named(key, "T-source"), text) << key;
            f.expect_templates_match();
        }
    }
}

// Expansion coefficients are kept as true values and shown in millionths:
// 1.16E-5 shows 11.6 on both pages.
TEST(TubesheetClosingPages, ExpansionInMillionths) {
    for (std::int64_t method : {3, 2}) {
        DataFixture f;
        closing_case(method);
        TUBE_JOINT_DATA(tjd::kTubeExpansion) = 1.16e-5f;
        B_RPTMB("DO ", 11, 0);
        EXPECT_NEAR(f.number(method == 3 ? "B_MB0121" : "B_MB0156", method == 3 ? 19 : 21), 11.6, 1e-4) << method;
    }
}
