// The words of COMPONENT_RECORD records 1-3 as the ASME fixed-tubesheet
// analysis (VIII-1 UHX-13) keeps them for the load case in hand and stores
// them, with records 4 and 5, as sections 15 (front) and 16 (rear) for the
// corroded condition and 120 and 121 for the uncorroded one; the case
// snapshots have the same layout. Each name is the word's index in
// COMPONENT_RECORD, 100 (r - 1) + w for word w of record r; words that are
// read together share a line. Words not named are not written by the
// analysis. Lengths, pressures, stresses, moduli and temperatures in the run's
// units; expansion coefficients per degree.
#pragma once

#include "common/component_store.h"

namespace uxr {
enum Word : int {
    // Record 1.
    kDStar = 1,                           // d*, effective tube hole diameter
    kTubeOd = 2, kTubeWall = 3,           // d_t, t_t
    kTubeModulus = 4,                     // E_t at the tube design temperature
    kTubesheetModulus = 5,                // E in use
    kRho = 6,                             // rho, expanded depth ratio
    kTubeAllowable = 7, kTubesheetAllowable = 8,  // S_t, S
    kAo = 9,                              // a_o
    kRo = 10,                             // r_o = (D_o - d_t)/2
    kPStar = 11,                          // p*
    kLaneWidth = 12,                      // U_L
    kMuStar = 13,                         // mu*
    kR1W14 = 14,                          // as passed
    kXs = 15, kXt = 16,                   // x_s, x_t
    kPitch = 17,                          // p
    kRd = 18,                             // R_D
    kAs = 19, kAc = 20,                   // a_s, a_c
    kGc = 21,                             // G_c
    kShellThk = 22,                       // t_s in use (the band's when a band is in use)
    kChannelThk = 23,                     // t_c in use
    kDs = 24, kDc = 25,                   // D_s, D_c of the condition
    kEStarRatio = 26,                     // E*/E
    kNuStar = 27,                         // nu*
    kRhoS = 28,                           // rho_s = a_s/a_o
    kKs = 29, kKt = 30,                   // K_s, K_t
    kRhoC = 31,                           // rho_c = a_c/a_o
    kNt = 32,                             // N_t
    kEs = 33,                             // E_s in use
    kNuSOfPs = 34,                        // nu_s P'_s was formed with (nu*_s of a two-diameter shell)
    kBetaS = 35, kBetaC = 36,
    kTubeLengthNet = 37,                  // Q - 2 c1 - 2a (Q - 2a uncorroded)
    kJ = 38, kKj = 39,
    kNuS = 40, kNuC = 41, kNuT = 42,
    kLambdaS = 43, kLambdaC = 44,
    kShellOd = 45,                        // D_s + 2 t_s
    kWj = 46,
    kZero47 = 47,
    kEStar = 48,                          // E* = E x E*/E
    kAlphaT = 49, kTempB = 50,            // alpha_t,m and its temperature
    kAlphaS = 51, kTempA = 52,            // alpha_s,m and its temperature
    kPt = 53, kPs = 54,
    kPsi1 = 55, kPsi2 = 56,
    kU = 57,
    kTStarS = 58, kTStarC = 59,
    kXAtFm = 60,
    kH = 61,                              // h of the case
    kXa = 62,
    kTRim = 63,                           // T'_R
    kMu = 64,                             // (p - d_t)/p
    kEc = 65,                             // E_c in use
    kGamma = 66,
    kNu = 67,                             // tubesheet Poisson's ratio
    kLambdaSc = 68,
    kOmegaHatS = 69, kOmegaHatC = 70, kOmegaHatStarS = 71,
    kTubesheetOutside = 72,               // A, tubesheet outside diameter: tfl::kFrontOutside or kRearOutside
    kShellMetalMean = 73, kChannelMetalMean = 74,  // T'_s, T'_c
    kOmegaHatStarC = 75,
    kZa = 76,
    kFmMax = 77,
    // A cone welded to the tubesheet as channel: its coefficients C1 to C4,
    // C6 of the pass and of the rotation coefficient omega_c (the elastic
    // pass's), and cos alpha_k of its membrane stress.
    kConeC1 = 78, kConeC2 = 86, kConeC3 = 88, kConeC4 = 89,
    kBoltCircle = 79,                     // C
    kGammaB = 80,
    kPhi = 81,
    kZd = 82, kZv = 83, kZm = 84,
    kQ1 = 85,
    kTsRise = 87,                         // tubesheet metal temperature less ambient
    kAlphaPrime = 90,                     // alpha' at T'
    kAlphaShellMetal = 91,                // shell (or band) at T'_s
    kAlphaChannelMetal = 92,              // channel at T'_c
    kAlphaChannelDesign = 93,             // channel at the tube-side design temperature
    kAlphaTsDesign = 94,                  // tubesheet at its design temperature
    kPStarC = 95, kPStarS = 96,
    kPsi1AtFm = 97, kPsi2AtFm = 98, kQmAtFm = 99, kQvAtFm = 100,

    // Record 2.
    kQ2 = 101,
    kConeC6 = 102, kConeC6Omega = 103, kConeCos = 146,
    kQz1 = 104, kQz2 = 105,
    kPe = 107,
    kSigmaAll = 108,
    kQ3 = 109,
    kSigma = 110,
    kHLessGroove = 111,
    kTubeTensionFactor = 112,
    kFto = 113,
    kTubeTensionAllowable = 114,
    kTubeYield = 115,                     // S_y,t
    kTubeSpanUsed = 106,                  // l, the governing unsupported span of k l
    kBucklingLength = 116,                // k l
    kEndFixityUsed = 117,                 // k, its end-condition factor
    kCtBuck = 118,                        // sqrt(2 pi^2 E_t / S_y,t)
    kRt = 119,                            // tube radius of gyration
    kFtSl = 120,                          // k l / r_t
    kFs = 121,
    kStb = 122,
    kOne = 123,                           // 1
    kStbEuler = 124, kStbJohnson = 125,
    kXa4Term = 126,
    kSigmaSm = 127, kSigmaSb = 128, kSigmaS = 129, kSigmaSAll = 130,
    kSigmaCm = 131, kSigmaCb = 132, kSigmaC = 133, kSigmaCAll = 134,
    kChannelYield = 135, kShellYield = 136,
    kTsMaterial = 137, kTubeMaterial = 138,
    kTsTemp = 139,
    kShellTemp = 140,                     // shell-side design temperature
    kTubeSideTemp = 141, kTubeDesignTemp = 142,
    kLayout = 143, kConfig = 144,
    kWStar = 145,
    kTempBCopy = 147,
    kTau = 148, kTauAll = 149,
    kSigmaTo = 150,
    kShellMaterial = 151, kChannelMaterial = 152,
    kHOverP = 153,
    kShellMetal = 154, kTubeMetal = 155,  // T_s,m, T_t,m
    kTPrime = 156,                        // T' for alpha'
    kKst = 157,
    kShellLength = 158,                   // L between the tubesheets
    kGovCase = 159,
    kGrooveDepth = 160,
    kTubeSideCa = 161,                    // c_t of the tubesheet
    kExpandedLength = 162,                // FLANGE_INPUT word 109
    kBandMaterial = 163,
    kBandThk = 164,                       // t_s,1 in use (0 = no band)
    kBandLength = 165, kBandModulus = 166, kBandAlpha = 167, kBandMinLength = 168,
    kAmbient = 169,                       // T_a
    kKsBand = 170,
    kGammaBand = 173,
    kShellAllowable = 175, kChannelAllowable = 176,  // in use (the shell's is the band's with a band)
    kHNom = 177,
    kSd = 178,                            // S at the design temperature
    kSAmbient = 179,
    kShellLengthCopy = 180,
    kEtCase = 181,
    kPOmega = 182, kPW = 183, kPRimHat = 184, kPGamma = 185,
    kPtPrime = 186, kPsPrime = 187,
    kFmAtMax = 188,
    kShellThkMain = 189,                  // t_s away from the band
    kEsMain = 190,
    kShellAllowableMain = 191,
    kBandAllowable = 192,
    kEsStar = 193, kEcStar = 194,         // E*_s = E_s fact_s, E*_c = E_c fact_c
    kFactS = 195, kFactC = 196,
    kSStarS = 197, kSStarC = 198,
    kSpsS = 199, kSpsC = 200,

    // Record 3.
    kMaxThkFactor = 201,
    kDesignFactor = 202,                  // 1.5
    kFps = 203,
    kFactorInUse = 204,                   // factor of the allowable in use: written by the report
    kSigmaFactor = 205,
    kConfigCopy = 206,
    kTd = 207,                            // tubesheet metal temperature of the case
    kDo = 208,
    kGrooveEffective = 209,
    kKsSmall = 210, kKcSmall = 211,
    kKRatio = 212,                        // K = A/D_o
    kF = 213,
    kSps = 214,                           // twice the tubesheet yield in use
    kGs = 215,                            // G_s, shell-side gasket diameter (configuration 4 with a shell flange)
    kGcCopy = 216,
    kShellSideCa = 217,                   // c_s of the tubesheet
    kBandYield = 218,
    kSpsS1 = 219,
    kShellAlpha = 220, kBandAlphaCopy = 221,
    kG1 = 222,
    kLaneLimit = 223,                     // 4 D_o p
    kLaneArea = 224,
    kAl = 225,                            // A_L
    kPRim = 226,
    kDeltaS = 227, kDeltaC = 228,
    kOmegaS = 229, kOmegaStarS = 230, kOmegaC = 231, kOmegaStarC = 232,
    kDj = 233,
    kTubeModulusAtTs = 234,
    kKsMain = 235,
    kTubeAllowableAtTs = 236,
    kShellLabel = 237, kChannelLabel = 238,
    kFtMin = 239, kSigmaTMin = 240,
    kTubeProjection = 241,
    kAllowSecond = 242,                   // second result of B_TSALLOW
    kHReqCorroded = 243, kHReqUncorroded = 244,
    kShellCa = 245, kChannelCa = 246,
    kDsCorroded = 247, kDcCorroded = 248,
    kDsInput = 249, kDcInput = 250,
    kShellThkUncorroded = 251, kChannelThkUncorroded = 252,
    kShellThkInput = 253, kChannelThkInput = 254,
    kBandThkNet = 255, kBandThkGiven = 256,
    kHCorroded = 257, kHUncorroded = 258,
    kSigmaTMax = 259, kSigmaT1 = 260, kSigmaT2 = 261,
    kFtMax = 262,
    kGovVar = 263,
    kPs2 = 264, kPt2 = 265,               // second shell-side (not positive) and tube-side design pressures
    kZw = 266,
    kFtoTerm = 267,                       // 3.25 - 0.5 F_t,o
    kConst125 = 268, kConst2 = 269,
    kAAtFq = 270, kBAtFq = 271, kFqMax = 272, kFqAtMax = 273, kXAtFq = 274,
    kTau1 = 275,
    kGammaMax = 276,
    kSLim = 277,
    kSigmaTAbsMax = 278, kSigmaTc = 279,
    kWtMax = 280, kWtMaxCopy = 281,
    kReducedB = 282, kReductionP = 283,
    kCt = 284,
    kZwTerm = 285, kZdTerm = 286,
    kW1 = 287, kW2 = 288, kWMax = 289,
    kShellArea = 290,                     // pi (r_o^2 - r_i^2)
    kSigmaSmAll = 291, kSigmaSmMain = 292,
    kSsb = 293,
    kSigma1 = 294,
    kSigmaK1 = 295, kSigmaK2 = 296,
    kSigmaLc = 297,
    kChannelMetalOperating = 298,
    kSideMaterialAllowable = 299,         // of ZMAT(component + 4), the cladding
};
}  // namespace uxr

inline float& UHX_REC(int word) { return COMPONENT_RECORD(word); }
