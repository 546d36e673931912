#include "checks/fitting_locations.h"

void B_FITLOC() {}
