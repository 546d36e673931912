// B_UNITCV: converts the input values already assigned to COMPONENT_MASTER
// between US customary and SI units and switches the run's unit system. The
// calculation driver calls it right after the input assignment, only when the
// change codes asked for another unit system ("MEAS").
//
// US customary input ends in SI (unit system 2); SI or metric input ends in US
// customary (unit system 1). Words 1..2600 (arrays ZTYP..ZDIMH) convert by the
// unit kind of each word (`unit_type_code`); a 0 stays 0, and a -1 (an item
// given as zero) stays -1 except in a temperature. The side pressures of
// RUN_CONTROL follow from the converted slots.
#pragma once

#include <cstdint>

void B_UNITCV();

// Before a pass that reads its input again (the restart of the design) in a
// run whose unit system was changed: every word the conversion converted goes
// back to the input's units, so that the input assignment meets the words as
// it met them in the first pass and the next conversion takes each from the
// input's units once. Words that pass leaves as they were get their values in
// the run's units back exactly. Does nothing when no conversion ran.
void return_to_input_units();

// The length unit, in units per inch (1 or 25.4), that RAW_INPUT(item) holds
// its length in: the input file's, except for an item the conversion of this
// run converted in place, which holds the run's.
float held_length_per_inch(std::int64_t item);

// Unit kinds of the conversion: 0 none, 11 a temperature (degrees F / C),
// otherwise the number of the factor that takes one US customary unit to SI.
namespace unit_kind {
constexpr int kNone = 0;
constexpr int kLength = 1;            // in -> mm
constexpr int kArea = 4;              // ft2 -> m2
constexpr int kMass = 5;              // lb -> kg
constexpr int kPerLength = 8;         // per inch -> per metre
constexpr int kTemperature = 11;      // degree F -> degree C
constexpr int kDensity = 17;          // lb/ft3 -> kg/m3
constexpr int kForcePerLength = 37;   // lbf/in -> N/mm
constexpr int kPressure = 43;         // psi -> bar
}  // namespace unit_kind

// Unit kind of word 1..2600 of COMPONENT_MASTER (0 outside).
int unit_type_code(std::int64_t word);
// Factor k (1..50) of the factor table: one US customary unit in SI units.
float unit_factor(int k);
