// The cylinder under external pressure (AD 2000-Merkblatt B6): elastic
// buckling between stiffeners, buckling of the long cylinder and plastic
// collapse with out-of-roundness; stiffening rings added one at a time until
// the cylinder holds, and the check of one ring.
#pragma once

#include <cstdint>

// B_CYLEXT: `result` is COMPONENT_RECORD from word 51 on (result word k is
// record word 50 + k; the ring check writes record 2 words 71..100 and
// record 3 word 1 through it). Lengths in the run's length unit, the
// external pressure in the side's pressure unit (bar or kgf/cm2 under design
// code 3), strengths in the stress unit; the pressures of the record are in
// the side's unit. `wall` is raised to the 2 mm floor on the net wall (not
// for the tubes, 38); `strength` 0 or less is looked up and written back. A
// length of 0 or less does nothing.
//
// Its steps, in order (the numbers of the comments in the source):
//   1    wall_on_floor               the 2 mm floor of the net wall
//   2    allowable_strength, collapse_safety, cylinder_buckling_safety
//   while another stiffening ring is wanted (step 7):
//   3    cylinder_elastic_buckling   between stiffeners and long cylinder
//   4    buckling_pressure           p_b
//   5    cylinder_plastic_collapse   p_pl
//   6    allowable_pressure          p_a
//   8    cylinder_ring_requirement   inertia and area one ring must provide
//   9    check_ring                  the ring with its shell strip
//   10   store_cylinder_results      the result words
//   11   the message when the cylinder does not hold
void B_CYLEXT(const float& unit_code, const float& shape, float& wall, const float& outside_diameter,
              const float& value5, const float& value6, const float& length, const float& pressure,
              const float& temperature, const float& material, const float& corrosion, const float& corrosion2,
              const float& value13, const float& value14, float& strength, const std::int64_t& component,
              float* result);

// AD 2000-Merkblatt B6: the safety against elastic buckling S_K, 3.0 up to an
// out-of-roundness u of 1.5 % and 0.5 more for each % above.
float cylinder_buckling_safety(float u);

// Elastic buckling between stiffeners a bay `bay` apart with n lobes, and of
// the long cylinder (AD 2000-Merkblatt B6), `modulus_share` being E/S_K:
// z = pi Da/(2 bay); n the whole number of lobes, at least 2 and at least z,
// that gives the least p_e (n_raw = 1.63 (Da^3/(bay^2 se))^(1/4), the
// approximation that says where to look, is kept); x = se/Da, a = 1 + (n/z)^2;
// p_e = E/S_K (2/((n^2 - 1) a^2) x + 8/(12 (1 - nu^2)) ((n^2 - 1) + (2 n^2 - 1 - nu)/a) x^3)
// and p_long = E/S_K 2/(1 - nu^2) x^3. A bay that does not buckle
// elastically leaves z, n and the terms 0.
struct CylinderElasticBuckling {
    float z = 0, n_raw = 0, n = 0, x = 0, term1 = 0, term2_factor = 0, term2 = 0, p_e = 0, p_long = 0;
};
CylinderElasticBuckling cylinder_elastic_buckling(float da, float bay, float se, float nu, float modulus_share);

// Plastic collapse (AD 2000-Merkblatt B6), pressures in the stress unit: a
// short shell (Da/bay above 5) the larger of 2 K/S se/Da and 3 K/S (se/bay)^2,
// else 2 K/S (se/Da) / (1 + 1.5 u (1 - 0.2 Da/bay) Da/(100 se)).
struct CylinderPlasticCollapse {
    float short_diameter = 0, short_length = 0, short_max = 0, divisor = 0, long_shell = 0, pressure = 0;
};
CylinderPlasticCollapse cylinder_plastic_collapse(float k, float safety, float se, float da, float bay, float u);

// What one stiffening ring must provide at the allowable pressure p_a:
// inertia 0.124 p_a Da^3 sqrt(Da se)/E and area 0.75 p_a Da sqrt(Da se)/K.
struct CylinderRingNeed {
    float inertia = 0, area = 0;
};
CylinderRingNeed cylinder_ring_requirement(float p_a, float da, float se, float modulus, float k);
