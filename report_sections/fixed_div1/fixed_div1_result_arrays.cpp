#include "report_sections/fixed_div1/fixed_div1_pages.h"

// The 19 per-case arrays of the analysis for the host: not written yet.
void fx_result_arrays() {}
