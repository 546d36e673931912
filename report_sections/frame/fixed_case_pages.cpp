#include "report_sections/frame/fixed_case_pages.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

constexpr std::int64_t kCaseRows = 8;  // the form's rows: load cases 1-8
constexpr std::int64_t kDesignRows = 4;  // the design cases of the elastic-plastic pages
// The coefficients keep their four decimals while they fit their column; a
// larger one (Q3 of -51.0782) gives up decimals so that a blank stays
// between the columns. Q2's column is one wider.
constexpr int kCoefficientColumn = 7;
constexpr int kUnitLabels = 4;  // above sigma, its allowable, tau, its allowable
constexpr int kShellChannelLabels = 4;  // above the two shell and two channel columns
constexpr int kChannelColumns = 2;

// A row of the case table: table `n` of rows 1 to `count` under `name`.
void case_row(FramePage& page, const CaseTableAt& at, std::string_view name, std::string_view code, int n,
              std::int64_t count = kCaseRows) {
    page.bind(name);
    for (std::int64_t r = 1; r <= count; ++r) page.value(code, at(n, r));
}

// A row of a table of 7-character columns whose values may grow: each keeps
// the blank before it ("-0.89-123.76" where Ft,min reaches -123.76).
void fitted_case_row(FramePage& page, const CaseTableAt& at, std::string_view name, std::string_view code, int n) {
    constexpr int kColumnWidth = 6;
    page.bind(name);
    for (std::int64_t r = 1; r <= kCaseRows; ++r) page.fitted(code, at(n, r), kColumnWidth);
}

float w(int word) { return COMPONENT_WORKAREA(word); }

}  // namespace

BendingShearRow ending_pass_row(const std::function<float(int)>& at) {
    const float tau_1 = at(uxt::kTau1);
    return BendingShearRow{at(uxt::kQ2),
                           at(uxt::kQ3),
                           at(uxt::kFmLargest),
                           at(uxt::kBendingStress),
                           at(uxt::kBendingAllow),
                           tau_1 != 0.0f ? at(uxt::kTauQ) / tau_1 : 0.0f,
                           at(uxt::kShearStress),
                           at(uxt::kShearAllow)};
}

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
    // The membrane and bending parts; their sums stand with their
    // allowables once, on the cases' stress summary.
    const Column shell[] = {{"shell-m", uxt::kShellMembrane}, {"shell-b", uxt::kShellBending}};
    const Column channel[] = {{"channel-m", uxt::kChannelMembrane}, {"channel-b", uxt::kChannelBending}};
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
    auto values = [&](std::string_view name, int n) {
        page.bind(name);
        for (std::int64_t r = data.first_row; r <= data.last_row; ++r) page.value("E00L0200", data.at(n, r));
    };
    // A stress row with the mark of each value; the worst outcome for the legend.
    auto marked = [&](const MarkedRowNames& names, int n, const std::function<CheckOutcome(float, std::int64_t)>& check) {
        return marked_row(page, "E00L0200", static_cast<int>(rows), [&](int k) { return data.at(n, row(k)); },
                          [&](int k) { return check(data.at(n, row(k)), row(k)); }, names);
    };
    // The "max" marks of a group, laid by the report.
    auto group_marks = [&](std::string_view name, StressGroup group) {
        page.bind(name);
        data.marks(page, group);
    };
    auto tube_check = [&data](float stress, std::int64_t r) {
        return tube_stress_check(stress, data.at(uxt::kTubeAllow, r), data.at(uxt::kBuckling, r));
    };
    auto allowable = [&data](int allow) {
        return [&data, allow](float stress, std::int64_t r) {
            return allowable_check(std::fabs(stress), data.at(allow, r));
        };
    };
    page.bind("ref");
    title_reference_item(page, SharedTitle::kFixedTubesheet, data.division_2);
    page.bind("name");
    data.names(page);
    group_marks("tube-mark", StressGroup::kTube);
    CheckOutcome worst = marked({"sigma-t1", "mark-t1"}, uxt::kTubeStressFtMin, tube_check);
    worst = worse_outcome(worst, marked({"sigma-t2", "mark-t2"}, uxt::kTubeStressFtMax, tube_check));
    values("St", uxt::kTubeAllow);
    // Stb only where a tube stress is compressive; else "-", no check.
    page.bind("Stb");
    for (std::int64_t r = data.first_row; r <= data.last_row; ++r) {
        const float stb = data.at(uxt::kBuckling, r);
        if (stb > 0.0f) page.value("E00L0200", stb);
        else page.dash();
    }
    group_marks("shell-mark", StressGroup::kShell);
    worst = worse_outcome(worst, marked({"sigma-s", "mark-s"}, uxt::kShellStress, allowable(uxt::kShellAllow)));
    values("Ss", uxt::kShellAllow);
    group_marks("channel-mark", StressGroup::kChannel);
    worst = worse_outcome(worst, marked({"sigma-c", "mark-c"}, uxt::kChannelStress, allowable(uxt::kChannelAllow)));
    values("Sc", uxt::kChannelAllow);
    page.bind("legend").check_legend({worst}, kCaseStressLegend);
    page.show(destination, "B_MB0095");
}

void tube_forces_page(std::string_view destination, const CaseTablePage& data) {
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kTubeForces, data.division_2);
    // Ft to the four decimals of the step page, as many as the column
    // holds: the tube stresses are formed with them. The stresses stand
    // once, on the cases' stress summary.
    fitted_case_row(page, data.at, "Ft-min", "E00L4400", uxt::kFtMin);
    case_row(page, data.at, "x-Ft-min", "E00L2200", uxt::kXFtMin);
    fitted_case_row(page, data.at, "Ft-max", "E00L4400", uxt::kFtMax);
    case_row(page, data.at, "x-Ft-max", "E00L2200", uxt::kXFtMax);
    page.bind("pass").text("W00L79", data.pass_note);
    page.show(destination, "B_MB0138");
}

void displacement_page(std::string_view destination, const CaseTableAt& at) {
    FramePage page;
    page.bind("w1-unit").label("D00L01");
    case_row(page, at, "w1", "E00L4400", uxt::kDisplacementFtMin);
    case_row(page, at, "x-Ft-min", "E00L3300", uxt::kXFtMin);
    page.bind("w2-unit").label("D00L01");
    case_row(page, at, "w2", "E00L4400", uxt::kDisplacementFtMax);
    case_row(page, at, "x-Ft-max", "E00L3300", uxt::kXFtMax);
    page.bind("w0-unit").label("D00L01");
    case_row(page, at, "w0", "E00L4400", uxt::kDisplacementCentre);
    case_row(page, at, "wmax", "E00L4400", uxt::kDisplacementLargest);
    page.show(destination, "B_MB0142");
}

void shell_membrane_page(std::string_view destination, const CaseTablePage& data) {
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kShellMembrane, data.division_2);
    page.bind("unit").label("D00L28");
    const CaseTableAt& at = data.at;
    for (std::int64_t r = 1; r <= kCaseRows; ++r) {
        const float sigma = at(uxt::kMembrane, r);
        const bool compressive = sigma < 0.0f;
        page.bind("sigma-sm").value("E00L0200", std::fabs(sigma));
        page.bind("limit").value("E00L0200", at(uxt::kMembraneLimit, r));
        page.bind("sigma-sm-compressive");
        if (compressive) page.value("E00L0200", sigma);
        else page.dash();
        page.bind("-Ssc");
        if (compressive) page.value("E00L0200", -at(uxt::kCompressive, r));
        else page.dash();
    }
    // The factor the analysis applied: 1 where the shell names none.
    const float factor = ZARR16(cmw::kShellWeldEfficiency);
    page.bind("factor").value("E00L3300", factor > 0.0f ? factor : 1.0f);
    page.bind("pass").text("W00L79", data.pass_note);
    page.show(destination, "B_MB0139");
}

void effective_pressure_page(std::string_view destination, const CaseTablePage& data) {
    struct Term {
        const char* name;
        int table;
    };
    constexpr Term kTerms[] = {{"Ps'", uxt::kPsPrime}, {"Pt'", uxt::kPtPrime}, {"Pgamma", uxt::kPGamma},
                               {"Pomega", uxt::kPOmega}, {"PW", uxt::kPW},     {"Prim", uxt::kPRim},
                               {"Pe", uxt::kPe}};
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kEffectivePressure, data.division_2);
    page.bind("unit");
    for (std::size_t k = 0; k < std::size(kTerms); ++k) page.label("D00L28");
    for (std::int64_t r = 1; r <= kCaseRows; ++r)
        for (const Term& t : kTerms) page.bind(t.name).value("E00L1200", data.at(t.table, r));
    // The Prim column holds the term of the radial thermal expansion, which
    // the analysis takes only when input item 1610 asks for it.
    const bool prim_taken = RAW_INPUT(in::kRadialThermalOption) == 2.0f;
    page.bind("prim-legend")
        .text("W00L79", prim_taken ? "Prim = U/ao**2 (omega_s P*s - omega_c P*c), the radial-expansion rim term."
                                   : "Prim, the radial-expansion rim term: 0, this run takes no radial expansion.");
    page.bind("pass").text("W00L79", data.pass_note);
    page.show(destination, "B_MB0094");
}

void recheck_bending_page(std::string_view destination, const CaseTablePage& data) {
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kElasticPlastic, data.division_2);
    case_row(page, data.at, "sigma", "E00L0200", uxt::kBendingStress, kDesignRows);
    case_row(page, data.at, "sigma-all", "E00L0200", uxt::kBendingAllow, kDesignRows);
    page.bind("unit").label("D00L48");
    page.show(destination, "B_MB0013");
}

void elastic_plastic_iteration_page(std::string_view destination, const CaseTablePage& data,
                                    std::string_view q3_code) {
    struct Column {
        const char* name;
        std::string_view code;
        int table;
    };
    const Column columns[] = {
        {"facts", "E00L2200", uxt::kFactS},   {"factc", "E00L2200", uxt::kFactC},
        {"E*s", "E00L0100", uxt::kEsStar},    {"E*c", "E00L0100", uxt::kEcStar},
        {"ks", "E00L0000", uxt::kKs},         {"kc", "E00L0000", uxt::kKc},
        {"lambda-s", "E00L0000", uxt::kLambdaS}, {"lambda-c", "E00L0000", uxt::kLambdaC},
        {"F", "E00L4400", uxt::kF},           {"Phi", "E00L4400", uxt::kPhi},
        {"Q1", "E00L4400", uxt::kQ1},         {"QZ1", "E00L4400", uxt::kQz1},
        {"QZ2", "E00L4400", uxt::kQz2},       {"U", "E00L4400", uxt::kU},
        {"PW", "E00L1200", uxt::kPW},         {"Prim", "E00L1200", uxt::kPRim},
        {"Pe", "E00L1200", uxt::kPe},         {"Q2", "E00L0000", uxt::kQ2},
        {"Q3", q3_code, uxt::kQ3},     {"Fm", "E00L4400", uxt::kFmLargest},
        {"sigma", "E00L0100", uxt::kBendingStress}};
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kElasticPlastic, data.division_2);
    page.bind("modulus-unit").label("D00L28");
    page.label("D00L28");
    page.bind("unit");
    for (int k = 0; k < 4; ++k) page.label("D00L28");
    for (std::int64_t r = 1; r <= kDesignRows; ++r)
        for (const Column& c : columns) {
            const bool modulus = c.table == uxt::kEsStar || c.table == uxt::kEcStar;
            const float v = data.at(c.table, r);
            page.bind(c.name).value(c.code, modulus ? printed_modulus(v) : v);
        }
    page.show(destination, "B_MA0045");
}

void elastic_plastic_moduli_page(std::string_view destination, const ElasticPlasticModuli& v) {
    FramePage page;
    auto stress = [&page](std::string_view name, float s) { page.bind(name).value_unit("E00A1100", s, "D00L48"); };
    auto shell_limit = [&page, &v](std::string_view name, float s) {
        if (v.dash_missing_shell && !(s > 0.0f)) page.bind(name).dash();
        else page.bind(name).value_unit("E00A1100", s, "D00L48");
    };
    page.bind("rule").text("W00L24", v.rule);
    stress("Sys", v.shell_yield);
    stress("Syc", v.channel_yield);
    stress("Ss", v.shell_allowable);
    stress("Sc", v.channel_allowable);
    shell_limit("SPSs", v.shell_sps);
    stress("SPSc", v.channel_sps);
    shell_limit("S*s", v.shell_limit);
    stress("S*c", v.channel_limit);
    page.bind("facts").value("E00L8800", v.fact_s);
    page.bind("facts-taken").value("E00L8800", std::min(v.fact_s, 1.0f));
    page.bind("factc").value("E00L8800", v.fact_c);
    page.bind("factc-taken").value("E00L8800", std::min(v.fact_c, 1.0f));
    page.bind("E*s").value_unit("E00A0000", printed_modulus(v.shell_modulus), "D00L48");
    page.bind("E*c").value_unit("E00A0000", printed_modulus(v.channel_modulus), "D00L48");
    page.show(destination, "B_MB0092");
}

void fixed_elastic_plastic_moduli_page(std::string_view destination, std::string_view rule) {
    ElasticPlasticModuli v;
    v.rule = rule;
    const float band_yield = w(uxr::kBandYield), band_allow = w(uxr::kBandAllowable);
    v.shell_yield = band_yield > 0.0f ? band_yield : w(uxr::kShellYield);
    v.channel_yield = w(uxr::kChannelYield);
    v.shell_allowable = band_allow > 0.0f ? band_allow : w(uxr::kShellAllowableMain);
    v.channel_allowable = w(uxr::kChannelAllowable);
    v.shell_sps = w(uxr::kSpsS1);
    v.channel_sps = w(uxr::kSpsC);
    v.shell_limit = w(uxr::kSStarS);
    v.channel_limit = w(uxr::kSStarC);
    v.fact_s = w(uxr::kFactS);
    v.fact_c = w(uxr::kFactC);
    v.shell_modulus = w(uxr::kEsStar);
    v.channel_modulus = w(uxr::kEcStar);
    elastic_plastic_moduli_page(destination, v);
}

void shell_band_page(std::string_view destination, std::string_view band, std::string_view shell, bool division_2) {
    constexpr float kPerDegree = 1.0e6f;  // expansion coefficients shown x 1E6
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kShellBand, division_2);
    page.bind("band-material").text("W00L40", band);
    page.bind("shell-material").text("W00L40", shell);
    auto with_unit = [&page](std::string_view name, std::string_view code, float v, std::string_view label) {
        page.bind(name).value_unit(code, v, label);
    };
    with_unit("Tsm", "E00A1100", w(uxr::kShellMetal), "D00L11");
    with_unit("Ttm", "E00A1100", w(uxr::kTubeMetal), "D00L11");
    with_unit("Ta", "E00A1100", w(uxr::kAmbient), "D00L11");
    with_unit("Es1", "E00A0000", printed_modulus(w(uxr::kBandModulus)), "D00L48");
    with_unit("Es", "E00A0000", printed_modulus(w(uxr::kEsMain)), "D00L48");
    page.bind("alpha-s1").value("E00L2200", w(uxr::kBandAlpha) * kPerDegree);
    page.bind("alpha-s").value("E00L2200", w(uxr::kAlphaS) * kPerDegree);
    page.bind("alpha-t").value("E00L2200", w(uxr::kAlphaT) * kPerDegree);
    with_unit("ts1", "E00A8200", w(uxr::kBandThk), "D00L01");
    with_unit("ts", "E00A8200", w(uxr::kShellThkMain), "D00L01");
    with_unit("L", "E00A8200", w(uxr::kShellLengthCopy), "D00L01");
    with_unit("l1-least", "E00A8200", w(uxr::kBandMinLength), "D00L01");
    with_unit("l1", "E00A8200", w(uxr::kBandLength), "D00L01");
    with_unit("Ks*", "E00A00100", w(uxr::kKsBand), "D00L37");
    page.show(destination, "B_MB0077");
}

void shell_band_limits_page(std::string_view destination, std::string_view heading) {
    FramePage page;
    page.bind("tubesheet").text("W00L24", heading);
    page.bind("gamma").value("E00L8800", w(uxr::kGammaBand));
    const std::pair<const char*, int> limits[] = {{"Sys", uxr::kShellYield},       {"Syc", uxr::kChannelYield},
                                                  {"Ss", uxr::kShellAllowableMain}, {"Sc", uxr::kChannelAllowable},
                                                  {"SPSs", uxr::kSpsS1},           {"SPSc", uxr::kSpsC}};
    for (const auto& [name, word] : limits) page.bind(name).value_unit("E00A1100", w(word), "D00L48");
    page.show(destination, "B_MB0078");
}

void case_loads_page(std::string_view destination, const CaseTablePage& data, std::string_view title,
                     std::string_view band_mark, std::int64_t side) {
    FramePage page;
    if (data.division_2) page.bind("title").text("W00L24", title);
    page.bind("band-mark").text("W00L01", band_mark);
    page.bind("unit");
    for (std::string_view label : {"D00L28", "D00L28", "D00L01", "D00L28", "D00L28", "D00L55"}) page.label(label);
    for (std::int64_t r = 1; r <= kCaseRows; ++r) {
        page.bind("Ps").value("E00L1200", data.at(uxt::kShellPressure, r));
        page.bind("Pt").value("E00L1200", data.at(uxt::kTubePressure, r));
        page.bind("gamma").value("E00L4400", data.at(uxt::kGamma, r));
        page.bind("P*s").value("E00L1200", data.at(uxt::kRimPressureShell, r));
        page.bind("P*c").value("E00L1200", data.at(uxt::kRimPressureChannel, r));
        page.bind("W*").value("E00L0000", TSR_ASME_TABLE(r, side));
    }
    page.show(destination, data.division_2 ? "B_RL0054" : "B_MB0093");
}
