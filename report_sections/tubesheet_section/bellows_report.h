// B_BELRPT: the report of a bellows expansion joint; destination: the
// destination code. It writes no component break of its own.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_BELRPT(std::string_view destination);
