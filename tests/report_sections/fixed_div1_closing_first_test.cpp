// The first closing pages of the Division 1 fixed-tubesheet report: which
// pages each option writes, the operating load cases with their names, the
// design and operating conditions with the gamma bounds and the warnings 790
// and 792, the tubesheet results with the required-thickness marks, the page
// after the elastic-plastic recheck, the tube, shell and channel stresses,
// the display factor of the case pressures and the page-pair headings; US
// customary and SI runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::initializer_list<std::pair<int, float>>;

const FixedDiv1Words& words() { return FIXED_DIV1_WORDS; }

const Strings kClosingKeys = {"B_MB0052", "B_AC0146", "B_MB0150", "B_MB0012", "B_MB0042", "B_MB0013", "B_MB0076"};

struct ClosingFixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";

    // units: 1 US customary, 2 SI, 3 metric. A fixed unit under design code
    // 1 (page-pair counter at -1).
    explicit ClosingFixture(int units = 1) : PageFixture({"B_MB", "B_AC"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RAW_INPUT(1) = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~ClosingFixture() { close_results_file(); }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // The analysis section of tubesheet 11, result set 1; the recheck left
    // facts and factc of cases 1-4 at 1 (no elastic-plastic page).
    static void section(float config, Words more = {}) {
        for (int row = 1; row <= 4; ++row) table(uxt::kFactS, row) = table(uxt::kFactC, row) = 1.0f;
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = COMPONENT_RECORD(uxr::kConfigCopy) = config;
        for (const auto& [word, value] : more) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 15, flag);
    }
    // Column 1, side 1, result set 1: what tubesheet 11 reads here.
    static float& store(int m, int row) { return UHX_STORE(m, 1, 1, row, 1); }
    static float& table(int n, int row) { return UHX_RESULT(n, 1, 1, row, 1); }
    static void conditions(int row, float ps, float ts, float pt, float tt) {
        UHX_CASE_TABLE.ps(row) = ps;
        UHX_CASE_TABLE.shell_temp(row) = ts;
        UHX_CASE_TABLE.pt(row) = pt;
        UHX_CASE_TABLE.tube_temp(row) = tt;
    }
    Strings fields(const std::string& key) const {
        const CapturedPage* p = page(key);
        if (p == nullptr) return {"<none>"};
        Strings got;
        for (const std::string& f : p->fields) got.push_back(trimmed_field(f));
        return got;
    }
    Strings closing_keys() const {
        Strings got;
        for (const std::string& k : keys())
            if (std::find(kClosingKeys.begin(), kClosingKeys.end(), k) != kClosingKeys.end()) got.push_back(k);
        return got;
    }
    void expect_closing_templates() const {
        for (const CapturedPage& p : pages) {
            if (std::find(kClosingKeys.begin(), kClosingKeys.end(), p.key) == kClosingKeys.end()) continue;
            const int reference = p.reference.empty() ? 0 : 1;  // a title's code reference
            EXPECT_EQ(static_cast<int>(p.fields.size()) + reference, form_mark_count(p.key)) << p.key;
        }
    }
};

Strings dashes(int n) { return Strings(static_cast<std::size_t>(n), "-"); }
Strings blanks(int n) { return Strings(static_cast<std::size_t>(n), ""); }
Strings joined(std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

// ---- which pages ----

// The expansion-input option (array 16, element 128, its whole part), item
// 1105 and item 1661 choose the pages; the results page of the user's cases
// carries 96 values, the other 80, after the letter, four units and eight
// marks.
TEST(FixedDiv1ClosingFirst, PagesByOptions) {
    struct Case {
        const char* what;
        float option, item1105, item1661;
        Strings keys;
        std::size_t results_fields;
        float user_cases_after;
    };
    const Case cases[] = {
        {"standard cases", 0, 0, 0, {"B_MB0052", "B_MB0150", "B_MB0012", "B_MB0076"}, 94, 0},
        {"option 1", 1, 0, 0, {"B_MB0052", "B_MB0150", "B_MB0012", "B_MB0076"}, 94, 0},
        {"user cases", 0, 0, 2, {"B_MB0052", "B_MB0150", "B_MB0042", "B_MB0076"}, 110, 2},
        {"expansions given, user cases", 2, 0, 2, {"B_AC0146", "B_MB0150", "B_MB0012", "B_MB0076"}, 94, 0},
        {"expansions given, option 2.6", 2.6f, 0, 0, {"B_AC0146", "B_MB0150", "B_MB0012", "B_MB0076"}, 94, 0},
        {"item 1105 = 2, user cases", 0, 2, 2, {"B_MB0150", "B_MB0012", "B_MB0076"}, 94, 2},
        {"item 1105 = 2, expansions given", 2, 2, 0, {"B_AC0146", "B_MB0150", "B_MB0012", "B_MB0076"}, 94, 0},
    };
    for (const Case& c : cases) {
        ClosingFixture f;
        ClosingFixture::section(1);
        ZARR17(slot::kSideExtra) = c.option;
        RAW_INPUT(1105) = c.item1105;
        RAW_INPUT(1661) = c.item1661;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.closing_keys(), c.keys) << c.what;
        const std::string results = c.results_fields == 110 ? "B_MB0042" : "B_MB0012";  // the last field, the pass note
        ASSERT_NE(f.page(results), nullptr) << c.what;
        EXPECT_EQ(f.page(results)->fields.size(), c.results_fields) << c.what;
        EXPECT_EQ(words().user_cases, c.user_cases_after) << c.what;
        f.expect_closing_templates();
    }
}

// ---- operating load cases ----

// Rows 5-13: a row without conditions is seven dashes, its name included; a
// case without its own tubesheet temperature shows "TshMeanMetalTemp"; the
// pressures times the display factor; the names of rows 5-8 by item 1661,
// the input texts left as they were.
TEST(FixedDiv1ClosingFirst, OperatingCasesPage) {
    struct Case {
        int units;
        float item1661;
        Strings fields;
    };
    // US: pressures in psi (factor 1); SI: N/mm2 x 10 = bar.
    const Strings us_rows = {
        "75", "0", "70", "0", "70", "0.0",                  // row 5: 70.00001 F shows 70
        "285.5", "0", "70", "250", "400", "-0.0123",        // row 6: T = 0, the mean metal temperature
        "185", "150", "300", "0", "70", "0.0456",           // row 7
        "350", "150", "300", "250", "400", "0.0312",        // row 8
    };
    const Strings si_rows = {
        "23.9", "0", "21.1", "0", "21.1", "0",
        "140.8", "0", "21.1", "17.237", "204.4", "-0.312",  // 1.7237 N/mm2 x 10
        "85", "10.342", "148.9", "0", "21.1", "1.158",      // 1.0342 N/mm2 x 10
        "176.7", "10.342", "148.9", "17.237", "204.4", "0.792",
    };
    // Rows without conditions send blanks, which leave their lines out.
    const Strings us_tail = joined({blanks(7), {"Row ten, only a tube", "110", "0", "0", "0", "120", "0.0"}, blanks(21)});
    const Strings si_tail = joined({blanks(7), {"Row ten, only a tube", "43.3", "0", "0", "0", "48.9", "0"}, blanks(21)});
    auto named = [](const Strings& names, const Strings& rows) {
        Strings out;
        for (std::size_t r = 0; r < names.size(); ++r) {
            out.push_back(names[r]);
            out.insert(out.end(), rows.begin() + static_cast<std::ptrdiff_t>(6 * r),
                       rows.begin() + static_cast<std::ptrdiff_t>(6 * r + 6));
        }
        return out;
    };
    // Numbered as the result tables number the cases, 5-8.
    const Strings standard = {"Operating 5", "Operating 6", "Operating 7", "Operating 8"};
    // The 20 characters a name shows, trailing blank dropped.
    const Strings own = {"Start-up", "Upset, tube side at", "Shell side only", "Both sides"};
    const Case cases[] = {
        {1, 0, joined({{"F", "psi", "F", "psi", "F", "in"}, named(standard, us_rows), us_tail})},
        {1, 2, joined({{"F", "psi", "F", "psi", "F", "in"}, named(own, us_rows), us_tail})},
        {2, 0, joined({{"C", "bar", "C", "bar", "C", "mm"}, named(standard, si_rows), si_tail})},
    };
    const char* input_names[] = {"Start-up", "Upset, tube side at full pressure", "Shell side only", "Both sides",
                                 "Row nine", "Row ten, only a tube temperature"};
    for (const Case& c : cases) {
        ClosingFixture f(c.units);
        ClosingFixture::section(1);
        RAW_INPUT(1661) = c.item1661;
        for (int k = 1; k <= 6; ++k) DESCRIPTION_TEXTS(desc::kOperatingCases, k).assign(input_names[k - 1]);
        const bool us = c.units == 1;
        ZTYP(slot::kTubesheetTubeSide) = us ? 285.5f : 140.8f;  // "TshMeanMetalTemp"
        const float tubesheet[] = {us ? 75.0f : 23.9f, 0.0f, us ? 185.0f : 85.0f, us ? 350.0f : 176.7f};
        for (int r = 5; r <= 8; ++r) TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, r) = tubesheet[r - 5];
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 9) = 99.0f;  // no conditions: not shown
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 10) = us ? 110.0f : 43.3f;
        if (us) {
            ClosingFixture::conditions(5, 0, 70, 0, 70.00001f);
            ClosingFixture::conditions(6, 0, 70, 250, 400);
            ClosingFixture::conditions(7, 150, 300, 0, 70);
            ClosingFixture::conditions(8, 150, 300, 250, 400);
            ClosingFixture::conditions(10, 0, 0, 0, 120);
        } else {
            ClosingFixture::conditions(5, 0, 21.1f, 0, 21.1f);
            ClosingFixture::conditions(6, 0, 21.1f, 1.7237f, 204.4f);
            ClosingFixture::conditions(7, 1.0342f, 148.9f, 0, 21.1f);
            ClosingFixture::conditions(8, 1.0342f, 148.9f, 1.7237f, 204.4f);
            ClosingFixture::conditions(10, 0, 0, 0, 48.9f);
        }
        const float gammas[] = {0.0f, us ? -0.0123f : -0.312f, us ? 0.0456f : 1.158f, us ? 0.0312f : 0.792f};
        for (int r = 5; r <= 8; ++r) ClosingFixture::store(uxs::kGamma, r) = gammas[r - 5];
        ClosingFixture::store(uxs::kGamma, 9) = 0.5f;  // dashes all the same
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields("B_MB0052"), c.fields) << c.units << " " << c.item1661;
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(DESCRIPTION_TEXTS(desc::kOperatingCases, k).str(), input_names[k - 1]) << k;
        EXPECT_EQ(LOAD_CASE_NAMES(10).str(), "Row ten, only a tube temperature");
        f.expect_closing_templates();
    }
}

// A name of an earlier call does not stay: a new call takes the input's
// names again, and a new run starts blank.
TEST(FixedDiv1ClosingFirst, LoadCaseNamesFromEachCall) {
    ClosingFixture f;
    DESCRIPTION_TEXTS(desc::kOperatingCases, 2).assign("Own second case");
    load_case_names_from_input(2.0f);
    EXPECT_EQ(LOAD_CASE_NAMES(6).str(), "Own second case");
    load_case_names_from_input(0.0f);
    EXPECT_EQ(LOAD_CASE_NAMES(6).str(), "Operating 6");
    DESCRIPTION_TEXTS(desc::kOperatingCases, 2).assign("");
    load_case_names_from_input(2.0f);
    EXPECT_TRUE(LOAD_CASE_NAMES(6).is_blank());
    EXPECT_TRUE(LOAD_CASE_NAMES(1).is_blank()) << "rows 1-4 have no names";
    load_case_names_from_input(0.0f);
    reset_run_state();
    EXPECT_TRUE(LOAD_CASE_NAMES(5).is_blank());
}

// ---- design and operating conditions ----

namespace {

// US design data: 150 psi shell side with 15 psi vacuum, 250 psi tube side
// with 14.7 psi (given negative), 300 F and 400 F, tubesheet 390 F, its mean
// metal temperature 285.5 F; stored metal temperatures 212.5 F and 310 F.
void us_design_data() {
    ZARR19(comp::kShellSideEnds) = 150.0f;
    ZARR19(comp::kTubeSideEnds) = 250.0f;
    ZMAT(slot::kTubesheetShellSide) = 15.0f;
    ZMAT(slot::kTubesheetTubeSide) = -14.7f;
    ZNO(slot::kShellSide) = 300.0f;
    ZNO(slot::kTubeSide) = 400.0f;
    ZTYP(slot::kTubesheetShellSide) = 390.0f;
    ZTYP(slot::kTubesheetTubeSide) = 285.5f;
    ClosingFixture::section(1, {{uxr::kShellMetal, 212.5f}, {uxr::kTubeMetal, 310.0f}});
}

}  // namespace

// The operating row by the branches: the standard cases (the tubesheet
// temperature of the last row shown, else the mean metal temperature), item
// 156 = 2 (the design temperatures), the user's cases (extremes of rows
// 5-13 with the operating-pressure bounds of array 30 and the input's metal
// temperatures). Design temperature of the tubes: component 38, else the
// larger of the two sides.
TEST(FixedDiv1ClosingFirst, ConditionsPage) {
    struct Case {
        const char* what;
        float option, item1105, item1661, item156, tubes;
        Strings operating;  // fields 22-35
        const char* tubes_design;
    };
    // The standard cases' operating row: row 11, the last row shown, has no
    // temperature of its own, 285.5 F.
    const Strings standard = {"Operating", "-15", "/", "150", "-14.7", "/", "250", "212.5", "310", "310", "285.5",
                              "-0.0123", "/", "0.0456"};
    const Case cases[] = {
        {"standard: the last row shown", 0, 0, 0, 0, 0, standard, "400"},
        {"item 156 = 2", 0, 0, 0, 2, 450,
         {"Operating", "-15", "/", "150", "-14.7", "/", "250", "300", "400", "450", "390", "-0.0123", "/", "0.0456"},
         "450"},
        {"item 1105 = 2: no operating page", 0, 2, 0, 0, 0, standard, "400"},
        {"expansions given: standard cases", 2, 0, 2, 0, 0, standard, "400"},
        // Ps' -5 to 150 against the bound 160; Pt' 0 to 250 against 240;
        // shell max(300, 320, 0) = 320, tubes max(400, 350, 410) = 410.
        {"user cases", 0, 0, 2, 0, 0,
         {"Operating", "-5", "/", "160", "0", "/", "250", "320", "410", "410", "410", "-0.0123", "/", "0.0456"},
         "400"},
    };
    for (const Case& c : cases) {
        ClosingFixture f;
        us_design_data();
        ZDIMG(comp::kTubes) = c.tubes;
        ZARR17(slot::kSideExtra) = c.option;
        RAW_INPUT(1105) = c.item1105;
        RAW_INPUT(1661) = c.item1661;
        RAW_INPUT(156) = c.item156;
        ZARR31(slot::kSideExtra) = 160.0f;
        ZARR31(slot::kTubesheetShellSide) = 240.0f;
        TS_METAL_TEMP(tmt::kShellInletTemp) = 320.0f;
        TS_METAL_TEMP(tmt::kTubeInletTemp) = 350.0f;
        TS_METAL_TEMP(tmt::kTubeOutletTemp) = 410.0f;
        ClosingFixture::conditions(7, 150, 300, 0, 70);
        ClosingFixture::conditions(8, 150, 300, 250, 400);
        ClosingFixture::conditions(10, 0, 0, 0, 120);
        ClosingFixture::conditions(11, -5, 0, 0, 0);
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 8) = 350.0f;
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 10) = 110.0f;
        ClosingFixture::store(uxs::kGamma, 6) = -0.0123f;
        ClosingFixture::store(uxs::kGamma, 7) = 0.0456f;
        B_FXTSR1("DO ", 11, 0);
        const Strings expected = joined({{"psi", "psi", "F", "F", "F", "F", "in", "Design", "-15", "/", "150", "-14.7", "/",
                                          "250", "300", "400", c.tubes_design, "390", "-", "/", "-"},
                                         c.operating});
        EXPECT_EQ(f.fields("B_MB0150"), expected) << c.what;
        f.expect_closing_templates();
    }
}

// The operating row's fourth temperature when the last row shown has a
// temperature of its own.
TEST(FixedDiv1ClosingFirst, ConditionsTakeTheLastRowShown) {
    ClosingFixture f;
    us_design_data();
    ClosingFixture::conditions(8, 150, 300, 250, 400);
    ClosingFixture::conditions(10, 0, 0, 0, 120);
    TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 8) = 350.0f;
    TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 10) = 110.0f;
    TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 12) = 500.0f;  // row 12 has no conditions
    B_FXTSR1("DO ", 11, 0);
    EXPECT_EQ(f.named("B_MB0150", "T-tubesheet", 2), "110");
}

// SI: the design row as the input gives it (bar); the user's cases in
// N/mm2 shown in bar (x 10).
TEST(FixedDiv1ClosingFirst, ConditionsPageSi) {
    ClosingFixture f(2);
    ZARR19(comp::kShellSideEnds) = 10.34f;
    ZARR19(comp::kTubeSideEnds) = 17.24f;
    ZMAT(slot::kTubesheetShellSide) = 1.0f;
    ZNO(slot::kShellSide) = 150.0f;
    ZNO(slot::kTubeSide) = 200.0f;
    ZTYP(slot::kTubesheetShellSide) = 200.0f;
    ClosingFixture::section(1);
    RAW_INPUT(1661) = 2.0f;
    ZARR31(slot::kSideExtra) = 1.1f;
    ClosingFixture::conditions(7, 1.0342f, 148.9f, 0, 21.1f);
    ClosingFixture::conditions(8, 1.0342f, 148.9f, 1.7237f, 190.5f);
    B_FXTSR1("DO ", 11, 0);
    // 1.1 x 10 = 11; 1.7237 x 10 = 17.237.
    EXPECT_EQ(f.fields("B_MB0150"),
              (Strings{"bar", "bar", "C", "C", "C", "C", "mm", "Design", "-1", "/", "10.34", "0", "/", "17.24", "150",
                       "200", "200", "200", "-", "/", "-", "Operating", "0", "/", "11", "0", "/", "17.237", "148.9",
                       "190.5", "190.5", "190.5", "0", "/", "0"}));
}

// The gamma bounds over rows 5-13, the exchanger's own: the range that an
// expansion search kept in arrays 26 and 27 has a page of its own and never
// replaces them.
TEST(FixedDiv1ClosingFirst, GammaBounds) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> gammas;
        float upper[2], lower[2];
        Strings bounds;
    };
    const Case cases[] = {
        {"none negative: minimum 0", {{5, 0.01f}, {9, 0.02f}}, {0, 0}, {0, 0}, {"0", "/", "0.02"}},
        {"none positive: maximum 0", {{6, -0.01f}, {13, -0.02f}}, {0, 0}, {0, 0}, {"-0.02", "/", "0"}},
        // A searched range never stands in for the exchanger's own gamma.
        {"upper limits 0.05 and 0.03 searched", {{5, -0.01f}, {9, 0.02f}}, {0.05f, 0.03f}, {0, 0}, {"-0.01", "/", "0.02"}},
        {"one upper limit searched", {{5, -0.01f}, {9, 0.02f}}, {0.05f, 0}, {0, 0}, {"-0.01", "/", "0.02"}},
        {"lower limits -0.02 and -0.04 searched", {{5, -0.01f}, {9, 0.02f}}, {0, 0}, {-0.02f, -0.04f}, {"-0.01", "/", "0.02"}},
        {"rows 1-4 do not count", {{1, -0.5f}, {4, 0.5f}}, {0, 0}, {0, 0}, {"0", "/", "0"}},
    };
    for (const Case& c : cases) {
        ClosingFixture f;
        ClosingFixture::section(1);
        for (const auto& [row, gamma] : c.gammas) ClosingFixture::store(uxs::kGamma, row) = gamma;
        ZARR27(slot::kSideExtra) = c.upper[0];
        ZARR27(slot::kTubesheetShellSide) = c.upper[1];
        ZARR28(slot::kSideExtra) = c.lower[0];
        ZARR28(slot::kTubesheetShellSide) = c.lower[1];
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ((Strings{f.named("B_MB0150", "gamma-min", 2), f.named("B_MB0150", "slash", 6),
                           f.named("B_MB0150", "gamma-max", 2)}),
                  c.bounds)
            << c.what;
    }
}

// The searched-range page: the length unit, then this tubesheet's largest
// and least passing gamma of each condition and the exchanger's own gamma
// it was analysed at, "-" for a condition whose search did not end; arrays
// 26 and 27 (the tubesheet searched last) are not read. A range whose
// largest passing gamma lies below its least (the search failed at gamma 0
// in both directions: -0.001 / +0.001 in, -0.025 / +0.025 mm) is empty:
// "none", and the line under the rows says why.
TEST(FixedDiv1ClosingFirst, GivenExpansionsPage) {
    const std::string why = "none: a check fails at gamma 0 already, so no gamma passes every check.";
    for (int units : {1, 2}) {
        ClosingFixture f(units);
        ClosingFixture::section(1);
        ZARR17(slot::kSideExtra) = 2.0f;
        ZARR27(slot::kSideExtra) = ZARR27(slot::kTubesheetShellSide) = 9.0f;
        ZARR28(slot::kSideExtra) = ZARR28(slot::kTubesheetShellSide) = -9.0f;
        UhxCaseStoreBlock& store = UHX_CASE_STORE;
        store.searched[0][0] = 1;
        store.searched_upper[0][0] = units == 1 ? 0.0625f : 1.6f;
        store.searched_lower[0][0] = units == 1 ? -0.0312f : -0.8f;
        store.own_gamma[0][0] = units == 1 ? 0.0559f : 1.42f;
        store.searched[0][1] = 0;
        store.searched[1][1] = 1;  // the rear's, not this page's
        store.searched_upper[1][1] = 5.0f;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields("B_AC0146"), units == 1 ? (Strings{"in", "0.0625", "-", "-0.0312", "-", "0.0559", "-", ""})
                                                   : (Strings{"mm", "1.6", "-", "-0.8", "-", "1.42", "-", ""}))
            << units;
        f.expect_closing_templates();
        // A fresh run whose uncorroded search failed at once: its range is
        // empty; the corroded search did not end.
        ClosingFixture g(units);
        ClosingFixture::section(1);
        ZARR17(slot::kSideExtra) = 2.0f;
        store.searched[0][1] = 1;
        store.searched_upper[0][1] = units == 1 ? -0.001f : -0.025f;
        store.searched_lower[0][1] = units == 1 ? 0.001f : 0.025f;
        store.own_gamma[0][1] = units == 1 ? 0.1419f : 3.605f;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(g.fields("B_AC0146"),
                  units == 1 ? (Strings{"in", "-", "none", "-", "none", "-", "0.1419", why})
                             : (Strings{"mm", "-", "none", "-", "none", "-", "3.605", why}))
            << units;
        g.expect_closing_templates();
        store = {};
    }
}

// ---- the warnings 790 and 792 ----

// Design temperatures 300 F (shell side) and 400 F (tube side) against the
// operating row: recorded for components 1 and 2 with both temperatures,
// none on equal temperatures, none from the page where the final checks
// record them (design code 1, item 1661 = 2, item 1105 not 2). The current
// component is what it was.
TEST(FixedDiv1ClosingFirst, TemperatureWarnings) {
    struct Case {
        const char* what;
        float code, item1661, item1105, shell, tube;  // operating temperatures
        bool w790, w792;
    };
    const Case cases[] = {
        {"code 4, standard, equal", 4, 0, 0, 300, 400, false, false},
        {"code 4, standard, 10 above", 4, 0, 0, 310, 400, true, false},
        {"code 1, standard, tube side 10 above", 1, 0, 0, 300, 410, false, true},
        {"code 4, user cases", 4, 2, 0, 310, 410, true, true},
        {"code 1, user cases: the final checks", 1, 2, 0, 310, 410, false, false},
        {"code 1, user cases, item 1105 = 2", 1, 2, 2, 310, 410, true, true},
    };
    for (const Case& c : cases) {
        ClosingFixture f;
        us_design_data();
        ClosingFixture::section(1, {{uxr::kShellMetal, c.shell}, {uxr::kTubeMetal, c.tube}});
        DESIGN_CODE() = c.code;
        RAW_INPUT(1661) = c.item1661;
        RAW_INPUT(1105) = c.item1105;
        // The user's cases: their largest metal temperatures.
        ClosingFixture::conditions(5, 0, c.shell, 0, c.tube);
        CURRENT_COMPONENT() = 5.0f;
        B_FXTSR1("DO ", 11, 0);
        const std::string text = f.results_text();
        EXPECT_EQ(text.find("Warning; 790; 1;") != std::string::npos, c.w790) << c.what << text;
        EXPECT_EQ(text.find("Warning; 792; 2;") != std::string::npos, c.w792) << c.what << text;
        if (c.w790) {
            const std::size_t at = text.find("Warning; 790; 1;");
            const std::string line = text.substr(at, text.find('\n', at) - at);
            EXPECT_NE(line.find("300.000000"), std::string::npos) << line;
            EXPECT_NE(line.find("310.000000"), std::string::npos) << line;
        }
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f) << c.what;
    }
}

// ---- tubesheet results ----

// The required-thickness marks over rows 1-13 (the larger of bending and
// shear): the first of equal rows; a row 9-13 marks none of the eight
// shown; nothing above 0 marks nothing.
TEST(FixedDiv1ClosingFirst, RequiredThicknessMarks) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> bending, shear;
        int marked;  // row of "max", 0 none
    };
    const Case cases[] = {
        {"rows 2 and 6 equal", {{2, 1.25f}}, {{6, 1.25f}, {3, 0.5f}}, 2},
        {"shear governs", {{1, 0.5f}}, {{3, 0.9f}}, 3},
        {"row 10 governs", {{2, 1.25f}}, {{10, 1.5f}}, 10},
        {"nothing above 0", {{2, -1.0f}}, {}, 0},
    };
    for (const Case& c : cases) {
        ClosingFixture f;
        ClosingFixture::section(1);
        for (const auto& [row, need] : c.bending) ClosingFixture::store(uxs::kRequiredBending, row) = need;
        for (const auto& [row, need] : c.shear) ClosingFixture::store(uxs::kRequiredShear, row) = need;
        B_FXTSR1("DO ", 11, 0);
        Strings shown(8, "");
        if (c.marked >= 1 && c.marked <= 8) shown[static_cast<std::size_t>(c.marked - 1)] = "max";
        EXPECT_EQ(f.named_marks("B_MB0012", "mark", 1, 8), shown) << c.what;
        for (int row = 1; row <= kFxCaseRows; ++row)
            EXPECT_EQ(words().mark(fxmark::kThickness, row).trimmed(), row == c.marked ? "max" : "") << c.what << row;
    }
}

// Both layouts row by row: every value of store table m at row p is
// 100 m + p (US, so E00L0100 shows it whole, the codes of decimals 8 with
// ".0", the required thicknesses of rows 18 and 19 with their three
// decimals kept, ".000"); the case temperatures of B_MB0042 likewise from
// the case table.
TEST(FixedDiv1ClosingFirst, ResultsPagesRowByRow) {
    for (float item1661 : {0.0f, 2.0f}) {
        ClosingFixture f;
        ClosingFixture::section(3);
        RAW_INPUT(1661) = item1661;
        for (int m : {1, 2, 3, 4, 5, 6, 7, 10, 18, 19})
            for (int row = 1; row <= 8; ++row) ClosingFixture::store(m, row) = static_cast<float>(100 * m + row);
        for (int row = 1; row <= 8; ++row) {
            UHX_CASE_TABLE.tube_temp(row) = static_cast<float>(2000 + row);
            UHX_CASE_TABLE.shell_temp(row) = static_cast<float>(3000 + row);
        }
        B_FXTSR1("DO ", 11, 0);
        auto row = [](int m, const char* suffix = "") {
            Strings r;
            for (int p = 1; p <= 8; ++p) r.push_back(std::to_string(100 * m + p) + suffix);
            return r;
        };
        auto temperatures = [](int base) {
            Strings r;
            for (int p = 1; p <= 8; ++p) r.push_back(std::to_string(base + p));
            return r;
        };
        // Row 18 (1801-1808) is the largest required thickness: row 8 marked.
        const Strings head = {"c", "psi", "F", "psi", "in", "", "", "", "", "", "", "", "max"};
        if (item1661 == 2.0f) {
            EXPECT_EQ(f.page("B_MB0042")->reference, "ASME VIII-1 UHX-13");  // the title's rule
            EXPECT_EQ(f.fields("B_MB0042"),
                      joined({head, row(1), row(2), temperatures(2000), temperatures(3000), row(3, ".0"), row(4), row(5),
                              row(18, ".000"), row(6), row(7), row(19, ".000"), row(10, ".0"), {""}}));
        } else {
            EXPECT_EQ(f.fields("B_MB0012"), joined({head, row(1), row(2), row(3, ".0"), row(4), row(5), row(18, ".000"),
                                                    row(6), row(7), row(19, ".000"), row(10), {""}}));
        }
        f.expect_closing_templates();
    }
}

// The case pressures by the run's unit system: N/mm2 x 10 = bar, kgf/mm2 x
// 100 = kg/cm2; an SI input whose units a change code turned into US
// customary shows psi as held (factor 1).
TEST(FixedDiv1ClosingFirst, CasePressureDisplayFactor) {
    struct Case {
        const char* what;
        int units;
        float input_units, pt;
        Strings shown;  // label, Pt of row 1
    };
    const Case cases[] = {
        {"SI: 0.5 N/mm2", 2, 2, 0.5f, {"bar", "5"}},
        {"metric: 0.05 kgf/mm2", 3, 3, 0.05f, {"kg/cm2", "5"}},
        {"SI input run in US units", 1, 2, 0.5f, {"psi", "0.5"}},
    };
    for (const Case& c : cases) {
        ClosingFixture f(c.units);
        RAW_INPUT(1) = c.input_units;
        ClosingFixture::section(1);
        ClosingFixture::store(uxs::kTubePressure, 1) = c.pt;
        ClosingFixture::store(uxs::kShellPressure, 2) = c.pt;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ((Strings{f.named("B_MB0012", "unit"), f.named("B_MB0012", "Pt"), f.named("B_MB0012", "Ps", 2)}),
                  (Strings{c.shown[0], c.shown[1], c.shown[1]}))
            << c.what;
    }
}

// ---- elastic-plastic recheck ----

// The page when the recheck changed facts or factc of case 1, 2 or 3 (a
// value that is not a number counts), unless item 1656 is 2: the bending
// stress of the last pass and its allowable, cases 1-4.
TEST(FixedDiv1ClosingFirst, ElasticPlasticPage) {
    struct Case {
        const char* what;
        int row;
        float facts, factc, item1656;
        bool page;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        // Case 4 repeated with a reduced shell modulus: its pass notes point
        // to this page, so it is printed (it was left out for rows 1-3).
        {"row 4 only", 4, 0.8f, 1, 0, true},
        {"factc of row 2", 2, 1, 0.8f, 0, true},
        {"facts of row 3 not a number", 3, nan, 1, 0, true},
        {"item 1656 = 2", 1, 0.9f, 1, 2, false},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            ClosingFixture f(units);
            ClosingFixture::section(1);
            for (int row = 1; row <= 4; ++row) {
                ClosingFixture::table(uxt::kFactS, row) = 1.0f;
                ClosingFixture::table(uxt::kFactC, row) = 1.0f;
                ClosingFixture::table(uxt::kBendingStress, row) =
                    (units == 1 ? 21000.4f : 144.794f) + static_cast<float>(row);
                ClosingFixture::table(uxt::kBendingAllow, row) = units == 1 ? 30000.0f : 206.85f;
            }
            ClosingFixture::table(uxt::kFactS, c.row) = c.facts;
            ClosingFixture::table(uxt::kFactC, c.row) = c.factc;
            RAW_INPUT(1656) = c.item1656;
            B_FXTSR1("DO ", 11, 0);
            ASSERT_EQ(f.page("B_MB0013") != nullptr, c.page) << c.what;
            if (!c.page) continue;
            EXPECT_EQ(f.named_marks("B_MB0013", "sigma", 1, 4),
                      units == 1 ? (Strings{"21001", "21002", "21003", "21004"})
                                 : (Strings{"145.79", "146.79", "147.79", "148.79"}))
                << c.what;
            EXPECT_EQ(f.named_marks("B_MB0013", "sigma-all", 1, 4),
                      units == 1 ? (Strings{"30000", "30000", "30000", "30000"})
                                 : (Strings{"206.85", "206.85", "206.85", "206.85"}))
                << c.what;
            f.expect_closing_templates();
        }
    }
}

// ---- tube, shell and channel stresses ----

// Tubesheet 12 (side 2) when the tubesheets differ, column 2: its name, the
// marks the frame set, the four tube rows, the shell rows, S PS,s where a
// design case has an allowable, the channel block (dashes for a gasketed
// channel) and facts, factc of cases 1-4.
TEST(FixedDiv1ClosingFirst, StressesPage) {
    for (float config : {1.0f, 2.0f}) {
        ClosingFixture f;
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = COMPONENT_RECORD(uxr::kConfigCopy) = config;
        COMPONENT_RECORD(uxr::kSpsS) = 52500.0f;
        COMPONENT_RECORD(uxr::kSpsC) = 60000.0f;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 16, flag);
        ZARR31(comp::kRearCladding) = 1.0f;
        UHX_CASE_STORE.gov_var = 2.0f;
        auto at = [](int n, int row) -> float& { return UHX_RESULT(n, 2, 2, row, 1); };
        for (int row = 1; row <= 8; ++row) {
            at(uxt::kTubeStressFtMin, row) = static_cast<float>(1000 + row);
            at(uxt::kTubeStressFtMax, row) = static_cast<float>(-(2000 + row));
            at(22, row) = static_cast<float>(3000 + row);
            at(80, row) = static_cast<float>(4000 + row);
            at(uxt::kShellStress, row) = static_cast<float>(5000 + row);
            at(32, row) = row == 2 ? 0.0f : static_cast<float>(6000 + row);
            at(uxt::kChannelStress, row) = static_cast<float>(7000 + row);
            at(33, row) = row == 4 ? 0.0f : static_cast<float>(8000 + row);
        }
        at(uxt::kTubeStressFtMax, 6) = -9000.0f;   // the largest tube stress magnitude
        at(uxt::kShellStress, 3) = 5500.0f;        // the largest shell stress
        at(uxt::kChannelStress, 11) = 9999.0f;     // row 11: no channel mark shown
        const float facts[] = {1.0f, 0.85f, 1.0f, 1.0f}, factc[] = {1.0f, 1.0f, 0.9f, 0.7125f};
        for (int row = 1; row <= 4; ++row) {
            at(uxt::kFactS, row) = at(uxt::kFactC, row) = 1.0f;
            UHX_STORE(uxs::kFactS, 2, 2, row, 1) = facts[row - 1];
            UHX_STORE(uxs::kFactC, 2, 2, row, 1) = factc[row - 1];
        }
        // Column 1 and side 1 must not be read.
        UHX_RESULT(uxt::kShellStress, 1, 2, 7, 1) = 99999.0f;
        UHX_RESULT(22, 2, 1, 1, 1) = 99999.0f;
        B_FXTSR1("DO ", 12, 1);
        auto row = [](int base, int n = 8) {
            Strings r;
            for (int p = 1; p <= n; ++p) r.push_back(std::to_string(base + p));
            return r;
        };
        auto marked = [](int at) {
            Strings r(8, "");
            if (at >= 1 && at <= 8) r[static_cast<std::size_t>(at - 1)] = "max";
            return r;
        };
        Strings tube_t2;
        for (int p = 1; p <= 8; ++p) tube_t2.push_back(p == 6 ? "-9000" : "-" + std::to_string(2000 + p));
        Strings shell = row(5000);
        shell[2] = "5500";
        Strings shell_all = row(6000);
        shell_all[1] = "0";
        Strings channel_all = row(8000);
        channel_all[3] = "0";
        // Each stress followed by its mark: -9000 of case 6 is compressive
        // beyond its Stb of 4006, the only failed check; a stress whose
        // allowable is 0 (shell case 2, channel case 4) is not marked.
        auto with_marks = [](const Strings& values, int failed) {
            Strings r;
            for (std::size_t p = 0; p < values.size(); ++p) {
                r.push_back(values[p]);
                r.push_back(static_cast<int>(p) + 1 == failed ? "*" : "");
            }
            return r;
        };
        Strings gasketed = dashes(8);
        for (int p = 0; p < 8; ++p) gasketed.insert(gasketed.end(), {"-", ""});
        const Strings rest = dashes(12);
        gasketed.insert(gasketed.end(), rest.begin(), rest.end());
        const Strings channel = config == 1.0f ? joined({marked(0), with_marks(row(7000), 0), channel_all,
                                                         {"60000", "60000", "60000", "0"}})
                                               : gasketed;
        const Strings expected =
            joined({{trimmed_field(std::string(frame_component_name(12))), config == 1.0f ? "a" : "b", "psi"}, marked(6),
                    with_marks(row(1000), 0), with_marks(tube_t2, 6), row(3000), row(4000), marked(3),
                    with_marks(shell, 0), shell_all, {"52500", "0", "52500", "52500"}, channel,
                    {"1.0", "0.85", "1.0", "1.0", "1.0", "1.0", "0.9", "0.7125"}, {"", kCaseStressLegend}});
        EXPECT_EQ(f.fields("B_MB0076"), expected) << config;
        f.expect_closing_templates();
    }
}

// ---- page-pair headings ----

// The stretch alone, from a given counter: B_MB0052, the results page, a
// written B_MB0013 and B_MB0076 take the step; B_AC0146 and B_MB0150 do not.
TEST(FixedDiv1ClosingFirst, PagePairHeadings) {
    struct Case {
        std::int64_t counter;
        float option, recheck;
        Strings outline;
    };
    const Case cases[] = {
        {1, 0, 1, {"PB", "B_MB0052", "B_MB0150", "B_MB0012", "PB", "B_MB0076"}},
        {-1, 0, 1, {"B_MB0052", "B_MB0150", "B_MB0012", "PB", "B_MB0076"}},
        {0, 0, 0.8f, {"B_MB0052", "B_MB0150", "PB", "B_MB0012", "B_MB0013", "PB", "B_MB0076"}},
        {0, 2, 1, {"B_AC0146", "B_MB0150", "B_MB0012", "PB", "B_MB0076"}},
    };
    for (const Case& c : cases) {
        ClosingFixture f;
        FixedDiv1Words& w = FIXED_DIV1_WORDS;
        w.destination.assign("DO ");
        w.side = 1;
        w.column = 1;
        w.result_set = 1;
        w.config_letter.assign("a");
        w.user_cases = 0.0f;
        w.page_counter = c.counter;
        ZARR17(slot::kSideExtra) = c.option;
        for (int row = 1; row <= 3; ++row) {
            ClosingFixture::table(uxt::kFactS, row) = c.recheck;
            ClosingFixture::table(uxt::kFactC, row) = 1.0f;
        }
        fx_closing_pages_first();
        EXPECT_EQ(zto_outline(f.run.zto_lines(), {"B_MB0052", "B_AC0146", "B_MB0150", "B_MB0012", "B_MB0013", "B_MB0076"}),
                  c.outline)
            << c.counter << " " << c.option;
    }
}

// ---- the shipped fixed example ----

namespace {

// The values of a printed table row after its label (the text up to
// column 14; the operating-case names reach column 21).
Strings row_values(const std::string& line, std::size_t label = 14) {
    Strings values;
    std::size_t at = std::min<std::size_t>(line.size(), label);
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const std::size_t end = line.find(' ', start);
        values.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? line.size() : end;
    }
    return values;
}

// The column (0-7) of the "max" in a marker line, -1 when none.
int marked_column(const std::string& line) {
    const std::size_t at = line.find("max");
    if (at == std::string::npos) return -1;
    // Values stand right-aligned at columns 21, 29, ... 77 (1-based).
    return static_cast<int>((at + 2 - 20) / 8);
}

// The lines of the "DetTubesheets" section of an example's report (run on a
// copy in a temporary folder) and its results file.
struct ExampleRun {
    Strings lines;
    std::string results;
};
ExampleRun run_example(const std::string& name) {
    TempFolder work;
    ExampleRun out;
    write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >/dev/null 2>&1";
    if (!host_run_completed(std::system(command.c_str()))) return out;
    out.results = read_file(work.file(name + ".ZTR"));
    const std::string zto = read_file(work.file(name + ".ZTO"));
    const auto section = zto.find("[Section Start] DetTubesheets");
    if (section == std::string::npos) return out;
    for (std::size_t s = section; s < zto.size();) {
        std::size_t e = zto.find("\r\n", s);
        if (e == std::string::npos) e = zto.size();
        std::string line = zto.substr(s, e - s);
        line = line.substr(0, line.find('\t'));
        line.erase(line.find_last_not_of(' ') + 1);
        out.lines.push_back(line);
        if (line == "[Section End]") break;
        s = e + 2;
    }
    return out;
}

// The first line starting with `start` on the page titled `title` (the
// later stretches' pages have rows of the same names); end() when none.
Strings::const_iterator line_on(const Strings& lines, const std::string& title, const std::string& start,
                                int occurrence = 1) {
    auto l = std::find_if(lines.begin(), lines.end(), [&](const std::string& x) { return x.rfind(title, 0) == 0; });
    for (; l != lines.end(); ++l)
        if (l->rfind(start, 0) == 0 && --occurrence == 0) return l;
    return lines.end();
}

}  // namespace

// BEM_CS: a fixed unit under design code 1 with the standard operating
// cases (150 psi at 300 F shell side, 250 psi at 400 F tube side, the metal
// temperatures left to the design temperatures). Its report shows the
// operating cases, the conditions, the results of cases 1-8 and the
// stresses; its bonnets make configuration b, a gasketed channel. The
// allowables are those of ASME II-D: SA-516 70 at 400 F, S = 20,000 psi
// (1.5 S = 30,000, 0.8 S = 16,000); SA-179 tubes at 400 F, St = 13,400 psi
// (2 St = 26,800); SA-106 B shell at 300 F, Ss = 17,100 psi (1.5 Ss =
// 25,650, 3 Ss = 51,300). The marks stand on the largest values shown.
TEST(FixedDiv1ClosingFirst, ShippedExampleShowsTheFirstClosingPages) {
    const ExampleRun run = run_example("BEM_CS");
    const Strings& lines = run.lines;
    ASSERT_FALSE(lines.empty());
    std::string title = " OPERATING LOAD CASES";
    auto at = [&](const std::string& start, int occurrence = 1) { return line_on(lines, title, start, occurrence); };
    auto find = [&](const std::string& start, int occurrence = 1) {
        const auto l = at(start, occurrence);
        return l == lines.end() ? "<none: " + start + ">" : *l;
    };
    // Operating cases: (300 + 400)/2 = 350 F; pressures of the four standard
    // cases in the order the analysis runs them and its results table lists
    // them (tube side 240 psi, shell side 150 psi, both, neither; gamma
    // 0.1397 in over the tubes between the 3.5 in tubesheets of the bonnets'
    // gasketed flanges); rows 9-13 without conditions.
    EXPECT_EQ(row_values(find(" Operating 5"), 21), (Strings{"350", "0", "300", "240", "400", "0.1397"}));
    EXPECT_EQ(row_values(find(" Operating 6"), 21), (Strings{"350", "150", "300", "0", "400", "0.1397"}));
    EXPECT_EQ(row_values(find(" Operating 7"), 21), (Strings{"350", "150", "300", "240", "400", "0.1397"}));
    EXPECT_EQ(row_values(find(" Operating 8"), 21), (Strings{"350", "0", "300", "0", "400", "0.1397"}));
    // Rows 9-13 have no conditions: their lines are left out.
    const auto fifth = at(" Operating 8");
    ASSERT_NE(fifth, lines.end());
    EXPECT_EQ(row_values(*(fifth + 1)), Strings{});
    EXPECT_EQ((fifth + 2)->rfind(" T: the tubesheet metal temperature", 0), 0u) << *(fifth + 2);
    // Conditions: no vacuum; the tubes at the larger design temperature; the
    // operating row at the metal temperatures and row 8's 350 F.
    title = " DESIGN AND OPERATING CONDITIONS";
    const auto design = at(" Design ");
    ASSERT_NE(design, lines.end());
    EXPECT_EQ(*design, " Design                   0 /     150                 0 /     240");
    EXPECT_EQ(row_values(*(design + 1)), (Strings{"300", "400", "400", "400", "-", "/", "-"}));
    const auto operating = at(" Operating  ");
    ASSERT_NE(operating, lines.end());
    EXPECT_EQ(*operating, " Operating                0 /     150                 0 /     240");
    EXPECT_EQ(row_values(*(operating + 1)), (Strings{"300", "400", "400", "350", "0", "/", "0.1397"}));
    title = " TUBESHEET RESULTS OF THE LOAD CASES";
    // Results of cases 1-8: design cases 1-3 tube side, shell side, both;
    // case 4 without the second design pressures; operating cases likewise.
    EXPECT_EQ(row_values(find(" Pt ")), (Strings{"240", "0", "240", "0", "240", "0", "240", "0"}));
    EXPECT_EQ(row_values(find(" Ps ")), (Strings{"0", "150", "150", "0", "0", "150", "150", "0"}));
    EXPECT_EQ(row_values(find(" sigma,all")),
              (Strings{"30000", "30000", "30000", "30000", "62600", "62600", "62600", "62600"}));
    EXPECT_EQ(row_values(find(" tau,all")), Strings(8, "16000"));
    auto largest = [](const Strings& a, const Strings& b, bool magnitude) {
        int at = -1;
        double best = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double v = magnitude ? std::max(std::fabs(std::stod(a[i])), std::fabs(std::stod(b[i])))
                                       : std::max(std::stod(a[i]), std::stod(b[i]));
            if (v > best) {
                best = v;
                at = static_cast<int>(i);
            }
        }
        return at;
    };
    EXPECT_EQ(marked_column(find(" Governing")),
              largest(row_values(find(" h bending")), row_values(find(" h shear")), false));
    // Stresses: tube, shell and the dashes of the gasketed channel.
    title = " TUBE, SHELL AND CHANNEL STRESSES";
    EXPECT_EQ(row_values(find(" St,all")),
              (Strings{"13400", "13400", "13400", "13400", "26800", "26800", "26800", "26800"}));
    EXPECT_EQ(row_values(find(" sigma s,all")),
              (Strings{"25650", "25650", "25650", "25650", "51300", "51300", "51300", "51300"}));
    EXPECT_EQ(row_values(find(" S PS,s")), (Strings{"51300", "51300", "51300", "51300"}));
    EXPECT_EQ(marked_column(find(" Tubes ")),
              largest(row_values(find(" sigma t,1")), row_values(find(" sigma t,2")), true));
    EXPECT_EQ(marked_column(find(" Shell ")),
              largest(row_values(find(" sigma s ")), row_values(find(" sigma s ")), false));
    EXPECT_EQ(row_values(find(" Channel ")), dashes(8));
    EXPECT_EQ(row_values(find(" S PS,c")), dashes(4));
    // The elastic-plastic factors of the moduli, each row under its ratio.
    EXPECT_EQ(row_values(find(" Ratio E*s/Es")), Strings(4, "1.0"));
    EXPECT_EQ(row_values(find(" Ratio E*c/Ec")), Strings(4, "1.0"));
    // No elastic-plastic page: the recheck changed nothing.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind(" TUBESHEET BENDING STRESS, ELASTIC-PLASTIC", 0) == 0; }),
              0);
}

// BEM_UC: the user's three named cases on the operating page (the tubesheet
// temperature (Ts + Tt)/2: (320 + 100)/2 = 210 F, (200 + 420)/2 = 310 F),
// the operating row from their extremes (-15 to 150 psi shell side, 275 psi
// tube side, 320 F and 420 F), the results with the case temperatures, and
// the design temperatures below the operating ones reported once each, by
// the final checks (component 0), not again by the page.
TEST(FixedDiv1ClosingFirst, UserCasesExample) {
    const ExampleRun run = run_example("BEM_UC");
    const Strings& lines = run.lines;
    ASSERT_FALSE(lines.empty());
    auto values = [&](const std::string& title, const std::string& start, std::size_t n) {
        const auto l = line_on(lines, title, start);
        if (l == lines.end()) return Strings{"<none: " + start + ">"};
        Strings v = row_values(*l, title == " OPERATING LOAD CASES" ? 21 : 14);
        if (v.size() > n) v.resize(n);
        return v;
    };
    const std::string cases = " OPERATING LOAD CASES";
    EXPECT_EQ(values(cases, " Start-up ", 5), (Strings{"210", "150", "320", "0", "100"}));
    EXPECT_EQ(values(cases, " Upset, tube side ", 5), (Strings{"310", "50", "200", "275", "420"}));
    EXPECT_EQ(values(cases, " Cold shut-down ", 6), (Strings{"70", "-15", "70", "0", "70", "0.0"}));
    const auto operating = line_on(lines, " DESIGN AND OPERATING CONDITIONS", " Operating  ");
    ASSERT_NE(operating, lines.end());
    EXPECT_EQ(*operating, " Operating              -15 /     150                 0 /     275");
    Strings temperatures = row_values(*(operating + 1));
    temperatures.resize(4);
    EXPECT_EQ(temperatures, (Strings{"320", "420", "420", "420"}));
    const std::string results = " TUBESHEET RESULTS OF THE USER'S LOAD CASES";
    EXPECT_EQ(values(results, " Tt,m", 8), (Strings{"400", "400", "400", "0", "100", "420", "70", "400"}));
    EXPECT_EQ(values(results, " Ts,m", 8), (Strings{"300", "300", "300", "0", "320", "200", "70", "300"}));
    auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = run.results.find(text); at != std::string::npos; at = run.results.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Warning; 790;"), 1u);
    EXPECT_EQ(count("Warning; 792;"), 1u);
    EXPECT_EQ(count("Warning; 790; 0;300.000000; 0;320.000000"), 1u);
}
