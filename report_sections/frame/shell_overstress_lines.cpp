#include "report_sections/frame/shell_overstress_lines.h"

#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_shell_overstress.h"

CheckOutcome shell_overstress_lines(FramePage& page, std::int64_t side) {
    constexpr std::int64_t kConditions = 2;  // corroded, uncorroded
    CheckOutcome worst = CheckOutcome::kMet;
    for (std::int64_t condition = 1; condition <= kConditions; ++condition) {
        const ShellOverstress largest = largest_shell_stress(side, condition);
        if (largest.load_case == 0) {
            page.dash();
            page.dash();
            page.text("W00L02", " ");
            page.dash();
            page.text("W00L01", " ");
            continue;
        }
        page.value("E00L0000", static_cast<float>(largest.load_case));
        page.value_unit("E00A0200", largest.stress, "D00L48");
        page.check_relation(largest.outcome);
        page.value_unit("E00A0200", shell_overstress_limit(), "D00L48");
        page.check_mark(largest.outcome);
        worst = worse_outcome(worst, largest.outcome);
    }
    return worst;
}
