#include "services/loop_codes.h"
#include "supports/saddle_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/end_joints.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_record.h"
#include "common/saddle_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "common/fixed_text.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_records.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kSaddle = 47;
constexpr int kPassLimit = 50;

// AISC ASD column formula (AISC Manual, Table C-36: Fy 36 ksi, E 29,000 ksi):
// Fa = [1 - (KL/r)^2/(2 Cc^2)] Fy / [5/3 + 3(KL/r)/(8 Cc) - (KL/r)^3/(8 Cc^3)],
// Cc = sqrt(2 pi^2 E / Fy); ksi at KL/r = 21..120, rounded to 0.01 ksi.
constexpr int kFirstRatio = 21, kLastRatio = 120;
constexpr double kAiscModulusKsi = 29000.0;
const std::array<float, kLastRatio - kFirstRatio + 1> kFaKsi = [] {
    std::array<float, kLastRatio - kFirstRatio + 1> t{};
    const double fy = 36.0, e = kAiscModulusKsi, pi = 3.14159265358979;
    const double cc = std::sqrt(2.0 * pi * pi * e / fy);
    for (int r = kFirstRatio; r <= kLastRatio; ++r) {
        const double k = r;
        const double fa = (1.0 - k * k / (2.0 * cc * cc)) * fy /
                          (5.0 / 3.0 + 3.0 * k / (8.0 * cc) - k * k * k / (8.0 * cc * cc * cc));
        t[r - kFirstRatio] = static_cast<float>(std::round(fa * 100.0) / 100.0);
    }
    return t;
}();

float stress_factor() {
    if (UNIT_SYSTEM() == 2.0f) return 0.006895f;
    if (UNIT_SYSTEM() == 3.0f) return 0.0007031f;
    return 1.0f;
}

float& w(int word) { return COMPONENT_WORKAREA(word); }
bool given(int item) { return RAW_INPUT(item) > 0.0f; }
float sq(float x) { return x * x; }

float material_value(std::int64_t kind, float material, float temperature) {
    MATERIAL_RESULT.words(mres::kValue) = 0.0f;
    B_MATPRP(kind, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// The saddle material's yield strength where the material data hold none
// falls back as the main components' does in their material records: 1.5
// times the allowable stress (1.1 times under note G5).
void saddle_yield_fallback(float material, float temperature) {
    if (YIELD_FALLBACK(kSaddle) > 0.0f) return;
    FixedText<3> note_text;
    float limit = 0.0f, doubled = 0.0f, note_flag = 0.0f;
    const float none = 0.0f;
    G5_NOTE_FLAG = 0;
    B_MATNOT(material, note_text, limit, none, none, doubled, note_flag);
    const float factor = G5_NOTE_FLAG == 1 ? 1.1f : 1.5f;
    YIELD_FALLBACK(kSaddle) = factor * material_value(prop::kAllowable, material, temperature);
}

void warn(std::int64_t number, float value1 = 0.0f, float value2 = 0.0f) {
    B_MESSAG(number, msg::kWarning, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

// The pass counter shared by every rule that asks for a new pass. Once the
// passes are used up no rule starts another in this call (the design then
// finishes with its last values and the limit is reported).
struct Passes {
    int used = 0;
    bool exhausted = false;
    bool request() {
        if (exhausted) return false;
        if (++used < kPassLimit) return true;
        exhausted = true;
        B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kSaddleDesignPasses),
                 static_cast<float>(kPassLimit), 0.0f, 0.0f);
        return false;
    }
};

float friction_coefficient(float code) {
    if (code < 1.0f) code = 4.0f;
    static constexpr float kByCode[] = {0.45f, 0.40f, 0.15f, 0.10f};  // steel on steel .. on PTFE
    const int c = whole_int(code);
    // A code the table does not know takes the highest coefficient.
    return c >= 1 && c <= 4 ? kByCode[c - 1] : kByCode[0];
}

}  // namespace

float saddle_rib_allowable(float slenderness, float yield) {
    const float to_run_unit = 1000.0f * stress_factor();
    if (!(yield > 0.0f)) {
        // No yield strength known: the AISC table of 36 ksi steel.
        float ksi = kFaKsi.back();
        if (!(slenderness > kFirstRatio))
            ksi = kFaKsi.front();
        else if (slenderness <= kLastRatio)
            ksi = kFaKsi[whole_int(std::ceil(slenderness)) - kFirstRatio];
        return ksi * to_run_unit;
    }
    // The column formula with the rib's own yield strength: a rib whose
    // yield at temperature is below 36 ksi must not take the 36 ksi table's
    // higher value. Beyond Cc the elastic (Euler) branch, 12 pi^2 E/(23 (KL/r)^2).
    const double fy = yield / to_run_unit, e = kAiscModulusKsi, pi = 3.14159265358979;
    const double cc = std::sqrt(2.0 * pi * pi * e / fy);
    const double k = std::max(0.0, static_cast<double>(slenderness));
    double fa = 0.0;
    if (k <= cc) {
        const double q = k / cc;
        fa = (1.0 - q * q / 2.0) * fy / (5.0 / 3.0 + 3.0 * q / 8.0 - q * q * q / 8.0);
    } else {
        fa = 12.0 * pi * pi * e / (23.0 * k * k);
    }
    return static_cast<float>(fa) * to_run_unit;
}

float saddle_splitting_coefficient(float beta) {
    const float s = std::sin(beta), c = std::cos(beta);
    return (1.0f + c - 0.5f * s * s) / (kPi - beta + s * c);
}

namespace {

// The yield strength of the saddle material, or 0 (with message
// msg::kSaddleNotDesigned naming why: 1 no base length, 2 no saddle width, 3 no
// yield strength) when there is nothing to size against.
float saddle_yield(int sd, float start_width) {
    float missing = 0.0f, found = 0.0f;
    if (!(ZOD(sd) > 0.0f)) {
        missing = 1.0f;
        found = ZOD(sd);
    } else if (!(start_width > 0.0f)) {
        missing = 2.0f;
        found = start_width;
    }
    float Sy = 0.0f;
    if (missing == 0.0f) {
        // The fallback belongs to the saddle material only, not to the bolts'.
        const float kept_fallback = YIELD_FALLBACK(kSaddle);
        saddle_yield_fallback(ZMAT(kSaddle), ZNO(slot::kShellSide));
        Sy = material_value(prop::kYield, ZMAT(kSaddle), ZNO(slot::kShellSide));
        YIELD_FALLBACK(kSaddle) = kept_fallback;
        if (!(Sy > 0.0f)) {
            missing = 3.0f;
            found = Sy;
        }
    }
    if (missing != 0.0f) {
        B_MESSAG(msg::kSaddleNotDesigned, msg::kWarning, 0, 0, 0, missing, found, 0.0f, 0.0f);
        return 0.0f;
    }
    return Sy;
}

// The bundle-pull force: none for fixed tubesheets (types 1 and 5), nor
// where the stationary tubesheet is welded to the shell (an N front end):
// that bundle cannot be pulled.
float bundle_pull(float type) {
    float pull_option = RAW_INPUT(in::kPullOption);
    if (pull_option <= 0.0f) pull_option = 2.0f;
    float pull = 0.0f;
    if (pull_option == 2.0f) pull = given(in::kPullingLoad) ? RAW_INPUT(in::kPullingLoad) : 1.5f * ZDIMB(slot::kExchanger);
    if (type == 1.0f || type == 5.0f || stationary_tubesheet_welded_to_shell()) pull = 0.0f;
    return pull;
}

// Anchor bolts at room temperature: material, allowable and yield, root
// diameter and area, and the shear they carry.
struct AnchorBolts {
    float material = 0, sb = 0, syb = 0, root = 0, root_area = 0, shear_stress = 0, shear_allowable = 0;
};
AnchorBolts anchor_bolts(int sd, float i8) {
    AnchorBolts a;
    float bolt_material = ZARR21(comp::kSupportB);
    if (!(bolt_material > 0.0f)) bolt_material = RAW_INPUT(in::kSaddleBoltMaterialCode);
    if (!(bolt_material > 0.0f)) {
        const float family = RUN_CONTROL(rc::kCodeFamily);
        bolt_material = family == 2.0f ? 2600.0f : family == 3.0f ? 3703.0f : 1287.0f;
    }
    a.material = bolt_material;
    const float room = UNIT_SYSTEM() == 1.0f ? 70.0f : 20.0f;
    float bolt_divisor = 1.0f;
    if (DESIGN_CODE() == 3.0f) bolt_divisor = ZDIMI(comp::kShellConnection) > 0.0f ? ZDIMI(comp::kShellConnection) : 1.5f;
    a.sb = material_value(prop::kAllowable, bolt_material, room) / bolt_divisor;
    a.syb = material_value(prop::kYield, bolt_material, room);
    if (a.syb == 0.0f) a.syb = a.sb;
    float dia = ZDIMD(sd);
    a.root = RAW_INPUT(in::kAnchorBoltRootDiameter);
    if (dia <= 0.0f) dia = RAW_INPUT(in::kAnchorBoltRootDiameter) + i8;
    if (!given(in::kAnchorBoltRootDiameter)) a.root = dia - i8;
    a.root_area = given(in::kAnchorBoltRootArea) ? RAW_INPUT(in::kAnchorBoltRootArea) : kPi * a.root * a.root / 4.0f;
    a.shear_stress = given(in::kAnchorBoltAllowableStress) ? RAW_INPUT(in::kAnchorBoltAllowableStress) : 0.4f * a.syb;
    a.shear_allowable = a.shear_stress * a.root_area;
    return a;
}

// Friction and the loads on the saddle: the longitudinal force FL is the
// largest of friction, the lateral load of the basis and the bundle pull.
struct SaddleLoads {
    float surface = 0, mu = 0, Q = 0, half_weight = 0, friction = 0, quake = 0, lateral = 0, transverse = 0, FL = 0;
    float reaction = 0;
};
SaddleLoads saddle_loads(float pull) {
    float basis = RAW_INPUT(in::kLateralLoadBasis);
    if (basis <= 0.0f) basis = 2.0f;
    SaddleLoads l;
    l.surface = RAW_INPUT(in::kTubeSurface);
    if (l.surface < 1.0f) l.surface = 4.0f;
    l.mu = given(in::kJointFrictionCoefficient) ? RAW_INPUT(in::kJointFrictionCoefficient) : friction_coefficient(l.surface);
    l.Q = std::max(ZARR22(slot::kTubesheetShellSide), ZARR23(slot::kTubesheetShellSide));
    l.half_weight = ZARR19(slot::kShellSide) > 0.0f ? ZARR19(slot::kShellSide) / 2.0f : ZDIMA(slot::kExchanger) / 2.0f;
    l.friction = l.mu * l.Q;
    const float wind = std::max(ZARR18(slot::kTubesheetShellSide), ZARR19(slot::kTubesheetShellSide));
    l.quake = std::max(ZARR20(slot::kTubesheetShellSide), ZARR21(slot::kTubesheetShellSide));
    l.transverse = w(sdr::kTransverseForce);
    if (basis <= 1.0f) {
        l.lateral = std::max(wind, l.quake);
        l.transverse = std::max(ZARR19(slot::kTubesheetShellSide), ZARR21(slot::kTubesheetShellSide));
    } else if (basis == 2.0f) {
        l.transverse = 0.0f;
    } else if (basis == 3.0f) {
        l.lateral = wind;
        l.transverse = ZARR19(slot::kTubesheetShellSide);
    } else if (basis == 4.0f) {
        l.lateral = l.quake;
        l.transverse = ZARR21(slot::kTubesheetShellSide);
    } else {
        l.lateral = std::max(wind, l.quake);
    }
    l.FL = std::max(l.friction, l.lateral);
    if (pull > 0.0f) l.FL = std::max(l.FL, pull);
    l.reaction = ZARR21(slot::kSideExtra);
    return l;
}

// Length of the web and ribs the base plate bears on, less the web itself.
float rib_length(int nr, float b, float tw) {
    switch (nr) {
        case 2: return 2.0f * b;
        case 3: return (b - tw) + 2.0f * b;
        case 4: return 2.0f * (b - tw) + 2.0f * b;
        case 5: return 3.0f * (b - tw) + 2.0f * b;
        case 6: return 3.0f * (b - tw) + 3.0f * b;
        default: return nr * (b - tw);
    }
}

// The shell the saddle carries (the kettle's larger shell where it has one),
// corroded: mean and outside radius and wall.
struct ShellAtSaddle {
    float Rm = 0, Ro = 0, ts = 0;
};
ShellAtSaddle shell_at_saddle(float li, float& h) {
    // The shell's corrosion allowance: the master's word is filled by no
    // input, so the one the saddle analysis stored (in inches) stands in;
    // without it the shell counted uncorroded.
    const float c = ZARR17(comp::kShell) > 0.0f ? ZARR17(comp::kShell) : w(sdr::kShellCorrosion) * li;
    ShellAtSaddle s;
    s.Rm = (ZDIMH(comp::kShell) + 2.0f * c) / 2.0f;
    s.Ro = ZOD(comp::kShell) / 2.0f;
    s.ts = ZTKS(comp::kShell) - c;
    if (ZMAT(comp::kKettleShell) > 0.0f) {
        s.Rm = (ZDIMH(comp::kKettleShell) + 2.0f * c) / 2.0f;
        s.Ro = ZOD(comp::kKettleShell) / 2.0f;
        s.ts = ZTKS(comp::kKettleShell) - c;
        if (h - ZOD(comp::kKettleShell) / 2.0f <= 0.0f) h += ZOD(comp::kKettleShell) / 2.0f - ZOD(comp::kShell) / 2.0f;
    }
    return s;
}

// Base plate under the web, as a cantilever beyond the web's bearing strip:
// its bending stress.
float base_under_web(float Q, float rib_sum, float Lw, float tw, float tb, float bp) {
    const float Lt = Lw + rib_sum;
    const float q = Q / Lt;
    const float strip = 3.0f * tw + tb;
    const float ao = bp - strip;
    const float bearing = q / (strip + ao / 2.0f);
    const float moment = bearing * ao * ao / 6.0f;
    const float sigma_p1 = 6.0f * moment / (tb * tb);
    w(sdr::kRibLengthSum) = rib_sum;
    w(sdr::kBearingLength) = Lt;
    w(sdr::kLoadPerLength) = q;
    w(sdr::kWebStrip) = strip;
    w(sdr::kOverhang) = ao;
    w(sdr::kBearingUnderWeb) = bearing;
    w(sdr::kMomentPerLength) = moment;
    w(sdr::kBaseStressUnderWeb) = sigma_p1;
    return sigma_p1;
}

// The section at the lowest point of the saddle (shell strip, wear plate,
// web, base; heights from the base underside) under Zick's horizontal
// splitting force at the horn: tension and bending of the web.
struct WebSection {
    float sigma_t = 0, ybar = 0, sigma_w = 0;
};
WebSection web_section(float beta, float Q, float bwp, float twp, float Ro, float ts, float hs, float tw, float tb,
                       float bp, float sigma_p1, float sigma_p2) {
    const float K = saddle_splitting_coefficient(beta);
    const float Fh = K * Q;
    const float strip_width = bwp + 1.56f * std::sqrt(Ro * ts);
    const float web_height = hs - ts - twp - tb;
    const float A[4] = {strip_width * ts, bwp * twp, tw * web_height, bp * tb};
    const float y[4] = {hs - ts / 2.0f, hs - ts - twp / 2.0f, (hs - ts - twp) / 2.0f, tb / 2.0f};
    const float below = A[1] + A[2] + A[3];
    WebSection s;
    s.sigma_t = Fh / below;
    float area = 0.0f, first_moment = 0.0f;
    for (int i = 0; i < 4; ++i) {
        area += A[i];
        first_moment += A[i] * y[i];
    }
    s.ybar = first_moment / area;
    float I = strip_width * ts * ts * ts / 12.0f + bwp * twp * twp * twp / 12.0f +
              tw * web_height * web_height * web_height / 12.0f + bp * tb * tb * tb / 12.0f;
    for (int i = 0; i < 4; ++i) I += A[i] * sq(y[i] - s.ybar);
    const float lever = hs - s.ybar;
    s.sigma_w = Fh * lever * s.ybar / I;
    w(sdr::kSplittingCoefficient) = K;
    w(sdr::kSplittingForce) = Fh;
    for (int i = 0; i < 4; ++i) w(sdr::kStripArea + i) = A[i];  // strip, wear plate, web, base plate
    w(sdr::kResistingArea) = below;
    w(sdr::kSectionArea) = area;
    w(sdr::kWebTension) = s.sigma_t;
    w(sdr::kCentroidHeight) = s.ybar;
    w(sdr::kSectionInertia) = I;
    w(sdr::kLeverArm) = lever;
    w(sdr::kSplittingMoment) = Fh * lever;
    w(sdr::kWebBending) = s.sigma_w;
    w(sdr::kLargestStress) = std::max({sigma_p1, sigma_p2, s.sigma_w});
    return s;
}

// The web, wear-plate and base checks against the saddle's yield strength.
void record_saddle_checks(float Sy, float sigma_t, float sigma_w, float sigma_p1, float sigma_p2) {
    SADDLE_DESIGN_CHECK.tension_failed = 0.6f * Sy < sigma_t ? 1 : 0;
    SADDLE_DESIGN_CHECK.bending_failed = 0.6666667f * Sy < sigma_w ? 1 : 0;
    SADDLE_DESIGN_CHECK.base_failed = (0.6666667f * Sy < sigma_p1 || 0.6666667f * Sy < sigma_p2) ? 1 : 0;
    SADDLE_DESIGN_CHECK.web_tension = sigma_t;
    SADDLE_DESIGN_CHECK.tension_allowable = 0.6f * Sy;
    SADDLE_DESIGN_CHECK.web_bending = sigma_w;
    SADDLE_DESIGN_CHECK.bending_allowable = 0.6666667f * Sy;
    SADDLE_DESIGN_CHECK.base_under_web = sigma_p1;
    SADDLE_DESIGN_CHECK.base_whole = sigma_p2;
    SADDLE_CHECK_VALUES(scv::kBendingAllowable) = 0.6666667f * Sy;
    SADDLE_CHECK_VALUES(scv::kBaseUnderWeb) = sigma_p1;
    SADDLE_CHECK_VALUES(scv::kBaseWhole) = sigma_p2;
}

// Ribs as columns under the base pressure and the longitudinal force (AISC
// allowable), the inner ribs and the end ribs; a single rib widens in steps
// up to half the base length, and the base width `bp` with it.
struct RibRatios {
    float inner = 0, end = 0;
};
struct RibFrame {
    int sd = 0, nr = 0;
    float Sy = 0, FL = 0, B = 0, p = 0, tr = 0, tw = 0, tb = 0, h = 0, Ro = 0, i16 = 0;
};
RibRatios rib_columns(const RibFrame& f, float& bp) {
    const float B = f.B, p = f.p, tr = f.tr, tw = f.tw, tb = f.tb, h = f.h, Ro = f.Ro;
    const int nr = f.nr;
    float br = given(in::kSaddleBasePlateWidth) ? RAW_INPUT(in::kSaddleBasePlateWidth) : bp;
    const float sr = nr < 2 ? B : B / (nr - 1);
    const float bend_allow = 0.6666667f * f.Sy;
    const float per_length = f.FL / (2.0f * B);
    RibRatios ratio;
    for (;;) {
        const float Ac = br * tr + sr * tw;
        const float sa = p * br * sr / Ac;
        const float Ir = tr * br * br * br / 12.0f;
        const float r = std::sqrt(Ir / Ac);
        float l = h - Ro;
        if (l <= 0.0f) l = h - ZOD(comp::kShell) / 2.0f;
        if (nr > 3) l = h - Ro * std::sin(std::acos((sr / 2.0f) / Ro)) - tb;
        const float fa = saddle_rib_allowable(2.0f * l / r, f.Sy);
        const float sb_inner = (per_length * l * sr) * (br / 2.0f) / Ir;
        ratio.inner = sa / fa + sb_inner / bend_allow;

        const float Ac_end = br * tr + (sr / 2.0f) * tw;
        const float sa_end = p * (br / 2.0f) * sr / Ac_end;
        const float x = std::min((B / 2.0f) / Ro, 1.0f);
        const float l_end = h - Ro * std::sin(std::acos(x)) - tb;
        const float fa_end = saddle_rib_allowable(2.0f * l_end / r, f.Sy);
        const float sb_end = ((per_length / 2.0f) * l_end * sr) * (br / 2.0f) / Ir;
        ratio.end = sa_end / fa_end + sb_end / bend_allow;

        const float words[] = {br,         sr,    br * sr,     p * br * sr, Ac,     sa,
                               Ir,         r,     l,           2.0f,        2.0f * l / r,
                               per_length, per_length * l * sr, br / 2.0f, sb_inner, fa,
                               bend_allow, ratio.inner,         (br / 2.0f) * sr,    p * (br / 2.0f) * sr,
                               Ac_end,     sa_end, l_end,       2.0f * l_end / r,
                               (per_length / 2.0f) * l_end * sr, br / 2.0f, sb_end, fa_end, ratio.end};
        static_assert(sizeof words / sizeof words[0] == sdr::kEndRibRatio - sdr::kRibBaseWidth + 1);
        int word = sdr::kRibBaseWidth;  // to sdr::kEndRibRatio, in order
        for (const float value : words) w(word++) = value;
        const bool rib_fails = ratio.inner > 1.0f || ratio.end > 1.0f;
        if (rib_fails && nr == 1 && !given(in::kSaddleBasePlateWidth) && br <= sr / 2.0f && f.i16 > 0.0f) {
            br += f.i16;
            bp = br;
            ZNO(f.sd) = br;
            continue;
        }
        return ratio;
    }
}

// What the finished saddle hands to its record.
struct SaddleFinal {
    float B = 0, h = 0, hs = 0, tw = 0, tb = 0, tr = 0, Lw = 0, b = 0, bp = 0, phi = 0;
    int nr = 0;
    bool wear_plate = false;
    float Rm = 0, Ro = 0, ts = 0, ybar = 0, bw0 = 0, bwp = 0, treq = 0, twp = 0, pull = 0;
};

// Anchor bolts: shear of the longitudinal force, tension of the overturning
// moment when its eccentricity leaves the middle third; then the words of
// the saddle record.
void finish_saddle(int sd, const SaddleLoads& l, const AnchorBolts& a, SaddleFinal d) {
    const float B = d.B, h = d.h, FL = l.FL, Q = l.Q, half_weight = l.half_weight;
    const float nb = given(in::kAnchorBoltsPerSaddle) ? RAW_INPUT(in::kAnchorBoltsPerSaddle) : 2.0f;
    const float V = FL / nb;
    if (a.shear_allowable < V) warn(msg::kSaddleBoltShear);
    const float Mt = l.transverse * h;
    // Without a saddle load there is no eccentricity: taken as within B/6.
    const float e = Q > 0.0f ? Mt / Q : 0.0f;
    w(sdr::kBolts) = nb;
    w(sdr::kUpliftPerBolt) = std::max((l.reaction - half_weight) / nb, 0.0f);
    w(sdr::kShearPerBolt) = V;
    w(sdr::kOverturningMoment) = Mt;
    w(sdr::kEccentricity) = e;
    w(sdr::kTransverseForce) = l.transverse;
    w(sdr::kSixthOfBase) = B / 6.0f;
    float T = -half_weight * (B / 3.0f - e) / (B / 3.0f + ZTKS(sd) / 2.0f);
    float T_allow = a.sb * a.root_area;
    if (e <= B / 6.0f) {
        T = T_allow = 0.0f;
    } else if (T_allow < std::fabs(T)) {
        warn(msg::kSaddleBoltTension);
    }
    if (0.0f < d.twp && d.twp < d.treq) {
        CURRENT_COMPONENT() = 1.0f;
        warn(msg::kSaddleWearPlateThin, d.twp, d.treq);
        CURRENT_COMPONENT() = static_cast<float>(kSaddle);
    }
    if (!d.wear_plate) d.treq = d.twp = d.bwp = d.bw0 = 0.0f;

    w(sdr::kAlpha) = d.phi;
    w(sdr::kWearPlateWidth) = d.bwp;
    w(sdr::kSurfaceFriction) = friction_coefficient(l.surface);
    w(sdr::kHalfTotalWeight) = ZDIMA(slot::kExchanger) / 2.0f;
    w(sdr::kFrictionForce) = l.friction;
    w(sdr::kLateralForce) = l.lateral;
    w(sdr::kLongitudinalForce) = FL;
    w(sdr::kSaddleLoad) = Q;
    w(sdr::kBaseLength) = B;
    w(sdr::kSaddleHeight) = h;
    w(sdr::kHeightBelowShell) = d.hs;
    w(sdr::kRibs) = static_cast<float>(d.nr);
    w(sdr::kWebThickness) = w(sdr::kWebThicknessCopy1) = w(sdr::kWebThicknessCopy2) = d.tw;
    w(sdr::kBasePlateThickness) = d.tb;
    w(sdr::kWebLength) = d.Lw;
    w(sdr::kBasePlateWidth) = d.bp;
    w(sdr::kSaddleWidth) = d.b;
    w(sdr::kWearPlateRequired) = d.treq;
    w(sdr::kDesignWearPlateThickness) = d.twp;
    w(sdr::kSaddleWidthFinal) = d.b;
    w(sdr::kWearPlateMinWidth) = d.bw0;
    w(sdr::kDesignWearPlateWidth) = d.bwp;
    w(sdr::kCorrodedShellThickness) = d.ts;
    w(sdr::kCentroidHeightCopy) = d.ybar;
    w(sdr::kFriction) = l.mu;
    w(sdr::kSeismicForce) = l.quake;
    w(sdr::kTransverseWind) = ZARR19(slot::kTubesheetShellSide);
    w(sdr::kLongitudinalReaction) = l.reaction;
    w(sdr::kShellOutsideRadius) = d.Ro;
    w(sdr::kBoltMaterial) = a.material;
    w(sdr::kBoltRootDiameter) = a.root;
    w(sdr::kBoltAllowable) = a.sb;
    w(sdr::kBoltShearCapacity) = a.shear_allowable;
    w(sdr::kSurfaceCode) = l.surface;
    w(sdr::kBoltTension) = T;
    w(sdr::kBoltTensionAllowable) = T_allow;
    w(sdr::kBundlePull) = d.pull;
    w(sdr::kRibThickness) = d.tr;
    w(sdr::kShellMeanRadius) = d.Rm;
    w(sdr::kHalfWeight) = half_weight;
    w(sdr::kBoltRootArea) = a.root_area;
    w(sdr::kBoltYield) = a.syb;
    w(sdr::kBoltShearFactor) = 0.4f;
    w(sdr::kBoltShearStress) = a.shear_stress;
}

// What no design pass of the saddle changes.
struct SaddleFrame {
    int sd = 0, nr = 0;
    float i16 = 0, i8 = 0;   // the run's first and second rounding increments
    float ov = 0;            // base-plate projection beyond the saddle, each side
    float Sy = 0;
    bool standard = false;   // the standard saddle table: nothing is resized
    float Q = 0, FL = 0;     // saddle load and longitudinal force
    float B = 0, hs = 0, tr = 0, beta = 0, phi = 0, li = 0;
    bool wear_plate = false;
    float s = 0;             // the saddle width the design started from
};

// What the design passes change.
struct SaddleTrial {
    float h = 0, tw = 0, tb = 0, Lw = 0, b = 0, bp = 0;
    float bw0 = 0, bwp = 0, treq = 0, twp = 0, breq = 0, p = 0;
    float sigma_p1 = 0, sigma_p2 = 0;
    ShellAtSaddle shell;
    WebSection web;
};

// The wear plate's required thickness for its width over the saddle's.
void required_plate(const SaddleFrame& f, SaddleTrial& t) {
    t.treq = f.wear_plate && t.b > 0.0f ? sq(t.bwp - t.b) / (2.43f * t.shell.Ro) : 0.0f;
}

// A pass's start: the base plate under the web, the wear plate's width
// (the shell band 0.78 sqrt(R t) each side of the saddle) and the whole
// base under the saddle load.
void base_and_wear_plate_width(const SaddleFrame& f, SaddleTrial& t) {
    const float rib_sum = rib_length(f.nr, t.b, t.tw);
    t.shell = shell_at_saddle(f.li, t.h);
    t.sigma_p1 = base_under_web(f.Q, rib_sum, t.Lw, t.tw, t.tb, t.bp);

    t.bw0 = t.b + 1.56f * std::sqrt(t.shell.Rm * t.shell.ts);
    t.bwp = B_ROUND(t.bw0, 1.0f, f.i16);
    if (ZARR21(kSaddle) > t.bwp) t.bwp = ZARR21(kSaddle);
    if (given(in::kWearPlateWidth)) t.bwp = RAW_INPUT(in::kWearPlateWidth);

    t.p = f.Q / (f.B * t.bp);
    t.sigma_p2 = (f.Q * t.bp / 8.0f) / (f.B * t.tb * t.tb / 6.0f);
    w(sdr::kBaseArea) = f.B * t.bp;
    w(sdr::kBearingPressure) = t.p;
    w(sdr::kBaseMoment) = f.Q * t.bp / 8.0f;
    w(sdr::kBaseSectionModulus) = f.B * t.tb * t.tb / 6.0f;
    w(sdr::kBaseStressWhole) = t.sigma_p2;
}

// The wear plate's thickness, rounded up to the required one unless the
// input fixes it; then the web section under the splitting force.
void wear_plate_and_web_section(const SaddleFrame& f, SaddleTrial& t) {
    required_plate(f, t);
    t.twp = ZDIMF(f.sd);
    if (!f.wear_plate) t.treq = t.twp = t.bwp = t.bw0 = 0.0f;
    if (t.twp < t.treq && !given(in::kSaddleWearPlateThickness)) {
        const float rounded = B_ROUND(t.treq, 1.0f, f.i16);
        w(sdr::kWearPlateThickness) = rounded / f.li;  // the analysis record keeps inches
        t.twp = ZDIMF(f.sd) = ZDIMJ(comp::kShellCover) = rounded;
    }
    t.web = web_section(f.beta, f.Q, t.bwp, t.twp, t.shell.Ro, t.shell.ts, f.hs, t.tw, t.tb, t.bp, t.sigma_p1,
                        t.sigma_p2);
    w(sdr::kYield) = f.Sy;
    w(sdr::kTensionAllowable) = 0.6f * f.Sy;
    w(sdr::kBendingAllowable) = 0.6666667f * f.Sy;
}

// Saddle width the ribs need against the longitudinal force. True when the
// width changed enough that the design starts its pass again.
bool width_for_ribs(const SaddleFrame& f, SaddleTrial& t, Passes& passes) {
    if (f.nr <= 1) return false;
    const float denominator = t.tw * (f.nr - 1) * (0.6666667f * f.Sy);
    t.breq = denominator > 0.0f
                 ? std::sqrt(5.012f * f.FL / denominator * (f.hs + (f.B / 1.96f) * (1.0f - std::sin(f.phi))))
                 : 0.0f;
    if (f.s <= t.breq) {
        if (SADDLE_DESIGN_CHECK.bending_failed == 0 && !given(in::kSaddleBasePlateWidth)) {
            t.b = B_ROUND(t.breq, 1.0f, f.i16);
            required_plate(f, t);
        }
    } else if (f.s > t.b || f.s > t.bp) {
        t.b = f.s;
        t.bp = f.s + 2.0f * f.ov;
        required_plate(f, t);
    }
    if (f.standard) return false;
    const float previous = t.bp;
    t.bp = t.b + 2.0f * f.ov;
    w(sdr::kSaddleWidth) = t.b;
    return std::fabs((previous - 2.0f * f.ov) - t.b) > f.i16 && passes.request();
}

// The wear plate grows to the band of the saddle's width as it now is; true
// when it grew (and the web is checked again). It can grow only to the band
// of the final saddle width, so this ends.
bool wear_plate_grows(const SaddleFrame& f, SaddleTrial& t) {
    if (!f.wear_plate) return false;
    t.bw0 = t.b + 1.56f * std::sqrt(t.shell.Rm * t.shell.ts);
    const float bnew = B_ROUND(t.bw0, 1.0f, f.i16);
    if (bnew == t.bwp) return false;
    if (given(in::kWearPlateWidth)) {
        if (RAW_INPUT(in::kWearPlateWidth) < bnew) warn(msg::kSaddleWearPlateWidthShort, RAW_INPUT(in::kWearPlateWidth), bnew);
        return false;
    }
    if (!(t.bwp < bnew)) return false;
    t.bwp = bnew;
    return true;
}

// Wear plate and web, again while the wear plate grows. True when the
// design starts its pass again.
bool wear_plate_and_web(const SaddleFrame& f, SaddleTrial& t, Passes& passes) {
    for (;;) {
        wear_plate_and_web_section(f, t);
        if (width_for_ribs(f, t, passes)) return true;
        w(sdr::kRequiredWidth) = t.breq;
        if (!wear_plate_grows(f, t)) return false;
    }
}

// The web and base checks; a failing base plate thickens, a failing web
// widens the saddle. True when the design starts its pass again.
bool thicken_or_widen(const SaddleFrame& f, SaddleTrial& t, Passes& passes) {
    record_saddle_checks(f.Sy, t.web.sigma_t, t.web.sigma_w, t.sigma_p1, t.sigma_p2);
    if (SADDLE_DESIGN_CHECK.base_failed != 0 && !f.standard) {
        if (given(in::kSaddleBasePlateThickness)) {
            warn(msg::kSaddleBasePlateFails);
        } else {
            t.tb += f.i16;
            ZTKS(comp::kSupportA) = ZTKS(comp::kSupportB) = t.tb;
            if (passes.request()) return true;
        }
    }
    if ((SADDLE_DESIGN_CHECK.tension_failed != 0 || SADDLE_DESIGN_CHECK.bending_failed != 0) && !f.standard &&
        !given(in::kSaddleBasePlateWidth)) {
        if (t.b <= t.bp) {
            t.bp = t.bp + 2.0f * f.ov + f.i8;
            t.b = t.bp;
            w(sdr::kSaddleWidth) = t.b;
            required_plate(f, t);
        } else {
            t.bp = t.b + 2.0f * f.ov;
        }
        if (passes.request()) return true;
    }
    return false;
}

// Ribs failing as columns thicken with the web, unless the input fixes
// them. True when the design runs again.
bool thicken_web_and_ribs(const SaddleFrame& f, SaddleTrial& t, const RibRatios& ratio, Passes& passes) {
    if (!(ratio.inner > 1.0f || ratio.end > 1.0f)) return false;
    if (given(in::kSaddleRibThickness)) {
        warn(msg::kSaddleGivenRibsFail);
        return false;
    }
    t.tw += f.i16;
    w(sdr::kWebThickness) = w(sdr::kWebThicknessCopy1) = w(sdr::kWebThicknessCopy2) = t.tw;
    t.Lw = f.B - 2.0f * t.tw;
    ZDIMC(f.sd) = t.tw;
    return passes.request();
}

// The saddle width the design settled, unless the standard table or a
// given base width too narrow for the ribs holds it.
void settle_saddle_width(const SaddleFrame& f, const SaddleTrial& t) {
    ZARR18(kSaddle) = t.bwp;
    if (!f.standard) {
        if (!given(in::kSaddleBasePlateWidth) || t.breq <= RAW_INPUT(in::kSaddleBasePlateWidth)) {
            ZNO(f.sd) = t.bp;
            if (f.s < t.bp && !given(in::kSupportDetailsWordA)) ZDIMA(f.sd) = t.bp / 2.0f;
        } else {
            warn(msg::kSaddleBaseWidthShort, ZNO(f.sd), t.breq);
        }
    }
    if (SADDLE_DESIGN_CHECK.base_failed != 0) warn(msg::kSaddleBasePlateFails);
    if (ZDIMB(f.sd) < ZARR19(kSaddle)) warn(msg::kSaddleFewerRibs, ZARR19(kSaddle));
}

}  // namespace

void B_SADDES(float& saddle_width) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 3, kSaddle, not_stored);
    CURRENT_COMPONENT() = static_cast<float>(kSaddle);

    SaddleFrame f;
    const int sd = f.sd = slot::kSupportDetails;
    f.i16 = RUN_CONTROL(rc::kRound1);
    f.i8 = RUN_CONTROL(rc::kRound2);

    // Without a base length, a saddle width or a yield strength of the saddle
    // material there is nothing to size against: the saddle stays as it is.
    const float ov = f.ov = ZARR24(kSaddle);
    const float start_width = given(in::kSaddleBasePlateWidth) ? RAW_INPUT(in::kSaddleBasePlateWidth) - 2.0f * ov : ZNO(sd);
    saddle_width = start_width;
    f.Sy = saddle_yield(sd, start_width);
    if (!(f.Sy > 0.0f)) return;

    f.standard = RUN_CONTROL(rc::kStandardSaddleTable) == 1.0f;
    const float pull = bundle_pull(EXCHANGER_TYPE());
    const AnchorBolts bolts = anchor_bolts(sd, f.i8);
    const SaddleLoads loads = saddle_loads(pull);
    f.Q = loads.Q;
    f.FL = loads.FL;

    // Geometry.
    SaddleTrial t;
    f.B = ZOD(sd);
    t.h = ZMAT(sd);
    const float Dv = ZOD(comp::kKettleShell) > 0.0f ? ZOD(comp::kKettleShell) : ZOD(comp::kShell);
    f.hs = t.h - Dv / 2.0f;
    f.nr = whole_int(ZDIMB(sd));
    t.tw = given(in::kWearPlateThickness) ? RAW_INPUT(in::kWearPlateThickness) : ZDIMC(sd);
    f.tr = given(in::kSaddleRibThickness) ? RAW_INPUT(in::kSaddleRibThickness) : ZDIMC(sd);
    if (given(in::kSaddleBasePlateThickness)) ZTKS(comp::kSupportA) = ZTKS(comp::kSupportB) = RAW_INPUT(in::kSaddleBasePlateThickness);
    t.tb = ZTKS(comp::kSupportA);
    t.Lw = f.B - 2.0f * t.tw;
    t.b = ZNO(sd);
    t.bp = t.b + 2.0f * ov;
    if (given(in::kSaddleBasePlateWidth)) {
        t.bp = RAW_INPUT(in::kSaddleBasePlateWidth);
        t.b = t.bp - 2.0f * ov;
    }
    f.s = t.b;
    saddle_width = f.s;
    const float theta = ZDIMJ(comp::kFrontHeadCylinder) * kPi / 180.0f;
    f.beta = ZARR17(kSaddle) * kPi / 180.0f;
    f.phi = ZARR16(kSaddle);
    f.wear_plate = w(sdr::kWearPlateThickness) > 0.0f;
    f.li = LENGTH_PER_INCH() > 0.0f ? LENGTH_PER_INCH() : 1.0f;
    w(sdr::kContactAngleRadians) = theta;
    w(sdr::kBetaRadians) = f.beta;

    Passes passes;
    for (;;) {  // one design pass
        base_and_wear_plate_width(f, t);
        if (wear_plate_and_web(f, t, passes)) continue;
        if (thicken_or_widen(f, t, passes)) continue;
        w(sdr::kWearPlateWidth) = t.bwp;
        const RibRatios ratio =
            rib_columns({sd, f.nr, f.Sy, f.FL, f.B, t.p, f.tr, t.tw, t.tb, t.h, t.shell.Ro, f.i16}, t.bp);
        // Finish, or thicken web and ribs and design again.
        if (!thicken_web_and_ribs(f, t, ratio, passes)) break;
    }

    settle_saddle_width(f, t);
    finish_saddle(sd, loads, bolts,
                  {f.B, t.h, f.hs, t.tw, t.tb, f.tr, t.Lw, t.b, t.bp, f.phi, f.nr, f.wear_plate, t.shell.Rm,
                   t.shell.Ro, t.shell.ts, t.web.ybar, t.bw0, t.bwp, t.treq, t.twp, pull});
    DSKIO(store::kStore, store::kFromWorkarea, 3, kSaddle, not_stored);
}
