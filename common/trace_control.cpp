#include "common/trace_control.h"

#include "common/run_reset.h"

TraceControlBlock TRACE_CONTROL;

static const RunReset reset_trace_control{[] { TRACE_CONTROL = {}; }};
