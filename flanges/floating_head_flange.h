// B_IFHDES: the bolted joint of the inside floating head (component 18) in
// the German-code notation (AD 2000 B7 bolting, B8 ring with the dished
// head's share): the flange ring of the floating-head cover, its bolting
// (102), the gasket, the dished cover (B_IFHCAL) and, for the kind with a
// backing ring, the backing ring (25). The one method for every design code.
// B_IFHDES runs these steps, in this order (the numbers are those of the step
// comments in floating_head_flange.cpp):
//   1-3    joint_setting          units, defaults (phi, f_s, f_x, bolt kind),
//                                 the kind and its rounding direction
//   4      ifh_flange_room        the largest flange that passes the shell
//   5-6    design_safety          S, or the groups 6 and 10 factors
//   7      joint_strengths        strengths and moduli (component 18)
//   8      requested_bolt_size    q for the bolt table
//   9      gasket_width           b, k1, k0 KD (B_GSKFAC)
//          ifh_bolt_factors       Z, Z', Z of seating (B7)
//   10-21  bolt_search            bolt size and count:
//     12-15  joint_diameters      C, A, D_g, G, B
//     16-19  bolt_count_pass      the cover (B_IFHCAL), holes and
//                                 ifh_hole_factor, ifh_forces,
//                                 ifh_bolt_diameters (with ifh_bolt_allowance)
//   22, 25-26 ring_basis          lever arms, W_h, b_f, S_eff, the allowables
//   23-28  ring_thickness         the ring grows until ring_fails passes (B8)
//   29     backing_ring           h_R of kind 5
//   30     (B_IFHDES)             the ring's final rounding, record 1
#pragma once

#include "common/floating_head_blocks.h"

// Designs the joint from `input` into records 1-3 of COMPONENT_RECORD (the
// stored layout of section 18) and returns the flange outside diameter.
// Pressures arrive in the run's pressure unit and are taken times 10; every
// force divides by 40, 20 or 10, so forces come out in lbf (US customary) or
// newtons. A bolting that no size of the bolt table satisfies keeps the last
// size tried and records message 948 for component 18.
void B_IFHDES(const FloatingHeadInput& input, float& outside_diameter, FloatingHeadCoverResult& cover_result,
              FloatingHeadAuxResult& aux_result);

// The joint values of the floating-head flange as B_IFHDES stores them in
// section 18 (`record` is word 1 of record 1 of that section), for the
// analysis of the floating tubesheet it clamps: the operating bolt load (the
// larger of the tube-side and the shell-side pressure cases), the seating
// force, the gasket's load-reaction diameter G, the bolt circle C and the
// gasket moment arm hG = (C - G)/2. A section never stored reads as zeros.
struct FloatingFlangeJoint {
    float operating = 0, seating = 0, gasket = 0, bolt_circle = 0, lever = 0;
};
FloatingFlangeJoint floating_flange_joint(const float* record);

// The rules below are those of the steps that a hand calculation checks; u is
// millimetres per length unit (25.4 in US customary runs, else 1).

// Step 4: the shell's inside diameter and the largest flange diameter that
// passes it: the clearance 1/4 in (3/8 in above a 24 in shell, 1/2 in above
// 48 in) rounded up to `increment`, D_max = D_i - clearance rounded down.
struct FlangeRoom {
    float inside = 0, largest = 0;
};
FlangeRoom ifh_flange_room(float shell_outside, float shell_thickness, float inch, float increment);

// Bolt factors Z = sqrt(4 S_b / pi) of design, test and seating (AD 2000 B7,
// pi = 3.1416): S_b 1.5 and 1.1 (1.8 and 1.3 for bolt kind 2) on the yield
// strength, or the design factors where strengths are allowable stresses.
struct BoltFactors {
    float design = 0, test = 0, seating = 0;
};
BoltFactors ifh_bolt_factors(float bolt_kind, bool allowable);

// Step 17: the hole factor delta = 1 - 0.001 u B while u B <= 500, else 0.5.
float ifh_hole_factor(float inside_diameter, float u);

// Step 18: the five forces of one pressure case, each rounded up to a whole
// unit: F_D on the area inside B, F_T on the ring B..G, the gasket's operating
// force F_G with its safety 1.2, the radial share F_r of the head's membrane
// force, F_S = F_D + F_T + F_G. `p` is the pressure times 10.
struct IfhForces {
    float D = 0, T = 0, G = 0, r = 0, S = 0;
};
IfhForces ifh_forces(float p, float B, float G, float L, float k1);

// Bolt allowance c5 (AD 2000 B7): 3 mm up to 20 mm, 1 mm from 50 mm, linear
// between; none for bolt kind 1 or less. In and out in the run's length unit.
float ifh_bolt_allowance(float required, float u, float bolt_kind);

// Step 19: required bolt diameters Z sqrt(F / (K n)) of the concave and convex
// cases (with c5), the test case and seating.
struct IfhBoltDiameters {
    float concave = 0, convex = 0, test = 0, seating = 0, c5_concave = 0, c5_convex = 0;
};
IfhBoltDiameters ifh_bolt_diameters(const BoltFactors& Z, float K_b, float K_b20, float K_bx, float n,
                                    float concave_sum, float convex_sum, float test_sum, float seating, float u,
                                    float bolt_kind);
