// Result collectors of the supports and lifting lugs, run by the output
// driver after the tubesheets. Exactly one of the two support twins runs:
// B_RSUP2 under design code 2 (unless input item 209 is 2), B_RSUPS in every
// other case. Both write the base-plate, gusset and bolt-hole keys, on
// saddles (ZDIMC(slot::kExchanger) = 1) the saddle keys and stress items (first saddle,
// second saddle, allowable; the third unit letter "*" marks an overstress,
// tensile or compressive), on a vertical vessel (2) the wear plate, and the
// wind and seismic moments:
//   B_RSUP2  stresses of the stored saddle section 47 as calculated, keys
//            ending "CO"; nothing at all when section 47 was never stored
//   B_RSUPS  stresses of section 47 in the run's stress unit, or those of
//            the Division 2 saddle check (SADDLE_RESULTS)
//   B_RLUGS  the lifting lugs of positions 1 to 3 (sections 8, 9, 10)
#pragma once

void B_RSUP2();
void B_RSUPS();
void B_RLUGS();
