// The untubed-lane area as the ASME tubesheet pages show it: the lanes'
// widths and lengths, grouped by width, closed by the analysis's AL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/raw_input.h"
#include "common/tube_layout.h"
#include "page_fixture.h"
#include "report/line_composer.h"
#include "report_sections/frame/lane_area_text.h"

namespace {

using Strings = std::vector<std::string>;

// Four passes of layout code 2 (Do 20 in, lanes 1.25 in wide at 0 and
// +/-5 in), as in the lane area's own test: 0.625 x 20 + 1.25 x (17.3205 +
// 17.3205 + 20) = 80.801 in2, printed 80.8; SI the same layout in mm, AL
// x 645.16 = 52129.6 mm2. "AL = " stands at column 54 where the sum
// leaves room. The terms are named in the order they add up: the band of
// half a lane along the centre, the lanes at y = +/-5 in, chords of the
// limit 2 sqrt(10^2 - 5^2) = 17.3205 in (SI y 127 mm, 2 sqrt(254^2 - 127^2)
// = 439.94 mm), and the centre lane across Do.
void quad_layout(float scale) {
    LAYOUT_RESULT = {};
    LAYOUT_HANDOVER = {};
    RAW_INPUT_BLOCK = {};
    LAYOUT_RESULT.tube_passes = 4;
    LAYOUT_RESULT.outer_tube_limit_diameter = 20.0f * scale;
    LAYOUT_RESULT.tube_pitch = 1.25f * scale;
    LAYOUT_RESULT.TubePassLoutType = 2;
    LAYOUT_RESULT.lane_pitch = 1.25f * scale;
    LAYOUT_RESULT.lane_elevation(1) = 0.0f;
    LAYOUT_RESULT.lane_elevation(2) = 5.0f * scale;
    LAYOUT_RESULT.lane_elevation(3) = -5.0f * scale;
}

}  // namespace

TEST(LaneAreaText, LanesGroupedByWidthThenTheArea) {
    struct Case {
        int units;
        float scale, stored;
        Strings lines;
    };
    const Case cases[] = {
        {1, 1.0f, 80.801f,
         {"Area of the untubed lanes   AL = sum of UL x LL (lane width UL, length LL)",
          "  = 0.625 x 20.0 + 1.25 x (17.3205 + 17.3205 + 20.0)  AL = 80.8 in2",
          "    (band along the centre; lanes at y = 5.0 in: 2 SQRT[(Do/2)**2 - y**2];", "     lanes across Do)"}},
        {2, 25.4f, 52129.6f,
         {"Area of the untubed lanes   AL = sum of UL x LL (lane width UL, length LL)",
          "  = 15.88 x 508 + 31.75 x (439.94 + 439.94 + 508)     AL = 52129.6 mm2",
          "    (band along the centre; lanes at y = 127 mm: 2 SQRT[(Do/2)**2 - y**2];", "     lanes across Do)"}},
    };
    for (const Case& c : cases) {
        PageFixture f;
        B_LINEM(c.units);
        quad_layout(c.scale);
        EXPECT_EQ(lane_area_text(c.stored, 4, 77), c.lines) << c.units;
    }
    // Given in the input: the first line says so and holds the value.
    PageFixture f;
    B_LINEM(1);
    quad_layout(1.0f);
    RAW_INPUT(1655) = 50.0f;
    const Strings given = lane_area_text(50.0f, 4, 77);
    EXPECT_EQ(given[0], "Area of the untubed lanes, as given ................. AL = 50 in2");
    EXPECT_EQ(given[1], " ");
}
