#include "common/property_curves.h"

#include "common/run_reset.h"

PropertyCurvesBlock PROPERTY_CURVE_TABLES;

static const RunReset reset_property_curves{[] { PROPERTY_CURVE_TABLES = {}; }};
