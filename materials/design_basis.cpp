#include "materials/design_basis.h"

void B_PLSET() {}
