#include "report_sections/main_components/floating_head_flange_pages.h"

void B_DFLFHD(std::string_view /*destination*/, std::int64_t& /*page_number*/, std::int64_t& /*page_count*/) {}
