// The data pages and the stress table of a TEMA fixed tubesheet: which pages
// go out, their headings, the values converted for display and the "*" marks
// of stresses over their allowables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "report/line_composer.h"
#include "report_sections/nozzles_supports/page_frame.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/tubesheet_data_pages.h"

namespace {

// Word w of record r of the stored section.
float& rw(int record, int word) { return COMPONENT_WORKAREA(100 * (record - 1) + word); }

struct DataFixture : PageFixture {
    // unit system: 1 US customary, 2 SI, 3 metric (kgf)
    explicit DataFixture(int units = 1) : PageFixture({"B_MA", "B_MB"}) {
        B_LINEM(units);
        ZTKS(124) = static_cast<float>(units);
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
        ZDIMI(126) = c.double_type;
        TSR_EEQ(1) = c.eeq_side1;
        TSR_EEQ(2) = c.eeq_side2;
        rw(4, 75) = c.joint_switch;
        B_DTSDAT("DO ", 3, c.tubesheet, 0);
        EXPECT_EQ(f.keys(), c.keys) << "type " << c.double_type << " tubesheet " << c.tubesheet;
        f.expect_templates_match();
        TSR_EEQ(1) = TSR_EEQ(2) = 0.0f;
        ZDIMI(126) = 0.0f;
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
                                                      : std::string("Tubesheet");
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
        ZDIMI(126) = c.type;
        COMPONENT_WORKAREA(397) = 15000.0f;
        TSR_DT_OUTER_ALLOW() = 17000.0f;
        B_DTSDAT("DO ", 3, 11, 0);
        EXPECT_DOUBLE_EQ(f.number("B_MB0018", 3), c.expected_b) << "type " << c.type;
        if (c.type >= 2) {
            EXPECT_DOUBLE_EQ(f.number("B_MB0080", 21), 17000.0) << "outer allowable";
        }
        ZDIMI(126) = 0.0f;
        TSR_DT_OUTER_ALLOW() = 0.0f;
    }
}

// Display conversions, worked by hand:
//   r = A / G = 30 / 24 = 1.25; G = 0 gives 0.
//   M = 2.5E6 lb*in shows 2500000 (US); 2.5E6 N*mm shows 2500 N*m (SI).
//   dL stored -0.012 shows 0.012 (in); -0.012 mm shows 0.01 (two decimals).
//   Es stored 29 (millions) shows 29000000; alpha 7.25 (millionths) shows 0.0000072
//   (the page keeps seven decimals).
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
        COMPONENT_WORKAREA(393) = 7.25f;
        B_DTSDAT("DO ", 3, 11, 0);
        EXPECT_NEAR(f.number("B_MB0018", 6), c.expected_r, 1e-4) << "units " << c.units;
        EXPECT_NEAR(f.number("B_MB0018", 8), c.expected_m, 1e-3 * c.expected_m) << "units " << c.units;
        // Lengths of this field show 3 decimals in inches, 2 in millimetres.
        EXPECT_NEAR(f.number("B_MB0018", 13), c.units == 1 ? 0.012 : 0.01, 1e-6) << "units " << c.units;
        EXPECT_NEAR(f.number("B_MB0017", 23), 29000000.0, 1.0);
        EXPECT_NEAR(f.number("B_MB0017", 29), 0.0000072, 1e-9);
    }
}

// Without a given thickness (word 425) its four fields show "-"; the 2 x 2
// tables stored by columns are shown by rows.
TEST(TubesheetDataPages, LigamentPage) {
    DataFixture f;
    COMPONENT_WORKAREA(351) = 1.0f;  // (1,1)
    COMPONENT_WORKAREA(352) = 2.0f;  // (2,1)
    COMPONENT_WORKAREA(353) = 3.0f;  // (1,2)
    COMPONENT_WORKAREA(354) = 4.0f;  // (2,2)
    B_DTSDAT("DO ", 3, 11, 0);
    for (std::size_t n : {4, 5, 6, 7}) EXPECT_EQ(f.field("B_MB0019", n), "-");
    EXPECT_DOUBLE_EQ(f.number("B_MB0019", 8), 1.0);
    EXPECT_DOUBLE_EQ(f.number("B_MB0019", 9), 3.0);
    EXPECT_DOUBLE_EQ(f.number("B_MB0019", 10), 2.0);
    EXPECT_DOUBLE_EQ(f.number("B_MB0019", 11), 4.0);
}

// Stars of the stress table: strict comparisons, compressive stresses by
// magnitude, the tube compressive allowable capped by a positive tube
// allowable, none against a zero allowable. Fields of case c: the value at
// 3 + 2 k and its star at 4 + 2 k (k = column 0..3, cases 1, 3, 2, 4) in the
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
        {"tube compressive against the capped allowable", 3, 7, -11000, 27,
         {{{4, 88}, 12000}, {{4, 89}, 10000}}, true},
        {"tube compressive under the capped allowable", 3, 7, -9000, 27,
         {{{4, 88}, 12000}, {{4, 89}, 10000}}, false},
        {"tube compressive with no allowable", 3, 7, -9000, 27, {}, false},
        {"tube tensile over its allowable", 3, 11, 10001, 19, {{{4, 89}, 10000}}, true},
    };
    for (const Case& c : cases) {
        DataFixture f;
        for (const auto& [rw_pair, v] : c.words) rw(rw_pair.first, rw_pair.second) = v;
        rw(c.record, c.word) = c.stress;
        B_RPMB21("DO ", 11, 0);
        EXPECT_NEAR(f.number("B_MB0020", c.row_first_field), c.stress, 0.5) << c.name;
        EXPECT_EQ(f.field("B_MB0020", c.row_first_field + 1), c.star ? "*" : "") << c.name;
        // The other cases hold 0: never a star.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(f.field("B_MB0020", c.row_first_field + 1 + 2 * k), "") << c.name << " column " << k;
    }
}

// Columns run case 1, 3, 2, 4; per-condition values repeat 1, 2, 1, 2.
TEST(TubesheetDataPages, ColumnOrder) {
    DataFixture f;
    for (int c = 1; c <= 4; ++c) rw(1, 18 + c) = static_cast<float>(c);  // Fq
    rw(1, 23) = 10.0f;
    rw(1, 24) = 20.0f;
    B_RPMB21("DO ", 11, 0);
    // B_MB0022: heading, two labels, F shell at 4-7, Fq at 53-56.
    const double fq[] = {1, 3, 2, 4};
    const double f_shell[] = {10, 20, 10, 20};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(f.number("B_MB0022", 53 + k), fq[k]) << k;
        EXPECT_DOUBLE_EQ(f.number("B_MB0022", 4 + k), f_shell[k]) << k;
    }
    // Cases 1 and 3 have no expansion joint.
    for (std::size_t n : {29, 30, 33, 34}) EXPECT_EQ(f.field("B_MB0022", n), "-") << n;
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
