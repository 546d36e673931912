#include "report_sections/u_tube/utube_div2_report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/utube_data.h"
#include "common/whole_number.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report/form_pages.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/div2_formula_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/heading_step.h"
#include "report_sections/u_tube/utube_div2_pages.h"
#include "report_sections/u_tube/utube_div2_words.h"
#include "report_sections/u_tube/utube_data_pages.h"
#include "report_sections/u_tube/utube_weld_page.h"

namespace {

UtubeDiv2Words& W = UTUBE_DIV2_WORDS;

constexpr std::int64_t kReportComponent = 11;
constexpr int kCladding = 15;             // ZTKS of the cladding
constexpr float kStiffenedFlatHead = 33;  // front head type of the head-33 channel terms
// ZARR17 of this slot: the attachment sketch the weld sizing used.
constexpr int kWeldSketch = comp::kLongitudinalBaffle;
constexpr std::int64_t kBvosRow = 80;     // B_BVOS rows are 80 characters

float u(int word) { return UTUBE_DATA(word); }
// A pair's value of condition c.
float pair(int first, std::int64_t c) { return UTUBE_DATA(first + c - 1); }
std::string_view bvos_row(std::int64_t row, std::int64_t width) { return bvos_at(kBvosRow * (row - 1), width); }

// The long name of a material cut to `width`; blank when none is given.
std::string material_name(float material, std::size_t width) {
    if (!(material > 0.0f)) return " ";
    float temperature = 0.0f;
    return std::string(material_page_name(material, temperature).view().substr(0, width));
}

// c*: the condition whose bending stress governs the plate, or the
// selector when both conditions are printed.
void printed_condition(std::int64_t selector) {
    W.condition = utube_governing_condition();
    if (RAW_INPUT(in::kBothResultSets) == 2.0f) W.condition = selector;
    if (W.condition == 0) W.condition = 1;
}

// Configuration letter from the analysis's code; a code out of range keeps
// the letter (and the ratio texts) of the previous call.
void letter_and_ratio_texts() {
    const float code = u(utd::kConfigurationCode);
    if (code <= 0.0f) W.letter = 'd';
    else if (code == 1.0f) W.letter = 'b';
    else if (code == 2.0f) W.letter = 'e';
    else if (code == 3.0f) W.letter = 'a';
    struct Texts {
        char letter;
        const char *rho_s, *key_s, *rho_c, *key_c;
    };
    static constexpr Texts kTexts[4] = {{'a', "Ds / Do", "EQUATION00182", "Dc / Do", "EQUATION00183"},
                                        {'b', "Ds / Do", "EQUATION00186", "Gc / Do", "EQUATION00187"},
                                        {'d', "Gs / Do", "EQUATION00190", "Gc / Do", "EQUATION00191"},
                                        {'e', "Gs / Do", "EQUATION00194", "Dc / Do", "EQUATION00195"}};
    for (const Texts& t : kTexts)
        if (t.letter == W.letter) {
            W.rho_s_text.assign(formula_text(t.rho_s, t.key_s, 14));
            W.rho_c_text.assign(formula_text(t.rho_c, t.key_c, 14));
        }
}

void set_up(std::string_view destination, std::int64_t selector) {
    W.destination.assign(destination);
    W.elastic_plastic = whole_number(RAW_INPUT(in::kElasticPlasticOption));
    W.component = kReportComponent;
    // The later check pages compare with 2S whatever allowable the design
    // loop left in the working word.
    W.bending_allowable = u(utd::kTwoSCopy);

    utube_bolt_load_names(W.bolt_text);
    W.clad = ZTKS(kCladding);
    W.groove_text.assign(utube_groove_formula(u(utd::kHgt), u(utd::kHgs), W.clad > 0.0f));

    W.differential = whole_number(RAW_INPUT(in::kDifferentialDesign));
    W.layout_area = ZARR29(comp::kTubes);
    W.layout_perimeter = ZARR30(comp::kTubes);
    W.lane_diameter = RAW_INPUT(in::kTubeFieldDiameter) > 0.0f ? RAW_INPUT(in::kTubeFieldDiameter) : ZDIMF(comp::kTubes);

    W.page_counter = 0;
    W.combination = whole_number(u(utd::kGoverningCombination));
    if (W.combination == 0) W.combination = 1;
    printed_condition(selector);
    W.governing_case = u(utd::kGoverningCase);

    W.marks[0].assign(" ");
    W.marks[1].assign(" ");
    switch (W.combination) {
        case 1: W.marks[2].assign(" "), W.marks[3].assign(" "); break;
        case 2: W.marks[2].assign(" "), W.marks[3].assign("*"); break;
        case 3: W.marks[2].assign("*"), W.marks[3].assign(" "); break;
        case 4: W.marks[2].assign("*"), W.marks[3].assign("*"); break;
        default: break;
    }

    W.thickness_with_clad = ZTKS(kReportComponent) + ZTKS(kCladding);
    W.tubesheet_name.assign(material_name(u(utd::kTubesheetMaterial), 65));
    W.tube_name.assign(material_name(u(utd::kTubeMaterial), 60));
    W.shell_name.assign(material_name(u(utd::kShellMaterial), 60));
    W.channel_name.assign(material_name(u(utd::kChannelMaterial), 60));
    W.layout_entry = u(utd::kPattern) <= 2.0f ? 27 : 28;
    letter_and_ratio_texts();
    W.e_star = u(utd::kE) * ut2_at(utd::kEStarRatioCase);
    const bool head33 = ZTYP(comp::kFrontHeadCylinder) == kStiffenedFlatHead;
    W.front_head_flag = head33 ? 1.0f : 0.0f;
    W.front_head_factor = head33 ? 2.0f : 1.0f;
}

std::string_view letter_text() { return W.letter == '\0' ? std::string_view(" ") : std::string_view(&W.letter, 1); }

// The first heading, a second one at every second entry, and with RTF output
// the title page and the configuration's sketch on one stream.
void title_pages() {
    B_PAGHDR(1, -2);
    W.title_counter += 1;
    if (W.title_counter >= 2) {
        B_PAGHDR(1, -2);
        W.title_counter = 0;
    }
    if (RTF_FLAG <= 0) return;
    FramePage page;
    page.bind("name").text("W00L24", frame_component_name(W.component));
    page.bind("letter").text("W00L01", letter_text());
    page.bind("case").value("E00L2300", W.governing_case);
    page.show(W.destination.view(), "B_IM0017");
    utube_sketch_page(W.destination.view(), W.letter);
}

void design_data_page() {
    UtubeDesignDataPage data;
    data.division_2 = true;
    data.component_name = frame_component_name(W.component);
    data.code_title = bvos_selection(120, RAW_INPUT(in::kDivisionClass), 24);
    data.letter = letter_text();
    data.governing_case = W.governing_case;
    data.tubesheet = W.tubesheet_name.view();
    data.tube = W.tube_name.view();
    data.shell = W.shell_name.view();
    data.channel = W.channel_name.view();
    data.differential = W.differential == 2;
    for (int k = 0; k < 4; ++k) data.marks[k] = W.marks[k].view();
    utube_design_data_page(W.destination.view(), data);
    ut2_page_step();
}

void dimension_page(std::int64_t selector) {
    if (u(utd::kConfigurationCode) == 0.0f)
        utube_corroded_dimensions_page(W.destination.view(), true);
    else
        utube_dimensions_page(W.destination.view(), true, selector, u(utd::kShellLengthRounded));
    ut2_page_step();
}

// The thickness compared with ZTKS(comp::kFrontTubesheet): the largest required thickness of the
// governing combination, or, designed for the pressure difference, that of
// case 3 of the new condition.
float thickness_to_compare() {
    float largest = 0.0f;
    for (int c = 1; c <= 2; ++c)
        for (int k = 1; k <= 4; ++k) {
            largest = std::max(largest, UTUBE_CASE(utd::kHBend, c, W.combination, k));
            if (W.differential == 2) largest = UTUBE_CASE(utd::kHBend, c, W.combination, 3);
        }
    return largest;
}

void tube_page(std::int64_t selector) {
    const std::int64_t c = W.condition;
    FramePage page;
    UtubeTubeFields fields;
    fields.division_2 = true;
    fields.condition = c;
    fields.groove_text = W.groove_text.view();
    fields.bolt_texts[0] = W.bolt_text[0].view();
    fields.bolt_texts[1] = W.bolt_text[1].view();
    utube_tube_fields(page, fields);
    page.bind("A").value_unit("E00A8200", u(utd::kA), "D00L01");
    page.bind("DL").value_unit("E00A8200", W.lane_diameter, "D00L01");
    page.bind("h").value_unit("E00A8200", pair(utd::kThicknessUsed, c), "D00L01");
    page.bind("h-clad").value_unit("E00A8200", W.thickness_with_clad, "D00L01");
    const float required = thickness_to_compare();
    printed_condition(selector);
    page.bind("note");
    if (ZTKS(W.component) < required) page.text("W00L80", bvos_row(52, 80));
    else page.text("W00L01", " ");
    // The pressures of the governing case, which the later pages print
    // beside the formulas they enter.
    W.ps_case = ut2_at(utd::kPsCase);
    W.pt_case = ut2_at(utd::kPtCase);
    page.bind("Ps'").value_unit("E00A1300", W.ps_case, "D00L28");
    page.bind("Pt'").value_unit("E00A1300", W.pt_case, "D00L28");
    page.show(W.destination.view(), "B_RL0102");
    ut2_page_step();
}

void ligament_page() {
    const std::int64_t c = W.condition;
    LigamentTerms t;
    t.dt = u(utd::kDt);
    t.d_o = u(utd::kDo);
    t.ro = (t.d_o - t.dt) / 2.0f;
    t.p = u(utd::kPitch);
    t.mu = u(utd::kMu);
    t.tt = u(utd::kTt);
    t.et_t = u(utd::kEtAtT);
    t.e = u(utd::kE);
    t.st_t = u(utd::kStAtT);
    t.s = u(utd::kS);
    t.rho = pair(utd::kRhoPair, c);
    t.d_star = pair(utd::kDStar, c);
    t.lane_area = u(utd::kLaneArea);
    t.p_star = u(utd::kPStar);
    t.mu_star = pair(utd::kMuStar, c);
    t.stress_code = "E00L0300";
    FramePage page;
    ligament_terms(page, t);
    page.show(W.destination.view(), "B_RL0103");
    ut2_page_step();
}

}  // namespace

void B_UTSR2(std::string_view destination, std::int64_t selector) {
    set_up(destination, selector);
    title_pages();
    design_data_page();
    dimension_page(selector);
    tube_page(selector);
    ligament_page();
    // The effective groove depth stands with its formula on the dimensions
    // page; a page of its own would print it a second time. Its step still
    // counts, so the headings fall where they did.
    ut2_page_step();
    ut2_coefficient_pages();
    ut2_stress_pages();
    ut2_closing_pages();
    // Once, after the last result set: the welds hold the new thicknesses'
    // sizes whichever set is printed. Only sketches 1 to 8 are sized; with
    // any other code the analysis leaves the dimensions unset, and a page of
    // 0 mm welds would mislead.
    if (selector == 1) return;
    const float sketch = ZARR17(kWeldSketch);
    if (u(utd::kConfigurationCode) == 3.0f && sketch >= 1.0f && sketch <= 8.0f) {
        utube_weld_page(W.destination.view(), W.sketch_label);
        ut2_page_step();
    }
    if (utube_mawp_page(W.destination.view(), W.letter != 'a')) ut2_page_step();
}
