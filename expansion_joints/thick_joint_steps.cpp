// The steps of the thick shell expansion joint design, in the order of
// thick_joint_steps.h.
#include "expansion_joints/thick_joint_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/test_temperature.h"
#include "common/trace_control.h"
#include "common/ts_diffexp.h"
#include "common/whole_number.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "materials/conversions.h"
#include "materials/material_library.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "pressure_parts/design_conditions.h"
#include "services/message_recorder.h"
#include "services/loop_codes.h"
#include "services/rounding.h"

namespace {

constexpr int kJoint = 117;
constexpr std::int64_t kSectionRecords = 6;
constexpr float kMaxCycles = 1.0e6f;
constexpr float kDefaultCycles = 2000.0f;

float& word(int w) { return COMPONENT_WORKAREA(w); }

// The corroded thicknesses of the latest corroded design, for the corroded
// diameters that an uncorroded design reports.
struct CorrodedThicknesses {
    float joint = 0, outer = 0, shell = 0;
};
CorrodedThicknesses kept;
const RunReset reset_kept{[] { kept = {}; }};

float look_up(std::int64_t kind, float material, float temperature) {
    B_MATPRP(kind, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// Twice the yield strength where the material's notes allow it (else 0), and
// the note flag.
float doubled_yield(float material, float yield, float T, float& note_flag) {
    FixedText<3> note{};
    float limit = 0.0f, doubled = 0.0f;
    note_flag = 0.0f;
    B_MATNOT(material, note, limit, yield, T, doubled, note_flag);
    return doubled;
}

float cycles_limited(float N) {
    if (std::isnan(N)) return 0.0f;
    return std::min(N, kMaxCycles);
}

}  // namespace

ThickJointSetUp thick_joint_set_up() {
    CURRENT_COMPONENT() = static_cast<float>(kJoint);
    ThickJointSetUp s;
    s.modulus_scale = UNIT_SYSTEM_SLOT() < 2.0f ? 1.0e6f : 1000.0f;
    COMPONENT_WORKAREA_BLOCK = {};
    s.fa = ZARR21(kJoint);
    s.fb = ZARR22(kJoint);
    s.fc = ZARR23(kJoint);
    s.fd = ZARR24(kJoint);
    s.fe = ZARR25(kJoint);
    s.ff = ZARR26(kJoint);
    s.no_outer = RAW_INPUT(in::kJointWithoutOuterElement) == 1.0f || DESIGN_CODE() == 4.0f;
    return s;
}

ThickJointOuterExtension thick_joint_outer_extension(float lx, float given_to, bool no_outer) {
    if (!no_outer) {
        if (lx < 0.0f || given_to < 0.0f) return {0.0f, true};
        if (lx == 0.0f) lx = LENGTH_PER_INCH();
    }
    return {lx, no_outer};
}

float thick_joint_minimum_thickness(float Dj, float F) {
    const float inch = LENGTH_PER_INCH();
    if (Dj > 30.0f * inch) return 0.25f * inch + F;
    if (Dj > 18.0f * inch) return 0.1875f * inch + F;
    return 0.125f * inch + F;
}

namespace {

// The passes of thick_joint_geometry; `told` when a pass gave a message.
ThickJointGeometry geometry_passes(float given_tj, float F, float Ds, float wanted_diameter, float joint_type,
                                   float ri_arg, float ro_arg, float& li_arg, float& lo_arg, bool& told) {
    const bool metric = UNIT_SYSTEM() >= 2.0f;
    const float inch = LENGTH_PER_INCH();
    const float round1 = RUN_CONTROL(rc::kRound1);
    float tj = given_tj, Dj = 0.0f, ri = 0.0f, ro = 0.0f, li = 0.0f, lo = 0.0f;
    for (int pass = 1;; ++pass) {
        float tmin = thick_joint_minimum_thickness(Dj, F);
        if (metric) tmin = B_ROUND(tmin, 1.0f, round1);
        if (given_tj == 0.0f) {
            if (tj < tmin) tj = tmin;
            if (metric) tj = B_ROUND(tj, 1.0f, round1);
        }
        auto knuckle = [&](float given, float& flange_code) {
            if (given > 0.0f) return given;
            if (given == -1.0f) {
                flange_code = -1.0f;
                return 0.0f;
            }
            return 3.0f * tj;
        };
        ri = knuckle(ri_arg, li_arg);
        ro = knuckle(ro_arg, lo_arg);
        auto flange = [&](float code) {
            float l = code == 0.0f ? inch : (code == -1.0f ? 0.0f : code);
            if (metric && l != 0.0f) l = B_ROUND(l, -1.0f, round1);
            return l;
        };
        li = flange(li_arg);
        lo = flange(lo_arg);
        const int type = whole_int(joint_type);
        if (type == 2 || type == 4 || type == 9) li = ri = 0.0f;
        if (type == 3 || type == 8 || type == 4 || type == 9) lo = ro = 0.0f;
        float required = 2.0f * (ri + ro) + Ds + 2.0f * tj;
        if (!(wanted_diameter > 0.0f)) required += RUN_CONTROL(rc::kRound14);
        bool again = false;
        if (required > Dj) {
            Dj = required;
            again = true;
        } else {
            if (ZARR18(kJoint) > 0.0f && ZARR18(kJoint) < Dj) {
                B_MESSAG(msg::kThickJointAboveSpecifiedDiameter, msg::kWarning, 1, 0, 0, ZARR18(kJoint), Dj, 0.0f, 0.0f);
                told = true;
            }
            if (wanted_diameter > Dj) {
                Dj = wanted_diameter;
                again = true;
            }
        }
        if (!again) break;
        if (pass >= kThickJointGeometryPasses) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kThickJointGeometry),
                     static_cast<float>(kThickJointGeometryPasses), 0.0f, 0.0f);
            told = true;
            break;
        }
    }
    return {tj, Dj, ri, ro, li, lo};
}

// The geometry of the last design trial: the same arguments and rounding give
// the same geometry. A trial whose passes gave a message, or that could give
// one of the specified diameter, is worked out again.
struct KeptGeometry {
    bool valid = false;
    std::array<float, 13> key{};
    ThickJointGeometry geometry;
    float li_arg = 0, lo_arg = 0;
};
KeptGeometry kept_geometry;
const RunReset reset_kept_geometry{[] { kept_geometry.valid = false; }};

}  // namespace

ThickJointGeometry thick_joint_geometry(float given_tj, float F, float Ds, float wanted_diameter, float joint_type,
                                        float ri_arg, float ro_arg, float& li_arg, float& lo_arg) {
    bool told = false;
    if (ZARR18(kJoint) > 0.0f)
        return geometry_passes(given_tj, F, Ds, wanted_diameter, joint_type, ri_arg, ro_arg, li_arg, lo_arg, told);
    const std::array<float, 13> key{given_tj, F, Ds, wanted_diameter, joint_type, ri_arg, ro_arg, li_arg, lo_arg,
                                    UNIT_SYSTEM(), LENGTH_PER_INCH(), RUN_CONTROL(rc::kRound1),
                                    RUN_CONTROL(rc::kRound14)};
    KeptGeometry& k = kept_geometry;
    if (k.valid && std::memcmp(k.key.data(), key.data(), sizeof(float) * key.size()) == 0) {
        li_arg = k.li_arg;
        lo_arg = k.lo_arg;
        return k.geometry;
    }
    k.valid = false;
    const ThickJointGeometry g =
        geometry_passes(given_tj, F, Ds, wanted_diameter, joint_type, ri_arg, ro_arg, li_arg, lo_arg, told);
    if (!told) k = {true, key, g, li_arg, lo_arg};
    return g;
}

ThickJointCheckDefaults thick_joint_check_defaults(float cycles, float given_Kf, float joint_type) {
    ThickJointCheckDefaults d{cycles, given_Kf};
    if (!(d.cycles > 0.0f)) d.cycles = kDefaultCycles;
    if (!(d.Kf > 0.0f)) d.Kf = joint_type >= 2.0f ? 4.0f : 1.0f;
    return d;
}

ThickJointOuterElement thick_joint_outer_element(bool no_outer, float lx, float Dj, float tj, const float& T,
                                                 const float& joint_material, const float& outer_material,
                                                 const float& given_to, const float& G) {
    const float inch = LENGTH_PER_INCH();
    const float round1 = RUN_CONTROL(rc::kRound1);
    std::array<float, 5 * kStoreRecordWords> saved_record;
    std::copy(COMPONENT_RECORD_BLOCK.record(1), COMPONENT_RECORD_BLOCK.record(1) + saved_record.size(),
              saved_record.begin());
    ZOD(kJoint) = Dj;
    ZMAT(kJoint) = joint_material;
    if (!no_outer && ZTKS(kJoint) < given_to) ZTKS(kJoint) = given_to;
    float outer_class = 0.0f;
    if (outer_material > 0.0f) {
        look_up(prop::kGeneral, outer_material, T);
        outer_class = MATERIAL_RESULT.words(mres::kClass);
    }
    float to = 0.0f, tr = 0.0f;
    const bool outer_given_by_input = RAW_INPUT(in::kJointOuterThickness) == 0.0f;  // 0: to is at least tj
    if (no_outer) {
        ZDIMD(kJoint) = 0.0f;
    } else {
        if (!(ZDIMD(kJoint) > 0.0f)) ZDIMD(kJoint) = 2.0f * lx;
        B_CMPSET(kJoint, 0, 0);
        CURRENT_COMPONENT() = static_cast<float>(kJoint);
        if (given_to > 0.0f && outer_given_by_input) ZTKS(kJoint) = std::max(ZTKS(kJoint), tj);
        tr = ZTKS(kJoint);
        to = ZTKS(kJoint);
        if (outer_class > 50.0f && ZTKS(kJoint) < 0.125f * inch + G) {
            to = B_ROUND(RUN_CONTROL(rc::kRound2) + G, 1.0f, round1);
            if (given_to > 0.0f) {
                to = std::max(to, tj);
                ZTKS(kJoint) = to;
            }
        }
        if (outer_given_by_input) {
            to = std::max(to, tj);
            ZTKS(kJoint) = to;
        }
    }
    std::copy(saved_record.begin(), saved_record.end(), COMPONENT_RECORD_BLOCK.record(1));
    return {to, tr};
}

ThickJointModuli thick_joint_moduli(bool no_outer, const float& T, const float& joint_material,
                                    const float& outer_material, const float& shell_material, float& given_Eo,
                                    const float& given_Ej, const float& given_Es, float sc) {
    float Eo = 0.0f;
    if (no_outer) {
        given_Eo = 0.0f;
    } else if (given_Eo > 0.0f) {
        Eo = given_Eo * 1.0e6f;
    } else if (outer_material > 0.0f) {
        Eo = look_up(prop::kModulus, outer_material, T) * 1.0e6f;
    }
    word(tjw::kOuterModulus) = Eo;
    float Ej = given_Ej * 1.0e6f;
    if (!(given_Ej > 0.0f) && joint_material > 0.0f) Ej = look_up(prop::kModulus, joint_material, T) * 1.0e6f;
    word(tjw::kJointModulus) = Ej;
    float Es = given_Es * 1.0e6f;
    if (!(given_Es > 0.0f) || shell_material == joint_material)
        Es = shell_material > 0.0f ? look_up(prop::kModulus, shell_material, T) * 1.0e6f : Es;
    if (RAW_INPUT(in::kShellModulus) > 0.0f) Es = RAW_INPUT(in::kShellModulus) * sc;
    word(tjw::kShellModulus) = Es;
    return {Eo, Ej, Es};
}

ThickJointAllowables thick_joint_allowables(const float& T, const float& joint_material,
                                            const float& outer_material, const float& shell_material,
                                            const float& given_S, const float& given_So) {
    float S = given_S;
    if (!(S > 0.0f) && joint_material > 0.0f) S = look_up(prop::kAllowable, joint_material, T);
    word(tjw::kAllowable) = S;
    float note_flag = 0.0f;
    const float Sy = joint_material > 0.0f ? look_up(prop::kYield, joint_material, T) : 0.0f;
    const float S_PS = std::max(3.0f * S, doubled_yield(joint_material, Sy, T, note_flag));
    float Sa = 0.0f;
    if (joint_material > 0.0f) {
        const float Ta = side_test_temperature(slot::kShellSide);  // the joint lies in the shell
        Sa = look_up(prop::kAllowable, joint_material, Ta);
        MAWP(static_cast<float>(kJoint), T, S, 0.0f, Ta, Sa, 0.0f);
    }
    float So = given_So, So_PS = 0.0f;
    {
        const bool looked_up = So == 0.0f && outer_material > 0.0f;
        if (looked_up) So = look_up(prop::kAllowable, outer_material, T);
        const float Syo = outer_material > 0.0f ? look_up(prop::kYield, outer_material, T) : 0.0f;
        float outer_flag = 0.0f;
        const float doubled = outer_material > 0.0f ? doubled_yield(outer_material, Syo, T, outer_flag) : 0.0f;
        if (looked_up && outer_flag == 1.0f) So /= 0.85f;
        So_PS = std::max(3.0f * So, doubled);
    }
    float group = 0.0f, material_value = 0.0f;
    if (joint_material > 0.0f) {
        look_up(prop::kGeneral, joint_material, T);
        group = MATERIAL_RESULT.words(mres::kGroup);
        material_value = MATERIAL_RESULT.words(mres::kPoisson);
    }
    if (shell_material > 0.0f) look_up(prop::kGeneral, shell_material, T);
    return {S, S_PS, So, So_PS, group, material_value, Sa};
}

namespace {

// The material values of the last design trial with what their look-ups left
// behind. The key holds the arguments and every word of the run the look-ups
// and the notes read, with the state the notes leave partly as they found it.
struct KeptMaterialValues {
    static constexpr int kKeyWords = 14 + static_cast<int>(std::tuple_size_v<MaterialLookUpContext>) + 3;
    bool valid = false;
    std::array<float, kKeyWords> key{};
    std::int64_t g5_before = 0;
    FixedText<80> text_before{};
    std::uint64_t generation = 0;
    std::uint64_t slot_loads = 0;  // no record read since the look-ups
    ThickJointMaterialValues values;
    float given_Eo = 0.0f;
    MaterialResultBlock result{};
    NoteRatioBlock notes{};
    std::int64_t g5 = 0;
};
KeptMaterialValues kept_values;
const RunReset reset_kept_values{[] { kept_values.valid = false; }};

std::array<float, KeptMaterialValues::kKeyWords> material_values_key(bool no_outer, float T, float joint_material,
                                                                     float outer_material, float shell_material,
                                                                     float given_Eo, float given_Ej, float given_Es,
                                                                     float sc, float given_S, float given_So,
                                                                     float Ta) {
    std::array<float, KeptMaterialValues::kKeyWords> key{no_outer ? 1.0f : 0.0f,
                                                         T,
                                                         joint_material,
                                                         outer_material,
                                                         shell_material,
                                                         given_Eo,
                                                         given_Ej,
                                                         given_Es,
                                                         sc,
                                                         given_S,
                                                         given_So,
                                                         Ta,
                                                         RAW_INPUT(in::kShellModulus),
                                                         DESIGN_CODE()};
    const MaterialLookUpContext context = material_look_up_context();
    float* at = std::copy(context.begin(), context.end(), key.begin() + 14);
    *at++ = NOTE_RATIO_BLOCK.yield_room;
    *at++ = NOTE_RATIO_BLOCK.tensile_room;
    *at = NOTE_RATIO_BLOCK.ratio;
    return key;
}

}  // namespace

ThickJointMaterialValues thick_joint_material_values(bool no_outer, const float& T, const float& joint_material,
                                                     const float& outer_material, const float& shell_material,
                                                     float& given_Eo, const float& given_Ej, const float& given_Es,
                                                     float sc, const float& given_S, const float& given_So) {
    // Kept only where the last look-up (the shell's) leaves all of
    // MATERIAL_RESULT's words, no trace shows the look-ups and the notes
    // mark no tubesheet.
    const float component = CURRENT_COMPONENT();
    const bool keepable = shell_material > 0.0f && !TRACE_CONTROL.words.starts_with("TRAC") && component != 11.0f &&
                          component != 12.0f;
    if (!keepable) {
        const ThickJointModuli moduli = thick_joint_moduli(no_outer, T, joint_material, outer_material, shell_material,
                                                           given_Eo, given_Ej, given_Es, sc);
        return {moduli, thick_joint_allowables(T, joint_material, outer_material, shell_material, given_S, given_So)};
    }
    const float Ta = side_test_temperature(slot::kShellSide);
    const auto key = material_values_key(no_outer, T, joint_material, outer_material, shell_material, given_Eo,
                                         given_Ej, given_Es, sc, given_S, given_So, Ta);
    KeptMaterialValues& k = kept_values;
    if (k.valid && std::memcmp(k.key.data(), key.data(), sizeof(float) * key.size()) == 0 &&
        k.g5_before == G5_NOTE_FLAG && k.text_before == MATERIAL_RESULT.text &&
        k.generation == material_data_generation() && k.slot_loads == material_slot_loads()) {
        const ThickJointMaterialValues& v = k.values;
        word(tjw::kOuterModulus) = v.moduli.Eo;
        word(tjw::kJointModulus) = v.moduli.Ej;
        word(tjw::kShellModulus) = v.moduli.Es;
        given_Eo = k.given_Eo;
        word(tjw::kAllowable) = v.allow.S;
        if (joint_material > 0.0f) MAWP(static_cast<float>(kJoint), T, v.allow.S, 0.0f, Ta, v.allow.Sa, 0.0f);
        MATERIAL_RESULT = k.result;
        NOTE_RATIO_BLOCK = k.notes;
        G5_NOTE_FLAG = k.g5;
        return v;
    }
    k.valid = false;
    const std::int64_t g5_before = G5_NOTE_FLAG;
    const FixedText<80> text_before = MATERIAL_RESULT.text;
    const std::uint64_t not_kept = material_look_ups_not_kept(), loads = material_slot_loads();
    const ThickJointModuli moduli = thick_joint_moduli(no_outer, T, joint_material, outer_material, shell_material,
                                                       given_Eo, given_Ej, given_Es, sc);
    const ThickJointAllowables allow =
        thick_joint_allowables(T, joint_material, outer_material, shell_material, given_S, given_So);
    if (material_look_ups_not_kept() == not_kept && material_slot_loads() == loads) {
        k.key = key;
        k.g5_before = g5_before;
        k.text_before = text_before;
        k.generation = material_data_generation();
        k.slot_loads = loads;
        k.values = {moduli, allow};
        k.given_Eo = given_Eo;
        k.result = MATERIAL_RESULT;
        k.notes = NOTE_RATIO_BLOCK;
        k.g5 = G5_NOTE_FLAG;
        k.valid = true;
    }
    return {moduli, allow};
}

float thick_joint_length(const ThickJointGeometry& g, float lx) {
    return 2.0f * (g.li + g.ri + g.tj + g.ro + g.lo + lx);
}

float thick_joint_shell_length(float available_length, float joints, float joint_length) {
    float Ls = (available_length - joints * joint_length) / 2.0f;
    if (Ls < 0.0f) {
        Ls = LENGTH_PER_INCH();
        B_MESSAG(msg::kThickJointsLongerThanShell, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    word(tjw::kShellLength) = Ls;
    return Ls;
}

float thick_joint_allowable_factor(float group) {
    if (group < 3.0f) {
        const float phi = RUN_CONTROL(rc::kThickJointFactorLowGroups);
        word(tjw::kFactorLowGroups) = phi;
        return phi;
    }
    const float phi = RUN_CONTROL(rc::kThickJointFactorHighGroups);
    word(tjw::kFactorHighGroups) = phi;
    return phi;
}

float thick_joint_analysis_pass(const ThickJointPass& p, const ThickJointGeometry& g, float to, bool corroded,
                                float& Kc) {
    // One analysis of the joint: the uncorroded (2) or corroded (4) walls.
    const auto analyse = [&](float ts, float tj, float outer, float ro, float selector) {
        B_EXJANA({.Ds = p.Ds, .ts = ts, .Es = p.Es, .Dj = g.Dj, .tj = tj, .Ej = p.Ej, .to = outer, .ri = g.ri,
                  .ro = ro, .li = g.li, .lo = g.lo, .Ls = p.Ls, .lx = p.lx, .Eo = p.Eo, .n = p.n, .P = p.P,
                  .Wt1 = p.Wt1, .Wtp = p.Wtp, .Wsp = p.Wsp, .Wt2 = p.Wt2, .Kc = Kc, .case_selector = selector});
    };
    if (!corroded) {
        analyse(p.ts, g.tj, to, g.ro, 2.0f);
        const float rate = word(tjw::kSpringRate);
        ZARR17(kJoint) = Kc;
        word(tjw::kShellThickness) = p.ts;
        ZARR16(comp::kJointPartA) = g.ri;
        ZARR16(comp::kJointPartB) = g.ro;
        ZARR17(comp::kJointPartA) = g.li;
        ZARR17(comp::kJointPartB) = g.lo;
        ZARR29(kJoint) = g.tj;
        ZARR30(kJoint) = to;
        return rate;
    }
    const float tjc = g.tj - p.F, toc = to > 0.0f ? to - p.G : 0.0f, tsc = p.ts - p.E;
    const float roc = g.ro > 0.0f ? g.ro + p.F : 0.0f;
    word(tjw::kWtp) = p.Wtp;
    word(tjw::kWsp) = p.Wsp;
    word(tjw::kWt2) = p.Wt2;
    analyse(tsc, tjc, toc, roc, 4.0f);
    ZARR18(slot::kTubesheetTubeSide) = tjc;
    ZARR19(slot::kTubesheetTubeSide) = toc;
    kept = {tjc, toc, tsc};
    word(tjw::kJointThickness) = g.tj;
    word(tjw::kOuterThickness) = to;
    word(tjw::kOuterKnuckle) = g.ro;
    const float rate = word(tjw::kSpringRate);
    ZARR16(kJoint) = Kc;
    word(tjw::kShellThickness) = tsc;
    return rate;
}

float thick_joint_group_allowable(float phi, float S, float S_PS) { return phi > 0.0f ? phi * S : S_PS; }

bool thick_joint_plate_overstressed(float base, float S, float fa, float fb, float fc) {
    bool plate_flag = false;
    for (int j = 1; j <= 3; ++j) {
        for (int i = 1; i <= 7; ++i) {
            float A = base;
            if (i >= 2 && i <= 4 && !(i == 3 && ZARR16(comp::kJointShape) == 2.0f)) A = 1.5f * S;
            if (i == 2 && fa > 0.0f) A = fa * S;
            if ((i == 3 || i == 4) && fb > 0.0f) A = fb * S;
            if ((i == 1 || i >= 5) && fc > 0.0f) A = fc * S;
            word(tjw::plate_allowable(j, i)) = A;
            if (A < std::fabs(word(tjw::plate_stress(j, i)))) plate_flag = true;
        }
    }
    return plate_flag;
}

bool thick_joint_hoop_overstressed(float outer_base, float S, float fd, float fe, float ff) {
    bool hoop_flag = false;
    for (int i = 1; i <= 7; ++i) {
        float Ac = outer_base;
        if (i >= 2 && i <= 4) Ac = 1.5f * S;
        if (i == 2 && fd > 0.0f) Ac = fd * S;
        if ((i == 3 || i == 4) && fe > 0.0f) Ac = fe * S;
        if ((i == 1 || i >= 5) && ff > 0.0f) Ac = ff * S;
        word(tjw::kCylinderAllowable) = Ac;
        for (int k = 1; k <= 2; ++k)
            for (int m = 1; m <= 2; ++m)
                if (Ac < std::fabs(word(tjw::hoop_stress(m, k, i)))) hoop_flag = true;
    }
    return hoop_flag;
}

void B_EXJAUX(const float& S, const float& E, float& N, const std::int64_t& group, const float& Kf, float& N1,
              float& N2, const float& /*T*/) {
    // Fatigue curves of the flexible element, as fits of ln N against the
    // stress range referred to each curve's modulus: carbon and low alloy
    // steels (Ec2 = 30e6 psi) and austenitic steels (Ec1 = 28.3e6 psi).
    const bool metric = UNIT_SYSTEM() >= 2.0f;
    const double Ec1 = metric ? 195000.0 : 2.83e7, Ec2 = metric ? 207000.0 : 3.0e7;
    const double c1 = metric ? 9.143 : 14.12, c2 = metric ? 10.203 : 15.18;
    N1 = N2 = 0.0f;
    if (group <= 2) {
        const double x = static_cast<double>(Kf) * S * Ec2 / E;
        const double d = std::log(x) - c2;
        N = static_cast<float>(12.26 * std::exp(d * d / 2.317));
        N1 = N;
    } else {
        const double x = static_cast<double>(Kf) * S * Ec1 / E;
        const double d = std::log(x) - c1;
        N = static_cast<float>(47.11 * std::exp(d * d / 1.023));
        N2 = N;
    }
}

float thick_joint_allowable_cycles(float Ej, float Es, float Eo, std::int64_t group, float Kf, float T) {
    float Kp = 0.0f, Ki = 0.0f, Ko = 0.0f;
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= 3; ++j) Kp = std::max(Kp, std::fabs(word(tjw::plate_stress(j, i))));
        Ki = std::max(Ki, std::fabs(word(tjw::junction_stress(1, i))));
        Ko = std::max(Ko, std::fabs(word(tjw::junction_stress(2, i))));
    }
    word(tjw::kPlateStressMax) = Kp;
    word(tjw::kInnerStressMax) = Ki;
    word(tjw::kOuterStressMax) = Ko;
    word(tjw::kLargestStress) = std::max({Kp, Ki, Ko});
    float N1 = 0.0f, N2 = 0.0f, N3 = 0.0f, curve1 = 0.0f, curve2 = 0.0f;
    B_EXJAUX(Kp, Ej, N1, group, Kf, curve1, curve2, T);
    B_EXJAUX(Ki, Es, N2, group, Kf, curve1, curve2, T);
    if (Eo > 0.0f) B_EXJAUX(Ko, Eo, N3, group, Kf, curve1, curve2, T);
    N1 = cycles_limited(N1);
    N2 = cycles_limited(N2);
    N3 = cycles_limited(N3);
    word(tjw::kPlateCycles) = N1;
    word(tjw::kInnerCycles) = N2;
    word(tjw::kOuterCycles) = N3;
    word(tjw::kCurve1Cycles) = cycles_limited(curve1);
    word(tjw::kCurve2Cycles) = cycles_limited(curve2);
    float Nmin = N1 > 0.0f ? N1 : 0.0f;
    if (N2 > 0.0f && (!(Nmin > 0.0f) || N2 < Nmin)) Nmin = N2;
    if (N3 > 0.0f && (!(Nmin > 0.0f) || N3 < Nmin)) Nmin = N3;
    Nmin = std::min(Nmin, kMaxCycles);
    word(tjw::kCycles) = Nmin;
    return Nmin;
}

float thick_joint_repeat_outer_thickness(float to, float ts, float tr, float tj) {
    const float tn = std::max({ts, tr, tj});
    if (to > tn) to = tn;
    return std::max(to, tj);
}

ThickJointDiameters thick_joint_inside_diameters(float Dj, float to, float tj, float Ds, float ts) {
    const float t_new = to > 0.0f ? to : tj;
    const float D1 = Dj - 2.0f * t_new;
    const float t_corroded = kept.outer > 0.0f ? kept.outer : kept.joint;
    const float D2 = Dj - 2.0f * t_corroded;
    word(tjw::kInsideDiameterNew) = D1;
    word(tjw::kInsideDiameterCorroded) = D2;
    TS_DIFFEXP_BLOCK.shell_inside_diameter = Ds - 2.0f * ts;
    TS_DIFFEXP_BLOCK.corroded_shell_inside_diameter = kept.shell != 0.0f ? Ds - 2.0f * kept.shell : 0.0f;
    return {D1, D2};
}

float thick_joint_store_condition(bool corroded, const ThickJointDiameters& d, float Ds, float ts, float E) {
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromWorkarea, kSectionRecords, corroded ? 119 : 118, not_stored);
    if (!corroded) {
        TS_DIFFEXP_BLOCK.joint_inside_diameter = d.D1;
        return (d.D1 - (Ds - 2.0f * ts)) / 2.0f;
    }
    TS_DIFFEXP_BLOCK.corroded_joint_inside_diameter = d.D2;
    return (d.D2 - (Ds - 2.0f * (ts - E))) / 2.0f;
}
