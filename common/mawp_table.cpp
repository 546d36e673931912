#include "common/mawp_table.h"

#include "common/run_reset.h"

MawpTableBlock MAWP_TABLE_BLOCK;

// A run's MAWP lines show only what this run found.
static const RunReset reset_mawp_table{[] { MAWP_TABLE_BLOCK = {}; }};

MawpRatingBlock MAWP_RATING;
static const RunReset reset_mawp_rating{[] { MAWP_RATING = {}; }};

void record_wall_limit(int component, WallMawpCheck check) {
    if (component < 1 || component > 200) return;
    MAWP_RATING.wall_limit(component) = check;
    MAWP_RATING.governing_limit(component) = FlangeMawpCheck::kNone;
    MAWP_RATING.governed_mawp(component) = MAWP_TABLE(component, mawp::kDesignMawp);
}
