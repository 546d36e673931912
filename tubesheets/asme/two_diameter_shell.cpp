#include "tubesheets/asme/two_diameter_shell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/two_diameter_shell_data.h"
#include "services/message_recorder.h"
#include "common/material_records_block.h"
#include "common/trace_control.h"
#include "materials/material_library.h"
#include "materials/material_lookup.h"
#include "materials/material_records.h"
#include "materials/material_result.h"
#include "common/whole_number.h"
#include "tubesheets/asme/uhx_lookups.h"

namespace {

constexpr int kEnd = comp::kShell;               // end cylinders, at the tubesheets
constexpr int kCone = comp::kKettleReducer;      // 126
constexpr int kLarge = comp::kKettleShell;       // 127
constexpr int kCorrosionSlot = 120;              // array 16: the shell's corrosion allowance
constexpr int kConeAngleSlot = slot::kTubesheetTubeSide;  // ZDIMD(slot::kTubesheetTubeSide)

// The value of pi the analysis has always used; Ks is handed back as a whole
// number, so the last digit shows in it.
constexpr float kPi = 3.1415925f;

// The large-cylinder length that condition 2 had to derive from the tube
// length, for condition 1 of the same analysis. Kept for one run only.
struct RememberedLength {
    float large_length = 0.0f;
};
RememberedLength REMEMBERED;
const RunReset reset_remembered{[] { REMEMBERED = {}; }};


// Mean expansion coefficient per degree: input item `given` (x 1e6) when
// positive, else the material's at the shell temperature. Every load case
// of every trial plate asks it: the analysis's remembered look-ups answer.
float expansion(std::int64_t given, float material, float temperature) {
    if (RAW_INPUT(given) > 0.0f) return RAW_INPUT(given) / 1.0e6f;
    return uhx_look(prop::kExpansion, material, temperature, CURRENT_COMPONENT()) / 1.0e6f;
}

// The modulus, Poisson's ratio and allowable of the cone and the large
// cylinder. Every load case of every trial plate asks them with the same
// materials and temperature: they are kept for the next call while the
// material look-ups they made were all answers the look-up had kept (which
// send no message and change nothing but MATERIAL_RESULT's words), and
// nothing they read has changed since.
struct PartValues {
    TwoDiameterPartValues cone, large;
};
constexpr std::size_t kPartKeyWords = 10 + std::tuple_size_v<MaterialLookUpContext>;
using PartKey = std::array<float, kPartKeyWords>;
struct KeptPartValues {
    bool valid = false;
    PartKey key{};
    std::uint64_t generation = 0, slot_loads = 0;
    PartValues values;
    MaterialWords words_after{};
};
KeptPartValues KEPT_PARTS;
const RunReset reset_kept_parts{[] { KEPT_PARTS.valid = false; }};

PartKey part_key() {
    PartKey key{ZMAT(kCone),
                ZMAT(kLarge),
                ZNO(slot::kShellSide),
                UNIT_SYSTEM_SLOT(),
                RAW_INPUT(in::kReducerAllowable),
                RAW_INPUT(in::kReducerModulus),
                RAW_INPUT(in::kReducerPoisson),
                RAW_INPUT(in::kLargeCylinderAllowable),
                RAW_INPUT(in::kLargeCylinderModulus),
                RAW_INPUT(in::kLargeCylinderPoisson)};
    const MaterialLookUpContext context = material_look_up_context();
    std::copy(context.begin(), context.end(), key.begin() + 10);
    return key;
}

PartValues part_values() {
    // The records B_MATREC built answer at once; a traced look-up shows
    // itself every time.
    const bool keepable = !(MATERIAL_RECORDS.reducer.modulus > 0.0f) && !(MATERIAL_RECORDS.cylinders(5).modulus > 0.0f) &&
                          !TRACE_CONTROL.words.starts_with("TRAC");
    if (!keepable) return {two_diameter_part_values(kCone), two_diameter_part_values(kLarge)};
    const PartKey key = part_key();
    KeptPartValues& k = KEPT_PARTS;
    if (k.valid && std::memcmp(k.key.data(), key.data(), sizeof(float) * key.size()) == 0 &&
        k.generation == material_data_generation() && k.slot_loads == material_slot_loads()) {
        MATERIAL_RESULT.words = k.words_after;
        return k.values;
    }
    k.valid = false;
    const std::uint64_t not_kept = material_look_ups_not_kept(), loads = material_slot_loads();
    const PartValues v{two_diameter_part_values(kCone), two_diameter_part_values(kLarge)};
    if (material_look_ups_not_kept() == not_kept && material_slot_loads() == loads) {
        k = {true, key, material_data_generation(), loads, v, MATERIAL_RESULT.words};
    }
    return v;
}

// The 8-byte whole number of a stiffness, the fraction cut off. A value that
// is not a number in range (a length or modulus of 0 made the series sum
// 0/0 or infinite) has no whole number: 0, as a spring of no stiffness.
std::int64_t whole(float value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return 0;
    return whole_number(value);
}

}  // namespace

void B_UHXKSK(const TwoDiameterShellCall& call) {
    const float &end_expansion = call.end_expansion, &tube_expansion = call.tube_expansion,
                &shell_poisson = call.shell_poisson, &shell_modulus = call.shell_modulus,
                &tubesheet_thickness = call.tubesheet_thickness, &tube_temperature = call.tube_temperature,
                &reference_temperature = call.reference_temperature, &shell_temperature = call.shell_temperature,
                &tube_length = call.tube_length;
    std::int64_t& shell_stiffness = call.shell_stiffness;
    const std::int64_t& condition = call.condition;
    float &differential_expansion = call.differential_expansion, &end_inside_diameter = call.end_inside_diameter,
          &end_thickness = call.end_thickness, &end_modulus = call.end_modulus,
          &effective_poisson = call.effective_poisson, &tubesheet_allowance = call.tubesheet_allowance,
          &second_allowance = call.second_allowance;
    // 1. The uncorroded condition takes no allowance at all. Without an
    // allowance of its own the shell of two diameters takes the shell side's.
    float c = ZARR16(kCorrosionSlot) > 0.0f ? ZARR16(kCorrosionSlot) : tubesheet_allowance;
    if (condition == 2) {
        c = 0.0f;
        tubesheet_allowance = 0.0f;
        second_allowance = 0.0f;
    }

    // 2. Expansion coefficients of the large cylinder (item 4013) and the cone (4018).
    const float alpha_e = end_expansion;
    const float alpha_b = expansion(in::kLargeCylinderExpansion, ZMAT(kLarge), shell_temperature);
    const float alpha_c = expansion(in::kConeExpansion, ZMAT(kCone), shell_temperature);

    // 3. Geometry of the condition.
    const float tc = ZTKS(kCone) - c;
    float Dl = ZOD(kCone) - 2.0f * tc;
    if (!(Dl > 0.0f)) Dl = ZDIME(kLarge) + 2.0f * c;
    const float Dc = ZDIMD(kCone) > 0.0f ? ZDIMD(kCone) + 2.0f * c : ZOD(kEnd) - 2.0f * tc;
    const float tb = ZTKS(kLarge) - c;
    const float Db = ZDIME(kLarge) > 0.0f ? ZDIME(kLarge) + 2.0f * c : ZOD(kLarge) - 2.0f * tb;
    const float ts = ZTKS(kEnd) - c;
    float Ds = ZOD(kEnd) - 2.0f * ts;
    if (!(Ds > 0.0f)) Ds = ZDIMH(kEnd) + 2.0f * c;
    const float La = ZDIMA(kCone);
    const float Ls = ZDIMA(kEnd) + c;
    const float angle = ZDIMD(kConeAngleSlot);

    float Lb = ZDIMA(kLarge);
    if (RAW_INPUT(in::kKettleLength) > 0.0f) Lb = RAW_INPUT(in::kKettleLength);
    if (!(Lb > 0.0f)) {
        if (condition == 1 && REMEMBERED.large_length > 0.0f) {
            Lb = REMEMBERED.large_length;
        } else {
            // What the tubes span between the tubesheets, less the ends and cones.
            Lb = ZDIMB(comp::kTubes) - ZDIMG(comp::kTubeProjections) - ZDIMI(comp::kTubeProjections) -
                 2.0f * tubesheet_thickness - 2.0f * Ls - 2.0f * La - 2.0f * tubesheet_allowance;
            if (condition == 2) REMEMBERED.large_length = Lb;
        }
    }

    // 4. Axial stiffness of each spring, pi t (D + t) E / L; the cone's
    // carries the factor 0.8.
    const PartValues parts = part_values();
    const TwoDiameterPartValues& cone = parts.cone;
    const TwoDiameterPartValues& large = parts.large;
    const float Ec = cone.modulus;
    const float Eb = large.modulus;
    const float Es = shell_modulus;
    const float Kc = 0.8f * kPi * tc * (Dc + tc) * Ec / La;
    const float Kb = kPi * tb * (Db + tb) * Eb / Lb;
    const float Ke = kPi * ts * (Ds + ts) * Es / Ls;

    // 5-6. Springs in series, 1/Ks = 2/Ke + 2/Kc + 1/Kb; a whole number.
    const float Ks_real = Kc * Kb * Ke / (2.0f * Kc * Kb + 2.0f * Kb * Ke + Ke * Kc);
    shell_stiffness = whole(Ks_real);
    const float Ks = static_cast<float>(shell_stiffness);

    // 7. Differential expansion of the tubes against the five shell parts.
    const float rise = shell_temperature - reference_temperature;
    float gamma;
    if (tube_temperature == 0.0f && shell_temperature == 0.0f)
        gamma = tube_expansion * tube_length - alpha_b * Lb - 2.0f * alpha_c * La - 2.0f * alpha_e * Ls;
    else
        gamma = tube_expansion * (tube_temperature - reference_temperature) * tube_length - alpha_b * rise * Lb -
                2.0f * alpha_c * rise * La - 2.0f * alpha_e * rise * Ls;
    if (gamma == 0.0f) gamma = 1.0e-6f;
    differential_expansion = gamma;

    // 8. Effective Poisson's ratio of the shell, weighting each part's
    // ratio by its share of the axial flexibility.
    const float nu_b = large.poisson;
    const float nu_c = cone.poisson;
    const float As = Ds * (Ds + ts);
    const float Ab = Db * (Db + tb);
    const float d = Dl - Dc;
    const float cone_term =
        (nu_c - ((La * La - 2.0f * nu_c * La * La - 3.0f * d * d) / (8.0f * La * La * La)) * std::sqrt(d * d + La * La)) *
        (Dl + Dc) * (Dc + tc) / (5.0f * Kc);
    const float nu_star =
        (2.0f * Ks / As) * (As * shell_poisson / Ke + cone_term + Ab * nu_b / (2.0f * Kb));

    end_inside_diameter = Ds;
    end_thickness = ts;
    end_modulus = Es;
    effective_poisson = nu_star;

    // 9. The block for the report pages and the condition's pairs.
    const float large_allowable = large.allowable;
    const float cone_allowable = cone.allowable;
    constexpr int kShellWords = tds::kConeAllowable;  // the words of this routine, 1 to 40
    const float words[kShellWords] = {
        La, Lb, Ls, Kc, Kb, Ke, Ks, tube_length, tube_temperature, reference_temperature, shell_temperature,
        tube_length, Eb, Ec, La, Lb, Ls, angle, alpha_c, alpha_b, alpha_e, c, tc, ZOD(kCone), Dl, Dc, Db, tb,
        gamma, Ds, ts, Es, As, Ab, d, nu_star, nu_b, nu_c, large_allowable, cone_allowable};
    for (int w = 1; w <= kShellWords; ++w) TWO_DIAMETER_SHELL(w) = words[w - 1];
    if (condition == 1 || condition == 2) {
        const float pairs[kTwoDiameterPairs] = {tc, ts, Dl, Dc, Db, tb, Ds, Lb, Kc, Kb, Ke, Ks,
                                                gamma, As, Ab, d, nu_star, Ks, tube_length, La, Lb, Ls,
                                                gamma, Ds, ts, Es, As, Ab, d, nu_star, nu_b, nu_c,
                                                large_allowable, cone_allowable};
        for (int v = 1; v <= kTwoDiameterPairs; ++v) TWO_DIAMETER_PAIR(v, condition) = pairs[v - 1];
    }

    // The rings and the shell stresses of the running condition read the
    // same geometry.
    KETTLE_GEOMETRY.half_angle = angle;
    KETTLE_GEOMETRY.cone_thickness = tc;
    KETTLE_GEOMETRY.cone_small_diameter = Dc;
    KETTLE_GEOMETRY.cone_large_diameter = Dl;
    KETTLE_GEOMETRY.large_cylinder_diameter = Db;
    KETTLE_GEOMETRY.large_cylinder_thickness = tb;
}

void B_UHXLIM(std::int64_t& within) {
    // Uncorroded proportions: the cone's inside diameters at both ends.
    float Dl = ZOD(kCone) - 2.0f * ZTKS(kCone);
    if (!(Dl > 0.0f)) Dl = ZDIME(kLarge);
    const float Ds = ZDIMD(kCone) > 0.0f ? ZDIMD(kCone) : ZOD(kEnd) - 2.0f * ZTKS(kCone);
    const float La = ZDIMA(kCone);
    const float angle = ZDIMD(kConeAngleSlot);
    const bool division2 = RAW_INPUT(in::kAsmeDivision) == 2.0f;

    // Limits of the method (VIII-1 UHX-13 for the shell of different
    // diameters; Division 2 admits a steeper cone).
    std::int64_t message = 0;
    float value1 = 0.0f, value2 = 0.0f;
    if (division2 && angle > 60.0f) {
        message = tdsmsg::kConeAngleDiv2;
        value1 = angle;
    } else if (!division2 && angle > 30.0f) {
        message = tdsmsg::kConeAngleDiv1;
        value1 = angle;
    } else if (La / Ds < 0.5f || La / Ds > 1.5f) {
        message = division2 ? tdsmsg::kConeLengthDiv2 : tdsmsg::kConeLengthDiv1;
        value1 = La;
        value2 = Ds;
    } else if (Dl > 2.17f * Ds) {
        message = division2 ? tdsmsg::kDiameterRatioDiv2 : tdsmsg::kDiameterRatioDiv1;
        value1 = Dl;
        value2 = Ds;
    }

    within = 1;
    if (message != 0) {
        within = 0;
        CURRENT_COMPONENT() = static_cast<float>(kCone);
        B_MESSAG(message, msg::kWarning, 0, 0, 0, value1, value2, 0.0f, 0.0f);
    }
    TWO_DIAMETER_SHELL(tds::kWithinLimits) = static_cast<float>(within);
    TWO_DIAMETER_SHELL(tds::kLimitLargeInside) = Dl;
    TWO_DIAMETER_SHELL(tds::kLimitSmallInside) = Ds;
}
