#include "engine/calculation_driver.h"

#include "engine/trace.h"

// Only the entry and exit trace lines are built so far; the modules between
// them follow with their subsystems.
void B_bmain1() {
    send_trace(1, " B_bmain1 - Entering Vanto calculation section");
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
