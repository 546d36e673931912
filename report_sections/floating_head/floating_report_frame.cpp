// The frame the two floating-head tubesheet reports share: the governing
// combination, the required-thickness result lines, the tubesheet's stored
// section, the working values and formula texts of the later pages, the
// title and sketch pages (RTF output only), then the stretches in their
// order.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/tube_joint.h"
#include "common/vocabularies.h"
#include "common/whole_number.h"
#include "services/result_writers.h"
#include "report/form_pages.h"
#include "report/unit_labels.h"
#include "report/line_composer.h"
#include "report/field_formatter.h"
#include "report_sections/floating_head/floating_fields.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/heading_step.h"
#include "report_sections/frame/tubesheet_closing_pages.h"

FloatingHeadWords FLOATING_HEAD_WORDS;
static const RunReset reset_floating_head_words{[] { FLOATING_HEAD_WORDS = {}; }};

void fh_page_step() { heading_step(FLOATING_HEAD_WORDS.form_count, 2); }

FhJointLimits fh_joint_limits() {
    constexpr std::int64_t kLastDesignCase = 4;
    FhJointLimits limits;
    limits.load_case = whole_number(COMPONENT_WORKAREA(fts::kGoverningCase));
    if (limits.load_case == 0) limits.load_case = 1;
    const JointLoadLimits found = joint_load_limits(limits.load_case, kLastDesignCase);
    limits.tabled = found.tabled;
    limits.user = found.user;
    limits.first_table = found.first_table;
    limits.second_table = found.second_table;
    // The least of the limits there are: a table load of 0 is no limit,
    // and 0 then means none.
    for (float limit : {limits.first_table, limits.user})
        if (limit > 0.0f)
            limits.governing = limits.governing > 0.0f ? std::min(limits.governing, limit) : limit;
    return limits;
}

CheckOutcome fh_shear_check(FramePage& page, const FhShearNames& names) {
    using floating_fields::stress;
    constexpr std::int64_t kShearWithDl = 225;  // B_BVOS record of the note of the DL diameter
    constexpr float kDlOption = 2.0f;           // input item 89: the shear stress uses DL
    const float tau = COMPONENT_WORKAREA(fts::kShearStress);
    const float allowable = COMPONENT_WORKAREA(fts::kShearAllowable);
    stress(page.bind("tau"), tau);
    page.bind(names.note);
    if (RAW_INPUT(in::kShearDiameterOption) == kDlOption)
        page.text("W00L24", bvos_text(kShearWithDl));
    else
        page.text("W00L01", " ");
    const CheckOutcome shear = allowable_check(std::fabs(tau), allowable);
    stress(page.bind("|tau|"), std::fabs(tau));
    page.bind(names.relation).check_relation(shear);
    stress(page.bind(names.allowable), allowable);
    page.bind(names.mark).check_mark(shear);
    return shear;
}

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

// The general tubesheet title: the 13th 40-character text of B_BVOS, of
// which the title line shows 24 characters.
constexpr std::int64_t kGeneralTitle = 13680;
constexpr float kFrontHeadOwnClosure = 25;  // front head type whose closure values the analysis keeps
constexpr float kStiffenedFlatHead = 33;    // front head type of the doubled channel factor

float w(int word) { return COMPONENT_WORKAREA(word); }
// The tubesheet index as an index of the per-case tables.
std::int64_t table_side() { return W.tubesheet == 2 ? 2 : 1; }

// 2. The highest combination in which the channel stress of this tubesheet
// exceeds its allowable in some column (all eight scanned), 0 when none.
void governing_combination() {
    W.governing_combination = 0;
    for (std::int64_t c = 1; c <= kFloatingSlots; ++c)
        for (std::int64_t k = 1; k <= kFloatingCases; ++k)
            if (FTR(ftr::kChannelStress, c, table_side(), k) > FTR(ftr::kChannelAllowable, c, table_side(), k))
                W.governing_combination = c;
}

// 12. The largest required bending thicknesses of both tubesheets, sent to
// the host. The results writer drops zeros, so the three overall names and
// any maximum of 0 never reach the file.
void result_lines() {
    auto largest = [](int array, std::int64_t side, std::int64_t first_case) {
        float value = 0.0f;
        for (std::int64_t c = 1; c <= kFloatingSlots; ++c)
            for (std::int64_t k = first_case; k < first_case + 4; ++k) value = std::max(value, FTR(array, c, side, k));
        return value;
    };
    write_result_real("TubShthkminbend123", 0.0f);
    write_result_real("TubShthkminbend1232S", 0.0f);
    write_result_real("TubShthkminbend4567", 0.0f);
    write_result_real("TubShthkminbend123Fr", largest(ftr::kRequiredBending, 1, 1));
    write_result_real("TubShthkminbend1232SFr", largest(ftr::kRequiredBending2S, 1, 1));
    write_result_real("TubShthkminbend4567Fr", largest(ftr::kRequiredBending, 1, 5));
    write_result_real("TubShthkminbend123Re", largest(ftr::kRequiredBending, 2, 1));
    write_result_real("TubShthkminbend1232SRe", largest(ftr::kRequiredBending2S, 2, 1));
    write_result_real("TubShthkminbend4567Re", largest(ftr::kRequiredBending, 2, 5));
}

// 1-6. Words from the arguments and the run, before the section is read.
void entry_words(std::string_view destination, std::int64_t component, std::int64_t title_flag,
                 std::int64_t division) {
    W.destination.assign(destination);
    W.division = division;
    W.component = component;
    W.title_flag = title_flag;
    W.tubesheet = component - 10;
    governing_combination();
    const bool fixed = EXCHANGER_TYPE() == 1.0f;
    W.constant_a = fixed ? 3.0f : 4.0f;
    W.constant_b = fixed ? 13.7f : 14.8f;
    if (division == 1) {
        const int cladding = W.tubesheet == 2 ? comp::kRearCladding : comp::kFrontCladding;
        W.groove_text.assign(ZTKS(cladding) > 0.0f ? formula_text("MAX[(hg-clad),(0)]", "EQUATION00198", 18)
                                                   : formula_text("MAX[(hg-ct),(0)]", "EQUATION00199", 18));
    }
    W.layout_area = ZARR29(comp::kTubes);
    W.layout_length = ZARR30(comp::kTubes);
    W.layout_dl = RAW_INPUT(in::kTubeFieldDiameter) > 0.0f ? RAW_INPUT(in::kTubeFieldDiameter) : ZDIMF(comp::kTubes);
    W.form_count = 0;
    W.radial_option = whole_number(RAW_INPUT(in::kRadialThermalOption));
}

// 7. The tubesheet's stored section; a section never stored reads as zeros.
void read_section() {
    std::int64_t section = 0;
    if (W.component == comp::kFrontTubesheet) section = kFloatingFrontSection;
    if (W.component == comp::kRearTubesheet) section = kFloatingRearSection;
    std::int64_t flag = 0;
    DSKIO(store::kRead, 0, 0, section, flag);
}

// 8-11. Front-head page flag, shear diameter, allowable text, case count.
void section_words() {
    if (W.division == 1)
        W.front_head_page = w(fts::kConfiguration) == 1.0f && W.tubesheet == 1 &&
                                    ZMAT(comp::kFrontHeadCylinder) == 0.0f &&
                                    ZTYP(comp::kFrontHeadCylinder) == kFrontHeadOwnClosure
                                ? 1
                                : 0;
    W.shear_diameter = RAW_INPUT(in::kShearDiameterOption) == 2.0f ? W.layout_dl : w(fts::kOuterTubeLimit);
    // Columns 1 to 4 are checked against 1.5 S, the later ones against 3 S
    // or 2 Sy.
    if (w(fts::kGoverningCase) <= 4.0f)
        W.allowable_text.assign(formula_text("1.5*S", "EQUATION00200", 14));
    else if (w(fts::kTubesheetAllowableFactor) == 2.0f)
        W.allowable_text.assign(formula_text("2*Sy", "EQUATION00201", 14));
    else
        W.allowable_text.assign(formula_text("3*S", "EQUATION00202", 14));
    W.case_count = w(fts::kGasketedBothSides) == 1.0f ? 4 : 8;
}

// 13. Controlling combination (Division 1), figure text and the letter of
// the tubesheet in hand. A combination outside 1-4 (a section never
// stored) reads combination 1.
void figure_and_letter() {
    if (W.division == 1) {
        W.controlling_combination = whole_number(w(fts::kGoverningSlot));
        if (W.controlling_combination < 1 || W.controlling_combination > kFloatingSlots) W.controlling_combination = 1;
    }
    FloatingTubesheetResultsBlock& r = FLOATING_TUBESHEET_RESULTS;
    if (W.component == comp::kFrontTubesheet) {
        W.figure_text.assign(std::string(W.division == 1 ? "Fig. UHX-14.2(" : "Fig. 4.18.11(") + r.front_letter + ")");
        r.analysed_letter = r.front_letter;
    } else if (W.component == comp::kRearTubesheet) {
        W.figure_text.assign(std::string(W.division == 1 ? "Fig. UHX-14.3(" : "Fig. 4.18.12(") + r.rear_letter + ")");
        r.analysed_letter = r.rear_letter;
    }
}

// 14-17. Pe texts, case marks, T' text, and in Division 2 the Dc and Ds
// texts and the factor of a type-33 front head.
void formula_texts() {
    // The P and W forms take the ratio of the rear end's seal, one for both
    // tubesheets, under a symbol of its own: rho_s is the tubesheet's
    // as / ao on the radii page.
    W.pe_texts[0].assign(formula_text("Ps-Pt", "EQUATION00203", kPeTextWidth));
    W.pe_texts[1].assign(formula_text("Ps*(1-rho_seal**2)-Pt", "EQUATION00204", kPeTextWidth));
    W.pe_texts[2].assign(formula_text("(Ps-Pt)*(1-rho_seal**2)", "EQUATION00205", kPeTextWidth));
    // The rear head type decides for both tubesheets.
    const std::int64_t rear_head = whole_number(RAW_INPUT(in::kRearEndCode));
    W.pe_text = W.pe_texts[rear_head == 4 ? 1 : rear_head == 8 ? 2 : 0];
    for (int k = 1; k <= kFhCases; ++k) W.case_marks(k).assign("");

    const char letter = FLOATING_TUBESHEET_RESULTS.analysed_letter;
    switch (letter) {
        case 'a': W.t_prime_text.assign(formula_text("(T'+T's+T'c)/3", "EQUATION00206", 24)); break;
        case 'b':
        case 'c': W.t_prime_text.assign(formula_text("(T'+T's)/2", "EQUATION00207", 24)); break;
        case 'e':
        case 'f':
        case 'A': W.t_prime_text.assign(formula_text("(T'+T'c)/2", "EQUATION00208", 24)); break;
        default: W.t_prime_text.assign("-"); break;
    }
    if (W.division != 2) return;
    auto one_of = [letter](std::string_view letters) { return letters.find(letter) != std::string_view::npos; };
    if (one_of("bcdBC"))
        W.dc_text.assign(formula_text("Gc/2", "EQUATION00509", 14));
    else if (letter == 'D')
        W.dc_text.assign(formula_text("A/2", "EQUATION00511", 14));
    else
        W.dc_text.assign(formula_text("Dc/2", "EQUATION00507", 14));
    if (one_of("def"))
        W.ds_text.assign(formula_text("Gs/2", "EQUATION00510", 14));
    else if (one_of("ABCD"))
        W.ds_text = W.dc_text;
    else
        W.ds_text.assign(formula_text("Ds/2", "EQUATION00508", 14));
    const bool head_33 = W.tubesheet == 1 && ZTYP(comp::kFrontHeadCylinder) == kStiffenedFlatHead;
    W.front_head_33 = head_33 ? 1.0f : 0.0f;
    W.front_head_33_factor = head_33 ? 2.0f : 1.0f;
}

// 18-21. Material names, the diameter-difference text, the layout text and
// in Division 2 the controlling case.
void names_and_case() {
    const int words[5] = {fts::kTubesheetMaterial, fts::kTubeMaterial, fts::kShellMaterial, fts::kChannelMaterial,
                          fts::kBandMaterial};
    for (int n = 0; n < 5; ++n) W.names[n] = frame_material_name(w(words[n]));

    // By the configuration number (1 a, 2 b, 3 e, 4 d), then by the letter.
    // Configuration e shows the operands its gamma-b page prints, C and Gs.
    switch (whole_number(w(fts::kConfigurationCopy))) {
        case 1: W.diameter_text.assign("0"); break;
        case 2: W.diameter_text.assign(formula_text("(Gc-C)/Do", "EQUATION00209", 14)); break;
        case 3: W.diameter_text.assign(formula_text("(C-Gs)/Do", "EQUATION00512", 14)); break;
        case 4: W.diameter_text.assign(formula_text("(Gc-Gs)/Do", "EQUATION00211", 14)); break;
        default: break;
    }
    // The floating tubesheets B and C: each formula under the key whose
    // formula it is, so that the RTF report shows what the text report does.
    const char letter = FLOATING_TUBESHEET_RESULTS.analysed_letter;
    if (letter == 'B') W.diameter_text.assign(formula_text("(Gc-C)/Do", "EQUATION00212", 14));
    if (letter == 'C') W.diameter_text.assign(formula_text("(Gc-G1)/Do", "EQUATION00210", 14));
    if (letter == 'D' || (letter == 'A' && W.division == 2)) W.diameter_text.assign("0");

    W.layout_text = w(fts::kLayoutCode) <= 2.0f ? 27 : 28;

    if (W.division == 2) {
        W.controlling_combination = 1;
        W.controlling_column = whole_number(w(fts::kGoverningCase));
        // No controlling case (a section never stored): case 1.
        const std::int64_t column = W.controlling_column >= 1 && W.controlling_column <= kFloatingCases
                                        ? W.controlling_column
                                        : 1;
        W.controlling_ps = FTR(ftr::kShellPressure, 1, table_side(), column);
        W.controlling_pt = FTR(ftr::kTubePressure, 1, table_side(), column);
    }
}

// 22. The title page and the sketch of the configuration, RTF output only;
// the sketch page takes the title page's stream.
void title_pages() {
    W.title.assign(W.title_flag == 1 ? frame_component_name(W.component) : bvos_at(kGeneralTitle, 24));
    if (RTF_FLAG < 1) return;
    FramePage page;
    page.bind("title").text("W00L24", W.title.view());
    page.bind("figure").text("W00L16", W.figure_text.view());
    page.bind("case").value("E00L0000", w(fts::kGoverningCase));
    page.show(W.destination.view(), W.division == 2 ? "B_IM0005" : "B_IM0002");
    const char letter = FLOATING_TUBESHEET_RESULTS.analysed_letter;
    std::string_view sketch;
    if (W.component == comp::kFrontTubesheet) {
        static constexpr std::string_view kFront[6] = {"B_IM0010", "B_IM0011", "B_IM0012",
                                                       "B_IM0013", "B_IM0015", "B_IM0016"};
        if (letter >= 'a' && letter <= 'f') sketch = kFront[letter - 'a'];
    } else if (W.component == comp::kRearTubesheet) {
        static constexpr std::string_view kRear[4] = {"B_IM0006", "B_IM0007", "B_IM0008", "B_IM0009"};
        if (letter >= 'A' && letter <= 'D') sketch = kRear[letter - 'A'];
    }
    if (!sketch.empty()) B_FORM(W.destination.view(), sketch, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
}

}  // namespace

void floating_tubesheet_report(std::string_view destination, std::int64_t component, std::int64_t title_flag,
                               std::int64_t division) {
    entry_words(destination, component, title_flag, division);
    read_section();
    section_words();
    result_lines();
    figure_and_letter();
    formula_texts();
    names_and_case();
    title_pages();

    if (division == 2) {
        fh_div2_calculation_first();
        if (fh_div2_pressure_bending_pages()) fh_div2_shear_to_channel_pages();
    } else {
        fh_div1_calculation_pages();
    }
    fh_closing_pages(fh_summary_pages());
}

std::string fh_wall_pass_line(bool channel, float factor, float reduced_modulus) {
    // A factor of 1 or more leaves the modulus as given.
    if (!(factor < 1.0f) || !(reduced_modulus > 0.0f)) return "The stresses above: the elastic pass (moduli as given)";
    constexpr std::int64_t kStressUnitLabel = 48;  // unit label of a pressure or stress (psi, N/mm2)
    std::string modulus = format_report_real("E00L0000", printed_modulus(reduced_modulus), report_unit_mode(), 0);
    modulus.erase(0, modulus.find_first_not_of(' '));
    const std::string side = channel ? "c" : "s";
    return "The stresses above: the pass with E*" + side + " reduced to " + modulus + " " +
           std::string(unit_label_text(kStressUnitLabel, report_unit_mode())) + " (E" + side + " x fact_" + side + ")";
}
