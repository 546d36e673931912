// B_TSRCMP: the summary pages of one removable tubesheet (U-tube and
// floating-head units, TEMA RCB-7), from its TEMA section, which the caller
// has read into COMPONENT_WORKAREA: materials, pressures, dimensions and
// allowable, the bolting values when the tubesheet carries them, the
// thickness check and the effective pressures.
//   destination  the destination code (beginning "D": a heading before
//                every second page)
//   tubesheet    11, 13 or 12, also the section number
// A thickness below either required thickness is marked on the check page
// and, unless ZDIMI of slot 123 is 1, warned by message 197 for the
// tubesheet; CURRENT_COMPONENT is left as it was.
#pragma once

#include <cstdint>
#include <string_view>

void B_TSRCMP(std::string_view destination, std::int64_t tubesheet);
