#include "report_sections/tubesheet_section/tubesheet_summary_pages.h"

void B_TSRCMP(std::string_view /*destination*/, std::int64_t /*tubesheet*/) {}
