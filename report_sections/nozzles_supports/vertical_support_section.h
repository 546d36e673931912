// B_OVSUP: the vertical-support pages of the section "DetSupports";
// destination: the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OVSUP(std::string_view destination);
