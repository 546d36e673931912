#include "common/io_units.h"

#include "common/run_reset.h"

IoUnitsBlock IO_UNITS_BLOCK;

static const RunReset reset_io_units{[] { IO_UNITS_BLOCK = {}; }};
