// Result collectors of the cylinders and covers (B_RCOVC), the kettle and belt
// parts (B_RKETB) and the nozzles (B_RNOZ).
// Not built yet: each does nothing.
#pragma once

void B_RCOVC();
void B_RKETB();
void B_RNOZ();
