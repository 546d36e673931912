// The second group of load-case summary pages of the Division 1
// fixed-tubesheet report: which pages each design gets and where the
// headings fall, the per-case values read at the report's set, side and
// column, the dashes and display values, US and SI.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kKeys = {"B_MB0138", "B_MB0142", "B_MB0139", "B_TE0005", "B_TE0008", "B_MB0077",
                       "B_MB0078", "B_MB0092", "B_MB0093", "B_MB0094", "B_MB0051", "B_MA0043"};

struct Fixture : PageFixture {
    // units: 1 US customary, 2 SI. The stretch is called directly with the
    // words the report's entry would have settled: tubesheet 11, set 1,
    // column 1, eight cases, a shell of two diameters (no joint page), no
    // band, no elastic-plastic step.
    explicit Fixture(int units = 2) : PageFixture({"B_MB", "B_MA", "B_TE"}) {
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
        W.paragraph_number = 13.7f;
        W.heading.assign("TUBESHEET");
        ZTYP(comp::kShell) = 60.0f;
        COMPONENT_WORKAREA(uxr::kKj) = 1.0e20f;
        COMPONENT_WORKAREA(uxr::kFactS) = 1.0f;
        COMPONENT_WORKAREA(uxr::kFactC) = 1.0f;
    }
    // The keys of this stretch as the .ZTO shows them, "PB" for a heading.
    Strings outline() const { return zto_outline(run.zto_lines(), kKeys); }
};

void set_case(int table, std::int64_t row, float value, std::int64_t side = 1, std::int64_t set = 1,
              std::int64_t column = 1) {
    UHX_RESULT(table, column, side, row, set) = value;
}

}  // namespace

// Which pages come and where the headings fall. The pair rule (a heading
// at every second step) runs up to B_MB0093, the third-page rule after it;
// B_MB0142 and the joint page take no step.
TEST(FixedDiv1ClosingSecond, PagesAndHeadings) {
    struct Case {
        const char* what;
        std::int64_t counter;
        float item1719, shell_type, joint_type, band, fact_s, fact_c, item1667;
        Strings outline;
        std::int64_t counter_after;
    };
    // The joint's page of its own: 0138 (0->1), 0139 PB, TE no step, 0093
    // (0->1), 0094 (1->2), 0051 PB.
    const Strings joint_page = {"B_MB0138", "PB", "B_MB0139", "B_TE0008", "B_MB0093", "B_MB0094", "PB", "B_MB0051"};
    // Elastic-plastic page: 0138, 0139 PB, 0092 (0->1), 0093 PB, 0094
    // (0->1), 0051 (1->2).
    const Strings elastic_plastic = {"B_MB0138", "PB", "B_MB0139", "B_MB0092", "PB", "B_MB0093", "B_MB0094", "B_MB0051"};
    const Case cases[] = {
        // 0138 (0->1), 0139 (1->2 PB), 0093 (0->1), 0094 (1->2), 0051 (2->3 PB).
        {"least pages, counter 0", 0, 0, 60, 0, 0, 1, 1, 0,
         {"B_MB0138", "PB", "B_MB0139", "B_MB0093", "B_MB0094", "PB", "B_MB0051"}, 0},
        // 0138 PB, 0139 (0->1), 0093 PB, 0094 (0->1), 0051 (1->2).
        {"least pages, counter 1", 1, 0, 60, 0, 0, 1, 1, 0,
         {"PB", "B_MB0138", "B_MB0139", "PB", "B_MB0093", "B_MB0094", "B_MB0051"}, 2},
        // 0138 (-1->0), 0139 (0->1), 0093 PB, then as above.
        {"counter -1", -1, 0, 60, 0, 0, 1, 1, 0,
         {"B_MB0138", "B_MB0139", "PB", "B_MB0093", "B_MB0094", "B_MB0051"}, 2},
        // The displacement page between takes no step.
        {"displacements", 0, 2, 60, 0, 0, 1, 1, 0,
         {"B_MB0138", "B_MB0142", "PB", "B_MB0139", "B_MB0093", "B_MB0094", "PB", "B_MB0051"}, 0},
        // Joint page and band pages: 0138 (0->1), 0139 PB, TE no step,
        // 0077 (0->1), 0078 PB, 0093 (0->1), 0094 (1->2), 0051 PB.
        {"joint type 3 with a band", 0, 0, 1, 3, 12, 1, 1, 0,
         {"B_MB0138", "PB", "B_MB0139", "B_TE0005", "B_MB0077", "PB", "B_MB0078", "B_MB0093", "B_MB0094", "PB",
          "B_MB0051"},
         0},
        {"joint type 8", 0, 0, 1, 8, 0, 1, 1, 0, joint_page, 0},
        {"joint type 9", 0, 0, 1, 9, 0, 1, 1, 0, joint_page, 0},
        {"joint type 1", 0, 0, 1, 1, 0, 1, 1, 0, joint_page, 0},
        {"no joint, shell type 1", 0, 0, 1, 0, 0, 1, 1, 0, joint_page, 0},
        {"shell factor 1.2", 0, 0, 60, 0, 0, 1.2f, 1, 0, elastic_plastic, 2},
        {"channel factor 0.9", 0, 0, 60, 0, 0, 1, 0.9f, 0, elastic_plastic, 2},
        // Band and factors from 0: 0138 (1), 0139 PB, 0077 (1), 0078 PB,
        // 0092 (1), 0093 PB, 0094 (1), 0051 (2); item 1667 = 1 gives B_MA0043.
        {"band and factors", 0, 0, 60, 0, 12, 1.2f, 1, 1,
         {"B_MB0138", "PB", "B_MB0139", "B_MB0077", "PB", "B_MB0078", "B_MB0092", "PB", "B_MB0093", "B_MB0094",
          "B_MA0043"},
         2},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            Fixture f(units);
            FIXED_DIV1_WORDS.page_counter = c.counter;
            RAW_INPUT(1719) = c.item1719;
            RAW_INPUT(1376) = c.joint_type;
            RAW_INPUT(1667) = c.item1667;
            ZTYP(comp::kShell) = c.shell_type;
            COMPONENT_WORKAREA(uxr::kBandThk) = c.band;
            COMPONENT_WORKAREA(uxr::kFactS) = c.fact_s;
            COMPONENT_WORKAREA(uxr::kFactC) = c.fact_c;
            fx_closing_pages_second();
            // With the page writer's breaks where a form would run its page
            // past a sheet.
            EXPECT_TRUE(with_added_page_breaks(f.outline(), c.outline))
                << c.what << " units " << units << ": " << testing::PrintToString(f.outline());
            EXPECT_EQ(FIXED_DIV1_WORDS.page_counter, c.counter_after) << c.what;
            f.expect_templates_match();
        }
    }
}


// Per-case values come from the report's column, side and set (column 2,
// tubesheet 12, set 2 here; the other elements hold decoys), W* from the
// bolt loads of the printed side. E items drop trailing zeros; E00L0200
// shows no decimals in US units and two in SI, E00L1200 one and two.
TEST(FixedDiv1ClosingSecond, CaseValuesOfTheReportedColumnSideAndSet) {
    struct Case {
        int units;
        Strings tube_row_3, membrane_row, compressive_row, load_case_1;
    };
    const Case cases[] = {
        // Ft,min 0.5 + case/100; sigma_s,m -50.25 (case 1), 0 (case 2),
        // 30 (case 3); Ps 1.26, Pt 2.5, gamma 0.0125, P*s 0.3 of case 1;
        // W* of side 2, case 1: 1000.
        {1, {"0.51", "0.52", "0.53"}, {"-50", "-", "-"}, {"-120", "-", "-"}, {"1.3", "2.5", "0.0125", "0.3", "0", "1000"}},
        {2,
         {"0.51", "0.52", "0.53"},
         {"-50.25", "-", "-"},
         {"-120", "-", "-"},
         {"1.26", "2.5", "0.0125", "0.3", "0", "1000"}},
    };
    for (const Case& c : cases) {
        Fixture f(c.units);
        FixedDiv1Words& W = FIXED_DIV1_WORDS;
        W.tubesheet = 12;
        W.side = 2;
        W.result_set = 2;
        W.column = 2;
        for (std::int64_t r = 1; r <= 8; ++r) {
            set_case(uxt::kFtMin, r, 0.5f + 0.01f * static_cast<float>(r), 2, 2, 2);
            set_case(uxt::kFtMin, r, 99.0f, 1, 2, 2);  // decoys: side 1, set 1, column 1
            set_case(uxt::kFtMin, r, 98.0f, 2, 1, 2);
            set_case(uxt::kFtMin, r, 97.0f, 2, 2, 1);
            TSR_ASME_TABLE(r, 2) = 1000.0f * static_cast<float>(r);
            TSR_ASME_TABLE(r, 1) = 7.0f;
        }
        set_case(uxt::kMembrane, 1, -50.25f, 2, 2, 2);
        set_case(uxt::kMembrane, 3, 30.0f, 2, 2, 2);
        set_case(uxt::kCompressive, 1, 120.0f, 2, 2, 2);
        set_case(uxt::kCompressive, 2, 120.0f, 2, 2, 2);
        set_case(uxt::kShellPressure, 1, 1.26f, 2, 2, 2);
        set_case(uxt::kTubePressure, 1, 2.5f, 2, 2, 2);
        set_case(uxt::kGamma, 1, 0.0125f, 2, 2, 2);
        set_case(uxt::kRimPressureShell, 1, 0.3f, 2, 2, 2);
        fx_closing_pages_second();
        EXPECT_EQ(f.named_marks("B_MB0138", "Ft-min", 1, 3), c.tube_row_3) << c.units;
        EXPECT_EQ(f.named("B_MB0139", "sigma-sm"), c.units == 1 ? "50" : "50.25");
        EXPECT_EQ(f.named_marks("B_MB0139", "sigma-sm-compressive", 1, 3), c.membrane_row) << c.units;
        EXPECT_EQ(f.named_marks("B_MB0139", "-Ssc", 1, 3), c.compressive_row) << c.units;
        // B_MB0093: case 1's six values; W* of case 8.
        EXPECT_EQ(f.named("B_MB0093", "band-mark"), "") << "no band: a blank marker";
        Strings load_case_1;
        for (const char* name : {"Ps", "Pt", "gamma", "P*s", "P*c", "W*"})
            load_case_1.push_back(f.named("B_MB0093", name));
        EXPECT_EQ(load_case_1, c.load_case_1) << c.units;
        EXPECT_EQ(f.named("B_MB0093", "W*", 8), "8000") << c.units;
        EXPECT_EQ(f.named("B_MB0093", "unit"), c.units == 1 ? "psi" : "N/mm2");
        f.expect_templates_match();
    }
}

// The dashes and display values of the joint, band and elastic-plastic
// pages, and the two forms of the bending and shear page.
TEST(FixedDiv1ClosingSecond, DashesAndDisplayValues) {
    struct Divisor {
        float n, joint_type;
        const char* shown;
    };
    const Divisor divisors[] = {{0, 0, "-"}, {0, 3, "1"}, {-2, 3, "-"}, {4, 3, "4"}};
    for (const Divisor& d : divisors) {
        Fixture f;
        ZTYP(comp::kShell) = 1.0f;
        RAW_INPUT(1376) = d.joint_type;
        ZDIMI(comp::kExpansionJoint) = d.n;
        fx_closing_pages_second();
        const std::string key = d.joint_type == 3 ? "B_TE0005" : "B_TE0008";
        EXPECT_EQ(f.named(key, "n"), d.shown) << d.n << " " << d.joint_type;
        // No joint (KJ 1E20): no joint movement either, and the page says so.
        EXPECT_EQ(f.named(key, "KJ"), "- (no joint)") << "KJ 1E20";
        EXPECT_EQ(f.named(key, "delta"), "-") << "KJ 1E20";
        EXPECT_EQ(f.named(key, "ts,1"), "-") << "no band";
    }

    // A band 12 thick, a joint of stiffness 5000: both shown; alpha_s,m
    // 6.5E-6 shows 6.5; facts 1.2 shows 1.2 and 1.0 (code 88 keeps ".0").
    for (int units : {1, 2}) {
        Fixture f(units);
        ZTYP(comp::kShell) = 1.0f;
        RAW_INPUT(1376) = 3;
        COMPONENT_WORKAREA(uxr::kKj) = 5000.0f;
        COMPONENT_WORKAREA(uxr::kBandThk) = 12.0f;
        COMPONENT_WORKAREA(uxr::kAlphaS) = 6.5e-6f;
        COMPONENT_WORKAREA(uxr::kFactS) = 1.2f;
        COMPONENT_WORKAREA(uxr::kFactC) = 0.8f;
        COMPONENT_WORKAREA(uxr::kShellYield) = 200.0f;
        COMPONENT_WORKAREA(uxr::kBandYield) = 0.0f;
        fx_closing_pages_second();
        // E00A8200: up to four decimals keeping ".0" in US units, two in SI.
        EXPECT_EQ(f.named("B_TE0005", "ts,1"), units == 1 ? "12.0 in" : "12 mm");
        EXPECT_EQ(f.named("B_MB0077", "alpha-s"), "6.5");
        EXPECT_EQ(f.named("B_MB0092", "facts"), "1.2");
        EXPECT_EQ(f.named("B_MB0092", "facts-taken"), "1.0");
        EXPECT_EQ(f.named("B_MB0092", "factc"), "0.8");
        EXPECT_EQ(f.named("B_MB0092", "factc-taken"), "0.8");
        EXPECT_EQ(f.named("B_MB0092", "rule"), "ASME VIII-1 UHX-13.7");
        // No band yield: the shell's.
        EXPECT_EQ(f.named("B_MB0092", "Sys"), std::string("200 ") + (units == 1 ? "psi" : "N/mm2"));
        EXPECT_EQ(f.named("B_MB0093", "band-mark"), "*");
        f.expect_templates_match();
    }

    // Item 1667 = 1: B_MA0043 without FQ and Q3 with three decimals.
    struct Form {
        float item1667;
        const char* key;
        const char* q3;
        std::size_t fields;
    };
    // The pass note first, the legend of the stress marks last; each
    // sigma and tau followed by its mark.
    const Form forms[] = {{0, "B_MB0051", "0.1235", 4 + 8 * 10 + 2}, {1, "B_MA0043", "0.123", 4 + 8 * 9 + 2}};
    for (const Form& form : forms) {
        Fixture f;
        RAW_INPUT(1667) = form.item1667;
        set_case(uxt::kQ3, 1, 0.12346f);
        // FQ of the pass whose tau the page prints: tau_Q / tau_1 = 77 / 100;
        // the elastic pass's |FQ| (table 87) is not it.
        set_case(uxt::kTauQ, 1, 77.0f);
        set_case(uxt::kTau1, 1, 100.0f);
        set_case(uxt::kFqLargestMain, 1, 0.5f);
        fx_closing_pages_second();
        ASSERT_NE(f.page(form.key), nullptr) << form.key;
        EXPECT_EQ(f.page(form.key)->fields.size(), form.fields);
        EXPECT_EQ(f.named(form.key, "Q3"), form.q3);
        EXPECT_EQ(f.named(form.key, "FQ"), form.item1667 == 1 ? "<none>" : "0.77");
        EXPECT_EQ(f.named(form.key, "tau"), "0");
    }
}

// The band's yield strength and allowable replace the shell's when given,
// and B_MB0078 names the tubesheet the report heads.
TEST(FixedDiv1ClosingSecond, BandValuesAndTitle) {
    Fixture f;
    FIXED_DIV1_WORDS.heading.assign("FRONT TUBESHEET");
    COMPONENT_WORKAREA(uxr::kBandThk) = 12.0f;
    COMPONENT_WORKAREA(uxr::kBandYield) = 250.0f;
    COMPONENT_WORKAREA(uxr::kShellYield) = 200.0f;
    COMPONENT_WORKAREA(uxr::kBandAllowable) = 140.0f;
    COMPONENT_WORKAREA(191) = 120.0f;  // S_s
    COMPONENT_WORKAREA(uxr::kFactC) = 0.9f;
    fx_closing_pages_second();
    EXPECT_EQ(f.named("B_MB0078", "tubesheet"), "FRONT TUBESHEET");
    EXPECT_EQ(f.named("B_MB0078", "Sys"), "200 N/mm2");
    EXPECT_EQ(f.named("B_MB0078", "Ss"), "120 N/mm2");
    EXPECT_EQ(f.named("B_MB0092", "Sys"), "250 N/mm2");
    EXPECT_EQ(f.named("B_MB0092", "Ss"), "140 N/mm2");
}

// Through the report's entry: B_MB0078 names the tubesheet when the two
// differ, and shows the title of both (text 13 of B_BVOS) when alike.
TEST(FixedDiv1ClosingSecond, BandPageTitleByWhetherTheTubesheetsDiffer) {
    for (std::int64_t differs : {0, 1}) {
        Fixture f;
        const std::string title = trimmed_field(
            std::string(differs == 1 ? frame_component_name(11) : bvos_at(13680, 24)));
        PageFixture::store_section(15, {{uxr::kConfig, 1.0f}, {uxr::kConfigCopy, 1.0f}, {uxr::kBandThk, 12.0f}}, 5);
        B_FXTSR1("DO ", 11, differs);
        ASSERT_NE(f.page("B_MB0078"), nullptr) << differs;
        EXPECT_FALSE(title.empty());
        EXPECT_EQ(f.named("B_MB0078", "tubesheet"), title) << differs;
    }
}

// A design case the elastic-plastic recheck repeated (here the channel of
// case 3, factc 0.7052 as in NEN_RING): each per-case page says which pass
// its values are from. The pressure terms, bending and shear of the repeat;
// the tube forces of the elastic pass; the shell membrane stress of the
// repeat, which recomputes the shell where only the channel was reduced.
// "Prim" is the radial-expansion term (table 60), not the rim term U (...)
// of table 8 the pages do not show.
TEST(FixedDiv1ClosingSecond, PassNotesAndPrim) {
    for (int units : {1, 2}) {
        Fixture f(units);
        for (std::int64_t r = 1; r <= 8; ++r) set_case(uxt::kFactS, r, 1.0f);
        for (std::int64_t r = 1; r <= 8; ++r) set_case(uxt::kFactC, r, 1.0f);
        set_case(uxt::kFactC, 3, 0.7052f);
        set_case(uxt::kRimTerm, 1, 99.0f);
        set_case(uxt::kPRim, 1, -38.1f);
        fx_closing_pages_second();
        EXPECT_EQ(f.named("B_MB0094", "Prim"), "-38.1") << units;  // E items drop trailing zeros
        const char* repeat = "Case 3: repeat with the reduced moduli (elastic-plastic)";
        EXPECT_EQ(f.named("B_MB0094", "pass"), repeat);
        EXPECT_EQ(f.named("B_MB0051", "pass"), repeat);  // under the title
        EXPECT_EQ(f.named("B_MB0138", "pass"), "Case 3: values of the elastic pass, before the moduli were reduced");
        EXPECT_EQ(f.named("B_MB0139", "pass"), "Case 3: elastic pass; shell of 3: repeat, moduli reduced");
        f.expect_templates_match();
    }
    // No case repeated: a blank note.
    Fixture f;
    for (std::int64_t r = 1; r <= 8; ++r) set_case(uxt::kFactC, r, 1.0f), set_case(uxt::kFactS, r, 1.0f);
    fx_closing_pages_second();
    EXPECT_EQ(f.named("B_MB0051", "pass"), "");
}
