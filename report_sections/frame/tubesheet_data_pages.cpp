#include "report_sections/frame/tubesheet_data_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "common/run_control.h"
#include "common/tema_fixed_section.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/vocabularies.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/unit_labels.h"
#include "services/message_numbers.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/frame/heading_step.h"
#include "common/whole_number.h"

namespace {

constexpr int kDoubleTubesheetSlot = slot::kKettleReducer;
constexpr int kOuterTubesheet = 11;
constexpr int kInnerTubesheet = 13;
constexpr int kJoint = 117;  // shell expansion joint

float w(int word) { return COMPONENT_WORKAREA(word); }

float double_tubesheet_type() { return ZDIMI(kDoubleTubesheetSlot); }
bool si_or_metric() { return UNIT_SYSTEM() >= 2.0f; }

// The long name of a material, `width` characters; blank for no material,
// a note for a number the material files do not hold.
std::string material_name(float material, std::size_t width) {
    std::string name(width, ' ');
    if (!(material > 0.0f)) return name;
    float temperature = 0.0f;
    const FixedText<80> found = material_page_name(material, temperature);
    const std::string_view text = found.view();
    name.replace(0, std::min(width, text.size()), text.substr(0, std::min(width, text.size())));
    return name;
}

// The page heading: the component's own name when the tubesheets differ;
// else it says that one page stands for both ends (and, for double
// tubesheets, for each plate of a pair).
std::string heading_text(std::int64_t component, std::int64_t differs) {
    if (differs == 1) return std::string(frame_component_name(component));
    return double_tubesheet_type() > 1.0f ? "Both ends, each plate" : "Both tubesheets, alike";
}

// The tubesheet allowable shown beside the flanged extension: a welded
// double tubesheet (types 2 and 3) shows the outer tubesheet's.
float extension_allowable() {
    const float type = double_tubesheet_type();
    return (type == 2.0f || type == 3.0f) ? TSR_DT_OUTER_ALLOW() : w(tfs::kTubesheetAllowable);
}

// A/G of the flanged extension; 0 without a positive G.
float extension_ratio() {
    const float g = w(tfs::kExtensionG);
    return (g > 0.0f || std::isnan(g)) ? w(tfs::kTubesheetOutside) / g : 0.0f;
}

void design_data_page(FramePage& page, std::string_view destination, const std::string& heading,
                      const std::string (&names)[6]) {
    const float type = double_tubesheet_type();
    const bool double_welded = type >= 2.0f && type <= 4.0f;
    page.bind("heading").text("W00L24", heading);
    page.bind("shell").text("W00L60", names[1]);
    page.bind("channel").text("W00L60", names[2]);
    if (double_welded) {
        page.bind("outer").text("W00L65", names[4]);
        page.bind("inner").text("W00L65", names[5]);
    } else {
        page.bind("tubesheet").text("W00L65", names[4]);
    }
    page.bind("tubes").text("W00L60", names[3]);
    // A row of the table: its unit label, then its values by name.
    auto row = [&page](const char* unit, std::string_view label,
                       std::initializer_list<std::pair<const char*, float>> values, std::string_view code) {
        page.bind(unit).label(label);
        for (const auto& [name, v] : values) page.bind(name).value(code, v);
    };
    row("p-unit", "D00L28", {{"Ps", w(tfs::kShellPressure)}, {"Pt", w(tfs::kTubePressure)}}, "E00L2300");
    row("t-unit", "D00L11", {{"t-shell", w(tfs::kShellDesignTemperature)}, {"t-tube", w(tfs::kTubeDesignTemperature)}},
        "E00L1100");
    const float es = printed_modulus(w(tfs::kEs) * 1000000.0f), et = printed_modulus(w(tfs::kEt) * 1000000.0f);
    if (double_welded) {
        row("S-unit", "D00L28", {{"Ss", w(tfs::kShellAllowable)}, {"St", w(tfs::kTubeAllowable)}}, "E00L0200");
        row("T12-unit", "D00L11", {{"T1", TSR_DT_TEMP_A()}, {"T2", TSR_DT_TEMP_B()}}, "E00L0200");
        row("S12-unit", "D00L28", {{"S-inner", TSR_DT_INNER_ALLOW()}, {"S-outer", TSR_DT_OUTER_ALLOW()}}, "E00L0200");
        row("Tm-unit", "D00L11", {{"Tm-shell", w(tfs::kShellMeanTemperature)}, {"Tm-tube", TSR_TUBE_TMEAN()}}, "E00L1100");
        row("E-unit", "D00L28", {{"Es", es}, {"Et", et}}, "E00L0000");
    } else {
        page.bind("t-tubesheet").value("E00L1100", w(tfs::kTubesheetTemperature));
        page.bind("t-tube-props").value("E00L1100", w(tfs::kTubeAllowableTemperature));
        row("S-unit", "D00L28",
            {{"Ss", w(tfs::kShellAllowable)}, {"S", w(tfs::kTubesheetAllowable)}, {"St", w(tfs::kTubeAllowable)}},
            "E00L0200");
        row("Tm-unit", "D00L11",
            {{"Tm-shell", w(tfs::kShellMeanTemperature)}, {"Tm-tubesheet", w(tfs::kTubesheetGivenTemperature)},
             {"Tm-tube", TSR_TUBE_TMEAN()}},
            "E00L1100");
        row("E-unit", "D00L28", {{"Es", es}, {"E", printed_modulus(w(tfs::kEts) * 1000000.0f)}, {"Et", et}}, "E00L0000");
    }
    page.bind("alpha-unit");
    page.label("D00L01");
    page.label("D00L01");
    page.label("D00L11");
    // In millionths per degree, as stored, under "1E-6 in/in/F": seven
    // decimals of a whole coefficient ran into their label.
    page.bind("alpha-shell").value("E00L8800", w(tfs::kAlphaShell));
    page.bind("alpha-tube").value("E00L8800", w(tfs::kAlphaTube));
    row("ca-unit", "D00L01", {{"ca-shell", w(tfs::kShellAllowance)}, {"ca-tube", w(tfs::kTubeAllowance)}}, "E00L8100");
    row("Sy-unit", "D00L28", {{"Sy", w(tfs::kTubeYield)}}, "E00L0200");
    page.show(destination, double_welded ? "B_MB0080" : "B_MB0017");
}

void two_diameter_page(FramePage& page, std::string_view destination, std::int64_t side) {
    page.bind("E").value_unit("E00A0000", printed_modulus(TSR_ES(side)), "D00L28");
    page.bind("Tm").value_unit("E00A1100", w(tfs::kShellMeanTemperature), "D00L11");
    for (const auto& [name, v] : {std::pair{"L", TSR_L(side)}, std::pair{"L1", TSR_LA(side)}, std::pair{"t1", TSR_T1(side)},
                                  std::pair{"D1", TSR_D1(side)}, std::pair{"L2", TSR_LB(side)}, std::pair{"t2", TSR_T2(side)},
                                  std::pair{"D2", TSR_D2(side)}, std::pair{"Lc", TSR_LC(side)}, std::pair{"tc", TSR_TC(side)}})
        page.bind(name).value_unit("E00A8100", v, "D00L01");
    page.bind("r").value_unit("E00A0000", TSR_EEQ(side), "D00L28");
    page.show(destination, "B_MB0088");
}

void extension_page(FramePage& page, std::string_view destination, const std::string& heading) {
    page.bind("heading").text("W00L24", heading);
    page.bind("t").value_unit("E00A1100", w(tfs::kTubesheetTemperature), "D00L11");
    page.bind("S").value_unit("E00A0200", extension_allowable(), "D00L28");
    page.bind("A").value_unit("E00A8000", w(tfs::kTubesheetOutside), "D00L01");
    page.bind("G").value_unit("E00A8000", w(tfs::kExtensionG), "D00L01");
    page.bind("r").value("E00L8800", extension_ratio());
    page.bind("DL").value_unit("E00A8100", w(tfs::kShearPerimeter), "D00L01");
    // M is kept in force x length; SI and metric pages show it in N*m (kgf*m).
    page.bind("M").value_unit("E00A0000", si_or_metric() ? w(tfs::kExtensionMoment) / 1000.0f : w(tfs::kExtensionMoment), "D00L32");
    page.bind("tr").value_unit("E00A8100", w(tfs::kExtensionThickness), "D00L01");
    page.bind("dTs").value_unit("E00A1100", w(tfs::kShellDeltaT), "D00L11");
    page.bind("dTt").value_unit("E00A1100", w(tfs::kTubeDeltaT), "D00L11");
    page.bind("Lt").value_unit("E00A8000", w(tfs::kTubeFullLength), "D00L01");
    page.bind("dL").value_unit("E00A8200", -w(tfs::kDeltaL), "D00L01");
    page.show(destination, "B_MB0018");
}

// A length and its unit, or "-" where it is not above 0.
void length_or_dash(FramePage& page, std::string_view name, float v) {
    if (v > 0.0f) page.bind(name).value_unit("E00A8100", v, "D00L01");
    else page.bind(name).text("W00L01", "-");
}

void ligament_page(FramePage& page, std::string_view destination, const std::string& heading, std::int64_t tubesheet) {
    page.bind("heading").text("W00L24", heading);
    page.bind("unit").label("D00L01");
    page.bind("eta").value("E00L8800", w(tfs::kEta));
    page.bind("t-given");
    for (int i = 0; i < 4; ++i) {
        if (w(tfs::kGivenThickness) > 0.0f)
            page.value("E00L8100", w(tfs::kGivenThickness));
        else
            page.text("W00L01", "-");
    }
    // Each table holds cases 1 to 4 in order, as the other pages show them.
    for (const auto& [name, first] : {std::pair{"t-required", 351}, std::pair{"bend-shell", 235}, std::pair{"bend-tube", 239},
                                      std::pair{"shear-shell", 315}, std::pair{"shear-tube", 319}}) {
        page.bind(name);
        for (int offset = 0; offset < 4; ++offset) page.value("E00L8100", w(first + offset));
    }
    // The thickness built and the requirements it covers besides the cases'.
    length_or_dash(page, "built", ZTKS(tubesheet));
    length_or_dash(page, "tr-ext", w(tfs::kExtensionThickness));
    length_or_dash(page, "t-min", w(tfs::kMinimumThickness));
    page.show(destination, "B_MB0019");
}

// ---- the stress table ----

// Columns of the tables: cases 1 to 4 in order (conditions 1, 1, 2, 2: new,
// then corroded; cases 1 and 3 without, 2 and 4 with the joint).
constexpr int kColumnCases[4] = {1, 2, 3, 4};
constexpr int kColumnConditions[4] = {1, 1, 2, 2};

// The marks of one stress row, one per case.
struct Stars {
    char flag[5] = {' ', ' ', ' ', ' ', ' '};  // 1-based by case
};

struct StarFlags {
    Stars shell_tensile, shell_compressive, tube_tensile, tube_compressive;
};

// The marks of a stress over its allowable: "*" a failed check; "!" a stress
// of a case without a joint (1, 3) where the calculation took the joint for
// it (its Note 127, 128, 535 or 537): the cases with the joint carry the
// design and keep "*" for their own failures.
constexpr char kFailedMark = '*';
constexpr char kJointReasonMark = '!';
constexpr const char* kFailedLegend = "* stress exceeds its allowable";
constexpr const char* kJointReasonLegend = "! exceeds its allowable without a joint: why the exchanger takes one (Note)";

bool no_joint_case(int c) { return c == 1 || c == 3; }

// The mark of case c's stress over its allowable.
char over_mark(int c) {
    return no_joint_case(c) && w(tfs::kNoJointNotes) == 1.0f ? kJointReasonMark : kFailedMark;
}

// The legend of the marks the rows show, one line for each mark in use
// (the failure mark's first); blank lines where no stress is marked (the
// form leaves its second line out when blank).
void stress_legend(FramePage& page, std::initializer_list<const Stars*> rows) {
    bool failed = false, reason = false;
    for (const Stars* r : rows)
        for (int c = 1; c <= 4; ++c) {
            failed = failed || r->flag[c] == kFailedMark;
            reason = reason || r->flag[c] == kJointReasonMark;
        }
    const char* first = failed ? kFailedLegend : reason ? kJointReasonLegend : " ";
    const char* second = failed && reason ? kJointReasonLegend : " ";
    page.bind("legend").text("W00L79", first);
    page.text("W00L79", second);
}

// The allowable compressive stress of the tubes, per case (1-based).
using CaseAllowables = std::array<float, 5>;

// The allowable compressive stress of the tubes of each case, as the TEMA
// fixed-tubesheet check compares each case's stress with it: every table of
// the tube stresses marks a case from the same allowables.
CaseAllowables tube_compressive_allowables() {
    CaseAllowables a{};
    for (int c = 1; c <= 4; ++c) a[static_cast<std::size_t>(c)] = TSR_SC_CASE(c);
    return a;
}

// A mark where a stress exceeds its allowable (strictly); a compressive stress
// is judged by its magnitude, and a zero allowable marks nothing. The tube
// compressive allowable of each case is capped by a positive tube allowable.
StarFlags star_flags(const CaseAllowables& tube_compressive) {
    StarFlags s;
    const float shell_allowable = w(tfs::kShellAllowable);
    const float tube_allowable = w(tfs::kTubeAllowable);
    for (int c = 1; c <= 4; ++c) {
        float tube_compressive_allowable = tube_compressive[static_cast<std::size_t>(c)];
        if (tube_compressive_allowable > tube_allowable && tube_allowable > 0.0f)
            tube_compressive_allowable = tube_allowable;
        const float shell_tension = w(tfs::kShellStress - 1 + c);
        if (shell_tension > 0.0f && shell_tension > shell_allowable) s.shell_tensile.flag[c] = over_mark(c);
        const float shell_compressive_allowable =
            c <= 2 ? w(tfs::kShellCompressiveNew) : w(tfs::kShellCompressiveCorroded);
        const float shell_compression = w(tfs::kShellCompressive - 1 + c);
        if (shell_compression < 0.0f && std::fabs(shell_compression) > shell_compressive_allowable)
            s.shell_compressive.flag[c] = over_mark(c);
        const float tube_tension = w(tfs::kTubeTensile - 1 + c);
        if (tube_tension > 0.0f && tube_tension > tube_allowable) s.tube_tensile.flag[c] = over_mark(c);
        const float tube_compression = w(tfs::kTubeCompressive - 1 + c);
        if (tube_compressive_allowable != 0.0f && tube_compression < 0.0f &&
            std::fabs(tube_compression) > tube_compressive_allowable)
            s.tube_compressive.flag[c] = over_mark(c);
    }
    return s;
}

// A unit label of a page under its field name.
struct NamedLabel {
    const char* name;
    std::string_view label;
};

// The name item: "W00L24" with the heading text, then the page's unit labels.
void name_item(FramePage& page, const std::string& heading, std::initializer_list<NamedLabel> labels) {
    page.bind("heading").text("W00L24", heading);
    for (const NamedLabel& l : labels) page.bind(l.name).label(l.label);
}

// A row of four per-case values (word `first` is case 1).
void case_row(FramePage& page, std::string_view name, std::string_view code, int first) {
    page.bind(name);
    for (int c : kColumnCases) page.value(code, w(first - 1 + c));
}

// A row of per-condition values: condition 1 at `first`, condition 2 next.
void condition_row(FramePage& page, std::string_view name, std::string_view code, int first) {
    page.bind(name);
    for (int i : kColumnConditions) page.value(code, w(first - 1 + i));
}

// The stresses of a row, each followed by its mark.
void stress_row(FramePage& page, std::string_view name, std::string_view mark, int first, const Stars& stars,
                std::string_view code = "E00L0200") {
    for (int c : kColumnCases) {
        page.bind(name).value(code, w(first - 1 + c));
        page.bind(mark).text("C00L01", std::string_view(&stars.flag[c], 1));
    }
}

// One member's longitudinal stresses (`member` "s" the shell, "t" the
// tubes): its allowable in the four columns, the tensile stresses, the
// compressive allowables of the columns, then the compressive stresses,
// each stress with its mark. The fields are named after the member.
struct LongitudinalRows {
    std::string_view member, allowable_name;
    float allowable;
    std::array<float, 4> compressive_allowables;  // by column
    int tensile, compressive;                      // the words of case 1
    const Stars &tensile_stars, &compressive_stars;
    std::string_view code;  // the stresses' field code
};
void longitudinal_rows(FramePage& page, const LongitudinalRows& r) {
    const std::string m(r.member);
    page.bind(r.allowable_name);
    for (int i = 0; i < 4; ++i) page.value("E00L0200", r.allowable);
    stress_row(page, "sigma-" + m + "-t", "mark-" + m + "-t", r.tensile, r.tensile_stars, r.code);
    page.bind("c-unit").label("D00L28");
    page.bind("Sc");
    for (float a : r.compressive_allowables) page.value("E00L0200", a);
    stress_row(page, "sigma-" + m + "-c", "mark-" + m + "-c", r.compressive, r.compressive_stars, r.code);
}

// Value k of case c of a table of `per_case` values per case that starts at
// word `first` of record 1 and may run on into the next records.
float case_table(int first, int per_case, int c, int k) {
    return COMPONENT_WORKAREA(first + per_case * (c - 1) + (k - 1));
}

// Rows 1 to `rows` of a table of `rows` values per case from word `first`,
// named `prefix` and the row's number ("v1", "c3").
void numbered_rows(FramePage& page, std::string_view prefix, int first, int rows) {
    for (int k = 1; k <= rows; ++k) {
        page.bind(std::string(prefix) + std::to_string(k));
        for (int c : kColumnCases) page.value("E00L1300", case_table(first, rows, c, k));
    }
}

}  // namespace

void B_DTSDAT(std::string_view destination, std::int64_t /*unread*/, std::int64_t tubesheet, std::int64_t differs) {
    std::string names[6];
    names[1] = material_name(w(tfs::kShellMaterial), 60);
    names[2] = material_name(w(tfs::kChannelMaterial), 60);
    names[3] = material_name(w(tfs::kTubeMaterial), 60);
    names[4] = material_name(double_tubesheet_type() == 4.0f ? ZMAT(kOuterTubesheet) : w(tfs::kTubesheetMaterial), 65);
    names[5] = material_name(ZMAT(kInnerTubesheet), 65);
    B_PAGHDR(1, -2);

    const std::int64_t t = tubesheet < 1 ? 11 : tubesheet;
    const std::int64_t side = t <= 12 ? t - 10 : 2;
    const std::string heading = heading_text(t, differs);

    FramePage page;
    design_data_page(page, destination, heading, names);
    if ((side == 1 || side == 2) && TSR_EEQ(side) > 0.0f) two_diameter_page(page, destination, side);
    extension_page(page, destination, heading);
    B_PAGHDR(1, -2);
    ligament_page(page, destination, heading, t);
    B_RPMB21(destination, t, differs);
}

void B_RPMB21(std::string_view destination, std::int64_t component, std::int64_t differs) {
    const StarFlags stars = star_flags(tube_compressive_allowables());
    const std::string heading = heading_text(component, differs);
    const bool with_joint = w(tfs::kDifferentialFlag) > 0.0f;
    FramePage page;

    name_item(page, heading, {{"unit", "D00L28"}});
    stress_row(page, "sigma-s-t", "mark-s-t", tfs::kShellStress, stars.shell_tensile);
    stress_row(page, "sigma-s-c", "mark-s-c", tfs::kShellCompressive, stars.shell_compressive);
    stress_row(page, "sigma-t-t", "mark-t-t", tfs::kTubeTensile, stars.tube_tensile);
    stress_row(page, "sigma-t-c", "mark-t-c", tfs::kTubeCompressive, stars.tube_compressive);
    page.bind("W-unit").label("D00L33");
    case_row(page, "W", "E00L0100", tfs::kJointLoad);
    page.bind("p-unit").label("D00L28");
    if (with_joint) {
        case_row(page, "Ps-joint", "E00L1300", tfs::kTableBMax);
        case_row(page, "Pt-joint", "E00L1300", tfs::kShearDiff);
    } else {
        case_row(page, "Psb", "E00L1300", tfs::kPsb);
        case_row(page, "Ptb", "E00L1300", tfs::kPtb);
        case_row(page, "shear-shell", "E00L1300", tfs::kShearShell);
        case_row(page, "shear-tube", "E00L1300", tfs::kShearTube);
    }
    stress_legend(page, {&stars.shell_tensile, &stars.shell_compressive, &stars.tube_tensile, &stars.tube_compressive});
    page.show(destination, with_joint ? "B_MB0055" : "B_MB0020");
    B_PAGHDR(1, -2);

    constexpr int kTubes = 38;
    name_item(page, heading, {{"unit", "D00L28"}});
    page.bind("do").value_unit("E00A8200", ZOD(kTubes), "D00L01");
    page.bind("tt").value_unit("E00A8200", ZTKS(kTubes), "D00L01");
    page.bind("N").value("E00L0000", ZNO(kTubes));
    page.bind("p").value_unit("E00A8200", ZDIMA(kTubes), "D00L01");
    page.bind("Lt").value_unit("E00A8200", ZDIMB(kTubes), "D00L01");
    for (const auto& [name, word] : {std::pair{"E", tfs::kEts}, std::pair{"Es", tfs::kEs}, std::pair{"Et", tfs::kEt}})
        page.bind(name).value_unit("E00A0000", printed_modulus(w(word) * 1000000.0f), "D00L28");
    page.show(destination, "B_MB0021");

    name_item(page, heading, {{"unit", "D00L28"}, {"L-unit", "D00L01"}});
    condition_row(page, "F-shell", "E00L8800", tfs::kFShell);
    condition_row(page, "F-channel", "E00L8800", tfs::kFChannel);
    condition_row(page, "G-shell", "E00L8200", tfs::kShellSideG);
    condition_row(page, "G-tube", "E00L8200", tfs::kTubeSideG);
    page.bind("Do");
    for (int i = 0; i < 4; ++i) page.value("E00L8900", w(tfs::kShellOutside));
    condition_row(page, "ts", "E00L8800", tfs::kShellThickness);
    page.bind("k-unit").label("D00L37");
    // Cases 1 and 3 have no expansion joint: their columns show "-".
    page.bind("Sj");
    page.text("C00L01", "-");
    page.value("E00L0000", w(tfs::kSpringRate));
    page.text("C00L01", "-");
    page.value("E00L0000", w(tfs::kSpringRate + 1));
    case_row(page, "L", "E00L1100", tfs::kTubeLength);
    case_row(page, "J", "E00L8800", tfs::kJ);
    // The shell's axial stiffness Ks = pi (Do - ts) ts Es / L, which J sets
    // against Sj; the record keeps a tenth of it without pi. The cases
    // without a joint have none.
    page.bind("Ks");
    for (int c : kColumnCases) {
        const float tenth = w(tfs::kShellStiffnessTenth - 1 + c);
        if (tenth > 0.0f) page.value("E00L0000", 10.0f * std::numbers::pi_v<float> * tenth);
        else page.text("C00L01", "-");
    }
    condition_row(page, "K", "E00L8800", tfs::kK);
    case_row(page, "Fq", "E00L8800", tfs::kFq);
    case_row(page, "Pd", "E00L1300", tfs::kPd);
    page.show(destination, "B_MB0022");
    B_PAGHDR(1, -2);

    // The moments are kept in force x length; SI and metric pages show N*m.
    const float divisor = si_or_metric() ? 1000.0f : 1.0f;
    name_item(page, heading, {{"unit", "D00L28"}});
    condition_row(page, "Pbt", "E00L1300", tfs::kPbt);
    condition_row(page, "Pbs", "E00L1300", tfs::kPbs);
    page.bind("M1").value_unit("E00A0000", w(tfs::kMomentTube) / divisor, "D00L32");
    page.bind("M2").value_unit("E00A0000", w(tfs::kMomentShell) / divisor, "D00L32");
    page.show(destination, "B_MB0023");

    name_item(page, heading, {{"unit", "D00L28"}});
    numbered_rows(page, "v", 41, 6);
    page.bind("L-unit").label("D00L01");
    condition_row(page, "G", "E00L8100", tfs::kShellInside);
    condition_row(page, "fs", "E00L8800", tfs::kFs);
    page.bind("L-unit").label("D00L01");
    // The case with an expansion joint uses the joint's diameter.
    page.bind("D");
    for (float d : {w(tfs::kShellInside), w(tfs::kJointInside), w(tfs::kShellInside + 1), w(tfs::kJointInside + 1)})
        page.value("E00L8100", d);
    case_row(page, "Ps-eff", "E00L1300", tfs::kPsEff);
    page.show(destination, "B_MB0024");
    B_PAGHDR(1, -2);

    name_item(page, heading, {{"unit", "D00L28"}});
    numbered_rows(page, "v", 75, 4);
    // The J = 0 rule gives Ptb only where J is 0 and neither design pressure
    // is negative; elsewhere the table above gives it ("-", the legend says why).
    page.bind("Ptb");
    const bool negative = w(tfs::kShellPressure) < 0.0f || w(tfs::kTubePressure) < 0.0f;
    for (int c : kColumnCases) {
        if (negative || w(tfs::kJ - 1 + c) > 0.0f) page.text("C00L01", "-");
        else page.value("E00L1300", w(tfs::kPtbNoJoint - 1 + c));
    }
    page.bind("L-unit").label("D00L01");
    condition_row(page, "G", "E00L8100", tfs::kShellInside);
    condition_row(page, "ft", "E00L8800", tfs::kFt);
    case_row(page, "Pt-eff", "E00L1300", tfs::kPtEff);
    page.show(destination, "B_MB0025");

    if (with_joint) {
        name_item(page, heading, {{"unit", "D00L28"}});
        numbered_rows(page, "v", 95, 7);
        page.show(destination, "B_MB0026");
    }
    B_RPTMB(destination, component, differs);
}

namespace {

// The page counters of the closing pages; they run on from one tubesheet to
// the next, so that the headings keep their pairs over the tubesheets of a
// run.
std::int64_t g_stream_counter = 0;  // the pages B_MB0027 to B_MB0031
std::int64_t g_joint_counter = 0;   // the page after B_MB0156
constexpr int kAsmeCode = 1;        // design code of the ASME rules
const RunReset reset_closing_counters{[] { g_stream_counter = g_joint_counter = 0; }};

// Shows a page of the stream B_MB0027 to B_MB0031 and steps its heading
// counter for the page after it.
void show_in_stream(FramePage& page, std::string_view destination, std::string_view key) {
    page.show(destination, key);
    heading_step(g_stream_counter, 2);
}

float joint(int word) { return TUBE_JOINT_DATA(word); }

// The 0.58 Smin limit applies to expanded joints (types 1 to 3) only.
void shear_limit_item(FramePage& page) {
    const float type = ZDIMD(comp::kTubes);
    if (type >= 1.0f && type <= 3.0f)
        page.value_unit("E00A0200", joint(tjd::kShearLimit), "D00L48");
    else
        page.dash();
}

// The joint note when the temperature factor is not above 0, except for the
// joints that are not expanded (types 4 and 5).
void joint_note_item(FramePage& page) {
    const float type = ZDIMD(comp::kTubes);
    if (joint(tjd::kTemperatureFactor) > 0.0f || type == 4.0f || type == 5.0f) {
        page.text("W00L01", " ");
        return;
    }
    constexpr std::int64_t kJointNote = 34;
    const std::string_view note = bvod_text(kJointNote);
    page.text("W00L65", note.substr(0, std::min<std::size_t>(65, note.size())));
}

// Which temperature of the tubesheet the joint temperature T is.
std::string_view joint_temperature_text() {
    switch (TUBE_JOINT_DATA_BLOCK.temperature_source) {
        case JointTemperatureSource::kTubesheetDesign: return "   T: the tubesheet design temperature";
        case JointTemperatureSource::kFinMean: return "   T: Tm, the tubesheet mean metal temperature of the fin model";
        case JointTemperatureSource::kGivenMetal: return "   T: the tubesheet mean metal temperature, given in the input";
        case JointTemperatureSource::kTubesheetMetal: return "   T: the tubesheet mean metal temperature of the design data";
        case JointTemperatureSource::kHanded: break;
    }
    return " ";
}

// The temperature unit's entry of the unit labels.
constexpr std::int64_t kTemperatureUnitLabel = 11;

// The short name of the joint temperature, where the line names the yields'
// temperatures too.
std::string_view joint_temperature_short() {
    switch (TUBE_JOINT_DATA_BLOCK.temperature_source) {
        case JointTemperatureSource::kTubesheetDesign: return "   T: the tubesheet design temperature";
        case JointTemperatureSource::kFinMean: return "   T: Tm of the fin model";
        case JointTemperatureSource::kGivenMetal: return "   T: the mean metal temperature given";
        case JointTemperatureSource::kTubesheetMetal: return "   T: the mean metal temperature of the design data";
        case JointTemperatureSource::kHanded: break;
    }
    return "   T: the joint temperature";
}

// The line under T: which temperature it is and, where the yield strengths
// of the page were taken at others (the design temperatures of tubesheet
// and tubes), those temperatures, so that each value reads against its own.
std::string joint_temperature_line() {
    const float T = joint(tjd::kTemperature);
    const float ts = TUBE_JOINT_DATA_BLOCK.tubesheet_yield_temperature;
    const float tube = TUBE_JOINT_DATA_BLOCK.tube_yield_temperature;
    const bool elsewhere = (ts > 0.0f && ts != T) || (tube > 0.0f && tube != T);
    if (!elsewhere) return std::string(joint_temperature_text());
    const std::string unit(unit_label_text(kTemperatureUnitLabel, report_unit_mode()));
    auto at = [&unit](float t) {
        if (!(t > 0.0f)) return std::string("given");
        char text[24];
        std::snprintf(text, sizeof text, "%.5g", static_cast<double>(t));
        return std::string(text) + " " + unit;
    };
    return std::string(joint_temperature_short()) + "; Sy at " + at(ts) + " / " + at(tube);
}

constexpr const char* kInterfaceLegend = "* Po + PT above the shear limit 0.58 Sy (message 669)";

// "*" when the governing joint load exceeds the allowable joint load (by
// magnitude), "-" under the AD 2000 rules, where the table does not apply,
// and for a row without an allowable load, which is not checked.
std::string_view joint_mark(float governing, float allowable) {
    if (whole_int(DESIGN_CODE()) == 3) return "-";
    return kOutcomeMarks[static_cast<int>(allowable_check(governing, std::fabs(allowable)))];
}

// One joint column of the allowable-load table.
struct JointAllowableRow {
    int column;
    bool own;                  // the joint type's own column
    float untested, tested;    // its allowable loads (0: none)
    float capacity;            // at St, the loads' base
    float governing;           // the governing joint load W
};

// The factor an allowable was formed with (the allowable over at St, so that
// the floors of 0.55 and 0.70 show as applied), the allowable and its mark:
// only the joint's own column is checked; "-" for none.
void joint_allowable_cells(FramePage& page, const char* fr, const char* load, const char* mark, float allowable,
                           const JointAllowableRow& r) {
    if (allowable > 0.0f && r.capacity > 0.0f)
        page.bind(fr).value("E00L2200", allowable / r.capacity);
    else
        page.bind(fr).text("C00L01", "-");
    if (allowable > 0.0f)
        page.bind(load).value("E00L0000", allowable);
    else
        page.bind(load).text("C00L01", "-");
    // Without an allowable the load's "-" already says "none: not checked".
    page.bind(mark).text("C00L01", r.own && allowable > 0.0f ? joint_mark(r.governing, allowable) : " ");
}

// A column line: shown for the joint's own column only (another joint
// type's allowable says nothing of this joint); blank (the form leaves the
// line out) otherwise.
void joint_allowable_row(FramePage& page, const JointAllowableRow& r) {
    if (!r.own) {
        for (const char* name : {"column", "fr", "L", "mark", "fr-test", "L-test", "mark-test"})
            page.bind(name).text("W00L01", " ");
        return;
    }
    char label[8];
    std::snprintf(label, sizeof label, "%2d", r.column);
    page.bind("column").text("W00L20", label);
    joint_allowable_cells(page, "fr", "L", "mark", r.untested, r);
    joint_allowable_cells(page, "fr-test", "L-test", "mark-test", r.tested, r);
}

// The verdict of the joint's own column, from the checks that mark it.
std::string own_column_verdict(std::int64_t own, float governing) {
    if (own == 0) return "The joint type has no column of the efficiency table: the load is not checked.";
    if (whole_int(DESIGN_CODE()) == 3) return "Not checked: the efficiency table does not apply under the AD 2000 rules.";
    const std::string name = "Column " + std::to_string(own) + " (the joint's): ";
    const auto k = static_cast<int>(own);
    const CheckOutcome untested = allowable_check(governing, w(tfs::kFirstLoads - 1 + k));
    const CheckOutcome tested = allowable_check(governing, w(tfs::kSecondLoads - 1 + k));
    if (untested == CheckOutcome::kFailed || tested == CheckOutcome::kFailed)
        return name + "W is above its allowable (*).";
    const std::string warning = "(Warning " + std::to_string(msg::kJointLoadNotChecked) + ").";
    if (untested == CheckOutcome::kNotChecked && tested == CheckOutcome::kNotChecked)
        return name + "no efficiency given, W not checked " + warning;
    if (untested == CheckOutcome::kNotChecked || tested == CheckOutcome::kNotChecked)
        return name + "W within the one allowable given " + warning;
    return name + "W is within both allowables.";
}

}  // namespace

JointPressurePageSettings tema_joint_pressure_settings(std::int64_t& second_counter) {
    JointPressurePageSettings settings;
    settings.division_2 = whole_int(DESIGN_CODE()) == kAsmeCode && RAW_INPUT(in::kAsmeDivision) == 2.0f;
    settings.second_counter = &second_counter;
    return settings;
}

void joint_pressure_pages(std::string_view destination, const JointPressurePageSettings& settings) {
    if (settings.first_counter != nullptr) heading_step(*settings.first_counter, 2);
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kJointPressure, settings.division_2);
    auto with_unit = [&page](std::string_view name, std::string_view code, float v, std::string_view label) {
        page.bind(name).value_unit(code, v, label);
    };
    with_unit("at", "E00A4200", joint(tjd::kTubeArea), "D00L03");
    with_unit("St", settings.allowable_code, joint(tjd::kJointAllowable), "D00L34");
    // at St is a force: the tube area times its allowable stress.
    with_unit("at-St", settings.capacity_code, joint(tjd::kTubeCapacity), "D00L33");
    with_unit("Sy-ts", "E00A0200", joint(tjd::kTubesheetStress), "D00L48");
    with_unit("Sy-t", "E00A0200", joint(tjd::kTubeStress), "D00L48");
    page.bind("fe").value("E00L3300", joint(tjd::kExpandedFactor));
    with_unit("Sy", "E00A0200", joint(tjd::kSmallerStress), "D00L48");
    page.bind("ratio").value("E00L2200", joint(tjd::kPressureRatio));
    page.bind("yield-ratio").result("E00L2200", TUBE_JOINT_DATA_BLOCK.yield_ratio_second, 4);
    page.bind("fT").value("E00L2200", joint(tjd::kTemperatureFactor));
    // fy, the yield ratio at most 1, as the allowable joint loads take it.
    page.bind("fy").value("E00L2200", joint(tjd::kYieldRatio));
    // Coefficients are kept as true values; the pages show millionths.
    const float tube_expansion = joint(tjd::kTubeExpansion) * 1000000.0f;
    const float tubesheet_expansion = joint(tjd::kTubesheetExpansion) * 1000000.0f;
    // The temperature the joint check took its moduli, expansion
    // coefficients and thermal term at (the yields' own, where others, on
    // the line under it).
    const float joint_temperature = joint(tjd::kTemperature);
    // The moduli and expansion coefficients of tube and tubesheet, with the
    // unit of the coefficients: length per length per degree.
    auto moduli_and_expansion = [&]() {
        with_unit("E-t", "E00A0000", printed_modulus(joint(tjd::kTubeModulus)), "D00L48");
        with_unit("E-ts", "E00A0000", printed_modulus(joint(tjd::kTubesheetModulus)), "D00L48");
        // Millionths to four significant digits (6.651, not 6.65094).
        page.bind("alpha-t").significant("E00L0000", tube_expansion, 4);
        page.bind("alpha-ts").significant("E00L0000", tubesheet_expansion, 4);
    };
    auto expansion_unit = [&page]() {
        page.bind("alpha-unit");
        page.label("D00L01");
        page.label("D00L01");
        page.label("D00L11");
    };
    // The interface pressure against the shear limit, the joint note and
    // the legend: the end of the page that shows Po + PT.
    auto interface_lines = [&]() {
        with_unit("PT", "E00A0200", joint(tjd::kThermalPressure), "D00L48");
        with_unit("Po+PT", "E00A0200", joint(tjd::kPressureSum), "D00L48");
        const CheckOutcome interface =
            interface_pressure_check(ZDIMD(comp::kTubes), joint(tjd::kPressureSum), joint(tjd::kShearLimit));
        page.bind("mark").check_mark(interface);
        page.bind("shear-limit");
        shear_limit_item(page);
        page.bind("note");
        joint_note_item(page);
        page.bind("legend").check_legend({interface}, kInterfaceLegend);
    };

    if (TJD_METHOD() == 3) {
        with_unit("l", "E00A8200", joint(tjd::kExpandedLength), "D00L01");
        with_unit("t", "E00A3200", joint(tjd::kTubeWall), "D00L01");
        with_unit("T", "E00A1100", joint_temperature, "D00L11");
        page.bind("T-source").text("W00L79", joint_temperature_line());
        moduli_and_expansion();
        page.bind("g").value("E00L3300", joint(tjd::kJointFactor));
        expansion_unit();
        // Po = (do t - t**2) Sy,t / (do l g)
        const BoundValue d_o{"do", "E00L8200", joint(tjd::kTubeOd)}, t{"t", "E00L8200", joint(tjd::kTubeWall)};
        bind_values(page, {d_o, t, t, {"Sy,t", "E00L0000", joint(tjd::kTubeStress)}, d_o,
                           {"l", "E00L8200", joint(tjd::kExpandedLength)}, {"g", "E00L3300", joint(tjd::kJointFactor)}});
        with_unit("Po", "E00A0200", joint(tjd::kResidualPressure), "D00L48");
        interface_lines();
        page.show(destination, "B_MB0121");
        return;
    }

    // The shear-based page shows do in its substitution of Po alone.
    with_unit("do", "E00A8200", joint(tjd::kTubeOd), "D00L01");
    with_unit("di", "E00A8200", joint(tjd::kTubeId), "D00L01");
    with_unit("t", "E00A3200", joint(tjd::kTubeWall), "D00L01");
    with_unit("rm", "E00A3200", joint(tjd::kMeanRadius), "D00L01");
    with_unit("T", settings.temperature_code, joint_temperature, "D00L11");
    with_unit("T0", settings.temperature_code, joint(tjd::kReferenceTemperature), "D00L11");
    page.bind("T-source").text("W00L79", joint_temperature_line());
    moduli_and_expansion();
    expansion_unit();
    with_unit("Po-term", "E00A0200", joint(tjd::kInterfaceStressTerm), "D00L48");
    // Po = A (1 - (ri/ro)**2) - 2/SQRT(3) Sy,t ln(ro/ri)
    const BoundValue ro{"ro", "E00L8200", joint(tjd::kTubeOd) / 2.0f}, ri{"ri", "E00L8200", joint(tjd::kTubeId) / 2.0f};
    bind_values(page, {{"A", "E00L0000", joint(tjd::kInterfaceStressTerm)}, ri, ro,
                       {"Sy,t", "E00L0000", joint(tjd::kTubeStress)}, ro, ri});
    with_unit("Po", "E00A0200", joint(tjd::kResidualPressure), "D00L48");
    page.show(destination, "B_MB0156");

    if (settings.second_counter != nullptr) heading_step(*settings.second_counter, 2);
    page.bind("ref");
    title_reference_item(page, SharedTitle::kJointPressure, settings.division_2);
    interface_lines();
    page.show(destination, "B_MB0157");
}

void B_RPTMB(std::string_view destination, std::int64_t component, std::int64_t differs) {
    const StarFlags stars = star_flags(tube_compressive_allowables());

    // Without an expansion-joint factor J above 0 the closing pages have
    // nothing to show.
    bool any_joint_factor = false;
    for (int c = 1; c <= 4; ++c) any_joint_factor = any_joint_factor || w(tfs::kJ - 1 + c) > 0.0f;
    if (!any_joint_factor) return;

    const std::string heading = heading_text(component, differs);
    FramePage page;
    heading_step(g_stream_counter, 2);

    // The compressive allowables of the columns: the shell's per condition,
    // the tubes' per case as stored.
    std::array<float, 4> shell_compressive{}, tube_compressive{};
    for (std::size_t i = 0; i < 4; ++i) {
        shell_compressive[i] =
            kColumnConditions[i] == 1 ? w(tfs::kShellCompressiveNew) : w(tfs::kShellCompressiveCorroded);
        tube_compressive[i] = TSR_SC_CASE(kColumnCases[i]);
    }

    // Shell longitudinal stresses.
    name_item(page, heading, {{"unit", "D00L28"}, {"S-unit", "D00L28"}});
    longitudinal_rows(page, {"s", "S", w(tfs::kShellAllowable), shell_compressive, tfs::kShellStress,
                             tfs::kShellCompressive, stars.shell_tensile, stars.shell_compressive, "E00L0200"});
    page.bind("p-unit").label("D00L28");
    numbered_rows(page, "c", 127, 7);
    stress_legend(page, {&stars.shell_tensile, &stars.shell_compressive});
    show_in_stream(page, destination, "B_MB0027");

    // Tube longitudinal stresses.
    name_item(page, heading, {{"unit", "D00L28"}, {"L-unit", "D00L01"}});
    condition_row(page, "G", "E00L8100", tfs::kShellInside);
    case_row(page, "Fs", "E00L2200", tfs::kFsCase);
    page.bind("t-unit").label("D00L28");
    longitudinal_rows(page, {"t", "St", w(tfs::kTubeAllowable), tube_compressive, tfs::kTubeTensile,
                             tfs::kTubeCompressive, stars.tube_tensile, stars.tube_compressive, "E00L0200"});
    page.bind("s-unit").label("D00L28");
    case_row(page, "check1", "E00L1300", tfs::kTubeTermA);
    case_row(page, "check2", "E00L1300", tfs::kTubeTermB);
    stress_legend(page, {&stars.tube_tensile, &stars.tube_compressive});
    show_in_stream(page, destination, "B_MB0028");

    // Tube-side pressures and tube buckling.
    name_item(page, heading, {{"unit", "D00L28"}, {"p-unit", "D00L28"}});
    numbered_rows(page, "c", 175, 7);
    page.bind("s-unit").label("D00L28");
    page.bind("k").value("F00L2200", TSR_TUBE_K(1));
    page.bind("l").value_unit("E00A8200", w(tfs::kSpan), "D00L01");
    page.bind("Cc").value("E00L1100", w(tfs::kCc));
    page.bind("kl/r").value("E00L2200", w(tfs::kSlenderness));
    page.bind("r").value_unit("E00A8200", w(tfs::kGyration), "D00L01");
    show_in_stream(page, destination, "B_MB0029");

    // Tube-to-tubesheet joint loads.
    name_item(page, heading, {{"unit", "D00L33"}, {"L-unit", "D00L01"}});
    condition_row(page, "G", "E00L8100", tfs::kShellInside);
    // Whole units, as the stress table prints the same loads.
    case_row(page, "W", "E00L0100", tfs::kJointLoad);
    show_in_stream(page, destination, "B_MB0030");

    // Allowable loads of the joint columns: the joint's own, checked against
    // the governing load, and those with an allowable for comparison; the
    // title cites the run's division.
    page.bind("heading").text("W00L24", heading);
    page.bind("ref");
    title_reference_item(page, SharedTitle::kJointAllowable, tema_joint_pressure_settings(g_joint_counter).division_2);
    page.bind("type").text("W00L60", joint_type_line());
    const float governing = w(tfs::kGoverningJointLoad);
    page.bind("W").value("E00L0000", governing);
    page.bind("unit").label("D00L33");
    const std::int64_t own = joint_type_column();
    const float capacity = w(tfs::kTubeArea) * w(tfs::kTubeAllowable);
    for (int n = 1; n <= kJointColumns; ++n) {
        const float untested = w(tfs::kFirstLoads - 1 + n), tested = w(tfs::kSecondLoads - 1 + n);
        joint_allowable_row(page, {n, n == own, untested, tested, capacity, governing});
    }
    page.bind("verdict").text("W00L79", own_column_verdict(own, governing));
    show_in_stream(page, destination, "B_MB0031");

    joint_pressure_pages(destination, tema_joint_pressure_settings(g_joint_counter));
}
