#include "pressure_parts/junction_rings.h"

#include <cmath>

#include "common/component_master.h"
#include "common/design_condition.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/plate_rounding.h"
#include "pressure_parts/external_pressure_charts.h"
#include "pressure_parts/pipe_walls.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.141593f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kEnlargements = 200;
// Steps of the bar-height trim: 100,000 basic increments (100 m of bar in
// millimetre runs).
constexpr int kBarTrimSteps = 100000;

// ASME VIII-1 Table 1-5.1: large end.
constexpr float kLargeX[] = {0, 0.001f, 0.002f, 0.003f, 0.004f, 0.005f, 0.006f, 0.007f, 0.008f, 0.009f};
constexpr float kLargeDelta[] = {0, 11, 15, 18, 21, 23, 25, 27, 28.5f, 30};
// Table 1-5.2: small end.
constexpr float kSmallX[] = {0, 0.002f, 0.005f, 0.010f, 0.02f, 0.04f, 0.08f, 0.10f, 0.125f};
constexpr float kSmallDelta[] = {0, 4, 6, 9, 12.5f, 17.5f, 24, 27, 30};
// Table 1-8.1: external pressure.
constexpr float kExternalX[] = {0, 0.002f, 0.005f, 0.010f, 0.02f, 0.04f, 0.08f, 0.10f, 0.125f, 0.15f, 0.20f,
                                0.25f, 0.30f, 0.35f};
constexpr float kExternalDelta[] = {0, 5, 7, 10, 15, 21, 29, 33, 37, 40, 47, 52, 57, 60};

template <std::size_t N>
float table_delta(const float (&x)[N], const float (&delta)[N], float value) {
    std::size_t i = N - 2;
    for (std::size_t k = 0; k + 1 < N; ++k)
        if (x[k] <= value && value <= x[k + 1]) {
            i = k;
            break;
        }
    if (value > x[N - 1]) return delta[N - 1];
    return delta[i] + (delta[i + 1] - delta[i]) * (value - x[i]) / (x[i + 1] - x[i]);
}

float& fi(int word) { return FLANGE_INPUT(word); }         // cylinder words 1-120
float cone(int word) { return FLANGE_INPUT(120 + word); }  // cone words 121-240
float& rr(int word) { return RING_RESULTS(word); }
bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

float look(std::int64_t kind, float material, float temperature) {
    float t = temperature;
    B_MATPRP(kind, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// Joint efficiency by radiography grade: 1 or less 0.7, 2 0.85, 3 or more 1.0.
float efficiency_of(float grade) {
    if (grade <= 1.0f) return 0.70f;
    if (grade < 3.0f) return 0.85f;
    return 1.0f;
}

void zone_message(int component, float compared, float zone) {
    const float kept = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(component);
    B_MESSAG(msg::kCylinderShorterThanZone, msg::kWarning, 0, 0, 0, compared, zone, 0.0f, 0.0f);
    CURRENT_COMPONENT() = kept;
}

// The internal-pressure bar: height sqrt(R t_s) rounded down, thickness
// A / sqrt(R t_s) rounded up, the height trimmed until the area just covers A.
struct Bar {
    float thickness = 0, height = 0, area = 0;
};
void size_bar(Bar& bar, float shortfall, float root, float ring_material, float given_t, float given_h) {
    const float fine = RUN_CONTROL(rc::kRound1);
    if (!(bar.height > 0.0f) || given_h <= 0.0f) bar.height = B_PLTRND(root, -1.0f, ring_material);
    if (given_h > 0.0f) bar.height = given_h;
    bar.thickness = B_PLTRND(shortfall / root, 1.0f, ring_material);
    if (bar.thickness < RUN_CONTROL(rc::kRound19)) bar.thickness = RUN_CONTROL(rc::kRound19);
    if (given_t > 0.0f) bar.thickness = given_t;
    if (!(given_h > 0.0f)) {
        // Trimmed step by step, at most kBarTrimSteps steps; a height whose
        // float spacing is above the step (a bar of 1E8) cannot be trimmed.
        for (int step = 0; bar.thickness * bar.height > shortfall && bar.height > fine; ++step) {
            if (step == kBarTrimSteps || bar.height - fine == bar.height) {
                B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kRingBarTrim, static_cast<float>(kBarTrimSteps),
                         0.0f, 0.0f);
                break;
            }
            bar.height -= fine;
        }
        bar.height += fine;
    }
    bar.area = bar.thickness * bar.height;
}

// Bar height, thickness and ring outside diameter into RING_RESULTS: the
// first set or the second (which end each set is depends on the check).
void store_bar(bool first_set, const Bar& bar, float ring_od) {
    rr(first_set ? ring::kBarHeight1 : ring::kBarHeight2) = bar.height;
    rr(first_set ? ring::kBarThickness1 : ring::kBarThickness2) = bar.thickness;
    rr(first_set ? ring::kRingOutside1 : ring::kRingOutside2) = ring_od;
}

// The junction as steps 1 to 8 of B_RINGS settle it.
struct Junction {
    int c = 0;
    bool nozzle_ring = false, large = false, small = false;
    float rules_flag = 0, pressure = 0, T = 0, alpha = 0, alpha_rad = 0, tan_a = 0, cos_a = 0, sin_a = 0, fine = 0;
    // 3. Ring option, given sizes, inertia option, the bar so far.
    int ring_option = 1;
    float given_t = 0, given_h = 0, inertia_option = 0, given_area = 0;
    Bar bar;
    // 4-5. Radius and joint efficiencies.
    float R = 0, e1 = 0, e_cone = 0;
    // 6. Stresses and net thicknesses.
    float s_s = 0, s_c = 0, corrosion = 0, a_s = 0, a_c = 0, t_sc = 0, t_s = 0, t = 0, t_r = 0, t_c = 0;
    // 7. Materials, allowables and moduli.
    float cylinder_material = 0, cone_material = 0, rm = 0, s_r = 0, e_r = 0, e_c = 0, e_s = 0, cylinder_class = 0;
    std::int64_t cylinder_group = 0;
    // 8. The stiffness ratio k.
    float k = 1;
};

// 3. Ring option, given sizes and inertia option of the ring, and the bar
// it starts from.
void ring_options(Junction& j, float bar_thickness, float bar_height) {
    const int c = j.c;
    float option = 0.0f;
    if (c == 183) option = RAW_INPUT(in::kKettleRingOption);
    if (c == 184 || c == 185 || c == 187) option = RAW_INPUT(in::kRingDesignOption);
    j.ring_option = option == 2.0f ? 2 : 1;
    if (c == 183) j.given_t = RAW_INPUT(in::kKettleRingThickness), j.given_h = RAW_INPUT(in::kKettleRingHeight);
    if (c == 184 || c == 185 || c == 187) j.given_t = RAW_INPUT(in::kStiffeningRingWidth), j.given_h = RAW_INPUT(in::kStiffeningRingHeight);
    if (c == 186) j.given_t = RAW_INPUT(in::kFrontConeRingThickness), j.given_h = RAW_INPUT(in::kFrontConeRingHeight);
    if (c == 188) j.given_t = RAW_INPUT(in::kRearConeRingThickness), j.given_h = RAW_INPUT(in::kRearConeRingHeight);
    if (j.given_t < 0.0f) j.given_t = 0.0f;
    if (j.given_h < 0.0f) j.given_h = 0.0f;
    if (c == 183 || c == 184 || j.nozzle_ring) j.inertia_option = RAW_INPUT(in::kRingInertiaOption);
    if (c == 185 || c == 186) j.inertia_option = RAW_INPUT(in::kFrontConeInertiaOption);
    if (c == 187 || c == 188) j.inertia_option = RAW_INPUT(in::kRearConeInertiaOption);
    if (bar_thickness > 0.0f) j.bar.thickness = bar_thickness;
    if (bar_height > 0.0f) j.bar.height = bar_height;
    if (j.given_t > 0.0f && j.given_h > 0.0f) {
        j.bar.thickness = j.given_t;
        j.bar.height = j.given_h;
        j.given_area = j.given_t * j.given_h;
    }
    if (j.ring_option == 2) {
        j.given_area = 0.0f;
        j.bar = {};
    }
}

// 5. Joint efficiencies of the cylinder and the cone; `shell_default` and
// `tube_default` by the radiography of the sides (step 2).
void joint_efficiencies(Junction& j, float shell_default, float tube_default) {
    const int c = j.c;
    if (c == 183) j.e1 = ZDIMP(comp::kKettleShell);
    if (c == 184) j.e1 = ZDIMK(comp::kFrontTubesheetBolting);
    if (c == 185 || c == 186) j.e1 = RAW_INPUT(in::kFrontConeE1);
    if (c == 187 || c == 188) j.e1 = RAW_INPUT(in::kRearConeE1);
    if (!(j.e1 > 0.0f)) j.e1 = (c == 183 || c == 184) ? shell_default : tube_default;
    if (c == 185 || c == 186) j.e_cone = RAW_INPUT(in::kFrontConeEfficiency);
    if (c == 187 || c == 188) j.e_cone = RAW_INPUT(in::kRearConeEfficiency);
    if (c == 183 || c == 184) j.e_cone = RAW_INPUT(in::kRingConeEfficiency);
    if (!(j.e_cone > 0.0f)) j.e_cone = tube_default;
}

// 6. Stresses and thicknesses; the cylinder's corrosion serves the cone too.
void junction_walls(Junction& j) {
    j.s_s = fi(dcb::kStrength), j.s_c = cone(dcb::kStrength), j.corrosion = fi(dcb::kCorrosion);
    j.a_s = fi(dcb::kThicknessAllowance), j.a_c = cone(dcb::kThicknessAllowance);
    j.t_sc = fi(dcb::kThickness) - j.corrosion;
    j.t_s = j.t_sc - j.a_s;
    const float required = fi(dcb::kRingRequiredThickness) > 0.0f ? fi(dcb::kRingRequiredThickness) : fi(dcb::kRequiredThickness);
    j.t = required - j.corrosion - j.a_s;
    j.t_r = (j.large ? cone(dcb::kRequiredThickness) : rr(ring::kSmallEndConeRequired)) - j.corrosion - j.a_c;
    j.t_c = cone(dcb::kThickness) - j.corrosion - j.a_c;
    if (j.inertia_option == 0.0f && cone(dcb::kThickness) < j.t_sc) j.inertia_option = 2.0f;
}

// 7. Materials: the ring's (the cylinder's related material, or the
// cylinder's own), and the allowables and moduli at the design temperature.
void junction_materials(Junction& j, float ring_material) {
    const int c = j.c;
    const float T = j.T;
    j.cylinder_material = fi(dcb::kMaterial), j.cone_material = cone(dcb::kMaterial);
    float rm = ring_material;
    if (c == 183 && !(rm > 0.0f)) rm = ZMAT(comp::kShellRing);
    if (!(rm > 0.0f)) {
        float t0 = T;
        B_MATPRP(prop::kGeneral, j.cylinder_material, t0, 0.0f, 0.0f);
        rm = MATERIAL_RESULT.words(mres::kRelatedMaterial);
        if (!(rm > 0.0f) || j.rules_flag == 0.0f) rm = j.cylinder_material;
    }
    j.rm = rm;
    j.s_r = look(prop::kAllowable, rm, T);
    j.e_r = look(prop::kModulus, rm, T) * 1.0e6f;
    j.e_c = look(prop::kModulus, j.cone_material, T) * 1.0e6f;
    if ((c == 185 || c == 186) && RAW_INPUT(in::kFrontCoverModulus) > 0.0f) j.e_c = RAW_INPUT(in::kFrontCoverModulus) * 1.0e6f;
    if ((c == 187 || c == 188) && RAW_INPUT(in::kRearCoverModulus) > 0.0f) j.e_c = RAW_INPUT(in::kRearCoverModulus) * 1.0e6f;
    j.e_s = look(prop::kModulus, j.cylinder_material, T) * 1.0e6f;
    float t0 = T;
    B_MATPRP(prop::kGeneral, j.cylinder_material, t0, 0.0f, 0.0f);
    j.cylinder_class = MATERIAL_RESULT.words(mres::kClass);
    j.cylinder_group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
}

// The load on the junction (Appendix 1-5): the axial line load f and
// Q = P R / 2 + f.
struct JunctionLoad {
    float W = 0, M = 0, f = 0, Q = 0;
};
JunctionLoad junction_load(const Junction& j) {
    const float R = j.R;
    JunctionLoad l;
    l.W = j.large ? RAW_INPUT(in::kConeLargeEndForce) : RAW_INPUT(in::kConeSmallEndForce);
    l.M = j.large ? RAW_INPUT(in::kConeLargeEndMoment) : RAW_INPUT(in::kConeSmallEndMoment);
    l.f = std::fmax(l.W / (2.0f * kPi * R) + l.M / (kPi * R * R), l.W / (2.0f * kPi * R) - l.M / (kPi * R * R));
    if (EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f) {
        const int end = j.large ? 1 : 2;
        JUNCTION_LOADS.computed(end) = l.f;
        l.f += JUNCTION_LOADS.from_tubesheet(end);
    }
    const float given_f = j.large ? RAW_INPUT(in::kLargeEndAxialForce) : RAW_INPUT(in::kSmallEndAxialForce);
    if (given_f > 0.0f) l.f = given_f;
    l.Q = j.pressure * R / 2.0f + l.f;
    return l;
}

// The cylinder beside the junction against the zone it must reach
// (2 sqrt(R t_s) at the large end, 1.4 sqrt(R t_s) at the small end): true
// when it falls short, which marks RING_RESULTS words 110-113 with -1.
bool zone_too_short(const Junction& j, float root_sc) {
    const int c = j.c;
    bool failed = false;
    // A cylinder shorter than the zone fails the junction's zone check.
    auto too_short = [&](float length, float zone, int flag_word, int external_word) {
        if (!(length > 0.0f && length < zone)) return false;
        rr(flag_word) = -1.0f;
        rr(external_word) = -1.0f;
        failed = true;
        return true;
    };
    if (j.large) {
        const float zone = 2.0f * root_sc;
        rr(ring::kZoneLarge) = rr(ring::kExternalZoneLarge) = zone;
        // The head's cylinder next to the junction (front 49, rear 50).
        if (c == 185 || c == 187) {
            const int slot = c == 185 ? 49 : 50;
            if (too_short(ZDIML(slot), zone, ring::kZoneFlagLarge, ring::kExternalZoneFlagLarge)) {
                ZDIMQ(slot) = -1.0f;
                zone_message(slot - 44, ZDIML(slot), zone);
            }
        }
        if (too_short(ZDIMD(comp::kKettleShell), zone, ring::kZoneFlagLarge, ring::kExternalZoneFlagLarge))
            B_MESSAG(msg::kCylinderShorterThanZone, msg::kWarning, 0, 0, 0, ZDIMD(comp::kKettleShell), zone, 0.0f, 0.0f);
    } else {
        const float zone = 1.4f * root_sc;
        rr(ring::kZoneSmall) = rr(ring::kExternalZoneSmall) = zone;
        ZDIMP(comp::kSplitRing) = B_ROUND(zone, 1.0f, j.fine);
        if (too_short(ZDIMD(comp::kShell), zone, ring::kZoneFlagSmall, ring::kExternalZoneFlagSmall))
            B_MESSAG(msg::kShellShorterThanZone, msg::kWarning, 0, 0, 0, ZDIMD(comp::kShell), zone, 0.0f, 0.0f);
        if (c == 186 || c == 188) {
            const int slot = c == 186 ? 49 : 50;
            if (too_short(ZDIMK(slot), zone, ring::kZoneFlagSmall, ring::kExternalZoneFlagSmall)) {
                ZDIMO(slot) = -1.0f;
                zone_message(slot - 44, ZDIMK(slot), zone);
            }
        }
    }
    return failed;
}

// Required and effective areas of the internal check (Appendix 1-5); with
// the zone too short the cone alone.
struct InternalAreas {
    float a_r = 0, a_e = 0;
};
InternalAreas internal_areas(const Junction& j, float Q, float dlt, bool zone_short) {
    const float R = j.R, t_s = j.t_s, t_c = j.t_c, t_r = j.t_r, t = j.t, cos_a = j.cos_a;
    InternalAreas a;
    const float delta_rad = dlt / kDegreesPerRadian;
    a.a_r = j.s_s * j.e1 > 0.0f ? (j.k * Q * R / (j.s_s * j.e1)) * (1.0f - delta_rad / j.alpha_rad) * j.tan_a : 0.0f;
    if (j.large)
        a.a_e = (t_s - t) * std::sqrt(std::fmax(0.0f, R * t_s)) + (t_c - t_r) * std::sqrt(std::fmax(0.0f, R * t_c / cos_a));
    else
        a.a_e = 0.78f * std::sqrt(std::fmax(0.0f, R * t_s)) * ((t_s - t) + (t_c - t_r) / cos_a);
    if (zone_short) {
        a.a_r = j.s_c * j.e_cone > 0.0f ? j.k * Q * R / (j.s_c * j.e_cone) * j.tan_a : 0.0f;
        a.a_e = (t_c - t_r) * std::sqrt(std::fmax(0.0f, R * t_c / cos_a));
    }
    return a;
}

// The ring of the internal check: none where the areas suffice (or the
// option asks for none), else a bar for the shortfall and, under the
// exchanger rules, the thicker cylinder that would do without it.
void internal_ring(Junction& j, float a_short, bool external, float root_s, float root_sc, float cylinder_od,
                   float& ring_od, float& cylinder_alternative) {
    const int c = j.c;
    Bar& bar = j.bar;
    if (!(a_short > 0.0f) || j.ring_option == 2) {
        // No ring for internal pressure.
        bar.area = j.given_area;
        ZDIMG(c) = j.given_area;
        if (!external) {
            j.rm = 0.0f;
            j.s_r = 0.0f;
            j.e_r = 0.0f;
            ZMAT(c) = 0.0f;
        }
        if (bar.thickness > 0.0f && bar.height > 0.0f) {
            ring_od = cylinder_od + 2.0f * bar.height;
            ZDIMH(c) = cylinder_od;
        } else {
            ring_od = 0.0f;
        }
        return;
    }
    // A ring for the shortfall.
    size_bar(bar, a_short, root_s, j.rm, j.given_t, j.given_h);
    ZDIMG(c) = bar.area;
    ring_od = cylinder_od + 2.0f * bar.height;
    ZDIMH(c) = cylinder_od;
    rr(j.large ? ring::kRootLarge : ring::kRootSmall) = root_sc;
    rr(j.large ? ring::kQuarterRootLarge : ring::kQuarterRootSmall) = 0.25f * root_sc;
    if (bar.thickness > 0.0f && bar.height > 0.0f) {
        ZNO(c) = 1.0f;
        ZTKS(c) = bar.thickness;
        ZDIMA(c) = bar.height;
        ZOD(c) = ring_od;
        ZMAT(c) = j.rm;
    }
    if (j.rules_flag == 0.0f) {
        float alternative = fi(dcb::kThickness) + a_short / root_s;
        if (j.cylinder_class < 51.0f) {
            float standard = 0.0f;
            std::int64_t index = 0;
            B_PIPSIZ(cylinder_od, 1, standard, index);
            float wall = 0.0f;
            B_PIPSC(j.cylinder_group, index, 0, alternative, wall);
            alternative = wall;
        } else {
            alternative = B_PLTRND(alternative, 1.0f, j.cylinder_material);
        }
        cylinder_alternative = alternative;
    }
}

// The internal check's words of RING_RESULTS and the junction record.
void record_internal_check(const Junction& j, const JunctionLoad& load, float x, float dlt, const InternalAreas& a,
                           float ring_od, float* junction) {
    const bool large = j.large;
    // The k the areas took (at least 1); an end that needs no ring has no
    // ring strength, and its k stays 1, not S_s E_s.
    rr(large ? ring::kStiffnessRatioLarge : ring::kStiffnessRatioSmall) = j.k;
    rr(large ? ring::kShellNetLarge : ring::kShellNetSmall) = j.t_sc;
    rr(ring::kShellWall) = j.t_s;
    rr(large ? ring::kConeWallLarge : ring::kConeWallSmall) = j.t_c;
    rr(large ? ring::kShellRequiredLarge : ring::kShellRequiredSmall) = j.t;
    rr(large ? ring::kConeRequiredLarge : ring::kConeRequiredSmall) = j.t_r;
    rr(large ? ring::kRadiusLarge : ring::kRadiusSmall) = j.R;
    rr(large ? ring::kLoadLarge : ring::kLoadSmall) = load.W;
    rr(large ? ring::kMomentLarge : ring::kMomentSmall) = load.M;
    rr(large ? ring::kLineLoadLarge : ring::kLineLoadSmall) = load.f;
    rr(large ? ring::kZoneFactorLarge : ring::kZoneFactorSmall) = large ? 2.0f : 1.4f;
    store_bar(large, j.bar, ring_od);  // the internal check: the first set at the large end
    rr(ring::kTemperature) = j.T;

    // The junction record.
    auto jw = [junction](int word) -> float& { return junction[word - 1]; };
    jw(jr::kPressure) = j.pressure;
    jw(jr::kTemperature) = j.T;
    jw(jr::kCorrosion) = j.corrosion;
    const int g = large ? jr::kLargeEndGroup : jr::kSmallEndGroup;
    const float group_values[21] = {j.cylinder_material, j.s_s, j.e_s, j.e1,  j.cone_material, j.s_c, j.e_c,
                                    j.e_cone,            j.alpha, j.rm, j.s_r, j.e_r,           load.f, j.R,
                                    load.Q,              x,     dlt,   j.s_s * j.e_s, j.k,      a.a_r,  a.a_e};
    for (int n = 0; n < 21; ++n) jw(g + n) = group_values[n];
}

// The geometry of the external check (Appendix 1-8): the cone's large and
// small diameters, its length and the cylinder length the ring stiffens.
struct ExternalGeometry {
    float d_l = 0, d_s = 0, l_c = 0, l_cyl = 0;
};
ExternalGeometry external_geometry(const Junction& j) {
    const int c = j.c, n = c - 130;  // nozzle of a nozzle ring
    const Bar& bar = j.bar;
    ExternalGeometry g;
    if (c == 183 || c == 184) {
        g.d_l = ZOD(comp::kKettleShell);
        g.d_s = ZOD(comp::kShell);
        g.l_c = ZDIMA(comp::kKettleReducer);
        g.l_cyl = c == 183 ? ZDIMK(comp::kShellRing) + ZDIMB(comp::kShellCover) / 3.0f : ZDIMG(comp::kShell);
    } else if (between(c, 185, 188)) {
        const bool front = c <= 186;
        g.d_l = ZOD(comp::kShell);
        g.d_s = ZDIMC(front ? 5 : 6);
        g.l_c = ZDIMP(front ? 8 : 9);
        if (j.large) {
            g.l_cyl = ZDIMA(front ? 2 : 3);
            if (ZDIML(front ? 49 : 50) > 0.0f) g.l_cyl = ZDIML(front ? 49 : 50);
            if (EXCHANGER_TYPE() == 5.0f && !(ZMAT(front ? 17 : 18) > 0.0f)) g.l_cyl = ZDIMG(comp::kShell);
            if (ZDIMF(comp::kShellRing) > 0.0f && bar.area > 0.0f) g.l_cyl = ZDIMF(comp::kShellRing);
        } else {
            g.l_cyl = ZDIMP(front ? 8 : 9);
            if (ZDIMK(front ? 49 : 50) > 0.0f) g.l_cyl = ZDIMK(front ? 49 : 50);
            if (RAW_INPUT(front ? in::kFrontRingCylinderLength : in::kRearRingCylinderLength) > 0.0f && bar.thickness > 0.0f) g.l_cyl = RAW_INPUT(front ? in::kFrontRingCylinderLength : in::kRearRingCylinderLength);
        }
    } else {
        g.d_l = ZOD(n + 10);
        g.d_s = ZDIMC(n + 10);
        g.l_c = ZDIMP(n + 10);
        g.l_cyl = g.l_c;
    }
    return g;
}

// The net walls of the external check: the cylinder's t_s, the cone's t_c,
// and the required ones t_e, t_r at the end.
struct ExternalWalls {
    float t_sce = 0, t_cc = 0, t_e = 0, t_re = 0;
};
ExternalWalls external_walls(const Junction& j) {
    const int c = j.c, n = c - 130;
    ExternalWalls w;
    w.t_sce = j.t_sc;
    w.t_cc = cone(dcb::kThickness) - j.corrosion;
    if ((between(c, 185, 186) && RAW_INPUT(in::kFrontConeInertiaOption) == 1.0f && !(ZDIMN(cmw::kFrontConeInertiaGiven) > 0.0f)) ||
        (between(c, 187, 188) && RAW_INPUT(in::kRearConeInertiaOption) == 1.0f && !(ZDIMN(cmw::kRearConeInertiaGiven) > 0.0f)))
        w.t_cc = (EXCHANGER_TYPE() == 5.0f ? ZTKS(comp::kShell) : fi(dcb::kThickness)) - j.corrosion;
    if (j.nozzle_ring) w.t_sce = (j.large ? ZTKS(n + 10) : ZTKS(n)) - j.corrosion;
    w.t_e = j.nozzle_ring ? fi(dcb::kExtMinimumThickness) : fi(dcb::kExtMinimumThickness) - j.a_s;
    w.t_re = cone(dcb::kExtMinimumThickness);
    if (j.small) {
        if (c == 184) w.t_re = ZDIMR(comp::kKettleReducer);
        if (c == 186) w.t_re = ZDIMW(cmw::kFrontConeRingThickness);
        if (c == 188) w.t_re = ZDIMW(cmw::kRearConeRingThickness);
        if (j.nozzle_ring) w.t_re = fi(dcb::kExtRequiredThickness);
    }
    return w;
}

// Required and effective areas of the external check; with the zone too
// short the cone alone.
struct ExternalAreas {
    float a_re = 0, a_ee = 0;
};
ExternalAreas external_areas(const Junction& j, const ExternalGeometry& g, const ExternalWalls& w, float p_e,
                             float q_end, float d_e, float k_e, bool zone_short) {
    const float tan_a = j.tan_a, cos_a = j.cos_a, s_s = j.s_s, e1 = j.e1, s_c = j.s_c, e_cone = j.e_cone;
    const float t_sce = w.t_sce, t_cc = w.t_cc, d_l = g.d_l, d_s = g.d_s;
    const float r_l = d_l / 2.0f, r_s = d_s / 2.0f;
    ExternalAreas a;
    const float d_e_rad = d_e / kDegreesPerRadian;
    if (j.large) {
        if (q_end > 0.0f)
            a.a_re = (k_e * q_end * r_l * tan_a / (s_s * e1)) *
                     (1.0f - 0.25f * ((p_e * r_l - q_end) / q_end) * (d_e_rad / j.alpha_rad));
        a.a_ee = 0.55f * std::sqrt(std::fmax(0.0f, d_l * t_sce)) * (t_sce + t_cc / cos_a);
        if (zone_short) {
            a.a_re = q_end > 0.0f ? k_e * q_end * d_l * tan_a / (2.0f * s_c * e_cone) : 0.0f;
            a.a_ee = 0.55f * std::sqrt(std::fmax(0.0f, d_l * t_cc)) * (t_cc / cos_a);
        }
    } else {
        a.a_re = k_e * q_end * r_s * tan_a / (s_s * e1);
        a.a_ee = 0.55f * std::sqrt(std::fmax(0.0f, d_s * t_sce)) * ((t_sce - w.t_e) + (t_cc - w.t_re) / cos_a);
        if (zone_short) {
            a.a_re = k_e * q_end * d_s * tan_a / (2.0f * s_c * e_cone);
            a.a_ee = 0.55f * std::sqrt(std::fmax(0.0f, d_s * t_cc)) * (t_cc - w.t_re) / cos_a;
        }
    }
    return a;
}

// The moment of inertia of one pass of the external check: the factor A
// from the chart of the ring's material, I_s, I'_s and the I' of ring, shell
// strip and cone strip.
struct InertiaPass {
    float a_t = 0, b_factor = 0, a_factor = 0, i_s = 0, i_s_prime = 0;
    float cone_strip = 0, y = 0, y_c = 0, i_1 = 0, i_2 = 0, i_c = 0, i_prime = 0;
};
// What every pass of the inertia check reads.
struct InertiaFrame {
    float l_cyl = 0, l_k = 0, t_sce = 0, t_cc = 0, force = 0, d_end = 0, e_min = 0, to_psi = 0, fahrenheit = 0;
    float w_s = 0, w_c = 0;
};
InertiaPass inertia_pass(const Junction& j, const InertiaFrame& fr) {
    const Bar& bar = j.bar;
    const float t_sce = fr.t_sce, t_cc = fr.t_cc, d_end = fr.d_end, w_s = fr.w_s, w_c = fr.w_c;
    InertiaPass p;
    p.a_t = fr.l_cyl * t_sce / 2.0f + fr.l_k * t_cc / 2.0f + bar.area;
    p.b_factor = p.a_t > 0.0f ? 0.75f * fr.force * d_end / p.a_t : 0.0f;
    if (p.b_factor > 0.0f && fr.e_min > 0.0f) {
        float yield = 0.0f, a = 0.0f, b_psi = p.b_factor * fr.to_psi, e_chart = 0.0f, chart[3] = {0, 0, 0};
        std::int64_t status = 0;
        const std::int64_t material = whole_int(j.rm > 0.0f ? j.rm : j.cylinder_material);
        B_EPFACB(material, fr.fahrenheit, yield, a, b_psi, e_chart, chart, 0.0f, status);
        if (status == 1) {
            p.a_factor = a;
        } else if (status == 4) {
            p.a_factor = a;
            B_MESSAG(msg::kExternalChartBelowCurves, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        } else {
            // Below the chart, or no chart: the elastic line.
            p.a_factor = 2.0f * p.b_factor / fr.e_min;
        }
    }
    p.i_s = p.a_factor * d_end * d_end * p.a_t / 14.0f;
    p.i_s_prime = p.a_factor * d_end * d_end * p.a_t / 10.9f;
    // Ring, shell strip and cone strip.
    const float sin_a = j.sin_a, cos_a = j.cos_a;
    p.cone_strip = w_c * sin_a;
    p.y = (w_s * t_sce * t_sce / 2.0f + w_c * t_cc * p.cone_strip / 2.0f - bar.thickness * bar.height * bar.height / 2.0f) /
          (w_s * t_sce + w_c * t_cc + bar.height * bar.thickness);
    const float y = p.y;
    p.y_c = p.cone_strip / 2.0f - y;
    p.i_1 = w_c * w_c * w_c * t_cc / 12.0f;
    p.i_2 = t_cc * t_cc * t_cc * w_c / 12.0f;
    p.i_c = p.i_1 * sin_a * sin_a + p.i_2 * cos_a * cos_a;
    p.i_prime = t_sce * t_sce * t_sce * w_s / 12.0f + w_s * t_sce * (y - t_sce / 2.0f) * (y - t_sce / 2.0f) + p.i_c +
                w_c * t_cc * p.y_c * p.y_c + bar.height * bar.height * bar.height * bar.thickness / 12.0f +
                bar.height * bar.thickness * (bar.height / 2.0f + y) * (bar.height / 2.0f + y);
    return p;
}

// The words of one inertia pass (large-end words 21-37, small-end 41-57).
void record_inertia_pass(const Junction& j, const InertiaFrame& fr, const InertiaPass& p, float m_arm,
                         float root_sc) {
    const bool large = j.large;
    const int base = large ? 0 : ring::kSmallEndOffset;
    rr(ring::kAreaAvailable + base) = p.a_t;
    rr(ring::kLeverArm + base) = m_arm;
    rr(large ? ring::kForceLarge : ring::kForceSmall) = fr.force;
    // The pass's thirteen words from B on, in order.
    const float in_order[] = {p.b_factor, p.a_factor, p.i_s, p.i_s_prime, fr.w_c, fr.w_s, p.cone_strip,
                              p.y,        p.y_c,      p.i_1, p.i_2,       p.i_c,  p.i_prime};
    int word = ring::kFactorB + base;
    for (const float value : in_order) rr(word++) = value;
    rr(large ? ring::kModulusLarge : ring::kModulusSmall) = fr.e_min;
    rr(ring::kRingArea) = j.bar.area;
    rr(large ? ring::kBarAreaLarge : ring::kBarAreaSmall) = j.bar.area;
    rr(large ? ring::kBarThicknessLarge : ring::kBarThicknessSmall) = j.bar.thickness;
    rr(large ? ring::kBarHeightLarge : ring::kBarHeightSmall) = j.bar.height;
    rr(large ? ring::kRootAgainLarge : ring::kRootAgainSmall) = root_sc;
    rr(large ? ring::kQuarterRootAgainLarge : ring::kQuarterRootAgainSmall) = 0.25f * root_sc;
}

// One enlargement of the ring in the inertia check: the bar B_RNGBAR grows
// for the external areas and the inertia, then again for the internal
// shortfall where that is larger.
void enlarge_ring(Junction& j, const std::int64_t& ring, float r_end, float t_sce, float a_ext, float a_short,
                  float root_s, float cylinder_od, float i_prime, float i_s_prime, float& ring_od) {
    const int c = j.c;
    Bar& bar = j.bar;
    float root = 0.0f, quarter = 0.0f, ring_inside = 0.0f;
    B_RNGBAR(ring, j.rm, r_end, j.t_s, j.given_h, j.given_t, a_ext, ring_od, ring_inside, cylinder_od, bar.area, t_sce,
             root, quarter, bar.thickness, bar.height, a_short, i_prime, i_s_prime);
    ZDIMH(c) = ring_inside;
    rr(j.large ? ring::kRingOutside2 : ring::kRingOutside1) = ring_od;
    if (bar.thickness > 0.0f && bar.height > 0.0f) {
        const float kept = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = static_cast<float>(c);
        B_MESSAG(msg::kJunctionRingBarSized, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        CURRENT_COMPONENT() = kept;
    }
    if (a_short > bar.area) {
        size_bar(bar, a_short, root_s, j.rm, j.given_t, j.given_h);
        ZDIMG(c) = bar.area;
        ring_od = cylinder_od + 2.0f * bar.height;
        ZTKS(c) = bar.thickness;
        ZDIMA(c) = bar.height;
        ZOD(c) = ring_od;
    }
}

// The areas of the external check, as the words of RING_RESULTS keep them.
struct ExternalCheck {
    ExternalGeometry g;
    ExternalWalls w;
    float r_l = 0, r_s = 0, d_end = 0, r_end = 0, l_k = 0, q_end = 0, a_ext = 0;
};

// The moment of inertia of the ring with its shell and cone strips against
// the required one, the ring grown until both the areas and the inertia
// suffice (at most 200 steps); a given ring is only checked.
void external_inertia(Junction& j, const ExternalCheck& x, const std::int64_t& ring, float p_e, float f,
                      float a_short, float root_s, float root_sc, float cylinder_od, float& ring_od) {
    const int c = j.c;
    const bool large = j.large;
    const float tan_a = j.tan_a, r_l = x.r_l, r_s = x.r_s, l_cyl = x.g.l_cyl;
    Bar& bar = j.bar;
    ZDIMN(c) = j.corrosion;
    // Lever arm of the load on the junction.
    const float m_arm = large ? -r_l * tan_a / 2.0f + l_cyl / 2.0f + (r_l * r_l - r_s * r_s) / (3.0f * r_l * tan_a)
                              : r_s * tan_a / 2.0f + l_cyl / 2.0f + (r_l * r_l - r_s * r_s) / (6.0f * r_s * tan_a);
    InertiaFrame fr;
    fr.l_cyl = l_cyl;
    fr.l_k = x.l_k;
    fr.t_sce = x.w.t_sce;
    fr.t_cc = x.w.t_cc;
    fr.d_end = x.d_end;
    fr.force = p_e * m_arm + f * tan_a;
    fr.e_min = std::fmin(j.e_c, std::fmin(j.e_s, j.e_r));
    if (!(fr.e_min > 0.0f)) fr.e_min = j.e_r;
    if (!(fr.e_min > 0.0f)) fr.e_min = j.e_s;
    // The chart works in F and psi.
    fr.to_psi = UNIT_SYSTEM() == 2.0f ? 145.0377f : UNIT_SYSTEM() > 2.0f ? 1422.334f : 1.0f;
    const float chart_temperature = ZDIMQ(c == 183 || c == 184 ? 124 : 125);
    fr.fahrenheit = UNIT_SYSTEM() >= 2.0f ? chart_temperature * 1.8f + 32.0f : chart_temperature;
    const bool fixed = (j.given_t > 0.0f && j.given_h > 0.0f) || j.ring_option == 2;
    fr.w_s = 0.55f * std::sqrt(std::fmax(0.0f, x.d_end * fr.t_sce));
    fr.w_c = 0.55f * std::sqrt(std::fmax(0.0f, x.d_end * fr.t_cc));
    float i_prime = 0.0f, i_s_prime = 0.0f;
    for (int pass = 0;; ++pass) {
        const InertiaPass p = inertia_pass(j, fr);
        i_prime = p.i_prime;
        i_s_prime = p.i_s_prime;
        record_inertia_pass(j, fr, p, m_arm, root_sc);

        // Checks.
        const bool inertia_short = j.inertia_option == 2.0f && i_prime < i_s_prime;
        if (fixed) {
            if (a_short > j.given_area || inertia_short) B_MESSAG(msg::kJunctionRingShort, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            if (x.a_ext > j.given_area) B_MESSAG(msg::kJunctionRingGivenShort, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        }
        const bool needs = a_short > bar.area || x.a_ext > bar.area || inertia_short;
        if (!needs) break;
        if (pass >= kEnlargements) {
            B_MESSAG(msg::kJunctionRingShort, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        }
        if (!(bar.area > 0.0f) && j.inertia_option == 2.0f) {
            rr(large ? ring::kFirstAreaLarge : ring::kFirstAreaSmall) = p.a_t;
            rr(large ? ring::kFirstModulusLarge : ring::kFirstModulusSmall) = fr.e_min;
            rr(large ? ring::kFirstFactorBLarge : ring::kFirstFactorBSmall) = p.b_factor;
            rr(large ? ring::kFirstFactorALarge : ring::kFirstFactorASmall) = p.a_factor;
            rr(large ? ring::kFirstShellInertiaLarge : ring::kFirstShellInertiaSmall) = i_s_prime;
            rr(large ? ring::kFirstInertiaLarge : ring::kFirstInertiaSmall) = i_prime;
        }
        enlarge_ring(j, ring, x.r_end, fr.t_sce, x.a_ext, a_short, root_s, cylinder_od, i_prime, i_s_prime, ring_od);
    }
    store_bar(!large, bar, ring_od);  // the external check: the second set at the large end
    if (j.inertia_option == 0.0f) j.inertia_option = i_prime >= i_s_prime ? 2.0f : 1.0f;
    if (c == 184 && EXCHANGER_TYPE() == 1.0f && RAW_INPUT(in::kShellCode) == 6.0f && ZNO(comp::kShellRing) == 1.0f && ZMAT(comp::kRearHeadCylinder) > 0.0f)
        ZNO(comp::kShellRing) = 2.0f;
}

// The external check (Appendix 1-8) of a junction whose side has an
// external design pressure p_e: areas, then for a cone the inertia.
void external_check(Junction& j, const std::int64_t& ring, float p_e, float f, float a_short, float root_s,
                    float root_sc, float cylinder_od, float& ring_od) {
    const int c = j.c;
    const bool large = j.large, small = j.small;
    ExternalCheck x;
    x.g = external_geometry(j);
    x.r_l = x.g.d_l / 2.0f, x.r_s = x.g.d_s / 2.0f;
    x.d_end = large ? x.g.d_l : x.g.d_s, x.r_end = large ? x.r_l : x.r_s;
    x.l_k = std::sqrt(x.g.l_c * x.g.l_c + (x.r_l - x.r_s) * (x.r_l - x.r_s));
    x.w = external_walls(j);
    const float t_sce = x.w.t_sce, l_cyl = x.g.l_cyl;
    float x_e = j.s_s * j.e1 > 0.0f ? p_e / (j.s_s * j.e1) : 0.0f;
    float d_e = delta_external(x_e);
    x.q_end = p_e * x.r_end / 2.0f + f;

    // External zone checks of the kettle rings; the head rings keep theirs.
    if (c == 183) {
        rr(ring::kExternalZoneLarge) = 2.0f * std::sqrt(std::fmax(0.0f, x.r_l * t_sce));
        if (l_cyl < rr(ring::kExternalZoneLarge)) rr(ring::kExternalZoneFlagLarge) = -1.0f;
    }
    if (c == 184) {
        const float zone = 2.0f * std::sqrt(std::fmax(0.0f, x.r_s * t_sce));
        rr(ring::kExternalZoneFlagSmall) = zone;
        if (l_cyl < zone) rr(ring::kExternalZoneFlagSmall) = -1.0f;
    }
    const bool external_zone_short =
        between(c, 183, 188) && rr(large ? ring::kExternalZoneFlagLarge : ring::kExternalZoneFlagSmall) == -1.0f;
    if (external_zone_short) x_e = d_e = 0.0f;

    // k of the external check.
    float k_e = 1.0f;
    if (between(c, 183, 188) && d_e < j.alpha && j.s_r * j.e_r > 0.0f)
        k_e = std::fmax(1.0f, j.s_s * j.e_s / (j.s_r * j.e_r));

    const ExternalAreas a = external_areas(j, x.g, x.w, p_e, x.q_end, d_e, k_e, external_zone_short);
    x.a_ext = a.a_re - a.a_ee;
    const int base = large ? 0 : ring::kSmallEndOffset;
    rr(ring::kEndDiameter + base) = x.d_end;
    rr(ring::kEndRadius + base) = x.r_end;
    rr(ring::kAreaRequired + base) = a.a_re;
    rr(ring::kAreaExcess + base) = a.a_ee;
    rr(ring::kCylinderLength + base) = l_cyl;
    rr(ring::kConeLength) = x.l_k;
    rr(ring::kExternalX) = x_e;
    rr(ring::kExternalDelta) = d_e;
    rr(large ? ring::kEndLoadLarge : ring::kEndLoadSmall) = x.q_end;
    rr(large ? ring::kShellExternalLarge : ring::kShellExternalSmall) = t_sce + j.corrosion;
    rr(large ? ring::kConeExternalLarge : ring::kConeExternalSmall) = x.w.t_cc + j.corrosion;
    rr(large ? ring::kShellEffectiveLarge : ring::kShellEffectiveSmall) = x.w.t_e;
    rr(large ? ring::kConeEffectiveLarge : ring::kConeEffectiveSmall) = x.w.t_re;
    rr(ring::kCorrosion) = j.corrosion;
    if (large && (c == 183 || c == 185 || c == 187)) {
        rr(ring::kExternalXLargeHead) = x_e;
        rr(ring::kExternalDeltaLargeHead) = d_e;
    }
    if (small && (c == 186 || c == 188)) {
        rr(ring::kExternalXSmallHead) = x_e;
        rr(ring::kExternalDeltaSmallHead) = d_e;
    }
    rr(large ? ring::kShellStressLarge : ring::kShellStressSmall) = j.s_s;
    rr(large ? ring::kEfficiencyLarge : ring::kEfficiencySmall) = j.e1;
    if (!j.nozzle_ring) external_inertia(j, x, ring, p_e, f, a_short, root_s, root_sc, cylinder_od, ring_od);
}

}  // namespace

float delta_large_end(float x) { return table_delta(kLargeX, kLargeDelta, x); }
float delta_small_end(float x) { return table_delta(kSmallX, kSmallDelta, x); }
float delta_external(float x) { return table_delta(kExternalX, kExternalDelta, x); }

void B_RNGBAR(const std::int64_t& component, const float& ring_material, const float& radius,
              const float& /*shell_thickness*/, const float& given_height, const float& given_thickness,
              const float& required_area, float& ring_od, float& ring_id, const float& cylinder_od, float& ring_area,
              const float& zone_thickness, float& root, float& quarter_root, float& bar_thickness, float& bar_height,
              const float& internal_shortfall, const float& provided_inertia, const float& required_inertia) {
    const auto c = static_cast<int>(component);
    const float fine = RUN_CONTROL(rc::kRound1);
    // 1.
    if (given_thickness > 0.0f) bar_thickness = given_thickness;
    else if (bar_thickness < RUN_CONTROL(rc::kRound19)) bar_thickness = RUN_CONTROL(rc::kRound19);
    // 2.
    for (int step = 0;; ++step) {
        bar_height = given_height > 0.0f ? given_height : 6.0f * bar_thickness;
        ring_area = bar_thickness * bar_height;
        if (given_thickness > 0.0f || given_height > 0.0f) break;
        if (step >= kEnlargements) {
            B_MESSAG(msg::kJunctionRingShort, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        }
        if (ring_area < required_area || ring_area < internal_shortfall) {
            bar_thickness += fine;
            continue;
        }
        if (provided_inertia < required_inertia) {
            bar_thickness += fine;
            bar_height = 6.0f * bar_thickness;
            ring_area = bar_thickness * bar_height;
        }
        break;
    }
    // 3.
    ZDIMG(c) = ring_area;
    ring_od = cylinder_od + 2.0f * bar_height;
    ring_id = cylinder_od;
    root = std::sqrt(std::fmax(0.0f, radius * zone_thickness));
    quarter_root = 0.25f * root;
    // 4.
    if (bar_thickness > 0.0f && bar_height > 0.0f) {
        ZNO(c) = 1.0f;
        ZTKS(c) = bar_thickness;
        ZDIMA(c) = bar_height;
        ZOD(c) = ring_od;
        ZMAT(c) = ring_material;
    }
}

void B_RINGS(const float& rules_flag, const float& end_selector, const float& pressure, const float* temperature,
             const float& half_angle, float& ring_type, float& ring_material, float& ring_od, float& bar_thickness,
             float& bar_height, float& shortfall, float& cylinder_alternative, float& delta, float& ring_id,
             float* junction, const std::int64_t& ring) {
    Junction j;
    j.c = static_cast<int>(ring);
    const int c = j.c;
    j.rules_flag = rules_flag;
    j.pressure = pressure;
    j.T = temperature[0];
    j.alpha = half_angle;
    j.alpha_rad = j.alpha / kDegreesPerRadian;
    j.tan_a = std::tan(j.alpha_rad), j.cos_a = std::cos(j.alpha_rad), j.sin_a = std::sin(j.alpha_rad);
    j.fine = RUN_CONTROL(rc::kRound1);
    j.nozzle_ring = c >= 191;

    // 1.
    for (int w = ring::kZoneFlagLarge; w <= ring::kExternalZoneFlagSmall; ++w) rr(w) = 0.0f;
    ring_type = rules_flag + 1.0f;
    cylinder_alternative = 0.0f;

    // 2. Default joint efficiencies of the shell and tube side.
    const float shell_default = efficiency_of(ZDIMB(slot::kShellSide));
    const float tube_default = efficiency_of(ZDIMB(slot::kTubeSide));

    ring_options(j, bar_thickness, bar_height);  // 3

    // 4. The junction's radius.
    j.large = end_selector == 1.0f;
    j.small = end_selector == 0.0f;
    float diameter = fi(dcb::kCorrodedInsideDiameter);
    if (j.small && rr(ring::kSmallEndInsideDiameter) > 0.0f && c != 191) diameter = rr(ring::kSmallEndInsideDiameter);
    j.R = diameter / 2.0f;

    joint_efficiencies(j, shell_default, tube_default);  // 5
    junction_walls(j);                                   // 6
    junction_materials(j, ring_material);                // 7

    // 8.
    if (!j.nozzle_ring && j.s_r * j.e_r > 0.0f) j.k = std::fmax(1.0f, j.s_s * j.e_s / (j.s_r * j.e_r));

    if (!j.large && !j.small) return;
    const bool large = j.large;

    // Delta (Appendix 1-5), the load, the zone the cylinder must reach.
    float x = j.s_s * j.e1 > 0.0f ? pressure / (j.s_s * j.e1) : 0.0f;
    float dlt = large ? delta_large_end(x) : delta_small_end(x);
    const JunctionLoad load = junction_load(j);
    const float root_sc = std::sqrt(std::fmax(0.0f, j.R * j.t_sc));
    if (zone_too_short(j, root_sc)) x = dlt = 0.0f;
    const bool zone_short = rr(large ? ring::kZoneFlagLarge : ring::kZoneFlagSmall) == -1.0f;

    // Required and effective areas, and the ring for the shortfall.
    const InternalAreas areas = internal_areas(j, load.Q, dlt, zone_short);
    const float a_short = areas.a_r - areas.a_e;
    shortfall = a_short;
    ZDIMB(c) = a_short;
    const float external_raw = (between(c, 185, 188)) ? TS_EXTERNAL_PRESSURE() : SS_EXTERNAL_PRESSURE();
    const bool external = external_raw != 0.0f;
    const float root_s = std::sqrt(std::fmax(0.0f, j.R * j.t_s));
    const float cylinder_od = fi(dcb::kOutsideDiameter);
    internal_ring(j, a_short, external, root_s, root_sc, cylinder_od, ring_od, cylinder_alternative);
    record_internal_check(j, load, x, dlt, areas, ring_od, junction);

    // The external check (Appendix 1-8).
    const float p_e = std::fabs(external_raw);
    rr(ring::kExternalPressure) = p_e;
    if (external && (between(c, 183, 188) || between(c, 191, 193)))
        external_check(j, ring, p_e, load.f, a_short, root_s, root_sc, cylinder_od, ring_od);
    if (j.inertia_option == 0.0f) j.inertia_option = 2.0f;
    if (c == 185 || c == 186) ZDIMS(cmw::kFrontConeInertiaOption) = j.inertia_option;
    if (c == 187 || c == 188) ZDIMS(cmw::kRearConeInertiaOption) = j.inertia_option;
    if (RAW_INPUT(in::kShellCode) == 6.0f) ZDIMS(comp::kKettleRing) = j.inertia_option;

    // Results of the call.
    for (int w = 1; w <= 16; ++w) junction[jr::kResultsCopy + w - 2] = rr(w);
    const Bar& bar = j.bar;
    ring_material = (bar.thickness > 0.0f && bar.height > 0.0f) || external ? j.rm : 0.0f;
    if (ring_material > 0.0f && !(ZMAT(c) > 0.0f)) ZMAT(c) = ring_material;
    bar_thickness = bar.thickness;
    bar_height = bar.height;
    delta = dlt;
    ring_id = (bar.thickness > 0.0f && bar.height > 0.0f) ? cylinder_od : 0.0f;
}
