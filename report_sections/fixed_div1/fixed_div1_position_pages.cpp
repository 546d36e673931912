// The pages of the fixed-tubesheet report after its closing pages: the
// nozzles that lie too close to a junction of the shell or a channel with
// the tubesheet, the tubesheet metal-temperature calculation from the film
// coefficients of the two fluids, and the untubed segment of the tubesheet
// checked as a flat plate. Each shows what another calculation left; a page
// whose condition fails is simply not written.
#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/ts_metal_temp.h"
#include "common/untubed_plate_data.h"
#include "checks/fitting_locations.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "common/whole_number.h"

namespace {

const FixedDiv1Words& W = FIXED_DIV1_WORDS;

// Component 39 of type 5 always shows the untubed segment; so does the
// switch in array 15, element 37.
constexpr float kUntubedSegmentType = 5.0f;
constexpr float kUntubedSwitch = 1.0f;
// A segment deeper than this share of the shell inside diameter is shown.
constexpr float kSegmentShare = 0.15f;


// 2. The tubesheet metal temperature from the two film coefficients, at the
// governing case row: the tables hold rows 1-13, so a row above 13 shows row
// 13, one below 1 (none governs) row 1; a fraction is cut off.
void metal_temperature() {
    const float governing = W.governing_row;
    std::int64_t row = 1;
    if (governing >= static_cast<float>(kTsMetalTempCases))
        row = kTsMetalTempCases;
    else if (governing >= 1.0f)
        row = whole_number(governing);
    metal_temperature_pages(W.destination.view(), {"EQUATION00164", "EQUATION00165", "EQUATION00166", "EQUATION00167"},
                            row, fx_page_step);
}

// 3. The untubed segment as a flat plate (ASME VIII-1 UG-34): when the
// switch or component 39 asks for it, when its required thickness passes a
// tubesheet's thickness limit, or when the segment is deep.
void untubed_segment_page() {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    const float shell_diameter = ZDIMH(comp::kShell);
    // A shell without an inside diameter has no deep segment.
    const bool deep = shell_diameter != 0.0f && u.UP_H / shell_diameter > kSegmentShare;
    const bool flagged = ZARR16(comp::kTubeProjections) == kUntubedSwitch || u.UP_T1(1) > ZDIMF(comp::kFrontCladding) || u.UP_T1(2) > ZDIMF(comp::kRearCladding) || deep;
    if (!(ZTYP(comp::kBaffles) == kUntubedSegmentType || flagged || untubed_thickness_failed())) return;
    const std::int64_t s = W.side;
    fx_page_step();
    untubed_plate_page(W.destination.view(), s);
    // The front tubesheet's report, when the rear one differs, ends its
    // pages on a page of its own.
    if (s == 1 && W.differs == 1) B_PAGHDR(1, -2);
}

}  // namespace

void fx_position_pages() {
    nozzle_position_page(W.destination.view());
    metal_temperature();
    untubed_segment_page();
}
