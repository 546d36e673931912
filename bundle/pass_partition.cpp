#include "bundle/pass_partition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/part_checks.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/plate_rounding.h"
#include "common/whole_number.h"

namespace {

constexpr int kLongitudinalBaffle = 114;
constexpr float kMmPerInch = 25.4f;
constexpr float kUp = 1.0f;
constexpr int kRoundingPasses = 2;  // the thickness is raised at most twice

// Coefficient B of the TEMA pass-partition rule RCB-9.132 (a rectangular
// plate under uniform pressure), by edge condition and side ratio.
// Condition 1, three edges fixed and one simply supported: by a/b as passed;
// at and above 3.0 the last value.
constexpr float kRatio1[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f};
constexpr float kCoefficient1[] = {0.020f, 0.081f, 0.173f, 0.307f, 0.539f, 0.657f, 0.718f};
// Conditions 2 (long edges fixed, short edges simply supported) and 3 (short
// edges fixed, long edges simply supported): by long side over short side;
// the last value for every ratio above 2.0.
constexpr float kRatio23[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
constexpr float kCoefficient2[] = {0.4182f, 0.4626f, 0.4860f, 0.4968f, 0.4971f, 0.4973f, 0.5f};
constexpr float kCoefficient3[] = {0.4182f, 0.5208f, 0.5988f, 0.6540f, 0.6912f, 0.7146f, 0.75f};

// Linear between the ratios on either side of `w`; the first coefficient
// below the first ratio (and for a ratio that is no number).
template <std::size_t N, std::size_t M>
float interpolate(float w, const float (&ratio)[N], const float (&coefficient)[M]) {
    if (!(w >= ratio[0])) return coefficient[0];
    for (std::size_t i = 1; i < N; ++i)
        if (w < ratio[i])
            return coefficient[i] -
                   (ratio[i] - w) / (ratio[i] - ratio[i - 1]) * (coefficient[i] - coefficient[i - 1]);
    return coefficient[N - 1];
}

float coefficient(int condition, float w) {
    if (condition == 1) return w >= 3.0f ? kCoefficient1[6] : interpolate(w, kRatio1, kCoefficient1);
    const float (&b)[7] = condition == 2 ? kCoefficient2 : kCoefficient3;
    if (w > 2.0f) return b[6];
    return interpolate(w, kRatio23, b);
}

float& record(int word) { return COMPONENT_RECORD(word); }

// The plate's messages go to its own component; the caller's stays current.
void message(std::int64_t component, std::int64_t number, std::int64_t kind, float value1, float value2) {
    const float caller = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(component);
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
    CURRENT_COMPONENT() = caller;
}

// 1. An edge condition outside 1..3 names none (0): the largest requirement
// governs, as when none is chosen.
int chosen_condition(std::int64_t N) {
    record(ppr::kTemaNominal) = 0.0f;
    record(ppr::kBaffleMinimum) = 0.0f;
    const float choice = ZARR21(N);
    return choice >= 1.0f && choice < 4.0f ? whole_int(choice) : 0;
}

// 2. Nominal plate: TEMA RCB-9.131 in inches (the thinner plates for alloy
// groups above 2); the millimetre plates of German-code runs without a TEMA
// class, scaled like every millimetre rule by LENGTH_PER_INCH / 25.4 (1 in a
// metric run).
// 3. Rounded to the shell's plate without a TEMA class, recorded with one.
float nominal_plate(bool alloy, float D, float LPI, float DCODE, float TCLASS, float MSHELL) {
    const float per_mm = LPI / kMmPerInch;
    float t = 0.0f;
    if (DCODE == 3.0f && TCLASS == 4.0f) {
        const float d_mm = D / per_mm;
        const float mm = alloy ? (d_mm > 1400.0f ? 14.0f : d_mm > 600.0f ? 10.0f : 6.0f)
                               : (d_mm > 1400.0f ? 16.0f : d_mm > 600.0f ? 12.0f : 8.0f);
        t = mm * per_mm;
    } else {
        const float inches = alloy ? (D >= 60.0f * LPI ? 0.5f : D >= 24.0f * LPI ? 0.375f : 0.25f)
                                   : (D >= 60.0f * LPI ? 0.625f : D >= 24.0f * LPI ? 0.5f : 0.375f);
        t = inches * LPI;
    }
    if (TCLASS == 4.0f) t = B_PLTRND(t, kUp, MSHELL);
    if (TCLASS <= 3.0f) record(ppr::kTemaNominal) = t;
    return t;
}

// 4. A given plate stands; a nominal plate that the allowance would nearly
// consume gets one more rounding step.
float starting_plate(float nominal, float t_given, float c) {
    const float step = RUN_CONTROL(rc::kRound2);
    if (t_given > 0.0f) return t_given;
    if (std::fabs(nominal - c) < step) return nominal + step;
    return nominal;
}

// 5. The longitudinal baffle has its own minimum (TEMA 4.421: 1/4 in, 1/8 in
// for alloy plates outside class R).
float baffle_minimum(bool alloy, float TCLASS, float LPI) {
    float inches = alloy ? 0.125f : 0.25f;
    if (TCLASS == 3.0f) inches = 0.25f;
    const float t = B_PLTRND(inches * LPI, kUp, ZMAT(kLongitudinalBaffle));
    record(ppr::kBaffleMinimum) = t;
    return t;
}

// The side ratio of condition 1 and of conditions 2 and 3.
struct SideRatios {
    float r1 = 0.0f, r2 = 0.0f;
};

// 6. Condition 1 takes the sides as given; 2 and 3 the long over the short
// side.
SideRatios record_sides(float A, float Bd) {
    const float r1 = A / Bd;
    const bool second_longer = Bd > A;
    const float r2 = second_longer ? Bd / A : A / Bd;
    record(ppr::long_side(1)) = A;
    record(ppr::long_side(2)) = second_longer ? Bd : A;
    record(ppr::long_side(3)) = second_longer ? Bd : A;
    record(ppr::span(1)) = Bd;
    record(ppr::span(2)) = second_longer ? A : Bd;
    record(ppr::span(3)) = second_longer ? A : Bd;
    return {r1, r2};
}

// The sizing's plate and drops while it runs.
struct PlateSizing {
    float t = 0.0f;   // the plate
    float q = 0.0f;   // the drop, the caller's unit
    float qf = 0.0f;  // the drop, S's unit
    float treq = 0.0f;
};

// 7a. Each condition's allowable drop at the plate and the thickness the
// drop requires, q = 1.5 S ((t - c)/b)^2 / B and t = b sqrt(q B / (1.5 S)) + c;
// without a drop also the drop the nominal plate carries (`qt`).
void condition_requirements(const SideRatios& ratios, float S, float c, float TCLASS, const PlateSizing& p,
                            Array1<float, 3>& QALLOW, Array1<float, 3>& tr, Array1<float, 3>& qt) {
    for (int k = 1; k <= 3; ++k) {
        const float w = k == 1 ? ratios.r1 : ratios.r2;
        const float b = coefficient(k, w);
        const float bk = record(ppr::span(k));
        QALLOW(k) = 1.5f * S * ((p.t - c) / bk) * ((p.t - c) / bk) / b;
        if (!(p.qf > 0.0f)) {
            const float nominal = TCLASS == 4.0f ? p.t : record(ppr::kTemaNominal);
            qt(k) = 1.5f * S * ((nominal - c) / bk) * ((nominal - c) / bk) / b;
        }
        tr(k) = bk * std::sqrt(std::max(p.qf, 0.0f) * b / (1.5f * S)) + c;
        record(ppr::coefficient(k)) = b;
        record(ppr::allowable_drop(k)) = QALLOW(k);
        record(ppr::required(k)) = tr(k);
        record(ppr::coefficient_again(k)) = b;
        record(ppr::ratio(k)) = w;
        record(ppr::kAllowableStress) = S;
        record(ppr::kCorrosion) = c;
        record(ppr::kPressureDrop) = p.q;
    }
}

// 7. The requirement at the plate, the plate raised to it at most twice.
// Without a drop the one the nominal plate carries is derived once and taken
// as the design drop.
void size_to_drop(const SideRatios& ratios, float S, float c, float TCLASS, float g, int sel, float t_given,
                  std::int64_t N, PlateSizing& p, Array1<float, 3>& QALLOW) {
    Array1<float, 3> tr{}, qt{};
    auto selected = [&](const Array1<float, 3>& v) {
        return sel >= 1 ? v(sel) : std::max({v(1), v(2), v(3)});
    };
    int rounds = 0;
    for (;;) {
        condition_requirements(ratios, S, c, TCLASS, p, QALLOW, tr, qt);
        if (!(p.qf > 0.0f)) {
            // The carried drop is in the stress unit: it goes back to the
            // caller in the caller's pressure unit and is checked as it is.
            const float carried = selected(qt);
            p.q = g > 0.0f ? carried / g : carried;
            p.qf = carried;
            if (p.qf > 0.0f && std::isfinite(p.qf)) continue;
            // The nominal plate carries no drop (its corrosion allowance
            // takes it whole): no design drop, the plate as it stands, the
            // requirement of no drop, and no governing condition.
            p.q = 0.0f;
            record(ppr::kPressureDrop) = p.q;
            p.treq = selected(tr);
            record(ppr::kGoverning) = 0.0f;
            message(N, msg::kLoopLimit, msg::kError, loop::kPartitionPlateDrop, 1.0f);
            return;
        }
        p.treq = selected(tr);
        int governing = tr(1) > tr(2) ? 1 : 2;
        if (tr(3) > tr(governing)) governing = 3;
        record(ppr::kGoverning) = static_cast<float>(governing);
        if (p.treq <= p.t || rounds >= kRoundingPasses) return;
        // A given plate below the requirement is kept, with a warning.
        if (partition_plate_check(t_given, p.treq) == CheckOutcome::kFailed) {
            message(N, msg::kPassPartitionBelowRequired, msg::kWarning, t_given, p.treq);
            return;
        }
        p.t = B_ROUND(p.treq, kUp, RUN_CONTROL(rc::kRound1));
        ++rounds;
    }
}

// 8. A given plate below the TEMA minimum, where the run has a TEMA class;
// not beside message 356, which the check leaves to that message. The report
// marks a given plate by the same checks.
void tema_least_check(std::int64_t N, float TCLASS, float t_given, float TREQ) {
    const float t_min =
        TCLASS <= 3.0f ? (N == kLongitudinalBaffle ? record(ppr::kBaffleMinimum) : record(ppr::kTemaNominal)) : 0.0f;
    const int slot = partition_plate_slot(static_cast<int>(N));
    if (slot >= 0 && t_given > 0.0f) {
        PARTITION_PLATE_CHECK.plate[slot] = {t_given, TREQ, true};
        PARTITION_PLATE_CHECK.least[slot] = t_min;
    }
    if (partition_plate_least_check(t_given, TREQ, t_min) == CheckOutcome::kFailed)
        message(N, msg::kPassPartitionBelowTemaLeast, msg::kWarning, t_given, t_min);
}

// 9. The dimensions as passed, and the record stored.
void store_plate(std::int64_t N, float A, float Bd) {
    record(ppr::kDimensionA) = A;
    record(ppr::kDimensionB) = Bd;
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 1, N, not_stored);
}

}  // namespace

void B_PPTHK(const float& A, const float& Bd, const float& S, const std::int64_t& G, const float& D,
             const float& MSHELL, const float& LPI, float& t, Array1<float, 3>& QALLOW, const float& DCODE,
             const float& TCLASS, const std::int64_t& N, const float& c, float& q, float& TREQ, const float& g) {
    const int sel = chosen_condition(N);
    const float t_given = t;
    const bool alloy = G > 2;
    PlateSizing p;
    p.q = q;
    p.qf = q * g;
    p.t = nominal_plate(alloy, D, LPI, DCODE, TCLASS, MSHELL);
    p.t = starting_plate(p.t, t_given, c);
    if (N == kLongitudinalBaffle) p.t = baffle_minimum(alloy, TCLASS, LPI);
    const SideRatios ratios = record_sides(A, Bd);
    size_to_drop(ratios, S, c, TCLASS, g, sel, t_given, N, p, QALLOW);
    t = p.t;
    q = p.q;
    TREQ = p.treq;
    tema_least_check(N, TCLASS, t_given, TREQ);
    store_plate(N, A, Bd);
}
