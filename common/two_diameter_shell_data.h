// The two-diameter shell of a fixed-tubesheet exchanger (shell type code 60)
// as the ASME fixed-tubesheet analysis last formed it: the stiffness,
// expansion and Poisson's-ratio values of B_UHXKSK, the applicability flag of
// B_UHXLIM with the two diameters it compared, and per analysis condition (1 corroded, 2 uncorroded) a pair of
// each value, for the fixed-tubesheet report pages of both divisions.
//
// Lengths in the run's length unit, stiffnesses in force per length, moduli
// in the stress unit, expansion coefficients per degree.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kTwoDiameterWords = 43;
constexpr int kTwoDiameterPairs = 34;

struct TwoDiameterShellBlock {
    Array1<float, kTwoDiameterWords> w;
    // (condition, value): element 1 condition 1, element 2 condition 2.
    Array2<float, 2, kTwoDiameterPairs> pairs;
};
extern TwoDiameterShellBlock TWO_DIAMETER_SHELL_BLOCK;

inline float& TWO_DIAMETER_SHELL(std::int64_t word) { return TWO_DIAMETER_SHELL_BLOCK.w(word); }
inline float& TWO_DIAMETER_PAIR(std::int64_t value, std::int64_t condition) {
    return TWO_DIAMETER_SHELL_BLOCK.pairs(condition, value);
}

// Words of TWO_DIAMETER_SHELL. Some values stand twice; both words are kept
// because the report pages read each of them by number.
namespace tds {
constexpr int kConeLength = 1;            // La
constexpr int kLargeLength = 2;           // Lb
constexpr int kEndLength = 3;             // Ls = Ls0 + c
constexpr int kConeStiffness = 4;         // Kc
constexpr int kLargeStiffness = 5;        // Kb
constexpr int kEndStiffness = 6;          // Ke
constexpr int kShellStiffness = 7;        // Ks, a whole number
constexpr int kTubeLength = 8;            // Lt
constexpr int kTubeTemperature = 9;       // Tt
constexpr int kReferenceTemperature = 10; // Ta
constexpr int kShellTemperature = 11;     // Ts
constexpr int kTubeLength2 = 12;
constexpr int kLargeModulus = 13;         // Eb
constexpr int kConeModulus = 14;          // Ec
constexpr int kConeLength2 = 15;
constexpr int kLargeLength2 = 16;
constexpr int kEndLength2 = 17;
constexpr int kConeAngle = 18;            // half-apex angle, degrees
constexpr int kConeExpansion = 19;        // alpha c
constexpr int kLargeExpansion = 20;       // alpha b
constexpr int kEndExpansion = 21;         // alpha e
constexpr int kCorrosion = 22;            // c of the condition
constexpr int kConeThickness = 23;        // tc
constexpr int kConeLargeOutside = 24;     // cone outside diameter at its large end
constexpr int kConeLargeInside = 25;      // Dl
constexpr int kConeSmallInside = 26;      // Dc
constexpr int kLargeInside = 27;          // Db
constexpr int kLargeThickness = 28;       // tb
constexpr int kDifferentialExpansion = 29;  // gamma
constexpr int kEndInside = 30;            // Ds
constexpr int kEndThickness = 31;         // ts
constexpr int kEndModulus = 32;           // Es
constexpr int kEndArea = 33;              // As = Ds (Ds + ts)
constexpr int kLargeArea = 34;            // Ab = Db (Db + tb)
constexpr int kConeDiameterStep = 35;     // d = Dl - Dc
constexpr int kEffectivePoisson = 36;     // nu*s
constexpr int kLargePoisson = 37;         // nu b
constexpr int kConePoisson = 38;          // nu c
constexpr int kLargeAllowable = 39;       // allowable stress of the large cylinder (127)
constexpr int kConeAllowable = 40;        // allowable stress of the cone (126)
constexpr int kWithinLimits = 41;         // B_UHXLIM: 1 within the limits, 0 not
constexpr int kLimitLargeInside = 42;     // B_UHXLIM: the large inside diameter it compared (uncorroded)
constexpr int kLimitSmallInside = 43;     // B_UHXLIM: the small inside diameter it compared (uncorroded)
}  // namespace tds

// Values of TWO_DIAMETER_PAIR, in their order.
namespace tdp {
constexpr int kConeThickness = 1, kEndThickness = 2, kConeLargeInside = 3, kConeSmallInside = 4,
              kLargeInside = 5, kLargeThickness = 6, kEndInside = 7, kLargeLength = 8, kConeStiffness = 9,
              kLargeStiffness = 10, kEndStiffness = 11, kShellStiffness = 12, kDifferentialExpansion = 13,
              kEndArea = 14, kLargeArea = 15, kConeDiameterStep = 16, kEffectivePoisson = 17,
              kShellStiffness2 = 18, kTubeLength = 19, kConeLength = 20, kLargeLength2 = 21, kEndLength = 22,
              kDifferentialExpansion2 = 23, kEndInside2 = 24, kEndThickness2 = 25, kEndModulus = 26,
              kEndArea2 = 27, kLargeArea2 = 28, kConeDiameterStep2 = 29, kEffectivePoisson2 = 30,
              kLargePoisson = 31, kConePoisson = 32, kLargeAllowable = 33, kConeAllowable = 34;
}  // namespace tdp
