#include "report_sections/tubesheet_section/double_tubesheet_pages.h"

void B_TSRSUP(std::string_view /*destination*/) {}
