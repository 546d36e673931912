#include "report_sections/fixed_div1/fixed_div1_report.h"

void B_FXTSR1(std::string_view /*destination*/, std::int64_t /*tubesheet*/, std::int64_t /*differs*/) {}
