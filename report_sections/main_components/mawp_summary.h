// B_OMAWPS: the MAWP summary pages of the section "DetMAWP-MDMT-HY";
// destination: the 3-character destination code ("DO ").
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_OMAWPS(std::string_view destination);
