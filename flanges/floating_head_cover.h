// B_IFHCAL: the spherically dished cover of the inside floating head (AD
// 2000 B3 pattern): membrane and edge thickness for the concave (tube-side)
// and convex (shell-side) pressure, the material a thickness moves it into,
// the minimum thickness by shell diameter, elastic buckling under the convex
// pressure, the test case and the plate's mill under-tolerance. Pressures
// arrive times 10 (bar in the metric systems, ten times psi in US runs); the
// cover formula divides by 40 in every unit system.
#pragma once

#include <cstdint>

#include "common/floating_head_blocks.h"

// Words of record 2 of COMPONENT_RECORD that the cover fills (indices into
// COMPONENT_RECORD, 100 + w for record 2 word w). Side 1 is the concave
// (tube-side) case, side 2 the convex (shell-side) one; a side's word is the
// side-1 name plus (side - 1).
namespace fhcov {
constexpr int kDishRadius = 121;            // L
constexpr int kStrength = 122;              // K as passed
constexpr int kSafety = 123;                // S1, design: the concave side (membrane and edge)
constexpr int kSecondSafety = 124;          // S2, the convex side (membrane and edge), at least 1.2 S1
constexpr int kEfficiency = 125;            // v
constexpr int kAllowanceC1 = 126;           // thickness allowance, raised by the mill tolerance
constexpr int kAllowanceC2 = 127;           // corrosion, shell side + tube side
constexpr int kMembrane1 = 128;             // unrounded, c1 + c2 included; 129 side 2
constexpr int kThickness1 = 130;            // rounded, floored, raised by the edge rule; 131
constexpr int kMinimumThickness = 132;      // before rounding; 0 without TEMA rules
constexpr int kEdgeLength1 = 133;           // 2 sqrt((2L + se) se); 134
constexpr int kInsideDiameter = 135;        // B
constexpr int kShapeArgument1 = 136;        // y; 137
constexpr int kShapeLog1 = 138;             // log10 y, written only when y <= 3; 139
constexpr int kShapeFactor1 = 140;          // beta; 141
constexpr int kEdgeThickness1 = 142;        // c1 + c2 included; 143
constexpr int kEdgeRadiusFactor = 144;      // 1.2
constexpr int kCoverThickness = 145;        // t, final
constexpr int kConcavePressure = 146;       // p1 as passed (times 10)
constexpr int kConvexPressure = 147;        // p2 as passed (times 10)
constexpr int kRequired1 = 148;             // the greater of membrane and edge; 149
constexpr int kRequired = 150;              // the greater of both sides
constexpr int kBucklingPressure = 151;      // allowable convex pressure, times 10 like p2
constexpr int kModulus = 152;               // E
constexpr int kBucklingSafety = 153;        // SK
constexpr int kStrengthMembrane1 = 154;     // K after the membrane step, side 1
constexpr int kStrengthEdge1 = 155;         // K after the edge step, side 1
constexpr int kStrengthMembrane2 = 156;
constexpr int kStrengthEdge2 = 157;
constexpr int kTemperature = 158;           // design temperature
constexpr int kTestPressure = 159;          // 1.3 p1
constexpr int kTestTemperature = 160;       // 70 F, 20 C
constexpr int kTestSafety = 161;            // 1.05
constexpr int kTestStrength = 162;          // K of the given material at the test temperature
constexpr int kTestMembrane = 163;
constexpr int kTestEdge = 164;
constexpr int kTestShapeFactor = 165;       // beta of the test case, at the final wall
// The convex side's words of the pairs above.
constexpr int kMembrane2 = 129;
constexpr int kThickness2 = 131;
constexpr int kEdgeLength2 = 134;
constexpr int kShapeArgument2 = 137;
constexpr int kShapeLog2 = 139;
constexpr int kShapeFactor2 = 141;
constexpr int kEdgeThickness2 = 143;
constexpr int kRequired2 = 149;
}  // namespace fhcov

// Words of the cover and auxiliary result blocks.
namespace fhcr {
constexpr int kInsideDiameter = 1;          // B
constexpr int kEfficiency = 2;
constexpr int kRequired = 3;                // the greater required thickness
constexpr int kThickness = 4;               // t
constexpr int kKeptInsideDiameter = 5;      // argument 16
constexpr int kStrength = 6;                // argument 7
constexpr int kKeptValue = 12;              // argument 1
constexpr int kAllowanceC2 = 13;
constexpr int kMaterial = 14;               // argument 10
constexpr int kFive = 15;                   // always 5
constexpr int kDishRadius = 18;
constexpr int kDishRadiusPlus = 22;         // L + argument 11, also in word 34
constexpr int kMinimumThickness = 23;       // unrounded
constexpr int kMembrane1 = 24;
constexpr int kSafety = 30;                 // S, read at entry (1.5 when not positive)
constexpr int kSecondSafety = 31;           // S', read at entry (1.8 when not positive)
constexpr int kDishRadiusPlusCopy = 34;
constexpr int kAllowanceC1 = 43;            // c1, read at entry, the mill tolerance when larger
constexpr int kNetRequired = 44;            // the greater of words 3 and 50 less c1 and c2, by the driver
constexpr int kThickness2 = 50;             // thickness of side 2
}  // namespace fhcr
namespace fhaux {
constexpr int kGasketMeanDiameter = 68;    // G, by the joint design
constexpr int kConvexPressure = 46;
constexpr int kRequired2 = 48;
}  // namespace fhaux

// Fills record 2 words 21-64 of COMPONENT_RECORD and the cover and auxiliary
// result words above; the thickness of each side starts from record 2 words
// 30 and 31 as the previous evaluation left them (the caller clears them
// before its first call). Lengths in the run's unit; `strength` and `modulus`
// in the stress unit; `concave_pressure` and `convex_pressure` ten times the
// stress unit. `minimum_rule` is accepted and not read (its one caller passes
// 0). Reads CURRENT_COMPONENT (messages, mill tolerance) and input item 431
// (-1 switches the mill tolerance off). A cover that cannot settle records
// message 2002: loop 16 the buckling check (2000 increments), 17 the mill-
// tolerance repeat (100 passes), 19 the edge rule (2000 increments per side).
//
// B_IFHCAL runs these steps, in this order (the numbers are those of the step
// comments in floating_head_cover.cpp):
//   1      cover_of                    B, K, v, c1, c2, S1, S2 of the call
//   2      floating_cover_minimum_thickness  the TEMA minimum by shell diameter
//   3      the dish radius L (0.8 B unless given)
//   then in each pass of the mill-tolerance repeat:
//          the words the pass starts from
//   4      side                        membrane and edge of the concave side,
//                                      then of the convex side
//   5      thicker_side                the greater side or the given thickness
//   6      buckling_thickness          elastic buckling under the convex pressure
//   7      test_case                   the test case at 1.3 p1
//   8      record_pass_results         the pass's result words
//   9      larger_tolerance            a mill under-tolerance above c1 repeats
//                                      the pass with it as c1
//   10     the result words of the call
// The arguments of one B_IFHCAL call.
struct FloatingCoverCall {
    const float& kept_value;  // kept in the cover results only
    const float& flange_inside_diameter;
    const float& dish_radius_given;
    const std::int64_t& minimum_rule;  // accepted, not read
    const float& shell_inside_diameter;
    const float& tema_class;
    const float& strength;
    const float& concave_pressure;  // tube side, times 10
    const float& corrosion;
    const float& material;
    const float& radius_addition;  // added to the dish radius in the results
    const float& convex_pressure;  // shell side, times 10
    const float& temperature;
    const float& efficiency;
    const float& thickness_given;  // 0: designed
    const float& kept_inside_diameter;  // kept in the cover results only
    const float& modulus;
    const float& product_form;
    const float& material_group;
    FloatingHeadCoverResult& cover_result;  // out
    FloatingHeadAuxResult& aux_result;  // out
};
void B_IFHCAL(const FloatingCoverCall& call);

// Shape factor beta of the cover's edge from its argument y (lengths in
// millimetres): 2 above y = 3, else the polynomial in x = log10 y
// 2.18 - 0.593 x + 0.381 x^2 - 0.12 x^3 + 0.4 x^4.
float dished_cover_shape_factor(float y);

// The cover's minimum thickness by the shell's inside diameter under TEMA
// classes 1-3 (`tema_class` 3 is class R): 5/16, 3/8 and 7/16 in above 29.5
// and 39.5 in, 1/16 in more for class R, and 1/2 in above 60.5 in for every
// class; 0 for a class of 4 or more (no TEMA rules). Lengths in the run's
// unit, `length_per_inch` of them to the inch.
float floating_cover_minimum_thickness(float shell_inside_diameter, float tema_class, float length_per_inch);
