#include "checks/overall_dimensions.h"

void B_OVRDIM() {}
