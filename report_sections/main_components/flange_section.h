// B_OFLGS: the pages of the section "DetFlanges": the body flanges 17 to 23
// in the order 17, 21, 18, 19, 20, 23, 22, each flange's stored section
// reloaded, its pages written by B_DFLANG (or B_DFLFHD for the flange at the
// floating head) and a component break after it. destination: the
// destination code.
#pragma once

#include <cstdint>
#include <string_view>

void B_OFLGS(std::string_view destination);

// The section's kept page-number and page-count words, passed to the page
// routines; both start at 0 in every run. The count is set before each
// flange to the forms that flange shows.
std::int64_t flange_section_page_number();
std::int64_t flange_section_page_count();
