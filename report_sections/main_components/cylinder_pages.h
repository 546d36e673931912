// B_DMCOMP: the pages of the cylinders 1, 127, 2, 3, 4 and the tubes (38),
// one page a component or four when its side is under external pressure,
// with a component break between components. mode 1 reloads each
// component's stored section first; component is unused in mode 1.
#pragma once

#include <cstdint>
#include <string_view>

void B_DMCOMP(std::string_view destination, std::int64_t& mode, std::int64_t& component);
