// Thick shell expansion joint design for the TEMA fixed-tubesheet rules
// (flexible shell elements, TEMA RCB-8): default geometry, allowables, the
// analysis, the checks and the allowable number of cycles.
#include "expansion_joints/thick_joint_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/test_temperature.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/load_case_component_data.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/thick_joint_summary.h"
#include "common/ts_diffexp.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "pressure_parts/design_conditions.h"
#include "common/whole_number.h"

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

// 4. Geometry: thickness (at least the TEMA minimum by diameter, plus the
// allowance), knuckles and flanges, outside diameter, again while the
// diameter grows. A knuckle given as none (-1) takes its straight flange
// with it, in the caller's flange word too.
struct JointGeometry {
    float tj = 0, Dj = 0, ri = 0, ro = 0, li = 0, lo = 0;
};
JointGeometry joint_geometry(float given_tj, float F, float Ds, float wanted_diameter, float joint_type,
                             float ri_arg, float ro_arg, float& li_arg, float& lo_arg) {
    const bool metric = UNIT_SYSTEM() >= 2.0f;
    const float inch = LENGTH_PER_INCH();
    const float round1 = RUN_CONTROL(rc::kRound1);
    float tj = given_tj, Dj = 0.0f, ri = 0.0f, ro = 0.0f, li = 0.0f, lo = 0.0f;
    for (int pass = 1;; ++pass) {
        // TEMA minimum joint thickness by diameter, plus the allowance.
        float tmin = 0.125f * inch + F;
        if (Dj > 18.0f * inch) tmin = 0.1875f * inch + F;
        if (Dj > 30.0f * inch) tmin = 0.25f * inch + F;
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
            if (ZARR18(kJoint) > 0.0f && ZARR18(kJoint) < Dj)
                B_MESSAG(msg::kThickJointAboveSpecifiedDiameter, msg::kWarning, 1, 0, 0, ZARR18(kJoint), Dj, 0.0f, 0.0f);
            if (wanted_diameter > Dj) {
                Dj = wanted_diameter;
                again = true;
            }
        }
        if (!again) break;
        if (pass >= kThickJointGeometryPasses) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kThickJointGeometry),
                     static_cast<float>(kThickJointGeometryPasses), 0.0f, 0.0f);
            break;
        }
    }
    return {tj, Dj, ri, ro, li, lo};
}

// 6. Component 117 and the outer element: its thickness `to` and required
// wall `tr`; the design conditions of 117 overwrite the record of whoever
// called, which is kept and put back.
struct OuterElement {
    float to = 0, tr = 0;
};
OuterElement outer_element(bool no_outer, float lx, float Dj, float tj, const float& T, const float& joint_material,
                           const float& outer_material, const float& given_to, const float& G) {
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

// 7. Moduli, given or looked up in millions of the stress unit: outer
// element (none without one, and its given modulus cleared), joint, shell.
struct JointModuli {
    float Eo = 0, Ej = 0, Es = 0;
};
JointModuli joint_moduli(bool no_outer, const float& T, const float& joint_material, const float& outer_material,
                         const float& shell_material, float& given_Eo, const float& given_Ej, const float& given_Es,
                         float sc) {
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

// 8. Allowables: S at T, the primary-plus-secondary limit max(3 S, 2 Sy)
// where the notes allow the yield, and the same for the outer element; the
// joint material's group and value.
struct JointAllowables {
    float S = 0, S_PS = 0, So = 0, So_PS = 0, group = 0, material_value = 0;
};
JointAllowables joint_allowables(const float& T, const float& joint_material, const float& outer_material,
                                 const float& shell_material, const float& given_S, const float& given_So) {
    float S = given_S;
    if (!(S > 0.0f) && joint_material > 0.0f) S = look_up(prop::kAllowable, joint_material, T);
    word(tjw::kAllowable) = S;
    float note_flag = 0.0f;
    const float Sy = joint_material > 0.0f ? look_up(prop::kYield, joint_material, T) : 0.0f;
    const float S_PS = std::max(3.0f * S, doubled_yield(joint_material, Sy, T, note_flag));
    if (joint_material > 0.0f) {
        const float Ta = side_test_temperature(slot::kShellSide);  // the joint lies in the shell
        const float Sa = look_up(prop::kAllowable, joint_material, Ta);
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
    return {S, S_PS, So, So_PS, group, material_value};
}

// 11. Plate bending stresses against their allowables: the factor on S,
// else the primary-plus-secondary limit (`base`); 1.5 S in the pressure cases
// 2 to 4 unless the input gives a factor. True when one is exceeded.
bool plate_overstressed(float base, float S, float fa, float fb, float fc) {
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

// 12. Cylinder hoop stresses against theirs; true when one is exceeded.
bool hoop_overstressed(float outer_base, float S, float fd, float fe, float ff) {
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

// 13. Fatigue of the plate and of the two junctions: the smallest allowable
// number of cycles (0 where none applies).
float allowable_cycles(float Ej, float Es, float Eo, std::int64_t group_int, float Kf, float T) {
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
    B_EXJAUX(Kp, Ej, N1, group_int, Kf, curve1, curve2, T);
    B_EXJAUX(Ki, Es, N2, group_int, Kf, curve1, curve2, T);
    if (Eo > 0.0f) B_EXJAUX(Ko, Eo, N3, group_int, Kf, curve1, curve2, T);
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

// 18. The joint report's summary and the load-case component inputs.
struct JointSummary {
    float Ds = 0, ts = 0, tj = 0, to = 0, ri = 0, ro = 0, li = 0, lo = 0, lx = 0, Ls = 0, D1 = 0, Es = 0;
    float material_value = 0, joint_material = 0, F = 0, T = 0, P = 0, S = 0, S_PS = 0;
};
void record_summary(const JointSummary& j, bool corroded) {
    const float Ds = j.Ds, ts = j.ts, tj = j.tj, to = j.to, ri = j.ri, ro = j.ro, li = j.li, lo = j.lo, lx = j.lx;
    const float Ls = j.Ls, D1 = j.D1, Es = j.Es, material_value = j.material_value, joint_material = j.joint_material;
    const float F = j.F, T = j.T, P = j.P, S = j.S, S_PS = j.S_PS;
    ThickJointSummaryBlock& sum = THICK_JOINT_SUMMARY;
    sum.joint_inside_diameter = D1;
    sum.shell_modulus = Es;
    sum.joint_material_value = material_value;
    sum.joint_material = whole_int(joint_material);
    sum.outer_extension = lx;
    sum.shell_length = Ls;
    sum.inner_flange_length = li;
    sum.outer_flange_length = lo;
    sum.inner_knuckle_radius = ri;
    sum.outer_knuckle_radius = ro;
    sum.outer_element_thickness = to;
    sum.shell_thickness = ts;
    sum.joint_thickness = tj;
    sum.joint_corrosion = F;
    sum.design_temperature = T;
    sum.design_pressure = P;
    sum.secondary_limit = S_PS;
    sum.allowable = S;
    sum.shell_inside_diameter = Ds - 2.0f * ts;
    LoadCaseInputBlock& in = TS_COM_INPUT;
    in.inner_knuckle_radius = ri;
    in.outer_extension = lx;
    in.shell_length = Ls;
    in.shell_modulus = Es;
    in.joint_material_value = material_value;
    in.inner_flange_length = li;
    in.outer_flange_length = lo;
    in.shell_pressure = P;
    in.reserved = 0;
    in.joint_corrosion = corroded ? F : 0.0;
    if (!corroded) {
        in.shell_inside_diameter = Ds - 2.0f * ts;
        in.outer_knuckle_radius = ro;
        in.joint_inside_diameter = D1;
        in.joint_thickness = tj;
        in.outer_element_thickness = to;
        in.shell_thickness = ts;
    }
    if (RAW_INPUT(in::kHostLoadCases) == 2.0f) in.list_flag = 0;
}

}  // namespace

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

void EXJDES_New(const std::int64_t& /*reserved*/, const float& T, const float& joint_material,
                const float& outer_material, const float& shell_material, const float& Ds, const float& ts,
                const float& wanted_diameter, const float& given_tj, const float& given_to, float& ri_arg,
                float& ro_arg, float& li_arg, float& lo_arg, const float& available_length, const float& lx_in, const float& given_Es,
                const float& given_Ej, float& given_Eo, const std::int64_t& n, const float& P, const float& Wt1,
                const float& Wtp, const float& Wsp, const float& Wt2, const float& Wtp_c, const float& Wsp_c,
                const float& Wt2_c, const float& E, const float& F, const float& G, const float& given_So,
                const float& given_S, float& cycles, const float& given_Kf, const float& joint_type,
                float& inside_diameter, float& corroded_inside_diameter, float& spring_rate,
                float& corroded_spring_rate, float& length, ThickJointFlags& flags, ThickJointFlags& corroded_flags,
                float& height, const std::int64_t& case_selector) {
    // The line never changes: built once, not per trial of the design loop.
    static const std::string trace_line =
        " EXJDES_New - TEMA type expansion  joint - component: " + std::to_string(kJoint);
    send_trace(2, trace_line);
    const bool corroded = case_selector == 4;
    ThickJointFlags& own_flags = corroded ? corroded_flags : flags;

    // 1. Set-up.
    const float saved_component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(kJoint);
    const float sc = UNIT_SYSTEM_SLOT() < 2.0f ? 1.0e6f : 1000.0f;
    COMPONENT_WORKAREA_BLOCK = {};
    for (int f = 1; f <= 6; ++f) flags(f) = corroded_flags(f) = 0;
    length = 0.0f;
    const float fa = ZARR21(kJoint), fb = ZARR22(kJoint), fc = ZARR23(kJoint);
    const float fd = ZARR24(kJoint), fe = ZARR25(kJoint), ff = ZARR26(kJoint);
    bool no_outer = RAW_INPUT(in::kJointWithoutOuterElement) == 1.0f || DESIGN_CODE() == 4.0f;
    const float inch = LENGTH_PER_INCH();

    // 2. Inputs to the work area.
    const std::pair<int, float> inputs[] = {
        {tjw::kPressure, P}, {tjw::kWt1, Wt1}, {tjw::kWtp, Wtp}, {tjw::kWsp, Wsp}, {tjw::kWt2, Wt2},
        {tjw::kInsideDiameterNew, inside_diameter}, {tjw::kInsideDiameterCorroded, corroded_inside_diameter},
        {tjw::kJointDiameter, 0.0f}, {tjw::kOuterThickness, given_to}, {tjw::kExtension, lx_in},
        {tjw::kJointThickness, given_tj}, {tjw::kInnerKnuckle, ri_arg}, {tjw::kOuterKnuckle, ro_arg},
        {tjw::kInnerFlange, li_arg}, {tjw::kOuterFlange, lo_arg}, {tjw::kShellThickness, ts},
        {tjw::kShellDiameter, Ds}, {tjw::kJointMaterial, joint_material}, {tjw::kOuterMaterial, outer_material},
        {tjw::kJointCorrosion, F}};
    for (const auto& [input_word, value] : inputs) word(input_word) = value;
    const float joints = n > 0 ? static_cast<float>(n) : 1.0f;
    word(tjw::kJoints) = joints;

    // 3. Outer element: a negative extension or thickness means none.
    float lx = lx_in;
    if (!no_outer) {
        if (lx < 0.0f || given_to < 0.0f) {
            lx = 0.0f;
            no_outer = true;
        } else if (lx == 0.0f) {
            lx = inch;
        }
    }

    // 4. Geometry.
    const JointGeometry g = joint_geometry(given_tj, F, Ds, wanted_diameter, joint_type, ri_arg, ro_arg, li_arg, lo_arg);
    const float tj = g.tj, Dj = g.Dj, ri = g.ri, ro = g.ro, li = g.li, lo = g.lo;

    // 5. Defaults of the checks.
    if (!(cycles > 0.0f)) cycles = kDefaultCycles;
    float Kf = given_Kf;
    if (!(Kf > 0.0f)) Kf = joint_type >= 2.0f ? 4.0f : 1.0f;

    // 6. Component 117 and the outer element.
    const OuterElement outer = outer_element(no_outer, lx, Dj, tj, T, joint_material, outer_material, given_to, G);
    const float tr = outer.tr;
    float to = outer.to;
    if (no_outer) lx = 0.0f;

    // 7. Moduli.
    const JointModuli moduli = joint_moduli(no_outer, T, joint_material, outer_material, shell_material, given_Eo,
                                            given_Ej, given_Es, sc);
    const float Eo = moduli.Eo, Ej = moduli.Ej, Es = moduli.Es;

    // 8. Allowables.
    const JointAllowables allowables = joint_allowables(T, joint_material, outer_material, shell_material, given_S,
                                                        given_So);
    const float S = allowables.S, S_PS = allowables.S_PS, So = allowables.So, So_PS = allowables.So_PS;
    const float group = allowables.group, material_value = allowables.material_value;
    const std::int64_t group_int = whole_int(group);

    // 9. Shell length beyond the joints, one side.
    const float joint_length = 2.0f * (li + ri + tj + ro + lo + lx);
    float Ls = (available_length - joints * joint_length) / 2.0f;
    if (Ls < 0.0f) {
        Ls = inch;
        B_MESSAG(msg::kThickJointsLongerThanShell, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    word(tjw::kShellLength) = Ls;

    // Allowable factor of the plate and cylinder checks by material group.
    float phi;
    if (group < 3.0f) {
        phi = RUN_CONTROL(rc::kThickJointFactorLowGroups);
        word(tjw::kFactorLowGroups) = phi;
    } else {
        phi = RUN_CONTROL(rc::kThickJointFactorHighGroups);
        word(tjw::kFactorHighGroups) = phi;
    }

    bool plate_flag = false, cycles_flag = false, repeated = false;
    float Kc = 0.0f;
    for (;;) {
        // 10. The analysis of this condition.
        const float tjc = tj - F, toc = to > 0.0f ? to - G : 0.0f, tsc = ts - E, roc = ro > 0.0f ? ro + F : 0.0f;
        if (!corroded) {
            spring_rate = 0.0f;
            B_EXJANA(Ds, ts, Es, Dj, tj, Ej, to, ri, ro, li, lo, Ls, lx, Eo, n, P, Wt1, Wtp, Wsp, Wt2, Kc, 2.0f);
            spring_rate = word(tjw::kSpringRate);
            ZARR17(kJoint) = Kc;
            word(tjw::kShellThickness) = ts;
            ZARR16(comp::kJointPartA) = ri;
            ZARR16(comp::kJointPartB) = ro;
            ZARR17(comp::kJointPartA) = li;
            ZARR17(comp::kJointPartB) = lo;
            ZARR29(kJoint) = tj;
            ZARR30(kJoint) = to;
        } else {
            corroded_spring_rate = 0.0f;
            word(tjw::kWtp) = Wtp_c;
            word(tjw::kWsp) = Wsp_c;
            word(tjw::kWt2) = Wt2_c;
            B_EXJANA(Ds, tsc, Es, Dj, tjc, Ej, toc, ri, roc, li, lo, Ls, lx, Eo, n, P, Wt1, Wtp_c, Wsp_c, Wt2_c,
                     Kc, 4.0f);
            ZARR18(slot::kTubesheetTubeSide) = tjc;
            ZARR19(slot::kTubesheetTubeSide) = toc;
            kept = {tjc, toc, tsc};
            word(tjw::kJointThickness) = tj;
            word(tjw::kOuterThickness) = to;
            word(tjw::kOuterKnuckle) = ro;
            corroded_spring_rate = word(tjw::kSpringRate);
            ZARR16(kJoint) = Kc;
            word(tjw::kShellThickness) = tsc;
        }

        // 11. Plate bending stresses against their allowables.
        const float base = phi > 0.0f ? phi * S : S_PS;
        const float outer_base = phi > 0.0f ? phi * So : So_PS;
        word(tjw::kOuterAllowable) = outer_base;
        if (plate_overstressed(base, S, fa, fb, fc)) plate_flag = true;
        const bool hoop_flag = hoop_overstressed(outer_base, S, fd, fe, ff);  // 12
        const float Nmin = allowable_cycles(Ej, Es, Eo, group_int, Kf, T);  // 13
        cycles_flag = Nmin > 0.0f && Nmin < cycles;

        // 14. One repeat with the outer element no thicker than the shell,
        // its required wall and the joint, and not thinner than the joint.
        if (!no_outer && !corroded && given_to == 0.0f && hoop_flag && !repeated) {
            repeated = true;
            const float tn = std::max({ts, tr, tj});
            if (to > tn) to = tn;
            to = std::max(to, tj);
            ZTKS(kJoint) = to;
            continue;
        }
        break;
    }

    // 15. Flags, reported only for a given joint thickness.
    if (given_tj > 0.0f) {
        for (int f = 1; f <= 6; ++f) flags(f) = corroded_flags(f) = 0;
        own_flags(2) = plate_flag ? 1 : 0;
        own_flags(3) = cycles_flag ? 1 : 0;
    }

    // 16. Inside diameters of the joint's outer cylinder.
    const float t_new = to > 0.0f ? to : tj;
    const float D1 = Dj - 2.0f * t_new;
    const float t_corroded = kept.outer > 0.0f ? kept.outer : kept.joint;
    const float D2 = Dj - 2.0f * t_corroded;
    word(tjw::kInsideDiameterNew) = D1;
    word(tjw::kInsideDiameterCorroded) = D2;
    inside_diameter = D1;
    corroded_inside_diameter = D2;
    TS_DIFFEXP_BLOCK.shell_inside_diameter = Ds - 2.0f * ts;
    TS_DIFFEXP_BLOCK.corroded_shell_inside_diameter = kept.shell != 0.0f ? Ds - 2.0f * kept.shell : 0.0f;
    word(tjw::kRequiredCycles) = cycles;
    word(tjw::kFatigueFactor) = Kf;

    // 17. The condition's section, and the radial height of the joint.
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromWorkarea, kSectionRecords, corroded ? 119 : 118, not_stored);
    if (!corroded) {
        TS_DIFFEXP_BLOCK.joint_inside_diameter = D1;
        height = (D1 - (Ds - 2.0f * ts)) / 2.0f;
    } else {
        TS_DIFFEXP_BLOCK.corroded_joint_inside_diameter = D2;
        height = (D2 - (Ds - 2.0f * (ts - E))) / 2.0f;
    }

    // 18. Length, the joint report's summary and the load-case component inputs.
    length = joint_length;
    if (!(ZDIMD(comp::kJointSize) > 0.0f)) ZDIMD(comp::kJointSize) = 2.0f * (ro + ri + li + lo + to) + ZDIMD(kJoint);
    record_summary({Ds, ts, tj, to, ri, ro, li, lo, lx, Ls, D1, Es, material_value, joint_material, F, T, P, S, S_PS},
                   corroded);
    CURRENT_COMPONENT() = saved_component;
}
