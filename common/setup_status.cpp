#include "common/setup_status.h"

#include "common/run_reset.h"

SetupStatusBlock SETUP_STATUS;

static const RunReset reset_setup_status{[] { SETUP_STATUS = {}; }};
