// B_WRCGEN: local stresses of nozzle loads by the WRC bulletin method; reads
// ZARR20 of slot 130 (1 for load method 6).
// Not built yet: it does nothing.
#pragma once

void B_WRCGEN();
