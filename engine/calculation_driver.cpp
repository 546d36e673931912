#include "engine/calculation_driver.h"

#include "engine/message_recorder.h"
#include "engine/trace.h"

// Only the run's start (an empty message table) and the entry and exit trace
// lines are built so far; the modules between them follow with their
// subsystems.
void B_bmain1() {
    // Each finding of this run reaches the host once per component.
    clear_message_table();
    send_trace(1, " B_bmain1 - Entering Vanto calculation section");
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
