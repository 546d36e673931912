// The steps of the thick expansion joint design (EXJDES_New in
// thick_joint_design.h), flexible shell elements of the TEMA fixed-tubesheet
// rules (TEMA RCB-8). EXJDES_New runs them in this order, once per condition
// (uncorroded, then corroded):
//   thick_joint_set_up                 1   component 117, work area, check factors,
//                                          no-outer-element mode
//   (the arguments to the work area)   2
//   thick_joint_outer_extension        3   lx, or no outer element
//   thick_joint_geometry               4   tj (at least thick_joint_minimum_thickness),
//                                          knuckles, flanges, Dj
//   thick_joint_check_defaults         5   required cycles, fatigue strength factor Kf
//   thick_joint_outer_element          6   outer element thickness to and required wall tr
//   thick_joint_moduli                 7   Eo, Ej, Es
//   thick_joint_allowables             8   S, S_PS, So, So_PS, material group
//   thick_joint_length,
//   thick_joint_shell_length           9   Lj of one joint, Ls beyond the joints
//   thick_joint_allowable_factor           phi of the checks by material group
//   then the passes, at most two:
//   thick_joint_analysis_pass          10  B_EXJANA on the condition
//   thick_joint_group_allowable,
//   thick_joint_plate_overstressed     11  plate bending stresses against A(j, i)
//   thick_joint_hoop_overstressed      12  cylinder hoop stresses against Ac
//   thick_joint_allowable_cycles       13  fatigue of plate and junctions (B_EXJAUX), Nmin
//   thick_joint_repeat_outer_thickness 14  the outer element of the one repeat
//   (the result flags)                 15
//   thick_joint_inside_diameters       16  D1, D2 of the outer cylinder
//   thick_joint_store_condition        17  section 118 or 119, radial height
//   (the summary, load-case inputs)    18
// Lengths in the run's unit, stresses and moduli in its stress unit (moduli
// true values), T in F or C. Each step reads and writes the words of tjw
// (thick_joint_analysis.h) in COMPONENT_WORKAREA as noted.
#pragma once

#include <cstdint>

// 1. Set-up: component 117 current, the work area cleared. The factors fa..ff
// on S of the plate (fa case 2, fb cases 3-4, fc the others) and cylinder
// (fd, fe, ff) checks, 0 where not given; the no-outer-element mode is the
// input's choice or design code 4.
struct ThickJointSetUp {
    float modulus_scale = 0;  // input moduli to stress units: 1e6 US customary, else 1000
    float fa = 0, fb = 0, fc = 0, fd = 0, fe = 0, ff = 0;
    bool no_outer = false;
};
ThickJointSetUp thick_joint_set_up();

// 3. Outer element extension: a negative lx or given outer thickness means no
// outer element (lx 0); lx 0 becomes one inch. No change in the
// no-outer-element mode.
struct ThickJointOuterExtension {
    float lx = 0;
    bool no_outer = false;
};
ThickJointOuterExtension thick_joint_outer_extension(float lx, float given_to, bool no_outer);

// 4. TEMA minimum joint thickness by the joint outside diameter Dj, plus the
// joint's corrosion allowance F: 1/8 in up to Dj 18 in, 3/16 in up to 30 in,
// 1/4 in above (inches scaled by LENGTH_PER_INCH).
float thick_joint_minimum_thickness(float Dj, float F);

constexpr int kThickJointGeometryPasses = 100;

// 4. Geometry: thickness (at least the minimum, rounded up in metric runs;
// given_tj 0 designs it), knuckles (0: 3 tj, -1 none) and flanges (0: one
// inch, -1 none), the outside diameter Dj, again while Dj grows. A knuckle
// given as none takes its straight flange with it, in the caller's flange
// word too. Joint type 2 has no inner, 3 and 8 no outer, 4 and 9 neither.
struct ThickJointGeometry {
    float tj = 0, Dj = 0, ri = 0, ro = 0, li = 0, lo = 0;
};
ThickJointGeometry thick_joint_geometry(float given_tj, float F, float Ds, float wanted_diameter, float joint_type,
                                        float ri_arg, float ro_arg, float& li_arg, float& lo_arg);

// 5. Defaults of the checks: required cycles 2000 when not positive; the
// fatigue strength factor Kf given, else 1, or 4 for joint types 2 and up.
struct ThickJointCheckDefaults {
    float cycles = 0, Kf = 0;
};
ThickJointCheckDefaults thick_joint_check_defaults(float cycles, float given_Kf, float joint_type);

// 6. Component 117 and the outer element: its thickness `to` and required
// wall `tr`; the design conditions of 117 overwrite the record of whoever
// called, which is kept and put back.
struct ThickJointOuterElement {
    float to = 0, tr = 0;
};
ThickJointOuterElement thick_joint_outer_element(bool no_outer, float lx, float Dj, float tj, const float& T,
                                                 const float& joint_material, const float& outer_material,
                                                 const float& given_to, const float& G);

// 7. Moduli, given or looked up in millions of the stress unit: outer
// element (none without one, and its given modulus cleared), joint, shell.
struct ThickJointModuli {
    float Eo = 0, Ej = 0, Es = 0;
};
ThickJointModuli thick_joint_moduli(bool no_outer, const float& T, const float& joint_material,
                                    const float& outer_material, const float& shell_material, float& given_Eo,
                                    const float& given_Ej, const float& given_Es, float sc);

// 8. Allowables: S at T, the primary-plus-secondary limit max(3 S, 2 Sy)
// where the notes allow the yield, and the same for the outer element; the
// joint material's group and value.
struct ThickJointAllowables {
    float S = 0, S_PS = 0, So = 0, So_PS = 0, group = 0, material_value = 0;
    float Sa = 0;  // the joint's at the test temperature, for the MAWP table
};
ThickJointAllowables thick_joint_allowables(const float& T, const float& joint_material,
                                            const float& outer_material, const float& shell_material,
                                            const float& given_S, const float& given_So);

// 7 and 8 together, as the design runs them: the design search asks for the
// same material values at every trial, so while the material layer would
// answer them all from its kept answers, with the same records held, the
// values and what the look-ups left behind are taken from the last time.
struct ThickJointMaterialValues {
    ThickJointModuli moduli;
    ThickJointAllowables allow;
};
ThickJointMaterialValues thick_joint_material_values(bool no_outer, const float& T, const float& joint_material,
                                                     const float& outer_material, const float& shell_material,
                                                     float& given_Eo, const float& given_Ej, const float& given_Es,
                                                     float sc, const float& given_S, const float& given_So);

// 9. Axial length of one joint, Lj = 2 (li + ri + tj + ro + lo + lx).
float thick_joint_length(const ThickJointGeometry& g, float lx);

// 9. Shell length beyond the joints, one side: Ls = (L - n Lj) / 2 of the
// available length L; one inch, with a warning, when the joints do not fit.
float thick_joint_shell_length(float available_length, float joints, float joint_length);

// The factor phi on S of the checks by the joint material's group (below 3,
// else 3 and up), from the run control.
float thick_joint_allowable_factor(float group);

// 10. The analysis pass of the condition (B_EXJANA): the joint as designed,
// or, corroded, with the corrosion allowances taken off (tj - F, to - G,
// ts - E, ro + F) and the corroded load pressures. Returns the spring rate;
// Kc receives the knuckle correction.
struct ThickJointPass {
    float Ds = 0, ts = 0, Es = 0, Ej = 0, Eo = 0, Ls = 0, lx = 0;
    std::int64_t n = 0;
    float P = 0, Wt1 = 0;
    float Wtp = 0, Wsp = 0, Wt2 = 0;  // load pressures of the condition
    float E = 0, F = 0, G = 0;        // corrosion of shell, joint, outer element
};
float thick_joint_analysis_pass(const ThickJointPass& p, const ThickJointGeometry& g, float to, bool corroded,
                                float& Kc);

// 11. The allowable of a check by material group: phi S where phi is set,
// else the primary-plus-secondary limit.
float thick_joint_group_allowable(float phi, float S, float S_PS);

// 11. Plate bending stresses against their allowables: `base`, 1.5 S in the
// pressure cases 2 to 4, or the given factor on S. True when one is exceeded.
bool thick_joint_plate_overstressed(float base, float S, float fa, float fb, float fc);

// 12. Cylinder hoop stresses against theirs; true when one is exceeded.
bool thick_joint_hoop_overstressed(float outer_base, float S, float fd, float fe, float ff);

// B_EXJAUX: allowable number of cycles for the stress range S of a part of
// modulus E (run's stress unit), by material group (1-2 the carbon and low
// alloy steel curve, 3 and up the austenitic curve, each referred to its
// curve's modulus) and fatigue strength factor Kf. N1 receives N for groups
// up to 2 (else 0), N2 for groups 3 and up (else 0); T does not enter.
void B_EXJAUX(const float& S, const float& E, float& N, const std::int64_t& group, const float& Kf, float& N1,
              float& N2, const float& T);

// 13. Fatigue of the plate and of the two junctions: the smallest allowable
// number of cycles (0 where none applies), at most 1e6.
float thick_joint_allowable_cycles(float Ej, float Es, float Eo, std::int64_t group, float Kf, float T);

// 14. The outer element thickness of the one repeat: no thicker than the
// largest of the shell, its required wall and the joint, not thinner than
// the joint.
float thick_joint_repeat_outer_thickness(float to, float ts, float tr, float tj);

// 16. Inside diameters of the joint's outer cylinder, D1 of this design and
// D2 of the latest corroded one; the fixed-tubesheet shell diameters.
struct ThickJointDiameters {
    float D1 = 0, D2 = 0;
};
ThickJointDiameters thick_joint_inside_diameters(float Dj, float to, float tj, float Ds, float ts);

// 17. The condition's section (118 uncorroded, 119 corroded) and the radial
// height of the joint over the shell inside diameter.
float thick_joint_store_condition(bool corroded, const ThickJointDiameters& d, float Ds, float ts, float E);
