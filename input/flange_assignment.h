// Body flanges 17-23 with their bolting and gaskets, components 24 and 25, and
// the tubesheets 11 and 12: the input assignment's group routines of these
// families.
#pragma once

#include <cstdint>

// Body flange `flange` with its bolting and gasket components (whole numbers).
void B_ASGFLG(const float& flange, const float& bolting, const float& gasket);
// Which body flanges the end codes need, with their defaults.
void B_ASGFLL();
// Component 24 or 25.
void B_ASGC24(std::int64_t component);
// Tubesheet 11 or 12 with its companions and the run-wide tubesheet items.
void B_ASGTSH(std::int64_t component);
