#include "report_sections/floating_head/floating_div1_report.h"

void B_TSRUHX(std::string_view /*destination*/, std::int64_t /*tubesheet*/, std::int64_t /*title_flag*/) {}
