#include "nozzles/nozzle_reinforcement.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/pressure_units.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/mawp_table.h"
#include "common/material_replacement.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/design_factors.h"
#include "materials/mawp_table.h"
#include "nozzles/component_mawp.h"
#include "nozzles/nozzle_proximity.h"
#include "nozzles/pressure_area.h"
#include "pressure_parts/allowed_pressure.h"
#include "common/whole_number.h"

namespace {

constexpr int kRecordWords = 120;
constexpr int kPadRecords = 6;

// Words of a host's record that the maximum allowable pressure reads: a
// cylinder's words 17 and 20 (which MAWPCO takes as the factors K and M of a
// head), a head's ratio D/2h (21), crown and knuckle radii (18, 19).
constexpr int kHostWordK = 17, kHostWordM = 20, kHostWordShape = 21, kHostWordCrown = 18, kHostWordKnuckle = 19;
// A host's word 22: the wall the opening check takes under reinforcement option 2
// when the host has no corrosion allowance.
constexpr int kHostWordWall = 22;
constexpr float kEllipsoidalHead = 2.0f, kTorisphericalHead = 3.0f;
constexpr float kDefaultEllipseRatio = 2.0f;

float& rec(int w) { return COMPONENT_RECORD(w); }

// The design pressure that the final pressure-area check of the opening
// allows (stress unit), from the check's figures in the record (the pad
// section's words) at the design pressure `p`: where the host is the
// weakest part p (Ap/As + 1/2) <= K/S, so K/S (word 70) over the check's
// load term (word 69) scales p; otherwise the capacities (K_i/S - p/2) As_i
// summed (word 72) carry p Ap (word 67): p = sum K_i/S As_i / (Ap + As/2),
// As the total (word 68). 0 when the record holds no check.
float pressure_area_limit(float p) {
    if (!(p > 0.0f)) return 0.0f;
    if (rec(nzr::kLoadTerm) > 0.0f && rec(nzr::kStrengthRatio) > 0.0f)
        return p * rec(nzr::kStrengthRatio) / rec(nzr::kLoadTerm);
    const float area_s = rec(nzr::kStressedArea), load = rec(nzr::kPressureLoad);
    if (!(load > 0.0f) || !(rec(nzr::kCapacitySum) > 0.0f)) return 0.0f;
    const float area_p = load / p;
    return (rec(nzr::kCapacitySum) + p * area_s / 2.0f) / (area_p + area_s / 2.0f);
}


// The pressure the opening's pressure-area check allows new and cold (stress
// unit): the areas of the opening as built new (result words 21-24) with the
// allowable stresses at the test temperature of host, nozzle and pad, by the
// condition of AD 2000-Merkblatt B9 solved for p: where the host is the
// weakest part p = K/S / (Ap/As + 1/2), otherwise p = sum K_i/S As_i /
// (Ap + As/2), As = As0 + As1 + As2. 0 when the record holds no new areas.
float new_cold_pressure_area_limit(float host_cold, float nozzle_cold, float pad_cold) {
    const float safety = rec(nzr::kSafety);
    const float as0 = rec(nzr::kAs0New), as1 = rec(nzr::kAs1New), as2 = rec(nzr::kAs2New), ap = rec(nzr::kApNew);
    const float total = as0 + as1 + as2;
    if (!(safety > 0.0f) || !(ap > 0.0f) || !(total > 0.0f)) return 0.0f;
    const bool host_weakest = nozzle_cold >= host_cold && host_cold <= pad_cold;
    if (host_weakest) return host_cold / safety / (ap / total + 0.5f);
    return (host_cold * as0 + nozzle_cold * as1 + pad_cold * as2) / safety / (ap + total / 2.0f);
}

// The design pressure (stress unit) at which the wall remedy still asks for
// no pad: corroded, the limit the opening check found by running the remedy
// as the design runs it; new, the first pass of that remedy (the wall
// formula with the weakening factor of the opening at the built host wall,
// new) at the strength `strength` (K) of the host, on the host wall less c1.
// 0 where that remedy does not decide (the opening carries a pad, or none is
// allowed: the final check alone rates it).
float wall_formula_limit(float strength, bool new_wall) {
    if (!new_wall) return rec(nzr::kWallRemedyLimit);
    const float v = rec(nzr::kBuiltWeakeningNew);
    if (!(v > 0.0f)) return 0.0f;
    return opening_wall_limit(rec(nzr::kFormulaDiameter), rec(nzr::kHostWall), rec(nzr::kHostTolerance),
                              rec(nzr::kFormulaFactor), strength, rec(nzr::kSafety), v, RUN_CONTROL(rc::kRound1));
}

// The lesser of two limits of which 0 means none.
float lesser_limit(float a, float b) {
    if (!(a > 0.0f)) return b;
    if (!(b > 0.0f)) return a;
    return std::min(a, b);
}

// Step 6: an opening in a dished head lies in the ellipsoid's central zone
// (0.8 D, UG-37(a)) or the torisphere's crown.
struct DishedHeadZones {
    float ellipsoidal = 0.0f, crown = 0.0f;
};
DishedHeadZones dished_head_zones(int o, float reach, float offset, const float* host_record) {
    auto host = [&](int w) { return host_record[w - 1]; };
    DishedHeadZones zones;
    if (ZNO(o) != 1.0f && ZNO(o) != 9.0f) return zones;
    const float e = offset > 0.0f ? reach + offset : reach;
    const float kind = host(dcb::kFormCode);
    if (CODE_FAMILY() == 3.0f) {
        if (kind == 2.0f) zones.ellipsoidal = 1.0f;
        if (kind == 3.0f) zones.crown = 1.0f;
    }
    if (kind == 5.0f) zones.crown = 1.0f;
    if (kind == 2.0f && e < 0.8f * host(dcb::kOutsideDiameter) / 2.0f) zones.ellipsoidal = 1.0f;
    if (kind == 3.0f) {
        rec(nzr::kCrownZoneKnuckle) = host(kHostWordKnuckle) / 1.414f;
        if (e < host(dcb::kOutsideDiameter) / 2.0f - host(kHostWordKnuckle) + host(kHostWordKnuckle) / 1.414f)
            zones.crown = 1.0f;
    }
    return zones;
}

// The MAWP of a neck: its own wall rule, the outside-diameter cylinder
// s = Da p / (2 K/S v + p) + c1 + c2 solved for p on the net wall, with the
// safety factor and weld factor its page took. A wall with nothing left
// rates 0.
float neck_mawp(float wall, float strength, const float* opening_record) {
    auto own = [&](int w) { return opening_record[w - 1]; };
    if (!(wall > 0.0f)) return 0.0f;
    return cylinder_allowed_pressure(own(dcb::kOutsideDiameter), wall, strength, own(dcb::kSafetyFactorUsed),
                                     own(dcb::kJointEfficiency));
}
// The MAWP of the host wall at the opening (the host's shape, outside
// diameter and strength) where no pressure-area check ran: the pressures of
// ASME VIII-1 UG-27, UG-32 and UG-34 (MAWPCO). A wall with nothing left
// rates 0.
float host_wall_mawp(float wall, float strength, const float* host_record) {
    auto host = [&](int w) { return host_record[w - 1]; };
    if (!(wall > 0.0f)) return 0.0f;
    const float crown_outside = host(dcb::kThickness) + host(kHostWordCrown),
                crown_inside = host(kHostWordCrown) + host(dcb::kCorrosion);
    const float one = 1.0f, no_inside = 0.0f;
    const HeadFactors factors = head_factors(host_record);
    float p = 0.0f;
    MAWPCO(host(dcb::kFormCode), strength, one, wall, factors.K, host(dcb::kOutsideDiameter), no_inside,
           host(kHostWordShape), crown_outside, crown_inside, factors.M, host(kHostWordKnuckle), p);
    return std::max(0.0f, p);
}

// Step 15: the opening's MAWP as built: the neck and the host wall at the
// opening after their allowances (a neck or wall with nothing left rates 0,
// and the MAWP list marks it). The pressure-area check is the one at the
// side's design pressure `P` (0: the alternative rule held, no such check).
void opening_mawp(int o, std::int64_t side_slot, float P, const float* host_record,
                  float* opening_record) {
    auto host = [&](int w) { return host_record[w - 1]; };
    auto own = [&](int w) -> float& { return opening_record[w - 1]; };
    const float kept = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(o);
    const OpeningWalls walls = opening_walls(host_record, opening_record);
    // The side's test temperature, as the host's rule took it.
    const float test_temperature = side_test_temperature(side_slot);
    // New and cold: the allowable stresses at the test temperature, not
    // the strengths the test walls were checked with (word 41).
    const float host_cold = allowable_at_test_temperature(host(dcb::kMaterial), test_temperature,
                                                          host(dcb::kStrengthAtTest));
    const float own_cold =
        allowable_at_test_temperature(own(dcb::kMaterial), test_temperature, own(dcb::kStrengthAtTest));
    // The pressure-area check's limits: corroded at the design allowables,
    // and on the opening's new areas at those of the test temperature (a pad
    // of no material of its own counts as the host).
    // The wall formula rates an opening without a pad as well: above its
    // limit the design pads it.
    const float area_limit = P > 0.0f ? pressure_area_limit(P * side_pressure_to_stress_unit()) : 0.0f;
    const float limit = area_limit > 0.0f ? lesser_limit(area_limit, wall_formula_limit(rec(nzr::kHostStrength), false))
                                          : 0.0f;
    float cold_limit = 0.0f;
    if (limit > 0.0f) {
        const float pad_material = rec(nzr::kPadMaterial);
        const float pad_cold =
            pad_material > 0.0f
                ? allowable_at_test_temperature(pad_material, test_temperature, rec(nzr::kPadStrengthTest))
                : host_cold;
        cold_limit = new_cold_pressure_area_limit(host_cold, own_cold, pad_cold);
        if (cold_limit > 0.0f) cold_limit = lesser_limit(cold_limit, wall_formula_limit(host_cold, true));
    }
    // The check that gives M1, for the MAWP table's note: of the opening's
    // own limits the pressure-area check's or, lower, the wall formula's.
    WallMawpCheck governing = WallMawpCheck::kNone;
    float M1 = opening_rating(walls.neck, walls.host, own(dcb::kStrength), host(dcb::kStrength), limit,
                              host_record, opening_record,
                              limit == area_limit ? WallMawpCheck::kPressureArea : WallMawpCheck::kWallFormula,
                              &governing);
    float M2 = opening_rating(walls.neck_new, walls.host_new, own_cold, host_cold, cold_limit, host_record,
                              opening_record);
    // A cap word of 0 caps nothing.
    if (own(dcb::kMawpCap) > 0.0f && own(dcb::kMawpCap) < M1) {
        M1 = own(dcb::kMawpCap);
        governing = WallMawpCheck::kNone;
    }
    if (own(dcb::kMawpAmbientCap) > 0.0f) M2 = std::min(M2, own(dcb::kMawpAmbientCap));
    // A 0 keeps a stored value: an opening that rates nothing clears its
    // design value and says so.
    MAWP_RATING.nothing_left(o) = M1 > 0.0f ? 0 : 1;
    if (!(M1 > 0.0f)) MAWP_TABLE(o, mawp::kDesignMawp) = 0.0f;
    MAWP(static_cast<float>(o), ZNO(side_slot), own(dcb::kStrength), M1, test_temperature, own_cold, M2);
    record_wall_limit(o, M1 > 0.0f ? governing : WallMawpCheck::kNone);
    CURRENT_COMPONENT() = kept;
}

// Step 16: the pad `p` as the reinforcement settled it, and the attachment's
// outside diameter for the local-load methods.
void settle_pad(int p, int o, int offset_slot, const float* opening_record) {
    auto own = [&](int w) { return opening_record[w - 1]; };
    if (rec(nzr::kWord26) <= 0.0f || rec(nzr::kPadOutside) > 0.0f) {
        if (ZOD(p) <= 0.0f) ZOD(p) = rec(nzr::kPadOutside);
        ZTKS(p) = rec(nzr::kPadThickness);
        ZNO(p) = rec(nzr::kWeldLeg);
        ZDIMA(p) = rec(nzr::kPadWeldLeg);
        ZDIMB(p) = rec(nzr::kWord6);
        if (rec(nzr::kPadWeldLegCopy) > 0.0f) ZDIME(p) = rec(nzr::kPadWeldLegCopy);
        ZDIMF(p) = rec(nzr::kPadWeldLegCopy2);
        if (ZNO(p) <= 0.0f) ZNO(p) = rec(nzr::kPadGiven);
        if (ZTKS(p) <= 0.0f) ZMAT(p) = 0.0f;
    } else {
        if (ZNO(p) <= 0.0f) ZNO(p) = rec(nzr::kWord37) == 1.0f ? rec(nzr::kPadGiven) : std::max(rec(nzr::kPadGiven), rec(nzr::kWord26));
        ZMAT(p) = 0.0f;
    }
    ZDIMC(p) = rec(nzr::kWord35);
    // The attachment's outside diameter: the opening's (uncorroded) inside
    // diameter plus twice its wall; word 50 is the wall sS itself.
    if (rec(nzr::kNozzleWall) > 0.0f && CODE_FAMILY() != 3.0f)
        ZDIMG(offset_slot) = own(dcb::kCorrodedInsideDiameter) - 2.0f * own(dcb::kCorrosion) + 2.0f * ZTKS(o);
}

// Step 17: a thicker opening wall: the opening's section stored again with
// the new wall, the words the store keeps carried over.
void store_thicker_wall(const std::int64_t& opening, const float* opening_record) {
    const auto o = static_cast<int>(opening);
    const float new_wall = rec(nzr::kThickerOpeningWall);
    std::int64_t not_stored = 0;
    for (int w = 1; w <= 500; ++w) COMPONENT_WORKAREA(w) = 0.0f;
    DSKIO(store::kRead, store::kFromRecord, kPadRecords, opening, not_stored);
    float kept_words[10];
    for (int w = 0; w < 10; ++w) kept_words[w] = COMPONENT_WORKAREA(nzr::kKeptWords + w);
    for (int w = 1; w <= 500; ++w) rec(w) = 0.0f;
    for (int w = 0; w < 10; ++w) rec(nzr::kKeptWords + w) = kept_words[w];
    for (int w = 1; w <= kRecordWords; ++w) rec(w) = opening_record[w - 1];
    DSKIO(store::kStore, store::kFromRecord, kPadRecords, opening, not_stored);
    ZTKS(o) = new_wall;
    if (ZARR17(o) > 0.0f) ZOD(o) = ZARR17(o) + 2.0f * new_wall;
}

}  // namespace

HeadFactors head_factors(const float* host_record) {
    auto host = [&](int w) { return host_record[w - 1]; };
    HeadFactors f{host(kHostWordK), host(kHostWordM)};
    const float kind = host(dcb::kFormCode);
    if (kind == kEllipsoidalHead) {
        // K = (2 + (D/2h)^2)/6 of the head's ratio D/2h (2 when none is kept).
        const float ratio = host(kHostWordShape) > 0.0f ? host(kHostWordShape) : kDefaultEllipseRatio;
        f.K = (2.0f + ratio * ratio) / 6.0f;
    } else if (kind == kTorisphericalHead && host(kHostWordKnuckle) > 0.0f) {
        // M = (3 + sqrt(L/r))/4 of the crown radius L and the knuckle radius r.
        f.M = (3.0f + std::sqrt(host(kHostWordCrown) / host(kHostWordKnuckle))) / 4.0f;
    }
    return f;
}

OpeningWalls opening_walls(const float* host_record, const float* opening_record) {
    auto host = [&](int w) { return host_record[w - 1]; };
    auto own = [&](int w) { return opening_record[w - 1]; };
    OpeningWalls walls;
    // A pipe's tolerance too is the one its wall page took from the
    // tolerance table (10 % to 15 % of the wall by size), not one fraction.
    walls.neck_new = own(dcb::kThickness) - std::max(0.0f, own(dcb::kMillTolerance));
    walls.neck = walls.neck_new - own(dcb::kCorrosion);
    walls.host_new = host(dcb::kThickness) - std::max(0.0f, host(dcb::kMillTolerance));
    walls.host = walls.host_new - host(dcb::kCorrosion);
    return walls;
}

float opening_rating(float neck, float host_wall, float neck_strength, float host_strength, float area_limit,
                     const float* host_record, const float* opening_record, WallMawpCheck limit_check,
                     WallMawpCheck* governing) {
    WallMawpCheck unused = WallMawpCheck::kNone;
    WallMawpCheck& check = governing ? *governing : unused;
    check = WallMawpCheck::kNone;
    if (!(neck > 0.0f) || !(host_wall > 0.0f)) return 0.0f;
    const float wall = area_limit > 0.0f ? area_limit : host_wall_mawp(host_wall, host_strength, host_record);
    const float own = neck_mawp(neck, neck_strength, opening_record);
    check = own <= wall ? WallMawpCheck::kNeck : area_limit > 0.0f ? limit_check : WallMawpCheck::kHostWall;
    return std::min(own, wall);
}

std::int64_t opening_beyond_limits(float D, float d) {
    const float inch = LENGTH_PER_INCH();
    if (D <= 60.0f * inch) return (d > D / 2.0f || d > 20.0f * inch) ? 1 : 0;
    return (d > D / 3.0f || d > 40.0f * inch) ? 1 : 0;
}

void B_NOZREI(const std::int64_t& opening, const std::int64_t& pad, const std::int64_t& /*ignored*/,
              const std::int64_t& side_slot, const float* host_record, float* opening_record) {
    auto host = [&](int w) { return host_record[w - 1]; };
    auto own = [&](int w) -> float& { return opening_record[w - 1]; };
    const auto o = static_cast<int>(opening), p = static_cast<int>(pad);

    // The host's required wall: word 3 of its design-condition block (the
    // block keeps the constant 1 in word 10, where the nozzle rules read "a
    // thickness").
    const float host_required = host(dcb::kRequiredThickness);

    // 1.
    const float kept_code = DESIGN_CODE();
    for (int w = 1; w <= 500; ++w) rec(w) = 0.0f;
    std::int64_t beyond = 0;
    const float P = RUN_CONTROL(side_slot == slot::kTubeSide ? rc::kTsDesignPressure : rc::kSsDesignPressure);

    // 2. Opening-size limits of a cylinder.
    const float D = host(dcb::kCorrodedInsideDiameter), d = own(dcb::kCorrodedInsideDiameter);
    if (host(dcb::kFormCode) == 0.0f) beyond = opening_beyond_limits(D, d);

    // 3. Limit of reinforcement parallel to the wall (UG-40): the larger of
    // the opening and d/2 + t + tn.
    float t = host(dcb::kThickness) - host(dcb::kCorrosion);
    if (host(kHostWordWall) > 0.0f && host(dcb::kCorrosion) == 0.0f && ZARR25(cmw::kReinforcementOption) == 2.0f) t = host(kHostWordWall);
    const float tn = own(dcb::kThickness) - own(dcb::kCorrosion);
    float dA = d;
    if (ZDIMG(p) == 13.0f) dA = own(dcb::kOutsideDiameter) + RUN_CONTROL(rc::kRound2) + 2.0f * own(dcb::kCorrosion);
    float limit = std::max(dA, d / 2.0f + t + tn);
    ZARR25(o) = limit;

    // 4. Neighbours.
    float reach = 0.0f;
    std::int64_t too_close = 0;
    B_NZPROX(opening, reach, too_close, limit, ZDIMI(o));
    if (too_close != 0) {
        ZMAT(p) = 0.0f;
        return;
    }

    // 5.
    const float pad_thickness = ZTKS(p);
    const float pad_diameter = std::max(ZOD(p), 0.0f);

    // 6.
    const int offset_slot = o <= 70 ? o - 10 : o - 20;
    const float offset = ZDIMH(offset_slot);
    const DishedHeadZones zones = dished_head_zones(o, reach, offset, host_record);
    // 7.
    CURRENT_COMPONENT() = static_cast<float>(p);
    const bool on_stub_closure = o <= 70 && ZMAT(o + 10) > 0.0f;
    const float exclusion = on_stub_closure ? 0.0f : std::fabs(offset);
    float inside_projection = ZDIMD(p) > 0.0f ? ZDIMD(p) : RUN_CONTROL(rc::kNozzleInsideProjection);

    // 8.
    float t0 = 0.0f;
    B_MATPRP(prop::kGeneral, ZMAT(o), t0, 0.0f, 0.0f);
    const std::int64_t material_class = whole_int(MATERIAL_RESULT.words(mres::kClass));

    // 9.
    rec(nzr::kWeldLeg) = std::max(ZARR16(p), 0.0f);
    rec(nzr::kPadWeldLeg) = std::max(ZARR17(p), 0.0f);
    rec(nzr::kPadGiven) = std::max(ZDIME(p), 0.0f);
    if (ZARR16(p) > 0.0f) rec(nzr::kPadGiven) = ZARR16(p);
    rec(nzr::kRequiredRounded) = std::max(ZARR16(o), 0.0f);
    rec(nzr::kPadOutside) = 0.0f;

    // 10.
    const float detail = ZDIMG(p) > 0.0f ? ZDIMG(p) : 0.0f;
    ZARR19(p) = detail;

    // 11-12.
    bool alternative_holds = false;
    if (RAW_INPUT(in::kNozzleAlternativeRule) == 2.0f) {
        B_NZALLW(opening, host_required, exclusion, material_class, host_record, opening_record, beyond, detail);
        alternative_holds = ZARR29(o) == 1.0f;
    }
    if (!alternative_holds) {
        float zero = 0.0f, work4 = 0.0f, work6 = 0.0f, work7 = 0.0f, work12 = 0.0f, work13 = 0.0f, work16 = 0.0f;
        float method = 0.0f, work20 = 0.0f, work21 = 0.0f, work22 = 0.0f, work23 = 0.0f, work24 = 0.0f,
              work25 = 0.0f;
        const std::int64_t none = 0;
        B_NZREIN({.host_record = host_record,
                  .nozzle_record = opening_record,
                  .pad_strength_given = zero,
                  .cleared_4 = work4,
                  .inside_projection = inside_projection,
                  .cleared_6 = work6,
                  .cleared_7 = work7,
                  .given_pad_thickness = pad_thickness,
                  .given_pad_diameter = pad_diameter,
                  .pad_material = ZMAT(p),
                  .design_temperature = ZNO(side_slot),
                  .cleared_12 = work12,
                  .cleared_13 = work13,
                  .ellipsoidal_zone = zones.ellipsoidal,
                  .crown_zone = zones.crown,
                  .cleared_16 = work16,
                  .unused_17 = ZMAT(slot::kExchanger),
                  .code_family = method,
                  .pressure = P,
                  .cleared_20 = work20,
                  .cleared_21 = work21,
                  .cleared_22 = work22,
                  .cleared_23 = work23,
                  .cleared_24 = work24,
                  .cleared_25 = work25,
                  .result = COMPONENT_RECORD_BLOCK.record(1),
                  .unused_27 = ZDIMI(o),
                  .unused_28 = limit,
                  .nozzle = opening,
                  .unused_30 = none});
        MATERIAL_REPLACEMENT(p) = rec(nzr::kPadMaterial);
    }

    // 13. The pad's section: the results with the opening's record.
    for (int w = 1; w <= kRecordWords; ++w) rec(nzr::kNozzleRecord + w) = own(w);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, kPadRecords, pad, not_stored);

    // 14.
    if (rec(nzr::kThickerOpeningWall) > 0.0f) own(dcb::kThickness) = rec(nzr::kThickerOpeningWall);

    // 15.
    if (host_required > 0.0f)
        opening_mawp(o, side_slot, alternative_holds ? 0.0f : P, host_record, opening_record);
    // 16.
    settle_pad(p, o, offset_slot, opening_record);
    // 17.
    if (rec(nzr::kThickerOpeningWall) > 0.0f && kept_code != 4.0f) store_thicker_wall(opening, opening_record);
}
