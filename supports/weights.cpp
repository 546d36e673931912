#include "supports/weights.h"

void B_MASS2() {}
