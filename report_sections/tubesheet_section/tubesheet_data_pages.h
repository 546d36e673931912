// B_DTSDAT: the data pages of one tubesheet, from its TEMA section, which the
// caller has read into COMPONENT_WORKAREA.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
//   tubesheet    11 to 14
//   differs      1 when the rear tubesheet differs from the front one
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_DTSDAT(std::string_view destination, std::int64_t unread, std::int64_t tubesheet, std::int64_t differs);
