#include "common/run_reset.h"

#include <vector>

#include "common/fixed_array.h"

namespace {

std::vector<RunResetFn>& registry() {
    // Built on first use: registrations run during static initialisation.
    static std::vector<RunResetFn> fns;
    return fns;
}

}  // namespace

RunReset::RunReset(RunResetFn fn) { registry().push_back(fn); }

void reset_run_state() {
    for (RunResetFn fn : registry()) fn();
    clear_index_faults();
}
