// Material-property records of the main components, which the material-record
// builder (B_MATREC) fills once per calculation pass.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

struct MaterialRecordsBlock {
    // Substitute yield strength per component (1.5 or 1.1 times the
    // allowable stress); the look-up answers a missing yield strength with it.
    Array1<float, 200> yield_fallback;
};
extern MaterialRecordsBlock MATERIAL_RECORDS;

inline float& YIELD_FALLBACK(std::int64_t component) { return MATERIAL_RECORDS.yield_fallback(component); }

// B_MATREC: builds the material-property records of the main components.
// Not built yet: it does nothing.
void B_MATREC();
