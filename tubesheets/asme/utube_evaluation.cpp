// One evaluation of the U-tube tubesheet by ASME VIII-1 UHX-12.5 for a given
// thickness: effective plate constants, shell and channel coefficients, the
// moments M*, Mp, Mo, the tubesheet bending and shear stresses, the shell and
// channel stresses at the joint and the thicknesses bending and shear need.
#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "services/rounding.h"
#include "tubesheets/asme/floating_evaluation.h"
#include "tubesheets/asme/perforated_plate.h"
#include "tubesheets/asme/utube_analysis.h"
#include "tubesheets/shared/fixed_shared_values.h"

namespace {

constexpr float kHemisphericalHead = 33.0f;  // front head type code
constexpr float kDefaultJointReduction = 33.333336f;  // per cent
constexpr float kDegree = kUtubePi / 180.0f;

float& word(int w) { return UTUBE_DATA(w); }
float& at(int first, int c, int k) { return UTUBE_CASE(first, c, 1, k); }

// Coefficients of an integral cylinder (UHX-12.5.4) or of the cone of a
// conical front head integral with the tubesheet.
struct Side {
    float beta = 0, k = 0, lambda = 0, delta = 0, omega = 0;
    float q1 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, q = 0;  // cone only
};

// Where one side's values go: the shell's words or the channel's.
struct SideSlots {
    int delta_first, delta_p, omega_p, lambda, k, delta, omega;  // case words of the coefficients
    int beta, beta_pair;                                           // beta, and beta per condition
    int length, length_pair, length_rounded;                       // 1.8 sqrt(D t)
    int membrane, bending, total;                                  // case words of the joint stresses
    int allowable;
    Array1<std::int64_t, kUtubeCaseWords> UtubeAnalysisState::*fails;
};
constexpr SideSlots kShellSlots{
    utd::kDeltaSFirst, utd::kDeltaSPs, utd::kOmegaSPs, utd::kLambdaS, utd::kKs, utd::kDeltaS, utd::kOmegaS,
    utd::kBetaS, utd::kBetaSPair, utd::kShellLength, utd::kShellLengthPair, utd::kShellLengthRounded,
    utd::kSigmaSm, utd::kSigmaSb, utd::kSigmaS, utd::kShellAllowable, &UtubeAnalysisState::shell_fails};
constexpr SideSlots kChannelSlots{
    utd::kDeltaCFirst, utd::kDeltaCPt, utd::kOmegaCPt, utd::kLambdaC, utd::kKc, utd::kDeltaC, utd::kOmegaC,
    utd::kBetaC, utd::kBetaCPair, utd::kChannelLength, utd::kChannelLengthPair, utd::kChannelLengthRounded,
    utd::kSigmaCm, utd::kSigmaCb, utd::kSigmaC, utd::kChannelAllowable, &UtubeAnalysisState::channel_fails};

// A side's cylinder in the case: diameter, thickness, Poisson's ratio,
// modulus, the side's pressure and its diameter ratio rho.
struct SideCylinder {
    float D, t, nu, e, P, rho;
};

// What steps 8.8 and 8.9 end with: the side's coefficients in its slots,
// with the pressure terms delta_P = (2 - nu) / 8 D^2 / (E t) P and
// omega_P = rho k beta (1 + h beta) delta_P (UHX-12.5.4). The delta of the
// first pass is kept where `record_first`.
void store_side_terms(const SideSlots& slot, int c, int k, const SideCylinder& y, const Side& sd, float h,
                      bool record_first) {
    if (record_first) at(slot.delta_first, c, k) = sd.delta;
    const float delta_p = (2.0f - y.nu) / 8.0f * y.D * y.D / (y.e * y.t) * y.P;
    at(slot.delta_p, c, k) = delta_p;
    at(slot.omega_p, c, k) = y.rho * sd.k * sd.beta * (1.0f + h * sd.beta) * delta_p;
    at(slot.lambda, c, k) = sd.lambda;
    at(slot.k, c, k) = sd.k;
    at(slot.delta, c, k) = sd.delta;
    at(slot.omega, c, k) = sd.omega;
    word(slot.beta) = sd.beta;
    word(slot.beta_pair + c - 1) = sd.beta;
}

// d*, p* and mu* of condition c at thickness h (UHX-11.5.1).
void effective_ligament(int c, float h) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    float rho = 0.0f, expanded = 0.0f;
    B_TSALLOW(rho, word(utd::kGivenExpansionRatio), h, expanded);
    word(utd::kRho) = rho;
    word(utd::kExpandedLength) = expanded;
    word(utd::kRhoPair + c - 1) = rho;
    word(utd::kExpandedLengthPair + c - 1) = expanded;

    const float dt = s.dt, tt = s.tt;
    float d_star = std::max(dt - 2.0f * tt * (word(utd::kEtAtT) / word(utd::kE)) *
                                     (word(utd::kStAtT) / word(utd::kS)) * rho,
                            dt - 2.0f * tt);
    if (!(d_star > 0.0f)) d_star = dt;
    word(utd::kDStar + c - 1) = d_star;
    const float p = word(utd::kPitch), d_o = word(utd::kDo);
    const float p_star = p / std::sqrt(1.0f - 4.0f * word(utd::kLaneAreaUsed) / (kUtubePi * d_o * d_o));
    word(utd::kPStar) = p_star;
    word(utd::kMuStar + c - 1) = (p_star - d_star) / p_star;
}

// Steps 1-6 of condition c: the shell and channel of the condition (a band at
// the tubesheet replaces ts), the plastic allowables and the expansion
// joint's reduced diameter.
struct Condition {
    float Ds = 0, Dc = 0, ts = 0, tc = 0;
};
Condition condition_geometry(int c) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    // 3. An integral side treated as plastic takes SPS as its allowable
    // unless it is time-dependent or the option keeps 1.5 S.
    if (s.shell_plastic == 1 && s.shell_time_dependent == 0 && s.e2 != 1)
        word(utd::kShellAllowable) = word(utd::kSpsS);
    if (s.channel_plastic == 1 && s.channel_time_dependent == 0 && s.e2 != 1)
        word(utd::kChannelAllowable) = word(utd::kSpsC);
    // 5.
    Condition g;
    g.Ds = word(utd::kDs + c - 1);
    g.Dc = word(utd::kDc + c - 1);
    g.ts = word(utd::kTsPair + c - 1);
    g.tc = word(utd::kTcPair + c - 1);
    if (word(utd::kShellBand) > 0.0f) g.ts = word(utd::kShellBand) + (c == 2 ? s.band_corrosion : 0.0f);
    word(utd::kTsNow) = g.ts;
    word(utd::kTcNow) = g.tc;
    word(utd::kDsLast) = g.Ds;
    word(utd::kDcLast) = g.Dc;
    // 6. A shell expansion joint leaves part of the shell diameter to carry
    // the shell's membrane load.
    if (s.expansion_joint == 1) {
        const float given = RAW_INPUT(in::kJointShellLoadPercent);
        const float percentage = given > 0.0f && given <= 100.0f ? given : kDefaultJointReduction;
        word(utd::kJointReduction) = percentage;
        word(utd::kReducedDs) = (1.0f - percentage / 100.0f) * g.Ds;
    }
    return g;
}

// Steps 8.2-8.4: the shear terms of case k (UHX-12.5.9): below 3.2 S mu h / Do
// the outer tube limit is the length; above it (or always, item 89 = 2)
// 4 Ap / Cp. In design a rounded shear thickness above h raises h. Returns L.
float shear_length(int c, int k, float Ps, float Pt, bool counts, float& h) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const float S = word(utd::kS), mu = word(utd::kMu), d_o = word(utd::kDo);
    const float delta_p = std::fabs(Ps - Pt);
    const float p_shear = 3.2f * S * mu * h / d_o;
    const float length = (delta_p > p_shear || RAW_INPUT(in::kShearDiameterOption) == 2.0f) ? s.lane_perimeter_ratio : d_o;
    at(utd::kLShear, c, k) = length;
    at(utd::kDeltaP, c, k) = delta_p;
    at(utd::kPShear, c, k) = p_shear;
    if (counts) at(utd::kHShear, c, k) = length * delta_p / (4.0f * mu * 0.8f * S);
    const float shear_rounded = B_ROUND(at(utd::kHShear, c, k), 0.0f, RUN_CONTROL(rc::kRound1));
    if (s.rating == 0 && shear_rounded > h) {
        h = shear_rounded;
        effective_ligament(c, h);  // rho, ltx, d* and mu* follow h; p* does not depend on it
    }
    return length;
}

// Step 8.8: shell coefficients (UHX-12.5.4) of an integral shell.
Side shell_terms(int c, int k, const Condition& g, float rho_s, float Ps, float h, bool first_pass) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const SideCylinder y{g.Ds, g.ts, word(utd::kNuS), at(utd::kEsCase, c, k), Ps, rho_s};
    const UhxCylinderCoefficients co = uhx_cylinder_coefficients(y.D, y.t, y.nu, y.e, h, 1.0f);
    Side sh;
    sh.beta = co.beta;
    sh.k = co.k;
    sh.lambda = co.lambda;
    sh.delta = co.delta;
    const bool ignored = s.shell_plastic == 1 && s.shell_ignore == 1;
    if (ignored) sh = Side{};
    sh.omega = rho_s * sh.k * sh.beta * sh.delta * (1.0f + h * sh.beta);
    store_side_terms(kShellSlots, c, k, y, sh, h, first_pass || ignored);
    return sh;
}

// Cone terms of a conical front head integral with the tubesheet, in place
// of the channel cylinder's (step 8.9, the cone option).
Side cone_terms(float Dc, float tc, float nu_c, float ec, float h) {
    const float alpha = UTUBE_ANALYSIS.cone_angle * kDegree;
    const float tan_a = std::tan(alpha), cos_a = std::cos(alpha), root_sin = std::sqrt(std::sin(alpha));
    const UhxCylinderCoefficients y = uhx_cylinder_coefficients(Dc, tc, nu_c, ec, h, tan_a);
    Side ch;
    ch.beta = y.beta;
    ch.k = y.k;
    ch.q1 = 3.0f - 2.0f * root_sin / (ch.beta * Dc);
    ch.q2 = tan_a / ch.q1;
    ch.q3 = root_sin / ch.q1;
    ch.q4 = tan_a * tan_a / (ch.q1 * root_sin);
    ch.q5 = tan_a * (2.0f * root_sin / (ch.beta * Dc) - 1.0f) / ch.q1;
    const float h3 = h * h * h;
    ch.lambda = 6.0f * Dc / h3 * ch.k *
                (ch.q3 + h * ch.beta * (ch.q2 + ch.q5) / 2.0f + h * h * ch.beta * ch.beta / 2.0f * ch.q4);
    const float r_prime = Dc + tc / cos_a;
    ch.delta = (1.0f - nu_c / 2.0f) * r_prime * r_prime / (4.0f * ec * tc * cos_a) -
               r_prime * cos_a / (4.0f * ch.k * ch.beta * ch.beta * root_sin);
    ch.q = (3.0f * tan_a / (4.0f * ec * tc * cos_a) - 1.0f / (4.0f * ch.k * ch.beta)) * r_prime;
    return ch;
}

// Step 8.9: channel coefficients (UHX-12.5.4; the cone variant for a conical
// front head without a channel cylinder).
Side channel_terms(int c, int k, const Condition& g, float rho_c, float Pt, float h, bool first_pass) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const SideCylinder y{g.Dc, g.tc, word(utd::kNuC), at(utd::kEcCase, c, k), Pt, rho_c};
    const float Dc = y.D, tc = y.t, nu_c = y.nu, ec = y.e;
    Side ch;
    if (s.cone == 1) {
        ch = cone_terms(Dc, tc, nu_c, ec, h);
    } else {
        const UhxCylinderCoefficients y = uhx_cylinder_coefficients(Dc, tc, nu_c, ec, h, 1.0f);
        ch.beta = y.beta;
        ch.k = y.k;
        ch.lambda = y.lambda;
        // A hemispherical head takes (1 - nu)/2 in place of 1 - nu/2.
        const bool hemispherical = ZTYP(comp::kFrontHeadCylinder) == kHemisphericalHead;
        ch.delta = hemispherical ? Dc * Dc / (4.0f * ec * tc) * ((1.0f - nu_c) / 2.0f) : y.delta;
    }
    const bool ignored = s.channel_plastic == 1 && s.channel_ignore == 1;
    if (ignored) {
        const Side cone = ch;
        ch = Side{};
        ch.q1 = cone.q1, ch.q2 = cone.q2, ch.q3 = cone.q3, ch.q4 = cone.q4, ch.q5 = cone.q5, ch.q = cone.q;
    }
    if (s.cone == 1)
        ch.omega = rho_c * ch.k * ch.beta *
                   (ch.delta * (ch.q2 + ch.q4 * h * ch.beta) - ch.q * (ch.beta > 0.0f ? ch.q3 / ch.beta : 0.0f) -
                    ch.q * ch.q5 * h / 2.0f);
    else
        ch.omega = rho_c * ch.k * ch.beta * ch.delta * (1.0f + h * ch.beta);
    store_side_terms(kChannelSlots, c, k, y, ch, h, first_pass || ignored);
    return ch;
}

// Step 8.12: the moment M* on the unperforated rim (UHX-12.5.6) by
// configuration.
float rim_moment(int c, int k, float mts, float W) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const bool shell_integral = s.code == 1 || s.code == 3, channel_integral = s.code == 2 || s.code == 3;
    const float d_o = word(utd::kDo);
    const float omega_s_ps = shell_integral ? at(utd::kOmegaSPs, c, k) : 0.0f;
    const float omega_c_pt = channel_integral ? at(utd::kOmegaCPt, c, k) : 0.0f;
    const float arm = 2.0f * kUtubePi * d_o;
    float m_star = mts;
    switch (s.code) {
        case 0: m_star = mts + W * (s.gc - s.gs) / arm; break;
        case 1: m_star = mts - omega_s_ps - W * (s.bolt_circle - s.gc) / arm; break;
        case 2: m_star = mts + omega_c_pt + W * (s.bolt_circle - s.gs) / arm; break;
        case 3: m_star = mts + omega_c_pt - omega_s_ps; break;
        default: break;
    }
    at(utd::kMStar, c, k) = m_star;
    return m_star;
}

// Steps 8.14-8.16: the bending stress against 2S (UHX-12.5.8), the thickness
// bending needs and the governing case.
void tubesheet_bending(int c, int k, float m, float mu_star, float h, bool counts) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const float S = word(utd::kS), hg_prime = word(utd::kHgPrime);
    const float sigma = uhx12_bending_stress(m, mu_star, h, hg_prime);
    at(utd::kSigma, c, k) = sigma;
    const auto index = utube_case_word(1, c, 1, k);
    if (sigma - 0.01f > 2.0f * S) {
        if (counts) s.tubesheet_fails(index) = 1;
    } else {
        s.tubesheet_fails(index) = 0;
    }
    if (counts) {
        const float h_bend = uhx12_bending_thickness(m, S, mu_star, hg_prime);
        at(utd::kHBend, c, k) = h_bend;
        if (s.h_control < h_bend) {
            s.h_control = h_bend;
            word(utd::kGoverningCase) = static_cast<float>(k);
            word(utd::kGoverningCondition) = static_cast<float>(c);
            word(utd::kGoverningCombination) = 1.0f;
        }
        float& largest_bend = word(utd::kLargestBend + c - 1);
        largest_bend = std::max(largest_bend, h_bend);
        s.h_control = std::max(word(utd::kLargestBend), word(utd::kLargestBend + 1));
    }
    float& largest = s.largest_moment(c);
    if (s.differential == 1) {
        if (k == 3) largest = m;
    } else {
        largest = std::max(largest, m);
    }
}

// What the joint stresses of steps 8.18 and 8.19 share: the case pressures,
// the plate term 6 (1 - nu*) / E* (Do / h^3) and the edge moment
// Mp + Do^2 / 32 (Ps - Pt).
struct JointLoad {
    float Ps = 0, Pt = 0, h = 0, e_star = 0, nu_star = 0, plate = 0, edge = 0, mp = 0;
};

// The pass a case's joint stress is formed in, by the moduli the case
// takes in it (kShellStressPass).
float stress_pass(int c, int k) {
    const bool shell_reduced = at(utd::kEsCase, c, k) != word(utd::kEs);
    const bool channel_reduced = at(utd::kEcCase, c, k) != word(utd::kEc);
    return (shell_reduced ? 1.0f : 0.0f) + (channel_reduced ? 2.0f : 0.0f);
}

// What steps 8.18 and 8.19 share: the side's length 1.8 sqrt(D t) ...
void store_side_length(const SideSlots& slot, int c, float D, float t) {
    const float length = 1.8f * std::sqrt(D * t);
    word(slot.length) = length;
    word(slot.length_pair + c - 1) = length;
    word(slot.length_rounded) = B_ROUND(length, 1.0f, RUN_CONTROL(rc::kRound1));
}
// ... and its membrane and bending stresses, their sum against the side's
// allowable.
void check_side_stresses(const SideSlots& slot, int c, int k, float sm, float sb, bool counts) {
    const float total = std::fabs(sm) + std::fabs(sb);
    at(slot.membrane, c, k) = sm;
    at(slot.bending, c, k) = sb;
    at(slot.total, c, k) = total;
    auto& fails = UTUBE_ANALYSIS.*slot.fails;
    const auto index = utube_case_word(1, c, 1, k);
    if (total > word(slot.allowable)) {
        if (counts) fails(index) = 1;
    } else {
        fails(index) = 0;
    }
}

// Step 8.18: shell stresses at the joint (UHX-12.5.10).
void shell_stresses(int c, int k, const Condition& g, const Side& sh, const JointLoad& j, bool counts) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const float Ds = g.Ds, ts = g.ts, h = j.h;
    store_side_length(kShellSlots, c, Ds, ts);
    const float membrane_d = s.expansion_joint == 1 ? word(utd::kReducedDs) : Ds;
    const float sm = Ds * Ds / (4.0f * ts * (membrane_d + ts)) * j.Ps;
    const float sb =
        6.0f / (ts * ts) * sh.k * (sh.beta * sh.delta * j.Ps + j.plate * (1.0f + h * sh.beta / 2.0f) * j.edge);
    check_side_stresses(kShellSlots, c, k, sm, sb, counts);
    at(utd::kKsOfShellStress, c, k) = sh.k;
    at(utd::kDeltaSOfShellStress, c, k) = sh.delta;
    at(utd::kMpOfShellStress, c, k) = j.mp;
    at(utd::kShellStressPass, c, k) = stress_pass(c, k);
}

// Step 8.19: channel stresses at the joint (UHX-12.5.10).
void channel_stresses(int c, int k, const Condition& g, const Side& ch, const JointLoad& j, bool counts) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const float Dc = g.Dc, tc = g.tc, h = j.h, d_o = word(utd::kDo);
    store_side_length(kChannelSlots, c, Dc, tc);
    float sm = Dc * Dc / (4.0f * tc * (Dc + tc)) * j.Pt;
    float sb = 0.0f;
    if (s.cone == 1) {
        sm /= std::cos(s.cone_angle * kDegree);
        // The cone's edge factor takes the place of (1 + h beta / 2).
        const float bc = ch.q3;
        sb = 6.0f / (tc * tc) * ch.k *
             ((ch.delta * ch.q2 * ch.beta - ch.q * ch.q3) * j.Pt -
              6.0f * (1.0f - j.nu_star * j.nu_star) / j.e_star * (d_o / (h * h * h)) * bc * j.edge);
    } else {
        sb = 6.0f / (tc * tc) * ch.k * (ch.beta * ch.delta * j.Pt - j.plate * (1.0f + h * ch.beta / 2.0f) * j.edge);
    }
    check_side_stresses(kChannelSlots, c, k, sm, sb, counts);
    at(utd::kKcOfChannelStress, c, k) = ch.k;
    at(utd::kDeltaCOfChannelStress, c, k) = ch.delta;
    at(utd::kMpOfChannelStress, c, k) = j.mp;
    at(utd::kChannelStressPass, c, k) = stress_pass(c, k);
}

// Step 8 of load case k of condition c at h (raised in design where shear
// needs more).
void evaluate_case(int c, int k, const Condition& g, float& h, float& flange_load) {
    UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const bool shell_integral = s.code == 1 || s.code == 3;    // 'b', 'a'
    const bool channel_integral = s.code == 2 || s.code == 3;  // 'e', 'a'
    const float E = word(utd::kE), mu = word(utd::kMu), d_o = word(utd::kDo);
    // 8.1 UHX-12.4 load cases: 1 tube side only, 2 shell side only, 3 both, 4 minima.
    const float Ps = (k == 2 || k == 3) ? word(utd::kPsMax) : word(utd::kPsMin);
    const float Pt = (k == 1 || k == 3) ? word(utd::kPtMax) : word(utd::kPtMin);
    at(utd::kPsCase, c, k) = Ps;
    at(utd::kPtCase, c, k) = Pt;
    const bool counts = s.differential != 1 || k == 3;
    const float length = shear_length(c, k, Ps, Pt, counts, h);  // 8.2-8.4
    const float mu_star = word(utd::kMuStar + c - 1);

    // 8.5 Effective elastic constants (UHX-11.5.2).
    std::int64_t first_call = 1;
    B_TSRATHP(mu_star, h, word(utd::kPitch), s.pattern, first_call, word(utd::kEStarRatio), word(utd::kNuStar),
              word(utd::kHOverP));
    const float e_star = E * word(utd::kEStarRatio);
    const float nu_star = word(utd::kNuStar);
    at(utd::kEStarRatioCase, c, k) = word(utd::kEStarRatio);
    at(utd::kNuStarCase, c, k) = nu_star;
    at(utd::kHOverPCase, c, k) = word(utd::kHOverP);

    // 8.6 Diameter ratios (UHX-12.5.2): gasket diameters on gasketed sides,
    // the inside diameter on integral ones.
    const float rho_s = (shell_integral ? g.Ds : s.gs) / d_o;
    const float rho_c = (channel_integral ? g.Dc : s.gc) / d_o;
    word(utd::kRhoS) = rho_s;
    word(utd::kRhoC) = rho_c;
    word(utd::kRhoSPair + c - 1) = rho_s;
    word(utd::kRhoCPair + c - 1) = rho_c;
    if (s.e1 == 2) {
        if (shell_integral) s.shell_plastic = 1;
        if (channel_integral) s.channel_plastic = 1;
    }
    // 8.7
    const float mts = d_o * d_o / 16.0f *
                      ((rho_s - 1.0f) * (rho_s * rho_s + 1.0f) * Ps - (rho_c - 1.0f) * (rho_c * rho_c + 1.0f) * Pt);
    at(utd::kMts, c, k) = mts;
    const bool first_pass = s.shell_done == 0 && s.channel_done == 0;
    const Side sh = shell_integral ? shell_terms(c, k, g, rho_s, Ps, h, first_pass) : Side{};        // 8.8
    const Side ch = channel_integral ? channel_terms(c, k, g, rho_c, Pt, h, first_pass) : Side{};    // 8.9

    // 8.10 Plate flexibility (UHX-12.5.5).
    const float K = word(utd::kA) / d_o;
    word(utd::kK) = K;
    float x = E * std::log(K);
    if (shell_integral) x += sh.lambda;
    if (channel_integral) x += ch.lambda;
    const float F = (1.0f - nu_star) / e_star * x;
    at(utd::kF, c, k) = F;

    // 8.11 Flange load of the case.
    const float W = TSR_ASME_TABLE(k, 1);
    flange_load = W;
    word(utd::kLargestW) = std::max(word(utd::kLargestW), W);
    const float m_star = rim_moment(c, k, mts, W);  // 8.12

    // 8.13 Moments at the periphery and at the centre (UHX-12.5.7).
    const Uhx12Moments mo = uhx12_moments(m_star, F, d_o, nu_star, Ps, Pt, s.shell_ignore == 1 || s.channel_ignore == 1);
    at(utd::kMp, c, k) = mo.mp;
    at(utd::kMo, c, k) = mo.mo;
    at(utd::kM, c, k) = mo.m;
    tubesheet_bending(c, k, mo.m, mu_star, h, counts);  // 8.14-8.16

    // 8.17 Shear stress (UHX-12.5.9).
    at(utd::kTau, c, k) = 1.0f / (4.0f * mu) * (length / h) * std::fabs(Ps - Pt);

    JointLoad j;
    j.Ps = Ps;
    j.Pt = Pt;
    j.h = h;
    j.e_star = e_star;
    j.nu_star = nu_star;
    j.plate = 6.0f * (1.0f - nu_star) / e_star * (d_o / (h * h * h));
    j.mp = mo.mp;
    j.edge = mo.mp + d_o * d_o / 32.0f * (Ps - Pt);
    if (shell_integral && s.shell_elastic_plastic == 0 && s.shell_ignore == 0)
        shell_stresses(c, k, g, sh, j, counts);  // 8.18
    if (channel_integral && s.channel_elastic_plastic == 0 && s.channel_ignore == 0)
        channel_stresses(c, k, g, ch, j, counts);  // 8.19
}

}  // namespace

Uhx12Moments uhx12_moments(float m_star, float F, float d_o, float nu_star, float Ps, float Pt, bool one_side_ignored) {
    const float dp = Ps - Pt;
    Uhx12Moments r;
    r.mp = (m_star - d_o * d_o / 32.0f * F * dp) / (1.0f + F);
    r.mo = r.mp + d_o * d_o / 64.0f * (3.0f + nu_star) * dp;
    r.m = one_side_ignored ? std::fabs(r.mo) : std::max(std::fabs(r.mp), std::fabs(r.mo));
    return r;
}

float uhx12_bending_stress(float m, float mu_star, float h, float hg_prime) {
    return 6.0f * m / (mu_star * (h - hg_prime) * (h - hg_prime));
}

float uhx12_bending_thickness(float m, float S, float mu_star, float hg_prime) {
    return std::sqrt(6.0f * m / (2.0f * S * mu_star)) + hg_prime;
}

Uhx12Allowables uhx12_allowable_pressures(float P, float two_s, float two_s_cold, const Array1<float, 2>& m,
                                          const Array1<float, 2>& mu_star, float h, float allowances,
                                          float hg_prime) {
    const float h_new = h + allowances;
    float sigma_hot = 0.0f, sigma_new = 0.0f;
    for (int c = 1; c <= 2; ++c) {
        if (!(mu_star(c) > 0.0f)) continue;
        sigma_hot = std::max(sigma_hot, uhx12_bending_stress(m(c), mu_star(c), c == 1 ? h : h_new, hg_prime));
        sigma_new = std::max(sigma_new, uhx12_bending_stress(m(c), mu_star(c), h_new, hg_prime));
    }
    Uhx12Allowables a;
    if (sigma_hot > 0.0f) a.hot_corroded = P * two_s / sigma_hot;
    if (sigma_new > 0.0f) a.cold_new = P * two_s_cold / sigma_new;
    return a;
}

void utube_evaluate(float& h, float& ds, float& dc, float& flange_load) {
    const float allowances = word(utd::kCtTubesheet) + word(utd::kCsTubesheet);
    const int last_case = RAW_INPUT(in::kTestConditionDesign) == 2.0f ? 2 : 4;
    // The allowable pressures are those of the plate of this evaluation, not
    // of a thinner one or of moduli an earlier pass left.
    std::fill(UTUBE_ANALYSIS.largest_moment.begin(), UTUBE_ANALYSIS.largest_moment.end(), 0.0f);
    for (int c = 1; c <= kUtubeConditions; ++c) {
        if (c == 2) h += allowances;  // 1
        effective_ligament(c, h);     // 2, 4
        const Condition g = condition_geometry(c);  // 3, 5, 6
        ds = g.Ds;
        dc = g.Dc;
        for (int k = 1; k <= last_case; ++k) evaluate_case(c, k, g, h, flange_load);  // 7-8
        word(utd::kThicknessUsed + c - 1) = h;  // 9
        if (c == 2) h -= allowances;
    }
}
