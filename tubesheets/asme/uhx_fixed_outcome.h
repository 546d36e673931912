// Whether the last main analysis of a fixed tubesheet gave up at the
// thickness limit. Such a call cleared the side's result tables as it started
// and ended without a design: the tables hold only the trials it gave up on
// (a condition it never reached stays 0) and the side's sections an earlier
// analysis's results (the first calculation of a run that the calculation
// driver restarted, say), so the reports must not present either.
#pragma once

#include <cstdint>

// Side 1 front, 2 rear; 1 = gave up, 0 = not. 0 in every run until a main
// call gives up; the next main call of the side sets it back to 0.
std::int64_t& UHX_SIDE_GAVE_UP(std::int64_t side);
