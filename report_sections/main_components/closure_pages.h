// Closure pages outside the formed heads:
// B_DMFLAT: the page of the flat end in slot component (5 or 6).
// B_DMFHCV: the design, test and detail pages of the floating-head cover,
//   numbered from the closure page pair; mode 1 reloads the stored section.
// B_DMEND1: the page of each type-1 closure among 5, 6 and 7.
// high_pressure_closure_page: the high-pressure closure of front head type
//   34 (section 200) in the front head cover's place: each rule that sizes
//   it, the size built and the pressure it holds, and its MAWP.
#pragma once

#include <cstdint>
#include <string_view>

void B_DMFLAT(std::string_view destination, std::int64_t& component);
void B_DMFHCV(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total,
              std::int64_t& mode);
void high_pressure_closure_page(std::string_view destination);
void B_DMEND1(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total);
