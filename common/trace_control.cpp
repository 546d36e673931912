#include "common/trace_control.h"

#include "common/run_reset.h"

TraceControlBlock TRACE_CONTROL;

bool detail_trace_on(std::int64_t line_number, std::string_view area) {
    const std::int64_t first = 20 * (line_number - 1) + 1;
    if (TRACE_CONTROL.word(first) != "TRAC") return false;
    for (std::int64_t k = first + 1; k < first + 20; ++k)
        if (TRACE_CONTROL.word(k) == area) return true;
    return false;
}

static const RunReset reset_trace_control{[] { TRACE_CONTROL = {}; }};
