// The result hand-back, the last step of a run (after the output driver and
// the host's end-of-calculation service), for every exchanger type:
//   B_RESFLG  the seven body-flange positions ("ArFlg...", one element per
//             position, 0 for an absent flange) and "BundleRemSpace"
//   B_RESGEO  the geometry the host draws: shell and head diameters,
//             baffles, the tube layout row by row (the empty rows at its
//             ends removed, in TUBE_LAYOUT_RESULT itself), tie rods, sealing
//             strips, shell nozzles, impingement plate and pass ribs
#pragma once

// B_RESFLG, then B_RESGEO.
void B_RESULTS();
void B_RESFLG();
void B_RESGEO();
