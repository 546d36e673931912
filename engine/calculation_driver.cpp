#include "engine/calculation_driver.h"

#include "common/run_control.h"
#include "engine/message_recorder.h"
#include "engine/trace.h"
#include "materials/user_materials.h"

// Only the run's start (an empty message table), the entry and exit trace
// lines and the entry of user-material data are built so far; the modules
// between them follow with their subsystems.
void B_bmain1() {
    // Each finding of this run reaches the host once per component.
    clear_message_table();
    send_trace(1, " B_bmain1 - Entering Vanto calculation section");
    // The general data of the user materials, after the input warnings.
    const float none = 0.0f;
    B_PROPDM(0, none, none, UNIT_SYSTEM());
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
