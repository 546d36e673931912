// Result collectors of the fittings (B_RFITS) and the assembly lengths
// (B_RLENS).
// Not built yet: each does nothing.
#pragma once

void B_RFITS();
void B_RLENS();
