#include "common/trace_control.h"

#include "common/run_reset.h"

TraceControlBlock TRACE_CONTROL;

// No trace and no title lines until the run's input gives them.
static const RunReset reset_trace_control{[] { TRACE_CONTROL = {}; }};
