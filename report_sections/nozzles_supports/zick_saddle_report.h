// B_OZICK: the Zick saddle pages of the section "DetSupports"; destination:
// the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OZICK(std::string_view destination);
