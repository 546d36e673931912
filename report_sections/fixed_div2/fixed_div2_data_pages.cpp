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
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/uhx_material_rows.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

float w(int word) { return COMPONENT_WORKAREA(word); }

using namespace uhx_fields;
// B_BVOS rows are 80 characters: the titles of the design code by input item
// 1998 (rows 120 + n) and of the two data sets (61, 62).
constexpr std::int64_t kBvosRow = 80;
constexpr std::int64_t kCodeTitleRow = 120;
constexpr std::int64_t kFirstSetTitleRow = 61;
constexpr std::int64_t kSecondSetTitleRow = 62;

std::string_view bvos_row(std::int64_t row, std::int64_t width) { return bvos_at(kBvosRow * (row - 1), width); }


std::string_view paragraph() { return W.governing_position <= 4 ? "4.18.7" : "4.18.8"; }

// Materials, temperatures and properties; written under the heading of the
// title page.
void materials_page(FramePage& page) {
    page.text("W00L24", W.heading.view());
    page.text("W00L33", bvos_selection(kCodeTitleRow, RAW_INPUT(in::kDivisionClass), 33));
    page.text("W00L01", W.config_letter.view());
    page.text("W00L06", paragraph());
    page.value("E00L0000", static_cast<float>(W.governing_position));

    // The operating cases (positions above 3) show the tubesheet at its
    // operating temperature, unless item 156 = 2 keeps the design one; one
    // colder than its design temperature then carries the note.
    const bool design_temperature = RAW_INPUT(in::kDesignMaterialProperties) == 2.0f;
    const bool operating = W.governing_position > 3 && !design_temperature;
    UhxMaterialRows rows{W.name(fd2name::kTubesheet), W.name(fd2name::kShell), W.name(fd2name::kTubes),
                         W.name(fd2name::kChannel)};
    rows.tubesheet_temperature = operating ? w(uxr::kTd) : w(uxr::kTsTemp);
    rows.shell_temperature = w(uxr::kShellTemp);
    rows.tubes_temperature = w(uxr::kTubeDesignTemp);
    rows.channel_temperature = w(uxr::kTubeSideTemp);
    rows.colder_than_design = operating && w(uxr::kTd) < w(uxr::kTsTemp);
    uhx_material_rows(page, rows);
    page.show(W.destination.view(), "B_RL0001");
}

// The channel's properties, the second shell material and the thicknesses and
// corrosion allowances: the first 14 fields of both second pages. With both
// sets printed the stresses show one SI decimal.
void channel_and_thicknesses(FramePage& page, bool both_sets) {
    uhx_channel_band_rows(page, both_sets ? "E00A1100" : "E00A0200", "W00L60",
                          material_or_dash(W.name(fd2name::kSecondShell)));
    length(page, w(uxr::kH));
    length(page, ZTKS(W.tubesheet));
    for (int word : {uxr::kShellCa, uxr::kChannelCa, uxr::kShellSideCa, uxr::kTubeSideCa}) length(page, w(word));
}

// Both conditions' diameters and thicknesses (one data set printed).
void dimensions_page(FramePage& page) {
    fd2_page_step();
    channel_and_thicknesses(page, false);
    for (int word : {uxr::kDsCorroded, uxr::kDsInput, uxr::kDcCorroded, uxr::kDcInput, uxr::kShellThkInput,
                     uxr::kShellThkUncorroded, uxr::kBandThkNet, uxr::kBandThkGiven, uxr::kChannelThkInput,
                     uxr::kChannelThkUncorroded, uxr::kHReqCorroded, uxr::kHReqUncorroded, uxr::kHCorroded,
                     uxr::kHUncorroded})
        length(page, w(word));
    page.text("W00L01", " ");
    length(page, w(kOutsideDiameter));
    length_or_dash(page, w(uxr::kBoltCircle));
    page.show(W.destination.view(), "B_RL0002");
}

// The data set printed, when both are (input item 331 above 1).
void data_set_page(FramePage& page) {
    fd2_page_step();
    channel_and_thicknesses(page, true);
    page.text("W00L70", bvos_row(W.data_set == 2 ? kSecondSetTitleRow : kFirstSetTitleRow, 70));
    for (int word : {uxr::kDs, uxr::kDc, uxr::kShellThk, uxr::kChannelThk, uxr::kBandThk, kOutsideDiameter})
        length(page, w(word));
    length_or_dash(page, w(uxr::kBoltCircle));
    page.show(W.destination.view(), "B_MB0053");
}

// Tubes, gaskets, joint and pressures.
void tubes_page(FramePage& page) {
    fd2_page_step();
    const float rigidity = w(uxr::kKj);
    uhx_tubes_joint_rows(page, "E00L3300", rigidity > 0.0f && rigidity != kNoJointRigidity, W.governing_ps,
                         W.governing_pt);
    page.show(W.destination.view(), "B_RL0003");
}

}  // namespace

void fd2_data_pages() {
    FramePage page;
    materials_page(page);
    if (RAW_INPUT(in::kBothResultSets) <= 1.0f) dimensions_page(page);
    else data_set_page(page);
    tubes_page(page);
}
