#include "report_sections/fixed_div1/fixed_div1_pages.h"

// Tube, shell, band, elastic-plastic and pressure-term tables of the load
// cases: not written yet.
void fx_closing_pages_second() {}
