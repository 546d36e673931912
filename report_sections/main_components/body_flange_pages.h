// B_DFLANG: the calculation pages of one body flange in the section
// "DetFlanges", from its stored section (already in COMPONENT_WORKAREA):
// the flange data page ("B_DN0002") and the bolting page ("B_DN0025" for
// bolting option 2, else "B_DN0003") on one report page; for flange type 31
// then the ring page "B_DN0054" and the ring-thickness page "B_DN0024", each
// on a report page of its own; for the other types the ring thickness with
// its formula ("B_DN0031" welded types 11 to 23, "B_DN0021" the others), the
// hub ("B_DN0034" above 1000 mm inside diameter, else "B_DN0004"; not for the
// welded types), the forces ("B_DN0026"), bolt diameters and lever arms
// ("B_DN0027"), the moments and stresses ("B_DN0032" welded; "B_DN0029"
// from 1000 mm, else "B_DN0028") and the last check ("B_DN0033" of the
// welded types' dimensions, else the stiffness "B_DN0030"), two forms to a
// report page. destination: the destination code; position: 1 to 7 (the
// flange is component position + 16); page_number may be raised or stepped,
// page_count is only printed.
#pragma once

#include <cstdint>
#include <string_view>

void B_DFLANG(std::string_view destination, float position, std::int64_t& page_number,
              const std::int64_t& page_count);

// The forms B_DFLANG shows with page fields for the flange whose section is
// in the work area: 2 for a loose ring flange (its ring forms carry none),
// 7 for the welded group (no hub form), else 8. The flange section passes it
// as the page count; in print mode the forms are numbered 1 to this count.
std::int64_t body_flange_form_count();
