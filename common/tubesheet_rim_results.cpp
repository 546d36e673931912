#include "common/tubesheet_rim_results.h"

#include "common/run_reset.h"

TsParameterResultsBlock TS_PARAMETER_RESULTS_BLOCK;

static const RunReset reset_ts_parameter_results{[] { TS_PARAMETER_RESULTS_BLOCK = {}; }};
