// Checks of the tube bundle kept for the report's page of the bundle: the
// tubes' longest unsupported span against the largest span of the TEMA
// table for their diameter and material, as the baffle step checked it, and
// the pass lane of the tube layout against the width the front pass
// partition plate needs. The page marks each row by the same check that
// records its message.
#pragma once

#include <cstdint>

#include "common/check_outcome.h"

struct TubeSpanCheckBlock {
    float span = 0.0f;         // the span checked, in the run's length unit
    float maximum = 0.0f;      // the largest span of the table
    std::int64_t message = 0;  // the check's message number; 0: no check made (no tube material)
};
extern TubeSpanCheckBlock TUBE_SPAN_CHECK;

// A span against the largest span of the table: failed when longer; not
// checked when the table gives no largest span.
inline CheckOutcome tube_span_check(float span, float maximum) { return allowable_check(span, maximum); }

struct PassLaneCheckBlock {
    float plate = 0.0f;      // thickness of the front pass partition plate
    float clearance = 0.0f;  // its clearance in the lane
    float lane = 0.0f;       // the pass lane the tube layout leaves
    bool checked = false;    // the run checked the lane (a plate and a lane were there)
};
extern PassLaneCheckBlock PASS_LANE_CHECK;

// The pass lane against the width the plate needs: failed when narrower.
inline CheckOutcome pass_lane_width_check(float lane, float needed) { return least_value_check(lane, needed, 0.0f); }
