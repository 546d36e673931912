#include "report_sections/nozzles_supports/nozzle_section.h"

void B_ONOZ(std::string_view /*destination*/, std::int64_t /*mode*/) {}
