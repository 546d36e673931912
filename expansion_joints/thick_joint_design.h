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

// The arguments of one EXJDES_New call, held by reference as the caller
// passes them (a word the design writes is the caller's own). Lengths in the
// run's unit, stresses and pressures in its stress unit, moduli given in
// millions of it, T in F or C.
struct ThickJointCall {
    const std::int64_t& reserved;          // 0 from both callers
    const float& T;                        // shell-side design temperature
    const float& joint_material;
    const float& outer_material;           // 0 none
    const float& shell_material;
    const float& Ds;                       // shell outside diameter
    const float& ts;                       // shell thickness
    const float& wanted_diameter;          // joint outside diameter of the caller (0 none)
    const float& given_tj;                 // joint thickness (0: the minimum)
    const float& given_to;                 // outer element thickness (0 design it, negative none)
    float& ri;                             // knuckle radius in (0: 3 tj, -1 none)
    float& ro;                             // knuckle radius out (0: 3 tj, -1 none)
    float& li;                             // straight flange in (0: one inch, -1 none)
    float& lo;                             // straight flange out (0: one inch, -1 none)
    const float& available_length;        // shell length for the joints
    const float& lx;                       // outer element extension (0: one inch, negative: none)
    const float& given_Es;                 // moduli given (millions; 0 look up)
    const float& given_Ej;
    float& given_Eo;                       // in/out
    const std::int64_t& n;                 // number of joints
    const float& P;                        // shell-side design pressure
    const float& Wt1;                      // load pressures, uncorroded
    const float& Wtp;
    const float& Wsp;
    const float& Wt2;
    const float& Wtp_c;                    // the same, corroded
    const float& Wsp_c;
    const float& Wt2_c;
    const float& E;                        // corrosion of shell, joint, outer element
    const float& F;
    const float& G;
    const float& given_So;                 // allowables of outer element and joint (0 look up)
    const float& given_S;
    float& cycles;                         // required cycles in/out (not positive: 2000)
    const float& given_Kf;                 // fatigue strength factor (not positive: 1, or 4 for joint types 2 and up)
    const float& joint_type;               // 2 no inner knuckle, 3/8 no outer, 4/9 neither
    float& inside_diameter;                // joint inside diameter, uncorroded and corroded (out)
    float& corroded_inside_diameter;
    float& spring_rate;                    // spring rate, uncorroded and corroded (out)
    float& corroded_spring_rate;
    float& length;                         // axial length of one joint (out)
    ThickJointFlags& flags;                // flags of the uncorroded and the corroded condition (out)
    ThickJointFlags& corroded_flags;
    float& height;                         // radial height of the joint (out)
    const std::int64_t& case_selector;     // 2 or 4
};

// EXJDES_New: designs one condition of the joint by the steps of
// thick_joint_steps.h (case_selector 2 uncorroded, 4 corroded; the callers
// design the uncorroded condition first).
void EXJDES_New(const ThickJointCall& call);
