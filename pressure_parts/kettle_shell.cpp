#include "pressure_parts/kettle_shell.h"

void B_KETTLE() {}
