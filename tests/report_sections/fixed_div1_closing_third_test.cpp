// The third group of load-case summary pages of the Division 1
// fixed-tubesheet report: which pages each design gets and where the
// headings fall, the dashes of tubes without compression and of a gasketed
// channel, the column the alternative effective pressure leaves, the joint
// column and governing row of the joint-load page, the joint temperature and
// the counters of the joint interface-pressure pages, the flanged extension.
// US and SI.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/ts_metal_temp.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/page_fixture.h"
#include "report_sections/frame/tubesheet_data_pages.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/shared/fixed_shared_values.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kKeys = {"B_MA0044", "B_MB0158", "B_MB0097", "B_MA0045", "B_MA0149",
                       "B_MB0151", "B_MB0121", "B_MB0156", "B_MB0157", "B_MB0001"};

struct Fixture : PageFixture {
    // units: 1 US customary, 2 SI. The stretch is called directly with the
    // words the report's entry would have settled: tubesheet 11, set 1,
    // column 1, an integral channel, no two-diameter shell, no
    // elastic-plastic step, no alternative Pe, joint-pressure method 2, no
    // flanged extension.
    explicit Fixture(int units = 2) : PageFixture({"B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        FixedDiv1Words& W = FIXED_DIV1_WORDS;
        W.destination.assign("DO ");
        W.tubesheet = 11;
        W.side = 1;
        W.result_set = 1;
        W.column = 1;
        W.closing_rows = 8;
        W.page_counter = 0;
        W.heading.assign("TUBESHEET");
        set_tjd_method(2);
        TUBE_JOINT_DATA(tjd::kJointType) = 1.0f;
    }
    Strings outline() const { return zto_outline(run.zto_lines(), kKeys); }
    // The fields of `key` under the `mark`-th marks of `names`, in that order.
    Strings named_row(const std::string& key, std::initializer_list<const char*> names, int mark = 1) const {
        Strings out;
        for (const char* name : names) out.push_back(named(key, name, mark));
        return out;
    }
    // Joint column `k` of the joint-load page: factor, allowable load and
    // mark without test, then with test.
    Strings joint_column(int k) const {
        Strings out;
        for (const char* name : {"f", "Lmax", "mark", "f-test", "Lmax-test", "mark-test"})
            out.push_back(named("B_MB0151", name, k));
        return out;
    }
};

void set_case(int table, std::int64_t row, float value, std::int64_t column = 1, std::int64_t side = 1,
              std::int64_t set = 1) {
    UHX_RESULT(table, column, side, row, set) = value;
}

// Tube load Wt of case row r at column 1 (or `column`), side 1, set 1.
void set_load(std::int64_t row, float value, std::int64_t column = 1) {
    UHX_TUBE_FORCE_TAB(column, 1, row, 1) = value;
}

}  // namespace

// Which pages come and where the headings fall. The six pages up to the
// joint-load page take the third-page rule (a heading where the counter's
// old value is 2), the first joint-pressure page and the flanged extension
// the pair rule (old value 1), B_MB0157 a counter of its own; a page left
// out takes no step.
TEST(FixedDiv1ClosingThird, PagesAndHeadings) {
    struct Case {
        const char* what;
        std::int64_t counter;
        std::int64_t two_diameter, elastic_plastic;
        float alternative, method, extension, item1638;
        Strings outline;
        std::int64_t counter_after;
    };
    const Case cases[] = {
        // 0044 (0->1), 0097 (1->2), 0151 (2->3 PB), 0156 (0->1), 0157 own (0->1).
        {"least pages", 0, 0, 0, 0, 2, 0, 0, {"B_MA0044", "B_MB0097", "PB", "B_MB0151", "B_MB0156", "B_MB0157"}, 1},
        // Six pages from 0: headings before the third and the sixth; 0156
        // (0->1), 0157 own, 0001 (1->2 PB). The page writer starts a page
        // before 0149, the third form of its page, which would run the page
        // past the 62 lines of a sheet.
        {"every page", 0, 1, 1, 2, 2, 0.5f, 0,
         {"B_MA0044", "B_MB0158", "PB", "B_MB0097", "B_MA0045", "PB", "B_MA0149", "PB", "B_MB0151", "B_MB0156",
          "B_MB0157", "PB", "B_MB0001"},
         0},
        // From 2: 0044 PB, 0097 (0->1), 0151 (1->2), 0121 (2->3 PB); the page
        // writer starts a page before 0151 (three forms).
        {"method 3, counter 2", 2, 0, 0, 0, 3, 0, 0,
         {"PB", "B_MA0044", "B_MB0097", "PB", "B_MB0151", "PB", "B_MB0121"}, 0},
        // From 1: 0044 (1->2), 0097 PB, 0151 (0->1), 0121 (1->2 PB), 0001 (0->1).
        {"method 3, counter 1", 1, 0, 0, 0, 3, 0.5f, 0,
         {"B_MA0044", "PB", "B_MB0097", "B_MB0151", "PB", "B_MB0121", "B_MB0001"}, 1},
        // Item 1638 = 1: no flanged extension page, whatever its thickness.
        {"item 1638", 0, 0, 0, 0, 2, 0.5f, 1, {"B_MA0044", "B_MB0097", "PB", "B_MB0151", "B_MB0156", "B_MB0157"}, 1},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            Fixture f(units);
            FixedDiv1Words& W = FIXED_DIV1_WORDS;
            W.page_counter = c.counter;
            W.two_diameter_shell = c.two_diameter;
            W.elastic_plastic = c.elastic_plastic;
            ZARR16(comp::kJointShape) = c.alternative;
            set_tjd_method(static_cast<std::int64_t>(c.method));
            TSR_TEMAX(1) = c.extension;
            TSR_TEMAX(2) = 0.7f;  // the other side's extension does not count
            RAW_INPUT(1638) = c.item1638;
            fx_closing_pages_third();
            EXPECT_EQ(f.outline(), c.outline) << c.what << " units " << units;
            EXPECT_EQ(W.page_counter, c.counter_after) << c.what;
            f.expect_templates_match();
        }
    }
}

// B_MB0157 has a heading counter of its own: a heading before every second
// one written in a run, from 0 in every run, and the TEMA closing pages'
// counter is left alone.
TEST(FixedDiv1ClosingThird, JointPageCounterOfItsOwn) {
    auto token_before = [](const Strings& outline, const std::string& key, int occurrence) {
        for (std::size_t n = 0; n < outline.size(); ++n)
            if (outline[n] == key && --occurrence == 0) return n == 0 ? std::string() : outline[n - 1];
        return std::string("<none>");
    };
    for (int run = 1; run <= 2; ++run) {
        Fixture f;
        fx_closing_pages_third();
        FIXED_DIV1_WORDS.page_counter = 0;
        fx_closing_pages_third();
        const Strings first = f.outline();
        EXPECT_EQ(token_before(first, "B_MB0157", 1), "B_MB0156") << "run " << run << ": no heading at the first";
        EXPECT_EQ(token_before(first, "B_MB0157", 2), "PB") << "run " << run << ": heading at the second";

        // The TEMA closing pages of the same run: their own counter is
        // still 0, so their B_MB0157 (the third of the run) has no heading.
        COMPONENT_WORKAREA(15) = 1.0f;  // expansion-joint factor J of case 1
        B_RPTMB("DO ", 11, 0);
        EXPECT_EQ(token_before(f.outline(), "B_MB0157", 3), "B_MB0156") << "run " << run;
    }
}

// B_MA0044: "-" for Fs and Stb of a case without compressive tube stress
// (stored as 0); E items drop trailing zeros. E00L4400 four decimals,
// E00L3300 three, E00L0200 none in US units and two in SI.
TEST(FixedDiv1ClosingThird, TubePageValuesAndDashes) {
    struct Case {
        int units;
        Strings row_1, row_2;
    };
    const Case cases[] = {
        // Row 1 compressive: Fs 1.8125, Stb 95.125. Row 2 without
        // compression: Fs and Stb 0, shown "-". The tube forces and
        // stresses set beside them are not this page's.
        {1, {"1.8125", "95"}, {"-", "-"}},
        {2, {"1.8125", "95.13"}, {"-", "-"}},
    };
    for (const Case& c : cases) {
        Fixture f(c.units);
        set_case(uxt::kBucklingFactor, 1, 1.8125f);
        set_case(uxt::kFtMin, 1, 0.1234f);
        set_case(uxt::kTubeStressFtMin, 1, -1234.567f);
        set_case(uxt::kTubeAllow, 1, 137.9f);
        set_case(uxt::kBuckling, 1, 95.125f);
        set_case(uxt::kTubeStressFtMin, 2, 2000.5f);
        set_case(uxt::kFtMin, 2, -1088.4567f);
        set_case(uxt::kTubeAllow, 2, 275.8f);
        set_case(uxt::kBucklingFactor, 1, 9.0f, 2);  // decoys of column 2
        set_case(uxt::kBuckling, 2, 9.0f, 2);
        fx_closing_pages_third();
        EXPECT_EQ(f.named_row("B_MA0044", {"Fs", "Stb"}, 1), c.row_1) << c.units;
        EXPECT_EQ(f.named_row("B_MA0044", {"Fs", "Stb"}, 2), c.row_2) << c.units;
        EXPECT_EQ(f.named("B_MA0044", "unit"), c.units == 1 ? "psi" : "N/mm2");
        // The stresses print once, on the stress summary, not here.
        EXPECT_EQ(f.named("B_MA0044", "sigma-t1"), "<none>");
        f.expect_templates_match();
    }
}

// A gasketed channel has no stresses of its own: two "-" in each row of
// B_MB0097 (membrane and bending), two on B_MA0149; an integral channel
// shows them.
TEST(FixedDiv1ClosingThird, GasketedChannelDashes) {
    for (std::int64_t gasketed : {0, 1}) {
        Fixture f;
        FIXED_DIV1_WORDS.gasketed_channel = gasketed;
        ZARR16(comp::kJointShape) = 2.0f;
        for (std::int64_t r = 1; r <= 8; ++r) {
            set_case(uxt::kShellMembrane, r, 10.5f);
            set_case(uxt::kChannelMembrane, r, 20.25f);
            set_case(uxt::kChannelStress, r, 30.0f, 2);
            set_case(uxt::kChannelAllow, r, 40.0f, 2);
        }
        fx_closing_pages_third();
        const Strings channel = gasketed == 1 ? Strings{"-", "-"} : Strings{"20.3", "0"};
        for (int r = 1; r <= 8; ++r) {
            EXPECT_EQ(f.named("B_MB0097", "shell-m", r), "10.5") << r;
            const Strings shown = {f.named("B_MB0097", "channel-m", r), f.named("B_MB0097", "channel-b", r)};
            EXPECT_EQ(shown, channel) << gasketed << " row " << r;
        }
        // B_MA0149, third block: sigma c and its allowable of each row.
        const Strings pair = gasketed == 1 ? Strings{"-", "-"} : Strings{"30", "40"};
        for (std::size_t r = 0; r < 4; ++r)
            EXPECT_EQ(f.named_row("B_MA0149", {"sigma-c", "sigma-c-all"}, static_cast<int>(r) + 1), pair)
                << gasketed << " row " << r + 1;
        f.expect_templates_match();
    }
}

// B_MA0149 sets the column to 2: it and the joint-load page read column 2
// (tube loads too), and the column stays 2 after the stretch. Without it the
// governing column 1 stands.
TEST(FixedDiv1ClosingThird, AlternativePressureColumn) {
    for (float switch_word : {0.0f, 2.0f}) {
        Fixture f(1);
        ZARR16(comp::kJointShape) = switch_word;
        set_load(1, 1111.0f, 1);
        set_load(1, 2222.0f, 2);
        UHX_PE_J0(2, 1, 1, 1) = -12.25f;
        UHX_PE_J0(1, 1, 1, 1) = 99.0f;
        for (std::int64_t column : {1, 2}) {
            const float base = column == 1 ? 900.0f : 100.0f;
            set_case(uxt::kBendingStress, 1, base + 1.0f, column);
            set_case(uxt::kBendingAllow, 1, base + 2.0f, column);
            set_case(uxt::kShearStress, 1, base + 3.0f, column);
            set_case(uxt::kShearAllow, 1, base + 4.0f, column);
            set_case(uxt::kMembrane, 4, base + 5.0f, column);
            set_case(uxt::kMembraneLimit, 4, base + 6.0f, column);
            set_case(uxt::kCompressive, 4, base + 7.0f, column);
        }
        fx_closing_pages_third();
        const bool alternative = switch_word == 2.0f;
        EXPECT_EQ(FIXED_DIV1_WORDS.column, alternative ? 2 : 1);
        EXPECT_EQ(f.page("B_MA0149") != nullptr, alternative);
        EXPECT_EQ(f.named("B_MB0151", "Wt"), alternative ? "2222" : "1111");
        if (!alternative) continue;
        // Pe E00L1200: one decimal in US units.
        EXPECT_EQ(f.named_row("B_MA0149", {"unit", "Pe", "sigma", "sigma-all", "tau", "tau-all"}),
                  (Strings{"psi", "-12.3", "101", "102", "103", "104"}));
        // Row 4 of the third block: the compressive limit with its sign reversed.
        EXPECT_EQ(f.named_row("B_MA0149", {"sigma-sm", "sigma-sm-all", "comp-limit"}, 4),
                  (Strings{"105", "106", "-107"}));
        f.expect_templates_match();
    }
}

// The joint text and column by joint type (J held to 1-10), the marks of the
// tube loads against the allowable load of the joint column (first table
// for the design cases, second for the operating ones; equal is no mark).
TEST(FixedDiv1ClosingThird, JointTypeTextColumnAndMarks) {
    struct Case {
        float type;
        const char* text;
        int column;  // the column map: J = 1..10 reads columns 10, 9, 8, 2, 1, 7, 6, 5, 4, 3
    };
    const Case cases[] = {
        {1.0f, "Tube joint type 1: expanded", 10}, {4.0f, "Tube joint type 4: welded", 2},
        {10.0f, "Tube joint type 10: welded", 3},  {12.0f, "Tube joint type 10: welded", 3},
        {0.0f, "Tube joint type 1: expanded", 10}, {5.7f, "Tube joint type 5: welded", 1},
    };
    for (const Case& c : cases) {
        Fixture f;
        TUBE_JOINT_DATA(tjd::kJointType) = c.type;
        // Allowable loads: 100 k + r (first table), 1000 k + r (second).
        for (std::int64_t r = 1; r <= 8; ++r)
            for (std::int64_t k = 1; k <= 10; ++k) {
                TJD_FIRST_LIMITED(r, k) = 100.0f * static_cast<float>(k) + static_cast<float>(r);
                TJD_SECOND_LIMITED(r, k) = 1000.0f * static_cast<float>(k) + static_cast<float>(r);
                TJD_LOAD_FACTOR(r, k) = static_cast<float>(k);
                TJD_FACTORED_AREA(r, k) = 7.0f * static_cast<float>(k);
            }
        const float k = static_cast<float>(c.column);
        // Row 1 over its first allowable, row 2 equal to it, row 3 under;
        // row 5 over its second allowable, row 6 equal to it, row 7 over
        // the first allowable only.
        set_load(1, 100.0f * k + 1.0f + 0.5f);
        set_load(2, 100.0f * k + 2.0f);
        set_load(3, 100.0f * k);
        set_load(5, 1000.0f * k + 5.0f + 1.0f);
        set_load(6, 1000.0f * k + 6.0f);
        set_load(7, 100.0f * k + 50.0f);
        fx_closing_pages_third();
        // The joint's own column named with its text: the ten listed below
        // are every joint of the table, this one's the column checked.
        EXPECT_EQ(f.named("B_MB0151", "type"), std::string(c.text) + " (efficiency-table column " + std::to_string(c.column) + ")")
            << c.type;
        EXPECT_EQ(f.named_marks("B_MB0151", "over", 1, 8), (Strings{"*", "", "", "", "*", "", "", ""})) << c.type;
        const std::string col = std::to_string(c.column);
        EXPECT_EQ(f.named("B_MB0151", "first"), std::to_string(100 * c.column + 1)) << c.type;
        EXPECT_EQ(f.named("B_MB0151", "second", 8), std::to_string(1000 * c.column + 8)) << c.type;
        EXPECT_EQ(f.named("B_MB0151", "factor"), col) << c.type;
        EXPECT_EQ(f.named("B_MB0151", "factored"), std::to_string(7 * c.column)) << c.type;
        f.expect_templates_match();
    }
}

// The joint-column table: the allowable loads of the row of the largest
// tube load, compared with the largest load of its group; row 1 when all
// loads are 0; "-" under AD 2000. Beside each load the factor it was formed
// with, the load over the factored joint value w At St of its row and
// column; a column without an allowable load shows "-" three times.
TEST(FixedDiv1ClosingThird, JointColumnTableAtTheLargestLoad) {
    struct Case {
        const char* what;
        float loads[8];
        float design_code;
        Strings column_1;  // factor, first allowable, mark, factor, second allowable, mark
        Strings column_2;
    };
    // Allowable loads of row r, column k: 10 r + k (first), 20 r + k
    // (second), except column 2 of the second table, which has none (0):
    // "-" for factor and load, and a blank mark rather than a second "-";
    // factored joint value 100 r.
    // Column 2 holds allowables too, but it is another joint type's: its
    // line is left out, every cell blank.
    const Strings kOtherColumn(6, "");
    const Case cases[] = {
        // Largest in row 6 (125); rows 5-8 largest 125 against row 6's
        // loads: column 1 61 and 121 (both over), column 2 62 and none.
        // Factors 61/600 = 0.10, 121/600 = 0.20, 62/600 = 0.10.
        {"largest in row 6", {30, 40, 50, 60, 70, 125, 80, 90}, 1,
         {"0.1", "61", "*", "0.2", "121", "*"}, kOtherColumn},
        // Largest 41 in row 4: compared with row 4's 41 (equal, no mark)
        // and 81; column 2 42. Factors 41/400 = 0.10, 81/400 = 0.20,
        // 42/400 = 0.105, 0.1 at two decimals.
        {"largest in row 4", {10, 20, 30, 41, 5, 5, 5, 5}, 1,
         {"0.1", "41", "", "0.2", "81", ""}, kOtherColumn},
        // All 0: row 1's loads, nothing over them; 11/100, 21/100, 12/100.
        {"all loads 0", {0, 0, 0, 0, 0, 0, 0, 0}, 1,
         {"0.11", "11", "", "0.21", "21", ""}, kOtherColumn},
        {"AD 2000", {30, 40, 50, 60, 70, 125, 80, 90}, 3,
         {"0.1", "61", "-", "0.2", "121", "-"}, kOtherColumn},
    };
    for (const Case& c : cases) {
        Fixture f;
        DESIGN_CODE() = c.design_code;
        TJD_COLUMN_OF(1) = 1.0f;  // the joint's own column: 1
        for (std::int64_t k = 1; k <= 10; ++k) {
            // The tables' own efficiencies are not what the page shows.
            TUBE_JOINT_DATA(tjd::kFirstFactors + k) = 0.5f + 0.01f * static_cast<float>(k);
            TUBE_JOINT_DATA(tjd::kSecondFactors + k) = 0.6f + 0.01f * static_cast<float>(k);
            for (std::int64_t r = 1; r <= 8; ++r) {
                TJD_FIRST_LIMITED(r, k) = 10.0f * static_cast<float>(r) + static_cast<float>(k);
                TJD_SECOND_LIMITED(r, k) = k == 2 ? 0.0f : 20.0f * static_cast<float>(r) + static_cast<float>(k);
                TJD_FACTORED_AREA(r, k) = 100.0f * static_cast<float>(r);
            }
        }
        for (std::int64_t r = 1; r <= 8; ++r) set_load(r, c.loads[r - 1]);
        fx_closing_pages_third();
        EXPECT_EQ(f.joint_column(1), c.column_1) << c.what;
        EXPECT_EQ(f.joint_column(2), c.column_2) << c.what;
        EXPECT_EQ(f.named("B_MB0151", "unit"), "N") << c.what;
        f.expect_templates_match();
    }
}

// The per-case allowable loads of the joint's column: "-" where the column
// holds no allowable load (0), not a 0 that reads as an allowable.
TEST(FixedDiv1ClosingThird, JointCaseRowsWithoutAnAllowable) {
    Fixture f;
    TUBE_JOINT_DATA(tjd::kJointType) = 3.0f;  // column 8
    for (std::int64_t r = 1; r <= 8; ++r) {
        TJD_FIRST_LIMITED(r, 8) = r == 2 ? 1874.0f : 0.0f;
        TJD_SECOND_LIMITED(r, 8) = r == 6 ? 3749.0f : 0.0f;
        set_load(r, 100.0f);
    }
    fx_closing_pages_third();
    EXPECT_EQ(f.named_marks("B_MB0151", "first", 1, 8), (Strings{"-", "1874", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(f.named_marks("B_MB0151", "second", 1, 8), (Strings{"-", "-", "-", "-", "-", "3749", "-", "-"}));
    // Not checked without an allowable, checked and met where one is.
    EXPECT_EQ(f.named_marks("B_MB0151", "over", 1, 8), (Strings{"-", "", "-", "-", "-", "", "-", "-"}));
}

// The joint interface-pressure pages of this report: the tube allowable
// stress to two decimals (the TEMA pages show one), and, on every report,
// the one temperature the joint check took its properties at (that of the
// joint block), not the governing case row's or the tubesheet's.
TEST(FixedDiv1ClosingThird, JointPressurePageSettings) {
    struct Case {
        int units;
        float governing, row_temperature;
        const char* allowable;       // this report
        const char* tema_allowable;  // the TEMA closing pages
        const char* temperature;
    };
    const Case cases[] = {
        // SI: 137.94 with two decimals here, 137.9 on the TEMA pages; row 6
        // at 212.5 C does not stand in for the joint's 999 C.
        {2, 6.0f, 212.5f, "137.94 N/mm2", "137.9 N/mm2", "999 C"},
        {2, 6.0f, 0.0f, "137.94 N/mm2", "137.9 N/mm2", "999 C"},
        // US: no decimals either way.
        {1, 0.0f, 0.0f, "20006 psi", "20006 psi", "999 F"},
        {1, 6.4f, 400.25f, "20006 psi", "20006 psi", "999 F"},
    };
    for (const Case& c : cases) {
        Fixture f(c.units);
        TUBE_JOINT_DATA(tjd::kJointAllowable) = c.units == 2 ? 137.94f : 20005.5f;
        TUBE_JOINT_DATA(tjd::kTemperature) = 999.0f;  // the joint check's own
        COMPONENT_WORKAREA(uxr::kGovCase) = c.governing;
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 6) = c.row_temperature;
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 5) = 77.0f;
        FIXED_DIV1_WORDS.property_temperature(fxtemp::kTubesheet) = 250.0f;
        fx_closing_pages_third();
        EXPECT_EQ(f.named("B_MB0156", "St"), c.allowable) << c.units;
        EXPECT_EQ(f.named("B_MB0156", "T"), c.temperature) << c.units << " " << c.governing;

        std::int64_t counter = 0;
        joint_pressure_pages("DO ", tema_joint_pressure_settings(counter));
        EXPECT_EQ(f.named("B_MB0156", "St", 1, 2), c.tema_allowable) << c.units;
        EXPECT_EQ(f.named("B_MB0156", "T", 1, 2), c.temperature);
    }
}

// The flanged extension of the printed side, each value with its unit.
TEST(FixedDiv1ClosingThird, FlangedExtensionPage) {
    struct Case {
        int units;
        Strings shown;
    };
    // Side 2, thicknesses as the analysis forms them (B_TSMAXS):
    // SI: G 1016, hG 38.1, S2 138, S1 118.4, T2 20, T1 200, W1 1.25E6, W2 1.5E6;
    //   t1 = sqrt(1.9 x 1.25E6 x 38.1 / (118.4 x 1016)) = sqrt(752.22) = 27.427,
    //   t2 = sqrt(1.9 x 1.5E6 x 38.1 / (138 x 1016)) = sqrt(774.46) = 27.829.
    // US: G 40, hG 1.5, S2 20000, S1 17170, W1 281000, W2 337000;
    //   t1 = sqrt(1.9 x 281000 x 1.5 / (17170 x 40)) = sqrt(1.16606) = 1.07984,
    //   t2 = sqrt(1.9 x 337000 x 1.5 / (20000 x 40)) = sqrt(1.20056) = 1.09570.
    const Case cases[] = {
        {2,
         {"1016 mm", "38.1 mm", "138 N/mm2", "118.4 N/mm2", "20 C", "200 C", "1250000 N", "1500000 N", "27.43 mm",
          "27.83 mm", "27.83 mm"}},
        // E00A8200 in US units: up to four decimals, keeping ".0".
        {1,
         {"40.0 in", "1.5 in", "20000 psi", "17170 psi", "70 F", "400 F", "281000 lbf", "337000 lbf", "1.0798 in",
          "1.0957 in", "1.0957 in"}},
    };
    for (const Case& c : cases) {
        Fixture f(c.units);
        FIXED_DIV1_WORDS.side = 2;
        FIXED_DIV1_WORDS.tubesheet = 12;
        const bool si = c.units == 2;
        TSR_G(2) = si ? 1016.0f : 40.0f;
        TSR_X(2) = si ? 38.1f : 1.5f;
        TSR_S20(2) = si ? 138.0f : 20000.0f;
        TSR_S(2) = si ? 118.4f : 17170.0f;
        TSR_T_ROOM(2) = si ? 20.0f : 70.0f;
        TSR_T_DESIGN(2) = si ? 200.0f : 400.0f;
        TSR_M1(2) = si ? 1.25e6f : 281000.0f;
        TSR_M2(2) = si ? 1.5e6f : 337000.0f;
        B_TSMAXS(2);
        TSR_TEMAX(1) = 0.0f;
        fx_closing_pages_third();
        EXPECT_EQ(f.named_row("B_MB0001", {"G", "hG", "S2", "S1", "T2", "T1", "W1", "W2", "t1", "t2", "t"}), c.shown)
            << c.units;
        f.expect_templates_match();
    }
}

// The two-diameter shell page shows the four parts of the printed side and
// set; the elastic-plastic page the values of design cases 1-4.
TEST(FixedDiv1ClosingThird, TwoDiameterAndElasticPlasticValues) {
    for (int units : {1, 2}) {
        Fixture f(units);
        FixedDiv1Words& W = FIXED_DIV1_WORDS;
        W.two_diameter_shell = 1;
        W.elastic_plastic = 1;
        W.side = 2;
        W.result_set = 2;
        for (std::int64_t part = 1; part <= 4; ++part) {
            UHX_SHELL_PART_STRESS(part, 2, 3, 2) = 10.25f * static_cast<float>(part);
            UHX_SHELL_PART_STRESS(part, 1, 3, 2) = 99.0f;  // decoys: side 1, set 1
            UHX_SHELL_PART_STRESS(part, 2, 3, 1) = 98.0f;
        }
        set_case(uxt::kFactS, 2, 0.875f, 1, 2, 2);
        set_case(uxt::kEsStar, 2, 175000.25f, 1, 2, 2);
        set_case(uxt::kLambdaC, 4, 123456.7f, 1, 2, 2);
        set_case(uxt::kPRim, 4, 0.125f, 1, 2, 2);
        set_case(uxt::kPe, 4, -1.375f, 1, 2, 2);
        set_case(uxt::kQ3, 4, 0.01234f, 1, 2, 2);
        fx_closing_pages_third();
        // B_MB0158: row 3; E00L0100 none in US units and one in SI.
        EXPECT_EQ(f.named_row("B_MB0158", {"cylinder-ts", "cone-small", "cone-large", "cylinder"}, 3),
                  (units == 1 ? Strings{"10", "21", "31", "41"} : Strings{"10.3", "20.5", "30.8", "41"}));
        // B_MA0045: the columns of a design case's row by name.
        auto iteration_row = [&f](int row, std::initializer_list<const char*> names) {
            Strings texts;
            for (const char* name : names) texts.push_back(f.named("B_MA0045", name, row));
            return texts;
        };
        EXPECT_EQ(iteration_row(2, {"facts", "factc", "E*s"}),
                  // E*s 175000.25 printed as a modulus, four significant digits: 175000 in
        // both unit systems (the SI code's decimal no longer shows a 0.3).
                  (Strings{"0.88", "0", "175000"}));
        EXPECT_EQ(f.named("B_MA0045", "lambda-c", 4), "123457");
        EXPECT_EQ(iteration_row(4, {"PW", "Prim", "Pe", "Q2", "Q3"}),
                  (units == 1 ? Strings{"0", "0.1", "-1.4", "0", "0.012"} : Strings{"0", "0.13", "-1.38", "0", "0.012"}));
        f.expect_templates_match();
    }
}
