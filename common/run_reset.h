// The one reset of the engine's run state.
//
// Every call of an entry point begins with `reset_run_state`, which puts every
// registered block back to its load-time contents, so a second design in the
// same process starts where the first did. A block registers once, beside its
// definition:
//
//     static const RunReset reset_master{[] { COMPONENT_MASTER = {}; }};
//
// Blocks the host relies on across calls (the raw input items that a file does
// not give, the report counter) register a reset that keeps those words.
#pragma once

using RunResetFn = void (*)();

struct RunReset {
    explicit RunReset(RunResetFn fn);
};

// Runs every registered reset, in registration order.
void reset_run_state();
