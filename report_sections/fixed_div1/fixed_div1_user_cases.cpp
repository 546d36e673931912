// The last pages of the fixed-tubesheet report: the user's further operating
// load cases (case rows 9-13), which the closing pages leave out, on four
// pages (tubesheet results, tube, shell and channel stresses, the shell
// membrane stress, the tube joint loads); then, on every call, the largest
// required tubesheet thicknesses for the host.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tube_joint.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/title_reference.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/thickness_results.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "common/whole_number.h"

namespace {

// Case rows of the user's further operating cases.
constexpr std::int64_t kFirstUserRow = 9;
// Entries of the user's operating-case input beyond the four that case rows
// 5-8 take: entry i feeds case row 4 + i.
constexpr int kFirstFurtherEntry = 5;
constexpr int kLastEntry = 10;

// Store tables of the case summary (UHX_STORE).
namespace case_store {
constexpr int kPt = 1, kPs = 2, kGamma = 3, kSigma = 4, kSigmaAll = 5, kTau = 6, kTauAll = 7;
constexpr int kThickness = 10;
constexpr int kFailed = 17;        // above 0: with a given thickness the case failed a check
constexpr int kNeedBending = 18;
constexpr int kNeedShear = 19;
}  // namespace case_store

// Result tables (UHX_RESULT).
namespace table {
constexpr int kTubeLoad = 84;      // Wt, largest |tube axial force|
constexpr int kShellMembrane = 97, kShellMembraneLimit = 98, kShellCompressive = 99;
}  // namespace table

constexpr int kJointTypes = 10;
constexpr std::int64_t kTenthJointText = 103;  // the tenth joint type's text stands apart
constexpr std::int64_t kJointTextBefore = 14;  // joint type J has 80-character text J + 14

const FixedDiv1Words& W = FIXED_DIV1_WORDS;

float stored(int m, std::int64_t r) { return UHX_STORE(m, W.column, W.side, r, W.result_set); }
float result(int n, std::int64_t r) { return UHX_RESULT(n, W.column, W.side, r, W.result_set); }
std::int64_t last_row() { return W.case_rows; }
std::string_view destination() { return W.destination.view(); }
std::string_view name_code() { return "W00L06"; }

// Any of the four values of an entry 5-10 given (not 0; not a number counts).
bool further_user_cases() {
    const TubeJointDataBlock& t = TUBE_JOINT_DATA_BLOCK;
    for (int i = kFirstFurtherEntry; i <= kLastEntry; ++i)
        for (float v : {t.operating_tube_temperature(i), t.operating_shell_temperature(i),
                        t.operating_tube_pressure(i), t.operating_shell_pressure(i)})
            if (v != 0.0f) return true;
    return false;
}

// The value, or "-" when it is exactly 0 (not a number is shown).
void value_or_dash(FramePage& page, std::string_view code, float v) {
    if (v == 0.0f)
        page.dash();
    else
        page.value(code, v);
}

void names(FramePage& page, bool dash_blank) {
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) {
        const FixedText<40>& name = LOAD_CASE_NAMES(r);
        if (dash_blank && name.view().find_first_not_of(' ') == std::string_view::npos)
            page.dash();
        else
            page.text(name_code(), name.view());
    }
}

void marks(FramePage& page, int kind) {
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) page.text("W00L03", W.mark(kind, r).view());
}

// Rows 9-13 add their required-thickness marks to those of the closing
// pages: with a given thickness every row that failed, else the governing
// row.
void add_thickness_marks() {
    FixedDiv1Words& words = FIXED_DIV1_WORDS;
    const float given = COMPONENT_WORKAREA(uxr::kHNom);
    const bool thickness_given = !(given <= 0.0f);
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) {
        const bool marked = thickness_given ? stored(case_store::kFailed, r) > 0.0f
                                            : words.governing_row == static_cast<float>(r);
        if (marked) words.mark(fxmark::kThickness, r).assign("***");
    }
}

// Tubesheet results of rows 9-13, with the case temperatures.
void results_page() {
    add_thickness_marks();
    fx_page_step();
    FramePage page;
    title_reference_item(page, SharedTitle::kFixedTubesheet, false);
    page.text("W00L01", W.config_letter.view());
    for (const char* label : {"D00L43", "D00L11", "D00L48", "D00L01"}) page.label(label);
    marks(page, fxmark::kThickness);
    names(page, false);
    const float factor = pressure_display_factor();
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    auto each_row = [&](auto shown) {
        for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) shown(r);
    };
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L1300", stored(case_store::kPt, r) * factor); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L1300", stored(case_store::kPs, r) * factor); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L1100", t.tube_temp(r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L1100", t.shell_temp(r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L8300", stored(case_store::kGamma, r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L0200", stored(case_store::kSigma, r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L0200", stored(case_store::kSigmaAll, r)); });
    each_row([&](std::int64_t r) { page.value("E00L8200", stored(case_store::kNeedBending, r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L0200", stored(case_store::kTau, r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L0200", stored(case_store::kTauAll, r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L8200", stored(case_store::kNeedShear, r)); });
    each_row([&](std::int64_t r) { value_or_dash(page, "E00L8200", stored(case_store::kThickness, r)); });
    page.show(destination(), "B_MB0057");
}

// Tube, shell and channel stresses of rows 9-13 with their marks.
void stresses_page() {
    fx_page_step();
    FurtherCaseStressPage data;
    data.first_row = kFirstUserRow;
    data.last_row = last_row();
    data.names = [](FramePage& page) { names(page, false); };
    data.marks = [](FramePage& page, StressGroup group) {
        marks(page, group == StressGroup::kTube    ? fxmark::kTube
                    : group == StressGroup::kShell ? fxmark::kShell
                                                   : fxmark::kChannel);
    };
    data.at = [](int n, std::int64_t r) { return result(n, r); };
    further_case_stress_page(destination(), data);
}

// The shell axial membrane stress of rows 9-13 against its limit, and
// against the compressive allowable where it is negative.
void shell_membrane_page() {
    fx_page_step();
    FramePage page;
    title_reference_item(page, SharedTitle::kShellMembrane, false);
    page.label("D00L28");
    names(page, true);
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r)
        page.value("E00L0200", std::fabs(result(table::kShellMembrane, r)));
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r)
        page.value("E00L0200", result(table::kShellMembraneLimit, r));
    page.value("E00L3300", ZARR16(cmw::kShellWeldEfficiency) > 0.0f ? ZARR16(cmw::kShellWeldEfficiency) : 1.0f);  // 1 where the shell names none
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) {
        const float sigma = result(table::kShellMembrane, r);
        if (sigma < 0.0f)
            page.value("E00L0200", sigma);
        else
            page.dash();
    }
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) {
        if (result(table::kShellMembrane, r) < 0.0f)
            page.value("E00L0200", -result(table::kShellCompressive, r));
        else
            page.dash();
    }
    page.show(destination(), "B_MB0096");
}

// The tube loads of rows 9-13 against the allowable joint loads of the
// joint's column.
void joint_load_page() {
    fx_page_step();
    // Joint types 1-10; a code outside (0, not a number, above 10) takes the
    // nearest type.
    const float code = TUBE_JOINT_DATA(tjd::kJointType);
    std::int64_t type = 1;
    if (code >= static_cast<float>(kJointTypes))
        type = kJointTypes;
    else if (code >= 1.0f)
        type = whole_number(code);
    const std::int64_t text_row = type == kJointTypes ? kTenthJointText : type + kJointTextBefore;
    const std::int64_t column = std::clamp<std::int64_t>(whole_number(TJD_COLUMN_OF(type)), 1, 10);
    FramePage page;
    page.text("W00L40", bvos_at((text_row - 1) * 80, 40));
    names(page, true);
    page.label("D00L33");
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) page.value("E00L0000", result(table::kTubeLoad, r));
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) page.value("E00L0000", TJD_FIRST_LIMITED(r, column));
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) page.value("E00L0000", TJD_SECOND_LIMITED(r, column));
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) page.value("E00L0000", TJD_LOAD_FACTOR(r, column));
    for (std::int64_t r = kFirstUserRow; r <= last_row(); ++r) page.value("E00L0000", TJD_FACTORED_AREA(r, column));
    page.show(destination(), "B_MB0146");
}

}  // namespace

void fx_user_case_pages(bool pages) {
    const bool user_cases = further_user_cases();
    if (pages && W.user_cases == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f && user_cases) {
        results_page();
        stresses_page();
        shell_membrane_page();
        joint_load_page();
    }
    write_minimum_thickness_results(W.case_rows);
}
