#include "report_sections/nozzles_supports/div2_saddle_report.h"

void B_OSAD2(std::string_view /*destination*/) {}
