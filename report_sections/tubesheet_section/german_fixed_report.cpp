#include "report_sections/tubesheet_section/german_fixed_report.h"

void B_FXTSRD(std::string_view /*destination*/, std::int64_t /*unread*/, std::int64_t /*tubesheet*/,
              std::int64_t /*differs*/) {}
