#include "bundle/baffle_tube_holes.h"

void B_BAFHOL() {}
