#include "services/trial_runs.h"

#include "common/run_reset.h"

namespace {
int g_open = 0;
const RunReset reset_trials{[] { g_open = 0; }};
}  // namespace

TrialRun::TrialRun() { ++g_open; }
TrialRun::~TrialRun() {
    if (g_open > 0) --g_open;
}

bool trial_run_open() { return g_open > 0; }
