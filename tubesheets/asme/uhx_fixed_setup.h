// Set-up of the ASME fixed-tubesheet analysis (VIII-1 UHX-13): the entry of a
// call, the geometry of each restart turn, the per-turn shell and channel
// words, the material data of a condition pass, the lane and ligament terms
// of the final-pass head, the load-case table and the inputs of each load
// case up to its evaluation (effective tube-hole diameter, effective pitch,
// configuration radii, elastic-plastic modulus factors, shell length).
//
// The analysis frame calls these routines at the heads of its loops; each
// writes the words of COMPONENT_RECORD (tubesheets/asme/uhx_fixed_section.h)
// and of UHX_FIXED_WORK that the case evaluation reads. Lengths, pressures and
// stresses in the run's units; the side pressures are those of RUN_CONTROL
// words 76 and 77 (the stress unit).
#pragma once

#include <cstdint>

#include "tubesheets/asme/uhx_fixed_blocks.h"

// The arguments of the analysis of one side, as its caller passes them.
struct UhxFixedArgs {
    float ds = 0;             // ARG_DS, shell inside diameter (uncorroded)
    float shell_thk = 0;      // ARG_SHELL_THK
    float shell_mat = 0;      // ARG_SHELL_MAT
    float dc = 0;             // ARG_DC, channel inside diameter (uncorroded)
    float channel_thk = 0;    // ARG_CHANNEL_THK (raised by a channel design)
    float channel_mat = 0;    // ARG_CHANNEL_MAT
    float gc = 0;             // ARG_GC, channel gasket diameter
    float layout = 0;         // ARG_LAYOUT, tube layout pattern code (> 0: given)
    float dt = 0, tt = 0;     // ARG_DT, ARG_TT: tube outside diameter and wall
    float pitch = 0;          // ARG_PITCH
    float ntubes = 0;         // ARG_NTUBES
    float tube_mat = 0, ts_mat = 0;  // ARG_TUBE_MAT, ARG_TS_MAT
    float flange_load = 0;    // ARG_FLANGE_LOAD
    float bolt_circle[3] = {0, 0, 0};  // ARG_BOLT_CIRCLE
    float config = 0;         // ARG_CONFIG, 1..4 = UHX-13 configurations a, b, c, d
    float ts_temp = 0, shell_temp = 0, tube_temp = 0;  // ARG_TS_TEMP, ARG_SHELL_TEMP, ARG_TUBE_TEMP
    float passes = 0;         // ARG_PASSES
    float lane_code = 0;      // ARG_LANE_CODE (overwritten at entry)
    float user_thk = 0;       // ARG_USER_THK (<= 0: designed)
    float do_ = 0;            // ARG_DO, outer tube limit diameter
    float r1w14 = 0;          // ARG_R1W14
    float kj = 0;             // ARG_KJ
    float tube_len = 0;       // ARG_TUBE_LEN
    float alpha_s = 0, alpha_t = 0;  // ARG_ALPHA_S, ARG_ALPHA_T, 10^-6 per degree
    float temp_a = 0, temp_b = 0;    // ARG_TEMP_A, ARG_TEMP_B
    float thk_factor = 0;     // ARG_THK_FACTOR
    float out = 0;            // ARG_OUT
    float r1w46 = 0;          // ARG_R1W46
    float comp_no = 0;        // COMP_NO, 11 front or 12 rear
    std::int64_t extra_run = 0;  // EXTRA_RUN: 0 main analysis, 1 allowable-pressure run
    void* handle = nullptr;   // ARG_HANDLE
    float tube_temp_user = 0; // ARG_TUBE_TEMP_USER (<= 0: the larger design temperature)
};

// Entry of a call, once. A main call also clears the side's result entries
// first. In this order:
//   entry_options           record options, the host's operating cases
//   entry_side              condition 1, the side, cleared results
//   (load-case component requests of the front side)
//   entry_mode              analysis mode (the expansion-limit search)
//   entry_resets            units, modulus factor, loop words
//   entry_pressures         user, design and second design pressures, D_L, E_w
//   entry_differential_design
//   flange_loads            gasket-seating and operating loads of the side
//   entry_call_words        diameters, thicknesses, per-call words
//   entry_allowances_and_factors   c_t, c_s, thickness and stress factors
//   entry_thickness_and_design_temperatures   h given, alpha_s, alpha_t
//   entry_metal_temperatures   shell and channel mean metal temperatures
//   entry_ambient           ambient temperature
//   entry_flange_words      lane code, allowances, expanded length, band
//   entry_shell_band        band material, allowance, thickness, length
void uhx_entry_setup(UhxFixedArgs& a);
// Head of a restart turn: tube radius of gyration, buckling length, the
// tubesheet metal temperature, the flange word of the side.
void uhx_restart_setup(const UhxFixedArgs& a);
// Effective tube buckling length for the thickness UHX_H (B_BAFSPC), at
// every change of the thickness.
void uhx_buckling_length();
// Head of a thickness turn: configuration, corroded diameters, shell and
// channel thicknesses, shell section.
void uhx_thickness_turn_setup(const UhxFixedArgs& a);
// Head of a condition pass. False when the analysis ends at once (no tube or
// tubesheet allowable stress). In this order:
//   condition_limits_and_table  two-diameter shell limits, load-case table
//   lookup_point                materials and temperatures of the look-ups
//   poisson_ratios_and_groups   nu of shell, channel, tubes and tubesheet
//   moduli                      design and operating moduli
//   looked_up_allowables        design and operating allowable stresses
//   yield_strengths             yield strengths
//   expansion_coefficients      expansion coefficients
//   material_notes              group-11 and weld factors, note limits, 2 S_y
//   apply_given_allowables      given allowables
//   allowables_present          the early end without allowables
//   record_main_run             main run: side results, joint yield ratio
//   tube_field_constants        mu, C_t, F_t, shear limit, search phase
bool uhx_condition_setup(UhxFixedArgs& a);
// Head of a final-pass turn: thickness, buckling length, lane and ligament
// terms; clears UHX_FAIL.
void uhx_final_pass_head(const UhxFixedArgs& a);
// Start of a variant: its pressures.
void uhx_variant_start();
// Start of a case (skipped cases included): resets and the
// differential-pressure rule.
void uhx_case_start();
// Whether the case in hand is skipped: the differential-pressure design
// evaluates no case 1, 2, 5 or 6; input item 1105 = 2 only cases 1 and 2.
bool uhx_case_skipped(std::int64_t load_case);
// Inputs of the case in hand, up to the start of its evaluation, in this
// order:
//   case_pressures         P_s, P_t of the case
//   host_case_inputs       a host operating case's temperatures, alphas, pressures
//   case_material_set      the design or operating material set
//   expanded_depth_ratio   rho (B_TSALLOW)
//   effective_tube_field   d*, D_o, r_o, a_o, p*, mu* (UHX-13.5.1)
//   configuration_radii    a_s, a_c, rho_s, rho_c, x_s, x_t (UHX-13.5.2)
//   shell_length           L between the tubesheets
void uhx_case_inputs(const UhxFixedArgs& a);
// Elastic-plastic modulus factors at the start of an evaluation; `first`
// for the first evaluation of the case.
void uhx_modulus_factors(bool first);
// The report's load-case table (main runs at the head of a condition pass);
// its rows 5-8 follow the design pressures in every run unless input item
// 1661 is 2.
void uhx_load_case_table(bool main_run);
