// The two lines of the fixed tubesheet's shell-check pages that show the
// tubesheet design driver's shell-stress check (the shell-overstress message)
// for both conditions: the report prints the results of one condition, while
// the driver checks the shell total stress of every load case of both.
#pragma once

#include <cstdint>

#include "common/check_outcome.h"

class FramePage;

// For the corroded, then the uncorroded condition of `side` (1 front, 2
// rear): the load case of the largest shell total stress, that stress with
// its relation, the limit and the mark (five fields a line; dashes, a blank
// relation and no mark for a condition that has no shell stress). Returns
// the worse outcome of the two lines, for the page's legend.
CheckOutcome shell_overstress_lines(FramePage& page, std::int64_t side);
