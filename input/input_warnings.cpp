#include "input/input_warnings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/input_items.h"
#include "common/message_table.h"
#include "input/dimension_items.h"
#include "input/choice_items.h"
#include "input/unit_conversion.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "materials/conversions.h"
#include "common/whole_number.h"
#include "common/run_reset.h"

namespace {

void at(std::int64_t component) { CURRENT_COMPONENT() = static_cast<float>(component); }

void record(std::int64_t number, std::int64_t kind, std::int64_t i1, std::int64_t i2, std::int64_t i3) {
    B_MESSAG(number, kind, i1, i2, i3, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Valid head type codes, front and rear (an entry of 1 marks a valid code).
struct HeadCodes {
    bool front[101]{};
    bool rear[101]{};
    constexpr HeadCodes() {
        for (int c : {10, 11}) front[c] = rear[c] = true;
        for (int c = 20; c <= 35; ++c) front[c] = rear[c] = true;
        for (int c = 41; c <= 43; ++c) rear[c] = true;
        for (int c = 50; c <= 53; ++c) rear[c] = true;
        for (int c = 60; c <= 64; ++c) rear[c] = true;
        for (int c = 70; c <= 85; ++c) rear[c] = true;
    }
};
constexpr HeadCodes kHeadCodes;

// A head code outside the tables (above 100) is no valid code either.
bool valid_head(float code, bool rear) {
    const std::int64_t c = whole_number(code);
    if (c < 1 || c > 100) return false;
    return rear ? kHeadCodes.rear[c] : kHeadCodes.front[c];
}

// 1. Position checks of the nozzles.
void check_nozzles() {
    const bool position_checks = RUN_CONTROL(rc::kNozzlePositionChecks) != 0.0f;
    for (int n = 61; n <= 70; ++n) {
        at(n);
        if (!(position_checks || ZDIMD(n + 30) > 0.0f)) continue;
        bool flagged = false;
        if (EXCHANGER_TYPE() != exch::kNoBundle) {
            flagged = ZNO(n) >= 2.5f && ZNO(n) <= 7.5f && (ZMAT(comp::kKettleShell) <= 0.0f || ZDIMB(n) == 180.0f);
            if (flagged && ZDIMD(n + 30) > 0.0f) record(msg::kNozzleOnShellEnd, msg::kWarning, 2, 0, 0);
        }
        if (flagged) continue;
        const float layout = VESSEL_ORIENTATION();
        if ((layout == 1.0f && ZDIMB(n) == 180.0f) || (layout == 2.0f && ZNO(n) == 9.0f))
            record(msg::kNozzleOrientation, msg::kWarning, 1, 0, 0);
    }
}

// 2. Diameter and pressure within the scope of the design rules (inches, psi).
void check_scope() {
    at(0);
    float length_per_inch = LENGTH_PER_INCH();
    if (!(length_per_inch > 0.0f)) length_per_inch = 1.0f;
    float pressure_factor = RUN_CONTROL(rc::kPressureFactor);
    if (!(pressure_factor > 0.0f)) pressure_factor = 1.0f;
    const float D = std::max(ZDIMD(slot::kExchanger), ZDIME(slot::kExchanger)) / length_per_inch;
    const float P = std::max(SS_DESIGN_PRESSURE(), TS_DESIGN_PRESSURE()) / pressure_factor;
    const float code = DESIGN_CODE();
    if (EXCHANGER_TYPE() == exch::kNoBundle || TEMA_CLASS() == 4.0f) {
        if (code == 1.0f && P > 3000.0f) record(msg::kNoBundlePressure, msg::kLimit, 2, 4, 0);
    } else {
        if (code == 1.0f && (D > 100.0f || D * P > 100000.0f || P > 3000.0f))
            record(msg::kOutsideTemaScope, msg::kNote, 2, 4, 0);
        if (code == 2.0f && D > 100.0f) record(msg::kOutsideCodapScope, msg::kLimit, 2, 4, 0);
    }
}

// The design temperatures already refused in this run: the input checks run
// again when the calculation restarts, and a finding of the run itself
// (component 0) would be listed once for every pass.
std::int64_t g_refused_temperatures = 0;
const RunReset reset_refused_temperatures{[] { g_refused_temperatures = 0; }};

// Design temperatures below absolute zero cannot be designed for: each one
// is refused by its input item, as an Error of the run, once.
void check_absolute_zero() {
    constexpr float kAbsoluteZeroF = -459.67f, kAbsoluteZeroC = -273.15f;
    const float zero = UNIT_SYSTEM() >= 2.0f ? kAbsoluteZeroC : kAbsoluteZeroF;
    struct Temperature {
        float value;
        std::int64_t item;
        bool given;
    };
    // The vacuum temperatures only where the input gives them (else they are
    // the design temperatures again).
    const Temperature temperatures[] = {
        {ZNO(slot::kShellSide), in::kShellDesignTemperature, true},
        {ZNO(slot::kTubeSide), in::kTubeSideDesignTemperature, true},
        {ZDIMQ(slot::kShellSide), in::kShellVacuumTemperature, INPUT_SPECIFIED(in::kShellVacuumTemperature) == 1.0f},
        {ZDIMQ(slot::kTubeSide), in::kTubeSideVacuumTemperature, INPUT_SPECIFIED(in::kTubeSideVacuumTemperature) == 1.0f},
    };
    at(0);
    for (std::size_t k = 0; k < std::size(temperatures); ++k) {
        const Temperature& t = temperatures[k];
        const std::int64_t bit = std::int64_t{1} << k;
        if (!t.given || !(t.value < zero) || (g_refused_temperatures & bit) != 0) continue;
        g_refused_temperatures |= bit;
        B_MESSAG(msg::kTemperatureBelowAbsoluteZero, msg::kError, 0, 0, 0, t.value, static_cast<float>(t.item), 0.0f,
                 0.0f);
    }
}

// True when message `number` has named input item `item` in this run (a
// restarted design checks its input again).
bool named_before(std::int64_t number, std::int64_t item) {
    for (const MessageTableBlock::Sent& m : MESSAGE_TABLE.sent)
        if (m.number == number && m.value1 == static_cast<float>(item)) return true;
    return false;
}

// A dimension beyond any exchanger (a value typed in the wrong unit or with a
// slipped exponent) is named by its item: the searches sized from it would
// otherwise stop at their step limits (message 2002) with nothing on the
// console saying which input drove them. The items hold the input file's
// units whatever system the run works in (but for the few a unit change
// converts in place), so each is measured in the unit it is held in; an item
// is named once in a run, though a restarted design checks its input again.
void check_dimension_scale() {
    constexpr float kLargestDimensionInches = 10000.0f;  // 254 m
    at(0);
    for (std::int64_t item : dimension_items()) {
        const float value = RAW_INPUT(item);
        const bool beyond = std::fabs(value) / held_length_per_inch(item) > kLargestDimensionInches || !std::isfinite(value);
        if (beyond && !named_before(msg::kDimensionBeyondScale, item))
            B_MESSAG(msg::kDimensionBeyondScale, msg::kError, 0, 0, 0, static_cast<float>(item), value, 0.0f, 0.0f);
    }
}

// A choice item (a code the rules pick their branch by) whose value is none
// of its codes is named by its item and value, as a nozzle without a place
// is: the rules would otherwise take it as whatever their tests make of it.
// 0 is an item not given.
void check_choices() {
    struct Choice {
        std::int64_t item;
        float lowest, highest;
    };
    const Choice choices[] = {
        {in::kDesignCode, 1.0f, 4.0f},     {in::kDivisionClass, 1.0f, 4.0f},
        {in::kFrontEndCode, 1.0f, 5.0f},   {in::kRearEndCode, 1.0f, 8.0f},  {in::kShellCode, 1.0f, 10.0f},
    };
    auto refuse = [](std::int64_t item, float value) {
        if (named_before(msg::kChoiceOutOfRange, item)) return;
        B_MESSAG(msg::kChoiceOutOfRange, msg::kError, 0, 0, 0, static_cast<float>(item), value, 0.0f, 0.0f);
    };
    at(0);
    for (const Choice& c : choices) {
        const float value = RAW_INPUT(c.item);
        if (value != 0.0f && !(value >= c.lowest && value <= c.highest)) refuse(c.item, value);
    }
    // Every other choice item holds a whole number (a joint kind of 1.5 is
    // none of the kinds).
    for (const std::int64_t item : choice_items())
        if (!is_a_choice(RAW_INPUT(item))) refuse(item, RAW_INPUT(item));
    // The nozzles' orientations, degrees round the shell, for each nozzle.
    constexpr std::int64_t kOrientationColumn = 1885;
    constexpr float kFullTurn = 360.0f;
    for (int n = 1; n <= 10; ++n) {
        const float value = RAW_INPUT(kOrientationColumn + n);
        if (!(std::fabs(value) <= kFullTurn)) {
            at(comp::kNozzleFirst - 1 + n);
            refuse(kOrientationColumn + n, value);
        }
    }
    at(0);
}

// 4. Packed floating heads: the pressure, temperature and diameter limits of
// the externally sealed floating tubesheet (W, rear codes 81..89) and of the
// outside-packed floating head (P, 41..49), in psi, F and inches.
void check_packed_heads() {
    const float units = ZTKS(slot::kShellSide);
    float f = 1.0f;
    if (units == 2.0f) f = 0.06895f;    // bar per psi
    if (units == 3.0f) f = 0.070307f;   // kgf/cm2 per psi
    float length_per_inch = LENGTH_PER_INCH();
    if (!(length_per_inch > 0.0f)) length_per_inch = 1.0f;
    const float rear = ZTYP(comp::kRearHeadCylinder);
    const float tema = TEMA_CLASS();
    if (rear > 80.0f && rear < 90.0f) {
        const float T = std::max(ZTYP(slot::kShellSide), ZTYP(slot::kTubeSide)) / f;
        float Q = std::max(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
        if (units >= 2.0f) Q = B_TCONV(Q, 2.0f);
        const float D1 = (ZOD(comp::kShell) > 0.0f ? ZOD(comp::kShell) : ZDIMH(comp::kShell)) / length_per_inch;
        bool out = false;
        if (tema == 2.0f) {
            out = T > 600.0f;
        } else if (tema <= 1.0f || tema == 3.0f) {
            out = T > 300.0f || (T > 150.0f && T <= 300.0f && D1 > 24.0f && D1 <= 42.0f) ||
                  (T > 75.0f && D1 > 42.0f) || (T > 50.0f && D1 > 60.0f);
        }
        if (out) record(msg::kPackedHeadPressureRange, msg::kWarning, 1, 0, 1);
        if ((tema <= 1.0f || tema == 3.0f) && Q > 375.0f)
            record(msg::kPackedHeadTemperature, msg::kWarning, 1, 0, 1);
    }
    if (rear > 40.0f && rear < 50.0f && ZTYP(slot::kShellSide) / f > 600.0f)
        record(msg::kOutsidePackedPressure, msg::kWarning, 1, 0, 1);
}

// 5. A standard flange (type 50 and above) bolted to a designed one.
void check_flange_pairs() {
    struct Pair {
        int report, standard, designed;
    };
    const Pair pairs[] = {{21, 17, 21}, {17, 21, 17}, {20, 19, 20}, {19, 20, 19}};
    for (const Pair& p : pairs) {
        if (ZTYP(p.standard) >= 50.0f && ZTYP(p.designed) > 0.0f && ZTYP(p.designed) < 50.0f) {
            at(p.report);
            record(msg::kStandardFlangeFacingDesigned, msg::kError, 0, 0, 0);
        }
    }
}

}  // namespace

bool dimension_refused() {
    for (const MessageTableBlock::Sent& m : MESSAGE_TABLE.sent)
        if (m.number == msg::kDimensionBeyondScale) return true;
    return false;
}

void B_WARN() {
    send_trace(1, " B_WARN - Sending warning messages");

    check_nozzles();
    check_scope();
    check_absolute_zero();
    check_dimension_scale();
    check_choices();

    // 3. General checks.
    const float tema = TEMA_CLASS();
    if (tema < 1.0f || tema > 4.0f) record(msg::kTemaClassCodeInvalid, msg::kError, 0, 0, 0);
    if (ZTYP(comp::kFrontPassPartition) == 0.0f && ZDIMC(slot::kTubeSide) > 2.0f) record(msg::kPartitionKindMissing, msg::kError, 0, 0, 0);
    if (ZDIMH(slot::kExchanger) == 3.0f) record(msg::kRunOption3, msg::kWarning, 1, 0, 0);

    check_packed_heads();
    check_flange_pairs();

    const bool bundle = EXCHANGER_TYPE() != exch::kNoBundle;
    // 6.
    if (bundle && ZTYP(slot::kTubesheetShellSide) == 0.0f) {
        at(11);
        record(msg::kTubesheetTemperatureMissing, msg::kWarning, 1, 0, 0);
    }
    // 7.
    if (bundle) {
        at(comp::kTubes);
        if (ZOD(comp::kTubes) <= 2.0f * ZTKS(comp::kTubes)) record(msg::kTubeWallTooThick, msg::kError, 0, 0, 0);
        if (ZDIMA(comp::kTubes) <= ZOD(comp::kTubes)) record(msg::kTubePitchNotAboveDiameter, msg::kError, 0, 0, 0);
    }
    // 8.
    for (int J : {2, 3}) {
        if (ZTYP(J) > 0.0f && !valid_head(ZTYP(J), J == 3)) {
            at(J);
            record(msg::kHeadCodeInvalid, msg::kError, 0, 0, 0);
        }
    }
    // 9.
    if (EXCHANGER_TYPE() == exch::kKettle && ZTYP(comp::kRearHeadCylinder) >= 70.0f && ZTYP(comp::kFrontPassPartition) == 3.0f && ZDIMC(slot::kTubeSide) == 4.0f) {
        at(comp::kTubes);
        record(msg::kKettleUBundleFourPasses, msg::kWarning, 1, 0, 0);
    }
    // 10.
    if (ZDIMI(comp::kKettleReducer) > 1.0f) {
        at(212);
        record(msg::kKettleReducerOption, msg::kWarning, 0, 0, 0);
    }
    // 11.
    for (int J = 11; J <= 14; ++J) {
        if (ZMAT(J) == 1176.0f) {
            at(J);
            record(msg::kTubesheetMaterial1176, msg::kWarning, 0, 0, 0);
        }
    }
    // 12.
    if (RAW_INPUT(in::kTubesheetType) == 3.0f && RAW_INPUT(in::kTubesheetFlangedExtension) == 1.0f) {
        at(11);
        record(msg::kTubesheetOptionConflict, msg::kWarning, 0, 0, 0);
    }
}
