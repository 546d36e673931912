// The load-case evaluation of the floating-head tubesheet analysis (ASME
// VIII-1 UHX-14.5, VIII-2 4.18.8). floating_evaluate_case runs these steps,
// in this order (the numbers are those of the step comments in
// floating_evaluation.cpp):
//   1  start_case_markers           given-thickness marker, repetitions,
//                                   elastic-plastic factors back to 1
//   2  case_pressures               Ps, Pt of the case (the table of UHX-14.4)
//   3  case_properties              moduli and allowables of the design or
//                                   operating set
//   4  expansion_ratio              rho, the expanded length of the tubes
//   5  case_ligament                d*, p*, mu* (UHX-11.5.1, uhx_effective_ligament)
//   6  joint_rim, joint_walls       a_s, a_c, rho_s, rho_c, x_s, x_t; t_s, t_c,
//                                   Poisson's ratios, the cone
// then in every pass (floating_pass; a shell or channel whose stress the
// elastic-plastic reduction of UHX-14.6 lowers repeats the pass with its
// reduced modulus):
//   7  pass_moduli                  facts, factc, Es*, Ec*
//   8  tube_length                  L between the inner faces
//   9  uhx_cylinder_coefficients    shell beta_s, k_s, lambda_s, delta_s
//                                   (UHX-14.5.3)
//  10  uhx_cylinder_coefficients    channel beta_c, k_c, lambda_c, delta_c
//  11  conical_channel_terms        q1-q5, Qc of a conical channel
//  12  joint_sides                  gasketed or simply supported sides carry
//                                   no stiffness
//  13  perforated_plate_constants   E*/E, nu*, E* (UHX-11.5.2)
//  14  plate_flexibility            X_a, K, F, Phi (UHX-14.5.4, with
//                                   uhx14_xa and uhx14_flexibility)
//  15  record_rotation_ratios       omega terms over a_o^2
//  16  plate_kelvin                 ber, bei and Psi_1, Psi_2 at X_a
//  17  case_tubesheet_expansion     metal temperature and alpha' of the case
//  18  mean_temperatures            T*, T*_s, T*_c (UHX-14.5.5)
//  19  thermal_terms                X, Y of the operating cases
//  20  gasket_moment_arm            gamma_b
//  21  plate_coefficients           Z_a, Z_d, Z_v, Z_m, Z_w (UHX-14.5.4)
//  22  edge_rotation                Q1, omega_s, omega*_s, omega_c, omega*_c
//  23  q2_with_flange_load          Q2
//  24  effective_pressure           P_e
//  25  shear_diameter_and_q3        mu, the shear diameter, Q3
//  26  scan_plate                   Fm, Fq and the tube stress at 50 stations,
//                                   the largest |Fm| then refined between them
//  27  groove                       h'_g, h'
//  28  tubesheet_bending            sigma and the thickness it requires
//                                   (UHX-14.5.8, with uhx14_bending_stress)
//  29  (floating_pass)              the simply supported repetitions need the
//                                   plate alone
//  30  ligament_shear               tau (UHX-14.5.9, with uhx14_shear_stress)
//  31  tube_stresses                sigma_t,o, sigma_t,1, sigma_t,2 (UHX-14.5.10)
//  32  tube_buckling                Ft,max (UHX-14.5.10)
//  33  shell_at_joint               sigma_s,m, sigma_s,b (UHX-14.5.11), checked
//                                   and reduced by joint_stress (UHX-14.6)
//  34  channel_at_joint             sigma_c,m, sigma_c,b (UHX-14.5.12), the same
//                                   joint_stress with the channel's data
//  35  record_case_table,           the per-case tables and the record's
//      snapshot_case                snapshot
// Working values go to the numbered words of COMPONENT_RECORD
// (common/floating_tubesheet_section.h), per-case results to
// FLOATING_TUBESHEET_RESULTS.
#pragma once

#include <cstdint>

// Evaluates load case `load_case` at UHXFLT_WORK.thickness; `thickness` (the
// routine's argument 2) receives it.
void floating_evaluate_case(std::int64_t load_case, float& thickness);

// The rules below are those of the steps that a hand calculation checks.
// Every value in the run's units, single precision as the analysis keeps it.

// Effective tube hole diameter d*, pitch p* and ligament efficiency mu*
// (UHX-11.5.1): d* = max(d_t - 2 t_t (E_tT/E)(S_tT/S) rho, d_t - 2 t_t) (d_t
// where that is not positive), p* = p / sqrt(1 - 4 A_L / (pi D_o^2)),
// mu* = (p* - d*) / p*.
struct UhxEffectiveLigament {
    float d_star = 0, p_star = 0, mu_star = 0;
};
UhxEffectiveLigament uhx_effective_ligament(float tube_diameter, float tube_wall, float modulus_ratio,
                                            float allowable_ratio, float expansion_ratio, float pitch,
                                            float lane_area, float outer_tube_limit);

// Shell or channel coefficients (UHX-14.5.3): beta = (12 (1 - nu^2))^(1/4) /
// sqrt((D + t) t kappa), k = beta E t^3 / (6 (1 - nu^2)), lambda = 6 D / h^3 k
// (1 + h beta + h^2 beta^2 / 2), delta = D^2 / (4 E t) (1 - nu/2); kappa is 1
// but for a conical channel.
struct UhxCylinderCoefficients {
    float beta = 0, k = 0, lambda = 0, delta = 0;
};
UhxCylinderCoefficients uhx_cylinder_coefficients(float diameter, float wall, float poisson, float modulus,
                                                  float plate_thickness, float cone_factor);

// X_a = (24 (1 - nu*^2) N_t E_t t_t (d_t - t_t) a_o^2 / (E* L h^3))^(1/4)
// (UHX-14.5.4).
float uhx14_xa(float nu_star, float tube_count, float tube_modulus, float tube_wall, float tube_diameter, float ao,
               float e_star, float tube_length, float h);
// F = (1 - nu*) / E* (lambda_s + lambda_c + E ln K) (UHX-14.5.4).
float uhx14_flexibility(float nu_star, float e_star, float lambda_s, float lambda_c, float modulus, float K);

// Tubesheet bending stress (UHX-14.5.8): 1.5 Fm / mu* (2 a_o / h')^2 P_e, or
// 6 Q2 / (mu* h'^2) when P_e is 0.
float uhx14_bending_stress(float fm_max, float mu_star, float ao, float h_prime, float pe, float q2);
// Ligament shear stress (UHX-14.5.9): tau = 1 / (4 mu) (D_shear / h) P_e.
float uhx14_shear_stress(float mu, float shear_diameter, float h, float pe);

// The largest |Fm(x)| over the plate, 0 < x <= X_a (UHX-14.5.6), as the
// bending step takes it: the best of the 50 stations x = i X_a / 50, then
// the maximum itself between that station's neighbours. `grid` is the best
// station's value alone.
struct UhxFmPeak {
    float x = 0, fm_max = 0, grid = 0;
};
UhxFmPeak uhx14_fm_peak(float xa, float nu_star, float q3);
