// The attachment-weld page both U-tube reports print for configuration a.
#pragma once

#include <string_view>

#include "common/fixed_text.h"

// "B_MB0145": the welds that attach the shell and the channel of
// configuration a to the tubesheet, as the analysis sized them for the new
// thicknesses: sketch, dimensions a, b and c ("-" when not above 0), and
// "-" for the fillet leg, which no U-tube sketch sizes. `sketch_label`
// keeps the last label when the stored sketch code has none.
void utube_weld_page(std::string_view destination, FixedText<4>& sketch_label);
