// UTUBE_DATA: the working values and results of the ASME analysis of the
// U-tube (front, stationary) tubesheet by VIII-1 UHX-12 (B_UTSHT), which the
// stationary-tubesheet driver and the U-tube report pages of both divisions
// read after it. 2442 reals numbered from 1, in the run's units (moduli in
// the stress unit); indices, flags and material numbers are whole-number
// reals. B_UTSHT is the only writer, except the cold reference temperature,
// which the driver also sets before the call. A word no routine wrote reads 0.
//
// Per-case arrays hold (condition c 1..2, pressure combination j 1..4, load
// case k 1..7), c fastest: element (c, j, k) is word
// first + (c - 1) + 2 (j - 1) + 8 (k - 1). Condition 1 is corroded (the
// dimensions as handed in), 2 new. Only j = 1 and cases 1..4 are filled; the
// other entries stay 0.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kUtubeDataWords = 3003;
constexpr int kUtubeConditions = 2;
constexpr int kUtubeCombinations = 4;
constexpr int kUtubeCases = 7;
constexpr int kUtubeCaseWords = kUtubeConditions * kUtubeCombinations * kUtubeCases;  // 56

struct UtubeDataBlock {
    Array1<float, kUtubeDataWords> w;
    // Configuration letter: 'a' integral with shell and channel, 'b' integral
    // with the shell only, 'd' gasketed on both sides, 'e' integral with the
    // channel only; blank before the first analysis of the run.
    char configuration = ' ';
};
extern UtubeDataBlock UTUBE_DATA_BLOCK;

inline float& UTUBE_DATA(std::int64_t word) { return UTUBE_DATA_BLOCK.w(word); }

// Word of element (c, j, k) of the per-case array that starts at `first`.
constexpr std::int64_t utube_case_word(int first, std::int64_t condition, std::int64_t combination,
                                       std::int64_t load_case) {
    return first + (condition - 1) + 2 * (combination - 1) + 8 * (load_case - 1);
}
inline float& UTUBE_CASE(int first, std::int64_t condition, std::int64_t combination, std::int64_t load_case) {
    return UTUBE_DATA(utube_case_word(first, condition, combination, load_case));
}

// Words of UTUBE_DATA; a pair (conditions 1 and 2) starts at its word. The
// report pages read E, Es, Ec, Do, the configuration code, the pattern, C, the
// largest W, E*/E, A, O and N, 2S, the shell and channel allowables, SPS,s,
// SPS,c, the band and rounded lengths, the groove depths, the governing
// indices and the time-dependent flag of the channel; the driver reads S, P,
// the allowable pressures, the cold temperature and S at it.
namespace utd {
constexpr int kE = 1;                    // tubesheet modulus at T
constexpr int kEt = 2;                   // tube modulus at Tt
constexpr int kEs = 3;                   // shell modulus at Ts
constexpr int kEc = 4;                   // channel modulus at Tc
constexpr int kS = 5;                    // tubesheet allowable at T
constexpr int kSt = 6;                   // tube allowable at Tt
constexpr int kSs = 7;                   // shell allowable at Ts
constexpr int kSc = 8;                   // channel allowable at Tc
constexpr int kPsMax = 10;               // Psd,max as used
constexpr int kPtMax = 11;               // Ptd,max as used
constexpr int kTsNow = 12;               // ts of the condition being evaluated
constexpr int kTcNow = 13;               // tc likewise
constexpr int kPitch = 14;               // p
constexpr int kGivenExpansionRatio = 17; // input of the tube-expansion routine
constexpr int kGivenLessAllowances = 18; // given h less both tubesheet allowances; dt in design mode
constexpr int kHg = 19;                  // hg = hgt + hgs
constexpr int kCtTubesheet = 20;         // tubesheet corrosion allowance, tube side
constexpr int kMu = 22;                  // (p - dt) / p
constexpr int kDo = 23;                  // diameter of the outer tube limit
constexpr int kRho = 25;                 // rho of the last expansion evaluation
constexpr int kDStar = 26;               // pair: d*
constexpr int kPStar = 28;               // p*
constexpr int kMuStar = 29;              // pair: mu*
constexpr int kP = 31;                   // pressure the allowable pressures are scaled to
constexpr int kConfigurationCode = 32;   // h code 0..3
constexpr int kK = 51;                   // A / Do
constexpr int kNuStar = 52;              // nu* of the last evaluated case
constexpr int kTubesheetMaterial = 85;
constexpr int kTubeMaterial = 86;
constexpr int kTs = 87;                  // shell design temperature
constexpr int kTc = 88;                  // channel design temperature
constexpr int kDsLast = 89;
constexpr int kDt = 90;
constexpr int kTubeCount = 91;
constexpr int kPitchCopy = 92;
constexpr int kDcLast = 93;
constexpr int kTt = 94;                  // tube wall thickness
constexpr int kLargerGasket = 95;        // larger of Gs and Gc as handed in
constexpr int kPattern = 96;
constexpr int kBoltCircle = 97;          // C
constexpr int kLargestW = 98;            // largest flange load over the evaluated cases
constexpr int kShellMaterial = 99;
constexpr int kChannelMaterial = 100;
constexpr int kEStarRatio = 106;         // E*/E of the last evaluated case
constexpr int kHOverP = 107;
constexpr int kAllowableHotCorroded = 109;
constexpr int kColdTemperature = 110;
constexpr int kSCold = 111;              // S at the cold temperature
constexpr int kAllowableColdNew = 112;
constexpr int kNuS = 226;                // Poisson's ratio of the shell
constexpr int kNuC = 227;                // of the channel
constexpr int kA = 620;                  // tubesheet outside diameter
constexpr int kThicknessUsed = 1405;     // pair: h of the last pass of each condition
constexpr int kGs = 1407;
constexpr int kGc = 1408;
constexpr int kO = 1409;                 // shell-side flange load as used
constexpr int kN = 1410;                 // channel-side flange load as used
constexpr int kRhoS = 1523;
constexpr int kRhoC = 1524;
constexpr int kBetaS = 1525;
constexpr int kBetaC = 1526;
constexpr int kTwoS = 1527;              // allowable bending stress 2S
constexpr int kChannelLength = 1528;     // 1.8 sqrt(Dc tc)
constexpr int kShellLength = 1529;       // 1.8 sqrt(Ds ts)
constexpr int kShellAllowable = 1530;    // 1.5 Ss, or SPS,s
constexpr int kChannelAllowable = 1531;  // 1.5 Sc, or SPS,c
constexpr int kSpsS = 1644;              // larger of 3 Ss and 2 Sy,s
constexpr int kSpsC = 1645;
constexpr int kHgPrime = 1646;           // effective groove depth hg'
constexpr int kGoverningBendCombination = 1647;
constexpr int kPsMin = 1648;             // shell-side minimum pressure, 0 or negative
constexpr int kPtMin = 1649;             // tube-side minimum pressure
constexpr int kExpandedLength = 1650;    // ltx of the last evaluation
constexpr int kShellBand = 1652;         // corroded band thickness; 0 without a band
constexpr int kShellLengthRounded = 1653;
constexpr int kChannelLengthRounded = 1654;
constexpr int kThickenedChannel = 1655;  // tc as thickened under design option 3
constexpr int kSyS = 1656;
constexpr int kSyC = 1657;
constexpr int kShearAllowable = 1714;    // 0.8 S, or the smaller of 0.8 S and 0.533 Sy
constexpr int kLaneLimit = 1715;         // 4 Do p
constexpr int kLaneArea = 1716;          // AL
constexpr int kLaneAreaUsed = 1717;      // smaller of AL and 4 Do p
constexpr int kLaneWidth = 2555;         // UL, the pass-lane width AL is built on, at most 4 p
constexpr int kStAtT = 2054;             // tube allowable at T
constexpr int kEtAtT = 2055;             // tube modulus at T
constexpr int kTubeTemperature = 2056;   // Tt
constexpr int kTubesheetTemperature = 2057;  // T
constexpr int kHgt = 2058;               // tube-side groove depth
constexpr int kHgs = 2059;               // shell-side groove depth
constexpr int kCsTubesheet = 2060;       // tubesheet corrosion allowance, shell side
constexpr int kGoverningBendCondition = 2062;
constexpr int kDs = 2063;                // pair: Ds of conditions 1 and 2
constexpr int kTsPair = 2065;            // pair: ts
constexpr int kDc = 2067;                // pair: Dc
constexpr int kTcPair = 2069;            // pair: tc
constexpr int kShellBandPair = 2071;     // pair: band thickness, corroded and new
constexpr int kLargestBend = 2073;       // pair: largest h_bend of each condition
constexpr int kTwoSCopy = 2245;
constexpr int kThreeS = 2246;
constexpr int kGoverningCase = 2247;
constexpr int kGoverningCondition = 2248;
constexpr int kGoverningCombination = 2249;
constexpr int kShellTimeDependent = 2250;
constexpr int kChannelTimeDependent = 2251;
constexpr int kTubesheetTimeDependent = 2252;
constexpr int kJointReduction = 2253;    // expansion-joint reduction, per cent
constexpr int kReducedDs = 2254;         // (1 - percentage / 100) Ds
constexpr int kChannelLengthPair = 2255;
constexpr int kShellLengthPair = 2257;
constexpr int kRhoSPair = 2259;
constexpr int kRhoCPair = 2261;
constexpr int kBetaSPair = 2263;
constexpr int kBetaCPair = 2265;
constexpr int kRhoPair = 2267;
constexpr int kExpandedLengthPair = 2269;
constexpr int kConeValue1 = 2271;        // cone: array 21 + 2 x array 26 of slot 118
constexpr int kConeValue2 = 2272;        // cone: its length, array 25 of slot 118
constexpr int kConeLengthPair = 2273;

// First words of the per-case arrays.
constexpr int kHShear = 114;             // thickness needed for shear
constexpr int kMts = 170;                // moment on the unperforated rim from the pressures
constexpr int kLambdaS = 228;
constexpr int kDeltaSPs = 284;           // deltas Ps
constexpr int kOmegaSPs = 340;           // omegas Ps
constexpr int kLambdaC = 396;
constexpr int kDeltaCPt = 452;
constexpr int kOmegaCPt = 508;
constexpr int kF = 564;
constexpr int kMStar = 621, kMp = 677, kMo = 733, kM = 789;  // the moments M*, Mp, Mo and M
constexpr int kSigma = 845;              // tubesheet bending stress
constexpr int kSigmaSm = 901, kSigmaSb = 957, kSigmaS = 1013;   // shell: membrane, bending and total stress
constexpr int kSigmaCm = 1069, kSigmaCb = 1125, kSigmaC = 1181;  // channel: the same
constexpr int kHBend = 1237;             // thickness needed for bending, with hg'
constexpr int kEsCase = 1293;            // shell modulus of the case
constexpr int kEcCase = 1349;            // channel modulus of the case
constexpr int kPsCase = 1411;
constexpr int kPtCase = 1467;
constexpr int kKs = 1532;
constexpr int kKc = 1588;
constexpr int kTau = 1658;
constexpr int kDeltaS = 1718;
constexpr int kDeltaC = 1774;
constexpr int kOmegaS = 1830;
constexpr int kOmegaC = 1886;
constexpr int kDeltaSFirst = 1942;       // deltas before any elastic-plastic repetition
constexpr int kDeltaCFirst = 1998;
constexpr int kLShear = 2077;
constexpr int kDeltaP = 2133;            // |Ps - Pt|
constexpr int kPShear = 2189;            // 3.2 S mu h / Do
// The perforated plate's constants of each case, so that a page prints those
// its F, moments and stresses were formed with (the thickness, and so h/p,
// E*/E and nu*, differ between the corroded and new conditions).
constexpr int kEStarRatioCase = 2275;
constexpr int kNuStarCase = 2331;
constexpr int kHOverPCase = 2387;
// The total stress of the pass whose modulus reduction E sqrt(1.5 S / sigma)
// a case took (UHX-12.5.10 elastic-plastic step), shell and channel per case;
// 0 for a case not reduced.
constexpr int kSigmaSReducedFrom = 2443;
constexpr int kSigmaCReducedFrom = 2499;
// The operands of each case's shell and channel stress as the pass that
// computed the stress formed them (UHX-12.5.10: an elastic-plastic repeat
// changes k, delta and Mp but leaves the stress of the pass before): the
// pages print these beside the stress.
constexpr int kKsOfShellStress = 2556;
constexpr int kDeltaSOfShellStress = 2612;
constexpr int kMpOfShellStress = 2668;
constexpr int kKcOfChannelStress = 2724;
constexpr int kDeltaCOfChannelStress = 2780;
constexpr int kMpOfChannelStress = 2836;
// The pass of each case's shell and channel stress, by the moduli it took:
// 0 both as given (elastic), 1 the shell's reduced, 2 the channel's
// reduced, 3 both reduced. The pages name it beside the stress.
constexpr int kShellStressPass = 2892;
constexpr int kChannelStressPass = 2948;
}  // namespace utd
