#include "checks/high_pressure_closure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/closure_section.h"
#include "common/mawp_table.h"
#include "common/test_temperature.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"

namespace {

// Warning (component 33): the closure gasket has no seating stress or the
// studs no allowable stress, so gasket width and studs are not sized.
// Values: the seating stress and the stud allowable found.
constexpr std::int64_t kClosureGasketNotSized = msg::kClosureGasketNotSized;

// Words of section 200 (run units; pressure in the stress unit).
namespace w = hpc;

float& word(int n) { return COMPONENT_RECORD(n); }

constexpr float kPi = 3.1416f;
constexpr float kShearFactor = 0.8f;
constexpr float kPlugFactorC = 0.3f;  // flat plug in a bore
constexpr float kGasket = 1322.0f;
constexpr int kStudSteps = 100000;  // 400,000 studs, beyond any closure

float stud_material() {
    const float family = CODE_FAMILY();
    if (family == 2.0f) return 2600.0f;
    if (family == 3.0f) return 3703.0f;
    if (family == 4.0f) return 24611.0f;
    return 1159.0f;
}

float lookup(std::int64_t kind, float material, float temperature, float thickness = 0.0f) {
    B_MATPRP(kind, material, temperature, thickness, thickness);
    return MATERIAL_RESULT.words(mres::kValue);
}

float over(float numerator, float divisor) { return divisor > 0.0f ? numerator / divisor : 0.0f; }

// The material that replaces `m` at `thickness`, when one does and it was
// not taken before (so that two replacements cannot alternate forever).
bool replaced(float& m, float thickness, float temperature, std::vector<float>& tried) {
    if (!(m > 0.0f)) return false;
    const float answer = lookup(prop::kThicknessMaterial, m, temperature, thickness);
    if (!(answer > 0.0f) || answer == m || std::find(tried.begin(), tried.end(), answer) != tried.end())
        return false;
    tried.push_back(answer);
    m = answer;
    return true;
}

// Rounding steps, the unit system and the closure's pressure, design
// temperature, diameter and end force.
struct Closure {
    float lpi, i1, i2;
    bool us;
    float p, t_design, d, f;
};

// 1. The record cleared; pressure, temperature, diameter, retaining-ring
// geometry and the pressure end force on the plug.
Closure closure_geometry() {
    Closure c{};
    c.lpi = LENGTH_PER_INCH();
    c.us = UNIT_SYSTEM() == 1.0f;
    c.i1 = RUN_CONTROL(rc::kRound1);
    c.i2 = RUN_CONTROL(rc::kRound2);
    const float i3 = RUN_CONTROL(rc::kRound20);
    const float pressure_factor = UNIT_SYSTEM() == 2.0f ? 0.1f : UNIT_SYSTEM() == 3.0f ? 0.01f : 1.0f;
    std::fill_n(COMPONENT_RECORD_BLOCK.record(1), 2 * kStoreRecordWords, 0.0f);

    const float lpi = c.lpi;
    c.p = pressure_factor * ZTYP(slot::kTubeSide);
    c.t_design = ZNO(slot::kTubeSide);
    word(w::kPressure) = c.p;
    word(w::kTemperature) = c.t_design;
    word(w::kLeverArm) = 0.75f * lpi;
    word(w::kStep) = 0.625f * lpi;
    const float d = ZDIMH(comp::kFrontHeadCylinder) + i3;
    c.d = d;
    word(w::kClosureDiameter) = d;
    word(w::kDiameter) = d;
    word(w::kHalfDiameter) = d / 2.0f;
    word(w::kRingInside) = d + 2.0f * 0.3125f * lpi;
    word(w::kRingWidth) = 0.625f * lpi + c.i2 + c.i1;
    word(w::kRingDiameter) = word(w::kRingInside) + 2.0f * word(w::kRingWidth);
    word(w::kRingRadius) = word(w::kRingDiameter) / 2.0f;
    c.f = kPi / 4.0f * d * d * c.p;
    return c;
}

// The channel's strengths and, for the plug's allowable found, the channel
// hoop stress at the ring, the shear length and the plug thickness.
void plug_and_shear_sizes(const Closure& c, float m2) {
    const float p = c.p, d = c.d, f = c.f, t_design = c.t_design;
    float channel_group = 0.0f;
    word(w::kChannelAllowable) = 0.0f;
    word(w::kChannelYield) = 0.0f;
    if (m2 > 0.0f) {
        channel_group = (lookup(prop::kGeneral, m2, t_design), MATERIAL_RESULT.words(mres::kGroup));
        word(w::kChannelAllowable) = lookup(prop::kAllowable, m2, t_design);
        word(w::kChannelYield) = lookup(prop::kYield, m2, t_design);
    }
    const float s = word(w::kPlugAllowable);
    word(w::kS) = s;
    word(w::kChannelThickness) = ZTKS(comp::kFrontHeadCylinder);
    word(w::kChannelOd) = ZOD(comp::kFrontHeadCylinder);
    word(w::kCorrosion) = m2 > 0.0f && channel_group <= 2.0f ? ZDIMA(slot::kTubeSide) : 0.0f;
    // Channel hoop stress at the ring (UG-27 form) and the pressure end force.
    word(w::kChannelStress) = over(p * word(w::kRingRadius), ZTKS(comp::kFrontHeadCylinder)) + 0.6f * p;
    word(w::kEndForce) = f;
    word(w::kShearNeeded) = over(f, kPi * d * s * kShearFactor);
    word(w::kShearLength) = B_ROUND(word(w::kShearNeeded), 1.0f, c.i1);
    word(w::kPlugFactor) = kPlugFactorC;
    // Flat plug, ASME VIII-1 UG-34: t = d sqrt(C P / S E).
    word(w::kPlugNeeded) = s > 0.0f ? d * std::sqrt(kPlugFactorC * p / s) : 0.0f;
    word(w::kPlugThickness) = s > 0.0f ? B_ROUND(word(w::kPlugNeeded) + word(w::kCorrosion), 1.0f, c.i1) : 0.0f;
}

struct ClosureMaterials {
    float plug, channel;
};

// 2. Plug and channel sized, again with each material that replaces the
// plug's or the channel's at the plug thickness found, until none does.
ClosureMaterials plug_and_channel(const Closure& c) {
    const float t_design = c.t_design;
    float m5 = ZMAT(comp::kFrontHeadCover);
    float m2 = ZMAT(comp::kFrontHeadCylinder);  // read once: a replacement found below is kept
    std::vector<float> plug_tried{m5}, channel_tried{m2};
    bool plug_again = true;
    while (plug_again) {
        plug_again = false;
        word(w::kPlugAllowable) = m5 > 0.0f ? lookup(prop::kAllowable, m5, t_design) : 0.0f;
        word(w::kPlugYield) = m5 > 0.0f ? lookup(prop::kYield, m5, t_design) : 0.0f;
        bool channel_again = true;
        while (channel_again && !plug_again) {
            channel_again = false;
            plug_and_shear_sizes(c, m2);
            if (replaced(m5, word(w::kPlugThickness), t_design, plug_tried)) {
                plug_again = true;
                break;
            }
            ZMAT(comp::kFrontHeadCover) = m5;
            if (replaced(m2, word(w::kPlugThickness), t_design, channel_tried)) channel_again = true;
        }
    }
    ZMAT(comp::kFrontHeadCylinder) = m2;
    return {m5, m2};
}

// 3. A part whose material has no strength at the design temperature stays
// unsized (its words 0): said, so that a 0 is not read as a design.
void unsized_parts(const ClosureMaterials& m, float t_design) {
    if (m.plug > 0.0f && !(word(w::kS) > 0.0f)) {
        CURRENT_COMPONENT() = 5.0f;
        B_MESSAG(msg::kClosurePlugNotSized, msg::kWarning, 0, 0, 0, m.plug, t_design, 0.0f, 0.0f);
    }
    if (m.channel > 0.0f && !(word(w::kChannelYield) > 0.0f)) {
        CURRENT_COMPONENT() = 33.0f;
        B_MESSAG(msg::kClosureRingNotSized, msg::kWarning, 0, 0, 0, m.channel, t_design, 0.0f, 0.0f);
    }
}

// 4. Retaining ring in bending under the end force, and the channel's hoop
// stress combined with the ring's.
void retaining_ring(const Closure& c) {
    const float f = c.f;
    const float a = word(w::kLeverArm);
    word(w::kRingNeeded) =
        std::sqrt(over(6.0f * f * a * 1.5f, kShearFactor * word(w::kChannelYield) * kPi * word(w::kRingDiameter)));
    word(w::kRingThickness) = B_ROUND(word(w::kRingNeeded), 1.0f, c.i1);
    const float ring = word(w::kRingThickness);
    word(w::kRingStress) = over(6.0f * f * a, ring * ring * kPi * word(w::kRingDiameter));
    word(w::kCombinedStress) =
        1.5f * std::sqrt(word(w::kChannelStress) * word(w::kChannelStress) + word(w::kRingStress) * word(w::kRingStress));
}

// The gasket width b and the studs that seat it, found together: from half an
// inch, the studs for the seating load, then the width those studs and the end
// force need, until b reaches it.
float gasket_width_with_studs(const Closure& c, float y, float stud_allowable, float root_area) {
    const float d = c.d;
    float b = 0.5f * c.lpi;
    float studs = 0.0f;
    for (;;) {
        word(w::kHalfWidth) = b / 2.0f;
        word(w::kSeatingLoad) = b / 2.0f * kPi * d * y;
        word(w::kStudAllowable) = stud_allowable;
        word(w::kStudAreaNeeded) = word(w::kSeatingLoad) / stud_allowable;
        word(w::kRootArea) = root_area;
        // Four studs at a time, at most kStudSteps steps: a closure of 1E10
        // would otherwise ask for more studs than a float counts.
        for (int step = 0; studs * root_area < word(w::kStudAreaNeeded); ++step) {
            if (step == kStudSteps || studs + 4.0f == studs) {
                // For the gasket the studs seat (33), once per run.
                const float component = CURRENT_COMPONENT();
                CURRENT_COMPONENT() = 33.0f;
                B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kClosureStuds, static_cast<float>(kStudSteps),
                         0.0f, 0.0f);
                CURRENT_COMPONENT() = component;
                break;
            }
            studs += 4.0f;
        }
        word(w::kStudCount) = studs;
        word(w::kStudAreaGiven) = studs * root_area;
        word(w::kWidthForStuds) = (word(w::kStudAreaGiven) * stud_allowable + c.f) / (2.0f * y * kPi * d);
        if (!(b < word(w::kWidthForStuds))) break;
        b = B_ROUND(word(w::kWidthForStuds), 1.0f, c.i1);
    }
    return b;
}

// 5. Gasket and studs: the gasket's seating stress and thickness, the studs'
// allowable, the width and studs, the gasket's diameters.
void gasket_and_studs(const Closure& c) {
    const float studs_material = stud_material();
    word(w::kGasketMaterial) = kGasket;
    word(w::kStudMaterial) = studs_material;
    lookup(prop::kSecondBlock, kGasket, c.us ? 70.0f : 20.0f);
    const float y = MATERIAL_RESULT.words(2);
    word(w::kSeating) = y;
    word(w::kGasketThickness) = MATERIAL_RESULT.words(3);
    const float stud_allowable = lookup(prop::kAllowable, studs_material, c.t_design);
    const float root_area = c.us ? 0.202f : 130.3223f;
    float b = 0.0f;
    if (y > 0.0f && stud_allowable > 0.0f) {
        b = gasket_width_with_studs(c, y, stud_allowable, root_area);
        word(w::kGasketWidth) = b;
    } else {
        CURRENT_COMPONENT() = 33.0f;
        B_MESSAG(kClosureGasketNotSized, msg::kWarning, 0, 0, 0, y, stud_allowable, 0.0f, 0.0f);
    }
    word(w::kGasketOd) = c.d + b;
    word(w::kGasketId) = word(w::kGasketOd) - 2.0f * b;
}

// The strengths one rating takes and the plug's corrosion allowance.
struct RatingStrengths {
    float plug_allowable, channel_yield, stud_allowable, corrosion;
};

// The least of the rated rules; kNoCheck when none is rated.
struct Governing {
    double pressure = 0.0;
    hpc::Check check = hpc::kNoCheck;
};

void take_lower(Governing& g, double pressure, hpc::Check check, bool rated) {
    if (!rated) return;
    pressure = std::max(pressure, 0.0);
    if (g.check == hpc::kNoCheck || pressure < g.pressure) g = {pressure, check};
}

// The largest pressure at which each rule that sizes the closure passes with
// the sizes built, each its own rule solved for the pressure (every needed
// size grows with the end force F = pi/4 D^2 p): the plug t - c >= D sqrt(C
// p / S); the shear length L >= F / (pi D S 0.8); the ring t_r^2 >= 6 F a
// 1.5 / (0.8 Sy pi D_r); the gasket width b >= (n A_r S_b + F) / (2 y pi
// D) with the studs built (their count follows b alone). Above the least of
// them a design run sizes that part larger. A rule whose strength is missing
// sized nothing and rates nothing.
Governing closure_rating(const RatingStrengths& s, int first_word) {
    const double d = word(w::kDiameter);
    const double area = kPi / 4.0 * d * d;
    Governing g;
    if (!(area > 0.0)) return g;
    const double plug = word(w::kPlugThickness) - s.corrosion;
    const double p_plug = plug > 0.0 ? s.plug_allowable * (plug / d) * (plug / d) / kPlugFactorC : 0.0;
    const double p_shear = word(w::kShearLength) * kPi * d * s.plug_allowable * kShearFactor / area;
    const double ring = word(w::kRingThickness);
    const double p_ring =
        ring * ring * kShearFactor * s.channel_yield * kPi * word(w::kRingDiameter) / (6.0 * word(w::kLeverArm) * 1.5) /
        area;
    const double y = word(w::kSeating), b = word(w::kGasketWidth);
    const double p_gasket =
        (2.0 * y * kPi * d * b - word(w::kStudCount) * word(w::kRootArea) * s.stud_allowable) / area;
    const bool plug_sized = s.plug_allowable > 0.0f, gasket_sized = y > 0.0 && b > 0.0 && s.stud_allowable > 0.0f;
    take_lower(g, p_plug, hpc::kPlugCheck, plug_sized);
    take_lower(g, p_shear, hpc::kShearCheck, plug_sized);
    take_lower(g, p_ring, hpc::kRingCheck, s.channel_yield > 0.0f);
    take_lower(g, p_gasket, hpc::kGasketCheck, gasket_sized);
    if (first_word > 0) {
        word(first_word) = static_cast<float>(plug_sized ? std::max(p_plug, 0.0) : 0.0);
        word(first_word + 1) = static_cast<float>(plug_sized ? p_shear : 0.0);
        word(first_word + 2) = static_cast<float>(s.channel_yield > 0.0f ? p_ring : 0.0);
        word(first_word + 3) = static_cast<float>(gasket_sized ? std::max(p_gasket, 0.0) : 0.0);
    }
    return g;
}

// 6. The closure rated as built, corroded at the design temperature and new
// at the tube side's test temperature; its MAWP row is the plug's
// (component 5), the part the closure puts in the cover's place, and holds
// the least pressure of the four rules, not the flat-end rule's.
void closure_mawp(const Closure& c, const ClosureMaterials& m) {
    const RatingStrengths design{word(w::kS), word(w::kChannelYield), word(w::kStudAllowable), word(w::kCorrosion)};
    const Governing hot = closure_rating(design, w::kPlugRating);
    word(w::kRating) = static_cast<float>(hot.pressure);
    word(w::kGoverning) = static_cast<float>(hot.check);

    const float cold_temperature = side_test_temperature(slot::kTubeSide);
    const float plug_cold = m.plug > 0.0f ? lookup(prop::kAllowable, m.plug, cold_temperature) : 0.0f;
    const float yield_cold = m.channel > 0.0f ? lookup(prop::kYield, m.channel, cold_temperature) : 0.0f;
    const float studs_cold =
        word(w::kStudAllowable) > 0.0f ? lookup(prop::kAllowable, stud_material(), cold_temperature) : 0.0f;
    word(w::kTestTemperature) = cold_temperature;
    word(w::kTestPlugAllowable) = plug_cold;
    word(w::kTestChannelYield) = yield_cold;
    word(w::kTestStudAllowable) = studs_cold;
    const Governing cold = closure_rating({plug_cold, yield_cold, studs_cold, 0.0f}, 0);
    word(w::kTestRating) = static_cast<float>(cold.pressure);
    word(w::kTestGoverning) = static_cast<float>(cold.check);

    // The row replaces whatever an earlier rule left for component 5.
    const int plug = comp::kFrontHeadCover;
    const bool rated = hot.check != hpc::kNoCheck;
    MAWP_TABLE(plug, mawp::kDesignTemperature) = rated ? c.t_design : 0.0f;
    MAWP_TABLE(plug, mawp::kDesignStress) = rated ? word(w::kS) : 0.0f;
    MAWP_TABLE(plug, mawp::kDesignMawp) = word(w::kRating);
    const bool cold_rated = cold.check != hpc::kNoCheck;
    MAWP_TABLE(plug, mawp::kAmbientTemperature) = cold_rated ? cold_temperature : 0.0f;
    MAWP_TABLE(plug, mawp::kAmbientStress) = cold_rated ? plug_cold : 0.0f;
    MAWP_TABLE(plug, mawp::kAmbientMawp) = word(w::kTestRating);
    MAWP_RATING.nothing_left(plug) = rated && !(hot.pressure > 0.0) ? 1 : 0;
}

// 7. The plug, gasket and closure components take the sizes, and section
// 200 is stored.
void closure_components(const Closure& c, float channel_material) {
    ZTKS(comp::kFrontHeadCover) = word(w::kPlugThickness);
    ZTYP(comp::kFrontHeadCover) = 4.0f;
    ZOD(comp::kFrontHeadCover) = c.d + c.i2;
    ZMAT(comp::kFrontCoverGasket) = kGasket;
    ZOD(comp::kFrontCoverGasket) = word(w::kGasketOd);
    ZDIMA(comp::kFrontCoverGasket) = word(w::kGasketId);
    ZTKS(comp::kFrontCoverGasket) = word(w::kGasketThickness);
    ZDIMI(comp::kFrontCoverGasket) = word(w::kRingThickness);
    ZDIMJ(comp::kFrontCoverGasket) = word(w::kShearLength);
    ZARR17(cmw::kClosurePlugNeeded) = word(w::kPlugNeeded);
    ZARR18(cmw::kClosurePlugThickness) = word(w::kPlugThickness);
    ZMAT(comp::kHighPressureClosure) = channel_material;
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 2, 200, not_stored);
}

}  // namespace

void B_DCLOSE() {
    send_trace(1, " B_DCLOSE - High pressure closures");
    const Closure c = closure_geometry();
    const ClosureMaterials m = plug_and_channel(c);
    unsized_parts(m, c.t_design);
    retaining_ring(c);
    gasket_and_studs(c);
    closure_mawp(c, m);
    closure_components(c, m.channel);
}
