#include "checks/tube_layout_save.h"

void B_TLSAVE() {}
