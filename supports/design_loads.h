// B_DESLDS: the shell cylinder under the design loads the user lists (up to
// ten load types of axial force, bending moment, torsional moment and shear
// force), in the eight load combinations of ASME Section VIII Division 2,
// Table 4.1.2, with the internal pressure and, when there is one, the
// external pressure. Warns (872, component 1) when the equivalent stress of
// a combination exceeds the shell's allowable stress, and sends the
// design-load tables back ("DesignLoadBendMoment", "DesignLoadTorsMoment",
// "DesignLoadForces", "DesignLoadNames", "DesignLoadShearForces").
#pragma once

#include <cstdint>

#include "services/message_recorder.h"

// Warning when corrosion takes the shell's whole wall.
constexpr std::int64_t kDesignLoadWallCorroded = msg::kDesignLoadWallCorroded;

// Membrane stresses of a cylinder under pressure, axial force, bending and
// torsion (ASME Section VIII Division 2, 4.3.10.2): outside diameter Do,
// corroded inside diameter Dc, weld joint efficiency Ej, pressure Pc, axial
// force F (tension positive), bending moment M on the side `side` (+1 or -1)
// of the bending axis, torsional moment Mt; consistent units (psi with in
// and lbf, or N/mm2 with mm and N).
struct ShellLoadStresses {
    float hoop = 0.0f;       // sigma_theta
    float axial = 0.0f;      // sigma_sm
    float shear = 0.0f;      // tau
    float first = 0.0f;      // principal sigma_1
    float second = 0.0f;     // sigma_2
    float radial = 0.0f;     // sigma_3 = -Pc/2
    float equivalent = 0.0f; // von Mises
};
ShellLoadStresses shell_load_stresses(float outside, float corroded_inside, float efficiency, float pressure,
                                      float force, float moment, float torsion, float side);

void B_DESLDS();
