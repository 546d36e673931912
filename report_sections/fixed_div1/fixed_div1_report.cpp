#include "report_sections/fixed_div1/fixed_div1_report.h"

#include <algorithm>
#include <cmath>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/two_diameter_shell_data.h"
#include "common/whole_number.h"
#include "report/form_pages.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_data_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/heading_step.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_fixed_section.h"

FixedDiv1Words FIXED_DIV1_WORDS;
static const RunReset reset_fixed_div1_words{[] { FIXED_DIV1_WORDS = {}; }};

void fx_page_step() { heading_step(FIXED_DIV1_WORDS.page_counter, 2); }
void fx_page_step_third() { heading_step(FIXED_DIV1_WORDS.page_counter, 3); }

namespace {

FixedDiv1Words& W = FIXED_DIV1_WORDS;

// The title of both tubesheets when they are alike: the 13th 40-character
// text of B_BVOS, of which a heading shows the first 24 characters.
constexpr std::int64_t kBothTubesheetsTitle = 13680;

// The toggle of the two result sets when both are printed (item 331 = 2):
// array 18, element 24 of COMPONENT_MASTER, 1 after a call that printed the
// first set.
float& result_set_toggle() { return ZARR19(comp::kExtraFlangeA); }

constexpr int kConeHead = 25;            // head type of a conical channel
constexpr int kFlatHeadStiffened = 33;   // front head type whose delta terms take 8 and (1 - nu)
constexpr std::int64_t kFirstSets[2] = {15, 16};     // stored sections of the corroded condition
constexpr std::int64_t kSecondSets[2] = {120, 121};  // of the uncorroded condition

float w(int word) { return COMPONENT_WORKAREA(word); }

// Input item of a governing load case the user names.
constexpr std::int64_t kGivenGoverningCase = 295;

// 1. The words set from the arguments and the run before the section is read.
void entry_words(std::string_view destination, std::int64_t tubesheet, std::int64_t differs) {
    W.destination.assign(destination);
    W.tubesheet = tubesheet;
    W.differs = differs;
    W.side = tubesheet - 10;
    W.material_index = tubesheet + 4;
    W.heading.assign(differs == 1 ? frame_component_name(tubesheet) : bvos_at(kBothTubesheetsTitle, 24));
    W.two_diameter_shell = EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f ? 1 : 0;
    // Rows 1-4 are the design cases, 5-8 the operating cases, 9-13 the
    // user's further cases, each group numbered from 1.
    for (int row = 1; row <= kFxCaseRows; ++row)
        W.case_number(row) = static_cast<float>(row <= 4 ? row : row <= 8 ? row - 4 : row - 8);
    W.closing_rows = 8;
    W.case_rows = kFxCaseRows;
    // The case pressures are held in the stress unit; the closing pages show
    // them in bar (N/mm2 x 10) or kgf/cm2 (kgf/mm2 x 100), psi as they are.
    W.display_factor = 1.0f;
    if (DESIGN_CODE() != 3.0f) {
        if (UNIT_SYSTEM() == 2.0f) W.display_factor = 10.0f;
        if (UNIT_SYSTEM() == 3.0f) W.display_factor = 100.0f;
    }
    const bool fixed = EXCHANGER_TYPE() == 1.0f;
    W.paragraph = fixed ? 3 : 4;
    W.paragraph_number = fixed ? 13.7f : 14.8f;
    W.user_cases = RAW_INPUT(in::kUserLoadCases);
    TWO_DIAMETER_SHELL(tds::kConeAngle) = ZDIMD(slot::kTubesheetTubeSide);
    W.method = whole_number(RAW_INPUT(in::kExpansionJointKind));
    W.groove_text.assign(ZTKS(W.material_index) > 0.0f ? formula_text("MAX[(hg-clad),(0)]", "EQUATION00139", 18)
                                                        : formula_text("MAX[(hg-ct),(0)]", "EQUATION00140", 18));
    W.result_set_word = whole_number(ZARR31(W.material_index));
}

// 2. The result set: alternating between the two calls of a tubesheet when
// both sets are printed, else the set the analysis stored last.
void choose_result_set() {
    const float both = RAW_INPUT(in::kBothResultSets);
    if (both == 2.0f) {
        float& toggle = result_set_toggle();
        if (toggle == 1.0f) {
            toggle = 2.0f;
            W.result_set = 2;
        } else {
            toggle = 1.0f;
            W.result_set = 1;
        }
    } else if (both <= 1.0f) {
        W.result_set = W.result_set_word;
    }
    // No set named (0), or a word out of range: the corroded condition.
    if (W.result_set != 2) W.result_set = 1;
}

// 3. The tubesheet's stored section of the result set, then the words read
// from it. False when the section was never stored.
bool read_result_section() {
    const std::int64_t section = (W.result_set == 1 ? kFirstSets : kSecondSets)[W.side == 2 ? 1 : 0];
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, section, not_stored);
    // The side's last analysis gave up: neither the section nor the tables
    // are a result, so it counts as never stored.
    W.section_stored = not_stored == 0 && UHX_SIDE_GAVE_UP(W.side) == 0 ? 1 : 0;
    if (W.section_stored == 0) return false;

    const bool configuration_a = whole_number(w(uxr::kConfigCopy)) == 1;
    // A conical channel: configuration a with a head of type 25 that has no
    // material of its own on the tubesheet's side.
    auto cone_on = [&](int side, int head) {
        return configuration_a && W.side == side && ZMAT(head) == 0.0f && whole_number(ZTYP(head)) == kConeHead ? 1 : 0;
    };
    const std::int64_t configuration = whole_number(w(uxr::kConfigCopy));
    W.gasketed_channel = configuration >= 2 && configuration <= 4 ? 1 : 0;
    W.front_cone = cone_on(1, comp::kFrontHeadCylinder);
    W.rear_cone = cone_on(2, comp::kRearHeadCylinder);
    const std::int64_t column = whole_number(UHX_CASE_STORE.gov_var);
    W.column = column == 0 ? 1 : std::clamp<std::int64_t>(column, 1, kUhxVariants);
    // The controlling case of this tubesheet: the case the user named
    // (item 295), else the one its own analysis found and kept with its
    // section. The store's word holds the case of the tubesheet analysed
    // last, which would label the front's pages with the rear's case; it
    // stands in only for a section that keeps none.
    const float own_case = w(uxr::kGovCase);
    W.governing_row = RAW_INPUT(kGivenGoverningCase) > 0.0f ? RAW_INPUT(kGivenGoverningCase)
                      : own_case > 0.0f                ? own_case
                                                       : UHX_CASE_STORE.gov_case;
    COMPONENT_WORKAREA(uxr::kGovCase) = W.governing_row;
    return true;
}

// 4. Formula texts (or their equation keys), the limit diameter, the
// tube-layout values and the allowable factor in use.
void formula_texts() {
    W.radial_option = whole_number(RAW_INPUT(in::kRadialThermalOption));
    W.channel_delta_text.assign(formula_text("Dc**2 (1 - nu_c/2) / (4 Ec tc)", "EQUATION00141", 30));
    W.shell_delta_text.assign(formula_text("Ds**2 (1 - nu_s/2) / (4 Es ts)", "EQUATION00142", 30));
    if (W.side == 1 && ZTYP(comp::kFrontHeadCylinder) == static_cast<float>(kFlatHeadStiffened)) {
        W.channel_delta_text.assign(formula_text("Dc**2 (1 - nu_c) / (8 Ec tc)", "EQUATION00143", 30));
        W.shell_delta_text.assign(formula_text("Ds**2 (1 - nu_s) / (8 Es ts)", "EQUATION00144", 30));
    }
    W.shell_pressure_text.assign(W.radial_option == 2
                                     ? formula_text("betas*(deltas*Ps+(as**2/(Es*ts))*P*s)", "EQUATION00146", 56)
                                     : formula_text("beta_s delta_s Ps", "EQUATION00145", 56));

    W.layout_area = ZARR29(comp::kTubes);
    W.layout_length = ZARR30(comp::kTubes);
    W.layout_dl = RAW_INPUT(in::kTubeFieldDiameter) > 0.0f ? RAW_INPUT(in::kTubeFieldDiameter) : ZDIMF(comp::kTubes);
    // The diameter of the shear stress: DL where the input asks for it or
    // |Pe| is above the limit 3.2 S mu h / Do, as the analysis took it.
    const bool lane_diameter = RAW_INPUT(in::kShearDiameterOption) == 2.0f || std::fabs(w(uxr::kPe)) > w(uxr::kSLim);
    W.limit_diameter = lane_diameter ? W.layout_dl : w(uxr::kDo);

    // Design cases (rows 1-3 and the row 0 of no governing case) take 1.5 S,
    // the later cases 3 S or 2 Sy.
    if (w(uxr::kGovCase) <= 3.0f) {
        W.allowable_text.assign(formula_text("1.5*S", "EQUATION00147", 14));
        COMPONENT_WORKAREA(uxr::kFactorInUse) = w(uxr::kDesignFactor);
    } else {
        if (w(uxr::kSigmaFactor) == 2.0f)
            W.allowable_text.assign(formula_text("2*Sy", "EQUATION00148", 14));
        else
            W.allowable_text.assign(formula_text("3*S", "EQUATION00149", 14));
        COMPONENT_WORKAREA(uxr::kFactorInUse) = w(uxr::kFps);
    }

    switch (whole_number(w(uxr::kConfigCopy))) {
        case 1: W.mean_temperature_text.assign(formula_text("(T'+T's+T'c)/3", "EQUATION00150", 24)); break;
        case 2:
        case 3: W.mean_temperature_text.assign(formula_text("(T'+T's)/2", "EQUATION00151", 24)); break;
        case 4: W.mean_temperature_text.assign(formula_text("T'", "EQUATION00152", 24)); break;
        default: W.mean_temperature_text.assign(""); break;
    }
}

// 5. The governing marks: "max" on the row of the largest value over the 13
// case rows of the result set, side and column; the first of equal rows,
// and no row when no value is above 0.
void governing_marks() {
    for (int kind = 1; kind <= kFxMarkKinds; ++kind)
        for (int row = 1; row <= kFxCaseRows; ++row) W.mark(kind, row).assign("");
    auto mark_largest = [](int kind, auto value_of) {
        float largest = 0.0f;
        int at = 0;
        for (int row = 1; row <= kFxCaseRows; ++row) {
            const float v = value_of(row);
            if (v > largest) {
                largest = v;
                at = row;
            }
        }
        if (at > 0) W.mark(kind, at).assign(kLargestMark);
    };
    const std::int64_t c = W.column, s = W.side, t = W.result_set;
    mark_largest(fxmark::kTube, [&](int r) {
        return std::max(std::fabs(UHX_RESULT(uxt::kTubeStressFtMin, c, s, r, t)),
                        std::fabs(UHX_RESULT(uxt::kTubeStressFtMax, c, s, r, t)));
    });
    mark_largest(fxmark::kShell, [&](int r) { return UHX_RESULT(uxt::kShellStress, c, s, r, t); });
    mark_largest(fxmark::kChannel, [&](int r) { return UHX_RESULT(uxt::kChannelStress, c, s, r, t); });
}

// 6. Material names (60 characters); a name whose material is not given is
// blank, the cladding's included.
void material_names() {
    W.names[fxname::kTubesheet - 1] = frame_material_name(w(uxr::kTsMaterial));
    W.names[fxname::kCladding - 1] = frame_material_name(ZMAT(W.material_index));
    W.names[fxname::kTubes - 1] = frame_material_name(w(uxr::kTubeMaterial));
    W.names[fxname::kShell - 1] = frame_material_name(w(uxr::kShellMaterial));
    W.names[fxname::kChannel - 1] = frame_material_name(w(uxr::kChannelMaterial));
    W.names[fxname::kBand - 1] = frame_material_name(w(uxr::kBandMaterial));
}

// 7-9. Configuration letter and gamma-b text, the attachment sketch letter,
// the pattern entry.
void letters() {
    switch (whole_number(w(uxr::kConfig))) {
        case 1:
            W.config_letter.assign("a");
            W.gamma_b_text.assign("0");  // no equation key: the same in both outputs
            break;
        case 2:
            W.config_letter.assign("b");
            W.gamma_b_text.assign(formula_text("(Gc-C)/Do", "EQUATION00153", 14));
            break;
        case 3:
            W.config_letter.assign("c");
            W.gamma_b_text.assign(formula_text("(Gc-G1)/Do", "EQUATION00154", 14));
            break;
        case 4:
            W.config_letter.assign("d");
            W.gamma_b_text.assign(formula_text("(Gc-Gs)/Do", "EQUATION00155", 14));
            break;
        default:
            W.config_letter.assign("");
            W.gamma_b_text.assign("");
            break;
    }
    static constexpr const char* kSketches[14] = {"c)", "a)", "b)", "c)",  "d)", "e-1)", "e-2)",
                                                  "f)", "g)", "h)", "i)", "j)", "k)",   "l)"};
    const std::int64_t sketch = whole_number(ZARR17(comp::kLongitudinalBaffle));
    W.sketch_letter.assign(sketch >= 0 && sketch <= 13 ? kSketches[sketch] : "");
    W.pattern_entry = w(uxr::kLayout) <= 2.0f ? 27 : 28;
}

// 10. The title page and the sketch page of the configuration, RTF output
// only; the sketch page takes the title page's stream.
void title_pages() {
    fixed_title_pages(W.destination.view(),
                      {false, W.heading.view(), W.config_letter.view(), {}, w(uxr::kGovCase)});
}

}  // namespace

void B_FXTSR1(std::string_view destination, std::int64_t tubesheet, std::int64_t differs) {
    entry_words(destination, tubesheet, differs);
    choose_result_set();
    if (!read_result_section()) {
        // Nothing of this set was analysed: no pages of zeros; the host still
        // gets the arrays and thickness results of what was.
        if (tubesheet == 11) fx_result_arrays();
        fx_user_case_pages(false);
        return;
    }
    formula_texts();
    governing_marks();
    material_names();
    letters();
    W.page_counter = ZDIMI(slot::kExchanger) != 1.0f || RAW_INPUT(in::kBothResultSets) == 2.0f ? 1 : -1;
    fx_page_step();
    title_pages();

    fx_data_pages();
    fx_applicability_pages();
    fx_calculation_pages_first();
    fx_calculation_pages_second();
    fx_closing_pages_first();
    fx_closing_pages_second();
    fx_closing_pages_third();
    fx_position_pages();
    if (tubesheet == 11) fx_result_arrays();
    fx_user_case_pages(true);
}
