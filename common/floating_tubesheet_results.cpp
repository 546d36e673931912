#include "common/floating_tubesheet_results.h"

#include "common/run_reset.h"

FloatingTubesheetResultsBlock FLOATING_TUBESHEET_RESULTS;
FloatingMawpDataBlock FLOATING_MAWP_DATA_BLOCK;
FloatingBuiltMawpBlock FLOATING_BUILT_MAWP;

// The letters start blank in every run, so a rear code without a letter
// never inherits the letter of an earlier run.
// Put back from their load-time contents, writing only the pages a run
// changed.
static constexpr FloatingTubesheetResultsBlock kResultsLoaded{};
static constexpr FloatingMawpDataBlock kMawpDataLoaded{};
static constexpr FloatingBuiltMawpBlock kBuiltMawpLoaded{};
static const RunReset reset_floating_tubesheet_results{[] {
    restore_run_block(FLOATING_TUBESHEET_RESULTS, kResultsLoaded);
    restore_run_block(FLOATING_MAWP_DATA_BLOCK, kMawpDataLoaded);
    restore_run_block(FLOATING_BUILT_MAWP, kBuiltMawpLoaded);
}};
