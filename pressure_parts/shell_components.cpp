#include "pressure_parts/shell_components.h"

void B_SHELL() {}
