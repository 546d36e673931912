// The formed-head pages of the section "DetMainComp".
// B_DMHEAD: the pages of the formed heads 5, 6, 7 and 126 (internal
//   pressure, external pressure when the head has one, test condition and
//   dimensions); it recomputes the closure page total on every call and
//   advances the closure page number when it lists a head.
// B_DMHDPG: the three pages of the dished rear cover of a unit whose rear-head
//   code lies from 51 to 63 (component 6), on the formed-head forms; it leaves
//   the closure page pair as it finds it.
#pragma once

#include <cstdint>
#include <string_view>

void B_DMHEAD(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total);
void B_DMHDPG(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total);
