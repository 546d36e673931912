#include "report_sections/main_components/hydrotest_pages.h"

void B_OHYDRO(std::string_view /*destination*/) {}
