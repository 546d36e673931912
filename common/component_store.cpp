#include "common/component_store.h"

#include "common/run_reset.h"

ComponentBufferBlock COMPONENT_RECORD_BLOCK;
ComponentBufferBlock COMPONENT_WORKAREA_BLOCK;
DskioIndexBlock DSKIO_INDEX;

namespace {
float store_ready_word = 0.0f;
}  // namespace

float& STORE_READY_WORD() { return store_ready_word; }

// Each run has its own scratch file, so its sections start unstored: a section
// of an earlier run can never be read back as this run's.
static const RunReset reset_component_store_blocks{[] {
    COMPONENT_RECORD_BLOCK = {};
    COMPONENT_WORKAREA_BLOCK = {};
    DSKIO_INDEX = {};
    store_ready_word = 0.0f;
}};
