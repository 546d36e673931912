// B_TSRAD: the report of a U-tube or floating-head tubesheet in the
// German-code notation (AD 2000-Merkblatt B5), from its tubesheet-parameter
// section (122 for 11, 124 for 12), which the caller has read into
// COMPONENT_WORKAREA: the plate thickness by the coefficient formula, the
// tube joint, the tube buckling check and the pressure forces on the tubes.
//   destination  the destination code: beginning "D", the four pages in
//                order with a heading before pages 1 and 3; otherwise each
//                page is shown and the reply picks the next
//   tubesheet    11 or 12
// A kind (record 2 word 53) other than 1 (U-tube rear heads) or 2 (floating
// heads) writes pages 1 and 2 only.
#pragma once

#include <cstdint>
#include <string_view>

void B_TSRAD(std::string_view destination, std::int64_t tubesheet);

// The page after `page` of a report of `count` pages: in print mode the next
// one (0 after the last); in the viewer by the reply, "8" the next (the first
// after the last), "7" the one before (the last before the first), "3" the
// end (0), anything else the same page again, except on the last page,
// where it ends the report.
std::int64_t german_report_next_page(std::string_view destination, std::int64_t page, std::int64_t count,
                                     char reply);
