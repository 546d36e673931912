#include "supports/design_loads.h"

void B_DESLDS() {}
