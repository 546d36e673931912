#include "nozzles/nozzle_loads_parametric.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kRoomTemperatureF = 100.0f;
constexpr float kYieldRatioLimit = 0.7f;   // above it the stress indices do not apply
constexpr float kNoLoadItem = -100000.0f;  // a per-nozzle load below it is cleared
constexpr int kRecords = 5;

float& w(int word) { return COMPONENT_RECORD(word); }

void message(std::int64_t number, std::int64_t kind, float value1 = 0.0f, float value2 = 0.0f) {
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

// A stress that is not a number counts as above its limit.
bool over(float stress, float limit) { return !(stress <= limit); }

// Of two limits the smaller when both are known, else the known one.
float limit_of(float a, float b) { return a > 0.0f && b > 0.0f ? std::min(a, b) : std::max(a, b); }

// One property of `material` at `temperature` (a copy: the look-up may
// change it).
float property(std::int64_t kind, float material, float temperature) {
    B_MATPRP(kind, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// Load steps of the search in the run's units: 10 lb and 100 in-lb.
struct Steps {
    float force, moment;
};
Steps search_steps() {
    const float units = UNIT_SYSTEM();
    if (units <= 1.0f) return {10.0f, 100.0f};
    if (units == 2.0f) return {44.4822f, 11300.0f};  // N, N-mm
    return {4.5358f, 1152.0f};                       // kgf, kgf-mm
}

// What an evaluation found above its limit; set only, never cleared, while
// one nozzle is handled.
struct Flags {
    bool host = false, nozzle = false, stop = false;
    bool any() const { return host || nozzle || stop; }
};

// Nominal stresses of the loads, on the thin-wall section of the nozzle
// (bending 4M/(pi dm^2 t), torsion 2MT/(pi dm^2 t), membrane P/(pi dm t)),
// and of the pressure on the host's mean diameter.
void nominal(float P, float M1, float M2, float MT, float p_stress_unit) {
    const float Dm = w(nzfl::kMeanDiameter), T = w(nzfl::kEffectiveWall);
    const float dm = w(nzfl::kNozzleMean), t = w(nzfl::kNozzleNetWall);
    const float section = kPi * dm * dm * t;
    w(nzfl::kPressureStress) = p_stress_unit * Dm / (2.0f * T);
    w(nzfl::kMoment1Stress) = 4.0f * M1 / section;
    w(nzfl::kMoment2Stress) = 4.0f * M2 / section;
    w(nzfl::kTorsionStress) = 2.0f * MT / section;
    w(nzfl::kForceStress) = P / (kPi * dm * t);
}

// Local stresses at the junction from the nominal ones, by the stress
// indices in x = dm/Dm, g = Dm/T and k = t/T, their combinations and the
// flags of those above their limits.
void evaluate(Flags& flags) {
    const float x = w(nzfl::kDiameterRatio), g = w(nzfl::kShellRatio), k = w(nzfl::kWallRatio);
    const float sp = w(nzfl::kPressureStress), s1 = w(nzfl::kMoment1Stress), s2 = w(nzfl::kMoment2Stress);
    const float st = w(nzfl::kTorsionStress), sf = w(nzfl::kForceStress);
    const float x2 = x * x, x3 = x2 * x;
    using std::pow;

    w(nzfl::kPressureHost) = sp * (3.5474f * pow(x, 0.6f) * pow(g, 0.3f) * pow(k, -0.2f) - 1.7988f -
                                   0.05716f * pow(x, 1.2f) * pow(g, 0.3f) * pow(k, 2.9f));
    w(nzfl::kPressureHostMembrane) =
        sp * (1.2356f - 0.00161f * x * pow(g, 0.6f) * pow(k, -2.4f) + 0.633f * x * pow(g, 0.5f) * pow(k, -0.8f));
    w(nzfl::kPressureNozzle) = sp * (2.1561f - 0.02549f * pow(x, 0.4f) * pow(g, 0.5f) * pow(k, -3.2f) +
                                     0.5191f * pow(x, 0.6f) * pow(g, 0.6f) * pow(k, -1.3f));
    w(nzfl::kPressureNozzleMembrane) =
        sp * (1.1704f - 0.0406f * x * pow(g, 0.6f) * pow(k, -2.0f) + 0.7051f * x * pow(g, 0.5f) / k);
    w(nzfl::kMoment1Nozzle) = s1 * (11.23f * x - 1.119f - 19.67f * x2 + 11.32f * x3) * pow(g, 0.4763f);
    w(nzfl::kMoment1NozzleMembrane) =
        s1 * (1.505f * x - 0.074f - 2.731f * x2 + 1.775f * x3) * pow(g, 0.6526f) * pow(k, 0.109f);
    w(nzfl::kMoment1Host) = s1 * (4.729f * x - 0.0022f - 8.674f * x2 + 5.237f * x3) * pow(g, 0.526f) * pow(k, 0.812f);
    w(nzfl::kMoment1HostMembrane) =
        s1 * (0.3722f - 0.674f * x + 1.615f * x2 - 0.8049f * x3) * pow(g, 0.58f) * pow(k, 0.8097f);
    w(nzfl::kMoment2Nozzle) = s2 * (5.559f * x - 0.863f - 5.895f * x2 + 1.78f * x3) * pow(g, 0.802f) * pow(k, -0.252f);
    w(nzfl::kMoment2NozzleMembrane) =
        s2 * (0.4773f * x - 0.046f - 0.4663f * x2 + 0.1542f * x3) * pow(g, 0.982f) * pow(k, -0.109f);
    w(nzfl::kMoment2Host) = s2 * (1.099f * x + 0.0947f - 0.2395f * x2 - 0.541f * x3) * pow(g, 0.8972f) * pow(k, 1.115f);
    w(nzfl::kMoment2HostMembrane) =
        s2 * (0.9367f * x - 0.098f - 1.427f * x2 + 0.7837f * x3) * pow(g, 0.8566f) * pow(k, 0.7317f);
    w(nzfl::kForceNozzle) = sf * (10.31f * x - 1.389f - 13.33f * x2 + 5.018f * x3) * pow(g, 0.753f) * pow(k, -0.139f);
    w(nzfl::kForceNozzleMembrane) =
        sf * (1.068f * x - 0.05f - 1.711f * x2 + 0.8444f * x3) * pow(g, 0.917f) * pow(k, -0.0296f);
    w(nzfl::kForceHost) = sf * (1.646f - 3.946f * x + 8.665f * x2 - 5.844f * x3) * pow(g, 0.7837f) * pow(k, 1.199f);
    w(nzfl::kForceHostMembrane) =
        sf * (6.682f - 33.8f * x + 70.9f * x2 - 42.22f * x3) * pow(g, 0.3521f) * pow(k, 0.8697f);
    const float Dm = w(nzfl::kMeanDiameter), T = w(nzfl::kEffectiveWall);
    const float dm = w(nzfl::kNozzleMean), t = w(nzfl::kNozzleNetWall);
    const float torsion_index = (Dm / (2.0f * T)) * pow(dm / (2.0f * t), -0.5f * pow(x, 2.1f));
    w(nzfl::kTorsionHost) = st * 1.7f * torsion_index;
    w(nzfl::kTorsionNozzle) = w(nzfl::kTorsionHost);
    w(nzfl::kTorsionHostMembrane) = st * 0.85f * torsion_index;
    w(nzfl::kTorsionNozzleMembrane) = w(nzfl::kTorsionHostMembrane);

    const float host_limit = w(nzfl::kHostLimit), nozzle_limit = w(nzfl::kNozzleLimit);
    for (int word : {nzfl::kPressureHost, nzfl::kMoment1Host, nzfl::kMoment1HostMembrane, nzfl::kMoment2Host,
                     nzfl::kForceHost, nzfl::kTorsionHost})
        if (over(w(word), host_limit)) flags.host = true;
    for (int word :
         {nzfl::kPressureNozzle, nzfl::kMoment1Nozzle, nzfl::kMoment2Nozzle, nzfl::kForceNozzle, nzfl::kTorsionNozzle})
        if (over(w(word), nozzle_limit)) flags.nozzle = true;
    if (over(w(nzfl::kPressureNozzleMembrane), host_limit)) flags.stop = true;

    auto root = [](float a, float b, float c) { return std::sqrt(a * a + b * b + c * c); };
    w(nzfl::kNozzleCombined) = w(nzfl::kPressureNozzle) + w(nzfl::kForceNozzle) +
                               root(w(nzfl::kMoment1Nozzle), w(nzfl::kMoment2Nozzle), w(nzfl::kTorsionNozzle));
    w(nzfl::kNozzleMembraneCombined) =
        0.8f * (w(nzfl::kPressureNozzleMembrane) + w(nzfl::kForceNozzleMembrane) +
                root(w(nzfl::kMoment1NozzleMembrane), w(nzfl::kMoment2NozzleMembrane), w(nzfl::kTorsionNozzleMembrane)));
    w(nzfl::kHostCombined) = w(nzfl::kPressureHost) + w(nzfl::kForceHost) +
                             root(w(nzfl::kMoment1Host), w(nzfl::kMoment2Host), w(nzfl::kTorsionHost));
    const float rm = dm / 2.0f;
    const float L = 0.78f * std::sqrt(Dm * T / 2.0f);
    const float q = L / rm + 1.0f;
    w(nzfl::kNozzleRadius) = rm;
    w(nzfl::kDecayLength) = L;
    w(nzfl::kAttenuation) = (rm / L) * (0.4f - 0.3f / q - 0.1f / (q * q * q)) + 0.4f;
    w(nzfl::kHostMembraneCombined) =
        w(nzfl::kAttenuation) *
        (w(nzfl::kPressureHostMembrane) + w(nzfl::kForceHostMembrane) +
         root(w(nzfl::kMoment1HostMembrane), w(nzfl::kMoment2HostMembrane), w(nzfl::kTorsionHostMembrane)));
    if (over(w(nzfl::kNozzleCombined), nozzle_limit) ||
        over(w(nzfl::kNozzleMembraneCombined), w(nzfl::kNozzleMembraneLimit)) ||
        over(w(nzfl::kHostCombined), host_limit) ||
        over(w(nzfl::kHostMembraneCombined), w(nzfl::kHostMembraneLimit)))
        flags.stop = true;
}

// The host of nozzle N (step 2): a kettle shell counts as the shell, with
// its own sizes.
struct Host {
    bool valid = false;
    int component = 0;          // the host's own component number
    bool not_applicable = false;
    bool tube_side = false;
    int side = 0;               // slot of the host's side
};
Host host_of(int N) {
    Host h;
    const auto P = whole_int(ZDIMF(N));
    if (P < 1 || P > kComponents) {
        message(msg::kNozzleLoadsNotApplicable, msg::kNote);
        return h;
    }
    h.valid = true;
    h.component = static_cast<int>(P);
    const int counted = P == comp::kKettleShell ? comp::kShell : h.component;
    h.not_applicable = counted > 4 || ZDIMH(N - 10) > 0.0f;
    h.tube_side = EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle) &&
                  (counted == 2 || counted == 3 || counted == 5 || counted == 6);
    h.side = h.tube_side ? slot::kTubeSide : slot::kShellSide;
    return h;
}

// Walls and diameters of host and nozzle (step 3); allowances of -1 are
// given as 0. Returns the host's effective wall T.
float junction_geometry(int N, const Host& h) {
    const int P = h.component, side = h.side, pad = N + 30;
    w(nzfl::kTemperature) = ZNO(side);
    w(nzfl::kPressure) = RUN_CONTROL(h.tube_side ? rc::kTsDesignPressure : rc::kSsDesignPressure);
    w(nzfl::kHostOutside) = ZOD(P);
    w(nzfl::kHostInside) = ZDIMH(P);
    w(nzfl::kHostAllowance) = std::max(ZDIMA(side), 0.0f);
    w(nzfl::kHostWall) = ZTKS(P);
    w(nzfl::kPadWall) = ZMAT(pad) > 0.0f ? ZTKS(pad) : 0.0f;  // a pad taken away keeps its thickness
    const float T = w(nzfl::kHostWall) - w(nzfl::kHostAllowance) + w(nzfl::kPadWall);
    w(nzfl::kEffectiveWall) = T;
    w(nzfl::kMeanDiameter) = w(nzfl::kHostOutside) > 0.0f
                                 ? w(nzfl::kHostOutside) + 2.0f * w(nzfl::kPadWall) - T
                                 : w(nzfl::kHostInside) + T;
    w(nzfl::kNozzleOutside) = ZOD(N);
    w(nzfl::kNozzleAllowance) = std::max(ZARR26(N), 0.0f);
    w(nzfl::kNozzleWall) = ZTKS(N);
    w(nzfl::kNozzleNetWall) = w(nzfl::kNozzleWall) - w(nzfl::kNozzleAllowance);
    w(nzfl::kNozzleMean) = w(nzfl::kNozzleOutside) - w(nzfl::kNozzleNetWall);
    return T;
}

// Materials, allowables and stress limits of host and nozzle (step 3).
// True when a yield-to-tensile ratio at room temperature is above the range
// of the stress indices.
bool materials_and_limits(int N, int P) {
    float room = kRoomTemperatureF;
    if (RUN_UNITS() >= 2.0f) room = B_TCONV(room, 1.0f);
    const float host_material = ZMAT(P), nozzle_material = ZMAT(N);
    w(nzfl::kHostYieldRoom) = property(prop::kYield, host_material, room);
    w(nzfl::kHostTensileRoom) = property(prop::kTensile, host_material, room);
    w(nzfl::kNozzleYieldRoom) = property(prop::kYield, nozzle_material, room);
    w(nzfl::kNozzleTensileRoom) = property(prop::kTensile, nozzle_material, room);
    // An unknown tensile strength leaves the ratio unknown (0).
    auto ratio = [](float yield, float tensile) { return tensile > 0.0f ? yield / tensile : 0.0f; };
    w(nzfl::kHostYieldRatio) = ratio(w(nzfl::kHostYieldRoom), w(nzfl::kHostTensileRoom));
    w(nzfl::kNozzleYieldRatio) = ratio(w(nzfl::kNozzleYieldRoom), w(nzfl::kNozzleTensileRoom));
    w(nzfl::kHostMaterial) = host_material;
    w(nzfl::kNozzleMaterial) = nozzle_material;
    w(nzfl::kPadMaterial) = ZMAT(N + 30);
    const float design = w(nzfl::kTemperature);
    const float S_host = property(prop::kAllowable, host_material, design);
    const float S_nozzle = property(prop::kAllowable, nozzle_material, design);
    const float Sy_host = property(prop::kYield, host_material, design);
    const float Sy_nozzle = property(prop::kYield, nozzle_material, design);
    w(nzfl::kHostAllowable) = S_host;
    w(nzfl::kNozzleAllowable) = S_nozzle;
    w(nzfl::kNozzleAllowable15) = 1.5f * S_nozzle;
    w(nzfl::kHostLimit) = limit_of(3.0f * S_host, 2.0f * Sy_host);
    w(nzfl::kNozzleLimit) = limit_of(3.0f * S_nozzle, 2.0f * Sy_nozzle);
    w(nzfl::kHostAllowable15) = 1.5f * S_host;
    w(nzfl::kHostMembraneLimit) = limit_of(1.5f * S_host, Sy_host);
    w(nzfl::kNozzleMembraneLimit) = limit_of(1.5f * S_nozzle, Sy_nozzle);
    return w(nzfl::kHostYieldRatio) > kYieldRatioLimit || w(nzfl::kNozzleYieldRatio) > kYieldRatioLimit;
}

// The nozzle's loads (step 4) and whether the shape ratios leave the ranges
// of the indices: flag A those of the torsion index, flag B those of the
// others.
struct Loads {
    float force = 0, moment1 = 0, moment2 = 0, torsion = 0;
    bool range_a = false, range_b = false;
};
Loads loads_and_ratios(int N, float T) {
    // The nozzle's own load, else the run-wide one.
    auto load = [N](std::int64_t per_nozzle, std::int64_t run_wide) {
        float& item = RAW_INPUT(per_nozzle + N);
        if (item < kNoLoadItem) item = 0.0f;
        return item != 0.0f ? item : RAW_INPUT(run_wide);
    };
    Loads l;
    l.force = w(nzfl::kForce) = load(3740, 225);
    l.moment1 = w(nzfl::kMoment1) = load(3770, 228);
    l.moment2 = w(nzfl::kMoment2) = load(3780, 229);
    l.torsion = w(nzfl::kTorsion) = load(3790, 230);
    const float x = w(nzfl::kDiameterRatio) = w(nzfl::kNozzleMean) / w(nzfl::kMeanDiameter);
    const float g = w(nzfl::kShellRatio) = w(nzfl::kMeanDiameter) / T;
    const float k = w(nzfl::kWallRatio) = w(nzfl::kNozzleNetWall) / T;
    const float n = w(nzfl::kNozzleRatio) = w(nzfl::kNozzleMean) / w(nzfl::kNozzleNetWall);
    l.range_a = l.torsion > 0.0f && (x < 0.125f || g < 7.5f || g > 99.0f || n < 7.5f || n > 198.0f);
    l.range_b = x < 0.333f || g < 20.0f || g > 250.0f || k < x || k > 3.0f;
    return l;
}

// The given loads evaluated, or the largest loads found in whole steps
// (steps 5-7). Under design code 3 the side pressure is held in bar
// (kgf/cm2). True when not even one step of load is allowable.
bool junction_stresses(const Loads& l, Flags& flags) {
    const float p = w(nzfl::kPressure) * side_pressure_to_stress_unit();
    if (l.force > 0.0f || l.moment1 > 0.0f || l.moment2 > 0.0f || l.torsion > 0.0f) {
        nominal(l.force, l.moment1, l.moment2, l.torsion, p);
        evaluate(flags);
        return false;
    }
    const Steps steps = search_steps();
    auto at_step = [&](std::int64_t step) {
        const float F = static_cast<float>(static_cast<double>(step) * steps.force);
        const float M = static_cast<float>(static_cast<double>(step) * steps.moment);
        w(nzfl::kSearchForce) = F;
        w(nzfl::kSearchMoment1) = w(nzfl::kSearchMoment2) = w(nzfl::kSearchTorsion) = M;
        nominal(F, M, M, M, p);
        evaluate(flags);
    };
    std::int64_t step = 0;
    for (;;) {
        if (step == kLoadSearchSteps) {
            message(msg::kLoopLimit, msg::kError, static_cast<float>(loop::kNozzleLoadSearch),
                    static_cast<float>(kLoadSearchSteps));
            break;
        }
        at_step(++step);
        if (flags.any()) {
            at_step(--step);
            break;
        }
    }
    return step == 0;
}

// The findings' messages (step 8); a combined stress above its limit clears
// the flag of its side, which then tells only of single stresses.
void report_findings(bool not_applicable, const Loads& l, Flags& flags) {
    if (not_applicable) message(msg::kNozzleLoadsNotApplicable, msg::kNote);
    if (l.range_a) message(msg::kNozzleTorsionOutOfRange, msg::kNote);
    if (l.range_b) message(msg::kNozzleParametersOutOfRange, msg::kNote);
    if (l.range_b || not_applicable) message(msg::kNozzleLoadsOutsideMethod, msg::kNote);
    if (over(w(nzfl::kHostMembraneCombined), w(nzfl::kHostMembraneLimit)))
        message(msg::kHostMembraneAboveLimit, msg::kWarning, w(nzfl::kHostMembraneCombined), w(nzfl::kHostMembraneLimit));
    if (over(w(nzfl::kNozzleMembraneCombined), w(nzfl::kNozzleMembraneLimit)))
        message(msg::kNozzleMembraneAboveLimit, msg::kWarning, w(nzfl::kNozzleMembraneCombined), w(nzfl::kNozzleMembraneLimit));
    if (over(w(nzfl::kHostCombined), w(nzfl::kHostLimit))) {
        message(msg::kHostStressAboveLimit, msg::kWarning, w(nzfl::kHostCombined), w(nzfl::kHostLimit));
        flags.host = false;
    }
    if (over(w(nzfl::kNozzleCombined), w(nzfl::kNozzleLimit))) {
        message(msg::kNozzleStressAboveLimit, msg::kWarning, w(nzfl::kNozzleCombined), w(nzfl::kNozzleLimit));
        flags.nozzle = false;
    }
    if (flags.host || flags.nozzle) message(msg::kNozzleLoadsAboveLimits, msg::kWarning);
}

// One nozzle; false when it has no allowable loads (nothing to store).
// Its steps, in this order (step 1, the clear record, is the caller's):
//   2    host_of               the host, its side, not-applicable hosts
//   3    junction_geometry     walls and mean diameters, T
//        materials_and_limits  room-temperature ratios, S, Sy and the limits
//   4    loads_and_ratios      the loads, dm/Dm, Dm/T, t/T, dm/t, ranges
//   5-7  junction_stresses     the given loads, or the load search
//   8    report_findings       messages of the method and the limits
//   9    the flags stored
bool nozzle_stresses(int i) {
    const int N = 60 + i;
    const Host host = host_of(N);
    if (!host.valid) return false;
    const float T = junction_geometry(N, host);
    const bool not_applicable = materials_and_limits(N, host.component) || host.not_applicable;
    const Loads loads = loads_and_ratios(N, T);
    Flags flags;
    if (junction_stresses(loads, flags)) return false;
    report_findings(not_applicable, loads, flags);
    w(nzfl::kHostFlag) = flags.host ? 1.0f : 0.0f;
    w(nzfl::kNozzleFlag) = flags.nozzle ? 1.0f : 0.0f;
    return true;
}

void clear_record() {
    for (int word = 1; word <= 500; ++word) w(word) = 0.0f;
}

}  // namespace

void B_NZFLLD() {
    for (int i = 1; i <= 10; ++i) {
        const int N = 60 + i;
        // 1. Every nozzle starts from a clear record: flags, search loads
        // and stresses of the nozzle before do not carry over.
        clear_record();
        if (!(ZMAT(N) > 0.0f)) continue;
        CURRENT_COMPONENT() = static_cast<float>(N);
        if (!nozzle_stresses(i)) continue;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, kRecords, nzfl::kSectionBase + i, not_stored);
    }
    clear_record();
}
