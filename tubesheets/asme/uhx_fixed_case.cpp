#include "tubesheets/asme/uhx_fixed_case.h"

#include <cmath>
#include <cstring>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/ts_diffexp.h"
#include "common/ts_metal_temp.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "tubesheets/asme/kelvin_functions.h"
#include "tubesheets/asme/perforated_plate.h"
#include "tubesheets/asme/tubesheet_temperature.h"
#include "tubesheets/asme/two_diameter_shell.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_lookups.h"
#include "common/whole_number.h"

namespace {

constexpr double kPi = 3.1415927;
constexpr double kDegree = kPi / 180.0;
constexpr float kNoJointStiffness = 1.0e20f;  // K_J of a shell without a joint
constexpr float kLeastGamma = 1.0e-6f;        // gamma is never exactly 0 in an operating case
constexpr float kThkLimitUs = 20.0f;          // in
constexpr float kThkLimitSi = 500.0f;         // mm
constexpr std::int64_t kTwoDiameterShell = 60;
constexpr std::int64_t kConeHead = 25;
constexpr std::int64_t kHemisphericalHead = 33;
constexpr std::int64_t kThickJoint = 91;

UhxFixedWork& work() { return UHX_FIXED_WORK; }
float& rec(int word) { return UHX_REC(word); }
// Inlined: the case steps read and write their table cells by the hundred
// thousand per run.
[[gnu::always_inline]] inline float& table(int n) {
    const UhxFixedWork& w = work();
    return UHX_RESULT(n, w.var, w.side, w.load_case, w.cond);
}
bool elastic_pass(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    return w.plast_s == 0 && w.plast_c == 0 && a.extra_run == 0;
}
bool design_case() { return work().load_case <= 4; }
bool two_diameter_shell() { return EXCHANGER_TYPE() == 1.0f && whole_number(ZTYP(comp::kShell)) == kTwoDiameterShell; }

// Values of the case that the stretches hand on in double precision.
struct CaseState {
    bool cone = false;           // a conical channel is in use in this pass
    double alpha_k = 0;          // its half-apex angle, degrees
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, c6 = 0;
    double xa = 0, psi1 = 0, psi2 = 0;
    double zd = 0, zv = 0, zm = 0, zw = 0;
    double q1 = 0, qz1 = 0, qz2 = 0, u = 0, phi = 0;
    double omega_hat_s = 0, omega_hat_c = 0;
    double tb = 0, tm = 0;       // T_B and T_M of B_TSPREP
};
CaseState g_case;

float look(std::int64_t kind, float material, float temperature, float component) {
    return uhx_look(kind, material, temperature, component);
}

// Two-diameter shell: K_s (whole number) and gamma of the shell routine.
void two_diameter_call(const UhxFixedArgs&, float& ks, float& gamma) {
    UhxFixedWork& w = work();
    std::int64_t stiffness = 0;
    const std::int64_t cond = w.cond;
    float shell_ca = rec(uxr::kShellSideCa), tube_ca = rec(uxr::kTubeSideCa);
    w.ksk_poisson = rec(uxr::kNuS);
    B_UHXKSK({.end_expansion = rec(uxr::kAlphaS), .tube_expansion = rec(uxr::kAlphaT),
              .shell_poisson = rec(uxr::kNuS), .shell_modulus = rec(uxr::kEs), .tubesheet_thickness = w.h,
              .shell_stiffness = stiffness, .condition = cond, .tube_temperature = w.tube_temp_case,
              .reference_temperature = rec(uxr::kAmbient), .shell_temperature = w.shell_temp_case,
              .tube_length = rec(uxr::kShellLength), .differential_expansion = gamma,
              .end_inside_diameter = w.ksk_d1, .end_thickness = w.ksk_t1, .end_modulus = w.ksk_third,
              .effective_poisson = w.ksk_poisson, .tubesheet_allowance = shell_ca, .second_allowance = tube_ca});
    ks = static_cast<float>(stiffness);
}

// A function's value for the last argument met at one place of the case
// steps, the argument compared by its bits: the cases of a trial plate ask
// with the same values.
struct LastValue {
    bool held = false;
    double argument = 0.0, value = 0.0;
};
bool same_argument(const LastValue& last, double argument) {
    return last.held && std::memcmp(&last.argument, &argument, sizeof argument) == 0;
}

// cos, sin and tan of the cone's angle: every load case of every trial plate
// asks them of the same angle. The record's cosine takes the angle in its own
// form.
struct ConeTrig {
    LastValue cos, sin, tan, record_cos;
};
ConeTrig g_cone_trig;
const RunReset reset_cone_trig{[] { g_cone_trig = {}; }};

double kept_trig(LastValue& last, double angle, double (*f)(double)) {
    if (!same_argument(last, angle)) last = {true, angle, f(angle)};
    return last.value;
}
double cone_cos(double a) { return kept_trig(g_cone_trig.cos, a, [](double x) { return std::cos(x); }); }
double cone_sin(double a) { return kept_trig(g_cone_trig.sin, a, [](double x) { return std::sin(x); }); }
double cone_tan(double a) { return kept_trig(g_cone_trig.tan, a, [](double x) { return std::tan(x); }); }

// Conical channel of configuration a: the flag, alpha_k and UHX_CONE_DATA
// 1 to 6; tau_k = tan alpha_k.
double cone_setup(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    w.cone_front = w.cone_rear = 0;
    w.cone_angle = w.cone_cm = w.cone_cm_theta = w.cone_zeta_c = 0.0f;
    g_case.cone = false;
    if (whole_number(a.config) != 1) return 1.0;
    const std::int64_t s = w.side, k = w.cond;
    int cone_comp = 0;
    float alpha = 0.0f;
    if (s == 1 && ZMAT(comp::kFrontHeadCylinder) == 0.0f && whole_number(ZTYP(comp::kFrontHeadCylinder)) == kConeHead) {
        w.cone_front = 1;
        cone_comp = 118;
        alpha = RAW_INPUT(in::kFrontCoverConeAngle) > 0.0f ? RAW_INPUT(in::kFrontCoverConeAngle) : ZDIMG(comp::kFrontHeadCover);
    } else if (s == 2 && ZMAT(comp::kRearHeadCylinder) == 0.0f && whole_number(ZTYP(comp::kRearHeadCylinder)) == kConeHead) {
        w.cone_rear = 1;
        cone_comp = 119;
        alpha = ZARR20(comp::kJointShape);
    } else {
        return 1.0;
    }
    g_case.cone = true;
    g_case.alpha_k = alpha;
    w.cone_angle = alpha;
    const float ck = k == 2 ? 0.0f : ZARR26(cone_comp);
    const float dk = ZARR21(cone_comp) + 2.0f * ck;
    const double cos_a = cone_cos(alpha * kDegree);
    const float dc = rec(uxr::kDc), tc = rec(uxr::kChannelThk);
    const float lk = alpha > 0.0f ? static_cast<float>(0.7 * (std::sqrt(dc * tc / cos_a) + std::sqrt(dk * tc / cos_a)))
                                  : 0.0f;
    UHX_CONE_DATA(1, s, k) = alpha;
    UHX_CONE_DATA(2, s, k) = ZARR25(cone_comp);
    UHX_CONE_DATA(3, s, k) = dk;
    UHX_CONE_DATA(4, s, k) = lk;
    UHX_CONE_DATA(s == 1 ? 5 : 6, s, k) = ck;
    // A flat or reversed cone has no channel stiffness to give: the channel
    // terms are taken as 0 for the pass (see cone_coefficients).
    return alpha > 0.0f ? cone_tan(alpha * kDegree) : 0.0;
}

// C0 to C4 of the cone; false (channel terms 0) when beta_c is 0 or the
// angle is not positive, where the formulas have no finite value.
bool cone_coefficients(double beta_c, double dc) {
    if (!g_case.cone) return false;
    if (!(beta_c > 0.0) || !(g_case.alpha_k > 0.0)) {
        g_case.cone = false;
        return false;
    }
    const UhxFixedWork& w = work();
    const double a = g_case.alpha_k * kDegree;
    const double root_sin = std::sqrt(cone_sin(a)), tan_a = cone_tan(a);
    const double c0 = 3.0 - 2.0 * root_sin / (beta_c * dc);
    g_case.c1 = tan_a / c0;
    g_case.c2 = root_sin / c0;
    g_case.c3 = tan_a * tan_a / (c0 * root_sin);
    g_case.c4 = tan_a * (2.0 * root_sin / (beta_c * dc) - 1.0) / c0;
    const double values[5] = {c0, g_case.c1, g_case.c2, g_case.c3, g_case.c4};
    for (int n = 0; n < 5; ++n) UHX_CONE_DATA(7 + n, w.side, w.cond) = static_cast<float>(values[n]);
    rec(uxr::kConeC1) = static_cast<float>(g_case.c1);
    rec(uxr::kConeC2) = static_cast<float>(g_case.c2);
    rec(uxr::kConeC3) = static_cast<float>(g_case.c3);
    rec(uxr::kConeC4) = static_cast<float>(g_case.c4);
    return true;
}

}  // namespace

namespace {

// The Kelvin functions at the last X_a asked for, rounded to single precision
// as B_BER, B_BEI, B_BERP and B_BEIP return them: every load case of a trial
// thickness asks for the same X_a.
struct KelvinAtXa {
    bool held = false;
    double xa = 0.0;
    float ber = 0.0f, bei = 0.0f, berp = 0.0f, beip = 0.0f;
};
KelvinAtXa g_kelvin_at_xa;
const RunReset reset_kelvin_at_xa{[] { g_kelvin_at_xa = {}; }};

const KelvinAtXa& kelvin_at(double xa) {
    KelvinAtXa& k = g_kelvin_at_xa;
    // Compared as bit patterns, so that 0 and -0 (or a NaN) are told apart as
    // the functions would.
    if (k.held && std::memcmp(&k.xa, &xa, sizeof xa) == 0) return k;
    double ber = 0.0, bei = 0.0, berp = 0.0, beip = 0.0;
    kelvin_four(xa, ber, bei, berp, beip);
    k = {true, xa, static_cast<float>(ber), static_cast<float>(bei), static_cast<float>(berp), static_cast<float>(beip)};
    return k;
}

// std::pow at one place of the case steps for the last base met there (the
// shell and channel Poisson ratios for every case).
struct KeptPows {
    LastValue shell_beta, channel_beta, xa, xa4;
};
KeptPows g_pows;
const RunReset reset_pows{[] { g_pows = {}; }};

double kept_pow(LastValue& last, double base, double exponent) {
    if (!same_argument(last, base)) last = {true, base, std::pow(base, exponent)};
    return last.value;
}

}  // namespace

UhxKelvinCoefficients uhx_kelvin_coefficients(double xa, double nu_star) {
    const KelvinAtXa& k = kelvin_at(xa);
    const double ber = k.ber, bei = k.bei, berp = k.berp, beip = k.beip;
    UhxKelvinCoefficients z;
    z.psi1 = bei + (1.0 - nu_star) / xa * berp;
    z.psi2 = ber - (1.0 - nu_star) / xa * beip;
    z.za = beip * z.psi2 - berp * z.psi1;
    z.zd = (ber * z.psi2 + bei * z.psi1) / (xa * xa * xa * z.za);
    z.zv = (berp * z.psi2 + beip * z.psi1) / (xa * xa * z.za);
    z.zm = (berp * berp + beip * beip) / (xa * z.za);
    z.zw = (berp * ber + beip * bei) / (xa * xa * z.za);
    return z;
}

namespace {

// A value kept both as a word of the record and in its cell of the case table
// (inlined, as table()).
[[gnu::always_inline]] inline void record_and_table(int word, int cell, double value) {
    rec(word) = static_cast<float>(value);
    table(cell) = rec(word);
}

// The shell and channel of the case as the record holds them when the
// stiffness steps begin.
struct CaseWalls {
    float length = 0;                      // L between the tubesheets
    float ds = 0, dc = 0;                  // D_s, D_c
    float ts = 0, ts_main = 0, tc = 0;     // t_s in use, t_s away from the band, t_c
    float es = 0, es_main = 0;             // E_s in use, away from the band
    float nu_s = 0, nu_c = 0;
    float ta = 0;                          // T_a
};

CaseWalls case_walls() {
    return {.length = rec(uxr::kShellLength),
            .ds = rec(uxr::kDs), .dc = rec(uxr::kDc),
            .ts = rec(uxr::kShellThk), .ts_main = rec(uxr::kShellThkMain), .tc = rec(uxr::kChannelThk),
            .es = rec(uxr::kEs), .es_main = rec(uxr::kEsMain),
            .nu_s = rec(uxr::kNuS), .nu_c = rec(uxr::kNuC),
            .ta = rec(uxr::kAmbient)};
}

// The analysis repeated with the shell (repeat_a) or the channel (repeat_b)
// taken as hinged: design cases only.
bool hinged_shell() { return work().repeat_done == 1 && design_case() && work().repeat_a == 1; }
bool hinged_channel() { return work().repeat_done == 1 && design_case() && work().repeat_b == 1; }

struct AxialStiffness {
    float ks = 0;   // K_s of the shell
    float kt = 0;   // K_t of one tube
};

// 1-2. Axial stiffnesses K_s, K_t and K_s,t (UHX-13.5.2).
AxialStiffness axial_stiffnesses(const UhxFixedArgs& a, const CaseWalls& c) {
    UhxFixedWork& w = work();
    const float pi = static_cast<float>(kPi);
    float ks = 0.0f, ksk_gamma = 0.0f;
    if (two_diameter_shell())
        two_diameter_call(a, ks, ksk_gamma);
    else
        ks = pi * c.ts * (c.ds + c.ts) * c.es / c.length;
    rec(uxr::kKs) = ks;
    rec(uxr::kKsMain) = pi * c.ts_main * (c.ds + c.ts_main) * c.es / c.length;
    const float kt = pi * a.tt * (a.dt - a.tt) * w.tube_modulus_case / c.length;
    rec(uxr::kKt) = kt;
    w.c_t = rec(uxr::kCt) = 2.0f * w.n_tubes * kt / (pi * rec(uxr::kAo) * rec(uxr::kAo));
    rec(uxr::kKst) = ks / (w.n_tubes * kt);
    return {ks, kt};
}

// 3. Shell band adjacent to the tubesheet (UHX-13.8.3 lengths l_1): its
// length, K_s and K_s,t with the band, and its differential expansion. The
// shell's K_s in use: the band's with a band.
float shell_band(const CaseWalls& c, AxialStiffness k) {
    const UhxFixedWork& w = work();
    const float ts1 = rec(uxr::kBandThk);
    if (!(ts1 > 0.0f)) return k.ks;
    const float pi = static_cast<float>(kPi);
    const float l_min = 1.8f * std::sqrt(c.ds * ts1);
    rec(uxr::kBandMinLength) = l_min;
    float l1 = B_ROUND(l_min, 1.0f, RUN_CONTROL(rc::kRound1));
    if (w.band_length_user > 0.0f) {
        if (l_min > w.band_length_user)
            B_MESSAG(msg::kShellBandShort, 0, 0, 0, 0, w.band_length_user, l_min, 0.0f, 0.0f);
        l1 = w.band_length_user;
    }
    rec(uxr::kBandLength) = l1;
    if (!(rec(uxr::kBandModulus) > 0.0f)) rec(uxr::kBandModulus) = c.es_main;
    const float es1 = rec(uxr::kBandModulus);
    const float ks_band =
        pi * (c.ds + c.ts_main) / ((c.length - 2.0f * l1) / (c.es_main * c.ts_main) + 2.0f * l1 / (es1 * ts1));
    rec(uxr::kKsBand) = ks_band;
    rec(uxr::kKst) = ks_band / (w.n_tubes * k.kt);
    const float alpha_t = rec(uxr::kAlphaT), alpha_s = rec(uxr::kAlphaS), alpha_s1 = rec(uxr::kBandAlpha);
    float rise_t = w.tube_temp_case - c.ta, rise_s = w.shell_temp_case - c.ta;
    // No temperature change gives no expansion (the formula with both
    // rises 1 would give a free expansion per degree).
    const bool no_change = rise_t == 0.0f && rise_s == 0.0f;
    float gamma_band = alpha_t * c.length * rise_t - rise_s * (alpha_s * (c.length - 2.0f * l1) + 2.0f * alpha_s1 * l1);
    if (no_change) gamma_band = kLeastGamma;
    if (design_case()) gamma_band = 0.0f;
    rec(uxr::kGammaBand) = gamma_band;
    return ks_band;
}

struct Betas {
    double shell = 0, channel = 0;
    bool cone = false;   // the cone's coefficients are in use for the channel
};

// 4-8. The coefficients beta_s and beta_c (UHX-13.5.3), the conical channel's
// coefficients, and the sides that carry no edge moment.
Betas shell_channel_betas(const UhxFixedArgs& a, const CaseWalls& c) {
    // 4-5. Conical channel and the cylinder forms.
    const double tau_k = cone_setup(a);
    Betas b;
    b.shell = kept_pow(g_pows.shell_beta, 12.0 * (1.0 - c.nu_s * c.nu_s), 0.25) / std::sqrt((c.ds + c.ts) * c.ts);
    b.channel = tau_k > 0.0 ? kept_pow(g_pows.channel_beta, 12.0 * (1.0 - c.nu_c * c.nu_c), 0.25) /
                                  std::sqrt((c.dc + c.tc) * c.tc * tau_k)
                            : 0.0;
    // 6. Repeat of the analysis with the shell or channel taken as hinged.
    if (hinged_channel()) b.channel = 0.0;
    if (hinged_shell()) b.shell = 0.0;
    // 7. Cone coefficients.
    b.cone = cone_coefficients(b.channel, c.dc);
    // 8. Gasketed shell or channel.
    const std::int64_t config = whole_number(a.config);
    if (config == 4) b.shell = 0.0;
    if (config > 1) b.channel = 0.0;
    rec(uxr::kBetaS) = static_cast<float>(b.shell);
    rec(uxr::kBetaC) = static_cast<float>(b.channel);
    return b;
}

// 9. Expansion-joint factor J from the joint's stiffness K_J (none: no joint).
void expansion_joint_factor(const UhxFixedArgs& a, float shell_stiffness) {
    UhxFixedWork& w = work();
    float kj = a.kj == 0.0f ? kNoJointStiffness : a.kj;
    if (a.extra_run == 0) {
        if (RAW_INPUT(in::kHostLoadCases) == 2.0f) {
            if (w.cond == 1)
                kj = ZARR18(comp::kBellows) > 0.0f ? ZARR18(comp::kBellows) : ZDIMF(comp::kExpansionJoint);
            else
                kj = ZARR17(comp::kBellows) > 0.0f ? ZARR17(comp::kBellows) : ZDIME(comp::kExpansionJoint);
        } else if (w.cond == 1 && ZDIMF(comp::kExpansionJoint) > 0.0f) {
            kj = ZDIMF(comp::kExpansionJoint);
        } else if (w.cond == 2 && ZDIME(comp::kExpansionJoint) > 0.0f) {
            kj = ZDIME(comp::kExpansionJoint);
        }
    }
    w.kj = kj;
    rec(uxr::kJ) = kj > 0.0f ? 1.0f / (shell_stiffness / kj + 1.0f) : 1.0f;
}

// 10. Coefficients k and lambda (UHX-13.5.3), the cone form for lambda_c;
// returns k_c.
double k_and_lambda(const UhxFixedArgs& a, const CaseWalls& c, const Betas& b) {
    const UhxFixedWork& w = work();
    const double h = w.h;
    const double es_star = rec(uxr::kEsStar), ec_star = rec(uxr::kEcStar);
    const double k_s = b.shell * es_star * c.ts * c.ts * c.ts / (6.0 * (1.0 - c.nu_s * c.nu_s));
    const double k_c = b.channel * ec_star * c.tc * c.tc * c.tc / (6.0 * (1.0 - c.nu_c * c.nu_c));
    const double lambda_s = 6.0 * c.ds / (h * h * h) * k_s * (1.0 + h * b.shell + h * h * b.shell * b.shell / 2.0);
    double lambda_c = 6.0 * c.dc / (h * h * h) * k_c * (1.0 + h * b.channel + h * h * b.channel * b.channel / 2.0);
    if (b.cone)
        lambda_c = 6.0 * c.dc / (h * h * h) * k_c *
                   (g_case.c2 + h * b.channel * (g_case.c1 + g_case.c4) / 2.0 +
                    h * h * b.channel * b.channel * g_case.c3 / 2.0);
    record_and_table(uxr::kKsSmall, uxt::kKs, k_s);
    record_and_table(uxr::kKcSmall, uxt::kKc, k_c);
    record_and_table(uxr::kLambdaS, uxt::kLambdaS, lambda_s);
    record_and_table(uxr::kLambdaC, uxt::kLambdaC, lambda_c);
    if (elastic_pass(a)) {
        table(uxt::kKsElastic) = table(uxt::kKs);
        table(uxt::kKcElastic) = table(uxt::kKc);
        table(uxt::kLambdaSElastic) = table(uxt::kLambdaS);
        table(uxt::kLambdaCElastic) = table(uxt::kLambdaC);
    }
    return k_c;
}

// 11-13. Edge displacement coefficients delta_s, delta_c; the cone's C6 and
// the channel's edge terms of the stress step.
void edge_deltas(const UhxFixedArgs& a, const CaseWalls& c, const Betas& b, double k_c) {
    UhxFixedWork& w = work();
    const double ec = rec(uxr::kEc);
    const float dc = c.dc, tc = c.tc, nu_c = c.nu_c;
    double delta_c = dc * dc / (4.0 * ec * tc) * (1.0 - nu_c / 2.0);
    const bool hemisphere = whole_number(ZTYP(w.side == 1 ? 2 : 3)) == kHemisphericalHead;
    if (hemisphere) delta_c = dc * dc / (4.0 * ec * tc) * (1.0 - nu_c) / 2.0;
    if (b.cone) {
        const double beta_c = b.channel;
        const double ang = g_case.alpha_k * kDegree, cos_a = cone_cos(ang);
        const double rk = dc + tc / cos_a;
        delta_c = (1.0 - nu_c / 2.0) * rk * rk / (4.0 * ec * tc * cos_a) -
                  rk * cos_a / (4.0 * k_c * beta_c * beta_c * std::sqrt(cone_sin(ang)));
        g_case.c6 = (3.0 * cone_tan(ang) / (4.0 * ec * tc * cos_a) - 1.0 / (4.0 * k_c * beta_c)) * rk;
        UHX_CONE_DATA(12, w.side, w.cond) = static_cast<float>(g_case.c6);
        rec(uxr::kConeC6) = static_cast<float>(g_case.c6);
        rec(uxr::kConeCos) = static_cast<float>(
            kept_trig(g_cone_trig.record_cos, w.cone_angle * kPi / 180.0, [](double x) { return std::cos(x); }));
        // The channel's edge terms of the stress step: C_m = C1, C_mtheta = C2
        // and zeta_c = C6, as the floating-head analysis writes them (q2, q3, Q).
        w.cone_cm = static_cast<float>(g_case.c1);
        w.cone_cm_theta = static_cast<float>(g_case.c2);
        w.cone_zeta_c = static_cast<float>(g_case.c6);
    }
    double delta_s = c.ds * c.ds / (4.0 * c.es * c.ts) * (1.0 - c.nu_s / 2.0);
    if (hinged_channel()) delta_c = 0.0;
    if (hinged_shell()) delta_s = 0.0;
    // A cone whose terms have no finite value gives no channel terms at all.
    if ((w.cone_front == 1 || w.cone_rear == 1) && !b.cone) delta_c = 0.0;
    const std::int64_t config = whole_number(a.config);
    if (config == 4) delta_s = 0.0;
    if (config > 1) delta_c = 0.0;
    record_and_table(uxr::kDeltaS, uxt::kDeltaS, delta_s);
    record_and_table(uxr::kDeltaC, uxt::kDeltaC, delta_c);
}

// 14. Differential axial expansion gamma (UHX-13.5.5).
void differential_expansion(const UhxFixedArgs& a, const CaseWalls& c) {
    const UhxFixedWork& w = work();
    float gamma = 0.0f;
    // The search's trial expansions while it runs; once it has ended, the
    // exchanger's own expansion (the limits found bound it, they are not
    // the expansion of the unit).
    if (w.phase == 1 || w.phase == 2) {
        gamma = w.gamma_trial;
    } else if (two_diameter_shell()) {
        float ks_again = 0.0f;
        two_diameter_call(a, ks_again, gamma);
    } else {
        const float rise_t = w.tube_temp_case - c.ta, rise_s = w.shell_temp_case - c.ta;
        gamma = (rec(uxr::kAlphaT) * rise_t - rec(uxr::kAlphaS) * rise_s) * c.length;
        // No temperature change gives no expansion: the least gamma instead
        // of (alpha_t - alpha_s) L.
        if (gamma == 0.0f || (rise_t == 0.0f && rise_s == 0.0f)) gamma = kLeastGamma;
    }
    if (design_case()) gamma = rec(uxr::kGammaMax) = 0.0f;
    // The largest expansion by magnitude, with its sign.
    if (a.extra_run == 0 && !design_case() && std::fabs(gamma) > std::fabs(rec(uxr::kGammaMax))) {
        rec(uxr::kGammaMax) = gamma;
        ZARR24(slot::kTubeSide) = gamma;
    }
    rec(uxr::kGamma) = gamma;
}

// 15. Joint width and diameter.
void joint_width_and_diameter(const UhxFixedArgs& a) {
    rec(uxr::kWj) = RAW_INPUT(in::kExpansionJointWidth) > 0.0f ? RAW_INPUT(in::kExpansionJointWidth) : a.r1w46;
    rec(uxr::kZero47) = 0.0f;
    rec(uxr::kDj) = work().cond == 1 ? TS_DIFFEXP_BLOCK.corroded_joint_inside_diameter : TS_DIFFEXP_BLOCK.joint_inside_diameter;
}

// 16. Maximum thickness of a designed tubesheet, whatever it is designed
// for (an unbounded thickening otherwise); false past it.
bool within_thickness_limit(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    w.thk_limit = UNIT_SYSTEM_SLOT() > 1.0f ? kThkLimitSi : kThkLimitUs;
    w.thk_max = std::fmin(rec(uxr::kMaxThkFactor) * a.thk_factor, w.thk_limit);
    return !(a.user_thk <= 0.0f && w.h > w.thk_max);
}

}  // namespace

bool uhx_case_stiffness(const UhxFixedArgs& a) {
    const CaseWalls walls = case_walls();
    work().ambient = walls.ta;
    const AxialStiffness k = axial_stiffnesses(a, walls);
    const float shell_stiffness = shell_band(walls, k);
    const Betas betas = shell_channel_betas(a, walls);
    expansion_joint_factor(a, shell_stiffness);
    const double k_c = k_and_lambda(a, walls, betas);
    edge_deltas(a, walls, betas, k_c);
    differential_expansion(a, walls);
    joint_width_and_diameter(a);
    return within_thickness_limit(a);
}

void uhx_case_plate_constants(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    // 1. Effective elastic constants (UHX-11.5.2).
    std::int64_t flag = 1;
    float ratio = 0.0f, nu_star = 0.0f;
    B_TSRATHP(rec(uxr::kMuStar), w.h, a.pitch, w.layout_code, flag, ratio, nu_star, rec(uxr::kHOverP));
    rec(uxr::kEStarRatio) = ratio;
    rec(uxr::kNuStar) = nu_star;
    const double nu = rec(uxr::kNu), e = rec(uxr::kTubesheetModulus), ns = nu_star;
    rec(uxr::kRd) = static_cast<float>(ratio * (1.0 - nu * nu) / (1.0 - ns * ns));
    const double e_star = e * ratio;
    rec(uxr::kEStar) = static_cast<float>(e_star);

    // 4-7. X_a, K, F, Lambda_sc, Phi (UHX-13.5.4).
    const double h = w.h, ao = rec(uxr::kAo), length = rec(uxr::kShellLength);
    const double tt = a.tt, dt = a.dt;
    g_case.xa = kept_pow(g_pows.xa,
                         24.0 * (1.0 - ns * ns) * w.n_tubes * w.tube_modulus_case * tt * (dt - tt) * ao * ao /
                             (e_star * length * h * h * h),
                         0.25);
    rec(uxr::kXa) = static_cast<float>(g_case.xa);
    const double k_ratio = static_cast<double>(rec(uxr::kTubesheetOutside)) / rec(uxr::kDo);
    rec(uxr::kKRatio) = static_cast<float>(k_ratio);
    const double f = (1.0 - ns) / e_star * (rec(uxr::kLambdaS) + rec(uxr::kLambdaC) + e * std::log(k_ratio));
    record_and_table(uxr::kF, uxt::kF, f);
    const double bs = rec(uxr::kBetaS), bc = rec(uxr::kBetaC);
    const double ts = rec(uxr::kShellThk), tc = rec(uxr::kChannelThk);
    const double nus = rec(uxr::kNuS), nuc = rec(uxr::kNuC);
    const double as = rec(uxr::kAs), ac = rec(uxr::kAc);
    const double lambda_sc =
        2.0 / (e * h * h * h) *
        (bs * ts * ts * ts * rec(uxr::kEsStar) * as * (1.0 + bs * h + bs * bs * h * h / 2.0) / (1.0 - nus * nus) +
         bc * tc * tc * tc * rec(uxr::kEcStar) * ac * (1.0 + bc * h + bc * bc * h * h / 2.0) / (1.0 - nuc * nuc));
    record_and_table(uxr::kLambdaSc, uxt::kLambdaSc, lambda_sc);
    g_case.phi = (1.0 + ns) * f;
    record_and_table(uxr::kPhi, uxt::kPhi, g_case.phi);

    // 8. Rim terms divided by a_o^2, cylindrical forms.
    const double rho_s = rec(uxr::kRhoS), rho_c = rec(uxr::kRhoC);
    g_case.omega_hat_s = bs * bs * ts * ts * rho_s * rho_s * rho_s * (1.0 + bs * h) / (6.0 * (1.0 - nus * nus)) *
                         (1.0 - nus / 2.0);
    g_case.omega_hat_c = bc * bc * tc * tc * rho_c * rho_c * rho_c * (1.0 + bc * h) / (6.0 * (1.0 - nuc * nuc)) *
                         (1.0 - nuc / 2.0);
    rec(uxr::kOmegaHatS) = static_cast<float>(g_case.omega_hat_s);
    rec(uxr::kOmegaHatStarS) = static_cast<float>((rho_s * rho_s - 1.0) * (rho_s - 1.0) / 4.0 - g_case.omega_hat_s);
    rec(uxr::kOmegaHatC) = static_cast<float>(g_case.omega_hat_c);
    rec(uxr::kOmegaHatStarC) = static_cast<float>((rho_c * rho_c + 1.0) * (rho_c - 1.0) / 4.0 - (rho_s - 1.0) / 2.0 -
                                                  g_case.omega_hat_c);

    // 9. psi_1, psi_2.
    const UhxKelvinCoefficients z = uhx_kelvin_coefficients(g_case.xa, ns);
    g_case.psi1 = z.psi1;
    g_case.psi2 = z.psi2;
    rec(uxr::kPsi1) = static_cast<float>(z.psi1);
    rec(uxr::kPsi2) = static_cast<float>(z.psi2);
}

void uhx_case_rim_terms(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    // 1. Tubesheet temperatures of the case.
    const float tube_t = design_case() ? 0.0f : w.tube_temp_case;
    const float shell_t = design_case() ? 0.0f : w.shell_temp_case;
    float zone = static_cast<float>(w.load_case), tb = 0.0f, tm = 0.0f;
    B_TSPREP(w.h, tb, tm, tube_t, shell_t, zone);
    g_case.tb = tb;
    g_case.tm = tm;

    // 2. Allowable, shear allowable and 2 S_y of an operating case, all at
    // the case's own tubesheet temperature: the operating set was read at
    // the temperature of whichever case ran last.
    if (!design_case()) {
        if (tm != 0.0f) rec(uxr::kTd) = tm;
        w.operating_case_td = rec(uxr::kTd);
        TS_METAL_TEMP_DATA.temperature_used = rec(uxr::kTd);
        float s = look(prop::kAllowable, a.ts_mat, rec(uxr::kTd), a.comp_no);
        float sy = look(prop::kYield, a.ts_mat, rec(uxr::kTd), a.comp_no);
        if (RAW_INPUT(in::kDesignMaterialProperties) == 2.0f) {
            s = rec(uxr::kSd);
            sy = w.sy_design;
        }
        rec(uxr::kTubesheetAllowable) = s;
        rec(uxr::kTauAll) = sy > 0.0f ? std::fmin(0.8f * s, 0.533f * sy) : 0.8f * s;
        const float sy_given = RAW_INPUT(in::kTubesheetYieldStrength);
        rec(uxr::kSps) = 2.0f * (sy_given > 0.0f ? sy_given : sy);
    } else {
        // A design case stands at the tubesheet design temperature, not at
        // the temperature of the operating case that ran before it.
        rec(uxr::kTd) = a.ts_temp;
    }

    // 3. Tubesheet metal temperature and expansion coefficient.
    if (tb != 0.0f && RAW_INPUT(in::kTubesheetExpansionTemperature) == 0.0f) {
        rec(uxr::kTPrime) = tb;
        rec(uxr::kAlphaPrime) = RAW_INPUT(in::kTubesheetExpansionCoefficient) > 0.0f ? RAW_INPUT(in::kTubesheetExpansionCoefficient) / 1.0e6f
                                                  : look(prop::kExpansion, a.ts_mat, tb, a.comp_no) / 1.0e6f;
    }

    // 4-5. Rim temperatures and pressures (UHX-13.5.5 radial expansion terms).
    const std::int64_t config = whole_number(a.config);
    const float tp = rec(uxr::kTPrime), tps = rec(uxr::kShellMetalMean), tpc = rec(uxr::kChannelMetalMean);
    float tr = tp;
    if (config == 1) tr = (tp + tps + tpc) / 3.0f;
    if (config == 2 || config == 3) tr = (tp + tps) / 2.0f;
    rec(uxr::kTRim) = tr;
    rec(uxr::kTStarS) = (tps + tr) / 2.0f;
    rec(uxr::kTStarC) = (tpc + tr) / 2.0f;
    const float ta = rec(uxr::kAmbient), ap = rec(uxr::kAlphaPrime);
    float pc = rec(uxr::kEcStar) * rec(uxr::kChannelThk) / rec(uxr::kAc) *
               (rec(uxr::kAlphaChannelMetal) * (rec(uxr::kTStarC) - ta) - ap * (tr - ta));
    float ps = rec(uxr::kEsStar) * rec(uxr::kShellThk) / rec(uxr::kAs) *
               (rec(uxr::kAlphaShellMetal) * (rec(uxr::kTStarS) - ta) - ap * (tr - ta));
    if (design_case() || w.opt1610 <= 1) pc = ps = 0.0f;
    if (config > 1) pc = 0.0f;
    if (config == 4) ps = 0.0f;
    rec(uxr::kPStarC) = pc;
    rec(uxr::kPStarS) = ps;
    table(uxt::kRimPressureChannel) = pc;
    table(uxt::kRimPressureShell) = ps;

    // 6. gamma_b.
    const float od = rec(uxr::kDo);
    float gb = 0.0f;
    if (config == 2) gb = (w.gc - a.bolt_circle[0]) / od;
    if (config == 3) gb = (w.gc - rec(uxr::kG1)) / od;
    if (config == 4) gb = (w.gc - w.gs) / od;
    rec(uxr::kGammaB) = gb;
}

void uhx_case_kelvin_coefficients(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    const UhxKelvinCoefficients z = uhx_kelvin_coefficients(g_case.xa, rec(uxr::kNuStar));
    const double rho_s = rec(uxr::kRhoS), xa4 = kept_pow(g_pows.xa4, g_case.xa, 4.0), phi = g_case.phi;
    rec(uxr::kZa) = static_cast<float>(z.za);
    rec(uxr::kZd) = static_cast<float>(z.zd);
    rec(uxr::kZv) = static_cast<float>(z.zv);
    rec(uxr::kZm) = static_cast<float>(z.zm);
    rec(uxr::kZw) = static_cast<float>(z.zw);
    rec(uxr::kZwTerm) = static_cast<float>(z.zw + (rho_s - 1.0) * z.zm);
    rec(uxr::kZdTerm) = static_cast<float>(z.zd + (rho_s - 1.0) * z.zv);
    g_case.zd = z.zd;
    g_case.zv = z.zv;
    g_case.zm = z.zm;
    g_case.zw = z.zw;
    g_case.q1 = (rho_s - 1.0 - phi * z.zv) / (1.0 + phi * z.zm);
    g_case.qz1 = (z.zd + g_case.q1 * z.zw) * xa4 / 2.0;
    g_case.qz2 = (z.zv + z.zm * g_case.q1) * xa4 / 2.0;
    g_case.u = (z.zw + (rho_s - 1.0) * z.zm) * xa4 / (1.0 + phi * z.zm);
    record_and_table(uxr::kQ1, uxt::kQ1, g_case.q1);
    record_and_table(uxr::kQz1, uxt::kQz1, g_case.qz1);
    record_and_table(uxr::kQz2, uxt::kQz2, g_case.qz2);
    record_and_table(uxr::kU, uxt::kU, g_case.u);
    if (elastic_pass(a)) {
        table(uxt::kFElastic) = rec(uxr::kF);
        table(uxt::kPhiElastic) = rec(uxr::kPhi);
        table(uxt::kQ1Elastic) = rec(uxr::kQ1);
        table(uxt::kQz1Elastic) = rec(uxr::kQz1);
        table(uxt::kQz2Elastic) = rec(uxr::kQz2);
        table(uxt::kUElastic) = rec(uxr::kU);
        w.q1_el = rec(uxr::kQ1);
    }
}

void uhx_case_effective_pressure(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    const double pi = kPi;
    const double ao = rec(uxr::kAo), ao2 = ao * ao, h = w.h;
    const double rho_s = rec(uxr::kRhoS), rho_c = rec(uxr::kRhoC);
    const double u = g_case.u, ps = w.ps, pt = w.pt;
    const std::int64_t config = whole_number(a.config);
    const bool elastic = elastic_pass(a);

    // 7. Rim terms omega (UHX-13.5.4), kept from the elastic pass.
    if (elastic) {
        const double bs = rec(uxr::kBetaS), bc = rec(uxr::kBetaC);
        const double omega_s = rho_s * rec(uxr::kKsSmall) * bs * rec(uxr::kDeltaS) * (1.0 + h * bs);
        double omega_c = rho_c * rec(uxr::kKcSmall) * bc * rec(uxr::kDeltaC) * (1.0 + h * bc);
        if (g_case.cone) {
            omega_c = rho_c * rec(uxr::kKcSmall) * bc *
                      (rec(uxr::kDeltaC) * (g_case.c1 + g_case.c3 * h * bc) -
                       g_case.c6 * (g_case.c2 / bc + g_case.c4 * h / 2.0));
            rec(uxr::kConeC6Omega) = static_cast<float>(g_case.c6);
        }
        record_and_table(uxr::kOmegaS, uxt::kOmegaS, omega_s);
        record_and_table(uxr::kOmegaStarS, uxt::kOmegaStarS, ao2 * (rho_s * rho_s - 1.0) * (rho_s - 1.0) / 4.0 - omega_s);
        record_and_table(uxr::kOmegaC, uxt::kOmegaC, omega_c);
        record_and_table(uxr::kOmegaStarC, uxt::kOmegaStarC,
                         ao2 * ((rho_c * rho_c + 1.0) * (rho_c - 1.0) / 4.0 - (rho_s - 1.0) / 2.0) - omega_c);
    }
    const double os = rec(uxr::kOmegaS), oss = rec(uxr::kOmegaStarS);
    const double oc = rec(uxr::kOmegaC), ocs = rec(uxr::kOmegaStarC);

    // 8. P_omega.
    const double p_omega = -(u / ao2) * (oss * ps - ocs * pt);
    record_and_table(uxr::kPOmega, uxt::kPOmega, p_omega);
    // 9-10. Flange load and P_W.
    float w_star = design_case() ? w.flange_load_oper : w.flange_load_gasket;
    if (design_case() && RAW_INPUT(in::kTubesheetFlangeLoadLarger) != 1.0f && w.load_case == 2 && (config == 2 || config == 3)) w_star = 0.0f;
    if (config == 1) w_star = 0.0f;
    TSR_ASME_TABLE(w.load_case, w.side) = w_star;
    rec(uxr::kWStar) = w_star;
    const double gb = rec(uxr::kGammaB);
    const double p_w = -u * gb * w_star / (2.0 * pi * ao2);
    record_and_table(uxr::kPW, uxt::kPW, p_w);
    // 11. P-hat_rim.
    record_and_table(uxr::kPRimHat, uxt::kRimTerm,
                     u * (rec(uxr::kPStarS) * g_case.omega_hat_s - rec(uxr::kPStarC) * g_case.omega_hat_c));
    // 12. P_gamma.
    const bool band = rec(uxr::kBandThk) > 0.0f;
    const double gamma = band ? rec(uxr::kGammaBand) : rec(uxr::kGamma);
    const double p_gamma = w.n_tubes * static_cast<double>(rec(uxr::kKt)) * gamma / (pi * ao2);
    record_and_table(uxr::kPGamma, uxt::kPGamma, p_gamma);
    // 13. P'_t and P'_s.
    const double j = rec(uxr::kJ), kst = rec(uxr::kKst);
    const double xs = rec(uxr::kXs), xt = rec(uxr::kXt), nu_t = rec(uxr::kNuT);
    const double pt_prime = (xt + 2.0 * (1.0 - xt) * nu_t + 1.0 / (j * kst)) * pt;
    record_and_table(uxr::kPtPrime, uxt::kPtPrime, pt_prime);
    double nu_s_prime = rec(uxr::kNuS);
    if (two_diameter_shell()) nu_s_prime = RAW_INPUT(in::kShellPoissonRatio) > 0.0f ? RAW_INPUT(in::kShellPoissonRatio) : w.ksk_poisson;
    rec(uxr::kNuSOfPs) = static_cast<float>(nu_s_prime);
    const double ds = rec(uxr::kDs), od = rec(uxr::kDo), dj = rec(uxr::kDj);
    const double ps_prime = (xs + 2.0 * (1.0 - xs) * nu_t + 2.0 / kst * (ds / od) * (ds / od) * nu_s_prime -
                             (rho_s * rho_s - 1.0) / (j * kst) -
                             (1.0 - j) / (2.0 * j * kst) * (dj * dj - ds * ds) / (od * od)) *
                            ps;
    record_and_table(uxr::kPsPrime, uxt::kPsPrime, ps_prime);

    // 14. Effective pressure P_e (UHX-13.5.6).
    const double factor = j * kst / (1.0 + j * kst * (g_case.qz1 + (rho_s - 1.0) * g_case.qz2));
    double pe = factor * (ps_prime - pt_prime + p_gamma + p_w + p_omega);
    const bool joint_j0 = design_case() && w.var == 2 && a.extra_run == 0 && whole_number(ZTYP(comp::kExpansionJoint)) == kThickJoint &&
                          ZMAT(comp::kExpansionJoint) > 0.0f && w.plast_s == 0 && w.plast_c == 0 && ZARR16(comp::kJointShape) == 2.0f &&
                          (ps != 0.0 || pt != 0.0);
    if (joint_j0) {
        pe = (1.0 - (rho_s * rho_s + dj * dj / (od * od)) / 2.0) * ps - pt;
        UHX_PE_J0(w.var, w.side, w.load_case, w.cond) = static_cast<float>(pe);
    }
    // 15. Rim pressure P_rim, kept from the elastic pass.
    if (elastic) rec(uxr::kPRim) = static_cast<float>((u / ao2) * (os * rec(uxr::kPStarS) - oc * rec(uxr::kPStarC)));
    if (w.opt1610 <= 1) rec(uxr::kPRim) = 0.0f;
    table(uxt::kPRim) = rec(uxr::kPRim);
    if (w.opt1610 == 2) pe = factor * (ps_prime - pt_prime + p_gamma + rec(uxr::kPRim) + p_w + p_omega);
    record_and_table(uxr::kPe, uxt::kPe, pe);
    if (elastic) {
        table(uxt::kPWElastic) = rec(uxr::kPW);
        table(uxt::kPOmegaElastic) = rec(uxr::kPOmega);
        table(uxt::kPeElastic) = rec(uxr::kPe);
        w.pe_el = rec(uxr::kPe);
    }

    // 16. Shear-check data (UHX-13.5.7 step 8 limit 3.2 S mu h / D_o).
    const float s_lim = 3.2f * rec(uxr::kTubesheetAllowable) * rec(uxr::kMu) * w.h / rec(uxr::kDo);
    rec(uxr::kSLim) = s_lim;
    const float pe_abs = std::fabs(rec(uxr::kPe));
    w.shear_diameter = (pe_abs > s_lim || RAW_INPUT(in::kShearDiameterOption) == 2.0f) ? w.shear_perimeter : rec(uxr::kDo);
    UHX_SHEAR_DIAMETER(w.var, w.side, w.load_case, w.cond) = w.shear_diameter;
    UHX_PE_ABS(w.var, w.side, w.load_case, w.cond) = pe_abs;
    UHX_SHEAR_LIMIT(w.var, w.side, w.load_case, w.cond) = s_lim;

    // 17. Q_2.
    double q2 = (oss * ps - ocs * pt) + gb * w_star / (2.0 * pi);
    if (w.opt1610 == 2) q2 -= os * rec(uxr::kPStarS) - oc * rec(uxr::kPStarC);
    q2 /= 1.0 + g_case.phi * g_case.zm;
    record_and_table(uxr::kQ2, uxt::kQ2, q2);
    if (elastic) w.q2_el = rec(uxr::kQ2);
}
