// BDVSRING: designs the support ring of a vertical vessel (support type 3):
// the cross-section type and dimensions from the input or the defaults, then
// up to 20 passes of the ring check B_VSRSTR, enlarging only the dimensions
// the user left open; checks still failing become warnings 472-480 for
// component 125. The final dimensions go to ZTKS(comp::kSupportA), ZOD/ZNO/ZDIMB/ZDIMC of
// slot 121 and ZDIMJ(comp::kRearHeadCover); section 47 holds the last trial.
#pragma once

void BDVSRING();
