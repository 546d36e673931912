// B_OTSHT: the pages of the section "DetTubesheets"; destination: the
// destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OTSHT(std::string_view destination);
