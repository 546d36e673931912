// B_OHYDRO: the hydrotest pages; destination: the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OHYDRO(std::string_view destination);
