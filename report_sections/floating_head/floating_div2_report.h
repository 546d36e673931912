// B_FTSR2: the Division 2 report of one floating-head tubesheet (ASME VIII-2, 4.18).
//   destination  the destination code
//   tubesheet    11 or 12
//   title_flag   the tubesheet section always passes 1
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_FTSR2(std::string_view destination, std::int64_t tubesheet, std::int64_t title_flag);
