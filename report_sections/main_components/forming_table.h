// B_OFORMS: the forming table; destination: the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OFORMS(std::string_view destination);
