// B_UTSR2: the Division 2 report of the U-tube tubesheet (ASME VIII-2, 4.18).
//   destination  the destination code
//   selector     11 for the single result set; 1 or 2 for the first or
//                second set when input item 331 is 2
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_UTSR2(std::string_view destination, std::int64_t selector);
