// B_OMDMT: the MDMT pages; destination: the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OMDMT(std::string_view destination);
