#include "input/flange_assignment.h"

// Not built yet: the body flanges, components 24 and 25 and the tubesheets
// keep the slots they hold. The input assignment already calls each routine in
// its place.
void B_ASGFLG(const float& /*flange*/, const float& /*bolting*/, const float& /*gasket*/) {}

void B_ASGFLL() {}

void B_ASGC24(std::int64_t /*component*/) {}

void B_ASGTSH(std::int64_t /*component*/) {}
