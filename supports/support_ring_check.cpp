#include "supports/support_ring_check.h"

#include <algorithm>
#include <cmath>

#include "common/component_store.h"
#include "common/io_units.h"
#include "services/file_units.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415925f;  // the value the ring method was calibrated with
constexpr std::int64_t kSupportSection = 47;
constexpr int kRecordWords = 63;
constexpr float kLeverRatioLimit = 0.2f;

// Work values of the check; they live on between calls, so words that a call
// does not compute (the discrete-support words of a continuous ring, the
// stiffener words of a solid ring) keep the last values computed.
struct RingWork {
    float d0 = 0, d1 = 0, a_eff = 0, b_eff = 0, area = 0, allowable = 0;
    float w1 = 0, w2 = 0, w3 = 0, tp = 0, mp = 0, vp = 0, c1 = 0, c2 = 0;
    float f1 = 0, f2 = 0, fa = 0, e = 0, dc = 0, rho1 = 0, rho2 = 0, alpha0 = 0, alpha1 = 0;
    float m1 = 0, m2 = 0, m3 = 0, phi1 = 0, phi2 = 0, phi3 = 0;
    float sigma_b = 0, strain = 0, aspect = 0, k = 0, fs = 0, kappa = 0, fb = 0, k2 = 0, slenderness = 0,
          slenderness_limit = 0;
};
RingWork work;

void raise(RingFlags& flags, int which) { flags(which) = 1; }

// Plastic-hinge coefficient c1 by the whole number of supports.
float hinge_coefficient(float supports) {
    const std::int64_t n = whole_int(supports);
    if (n <= 2) return 1.8f;
    if (n == 3) return 1.9f;
    if (n <= 5) return 2.1f;
    if (n <= 7) return 2.7f;
    return 3.5f;
}

// Words 1-63 into the first record of the support section: the section is
// created from the work area at the run's first call, later calls rewrite
// only these words of its first record.
void write_record(const float (&words)[kRecordWords + 1]) {
    std::int64_t not_stored = 0;
    if (DSKIO_INDEX.first_record(kSupportSection) == 0)
        DSKIO(store::kStore, store::kFromWorkarea, 1, kSupportSection, not_stored);
    const std::int64_t first = DSKIO_INDEX.first_record(kSupportSection);
    if (first <= 0) return;
    const std::int64_t unit =
        IO_UNITS(io::kComponentStore) > 0 ? IO_UNITS(io::kComponentStore) : 53;
    float record[kStoreRecordWords] = {};
    read_direct(unit, first, record, kStoreRecordBytes);
    for (int w = 1; w <= kRecordWords; ++w) record[w - 1] = words[w];
    write_direct(unit, first, record, kStoreRecordBytes);
}

}  // namespace

float ring_effective_height(std::int64_t type, float height, float web) {
    if (type == 1) return height;
    if (type == 4) return height - web / 2.0f;
    return height - web;
}

float ring_effective_width(std::int64_t type, float width, float plate2, float plate3) {
    switch (type) {
    case 2: return width + plate2 / 2.0f - plate3 / 2.0f;
    case 3: return width + plate2 / 2.0f;
    case 4: return width - plate2 / 2.0f;
    default: return width;
    }
}

float B_RINGSEC(std::int64_t kind, std::int64_t type, float b, float a, float s, float p2, float p3) {
    switch (kind) {
    case 1:  // plastic torsion modulus
        switch (type) {
        case 1: {
            const float l = std::max(a, b);
            const float t = std::min(a, b);
            return l * t * t / 4.0f - t * t * t / 12.0f;
        }
        case 2: return a * b * std::min({s, p2, p3});
        case 3: return s * s * a / 2.0f + p2 * p2 * b / 4.0f;
        case 4: return s * s * a / 4.0f + p2 * p2 * b / 4.0f;
        default: return 0.0f;
        }
    case 2:  // plastic bending modulus
        switch (type) {
        case 1: return a * b * b / 4.0f;
        case 2: return s * a * b + (p2 + p3) * b * b / 4.0f;
        case 3: return s * a * b + p2 * b * b / 4.0f;
        case 4: {
            const float sum = s * a + p2 * b;
            return sum == 0.0f ? 0.0f : s * b * b * (4.0f * s * a * sum + p2 * p2 * b * b) / (sum * sum);
        }
        default: return 0.0f;
        }
    case 3:  // plastic shear area
        switch (type) {
        case 1: return a * b * b / 4.0f;
        case 2: return (p2 + p3) * b / 2.0f;
        case 3:
        case 4: return p2 * b / 2.0f;
        default: return 0.0f;
        }
    case 4:  // centroid distance
        if (type == 1) return a / 2.0f;
        if (type == 2) return p2 + p3 == 0.0f ? 0.0f : a * p3 / (p2 + p3);
        return 0.0f;
    case 5:  // area
        switch (type) {
        case 1: return a * b;
        case 2: return (p2 + p3) * b + 2.0f * s * (a - p2 / 2.0f - p3 / 2.0f);
        case 3: return p2 * b + 2.0f * s * (a - p2 / 2.0f);
        case 4: return p2 * b + s * (a - p2 / 2.0f);
        default: return 0.0f;
        }
    default: return 0.0f;
    }
}

namespace {

// The ring's section as the check sees it: its type and sizes.
struct RingSection {
    std::int64_t type = 0;
    float s = 0, p2 = 0, p3 = 0;
    float section(std::int64_t kind, const RingWork& r) const {
        return B_RINGSEC(kind, type, r.b_eff, r.a_eff, s, p2, p3);
    }
};

// 1-2. Reference diameters and the effective section; the allowable stress
// of the ring. False when the hoop-stress share cannot be formed (no area or
// no stress), which leaves the strength unchecked.
bool effective_section(RingWork& r, const RingSection& x, float basic, float p, float height, float width, float di,
                       float d_outside) {
    r.d0 = (x.type == 2 || x.type == 3) ? di : d_outside;
    r.d1 = r.d0 + 2.0f * width;
    r.a_eff = ring_effective_height(x.type, height, x.s);
    r.b_eff = ring_effective_width(x.type, width, x.p2, x.p3);
    r.area = x.section(5, r);
    r.allowable = basic;
    if (x.type != 2 && x.type != 3) return true;
    // The webs of a ring welded to the shell also carry the shell's hoop
    // stress over the ring height.
    if (r.area == 0.0f || basic == 0.0f) return false;
    r.allowable = basic * (1.0f - p * r.a_eff * di / (2.0f * r.area * basic));
    return true;
}

// 3. Plastic moments.
void plastic_moments(RingWork& r, const RingSection& x) {
    r.w1 = x.section(1, r);
    r.w2 = x.section(2, r);
    r.w3 = x.section(3, r);
    r.tp = r.allowable * r.w1;
    r.mp = r.allowable * r.w2;
    r.vp = r.allowable * r.w3;
}

// 6. Allowable ring load (plastic collapse). False when no torsion moment is
// there to carry it.
bool allowable_ring_load(RingWork& r, bool continuous) {
    if (continuous) {
        r.fa = 4.0f * kPi * r.mp / (r.rho1 - r.rho2) / r.d1;
        return true;
    }
    if (r.tp == 0.0f) {
        r.f1 = 0.0f;
        r.f2 = 2.0f * r.vp;
        r.fa = 0.0f;
        return false;
    }
    const float ratio = r.mp / r.tp;
    r.f1 = (4.0f * kPi * r.mp / r.d1) / std::sqrt(r.c1 * r.c1 + r.c2 * r.c2 * ratio * ratio);
    r.f2 = 2.0f * r.vp;
    r.fa = r.f2 <= r.f1 ? r.f2 : r.f1;
    return true;
}

// 7. Bending, torsion and shear moments along the ring: at n supports the
// largest over whole degrees from a support to half the pitch.
void ring_moments(RingWork& r, bool continuous, float n, float q) {
    if (continuous) {
        r.m1 = (r.rho1 - r.rho2) * q * r.d1 / (4.0f * kPi);
        r.m2 = r.m3 = 0.0f;
        return;
    }
    r.alpha0 = kPi / n;
    r.alpha1 = 2.0f * kPi / n;
    r.m1 = r.m2 = r.m3 = 0.0f;
    r.phi1 = r.phi2 = r.phi3 = 0.0f;
    const float kk = q * r.d1 / (4.0f * kPi);
    const float a = r.alpha0 / std::sin(r.alpha0);
    const float n2 = n * n - 1.0f;
    const float half_pitch_degrees = 180.0f / n;  // alpha1 / 2, at most 90 degrees
    for (int degree = 0;; ++degree) {
        const float phi = static_cast<float>(degree) * kPi / 180.0f;
        const float c = std::cos(n * phi);
        const float sn = std::sin(n * phi);
        const float m1a = std::fabs((a * (1.0f + r.rho1) * std::cos(phi) - (1.0f + r.rho2) * (1.0f + c / n2)) * kk);
        const float m1b = std::fabs((a * (1.0f + r.rho1) * std::cos(phi) - (1.0f + r.rho2) * (1.0f - c / n2)) * kk);
        const float m2a = std::fabs((phi + (1.0f + n * n * r.rho2) * sn / (n * n2) - a * (1.0f + r.rho1)) * kk);
        const float m2b = std::fabs((phi + (1.0f - n * n * r.rho2) * sn / (n * n2) - a * (1.0f + r.rho1)) * kk);
        const float m3a = std::fabs((phi + sn / n) * q / (2.0f * kPi));
        const float m3b = std::fabs((phi - sn / n) * q / (2.0f * kPi));
        for (float m : {m1a, m1b})
            if (m > r.m1) { r.m1 = m; r.phi1 = phi; }
        for (float m : {m2a, m2b})
            if (m > r.m2) { r.m2 = m; r.phi2 = phi; }
        for (float m : {m3a, m3b})
            if (m > r.m3) { r.m3 = m; r.phi3 = phi; }
        // The scan ends at the first whole degree that reaches alpha1/2.
        if (static_cast<float>(degree) >= half_pitch_degrees - 1e-4f) break;
    }
}

// 8. Stiffener buckling and web slenderness of the built-up rings (plate
// buckling: k = 6 (r + 1/r)^2 for a plate held on four edges,
// 6 (1/r^2 + 0.56 + 0.13 r^2) with one free edge). A zero length, width,
// thickness, count or modulus leaves the check failed.
void built_up_checks(RingWork& r, const RingSection& x, float basic, float modulus, float q, float h, float w,
                     float g, float stiffeners, RingFlags& flags) {
    r.sigma_b = basic;
    const bool have_modulus = modulus > 0.0f;
    r.strain = have_modulus ? 1000.0f * r.sigma_b / modulus : 0.0f;
    r.k2 = x.type == 2 ? 24.0f : 7.7f;
    if (have_modulus && h > 0.0f && w > 0.0f && g > 0.0f && stiffeners > 0.0f) {
        r.aspect = w / h;
        if (x.type == 2)
            r.k = r.aspect <= 1.0f ? 6.0f * std::pow(r.aspect + 1.0f / r.aspect, 2.0f) : 24.0f;
        else
            r.k = r.aspect <= 1.64f ? 6.0f * (1.0f / (r.aspect * r.aspect) + 0.56f + 0.13f * r.aspect * r.aspect)
                                    : 7.7f;
        r.fs = q / stiffeners;
        const float slender = h / (10.0f * g);
        const float xs = (r.strain / r.k) * slender * slender;
        r.kappa = 1.0f / std::sqrt(xs * xs + 1.0f);
        r.fb = r.sigma_b * h * g * r.kappa;
        if (r.fs > r.fb) raise(flags, 5);
    } else {
        raise(flags, 5);
    }
    if (have_modulus && x.s > 0.0f && r.strain > 0.0f) {
        r.slenderness = h / x.s;
        r.slenderness_limit = 10.0f * std::sqrt(r.k2 / r.strain);
        if (r.slenderness > r.slenderness_limit) raise(flags, 6);
    } else {
        raise(flags, 6);
    }
}

}  // namespace

void B_VSRSTR(const RingCheckCall& call) {
    const float &type_word = call.type, &q = call.load, &stress = call.stress, &modulus = call.modulus,
                &temperature = call.temperature, &p = call.pressure, &divisor = call.divisor, &height = call.height,
                &width = call.width, &h = call.stiffener_length, &w = call.stiffener_width, &s = call.web,
                &p2 = call.plate2, &p3 = call.plate3, &g = call.stiffener_thickness, &di = call.inside_diameter,
                &d_outside = call.outside_diameter, &dz = call.support_diameter, &supports = call.supports,
                &stiffeners = call.stiffeners, &weight = call.weight, &recorded = call.recorded,
                &moment = call.moment;
    RingFlags &flags = call.flags;
    RingWork& r = work;
    const std::int64_t type = whole_int(type_word);
    const bool built_up = type >= 2 && type <= 4;
    const RingSection x{type, s, p2, p3};

    // 1-2.
    const float basic = stress / divisor;
    bool strength_checked = effective_section(r, x, basic, p, height, width, di, d_outside);

    // 3.
    plastic_moments(r, x);

    // 4. A count from 1 to below 2 is checked as two supports: the moment
    // formulas divide by sin(pi/n) and by n^2 - 1, and c1, c2 are those of 2.
    const bool continuous = supports < 1.0f;
    const float n = continuous ? 0.0f : std::max(supports, 2.0f);
    r.c1 = hinge_coefficient(n);
    r.c2 = n < 3.0f ? 1.1f : 0.7f;

    // 5. Lever ratios of the support circle and of the shell to the centroid.
    r.e = x.section(4, r);
    r.dc = r.d0 + p2 + 2.0f * r.e;
    r.rho1 = (dz - r.dc) / r.d1;
    r.rho2 = (d_outside - r.dc) / r.d1;
    if (std::fabs(r.rho1) > kLeverRatioLimit) raise(flags, 8);
    if (std::fabs(r.rho2) > kLeverRatioLimit) raise(flags, 9);

    // 6.
    if (!allowable_ring_load(r, continuous)) strength_checked = false;
    if (!strength_checked || r.fa < q) raise(flags, 1);

    // 7.
    ring_moments(r, continuous, n, q);
    if (r.m1 > r.mp) raise(flags, 2);
    if (r.m2 > r.tp) raise(flags, 3);
    if (r.m3 > r.vp) raise(flags, 4);

    // 8.
    if (built_up) built_up_checks(r, x, basic, modulus, q, h, w, g, stiffeners, flags);

    // 9. The support section for the report.
    const float args[] = {type_word, q, stress, modulus, p, divisor, height, width, h, w,
                          s, p2, p3, g, di, d_outside, dz, supports, stiffeners};
    float words[kRecordWords + 1] = {};
    for (int i = 0; i < 19; ++i) words[i + 1] = args[i];
    const float results[] = {temperature, r.d0, r.d1, d_outside, r.a_eff, r.b_eff, r.area, r.allowable,
                             r.w1, r.w2, r.w3, r.tp, r.mp, r.vp, r.c1, r.c2, r.f1, r.f2, r.fa, r.e, r.dc,
                             r.rho1, r.rho2, r.alpha0, r.alpha1, r.m1, r.m2, r.m3, r.phi1, r.phi2, r.phi3,
                             r.sigma_b, r.strain, r.aspect, r.k, r.fs, r.kappa, r.fb, r.k2, r.slenderness,
                             r.slenderness_limit, weight, recorded, moment};
    static_assert(sizeof(results) / sizeof(float) == kRecordWords - 19);
    for (int i = 0; i < kRecordWords - 19; ++i) words[20 + i] = results[i];
    write_record(words);

    // 10. A ring not much higher than its plates does not develop the
    // plastic section the check assumes.
    if (r.a_eff <= 5.0f * std::max({s, p2, p3, g})) raise(flags, 7);
}
