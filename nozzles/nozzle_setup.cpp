#include "nozzles/nozzle_setup.h"

void B_NZSET() {}
