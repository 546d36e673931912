#include "report_sections/nozzles_supports/zick_saddle_report.h"

void B_OZICK(std::string_view /*destination*/) {}
