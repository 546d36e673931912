#include "input/nozzle_assignment.h"

// Not built yet: the nozzle, fitting and side-rating slots keep what they hold.
void B_ASGNOZ() {}
