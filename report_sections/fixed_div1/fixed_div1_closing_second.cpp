// The second group of load-case summary pages of the fixed-tubesheet report:
// tube forces and stresses, the shell membrane stress against its limits,
// the expansion-joint page, the shell band and its properties, the
// elastic-plastic moduli, the pressure terms of Pe and the tubesheet bending
// and shear results, for the eight cases the closing pages show.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "common/whole_number.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/fixed_summary_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// Words of the stored section (record r, word n at 100 (r - 1) + n) these
// pages read beyond the named ones.
constexpr int kShellThkShown = 189;    // t_s away from the band

constexpr float kNoJoint = 1.0e20f;          // K_J when the shell has no joint
constexpr int kTwoDiameterShellType = 60;    // a shell of two diameters has no joint page
constexpr int kJointComponent = 117;

float w(int word) { return COMPONENT_WORKAREA(word); }

// Element of result table n at the report's column, side and set for case row r.
float at(int n, std::int64_t r) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    return UHX_RESULT(n, W.column, W.side, r, W.result_set);
}

std::string_view destination() { return FIXED_DIV1_WORDS.destination.view(); }

// A case-table page of this report with the note of the pass its values
// are from.
CaseTablePage case_table(PassValues values) {
    CaseTablePage data;
    data.pass_note = fx_pass_note(values);
    data.at = [](int n, std::int64_t r) { return at(n, r); };
    return data;
}

// The tube forces and stresses of the last pass; the displacements; the
// shell membrane stress.
void tube_page() {
    fx_page_step();
    tube_forces_page(destination(), case_table(PassValues::kElastic));
}

void shell_membrane() {
    fx_page_step();
    shell_membrane_page(destination(), case_table(PassValues::kShell));
}

// The expansion-joint page: its divisor, the shell area and stiffness, the
// shell and band thicknesses, and per case the pressures, the shell
// membrane stress and the joint's movement. Bellows-type joints (codes
// below 3, 8 and 9) have their own form.
void joint_page(std::int64_t joint_type) {
    ExpansionJointPage data;
    data.bellows = joint_type < 3 || joint_type == 8 || joint_type == 9;
    data.destination = destination();
    data.movement_code = "E00L6600";
    data.divisor = ZDIMI(kJointComponent);
    if (data.divisor == 0.0f && joint_type != 0) data.divisor = 1.0f;
    data.rigidity_shown = w(uxr::kKj) < kNoJoint;
    data.shell_thickness = w(kShellThkShown);
    data.result = at;
    expansion_joint_page(data);
}

// The shell band and its limits.
void band_pages() {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    shell_band_page(destination(), W.name(fxname::kBand).substr(0, 40), W.name(fxname::kShell).substr(0, 40), false);
    fx_page_step();
    shell_band_limits_page(destination(), W.heading.view());
}

// The elastic-plastic reduction of the shell and channel moduli.
void elastic_plastic_page() {
    fx_page_step();
    const std::string_view rule = elastic_plastic_reference(FIXED_DIV1_WORDS.paragraph_number, false);
    fixed_elastic_plastic_moduli_page(destination(), rule);
}

// Pressures, gamma, the radial expansion terms and the flange bolt load W*
// of each case, with the band marker.
void load_page(std::string_view marker) {
    fx_page_step();
    case_loads_page(destination(), case_table(PassValues::kRepeat), {}, marker, FIXED_DIV1_WORDS.side);
}

// The pressure terms that make up Pe.
void pressure_terms_page() {
    fx_page_step_third();
    effective_pressure_page(destination(), case_table(PassValues::kRepeat));
}

// The largest |FQ| of the pass whose tau the page prints: the analysis
// keeps |FQ| per case only from the elastic pass, while tau and its two
// forms, tau_Q = |FQ| tau_1, are those of the last pass; 0 without a scan
// (Pe = 0 gives tau_1 = 0).
// Bending and shear of the tubesheet, the values the elastic-plastic
// recheck repeated.
void tubesheet_bending_page() {
    fx_page_step_third();
    BendingShearPage data;
    data.pass_note = fx_pass_note(PassValues::kRepeat);
    data.q3_code_without_fq = "E00L3300";
    data.row = [](std::int64_t r) { return ending_pass_row([r](int n) { return at(n, r); }); };
    bending_shear_page(destination(), data);
}

}  // namespace

void fx_closing_pages_second() {
    tube_page();
    if (RAW_INPUT(in::kDisplacementPage) == 2.0f) displacement_page(destination(), at);
    shell_membrane();
    const std::int64_t joint_type = whole_number(RAW_INPUT(in::kExpansionJoint));
    if (whole_number(ZTYP(comp::kShell)) != kTwoDiameterShellType) joint_page(joint_type);
    std::string_view marker = " ";
    if (w(uxr::kBandThk) > 0.0f) {
        marker = "*";
        band_pages();
    }
    if (w(uxr::kFactS) != 1.0f || w(uxr::kFactC) != 1.0f) elastic_plastic_page();
    load_page(marker);
    pressure_terms_page();
    tubesheet_bending_page();
}

std::string fx_pass_note(PassValues values) {
    RecheckFactors factors;
    for (int r = 1; r <= kRecheckRows; ++r) {
        factors.shell[r - 1] = at(uxt::kFactS, r);
        factors.channel[r - 1] = at(uxt::kFactC, r);
    }
    return recheck_pass_note(values, factors);
}

std::string fx_case_pass_note(PassValues values, std::int64_t row) {
    RecheckFactors factors;
    if (row >= 1 && row <= kRecheckRows) {
        factors.shell[row - 1] = at(uxt::kFactS, row);
        factors.channel[row - 1] = at(uxt::kFactC, row);
    }
    return recheck_pass_note(values, factors);
}
