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

void fd2_applicability_pages() {
    const FixedDiv2Words& W = FIXED_DIV2_WORDS;
    FixedApplicability data;
    data.destination = W.destination.view();
    data.sketch = W.sketch_label.view();
    const bool sketch_page = TUBESHEET_JOINT_CODE() == 2.0f || RAW_INPUT(in::kTubesheetJointCode) == 1.0f;
    data.attachment = RAW_INPUT(in::kTubesheetType) == 1.0f && sketch_page;
    data.page_step = fd2_page_step;
    data.division_2 = true;
    // The diameters are those the analysis compared (uncorroded), so the
    // values and the verdict agree.
    data.cone_angle = ZDIMD(slot::kTubesheetTubeSide);
    data.tubesheet = W.tubesheet;
    fixed_applicability_pages(data);
    B_PAGHDR(1, -2);
}
