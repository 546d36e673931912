// The design-data pages of the Division 2 fixed-tubesheet report: materials,
// temperatures and properties of tubesheet, shell, tubes and channel; the
// channel, a second shell material and the thicknesses, diameters and
// corrosion allowances (both conditions, or the data set printed when both
// sets are printed); tubes, gaskets, joint and pressures. Every value is the
// analysis's own word of the data set printed, shown as stored (code 00):
// moduli in full, expansion coefficients stored per degree and shown x1E6
// with their unit, pressures in the stress unit the analysis holds them in.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/vocabularies.h"
#include "common/whole_number.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/fixed_data_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/uhx_material_rows.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

float w(int word) { return COMPONENT_WORKAREA(word); }

using namespace uhx_fields;
// The B_BVOS rows of the titles of the design code by input item 1998 (rows
// 120 + n).
constexpr std::int64_t kCodeTitleRow = 120;

std::string_view paragraph() { return W.governing_position <= 4 ? "4.18.7" : "4.18.8"; }

// Materials, temperatures and properties; written under the heading of the
// title page.
void materials_page(FramePage& page) {
    FixedMaterialsPage data;
    data.division_2 = true;
    data.heading = W.heading.view();
    data.code_title = bvos_selection(kCodeTitleRow, RAW_INPUT(in::kDivisionClass), 33);
    data.letter = W.config_letter.view();
    data.paragraph = paragraph();
    data.governing_case = static_cast<float>(W.governing_position);
    // The operating cases (positions above 3) show the tubesheet at its
    // operating temperature, unless item 156 = 2 keeps the design one; one
    // colder than its design temperature then carries the note.
    const bool design_temperature = RAW_INPUT(in::kDesignMaterialProperties) == 2.0f;
    const bool operating = W.governing_position > 3 && !design_temperature;
    data.rows = {W.name(fd2name::kTubesheet), W.name(fd2name::kShell), W.name(fd2name::kTubes),
                 W.name(fd2name::kChannel)};
    data.rows.tubesheet_temperature = fd2_tubesheet_property_temperature();
    data.rows.shell_temperature = w(uxr::kShellTemp);
    data.rows.tubes_temperature = w(uxr::kTubeDesignTemp);
    data.rows.channel_temperature = w(uxr::kTubeSideTemp);
    data.rows.colder_than_design = operating && w(uxr::kTd) < w(uxr::kTsTemp);
    fixed_materials_page(page, W.destination.view(), data);
}

// Both conditions' diameters and thicknesses (one data set printed), or the
// data set printed when both are (input item 331 above 1), under the
// channel's properties and the second shell material; with both sets
// printed the stresses show one SI decimal.
void dimensions_page(FramePage& page, bool both_sets) {
    fd2_page_step();
    FixedDimensionsPage data;
    data.band_dashes = true;
    data.division_2 = true;
    data.both_conditions = !both_sets;
    data.channel = {both_sets ? "E00A1100" : "E00A0200", "W00L60", material_or_dash(W.name(fd2name::kSecondShell))};
    data.result_set = W.data_set;
    data.given_thickness = ZTKS(W.tubesheet);
    data.outside_diameter = w(kOutsideDiameter);
    data.letter = W.config_letter.view();
    fixed_dimensions_page(page, W.destination.view(), data);
}

// Tubes, gaskets, joint and pressures.
void tubes_page(FramePage& page) {
    fd2_page_step();
    const float rigidity = w(uxr::kKj);
    fixed_tubes_page(page, W.destination.view(),
                     {true, "E00L3300", rigidity > 0.0f && rigidity != kNoJointRigidity, W.governing_ps,
                      W.governing_pt});
}

}  // namespace

float fd2_tubesheet_property_temperature() {
    const bool design_temperature = RAW_INPUT(in::kDesignMaterialProperties) == 2.0f;
    const bool operating = W.governing_position > 3 && !design_temperature;
    return operating ? w(uxr::kTd) : w(uxr::kTsTemp);
}

void fd2_data_pages() {
    FramePage page;
    materials_page(page);
    dimensions_page(page, !(RAW_INPUT(in::kBothResultSets) <= 1.0f));
    tubes_page(page);
    if (fixed_rating_shown(W.side)) {
        fd2_page_step();
        fixed_rating_page(page, W.destination.view(), W.side);
    }
}

bool fd2_conical_channel() {
    constexpr int kConeHead = 25;  // head type of a conical channel
    const int head = W.side == 1 ? comp::kFrontHeadCylinder : comp::kRearHeadCylinder;
    return ZMAT(head) == 0.0f && whole_number(ZTYP(head)) == kConeHead;
}
