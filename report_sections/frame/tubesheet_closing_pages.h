// Closing pages the ASME tubesheet reports share: the tubesheet metal
// temperature from the two film coefficients and the tubesheet's extension
// used as a flange. Each report takes its own heading step before a page
// (`page_step`) and names its own equation keys for RTF output.
#pragma once

#include <array>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class FramePage;

// The joint-load limits of the tube joint (TUBE_JOINT_DATA's joint type) at
// a loading case, for the joint pages of the ASME reports: the user limit
// that item 1054 selects (the first pair for the cases up to
// `last_design_case`, the factored pair above) and the first and second
// limits of the joint type's column of the expanded-joint tables. A joint
// type outside 1 to 10 has no column: no table limit.
struct JointLoadLimits {
    bool tabled = false;  // the joint type has a column of the tables
    float user = 0.0f;
    float first_table = 0.0f;
    float second_table = 0.0f;
};
JointLoadLimits joint_load_limits(std::int64_t load_case, std::int64_t last_design_case);

// Equation keys of the heat-path formulas: the heated surface and the
// ligament area of a triangular and of a square cell.
struct MetalTemperatureKeys {
    std::string_view heated_triangular, ligament_triangular, heated_square, ligament_square;
};

// What a report says around the metal-temperature pages; the defaults say
// nothing (those lines are left out).
struct MetalTemperatureNotes {
    std::string_view tubesheet;       // the tubesheet the pages belong to
    std::string_view data_shown_for;  // another tubesheet whose page shows the data and heat paths
    bool show_taken = false;          // say which temperature the analysis takes
    float taken = 0.0f;               // T' of the thermal expansion the analysis took
    bool taken_given = false;         // T' given in the input rather than worked out
    // Another tubesheet whose page shows these same temperatures (the same
    // data, case row and T'): the page then cites it and gives T' alone.
    std::string_view temperatures_shown_for;
};

// What the temperature page of case row `case_row` shows, with T' taken:
// two pages that would show equal values show the same temperatures.
std::array<float, 10> metal_temperature_values(std::int64_t case_row, float taken);

// "B_MA0001" (data and heat paths, left out when `notes.data_shown_for`
// names another tubesheet) and "B_MA0002" (the temperatures of case row
// `case_row`, 1-13; "B_MA0170", which cites the other page and gives T',
// where `notes.temperatures_shown_for` names one), only when both film
// coefficients are given (true: the pages were written).
bool metal_temperature_pages(std::string_view destination, const MetalTemperatureKeys& keys, std::int64_t case_row,
                             void (*page_step)(), const MetalTemperatureNotes& notes = {});

// "B_MB0001": the thickness the extension of tubesheet side `side` (1, 2)
// needs for its two flange loads at the two allowable stresses. The caller
// decides whether the page is written.
void flanged_extension_page(std::string_view destination, std::int64_t side, void (*page_step)());

// What a report gives its joint-load page.
struct JointLoadPage {
    bool division_2 = false;       // the title's code reference
    std::int64_t case_count = 8;   // 8 ("B_MB0016") or 4 ("B_MB0091")
    std::function<float(std::int64_t)> load;  // the tube load of case 1 to case_count
    bool dash_without_load = false;  // a case without a tube load shows "-" in its column
};

// "B_MB0016" or "B_MB0091": the tube-to-tubesheet joint loads of the cases,
// the allowable loads of the joint type's column, then the design-code and
// division titles and the ten joint columns at the case of the largest load
// (as joint_column_cells lays them, "-" marks under the German rules). A
// joint type outside 1-10 has no column: a blank title and "-" for its
// allowable loads. The caller takes its heading step first.
void joint_load_page(std::string_view destination, const JointLoadPage& data);

// The title of the bundle's tube-joint type (1-10; a type not above 0 taken
// as 1), 40 characters; a blank for a type above 10, which has no column.
std::string_view joint_type_title();
// The joint column (1-10) of the bundle's tube-joint type, from the joint
// data; 0 when the type has none or the column is out of range.
std::int64_t joint_type_column();
// The line naming the joint type and its column ("Tube joint type 3:
// expanded (efficiency-table column 8)"); blank for a type without a title.
std::string joint_type_line();

// One joint column (1-10) of the joint-efficiency table at a case row, as
// its line of the joint-load forms shows it.
struct JointColumnRow {
    std::int64_t row = 1;       // the case row
    std::int64_t column = 1;    // the column shown
    std::int64_t own = 0;       // the joint type's own column (0: none)
    std::string_view label;     // put before the column's number ("Joint column ")
};
// One joint column at its case row: its label (`label` and the number),
// then for the joint without and with test, the factor its allowable load
// was formed with (the allowable over the factored joint value w At St of
// the column, so that the floors of 0.55 and 0.70 show as applied), the
// allowable load, and the mark: "*" where `largest` is above it, "-" when
// there is no allowable (the factor and the load then show "-" too) or
// `not_checked` (German rules). A column that is not the joint's own gets
// blanks, which leave its line out. The cells are bound to
// the names the joint-load forms list for them: "column", "f", "Lmax",
// "mark", then "f-test", "Lmax-test", "mark-test".
void joint_column_cells(FramePage& page, const JointColumnRow& row, float largest, bool not_checked);

// "B_MB0054": the untubed segment of the tubesheet as a non-circular flat
// plate (ASME VIII-1 UG-34), the values the tubesheet driver kept in
// UNTUBED_PLATE_DATA, those kept per tubesheet of side `side` (1, 2). The
// joint efficiency E of the solid plate shows as 1. The caller decides
// whether the page is written and takes its own page steps.
// Under the required thickness: the given front tubesheet against the
// larger thickness the untubed region of the two sides requires, marked by
// the check that records its message; where no thickness was given, the
// side's required thickness against the plate built (the thickness the
// driver raised it to), by the same check.
void untubed_plate_page(std::string_view destination, std::int64_t side);
void untubed_thickness_rows(FramePage& page, std::int64_t side);
inline constexpr int kUntubedCheckFields = 8;
inline constexpr const char* kUntubedLegend = "* given tubesheet thinner than its untubed region needs (message 754)";
inline constexpr const char* kUntubedBuiltLegend = "* tubesheet built thinner than its untubed region needs";
// The given front tubesheet is thinner than its untubed region needs: the
// page is written whatever else asks for it.
bool untubed_thickness_failed();

// "B_NP0106": the nozzles whose position the input fixes within 1.8
// sqrt(D t) of an unflanged junction of the shell or a channel with a
// tubesheet, as the position check of the fittings found them, each marked
// by that check; nothing when no nozzle lies so close. No heading.
void nozzle_position_page(std::string_view destination);
inline constexpr int kJunctionCases = 4;  // front channel, shell at either tubesheet, rear channel
inline constexpr const char* kNozzleJunctionLegend =
    "* nozzle within the limit 1.8 sqrt(D t) of the junction (message 966)";
