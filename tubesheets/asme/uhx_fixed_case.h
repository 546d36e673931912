// The case body of the ASME fixed-tubesheet analysis (VIII-1 UHX-13.5; VIII-2
// 4.18 takes the same path), from the axial stiffnesses to the effective
// pressure P_e. The analysis frame runs these stretches in every pass of a
// load case, in this order:
//   uhx_case_stiffness            K_s, K_t, band, J, cone, beta, k, lambda,
//                                 delta, gamma; then the maximum-thickness test
//   uhx_case_plate_constants      E*/E, nu*, X_a, K, F, Lambda_sc, Phi,
//                                 omega-hat terms, psi_1, psi_2
//   uhx_case_rim_terms            tubesheet temperatures, shear allowable,
//                                 rim pressures P*_s, P*_c, gamma_b
//   uhx_case_kelvin_coefficients  Z_a, Z_d, Z_v, Z_m, Z_w, Q_1, Q_Z1, Q_Z2, U
//   uhx_case_effective_pressure   omega terms, P_omega, P_W, P_gamma, P'_t,
//                                 P'_s, P_e, shear-check data, Q_2
// Each stretch reads and writes the words of COMPONENT_RECORD
// (tubesheets/asme/uhx_fixed_section.h), UHX_FIXED_WORK and the per-case
// tables at (UHX_VAR, UHX_SIDE, UHX_CASE, UHX_COND). Moduli are true values,
// expansion coefficients per degree, angles in degrees, everything else in
// the run's units.
//
// uhx_case_stiffness runs these steps, in this order (the numbers are those of
// the step comments in uhx_fixed_case.cpp):
//   1-2    axial_stiffnesses          K_s, K_t, K_s,t (UHX-13.5.2)
//   3      shell_band                 l_1, K_s and K_s,t with a band, gamma of
//                                     the band (UHX-13.8.3)
//   4-8    shell_channel_betas        beta_s, beta_c (UHX-13.5.3), the cone's
//                                     C0 to C4, hinged and gasketed sides
//   9      expansion_joint_factor     K_J, J
//   10     k_and_lambda               k_s, k_c, lambda_s, lambda_c
//   11-13  edge_deltas                delta_s, delta_c, the cone's C6
//   14     differential_expansion     gamma (UHX-13.5.5)
//   15     joint_width_and_diameter   w_J, D_J
//   16     within_thickness_limit     the maximum-thickness test
#pragma once

#include <cstdint>

#include "tubesheets/asme/uhx_fixed_setup.h"

// Kelvin-function coefficients of UHX-13.5.4 at X_a for the effective
// Poisson's ratio nu*, formed in double precision (the products of ber and
// psi grow as exp(sqrt(2) X_a) and leave single precision above X_a ~ 65).
struct UhxKelvinCoefficients {
    double psi1 = 0, psi2 = 0;
    double za = 0, zd = 0, zv = 0, zm = 0, zw = 0;
};
UhxKelvinCoefficients uhx_kelvin_coefficients(double xa, double nu_star);

// Stiffnesses and the shell and channel coefficients of the case. False when
// the tubesheet being designed has grown past UHX_THK_MAX: the frame then
// enters its thickness restart and computes nothing more of the case.
bool uhx_case_stiffness(const UhxFixedArgs& a);
void uhx_case_plate_constants(const UhxFixedArgs& a);
void uhx_case_rim_terms(const UhxFixedArgs& a);
void uhx_case_kelvin_coefficients(const UhxFixedArgs& a);
void uhx_case_effective_pressure(const UhxFixedArgs& a);
