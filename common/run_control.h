// RUN_CONTROL: the run words shared by every module, 632 reals numbered from 1.
// Codes and counts are whole-number reals. Words 101..300 hold record 1 of the
// standard label file and words 301..628 the standard material tables.
#pragma once

#include "common/fixed_array.h"

constexpr int kRunControlWords = 632;

struct RunControlBlock {
    Array1<float, kRunControlWords> w;
};
extern RunControlBlock RUN_CONTROL_BLOCK;

inline float& RUN_CONTROL(std::int64_t word) { return RUN_CONTROL_BLOCK.w(word); }

// Named words.
namespace rc {
constexpr int kRound1 = 1;              // 1/16 in, 1 mm
constexpr int kRound2 = 2;              // 1/8 in, 3 mm
constexpr int kRunMode = 4;
constexpr int kRound5 = 5;              // 1/32 in, 1 mm
constexpr int kRound6 = 6;              // 5/16 in, 8 mm
constexpr int kRound7 = 7;              // 3/8 in, 9 mm
constexpr int kSsVacuum = 8;
constexpr int kTsVacuum = 9;
constexpr int kCurrentComponent = 10;
constexpr int kUnitSystem = 11;
constexpr int kFlangeWord = 12;
constexpr int kRound13 = 13;            // 9/32 in, 7 mm
constexpr int kRound14 = 14;            // 2 in, 50 mm
constexpr int kRound16 = 16;            // 1/2 in, 10 mm
constexpr int kExchangerTypeCopy = 18;
constexpr int kRound19 = 19;            // 3/16 in, 5 mm
constexpr int kRound20 = 20;            // 1/4 in, 6 mm
constexpr int kRound21 = 21;            // 1/2 in, 12 mm
constexpr int kOutputMode = 22;
constexpr int kRunStateWord = 22;       // the same word under run set-up's name
constexpr int kCalcDriverWord = 23;
constexpr int kCodeFamily = 24;
constexpr int kPageWord = 29;           // running page number
constexpr int kTableUnitFirst = 31;     // 31..36
constexpr int kRound38 = 38;            // 1 in, 25 mm
constexpr int kOutputDriverWord = 39;
constexpr int kLocalLoadWord = 40;
constexpr int kReportCounter = 41;      // output passes; never reset
constexpr int kTubesheetWord = 44;
constexpr int kSsDesignPressure = 70;
constexpr int kTsDesignPressure = 71;
constexpr int kSsTestPressure = 72;
constexpr int kTsTestPressure = 73;
constexpr int kSsExternalPressure = 74;
constexpr int kTsExternalPressure = 75;
constexpr int kSsDifferentialPressure = 76;
constexpr int kTsDifferentialPressure = 77;
constexpr int kOutputDriverFlag = 79;
constexpr int kGeneralDefaultsWord = 91;
constexpr int kComponentFlagWord = 92;
constexpr int kRunUnits = 95;
constexpr int kMassFactor = 96;
constexpr int kTempDifferenceFactor = 97;
constexpr int kPressureFactor = 98;
constexpr int kStressFactor = 99;
constexpr int kLengthPerInch = 100;
constexpr int kStandardLabelFirst = 101;   // 101..300, N_STDLAB record 1
constexpr int kTableUnitSelector = 101;
constexpr int kStandardLabelLast = 300;
constexpr int kStandardMaterialFirst = 301;  // 301..600: fifteen tables of 20 by material group
constexpr int kStandardOptionFirst = 601;    // 601, 602
constexpr int kMaterialClassExtraFirst = 609;  // 609..628: two tables of 10
}  // namespace rc

inline float& CURRENT_COMPONENT() { return RUN_CONTROL(rc::kCurrentComponent); }
inline float& UNIT_SYSTEM() { return RUN_CONTROL(rc::kUnitSystem); }
inline float& RUN_UNITS() { return RUN_CONTROL(rc::kRunUnits); }
inline float& LENGTH_PER_INCH() { return RUN_CONTROL(rc::kLengthPerInch); }
inline float& CODE_FAMILY() { return RUN_CONTROL(rc::kCodeFamily); }
