#include "report_sections/tubesheet_section/fse_summary.h"

void B_FSERPT(std::string_view /*destination*/, std::int64_t /*unread*/) {}
