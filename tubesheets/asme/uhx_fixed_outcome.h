// Whether the last main analysis of a fixed tubesheet gave up at the
// thickness limit. Such a call cleared the side's result tables as it started
// and no pass of it stored the side's sections, so whatever the sections hold
// belongs to an earlier analysis (the first calculation of a run that the
// calculation driver restarted, say): the reports must not present it.
#pragma once

#include <cstdint>

// Side 1 front, 2 rear; 1 = gave up, 0 = not. 0 in every run until a main
// call gives up; the next main call of the side sets it back to 0.
std::int64_t& UHX_SIDE_GAVE_UP(std::int64_t side);
