#include "exchange/name_collectors.h"

void B_NZCNAM() {}
void B_RMATS() {}
void B_RDESG() {}
