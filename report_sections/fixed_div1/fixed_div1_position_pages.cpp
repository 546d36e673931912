#include "report_sections/fixed_div1/fixed_div1_pages.h"

// Nozzle positions, tubesheet metal temperatures and the untubed segment:
// not written yet.
void fx_position_pages() {}
