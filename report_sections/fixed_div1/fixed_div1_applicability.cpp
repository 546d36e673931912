// The attachment, conical-channel and two-diameter-shell pages of the fixed
// tubesheet report, each under its own condition, and the warning on the
// effective ligament efficiency.
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/two_diameter_shell_data.h"
#include "services/message_recorder.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_data_pages.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// The range of mu* the UHX-11 charts cover.
constexpr float kLigamentLow = 0.1f;
constexpr float kLigamentHigh = 0.6f;

// Attachment sketch and the dimensions of the tubesheet-to-shell welds.
void attachment_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    fixed_attachment_page(page, W.destination.view(), W.sketch_letter.view());
}

// The conical channel of configuration a: its angle, diameter, length and
// the length it needs, for the result set and side.
void cone_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    const std::int64_t s = W.side, t = W.result_set;
    page.bind("alpha").value("E00L2200", UHX_CONE_DATA(1, s, t));
    page.bind("Dcone").value_unit("E00A8200", UHX_CONE_DATA(3, s, t), "D00L01");
    page.bind("L").value_unit("E00A8200", UHX_CONE_DATA(2, s, t), "D00L01");
    page.bind("lk").value_unit("E00A8200", UHX_CONE_DATA(4, s, t), "D00L01");
    page.show(W.destination.view(), "B_MA0156");
}

// The proportions of a two-diameter shell against the limits of the method,
// with the verdict of the analysis.
void two_diameter_page(FramePage& page) {
    FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    two_diameter_applicability_page(page, W.destination.view(), false, TWO_DIAMETER_SHELL(tds::kConeAngle));
    W.two_diameter_page = 1;
}

}  // namespace

void fx_applicability_pages() {
    FixedDiv1Words& W = FIXED_DIV1_WORDS;
    FramePage page;
    if (TUBESHEET_JOINT_CODE() == 2.0f || RAW_INPUT(in::kTubesheetJointCode) == 1.0f) attachment_page(page);
    // The cone page shares the heading of the page before it.
    if (W.front_cone == 1 || W.rear_cone == 1) cone_page(page);
    W.two_diameter_page = 0;
    if (EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f) two_diameter_page(page);

    const float mu_star = COMPONENT_WORKAREA(uxr::kMuStar);
    if (mu_star > 0.0f && (mu_star > kLigamentHigh || mu_star < kLigamentLow))
        frame_message(W.tubesheet, msg::kLigamentOutsideRange, msg::kWarning, mu_star, 0.0f);
}
