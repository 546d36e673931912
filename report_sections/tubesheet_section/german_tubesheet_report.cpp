#include "report_sections/tubesheet_section/german_tubesheet_report.h"

void B_TSRAD(std::string_view /*destination*/, std::int64_t /*tubesheet*/) {}
