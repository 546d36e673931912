#include "input/design_code_record.h"

void B_MODSET() {}
