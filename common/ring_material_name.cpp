#include "common/ring_material_name.h"

#include "common/run_reset.h"

RingMaterialNameBlock RING_MATERIAL_NAME_BLOCK;

static const RunReset reset_ring_material_name{[] { RING_MATERIAL_NAME_BLOCK = {}; }};
