// B_UTSR1: the Division 1 report of the U-tube tubesheet (ASME VIII-1 UHX-12).
//   destination  the destination code, handed to every form page
//   selector     11 for the governing condition; 1 or 2 for the condition
//                printed when input item 331 is 2 (one call each)
// Reads the analysis's UTUBE_DATA and never writes it. Pages: the title and
// sketch pages (RTF output), design data, the tubesheet-to-shell weld, the
// shell and channel dimensions (and a conical channel), tubes and tubesheet,
// the effective constants and pressure moments, the integral-shell and
// integral-channel coefficients, F and M*, the moments, the bending, shear,
// shell and channel checks (B_MB0122 to B_MB0159), the extension as a flange
// (B_MB0001) and the untubed segment (B_MB0054); warnings 793, 780 (a shell
// or channel stress above its allowable) and 971 (a channel shorter than its
// band).
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

void B_UTSR1(std::string_view destination, std::int64_t selector);

// B_SKLTR: the label of attachment sketch `code` (0 to 13): 0 and 3 "c)",
// 1 "a)", 2 "b)", 4 "d)", 5 "e-1)", 6 "e-2)", 7 "f)" ... 13 "l)",
// left-justified and blank-filled; any other code leaves `label` as it was.
void B_SKLTR(std::int64_t code, FixedText<4>& label);
