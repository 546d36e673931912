// B_DFLFHD: the pages of the flange at the floating head (position 2 of a
// floating-head unit) in the section "DetFlanges", from stored section 18
// (already in COMPONENT_WORKAREA): design data and materials ("B_DN0048"),
// dimensions and forces ("B_DN0052"), bolting ("B_DN0049"), ring and cover
// attachment with the ring moments ("B_DN0050"), ring stresses and rotation
// ("B_DN0051"), and, when the arrangement has a further ring (component 25)
// with a material, that ring's data ("B_DN0054") and thickness ("B_DN0024");
// two forms to a report page. destination, then the section's page-number
// and page-count words (the page number changes only on viewer replies).
#pragma once

#include <cstdint>
#include <string_view>

void B_DFLFHD(std::string_view destination, std::int64_t& page_number, std::int64_t& page_count);

// The forms B_DFLFHD shows with page fields for the flange whose section is
// in the work area: 7 with a further ring, else 5.
std::int64_t floating_head_flange_form_count();
