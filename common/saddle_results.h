// SADDLE_RESULTS: the words of the saddle analyses of a horizontal vessel on
// two saddles, 4-byte reals numbered from 1 in the run's units. A pair of
// words n/n+1 holds one value for saddle 1 (component 47) and one for
// saddle 2 (component 48). The Division 2 saddle check fills most of it, the
// Zick analysis the stiffening-ring words 4 to 14; the report pages and the
// support result collector read it.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kSaddleResultWords = 200;

struct SaddleResultsBlock {
    Array1<float, kSaddleResultWords> w;
};
extern SaddleResultsBlock SADDLE_RESULTS_BLOCK;

inline float& SADDLE_RESULTS(std::int64_t word) { return SADDLE_RESULTS_BLOCK.w(word); }
