#include "materials/material_result.h"

#include "common/run_reset.h"

MaterialResultBlock MATERIAL_RESULT;

static const RunReset reset_material_result{[] { MATERIAL_RESULT = {}; }};
