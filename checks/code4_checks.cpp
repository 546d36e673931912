#include "checks/code4_checks.h"

void B_RATCHK() {}
