// B_TSRCMP: the summary pages of one tubesheet, from its TEMA section, which
// the caller has read into COMPONENT_WORKAREA.
//   destination  the destination code
//   tubesheet    11, 13 or 12
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_TSRCMP(std::string_view destination, std::int64_t tubesheet);
