#include "exchange/flange_collectors.h"

void B_RNZFL() {}
void B_RDOME() {}
void B_RBRFL() {}
