// One load case of the floating-head tubesheet analysis (ASME VIII-1
// UHX-14.5, VIII-2 4.18.8): effective plate constants, shell and channel
// coefficients, the plate flexibility from the Kelvin functions, tubesheet
// bending and shear, tube stresses and buckling, and the shell and channel
// stresses at the joint with their simplified elastic-plastic reduction
// (UHX-14.6). The steps run in the order floating_evaluation.h lists them.
// Working values go to the numbered words of COMPONENT_RECORD the report
// pages read (common/floating_tubesheet_section.h), per-case results to
// FLOATING_TUBESHEET_RESULTS.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/conical_channel_results.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "tubesheets/asme/floating_evaluation.h"
#include "tubesheets/asme/floating_setup.h"
#include "tubesheets/asme/kelvin_functions.h"
#include "tubesheets/asme/perforated_plate.h"
#include "tubesheets/asme/tubesheet_temperature.h"
#include "tubesheets/shared/fixed_shared_values.h"

namespace {

constexpr float kPi = 3.1415927f;

FloatingAnalysisWork& work() { return UHXFLT_WORK; }
float& rec(int word) { return COMPONENT_RECORD(word); }
float& result(int array, std::int64_t load_case) { return FTR(array, 1, UHXFLT_WORK.side, load_case); }
// A value of the shell and of the channel, each into its record word and its
// case table of case k.
struct SideWords {
    int shell_word, channel_word, shell_table, channel_table;
};
void record_sides(const SideWords& to, float shell, float channel, std::int64_t k) {
    rec(to.shell_word) = shell;
    rec(to.channel_word) = channel;
    result(to.shell_table, k) = shell;
    result(to.channel_table, k) = channel;
}

// (The letters are a literal, so that the test is unrolled into compares.)
template <std::size_t N>
bool in(char letter, const char (&letters)[N]) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (letters[i] == letter) return true;
    return false;
}

// Kelvin functions at one argument.
struct Kelvin {
    float ber, bei, berp, beip;
};
Kelvin kelvin(float x) {
    // The four series summed side by side: the values of B_BER, B_BEI,
    // B_BERP and B_BEIP, rounded to single precision as they return them.
    double ber = 0.0, bei = 0.0, berp = 0.0, beip = 0.0;
    kelvin_four(x, ber, bei, berp, beip);
    return {static_cast<float>(ber), static_cast<float>(bei), static_cast<float>(berp), static_cast<float>(beip)};
}

// The Kelvin values at the points of the peak searches of this run, by the
// bits of x: the searches of the cases of one plate start from the same
// interval and often go the same way. Held in a table of places probed one
// after the next from the bits' hash, each place stamped with the round of
// the memory it was filled in: the run reset, and a table half full, start a
// new round, so that nothing is freed or cleared place by place. The points
// met again are mostly those of the last few plates: a small table (96 kB)
// finds nearly all of them and is cheaper to bring into memory than one that
// keeps every point of a run.
struct KeptPoint {
    std::uint32_t bits = 0;
    std::uint32_t round = 0;  // 0: never filled
    Kelvin k{};
};
struct KeptPoints {
    static constexpr std::size_t kPlaces = 1 << 12;
    static constexpr std::size_t kMaxKept = kPlaces / 2;
    std::vector<KeptPoint> places;  // made at the first search
    std::uint32_t round = 1;
    std::size_t kept = 0;
    void start_afresh() {
        kept = 0;
        if (++round == 0) {  // the stamps wrapped: every place is emptied once
            std::fill(places.begin(), places.end(), KeptPoint{});
            round = 1;
        }
    }
};
KeptPoints g_kept_points;
const RunReset reset_kept_points{[] { g_kept_points.start_afresh(); }};

Kelvin kept_kelvin(float x) {
    KeptPoints& kp = g_kept_points;
    if (kp.places.empty()) kp.places.resize(KeptPoints::kPlaces);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    constexpr std::size_t kMask = KeptPoints::kPlaces - 1;
    std::size_t at = static_cast<std::size_t>((bits * 0x9E3779B1u) >> 16) & kMask;
    for (;; at = (at + 1) & kMask) {
        KeptPoint& p = kp.places[at];
        if (p.round != kp.round) break;
        if (p.bits == bits) return p.k;
    }
    if (kp.kept >= KeptPoints::kMaxKept) {
        kp.start_afresh();
        at = static_cast<std::size_t>((bits * 0x9E3779B1u) >> 16) & kMask;
    }
    const Kelvin k = kelvin(x);
    kp.places[at] = {bits, kp.round, k};
    ++kp.kept;
    return k;
}

// The Kelvin functions at the stations of the plate scan depend on Xa alone,
// and the cases of a trial thickness scan with the same Xa: the scans of this
// run are kept by the bits of Xa (a few dozen at most), and forgotten by the
// run reset.
using StationKelvin = std::array<Kelvin, kFloatingStations>;

// Fm(x) = (Qm(x) + Q3 Qv(x)) / 2 at one radius x of the plate (UHX-14.5.6),
// with the Kelvin functions at x: here qm names the term that multiplies Q3
// and qv the one that stands alone, as the record keeps them.
struct FmTerms {
    float psi1x = 0, psi2x = 0, qm = 0, qv = 0, fm = 0;
};
// A station's terms before Q3, with Z_d(x) and Z_w(x): what they make with
// nu*, psi_1, psi_2 and Z_a of the plate is the same for every case of it.
struct StationTerms {
    float x = 0;  // the station, i Xa / 50
    FmTerms fm;
    float zdx = 0, zwx = 0;
};
struct KeptStations {
    std::uint32_t xa_bits = 0;
    StationKelvin k{};
    // The terms for the plate values asked for last, by their bits.
    bool has_terms = false;
    std::array<std::uint32_t, 4> plate_bits{};
    std::array<StationTerms, kFloatingStations> terms{};
};
std::vector<KeptStations> g_kept_stations;
const RunReset reset_kept_stations{[] { std::vector<KeptStations>().swap(g_kept_stations); }};
constexpr std::size_t kMaxKeptStations = 64;

KeptStations& station_kelvin(float xa) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &xa, sizeof bits);
    for (KeptStations& kept : g_kept_stations)
        if (kept.xa_bits == bits) return kept;
    if (g_kept_stations.size() >= kMaxKeptStations) g_kept_stations.clear();
    g_kept_stations.reserve(kMaxKeptStations);  // no copying as it grows
    KeptStations kept;
    kept.xa_bits = bits;
    for (int i = 1; i <= kFloatingStations; ++i) {
        const float x = static_cast<float>(i) * xa / static_cast<float>(kFloatingStations);
        kept.k[static_cast<std::size_t>(i - 1)] = kelvin(x);
    }
    g_kept_stations.push_back(kept);
    return g_kept_stations.back();
}

// A check that fails: with a given thickness only the marker, else FAIL.
void failed(int check, std::int64_t k, bool fails) {
    FloatingAnalysisWork& w = work();
    if (!fails) {
        w.fail(check, k) = 0;
    } else if (w.given_thickness > 0.0f) {
        w.given_failure = 1.0f;
    } else {
        w.fail(check, k) = 1;
    }
}

struct CasePressures {
    float ps = 0, pt = 0;
};

// The rim of the joint: radii and their ratios to a_o, and the tube area
// fractions x_s, x_t.
struct JointRim {
    float as = 0, ac = 0, rho_s = 0, rho_c = 0, xs = 0, xt = 0;
};

// What steps 1 to 6 fix for every pass of the case.
struct FloatingCase {
    std::int64_t k = 0;
    char letter = ' ';
    bool front = false, operating = false, band = false, cone = false;
    float h = 0;
    CasePressures pressure;
    const FloatingProperties* p = nullptr;
    float dt = 0, tt = 0, pitch = 0, Do = 0, nt = 0, ao = 0;
    UhxEffectiveLigament ligament;
    float dc = 0, ds = 0;
    JointRim rim;
    float ts = 0, tc = 0, nu_s = 0, nu_c = 0, nu = 0, ct = 0, alpha = 0, k_limit = 0;
};

// 1. Markers and the elastic-plastic factors.
void start_case_markers() {
    FloatingAnalysisWork& w = work();
    w.given_failure = 0.0f;
    if (w.simply_supported_option != 2.0f) w.shell_repetition = w.channel_repetition = 0;
    rec(fts::kShellFactor) = rec(fts::kChannelFactor) = 1.0f;
}

// 2. Case pressures (the table of UHX-14.4): cases 1 and 5 shell side at its
// minimum, 2 and 6 tube side at its minimum, 3 and 7 both at design, 4 and 8
// both at their minimum; operating cases from the user's tables with input
// item 1661 = 2.
CasePressures case_pressures(std::int64_t k) {
    const FloatingAnalysisWork& w = work();
    const std::int64_t base = k > 4 ? k - 4 : k;
    CasePressures c;
    c.ps = (base == 1 || base == 4) ? w.shell_pressure_min : w.shell_pressure_design;
    c.pt = (base == 2 || base == 4) ? w.tube_pressure_min : w.tube_pressure_design;
    if (k > 4 && RAW_INPUT(in::kUserLoadCases) == 2.0f) {
        c.ps = TUBE_JOINT_DATA_BLOCK.operating_shell_pressure(k - 4);
        c.pt = TUBE_JOINT_DATA_BLOCK.operating_tube_pressure(k - 4);
    }
    result(ftr::kShellPressure, k) = c.ps;
    result(ftr::kTubePressure, k) = c.pt;
    return c;
}

// 3. Properties of the case: the operating set from case 5 on (from case 9,
// that is never, with input item 156 = 2).
const FloatingProperties& case_properties(std::int64_t k, bool band) {
    const FloatingAnalysisWork& w = work();
    const FloatingProperties& p = (k > (RAW_INPUT(in::kDesignMaterialProperties) == 2.0f ? 8 : 4)) ? w.operating : w.design;
    rec(fts::kTubesheetModulus) = p.tubesheet_modulus;
    rec(fts::kTubeAllowableCase) = p.tube_allowable;
    rec(fts::kTubesheetAllowableCase) = p.tubesheet_allowable;
    rec(fts::kShellModulus) = p.shell_modulus;
    rec(band ? fts::kBandModulus : fts::kShellOwnModulus) = p.shell_modulus;
    rec(fts::kChannelModulus) = p.channel_modulus;
    rec(fts::kShellAllowableCase) = p.shell_allowable;
    rec(band ? fts::kBandAllowable : fts::kShellOwnAllowable) = p.shell_allowable;
    rec(fts::kChannelAllowableCase) = p.channel_allowable;
    rec(fts::kShearAllowable) = p.shear_limit;
    rec(fts::kTubeModulusCase) = p.tube_modulus;
    return p;
}

// 4. Expanded length of the tubes in the plate: its ratio rho.
float expansion_ratio(float h) {
    float rho = 0.0f, expanded = 0.0f;
    B_TSALLOW(rho, ZARR17(comp::kTubes), h, expanded);
    rec(fts::kExpansionRatio) = rho;
    rec(fts::kExpandedLength) = expanded;
    rec(fts::kGivenExpansionRatio) = ZARR17(comp::kTubes);
    return rho;
}

// 5. Effective hole diameter, pitch and ligament efficiency (UHX-11.5.1).
UhxEffectiveLigament case_ligament(const FloatingCase& c, float rho) {
    const FloatingProperties& p = *c.p;
    const UhxEffectiveLigament l =
        uhx_effective_ligament(c.dt, c.tt, p.tube_modulus_at_t / p.tubesheet_modulus,
                               p.tube_allowable_at_t / p.tubesheet_allowable, rho, c.pitch, rec(fts::kLaneAreaUsed), c.Do);
    rec(fts::kDStar) = l.d_star;
    rec(fts::kRo) = (c.Do - c.dt) / 2.0f;
    rec(fts::kAo) = c.ao;
    rec(fts::kPStar) = l.p_star;
    rec(fts::kMuStar) = l.mu_star;
    return l;
}

// 6. Rim radii of the joint by configuration.
JointRim joint_rim(const FloatingCase& c) {
    const char letter = c.letter;
    JointRim r;
    r.ac = work().channel_gasket / 2.0f;
    if (in(letter, "aefA")) r.ac = c.dc / 2.0f;
    if (letter == 'D') r.ac = rec(fts::kOutsideDiameter) / 2.0f;
    r.as = work().shell_gasket / 2.0f;
    if (in(letter, "ab")) r.as = c.ds / 2.0f;
    if (in(letter, "ABCD")) r.as = r.ac;
    rec(fts::kAs) = r.as;
    rec(fts::kAc) = r.ac;
    r.rho_s = r.as / c.ao;
    r.rho_c = r.ac / c.ao;
    rec(fts::kRhoS) = r.rho_s;
    rec(fts::kRhoC) = r.rho_c;
    const float ao = c.ao, nt = c.nt, dt = c.dt, tt = c.tt;
    r.xs = 1.0f - nt * (dt / (2.0f * ao)) * (dt / (2.0f * ao));
    r.xt = 1.0f - nt * ((dt - 2.0f * tt) / (2.0f * ao)) * ((dt - 2.0f * tt) / (2.0f * ao));
    rec(fts::kXs) = r.xs;
    rec(fts::kXt) = r.xt;
    return r;
}

// The walls and Poisson's ratios of the case, and the cone.
void joint_walls(FloatingCase& c) {
    const FloatingAnalysisWork& w = work();
    const FloatingProperties& p = *c.p;
    c.ts = rec(fts::kShellThickness);
    c.tc = w.channel_thickness;
    c.nu_s = p.shell_poisson;
    c.nu_c = p.channel_poisson;
    c.nu = p.tubesheet_poisson;
    rec(fts::kShellPoisson) = c.nu_s;
    rec(fts::kChannelPoisson) = c.nu_c;
    rec(fts::kTubePoisson) = p.tube_poisson;
    rec(fts::kTubesheetPoisson) = c.nu;
    c.ct = w.tube_side_corrosion;
    c.cone = w.cone != 0;
    c.alpha = w.cone_angle * kPi / 180.0f;
    c.k_limit = rec(fts::kOperatingLimitFactor);
}

// 7. Elastic-plastic factors and the reduced moduli of the pass.
struct PassModuli {
    float facts = 1, factc = 1, es_star = 0, ec_star = 0;
};
PassModuli pass_moduli(const FloatingCase& c) {
    PassModuli m;
    m.facts = std::fmin(rec(fts::kShellFactor), 1.0f);
    m.factc = std::fmin(rec(fts::kChannelFactor), 1.0f);
    m.es_star = c.p->shell_modulus * m.facts;
    m.ec_star = c.p->channel_modulus * m.factc;
    record_sides({fts::kShellFactor, fts::kChannelFactor, ftr::kShellFactor, ftr::kChannelFactor}, m.facts, m.factc,
                 c.k);
    record_sides({fts::kShellModulusStar, fts::kChannelModulusStar, ftr::kShellModulusStar, ftr::kChannelModulusStar},
                 m.es_star, m.ec_star, c.k);
    return m;
}

// 8. Tube length L between the inner faces.
float tube_length(const FloatingCase& c) {
    const FloatingAnalysisWork& w = work();
    const float cl = c.front ? ZDIMG(comp::kTubeProjections) : ZDIMI(comp::kTubeProjections);
    rec(fts::kCl) = cl;
    const float L = w.tube_length - 2.0f * c.h - 2.0f * c.ct - 2.0f * cl;
    rec(fts::kL) = L;
    // Xa (UHX-14.5.4) takes the fourth root of 1/L: a tube length shorter
    // than both tubesheets leaves the analysis without numbers, and the
    // message names the input that did it.
    if (!(L > 0.0f))
        B_MESSAG(msg::kTubeShorterThanTubesheets, msg::kError, 0, 0, 0, static_cast<float>(in::kTubeLength), L, 0.0f,
                 0.0f);
    rec(fts::kTubeSpan) = w.tube_length - 2.0f * c.ct - 2.0f * cl;
    return L;
}

// 11. Conical channel (UHX-14.5.3 with the cone of UHX-13.5 Table UHX-13.4
// form): the q terms, Qc, and the channel's lambda and delta they replace.
struct ConeTerms {
    float q1 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, qc = 0;
};
ConeTerms conical_channel_terms(const FloatingCase& c, UhxCylinderCoefficients& channel) {
    ConeTerms q;
    if (!c.cone) return q;
    const float h = c.h, dc = c.dc, tc = c.tc, Ec = c.p->channel_modulus, nu_c = c.nu_c;
    const float beta_c = channel.beta, kc = channel.k;
    const float root = std::sqrt(std::sin(c.alpha));
    const float ta = std::tan(c.alpha), ca = std::cos(c.alpha);
    q.q1 = 3.0f - 2.0f * root / (beta_c * dc);
    q.q2 = ta / q.q1;
    q.q3 = root / q.q1;
    q.q4 = ta * ta / (q.q1 * root);
    q.q5 = ta * (2.0f * root / (beta_c * dc) - 1.0f) / q.q1;
    channel.lambda = 6.0f * dc / (h * h * h) * kc *
                     (q.q3 + h * beta_c * (q.q2 + q.q5) / 2.0f + h * h * beta_c * beta_c * q.q4 / 2.0f);
    const float r_prime = dc + tc / ca;
    channel.delta = (1.0f - nu_c / 2.0f) * r_prime * r_prime / (4.0f * Ec * tc * ca) -
                    r_prime * ca / (4.0f * kc * beta_c * beta_c * root);
    q.qc = (3.0f * ta / (4.0f * Ec * tc * ca) - 1.0f / (4.0f * kc * beta_c)) * r_prime;
    CONICAL_CHANNEL_RESULTS(ccr::kQ1, kFloatingConeSlot) = q.q1;
    CONICAL_CHANNEL_RESULTS(ccr::kQ2, kFloatingConeSlot) = q.q2;
    CONICAL_CHANNEL_RESULTS(ccr::kQ3, kFloatingConeSlot) = q.q3;
    CONICAL_CHANNEL_RESULTS(ccr::kQ4, kFloatingConeSlot) = q.q4;
    CONICAL_CHANNEL_RESULTS(ccr::kQ5, kFloatingConeSlot) = q.q5;
    CONICAL_CHANNEL_RESULTS(ccr::kQc, kFloatingConeSlot) = q.qc;
    return q;
}

// 12. Gasketed sides, and sides taken as simply supported, carry no
// stiffness.
struct JointSides {
    UhxCylinderCoefficients shell, channel;
};
JointSides joint_sides(const FloatingCase& c, JointSides s) {
    const FloatingAnalysisWork& w = work();
    const char letter = c.letter;
    const bool no_shell = in(letter, "defABCD") || (w.shell_simply_supported && w.shell_repetition);
    const bool no_channel = in(letter, "bcdBCD") || (w.channel_simply_supported && w.channel_repetition);
    if (no_shell) s.shell = {};
    if (no_channel) s.channel = {};
    rec(fts::kBetaS) = s.shell.beta;
    rec(fts::kKs) = s.shell.k;
    rec(fts::kLambdaS) = s.shell.lambda;
    rec(fts::kDeltaS) = s.shell.delta;
    rec(fts::kBetaC) = s.channel.beta;
    rec(fts::kKc) = s.channel.k;
    rec(fts::kLambdaC) = s.channel.lambda;
    rec(fts::kDeltaC) = s.channel.delta;
    result(ftr::kShellKs, c.k) = s.shell.k;
    result(ftr::kChannelKc, c.k) = s.channel.k;
    result(ftr::kShellLambda, c.k) = s.shell.lambda;
    result(ftr::kChannelLambda, c.k) = s.channel.lambda;
    FTR(ftr::kShellDelta, 1, w.side, 1) = s.shell.delta;
    FTR(ftr::kChannelDelta, 1, w.side, 1) = s.channel.delta;
    return s;
}

// 13. Effective elastic constants of the perforated plate (UHX-11.5.2).
struct PlateConstants {
    float nu_star = 0, e_star = 0;
};
PlateConstants perforated_plate_constants(const FloatingCase& c) {
    std::int64_t first_call = 1;
    float ratio = 0.0f, nu_star = 0.0f, hp = 0.0f;
    B_TSRATHP(c.ligament.mu_star, c.h, c.pitch, ZDIMC(comp::kTubes), first_call, ratio, nu_star, hp);
    rec(fts::kElasticRatio) = ratio;
    rec(fts::kPoissonStar) = nu_star;
    rec(fts::kHOverP) = hp;
    const float E = c.p->tubesheet_modulus, nu = c.nu;
    const float e_star = E * ratio;
    rec(fts::kPoissonTerm) = ratio * (1.0f - nu * nu) / (1.0f - nu_star * nu_star);
    rec(fts::kEStar) = e_star;
    return {nu_star, e_star};
}

// 14. Plate parameter Xa, diameter ratio K and the flexibility F
// (UHX-14.5.4), with the rim term of the report.
struct PlateFlexibility {
    float xa = 0, phi = 0;
};
PlateFlexibility plate_flexibility(const FloatingCase& c, const PassModuli& m, const JointSides& s,
                                   const PlateConstants& plate, float L) {
    const float h = c.h, E = c.p->tubesheet_modulus, ts = c.ts, tc = c.tc, as = c.rim.as, ac = c.rim.ac;
    const float nu_star = plate.nu_star, e_star = plate.e_star;
    const float xa = uhx14_xa(nu_star, c.nt, c.p->tube_modulus, c.tt, c.dt, c.ao, e_star, L, h);
    rec(fts::kXa) = xa;
    const float K = rec(fts::kOutsideDiameter) / c.Do;
    rec(fts::kK) = K;
    const float F = uhx14_flexibility(nu_star, e_star, s.shell.lambda, s.channel.lambda, E, K);
    rec(fts::kF) = F;
    const float beta_s = s.shell.beta, beta_c = s.channel.beta, nu_s = c.nu_s, nu_c = c.nu_c;
    const float rim =
        2.0f / (E * h * h * h) *
        (beta_s * ts * ts * ts * m.es_star * as * (1.0f + h * beta_s + h * h * beta_s * beta_s / 2.0f) /
             (1.0f - nu_s * nu_s) +
         beta_c * tc * tc * tc * m.ec_star * ac * (1.0f + h * beta_c + h * h * beta_c * beta_c / 2.0f) /
             (1.0f - nu_c * nu_c));
    rec(fts::kRimTerm) = rim;
    const float phi = (1.0f + nu_star) * F;
    rec(fts::kPhi) = phi;
    result(ftr::kRimTerm, c.k) = rim;
    result(ftr::kPhi, c.k) = phi;
    result(ftr::kF, c.k) = F;
    return {xa, phi};
}

// 15. Rotation terms divided by ao^2, for the report.
void record_rotation_ratios(const FloatingCase& c, const JointSides& s) {
    const float rho_s = c.rim.rho_s, rho_c = c.rim.rho_c, h = c.h;
    const float beta_s = s.shell.beta, beta_c = s.channel.beta, ts = c.ts, tc = c.tc;
    const float nu_s = c.nu_s, nu_c = c.nu_c;
    const float omega_s_ratio = rho_s * rho_s * rho_s * beta_s * beta_s * ts * ts * (1.0f + beta_s * h) *
                                (1.0f - nu_s / 2.0f) / (6.0f * (1.0f - nu_s * nu_s));
    const float omega_c_ratio = rho_c * rho_c * rho_c * beta_c * beta_c * tc * tc * (1.0f + beta_c * h) *
                                (1.0f - nu_c / 2.0f) / (6.0f * (1.0f - nu_c * nu_c));
    rec(fts::kOmegaSRatio) = omega_s_ratio;
    rec(fts::kOmegaSStarRatio) = (rho_s * rho_s - 1.0f) * (rho_s - 1.0f) / 4.0f - omega_s_ratio;
    rec(fts::kOmegaCRatio) = omega_c_ratio;
    rec(fts::kOmegaCStarRatio) = (rho_c * rho_c + 1.0f) * (rho_c - 1.0f) / 4.0f - (rho_s - 1.0f) / 2.0f - omega_c_ratio;
}

// 16. Kelvin functions and Psi_1, Psi_2 at Xa.
struct PlateKelvin {
    Kelvin ka{};
    float psi1 = 0, psi2 = 0;
};
PlateKelvin plate_kelvin(float xa, float nu_star) {
    PlateKelvin pk;
    pk.ka = kept_kelvin(xa);  // the cases of a plate ask at the same Xa
    pk.psi1 = pk.ka.bei + (1.0f - nu_star) / xa * pk.ka.berp;
    pk.psi2 = pk.ka.ber - (1.0f - nu_star) / xa * pk.ka.beip;
    rec(fts::kPsi1Xa) = pk.psi1;
    rec(fts::kPsi2Xa) = pk.psi2;
    return pk;
}

// 17. Tubesheet metal temperature for the case, and alpha' at it.
float case_tubesheet_expansion(const FloatingCase& c) {
    FloatingAnalysisWork& w = work();
    FLOATING_MAWP_DATA(fmd::kThickness) = c.h;
    float expansion_out = 0.0f, mean_out = 0.0f, case_number = static_cast<float>(c.k);
    const float unset = 0.0f;
    B_TSPREP(c.h, expansion_out, mean_out, unset, unset, case_number);
    float alpha_x = rec(fts::kTubesheetExpansionX);
    if (expansion_out != 0.0f && RAW_INPUT(in::kTubesheetExpansionTemperature) == 0.0f) {
        w.expansion_temperature = expansion_out;
        rec(fts::kExpansionTemp) = expansion_out;
        alpha_x = floating_tubesheet_expansion(expansion_out);
        rec(fts::kTubesheetExpansionX) = alpha_x;
    }
    return alpha_x;
}

// 18. Mean temperatures of the plate, shell and channel (UHX-14.5.5): T*.
float mean_temperatures(char letter) {
    const FloatingAnalysisWork& w = work();
    const float txp = w.expansion_temperature, tsp = w.shell_metal, tcp = w.channel_metal;
    if (letter == 'a') rec(fts::kTStar) = (txp + tsp + tcp) / 3.0f;
    if (in(letter, "bc")) rec(fts::kTStar) = (txp + tsp) / 2.0f;
    if (in(letter, "efA")) rec(fts::kTStar) = (txp + tcp) / 2.0f;
    const float t_star = rec(fts::kTStar);
    if (in(letter, "abc")) rec(fts::kTsStar) = (tsp + t_star) / 2.0f;
    if (in(letter, "aefA")) rec(fts::kTcStar) = (tcp + t_star) / 2.0f;
    return t_star;
}

// 19. Thermal terms X (channel) and Y (shell) of the operating cases.
struct ThermalTerms {
    float x = 0, y = 0;
};
ThermalTerms thermal_terms(const FloatingCase& c, const PassModuli& m, float t_ref, float t_star, float alpha_x) {
    ThermalTerms t;
    if (c.operating && !in(c.letter, "dBCD")) {
        t.x = m.ec_star * c.tc / c.rim.ac *
              (rec(fts::kChannelExpansionMetal) * (rec(fts::kTcStar) - t_ref) - alpha_x * (t_star - t_ref));
        t.y = m.es_star * c.ts / c.rim.as *
              (rec(fts::kShellExpansion) * (rec(fts::kTsStar) - t_ref) - alpha_x * (t_star - t_ref));
    }
    rec(fts::kX) = t.x;
    rec(fts::kY) = t.y;
    result(ftr::kShellThermal, c.k) = t.y;
    result(ftr::kChannelThermal, c.k) = t.x;
    return t;
}

// 20. Gasket moment arm gamma_b of the flange load.
float gasket_moment_arm(const FloatingCase& c) {
    const FloatingAnalysisWork& w = work();
    const char letter = c.letter;
    const float Do = c.Do;
    float gamma_b = 0.0f;
    const float gc = w.channel_gasket, gs = w.shell_gasket, g1 = w.rear_gasket, C = w.bolt_circle;
    if (in(letter, "bB")) gamma_b = (gc - C) / Do;
    if (in(letter, "cC")) gamma_b = (gc - g1) / Do;
    if (letter == 'd') gamma_b = (gc - gs) / Do;
    if (letter == 'e') gamma_b = (C - gs) / Do;
    if (letter == 'f') gamma_b = (g1 - gs) / Do;
    rec(fts::kGammaB) = gamma_b;
    return gamma_b;
}

// 21. Plate coefficients (UHX-14.5.4).
struct PlateZ {
    float za = 0, zd = 0, zv = 0, zm = 0, zw = 0;
};
PlateZ plate_coefficients(float xa, const PlateKelvin& pk) {
    const Kelvin& ka = pk.ka;
    const float psi1 = pk.psi1, psi2 = pk.psi2;
    PlateZ z;
    z.za = ka.beip * psi2 - ka.berp * psi1;
    z.zd = (ka.ber * psi2 + ka.bei * psi1) / (xa * xa * xa * z.za);
    z.zv = (ka.berp * psi2 + ka.beip * psi1) / (xa * xa * z.za);
    z.zm = (ka.berp * ka.berp + ka.beip * ka.beip) / (xa * z.za);
    z.zw = (ka.berp * ka.ber + ka.beip * ka.bei) / (xa * xa * z.za);
    rec(fts::kZa) = z.za;
    rec(fts::kZd) = z.zd;
    rec(fts::kZv) = z.zv;
    rec(fts::kZm) = z.zm;
    rec(fts::kZw) = z.zw;
    return z;
}

// 22. Q1 and the edge rotation terms.
struct EdgeRotation {
    float q1 = 0, omega_s = 0, omega_s_star = 0, omega_c = 0, omega_c_star = 0;
};
EdgeRotation edge_rotation(const FloatingCase& c, const JointSides& s, const ConeTerms& q, float phi,
                           const PlateZ& z) {
    const float rho_s = c.rim.rho_s, rho_c = c.rim.rho_c, h = c.h, ao = c.ao;
    const float ks = s.shell.k, beta_s = s.shell.beta, delta_s = s.shell.delta;
    const float kc = s.channel.k, beta_c = s.channel.beta, delta_c = s.channel.delta;
    EdgeRotation e;
    e.q1 = (rho_s - 1.0f - phi * z.zv) / (1.0f + phi * z.zm);
    rec(fts::kQ1) = e.q1;
    result(ftr::kQ1, c.k) = e.q1;
    e.omega_s = rho_s * ks * beta_s * delta_s * (1.0f + h * beta_s);
    e.omega_s_star = ao * ao * (rho_s * rho_s - 1.0f) * (rho_s - 1.0f) / 4.0f - e.omega_s;
    e.omega_c = rho_c * kc * beta_c * delta_c * (1.0f + h * beta_c);
    if (c.cone)
        e.omega_c = rho_c * kc * beta_c * (delta_c * (q.q2 + q.q4 * h * beta_c) - q.qc * (q.q3 / beta_c + q.q5 * h / 2.0f));
    e.omega_c_star = ao * ao * ((rho_c * rho_c + 1.0f) * (rho_c - 1.0f) / 4.0f - (rho_s - 1.0f) / 2.0f) - e.omega_c;
    record_sides({fts::kOmegaS, fts::kOmegaC, ftr::kShellOmega, ftr::kChannelOmega}, e.omega_s, e.omega_c, c.k);
    record_sides({fts::kOmegaSStar, fts::kOmegaCStar, ftr::kShellOmegaStar, ftr::kChannelOmegaStar}, e.omega_s_star,
                 e.omega_c_star, c.k);
    return e;
}

// 23. Q2 with the flange load of the case.
float q2_with_flange_load(const FloatingCase& c, const EdgeRotation& e, const ThermalTerms& t, float gamma_b,
                          float phi, const PlateZ& z) {
    const FloatingAnalysisWork& w = work();
    const float W = TSR_ASME_TABLE(c.k, w.side);
    rec(fts::kFlangeLoadCase) = W;
    float numerator = e.omega_s_star * c.pressure.ps - e.omega_c_star * c.pressure.pt + gamma_b * W / (2.0f * kPi);
    if (w.thermal_option == 2.0f) numerator -= e.omega_s * t.y - e.omega_c * t.x;
    const float q2 = numerator / (1.0f + phi * z.zm);
    rec(fts::kQ2) = q2;
    result(ftr::kQ2, c.k) = q2;
    return q2;
}

// 24. Effective pressure P_e.
// The seal of an outside-packed (P, rear code 4) or lantern-ring (W, code 8)
// rear end takes the pressure difference on the annulus between its radius
// and a_o: one thrust of the unit, which the tube bundle carries from the
// floating to the stationary tubesheet. Both tubesheets take it at the
// seal's radius, the rim of the floating tubesheet (its skirt, Dc/2, with
// code 4; its outside diameter, A/2, with code 8), not each its own a_s.
float seal_radius(const FloatingCase& c) {
    const FloatingAnalysisWork& w = work();
    if (!c.front) return c.rim.as;
    if (w.rear_code == 4) return (ZARR16(comp::kAxialNozzleFlange) + 2.0f * ZDIMA(slot::kTubeSide)) / 2.0f;
    return ZOD(comp::kRearTubesheet) / 2.0f;
}

float effective_pressure(const FloatingCase& c) {
    const float ps = c.pressure.ps, pt = c.pressure.pt;
    const std::int64_t rear_code = work().rear_code;
    float rho = 0.0f, radius = 0.0f;
    float pe = ps - pt;
    if (rear_code == 4 || rear_code == 8) {
        radius = seal_radius(c);
        rho = radius / c.ao;
        if (rear_code == 4) pe = ps * (1.0f - rho * rho) - pt;
        if (rear_code == 8) pe = (ps - pt) * (1.0f - rho * rho);
    }
    rec(fts::kSealRatio) = rho;
    rec(fts::kSealRadius) = radius;
    rec(fts::kEffectivePressure) = pe;
    result(ftr::kEffectivePressure, c.k) = pe;
    return pe;
}

// 25. Ligament efficiency mu, the shear diameter and Q3.
struct ShearDiameter {
    float mu = 0, diameter = 0, q3 = 0;
};
ShearDiameter shear_diameter_and_q3(const FloatingCase& c, float pe, float q1, float q2) {
    const FloatingAnalysisWork& w = work();
    const float h = c.h, Do = c.Do, S = c.p->tubesheet_allowable, ao = c.ao;
    ShearDiameter d;
    d.mu = w.ligament_efficiency;
    const float threshold = 3.2f * S * d.mu * h / Do;
    rec(fts::kShearThreshold) = threshold;
    d.diameter = Do;
    if (std::fabs(pe) > threshold || RAW_INPUT(in::kShearDiameterOption) == 2.0f) d.diameter = w.shear_diameter;
    d.q3 = pe != 0.0f ? q1 + 2.0f * q2 / (pe * ao * ao) : 0.0f;
    rec(fts::kQ3) = d.q3;
    result(ftr::kQ3, c.k) = d.q3;
    return d;
}

// The terms of Fm(x) but Fm itself, which alone takes the load case's Q3.
FmTerms plate_fm_terms(const Kelvin& kx, float x, float xa, float nu_star, const Kelvin& ka, float psi1, float psi2,
                       float za) {
    FmTerms t;
    t.psi1x = kx.bei + (1.0f - nu_star) / x * kx.berp;
    t.psi2x = kx.ber - (1.0f - nu_star) / x * kx.beip;
    t.qm = (ka.beip * t.psi2x - ka.berp * t.psi1x) / za;
    t.qv = (psi1 * t.psi2x - psi2 * t.psi1x) / (xa * za);
    return t;
}
FmTerms with_fm(FmTerms t, float q3) {
    t.fm = (t.qv + q3 * t.qm) / 2.0f;
    return t;
}
FmTerms fm_terms(const Kelvin& kx, float x, float xa, float nu_star, const Kelvin& ka, float psi1, float psi2,
                 float za, float q3) {
    return with_fm(plate_fm_terms(kx, x, xa, nu_star, ka, psi1, psi2, za), q3);
}


// The terms of every station for these plate values, made unless they were
// the last asked for at this Xa.
const std::array<StationTerms, kFloatingStations>& station_terms(KeptStations& kept, float xa, float nu_star,
                                                                  const Kelvin& ka, float psi1, float psi2, float za) {
    const std::array<std::uint32_t, 4> plate_bits{std::bit_cast<std::uint32_t>(nu_star), std::bit_cast<std::uint32_t>(psi1),
                                                  std::bit_cast<std::uint32_t>(psi2), std::bit_cast<std::uint32_t>(za)};
    if (kept.has_terms && kept.plate_bits == plate_bits) return kept.terms;
    for (int i = 1; i <= kFloatingStations; ++i) {
        const float x = static_cast<float>(i) * xa / static_cast<float>(kFloatingStations);
        const Kelvin& kx = kept.k[static_cast<std::size_t>(i - 1)];
        StationTerms& st = kept.terms[static_cast<std::size_t>(i - 1)];
        st.x = x;
        st.fm = plate_fm_terms(kx, x, xa, nu_star, ka, psi1, psi2, za);
        st.zdx = (psi2 * kx.ber + psi1 * kx.bei) / (xa * xa * xa * za);
        st.zwx = (ka.berp * kx.ber + ka.beip * kx.bei) / (xa * xa * za);
    }
    kept.plate_bits = plate_bits;
    kept.has_terms = true;
    return kept.terms;
}

// The largest |Fm(x)| lies between the neighbours of the best of the 50
// stations: a peak narrower than a station step (a large Xa) is missed by
// the stations alone, so the maximum itself is found there by a golden
// section search on |Fm|. The grid value is kept where the search finds
// nothing larger.
constexpr int kFmRefineSteps = 40;
constexpr double kGoldenSection = 0.6180339887498949;
struct FmPeakAt {
    float x = 0;
    FmTerms t;
};
FmPeakAt search_fm_peak(float x_best, const FmTerms& best, float xa, float nu_star, const Kelvin& ka, float psi1,
                        float psi2, float za, float q3) {
    const double step = static_cast<double>(xa) / kFloatingStations;
    // Never at x = 0, where (1 - nu*)/x has no value: a hundredth of a step.
    const double lower = std::max(static_cast<double>(x_best) - step, step / 100.0);
    const double upper = std::min(static_cast<double>(x_best) + step, static_cast<double>(xa));
    // Once the interval is narrower than the float spacing of x, its points
    // fall on the same few floats: their terms are taken from the last ones
    // worked out instead of evaluating the Kelvin functions again.
    constexpr std::size_t kKept = 4;
    std::array<float, kKept> kept_x{};
    std::array<float, kKept> kept_fm{};  // |Fm| there
    std::array<FmTerms, kKept> kept_terms{};
    std::size_t kept = 0;
    // The place of x among the kept ones, its terms worked out if new.
    const auto place_of = [&](double x) {
        const float xf = static_cast<float>(x);
        for (std::size_t k = 0; k < std::min(kept, kKept); ++k)
            if (kept_x[k] == xf) return k;
        const FmTerms t = fm_terms(kept_kelvin(xf), xf, xa, nu_star, ka, psi1, psi2, za, q3);
        const std::size_t k = kept % kKept;
        kept_x[k] = xf;
        kept_fm[k] = std::fabs(t.fm);
        kept_terms[k] = t;
        ++kept;
        return k;
    };
    const auto abs_fm_at = [&](double x) { return kept_fm[place_of(x)]; };
    double a = lower, b = upper;
    double c = b - kGoldenSection * (b - a), d = a + kGoldenSection * (b - a);
    float fc = abs_fm_at(c), fd = abs_fm_at(d);
    for (int i = 0; i < kFmRefineSteps; ++i) {
        if (fc >= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGoldenSection * (b - a);
            fc = abs_fm_at(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGoldenSection * (b - a);
            fd = abs_fm_at(d);
        }
    }
    FmPeakAt peak{x_best, best};
    const double x_found = (a + b) / 2.0;
    const FmTerms found = kept_terms[place_of(x_found)];
    if (std::fabs(found.fm) > std::fabs(best.fm)) peak = {static_cast<float>(x_found), found};
    return peak;
}

// The peak searches of this run by the bits of their inputs: a third of the
// searches of a floating-head design repeat one met shortly before (the same
// plate and load case evaluated again), and a search depends on its inputs
// alone.
// Kept like the Kelvin values of the search points: a table of places
// stamped with the round they were filled in, a new round at the run reset
// or when the table is three quarters full.
using PeakKey = std::array<std::uint32_t, 16>;
struct KeptPeak {
    PeakKey key{};
    std::uint32_t round = 0;  // 0: never filled
    FmPeakAt peak;
};
struct KeptPeaks {
    static constexpr std::size_t kPlaces = 1 << 10;
    static constexpr std::size_t kMaxKept = kPlaces / 4 * 3;
    std::vector<KeptPeak> places;  // made at the first search
    std::uint32_t round = 1;
    std::size_t kept = 0;
    void start_afresh() {
        kept = 0;
        if (++round == 0) {
            std::fill(places.begin(), places.end(), KeptPeak{});
            round = 1;
        }
    }
};
KeptPeaks g_kept_peaks;
const RunReset reset_kept_peaks{[] { g_kept_peaks.start_afresh(); }};

std::size_t peak_place(const PeakKey& key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (const std::uint32_t w : key) h = (h ^ w) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(h >> 40) & (KeptPeaks::kPlaces - 1);
}

FmPeakAt refine_fm_peak(float x_best, const FmTerms& best, float xa, float nu_star, const Kelvin& ka, float psi1,
                        float psi2, float za, float q3) {
    const float inputs[16] = {x_best, best.psi1x, best.psi2x, best.qm, best.qv, best.fm, xa,     nu_star,
                              ka.ber, ka.bei,     ka.berp,    ka.beip, psi1,    psi2,    za,     q3};
    const PeakKey key = std::bit_cast<PeakKey>(inputs);
    KeptPeaks& kp = g_kept_peaks;
    if (kp.places.empty()) kp.places.resize(KeptPeaks::kPlaces);
    constexpr std::size_t kMask = KeptPeaks::kPlaces - 1;
    std::size_t at = peak_place(key);
    for (;; at = (at + 1) & kMask) {
        const KeptPeak& p = kp.places[at];
        if (p.round != kp.round) break;
        if (p.key == key) return p.peak;
    }
    const FmPeakAt peak = search_fm_peak(x_best, best, xa, nu_star, ka, psi1, psi2, za, q3);
    if (kp.kept >= KeptPeaks::kMaxKept) {
        kp.start_afresh();
        at = peak_place(key);
    }
    kp.places[at] = {key, kp.round, peak};
    ++kp.kept;
    return peak;
}

// 26. Scan of the plate at 50 stations from Xa/50 to Xa: the bending
// coefficient Fm (its maximum then found between the stations), the tube
// load coefficient Fq and the tube stress.
struct PlateScan {
    float fq_min = 0, fq_max = 0, x_fq_min = 0, x_fq_max = 0, zw_min = 0, zw_max = 0;
    float st_min = 0, st_max = 0, fm_max = 0;
};
PlateScan scan_plate(const FloatingCase& c, float xa, float nu_star, const PlateKelvin& pk, const PlateZ& z,
                     float q3, float pe) {
    FloatingAnalysisWork& w = work();
    const Kelvin& ka = pk.ka;
    const float psi1 = pk.psi1, psi2 = pk.psi2, za = z.za;
    const float ps = c.pressure.ps, pt = c.pressure.pt, xs = c.rim.xs, xt = c.rim.xt;
    PlateScan s;
    const float xa4 = xa * xa * xa * xa;
    const bool no_tube_stress = RAW_INPUT(in::kNoTubeStress) == 2.0f;
    const std::array<StationTerms, kFloatingStations>& stations =
        station_terms(station_kelvin(xa), xa, nu_star, ka, psi1, psi2, za);
    FmPeakAt best;
    for (int i = 1; i <= kFloatingStations; ++i) {
        const StationTerms& st = stations[static_cast<std::size_t>(i - 1)];
        const float x = st.x;
        const FmTerms terms = with_fm(st.fm, q3);
        const float fm = terms.fm;
        const float zdx = st.zdx, zwx = st.zwx;
        const float fq = (zdx + q3 * zwx) * xa4 / 2.0f;
        w.fq_scan(i) = fq;
        float sigma_t = (ps * xs - pt * xt - pe * fq) / (xt - xs);
        if (no_tube_stress) sigma_t = 0.0f;
        w.tube_stress_scan(i, c.k) = sigma_t;
        if (i == 1 || fq < s.fq_min) s.fq_min = fq, s.x_fq_min = x;
        if (i == 1 || fq > s.fq_max) s.fq_max = fq, s.x_fq_max = x;
        if (i == 1 || zwx < s.zw_min) s.zw_min = zwx;
        if (i == 1 || zwx > s.zw_max) s.zw_max = zwx;
        if (i == 1 || sigma_t < s.st_min) s.st_min = sigma_t;
        if (i == 1 || sigma_t > s.st_max) s.st_max = sigma_t;
        if (i == 1 || std::fabs(fm) > s.fm_max) {
            s.fm_max = std::fabs(fm);
            best = {x, terms};
        }
    }
    best = refine_fm_peak(best.x, best.t, xa, nu_star, ka, psi1, psi2, za, q3);
    s.fm_max = std::fabs(best.t.fm);
    rec(fts::kFmAtMax) = best.t.fm;
    rec(fts::kXOfFmMax) = best.x;
    rec(fts::kPsi1X) = best.t.psi1x;
    rec(fts::kPsi2X) = best.t.psi2x;
    rec(fts::kQmX) = best.t.qm;
    rec(fts::kQvX) = best.t.qv;
    rec(fts::kFmMax) = s.fm_max;
    result(ftr::kFmMax, c.k) = s.fm_max;
    return s;
}

// 27. Pass-partition groove: its depth beyond the corrosion allowance (or
// the given groove allowance) counts off the plate in the design cases.
struct Groove {
    float hg_prime = 0, h_prime = 0;
};
Groove groove(const FloatingCase& c) {
    const FloatingAnalysisWork& w = work();
    const bool front = c.front;
    const int plate = front ? comp::kFrontTubesheet : comp::kRearTubesheet;
    float hg = ZDIMC(plate);
    if (w.passes <= 1.0f || (!front && w.passes <= 2.0f)) hg = 0.0f;
    rec(fts::kHg) = hg;
    const float hc = ZTKS(front ? 15 : 16);
    Groove g;
    if (c.k <= 4) g.hg_prime = hc > 0.0f ? std::fmax(hg - hc, 0.0f) : std::fmax(hg - c.ct, 0.0f);
    rec(fts::kHgPrime) = g.hg_prime;
    result(ftr::kHgPrime, c.k) = g.hg_prime;
    g.h_prime = c.h - g.hg_prime;
    rec(fts::kHPrime) = g.h_prime;
    return g;
}

// 28. Tubesheet bending (UHX-14.5.8) and the thickness it requires.
void tubesheet_bending(const FloatingCase& c, float fm_max, float pe, float q2, const Groove& g) {
    FloatingAnalysisWork& w = work();
    const std::int64_t k = c.k;
    const float S = c.p->tubesheet_allowable, mu_star = c.ligament.mu_star, ao = c.ao;
    const float sigma = uhx14_bending_stress(fm_max, mu_star, ao, g.h_prime, pe, q2);
    rec(fts::kBendingStress) = sigma;
    float allowable = 1.5f * S;
    if (!c.operating) {
        rec(fts::kTubesheetAllowableFactor) = 1.5f;
        rec(fts::kTubeStressFactor) = 1.0f;
        w.two_s = 2.0f * S;
    } else {
        const float doubled = rec(fts::kDoubledYield);
        allowable = std::fmax(3.0f * S, doubled);
        rec(fts::kTubesheetAllowableFactor) = doubled > 3.0f * S ? 2.0f : 3.0f;
        rec(fts::kTubeStressFactor) = 2.0f;
    }
    rec(fts::kBendingAllowable) = allowable;
    auto required = [&](float limit) {
        if (pe != 0.0f)
            return 2.0f * ao / std::sqrt(limit * std::fabs(mu_star) / (1.5f * std::fabs(fm_max) * std::fabs(pe))) +
                   g.hg_prime;
        return std::sqrt(6.0f * std::fabs(q2) / (limit * std::fabs(mu_star))) + g.hg_prime;
    };
    const float h_required = required(allowable);
    result(ftr::kBendingStress, k) = sigma;
    result(ftr::kBendingAllowable, k) = allowable;
    result(ftr::kRequiredBending, k) = h_required;
    result(ftr::kRequiredBending2S, k) = required(w.two_s);
    result(ftr::kThickness, k) = c.h;
    failed(1, k, std::fabs(sigma) > allowable + w.stress_tolerance);
}

// 30. Shear of the ligaments (UHX-14.5.9).
void ligament_shear(const FloatingCase& c, const ShearDiameter& d, float pe, float hg_prime) {
    const std::int64_t k = c.k;
    const float tau_max = c.p->shear_limit;
    const float tau = uhx14_shear_stress(d.mu, d.diameter, c.h, pe);
    rec(fts::kShearStress) = tau;
    result(ftr::kShearStress, k) = tau;
    result(ftr::kShearAllowable, k) = tau_max;
    result(ftr::kRequiredShear, k) = d.diameter * std::fabs(pe) / (4.0f * std::fabs(d.mu) * tau_max) + hg_prime;
    // What tau max was formed from, for the pages of the cases' group.
    FLOATING_TUBESHEET_RESULTS.shear_operands(work().side, k <= 4 ? 1 : 2) = {
        c.p->tubesheet_allowable, c.p->shear_yield, c.p->allowable_temperature};
    failed(2, k, std::fabs(tau) > tau_max);
}

// 31. Tube stresses (UHX-14.5.10) at the outer tube and the extremes of the
// scan.
struct TubeStresses {
    float fs = 0, sigma_to = 0, sigma_t1 = 0, sigma_t2 = 0;
};
TubeStresses tube_stresses(const FloatingCase& c, float xa, const PlateZ& z, const EdgeRotation& e, float q2,
                           float q3, float pe, const PlateScan& scan) {
    FloatingAnalysisWork& w = work();
    const std::int64_t k = c.k;
    const float ps = c.pressure.ps, pt = c.pressure.pt, xs = c.rim.xs, xt = c.rim.xt, ao = c.ao;
    const float dt = c.dt, tt = c.tt;
    const float xa4 = xa * xa * xa * xa;
    TubeStresses t;
    t.fs = std::fmin(std::fmax(3.25f - 0.25f * (z.zd + q3 * z.zw) * xa4, 1.25f), 2.0f);
    if (pe == 0.0f) t.fs = 1.25f;
    rec(fts::kFs) = t.fs;
    result(ftr::kFs, k) = t.fs;
    const float spread = xt - xs;
    t.sigma_to = (2.0f * (ps * xs - pt * xt) - xa4 * (pe * (z.zd + z.zv * e.q1) + 2.0f * q2 * z.zv / (ao * ao))) /
                 (2.0f * spread);
    rec(fts::kTubeStressOuter) = t.sigma_to;
    const float tube_allowable = rec(fts::kTubeStressFactor) * c.p->tube_allowable;
    rec(fts::kTubeAllowable) = tube_allowable;
    result(ftr::kTubeAllowable, k) = tube_allowable;
    t.sigma_t1 = (ps * xs - pt * xt - pe * scan.fq_min) / spread;
    t.sigma_t2 = (ps * xs - pt * xt - pe * scan.fq_max) / spread;
    if (pe == 0.0f) {
        t.sigma_t1 = (ps * xs - pt * xt - q2 / (ao * ao) * xa4 * scan.zw_min) / spread;
        t.sigma_t2 = (ps * xs - pt * xt - q2 / (ao * ao) * xa4 * scan.zw_max) / spread;
    }
    // The tube words keep the elastic pass: the elastic-plastic repetition
    // only redoes the plate, so sigma t,min stays the smaller of the sigma
    // t,1 and sigma t,2 kept beside it, and 0 for a case without a compressed
    // tube (not an earlier case's).
    const bool repeating = w.shell_repetition || w.channel_repetition;
    if (!repeating) rec(fts::kNegativeTubeStress) = std::fmin(std::fmin(t.sigma_t1, t.sigma_t2), 0.0f);
    if (c.front && !repeating) {
        const float largest = std::fmax(std::fabs(t.sigma_t1), std::fabs(t.sigma_t2));
        rec(fts::kLargestTubeStress) = largest;
        const float load = largest * kPi * tt * (dt - tt);
        rec(fts::kTubeLoad) = rec(fts::kTubeLoadCopy) = load;
        result(ftr::kTubeLoad, k) = std::fabs(load);
        TUBE_JOINT_DATA_BLOCK.tube_force(floating_result_word(1, w.side, k)) = std::fabs(load);
    }
    failed(3, k,
           std::fabs(t.sigma_to) > tube_allowable || std::fabs(t.sigma_t1) > tube_allowable ||
               std::fabs(t.sigma_t2) > tube_allowable);
    if (!repeating) {
        result(ftr::kTubeStressOuter, k) = t.sigma_to;
        result(ftr::kTubeStressMin, k) = scan.st_min;
        result(ftr::kTubeStressMax, k) = scan.st_max;
        result(ftr::kFqMin, k) = rec(fts::kFqMin) = scan.fq_min;
        result(ftr::kFqMax, k) = rec(fts::kFqMax) = scan.fq_max;
        result(ftr::kTubeStress1, k) = rec(fts::kTubeStress1) = t.sigma_t1;
        result(ftr::kTubeStress2, k) = rec(fts::kTubeStress2) = t.sigma_t2;
        result(ftr::kXFqMin, k) = scan.x_fq_min;
        result(ftr::kXFqMax, k) = scan.x_fq_max;
    }
    return t;
}

// 32. Tube buckling (UHX-14.5.10): a failure only marks the thickness; it
// never raises it.
void tube_buckling(const FloatingCase& c, const TubeStresses& t) {
    FloatingAnalysisWork& w = work();
    const std::int64_t k = c.k;
    const FloatingProperties& p = *c.p;
    const float slenderness = rec(fts::kSlenderness);
    const float ct_tube = w.tube_ct;
    float ft = 0.0f;
    // Only the form that applies holds a value: the other's word from an
    // earlier run (another temperature, another Ct) is cleared.
    if (ct_tube > slenderness) {
        ft = p.tube_yield / t.fs * (1.0f - slenderness / (2.0f * ct_tube));
        rec(fts::kFtInelastic) = ft;
        rec(fts::kFtElastic) = 0.0f;
    } else {
        ft = kPi * kPi * p.tube_modulus / (t.fs * slenderness * slenderness);
        rec(fts::kFtElastic) = ft;
        rec(fts::kFtInelastic) = 0.0f;
    }
    const float ft_max = std::fmin(ft, p.tube_allowable);
    rec(fts::kFtMax) = ft_max;
    result(ftr::kFtMax, k) = ft_max;
    auto buckles = [&](float s) { return s < 0.0f && std::fabs(s) > ft_max; };
    if (!buckles(t.sigma_to) && !buckles(t.sigma_t1) && !buckles(t.sigma_t2))
        w.fail(4, k) = 0;
    else if (!(w.given_thickness > 0.0f))
        w.buckling_thickness = c.h;
}

// 33 and 34. The shell or the channel at the joint: its stress against
// SPS or the design limit, and the simplified elastic-plastic reduction of
// UHX-14.6 that repeats the pass with the reduced modulus. What differs
// between the sides is the data below.
struct JointSide {
    int check;  // FAIL check: 5 shell, 6 channel
    int membrane_word, bending_word, stress_word, sps_word, sps_from_yield_word, limit_yield_word, allowable_word,
        factor_word;
    int membrane_result, bending_result, stress_result, allowable_result, factor_result;
    int elastic_bending_result, limit_yield_result;  // what a factor was formed from
    float FloatingProperties::*allowable;
    float FloatingProperties::*yield;
    float FloatingAnalysisWork::*doubled;
    std::int64_t FloatingAnalysisWork::*simply_supported;
    std::int64_t FloatingAnalysisWork::*repetition;
};
constexpr JointSide kShellSide{5,
                               fts::kShellMembrane,
                               fts::kShellBending,
                               fts::kShellStress,
                               fts::kShellSps,
                               fts::kShellSpsFromYield,
                               fts::kShellLimitYield,
                               fts::kShellAllowable,
                               fts::kShellFactor,
                               ftr::kShellMembrane,
                               ftr::kShellBending,
                               ftr::kShellStress,
                               ftr::kShellAllowable,
                               ftr::kShellFactor,
                               ftr::kShellBendingElastic,
                               ftr::kShellLimitYield,
                               &FloatingProperties::shell_allowable,
                               &FloatingProperties::shell_yield,
                               &FloatingAnalysisWork::shell_doubled,
                               &FloatingAnalysisWork::shell_simply_supported,
                               &FloatingAnalysisWork::shell_repetition};
constexpr JointSide kChannelSide{6,
                                 fts::kChannelMembrane,
                                 fts::kChannelBending,
                                 fts::kChannelStress,
                                 fts::kChannelSps,
                                 fts::kChannelSpsFromYield,
                                 fts::kChannelLimitYield,
                                 fts::kChannelAllowable,
                                 fts::kChannelFactor,
                                 ftr::kChannelMembrane,
                                 ftr::kChannelBending,
                                 ftr::kChannelStress,
                                 ftr::kChannelAllowable,
                                 ftr::kChannelFactor,
                                 ftr::kChannelBendingElastic,
                                 ftr::kChannelLimitYield,
                                 &FloatingProperties::channel_allowable,
                                 &FloatingProperties::channel_yield,
                                 &FloatingAnalysisWork::channel_doubled,
                                 &FloatingAnalysisWork::channel_simply_supported,
                                 &FloatingAnalysisWork::channel_repetition};

// The wall of one side in the pass: thickness, radius a_s or a_c, modulus,
// thermal term (Y or X), its coefficients and its elastic-plastic factor.
struct JointWall {
    float thickness = 0, radius = 0, modulus = 0, thermal = 0;
    UhxCylinderCoefficients coefficients;
    float factor = 1;
};

// The side's stress from its membrane stress and the bracket of its bending
// stress; true when the reduction asks for another pass.
bool joint_stress(const FloatingCase& c, const JointSide& side, const JointWall& wall, float membrane, float bracket) {
    FloatingAnalysisWork& w = work();
    const FloatingProperties& p = *c.p;
    const std::int64_t k = c.k;
    const float t = wall.thickness, beta = wall.coefficients.beta;
    if (w.thermal_option == 2.0f) bracket += beta * (wall.radius * wall.radius / (wall.modulus * t)) * wall.thermal;
    const float sigma_b = 6.0f / (t * t) * wall.coefficients.k * bracket;
    const float sigma = std::fabs(membrane) + std::fabs(sigma_b);
    rec(side.membrane_word) = membrane;
    rec(side.bending_word) = sigma_b;
    rec(side.stress_word) = sigma;
    const float doubled = w.*side.doubled;
    const float own_allowable = p.*side.allowable;
    const float sps = std::fmax(c.k_limit * own_allowable, doubled);
    rec(side.sps_word) = sps;
    rec(side.sps_from_yield_word) = doubled > c.k_limit * own_allowable ? 2.0f : 0.0f;
    float allowable = sps;
    if (!c.operating && wall.factor == 1.0f && !(w.*side.simply_supported))
        allowable = rec(fts::kDesignLimitFactor) * own_allowable;
    rec(side.limit_yield_word) = std::fmin(p.*side.yield, sps / 2.0f);
    bool repeat = false;
    if (sigma > allowable) {
        w.fail(side.check, k) = 1;
        // The elastic-plastic step holds only a wall whose elastic stress is
        // within SPS (as the fixed and U-tube analyses hold it): above SPS
        // the wall fails against SPS, whatever its reduced modulus would give.
        const bool stepped = w.elastic_plastic_option != 2.0f && !c.operating && !(w.*side.repetition);
        if (stepped && sigma > sps) allowable = sps;
        if (stepped && sigma <= sps) {
            const float factor = 1.4f - 0.4f * std::fabs(sigma_b) / rec(side.limit_yield_word);
            rec(side.factor_word) = factor;
            result(side.elastic_bending_result, k) = sigma_b;
            result(side.limit_yield_result, k) = rec(side.limit_yield_word);
            allowable = sps;
            if (factor <= 1.0f) {
                w.*side.repetition = 1;
                repeat = true;
            } else {
                w.fail(side.check, k) = 0;
            }
        }
    } else {
        w.fail(side.check, k) = 0;
    }
    rec(side.allowable_word) = allowable;
    result(side.membrane_result, k) = membrane;
    result(side.bending_result, k) = sigma_b;
    result(side.stress_result, k) = sigma;
    result(side.allowable_result, k) = allowable;
    result(side.factor_result, k) = rec(side.factor_word);
    return repeat;
}

// The plate's answer at its edge that both sides read.
struct PlateEdge {
    PlateConstants plate;
    PlateZ z;
    float q1 = 0, q2 = 0, pe = 0;
};

// 33. Shell at the joint (UHX-14.5.11).
bool shell_at_joint(const FloatingCase& c, const PassModuli& m, const JointSides& s, const PlateEdge& edge,
                    const ThermalTerms& thermal) {
    const float ts = c.ts, as = c.rim.as, ao = c.ao, h = c.h, rho_s = c.rim.rho_s;
    const float ps = c.pressure.ps, pt = c.pressure.pt, pe = edge.pe;
    const float nu_star = edge.plate.nu_star, e_star = edge.plate.e_star, zv = edge.z.zv, zm = edge.z.zm;
    const float beta_s = s.shell.beta, delta_s = s.shell.delta;
    const float wall = ts * (2.0f * as + ts);
    const float sigma_sm = ao * ao / wall * (pe + (rho_s * rho_s - 1.0f) * (ps - pt)) + as * as / wall * pt;
    const float bracket = beta_s * delta_s * ps + 6.0f * (1.0f - nu_star * nu_star) / e_star *
                                                      (ao * ao * ao / (h * h * h)) * (1.0f + h * beta_s / 2.0f) *
                                                      (pe * (zv + zm * edge.q1) + 2.0f / (ao * ao) * zm * edge.q2);
    const JointWall shell{ts, as, c.p->shell_modulus, thermal.y, s.shell, m.facts};
    return joint_stress(c, kShellSide, shell, sigma_sm, bracket);
}

// 34. Channel at the joint (UHX-14.5.12), cylindrical or conical.
bool channel_at_joint(const FloatingCase& c, const PassModuli& m, const JointSides& s, const ConeTerms& q,
                      const PlateEdge& edge, const ThermalTerms& thermal) {
    const float tc = c.tc, ac = c.rim.ac, dc = c.dc, ao = c.ao, h = c.h;
    const float pt = c.pressure.pt, pe = edge.pe;
    const float nu_star = edge.plate.nu_star, e_star = edge.plate.e_star, zv = edge.z.zv, zm = edge.z.zm;
    const float beta_c = s.channel.beta, delta_c = s.channel.delta;
    const float cos_a = c.cone ? std::cos(c.alpha) : 1.0f;
    const float sigma_cm = ac * ac / (tc * (dc + tc)) * pt / cos_a;
    const float plate_term = 6.0f * (1.0f - nu_star * nu_star) / e_star * (ao * ao * ao / (h * h * h)) *
                             (pe * (zv + zm * edge.q1) + 2.0f / (ao * ao) * zm * edge.q2);
    const float bracket = c.cone ? (beta_c * delta_c * q.q2 - q.qc * q.q3) * pt - plate_term * (q.q3 + h * beta_c * q.q2 / 2.0f)
                                 : beta_c * delta_c * pt - plate_term * (1.0f + h * beta_c / 2.0f);
    const JointWall channel{tc, ac, c.p->channel_modulus, thermal.x, s.channel, m.factc};
    return joint_stress(c, kChannelSide, channel, sigma_cm, bracket);
}

// Steps 7 to 34, one pass; true when the elastic-plastic reduction of a
// shell or channel asks for another pass with its reduced modulus.
bool floating_pass(const FloatingCase& c) {
    const FloatingAnalysisWork& w = work();
    const char letter = c.letter;
    const PassModuli m = pass_moduli(c);                                                    // 7
    const float L = tube_length(c);                                                          // 8
    JointSides s;
    s.shell = uhx_cylinder_coefficients(c.ds, c.ts, c.nu_s, m.es_star, c.h, 1.0f);           // 9
    s.channel = uhx_cylinder_coefficients(c.dc, c.tc, c.nu_c, m.ec_star, c.h, w.cone_factor);  // 10
    const ConeTerms q = conical_channel_terms(c, s.channel);                                 // 11
    s = joint_sides(c, s);                                                                   // 12
    PlateEdge edge;
    edge.plate = perforated_plate_constants(c);                                              // 13
    const PlateFlexibility f = plate_flexibility(c, m, s, edge.plate, L);                    // 14
    record_rotation_ratios(c, s);                                                            // 15
    const PlateKelvin pk = plate_kelvin(f.xa, edge.plate.nu_star);                           // 16
    const float alpha_x = case_tubesheet_expansion(c);                                       // 17
    const float t_ref = rec(fts::kReferenceTemp);
    const float t_star = mean_temperatures(letter);                                          // 18
    const ThermalTerms thermal = thermal_terms(c, m, t_ref, t_star, alpha_x);                // 19
    const float gamma_b = gasket_moment_arm(c);                                              // 20
    edge.z = plate_coefficients(f.xa, pk);                                                   // 21
    const EdgeRotation e = edge_rotation(c, s, q, f.phi, edge.z);                            // 22
    edge.q1 = e.q1;
    edge.q2 = q2_with_flange_load(c, e, thermal, gamma_b, f.phi, edge.z);                    // 23
    edge.pe = effective_pressure(c);                                                         // 24
    const ShearDiameter d = shear_diameter_and_q3(c, edge.pe, edge.q1, edge.q2);             // 25
    const PlateScan scan = scan_plate(c, f.xa, edge.plate.nu_star, pk, edge.z, d.q3, edge.pe);  // 26
    const Groove g = groove(c);                                                              // 27
    tubesheet_bending(c, scan.fm_max, edge.pe, edge.q2, g);                                  // 28

    // 29. The simply-supported repetitions need the plate alone.
    if (w.channel_simply_supported && w.channel_repetition) return false;
    if (!(w.shell_simply_supported && w.shell_repetition)) {
        ligament_shear(c, d, edge.pe, g.hg_prime);                                           // 30
        const TubeStresses t = tube_stresses(c, f.xa, edge.z, e, edge.q2, d.q3, edge.pe, scan);  // 31
        tube_buckling(c, t);                                                                 // 32
        // 33. Shell at the joint, integral shells only.
        if (c.front && letter == 'd') return false;
        if (!c.front && in(letter, "BCD")) return false;
        rec(fts::kShellChannelLimitFactor) = (c.operating || (!c.front && w.channel_simply_supported))
                                                 ? c.k_limit
                                                 : rec(fts::kDesignLimitFactor);
        if (!(c.front && in(letter, "ef")) && !(!c.front && letter == 'A') && shell_at_joint(c, m, s, edge, thermal))
            return true;
    }
    // 34. Channel at the joint, integral channels only.
    if (c.front && in(letter, "bc")) return false;
    if (c.front ? !in(letter, "aef") : letter != 'A') return false;
    if (w.channel_simply_supported) rec(fts::kShellChannelLimitFactor) = c.k_limit;
    return channel_at_joint(c, m, s, q, edge, thermal);
}

// The entries of the per-case table copied from the case's record words, a
// stress with its allowable, the shell's factor with the channel's.
struct CaseTableWord {
    float FloatingCaseTable::*field;
    int word;
};
constexpr CaseTableWord kCaseTableWords[] = {
    {&FloatingCaseTable::bending, fts::kBendingStress}, {&FloatingCaseTable::bending_allowable, fts::kBendingAllowable},
    {&FloatingCaseTable::shear, fts::kShearStress}, {&FloatingCaseTable::shear_allowable, fts::kShearAllowable},
    {&FloatingCaseTable::tube_stress, fts::kTubeStressOuter}, {&FloatingCaseTable::tube_allowable, fts::kTubeAllowable},
    {&FloatingCaseTable::shell, fts::kShellStress}, {&FloatingCaseTable::shell_allowable, fts::kShellAllowable},
    {&FloatingCaseTable::channel, fts::kChannelStress}, {&FloatingCaseTable::channel_allowable, fts::kChannelAllowable},
    {&FloatingCaseTable::shell_factor, fts::kShellFactor}, {&FloatingCaseTable::channel_factor, fts::kChannelFactor},
};

// 35. End of the case: the per-case table and the copies the report pages
// read.
void record_case_table(const FloatingCase& c) {
    FloatingAnalysisWork& w = work();
    const std::int64_t k = c.k;
    FloatingCaseTable& table = w.cases(k);
    table.tube_pressure = c.pressure.pt;
    table.shell_pressure = c.pressure.ps;
    table.gamma = c.band ? rec(fts::kBandGamma) : rec(fts::kGamma);
    for (const CaseTableWord& from : kCaseTableWords) table.*from.field = rec(from.word);
    table.thickness = c.h;
    table.given_failure = w.given_failure;
    table.required_bending = result(ftr::kRequiredBending, k);
    table.required_shear = result(ftr::kRequiredShear, k);
    table.buckling_allowable = rec(fts::kFtMax);
    result(ftr::kGamma, k) = table.gamma;
}

// 35, continued: the geometry and materials the report pages read, and the
// snapshot of the record for the case.
void snapshot_case(const FloatingCase& c) {
    FloatingAnalysisWork& w = work();
    rec(fts::kTubeDiameter) = w.tube_diameter;
    rec(fts::kTubeWall) = w.tube_wall;
    rec(fts::kPitch) = c.pitch;
    rec(fts::kLargerGasket) = std::fmax(w.channel_gasket, w.shell_gasket);
    rec(fts::kTubeCount) = c.nt;
    rec(fts::kShellOutside) = c.ds + 2.0f * c.ts;
    rec(fts::kThickness) = c.h;
    rec(fts::kC) = w.bolt_circle;
    rec(fts::kTubesheetMaterial) = w.tubesheet_material;
    rec(fts::kTubeMaterial) = w.tube_material;
    rec(fts::kTubesheetTemp) = w.tubesheet_temperature;
    rec(fts::kShellTemp) = w.shell_temperature;
    rec(fts::kChannelTemp) = w.channel_temperature;
    // The tubes' design temperature and the design pressures the cases
    // started from, which the report's data pages show.
    rec(fts::kTubeTemp) = w.tube_temperature;
    rec(fts::kShellPressureDesign) = w.shell_pressure_design;
    rec(fts::kTubePressureDesign) = w.tube_pressure_design;
    rec(fts::kLayoutCode) = ZDIMC(comp::kTubes);
    rec(fts::kConfigurationCopy) = static_cast<float>(w.configuration);
    rec(fts::kShellMaterial) = w.shell_material;
    rec(fts::kChannelMaterial) = w.channel_material;
    rec(fts::kLCopy) = rec(fts::kL);
    std::copy_n(COMPONENT_RECORD_BLOCK.w.at(1), kFloatingSnapshotWords, w.snapshot(c.k).at(1));
    for (int term = 1; term <= kFloatingConeTerms; ++term)
        w.cone_terms(term, c.k) = c.cone ? CONICAL_CHANNEL_RESULTS(ccr::kQ1 + term - 1, kFloatingConeSlot) : 0.0f;
}

}  // namespace

void floating_evaluate_case(std::int64_t k, float& thickness) {
    const FloatingAnalysisWork& w = work();
    FloatingCase c;
    c.k = k;
    c.letter = FLOATING_TUBESHEET_RESULTS.analysed_letter;
    c.front = w.side == 1;
    c.h = w.thickness;
    c.operating = k > 4;

    start_case_markers();                        // 1
    for (const int a : {ftr::kShellBendingElastic, ftr::kChannelBendingElastic, ftr::kShellLimitYield,
                        ftr::kChannelLimitYield})
        result(a, k) = 0.0f;
    c.pressure = case_pressures(k);              // 2
    c.band = w.band_thickness > 0.0f;
    c.p = &case_properties(k, c.band);           // 3
    const float rho = expansion_ratio(c.h);      // 4
    c.dt = w.tube_diameter;
    c.tt = w.tube_wall;
    c.pitch = ZDIMA(comp::kTubes);
    c.Do = ZDIMI(comp::kTubes);
    c.nt = ZNO(comp::kTubes);
    c.ao = c.Do / 2.0f;
    c.ligament = case_ligament(c, rho);          // 5
    c.dc = w.channel_diameter;
    c.ds = w.shell_diameter;
    c.rim = joint_rim(c);                        // 6
    joint_walls(c);

    while (floating_pass(c)) {                   // 7 to 34
    }

    record_case_table(c);                        // 35
    thickness = c.h;
    snapshot_case(c);
}

UhxEffectiveLigament uhx_effective_ligament(float tube_diameter, float tube_wall, float modulus_ratio,
                                            float allowable_ratio, float expansion_ratio, float pitch,
                                            float lane_area, float outer_tube_limit) {
    const float dt = tube_diameter, tt = tube_wall, Do = outer_tube_limit;
    UhxEffectiveLigament l;
    l.d_star = std::fmax(dt - 2.0f * tt * modulus_ratio * allowable_ratio * expansion_ratio, dt - 2.0f * tt);
    if (!(l.d_star > 0.0f)) l.d_star = dt;
    l.p_star = pitch / std::sqrt(1.0f - 4.0f * lane_area / (kPi * Do * Do));
    l.mu_star = (l.p_star - l.d_star) / l.p_star;
    return l;
}

UhxCylinderCoefficients uhx_cylinder_coefficients(float diameter, float wall, float poisson, float modulus,
                                                  float plate_thickness, float cone_factor) {
    const float d = diameter, t = wall, nu = poisson, h = plate_thickness;
    UhxCylinderCoefficients c;
    c.beta = std::pow(12.0f * (1.0f - nu * nu), 0.25f) / std::sqrt((d + t) * t * cone_factor);
    c.k = c.beta * modulus * t * t * t / (6.0f * (1.0f - nu * nu));
    c.lambda = 6.0f * d / (h * h * h) * c.k * (1.0f + h * c.beta + h * h * c.beta * c.beta / 2.0f);
    c.delta = d * d / (4.0f * modulus * t) * (1.0f - nu / 2.0f);
    return c;
}

float uhx14_xa(float nu_star, float tube_count, float tube_modulus, float tube_wall, float tube_diameter, float ao,
               float e_star, float tube_length, float h) {
    const float nt = tube_count, Et = tube_modulus, tt = tube_wall, dt = tube_diameter, L = tube_length;
    return std::pow(24.0f * (1.0f - nu_star * nu_star) * nt * Et * tt * (dt - tt) * ao * ao / (e_star * L * h * h * h),
                    0.25f);
}

float uhx14_flexibility(float nu_star, float e_star, float lambda_s, float lambda_c, float modulus, float K) {
    return (1.0f - nu_star) / e_star * (lambda_s + lambda_c + modulus * std::log(K));
}

float uhx14_bending_stress(float fm_max, float mu_star, float ao, float h_prime, float pe, float q2) {
    return pe != 0.0f ? 1.5f * fm_max / mu_star * (2.0f * ao / h_prime) * (2.0f * ao / h_prime) * pe
                      : 6.0f * q2 / (mu_star * h_prime * h_prime);
}

float uhx14_shear_stress(float mu, float shear_diameter, float h, float pe) {
    return 1.0f / (4.0f * mu) * (shear_diameter / h) * pe;
}

UhxFmPeak uhx14_fm_peak(float xa, float nu_star, float q3) {
    const Kelvin ka = kelvin(xa);
    const float psi1 = ka.bei + (1.0f - nu_star) / xa * ka.berp;
    const float psi2 = ka.ber - (1.0f - nu_star) / xa * ka.beip;
    const float za = ka.beip * psi2 - ka.berp * psi1;
    FmPeakAt best;
    float largest = -1.0f;
    for (int i = 1; i <= kFloatingStations; ++i) {
        const float x = static_cast<float>(i) * xa / static_cast<float>(kFloatingStations);
        const FmTerms t = fm_terms(kelvin(x), x, xa, nu_star, ka, psi1, psi2, za, q3);
        if (std::fabs(t.fm) > largest) {
            largest = std::fabs(t.fm);
            best = {x, t};
        }
    }
    const float grid = largest;
    best = refine_fm_peak(best.x, best.t, xa, nu_star, ka, psi1, psi2, za, q3);
    return {best.x, std::fabs(best.t.fm), grid};
}
