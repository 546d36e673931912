// The cone-junction rings: RING_RESULTS, the working results of the last ring
// designed (200 reals; the caller clears them before each ring and sets words
// 9 and 81), the layout of the JUNCTION_RECORD the caller stores as record 1
// of the ring's section, and the junction loads the fixed-tubesheet analysis
// and the rings share.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kRingResultWords = 200;

struct RingResultsBlock {
    Array1<float, kRingResultWords> w;
};
extern RingResultsBlock RING_RESULTS_BLOCK;

inline float& RING_RESULTS(std::int64_t word) { return RING_RESULTS_BLOCK.w(word); }

// Words of RING_RESULTS. Most come as a pair, one for the junction's large
// end and one for its small end; the words of the external check's inertia
// pass are a run for the large end and the same run kSmallEndOffset on.
namespace ring {
constexpr int kRootLarge = 1, kRootSmall = 4;  // sqrt(R t_sc) of the ring for the shortfall
constexpr int kQuarterRootLarge = 2, kQuarterRootSmall = 5;  // a quarter of it
constexpr int kShellNetLarge = 3, kShellNetSmall = 6;  // t_sc, the cylinder's wall less corrosion
constexpr int kStiffnessRatioLarge = 7, kStiffnessRatioSmall = 8;  // k = S_s E_s / (S_r E_r)
constexpr int kSmallEndConeRequired = 9;  // set by the caller
constexpr int kShellWall = 10;            // t_s, t_sc less the cylinder's allowance
constexpr int kConeWallLarge = 11, kConeWallSmall = 12;  // t_c, the cone's wall less corrosion and allowance
constexpr int kShellRequiredLarge = 13, kShellRequiredSmall = 14;  // t, the cylinder's required wall, net
constexpr int kConeRequiredLarge = 15, kConeRequiredSmall = 16;    // t_r, the cone's required wall, net
constexpr int kZoneLarge = 17;            // 2 sqrt(R t_sc), the zone the large end's cylinder must reach
constexpr int kZoneSmall = 18;            // 1.4 sqrt(R t_sc) at the small end
// The external check of the large end; its small end's words follow
// kSmallEndOffset on.
constexpr int kSmallEndOffset = 20;
constexpr int kEndDiameter = 19;          // the end's diameter
constexpr int kEndRadius = 20;
constexpr int kAreaAvailable = 21;        // A_T of the inertia pass
constexpr int kAreaRequired = 22;         // A_re
constexpr int kAreaExcess = 23;           // A_ee
constexpr int kLeverArm = 24;             // of the load on the junction
constexpr int kFactorB = 25;              // B of the inertia pass; the pass's thirteen words run on:
constexpr int kFactorA = 26;              // A
constexpr int kShellInertiaRequired = 27; // I_s
constexpr int kShellInertiaPrime = 28;    // I_s'
constexpr int kConeStripWidth = 29;       // w_c = 0.55 sqrt(D t_cc)
constexpr int kShellStripWidth = 30;      // w_s = 0.55 sqrt(D t_sce)
constexpr int kConeStrip = 31;            // w_c sin(alpha)
constexpr int kCentroid = 32;             // y
constexpr int kConeCentroid = 33;         // y_c
constexpr int kConeInertia1 = 34;         // w_c^3 t_cc / 12
constexpr int kConeInertia2 = 35;         // t_cc^3 w_c / 12
constexpr int kConeInertia = 36;          // I_c
constexpr int kCombinedInertia = 37;      // I'
constexpr int kCylinderLength = 38;       // the cylinder beside the end
constexpr int kExternalPressure = 59;
constexpr int kTemperature = 60;          // design temperature
constexpr int kConeLength = 61;           // the cone's slant length
constexpr int kRingArea = 62;             // the bar's area as it stands
constexpr int kShellStressLarge = 63, kShellStressSmall = 103;  // S_s
constexpr int kEfficiencyLarge = 64, kEfficiencySmall = 104;    // E_1
constexpr int kExternalX = 65;            // x of the external check's delta table
constexpr int kExternalDelta = 66;        // delta_e
constexpr int kForceLarge = 67, kForceSmall = 70;  // the force on the ring of the inertia pass
constexpr int kModulusLarge = 68, kModulusSmall = 69;  // the least modulus of cone, cylinder and ring
constexpr int kBarAreaLarge = 71, kBarAreaSmall = 72;
constexpr int kBarThicknessLarge = 73, kBarThicknessSmall = 75;
constexpr int kBarHeightLarge = 74, kBarHeightSmall = 76;
constexpr int kRootAgainLarge = 77, kRootAgainSmall = 79;  // sqrt(R t_sc) of the inertia pass
constexpr int kQuarterRootAgainLarge = 78, kQuarterRootAgainSmall = 80;
constexpr int kSmallEndInsideDiameter = 81;  // set by the head callers
// The bar of the internal check (large end) and of the external one.
constexpr int kBarHeight1 = 82, kBarThickness1 = 83, kRingOutside1 = 87;
constexpr int kBarHeight2 = 84, kBarThickness2 = 85, kRingOutside2 = 86;
constexpr int kShellExternalLarge = 88, kShellExternalSmall = 92;  // t_sce with corrosion
constexpr int kConeExternalLarge = 89, kConeExternalSmall = 93;    // t_cc with corrosion
constexpr int kShellEffectiveLarge = 90, kShellEffectiveSmall = 94;  // t_e
constexpr int kConeEffectiveLarge = 91, kConeEffectiveSmall = 95;    // t_re
constexpr int kRadiusSmall = 96, kRadiusLarge = 97;  // R
constexpr int kLoadSmall = 98, kLoadLarge = 99;      // W, the axial load
constexpr int kMomentSmall = 100, kMomentLarge = 101;  // M
constexpr int kExternalXSmallHead = 105;  // x_e of a head's small-end ring
constexpr int kExternalXLargeHead = 107;  // x_e of a large-end ring of a head or the kettle
constexpr int kExternalDeltaLargeHead = 108;
constexpr int kExternalDeltaSmallHead = 109;
constexpr int kZoneFlagLarge = 110;          // -1: the zone is too short
constexpr int kZoneFlagSmall = 111;
constexpr int kExternalZoneFlagLarge = 112;
constexpr int kExternalZoneFlagSmall = 113;
constexpr int kCorrosion = 114;
// The first pass of a ring grown from nothing for the inertia.
constexpr int kFirstAreaSmall = 115, kFirstAreaLarge = 116;  // A_T
constexpr int kFirstFactorBSmall = 117, kFirstFactorBLarge = 118;
constexpr int kFirstFactorASmall = 119, kFirstFactorALarge = 120;
constexpr int kFirstShellInertiaSmall = 121, kFirstShellInertiaLarge = 122;  // I_s'
constexpr int kFirstInertiaSmall = 123, kFirstInertiaLarge = 124;            // I'
constexpr int kFirstModulusSmall = 125, kFirstModulusLarge = 126;
constexpr int kEndLoadLarge = 127, kEndLoadSmall = 128;  // q of the external check
constexpr int kLineLoadLarge = 129, kLineLoadSmall = 130;  // f
constexpr int kZoneFactorLarge = 131, kZoneFactorSmall = 132;  // 2 and 1.4
constexpr int kExternalZoneLarge = 133, kExternalZoneSmall = 134;
}  // namespace ring

// JUNCTION_RECORD (100 reals of the caller): words 1-3 P, T and the
// cylinder's corrosion; a group of 21 words for the end (5-25 a small end,
// 26-46 a large end), in the order of the offsets below; words 50-65 a copy of
// RING_RESULTS words 1-16.
namespace jr {
constexpr int kPressure = 1;
constexpr int kTemperature = 2;
constexpr int kCorrosion = 3;
constexpr int kSmallEndGroup = 5;
constexpr int kLargeEndGroup = 26;
// Offsets within a group.
constexpr int kCylinderMaterial = 0, kShellStress = 1, kShellModulus = 2, kJointEfficiency = 3, kConeMaterial = 4,
              kConeStress = 5, kConeModulus = 6, kConeEfficiency = 7, kHalfAngle = 8, kRingMaterial = 9,
              kRingStress = 10, kRingModulus = 11, kAxialLoad = 12, kRadius = 13, kLineLoad = 14, kRatio = 15,
              kDelta = 16, kShellStiffness = 17, kStiffnessRatio = 18, kRequiredArea = 19, kEffectiveArea = 20;
constexpr int kResultsCopy = 50;
}  // namespace jr

// The axial load per unit circumference of each end of a two-diameter
// shell's cone (index 1 large, 2 small): as the rings compute it, and as the
// fixed-tubesheet analysis stores it for the rings to add.
struct JunctionLoadsBlock {
    Array1<float, 2> computed;
    Array1<float, 2> from_tubesheet;
};
extern JunctionLoadsBlock JUNCTION_LOADS;

// The two-diameter shell's geometry for the rings and the shell stresses of
// the fixed-tubesheet analysis, as B_UHXKSK forms it for the running
// condition (thicknesses less that condition's corrosion allowance, inside
// diameters); the line forces of the same record are JUNCTION_LOADS.
struct KettleGeometryBlock {
    float half_angle = 0.0f;               // cone half-apex angle, degrees
    float cone_thickness = 0.0f;           // t_k
    float cone_small_diameter = 0.0f;      // D_k1, at the cylinder next to the tubesheet
    float cone_large_diameter = 0.0f;      // D_k2
    float large_cylinder_diameter = 0.0f;  // D_lc
    float large_cylinder_thickness = 0.0f; // t_lc
};
extern KettleGeometryBlock KETTLE_GEOMETRY;

// RING_CASE_TABLE: the kettle rings of each load case of the fixed-tubesheet
// analysis, one row of 40 words per case. The analysis writes words 1-4 of a
// row; the ring routines write words 5-39 (the junction record and ring
// results of both ends, see B_RESSTO).
constexpr int kRingCaseWords = 40;
constexpr int kRingCaseRows = 8;
struct RingCaseTableBlock {
    Array2<float, kRingCaseWords, kRingCaseRows> w;
};
extern RingCaseTableBlock RING_CASE_TABLE_BLOCK;

inline float& RING_CASE_TABLE(std::int64_t word, std::int64_t row) { return RING_CASE_TABLE_BLOCK.w(word, row); }
