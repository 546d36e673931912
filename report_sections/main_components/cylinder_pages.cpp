#include "report_sections/main_components/cylinder_pages.h"

void B_DMCOMP(std::string_view /*destination*/, std::int64_t& /*mode*/, std::int64_t& /*component*/) {}
