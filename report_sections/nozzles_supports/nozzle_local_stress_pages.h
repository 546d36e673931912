// B_WRCRPT: the local-stress pages of the nozzles (the WRC Bulletin 107
// method) in the section "DetNozzles". For each nozzle 61-70 whose local-stress
// section (nozzle + 127) holds a nonzero stress among words 9-158: seven pages
// (cylinder, sphere) or eight (rectangular attachment on a cylinder), a page
// heading before list positions 1, 3, 5 and 7 when the destination is "DO",
// and a component break between the nozzles of one call. `wrote` is set to 1
// when the pages of at least one nozzle were begun (its caller then writes the
// closing component break), else 0.
#pragma once

#include <cstdint>
#include <string_view>

void B_WRCRPT(std::string_view destination, std::int64_t& wrote);
