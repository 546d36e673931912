// B_BELRAD: the bellows result pages in the German-code notation, from the
// tubesheet-parameter section of the front tubesheet, which the caller has
// read into COMPONENT_WORKAREA; destination: the destination code.
// Not built yet: it does nothing.
#pragma once

#include <string_view>

void B_BELRAD(std::string_view destination);
