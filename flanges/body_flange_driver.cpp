#include "flanges/body_flange_driver.h"

void B_FLGS() {}
