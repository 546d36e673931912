// B_PROPDM: the data of the user materials 480..499, which no library or data
// file holds. The person running the design enters them in two input boxes;
// the run keeps them in the scratch file FORT54 (unit 54, in the temporary
// folder), one 344-byte record per material:
//
//   bytes 0..23    the material name, blank-padded
//   bytes 24..343  80 little-endian 32-bit reals, word w at 24 + 4(w - 1):
//     1..10   temperatures of the ten property columns (0: column free)
//     11..20  allowable stress, column c in word 10 + c
//     21..30  thermal expansion (10^-6 per degree)
//     31..40  yield strength
//     41..50  modulus of elasticity (10^6 of the stress unit)
//     51..60  tensile strength
//     62 price per unit mass, 64 density (lb/in3; kg/mm3 in unit systems 2
//     and 3), 65 material group, 66 material class, 67..72 the six gasket
//     values of the AD 2000 rules, or 68..71 the gasket values of the other
//     codes (68 seating stress y, 69 factor m, 70 third value, 71 column
//     1 or 2), 78 external-pressure chart code, 80 the material number
//
// Record n is user material 479 + n.
#pragma once

#include <cstdint>

constexpr std::int64_t kUserMaterialUnit = 54;
constexpr int kUserRecordBytes = 344;

// kind 0 or less: for every user material of the components not yet entered
// in this run, the material-entry box asks for its general data and its
// record is written (nothing once RUN_CONTROL word 79 is positive).
// kind 1 and above: answers look-up `kind` of user material `material` at
// `temperature` into MATERIAL_RESULT (as B_MATPRP would), asking once for a
// value the record does not hold yet.
// `unit_system`: 1 US customary, 2 SI, 3 metric with kgf.
void B_PROPDM(const std::int64_t& kind, const float& material, const float& temperature, const float& unit_system);
