// B_ANSI: selects the standard nozzle flanges.
// Not built yet: it does nothing.
#pragma once

void B_ANSI();
