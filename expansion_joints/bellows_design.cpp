// Bellows expansion joint design by ASME Section VIII Division 1 Appendix 26:
// defaults for the geometry, the analysis pass of bellows_stresses.h, ply
// thickening, added convolutions, height corrections and the switch from
// unreinforced to reinforced to toroidal bellows.
#include "expansion_joints/bellows_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/test_temperature.h"
#include "common/component_master.h"
#include "common/part_checks.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "expansion_joints/bellows_charts.h"
#include "expansion_joints/bellows_stresses.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "common/whole_number.h"

namespace {

namespace bw = bellows_word;

constexpr int kJoint = 117;
constexpr int kMemberComponent = 129;
constexpr int kSection = 118;
constexpr std::int64_t kSectionRecords = 3;
constexpr float kDefaultMaterial = 1176.0f;  // reinforcing member and collar when none is given
constexpr float kDefaultCycles = 100.0f;

// Words cleared at the start of every design; the others keep what the work
// area held. Word 181 holds a reinforcing-member area only when the input
// gives one, so a value left in the work area must not pass for one.
constexpr int kClearedWords[] = {1,  6,  7,  19, 20, 27, 28, 32,  35,  38,  39,  40,  41,  49,  50,  51, 52,
                                 53, 54, 57, 58, 59, 64, 100, 120, 123, 124, 125, 130, 131, 133, 141, 160,
                                 162, 174, 181, 192};

float& word(int w) { return COMPONENT_WORKAREA(w); }

float look_up(std::int64_t kind, float material, float temperature) {
    B_MATPRP(kind, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// One call of the design: the arguments and the values the steps share.
struct BellowsDesign {
    float T, mat, D, ts, c;
    float type = 3;
    bool metric = false;
    float inch = 1, dt = 0, tmax = 0;
    float n = 1, t = 0, w = 0, q = 0, r = 0, ric = 0, rir = 0, db = 0, od = 0, dj = 0, rt = 0;
    float N = 2, e = 0, lt = 0, lc = 0, tc = 0, nspe = kDefaultCycles, pressure = 0, length = 0;
    float matr = 0, matc = 0;
    bool fixed = false, failed = false;
    float unreinforced_cycles = 0, reinforced_cycles = 0;
    BellowsCandidate candidate;

    bool u_shaped() const { return type != bellows_type::kToroidal; }
    bool analysed() const {
        return type == bellows_type::kUnreinforced || type == bellows_type::kReinforced ||
               type == bellows_type::kToroidal;
    }
    float governing_cycles() const {
        return type == bellows_type::kReinforced ? reinforced_cycles : unreinforced_cycles;
    }
    float governing_rate() const {
        return type == bellows_type::kReinforced ? word(bw::kReinforcedSpringRateCopy) : word(bw::kSpringRateCopy);
    }
    bool thickness_step() {
        if (!(dt > 0.0f) || !(t + dt <= tmax)) return false;
        t += dt;
        return true;
    }
};

// Steps 1-7: the shell words, the plies, the cleared words, the unit
// constants, Lt and the specified cycles.
void start_words(const BellowsCall& a, BellowsDesign& d) {
    d.type = a.joint_type;
    // 1.
    word(bw::kInnerRadius) = a.inner_radius;
    word(bw::kShellThickness) = d.ts - d.c;
    word(bw::kShellDiameter) = d.D - 2.0f * (d.ts - d.c);
    word(bw::kTangentLimit) = 1.8f * std::sqrt(word(bw::kShellDiameter) * word(bw::kShellThickness));
    // 2-3.
    if (!(a.plies > 0.0f)) a.plies = 1.0f;
    d.n = a.plies;
    for (int w : kClearedWords) word(w) = 0.0f;
    d.unreinforced_cycles = d.reinforced_cycles = 0.0f;
    d.lc = 0.0f;
    d.failed = false;
    // 4-5. Unit constants: tangent length 0.75 in (19 mm), largest ply 0.2 in
    // (5 mm); the ply grows by 0.005 in.
    d.metric = UNIT_SYSTEM() >= 2.0f;
    d.inch = LENGTH_PER_INCH();
    d.dt = 0.005f * d.inch;
    d.tmax = d.metric ? 5.0f : 0.2f;
    word(bw::kThicknessLimit) = d.tmax;
    const float default_tangent = d.metric ? 19.0f : 0.75f;
    d.lt = INPUT_SPECIFIED(in::kBellowsTangent) != 0.0f ? a.tangent_length : default_tangent;
    // 6-7.
    d.nspe = ZDIMC(comp::kBellows) > 0.0f ? ZDIMC(comp::kBellows) : kDefaultCycles;
    if (!(ZDIMC(comp::kBellows) > 0.0f)) ZDIMC(comp::kBellows) = kDefaultCycles;
    word(bw::kSpecifiedCycles) = d.nspe;
    word(bw::kRequiredCycles) = d.nspe;
    CURRENT_COMPONENT() = static_cast<float>(kJoint);
}

// Steps 8-14: the values of the bellows material at T and at room
// temperature, and of the reinforcing member and collar.
void material_values(const BellowsCall& a, BellowsDesign& d) {
    // 8-9.
    const float s = a.given_allowable > 0.0f ? a.given_allowable : look_up(prop::kAllowable, d.mat, d.T);
    word(bw::kAllowable) = s;
    // The joint lies in the shell: tested at the shell side's temperature.
    const float room = side_test_temperature(slot::kShellSide);
    const float room_allowable = look_up(prop::kAllowable, d.mat, room);
    MAWP(static_cast<float>(kJoint), d.T, s, 0.0f, room, room_allowable, 0.0f);
    // 10.
    word(bw::kModulus) = 1000000.0f * look_up(prop::kModulus, d.mat, d.T);
    const float modulus_room = d.metric ? 20.0f : 70.0f;
    const float ebo = 1000000.0f * look_up(prop::kModulus, d.mat, modulus_room);
    word(bw::kRoomModulusCopy) = ebo;
    word(bw::kRoomTemperature) = modulus_room;
    word(bw::kRoomModulus) = ebo;
    // 11.
    const float sy = look_up(prop::kYield, d.mat, d.T);
    word(bw::kYield) = sy;
    word(bw::kYieldFactored) = (a.form == 2.0f ? 0.75f : 2.3f) * sy;
    // 12.
    look_up(prop::kGeneral, d.mat, d.T);
    const float nu = MATERIAL_RESULT.words(mres::kPoisson);
    word(bw::kPoisson) = nu > 0.0f ? nu : 0.3f;
    word(bw::kMaterialGroup) = MATERIAL_RESULT.words(mres::kGroup);
    // 13.
    if (d.type == bellows_type::kReinforced || d.type == bellows_type::kToroidal) {
        if (!(a.member_material > 0.0f)) a.member_material = kDefaultMaterial;
        CURRENT_COMPONENT() = static_cast<float>(kMemberComponent);
        word(bw::kMemberModulus) = 1000000.0f * look_up(prop::kModulus, a.member_material, d.T);
        const float sr = look_up(prop::kAllowable, a.member_material, d.T);
        word(bw::kMemberAllowableCopy) = sr;
        word(bw::kMemberAllowable) = sr;
    }
    // 14.
    if (d.type == bellows_type::kToroidal) {
        if (!(a.collar_material > 0.0f)) a.collar_material = kDefaultMaterial;
        if (a.collar_material > 0.0f) {
            CURRENT_COMPONENT() = static_cast<float>(kMemberComponent);
            word(bw::kCollarAllowable) = look_up(prop::kAllowable, a.collar_material, d.T);
            word(bw::kCollarModulus) = 1000000.0f * look_up(prop::kModulus, a.collar_material, d.T);
        }
    }
    CURRENT_COMPONENT() = static_cast<float>(kJoint);
    d.matr = a.member_material;
    d.matc = a.collar_material;
}

// Step 18: the given ply, else the ply of a total thickness fixed by the
// caller (a joint designed before), else the start ply.
float start_ply(const BellowsCall& a, const BellowsDesign& d) {
    float t = ZDIMC(kJoint);
    if (!(t > 0.0f) && a.given_thickness > 0.0f) t = a.given_thickness / d.n;
    if (!(t > 0.0f)) t = d.metric ? 0.1f : 0.005f;
    return t;
}

// Steps 19-27: the geometry after every thickness step.
void bellows_geometry(const BellowsCall& a, BellowsDesign& d) {
    // 19.
    d.db = a.inside_diameter > 0.0f ? a.inside_diameter : d.D - 2.0f * d.ts;
    word(bw::kInsideDiameterCopy) = d.db;
    word(bw::kInsideDiameter) = d.db;
    word(bw::kTangentFactor) = std::min(1.0f, d.lt / (1.5f * std::sqrt(d.db * d.t)));
    // 20.
    d.od = a.outside_diameter > 0.0f ? a.outside_diameter : ZOD(kJoint);
    const bool od_known = d.od > 0.0f;
    if (od_known && !(a.height > 0.0f)) {
        d.w = (d.od - d.D) / 2.0f;
        a.height = d.w;
    }
    // 21.
    d.r = a.mean_radius > 0.0f ? a.mean_radius : 3.0f * d.t;
    d.ric = a.crest_radius > 0.0f ? a.crest_radius : d.r;
    d.rir = a.root_radius > 0.0f ? a.root_radius : d.r;
    if (!od_known) {
        if (d.u_shaped()) {
            d.od = d.db + 2.0f * d.t + 2.0f * d.w;
        } else {
            d.od = d.db + 2.0f * d.n * d.t + 4.0f * d.rir + 4.0f * d.rt;
            d.w = (d.od - d.D) / 2.0f;
        }
    }
    // 22-23.
    d.dj = (!od_known || RAW_INPUT(in::kJointDiameter) > 0.0f) ? d.db + 2.0f * d.w : d.od - 2.0f * d.t;
    if ((d.ric + d.rir) / 2.0f < 3.0f * d.t) d.ric = d.rir = 3.0f * d.t;
    word(bw::kThreeT) = 3.0f * d.t;
    // 24. The design pressure of the caller (the larger side of an axial
    // nozzle), else the shell side's.
    d.pressure = a.pressure > 0.0f ? a.pressure : SS_DESIGN_PRESSURE();
    // 25.
    d.q = a.pitch > 0.0f ? a.pitch : (d.u_shaped() ? 4.0f * d.r + 2.0f * d.t : 6.0f * d.rt);
    d.N = a.convolutions > 0.0f ? a.convolutions : 2.0f;
    d.e = a.movement / d.N;
    // 26.
    if (ZDIMD(kJoint) > 0.0f) {
        // A given bellows length fixes the pitch of N convolutions.
        d.r = (ZDIMD(kJoint) / d.N - 2.0f * d.t) / 4.0f;
        d.q = 4.0f * d.r + 2.0f * d.t;
    }
    // 27.
    a.inner_radius = d.q / 4.0f;
}

// Steps 28-30: the member radius and collar of the pass, the driver's words,
// and the analysis pass itself.
BellowsPassResult run_pass(const BellowsCall& a, BellowsDesign& d, bool collar_given_on_entry) {
    // 28.
    const float rr = a.member_radius > 0.0f ? a.member_radius : (a.pitch > 0.0f ? (d.q - 2.0f * d.t) / 4.0f : d.r);
    // 29.
    if (a.collar_length > 0.0f) d.lc = a.collar_length;
    d.tc = a.collar_thickness;
    if (d.matc > 0.0f) {
        if (!(d.lc > 0.0f)) d.lc = d.metric ? 25.0f : 1.0f;
        if (!(d.tc > 0.0f)) {
            d.tc = d.metric ? 5.0f : 0.1875f;
            if (d.type == bellows_type::kToroidal && !collar_given_on_entry) d.tc = ZTKS(comp::kShell);
            a.collar_thickness = d.tc;
        }
    }
    if (d.type == bellows_type::kToroidal) d.dj = d.od - 2.0f * d.t;
    // 30.
    word(bw::kHeight) = d.w;
    word(bw::kPly) = d.t;
    word(bw::kMeanRadius) = d.r;
    word(bw::kPressure) = d.pressure;
    word(bw::kPitch) = d.q;
    word(bw::kConvolutions) = d.N;
    word(bw::kMovement) = d.e;
    word(bw::kToroidalRadius) = d.rt;
    word(bw::kTangentLength) = d.lt;
    word(bw::kMemberRadius) = rr;
    BellowsCandidate& cand = d.candidate;
    cand.joint_type = whole_int(d.type);
    cand.plies = d.n;
    cand.inner_radius = d.q / 4.0f;
    cand.root_radius = d.rir;
    cand.collar_thickness = d.tc;
    cand.collar_length = d.lc;
    cand.given_mean_diameter = a.mean_diameter;
    cand.member_radius = rr;
    cand.stress_length = a.stress_length > 0.0f ? a.stress_length : d.lt + d.q / 2.0f;
    cand.given_collar_span = a.collar_span;
    cand.form = a.form;
    cand.thickness_fixed = d.fixed;
    cand.height_given = a.height > 0.0f;
    return bellows_analysis_pass(cand);
}

// Steps 19-31 from one thickness start: geometry, passes, thicker plies and
// added convolutions until the joint passes, is fixed, or fails at tmax.
void design_plies(const BellowsCall& a, BellowsDesign& d, bool collar_given_on_entry, int& passes) {
    bool geometry = true;
    for (;;) {
        if (geometry) {
            geometry = false;
            bellows_geometry(a, d);
        }
        // One analysis pass; past the limit the design fails with the last
        // pass's values (and the next type, if any, is tried).
        if (++passes > kBellowsPassLimit) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kBellowsPasses),
                     static_cast<float>(kBellowsPassLimit), 0.0f, 0.0f);
            d.failed = true;
            return;
        }
        const BellowsPassResult pass = run_pass(a, d, collar_given_on_entry);
        if (pass.outcome != BellowsPassOutcome::kDone) {
            d.w = pass.repeat_height;
            continue;
        }
        d.failed = pass.failed;
        d.unreinforced_cycles = pass.unreinforced_cycles;
        d.reinforced_cycles = pass.reinforced_cycles;
        // A type without an Appendix 26 rule has nothing to design: stored
        // once, as failed.
        if (!d.analysed()) {
            d.failed = true;
            return;
        }
        if (d.failed && d.thickness_step()) {
            geometry = true;
            continue;
        }
        // 31. Fatigue: more convolutions while they fit in 3 Db, then a
        // thicker ply.
        if (d.fixed || d.governing_cycles() >= d.nspe) return;
        if ((d.N + 1.0f) * d.q <= 3.0f * d.db) {
            d.N += 1.0f;
            d.e = a.movement / d.N;
            continue;
        }
        if (d.thickness_step()) {
            geometry = true;
            continue;
        }
        d.failed = true;
        return;
    }
}

// Step 32: unreinforced to reinforced to toroidal, unless the input fixes the
// type. The readers take ZTYP(comp::kExpansionJoint) = 93 with the bellows type in ZDIMJ(comp::kJointPartB);
// 96 is the toroidal bellows. True when the type switched.
bool switch_type(const BellowsCall& a, const BellowsDesign& d) {
    if (d.fixed || !d.failed || INPUT_SPECIFIED(in::kExpansionJointKind) != 0.0f) return false;
    // The next type of a failed one: its joint type, joint record type,
    // bellows type word and input kind.
    struct TypeSwitch {
        float from, joint_type, record_type, bellows_type, input_kind;
    };
    constexpr TypeSwitch kSwitches[] = {
        {bellows_type::kUnreinforced, 4.0f, 93.0f, 4.0f, 4.0f},
        {bellows_type::kReinforced, 6.0f, 96.0f, 6.0f, 5.0f},
    };
    for (const TypeSwitch& next : kSwitches) {
        if (d.type != next.from) continue;
        a.joint_type = next.joint_type;
        ZTYP(kJoint) = next.record_type;
        ZDIMJ(comp::kJointPartB) = next.bellows_type;
        RAW_INPUT(in::kExpansionJointKind) = next.input_kind;
        return true;
    }
    return false;
}

// Step 33: the results on component 117 and in the section's words.
void record_results(const BellowsCall& a, BellowsDesign& d) {
    a.height_out = d.w;
    const float rate = d.governing_rate();
    a.rate1 = a.given_rate1 > 0.0f ? a.given_rate1 : rate;
    a.rate2 = a.given_rate1 > 0.0f ? a.given_rate2 : rate;
    ZTKS(kJoint) = d.n * d.t;
    if (d.type == bellows_type::kToroidal) {
        d.od = word(bw::kMeanDiameter) + 2.0f * d.rt;
        word(bw::kHeight) = (d.od - d.D) / 2.0f;
    } else {
        d.od = d.D + 2.0f * d.w;
    }
    ZOD(kJoint) = d.od;
    const float cycles = d.governing_cycles();
    ZDIMI(comp::kBellows) = cycles;
    ZDIMI(comp::kJointShape) = d.w;
    ZDIMI(comp::kJointSize) = d.q;
    ZDIMI(slot::kSupportDetails) = d.N;
    // The bellows is N convolutions of pitch q long, unless its length is given.
    d.length = ZDIMD(kJoint) > 0.0f ? ZDIMD(kJoint) : d.N * d.q;
    word(bw::kLength) = d.length;
    ZDIMH(kJoint) = d.length;
    word(bw::kStoredPly) = d.t;
    word(bw::kConvolutions) = d.N;
    word(bw::kMaterial) = d.mat;
    word(bw::kTemperature) = d.T;
    word(bw::kPlies) = d.n;
    word(bw::kCrestDiameter) = d.D + d.w;
    word(bw::kShellDiameterCopy) = d.D;
    word(bw::kMemberMaterial) = d.matr;
    word(bw::kSpringRate1) = a.rate1;
    word(bw::kSpringRate2) = a.rate2;
    word(bw::kCycles) = cycles;
    word(bw::kConvolutionsCopy) = d.N;
    word(bw::kPlyCopy) = d.t;
    word(bw::kOutsideDiameter) = d.od;
    word(bw::kMeanRadiusCopy) = d.r;
    word(bw::kType) = d.type;
    word(bw::kPlyCopy2) = d.t;
    word(bw::kCrestRadius) = d.ric;
    word(bw::kRootRadius) = d.rir;
    word(bw::kTangentLength) = d.lt;
    word(bw::kCollarThickness) = d.tc;
    word(bw::kCollarLength) = d.lc;
    word(bw::kConvolutionRadius) = (d.ric + d.rir) / 2.0f;
    word(bw::kConvolvedLength) = d.N * d.q;
    word(bw::kLengthLimit) = 3.0f * d.db;
    word(bw::kTotalThickness) = d.n * d.t;
    word(bw::kCollarLimit) = word(bw::kCollarWeldFactor) * word(bw::kCollarAllowable);
    word(bw::kFormingFactor) = 1.0f;
    word(bw::kMeridionalAllowable) = word(bw::kKm) * word(bw::kAllowable);
    word(bw::kCollarMaterial) = d.matc;
    a.joint_diameter = d.dj;
}

// Steps 35-36: the section's last words and its store; the temperature limit
// of the bellows material.
void store_section(const BellowsDesign& d) {
    word(bw::kThreeT) = 3.0f * d.t;
    word(bw::kHeightLimit) = d.db / 3.0f;
    ZARR27(kJoint) = d.r;
    ZARR28(kJoint) = d.t;
    ZARR16(comp::kBellows) = word(bw::kToroidalRadius);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromWorkarea, kSectionRecords, kSection, not_stored);

    if (d.failed) B_MESSAG(kBellowsFailedAtMaxPly, msg::kWarning, 0, 0, 0, d.t, d.tmax, 0.0f, 0.0f);

    float limit_f = 0.0f, limit_c = 0.0f;
    B_BELMTL(ZMAT(kJoint), limit_f, limit_c);
    const float limit = d.metric ? limit_c : limit_f;
    BELLOWS_TEMPERATURE_CHECK = {d.T, limit, true};
    if (bellows_temperature_check(d.T, limit) == CheckOutcome::kFailed) B_MESSAG(msg::kBellowsTemperatureAboveLimit, msg::kWarning, 1, 0, 0, d.T, limit, 0.0f, 0.0f);
}

}  // namespace

void B_BELLEJ(const BellowsCall& a) {
    {
        char line[80];
        std::snprintf(line, sizeof line, " B_BELLEJ - Bellows expansion - component: %d",
                      whole_int(CURRENT_COMPONENT()));
        send_trace(1, line);
    }
    BellowsDesign d;
    d.T = a.temperature;
    d.mat = a.material;
    d.D = a.diameter;
    d.ts = a.wall;
    d.c = a.corrosion;
    const bool collar_given_on_entry = a.collar_thickness > 0.0f;
    int collar_steps = 0;
    int passes = 0;

    for (;;) {  // start; re-entered after a type switch
        start_words(a, d);                                          // 1-7
        material_values(a, d);                                      // 8-14
        d.w = a.height > 0.0f ? a.height : 1.0f * d.inch;           // 15
        d.rt = a.toroidal_radius > 0.0f ? a.toroidal_radius : (d.metric ? 35.0f : 1.375f);  // 16
        word(bw::kStoredPly) = a.given_thickness;                   // 17
        d.fixed = a.given_thickness > 0.0f || ZDIMC(kJoint) > 0.0f;

        for (;;) {  // thickness start: once, and again after each collar growth
            d.t = start_ply(a, d);                                  // 18
            design_plies(a, d, collar_given_on_entry, passes);      // 19-31
            if (switch_type(a, d)) break;                           // 32
            record_results(a, d);                                   // 33

            // 34. Toroidal collar growth while the plies stay too thick for
            // one collar; the ply may be governed by a stress the collar does
            // not relieve, so the growth is bounded.
            if (d.type == bellows_type::kToroidal && !collar_given_on_entry && d.n * d.t > d.tmax && !d.fixed) {
                if (collar_steps < kToroidalCollarSteps) {
                    ++collar_steps;
                    a.collar_thickness += RUN_CONTROL(rc::kRound1);
                    continue;
                }
                B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kToroidalCollar),
                         static_cast<float>(kToroidalCollarSteps), 0.0f, 0.0f);
            }
            store_section(d);                                       // 35-36
            return;
        }
    }
}
