#include "report_sections/main_components/mdmt_pages.h"

void B_OMDMT(std::string_view /*destination*/) {}
