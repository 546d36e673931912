// B_FXTSR1: the Division 1 code-calculation report of one fixed tubesheet
// (UHX-13); it reads its own result sections.
//   destination  the destination code
//   tubesheet    11 or 12
//   differs      1 when the rear tubesheet differs from the front one
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_FXTSR1(std::string_view destination, std::int64_t tubesheet, std::int64_t differs);
