#include "supports/saddle_dimensions.h"

void B_SUPDIM() {}
