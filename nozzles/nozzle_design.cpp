#include "nozzles/nozzle_design.h"

void B_NOZZLS() {}
