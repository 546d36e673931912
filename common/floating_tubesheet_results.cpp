#include "common/floating_tubesheet_results.h"

#include "common/run_reset.h"

FloatingTubesheetResultsBlock FLOATING_TUBESHEET_RESULTS;
FloatingMawpDataBlock FLOATING_MAWP_DATA_BLOCK;
FloatingBuiltMawpBlock FLOATING_BUILT_MAWP;

// The letters start blank in every run, so a rear code without a letter
// never inherits the letter of an earlier run.
static const RunReset reset_floating_tubesheet_results{[] {
    FLOATING_TUBESHEET_RESULTS = {};
    FLOATING_MAWP_DATA_BLOCK = {};
    FLOATING_BUILT_MAWP = {};
}};
