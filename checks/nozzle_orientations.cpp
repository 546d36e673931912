#include "checks/nozzle_orientations.h"

void B_NOZORI() {}
