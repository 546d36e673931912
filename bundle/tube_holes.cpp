#include "bundle/tube_holes.h"

void B_TUBHOL() {}
