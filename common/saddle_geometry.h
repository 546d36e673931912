// SADDLE_GEOMETRY: the copies of shell, head, saddle and pressure words that
// the Division 2 saddle check works on, made by B_SADSET at the start of the
// check (the saddle report reads the unit system). Lengths in the run's unit,
// the pressure in the input unit (psi, bar, kgf/cm2).
//
// The named words of SADDLE_RESULTS that the check writes are in namespace
// sadw: the first word of a pair is saddle 1's, the next saddle 2's (word + 1).
#pragma once

#include <cstdint>

// One closing head as the check sees it: component 5 (end 1), 6 (end 2) or
// the shell cover 7, whose length stands in for the depth.
struct SaddleHeadCopy {
    float depth = 0.0f;
    std::int64_t closure = 0;  // the head's type code
    float thickness = 0.0f;
};

struct SaddleGeometryBlock {
    std::int64_t unit_system = 0;  // 1 US customary, 2 SI, 3 metric
    std::int64_t shell_material = 0;
    float shell_outside_diameter = 0.0f, shell_thickness = 0.0f, shell_length = 0.0f;
    float kettle_outside_diameter = 0.0f, kettle_thickness = 0.0f, kettle_length = 0.0f;
    std::int64_t rear_head_kind = 0;  // input item 202
    SaddleHeadCopy end1, end2, shell_cover;
    float saddle1_position = 0.0f;
    float saddle_width = 0.0f;  // along the vessel
    float wear_plate_thickness = 0.0f;
    float shell_side_pressure = 0.0f;
};
extern SaddleGeometryBlock SADDLE_GEOMETRY;

// Words of SADDLE_RESULTS (1-based).
namespace sadw {
constexpr int kExchangerType = 1;
constexpr int kContactAngle = 2;          // degrees
constexpr int kWearPlateAllowable = 3;    // allowable stress of the wear-plate material
constexpr int kRingArea = 4;              // 4..14: the stiffening ring of the Zick analysis, area A
constexpr int kRingEffectiveWidth = 5;    // w_e
constexpr int kRingShellThickness = 6;    // ts
constexpr int kRingThickness = 7;         // t_r
constexpr int kRingHeight = 8;            // h_r
constexpr int kRingC1 = 9, kRingC2 = 10;  // centroid to the extreme fibres
constexpr int kRingCentroid = 11;         // c_r
constexpr int kRingInertia = 12;
constexpr int kRingMaterial = 13;         // with rings
constexpr int kRingAllowable = 14;
constexpr int kShellMaterial = 15;
constexpr int kShellThickness = 16;       // less corrosion
constexpr int kMeanRadius = 17;
constexpr int kShellLength = 18;
constexpr int kHeadDepth = 19;            // pair
constexpr int kSaddleWidth = 21;
constexpr int kWearPlateThickness = 22;
constexpr int kWearPlateSpan = 23;        // b1
constexpr int kWearPlateWidth = 24;
constexpr int kAngleDegrees = 25;
constexpr int kWearPlateAngle = 26;       // degrees
constexpr int kDistanceRatio = 27;        // pair, A/Rm
constexpr int kWearPlateWidthGiven = 29;
constexpr int kBottomLimit = 30;          // limit of sigma5
constexpr int kMomentAtSaddle = 31;       // pair, M1
constexpr int kMomentMidSpan = 33;        // pair, M2
constexpr int kShearForce = 35;           // pair, T
constexpr int kSaddleLoad = 37;           // pair, Q
constexpr int kSaddleDistance = 39;       // pair, A
constexpr int kK6 = 41;                   // pair, after the A/Rm rule
constexpr int kSigma1 = 43, kSigma2 = 45; // pairs, at mid-span
constexpr int kSigma3Stiffened = 47, kSigma4Stiffened = 49;      // pairs, at the saddle
constexpr int kSigma3Unstiffened = 51, kSigma4Unstiffened = 53;  // pairs, sigma3*, sigma4*
constexpr int kSigma3 = 55, kSigma4 = 57; // pairs, the ones that apply
constexpr int kHeadStress = 59;           // pair
constexpr int kTau1 = 61, kTau3 = 63;     // pairs, with rings; A/Rm < 0.5
constexpr int kPressureStress = 65;       // single word
constexpr int kShear = 66;                // pair, the shear that applies
constexpr int kSigma5Bare = 68, kSigma5WearPlate = 70, kSigma5Ring = 72, kSigma5 = 74;  // pairs
constexpr int kSigma6BareLong = 76, kSigma6BareShort = 78, kSigma6 = 80;  // pairs
constexpr int kSigma6WearPlateLong = 82, kSigma6WearPlateShort = 84;      // pairs
constexpr int kSigma7Long = 86, kSigma7Short = 88;  // pairs, at the wear-plate edge
// The ring in the plane of the saddle and beside it: four combinations of
// the coefficient and the fibre each, combination n (0..3) at first + 2 n.
constexpr int kRingInPlane = 90;          // pair, -Ka Q/A - K6 Q Rm c1/I
constexpr int kRingInPlane3 = 94;         // pair, -Ka Q/A + K6 Q Rm c1/I
constexpr int kRingInPlane4 = 96;         // pair, -Ka Q/A - K6 Q Rm c2/I
constexpr int kSigma5ShellRings = 98;     // pair
constexpr int kRingBeside = 100;          // pair, -Kb Q/A + Kc Q Rm c1/I
constexpr int kSplittingForce = 108;      // pair, K Q
constexpr int kScaledAllowable = 110;
constexpr int kLoadCondition = 111;
constexpr int kCompressiveFactor = 112;
constexpr int kModulus = 113;
constexpr int kCompressiveLimit = 114;
constexpr int kArray16Slot101 = 115;
constexpr int kShellAllowable = 116;
constexpr int kWearPlateAllowableCopy = 117;
constexpr int kK1 = 118, kK1Star = 119, kK2 = 120, kK3 = 121, kK4 = 122, kK5 = 123, kK6Raw = 124;
constexpr int kKa = 125, kKb = 126, kKc = 127, kSplittingCoefficient = 128;
constexpr int kHeadCode = 129, kHeadThickness = 131, kHeadRadius = 133;  // pairs
constexpr int kKcQRm = 135;               // pair
constexpr int kRingAreaUsed = 137;
constexpr int kRingOption = 138;
constexpr int kTau1Single = 139;
constexpr int kTau2 = 140;                // pair
constexpr int kTau3Single = 142;
constexpr int kHeadShear = 143, kHeadStressCopy = 145, kHeadAllowable = 147, kHeadAllowable125 = 149;  // pairs
constexpr int kShellGroup = 151;
constexpr int kHeadGroup = 152;           // pair
constexpr int kShellShearLimit = 154;
constexpr int kHeadShearLimit = 155;      // pair
constexpr int kK6QRm = 157;               // pair
constexpr int kAngleRadians = 159;
constexpr int kDelta = 160, kAlpha = 161, kBeta = 162;
constexpr int kEdgeLength = 163;          // 163..166: 0.78 sqrt(Rm t) and copies
constexpr int kEdgeLength2 = 164, kEdgeLength3 = 165, kEdgeLength4 = 166;
constexpr int kEightRm = 167;
constexpr int kWearPlateRatio = 168;
constexpr int kEta = 169;
constexpr int kShellAllowable125 = 170;
constexpr int kRingAllowable125 = 171;
constexpr int kBottomFactor = 172;        // k
}  // namespace sadw
