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

void set_trace_switch(std::string_view area) {
    TRACE_CONTROL.switch_set = true;
    // A switch without an area keeps word 2 as it stands now.
    TRACE_CONTROL.switch_area.assign(trimmed_length(area) > 0 ? area : TRACE_CONTROL.word(2));
    keep_trace_switch();
}

void keep_trace_switch() {
    if (!TRACE_CONTROL.switch_set) return;
    TRACE_CONTROL.set_word(1, "TRAC");
    if (!TRACE_CONTROL.switch_area.is_blank()) TRACE_CONTROL.set_word(2, TRACE_CONTROL.switch_area.view());
    TRACE_CONTROL.set_word(21, TRACE_CONTROL.word(1));
    TRACE_CONTROL.set_word(22, TRACE_CONTROL.word(2));
}

static const RunReset reset_trace_control{[] { TRACE_CONTROL = {}; }};
