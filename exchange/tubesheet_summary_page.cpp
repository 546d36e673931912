// The tubesheet summary page that opens the report (B_OTSSUM): the shell
// expansion joint the run designed or its tubesheet calculation used, in the
// run's units, or one line saying the run has none.
//
// Which joint that is follows the tubesheet report the run prints. A fixed
// unit under the ASME rules (design codes 1 and 4) is analysed with the
// spring rate of the joint its design stored on component 117 (ZDIME, as
// designed; ZDIMF, corroded): a bellows (Appendix 26) or a thick joint (TEMA
// RCB-8), whose pages follow the tubesheet pages; a thick joint is shown in
// the condition of the result set the tubesheet analysis printed. The
// German-code tubesheet calculation of the other design codes sizes its own joint (AD 2000-
// Merkblatt B 13, section 122) and shows it on its pages. The German-code
// parameter step also runs under the ASME rules, but nothing of the ASME
// analysis takes its joint, so that joint is never shown there.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/end_joints.h"
#include "common/message_table.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/shell_joint.h"
#include "exchange/collector_support.h"
#include "exchange/tubesheet_collectors.h"
#include "exchange/tubesheet_summary_page.h"
#include "input/input_warnings.h"
#include "report/form_binding.h"
#include "report/line_composer.h"

namespace {

using collect::read_section;
using collect::section_word;
using collect::whole;

constexpr std::int64_t kStreamUnit = 99;

// Input item 586 = 2: the analysis takes the spring rate of the thick joint
// from the flexible-shell-element calculation (ZARR18 of component 118 for
// the corroded joint the analysis uses; where that calculation answered
// nothing, the corroded rate of the joint design on component 117, ZDIMF),
// and the joint design prints no pages of its own; the flexible-shell-element
// pages show its geometry.
constexpr std::int64_t kJointRecord = 118;

// Section 122, the German-code tubesheet parameters: the joint words.
constexpr std::int64_t kGermanSection = 122;
constexpr int kGermanWidth = 284;         // w
constexpr int kGermanHeight = 285;        // r, convolution height
constexpr int kGermanDiameter = 286;      // D, base diameter
constexpr int kGermanWall = 289;          // t
constexpr int kGermanLength = 298;        // L
constexpr int kGermanConvolutions = 301;  // Nc
constexpr int kGermanC1 = 246;            // C1 to C3, the chart coefficients
constexpr int kGermanC3 = 248;

// Section 118 as the bellows design stores it.
constexpr std::int64_t kJointSection = 118;
constexpr int kBellowsHeight = 4;          // w
constexpr int kBellowsPly = 6;             // t
constexpr int kBellowsPitch = 10;          // q
constexpr int kBellowsConvolutions = 16;   // N
constexpr int kBellowsPlies = 43;          // n
constexpr int kBellowsLength = 99;         // the length in use (N q unless given)
constexpr int kBellowsType = 102;          // 3, 4 or 6
constexpr int kBellowsInsideDiameter = 107;  // Db
constexpr int kTorusRadius = 176;          // r of a toroidal bellows
constexpr std::string_view kBellowsCode = "E00A8100";
// ... and as the thick-joint design stores it (the as-designed condition).
constexpr int kThickSpringRate = 366;      // Kj
constexpr int kThickWall = 417;            // t of the flanges and knuckles
constexpr int kThickOuterWall = 419;       // to
constexpr int kThickDiameter = 420;        // Dj
constexpr int kThickInnerKnuckle = 424;    // ri
constexpr int kThickOuterKnuckle = 425;    // ro
constexpr int kThickInnerFlange = 426;     // li
constexpr int kThickOuterFlange = 427;     // lo
constexpr int kThickElements = 431;        // n
constexpr int kThickOuterDiameter = 433;   // inside diameter of the outer cylinder

// The corroded condition of the thick-joint design: its stored section and
// the corroded thicknesses of the joint (ZARR18 t, ZARR19 to).
constexpr std::int64_t kCorrodedJointSection = 119;
constexpr int kThickOuterDiameterCorroded = 434;
constexpr int kCorrodedThicknesses = 130;
constexpr int kJointComponent = 117;  // ZDIME as designed, ZDIMF corroded: the rates the analysis takes

// The result set the front tubesheet's UHX analysis kept (ZARR31 of the
// tubesheet's material slot: 1 corroded, 2 uncorroded), whose joint
// condition it took; a calculation that keeps none (0: the TEMA rules, which
// take both conditions side by side) shows the joint as designed.
constexpr int kFrontResultSetSlot = 15;
constexpr float kCorrodedSet = 1.0f;
bool analysed_corroded() { return ZARR31(kFrontResultSetSlot) == kCorrodedSet; }

// The note the ASME analysis records when it gave up without a joint and the
// run starts again with one.
constexpr std::int64_t kThicknessLimitNote = 786;

bool recorded(std::int64_t component, std::int64_t message) {
    for (int e = 1; e <= kMessageTableEntries; ++e)
        if (MESSAGE_TABLE.component(e) == component && MESSAGE_TABLE.message(e) == message) return true;
    for (const auto& o : MESSAGE_TABLE.overflow)
        if (o.component == component && o.message == message) return true;
    return false;
}

bool joint_added_by_the_run() {
    return recorded(comp::kFrontTubesheet, kThicknessLimitNote) || recorded(comp::kRearTubesheet, kThicknessLimitNote);
}

// The page's stream: the first field starts it (control "5"); each field
// under the name of the form field it fills (bind), the page shown in the
// order of the form's marks.
class Stream {
public:
    Stream& bind(std::string_view name) {
        bindings_.bind(name, started_);
        return *this;
    }
    void value(std::string_view code, LineValue v) { compose_line(kStreamUnit, control(), {{PAGE_STREAM, 0}, {code, v}}); }
    // A length and its unit label as one field ("23.25 in").
    void value_unit(std::string_view code, LineValue v, std::string_view label) {
        compose_line(kStreamUnit, control(), {{PAGE_STREAM, 0}, {code, v}, {label, 0}});
    }
    // A length in the run's unit; `code` as the joint's own pages show it.
    void length(float v, std::string_view code = "E00A8200") { value_unit(code, v, "D00L01"); }
    void text(std::string_view code, std::string_view text) {
        compose_line(kStreamUnit, control(), {{PAGE_STREAM, 0}, {code, 0}, {text, 0}});
    }
    void show(std::string_view key) { bindings_.show("DO ", key, started_); }

private:
    const char* control() {
        const char* c = started_ ? "6" : "5";
        started_ = true;
        return c;
    }
    bool started_ = false;
    StreamBindings bindings_;
};

// Section words shown as lengths, each under its name.
struct NamedWord {
    std::string_view name;
    int word;
};
void lengths(Stream& page, std::initializer_list<NamedWord> words) {
    for (const NamedWord& w : words) page.bind(w.name).length(section_word(w.word));
}

// The line under the title: why a joint stands in a unit whose input has none.
void origin_line(Stream& page) {
    page.bind("origin");
    if (joint_added_by_the_run())
        page.text("W00L76", "Added by the run: the analysis without a joint reached its thickness limit.");
    else
        page.text("W00L01", " ");
}

}  // namespace

namespace summary {

Joint joint_of_the_run() {
    if (EXCHANGER_TYPE() != static_cast<float>(exch::kFixed)) return {Kind::kNone};
    const std::int64_t code = whole(DESIGN_CODE());
    if (code != 1 && code != 4) {
        read_section(kGermanSection);
        return {section_word(kGermanDiameter) > 0.0f ? Kind::kGermanCode : Kind::kNone};
    }
    const ShellJoint joint = shell_joint_of_the_analysis();
    if (joint == ShellJoint::kNone || !read_section(kJointSection)) return {Kind::kNone};
    if (joint == ShellJoint::kBellows)
        return {section_word(kBellowsInsideDiameter) > 0.0f ? Kind::kBellows : Kind::kNone};
    if (!(section_word(kThickDiameter) > 0.0f)) return {Kind::kNone};
    return {RAW_INPUT(in::kHostLoadCases) == 2.0f ? Kind::kFlexibleShell : Kind::kThick};
}

// The German-code joint (B_DN0093): the unit label, D, w, r, t, L (two
// decimals) and Nc as the page's own fields, then a note where the chart
// coefficients were not available and the default geometry stands unchecked.
void german_code_page() {
    read_section(kGermanSection);
    Stream page;
    page.bind("unit").value("D00L01", 0);
    for (const NamedWord& w : {NamedWord{"D", kGermanDiameter}, NamedWord{"w", kGermanWidth},
                               NamedWord{"r", kGermanHeight}, NamedWord{"t", kGermanWall},
                               NamedWord{"L", kGermanLength}})
        page.bind(w.name).value("F00L2200", section_word(w.word));
    page.bind("Nc").value("E00L0000", section_word(kGermanConvolutions));
    bool charted = false;
    for (int word = kGermanC1; word <= kGermanC3; ++word) charted = charted || section_word(word) != 0.0f;
    page.bind("note");
    if (charted) page.text("W00L01", " ");
    else page.text("W00L76", "Default geometry, not checked: no joint chart values (message 2017).");
    // Two fields of the host's form that the engine does not fill.
    page.bind("host");
    page.value("I00L", 0);
    page.value("I00L", 0);
    page.show("B_DN0093");
}

// The bellows of Appendix 26 (B_DN0090).
void bellows_page() {
    Stream page;
    origin_line(page);
    const std::int64_t type = whole(section_word(kBellowsType));
    page.bind("kind").text("W00L24", type == 6   ? "toroidal"
                                     : type == 4 ? "reinforced U-shaped"
                                                 : "unreinforced U-shaped");
    // Diameter, height, pitch and length to the bellows pages' precision
    // (E00A8100), the ply to theirs of thin walls (E00A8200).
    page.bind("Db").length(section_word(kBellowsInsideDiameter), kBellowsCode);
    // A toroidal bellows is given by its torus radius, as its pages show it.
    if (type == 6) {
        page.bind("w-label").text("W00L51", "Torus mean radius .......................... r");
        page.bind("w").length(section_word(kTorusRadius));
    } else {
        page.bind("w-label").text("W00L51", "Convolution height ......................... w");
        page.bind("w").length(section_word(kBellowsHeight), kBellowsCode);
    }
    page.bind("q").length(section_word(kBellowsPitch), kBellowsCode);
    page.bind("t").length(section_word(kBellowsPly));
    page.bind("n").value("E00L0000", section_word(kBellowsPlies));
    page.bind("N").value("E00L0000", section_word(kBellowsConvolutions));
    page.bind("length").length(section_word(kBellowsLength), kBellowsCode);
    page.show("B_DN0090");
}

// The thick joint of TEMA RCB-8 (B_DN0091), in the condition of the result
// set the tubesheet analysis printed, with the spring rate it took there.
void thick_joint_page() {
    const bool corroded = analysed_corroded();
    if (corroded) read_section(kCorrodedJointSection);
    Stream page;
    origin_line(page);
    page.bind("kind").text("W00L24", flanged_only_joint() ? "flanged-only" : "flanged-and-flued");
    page.bind("condition").text("W00L24", corroded ? "corroded" : "as designed");
    page.bind("Dj").length(section_word(kThickDiameter));
    page.bind("Dio").length(corroded ? section_word(kThickOuterDiameterCorroded) : section_word(kThickOuterDiameter));
    page.bind("t").length(corroded ? ZARR18(kCorrodedThicknesses) : section_word(kThickWall));
    page.bind("to").length(corroded ? ZARR19(kCorrodedThicknesses) : section_word(kThickOuterWall));
    lengths(page, {{"ri", kThickInnerKnuckle}, {"ro", kThickOuterKnuckle}, {"li", kThickInnerFlange},
                   {"lo", kThickOuterFlange}});
    page.bind("n").value("E00L0000", section_word(kThickElements));
    const float taken = corroded ? ZDIMF(kJointComponent) : ZDIME(kJointComponent);
    page.bind("Kj").value_unit("E00A0000", taken > 0.0f ? taken : section_word(kThickSpringRate), "D00L37");
    page.show("B_DN0091");
}

// The thick joint taken as a flexible shell element (B_DN0089): the geometry
// as the flexible-shell-element pages name it, and the spring rate the
// tubesheet pages show (KJ of the condition analysed).
void flexible_shell_page() {
    Stream page;
    origin_line(page);
    page.bind("kind").text("W00L24", flanged_only_joint() ? "flanged-only" : "flanged-and-flued");
    lengths(page, {{"D", kThickOuterDiameter}, {"tj", kThickWall}, {"to", kThickOuterWall},
                   {"ri", kThickInnerKnuckle}, {"ro", kThickOuterKnuckle}, {"li", kThickInnerFlange},
                   {"lo", kThickOuterFlange}});
    const bool corroded = analysed_corroded();
    const float element = corroded ? ZARR18(kJointRecord) : ZARR17(kJointRecord);
    const float design = corroded ? ZDIMF(kJointComponent) : ZDIME(kJointComponent);
    page.bind("KJ").value_unit("E00A0000", element > 0.0f ? element : design, "D00L37");
    page.show("B_DN0089");
}

// No joint (B_DN0092): one line. A removable bundle whose stationary
// tubesheet is welded to the shell (an N front end) is fixed at that end.
std::string_view no_joint_text() {
    // A run that refused its input designed nothing: no analysis took the shell.
    if (dimension_refused()) return "No shell expansion joint: nothing was designed from the input (message 2180).";
    if (EXCHANGER_TYPE() == static_cast<float>(exch::kFixed))
        return "No shell expansion joint: the tubesheet analysis takes the shell without one.";
    if (stationary_tubesheet_welded_to_shell())
        return "No shell expansion joint: the stationary tubesheet is welded to the shell.";
    return "No shell expansion joint: the tubesheets are not fixed to the shell.";
}

void no_joint_page() {
    Stream page;
    page.bind("text").text("W00L78", no_joint_text());
    page.show("B_DN0092");
}

}  // namespace summary

void B_OTSSUM() {
    switch (summary::joint_of_the_run().kind) {
        case summary::Kind::kGermanCode: summary::german_code_page(); break;
        case summary::Kind::kBellows: summary::bellows_page(); break;
        case summary::Kind::kThick: summary::thick_joint_page(); break;
        case summary::Kind::kFlexibleShell: summary::flexible_shell_page(); break;
        case summary::Kind::kNone: summary::no_joint_page(); break;
    }
}
