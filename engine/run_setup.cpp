#include "engine/run_setup.h"

// Not built yet: the run reads no interface file so far.
void KMAIN() {}
