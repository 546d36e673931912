// The bracket-lug record: the words of record 2 of COMPONENT_RECORD that the
// vertical-support routine fills for one trial of a lug and that BDLUGSTR
// reads and writes, and LUG_FLAGS, the six failed-check flags the two share.
// Inputs in the run's units (lengths, stresses, forces); word 19 is c1/c2.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace lug {
// Record 1, the vertical-support routine's results.
constexpr int kLugLoad = 1;                 // the design load per lug
constexpr int kWeightWithMargin = 2;        // the weight carried, 10 % added
constexpr int kLugsUsed = 3;                // the number of lugs
constexpr int kShellWall = 4;               // the shell's thickness
constexpr int kShellAllowableUsed = 5;      // the shell's allowable stress
constexpr int kLugAllowableUsed = 6;        // the lug material's allowable stress
constexpr int kBoltRadius = 8;              // shell axis to the bolt hole's edge (the slot's DIMA)
constexpr int kBaseWidth = 9;               // the base plate's width (DIMB)
constexpr int kHalfBaseWidth = 10;          // half of it
constexpr int kBaseDepth = 11;              // the lug's depth from the pad (DIMD)
constexpr int kLeverReduction = 12;         // what the lever arm is short of the depth (DIME)
constexpr int kGussets = 13;                // two gussets (DIMF)
constexpr int kGussetPlate = 14;            // the gusset thickness (DIMG)
constexpr int kBoltHoleEdge = 15;           // the bolt hole's edge distance (DIMH)
constexpr int kPadThicknessUsed = 17;       // the pad under the lugs
constexpr int kLugSize = 19;                // the size row, until BDLUGSTR writes c1/c2 there
constexpr int kShellOutside = 35;           // the shell's outside diameter
constexpr int kTemperatureUsed = 37;        // the shell side's design temperature
// The support-dimension slot's words as the routine leaves them.
constexpr int kSlotBoltRadius = 38, kSlotBaseWidth = 39, kSlotBaseDepth = 40, kSlotLeverReduction = 41,
              kSlotGussetPlate = 42, kSlotBoltHoleEdge = 43, kSlotHalfBaseWidth = 44;
// Written by BDLUGSTR.
constexpr int kAttachmentRatio = 19;        // c1 / c2
// Filled by the vertical-support routine from the component master.
constexpr int kLugMaterial = 16;            // material number of the lugs
constexpr int kShellMaterial = 36;          // material number of the shell
constexpr int kLugCount = 125;              // lugs with a type code; 4 when there is none
constexpr int kDesignTemperature = 169;
// Filled by the vertical-support routine.
constexpr int kShellAllowable = 101;        // Ss
constexpr int kSupportStress = 102;         // Sl, of the support material
constexpr int kShellTolerance = 103;        // ct, plate-thickness tolerance
constexpr int kShellCorrosion = 104;        // cc
constexpr int kWord105 = 105;               // stored as 0
constexpr int kGivenAllowance = 106;        // the lug allowance the input gives; 0 when none
constexpr int kStressDivisor = 107;         // nu
constexpr int kLoadPerLug = 108;            // F
constexpr int kLeverArm = 109;              // a
constexpr int kShellPressure = 110;         // p, RUN_CONTROL shell-side design pressure
constexpr int kShellThickness = 111;        // t
constexpr int kShellOutsideDiameter = 112;  // Do
constexpr int kAttachmentLength = 113;      // c1
constexpr int kAttachmentWidth = 114;       // c2
constexpr int kPlateThickness = 115;        // tp (t when 0 or less)
constexpr int kProjection = 116;            // L
constexpr int kBasePlateWidth = 117;        // bb
constexpr int kBasePlateThickness = 118;    // tb
constexpr int kGussetEdgeOffset = 119;      // g0
constexpr int kGussetHeight = 120;          // hg
constexpr int kGussetWidth = 121;           // bg
constexpr int kGussetSpacing = 122;         // sg
constexpr int kGussetCount = 123;           // ng
constexpr int kSupportModulus = 124;        // E
constexpr int kBaseEdgeDistance = 126;      // e0, 0 when not used
constexpr int kGussetThickness = 127;       // tg
// Results of BDLUGSTR (157 and 169 are not written).
constexpr int kArm = 128;                   // L + tp
constexpr int kMeanRadius = 129;            // Rm
constexpr int kGamma = 130;
constexpr int kK1 = 131, kK2 = 132, kK3 = 133, kK4 = 134;
constexpr int kBeta = 135;
constexpr int kGussetStress = 136;
constexpr int kChart1 = 137, kChart2 = 138;
constexpr int kBeta3 = 139, kChart3 = 140;
constexpr int kBeta4 = 141, kChart4 = 142;
constexpr int kMoment = 143;
constexpr int kHoopPressureStress = 144;
constexpr int kAxialPressureStress = 145;
constexpr int kHoopMomentMembrane = 146;
constexpr int kAxialMomentMembrane = 147;
constexpr int kHoopMembrane = 148;
constexpr int kAxialMembrane = 149;
constexpr int kEquivalentMembrane = 150;
constexpr int kHoopBending = 151;
constexpr int kAxialBending = 152;
constexpr int kHoopTotal = 153;
constexpr int kAxialTotal = 154;
constexpr int kEquivalentTotal = 155;
constexpr int kMembraneRatio = 156;
constexpr int kAllowableTotal = 158;
constexpr int kBasePressure = 159;
constexpr int kBaseRequired = 160;
constexpr int kGussetAngle = 161;           // radians
constexpr int kGussetLength = 162;
constexpr int kGussetDepth = 163;
constexpr int kGussetEccentricity = 164;
constexpr int kGussetLever = 165;
constexpr int kGussetForce = 166;
constexpr int kMomentPlateSize = 167;
constexpr int kMomentPlateRequired = 168;
constexpr int kBucklingForce = 170;
constexpr int kSlenderness = 171;
constexpr int kSlendernessLimit = 172;
constexpr int kInelasticCapacity = 173;
constexpr int kEulerCapacity = 174;
}  // namespace lug

// LUG_FLAGS: flag f (1..6) is 1 when check f of the last lug trial failed:
// 1 shell membrane, 2 shell total, 3 base plate, 4 gusset stress, 5 gusset
// buckling, 6 the plate carrying the moment. The vertical-support routine
// clears them before each trial.
struct LugFlagsBlock {
    Array1<std::int64_t, 6> flag;
};
extern LugFlagsBlock LUG_FLAGS_BLOCK;

inline std::int64_t& LUG_FLAGS(std::int64_t f) { return LUG_FLAGS_BLOCK.flag(f); }

// The checks of LUG_FLAGS.
namespace lugf {
constexpr int kShellMembrane = 1;
constexpr int kShellTotal = 2;
constexpr int kBasePlate = 3;
constexpr int kGussetStress = 4;
constexpr int kGussetBuckling = 5;
constexpr int kMomentPlate = 6;             // the plate carrying the moment
}  // namespace lugf
