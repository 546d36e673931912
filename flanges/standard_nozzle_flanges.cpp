#include "flanges/standard_nozzle_flanges.h"

void B_ANSI() {}
