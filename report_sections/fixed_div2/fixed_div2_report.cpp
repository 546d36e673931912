#include "report_sections/fixed_div2/fixed_div2_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/whole_number.h"
#include "report/form_pages.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/fixed_data_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/heading_step.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// The title of both tubesheets when they are alike: the 13th 40-character
// text of B_BVOS, of which a title shows the first 24 characters.
constexpr std::int64_t kBothTubesheetsTitle = 13680;

constexpr std::int64_t kFirstSets[2] = {15, 16};     // stored sections of data set 1
constexpr std::int64_t kSecondSets[2] = {120, 121};  // of data set 2
constexpr float kStiffenedFlatHead = 33.0f;          // front head type of the head-33 channel terms
// Word 206: the mean-temperature rule the analysis took (1 to 4).
constexpr int kMeanTemperatureRule = uxr::kConfigCopy;

float w(int word) { return COMPONENT_WORKAREA(word); }

// The toggle of the two data sets when both are printed (item 331 = 2):
// array 18, element 24 of COMPONENT_MASTER, 1 after a call that printed set 1.
float& data_set_toggle() { return ZARR19(comp::kExtraFlangeA); }

// 1-3. The words set from the arguments and the run.
void entry_words(std::string_view destination, std::int64_t tubesheet, std::int64_t differs) {
    W.destination.assign(destination);
    W.tubesheet = tubesheet;
    W.differs = differs;
    W.side = tubesheet - 10;
    W.heading.assign(differs == 1 ? frame_component_name(tubesheet) : bvos_at(kBothTubesheetsTitle, 24));
    // Positions 1-4 are the design cases, 5-8 the operating cases, 9-13 the
    // further cases, each group numbered from 1.
    for (int p = 1; p <= kFd2Positions; ++p)
        W.case_number(p) = static_cast<float>(p <= 4 ? p : p <= 8 ? p - 4 : p - 8);
    W.standard_cases = 8;
    W.positions = kFd2Positions;
    // The case pressures are held in the stress unit; the closing pages show
    // them in bar (N/mm2 x 10) or kgf/cm2 (kgf/mm2 x 100) by the run's unit
    // system, which a change of units in the run switches; design code 3
    // holds them in the input unit already.
    W.unit_factor = DESIGN_CODE() == 3.0f ? 1.0f : pressure_display_factor();
    W.reference_number = EXCHANGER_TYPE() == 1.0f ? 13.7f : 14.8f;
}

// 4. The data set: alternating between the two calls of a tubesheet when both
// sets are printed, else the set the analysis stored last; another item value
// keeps the set of the call before.
void choose_data_set() {
    W.stored_set = whole_number(ZARR31(W.tubesheet + 4));
    const float both = RAW_INPUT(in::kBothResultSets);
    if (both == 2.0f) {
        float& toggle = data_set_toggle();
        if (toggle == 2.0f || toggle == 0.0f) {
            toggle = 1.0f;
            W.data_set = 1;
        } else if (toggle == 1.0f) {
            toggle = 2.0f;
            W.data_set = 2;
        }
    } else if (both <= 1.0f) {
        W.data_set = W.stored_set;
    }
    // No set named, or one out of range: data set 1 (the tables hold two).
    if (W.data_set != 2) W.data_set = 1;
}

// 5-7. The data set's section and the pass of the per-case tables. False when
// the section was never stored.
bool read_section() {
    const std::int64_t section = (W.data_set == 1 ? kFirstSets : kSecondSets)[W.side == 2 ? 1 : 0];
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, section, not_stored);
    // The side's last analysis gave up: neither the section nor the tables
    // are a result, so it counts as never stored.
    W.section_stored = not_stored == 0 && UHX_SIDE_GAVE_UP(W.side) == 0 ? 1 : 0;
    // A pass outside the tables' four: the first.
    const std::int64_t pass = whole_number(UHX_CASE_STORE.gov_var);
    W.pass = pass >= 1 && pass <= kUhxVariants ? pass : 1;
    return W.section_stored == 1;
}

// 8. Copies of the tube-layout values for the calculation pages.
void layout_copies() {
    W.layout_area = ZARR29(comp::kTubes);
    W.layout_perimeter = ZARR30(comp::kTubes);
    W.lane_diameter = RAW_INPUT(in::kTubeFieldDiameter) > 0.0f ? RAW_INPUT(in::kTubeFieldDiameter) : ZDIMF(comp::kTubes);
    // DL where the input asks for it or |Pe| is above the limit 3.2 S mu h /
    // Do, as the analysis took it.
    const bool lane_diameter = RAW_INPUT(in::kShearDiameterOption) == 2.0f || std::fabs(w(uxr::kPe)) > w(uxr::kSLim);
    W.shear_diameter = lane_diameter ? W.lane_diameter : w(uxr::kDo);
}

float table(int n, std::int64_t position) { return UHX_RESULT(n, W.pass, W.side, position, W.data_set); }

// 9. The governing position: the first of the largest required thicknesses
// (bending or shear) above 0, written over word 159 of the section, where
// every later page reads it.
void governing_position() {
    W.governing_position = 0;
    W.governing_thickness = 0.0f;
    for (int p = 1; p <= kFd2Positions; ++p) {
        const float required = std::max(table(uxt::kRequiredBending, p), table(uxt::kRequiredShear, p));
        if (required > W.governing_thickness) {
            W.governing_thickness = required;
            W.governing_position = p;
        }
    }
    COMPONENT_WORKAREA(uxr::kGovCase) = static_cast<float>(W.governing_position);
    // The pressures of this tubesheet's governing position (tables 0 and 1);
    // the store keeps those of the tubesheet analysed last.
    const bool own = W.governing_position >= 1;
    W.governing_ps = own ? table(uxt::kShellPressure, W.governing_position) : UHX_CASE_STORE.gov_ps;
    W.governing_pt = own ? table(uxt::kTubePressure, W.governing_position) : UHX_CASE_STORE.gov_pt;
}

// 10-11. The governing marks: "max" on the position of the largest value, the
// first of equal ones, none when no value is above 0.
void governing_marks() {
    for (int kind = 1; kind <= kFd2MarkKinds; ++kind)
        for (int p = 1; p <= kFd2Positions; ++p) W.mark(kind, p).assign("");
    auto mark_largest = [](int kind, auto value_of) {
        float largest = 0.0f;
        int at = 0;
        for (int p = 1; p <= kFd2Positions; ++p) {
            const float v = value_of(p);
            if (v > largest) {
                largest = v;
                at = p;
            }
        }
        if (at > 0) W.mark(kind, at).assign(kLargestMark);
    };
    mark_largest(fd2mark::kTube, [](int p) {
        return std::max(std::fabs(table(uxt::kTubeStressFtMin, p)), std::fabs(table(uxt::kTubeStressFtMax, p)));
    });
    mark_largest(fd2mark::kShell, [](int p) { return table(uxt::kShellStress, p); });
    mark_largest(fd2mark::kChannel, [](int p) { return table(uxt::kChannelStress, p); });
}

// 12-13. The mean-temperature flag and the material names (60 characters;
// blank for a material not given).
void material_names() {
    const std::int64_t rule = whole_number(w(kMeanTemperatureRule));
    W.mean_temperature = rule >= 2 && rule <= 4 ? 1 : 0;
    W.names[fd2name::kTubesheet - 1] = frame_material_name(w(uxr::kTsMaterial));
    W.names[fd2name::kTubes - 1] = frame_material_name(w(uxr::kTubeMaterial));
    W.names[fd2name::kShell - 1] = frame_material_name(w(uxr::kShellMaterial));
    W.names[fd2name::kChannel - 1] = frame_material_name(w(uxr::kChannelMaterial));
    W.names[fd2name::kSecondShell - 1] = frame_material_name(w(uxr::kBandMaterial));
}

// 14-15. Configuration letter and formula texts (kept for a code outside 1-4),
// the head-33 words, the attachment sketch label (kept for an item outside
// 0-13) and the tube-layout name.
void letters() {
    struct Configuration {
        const char* letter;
        const char* ratio;
        const char* ratio_key;
        const char* channel;
        const char* channel_key;
        const char* shell;
        const char* shell_key;
    };
    static constexpr Configuration kConfigurations[4] = {
        {"a", "0", "", "Dc/2", "EQUATION00507", "Ds/2", "EQUATION00508"},
        {"b", "(Gc-C)/Do", "EQUATION00153", "Gc/2", "EQUATION00509", "Ds/2", "EQUATION00508"},
        {"c", "(Gc-G1)/Do", "EQUATION00154", "Gc/2", "EQUATION00509", "Ds/2", "EQUATION00508"},
        {"d", "(Gc-Gs)/Do", "EQUATION00155", "Gc/2", "EQUATION00509", "Gs/2", "EQUATION00510"},
    };
    const std::int64_t config = whole_number(w(uxr::kConfig));
    if (config >= 1 && config <= 4) {
        const Configuration& c = kConfigurations[config - 1];
        W.config_letter.assign(c.letter);
        // The "0" of configuration a has no equation key: the same in both outputs.
        W.ratio_text.assign(*c.ratio_key == '\0' ? std::string(c.ratio) : formula_text(c.ratio, c.ratio_key, 14));
        W.channel_radius_text.assign(formula_text(c.channel, c.channel_key, 14));
        W.shell_radius_text.assign(formula_text(c.shell, c.shell_key, 14));
    }
    const bool head_33 = W.side == 1 && ZTYP(comp::kFrontHeadCylinder) == kStiffenedFlatHead;
    W.front_head_flag = head_33 ? 1.0f : 0.0f;
    W.front_head_factor = head_33 ? 2.0f : 1.0f;
    static constexpr const char* kSketches[14] = {"c)", "a)", "b)", "c)",  "d)", "e-1)", "e-2)",
                                                  "f)", "g)", "h)", "i)", "j)", "k)",   "l)"};
    const float sketch = RAW_INPUT(in::kTubesheetWeldDetail);
    if (sketch >= 0.0f && sketch <= 13.0f && sketch == std::floor(sketch))
        W.sketch_label.assign(kSketches[whole_number(sketch)]);
    W.layout_entry = w(uxr::kLayout) > 2.0f ? 28 : 27;
}

// 17. The title page and the sketch page of the configuration, RTF output
// only; the sketch page takes the title page's stream.
void title_pages() {
    fixed_title_pages(W.destination.view(), {true, W.heading.view(), W.config_letter.view(),
                                             W.governing_position <= 4 ? "4.18.7" : "4.18.8",
                                             static_cast<float>(W.governing_position)});
}

}  // namespace

void B_FXTSR2(std::string_view destination, std::int64_t tubesheet, std::int64_t differs) {
    entry_words(destination, tubesheet, differs);
    choose_data_set();
    if (!read_section()) {
        // Nothing of this set was analysed: no pages of zeros; the host still
        // gets the arrays and thickness results of what was.
        if (tubesheet == 11) fd2_result_arrays();
        fd2_thickness_results();
        return;
    }
    layout_copies();
    governing_position();
    governing_marks();
    material_names();
    letters();
    // 16. A heading before the first page group when the report option is
    // not 1 or both sets are printed, else before the third.
    W.page_counter = ZDIMI(slot::kExchanger) != 1.0f || RAW_INPUT(in::kBothResultSets) == 2.0f ? 1 : -1;
    fd2_page_step();
    title_pages();

    fd2_data_pages();
    fd2_applicability_pages();
    fd2_dimension_pages();
    fd2_pressure_pages();
    fd2_stress_pages();
    fd2_joint_shell_pages();
    fd2_summary_pages();
    fd2_closing_pages();
    fd2_joint_plate_pages();
    if (tubesheet == 11) fd2_result_arrays();
    fd2_user_case_pages();
    fd2_thickness_results();
}
