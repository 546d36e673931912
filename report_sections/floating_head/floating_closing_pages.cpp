// The closing pages of a floating-head tubesheet report: the elastic-plastic
// moduli of shell and channel (B_MB0092), the tubesheet metal temperature
// (B_MA0001, B_MA0002), the flanged extension (B_MB0001), for the front
// tubesheet the tube-joint loads (B_MB0091 four cases, B_MB0016 eight) and
// the joint interface pressures, and the untubed region (B_MB0054).
#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "common/whole_number.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/frame/tubesheet_data_pages.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr float kFlatCoverBaffle = 5;            // ZTYP of component 39 that always prints the untubed region

float w(int word) { return COMPONENT_WORKAREA(word); }
std::int64_t side() { return W.tubesheet == 2 ? 2 : 1; }
// The controlling case of the section, case 1 when none.
std::int64_t case_column() {
    const std::int64_t column = whole_number(w(fts::kGoverningCase));
    return column >= 1 && column <= kTsMetalTempCases ? column : 1;
}

// Step 1: the elastic-plastic moduli, unless neither factor moved from 1.
void elastic_plastic_page() {
    const float fact_s = w(fts::kShellFactor), fact_c = w(fts::kChannelFactor);
    if (fact_s == 1.0f && fact_c == 1.0f) return;
    fh_page_step();
    ElasticPlasticModuli v;
    v.rule = elastic_plastic_reference(W.constant_b, W.division == 2);
    v.shell_yield = w(fts::kShellYield);
    v.channel_yield = w(fts::kChannelYield);
    // The band's allowable in place of the shell's when the shell has one.
    const float band = w(fts::kBandAllowable);
    v.shell_allowable = band > 0.0f ? band : w(fts::kShellOwnAllowable);
    v.channel_allowable = w(fts::kChannelAllowableCase);
    v.shell_sps = w(fts::kShellSps);
    v.channel_sps = w(fts::kChannelSps);
    v.shell_limit = w(fts::kShellLimitYield);
    v.channel_limit = w(fts::kChannelLimitYield);
    v.fact_s = fact_s;
    v.fact_c = fact_c;
    v.shell_modulus = w(fts::kShellModulusStar);
    v.channel_modulus = w(fts::kChannelModulusStar);
    v.dash_missing_shell = true;
    elastic_plastic_moduli_page(W.destination.view(), v);
}

// Step 2: the tubesheet metal temperature at the controlling case, when
// both film coefficients are given. The temperature calculation keeps one
// set of data and heat paths: the rear tubesheet's pages point to the front
// tubesheet's page that showed it rather than repeat it.
void metal_temperature() {
    const bool front = W.tubesheet == 1;
    MetalTemperatureNotes notes;
    notes.tubesheet = front ? "Front tubesheet" : "Rear tubesheet";
    if (!front && W.metal_data_shown == 1) notes.data_shown_for = "front tubesheet";
    notes.show_taken = true;
    notes.taken = w(fts::kExpansionTemp);
    notes.taken_given = RAW_INPUT(in::kTubesheetExpansionTemperature) != 0.0f;
    const auto values = metal_temperature_values(case_column(), notes.taken);
    if (!front && W.metal_data_shown == 1 && values == W.metal_values) notes.temperatures_shown_for = "front tubesheet";
    const bool shown = metal_temperature_pages(
        W.destination.view(), {"EQUATION00222", "EQUATION00223", "EQUATION00224", "EQUATION00225"}, case_column(),
        fh_page_step, notes);
    if (front) {
        W.metal_data_shown = shown ? 1 : 0;
        W.metal_values = values;
    }
}

// Step 3: the flanged extension, when it needs a thickness and the input
// does not leave the page out (item 1638 = 1).
void flanged_extension() {
    const std::int64_t s = side();
    if (!(TSR_TEMAX(s) > 0.0f) || RAW_INPUT(in::kBodyFlangeLocationOff) == 1.0f) return;
    flanged_extension_page(W.destination.view(), s, fh_page_step);
}

// Step 4: the tube-joint loads of the front tubesheet per case against the
// allowable loads of the bundle's joint type and of the ten joint columns; a
// case without a tube load shows "-".
void joint_load_page() {
    fh_page_step();
    JointLoadPage data;
    data.division_2 = W.division == 2;
    data.case_count = W.case_count;
    data.load = [](std::int64_t k) { return FTR(ftr::kTubeLoad, W.controlling_combination, 1, k); };
    data.dash_without_load = true;
    joint_load_page(W.destination.view(), data);
}

// Step 5: the joint interface pressures, at the temperature the joint check
// took its properties at.
void joint_pressure_page() {
    JointPressurePageSettings settings;
    settings.capacity_code = W.division == 2 ? "E00A0200" : "E00A0000";
    settings.temperature_code = W.division == 2 ? "E00A1100" : "E00A0100";
    settings.division_2 = W.division == 2;
    settings.first_counter = &W.form_count;
    settings.second_counter = &W.joint_second_counter;
    joint_pressure_pages(W.destination.view(), settings);
}

// Step 6: the untubed region as a flat cover (ASME VIII-1 UG-34), when
// the baffle component asks for it or a thickness exceeds its limit
// (Division 1 also for a segment deeper than half the radius).
void untubed_region_page() {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    bool flagged = false;
    if (W.division == 1 && u.UP_R > 0.0f && u.UP_DS / u.UP_R > 0.5f) flagged = true;
    if (u.UP_T1(1) > ZDIMF(comp::kFrontCladding)) flagged = true;
    if (u.UP_T1(2) > ZDIMF(comp::kRearCladding)) flagged = true;
    if (!(ZTYP(comp::kBaffles) == kFlatCoverBaffle || flagged || untubed_thickness_failed())) return;
    const std::int64_t s = side();
    fh_page_step();
    untubed_plate_page(W.destination.view(), s);
}

}  // namespace

void fh_closing_pages(bool stress_table_written) {
    if (stress_table_written) elastic_plastic_page();
    metal_temperature();
    flanged_extension();
    if (W.component == comp::kFrontTubesheet) {
        joint_load_page();
        joint_pressure_page();
    }
    untubed_region_page();
}
