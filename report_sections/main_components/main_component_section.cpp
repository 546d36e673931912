#include "report_sections/main_components/main_component_section.h"

void B_OMAIN(std::string_view /*destination*/) {}
