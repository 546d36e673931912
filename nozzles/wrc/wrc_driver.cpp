#include "nozzles/wrc/wrc_driver.h"

void B_WRCGEN() {}
