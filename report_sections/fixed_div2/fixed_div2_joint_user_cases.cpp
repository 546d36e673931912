// The closing pages of the tube-to-tubesheet joint and the tubesheet plate:
// the joint loads of the eight standard cases against the allowable loads of
// the joint type and of every joint row (ASME VIII-1 Nonmandatory Appendix A,
// as 4.18 refers to it), the joint interface pressures, the flanged
// extension, the metal temperatures and the untubed region as a flat plate.
// Then the pages of the user's further load cases (positions 9-13): their
// tubesheet results, tube, shell and channel stresses, shell membrane stress
// and joint loads, with item 1661 = 2, item 1105 not 2 and a value given in
// an input entry 5-10.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "common/whole_number.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/further_case_pages.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/frame/tubesheet_data_pages.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

constexpr int kStandardCases = 8;
constexpr float kUntubedSegmentType = 5.0f;  // component 39: the untubed segment is a flat plate
constexpr float kUntubedSwitch = 1.0f;       // array 15, element 37: the plate check asked for
constexpr float kSegmentShare = 0.15f;       
// The heading counter of "B_MB0157" of this report, its own; from its
// load-time value in every run.
std::int64_t g_joint_counter = 0;
const RunReset reset_joint_counter{[] { g_joint_counter = 0; }};

float w(int word) { return COMPONENT_WORKAREA(word); }

// The governing position as the pages read it back from word 159, 1 when
// none governs.
std::int64_t governing_row() {
    return std::clamp<std::int64_t>(whole_number(w(uxr::kGovCase)), 1, kTsMetalTempCases);
}

// The joint loads of the eight standard cases against the allowable loads
// of the joint type's column and of the ten joint columns.
void joint_load_page() {
    fd2_page_step_third();
    JointLoadPage data;
    data.division_2 = true;
    data.load = [](std::int64_t p) { return UHX_TUBE_FORCE_TAB(W.pass, W.side, p, W.data_set); };
    joint_load_page(W.destination.view(), data);
}

// The joint interface pressures, at the temperature the joint check took
// its properties at.
void joint_pressure_page() {
    JointPressurePageSettings settings;
    settings.allowable_code = "E00A0200";
    settings.capacity_code = "E00A0000";
    settings.temperature_code = "E00A1100";
    settings.division_2 = true;
    settings.first_counter = &W.page_counter;
    settings.second_counter = &g_joint_counter;
    joint_pressure_pages(W.destination.view(), settings);
}

// The untubed segment as a flat plate (ASME VIII-1 UG-34): when component
// 39 is the flat plate, the switch asks for it, a required thickness passes
// a tubesheet's limit or the segment is deep. The joint efficiency E of the
// plate is 1, printed as such: the tubesheet modulus in word 5 stays.
void untubed_region_page() {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    const float shell_diameter = ZDIMH(comp::kShell);
    // A shell without an inside diameter has no deep segment.
    const bool deep = shell_diameter != 0.0f && u.UP_H / shell_diameter > kSegmentShare;
    const bool flagged = ZARR16(comp::kTubeProjections) == kUntubedSwitch || u.UP_T1(1) > ZDIMF(comp::kFrontCladding) || u.UP_T1(2) > ZDIMF(comp::kRearCladding) || deep;
    if (!(ZTYP(comp::kBaffles) == kUntubedSegmentType || flagged || untubed_thickness_failed())) return;
    fd2_page_step();
    const std::int64_t s = W.tubesheet - 10;
    untubed_plate_page(W.destination.view(), s);
    // The front tubesheet's report, when the rear one differs, ends its
    // pages on a page of its own.
    if (W.side == 1 && W.differs == 1) B_PAGHDR(1, -2);
}

// ---- The user's further load cases, positions 9-13 ----

constexpr std::int64_t kFirstUserPosition = 9;

float stored(int m, std::int64_t p) { return UHX_STORE(m, W.pass, W.side, p, W.data_set); }
float result(int n, std::int64_t p) { return UHX_RESULT(n, W.pass, W.side, p, W.data_set); }

// The pages of positions 9-13: pressures (in the closing pages' pressure
// unit), temperatures and the tubesheet results; tube, shell and channel
// stresses; the shell membrane stress; the tube loads against the joint's
// allowable loads.
void user_case_pages() {
    FurtherCasePages data;
    data.division_2 = true;
    data.destination = W.destination.view();
    data.letter = W.config_letter.view();
    data.first_row = kFirstUserPosition;
    data.last_row = W.positions;
    data.pressure_factor = W.unit_factor;
    data.page_step = fd2_page_step;
    data.stored = stored;
    data.result = result;
    data.mark = [](CaseMark kind, std::int64_t p) {
        constexpr int kKinds[] = {fd2mark::kFirst, fd2mark::kTube, fd2mark::kShell, fd2mark::kChannel};
        return W.mark(kKinds[static_cast<int>(kind)], p).view();
    };
    data.tube_load = [](std::int64_t p) { return UHX_TUBE_FORCE_TAB(W.pass, W.side, p, W.data_set); };
    data.thickness_given = w(uxr::kHNom) > 0.0f;
    data.governing = [governing = whole_number(w(uxr::kGovCase))](std::int64_t p) { return governing == p; };
    data.thickness_mark = [](std::int64_t p) -> FixedText<3>& { return W.mark(fd2mark::kFirst, p); };
    further_case_pages(data);
}

}  // namespace

void fd2_joint_plate_pages() {
    joint_load_page();
    joint_pressure_page();
    if (TSR_TEMAX(W.side) > 0.0f && RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f)
        flanged_extension_page(W.destination.view(), W.side, fd2_page_step);
    nozzle_position_page(W.destination.view());
    metal_temperature_pages(W.destination.view(), {"EQUATION00164", "EQUATION00165", "EQUATION00166", "EQUATION00167"},
                            governing_row(), fd2_page_step);
    untubed_region_page();
}

void fd2_user_case_pages() {
    if (RAW_INPUT(in::kUserLoadCases) != 2.0f || RAW_INPUT(in::kTestConditionDesign) == 2.0f ||
        !further_user_cases_given())
        return;
    load_case_names_from_input(RAW_INPUT(in::kUserLoadCases));
    user_case_pages();
}
