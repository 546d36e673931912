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

int rw(int record, int w) { return ts_record_word(record, w); }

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
    float get(int record, int w) const { return v[rw(record, w)]; }
    void put(int record, int w, float value) {
        v[rw(record, w)] = value;
        written[rw(record, w)] = true;
    }
    void store() const {
        for (int word = 1; word <= kLastOwnWord; ++word)
            if (written[word]) COMPONENT_RECORD(word) = to_run(record_quantity(word), v[word]);
    }
};

// Parameter words P1..P75 in the rule's units.
struct Parameters {
    float v[76] = {};
    float& operator()(int k) { return v[k]; }
    void load() {
        for (int k = 1; k <= 75; ++k) v[k] = to_rule(parameter_quantity(k), FLANGE_INPUT(k));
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
    kind = whole_int(P(28));
    P(67) = P(68) = P(29);
    // Materials of groups 6 and 10 take the design safety factor 1.
    look(prop::kGeneral, FLANGE_INPUT(42), FLANGE_INPUT(40));
    const int group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    if (group == 6 || group == 10) P(9) = P(11) = 1.0f;
}

void Calculation::materials() {
    const float th = FLANGE_INPUT(40);  // run degrees for the look-ups
    tube_temperature = RAW_INPUT(in::kTubesDesignTemperature) > 0.0f ? RAW_INPUT(in::kTubesDesignTemperature) : std::max(RAW_INPUT(in::kShellDesignTemperature), RAW_INPUT(in::kTubeSideDesignTemperature));
    P(41) = metric_rule::to_celsius(tube_temperature);
    P(7) = P(21) = 0.0f;
    const float plate = P(42), shell = P(43), tube = P(44);
    K = P(5) > 0.0f ? P(5) : look(prop::kAllowable, plate, th) * stress;
    // The room-temperature strengths are those of the test condition: the
    // yield strength where kind 5 is an allowable stress.
    K20 = P(6) > 0.0f ? P(6) : test_strength_or(plate, theta0, look(prop::kAllowable, plate, theta0)) * stress;
    KR = look(prop::kAllowable, tube, tube_temperature) * stress;
    KR20 = P(8) > 0.0f ? P(8) : test_strength_or(tube, theta0, look(prop::kAllowable, tube, theta0)) * stress;
    EP = P(20) > 0.0f ? P(20) : look(prop::kModulus, plate, th) * stress;
    EM = P(23) > 0.0f ? P(23) : look(prop::kModulus, shell, th) * stress;
    ER = look(prop::kModulus, tube, tube_temperature) * stress;
    ER20 = P(22) > 0.0f ? P(22) : look(prop::kModulus, tube, theta0) * stress;
    R.put(1, 71, K);
    R.put(1, 72, K20);
    R.put(1, 73, KR);
    R.put(1, 74, KR20);
    R.put(1, 2, EP);
    R.put(1, 86, EM);
    R.put(1, 16, ER);
    R.put(1, 17, ER20);
    S = P(9);
    S1 = P(10);
    SR = P(11);
    SR1 = P(12);
}

void Calculation::sections_and_buckling() {
    const float Da = P(53), sM = P(54), t = P(27), da = P(16), sR = P(32), di = P(17), LK = P(19);
    nA = up(2.0f * kPi * (Da - 2.0f * P(33) - 2.0f * t) / t);
    if (P(65) > 0.0f) nA = P(65);
    R.put(1, 81, nA);
    const float AM = kPi / 4.0f * (Da * Da - (Da - 2.0f * sM) * (Da - 2.0f * sM));
    const float AR = kPi * nA * (da * da - (da - 2.0f * sR) * (da - 2.0f * sR)) / 4.0f;
    const float IR = 0.049f * (da * da * da * da - di * di * di * di);
    R.put(1, 82, AM);
    R.put(1, 83, AR);
    R.put(1, 79, IR);
    // Euler buckling of one tube with the safety factor 3; inelastic below
    // the limiting slenderness (B5, tubes as stays).
    FK = kPi * kPi * ER * IR * kMega / (3.0f * LK * LK);
    FK20 = kPi * kPi * ER20 * IR * kMega / (3.0f * LK * LK);
    R.put(1, 77, KR / SR);
    R.put(1, 78, KR20 / SR1);
    const float lambda = 4.0f * LK / std::sqrt(da * da + di * di);
    const float lambda0 = kPi * std::sqrt(ER * kMega / KR);
    const float lambda020 = kPi * std::sqrt(ER20 * kMega / KR20);
    R.put(1, 58, lambda);
    R.put(1, 80, lambda0);
    R.put(2, 13, lambda020);
    if (lambda < lambda0) {
        const float A1 = (da * da - di * di) / 4.0f;
        FK = KR / SR * kPi * A1 * (1.0f - lambda / lambda0 * (1.0f - SR / 3.0f));
        FK20 = KR20 / SR1 * kPi * A1 * (1.0f - lambda / lambda020 * (1.0f - SR1 / 3.0f));
    }
    R.put(1, 47, FK);
    R.put(1, 48, FK20);
}

void Calculation::ligament_and_sides() {
    const float da = P(16), t = P(27), R_ = P(67), Di = P(25), Dt = P(30);
    // Ligament efficiency, first value.
    P(17) = da - 2.0f * P(32);
    const float di = P(17);
    R.put(1, 7, da / di);
    if (P(52) > 3.0f) {
        v = (t - da) / t;
        R.put(1, 4, v);
    } else {
        R.put(1, 5, (t - di) / t);
        R.put(1, 6, (t - da / 1.2f) / t);
        v = da / di > 1.2f ? R.get(1, 6) : R.get(1, 5);
    }
    R.put(1, 52, R_ / Di);

    // Side 1 (tube side).
    C1 = P(24);
    R.put(1, 29, 0.0f);
    R.put(1, 30, 0.0f);
    CH1 = 0.0f;
    if (P(38) > 0.0f) {
        D1 = P(50) - 2.0f * P(51);
        if (!(P(24) > 0.0f)) C1 = 0.35f;
    } else {
        D1 = P(49);
        R.put(1, 93, R_ / D1);
        if (!(P(24) > 0.0f)) C1 = 0.4f;
        R.put(1, 96, 0.4f);
        CH1 = chart(0.4f, R.get(1, 93));
        if (P(47) > 0.0f) {
            R.put(1, 31, P(58));
            R.put(1, 33, P(59) > 0.0f ? P(59) : 1.25f);
            float gasket = 1.0f + 4.0f * P(58) * P(59) / D1;
            if (TUBESHEET_FLANGE_DATA(tf::TF_GASKP) > 0.0f) gasket = TUBESHEET_FLANGE_DATA(tf::TF_GASKP);
            R.put(1, 12, gasket);
            R.put(1, 14, Dt / D1);
            TUBESHEET_FLANGE_DATA(tf::TF_BCRAT) = R.get(1, 14);
            if (kind == 2) {
                R.put(1, 96, R.get(1, 14));
                CH1 = chart(R.get(1, 14), R.get(1, 93));
            } else {
                B_CRVFIT(R.get(1, 12), R.get(1, 14), C1);
            }
        }
    }
    R.put(1, 8, C1);
    R.put(1, 10, D1);
    R.put(1, 29, D1);

    // Side 2 (shell side).
    C2 = P(24);
    CH2 = 0.0f;
    if (P(47) > 0.0f) {
        D2 = P(53) - 2.0f * P(54);
        if (!(P(24) > 0.0f)) C2 = 0.35f;
    } else {
        D2 = P(48);
        R.put(1, 30, D2);
        R.put(1, 94, R_ / D2);
        if (!(P(24) > 0.0f)) C2 = 0.4f;
        R.put(1, 95, 0.4f);
        CH2 = chart(0.4f, R.get(1, 94));
        if (P(38) > 0.0f) {
            R.put(1, 34, P(57) > 0.0f ? P(57) : 1.25f);
            R.put(1, 32, P(56));
            R.put(1, 13, 1.0f + 4.0f * P(56) * P(57) / D2);
            R.put(1, 15, Dt / D2);
            if (kind == 1) {
                B_CRVFIT(R.get(1, 13), R.get(1, 15), C2);
            } else {
                R.put(1, 95, R.get(1, 15));
                CH2 = chart(R.get(1, 15), R.get(1, 94));
            }
        }
    }
    R.put(1, 9, C2);
    R.put(1, 11, D2);
}

void Calculation::plate_kinds_1_2() {
    const float pT = P(1), pS = P(2), pT1 = P(3), pS1 = P(4);
    // A side without flanged cover has no chart value: it keeps its default
    // factor (0.35, or P24).
    if (kind == 2 && !(P(38) > 0.0f)) C1 = CH1;
    if (kind == 2 && !(P(47) > 0.0f)) C2 = CH2;
    // Flat plate (AD 2000-Merkblatt B5): s = C D sqrt(p S / (10 K v)).
    R.put(1, 19, C1 * D1 * std::sqrt(pT * S / (kU * K * v)));
    R.put(1, 21, C1 * D1 * std::sqrt(pT1 * S1 / (kU * K20 * v)));
    R.put(1, 20, C2 * D2 * std::sqrt(pS * S / (kU * K * v)));
    R.put(1, 22, C2 * D2 * std::sqrt(pS1 * S1 / (kU * K20 * v)));
    s = std::max({R.get(1, 19), R.get(1, 20), R.get(1, 21), R.get(1, 22)});
    if (kind == 1) {
        // Pressure on the tube ends: pi/4 d^2 p, p in bar (/10 to N/mm2).
        const float A = kPi / (4.0f * kU), di = P(17), da = P(16);
        R.put(1, 59, A * di * di * pT);
        R.put(1, 60, A * di * di * pT1);
        R.put(1, 61, A * da * da * pT);
        R.put(1, 62, A * da * da * pT1);
        R.put(1, 63, A * di * di * pS);
        R.put(1, 64, A * di * di * pS1);
        R.put(1, 65, A * da * da * pS);
        R.put(1, 66, A * da * da * pS1);
    }
}

void Calculation::stay_tubes() {
    const float DF = P(31), n = P(26), da = P(16), di = P(17);
    const float pT = P(1), pS = P(2), pT1 = P(3), pS1 = P(4);
    R.put(2, 12, std::max(R.get(1, 96), R.get(1, 95)));
    float ring_radius = 0.0f;
    std::int64_t ring_tubes = 0;
    B_TSRING(0, ring_radius, ring_tubes);
    float Rm = ring_radius * mm;
    P(68) = Rm;
    float N = static_cast<float>(ring_tubes);
    if (P(65) > 0.0f) {
        N = P(65);
        if (P(65) > ZNO(comp::kTubes)) {
            N = ZNO(comp::kTubes);
            warn(msg::kStayTubesAboveBundle, 0, 0, P(65), ZNO(comp::kTubes));
        }
    }
    // Each turn takes in the next ring of tubes, or all tubes, so the scan
    // ends after at most one turn per ring.
    for (;;) {
        R.put(2, 10, std::max(Rm / DF, 0.1f));
        R.put(2, 11, chart(R.get(2, 12), R.get(2, 10)));
        const float F = R.get(2, 11) * DF;
        R.put(2, 7, F * std::sqrt(pT * S / (kU * K * v)));
        R.put(2, 9, F * std::sqrt(pT1 * S1 / (kU * K20 * v)));
        R.put(2, 6, F * std::sqrt(pS * S / (kU * K * v)));
        R.put(2, 8, F * std::sqrt(pS1 * S1 / (kU * K20 * v)));
        R.put(2, 5, std::max({R.get(2, 6), R.get(2, 7), R.get(2, 8), R.get(2, 9)}));

        const float B = kPi * DF * DF / (4.0f * kU);
        R.put(1, 63, std::fabs(B * pS));
        R.put(1, 64, std::fabs(B * pS1));
        R.put(1, 59, std::fabs(B * pT));
        R.put(1, 60, std::fabs(B * pT1));
        R.put(1, 98, R.get(1, 63) / N);
        R.put(1, 99, R.get(1, 64) / N);
        R.put(2, 1, R.get(1, 59) / N);
        R.put(2, 2, R.get(1, 60) / N);
        R.put(1, 97, up(R.get(1, 63) / FK));
        R.put(1, 100, up(R.get(1, 64) / FK20));
        const float tube_area = kPi / 4.0f * (da * da - di * di);
        // Tubes in tension: K/1.5 in AD 2000; the allowable itself, and 90 %
        // of the yield at test, where K is an allowable stress.
        const float tension_factor = default_design_factor();
        const float test_tension_factor = strength_is_allowable_stress() ? default_test_factor() : 1.5f;
        R.put(2, 3, up(R.get(1, 59) / (K / tension_factor * tube_area)));
        R.put(2, 4, up(R.get(1, 60) / (K20 / test_tension_factor * tube_area)));
        const float M = std::max({R.get(2, 3), R.get(2, 4), R.get(1, 97), R.get(1, 100)});
        if (N >= n || M <= N) {
            if (M > N) {
                const float held = CURRENT_COMPONENT();
                CURRENT_COMPONENT() = 38.0f;
                if (std::max(R.get(1, 97), R.get(1, 100)) > N) warn(msg::kTooFewStayTubesBuckling, 1, 0);
                if (std::max(R.get(2, 3), R.get(2, 4)) > N) warn(msg::kTooFewStayTubesTension, 1, 0);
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
        P(68) = Rm;
        nA = N;
        R.put(1, 81, nA);
    }
}

void Calculation::thermal_and_pressure() {
    const float Di = P(25), da = P(16), Da = P(53), n = P(26), thR = P(36), thM = P(37);
    const float pT = P(1), pS = P(2), pT1 = P(3), pS1 = P(4);
    const float alphaM = P(46) > 0.0f ? P(46) : look(prop::kExpansion, P(43), FLANGE_INPUT(37)) * per_degree;
    const float alphaR = P(45) > 0.0f ? P(45) : look(prop::kExpansion, P(44), FLANGE_INPUT(36)) * per_degree;
    R.put(1, 84, alphaM);
    R.put(1, 85, alphaR);

    // Widest untubed strip inside the reference diameter; none without one.
    float DL = FLANGE_INPUT(39);
    if (component == 11.0f && ZMAT(comp::kFrontTubesheetFlange) > 0.0f) DL = ZDIMD(comp::kFrontTubesheetGasket);
    if (component == 12.0f && ZMAT(comp::kRearTubesheetFlange) > 0.0f) DL = ZDIMD(comp::kRearTubesheetGasket);
    float strip = 0.0f;
    B_TSLANE(DL, strip);
    float b = strip * mm;
    const float given_strip = ZDIMI(comp::kFrontConeSmallRing) * mm;
    if (given_strip > 0.0f && b > 0.0f) b = std::min(b, given_strip);
    if (RAW_INPUT(in::kGermanTubesheetStripPercent) > 0.0f) b = RAW_INPUT(in::kGermanTubesheetStripPercent) / 100.0f * Di;
    R.put(1, 35, b);

    R.put(1, 37, C1);
    R.put(1, 38, Di / da);
    float ratio_factor = 0.0f;
    B_TSFRAT(R.get(1, 38), ratio_factor);
    R.put(1, 39, ratio_factor);
    R.put(1, 40, thR - kRoomC);
    R.put(1, 41, thM - kRoomC);
    const float dE = (alphaM * (thM - kRoomC) - alphaR * (thR - kRoomC)) / kMega;
    R.put(1, 42, dE);

    // Thermal force of shell and tubes, as a pressure in bar (x 10).
    const float AM = R.get(1, 82), AR = R.get(1, 83);
    R.put(1, 43, 0.0f);
    R.put(1, 44, 0.0f);
    if (RAW_INPUT(in::kGermanTubesheetFactorOption) != 1.0f) {
        const float f = RAW_INPUT(in::kGermanTubesheetFactorPercent) > 0.0f ? RAW_INPUT(in::kGermanTubesheetFactorPercent) / 100.0f : 1.0f;
        R.put(2, 16, f);
        R.put(1, 43, -10.0f * f * dE / (1.0f / (EM * kMega) + AM / (AR * ER * kMega)));
        R.put(1, 44, 10.0f * f * dE / (1.0f / (ER * kMega) + AR / (AM * EM * kMega)));
    }
    const float shell_bore = Da - 2.0f * P(33);
    const float Aeff = kPi / 4.0f * (shell_bore * shell_bore - n * da * da) / n;
    R.put(1, 90, Aeff);
    const float pth = AR * R.get(1, 44) / (Aeff * nA);
    R.put(3, 13, pth);

    // Forces on the plate area of one tube: Aeff p / 10 (bar to N/mm2).
    R.put(1, 87, std::fabs(pS - pth));
    R.put(3, 14, std::fabs(pS + pth));
    if (R.get(1, 87) > R.get(1, 36)) R.put(1, 36, R.get(1, 87));
    R.put(1, 59, Aeff * R.get(3, 14) / 10.0f);
    R.put(1, 60, Aeff * pS1 / 10.0f);
    R.put(1, 88, std::fabs(pT + pth));
    R.put(3, 15, std::fabs(pth - pT));
    if (R.get(1, 88) > R.get(1, 36)) R.put(1, 36, R.get(1, 88));
    R.put(1, 63, Aeff * R.get(3, 15) / 10.0f);
    R.put(1, 64, Aeff * pT1 / 10.0f);
    R.put(1, 89, std::max(pT1, pS1));
}

void Calculation::fixed_thickness() {
    const float b = R.get(1, 35), Di = P(25), n = P(26), di = P(17);
    R.put(1, 19, 0.4f * b * std::sqrt(R.get(1, 36) * S / (10.0f * K)));
    R.put(1, 21, 0.4f * b * std::sqrt(R.get(1, 89) * S1 / (10.0f * K20)));
    s = std::max(R.get(1, 19), R.get(1, 21));
    R.put(1, 67, std::max(R.get(1, 59), R.get(1, 63)));
    R.put(1, 68, std::max(R.get(1, 60), R.get(1, 64)));
    R.put(1, 69, std::max(R.get(1, 63), R.get(1, 64)));
    // Plate-area rule: s = C sqrt((Di^2 - n di^2) / v p S / (10 K)).
    const float A2 = (Di * Di - n * di * di) / v;
    R.put(1, 20, R.get(1, 37) * std::sqrt(A2 * P(1) * S / (10.0f * K)));
    R.put(1, 22, R.get(1, 37) * std::sqrt(A2 * P(3) * S1 / (10.0f * K20)));
    R.put(1, 91, std::max(R.get(1, 20), R.get(1, 22)));
}

void Calculation::expansion_joint() {
    const float dE = R.get(1, 42);
    const float Da = P(53), sM = P(54), Di = P(25), R_ = P(67), pT = P(1), pS = P(2);
    const float e = std::fabs(dE) * ZDIMB(comp::kTubes) * mm;
    if (e <= 0.0f) warn(msg::kShellAndTubesExpandAlike, 1, 4);
    if (std::fabs(dE) > kStrainLimit) warn(msg::kGermanTubesheetRaisedToLeast, 1, 0);
    const float option = RAW_INPUT(in::kExpansionJoint);
    if ((std::fabs(dE) > kStrainLimit && option != 1.0f) || option == 2.0f) joint = true;
    if (option == 1.0f) {
        P(61) = 0.0f;
        joint = false;
    }
    if (joint) {
        if (!(P(61) > 0.0f)) P(61) = default_joint_material();
        // The joint set-up takes the run's units (pressure in the input unit).
        float outside = P(60) / mm, wall = P(63) / mm;
        B_EJSETUP((Da - sM) / mm, outside, P(61), wall, FLANGE_INPUT(64), pS / metric_rule::to_bar(),
                  FLANGE_INPUT(62), e / mm, 1.0f, FLANGE_INPUT(66));
        P(60) = outside * mm;
        P(63) = wall * mm;
        warn(msg::kNetWallRaisedTo2mm, 1, 0);
    }
    const float DJ = (P(60) + Da) / 2.0f;
    R.put(1, 51, DJ);
    const float peff = pT + pS * (DJ * DJ - 4.0f * R_ * R_) / (Di * Di);
    R.put(1, 92, peff);
    R.put(1, 14, P(30) / R.get(1, 29));
    float x = R.get(1, 14);
    R.put(1, 96, 0.0f);
    if (!(x > 0.0f)) {
        x = 0.4f;
        R.put(1, 96, 0.4f);
    }
    R.put(1, 52, R_ / Di);
    R.put(1, 53, chart(x, R.get(1, 52)));
    sJ = R.get(1, 53) * Di * std::sqrt(peff * S / (kU * K * v));
    R.put(1, 50, sJ);
    R.put(1, 54, peff * Di * Di * kPi / (4.0f * kU));
    const float F1 = pT < 0.0f ? Di * Di * pT * kPi / (4.0f * kU) : 0.0f;
    const float F2 = pS < 0.0f ? pS * (DJ * DJ - 4.0f * R_ * R_) * kPi / (4.0f * kU) : 0.0f;
    R.put(1, 55, std::min(F1, F2));
}

void Calculation::rolled_joint() {
    const float da = P(16), di = P(17);
    const float allowances = (RAW_INPUT(in::kShellSideExpansionAllowance) + RAW_INPUT(in::kTubeSideExpansionAllowance)) * mm;
    const float c = allowances > 0.0f ? allowances : RUN_CONTROL(rc::kRound2) * mm;
    lW = P(18);
    R.put(1, 26, 0.0f);
    if (!(lW > 0.0f)) lW = s - c;
    if (lW < kMinRollMm) {
        lW = kMinRollMm;
        if (s <= kMinRollMm) s = kMinRollMm + c;
    }
    if (lW > kMaxRollMm) lW = kMaxRollMm;
    if (RAW_INPUT(in::kTubeExpandedLength) > 0.0f) lW = RAW_INPUT(in::kTubeExpandedLength) * mm;
    const int code = whole_int(P(52));
    if (code == 4 || code == 5) lW = 0.0f;
    R.put(1, 25, lW);
    R.put(2, 15, (da - di) * lW);
    R.put(2, 14, 0.1f * da * lW);
    const float AW = std::min(R.get(2, 15), R.get(2, 14));
    R.put(1, 26, AW);
    if (AW > 0.0f) {
        const float share = kind == 2 ? nA : 1.0f;
        R.put(1, 27, R.get(1, 67) / AW / share);
        R.put(1, 28, R.get(1, 68) / AW / share);
    }
    // Required joint length.
    const float share = kind == 2 ? nA : 1.0f;
    R.put(1, 75, 0.4f * (R.get(1, 67) / share) * S / (da * KR));
    R.put(1, 76, 0.4f * (R.get(1, 68) / share) * S1 / (da * KR20));
}

// Effective hole diameter and the new ligament efficiency; true when the
// ligament pass is to repeat.
bool Calculation::ligament_update() {
    const float da = P(16), sR = P(32), t = P(27);
    R.put(3, 1, sR);
    R.put(3, 2, ER);
    R.put(3, 3, EP);
    R.put(3, 4, KR);
    R.put(3, 5, K);
    R.put(3, 6, std::min(1.0f, ER / EP));
    R.put(3, 7, std::min(1.0f, KR / K));
    const int joint_code = whole_int(ZDIMD(comp::kTubes));
    if (joint_code >= 1 && joint_code <= 3) R.put(3, 8, lW);
    else if (joint_code == 4 || joint_code == 5) R.put(3, 8, R.get(1, 75));
    else if (joint_code >= 6 && joint_code <= 9) R.put(3, 8, R.get(1, 75) + lW);
    R.put(3, 9, da / 1.2f);
    R.put(3, 12, P(69) > 0.0f ? P(69) : s);
    R.put(3, 10, da - 2.0f * sR * R.get(3, 6) * R.get(3, 7) * R.get(3, 8) / R.get(3, 12));
    R.put(3, 11, std::max(R.get(3, 9), R.get(3, 10)));
    v = (t - R.get(3, 11)) / t;
    R.put(1, 3, v);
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
    const float thickness = COMPONENT_RECORD(rw(1, 18));
    const float outside = FLANGE_INPUT(39);
    F(tf::TF_TSOD) = outside;
    F(tf::TF_THK) = thickness;
    const float W = kPi / 4.0f * thickness * thickness * (outside - 2.0f * F(tf::TF_HOLE));
    F(tf::TF_MODUL) = W;
    F(tf::TF_TEMP) = FLANGE_INPUT(40);
    F(tf::TF_TEMP0) = theta0;
    F(tf::TF_MOM1) = F(tf::TF_FORCE1) * F(tf::TF_ARM);
    F(tf::TF_MOM2) = F(tf::TF_FORCE2) * F(tf::TF_ARM);
    F(tf::TF_SIG1) = W > 0.0f ? F(tf::TF_MOM1) / W : 0.0f;
    F(tf::TF_SIG2) = W > 0.0f ? F(tf::TF_MOM2) / W : 0.0f;
    F(tf::TF_K) = COMPONENT_RECORD(rw(1, 71));
    F(tf::TF_K20) = COMPONENT_RECORD(rw(1, 72));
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
    TS_PARAMETER_RESULTS(rim::kRatio) = COMPONENT_RECORD(rw(1, 14));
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
        used[used_count++] = c.P(42);
        c.materials();
        c.sections_and_buckling();
        c.ligament_and_sides();
        bool again = true;
        while (again) {
            if (c.kind == 1 || c.kind == 2) c.plate_kinds_1_2();
            if (c.kind == 2) c.stay_tubes();
            if (c.kind == 1 || c.kind == 2) {
                const Record& r = c.R;
                c.R.put(1, 67, std::max({std::fabs(r.get(1, 59)), std::fabs(r.get(1, 61)), std::fabs(r.get(1, 63)),
                                         std::fabs(r.get(1, 65))}));
                c.R.put(1, 68, std::max({std::fabs(r.get(1, 60)), std::fabs(r.get(1, 62)), std::fabs(r.get(1, 64)),
                                         std::fabs(r.get(1, 66))}));
                c.R.put(1, 69, std::max(std::fabs(r.get(1, 63)), std::fabs(r.get(1, 65))));
                c.R.put(1, 70, std::max(std::fabs(r.get(1, 64)), std::fabs(r.get(1, 66))));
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
                    if (c.R.get(1, 69) > c.FK) c.s = c.R.get(1, 91);
                    c.P(61) = 0.0f;
                }
            }
            c.R.put(1, 23, c.s);
            ZDIMF(std::int64_t{whole_int(c.component)} + 4) = c.s / c.mm;
            again = c.ligament_update();
        }
        c.R.put(1, 18, c.s);
        if (c.s > thickest_s) {
            thickest_s = c.s;
            thickest = c.R;
            thickest_parameters = c.P;
        }
        // The material valid at this thickness; a material already used in
        // this call would only repeat passes, so the thickest pass stands.
        float at = 0.0f;
        B_MATPRP(prop::kAboveMaterial, c.P(42), at, c.s / c.mm, 0.0f);
        const float next = MATERIAL_RESULT.words(1);
        if (!(next > 0.0f) || next == c.P(42)) break;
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
        c.P(42) = next;
        c.P(5) = 0.0f;  // a given strength belongs to the material given
    }
    if (from_thickest) {
        c.R = thickest;
        c.P = thickest_parameters;
        c.s = thickest_s;
        ZDIMF(std::int64_t{whole_int(c.component)} + 4) = c.s / c.mm;
    }
    c.R.store();
    for (int k : {5, 7, 9, 11, 17, 21, 42, 60, 61, 63, 67, 68}) c.P.store(k);
    FLANGE_INPUT(41) = c.tube_temperature;
    c.flange_ring();
    // The parameter words as they end, record 2 words 26-100.
    for (int k = 1; k <= 75; ++k) COMPONENT_RECORD(rw(2, 25 + k)) = FLANGE_INPUT(k);
}
