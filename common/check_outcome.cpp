#include "common/check_outcome.h"

#include <cmath>

CheckOutcome allowable_check(float value, float allowable) {
    if (!(allowable > 0.0f)) return CheckOutcome::kNotChecked;
    return value > allowable ? CheckOutcome::kFailed : CheckOutcome::kMet;
}

CheckOutcome least_value_check(float value, float least, float tolerance) {
    if (!(least > 0.0f)) return CheckOutcome::kMet;
    return value < least - tolerance ? CheckOutcome::kFailed : CheckOutcome::kMet;
}

CheckOutcome welded_flange_pressure_check(float type, float p_di, float limit) {
    if (type < 11.0f || type > 13.0f) return CheckOutcome::kNotChecked;
    return allowable_check(p_di, limit);
}

namespace {
// A wall within this of the required one meets it: the walls are stored
// rounded in the run's length unit.
constexpr float kWallTolerance = 0.0001f;
}  // namespace

CheckOutcome wall_check(float wall, float required) { return least_value_check(wall, required, kWallTolerance); }

CheckOutcome straight_flange_check(float flange, float least) {
    return least_value_check(flange, least, kWallTolerance);
}

CheckOutcome external_pressure_check(float pressure, float allowable) {
    return pressure > allowable ? CheckOutcome::kFailed : CheckOutcome::kMet;
}

CheckOutcome flange_rating_check(float allowed, float design) { return least_value_check(allowed, design, 0.0f); }

char failed_mark(CheckOutcome outcome) { return outcome == CheckOutcome::kFailed ? '*' : ' '; }

char outcome_mark(CheckOutcome outcome) {
    if (outcome == CheckOutcome::kNotChecked) return '-';
    return failed_mark(outcome);
}

CheckOutcome compressive_check(float stress, float limit) {
    if (!(stress < 0.0f)) return CheckOutcome::kMet;
    return allowable_check(-stress, limit);
}

CheckOutcome longitudinal_stress_check(float stress, float se, float sc) {
    const CheckOutcome tension = allowable_check(std::fabs(stress), se);
    const CheckOutcome compression = compressive_check(stress, sc);
    if (tension == CheckOutcome::kFailed || compression == CheckOutcome::kFailed) return CheckOutcome::kFailed;
    if (tension == CheckOutcome::kNotChecked || compression == CheckOutcome::kNotChecked)
        return CheckOutcome::kNotChecked;
    return CheckOutcome::kMet;
}

const char* failed_legend(CheckOutcome outcome, const char* legend) {
    return outcome == CheckOutcome::kFailed ? legend : "";
}

const char* relation_text(CheckOutcome outcome) {
    if (outcome == CheckOutcome::kFailed) return ">";
    if (outcome == CheckOutcome::kNotChecked) return " ";
    return "<=";
}

CheckOutcome worse_outcome(CheckOutcome a, CheckOutcome b) {
    if (a == CheckOutcome::kFailed || b == CheckOutcome::kFailed) return CheckOutcome::kFailed;
    if (a == CheckOutcome::kNotChecked || b == CheckOutcome::kNotChecked) return CheckOutcome::kNotChecked;
    return CheckOutcome::kMet;
}

CheckOutcome interface_pressure_check(float joint_type, float pressure, float shear_limit) {
    if (joint_type < 1.0f || joint_type > 3.0f) return CheckOutcome::kMet;
    return allowable_check(pressure, shear_limit);
}

RingOutcome stiffening_ring_check(float factored_pressure, float critical_pressure, float stress, float allowable) {
    RingOutcome r;
    r.buckling = allowable_check(factored_pressure, critical_pressure);
    if (r.buckling == CheckOutcome::kMet) r.stress = allowable_check(stress, allowable);
    return r;
}
