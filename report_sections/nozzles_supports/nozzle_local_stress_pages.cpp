#include "report_sections/nozzles_supports/nozzle_local_stress_pages.h"

void B_WRCRPT(std::string_view /*destination*/, std::int64_t& wrote) { wrote = 0; }
