// The one reset of the engine's run state.
//
// Every call of an entry point begins with `reset_run_state`, which puts every
// registered block back to its load-time contents, so a second design in the
// same process starts where the first did. A block registers once, beside its
// definition:
//
//     static const RunReset reset_master{[] { COMPONENT_MASTER = {}; }};
//
// What the host relies on across calls is kept by its block's own reset, and
// nothing else is. The complete list:
//   - the report counter of RUN_CONTROL (rc::kReportCounter), which numbers
//     the output passes of the process (the run letter of the page headings).
#pragma once

using RunResetFn = void (*)();

struct RunReset {
    explicit RunReset(RunResetFn fn);
};

// Runs every registered reset, in registration order.
void reset_run_state();
