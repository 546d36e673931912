// B_STEMA: the TEMA rules that fix the parts of a tube bundle the user does
// not size: the diametral clearance between shell and baffles, the tie rods,
// the baffle thickness for the baffle spacing and the outer tube limit (OTL)
// for the kind of rear head.
//
// Its steps, in order, each a function of tema_bundle.cpp:
//   stema_basis             2. bores, heavier class, metric rule, floating-head
//                              and channel clearances, rear-head class
//   lantern_ring            3. lantern-ring width and bore Dp (codes 40-49)
//   baffle_clearance_for    4. diametral baffle clearance (TEMA RCB-4.3)
//   tie_rods                5. tie-rod diameter and number (TEMA CB/R-4.71)
//   baffle_thickness_for    6. baffle thickness (TEMA CB/R-4.41)
//   check_design_pressure   8. the 300 psi note
//   shell_side_limit        9. the outer tube limit by the rear head; the
//                              channel's limit governs where smaller
#pragma once

// Lengths in the run's unit; the two design pressures as RUN_CONTROL holds
// them. Arguments 23 to 49 are the caller's TEMA result words 1 to 27
// (argument 22 + k is word k), cleared by the caller before the call; a word
// that a rule does not fill keeps what it held. Arguments marked "traced" are
// only listed in the detail trace (area STEM).
//
// In:  shell_wall, shell_od          the shell cylinder
//      head_wall, head_od            the head cylinder of smaller bore
//      mode                          any value other than 4 enables message 225
//      rear_head_code                ZTYP(comp::kRearHeadCylinder); the class is code / 10 truncated
//                                    (42 and 43 are classes 10 and 11)
//      keep_ring_bore                codes 40-49: above 0, ring_bore is the
//                                    caller's and is not computed
//      tube_side_pressure, shell_side_pressure
//      tema_class                    1 B, 2 C, 3 R, 4 no TEMA class
//      channel_switch                above 0: 1/2 in channel clearance,
//                                    below 0: 1/4 in
//      joint_width                   radial width g of the floating-head joint
//      bolt_diameter                 floating-head bolt (codes 60-69)
//      baffle_spacing
// In/out: ring_bore (Dp, codes 40-49), ring_width (w, codes 40-49),
//      tie_rod_diameter, tie_rod_count (a value above 0 stands)
// Out: the other result words, as named. Messages 225 (a design pressure
// above 300 psi), 240 and 210 (a floating-head bolt outside 0.5 .. 4.1 in).
// Writes array 26 of component 39: the heaviest baffle of the shell's column
// of the inch thickness table.
void B_STEMA(const float& shell_wall, const float& head_wall, const float& shell_od, const float& head_od,
             float& ring_bore, const float& mode, const float& rear_head_code, const float& keep_ring_bore,
             const float& tube_side_pressure, const float& traced_10, const float& traced_11,
             const float& traced_12, const float& shell_side_pressure, const float& traced_14,
             const float& traced_15, const float& traced_16, const float& tema_class, const float& channel_switch,
             const float& joint_width, const float& bolt_diameter, const float& traced_21,
             const float& baffle_spacing, const float& word_1, const float& word_2, const float& word_3,
             const float& word_4, float& ring_width, const float& word_6, const float& word_7,
             float& twice_ring_width, float& ring_bore_out, float& baffle_clearance, float& quarter_inch,
             float& shell_id, float& channel_id, float& ring_allowance, float& head_allowance,
             float& floating_head_otl, float& head_clearance, float& lantern_ring_allowance, float& otl,
             float& otl_shell, float& otl_channel, float& channel_clearance, const float& word_23,
             float& baffle_thickness, float& tie_rod_diameter, float& tie_rod_count, float& bundle_allowance,
             const float& traced_50, const float& traced_51, const float& traced_52);
