// B_NOZORI: nozzle orientations, layout notes and bellows limits.
// Not built yet: it does nothing.
#pragma once

void B_NOZORI();
