#include "report_sections/tubesheet_section/bellows_german_pages.h"

void B_BELRAD(std::string_view /*destination*/) {}
