#include "checks/material_reconciliation.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/material_replacement.h"
#include "common/run_control.h"
#include "services/message_recorder.h"

void B_VALCHK() {
    for (int c = 1; c <= kComponents; ++c) {
        const float recorded = REINFORCEMENT_MATERIAL(c);
        const float current = ZMAT(c);
        if (!(recorded > 0.0f) || !(current > 0.0f) || recorded == current) continue;
        CURRENT_COMPONENT() = static_cast<float>(c);
        B_MESSAG(msg::kMaterialDiffersFromRecorded, msg::kNote, 0, 0, 0, current, recorded, 0.0f, 0.0f);
        ZMAT(c) = recorded;
    }
}
