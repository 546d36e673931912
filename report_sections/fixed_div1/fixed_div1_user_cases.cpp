#include "report_sections/fixed_div1/fixed_div1_pages.h"

// The pages of the user's further load cases and the largest required
// thicknesses for the host: not written yet.
void fx_user_case_pages(bool /*pages*/) {}
