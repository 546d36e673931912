#include "checks/final_checks.h"

void B_FINCHK() {}
