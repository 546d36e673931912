#include "materials/general_defaults.h"

void B_GENSET() {}
void B_RADSET() {}
