// B_OVSUP: the "DetSupports" pages of a vertical unit on supports: a support
// ring (input item 1301 = 3) goes to B_SUPRP3; lugs get five pages from
// stored section 47 (data, local-stress parameters, membrane stresses,
// bending and total stresses, base plate and gusset plates), none when the
// section holds no pad thickness. destination: the destination code.
#pragma once

#include <string_view>

void B_OVSUP(std::string_view destination);
