// MDMT_DATA: the per-component values of the MDMT reduction pages, eight real
// arrays of 200 entries by component number. Arrays 8 and 3 hold the ratios
// of the two reduction groups: a ratio of 1 or more shows that group as
// dashes. Every entry reads 0 until a calculation fills it; the run reset
// clears the block.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

struct MdmtDataBlock {
    Array1<Array1<float, 200>, 8> arrays;
};
extern MdmtDataBlock MDMT_DATA_BLOCK;

// Entry `component` (1..200) of array `array` (1..8).
inline float& MDMT_DATA(std::int64_t array, std::int64_t component) {
    return MDMT_DATA_BLOCK.arrays(array)(component);
}
