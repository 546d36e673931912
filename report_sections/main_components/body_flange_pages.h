// B_DFLANG: the calculation pages of one body flange in the section
// "DetFlanges", from its stored section (already in COMPONENT_WORKAREA):
// the flange data page ("B_DN0002") and the bolting page ("B_DN0025" for
// bolting option 2, else "B_DN0003") on one report page; for flange type 31
// then the ring page "B_DN0054" and the ring-thickness page "B_DN0024", each
// on a report page of its own. destination: the destination code; position:
// 1 to 7 (the flange is component position + 16); page_number may be raised
// or stepped, page_count is only printed.
// The ring, hub and stress pages of the other flange types are not built yet.
#pragma once

#include <cstdint>
#include <string_view>

void B_DFLANG(std::string_view destination, float position, std::int64_t& page_number,
              const std::int64_t& page_count);
