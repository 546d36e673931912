// The first closing pages of the fixed-tubesheet report: the operating load
// cases (or the differential expansions given directly), the design and
// operating conditions with their two temperature warnings, the tubesheet
// results of case rows 1-8, the bending stress after the elastic-plastic
// recheck, and the tube, shell and channel stresses with their allowables.
// Every number comes from the stored analysis; the pages form only maxima,
// minima and marks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/whole_number.h"
#include "services/message_recorder.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/fixed_summary_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

constexpr int kShownRows = 8;      // case rows 1-8 on these pages
constexpr int kDesignRows = 4;
constexpr int kFirstOperating = 5;

// Expansion-input option 2: the axial differential expansions are given
// (arrays 26 and 27, elements 128 and 129).
constexpr int kGivenExpansions = 2;

const FixedDiv1Words& W = FIXED_DIV1_WORDS;

float stored(int m, int row) { return UHX_STORE(m, W.column, W.side, row, W.result_set); }
float result(int n, int row) { return UHX_RESULT(n, W.column, W.side, row, W.result_set); }
// The tubesheet temperature of the operating cases as the analysis took it
// (its operating properties stand at it: the mean of the shell and tube
// metal temperatures where the fluids give it); the tubesheet's mean metal
// temperature where the analysis kept none.
float tubesheet_mean_metal_temperature() {
    const float analysed = COMPONENT_WORKAREA(uxr::kTd);
    return analysed != 0.0f ? analysed : ZTYP(slot::kTubesheetTubeSide);
}

// The values of the design and operating rows of B_MB0150.
struct Conditions {
    float design_shell[2] = {0, 0}, design_tube[2] = {0, 0};  // -vacuum, design pressure
    float design_temperature[4] = {0, 0, 0, 0};
    float shell_pressure[2] = {0, 0}, tube_pressure[2] = {0, 0};  // minimum, maximum
    float temperature[4] = {0, 0, 0, 0};  // shell, tube, third, fourth
    float gamma_min = 0, gamma_max = 0;
};

// Operating load cases: one row per case row 5-13, seven dashes for a row
// without conditions. Returns the tubesheet temperature of the last row
// shown (`kept` when none is).
float operating_cases_page(float kept) {
    fx_page_step();
    // A case without its own tubesheet temperature shows the mean metal
    // temperature of the tubesheet.
    const auto temperature = [](std::int64_t row) {
        const float own = TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, row);
        return own == 0.0f ? tubesheet_mean_metal_temperature() : own;
    };
    OperatingCasesPage data;
    data.destination = W.destination.view();
    data.pressure_factor = pressure_display_factor();
    data.tubesheet_temperature = temperature;
    data.gamma = [](std::int64_t row) { return stored(uxs::kGamma, static_cast<int>(row)); };
    operating_cases_page(data);
    for (int row = kFirstOperating; row <= kFxCaseRows; ++row)
        if (operating_case_given(row)) kept = temperature(row);
    return kept;
}

// The range of differential expansion this tubesheet's search found to
// pass every check, per condition ("-" where no search ended), and the
// exchanger's own gamma each condition was analysed at. A range whose
// largest passing gamma lies below its least is empty: "none", and a line
// says why. No heading step of its own.
void given_expansions_page(FramePage& page) {
    const UhxCaseStoreBlock& store = UHX_CASE_STORE;
    const auto s = static_cast<std::size_t>(std::clamp<std::int64_t>(W.side, 1, kUhxSides) - 1);
    const auto empty = [&](std::size_t k) { return store.searched_upper[s][k] < store.searched_lower[s][k]; };
    page.bind("unit").label("D00L01");
    const std::pair<const char*, const float(*)[kUhxConditions]> rows[] = {{"gamma-max", store.searched_upper},
                                                                            {"gamma-min", store.searched_lower},
                                                                            {"gamma-own", store.own_gamma}};
    bool any_empty = false;
    for (const auto& [name, values] : rows) {
        page.bind(name);
        for (std::size_t k = 0; k < kUhxConditions; ++k) {
            const bool limit = values != store.own_gamma;
            if (store.searched[s][k] == 0) page.dash();
            else if (limit && empty(k)) page.text("W00L04", "none");
            else page.value("E00L4400", values[s][k]);
        }
    }
    for (std::size_t k = 0; k < kUhxConditions; ++k) any_empty = any_empty || (store.searched[s][k] != 0 && empty(k));
    const char* const why = "none: a check fails at gamma 0 already, so no gamma passes every check.";
    page.bind("empty").text("W00L78", any_empty ? why : "");
    page.show(W.destination.view(), "B_AC0146");
}

// 1. The design row, in the input's units.
void design_row(Conditions& c) {
    c.design_shell[0] = -std::fabs(ZMAT(slot::kTubesheetShellSide));
    c.design_shell[1] = ZARR19(comp::kShellSideEnds);
    c.design_tube[0] = -std::fabs(ZMAT(slot::kTubesheetTubeSide));
    c.design_tube[1] = ZARR19(comp::kTubeSideEnds);
    const float shell = ZNO(slot::kShellSide), tube = ZNO(slot::kTubeSide);
    const float tubes = ZDIMG(comp::kTubes);
    c.design_temperature[0] = shell;
    c.design_temperature[1] = tube;
    c.design_temperature[2] = tubes != 0.0f ? tubes : std::max(shell, tube);
    c.design_temperature[3] = ZTYP(slot::kTubesheetShellSide);
}

// 2. The operating row of the user's load cases: the extremes of case rows
// 5-13 with the operating-pressure bounds and the input's metal
// temperatures. The case pressures are held in the stress unit; they are
// shown in the pressure unit of the page, as the case pages show them.
void user_case_operating_row(Conditions& c) {
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    float ps_max = -9999.0f, ps_min = 0.0f, pt_max = -9999.0f, pt_min = 0.0f;
    float ts_max = -9999.0f, tt_max = -9999.0f;
    for (int row = kFirstOperating; row <= kFxCaseRows; ++row) {
        ps_max = std::max(ps_max, t.ps(row));
        ps_min = std::min(ps_min, t.ps(row));
        pt_max = std::max(pt_max, t.pt(row));
        pt_min = std::min(pt_min, t.pt(row));
        ts_max = std::max(ts_max, t.shell_temp(row));
        tt_max = std::max(tt_max, t.tube_temp(row));
    }
    const float factor = pressure_display_factor();
    const float shell_bound = ZARR31(slot::kSideExtra), tube_bound = ZARR31(slot::kTubesheetShellSide);
    c.shell_pressure[0] = std::min(ps_min, shell_bound) * factor;
    c.shell_pressure[1] = std::max(ps_max, shell_bound) * factor;
    c.tube_pressure[0] = std::min(pt_min, tube_bound) * factor;
    c.tube_pressure[1] = std::max(pt_max, tube_bound) * factor;
    const float shell = std::max({ts_max, TS_METAL_TEMP(tmt::kShellInletTemp), TS_METAL_TEMP(tmt::kShellOutletTemp)});
    const float tube = std::max({tt_max, TS_METAL_TEMP(tmt::kTubeInletTemp), TS_METAL_TEMP(tmt::kTubeOutletTemp)});
    c.temperature[0] = shell;
    c.temperature[1] = tube;
    c.temperature[2] = c.temperature[3] = std::max(shell, tube);
}

// 3. The operating row of the standard cases: the design pressures; the
// design temperatures (item 156 = 2) or the stored metal temperatures and
// the tubesheet temperature of the operating-case page.
void standard_operating_row(Conditions& c, float tubesheet_temperature) {
    for (int k = 0; k < 2; ++k) {
        c.shell_pressure[k] = c.design_shell[k];
        c.tube_pressure[k] = c.design_tube[k];
    }
    if (RAW_INPUT(in::kDesignMaterialProperties) == 2.0f) {
        for (int k = 0; k < 4; ++k) c.temperature[k] = c.design_temperature[k];
        return;
    }
    c.temperature[0] = COMPONENT_WORKAREA(uxr::kShellMetal);
    c.temperature[1] = c.temperature[2] = COMPONENT_WORKAREA(uxr::kTubeMetal);
    c.temperature[3] = tubesheet_temperature;
}

// 4. The bounds of gamma over case rows 5-13, the exchanger's own: the most
// negative value and the largest value of 0 or more, each 0 when there is
// none. A searched range has its own page and never stands in for them.
void expansion_bounds(Conditions& c) {
    c.gamma_min = c.gamma_max = 0.0f;
    for (int row = kFirstOperating; row <= kFxCaseRows; ++row) {
        const float gamma = stored(uxs::kGamma, row);
        if (gamma < 0.0f) c.gamma_min = std::min(c.gamma_min, gamma);
        if (gamma >= 0.0f) c.gamma_max = std::max(c.gamma_max, gamma);
    }
}

// A minimum and a maximum, "/" between them, in the fields `name`-min and
// `name`-max.
void pair(FramePage& page, const std::string& name, std::string_view code, const float (&values)[2]) {
    page.bind(name + "-min").value(code, values[0]);
    page.bind("slash").text("W00L01", "/");
    page.bind(name + "-max").value(code, values[1]);
}

// The four temperatures: shell side, tube side, tubes, tubesheet.
void temperatures(FramePage& page, const float (&values)[4]) {
    const char* names[] = {"T-shell", "T-tube", "T-tubes", "T-tubesheet"};
    for (int k = 0; k < 4; ++k) page.bind(names[k]).value("E00L1100", values[k]);
}

// Design temperatures below the operating ones. A run of design code 1 with
// the user's load cases has these findings from the final checks already.
void temperature_warnings(const Conditions& c) {
    const bool final_checks_tell = whole_number(DESIGN_CODE()) <= 1 && RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f;
    if (final_checks_tell) return;
    const float shell = ZNO(slot::kShellSide), tube = ZNO(slot::kTubeSide);
    if (shell < c.temperature[0])
        frame_message(comp::kShell, msg::kShellDesignTemperatureBelowOperating, msg::kWarning, shell, c.temperature[0]);
    if (tube < c.temperature[1])
        frame_message(comp::kFrontHeadCylinder, msg::kTubeDesignTemperatureBelowOperating, msg::kWarning, tube, c.temperature[1]);
}

// The design and operating conditions. No heading step of its own.
void conditions_page(FramePage& page, float tubesheet_temperature) {
    Conditions c;
    design_row(c);
    if (W.user_cases == 2.0f)
        user_case_operating_row(c);
    else
        standard_operating_row(c, tubesheet_temperature);
    expansion_bounds(c);

    page.bind("p-unit");
    for (int k = 0; k < 2; ++k) page.label("D00L43");
    page.bind("T-unit");
    for (int k = 0; k < 4; ++k) page.label("D00L11");
    page.bind("gamma-unit").label("D00L01");
    page.bind("condition").text("C00L06", "Design");
    pair(page, "Ps", "E00L1300", c.design_shell);
    pair(page, "Pt", "E00L1300", c.design_tube);
    temperatures(page, c.design_temperature);
    // The design cases take no differential expansion: "- / -", the form of
    // the operating row's pair.
    page.bind("gamma-min").dash();
    page.bind("slash").text("W00L01", "/");
    page.bind("gamma-max").dash();
    page.bind("condition").text("C00L09", "Operating");
    pair(page, "Ps", "E00L1300", c.shell_pressure);
    pair(page, "Pt", "E00L1300", c.tube_pressure);
    temperatures(page, c.temperature);
    pair(page, "gamma", "E00L4400", {c.gamma_min, c.gamma_max});
    temperature_warnings(c);
    page.show(W.destination.view(), "B_MB0150");
}

// The required-thickness marks: "max" on the case row 1-13 of the largest
// required thickness (bending or shear), the first of equal rows, none when
// nothing is above 0.
void required_thickness_marks() {
    FixedDiv1Words& words = FIXED_DIV1_WORDS;
    float largest = 0.0f;
    int at = 0;
    for (int row = 1; row <= kFxCaseRows; ++row) {
        words.mark(fxmark::kThickness, row).assign("");
        const float need = std::max(stored(uxs::kRequiredBending, row), stored(uxs::kRequiredShear, row));
        if (need > largest) {
            largest = need;
            at = row;
        }
    }
    if (at > 0) words.mark(fxmark::kThickness, at).assign(kLargestMark);
}

std::string_view mark(CaseMark kind, std::int64_t row) {
    constexpr int kKinds[] = {fxmark::kThickness, fxmark::kTube, fxmark::kShell, fxmark::kChannel};
    return W.mark(kKinds[static_cast<int>(kind)], row).view();
}

// Tubesheet results of case rows 1-8: B_MB0042 with the case temperatures
// for the user's load cases, else B_MB0012.
void results_page(bool with_temperatures) {
    required_thickness_marks();
    fx_page_step();
    CaseResultsPage data;
    data.with_temperatures = with_temperatures;
    data.destination = W.destination.view();
    data.letter = W.config_letter.view();
    data.pass_note = fx_pass_note(PassValues::kRepeat);
    data.mark = mark;
    data.at = [factor = pressure_display_factor()](SummaryRow which, std::int64_t r) {
        constexpr int kTables[] = {uxs::kTubePressure,        uxs::kShellPressure,   uxs::kGamma,
                                   uxs::kBendingStress,     uxs::kBendingAllowable, uxs::kRequiredBending,
                                   uxs::kShearStress,       uxs::kShearAllowable,   uxs::kRequiredShear,
                                   uxs::kThickness};
        const float v = stored(kTables[static_cast<int>(which)], static_cast<int>(r));
        return which == SummaryRow::kPt || which == SummaryRow::kPs ? v * factor : v;
    };
    case_results_page(data);
}

// The recheck changed the shell or channel modulus of a design case 1-3
// (a value that is not a number counts as changed), or reduced that of case
// 4 (a factor between 0 and 1: the case the analysis may repeat as well,
// whose pass notes, "Case 4: repeat with the reduced moduli", point to these
// pages), and item 1656 does not switch the recheck off.
bool elastic_plastic_page_wanted() {
    if (RAW_INPUT(in::kElasticPlasticOption2) == 2.0f) return false;
    for (int row = 1; row <= 3; ++row)
        if (!(result(uxt::kFactS, row) == 1.0f) || !(result(uxt::kFactC, row) == 1.0f)) return true;
    const auto reduced = [](float f) { return f > 0.0f && f < 1.0f; };
    return reduced(result(uxt::kFactS, 4)) || reduced(result(uxt::kFactC, 4));
}

// The tubesheet bending stress of the design cases after the recheck.
void elastic_plastic_page() {
    fx_page_step();
    CaseTablePage data;
    data.at = [](int n, std::int64_t row) { return UHX_RESULT(n, W.column, W.side, row, W.result_set); };
    recheck_bending_page(W.destination.view(), data);
}

// Tube, shell and channel stresses of case rows 1-8; the channel block is
// dashes when the channel is gasketed (it has no stresses of its own).
void stresses_page() {
    fx_page_step();
    StressSummaryPage data;
    data.destination = W.destination.view();
    data.heading = W.heading.view();
    data.letter = W.config_letter.view();
    data.pass_note = fx_pass_note(PassValues::kShell);
    data.mark = mark;
    data.result = [](int n, std::int64_t row) { return result(n, static_cast<int>(row)); };
    data.stored = [](int m, std::int64_t row) { return stored(m, static_cast<int>(row)); };
    data.channel_dashes = W.gasketed_channel != 0;
    data.limits_where_allowed = true;
    stress_summary_page(data);
}

}  // namespace

void fx_closing_pages_first() {
    FixedDiv1Words& words = FIXED_DIV1_WORDS;
    FramePage page;
    load_case_names_from_input(words.user_cases);
    const bool given_expansions = whole_number(ZARR17(slot::kSideExtra)) == kGivenExpansions;
    const bool operating_pages = RAW_INPUT(in::kTestConditionDesign) != 2.0f;

    // Without the operating-case page of this call the tubesheet temperature
    // of the operating row is the tubesheet's mean metal temperature.
    float tubesheet_temperature = tubesheet_mean_metal_temperature();
    if (!given_expansions && operating_pages) tubesheet_temperature = operating_cases_page(tubesheet_temperature);
    if (given_expansions) {
        // The given expansions stand for the cases: the pages below treat
        // them as the standard cases.
        words.user_cases = 0.0f;
        given_expansions_page(page);
    }
    conditions_page(page, tubesheet_temperature);
    results_page(words.user_cases == 2.0f && operating_pages);
    words.elastic_plastic = elastic_plastic_page_wanted() ? 1 : 0;
    if (words.elastic_plastic == 1) elastic_plastic_page();
    stresses_page();
}
