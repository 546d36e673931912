// Stresses, stability and fatigue of a bellows candidate by ASME Section VIII
// Division 1 Appendix 26 (26-6 unreinforced, 26-7 reinforced U-shaped,
// 26-8 toroidal bellows).
#include "expansion_joints/bellows_stresses.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "expansion_joints/bellows_charts.h"

namespace {

namespace bw = bellows_word;

constexpr float kPi = 3.14159265f;

float& word(int w) { return COMPONENT_WORKAREA(w); }

// Unit system of the run as an index 0..2 (US customary, SI, metric kgf/mm2).
int unit_index() {
    const float units = UNIT_SYSTEM();
    if (units < 2.0f) return 0;
    if (units < 3.0f) return 1;
    return 2;
}

// Fatigue curves of Appendix 26 (26-6 and 26-8 unreinforced, 26-7
// reinforced) in psi, MPa and kgf/mm2: the threshold on Kg (Ebo/Eb) St that
// selects the pair (Ko, So), the endurance limit below which the life is
// taken as 10^6 cycles, and the pairs below and at or above the threshold.
struct FatigueCurve {
    float threshold;
    float endurance;
    float ko_below, so_below;
    float ko_above, so_above;
};
constexpr FatigueCurve kUnreinforcedCurve[3] = {
    {65000.0f, 37300.0f, 6700000.0f, 30600.0f, 5200000.0f, 38300.0f},
    {448.0f, 257.2f, 46200.0f, 211.0f, 35850.0f, 264.0f},
    {45.7f, 26.2f, 4711.0f, 21.5f, 3656.0f, 26.9f},
};
constexpr FatigueCurve kReinforcedCurve[3] = {
    {82200.0f, 47300.0f, 8500000.0f, 38800.0f, 6600000.0f, 48500.0f},
    {567.0f, 326.1f, 58605.0f, 267.5f, 45505.0f, 334.0f},
    {57.8f, 33.3f, 5976.0f, 27.3f, 4640.0f, 34.0f},
};
constexpr float kMillionCycles = 1000000.0f;

// Constant c of the reinforced-bellows height factor
// Cr = 0.3 - (100 / (c P^1.5 + 320))^2: 0.6 with P in psi (26-7), its
// equivalents with P in MPa and kgf/mm2.
constexpr float kCrConstant[3] = {0.6f, 1048.0f, 32185.0f};

// Toroidal collar span addend: 1.5 in, 38 mm.
constexpr float kCollarSpanAddend[3] = {1.5f, 38.0f, 38.0f};

// Allowable cycles from the fatigue curve: Nalw = (Ko / (Kg (Ebo/Eb) St - So))^2.
float allowable_cycles(const FatigueCurve& curve, float total_range) {
    const float kg = 1.0f;
    word(bw::kFatigueFactor) = kg;
    const float stress = kg * (word(bw::kRoomModulus) / word(bw::kModulus)) * total_range;
    word(bw::kFatigueStress) = stress;
    word(bw::kFatigueThreshold) = curve.threshold;
    word(bw::kEnduranceLimit) = curve.endurance;
    const bool below = stress < curve.threshold;
    const float ko = below ? curve.ko_below : curve.ko_above;
    const float so = below ? curve.so_below : curve.so_above;
    word(bw::kFatigueKo) = ko;
    word(bw::kFatigueSo) = so;
    float cycles = kMillionCycles;
    if (stress > curve.endurance) {
        const float ratio = ko / (stress - so);
        cycles = ratio * ratio;
    }
    word(bw::kAllowableCycles) = cycles;
    return cycles;
}

// Moment of inertia of one convolution about its neutral axis, and the
// equivalent thickness and diameter that go with it (Appendix 26).
void equivalent_section(float plies, float thinned, float height, float pitch, float poisson, float inside_diameter) {
    const float web = 2.0f * height - pitch;
    const float arm = height - 0.2f * pitch;
    const float inertia = plies * thinned * (web * web * web / 48.0f + 0.4f * pitch * arm * arm);
    word(bw::kInertia) = inertia;
    const float thickness = std::cbrt(12.0f * (1.0f - poisson * poisson) * inertia / pitch);
    word(bw::kEquivalentThickness) = thickness;
    word(bw::kEquivalentDiameter) = inside_diameter + height + 2.0f * thickness;
}

// The words of the pass's input, as the driver left them, and the candidate's
// own values.
struct PassInput {
    int units = 0, type = 0;
    float allowable = 0, eb = 0, er = 0, height = 0, t = 0, pressure = 0, pitch = 0, convolutions = 0;
    float movement = 0, yield_factored = 0, poisson = 0, group = 0, member_allowable = 0, collar_allowable = 0;
    float ec = 0, db = 0, rt = 0, k = 0, lt = 0;
    float n = 0, ri = 0, tc = 0, lc = 0;
    bool annealed = false, test = false;
};
// The words the pass reads as they stand, by the field that takes each.
constexpr std::pair<float PassInput::*, int> kInputWords[] = {
    {&PassInput::allowable, bw::kAllowable},
    {&PassInput::eb, bw::kModulus},
    {&PassInput::er, bw::kMemberModulus},
    {&PassInput::height, bw::kHeight},
    {&PassInput::t, bw::kPly},
    {&PassInput::pressure, bw::kPressure},
    {&PassInput::pitch, bw::kPitch},
    {&PassInput::convolutions, bw::kConvolutions},
    {&PassInput::yield_factored, bw::kYieldFactored},
    {&PassInput::poisson, bw::kPoisson},
    {&PassInput::group, bw::kMaterialGroup},
    {&PassInput::member_allowable, bw::kMemberAllowable},
    {&PassInput::collar_allowable, bw::kCollarAllowable},
    {&PassInput::ec, bw::kCollarModulus},
    {&PassInput::db, bw::kInsideDiameter},
    {&PassInput::rt, bw::kToroidalRadius},
    {&PassInput::k, bw::kTangentFactor},
    {&PassInput::lt, bw::kTangentLength},
};
PassInput pass_input(const BellowsCandidate& candidate) {
    PassInput in;
    in.units = unit_index();
    in.type = candidate.joint_type;
    for (const auto& [field, input_word] : kInputWords) in.*field = word(input_word);
    in.movement = std::fabs(word(bw::kMovement));
    word(bw::kMovementMagnitude) = in.movement;
    in.n = candidate.plies;
    in.ri = candidate.inner_radius;
    in.tc = candidate.collar_thickness;
    in.lc = candidate.collar_length;
    in.annealed = candidate.form == 2.0f;
    in.test = !candidate.thickness_fixed;
    return in;
}

// The common part's values the article of the type works with.
struct Common {
    float ar = 0, c = 0, cr = 0, dm = 0, tp = 0, area = 0, km = 0, dc = 0;
    float cp = 0, cf = 0, cd = 0;
};

// Weld and forming factors, all 1.
constexpr float kCwc = 1.0f;  // collar weld factor
constexpr float kCwr = 1.0f;  // reinforcing-member weld factor
constexpr float kKf = 1.0f;   // forming-method factor

// Common steps 1-9: member area, Cr, Dm, tp, A, the forming strain and Km,
// the collar diameter.
Common common_section(const PassInput& in, BellowsCandidate& candidate) {
    const bool u_shaped = in.type != bellows_type::kToroidal;
    const float n = in.n, t = in.t, db = in.db, height = in.height, ri = in.ri;
    Common m;
    word(bw::kCollarWeldFactor) = kCwc;
    word(bw::kMemberWeldFactor) = kCwr;
    word(bw::kFormingFactor) = kKf;

    // 1. Reinforcing member: a circular section unless its area is given.
    m.ar = kPi * candidate.member_radius * candidate.member_radius;
    word(bw::kMemberSectionArea) = m.ar;
    if (RAW_INPUT(in::kBellowsMemberArea) > 0.0f) {
        m.ar = RAW_INPUT(in::kBellowsMemberArea);
        word(bw::kGivenMemberArea) = m.ar;
    }
    word(bw::kMemberArea) = m.ar;

    // 2. Convolution height factor of reinforced bellows (26-7). The
    // pressure's magnitude is raised to 1.5: a vacuum design pressure has no
    // real power.
    m.c = kCrConstant[in.units];
    const float cr_term = 100.0f / (m.c * std::pow(std::fabs(in.pressure), 1.5f) + 320.0f);
    m.cr = 0.3f - cr_term * cr_term;
    word(bw::kHeightFactor) = m.cr;

    // 3.
    word(bw::kPitchRatio) = in.pitch / (2.2f * std::sqrt((db + height) * t));

    // 4-5. Mean diameter and the ply thinned by forming.
    m.dm = candidate.given_mean_diameter;
    if (!(m.dm > 0.0f))
        m.dm = u_shaped ? db + height + n * t : db + 2.0f * n * t + 4.0f * candidate.root_radius + 2.0f * in.rt;
    word(bw::kMeanDiameter) = m.dm;
    m.tp = t * std::sqrt(db / m.dm);
    word(bw::kThinnedPly) = m.tp;

    // 6. Metal area of one convolution.
    const float flank_x = in.pitch / 2.0f - 2.0f * ri;
    const float flank_y = height - 2.0f * ri;
    m.area = (2.0f * kPi * ri + 2.0f * std::sqrt(flank_x * flank_x + flank_y * flank_y)) * n * m.tp;
    word(bw::kConvolutionArea) = m.area;

    // 7-8. Forming strain and the strain-hardening factor of the meridional
    // allowable (Csm by material, Km = 1.5 Csm as formed).
    const float axial_log = std::log(1.0f + 2.0f * height / db);
    if (ri != 0.0f) candidate.radial_strain_log = std::log(1.0f + n * m.tp / (2.0f * ri));
    const float strain = std::sqrt(axial_log * axial_log + candidate.radial_strain_log * candidate.radial_strain_log);
    word(bw::kFormingStrain) = strain;
    const float x = kKf * strain;
    const float austenitic = 1.0f + 9.94f * x - 7.59f * x * x - 2.4f * x * x * x + 2.21f * x * x * x * x;
    const float nickel = 1.0f + 6.8f * x - 9.11f * x * x + 9.73f * x * x * x - 6.43f * x * x * x * x;
    word(bw::kAusteniticHardening) = austenitic;
    word(bw::kNickelHardening) = nickel;
    float csm = 1.0f;
    if (in.group >= 4.0f) csm = nickel;
    else if (in.group >= 3.0f) csm = austenitic;
    csm = std::clamp(csm, 1.0f, 2.0f);
    word(bw::kCsm) = csm;
    m.km = in.annealed ? 1.5f : 1.5f * csm;
    word(bw::kKm) = m.km;

    // 9.
    m.dc = in.tc != 0.0f ? db + 2.0f * n * t + in.tc : 0.0f;
    word(bw::kCollarDiameter) = m.dc;
    return m;
}

// Common step 10: shape coefficients of U-shaped convolutions; false when C1
// exceeds 1 with no given height (the pass repeats at w = q/2).
bool shape_coefficients(const PassInput& in, bool height_given, Common& m) {
    const float c1 = 2.0f * in.ri / in.height;
    word(bw::kC1) = c1;
    if (c1 > 1.0f && !height_given) return false;
    const float c2 = 1.82f * in.ri / std::sqrt(m.dm * m.tp);
    word(bw::kC2) = c2;
    B_BELCOEF(c1, m.cp, m.cf, m.cd, c2);
    word(bw::kCp) = m.cp;
    word(bw::kCf) = m.cf;
    word(bw::kCd) = m.cd;
    return true;
}

// Displacement stresses S5, S6 and the total stress range St of a U-shaped
// convolution working over the height h (w unreinforced, w - Cr q reinforced),
// the allowable cycles on the type's fatigue curve, and the meridional
// allowable Km S.
float u_shaped_fatigue_life(const PassInput& in, const Common& m, float h, float s3, float s4,
                            const FatigueCurve (&curve)[3]) {
    const float s5 = in.eb * m.tp * m.tp * in.movement / (2.0f * h * h * h * m.cf);
    const float s6 = 5.0f * in.eb * m.tp * in.movement / (3.0f * h * h * m.cd);
    const float st = 0.7f * (s3 + s4) + s5 + s6;
    word(bw::kDisplacementMembrane) = s5;
    word(bw::kDisplacementBending) = s6;
    word(bw::kTotalRange) = st;
    const float cycles = allowable_cycles(curve[in.units], st);
    word(bw::kMeridionalAllowable) = m.km * in.allowable;
    return cycles;
}

// Spring rate of a U-shaped convolution over the height h.
float u_shaped_spring_rate(const PassInput& in, const Common& m, float h) {
    const float ratio = m.tp / h;
    return kPi / (2.0f * (1.0f - in.poisson * in.poisson)) * (in.n / in.convolutions) * in.eb * m.dm * ratio *
           ratio * ratio / m.cf;
}

// Article 26-6, unreinforced U-shaped bellows (steps 1-10).
void unreinforced_bellows(const PassInput& in, const Common& m, BellowsPassResult& result) {
    const float db = in.db, nt = in.n * in.t, lt = in.lt, tc = in.tc, dc = m.dc, half_p = in.pressure / 2.0f;
    const float pressure = in.pressure, pitch = in.pitch, height = in.height, n = in.n, tp = m.tp;
    // 1. End tangent and collar circumferential stresses.
    const float h = nt * (db + nt) * lt * in.eb + tc * dc * in.lc * in.ec * in.k;
    const float s1 = (db + nt) * (db + nt) * lt * in.eb * in.k / h * half_p;
    const float s1c = dc * dc * lt * in.ec * in.k / h * half_p;
    word(bw::kTangentStress) = s1;
    word(bw::kCollarStress) = s1c;
    // 2.
    const float kb = u_shaped_spring_rate(in, m, height);
    word(bw::kLastSpringRate) = kb;
    // 3. Circumferential membrane at the end convolution and inside, and the
    // meridional membrane and bending stresses.
    const float s2e = (pitch * m.dm + lt * (db + nt)) / (m.area + n * tp * lt + tc * in.lc) * half_p;
    const float s2i = pitch * m.dm / m.area * half_p;
    const float s3 = height / (2.0f * n * tp) * pressure;
    const float s4 = 1.0f / (2.0f * n) * (height / tp) * (height / tp) * m.cp * pressure;
    word(bw::kHoopEndStress) = s2e;
    word(bw::kHoopInnerStress) = s2i;
    word(bw::kMeridionalMembrane) = s3;
    word(bw::kMeridionalBending) = s4;
    word(bw::kMeridionalSum) = std::fabs(s3) + std::fabs(s4);
    // 4-5. Column and in-plane instability.
    word(bw::kColumnParameter) =
        std::sqrt(4.72f * in.convolutions * kb * pitch * pitch / (in.yield_factored * db * m.area));
    word(bw::kColumnRatio) = in.convolutions * pitch / db;
    const float psc = 0.34f * kPi * kb / (in.convolutions * pitch);
    word(bw::kColumnPressure) = psc;
    const float delta = s4 / (3.0f * s2i);
    const float d2 = delta * delta;
    const float alpha = 1.0f + 2.0f * d2 + std::sqrt(1.0f - 2.0f * d2 + 4.0f * d2 * d2);
    word(bw::kDelta) = delta;
    word(bw::kAlpha) = alpha;
    const float psi = (kPi - 2.0f) * m.area * in.yield_factored / (m.dm * pitch * std::sqrt(alpha));
    word(bw::kInPlanePressure) = psi;
    // 6-8. Displacement stresses, the total stress range and fatigue.
    result.unreinforced_cycles = u_shaped_fatigue_life(in, m, height, s3, s4, kUnreinforcedCurve);
    // 9.
    if (in.test) {
        const float s = in.allowable;
        result.failed = std::fabs(s1) > s || std::fabs(s1c) > kCwc * in.collar_allowable || std::fabs(s2e) > s ||
                        std::fabs(s2i) > s || std::fabs(s3) + std::fabs(s4) > m.km * s || psc < pressure ||
                        psi < pressure;
    }
    // 10.
    word(bw::kSpringRate) = kb;
    word(bw::kSpringRateCopy) = kb;
    equivalent_section(n, tp, height, pitch, in.poisson, db);
}

// Article 26-7, reinforced U-shaped bellows (steps 1-12): the reinforcing
// members carry part of the hoop load by the area-stiffness ratio R.
void reinforced_bellows(const PassInput& in, const Common& m, float stress_length, BellowsPassResult& result) {
    const float db = in.db, nt = in.n * in.t, dc = m.dc, half_p = in.pressure / 2.0f;
    const float pressure = in.pressure, pitch = in.pitch, height = in.height, n = in.n, tp = m.tp;
    // 1-2.
    const float r = m.area * in.eb / (m.ar * in.er);
    word(bw::kAreaRatio) = r;
    word(bw::kAreaRatioCopy) = r;
    float ac = 0.0f;
    if (RAW_INPUT(in::kBellowsCollarArea) > 0.0f) ac = RAW_INPUT(in::kBellowsCollarArea);
    else if (in.tc > 0.0f && in.lc > 0.0f) ac = in.tc * in.lc;
    word(bw::kCollarArea) = ac;
    word(bw::kReinforcedCollarArea) = ac;
    // 3.
    const float ld = stress_length;
    const float h = (nt * in.lt + m.area / 2.0f) * (db + nt) * in.eb + ac * dc * in.ec;
    const float s1 = (db + nt) * (db + nt) * ld * in.eb / h * half_p;
    const float s1c = dc * dc * ld * in.ec / h * half_p;
    word(bw::kTangentStress) = s1;
    word(bw::kCollarStress) = s1c;
    // 4.
    word(bw::kHeightConstant) = m.c;
    const float force = pressure * m.dm * pitch;
    word(bw::kPressureForce) = force;
    const float s2 = force / (2.0f * m.area) * r / (r + 1.0f);
    word(bw::kHoopStress) = s2;
    word(bw::kHeightFactorCopy) = m.cr;
    // 11. The reinforced convolution works over the height w - Cr q; a
    // height that leaves nothing is repeated at w = 2 Cr q.
    const float hr = height - m.cr * pitch;
    if (hr <= 0.0f) {
        result.outcome = BellowsPassOutcome::kReinforcedHeight;
        result.repeat_height = 2.0f * m.cr * pitch;
        return;
    }
    // 5-6.
    const float kb = u_shaped_spring_rate(in, m, hr);
    word(bw::kLastSpringRate) = kb;
    const float s3 = 0.85f * hr / (2.0f * n * tp) * pressure;
    const float s4 = 0.85f / (2.0f * n) * (hr / tp) * (hr / tp) * m.cp * pressure;
    word(bw::kMeridionalMembrane) = s3;
    word(bw::kMeridionalBending) = s4;
    word(bw::kMeridionalSum) = std::fabs(s3) + std::fabs(s4);
    const float s2m = force / (2.0f * m.ar) * 1.0f / (r + 1.0f);
    word(bw::kMemberStress) = s2m;
    // 7.
    const float psc = 0.3f * kPi * kb / (in.convolutions * pitch);
    word(bw::kColumnPressure) = psc;
    // 8-10.
    result.reinforced_cycles = u_shaped_fatigue_life(in, m, hr, s3, s4, kReinforcedCurve);
    // 11.
    if (in.test) {
        const float s = in.allowable;
        result.failed = std::fabs(s1) > s || std::fabs(s1c) > kCwc * in.collar_allowable || std::fabs(s2) > s ||
                        std::fabs(s3) + std::fabs(s4) > m.km * s || psc < pressure ||
                        (in.member_allowable > 0.0f && std::fabs(s2m) > kCwr * in.member_allowable);
    }
    // 12.
    word(bw::kReinforcedSpringRate) = kb;
    word(bw::kReinforcedSpringRateCopy) = kb;
    equivalent_section(n, tp, height, pitch, in.poisson, db);
}

// Article 26-8, toroidal bellows held by reinforcing rings and end collars
// (steps 1-13).
void toroidal_bellows(const PassInput& in, const Common& m, const BellowsCandidate& candidate,
                      BellowsPassResult& result) {
    const float db = in.db, nt = in.n * in.t, dc = m.dc, tc = in.tc, rt = in.rt, half_p = in.pressure / 2.0f;
    const float pressure = in.pressure, pitch = in.pitch, n = in.n, tp = m.tp, dm = m.dm;
    // 1.
    const float r = m.area * in.eb / (m.ar * in.er);
    word(bw::kAreaRatio) = r;
    word(bw::kAreaRatioCopy) = r;
    // 2-4.
    float span = candidate.given_collar_span;
    if (!(span > 0.0f)) span = 2.0f * rt * in.convolutions + kCollarSpanAddend[in.units];
    word(bw::kToroidalCollarSpan) = span;
    const float ld = candidate.stress_length;
    word(bw::kStressLength) = ld;
    float ac = (span - rt) * tc;
    if (RAW_INPUT(in::kBellowsCollarArea) > 0.0f) ac = RAW_INPUT(in::kBellowsCollarArea);
    word(bw::kCollarArea) = ac;
    float lrt = RAW_INPUT(in::kBellowsTangentLength);
    if (lrt == 0.0f) lrt = pitch - rt;
    word(bw::kRingLength) = lrt;
    float art = RAW_INPUT(in::kBellowsTangentArea);
    if (art == 0.0f) art = lrt * tc;
    word(bw::kRingArea) = art;
    const float lg = pitch - (lrt + 2.0f * nt) + in.movement;
    word(bw::kGap) = lg;
    word(bw::kThreeQuarterRadius) = 0.75f * rt;
    // 5-6.
    const float s1 = (db + nt) * (db + nt) * ld * in.eb / (dc * in.ec * ac) * half_p;
    const float s1c = dc * ld / ac * half_p;
    word(bw::kTangentStress) = s1;
    word(bw::kCollarStress) = s1c;
    const float s2 = rt / (2.0f * n * tp) * pressure;
    const float s3 = rt / (n * tp) * (dm - rt) / (dm - 2.0f * rt) * pressure;
    word(bw::kHoopStress) = s2;
    word(bw::kMeridionalMembrane) = s3;
    // 7. Reinforcing-ring stress over the effective ring length.
    const float root = std::sqrt(dc * tc);
    const float lr = root / 3.0f;
    const float ring_limit = 2.0f / 3.0f * root;
    word(bw::kRingLimit) = ring_limit;
    const float ring = lrt <= ring_limit ? dc * (lrt + lg + 2.0f * nt) / (2.0f * art) * pressure
                                         : dc * (lr + 0.5f * lg + nt) / (2.0f * m.ar) * pressure;
    word(bw::kRingStress) = ring;
    // 8.
    const float xt = 6.61f * rt * rt / (dm * tp);
    word(bw::kToroidalAbscissa) = xt;
    word(bw::kToroidalAbscissaCopy) = xt;
    float b1 = 0.0f, b2 = 0.0f, b3 = 0.0f;
    B_BELTAB(xt, b1, b2, b3);
    word(bw::kB1) = b1;
    word(bw::kB2) = b2;
    word(bw::kB3) = b3;
    // 9.
    const float ratio = tp / rt;
    const float kb = 1.0f / (12.0f * (1.0f - in.poisson * in.poisson)) * (n / in.convolutions) * in.eb * dm * ratio *
                     ratio * ratio * b3;
    word(bw::kLastSpringRate) = kb;
    const float psc = 0.15f * kPi * kb / (in.convolutions * rt);
    word(bw::kColumnPressure) = psc;
    // 10-11.
    const float s5 = in.eb * tp * tp * b1 * in.movement / (34.3f * rt * rt * rt);
    const float s6 = in.eb * tp * b2 * in.movement / (5.72f * rt * rt);
    const float st = 3.0f * s3 + s5 + s6;
    word(bw::kDisplacementMembrane) = s5;
    word(bw::kDisplacementBending) = s6;
    word(bw::kTotalRange) = st;
    result.unreinforced_cycles = allowable_cycles(kUnreinforcedCurve[in.units], st);
    word(bw::kMeridionalAllowable) = m.km * in.allowable;
    // 12.
    if (in.test) {
        const float s = in.allowable;
        result.failed = std::fabs(s1) > s || std::fabs(s1c) > kCwc * in.collar_allowable || std::fabs(s2) > s ||
                        std::fabs(s3) > s || psc < pressure || std::fabs(ring) > kCwr * in.member_allowable;
    }
    // 13.
    word(bw::kSpringRate) = kb;
    word(bw::kSpringRateCopy) = kb;
}

}  // namespace

BellowsPassResult bellows_analysis_pass(BellowsCandidate& candidate) {
    BellowsPassResult result;
    const PassInput in = pass_input(candidate);
    Common m = common_section(in, candidate);                      // common 1-9
    if (in.type != bellows_type::kToroidal && !shape_coefficients(in, candidate.height_given, m)) {  // 10
        result.outcome = BellowsPassOutcome::kHalfPitchHeight;
        result.repeat_height = in.pitch / 2.0f;
        return result;
    }
    if (in.type == bellows_type::kUnreinforced) unreinforced_bellows(in, m, result);                  // 26-6
    else if (in.type == bellows_type::kReinforced) reinforced_bellows(in, m, candidate.stress_length, result);  // 26-7
    else if (in.type == bellows_type::kToroidal) toroidal_bellows(in, m, candidate, result);          // 26-8
    return result;
}
