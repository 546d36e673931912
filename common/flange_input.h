// FLANGE_INPUT: the parameter block through which the flange drivers hand a
// bolted joint to the flange engine; at other moments of a run the tubesheet,
// nozzle-load and cone-junction routines use the same storage as a parameter
// area of their own (the junction rings read the adjacent cylinder's stored
// section in words 1-120 and the cone's in words 121-240). 286 reals.
//
// The flange drivers' layout: area A (1-50) joint words, area B (51-170) six
// groups of 20 (flange 1, flange 2, bolting, gasket at flange 1, gasket at
// flange 2, bolted flat cover), areas C and D (171-220, 221-270) the first 50
// words of the stored records of cylinders 1 and 2, area E (271-286) eight
// pairs of safety and test factors (flange 2's value, then flange 1's). Lengths,
// pressures, stresses and temperatures in the run's units; a given value of 0
// is "not given".
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kFlangeInputWords = 286;

struct FlangeInputBlock {
    Array1<float, kFlangeInputWords> w;
};
extern FlangeInputBlock FLANGE_INPUT_BLOCK;

inline float& FLANGE_INPUT(std::int64_t word) { return FLANGE_INPUT_BLOCK.w(word); }

namespace fin {
// Area A: joint words.
constexpr int kFlange2Pressure = 1;
constexpr int kFlange1Pressure = 2;
constexpr int kFlange2Temperature = 3;
constexpr int kFlange1Temperature = 4;
constexpr int kJointCase = 5;            // 1, 2 or 3 (body flanges), 1 (nozzle flanges)
constexpr int kJointTemaClass = 6;       // 3: the bolt search starts at the fourth size
constexpr int kJointTubePasses = 7;     // tube passes at the joint (ZDIMC of the tube side); 1 at locations 6, 7
constexpr int kBoltSizeRequested = 10;   // nominal bolt diameter, mm; 0 free
constexpr int kLocationKind = 11;
constexpr int kFlange1GroupSetting = 13;  // flange 1's standard-material setting of its group (RUN_CONTROL 300 + group)
constexpr int kDesignCode = 15;
constexpr int kCylinder1Allowable = 16;  // at ambient temperature
constexpr int kCylinder2Allowable = 17;
constexpr int kNozzlePass = 18;
constexpr int kCallMode = 21;            // 1 flange 1, 2 flange 2 (3 when done), 3 compare, 4 one flange
constexpr int kGoverningFlange = 22;
constexpr int kCylinder1AllowableCopy = 23;
constexpr int kCylinder2AllowableCopy = 24;
constexpr int kGivenDimensions = 25;     // 5: check the given flange
constexpr int kBoltKind = 26;
// Area B, group 1 (flange 1); group 2 (flange 2) is kFlange2 + the same offset.
constexpr int kFlange1 = 50, kFlange2 = 70;
constexpr int kType = 1, kMaterial = 2, kAllowableDesign = 3, kAllowableAmbient = 4, kOutsideDiameterGiven = 5,
              kBoltCircleGiven = 6, kThicknessGiven = 7, kHeightGiven = 8, kHubSlopeGiven = 9, kComponent = 20;
constexpr int kFlange1Type = 51, kFlange1Material = 52, kFlange1AllowableDesign = 53, kFlange1AllowableAmbient = 54,
              kFlange1OutsideDiameterGiven = 55, kFlange1BoltCircleGiven = 56, kFlange1ThicknessGiven = 57,
              kFlange1HeightGiven = 58, kFlange1HubSlopeGiven = 59, kFlange1Component = 70;
constexpr int kFlange2Type = 71, kFlange2Material = 72, kFlange2AllowableDesign = 73, kFlange2AllowableAmbient = 74,
              kFlange2ThicknessGiven = 77, kFlange2HeightGiven = 78, kFlange2HubSlopeGiven = 79,
              kFlange2Component = 90;
// Group 3, bolting.
constexpr int kBoltMaterial = 92;
constexpr int kBoltDiameterGiven = 95;
constexpr int kBoltCountGiven = 96;
constexpr int kBoltComponent = 110;
// Groups 4 and 5, the gasket at flange 1 and at flange 2.
constexpr int kGasket1 = 110, kGasket2 = 130;
constexpr int kGasketMaterial = 2, kGasketK1Given = 3, kGasketK0KdGiven = 4, kGasketWidth = 6;
constexpr int kGasket1Material = 112, kGasket1K1Given = 113, kGasket1K0KdGiven = 114, kGasket1OutsideDiameterGiven = 115,
              kGasket1Width = 116, kGasket1Thickness = 117;
constexpr int kGasket2Material = 132, kGasket2K1Given = 133, kGasket2K0KdGiven = 134, kGasket2Width = 136;
// Words of a gasket group that the engine does not read.
constexpr int kGasketFlangeCount = 1;     // ZNO of the flange
constexpr int kGasketPartitionH = 8;      // the pass-partition gasket's h; -ZTYP of the front partition when none
constexpr int kGasketPartitionG = 9;      // the pass-partition gasket's ZDIMG, when given
constexpr int kGasketDimC = 11;           // ZDIMC of the gasket
constexpr int kGasketFlangeDimH = 12;     // ZDIMH of the flange
// Group 6, a bolted flat cover.
constexpr int kCoverMaterial = 151;
constexpr int kCoverAllowableDesign = 152;
constexpr int kFaceMaterial = 156;        // a faced cover's plate; not read by the engine
constexpr int kFlangeDimE = 159;          // ZDIME of a flange of type 50 or more; not read by the engine
constexpr int kFlangeDimA = 160;          // ZDIMA of such a flange; not read by the engine
// Areas C and D: words of cylinder record 1 (C) and 2 (D), at the record's
// own word number plus the area's base.
constexpr int kCylinder1Record = 170, kCylinder2Record = 220;
constexpr int kRecordWall = 4, kRecordOutsideDiameter = 5, kRecordAllowable = 6, kRecordCorrosion = 13,
              kRecordMaterial = 14, kRecordMillTolerance = 32;
// Area E: pair p (1-8) holds flange 2's value in word 269 + 2p and flange
// 1's in word 270 + 2p.
constexpr int kTestFactors = 271;
constexpr int kOperatingSafety = 1, kTestFactor = 4, kTestSafety = 5, kGasketMedium = 6,
              kOperatingSafetyFloor = 7, kTestSafetyFloor = 8;
constexpr int factor_word(int pair, int flange) { return 269 + 2 * pair + (flange == 1 ? 1 : 0); }
}  // namespace fin
