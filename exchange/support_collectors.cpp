#include "exchange/support_collectors.h"

void B_RSUP2() {}
void B_RSUPS() {}
void B_RLUGS() {}
