// B_OSAD2: the pages of the saddle check of a horizontal vessel on two
// saddles by ASME VIII-2 4.15 (forms B_NP0001 to B_NP0021) in the section
// "DetSupports", both saddles side by side, from SADDLE_RESULTS as the last
// check left it; no heading, no component break. destination: the
// destination code, handed to every page.
#pragma once

#include <string_view>

void B_OSAD2(std::string_view destination);
