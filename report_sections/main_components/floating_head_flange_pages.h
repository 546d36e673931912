// B_DFLFHD: the pages of the flange at the floating head (position 2 of a
// floating-head unit) in the section "DetFlanges"; destination, then the
// section's page-number and page-count words.
// Not built yet: it writes nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_DFLFHD(std::string_view destination, std::int64_t& page_number, std::int64_t& page_count);
