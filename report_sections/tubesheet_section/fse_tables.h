// B_FSETAB: the result tables of a flexible shell element, one column set.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
//   column_set   1 or 2 (any value other than 2 acts as 1)
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_FSETAB(std::string_view destination, std::int64_t unread, std::int64_t column_set);
