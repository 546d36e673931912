// The lifting-lug section: the words the lifting-lug sizing writes in
// COMPONENT_RECORD for one lug position (8 to 10) and stores, and the lug
// pages read back. Lengths in inches, forces in lbf and stresses in psi in
// every unit system (the pages' field codes convert them).
#pragma once

namespace llug {
constexpr int kMaterial = 1;            // material of the lug
constexpr int kTemperature = 2;         // design temperature
constexpr int kAllowable = 3;           // allowable stress of the lug material at ambient temperature
constexpr int kWallYield = 4;           // yield strength of the vessel wall at ambient temperature
constexpr int kCompanion = 5;           // companion size of the standard lug's table row
constexpr int kTotalLoad = 6;           // twice the lifted weight
constexpr int kLoadPerLug = 7;          // the total load over the lugs of the position
constexpr int kHoleHeight = 8;          // a, height of the hole centre over the base
constexpr int kHoleRadius = 9;          // r of the hole
constexpr int kEyeRadius = 10;          // radius of the eye
constexpr int kBase = 11;               // b, length of the lug's base
constexpr int kThickness = 12;          // t of the lug
constexpr int kRowLimit = 13;           // load limit per lug of the standard lug's table row
constexpr int kLargestBase = 14;        // 4 times the eye radius, the longest base tried
constexpr int kEyeCapacity = 15;        // load the eye carries
constexpr int kBaseCapacity = 16;       // load the base carries
constexpr int kAllowableLoad = 17;      // the smaller of the two
constexpr int kWeldRequired = 18;       // required weld size
constexpr int kEffectiveLength = 19;    // 0.644 (t b^2)^(1/3), the wall length that carries the lug
constexpr int kVesselRadius = 20;       // outside radius of the vessel
constexpr int kWallRequired = 21;       // required vessel wall under the lug
constexpr int kWall = 22;               // vessel wall
constexpr int kPadRequired = 23;        // required pad thickness
constexpr int kPadMaterial = 24;        // pad material; 0: no pad
constexpr int kLugCount = 25;           // lugs at the position
constexpr int kPadA = 26;               // required pad length, 1.5 b
constexpr int kPadB = 27;               // required pad height, 0.75 b
constexpr int kLoadCopy = 28;           // the load per lug again, as the page shows it
constexpr int kWeld = 29;               // weld size, rounded or given
constexpr int kPadRounded = 30;         // required pad thickness rounded up to 1/16 in
constexpr int kUserPadThickness = 31;   // given pad thickness; 0: none
constexpr int kUserPadA = 32;           // given pad length
constexpr int kUserPadB = 33;           // given pad height
constexpr int kWallShortfall = 34;      // required wall less the wall
constexpr int kWallShare = 35;          // 0.75 of the wall, the least pad thickness
constexpr int kPadAUsed = 36;           // pad length in use
constexpr int kPadBUsed = 37;           // pad height in use
constexpr int kPadThicknessUsed = 38;   // pad thickness in use
}  // namespace llug
