#include "report_sections/fixed_div1/fixed_div1_pages.h"

// Pressures, temperatures, tubesheet stresses and required thicknesses of the
// load cases: not written yet.
void fx_closing_pages_first() {}
