#include "report_sections/frame/fixed_summary_pages.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_store.h"
#include "common/fixed_text.h"
#include "common/ts_metal_temp.h"
#include "common/tubesheet_results.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

constexpr std::int64_t kFirstOperatingRow = 5, kLastRow = 13;
constexpr std::int64_t kShownRows = 8;  // case rows 1-8 on the summaries
constexpr std::int64_t kDesignRows = 4;

// The code of a column of results that keeps its trailing zeros (kind F,
// `rest` the code after its kind), a zero shown as "0" (kind E): 1.320 in a
// column of 1.684, 1.308.
std::string zeros_kept(std::string_view rest, float v) { return (v == 0.0f ? "E" : "F") + std::string(rest); }

template <typename Each>
void each_shown(Each shown) {
    for (std::int64_t r = 1; r <= kShownRows; ++r) shown(r);
}

void marks(FramePage& page, const CaseMarkAt& mark, std::string_view name, CaseMark kind) {
    page.bind(name);
    each_shown([&](std::int64_t r) { page.text("W00L03", mark(kind, r)); });
}

// A stress of every shown case row, each followed by its mark "*" where
// `check` of the row fails (the mark a field named `name`-mark).
CheckOutcome marked_cells(FramePage& page, const std::string& name, const std::function<float(std::int64_t)>& stress,
                          const std::function<CheckOutcome(std::int64_t)>& check) {
    CheckOutcome worst = CheckOutcome::kMet;
    each_shown([&](std::int64_t r) {
        const CheckOutcome outcome = check(r);
        if (outcome == CheckOutcome::kFailed) worst = outcome;
        page.bind(name).value("E00L0200", stress(r));
        const char mark[] = {failed_mark(outcome), '\0'};
        page.bind(name + "-mark").text("W00L01", mark);
    });
    return worst;
}

}  // namespace

bool operating_case_given(std::int64_t row) {
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    return !(t.ps(row) == 0.0f && t.shell_temp(row) == 0.0f && t.pt(row) == 0.0f && t.tube_temp(row) == 0.0f);
}

void operating_cases_page(const OperatingCasesPage& data) {
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kFixedTubesheet, data.division_2);
    page.bind("unit");
    for (const char* label : {"D00L11", "D00L43", "D00L11", "D00L43", "D00L11", "D00L01"}) page.label(label);
    for (std::int64_t row = kFirstOperatingRow; row <= kLastRow; ++row) {
        // A row without conditions (a user case not given) is blank, and
        // its line is left out.
        if (!operating_case_given(row)) {
            for (const char* name : {"name", "T", "Ps", "Ts,m", "Pt", "Tt,m", "gamma"}) page.bind(name).text("W00L01", "");
            continue;
        }
        page.bind("name").text("W00L20", LOAD_CASE_NAMES(row).view());
        page.bind("T").value("E00L1100", data.tubesheet_temperature(row));
        page.bind("Ps").value("E00L1300", t.ps(row) * data.pressure_factor);
        page.bind("Ts,m").value("E00L1100", t.shell_temp(row));
        page.bind("Pt").value("E00L1300", t.pt(row) * data.pressure_factor);
        page.bind("Tt,m").value("E00L1100", t.tube_temp(row));
        page.bind("gamma").value("E00L8300", data.gamma(row));
    }
    page.show(data.destination, "B_MB0052");
}

void case_results_page(const CaseResultsPage& data) {
    FramePage page;
    if (data.with_temperatures) {
        page.bind("ref");
        title_reference_item(page, SharedTitle::kFixedTubesheet, data.division_2);
    } else if (data.division_2) {
        page.bind("code-title").text("W00L33", data.code_title);
    }
    page.bind("letter").text("W00L01", data.letter);
    page.bind("unit");
    for (const char* label : {"D00L43", "D00L11", "D00L48", "D00L01"}) page.label(label);
    marks(page, data.mark, "mark", CaseMark::kThickness);
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    // A code of "" gives a row of required thicknesses: three decimals (two
    // in SI), their trailing zeros kept (0.180, not 0.18).
    auto row_of = [&page](const char* name, const char* code, const std::function<float(std::int64_t)>& at) {
        page.bind(name);
        each_shown([&](std::int64_t r) {
            const float v = at(r);
            page.value(*code != 0 ? std::string(code) : zeros_kept("00L3200", v), v);
        });
    };
    auto summary_row = [&](const char* name, const char* code, SummaryRow which) {
        row_of(name, code, [&data, which](std::int64_t r) { return data.at(which, r); });
    };
    summary_row("Pt", "E00L1200", SummaryRow::kPt);
    summary_row("Ps", "E00L1200", SummaryRow::kPs);
    if (data.with_temperatures) {
        row_of("Tt,m", "E00L1100", [&t](std::int64_t r) { return t.tube_temp(r); });
        row_of("Ts,m", "E00L1100", [&t](std::int64_t r) { return t.shell_temp(r); });
    }
    summary_row("gamma", "E00L8300", SummaryRow::kGamma);
    summary_row("sigma", "E00L0100", SummaryRow::kSigma);
    summary_row("sigma,all", "E00L0100", SummaryRow::kSigmaAll);
    summary_row("h-bending", "", SummaryRow::kNeedBending);
    summary_row("tau", "E00L0100", SummaryRow::kTau);
    summary_row("tau,all", "E00L0100", SummaryRow::kTauAll);
    summary_row("h-shear", "", SummaryRow::kNeedShear);
    // The layout with the case temperatures gives the thickness one more
    // decimal.
    summary_row("h", data.with_temperatures ? "E00L8200" : "E00L3200", SummaryRow::kThickness);
    page.bind("pass").text("W00L79", data.pass_note);
    page.show(data.destination, data.with_temperatures ? "B_MB0042" : data.division_2 ? "B_RL0052" : "B_MB0012");
}

void stress_summary_page(const StressSummaryPage& data) {
    FramePage page;
    page.bind("heading").text("W00L24", data.heading);
    page.bind("letter").text("W00L01", data.letter);
    page.bind("unit").label("D00L48");
    const auto row_of = [&page, &data](const char* name, int n) {
        page.bind(name);
        each_shown([&](std::int64_t r) { page.value("E00L0200", data.result(n, r)); });
    };
    // The primary-plus-secondary limit of the design cases.
    const auto limits = [&page, &data](const char* name, int allowable, int word) {
        page.bind(name);
        for (std::int64_t r = 1; r <= kDesignRows; ++r) {
            const bool shown = !data.limits_where_allowed || data.result(allowable, r) > 0.0f;
            page.value("E00L0200", shown ? COMPONENT_WORKAREA(word) : 0.0f);
        }
    };
    // Each tube, shell and channel stress marked by the checks of the run's
    // final messages (781, 782, 876, 793, 780).
    const auto stress_row = [&page, &data](const char* name, int n, int allowable) {
        return marked_cells(
            page, name, [&data, n](std::int64_t r) { return data.result(n, r); },
            [&data, n, allowable](std::int64_t r) {
                return allowable_check(std::fabs(data.result(n, r)), data.result(allowable, r));
            });
    };
    const auto tube_row = [&page, &data](const char* name, int n) {
        return marked_cells(
            page, name, [&data, n](std::int64_t r) { return data.result(n, r); },
            [&data, n](std::int64_t r) {
                return tube_stress_check(data.result(n, r), data.result(uxt::kTubeAllow, r),
                                         data.result(uxt::kBuckling, r));
            });
    };
    marks(page, data.mark, "tube-mark", CaseMark::kTube);
    CheckOutcome worst = tube_row("sigma-t1", uxt::kTubeStressFtMin);
    worst = worse_outcome(worst, tube_row("sigma-t2", uxt::kTubeStressFtMax));
    row_of("St", uxt::kTubeAllow);
    // Stb only where a tube stress is compressive; else "-", no check.
    page.bind("Stb");
    each_shown([&](std::int64_t r) {
        const float stb = data.result(uxt::kBuckling, r);
        if (stb > 0.0f) page.value("E00L0200", stb);
        else page.dash();
    });
    marks(page, data.mark, "shell-mark", CaseMark::kShell);
    worst = worse_outcome(worst, stress_row("sigma-s", uxt::kShellStress, uxt::kShellAllow));
    row_of("sigma-s-all", uxt::kShellAllow);
    limits("Sps-s", uxt::kShellAllow, uxr::kSpsS);
    if (!data.channel_dashes) {
        marks(page, data.mark, "channel-mark", CaseMark::kChannel);
        worst = worse_outcome(worst, stress_row("sigma-c", uxt::kChannelStress, uxt::kChannelAllow));
        row_of("sigma-c-all", uxt::kChannelAllow);
        limits("Sps-c", uxt::kChannelAllow, uxr::kSpsC);
    } else {
        // Marks, stresses (each with a blank mark), allowables, S PS,c.
        page.bind("channel-mark");
        each_shown([&page](std::int64_t) { page.dash(); });
        each_shown([&page](std::int64_t) {
            page.bind("sigma-c").dash();
            page.bind("sigma-c-mark").literal("B01");
        });
        page.bind("sigma-c-all");
        each_shown([&page](std::int64_t) { page.dash(); });
        page.bind("Sps-c");
        for (std::int64_t r = 1; r <= kDesignRows; ++r) page.dash();
    }
    const std::pair<const char*, int> factors[] = {{"Es-ratio", uxs::kFactS}, {"Ec-ratio", uxs::kFactC}};
    for (const auto& [name, m] : factors) {
        page.bind(name);
        for (std::int64_t r = 1; r <= kDesignRows; ++r) page.value("E00L8800", data.stored(m, r));
    }
    page.bind("pass").text("W00L79", data.pass_note);
    page.bind("legend").check_legend({worst}, kCaseStressLegend);
    page.show(data.destination, data.division_2 ? "B_RL0053" : "B_MB0076");
}

void tube_buckling_page(const TubeBucklingPage& data) {
    FramePage page;
    if (data.division_2) page.bind("code-title").text("W00L24", data.code_title);
    page.bind("unit");
    page.label("D00L28");
    // A value above 0, else "-": nothing compressive, no buckling check.
    const auto positive_or_dash = [&page](const char* name, std::string_view code, float v) {
        page.bind(name);
        if (v > 0.0f) page.value(code, v);
        else page.dash();
    };
    // The tube forces and stresses of each case stand on their own pages
    // (the forces' table and the stress summary); this one is the buckling
    // check's.
    each_shown([&](std::int64_t r) {
        positive_or_dash("Fs", "E00L4400", data.result(uxt::kBucklingFactor, r));
        positive_or_dash("Stb", "E00L0200", data.result(uxt::kBuckling, r));
    });
    page.bind("pass").text("W00L79", data.pass_note);
    page.show(data.destination, data.division_2 ? "B_RL0055" : "B_MA0044");
}

void expansion_joint_page(const ExpansionJointPage& data) {
    FramePage page;
    page.bind("n");
    if (data.divisor > 0.0f) page.value("E00L0000", data.divisor);
    else page.dash();
    page.bind("As").value_unit("E00A4200", COMPONENT_WORKAREA(uxr::kShellArea), "D00L03");
    page.bind("KJ");
    // A shell without a joint has no joint movement: its column stays "-".
    if (data.rigidity_shown) page.value_unit("E00A0000", COMPONENT_WORKAREA(uxr::kKj), "D00L37");
    else page.text("W00L22", "- (no joint)");
    page.bind("ts").value_unit("E00A8200", data.shell_thickness, "D00L01");
    page.bind("ts,1");
    const float band = COMPONENT_WORKAREA(uxr::kBandThk);
    if (band > 0.0f) page.value_unit("E00A8200", band, "D00L01");
    else page.dash();
    page.bind("unit");
    for (int k = 0; k < 3; ++k) page.label("D00L28");
    page.label("D00L01");
    each_shown([&](std::int64_t r) {
        page.bind("Ps").value("E00L1200", data.result(uxt::kShellPressure, r));
        page.bind("Pt").value("E00L1200", data.result(uxt::kTubePressure, r));
        page.bind("sigma").value("E00L0200", data.result(uxt::kMembrane, r));
        page.bind("delta");
        if (data.rigidity_shown) page.value(data.movement_code, data.result(uxt::kJointMovement, r));
        else page.dash();
    });
    page.show(data.destination, data.bellows ? "B_TE0008" : "B_TE0005");
}
