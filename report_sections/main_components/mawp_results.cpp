#include "report_sections/main_components/mawp_results.h"

void B_OMAWPT() {}
