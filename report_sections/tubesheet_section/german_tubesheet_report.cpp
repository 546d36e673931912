#include "report_sections/tubesheet_section/german_tubesheet_report.h"

#include <string>
#include <utility>

#include "common/component_store.h"
#include "common/ts_parameter_section.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/page_frame.h"
#include "common/whole_number.h"

namespace {

// The report's title: the 24-character text 33 of VOCAB_BVOS (record 298).
constexpr std::int64_t kTitleOffset = 165 * 80 + 100 * 40 + 32 * 24;
// A viewer that never lets go of a page would hold the report for ever.
constexpr int kViewerPasses = 100;

// A word of the parameter section.
float w(int word) { return COMPONENT_WORKAREA(word); }

std::string_view title() { return bvos_at(kTitleOffset, 24); }

// What the four pages share, set again at every call.
struct Report {
    FixedText<80> plate_name, tube_name;
    std::int64_t kind = 0;
    std::string coefficient, joint_area, joint_number, buckling, condition;
};

Report prepare() {
    Report r;
    r.plate_name = section_material_name(w(tsp::kPlateMaterial));
    r.tube_name = section_material_name(w(tsp::kTubeMaterial));
    r.kind = whole_number(w(tsp::kKind));
    const bool floating = r.kind == 2;
    r.coefficient = formula_text(floating ? "C5" : "C ", floating ? "EQUATION00505" : "EQUATION00504", 14);
    // The joint area is the smaller of (da - di) lW and 0.1 da lW: it stands at
    // the second when it is not below it.
    const float da = w(tsp::kTubeOutside);
    const float lw = w(tsp::kRolledLength);
    const bool tenth = w(tsp::kJointArea) >= 0.1f * da * lw;
    r.joint_area = formula_text(tenth ? "0,1*da*lW " : "(da-di)*lW", tenth ? "EQUATION00499" : "EQUATION00498", 14);
    r.joint_number = tenth ? "(14)" : "(13)";
    // Below the limit slenderness the tubes buckle inelastically (Tetmajer),
    // from it on elastically (Euler).
    const bool inelastic = w(tsp::kSlenderness) < w(tsp::kLimitSlenderness);
    r.buckling = formula_text(inelastic ? "(K/S)*PI*((da**2-di**2)/4)*(1-l/l0*(1-S/3))" : "PI**2*E*J/(lK**2*3.0)",
                              inelastic ? "EQUATION00502" : "EQUATION00500", 43);
    r.condition = formula_text(inelastic ? "(l<l0)(8b)" : "(l>l0)(8a)", inelastic ? "EQUATION00503" : "EQUATION00501", 14);
    return r;
}

void length(FramePage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L01"); }

// A material's lines of the plate and tube pages: design temperature, then
// the strength K at it and K20 at the calculation's room temperature, and
// the safety factors of design and test.
struct StrengthValues {
    float temperature, strength, strength_room, safety, safety_test;
};
// The form's names of those lines: the plate's (T, K, S) or the tubes' (Tt,
// Kt, St).
struct StrengthNames {
    const char *temperature, *room, *strength, *strength_room, *safety, *safety_test;
};
constexpr StrengthNames kPlateStrengthNames{"T", "T-room", "K", "K20", "S", "S'"};
constexpr StrengthNames kTubeStrengthNames{"Tt", "Tt-room", "Kt", "Kt20", "St", "S't"};
void strength_lines(FramePage& page, const StrengthNames& n, const StrengthValues& v) {
    page.bind(n.temperature).value_unit("E00A1100", v.temperature, "D00L11");
    page.bind(n.room).value_unit("E00A1100", frame_ambient_temperature(), "D00L11");
    page.bind(n.strength).value_unit("E00A2200", v.strength, "D00L34");
    page.bind(n.strength_room).value_unit("E00A2200", v.strength_room, "D00L34");
    page.bind(n.safety).value("E00L2200", v.safety);
    page.bind(n.safety_test).value("E00L2200", v.safety_test);
}


char plate_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.bind("title").text("W00L24", title());
    page.bind("plate-material").text("W00L60", r.plate_name.view());
    page.bind("tube-material").text("W00L60", r.tube_name.view());
    // Lengths and pressures with their unit labels, ratios alone.
    struct Field {
        const char* name;
        const char* code;
        float value;
        const char* label;  // nullptr: no unit
    };
    constexpr const char* kLength = "D00L01";
    constexpr const char* kPressure = "D00L43";
    for (const Field& f : {Field{"da", "E00A4200", w(tsp::kTubeOutside), kLength},
                           {"di", "E00A4200", w(tsp::kTubeInside), kLength},
                           {"t", "E00A4200", w(tsp::kPitch), kLength},
                           {"v", "E00L3300", w(tsp::kLigamentEfficiency), nullptr},
                           {"da/di", "E00L3300", w(tsp::kRatioOutsideInside), nullptr},
                           {"Et/E", "E00L3300", w(tsp::kStiffnessRatio), nullptr},
                           {"Kt/K", "E00L3300", w(tsp::kStrengthRatio), nullptr},
                           {"joint-length", "E00A4200", w(tsp::kEffectiveJointLength), kLength},
                           {"s", "E00A4200", w(tsp::kThicknessInProgress), kLength},
                           {"hole", "E00A4200", w(tsp::kEffectiveHole), kLength},
                           {"pS", "E00A4200", w(tsp::kShellPressure), kPressure},
                           {"pT", "E00A4200", w(tsp::kTubePressure), kPressure},
                           {"p'S", "E00A4200", w(tsp::kShellTestPressure), kPressure},
                           {"p'T", "E00A4200", w(tsp::kTubeTestPressure), kPressure},
                           {"D2", "E00A4200", w(tsp::kDiameterD2), kLength},
                           {"D1", "E00A4200", w(tsp::kDiameterD1), kLength}}) {
        if (f.label == nullptr) page.bind(f.name).value(f.code, f.value);
        else page.bind(f.name).value_unit(f.code, f.value, f.label);
    }
    page.bind("coefficient").text("C00L14", r.coefficient);
    page.bind("C2").value("E00L3300", w(tsp::kFactorC2));
    page.bind("coefficient").text("C00L14", r.coefficient);
    page.bind("C1").value("E00L3300", w(tsp::kFactorC1));
    strength_lines(page, kPlateStrengthNames,
                   {w(tsp::kDesignTemperature), w(tsp::kPlateStrength), w(tsp::kPlateStrengthRoom),
                    w(tsp::kSafetyFactor), w(tsp::kSafetyFactorTest)});
    return page.show(destination, "B_DN0039");
}

char tube_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.bind("title").text("W00L24", title());
    page.bind("material").text("W00L60", r.tube_name.view());
    strength_lines(page, kTubeStrengthNames,
                   {w(tsp::kTubeTemperature), w(tsp::kTubeStrength), w(tsp::kTubeStrengthRoom),
                    w(tsp::kTubeSafetyFactor), w(tsp::kTubeSafetyFactorTest)});
    // The moduli are kept in millions of the stress unit.
    page.bind("Et").value_unit("E00A0000", printed_modulus(w(tsp::kTubeModulus) * 1000000.0f), "D00L34");
    page.bind("Et20").value_unit("E00A0000", printed_modulus(w(tsp::kTubeModulusRoom) * 1000000.0f), "D00L34");
    page.bind("J").value_unit("E00A1100", w(tsp::kTubeInertia), "D00L56");
    page.bind("lK");
    length(page, "E00A4100", w(tsp::kBucklingLength));
    page.bind("A").value_unit("E00A4100", w(tsp::kJointArea), "D00L03");
    page.bind("lW");
    length(page, "E00A4100", w(tsp::kRolledLength));
    page.bind("A-formula").text("C00L14", r.joint_area);
    page.bind("equation").text("C00L04", r.joint_number);
    page.bind("l0").value("E00L2200", w(tsp::kLimitSlenderness));
    page.bind("l0-20").value("E00L2200", w(tsp::kLimitSlendernessRoom));
    page.bind("l").value("E00L2200", w(tsp::kSlenderness));
    page.bind("F-formula").text("C00L43", r.buckling);
    page.bind("F-design").value_unit("E00A0000", w(tsp::kBucklingLoadDesign), "D00L33");
    page.bind("condition").text("C00L14", r.condition);
    page.bind("F-test").value_unit("E00A0000", w(tsp::kBucklingLoadTest), "D00L33");
    for (const auto& [name, v] : {std::pair{"D2-base", w(tsp::kShellGasket)},
                                  {"flange-value", w(tsp::kGasketK1Side2)},
                                  {"flange-value", w(tsp::kBoltCircle)},
                                  {"factor", w(tsp::kGasketFactor2)},
                                  {"ratio", w(tsp::kBoltCircleRatio2)},
                                  {"term", w(tsp::kGasketTerm2)}})
        page.bind(name).positive("E00L4100", v, "");
    return page.show(destination, "B_DN0023");
}

char thickness_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.bind("title").text("W00L24", title());
    if (r.kind == 2) {
        page.bind("D2").positive("E00L4100", w(tsp::kDiameterD2), "");
        page.bind("DF").positive("E00L4100", w(tsp::kFloatingGasket), "");
        page.bind("D-unit").label("D00L01");
        page.bind("length");
        page.positive("E00L4100", w(tsp::kTubeRadius), "");
        page.positive("E00L4100", w(tsp::kStayRingRadius), "");
        page.bind("length-unit").label("D00L01");
        page.bind("argument");
        for (const float v :
             {w(tsp::kRadiusRatio2), w(tsp::kStayRadiusRatio), w(tsp::kChartValue2), w(tsp::kChartValueFloating)})
            page.positive("E00L9900", v, "");
        page.bind("C2").positive("E00L3300", w(tsp::kFactorC2), "");
        page.bind("C5").positive("E00L3300", w(tsp::kChartFactorC5), "");
        // Tube side, tube side under test, shell side, shell side under test:
        // the plate formula beside the floating-head formula.
        for (const auto& [plate, floating] : {std::pair{tsp::kThicknessTubeDesign, tsp::kFloatingTubeDesign},
                                              {tsp::kThicknessTubeTest, tsp::kFloatingTubeTest},
                                              {tsp::kThicknessShellDesign, tsp::kFloatingShellDesign},
                                              {tsp::kThicknessShellTest, tsp::kFloatingShellTest}}) {
            page.bind("s-plate").value("E00L4100", w(plate));
            page.bind("s-floating").value("E00L4100", w(floating));
            page.bind("s-unit").label("D00L01");
        }
    } else {
        for (const auto& [name, word] : {std::pair{"s1", tsp::kThicknessTubeDesign},
                                         {"s1'", tsp::kThicknessTubeTest},
                                         {"s2", tsp::kThicknessShellDesign},
                                         {"s2'", tsp::kThicknessShellTest}})
            page.bind(name).value("E00L4100", w(word));
    }
    return page.show(destination, r.kind == 2 ? "B_DN0064" : "B_DN0040");
}

// A force pair shown in thousands, under `name`: the two values, "k" and
// the force label.
void kilo_pair(FramePage& page, const std::string& name, float design, float test) {
    page.bind(name);
    page.value("E00L2200", design / 1000.0f);
    page.value("E00L2200", test / 1000.0f);
    page.bind(name + "-k").text("C00L01", "k");
    page.bind(name + "-unit").label("D00L33");
}

// Design and test values under `name`, then their unit label.
void pair(FramePage& page, const std::string& name, std::string_view code, int word1, int word2,
          std::string_view label) {
    page.bind(name);
    page.value(code, w(word1));
    page.value(code, w(word2));
    page.bind(name + "-unit").label(label);
}

// Two counts of tubes (design, test) under `name`.
void tube_counts(FramePage& page, std::string_view name, float design, float test) {
    page.bind(name);
    page.value("E00L0000", design);
    page.value("E00L0000", test);
}

char force_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.bind("title").text("W00L24", title());
    if (r.kind == 2) {
        kilo_pair(page, "F-shell", w(tsp::kForceDesign2), w(tsp::kForceTest2));
        kilo_pair(page, "F-tube", w(tsp::kForceDesign1), w(tsp::kForceTest1));
        // The permissible tube forces, the load-carrying tubes and the
        // shell-side forces per tube.
        kilo_pair(page, "F-perm", w(tsp::kBucklingLoadDesign), w(tsp::kBucklingLoadTest));
        tube_counts(page, "N", w(tsp::kStayTubes), w(tsp::kStayTubes));
        kilo_pair(page, "F-shell-tube", w(tsp::kShellForcePerTubeDesign), w(tsp::kShellForcePerTubeTest));
        tube_counts(page, "N-shell", w(tsp::kBucklingTubesDesign), w(tsp::kBucklingTubesTest));
        kilo_pair(page, "F-tube-tube", w(tsp::kTubeForcePerTubeDesign), w(tsp::kTubeForcePerTubeTest));
        tube_counts(page, "N-tube", w(tsp::kTensionTubesDesign), w(tsp::kTensionTubesTest));
        pair(page, "joint-thickness", "E00L2200", tsp::kJointLengthDesign, tsp::kJointLengthTest, "D00L01");
    } else {
        for (const auto& [name, word] : {std::pair{"F-di-pT", tsp::kForceDesign1},
                                         {"F-da-pT", tsp::kForceOutsideDesign1},
                                         {"F-di-pS", tsp::kForceDesign2},
                                         {"F-da-pS", tsp::kForceOutsideDesign2},
                                         {"Fmax", tsp::kLargestForceDesign}})
            pair(page, name, "E00L1100", word, word + 1, "D00L33");
        pair(page, "joint-thickness", "E00L4400", tsp::kJointLengthDesign, tsp::kJointLengthTest, "D00L01");
        pair(page, "shell-force", "E00L1100", tsp::kLargestShellForceDesign, tsp::kLargestShellForceTest, "D00L33");
    }
    pair(page, "joint-stress", "E00L2200", tsp::kJointStressDesign, tsp::kJointStressTest, "D00L34");
    pair(page, "permissible", "E00L2200", tsp::kTubeAllowable, tsp::kTubeAllowableTest, "D00L34");
    return page.show(destination, r.kind == 2 ? "B_DN0065" : "B_DN0041");
}

}  // namespace

std::int64_t german_report_next_page(std::string_view destination, std::int64_t page, std::int64_t count,
                                     char reply) {
    if (print_destination(destination)) return page < count ? page + 1 : 0;
    switch (page_step(destination, reply)) {
        case PageStep::kNext: return page < count ? page + 1 : 1;
        case PageStep::kBack: return page > 1 ? page - 1 : count;
        case PageStep::kLeaveRoutine: return 0;
        default: return page < count ? page : 0;
    }
}

void B_TSRAD(std::string_view destination, std::int64_t /*tubesheet*/) {
    const Report r = prepare();
    const bool print = print_destination(destination);
    // Pages 3 and 4 hold the values of the two kinds only.
    const std::int64_t count = (r.kind == 1 || r.kind == 2) ? 4 : 2;
    std::int64_t page = 1;
    for (int pass = 0; pass < kViewerPasses && page >= 1; ++pass) {
        if (print && (page == 1 || page == 3)) B_PAGHDR(1, -2);
        char reply = ' ';
        switch (page) {
            case 1: reply = plate_page(destination, r); break;
            case 2: reply = tube_page(destination, r); break;
            case 3: reply = thickness_page(destination, r); break;
            default: reply = force_page(destination, r); break;
        }
        page = german_report_next_page(destination, page, count, reply);
    }
}
