#include "common/end_joints.h"

#include "common/component_master.h"
#include "common/run_reset.h"

PackedRingRating PACKED_RING_RATING;
namespace {
const RunReset reset_packed_ring_rating{[] { PACKED_RING_RATING = {}; }};
}  // namespace

bool stationary_tubesheet_welded_to_shell() {
    if (EXCHANGER_TYPE() == static_cast<float>(exch::kNoBundle)) return false;
    return ZMAT(comp::kFrontTubesheet) > 0.0f && !(ZMAT(comp::kFrontShellFlange) > 0.0f);
}

bool packed_ring_bolting() {
    return ZTYP(comp::kAxialNozzleFlange) == 27.0f && ZMAT(comp::kFrontShellBolting) > 0.0f &&
           !(ZMAT(comp::kRearShellFlange) > 0.0f) && !(ZMAT(comp::kShellCoverFlange) > 0.0f);
}
