#include "checks/lifting_lugs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/lifting_lug_record.h"
#include "common/part_checks.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"

namespace {

float& word(int n) { return COMPONENT_RECORD(n); }

constexpr float kSixteenth = 0.0625f;  // in
constexpr int kThickeningLimit = 2000;  // 125 in of thickening

// Standard plate lugs: thickness (in), load limit per lug (lbf), companion
// size (in), and the geometry that goes with each table (in).
struct LugRow {
    float thickness, load_limit, companion;
};
struct LugTable {
    LugRow rows[6];
    float hole_height, hole_radius, eye_radius, base;
};
constexpr LugTable kLugTables[2] = {
    {{{0.25f, 2770, 0.25f}, {0.3125f, 3470, 0.25f}, {0.375f, 4160, 0.3125f}, {0.4375f, 4850, 0.3125f},
      {0.5f, 5550, 0.375f}, {0.625f, 7000, 0.4375f}},
     2.5f, 0.75f, 2.25f, 4.5f},
    {{{0.5f, 7900, 0.375f}, {0.625f, 9850, 0.4375f}, {0.75f, 11820, 0.5f}, {0.875f, 13790, 0.625f},
      {1.0f, 15760, 0.6875f}, {1.25f, 19690, 0.875f}},
     3.5f, 1.0625f, 3.1875f, 6.375f},
};

// Default plate of lugs and pads by the code family.
float default_plate() {
    const float family = CODE_FAMILY();
    if (family == 2.0f) return 2203.0f;
    if (family == 3.0f) return 3021.0f;
    if (family == 4.0f) return 24000.0f;
    return 1103.0f;
}

// Property `kind` at the ambient temperature of the run (70 F, 20 C).
float ambient_property(std::int64_t kind, float material) {
    float temperature = UNIT_SYSTEM() == 1.0f ? 70.0f : 20.0f;
    const float none = 0.0f;
    B_MATPRP(kind, material, temperature, none, none);
    return MATERIAL_RESULT.words(mres::kValue);
}

bool failed(CheckOutcome outcome) { return outcome == CheckOutcome::kFailed; }

void warn(std::int64_t number, std::int64_t first, float value1, float value2) {
    B_MESSAG(number, msg::kWarning, first, 0, 0, value1, value2, 0.0f, 0.0f);
}

// Eye capacity of a plate lug; none when the eye radius is not above the
// hole radius (no ligament around the hole).
float eye_capacity(float s, float t, float eye, float hole) {
    const float ligament = eye - hole;
    if (!(ligament > 0.0f)) return 0.0f;
    return s * t / (0.33f / ligament + 0.76f * (eye + hole) / (ligament * ligament));
}

}  // namespace

void B_EMPTY1() {}

void B_LUGMAT(const int& position) {
    if (RAW_INPUT(in::kLiftingLugMaterial) > 100.0f) ZMAT(position) = RAW_INPUT(in::kLiftingLugMaterial);
    if (ZMAT(position) <= 0.0f) ZMAT(position) = default_plate();
    if (RAW_INPUT(in::kLiftingLugNoMaterial) == -1.0f) ZMAT(position) = 0.0f;
}

namespace {

// 1. The record cleared, the entered pad and wall in inches, the allowable
// of the lug and the yield of the wall at ambient temperature, the number of
// lugs and the load per lug (the lifted weight doubled for impact).
float load_per_lug(float vessel_material, float design_temperature, float lifted_weight, float vessel_thickness,
                   int position, float lug_material) {
    const float lpi = LENGTH_PER_INCH();
    std::fill_n(COMPONENT_RECORD_BLOCK.record(1), 500, 0.0f);
    word(llug::kWall) = vessel_thickness / lpi;
    word(llug::kPadMaterial) =
        RAW_INPUT(in::kLiftingLugPadMaterial) > 0.0f ? RAW_INPUT(in::kLiftingLugPadMaterial) : default_plate();
    word(llug::kUserPadThickness) = RAW_INPUT(in::kLiftingLugPadThickness) / lpi;
    word(llug::kUserPadA) = RAW_INPUT(in::kLiftingLugPadA) / lpi;
    word(llug::kUserPadB) = RAW_INPUT(in::kLiftingLugPadB) / lpi;
    word(llug::kTemperature) = design_temperature;

    word(llug::kAllowable) = ambient_property(prop::kAllowable, lug_material) / psi_to_stress_unit();
    word(llug::kWallYield) = ambient_property(prop::kYield, vessel_material) / psi_to_stress_unit();

    word(llug::kLugCount) = 1.0f;
    if (position == 9)
        word(llug::kLugCount) = RAW_INPUT(in::kLiftingLugCount) > 0.0f ? RAW_INPUT(in::kLiftingLugCount) : 2.0f;
    word(llug::kTotalLoad) = 2.0f * lifted_weight / pound_to_force_unit();
    const float load = word(llug::kTotalLoad) / word(llug::kLugCount);
    word(llug::kLoadPerLug) = load;
    return load;
}

// The lug in inches: hole height a, hole radius r, eye radius, base b,
// thickness t; whether the entered base and thickness hold them.
struct LugSize {
    float a = 0, r = 0, eye = 0, b = 0, t = 0;
    bool base_fixed = false, thickness_fixed = false;
};

// 2. Standard size: the first row whose limit the load does not reach.
LugSize standard_size(float load) {
    LugSize z;
    for (const LugTable& table : kLugTables) {
        z.a = table.hole_height;
        z.r = table.hole_radius;
        z.eye = table.eye_radius;
        z.b = table.base;
        const LugRow* row = std::find_if(std::begin(table.rows), std::end(table.rows),
                                         [&](const LugRow& x) { return x.load_limit > load; });
        if (row != std::end(table.rows)) {
            z.t = row->thickness;
            word(llug::kRowLimit) = row->load_limit;
            word(llug::kCompanion) = row->companion;
            break;
        }
    }
    return z;
}

// 3. Dimensions entered replace the standard ones; the largest base is four
// eye radii.
LugSize entered_dimensions(LugSize z, float load) {
    const float lpi = LENGTH_PER_INCH();
    if (RAW_INPUT(in::kLiftingLugDimensionA) > 0.0f) z.a = RAW_INPUT(in::kLiftingLugDimensionA) / lpi;
    if (RAW_INPUT(in::kLiftingLugEye) > 0.0f) z.eye = RAW_INPUT(in::kLiftingLugEye) / lpi;
    if (RAW_INPUT(in::kLiftingLugRadius) > 0.0f) z.r = RAW_INPUT(in::kLiftingLugRadius) / lpi;
    z.base_fixed = RAW_INPUT(in::kLiftingLugBaseLength) > 0.0f;
    if (z.base_fixed) z.b = RAW_INPUT(in::kLiftingLugBaseLength) / lpi;
    z.thickness_fixed = RAW_INPUT(in::kLiftingLugThickness) > 0.0f;
    if (z.thickness_fixed) z.t = RAW_INPUT(in::kLiftingLugThickness) / lpi;
    word(llug::kLargestBase) = 4.0f * z.eye;
    word(llug::kLoadCopy) = load;
    return z;
}

// Thickens the lug until the eye and the base carry the load per lug (a
// fixed thickness or an eye without a ligament stays); returns t. `passes`
// counts the sixteenths over all base lengths tried.
float thicken_for_load(const LugSize& z, float s, float load, int& passes) {
    const bool has_eye = z.eye > z.r;
    float t = z.t;
    for (;;) {
        word(llug::kEyeCapacity) = eye_capacity(s, t, z.eye, z.r);
        word(llug::kBaseCapacity) = s * 1.5f * t * z.b / (10.4f * (z.a + 0.5f) / z.b + 1.0f);
        word(llug::kAllowableLoad) = std::min(word(llug::kEyeCapacity), word(llug::kBaseCapacity));
        if (!(word(llug::kAllowableLoad) < load) || z.thickness_fixed || !has_eye) break;
        if (++passes > kThickeningLimit) {
            B_MESSAG(msg::kLoopLimit, msg::kError, loop::kLiftingLugThickening, 0, 0,
                     static_cast<float>(loop::kLiftingLugThickening),
                     static_cast<float>(kThickeningLimit), 0.0f, 0.0f);
            break;
        }
        t += kSixteenth;
    }
    return t;
}

// Fillet weld along the base, a quarter inch at least; an entered weld stands.
void base_weld(const LugSize& z, float s, float load) {
    word(llug::kWeldRequired) = 6.8f * load * z.a / (z.b * z.b * s);
    word(llug::kWeld) = std::max(B_ROUND(word(llug::kWeldRequired), 1.0f, kSixteenth), 0.25f);
    if (RAW_INPUT(in::kLiftingLugWeld) > 0.0f) word(llug::kWeld) = RAW_INPUT(in::kLiftingLugWeld) / LENGTH_PER_INCH();
}

// The vessel wall the lug's load needs under it.
void wall_under_lug(const LugSize& z, float load, float outside_diameter) {
    word(llug::kEffectiveLength) = 0.644f * std::cbrt(z.t * z.b * z.b);
    word(llug::kVesselRadius) = outside_diameter / LENGTH_PER_INCH() / 2.0f;
    const float l = word(llug::kEffectiveLength);
    word(llug::kWallRequired) = std::pow(0.415f * std::sqrt(word(llug::kVesselRadius)) / word(llug::kWallYield) *
                                             (1.734f * load * (z.a + 0.5f) / (l * l) + 0.75f * load / l),
                                         2.0f / 3.0f);
}

// 4. The lug for the load: thickness, weld and the wall under it; when the
// wall is too thin the base grows once, to its largest length, and the lug
// is sized again.
LugSize lug_for_load(LugSize z, float s, float load, float outside_diameter) {
    int passes = 0;
    for (;;) {
        z.t = thicken_for_load(z, s, load, passes);
        base_weld(z, s, load);
        wall_under_lug(z, load, outside_diameter);
        if (word(llug::kWallRequired) > word(llug::kWall) && z.b < word(llug::kLargestBase) && !z.base_fixed) {
            z.b = word(llug::kLargestBase);
            continue;
        }
        break;
    }
    return z;
}

// 5. Reinforcing pad: the wall's shortfall or three quarters of the wall,
// and its widths from the base; entered sizes below these are said.
void reinforcing_pad(float b) {
    const float lpi = LENGTH_PER_INCH();
    if (word(llug::kUserPadThickness) > 0.0f) word(llug::kPadThicknessUsed) = word(llug::kUserPadThickness);
    if (word(llug::kUserPadA) > 0.0f) word(llug::kPadAUsed) = word(llug::kUserPadA);
    if (word(llug::kUserPadB) > 0.0f) word(llug::kPadBUsed) = word(llug::kUserPadB);

    word(llug::kWallShortfall) = word(llug::kWallRequired) - word(llug::kWall);
    word(llug::kWallShare) = 0.75f * word(llug::kWall);
    word(llug::kPadRequired) = std::max(word(llug::kWallShortfall), word(llug::kWallShare));
    word(llug::kPadRounded) = B_ROUND(word(llug::kPadRequired), 1.0f, kSixteenth);
    word(llug::kPadThicknessUsed) =
        word(llug::kUserPadThickness) > 0.0f ? word(llug::kUserPadThickness) : word(llug::kPadRounded);
    if (failed(lug_least_check(word(llug::kPadThicknessUsed), word(llug::kPadRounded))))
        warn(msg::kLugPadBelowRequired, 1, word(llug::kPadRounded) * lpi, word(llug::kUserPadThickness) * lpi);
    word(llug::kPadA) = 1.5f * b;
    word(llug::kPadB) = 0.75f * b;
    word(llug::kPadAUsed) = word(llug::kUserPadA) > 0.0f ? word(llug::kUserPadA) : word(llug::kPadA);
    word(llug::kPadBUsed) = word(llug::kUserPadB) > 0.0f ? word(llug::kUserPadB) : word(llug::kPadB);
    if (failed(lug_least_check(word(llug::kPadAUsed), word(llug::kPadA))))
        warn(msg::kLugPadWidthABelowRequired, 1, word(llug::kPadA) * lpi, word(llug::kUserPadA) * lpi);
    if (failed(lug_least_check(word(llug::kPadBUsed), word(llug::kPadB))))
        warn(msg::kLugPadWidthBBelowRequired, 1, word(llug::kPadB) * lpi, word(llug::kUserPadB) * lpi);
}

// 6. A weld below the one required, and a fixed lug too thin or an eye
// without a ligament (for the position), are said.
void weld_and_load_warnings(float load) {
    if (failed(lug_least_check(word(llug::kWeld), word(llug::kWeldRequired)))) warn(msg::kLugWeldBelowRequired, 1, 0.0f, 0.0f);
    if (failed(lug_least_check(word(llug::kAllowableLoad), load)))
        warn(msg::kLugLoadAboveAllowable, 0, word(llug::kAllowableLoad) * pound_to_force_unit(), load * pound_to_force_unit());
}

}  // namespace

// The file-local steps of B_LUGSIZ, in this order (the numbers are those of
// the step comments above):
//   1  load_per_lug            record cleared, allowables, lugs, load per lug
//   2  standard_size           the table row for the load
//   3  entered_dimensions      entered sizes; nothing more without an allowable
//   4  lug_for_load            thicken_for_load, base_weld, wall_under_lug,
//                              the base grown once; then the size recorded
//   5  reinforcing_pad         pad thickness and widths, messages 227, 867, 868
//   6  weld_and_load_warnings  messages 224 and 245
// then the outputs and the stored section.
void B_LUGSIZ(float& vessel_material, float& design_temperature, float& lifted_weight, float& outside_diameter,
              float& vessel_thickness, int& position, float& lug_thickness, float& eye_width, float& lug_count,
              float& lug_material) {
    const float lpi = LENGTH_PER_INCH();
    const float load =
        load_per_lug(vessel_material, design_temperature, lifted_weight, vessel_thickness, position, lug_material);
    LugSize z = entered_dimensions(standard_size(load), load);

    const float s = word(llug::kAllowable);
    if (s <= 0.0f) return;
    z = lug_for_load(z, s, load, outside_diameter);
    word(llug::kHoleHeight) = z.a;
    word(llug::kHoleRadius) = z.r;
    word(llug::kEyeRadius) = z.eye;
    word(llug::kBase) = z.b;
    word(llug::kThickness) = z.t;
    reinforcing_pad(z.b);
    weld_and_load_warnings(load);

    word(llug::kMaterial) = lug_material;
    lug_thickness = z.t * lpi;
    eye_width = 2.0f * z.eye * lpi;
    lug_count = word(llug::kLugCount);
    if (word(llug::kPadA) == 0.0f && word(llug::kPadB) == 0.0f) word(llug::kPadMaterial) = 0.0f;
    ZARR22(position) = word(llug::kPadMaterial);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 1, position, not_stored);
}

void B_LIFTGE() {
    send_trace(1, " B_LIFTGE - Calculating lifting lugs");
    bool front = false;
    bool rear = false;
    for (int item : {1528, 1538, 1548, 1558, 1568, 1578}) {
        const float code = RAW_INPUT(item);
        if (code > 0.0f && code <= 2.5f) front = true;
        if (code >= 7.5f) rear = true;
    }
    for (int p = 8; p <= 10; ++p) {
        float lug_material = 0, vessel_material = 0, thickness = 0, diameter = 0, temperature = 0;
        const bool on = p == 9 || (p == 8 && front) || (p == 10 && rear);
        if (on) {
            if (p == 9) {
                vessel_material = ZMAT(comp::kShell);
                thickness = ZTKS(comp::kShell);
                diameter = ZTYP(comp::kShell) == 60.0f ? ZOD(slot::kKettleShell) : ZOD(comp::kShell);
                temperature = ZNO(slot::kShellSide);
            } else {
                const int cylinder = p == 8 ? 2 : 3;
                const int part = ZMAT(cylinder) > 0.0f ? cylinder : cylinder + 3;  // else the cover
                vessel_material = ZMAT(part);
                thickness = ZTKS(part);
                diameter = ZOD(part);
                temperature = ZNO(slot::kTubeSide);
            }
            B_LUGMAT(p);
            if (ZMAT(p) > 0.0f) lug_material = ZMAT(p);
        }
        if (vessel_material > 0.0f && RAW_INPUT(in::kLiftingLugNoMaterial) != -1.0f) {
            CURRENT_COMPONENT() = static_cast<float>(p);
            float weight = ZDIMB(p);
            B_LUGSIZ(vessel_material, temperature, weight, diameter, thickness, p, ZTKS(p), ZOD(p), ZNO(p),
                     lug_material);
        }
    }
}
