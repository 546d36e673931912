#include "supports/div2_saddle_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_geometry.h"
#include "common/saddle_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/material_lookup.h"
#include "materials/material_records.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;
// B_ZICK6 has always worked with this value of pi; its K6 agrees with the
// 3.1415927 form to five digits.
constexpr float kZickPi = 3.1416f;
constexpr float kDegreesPerRadian = 180.0f / kPi;

// Words of record 1 of a head's stored section (its design-condition block).
constexpr int kHeadSectionThickness = 4;
constexpr int kHeadSectionOutsideDiameter = 5;
constexpr int kHeadSectionCorrosion = 13;

constexpr int kSaddle1 = comp::kSupportFirst;  // 47; saddle 2 is 48

float& R(int word) { return SADDLE_RESULTS(word); }
// Word `first` of a pair, for saddle i (1 or 2).
float& pair(int first, int i) { return SADDLE_RESULTS(first + i - 1); }


void warn(std::int64_t number, float value1, float value2) {
    B_MESSAG(number, msg::kWarning, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

// The words every call starts from 0.
void clear_words() {
    for (int w : {19, 20, 129, 130, 131, 132, 139, 142}) R(w) = 0.0f;
    for (int w = 43; w <= 50; ++w) R(w) = 0.0f;
    for (int w = 59; w <= 64; ++w) R(w) = 0.0f;
    for (int w : {66, 67, 68, 69, 72, 73, 74, 75, 78, 79, 80, 81}) R(w) = 0.0f;
    for (int w = 90; w <= 97; ++w) R(w) = 0.0f;
    for (int w : {140, 141, 143, 144, 145, 146}) R(w) = 0.0f;
}

// The radius and corroded thickness of a closing head (component 5, 6 or 7):
// the inside diameter and corrosion allowance it was designed with (record 1
// of its stored section).
struct HeadValues {
    float thickness = 0.0f;  // th, less corrosion
    float radius = 0.0f;     // Rh = Di/2 + ch
};
HeadValues head_values(int component, float thickness) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 1, component, not_stored);
    const float outside = COMPONENT_WORKAREA(kHeadSectionOutsideDiameter);
    const float wall = COMPONENT_WORKAREA(kHeadSectionThickness);
    const float corrosion = COMPONENT_WORKAREA(kHeadSectionCorrosion);
    const float inside = outside - 2.0f * wall;
    return {thickness - corrosion, inside / 2.0f + corrosion};
}

// End `i` takes a closing head: depth, radius, code, corroded thickness,
// allowable stress and material group.
void take_head(int i, const SaddleHeadCopy& head, const HeadValues& values, const CoverMaterials& material) {
    pair(sadw::kHeadDepth, i) = head.depth;
    pair(sadw::kHeadRadius, i) = values.radius;
    pair(sadw::kHeadCode, i) = static_cast<float>(head.closure);
    pair(sadw::kHeadThickness, i) = values.thickness;
    pair(sadw::kHeadAllowable, i) = material.allowable;
    pair(sadw::kHeadGroup, i) = static_cast<float>(material.group);
}

// sin(beta)/beta terms of Zick's horn and ring coefficients.
float zick_denominator(float beta) {
    const float s = std::sin(beta);
    return (s / beta) * (s / beta) - 0.5f - std::sin(2.0f * beta) / (4.0f * beta);
}

// K6 for A/Rm >= 1 (ASME VIII-2 Table 4.15.1), with the given value of pi.
float horn_coefficient(float theta, float pi) {
    const float beta = pi - theta / 2.0f;
    const float s = std::sin(beta), c = std::cos(beta);
    const float d = zick_denominator(beta);
    const float sb2 = (s / beta) * (s / beta);
    const float numerator = 0.75f * c * sb2 - 5.0f * s * c * c / (4.0f * beta) + c * c * c / 2.0f -
                            s / (4.0f * beta) + c / 4.0f - beta * s * d;
    return numerator / (2.0f * pi * d);
}

// The angle rho of the ring coefficients beside the saddle, in degrees, by
// the curve fit of ASME VIII-2 Table 4.15.1 note 4 for contact angles of 120
// to 180 degrees (93.667 at 120, 66.933 at 180). Its first two terms alone
// would give 785 degrees at 120.
float ring_angle(float theta_degrees) {
    const double x = theta_degrees;
    return static_cast<float>(-158.58 + 7.8668 * x - 8.8037e-2 * x * x + 4.3011e-4 * x * x * x -
                              8.0644e-7 * x * x * x * x);
}

// The A/Rm rule of Table 4.15.1: a quarter up to 0.5, the full value from 1.
float horn_rule(float k, float ratio) {
    if (ratio <= 0.5f) return k / 4.0f;
    if (ratio < 1.0f) return k * (1.5f * ratio - 0.5f);
    return k;  // also a ratio that is not a number
}

// The horn stress of ASME VIII-2 eq. 4.15.23/4.15.24 over a wall `wall`
// and an effective width `width`: the 3 K6 Q / (2 t^2) form for L >= 8 Rm,
// the 12 K6 Q Rm / (L t^2) form for shorter vessels.
float horn_stress(bool long_vessel, float Q, float wall, float width, float k6, float Rm, float L) {
    const float direct = -Q / (4.0f * wall * width);
    if (long_vessel) return direct - 3.0f * k6 * Q / (2.0f * wall * wall);
    return direct - 12.0f * k6 * Q * Rm / (L * wall * wall);
}

// The values one call shares between the two saddles.
struct Shell {
    float S = 0, E = 0;
    std::int64_t group = 0;
    float t = 0, Rm = 0, L = 0, b = 0, tr = 0, P = 0;
    float theta = 0, theta1 = 0;
    std::int64_t rings = 0;
};

// What saddle i rests against: its distance from the head tangent and load,
// and the head at its end (depth h2, code, corroded thickness, radius,
// allowable stress).
struct SaddleEnd {
    float a = 0, Q = 0;
    float h2 = 0, head_code = 0, th = 0, Rh = 0, Sh = 0;
};
SaddleEnd saddle_end(int i) {
    return {pair(sadw::kSaddleDistance, i), pair(sadw::kSaddleLoad, i),   pair(sadw::kHeadDepth, i),
            pair(sadw::kHeadCode, i),       pair(sadw::kHeadThickness, i), pair(sadw::kHeadRadius, i),
            pair(sadw::kHeadAllowable, i)};
}

// A saddle the saddle analysis handed on neither a distance nor a load has
// nothing to check (no saddle analysis ran): no message. The equations
// divide by A, t, L and Rm; a saddle with one of them not positive is not
// checked.
bool saddle_checkable(const Shell& sh, const SaddleEnd& e) {
    if (e.a == 0.0f && e.Q == 0.0f) return false;
    const struct {
        float value;
        float which;
    } divisors[] = {{e.a, 1.0f}, {sh.t, 2.0f}, {sh.L, 3.0f}, {sh.Rm, 4.0f}};
    for (const auto& d : divisors) {
        if (!(d.value > 0.0f)) {
            warn(sadmsg::kZeroDivisor, d.which, d.value);
            return false;
        }
    }
    return true;
}

// Longitudinal stresses, eq. 4.15.4 to 4.15.9: at mid-span (sigma1, sigma2),
// at the saddle of a stiffened shell (sigma3, sigma4) and of an unstiffened
// one (sigma3*, sigma4*, with K1 and K1*).
struct LongitudinalStresses {
    float membrane = 0, sigma1 = 0, sigma2 = 0, sigma3 = 0, sigma4 = 0, sigma3s = 0, sigma4s = 0;
};
LongitudinalStresses longitudinal_stresses(const Shell& sh, const SaddleMoments& m, const SaddleCoefficients& k) {
    LongitudinalStresses s;
    s.membrane = sh.P * sh.Rm / (2.0f * sh.t);
    const float section = kPi * sh.Rm * sh.Rm * sh.t;
    s.sigma1 = s.membrane - m.M2 / section;
    s.sigma2 = s.membrane + m.M2 / section;
    s.sigma3 = s.membrane - m.M1 / section;
    s.sigma4 = s.membrane + m.M1 / section;
    s.sigma3s = s.membrane - m.M1 / (k.K1 * section);
    s.sigma4s = s.membrane + m.M1 / (k.K1s * section);
    return s;
}

void store_moments_and_longitudinal(int i, const SaddleMoments& m, const LongitudinalStresses& s) {
    pair(sadw::kMomentAtSaddle, i) = m.M1;
    pair(sadw::kMomentMidSpan, i) = m.M2;
    pair(sadw::kShearForce, i) = m.T;
    R(sadw::kPressureStress) = s.membrane;
    pair(sadw::kSigma1, i) = s.sigma1;
    pair(sadw::kSigma2, i) = s.sigma2;
    pair(sadw::kSigma3Stiffened, i) = s.sigma3;
    pair(sadw::kSigma4Stiffened, i) = s.sigma4;
    pair(sadw::kSigma3Unstiffened, i) = s.sigma3s;
    pair(sadw::kSigma4Unstiffened, i) = s.sigma4s;
}

void store_coefficients(int i, const SaddleCoefficients& k, float ratio, float K6) {
    R(sadw::kDelta) = k.delta;
    R(sadw::kAlpha) = k.alpha;
    R(sadw::kBeta) = k.beta;
    R(sadw::kK1) = k.K1;
    R(sadw::kK1Star) = k.K1s;
    R(sadw::kK2) = k.K2;
    R(sadw::kK3) = k.K3;
    R(sadw::kK4) = k.K4;
    R(sadw::kK5) = k.K5;
    R(sadw::kK6Raw) = k.K6;
    pair(sadw::kDistanceRatio, i) = ratio;
    pair(sadw::kK6, i) = K6;
    R(sadw::kKa) = k.Ka;
    R(sadw::kKb) = k.Kb;
    R(sadw::kKc) = k.Kc;
}

// Compressive limit, eq. 4.15.10: kc = 1.35 under the load condition 2.
float compressive_limit(const Shell& sh) {
    const float kc = whole_number(R(sadw::kLoadCondition)) == 2 ? 1.35f : 1.0f;
    const float Sc = kc * sh.t * sh.E / (16.0f * sh.Rm);
    R(sadw::kCompressiveFactor) = kc;
    R(sadw::kCompressiveLimit) = Sc;
    return Sc;
}

// Tangential shear, eq. 4.15.11 to 4.15.13: tau1 with rings in the plane of
// the saddle, tau2 away from the heads, tau3 near them.
struct TangentialShear {
    float tau1 = 0, tau2 = 0, tau3 = 0;
};
TangentialShear tangential_shear(const Shell& sh, const SaddleCoefficients& k, float Q, float T) {
    TangentialShear s;
    s.tau1 = sh.rings == 2 ? T / (kPi * sh.Rm * sh.t) : 0.0f;
    s.tau2 = k.K2 * T / (sh.Rm * sh.t);
    s.tau3 = k.K3 * Q / (sh.Rm * sh.t);
    R(sadw::kTau1Single) = s.tau1;
    R(sadw::kTau3Single) = s.tau3;
    return s;
}

// Heads, eq. 4.15.14 and 4.15.15, for saddles close to the heads: the shear
// tau3* and the membrane stress sigma_h. The pressure term of an ellipsoidal
// head (code 2) is scaled by Rh/h2.
struct HeadStresses {
    float tau3s = 0, sigma_h = 0;
};
HeadStresses head_stresses(const Shell& sh, const SaddleEnd& e, const SaddleCoefficients& k, float ratio, int i) {
    HeadStresses h;
    if (!(e.th > 0.0f && ratio <= 0.5f)) return h;
    h.tau3s = k.K3 * e.Q / (sh.Rm * e.th);
    pair(sadw::kHeadShear, i) = h.tau3s;
    const bool ellipsoidal = whole_number(e.head_code) == 2;
    if (ellipsoidal && !(e.h2 > 0.0f)) {
        warn(sadmsg::kZeroDivisor, 7.0f, e.h2);
    } else {
        float pressure_term = sh.P * e.Rh / (2.0f * e.th);
        if (ellipsoidal) pressure_term *= e.Rh / e.h2;
        h.sigma_h = k.K4 * e.Q / (sh.Rm * e.th) + pressure_term;
    }
    pair(sadw::kHeadStress, i) = h.sigma_h;
    pair(sadw::kHeadStressCopy, i) = h.sigma_h;
    pair(sadw::kHeadAllowable125, i) = 1.25f * e.Sh;
    return h;
}

// Circumferential stresses at the bottom of the saddle (sigma5) and at the
// horn (sigma6, or sigma7 at the edge of a thick wear plate).
struct CircumferentialStresses {
    float sigma5 = 0, sigma6 = 0;
};

// The bare shell, eq. 4.15.21 to 4.15.24: k = 0.1 for a saddle welded to the
// vessel.
CircumferentialStresses bare_shell_stresses(const Shell& sh, float Q, float K5, float K6, bool long_vessel, int i) {
    const float edge = 0.78f * std::sqrt(sh.Rm * sh.t);
    for (int w = 0; w < 4; ++w) R(sadw::kEdgeLength + w) = edge;
    const float k = kWeldedSaddleBottomShare;
    R(sadw::kBottomFactor) = k;
    const float B = sh.b + 1.56f * std::sqrt(sh.Rm * sh.t);
    CircumferentialStresses c;
    c.sigma5 = -K5 * Q * k / (sh.t * B);
    pair(sadw::kSigma5Bare, i) = c.sigma5;
    R(sadw::kEightRm) = 8.0f * sh.Rm;
    c.sigma6 = horn_stress(long_vessel, Q, sh.t, B, K6, sh.Rm, sh.L);
    pair(long_vessel ? sadw::kSigma6BareLong : sadw::kSigma6BareShort, i) = c.sigma6;
    return c;
}

// With a wear plate, eq. 4.15.25 to 4.15.29; the stresses of the bare shell
// stand without one.
CircumferentialStresses wear_plate_stresses(const Shell& sh, float Q, float K5, float K6, float ratio,
                                            bool long_vessel, CircumferentialStresses c, int i) {
    const float eta = std::min(R(sadw::kWearPlateRatio), 1.0f);
    R(sadw::kEta) = eta;
    const float b1 = R(sadw::kWearPlateSpan);
    if (sh.tr > 0.0f && !(b1 > 0.0f)) {
        warn(sadmsg::kZeroDivisor, 5.0f, b1);
        return c;
    }
    if (!(sh.tr > 0.0f)) return c;
    const float k = kWeldedSaddleBottomShare;
    const float te = sh.t + eta * sh.tr;
    c.sigma5 = -K5 * Q * k / (b1 * te);
    pair(sadw::kSigma5WearPlate, i) = c.sigma5;
    c.sigma6 = horn_stress(long_vessel, Q, te, b1, K6, sh.Rm, sh.L);
    pair(long_vessel ? sadw::kSigma6WearPlateLong : sadw::kSigma6WearPlateShort, i) = c.sigma6;
    if (sh.tr > 2.0f * sh.t) {
        // A plate thicker than twice the shell moves the horn to the
        // plate's edge, at the plate's angle.
        float k6_edge = 0.0f;
        B_ZICK6(ratio, sh.theta1, k6_edge);
        const float Bw = R(sadw::kWearPlateWidth) + 1.56f * std::sqrt(sh.Rm * sh.t);
        c.sigma6 = horn_stress(long_vessel, Q, sh.t, Bw, k6_edge, sh.Rm, sh.L);
        pair(long_vessel ? sadw::kSigma7Long : sadw::kSigma7Short, i) = c.sigma6;
    }
    return c;
}

// With stiffening rings in the plane of the saddle or beside it, eq. 4.15.31
// to 4.15.40; without rings sigma5 stays.
float ring_stresses(const Shell& sh, const SaddleCoefficients& k, float Q, float sigma5, int i) {
    const float A = R(sadw::kRingAreaUsed);
    if (!(A > 0.0f)) return sigma5;
    const float c1 = R(sadw::kRingC1), c2 = R(sadw::kRingC2), I = R(sadw::kRingInertia);
    const float Rm = sh.Rm, share = kWeldedSaddleBottomShare;
    sigma5 = -k.K5 * Q * share / A;
    pair(sadw::kSigma5Ring, i) = sigma5;
    if (!(I > 0.0f)) {
        warn(sadmsg::kZeroDivisor, 6.0f, I);
    } else {
        const float K6r = k.K6, Ka = k.Ka, Kb = k.Kb, Kc = k.Kc;
        const float in_plane[4] = {-Ka * Q / A - K6r * Q * Rm * c1 / I, -Ka * Q / A + K6r * Q * Rm * c2 / I,
                                   -Ka * Q / A + K6r * Q * Rm * c1 / I, -Ka * Q / A - K6r * Q * Rm * c2 / I};
        const float beside[4] = {-Kb * Q / A + Kc * Q * Rm * c1 / I, -Kb * Q / A - Kc * Q * Rm * c2 / I,
                                 -Kb * Q / A - Kc * Q * Rm * c1 / I, -Kb * Q / A + Kc * Q * Rm * c2 / I};
        for (int n = 0; n < 4; ++n) {
            pair(sadw::kRingInPlane + 2 * n, i) = in_plane[n];
            pair(sadw::kRingBeside + 2 * n, i) = beside[n];
        }
    }
    pair(sadw::kSigma5ShellRings, i) = -k.K5 * Q * share / (sh.t * (sh.b + 2.0f * R(sadw::kEdgeLength + 1)));
    return sigma5;
}

// The longitudinal stresses and the shear that apply: the stiffened forms
// near the heads (A/Rm < 0.5) or with rings in the plane of the saddle;
// tau1 with those rings, tau2 away from the heads, tau3 near them.
struct ApplicableForms {
    float s3 = 0, s4 = 0, tau = 0;
};
ApplicableForms applicable_forms(const Shell& sh, const LongitudinalStresses& l, const TangentialShear& s,
                                 float ratio, int i) {
    const bool stiffened = ratio < 0.5f || sh.rings == 2;
    ApplicableForms f;
    f.s3 = stiffened ? l.sigma3 : l.sigma3s;
    f.s4 = stiffened ? l.sigma4 : l.sigma4s;
    pair(sadw::kSigma3, i) = f.s3;
    pair(sadw::kSigma4, i) = f.s4;
    if (sh.rings == 2) {
        f.tau = s.tau1;
        pair(sadw::kTau1, i) = s.tau1;
        pair(sadw::kTau2, i) = 0.0f;
        R(sadw::kTau3Single) = 0.0f;
    } else if (ratio >= 0.5f) {
        f.tau = s.tau2;
        pair(sadw::kTau2, i) = s.tau2;
        R(sadw::kTau1Single) = 0.0f;
        R(sadw::kTau3Single) = 0.0f;
    } else {
        f.tau = s.tau3;
        pair(sadw::kTau3, i) = s.tau3;
        R(sadw::kTau1Single) = 0.0f;
        pair(sadw::kTau2, i) = 0.0f;
    }
    pair(sadw::kShear, i) = f.tau;
    return f;
}

// Findings, in the order of the message numbers. The longitudinal stresses
// against S E and, in compression, Sc: the page marks its rows from the same
// decisions.
void report_findings(const Shell& sh, const SaddleEnd& e, const LongitudinalStresses& l, const ApplicableForms& f,
                     const HeadStresses& h, const CircumferentialStresses& c, float Sc, int i) {
    const float S = sh.S;
    const float SE = R(sadw::kScaledAllowable);
    const struct {
        float sigma;
        std::int64_t over, buckling;
    } longitudinal[] = {{l.sigma1, msg::kSaddleSigma1Above, msg::kSaddleSigma1Buckling},
                        {l.sigma2, msg::kSaddleSigma2Above, msg::kSaddleSigma2Buckling},
                        {f.s3, msg::kSaddleSigma3Above, msg::kSaddleSigma3Buckling},
                        {f.s4, msg::kSaddleSigma4Above, msg::kSaddleSigma4Buckling}};
    for (const auto& x : longitudinal)
        if (allowable_check(std::fabs(x.sigma), SE) == CheckOutcome::kFailed) warn(x.over, std::fabs(x.sigma), SE);
    for (const auto& x : longitudinal)
        if (compressive_check(x.sigma, Sc) == CheckOutcome::kFailed) warn(x.buckling, x.sigma, Sc);
    const float shell_shear_limit = R(sadw::kShellShearLimit);
    if (std::fabs(f.tau) > shell_shear_limit) warn(msg::kSaddleShellShearAbove, std::fabs(f.tau), shell_shear_limit);
    const float head_shear_limit = pair(sadw::kHeadShearLimit, i);
    if (std::fabs(h.tau3s) > head_shear_limit) warn(msg::kSaddleHeadShearAbove, std::fabs(h.tau3s), head_shear_limit);
    if (h.sigma_h > 1.25f * e.Sh) warn(msg::kSaddleHeadStressAbove, h.sigma_h, 1.25f * e.Sh);
    const float bottom_limit = R(sadw::kBottomLimit);
    if (std::fabs(c.sigma5) > bottom_limit) warn(msg::kSaddleBottomStressAbove, c.sigma5, bottom_limit);
    if (sh.rings != 2 && std::fabs(c.sigma6) > 1.25f * S) warn(msg::kSaddleHornStressAbove, c.sigma6, 1.25f * S);
    if (sh.rings == 2) {
        const float shell_side = std::fabs(pair(sadw::kRingInPlane + 4, i));
        const float ring_side = std::fabs(pair(sadw::kRingInPlane + 6, i));
        const float ring_limit = 1.25f * R(sadw::kRingAllowable);
        if (shell_side > 1.25f * S) warn(msg::kSaddleRingShellStressAbove, shell_side, 1.25f * S);
        if (ring_side > ring_limit) warn(msg::kSaddleRingEdgeStressAbove, ring_side, ring_limit);
    }
}

// The check of saddle i (1 or 2), in the order of the rule's equations.
void check_saddle(const Shell& sh, int i) {
    const SaddleEnd e = saddle_end(i);
    CURRENT_COMPONENT() = static_cast<float>(kSaddle1 + i - 1);
    if (!saddle_checkable(sh, e)) return;

    const SaddleMoments m = saddle_moments(e.Q, e.a, sh.L, sh.Rm, e.h2);
    const SaddleCoefficients k = saddle_coefficients(sh.theta);
    const LongitudinalStresses l = longitudinal_stresses(sh, m, k);
    store_moments_and_longitudinal(i, m, l);
    const float ratio = e.a / sh.Rm;
    const float K6 = horn_rule(k.K6, ratio);
    store_coefficients(i, k, ratio, K6);

    const float Sc = compressive_limit(sh);
    const TangentialShear s = tangential_shear(sh, k, e.Q, m.T);
    const HeadStresses h = head_stresses(sh, e, k, ratio, i);
    pair(sadw::kK6QRm, i) = std::trunc(K6 * e.Q * sh.Rm);
    pair(sadw::kKcQRm, i) = std::trunc(k.Kc * e.Q * sh.Rm);

    const bool long_vessel = !(sh.L < 8.0f * sh.Rm);
    CircumferentialStresses c = bare_shell_stresses(sh, e.Q, k.K5, K6, long_vessel, i);
    c = wear_plate_stresses(sh, e.Q, k.K5, K6, ratio, long_vessel, c, i);
    c.sigma5 = ring_stresses(sh, k, e.Q, c.sigma5, i);
    pair(sadw::kSigma5, i) = c.sigma5;
    pair(sadw::kSigma6, i) = c.sigma6;

    // Splitting force, eq. 4.15.41.
    R(sadw::kSplittingCoefficient) = k.K9;
    pair(sadw::kSplittingForce, i) = k.K9 * e.Q;

    // Shear limits: 0.6 S above material group 2, else 0.8 S.
    R(sadw::kShellShearLimit) = (sh.group > 2 ? 0.6f : 0.8f) * sh.S;
    pair(sadw::kHeadShearLimit, i) = (whole_number(pair(sadw::kHeadGroup, i)) > 2 ? 0.6f : 0.8f) * e.Sh;

    const ApplicableForms f = applicable_forms(sh, l, s, ratio, i);
    report_findings(sh, e, l, f, h, c, Sc, i);
}

}  // namespace

// Moments and shear force, ASME VIII-2 eq. 4.15.1 to 4.15.3.
SaddleMoments saddle_moments(float Q, float a, float L, float Rm, float h2) {
    const float head_term = 1.0f + 4.0f * h2 / (3.0f * L);
    SaddleMoments m;
    m.M1 = -Q * a * (1.0f - (1.0f - a / L + (Rm * Rm - h2 * h2) / (2.0f * a * L)) / head_term);
    m.M2 = Q * L / 4.0f * ((1.0f + 2.0f * (Rm * Rm - h2 * h2) / (L * L)) / head_term - 4.0f * a / L);
    m.T = Q * (L - 2.0f * a) / (L + 4.0f * h2 / 3.0f);
    return m;
}

// The angles and coefficients of Table 4.15.1.
SaddleCoefficients saddle_coefficients(float theta) {
    SaddleCoefficients k;
    k.delta = kPi / 6.0f + 5.0f * theta / 12.0f;
    k.alpha = 0.95f * (kPi - theta / 2.0f);
    k.beta = kPi - theta / 2.0f;
    k.rho = ring_angle(theta * kDegreesPerRadian) / kDegreesPerRadian;

    // K1 and K1* of the unstiffened shell at the saddle.
    const float delta = k.delta;
    const float sd = std::sin(delta), cd = std::cos(delta);
    const float k1_top = delta + sd * cd - 2.0f * sd * sd / delta;
    k.K1 = k1_top / (kPi * (sd / delta - cd));
    k.K1s = k1_top / (kPi * (1.0f - sd / delta));

    // Shear and head coefficients K2 to K5.
    const float alpha = k.alpha;
    const float sa = std::sin(alpha), ca = std::cos(alpha);
    const float W = kPi - alpha + sa * ca;
    k.K2 = sa / W;
    k.K3 = (sa / kPi) * (alpha - sa * ca) / W;
    k.K4 = 0.375f * sa * sa / W;
    k.K5 = (1.0f + ca) / W;

    // Horn coefficient K6 before the A/Rm rule.
    k.K6 = horn_coefficient(theta, kPi);

    // Ring coefficients and the splitting coefficient.
    const float beta = k.beta, rho = k.rho;
    const float sb = std::sin(beta), cb = std::cos(beta);
    const float D = zick_denominator(beta);
    k.Ka = cb * (1.0f - std::cos(2.0f * beta) / 4.0f + 9.0f * sb * cb / (4.0f * beta) -
                 3.0f * (sb / beta) * (sb / beta)) / (2.0f * kPi * D) +
           beta * sb / (2.0f * kPi);
    const float cot_term = (kPi - beta) * cb / sb;
    k.Kb = ((cot_term - 0.5f) * std::cos(rho) + rho * std::sin(rho)) / (2.0f * kPi);
    k.Kc = (rho * std::sin(rho) + std::cos(rho) * (cot_term + 1.5f) - (kPi - beta) / sb) / (2.0f * kPi);
    k.K9 = (1.0f + cb - 0.5f * sb * sb) / (kPi - beta + sb * cb);
    return k;
}

void B_ZICK6(const float& distance_ratio, const float& contact_angle, float& k6) {
    k6 = horn_rule(horn_coefficient(contact_angle, kZickPi), distance_ratio);
}

void B_SADSET() {
    SaddleGeometryBlock& g = SADDLE_GEOMETRY;
    g.unit_system = whole_number(UNIT_SYSTEM_SLOT());
    g.shell_material = whole_number(ZMAT(comp::kShell));
    g.shell_outside_diameter = ZOD(comp::kShell);
    g.shell_thickness = ZTKS(comp::kShell);
    g.shell_length = ZDIMA(comp::kShell);
    g.kettle_outside_diameter = ZOD(comp::kKettleShell);
    g.kettle_thickness = ZTKS(comp::kKettleShell);
    g.kettle_length = ZDIMA(comp::kKettleShell);
    g.rear_head_kind = whole_number(RAW_INPUT(in::kRearEndCode));
    g.end1 = {ZDIMH(comp::kFrontHeadCover), whole_number(ZTYP(comp::kFrontHeadCover)), ZTKS(comp::kFrontHeadCover)};
    g.end2 = {ZDIMH(comp::kRearHeadCover), whole_number(ZTYP(comp::kRearHeadCover)), ZTKS(comp::kRearHeadCover)};
    g.shell_cover = {ZDIMA(comp::kShellCover), whole_number(ZTYP(comp::kShellCover)), ZTKS(comp::kShellCover)};
    g.saddle1_position = ZDIMA(kSaddle1);
    g.saddle_width = ZNO(slot::kSupportDetails);
    g.wear_plate_thickness = ZDIMF(slot::kSupportDetails);
    g.shell_side_pressure = ZTYP(slot::kShellSide);

    R(sadw::kExchangerType) = EXCHANGER_TYPE();
    R(sadw::kContactAngle) = ZDIMJ(comp::kFrontHeadCylinder);
    const float wear_plate_material = ZDIMD(kSaddle1);
    if (wear_plate_material > 0.0f) {
        float temperature = ZNO(slot::kShellSide);
        B_MATPRP(prop::kAllowable, wear_plate_material, temperature, 0.0f, 0.0f);
        R(sadw::kWearPlateAllowable) = MATERIAL_RESULT.words(mres::kValue);
    }
    if (RAW_INPUT(in::kWearPlateWidth) > 0.0f) R(sadw::kWearPlateWidthGiven) = RAW_INPUT(in::kWearPlateWidth);
    R(sadw::kSaddleLoad) = ZARR22(slot::kTubesheetShellSide);
    R(sadw::kSaddleLoad + 1) = ZARR23(slot::kTubesheetShellSide);
    R(sadw::kSaddleDistance) = ZARR23(kSaddle1);
    R(sadw::kSaddleDistance + 1) = ZARR23(kSaddle1 + 1);
    R(sadw::kLoadCondition) = RAW_INPUT(in::kTestConditionDesign);
    // The weld joint efficiency of the shell, 1 when not given (as the
    // horizontal-vessel rule takes it): 0 would make S E 0.
    R(sadw::kArray16Slot101) = ZARR16(cmw::kShellWeldEfficiency) > 0.0f ? ZARR16(cmw::kShellWeldEfficiency) : 1.0f;
    R(sadw::kRingOption) = RAW_INPUT(in::kSaddleRings);
}

void B_SAD415() {
    // 1.
    B_SADSET();
    clear_words();
    const SaddleGeometryBlock& g = SADDLE_GEOMETRY;

    // 2. The shell's material.
    Shell sh;
    sh.rings = whole_number(R(sadw::kRingOption));
    const CylinderMaterials& shell = MATERIAL_RECORDS.cylinders(1);
    sh.S = shell.allowable;
    sh.E = shell.modulus;
    sh.group = shell.group;
    R(sadw::kScaledAllowable) = sh.S * R(sadw::kArray16Slot101);
    R(sadw::kShellAllowable) = sh.S;
    R(sadw::kModulus) = sh.E;
    R(sadw::kShellGroup) = static_cast<float>(sh.group);
    R(sadw::kShellMaterial) = static_cast<float>(g.shell_material);

    // 3. The shell, or the kettle cylinder of a kettle; its wall less the
    // shell side's corrosion allowance.
    const bool kettle = g.kettle_outside_diameter > 0.0f;
    const float Do = kettle ? g.kettle_outside_diameter : g.shell_outside_diameter;
    sh.L = kettle ? g.kettle_length : g.shell_length;
    sh.t = (kettle ? g.kettle_thickness : g.shell_thickness) - ZDIMA(slot::kShellSide);
    R(sadw::kShellThickness) = sh.t;
    sh.b = g.saddle_width;
    sh.tr = g.wear_plate_thickness;
    R(sadw::kSaddleWidth) = sh.b;
    R(sadw::kWearPlateThickness) = sh.tr;

    // 4. The closing heads.
    const HeadValues front = head_values(comp::kFrontHeadCover, g.end1.thickness);
    const HeadValues rear = head_values(comp::kRearHeadCover, g.end2.thickness);
    const HeadValues cover = head_values(comp::kShellCover, g.shell_cover.thickness);

    // 5.
    R(sadw::kRingAreaUsed) = sh.rings >= 2 ? R(sadw::kRingArea) : 0.0f;
    const float wear_plate_allowable = R(sadw::kWearPlateAllowable);
    R(sadw::kWearPlateAllowableCopy) = wear_plate_allowable;
    R(sadw::kBottomLimit) =
        sh.S > 0.0f && wear_plate_allowable > 0.0f ? std::min(sh.S, wear_plate_allowable) : sh.S;
    sh.theta = R(sadw::kContactAngle) * kPi / 180.0f;
    R(sadw::kAngleRadians) = sh.theta;
    R(sadw::kAngleDegrees) = sh.theta * kDegreesPerRadian;
    R(sadw::kShellLength) = sh.L;

    // 6. Pressure in the stress unit: psi, bar to N/mm2, kgf/cm2 to kgf/mm2.
    const float to_stress = g.unit_system == 2 ? 0.1f : g.unit_system == 3 ? 0.01f : 1.0f;
    sh.P = g.shell_side_pressure * to_stress;
    sh.Rm = (Do - sh.t) / 2.0f;
    R(sadw::kMeanRadius) = sh.Rm;
    const float reach = 1.56f * std::sqrt(std::max(sh.Rm * sh.t, 0.0f));
    const float span = std::min(sh.b + reach, 2.0f * g.saddle1_position);
    R(sadw::kWearPlateSpan) = span;
    R(sadw::kWearPlateWidth) = B_ROUND(span, 1.0f, g.unit_system > 1 ? 1.0f : 0.0625f);
    if (R(sadw::kWearPlateWidthGiven) > 0.0f) R(sadw::kWearPlateWidth) = R(sadw::kWearPlateWidthGiven);
    sh.theta1 = sh.theta + sh.theta / 12.0f;
    R(sadw::kWearPlateAngle) = sh.tr > 0.0f ? sh.theta1 * kDegreesPerRadian : 0.0f;

    // 7. The heads at the two ends. A shell cover closing the rear end is
    // judged with its own allowable stress and group.
    if (g.rear_head_kind == 7) take_head(2, g.shell_cover, cover, MATERIAL_RECORDS.covers(3));
    if (whole_number(R(sadw::kExchangerType)) == exch::kNoBundle) {
        take_head(1, g.end1, front, MATERIAL_RECORDS.covers(1));
        take_head(2, g.end2, rear, MATERIAL_RECORDS.covers(2));
    }

    // The wear plate counts with the ratio of its allowable stress to the
    // shell's, at most 1.
    R(sadw::kWearPlateRatio) = sh.S > 0.0f ? wear_plate_allowable / sh.S : 0.0f;

    // 8.
    for (int i = 1; i <= 2; ++i) check_saddle(sh, i);

    R(sadw::kShellAllowable125) = 1.25f * sh.S;
    R(sadw::kRingAllowable125) = 1.25f * R(sadw::kRingAllowable);
}
