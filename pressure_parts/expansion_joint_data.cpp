#include "pressure_parts/expansion_joint_data.h"

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/design_condition.h"
#include "common/run_control.h"
#include "pressure_parts/design_conditions.h"
#include "pressure_parts/end_openings.h"
#include "common/whole_number.h"

void B_EXJDAT(const std::int64_t& component) {
    const AreaScope area("EXJD");
    const auto c = static_cast<int>(component);
    auto w = [](int word) -> float& { return COMPONENT_RECORD(word); };

    // 2. An outer cylinder without diameter is 12 in over the shell.
    if (ZTYP(c) >= 96.0f && !(ZOD(c) > 0.0f)) ZOD(c) = ZOD(comp::kShell) + 12.0f * LENGTH_PER_INCH();
    if (!(ZOD(c) > 0.0f)) return;
    // 3. Its body as a cylinder.
    CURRENT_COMPONENT() = static_cast<float>(c);
    B_CMPSET(component, 0, 0);

    // 4. Its closure plates.
    if (ZTYP(c) == 96.0f || ZTYP(c) == 97.0f) {
        auto closure_type = whole_number(ZDIMI(c));
        const float required = w(dcb::kRequiredThickness) > w(dcb::kExtRequiredThickness)
                                   ? w(dcb::kRequiredThickness)
                                   : w(dcb::kExtRequiredThickness);
        B_EXJCLO(ZOD(comp::kShell), ZOD(c), ZTKS(comp::kShell), w(dcb::kThickness), required, ZMAT(c),
                 SS_DESIGN_PRESSURE(), w(dcb::kStrength), RUN_CONTROL(rc::kRound1), w(dcb::kClosureFormula),
                 w(dcb::kClosureTwiceRequired), w(dcb::kClosureRequired), w(dcb::kClosurePlate),
                 w(dcb::kClosureWidth), ZDIMA(slot::kShellSide), closure_type, ZDIMJ(c - 2));
    }
    // 5. What the component takes back; given plate and body walls win.
    const int given_slot = c == 115 ? 113 : 114;
    ZDIMC(c) = w(dcb::kClosurePlate);
    if (ZDIMJ(given_slot) > 0.0f) ZDIMC(c) = w(dcb::kClosurePlate) = ZDIMJ(given_slot);
    ZTKS(c) = w(dcb::kThickness);
    if (ZDIMI(given_slot) > 0.0f) ZTKS(c) = w(dcb::kThickness) = ZDIMI(given_slot);
    ZDIMK(slot::kWindSeismic) = ZMAT(comp::kJointPartA);

    // 6.
    std::int64_t not_stored = 0;
    DSKIO(2, 1, 2, c, not_stored);
}
