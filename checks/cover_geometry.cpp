#include "checks/cover_geometry.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"

namespace {

struct Backing {
    int flange;
    int cylinder;  // thickness behind the flange
    int cover;     // taken when the cylinder has none; 0: no fallback
};
constexpr Backing kBackings[] = {
    {17, 2, 5}, {18, 3, 6}, {19, 2, 0}, {20, 3, 0}, {21, 1, 0}, {22, 1, 0}, {23, 4, 7},
};

bool has_backing_type(float type) { return type == 16.0f || type == 17.0f || type == 11.0f; }

}  // namespace

void B_COVGEO() {
    for (const Backing& b : kBackings) {
        if (ZMAT(b.flange) <= 0.0f || !has_backing_type(ZTYP(b.flange))) continue;
        float thickness = ZTKS(b.cylinder);
        if (b.cover > 0 && thickness <= 0.0f) thickness = ZTKS(b.cover);
        ZARR17(b.flange) = thickness;
    }

    if (ZOD(comp::kRearTubesheetFlange) > 0.0f && ZDIMH(comp::kShellCoverCylinder) > 0.0f && ZOD(comp::kRearTubesheetFlange) > ZDIMH(comp::kShellCoverCylinder)) {
        CURRENT_COMPONENT() = 18.0f;
        B_MESSAG(msg::kFloatingFlangeWiderThanBore, msg::kWarning, 0, 0, 0, ZOD(comp::kRearTubesheetFlange), ZDIMH(comp::kShellCoverCylinder), 0.0f, 0.0f);
    }

    write_result_real("HdReCovDishRad", ZDIME(comp::kRearHeadCover));
    write_result_real("IFHDishLeverArm", ZDIMF(comp::kRearHeadCover));
}
