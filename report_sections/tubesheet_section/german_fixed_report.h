// B_FXTSRD: the report of one fixed tubesheet in the German-code notation.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
//   tubesheet    11 or 12
//   differs      1 when the rear tubesheet differs from the front one
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_FXTSRD(std::string_view destination, std::int64_t unread, std::int64_t tubesheet, std::int64_t differs);
