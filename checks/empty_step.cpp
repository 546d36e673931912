#include "checks/empty_step.h"

void B_EMPTY() {}
