// B_NOZZLS: designs the nozzles.
// Not built yet: it does nothing.
#pragma once

void B_NOZZLS();
