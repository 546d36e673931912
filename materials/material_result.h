// MATERIAL_RESULT: the answer of a material look-up (B_MATPRP). Word 1 is the
// value asked for; a general-data look-up (kind 1) fills words 1..30 with the
// material's single values; text kinds write the text.
//
// Callers copy what they need right after the call: the next look-up clears
// words 1..30 (the text only for kinds 3, 4 and 13).
#pragma once

#include <cstdint>

#include "common/fixed_text.h"
#include "materials/material_library.h"

struct MaterialResultBlock {
    MaterialWords words;
    FixedText<80> text;
};
extern MaterialResultBlock MATERIAL_RESULT;

// Property kinds of a look-up.
namespace prop {
constexpr std::int64_t kGeneral = 1;            // words 1..30 of the record
constexpr std::int64_t kSecondBlock = 2;        // record words 31..60 (bolting or gasket data)
constexpr std::int64_t kLongName = 3;
constexpr std::int64_t kShortName = 4;
constexpr std::int64_t kAllowable = 5;
constexpr std::int64_t kYield = 6;
constexpr std::int64_t kExpansion = 7;          // 10^-6 per degree
constexpr std::int64_t kModulus = 8;            // 10^6 of the stress unit
constexpr std::int64_t kNothing = 9;
constexpr std::int64_t kTensile = 10;
constexpr std::int64_t kThicknessMaterial = 11; // material valid for a thickness
constexpr std::int64_t kAboveMaterial = 12;     // the same, above the range only
constexpr std::int64_t kLongName2 = 13;
constexpr std::int64_t kShortName2 = 14;
constexpr std::int64_t kNotes = 15;
constexpr std::int64_t kConductivity = 16;
constexpr std::int64_t kFurtherText = 17;
}  // namespace prop

// Words of a general-data answer (kind 1).
namespace mres {
constexpr int kValue = 1;
constexpr int kUnitSystem = 2;
constexpr int kPriceUnit = 3;
constexpr int kClass = 4;            // 51 Graphite, 100 no material, 165 own thickness message
constexpr int kGroup = 5;            // 1..20
constexpr int kRelatedMaterial = 7;
constexpr int kDefaultMaterial = 9;  // a default material B_MATDF9 leaves for its caller
constexpr int kPrice = 10;
constexpr int kDensity = 11;         // lb/in3; kg/mm3 in unit systems 2 and 3
constexpr int kPlateMin = 12;
constexpr int kPlateMax = 13;
constexpr int kBelowMaterial = 14;
constexpr int kAboveMaterial = 15;
constexpr int kChartCode = 18;
constexpr int kYieldRoom = 20;
constexpr int kTensileRoom = 21;
constexpr int kFurtherStrength = 22;
constexpr int kThicknessLimit = 24;
constexpr int kPoisson = 25;
constexpr int kOtherMin = 26;
constexpr int kOtherMax = 27;
constexpr int kNoteTable = 29;       // code of the T-note temperature table
constexpr int kHighestTemperature = 30;  // of the allowable-stress data (libraries)
}  // namespace mres

// Words of a second-block answer (kind 2): record words 31..60, a gasket's
// data, or a bolting material's three values in words 1 to 3.
namespace mres2 {
constexpr int kGasketFactor = 1;     // m
constexpr int kSeatingStress = 2;    // y
constexpr int kGasketThickness = 3;
constexpr int kGasketColumn = 4;     // a user material's fourth value (1 or 2)
constexpr int kGasketKind = 6;       // 2 and 3 take the second and third gasket width
constexpr int kCode3First = 7;       // 7..12: k0 KD and k1 of two widths, thickness in mm, kind (design code 3)
}  // namespace mres2

// Class of "no material" and the thickness limit it answers (times LENGTH_PER_INCH).
constexpr float kNoMaterialClass = 100.0f;
constexpr float kNoMaterialThicknessLimitInch = 1.25f;
