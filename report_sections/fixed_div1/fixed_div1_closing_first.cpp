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
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// Store tables of the case summary (UHX_STORE), per case row.
namespace case_store {
constexpr int kPt = 1;             // tube-side pressure, stress unit
constexpr int kPs = 2;             // shell-side pressure, stress unit
constexpr int kGamma = 3;          // differential expansion gamma
constexpr int kSigma = 4;          // tubesheet bending stress
constexpr int kSigmaAll = 5;       // its allowable
constexpr int kTau = 6;            // tubesheet shear stress
constexpr int kTauAll = 7;         // its allowable
constexpr int kThickness = 10;     // tubesheet thickness of the case
constexpr int kFactS = 15;         // facts at the end of the case
constexpr int kFactC = 16;         // factc at the end of the case
constexpr int kNeedBending = 18;   // required thickness for bending
constexpr int kNeedShear = 19;     // required thickness for shear
}  // namespace case_store

// Result tables (UHX_RESULT) read besides those of uxt.
namespace case_result {
constexpr int kTubeAllowable = 22;    // St (design cases) or 2 St
constexpr int kShellAllowable = 32;
constexpr int kChannelAllowable = 33;
constexpr int kFactS = 34;            // facts the elastic-plastic recheck stored
constexpr int kFactC = 35;            // factc likewise
constexpr int kBucklingAllowable = 80;  // Stb, 0 when no tube stress is compressive
}  // namespace case_result

constexpr int kShownRows = 8;      // case rows 1-8 on these pages
constexpr int kDesignRows = 4;
constexpr int kFirstOperating = 5;

// Expansion-input option 2: the axial differential expansions are given
// (arrays 26 and 27, elements 128 and 129).
constexpr int kGivenExpansions = 2;

const FixedDiv1Words& W = FIXED_DIV1_WORDS;

float stored(int m, int row) { return UHX_STORE(m, W.column, W.side, row, W.result_set); }
float result(int n, int row) { return UHX_RESULT(n, W.column, W.side, row, W.result_set); }
float tubesheet_mean_metal_temperature() { return ZTYP(slot::kTubesheetTubeSide); }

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
float operating_cases_page(FramePage& page, float kept) {
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    const float factor = pressure_display_factor();
    fx_page_step();
    for (const char* label : {"D00L11", "D00L43", "D00L11", "D00L43", "D00L11", "D00L01"}) page.label(label);
    for (int row = kFirstOperating; row <= kFxCaseRows; ++row) {
        if (t.ps(row) == 0.0f && t.shell_temp(row) == 0.0f && t.pt(row) == 0.0f && t.tube_temp(row) == 0.0f) {
            for (int n = 0; n < 7; ++n) page.dash();
            continue;
        }
        // A case without its own tubesheet temperature shows the mean metal
        // temperature of the tubesheet.
        float temperature = TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, row);
        if (temperature == 0.0f) temperature = tubesheet_mean_metal_temperature();
        page.text("W00L20", LOAD_CASE_NAMES(row).view());
        page.value("E00L1100", temperature);
        page.value("E00L1300", t.ps(row) * factor);
        page.value("E00L1100", t.shell_temp(row));
        page.value("E00L1300", t.pt(row) * factor);
        page.value("E00L1100", t.tube_temp(row));
        page.value("E00L8300", stored(case_store::kGamma, row));
        kept = temperature;
    }
    page.show(W.destination.view(), "B_MB0052");
    return kept;
}

// The axial differential expansions as given. No heading step of its own.
void given_expansions_page(FramePage& page) {
    page.label("D00L01");
    for (float expansion : {ZARR27(slot::kSideExtra), ZARR27(slot::kTubesheetShellSide), ZARR28(slot::kSideExtra), ZARR28(slot::kTubesheetShellSide)}) page.value("E00L4400", expansion);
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
    const float shell = std::max({ts_max, TS_METAL_TEMP(tmt::kItem167), TS_METAL_TEMP(tmt::kItem169)});
    const float tube = std::max({tt_max, TS_METAL_TEMP(tmt::kItem168), TS_METAL_TEMP(tmt::kItem170)});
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

// 4. The bounds of gamma over case rows 5-13: the most negative value and
// the largest value of 0 or more, each 0 when there is none; a pair of
// given expansions (both elements non-zero) replaces its bound.
void expansion_bounds(Conditions& c) {
    c.gamma_min = c.gamma_max = 0.0f;
    for (int row = kFirstOperating; row <= kFxCaseRows; ++row) {
        const float gamma = stored(case_store::kGamma, row);
        if (gamma < 0.0f) c.gamma_min = std::min(c.gamma_min, gamma);
        if (gamma >= 0.0f) c.gamma_max = std::max(c.gamma_max, gamma);
    }
    if (ZARR27(slot::kSideExtra) != 0.0f && ZARR27(slot::kTubesheetShellSide) != 0.0f) c.gamma_max = std::min(ZARR27(slot::kSideExtra), ZARR27(slot::kTubesheetShellSide));
    if (ZARR28(slot::kSideExtra) != 0.0f && ZARR28(slot::kTubesheetShellSide) != 0.0f) c.gamma_min = std::max(ZARR28(slot::kSideExtra), ZARR28(slot::kTubesheetShellSide));
}

void pair(FramePage& page, std::string_view code, const float (&values)[2]) {
    page.value(code, values[0]);
    page.text("W00L01", "/");
    page.value(code, values[1]);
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

    for (const char* label : {"D00L43", "D00L43", "D00L11", "D00L11", "D00L11", "D00L11", "D00L01"}) page.label(label);
    page.text("C00L06", "Design");
    pair(page, "E00L1300", c.design_shell);
    pair(page, "E00L1300", c.design_tube);
    for (float temperature : c.design_temperature) page.value("E00L1100", temperature);
    for (int n = 0; n < 3; ++n) page.dash();
    page.text("C00L09", "Operating");
    pair(page, "E00L1300", c.shell_pressure);
    pair(page, "E00L1300", c.tube_pressure);
    for (float temperature : c.temperature) page.value("E00L1100", temperature);
    pair(page, "E00L4400", {c.gamma_min, c.gamma_max});
    temperature_warnings(c);
    page.show(W.destination.view(), "B_MB0150");
}

// The required-thickness marks: "***" on the case row 1-13 of the largest
// required thickness (bending or shear), the first of equal rows, none when
// nothing is above 0.
void required_thickness_marks() {
    FixedDiv1Words& words = FIXED_DIV1_WORDS;
    float largest = 0.0f;
    int at = 0;
    for (int row = 1; row <= kFxCaseRows; ++row) {
        words.mark(fxmark::kThickness, row).assign("");
        const float need = std::max(stored(case_store::kNeedBending, row), stored(case_store::kNeedShear, row));
        if (need > largest) {
            largest = need;
            at = row;
        }
    }
    if (at > 0) words.mark(fxmark::kThickness, at).assign("***");
}

void marks(FramePage& page, int kind) {
    for (int row = 1; row <= kShownRows; ++row) page.text("W00L03", W.mark(kind, row).view());
}

// Tubesheet results of case rows 1-8: B_MB0042 with the case temperatures
// for the user's load cases, else B_MB0012.
void results_page(FramePage& page, bool with_temperatures) {
    required_thickness_marks();
    fx_page_step();
    if (with_temperatures) title_reference_item(page, SharedTitle::kFixedTubesheet, false);
    page.text("W00L01", W.config_letter.view());
    for (const char* label : {"D00L43", "D00L11", "D00L48", "D00L01"}) page.label(label);
    marks(page, fxmark::kThickness);
    const float factor = pressure_display_factor();
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    auto row_of = [&page](const char* code, auto value_at) {
        for (int row = 1; row <= kShownRows; ++row) page.value(code, value_at(row));
    };
    auto stored_row = [&row_of](const char* code, int m) {
        row_of(code, [m](int row) { return stored(m, row); });
    };
    row_of("E00L1200", [factor](int row) { return stored(case_store::kPt, row) * factor; });
    row_of("E00L1200", [factor](int row) { return stored(case_store::kPs, row) * factor; });
    if (with_temperatures) {
        row_of("E00L1100", [&t](int row) { return t.tube_temp(row); });
        row_of("E00L1100", [&t](int row) { return t.shell_temp(row); });
    }
    stored_row("E00L8300", case_store::kGamma);
    stored_row("E00L0100", case_store::kSigma);
    stored_row("E00L0100", case_store::kSigmaAll);
    stored_row("E00L3200", case_store::kNeedBending);
    stored_row("E00L0100", case_store::kTau);
    stored_row("E00L0100", case_store::kTauAll);
    stored_row("E00L3200", case_store::kNeedShear);
    // The layout with the case temperatures gives the thickness one more decimal.
    stored_row(with_temperatures ? "E00L8200" : "E00L3200", case_store::kThickness);
    page.text("W00L79", fx_pass_note(PassValues::kRepeat));
    page.show(W.destination.view(), with_temperatures ? "B_MB0042" : "B_MB0012");
}

// The recheck changed the shell or channel modulus of a design case 1-3
// (a value that is not a number counts as changed), and item 1656 does not
// switch the recheck off.
bool elastic_plastic_page_wanted() {
    if (RAW_INPUT(in::kElasticPlasticOption2) == 2.0f) return false;
    for (int row = 1; row <= 3; ++row)
        if (!(result(case_result::kFactS, row) == 1.0f) || !(result(case_result::kFactC, row) == 1.0f)) return true;
    return false;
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
void stresses_page(FramePage& page) {
    fx_page_step();
    auto row_of = [&page](int n) {
        for (int row = 1; row <= kShownRows; ++row) page.value("E00L0200", result(n, row));
    };
    // The primary-plus-secondary limit of a design case, where the case has
    // an allowable.
    auto limits = [&page](int allowable, int word) {
        for (int row = 1; row <= kDesignRows; ++row)
            page.value("E00L0200", result(allowable, row) > 0.0f ? COMPONENT_WORKAREA(word) : 0.0f);
    };
    page.text("W00L24", W.heading.view());
    page.text("W00L01", W.config_letter.view());
    page.label("D00L48");
    // Each tube, shell and channel stress marked by the checks of the
    // run's final messages (781, 782, 876, 793, 780).
    auto stress_row = [&page](int n, int allowable) {
        return marked_row(page, "E00L0200", kShownRows, [n](int row) { return result(n, row); },
                          [n, allowable](int row) {
                              return allowable_check(std::fabs(result(n, row)), result(allowable, row));
                          });
    };
    marks(page, fxmark::kTube);
    CheckOutcome worst = CheckOutcome::kMet;
    for (int n : {uxt::kTubeStressFtMin, uxt::kTubeStressFtMax})
        worst = worse_outcome(worst, marked_row(page, "E00L0200", kShownRows, [n](int row) { return result(n, row); },
                                                [n](int row) {
                                                    return tube_stress_check(result(n, row),
                                                                             result(case_result::kTubeAllowable, row),
                                                                             result(case_result::kBucklingAllowable, row));
                                                }));
    for (int n : {case_result::kTubeAllowable, case_result::kBucklingAllowable}) row_of(n);
    marks(page, fxmark::kShell);
    worst = worse_outcome(worst, stress_row(uxt::kShellStress, case_result::kShellAllowable));
    row_of(case_result::kShellAllowable);
    limits(case_result::kShellAllowable, uxr::kSpsS);
    if (W.gasketed_channel == 0) {
        marks(page, fxmark::kChannel);
        worst = worse_outcome(worst, stress_row(uxt::kChannelStress, case_result::kChannelAllowable));
        row_of(case_result::kChannelAllowable);
        limits(case_result::kChannelAllowable, uxr::kSpsC);
    } else {
        // Marks, stresses (each with a blank mark), allowables, S PS,c.
        for (int n = 0; n < kShownRows; ++n) page.dash();
        for (int n = 0; n < kShownRows; ++n) {
            page.dash();
            page.literal("B01");
        }
        for (int n = 0; n < kShownRows + kDesignRows; ++n) page.dash();
    }
    for (int m : {case_store::kFactS, case_store::kFactC})
        for (int row = 1; row <= kDesignRows; ++row) page.value("E00L8800", stored(m, row));
    page.text("W00L79", fx_pass_note(PassValues::kShell));
    page.check_legend({worst}, kCaseStressLegend);
    page.show(W.destination.view(), "B_MB0076");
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
    if (!given_expansions && operating_pages) tubesheet_temperature = operating_cases_page(page, tubesheet_temperature);
    if (given_expansions) {
        // The given expansions stand for the cases: the pages below treat
        // them as the standard cases.
        words.user_cases = 0.0f;
        given_expansions_page(page);
    }
    conditions_page(page, tubesheet_temperature);
    results_page(page, words.user_cases == 2.0f && operating_pages);
    words.elastic_plastic = elastic_plastic_page_wanted() ? 1 : 0;
    if (words.elastic_plastic == 1) elastic_plastic_page();
    stresses_page(page);
}
