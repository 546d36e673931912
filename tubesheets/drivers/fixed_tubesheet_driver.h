// B_TSFXDR: designs the two tubesheets of a fixed-tubesheet exchanger by the
// TEMA rules and, under design code 1 or 4, the ASME analysis (VIII-1 UHX-13).
//   front_given, rear_given    given whole thicknesses (0: to be designed)
//   shell_allowance, tube_allowance  allowances of the front tubesheet
//   tema_front, tema_rear      TEMA thicknesses (out)
//   code_front, code_rear      thicknesses of the ASME analysis (out); the
//                              value the analysis returned last when it does
//                              not run
//   flag                       1 when a channel was resized (out)
// Fills the fixed-tubesheet input layout of FLANGE_INPUT, prepares and
// completes the shell expansion joint (component 117), runs the TEMA
// calculation, the main ASME analysis of each side and four allowable-pressure
// runs per side, resizes a channel the analysis thickened, chooses the
// governing thickness by the tubesheet code selection and stores the MAWP
// entries of components 11, 124, 12 and 125. Ends after the front's main
// analysis when that analysis failed (UHX_FAILED). Its working values keep
// their values between calls of a run.
#pragma once

#include <cstdint>

#include "tubesheets/asme/fixed_analysis.h"
#include "tubesheets/tema/tema_fixed_calculation.h"

void B_TSFXDR(const float& front_given, const float& shell_allowance, const float& tube_allowance,
              const float& rear_given, float& tema_front, float& tema_rear, float& code_front, float& code_rear,
              std::int64_t& flag);

// The MAWPs of the fixed tubesheets as built (their ZTKS), once the design
// has settled the plates: for each tubesheet the ASME analysis designed and
// each pressure side, the largest pressure of that side at which the
// analysis of the plate, run again as the last call of B_TSFXDR ran it,
// passes every check (FIXED_TUBESHEET_RATING); entered in the MAWP table
// (components 11, 124, 12, 125) in place of the estimates of B_TSFXDR; the
// MAP new at the test temperature (FIXED_TUBESHEET_RATING.new_at_test) by the
// same search over the checks of the test, the plate, shell and channel new
// and every allowable at the test temperature. The trial runs
// leave the analysis's state, messages, results and stored sections as the
// design run left them.
void rate_fixed_tubesheets();

// A tubesheet side's MAWP new and cold: the new plate's allowable pressure
// found at the design temperature, `new_at_design`, at the allowable stress
// of the test temperature (`test_stress` over `design_stress`).
float new_and_cold_pressure(float new_at_design, float design_stress, float test_stress);

// The allowances a tubesheet end's plate carries, side 1 front, 2 rear: the
// shell side's and the tube side's of a single plate; of a double tubesheet,
// whose outer plate carries the tube side's and inner plate the shell side's,
// the smaller of the two plates' (the new condition of the weaker plate).
float tubesheet_plate_allowance(int side);
// The allowance `allowance` of the side a double tubesheet's plate
// (component `plate`) faces, as the plate carries it: none where the plate
// is of a high alloy (material group above 2).
float double_plate_allowance(int plate, float allowance);

// A tubesheet side's allowable pressure from the excess of its plate over
// the thickness the analysis of one condition requires: Q = P (X / t + 1),
// t the governing thickness, X = `analysed` + `allowance_sum` - `required`,
// `analysed` the plate the analysis ran on (the one built less its
// allowances) and `allowance_sum` the allowances for the new condition, 0
// for the corroded one. 0 without a governing thickness.
float excess_allowable_pressure(float pressure, float governing, float analysed, float allowance_sum,
                                float required);

// The calculations B_TSFXDR runs: the routines named here, unless a test
// stands in for one.
struct FixedTubesheetRoutines {
    decltype(&B_TSFIX) tema = B_TSFIX;
    decltype(&B_TSFIXSD) tema_pair = B_TSFIXSD;
    decltype(&B_UHXFIX) analysis = B_UHXFIX;
    // Called by rate_fixed_tubesheets once the ratings are found, the
    // design's state kept: a test may run fixed_tubesheet_test_trial there.
    void (*rated)() = nullptr;
};
FixedTubesheetRoutines& fixed_tubesheet_routines();

// One run of the analysis of tubesheet `side` (1 front, 2 rear) with
// pressure side p (1 shell, 2 tube) at `pressure`, new at the test
// temperature as its MAP is found, its verdict over the checks of the test;
// only from the `rated` routine (else ran is false). The design's state is
// put back after it.
struct FixedTestTrial {
    bool ran = false;
    bool passes = false;
    std::int64_t message = 0;    // the check that fails (or is nearest its limit)
    std::int64_t load_case = 0;  // its load case
};
FixedTestTrial fixed_tubesheet_test_trial(int side, int p, double pressure);
