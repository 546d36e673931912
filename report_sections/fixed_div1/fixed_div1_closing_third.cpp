// The third group of load-case summary pages of the fixed-tubesheet report:
// tube stresses and buckling, the parts of a two-diameter shell, the shell
// and channel stresses, the elastic-plastic iteration, the check of the
// alternative effective pressure of a thick expansion joint, the tube loads
// against the allowable loads of the tube-to-tubesheet joint, the joint
// interface-pressure pages and the flanged extension. The pages compute
// nothing of the design: they show the stored analysis, mark loads over
// their allowables and pick the joint column and the governing rows.
#include <algorithm>
#include <string>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/ts_metal_temp.h"
#include "common/vocabularies.h"
#include "common/whole_number.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/fixed_summary_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/frame/tubesheet_data_pages.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

constexpr std::int64_t kShownRows = 8;   // case rows 1-8: design cases 1-4, operating cases 1-4
constexpr std::int64_t kDesignRows = 4;
constexpr int kJointTypes = 10;

// The thick expansion joint whose analysis gives the alternative Pe of
// column 2 (array 15, element 119 of the joint's input assignment).
constexpr float kAlternativePe = 2.0f;

// Texts of the joint types: 40-character texts of B_BVOS at 14 + type;
// type 10 has its own.
constexpr std::int64_t kJointTextBase = 14;
constexpr std::int64_t kJointTenText = 103;

// The heading counter of "B_MB0157" of this report, its own (the TEMA
// closing pages keep another); from its load-time value in every run.
std::int64_t g_joint_counter = 0;
const RunReset reset_joint_counter{[] { g_joint_counter = 0; }};

const FixedDiv1Words& W = FIXED_DIV1_WORDS;

float at(int n, std::int64_t row) { return UHX_RESULT(n, W.column, W.side, row, W.result_set); }
float tube_load(std::int64_t row) { return UHX_TUBE_FORCE_TAB(W.column, W.side, row, W.result_set); }
std::string_view destination() { return W.destination.view(); }

void labels(FramePage& page, int count) {
    for (int k = 0; k < count; ++k) page.label("D00L28");
}

// A value, or "-" where it is not above 0 (nothing compressive).
void value_or_dash(FramePage& page, std::string_view code, float v) {
    if (v > 0.0f)
        page.value(code, v);
    else
        page.dash();
}

// Tube buckling factor of safety, tube forces and stresses, allowable tube
// stress and buckling stress of case rows 1-8.
void tube_page() {
    fx_page_step_third();
    TubeBucklingPage data;
    data.destination = destination();
    data.pass_note = fx_pass_note(PassValues::kElastic);
    data.result = at;
    tube_buckling_page(data);
}

// The axial membrane stresses of the four parts of a two-diameter shell.
void two_diameter_page() {
    fx_page_step_third();
    FramePage page;
    page.bind("unit");
    labels(page, 4);
    // The cylinder at the tubesheet, the cone at its small and its large
    // end, the large cylinder.
    const char* parts[] = {"cylinder-ts", "cone-small", "cone-large", "cylinder"};
    static_assert(std::size(parts) == kUhxShellParts);
    for (std::int64_t r = 1; r <= kShownRows; ++r)
        for (std::int64_t part = 1; part <= kUhxShellParts; ++part)
            page.bind(parts[part - 1]).value("E00L0100", UHX_SHELL_PART_STRESS(part, W.side, r, W.result_set));
    page.show(destination(), "B_MB0158");
}

// Membrane, bending and total stress of shell and channel with their
// allowables; a gasketed channel has no stresses of its own.
void shell_channel_stresses() {
    fx_page_step_third();
    ShellChannelPage data;
    data.channel_dashes = W.gasketed_channel == 1;
    data.pass_note = fx_pass_note(PassValues::kShell);
    data.at = [](int n, std::int64_t r) { return at(n, r); };
    shell_channel_page(destination(), data);
}

// The elastic-plastic iteration of the design cases 1-4: factors, reduced
// moduli, the coefficients and pressures of the last pass.
void elastic_plastic_page() {
    fx_page_step_third();
    CaseTablePage data;
    data.at = [](int n, std::int64_t r) { return at(n, r); };
    elastic_plastic_iteration_page(destination(), data, "E00L3300");
}

// The design cases of the thick expansion joint's alternative effective
// pressure (column 2). The column stays 2 for the rest of the report's call.
void alternative_pressure_page() {
    fx_page_step_third();
    FIXED_DIV1_WORDS.column = 2;
    FramePage page;
    page.bind("unit").label("D00L28");
    const auto values = [&page](std::int64_t r, std::initializer_list<std::pair<const char*, int>> columns) {
        for (const auto& [name, n] : columns) page.bind(name).value("E00L0200", at(n, r));
    };
    for (std::int64_t r = 1; r <= kDesignRows; ++r) {
        page.bind("Pe").value("E00L1200", UHX_PE_J0(W.column, W.side, r, W.result_set));
        values(r, {{"sigma", uxt::kBendingStress}, {"sigma-all", uxt::kBendingAllow}, {"tau", uxt::kShearStress},
                   {"tau-all", uxt::kShearAllow}});
    }
    for (std::int64_t r = 1; r <= kDesignRows; ++r)
        values(r, {{"sigma-t1", uxt::kTubeStressFtMin}, {"sigma-t2", uxt::kTubeStressFtMax}, {"St", uxt::kTubeAllow},
                   {"Stb", uxt::kBuckling}, {"sigma-s", uxt::kShellStress}, {"sigma-s-all", uxt::kShellAllow}});
    for (std::int64_t r = 1; r <= kDesignRows; ++r) {
        if (W.gasketed_channel == 1) {
            page.bind("sigma-c").dash();
            page.bind("sigma-c-all").dash();
        } else {
            values(r, {{"sigma-c", uxt::kChannelStress}, {"sigma-c-all", uxt::kChannelAllow}});
        }
        values(r, {{"sigma-sm", uxt::kMembrane}, {"sigma-sm-all", uxt::kMembraneLimit}});
        page.bind("comp-limit").value("E00L0200", -at(uxt::kCompressive, r));
    }
    page.show(destination(), "B_MA0149");
}

// The joint type code as the joint check stored it, held to the types 1-10
// that have a column and a text (a code below 1 or not a number reads 1).
float joint_type_code() {
    const float type = TUBE_JOINT_DATA(tjd::kJointType);
    if (!(type >= 1.0f)) return 1.0f;
    return std::min(type, static_cast<float>(kJointTypes));
}

// The row among 1-8 of the largest tube load, the first of equal ones;
// row 1 when every load is 0.
std::int64_t largest_load_row() {
    std::int64_t row = 1;
    for (std::int64_t r = 2; r <= kShownRows; ++r)
        if (tube_load(r) > tube_load(row)) row = r;
    return row;
}

// Tube loads of case rows 1-8 against the allowable loads of the joint's
// column (the first table for the design cases, the second for the
// operating cases), then the allowable loads of every column at the row of
// the largest load.
void joint_load_page() {
    fx_page_step_third();
    const float type = joint_type_code();
    const std::int64_t text_row =
        type == static_cast<float>(kJointTypes) ? kJointTenText : whole_number(type) + kJointTextBase;
    const std::int64_t mapped = whole_number(TJD_COLUMN_OF(whole_number(type)));
    const std::int64_t column = std::clamp<std::int64_t>(mapped, 1, kJointTypes);

    FramePage page;
    const std::string_view text = bvos_text(text_row);
    // The joint's own column among the ten the page lists for comparison:
    // only its allowables are checked against the loads above.
    std::string type_text(text.substr(0, std::min<std::size_t>(40, text.size())));
    type_text.erase(type_text.find_last_not_of(' ') + 1);
    type_text += " (efficiency-table column " + std::to_string(column) + ")";
    page.bind("type").text("W00L60", type_text);
    page.bind("over");
    for (std::int64_t r = 1; r <= kShownRows; ++r) {
        const float allowable = r <= kDesignRows ? TJD_FIRST_LIMITED(r, column) : TJD_SECOND_LIMITED(r, column);
        const char mark[] = {outcome_mark(allowable_check(tube_load(r), allowable)), '\0'};
        page.text("W00L01", mark);
    }
    page.bind("unit").label("D00L33");
    page.bind("Wt");
    for (std::int64_t r = 1; r <= kShownRows; ++r) page.value("E00L0000", tube_load(r));
    // An allowable of 0 is none: the joint's column holds no efficiency.
    page.bind("first");
    for (std::int64_t r = 1; r <= kShownRows; ++r) value_or_dash(page, "E00L0000", TJD_FIRST_LIMITED(r, column));
    page.bind("second");
    for (std::int64_t r = 1; r <= kShownRows; ++r) value_or_dash(page, "E00L0000", TJD_SECOND_LIMITED(r, column));
    page.bind("factor");
    for (std::int64_t r = 1; r <= kShownRows; ++r) page.value("E00L0000", TJD_LOAD_FACTOR(r, column));
    page.bind("factored");
    for (std::int64_t r = 1; r <= kShownRows; ++r) page.value("E00L0000", TJD_FACTORED_AREA(r, column));

    // The largest load of the group (design or operating cases) of its row.
    const std::int64_t row = largest_load_row();
    const std::int64_t first = row <= kDesignRows ? 1 : kDesignRows + 1;
    float largest = 0.0f;
    for (std::int64_t r = first; r < first + kDesignRows; ++r) largest = std::max(largest, tube_load(r));
    // The joint loads do not apply under the AD 2000 rules.
    const bool not_checked = whole_number(DESIGN_CODE()) == 3;
    for (std::int64_t k = 1; k <= kJointTypes; ++k)
        joint_column_cells(page, {.row = row, .column = k, .own = column, .label = ""}, largest, not_checked);
    page.show(destination(), "B_MB0151");
}

// The joint interface-pressure pages with this report's settings: the tube
// allowable stress to two decimals, the page-pair rule before the first page
// and this report's own counter before "B_MB0157". The pages show the
// temperature the joint check took its properties at.
void joint_pressure() {
    JointPressurePageSettings settings;
    settings.allowable_code = "E00A0200";
    settings.first_counter = &FIXED_DIV1_WORDS.page_counter;
    settings.second_counter = &g_joint_counter;
    joint_pressure_pages(destination(), settings);
}

}  // namespace

void fx_closing_pages_third() {
    tube_page();
    if ((W.two_diameter_shell & 1) != 0) two_diameter_page();
    shell_channel_stresses();
    if (W.elastic_plastic == 1) elastic_plastic_page();
    if (ZARR16(comp::kJointShape) == kAlternativePe) alternative_pressure_page();
    joint_load_page();
    joint_pressure();
    if (TSR_TEMAX(W.side) > 0.0f && RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f) flanged_extension_page(destination(), W.side, fx_page_step);
}
