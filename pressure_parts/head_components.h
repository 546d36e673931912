// B_FRHEAD and B_REHEAD: design the front and the rear head components; they
// also leave in ZARR16 of components 49 and 50 what decides the calculation
// driver's head redo.
// Not built yet: each does nothing.
#pragma once

void B_FRHEAD();
void B_REHEAD();
