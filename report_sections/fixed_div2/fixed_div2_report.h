// B_FXTSR2: the Division 2 code-calculation report of one fixed tubesheet
// (ASME VIII-2, 4.18); it reads its own result sections.
//   destination  the destination code
//   tubesheet    11 or 12
//   differs      1 when the rear tubesheet differs from the front one
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_FXTSR2(std::string_view destination, std::int64_t tubesheet, std::int64_t differs);
