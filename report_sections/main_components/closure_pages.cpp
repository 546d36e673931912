#include "report_sections/main_components/closure_pages.h"

void B_DMFLAT(std::string_view /*destination*/, std::int64_t& /*component*/) {}
void B_DMFHCV(std::string_view /*destination*/, std::int64_t& /*page_number*/, std::int64_t& /*page_total*/,
              std::int64_t& /*mode*/) {}
void B_DMEND1(std::string_view /*destination*/, std::int64_t& /*page_number*/, std::int64_t& /*page_total*/) {}
