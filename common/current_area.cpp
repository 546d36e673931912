#include "common/current_area.h"

#include "common/run_reset.h"

CurrentAreaBlock CURRENT_AREA;

static const RunReset reset_current_area{[] { CURRENT_AREA = {}; }};
