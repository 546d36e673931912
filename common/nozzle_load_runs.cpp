#include "common/nozzle_load_runs.h"

#include "common/run_reset.h"

NozzleLoadRunsBlock NOZZLE_LOAD_RUNS;

static const RunReset reset_nozzle_load_runs{[] { NOZZLE_LOAD_RUNS = {}; }};
