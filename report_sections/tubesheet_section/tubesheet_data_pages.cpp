#include "report_sections/tubesheet_section/tubesheet_data_pages.h"

void B_DTSDAT(std::string_view /*destination*/, std::int64_t /*unread*/, std::int64_t /*tubesheet*/,
              std::int64_t /*differs*/) {}
