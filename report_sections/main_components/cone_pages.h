// B_DMCONE: the pages of the cone in slot component (126, 5, 6 or 7).
#pragma once

#include <cstdint>
#include <string_view>

void B_DMCONE(std::string_view destination, std::int64_t& component);
