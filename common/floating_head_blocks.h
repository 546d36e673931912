// The blocks of the inside floating head: the input the floating-head driver
// hands the flange-ring design (80 words), and the cover and auxiliary
// result blocks the driver keeps between the design and its re-evaluations
// (50 and 70 words). Lengths, pressures, stresses and temperatures in the
// run's units; a given value of 0 is "not given".
#pragma once

#include "common/fixed_array.h"

using FloatingHeadInput = Array1<float, 80>;
using FloatingHeadCoverResult = Array1<float, 50>;
using FloatingHeadAuxResult = Array1<float, 70>;

// The floating-head driver's blocks, kept through the run (run reset):
// its input to the joint design, its work area of input items and
// intermediate words, the two result blocks of the cover, and whether the
// cover's lever arm (ZDIMF of the cover) came from the input.
struct FloatingHeadBlock {
    FloatingHeadInput input;
    Array1<float, 56> work;
    FloatingHeadCoverResult cover;
    FloatingHeadAuxResult aux;
    int lever_arm_source = 0;  // 0 not yet seen in the run, 1 given, 2 not given
};
extern FloatingHeadBlock FLOATING_HEAD;

inline FloatingHeadInput& FLOATING_HEAD_INPUT() { return FLOATING_HEAD.input; }
inline Array1<float, 56>& FLOATING_HEAD_WORK() { return FLOATING_HEAD.work; }
inline FloatingHeadCoverResult& FLOATING_HEAD_COVER_RESULT() { return FLOATING_HEAD.cover; }
inline FloatingHeadAuxResult& FLOATING_HEAD_AUX_RESULT() { return FLOATING_HEAD.aux; }

// Words of the input block.
namespace fhi {
constexpr int kShellPressure = 1;         // convex side
constexpr int kTubePressure = 2;          // concave side
constexpr int kShellTemperature = 3, kTubeTemperature = 4;
constexpr int kGasketK1Given = 5, kGasketK0KdGiven = 6;  // the gasket's given factors, 0 none
constexpr int kBoltMaterial = 7, kFlangeMaterial = 8, kBackingRingMaterial = 9;
constexpr int kShellOutsideDiameter = 10, kShellThickness = 11;
constexpr int kGasketMaterial = 12;
constexpr int kTemaClass = 13;
constexpr int kTubePasses = 14;           // the tube side's passes; not read by the joint design
constexpr int kInputItems = 15;           // words 15 to 19: five input items handed on; not read
constexpr int kCoverClosureType = 21;     // the cover's closure type, 5 handed on as 1; not read
constexpr int kPartitionGasketH = 22;     // the rear pass-partition gasket's h, when given; not read
constexpr int kOutsideDiameterGiven = 24, kBoltCircleGiven = 25, kBoltCountGiven = 26, kBoltSizeGiven = 27,
              kGasketOutsideDiameterGiven = 28, kGasketWidthGiven = 29;
constexpr int kKind = 30;                 // 5 with a backing ring, 9 pull-through
constexpr int kBackingRingType = 31;      // the backing ring's type code (kind 5); not read
constexpr int kDishRadiusGiven = 32;
constexpr int kCoverMaterial = 33;
constexpr int kCoverAllowableGiven = 34;  // the rear cover's given allowable stress; not read
constexpr int kShellCorrosion = 35, kTubeCorrosion = 36;
constexpr int kCoverDishRadius = 37;      // the cover's dish radius as the master holds it; not read
constexpr int kCoverDimensionG = 39;      // the cover's ZDIMG; not read
constexpr int kTubeSideValue1 = 40, kTubeSideValue2 = 41;
constexpr int kCoverThicknessGiven = 42;
constexpr int kFlangeType = 44;           // the flange ring's type code, 0 in the further evaluations; not read
constexpr int kRadialLeverGiven = 45, kInsideDiameterGiven = 46;
constexpr int kFlangeCorrosion = 47;      // c_f, the flange ring's corrosion allowance; not read
constexpr int kGasketThicknessGiven = 48; // not read
constexpr int kGasketDimensionC = 49;     // the gasket's ZDIMC; not read
constexpr int kFlangeCount = 50;          // the flange ring's ZNO; not read
constexpr int kFlangeDimensionH = 51;     // the flange ring's ZDIMH; not read
constexpr int kRingThicknessFixed = 52;
constexpr int kSideExtraType = 53;        // ZTYP of the further evaluations' side slot; not read
constexpr int kTubesheetTubeSideC = 54;   // ZDIMC of the tubesheet's tube-side slot; not read
constexpr int kBoltSizeFromBolting = 55;
constexpr int kDesignCode = 56;           // DESIGN_CODE; not read
constexpr int kPartitionPlate = 57;       // the pass-partition plate, halved by the half option; not read
constexpr int kEvaluationTemperature = 58;  // the tube side's temperature of the evaluation; not read
constexpr int kTubesheetTubeSideI = 59;   // ZDIMI of the tubesheet's tube-side slot; not read
constexpr int kCoverAmbientAllowable = 60;  // the cover's strength at the ambient temperature; not read
constexpr int kBackingRingDimension = 61;
constexpr int kGasketMedium = 62;
constexpr int kSafetyFactor = 63, kThicknessAllowance = 64, kTestFactor = 65, kSeatingFactor = 66;
constexpr int kFurtherMaterial = 67;
constexpr int kCodeFactorBI = 68;         // ZDIMI of the floating head's code factors B; not read
constexpr int kSafetyFloor = 69;
constexpr int kCodeFactorCI = 70;         // ZDIMI of the floating head's code factors C; not read
constexpr int kSeatingFloor = 71, kSafetyGroups6And10 = 72, kSecondSafety = 73, kSecondSafetyGroups6And10 = 74,
              kBoltKind = 75;
constexpr int kEvaluation = 76;           // 0 the design, 1 and 2 the further evaluations; not read
constexpr int kBackingRingThickness = 77; // with the ring's h for type 2, in the further evaluations; not read
constexpr int kSupportArray30 = 78;       // array 30 of the second support's slot; not read
constexpr int kSupportArray18 = 79;       // array 18 of the second support's slot; not read
}  // namespace fhi

// Words of the driver's work area.
namespace fhw {
constexpr int kRingOutsideGiven = 1;      // the backing ring's given outside diameter
constexpr int kRingInsideGiven = 3;       // the backing ring's given inside diameter
constexpr int kDeviceType = 11;           // the backing device's type (0 to 6)
constexpr int kGeometryValue = 12;        // second value of the geometry-flag message; only read here
constexpr int kDeviceThickness2 = 13;     // h_2, a second candidate thickness of the device; only read here
constexpr int kDeviceType5Length = 20;    // the device length of type 5; only read here
constexpr int kConeAngle = 21;            // alpha of device types 3 and 4, degrees
constexpr int kRingCorrosion = 40;        // c_R
constexpr int kInputItems = 43;           // words 43 to 51: the floating head's nine input items
constexpr int kFlangeCorrosion = 54;      // c_f as the flange ring takes it
constexpr int kGeometryFlag = 56;         // 1 raises the geometry-flag message; only read here
}  // namespace fhw
