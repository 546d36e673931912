#include "common/component_master.h"

#include "common/run_reset.h"

ComponentMasterBlock COMPONENT_MASTER;

// A design never inherits slots from the design before it.
static const RunReset reset_component_master{[] { COMPONENT_MASTER = {}; }};
