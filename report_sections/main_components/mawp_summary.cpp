#include "report_sections/main_components/mawp_summary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/end_joints.h"
#include "common/mawp_table.h"
#include "common/message_table.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/whole_number.h"
#include "flanges/pressure_class.h"
#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "services/message_recorder.h"
#include "input/input_warnings.h"
#include "report/output_markers.h"
#include "report_sections/frame/section_pattern.h"

namespace {

constexpr float kNoMinimum = 999999.0f;
// Significant digits of every MAWP of the list.
constexpr int kMawpDigits = 4;
// Characters of a MAWP field that keep a blank before it (0.00124, not
// 0.001239 against the stress before it).
constexpr int kMawpWidth = 7;

// VOCAB_BVOS texts of these pages: the shell-side and tube-side texts
// (records 338, 339; only the first letter is shown) and the no-value text
// (record 384).
constexpr std::int64_t kShellSideText = 18664;
constexpr std::int64_t kTubeSideText = 18676;
constexpr std::int64_t kNoValueText = 19152;

constexpr int kRowsPerForm = 14;
// The fields of a row, by name.
constexpr const char* kRowFields[] = {"component", "side",   "t",         "S",         "mawp",
                                      "mark",      "t-test", "S-test", "mawp-test", "mark-test"};
constexpr int kFormsPerPage = 3;
constexpr std::size_t kRuleWidth = 78;  // the rules of the table, from column 2

struct SideRange {
    int first, last, code;
};

// Components not named here start at 0 (not listed).
constexpr SideRange kSummarySides[] = {
    {1, 1, 1},     {4, 4, 1},     {7, 7, 1},     {21, 23, 1},   {115, 117, 1}, {126, 127, 1},
    {2, 3, 2},     {5, 6, 2},     {17, 20, 2},   {24, 25, 2},   {38, 38, 2},   {11, 14, 3},
    {124, 125, 3}, {61, 100, 4},  {131, 140, 4}, {151, 170, 4}, {101, 106, 5},
};
constexpr SideRange kResultSides[] = {
    {1, 1, 1},     {4, 4, 1},     {7, 7, 1},     {11, 14, 1},   {21, 23, 1},   {115, 117, 1},
    {126, 127, 1}, {2, 3, 2},     {5, 6, 2},     {17, 20, 2},   {24, 25, 2},   {38, 38, 2},
    {124, 125, 2}, {61, 100, 4},  {131, 140, 4}, {151, 170, 4}, {101, 106, 5},
};

// The page's own kept words: the side codes of the last call and the forms
// written since the last page heading. Both start from zero in every run.
struct MawpSummaryState {
    MawpSideCodes sides;
    int forms_since_heading = 0;
};
MawpSummaryState state;
const RunReset reset_state{[] { state = {}; }};

float exchanger_type() { return EXCHANGER_TYPE(); }

// A component has something to show: its material, or for the dome pads
// (161-170) the material of the part they belong to. A nozzle's pad
// (91-100) is shown only where the nozzle design kept one (its material
// stays only on a pad with a size).
bool has_material(int c) {
    if (c >= 161 && c <= 170 && ZMAT(c - 90) > 0.0f) return true;
    return ZMAT(c) != 0.0f;
}

// A nozzle's reinforcing pad (91-100) is a part of its opening: the
// opening's MAWP (the nozzle's row, 61-70) counts its reinforcement, and the
// pad shows that MAWP unless it has one of its own.
int pad_opening(int c) {
    constexpr int kFirstPad = comp::kNozzlePad + 1, kLastPad = comp::kNozzlePad + 10;
    constexpr int kPadToNozzle = comp::kNozzlePad - (comp::kNozzleFirst - 1);
    if (c < kFirstPad || c > kLastPad || MAWP_TABLE(c, mawp::kDesignMawp) != 0.0f) return c;
    const int opening = c - kPadToNozzle;
    return MAWP_TABLE(opening, mawp::kDesignMawp) > 0.0f || mawp_rates_nothing(opening) ? opening : c;
}

// A value enters a minimum only when it is a value (positive).
void lower(float& minimum, float value) {
    if (minimum > 0.0f && value > 0.0f && value < minimum) minimum = value;
}

// A row's design MAWP as the list takes it: a part with nothing left rates 0.
bool rates_nothing(int c, int column) { return column == mawp::kDesignMawp && mawp_rates_nothing(c); }

// The expansion-joint types of a joint part or a belt (115..117).
bool joint_type(int c) {
    const float type = ZTYP(c);
    return type == 96.0f || type == 97.0f;
}

// The name shown for component c: its own. A part of an expansion-joint
// type (a belt, a thick joint) is named as the part it is; the entry of
// component 122 names the wind and seismic loads, not a pressure part.
int shown_name(int c) { return c; }

// Why a listed part has no MAWP of its own where its rule gives none: the
// note's reference in the MAWP column and the note under the table.
enum class NoMawpReason { kNone, kExpansionJoint, kFloatingHeadPart };
constexpr std::string_view kExpansionJointReference = "(a)";
constexpr std::string_view kFloatingHeadReference = "(b)";

// An inside floating head (in a shell cover) is designed as one joint: its
// flange (18) carries the joint's MAWP; its dished cover (6), backing device
// (25) and bolting (102) are rated with it and carry none of their own.
bool inside_floating_head() {
    const float type = exchanger_type();
    const float rear = ZTYP(comp::kRearHeadCylinder);
    return (type == 3.0f || type == 4.0f) && rear > 50.0f && rear < 70.0f;
}

bool expansion_joint_part(int c) {
    return (c >= comp::kJointPartA && c <= comp::kExpansionJoint) || joint_type(c);
}

NoMawpReason no_mawp_reason(int c) {
    if (MAWP_TABLE(c, mawp::kDesignMawp) > 0.0f) return NoMawpReason::kNone;
    // The expansion joint's rule checks its stresses at the design
    // pressure; it stores its temperatures and allowables, no pressure.
    if (expansion_joint_part(c)) return NoMawpReason::kExpansionJoint;
    if (inside_floating_head() && (c == comp::kRearHeadCover || c == comp::kExtraFlangeB ||
                                   c == comp::kRearTubesheetBolting))
        return NoMawpReason::kFloatingHeadPart;
    return NoMawpReason::kNone;
}

std::string_view reason_reference(NoMawpReason reason) {
    switch (reason) {
        case NoMawpReason::kExpansionJoint: return kExpansionJointReference;
        case NoMawpReason::kFloatingHeadPart: return kFloatingHeadReference;
        case NoMawpReason::kNone: break;
    }
    return {};
}

// The note of the references the list uses, the line under the list's last
// form (blank when it uses none). An inside floating head and a shell
// expansion joint do not meet in one exchanger; should both be listed, one
// line names both.
std::string lower_first(std::string_view name);
std::string upper_first(std::string line);

// The names of the joint parts among `rows` (each once, lower case, joined
// by ", "): the expansion joint, a belt.
void add_joint_name(std::string& names, int c) {
    const std::string name = lower_first(frame_component_name(c));
    if (names.find(name) != std::string::npos) return;
    if (!names.empty()) names += ", ";
    names += name;
}

std::string reason_note(const std::vector<MawpRow>& rows) {
    bool joint = false, floating = false, rated_joint = false;
    std::string joint_names, rated_names;
    for (const MawpRow& row : rows) {
        const NoMawpReason reason = no_mawp_reason(row.values);
        if (reason == NoMawpReason::kExpansionJoint) {
            joint = true;
            add_joint_name(joint_names, row.name);
        }
        floating = floating || reason == NoMawpReason::kFloatingHeadPart;
        if (expansion_joint_part(row.values) && MAWP_TABLE(row.values, mawp::kDesignMawp) > 0.0f) {
            rated_joint = true;
            add_joint_name(rated_names, row.name);
        }
    }
    // A joint rated at the pressure its stresses were checked at: its row
    // holds that pressure, and the side's lowest MAWP is no higher.
    if (rated_joint && !joint && !floating)
        return upper_first(rated_names) + (rated_names.find(',') == std::string::npos
                                               ? ": MAWP = the design pressure its stresses were checked at"
                                               : ": MAWP = the design pressure they were checked at");
    const std::string a(kExpansionJointReference), b(kFloatingHeadReference);
    if (joint && floating)
        return a + " " + joint_names + ", " + b + " floating-head part: rated by their own rules, no MAWP";
    // The joint checks its stresses at the design pressure; a belt is
    // designed at it by its wall rule.
    const std::string joint_alone = lower_first(frame_component_name(comp::kExpansionJoint));
    if (joint && joint_names == joint_alone)
        return a + "  " + joint_names + ": checked by its stresses at the design pressure, no MAWP";
    if (joint) return a + "  " + joint_names + ": designed at the design pressure by their own rules, no MAWP";
    if (floating)
        return b + "  floating-head part: rated with its joint, see " +
               std::string(frame_component_name(comp::kRearTubesheetFlange));
    return {};
}

// The page's marks: "*" a failed check and nothing else, as on every page
// of the report; the lowest MAWP of the shell side (or of a vessel without a
// bundle) "#", of the tube side "+".
constexpr char kFailedMark = '*';
constexpr char kLowestShellMark = '#';
char page_lowest_mark(char lowest) { return lowest == '*' ? kLowestShellMark : lowest; }

// The lines under the list naming the rows rated with another component
// and the rows an Error of the run concerns (at most kRatedLines; a longer
// list ends with a line counting the rest).
constexpr int kRatedLines = 18;
std::string lower_first(std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    std::string text(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}
std::string upper_first(std::string line) {
    if (!line.empty()) line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    return line;
}

// The check that sets component c's row: a designed body flange's, found
// failing a little above it, or the formula that rates a wall or an opening
// as built ("" where none is recorded, or the row has since been set by
// another rule).
std::string_view wall_limit_text(WallMawpCheck check) {
    switch (check) {
        case WallMawpCheck::kCylinder: return "the wall rule p = 2 K/S v s/(Da - s)";
        case WallMawpCheck::kSphereCrown: return "the crown, p = 4 K/S v s/(2 (R + s) - s)";
        case WallMawpCheck::kKnuckleShape: return "the knuckle, p = 4 K/S v s/(Da beta)";
        case WallMawpCheck::kFlatEnd: return "the flat-end rule p = (s/(C D))**2 K/S";
        case WallMawpCheck::kConeMembrane: return "the cone's membrane rule";
        case WallMawpCheck::kConeShape: return "the cone's shape factor beta";
        case WallMawpCheck::kConeBending: return "the cone's bending rule";
        case WallMawpCheck::kNeck: return "the neck's wall rule";
        case WallMawpCheck::kPressureArea: return "the pressure-area check";
        case WallMawpCheck::kWallFormula: return "the wall rule with the weakening factor";
        case WallMawpCheck::kHostWall: return "the host wall's own rule";
        case WallMawpCheck::kNone: break;
    }
    return {};
}
std::string_view flange_limit_text(FlangeMawpCheck check) {
    switch (check) {
        case FlangeMawpCheck::kRingThickness: return "the ring thickness its method requires";
        case FlangeMawpCheck::kDiameterLimit: return "its type's limit on p di";
        case FlangeMawpCheck::kCollarPressure: return "its collar's bearing pressure";
        case FlangeMawpCheck::kGrowsPastBuilt: return "its ring or hub growing past the one built";
        case FlangeMawpCheck::kNone: break;
    }
    return {};
}
std::string_view governing_limit_text(int c) {
    if (c < 1 || c > 200) return {};
    const float mawp = MAWP_TABLE(c, mawp::kDesignMawp);
    if (!(mawp > 0.0f) || MAWP_RATING.governed_mawp(c) != mawp) return {};
    if (const std::string_view flange = flange_limit_text(MAWP_RATING.governing_limit(c)); !flange.empty())
        return flange;
    return wall_limit_text(MAWP_RATING.wall_limit(c));
}

// The check a body flange fails at every pressure its rating tried (empty
// for a part that holds some pressure).
std::string_view holds_none_text(int c) {
    if (c < 1 || c > 200 || !mawp_rates_nothing(c) || MAWP_TABLE(c, mawp::kDesignMawp) > 0.0f) return {};
    return flange_limit_text(MAWP_RATING.governing_limit(c));
}

// A number of a note to `digits` significant figures, without trailing zeros.
std::string note_number(float value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    return text;
}
std::string unit_of(std::int64_t label) { return std::string(unit_label_text(label, report_unit_mode())); }
constexpr std::int64_t kLengthLabel = 1, kStressLabel = 48, kTemperatureLabel = 11;

// The packed ring bolting's note: the rule with the operands its rating took
// and the packing thrust they give, and the band top that holds it.
std::vector<std::string> packed_ring_lines(const std::string& name) {
    const PackedRingRating& r = PACKED_RING_RATING;
    const std::string length = unit_of(kLengthLabel), stress = unit_of(kStressLabel);
    std::vector<std::string> lines;
    lines.push_back(upper_first(name + ": p = n Ab S / (pi/4 (Dp**2 - D**2)), the packing thrust:"));
    lines.push_back("  " + note_number(r.bolts, 4) + " x " + note_number(r.root_area, 4) + " " + length + "2 x " +
                    note_number(r.allowable, 5) + " " + stress + " / (pi/4 (" + note_number(r.packing_outside, 5) +
                    "**2 - " + note_number(r.packing_inside, 5) + "**2)) = " + note_number(r.thrust_pressure, 4) + " " +
                    stress);
    lines.push_back(r.band_top > 0.0f ? "  (Dp, D " + length + "), held to " + note_number(r.band_top, 4) + " " + stress +
                                            ", the top of its ring table's pressure band"
                                      : "  (Dp, D " + length + "); no band of its ring table ends above it");
    return lines;
}

// The rating of a standard nozzle flange (81-90) as a note: the standard,
// class, material group and the temperatures of its two columns (degrees F,
// the rating tables' unit, beside a run's C). Flanges sharing all of these
// are named on the first one's line; the others give none.
struct FlangeRating {
    int standard = 0, cls = 0;
    std::int64_t group = 0;
    float design_t = 0.0f, test_t = 0.0f;
    bool operator==(const FlangeRating&) const = default;
};
constexpr int kStandardAsme = 2;
constexpr std::size_t kNoteWidth = 79;  // a note line of the list, W00L79
bool standard_nozzle_flange(int c) {
    return c > comp::kNozzleFlange && c <= comp::kNozzleFlange + 10 && ZMAT(c) > 0.0f && ZTYP(c) >= 50.0f;
}
FlangeRating flange_rating(int c) {
    return {whole_int(ZDIMJ(c)), whole_int(ZDIMF(c)),
            whole_int(ZDIMJ(c)) == kStandardAsme ? flange_rating_group(ZMAT(c)) : 0,
            MAWP_TABLE(c, mawp::kDesignTemperature), MAWP_TABLE(c, mawp::kAmbientTemperature)};
}
std::string trimmed_name(int c) {
    std::string name(frame_component_name(c));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}
std::string rating_temperature(float t) {
    if (UNIT_SYSTEM() < 2.0f) return note_number(t, 4) + " F";
    return note_number(t, 4) + " C/" + note_number(t * 1.8f + 32.0f, 4) + " F";
}
std::string nozzle_flange_rating_line(const std::vector<MawpRow>& rows, const MawpRow& row) {
    if (row.values != row.name || !standard_nozzle_flange(row.name)) return {};
    const FlangeRating mine = flange_rating(row.name);
    std::string names = trimmed_name(row.name);
    for (const MawpRow& other : rows) {
        if (other.values != other.name || !standard_nozzle_flange(other.name) || other.name == row.name) continue;
        if (!(flange_rating(other.name) == mine)) continue;
        if (other.name < row.name) return {};  // named on the first flange's line
        const std::string other_name = trimmed_name(other.name);
        names += ", " + other_name.substr(other_name.rfind(' ') + 1);
    }
    if (mine.standard != kStandardAsme)
        return names + ": a DIN standard flange, no pressure-temperature rating";
    if (mine.cls <= 0 || mine.group < 1) return names + ": ASME B16.5, no class or material group rates it";
    const std::string rated = names + ": B16.5 class " + std::to_string(mine.cls) + ", group " +
                              flange_group_name(mine.group) + ", at " + rating_temperature(mine.design_t);
    const std::string line = rated + ", " + rating_temperature(mine.test_t);
    return line.size() <= kNoteWidth ? line : rated + " (test " + note_number(mine.test_t, 4) + ")";
}

// The characters a note line shows after the field's leading blank.
constexpr std::size_t kNoteShown = kNoteWidth - 1;

// The rows whose MAWP one check sets, named on the line of the first of
// them ("Shell cylinder, channel cylinder: MAWP set by ..."); a line too long
// for the sheet goes on in another.
void governing_lines(const std::vector<MawpRow>& rows, const MawpRow& row, std::vector<std::string>& lines) {
    const std::string_view limit = governing_limit_text(row.values);
    if (limit.empty()) return;
    const std::string tail = ": MAWP set by " + std::string(limit);
    std::vector<std::string> names;
    for (const MawpRow& other : rows) {
        if (other.values != other.name || governing_limit_text(other.values) != limit) continue;
        if (other.name < row.name && &other != &row) return;  // named on the first row's line
        names.push_back(lower_first(frame_component_name(other.name)));
    }
    // A name that differs from the one before it only in its last word
    // shows that word alone ("Nozzle S1, S2, T1").
    const auto head_of = [](const std::string& name) {
        const std::size_t blank = name.rfind(' ');
        return blank == std::string::npos ? std::string() : name.substr(0, blank);
    };
    std::string line, previous;
    for (const std::string& name : names) {
        const bool same_head = !line.empty() && !head_of(name).empty() && head_of(name) == head_of(previous);
        const std::string shown = same_head ? name.substr(name.rfind(' ') + 1) : name;
        if (!line.empty() && line.size() + 2 + shown.size() + tail.size() > kNoteShown) {
            lines.push_back(upper_first(line + tail));
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + (line.empty() ? name : shown);
        previous = name;
    }
    if (!line.empty()) lines.push_back(upper_first(line + tail));
}

std::vector<std::string> rated_lines(const std::vector<MawpRow>& rows) {
    std::vector<std::string> lines;
    // The note on the list's marks first, right under the rule.
    if (std::string note = reason_note(rows); !note.empty()) lines.push_back(std::move(note));
    // Parts no pressure rule sized: why their rows say "none", on one line.
    std::string unsized;
    for (const MawpRow& row : rows) {
        if (row.values != row.name || row.values < 1 || row.values > 200) continue;
        if (MAWP_RATING.sized_by_no_rule(row.values) == 0) continue;
        const std::string name = lower_first(frame_component_name(row.name));
        if (unsized.find(name) == std::string::npos) unsized += (unsized.empty() ? "" : ", ") + name;
    }
    if (!unsized.empty()) lines.push_back(upper_first(unsized + ": none: no rule sizes them (Warning 2227)"));
    // The tubesheets' rows come from their ratings, whose pages name the
    // check and the load case that set each; the tubes' shell-side row from
    // their external-pressure check.
    std::string plates;
    bool tubes_outside = false;
    for (const MawpRow& row : rows) {
        if (row.values == mawp::kTubesShellSideRow && MAWP_TABLE(row.values, mawp::kDesignMawp) > 0.0f)
            tubes_outside = true;
        const bool plate = row.name == comp::kFrontTubesheet || row.name == comp::kRearTubesheet ||
                           row.name == comp::kFrontInnerTubesheet || row.name == comp::kRearInnerTubesheet;
        if (!plate || MAWP_TABLE(row.values, mawp::kDesignMawp) <= 0.0f) continue;
        const std::string name = lower_first(frame_component_name(row.name));
        if (plates.find(name) == std::string::npos) plates += (plates.empty() ? "" : ", ") + name;
    }
    if (!plates.empty()) lines.push_back(upper_first(plates + ": MAWP set by the checks their MAWP pages name"));
    if (tubes_outside) lines.push_back("Tubes, shell side: MAWP set by their external-pressure check (pa)");
    for (const MawpRow& row : rows) {
        if (row.values != row.name) continue;
        const std::string name = lower_first(frame_component_name(row.name));
        if (const int with = mawp_rated_with(row.values); with != 0)
            lines.push_back(upper_first(name + ": rated with the " + lower_first(frame_component_name(with)) +
                                        ", no page of its own"));
        // The check that sets the row (a flange's pages show each check at
        // the design pressure only), on one line with the rows it sets too.
        governing_lines(rows, row, lines);
        // A flange no pressure holds: the check that fails at every trial.
        if (const std::string_view none = holds_none_text(row.values); !none.empty())
            lines.push_back(upper_first(name + ": holds no pressure (" + std::string(none) + ")"));
        // A packed ring's bolts hold the pressure on the packing's annulus;
        // the ring, a standard one, holds no more than its band's top.
        if (row.name == comp::kFrontShellBolting && packed_ring_bolting() && MAWP_TABLE(row.values, mawp::kDesignMawp) > 0.0f)
            for (std::string& line : packed_ring_lines(name)) lines.push_back(std::move(line));
        // A standard nozzle flange: the standard, class, material group and
        // temperatures its row is rated at, once for the flanges sharing them.
        if (const std::string rating = nozzle_flange_rating_line(rows, row); !rating.empty()) lines.push_back(rating);
        // An Error of the run about a listed part stands with its row, so
        // that a part without a page of its own shows it too.
        const std::string error_line = part_error_line(row.name);
        if (!error_line.empty()) lines.push_back(error_line);
    }
    if (static_cast<int>(lines.size()) > kRatedLines) {
        const std::size_t rest = lines.size() - (kRatedLines - 1);
        lines.resize(kRatedLines - 1);
        lines.push_back("and " + std::to_string(rest) + " more such rows");
    }
    return lines;
}

// The rows rated with another component and those an Error concerns, under
// the list ("B_MA0082"); nothing when there are none.
void show_rated_rows(std::string_view destination, const std::vector<MawpRow>& rows) {
    const std::vector<std::string> rated = rated_lines(rows);
    if (rated.empty()) return;
    SectionPage page;
    page.bind("rated");
    for (int k = 0; k < kRatedLines; ++k) {
        if (k < static_cast<int>(rated.size())) page.text("W00L79", rated[static_cast<std::size_t>(k)]);
        else page.blank();
    }
    page.show(destination, "B_MA0082");
}

// The names of a row's design or test group.
struct GroupNames {
    const char *t, *stress, *mawp, *mark;
};
constexpr GroupNames kDesignGroup = {"t", "S", "mawp", "mark"};
constexpr GroupNames kTestGroup = {"t-test", "S-test", "mawp-test", "mark-test"};

// One row's design or test group: temperature, stress, MAWP (scaled) and the
// mark; a row without a MAWP shows two dashes and the no-value text, or the
// reference of the note that says why its rule gives none.
void compose_group(SectionPage& page, const GroupNames& names, int c, int temperature_column, int side,
                   float shell_minimum, float tube_minimum, float factor, bool rated_below_design, bool two_marks) {
    const float temperature = MAWP_TABLE(c, temperature_column);
    const float stress = MAWP_TABLE(c, temperature_column + 1);
    const float mawp = MAWP_TABLE(c, temperature_column + 2);
    const float scaled = mawp * factor;
    if (rates_nothing(c, temperature_column + 2)) {
        page.bind(names.t).value("E00L1100", temperature);
        page.bind(names.stress).value("E00L0200", stress);
        page.bind(names.mawp).value("E00L1300", 0.0f);
    } else if (scaled > 1e25f || !(mawp > 0.0f)) {
        page.bind(names.t).mark('-');
        page.bind(names.stress).mark('-');
        const std::string_view reference = reason_reference(no_mawp_reason(c));
        page.bind(names.mawp).text("W00L04", reference.empty() ? bvos_at(kNoValueText, 4) : reference);
    } else {
        page.bind(names.t).value("E00L1100", temperature);
        if (stress > 0.0f)
            page.bind(names.stress).value("E00L0200", stress);
        else
            page.bind(names.stress).mark('-');
        // Every MAWP to four significant digits, its zeros kept: 4.800,
        // 20.46, 3.115 N/mm2 in one column, 0.09138 psi not "0.1".
        page.bind(names.mawp).digits("E00L1300", scaled, kMawpDigits, kMawpWidth);
    }
    page.bind(names.mark);
    // A row on neither side still takes its mark field, so later rows keep
    // their places. The failure mark "*" (the check's message tells it)
    // comes first; the lowest MAWP of a side has marks of its own. The test
    // column's mark is one character: the failure's where there is one.
    const char lowest = page_lowest_mark(mawp_mark(side, mawp, shell_minimum, tube_minimum));
    if (!rated_below_design) {
        page.mark(lowest);
        return;
    }
    const char marks[] = {kFailedMark, two_marks && lowest != ' ' ? lowest : '\0', '\0'};
    page.text("W00L02", marks);
}

// The nozzle flanges (81 to 90) whose allowed pressure is below the design
// pressure: the decision that records message 967 for the flange.
bool rated_below_design_pressure(int c) {
    constexpr int kFirstNozzleFlange = 81, kLastNozzleFlange = 90, kFlangeToNozzle = 20;
    if (c < kFirstNozzleFlange || c > kLastNozzleFlange || ZMAT(c - kFlangeToNozzle) == 0.0f) return false;
    // No rating worked out (no row of the flange's table): not checked, its
    // table's message says why.
    const float rating = MAWP_TABLE(c, mawp::kDesignMawp);
    if (!(rating > 0.0f) || rating > 1e25f) return false;
    return flange_rating_check(rating, ZARR16(c)) == CheckOutcome::kFailed;
}

// A shell-side or tube-side component whose MAWP in `column` lies below its
// side's design pressure (with the static head, pressure label unit) by more
// than the rounding of the pressures: the vessel cannot hold its design
// pressure there.
bool below_side_design_pressure(int c, int side, int column = mawp::kDesignMawp) {
    constexpr float kPressureTolerance = 0.1f;
    if (side != 1 && side != 2) return false;
    if (rates_nothing(c, column)) return true;
    const float mawp = MAWP_TABLE(c, column) * pressure_display_factor();
    if (!(mawp > 0.0f) || mawp > 1e25f) return false;
    const float design = ZTYP(side == 1 ? slot::kShellSide : slot::kTubeSide);
    return design - mawp > kPressureTolerance;
}

}  // namespace

MawpShortfall mawp_shortfall(const MawpRow& row) {
    MawpShortfall f;
    // A pad's row repeats its nozzle's values; the nozzle's row is the one
    // judged.
    if (row.of_opening) return f;
    if (rated_below_design_pressure(row.values)) {
        f.design = true;
        f.message = msg::kFlangeRatingBelowDesign;
        return f;
    }
    f.design = below_side_design_pressure(row.values, row.side);
    f.test = below_side_design_pressure(row.values, row.side, mawp::kAmbientMawp);
    if (f.design) f.message = msg::kDesignPressureAboveMawp;
    else if (f.test) f.message = msg::kDesignPressureAboveTestMawp;
    return f;
}

void record_mawp_shortfall(const MawpRow& row) {
    const MawpShortfall f = mawp_shortfall(row);
    // The nozzle flange's own rule records its rating message (967).
    if (f.message != msg::kDesignPressureAboveMawp && f.message != msg::kDesignPressureAboveTestMawp) return;
    const float design = ZTYP(row.side == 1 ? slot::kShellSide : slot::kTubeSide);
    const float mawp = MAWP_TABLE(row.values, f.design ? mawp::kDesignMawp : mawp::kAmbientMawp);
    // Both in the unit the message's side pressures print in: the input's
    // pressure unit under AD 2000, else the stress unit.
    const float factor = pressure_display_factor();
    const bool input_unit = whole_int(DESIGN_CODE()) == 3;
    frame_message(row.name, f.message, msg::kWarning, input_unit ? mawp * factor : mawp,
                  input_unit ? design : design / factor);
}

int mawp_rated_with(int component) {
    if (component < 1 || component > 200) return 0;
    const int with = MAWP_RATING.rated_with(component);
    const bool rated = MAWP_TABLE(component, mawp::kDesignMawp) > 0.0f || mawp_rates_nothing(component);
    return with >= 1 && with <= 200 && rated ? with : 0;
}

char mawp_side_letter(int side) {
    if (exchanger_type() == 5.0f) return ' ';
    if (side == 1) return bvos_at(kShellSideText, 1).empty() ? ' ' : bvos_at(kShellSideText, 1)[0];
    if (side == 2) return bvos_at(kTubeSideText, 1).empty() ? ' ' : bvos_at(kTubeSideText, 1)[0];
    return ' ';
}

char mawp_mark(int side, float mawp, float shell_minimum, float tube_minimum) {
    if (side == 1) return mawp == shell_minimum ? '*' : ' ';
    if (side == 2 && mawp == tube_minimum) return exchanger_type() == 5.0f ? '*' : '+';
    return ' ';
}

MawpMinima mawp_side_pass(MawpSideStart start, MawpSideCodes& sides) {
    sides.fill(0);
    for (const SideRange& r : start == MawpSideStart::kSummary ? std::span<const SideRange>(kSummarySides)
                                                                : std::span<const SideRange>(kResultSides))
        for (int c = r.first; c <= r.last; ++c) sides(c) = r.code;

    const float type = exchanger_type();
    for (int c = 1; c <= 200; ++c) {
        if (c == 124 || c == 125) continue;
        const bool taken = (c >= 121 && c <= 123) || (sides(c) != 0 && has_material(c));
        if (!taken) continue;
        // Kettles and floating heads: the configuration rows 122, 123 count
        // for the shell side.
        if ((type == 3.0f || type == 4.0f) && (c == 122 || c == 123)) sides(c) = 1;
        if (sides(c) == 4) {
            // A nozzle part sits on the side of its nozzle: location codes 2,
            // 3, 5 and 6 are on the tube side.
            const int k = c % 10 == 0 ? 10 : c % 10;
            const float location = ZDIMF(comp::kNozzleFirst - 1 + k);
            // A run that refused its input set up no nozzle: one without its
            // host component stands on neither side and is not listed.
            if (location == 0.0f && dimension_refused()) {
                sides(c) = 0;
                continue;
            }
            sides(c) = (location == 2.0f || location == 3.0f || location == 5.0f || location == 6.0f) ? 2 : 1;
        }
        if (sides(c) == 5) {
            // Bolting of the body-flange joints: the side of the flanges it
            // holds together.
            sides(c) = 1;
            if (c == 101) {
                if (ZMAT(comp::kFrontTubesheetFlange) > 0.0f) sides(c) = 2;
                if (ZMAT(comp::kFrontShellFlange) > 0.0f && ZMAT(comp::kFrontTubesheetFlange) > 0.0f) sides(121) = 1;
            } else if (c == 102) {
                sides(c) = ZMAT(comp::kRearTubesheetFlange) > 0.0f ? 2 : 0;
            } else if (c == 103 || c == 104) {
                sides(c) = 2;
            }
        }
    }
    for (int c = 11; c <= 14; ++c) sides(c) = 1;
    sides(124) = 2;
    sides(125) = 2;
    // The tubes carry the shell-side pressure outside them.
    sides(mawp::kTubesShellSideRow) = 1;
    // A flange between the sides stands on the side whose pressure designed
    // it, so that its row is compared with that pressure.
    for (int c = 1; c <= 200; ++c)
        if (sides(c) == 1 || sides(c) == 2)
            if (const int designing = MAWP_RATING.designing_side(c); designing == 1 || designing == 2)
                sides(c) = designing;

    // The lowest MAWP of a side is the lowest of the rows listed on that
    // side, each tubesheet counting with its shell-side row on the shell side
    // and its tube-side row (slot 124, 125) on the tube side, so that the
    // governing row always carries the side's mark.
    MawpMinima m;
    for (const MawpRow& row : mawp_rows(sides)) {
        const float design = MAWP_TABLE(row.values, mawp::kDesignMawp);
        if (row.of_opening) continue;
        const float test = MAWP_TABLE(row.values, mawp::kAmbientMawp);
        // A part with nothing left is the side's lowest: 0.
        if (rates_nothing(row.values, mawp::kDesignMawp) && (row.side == 1 || row.side == 2)) {
            (row.side == 1 ? m.shell_design : m.tube_design) = 0.0f;
            lower(row.side == 1 ? m.shell_test : m.tube_test, test);
            continue;
        }
        if (design == 0.0f) continue;
        if (row.side == 1) {
            lower(m.shell_design, design);
            lower(m.shell_test, test);
        } else if (row.side == 2) {
            lower(m.tube_design, design);
            lower(m.tube_test, test);
        }
    }
    if (type == 5.0f) {
        // No bundle: one vessel, one lowest MAWP.
        m.shell_design = m.tube_design = std::min(m.shell_design, m.tube_design);
        m.shell_test = m.tube_test = std::min(m.shell_test, m.tube_test);
    }
    return m;
}

std::vector<MawpRow> mawp_rows(const MawpSideCodes& sides) {
    // Second rows of the components whose other side (or other part) has a
    // MAWP of its own in a configuration slot.
    struct FollowOn {
        int component, slot;
    };
    constexpr FollowOn kFollowOns[] = {{101, 121}, {6, 122}, {18, 123}, {11, 124}, {12, 125},
                                       {comp::kTubes, mawp::kTubesShellSideRow}};

    std::vector<MawpRow> rows;
    for (int c = 1; c <= 200; ++c) {
        if ((c >= 121 && c <= 125) || c == mawp::kTubesShellSideRow) continue;
        if (!has_material(c) || sides(c) <= 0) continue;
        const int name = shown_name(c);
        const int values = pad_opening(c);
        rows.push_back({values, name, sides(c), values != c});
        for (const FollowOn& f : kFollowOns)
            if (f.component == c && (MAWP_TABLE(f.slot, mawp::kDesignMawp) > 0.0f || mawp_rates_nothing(f.slot)))
                rows.push_back({f.slot, name, sides(f.slot)});
    }
    return rows;
}

namespace {

// The lines of the list's first form above its rows (title, two legend
// lines, rule, two heading lines, units, rule), and those of the section's
// heading with the blank line under it (or the blank line above the title).
constexpr std::int64_t kListHeadLines = 8;
constexpr std::int64_t kSectionHeadLines = 2;

// The list and the lines under it read together: when a list that fits on
// one sheet with its notes would leave the notes to the next sheet, both
// start a fresh sheet.
void keep_list_with_its_notes(const std::vector<MawpRow>& rows) {
    if (rows.size() > static_cast<std::size_t>(kRowsPerForm * kFormsPerPage) || report_page_lines() <= 0) return;
    // Below other text of the sheet the section's heading stands after a
    // blank line (counted whether or not the last line was blank: at worst
    // the list starts a fresh sheet one line early).
    const std::int64_t heading_gap = report_page_lines() > 0 ? 1 : 0;
    const std::int64_t lines = kSectionHeadLines + heading_gap + kListHeadLines +
                               static_cast<std::int64_t>(rows.size()) + 1 +
                               static_cast<std::int64_t>(rated_lines(rows).size());
    if (lines <= kReportPageLines && report_page_lines() + lines > kReportPageLines) hold_page_break();
}

}  // namespace

void B_OMAWPS(std::string_view destination) {
    const MawpMinima m = mawp_side_pass(MawpSideStart::kSummary, state.sides);
    const std::vector<MawpRow> rows = mawp_rows(state.sides);
    // Nothing listed: no page at all (the stream holds nothing of ours).
    if (rows.empty()) return;
    keep_list_with_its_notes(rows);

    // The MAWP stands in the stress unit, as the pressures on the component
    // pages do (MAWP_TABLE holds it so): an SI report shows N/mm2 here too,
    // not bar. The results for the host keep their factor (B_OMAWPT).
    const float factor = 1.0f;
    const char* key = "B_MA0080";
    SectionPage page;
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerForm) {
        const std::size_t last = std::min(rows.size(), first + kRowsPerForm);
        // The legend of the marks heads the first form of a page: without a
        // tube bundle there is one vessel and "*" marks its lowest MAWP.
        if (std::string_view(key) == "B_MA0080")
            page.bind("legend").text("W00L76", exchanger_type() == 5.0f
                                    ? "# = lowest MAWP of the vessel"
                                    : "# = lowest MAWP of the shell side;  + = lowest MAWP of the tube side");
        page.bind("unit");
        for (const char* label : {"D00L11", "D00L48", "D00L48", "D00L11", "D00L48", "D00L48"}) page.label(label);
        for (std::size_t r = first; r < last; ++r) {
            const MawpRow& row = rows[r];
            page.bind("component").component_name(row.name);
            page.bind("side");
            const char letter = mawp_side_letter(row.side);
            if (letter != ' ') {
                const char text[2] = {letter, '\0'};
                page.text("C00L01", text);
            } else {
                page.mark(' ');
            }
            // A pad's row repeats its nozzle's values: the nozzle's row
            // carries the side's lowest marks, and both the "*" of a value
            // below the design pressure (its message is the nozzle's).
            const int marked_side = row.of_opening ? 0 : row.side;
            MawpRow judged = row;
            judged.of_opening = false;
            const MawpShortfall shortfall = mawp_shortfall(judged);
            compose_group(page, kDesignGroup, row.values, mawp::kDesignTemperature, marked_side, m.shell_design, m.tube_design,
                          factor, shortfall.design, true);
            compose_group(page, kTestGroup, row.values, mawp::kAmbientTemperature, marked_side, m.shell_test, m.tube_test,
                          factor, shortfall.test, false);
        }
        // The rows the list leaves over on this form; the note under the
        // list's last form.
        for (std::size_t r = last; r < first + kRowsPerForm; ++r)
            for (const char* name : kRowFields) page.bind(name).blank();
        page.bind("rule");
        if (last >= rows.size()) page.text("W00L79", std::string(kRuleWidth, '-'));
        else page.blank();
        // The note on the marks heads the lines under the list ("B_MA0082"):
        // a form ends at its last line with text, so the list's last form
        // ends at its rule and leaves no blank lines before the notes.
        page.bind("note").blank();
        page.show(destination, key);
        ++state.forms_since_heading;
        key = "B_MA0081";
        if (last >= rows.size()) {
            show_rated_rows(destination, rows);
            return;
        }
        if (state.forms_since_heading >= kFormsPerPage) {
            section_page_heading(0, 0);
            key = "B_MA0080";
            state.forms_since_heading = 0;
        }
    }
}
