#include "pressure_parts/head_components.h"

void B_FRHEAD() {}
void B_REHEAD() {}
