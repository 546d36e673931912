// B_WRCRPT: the local-stress pages of the nozzles (the WRC method) in the
// section "DetNozzles"; destination: the destination code; `wrote` is set
// to 1 when it wrote pages (its caller then writes a component break), else 0.
// Not built yet: it writes nothing and sets `wrote` to 0.
#pragma once

#include <cstdint>
#include <string_view>

void B_WRCRPT(std::string_view destination, std::int64_t& wrote);
