// The frame every page routine of the detailed report sections follows: it
// reads a component's stored section back, composes each page's values as a
// stream of typed fields on unit 99 (the first call with control "5", the
// rest with "6") and hands the page, by its form key, to the form-page
// service. The helpers below are the frame's shared pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/check_outcome.h"
#include "common/fixed_text.h"
#include "common/vocabulary_layouts.h"
#include "report/field_formatter.h"
#include "services/message_recorder.h"
#include "report/form_binding.h"
#include "report/line_composer.h"

constexpr std::int64_t kPageStreamUnit = 99;
// Component names are 24-character texts from this offset of VOCAB_BVOS, one
// per component number.
constexpr std::int64_t kComponentNameOffset = 19296;

// Appends one value field to the page being composed (control "6", so a page
// must already be started): a positive value gives the field (code, value),
// followed by the unit label (label, 0) when the label code begins with "D";
// zero, a negative value or NaN gives the single field "S00L01-", which
// prints "-". Code and label are read as 8 characters.
void B_RPVALD(std::string_view code, float value, std::string_view label);

// Print mode: the destination's first character is "D".
bool print_destination(std::string_view destination);
// The destination equals "DO", compared blank-padded ("DO " matches).
bool destination_is_do(std::string_view destination);
// A printed page set numbers its pages as the viewer steps through them:
// after each printed page the page number moves on by one, up to `total`.
void advance_printed_page(std::int64_t& page_number, std::int64_t total);

// `width` characters of VOCAB_BVOS from `offset` (counted from 0), cut at
// the table's end.
std::string_view bvos_at(std::int64_t offset, std::int64_t width);
// `width` characters of the 80-character VOCAB_BVOS record `base` + the
// value of a selection item (rounded); an item outside 0 to 9, or not a
// number, names no record and gives an empty text.
std::string_view bvos_selection(std::int64_t base, float item, std::int64_t width);
// The 24-character name of component `component`.
std::string_view frame_component_name(std::int64_t component);

// The first 60 characters of the long name of `material`; a single blank
// (then blank-padded) when the material number is not positive, which is not
// looked up.
FixedText<60> frame_material_name(float material);
// A material text as a page shows it: the text, or "-" when it is blank.
std::string_view material_or_dash(std::string_view text);
// A material name cut to `width` characters at a whole phrase: the name
// whole when it fits, else up to the last ", " or " (" that leaves the text
// within the width, the longer of the two ("SA-193 Gr. B7 bolting, 1Cr-1/5Mo,
// G41400" without its "(default bolting)"), else up to the last blank, and
// only a name of one long word is cut inside it. So a page
// never shows "carbon st" or a UNS number that lost its last digit.
std::string fitted_material_name(std::string_view name, std::size_t width);
// The text of unit label `label` (1 to 57) in the report's unit mode with "k"
// before it: a thousand of the unit as one word ("klbf", "kN").
std::string kilo_unit_text(std::int64_t label);

// The temperature of the test condition on the cylinder pages: the run's
// ambient temperature, 70 F in a US customary run and 20 C otherwise (by
// UNIT_SYSTEM), as the cylinder rule takes it when no test temperature is
// given.
float frame_ambient_temperature();

// Records message `number` of `kind` with the two values for `component`
// (B_MESSAG, its integers and further reals 0) and puts CURRENT_COMPONENT
// back as it was, so a page's finding does not move the component of the
// findings that follow.
void frame_message(std::int64_t component, std::int64_t number, std::int64_t kind, float value1, float value2);
// The same for a load-case check: the worst case's stress, allowable and case
// (record_case_message); nothing when no case failed.
void frame_case_message(std::int64_t component, std::int64_t number, std::int64_t kind, const WorstCase& worst);

// A formula text of `width` characters: the formula as printed, or, with RTF
// output on, its equation key ("EQUATION00481"), blank-padded to the width.
std::string formula_text(std::string_view formula, std::string_view equation_key, std::int64_t width);

// An operand of a substitution line composed as one text: the field text
// of real item `code` in the report's units, its blanks trimmed, padded to
// `width`, one blank after it at least. A substitution takes 1 (one blank
// before the operator after it) or 0: a wider width would leave a run of
// blanks inside the expression.
std::string substitution_operand(std::string_view code, float v, std::size_t width);

// A thermal expansion coefficient, stored per degree, in one field as
// millionths with its unit: "7.1 x1E-6/F" (per C in SI and metric runs).
class FramePage;
void expansion_coefficient(FramePage& page, float per_degree);

// The expansion-joint factor J = 1 / (1 + Ks/KJ): below 1 to four
// significant digits (0.02996, not 0.03), 1 without a joint.
void expansion_joint_factor(FramePage& page, float j);

// A value that may be small: below 0.001 in size (and not 0) in exponent
// form to three significant digits ("2.03E-5", where the code's decimals
// would show 0.0000203 or less), else as `code` gives it; the _unit form
// with its unit label joined to it in one field.
std::string small_value_text(float v);
void small_value(FramePage& page, std::string_view code, float v);
void small_value_unit(FramePage& page, std::string_view code, float v, std::string_view label);
// The same as an operand of a substituted formula, with the blank after it.
std::string small_value_operand(std::string_view code, float v);

// A safety factor of a design rule, to as many decimals as it has (up to
// four, no trailing zeros): 1, 1.5, and the test factor 1/0.9 as 1.1111,
// so a result formed with it follows from the printed factor.
constexpr std::string_view kSafetyFactorCode = "E00L9900";

// One page's stream in PAGE_STREAM: the first item starts it with control
// "5", every later one continues it with "6".
class FramePage {
public:
    // A number (real or integer code, e.g. "E00L2200", "I00L").
    void value(std::string_view code, LineValue v);
    // A number and its unit-label field ("D00L01", value 0).
    void value_unit(std::string_view code, LineValue v, std::string_view label);
    // As value and value_unit, with the code's decimals raised where they
    // would show a non-zero value with fewer than three significant digits
    // (code_with_significant_digits of report/field_formatter.h): an area
    // of 0.91 in2 under a code of no decimals, a wall of 0.065 in under two.
    void significant(std::string_view code, float v, int digits = 3);
    void significant_unit(std::string_view code, float v, std::string_view label, int digits = 3);
    // A result a reader checks against its operands: at least `digits`
    // significant digits, their trailing zeros kept (0.2995 in prints
    // "0.300 in", 4.8 "4.800" at four; code_keeping_significant_zeros of
    // report/field_formatter.h), so its printed digits say its precision.
    void result(std::string_view code, float v, int digits = 3);
    void result_unit(std::string_view code, float v, std::string_view label, int digits = 3);
    // A column of results printed alike: exactly `digits` significant
    // digits, trailing zeros kept, the code's decimals set by the value
    // (code_with_fixed_significant_digits): a MAWP column of 4.800, 20.46,
    // 3.115 N/mm2. A `width` above 0 gives up digits where the text would
    // be wider: 0.001239 in 7 characters is 0.00124.
    void digits(std::string_view code, float v, int digits, int width = 0);
    // As value, with the code's decimals lowered so that the field stays
    // within `width` characters (code_within_width of
    // report/field_formatter.h): a table column keeps its blank beside the
    // next one when a value grows.
    void fitted(std::string_view code, float v, int width);
    // A text field: code ("W00L24", "C00L40") and the text it shows.
    void text(std::string_view code, std::string_view text);
    // A literal field such as "S00L01-".
    void literal(std::string_view code);
    // A unit-label field alone.
    void label(std::string_view label);
    // A number with a unit text of the page's own in one field ("114.29
    // klbf"): `code` must join (alignment "A"), the text follows it.
    void value_text_unit(std::string_view code, LineValue v, std::string_view unit);
    // A text and its unit-label field joined in one field ("2.03E-5 in3/lbf").
    void text_unit(std::string_view text, std::string_view label);
    // The value, or "-" when it is not positive (B_RPVALD).
    void positive(std::string_view code, float v, std::string_view label);
    // "-" as a text field.
    void dash() { text("W00L01", "-"); }
    // A check line's relation between its value and its limit, laid after
    // the value: "<=" when the check holds, ">" when it fails, a blank when
    // it could not be made (relation_text).
    void check_relation(CheckOutcome outcome);
    // The row's mark of a check line, laid after its limit: "*" failed,
    // "-" not checked, else a blank (outcome_mark).
    void check_mark(CheckOutcome outcome);
    // The legend of the page's check marks, its last field: `failed` where
    // one of `outcomes` failed, the not-checked legend where one could not
    // be made, both on one line; a blank, which leaves the line out, where
    // every check holds.
    void check_legend(std::initializer_list<CheckOutcome> outcomes, std::string_view failed);
    // Names the form field the next items go to: every field composed after
    // it, up to the next bind or the show, fills the next marks of that name
    // (form_binding.h). A page that binds one field binds them all; show then
    // lays them in the order of the form's marks.
    FramePage& bind(std::string_view name);
    // Ends the page's stream after the fields bound so far: the form's
    // later marks receive nothing (a page that shows only the lead of its
    // form, its rest left blank). Every mark before the last bound one
    // must still be bound.
    FramePage& end_stream_here() {
        bindings_.end_stream_here();
        return *this;
    }
    // Hands the page to the form-page service with `key`; the next item
    // starts a new stream. Returns the reply character. A printed page that
    // names its part (names_part) is followed, the first time, by the lines
    // of the run's Errors that concern the part (show_part_errors).
    char show(std::string_view destination, std::string_view key);
    // The part (component) the page belongs to.
    void names_part(std::int64_t component) { part_ = component; }
    bool started() const { return started_; }

private:
    const char* control();
    bool started_ = false;
    std::int64_t part_ = 0;
    StreamBindings bindings_;
};

// The numbers of the messages the run recorded as Errors for `component`,
// in the run's order.
std::vector<std::int64_t> part_errors(std::int64_t component);

// "<Part>: Error 922 of the run concerns this part" for `component`, or ""
// when no Error of the run concerns it.
std::string part_error_line(std::int64_t component);

// The lines of the run's Errors that concern the part `component` and the
// parts without pages of their own that it carries (a nozzle: its flange,
// bolting, lap ring and gasket), as form "B_MA0083", once a report for each
// part, in print mode (a destination beginning "D") only.
void show_part_errors(std::string_view destination, std::int64_t component);

// A value a page binds under its field's name: the field's code and the
// value, and for a number shown with its unit the unit label (value_unit).
struct BoundValue {
    std::string_view name, code;
    float value = 0.0f;
    std::string_view label = {};
};
// Each of `values` in turn under its own name. A formula's operands stand
// in the order the formula names them, one name as often as it occurs.
void bind_values(FramePage& page, std::initializer_list<BoundValue> values);
// `name` bound once for all its `marks` marks, each showing `v` under
// `code`: a value the form shows in several places (an operand of several
// formulas) takes one bind, since a name's fields fill its marks in turn.
void bind_marks(FramePage& page, std::string_view name, int marks, std::string_view code, float v);

// A table row of per-case values, case 1 to `count`: each value (`code`)
// followed by its mark field, "*" where `outcome` of its case failed, else a
// blank. Returns the worst outcome of the row's failures (met or failed).
// On a bound page the values go to `value_name`, the marks to `mark_name`.
struct MarkedRowNames {
    std::string_view value_name;
    std::string_view mark_name;
};
CheckOutcome marked_row(FramePage& page, std::string_view code, int count, const std::function<float(int)>& value,
                        const std::function<CheckOutcome(int)>& outcome, const MarkedRowNames& names = {});

// A tube stress of a case against the allowable tube stress and, when it is
// compressive, against the allowable buckling stress Stb.
CheckOutcome tube_stress_check(float stress, float allowable, float buckling);
inline constexpr const char* kTubeRowLegend = "* tube stress above its allowable, or compressive and above Stb";
inline constexpr const char* kCaseStressLegend = "* stress above its allowable (a tube's: St, or Stb when compressive)";
