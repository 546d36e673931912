// The expansion arrangement of the axial rear nozzle of a single-pass
// floating-head exchanger: a bolted ring arrangement of standard sizes
// (option 1) or a bellows on the nozzle (option 2).
#pragma once

#include "common/fixed_array.h"

// B_NEXJT1: option 1, the bolted ring arrangement, for the size `size_inches`
// (the nozzle outside diameter in inches), the shell-side design pressure in
// psi and the outside diameter the arrangement is built around. Records the
// parts on components 27, 28, 29, 105, 36, 30 and 20 and stores the sizes as
// section 27.
void B_NEXJT1(const float& size_inches, const float& pressure_psi, const float& outside_diameter);

// The MAWP of a packed ring's bolting: its bolts hold the pressure on the
// packing's annulus, p = n Ab S / (pi/4 (Dp^2 - D^2)), with n bolts of root
// area Ab at the allowable S, the packing's outside diameter Dp and the
// cylinder it packs, D (one unit system throughout; 0 without a value).
float packed_ring_bolting_mawp(float bolts, float root_area, float allowable, float packing_outside,
                               float packing_inside);
// The pressure per psi (the unit of the ring tables) in the unit of the
// side's design pressure ZTYP(slot::kShellSide) as the callers pass it: 1 in
// US runs, 0.06895 bar in SI runs and 0.070307 kgf/cm2 in metric ones, under
// every design code.
float packed_ring_pressure_factor();
// The top of the ring tables' pressure band (psi) that holds `pressure_psi`:
// above it the tables build a larger ring (more packing rings, a higher
// step, closer bolts or high-pressure sizes) at 50, 150, 200, 300 and 600
// psi; 0 above 600 psi, where no band ends.
float packed_ring_band_top(float pressure_psi);
// Enters the MAWP of the bolting 105 (shell side: at the side's design
// temperature and at the ambient 70 F, 20 C) from the ring B_NEXJT1 built
// around `packing_inside` for `pressure_psi`: the packing thrust its bolts
// hold, no higher than the top of the band the ring was chosen in.
void rate_packed_ring_bolting(float packing_inside, float pressure_psi);

// Words of section 27 (one record), the sizes of the ring arrangement in the
// run's length unit: words 1 to 8 the size row, 9 to 19 the pressure row.
namespace anx {
constexpr int kSizeRowWord1 = 1, kSizeRowWord2 = 2;  // words 1 and 2 of the size row, stored only
constexpr int kFlangeStepLow = 3;         // the nozzle flange's ZDIMB up to 150 psi
constexpr int kFlangeStepMid = 4;         // and up to 300 psi
constexpr int kEndFlangeThickness = 5;    // the rear-end flange up to 300 psi
constexpr int kEndFlangeStep = 6;         // its ZDIMB; its ZDIMA is words 5 and 6 together
constexpr int kRowBoltCount = 7;          // the size row's bolt count, a count
constexpr int kBoltSize = 8;              // up to 300 psi
constexpr int kHighFlangeHeight = 9;      // above 300 psi the flange's ZARR21, its ZDIMB less word 14
constexpr int kLargestBoltSpacing = 10;
constexpr int kPipeCount = 11;            // the pressure row's count, the ring pipe's ZNO
constexpr int kBoltCircleOffset = 12;     // bolt circle = outside diameter + 2 word 12
constexpr int kFlangeWidth = 13;          // flange outside diameter = outside diameter + 2 word 13
constexpr int kFlangeThickness = 14;
constexpr int kFlangeArray19 = 15;        // the flange's ZARR19, part of the bolt length
constexpr int kHighEndFlangeThickness = 16;  // the rear-end flange above 300 psi
constexpr int kHighEndFlangeInside = 17;  // its ZDIMA above 300 psi
constexpr int kHighBoltSize = 18;         // above 300 psi
constexpr int kPipeWall = 19;             // the ring pipe's wall, the gasket's width and thickness
constexpr int kBoltCount = 20;            // the first multiple of 4 within the spacing, or word 7
constexpr int kBoltSpacing = 21;          // the bolt circle's circumference over the count
}  // namespace anx

// B_NBELLW: option 2, a bellows on the nozzle: the shell diameter in inches,
// the shell- and tube-side design pressures (input unit), the nozzle's
// outside diameter and wall. Writes the standard sizes of the bellows
// (COMPONENT_RECORD words 1-4, in the run's length unit) and designs it with
// B_NZBELL.
void B_NBELLW(const float& shell_inches, const float& shell_pressure, const float& tube_pressure,
              const float& nozzle_diameter, const float& nozzle_wall);

// Words of COMPONENT_RECORD that B_NBELLW writes.
namespace anb {
inline constexpr int size(int k) { return k; }  // size k (1 to 4) of the standard bellows row
constexpr int kPressureKgf = 5;           // the larger side pressure, kgf/cm2
constexpr int kShellInches = 6;           // the shell diameter, in
}  // namespace anb

// B_NZBELL: designs the bellows of the nozzle (outside diameter, wall) as
// component 117 with B_BELLEJ.
void B_NZBELL(const float& nozzle_diameter, const float& nozzle_wall);

// The 37 argument words of B_BELLEJ that B_NZBELL keeps from call to call
// within a run (a second call assesses the joint the first designed).
struct NozzleBellowsWordsBlock {
    Array1<float, 37> arg;
};
extern NozzleBellowsWordsBlock NOZZLE_BELLOWS_WORDS;
