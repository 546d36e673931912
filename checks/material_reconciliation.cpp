#include "checks/material_reconciliation.h"

void B_VALCHK() {}
