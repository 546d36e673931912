// The last pages of the fixed-tubesheet report: the user's further operating
// load cases (case rows 9-13), which the closing pages leave out, on four
// pages (tubesheet results, tube, shell and channel stresses, the shell
// membrane stress, the tube joint loads); then, on every call, the largest
// required tubesheet thicknesses for the host.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tube_joint.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/further_case_pages.h"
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

const FixedDiv1Words& W = FIXED_DIV1_WORDS;

float stored(int m, std::int64_t r) { return UHX_STORE(m, W.column, W.side, r, W.result_set); }
float result(int n, std::int64_t r) { return UHX_RESULT(n, W.column, W.side, r, W.result_set); }

// The pages of rows 9-13: tubesheet results with the case temperatures;
// tube, shell and channel stresses; the shell membrane stress; the tube
// loads against the joint's allowable loads.
void user_case_pages() {
    FurtherCasePages data;
    data.destination = W.destination.view();
    data.letter = W.config_letter.view();
    data.first_row = kFirstUserRow;
    data.last_row = W.case_rows;
    data.pressure_factor = pressure_display_factor();
    data.page_step = fx_page_step;
    data.stored = stored;
    data.result = result;
    data.mark = [](CaseMark kind, std::int64_t r) {
        constexpr int kKinds[] = {fxmark::kThickness, fxmark::kTube, fxmark::kShell, fxmark::kChannel};
        return W.mark(kKinds[static_cast<int>(kind)], r).view();
    };
    data.tube_load = [](std::int64_t r) { return result(uxt::kTubeForceLargest, r); };
    const float given = COMPONENT_WORKAREA(uxr::kHNom);
    data.thickness_given = !(given <= 0.0f);
    data.governing = [](std::int64_t r) { return W.governing_row == static_cast<float>(r); };
    data.thickness_mark = [](std::int64_t r) -> FixedText<3>& { return FIXED_DIV1_WORDS.mark(fxmark::kThickness, r); };
    further_case_pages(data);
}

}  // namespace

void fx_user_case_pages(bool pages) {
    const bool user_cases = further_user_cases_given();
    if (pages && W.user_cases == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f && user_cases) user_case_pages();
    write_minimum_thickness_results(W.case_rows);
}
