// The closing pages of the tube-to-tubesheet joint and the tubesheet plate:
// the joint loads of the eight standard cases against the allowable loads of
// the joint type and of every joint row (ASME VIII-1 Nonmandatory Appendix A,
// as 4.18 refers to it), the joint interface pressures, the flanged
// extension, the metal temperatures and the untubed region as a flat plate.
// Then the pages of the user-defined load cases.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "common/whole_number.h"
#include "report/line_output.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/nozzles_supports/page_frame.h"
#include "report_sections/tubesheet_section/tubesheet_closing_pages.h"
#include "report_sections/tubesheet_section/tubesheet_data_pages.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// Texts of B_BVOS (80-character records): the joint types 1-9 at 14 + type,
// type 10 its own; the design-code and division names by selection.
constexpr std::int64_t kJointTypeText = 14;
constexpr std::int64_t kJointType10Text = 103;
constexpr std::int64_t kDesignCodeText = 116;
constexpr std::int64_t kDivisionText = 124;

constexpr int kStandardCases = 8;
constexpr float kUntubedSegmentType = 5.0f;  // component 39: the untubed segment is a flat plate
constexpr float kUntubedSwitch = 1.0f;       // array 15, element 37: the plate check asked for
constexpr float kSegmentShare = 0.15f;       // segment height over the shell diameter
constexpr float kPlateJointEfficiency = 1.0f;

// The heading counter of "B_MB0157" of this report, its own; from its
// load-time value in every run.
std::int64_t g_joint_counter = 0;
const RunReset reset_joint_counter{[] { g_joint_counter = 0; }};

float w(int word) { return COMPONENT_WORKAREA(word); }
std::string_view bvos_record(std::int64_t record, std::int64_t width) { return bvos_at((record - 1) * 80, width); }

// The governing position as the pages read it back from word 159, 1 when
// none governs.
std::int64_t governing_row() {
    return std::clamp<std::int64_t>(whole_number(w(uxr::kGovCase)), 1, kTsMetalTempCases);
}

// The tubesheet temperature the design-data page shows: the operating one
// for an operating or further case, unless item 156 = 2 keeps the design one.
float tubesheet_temperature_shown() {
    const bool operating = W.governing_position > 3 && RAW_INPUT(156) != 2.0f;
    return operating ? w(uxr::kTd) : w(uxr::kTsTemp);
}

// The joint loads of the eight standard cases, the allowable loads of the
// joint type's column, and the ten joint columns at the case of the largest
// load, "*" where that load exceeds them ("-" under the German rules). A
// joint type outside 1-10 has no column: a blank title and "-" for its
// allowable loads.
void joint_load_page() {
    fd2_page_step_third();
    FramePage page;
    std::int64_t type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    if (type <= 0) type = 1;
    const bool known = type <= kJointColumns;
    page.text("W00L40", !known                  ? std::string_view(" ")
                        : type == kJointColumns ? bvos_record(kJointType10Text, 40)
                                                : bvos_record(kJointTypeText + type, 40));
    page.label("D00L33");
    const std::int64_t column = known ? whole_number(TJD_COLUMN_OF(type)) : 0;
    const bool column_read = column >= 1 && column <= kJointColumns;

    float largest = 0.0f;
    std::int64_t largest_case = 0;
    for (std::int64_t p = 1; p <= kStandardCases; ++p) {
        const float load = UHX_TUBE_FORCE_TAB(W.pass, W.side, p, W.data_set);
        page.value("E00L0000", load);
        if (load > largest) {
            largest = load;
            largest_case = p;
        }
    }
    using Table = float& (*)(std::int64_t, std::int64_t);
    const Table tables[4] = {TJD_FIRST_LIMITED, TJD_SECOND_LIMITED, TJD_LOAD_FACTOR, TJD_FACTORED_AREA};
    for (Table table : tables)
        for (std::int64_t p = 1; p <= kStandardCases; ++p) {
            if (column_read) page.value("E00L0000", table(p, column));
            else page.dash();
        }
    page.text("W00L33", bvos_selection(kDesignCodeText, RAW_INPUT(1998), 33));
    page.text("W00L10", bvos_selection(kDivisionText, RAW_INPUT(1109), 10));

    const std::int64_t row = largest_case == 0 ? 1 : largest_case;
    const bool german = DESIGN_CODE() == 3.0f;
    auto mark = [&](float allowable) -> std::string_view {
        if (german) return "-";
        return largest > allowable ? "*" : " ";
    };
    for (std::int64_t k = 1; k <= kJointColumns; ++k) {
        page.value("E00L2200", TUBE_JOINT_DATA(tjd::kFirstFactors + k));
        page.value("E00L0000", TJD_FIRST_LIMITED(row, k));
        page.text("C00L01", mark(TJD_FIRST_LIMITED(row, k)));
        page.value("E00L2200", TUBE_JOINT_DATA(tjd::kSecondFactors + k));
        page.value("E00L0000", TJD_SECOND_LIMITED(row, k));
        page.text("C00L01", mark(TJD_SECOND_LIMITED(row, k)));
    }
    page.show(W.destination.view(), "B_MB0016");
}

// The joint interface pressures at the mean fluid temperature of the
// governing case (the tubesheet temperature shown when it has none).
void joint_pressure_page() {
    float temperature = TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, governing_row());
    if (temperature == 0.0f) temperature = tubesheet_temperature_shown();
    JointPressurePageSettings settings;
    settings.allowable_code = "E00A0200";
    settings.capacity_code = "E00A0000";
    settings.temperature_code = "E00A1100";
    settings.joint_temperature = temperature;
    settings.first_counter = &W.page_counter;
    settings.second_counter = &g_joint_counter;
    joint_pressure_pages(W.destination.view(), settings);
}

// The untubed segment as a flat plate (ASME VIII-1 UG-34): when component
// 39 is the flat plate, the switch asks for it, a required thickness passes
// a tubesheet's limit or the segment is deep. The joint efficiency E of the
// plate is 1, printed as such: the tubesheet modulus in word 5 stays.
void untubed_region_page() {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    const float shell_diameter = ZDIMH(comp::kShell);
    // A shell without an inside diameter has no deep segment.
    const bool deep = shell_diameter != 0.0f && u.UP_H / shell_diameter > kSegmentShare;
    const bool flagged = ZARR16(37) == kUntubedSwitch || u.UP_T1(1) > ZDIMF(15) || u.UP_T1(2) > ZDIMF(16) || deep;
    if (!(ZTYP(39) == kUntubedSegmentType || flagged)) return;
    fd2_page_step();
    const std::int64_t s = W.tubesheet - 10;
    FramePage page;
    page.value_unit("E00A8200", u.UP_DS, "D00L01");
    page.value_unit("E00A8200", u.UP_DL, "D00L01");
    page.value_unit("E00A13000", u.UP_P, "D00L28");
    page.value_unit("E00A13000", u.UP_S(s), "D00L28");
    page.value("E00L33000", u.UP_C);
    page.value("E00L33000", kPlateJointEfficiency);
    page.value("E00L33000", u.UP_Z0);
    page.value("E00L33000", u.UP_Z);
    page.value_unit("E00A8200", u.UP_BC(s), "D00L01");
    page.value_unit("E00A8200", u.UP_L(s), "D00L01");
    page.value_unit("E00A00000", u.UP_W(s), "D00L55");
    page.value_unit("E00A8200", u.UP_HG(s), "D00L01");
    page.value_unit("E00A8200", u.UP_T1(s), "D00L01");
    page.show(W.destination.view(), "B_MB0054");
    // The front tubesheet's report, when the rear one differs, ends its
    // pages on a page of its own.
    if (W.side == 1 && W.differs == 1) B_PAGHDR(1, -2);
}

}  // namespace

void fd2_joint_plate_pages() {
    joint_load_page();
    joint_pressure_page();
    if (TSR_TEMAX(W.side) > 0.0f && RAW_INPUT(1638) != 1.0f)
        flanged_extension_page(W.destination.view(), W.side, fd2_page_step);
    metal_temperature_pages(W.destination.view(), {"EQUATION00164", "EQUATION00165", "EQUATION00166", "EQUATION00167"},
                            governing_row(), fd2_page_step);
    untubed_region_page();
}

// The pages of the user-defined load cases: not written yet.
void fd2_user_case_pages() {}
