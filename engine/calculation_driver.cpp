#include "engine/calculation_driver.h"

#include "common/component_master.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "engine/message_recorder.h"
#include "engine/trace.h"
#include "input/change_codes.h"
#include "materials/user_materials.h"
#include "report/line_composer.h"

// Built so far: the run's start (an empty message table), the unit system,
// the change codes, the entry and exit trace lines and the entry of
// user-material data; the modules between them follow with their subsystems.
void B_bmain1() {
    // Each finding of this run reaches the host once per component.
    clear_message_table();

    // The input's unit system; a code not given means US customary.
    const float units = RAW_INPUT(1) > 0.0f ? RAW_INPUT(1) : 1.0f;
    UNIT_SYSTEM_SLOT() = units;
    UNIT_SYSTEM() = units;
    RUN_UNITS() = units;

    // The change codes over the input items. A unit system they ask for is
    // in changed_units; its conversion comes with the input unit conversion.
    std::int64_t changed_units = 0;
    std::int64_t requested_units = 0;
    B_CHANGE(1, changed_units, 7, requested_units);
    if (TRACE_CONTROL.words.starts_with("TRAC"))
        B_LINE2(IO_UNITS(io::kReportOutput), "0", 0, "C01L25", 0, "+++ Tracing option on +++", 0);

    send_trace(1, " B_bmain1 - Entering Vanto calculation section");
    // The general data of the user materials, after the input warnings.
    const float none = 0.0f;
    B_PROPDM(0, none, none, UNIT_SYSTEM());
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
