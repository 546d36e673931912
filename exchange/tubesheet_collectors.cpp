#include "exchange/tubesheet_collectors.h"

void B_RTSHT() {}
void B_OTSSUM() {}
