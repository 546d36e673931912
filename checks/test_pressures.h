// B_MAWPTP: maximum allowable working pressures and test pressures.
#pragma once

// Words of stored section 198, the test-pressure summary (record 1 of
// COMPONENT_RECORD; words 26..100 unused and left 0).
namespace s198 {
constexpr int kRatioShell = 1;        // governing stress ratio (test over design stress)
constexpr int kRatioTube = 2;
constexpr int kRatioAll = 3;
constexpr int kComponentShell = 4;    // component of word 1 (0: none)
constexpr int kComponentTube = 5;
constexpr int kComponentAll = 6;
constexpr int kMawpDesignShell = 7;   // lowest MAWP at design temperature, stress unit
constexpr int kMawpDesignTube = 8;
constexpr int kMawpTestShell = 9;     // lowest MAWP at test temperature, stress unit
constexpr int kMawpTestTube = 10;
constexpr int kTestPressureShell = 11;  // pressure unit
constexpr int kTestPressureTube = 12;
constexpr int kStressesShell = 13;    // 13, 14 design and test stress of word 4's component
constexpr int kStressesTube = 15;     // 15, 16
constexpr int kStressesAll = 17;      // 17, 18
constexpr int kDesignTemperatures = 19;  // 19, 20, 21 of words 4, 5, 6
constexpr int kTestTemperatures = 22;    // 22, 23, 24
constexpr int kTestFactor = 25;       // 1.3 hydrostatic, 1.1 pneumatic
}  // namespace s198

constexpr int kTestSummarySection = 198;

// Assigns every component to its side, finds each side's lowest MAWP and
// governing stress ratio, sets the hydrostatic or pneumatic test pressures
// (ASME VIII-1 UG-99, UG-100), stores section 198, fills ZMAT(slot::kShellSide)/ZMAT(slot::kTubeSide)
// where the user gave no test pressure, leaves COMPONENT_SIDE and writes
// "PneumaticTest".
// It runs these steps, in this order:
//   reset_summary               section 198 cleared, MAWPs and ratios at start
//   scan_components             each component's side, the sides' lowest
//                               MAWPs and governing ratios (bolting below
//                               90 per cent of its strength left out)
//   merge_sides_without_bundle  one MAWP for both sides without a bundle
//   floor_ratios                ratios below 1 or unset taken as 1
//   side_test_pressure          each side's test pressure (UG-99(b), (c))
//   apply_overrides             design code 3 factors, given pressures,
//                               test at the design pressures
//   store_results               slots, section 198, the sides, the result
void B_MAWPTP();
