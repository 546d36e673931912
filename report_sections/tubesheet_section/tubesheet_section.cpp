#include "report_sections/tubesheet_section/tubesheet_section.h"

void B_OTSHT(std::string_view /*destination*/) {}
