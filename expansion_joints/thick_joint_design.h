// Design of the thick (flanged-and-flued or flanged-only) shell expansion
// joint of a fixed-tubesheet exchanger, component 117: default geometry,
// material values and allowables, the analysis of thick_joint_analysis.h,
// the plate, cylinder and fatigue checks, sections 118 and 119.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// Six result flags of one condition: flag 2 a plate bending stress above its
// allowable, flag 3 fewer allowable cycles than required; 1 and 4-6 stay 0.
using ThickJointFlags = Array1<std::int64_t, 6>;

// EXJDES_New: designs one condition of the joint by the steps of
// thick_joint_steps.h (case_selector 2 uncorroded, 4 corroded; the callers
// design the uncorroded condition first). Lengths in the run's unit,
// stresses and pressures in its stress unit, moduli given in millions of
// it, T in F or C.
//
//  1 reserved                 0 from both callers
//  2 T                        shell-side design temperature
//  3, 4, 5 joint_material, outer_material (0 none), shell_material
//  6, 7 Ds, ts                shell outside diameter and thickness
//  8 wanted_diameter          joint outside diameter of the caller (0 none)
//  9 given_tj                 joint thickness (0: the minimum)
// 10 given_to                 outer element thickness (0 design it, negative none)
// 11, 12 ri, ro               knuckle radii in/out (0: 3 tj, -1 none)
// 13, 14 li, lo               straight flanges in/out (0: one inch, -1 none)
// 15 available_length         shell length for the joints
// 16 lx                       outer element extension (0: one inch, negative: none)
// 17, 18, 19 Es, Ej, Eo given (millions; 0 look up); Eo in/out
// 20 n                        number of joints
// 21 P                        shell-side design pressure
// 22-25 Wt1, Wtp, Wsp, Wt2    load pressures, uncorroded
// 26-28 Wtp_c, Wsp_c, Wt2_c   the same, corroded
// 29, 30, 31 E, F, G          corrosion of shell, joint, outer element
// 32, 33 So, S given          allowables of outer element and joint (0 look up)
// 34 cycles                   required cycles in/out (not positive: 2000)
// 35 Kf                       fatigue strength factor (not positive: 1, or 4 for joint types 2 and up)
// 36 joint_type               2 no inner knuckle, 3/8 no outer, 4/9 neither
// 37, 38                      joint inside diameter, uncorroded and corroded (out)
// 39, 40                      spring rate, uncorroded and corroded (out)
// 41 length                   axial length of one joint (out)
// 42, 43                      flags of the uncorroded and the corroded condition (out)
// 44 height                   radial height of the joint (out)
// 45 case_selector            2 or 4
void EXJDES_New(const std::int64_t& reserved, const float& T, const float& joint_material,
                const float& outer_material, const float& shell_material, const float& Ds, const float& ts,
                const float& wanted_diameter, const float& given_tj, const float& given_to, float& ri, float& ro,
                float& li, float& lo, const float& available_length, const float& lx, const float& given_Es,
                const float& given_Ej, float& given_Eo, const std::int64_t& n, const float& P, const float& Wt1,
                const float& Wtp, const float& Wsp, const float& Wt2, const float& Wtp_c, const float& Wsp_c,
                const float& Wt2_c, const float& E, const float& F, const float& G, const float& given_So,
                const float& given_S, float& cycles, const float& given_Kf, const float& joint_type,
                float& inside_diameter, float& corroded_inside_diameter, float& spring_rate,
                float& corroded_spring_rate, float& length, ThickJointFlags& flags, ThickJointFlags& corroded_flags,
                float& height, const std::int64_t& case_selector);
