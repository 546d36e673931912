// Thick shell expansion joint design for the TEMA fixed-tubesheet rules
// (flexible shell elements, TEMA RCB-8): the design of one condition through
// the steps of thick_joint_steps.h.
#include "expansion_joints/thick_joint_design.h"

#include <string>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/load_case_component_data.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/thick_joint_summary.h"
#include "common/whole_number.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "expansion_joints/thick_joint_steps.h"
#include "services/trace.h"

namespace {

constexpr int kJoint = 117;

float& word(int w) { return COMPONENT_WORKAREA(w); }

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

void EXJDES_New(const ThickJointCall& call) {
    const float &T = call.T, &joint_material = call.joint_material, &outer_material = call.outer_material,
                &shell_material = call.shell_material, &Ds = call.Ds, &ts = call.ts,
                &wanted_diameter = call.wanted_diameter, &given_tj = call.given_tj, &given_to = call.given_to,
                &available_length = call.available_length, &lx_in = call.lx, &given_Es = call.given_Es,
                &given_Ej = call.given_Ej, &P = call.P, &Wt1 = call.Wt1, &Wtp = call.Wtp, &Wsp = call.Wsp,
                &Wt2 = call.Wt2, &Wtp_c = call.Wtp_c, &Wsp_c = call.Wsp_c, &Wt2_c = call.Wt2_c, &E = call.E,
                &F = call.F, &G = call.G, &given_So = call.given_So, &given_S = call.given_S,
                &given_Kf = call.given_Kf, &joint_type = call.joint_type;
    float &ri_arg = call.ri, &ro_arg = call.ro, &li_arg = call.li, &lo_arg = call.lo, &given_Eo = call.given_Eo,
          &cycles = call.cycles, &inside_diameter = call.inside_diameter,
          &corroded_inside_diameter = call.corroded_inside_diameter, &spring_rate = call.spring_rate,
          &corroded_spring_rate = call.corroded_spring_rate, &length = call.length, &height = call.height;
    ThickJointFlags &flags = call.flags, &corroded_flags = call.corroded_flags;
    const std::int64_t &n = call.n, &case_selector = call.case_selector;
    // The line never changes: built once, not per trial of the design loop.
    static const std::string trace_line =
        " EXJDES_New - TEMA type expansion  joint - component: " + std::to_string(kJoint);
    send_trace(2, trace_line);
    const bool corroded = case_selector == 4;
    ThickJointFlags& own_flags = corroded ? corroded_flags : flags;

    const float saved_component = CURRENT_COMPONENT();
    const ThickJointSetUp set_up = thick_joint_set_up();  // 1
    for (int f = 1; f <= 6; ++f) flags(f) = corroded_flags(f) = 0;
    length = 0.0f;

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

    const ThickJointOuterExtension extension = thick_joint_outer_extension(lx_in, given_to, set_up.no_outer);  // 3
    const bool no_outer = extension.no_outer;
    const ThickJointGeometry g =
        thick_joint_geometry(given_tj, F, Ds, wanted_diameter, joint_type, ri_arg, ro_arg, li_arg, lo_arg);  // 4
    const ThickJointCheckDefaults defaults = thick_joint_check_defaults(cycles, given_Kf, joint_type);       // 5
    cycles = defaults.cycles;
    const float Kf = defaults.Kf;
    const ThickJointOuterElement outer = thick_joint_outer_element(no_outer, extension.lx, g.Dj, g.tj, T,
                                                                   joint_material, outer_material, given_to, G);  // 6
    const float lx = no_outer ? 0.0f : extension.lx;
    float to = outer.to;
    const ThickJointMaterialValues values =  // 7, 8
        thick_joint_material_values(no_outer, T, joint_material, outer_material, shell_material, given_Eo, given_Ej,
                                    given_Es, set_up.modulus_scale, given_S, given_So);
    const ThickJointModuli& moduli = values.moduli;
    const ThickJointAllowables& allow = values.allow;
    const float joint_length = thick_joint_length(g, lx);                                            // 9
    const float Ls = thick_joint_shell_length(available_length, joints, joint_length);
    const float phi = thick_joint_allowable_factor(allow.group);

    ThickJointPass pass{Ds, ts, moduli.Es, moduli.Ej, moduli.Eo, Ls, lx, n, P, Wt1, Wtp, Wsp, Wt2, E, F, G};
    if (corroded) {
        pass.Wtp = Wtp_c;
        pass.Wsp = Wsp_c;
        pass.Wt2 = Wt2_c;
    }
    float& own_spring_rate = corroded ? corroded_spring_rate : spring_rate;
    bool plate_flag = false, cycles_flag = false, repeated = false;
    float Kc = 0.0f;
    for (;;) {
        own_spring_rate = thick_joint_analysis_pass(pass, g, to, corroded, Kc);  // 10

        const float base = thick_joint_group_allowable(phi, allow.S, allow.S_PS);  // 11
        const float outer_base = thick_joint_group_allowable(phi, allow.So, allow.So_PS);
        word(tjw::kOuterAllowable) = outer_base;
        if (thick_joint_plate_overstressed(base, allow.S, set_up.fa, set_up.fb, set_up.fc)) plate_flag = true;
        const bool hoop_flag = thick_joint_hoop_overstressed(outer_base, allow.S, set_up.fd, set_up.fe, set_up.ff);
        const float Nmin = thick_joint_allowable_cycles(moduli.Ej, moduli.Es, moduli.Eo, whole_int(allow.group), Kf,
                                                        T);  // 13
        cycles_flag = Nmin > 0.0f && Nmin < cycles;

        // 14. One repeat, uncorroded, when a hoop stress is exceeded and the
        // outer element's thickness is the design's.
        if (!no_outer && !corroded && given_to == 0.0f && hoop_flag && !repeated) {
            repeated = true;
            to = thick_joint_repeat_outer_thickness(to, ts, outer.tr, g.tj);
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

    const ThickJointDiameters diameters = thick_joint_inside_diameters(g.Dj, to, g.tj, Ds, ts);  // 16
    inside_diameter = diameters.D1;
    corroded_inside_diameter = diameters.D2;
    word(tjw::kRequiredCycles) = cycles;
    word(tjw::kFatigueFactor) = Kf;
    height = thick_joint_store_condition(corroded, diameters, Ds, ts, E);  // 17

    // 18. Length, the joint report's summary and the load-case component inputs.
    length = joint_length;
    if (!(ZDIMD(comp::kJointSize) > 0.0f))
        ZDIMD(comp::kJointSize) = 2.0f * (g.ro + g.ri + g.li + g.lo + to) + ZDIMD(kJoint);
    record_summary({Ds, ts, g.tj, to, g.ri, g.ro, g.li, g.lo, lx, Ls, diameters.D1, moduli.Es, allow.material_value,
                    joint_material, F, T, P, allow.S, allow.S_PS},
                   corroded);
    CURRENT_COMPONENT() = saved_component;
}
