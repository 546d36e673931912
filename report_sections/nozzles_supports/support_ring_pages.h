// B_SUPRP3: the "DetSupports" pages of a vertical unit on a support ring:
// ring data, allowable stress and section resistances, allowable ring load,
// the largest moments and force around the ring and, for the built-up
// sections, the buckling check of the gusset plates. Reads the 63 ring
// results straight from the first record of stored section 47; a section
// never stored gives no page. destination: the destination code; length:
// its length (3).
#pragma once

#include <cstdint>
#include <string_view>

void B_SUPRP3(std::string_view destination, std::int64_t length);
