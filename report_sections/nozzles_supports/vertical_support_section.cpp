#include "report_sections/nozzles_supports/vertical_support_section.h"

void B_OVSUP(std::string_view /*destination*/) {}
