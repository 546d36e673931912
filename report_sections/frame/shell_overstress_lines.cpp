#include "report_sections/frame/shell_overstress_lines.h"

#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_shell_overstress.h"

CheckOutcome shell_overstress_lines(FramePage& page, std::int64_t side) {
    constexpr std::int64_t kConditions = 2;  // corroded, uncorroded
    CheckOutcome worst = CheckOutcome::kMet;
    for (std::int64_t condition = 1; condition <= kConditions; ++condition) {
        const ShellOverstress largest = largest_shell_stress(side, condition);
        if (largest.load_case == 0) {
            page.bind("all-case").dash();
            page.bind("all-sigma").dash();
            page.bind("all-relation").text("W00L02", " ");
            page.bind("all-SPS").dash();
            page.bind("all-mark").text("W00L01", " ");
            continue;
        }
        page.bind("all-case").value("E00L0000", static_cast<float>(largest.load_case));
        page.bind("all-sigma").value_unit("E00A0200", largest.stress, "D00L48");
        page.bind("all-relation").check_relation(largest.outcome);
        page.bind("all-SPS").value_unit("E00A0200", shell_overstress_limit(), "D00L48");
        page.bind("all-mark").check_mark(largest.outcome);
        worst = worse_outcome(worst, largest.outcome);
    }
    return worst;
}
