#include "bundle/tube_holes.h"

#include <algorithm>
#include <cstdint>

#include "bundle/tube_joint_welds.h"
#include "common/component_master.h"
#include "common/current_area.h"
#include "common/fixed_text.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "pressure_parts/design_conditions.h"
#include "common/whole_number.h"

namespace {

constexpr int kTubeProjections = 37, kTubes = 38, kBaffles = 39, kTieRods = 40, kShellSideEnds = 41,
              kTubeSideEnds = 42, kFrontTubesheet = 11, kRearTubesheet = 12, kFrontCladding = 15;
constexpr std::int64_t kTubeSide = 1;

// Tube hole diameters, TEMA Table RCB-7.21 (inches) and its metric twin
// (millimetres): nominal hole diameter of the standard fit and of the special
// close fit for each nominal tube OD. The metric values are TEMA's own, not
// conversions.
struct TubeHoleRow {
    float od, standard, close;
};
constexpr int kTubeHoleRows = 12;
enum TubeHoleUnits { kInches, kMillimetres };
constexpr TubeHoleRow TUBE_HOLES[2][kTubeHoleRows] = {
  {
    // inches: OD, standard, close
    {0.25f, 0.259f, 0.257f},
    {0.375f, 0.384f, 0.382f},
    {0.5f, 0.510f, 0.508f},
    {0.625f, 0.635f, 0.633f},
    {0.75f, 0.760f, 0.758f},
    {0.875f, 0.885f, 0.883f},
    {1.0f, 1.012f, 1.010f},
    {1.25f, 1.264f, 1.261f},
    {1.5f, 1.518f, 1.514f},
    {2.0f, 2.022f, 2.018f},
    {2.5f, 2.528f, 2.523f},
    {3.0f, 3.033f, 3.027f},
  },
  {
    // millimetres: OD, standard, close
    {6.4f, 6.58f, 6.53f},
    {9.5f, 9.75f, 9.70f},
    {12.7f, 12.95f, 12.90f},
    {15.9f, 16.13f, 16.08f},
    {19.1f, 19.30f, 19.25f},
    {22.2f, 22.48f, 22.43f},
    {25.4f, 25.70f, 25.65f},
    {31.8f, 32.11f, 32.03f},
    {38.1f, 38.56f, 38.46f},
    {50.8f, 51.36f, 51.26f},
    {63.5f, 64.20f, 64.07f},
    {76.2f, 77.04f, 76.89f},
  },
};

// A given fillet may lie this far below the computed one without a warning
// (run length units, as the input gives them).
constexpr float kFilletMargin = 0.1f;
// The tabulated allowable of a welded tube (note G24 or G14) carries the
// longitudinal joint's 0.85; the tube joint rule takes the tube's own.
constexpr float kWeldedTubeFactor = 0.85f;

// The design strength of the joint: set for joint types 5 and 9 only, kept
// through the run for the others.
struct TubeJointWords {
    float design_strength = 0.0f;
};
TubeJointWords TUBE_JOINT_WORDS;
const RunReset reset_tube_joint_words{[] { TUBE_JOINT_WORDS = {}; }};


float property(std::int64_t kind, float material, float temperature) {
    B_MATPRP(kind, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

}  // namespace

void B_TUBHOL() {
    // 1. The area stays set for what follows.
    CURRENT_AREA.area.assign("TUBES");

    // 2-4. The clearance of the first table size not below the tube OD (of the
    // largest size beyond the table), added to the tube's own OD.
    const bool metric = UNIT_SYSTEM_SLOT() > 1.0f;
    const bool close_fit = whole_int(RAW_INPUT(in::kTubeHoleFit)) == 2;
    const float tube_od = ZOD(kTubes);
    float clearance = 0.0f;
    for (const TubeHoleRow& row : TUBE_HOLES[metric ? kMillimetres : kInches]) {
        clearance = (close_fit ? row.close : row.standard) - row.od;
        if (!(row.od < tube_od)) break;
    }
    float hole_diameter = tube_od + clearance;
    // 5. A given hole diameter; the clearance stays the table's.
    if (RAW_INPUT(in::kTubeHoleDiameter) > 0.0f) hole_diameter = RAW_INPUT(in::kTubeHoleDiameter);
    // 6.
    ZARR18(kBaffles) = clearance;
    ZARR19(kBaffles) = hole_diameter;
    ZARR16(kShellSideEnds) = RAW_INPUT(in::kShellEndsWord);
    ZARR16(kTubeSideEnds) = RAW_INPUT(in::kTubeSideEndsWord);

    if (!(ZMAT(kTubes) > 0.0f)) return;

    // 7-9.
    B_CMPSET(kTubes, kTubeSide, 0);
    if (tube_od > ZDIMA(kTubes)) B_MESSAG(msg::kTubeDiameterAbovePitch, msg::kError, 0, 0, 0, tube_od, 0.0f, 0.0f, 0.0f);
    property(prop::kGeneral, ZMAT(kTubes), 0.0f);
    const int material_class = whole_int(MATERIAL_RESULT.words(mres::kClass));
    if (material_class == 1 || material_class == 25)
        B_MESSAG(msg::kTubesOfPipeMaterial, msg::kError, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);

    // 10. Joint types 1 to 3 have no weld.
    const float joint_type = ZDIMD(kTubes);
    float option = RAW_INPUT(in::kTubeJointStrength);
    if (joint_type < 4.0f) return;

    // 11. Weld inputs.
    const float weld_type = ZDIMJ(kTieRods);
    float fillet_given = RAW_INPUT(in::kTubeFilletWeldSize);
    if (fillet_given <= 0.0f && RAW_INPUT(in::kFrontTubeProjection) > 0.0f) fillet_given = RAW_INPUT(in::kFrontTubeProjection);
    const float groove_given = RAW_INPUT(in::kTubeGrooveWeldSize);
    const float od = ZOD(kTubes);
    const float t = ZTKS(kTubes);
    const float tube_temperature =
        ZDIMG(kTubes) > 0.0f ? ZDIMG(kTubes) : std::max(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));

    // 12. Tube allowable.
    float Sa = RAW_INPUT(in::kTubeAllowableStress);
    if (!(Sa > 0.0f)) {
        Sa = property(prop::kAllowable, ZMAT(kTubes), tube_temperature);
        FixedText<3> note;
        float limit = 0.0f, doubled = 0.0f, note_flag = 0.0f;
        B_MATNOT(ZMAT(kTubes), note, limit, Sa, tube_temperature, doubled, note_flag);
        if (note_flag == 1.0f) Sa /= kWeldedTubeFactor;
    }

    // 13. Tube yield strength.
    float Sy = property(prop::kYield, ZMAT(kTubes), tube_temperature);
    if (Sy <= 0.0f) Sy = ZARR27(kTubes);
    if (RAW_INPUT(in::kTubeYieldAtTubesheet) > 0.0f) Sy = RAW_INPUT(in::kTubeYieldAtTubesheet);

    // 14. Tubesheet allowable, of the cladding when it names a material.
    const float tubesheet_material = ZMAT(kFrontCladding) > 100.0f ? ZMAT(kFrontCladding) : ZMAT(kFrontTubesheet);
    const float tubesheet_temperature = ZTYP(slot::kTubesheetShellSide);
    CURRENT_COMPONENT() = static_cast<float>(kFrontTubesheet);
    const float St =
        RAW_INPUT(in::kTubesheetAllowableStress) > 0.0f ? RAW_INPUT(in::kTubesheetAllowableStress) : property(prop::kAllowable, tubesheet_material, tubesheet_temperature);
    if (St == 0.0f) return;

    // 15. Starting weld size: the tube wall, 1.4 t for joint types 5 and 9.
    CURRENT_COMPONENT() = static_cast<float>(kTubes);
    float a = t;
    ZARR20(kTubeSideEnds) = a;
    const int joint = whole_int(joint_type);
    if (joint == 5 || joint == 9) {
        a = 1.4f * t;
        ZARR20(kTubeSideEnds) = a;
        TUBE_JOINT_WORDS.design_strength = RAW_INPUT(in::kTubeJointDesignStrength);
        if (RAW_INPUT(in::kRearEndCode) == 7.0f && whole_int(weld_type) != 4) a = 0.0f;
    }

    // 16. Given sizes are the start (a size given as zero adds nothing).
    const int type = whole_int(weld_type);
    const float fillet_part = std::max(fillet_given, 0.0f), groove_part = std::max(groove_given, 0.0f);
    if (type == 1 && fillet_given > 0.0f) a = fillet_given;
    if (type == 2 && groove_given > 0.0f) a = groove_given;
    if ((type == 3 || type == 4) && (fillet_given > 0.0f || groove_given > 0.0f)) a = fillet_part + groove_part;

    // 17.
    float groove = 0.0f, fillet = 0.0f;
    B_TTSWLD(weld_type, od, t, Sa, St, groove_given, fillet_given, a, tubesheet_temperature, tube_temperature, option,
             groove, fillet, TUBE_JOINT_WORDS.design_strength, Sy);

    // 18-19. The fillet leg of the tube joints; a given one stands, with a
    // warning when it is clearly below the computed one.
    ZDIMG(kTubeProjections) = fillet;
    const float given = RAW_INPUT(in::kFrontTubeProjection) > 0.0f ? RAW_INPUT(in::kFrontTubeProjection) : 0.0f;
    if (option != 3.0f && given > 0.0f && given < fillet && fillet - given > kFilletMargin)
        B_MESSAG(msg::kTubeFilletBelowComputed, msg::kWarning, 0, 0, 0, given, fillet, 0.0f, 0.0f);
    if (RAW_INPUT(in::kFrontTubeProjection) > 0.0f) ZDIMG(kTubeProjections) = RAW_INPUT(in::kFrontTubeProjection);
    else if (RAW_INPUT(in::kFrontTubeProjection) == -1.0f) ZDIMG(kTubeProjections) = 0.0f;

    // 20. The second tubesheet takes the same leg unless it has its own.
    if (ZMAT(kRearTubesheet) > 0.0f && ZDIMI(kTubeProjections) <= 0.0f)
        ZDIMI(kTubeProjections) = ZDIMG(kTubeProjections);
}
