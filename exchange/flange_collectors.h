// Result collectors of the nozzle flanges (B_RNZFL), the domes (B_RDOME) and
// the two extra body flanges (B_RBRFL).
// Not built yet: each does nothing.
#pragma once

void B_RNZFL();
void B_RDOME();
void B_RBRFL();
