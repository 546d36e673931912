#include "report_sections/u_tube/utube_weld_page.h"

#include "common/component_master.h"
#include "common/whole_number.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/u_tube/utube_div1_report.h"

void utube_weld_page(std::string_view destination, FixedText<4>& sketch_label) {
    B_SKLTR(whole_number(ZARR17(comp::kLongitudinalBaffle)), sketch_label);
    // Without an attachment sketch (code 0) the sizing leaves the welds
    // alone: the page says no sketch was given rather than show welds of 0.
    const bool sized = ZARR16(cmw::kWeldA) > 0.0f || ZARR16(cmw::kWeldB) > 0.0f;
    FramePage page;
    page.bind("sketch").text("C00L04", sized ? sketch_label.view() : std::string_view("none"));
    const auto length = [&page](const char* name, float v, bool dash_when_unset) {
        page.bind(name);
        if (dash_when_unset && !(v > 0.0f)) page.dash();
        else page.value_unit("E00A8200", v, "D00L01");
    };
    length("a", ZARR16(cmw::kWeldA), !sized);
    length("b", ZARR16(cmw::kWeldB), !sized);
    // The sizing keeps its c (sketches 2 and 8) in the slot the fixed
    // tubesheet uses for its fillet leg; the U-tube sketches have no leg.
    length("c", ZDIMI(cmw::kWeldLeg), true);
    page.bind("leg").dash();
    page.show(destination, "B_MB0145");
}
