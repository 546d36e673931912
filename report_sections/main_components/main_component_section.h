// B_OMAIN: the pages of the section "DetMainComp"; destination: the
// destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OMAIN(std::string_view destination);
