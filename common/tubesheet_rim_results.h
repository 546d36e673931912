// TS_PARAMETER_RESULTS: the rim check of the tubesheet that the German-code
// tubesheet calculation (B_TSPARM) leaves for the report, in the run's units:
// the rim's lengths and section modulus, per load condition (1 design,
// 2 room temperature) the inputs and results of the bending check, and two
// values of the parameter section (the override of its word 12 and the ratio
// stored as its word 14). A value the calculation did not form reads 0.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace rim {
constexpr int kOutside = 1;      // rim outside diameter (tubesheet outside diameter)
constexpr int kHole = 2;         // hole diameter of the rim's bolt holes
constexpr int kArm = 3;          // lever arm
constexpr int kThickness = 4;    // tubesheet thickness of the parameter step
constexpr int kModulus = 5;      // W = pi/4 thickness^2 (outside - 2 hole)
// Per load condition c (1, 2): word kCondition + 7 (c - 1) + field.
constexpr int kCondition = 6;
constexpr int kTemperature = 0;  // temperature of the condition
constexpr int kK = 1;            // strength value K
constexpr int kS = 2;            // safety factor S
constexpr int kForce = 3;        // force F
constexpr int kMoment = 4;       // F x lever arm
constexpr int kStress = 5;       // moment / W
constexpr int kAllowable = 6;    // K / S
constexpr int kOverride = 20;    // replaces the calculated word 12 when above 0
constexpr int kRatio = 21;       // the ratio stored as word 14
constexpr int kWords = 21;
}  // namespace rim

struct TsParameterResultsBlock {
    Array1<float, rim::kWords> w;
};
extern TsParameterResultsBlock TS_PARAMETER_RESULTS_BLOCK;

inline float& TS_PARAMETER_RESULTS(std::int64_t word) { return TS_PARAMETER_RESULTS_BLOCK.w(word); }
// Field `field` (rim::kTemperature ... rim::kAllowable) of load condition 1 or 2.
inline float& TS_RIM_CONDITION(std::int64_t condition, int field) {
    return TS_PARAMETER_RESULTS(rim::kCondition + 7 * (condition - 1) + field);
}
