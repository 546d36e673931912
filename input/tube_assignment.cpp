#include "input/tube_assignment.h"

// Not built yet: the tube and baffle slots keep what they hold.
void B_ASGTUB() {}
