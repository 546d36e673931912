// B_DMCONE: the pages of the cone in slot component (126, 5, 6 or 7), from
// its stored section: one page for a flat cone (half angle of 70 degrees or
// more), else five: the design by the pressure coefficient, the edge zone,
// the two external-pressure pages of the cylinders and the ring page.
#pragma once

#include <cstdint>
#include <string_view>

void B_DMCONE(std::string_view destination, std::int64_t& component);
