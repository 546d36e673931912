// The support-ring record: the words the ring check of a vertical unit's
// support ring (B_VSRSTR) writes into the first record of stored section 47
// for its last trial, and the ring pages read back. Words 1-19 are the
// trial's data, 20-63 its results; run units throughout.
#pragma once

namespace srr {
constexpr int kSectionType = 1;       // cross-section type: 1 solid, 2 box, 3 plate and two webs, 4 plate and one web
constexpr int kLoad = 2;              // F, the design load of the ring
constexpr int kStrength = 3;          // K, the strength value of the ring material
constexpr int kModulus = 4;           // E of the ring material
constexpr int kPressure = 5;          // p, the design pressure, in the stress unit
constexpr int kSafetyFactor = 6;      // S
constexpr int kHeight = 7;            // A, the ring's height
constexpr int kWidth = 8;             // B, the ring's radial width
constexpr int kGussetLength = 9;      // b, the gusset plate's length
constexpr int kGussetWidth = 10;      // c, the gusset plate's width
constexpr int kWeb = 11;              // d, the web thickness
constexpr int kPlate2 = 12;           // e, the thickness of the first plate
constexpr int kPlate3 = 13;           // f, the thickness of the second plate
constexpr int kGussetThickness = 14;  // t of a gusset plate
constexpr int kShellInside = 15;      // d1, the shell's inside diameter
constexpr int kShellOutside = 16;     // the shell's outside diameter
constexpr int kLoadCircle = 17;       // Dk, the diameter of the support (load) circle
constexpr int kSupports = 18;         // m, the number of supports; below 1: continuous support
constexpr int kGussets = 19;          // the number of gusset plates
constexpr int kTemperature = 20;      // the design temperature
constexpr int kReferenceDiameter = 21;  // D0, the inside or outside diameter the ring starts from
constexpr int kOuterDiameter = 22;    // D1 = D0 + 2 B, the ring's outer diameter
constexpr int kOutsideDiameter = 23;  // Da, the shell's outside diameter as the load check takes it
constexpr int kEffectiveHeight = 24;  // A', the effective height (lever height h)
constexpr int kEffectiveWidth = 25;   // B', the effective width (radial lever)
constexpr int kArea = 26;             // AT, the section area
constexpr int kAllowable = 27;        // fT, or fT,p reduced for the pressure
constexpr int kTorsionModulus = 28;   // V, the plastic torsion modulus
constexpr int kBendingModulus = 29;   // W, the plastic bending modulus
constexpr int kShearArea = 30;        // C, the plastic shear area
constexpr int kTwistingMoment = 31;   // Mt = fT V, the allowable twisting moment
constexpr int kBendingMoment = 32;    // Mb = fT W, the allowable bending moment
constexpr int kShearForce = 33;       // Q = fT C, the allowable shear force
constexpr int kK1 = 34;               // k1, the first coefficient of the combined check
constexpr int kK2 = 35;               // k2, the second coefficient of the combined check
constexpr int kF1 = 36;               // F1, the allowable load from bending with twisting
constexpr int kF2 = 37;               // F2, the allowable load from shear
constexpr int kAllowableLoad = 38;    // Fzul, the allowable ring load
constexpr int kCentroid = 39;         // e, the centroid distance of the section
constexpr int kCentroidCircle = 40;   // Ds, the diameter of the centroid circle
constexpr int kLoadEccentricity = 41;   // e1/D, the eccentricity of the load circle
constexpr int kShellEccentricity = 42;  // e2/D, the eccentricity of the shell wall
constexpr int kHalfAngle = 43;        // alpha, half the angle between two supports (radians)
constexpr int kAngle = 44;            // the angle between two supports (radians)
constexpr int kLargestBending = 45;   // the largest bending moment around the ring
constexpr int kLargestTwisting = 46;  // the largest twisting moment around the ring
constexpr int kLargestShear = 47;     // the largest shear force around the ring
constexpr int kBendingAngle = 48;     // phi1, the angle of the largest bending moment (radians)
constexpr int kTwistingAngle = 49;    // phi2, the angle of the largest twisting moment (radians)
constexpr int kShearAngle = 50;       // phi3, the angle of the largest shear force (radians)
constexpr int kGussetStress = 51;     // sb = K/S, the gusset plates' allowable stress
constexpr int kStrain = 52;           // 1000 (K/S) / E
constexpr int kAspect = 53;           // y = c/b, the aspect ratio of the gusset plates
constexpr int kBucklingCoefficient = 54;  // k, the plate buckling coefficient
constexpr int kGussetLoad = 55;       // Fs, the load per gusset plate
constexpr int kKappa = 56;            // kappa, the buckling reduction factor
constexpr int kBucklingCapacity = 57;  // Fb, the buckling capacity of one plate
constexpr int kWidthConstant = 58;    // k2 of the width check
constexpr int kSlenderness = 59;      // b/d, the width-to-thickness ratio
constexpr int kSlendernessLimit = 60;  // 10 sqrt(k2 / (1000 (K/S)/E)), its limit
constexpr int kWeight = 61;           // the total weight
constexpr int kRecorded = 62;         // the first support's ZDIMA word, recorded only
constexpr int kMoment = 63;           // M, the overturning moment
}  // namespace srr
