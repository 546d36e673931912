#include "report_sections/main_components/flange_section.h"

#include "common/component_master.h"
#include "common/run_reset.h"
#include "report/output_markers.h"
#include "report_sections/main_components/body_flange_pages.h"
#include "report_sections/main_components/floating_head_flange_pages.h"
#include "report_sections/frame/section_pattern.h"

namespace {

// The words the section hands to its page routines. They start from zero in
// every run, so a second run in the same process numbers its pages as the
// first did.
struct FlangeSectionState {
    std::int64_t page_number = 0;
    std::int64_t page_count = 0;  // the forms of the flange being shown
    float position = 0.0f;
};
FlangeSectionState state;
const RunReset reset_state{[] { state = {}; }};

constexpr int kFirstFlange = 16;  // flange component = position + 16

bool present(int component) { return ZMAT(component) > 0.0f; }
bool calculated(int component) { return ZTYP(component) < 50.0f; }
bool shown(int component) { return present(component) && calculated(component); }

// A flange whose section was never stored gets no pages: outside the German
// code family a mating flange is designed in one call with its partner and
// only the partner's section is stored, and its pages would show zeros.
void show_body_flange(std::string_view destination, int position) {
    if (!reload_section(kFirstFlange + position)) return;
    state.position = static_cast<float>(position);
    state.page_count = body_flange_form_count();
    B_DFLANG(destination, state.position, state.page_number, state.page_count);
    write_component_break();
}

}  // namespace

std::int64_t flange_section_page_number() { return state.page_number; }
std::int64_t flange_section_page_count() { return state.page_count; }

void B_OFLGS(std::string_view destination) {
    // The shell front flange (21) is shown only beside a front head flange.
    if (present(comp::kFrontTubesheetFlange)) {
        if (calculated(comp::kFrontTubesheetFlange)) show_body_flange(destination, 1);
        if (shown(comp::kFrontShellFlange)) show_body_flange(destination, 5);
    }
    if (shown(comp::kRearTubesheetFlange) && reload_section(comp::kRearTubesheetFlange)) {
        state.position = 2.0f;
        const float rear_head = ZTYP(comp::kRearHeadCylinder);
        // Behind a lantern ring (rear head codes 81-89) flange 18 is the rear
        // head's body flange, designed as one: it takes the body-flange pages.
        const bool lantern_ring = rear_head > 80.0f && rear_head < 90.0f;
        if (!lantern_ring && (EXCHANGER_TYPE() == 3.0f || (rear_head > 50.0f && rear_head < 70.0f))) {
            state.page_count = floating_head_flange_form_count();
            B_DFLFHD(destination, state.page_number, state.page_count);
        } else {
            state.page_count = body_flange_form_count();
            B_DFLANG(destination, state.position, state.page_number, state.page_count);
        }
        write_component_break();
    }
    // A front or rear head of code 34 has its cover flange reported here
    // only: later readers see the flange as absent.
    if (shown(comp::kFrontCoverFlange)) {
        show_body_flange(destination, 3);
        if (ZTYP(comp::kFrontHeadCylinder) == 34.0f) ZMAT(comp::kFrontCoverFlange) = 0.0f;
    }
    if (shown(comp::kRearCoverFlange)) {
        show_body_flange(destination, 4);
        if (ZTYP(comp::kRearHeadCylinder) == 34.0f) ZMAT(comp::kRearCoverFlange) = 0.0f;
    }
    if (shown(comp::kShellCoverFlange)) show_body_flange(destination, 7);
    if (shown(comp::kRearShellFlange)) show_body_flange(destination, 6);
}
