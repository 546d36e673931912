#include "checks/test_pressures.h"

void B_MAWPTP() {}
