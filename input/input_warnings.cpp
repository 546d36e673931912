#include "input/input_warnings.h"

void B_WARN() {}
