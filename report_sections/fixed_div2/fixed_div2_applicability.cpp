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
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// The range of mu* the 4.18 charts cover.
constexpr float kLigamentLow = 0.1f;
constexpr float kLigamentHigh = 0.6f;

// The two-diameter shell meets the method's proportions when its large
// inside diameter is at most this multiple of the small one.
constexpr float kDiameterRatioLimit = 2.17f;

// Attachment sketch and the dimensions of the tubesheet-to-shell welds.
void attachment_page(FramePage& page) {
    const FixedDiv2Words& W = FIXED_DIV2_WORDS;
    fd2_page_step();
    page.text("C00L04", W.sketch_label.view());
    for (float dimension : {ZARR16(cmw::kWeldA), ZARR16(cmw::kWeldB), ZARR16(cmw::kWeldC), ZDIMI(cmw::kWeldLeg)})
        page.value_unit("E00A8200", dimension, "D00L01");
    page.show(W.destination.view(), "B_MB0145");
}

// The proportions of a two-diameter shell against the limits of the method,
// with the analysis's verdict. The diameters are those the analysis compared
// (uncorroded), so the values and the verdict agree.
void two_diameter_page(FramePage& page) {
    const FixedDiv2Words& W = FIXED_DIV2_WORDS;
    fd2_page_step();
    const float small = TWO_DIAMETER_SHELL(tds::kLimitSmallInside);
    const float large = TWO_DIAMETER_SHELL(tds::kLimitLargeInside);
    page.value("E00L8800", ZDIMD(slot::kTubesheetTubeSide));
    // A shell without a small diameter has no ratio to show.
    page.value("E00L8800", small > 0.0f ? ZDIMA(comp::kKettleReducer) / small : 0.0f);
    page.value_unit("E00A8100", large, "D00L01");
    page.value_unit("E00A8100", kDiameterRatioLimit * small, "D00L01");
    if (TWO_DIAMETER_SHELL(tds::kWithinLimits) != 0.0f) {
        page.text("W00L45", formula_text("meets the conditions of applicability", "EQUATION00564", 45));
        page.text("W00L15", formula_text("can be used", "EQUATION00565", 15));
    } else {
        page.text("W00L45", formula_text("does not meet the conditions of applicability", "EQUATION00562", 45));
        page.text("W00L15", formula_text("can not be used", "EQUATION00563", 15));
    }
    page.show(W.destination.view(), "B_MA0153");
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
