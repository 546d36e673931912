/*
 * Scans the stress table left by the fixed-tubesheet analysis for one side's peak and judges it by
 * the same comparison as a single entry.
 */
#include "tubesheets/asme/uhx_shell_overstress.h"

#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"

CheckOutcome shell_overstress_check(float stress, float limit) { return allowable_check(stress, limit); }

float shell_overstress_limit() { return UHX_SHELL_ALLOW_DRV(); }

ShellOverstress largest_shell_stress(std::int64_t side, std::int64_t condition) {
    ShellOverstress largest;
    // Cases run outermost so that a tie goes to the lowest case: 120 in case 3 of variant 1 and in
    // case 2 of variant 2 reports case 2.
    for (std::int64_t c = 1; c <= kUhxCases; ++c)
        for (std::int64_t v = 1; v <= kUhxVariants; ++v) {
            const float x = UHX_SHELL_SIG_COPY(v, side, c, condition);
            if (x > largest.stress) {
                largest.stress = x;
                largest.load_case = c;
            }
        }
    // With no entry above 0 the outcome keeps its initial kMet and the limit is not consulted.
    if (largest.load_case > 0) largest.outcome = shell_overstress_check(largest.stress, shell_overstress_limit());
    return largest;
}
