#include "report_sections/fixed_div1/fixed_div1_pages.h"

// Tube, shell, joint-load and flanged-extension pages: not written yet.
void fx_closing_pages_third() {}
