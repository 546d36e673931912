// B_OLIFT: the pages of the section "DetLiftLugs"; destination: the
// destination code ("D..." print mode: a page heading per position).
// For each lifting-lug position 8, 9 and 10 whose lug section is stored: the
// lug page "B_MA0104" (geometry, materials, loads and capacities with the
// overload verdict) and the weld and pad page "B_MA0105", then a component
// break. A reply "3" leaves at once, "7" goes back to the first page.
#pragma once

#include <string_view>

void B_OLIFT(std::string_view destination);
