#include "checks/lifting_lugs.h"

void B_LIFTGE() {}
