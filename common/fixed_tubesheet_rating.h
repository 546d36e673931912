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
// 1 tube side). new_at_test[s][p]: the same search with the plate, shell and
// channel new and every allowable at the test temperature, over the checks
// of the test: the uncorroded condition of the pressure cases 1-3 (the
// exchanger at one temperature has no differential expansion). Cleared at
// every rating and in every run.
struct FixedTubesheetRatingBlock {
    FixedTubesheetRating side[2][2];
    FixedTubesheetRating new_at_test[2][2];
};
extern FixedTubesheetRatingBlock FIXED_TUBESHEET_RATING;

// The MAWPs of a double tubesheet's fixed ends as built: the TEMA
// fixed-tubesheet calculation of the design run again at trial pressures of
// one side (the other at its design pressure, the tube-side flange moment
// growing with the tube-side pressure), each plate held to its own checks:
// its bending and shear thicknesses new within the plate built, corroded
// within the plate less the one allowance it carries (the outer plate the
// tube side's, the inner the shell side's). Filled by the fixed-tubesheet
// rating for double types 2 to 4; cleared in every run.
struct DoubleTubesheetPlate {
    float built = 0.0f;      // the plate as built
    float allowance = 0.0f;  // the allowance it carries
    float stress[2] = {};    // its allowable stress at the design and at the test temperature
    // [p][k]: side p (0 shell, 1 tube); k 0 new and corroded at the design
    // temperature, 1 new at the test temperature (the new plate's pressure
    // times the stress ratio); 0 where no pressure passes.
    float mawp[2][2] = {};
    bool capped[2] = {};     // side p held to its design pressure (a shell expansion joint)
    bool unlimited[2] = {};  // side p passes at the highest pressure tried (its checks grow with it no more)
};
struct DoubleTubesheetEnd {
    bool rated = false;
    DoubleTubesheetPlate plate[2];  // 0 outer, 1 inner
    float pressure[2] = {};         // design pressure P [p]
    float mawp[2][2] = {};          // the end's rows [p][k]: its weaker plate
    std::int64_t runs = 0;          // calculations run for the end
};
struct DoubleTubesheetRatingBlock {
    DoubleTubesheetEnd end[2];  // 0 front, 1 rear
};
extern DoubleTubesheetRatingBlock DOUBLE_TUBESHEET_RATING;
