#include "exchange/result_handback.h"

// Not built yet.
void B_RESULTS() {}
