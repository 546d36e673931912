#include "report_sections/u_tube/utube_div2_report.h"

void B_UTSR2(std::string_view /*destination*/, std::int64_t /*selector*/) {}
