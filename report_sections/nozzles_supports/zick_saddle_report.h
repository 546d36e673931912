// B_OZICK: the saddle pages of the section "DetSupports" of a horizontal
// unit, from the supports' stored section 47: four pages of shell, head and
// ring stresses at the two saddles by L. P. Zick's method (left out when the
// Zick analysis did not run or under Division 2 rules), then, for designs by
// the ASME code, five or six pages of the saddle's own design (splitting
// force, base plate, web and gussets, wear plate, anchor bolts).
// destination: the destination code, handed on to the form pages.
#pragma once

#include <string_view>

void B_OZICK(std::string_view destination);
