#include "report_sections/tubesheet_section/bellows_report.h"

void B_BELRPT(std::string_view /*destination*/) {}
