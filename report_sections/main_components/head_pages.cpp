#include "report_sections/main_components/head_pages.h"

void B_DMHEAD(std::string_view /*destination*/, std::int64_t& /*page_number*/, std::int64_t& /*page_total*/) {}
