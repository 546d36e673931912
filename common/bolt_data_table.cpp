#include "common/bolt_data_table.h"

#include "common/run_reset.h"

BoltDataTableBlock BOLT_DATA_TABLE;

static const RunReset reset_bolt_data_table{[] { BOLT_DATA_TABLE = {}; }};
