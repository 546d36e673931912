// B_ASGNOZ: the nozzles 61-70 with their parts, the fittings 51-60 and the
// side flange ratings.
#pragma once

void B_ASGNOZ();
