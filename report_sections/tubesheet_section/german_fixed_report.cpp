#include "report_sections/tubesheet_section/german_fixed_report.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/ts_parameter_section.h"
#include "common/tubesheet_rim_results.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"

namespace {

// The pressures of the German-code calculation are held in bar (kg/cm2) under
// AD 2000 and in the stress unit under the other code families.
const char* pressure_label() { return CODE_FAMILY() == 3.0f ? "D00L43" : "D00L28"; }

// The shared heading of both tubesheets when they are alike (24 characters).
constexpr std::int64_t kTubesheetLabelOffset = 13680;

float w(int word) { return COMPONENT_WORKAREA(word); }

// A value with its label when `shown`, else the "-" of a text field.
void value_or_dash(FramePage& page, bool shown, std::string_view code, float v, std::string_view label) {
    if (shown) {
        if (label.empty()) page.value(code, v);
        else page.value_unit(code, v, label);
    } else {
        page.text("C00L01", "-");
    }
}

// Words `design` and `test` under `name`.
void design_test(FramePage& page, std::string_view name, std::string_view code, int design, int test) {
    page.bind(name);
    page.value(code, w(design));
    page.value(code, w(test));
}

// A row of design and test values, with its unit label (under the row's
// name and "-unit") where the form has one at its end.
struct DesignTestRow {
    const char* name;
    const char* code;
    int design, test;
    const char* label;  // nullptr: no unit field
};
// The table of such rows the thickness and the pressure page end with; its
// first rows are forces, under the force unit at its head.
void design_test_table(FramePage& page, std::initializer_list<DesignTestRow> rows) {
    page.bind("F-unit").label("D00L33");
    for (const DesignTestRow& r : rows) {
        design_test(page, r.name, r.code, r.design, r.test);
        if (r.label != nullptr) page.bind(std::string(r.name) + "-unit").label(r.label);
    }
}

bool positive_or_nan(float v) { return v > 0.0f || std::isnan(v); }

void design_data_page(FramePage& page, std::string_view destination, const std::string& heading,
                      const std::string (&names)[3]) {
    page.bind("heading").text("W00L24", heading);
    const char* const name_fields[3] = {"plate-material", "tube-material", "shell-material"};
    for (int k = 0; k < 3; ++k) page.bind(name_fields[k]).text("W00L60", names[k]);
    page.bind("T");
    page.value("E00L1100", w(tsp::kDesignTemperature));
    // Room temperature: the run's, at which words 72 and 74 were taken.
    page.value("E00L1100", frame_ambient_temperature());
    page.bind("T-unit").label("D00L11");
    page.bind("K");
    page.value("E00L1100", w(tsp::kPlateStrength));
    page.value("E00L1100", w(tsp::kPlateStrengthRoom));
    page.bind("K-unit").label("D00L34");
    page.bind("Kt");
    page.value("E00L1100", w(tsp::kTubeStrength));
    page.value("E00L1100", w(tsp::kTubeStrengthRoom));
    page.bind("Kt-unit").label("D00L34");
    page.bind("S");
    page.value("E00L2200", w(tsp::kSafetyFactor));
    page.value("E00L2200", w(tsp::kSafetyFactorTest));
    // Moduli are stored in millions of the unit.
    page.bind("E-shell").value("E00L0000", printed_modulus(w(tsp::kShellModulus) * 1000000.0f));
    page.bind("E-shell-unit").label("D00L34");
    page.bind("E-tubes").value("E00L0000", printed_modulus(w(tsp::kTubeModulus) * 1000000.0f));
    page.bind("E-tubes-unit").label("D00L34");
    struct Length {
        const char* name;
        const char* code;
        int word;
    };
    for (const Length& l : {Length{"Da", "E00A4100", tsp::kShellOutside}, {"sM", "E00A4100", tsp::kShellWall},
                            {"da", "E00A4200", tsp::kTubeOutside}, {"sR", "E00A4200", tsp::kTubeWall},
                            {"di", "E00A4200", tsp::kTubeInside}, {"t", "E00A4100", tsp::kPitch},
                            {"Di", "E00A4100", tsp::kShellInside}, {"b", "E00A4100", tsp::kUntubedStrip}})
        page.bind(l.name).value_unit(l.code, w(l.word), "D00L01");
    page.bind("n").value("E00L0000", w(tsp::kTubeCount));
    page.show(destination, "B_DN0043");
}

void thickness_page(FramePage& page, std::string_view destination) {
    page.bind("t-joint").value_unit("E00A4200", w(tsp::kHoleThickness), "D00L01");
    page.bind("s").value_unit("E00A1100", w(tsp::kThicknessInProgress), "D00L01");
    design_test_table(page, {{"F-buckling", "E00L0000", tsp::kBucklingLoadDesign, tsp::kBucklingLoadTest, nullptr},
                             {"F-tube", "E00L0000", tsp::kForceDesign2, tsp::kForceTest2, nullptr},
                             {"wall", "E00L4100", tsp::kJointLengthDesign, tsp::kJointLengthTest, "D00L01"},
                             {"s2", "E00L4100", tsp::kThicknessShellDesign, tsp::kThicknessShellTest, "D00L01"}});
    page.show(destination, "B_DN0001");
}

void thermal_page(FramePage& page, std::string_view destination) {
    page.bind("nA").value("E00L0000", w(tsp::kStayTubes));
    page.bind("A-shell").value_unit("E00A1100", w(tsp::kShellArea), "D00L03");
    page.bind("A-tubes").value_unit("E00A1100", w(tsp::kStayTubeArea), "D00L03");
    page.bind("unit").label("D00L11");
    design_test(page, "alpha", "E00L4400", tsp::kShellExpansion, tsp::kTubeExpansion);
    page.bind("alpha-unit").label("D00L11");
    design_test(page, "T", "E00L1100", tsp::kShellMetalTemperature, tsp::kTubeMetalTemperature);
    page.bind("strain").value("E00L7700", std::fabs(w(tsp::kThermalStrain)));
    for (const auto& [name, word] : {std::pair{"p-shell", tsp::kThermalShell}, {"p-tubes", tsp::kThermalTubes}})
        value_or_dash(page.bind(name), std::fabs(w(word)) > 0.0f, "E00A2200", w(word), pressure_label());
    page.bind("share").value("E00L1100", 100.0f * w(tsp::kThermalShare));
    page.show(destination, "B_DN0058");
}

void pressure_page(FramePage& page, std::string_view destination) {
    const float thermal = w(tsp::kThermalTubes);
    page.bind("p2").value_unit("E00A2200", w(tsp::kShellPressure), pressure_label());
    page.bind("thermal-p2");
    if (thermal > 0.0f) page.value_unit("E00A2200", thermal, pressure_label());
    else page.literal("S00L01-");
    page.bind("p1").value_unit("E00A2200", w(tsp::kTubePressure), pressure_label());
    page.bind("thermal-p1");
    if (thermal < 0.0f) page.value_unit("E00A2200", thermal, pressure_label());
    else page.literal("S00L01-");
    for (const auto& [name, word] :
         {std::pair{"A", tsp::kThermalPressure}, {"p2+A", tsp::kShellPlusThermal}, {"A-p1", tsp::kThermalLessTube},
          {"p2-A", tsp::kShellLessThermal}, {"p2-test", tsp::kShellTestPressure}, {"p1+A", tsp::kTubePlusThermal},
          {"p1-test", tsp::kTubeTestPressure}, {"pmax", tsp::kGoverningPressure}})
        page.bind(name).value_unit("E00A2200", w(word), pressure_label());
    page.bind("lW").value_unit("E00A0000", w(tsp::kRolledLength), "D00L01");
    page.bind("s-unit").label("D00L01");
    design_test(page, "s", "E00L1100", tsp::kThicknessTubeDesign, tsp::kThicknessTubeTest);
    for (const auto& [name, word] : {std::pair{"area-per-tube", tsp::kAreaPerTube},
                                     {"bearing-limit", tsp::kJointAreaWall},
                                     {"bearing-area", tsp::kJointAreaLimit}})
        page.bind(name).value_unit("E00A1100", w(word), "D00L03");
    design_test_table(page, {{"F1", "E00L0000", tsp::kForceDesign1, tsp::kForceTest1, nullptr},
                             {"F2", "E00L0000", tsp::kForceDesign2, tsp::kForceTest2, nullptr},
                             {"Fmax", "E00L0000", tsp::kLargestForceDesign, tsp::kLargestForceTest, "D00L33"},
                             {"joint-stress", "E00L0000", tsp::kJointStressDesign, tsp::kJointStressTest, "D00L34"}});
    page.show(destination, "B_DN0059");
}

void ligament_page(FramePage& page, std::string_view destination, const std::string (&names)[3]) {
    page.bind("lK").value_unit("E00A4100", w(tsp::kBucklingLength), "D00L01");
    page.bind("C").value("E00L4400", w(tsp::kPlateAreaFactor));
    page.bind("J").value("E00L0000", w(tsp::kTubeInertia));
    page.bind("override").value("E00L4400", TS_PARAMETER_RESULTS(rim::kOverride));
    page.bind("ratio").value("E00L4400", TS_PARAMETER_RESULTS(rim::kRatio));
    const char* name_code = "W00L40";
    page.bind("plate-material").text(name_code, names[0]);
    page.bind("tube-material").text(name_code, names[1]);
    for (const auto& [name, word] : {std::pair{"da", tsp::kTubeOutside}, {"di", tsp::kTubeInside}, {"t", tsp::kPitch}})
        page.bind(name).value_unit("E00A4200", w(word), "D00L01");
    page.bind("v").value("E00L4400", w(tsp::kLigamentEfficiency));
    for (const auto& [name, word] : {std::pair{"da/di", tsp::kRatioOutsideInside},
                                     {"ER/EP", tsp::kStiffnessRatio},
                                     {"KR/K", tsp::kStrengthRatio}})
        page.bind(name).value("E00L3300", w(word));
    for (const auto& [name, word] : {std::pair{"joint-length", tsp::kEffectiveJointLength},
                                     {"t-joint", tsp::kHoleThickness},
                                     {"hole", tsp::kEffectiveHole}})
        page.bind(name).value_unit("E00A4200", w(word), "D00L01");
    page.show(destination, "B_DN0038");
}

void slenderness_page(FramePage& page, std::string_view destination) {
    page.bind("l").value("E00L1100", w(tsp::kSlenderness));
    page.bind("l0").value("E00L1100", w(tsp::kLimitSlenderness));
    page.show(destination, "B_DN0045");
}

// The rim check; a value the calculation did not form (0) shows "-".
void rim_page(FramePage& page, std::string_view destination) {
    auto row = [&page](std::string_view name, std::string_view code, float v, std::string_view label) {
        value_or_dash(page.bind(name), v != 0.0f, code, v, label);
    };
    for (const auto& [name, word] :
         {std::pair{"Da", rim::kOutside}, {"hole", rim::kHole}, {"a", rim::kArm}, {"s", rim::kThickness}})
        row(name, "E00A8100", TS_PARAMETER_RESULTS(word), "D00L01");
    row("W", "E00A0000", TS_PARAMETER_RESULTS(rim::kModulus), "D00L06");
    for (int c = 1; c <= 2; ++c) {
        row("T", "E00A2200", TS_RIM_CONDITION(c, rim::kTemperature), "D00L11");
        row("K", "E00A0200", TS_RIM_CONDITION(c, rim::kK), "D00L28");
        row("S", "E00L2200", TS_RIM_CONDITION(c, rim::kS), "");
        row("F", "E00A0000", TS_RIM_CONDITION(c, rim::kForce), "D00L55");
        row("Fa", "E00A0000", TS_RIM_CONDITION(c, rim::kMoment), "D00L39");
        row("sigma", "E00A0200", TS_RIM_CONDITION(c, rim::kStress), "D00L28");
        row("K/S", "E00A0200", TS_RIM_CONDITION(c, rim::kAllowable), "D00L28");
    }
    page.show(destination, "B_DN0067");
}

void joint_page(FramePage& page, std::string_view destination, const std::string& heading) {
    page.bind("heading").text("W00L24", heading);
    for (const auto& [name, word] :
         {std::pair{"D", tsp::kJointOutside}, {"R", tsp::kOuterTubeRadius}, {"DJ", tsp::kJointMeanDiameter}})
        page.bind(name).value_unit("E00A4100", w(word), "D00L01");
    page.bind("p").value_unit("E00A4100", w(tsp::kJointPressure), pressure_label());
    page.bind("R/Di").value("E00L2200", w(tsp::kRadiusRatio));
    value_or_dash(page.bind("Dt/D1"), positive_or_nan(w(tsp::kBoltCircleRatio1)), "E00L2200",
                  w(tsp::kBoltCircleRatio1), "");
    page.bind("C3").value("E00L2200", w(tsp::kChartFactorC3));
    value_or_dash(page.bind("value"), positive_or_nan(w(tsp::kChartValue1)), "E00L2200", w(tsp::kChartValue1), "");
    page.bind("t").value_unit("E00A4100", w(tsp::kJointThickness), "D00L01");
    page.show(destination, "B_DN0044");
}

}  // namespace

void B_FXTSRD(std::string_view destination, std::int64_t /*unread*/, std::int64_t tubesheet, std::int64_t differs) {
    const std::string names[3] = {std::string(frame_material_name(w(tsp::kPlateMaterial)).view()),
                                  std::string(frame_material_name(w(tsp::kTubeMaterial)).view()),
                                  std::string(frame_material_name(w(tsp::kShellMaterial)).view())};
    const std::string heading(differs == 1 ? frame_component_name(tubesheet) : bvos_at(kTubesheetLabelOffset, 24));
    B_PAGHDR(1, -2);
    FramePage page;
    design_data_page(page, destination, heading, names);
    thickness_page(page, destination);
    B_PAGHDR(1, -2);
    thermal_page(page, destination);
    B_PAGHDR(1, -2);
    pressure_page(page, destination);
    ligament_page(page, destination, names);
    slenderness_page(page, destination);
    rim_page(page, destination);
    if (positive_or_nan(w(tsp::kJointMaterial))) {
        B_PAGHDR(1, -2);
        joint_page(page, destination, heading);
    }
}
