// B_EXJRPT: the report of a thick expansion joint.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
//   status       0 when the joint's section was read, 1 when it was never
//                stored (out)
// Not built yet: it writes nothing and returns status 1, as for a joint
// section never stored.
#pragma once

#include <cstdint>
#include <string_view>

void B_EXJRPT(std::string_view destination, std::int64_t unread, std::int64_t& status);
