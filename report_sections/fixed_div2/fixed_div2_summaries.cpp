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
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// Per-case result tables read here besides those of uxt.
namespace table {
constexpr int kGamma = 2;              // gamma (gamma of the band when the shell has one)
constexpr int kSigmaLastPass = 15;     // sigma of the last pass, after the elastic-plastic treatment
constexpr int kSigmaAllowable = 16;    // its allowable (1.5 S, or the operating limit)
constexpr int kTau = 17;               // tau as reported
constexpr int kTauAllowable = 18;      // its allowable
constexpr int kBucklingSafety = 20;    // Fs of the buckling check, 0 when none
constexpr int kTubeAllowable = 22;     // tube-stress limit, St or 2 St
constexpr int kShellAllowable = 32;    // allowable applied to sigma_s
constexpr int kChannelAllowable = 33;  // allowable applied to sigma_c
constexpr int kFactS = 34;             // fact_s at the end of the case
constexpr int kFactC = 35;             // fact_c at the end of the case
constexpr int kSigmaElastic = 77;      // sigma of the first, elastic pass of the case
constexpr int kBucklingAllowable = 80; // Stb, 0 when the analysis computed none
constexpr int kFtMin = 90, kFtMax = 91;
}  // namespace table

// Case-store tables: the tubesheet thickness of the case and the second
// copies of the plasticity factors.
namespace case_store {
constexpr int kThickness = 10;
constexpr int kFactS = 15, kFactC = 16;
}  // namespace case_store

constexpr int kDesignCases = 4;
// The plasticity factors of design cases 1-3 decide the elastic-plastic page.
constexpr int kPlasticityCases = 3;
// The row of B_BVOS (80 characters) + input item 1998 that titles the summaries.
constexpr std::int64_t kCodeTitleRow = 120;

float w(int word) { return COMPONENT_WORKAREA(word); }
float result(int n, std::int64_t p) { return UHX_RESULT(n, W.pass, W.side, p, W.data_set); }
float stored(int m, std::int64_t p) { return UHX_STORE(m, W.pass, W.side, p, W.data_set); }
std::int64_t shown_cases() { return W.standard_cases; }
void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }

// The user's load cases are in use and their temperatures too.
bool user_cases() { return RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f; }

// One row: the value of every shown position under one code.
template <typename ValueAt>
void row(FramePage& page, std::string_view code, ValueAt value_at) {
    for (std::int64_t p = 1; p <= shown_cases(); ++p) page.value(code, value_at(p));
}
void result_row(FramePage& page, std::string_view code, int n) {
    row(page, code, [n](std::int64_t p) { return result(n, p); });
}
void marks(FramePage& page, int kind) {
    for (std::int64_t p = 1; p <= shown_cases(); ++p) page.text("W00L03", W.mark(kind, p).view());
}
void dashes(FramePage& page, int count) {
    for (int n = 0; n < count; ++n) page.dash();
}

// The user's load cases, positions 5-13, under their own heading; a case
// with no pressure and no metal temperature given is seven dashes.
void user_cases_page() {
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    load_case_names_from_input(RAW_INPUT(in::kUserLoadCases));
    B_PAGHDR(1, -2);
    FramePage page;
    for (const char* label : {"D00L11", "D00L43", "D00L11", "D00L43", "D00L11", "D00L01"}) page.label(label);
    for (std::int64_t p = kDesignCases + 1; p <= W.positions; ++p) {
        const float pt = t.pt(p) * W.unit_factor;
        // A value that is not a number counts as given.
        if (t.ps(p) == 0.0f && t.shell_temp(p) == 0.0f && pt == 0.0f && t.tube_temp(p) == 0.0f) {
            dashes(page, 7);
            continue;
        }
        page.text("W00L20", LOAD_CASE_NAMES(p).view());
        page.value("E00L1100", TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, p));
        page.value("E00L1300", t.ps(p) * W.unit_factor);
        page.value("E00L1100", t.shell_temp(p));
        page.value("E00L1300", pt);
        page.value("E00L1100", t.tube_temp(p));
        page.value("E00L8300", result(table::kGamma, p));
    }
    show(page, "B_MB0052");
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
    if (W.governing_position > 0) W.mark(fd2mark::kFirst, W.governing_position).assign("***");
}

// The load-case summary under its own heading, the page counter started
// again: B_MB0042 with the case metal temperatures for the user's load
// cases, else B_RL0052 under the code title.
void load_case_summary_page() {
    const bool with_temperatures = user_cases();
    B_PAGHDR(1, -2);
    W.page_counter = 0;
    FramePage page;
    if (!with_temperatures) page.text("W00L33", bvos_selection(kCodeTitleRow, RAW_INPUT(in::kDivisionClass), 33));
    else title_reference_item(page, SharedTitle::kFixedTubesheet, true);
    page.text("W00L01", W.config_letter.view());
    for (const char* label : {"D00L43", "D00L11", "D00L48", "D00L01"}) page.label(label);
    governing_case();
    marks(page, fd2mark::kFirst);
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    row(page, "E00L1200", [](std::int64_t p) { return result(uxt::kTubePressure, p) * W.unit_factor; });
    row(page, "E00L1200", [](std::int64_t p) { return result(uxt::kShellPressure, p) * W.unit_factor; });
    if (with_temperatures) {
        row(page, "E00L1100", [&t](std::int64_t p) { return t.tube_temp(p); });
        row(page, "E00L1100", [&t](std::int64_t p) { return t.shell_temp(p); });
    }
    result_row(page, "E00L8300", table::kGamma);
    // One pass per case: sigma, tau and both required thicknesses of the
    // last pass (the repeat of a design case the recheck repeated).
    result_row(page, "E00L0100", table::kSigmaLastPass);
    result_row(page, "E00L0100", table::kSigmaAllowable);
    result_row(page, "E00L3200", uxt::kRequiredBending);
    result_row(page, "E00L0100", table::kTau);
    result_row(page, "E00L0100", table::kTauAllowable);
    result_row(page, "E00L3200", uxt::kRequiredShear);
    row(page, with_temperatures ? "E00L8200" : "E00L3200",
        [](std::int64_t p) { return stored(case_store::kThickness, p); });
    page.text("W00L79", fd2_pass_note(PassValues::kRepeat));
    show(page, with_temperatures ? "B_MB0042" : "B_RL0052");
}

// 1 when the elastic-plastic treatment changed a plasticity factor of design
// case 1, 2 or 3 (a value that is not a number counts as changed), unless
// input item 1656 switches the treatment off.
std::int64_t plasticity_flag() {
    std::int64_t flag = 0;
    for (std::int64_t p = 1; p <= kPlasticityCases; ++p)
        if (!(result(table::kFactS, p) == 1.0f) || !(result(table::kFactC, p) == 1.0f)) flag = 1;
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
    FramePage page;
    auto four_times = [&page](float v) {
        for (int n = 0; n < kDesignCases; ++n) page.value("E00L0200", v);
    };
    page.text("W00L24", W.heading.view());
    page.text("W00L01", W.config_letter.view());
    page.label("D00L48");
    // Each tube, shell and channel stress marked by the checks of the run's
    // final messages (781, 782, 876, 793, 780).
    constexpr int kRows = 8;
    auto stress_row = [&page](int n, int allowable) {
        return marked_row(page, "E00L0200", kRows, [n](int p) { return result(n, p); },
                          [n, allowable](int p) { return allowable_check(std::fabs(result(n, p)), result(allowable, p)); });
    };
    marks(page, fd2mark::kTube);
    CheckOutcome worst = CheckOutcome::kMet;
    for (int n : {uxt::kTubeStressFtMin, uxt::kTubeStressFtMax})
        worst = worse_outcome(worst, marked_row(page, "E00L0200", kRows, [n](int p) { return result(n, p); },
                                                [n](int p) {
                                                    return tube_stress_check(result(n, p),
                                                                             result(table::kTubeAllowable, p),
                                                                             result(table::kBucklingAllowable, p));
                                                }));
    for (int n : {table::kTubeAllowable, table::kBucklingAllowable}) result_row(page, "E00L0200", n);
    marks(page, fd2mark::kShell);
    worst = worse_outcome(worst, stress_row(uxt::kShellStress, table::kShellAllowable));
    result_row(page, "E00L0200", table::kShellAllowable);
    four_times(w(uxr::kSpsS));
    if (W.mean_temperature == 0) {
        marks(page, fd2mark::kChannel);
        worst = worse_outcome(worst, stress_row(uxt::kChannelStress, table::kChannelAllowable));
        result_row(page, "E00L0200", table::kChannelAllowable);
        four_times(w(uxr::kSpsC));
    } else {
        // Marks, stresses (each with a blank mark), allowables, S PS,c.
        dashes(page, kRows);
        for (int n = 0; n < kRows; ++n) {
            page.dash();
            page.literal("B01");
        }
        dashes(page, kRows + kDesignCases);
    }
    for (int m : {case_store::kFactS, case_store::kFactC})
        for (std::int64_t p = 1; p <= kDesignCases; ++p) page.value("E00L8800", stored(m, p));
    page.text("W00L79", fd2_pass_note(PassValues::kShell));
    page.check_legend({worst}, kCaseStressLegend);
    show(page, "B_RL0053");
}

// Ft,min and Ft,max with their radial positions, the tube stresses, the
// tube-stress limit and the buckling allowable of the elastic pass.
void tube_page() {
    fd2_page_step();
    tube_forces_page(W.destination.view(), case_table(PassValues::kElastic), table::kBucklingAllowable);
}

// A value when it is above 0, else a dash (no buckling check made).
void positive_or_dash(FramePage& page, std::string_view code, float v) {
    if (v > 0.0f)
        page.value(code, v);
    else
        page.dash();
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
    FramePage page;
    page.text("W00L24", bvos_selection(kCodeTitleRow, RAW_INPUT(in::kDivisionClass), 24));
    for (int n = 0; n < 4; ++n) page.label("D00L28");
    for (std::int64_t p = 1; p <= shown_cases(); ++p) {
        positive_or_dash(page, "E00L4400", result(table::kBucklingSafety, p));
        page.value("E00L3300", result(table::kFtMin, p));
        page.value("E00L3300", result(table::kFtMax, p));
        page.value("E00L0200", result(uxt::kTubeStressFtMin, p));
        page.value("E00L0200", result(uxt::kTubeStressFtMax, p));
        page.value("E00L0200", result(table::kTubeAllowable, p));
        positive_or_dash(page, "E00L0200", result(table::kBucklingAllowable, p));
    }
    page.text("W00L79", fd2_pass_note(PassValues::kElastic));
    show(page, "B_RL0055");
}

std::string fd2_pass_note(PassValues values) {
    RecheckFactors factors;
    for (int p = 1; p <= kRecheckRows; ++p) {
        factors.shell[p - 1] = result(table::kFactS, p);
        factors.channel[p - 1] = result(table::kFactC, p);
    }
    return recheck_pass_note(values, factors);
}
