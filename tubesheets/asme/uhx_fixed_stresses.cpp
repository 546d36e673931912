#include "services/loop_codes.h"
#include "tubesheets/asme/uhx_fixed_stresses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/load_case_component_data.h"
#include "common/raw_input.h"
#include "common/ring_results.h"
#include "common/run_reset.h"
#include "common/run_control.h"
#include "common/tube_joint.h"
#include "services/message_recorder.h"
#include "tubesheets/asme/kelvin_functions.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "pressure_parts/kettle_shell.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr std::int64_t kDefaultScanPoints = 50;
// Every case of every trial of the design and expansion searches scans
// them, so a scan is held to 20 times the default; a finer one finds the
// same extremes and would keep a run going for minutes.
constexpr std::int64_t kMaxScanPoints = 1000;
bool SCAN_LIMIT_REPORTED = false;   // message 2002 sent in this run
const RunReset reset_scan_limit{[] { SCAN_LIMIT_REPORTED = false; }};

UhxFixedWork& work() { return UHX_FIXED_WORK; }
float& rec(int word) { return UHX_REC(word); }
// Inlined: the case steps read and write their table cells by the hundred
// thousand per run.
[[gnu::always_inline]] inline float& table(int n) {
    const UhxFixedWork& w = work();
    return UHX_RESULT(n, w.var, w.side, w.load_case, w.cond);
}
std::int64_t& fail(std::int64_t check) {
    const UhxFixedWork& w = work();
    return UHX_FAIL(w.var, w.load_case, check);
}
bool elastic_pass(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    return w.plast_s == 0 && w.plast_c == 0 && a.extra_run == 0;
}
bool design_case() { return work().load_case <= 4; }
// A thickness was given and this is a main run: an overstress then marks the
// thickness as too thin instead of failing the check.
bool given_thickness(const UhxFixedArgs& a) { return work().h_nom > 0.0f && a.extra_run == 0; }

// Kelvin functions of one argument, widened to double for the products.
struct Kelvin {
    double ber, bei, berp, beip;
};
Kelvin kelvin(double x) {
    double ber = 0.0, bei = 0.0, berp = 0.0, beip = 0.0;
    kelvin_four(x, ber, bei, berp, beip);
    // Rounded to single precision as B_BER, B_BEI, B_BERP and B_BEIP return them.
    return {static_cast<float>(ber), static_cast<float>(bei), static_cast<float>(berp), static_cast<float>(beip)};
}

// The Kelvin values as kelvin() rounds them, held in single precision
// (half the room); widened again exactly as they are read.
struct KeptKelvin {
    float ber, bei, berp, beip;
};
KeptKelvin kept(const Kelvin& k) {
    return {static_cast<float>(k.ber), static_cast<float>(k.bei), static_cast<float>(k.berp),
            static_cast<float>(k.beip)};
}
Kelvin widened(const KeptKelvin& k) { return {k.ber, k.bei, k.berp, k.beip}; }

// The terms of one radial scan that do not depend on the load case: the
// Kelvin functions at the points x_i = i * X_a/n (summed in single precision)
// and what they make with nu*, Z_a and psi_1, psi_2 at X_a. Every load case
// and condition of a trial thickness scans the same points, so the scans met
// in this run are kept by these values and n (a few dozen of 50 points each);
// the run reset forgets them.
struct PointTerms {
    double x, psi1, psi2, qm, qv, zdx, zwx, fa, fb;
};
struct ScanPoints {
    double xa = 0.0;
    std::int64_t n = 0;
    std::uint64_t serial = 0;  // which scan this is, never given twice in a run
    std::vector<KeptKelvin> k;
    Kelvin at_xa{};  // at X_a itself
};
std::vector<ScanPoints> g_scans;
// Where each kept scan is, by the bits of X_a and n: a U-tube design meets
// well over a thousand plates of its own X_a per search, and its second
// search meets them again.
struct ScanPlace {
    std::uint64_t xa_bits;
    std::int64_t n;
    bool operator==(const ScanPlace&) const = default;
};
struct ScanPlaceHash {
    std::size_t operator()(const ScanPlace& p) const {
        return static_cast<std::size_t>((p.xa_bits ^ (static_cast<std::uint64_t>(p.n) * 0x9E3779B97F4A7C15ULL)) *
                                        0xBF58476D1CE4E5B9ULL >> 17);
    }
};
std::unordered_map<ScanPlace, std::size_t, ScanPlaceHash> g_scan_places;
std::size_t g_last_scan = 0;  // the entry found last: the cases of a trial ask for it in turn
std::uint64_t g_next_serial = 1;
// The terms of the scans used last with their nu*, Z_a, psi_1(X_a) and
// psi_2(X_a): the cases of a trial ask for the same scan in turn, or cycle
// through the few of its conditions, so a handful of sets finds nearly every
// one again without holding terms for each of the thousands of scans kept.
struct KeptTerms {
    std::uint64_t serial = 0;  // 0: none
    double nu_star = 0.0, za = 0.0, psi1a = 0.0, psi2a = 0.0;
    std::vector<PointTerms> terms;
};
constexpr std::size_t kTermSets = 8;
std::array<KeptTerms, kTermSets> g_kept_terms;
std::size_t g_next_term_set = 0;
const RunReset reset_scans{[] {
    std::vector<ScanPoints>().swap(g_scans);
    std::unordered_map<ScanPlace, std::size_t, ScanPlaceHash>().swap(g_scan_places);
    g_last_scan = 0;
    g_next_serial = 1;
    for (KeptTerms& t : g_kept_terms) t.serial = 0;
    g_next_term_set = 0;
}};
constexpr std::size_t kMaxScansKept = 4096;
constexpr std::int64_t kMaxPointsKept = 4096;  // a longer scan is evaluated point by point

ScanPoints& scan_points(double xa, std::int64_t n) {
    if (g_last_scan < g_scans.size() && g_scans[g_last_scan].xa == xa && g_scans[g_last_scan].n == n)
        return g_scans[g_last_scan];
    const ScanPlace place{std::bit_cast<std::uint64_t>(xa), n};
    if (const auto found = g_scan_places.find(place); found != g_scan_places.end()) {
        g_last_scan = found->second;
        return g_scans[g_last_scan];
    }
    if (g_scans.size() >= kMaxScansKept) {
        g_scans.clear();
        g_scan_places.clear();
    }
    ScanPoints p;
    p.xa = xa;
    p.n = n;
    p.serial = g_next_serial++;
    p.at_xa = kelvin(xa);
    p.k.reserve(static_cast<std::size_t>(n));
    const auto step = static_cast<float>(xa / static_cast<double>(n));
    float x = 0.0f;
    for (std::int64_t i = 1; i <= n; ++i) {
        x += step;  // accumulated in single precision: the last point is X_a within rounding
        p.k.push_back(kept(kelvin(x)));
    }
    g_scans.push_back(std::move(p));
    g_last_scan = g_scans.size() - 1;
    g_scan_places.emplace(place, g_last_scan);
    return g_scans.back();
}

// The case-free terms of point x (Kelvin values k) with k_a the values at X_a.
PointTerms point_terms(double xd, const Kelvin& k, const Kelvin& k_a, double xa, double nu_star, double za,
                       double psi1a, double psi2a) {
    PointTerms t{};
    t.x = xd;
    t.psi1 = k.bei + (1.0 - nu_star) / xd * k.berp;
    t.psi2 = k.ber - (1.0 - nu_star) / xd * k.beip;
    t.qm = (k_a.beip * t.psi2 - k_a.berp * t.psi1) / za;
    t.qv = (psi1a * t.psi2 - psi2a * t.psi1) / (xa * za);
    t.zdx = (psi2a * k.ber + psi1a * k.bei) / (xa * xa * xa * za);
    t.zwx = (k_a.berp * k.ber + k_a.beip * k.bei) / (xa * xa * za);
    t.fa = xa * (k_a.berp * k.beip - k_a.beip * k.berp) / za;
    t.fb = (psi2a * k.beip - psi1a * k.berp) / za;
    return t;
}

// The terms of every point of the kept scan, made for these values unless
// they are among the sets kept.
const std::vector<PointTerms>& scan_terms(const ScanPoints& p, const Kelvin& k_a, double nu_star, double za,
                                          double psi1a, double psi2a) {
    // Compared bit for bit: 0 and -0, or two NaNs, are not taken for each other.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const KeptTerms& t : g_kept_terms)
        if (t.serial == p.serial && same(t.nu_star, nu_star) && same(t.za, za) && same(t.psi1a, psi1a) &&
            same(t.psi2a, psi2a))
            return t.terms;
    KeptTerms& t = g_kept_terms[g_next_term_set];
    g_next_term_set = (g_next_term_set + 1) % kTermSets;
    t.terms.clear();
    t.terms.reserve(static_cast<std::size_t>(p.n));
    const auto step = static_cast<float>(p.xa / static_cast<double>(p.n));
    float x = 0.0f;
    for (std::int64_t i = 1; i <= p.n; ++i) {
        x += step;
        t.terms.push_back(
            point_terms(x, widened(p.k[static_cast<std::size_t>(i - 1)]), k_a, p.xa, nu_star, za, psi1a, psi2a));
    }
    t.serial = p.serial;
    t.nu_star = nu_star;
    t.za = za;
    t.psi1a = psi1a;
    t.psi2a = psi2a;
    return t.terms;
}

// sigma_t at a point of F_t; here so that the scan's points take it inline.
double tube_axial_stress(double pressure_term, double pe, double ft, double xt, double xs) {
    return (pressure_term - pe * ft) / (xt - xs);
}

// What the scan and the tube stresses share: P_s x_s - P_t x_t, the rim
// term X_a^4/2 [Q_3 Z_w' + Z_d'] of the displacement w(x), and C_t.
struct TubeLoad {
    double pressure_term, rim_term, ct;
};
// The displacement w = (rim term - F_t) P_e / C_t at a point of F_t.
double tube_displacement(double rim_term, double ct, double pe, double ft) { return (rim_term - ft) * pe / ct; }

// Extremes of the radial scan.
struct Scan {
    double fm_abs = 0, fm = 0, x_fm = 0, psi1 = 0, psi2 = 0, qm = 0, qv = 0;
    double fq_abs = 0, fq = 0, fq_a = 0, fq_b = 0, x_fq = 0;
    double ft_min = 0, ft_max = 0, x_ft_min = 0, x_ft_max = 0;
    double sigt_min = 0, sigt_max = 0;
    double w_first = 0;
};

// What one radial scan depends on. Every member is 8 bytes, so the bytes of
// two equal inputs are equal.
struct ScanInputs {
    double xa, xa4, nu_star, za, psi1a, psi2a;  // the plate at the trial thickness
    double q3, pe, pressure_term, xt, xs, rim_term, ct;  // the load case
    std::int64_t n, no_tube_stress;
};
static_assert(sizeof(ScanInputs) == 15 * 8);

Scan scan_points_of(const ScanInputs& in) {
    Scan s;
    const double xa = in.xa, xa4 = in.xa4, q3 = in.q3, pe = in.pe, xt = in.xt, xs = in.xs;
    const double pressure_term = in.pressure_term, rim_term = in.rim_term, ct = in.ct;
    const std::int64_t n = in.n;
    ScanPoints* points = n <= kMaxPointsKept ? &scan_points(xa, n) : nullptr;
    // (0 and -0 find the same scan, but the odd functions differ in sign there.)
    const bool kept = points != nullptr && xa != 0.0;
    const Kelvin k_a = kept ? points->at_xa : kelvin(xa);
    const bool no_tube_stress = in.no_tube_stress != 0;
    const auto scan_point = [&](std::int64_t i, const PointTerms& t) __attribute__((always_inline)) {
        const double fm = (t.qv + q3 * t.qm) / 2.0;
        const double ft = (t.zdx + q3 * t.zwx) * xa4 / 2.0;
        const double sigt = no_tube_stress ? 0.0 : tube_axial_stress(pressure_term, pe, ft, xt, xs);
        const double fq = q3 * t.fa + t.fb;
        const double xd = t.x;
        const bool first = i == 1;
        if (first) {
            s.w_first = tube_displacement(rim_term, ct, pe, ft);  // the deflection at the first point
            s.ft_min = s.ft_max = ft;
            s.x_ft_min = s.x_ft_max = xd;
            s.sigt_min = s.sigt_max = sigt;
        } else {
            if (ft < s.ft_min) s.ft_min = ft, s.x_ft_min = xd;
            if (ft > s.ft_max) s.ft_max = ft, s.x_ft_max = xd;
            s.sigt_min = std::min(s.sigt_min, sigt);
            s.sigt_max = std::max(s.sigt_max, sigt);
        }
        if (first || std::fabs(fm) > s.fm_abs) {
            s.fm_abs = std::fabs(fm);
            s.fm = fm;
            s.x_fm = xd;
            s.psi1 = t.psi1;
            s.psi2 = t.psi2;
            s.qm = t.qm;
            s.qv = t.qv;
        }
        if (first || std::fabs(fq) > s.fq_abs) {
            s.fq_abs = std::fabs(fq);
            s.fq = fq;
            s.fq_a = t.fa;
            s.fq_b = t.fb;
            s.x_fq = xd;
        }
    };
    if (kept) {
        const std::vector<PointTerms>& terms = scan_terms(*points, k_a, in.nu_star, in.za, in.psi1a, in.psi2a);
        for (std::int64_t i = 1; i <= n; ++i) scan_point(i, terms[static_cast<std::size_t>(i - 1)]);
    } else {
        const auto step = static_cast<float>(xa / static_cast<double>(n));
        float x = 0.0f;
        for (std::int64_t i = 1; i <= n; ++i) {
            x += step;
            const Kelvin k = points != nullptr ? widened(points->k[static_cast<std::size_t>(i - 1)]) : kelvin(x);
            scan_point(i, point_terms(x, k, k_a, xa, in.nu_star, in.za, in.psi1a, in.psi2a));
        }
    }
    return s;
}

// The scans of this run by their inputs, compared byte for byte: most load
// cases of a trial thickness, and the re-runs of a case, scan with inputs
// met before. The key is the bytes of the inputs as fifteen words, so that a
// look-up allocates nothing. Forgotten by the run reset.
struct ScanKey {
    std::array<std::uint64_t, sizeof(ScanInputs) / 8> words;
    bool operator==(const ScanKey&) const = default;
};
ScanKey scan_key(const ScanInputs& in) {
    ScanKey k;
    std::memcpy(k.words.data(), &in, sizeof in);
    return k;
}
// Hashed by the words that tell the scans of a run apart (X_a for the
// plate; Q_3, P_e and the pressure term for the case); equal keys are still
// told by all fifteen words.
constexpr std::size_t kHashedWords[] = {offsetof(ScanInputs, xa) / 8, offsetof(ScanInputs, q3) / 8,
                                        offsetof(ScanInputs, pe) / 8, offsetof(ScanInputs, pressure_term) / 8};
struct ScanKeyHash {
    std::size_t operator()(const ScanKey& k) const {
        std::uint64_t h = 0x9e3779b97f4a7c15ull;
        for (const std::size_t at : kHashedWords) h = (h ^ k.words[at]) * 0x100000001b3ull + (h >> 29);
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};
std::unordered_map<ScanKey, Scan, ScanKeyHash> g_scan_results;
const RunReset reset_scan_results{[] { std::unordered_map<ScanKey, Scan, ScanKeyHash>().swap(g_scan_results); }};
constexpr std::size_t kMaxScanResults = 4096;

Scan radial_scan(const ScanInputs& in) {
    const ScanKey key = scan_key(in);
    if (const auto it = g_scan_results.find(key); it != g_scan_results.end()) return it->second;
    const Scan s = scan_points_of(in);
    if (g_scan_results.size() >= kMaxScanResults) g_scan_results.clear();
    g_scan_results.emplace(key, s);
    return s;
}

constexpr std::int64_t kTwoDiameterShell = 60;

// Membrane stresses of a two-diameter (kettle) shell: the cylinder at the
// tubesheet, both ends of the cone and the large cylinder; for the design
// cases of the corroded condition the cone-end line forces go to the rings,
// which are designed for the case.
void kettle_stresses(double shell_load) {
    UhxFixedWork& w = work();
    const KettleGeometryBlock& g = KETTLE_GEOMETRY;
    const double ao2 = static_cast<double>(rec(uxr::kAo)) * rec(uxr::kAo), as = rec(uxr::kAs);
    const double ps = w.ps, pt = w.pt, dp = ps - pt;
    const double d1 = w.ksk_d1, t1 = w.ksk_t1;
    const double sigma_1 = ao2 / (t1 * (d1 + t1)) * shell_load + as * as / (t1 * (2.0 * as + t1)) * pt;
    const double cos_a = std::cos(static_cast<double>(g.half_angle) * kPi / 180.0);
    const auto along = [&](double d, double t, double c) {
        return ao2 / (t * (d + t) * c) * (rec(uxr::kPe) + (d * d / (4.0 * ao2) - 1.0) * dp) +
               d * d / (4.0 * t * (d + t) * c) * pt;
    };
    const double tk = g.cone_thickness;
    const double sigma_k1 = along(g.cone_small_diameter, tk, cos_a);
    const double sigma_k2 = along(g.cone_large_diameter, tk, cos_a);
    const double sigma_lc = along(g.large_cylinder_diameter, g.large_cylinder_thickness, 1.0);
    rec(uxr::kSigma1) = static_cast<float>(sigma_1);
    rec(uxr::kSigmaK1) = static_cast<float>(sigma_k1);
    rec(uxr::kSigmaK2) = static_cast<float>(sigma_k2);
    rec(uxr::kSigmaLc) = static_cast<float>(sigma_lc);
    // The report's table of the parts (its two-diameter shell page).
    const std::int64_t s = w.side, c = w.load_case, k = w.cond;
    UHX_SHELL_PART_STRESS(1, s, c, k) = rec(uxr::kSigma1);
    UHX_SHELL_PART_STRESS(2, s, c, k) = rec(uxr::kSigmaK1);
    UHX_SHELL_PART_STRESS(3, s, c, k) = rec(uxr::kSigmaK2);
    UHX_SHELL_PART_STRESS(4, s, c, k) = rec(uxr::kSigmaLc);
    if (w.load_case < 5 && w.cond == 1) {
        JUNCTION_LOADS.from_tubesheet(1) =
            static_cast<float>(sigma_k2 * tk * cos_a - 0.25 * ps * g.cone_large_diameter);
        JUNCTION_LOADS.from_tubesheet(2) =
            static_cast<float>(sigma_k1 * tk * cos_a - 0.25 * ps * g.cone_small_diameter);
        float pressure = w.ps;
        std::int64_t load_case = w.load_case;
        B_KLRING(pressure, load_case);
    }
}


// Check 5 (shell) or 6 (channel) at the joint, and the simplified
// elastic-plastic reduction (UHX-13.7): what differs between the sides is
// the data below.
struct JointCheckSide {
    std::int64_t check;
    int bending_word, s_star_word, fact_word;
    int fact_cell, allowable_cell;  // table cells of the factor and of the allowable it raises
    std::int64_t UhxFixedWork::*plast;
};
constexpr JointCheckSide kShellCheck{uxc::kShell, uxr::kSigmaSb, uxr::kSStarS, uxr::kFactS, uxt::kFactS, uxt::kShellAllow,
                                     &UhxFixedWork::plast_s};
constexpr JointCheckSide kChannelCheck{uxc::kChannel, uxr::kSigmaCb, uxr::kSStarC, uxr::kFactC, uxt::kFactC,
                                       uxt::kChannelAllow, &UhxFixedWork::plast_c};

enum class JointCheck {
    kChecked,  // passed or failed as it stands
    kReduced,  // the reduction's factor is above 1: the raised allowable holds
    kRerun,    // the pass runs again with the reduced modulus
};
JointCheck joint_check(const UhxFixedArgs& a, const JointCheckSide& side, float sigma, float allowable, float sps,
                       float raised_allowable, bool design, bool tubesheet_ok) {
    UhxFixedWork& w = work();
    std::int64_t& plast = w.*side.plast;
    if (!std::isfinite(sigma)) {
        fail(side.check) = 1;
        if (given_thickness(a)) w.overstress = 1.0f;
        return JointCheck::kChecked;
    }
    if (!(sigma > allowable)) {
        fail(side.check) = 0;
        return JointCheck::kChecked;
    }
    if (design) fail(side.check) = (tubesheet_ok && plast == 1) ? 0 : 1;
    if (sigma > sps || w.opt1656 == 2 || !design || plast == 1) {
        if (!design) fail(side.check) = 1;
        if (given_thickness(a) && plast != 1) w.overstress = 1.0f;
        return JointCheck::kChecked;
    }
    const float fact = 1.4f - 0.4f * std::fabs(rec(side.bending_word)) / rec(side.s_star_word);
    if (fact > 0.0f && fact <= 1.0f) {
        plast = 1;
        rec(side.fact_word) = fact;
        return JointCheck::kRerun;
    }
    fail(side.check) = 0;
    table(side.fact_cell) = fact;
    if (design && fact > 1.0f) table(side.allowable_cell) = raised_allowable;
    return JointCheck::kReduced;
}

}  // namespace

std::size_t uhx_radial_scans_kept() { return g_scan_results.size(); }

std::int64_t uhx_scan_points(float item1030) {
    const std::int64_t n = whole_number(item1030);
    if (n <= 0) return kDefaultScanPoints;
    if (n > kMaxScanPoints) {
        if (!SCAN_LIMIT_REPORTED) {
            SCAN_LIMIT_REPORTED = true;
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kUhxRadialScan, static_cast<float>(kMaxScanPoints),
                     0.0f, 0.0f);
        }
        return kMaxScanPoints;
    }
    return n;
}

double uhx_q3(double q1, double q2, double pe, double ao) {
    double q3 = 0.0;
    if (pe != 0.0) q3 = q1 + 2.0 * q2 / (pe * ao * ao);
    return q3;
}

double uhx_tubesheet_bending_stress(double fm_max, double mu_star, double ao, double h_net, double pe, double q2) {
    if (pe != 0.0) {
        const double r = 2.0 * ao / h_net;
        return 1.5 * fm_max / mu_star * r * r * pe;
    }
    return 6.0 * q2 / (mu_star * h_net * h_net);
}

UhxBendingAllowable uhx_bending_allowable(bool design, float s, float s_ps) {
    if (design) return {1.5f, 1.5f * s};
    return {s_ps > 3.0f * s ? 2.0f : 3.0f, std::max(3.0f * s, s_ps)};
}

double uhx_bending_thickness(double fm_max, double pe, double allowable, double mu_star, double ao, double hg_eff) {
    if (!(fm_max > 0.0 && std::fabs(pe) > 0.0)) return hg_eff;
    const double load = 1.5 * fm_max * std::fabs(pe);
    return 2.0 * ao / std::sqrt(allowable * std::fabs(mu_star) / load) + hg_eff;
}

double uhx_shear_stress(double fq_max, double mu, double d_ref, double h, double pe) {
    return fq_max / (4.0 * mu) * (d_ref / h) * pe;
}

double uhx_shear_thickness(double d_ref, double pe, double mu, double tau_all, double hg_eff) {
    return d_ref * std::fabs(pe) / (4.0 * std::fabs(mu) * tau_all) + hg_eff;
}

double uhx_tube_axial_stress(double pressure_term, double pe, double ft, double xt, double xs) {
    return tube_axial_stress(pressure_term, pe, ft, xt, xs);
}

UhxTubeBucklingFactor uhx_tube_buckling_factor(float fto) {
    const float raw = 3.25f - 0.5f * fto;
    return {raw, std::min(std::max(raw, 1.25f), 2.0f)};
}

UhxTubeBucklingStress uhx_tube_buckling_stress(float yield, float modulus, float fs, float slenderness, float ct) {
    if (ct > slenderness) return {yield / fs * (1.0f - slenderness / (2.0f * ct)), true};
    return {kPi * kPi * modulus / (fs * slenderness * slenderness), false};
}

namespace {

// The words of the case body that the steps below read: P_e, Q_1, Q_2, the
// plate at X_a and the case pressures.
struct CaseTerms {
    double pe, q1, q2, ao, xa, xa4, nu_star, za, zd, zv, zm, zw, psi1a, psi2a, xs, xt, ps, pt;
};
CaseTerms case_terms() {
    const UhxFixedWork& w = work();
    CaseTerms v{};
    v.pe = rec(uxr::kPe);
    v.q1 = rec(uxr::kQ1);
    v.q2 = rec(uxr::kQ2);
    v.ao = rec(uxr::kAo);
    v.xa = rec(uxr::kXa);
    v.xa4 = v.xa * v.xa * v.xa * v.xa;
    v.nu_star = rec(uxr::kNuStar);
    v.za = rec(uxr::kZa);
    v.zd = rec(uxr::kZd);
    v.zv = rec(uxr::kZv);
    v.zm = rec(uxr::kZm);
    v.zw = rec(uxr::kZw);
    v.psi1a = rec(uxr::kPsi1);
    v.psi2a = rec(uxr::kPsi2);
    v.xs = rec(uxr::kXs);
    v.xt = rec(uxr::kXt);
    v.ps = w.ps;
    v.pt = w.pt;
    return v;
}

// 1. Q_3, with the elastic pass's copies of Q_2 and Q_3.
double case_q3(const CaseTerms& v, bool elastic) {
    const double q3 = uhx_q3(v.q1, v.q2, v.pe, v.ao);
    rec(uxr::kQ3) = static_cast<float>(q3);
    table(uxt::kQ3) = rec(uxr::kQ3);
    if (elastic) {
        table(uxt::kQ2Main) = rec(uxr::kQ2);
        work().q2_el = rec(uxr::kQ2);
        table(uxt::kQ3Main) = rec(uxr::kQ3);
    }
    return q3;
}

// The terms the scan and the tube stresses share, for this case.
TubeLoad tube_load(const CaseTerms& v, double q3) {
    return {v.ps * v.xs - v.pt * v.xt, v.xa4 / 2.0 * (q3 * rec(uxr::kZwTerm) + rec(uxr::kZdTerm)), work().c_t};
}

// 2-4. The radial scan of F_m, F_Q, F_t and sigma_t(x), its extremes into
// the case record. No scan where P_e is 0, nor where X_a is not a number (a
// degenerate plate): its points would all be NaN.
Scan case_radial_scan(const CaseTerms& v, double q3, const TubeLoad& load) {
    Scan s;
    const std::int64_t n = uhx_scan_points(RAW_INPUT(in::kRadialScanPoints));
    ZARR21(slot::kTubesheetTubeSide) = static_cast<float>(n);
    if (v.pe != 0.0 && std::isfinite(v.xa)) {
        const std::int64_t no_tube_stress = RAW_INPUT(in::kNoTubeStress) == 2.0f ? 1 : 0;
        s = radial_scan({v.xa, v.xa4, v.nu_star, v.za, v.psi1a, v.psi2a, q3, v.pe, load.pressure_term, v.xt, v.xs,
                         load.rim_term, load.ct, n, no_tube_stress});
    }
    rec(uxr::kFmMax) = static_cast<float>(s.fm_abs);
    rec(uxr::kFmAtMax) = static_cast<float>(s.fm);
    rec(uxr::kXAtFm) = static_cast<float>(s.x_fm);
    rec(uxr::kPsi1AtFm) = static_cast<float>(s.psi1);
    rec(uxr::kPsi2AtFm) = static_cast<float>(s.psi2);
    rec(uxr::kQmAtFm) = static_cast<float>(s.qm);
    rec(uxr::kQvAtFm) = static_cast<float>(s.qv);
    rec(uxr::kFqMax) = static_cast<float>(s.fq_abs);
    rec(uxr::kFqAtMax) = static_cast<float>(s.fq);
    rec(uxr::kAAtFq) = static_cast<float>(s.fq_a);
    rec(uxr::kBAtFq) = static_cast<float>(s.fq_b);
    rec(uxr::kXAtFq) = static_cast<float>(s.x_fq);
    rec(uxr::kFtMin) = static_cast<float>(s.ft_min);
    rec(uxr::kFtMax) = static_cast<float>(s.ft_max);
    rec(uxr::kSigmaTMin) = static_cast<float>(s.sigt_min);
    rec(uxr::kSigmaTMax) = static_cast<float>(s.sigt_max);
    work().w_first = static_cast<float>(s.w_first);
    return s;
}

// 5. Effective groove depth h'_g: no groove with one pass (with two on the
// rear tubesheet), none in the operating cases; else the groove less the
// cladding or, without cladding, less the tube-side allowance.
float effective_groove_depth(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    const bool rear = w.side == 2;
    float hg = rec(uxr::kGrooveDepth);
    if (a.passes <= 1.0f || (rear && a.passes <= 2.0f)) hg = 0.0f;
    float hg_eff = 0.0f;
    if (design_case()) {
        const float cladding = rear ? ZTKS(comp::kRearCladding) : ZTKS(comp::kFrontCladding);
        hg_eff = cladding > 0.0f ? std::max(hg - cladding, 0.0f) : std::max(hg - rec(uxr::kTubeSideCa), 0.0f);
    }
    rec(uxr::kGrooveEffective) = hg_eff;
    rec(uxr::kHLessGroove) = w.h - hg_eff;
    table(uxt::kGrooveDepth) = hg_eff;
    table(uxt::kFmLargest) = rec(uxr::kFmMax);
    return hg_eff;
}

// 6. Bending stress, with the elastic pass's copies.
double case_bending_stress(const UhxFixedArgs& a, const CaseTerms& v, const Scan& s, bool elastic) {
    UhxFixedWork& w = work();
    const double sigma =
        uhx_tubesheet_bending_stress(s.fm_abs, rec(uxr::kMuStar), v.ao, rec(uxr::kHLessGroove), v.pe, v.q2);
    rec(uxr::kSigma) = static_cast<float>(sigma);
    if (a.extra_run == 0) table(uxt::kBendingStress) = rec(uxr::kSigma);
    if (elastic) {
        table(uxt::kFmLargestMain) = rec(uxr::kFmMax);
        table(uxt::kBendingStressMain) = rec(uxr::kSigma);
        w.sigma_el = rec(uxr::kSigma);
    }
    return sigma;
}

// 7. Allowable bending stress and its factor; the design cases also set the
// 2 S of the second required thickness and the tube tension factor 1 (2 in
// the operating cases).
float bending_allowable() {
    UhxFixedWork& w = work();
    const float s_ts = rec(uxr::kTubesheetAllowable);
    const UhxBendingAllowable allowable = uhx_bending_allowable(design_case(), s_ts, rec(uxr::kSps));
    rec(uxr::kSigmaFactor) = allowable.factor;
    rec(uxr::kTubeTensionFactor) = 2.0f;
    if (design_case()) {
        w.two_s = s_ts + s_ts;
        rec(uxr::kTubeTensionFactor) = 1.0f;
    }
    rec(uxr::kSigmaAll) = allowable.allowable;
    table(uxt::kBendingAllow) = allowable.allowable;
    return allowable.allowable;
}

// 8. Thicknesses required by bending at the allowable and at 2 S.
struct BendingThickness {
    double h_b, h_b2;
};
BendingThickness bending_thickness(const CaseTerms& v, const Scan& s, float sigma_all, float hg_eff) {
    const double mu_star = rec(uxr::kMuStar);
    const BendingThickness t{uhx_bending_thickness(s.fm_abs, v.pe, sigma_all, mu_star, v.ao, hg_eff),
                             uhx_bending_thickness(s.fm_abs, v.pe, work().two_s, mu_star, v.ao, hg_eff)};
    table(uxt::kRequiredBending) = static_cast<float>(t.h_b);
    table(uxt::kRequiredBending2S) = static_cast<float>(t.h_b2);
    return t;
}

// 9. Bending check (check 1): with a given thickness an overstress, not a
// failure entry.
void bending_check(const UhxFixedArgs& a, double sigma, float sigma_all, double h_b) {
    const bool fails = !std::isfinite(sigma) || !std::isfinite(sigma_all) || !std::isfinite(h_b) ||
                       std::fabs(rec(uxr::kSigma)) > sigma_all;
    if (!fails)
        fail(uxc::kBending) = 0;
    else if (given_thickness(a))
        work().overstress = 1.0f;
    else
        fail(uxc::kBending) = 1;
}

// 11. Shear stresses tau_1 (F_Q taken as 1) and tau_Q; item 1667 = 1 keeps
// tau_1 as the one checked.
struct ShearStress {
    double tau_q, tau;
};
ShearStress case_shear_stress(const CaseTerms& v, const Scan& s) {
    const UhxFixedWork& w = work();
    const double mu = rec(uxr::kMu), d_ref = w.shear_diameter;
    const double tau_1 = uhx_shear_stress(1.0, mu, d_ref, w.h, v.pe);
    const double tau_q = uhx_shear_stress(s.fq_abs, mu, d_ref, w.h, v.pe);
    rec(uxr::kTau1) = static_cast<float>(tau_1);
    table(uxt::kTau1) = rec(uxr::kTau1);
    table(uxt::kTauQ) = static_cast<float>(tau_q);
    const double tau = RAW_INPUT(in::kWithoutFq) == 1.0f ? tau_1 : tau_q;
    rec(uxr::kTau) = static_cast<float>(tau);
    table(uxt::kShearStress) = rec(uxr::kTau);
    table(uxt::kShearAllow) = rec(uxr::kTauAll);
    return {tau_q, tau};
}

// 12. Thickness required by shear, and the larger of the two required.
double shear_thickness(const CaseTerms& v, float hg_eff) {
    const double h_s =
        uhx_shear_thickness(work().shear_diameter, v.pe, rec(uxr::kMu), rec(uxr::kTauAll), hg_eff);
    table(uxt::kRequiredShear) = static_cast<float>(h_s);
    rec(work().cond == 1 ? uxr::kHReqCorroded : uxr::kHReqUncorroded) = std::max(table(uxt::kRequiredBending), table(uxt::kRequiredShear));
    return h_s;
}

// 13. Shear check (check 2).
void shear_check(const UhxFixedArgs& a, double tau, double h_s) {
    const float tau_all = rec(uxr::kTauAll);
    const bool fails = !std::isfinite(tau) || !std::isfinite(h_s) || std::fabs(rec(uxr::kTau)) > tau_all;
    fail(uxc::kShear) = fails ? 1 : 0;
    if (fails && given_thickness(a)) work().overstress = 1.0f;
}

// 14.3-14.8. Axial tube stresses at the rim (F_t,o) and at the scan's
// extremes of F_t, the tube force, the displacements, and the tube tension
// check (check 3).
struct TubeStresses {
    double o, one, two;
};
TubeStresses tube_stresses(const UhxFixedArgs& a, const CaseTerms& v, const TubeLoad& load, const Scan& s,
                           double fto) {
    UhxFixedWork& w = work();
    const auto stress = [&](double ft) { return uhx_tube_axial_stress(load.pressure_term, v.pe, ft, v.xt, v.xs); };
    const TubeStresses t{stress(fto), stress(s.ft_min), stress(s.ft_max)};
    rec(uxr::kSigmaTo) = static_cast<float>(t.o);
    table(uxt::kOuterTubeStress) = rec(uxr::kSigmaTo);
    const float sig_all = rec(uxr::kTubeTensionFactor) * rec(uxr::kTubeAllowable);
    rec(uxr::kTubeTensionAllowable) = sig_all;
    table(uxt::kTubeAllow) = sig_all;
    const double w1 = tube_displacement(load.rim_term, load.ct, v.pe, s.ft_min);
    const double w2 = tube_displacement(load.rim_term, load.ct, v.pe, s.ft_max);
    if (t.one < 0.0 || t.two < 0.0) rec(uxr::kSigmaTc) = static_cast<float>(std::min(t.one, t.two));
    const double sig_abs = std::max(std::fabs(t.one), std::fabs(t.two));
    rec(uxr::kSigmaTAbsMax) = static_cast<float>(sig_abs);
    const double wt = sig_abs * kPi * a.tt * (a.dt - a.tt);
    rec(uxr::kWtMax) = rec(uxr::kWtMaxCopy) = static_cast<float>(wt);
    table(uxt::kTubeForceLargest) = std::fabs(rec(uxr::kWtMax));
    UHX_TUBE_FORCE_TAB(w.var, w.side, w.load_case, w.cond) = table(uxt::kTubeForceLargest);

    const bool tension_fails = !std::isfinite(t.o) || !std::isfinite(t.one) || !std::isfinite(t.two) ||
                               std::fabs(t.o) > sig_all || std::fabs(t.one) > sig_all || std::fabs(t.two) > sig_all;
    fail(uxc::kTubeTension) = tension_fails ? 1 : 0;
    if (tension_fails && given_thickness(a)) w.overstress = 1.0f;

    table(uxt::kTubeStress1) = table(uxt::kTubeStressFtMin) = static_cast<float>(t.one);
    table(uxt::kTubeStress2) = table(uxt::kTubeStressFtMax) = static_cast<float>(t.two);
    table(uxt::kFtMin) = rec(uxr::kFtMin);
    table(uxt::kFtMax) = rec(uxr::kFtMax);
    table(uxt::kXFtMin) = static_cast<float>(s.x_ft_min);
    table(uxt::kXFtMax) = static_cast<float>(s.x_ft_max);
    rec(uxr::kSigmaT1) = static_cast<float>(t.one);
    rec(uxr::kSigmaT2) = static_cast<float>(t.two);
    rec(uxr::kW1) = table(uxt::kDisplacementFtMin) = static_cast<float>(w1);
    rec(uxr::kW2) = table(uxt::kDisplacementFtMax) = static_cast<float>(w2);
    rec(uxr::kWMax) = table(uxt::kDisplacementLargest) = static_cast<float>(std::max(std::fabs(w1), std::fabs(w2)));
    table(uxt::kDisplacementCentre) = w.w_first;
    return t;
}

// 14.9-14.10. Tube buckling (check 4) at the factor F_s, the allowable
// capped at S_t; with no tube in compression no check, and F_s and S_tb are
// 0. Without a yield strength of the tubes at their temperature the Johnson
// allowable would be 0 and fail every compressed tube: the check is not made
// and the tubes are told so.
void tube_buckling(const UhxFixedArgs& a, const TubeStresses& t, float fs) {
    UhxFixedWork& w = work();
    const bool compressed = t.o < 0.0 || t.one < 0.0 || t.two < 0.0;
    const bool yield_known = rec(uxr::kTubeYield) > 0.0f;
    float s_tb = 0.0f;
    if (compressed && !yield_known) {
        const float saved = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = 38.0f;
        B_MESSAG(msg::kTubeBucklingNotChecked, msg::kWarning, 0, 0, 0, rec(uxr::kTubeDesignTemp), 0.0f, 0.0f, 0.0f);
        CURRENT_COMPONENT() = saved;
        rec(uxr::kStbJohnson) = rec(uxr::kStbEuler) = 0.0f;
        fail(uxc::kTubeBuckling) = 0;
        table(uxt::kBucklingAllow) = 0.0f;
    } else if (compressed) {
        const UhxTubeBucklingStress form = uhx_tube_buckling_stress(rec(uxr::kTubeYield), rec(uxr::kTubeModulus), fs,
                                                                    rec(uxr::kFtSl), rec(uxr::kCtBuck));
        rec(form.johnson ? uxr::kStbJohnson : uxr::kStbEuler) = form.s_tb;
        s_tb = std::min(form.s_tb, rec(uxr::kTubeAllowable));
        bool buckles = !std::isfinite(s_tb);
        for (double sig : {t.o, t.one, t.two})
            if (!std::isfinite(sig) || (sig < 0.0 && std::fabs(sig) > s_tb)) buckles = true;
        fail(uxc::kTubeBuckling) = buckles ? 1 : 0;
        table(uxt::kBucklingAllow) = s_tb;
        if (buckles) {
            if (given_thickness(a))
                w.overstress = 1.0f;
            else
                w.h_tube_fail = w.h;
        }
    } else {
        // No failure, nor allowable, of an earlier pass or plate may stand.
        rec(uxr::kStbJohnson) = rec(uxr::kStbEuler) = 0.0f;
        fs = 0.0f;
        fail(uxc::kTubeBuckling) = 0;
        table(uxt::kBucklingAllow) = 0.0f;
    }
    rec(uxr::kFs) = fs;
    table(uxt::kBucklingFactor) = table(uxt::kBucklingFactorMain) = fs;
    rec(uxr::kStb) = s_tb;
}

// 14. The tubes, in the elastic pass of a main run: the bending thicknesses
// of that pass, F_t,o and the buckling factor F_s, the axial stresses and
// the buckling check.
void case_tubes(const UhxFixedArgs& a, const CaseTerms& v, double q3, const TubeLoad& load, const Scan& s,
                const BendingThickness& hb) {
    table(uxt::kRequiredBendingMain) = static_cast<float>(hb.h_b);
    table(uxt::kRequiredBending2SMain) = static_cast<float>(hb.h_b2);
    const double fto = (v.zd + q3 * v.zw) * v.xa4 / 2.0;
    rec(uxr::kFto) = static_cast<float>(fto);
    table(uxt::kFto) = table(uxt::kFtoMain) = rec(uxr::kFto);
    const UhxTubeBucklingFactor fs = uhx_tube_buckling_factor(rec(uxr::kFto));
    rec(uxr::kFtoTerm) = fs.raw;
    rec(uxr::kConst125) = 1.25f;
    rec(uxr::kConst2) = 2.0f;
    const TubeStresses t = tube_stresses(a, v, load, s, fto);
    tube_buckling(a, t, fs.fs);
}

// 15. Rim value of the moment function.
void rim_moment_term(const CaseTerms& v, double q3) {
    rec(uxr::kXa4Term) = static_cast<float>((v.zv + q3 * v.zm) * v.xa4 / 2.0);
    table(uxt::kZvZmTerm) = table(uxt::kZvZmTermCopy) = rec(uxr::kXa4Term);
}

// 16. The elastic pass's copies of the shear and tube results.
void elastic_copies(double tau_q) {
    table(uxt::kShearStressMain) = rec(uxr::kTau);
    table(uxt::kTauQMain) = static_cast<float>(tau_q);
    table(uxt::kTau1Main) = rec(uxr::kTau1);
    table(uxt::kFqLargestMain) = rec(uxr::kFqMax);
    table(uxt::kOuterTubeStressMain) = rec(uxr::kSigmaTo);
    table(uxt::kBuckling) = rec(uxr::kStb);
    work().sigt_o_el = rec(uxr::kSigmaTo);
}

}  // namespace

bool uhx_case_tubesheet_stresses(const UhxFixedArgs& a) {
    const bool elastic = elastic_pass(a);
    const CaseTerms v = case_terms();
    const double q3 = case_q3(v, elastic);                                  // 1
    const TubeLoad load = tube_load(v, q3);
    const Scan s = case_radial_scan(v, q3, load);                           // 2-4
    const float hg_eff = effective_groove_depth(a);                         // 5
    const double sigma = case_bending_stress(a, v, s, elastic);             // 6
    const float sigma_all = bending_allowable();                            // 7
    const BendingThickness hb = bending_thickness(v, s, sigma_all, hg_eff);  // 8
    bending_check(a, sigma, sigma_all, hb.h_b);                             // 9
    // 10. The single repeat of an elastic-plastic design case ends here.
    const UhxFixedWork& w = work();
    if (w.repeat_done == 1 && (w.plast_s != 0 || w.plast_c != 0) && design_case()) return false;
    const ShearStress tau = case_shear_stress(v, s);  // 11
    const double h_s = shear_thickness(v, hg_eff);    // 12
    shear_check(a, tau.tau, h_s);                     // 13
    if (elastic) case_tubes(a, v, q3, load, s, hb);   // 14
    rim_moment_term(v, q3);                           // 15
    if (elastic) elastic_copies(tau.tau_q);           // 16
    return true;
}

namespace {

// The terms of the case that the shell and channel stresses share.
struct ShellChannelTerms {
    double pe = 0, q1 = 0, q2 = 0;
    double ao = 0, rho_s = 0, nu_star = 0;
    double zv = 0, zm = 0, e_star = 0;
    double h = 0, ps = 0, pt = 0;
    double as = 0, ac = 0, ts = 0, tc = 0;
    double ds = 0, dc = 0;
    double plate = 0;       // 6 (1 - nu*^2) / E* (a_o / h)^3
    double shell_load = 0;  // P_e + (rho_s^2 - 1)(P_s - P_t)
};
ShellChannelTerms shell_channel_terms() {
    const UhxFixedWork& w = work();
    ShellChannelTerms v;
    v.pe = rec(uxr::kPe), v.q1 = rec(uxr::kQ1), v.q2 = rec(uxr::kQ2);
    v.ao = rec(uxr::kAo), v.rho_s = rec(uxr::kRhoS), v.nu_star = rec(uxr::kNuStar);
    v.zv = rec(uxr::kZv), v.zm = rec(uxr::kZm), v.e_star = rec(uxr::kEStar);
    v.h = w.h, v.ps = w.ps, v.pt = w.pt;
    v.as = rec(uxr::kAs), v.ac = rec(uxr::kAc), v.ts = rec(uxr::kShellThk), v.tc = rec(uxr::kChannelThk);
    v.ds = rec(uxr::kDs), v.dc = rec(uxr::kDc);
    v.plate = 6.0 * (1.0 - v.nu_star * v.nu_star) / v.e_star * (v.ao * v.ao * v.ao) / (v.h * v.h * v.h);
    v.shell_load = v.pe + (v.rho_s * v.rho_s - 1.0) * (v.ps - v.pt);
    return v;
}

// Shell membrane stresses: at the tubesheet (with the parts of a
// two-diameter shell) and of the main shell, whose diameter is the shell
// gasket's where there is one.
struct ShellMembrane {
    double sigma_sm = 0, sigma_main = 0, ts_main = 0;
};
ShellMembrane shell_membrane(const ShellChannelTerms& v) {
    ShellMembrane m;
    m.sigma_sm = uhx_shell_membrane_stress(v.ao, v.as, v.ts, 2.0 * v.as + v.ts, v.shell_load, v.pt);
    rec(uxr::kSigmaSm) = static_cast<float>(m.sigma_sm);
    if (EXCHANGER_TYPE() == 1.0f && whole_number(ZTYP(comp::kShell)) == kTwoDiameterShell)
        kettle_stresses(v.shell_load);
    table(uxt::kShellMembrane) = rec(uxr::kSigmaSm);
    m.ts_main = rec(uxr::kShellThkMain);
    const double d_main = rec(uxr::kGs) > 0.0f ? rec(uxr::kGs) : 2.0 * v.as + m.ts_main;
    m.sigma_main = uhx_shell_membrane_stress(v.ao, v.as, m.ts_main, d_main, v.shell_load, v.pt);
    rec(uxr::kSigmaSmMain) = static_cast<float>(m.sigma_main);
    table(uxt::kMembrane) = rec(uxr::kSigmaSmMain);
    return m;
}

// Axial movement of the expansion joint delta_J, per convolution, and for
// the joint's load-case component (cases 1, 2 and 8).
void joint_movement(const UhxFixedArgs& a, const ShellChannelTerms& v, double sigma_sm, bool design) {
    const UhxFixedWork& w = work();
    const double ps = v.ps, ts = v.ts, ds = v.ds;
    const double kj = w.kj, dj = rec(uxr::kDj), area = rec(uxr::kShellArea);
    const float n_j = ZDIMI(comp::kExpansionJoint);
    const double n1 = (n_j == 0.0f && w.joint_type != 0) ? 1.0 : n_j;
    const double n2 = n1 > 0.0 ? n1 : 1.0;
    double elong = 0.0, elong_band = 0.0;
    const double ts1 = rec(uxr::kBandThk), l1 = rec(uxr::kBandLength), len = rec(uxr::kShellLength);
    if (!design) {
        const double rise = w.shell_temp_case - w.ambient;
        elong = len * rec(uxr::kAlphaS) * rise;
        elong_band = ((len - 2.0 * l1) * rec(uxr::kAlphaS) + 2.0 * l1 * rec(uxr::kBandAlpha)) * rise;
    }
    const double j = rec(uxr::kJ), ks = rec(uxr::kKs), ks_band = rec(uxr::kKsBand), nu_s = rec(uxr::kNuS);
    const double r_term = kPi / 8.0 * (dj * dj - ds * ds) / kj * ps;
    const bool bellows = w.joint_type < 3 || w.joint_type == 8 || w.joint_type == 9;
    double delta_j = table(uxt::kJointMovement);
    if (ts1 == 0.0 && bellows)
        delta_j = (sigma_sm * kPi * ts * (ds + ts) / (j * ks) + elong - kPi * ds * ds * ps * nu_s / (2.0 * ks) +
                   r_term) / n2;
    else if (ts1 > 0.0 && bellows)
        delta_j = (sigma_sm * kPi * ts1 * (ds + ts1) / (j * ks_band) + elong_band -
                   kPi * ds * ds * ps * nu_s / (2.0 * ks_band) + r_term) / n2;
    else if (ts1 == 0.0)
        delta_j = (sigma_sm * kPi * ts * (ds + ts) / (j * ks) + r_term) / n1;
    else if (ts1 > 0.0)
        delta_j = (sigma_sm * kPi * ts1 * (ds + ts1) / (j * ks_band) + r_term) / n2;
    table(uxt::kJointMovement) = static_cast<float>(delta_j);
    table(uxt::kJointMovementPerConvolution) = static_cast<float>(sigma_sm * area / kj / n2);
    if (RAW_INPUT(in::kHostLoadCases) == 2.0f && a.comp_no == 11.0f && w.var == 1) {
        if (w.load_case == 1) TS_COM_INPUT.load_case_1 = delta_j;
        if (w.load_case == 2) TS_COM_INPUT.load_case_2 = delta_j;
        if (w.load_case == 8) TS_COM_INPUT.load_case_8 = delta_j;
    }
}

// Joint type 96: the shell is taken at the reduced diameter b, a given
// share of D_s (a third unless given).
void reduced_diameter_membrane(const ShellChannelTerms& v, ShellMembrane& m) {
    const float given = RAW_INPUT(in::kJointShellLoadPercent);
    const float pct = (given > 0.0f && given <= 100.0f) ? given : 33.333336f;
    rec(uxr::kReductionP) = pct;
    const double b = (1.0 - pct / 100.0) * v.ds;
    rec(uxr::kReducedB) = static_cast<float>(b);
    m.sigma_sm = uhx_shell_membrane_stress(v.ao, v.as, v.ts, b + v.ts, v.shell_load, v.pt);
    rec(uxr::kSigmaSm) = static_cast<float>(m.sigma_sm);
    table(uxt::kShellMembrane) = rec(uxr::kSigmaSm);
    m.sigma_main = uhx_shell_membrane_stress(v.ao, v.as, m.ts_main, b + m.ts_main, v.shell_load, v.pt);
    rec(uxr::kSigmaSmMain) = static_cast<float>(m.sigma_main);
    table(uxt::kMembrane) = rec(uxr::kSigmaSmMain);
    table(uxt::kJointMovement) = static_cast<float>(m.sigma_main * rec(uxr::kShellArea) / work().kj);
}

// Shell bending stress sigma_s,b (UHX-13.5.11) and the shell stress
// |sigma_s,m| + |sigma_s,b|.
void shell_bending(const UhxFixedArgs& a, const ShellChannelTerms& v) {
    const UhxFixedWork& w = work();
    const double ao = v.ao, h = v.h, ts = v.ts, ps = v.ps, as = v.as;
    const double beta_s = rec(uxr::kBetaS);
    const double load = v.pe * (v.zv + v.zm * v.q1) + 2.0 / (ao * ao) * v.zm * v.q2;
    const double m_s = v.plate * (1.0 + h * beta_s / 2.0);
    const double k6 = 6.0 * rec(uxr::kKsSmall) / (ts * ts);
    double sigma_sb = k6 * (beta_s * rec(uxr::kDeltaS) * ps + m_s * load);
    if (w.opt1610 == 2 && a.config != 4.0f)
        sigma_sb = k6 * (beta_s * (rec(uxr::kDeltaS) * ps + as * as / (rec(uxr::kEs) * ts) * rec(uxr::kPStarS)) +
                         m_s * load);
    rec(uxr::kSigmaSb) = static_cast<float>(sigma_sb);
    rec(uxr::kSigmaS) = std::fabs(rec(uxr::kSigmaSm)) + std::fabs(rec(uxr::kSigmaSb));
    UHX_SHELL_SIG_TAB(w.var, w.load_case) = rec(uxr::kSigmaS);
    UHX_RESULT_TABLES.shell_sig_copy(uhx_case_word(w.var, w.side, w.load_case, w.cond)) = rec(uxr::kSigmaS);
    table(uxt::kShellStress) = rec(uxr::kSigmaS);
    table(uxt::kShellBending) = rec(uxr::kSigmaSb);
    // The operands this pass formed the shell stress with (a repeat with a
    // reduced shell modulus keeps the stress but changes them).
    table(uxt::kKsOfShellStress) = rec(uxr::kKsSmall);
    table(uxt::kPeOfShellStress) = static_cast<float>(v.pe);
    table(uxt::kQ1OfShellStress) = static_cast<float>(v.q1);
    table(uxt::kQ2OfShellStress) = static_cast<float>(v.q2);
}

// S_PS of the shell or the channel: the larger of F_PS S and the note's
// 2 S_y, into `sps_word`, with the factor that gave it (2 or F_PS) into
// `label_word`.
float primary_secondary_limit(float allowable, float doubled_yield, int sps_word, int label_word) {
    const float fps = rec(uxr::kFps);
    const float sps = std::max(fps * allowable, doubled_yield);
    rec(sps_word) = sps;
    rec(label_word) = doubled_yield > fps * allowable ? 2.0f : fps;
    return sps;
}

// Shell allowables: S_PS,s and that of the first pass, the compressive
// allowable of the main shell, the limit of the case (1.5 S design, S_PS
// operating) and S*_s.
struct ShellAllowables {
    float sps_s = 0, sps_s1 = 0, s_sb = 0, sigma_s_all = 0;
};
ShellAllowables shell_allowables(bool design) {
    UhxFixedWork& w = work();
    ShellAllowables z;
    const float s_s = rec(uxr::kShellAllowable);
    z.sps_s = primary_secondary_limit(s_s, w.sy2_s, uxr::kSpsS, uxr::kShellLabel);
    z.sps_s1 = std::max(rec(uxr::kFps) * w.s_s1, w.sy2_s);
    rec(uxr::kSpsS1) = z.sps_s1;
    z.s_sb = ZARR19(w.cond == 1 ? 3 : 2);
    rec(uxr::kSsb) = z.s_sb;
    float sigma_s_all = design ? 1.5f * s_s : z.sps_s;
    rec(uxr::kSigmaSmAll) = design ? s_s * w.weld_efficiency : z.sps_s;
    table(uxt::kMembraneLimit) = rec(uxr::kSigmaSmAll);
    table(uxt::kCompressive) = z.s_sb;
    if (w.repeat_a == 1) sigma_s_all = z.sps_s1;
    rec(uxr::kSigmaSAll) = sigma_s_all;
    if (w.load_case <= 3) w.shell_allow_des = sigma_s_all;
    if (w.load_case > 3) w.shell_allow_opr = UHX_RESULT_TABLES.shell_allow_drv = sigma_s_all;
    table(uxt::kShellAllow) = sigma_s_all;
    if (design && rec(uxr::kFactS) < 1.0f) table(uxt::kShellAllow) = z.sps_s1;
    const float sy_s = rec(uxr::kBandThk) > 0.0f ? rec(uxr::kBandYield) : rec(uxr::kShellYield);
    rec(uxr::kSStarS) = std::min(sy_s, z.sps_s / 2.0f);
    z.sigma_s_all = sigma_s_all;
    return z;
}

// Channel stresses (UHX-13.5.11), a conical channel's by its own terms; the
// bending term always takes P_e, Q_1 and Q_2 of the elastic pass.
void channel_stresses(const UhxFixedArgs& a, const ShellChannelTerms& v) {
    const UhxFixedWork& w = work();
    const double ao = v.ao, h = v.h, ac = v.ac, tc = v.tc, pt = v.pt;
    const bool cone = w.cone_front != 0 || w.cone_rear != 0;
    const double cos_k = std::cos(w.cone_angle * kPi / 180.0);
    double sigma_cm = ac * ac / (tc * (v.dc + tc)) * pt;
    if (cone) sigma_cm /= cos_k;
    rec(uxr::kSigmaCm) = static_cast<float>(sigma_cm);
    table(uxt::kChannelMembrane) = rec(uxr::kSigmaCm);
    const double beta_c = rec(uxr::kBetaC), delta_c = rec(uxr::kDeltaC);
    const double load_el = w.pe_el * (v.zv + v.zm * static_cast<double>(w.q1_el)) + 2.0 / (ao * ao) * v.zm * w.q2_el;
    const double rim = beta_c * ac * ac / (rec(uxr::kEc) * tc) * rec(uxr::kPStarC);
    double m_c = v.plate * (1.0 + h * beta_c / 2.0);
    double t_c = beta_c * delta_c * pt;
    if (cone) {
        t_c = (beta_c * delta_c * w.cone_cm - w.cone_zeta_c * w.cone_cm_theta) * pt;
        m_c = v.plate * (w.cone_cm_theta + h * beta_c * w.cone_cm / 2.0);
    }
    const double t_c_rim = t_c + rim;
    const double k6 = 6.0 * rec(uxr::kKcSmall) / (tc * tc);
    double sigma_cb = k6 * (t_c - m_c * load_el);
    if (w.opt1610 == 2 && a.config == 1.0f) sigma_cb = k6 * (t_c_rim - m_c * load_el);
    rec(uxr::kSigmaCb) = static_cast<float>(sigma_cb);
    rec(uxr::kSigmaC) = std::fabs(rec(uxr::kSigmaCm)) + std::fabs(rec(uxr::kSigmaCb));
    UHX_CHANNEL_SIG_TAB(w.var, w.load_case) = rec(uxr::kSigmaC);
    table(uxt::kChannelStress) = rec(uxr::kSigmaC);
    table(uxt::kChannelBending) = rec(uxr::kSigmaCb);
    // The operands this pass formed the channel stress with: the elastic
    // pass's P_e, Q_1 and Q_2 and this pass's k_c.
    table(uxt::kKcOfChannelStress) = rec(uxr::kKcSmall);
    table(uxt::kPeOfChannelStress) = w.pe_el;
    table(uxt::kQ1OfChannelStress) = w.q1_el;
    table(uxt::kQ2OfChannelStress) = w.q2_el;
}

// Channel allowables: S_PS,c, the limit of the case and S*_c.
struct ChannelAllowables {
    float sps_c = 0, sigma_c_all = 0;
};
ChannelAllowables channel_allowables(bool design) {
    UhxFixedWork& w = work();
    ChannelAllowables z;
    const float s_c = rec(uxr::kChannelAllowable);
    z.sps_c = primary_secondary_limit(s_c, w.sy2_c, uxr::kSpsC, uxr::kChannelLabel);
    float sigma_c_all = design ? 1.5f * s_c : z.sps_c;
    if (w.repeat_b == 1) sigma_c_all = z.sps_c;
    rec(uxr::kSigmaCAll) = sigma_c_all;
    (design ? w.channel_allow_des : w.channel_allow_opr) = sigma_c_all;
    table(uxt::kChannelAllow) = sigma_c_all;
    if (design && rec(uxr::kFactC) < 1.0f) table(uxt::kChannelAllow) = z.sps_c;
    rec(uxr::kSStarC) = std::min(rec(uxr::kChannelYield), z.sps_c / 2.0f);
    z.sigma_c_all = sigma_c_all;
    return z;
}

}  // namespace

double uhx_shell_membrane_stress(double ao, double as, double t, double d, double shell_load, double pt) {
    return ao * ao / (t * d) * shell_load + as * as / (t * d) * pt;
}

UhxPassEnd uhx_case_shell_channel_stresses(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    const bool design = design_case();
    const ShellChannelTerms v = shell_channel_terms();
    const bool tubesheet_ok = std::fabs(rec(uxr::kSigma)) <= rec(uxr::kSigmaAll);

    // Shell stresses of the elastic pass.
    if (w.plast_s == 0 && a.extra_run == 0) {
        ShellMembrane m = shell_membrane(v);
        joint_movement(a, v, m.sigma_sm, design);
        if (w.has96 == 1) reduced_diameter_membrane(v, m);
        shell_bending(a, v);
    }

    // Shell check 5, the shell re-run and the main-shell compression check 7.
    const ShellAllowables s = shell_allowables(design);
    const JointCheck shell_check =
        joint_check(a, kShellCheck, rec(uxr::kSigmaS), s.sigma_s_all, s.sps_s, s.sps_s1, design, tubesheet_ok);
    if (shell_check == JointCheck::kRerun) return UhxPassEnd::kShellRerun;
    const bool check7 = shell_check != JointCheck::kReduced;
    const float sigma_main = rec(uxr::kSigmaSmMain);
    // A main shell in tension passes: no failure of an earlier pass may stand.
    if (check7) fail(uxc::kMainShell) = (!std::isfinite(sigma_main) || -sigma_main > s.s_sb) ? 1 : 0;

    // Channel stresses of the elastic pass, check 6 and the channel re-run.
    if (w.plast_c == 0 && a.extra_run == 0) channel_stresses(a, v);
    const ChannelAllowables c = channel_allowables(design);
    if (joint_check(a, kChannelCheck, rec(uxr::kSigmaC), c.sigma_c_all, c.sps_c, c.sps_c, design, tubesheet_ok) ==
        JointCheck::kRerun)
        return UhxPassEnd::kChannelRerun;
    return UhxPassEnd::kDone;
}
