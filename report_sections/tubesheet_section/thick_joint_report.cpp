#include "report_sections/tubesheet_section/thick_joint_report.h"

void B_EXJRPT(std::string_view /*destination*/, std::int64_t /*unread*/, std::int64_t& status) { status = 1; }
