#include "report_sections/main_components/flange_section.h"

void B_OFLGS(std::string_view /*destination*/) {}
