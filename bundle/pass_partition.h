// B_PPTHK: a flat partition plate (a pass-partition plate of a channel, the
// longitudinal baffle of the shell) sized and checked as a rectangular plate
// under the pressure drop across it.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// Lengths in the run's unit, S in the stress unit, q in the caller's pressure
// unit (g turns it into S's unit: 1, or 0.1 for bar, 0.01 for kgf/cm2).
//   A, Bd    the two plate dimensions (edge condition 1 takes A/Bd as given)
//   S        allowable stress of the plate material
//   G        material group (above 2: the thinner nominal plates)
//   D        shell inside diameter, which sets the nominal thickness
//   MSHELL   material that rounds the plate when TCLASS is 4
//   LPI      LENGTH_PER_INCH
//   t        in: a given thickness (0 or less: none); out: the plate
//   QALLOW   out: allowable pressure drop of edge conditions 1, 2, 3 at the
//            final thickness, in S's unit
//   DCODE    DESIGN_CODE; TCLASS the TEMA class word (1 B, 2 C, 3 R, 4 none)
//   N        component number, also the section stored (one record)
//   c        corrosion allowance
//   q        pressure drop; 0 or less: none given, and the drop the nominal
//            plate carries comes back (0 when it carries none)
//   TREQ     out: required thickness
// The edge condition is chosen by array 21 of component N (1 to 3; anything
// else takes the largest requirement of the three). Messages 356 and 753
// (a given thickness below the required one or the TEMA minimum) and 2002,
// loop 29 (the nominal plate carries no drop), for component N.
// Its steps, in this order (file-local in pass_partition.cpp, numbered as
// there):
//   1    chosen_condition         the edge condition, 0 for none
//   2-3  nominal_plate            TEMA RCB-9.131 or the millimetre plates
//   4    starting_plate           a given plate, or the nominal one
//   5    baffle_minimum           the longitudinal baffle (TEMA 4.421)
//   6    record_sides             the side ratios of the conditions
//   7    size_to_drop             condition_requirements (RCB-9.132), the
//                                 plate raised to the requirement
//   8    tema_least_check         a given plate below the TEMA minimum
//   9    store_plate              the record stored
void B_PPTHK(const float& A, const float& Bd, const float& S, const std::int64_t& G, const float& D,
             const float& MSHELL, const float& LPI, float& t, Array1<float, 3>& QALLOW, const float& DCODE,
             const float& TCLASS, const std::int64_t& N, const float& c, float& q, float& TREQ, const float& g);

// Words of the plate's stored record (one record of section N); c is the
// edge condition, 1 to 3.
namespace ppr {
inline constexpr int coefficient(int c) { return c; }       // B of condition c
inline constexpr int allowable_drop(int c) { return 3 + c; }  // the drop the final plate allows, S's unit
constexpr int kAllowableStress = 11;                        // S
constexpr int kCorrosion = 12;                              // c
constexpr int kPressureDrop = 13;                           // q, the caller's unit; 0 when none
inline constexpr int required(int c) { return 13 + c; }     // the thickness condition c requires
constexpr int kDimensionA = 17, kDimensionB = 18;           // A and Bd as passed
inline constexpr int coefficient_again(int c) { return 18 + c; }  // B of condition c once more
inline constexpr int ratio(int c) { return 21 + c; }        // the side ratio condition c takes
inline constexpr int long_side(int c) { return 24 + c; }    // the ratio's numerator of condition c
inline constexpr int span(int c) { return 27 + c; }         // b, the ratio's denominator of condition c
constexpr int kGoverning = 31;                              // the governing condition, 0 none
constexpr int kTemaNominal = 32;                            // the TEMA nominal plate (TEMA runs)
constexpr int kBaffleMinimum = 33;                          // the longitudinal baffle's TEMA minimum
}  // namespace ppr
