#include "report_sections/u_tube/utube_div1_report.h"

void B_UTSR1(std::string_view /*destination*/, std::int64_t /*selector*/) {}
