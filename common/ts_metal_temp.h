// TS_METAL_TEMP_DATA: the tubesheet metal temperature of the ASME tubesheet
// analyses (B_TSPREP) as the tubesheet report pages read it: 43 words of the
// last call, then ten tables of one entry per load case 1..13, then the
// tubesheet temperature the calling analysis uses. All single-precision reals
// in the run's units; the report pages of the floating-head analysis call the
// block TSPREP_DATA.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kTsMetalTempWords = 43;
constexpr int kTsMetalTempCases = 13;
constexpr int kTsMetalTempTables = 10;

// Words of the block.
namespace tmt {
constexpr int kTubesheetDesignTemp = 1;    // ZTYP(slot::kTubesheetShellSide), the tubesheet design temperature
constexpr int kTubesOwnTemp = 2;           // ZDIMG(comp::kTubes), the tubes' own design temperature; 0 not given
constexpr int kShellDesignTemp = 3;        // ZNO(slot::kShellSide)
constexpr int kTubeDesignTemp = 4;         // ZNO(slot::kTubeSide)
constexpr int kShellFurtherTemp = 5;       // ZDIMD(slot::kShellSide)
constexpr int kTubeFurtherTemp = 6;        // ZDIMD(slot::kTubeSide)
constexpr int kShellFilm = 7;              // hs
constexpr int kTubeFilm = 8;               // ht
constexpr int kShellFluidTemp = 9;         // Ts used
constexpr int kTubeFluidTemp = 10;         // Tt used
constexpr int kShellFilmCopy = 11;         // hs
constexpr int kTubeFilmCopy = 12;          // ht
constexpr int kMeanDesignTemp = 13;
constexpr int kConductivity = 14;          // k
constexpr int kUnitSystem = 15;            // ZTKS(slot::kShellSide)
constexpr int kLengthConverted = 16;       // L: h in ft (US) or m
constexpr int kTubeInsideDiameter = 17;    // di
constexpr int kTubeInsideDiameter2 = 18;   // di again
constexpr int kPitch = 19;                 // p
constexpr int kPattern = 20;               // layout pattern code
constexpr int kHeatedPerimeter = 21;       // P (At of the report)
constexpr int kLigamentArea = 22;          // A (Ap of the report)
constexpr int kConductance = 23;           // k/L
constexpr int kFinParameter = 24;          // m (G of the report)
constexpr int kFinRatio = 25;              // M = P/(A m)
constexpr int kFinTipFactor = 26;          // Phi
constexpr int kFinFactor = 27;             // F (Lambda of the report)
constexpr int kT1 = 28;
constexpr int kT2 = 29;
constexpr int kMaxT1T2 = 30;
constexpr int kFinMeanTemp = 31;           // Tm
constexpr int kShellInletTemp = 32;        // 32..35 as input items 167..170: shell inlet,
constexpr int kTubeInletTemp = 33;         // tube-side inlet,
constexpr int kShellOutletTemp = 34;       // shell outlet
constexpr int kTubeOutletTemp = 35;        // and tube-side outlet temperature
constexpr int kT3 = 36;
constexpr int kT4 = 37;
constexpr int kMaxT3T4 = 38;
constexpr int kFloatingHeadFirst = 39;     // 39-42: filled by the floating-head analysis
constexpr int kThickness = 43;             // h as passed

// Tables of one entry per load case.
constexpr int kCaseMeanTemp = 1;           // (Ts + Tt)/2
constexpr int kCaseShellFluid = 2;         // Ts
constexpr int kCaseTubeFluid = 3;          // Tt
constexpr int kCaseT2 = 4;
constexpr int kCaseT1 = 5;
constexpr int kCaseMaxT1T2 = 6;
constexpr int kCaseT3 = 7;
constexpr int kCaseT4 = 8;
constexpr int kCaseMaxT3T4 = 9;
constexpr int kCaseExpansionTemp = 10;     // the temperature for expansion returned
}  // namespace tmt

struct TsMetalTempBlock {
    Array1<float, kTsMetalTempWords> w;
    // Element (case, table); the case runs fastest, as the tables follow one
    // another in the block.
    Array2<float, kTsMetalTempCases, kTsMetalTempTables> cases;
    // The tubesheet temperature the calling analysis uses (the word after the
    // last table, which the analyses also reach as its element 14).
    float temperature_used = 0.0f;
    // Tm, the fin mean metal temperature, of each load case, for its page.
    Array1<float, kTsMetalTempCases> fin_mean_case;
};
extern TsMetalTempBlock TS_METAL_TEMP_DATA;
inline TsMetalTempBlock& TSPREP_DATA = TS_METAL_TEMP_DATA;

inline float& TS_METAL_TEMP(std::int64_t word) { return TS_METAL_TEMP_DATA.w(word); }
inline float& TS_METAL_TEMP_CASE(std::int64_t table, std::int64_t load_case) {
    return TS_METAL_TEMP_DATA.cases(load_case, table);
}
