#include "report_sections/frame/fixed_case_pages.h"

#include <cmath>

#include "common/check_outcome.h"
#include "common/raw_input.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"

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
