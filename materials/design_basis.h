// B_PLSET: the design basis: default values, the exchanger type (EXCHANGER_TYPE)
// and the closure types, and a design code of at least 1.
// Not built yet: it does nothing.
#pragma once

void B_PLSET();
