// The stretch of the ASME fixed-tubesheet case body (VIII-1 UHX-13.5.7 to
// UHX-13.5.10; VIII-2 4.18 takes the same path) that follows the effective
// pressure. uhx_case_tubesheet_stresses runs its steps in this order
// (uhx_fixed_stresses.cpp), with the paragraph each follows:
//   1      case_q3                Q_3 (UHX-13.5.7; uhx_q3)
//   2-4    case_radial_scan       N points, the scan of F_m, F_Q, F_t and
//                                 sigma_t(x), w(x_1) (UHX-13.5.7)
//   5      effective_groove_depth h'_g (UHX-13.5.7)
//   6      case_bending_stress    sigma (UHX-13.5.7; uhx_tubesheet_bending_stress)
//   7      bending_allowable      1.5 S, 3 S or S_PS (uhx_bending_allowable)
//   8      bending_thickness      h_b, h_b2 (uhx_bending_thickness)
//   9      bending_check          check 1
//   10                            the single repeat of an elastic-plastic
//                                 design case ends here
//   11     case_shear_stress      tau_1, tau_Q, tau (UHX-13.5.8; uhx_shear_stress)
//   12     shear_thickness        h_s, h_req (uhx_shear_thickness)
//   13     shear_check            check 2
//   14     case_tubes             elastic pass: F_t,o, F_s (uhx_tube_buckling_factor),
//            tube_stresses        sigma_t,o, sigma_t,1, sigma_t,2 (uhx_tube_axial_stress),
//                                 W_t, w_1, w_2, check 3 (UHX-13.5.10)
//            tube_buckling        S_tb (uhx_tube_buckling_stress), check 4 (UHX-13.5.10)
//   15     rim_moment_term        (Z_v + Q_3 Z_m) X_a^4 / 2
//   16     elastic_copies         the elastic pass's shear and tube results
// It reads the words that uhx_case_effective_pressure and the stretches
// before it leave in COMPONENT_RECORD and UHX_FIXED_WORK, and writes the case
// record, the per-case tables at (UHX_VAR, UHX_SIDE, UHX_CASE, UHX_COND),
// UHX_FAIL checks 1 to 4 and UHX_OVERSTRESS. The rules named in brackets are
// declared below and tested alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tubesheets/asme/uhx_fixed_setup.h"

// Number of radial scan points of input item 1030: its whole part, 50 when
// that is 0 or less (a negative count would leave the scan out and report a
// zero bending stress under a non-zero P_e).
std::int64_t uhx_scan_points(float item1030);

// The radial scans this run keeps by their inputs (each scanned once; the
// run reset forgets them).
std::size_t uhx_radial_scans_kept();

// Q_3 = Q_1 + 2 Q_2 / (P_e a_o^2); 0 when P_e is 0.
double uhx_q3(double q1, double q2, double pe, double ao);
// Tubesheet bending stress: 1.5 |F_m|max / mu* (2 a_o / (h - h'_g))^2 P_e,
// or 6 Q_2 / (mu* (h - h'_g)^2) when P_e is 0; `h_net` is h - h'_g.
double uhx_tubesheet_bending_stress(double fm_max, double mu_star, double ao, double h_net, double pe, double q2);
// Allowable bending stress with its factor: 1.5 S in the design cases; in
// the operating cases 3 S, or S_PS with the factor 2 when it is larger.
struct UhxBendingAllowable {
    float factor, allowable;
};
UhxBendingAllowable uhx_bending_allowable(bool design, float s, float s_ps);
// Thickness bending requires at `allowable`: 2 a_o / sqrt(allowable |mu*| /
// (1.5 |F_m|max |P_e|)) + h'_g; h'_g where F_m or P_e is 0.
double uhx_bending_thickness(double fm_max, double pe, double allowable, double mu_star, double ao, double hg_eff);
// Shear stress |F_Q|max / (4 mu) (D / h) P_e (tau_1 with F_Q = 1).
double uhx_shear_stress(double fq_max, double mu, double d_ref, double h, double pe);
// Thickness shear requires: D |P_e| / (4 |mu| tau_all) + h'_g.
double uhx_shear_thickness(double d_ref, double pe, double mu, double tau_all, double hg_eff);
// Axial tube stress [(P_s x_s - P_t x_t) - P_e F_t] / (x_t - x_s);
// `pressure_term` is P_s x_s - P_t x_t.
double uhx_tube_axial_stress(double pressure_term, double pe, double ft, double xt, double xs);
// Buckling factor F_s = 3.25 - 0.5 F_t,o (`raw`) held within 1.25 .. 2.
struct UhxTubeBucklingFactor {
    float raw, fs;
};
UhxTubeBucklingFactor uhx_tube_buckling_factor(float fto);
// Allowable buckling stress before its cap at S_t: Johnson, (S_y,t / F_s)
// [1 - (k l / r_t) / (2 C_t)], where the column constant C_t is above the
// slenderness k l / r_t; Euler, pi^2 E_t / (F_s (k l / r_t)^2), where not.
struct UhxTubeBucklingStress {
    float s_tb;
    bool johnson;
};
UhxTubeBucklingStress uhx_tube_buckling_stress(float yield, float modulus, float fs, float slenderness, float ct);

// The tubesheet and tube stresses of the case. False when the pass ends
// after the bending check: the single repeat of the analysis is running with
// an elastic-plastic re-run flag set in a design case, so shear, tubes and
// the shell and channel stresses are not evaluated again.
// A stress, allowable or required thickness that is not a finite number
// (a zero Z_a, mu*, x_t - x_s or h - h'_g) fails its check.
bool uhx_case_tubesheet_stresses(const UhxFixedArgs& a);

// How a pass of the case body ends after the shell and channel stresses.
enum class UhxPassEnd {
    kDone,           // the case is finished; the frame stores it
    kShellRerun,     // UHX_PLAST_S set: run the case again with fact_s E_s
    kChannelRerun,   // UHX_PLAST_C set: run the case again with fact_c E_c
};

// Membrane stress of a shell of thickness t and diameter term d (2 a_s + t
// at the tubesheet) under the shell load P_e + (rho_s^2 - 1)(P_s - P_t)
// (UHX-13.5.11): a_o^2 / (t d) x load + a_s^2 / (t d) P_t.
double uhx_shell_membrane_stress(double ao, double as, double t, double d, double shell_load, double pt);

// Shell and channel stresses at the tubesheet (UHX-13.5.11), the main-shell
// membrane stress with its compressive check, the expansion-joint movement,
// the shell and channel allowables, UHX_FAIL checks 5 to 7 and the
// elastic-plastic re-run decision of UHX-13.7 (fact = 1.4 - 0.4 |sigma_b|/S*).
// For a two-diameter shell the stresses of its parts go to record 3 words
// 94-97 (and, per side and case, to UHX_SHELL_PARTS for the report) and the
// rings are designed for each design case (B_KLRING).
// A shell or channel stress that is not finite fails its check without a
// re-run. In this order:
//   shell_channel_terms          the shared terms, 6(1 - nu*^2)/E* (a_o/h)^3
//   elastic pass of the shell:
//     shell_membrane             sigma_s,m at the tubesheet and of the main shell
//     joint_movement             delta_J of the expansion joint
//     reduced_diameter_membrane  joint type 96: the shell at diameter b
//     shell_bending              sigma_s,b, sigma_s
//   shell_allowables             S_PS,s, the case's limit, S*_s; check 5, check 7
//   elastic pass of the channel:
//     channel_stresses           sigma_c,m, sigma_c,b, sigma_c
//   channel_allowables           S_PS,c, the case's limit, S*_c; check 6
UhxPassEnd uhx_case_shell_channel_stresses(const UhxFixedArgs& a);
