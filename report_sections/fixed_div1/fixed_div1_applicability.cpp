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

// The conical channel of configuration a: its angle, diameter, length and
// the length it needs, for the result set and side.
void cone_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    const std::int64_t s = W.side, t = W.result_set;
    page.bind("rule").text("W00L18", "ASME VIII-1 UHX-13");
    page.bind("alpha").value("E00L2200", UHX_CONE_DATA(1, s, t));
    page.bind("Dcone").value_unit("E00A8200", UHX_CONE_DATA(3, s, t), "D00L01");
    page.bind("L").value_unit("E00A8200", UHX_CONE_DATA(2, s, t), "D00L01");
    page.bind("lk").value_unit("E00A8200", UHX_CONE_DATA(4, s, t), "D00L01");
    page.show(W.destination.view(), "B_MA0156");
}

}  // namespace

void fx_applicability_pages() {
    FixedDiv1Words& W = FIXED_DIV1_WORDS;
    FixedApplicability data;
    data.destination = W.destination.view();
    data.sketch = W.sketch_letter.view();
    data.attachment = TUBESHEET_JOINT_CODE() == 2.0f || RAW_INPUT(in::kTubesheetJointCode) == 1.0f;
    data.page_step = fx_page_step;
    if (W.front_cone == 1 || W.rear_cone == 1) data.own_pages = cone_page;
    data.cone_angle = TWO_DIAMETER_SHELL(tds::kConeAngle);
    data.tubesheet = W.tubesheet;
    W.two_diameter_page = fixed_applicability_pages(data) ? 1 : 0;
}
