#include "common/saddle_results.h"

#include "common/run_reset.h"

SaddleResultsBlock SADDLE_RESULTS_BLOCK;

// A run reports only the saddle stresses it calculated itself.
static const RunReset reset_saddle_results{[] { SADDLE_RESULTS_BLOCK = {}; }};

SaddleDesignCheckBlock SADDLE_DESIGN_CHECK;

// The bending flag carried from one saddle design to the next starts clear.
static const RunReset reset_saddle_design_check{[] { SADDLE_DESIGN_CHECK = {}; }};

SaddleCheckValuesBlock SADDLE_CHECK_VALUES_BLOCK;

static const RunReset reset_saddle_check_values{[] { SADDLE_CHECK_VALUES_BLOCK = {}; }};
