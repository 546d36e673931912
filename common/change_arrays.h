// CHANGE_ARRAY_40 and CHANGE_ARRAY_30: 40 and 30 reals that the change codes'
// array assignments set for the design-code 2 and 3 input records. Run set-up
// saves them to the hand-over files "FORT67" (design code 2) and "FORT68"
// (design code 3) as they stand before input processing sets them; the output
// driver reads CHANGE_ARRAY_40 back from "FORT67" under design code 2.
#pragma once

#include "common/fixed_array.h"

constexpr int kChangeArray40Words = 40;
constexpr int kChangeArray30Words = 30;

struct ChangeArraysBlock {
    Array1<float, kChangeArray40Words> array40;
    Array1<float, kChangeArray30Words> array30;
};
extern ChangeArraysBlock CHANGE_ARRAYS;

inline float& CHANGE_ARRAY_40(std::int64_t word) { return CHANGE_ARRAYS.array40(word); }
inline float& CHANGE_ARRAY_30(std::int64_t word) { return CHANGE_ARRAYS.array30(word); }
