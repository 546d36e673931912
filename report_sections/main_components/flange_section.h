// B_OFLGS: the pages of the section "DetFlanges"; destination: the
// destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OFLGS(std::string_view destination);
