// Values set by change-code array assignments: CHANGE_ARRAY_40 (40 reals) and
// CHANGE_ARRAY_30 (30 reals). Saved in the hand-over files of design codes 2
// and 3; the output driver reads CHANGE_ARRAY_40 back under design code 2.
#pragma once

#include "common/fixed_array.h"

struct ChangeArraysBlock {
    Array1<float, 40> a40;
    Array1<float, 30> a30;
};
extern ChangeArraysBlock CHANGE_ARRAYS;

inline float& CHANGE_ARRAY_40(std::int64_t k) { return CHANGE_ARRAYS.a40(k); }
inline float& CHANGE_ARRAY_30(std::int64_t k) { return CHANGE_ARRAYS.a30(k); }
// The same 40 reals as the design-code 2 and 3 input record: element 1 is not
// written by input processing, elements 2..40 hold input items 3000..3038.
inline float& XY_RECORD(std::int64_t k) { return CHANGE_ARRAYS.a40(k); }

// Words of XY_RECORD that the input processing reads.
namespace xy {
constexpr int kCodeCategory = 2;            // input item 3000 less one, at least 1
constexpr int kShellSideCategory = 3;       // weld category of the shell side
constexpr int kTubeSideCategory = 4;        // and of the tube side
constexpr int kShellSideEfficiency = 5;     // joint efficiency of the shell side
constexpr int kTubeSideEfficiency = 6;      // and of the tube side
// Groups whose second member mirrors the first without a bundle.
constexpr int kMirroredGroups[] = {7, 10, 13, 16, 19, 22, 25, 28, 31, 33, 35};
}  // namespace xy
