#include "input/support_assignment.h"

// Not built yet: the support slots keep what they hold.
void B_ASGSUP() {}
