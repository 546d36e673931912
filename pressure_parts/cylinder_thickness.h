// The cylinder under internal and test pressure: the wall formula, the
// cylinder rule that settles a component's final thickness, and the
// component flag the host keeps for the shell.
#pragma once

#include <cstdint>

// BDTHKCYL: required wall of a cylinder, outside-diameter form of the
// AD 2000 B1 rule, s = Da*p / (2*K/S*v + p) + c2 + c1, pressure and strength in
// the run's stress unit. `outside_radius` 0 or less: only the corroded inside
// radius is known, and the wall is searched in steps of 1 mm (1/25.4 in); the
// outside radius found is written back. An efficiency of 0 or less is set in
// place to 1, a safety factor of 0 or less to the design code's own factor
// (default_design_factor(), materials/design_factors.h).
float BDTHKCYL(const float& pressure, float& outside_radius, const float& inside_radius, const float& strength,
               float& efficiency, const float& corrosion, float& safety, const float& mill_tolerance);

// B_CYLTHK: required and final wall of one cylindrical component at design and
// test pressure, plate or standard pipe, written into the design-condition
// block `block` (record 1 of COMPONENT_RECORD, 100 words; common/design_condition.h).
// `pressure` is the side's pressure as RUN_CONTROL holds it. `material` may be
// replaced by the substitute of a thicker wall; `design_code` is set to the
// run's code family.
void B_CYLTHK(const float& given_strength, const float& pressure, const float& design_temperature,
              const float& radiography, const float& corrosion, const float& given_efficiency, float& material,
              const float& given_thickness, const float& inside_diameter, const float& outside_diameter,
              const float& attachment, const float& tema_class, const float& check_switch,
              const float& test_temperature, const float& user_minimum, float& design_code,
              const float& joint_datum, const float& component_flag, const float& given_tolerance, float* block);

// B_CMPFLG: the component flag (0 or 1) of a component under design code 1,
// from the ends and flanges of the exchanger; for the shell it is kept in
// SHELL_CMPFLG, and a shell whose flag ends at 0 records message 66.
void B_CMPFLG(const std::int64_t& component, float& flag);
