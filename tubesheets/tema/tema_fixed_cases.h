// The load cases of one fixed tubesheet by TEMA RCB-7.16 (fixed tubesheets):
// the factors F, K, J, F_q and F_s, the effective pressures P_s' and P_t',
// the bending, shear and differential-pressure load combinations, the shell
// and tube longitudinal stresses, the tube-to-tubesheet joint load and the
// bending and shear thicknesses, iterated until the thickness assumed and the
// thickness required agree. The fixed-tubesheet calculation runs them per
// side, condition and case on the words of the stored section
// (common/tema_fixed_section.h) in COMPONENT_RECORD, with its input layout in
// FLANGE_INPUT; the per-operating-case values go to OPERATING_CASE_TABLE.
#pragma once

#include <cstdint>
#include <functional>

#include "common/fixed_array.h"

// Values of the calculation that the cases of both sides share. The
// calculation keeps it between its calls.
struct TemaFixedCall {
    float basic_compressive = 0;      // S_c0, basic allowable tube compressive stress
    float smallest_fs = 2.0f;         // smallest F_s met; 2.0 whenever the set-up starts
    float shell_modulus = 0;          // E_s of the shell material (10^6), before the two-diameter rule
    float front_modulus = 0;          // E_ts of the front and of the rear tubesheet (10^6)
    float rear_modulus = 0;
    float previous_front = 0;         // thicknesses of the previous pass of unequal tubesheets
    float previous_rear = 0;          //   (both positive: the tube length is shared by stiffness)
    float last_spring_rate = 0;       // spring rate last taken for a joint case, kept between calls
    bool per_pair = false;            // the per-pair run of a double tubesheet
    bool at_given = false;            // a given thickness is checked as it stands, not iterated
    std::int64_t case_passes = 0;     // case passes of this calculation call (kTemaCallPassLimit)
    // Designs the expansion joint for joint case j (2 or 4) into the spring
    // rate and diameter words; returns true when the design gave the case up.
    std::function<bool(std::int64_t)> design_joint;
};

// The side being worked on: what the calculation hands over, then what the
// side set-up derives for its cases.
struct TemaFixedSide {
    std::int64_t side = 1;            // 1 front (component 11), 2 rear (12)
    float outside_diameter = 0;       // A, tubesheet outside diameter
    float trial_start = 0;            // given or previous-pass thickness; 0: start from the formula
    float extension_flag = 0;         // flanged extension of the side
    float moment_shell = 0;           // M_bs, M_bt flange moments of the side
    float moment_tube = 0;
    // Set by tema_fixed_side_setup.
    float floor = 0;                  // thickness floor: TEMA minimum, flanged extension
    int head_class = 0;
    int integral = 0;                 // 1 when tubesheet and channel are integral
    Array1<std::int64_t, 4> passes;   // thickness passes of each case
};

// Thickness passes of one case before it stops with the larger of its last
// two thicknesses (message 2002, loop 55, for the tubesheet).
constexpr int kTemaCasePassLimit = 100;
// Case passes of one calculation call, over every restart, resize and
// repeat (each of which is bounded, but not their product): past it every
// case stops after one more pass and the calculation goes to its results
// with the thicknesses reached (message 2002, loop 89, for the tubesheet).
// A shipped design takes at most a few thousand.
constexpr std::int64_t kTemaCallPassLimit = 20000;
// Whether the call has spent its case passes.
inline bool tema_call_passes_spent(const TemaFixedCall& call) { return call.case_passes >= kTemaCallPassLimit; }

// F from the ratio r of thickness to inside diameter of the shell or channel:
// 1.1333 - 6.666 r between 1 (r <= 0.02) and 0.8 (r >= 0.05).
float tema_fixed_f(float ratio);
// F_s = 3.25 - 0.5 F_q, within 1.25 .. 2.0.
float tema_fixed_fs(float fq);

// F_q (RCB-7.161) = (F - 0.6) (300 t_s E_s / (K L E_ts) (G / T_e)^3)^(1/4)
// + 0.25, at least 1; `g_over_te` is G / T_e.
float tema_fixed_fq(float F, float ts, float Es, float K, float L, float Ets, float g_over_te);
// Differential-expansion pressure P_d (RCB-7.161) = 4 J E_s t_s x / ((D_o -
// 3 t_s) (J K F_q + 1)), x = alpha_s dT_s - alpha_t dT_t (coefficients in
// millionths against E_s in millions).
float tema_fixed_pd(float J, float Es, float ts, float expansion_difference, float Do, float K, float Fq);

// Side set-up: minimum thickness, flanged extension, starting thickness, F of
// both conditions; J of the cases 1, 0, 1, 0.
void tema_fixed_side_setup(TemaFixedCall& call, TemaFixedSide& side);
// Condition set-up for condition i and joint state q: f_t, K (and K of each
// operating case), the bolting pressures, f_s.
void tema_fixed_condition_setup(TemaFixedSide& side, std::int64_t condition, std::int64_t joint_state);
// One pass of case j = q + 2 (i - 1) at the thickness of its word, in the
// steps of tema_fixed_cases.cpp:
//   3.1-3.4   case_tube_length             T_e, L (unequal tubesheets share it)
//   3.5                                    E_s of a two-diameter shell (B_TSAXST)
//   3.6       joint_diameter               D_j
//   3.7       expansion_joint_factor       J of the joint cases from the spring rate
//   3.8       fq_factor                    F_q (tema_fixed_fq)
//   3.9-3.10  tube_compressive_allowable   F_s, S_c (RCB-7.24)
//   3.11      joint_factor                 given J
//   3.12      differential_pressure        P_d (tema_fixed_pd)
//   3.13-3.14 effective_shell_pressure     C_s, P_s', table A (RCB-7.162)
//   3.15-3.16 effective_tube_pressure      C_t, P_t', table B or C
//   3.17      shell_longitudinal_stress    RCB-7.163
//   3.18      tube_longitudinal_stress     a, b, RCB-7.164
//   3.19      joint_load                   RCB-7.25
//   3.20      bending_thickness            RCB-7.132
//   3.21      shear_thickness              RCB-7.133
//   3.22      largest_thicknesses          of cases j - 2 and j
//   3.23                                   T_req
// The pass writes all words
// of the case; `required` the rounded required thickness. Returns false when
// the expansion-joint design gave the case up (nothing after it is worked).
bool tema_fixed_case_pass(TemaFixedCall& call, TemaFixedSide& side, std::int64_t condition, std::int64_t tema_case,
                          float& required);
// The case iterated until assumed and required thickness agree within 1.5 %.
// Returns false when the expansion-joint design gave the case up.
bool tema_fixed_case(TemaFixedCall& call, TemaFixedSide& side, std::int64_t condition, std::int64_t joint_state);
