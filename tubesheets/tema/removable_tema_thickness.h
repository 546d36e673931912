// B_STAT and B_STATRM: the TEMA thickness of one tubesheet of a removable
// bundle (stationary tubesheet of a floating head, U-tube tubesheet, the
// floating tubesheets) from the removable-tubesheet layout of FLANGE_INPUT
// (tubesheets/shared/removable_tubesheet_layout.h). The
// caller clears COMPONENT_RECORD first and reads the required thickness from
// record 1 word 61 afterwards. Lengths, pressures and stresses in the run's
// units.
//
// A material pass runs these steps of the TEMA rules in order:
//   2-3  minimum_thickness            record layout words, TEMA RCB-7.11 minimum,
//                                     the groove allowance
//   4    state_geometry               new and corroded shell and channel; flanged
//   5-6  factors_and_diameters        F and G of each state (RCB-7.132,
//                                     tema_integral_f)
//   7    bolting_pressures            PB of a flanged tubesheet
//                                     (tema_bolting_pressure)
//   8    allowable_stress             S at design and room temperature
//   9    tubesheet_pressures          effective pressures of each state
//   10   bending_and_shear            eta (tema_ligament_efficiency), bending
//                                     (tema_bending_thickness) and shear
//                                     (RCB-7.133) thicknesses; the extension
//                                     search of a double tubesheet's side
//   11   required_thickness           the thickness of each state
//   12   double_tubesheet_thicknesses the sides' bending and shear thicknesses
//   13   extension_as_flange          RCB-7.1342 (B_TSFLEX)
// and B_STAT repeats the pass while the thickness-dependent look-ups name
// another material (step 14).
#pragma once

#include <cstdint>

// One tubesheet (CURRENT_COMPONENT 11 front, 12 rear): minimum, bending
// (TEMA RCB-7.132), shear (RCB-7.133) and flanged-extension thickness for the
// new and the corroded state, repeated while the thickness-dependent
// material look-ups name another material.
void B_STAT();

// One side of the two front tubesheets of a double-tubesheet U-tube bundle:
// side 2 the inner tubesheet (shell-side pressure), side 1 the outer one
// (tube-side pressure). The caller puts the side's flange moments into
// layout words trl::kMomentTube and trl::kMomentShell.
void B_STATRM(const std::int64_t& side);

// The rules of the steps a hand calculation checks.
// F of an integral side (TEMA RCB-7.132): (17 - 100 t / D) / divisor, within
// low .. high (divisor 12, 1 .. 1.25 for a U-tube tubesheet; 15, 0.8 .. 1 for
// a stationary one).
float tema_integral_f(float thickness, float diameter, float divisor, float low, float high);
// Equivalent bolting pressure PB = 6.2 M / (F^2 G^3) of a flange moment M.
float tema_bolting_pressure(float moment, float F, float G);
// Ligament efficiency eta = 1 - C / (p / d_o)^2, C = 0.785 for the square
// patterns (codes 3, 4), 0.907 for the triangular ones.
float tema_ligament_efficiency(float pitch, float tube_diameter, int pattern);
// Bending thickness T = F G / 3 sqrt(P / (eta S)) (RCB-7.132), 0 for a
// negative P.
float tema_bending_thickness(float F, float G, float P, float eta, float S);
