#include "common/tube_span_check.h"

#include "common/run_reset.h"

TubeSpanCheckBlock TUBE_SPAN_CHECK;

// A run reports only the span it checked itself.
static const RunReset reset_tube_span_check{[] { TUBE_SPAN_CHECK = {}; }};

PassLaneCheckBlock PASS_LANE_CHECK;

static const RunReset reset_pass_lane_check{[] { PASS_LANE_CHECK = {}; }};
