// B_NZLDET: nozzle external loads by the default method.
// Not built yet: it does nothing.
#pragma once

void B_NZLDET();
