// B_TUBHOL: sets the tube-hole diameters.
// Not built yet: it does nothing.
#pragma once

void B_TUBHOL();
