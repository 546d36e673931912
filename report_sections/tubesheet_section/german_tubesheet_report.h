// B_TSRAD: the report of a U-tube or floating-head tubesheet in the
// German-code notation, from its tubesheet-parameter section (122 for 11, 124
// for 12), which the caller has read into COMPONENT_WORKAREA.
//   destination  the destination code
//   tubesheet    11 or 12
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_TSRAD(std::string_view destination, std::int64_t tubesheet);
