#include "report_sections/nozzles_supports/lifting_lug_section.h"

void B_OLIFT(std::string_view /*destination*/) {}
