#include "checks/high_pressure_closure.h"

void B_DCLOSE() {}
