// B_OMAIN: the pages of the section "DetMainComp": cylinders, cones, flat
// ends, formed heads, the floating-head cover and type-1 closures, with a
// component break after each group. destination: the destination code.
#pragma once

#include <cstdint>
#include <string_view>

void B_OMAIN(std::string_view destination);

// The closure page number and total shared by the formed-head,
// floating-head-cover and type-1 closure pages; both start at 0 in every run.
std::int64_t main_section_closure_page();
std::int64_t main_section_closure_total();
