// B_FSERPT: the data and stress summary of a flexible shell element.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_FSERPT(std::string_view destination, std::int64_t unread);
