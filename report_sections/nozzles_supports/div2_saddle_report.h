// B_OSAD2: the Division 2 saddle pages of the section "DetSupports";
// destination: the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OSAD2(std::string_view destination);
