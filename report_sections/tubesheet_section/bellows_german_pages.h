// B_BELRAD: the seven result pages of the shell expansion joint in the
// German-code notation ("B_DN0094" to "B_DN0100"), from words 201-314 of the
// tubesheet-parameter section of the front tubesheet, which the caller has
// read into COMPONENT_WORKAREA; destination: the destination code. In print
// mode the pages are written once, in order, with headings before pages 1, 3
// and 6; otherwise the viewer's reply steps through them in a ring.
#pragma once

#include <string_view>

void B_BELRAD(std::string_view destination);

// The page (1 to 7) shown after page `page` on the viewer's `reply`, or 0
// when the routine ends: "3" ends, "7" goes back (page 1 to page 7), "8" on
// page 7 starts again at page 1, any other reply goes on, and after page 7
// ends. In print mode the reply is blank: pages 1 to 7 once.
int bellows_german_next_page(int page, char reply);
