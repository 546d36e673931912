// B_UTSR2: the Division 2 report of the U-tube tubesheet (ASME VIII-2, 4.18).
//   destination  the destination code
//   selector     11 for the single result set; 1 or 2 for the first or
//                second set when input item 331 is 2
// Reads the analysis's UTUBE_DATA and never writes it. Pages: the title and
// sketch pages (RTF output), the design data, the shell and channel
// dimensions, the tube and tubesheet data, the ligament efficiency and the
// effective groove depth (B_RL0099 to B_RL0103); the diameter ratios,
// effective elastic constants, shell and channel coefficients, the
// coefficient F and the moment M* (B_RL0105 to B_RL0116); the moments,
// tubesheet, shell and channel stresses with their checks and the
// loading-case table of a gasketed unit (B_RL0118 to B_RL0127); the
// loading-case tables of an integral shell or channel (B_RL0128 to
// B_RL0133), the tubesheet extension as a flange (B_MB0001) and the untubed
// segment as a flat plate (B_MB0054).
#pragma once

#include <cstdint>
#include <string_view>

void B_UTSR2(std::string_view destination, std::int64_t selector);
