#include "common/fixed_tubesheet_rating.h"

#include "common/run_reset.h"

FixedTubesheetRatingBlock FIXED_TUBESHEET_RATING;
static const RunReset reset_fixed_tubesheet_rating{[] { FIXED_TUBESHEET_RATING = {}; }};

DoubleTubesheetRatingBlock DOUBLE_TUBESHEET_RATING;
static const RunReset reset_double_tubesheet_rating{[] { DOUBLE_TUBESHEET_RATING = {}; }};
