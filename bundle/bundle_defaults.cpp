#include "bundle/bundle_defaults.h"

#include <cmath>
#include <cstdint>

#include "bundle/pass_partition.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_layout.h"
#include "services/rounding.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/plate_rounding.h"
#include "common/whole_number.h"

ShellNozzleRoleTable SHELL_NOZZLE_ROLES;

namespace {

const RunReset reset_shell_nozzle_roles{[] { SHELL_NOZZLE_ROLES = {}; }};

constexpr float kUp = 1.0f;
constexpr int kBaffleCorrosionSwitch = 255;  // value 155 of the standard data

// The bundle's parts by component number.
enum BundlePart : int {
    kTieRods = 40, kSpacers = 41, kSpanWords = 42, kImpingementPlate = 43, kKettleBundle = 46, kLongitudinalBaffle = 114
};

// TEMA result words.
enum TemaWord : int {
    kBaffleClearance = 10, kOuterTubeLimit = 19, kBaffleThickness = 24, kTieRodDiameter = 25, kTieRodCount = 26
};

// Default tie-rod materials of the ASME numbering: carbon steel, and the
// alloy rod for baffles of material group 2 and above.
constexpr float kTieRodCarbon = 1503.0f;
constexpr float kTieRodAlloy = 1504.0f;
// Spacer tubes of the ASME numbering by the baffle's material group 1..10.
constexpr float kSpacerByGroup[] = {1403, 1404, 1408, 1425, 1434, 1436, 1432, 1451, 1428, 1428};

float given_or(std::int64_t id, float otherwise) { return RAW_INPUT(id) > 0.0f ? RAW_INPUT(id) : otherwise; }

// Integer part of the material group of `material` (a general-data look-up).
std::int64_t material_group(float material) {
    float temperature = ZNO(slot::kShellSide);
    B_MATPRP(prop::kGeneral, material, temperature, 0.0f, 0.0f);
    return whole_int(MATERIAL_RESULT.words(mres::kGroup));
}

// Allowable stress of `material` at the shell-side design temperature.
float allowable_at_design(float material) {
    float temperature = ZNO(slot::kShellSide);
    B_MATPRP(prop::kAllowable, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

float shell_inside_diameter_by_wall() { return ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell); }

// A tube-free distance: the length when given, else a percentage of the
// shell's inside diameter.
float free_distance(std::int64_t length_item, std::int64_t percent_item) {
    if (RAW_INPUT(length_item) > 0.0f) return RAW_INPUT(length_item);
    if (RAW_INPUT(percent_item) > 0.0f) {
        const float d = ZDIMH(comp::kShell) > 0.0f ? ZDIMH(comp::kShell) : shell_inside_diameter_by_wall();
        return RAW_INPUT(percent_item) / 100.0f * d;
    }
    return 0.0f;
}

void baffles(const TemaResultWords& tema, std::int64_t& group) {
    const int b = comp::kBaffles;
    CURRENT_COMPONENT() = static_cast<float>(b);
    if (ZOD(b) <= 0.0f) ZOD(b) = shell_inside_diameter_by_wall() - tema(kBaffleClearance);
    if (ZTKS(b) <= 0.0f) {
        ZTKS(b) = B_PLTRND(tema(kBaffleThickness), kUp, ZMAT(b));
        if (ZTYP(b) == 6.0f) ZTKS(b) = LENGTH_PER_INCH();  // one inch
    }
    group = material_group(ZMAT(b));
    // A baffle at least twice the shell-side allowance thick, when the
    // installation asks for it and the input does not switch it off.
    const float twice_allowance = 2.0f * ZDIMA(slot::kShellSide);
    if (RAW_INPUT(in::kBaffleThickness) <= 0.0f && RUN_CONTROL(kBaffleCorrosionSwitch) > 0.0f && ZTKS(b) < twice_allowance)
        ZTKS(b) = B_ROUND(twice_allowance, kUp, RUN_CONTROL(rc::kRound1));
}

void tie_rods(const TemaResultWords& tema, std::int64_t baffle_group) {
    const int r = kTieRods;
    CURRENT_COMPONENT() = static_cast<float>(r);
    ZMAT(r) = ZMAT(comp::kBaffles);
    if (DESIGN_CODE() == 1.0f) ZMAT(r) = baffle_group >= 2 ? kTieRodAlloy : kTieRodCarbon;
    const float choice = RAW_INPUT(in::kTieRodMaterial);
    if (choice > 0.0f) {
        // 100 and above is a material number; below, a choice of carbon (1)
        // or alloy (2 and above) in the ASME numbering.
        if (choice >= 100.0f) ZMAT(r) = choice;
        else if (CODE_FAMILY() > 1.0f) ZMAT(r) = ZMAT(comp::kBaffles);
        else ZMAT(r) = choice >= 2.0f ? kTieRodAlloy : kTieRodCarbon;
    }
    if (ZNO(r) <= 0.0f) ZNO(r) = tema(kTieRodCount);
    if (ZOD(r) <= 0.0f) ZOD(r) = tema(kTieRodDiameter);
    // Split of the rods between the two sides of the bundle.
    if (ZDIMA(r) <= 0.0f) ZDIMA(r) = ZNO(r) * 0.5f + 1.0f;
    if (ZDIMB(r) <= 0.0f) ZDIMB(r) = ZNO(r) - ZDIMA(r);
}

void spacers() {
    const int s = kSpacers;
    CURRENT_COMPONENT() = static_cast<float>(s);
    if (EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle)) {
        const float choice = RAW_INPUT(in::kSpacerMaterial);
        if (choice > 0.0f) {
            ZMAT(s) = choice >= 100.0f ? choice : ZMAT(comp::kTubes);
        } else {
            ZMAT(s) = ZMAT(comp::kBaffles);
            const std::int64_t g = material_group(ZMAT(comp::kBaffles));
            if (g > 0) {
                const float family = CODE_FAMILY();
                if (family == 3.0f) ZMAT(s) = g <= 2 ? 3402.0f : g == 3 ? 3411.0f : 3461.0f;
                else if (family == 2.0f) ZMAT(s) = 2701.0f;
                else if (g <= 10) ZMAT(s) = kSpacerByGroup[g - 1];
            }
        }
    }
    // Spacer tube 1/4 in (6 mm) over the rod, wall 0.109 in.
    ZOD(s) = ZOD(kTieRods) + (UNIT_SYSTEM() >= 2.0f ? 6.0f : 0.25f);
    ZTKS(s) = 0.109f * LENGTH_PER_INCH();
    const float baffle_pairs = std::trunc(ZNO(comp::kBaffles) / 2.0f);
    ZDIMA(s) = (ZNO(kTieRods) + ZDIMA(kTieRods) - 2.0f) * baffle_pairs;
    ZDIMB(s) = 2.0f * ZNO(comp::kBaffles);
    ZNO(s) = ZDIMA(s) + ZDIMB(s);
}

void impingement_plate() {
    const int p = kImpingementPlate;
    if (ZTYP(p) <= 1.0f) return;
    CURRENT_COMPONENT() = static_cast<float>(p);
    ZTKS(p) = ZTKS(comp::kBaffles);
    ZMAT(p) = ZMAT(comp::kBaffles);
    const float shell_type = ZTYP(comp::kShell);
    ZNO(p) = shell_type == 40.0f || shell_type == 52.0f ? 2.0f : 1.0f;
}

// The longitudinal baffle of a two-pass shell, as a flat plate under the
// shell-side pressure drop across it (TEMA RCB-9.132 through B_PPTHK).
void longitudinal_baffle() {
    const int lb = kLongitudinalBaffle;
    if (ZMAT(lb) <= 0.0f) return;
    CURRENT_COMPONENT() = static_cast<float>(lb);
    const float lpi = LENGTH_PER_INCH();
    const bool thickness_given = INPUT_SPECIFIED(in::kLongBaffleThickness) == 1.0f;

    // Nominal plate: 1/4 in, 1/8 in for alloy groups, 1/4 in in class R.
    const std::int64_t g114 = material_group(ZMAT(lb));
    ZTKS(lb) = g114 > 2 ? 0.125f * lpi : 0.25f * lpi;
    if (TEMA_CLASS() == 3.0f) ZTKS(lb) = 0.25f * lpi;
    ZTKS(lb) = B_PLTRND(ZTKS(lb), kUp, ZMAT(lb));
    if (thickness_given) ZTKS(lb) = RAW_INPUT(in::kLongBaffleThickness);

    // It spans the shell's bore; two baffles in shell arrangement 4.
    const float arrangement = RAW_INPUT(in::kShellCode);
    ZOD(lb) = shell_inside_diameter_by_wall();
    ZNO(lb) = arrangement == 4.0f ? 2.0f : 1.0f;
    const float between = ZDIMB(comp::kTubes) - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kRearTubesheet);
    const float shell_od = ZOD(comp::kShell);
    if (arrangement == 3.0f) ZDIMA(lb) = between - 2.0f * shell_od * 0.5f;
    else if (arrangement == 4.0f) ZDIMA(lb) = 0.5f * (between - 4.0f * shell_od * 0.5f);
    else ZDIMA(lb) = between - shell_od * 0.5f;

    const float a = given_or(in::kLongBaffleLength, ZDIMA(lb));
    const float b = given_or(in::kLongBaffleWidth, ZOD(lb));
    float S = allowable_at_design(ZMAT(lb));
    if (S == 0.0f) {
        // No allowable stress at the temperature: the plate is taken as the
        // shell's material.
        ZMAT(lb) = ZMAT(comp::kShell);
        S = allowable_at_design(ZMAT(lb));
    }
    // Neither material has a stress (the look-up has said so): the plate
    // cannot be checked and keeps its nominal thickness.
    if (!(S > 0.0f)) return;
    const std::int64_t group = material_group(ZMAT(lb));
    const float c = given_or(in::kLongBaffleCorrosion, 0.0f);
    ZARR21(lb) = std::trunc(RAW_INPUT(in::kLongBaffleEdgeCondition));
    float q = given_or(in::kLongBafflePressureDrop, RAW_INPUT(in::kLongBaffleSecondPressureDrop));
    float t = ZTKS(lb);
    // The pressure drops are held in the run's pressure unit (bar, kgf/cm2).
    const float run_units = UNIT_SYSTEM();
    const float g = run_units == 2.0f ? 0.1f : run_units == 3.0f ? 0.01f : 1.0f;
    Array1<float, 3> allowable_drop{};
    float required = 0.0f;
    const std::int64_t component = lb;
    B_PPTHK(a, b, S, group, ZDIMH(comp::kShell), ZMAT(comp::kShell), lpi, t, allowable_drop, DESIGN_CODE(),
            TEMA_CLASS(), component, c, q, required, g);
    ZDIMF(lb) = allowable_drop(1);
    ZDIMG(lb) = allowable_drop(2);
    ZDIMH(lb) = allowable_drop(3);
    if (!thickness_given && t > ZTKS(lb)) ZTKS(lb) = t;
    ZDIME(lb) = required;
}

// Orientation code of a shell nozzle's angle; an angle between the four
// quarters counts as the top.
std::int64_t orientation_code(float angle) {
    if (angle == 90.0f) return 2;
    if (angle == 180.0f) return 3;
    if (angle == 270.0f) return 4;
    if (angle == 360.0f) return 5;
    return 1;
}

bool on_shell(int nozzle) { return ZNO(nozzle) > 2.5f && ZNO(nozzle) < 7.5f; }

// The layout's inlet or outlet words from nozzle `n` of role `role`; a later
// nozzle of the same role overwrites an earlier one.
void layout_words(int n, std::int64_t role) {
    const float bore = ZOD(n) - 2.0f * ZTKS(n);
    const auto angle = whole_number(ZDIMB(n));
    if (role == 1) {
        TUBE_LAYOUT.ShlInletID = bore;
        TUBE_LAYOUT.ShlInletOrient = angle;
    } else if (role == 2) {
        TUBE_LAYOUT.ShlOutletID = bore;
        TUBE_LAYOUT.ShlOutletOrient = angle;
    }
}

}  // namespace

void set_bundle_component_defaults(const TemaResultWords& tema) {
    const int p = kImpingementPlate;
    ZDIMA(p) = free_distance(in::kImpingementTopDistance, 1163);  // top
    ZDIMB(p) = free_distance(in::kImpingementBottomDistance, 1165);  // bottom
    ZDIMC(p) = free_distance(in::kImpingementSideDistance, 1164);  // side

    std::int64_t baffle_group = 0;
    baffles(tema, baffle_group);
    tie_rods(tema, baffle_group);
    spacers();

    ZDIMA(kSpanWords) = 2.0f * ZDIME(comp::kBaffles);
    ZDIMB(kSpanWords) = ZDIME(comp::kBaffles);

    impingement_plate();
    longitudinal_baffle();
}

void set_shell_nozzle_roles(ShellNozzleRoleTable& roles, float& inlet_od, float& stub_inlet_od) {
    bool inlet_assigned = false;
    std::int64_t k = 0;
    for (int n = comp::kNozzleFirst; n <= comp::kNozzleLast; ++n) {
        if (!on_shell(n)) continue;
        auto role = whole_number(ZDIMC(n));
        // The first nozzle without a role is the inlet, later ones outlets.
        if (role == 0) {
            role = inlet_assigned ? 2 : 1;
            inlet_assigned = true;
        }
        ++k;
        roles.ROLE(k) = role;
        roles.ORIENT(k) = orientation_code(ZDIMB(n));
        roles.DIA(k) = ZARR17(n);
        float reduced = 0.0f;
        if (roles.DIA(k) <= 0.0f) {
            if (ZTKS(n) > 0.0f) {
                roles.DIA(k) = ZOD(n) - ZTKS(n);
                roles.CLR(k) = ZTKS(n);
            } else {
                B_CLRDIA(ZOD(n), roles.DIA(k), roles.CLR(k));
            }
        } else {
            // A given entrance diameter still needs its own clearance, not
            // the one an earlier nozzle left in the entry.
            B_CLRDIA(ZOD(n), reduced, roles.CLR(k));
        }
        if (role == 1) inlet_od = ZOD(n);
        layout_words(n, role);
    }
    roles.count = k;

    // Nozzles on the stub closures take only the role they are given.
    for (int n = comp::kNozzleFirst + 10; n <= comp::kNozzleLast + 10; ++n) {
        if (!on_shell(n)) continue;
        const auto role = whole_number(ZDIMC(n));
        if (role == 1) stub_inlet_od = ZOD(n);
        layout_words(n, role);
    }
}

void set_kettle_bundle_part(const TemaResultWords& tema) {
    const int k = kKettleBundle;
    if (EXCHANGER_TYPE() != static_cast<float>(exch::kKettle) || ZTYP(k) == -1.0f) return;
    CURRENT_COMPONENT() = static_cast<float>(k);
    if (ZMAT(k) <= 0.0f) ZMAT(k) = ZMAT(comp::kBaffles);
    ZOD(k) = given_or(in::kKettleBundleDiameter, ZOD(comp::kKettleShell) - 2.0f * ZTKS(comp::kKettleShell));
    ZTKS(k) = RAW_INPUT(in::kKettleBundleThickness) > 0.0f ? RAW_INPUT(in::kKettleBundleThickness) : B_PLTRND(tema(kBaffleThickness), kUp, ZMAT(k));
    ZNO(k) = RAW_INPUT(in::kKettleBundleCount) > 0.0f
                 ? RAW_INPUT(in::kKettleBundleCount)
                 : B_ROUND(tema(kOuterTubeLimit) + LENGTH_PER_INCH(), kUp, RUN_CONTROL(rc::kRound1));
}

void B_CLRDIA(const float& D, float& reduced, float& clearance) {
    // Bands of the nozzle diameter: 1, 2.5 and 6 in, or 25, 65 and 150 mm.
    if (UNIT_SYSTEM() > 1.0f) clearance = D <= 25.0f ? 3.0f : D <= 65.0f ? 5.0f : D <= 150.0f ? 7.0f : 13.0f;
    else clearance = D <= 1.0f ? 0.125f : D <= 2.5f ? 0.1875f : D <= 6.0f ? 0.25f : 0.375f;
    reduced = D - 2.0f * clearance;
}
