#include "report_sections/tubesheet_section/german_fixed_report.h"

#include <cmath>
#include <string>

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

bool positive_or_nan(float v) { return v > 0.0f || std::isnan(v); }

void design_data_page(FramePage& page, std::string_view destination, const std::string& heading,
                      const std::string (&names)[3]) {
    page.text("W00L24", heading);
    for (const std::string& name : names) page.text("W00L60", name);
    page.value("E00L1100", w(tsp::kDesignTemperature));
    // Room temperature: the run's, at which words 72 and 74 were taken.
    page.value("E00L1100", frame_ambient_temperature());
    page.label("D00L11");
    page.value("E00L1100", w(tsp::kPlateStrength));
    page.value("E00L1100", w(tsp::kPlateStrengthRoom));
    page.label("D00L34");
    page.value("E00L1100", w(tsp::kTubeStrength));
    page.value("E00L1100", w(tsp::kTubeStrengthRoom));
    page.label("D00L34");
    page.value("E00L2200", w(tsp::kSafetyFactor));
    page.value("E00L2200", w(tsp::kSafetyFactorTest));
    // Moduli are stored in millions of the unit.
    page.value("E00L0000", w(tsp::kShellModulus) * 1000000.0f);
    page.label("D00L34");
    page.value("E00L0000", w(tsp::kTubeModulus) * 1000000.0f);
    page.label("D00L34");
    for (auto [code, word] : {std::pair{"E00A4100", tsp::kShellOutside}, {"E00A4100", tsp::kShellWall},
                              {"E00A4200", tsp::kTubeOutside}, {"E00A4200", tsp::kTubeWall},
                              {"E00A4200", tsp::kTubeInside}, {"E00A4100", tsp::kPitch},
                              {"E00A4100", tsp::kShellInside}, {"E00A4100", tsp::kUntubedStrip}})
        page.value_unit(code, w(word), "D00L01");
    page.value("E00L0000", w(tsp::kTubeCount));
    page.show(destination, "B_DN0043");
}

void thickness_page(FramePage& page, std::string_view destination) {
    page.value_unit("E00A4200", w(tsp::kHoleThickness), "D00L01");
    page.value_unit("E00A1100", w(tsp::kThicknessInProgress), "D00L01");
    page.label("D00L33");
    for (int word : {tsp::kBucklingLoadDesign, tsp::kBucklingLoadTest, tsp::kForceDesign2, tsp::kForceTest2}) page.value("E00L0000", w(word));
    for (int word : {tsp::kJointLengthDesign, tsp::kJointLengthTest}) page.value("E00L4100", w(word));
    page.label("D00L01");
    for (int word : {tsp::kThicknessShellDesign, tsp::kThicknessShellTest}) page.value("E00L4100", w(word));
    page.label("D00L01");
    page.show(destination, "B_DN0001");
}

void thermal_page(FramePage& page, std::string_view destination) {
    page.value("E00L0000", w(tsp::kStayTubes));
    page.value_unit("E00A1100", w(tsp::kShellArea), "D00L03");
    page.value_unit("E00A1100", w(tsp::kStayTubeArea), "D00L03");
    page.label("D00L11");
    page.value("E00L4400", w(tsp::kShellExpansion));
    page.value("E00L4400", w(tsp::kTubeExpansion));
    page.label("D00L11");
    page.value("E00L1100", w(tsp::kShellMetalTemperature));
    page.value("E00L1100", w(tsp::kTubeMetalTemperature));
    page.value("E00L7700", std::fabs(w(tsp::kThermalStrain)));
    for (int word : {tsp::kThermalShell, tsp::kThermalTubes}) value_or_dash(page, std::fabs(w(word)) > 0.0f, "E00A2200", w(word), pressure_label());
    page.value("E00L1100", 100.0f * w(tsp::kThermalShare));
    page.show(destination, "B_DN0058");
}

void pressure_page(FramePage& page, std::string_view destination) {
    const float thermal = w(tsp::kThermalTubes);
    page.value_unit("E00A2200", w(tsp::kShellPressure), pressure_label());
    if (thermal > 0.0f) page.value_unit("E00A2200", thermal, pressure_label());
    else page.literal("S00L01-");
    page.value_unit("E00A2200", w(tsp::kTubePressure), pressure_label());
    if (thermal < 0.0f) page.value_unit("E00A2200", thermal, pressure_label());
    else page.literal("S00L01-");
    for (int word : {tsp::kThermalPressure, tsp::kShellPlusThermal, tsp::kThermalLessTube, tsp::kShellLessThermal, tsp::kShellTestPressure, tsp::kTubePlusThermal, tsp::kTubeTestPressure, tsp::kGoverningPressure}) page.value_unit("E00A2200", w(word), pressure_label());
    page.value_unit("E00A0000", w(tsp::kRolledLength), "D00L01");
    page.label("D00L01");
    page.value("E00L1100", w(tsp::kThicknessTubeDesign));
    page.value("E00L1100", w(tsp::kThicknessTubeTest));
    for (int word : {tsp::kAreaPerTube, tsp::kJointAreaWall, tsp::kJointAreaLimit}) page.value_unit("E00A1100", w(word), "D00L03");
    page.label("D00L33");
    for (int word : {tsp::kForceDesign1, tsp::kForceTest1, tsp::kForceDesign2, tsp::kForceTest2, tsp::kLargestForceDesign, tsp::kLargestForceTest}) page.value("E00L0000", w(word));
    page.label("D00L33");
    page.value("E00L0000", w(tsp::kJointStressDesign));
    page.value("E00L0000", w(tsp::kJointStressTest));
    page.label("D00L34");
    page.show(destination, "B_DN0059");
}

void ligament_page(FramePage& page, std::string_view destination, const std::string (&names)[3]) {
    page.value_unit("E00A4100", w(tsp::kBucklingLength), "D00L01");
    page.value("E00L4400", w(tsp::kPlateAreaFactor));
    page.value("E00L0000", w(tsp::kTubeInertia));
    page.value("E00L4400", TS_PARAMETER_RESULTS(rim::kOverride));
    page.value("E00L4400", TS_PARAMETER_RESULTS(rim::kRatio));
    const char* name_code = "W00L40";
    page.text(name_code, names[0]);
    page.text(name_code, names[1]);
    for (int word : {tsp::kTubeOutside, tsp::kTubeInside, tsp::kPitch}) page.value_unit("E00A4200", w(word), "D00L01");
    page.value("E00L4400", w(tsp::kLigamentEfficiency));
    for (int word : {tsp::kRatioOutsideInside, tsp::kStiffnessRatio, tsp::kStrengthRatio}) page.value("E00L3300", w(word));
    for (int word : {tsp::kEffectiveJointLength, tsp::kHoleThickness, tsp::kEffectiveHole}) page.value_unit("E00A4200", w(word), "D00L01");
    page.show(destination, "B_DN0038");
}

void slenderness_page(FramePage& page, std::string_view destination) {
    page.value("E00L1100", w(tsp::kSlenderness));
    page.value("E00L1100", w(tsp::kLimitSlenderness));
    page.show(destination, "B_DN0045");
}

// The rim check; a value the calculation did not form (0) shows "-".
void rim_page(FramePage& page, std::string_view destination) {
    auto row = [&page](std::string_view code, float v, std::string_view label) {
        value_or_dash(page, v != 0.0f, code, v, label);
    };
    for (int word : {rim::kOutside, rim::kHole, rim::kArm, rim::kThickness})
        row("E00A8100", TS_PARAMETER_RESULTS(word), "D00L01");
    row("E00A0000", TS_PARAMETER_RESULTS(rim::kModulus), "D00L06");
    for (int c = 1; c <= 2; ++c) {
        row("E00A2200", TS_RIM_CONDITION(c, rim::kTemperature), "D00L11");
        row("E00A0200", TS_RIM_CONDITION(c, rim::kK), "D00L28");
        row("E00L2200", TS_RIM_CONDITION(c, rim::kS), "");
        row("E00A0000", TS_RIM_CONDITION(c, rim::kForce), "D00L55");
        row("E00A0000", TS_RIM_CONDITION(c, rim::kMoment), "D00L39");
        row("E00A0200", TS_RIM_CONDITION(c, rim::kStress), "D00L28");
        row("E00A0200", TS_RIM_CONDITION(c, rim::kAllowable), "D00L28");
    }
    page.show(destination, "B_DN0067");
}

void joint_page(FramePage& page, std::string_view destination, const std::string& heading) {
    page.text("W00L24", heading);
    for (int word : {tsp::kJointOutside, tsp::kOuterTubeRadius, tsp::kJointMeanDiameter}) page.value_unit("E00A4100", w(word), "D00L01");
    page.value_unit("E00A4100", w(tsp::kJointPressure), pressure_label());
    page.value("E00L2200", w(tsp::kRadiusRatio));
    value_or_dash(page, positive_or_nan(w(tsp::kBoltCircleRatio1)), "E00L2200", w(tsp::kBoltCircleRatio1), "");
    page.value("E00L2200", w(tsp::kChartFactorC3));
    value_or_dash(page, positive_or_nan(w(tsp::kChartValue1)), "E00L2200", w(tsp::kChartValue1), "");
    page.value_unit("E00A4100", w(tsp::kJointThickness), "D00L01");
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
