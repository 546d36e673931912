#include "supports/saddle_design.h"

void B_SADDES(float& /*saddle_width*/) {}
