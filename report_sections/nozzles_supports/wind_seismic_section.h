// B_OWIND: the pages of the section "DetWindSeismic"; destination: the
// destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OWIND(std::string_view destination);
