// B_ASGNOZ: the nozzles 61-70 with their parts, the fittings 51-60, the
// attachments 115 and 116 and the side flange ratings. A present nozzle
// (a diameter and a location) is counted on its side and, when its label row
// has no designator, gets "S1".."S10" or "T1".."T10" by that count.
#pragma once

void B_ASGNOZ();
