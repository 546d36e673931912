// The summary pages that open the closing pages of the Division 2
// fixed-tubesheet report, after the component break that ends the
// calculation pages: the user's load cases, the load-case summary of the
// tubesheet checks with the governing case, the bending stress after the
// elastic-plastic treatment, the tube, shell and channel stresses, the tube
// forces and the tubesheet deflections; and, last of the case pages, the
// tube buckling summary. They print the per-case tables of the analysis for
// the eight standard positions as stored; only the case pressures are
// converted (x the unit factor), and the only search is the governing case.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/ts_metal_temp.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/fixed_summary_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// The plasticity factors of design cases 1-3 decide the elastic-plastic page.
constexpr int kPlasticityCases = 3;
// The row of B_BVOS (80 characters) + input item 1998 that titles the summaries.
constexpr std::int64_t kCodeTitleRow = 120;

float result(int n, std::int64_t p) { return UHX_RESULT(n, W.pass, W.side, p, W.data_set); }
float stored(int m, std::int64_t p) { return UHX_STORE(m, W.pass, W.side, p, W.data_set); }

// The user's load cases are in use and their temperatures too.
bool user_cases() { return RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f; }

std::string_view mark(CaseMark kind, std::int64_t p) {
    constexpr int kKinds[] = {fd2mark::kFirst, fd2mark::kTube, fd2mark::kShell, fd2mark::kChannel};
    return W.mark(kKinds[static_cast<int>(kind)], p).view();
}

// The user's load cases, positions 5-13, under their own heading; a case
// with no pressure and no metal temperature given is seven dashes.
void user_cases_page() {
    load_case_names_from_input(RAW_INPUT(in::kUserLoadCases));
    B_PAGHDR(1, -2);
    OperatingCasesPage data;
    data.destination = W.destination.view();
    data.division_2 = true;
    data.pressure_factor = W.unit_factor;
    data.tubesheet_temperature = [](std::int64_t p) { return TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, p); };
    data.gamma = [](std::int64_t p) { return result(uxt::kGamma, p); };
    operating_cases_page(data);
}

// The governing case of the summary: the first position of the largest
// required thickness (bending or shear) above 0, over all 13; its mark.
// A governing position above the shown eight is marked but not shown.
void governing_case() {
    W.governing_position = 0;
    W.governing_thickness = 0.0f;
    for (std::int64_t p = 1; p <= W.positions; ++p) {
        const float required = std::max(result(uxt::kRequiredBending, p), result(uxt::kRequiredShear, p));
        if (required > W.governing_thickness) {
            W.governing_thickness = required;
            W.governing_position = p;
        }
    }
    for (std::int64_t p = 1; p <= W.positions; ++p) W.mark(fd2mark::kFirst, p).assign("");
    if (W.governing_position > 0) W.mark(fd2mark::kFirst, W.governing_position).assign(kLargestMark);
}

// The load-case summary under its own heading, the page counter started
// again: B_MB0042 with the case metal temperatures for the user's load
// cases, else B_RL0052 under the code title.
void load_case_summary_page() {
    const bool with_temperatures = user_cases();
    B_PAGHDR(1, -2);
    W.page_counter = 0;
    governing_case();
    CaseResultsPage data;
    data.division_2 = true;
    data.with_temperatures = with_temperatures;
    data.destination = W.destination.view();
    data.letter = W.config_letter.view();
    data.code_title = bvos_selection(kCodeTitleRow, RAW_INPUT(in::kDivisionClass), 33);
    data.pass_note = fd2_pass_note(PassValues::kRepeat);
    data.mark = mark;
    // One pass per case: sigma, tau and both required thicknesses of the
    // last pass (the repeat of a design case the recheck repeated).
    data.at = [](SummaryRow which, std::int64_t p) {
        switch (which) {
            case SummaryRow::kPt: return result(uxt::kTubePressure, p) * W.unit_factor;
            case SummaryRow::kPs: return result(uxt::kShellPressure, p) * W.unit_factor;
            case SummaryRow::kGamma: return result(uxt::kGamma, p);
            case SummaryRow::kSigma: return result(uxt::kBendingStress, p);
            case SummaryRow::kSigmaAll: return result(uxt::kBendingAllow, p);
            case SummaryRow::kNeedBending: return result(uxt::kRequiredBending, p);
            case SummaryRow::kTau: return result(uxt::kShearStress, p);
            case SummaryRow::kTauAll: return result(uxt::kShearAllow, p);
            case SummaryRow::kNeedShear: return result(uxt::kRequiredShear, p);
            case SummaryRow::kThickness: break;
        }
        return stored(uxs::kThickness, p);
    };
    case_results_page(data);
}

// 1 when the elastic-plastic treatment changed a plasticity factor of design
// case 1, 2 or 3 (a value that is not a number counts as changed), unless
// input item 1656 switches the treatment off.
std::int64_t plasticity_flag() {
    std::int64_t flag = 0;
    for (std::int64_t p = 1; p <= kPlasticityCases; ++p)
        if (!(result(uxt::kFactS, p) == 1.0f) || !(result(uxt::kFactC, p) == 1.0f)) flag = 1;
    if (RAW_INPUT(in::kElasticPlasticOption2) == 2.0f) flag = 0;
    return flag;
}

// A case-table page of this report with the note of the pass its values
// are from.
CaseTablePage case_table(PassValues values) {
    CaseTablePage data;
    data.division_2 = true;
    data.pass_note = fd2_pass_note(values);
    data.at = [](int n, std::int64_t p) { return result(n, p); };
    return data;
}

// The bending stress of the design cases after the elastic-plastic treatment.
void elastic_plastic_page() {
    fd2_page_step();
    recheck_bending_page(W.destination.view(), case_table(PassValues::kRepeat));
}

// Tube, shell and channel stresses with their allowables and marks, and the
// plasticity factors of the design cases. A channel that is not integral
// with the tubesheet (a mean-temperature rule) has no stresses of its own:
// its group is dashes.
void stress_summary_page() {
    fd2_page_step();
    StressSummaryPage data;
    data.division_2 = true;
    data.destination = W.destination.view();
    data.heading = W.heading.view();
    data.letter = W.config_letter.view();
    data.pass_note = fd2_pass_note(PassValues::kShell);
    data.mark = mark;
    data.result = result;
    data.stored = stored;
    data.channel_dashes = W.mean_temperature != 0;
    stress_summary_page(data);
}

// Ft,min and Ft,max with their radial positions, the tube stresses, the
// tube-stress limit and the buckling allowable of the elastic pass.
void tube_page() {
    fd2_page_step();
    tube_forces_page(W.destination.view(), case_table(PassValues::kElastic));
}

}  // namespace

void fd2_summary_pages() {
    if (user_cases()) user_cases_page();
    load_case_summary_page();
    W.plasticity = plasticity_flag();
    if (W.plasticity == 1) elastic_plastic_page();
    stress_summary_page();
    tube_page();
    if (RAW_INPUT(in::kDisplacementPage) == 2.0f) displacement_page(W.destination.view(), result);
}

void fd2_buckling_summary_page() {
    fd2_page_step_third();
    TubeBucklingPage data;
    data.division_2 = true;
    data.destination = W.destination.view();
    data.code_title = bvos_selection(kCodeTitleRow, RAW_INPUT(in::kDivisionClass), 24);
    data.pass_note = fd2_pass_note(PassValues::kElastic);
    data.result = result;
    tube_buckling_page(data);
}

std::string fd2_pass_note(PassValues values) {
    RecheckFactors factors;
    for (int p = 1; p <= kRecheckRows; ++p) {
        factors.shell[p - 1] = result(uxt::kFactS, p);
        factors.channel[p - 1] = result(uxt::kFactC, p);
    }
    return recheck_pass_note(values, factors);
}
