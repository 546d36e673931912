#include "report_sections/fixed_div2/fixed_div2_report.h"

void B_FXTSR2(std::string_view /*destination*/, std::int64_t /*tubesheet*/, std::int64_t /*differs*/) {}
