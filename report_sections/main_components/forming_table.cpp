#include "report_sections/main_components/forming_table.h"

void B_OFORMS(std::string_view /*destination*/) {}
