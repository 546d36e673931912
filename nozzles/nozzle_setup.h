// B_NZSET: sets up the nozzle parameters.
// Not built yet: it does nothing.
#pragma once

void B_NZSET();
