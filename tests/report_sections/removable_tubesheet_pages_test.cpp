// The German-notation tubesheet report of U-tube and floating-head units
// (B_TSRAD) and the summary pages of removable tubesheets (B_TSRCMP): pages
// and headings by kind and destination, the formula texts and their
// equation keys, dashes, units by unit system, the viewer's paging, the
// thickness check with its warning, the effective-pressure lines, and the
// frame's message helper.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/german_tubesheet_report.h"
#include "report_sections/tubesheet_section/tubesheet_summary_pages.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;

// The shipped plate material SA-516 70 (material 1109).
const char* const kPlate = "SA-516 Gr. 70 plate, carbon steel, K02700";
const char* const kThinMark = "** Tubesheet is thinner than the required thickness **";
const Strings kGermanKeys = {"B_DN0039", "B_DN0023", "B_DN0040", "B_DN0064", "B_DN0041", "B_DN0065"};
const Strings kSummaryKeys = {"B_MB0087", "B_MB0043", "B_MB0047", "B_MB0045", "B_MB0058", "B_MB0046"};

// Word w of record r of the section in COMPONENT_WORKAREA.
float& rw(int record, int word) { return COMPONENT_WORKAREA(100 * (record - 1) + word); }

struct RemovableFixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";

    // unit system: 1 US customary, 2 SI
    explicit RemovableFixture(int units = 1) : PageFixture({"B_DN", "B_MB"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        for (int word = 1; word <= kStoreWords; ++word) COMPONENT_WORKAREA(word) = 0.0f;
        for (int c : {11, 12, 13}) ZMAT(c) = ZTKS(c) = 0.0f;
        ZDIMI(slot::kExchanger) = 0.0f;
        stage_asme_materials();
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~RemovableFixture() {
        close_results_file();
        RTF_FLAG = 0;
        ZDIMI(slot::kExchanger) = 0.0f;
        for (int c : {11, 12, 13}) ZMAT(c) = ZTKS(c) = 0.0f;
    }

    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // Field n (1-based) of the page `key`, trimmed.
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    // The number the `mark`-th field named `name` starts with (a value and
    // its unit share a field).
    double number(const std::string& key, const std::string& name, int mark = 1) const {
        const std::string text = named(key, name, mark);
        try {
            return std::stod(text);
        } catch (...) {
            ADD_FAILURE() << key << " " << name << " " << mark << " is not a number: '" << text << "'";
            return NAN;
        }
    }
    Strings outline(const Strings& keys) const { return zto_outline(run.zto_lines(), keys); }
};

// A U-tube (kind 1) or floating-head (kind 2) parameter section with the
// words the tests look at.
void german_section(float kind) {
    rw(2, 53) = kind;
    rw(2, 67) = 1109.0f;  // tubesheet material
    rw(2, 69) = 1109.0f;  // tube material
    rw(2, 41) = 20.0f;    // da
    rw(2, 42) = 16.0f;    // di
    rw(1, 25) = 50.0f;    // lW
    rw(1, 26) = 100.0f;   // A = 0.1 da lW = 0.1 x 20 x 50 (the smaller: (20 - 16) x 50 = 200)
    rw(1, 58) = 120.0f;   // l
    rw(1, 80) = 110.0f;   // l0
    for (int word : {73, 55}) rw(2, word) = 600.0f;
    for (int word : {32, 34, 15, 13}) rw(1, word) = 1.25f;
}

}  // namespace

// ---- B_TSRAD ----

// Print mode: pages 1 to 4 with a heading before pages 1 and 3; the kind
// picks the keys of pages 3 and 4. A kind of neither has values for pages 1
// and 2 only. No page carries a page number of its own (the printed sheet
// carries the one to cite).
TEST(GermanTubesheetReport, PrintModePagesByKind) {
    struct Case {
        float kind;
        Strings keys, outline;
    };
    const Case cases[] = {
        {1, {"B_DN0039", "B_DN0023", "B_DN0040", "B_DN0041"},
         {"PB", "B_DN0039", "B_DN0023", "PB", "B_DN0040", "B_DN0041"}},
        {2, {"B_DN0039", "B_DN0023", "B_DN0064", "B_DN0065"},
         {"PB", "B_DN0039", "B_DN0023", "PB", "B_DN0064", "B_DN0065"}},
        {0, {"B_DN0039", "B_DN0023"}, {"PB", "B_DN0039", "B_DN0023"}},
    };
    for (const Case& c : cases) {
        RemovableFixture f;
        german_section(c.kind);
        B_TSRAD("DO ", 11);
        EXPECT_EQ(f.keys(), c.keys) << c.kind;
        EXPECT_EQ(f.outline(kGermanKeys), c.outline) << c.kind;
        EXPECT_EQ(f.named("B_DN0023", "count"), "<none>") << c.kind;
        // Both 80-character names, cut to the page's 60.
        EXPECT_EQ(f.named("B_DN0039", "plate-material"), kPlate);
        EXPECT_EQ(f.named("B_DN0039", "tube-material"), kPlate);
        EXPECT_EQ(f.named("B_DN0023", "material"), kPlate);
        f.expect_templates_match();
    }
}

// The formula texts: l equal to l0 is the Euler case, A equal to 0.1 da lW
// the second joint-area formula; with RTF output each text is its equation
// key, except the joint-area number.
TEST(GermanTubesheetReport, FormulaTextsAndEquationKeys) {
    struct Case {
        const char* what;
        float kind, l, l0, area;
        std::int64_t rtf;
        Strings expected;  // coefficient of page 1; page 2: A formula, its equation, F formula, condition
    };
    const Case cases[] = {
        {"l = l0, A = 0.1 da lW", 1, 110, 110, 100, 0,
         {"C", "0,1*da*lW", "(14)", "PI**2*E*J/(lK**2*3.0)", "(l>l0)(8a)"}},
        {"l < l0, A below 0.1 da lW", 1, 109, 110, 99.9f, 0,
         {"C", "(da-di)*lW", "(13)", "(K/S)*PI*((da**2-di**2)/4)*(1-l/l0*(1-S/3))", "(l<l0)(8b)"}},
        {"floating head", 2, 120, 110, 100, 0, {"C5", "0,1*da*lW", "(14)", "PI**2*E*J/(lK**2*3.0)", "(l>l0)(8a)"}},
        {"RTF, U-tube", 1, 110, 110, 100, 1,
         {"EQUATION00504", "EQUATION00499", "(14)", "EQUATION00500", "EQUATION00501"}},
        {"RTF, floating head", 2, 109, 110, 99.9f, 1,
         {"EQUATION00505", "EQUATION00498", "(13)", "EQUATION00502", "EQUATION00503"}},
    };
    for (const Case& c : cases) {
        RemovableFixture f;
        german_section(c.kind);
        rw(1, 58) = c.l;
        rw(1, 80) = c.l0;
        rw(1, 26) = c.area;
        RTF_FLAG = c.rtf;
        B_TSRAD("DO ", 11);
        RTF_FLAG = 0;
        const Strings shown = {f.named("B_DN0039", "coefficient"), f.named("B_DN0023", "A-formula"),
                               f.named("B_DN0023", "equation"), f.named("B_DN0023", "F-formula"),
                               f.named("B_DN0023", "condition")};
        EXPECT_EQ(shown, c.expected) << c.what;
        EXPECT_EQ(f.named("B_DN0039", "coefficient", 2), c.expected[0]) << c.what;
        if (c.rtf == 0 && c.area == 100.0f) {
            // The second joint-area text keeps its trailing blank in a field of 14.
            EXPECT_EQ(f.page("B_DN0023")->fields[14].substr(0, 10), "0,1*da*lW ") << c.what;
        }
    }
}

// Values not above 0 among the six flange-related items of page 2 and the
// floating-head items of page 3 show "-".
TEST(GermanTubesheetReport, DashesForValuesNotAboveZero) {
    RemovableFixture f;
    german_section(2);
    rw(2, 73) = 0.0f;   // base diameter of D2
    rw(1, 13) = -1.0f;  // 1 + 4 ... / D2
    rw(1, 11) = 500.0f;  // D2
    rw(2, 56) = 0.0f;    // DF
    B_TSRAD("DO ", 11);
    // Fields 24 to 29: base diameter, 1/32, 2/55, 1/34, 1/15, 1/13.
    Strings page2;
    for (const auto& [name, mark] : {std::pair{"D2-base", 1}, {"flange-value", 1}, {"flange-value", 2}, {"factor", 1},
                                     {"ratio", 1}, {"term", 1}})
        page2.push_back(f.named("B_DN0023", name, mark));
    EXPECT_EQ(page2, (Strings{"-", "1.25", "600", "1.25", "1.25", "-"}));
    EXPECT_EQ(f.named("B_DN0064", "D2"), "500");
    EXPECT_EQ(f.named("B_DN0064", "DF"), "-");
    f.expect_templates_match();
}

// Floating-head forces are shown in thousands with "k" before the force
// unit: 12500 N shows 12.5 k N; N, the tube counts and the ratios as stored.
TEST(GermanTubesheetReport, FloatingHeadForcesInThousands) {
    RemovableFixture f(2);
    german_section(2);
    rw(1, 63) = 12500.0f;
    rw(1, 64) = 16250.0f;
    rw(1, 81) = 37.0f;
    rw(2, 3) = 12.0f;
    B_TSRAD("DO ", 11);
    EXPECT_DOUBLE_EQ(f.number("B_DN0065", "F-shell"), 12.5);
    EXPECT_DOUBLE_EQ(f.number("B_DN0065", "F-shell", 2), 16.25);
    EXPECT_EQ(f.named("B_DN0065", "F-shell-k"), "k");
    EXPECT_EQ(f.named("B_DN0065", "F-shell-unit"), "N");
    EXPECT_EQ(f.named("B_DN0065", "N"), "37");
    EXPECT_EQ(f.named("B_DN0065", "N-tube"), "12");
    EXPECT_EQ(f.named("B_DN0065", "page"), "<none>");
    f.expect_templates_match();
}

// Room temperature at the run's (70 F, 20 C); the second moment J in in4 or
// mm4; pressures as stored under the pressure label 43.
TEST(GermanTubesheetReport, RoomTemperatureAndUnitsByUnitSystem) {
    struct Case {
        int units;
        float j;
        Strings expected;  // room temperatures of pages 1 and 2, J, pS
    };
    const Case cases[] = {
        {1, 12.5f, {"70 F", "70 F", "12.5 in4", "150 psi"}},
        {2, 1234.5f, {"20 C", "20 C", "1234.5 mm4", "150 bar"}},
    };
    for (const Case& c : cases) {
        RemovableFixture f(c.units);
        german_section(1);
        rw(1, 79) = c.j;
        rw(2, 27) = 150.0f;
        B_TSRAD("DO ", 11);
        const Strings shown = {f.named("B_DN0039", "T-room"), f.named("B_DN0023", "Tt-room"), f.named("B_DN0023", "J"),
                               f.named("B_DN0039", "pS")};
        EXPECT_EQ(shown, c.expected) << c.units;
    }
}

// The viewer's paging: "8" goes on (from page 4 to page 1), "7" back (from
// page 1 to page 4), "3" ends, anything else keeps the page except the last.
// Print mode goes through the pages once whatever the reply.
TEST(GermanTubesheetReport, ViewerPaging) {
    struct Case {
        const char* destination;
        std::int64_t page, count;
        char reply;
        std::int64_t next;
    };
    const Case cases[] = {
        {"   ", 4, 4, '8', 1}, {"   ", 1, 4, '7', 4}, {"   ", 2, 4, '7', 1}, {"   ", 3, 4, '8', 4},
        {"   ", 2, 4, '3', 0}, {"   ", 2, 4, ' ', 2}, {"   ", 4, 4, ' ', 0}, {"   ", 2, 2, '8', 1},
        {"DO ", 1, 4, '7', 2}, {"DO ", 4, 4, '8', 0}, {"DO ", 2, 2, ' ', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(german_report_next_page(c.destination, c.page, c.count, c.reply), c.next)
            << "'" << c.destination << "' page " << c.page << " reply '" << c.reply << "'";
}

// A viewer that does not answer keeps page 1 and the report still ends; the
// viewer gets no headings.
TEST(GermanTubesheetReport, ViewerWithoutAnswerEnds) {
    RemovableFixture f;
    german_section(1);
    B_TSRAD("   ", 11);
    ASSERT_FALSE(f.pages.empty());
    for (const CapturedPage& p : f.pages) EXPECT_EQ(p.key, "B_DN0039");
    for (const std::string& line : f.run.zto_lines()) EXPECT_NE(line, kPageBreakLine);
}

// ---- B_TSRCMP ----

// The summary page by the material of component 13, the pages by word 75
// and record 2 word 4, and the headings of a "D" destination: before the
// summary, then before the check page with bolting values, else before the
// last page.
TEST(TubesheetSummaryPages, PagesAndHeadings) {
    struct Case {
        const char* what;
        float inner_material, bolting, area;
        Strings outline;
    };
    const Case cases[] = {
        {"no bolting", 0, 0, 0, {"PB", "B_MB0043", "B_MB0045", "PB", "B_MB0046"}},
        {"bolting", 0, 0.75f, 0, {"PB", "B_MB0043", "B_MB0047", "PB", "B_MB0045", "B_MB0046"}},
        {"inner tubesheet, area", 1109, 0, 12.0f, {"PB", "B_MB0087", "B_MB0045", "PB", "B_MB0058"}},
    };
    for (const Case& c : cases) {
        for (std::int64_t j : {11, 13, 12}) {
            RemovableFixture f;
            ZMAT(comp::kFrontInnerTubesheet) = c.inner_material;
            rw(1, 75) = c.bolting;
            rw(2, 4) = c.area;
            rw(1, 69) = 1109.0f;
            B_TSRCMP("DO ", j);
            EXPECT_EQ(f.outline(kSummaryKeys), c.outline) << c.what << " " << j;
            const std::string summary = c.inner_material > 0 ? "B_MB0087" : "B_MB0043";
            EXPECT_EQ(f.named(summary, "component"), trimmed_field(std::string(frame_component_name(j)))) << c.what;
            EXPECT_EQ(f.named(summary, "material"), kPlate) << c.what;
            if (c.inner_material > 0) {
                EXPECT_EQ(f.named(summary, "inner"), kPlate) << c.what;
            }
            f.expect_templates_match();
        }
    }
    // Another destination: the heading at the start only.
    RemovableFixture f;
    B_TSRCMP("   ", 11);
    EXPECT_EQ(f.keys(), (Strings{"B_MB0043", "B_MB0045", "B_MB0046"}));
    int breaks = 0;
    for (const std::string& line : f.run.zto_lines()) breaks += line == kPageBreakLine;
    EXPECT_EQ(breaks, 0);  // the viewer writes no report page
}

// The summary's shell- and tube-side rows and the bolting page's moments
// stand beside their own labels in the report: the tubesheet's corrosion
// allowances (w62, w63), outside diameters (w64, w65), thicknesses (w15,
// w13); the flange moments from the tube side (w47) and the shell side
// (w48).
TEST(TubesheetSummaryPages, RowsUnderTheirLabels) {
    RemovableFixture f;
    struct Row {
        int word;
        float value;
        const char* key;
        const char* name;
        int mark;
    };
    const Row rows[] = {{62, 0.125f, "B_MB0043", "c", 1},        {63, 0.0625f, "B_MB0043", "c", 2},
                        {64, 30.5f, "B_MB0043", "OD", 1},        {65, 31.5f, "B_MB0043", "OD", 2},
                        {15, 0.5f, "B_MB0043", "t", 1},          {13, 0.75f, "B_MB0043", "t", 2},
                        {47, 3.0e6f, "B_MB0047", "M-tube", 1},   {48, 1.5e6f, "B_MB0047", "M-shell", 1}};
    for (const Row& r : rows) rw(1, r.word) = r.value;
    rw(1, 75) = 0.75f;  // the bolting page
    B_TSRCMP("DO ", 11);
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(f.number(r.key, r.name, r.mark), r.value) << r.word;
    // Each label's line holds its values.
    auto line_of = [&f](const std::string& label) {
        for (const std::string& line : f.run.zto_lines())
            if (line.rfind(label, 0) == 0) return line.substr(0, line.find('\t'));
        return std::string("<none>");
    };
    for (const auto& [label, key, name] : {std::tuple{" Corrosion allowance c", "B_MB0043", "c"},
                                           {" Outside diameter, shell / channel", "B_MB0043", "OD"},
                                           {" Thickness, shell / channel", "B_MB0043", "t"}}) {
        const std::string line = line_of(label);
        for (int mark : {1, 2}) EXPECT_NE(line.find(" " + f.named(key, name, mark)), std::string::npos) << line;
    }
    EXPECT_NE(line_of(" Flange moment, tube side").find(f.named("B_MB0047", "M-tube")), std::string::npos);
    EXPECT_NE(line_of(" Flange moment, shell side").find(f.named("B_MB0047", "M-shell")), std::string::npos);
}

// The thickness check: equal to the larger required thickness passes with a
// blank mark; below either, the mark text and warning 197 for the tubesheet
// (none with ZDIMI(slot::kExchanger) = 1), CURRENT_COMPONENT left as it was.
TEST(TubesheetSummaryPages, ThicknessCheckAndWarning) {
    struct Case {
        const char* what;
        std::int64_t j;
        float thickness, message_switch;
        bool marked, warned;
    };
    const Case cases[] = {
        {"equal to the larger", 11, 1.5f, 0, false, false},
        {"below the second", 12, 1.49f, 0, true, true},
        {"below both", 13, 1.0f, 0, true, true},
        {"below, message kept back", 11, 1.0f, 1, true, false},
    };
    for (const Case& c : cases) {
        RemovableFixture f;
        rw(1, 45) = 1.25f;
        rw(1, 46) = 1.5f;
        ZTKS(static_cast<int>(c.j)) = c.thickness;
        ZDIMI(slot::kExchanger) = c.message_switch;
        CURRENT_COMPONENT() = 5.0f;
        B_TSRCMP("DO ", c.j);
        EXPECT_EQ(f.named("B_MB0045", "mark"), c.marked ? kThinMark : "") << c.what;
        const std::string prefix = "Warning; 197;" + std::to_string(c.j) + ";";
        EXPECT_EQ(f.results_text().find(prefix) != std::string::npos, c.warned) << c.what << f.results_text();
        EXPECT_EQ(f.results_text().find("; 197;") != std::string::npos, c.warned) << c.what;
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f) << c.what;
        f.expect_templates_match();
    }
}

// The eight maxima of the check page: the larger of each pair.
TEST(TubesheetSummaryPages, ThicknessMaxima) {
    RemovableFixture f;
    const std::pair<int, int> pairs[] = {{9, 89}, {10, 90}, {11, 87}, {12, 88}, {41, 91}, {42, 92}, {43, 93}, {44, 94}};
    // The first of each pair larger in the even pairs, the second in the odd.
    for (int k = 0; k < 8; ++k) {
        rw(1, pairs[k].first) = k % 2 == 0 ? 1.0f + k : 0.5f;
        rw(1, pairs[k].second) = k % 2 == 0 ? 0.25f : 1.0f + k;
    }
    B_TSRCMP("DO ", 11);
    // New, then corroded, of each row.
    const char* const rows[] = {"bend-shell", "bend-tube", "shear-shell", "shear-tube"};
    for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(f.number("B_MB0045", rows[k / 2], 1 + k % 2), 1.0 + k) << k;
}

// The effective-pressure lines of the last page by the form code (word 77)
// and the bolting word 75: form 1 wins over bolting values.
TEST(TubesheetSummaryPages, EffectivePressureLines) {
    struct Case {
        const char* what;
        float form, bolting;
        Strings texts;            // the four lines' texts as composed
        Strings values;           // their two pressures each, trimmed
    };
    const Case cases[] = {
        {"form 1 with bolting values", 1, 0.75f,
         {"    PB =", "     P = Ps + PB =", "    PB =", "     P = Pt + PB ="},
         {"80", "81", "27", "28", "82", "83", "35", "36"}},
        {"form 3", 3, 0, {"    PBs=", "> P=Ps / P=Ps-PBs=", "    PBt=", "> P=Pt / P=Pt+PBt="},
         {"37", "38", "100", "101", "39", "40", "98", "99"}},
        {"bolting values, form 0", 0, 0.75f, {"    PBs=", "> P=Ps / P=Ps-PBs=", "    PBt=", "> P=Pt / P=Pt+PBt="},
         {"37", "38", "100", "101", "39", "40", "98", "99"}},
        {"neither", 0, 0, {"P = Ps =", "             ", "P = Pt =", "             "},
         {"67", "67", "", "", "68", "68", "", ""}},
    };
    for (const Case& c : cases) {
        RemovableFixture f;
        for (int word : {27, 28, 35, 36, 37, 38, 39, 40, 67, 68, 80, 81, 82, 83, 98, 99, 100, 101})
            COMPONENT_WORKAREA(word) = static_cast<float>(word);
        rw(1, 77) = c.form;
        rw(1, 75) = c.bolting;
        B_TSRCMP("DO ", 11);
        const CapturedPage* p = f.page("B_MB0046");
        ASSERT_NE(p, nullptr) << c.what;
        ASSERT_EQ(p->fields.size(), 27u) << c.what;
        // As composed, trailing blanks kept: the lines' texts stand at fields
        // 16, 19, 22 and 25.
        EXPECT_EQ((Strings{p->fields[15], p->fields[18], p->fields[21], p->fields[24]}), c.texts) << c.what;
        for (int line = 1; line <= 4; ++line)
            EXPECT_EQ(f.named("B_MB0046", "line", line), trimmed_field(c.texts[line - 1])) << c.what;
        Strings values;
        for (int mark = 1; mark <= 8; ++mark) values.push_back(f.named("B_MB0046", "Peff", mark));
        EXPECT_EQ(values, c.values) << c.what;
    }
}

// Word 95 shows on the rear tubesheet's last page only; word 66 where it is
// above 0.
TEST(TubesheetSummaryPages, RearTubesheetWordAndDashes) {
    for (std::int64_t j : {11, 12, 13}) {
        RemovableFixture f;
        rw(1, 95) = 2.5f;
        B_TSRCMP("DO ", j);
        const Strings shown = {f.named("B_MB0046", "pass-partition"), f.named("B_MB0046", "pass-partition", 2),
                               f.named("B_MB0046", "P"), f.named("B_MB0046", "P", 2)};
        EXPECT_EQ(shown, j == 12 ? (Strings{"2.5", "2.5", "-", "-"}) : (Strings{"-", "-", "-", "-"})) << j;
    }
}

// The flange moments of the bolting page: 3.0E6 N*mm shows 3000 N*m in SI,
// 3.0E6 lbf*in as stored in US runs; A/G = 30 / 24 = 1.25.
TEST(TubesheetSummaryPages, BoltingPageMomentsAndRatio) {
    struct Case {
        int units;
        Strings moments;  // M from the tube side, from the shell side, M on the extension
    };
    const Case cases[] = {
        {1, {"3000000 lbf*in", "1500000 lbf*in", "3000000 lbf*in"}},
        {2, {"3000 N*m", "1500 N*m", "3000 N*m"}},
    };
    for (const Case& c : cases) {
        RemovableFixture f(c.units);
        rw(1, 75) = 0.75f;
        rw(1, 47) = 3.0e6f;
        rw(1, 48) = 1.5e6f;
        rw(1, 54) = 3.0e6f;
        rw(1, 72) = 30.0f;
        rw(1, 56) = 24.0f;
        B_TSRCMP("DO ", 11);
        EXPECT_EQ((Strings{f.named("B_MB0047", "M-tube"), f.named("B_MB0047", "M-shell"), f.named("B_MB0047", "M")}),
                  c.moments)
            << c.units;
        EXPECT_NEAR(f.number("B_MB0047", "A/G"), 1.25, 1e-6);
    }
}

// ---- frame_message ----

// The message carries the given component and values; CURRENT_COMPONENT is
// what it was before.
TEST(FrameMessage, RecordsForTheComponentAndRestoresIt) {
    RemovableFixture f;
    CURRENT_COMPONENT() = 7.0f;
    frame_message(38, msg::kZeroDivisorInput, msg::kWarning, 145.0f, 2.5f);
    EXPECT_EQ(CURRENT_COMPONENT(), 7.0f);
    const std::string text = f.results_text();
    const std::size_t at = text.find("Warning;2003;38;");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find("145.000000"), std::string::npos) << line;
    EXPECT_NE(line.find("2.500000"), std::string::npos) << line;
}
