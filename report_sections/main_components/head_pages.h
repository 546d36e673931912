// B_DMHEAD: the pages of the formed heads 5, 6, 7 and 126; it recomputes the
// closure page total on every call and advances the closure page number
// when it lists a head.
#pragma once

#include <cstdint>
#include <string_view>

void B_DMHEAD(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total);
