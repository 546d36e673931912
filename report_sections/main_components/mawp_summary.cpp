#include "report_sections/main_components/mawp_summary.h"

void B_OMAWPS(std::string_view /*destination*/) {}
