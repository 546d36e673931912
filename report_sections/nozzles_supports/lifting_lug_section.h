// B_OLIFT: the pages of the section "DetLiftLugs"; destination: the
// destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OLIFT(std::string_view destination);
