// B_ONOZ: the pages of the section "DetNozzles"; destination: the destination
// code; mode 1 reads each nozzle's section from the component store.
// Not built yet: it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

void B_ONOZ(std::string_view destination, std::int64_t mode);
