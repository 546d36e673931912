#include "report_sections/main_components/cone_pages.h"

void B_DMCONE(std::string_view /*destination*/, std::int64_t& /*component*/) {}
