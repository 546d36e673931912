// The loading-case summary of a floating-head tubesheet: one column per
// loading case for the tubesheet check (B_MB0002/B_MB0116 front,
// B_MA0064/B_MB0117 rear), the tube stresses of a front tubesheet with four
// cases (B_MB0003), and the tube, shell and channel stresses (B_MA0065), or
// the head stresses of a rear tubesheet integral with its head (B_MA0067).
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <tuple>
#include <string>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "report/field_formatter.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/unit_labels.h"
#include "report/page_start.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr std::int64_t kBendingExceeded = 51;  // B_BVOS record of the footnote
constexpr std::int64_t kBvosRecord = 80;       // B_BVOS records 1-165 keep 80 characters
constexpr std::int64_t kForceLabel = 55;        // unit label of a force (lbf, N, kgf)
constexpr std::int64_t kStressUnitLabel = 48;  // unit label of a pressure or stress (psi, N/mm2)

float w(int word) { return COMPONENT_WORKAREA(word); }
std::int64_t side() { return W.tubesheet == 2 ? 2 : 1; }
// An element of a per-case table at the controlling combination.
float at_case(int array, std::int64_t k) { return FTR(array, W.controlling_combination, side(), k); }

// One field per loading case shown.
void case_values(FramePage& page, std::string_view code, int array) {
    for (std::int64_t k = 1; k <= W.case_count; ++k) page.value(code, at_case(array, k));
}
// The same under the form's `name`.
void per_case(FramePage& page, std::string_view name, std::string_view code, int array) {
    case_values(page.bind(name), code, array);
}
// Exactly four fields, cases 1 to 4.
void cases_1_to_4(FramePage& page, std::string_view code, int array) {
    for (std::int64_t k = 1; k <= 4; ++k) page.value(code, at_case(array, k));
}
// The elastic bending stress of a wall that each of cases 1 to 4 formed its
// elastic-plastic factor from, "-" where the case formed none.
void elastic_bending_row(FramePage& page, int bending_array, int limit_array) {
    for (std::int64_t k = 1; k <= 4; ++k) {
        if (at_case(limit_array, k) > 0.0f)
            page.value("E00L0200", at_case(bending_array, k));
        else
            page.dash();
    }
}
// The rule of the factors under the rows, with S* of each wall that formed
// one (the design cases share their properties): "fact = 1.4 - 0.4 |el.
// sigma,b| / S*, ...  S*c 30000 psi"; a blank, which leaves the line out,
// where no case formed one.
std::string factor_rule(bool shell, bool channel) {
    const auto limit = [](int array) {
        for (std::int64_t k = 1; k <= 4; ++k)
            if (at_case(array, k) > 0.0f) return at_case(array, k);
        return 0.0f;
    };
    const float s_star = shell ? limit(ftr::kShellLimitYield) : 0.0f;
    const float c_star = channel ? limit(ftr::kChannelLimitYield) : 0.0f;
    if (!(s_star > 0.0f) && !(c_star > 0.0f)) return " ";
    const auto text = [](float v) {
        if (!(v > 0.0f)) return std::string("-");
        std::string t = format_report_real("E00L0200", v, report_unit_mode(), 0);
        t.erase(0, t.find_first_not_of(' '));
        return t;
    };
    std::string rule = "fact = 1.4 - 0.4 |el. sigma,b| / S* (elastic pass):";
    if (shell) rule += "  S*s " + text(s_star);
    if (channel) rule += "  S*c " + text(c_star);
    return rule + " " + std::string(unit_label_text(kStressUnitLabel, report_unit_mode()));
}

// The allowable tube buckling stress, "-" where none applies; under the
// form's field `name` where one is given.
void buckling_allowable_row(FramePage& page, std::string_view name = {}) {
    if (!name.empty()) page.bind(name);
    for (std::int64_t k = 1; k <= W.case_count; ++k) {
        const float stb = at_case(ftr::kFtMax, k);
        if (stb > 0.0f)
            page.value("E00L0200", stb);
        else
            page.dash();
    }
}

// The check of tube stress `array` of case k against its allowables (the
// checks that record the analysis's messages 362 and 363).
CheckOutcome tube_check(int array, std::int64_t k) {
    return tube_stress_check(at_case(array, k), at_case(ftr::kTubeAllowable, k), at_case(ftr::kFtMax, k));
}

// The rows sigma t,1 and sigma t,2 under their names, each value with its
// mark; returns whether one failed, for the page's legend.
CheckOutcome named_tube_rows(FramePage& page) {
    CheckOutcome worst = CheckOutcome::kMet;
    const std::pair<int, const char*> rows[] = {{ftr::kTubeStress1, "sigma-t1"}, {ftr::kTubeStress2, "sigma-t2"}};
    for (const auto& [array, name] : rows) {
        const std::string mark_name = std::string(name) + "-mark";
        for (std::int64_t k = 1; k <= W.case_count; ++k) {
            const CheckOutcome check = tube_check(array, k);
            worst = worse_outcome(worst, check == CheckOutcome::kFailed ? check : CheckOutcome::kMet);
            page.bind(name).value("E00L0200", at_case(array, k));
            const char mark[] = {failed_mark(check), '\0'};
            page.bind(mark_name).text("W00L01", mark);
        }
    }
    return worst;
}

// "max" on the first case of the largest criterion (case 1 when none is
// positive); the marks are read at combination 1.
void marker_search(const std::function<float(std::int64_t)>& criterion) {
    for (int k = 1; k <= kFhCases; ++k) W.case_marks(k).assign("");
    W.controlling_combination = 1;
    float largest = 0.0f;
    std::int64_t governing = 0;
    for (std::int64_t k = 1; k <= W.case_count; ++k) {
        const float value = criterion(k);
        if (value > largest) {
            largest = value;
            governing = k;
        }
    }
    if (governing < 1 || governing > kFhCases) governing = 1;
    W.case_marks(governing).assign(kLargestMark);
}
void mark_row(FramePage& page) {
    for (std::int64_t k = 1; k <= W.case_count; ++k) page.text("W00L03", W.case_marks(k).view());
}

// The operands of tau,all per group of cases (1-4, then 5-8): the
// temperature the analysis took S and Sy at, then MIN(0.8 S, 0.533 Sy) with
// the values; "-" for Sy where there is none (tau,all is then 0.8 S).
void shear_allowable_lines(FramePage& page, std::int64_t groups) {
    const auto operands = [](std::int64_t g) { return FLOATING_TUBESHEET_RESULTS.shear_operands(side(), g); };
    page.bind("shear-T");
    for (std::int64_t g = 1; g <= groups; ++g) page.value_unit("E00A1100", operands(g).temperature, "D00L11");
    page.bind("shear-S");
    for (std::int64_t g = 1; g <= groups; ++g) page.value("E00L0100", operands(g).S);
    page.bind("shear-Sy");
    for (std::int64_t g = 1; g <= groups; ++g) {
        if (operands(g).Sy > 0.0f)
            page.value("E00L0100", operands(g).Sy);
        else
            page.dash();
    }
    page.bind("shear-tau");
    for (std::int64_t g = 1; g <= groups; ++g) page.value("E00L0100", FTR(ftr::kShearAllowable, W.controlling_combination, side(), 4 * g - 3));
}

// Step 1: the loading-case table of the tubesheet check.
void loading_case_table() {
    if (W.division == 2) {
        B_PAGHDR(1, -2);
        W.form_count = 0;
    } else {
        fh_page_step();
    }
    marker_search([](std::int64_t k) { return at_case(ftr::kRequiredBending, k); });
    const bool eight = W.case_count == 8;
    // Eight cases show W* in thousands.
    const float scale = eight ? 0.001f : 1.0f;
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kFloatingTubesheet, W.division == 2);
    page.bind("stress-unit").label("D00L28");
    page.bind("length-unit").label("D00L01");
    page.bind("W*-unit");
    // The force unit of W*, in thousands with eight cases (kN in SI).
    const std::int32_t mode = report_unit_mode();
    const std::string force(unit_label_text(kForceLabel, mode));
    if (eight)
        page.text("W00L11", mode == 2 ? std::string("in kN") : "in 1000 " + force);
    else
        page.text("W00L11", "in " + force);
    page.bind("governing");
    mark_row(page);
    per_case(page, "Q2", "E00L0000", ftr::kQ2);
    // Division 1: with the first two cases analysed alone (item 1105 = 2) the
    // later cases have no flange load.
    const bool two_cases = W.division == 1 && RAW_INPUT(in::kTestConditionDesign) == 2.0f;
    page.bind("W*");
    for (std::int64_t k = 1; k <= W.case_count; ++k) {
        if (two_cases && k >= 3)
            page.text("W00L01", "0");
        else
            page.value("E00L1100", TSR_ASME_TABLE(k, W.tubesheet) * scale);
    }
    per_case(page, "Q3", "E00L3300", ftr::kQ3);
    per_case(page, "Fm", "E00L3300", ftr::kFmMax);
    per_case(page, "Pt", "E00L1200", ftr::kTubePressure);
    per_case(page, "Ps", "E00L1200", ftr::kShellPressure);
    per_case(page, "Pe", "E00L1200", ftr::kEffectivePressure);
    per_case(page, "sigma", "E00L0100", ftr::kBendingStress);
    per_case(page, "sigma-all", "E00L0100", ftr::kBendingAllowable);
    per_case(page, "h-bend", "E00L8200", ftr::kRequiredBending);
    // Both tubesheets' analyses check the ligament shear: both tables show it.
    per_case(page, "tau", "E00L0100", ftr::kShearStress);
    per_case(page, "tau-all", "E00L0100", ftr::kShearAllowable);
    per_case(page, "h-shear", "E00L8200", ftr::kRequiredShear);
    per_case(page, "h", "E00L8200", ftr::kThickness);
    shear_allowable_lines(page, eight ? 2 : 1);
    page.bind("note");
    if (std::fabs(w(fts::kBendingStress)) > w(fts::kBendingAllowable))
        page.text("W00L80", bvos_at(kBvosRecord * (kBendingExceeded - 1), 80));
    else
        page.text("W00L01", " ");
    const bool rear = W.tubesheet == 2;
    page.show(W.destination.view(), eight ? (rear ? "B_MB0117" : "B_MB0116") : (rear ? "B_MA0064" : "B_MB0002"));
}

// Step 2: the tube stresses of a front tubesheet with four cases, at the
// last combination with a tube stress over its allowable (tension, then
// compression).
void tube_stress_table() {
    std::int64_t tension = 0, compression = 0;
    for (std::int64_t c = 1; c <= kFloatingSlots; ++c)
        for (std::int64_t k = 1; k <= W.case_count; ++k) {
            const float stress = FTR(ftr::kTubeStressOuter, c, side(), k);
            if (std::fabs(stress) > FTR(ftr::kTubeAllowable, c, side(), k)) tension = c;
            const float buckling = FTR(ftr::kFtMax, c, side(), k);
            if (stress < 0.0f && buckling > 0.0f && std::fabs(stress) > buckling) compression = c;
        }
    if (tension != 0) W.controlling_combination = tension;
    if (compression != 0) W.controlling_combination = compression;
    fh_page_step();
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kFloatingTubesheet, W.division == 2);
    per_case(page, "Pt", "E00L1200", ftr::kTubePressure);
    per_case(page, "Ps", "E00L1200", ftr::kShellPressure);
    per_case(page, "Fs", "E00L3300", ftr::kFs);
    per_case(page, "sigma-to", "E00L0200", ftr::kTubeStressOuter);
    const CheckOutcome tubes = named_tube_rows(page);
    per_case(page, "St", "E00L0200", ftr::kTubeAllowable);
    buckling_allowable_row(page, "Stb");
    page.bind("legend").check_legend({tubes}, kTubeRowLegend);
    page.show(W.destination.view(), "B_MB0003");
}

// One row of a stress table: the form's field name of its values and how
// it lays them.
struct TableRow {
    const char* name;
    std::function<void(FramePage&)> lay;
};
// The stress tables have a column for each of eight loading cases; with
// four cases the last four of a case row stay blank.
constexpr std::int64_t kTableColumns = 8;
void blank_columns(FramePage& page) {
    for (std::int64_t k = W.case_count; k < kTableColumns; ++k) page.text("W00L01", " ");
}
// The rows of eight columns: `rows` and the governing-case row.
void lay_rows(FramePage& page, std::span<const TableRow> rows, std::span<const char* const> eight_columns) {
    for (const TableRow& row : rows) row.lay(page.bind(row.name));
    for (const char* name : eight_columns) blank_columns(page.bind(name));
}

// Step 4: the stress table, the same head (title, figure and the mark of the
// governing case) over the rows of the tubesheet's kind: the head stresses of
// a rear tubesheet integral with its head (B_MA0067), else the tube, shell
// and channel stresses (B_MA0065), whose tube rows mark their failed values
// and end with the legend of the marks.
void stress_table() {
    fh_page_step();
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kFloatingTubesheet, W.division == 2);
    page.bind("title").text("W00L24", W.title.view());
    page.bind("figure").text("W00L16", W.figure_text.view());
    marker_search([](std::int64_t k) {
        return std::max(std::fabs(at_case(ftr::kTubeStress1, k)), std::fabs(at_case(ftr::kTubeStress2, k)));
    });
    page.bind("governing");
    mark_row(page);
    const auto per = [](std::string_view code, int array) {
        return [code, array](FramePage& p) { case_values(p, code, array); };
    };
    const auto first_four = [](std::string_view code, int array) {
        return [code, array](FramePage& p) { cases_1_to_4(p, code, array); };
    };
    if (W.tubesheet == 2 && FLOATING_TUBESHEET_RESULTS.rear_letter == 'A') {
        // The head integral with the rear tubesheet. In the design cases 1-3
        // an elastic-plastic factor makes SPS the allowable; the row shows
        // each case's, and the rows under the factor what it came from.
        const TableRow rows[] = {
            {"sigma-c", per("E00L0200", ftr::kChannelStress)},
            {"sigma-c-allow", per("E00L0200", ftr::kChannelAllowable)},
            {"factc", first_four("E00L4400", ftr::kChannelFactor)},
            {"sigma-cb",
             [](FramePage& p) { elastic_bending_row(p, ftr::kChannelBendingElastic, ftr::kChannelLimitYield); }},
            {"factor-rule", [](FramePage& p) { p.text("W00L79", factor_rule(false, true)); }},
        };
        static constexpr const char* kEightColumns[] = {"governing", "sigma-c", "sigma-c-allow"};
        lay_rows(page, rows, kEightColumns);
        page.show(W.destination.view(), "B_MA0067");
        return;
    }
    // The channel at the combination where it failed, when one did.
    const std::int64_t combination = W.governing_combination != 0 ? W.governing_combination : W.controlling_combination;
    const auto at_combination = [combination](int array) {
        return [combination, array](FramePage& p) {
            for (std::int64_t k = 1; k <= W.case_count; ++k)
                p.value("E00L0200", FTR(array, combination, side(), k));
        };
    };
    // A wall not integral with the tubesheet carries no stress of the
    // analysis: its rows show "-" (where the analysis left them 0) and the
    // note under the table says why.
    const auto all_zero = [combination](int array, bool at_combination_only) {
        for (std::int64_t k = 1; k <= W.case_count; ++k)
            if ((at_combination_only ? FTR(array, combination, side(), k) : at_case(array, k)) != 0.0f) return false;
        return true;
    };
    const bool no_shell = !fh2::letter_in(fh2::kShellIntegral) && all_zero(ftr::kShellStress, false) &&
                          all_zero(ftr::kShellAllowable, false);
    const bool no_channel = !fh2::letter_in(fh2::kChannelIntegral) && all_zero(ftr::kChannelStress, true) &&
                            all_zero(ftr::kChannelAllowable, true);
    const auto dashes = [](std::int64_t count) {
        return [count](FramePage& p) {
            for (std::int64_t k = 1; k <= count; ++k) p.dash();
        };
    };
    const auto or_dashes = [&dashes](bool absent, std::int64_t count, std::function<void(FramePage&)> row) {
        return absent ? std::function<void(FramePage&)>(dashes(count)) : row;
    };
    CheckOutcome tubes = CheckOutcome::kMet;
    const TableRow rows[] = {
        {"sigma-to", per("E00L0200", ftr::kTubeStressOuter)},
        {"sigma-t1", [&tubes](FramePage& p) { tubes = named_tube_rows(p); }},
        {"St", per("E00L0200", ftr::kTubeAllowable)},
        {"Stb", [](FramePage& p) { buckling_allowable_row(p); }},
        {"sigma-s", or_dashes(no_shell, W.case_count, per("E00L0200", ftr::kShellStress))},
        {"sigma-s-allow", or_dashes(no_shell, W.case_count, per("E00L0200", ftr::kShellAllowable))},
        {"facts", or_dashes(no_shell, 4, first_four("E00L4400", ftr::kShellFactor))},
        {"sigma-sb", or_dashes(no_shell, 4, [](FramePage& p) {
             elastic_bending_row(p, ftr::kShellBendingElastic, ftr::kShellLimitYield);
         })},
        {"sigma-c", or_dashes(no_channel, W.case_count, at_combination(ftr::kChannelStress))},
        {"sigma-c-allow", or_dashes(no_channel, W.case_count, at_combination(ftr::kChannelAllowable))},
        {"factc", or_dashes(no_channel, 4, first_four("E00L4400", ftr::kChannelFactor))},
        {"sigma-cb", or_dashes(no_channel, 4, [](FramePage& p) {
             elastic_bending_row(p, ftr::kChannelBendingElastic, ftr::kChannelLimitYield);
         })},
        {"factor-rule",
         [no_shell, no_channel](FramePage& p) { p.text("W00L79", factor_rule(!no_shell, !no_channel)); }},
        {"legend", [&tubes](FramePage& p) { p.check_legend({tubes}, kTubeRowLegend); }},
        {"walls", [no_shell, no_channel](FramePage& p) {
             p.text("W00L79", no_shell && no_channel ? "- shell and channel not integral with the tubesheet: no stress"
                              : no_shell             ? "- shell not integral with the tubesheet: no shell stress"
                              : no_channel           ? "- channel not integral with the tubesheet: no channel stress"
                                                     : " ");
         }},
    };
    static constexpr const char* kEightColumns[] = {
        "governing", "sigma-to", "sigma-t1", "sigma-t1-mark", "sigma-t2", "sigma-t2-mark", "St", "Stb",
        "sigma-s",   "sigma-s-allow", "sigma-c", "sigma-c-allow"};
    lay_rows(page, rows, kEightColumns);
    page.show(W.destination.view(), "B_MA0065");
}

// The check a rating names.
std::string_view check_name(FloatingCheck check) {
    switch (check) {
        case FloatingCheck::kBending: return "tubesheet bending";
        case FloatingCheck::kShear: return "tubesheet shear";
        case FloatingCheck::kTubeStress: return "tube stress";
        case FloatingCheck::kTubeBuckling: return "tube buckling";
        case FloatingCheck::kShell: return "shell at the joint";
        case FloatingCheck::kChannel: return "channel at the joint";
        case FloatingCheck::kTubeJoint: return "tube-joint load";
        case FloatingCheck::kNone: break;
    }
    return "-";
}

// The cases of a bit set (case k as bit k - 1): "1-8", "1-4", "3, 7-8".
std::string case_list(std::int64_t cases) {
    std::string text;
    for (std::int64_t k = 1; k <= kFloatingCases; ++k) {
        if (!(cases >> (k - 1) & 1)) continue;
        std::int64_t last = k;
        while (last < kFloatingCases && (cases >> last & 1)) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(k);
        if (last > k) text += "-" + std::to_string(last);
        k = last;
    }
    return text.empty() ? "-" : text;
}

// The MAWP of the tubesheet as built (B_RL0114): each side's rating, found
// by running the analysis of the plate built at trial pressures, with the
// check and case that fail just above it; and the MAP, the same search with
// the exchanger new at the test temperature.
void built_mawp_page() {
    const std::int64_t s = side();
    const FloatingBuiltMawp& m = FLOATING_BUILT_MAWP.side[s - 1];
    const FloatingRating& r = m.rating;
    if (!r.rated) return;
    constexpr std::int64_t kDesignCases = 4;
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kFloatingTubesheet, W.division == 2);
    page.bind("h").value_unit("E00A8200", m.thickness, "D00L01");
    page.bind("c").value_unit("E00A8200", m.allowances, "D00L01");
    page.bind("cases").text("W00L40", case_list(r.cases));
    // The names of a side's fields: design, MAWP, failing, check, case.
    struct SideNames {
        std::string_view design, mawp, fail, check, load_case;
    };
    const auto side_row = [&page](const SideNames& n, const FloatingPressureRating& p) {
        if (!n.design.empty()) page.bind(n.design).value("E00L1300", p.design);
        // No pressure passes: the side has no MAWP.
        if (p.none_passes)
            page.bind(n.mawp).text("W00L04", "none");
        else
            page.bind(n.mawp).value("E00L1300", p.mawp);
        page.bind(n.fail);
        if (p.failing > 0.0f)
            page.value("E00L1300", p.failing);
        else
            page.dash();
        page.bind(n.check);
        if (p.capped)
            page.text("W00L22", "none up to the cap");
        else if (p.none_passes)
            page.text("W00L22", "none passes");
        else
            page.text("W00L22", check_name(p.check));
        page.bind(n.load_case);
        if (p.load_case > 0)
            page.value("I00L", static_cast<float>(p.load_case));
        else
            page.dash();
    };
    side_row({"design-s", "mawp-s", "fail-s", "check-s", "case-s"}, r.shell);
    side_row({"design-t", "mawp-t", "fail-t", "check-t", "case-t"}, r.tube);
    page.bind("unit").label("D00L28");
    page.bind("step").value_unit("E00A3400", r.step, "D00L28");
    page.bind("runs").value("I00L", static_cast<float>(r.shell.runs + r.tube.runs));
    // A case the analysis left without a thickness was not evaluated.
    auto row = [&](std::string_view name, const std::function<float(std::int64_t)>& value) {
        page.bind(name);
        for (std::int64_t k = 1; k <= kDesignCases; ++k) {
            const bool ratio = name == "ratio";
            // A case without pressure (no stress, or the flange load's
            // alone) has no ratio: its stress does not scale.
            if (FTR(ftr::kThickness, 1, s, k) > 0.0f && !(ratio && value(k) == 0.0f))
                page.value(ratio ? "E00L4400" : "E00L0100", value(k));
            else
                page.dash();
        }
    };
    const auto f = [s](int array, std::int64_t k) { return FTR(array, 1, s, k); };
    row("sigma", [&](std::int64_t k) { return std::fabs(f(ftr::kBendingStress, k)); });
    row("sigma-all", [&](std::int64_t k) { return f(ftr::kBendingAllowable, k); });
    row("tau", [&](std::int64_t k) { return std::fabs(f(ftr::kShearStress, k)); });
    row("tau-all", [&](std::int64_t k) { return f(ftr::kShearAllowable, k); });
    // The flange load W* of each case at the design pressures; a trial
    // above a side's design pressure takes it times p / p,design.
    page.bind("W-unit").text("W00L05", unit_label_text(kForceLabel, report_unit_mode()));
    row("W*", [&](std::int64_t k) { return TSR_ASME_TABLE(k, s); });
    row("ratio", [&](std::int64_t k) { return m.ratio[k - 1]; });
    page.bind("lambda").value("E00L4400", m.factor);
    page.bind("case").value("E00L0000", m.governing_case);
    // The MAP: the same search, the exchanger new at the test temperature.
    page.bind("h-new").value_unit("E00A8200", m.thickness + m.allowances, "D00L01");
    side_row({"", "map-s", "map-fail-s", "map-check-s", "map-case-s"}, r.shell_map);
    side_row({"", "map-t", "map-fail-t", "map-check-t", "map-case-t"}, r.tube_map);
    page.show(W.destination.view(), "B_RL0114");
}

}  // namespace

bool fh_summary_pages() {
    loading_case_table();
    built_mawp_page();
    if (W.case_count == 4 && W.tubesheet == 1) tube_stress_table();
    // The gasketed configurations have no stress table.
    const char rear = FLOATING_TUBESHEET_RESULTS.rear_letter, front = FLOATING_TUBESHEET_RESULTS.front_letter;
    const bool gasketed = (W.tubesheet == 2 && (rear == 'B' || rear == 'C' || rear == 'D')) ||
                          (W.tubesheet == 1 && front == 'd');
    if (gasketed) return false;
    stress_table();
    return true;
}
