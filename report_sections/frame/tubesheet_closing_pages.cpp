#include "report_sections/frame/tubesheet_closing_pages.h"

#include <string>

#include "checks/fitting_locations.h"
#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/part_checks.h"
#include "common/raw_input.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "report_sections/frame/page_frame.h"

namespace {

// Pattern codes 1 and 2 are triangular; a code that is not a number takes
// the full bore, as the temperature calculation chose its areas.
constexpr float kTriangularPatterns = 2.0f;
// E of the flat-plate rule: the solid plate has no joint.
constexpr float kPlateJointEfficiency = 1.0f;

float metal(int word) { return TS_METAL_TEMP(word); }

}  // namespace

void metal_temperature_pages(std::string_view destination, const MetalTemperatureKeys& keys, std::int64_t case_row,
                             void (*page_step)()) {
    if (!(metal(tmt::kShellFilm) > 0.0f && metal(tmt::kTubeFilm) > 0.0f)) return;
    const bool triangular = metal(tmt::kPattern) <= kTriangularPatterns;
    const std::string heated = triangular ? formula_text("(Pi*d*L)/2", keys.heated_triangular, 14)
                                          : formula_text("Pi*d*L", keys.heated_square, 14);
    const std::string ligament = triangular ? formula_text("0.433*p**2-Pi/8*d**2", keys.ligament_triangular, 20)
                                            : formula_text("p**2-Pi/4*d**2", keys.ligament_square, 20);
    page_step();
    FramePage page;
    page.value_unit("E00A1100", metal(tmt::kShellFilm), "D00L22");
    page.value_unit("E00A1100", metal(tmt::kTubeFilm), "D00L22");
    page.value_unit("E00A1100", metal(tmt::kConductivity), "D00L19");
    page.value_unit("E00A8500", metal(tmt::kLengthConverted), "D00L09");
    page.value_unit("E00A8200", metal(tmt::kThickness), "D00L01");
    page.value_unit("E00A8200", metal(tmt::kPitch), "D00L01");
    page.value_unit("E00A8200", metal(tmt::kTubeInsideDiameter), "D00L01");
    page.value_unit("E00A1100", metal(tmt::kConductance), "D00L22");
    page.text("W00L20", ligament);
    page.value_unit("E00A3300", metal(tmt::kLigamentArea), "D00L03");
    page.text("W00L14", heated);
    page.value_unit("E00A3300", metal(tmt::kHeatedPerimeter), "D00L03");
    page.value("E00L3300", metal(tmt::kFinParameter));
    page.value("E00L3300", metal(tmt::kFinFactor));
    page.show(destination, "B_MA0001");

    page_step();
    for (int table : {tmt::kCaseShellFluid, tmt::kCaseTubeFluid, tmt::kCaseT1, tmt::kCaseT2, tmt::kCaseMaxT1T2,
                      tmt::kCaseMeanTemp, tmt::kCaseT3, tmt::kCaseT4, tmt::kCaseMaxT3T4})
        page.value_unit("E00A1100", TS_METAL_TEMP_CASE(table, case_row), "D00L11");
    page.show(destination, "B_MA0002");
}

void flanged_extension_page(std::string_view destination, std::int64_t side, void (*page_step)()) {
    const std::int64_t s = side;
    page_step();
    FramePage page;
    page.value_unit("E00A8200", TSR_G(s), "D00L01");
    page.value_unit("E00A8200", TSR_X(s), "D00L01");
    page.value_unit("E00A0200", TSR_S20(s), "D00L48");
    page.value_unit("E00A0200", TSR_S(s), "D00L48");
    page.value_unit("E00A1100", TSR_T_ROOM(s), "D00L11");
    page.value_unit("E00A1100", TSR_T_DESIGN(s), "D00L11");
    page.value_unit("E00A0100", TSR_M1(s), "D00L55");
    page.value_unit("E00A0100", TSR_M2(s), "D00L55");
    page.value_unit("E00A8200", TSR_TE1(s), "D00L01");
    page.value_unit("E00A8200", TSR_TE2(s), "D00L01");
    page.value_unit("E00A8200", TSR_TEMAX(s), "D00L01");
    page.show(destination, "B_MB0001");
}

namespace {

// Factor, allowable load and mark of one joint (without or with test).
void joint_cells(FramePage& page, float allowable, float factored, float largest, bool not_checked) {
    if (allowable > 0.0f && factored > 0.0f)
        page.value("E00L2200", allowable / factored);
    else
        page.dash();
    if (allowable > 0.0f)
        page.value("E00L0000", allowable);
    else
        page.dash();
    page.text("C00L01", not_checked ? "-" : kOutcomeMarks[static_cast<int>(allowable_check(largest, allowable))]);
}

}  // namespace

void joint_column_cells(FramePage& page, std::int64_t row, std::int64_t column, float largest, bool not_checked) {
    const float factored = TJD_FACTORED_AREA(row, column);
    joint_cells(page, TJD_FIRST_LIMITED(row, column), factored, largest, not_checked);
    joint_cells(page, TJD_SECOND_LIMITED(row, column), factored, largest, not_checked);
}

void joint_load_rows(FramePage& page, std::int64_t largest_case, float largest) {
    constexpr std::int64_t kDesignCodeText = 116;  // + design-code selection
    constexpr std::int64_t kDivisionText = 124;    // + ASME division
    page.text("W00L33", bvos_selection(kDesignCodeText, RAW_INPUT(in::kDivisionClass), 33));
    page.text("W00L10", bvos_selection(kDivisionText, RAW_INPUT(in::kAsmeDivision), 10));
    const std::int64_t row = largest_case == 0 ? 1 : largest_case;
    const bool german = DESIGN_CODE() == 3.0f;
    for (std::int64_t k = 1; k <= kJointColumns; ++k) joint_column_cells(page, row, k, largest, german);
}

void untubed_plate_page(std::string_view destination, std::int64_t side) {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    const std::int64_t s = side;
    FramePage page;
    page.value_unit("E00A8200", u.UP_DS, "D00L01");
    page.value_unit("E00A8200", u.UP_DL, "D00L01");
    page.value_unit("E00A1300", u.UP_P, "D00L28");
    page.value_unit("E00A1300", u.UP_S(s), "D00L28");
    page.value("E00L3300", u.UP_C);
    page.value("E00L3300", kPlateJointEfficiency);
    page.value("E00L3300", u.UP_Z0);
    page.value("E00L3300", u.UP_Z);
    page.value_unit("E00A8200", u.UP_BC(s), "D00L01");
    page.value_unit("E00A8200", u.UP_L(s), "D00L01");
    page.value_unit("E00A0000", u.UP_W(s), "D00L55");
    page.value_unit("E00A8200", u.UP_HG(s), "D00L01");
    page.value_unit("E00A8200", u.UP_T1(s), "D00L01");
    untubed_thickness_rows(page);
    page.show(destination, "B_MB0054");
}

bool untubed_thickness_failed() {
    const GivenThicknessCheck& c = UNTUBED_THICKNESS_CHECK;
    return c.checked && untubed_thickness_check(c.given, c.required) == CheckOutcome::kFailed;
}

void untubed_thickness_rows(FramePage& page) {
    const GivenThicknessCheck& c = UNTUBED_THICKNESS_CHECK;
    if (!c.checked) {
        for (int field = 0; field < kUntubedCheckFields; ++field) page.text("W00L01", " ");
        return;
    }
    const CheckOutcome check = untubed_thickness_check(c.given, c.required);
    page.text("W00L79", "Given front tubesheet against the larger required t of the two sides");
    page.text("W00L20", "t required");
    page.value_unit("E00A8200", c.required, "D00L01");
    page.check_relation(check);
    page.text("W00L10", "t given");
    page.value_unit("E00A8200", c.given, "D00L01");
    page.check_mark(check);
    page.check_legend({check}, kUntubedLegend);
}

void nozzle_position_page(std::string_view destination) {
    const DiscontinuityTable& t = DISCONTINUITY_TABLE;
    bool any = false;
    for (int k = 1; k <= kJunctionCases; ++k) any = any || t.edge_distance(k) > 0.0f;
    if (!any) return;
    FramePage page;
    for (int c = 1; c <= 3; ++c) page.value("E00L8200", t.diameter(c));
    for (int c = 1; c <= 3; ++c) page.value("E00L8200", t.thickness(c));
    page.value("E00L8200", t.limit(1));
    page.value("E00L8200", t.limit(2));
    page.value_unit("E00L8200", t.limit(3), "D00L01");
    for (int k = 1; k <= kJunctionCases; ++k) page.value("E00L8200", t.opening(k));
    for (int k = 1; k <= kJunctionCases; ++k) page.value("E00L8200", t.opening_limit(k));
    for (int k = 1; k <= kJunctionCases; ++k) page.value("E00L8200", t.case_limit(k));
    // The limit over the distance: ">" where the nozzle lies within it;
    // a case without a nozzle shows neither relation nor mark.
    CheckOutcome worst = CheckOutcome::kMet;
    for (int k = 1; k <= kJunctionCases; ++k) {
        const CheckOutcome check = nozzle_junction_check(t.edge_distance(k), t.case_limit(k));
        worst = worse_outcome(worst, check);
        page.text("W00L02", t.edge_distance(k) > 0.0f ? relation_text(check) : " ");
    }
    for (int k = 1; k <= kJunctionCases; ++k) {
        page.value("E00L8200", t.edge_distance(k));
        page.check_mark(nozzle_junction_check(t.edge_distance(k), t.case_limit(k)));
    }
    page.check_legend({worst}, kNozzleJunctionLegend);
    page.show(destination, "B_NP0106");
}
