// Formed ends: the end driver B_HEADTK (material, allowances, the 2 mm floor,
// the TEMA or user minimum, flat ends through B_FLATTK), the dished-end rule
// B_DSHHED of the German code (AD 2000-Merkblatt B3: torispherical KLOPPER
// and semi-ellipsoidal KORBBOGEN ends, hemispherical ends; crown and knuckle
// under internal, external and test pressure) and the shape-factor charts.
#pragma once

#include <cstdint>

// B_HEADTK: one end of type 2 (KORBBOGEN), 3 (KLOPPER), 4 (flat), 6 (cone:
// the dished rule is skipped) or 7 (hemispherical). Pressures in the side's
// unit (bar or kgf/cm2 under design code 3); `record` is COMPONENT_RECORD
// (record 1 at word 1). `efficiency` 0 comes back as 1.0; `design_code` is
// set to the run's code family.
//
// Its steps, in order (the numbers of the comments in the source):
//   1      settle_head_defaults   units; the KORBBOGEN shape and percentages
//   2-4    start_head             grade, material, corrosion allowance
//   for each material tried (step 13 may replace it):
//   5      head_strengths         K and E at design and test temperature
//   6-11   head_conditions        diameters, v, shape, c1, safety factors
//   and while the tolerance or the minimum calls the rule again:
//   12     run_dished_rule        B_DSHHED
//   13     replace_material       the material that covers the wall
//   15-19  settle_thickness       nominal_thickness, 2 mm floor,
//                                 tolerance_calls_again, head_minimum
//   20     flat_end               B_FLATTK for end type 4
//   21     store_head_record      record 1
// The arguments of one B_HEADTK call.
struct HeadCall {
    const float& given_strength;
    const float& pressure;
    const float& temperature;
    const float& radiography;
    const float& corrosion;
    float& efficiency;  // in/out: 0 comes back as 1.0
    const float& material;
    const float& given_thickness;
    const float& inside_diameter;
    const float& outside_diameter;
    const float& type;
    const float& shape;
    const float& tema_class;
    const float& test_temperature;
    const float& external_pressure;
    const float& minimum_report;
    const float& user_minimum;
    float& design_code;  // out: the run's code family
    const float& unused19;  // not read
    const float& unused20;  // not read
    const float& unused21;  // not read
    float* record;  // COMPONENT_RECORD, record 1 at word 1
    const float& front_channel_od;
    const float& front_channel_thickness;
    const float& rear_channel_od;
    const float& rear_channel_thickness;
    const std::int64_t& component;
};
void B_HEADTK(const HeadCall& call);

// B_DSHHED: the dished-end rule; pressures and strengths in the stress unit.
// Writes record 2 (and record 1 words 95, 96) of COMPONENT_RECORD.
//
// Its steps, in order (the numbers of the comments in the source):
//   1    outside_from_inside        Da of an end known by its inside diameter
//   2    starting_thickness         the given wall on the 2 mm floor
//        dished_safety_factors      S, S for external pressure, S'
//   for each outside diameter tried (step 10 may grow a derived one):
//   3    end_radii                  crown and knuckle radii of the kind
//   4    run_cases                  crown and knuckle of the three cases
//   6    first_pass_thickness       the larger rounded walls
//   7    second_pass                the thickness ratio fixed
//   8    wall_for_external_pressure dished_crown_buckling, the wall raised
//   9    depth_and_flange           depth and straight flange
//   10   inside_diameter_met        the derived diameter settled
//   11   store_dished_record        record 2
// The arguments of one B_DSHHED call.
struct DishedEndCall {
    const float& pressure;
    float& outside_diameter;  // in/out
    const float& corroded_inside_diameter;
    const float& strength;
    float& efficiency;  // in/out
    const float& corrosion;
    const float& shape;
    float& test_factor;  // in/out
    const float& type;
    float& crown_radius;  // in/out
    float& knuckle_radius;  // in/out
    float& depth;  // out
    const float& unused13;  // not read
    float& thickness;  // in/out
    const float& safety;
    const float& external_safety;
    const float& mill_tolerance;
    const float& modulus;
    const float& start_thickness;
    const float& external_pressure;
    const float& unused21;  // not read
    const float& opening;  // opening diameter di of the chart ratio di/Da
    const float& temperature;
    const float& test_safety;
    const float& strength_at_test;
    const float& test_temperature;
    const float& modulus_at_test;
};
void B_DSHHED(const DishedEndCall& call);

// The safety factors of the dished-end rule: S as given (else the code's
// default), S for external pressure as given (else 1.8) but at least 1.2 S,
// S' for the test as given (else the code's default).
struct DishedSafetyFactors {
    float design = 0, external = 0, test = 0;
};
DishedSafetyFactors dished_safety_factors(float safety, float external_safety, float test_safety);

// The crown under external pressure (AD 2000-Merkblatt B3): with
// x = (s - c1 - c2)/R the safety against buckling S_K = 3 + 0.002/x and the
// allowable pressure E/S_K 3.66 x^2 in bar with E in N/mm2, here 0.366 in the
// stress unit.
struct DishedCrownBuckling {
    float safety = 0, allowable = 0;
};
DishedCrownBuckling dished_crown_buckling(float modulus, float net_wall, float crown_radius);

// Shape factor beta of a KLOPPER (B_HDCURV1) or KORBBOGEN (B_HDCURV2) end for
// the opening ratio di/Da and the thickness ratio (s - c1 - c2)/Da; a ratio
// of 0 or less leaves beta unchanged. An opening ratio above 0.6 is taken as
// 0.6 with message 45.
void B_HDCURV1(const float& opening_ratio, const float& thickness_ratio, float& beta);
void B_HDCURV2(const float& opening_ratio, const float& thickness_ratio, float& beta);

// a1 + a2 u + ... + an u^(n-1), summed in double precision.
double B_HDPOLY(const float& u, const double* coefficients, const std::int64_t& count);
