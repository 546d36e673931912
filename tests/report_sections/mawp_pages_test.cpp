// The MAWP summary pages and the MAWP results of the section
// "DetMAWP-MDMT-HY": side minima and marks, paging, the follow-on rows of the
// side slots, units, the results-transfer arrays and warning 717.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "common/component_master.h"
#include "common/end_joints.h"
#include "expansion_joints/axial_nozzle.h"
#include "common/mawp_table.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/main_components/mawp_results.h"
#include "report_sections/main_components/mawp_summary.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

struct Values {
    float design_temperature, design_stress, design_mawp, test_temperature, test_stress, test_mawp;
};

// The six MAWP values of slot or component `s`.
void slot_values(int s, Values v) {
    MAWP_TABLE(s, 1) = v.design_temperature;
    MAWP_TABLE(s, 2) = v.design_stress;
    MAWP_TABLE(s, 3) = v.design_mawp;
    MAWP_TABLE(s, 4) = v.test_temperature;
    MAWP_TABLE(s, 5) = v.test_stress;
    MAWP_TABLE(s, 6) = v.test_mawp;
}
// A listed component (a material) with its six MAWP values.
void component(int c, Values v) {
    ZMAT(c) = 1.0f;
    slot_values(c, v);
}

std::string name_of(int c) { return trimmed_field(std::string(frame_component_name(c))); }

// The trimmed field under the `mark`-th mark named `name` of a captured
// MAWP form, by its form's field list.
std::string named(const CapturedPage& page, const std::string& name, int mark = 1) {
    const FormFieldNames* names = form_field_names(page.key);
    if (names == nullptr) return "<none>";
    for (std::size_t k = 0; k < names->size() && k < page.fields.size(); ++k)
        if ((*names)[k] == name && --mark == 0) return trimmed_field(page.fields[k]);
    return "<none>";
}

// The note on the list's marks: the list's forms leave their note field
// blank, and the note heads the lines under the list ("B_MA0082"); "" when
// there is none.
std::string list_note(const std::vector<CapturedPage>& pages) {
    for (const CapturedPage& page : pages) {
        if (page.key == "B_MA0082") return named(page, "rated");
        EXPECT_EQ(named(page, "note"), "") << page.key;
    }
    return "";
}

// The ten trimmed fields of row r (1-based) of a captured MAWP form.
std::vector<std::string> row(const CapturedPage& page, int r) {
    std::vector<std::string> fields;
    for (const char* name :
         {"component", "side", "t", "S", "mawp", "mark", "t-test", "S-test", "mawp-test", "mark-test"})
        fields.push_back(named(page, name, r));
    return fields;
}
// The six unit labels of a captured MAWP form.
std::vector<std::string> labels_of(const CapturedPage& page) {
    std::vector<std::string> labels;
    for (int k = 1; k <= 6; ++k) labels.push_back(named(page, "unit", k));
    return labels;
}
std::vector<std::string> blank_row() { return std::vector<std::string>(10, ""); }

struct Mawp : ::testing::Test {
    PageFixture f{"B_MA"};
    std::string results = f.run.work + "RUN.ZTR";

    Mawp() {
        B_LINEM(1);
        UNIT_SYSTEM_SLOT() = 1.0f;
        EXCHANGER_TYPE() = 1.0f;
        open_results_file(results.c_str());
    }
    ~Mawp() override { close_results_file(); }

    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // The lines of one results-transfer array: its header and elements.
    std::string result(const std::string& key) {
        const std::string text = results_text();
        const std::size_t at = text.find(key + ",");
        if (at == std::string::npos) return "";
        std::size_t end = at;
        const long count = std::stol(text.substr(text.find(",0,", at) + 3));
        for (long k = 0; k <= count; ++k) end = text.find('\n', end) + 1;
        return text.substr(at, end - at);
    }
};

// Fifteen listed rows, US customary. Shell side: 1, 4, 7, 21-23; tube side:
// 2, 3, 5, 6, 17-20, 38. Lowest design MAWP: shell 140 psi (component 4),
// tube 120 psi (component 19); lowest test MAWP: shell 180 psi (21), tube
// 160 psi (38, the fifteenth row).
void fifteen_rows() {
    for (int c : {1, 7, 22, 23}) component(c, {300, 17500, 150, 70, 20000, 200});
    component(4, {300, 17500, 140, 70, 20000, 190});
    component(21, {300, 17500, 145, 70, 20000, 180});
    for (int c : {2, 3, 5, 6, 17, 18, 20}) component(c, {400, 16600, 130, 70, 20000, 170});
    component(19, {400, 16600, 120, 70, 20000, 165});
    component(38, {400, 16600, 125.5f, 70, 20000, 160});
}

// 43 rows: 1-7, 17-22, nozzles 61-70, their flanges 81-90 and dome
// cylinders 91-100 (no domes 71-80, which would list their pads 161-170).
void forty_three_rows() {
    for (int c = 1; c <= 100; ++c)
        if (c <= 7 || (c >= 17 && c <= 22) || (c >= 61 && c <= 70) || c > 80)
            component(c, {300, 17500, 150, 70, 20000, 200});
}

}  // namespace

// 15 rows: "B_MA0080" with rows 1-14, "B_MA0081" with row 15 and blank
// rows; "#" on the shell side's lowest MAWP, "+" on the tube side's ("*" is
// the failure mark, as on every page).
TEST_F(Mawp, FifteenRowsTwoFormsAndMarks) {
    fifteen_rows();
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0080", "B_MA0081"}));
    f.expect_templates_match();
    const CapturedPage& first = f.pages[0];
    const CapturedPage& second = f.pages[1];
    const std::vector<std::string> labels{"F", "psi", "psi", "F", "psi", "psi"};
    EXPECT_EQ(labels_of(first), labels);
    EXPECT_EQ(labels_of(second), labels);
    // The legend heads the first form; the continuation repeats no heading.
    EXPECT_EQ(named(first, "legend"), "# = lowest MAWP of the shell side;  + = lowest MAWP of the tube side");
    // Row order is component order: 1 2 3 4 5 6 7 17 18 19 20 21 22 23 | 38.
    EXPECT_EQ(row(first, 1), (std::vector<std::string>{name_of(1), "S", "300", "17500", "150.0", "", "70", "20000",
                                                        "200.0", ""}));
    EXPECT_EQ(row(first, 2), (std::vector<std::string>{name_of(2), "T", "400", "16600", "130.0", "", "70", "20000",
                                                        "170.0", ""}));
    EXPECT_EQ(row(first, 4)[5], "#");   // component 4, 140 psi
    EXPECT_EQ(row(first, 10)[5], "+");  // component 19, 120 psi
    EXPECT_EQ(row(first, 12)[9], "#");  // component 21, 180 psi at test temperature
    int design_marks = 0;
    for (int r = 1; r <= 14; ++r) design_marks += row(first, r)[5] != "";
    EXPECT_EQ(design_marks, 2);
    EXPECT_EQ(row(second, 1), (std::vector<std::string>{name_of(38), "T", "400", "16600", "125.5", "", "70",
                                                         "20000", "160.0", "+"}));
    for (int r = 2; r <= 14; ++r) EXPECT_EQ(row(second, r), blank_row()) << r;
}

// The .ZTO: the first form's row of component 4 laid on the template line
// " {                        {       }        }       }{       }        }       }{"
// name at column 2, side at 27, values right-aligned ending at columns 35,
// 44, 52, 61, 70 and 78, marks at 53 and 79.
TEST_F(Mawp, FormLinesOnTheTemplate) {
    fifteen_rows();
    B_OMAWPS("DO ");
    const std::vector<std::string> lines = f.run.zto_lines();
    std::string expected(80, ' ');
    auto lay = [&](int column, const std::string& text) { expected.replace(column - 1, text.size(), text); };
    lay(2, "Shell cover cylinder");
    lay(27, "S");
    lay(33, "300");
    lay(40, "17500");
    lay(48, "140.0");
    lay(53, "#");
    lay(60, "70");
    lay(66, "20000");
    lay(74, "190.0");
    int found = 0;
    for (const std::string& line : lines)
        if (line.rfind(" Shell cover cylinder", 0) == 0) {
            ++found;
            EXPECT_EQ(line.substr(0, 80), expected);
        }
    EXPECT_EQ(found, 1);
    // The unit line of the column heads.
    std::string units(80, ' ');
    for (const auto& [column, text] : std::vector<std::pair<int, std::string>>{
             {35, "F"}, {42, "psi"}, {50, "psi"}, {61, "F"}, {68, "psi"}, {76, "psi"}})
        units.replace(column - 1, text.size(), text);
    int unit_lines = 0;
    for (const std::string& line : lines) unit_lines += line.substr(0, 80) == units;
    EXPECT_EQ(unit_lines, 1);  // the continuation form on the same page repeats no heading
    // Blank rows are left out: 15 rows are 15 lines, not 28.
    int row_lines = 0;
    for (const std::string& line : lines)
        if (line.size() > 27 && line[0] == ' ' && line[1] != ' ' && line[1] != '-' && (line[26] == 'S' || line[26] == 'T'))
            ++row_lines;
    EXPECT_EQ(row_lines, 15);
}

// SI: the MAWP stands in N/mm2, as the component pages give the pressures
// (not 12 bar), by "E00L1300" (three decimals in SI, trailing zeros dropped
// by the E kind): 1.2 N/mm2 "1.2", 1.234 N/mm2 "1.234". Temperature 150 C and
// stress 137.9 N/mm2 stand as they are.
TEST_F(Mawp, SiPressuresInTheStressUnit) {
    B_LINEM(2);
    UNIT_SYSTEM_SLOT() = 2.0f;
    component(1, {150, 137.9f, 1.2f, 20, 137.9f, 1.234f});
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0080"}));
    f.expect_templates_match();
    const CapturedPage& page = f.pages[0];
    EXPECT_EQ(labels_of(page), (std::vector<std::string>{"C", "N/mm2", "N/mm2", "C", "N/mm2", "N/mm2"}));
    EXPECT_EQ(row(page, 1), (std::vector<std::string>{name_of(1), "S", "150", "137.9", "1.200", "#", "20", "137.9",
                                                       "1.234", "#"}));
    for (int r = 2; r <= 14; ++r) EXPECT_EQ(row(page, r), blank_row());
}

// Tubesheet 11 with a tube-side value in slot 124: two rows with its name,
// "S" with its own values, then "T" with the slot's. The lowest MAWP of a
// side is the lowest of the rows on that side, the tubesheet's rows each on
// its own side: the slot's 90 is below the front head cylinder's 100, so the
// tube side's "+" is on the tubesheet's tube-side row, at design and at test
// temperature (140 < 145), and the results' tube-side summary holds 90 and
// 140; the shell side's lowest is the tubesheet's own 110 (below the shell's
// 120) and 150 (below 160). US customary in psi; SI with the same numbers in
// N/mm2, shown on the page in N/mm2 as the component pages show pressures,
// summarised for the host in bar (x 10: 110 N/mm2 = 1100 bar).
struct TubesheetRowsCase {
    int units;
    const char *shell_design, *shell_test, *tube_design, *tube_test;
    const char *tube_summary, *shell_summary;
};
void tubesheet_rows(Mawp& t, const TubesheetRowsCase& c) {
    B_LINEM(c.units);
    UNIT_SYSTEM_SLOT() = static_cast<float>(c.units);
    ZTYP(slot::kShellSide) = 100;
    ZTYP(slot::kTubeSide) = 80;
    component(11, {300, 17500, 110, 70, 20000, 150});
    slot_values(124, {400, 16600, 90, 70, 20000, 140});
    component(2, {400, 16600, 100, 70, 20000, 145});
    component(1, {300, 17500, 120, 70, 20000, 160});
    B_OMAWPS("DO ");
    // The list, then its notes: the tubesheet's rows come from its rating,
    // whose page names the check and case that set each.
    ASSERT_EQ(t.f.pages.size(), 2u);
    t.f.expect_templates_match();
    const CapturedPage& page = t.f.pages[0];
    EXPECT_EQ(named(t.f.pages[1], "rated", 1), name_of(11) + ": MAWP set by the checks their MAWP pages name");
    EXPECT_EQ(row(page, 1)[5], "");
    EXPECT_EQ(row(page, 1)[9], "");
    EXPECT_EQ(row(page, 2)[5], "");  // front head cylinder, 100 above the slot's 90
    EXPECT_EQ(row(page, 2)[9], "");
    EXPECT_EQ(row(page, 3), (std::vector<std::string>{name_of(11), "S", "300", "17500", c.shell_design, "#", "70",
                                                       "20000", c.shell_test, "#"}));
    EXPECT_EQ(row(page, 4), (std::vector<std::string>{name_of(11), "T", "400", "16600", c.tube_design, "+", "70",
                                                       "20000", c.tube_test, "+"}));
    EXPECT_EQ(row(page, 5), blank_row());

    // The results: the side summaries hold the marked rows' values.
    B_OMAWPT();
    EXPECT_EQ(t.result("MAWPSumTube"), c.tube_summary);
    EXPECT_EQ(t.result("MAWPSumShl"), c.shell_summary);
}

TEST_F(Mawp, TubesheetRowsGovernTheirSidesUs) {
    tubesheet_rows(*this, {1, "110.0", "150.0", "90.00", "140.0", "MAWPSumTube,0,3\n80.000000, \n90.000000, \n140.000000, \n",
                           "MAWPSumShl,0,3\n100.000000, \n110.000000, \n150.000000, \n"});
}

TEST_F(Mawp, TubesheetRowsGovernTheirSidesSi) {
    tubesheet_rows(*this, {2, "110.0", "150.0", "90.00", "140.0",
                           "MAWPSumTube,0,3\n80.000000, \n900.000000, \n1400.000000, \n",
                           "MAWPSumShl,0,3\n100.000000, \n1100.000000, \n1500.000000, \n"});
}

// No bundle: no side letters, one minimum for both sides, "#" on every row
// that holds it, whichever side.
TEST_F(Mawp, NoBundleSharesOneMinimum) {
    EXCHANGER_TYPE() = 5.0f;
    component(1, {300, 17500, 120, 70, 20000, 160});
    component(2, {400, 16600, 120, 70, 20000, 150});
    component(3, {400, 16600, 130, 70, 20000, 140});
    B_OMAWPS("DO ");
    ASSERT_EQ(f.pages.size(), 1u);
    const CapturedPage& page = f.pages[0];
    // One vessel: the legend names no tube side.
    EXPECT_EQ(named(page, "legend"), "# = lowest MAWP of the vessel");
    EXPECT_EQ(row(page, 1), (std::vector<std::string>{name_of(1), "", "300", "17500", "120.0", "#", "70", "20000",
                                                       "160.0", ""}));
    EXPECT_EQ(row(page, 2), (std::vector<std::string>{name_of(2), "", "400", "16600", "120.0", "#", "70", "20000",
                                                       "150.0", ""}));
    EXPECT_EQ(row(page, 3), (std::vector<std::string>{name_of(3), "", "400", "16600", "130.0", "", "70", "20000",
                                                       "140.0", "#"}));
}

// Values that are not MAWPs enter no minimum: a component without a test
// MAWP (0) and one with a negative design MAWP leave the others marked. A row
// without a MAWP shows two dashes and the no-value text; a missing stress a
// dash.
TEST_F(Mawp, NoValuesEnterNoMinimum) {
    component(1, {300, 17500, 150, 0, 0, 0});
    component(4, {300, 17500, -5, 70, 20000, -5});
    component(7, {300, 0, 160, 70, 20000, 180});
    B_OMAWPS("DO ");
    ASSERT_EQ(f.pages.size(), 1u);
    f.expect_templates_match();
    const CapturedPage& page = f.pages[0];
    EXPECT_EQ(row(page, 1), (std::vector<std::string>{name_of(1), "S", "300", "17500", "150.0", "#", "-", "-", "none",
                                                       ""}));
    EXPECT_EQ(row(page, 2), (std::vector<std::string>{name_of(4), "S", "-", "-", "none", "", "-", "-", "none", ""}));
    EXPECT_EQ(row(page, 3), (std::vector<std::string>{name_of(7), "S", "300", "-", "160.0", "", "70", "20000", "180.0",
                                                       "#"}));
}

// Parts whose rule gives no MAWP say why: the expansion joint (117, its
// stresses checked at the design pressure; temperatures and allowables
// stored, no pressure) shows "(a)", the parts of an inside floating head
// (exchanger type 3, rear head code 60: cover 6, backing device 25, bolting
// 102) "(b)" beside the floating-head flange's row (18); the notes of both
// stand under the list's rule, first of the lines under it. A part with nothing worked out
// keeps the no-value text, and without such parts the notes stay blank.
TEST_F(Mawp, RowsWithoutAMawpOfTheirRuleSayWhy) {
    EXCHANGER_TYPE() = 3.0f;
    const float saved_rear = ZTYP(comp::kRearHeadCylinder);
    ZTYP(comp::kRearHeadCylinder) = 60.0f;
    component(1, {300, 17500, 150, 70, 20000, 200});
    component(comp::kExpansionJoint, {300, 17500, 0, 70, 20000, 0});
    component(comp::kRearHeadCover, {0, 0, 0, 0, 0, 0});
    component(comp::kRearTubesheetFlange, {400, 16600, 300, 70, 20000, 360});
    component(comp::kExtraFlangeB, {0, 16600, 0, 70, 20000, 0});
    component(comp::kRearTubesheetBolting, {0, 25000, 0, 70, 25000, 0});
    component(comp::kFrontHeadCylinder, {0, 0, 0, 0, 0, 0});
    B_OMAWPS("DO ");
    ASSERT_FALSE(f.pages.empty());
    f.expect_templates_match();
    const CapturedPage page = f.pages[0];
    // Design temperature and MAWP, test temperature and MAWP of row r.
    auto tail = [](const CapturedPage& p, int r) {
        const std::vector<std::string> fields = row(p, r);
        return std::vector<std::string>{fields[2], fields[4], fields[6], fields[8]};
    };
    // Rows in component order: 1, 2, 6, 18, 25, 102, 117.
    EXPECT_EQ(name_of(1), row(page, 1)[0]);
    EXPECT_EQ(tail(page, 2), (std::vector<std::string>{"-", "none", "-", "none"}));   // front head cylinder
    EXPECT_EQ(tail(page, 3), (std::vector<std::string>{"-", "(b)", "-", "(b)"}));     // floating-head cover
    EXPECT_EQ(tail(page, 4), (std::vector<std::string>{"400", "300.0", "70", "360.0"}));  // its flange
    EXPECT_EQ(tail(page, 5), (std::vector<std::string>{"-", "(b)", "-", "(b)"}));     // backing device
    EXPECT_EQ(tail(page, 6), (std::vector<std::string>{"-", "(b)", "-", "(b)"}));     // bolting
    EXPECT_EQ(tail(page, 7), (std::vector<std::string>{"-", "(a)", "-", "(a)"}));     // expansion joint
    // Both references in one list (an exchanger has not both): one note
    // names both.
    EXPECT_EQ(list_note(f.pages), "(a) expansion joint, (b) floating-head part: rated by their own rules, no MAWP");

    // The floating-head parts alone: their note.
    f.pages.clear();
    component(comp::kExpansionJoint, {0, 0, 0, 0, 0, 0});
    ZMAT(comp::kExpansionJoint) = 0.0f;
    B_OMAWPS("DO ");
    ASSERT_FALSE(f.pages.empty());
    EXPECT_EQ(list_note(f.pages),
              "(b)  floating-head part: rated with its joint, see " + name_of(comp::kRearTubesheetFlange));

    // Without an inside floating head the same parts have nothing worked
    // out, and the note is blank.
    f.pages.clear();
    ZTYP(comp::kRearHeadCylinder) = saved_rear;
    B_OMAWPS("DO ");
    ASSERT_FALSE(f.pages.empty());
    EXPECT_EQ(tail(f.pages[0], 3), (std::vector<std::string>{"-", "none", "-", "none"}));
    EXPECT_EQ(list_note(f.pages), "");

    // An expansion joint alone: its note.
    f.pages.clear();
    component(comp::kExpansionJoint, {300, 17500, 0, 70, 20000, 0});
    B_OMAWPS("DO ");
    ASSERT_FALSE(f.pages.empty());
    EXPECT_EQ(list_note(f.pages),
              "(a)  expansion joint: checked by its stresses at the design pressure, no MAWP");

    // The joint rated at the pressure its stresses were checked at: its row
    // shows that pressure, and the note says where it comes from.
    f.pages.clear();
    component(comp::kExpansionJoint, {300, 17500, 150, 70, 20000, 150});
    B_OMAWPS("DO ");
    ASSERT_FALSE(f.pages.empty());
    EXPECT_EQ(list_note(f.pages), "Expansion joint: MAWP = the design pressure its stresses were checked at");
}

// A part of an expansion-joint type (a vapour belt 115 of type 96) is
// named as itself, never after component 122 (the wind and seismic loads);
// rated at the design pressure with the joint, the note names both parts.
TEST_F(Mawp, JointTypePartsNamedAsThemselves) {
    component(1, {300, 17500, 200, 70, 20000, 260});
    component(comp::kJointPartA, {300, 0, 150, 70, 0, 150});
    ZTYP(comp::kJointPartA) = 96.0f;
    component(comp::kExpansionJoint, {300, 15000, 150, 70, 20000, 150});
    B_OMAWPS("DO ");
    ZTYP(comp::kJointPartA) = 0.0f;
    ASSERT_FALSE(f.pages.empty());
    f.expect_templates_match();
    EXPECT_EQ(row(f.pages[0], 2)[0], name_of(comp::kJointPartA));
    EXPECT_EQ(row(f.pages[0], 3)[0], name_of(comp::kExpansionJoint));
    EXPECT_EQ(list_note(f.pages), name_of(comp::kJointPartA) + ", expansion joint: MAWP = the design pressure "
                                                                      "they were checked at");
}

// The bolting 101 of a front joint (flanges 17 and 21): tube side, and its
// slot 121 shell side. Slot 122 after the rear cover 6 stays on no side
// (fixed tubesheets): its row still takes both mark fields.
TEST_F(Mawp, FollowOnRowsKeepTheirFields) {
    ZMAT(comp::kFrontTubesheetFlange) = 1.0f;
    ZMAT(comp::kFrontShellFlange) = 1.0f;
    component(101, {300, 25000, 200, 70, 25000, 260});
    slot_values(121, {300, 25000, 180, 70, 25000, 240});
    component(6, {400, 16600, 150, 70, 20000, 190});
    slot_values(122, {400, 16600, 175, 70, 20000, 185});
    B_OMAWPS("DO ");
    ASSERT_EQ(f.pages.size(), 1u);
    f.expect_templates_match();
    const CapturedPage& page = f.pages[0];
    EXPECT_EQ(row(page, 1), (std::vector<std::string>{name_of(6), "T", "400", "16600", "150.0", "+", "70", "20000",
                                                       "190.0", "+"}));
    EXPECT_EQ(row(page, 2), (std::vector<std::string>{name_of(6), "", "400", "16600", "175.0", "", "70", "20000",
                                                       "185.0", ""}));
    EXPECT_EQ(row(page, 3), (std::vector<std::string>{name_of(17), "T", "-", "-", "none", "", "-", "-", "none",
                                                       ""}));  // flange 17, no MAWP of its own
    EXPECT_EQ(row(page, 5), (std::vector<std::string>{name_of(101), "T", "300", "25000", "200.0", "", "70", "25000",
                                                       "260.0", ""}));
    EXPECT_EQ(row(page, 6), (std::vector<std::string>{name_of(101), "S", "300", "25000", "180.0", "#", "70", "25000",
                                                       "240.0", "#"}));
}

// 43 rows: four forms, a page heading after the third (its page break goes
// out before the fourth form), which starts again with "B_MA0080". The three
// forms before it fit one sheet (24 + 17 + 17 = 58 of its 62 lines), so the
// heading's break is the only one.
TEST_F(Mawp, PageHeadingAfterEveryThirdForm) {
    forty_three_rows();
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0080", "B_MA0081", "B_MA0081", "B_MA0080"}));
    f.expect_templates_match();
    EXPECT_EQ(row(f.pages[3], 1)[0], name_of(100));
    EXPECT_EQ(row(f.pages[3], 2), blank_row());
    int page_breaks = 0;
    for (const std::string& line : f.run.zto_lines()) page_breaks += line == kPageBreakLine;
    EXPECT_EQ(page_breaks, 1);
    EXPECT_LE(longest_page(f.run.zto_lines()), 62u);
}

// The forms since the last heading start from zero in every run: after a
// run of four forms (one since its heading), a run of three forms has no
// heading and keeps "B_MA0081" for its third form; its three forms fit one
// sheet (58 lines), so it has no page break at all.
TEST(MawpRuns, FormsCountStartsFromZeroInEveryRun) {
    {
        PageFixture f{"B_MA"};
        forty_three_rows();
        B_OMAWPS("DO ");
        ASSERT_EQ(f.pages.size(), 4u);
    }
    PageFixture f{"B_MA"};
    // 29 rows: nozzles 61-70, flanges 81-90, dome cylinders 91-99.
    for (int c = 61; c <= 99; ++c)
        if (c <= 70 || c > 80) component(c, {300, 17500, 150, 70, 20000, 200});
    B_OMAWPS("DO ");
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_MA0080", "B_MA0081", "B_MA0081"}));
    const std::vector<std::string> lines = f.run.zto_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kPageBreakLine)), 0);
    EXPECT_LE(longest_page(lines), 62u);
}

// Nothing listed: no page at all.
TEST_F(Mawp, NothingListedNoPage) {
    MAWP_TABLE(124, 3) = 100.0f;  // a slot alone lists nothing
    B_OMAWPS("DO ");
    EXPECT_TRUE(f.pages.empty());
    EXPECT_FALSE(std::filesystem::exists(f.run.zto_path()));
}

// Results, SI: shell side 1.2 N/mm2 (component 1) and 1.6 N/mm2 at test
// temperature, tube side 1.0 and 1.5 N/mm2 (component 2); design pressures
// 11.5 bar and 9 bar. Summaries: shell 11.5, 1.2 x 10 = 12, 1.6 x 10 = 16;
// tube 9, 10, 15. No design pressure above a MAWP: no warning 717.
TEST_F(Mawp, ResultsSi) {
    B_LINEM(2);
    UNIT_SYSTEM_SLOT() = 2.0f;
    ZTYP(slot::kShellSide) = 11.5f;
    ZTYP(slot::kTubeSide) = 9.0f;
    component(1, {150, 137.9f, 1.2f, 20, 137.9f, 1.6f});
    component(2, {200, 120, 1.0f, 20, 137.9f, 1.5f});
    component(3, {200, 120, 1.1f, 20, 137.9f, 1.7f});
    CURRENT_COMPONENT() = 38.0f;
    B_OMAWPT();
    EXPECT_TRUE(f.pages.empty());
    EXPECT_EQ(result("MAWPSumShl"), "MAWPSumShl,0,3\n11.500000, \n12.000000, \n16.000000, \n");
    EXPECT_EQ(result("MAWPSumTube"), "MAWPSumTube,0,3\n9.000000, \n10.000000, \n15.000000, \n");
    EXPECT_EQ(result("ArMAWPCompName"), "ArMAWPCompName,0,2\n\"" + std::string(frame_component_name(1)) +
                                            "\", \n\"" + std::string(frame_component_name(2)) + "\", \n");
    EXPECT_EQ(result("ArMAWPSide"), "ArMAWPSide,0,2\n\"S\", \n\"T\", \n");
    EXPECT_EQ(result("ArMAWPDesTemp"), "ArMAWPDesTemp,0,2\n150.000000, \n200.000000, \n");
    EXPECT_EQ(result("ArMAWPDesign"), "ArMAWPDesign,0,2\n12.000000,*\n10.000000,+\n");
    EXPECT_EQ(result("ArMAWPAmbient"), "ArMAWPAmbient,0,2\n16.000000,*\n15.000000,+\n");
    EXPECT_EQ(result("ArMAWPDesignAll"), "ArMAWPDesignAll,0,3\n1.200000, \n1.000000, \n1.100000, \n");
    EXPECT_FLOAT_EQ(ZARR19(cmw::kShellMawpSummary), 12.0f);
    EXPECT_FLOAT_EQ(ZARR19(cmw::kTubeMawpSummary), 10.0f);
    EXPECT_EQ(results_text().find("Message,"), std::string::npos);
}

// Warning 717, US: shell design pressure 150.2 psi against the shell's MAWP
// of 150 psi (difference 0.2 > 0.1) warns for the shell, whatever component
// the section stands at; 150.05 psi (0.05) does not.
TEST_F(Mawp, WarningWhenDesignPressureAboveMawp) {
    component(1, {300, 17500, 150, 70, 20000, 200});
    component(2, {300, 17500, 300, 70, 20000, 400});
    ZTYP(slot::kTubeSide) = 200.0f;
    for (const auto& [pressure, warned] : std::vector<std::pair<float, bool>>{{150.05f, false}, {150.2f, true}}) {
        clear_message_table();
        const std::size_t mark = results_text().size();
        ZTYP(slot::kShellSide) = pressure;
        CURRENT_COMPONENT() = 38.0f;
        B_OMAWPT();
        const std::string lines = results_text().substr(mark);
        // The shell (150 psi) below the shell side's 150.2 psi tells it under
        // its own name with both pressures; the run and the current
        // component record nothing, nor does the front head cylinder (300
        // above the tube side's 200).
        EXPECT_EQ(lines.find("Message,Warning; 717; 1;150.000000; 0;150.199997;") != std::string::npos, warned)
            << pressure << lines;
        EXPECT_EQ(lines.find("; 717; 0;"), std::string::npos);
        EXPECT_EQ(lines.find("; 717; 2;"), std::string::npos);
        EXPECT_EQ(lines.find("; 717; 38;"), std::string::npos);
        EXPECT_EQ(CURRENT_COMPONENT(), 38.0f);
    }
}

// 30 governing rows (nozzle parts 61-90, all at the shell side's lowest
// MAWP): 25 entries, the 25th the last governing row (component 90).
TEST_F(Mawp, GoverningListKeepsTwentyFive) {
    for (int c = 61; c <= 90; ++c) component(c, {300, 17500, 150, 70, 20000, 200});
    B_OMAWPT();
    const std::string names = result("ArMAWPCompName");
    EXPECT_EQ(names.substr(0, names.find('\n')), "ArMAWPCompName,0,25");
    EXPECT_NE(names.find("\"" + std::string(frame_component_name(84)) + "\", \n\"" +
                         std::string(frame_component_name(90)) + "\", \n"),
              std::string::npos);
    EXPECT_EQ(names.find(std::string(frame_component_name(85))), std::string::npos);
    EXPECT_EQ(result("ArMAWPDesign").substr(0, 18), "ArMAWPDesign,0,25\n");
    // Every component's design MAWP, 30 of them, in the all-components array.
    const std::string all = result("ArMAWPDesignAll");
    EXPECT_EQ(all.substr(0, all.find('\n')), "ArMAWPDesignAll,0,90");
}

// The all-components array starts empty in every run: a value of the run
// before does not reach the next one.
TEST(MawpRuns, AllComponentsArrayStartsEmptyInEveryRun) {
    {
        PageFixture f;
        component(5, {300, 17500, 150, 70, 20000, 200});
        B_OMAWPT();
    }
    PageFixture f;
    const std::string results = f.run.work + "RUN.ZTR";
    open_results_file(results.c_str());
    component(1, {300, 17500, 120, 70, 20000, 160});
    B_OMAWPT();
    close_results_file();
    const std::string text = read_file(results);
    const std::size_t at = text.find("ArMAWPDesignAll,0,1\n120.000000, \n");
    EXPECT_NE(at, std::string::npos) << text;
}

// A flange rated with the flange it mates with (a joint designed in one
// call: the front shell flange 21 takes the front tubesheet flange 17's
// MAWP held by its own material) says so under the list ("B_MA0082"), and
// below its side's design pressure it carries the failure mark "*" with its
// message 717 naming it and both pressures. A flange designed by the other
// side's pressure (the rear tubesheet flange 18 of a packed floating
// tubesheet, designed at the shell side's 200) stands on that side, where
// its 181.8 falls short. US: psi as held; SI: the MAWP 1.115 N/mm2 and the
// side's 18.1 bar (pressure label unit) print as 1.115 and 1.81 N/mm2, and
// flange 18's 1.1 N/mm2 (11 bar) is the shell side's lowest.
struct RatedCase {
    int units;
    float shell_design, tube_design;         // pressure label unit (bar in SI)
    float mate_mawp, flange18_mawp;          // stress unit
    const char *mate_shown, *flange18_shown;  // the MAWP column as printed
    const char* message_21;                   // 717 of flange 21 in the results
};
void rated_rows(Mawp& t, const RatedCase& c) {
    B_LINEM(c.units);
    UNIT_SYSTEM_SLOT() = static_cast<float>(c.units);
    ZTYP(slot::kShellSide) = c.shell_design;
    ZTYP(slot::kTubeSide) = c.tube_design;
    component(comp::kFrontTubesheetFlange, {150, 20000, c.tube_design * 2.0f, 70, 20000, c.tube_design * 2.0f});
    component(comp::kFrontShellFlange, {500, 20000, c.mate_mawp, 70, 20000, c.mate_mawp});
    MAWP_RATING.rated_with(comp::kFrontShellFlange) = comp::kFrontTubesheetFlange;
    component(comp::kRearTubesheetFlange, {500, 20000, c.flange18_mawp, 70, 20000, c.flange18_mawp});
    MAWP_RATING.designing_side(comp::kRearTubesheetFlange) = 1;
    B_OMAWPS("DO ");
    ASSERT_EQ(t.f.keys(), (std::vector<std::string>{"B_MA0080", "B_MA0082"}));
    t.f.expect_templates_match();
    const CapturedPage& page = t.f.pages[0];
    // Rows 17, 18, 21: flange 18 on the shell side ("S"), below 200 at
    // both temperatures ("*", and the shell side's lowest "#").
    EXPECT_EQ(row(page, 2), (std::vector<std::string>{name_of(18), "S", "500", "20000", c.flange18_shown, "*#", "70",
                                                       "20000", c.flange18_shown, "*"}));
    EXPECT_EQ(row(page, 3)[4], c.mate_shown);
    EXPECT_EQ(row(page, 3)[5], "*");
    EXPECT_EQ(named(t.f.pages[1], "rated"),
              name_of(21) + ": rated with the front tubesheet flange, no page of its own");
    EXPECT_EQ(named(t.f.pages[1], "rated", 2), "");

    clear_message_table();
    B_OMAWPT();
    const std::string lines = t.results_text();
    EXPECT_NE(lines.find(c.message_21), std::string::npos) << lines;
    EXPECT_NE(lines.find("Message,Warning; 717;18;"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("; 717;17;"), std::string::npos) << lines;  // its own 2 x the tube side's pressure
}

TEST_F(Mawp, FlangeRatedWithItsMateUs) {
    rated_rows(*this, {1, 200, 150, 182.5f, 181.8f, "182.5", "181.8",
                       "Message,Warning; 717;21;182.500000; 0;200.000000;"});
}

TEST_F(Mawp, FlangeRatedWithItsMateSi) {
    rated_rows(*this, {2, 18.1f, 12.0f, 1.115f, 1.1f, "1.115", "1.100",
                       "Message,Warning; 717;21;1.115000; 0;1.810000;"});
}

// A designed body flange names under the list the check its rating found
// failing a little above its row: the front tubesheet flange its type's
// limit on p di, the rear its collar's bearing pressure, the front shell
// flange the ring thickness its method requires. A row another rule has
// since set (the rear now 150, not the 181.8 its rating gave) names none,
// nor does a flange whose rating found no failing check.
TEST_F(Mawp, FlangeNamesTheCheckThatSetsItsRow) {
    ZTYP(slot::kShellSide) = 100.0f;
    ZTYP(slot::kTubeSide) = 100.0f;
    const struct {
        int flange;
        float mawp;
        FlangeMawpCheck check;
    } rows[] = {{comp::kFrontTubesheetFlange, 241.8f, FlangeMawpCheck::kDiameterLimit},
                {comp::kRearTubesheetFlange, 181.8f, FlangeMawpCheck::kCollarPressure},
                {comp::kFrontShellFlange, 300.0f, FlangeMawpCheck::kRingThickness},
                {comp::kRearShellFlange, 400.0f, FlangeMawpCheck::kNone}};
    for (const auto& r : rows) {
        component(r.flange, {150, 20000, r.mawp, 70, 20000, r.mawp});
        MAWP_RATING.governing_limit(r.flange) = r.check;
        MAWP_RATING.governed_mawp(r.flange) = r.mawp;
    }
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0080", "B_MA0082"}));
    EXPECT_EQ(named(f.pages[1], "rated"), name_of(17) + ": MAWP set by its type's limit on p di");
    EXPECT_EQ(named(f.pages[1], "rated", 2), name_of(18) + ": MAWP set by its collar's bearing pressure");
    EXPECT_EQ(named(f.pages[1], "rated", 3), name_of(21) + ": MAWP set by the ring thickness its method requires");
    EXPECT_EQ(named(f.pages[1], "rated", 4), "");

    f.pages.clear();
    MAWP_TABLE(comp::kRearTubesheetFlange, mawp::kDesignMawp) = 150.0f;
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0080", "B_MA0082"}));
    EXPECT_EQ(named(f.pages[1], "rated"), name_of(17) + ": MAWP set by its type's limit on p di");
    EXPECT_EQ(named(f.pages[1], "rated", 2), name_of(21) + ": MAWP set by the ring thickness its method requires");
    EXPECT_EQ(named(f.pages[1], "rated", 3), "");
}

// Walls and openings name the rule that gives their rows, the rows of one
// rule on one line while it fits the sheet's 78 characters: the shell and
// front head cylinder by the wall rule (the rear head cylinder, which would
// carry the line past them, on a line of its own), the front cover by its
// knuckle, nozzles S1 and S2 by the pressure-area check. A row another rule
// has set since (nozzle T1, now 100) names none.
TEST_F(Mawp, WallsAndOpeningsNameTheRuleThatGivesTheirRows) {
    ZTYP(slot::kShellSide) = 100.0f;
    ZTYP(slot::kTubeSide) = 100.0f;
    const struct {
        int c;
        WallMawpCheck check;
    } rows[] = {{1, WallMawpCheck::kCylinder},      {2, WallMawpCheck::kCylinder},
                {3, WallMawpCheck::kCylinder},      {5, WallMawpCheck::kKnuckleShape},
                {61, WallMawpCheck::kPressureArea}, {62, WallMawpCheck::kPressureArea},
                {63, WallMawpCheck::kPressureArea}};
    for (const auto& r : rows) {
        component(r.c, {300, 17100, 278.3f, 70, 17100, 460.3f});
        record_wall_limit(r.c, r.check);
    }
    MAWP_TABLE(63, mawp::kDesignMawp) = 100.0f;
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys().back(), "B_MA0082");
    f.expect_templates_match();
    const CapturedPage& rated = f.pages.back();
    const auto lower = [](std::string name) {
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        return name;
    };
    const std::string wall = ": MAWP set by the wall rule p = 2 K/S v s/(Da - s)";
    EXPECT_EQ(named(rated, "rated", 1), name_of(1) + ", " + lower(name_of(2)) + wall);
    EXPECT_EQ(named(rated, "rated", 2), name_of(3) + wall);
    EXPECT_EQ(named(rated, "rated", 3), name_of(5) + ": MAWP set by the knuckle, p = 4 K/S v s/(Da beta)");
    // Two openings whose names differ in their last word: the second by it alone.
    const std::string second = name_of(62);
    EXPECT_EQ(named(rated, "rated", 4),
              name_of(61) + ", " + second.substr(second.rfind(' ') + 1) + ": MAWP set by the pressure-area check");
    EXPECT_EQ(named(rated, "rated", 5), "");
    for (int k = 1; k <= 4; ++k) EXPECT_LE(named(rated, "rated", k).size(), 78u) << k;
}

// Nineteen rows rated with another component (the shell 1, the head
// cylinders and covers 2-6 and the shell flanges 21-23 with the front
// tubesheet flange, the nozzle boltings 131-140 with their flanges):
// seventeen lines name them in component order, the eighteenth counts the
// two left over.
TEST_F(Mawp, RatedRowsBeyondTheLinesAreCounted) {
    component(comp::kFrontTubesheetFlange, {300, 17500, 150, 70, 20000, 200});
    for (int c : {1, 2, 3, 4, 5, 6, 21, 22, 23}) {
        component(c, {300, 17500, 150, 70, 20000, 200});
        MAWP_RATING.rated_with(c) = comp::kFrontTubesheetFlange;
    }
    for (int b = 131; b <= 140; ++b) {
        component(b - 50, {300, 17500, 150, 70, 20000, 200});  // the flange
        component(b, {300, 17500, 150, 70, 20000, 200});
        MAWP_RATING.rated_with(b) = b - 50;
    }
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys().back(), "B_MA0082");
    f.expect_templates_match();
    const CapturedPage& rated = f.pages.back();
    EXPECT_EQ(named(rated, "rated", 1), name_of(1) + ": rated with the front tubesheet flange, no page of its own");
    EXPECT_EQ(named(rated, "rated", 7), name_of(21) + ": rated with the front tubesheet flange, no page of its own");
    std::string flange_138 = name_of(88);
    flange_138[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(flange_138[0])));
    EXPECT_EQ(named(rated, "rated", 17), name_of(138) + ": rated with the " + flange_138 + ", no page of its own");
    EXPECT_EQ(named(rated, "rated", 18), "and 2 more such rows");
}

// An Error of the run about a listed part stands under the list with the
// part's name (a nozzle flange has no page of its own); a Warning does not.
TEST_F(Mawp, AnErrorAboutAListedPartStandsUnderTheList) {
    component(81, {300, 17500, 150, 70, 20000, 200});
    component(1, {300, 17500, 150, 70, 20000, 200});
    clear_message_table();
    CURRENT_COMPONENT() = 81.0f;
    B_MESSAG(msg::kMaterialNotFound, msg::kError, 0, 0, 0, 1326.0f, 0.0f, 0.0f, 0.0f);
    CURRENT_COMPONENT() = 1.0f;
    B_MESSAG(msg::kMaterialNotFound, msg::kWarning, 0, 0, 0, 1326.0f, 0.0f, 0.0f, 0.0f);
    B_OMAWPS("DO ");
    ASSERT_EQ(f.keys().back(), "B_MA0082");
    f.expect_templates_match();
    EXPECT_EQ(named(f.pages.back(), "rated", 1), name_of(81) + ": Error 108 of the run concerns this part");
    EXPECT_EQ(named(f.pages.back(), "rated", 2), "");
}

// A nozzle's pad has a row only where the nozzle design kept a pad (its
// material stays only on a pad with a size): nozzle S1 (61) listed, its pad
// (91) without a material has no row; with one it shows the nozzle's values.
TEST_F(Mawp, APadHasARowOnlyWhereThereIsAPad) {
    component(61, {300, 17500, 150, 70, 20000, 200});
    for (float pad_material : {0.0f, 1109.0f}) {
        ZMAT(91) = pad_material;
        MawpSideCodes sides;
        mawp_side_pass(MawpSideStart::kSummary, sides);
        std::vector<int> names, values;
        for (const MawpRow& row : mawp_rows(sides)) {
            names.push_back(row.name);
            values.push_back(row.values);
        }
        EXPECT_EQ(names, pad_material > 0.0f ? (std::vector<int>{61, 91}) : (std::vector<int>{61})) << pad_material;
        EXPECT_EQ(values, pad_material > 0.0f ? (std::vector<int>{61, 61}) : (std::vector<int>{61})) << pad_material;
    }
}

// A part with nothing left after its allowances (a nozzle, 63, on the tube
// side) rates 0: its row shows 0 with the failure mark and the tube side's
// lowest mark ("*+"), its pad's row repeats the 0 with the failure mark
// alone ("*": the side's lowest stays the nozzle's), the tube side's
// lowest MAWP is 0 (the 130 psi head no longer carries "+"), and 717 tells
// it with 0 against the side's 150 psi. Its test column keeps its value.
TEST_F(Mawp, APartWithNothingLeftRatesNothing) {
    component(1, {300, 17500, 150, 70, 20000, 200});
    component(2, {400, 16600, 130, 70, 20000, 170});
    component(63, {400, 17100, 0, 70, 17100, 305});
    ZMAT(93) = 1.0f;
    ZDIMF(63) = 2.0f;  // a tube-side nozzle
    MAWP_RATING.nothing_left(63) = 1;
    ZTYP(slot::kShellSide) = 150.0f;
    ZTYP(slot::kTubeSide) = 150.0f;
    B_OMAWPS("DO ");
    ASSERT_EQ(f.pages.size(), 1u);
    const CapturedPage& page = f.pages[0];
    EXPECT_EQ(row(page, 2)[4], "130.0");
    EXPECT_EQ(row(page, 2)[5], "*");  // 130 below 150: failed, no longer the lowest
    EXPECT_EQ(row(page, 3), (std::vector<std::string>{name_of(63), "T", "400", "17100", "0", "*+", "70", "17100",
                                                       "305.0", ""}));
    EXPECT_EQ(row(page, 4), (std::vector<std::string>{name_of(93), "T", "400", "17100", "0", "*", "70", "17100",
                                                       "305.0", ""}));
    clear_message_table();
    const std::size_t mark = results_text().size();
    B_OMAWPT();
    const std::string lines = results_text().substr(mark);
    EXPECT_NE(lines.find("Message,Warning; 717;63;0.000000; 0;150.000000;"), std::string::npos) << lines;
}

// A pad's row repeats its nozzle's values and is marked as its nozzle's row
// is for a value below the design pressure ("*", design and test columns),
// never with the side's lowest mark, which the nozzle's row carries: S1 (61)
// at 140 psi (test 145) under a shell side of 150 psi shows "*#" and "*",
// its pad (91) "*" and "*"; under 130 psi the nozzle shows "#" and "#", the
// pad nothing. Its message is the nozzle's alone.
TEST_F(Mawp, APadRowBelowTheDesignPressureIsMarkedAsItsNozzle) {
    component(1, {300, 17500, 300, 70, 20000, 400});
    component(61, {300, 17100, 140, 70, 17100, 145});
    ZMAT(91) = 1109.0f;
    for (const auto& [design, nozzle_marks, pad_marks] :
         std::vector<std::tuple<float, std::vector<std::string>, std::vector<std::string>>>{
             {150.0f, {"*#", "*"}, {"*", "*"}}, {130.0f, {"#", "#"}, {"", ""}}}) {
        SCOPED_TRACE(design);
        f.pages.clear();
        ZTYP(slot::kShellSide) = design;
        B_OMAWPS("DO ");
        ASSERT_EQ(f.pages.size(), 1u);
        const CapturedPage& page = f.pages[0];
        EXPECT_EQ(row(page, 2)[0], name_of(61));
        EXPECT_EQ((std::vector<std::string>{row(page, 2)[5], row(page, 2)[9]}), nozzle_marks);
        EXPECT_EQ(row(page, 3)[0], name_of(91));
        EXPECT_EQ((std::vector<std::string>{row(page, 3)[5], row(page, 3)[9]}), pad_marks);
        clear_message_table();
        const std::size_t mark = results_text().size();
        B_OMAWPT();
        const std::string lines = results_text().substr(mark);
        EXPECT_EQ(lines.find("; 717;91;"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("; 717;61;") != std::string::npos, design == 150.0f) << lines;
    }
}

// The packed ring bolting's note gives the operands of its rule in the
// run's units. SI, the ring of NEP_DIV2 in mm and N/mm2: 24 bolts of 0.302
// in2 = 194.84 mm2 root area at 172.37 N/mm2, packing 806.45 mm around
// 781.05 mm: pi/4 (806.45^2 - 781.05^2) = 0.785398 x 40322.5 = 31669 mm2,
// 24 x 194.84 x 172.37 / 31669 = 25.45 N/mm2 (3691 psi), held to the band
// top 200 psi = 1.379 N/mm2. US, the same ring: 24 x 0.302 x 25000 /
// 49.087 = 3691 psi, the band top 200 psi.
TEST_F(Mawp, PackedRingBoltingNoteGivesItsOperands) {
    struct Case {
        float units, root, allowable, outside, inside, top;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {2.0f, 194.84f, 172.37f, 806.45f, 781.05f, 1.379f,
         {": p = n Ab S / (pi/4 (Dp**2 - D**2)), the packing thrust:",
          "24 x 194.8 mm2 x 172.37 N/mm2 / (pi/4 (806.45**2 - 781.05**2)) = 25.45 N/mm2",
          "(Dp, D mm), held to 1.379 N/mm2, the top of its ring table's pressure band"}},
        {1.0f, 0.302f, 25000.0f, 31.75f, 30.75f, 200.0f,
         {": p = n Ab S / (pi/4 (Dp**2 - D**2)), the packing thrust:",
          "24 x 0.302 in2 x 25000 psi / (pi/4 (31.75**2 - 30.75**2)) = 3691 psi",
          "(Dp, D in), held to 200 psi, the top of its ring table's pressure band"}},
    };
    for (const Case& c : cases) {
        f.pages.clear();
        B_LINEM(c.units == 2.0f ? 2 : 1);
        UNIT_SYSTEM() = c.units;
        UNIT_SYSTEM_SLOT() = c.units;
        ZTYP(comp::kAxialNozzleFlange) = 27.0f;
        const float p = packed_ring_bolting_mawp(24.0f, c.root, c.allowable, c.outside, c.inside);
        PACKED_RING_RATING = {24.0f, c.root, c.outside, c.inside, c.allowable, p, c.top};
        component(comp::kFrontShellBolting, {260, c.allowable, c.top, 20, c.allowable, c.top});
        B_OMAWPS("DO ");
        ASSERT_EQ(f.keys().back(), "B_MA0082");
        // The bolting's name (the report's vocabulary names it a packed
        // ring), then the rule; the operand lines are indented.
        EXPECT_EQ(named(f.pages.back(), "rated", 1), name_of(comp::kFrontShellBolting) + c.lines[0]) << c.units;
        for (int k = 2; k <= 3; ++k) EXPECT_EQ(named(f.pages.back(), "rated", k), c.lines[k - 1]) << c.units;
    }
    PACKED_RING_RATING = {};
    UNIT_SYSTEM() = 1.0f;
}
