// MATERIAL_REPLACEMENT: by component (1..200), the material a calculation
// found the component should be made of (the nozzle reinforcement's pad
// material, for instance); the final checks compare it with ZMAT. 0: none.
// The material reconciliation reads it as REINFORCEMENT_MATERIAL: the
// material number the reinforcement calculation worked with.
#pragma once

#include "common/fixed_array.h"

struct MaterialReplacementBlock {
    Array1<float, 200> w;
};
extern MaterialReplacementBlock MATERIAL_REPLACEMENT_BLOCK;

inline float& MATERIAL_REPLACEMENT(std::int64_t component) { return MATERIAL_REPLACEMENT_BLOCK.w(component); }
inline float& REINFORCEMENT_MATERIAL(std::int64_t component) { return MATERIAL_REPLACEMENT(component); }
