// General defaults of the design basis, after the default materials and the
// user materials: B_GENSET checks that every material exists and fills
// corrosion allowances, diameters, kettle reducer, passes, impingement device,
// the equal-expansion check of fixed tubesheets, cone angle and code family;
// B_RADSET sets full radiography and post-weld heat treatment of the sides
// from their service flags.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// CORROSION_SAVE: the items that the clearing option (input item 1105 = 2)
// clears, kept for the write-back of a later pass of the same run: items 13,
// 14, 1010, 1011, 1491 and 1688..1697. Cleared at the start of every run.
struct CorrosionSaveBlock {
    Array1<float, 15> saved;
};
extern CorrosionSaveBlock CORROSION_SAVE;

void B_GENSET();
void B_RADSET();
