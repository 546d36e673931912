// MATERIAL_RECORDS: the material-property records of the main components,
// filled once per calculation pass by the record builder (B_MATREC,
// materials/material_records.h) and read by the calculations, and the
// substitute yield strengths the material look-up answers a missing yield
// with.
//
// Stresses are in the run's stress unit, moduli in the stress unit (the
// look-up's value x 1,000,000) unless said otherwise, temperatures in the
// run's degrees.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// The values of a component's material at its design temperature; the tubes'
// record is this alone.
struct TubeMaterials {
    float allowable = 0.0f;
    float yield = 0.0f;
    float modulus = 0.0f;
    std::int64_t material = 0;
};

// Records 1..3: covers 5, 6 and 7, with their material's group.
struct CoverMaterials : TubeMaterials {
    std::int64_t group = 0;
};

// Records 1..5: components 1, 2, 3, 4 and 127, with their material's
// Poisson's ratio.
struct CylinderMaterials : CoverMaterials {
    float poisson = 0.0f;
    float note_limit = 0.0f;  // temperature limit of the material's T-note
};

// The kettle reducer (126), with its material's Poisson's ratio.
struct ReducerMaterials : CoverMaterials {
    float poisson = 0.0f;
};

// Records 1..10: nozzles 61..70.
struct NozzleMaterials {
    float yield = 0.0f;
    float modulus = 0.0f;
};

// Records 1..7: body flanges 17..23, with the bolting of their joint (the
// companion, 101..105) and the kind-2 values of their gasket (31..36: word 1
// the gasket factor m, word 2 the seating stress y, word 3 as the material
// data give it).
struct FlangeMaterials {
    float allowable_design = 0.0f;
    float allowable_ambient = 0.0f;
    float yield_ambient = 0.0f;
    float yield_design = 0.0f;
    float modulus_design = 0.0f;   // 10^6 of the stress unit, as the look-up gives it
    float modulus_ambient = 0.0f;  // the same
    float gasket_value3 = 0.0f;
    float gasket_value1 = 0.0f;
    float gasket_value2 = 0.0f;
    float companion_material = 0.0f;
    float companion_allowable_design = 0.0f;
    float companion_allowable_ambient = 0.0f;
    float companion_yield_ambient = 0.0f;
    float companion_yield_design = 0.0f;
    float design_temperature = 0.0f;
};

// An ASME material whose highest temperature the record builder checked
// under the ASME code family (B_MATCHK): whether the material data gave the
// allowable stresses of the vessel's division and class (false: they did not,
// message 969, and the run takes the Division 1 values).
struct CheckedMaterial {
    std::int64_t material = 0;
    bool own_division = false;
};
constexpr int kCheckedMaterials = 40;

struct MaterialRecordsBlock {
    // Substitute yield strength per component (1.5 or 1.1 times the
    // allowable stress); the look-up answers a missing yield strength with it.
    Array1<float, 200> yield_fallback;
    Array1<CylinderMaterials, 5> cylinders;
    Array1<CoverMaterials, 3> covers;
    Array1<float, 2> tubesheet_yield;  // components 11, 12
    TubeMaterials tubes;
    Array1<NozzleMaterials, 10> nozzles;
    Array1<FlangeMaterials, 7> flanges;
    ReducerMaterials reducer;
    // Each checked ASME material once, in the order met (the first
    // kCheckedMaterials); the report's first page of a Division 2 run names
    // them with the allowable stresses the run took.
    Array1<CheckedMaterial, kCheckedMaterials> checked;
    std::int64_t checked_count = 0;
};
extern MaterialRecordsBlock MATERIAL_RECORDS;

inline float& YIELD_FALLBACK(std::int64_t component) { return MATERIAL_RECORDS.yield_fallback(component); }
