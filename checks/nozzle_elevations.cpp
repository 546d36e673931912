#include "checks/nozzle_elevations.h"

void B_NOZELV() {}
