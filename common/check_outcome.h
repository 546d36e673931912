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

// The external pressure of a cylinder against the allowable pressure of its
// buckling and collapse check (AD 2000 B6): failed when above it (message
// 736), an allowable of 0 included (nothing holds the pressure).
CheckOutcome external_pressure_check(float pressure, float allowable);
inline constexpr const char* kExternalPressureLegend = "* external pressure above the allowable pa (message 736)";

// The stiffening ring of a cylinder under external pressure (AD 2000 B6):
// its buckling, S_k p against the ring's critical pressure p_r (failed
// above it, message 2206), and, where it does not buckle, its stress
// sigma1 + sigma2 sigma3 against K/S (failed above it, message 2207; not
// checked on a ring that buckles, whose amplification has no value).
struct RingOutcome {
    CheckOutcome buckling = CheckOutcome::kNotChecked, stress = CheckOutcome::kNotChecked;
};
RingOutcome stiffening_ring_check(float factored_pressure, float critical_pressure, float stress, float allowable);
inline constexpr const char* kRingLegend = "* ring buckles, SK p above pr (message 2206), or s above K/S (message 2207)";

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

// The relation a check line prints between its value and its limit: "<="
// when the check holds, ">" when it fails (the row carries the mark), a
// blank when it could not be made (the row carries "-").
const char* relation_text(CheckOutcome outcome);

// The worse of two outcomes: failed over not checked over met.
CheckOutcome worse_outcome(CheckOutcome a, CheckOutcome b);

// Legends of check lines that pages of several rules share.
inline constexpr const char* kBucklingLegend = "* compressive tube stress above the allowable buckling stress Stb";
inline constexpr const char* kTubeStressLegend = "* tube stress above the allowable tube stress";
inline constexpr const char* kJointLoadLegend = "* tube-to-tubesheet joint load above its allowable Lmax";
inline constexpr const char* kShearLegend = "* tubesheet shear stress above its allowable";
inline constexpr const char* kBendingLegend = "* tubesheet bending stress above its allowable";
inline constexpr const char* kBendingShearRowLegend = "* tubesheet bending or shear stress above its allowable";

// The legend of the "-" mark of a check that could not be made.
inline constexpr const char* kNotCheckedLegend = "- not checked: no allowable is given";

// The mark of the largest or governing value of a group (the case a
// thickness or stress summary is read from): a mark of its own, never the
// failure mark "*".
inline constexpr const char* kLargestMark = "max";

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

// The interface pressure Po + PT of an expanded tube-to-tubesheet joint
// (types 1 to 3) against its shear limit 0.58 Sy: failed when above; a
// joint of another type is not expanded and has no such check.
CheckOutcome interface_pressure_check(float joint_type, float pressure, float shear_limit);
