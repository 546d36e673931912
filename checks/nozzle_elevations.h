// B_NOZELV: nozzle elevations; writes ZARR17 of components 49 and 50, which
// with ZARR16 of the same components decide the calculation driver's head
// redo.
// Not built yet: it does nothing.
#pragma once

void B_NOZELV();
