#include "checks/heat_treatment.h"

void B_PWHT() {}
