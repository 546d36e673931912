/*
 * Fills the closing pages of the tubesheet reports from values that earlier calculations left in
 * shared data blocks, adding little arithmetic beyond ratios, sums for display and outcome marks.
 * A page function binds values to the field names of a form on a FramePage and then shows the page
 * under its form key, so the blocks have to be filled before it is called. The joint pages turn
 * the joint type into a column number first, and that column decides which table cells are read,
 * printed and checked. The untubed-plate rows are written into a page the caller owns and shows.
 * Marks come from shared check functions, which keeps the printed symbol in step with the check
 * outcome.
 */
#include "report_sections/frame/tubesheet_closing_pages.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "checks/fitting_locations.h"
#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/part_checks.h"
#include "common/raw_input.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "common/whole_number.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"

namespace {

// Pattern codes 1 and 2 are triangular; a code that is not a number takes
// the full bore, as the temperature calculation chose its areas.
constexpr float kTriangularPatterns = 2.0f;
// E of the flat-plate rule: the solid plate has no joint.
constexpr float kPlateJointEfficiency = 1.0f;

float metal(int word) { return TS_METAL_TEMP(word); }

// The data and heat paths of the temperature calculation.
void metal_data_page(std::string_view destination, const MetalTemperatureKeys& keys, void (*page_step)(),
                     std::string_view tubesheet) {
    // The one flag picks both formulas, so the heated surface and the ligament area describe the
    // same cell. The comparison is false for NaN, which therefore gets the square formulas, while
    // a code of 0 or below counts as triangular.
    const bool triangular = metal(tmt::kPattern) <= kTriangularPatterns;
    // A triangular cell has three 60-degree corners, together half a tube, hence half the
    // circumference; a square cell has four quarters, a whole tube. The width 14 matches the
    // W00L14 field the text is bound to below.
    const std::string heated = triangular ? formula_text("(Pi*d*L)/2", keys.heated_triangular, 14)
                                          : formula_text("Pi*d*L", keys.heated_square, 14);
    // The cell's area less the bore within it. With p = 1 and d = 0.75 the triangle gives 0.433 -
    // 0.221 = 0.212 and the square 1 - 0.442 = 0.558. These strings are only printed; the number
    // beside them is the stored kLigamentArea, so a change to the area rule in the calculation has
    // to be made here too.
    const std::string ligament = triangular ? formula_text("0.433*p**2-Pi/8*d**2", keys.ligament_triangular, 20)
                                            : formula_text("p**2-Pi/4*d**2", keys.ligament_square, 20);
    page_step();
    FramePage page;
    page.bind("tubesheet").text("W00L40", tubesheet);
    page.bind("hs").value_unit("E00A1100", metal(tmt::kShellFilm), "D00L22");
    page.bind("ht").value_unit("E00A1100", metal(tmt::kTubeFilm), "D00L22");
    page.bind("k").value_unit("E00A1100", metal(tmt::kConductivity), "D00L19");
    page.bind("L'").value_unit("E00A8500", metal(tmt::kLengthConverted), "D00L09");
    page.bind("L").value_unit("E00A8200", metal(tmt::kThickness), "D00L01");
    page.bind("p").value_unit("E00A8200", metal(tmt::kPitch), "D00L01");
    page.bind("d").value_unit("E00A8200", metal(tmt::kTubeInsideDiameter), "D00L01");
    page.bind("k/L'").value_unit("E00A1100", metal(tmt::kConductance), "D00L22");
    page.bind("Ap-formula").text("W00L20", ligament);
    page.bind("Ap").value_unit("E00A3300", metal(tmt::kLigamentArea), "D00L03");
    page.bind("At-formula").text("W00L14", heated);
    page.bind("At").value_unit("E00A3300", metal(tmt::kHeatedPerimeter), "D00L03");
    page.bind("G").value("E00L3300", metal(tmt::kFinParameter));
    page.bind("Lambda").value("E00L3300", metal(tmt::kFinFactor));
    page.bind("psi").value("E00L4400", metal(tmt::kFinTipFactor));
    page.show(destination, "B_MA0001");
}

}  // namespace

// Gathers values for comparison between two tubesheets, so the positions in the array have to stay
// the same for both calls. The plate thickness and T' are included because equal temperatures
// alone would not make the pages equal. A new independent value on the temperature page belongs
// here as well, or a page could be cited that differs from the one it replaces.
std::array<float, 10> metal_temperature_values(std::int64_t case_row, float taken) {
    return {TS_METAL_TEMP_CASE(tmt::kCaseShellFluid, case_row), TS_METAL_TEMP_CASE(tmt::kCaseTubeFluid, case_row),
            TS_METAL_TEMP_CASE(tmt::kCaseT1, case_row),         TS_METAL_TEMP_CASE(tmt::kCaseT2, case_row),
            TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, case_row),   TS_METAL_TEMP_DATA.fin_mean_case(case_row),
            TS_METAL_TEMP_CASE(tmt::kCaseT3, case_row),         TS_METAL_TEMP_CASE(tmt::kCaseT4, case_row),
            metal(tmt::kThickness),                             taken};
}

// Chooses between a short page that cites another tubesheet and the full set, which is an optional
// data page followed by the temperature page. The page step runs once before each page written, so
// the full set takes two steps when the data page is included and one when it is not.
bool metal_temperature_pages(std::string_view destination, const MetalTemperatureKeys& keys, std::int64_t case_row,
                             void (*page_step)(), const MetalTemperatureNotes& notes) {
    // Both coefficients must be above 0. Written as a negated condition, the test also turns away
    // NaN. It stands before the first page step, so a false return leaves no heading without a
    // page.
    if (!(metal(tmt::kShellFilm) > 0.0f && metal(tmt::kTubeFilm) > 0.0f)) return false;
    // An empty note becomes one blank, so the field is still bound with text.
    const auto or_blank = [](std::string_view text) { return text.empty() ? std::string_view(" ") : text; };
    // The citing page exists to give T', so the name of another tubesheet is not enough: with
    // show_taken false the full temperature page is written instead.
    if (!notes.temperatures_shown_for.empty() && notes.show_taken) {
        // The same temperatures as another tubesheet's page: cited, not
        // repeated; T' stands here, as the analysis of this one took it.
        page_step();
        FramePage page;
        page.bind("tubesheet").text("W00L40", or_blank(notes.tubesheet));
        page.bind("note").text("W00L79", "Data, heat paths and T1 to T4, Tm: as on the page of the " +
                                             std::string(notes.temperatures_shown_for) + ".");
        page.bind("taken-name")
            .text("W00L48", notes.taken_given ? "T' taken by the analysis: given in the input ..."
                                              : "T' taken by the analysis: larger of T3 and T4 ..");
        page.bind("taken").value_unit("E00A1100", notes.taken, "D00L11");
        page.show(destination, "B_MA0170");
        return true;
    }
    // The data page goes out before the temperature page that rests on it. When another
    // tubesheet's page already shows the data, this one is skipped and the "data-page" line below
    // names that tubesheet.
    if (notes.data_shown_for.empty()) metal_data_page(destination, keys, page_step, or_blank(notes.tubesheet));

    page_step();
    FramePage page;
    page.bind("tubesheet").text("W00L40", or_blank(notes.tubesheet));
    page.bind("data-page")
        .text("W00L79", notes.data_shown_for.empty()
                            ? std::string(" ")
                            : "Data and heat paths: on the page of the " + std::string(notes.data_shown_for) + ".");
    // Binds each name to its table's value at the one case row, so the temperatures listed through
    // it cannot come from different rows.
    auto temperatures = [&page, case_row](std::initializer_list<std::pair<const char*, int>> rows) {
        for (const auto& [name, table] : rows)
            page.bind(name).value_unit("E00A1100", TS_METAL_TEMP_CASE(table, case_row), "D00L11");
    };
    temperatures({{"Ts", tmt::kCaseShellFluid}, {"Tt", tmt::kCaseTubeFluid}, {"T1", tmt::kCaseT1},
                  {"T2", tmt::kCaseT2}, {"T1-T2", tmt::kCaseMaxT1T2}, {"Tmean", tmt::kCaseMeanTemp}});
    page.bind("Tm").value_unit("E00A1100", TS_METAL_TEMP_DATA.fin_mean_case(case_row), "D00L11");
    // Tm becomes the tubesheet mean metal temperature unless one is given;
    // the tube-joint check may take that as its temperature.
    const bool given = RAW_INPUT(in::kTubesheetMetalTemperature) != 0.0f;
    // The source says that a fin-model mean was taken but not from which case row. The exact
    // comparison with this row's Tm settles that; it is meant for a stored copy, so recomputing or
    // rounding either side would lose the line.
    const bool joint = TUBE_JOINT_DATA_BLOCK.temperature_source == JointTemperatureSource::kFinMean &&
                       TUBE_JOINT_DATA(tjd::kTemperature) == TS_METAL_TEMP_DATA.fin_mean_case(case_row);
    // A given metal temperature is tested first, so its text wins even where the joint comparison
    // also holds.
    page.bind("Tm-use").text("W00L79", given   ? "Tm is not taken: the tubesheet mean metal temperature is given."
                                       : joint ? "The tube-joint check takes Tm as its joint temperature T."
                                               : " ");
    temperatures({{"T3", tmt::kCaseT3}, {"T4", tmt::kCaseT4}, {"T3-T4", tmt::kCaseMaxT3T4}});
    // The analysis takes the plate model's larger temperature as T' of the
    // thermal expansion (an input T' wins); the fin temperatures are shown
    // beside it and used for nothing.
    page.bind("basis").text("W00L79", notes.show_taken ? "Temperatures by this system's heat-path model: the code gives no rule for T'."
                                                       : " ");
    page.bind("taken-name")
        .text("W00L48", !notes.show_taken   ? " "
                        : notes.taken_given ? "T' taken by the analysis: given in the input ..."
                                            : "T' taken by the analysis: larger of T3 and T4 ..");
    // The field is bound once and then filled by one of the two branches, with a blank when T' is
    // not to be shown.
    page.bind("taken");
    if (notes.show_taken)
        page.value_unit("E00A1100", notes.taken, "D00L11");
    else
        page.text("W00L01", " ");
    page.bind("note").text("W00L79", notes.show_taken
                                         ? "The fin model's T1 and T2 are shown for comparison, not taken."
                                         : " ");
    page.show(destination, "B_MA0002");
    return true;
}

// Prints the stored flange results of one side without recalculating them; the side number goes
// straight into the result arrays, so it must be 1 or 2. S2 and T2 come from the room-temperature
// cells, S1 and T1 from the design cells, and the two must not be crossed.
void flanged_extension_page(std::string_view destination, std::int64_t side, void (*page_step)()) {
    const std::int64_t s = side;
    page_step();
    FramePage page;
    page.bind("G").value_unit("E00A8200", TSR_G(s), "D00L01");
    page.bind("hG").value_unit("E00A8200", TSR_X(s), "D00L01");
    page.bind("S2").value_unit("E00A0200", TSR_S20(s), "D00L48");
    page.bind("S1").value_unit("E00A0200", TSR_S(s), "D00L48");
    page.bind("T2").value_unit("E00A1100", TSR_T_ROOM(s), "D00L11");
    page.bind("T1").value_unit("E00A1100", TSR_T_DESIGN(s), "D00L11");
    page.bind("W1").value_unit("E00A0100", TSR_M1(s), "D00L55");
    page.bind("W2").value_unit("E00A0100", TSR_M2(s), "D00L55");
    page.bind("t1").value_unit("E00A8200", TSR_TE1(s), "D00L01");
    page.bind("t2").value_unit("E00A8200", TSR_TE2(s), "D00L01");
    page.bind("t").value_unit("E00A8200", TSR_TEMAX(s), "D00L01");
    page.show(destination, "B_MB0001");
}

namespace {

// The form's names of one joint's cells, without or with test.
struct JointCellNames {
    const char* factor;
    const char* load;
    const char* mark;
};
constexpr JointCellNames kUntestedCells{"f", "Lmax", "mark"};
constexpr JointCellNames kTestedCells{"f-test", "Lmax-test", "mark-test"};

// Factor, allowable load and mark of one joint (without or with test).
void joint_cells(FramePage& page, const JointCellNames& names, float allowable, float factored, float largest,
                 bool not_checked) {
    // Dividing the allowable load by the factored joint value recovers the factor as it was
    // applied: 550 over 1000 shows 0.55. Both have to be above 0, which also keeps the division
    // from a zero denominator.
    page.bind(names.factor);
    if (allowable > 0.0f && factored > 0.0f)
        page.value("E00L2200", allowable / factored);
    else
        page.dash();
    page.bind(names.load);
    if (allowable > 0.0f)
        page.value("E00L0000", allowable);
    else
        page.dash();
    // Without an allowable the load's "-" already says "none given: not checked":
    // the mark stays blank rather than repeat it.
    page.bind(names.mark);
    if (allowable <= 0.0f)
        page.text("C00L01", " ");
    else
        page.text("C00L01", not_checked ? "-" : kOutcomeMarks[static_cast<int>(allowable_check(largest, allowable))]);
}

}  // namespace

// Fills the cells of one table column for the joint without and with test. The blank branch binds
// the same seven names as the filled one, so a field added to one branch has to be added to the
// other.
void joint_column_cells(FramePage& page, const JointColumnRow& r, float largest, bool not_checked) {
    const std::int64_t row = r.row, column = r.column;
    const float first = TJD_FIRST_LIMITED(row, column), second = TJD_SECOND_LIMITED(row, column);
    // Only the joint's own column is shown: another joint type's allowable
    // says nothing of this joint. The others are left out, their line blank.
    const bool shown = column == r.own;
    page.bind("column");
    if (!shown) {
        page.text("W00L01", " ");
        for (const JointCellNames& names : {kUntestedCells, kTestedCells})
            for (const char* name : {names.factor, names.load, names.mark}) page.bind(name).text("W00L01", " ");
        return;
    }
    char label[24];
    // The label is a string_view that need not end in a null character, so its length is passed
    // with %.*s. The number takes two places: "Joint column " and 8 give "Joint column  8", 15
    // characters. A longer label is cut to fit the 24-byte buffer.
    std::snprintf(label, sizeof label, "%.*s%2lld", static_cast<int>(r.label.size()), r.label.data(),
                  static_cast<long long>(column));
    page.text("W00L20", label);
    // The untested and tested loads are both divided by this one value, so their two factors can
    // be compared directly.
    const float factored = TJD_FACTORED_AREA(row, column);
    joint_cells(page, kUntestedCells, first, factored, largest, not_checked);
    joint_cells(page, kTestedCells, second, factored, largest, not_checked);
}

namespace {
// The joint type, a type not above 0 taken as 1.
std::int64_t joint_type() {
    const std::int64_t type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    return type <= 0 ? 1 : type;
}
}  // namespace

// Two range checks are needed: the first keeps a type above the last column from indexing the
// type-to-column table, the second turns an out-of-range table entry into 0. Callers can then
// index the load tables with any nonzero result.
std::int64_t joint_type_column() {
    const std::int64_t type = joint_type();
    const std::int64_t column = type <= kJointColumns ? whole_number(TJD_COLUMN_OF(type)) : 0;
    return column >= 1 && column <= kJointColumns ? column : 0;
}

std::string_view joint_type_title() {
    // Records of VOCAB_BVOS, 80 characters each.
    constexpr std::int64_t kJointTypeText = 14;  // + joint type 1-9
    constexpr std::int64_t kJointType10Text = 103;
    constexpr std::int64_t kRecord = 80;
    constexpr std::int64_t kWidth = 40;
    const std::int64_t type = joint_type();
    if (type > kJointColumns) return " ";
    // The offset is the record number less one, times 80. Type 1 is record 15, offset 1120; type 9
    // is record 23, offset 1760; type 10 does not follow on and sits in record 103, offset 8160.
    return bvos_at(kRecord * ((type == kJointColumns ? kJointType10Text : kJointTypeText + type) - 1), kWidth);
}

std::string joint_type_line() {
    // The joint's own column among the ten listed for comparison: only its
    // allowables are checked against the loads.
    const std::int64_t column = joint_type_column();
    std::string type_text(joint_type_title());
    // Trims the padding of the fixed-width title. For an all-blank title find_last_not_of gives
    // npos, and npos + 1 wraps to 0, so the whole text is erased and no column suffix is added.
    type_text.erase(type_text.find_last_not_of(' ') + 1);
    if (column != 0 && !type_text.empty())
        type_text += " (efficiency-table column " + std::to_string(column) + ")";
    return type_text;
}

// Works in one pass over the cases to print the loads and find the largest, then prints the tables
// by case, and last the joint columns at the row of that largest load. The load function must be
// set, and it is called again for a case while the tables are printed, so it has to return the
// same value each time.
void joint_load_page(std::string_view destination, const JointLoadPage& data) {
    constexpr std::int64_t kDesignCodeText = 116;  // + design-code selection
    constexpr std::int64_t kDivisionText = 124;    // + ASME division
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kJointLoads, data.division_2);
    const std::int64_t column = joint_type_column();
    page.bind("type").text("W00L60", joint_type_line());
    page.bind("unit").label("D00L33");
    const bool column_read = column != 0;

    // Tells whether a case's column is dashed. The loads and the four tables below share it, so a
    // case is dashed throughout or not at all on this account. With dash_without_load false a load
    // of 0 prints as a number.
    auto without_load = [&data](std::int64_t k) { return data.dash_without_load && data.load(k) == 0.0f; };
    float largest = 0.0f;
    std::int64_t largest_case = 0;
    page.bind("load");
    for (std::int64_t k = 1; k <= data.case_count; ++k) {
        const float load = data.load(k);
        if (without_load(k)) {
            page.dash();
            continue;
        }
        page.value("E00L0000", load);
        // Strictly greater, starting from 0: loads of 120, 300, 300 and 80 give 300 at case 2, the
        // first of the equal ones. Negative loads are printed but never become the largest.
        if (load > largest) {
            largest = load;
            largest_case = k;
        }
    }
    using Table = float& (*)(std::int64_t, std::int64_t);
    const std::pair<const char*, Table> tables[4] = {{"L1", TJD_FIRST_LIMITED},
                                                     {"L2", TJD_SECOND_LIMITED},
                                                     {"factor", TJD_LOAD_FACTOR},
                                                     {"mAtSt", TJD_FACTORED_AREA}};
    // An allowable load of 0 is none (the joint's column holds no
    // efficiency).
    for (const auto& [name, table] : tables) {
        // Comparing the function pointers singles out the two allowable-load tables, where 0 means
        // none and shows a dash. A 0 in the load factor or the factored area is printed as a
        // number.
        const bool allowable = table == TJD_FIRST_LIMITED || table == TJD_SECOND_LIMITED;
        page.bind(name);
        for (std::int64_t k = 1; k <= data.case_count; ++k) {
            // The order of the tests matters: column_read is checked before the table is called,
            // so a joint type without a column never indexes the table with 0.
            if (!without_load(k) && column_read && !(allowable && table(k, column) == 0.0f))
                page.value("E00L0000", table(k, column));
            else
                page.dash();
        }
    }
    const std::string code(bvos_selection(kDesignCodeText, RAW_INPUT(in::kDivisionClass), 33));
    page.bind("code").text("W00L33", code);
    // The code's name already names its division ("ASME VIII Div. 2 Class
    // 1"): the division is not said twice.
    const bool named = code.find("Div") != std::string::npos;
    page.bind("division").text("W00L10", named ? std::string(" ")
                                               : std::string(bvos_selection(kDivisionText, RAW_INPUT(in::kAsmeDivision), 10)));
    // With no load above 0 there is no largest case, and row 1 stands in so that the table index
    // stays valid.
    const std::int64_t row = largest_case == 0 ? 1 : largest_case;
    const bool german = DESIGN_CODE() == 3.0f;
    // Goes through every column although only the joint's own gets text, because the others have
    // to be bound as blanks. When the joint has no column, own is 0, which no k equals, and the
    // whole block stays blank.
    for (std::int64_t k = 1; k <= kJointColumns; ++k)
        joint_column_cells(page, {.row = row, .column = k, .own = column, .label = "Joint column "}, largest, german);
    // Only a count of 4 selects the shorter form; any other count goes to the form for 8 cases.
    page.show(destination, data.case_count == 4 ? "B_MB0091" : "B_MB0016");
}

// Mixes values common to both tubesheets, such as the diameters and the pressure, with values kept
// per side. The side indexes those arrays unchecked here, so the caller must pass 1 or 2.
void untubed_plate_page(std::string_view destination, std::int64_t side) {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    const std::int64_t s = side;
    FramePage page;
    page.bind("d").value_unit("E00A8200", u.UP_DS, "D00L01");
    page.bind("D").value_unit("E00A8200", u.UP_DL, "D00L01");
    page.bind("P").value_unit("E00A1300", u.UP_P, "D00L28");
    page.bind("S").value_unit("E00A1300", u.UP_S(s), "D00L28");
    page.bind("C").value("E00L3300", u.UP_C);
    page.bind("E").value("E00L3300", kPlateJointEfficiency);
    page.bind("Z0").value("E00L3300", u.UP_Z0);
    page.bind("Z").value("E00L3300", u.UP_Z);
    // No bolted joint meets the tubesheet (an N front end): no bolt circle
    // and no bolt load, dashes rather than zeros.
    if (u.UP_BC(s) > 0.0f || u.UP_W(s) > 0.0f) {
        page.bind("G").value_unit("E00A8200", u.UP_BC(s), "D00L01");
        page.bind("L").value_unit("E00A8200", u.UP_L(s), "D00L01");
        page.bind("W").value_unit("E00A0000", u.UP_W(s), "D00L55");
        page.bind("hG").value_unit("E00A8200", u.UP_HG(s), "D00L01");
    } else {
        // Binds the same four names as the branch above, so the form's fields are filled either
        // way.
        for (const char* name : {"G", "L", "W", "hG"}) page.bind(name).dash();
    }
    page.bind("t").value_unit("E00A8200", u.UP_T1(s), "D00L01");
    // Adds the check rows to this same page, so it has to run before the page is shown.
    untubed_thickness_rows(page, side);
    page.show(destination, "B_MB0054");
}

// Speaks for a given thickness only: where none was checked it returns false, even if the plate
// built would be marked in the rows below. It uses the same check and the same two values as those
// rows, so the decision to write the page and its mark agree.
bool untubed_thickness_failed() {
    const GivenThicknessCheck& c = UNTUBED_THICKNESS_CHECK;
    return c.checked && untubed_thickness_check(c.given, c.required) == CheckOutcome::kFailed;
}

// Has three outcomes that bind the same twelve field names: the given thickness against its
// requirement, the built plate against the side's requirement, or blanks. A field added to one has
// to be added to the others.
void untubed_thickness_rows(FramePage& page, std::int64_t side) {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    // The rule's t plus the plate's allowances, the thickness the plate is
    // held to, as a sum the reader can add up.
    auto sum_rows = [&](int s, float held_to, std::string_view label) {
        // The total is passed in rather than added up here, so the printed sum is the very number
        // the check compared.
        page.bind("sum-label").text("W00L20", label);
        page.bind("t-rule").value("E00L8200", u.UP_T1(s));
        page.bind("allowances").value("E00L8200", u.UP_CA(s));
        page.bind("t-sum").value_unit("E00A8200", held_to, "D00L01");
        page.bind("t-label").text("W00L20", label);
        page.bind("t-required").value_unit("E00A8200", held_to, "D00L01");
    };
    const GivenThicknessCheck& c = UNTUBED_THICKNESS_CHECK;
    if (c.checked) {
        const CheckOutcome check = untubed_thickness_check(c.given, c.required);
        page.bind("check-title").text("W00L79", "Given front tubesheet against the larger t + cs + ct of the two sides");
        // The side whose t plus allowances the check took (the larger of the
        // two; the front of equal ones).
        const float off_front = std::fabs(untubed_built_required(u, 1) - c.required);
        // The check keeps the larger requirement but not its side, so the side is found by which
        // value lies nearer. With 2.10 required and sides of 1.85 and 2.10, the distances are 0.25
        // and 0 and side 2 is taken. The strict comparison leaves equal sides to the front.
        const int governing = std::fabs(untubed_built_required(u, 2) - c.required) < off_front ? 2 : 1;
        sum_rows(governing, c.required, "t + cs + ct");
        page.bind("relation").check_relation(check);
        page.bind("given-label").text("W00L10", "t given");
        page.bind("t-given").value_unit("E00A8200", c.given, "D00L01");
        page.bind("mark").check_mark(check);
        page.bind("legend").check_legend({check}, kUntubedLegend);
        return;
    }
    // A designed plate: the side's required thickness plus its allowances
    // against the plate built, by the check the driver raises the plates
    // with. The rule is that of ASME VIII-1 UG-34, which the driver applies
    // in either division.
    const bool sided = side >= 1 && side <= 2;
    // A side outside 1 and 2 gives 0 without reading the per-side array, and the test below then
    // leaves the rows blank.
    const float required = sided ? u.UP_T1(side) : 0.0f;
    const float built = side == 2 ? ZTKS(comp::kRearTubesheet) : ZTKS(comp::kFrontTubesheet);
    // Without a positive requirement and a positive built thickness there is nothing to compare.
    // The negated form also sends NaN here instead of into the check.
    if (!(required > 0.0f) || !(built > 0.0f)) {
        for (const char* name : {"check-title", "sum-label", "t-rule", "allowances", "t-sum", "t-label", "t-required",
                                 "relation", "given-label", "t-given", "mark", "legend"})
            page.bind(name).text("W00L01", " ");
        return;
    }
    const float held_to = untubed_built_required(u, static_cast<int>(side));
    const CheckOutcome check = untubed_thickness_check(built, held_to);
    page.bind("check-title").text("W00L79", "Tubesheet built against t + cs + ct (the VIII-1 UG-34 rule, either division)");
    sum_rows(static_cast<int>(side), held_to, "t + cs + ct");
    page.bind("relation").check_relation(check);
    page.bind("given-label").text("W00L10", "t built");
    page.bind("t-given").value_unit("E00A8200", built, "D00L01");
    page.bind("mark").check_mark(check);
    page.bind("legend").check_legend({check}, kUntubedBuiltLegend);
}

// Prints the geometry in three columns and the checks in four junction cases. Values after one
// bind follow each other in index order, so the loops set the column order of the form.
void nozzle_position_page(std::string_view destination) {
    const DiscontinuityTable& t = DISCONTINUITY_TABLE;
    bool any = false;
    // A distance above 0 stands for a nozzle recorded at that junction. With none the function
    // returns before a page is made.
    for (int k = 1; k <= kJunctionCases; ++k) any = any || t.edge_distance(k) > 0.0f;
    if (!any) return;
    FramePage page;
    page.bind("D");
    for (int c = 1; c <= 3; ++c) page.value("E00L8200", t.diameter(c));
    page.bind("t");
    for (int c = 1; c <= 3; ++c) page.value("E00L8200", t.thickness(c));
    page.bind("limit");
    for (int c = 1; c <= 3; ++c) page.value("E00L8200", t.limit(c));
    page.bind("unit").label("D00L01");
    page.bind("opening");
    for (int k = 1; k <= kJunctionCases; ++k) page.value("E00L8200", t.opening(k));
    page.bind("0.3D");
    for (int k = 1; k <= kJunctionCases; ++k) page.value("E00L8200", t.opening_limit(k));
    page.bind("case-limit");
    for (int k = 1; k <= kJunctionCases; ++k) page.value("E00L8200", t.case_limit(k));
    // The limit over the distance: ">" where the nozzle lies within it;
    // a case without a nozzle shows neither relation nor mark.
    CheckOutcome worst = CheckOutcome::kMet;
    page.bind("relation");
    for (int k = 1; k <= kJunctionCases; ++k) {
        const CheckOutcome check = nozzle_junction_check(t.edge_distance(k), t.case_limit(k));
        // Keeps the worst outcome over the cases, from which the single legend below is chosen.
        worst = worse_outcome(worst, check);
        page.text("W00L02", t.edge_distance(k) > 0.0f ? relation_text(check) : " ");
    }
    // Distance and mark are bound in turn for each case, so a mark follows the distance it judges.
    // The check gets the same two values as in the relation loop, so symbol and mark cannot
    // disagree.
    for (int k = 1; k <= kJunctionCases; ++k) {
        page.bind("distance").value("E00L8200", t.edge_distance(k));
        page.bind("mark").check_mark(nozzle_junction_check(t.edge_distance(k), t.case_limit(k)));
    }
    page.bind("legend").check_legend({worst}, kNozzleJunctionLegend);
    page.show(destination, "B_NP0106");
}

// Collects the limits for one loading case, starting from zeros with tabled false. The user limit
// and the table limits are found independently, so either can be present without the other.
JointLoadLimits joint_load_limits(std::int64_t load_case, std::int64_t last_design_case) {
    JointLoadLimits limits;
    std::int64_t joint_type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    if (joint_type <= 0) joint_type = 1;
    const float selector = RAW_INPUT(in::kTubeJointStrength);
    // With a last design case of 4, case 3 takes the plain limit and case 5 the factored one.
    const bool design_cases = load_case <= last_design_case;
    // A selector other than 1 or 2 leaves the user limit at 0.
    if (selector == 1.0f)
        limits.user = JOINT_LOAD_LIMITS(design_cases ? jll::kFullStrength : jll::kFactoredFullStrength);
    else if (selector == 2.0f)
        limits.user = JOINT_LOAD_LIMITS(design_cases ? jll::kPartialStrength : jll::kFactoredPartialStrength);
    // The type is checked before it indexes the column table and the load case before it is used
    // as a table row. A case outside the rows therefore also leaves tabled false, even when the
    // joint type has a column.
    if (joint_type <= kJointColumns && load_case >= 1 && load_case <= kJointCaseRows) {
        const std::int64_t column = whole_number(TJD_COLUMN_OF(joint_type));
        if (column >= 1 && column <= kJointColumns) {
            // Says that the table was read, not that it holds a limit: first_table and
            // second_table can still be 0 where the column has no allowable load.
            limits.tabled = true;
            limits.first_table = TJD_FIRST_LIMITED(load_case, column);
            limits.second_table = TJD_SECOND_LIMITED(load_case, column);
        }
    }
    return limits;
}
