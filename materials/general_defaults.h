// General defaults of the design basis, after the default materials and the
// user materials: B_GENSET checks that every material exists and fills
// corrosion allowances, diameters, kettle reducer, passes, impingement device,
// the equal-expansion check of fixed tubesheets, cone angle and code family;
// B_RADSET sets full radiography and post-weld heat treatment of the sides
// from their service flags.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace genmsg {
constexpr std::int64_t kImpingementNotNeeded = 513;   // Warning (43): no inlet nozzle needs the device; removed
constexpr std::int64_t kImpingementElsewhere = 514;   // Warning (43): the inlet is protected otherwise; removed
constexpr std::int64_t kEqualExpansion = 94;          // Warning (38): shell and tubes expand alike; shell MMT + 0.0001
constexpr std::int64_t kOption281 = 825;              // Warning: item 281 = 2 with item 1376 = 2; ZDIML(slot::kSideExtra) cleared
constexpr std::int64_t kPipeMaterialReplaced = 339;   // Warning (the component): a pipe above 42 in made of its plate
constexpr std::int64_t kRadiographyOneSide = 192;     // Note: full radiography of one side only
constexpr std::int64_t kFullRadiography = 338;        // Note: full radiography from the service flags
constexpr std::int64_t kRadiographyPressure = 727;    // Note: full radiography for a side above 50 psi
constexpr std::int64_t kMaterialRadiography = 759;    // Warning (the component): its material under full radiography
}  // namespace genmsg

// CORROSION_SAVE: the items that the clearing option (input item 1105 = 2)
// clears, kept for the write-back of a later pass of the same run: items 13,
// 14, 1010, 1011, 1491 and 1688..1697. Cleared at the start of every run.
struct CorrosionSaveBlock {
    Array1<float, 15> saved;
};
extern CorrosionSaveBlock CORROSION_SAVE;

void B_GENSET();
void B_RADSET();
