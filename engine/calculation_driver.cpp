#include "engine/calculation_driver.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "engine/message_recorder.h"
#include "engine/trace.h"
#include "input/assignment.h"
#include "input/design_code_record.h"
#include "input/unit_defaults.h"
#include "materials/user_materials.h"

// Built so far: the run's start (the component store's run mark cleared, an
// empty message table), the unit system, the input assignment and the unit
// defaults, the design-code 2 and 3 record, the entry of user-material data
// and the entry and exit trace lines; the other modules follow with their
// subsystems.
void B_bmain1() {
    // The component store opens its scratch file again at its first use.
    STORE_READY_WORD() = 0.0f;
    // Each finding of this run reaches the host once per component.
    clear_message_table();

    // The input's unit system; a code not given means US customary.
    const float units = RAW_INPUT(1) > 0.0f ? RAW_INPUT(1) : 1.0f;
    UNIT_SYSTEM_SLOT() = units;
    UNIT_SYSTEM() = units;
    RUN_UNITS() = units;

    send_trace(1, " B_bmain1 - Entering Vanto calculation section");
    B_ASSIGN();
    B_SETMEA();
    // The further input record of the CODAP and AD 2000 rules.
    const auto design_code = static_cast<std::int64_t>(DESIGN_CODE());
    if (design_code == 2 || design_code == 3) B_MODSET();
    // The general data of the user materials, after the input warnings.
    const float none = 0.0f;
    B_PROPDM(0, none, none, UNIT_SYSTEM());
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
