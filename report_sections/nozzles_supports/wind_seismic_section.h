// B_OWIND: the pages of the section "DetWindSeismic": wind data and load,
// seismic data and forces, the support loads of the unit's orientation,
// volumes, weights and surface areas, and the pages of the second wind and
// seismic method when it gave a load. Reads stored section 129 and the
// weight and volume slots of COMPONENT_MASTER; destination: the destination
// code, handed to every page.
#pragma once

#include <string_view>

void B_OWIND(std::string_view destination);
