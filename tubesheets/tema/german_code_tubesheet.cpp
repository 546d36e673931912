#include "services/loop_codes.h"
#include "tubesheets/tema/german_code_tubesheet.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/metric_rule_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_parameter_section.h"
#include "common/tubesheet_flange_link.h"
#include "common/tubesheet_rim_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "expansion_joints/german_code_joint.h"
#include "flanges/flange_sections.h"
#include "materials/design_basis.h"
#include "materials/design_factors.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "tubesheets/tema/german_code_charts.h"
#include "tubesheets/tema/german_code_parameters.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kMega = 1.0e6f;
// B5 writes p S / (10 K) with p in bar and K in N/mm2; the rule runs in those
// units in every unit system, so the divisor is always 10.
constexpr float kU = 10.0f;
constexpr float kRoomC = 20.0f;       // reference temperature of the thermal strain
constexpr float kMinRollMm = 12.0f;   // rolled length bounds
constexpr float kMaxRollMm = 40.0f;
constexpr float kStrainLimit = 0.0005f;
constexpr float kLigamentChange = 0.0001f;
constexpr int kLigamentRepeats = 10;  // per call, over all material passes
constexpr float kDefaultJointMaterial = 3049.0f;

// The joint's material when none is given: the AD 2000 default plate under
// that code family; under the others the design code's own plate default (the
// shell's row), so that an ASME run never looks up an AD 2000 number.
float default_joint_material() {
    if (CODE_FAMILY() == 3.0f) return kDefaultJointMaterial;
    std::int64_t material = 0;
    B_DEFVAL(1, material, DESIGN_CODE());
    return material > 0 ? static_cast<float>(material) : kDefaultJointMaterial;
}

enum class Q { kNone, kLength, kArea, kFourth, kStress, kPressure, kForce, kTemperature, kDelta, kPerDegree };

float factor(Q q) {
    const float mm = metric_rule::to_mm();
    switch (q) {
        case Q::kLength: return mm;
        case Q::kArea: return mm * mm;
        case Q::kFourth: return mm * mm * mm * mm;
        case Q::kStress: return metric_rule::to_n_per_mm2();
        case Q::kPressure: return metric_rule::side_pressure_to_bar();
        case Q::kForce: return metric_rule::to_newton();
        case Q::kDelta: return metric_rule::to_kelvin_difference();
        case Q::kPerDegree: return 1.0f / metric_rule::to_kelvin_difference();
        default: return 1.0f;
    }
}
float to_rule(Q q, float run) { return q == Q::kTemperature ? metric_rule::to_celsius(run) : run * factor(q); }
float to_run(Q q, float rule) { return q == Q::kTemperature ? metric_rule::from_celsius(rule) : rule / factor(q); }

Q parameter_quantity(int k) {
    switch (k) {
        case 1: case 2: case 3: case 4: return Q::kPressure;
        case 5: case 6: case 7: case 8: case 20: case 21: case 22: case 23: return Q::kStress;
        case 16: case 17: case 18: case 19: case 25: case 27: case 29: case 30: case 31: case 32: case 33: case 39:
        case 48: case 49: case 50: case 51: case 53: case 54: case 56: case 58: case 60: case 63: case 67: case 68:
        case 69:
            return Q::kLength;
        case 36: case 37: case 40: case 41: case 62: return Q::kTemperature;
        case 45: case 46: return Q::kPerDegree;
        default: return Q::kNone;
    }
}

Q record_quantity(int word) {
    const int r = (word - 1) / 100 + 1, w = (word - 1) % 100 + 1;
    if (r == 1) {
        switch (w) {
            case 10: case 11: case 18: case 19: case 20: case 21: case 22: case 23: case 25: case 29: case 30:
            case 31: case 32: case 35: case 50: case 51: case 75: case 76: case 91:
                return Q::kLength;
            case 26: case 82: case 83: case 90: return Q::kArea;
            case 79: return Q::kFourth;
            case 2: case 16: case 17: case 27: case 28: case 71: case 72: case 73: case 74: case 77: case 78: case 86:
                return Q::kStress;
            case 36: case 43: case 44: case 87: case 88: case 89: case 92: return Q::kPressure;
            case 47: case 48: case 54: case 55: case 59: case 60: case 61: case 62: case 63: case 64: case 65:
            case 66: case 67: case 68: case 69: case 70: case 98: case 99:
                return Q::kForce;
            case 40: case 41: return Q::kDelta;
            case 84: case 85: return Q::kPerDegree;
            default: return Q::kNone;
        }
    }
    if (r == 2) {
        if (w >= 5 && w <= 9) return Q::kLength;
        if (w == 1 || w == 2) return Q::kForce;
        if (w == 14 || w == 15) return Q::kArea;
        return Q::kNone;
    }
    if (w == 1 || (w >= 8 && w <= 12)) return Q::kLength;
    if (w >= 2 && w <= 5) return Q::kStress;
    if (w >= 13 && w <= 15) return Q::kPressure;
    return Q::kNone;
}

// Records 1 to 3 up to word 3.15 in the rule's units; words 3.76-3.100 are
// the expansion joint's and stay where B_EJSETUP writes them. Only words
// written here go back.
constexpr int kLastOwnWord = 215;
struct Record {
    float v[kLastOwnWord + 1] = {};
    bool written[kLastOwnWord + 1] = {};
    float get(int word) const { return v[word]; }
    void put(int word, float value) {
        v[word] = value;
        written[word] = true;
    }
    void store() const {
        for (int word = 1; word <= kLastOwnWord; ++word)
            if (written[word]) COMPONENT_RECORD(word) = to_run(record_quantity(word), v[word]);
    }
};

// Parameter words P1..P75 in the rule's units.
struct Parameters {
    float v[tsin::kWords + 1] = {};
    float& operator()(int k) { return v[k]; }
    void load() {
        for (int k = 1; k <= tsin::kWords; ++k) v[k] = to_rule(parameter_quantity(k), FLANGE_INPUT(k));
    }
    void store(int k) const { FLANGE_INPUT(k) = to_run(parameter_quantity(k), v[k]); }
};

// The answer of a look-up of the run's material data, at a run temperature.
float look(std::int64_t kind, float material, float run_temperature) {
    float at = run_temperature;
    B_MATPRP(kind, material, at, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(1);
}

float up(float count) { return B_ROUND(count, 1.0f, 1.0f); }
float chart(float x1, float x2) {
    float c = 0.0f;
    B_TSCFAC(x1, x2, c);
    return c;
}
void warn(std::int64_t number, std::int64_t i1, std::int64_t i2, float r1 = 0.0f, float r2 = 0.0f) {
    B_MESSAG(number, msg::kWarning, i1, i2, 0, r1, r2, 0.0f, 0.0f);
}

// The words of one side of the plate: its cover and gasket inputs, and the
// ratio and chart value it records.
struct SideWords {
    int unflanged, cover_outside, cover_wall, gasket;
    int radius_ratio, chart_value;
};
constexpr SideWords kTubeSideWords{tsin::kTubeSideUnflanged, tsin::kHeadOutside, tsin::kHeadWall, tsin::kTubeGasket,
                                   tsp::kRadiusRatio1, tsp::kChartValue1};
constexpr SideWords kShellSideWords{tsin::kShellSideUnflanged, tsin::kShellOutside, tsin::kShellWall,
                                    tsin::kShellGasket, tsp::kRadiusRatio2, tsp::kChartValue2};

struct Calculation {
    Parameters P;
    Record R;
    int kind = 0;
    float component = 11.0f;
    // Unit factors and the run's room temperature of the look-ups.
    float mm = 1.0f, stress = 1.0f, per_degree = 1.0f;
    float theta0 = 20.0f;
    float tube_temperature = 0.0f;  // run degrees, P41
    // Materials values (rule units) and the working values of a pass.
    float S = 0, S1 = 0, SR = 0, SR1 = 0;
    float K = 0, K20 = 0, KR = 0, KR20 = 0, EP = 0, ER = 0, ER20 = 0, EM = 0;
    float FK = 0, FK20 = 0, v = 0, s = 0, nA = 0;
    float C1 = 0, C2 = 0, D1 = 0, D2 = 0, CH1 = 0, CH2 = 0;
    float sJ = 0, lW = 0;
    int ligament_repeats = 0;
    float previous_v = 0;
    bool joint = false;

    void set_up();
    void materials();
    void sections_and_buckling();
    void ligament_and_sides();
    bool side_basis(const SideWords& side, float radius, float& C, float& D, float& CH);
    void plate_kinds_1_2();
    void stay_tubes();
    void thermal_and_pressure();
    void fixed_thickness();
    void expansion_joint();
    void rolled_joint();
    bool ligament_update();
    void flange_ring() const;
};

void Calculation::set_up() {
    mm = metric_rule::to_mm();
    stress = metric_rule::to_n_per_mm2();
    per_degree = 1.0f / metric_rule::to_kelvin_difference();
    theta0 = metric_rule::us_run() ? 70.0f : 20.0f;
    component = CURRENT_COMPONENT() == 0.0f ? 11.0f : CURRENT_COMPONENT();
    P.load();
    kind = whole_int(P(tsin::kKind));
    P(tsin::kTubeRadius) = P(tsin::kStayRingRadius) = P(tsin::kOuterTubeRadius);
    // Materials of groups 6 and 10 take the design safety factor 1.
    look(prop::kGeneral, FLANGE_INPUT(tsin::kPlateMaterial), FLANGE_INPUT(tsin::kDesignTemperature));
    const int group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    if (group == 6 || group == 10) P(tsin::kSafetyFactor) = P(tsin::kTubeSafetyFactor) = 1.0f;
}

void Calculation::materials() {
    const float th = FLANGE_INPUT(tsin::kDesignTemperature);  // run degrees for the look-ups
    tube_temperature = RAW_INPUT(in::kTubesDesignTemperature) > 0.0f ? RAW_INPUT(in::kTubesDesignTemperature) : std::max(RAW_INPUT(in::kShellDesignTemperature), RAW_INPUT(in::kTubeSideDesignTemperature));
    P(tsin::kTubeTemperature) = metric_rule::to_celsius(tube_temperature);
    P(tsin::kTubeStrength) = P(tsin::kTubeModulus) = 0.0f;
    const float plate = P(tsin::kPlateMaterial), shell = P(tsin::kShellMaterial), tube = P(tsin::kTubeMaterial);
    K = P(tsin::kPlateStrength) > 0.0f ? P(tsin::kPlateStrength) : look(prop::kAllowable, plate, th) * stress;
    // The room-temperature strengths are those of the test condition: the
    // yield strength where kind 5 is an allowable stress.
    K20 = P(tsin::kPlateStrengthRoom) > 0.0f
              ? P(tsin::kPlateStrengthRoom)
              : test_strength_or(plate, theta0, look(prop::kAllowable, plate, theta0)) * stress;
    KR = look(prop::kAllowable, tube, tube_temperature) * stress;
    KR20 = P(tsin::kTubeStrengthRoom) > 0.0f
               ? P(tsin::kTubeStrengthRoom)
               : test_strength_or(tube, theta0, look(prop::kAllowable, tube, theta0)) * stress;
    EP = P(tsin::kPlateModulus) > 0.0f ? P(tsin::kPlateModulus) : look(prop::kModulus, plate, th) * stress;
    EM = P(tsin::kShellModulus) > 0.0f ? P(tsin::kShellModulus) : look(prop::kModulus, shell, th) * stress;
    ER = look(prop::kModulus, tube, tube_temperature) * stress;
    ER20 = P(tsin::kTubeModulusRoom) > 0.0f ? P(tsin::kTubeModulusRoom) : look(prop::kModulus, tube, theta0) * stress;
    R.put(tsp::kPlateStrength, K);
    R.put(tsp::kPlateStrengthRoom, K20);
    R.put(tsp::kTubeStrength, KR);
    R.put(tsp::kTubeStrengthRoom, KR20);
    R.put(tsp::kPlateModulus, EP);
    R.put(tsp::kShellModulus, EM);
    R.put(tsp::kTubeModulus, ER);
    R.put(tsp::kTubeModulusRoom, ER20);
    S = P(tsin::kSafetyFactor);
    S1 = P(tsin::kSafetyFactorTest);
    SR = P(tsin::kTubeSafetyFactor);
    SR1 = P(tsin::kTubeSafetyFactorTest);
}

void Calculation::sections_and_buckling() {
    const float Da = P(tsin::kShellOutside), sM = P(tsin::kShellWall), t = P(tsin::kPitch), da = P(tsin::kTubeOutside),
                sR = P(tsin::kTubeWall), di = P(tsin::kTubeInside), LK = P(tsin::kBucklingLength);
    nA = up(2.0f * kPi * (Da - 2.0f * P(tsin::kShellWallBore) - 2.0f * t) / t);
    if (P(tsin::kGivenStayTubes) > 0.0f) nA = P(tsin::kGivenStayTubes);
    R.put(tsp::kStayTubes, nA);
    const float AM = kPi / 4.0f * (Da * Da - (Da - 2.0f * sM) * (Da - 2.0f * sM));
    const float AR = kPi * nA * (da * da - (da - 2.0f * sR) * (da - 2.0f * sR)) / 4.0f;
    const float IR = 0.049f * (da * da * da * da - di * di * di * di);
    R.put(tsp::kShellArea, AM);
    R.put(tsp::kStayTubeArea, AR);
    R.put(tsp::kTubeInertia, IR);
    // Euler buckling of one tube with the safety factor 3; inelastic below
    // the limiting slenderness (B5, tubes as stays).
    FK = kPi * kPi * ER * IR * kMega / (3.0f * LK * LK);
    FK20 = kPi * kPi * ER20 * IR * kMega / (3.0f * LK * LK);
    R.put(tsp::kTubeAllowable, KR / SR);
    R.put(tsp::kTubeAllowableTest, KR20 / SR1);
    const float lambda = 4.0f * LK / std::sqrt(da * da + di * di);
    const float lambda0 = kPi * std::sqrt(ER * kMega / KR);
    const float lambda020 = kPi * std::sqrt(ER20 * kMega / KR20);
    R.put(tsp::kSlenderness, lambda);
    R.put(tsp::kLimitSlenderness, lambda0);
    R.put(tsp::kLimitSlendernessRoom, lambda020);
    if (lambda < lambda0) {
        const float A1 = (da * da - di * di) / 4.0f;
        FK = KR / SR * kPi * A1 * (1.0f - lambda / lambda0 * (1.0f - SR / 3.0f));
        FK20 = KR20 / SR1 * kPi * A1 * (1.0f - lambda / lambda020 * (1.0f - SR1 / 3.0f));
    }
    R.put(tsp::kBucklingLoadDesign, FK);
    R.put(tsp::kBucklingLoadTest, FK20);
}

void Calculation::ligament_and_sides() {
    const float da = P(tsin::kTubeOutside), t = P(tsin::kPitch), R_ = P(tsin::kTubeRadius), Di = P(tsin::kShellInside),
                Dt = P(tsin::kBoltCircle);
    // Ligament efficiency, first value.
    P(tsin::kTubeInside) = da - 2.0f * P(tsin::kTubeWall);
    const float di = P(tsin::kTubeInside);
    R.put(tsp::kRatioOutsideInside, da / di);
    if (P(tsin::kJointCode) > 3.0f) {
        v = (t - da) / t;
        R.put(tsp::kLigamentWelded, v);
    } else {
        R.put(tsp::kLigamentInside, (t - di) / t);
        R.put(tsp::kLigamentReduced, (t - da / 1.2f) / t);
        v = da / di > 1.2f ? R.get(tsp::kLigamentReduced) : R.get(tsp::kLigamentInside);
    }
    R.put(tsp::kRadiusRatio, R_ / Di);

    // Side 1 (tube side).
    R.put(tsp::kJointCheckD1, 0.0f);
    R.put(tsp::kGasketD2, 0.0f);
    if (side_basis(kTubeSideWords, R_, C1, D1, CH1) && P(tsin::kShellSideUnflanged) > 0.0f) {
        R.put(tsp::kGasketK1Side1, P(tsin::kTubeGasketK1));
        R.put(tsp::kGasketFactor1, P(tsin::kTubeGasketFactor) > 0.0f ? P(tsin::kTubeGasketFactor) : 1.25f);
        float gasket = 1.0f + 4.0f * P(tsin::kTubeGasketK1) * P(tsin::kTubeGasketFactor) / D1;
        if (TUBESHEET_FLANGE_DATA(tf::TF_GASKP) > 0.0f) gasket = TUBESHEET_FLANGE_DATA(tf::TF_GASKP);
        R.put(tsp::kGasketTerm1, gasket);
        R.put(tsp::kBoltCircleRatio1, Dt / D1);
        TUBESHEET_FLANGE_DATA(tf::TF_BCRAT) = R.get(tsp::kBoltCircleRatio1);
        if (kind == 2) {
            R.put(tsp::kChartValue1, R.get(tsp::kBoltCircleRatio1));
            CH1 = chart(R.get(tsp::kBoltCircleRatio1), R.get(tsp::kRadiusRatio1));
        } else {
            B_CRVFIT(R.get(tsp::kGasketTerm1), R.get(tsp::kBoltCircleRatio1), C1);
        }
    }
    R.put(tsp::kFactorC1, C1);
    R.put(tsp::kDiameterD1, D1);
    R.put(tsp::kJointCheckD1, D1);

    // Side 2 (shell side).
    const bool shell_side_flanged = side_basis(kShellSideWords, R_, C2, D2, CH2);
    if (shell_side_flanged) R.put(tsp::kGasketD2, D2);
    if (shell_side_flanged && P(tsin::kTubeSideUnflanged) > 0.0f) {
        R.put(tsp::kGasketFactor2, P(tsin::kShellGasketFactor) > 0.0f ? P(tsin::kShellGasketFactor) : 1.25f);
        R.put(tsp::kGasketK1Side2, P(tsin::kShellGasketK1));
        R.put(tsp::kGasketTerm2, 1.0f + 4.0f * P(tsin::kShellGasketK1) * P(tsin::kShellGasketFactor) / D2);
        R.put(tsp::kBoltCircleRatio2, Dt / D2);
        if (kind == 1) {
            B_CRVFIT(R.get(tsp::kGasketTerm2), R.get(tsp::kBoltCircleRatio2), C2);
        } else {
            R.put(tsp::kChartValue2, R.get(tsp::kBoltCircleRatio2));
            CH2 = chart(R.get(tsp::kBoltCircleRatio2), R.get(tsp::kRadiusRatio2));
        }
    }
    R.put(tsp::kFactorC2, C2);
    R.put(tsp::kDiameterD2, D2);
}

// The factor C, diameter D and chart value CH of a side: a side without
// flanged cover takes the cover's inside diameter and C = 0.35, a flanged one
// its gasket diameter, C = 0.4 and the chart at 0.4 (a given C kept either
// way). True for a flanged side.
bool Calculation::side_basis(const SideWords& side, float radius, float& C, float& D, float& CH) {
    C = P(tsin::kGivenFactorC);
    CH = 0.0f;
    if (P(side.unflanged) > 0.0f) {
        D = P(side.cover_outside) - 2.0f * P(side.cover_wall);
        if (!(P(tsin::kGivenFactorC) > 0.0f)) C = 0.35f;
        return false;
    }
    D = P(side.gasket);
    R.put(side.radius_ratio, radius / D);
    if (!(P(tsin::kGivenFactorC) > 0.0f)) C = 0.4f;
    R.put(side.chart_value, 0.4f);
    CH = chart(0.4f, R.get(side.radius_ratio));
    return true;
}

void Calculation::plate_kinds_1_2() {
    const float pT = P(tsin::kTubePressure), pS = P(tsin::kShellPressure), pT1 = P(tsin::kTubeTestPressure),
                pS1 = P(tsin::kShellTestPressure);
    // A side without flanged cover has no chart value: it keeps its default
    // factor (0.35, or P24).
    if (kind == 2 && !(P(tsin::kTubeSideUnflanged) > 0.0f)) C1 = CH1;
    if (kind == 2 && !(P(tsin::kShellSideUnflanged) > 0.0f)) C2 = CH2;
    // Flat plate (AD 2000-Merkblatt B5): s = C D sqrt(p S / (10 K v)).
    R.put(tsp::kThicknessTubeDesign, C1 * D1 * std::sqrt(pT * S / (kU * K * v)));
    R.put(tsp::kThicknessTubeTest, C1 * D1 * std::sqrt(pT1 * S1 / (kU * K20 * v)));
    R.put(tsp::kThicknessShellDesign, C2 * D2 * std::sqrt(pS * S / (kU * K * v)));
    R.put(tsp::kThicknessShellTest, C2 * D2 * std::sqrt(pS1 * S1 / (kU * K20 * v)));
    s = std::max({R.get(tsp::kThicknessTubeDesign), R.get(tsp::kThicknessShellDesign), R.get(tsp::kThicknessTubeTest),
                  R.get(tsp::kThicknessShellTest)});
    if (kind == 1) {
        // Pressure on the tube ends: pi/4 d^2 p, p in bar (/10 to N/mm2).
        const float A = kPi / (4.0f * kU), di = P(tsin::kTubeInside), da = P(tsin::kTubeOutside);
        R.put(tsp::kForceDesign1, A * di * di * pT);
        R.put(tsp::kForceTest1, A * di * di * pT1);
        R.put(tsp::kForceOutsideDesign1, A * da * da * pT);
        R.put(tsp::kForceOutsideTest1, A * da * da * pT1);
        R.put(tsp::kForceDesign2, A * di * di * pS);
        R.put(tsp::kForceTest2, A * di * di * pS1);
        R.put(tsp::kForceOutsideDesign2, A * da * da * pS);
        R.put(tsp::kForceOutsideTest2, A * da * da * pS1);
    }
}

void Calculation::stay_tubes() {
    const float DF = P(tsin::kFloatingGasket), n = P(tsin::kTubeCount), da = P(tsin::kTubeOutside),
                di = P(tsin::kTubeInside);
    const float pT = P(tsin::kTubePressure), pS = P(tsin::kShellPressure), pT1 = P(tsin::kTubeTestPressure),
                pS1 = P(tsin::kShellTestPressure);
    R.put(tsp::kChartValueFloating, std::max(R.get(tsp::kChartValue1), R.get(tsp::kChartValue2)));
    float ring_radius = 0.0f;
    std::int64_t ring_tubes = 0;
    B_TSRING(0, ring_radius, ring_tubes);
    float Rm = ring_radius * mm;
    P(tsin::kStayRingRadius) = Rm;
    float N = static_cast<float>(ring_tubes);
    if (P(tsin::kGivenStayTubes) > 0.0f) {
        N = P(tsin::kGivenStayTubes);
        if (P(tsin::kGivenStayTubes) > ZNO(comp::kTubes)) {
            N = ZNO(comp::kTubes);
            warn(msg::kStayTubesAboveBundle, 0, 0, P(tsin::kGivenStayTubes), ZNO(comp::kTubes));
        }
    }
    // Each turn takes in the next ring of tubes, or all tubes, so the scan
    // ends after at most one turn per ring.
    for (;;) {
        R.put(tsp::kStayRadiusRatio, std::max(Rm / DF, 0.1f));
        R.put(tsp::kChartFactorC5, chart(R.get(tsp::kChartValueFloating), R.get(tsp::kStayRadiusRatio)));
        const float F = R.get(tsp::kChartFactorC5) * DF;
        R.put(tsp::kFloatingTubeDesign, F * std::sqrt(pT * S / (kU * K * v)));
        R.put(tsp::kFloatingTubeTest, F * std::sqrt(pT1 * S1 / (kU * K20 * v)));
        R.put(tsp::kFloatingShellDesign, F * std::sqrt(pS * S / (kU * K * v)));
        R.put(tsp::kFloatingShellTest, F * std::sqrt(pS1 * S1 / (kU * K20 * v)));
        R.put(tsp::kFloatingThickness, std::max({R.get(tsp::kFloatingShellDesign), R.get(tsp::kFloatingTubeDesign),
                                                 R.get(tsp::kFloatingShellTest), R.get(tsp::kFloatingTubeTest)}));

        const float B = kPi * DF * DF / (4.0f * kU);
        R.put(tsp::kForceDesign2, std::fabs(B * pS));
        R.put(tsp::kForceTest2, std::fabs(B * pS1));
        R.put(tsp::kForceDesign1, std::fabs(B * pT));
        R.put(tsp::kForceTest1, std::fabs(B * pT1));
        R.put(tsp::kShellForcePerTubeDesign, R.get(tsp::kForceDesign2) / N);
        R.put(tsp::kShellForcePerTubeTest, R.get(tsp::kForceTest2) / N);
        R.put(tsp::kTubeForcePerTubeDesign, R.get(tsp::kForceDesign1) / N);
        R.put(tsp::kTubeForcePerTubeTest, R.get(tsp::kForceTest1) / N);
        R.put(tsp::kBucklingTubesDesign, up(R.get(tsp::kForceDesign2) / FK));
        R.put(tsp::kBucklingTubesTest, up(R.get(tsp::kForceTest2) / FK20));
        const float tube_area = kPi / 4.0f * (da * da - di * di);
        // Tubes in tension: K/1.5 in AD 2000; the allowable itself, and 90 %
        // of the yield at test, where K is an allowable stress.
        const float tension_factor = default_design_factor();
        const float test_tension_factor = strength_is_allowable_stress() ? default_test_factor() : 1.5f;
        R.put(tsp::kTensionTubesDesign, up(R.get(tsp::kForceDesign1) / (K / tension_factor * tube_area)));
        R.put(tsp::kTensionTubesTest, up(R.get(tsp::kForceTest1) / (K20 / test_tension_factor * tube_area)));
        const float M = std::max({R.get(tsp::kTensionTubesDesign), R.get(tsp::kTensionTubesTest),
                                  R.get(tsp::kBucklingTubesDesign), R.get(tsp::kBucklingTubesTest)});
        if (N >= n || M <= N) {
            if (M > N) {
                const float held = CURRENT_COMPONENT();
                CURRENT_COMPONENT() = 38.0f;
                if (std::max(R.get(tsp::kBucklingTubesDesign), R.get(tsp::kBucklingTubesTest)) > N)
                    warn(msg::kTooFewStayTubesBuckling, 1, 0);
                if (std::max(R.get(tsp::kTensionTubesDesign), R.get(tsp::kTensionTubesTest)) > N)
                    warn(msg::kTooFewStayTubesTension, 1, 0);
                CURRENT_COMPONENT() = held;
            }
            break;
        }
        bool all_tubes = M > n;
        if (!all_tubes) {
            const std::int64_t before = ring_tubes;
            B_TSRING(1, ring_radius, ring_tubes);
            // A scan with no ring left inside carries on with all tubes.
            all_tubes = ring_tubes == before;
            Rm = ring_radius * mm;
            N = static_cast<float>(ring_tubes);
        }
        if (all_tubes) {
            Rm = 0.1f * DF;
            N = n;
        }
        P(tsin::kStayRingRadius) = Rm;
        nA = N;
        R.put(tsp::kStayTubes, nA);
    }
}

void Calculation::thermal_and_pressure() {
    const float Di = P(tsin::kShellInside), da = P(tsin::kTubeOutside), Da = P(tsin::kShellOutside),
                n = P(tsin::kTubeCount), thR = P(tsin::kTubeMetalTemperature), thM = P(tsin::kShellMetalTemperature);
    const float pT = P(tsin::kTubePressure), pS = P(tsin::kShellPressure), pT1 = P(tsin::kTubeTestPressure),
                pS1 = P(tsin::kShellTestPressure);
    const float alphaM =
        P(tsin::kShellExpansion) > 0.0f
            ? P(tsin::kShellExpansion)
            : look(prop::kExpansion, P(tsin::kShellMaterial), FLANGE_INPUT(tsin::kShellMetalTemperature)) * per_degree;
    const float alphaR =
        P(tsin::kTubeExpansion) > 0.0f
            ? P(tsin::kTubeExpansion)
            : look(prop::kExpansion, P(tsin::kTubeMaterial), FLANGE_INPUT(tsin::kTubeMetalTemperature)) * per_degree;
    R.put(tsp::kShellExpansion, alphaM);
    R.put(tsp::kTubeExpansion, alphaR);

    // Widest untubed strip inside the reference diameter; none without one.
    float DL = FLANGE_INPUT(tsin::kPlateOutside);
    if (component == 11.0f && ZMAT(comp::kFrontTubesheetFlange) > 0.0f) DL = ZDIMD(comp::kFrontTubesheetGasket);
    if (component == 12.0f && ZMAT(comp::kRearTubesheetFlange) > 0.0f) DL = ZDIMD(comp::kRearTubesheetGasket);
    float strip = 0.0f;
    B_TSLANE(DL, strip);
    float b = strip * mm;
    const float given_strip = ZDIMI(comp::kFrontConeSmallRing) * mm;
    if (given_strip > 0.0f && b > 0.0f) b = std::min(b, given_strip);
    if (RAW_INPUT(in::kGermanTubesheetStripPercent) > 0.0f) b = RAW_INPUT(in::kGermanTubesheetStripPercent) / 100.0f * Di;
    R.put(tsp::kUntubedStrip, b);

    R.put(tsp::kPlateAreaFactor, C1);
    R.put(tsp::kDiameterRatio, Di / da);
    float ratio_factor = 0.0f;
    B_TSFRAT(R.get(tsp::kDiameterRatio), ratio_factor);
    R.put(tsp::kRatioFactor, ratio_factor);
    R.put(tsp::kTubeRise, thR - kRoomC);
    R.put(tsp::kShellRise, thM - kRoomC);
    const float dE = (alphaM * (thM - kRoomC) - alphaR * (thR - kRoomC)) / kMega;
    R.put(tsp::kThermalStrain, dE);

    // Thermal force of shell and tubes, as a pressure in bar (x 10).
    const float AM = R.get(tsp::kShellArea), AR = R.get(tsp::kStayTubeArea);
    R.put(tsp::kThermalShell, 0.0f);
    R.put(tsp::kThermalTubes, 0.0f);
    if (RAW_INPUT(in::kGermanTubesheetFactorOption) != 1.0f) {
        const float f = RAW_INPUT(in::kGermanTubesheetFactorPercent) > 0.0f ? RAW_INPUT(in::kGermanTubesheetFactorPercent) / 100.0f : 1.0f;
        R.put(tsp::kThermalShare, f);
        R.put(tsp::kThermalShell, -10.0f * f * dE / (1.0f / (EM * kMega) + AM / (AR * ER * kMega)));
        R.put(tsp::kThermalTubes, 10.0f * f * dE / (1.0f / (ER * kMega) + AR / (AM * EM * kMega)));
    }
    const float shell_bore = Da - 2.0f * P(tsin::kShellWallBore);
    const float Aeff = kPi / 4.0f * (shell_bore * shell_bore - n * da * da) / n;
    R.put(tsp::kAreaPerTube, Aeff);
    const float pth = AR * R.get(tsp::kThermalTubes) / (Aeff * nA);
    R.put(tsp::kThermalPressure, pth);

    // Forces on the plate area of one tube: Aeff p / 10 (bar to N/mm2).
    R.put(tsp::kShellLessThermal, std::fabs(pS - pth));
    R.put(tsp::kShellPlusThermal, std::fabs(pS + pth));
    if (R.get(tsp::kShellLessThermal) > R.get(tsp::kGoverningPressure))
        R.put(tsp::kGoverningPressure, R.get(tsp::kShellLessThermal));
    R.put(tsp::kForceDesign1, Aeff * R.get(tsp::kShellPlusThermal) / 10.0f);
    R.put(tsp::kForceTest1, Aeff * pS1 / 10.0f);
    R.put(tsp::kTubePlusThermal, std::fabs(pT + pth));
    R.put(tsp::kThermalLessTube, std::fabs(pth - pT));
    if (R.get(tsp::kTubePlusThermal) > R.get(tsp::kGoverningPressure))
        R.put(tsp::kGoverningPressure, R.get(tsp::kTubePlusThermal));
    R.put(tsp::kForceDesign2, Aeff * R.get(tsp::kThermalLessTube) / 10.0f);
    R.put(tsp::kForceTest2, Aeff * pT1 / 10.0f);
    R.put(tsp::kLargerTestPressure, std::max(pT1, pS1));
}

void Calculation::fixed_thickness() {
    const float b = R.get(tsp::kUntubedStrip), Di = P(tsin::kShellInside), n = P(tsin::kTubeCount),
                di = P(tsin::kTubeInside);
    R.put(tsp::kThicknessTubeDesign, 0.4f * b * std::sqrt(R.get(tsp::kGoverningPressure) * S / (10.0f * K)));
    R.put(tsp::kThicknessTubeTest, 0.4f * b * std::sqrt(R.get(tsp::kLargerTestPressure) * S1 / (10.0f * K20)));
    s = std::max(R.get(tsp::kThicknessTubeDesign), R.get(tsp::kThicknessTubeTest));
    R.put(tsp::kLargestForceDesign, std::max(R.get(tsp::kForceDesign1), R.get(tsp::kForceDesign2)));
    R.put(tsp::kLargestForceTest, std::max(R.get(tsp::kForceTest1), R.get(tsp::kForceTest2)));
    R.put(tsp::kLargestShellForceDesign, std::max(R.get(tsp::kForceDesign2), R.get(tsp::kForceTest2)));
    // Plate-area rule: s = C sqrt((Di^2 - n di^2) / v p S / (10 K)).
    const float A2 = (Di * Di - n * di * di) / v;
    R.put(tsp::kThicknessShellDesign,
          R.get(tsp::kPlateAreaFactor) * std::sqrt(A2 * P(tsin::kTubePressure) * S / (10.0f * K)));
    R.put(tsp::kThicknessShellTest,
          R.get(tsp::kPlateAreaFactor) * std::sqrt(A2 * P(tsin::kTubeTestPressure) * S1 / (10.0f * K20)));
    R.put(tsp::kPlateAreaThickness, std::max(R.get(tsp::kThicknessShellDesign), R.get(tsp::kThicknessShellTest)));
}

}  // namespace

bool german_tubesheet_joint_in_design() {
    const int code = whole_int(DESIGN_CODE());
    return code == 2 || code == 3;
}

namespace {

void Calculation::expansion_joint() {
    const float dE = R.get(tsp::kThermalStrain);
    const float Da = P(tsin::kShellOutside), sM = P(tsin::kShellWall), Di = P(tsin::kShellInside),
                R_ = P(tsin::kTubeRadius), pT = P(tsin::kTubePressure), pS = P(tsin::kShellPressure);
    const float e = std::fabs(dE) * ZDIMB(comp::kTubes) * mm;
    if (e <= 0.0f) warn(msg::kShellAndTubesExpandAlike, 1, 4);
    if (std::fabs(dE) > kStrainLimit) warn(msg::kThermalStrainAboveLimit, 1, 0);
    const float option = RAW_INPUT(in::kExpansionJoint);
    if ((std::fabs(dE) > kStrainLimit && option != 1.0f) || option == 2.0f) joint = true;
    if (option == 1.0f) {
        P(tsin::kJointMaterial) = 0.0f;
        joint = false;
    }
    if (joint) {
        if (!(P(tsin::kJointMaterial) > 0.0f)) P(tsin::kJointMaterial) = default_joint_material();
        // The joint set-up takes the run's units (pressure in the input unit).
        float outside = P(tsin::kJointOutside) / mm, wall = P(tsin::kJointWall) / mm;
        // A joint the design does not take is sized without a word: no
        // message may speak of a joint the exchanger does not have.
        const bool in_design = german_tubesheet_joint_in_design();
        send_german_joint_findings(in_design);
        B_EJSETUP((Da - sM) / mm, outside, P(tsin::kJointMaterial), wall, FLANGE_INPUT(tsin::kJointLength),
                  pS / metric_rule::to_bar(), FLANGE_INPUT(tsin::kJointTemperature), e / mm, 1.0f,
                  FLANGE_INPUT(tsin::kJointCycles));
        send_german_joint_findings(true);
        P(tsin::kJointOutside) = outside * mm;
        P(tsin::kJointWall) = wall * mm;
        if (in_design) warn(msg::kNetWallRaisedTo2mm, 1, 0);
    }
    const float DJ = (P(tsin::kJointOutside) + Da) / 2.0f;
    R.put(tsp::kJointMeanDiameter, DJ);
    const float peff = pT + pS * (DJ * DJ - 4.0f * R_ * R_) / (Di * Di);
    R.put(tsp::kJointPressure, peff);
    R.put(tsp::kBoltCircleRatio1, P(tsin::kBoltCircle) / R.get(tsp::kJointCheckD1));
    float x = R.get(tsp::kBoltCircleRatio1);
    R.put(tsp::kChartValue1, 0.0f);
    if (!(x > 0.0f)) {
        x = 0.4f;
        R.put(tsp::kChartValue1, 0.4f);
    }
    R.put(tsp::kRadiusRatio, R_ / Di);
    R.put(tsp::kChartFactorC3, chart(x, R.get(tsp::kRadiusRatio)));
    sJ = R.get(tsp::kChartFactorC3) * Di * std::sqrt(peff * S / (kU * K * v));
    R.put(tsp::kJointThickness, sJ);
    R.put(tsp::kJointPressureForce, peff * Di * Di * kPi / (4.0f * kU));
    const float F1 = pT < 0.0f ? Di * Di * pT * kPi / (4.0f * kU) : 0.0f;
    const float F2 = pS < 0.0f ? pS * (DJ * DJ - 4.0f * R_ * R_) * kPi / (4.0f * kU) : 0.0f;
    R.put(tsp::kVacuumForce, std::min(F1, F2));
}

void Calculation::rolled_joint() {
    const float da = P(tsin::kTubeOutside), di = P(tsin::kTubeInside);
    const float allowances = (RAW_INPUT(in::kShellSideExpansionAllowance) + RAW_INPUT(in::kTubeSideExpansionAllowance)) * mm;
    const float c = allowances > 0.0f ? allowances : RUN_CONTROL(rc::kRound2) * mm;
    lW = P(tsin::kGivenRolledLength);
    R.put(tsp::kJointArea, 0.0f);
    if (!(lW > 0.0f)) lW = s - c;
    if (lW < kMinRollMm) {
        lW = kMinRollMm;
        if (s <= kMinRollMm) s = kMinRollMm + c;
    }
    if (lW > kMaxRollMm) lW = kMaxRollMm;
    if (RAW_INPUT(in::kTubeExpandedLength) > 0.0f) lW = RAW_INPUT(in::kTubeExpandedLength) * mm;
    const int code = whole_int(P(tsin::kJointCode));
    if (code == 4 || code == 5) lW = 0.0f;
    R.put(tsp::kRolledLength, lW);
    R.put(tsp::kJointAreaWall, (da - di) * lW);
    R.put(tsp::kJointAreaLimit, 0.1f * da * lW);
    const float AW = std::min(R.get(tsp::kJointAreaWall), R.get(tsp::kJointAreaLimit));
    R.put(tsp::kJointArea, AW);
    if (AW > 0.0f) {
        const float share = kind == 2 ? nA : 1.0f;
        R.put(tsp::kJointStressDesign, R.get(tsp::kLargestForceDesign) / AW / share);
        R.put(tsp::kJointStressTest, R.get(tsp::kLargestForceTest) / AW / share);
    }
    // Required joint length.
    const float share = kind == 2 ? nA : 1.0f;
    R.put(tsp::kJointLengthDesign, 0.4f * (R.get(tsp::kLargestForceDesign) / share) * S / (da * KR));
    R.put(tsp::kJointLengthTest, 0.4f * (R.get(tsp::kLargestForceTest) / share) * S1 / (da * KR20));
}

// Effective hole diameter and the new ligament efficiency; true when the
// ligament pass is to repeat.
bool Calculation::ligament_update() {
    const float da = P(tsin::kTubeOutside), sR = P(tsin::kTubeWall), t = P(tsin::kPitch);
    R.put(tsp::kHoleTubeWall, sR);
    R.put(tsp::kHoleTubeModulus, ER);
    R.put(tsp::kHolePlateModulus, EP);
    R.put(tsp::kHoleTubeStrength, KR);
    R.put(tsp::kHolePlateStrength, K);
    R.put(tsp::kStiffnessRatio, std::min(1.0f, ER / EP));
    R.put(tsp::kStrengthRatio, std::min(1.0f, KR / K));
    const int joint_code = whole_int(ZDIMD(comp::kTubes));
    if (joint_code >= 1 && joint_code <= 3)
        R.put(tsp::kEffectiveJointLength, lW);
    else if (joint_code == 4 || joint_code == 5)
        R.put(tsp::kEffectiveJointLength, R.get(tsp::kJointLengthDesign));
    else if (joint_code >= 6 && joint_code <= 9)
        R.put(tsp::kEffectiveJointLength, R.get(tsp::kJointLengthDesign) + lW);
    R.put(tsp::kReducedHole, da / 1.2f);
    R.put(tsp::kHoleThickness, P(tsin::kGivenThickness) > 0.0f ? P(tsin::kGivenThickness) : s);
    R.put(tsp::kEffectiveHoleDiameter, da - 2.0f * sR * R.get(tsp::kStiffnessRatio) * R.get(tsp::kStrengthRatio) *
                                                R.get(tsp::kEffectiveJointLength) / R.get(tsp::kHoleThickness));
    R.put(tsp::kEffectiveHole, std::max(R.get(tsp::kReducedHole), R.get(tsp::kEffectiveHoleDiameter)));
    v = (t - R.get(tsp::kEffectiveHole)) / t;
    R.put(tsp::kLigamentEfficiency, v);
    if (std::fabs(v - previous_v) > kLigamentChange) {
        previous_v = v;
        ++ligament_repeats;
        return ligament_repeats < kLigamentRepeats;
    }
    return false;
}

// Flange ring of the tubesheet, in the run's units.
void Calculation::flange_ring() const {
    auto& F = TUBESHEET_FLANGE_DATA;
    const float thickness = COMPONENT_RECORD(tsp::kRequiredThickness);
    const float outside = FLANGE_INPUT(tsin::kPlateOutside);
    F(tf::TF_TSOD) = outside;
    F(tf::TF_THK) = thickness;
    const float W = kPi / 4.0f * thickness * thickness * (outside - 2.0f * F(tf::TF_HOLE));
    F(tf::TF_MODUL) = W;
    F(tf::TF_TEMP) = FLANGE_INPUT(tsin::kDesignTemperature);
    F(tf::TF_TEMP0) = theta0;
    F(tf::TF_MOM1) = F(tf::TF_FORCE1) * F(tf::TF_ARM);
    F(tf::TF_MOM2) = F(tf::TF_FORCE2) * F(tf::TF_ARM);
    F(tf::TF_SIG1) = W > 0.0f ? F(tf::TF_MOM1) / W : 0.0f;
    F(tf::TF_SIG2) = W > 0.0f ? F(tf::TF_MOM2) / W : 0.0f;
    F(tf::TF_K) = COMPONENT_RECORD(tsp::kPlateStrength);
    F(tf::TF_K20) = COMPONENT_RECORD(tsp::kPlateStrengthRoom);
    F(tf::TF_S) = S;
    F(tf::TF_S20) = S1;
    F(tf::TF_ALLOW1) = F(tf::TF_K) / S;
    F(tf::TF_ALLOW2) = F(tf::TF_K20) / S1;
    // The rim check as the report shows it.
    TS_PARAMETER_RESULTS(rim::kOutside) = outside;
    TS_PARAMETER_RESULTS(rim::kHole) = F(tf::TF_HOLE);
    TS_PARAMETER_RESULTS(rim::kArm) = F(tf::TF_ARM);
    TS_PARAMETER_RESULTS(rim::kThickness) = thickness;
    TS_PARAMETER_RESULTS(rim::kModulus) = W;
    const float temperature[2] = {F(tf::TF_TEMP), F(tf::TF_TEMP0)};
    const float k[2] = {F(tf::TF_K), F(tf::TF_K20)};
    const float safety[2] = {S, S1};
    const float force[2] = {F(tf::TF_FORCE1), F(tf::TF_FORCE2)};
    const float moment[2] = {F(tf::TF_MOM1), F(tf::TF_MOM2)};
    const float stress[2] = {F(tf::TF_SIG1), F(tf::TF_SIG2)};
    const float allowable[2] = {F(tf::TF_ALLOW1), F(tf::TF_ALLOW2)};
    for (int c = 1; c <= 2; ++c) {
        TS_RIM_CONDITION(c, rim::kTemperature) = temperature[c - 1];
        TS_RIM_CONDITION(c, rim::kK) = k[c - 1];
        TS_RIM_CONDITION(c, rim::kS) = safety[c - 1];
        TS_RIM_CONDITION(c, rim::kForce) = force[c - 1];
        TS_RIM_CONDITION(c, rim::kMoment) = moment[c - 1];
        TS_RIM_CONDITION(c, rim::kStress) = stress[c - 1];
        TS_RIM_CONDITION(c, rim::kAllowable) = allowable[c - 1];
    }
    TS_PARAMETER_RESULTS(rim::kOverride) = F(tf::TF_GASKP);
    TS_PARAMETER_RESULTS(rim::kRatio) = COMPONENT_RECORD(tsp::kBoltCircleRatio1);
}

}  // namespace

void B_TSPARM() {
    Calculation c;
    c.set_up();
    Record thickest;
    Parameters thickest_parameters;
    float thickest_s = -1.0f;
    float used[ts_german::kMaterialPasses];
    int used_count = 0;
    bool from_thickest = false;
    for (;;) {
        used[used_count++] = c.P(tsin::kPlateMaterial);
        c.materials();
        c.sections_and_buckling();
        c.ligament_and_sides();
        bool again = true;
        while (again) {
            if (c.kind == 1 || c.kind == 2) c.plate_kinds_1_2();
            if (c.kind == 2) c.stay_tubes();
            if (c.kind == 1 || c.kind == 2) {
                const Record& r = c.R;
                c.R.put(tsp::kLargestForceDesign,
                        std::max({std::fabs(r.get(tsp::kForceDesign1)), std::fabs(r.get(tsp::kForceOutsideDesign1)),
                                  std::fabs(r.get(tsp::kForceDesign2)), std::fabs(r.get(tsp::kForceOutsideDesign2))}));
                c.R.put(tsp::kLargestForceTest,
                        std::max({std::fabs(r.get(tsp::kForceTest1)), std::fabs(r.get(tsp::kForceOutsideTest1)),
                                  std::fabs(r.get(tsp::kForceTest2)), std::fabs(r.get(tsp::kForceOutsideTest2))}));
                c.R.put(tsp::kLargestShellForceDesign,
                        std::max(std::fabs(r.get(tsp::kForceDesign2)), std::fabs(r.get(tsp::kForceOutsideDesign2))));
                c.R.put(tsp::kLargestShellForceTest,
                        std::max(std::fabs(r.get(tsp::kForceTest2)), std::fabs(r.get(tsp::kForceOutsideTest2))));
            }
            if (c.kind == 0) {
                c.thermal_and_pressure();
                c.fixed_thickness();
                c.expansion_joint();
            }
            c.rolled_joint();
            if (c.kind == 0) {
                if (c.joint) {
                    c.s = c.sJ;
                } else {
                    if (c.R.get(tsp::kLargestShellForceDesign) > c.FK) c.s = c.R.get(tsp::kPlateAreaThickness);
                    c.P(tsin::kJointMaterial) = 0.0f;
                }
            }
            c.R.put(tsp::kThicknessInProgress, c.s);
            ZDIMF(std::int64_t{whole_int(c.component)} + 4) = c.s / c.mm;
            again = c.ligament_update();
        }
        c.R.put(tsp::kRequiredThickness, c.s);
        if (c.s > thickest_s) {
            thickest_s = c.s;
            thickest = c.R;
            thickest_parameters = c.P;
        }
        // The material valid at this thickness; a material already used in
        // this call would only repeat passes, so the thickest pass stands.
        float at = 0.0f;
        B_MATPRP(prop::kAboveMaterial, c.P(tsin::kPlateMaterial), at, c.s / c.mm, 0.0f);
        const float next = MATERIAL_RESULT.words(1);
        if (!(next > 0.0f) || next == c.P(tsin::kPlateMaterial)) break;
        if (std::find(used, used + used_count, next) != used + used_count) {
            from_thickest = true;
            break;
        }
        if (used_count == ts_german::kMaterialPasses) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kGermanTubesheetMaterials),
                     static_cast<float>(ts_german::kMaterialPasses), 0.0f, 0.0f);
            from_thickest = true;
            break;
        }
        c.P(tsin::kPlateMaterial) = next;
        c.P(tsin::kPlateStrength) = 0.0f;  // a given strength belongs to the material given
    }
    if (from_thickest) {
        c.R = thickest;
        c.P = thickest_parameters;
        c.s = thickest_s;
        ZDIMF(std::int64_t{whole_int(c.component)} + 4) = c.s / c.mm;
    }
    c.R.store();
    for (int k : {tsin::kPlateStrength, tsin::kTubeStrength, tsin::kSafetyFactor, tsin::kTubeSafetyFactor,
                  tsin::kTubeInside, tsin::kTubeModulus, tsin::kPlateMaterial, tsin::kJointOutside,
                  tsin::kJointMaterial, tsin::kJointWall, tsin::kTubeRadius, tsin::kStayRingRadius})
        c.P.store(k);
    FLANGE_INPUT(tsin::kTubeTemperature) = c.tube_temperature;
    c.flange_ring();
    // The parameter words as they end, record 2 words 26-100.
    for (int k = 1; k <= tsin::kWords; ++k) COMPONENT_RECORD(tsp::kTubePressure - 1 + k) = FLANGE_INPUT(k);
}
