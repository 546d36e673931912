// The tubesheet section's choice and order of report routines. Stand-ins
// take the routines' places and write one line per call into the run's
// report file, between the real component and page breaks, so a case reads
// as the section's output: "B_DTSDAT(11, 0)", "break", "page", ...
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "report/output_markers.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/tubesheet_section.h"

namespace {

using Lines = std::vector<std::string>;

void log_call(const std::string& line) {
    std::FILE* file = open_report_output();
    ASSERT_NE(file, nullptr);
    put_report_line(file, line);
    std::fclose(file);
}
std::string args(std::initializer_list<std::int64_t> values) {
    std::string text;
    for (std::int64_t v : values) text += (text.empty() ? "" : ", ") + std::to_string(v);
    return "(" + text + ")";
}

// Sections 11 to 14, 122 and 124 are stored with their own number in word 1,
// so a routine that reads the work area can tell that the right section is
// there.
void expect_workarea_holds(std::int64_t section, const char* routine) {
    EXPECT_EQ(COMPONENT_WORKAREA(1), static_cast<float>(section)) << routine << " without its section";
}

std::int64_t g_joint_status = 1;    // what the thick-joint stand-in returns
std::int64_t g_last_differs = -1;   // the differs flag the data pages were last given
std::int64_t g_unread = 3;          // the unread word every report routine is handed

TubesheetReportRoutines recording_routines() {
    TubesheetReportRoutines r;
    r.data_pages = [](std::string_view, std::int64_t unread, std::int64_t t, std::int64_t d) {
        g_unread = unread;
        g_last_differs = d;
        expect_workarea_holds(t, "B_DTSDAT");
        log_call("B_DTSDAT" + args({t, d}));
    };
    r.german_fixed = [](std::string_view, std::int64_t, std::int64_t t, std::int64_t d) {
        log_call("B_FXTSRD" + args({t, d}));
    };
    r.fixed_div1 = [](std::string_view, std::int64_t t, std::int64_t d) { log_call("B_FXTSR1" + args({t, d})); };
    r.fixed_div2 = [](std::string_view, std::int64_t t, std::int64_t d) { log_call("B_FXTSR2" + args({t, d})); };
    r.utube_div1 = [](std::string_view, std::int64_t s) { log_call("B_UTSR1" + args({s})); };
    r.utube_div2 = [](std::string_view, std::int64_t s) { log_call("B_UTSR2" + args({s})); };
    r.floating_div1 = [](std::string_view, std::int64_t t, std::int64_t f) { log_call("B_TSRUHX" + args({t, f})); };
    r.floating_div2 = [](std::string_view, std::int64_t t, std::int64_t f) { log_call("B_FTSR2" + args({t, f})); };
    r.german_removable = [](std::string_view, std::int64_t t) {
        expect_workarea_holds(t == 11 ? 122 : 124, "B_TSRAD");
        log_call("B_TSRAD" + args({t}));
    };
    r.summary = [](std::string_view, std::int64_t t) {
        expect_workarea_holds(t, "B_TSRCMP");
        log_call("B_TSRCMP" + args({t}));
    };
    r.double_tubesheet = [](std::string_view) { log_call("B_TSRSUP"); };
    r.bellows = [](std::string_view) { log_call("B_BELRPT"); };
    r.bellows_german = [](std::string_view) {
        expect_workarea_holds(122, "B_BELRAD");
        log_call("B_BELRAD");
    };
    r.thick_joint = [](std::string_view, std::int64_t, std::int64_t& status) {
        status = g_joint_status;
        log_call("B_EXJRPT");
    };
    r.fse_tables = [](std::string_view, std::int64_t, std::int64_t set) { log_call("B_FSETAB" + args({set})); };
    r.fse_summary = [](std::string_view, std::int64_t) { log_call("B_FSERPT"); };
    return r;
}

// The configuration words the section reads.
struct Unit {
    float type = 1;           // EXCHANGER_TYPE
    float code = 1;           // DESIGN_CODE and its RUN_CONTROL copy
    float division = 1;       // input item 1109
    float rules = 3;          // which thickness governs
    float rear_end = 5;       // input item 202 (7: U-tube rear end)
    float double_type = 1;    // ZDIMI of slot 126
    float item331 = 0;        // 2: two result sets
    float item586 = 0;        // 2: flexible shell element
    float item1001 = 0;       // 2 or more: double-tubesheet pages
    float joint_type = 0;     // ZTYP of 117
    float joint_material = 0; // ZMAT of 117
    float rear_material = 0;  // ZMAT of tubesheet 12
};

void apply(const Unit& u) {
    EXCHANGER_TYPE() = u.type;
    DESIGN_CODE() = u.code;
    CODE_FAMILY() = u.code;
    RAW_INPUT(1109) = u.division;
    ZDIMI(slot::kExchanger) = u.rules;
    TEMA_CLASS() = 1;
    RAW_INPUT(202) = u.rear_end;
    ZDIMI(slot::kKettleReducer) = u.double_type;
    RAW_INPUT(331) = u.item331;
    RAW_INPUT(586) = u.item586;
    RAW_INPUT(1001) = u.item1001;
    ZTYP(comp::kExpansionJoint) = u.joint_type;
    ZMAT(comp::kExpansionJoint) = u.joint_material;
    ZMAT(comp::kRearTubesheet) = u.rear_material;
}

// Stores the tubesheet sections named, each with its number in word 1 (the
// analysis sections 15, 16, 120 and 121 with one word, the same in each).
void store_sections(const std::vector<int>& sections) {
    for (int s : sections) {
        const bool analysis = s == 15 || s == 16 || s == 120 || s == 121;
        PageFixture::store_section(s, {{analysis ? 3 : 1, analysis ? 7.5f : static_cast<float>(s)}});
    }
}

// The section's output: each logged call, "break" and "page".
Lines output(const PageFixture& f) {
    Lines out;
    for (const std::string& line : f.run.zto_lines()) {
        if (line == kComponentBreakLine)
            out.push_back("break");
        else if (line == kPageBreakLine)
            out.push_back("page");
        else
            out.push_back(line);
    }
    return out;
}

struct Case {
    const char* name;
    Unit unit;
    std::vector<int> sections;
    Lines expected;
    std::function<void()> more = [] {};
};

class TubesheetSection : public ::testing::Test {
protected:
    void SetUp() override {
        tubesheet_report_routines() = recording_routines();
        g_joint_status = 1;
    }
    void TearDown() override { tubesheet_report_routines() = {}; }

    static void run_cases(std::initializer_list<Case> cases, std::string_view destination = "DO ") {
        for (const Case& c : cases) {
            PageFixture f;
            apply(c.unit);
            store_sections(c.sections);
            c.more();
            B_OTSHT(destination);
            EXPECT_EQ(output(f), c.expected) << c.name;
        }
    }
};

// Whether the rear tubesheet differs, as the data pages are told.
std::int64_t differs_with(const std::function<void()>& set_up) {
    PageFixture f;
    apply(Unit{.rules = 3});
    store_sections({11});
    set_up();
    g_last_differs = -1;
    B_OTSHT("DO ");
    return g_last_differs;
}

void store_pair(int word, float front, float rear) {
    PageFixture::store_section(15, {{word, front}});
    PageFixture::store_section(16, {{word, rear}});
}

}  // namespace

// Fixed tubesheets under the ASME code: data pages before the code report,
// each governed by the thickness rules; two result sets give the report
// twice; the German-code notation gives its report once.
TEST_F(TubesheetSection, FixedTubesheetReports) {
    run_cases({
        {"rules 3, equal tubesheets", {.rules = 3}, {11, 12, 15, 16},
         {"B_DTSDAT(11, 0)", "break", "B_FXTSR1(11, 0)"}},
        {"rules 1: no data pages", {.rules = 1}, {11, 15, 16}, {"B_FXTSR1(11, 0)"}},
        {"rules 2: no code report", {.rules = 2}, {11, 15, 16}, {"B_DTSDAT(11, 0)", "break"}},
        {"two result sets", {.rules = 3, .item331 = 2}, {11, 15, 16},
         {"B_DTSDAT(11, 0)", "break", "B_FXTSR1(11, 0)", "break", "B_FXTSR1(11, 0)"}},
        {"Division 2", {.division = 2, .rules = 4}, {11, 15, 16}, {"B_DTSDAT(11, 0)", "break", "B_FXTSR2(11, 0)"}},
        {"German notation, two sets: once", {.code = 2, .rules = 1, .item331 = 2}, {122},
         {"B_FXTSRD(11, 0)"}},
        {"German notation without its parameter section", {.code = 2, .rules = 1}, {15}, {}},
        {"equal, with a joint: a break after the front", {.rules = 1, .joint_type = 196, .joint_material = 5},
         {15, 16}, {"B_FXTSR1(11, 0)", "break", "B_EXJRPT"}},
        {"double tubesheets, equal: front and inner front", {.rules = 3, .double_type = 3}, {11, 12, 13, 14},
         {"B_DTSDAT(11, 0)", "break", "B_DTSDAT(13, 0)", "break"}},
        {"double type 2: no inner tubesheets", {.rules = 2, .double_type = 2}, {11, 13}, {"B_DTSDAT(11, 0)", "break"}},
    });
}

// Tubesheets that differ are reported both, front first; the rear report is
// followed by a break only when a joint comes after it.
TEST_F(TubesheetSection, DifferingTubesheetsReportedBoth) {
    const auto thicker_rear = [] { ZTKS(comp::kRearTubesheet) = 1.5f; };
    run_cases({
        {"differ, data pages and reports", {.rules = 3}, {11, 12, 15, 16},
         {"B_DTSDAT(11, 1)", "break", "B_DTSDAT(12, 1)", "break", "B_FXTSR1(11, 1)", "break", "B_FXTSR1(12, 1)"},
         thicker_rear},
        {"differ, inner tubesheets", {.rules = 2, .double_type = 4}, {11, 12, 13, 14},
         {"B_DTSDAT(11, 1)", "break", "B_DTSDAT(12, 1)", "break", "B_DTSDAT(13, 1)", "break", "B_DTSDAT(14, 1)",
          "break"},
         thicker_rear},
        {"differ, joint", {.rules = 1, .joint_type = 196, .joint_material = 5}, {15, 16},
         {"B_FXTSR1(11, 1)", "break", "B_FXTSR1(12, 1)", "break", "B_EXJRPT"}, thicker_rear},
        {"differ, German notation", {.code = 3, .rules = 1}, {122, 124},
         {"B_FXTSRD(11, 1)", "break", "B_FXTSRD(12, 1)"}, thicker_rear},
    });
}

// Outside the German-code families a tubesheet's ASME report needs its own
// analysis (either result set), not whatever section was read last: the
// data page read just before must not let a report through.
TEST_F(TubesheetSection, AsmeReportNeedsItsOwnAnalysis) {
    const auto thicker_rear = [] { ZTKS(comp::kRearTubesheet) = 1.5f; };
    run_cases({
        {"15 stored, 16 not", {.rules = 1}, {15}, {"B_FXTSR1(11, 1)", "break"}, thicker_rear},
        {"16 only in its second set", {.rules = 1}, {15, 121}, {"B_FXTSR1(11, 1)", "break", "B_FXTSR1(12, 1)"},
         thicker_rear},
        {"no analysis, data pages stored", {.rules = 3}, {11, 12},
         {"B_DTSDAT(11, 1)", "break", "B_DTSDAT(12, 1)", "break"}, thicker_rear},
        {"front only in its second set", {.rules = 1}, {120}, {"B_FXTSR1(11, 0)"}},
    });
}

// The differs test: magnitudes of the stored analysis words (430 to 440 left
// out) compared to 0.00001, then the tubesheets' own words.
TEST_F(TubesheetSection, TubesheetsDifferTest) {
    struct Row {
        const char* name;
        std::function<void()> set_up;
        std::int64_t differs;
    };
    const Row rows[] = {
        {"nothing stored", [] {}, 0},
        {"sign change", [] { store_pair(7, 2.5f, -2.5f); }, 0},
        {"exactly 0.00001", [] { store_pair(7, 0.0f, 0.00001f); }, 0},
        {"0.00002 in word 7", [] { store_pair(7, 0.0f, 0.00002f); }, 1},
        {"0.00002 front larger", [] { store_pair(7, -0.00002f, 0.0f); }, 1},
        {"word 435", [] { store_pair(435, 1.0f, 5.0f); }, 0},
        {"word 430", [] { store_pair(430, 1.0f, 5.0f); }, 0},
        {"word 440", [] { store_pair(440, 1.0f, 5.0f); }, 0},
        {"word 429", [] { store_pair(429, 1.0f, 5.0f); }, 1},
        {"word 441", [] { store_pair(441, 1.0f, 5.0f); }, 1},
        {"word 500", [] { store_pair(500, 1.0f, 5.0f); }, 1},
        {"word 501", [] { store_pair(501, 1.0f, 5.0f); }, 0},
        {"type", [] { ZTYP(comp::kRearTubesheet) = 3.0f; }, 1},
        {"material", [] { ZMAT(comp::kFrontTubesheet) = 4.0f; }, 1},
        {"diameter", [] { ZOD(comp::kFrontTubesheet) = 40.0f; }, 1},
        {"thickness", [] { ZTKS(comp::kRearTubesheet) = 1.5f; }, 1},
        {"code thickness", [] { ZDIMF(comp::kRearCladding) = 1.5f; }, 1},
        {"head materials, both without head flange",
         [] {
             RAW_INPUT(207) = RAW_INPUT(208) = 1.0f;
             ZMAT(comp::kFrontHeadCylinder) = 3.0f;
         },
         1},
        {"head materials, one head flange",
         [] {
             RAW_INPUT(207) = 1.0f;
             ZMAT(comp::kFrontHeadCylinder) = 3.0f;
         },
         0},
        {"slot 128 pair", [] {
             ZARR18(slot::kSideExtra) = 1.0f;
             ZARR19(slot::kSideExtra) = -2.0f;
         }, 1},
        {"slot 128, second zero", [] { ZARR18(slot::kSideExtra) = 1.0f; }, 0},
        {"slot 128, first zero", [] { ZARR19(slot::kSideExtra) = 2.0f; }, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(differs_with(r.set_up), r.differs) << r.name;
    EXPECT_EQ(g_unread, 3);
}

// The joint reports of a fixed unit, whatever governs the thickness.
TEST_F(TubesheetSection, FixedUnitJointReports) {
    run_cases({
        {"bellows without material", {.rules = 2, .joint_type = 93}, {}, {"B_BELRPT", "break"}},
        {"bellows 97", {.rules = 2, .joint_type = 97, .joint_material = 5}, {}, {"B_BELRPT", "break"}},
        {"bellows, family 3", {.code = 3, .rules = 2, .joint_type = 193, .joint_material = 5}, {122},
         {"B_BELRAD", "break"}},
        {"bellows, family 3, no section 122", {.code = 3, .rules = 2, .joint_type = 96, .joint_material = 5}, {},
         {}},
        {"bellows, family 3, no material", {.code = 3, .rules = 2, .joint_type = 93}, {122}, {}},
        {"thick joint without material", {.rules = 2, .joint_type = 196}, {}, {}},
        {"thick joint, section missing", {.rules = 2, .joint_type = 196, .joint_material = 5}, {}, {"B_EXJRPT"}},
        {"thick joint, section present", {.rules = 2, .joint_type = 196, .joint_material = 5}, {},
         {"B_EXJRPT", "break"}, [] { g_joint_status = 0; }},
        {"flexible shell element", {.rules = 2, .item586 = 2, .joint_type = 196, .joint_material = 5}, {},
         {"B_FSERPT", "B_FSETAB(1)"}},
        {"flexible shell element, two sets",
         {.rules = 2, .item331 = 2, .item586 = 2, .joint_type = 197, .joint_material = 5}, {},
         {"B_FSERPT", "B_FSETAB(1)", "break", "B_FSETAB(2)"}},
    });
}

// U-tube and floating-head units: the code report by design code and
// division, then the summary pages and the joint.
TEST_F(TubesheetSection, RemovableBundleReports) {
    run_cases({
        {"U-tube, Division 2", {.type = 2, .division = 2, .rear_end = 7}, {}, {"B_UTSR2(11)", "break"}},
        {"U-tube, two sets", {.type = 2, .rear_end = 7, .item331 = 2}, {},
         {"B_UTSR1(1)", "break", "B_UTSR1(2)", "break"}},
        {"U-tube, TEMA governs", {.type = 2, .rules = 2, .rear_end = 7}, {}, {}},
        {"U-tube, German notation", {.type = 2, .code = 2, .rear_end = 7, .rear_material = 5}, {122, 124},
         {"B_TSRAD(11)", "break", "B_TSRAD(12)", "break"}},
        {"U-tube, German notation without 122", {.type = 2, .code = 2, .rear_end = 7, .rear_material = 5}, {124},
         {"B_TSRAD(12)", "break"}},
        {"kettle with U-tube rear end", {.type = 4, .rear_end = 7}, {}, {"B_UTSR1(11)", "break"},
         [] { ZTYP(comp::kRearHeadCylinder) = 51.0f; }},
        {"kettle, no rear head code", {.type = 4, .rear_end = 7}, {}, {}},
        {"kettle, rear head code 50", {.type = 4}, {}, {}, [] { ZTYP(comp::kRearHeadCylinder) = 50.0f; }},
        {"kettle, rear head code 51", {.type = 4, .code = 4}, {}, {"B_TSRUHX(11, 1)", "break", "page"},
         [] { ZTYP(comp::kRearHeadCylinder) = 51.0f; }},
        {"floating head, code 1", {.type = 3}, {},
         {"B_TSRUHX(11, 1)", "break", "page", "B_TSRUHX(12, 1)", "break"}},
        {"floating head, Division 2", {.type = 3, .division = 2}, {},
         {"B_FTSR2(11, 1)", "break", "page", "B_FTSR2(12, 1)", "break"}},
        {"floating head, code 4: front only", {.type = 3, .code = 4}, {}, {"B_TSRUHX(11, 1)", "break", "page"}},
        {"floating head, code 2: once", {.type = 3, .code = 2}, {122}, {"B_TSRAD(11)", "break", "page"}},
        {"floating head, code 3: no rear", {.type = 3, .code = 3, .rear_material = 5}, {122, 124},
         {"B_TSRAD(11)", "break", "page"}},
    });
}

// Summary pages: 11, 13, 12, each only when its section is stored; a missing
// one costs its own page only; the joint's report closes without a break.
TEST_F(TubesheetSection, SummaryPagesAndJoint) {
    run_cases({
        {"floating head, 12 missing, joint", {.type = 3, .code = 4, .joint_type = 196, .joint_material = 5}, {11},
         {"B_TSRUHX(11, 1)", "break", "page", "B_TSRCMP(11)", "break", "B_BELRPT"}},
        {"U-tube double tubesheet, all", {.type = 2, .rules = 2, .rear_end = 7, .double_type = 3}, {11, 12, 13},
         {"B_TSRCMP(11)", "break", "B_TSRCMP(13)", "break", "B_TSRCMP(12)", "break"}},
        {"U-tube double tubesheet, 13 missing, joint",
         {.type = 2, .rules = 2, .rear_end = 7, .double_type = 4, .joint_type = 93, .joint_material = 5}, {11, 12},
         {"B_TSRCMP(11)", "break", "B_TSRCMP(12)", "break", "B_BELRPT"}},
        {"inner tubesheet needs a U-tube rear end", {.type = 3, .rules = 2, .double_type = 3}, {11, 13},
         {"B_TSRCMP(11)", "break"}},
        {"rules 1: no summaries", {.type = 3, .code = 4, .rules = 1}, {11, 12}, {"B_TSRUHX(11, 1)", "break", "page"}},
    });
}

// The double-tubesheet pages close the section of a fixed or U-tube unit.
TEST_F(TubesheetSection, DoubleTubesheetPagesLast) {
    run_cases({
        {"fixed", {.rules = 1, .item1001 = 2, .joint_type = 93}, {15, 16},
         {"B_FXTSR1(11, 0)", "B_BELRPT", "break", "B_TSRSUP"}},
        {"U-tube rear end", {.type = 2, .rules = 2, .rear_end = 7, .item1001 = 3}, {11},
         {"B_TSRCMP(11)", "break", "B_TSRSUP"}},
        {"single tubesheets", {.rules = 1, .item1001 = 1}, {}, {}},
        {"floating head", {.type = 3, .code = 4, .rules = 1, .item1001 = 2}, {}, {"B_TSRUHX(11, 1)", "break", "page"}},
    });
}

// Another destination: no pages for a fixed unit, but the double-tubesheet
// routine is still called and the derived thicknesses still copied.
TEST_F(TubesheetSection, NonPrintDestination) {
    run_cases({{"fixed, not print mode", {.rules = 3, .item1001 = 2, .joint_type = 93}, {11, 15}, {"B_TSRSUP"}}},
              "VO ");
}

// Array 26 of slots 15 and 16, when positive, becomes the thickness of
// tubesheets 11 and 12; the area code stays "TSDE".
TEST_F(TubesheetSection, DerivedThicknessesAndAreaCode) {
    struct Row {
        float derived_front, derived_rear;
        float thickness_front, thickness_rear;
        std::string_view destination;
    };
    const Row rows[] = {
        {1.25f, 0.0f, 1.25f, 2.0f, "DO "},
        {1.25f, 0.0f, 1.25f, 2.0f, "VO "},
        {0.0f, 31.75f, 2.0f, 31.75f, "DO "},
        {-1.0f, -1.0f, 2.0f, 2.0f, "DO "},
    };
    for (const Row& r : rows) {
        PageFixture f;
        apply(Unit{.rules = 1});
        ZTKS(comp::kFrontTubesheet) = ZTKS(comp::kRearTubesheet) = 2.0f;
        ZARR26(comp::kFrontCladding) = r.derived_front;
        ZARR26(comp::kRearCladding) = r.derived_rear;
        CURRENT_AREA.area.assign("MAIN");
        B_OTSHT(r.destination);
        EXPECT_EQ(ZTKS(comp::kFrontTubesheet), r.thickness_front) << r.derived_front << " " << r.destination;
        EXPECT_EQ(ZTKS(comp::kRearTubesheet), r.thickness_rear) << r.derived_rear << " " << r.destination;
        EXPECT_EQ(CURRENT_AREA.area.view(), "TSDE");
    }
}

// With the routines themselves (no form file is staged here, so no page is
// written) the output is breaks: the section's one after the front data
// pages, the code report's own after its calculation pages, the section's
// one after the front code report (a joint follows), none after the
// thick-joint report (its status is 1 while it reads no section). The
// heading the code report's entry holds for its first page (report option 3
// starts its page pair at 1) gives way to the code report's break.
TEST(TubesheetSectionRealRoutines, BreaksOnly) {
    PageFixture f;
    tubesheet_report_routines() = {};
    apply(Unit{.rules = 3, .joint_type = 196, .joint_material = 5});
    store_sections({11, 15, 16});
    B_OTSHT("DO ");
    EXPECT_EQ(output(f), (Lines{"break", "break", "break"}));
}
