// Result collectors of the supports (B_RSUP2 under design code 2 without the
// saddle option 2, else B_RSUPS) and the lifting lugs (B_RLUGS).
// Not built yet: each does nothing.
#pragma once

void B_RSUP2();
void B_RSUPS();
void B_RLUGS();
