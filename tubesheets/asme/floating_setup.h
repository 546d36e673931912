// Set-up steps of the floating-head tubesheet analysis (B_UHXFLT): once per
// call the configuration, pressures and flange loads; at the start of an
// analysis the temperatures and dimensions; at each material pass both
// property sets.
#pragma once

#include <cstdint>

#include "tubesheets/asme/floating_work.h"

// Once per call: records kFloatingRearCodeUnknown and answers false for a
// rear tubesheet whose attachment code has no UHX-14 configuration (nothing
// else changes then); otherwise sets up, in this order, and answers true:
//   units_and_host_cases      units, the host's operating cases, tolerance
//   loop_words_and_options    loop words, options, fluid temperatures
//   tubesheet_and_outside     side, tubesheet outside diameter A
//   design_pressures          design, minimum, differential pressures
//   configuration_letters     the UHX-14 letters, configuration, case count
//   design_temperatures_and_supports   design temperatures, simple supports
//   gaskets_and_flange_load   gasket diameters, W, C
//   flange_load_table         W of the cases; the design option
bool floating_entry(float tubesheet);
// The flange loads a rating's trial takes: those of the flanges built times
// `factor` (the trial pressure over the design pressure, at least 1; a load
// given in the input stays as given). 1 restores the loads of the run.
void floating_trial_flange_loads(float factor);
// Start of an analysis, in this order:
//   clear_start_words        band, failure marker, stress words, gamma
//   allowances_and_factors   c_t, c_s, stress-limit factors, given thickness
//   tubes_and_temperatures   tube sizes, lanes, operating, metal and
//                            reference temperatures
//   shell_band               band thickness, reported design option
//   tubesheet_temperatures   T' and T'x (B_TSPREP)
//   channel_cylinder         D_c, t_c
void floating_start();
// Start of a material pass, in this order:
//   pass_start_and_diameters   the front thickness cleared, D_s, D_c
//   conical_channel            a conical channel's angle and lengths
//   thicknesses_and_reference  given channel thickness, t_s, room temperature
//   pass_properties            materials, welded notes, both property sets
//   notes_and_lock             note limits, 2 S_y, the elastic-plastic lock
//   property_words             the design set's words
//   joint_yield_ratio          f_y of the tube joint (UHX-15)
//   tube_field_constants       mu, C_t, r_t (UHX-14.5.7), shear limit
//   start_thickness            the pass's start thickness
void floating_material_pass(float& thickness);
// alpha' of the tubesheet at `temperature` (input item 1299 when given).
float floating_tubesheet_expansion(float temperature);
// Whether load case `load_case` (1-8) is evaluated: under the
// differential-pressure design (input item 101 = 2) only cases 3, 7 and 8;
// with input item 1105 = 2 only cases 1 and 2.
bool floating_case_evaluated(std::int64_t load_case);
