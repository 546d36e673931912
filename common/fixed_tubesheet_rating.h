// The MAWPs of the fixed tubesheets as the plates built were rated: for each
// tubesheet and each pressure side, the largest pressure of that side at which
// the tubesheet analysis of the plate built passes every check of every load
// case (corroded and uncorroded), found by running the analysis at trial
// pressures, and the check and load case that fail a little above it.
#pragma once

#include <cstdint>

struct FixedTubesheetRating {
    float plate = 0.0f;        // the plate rated, as built (0: not rated)
    float design = 0.0f;       // the side's design pressure the analysis took
    float mawp = 0.0f;         // the largest pressure found to pass
    float failing = 0.0f;      // the least pressure found to fail (0: none below the cap)
    std::int64_t runs = 0;     // analyses run
    bool capped = false;       // passes at the highest pressure tried: the MAWP is that pressure
    bool none_passes = false;  // fails at every pressure tried
    bool capped_at_design = false;  // passes at the design pressure, the highest its rating goes
    std::int64_t message = 0;    // the governing check, by the message that tells it failed
    std::int64_t load_case = 0;  // its load case
    std::int64_t condition = 0;  // 1 corroded, 2 uncorroded
    std::int64_t cases = 0;      // the load cases the MAWP covers: bit c - 1 for case c
    std::int64_t conditions = 0; // its conditions: bit 0 corroded, bit 1 uncorroded
};

// side[s][p]: tubesheet s (0 front, 1 rear), pressure side p (0 shell side,
// 1 tube side). Cleared at every rating and in every run.
struct FixedTubesheetRatingBlock {
    FixedTubesheetRating side[2][2];
};
extern FixedTubesheetRatingBlock FIXED_TUBESHEET_RATING;

// The allowable pressures of a double tubesheet's ends, by the excess of the
// plate over the thickness its end requires (the TEMA rules size the plates;
// no analysis runs at trial pressures): Q = P (1 + X / t), X = t + c - tr, t
// the governing thickness, tr the thickness required of the condition, c the
// allowance of the weaker plate for the new condition (0 corroded). Filled
// by the fixed-tubesheet driver for double types 2 to 4; cleared in every run.
struct DoubleTubesheetEnd {
    bool rated = false;         // the end's rows follow the rule (a governing thickness)
    float governing = 0.0f;     // t
    float allowance = 0.0f;     // c of the new condition
    float required[2] = {};     // tr [k]: k 0 corroded at the design temperature, 1 new
    float excess[2] = {};       // X = Q t / P - t [k], as the rule took it
    float pressure[2] = {};     // P [p]: p 0 shell side, 1 tube side
    float mawp[2][2] = {};      // Q [p][k], the new one at the test temperature's allowable
};
struct DoubleTubesheetRatingBlock {
    DoubleTubesheetEnd end[2];  // 0 front, 1 rear
};
extern DoubleTubesheetRatingBlock DOUBLE_TUBESHEET_RATING;
