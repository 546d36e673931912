// B_VSRSTR and B_RINGSEC: the plastic limit-load check of one trial of a
// vertical vessel's support ring, and the section properties of its four
// cross-section types (1 solid, 2 box of two plates and two webs, 3 one plate
// and two webs, 4 one plate and one web). Lengths, forces and stresses are in
// the run's units.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// The nine check flags: 1 allowable load, 2 bending, 3 torsion, 4 shear,
// 5 stiffener buckling, 6 web slenderness, 7 ring height against its plates,
// 8 and 9 lever ratios of the support circle and of the shell.
using RingFlags = Array1<std::int64_t, 9>;

// Section property `kind` of `type`: 1 torsion, 2 bending, 3 shear (plastic
// moduli), 4 centroid distance, 5 area; 0 for a kind or type not listed.
// `width` and `height` are the effective B' and A'.
float B_RINGSEC(std::int64_t kind, std::int64_t type, float width, float height, float web, float plate2,
                float plate3);

// Effective section (A', B') of `type` from the ring's height A, width B,
// web s and plates p2, p3.
float ring_effective_height(std::int64_t type, float height, float web);
float ring_effective_width(std::int64_t type, float width, float plate2, float plate3);

// Checks one trial and raises a flag (set to 1; the caller clears them) per
// failed check; writes words 1-63 of the support section 47, creating it
// from COMPONENT_WORKAREA (one record) at the run's first call. `supports`
// below 1 means continuous support. T, W, X and M are recorded only.
// Its steps, in order, each a function of support_ring_check.cpp where it is
// more than a few lines: effective_section (1-2), plastic_moments (3), the
// support count (4), the lever ratios (5), allowable_ring_load (6),
// ring_moments (7), built_up_checks (8), the support section (9) and the
// ring height (10).
// The arguments of one B_VSRSTR call.
struct RingCheckCall {
    const float& type;  // cross-section type 1-4
    const float& load;  // ring load
    const float& stress;
    const float& modulus;
    const float& temperature;  // recorded only
    const float& pressure;
    const float& divisor;  // the basic allowable is stress / divisor
    const float& height;  // ring height A
    const float& width;  // ring width B
    const float& stiffener_length;
    const float& stiffener_width;
    const float& web;  // web s
    const float& plate2;  // plate p2
    const float& plate3;  // plate p3
    const float& stiffener_thickness;
    const float& inside_diameter;
    const float& outside_diameter;
    const float& support_diameter;
    const float& supports;  // below 1: continuous support
    const float& stiffeners;
    const float& weight;  // recorded only
    const float& recorded;  // recorded only
    const float& moment;  // recorded only
    RingFlags& flags;  // out: raised on a failed check
};
void B_VSRSTR(const RingCheckCall& call);
