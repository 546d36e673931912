// RING_MATERIAL_NAME: the first 60 characters of the support ring's material
// name, left by the support-ring design (BDVSRING) for the ring's report
// pages. Blank at the start of every run.
#pragma once

#include "common/fixed_text.h"

struct RingMaterialNameBlock {
    FixedText<60> name;
};
extern RingMaterialNameBlock RING_MATERIAL_NAME_BLOCK;
inline FixedText<60>& RING_MATERIAL_NAME = RING_MATERIAL_NAME_BLOCK.name;
