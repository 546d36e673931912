#include "exchange/fitting_collectors.h"

void B_RFITS() {}
void B_RLENS() {}
