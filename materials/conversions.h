// Temperature conversion between degrees F and C, and recognition of a
// diameter as a standard pipe size.
#pragma once

#include <cstdint>

// B_TCONV: `temperature` converted by `switch_value`: above 1 from degrees C
// to F (T x 1.8 + 32), 1 or less from F to C ((T - 32) / 1.8). Callers pass 1
// for F to C and 2 for C to F.
float B_TCONV(const float& temperature, const float& switch_value);

// B_PIPSIZ: recognises `diameter` (in the run's length unit) as a standard
// pipe size, by its nominal size or its outside diameter (the outside
// diameter first when `option` is above 0), and in metric runs by the ISO
// outside diameters. On a match `size` is the standard outside diameter in the
// run's length unit (the ISO diameter itself on an ISO match) and `row` its
// row (1..31, or 1..22 for ISO). Without a match `size` is the diameter and
// `row` the next larger size, 0 above the largest.
void B_PIPSIZ(const float& diameter, const std::int64_t& option, float& size, std::int64_t& row);

// True when B_PIPSIZ finds `diameter` among the standard sizes (an ISO
// diameter in metric runs, a nominal size or a standard outside diameter).
bool is_standard_pipe_size(const float& diameter, const std::int64_t& option);
