#include "report_sections/fixed_div1/fixed_div1_pages.h"

// The UHX-13 steps of the controlling load case, geometry to tube stresses:
// not written yet.
void fx_calculation_pages_first() {}
