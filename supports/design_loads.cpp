#include "supports/design_loads.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "materials/material_records.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kLoadTypes = 10;
// The host marks a value it does not give with -1e35.
constexpr float kMissing = -1.0e35f;

float larger(float a, float b) { return a <= b ? b : a; }

// One input set of the ten load types (first item + n), a missing value as 0.
using LoadSet = float[kLoadTypes + 1];
void read_set(std::int64_t first, LoadSet& set) {
    set[0] = 0.0f;
    for (int n = 1; n <= kLoadTypes; ++n) set[n] = RAW_INPUT(first + n) <= kMissing ? 0.0f : RAW_INPUT(first + n);
}

struct Combination {
    float pressure, force, moment, torsion;
};

}  // namespace

ShellLoadStresses shell_load_stresses(float outside, float corroded_inside, float efficiency, float pressure,
                                      float force, float moment, float torsion, float side) {
    const float d2 = outside * outside - corroded_inside * corroded_inside;
    const float d4 = outside * outside * outside * outside -
                     corroded_inside * corroded_inside * corroded_inside * corroded_inside;
    ShellLoadStresses s;
    s.hoop = pressure / (efficiency * std::log(outside / corroded_inside));
    s.axial = (pressure * corroded_inside * corroded_inside / d2 + 4.0f * force / (kPi * d2) +
               side * 32.0f * moment * outside / (kPi * d4)) /
              efficiency;
    s.shear = 16.0f * torsion * outside / (kPi * d4);
    const float root = std::sqrt((s.hoop - s.axial) * (s.hoop - s.axial) + 4.0f * s.shear * s.shear);
    s.first = 0.5f * (s.hoop + s.axial + root);
    s.second = 0.5f * (s.hoop + s.axial - root);
    s.radial = -pressure / 2.0f;
    s.equivalent = 0.70710677f * std::sqrt((s.first - s.second) * (s.first - s.second) +
                                           (s.second - s.radial) * (s.second - s.radial) +
                                           (s.radial - s.first) * (s.radial - s.first));
    return s;
}

void B_DESLDS() {
    // Pressures in the stress unit (psi; bar and kgf/cm2 to N/mm2 and
    // kgf/mm2); the wind and seismic moments from force x ft or x m to
    // force x in or x mm.
    const float units = UNIT_SYSTEM();
    const float fp = units >= 3.0f ? 0.01f : (units >= 2.0f ? 0.1f : 1.0f);
    const float fm = units >= 2.0f ? 1000.0f : 12.0f;
    const float internal = RAW_INPUT(in::kShellDesignPressure) * fp;
    const float external = -std::fabs(RAW_INPUT(in::kShellExternalPressure) * fp);
    const float additional = ZARR17(comp::kShellSideEnds) * fp;

    LoadSet axial, bending, torsion, shear;
    read_set(2907, axial);
    read_set(2917, bending);
    read_set(2927, torsion);
    read_set(2937, shear);

    // The tables go back as entered; the defaults below are not sent.
    write_result_real_array("DesignLoadBendMoment", &bending[1], kLoadTypes);
    write_result_real_array("DesignLoadTorsMoment", &torsion[1], kLoadTypes);
    write_result_real_array("DesignLoadForces", &axial[1], kLoadTypes);
    std::string names;
    for (int n = 1; n <= kLoadTypes; ++n) names.append(DESCRIPTION_TEXTS(desc::kDesignLoads, n).view());
    write_result_text_array("DesignLoadNames", names, 40, kLoadTypes);
    write_result_real_array("DesignLoadShearForces", &shear[1], kLoadTypes);

    // Dead load: the full weight pressing down unless the user gives one;
    // wind and seismic moments from the wind and seismic loads unless input
    // item 97 is 2 (3 leaves the seismic moment out, 4 the wind moment).
    const float dead = axial[1] != 0.0f ? axial[1] : -ZDIMA(slot::kExchanger);
    float seismic = bending[3];
    float wind = bending[4];
    const float moment_option = RAW_INPUT(in::kLateralLoadBasis);
    if (moment_option != 2.0f) {
        if (wind == 0.0f) wind = ZDIMI(slot::kWindSeismic) * fm;
        if (seismic == 0.0f) seismic = ZDIMJ(slot::kWindSeismic) * fm;
        if (moment_option == 3.0f) seismic = 0.0f;
        if (moment_option == 4.0f) wind = 0.0f;
    }
    const float live = axial[2], snow = axial[5], other = axial[6];

    const bool kettle_shell = ZTYP(comp::kShell) == 60.0f;
    const float outside = kettle_shell ? ZOD(comp::kKettleShell) : ZOD(comp::kShell);
    const float wall = kettle_shell ? ZTKS(comp::kKettleShell) : ZTKS(comp::kShell);
    const float efficiency = ZARR16(cmw::kShellWeldEfficiency) > 0.0f ? ZARR16(cmw::kShellWeldEfficiency) : 1.0f;
    const float corrosion = ZARR17(comp::kShell);
    const float corroded_inside = outside - 2.0f * wall + 2.0f * corrosion;
    const float allowable = MATERIAL_RECORDS.cylinders(1).allowable;

    const float saved = CURRENT_COMPONENT();
    if (!(corroded_inside > 0.0f && corroded_inside < outside)) {
        // The corrosion allowance takes the wall: no stress to check.
        CURRENT_COMPONENT() = comp::kShell;
        B_MESSAG(kDesignLoadWallCorroded, msg::kWarning, 0, 0, 0, corrosion, wall, 0.0f, 0.0f);
        CURRENT_COMPONENT() = saved;
        return;
    }
    if (!(allowable > 0.0f)) {
        // No allowable stress of the shell material: nothing to check against.
        CURRENT_COMPONENT() = comp::kShell;
        B_MESSAG(msg::kDesignLoadWithoutAllowable, msg::kWarning, 0, 0, 0, ZMAT(comp::kShell), 0.0f, 0.0f, 0.0f);
        CURRENT_COMPONENT() = saved;
        return;
    }

    // Condition 1 the internal pressure with the additional pressure;
    // condition 2 the external pressure alone, when there is one.
    const int conditions = external != 0.0f ? 2 : 1;
    for (const float side : {1.0f, -1.0f}) {
        for (int condition = 1; condition <= conditions; ++condition) {
            const float p = condition == 1 ? internal : external;
            const float q = condition == 1 ? additional : 0.0f;
            // ASME Section VIII Division 2, Table 4.1.2, combinations 1 to 8.
            const Combination combinations[8] = {
                {p + q, dead, 0.0f, torsion[1]},
                {p + q, dead + live, 0.0f, torsion[2]},
                {p + q, dead + snow, 0.0f, torsion[3]},
                {0.9f * p + q, dead + 0.75f * live + 0.75f * snow, 0.0f, torsion[4]},
                {0.9f * p + q, dead, larger(wind, 0.7f * seismic), torsion[5]},
                {0.9f * p + q, dead + 0.75f * live + 0.75f * snow, larger(0.75f * wind, 0.525f * seismic), torsion[6]},
                {0.0f, 0.6f * dead, larger(wind, 0.7f * seismic), torsion[7]},
                {-std::fabs(q), dead + other, 0.0f, torsion[8]},
            };
            for (const Combination& c : combinations) {
                const ShellLoadStresses s = shell_load_stresses(outside, corroded_inside, efficiency, c.pressure,
                                                                c.force, c.moment, c.torsion, side);
                if (s.equivalent > allowable) {
                    // The host hears the first case over the allowable.
                    CURRENT_COMPONENT() = comp::kShell;
                    B_MESSAG(msg::kDesignLoadOverstress, msg::kWarning, 0, 0, 0, s.equivalent, allowable, 0.0f, 0.0f);
                    CURRENT_COMPONENT() = saved;
                    return;
                }
            }
        }
    }
}
