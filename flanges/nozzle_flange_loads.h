// The check of a standard nozzle flange under the external nozzle loads: the
// axial force and bending moment as an equivalent pressure on the gasket
// circle, the rated pressure reduced by it with a moment factor by class and
// size, stored as the section of the nozzle's gasket component (170 + n).
#pragma once

#include <cstdint>

// The check record: words 1 to 20 of COMPONENT_RECORD's first record, stored
// as section 170 + n. Pressures in the side's pressure unit, lengths in the
// run's length unit, the force and the moment as the load input gives them.
namespace nfl {
constexpr int kEquivalentPressure = 1;  // of the force and the moment on the gasket circle
constexpr int kAllowed = 2;             // allowed pressure at the design temperature
constexpr int kColdAllowed = 3;         // allowed pressure at the cold temperature
constexpr int kMomentFactor = 4;        // FM, by class and size
constexpr int kClass = 5;               // class number
constexpr int kDiameter = 6;            // nozzle diameter, whole length units
constexpr int kForce = 7;               // axial force, absolute value
constexpr int kMoment = 8;              // bending moment
constexpr int kNozzleType = 9;          // ZTYP of the nozzle
constexpr int kGasketOutside = 10;      // gasket outside diameter
constexpr int kGasketWidth = 11;
constexpr int kGasketDiameter = 12;     // G = word 10 - word 11
constexpr int kReduced = 13;            // (1 + FM) rating - equivalent pressure, design temperature
constexpr int kColdReduced = 14;        // the same at the cold temperature
constexpr int kLoadTerm = 15;           // 16 M + 4 F G
constexpr int kRatingTerm = 16;         // pi G^3 ((rating - allowed) + FM rating), design temperature
constexpr int kColdLoadTerm = 17;       // equal to word 15
constexpr int kColdRatingTerm = 18;     // as word 16 at the cold temperature
constexpr int kRating = 19;             // rating at the design temperature
constexpr int kColdRating = 20;         // rating at the cold temperature
}  // namespace nfl

// B_ANSIFL: for nozzle `nozzle` (61-70) with the ratings of its flange's
// class at the design and the cold temperature (in the side's pressure
// unit): the allowed pressures and the equivalent pressure of the loads.
// Message 967 when the allowed pressure at the design temperature is below
// the design pressure, 970 when default loads were asked for a flange without
// gasket dimensions.
void B_ANSIFL(const float& nozzle, const float& rating, float& allowed, const float& cold_rating, float& cold_allowed,
              float& equivalent_pressure);

// B_ANSILD: the default loads of a nozzle of outside diameter `diameter`
// (the run's length unit) and class `cls` into its load items (3800 + n to
// 3850 + n) that are 0; sizes and classes without a table row give none.
void B_ANSILD(const std::int64_t& cls, const float& diameter, const std::int64_t& nozzle);
