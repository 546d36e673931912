#include "report_sections/fixed_div1/fixed_div1_pages.h"

// Materials and design data, shell and channel, tubes and the result set
// shown: not written yet.
void fx_data_pages() {}
