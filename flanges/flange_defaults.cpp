#include "flanges/flange_defaults.h"

void B_FLSET() {}
