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
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/frame/tubesheet_data_pages.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr std::int64_t kBvosRecord = 80;  // B_BVOS records 1-165 keep 80 characters
constexpr std::int64_t kJointTypeText = 14;      // + joint type 1-9
constexpr std::int64_t kJointType10Text = 103;   // joint type 10
constexpr float kFlatCoverBaffle = 5;            // ZTYP of component 39 that always prints the untubed region

float w(int word) { return COMPONENT_WORKAREA(word); }
std::string_view bvos_record(std::int64_t record, std::int64_t width) {
    return bvos_at(kBvosRecord * (record - 1), width);
}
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
    FramePage page;
    page.text("W00L24", elastic_plastic_reference(W.constant_b, W.division == 2));
    page.value_unit("E00A1100", w(fts::kShellYield), "D00L48");
    page.value_unit("E00A1100", w(fts::kChannelYield), "D00L48");
    // The band's allowable in place of the shell's when the shell has one.
    const float band = w(fts::kBandAllowable);
    page.value_unit("E00A1100", band > 0.0f ? band : w(fts::kShellOwnAllowable), "D00L48");
    page.value_unit("E00A1100", w(fts::kChannelAllowableCase), "D00L48");
    if (w(fts::kShellSps) > 0.0f)
        page.value_unit("E00A1100", w(fts::kShellSps), "D00L48");
    else
        page.dash();
    page.value_unit("E00A1100", w(fts::kChannelSps), "D00L48");
    if (w(fts::kShellLimitYield) > 0.0f)
        page.value_unit("E00A1100", w(fts::kShellLimitYield), "D00L48");
    else
        page.dash();
    page.value_unit("E00A1100", w(fts::kChannelLimitYield), "D00L48");
    page.value("E00L8800", fact_s);
    page.value("E00L8800", std::min(fact_s, 1.0f));
    page.value("E00L8800", fact_c);
    page.value("E00L8800", std::min(fact_c, 1.0f));
    page.value_unit("E00A0000", w(fts::kShellModulusStar), "D00L48");
    page.value_unit("E00A0000", w(fts::kChannelModulusStar), "D00L48");
    page.show(W.destination.view(), "B_MB0092");
}

// Step 2: the tubesheet metal temperature at the controlling case, when
// both film coefficients are given.
void metal_temperature() {
    metal_temperature_pages(W.destination.view(), {"EQUATION00222", "EQUATION00223", "EQUATION00224", "EQUATION00225"},
                            case_column(), fh_page_step);
}

// Step 3: the flanged extension, when it needs a thickness and the input
// does not leave the page out (item 1638 = 1).
void flanged_extension() {
    const std::int64_t s = side();
    if (!(TSR_TEMAX(s) > 0.0f) || RAW_INPUT(in::kBodyFlangeLocationOff) == 1.0f) return;
    flanged_extension_page(W.destination.view(), s, fh_page_step);
}

// Step 4: the tube-joint loads of the front tubesheet per case, the
// allowable loads of the bundle's joint type, and the ten joint types
// against the largest load. A joint type outside 1-10 has no row of the
// tables: its rows show "-" and its title is blank.
void joint_load_page() {
    fh_page_step();
    FramePage page;
    title_reference_item(page, SharedTitle::kJointLoads, W.division == 2);
    std::int64_t type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    if (type <= 0) type = 1;
    const bool known = type <= kJointColumns;
    page.text("W00L40", !known              ? std::string_view(" ")
                        : type == kJointColumns ? bvos_record(kJointType10Text, 40)
                                                : bvos_record(kJointTypeText + type, 40));
    page.label("D00L33");
    const std::int64_t row = known ? whole_number(TJD_COLUMN_OF(type)) : 0;
    const bool row_read = row >= 1 && row <= kJointColumns;

    float largest = 0.0f;
    std::int64_t largest_case = 0;
    auto load = [](std::int64_t k) { return FTR(ftr::kTubeLoad, W.controlling_combination, 1, k); };
    for (std::int64_t k = 1; k <= W.case_count; ++k) {
        if (load(k) == 0.0f) {
            page.dash();
            continue;
        }
        page.value("E00L0000", load(k));
        if (load(k) > largest) {
            largest = load(k);
            largest_case = k;
        }
    }
    using Table = float& (*)(std::int64_t, std::int64_t);
    const Table rows[4] = {TJD_FIRST_LIMITED, TJD_SECOND_LIMITED, TJD_LOAD_FACTOR, TJD_FACTORED_AREA};
    // An allowable load of 0 is none (the joint's column holds no
    // efficiency): "-" as for a case without a tube load.
    for (Table table : rows) {
        const bool allowable = table == TJD_FIRST_LIMITED || table == TJD_SECOND_LIMITED;
        for (std::int64_t k = 1; k <= W.case_count; ++k) {
            if (load(k) != 0.0f && row_read && !(allowable && table(k, row) == 0.0f))
                page.value("E00L0000", table(k, row));
            else
                page.dash();
        }
    }
    // The ten joint rows at the case of the largest load.
    joint_load_rows(page, largest_case, largest);
    page.show(W.destination.view(), W.case_count == 4 ? "B_MB0091" : "B_MB0016");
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
