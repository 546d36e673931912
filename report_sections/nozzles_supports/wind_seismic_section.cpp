#include "report_sections/nozzles_supports/wind_seismic_section.h"

void B_OWIND(std::string_view /*destination*/) {}
