#include "nozzles/nozzle_loads_parametric.h"

void B_NZFLLD() {}
