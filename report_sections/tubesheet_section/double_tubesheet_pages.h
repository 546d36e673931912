// B_TSRSUP: the supplementary pages of double tubesheets, from the results of
// the double-tubesheet thermal step; destination: the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_TSRSUP(std::string_view destination);
