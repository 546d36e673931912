#include "common/run_control.h"

#include "common/run_reset.h"

RunControlBlock RUN_CONTROL_BLOCK;

// Every word starts from zero in each run except the report counter, which
// numbers the output passes of the process (run letters A..Z).
static const RunReset reset_run_control{[] {
    const float report_counter = RUN_CONTROL(rc::kReportCounter);
    RUN_CONTROL_BLOCK = {};
    RUN_CONTROL(rc::kReportCounter) = report_counter;
}};
