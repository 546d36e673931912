#include "report_sections/frame/elastic_plastic_pass.h"

namespace {

bool reduced(float factor) { return factor > 0.0f && factor < 1.0f; }

// "Case 2" or "Cases 1, 3" of the rows `wanted` picks, empty when none.
template <class Wanted>
std::string case_list(Wanted wanted) {
    std::string list;
    int count = 0;
    for (int r = 1; r <= kRecheckRows; ++r) {
        if (!wanted(r - 1)) continue;
        list += (count == 0 ? "" : ", ") + std::to_string(r);
        ++count;
    }
    if (count == 0) return {};
    return (count == 1 ? "Case " : "Cases ") + list;
}

}  // namespace

std::string recheck_pass_note(PassValues values, const RecheckFactors& f) {
    const std::string repeated = case_list([&](int i) { return reduced(f.shell[i]) || reduced(f.channel[i]); });
    if (repeated.empty()) return " ";
    switch (values) {
        case PassValues::kRepeat:
            return repeated + ": repeat with the reduced moduli (elastic-plastic)";
        case PassValues::kElastic:
            return repeated + ": values of the elastic pass, before the moduli were reduced";
        case PassValues::kShell: {
            // The repeat leaves the shell stresses of a reduced shell as they
            // were; it recomputes them when only the channel was reduced.
            const std::string shell_repeat =
                case_list([&](int i) { return !reduced(f.shell[i]) && reduced(f.channel[i]); });
            if (shell_repeat.empty()) return repeated + ": values of the elastic pass, before the moduli were reduced";
            return repeated + ": elastic pass; shell of " + shell_repeat.substr(shell_repeat.find(' ') + 1) +
                   ": repeat, moduli reduced";
        }
    }
    return " ";
}
