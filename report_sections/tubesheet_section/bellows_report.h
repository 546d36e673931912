// B_BELRPT: the pages of the bellows expansion joint (component 117) by
// ASME VIII-1 Appendix 26, from its section 118: the unreinforced (type 3),
// reinforced (type 4) or toroidal (type 6) page set under one heading and
// the further headings of the set; destination: the destination code. Any
// other type (a section never stored reads as type 0) writes the heading
// alone. For type 3 it leaves word 164 (Sr) of COMPONENT_WORKAREA at 0. It
// writes no component break of its own and ignores the viewer's reply.
#pragma once

#include <string_view>

void B_BELRPT(std::string_view destination);
