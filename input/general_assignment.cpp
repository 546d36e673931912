#include "input/general_assignment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/assignment_messages.h"
#include "common/whole_number.h"

namespace {


// Input pressures are gauge values in psi, bar or kgf/cm2; the stress words of
// RUN_CONTROL hold them in psi, N/mm2 or kgf/mm2. The AD 2000 rules (design
// code 3) keep the input unit.
float stress_factor() {
    if (whole_number(DESIGN_CODE()) == 3) return 1.0f;
    if (RAW_INPUT(in::kInputUnitSystem) == 2.0f) return 0.1f;
    if (RAW_INPUT(in::kInputUnitSystem) == 3.0f) return 0.01f;
    return 1.0f;
}

// The per-unit-height weight of a fluid column, from its density:
// US lb/ft3 -> lb/in3 (psi per inch); SI kg/m3 -> N/mm3 (N/mm2 per mm) with
// g = 9.807 m/s2; metric kg/m3 -> kgf/mm3 (kgf/mm2 per mm).
struct Weights {
    float shell, tube, water;
};
Weights specific_weights(float shell_density, float tube_density) {
    Weights w{};
    const float units = RUN_UNITS();
    if (units > 1.0f && units != 2.0f) {
        w = {shell_density / 1e9f, tube_density / 1e9f, 1e-6f};
        ZDIMY(comp::kKettleShell) = 1000.0f;
    } else if (units == 2.0f) {
        w = {shell_density * 9.807f / 1e9f, tube_density * 9.807f / 1e9f, 9.807e-6f};
        ZDIMY(comp::kKettleShell) = 1000.0f;
    } else {
        w = {shell_density / 1728.0f, tube_density / 1728.0f, 0.03611111f};  // 62.4 / 1728
        ZDIMY(comp::kKettleShell) = 62.4f;
    }
    // A side without a density carries water.
    if (w.shell == 0.0f) w.shell = w.water;
    if (w.tube == 0.0f) w.tube = w.water;
    return w;
}

// The specific weights of the two sides' contents and of water in the run's
// units, kept in ZDIMY of the side slots.
Weights kept_specific_weights(float shell_density, float tube_density) {
    const Weights w = specific_weights(shell_density, tube_density);
    ZDIMY(slot::kShellSide) = w.shell;
    ZDIMY(slot::kTubeSide) = w.tube;
    ZDIMY(slot::kSideExtra) = w.water;
    return w;
}

// 7. Design for the test condition (ASME and EN): both sides at the test
// pressure (1.3, or 1.43 under the EN rules, times the design pressure
// unless a test pressure is given), at ambient temperature, no vacuum; `p`
// takes the pressures to the stress unit.
void design_for_test_condition(std::int64_t code_item, float ambient, float p) {
    B_MESSAG(asgmsg::kTestConditionDesign, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    const float test_factor = code_item == 4 ? 1.43f : 1.3f;
    ZTYP(slot::kShellSide) = test_factor * RAW_INPUT(in::kShellDesignPressure);
    if (ZMAT(slot::kShellSide) > 0.0f) ZTYP(slot::kShellSide) = ZMAT(slot::kShellSide);
    ZDIMG(slot::kTubesheetShellSide) = ZDIMG(slot::kTubesheetTubeSide) = ambient;
    ZMAT(slot::kTubesheetShellSide) = 0.0f;
    SS_EXTERNAL_PRESSURE() = 0.0f;
    SS_DESIGN_PRESSURE() = ZTYP(slot::kShellSide) * p;
    ZMAT(slot::kShellSide) = ZTYP(slot::kShellSide);
    ZNO(slot::kShellSide) = ZDIMQ(slot::kShellSide) = ambient;
    ZDIMD(slot::kShellSide) = ambient + 0.0001f;
    ZTYP(slot::kTubeSide) = test_factor * RAW_INPUT(in::kTubeSideDesignPressure);
    if (ZMAT(slot::kTubeSide) > 0.0f) ZTYP(slot::kTubeSide) = ZMAT(slot::kTubeSide);
    ZMAT(slot::kTubesheetTubeSide) = 0.0f;
    TS_EXTERNAL_PRESSURE() = 0.0f;
    TS_DESIGN_PRESSURE() = ZTYP(slot::kTubeSide) * p;
    ZMAT(slot::kTubeSide) = ZTYP(slot::kTubeSide);
    ZNO(slot::kTubeSide) = ZDIMQ(slot::kTubeSide) = ZDIMD(slot::kTubeSide) = ambient;
    ZTYP(slot::kTubesheetTubeSide) = ambient;
    RAW_INPUT(in::kLateralLoadBasis) = 2.0f;
    SS_TEST_PRESSURE() = SS_DIFFERENTIAL_PRESSURE() = SS_DESIGN_PRESSURE();
    TS_TEST_PRESSURE() = TS_DIFFERENTIAL_PRESSURE() = TS_DESIGN_PRESSURE();
}

// 8. The same conditions on both sides (a vessel without a bundle).
void same_conditions_both_sides() {
    ZTYP(slot::kTubeSide) = ZTYP(slot::kShellSide);
    TS_DESIGN_PRESSURE() = SS_DESIGN_PRESSURE();
    TS_DIFFERENTIAL_PRESSURE() = SS_DIFFERENTIAL_PRESSURE();
    ZMAT(slot::kTubesheetTubeSide) = ZMAT(slot::kTubesheetShellSide);
    TS_EXTERNAL_PRESSURE() = SS_EXTERNAL_PRESSURE();
    if (!(ZNO(slot::kTubeSide) > 0.0f)) ZNO(slot::kTubeSide) = ZNO(slot::kShellSide);
}

// Where one side's pressures stand: its end word (static head in ZDIML, the
// design pressure given in ZDIMN), its pressure word (the external pressure
// given in ZMAT) and its two input items.
struct SidePressureWords {
    int end;
    int pressure;
    std::int64_t design_item;
    std::int64_t external_item;
};

// One side's design pressure with its static head and its external pressure
// into the master words, and in stress units (factor p) into the run's
// words; returns the design pressure with the static head.
float side_pressures(const SidePressureWords& w, float static_head, float p, float& design, float& external) {
    ZDIML(w.end) = static_head;
    ZDIMN(w.end) = RAW_INPUT(w.design_item);
    const float pressure = RAW_INPUT(w.design_item) + static_head;
    design = pressure * p;
    ZMAT(w.pressure) = RAW_INPUT(w.external_item);
    external = RAW_INPUT(w.external_item) * p;
    return pressure;
}

// 3. Design temperatures, and the temperatures that go with the vacuum.
void design_temperatures() {
    ZNO(slot::kShellSide) = RAW_INPUT(in::kShellDesignTemperature);
    ZNO(slot::kTubeSide) = RAW_INPUT(in::kTubeSideDesignTemperature);
    ZDIMQ(slot::kShellSide) = INPUT_SPECIFIED(in::kShellVacuumTemperature) == 1.0f ? RAW_INPUT(in::kShellVacuumTemperature) : RAW_INPUT(in::kShellDesignTemperature);
    if (!(ZDIMQ(slot::kShellSide) > 0.0f)) ZDIMQ(slot::kShellSide) = RAW_INPUT(in::kShellDesignTemperature);
    ZDIMQ(slot::kTubeSide) = INPUT_SPECIFIED(in::kTubeSideVacuumTemperature) == 1.0f ? RAW_INPUT(in::kTubeSideVacuumTemperature) : RAW_INPUT(in::kTubeSideDesignTemperature);
    if (!(ZDIMQ(slot::kTubeSide) > 0.0f)) ZDIMQ(slot::kTubeSide) = RAW_INPUT(in::kTubeSideDesignTemperature);
}

// 10. Corrosion (marked items: -1 is an explicit zero), radiography,
// heat treatment, material standard.
void corrosion_and_standards(std::int64_t design_code) {
    ZDIMA(slot::kShellSide) = RAW_INPUT(in::kShellCorrosionAllowance);
    ZDIMA(slot::kTubeSide) = RAW_INPUT(in::kTubeSideCorrosionAllowance);
    ZDIMB(slot::kShellSide) = RAW_INPUT(in::kShellRadiography);
    if (!(RAW_INPUT(in::kShellRadiography) > 0.0f) && design_code != 2) ZDIMB(slot::kShellSide) = 2.0f;
    ZDIMB(slot::kTubeSide) = RAW_INPUT(in::kTubeSideRadiography);
    if (!(RAW_INPUT(in::kTubeSideRadiography) > 0.0f) && design_code != 2) ZDIMB(slot::kTubeSide) = 2.0f;
    ZDIME(slot::kShellSide) = RAW_INPUT(in::kShellPostWeldHeatTreatment);
    ZDIME(slot::kTubeSide) = RAW_INPUT(in::kTubeSidePostWeldHeatTreatment);
    MATERIAL_STANDARD() = RAW_INPUT(in::kMaterialStandard);
    if (!(MATERIAL_STANDARD() > 0.0f)) MATERIAL_STANDARD() = DESIGN_CODE() == 4.0f ? 5.0f : DESIGN_CODE();
}

// 11. Further copies.
void further_copies(float p) {
    ZDIMA(comp::kFrontTubesheet) = RAW_INPUT(in::kDifferentialDesign);
    ZDIMA(cmw::kDifferentialDesignPressure) = RAW_INPUT(in::kDifferentialDesignPressure) * p;
    ZDIMM(cmw::kShellDifferentialPressure) = RAW_INPUT(in::kShellDifferentialPressure) * p;
    ZDIMM(cmw::kTubeDifferentialPressure) = RAW_INPUT(in::kTubeSideDifferentialPressure) * p;
    ZDIMC(slot::kExchanger) = RAW_INPUT(in::kVesselOrientation) > 0.0f ? RAW_INPUT(in::kVesselOrientation) : 1.0f;
    if (RAW_INPUT(in::kTemaClass) == 3.0f) {
        if (RAW_INPUT(in::kShellFlangeOption) != 1.0f) RAW_INPUT(in::kShellFlangeOption) = 2.0f;
        if (RAW_INPUT(in::kTubeSideFlangeOption) != 1.0f) RAW_INPUT(in::kTubeSideFlangeOption) = 2.0f;
    }
    if (RAW_INPUT(in::kShellFlangeOption) > 0.0f) ZOD(slot::kExchanger) = RAW_INPUT(in::kShellFlangeOption);
    if (RAW_INPUT(in::kTubeSideFlangeOption) > 0.0f) ZOD(slot::kExchanger) = RAW_INPUT(in::kTubeSideFlangeOption);
    ZDIMD(slot::kShellSideMore) = RAW_INPUT(in::kShellMillTolerance);
    ZDIMD(slot::kTubeSideMore) = RAW_INPUT(in::kTubeSideMillTolerance);
    ZDIMA(slot::kSideExtra) = RAW_INPUT(in::kFittingDistanceFirst);
    ZDIMB(slot::kSideExtra) = RAW_INPUT(in::kFittingDistanceSecond);
    ZDIMC(slot::kSideExtra) = RAW_INPUT(in::kFittingDistanceThird);
    ZDIMD(slot::kSideExtra) = RAW_INPUT(in::kFittingDistanceFourth);
    ZDIMH(comp::kFrontTubesheetBolting) = RAW_INPUT(in::kBoltingOption);
    ZDIMF(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubesheetTubeSideWord108);
    ZDIMH(comp::kFrontPassPartition) = RAW_INPUT(in::kFrontPartitionGasketH);
    ZDIMH(comp::kRearPassPartition) = RAW_INPUT(in::kRearPartitionGasketH);
    ZDIMG(comp::kFrontPassPartition) = RAW_INPUT(in::kFrontPartitionGasketG);
    ZDIMG(comp::kRearPassPartition) = RAW_INPUT(in::kRearPartitionGasketG);
    if (RAW_INPUT(in::kFrontPartitionThickness) > 0.0f) ZTKS(comp::kFrontPassPartition) = ZDIMN(comp::kFrontPassPartition) = RAW_INPUT(in::kFrontPartitionThickness);
    if (RAW_INPUT(in::kRearPartitionThickness) > 0.0f) ZTKS(comp::kRearPassPartition) = ZDIMN(comp::kRearPassPartition) = RAW_INPUT(in::kRearPartitionThickness);
}

// 12. Weights: empty, full (shell-side plus tube-side contents) and bundle.
void given_weights() {
    if (RAW_INPUT(in::kEmptyWeight) > 0.0f) ZNO(slot::kExchanger) = RAW_INPUT(in::kEmptyWeight);
    if (RAW_INPUT(in::kOperatingWeight) > 0.0f) {
        ZDIMA(slot::kExchanger) = RAW_INPUT(in::kOperatingWeight);
    } else if (RAW_INPUT(in::kSaddleReactionFirst) > 0.0f && RAW_INPUT(in::kSaddleReactionSecond) > 0.0f) {
        ZDIMA(slot::kExchanger) = RAW_INPUT(in::kSaddleReactionFirst) + RAW_INPUT(in::kSaddleReactionSecond);
    }
    if (RAW_INPUT(in::kBundleWeight) > 0.0f) ZDIMB(slot::kExchanger) = RAW_INPUT(in::kBundleWeight);
}

// 13. Selector: the standard label record's default, then the input.
void tubesheet_selector() {
    if (RUN_CONTROL(rc::kExchangerSelectorDefault) > 0.0f) ZDIMI(slot::kExchanger) = RUN_CONTROL(rc::kExchangerSelectorDefault);
    if (RAW_INPUT(in::kTubesheetCalculation) > 0.0f) ZDIMI(slot::kExchanger) = RAW_INPUT(in::kTubesheetCalculation);
    if (!(ZDIMI(slot::kExchanger) > 0.0f)) ZDIMI(slot::kExchanger) = 1.0f;
    if (RAW_INPUT(in::kDoubleTubesheetType) >= 2.0f) ZDIMI(slot::kExchanger) = 2.0f;
}

// 14. Impingement plate type.
void impingement_plate_type() {
    const float plate = RAW_INPUT(in::kImpingementProtection);
    ZTYP(comp::kImpingementPlate) = plate == 2.0f ? 3.0f : plate == 3.0f ? 2.0f : plate == 4.0f ? 3.0f : plate == 5.0f ? 2.0f : plate;
}

// 15. The pass deviation in percent; 100 when the default is asked for and
// the input does not give it.
void pass_deviation() {
    ZDIMJ(comp::kBaffles) = RAW_INPUT(in::kPassDeviationPercent);
    if (RAW_INPUT(in::kDeviationDefault) > 0.0f && INPUT_SPECIFIED(in::kPassDeviationPercent) != 1.0f) ZDIMJ(comp::kBaffles) = 100.0f;
}

// 16. Arrangement of the front (location 2) and rear (location 8) head
// nozzles, unless the input gives it: a pair at 0 and 180 degrees gives 1,
// a pair at 90 and 270 degrees gives 2.
void head_nozzle_arrangement() {
    ZDIMR(comp::kFrontPassPartition) = ZDIMR(comp::kRearPassPartition) = RAW_INPUT(in::kNozzleArrangement);
    if (INPUT_SPECIFIED(in::kNozzleArrangement) != 1.0f) {
        bool front[4] = {false, false, false, false};  // 0, 180, 90, 270 degrees
        bool rear[4] = {false, false, false, false};
        const float angles[4] = {0.0f, 180.0f, 90.0f, 270.0f};
        for (int k = 1; k <= 10; ++k) {
            const float location = RAW_INPUT(1870 + k);
            const float angle = RAW_INPUT(1885 + k);
            for (int a = 0; a < 4; ++a) {
                if (angle != angles[a]) continue;
                if (location == 2.0f) front[a] = true;
                if (location == 8.0f) rear[a] = true;
            }
        }
        if (front[0] && front[1]) ZDIMR(comp::kFrontPassPartition) = 1.0f;
        if (front[2] && front[3]) ZDIMR(comp::kFrontPassPartition) = 2.0f;
        if (rear[0] && rear[1]) ZDIMR(comp::kRearPassPartition) = 1.0f;
        if (rear[2] && rear[3]) ZDIMR(comp::kRearPassPartition) = 2.0f;
    }
}

// 17. Last copies.
void last_copies() {
    ZDIMD(comp::kLongitudinalBaffle) = RAW_INPUT(in::kLongBaffleWordD);
    ZTYP(comp::kRearEndFlange) = RAW_INPUT(in::kRearFlangeType);
    if (!(RAW_INPUT(in::kRearFlangeType) > 0.0f) && RAW_INPUT(in::kRearEndCode) == 5.0f && RAW_INPUT(in::kTubePasses) <= 1.0f) ZTYP(comp::kRearEndFlange) = 2.0f;
    if (RAW_INPUT(in::kAsmeDivision) == 2.0f) RAW_INPUT(in::kDivision2Saddle) = RAW_INPUT(in::kDivision2Materials) = 2.0f;  // ASME Division 2
    const int code_items[7] = {3406, 3410, 3405, 3411, 3407, 3408, 3409};
    for (int k = 0; k < 7; ++k) ZDIMN(comp::kFrontTubesheetGasket + k) = RAW_INPUT(code_items[k]);
    RAW_INPUT(in::kRearFlangeType) = ZTYP(comp::kRearEndFlange);
}

}  // namespace

void B_ASGGEN() {
    const float ambient = RAW_INPUT(in::kInputUnitSystem) < 2.0f ? 70.0f : 20.0f;  // F or C
    const std::int64_t code_item = whole_number(RAW_INPUT(in::kDesignCode));         // 0 when not given

    // 1. Design code.
    DESIGN_CODE() = RAW_INPUT(in::kDesignCode) > 0.0f ? RAW_INPUT(in::kDesignCode) : 1.0f;
    if (!(CODE_FAMILY() > 0.0f)) CODE_FAMILY() = DESIGN_CODE();
    const std::int64_t design_code = whole_number(DESIGN_CODE());
    const float p = stress_factor();

    // 2. TEMA class (9 stands for "no class") and the run option.
    TEMA_CLASS() = RAW_INPUT(in::kTemaClass);
    if (TEMA_CLASS() == 9.0f) TEMA_CLASS() = 4.0f;
    if (!(TEMA_CLASS() > 0.0f)) TEMA_CLASS() = 1.0f;
    ZDIMH(slot::kExchanger) = RAW_INPUT(in::kRunOption) > 0.0f ? RAW_INPUT(in::kRunOption) : 1.0f;

    // 3.
    design_temperatures();

    // 4. Densities (inlet and outlet of each side) and the static-head gradients.
    for (int k = 0; k < 4; ++k) ZDIML(slot::kShellSide + k) = RAW_INPUT(172 + k);
    float shell_density = (RAW_INPUT(in::kShellInletDensity) + RAW_INPUT(in::kShellOutletDensity)) / 2.0f;
    if (RAW_INPUT(in::kShellCode) == 6.0f) shell_density = std::max(RAW_INPUT(in::kShellInletDensity), RAW_INPUT(in::kShellOutletDensity));  // a kettle holds its liquid
    const float tube_density = (RAW_INPUT(in::kTubeSideInletDensity) + RAW_INPUT(in::kTubeSideOutletDensity)) / 2.0f;
    ZDIMK(comp::kKettleShell) = tube_density;
    ZDIMK(comp::kKettleReducer) = shell_density;
    const Weights w = kept_specific_weights(shell_density, tube_density);
    const bool shell_head = RAW_INPUT(in::kShellStaticHead) == 2.0f;
    const bool tube_head = RAW_INPUT(in::kTubeSideStaticHead) == 2.0f;
    // Static head per unit of height in the input pressure unit.
    const float shell_gradient = shell_head ? w.shell / p : 0.0f;
    const float tube_gradient = tube_head ? w.tube / p : 0.0f;

    // 5. Liquid heights: a vertical unit (layout code above 1) stands 1.25
    // tube lengths (or shell lengths) high; a horizontal one holds the shell's
    // diameter, the shell side of a kettle the kettle's.
    if (RAW_INPUT(in::kVesselOrientation) > 1.0f) {
        const float height = 1.25f * (RAW_INPUT(in::kTubeLength) > 0.0f ? RAW_INPUT(in::kTubeLength) : RAW_INPUT(in::kShellLength));
        ZDIMM(comp::kShellSideEnds) = ZDIMM(comp::kTubeSideEnds) = height;
    } else {
        const float height = RAW_INPUT(in::kShellOutsideDiameter) > 0.0f ? RAW_INPUT(in::kShellOutsideDiameter) : RAW_INPUT(in::kShellInsideDiameter);
        const float kettle = RAW_INPUT(in::kKettleOutsideDiameter) > 0.0f ? RAW_INPUT(in::kKettleOutsideDiameter) : RAW_INPUT(in::kKettleInsideDiameter);
        ZDIMM(comp::kShellSideEnds) = ZDIMM(comp::kTubeSideEnds) = height;
        if (kettle > 0.0f) ZDIMM(comp::kShellSideEnds) = kettle;
    }

    // 6. Design pressures with static head, and the stress-unit words.
    float shell_static = shell_gradient * ZDIMM(comp::kShellSideEnds);
    float tube_static = tube_gradient * ZDIMM(comp::kTubeSideEnds);
    if (RAW_INPUT(in::kShellStaticHeadGiven) > 0.0f) shell_static = RAW_INPUT(in::kShellStaticHeadGiven);
    if (RAW_INPUT(in::kTubeSideStaticHeadGiven) > 0.0f) tube_static = RAW_INPUT(in::kTubeSideStaticHeadGiven);
    if (!shell_head) shell_static = 0.0f;
    if (!tube_head) tube_static = 0.0f;
    const float shell_pressure = side_pressures({comp::kShellSideEnds, slot::kTubesheetShellSide, in::kShellDesignPressure, in::kShellExternalPressure},
                                                shell_static, p, SS_DESIGN_PRESSURE(), SS_EXTERNAL_PRESSURE());
    const float tube_pressure =
        side_pressures({comp::kTubeSideEnds, slot::kTubesheetTubeSide, in::kTubeSideDesignPressure, in::kTubeSideExternalPressure}, tube_static, p,
                       TS_DESIGN_PRESSURE(), TS_EXTERNAL_PRESSURE());
    const float difference_scale = design_code == 3 ? 0.1f : 1.0f;
    SS_DIFFERENTIAL_PRESSURE() = (SS_DESIGN_PRESSURE() + std::fabs(TS_EXTERNAL_PRESSURE())) * difference_scale;
    TS_DIFFERENTIAL_PRESSURE() = (TS_DESIGN_PRESSURE() + std::fabs(SS_EXTERNAL_PRESSURE())) * difference_scale;
    ZMAT(slot::kShellSide) = RAW_INPUT(in::kShellTestPressure);
    SS_TEST_PRESSURE() = RAW_INPUT(in::kShellTestPressure) * p;
    ZMAT(slot::kTubeSide) = RAW_INPUT(in::kTubeSideTestPressure);
    TS_TEST_PRESSURE() = RAW_INPUT(in::kTubeSideTestPressure) * p;
    ZDIMG(slot::kTubesheetShellSide) = RAW_INPUT(in::kShellFlangeTemperature);
    ZDIMG(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubeSideFlangeTemperature);
    ZTYP(slot::kShellSide) = shell_pressure;
    ZTYP(slot::kTubeSide) = tube_pressure;

    // 7. Design for the test condition.
    if (RAW_INPUT(in::kTestConditionDesign) == 2.0f && (code_item == 1 || code_item == 4)) design_for_test_condition(code_item, ambient, p);

    // 8. The same conditions on both sides (a vessel without a bundle).
    if (RAW_INPUT(in::kSameConditionsBothSides) == 2.0f) same_conditions_both_sides();

    // 9. Each side's pressure less the other side's vacuum.
    ZDIMH(slot::kShellSide) = ZTYP(slot::kShellSide);
    ZDIMH(slot::kTubeSide) = ZTYP(slot::kTubeSide);
    if (ZMAT(slot::kTubesheetTubeSide) != 0.0f) ZDIMH(slot::kShellSide) = ZTYP(slot::kShellSide) - ZMAT(slot::kTubesheetTubeSide);
    if (ZMAT(slot::kTubesheetShellSide) != 0.0f) ZDIMH(slot::kTubeSide) = ZTYP(slot::kTubeSide) - ZMAT(slot::kTubesheetShellSide);
    SS_VACUUM() = ZMAT(slot::kTubesheetShellSide);
    TS_VACUUM() = ZMAT(slot::kTubesheetTubeSide);

    // 10-17, each a step of its own below.
    corrosion_and_standards(design_code);
    further_copies(p);
    given_weights();
    tubesheet_selector();
    impingement_plate_type();
    pass_deviation();
    head_nozzle_arrangement();
    last_copies();
}

void B_ASGFHD() {
    if (RAW_INPUT(in::kFrontEndCode) != 5.0f) return;
    // Front end 5 is built only as a one-pass-shell U-tube exchanger.
    if (!(RAW_INPUT(in::kRearEndCode) == 7.0f && RAW_INPUT(in::kShellCode) == 1.0f && RAW_INPUT(in::kFrontHeadCylinder) == 2.0f && RAW_INPUT(in::kFrontTubesheetWelded) == 1.0f))
        B_MESSAG(asgmsg::kFrontEndFiveOverride, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    RAW_INPUT(in::kRearEndCode) = 7.0f;
    RAW_INPUT(in::kShellCode) = 1.0f;
    RAW_INPUT(in::kFrontHeadCylinder) = 2.0f;
    RAW_INPUT(in::kFrontTubesheetWelded) = 1.0f;
    if (RAW_INPUT(in::kTubePasses) < 2.0f) {
        RAW_INPUT(in::kTubePasses) = 2.0f;
        ZDIMC(slot::kTubeSide) = 2.0f;  // tube-side passes
    }
    EXCHANGER_TYPE() = static_cast<float>(exch::kUTube);
    // No rear tubesheet, rear head cylinder, shell-cover cylinder, front
    // tubesheet flange or its gasket.
    for (int component : {12, 3, 4, 17, 31}) ZMAT(component) = 0.0f;
}

void B_ASGFAC() {
    if (RAW_INPUT(in::kDesignCode) == 3.0f) {
        if (RAW_INPUT(in::kShellFlangeKind) > 1.0f) RAW_INPUT(in::kShellFlangeKind) = 1.0f;
        if (RAW_INPUT(in::kTubeSideFlangeKind) > 1.0f) RAW_INPUT(in::kTubeSideFlangeKind) = 1.0f;
    }
    ZDIMO(comp::kTubes) = RAW_INPUT(in::kTubesArray20Copy);
    ZDIMI(comp::kFrontTubesheetBolting) = RAW_INPUT(in::kBodyFlangeBoltKind);
    ZDIMI(slot::kTubesheetShellSide) = RAW_INPUT(in::kShellWeldCategory);
    ZDIMI(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubeSideWeldCategory);
    // Shell-side and tube-side factors, two items per slot.
    const int slots[9] = {181, 182, 183, 185, 188, 189, 190, 191, 192};
    const int first_items[9] = {55, 57, 59, 63, 65, 67, 69, 71, 73};
    for (int k = 0; k < 9; ++k) {
        ZDIMI(slots[k]) = RAW_INPUT(first_items[k]);
        ZDIMJ(slots[k]) = RAW_INPUT(first_items[k] + 1);
    }

    // Test-pressure ratio of each side: the given test pressure over the
    // design pressure, else the factor given, else 1.43. A design pressure of
    // 0 leaves nothing to divide by: the factor stands and the input is named.
    struct Side {
        MasterArray factors;
        int side_slot;
        int factor_item;
        int pressure_item;
    };
    for (const Side& s : {Side{ZDIMI, 124, 61, 7}, Side{ZDIMJ, 125, 62, 8}}) {
        float& ratio = s.factors(184);
        ratio = RAW_INPUT(s.factor_item);
        if (ZMAT(s.side_slot) > 0.0f) {
            if (ZTYP(s.side_slot) != 0.0f) {
                ratio = ZMAT(s.side_slot) / ZTYP(s.side_slot);
            } else {
                const float saved = CURRENT_COMPONENT();
                CURRENT_COMPONENT() = static_cast<float>(s.side_slot);
                B_MESSAG(msg::kZeroDivisorInput, msg::kWarning, 0, 0, 0, static_cast<float>(s.pressure_item),
                         RAW_INPUT(s.pressure_item), 0.0f, 0.0f);
                CURRENT_COMPONENT() = saved;
            }
        }
        if (ratio == 0.0f) ratio = 1.43f;
    }
}

void specific_weights_in_run_units() {
    kept_specific_weights(ZDIMK(comp::kKettleReducer), ZDIMK(comp::kKettleShell));
}
