#include "tubesheets/shared/fixed_shared_values.h"

#include <algorithm>
#include <cmath>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "materials/conversions.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr int kTubes = 38;
constexpr float kPi = 3.1416f;  // pi of the tube cross-section of the joint rule


// Property `kind` of `material` at `temperature`, asked under `component`.
float look_up(std::int64_t kind, float material, float temperature, int component) {
    const float caller = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(component);
    const float none = 0.0f;
    B_MATPRP(kind, material, temperature, none, none);  // the temperature is a work copy
    const float value = MATERIAL_RESULT.words(1);
    CURRENT_COMPONENT() = caller;
    return value;
}

// The contact terms of an expanded joint (ASME VIII-1 Nonmandatory Appendix
// A, A-2): A1, A2 residual and thermal interface pressure of the
// shear-based method, A4, A5 those of the yield-based method; A3 the
// interface-stress term inside A4.
struct ContactTerms {
    float A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0;
};

ContactTerms contact_terms(float do_, float t, float l, float g, float St, float Sts, float dT, float alphat,
                           float alphats, float Et, float Ets) {
    ContactTerms c;
    // A tube without a bore or a wall, or a joint without length, factor or
    // stress, has no interface pressure: the terms stay 0.
    const float ro = do_ / 2.0f, ri = (do_ - 2.0f * t) / 2.0f;
    if (do_ <= 0.0f || t <= 0.0f || ri <= 0.0f) return c;
    if (l > 0.0f && g > 0.0f) c.A1 = (do_ * t - t * t) * St / (do_ * l * g);
    if (Et + Ets != 0.0f) c.A2 = dT * (alphat - alphats) * Et * Ets / (Et + Ets);
    if (St > 0.0f) {
        const float C = ri / ro;
        c.A3 = St * ((t + ro * Sts / St) / (t + ro)) * (1.945f - 1.384f * C);
        c.A4 = c.A3 * (1.0f - C * C) - 1.1547005f * St * std::log(ro / ri);
    }
    const float e = alphat * do_ * dT - alphats * do_ * dT;
    const float rm = do_ / 2.0f - t / 2.0f;
    if (Ets != 0.0f) {
        const float denominator = do_ * do_ / t - rm + rm * (2.9f * Et / Ets - 0.3f);
        if (denominator != 0.0f) c.A5 = (rm / do_) * Et * e / denominator;
    }
    return c;
}

// Which of the tubesheet's temperatures T is, for the joint page: the
// design temperature, or the mean metal temperature, which is given, the
// fin model's Tm (the metal-temperature calculation wrote it) or the design
// data's.
JointTemperatureSource joint_temperature_source(float T) {
    if (T == ZTYP(slot::kTubesheetShellSide)) return JointTemperatureSource::kTubesheetDesign;
    if (T != ZTYP(slot::kTubesheetTubeSide)) return JointTemperatureSource::kHanded;
    if (RAW_INPUT(in::kTubesheetMetalTemperature) != 0.0f) return JointTemperatureSource::kGivenMetal;
    const bool fin_model = TS_METAL_TEMP(tmt::kShellFilm) > 0.0f && TS_METAL_TEMP(tmt::kTubeFilm) > 0.0f;
    if (fin_model && T == TS_METAL_TEMP(tmt::kFinMeanTemp)) return JointTemperatureSource::kFinMean;
    return JointTemperatureSource::kTubesheetMetal;
}

// Set-up of the joint check: the tubesheet component of the side, the
// joint temperature, the tube section, the expanded-length factor, the
// reference temperature, the joint factor g, the expanded length and the
// method asked for.
struct JointSetup {
    int tubesheet = 11;        // the side's tubesheet component
    int type = 0, method = 0;  // joint type; interface method asked for
    float At = 0, length = 0;  // tube section; expanded length
    float T0 = 0;              // reference temperature
};
JointSetup joint_setup(float joint_type, float do_, float t, float& fe, float& At, float& T, float l, float& g) {
    JointSetup j;
    int side = whole_int(CURRENT_COMPONENT()) - 10;
    if (side != 1 && side != 2) side = 1;
    j.tubesheet = 10 + side;
    if (T <= 0.0f) T = ZTYP(slot::kTubesheetTubeSide);
    if (T <= 0.0f) T = ZTYP(slot::kTubesheetShellSide);
    TUBE_JOINT_DATA_BLOCK.temperature_source = joint_temperature_source(T);
    const float ro = do_ / 2.0f, ri = (do_ - 2.0f * t) / 2.0f;
    At = kPi * ro * ro - kPi * ri * ri;
    j.At = At;
    j.type = whole_int(joint_type);
    if (fe <= 0.0f) fe = 1.0f;
    if ((j.type == 1 || j.type == 6) && do_ > 0.0f) fe = std::min(l / do_, 1.0f);
    // One reference temperature in every unit system, 70 F (21.1 C): a run
    // changed to another system by its change codes checks the same joint.
    j.T0 = UNIT_SYSTEM() >= 2.0f ? B_TCONV(70.0f, 1.0f) : 70.0f;
    if (RAW_INPUT(in::kJointGapFactor) > 0.0f) g = RAW_INPUT(in::kJointGapFactor);
    if (g <= 0.0f) g = 0.5f;
    j.length = l > 0.0f ? l : 2.0f * LENGTH_PER_INCH();
    j.method = whole_int(RAW_INPUT(in::kJointInterfaceMethod));
    return j;
}

// Material values: given inputs, else the look-up at T (coefficients in
// millionths, moduli in millions of the stress unit).
struct JointMaterials {
    float alphat = 0, alphats = 0, Et = 0, Ets = 0;
};
JointMaterials joint_materials(float T, int tubesheet) {
    JointMaterials m;
    const float unit_factor = whole_int(ZTKS(slot::kShellSide)) > 1 ? 1000.0f : 1.0e6f;
    m.alphat = (RAW_INPUT(in::kTubeExpansionCoefficient) > 0.0f ? RAW_INPUT(in::kTubeExpansionCoefficient)
                                                 : look_up(prop::kExpansion, ZMAT(kTubes), T, kTubes)) / 1.0e6f;
    m.alphats = (RAW_INPUT(in::kTubesheetExpansionCoefficient) > 0.0f ? RAW_INPUT(in::kTubesheetExpansionCoefficient)
                                                  : look_up(prop::kExpansion, ZMAT(comp::kFrontTubesheet), T, tubesheet)) / 1.0e6f;
    m.Et = RAW_INPUT(in::kTubeModulus) > 0.0f ? RAW_INPUT(in::kTubeModulus) * unit_factor
                                            : look_up(prop::kModulus, ZMAT(kTubes), T, kTubes) * 1.0e6f;
    m.Ets = RAW_INPUT(in::kTubesheetModulus) > 0.0f ? RAW_INPUT(in::kTubesheetModulus) * unit_factor
                                             : look_up(prop::kModulus, ZMAT(comp::kFrontTubesheet), T, tubesheet) * 1.0e6f;
    return m;
}

// The interface pressures taken: P1 residual, P2 thermal, their sum and the
// sum limited to the shear bound 0.58 Smin (the smaller stress bounds the
// interface shear), the method that gave them and the temperature factor
// of the joint loads.
struct InterfacePressures {
    float Smin = 0, Sshear = 0, Sum1 = 0, Sum2 = 0;
    float P1 = 0, P2 = 0, Ptot = 0, limited = 0, fT = 1;
    int method = 0;
};
// Method: 2 the yield-based terms, 3 the shear-based ones, 4 the smaller
// sum; any other code takes the yield-based terms unless 0.58 Smin lies
// between the two sums, where the shear-based terms hold.
InterfacePressures interface_pressures(const ContactTerms& c, float St, float Sts, int method) {
    InterfacePressures p;
    p.Smin = std::min(St, Sts);
    if (p.Smin <= 0.0f) p.Smin = std::max(St, Sts);
    p.Sshear = 0.58f * p.Smin;
    p.Sum1 = c.A1 + c.A2, p.Sum2 = c.A4 + c.A5;
    if (method == 4) method = p.Sum1 < p.Sum2 ? 3 : 2;
    if (method == 2) {
        p.P1 = c.A4, p.P2 = c.A5;
    } else if (method == 3) {
        p.P1 = c.A1, p.P2 = c.A2;
    } else {
        p.P1 = c.A4, p.P2 = c.A5;
        if (p.Sshear > 0.0f && p.Sshear > p.Sum2 && p.Sshear < p.Sum1) {
            p.P1 = c.A1, p.P2 = c.A2;
            method = 3;
        }
    }
    p.method = method;
    p.Ptot = p.P1 + p.P2;
    p.limited = p.Ptot > p.Sshear ? p.Sshear : p.Ptot;

    // Temperature factor of the joint loads; without a residual pressure the
    // ratio has no meaning and the loads take no temperature factor.
    p.fT = p.P1 != 0.0f ? p.Ptot / p.P1 : 1.0f;
    if (RAW_INPUT(in::kJointTemperatureFactorLimit) == 2.0f) p.fT = std::min(p.fT, 1.0f);
    if (p.fT < 0.0f) p.fT = 1.0f;
    return p;
}

// Allowable joint loads of the ten columns (Table A-2): columns 1-4 by the
// efficiency alone, 5-7 with fy fe fT but not below 0.55 (without test) and
// 0.70 (with test), 8-10 with fy fe fT; none above At Sa (`A`).
void allowable_joint_loads(float A, float fy, float fe, float fT, JointRow& first_factors, JointRow& first_loads,
                           JointRow& second_loads, JointRow& second_factors) {
    for (int n = 1; n <= kJointColumns; ++n) {
        const float ft = JOINT_EFFICIENCY_FIRST(n), fn = JOINT_EFFICIENCY_SECOND(n);
        first_factors(n) = ft;
        second_factors(n) = fn;
        if (n <= 4) {
            first_loads(n) = A * ft;
            second_loads(n) = A * fn;
        } else if (n <= 7) {
            first_loads(n) = std::min(A * std::max(ft * fy * fe * fT, 0.55f), A);
            second_loads(n) = std::min(A * std::max(fn * fy * fe * fT, 0.7f), A);
        } else {
            first_loads(n) = std::min(A * ft * fy * fe * fT, A);
            second_loads(n) = std::min(A * fn * fy * fe * fT, A);
        }
    }
}

// The joint load against the joint type's column (an unknown type reads
// column 8). A column without a joint efficiency (the tables ship empty) has
// no allowable load, and every joint would fail against it: that check is
// not made, and the run says so once for the component. Columns 5-7 keep
// their floors of 0.55 and 0.70 At Sa and are checked.
void joint_load_flags(float joint_type, int type, float L, const JointRow& first_loads, const JointRow& second_loads,
                      std::int64_t& first_flag, std::int64_t& second_flag) {
    const int column = (type >= 1 && type <= kJointColumns) ? whole_int(TJD_COLUMN_OF(type)) : 8;
    const float first_allowable = first_loads(column), second_allowable = second_loads(column);
    const bool first_checked = first_allowable > 0.0f, second_checked = second_allowable > 0.0f;
    first_flag = first_checked && L > first_allowable ? 1 : 0;
    second_flag = second_checked && L > second_allowable ? 1 : 0;
    if (!first_checked || !second_checked) {
        const float which = !first_checked && !second_checked ? 3.0f : !first_checked ? 1.0f : 2.0f;
        B_MESSAG(msg::kJointLoadNotChecked, msg::kWarning, 0, 0, 0, joint_type, which, 0, 0);
    }
}

// Load factors of the load cases: 1 for the design cases 1-4, 2 for the
// operating cases, but 1 for column 2, and for column 1 when a given joint
// limit (component 38) lies between 0 and the wall.
void load_case_factors(float A, float t, const JointRow& first_loads, const JointRow& second_loads) {
    const float given_limit = ZARR27(kTubes);
    for (int n = 1; n <= kJointColumns; ++n) {
        for (int k = 1; k <= kJointCaseRows; ++k) {
            float w = 1.0f;
            if (k > 4) {
                w = 2.0f;
                if (n == 2 || (n == 1 && given_limit > 0.0f && given_limit < t)) w = 1.0f;
            }
            TJD_LOAD_FACTOR(k, n) = w;
            TJD_FACTORED_AREA(k, n) = w * A;
            TJD_FIRST_LIMITED(k, n) = std::min(first_loads(n) * w, w * A);
            TJD_SECOND_LIMITED(k, n) = std::min(second_loads(n) * w, w * A);
        }
    }
}

// Interface pressure beyond the shear limit of an expanded joint (joint
// types 1 to 3). The joint page marks the total interface pressure by the
// same check.
void interface_pressure_messages(int type, const InterfacePressures& p) {
    if (interface_pressure_check(static_cast<float>(type), p.Ptot, p.Sshear) != CheckOutcome::kFailed) return;
    if (p.method == 3) {
        if (p.Sum2 > 0.0f && p.Sum2 <= p.Sshear) B_MESSAG(msg::kJointLoadTakesSum2, msg::kWarning, 0, 0, 0, p.Ptot, p.Sum2, 0, 0);
        const int asked = whole_int(RAW_INPUT(in::kJointInterfaceMethod));
        if (asked != p.method && asked != 4) B_MESSAG(msg::kJointMethodDiffers, msg::kNote, 0, 0, 0, 0, 0, 0, 0);
    } else if (p.Sum1 > 0.0f && p.Sum1 <= p.Sshear) {
        B_MESSAG(msg::kJointLoadTakesSum1, msg::kWarning, 0, 0, 0, p.Ptot, p.Sum1, 0, 0);
    }
    B_MESSAG(msg::kJointLoadAboveShear, msg::kWarning, 0, 0, 0, p.Ptot, p.Sshear, 0, 0);
}

}  // namespace

void B_TSFXVAL(const float& joint_type, const float& do_, const float& t, const float& fy, const float& St,
               const float& Sts, float& fe, const float& Sa, float& At, JointRow& first_factors,
               JointRow& first_loads, const float& L, JointRow& second_loads, JointRow& second_factors,
               std::int64_t& first_flag, std::int64_t& second_flag, float& T, const float& l, float& g) {
    const JointSetup j = joint_setup(joint_type, do_, t, fe, At, T, l, g);
    const JointMaterials m = joint_materials(T, j.tubesheet);
    const ContactTerms c = contact_terms(do_, t, j.length, g, St, Sts, T - j.T0, m.alphat, m.alphats, m.Et, m.Ets);
    const InterfacePressures p = interface_pressures(c, St, Sts, j.method);
    const float A = At * Sa;
    allowable_joint_loads(A, fy, fe, p.fT, first_factors, first_loads, second_loads, second_factors);
    joint_load_flags(joint_type, j.type, L, first_loads, second_loads, first_flag, second_flag);

    // The joint record.
    TUBE_JOINT_DATA(tjd::kTubeArea) = At;
    TUBE_JOINT_DATA(tjd::kJointAllowable) = Sa;
    TUBE_JOINT_DATA(tjd::kExpandedFactor) = fe;
    TUBE_JOINT_DATA(tjd::kYieldRatio) = fy;
    TUBE_JOINT_DATA(tjd::kTemperatureFactor) = p.fT;
    TUBE_JOINT_DATA(tjd::kTubeOd) = do_;
    TUBE_JOINT_DATA(tjd::kTubeWall) = t;
    TUBE_JOINT_DATA(tjd::kTubeStress) = St;
    TUBE_JOINT_DATA(tjd::kTubesheetStress) = Sts;
    TUBE_JOINT_DATA(tjd::kTemperature) = T;
    TUBE_JOINT_DATA(tjd::kTubeModulus) = m.Et;
    TUBE_JOINT_DATA(tjd::kTubesheetModulus) = m.Ets;
    TUBE_JOINT_DATA(tjd::kTubeExpansion) = m.alphat;
    TUBE_JOINT_DATA(tjd::kTubesheetExpansion) = m.alphats;
    TUBE_JOINT_DATA(tjd::kResidualPressure) = p.P1;
    TUBE_JOINT_DATA(tjd::kThermalPressure) = p.P2;
    TUBE_JOINT_DATA(tjd::kSmallerStress) = p.Smin;
    TUBE_JOINT_DATA(tjd::kShearLimit) = p.Sshear;
    TUBE_JOINT_DATA(tjd::kPressureSum) = p.Ptot;
    TUBE_JOINT_DATA(tjd::kLimitedSum) = p.limited;
    for (int n = 1; n <= kJointColumns; ++n) {
        TUBE_JOINT_DATA(tjd::kFirstFactors + n) = first_factors(n);
        TUBE_JOINT_DATA(tjd::kSecondFactors + n) = second_factors(n);
        TUBE_JOINT_DATA(tjd::kFirstLoads + n) = first_loads(n);
        TUBE_JOINT_DATA(tjd::kSecondLoads + n) = second_loads(n);
    }

    load_case_factors(A, t, first_loads, second_loads);
    interface_pressure_messages(j.type, p);

    TUBE_JOINT_DATA(tjd::kJointLoad) = L;
    TUBE_JOINT_DATA(tjd::kJointType) = joint_type;

    // What the report pages of the joint show beside the record above.
    TUBE_JOINT_DATA(tjd::kJointFactor) = g;
    TUBE_JOINT_DATA(tjd::kExpandedLength) = j.length;
    TUBE_JOINT_DATA(tjd::kPressureRatio) = p.P1 != 0.0f ? p.Ptot / p.P1 : 0.0f;
    TUBE_JOINT_DATA(tjd::kTubeCapacity) = A;
    TUBE_JOINT_DATA(tjd::kInterfaceStressTerm) = c.A3;
    TUBE_JOINT_DATA(tjd::kMeanRadius) = (do_ - t) / 2.0f;
    TUBE_JOINT_DATA(tjd::kTubeId) = do_ - 2.0f * t;
    set_tjd_method(p.method == 3 ? 3 : 2);
    TUBE_JOINT_DATA(tjd::kReferenceTemperature) = j.T0;
}

void B_TSALLOW(float& rho, const float& rhoGiven, const float& h, float& lx) {
    const int joint = whole_int(ZDIMD(kTubes));
    int component = whole_int(CURRENT_COMPONENT());
    if (component == 0) component = 11;
    int mode = whole_int(component == 11 ? ZARR30(comp::kFrontCladding) : ZARR30(comp::kRearCladding));
    if (mode == 0) mode = 1;
    // The tubesheet's shell-side corrosion allowance (front or rear) is taken
    // off the tube-side length only in mode 1; any mode but 2 is taken as
    // mode 1.
    float tubesheet_allowance = component == 11 ? ZDIMA(slot::kTubesheetShellSide) : ZDIMB(slot::kTubesheetShellSide);
    if (mode == 2) tubesheet_allowance = 0.0f;

    if (rhoGiven > 0.0f && rhoGiven <= 1.0f) {
        rho = rhoGiven;
        lx = rho * h;
    } else {
        const float cs = std::fabs(RAW_INPUT(in::kShellSideExpansionAllowance));
        float ct = std::fabs(RAW_INPUT(in::kTubeSideExpansionAllowance));
        if (ct == 0.0f) ct = RUN_CONTROL(rc::kRound2);  // 1/8 in, 3 mm
        if (mode == 2) lx = h - ct - cs;
        else lx = h - std::max(ct - tubesheet_allowance, 0.0f) - cs;
        if (RAW_INPUT(in::kTubeExpandedLength) > 0.0f && RAW_INPUT(in::kTubeExpandedLength) < lx) lx = RAW_INPUT(in::kTubeExpandedLength);
        rho = h > 0.0f ? lx / h : 0.0f;
    }
    if (rho <= 0.0f || rho > 1.0f) rho = 1.0f;
    // Joint types 4 and 5 are not expanded.
    if (joint == 4 || joint == 5) {
        rho = 0.0f;
        lx = 0.0f;
    }
}

void B_TSMAXS(const std::int64_t& side) {
    if (side != 1 && side != 2) return;
    const float G = TSR_G(side), S = TSR_S(side), S20 = TSR_S20(side), X = TSR_X(side);
    if (S > 0.0f && G > 0.0f) TSR_TE1(side) = std::sqrt(1.9f * TSR_M1(side) * X / (S * G));
    if (S20 > 0.0f && G > 0.0f) TSR_TE2(side) = std::sqrt(1.9f * TSR_M2(side) * X / (S20 * G));
    TSR_TEMAX(side) = std::max(TSR_TE1(side), TSR_TE2(side));
}
