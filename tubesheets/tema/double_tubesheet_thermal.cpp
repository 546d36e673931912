#include "services/loop_codes.h"
#include "tubesheets/tema/double_tubesheet_thermal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace double_ts {

float radial_difference(float do_limit, float outer_alpha, float outer_dt, float inner_alpha, float inner_dt) {
    return std::fabs(do_limit * 0.5f * (inner_alpha * inner_dt - outer_alpha * outer_dt));
}

float minimum_gap(float tube_od, float radial_difference, float tube_modulus, float tube_yield) {
    return std::sqrt(tube_od * radial_difference * tube_modulus / (0.27f * tube_yield));
}

float radial_force(float outer_alpha, float outer_dt, float outer_net, float outer_e, float inner_alpha,
                   float inner_dt, float inner_net, float inner_e) {
    const float outer = outer_net * outer_e, inner = inner_net * inner_e;
    return std::fabs((outer_alpha * outer_dt - inner_alpha * inner_dt) * outer * inner / (outer + inner));
}

float axial_force(float tube_alpha, float tube_dt, float tube_e, float tube_area, float ring_alpha, float ring_dt,
                  float ring_e, float ring_area) {
    const float tubes = tube_e * tube_area, ring = ring_e * ring_area;
    return (tube_alpha * tube_dt - ring_alpha * ring_dt) * tubes * ring / (tubes + ring);
}

}  // namespace double_ts

namespace {

constexpr int kFrontOuter = 11, kRearOuter = 12, kFrontInner = 13, kRearInner = 14;
constexpr int kTubes = 38;
constexpr float kComponent = 211.0f;
constexpr float kPi = 3.14159265f;
constexpr int kRingGrowthLimit = 100;       // increments of one ring

using namespace dt;

float& D(int word) { return TUBESHEET_THERMAL_DATA(word); }
float increment() { return RUN_CONTROL(rc::kRound1); }

// One property of a material at a temperature (a work copy, which the look-up
// may change); no material gives 0.
float property(std::int64_t kind, float material, float temperature) {
    if (material <= 0.0f) return 0.0f;
    const float none = 0.0f;
    B_MATPRP(kind, material, temperature, none, none);
    return MATERIAL_RESULT.words(1);
}
float modulus(float material, float temperature) { return property(prop::kModulus, material, temperature) * 1.0e6f; }
float expansion(float material, float temperature) {
    return property(prop::kExpansion, material, temperature) / 1.0e6f;
}
float group(float material) {
    if (material <= 0.0f) return 0.0f;
    property(prop::kGeneral, material, 0.0f);
    return MATERIAL_RESULT.words(mres::kGroup);
}

void message(std::int64_t number, float v1 = 0.0f, float v2 = 0.0f) {
    B_MESSAG(number, msg::kWarning, 0, 0, 0, v1, v2, 0.0f, 0.0f);
}

// A ring grows by one increment unless it has reached its limit, which is
// recorded (component 0) and the ring kept.
struct RingGrowth {
    int steps = 0;
    bool stopped = false;
    bool grow() {
        if (stopped) return false;
        if (steps >= kRingGrowthLimit) {
            stopped = true;
            CURRENT_COMPONENT() = 0.0f;
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kDoubleTubesheetRing),
                     static_cast<float>(kRingGrowthLimit), 0.0f, 0.0f);
            CURRENT_COMPONENT() = kComponent;
            return false;
        }
        ++steps;
        D(kRingThickness) += increment();
        return true;
    }
};

struct Allowances {
    float front_outer = 0, rear_outer = 0, front_inner = 0, rear_inner = 0;
};

// Step 1-2: temperatures; Tt is the tube mean metal temperature.
float temperatures() {
    const float tref = ZTKS(slot::kShellSide) > 1.0f ? 20.0f : 70.0f;
    D(kTref) = tref;
    D(kTubeOd) = ZOD(kTubes);
    D(kTubeMat) = ZMAT(kTubes);
    D(kTubeTemp) = ZDIMG(kTubes) != 0.0f ? ZDIMG(kTubes) : std::max(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));

    float ts = RAW_INPUT(in::kShellMetalTemperature);
    if (RAW_INPUT(in::kShellMetalTemperatureSecond) > 0.0f && RAW_INPUT(in::kShellMetalTemperatureThird) > 0.0f) ts = RAW_INPUT(in::kShellMetalTemperatureSecond);
    // Not given: the run's shell mean metal temperature, as the tubes take
    // theirs below. A shell at 0 would put the inner tubesheet at half the
    // tube temperature, colder than either fluid it stands between.
    if (ts == 0.0f) ts = ZDIMD(slot::kShellSide);
    float tt = TSR_TUBE_TMEAN();
    if (tt == 0.0f) {
        tt = ZDIMD(slot::kTubeSide);
        if (tt == 0.0f) tt = RAW_INPUT(in::kTubeSideMetalTemperature);
        if (tt == 0.0f && RAW_INPUT(in::kTubeSideMetalTemperatureSecond) > 0.0f && RAW_INPUT(in::kTubeSideMetalTemperatureThird) > 0.0f) tt = RAW_INPUT(in::kTubeSideMetalTemperatureSecond);
        if (tt == 0.0f) tt = (ZNO(slot::kShellSide) + ZNO(slot::kTubeSide)) / 2.0f;
        TSR_TUBE_TMEAN() = tt;
    }
    if (RAW_INPUT(in::kDoubleTubesheetTubeTemperature) != 0.0f) tt = RAW_INPUT(in::kDoubleTubesheetTubeTemperature);

    D(kOuterTemp) = RAW_INPUT(in::kOuterTubesheetTemperature);
    if (D(kOuterTemp) == 0.0f) D(kOuterTemp) = tt;
    if (D(kOuterTemp) == 0.0f) D(kOuterTemp) = RAW_INPUT(in::kTubeSideDesignTemperature);
    D(kInnerTemp) = RAW_INPUT(in::kInnerTubesheetTemperature);
    if (D(kInnerTemp) == 0.0f) D(kInnerTemp) = (ts + tt) / 2.0f;
    if (D(kInnerTemp) == 0.0f) D(kInnerTemp) = RAW_INPUT(in::kShellDesignTemperature);
    D(kRingTemp) = RAW_INPUT(in::kConnectingElementTemperature) != 0.0f ? RAW_INPUT(in::kConnectingElementTemperature) : (D(kOuterTemp) + D(kInnerTemp)) / 2.0f;
    float allow_temp = std::max(RAW_INPUT(in::kConnectingElementTemperatureA),
                                RAW_INPUT(in::kConnectingElementTemperatureB));
    if (allow_temp == 0.0f) allow_temp = std::max(RAW_INPUT(in::kShellDesignTemperature),
                                                  RAW_INPUT(in::kTubeSideDesignTemperature));
    if (RAW_INPUT(in::kDoubleTubesheetAllowableTemperature) != 0.0f) allow_temp = RAW_INPUT(in::kDoubleTubesheetAllowableTemperature);
    D(kAllowTemp) = allow_temp;
    D(kDo) = ZDIMI(kTubes);
    return tt;
}

// Step 3: the material values.
void material_values(int type, float tt) {
    D(kOuterMat) = ZMAT(kFrontOuter);
    D(kInnerMat) = ZMAT(kFrontInner);
    const float tube = D(kTubeMat), outer = D(kOuterMat), inner = D(kInnerMat);
    D(kTubeAllow) = property(prop::kAllowable, tube, D(kTubeTemp));
    D(kTubeE) = modulus(tube, D(kTubeTemp));
    D(kOuterE) = modulus(outer, D(kOuterTemp));
    D(kInnerE) = modulus(inner, D(kInnerTemp));
    D(kTubeYield) = property(prop::kYield, tube, D(kTubeTemp));
    D(kOuterAlpha) = expansion(outer, D(kOuterTemp));
    D(kInnerAlpha) = expansion(inner, D(kInnerTemp));
    D(kTubeAlpha) = expansion(tube, tt);

    float ring = RAW_INPUT(in::kConnectingElementMaterial);
    if (ring <= 100.0f) ring = type == 2 ? ZMAT(kFrontOuter) : type == 3 ? ZMAT(comp::kShell) : 0.0f;
    if (type == 4) ring = 0.0f;
    D(kRingMat) = ring;
    D(kRingAlpha) = expansion(ring, D(kRingTemp));
    D(kRingAllow) = property(prop::kAllowable, ring, D(kAllowTemp));

    TSR_DT_TEMP_B() = RAW_INPUT(in::kConnectingElementTemperatureB) != 0.0f ? RAW_INPUT(in::kConnectingElementTemperatureB) : D(kAllowTemp);
    TSR_DT_TEMP_A() = RAW_INPUT(in::kConnectingElementTemperatureA) != 0.0f ? RAW_INPUT(in::kConnectingElementTemperatureA) : D(kAllowTemp);
    const float outer_allow = property(prop::kAllowable, outer, D(kAllowTemp));
    const float inner_allow = property(prop::kAllowable, inner, D(kAllowTemp));
    if (TSR_DT_OUTER_ALLOW() == 0.0f) TSR_DT_OUTER_ALLOW() = outer_allow;
    if (TSR_DT_INNER_ALLOW() == 0.0f) TSR_DT_INNER_ALLOW() = inner_allow;
    D(kAllow) = std::min(outer_allow, inner_allow);
    D(kTubeEm) = modulus(tube, tt);
    D(kRingE) = modulus(ring, D(kRingTemp));
    D(kOuterDt) = D(kOuterTemp) - D(kTref);
    D(kInnerDt) = D(kInnerTemp) - D(kTref);
    D(kTubeDtm) = tt - D(kTref);
    D(kRingDt) = D(kRingTemp) - D(kTref);
}

// Step 4: outside diameters of the inner tubesheets.
void inner_diameters() {
    if (EXCHANGER_TYPE() == 1.0f) {
        ZOD(kFrontInner) = RAW_INPUT(in::kFrontInnerTubesheetDiameter) > 0.0f ? RAW_INPUT(in::kFrontInnerTubesheetDiameter) : ZOD(comp::kShell);
        ZOD(kRearInner) = RAW_INPUT(in::kRearInnerTubesheetDiameter) > 0.0f ? RAW_INPUT(in::kRearInnerTubesheetDiameter) : ZOD(comp::kShell);
    } else if (RAW_INPUT(in::kRearEndCode) == 7.0f) {
        ZOD(kFrontInner) = RAW_INPUT(in::kFrontInnerTubesheetDiameter) > 0.0f ? RAW_INPUT(in::kFrontInnerTubesheetDiameter) : ZOD(kFrontOuter);
    }
}

// Step 5: the outer plates carry the tube-side allowance, the inner ones the
// shell-side allowance; high-alloy groups (above 2) none.
Allowances allowances() {
    const bool outer_alloy = group(ZMAT(kFrontOuter)) > 2.0f;
    ZARR22(kFrontOuter) = outer_alloy ? 0.0f : ZDIMA(slot::kTubesheetTubeSide);
    ZARR22(kRearOuter) = outer_alloy ? 0.0f : ZDIMB(slot::kTubesheetTubeSide);
    ZARR23(kFrontOuter) = ZARR23(kRearOuter) = 0.0f;
    const bool inner_alloy = group(ZMAT(kFrontInner)) > 2.0f;
    ZARR22(kFrontInner) = ZARR22(kRearInner) = 0.0f;
    ZARR23(kFrontInner) = inner_alloy ? 0.0f : ZDIMA(slot::kTubesheetShellSide);
    ZARR23(kRearInner) = inner_alloy ? 0.0f : ZDIMB(slot::kTubesheetShellSide);
    ZDIMC(kFrontInner) = ZDIMC(kRearInner) = 0.0f;
    return {std::max(ZDIMC(kFrontOuter), ZARR22(kFrontOuter)), std::max(ZDIMC(kRearOuter), ZARR22(kRearOuter)),
            ZARR23(kFrontInner), ZARR23(kRearInner)};
}

// Step 6: the design thickness of one plate from its TEMA values and the
// code thickness of its end, rounded up, plus its allowance.
float plate(int k, int selection, float code, float allowance) {
    if (k == kFrontInner || k == kRearInner) {
        const int outer = k - 2;
        if (ZARR24(k) <= 0.0f) ZARR24(k) = ZARR24(outer);
        if (ZARR25(k) <= 0.0f) ZARR25(k) = ZARR25(outer);
        if (ZARR17(k) <= 0.0f) ZARR17(k) = ZARR17(outer);
    }
    float tema = std::max({ZARR24(k), ZARR25(k), ZARR16(k), ZARR17(k)});
    if (selection == 1) tema = 0.0f;
    if (selection == 2) code = 0.0f;
    return B_ROUND(std::max(tema, code), 1.0f, increment()) + allowance;
}

// One side's pair of plates: their slots and the input items giving their
// thicknesses.
struct SidePlateWords {
    int outer, inner;
    std::int64_t outer_item, inner_item;
};
struct SidePlates {
    float outer, inner;
};

// One side's outer and inner plate thicknesses: as selected, then the outer
// plate's ZARR31 thickness over the outer where set and over the inner where
// larger, then the thicknesses given over both.
SidePlates side_plates(const SidePlateWords& w, int selection, float code, float outer_allowance,
                       float inner_allowance) {
    float outer = plate(w.outer, selection, code, outer_allowance);
    if (ZARR31(w.outer) > 0.0f) outer = ZARR31(w.outer);
    if (RAW_INPUT(w.outer_item) > 0.0f) outer = RAW_INPUT(w.outer_item);
    float inner = plate(w.inner, selection, code, inner_allowance);
    if (ZARR31(w.outer) > inner) inner = ZARR31(w.outer);
    if (RAW_INPUT(w.inner_item) > 0.0f) inner = RAW_INPUT(w.inner_item);
    return {outer, inner};
}

void thicknesses(const Allowances& a) {
    const int selection = whole_int(ZDIMI(slot::kExchanger));
    const float front_code = ZDIMF(comp::kFrontCladding), rear_code = ZDIMF(comp::kRearCladding);
    if (selection != 2) {
        ZARR26(kFrontOuter) = ZARR26(kFrontInner) = front_code;
        ZARR26(kRearOuter) = ZARR26(kRearInner) = rear_code;
    }
    const SidePlates front = side_plates({kFrontOuter, kFrontInner, in::kFrontTubesheetThickness,
                                          in::kFrontInnerTubesheetThickness},
                                         selection, front_code, a.front_outer, a.front_inner);
    const SidePlates rear = side_plates({kRearOuter, kRearInner, in::kRearTubesheetThickness,
                                         in::kRearInnerTubesheetThickness},
                                        selection, rear_code, a.rear_outer, a.rear_inner);
    ZARR18(kFrontOuter) = front.outer;
    ZARR18(kFrontInner) = front.inner;
    ZARR18(kRearOuter) = rear.outer;
    ZARR18(kRearInner) = rear.inner;
}

// Step 7: ring and gap as given or by default, the allowable of the ring
// check and the tube values. Returns whether the ring was given.
bool gap_inputs() {
    const bool given = RAW_INPUT(in::kConnectingElementThickness) > 0.0f;
    D(kRingThickness) = given ? RAW_INPUT(in::kConnectingElementThickness) : ZTKS(comp::kShell);
    D(kGap) = RAW_INPUT(in::kDoubleTubesheetGap);
    if (D(kGap) > 0.0f && D(kGap) < RUN_CONTROL(rc::kRound21))
        B_MESSAG(msg::kDoubleTubesheetGapBelowStart, msg::kSuggestion, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (D(kGap) <= 0.0f) D(kGap) = RUN_CONTROL(rc::kRound38);
    if (ZARR19(kFrontOuter) > 0.0f) D(kAllow) = ZARR19(kFrontOuter);
    if (ZARR19(kRearOuter) > 0.0f && ZARR19(kRearOuter) < D(kAllow)) D(kAllow) = ZARR19(kRearOuter);
    if (D(kRingAllow) > 0.0f && D(kRingAllow) < D(kAllow)) D(kAllow) = D(kRingAllow);
    D(kAllow08) = 0.8f * D(kAllow);
    D(kRingLimit) = 1.5f * D(kRingAllow);
    const float od = D(kTubeOd), id = ZOD(kTubes) - 2.0f * ZTKS(kTubes);
    D(kTubeArea) = ZNO(kTubes) * kPi / 4.0f * (od * od - id * id);
    D(kPressure) = std::max(SS_DESIGN_PRESSURE(), TS_DESIGN_PRESSURE());
    D(kPressDiam) = ZARR27(kFrontOuter);
    return given;
}

// Step 8: a given ring inside diameter, the ring diameter as plate diameter
// where none is given, and the axial interaction of tubes and ring.
void ring_diameters() {
    if (RAW_INPUT(in::kConnectingRingInsideDiameter) > 0.0f) {
        if (RAW_INPUT(in::kConnectingRingInsideDiameter) < D(kRingId)) message(msg::kConnectingRingBoreBelowGiven, RAW_INPUT(in::kConnectingRingInsideDiameter), D(kRingId));
        D(kRingId) = RAW_INPUT(in::kConnectingRingInsideDiameter);
        D(kRingOd) = D(kRingId) + 2.0f * D(kRingThickness);
    }
    if (RAW_INPUT(in::kFrontEndCode) == 4.0f && RAW_INPUT(in::kRearEndCode) == 3.0f) {
        if (RAW_INPUT(in::kFrontTubesheetOutsideDiameter) <= 0.0f) ZOD(kFrontOuter) = D(kRingOd);
        if (RAW_INPUT(in::kRearTubesheetOutsideDiameter) <= 0.0f) ZOD(kRearOuter) = D(kRingOd);
        if (RAW_INPUT(in::kFrontInnerTubesheetDiameter) <= 0.0f) ZOD(kFrontInner) = D(kRingOd);
        if (RAW_INPUT(in::kRearInnerTubesheetDiameter) <= 0.0f) ZOD(kRearInner) = D(kRingOd);
    }
    D(kRingArea) = kPi / 4.0f * (D(kRingOd) * D(kRingOd) - D(kRingId) * D(kRingId));
    D(kAxialForce) = double_ts::axial_force(D(kTubeAlpha), D(kTubeDtm), D(kTubeEm), D(kTubeArea), D(kRingAlpha),
                                            D(kRingDt), D(kRingE), D(kRingArea));
    D(kRingAxialStress) = std::fabs(D(kAxialForce) / D(kRingArea));
}

// Tube stress from the pressure on the plate less the tube holes and from the
// axial interaction force. The side pressures are bar or kgf/cm2 under design
// code 3; the stress is taken in the run's stress unit.
void tube_stress() {
    const float n_tubes = ZNO(kTubes), od = D(kTubeOd), diam = D(kPressDiam);
    const float pressure = D(kPressure) * side_pressure_to_stress_unit();
    D(kTubePressStress) = pressure * kPi * (diam * diam - n_tubes * od * od) / (4.0f * D(kTubeArea));
    D(kTubeThermStress) = D(kAxialForce) / D(kTubeArea);
    D(kTubeStress) = D(kTubePressStress) + D(kTubeThermStress);
    // The report's page marks the row by the same check.
    if (allowable_check(std::fabs(D(kTubeStress)), D(kTubeAllow)) == CheckOutcome::kFailed) {
        CURRENT_COMPONENT() = static_cast<float>(kTubes);
        message(msg::kDoubleTubesheetTubeStressAbove);
        CURRENT_COMPONENT() = kComponent;
    }
}

void minimum_gap() {
    D(kRadialDiff) = double_ts::radial_difference(D(kDo), D(kOuterAlpha), D(kOuterDt), D(kInnerAlpha), D(kInnerDt));
    D(kMinGap) = double_ts::minimum_gap(D(kTubeOd), D(kRadialDiff), D(kTubeEm), D(kTubeYield));
    D(kMinGapRounded) = B_ROUND(D(kMinGap), 1.0f, increment());
    if (D(kMinGapRounded) > D(kGap)) D(kGap) = D(kMinGapRounded);
}

// Type 2: a ring welded between the plates, thickened until the radial
// force and the bending from it over the gap are within the limits.
void welded_ring(bool given, const Allowances& a) {
    D(kOuterNet) = ZARR18(kFrontOuter) - a.front_outer;
    D(kInnerNet) = ZARR18(kFrontInner) - ZARR23(kFrontInner);
    D(kRadialForce) = double_ts::radial_force(D(kOuterAlpha), D(kOuterDt), D(kOuterNet), D(kOuterE),
                                              D(kInnerAlpha), D(kInnerDt), D(kInnerNet), D(kInnerE));
    RingGrowth ring;
    for (;;) {
        D(kRingRadialStress) = D(kRadialForce) / D(kRingThickness);
        if (D(kRingRadialStress) > D(kAllow08)) {
            if (given) message(msg::kConnectingRingTooThinRadial);
            else if (ring.grow()) continue;
        }
        D(kRingId) = std::max(D(kPressDiam), D(kDo) + RUN_CONTROL(rc::kRound14));
        D(kRingOd) = D(kRingId) + 2.0f * D(kRingThickness);
        ring_diameters();
        D(kRingMoment) = D(kRadialForce) * D(kGap) * 0.5f;
        D(kRingBendStress) = 6.0f * D(kRingMoment) / (D(kRingThickness) * D(kRingThickness));
        D(kRingStress) = D(kRingBendStress) + D(kRingAxialStress);
        if (D(kRingStress) <= D(kRingLimit)) break;
        if (given) {
            message(msg::kConnectingRingStressAbove);
            break;
        }
        if (!ring.grow()) break;
    }
    tube_stress();
}

// Type 3: a ring at the shell diameter, thickened until its axial stress is
// within the allowable; the gap at least the tube-bending minimum.
void shell_ring(bool given) {
    RingGrowth ring;
    for (;;) {
        D(kRingOd) = ZOD(comp::kShell);
        D(kRingId) = ZOD(comp::kShell) - 2.0f * D(kRingThickness);
        const float least = D(kDo) + RUN_CONTROL(rc::kRound16);
        if (D(kRingId) < least) {
            D(kRingId) = least;
            D(kRingOd) = D(kRingId) + 2.0f * D(kRingThickness);
        }
        ring_diameters();
        tube_stress();
        minimum_gap();
        if (D(kRingAxialStress) <= D(kRingAllow)) break;
        if (given) {
            message(msg::kConnectingRingAxialAbove);
            break;
        }
        if (!ring.grow()) break;
    }
}

}  // namespace

void B_TSTHRM() {
    CURRENT_COMPONENT() = kComponent;
    const int type = whole_int(ZDIMI(comp::kKettleReducer));
    const float tt = temperatures();
    material_values(type, tt);
    inner_diameters();
    const Allowances a = allowances();
    thicknesses(a);
    const bool given = gap_inputs();
    if (type == 2) welded_ring(given, a);
    else if (type == 3) shell_ring(given);
    else if (type == 4) {
        minimum_gap();
        D(kRingThickness) = 0.0f;
        D(kRingMat) = 0.0f;
    }
    ZARR21(kFrontOuter) = ZARR21(kRearOuter) = D(kGap);
    ZTKS(kFrontOuter) = ZARR18(kFrontOuter);
    ZTKS(kFrontInner) = ZARR18(kFrontInner);
    ZTKS(kRearOuter) = ZARR18(kRearOuter);
    ZTKS(kRearInner) = ZARR18(kRearInner);
    // A U-tube bundle has no rear tubesheets.
    if (RAW_INPUT(in::kRearEndCode) == 7.0f) {
        ZTKS(kRearOuter) = ZTKS(kRearInner) = 0.0f;
        ZARR18(kRearOuter) = ZARR18(kRearInner) = 0.0f;
    }
}
