#include "exchange/cylinder_collectors.h"

void B_RCOVC() {}
void B_RKETB() {}
void B_RNOZ() {}
