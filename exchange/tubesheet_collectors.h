// Result collectors of the tubesheets and tubes (B_RTSHT) and the tubesheet
// summary page (B_OTSSUM).
// Not built yet: each does nothing.
#pragma once

void B_RTSHT();
void B_OTSSUM();
