// The page stretches of the floating-head tubesheet reports, in the order a
// call writes them. Each reads the words the frame settled
// (FLOATING_HEAD_WORDS) and the tubesheet's section in COMPONENT_WORKAREA,
// and steps the form count of FLOATING_HEAD_WORDS before its counted pages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/check_outcome.h"

class FramePage;

// The whole report of one tubesheet: the frame (result lines, section,
// texts, title and sketch pages with RTF output), the calculation pages of
// the division, the summary pages and the closing pages.
//   division   1 (UHX-14) or 2 (4.18)
void floating_tubesheet_report(std::string_view destination, std::int64_t component, std::int64_t title_flag,
                               std::int64_t division);

// Division 1: the UHX-14 calculation pages of the controlling case.
void fh_div1_calculation_pages();
// What the design-data pages of the two divisions differ in.
struct FhDataPages {
    bool code_name = false;  // Division 2 names the design code beside the title
    // The bending note: |sigma| above its allowable, as the division decides it.
    bool bending_exceeded = false;
    // Ps, Pt, Ps,min and Pt,min as the division's analysis keeps them, and
    // the code they print with.
    float pressures[4] = {};
    std::string_view pressure_code;
};
// The two design-data pages, composed on `page` by the forms' field names;
// the caller shows them with its division's keys.
void fh_data_page(FramePage& page, const FhDataPages& pages);
void fh_data_page_continued(FramePage& page, const FhDataPages& pages);

// Division 2: data, ligament, coefficient, Kelvin-function and moment-arm pages.
void fh_div2_calculation_first();
// Division 2: effective pressure, radial expansion and bending pages. False
// when the calculation pages end there (the gasketed rear letters).
bool fh_div2_pressure_bending_pages();
// Division 2: shear, tube, joint, buckling, shell and channel pages.
void fh_div2_shear_to_channel_pages();

// The loading-case table, the tube-stress table and the stress table.
// Returns true when the stress table was written (not for the gasketed
// letters), which the first closing page needs.
bool fh_summary_pages();
// The elastic-plastic, metal-temperature, flanged-extension, tube-joint and
// untubed-region pages.
void fh_closing_pages(bool stress_table_written);

// The form-count step before a counted page: a heading at every second.
void fh_page_step();

// The pass a wall's stresses on its page belong to: "The stresses above: the
// elastic pass (moduli as given)", or, where the case's elastic-plastic
// factor is below 1 (a design case), "... the pass with E*c reduced to
// 27560000 psi (Ec x fact_c)" (`channel` names the wall).
std::string fh_wall_pass_line(bool channel, float factor, float reduced_modulus);

// What the Division 2 calculation pages share.
namespace fh2 {
char letter();  // the configuration letter the analysis took
bool letter_in(std::string_view letters);
// The letters whose tubesheet is integral with the shell, and with the
// channel (the same letters in both divisions).
constexpr std::string_view kShellIntegral = "abc";
constexpr std::string_view kChannelIntegral = "aefA";
std::string_view letter_text();  // the letter as a text of one character
// A count +1: the form count steps on and starts again at 0 at 2, without a
// heading; the headings stand at fixed places.
void count_step();
void heading();  // a heading, the form count back to 0
void show(FramePage& page, std::string_view key);
// The ASME VIII-2 4.18 equation number a value comes from, kept for the
// later pages.
void equation(FramePage& page, std::string_view number);
}  // namespace fh2

// The joint-load limits of the controlling loading case, for the joint pages
// of both divisions: the user limit that item 1054 selects (the first pair
// for cases 1 to 4, the factored pair above), the first and second table
// limits of the joint type's column, and the governing limit. A joint type
// outside 1 to 10 has no column: no table limit, and the user limit governs.
struct FhJointLimits {
    std::int64_t load_case = 1;  // the controlling loading case; 1 when none is stored
    bool tabled = false;         // the joint type has a column of the tables
    float user = 0.0f;
    float first_table = 0.0f;
    float second_table = 0.0f;
    float governing = 0.0f;      // the least limit there is; 0 for none
};
FhJointLimits fh_joint_limits();

// The shear check of both divisions' shear pages under the form's field
// names: tau, the note of the shear diameter (DL where item 89 asks for it),
// |tau| against its allowable with the relation and the mark. Returns the
// check's outcome.
struct FhShearNames {
    std::string_view note, relation, allowable, mark;
};
CheckOutcome fh_shear_check(FramePage& page, const FhShearNames& names);
