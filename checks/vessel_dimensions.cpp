#include "checks/vessel_dimensions.h"

void B_MSCDIM() {}
