// The attachment page and the two-diameter-shell applicability page of the
// Division 2 fixed-tubesheet report, each under its own condition, the
// warning on the effective ligament efficiency, and the heading that opens
// the calculation pages.
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/two_diameter_shell_data.h"
#include "services/message_recorder.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/fixed_data_pages.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// The range of mu* the 4.18 charts cover.
constexpr float kLigamentLow = 0.1f;
constexpr float kLigamentHigh = 0.6f;

// Attachment sketch and the dimensions of the tubesheet-to-shell welds.
void attachment_page(FramePage& page) {
    const FixedDiv2Words& W = FIXED_DIV2_WORDS;
    fd2_page_step();
    fixed_attachment_page(page, W.destination.view(), W.sketch_label.view());
}

// The proportions of a two-diameter shell against the limits of the method,
// with the analysis's verdict. The diameters are those the analysis compared
// (uncorroded), so the values and the verdict agree.
void two_diameter_page(FramePage& page) {
    const FixedDiv2Words& W = FIXED_DIV2_WORDS;
    fd2_page_step();
    two_diameter_applicability_page(page, W.destination.view(), true, ZDIMD(slot::kTubesheetTubeSide));
}

}  // namespace

void fd2_applicability_pages() {
    const FixedDiv2Words& W = FIXED_DIV2_WORDS;
    FramePage page;
    const bool sketch_page = TUBESHEET_JOINT_CODE() == 2.0f || RAW_INPUT(in::kTubesheetJointCode) == 1.0f;
    if (RAW_INPUT(in::kTubesheetType) == 1.0f && sketch_page) attachment_page(page);
    if (EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f) two_diameter_page(page);

    const float mu_star = COMPONENT_WORKAREA(uxr::kMuStar);
    if (mu_star > 0.0f && (mu_star > kLigamentHigh || mu_star < kLigamentLow))
        frame_message(W.tubesheet, msg::kLigamentOutsideRange, msg::kWarning, mu_star, 0.0f);
    B_PAGHDR(1, -2);
}
