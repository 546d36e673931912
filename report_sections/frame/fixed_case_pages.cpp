#include "report_sections/frame/fixed_case_pages.h"

#include <cmath>

#include "common/check_outcome.h"
#include "common/raw_input.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"

namespace {

constexpr std::int64_t kCaseRows = 8;  // the form's rows: load cases 1-8
// The coefficients keep their four decimals while they fit their column; a
// larger one (Q3 of -51.0782) gives up decimals so that a blank stays
// between the columns. Q2's column is one wider.
constexpr int kCoefficientColumn = 7;
constexpr int kUnitLabels = 4;  // above sigma, its allowable, tau, its allowable
constexpr int kShellChannelLabels = 8;  // above the four shell and four channel columns
constexpr int kChannelColumns = 4;

// The shell and channel stresses' result tables.
namespace table {
constexpr int kShellMembrane = 26, kShellBending = 27, kChannelMembrane = 28, kChannelBending = 29;
constexpr int kChannelStress = 30, kShellStress = 31, kShellAllow = 32, kChannelAllow = 33;
constexpr int kTubeAllow = 22;                           // St, or 2 St in an operating case
constexpr int kBuckling = 80;                            // Stb, 0 when no tube stress is compressive
}  // namespace table

}  // namespace

void bending_shear_page(std::string_view destination, const BendingShearPage& data) {
    const bool without_fq = RAW_INPUT(in::kWithoutFq) == 1.0f;
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kBendingShear, data.division_2);
    page.bind("pass").text("W00L79", data.pass_note);
    page.bind("unit");
    for (int k = 0; k < kUnitLabels; ++k) page.label("D00L28");
    CheckOutcome worst = CheckOutcome::kMet;
    auto marked = [&page, &worst](std::string_view name, std::string_view mark_name, float stress, float allowable) {
        const CheckOutcome check = allowable_check(std::fabs(stress), allowable);
        worst = worse_outcome(worst, check == CheckOutcome::kFailed ? check : CheckOutcome::kMet);
        page.bind(name).value("E00L0100", stress);
        const char mark[] = {failed_mark(check), '\0'};
        page.bind(mark_name).text("W00L01", mark);
    };
    for (std::int64_t r = 1; r <= kCaseRows; ++r) {
        const BendingShearRow v = data.row(r);
        page.bind("Q2").fitted("E00L1100", v.q2, kCoefficientColumn + 1);
        page.bind("Q3").fitted(without_fq ? data.q3_code_without_fq : "E00L4400", v.q3, kCoefficientColumn);
        page.bind("Fm").fitted("E00L4400", v.fm, kCoefficientColumn);
        marked("sigma", "sigma-mark", v.sigma, v.sigma_allow);
        page.bind("sigma-allow").value("E00L0100", v.sigma_allow);
        if (!without_fq) page.bind("FQ").fitted("E00L4400", v.fq, kCoefficientColumn);
        marked("tau", "tau-mark", v.tau, v.tau_allow);
        page.bind("tau-allow").value("E00L0100", v.tau_allow);
    }
    page.bind("legend").check_legend({worst}, kBendingShearRowLegend);
    page.show(destination, without_fq ? "B_MA0043" : "B_MB0051");
}

void shell_channel_page(std::string_view destination, const ShellChannelPage& data) {
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kShellChannel, data.division_2);
    page.bind("unit");
    for (int k = 0; k < kShellChannelLabels; ++k) page.label("D00L28");
    struct Column {
        const char* name;
        int table;
    };
    const Column shell[] = {{"shell-m", table::kShellMembrane},
                            {"shell-b", table::kShellBending},
                            {"shell", table::kShellStress},
                            {"shell-allow", table::kShellAllow}};
    const Column channel[] = {{"channel-m", table::kChannelMembrane},
                              {"channel-b", table::kChannelBending},
                              {"channel", table::kChannelStress},
                              {"channel-allow", table::kChannelAllow}};
    for (std::int64_t r = 1; r <= kCaseRows; ++r) {
        for (const Column& c : shell) page.bind(c.name).value("E00L0100", data.at(c.table, r));
        for (int k = 0; k < kChannelColumns; ++k) {
            page.bind(channel[k].name);
            if (data.channel_dashes) page.dash();
            else page.value("E00L0100", data.at(channel[k].table, r));
        }
    }
    page.bind("pass").text("W00L79", data.pass_note);
    page.show(destination, "B_MB0097");
}

void further_case_stress_page(std::string_view destination, const FurtherCaseStressPage& data) {
    FramePage page;
    const std::int64_t rows = data.last_row - data.first_row + 1;
    const auto row = [&data](std::int64_t k) { return data.first_row + k - 1; };
    auto values = [&](int n) {
        for (std::int64_t r = data.first_row; r <= data.last_row; ++r) page.value("E00L0200", data.at(n, r));
    };
    // A stress row with the mark of each value; the worst outcome for the legend.
    auto marked = [&](int n, const std::function<CheckOutcome(float, std::int64_t)>& check) {
        return marked_row(page, "E00L0200", static_cast<int>(rows), [&](int k) { return data.at(n, row(k)); },
                          [&](int k) { return check(data.at(n, row(k)), row(k)); });
    };
    auto tube_check = [&data](float stress, std::int64_t r) {
        return tube_stress_check(stress, data.at(table::kTubeAllow, r), data.at(table::kBuckling, r));
    };
    auto allowable = [&data](int allow) {
        return [&data, allow](float stress, std::int64_t r) {
            return allowable_check(std::fabs(stress), data.at(allow, r));
        };
    };
    data.names(page);
    data.marks(page, StressGroup::kTube);
    CheckOutcome worst = marked(uxt::kTubeStressFtMin, tube_check);
    worst = worse_outcome(worst, marked(uxt::kTubeStressFtMax, tube_check));
    values(table::kTubeAllow);
    values(table::kBuckling);
    data.marks(page, StressGroup::kShell);
    worst = worse_outcome(worst, marked(table::kShellStress, allowable(table::kShellAllow)));
    values(table::kShellAllow);
    data.marks(page, StressGroup::kChannel);
    worst = worse_outcome(worst, marked(table::kChannelStress, allowable(table::kChannelAllow)));
    values(table::kChannelAllow);
    page.check_legend({worst}, kCaseStressLegend);
    page.show(destination, "B_MB0095");
}
