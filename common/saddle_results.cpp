#include "common/saddle_results.h"

#include "common/run_reset.h"

SaddleResultsBlock SADDLE_RESULTS_BLOCK;

// A run reports only the saddle stresses it calculated itself.
static const RunReset reset_saddle_results{[] { SADDLE_RESULTS_BLOCK = {}; }};
