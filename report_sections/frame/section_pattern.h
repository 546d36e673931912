// The page pattern of the sections "DetMAWP-MDMT-HY", "DetMainComp" and
// "DetFlanges", built on the report page frame (page_frame.h): a page is one
// stream on unit 99 that starts with control "5" and continues with "6",
// every place of the template gets a field (a value, a dash, a blank or an
// empty field), and the page goes to the form-page service by its key with
// the routine's destination. B_PAGHDR is called only for the page break it
// holds: the next stream starts afresh, so no heading field reaches a page
// and the templates of these sections carry no heading marks.
//
// The pieces below are what every page routine of these sections shares;
// each routine states only its own fields, keys and conditions.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"
#include "report_sections/frame/page_frame.h"
#include "report/page_start.h"

// One page of a section: the frame's stream plus the filler fields that keep
// later values in their places.
class SectionPage : public FramePage {
public:
    // FramePage::bind, returning the section page so that its own fillers
    // (mark, blank, component_name) chain after it.
    SectionPage& bind(std::string_view name) {
        FramePage::bind(name);
        return *this;
    }
    // "B01": a field of one blank.
    void blank() { literal("B01"); }
    // "B00": an empty field (the separator alone).
    void empty() { literal("B00"); }
    // "S00L01" followed by `mark`: a one-character field such as "*", "+",
    // "-" or " ".
    void mark(char mark);
    // `count` fields of one blank ("B01"); nothing when count is 0 or less.
    void blanks(std::int64_t count);
    // The 24-character name of `component` as a "W00L24" field (trailing
    // blanks trimmed by the composer).
    void component_name(std::int64_t component) { text("W00L24", frame_component_name(component)); }
    // The same on a page of the part's own calculation: the page belongs to
    // that part (names_part), so its first printed page shows the run's
    // Errors about it.
    void part_name(std::int64_t component) {
        component_name(component);
        names_part(component);
    }
};

// The line a flange page shows under its gasket values: the note of a
// gasket with neither factor (k0 KD for seating, k1 for operation), whose
// joint then carries no gasket load, as a "W00L60" field; an empty field when
// the gasket has either.
void gasket_load_note(SectionPage& page, float seating_factor, float operating_factor);
inline constexpr std::string_view kNoGasketLoadNote = "no gasket load: gasket characteristics k0*KD, k1 not given";

// Starts a new report page for the page break alone: calls B_PAGHDR(page,
// count), whose heading fields the next page's stream (control "5") replaces.
// Call it between pages, never while a page is being composed.
void section_page_heading(std::int64_t page, std::int64_t count);

// Steering of a page set by the reply of the form-page service. In print
// mode (destination beginning "D") the reply is not read: every page is
// written once and in order (kNext). In viewer mode: "3" leaves the routine,
// "7" goes back one page, "8" goes on, any other reply leaves the page set.
enum class PageStep { kNext, kBack, kLeaveSet, kLeaveRoutine };
PageStep page_step(std::string_view destination, char reply);

// Print mode of the flange pages: the destination begins "DO" or "DP"; any
// other destination is the viewer.
bool do_or_dp(std::string_view destination);

// Pages needed for `rows` rows at `rows_per_page` a page: the integer part of
// rows / rows_per_page + 0.99 (0 for no rows or a page size of 0 or less).
std::int64_t page_count(std::int64_t rows, std::int64_t rows_per_page);

// Reloads stored section `section` into COMPONENT_WORKAREA before a page
// shows it. A section never stored comes back as 600 zero words, so a page
// shows zeros rather than a record left by an earlier section. Returns true
// when the section was stored.
bool reload_section(std::int64_t section);

// The 80-character name of `material` (property kind 3, temperature and both
// thicknesses 0), for a text field such as "W00L50"; blanks when the material
// number is not positive, which is not looked up.
FixedText<80> section_material_name(float material);

// The factor from a pressure in the run's stress unit to the unit of the
// pressure label "D00L43": 1 (psi), 10 (N/mm2 to bar) or 100 (kgf/mm2 to
// kg/cm2) by the input unit system, ZTKS of slot 124 (2 and 3). Input
// processing keeps that word equal to the run's unit system, also after a
// change of units.
float pressure_display_factor();

// The label of a pressure held as the side pressures of RUN_CONTROL are,
// shown as stored: those are in the stress unit ("D00L28": psi, N/mm2,
// kgf/mm2), except under design code 3, where they stay in the input unit of
// the pressure label "D00L43" (bar, kg/cm2). US runs keep "D00L43" (psi).
std::string_view side_pressure_label();

// The factor from a pressure held at ten times the stress unit (the dished
// cover and the flange of the inside floating head: bar against N/mm2, ten
// times psi in US runs) to the unit of "D00L43".
float tenfold_pressure_display_factor();

// The divisor of a moment shown after "k" and the moment label "D00L32"
// (lbf*in, N*m, kgf*m): moments are held in force times length, so N mm and
// kgf mm become kN m and t m divided by 1 000 000, while lbf in becomes
// k lbf*in divided by 1000.
float kilo_moment_divisor();
