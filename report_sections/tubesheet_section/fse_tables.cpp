#include "report_sections/tubesheet_section/fse_tables.h"

void B_FSETAB(std::string_view /*destination*/, std::int64_t /*unread*/, std::int64_t /*column_set*/) {}
