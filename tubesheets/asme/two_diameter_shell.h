// The two-diameter shell of a fixed-tubesheet exchanger (shell type code 60):
// an end cylinder of the normal shell diameter at each tubesheet, a cone at
// each end and a larger cylinder between the cones. The ASME fixed-tubesheet
// analysis (VIII-1 UHX-13) calls these routines in place of its own
// single-cylinder shell values.
#pragma once

#include <cstdint>

// B_UHXKSK: the shell as five axial springs in series (two end cylinders, two
// cones, the large cylinder), for analysis condition `condition` (1 with the
// corrosion allowance of slot 120, 2 without). Geometry from COMPONENT_MASTER
// slots 1, 126, 127 and 130; moduli, Poisson's ratios and allowable stresses
// of the cone (126) and large cylinder (127) from their material records.
//
// Fills TWO_DIAMETER_SHELL (words 1 to 40) and the condition's pairs, and
// KETTLE_GEOMETRY for the rings of the running condition. The words of one
// call follow, in the order of its arguments; the references that are not
// const are written back. The six words the routine accepted and never read
// are not carried.
struct TwoDiameterShellCall {
    const float& end_expansion;          // the end cylinders' expansion coefficient (per degree)
    const float& tube_expansion;         // the tubes' coefficient
    const float& shell_poisson;          // the shell's Poisson's ratio
    const float& shell_modulus;
    const float& tubesheet_thickness;
    std::int64_t& shell_stiffness;       // out: Ks in force per length as a whole number
                                         // (the fraction cut off)
    const std::int64_t& condition;       // 1 with the allowance of slot 120, 2 without
    const float& tube_temperature;       // tube, reference and shell metal temperatures
    const float& reference_temperature;
    const float& shell_temperature;
    const float& tube_length;            // between the inner tubesheet faces
    float& differential_expansion;       // out: gamma of tubes against shell (1e-6 in place of 0)
    float& end_inside_diameter;          // out: the end cylinders' inside diameter and
    float& end_thickness;                // thickness less the allowance
    float& end_modulus;                  // out: the modulus copied
    float& effective_poisson;            // out: nu*s
    float& tubesheet_allowance;          // in: shortens a missing large-cylinder length;
    float& second_allowance;             // both set to 0 for condition 2
};
void B_UHXKSK(const TwoDiameterShellCall& call);

// B_UHXLIM: the proportions of the shell against the limits of the method
// (cone angle, cone length to small diameter, large to small diameter), with
// the uncorroded dimensions. The first limit exceeded records its message for
// component 126 (CURRENT_COMPONENT is left at 126) and sets `within` to 0;
// otherwise `within` is 1. The flag is also word 41 of TWO_DIAMETER_SHELL, and
// the large and small inside diameters compared are words 42 and 43.
void B_UHXLIM(std::int64_t& within);

// Messages of B_UHXLIM (warnings, component 126).
namespace tdsmsg {
constexpr std::int64_t kConeAngleDiv1 = 919;       // angle above 30 degrees; values: angle, 0
constexpr std::int64_t kConeAngleDiv2 = 920;       // angle above 60 degrees
constexpr std::int64_t kConeLengthDiv1 = 957;      // La/Ds outside 0.5..1.5; values: La, Ds
constexpr std::int64_t kConeLengthDiv2 = 958;
constexpr std::int64_t kDiameterRatioDiv1 = 959;   // Dl above 2.17 Ds; values: Dl, Ds
constexpr std::int64_t kDiameterRatioDiv2 = 960;
}  // namespace tdsmsg
