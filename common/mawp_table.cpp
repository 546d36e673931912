#include "common/mawp_table.h"

#include "common/run_reset.h"

MawpTableBlock MAWP_TABLE_BLOCK;

// A run's MAWP lines show only what this run found.
static const RunReset reset_mawp_table{[] { MAWP_TABLE_BLOCK = {}; }};

MawpRatingBlock MAWP_RATING;
static const RunReset reset_mawp_rating{[] { MAWP_RATING = {}; }};
