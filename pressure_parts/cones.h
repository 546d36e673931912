// Conical ends and sections (end type 6) by the German-code method (AD 2000-
// Merkblatt B2): the wall raised until the allowable pressure of the fitted
// pressure coefficient reaches the pressure, with the edge zone's formula
// wall; a flat cone (half angle 10 degrees or less, 70 or more) by the
// flat-plate formula.
#pragma once

#include "common/mawp_table.h"

// B_CONETK: pressures in the side's unit (bar or kgf/cm2 under design code
// 3), lengths in the run's unit, the half angle in degrees. Reads record 1
// words 2, 5, 6, 13, 30, 31 of COMPONENT_RECORD; writes record 2 words
// 12, 21-65 and record 1 word 57.
void B_CONETK(const float& pressure, const float& external_pressure, const float& mill_tolerance,
              const float& start_thickness, const float& half_angle, const float& knuckle_radius,
              float& required_thickness, float& final_thickness, const float& temperature,
              const float& small_end_diameter, const float& slant_length, float& cone_diameter,
              const float& minimum_thickness);

// The diameter the cone rule works on, Dk: the large-end outside diameter D,
// or (D + d)/(2 cos a) where that is larger (d the small end, a the half
// angle in degrees).
float cone_calculation_diameter(float large_diameter, float small_diameter, float half_angle);

// B_ANGTAB: pressure coefficient beta of a cone of half angle `half_angle`
// (10 or less becomes 10) for x = (t - c1 - c2)/Dk and rho = r/Dk; `log_x`
// ln x, `exponent` the exponent sum of the upper (or only) angle band.
void B_ANGTAB(float& half_angle, const float& x, float& log_x, const float& rho, float& exponent, float& beta);

// The pressure a cone of wall `wall` holds, in the unit of `strength`: the
// cone rule above solved for the pressure at the net wall u = wall - c1 -
// c2. Between 10 and 70 degrees the lower of the coefficient rule,
// p = beta(u / Dk) 1.5 K v / S, and the edge zone's formula,
// p = 2 (K/S) v u cos a / (De + u cos a), De the edge-zone diameter at that
// wall; a flat cone (10 degrees or less, 70 or more) by the flat-plate
// formula p = (K/S) v (u / (0.3 (D - r) a/90))^2, at 10 degrees or less at
// most the membrane pressure of its large end, 2 (K/S) v u cos a /
// (D + u cos a). 0 when there is no net wall or no strength. `governing`,
// where given, takes the rule that gives the pressure.
float cone_allowed_pressure(float half_angle, float large_diameter, float small_diameter, float knuckle_radius,
                            float wall, float c1, float c2, float strength, float safety, float efficiency,
                            WallMawpCheck* governing = nullptr);
