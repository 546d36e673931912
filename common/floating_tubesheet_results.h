// The result blocks of the floating-head tubesheet analysis (ASME VIII-1
// UHX-14, VIII-2 4.18): the per-case results the report pages read
// (FLOATING_TUBESHEET_RESULTS) and the governing-case values the tubesheet
// MAWP collector reads (FLOATING_MAWP_DATA). Single-precision reals in the
// run's units; counts and flags are reals holding whole numbers.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// FLOATING_TUBESHEET_RESULTS: 70 arrays of 64 reals, each indexed (analysis
// slot q = 1..4, side s = 1..2, load case k = 1..8), q fastest. Only slot 1 is
// filled; slots 2-4 stay 0. Then three configuration letters.
constexpr int kFloatingResultArrays = 70;
constexpr int kFloatingResultWords = 64;
constexpr int kFloatingSlots = 4;
constexpr int kFloatingCases = 8;

// Word of element (slot, side, case) of an array.
constexpr std::int64_t floating_result_word(std::int64_t slot, std::int64_t side, std::int64_t load_case) {
    return slot + 4 * (side - 1) + 8 * (load_case - 1);
}

// Arrays of the block (6-11, 20, 25 and 26 are reserved).
namespace ftr {
constexpr int kShellPressure = 1;        // Ps of the case
constexpr int kTubePressure = 2;         // Pt of the case
constexpr int kGamma = 3;                // gamma (0 with a shell band)
constexpr int kShellThermal = 4;         // Y
constexpr int kChannelThermal = 5;       // X
constexpr int kEffectivePressure = 12;   // Pe
constexpr int kQ3 = 13;
constexpr int kFmMax = 14;               // Fm,max
constexpr int kHgPrime = 15;             // hg'
constexpr int kBendingStress = 16;       // sigma of the tubesheet
constexpr int kBendingAllowable = 17;
constexpr int kShearStress = 18;         // tau
constexpr int kShearAllowable = 19;      // tau max
constexpr int kFs = 21;                  // tube buckling factor of safety
constexpr int kTubeStressOuter = 22;     // sigma t,o
constexpr int kTubeAllowable = 23;
constexpr int kFtMax = 24;               // allowable tube buckling stress
constexpr int kShellMembrane = 27;       // sigma s,m
constexpr int kShellBending = 28;        // sigma s,b
constexpr int kChannelMembrane = 29;     // sigma c,m
constexpr int kChannelBending = 30;      // sigma c,b
constexpr int kChannelStress = 31;       // sigma c
constexpr int kShellStress = 32;         // sigma s
constexpr int kShellAllowable = 33;
constexpr int kChannelAllowable = 34;
constexpr int kShellFactor = 35;         // facts
constexpr int kChannelFactor = 36;       // factc
constexpr int kShellModulusStar = 37;    // Es*
constexpr int kChannelModulusStar = 38;  // Ec*
constexpr int kRimTerm = 39;             // the rim term of record word 68
constexpr int kPhi = 40;
constexpr int kQ1 = 41;
// The elastic-plastic step of a design case: the elastic bending stress of
// the wall its factor fact = 1.4 - 0.4 |sigma b| / S* came from, and S*
// (0 where the case formed no factor).
constexpr int kShellBendingElastic = 42;
constexpr int kChannelBendingElastic = 43;
constexpr int kShellLimitYield = 44;     // S*s = min(Sy,s, SPS,s / 2)
constexpr int kChannelLimitYield = 45;   // S*c
constexpr int kRequiredBending = 46;     // hreq
constexpr int kRequiredShear = 47;       // hshear
constexpr int kThickness = 48;           // h evaluated
constexpr int kQ2 = 49;
constexpr int kF = 50;
constexpr int kShellKs = 51;             // ks
constexpr int kChannelKc = 52;           // kc
constexpr int kShellLambda = 53;         // lambda s
constexpr int kChannelLambda = 54;       // lambda c
constexpr int kShellDelta = 55;          // delta s (case-1 entries)
constexpr int kChannelDelta = 56;        // delta c
constexpr int kShellOmega = 57;          // omega s
constexpr int kChannelOmega = 58;        // omega c
constexpr int kShellOmegaStar = 59;      // omega s*
constexpr int kChannelOmegaStar = 60;    // omega c*
constexpr int kTubeStressMin = 61;       // sigma t,min over the x-scan
constexpr int kTubeStressMax = 62;       // sigma t,max
constexpr int kFqMin = 63;
constexpr int kFqMax = 64;
constexpr int kTubeStress1 = 65;         // sigma t,1
constexpr int kTubeStress2 = 66;         // sigma t,2
constexpr int kXFqMin = 67;              // x of Fq,min
constexpr int kXFqMax = 68;              // x of Fq,max
constexpr int kTubeLoad = 69;            // abs(Wt), front tubesheet only
constexpr int kRequiredBending2S = 70;   // hreq against 2 S
}  // namespace ftr

// Letters of the configuration ("a", "b", "d", "e" front; "A" to "D" rear);
// a blank is no letter.
constexpr char kNoFloatingLetter = ' ';

// The operands of the shear allowable tau max = MIN(0.8 S, 0.533 Sy) as the
// analysis took them for a group of cases: S and Sy with the temperature
// both were taken at (Sy 0: none, tau max is 0.8 S).
struct FloatingShearOperands {
    float S = 0, Sy = 0, temperature = 0;
};

struct FloatingTubesheetResultsBlock {
    Array1<Array1<float, kFloatingResultWords>, kFloatingResultArrays> arrays;
    // (side 1 front, 2 rear; group 1 cases 1-4, 2 cases 5-8), for the pages.
    Array2<FloatingShearOperands, 2, 2> shear_operands;
    char front_letter = kNoFloatingLetter;
    char rear_letter = kNoFloatingLetter;
    char analysed_letter = kNoFloatingLetter;  // the tubesheet analysed last (the report pages also set it)
};
extern FloatingTubesheetResultsBlock FLOATING_TUBESHEET_RESULTS;

// Element (slot, side, case) of array `array`.
inline float& FTR(int array, std::int64_t slot, std::int64_t side, std::int64_t load_case) {
    return FLOATING_TUBESHEET_RESULTS.arrays(array)(floating_result_word(slot, side, load_case));
}

// FLOATING_MAWP_DATA: 21 words for the tubesheet MAWP collector. A pair
// holds the front in its first word, the rear in its second.
constexpr int kFloatingMawpWords = 21;

namespace fmd {
constexpr int kThickness = 1;              // h, the current tubesheet thickness
constexpr int kTubeSideCorrosion = 2;      // ct
constexpr int kShellSideCorrosion = 3;     // cs'
constexpr int kShellPressure = 4;          // Ps of the governing case
constexpr int kTubePressure = 5;           // Pt of the governing case
constexpr int kBendingStress = 6;          // pair: sigma of the governing case
constexpr int kEffectiveLigament = 8;      // pair: mu*
constexpr int kFmMax = 10;                 // pair: Fm,max of the governing case
constexpr int kHPrime = 12;                // pair: h'
constexpr int kBendingAllowable = 14;      // pair: sigma allowable of the governing case
constexpr int kAo = 16;
constexpr int kDesignAllowable = 17;       // S of the tubesheet (design)
constexpr int kReferenceAllowable = 18;    // S at the reference temperature
constexpr int kHgPrime = 19;               // hg'
constexpr int kRhoS = 20;                  // pair: rho s
}  // namespace fmd

struct FloatingMawpDataBlock {
    Array1<float, kFloatingMawpWords> w;
};
extern FloatingMawpDataBlock FLOATING_MAWP_DATA_BLOCK;

inline float& FLOATING_MAWP_DATA(std::int64_t word) { return FLOATING_MAWP_DATA_BLOCK.w(word); }

// The checks of the floating-head tubesheet analysis.
enum class FloatingCheck { kNone, kBending, kShear, kTubeStress, kTubeBuckling, kShell, kChannel, kTubeJoint };

// One side's pressure rating of a floating-head tubesheet as built, found by
// running the analysis of the plate built again at trial design pressures
// of that side (the other side at its own): the largest pressure at which
// every check of every case it evaluates passes.
struct FloatingPressureRating {
    float design = 0;          // the side's design pressure
    float mawp = 0;            // the largest pressure found to pass, rounded down to the report's step
    float failing = 0;         // the least pressure found to fail (0: none up to the cap)
    FloatingCheck check = FloatingCheck::kNone;  // the check failing there
    std::int64_t load_case = 0;                  // its case
    int runs = 0;              // analyses run
    bool capped = false;       // passes at the cap, the rating is the cap
    bool none_passes = false;  // fails down to the step
};
struct FloatingRating {
    bool rated = false;
    std::int64_t cases = 0;    // the cases the analysis evaluates, case k as bit k - 1
    float step = 0;            // the search's resolution, the report's step of a pressure
    FloatingPressureRating shell, tube;
    // The MAP of each side: the same search, the exchanger new at the test
    // temperature (no allowances, every temperature the test's).
    FloatingPressureRating shell_map, tube_map;
};

// The MAWP and MAP of each floating-head tubesheet as built (B_TSMAWP),
// which its report page prints. The MAWP of each side is its rating (above,
// set by the tubesheet driver once the plates are built), the MAP its
// rating new at the test temperature (shell_map, tube_map). The design
// cases' margins at the plate built: factor = least over the cases of
// min(sigma,all/|sigma|, tau,max/|tau|); cold_factor the same with sigma x
// (h'/(h' + ct + cs'))^2, tau x h/(h + ct + cs') and the allowables times S
// at the test temperature over S, the new plate's (an estimate the MAP no
// longer takes: a wall or joint check may set it).
struct FloatingBuiltMawp {
    float thickness = 0;       // h, the plate built less its allowances
    float allowances = 0;      // ct + cs'
    float room_ratio = 0;      // S at the test temperature / S
    float factor = 0, governing_case = 0;
    float cold_factor = 0, cold_case = 0;
    float ratio[4] = {0, 0, 0, 0};       // each design case's least ratio at the plate built (0: none)
    float cold_ratio[4] = {0, 0, 0, 0};  // the same on the new plate at the test temperature
    float shell_pressure = 0, tube_pressure = 0;  // Ps,d and Pt,d of the design cases
    float map_shell = 0, map_tube = 0;
    FloatingRating rating;
};
struct FloatingBuiltMawpBlock {
    FloatingBuiltMawp side[2];  // front, rear
};
extern FloatingBuiltMawpBlock FLOATING_BUILT_MAWP;

