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
