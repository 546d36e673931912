// The second half of the fixed-tubesheet calculation pages (ASME VIII-1
// UHX-13) of the controlling load case: the tube-to-tubesheet joint load,
// tube buckling, the shell stresses, the channel stresses of configuration
// a, the optional tubesheet displacement, then a component break. Every
// value is the one the analysis stored for the tubesheet and result set
// (COMPONENT_WORKAREA, read by the report's entry), in the run's units.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/vocabularies.h"
#include "common/tube_joint.h"
#include "common/whole_number.h"
#include "report/output_markers.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/shell_overstress_lines.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv1Words& W = FIXED_DIV1_WORDS;

// Markers of an exceeded allowable: 80-character texts of B_BVOS, shown to
// the width of their field.
constexpr std::int64_t kShellOverDesignAllowable = 12;
constexpr std::int64_t kChannelOverDesignAllowable = 13;
constexpr std::int64_t kShellOverLimit = 34;     // S_PS,s, or the membrane allowable
constexpr std::int64_t kChannelOverLimit = 35;   // S_PS,c
constexpr std::int64_t kTubeOverAllowable = 70;  // also the buckling marker
// Load cases 1-4 are the design cases: the joint strength unfactored, as the
// tables' load multiplier is 1 there; the operating cases take it factored.
constexpr std::int64_t kLastDesignCase = 4;
// The legends of the marks of the check lines.
constexpr const char* kMembraneLegend = "* |sigma s,m| above its allowable";
constexpr const char* kShellLegend = "* |sigma s| above its allowable";
constexpr const char* kChannelLegend = "* |sigma c| above its allowable";
// The reduced-shell-diameter label: an 80-character text of B_BVOD, of which
// the pages show 22 characters.
constexpr std::int64_t kReducedDiameterLabel = 36;
constexpr std::int64_t kReducedDiameterWidth = 22;

// The allowable load of the tube-to-tubesheet weld, as the weld sizing
// leaves it in array 27 of COMPONENT_MASTER.
constexpr int kWeldLoadSlot = 39;

constexpr float kDesignCases = 3.0f;  // load cases 1-3 are the design cases
constexpr int kMinimumCandidates = 4;

float w(int word) { return COMPONENT_WORKAREA(word); }
float digit() { return static_cast<float>(W.paragraph); }
bool operating_case() { return w(uxr::kGovCase) > kDesignCases; }

std::string_view bvos_marker(std::int64_t text, std::int64_t width) { return bvos_at((text - 1) * 80, width); }

// A marker field of 79 characters when `exceeded`, else a single blank.
void marker_or_blank(FramePage& page, bool exceeded, std::int64_t text) {
    page.bind("exceeded");
    if (exceeded) page.text("W00L79", bvos_marker(text, 79));
    else page.literal("B01");
}

// The value and its label, or "-" in one text field when `shown` is false.
void value_or_dash(FramePage& page, bool shown, std::string_view code, float v, std::string_view label) {
    if (!shown) page.dash();
    else if (label.empty()) page.value(code, v);
    else page.value_unit(code, v, label);
}

// The reduced shell diameter with its label when the analysis applied the
// reduction, else two blank text fields.
void reduced_diameter_rows(FramePage& page) {
    const float reduced = w(uxr::kReducedB);
    if (reduced > 0.0f) {
        page.bind("reduced-label")
            .text("W00L22", VOCAB_BVOD.text.view().substr((kReducedDiameterLabel - 1) * 80, kReducedDiameterWidth));
        page.bind("Ds'").value_unit("E00A8200", reduced, "D00L01");
    } else {
        page.bind("reduced-label").text("W00L01", " ");
        page.bind("Ds'").text("W00L01", " ");
    }
}

// Tube-to-tubesheet joint load against the smallest of the four allowable
// joint loads that apply: the weld's allowable load, the weld sizing's
// joint strength for the tube-joint option, and the two loads of the
// expanded-joint tables for the joint type and load case. A candidate of 0
// does not apply; with none applying there is no allowable load to show.
void joint_load_page(FramePage& page) {
    fx_page_step();
    std::int64_t joint_type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    if (joint_type <= 0) joint_type = 1;
    joint_type = std::min<std::int64_t>(joint_type, kJointColumns);
    const std::int64_t column = whole_number(TJD_COLUMN_OF(joint_type));
    std::int64_t load_case = whole_number(w(uxr::kGovCase));
    if (load_case == 0) load_case = 1;
    // The tables cover joint columns 1-10 and load cases 1-13; outside them
    // the tables give no allowable, as on the other joint-load pages.
    const bool tabled = column >= 1 && column <= kJointColumns && load_case >= 1 && load_case <= kJointCaseRows;
    const float option = RAW_INPUT(in::kTubeJointStrength);

    const float weld_load = ZARR28(kWeldLoadSlot);
    float strength_load = 0.0f;
    if (option == 1.0f)
        strength_load =
            JOINT_LOAD_LIMITS(load_case <= kLastDesignCase ? jll::kFullStrength : jll::kFactoredFullStrength);
    else if (option == 2.0f)
        strength_load =
            JOINT_LOAD_LIMITS(load_case <= kLastDesignCase ? jll::kPartialStrength : jll::kFactoredPartialStrength);
    const float first_table = tabled ? TJD_FIRST_LIMITED(load_case, column) : 0.0f;
    const float second_table = tabled ? TJD_SECOND_LIMITED(load_case, column) : 0.0f;

    const float candidates[kMinimumCandidates] = {weld_load, strength_load, first_table, second_table};
    bool any = false;
    float allowable = 0.0f;
    for (float candidate : candidates) {
        if (candidate == 0.0f) continue;
        allowable = any ? std::min(allowable, candidate) : candidate;
        any = true;
    }

    page.bind("paragraph");
    page.value("E00L1100", digit());
    page.value("E00L1100", digit());
    page.bind("Wt").value_unit("E00A0000", w(uxr::kWtMaxCopy), "D00L33");
    page.bind("paragraph").value("E00L1100", digit());
    value_or_dash(page.bind("Lw"), weld_load > 0.0f, "E00A0000", weld_load, "D00L33");
    value_or_dash(page.bind("Lj"), strength_load > 0.0f, "E00A0000", strength_load, "D00L33");
    value_or_dash(page.bind("Le"), first_table > 0.0f, "E00A0000", first_table, "D00L33");
    // A table load of 0 is none, as for the first table.
    value_or_dash(page.bind("Let"), second_table > 0.0f, "E00A0000", second_table, "D00L33");
    value_or_dash(page.bind("Lmax"), any, "E00A0000", allowable, "D00L33");
    // The check line: the joint load against the least allowable, or "not
    // checked" where no allowable is given for this joint.
    const CheckOutcome joint = allowable_check(w(uxr::kWtMaxCopy), any ? allowable : 0.0f);
    page.bind("Wt").value_unit("E00A0000", w(uxr::kWtMaxCopy), "D00L33");
    page.bind("relation").check_relation(joint);
    value_or_dash(page.bind("Lmax"), any, "E00A0000", allowable, "D00L33");
    page.bind("mark").check_mark(joint);
    page.bind("legend").check_legend({joint}, kJointLoadLegend);
    page.show(W.destination.view(), "B_MA0144");
}

// Buckling length of the tubes and the factor of safety.
void buckling_parameters_page(FramePage& page) {
    fx_page_step();
    // k, l and k l of the analysis of this tubesheet's set, which give its
    // slenderness (the component master keeps the span last worked out).
    page.bind("k").value("E00L2200", w(uxr::kEndFixityUsed));
    page.bind("l").value_unit("E00A8200", w(uxr::kTubeSpanUsed), "D00L01");
    page.bind("lt").value_unit("E00A8200", w(uxr::kBucklingLength), "D00L01");
    page.bind("rt").value_unit("E00A8200", w(uxr::kRt), "D00L01");
    page.bind("lt/rt").value("E00L8800", w(uxr::kFtSl));
    // Ct = sqrt(2 pi**2 Et / Sy,t) to two decimals, as the slenderness it
    // is set against.
    page.bind("Ct").value("E00L2200", w(uxr::kCtBuck));
    page.bind("Fs-term").value("E00L8800", w(uxr::kFtoTerm));
    value_or_dash(page.bind("Fs"), w(uxr::kFs) > 0.0f, "E00L8800", w(uxr::kFs), "");
    page.show(W.destination.view(), "B_MA0142");
}

// The most compressive tube stress against the allowable buckling stress;
// a form the analysis did not use (0) shows "-". Both forms 0 means no
// allowable: no tube is compressed, or the analysis could not make the
// check (no tube yield strength at temperature, its warning 2027); the
// page then claims no exceedance against an allowable of 0.
void buckling_check_page(FramePage& page) {
    fx_page_step();
    const float euler = w(uxr::kStbEuler), johnson = w(uxr::kStbJohnson);
    const float allowable = std::max(euler, johnson);
    const bool checked = euler != 0.0f || johnson != 0.0f;
    const float compressive = w(uxr::kSigmaTc);
    page.bind("paragraph").value("E00L1100", digit());
    value_or_dash(page.bind("Stb-euler"), euler != 0.0f, "E00A0200", euler, "D00L48");
    value_or_dash(page.bind("Stb-johnson"), johnson != 0.0f, "E00A0200", johnson, "D00L48");
    page.bind("paragraph").value("E00L1100", digit());
    page.bind("sigma-t-min").value_unit("E00A0200", compressive, "D00L48");
    page.bind("abs-sigma").value_unit("E00A0200", std::fabs(compressive), "D00L48");
    const CheckOutcome buckling = compressive_check(compressive, allowable);
    page.bind("relation").check_relation(buckling);
    value_or_dash(page.bind("Stb"), checked, "E00A0200", allowable, "D00L48");
    page.bind("mark").check_mark(buckling);
    page.bind("exceeded");
    if (buckling == CheckOutcome::kFailed)
        page.text("W00L80", bvos_marker(kTubeOverAllowable, 80));
    else
        page.literal("B01");
    page.bind("legend").check_legend({buckling}, kBucklingLegend);
    page.show(W.destination.view(), "B_MA0143");
}

// The allowable of a shell or channel stress: 1.5 S in a design case where
// no elastic-plastic recheck applies, else S_PS as 3 S or 2 Sy by its
// governing term. The allowable's formula text lands in `text` for the
// pages that follow.
struct Allowable {
    float value;
    const char* text;
    const char* key;
};
Allowable allowable_by_case(float elastic_plastic_factor, float sps, float governing_term, float design_allowable,
                            const char* const (&keys)[3]) {
    if (operating_case() || elastic_plastic_factor != 1.0f)
        return governing_term == 2.0f ? Allowable{sps, "2*Sy", keys[0]} : Allowable{sps, "3*S", keys[1]};
    return {design_allowable, "1.5*S", keys[2]};
}
Allowable stress_allowable(float elastic_plastic_factor, float sps, float governing_term, float design_allowable,
                           const char* const (&keys)[3], FixedText<14>& text) {
    const Allowable allowable = allowable_by_case(elastic_plastic_factor, sps, governing_term, design_allowable, keys);
    text.assign(formula_text(allowable.text, allowable.key, 14));
    return allowable;
}

// The total stress of the shell or channel, the allowable's formula, and
// the check of the total against the allowable (in an operating case S_PS of
// the side) with its marker: the over-limit text in an operating case, else
// the over-design-allowable one.
CheckOutcome total_against_allowable(FramePage& page, float total, float allowable, std::string_view allowable_text,
                                     std::int64_t over_limit, std::int64_t over_design_allowable) {
    page.bind("total").value_unit("E00A0200", total, "D00L48");
    page.bind("formula").text("W00L14", allowable_text);
    const CheckOutcome check = allowable_check(std::fabs(total), allowable);
    page.bind("abs-total").value_unit("E00A0200", total, "D00L48");
    page.bind("relation").check_relation(check);
    page.bind("allowable").value_unit("E00A0200", allowable, "D00L48");
    page.bind("mark").check_mark(check);
    marker_or_blank(page, check == CheckOutcome::kFailed, operating_case() ? over_limit : over_design_allowable);
    return check;
}

// Shell membrane stress (or the four membrane stresses of a shell of two
// diameters) after the reduced-shell-diameter page; one heading step for
// the pair.
void shell_membrane_pages(FramePage& page) {
    fx_page_step();
    if (w(uxr::kReducedB) > 0.0f) {
        page.bind("p").value("E00L2200", w(uxr::kReductionP));
        page.bind("Ds'").value_unit("E00A8200", w(uxr::kReducedB), "D00L01");
        page.show(W.destination.view(), "B_MB0141");
    }
    if (W.two_diameter_shell == 1) {
        const std::pair<const char*, int> parts[] = {
            {"sigma-sm", uxr::kSigma1}, {"sigma-k1", uxr::kSigmaK1}, {"sigma-k2", uxr::kSigmaK2}, {"sigma-lm", uxr::kSigmaLc}};
        for (const auto& [name, word] : parts) page.bind(name).value_unit("E00A0200", w(word), "D00L48");
        page.show(W.destination.view(), "B_AC0145");
        return;
    }
    const float membrane = w(uxr::kSigmaSm), membrane_allowable = w(uxr::kSigmaSmAll);
    page.bind("sigma-sm").value_unit("E00A0200", membrane, "D00L48");
    reduced_diameter_rows(page);
    // The factor the analysis applied to Ss: 1 where the array holds none.
    const float membrane_factor = ZARR16(cmw::kShellWeldEfficiency) > 0.0f ? ZARR16(cmw::kShellWeldEfficiency) : 1.0f;
    page.bind("f").value("E00L3300", membrane_factor);
    const CheckOutcome membrane_check = allowable_check(std::fabs(membrane), membrane_allowable);
    page.bind("abs-sigma").value_unit("E00A0200", std::fabs(membrane), "D00L48");
    page.bind("relation").check_relation(membrane_check);
    page.bind("allowable").value_unit("E00A0200", membrane_allowable, "D00L48");
    page.bind("mark").check_mark(membrane_check);
    // The compressive check of the full shell wall, only when that stress
    // is compressive.
    const float full_wall = w(uxr::kSigmaSmMain);
    const CheckOutcome full_wall_check = compressive_check(full_wall, w(uxr::kSsb));
    page.bind("abs-sigma-full");
    if (full_wall < 0.0f) page.value_unit("E00A0200", std::fabs(full_wall), "D00L48");
    else page.dash();
    page.bind("relation-full").check_relation(full_wall_check);
    page.bind("Ss,b");
    if (full_wall < 0.0f) page.value_unit("E00A0200", w(uxr::kSsb), "D00L48");
    else page.dash();
    page.bind("mark-full").check_mark(full_wall_check);
    marker_or_blank(page, worse_outcome(membrane_check, full_wall_check) == CheckOutcome::kFailed, kShellOverLimit);
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kShell, whole_number(W.governing_row)));
    page.bind("legend").check_legend({membrane_check, full_wall_check}, kMembraneLegend);
    page.show(W.destination.view(), "B_MA0033");
}

// The substitution of the shell bending stress: ks, Pe, Q1 and Q2 those the
// stress was formed with (a repeat of the case by the elastic-plastic step
// keeps its own in the record, the stress of the pass before, whose case
// table holds them), Ps that of the case; with the radial-expansion terms
// the pressure term takes as**2 / (Es ts) P*s too.
void shell_bending_operands(FramePage& page) {
    const std::int64_t row = whole_number(W.governing_row);
    const bool tabled = row >= 1 && row <= kFxCaseRows;
    const auto table = [&](int n, float record) {
        const float v = tabled ? UHX_RESULT(n, W.column, W.side, row, W.result_set) : 0.0f;
        return tabled && UHX_RESULT(uxt::kKsOfShellStress, W.column, W.side, row, W.result_set) != 0.0f ? v : record;
    };
    const float ks = table(uxt::kKsOfShellStress, w(uxr::kKsSmall)), pe = table(uxt::kPeOfShellStress, w(uxr::kPe));
    const float q1 = table(uxt::kQ1OfShellStress, w(uxr::kQ1)), q2 = table(uxt::kQ2OfShellStress, w(uxr::kQ2));
    const float ps = tabled ? UHX_RESULT(uxt::kShellPressure, W.column, W.side, row, W.result_set) : UHX_CASE_STORE.gov_ps;
    const float ts = w(uxr::kShellThk), beta = w(uxr::kBetaS), ao = w(uxr::kAo), h = w(uxr::kH);
    // An operand and the blank after it; `bare`, none (before "**" or ")").
    auto op = [](std::string_view code, float v) { return substitution_operand(code, v, 1); };
    auto bare = [](std::string_view code, float v) { return substitution_operand(code, v, 0); };
    std::string first = "  = 6 x " + op("E00L0000", ks) + "/ " + bare("E00L8200", ts) + "**2 x [" + op("E00L4400", beta) + "x ";
    std::string second = " ";
    if (W.radial_option == 2 && W.config_letter.view() != "d") {
        first += "(" + small_value_operand("E00L7700", w(uxr::kDeltaS)) + "x " + bare("E00L1300", ps);
        second = "    + " + bare("E00L8200", w(uxr::kAs)) + "**2 / (" + op("E00L0000", w(uxr::kEs)) + "x " +
                 bare("E00L8200", ts) + ") x " + bare("E00L1300", w(uxr::kPStarS)) + ")";
    } else {
        first += small_value_operand("E00L7700", w(uxr::kDeltaS)) + "x " + bare("E00L1300", ps);
    }
    page.bind("subst").text("W00L79", first);
    page.text("W00L79", second);
    page.bind("nu*").value("E00L8800", w(uxr::kNuStar));
    page.bind("E*").value("E00L0000", printed_modulus(w(uxr::kEStar)));
    page.bind("ao").value("E00L8200", ao);
    page.bind("h").value("E00L8200", h);
    page.value("E00L8200", h);
    page.bind("betas").value("E00L4400", beta);
    page.bind("Pe").value("E00L2300", pe);
    page.bind("Zv").value("E00L8800", w(uxr::kZv));
    page.bind("Zm").value("E00L8800", w(uxr::kZm));
    page.bind("Q1").value("E00L8800", q1);
    page.bind("Zm").value("E00L8800", w(uxr::kZm));
    // Q2 to the decimal of its result line.
    page.bind("Q2").value("E00L1100", q2);
    page.bind("ao").value("E00L8200", ao);
}

// Shell membrane, bending and total stress against its allowable.
void shell_total_page(FramePage& page) {
    fx_page_step();
    static constexpr const char* kKeys[3] = {"EQUATION00158", "EQUATION00159", "EQUATION00160"};
    const Allowable allowable = stress_allowable(w(uxr::kFactS), w(uxr::kSpsS), w(uxr::kShellLabel),
                                                 w(uxr::kSigmaSAll), kKeys, W.shell_allowable_text);
    const float total = w(uxr::kSigmaS);
    page.bind("sigma-sm").value_unit("E00A0200", w(uxr::kSigmaSm), "D00L48");
    reduced_diameter_rows(page);
    page.bind("formula-b").text("W00L56", W.shell_pressure_text.view());
    shell_bending_operands(page);
    page.bind("sigma-sb").value_unit("E00A0200", w(uxr::kSigmaSb), "D00L48");
    const CheckOutcome check = total_against_allowable(page, total, allowable.value, W.shell_allowable_text.view(),
                                                       kShellOverLimit, kShellOverDesignAllowable);
    // The design driver's check of every case of both conditions: the
    // report's condition may not be the one that fails.
    const CheckOutcome every_case = shell_overstress_lines(page, W.side);
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kShell, whole_number(W.governing_row)));
    page.bind("legend").check_legend({check, every_case}, kShellLegend);
    page.show(W.destination.view(), "B_MA0150");
}

// Configuration a: the coefficients of a conical channel (head type 25),
// then the channel stresses against their allowable, under one heading step.
void channel_pages(FramePage& page) {
    fx_page_step();
    const bool cone = W.front_cone == 1 || W.rear_cone == 1;
    if (cone) {
        // C0 to C4 of the cone, as the analysis stored them (arrays 7-11).
        const char* names[] = {"C0", "C1", "C2", "C3", "C4"};
        for (int n = 7; n <= 11; ++n) page.bind(names[n - 7]).value("E00L4400", UHX_CONE_DATA(n, W.side, W.result_set));
        page.show(W.destination.view(), "B_MA0157");
    }
    static constexpr const char* kKeys[3] = {"EQUATION00161", "EQUATION00162", "EQUATION00163"};
    const Allowable allowable = stress_allowable(w(uxr::kFactC), w(uxr::kSpsC), w(uxr::kChannelLabel),
                                                 w(uxr::kSigmaCAll), kKeys, W.channel_allowable_text);
    const float total = w(uxr::kSigmaC);
    page.bind("sigma-cm").value_unit("E00A0200", w(uxr::kSigmaCm), "D00L48");
    page.bind("sigma-cb").value_unit("E00A0200", w(uxr::kSigmaCb), "D00L48");
    const CheckOutcome check = total_against_allowable(page, total, allowable.value,
                                                       W.channel_allowable_text.view(), kChannelOverLimit,
                                                       kChannelOverDesignAllowable);
    const bool radial = W.radial_option == 2;
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kElastic, whole_number(W.governing_row)));
    page.bind("legend").check_legend({check}, kChannelLegend);
    const char* key = cone ? (radial ? "B_MA0162" : "B_MA0158") : (radial ? "B_MA0161" : "B_MA0041");
    page.show(W.destination.view(), key);
}

// Axial displacement of the tubesheet with the smallest and the largest Ft.
void displacement_page(FramePage& page) {
    fx_page_step();
    page.bind("letter").text("W00L01", W.config_letter.view());
    page.bind("case").value("E00L0000", w(uxr::kGovCase));
    page.bind("Q3").value("E00L8800", w(uxr::kQ3));
    page.bind("Pe").value_unit("E00A2300", w(uxr::kPe), "D00L28");
    page.bind("Xa").value("F00L3300", w(uxr::kXa));
    page.bind("Ft,min").value("E00L8800", w(uxr::kFtMin));
    page.bind("Ft,max").value("E00L8800", w(uxr::kFtMax));
    page.bind("tube-term").value("E00L0000", w(uxr::kCt));
    page.bind("Zw-term").value("E00L4400", w(uxr::kZwTerm));
    page.bind("Zd-term").value("E00L4400", w(uxr::kZdTerm));
    page.bind("w1").value_unit("E00A4400", w(uxr::kW1), "D00L01");
    page.bind("w2").value_unit("E00A4400", w(uxr::kW2), "D00L01");
    page.bind("w").value_unit("E00A4400", w(uxr::kWMax), "D00L01");
    page.show(W.destination.view(), "B_MB0143");
}

}  // namespace

void fx_calculation_pages_second() {
    FramePage page;
    joint_load_page(page);
    buckling_parameters_page(page);
    buckling_check_page(page);
    shell_membrane_pages(page);
    shell_total_page(page);
    if (W.config_letter.view() == "a") channel_pages(page);
    if (RAW_INPUT(in::kDisplacementPage) == 2.0f) displacement_page(page);
    write_component_break();
}
