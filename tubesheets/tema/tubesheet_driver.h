// B_TSDRV: designs the tubesheets. flag (in and out): the fixed-tubesheet and
// the stationary-tubesheet drivers set it to 1 when their analysis has
// thickened a neighbouring part; a pass where neither runs leaves the
// caller's value.
// Not built yet: it does nothing.
#pragma once

#include <cstdint>

void B_TSDRV(std::int64_t& flag);
