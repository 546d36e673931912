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
void strength_lines(FramePage& page, const StrengthValues& v) {
    page.value_unit("E00A1100", v.temperature, "D00L11");
    page.value_unit("E00A1100", frame_ambient_temperature(), "D00L11");
    page.value_unit("E00A2200", v.strength, "D00L34");
    page.value_unit("E00A2200", v.strength_room, "D00L34");
    page.value("E00L2200", v.safety);
    page.value("E00L2200", v.safety_test);
}

char plate_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.text("W00L24", title());
    page.text("W00L60", r.plate_name.view());
    page.text("W00L60", r.tube_name.view());
    for (const float v : {w(tsp::kTubeOutside), w(tsp::kTubeInside), w(tsp::kPitch)}) length(page, "E00A4200", v);
    for (const float v :
         {w(tsp::kLigamentEfficiency), w(tsp::kRatioOutsideInside), w(tsp::kStiffnessRatio), w(tsp::kStrengthRatio)})
        page.value("E00L3300", v);
    for (const float v : {w(tsp::kEffectiveJointLength), w(tsp::kThicknessInProgress), w(tsp::kEffectiveHole)})
        length(page, "E00A4200", v);
    for (const float v :
         {w(tsp::kShellPressure), w(tsp::kTubePressure), w(tsp::kShellTestPressure), w(tsp::kTubeTestPressure)})
        page.value_unit("E00A4200", v, "D00L43");
    length(page, "E00A4200", w(tsp::kDiameterD2));
    length(page, "E00A4200", w(tsp::kDiameterD1));
    page.text("C00L14", r.coefficient);
    page.value("E00L3300", w(tsp::kFactorC2));
    page.text("C00L14", r.coefficient);
    page.value("E00L3300", w(tsp::kFactorC1));
    strength_lines(page, {w(tsp::kDesignTemperature), w(tsp::kPlateStrength), w(tsp::kPlateStrengthRoom),
                          w(tsp::kSafetyFactor), w(tsp::kSafetyFactorTest)});
    return page.show(destination, "B_DN0039");
}

char tube_page(std::string_view destination, const Report& r, std::int64_t count) {
    FramePage page;
    page.text("W00L24", title());
    page.text("W00L60", r.tube_name.view());
    strength_lines(page, {w(tsp::kTubeTemperature), w(tsp::kTubeStrength), w(tsp::kTubeStrengthRoom),
                          w(tsp::kTubeSafetyFactor), w(tsp::kTubeSafetyFactorTest)});
    // The moduli are kept in millions of the stress unit.
    page.value_unit("E00A0000", w(tsp::kTubeModulus) * 1000000.0f, "D00L34");
    page.value_unit("E00A0000", w(tsp::kTubeModulusRoom) * 1000000.0f, "D00L34");
    page.value_unit("E00A1100", w(tsp::kTubeInertia), "D00L56");
    length(page, "E00A4100", w(tsp::kBucklingLength));
    page.value_unit("E00A4100", w(tsp::kJointArea), "D00L03");
    length(page, "E00A4100", w(tsp::kRolledLength));
    page.text("C00L14", r.joint_area);
    page.text("C00L04", r.joint_number);
    page.value("E00L2200", w(tsp::kLimitSlenderness));
    page.value("E00L2200", w(tsp::kLimitSlendernessRoom));
    page.value("E00L2200", w(tsp::kSlenderness));
    page.text("C00L43", r.buckling);
    page.value_unit("E00A0000", w(tsp::kBucklingLoadDesign), "D00L33");
    page.text("C00L14", r.condition);
    page.value_unit("E00A0000", w(tsp::kBucklingLoadTest), "D00L33");
    for (const float v : {w(tsp::kShellGasket), w(tsp::kGasketK1Side2), w(tsp::kBoltCircle), w(tsp::kGasketFactor2),
                          w(tsp::kBoltCircleRatio2), w(tsp::kGasketTerm2)})
        page.positive("E00L4100", v, "");
    page.value("I00L", 2);
    page.value("I00L", count);
    return page.show(destination, "B_DN0023");
}

char thickness_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.text("W00L24", title());
    if (r.kind == 2) {
        page.positive("E00L4100", w(tsp::kDiameterD2), "");
        page.positive("E00L4100", w(tsp::kFloatingGasket), "");
        page.label("D00L01");
        page.positive("E00L4100", w(tsp::kTubeRadius), "");
        page.positive("E00L4100", w(tsp::kStayRingRadius), "");
        page.label("D00L01");
        for (const float v :
             {w(tsp::kRadiusRatio2), w(tsp::kStayRadiusRatio), w(tsp::kChartValue2), w(tsp::kChartValueFloating)})
            page.positive("E00L9900", v, "");
        page.positive("E00L3300", w(tsp::kFactorC2), "");
        page.positive("E00L3300", w(tsp::kChartFactorC5), "");
        // Tube side, tube side under test, shell side, shell side under test:
        // the plate formula beside the floating-head formula.
        for (const auto& [plate, floating] : {std::pair{tsp::kThicknessTubeDesign, tsp::kFloatingTubeDesign},
                                              {tsp::kThicknessTubeTest, tsp::kFloatingTubeTest},
                                              {tsp::kThicknessShellDesign, tsp::kFloatingShellDesign},
                                              {tsp::kThicknessShellTest, tsp::kFloatingShellTest}}) {
            page.value("E00L4100", w(plate));
            page.value("E00L4100", w(floating));
            page.label("D00L01");
        }
    } else {
        for (const int word :
             {tsp::kThicknessTubeDesign, tsp::kThicknessTubeTest, tsp::kThicknessShellDesign, tsp::kThicknessShellTest})
            page.value("E00L4100", w(word));
    }
    page.value("I00L", 3);
    page.value("I00L", 4);
    return page.show(destination, r.kind == 2 ? "B_DN0064" : "B_DN0040");
}

// A force pair shown in thousands: the two values, "k" and the force label.
void kilo_pair(FramePage& page, float design, float test) {
    page.value("E00L2200", design / 1000.0f);
    page.value("E00L2200", test / 1000.0f);
    page.text("C00L01", "k");
    page.label("D00L33");
}

void pair(FramePage& page, std::string_view code, int word1, int word2, std::string_view label) {
    page.value(code, w(word1));
    page.value(code, w(word2));
    page.label(label);
}

char force_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.text("W00L24", title());
    if (r.kind == 2) {
        kilo_pair(page, w(tsp::kForceDesign2), w(tsp::kForceTest2));
        kilo_pair(page, w(tsp::kForceDesign1), w(tsp::kForceTest1));
        // The permissible tube forces, the load-carrying tubes and the
        // shell-side forces per tube.
        kilo_pair(page, w(tsp::kBucklingLoadDesign), w(tsp::kBucklingLoadTest));
        page.value("E00L0000", w(tsp::kStayTubes));
        page.value("E00L0000", w(tsp::kStayTubes));
        page.value("E00L2200", w(tsp::kShellForcePerTubeDesign) / 1000.0f);
        page.value("E00L2200", w(tsp::kShellForcePerTubeTest) / 1000.0f);
        page.text("C00L01", "k");
        page.label("D00L33");
        page.value("E00L0000", w(tsp::kBucklingTubesDesign));
        page.value("E00L0000", w(tsp::kBucklingTubesTest));
        kilo_pair(page, w(tsp::kTubeForcePerTubeDesign), w(tsp::kTubeForcePerTubeTest));
        page.value("E00L0000", w(tsp::kTensionTubesDesign));
        page.value("E00L0000", w(tsp::kTensionTubesTest));
        pair(page, "E00L2200", tsp::kJointLengthDesign, tsp::kJointLengthTest, "D00L01");
    } else {
        for (const int word : {tsp::kForceDesign1, tsp::kForceOutsideDesign1, tsp::kForceDesign2,
                               tsp::kForceOutsideDesign2, tsp::kLargestForceDesign})
            pair(page, "E00L1100", word, word + 1, "D00L33");
        pair(page, "E00L4400", tsp::kJointLengthDesign, tsp::kJointLengthTest, "D00L01");
        pair(page, "E00L1100", tsp::kLargestShellForceDesign, tsp::kLargestShellForceTest, "D00L33");
    }
    pair(page, "E00L2200", tsp::kJointStressDesign, tsp::kJointStressTest, "D00L34");
    pair(page, "E00L2200", tsp::kTubeAllowable, tsp::kTubeAllowableTest, "D00L34");
    page.value("I00L", 4);
    page.value("I00L", 4);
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
            case 2: reply = tube_page(destination, r, count); break;
            case 3: reply = thickness_page(destination, r); break;
            default: reply = force_page(destination, r); break;
        }
        page = german_report_next_page(destination, page, count, reply);
    }
}
