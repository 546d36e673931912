#include "nozzles/nozzle_loads_default.h"

void B_NZLDET() {}
