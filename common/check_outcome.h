// What the check of a design rule found. Each check is decided by one
// function of the values it compares, called by the rule that records the
// check's message and by the report page that marks the check's row with the
// values the rule stored, so the page and the run's messages always agree.
#pragma once

enum class CheckOutcome {
    kMet,         // the value lies within its limit
    kFailed,      // beyond its limit: the rule records the check's message
    kNotChecked,  // a value the check needs is missing (an allowable of 0)
};

// A value against the largest it may be: failed when `value` is above
// `allowable`; not checked when the allowable is not above 0 or is not a
// number (no table or material gives it): a missing allowable never makes
// a check fail.
CheckOutcome allowable_check(float value, float allowable);

// A value against the least it may be, within `tolerance`: failed when
// `value` is below `least - tolerance`; met when there is no least value
// (`least` not above 0).
CheckOutcome least_value_check(float value, float least, float tolerance);

// P x di of a welded flange against its limit: checked for the types 11 to
// 13 only (the other types have no limit of P x di).
CheckOutcome welded_flange_pressure_check(float type, float p_di, float limit);

// The adopted wall of a cylinder against the wall its rule requires at the
// design condition: failed when it is thinner by more than a rounding
// (message 203); met when no wall is required.
CheckOutcome wall_check(float wall, float required);

// The allowed pressure of a standard flange (its rating less the nozzle
// loads) against the design pressure: failed when below it (message 967).
CheckOutcome flange_rating_check(float allowed, float design);

// The mark of a failed check on its page: "*", else a blank.
char failed_mark(CheckOutcome outcome);

// The legend line of a failed check's mark: `legend` where the page marks a
// row, else empty, so that no page explains a mark it does not carry.
const char* failed_legend(CheckOutcome outcome, const char* legend);

// The legends of the wall check (message 203) and the straight-flange check
// (message 2051).
inline constexpr const char* kWallLegend = "* actual wall below the required wall (message 203)";
inline constexpr const char* kStraightFlangeLegend = "* straight flange below the least one (message 2051)";

// The mark of a check that may not have been made: "*" failed, "-" not
// checked, a blank met.
char outcome_mark(CheckOutcome outcome);

// The same marks as texts, indexed by the outcome (met, failed, not checked).
inline constexpr const char* kOutcomeMarks[] = {" ", "*", "-"};

// A stress against its compressive limit: failed when it is compressive
// (below 0) and its magnitude is above the limit; not checked without a
// limit.
CheckOutcome compressive_check(float stress, float limit);

// A longitudinal stress against S E and, when compressive, against Sc: the
// worse of allowable_check(|stress|, S E) and compressive_check.
CheckOutcome longitudinal_stress_check(float stress, float se, float sc);

// The straight flange of a formed head against its least length: failed when
// shorter by more than a rounding (message 2051); met when none is required.
CheckOutcome straight_flange_check(float flange, float least);
