#include "tubesheets/asme/kelvin_functions.h"

#include <algorithm>
#include <cmath>

#include "common/whole_number.h"

namespace {

// n! for n = 0..30, exactly as double precision holds them.
constexpr double kFactorials[31] = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    121645100408832000.0,
    2432902008176640000.0,
    51090942171709440000.0,
    1124000727777607680000.0,
    25852016738884976640000.0,
    620448401733239439360000.0,
    15511210043330985984000000.0,
    403291461126605635584000000.0,
    10888869450418352160768000000.0,
    304888344611713860501504000000.0,
    8841761993739701954543616000000.0,
    265252859812191058636308480000000.0,
};

// From this argument on the asymptotic expansions are used. Below it the
// alternating power series loses at most exp(0.293 x) ~ 7e3 ulps of double
// precision to cancellation (1e-12 relative); above it the loss grows to 5e-4
// at x = 100. The asymptotic series are already accurate to 1e-12 from x = 18.
constexpr double kAsymptoticFrom = 30.0;

// Bound of the power series: below x = 30 the terms fall under one ulp of the
// sum well before term 60.
constexpr int kMaxSeriesTerms = 60;
// Bound of the asymptotic series: from x = 30 the terms fall under 1e-17
// within 20 terms.
constexpr int kMaxAsymptoticTerms = 40;

// One of the four power series, term k (k = first, first + 1, ...):
//   (-1)^(k - first) * c(k) * (x/2)^(4k + power_offset) / [(2k + factorial_offset)!]^2,
// with the multiplier c(k) = 2k + multiplier_offset, or 1 when there is none.
struct Series {
    int first;
    int power_offset;
    int factorial_offset;
    bool has_multiplier;
    int multiplier_offset;
};
constexpr Series kBer{0, 0, 0, false, 0};    // (x/2)^(4k) / [(2k)!]^2
constexpr Series kBei{1, -2, -1, false, 0};  // (x/2)^(4m-2) / [(2m-1)!]^2
constexpr Series kBerp{1, -1, 0, true, 0};   // 2m (x/2)^(4m-1) / [(2m)!]^2, first sign -1
constexpr Series kBeip{1, -3, -1, true, -1}; // (2m-1) (x/2)^(4m-3) / [(2m-1)!]^2

double multiplier(const Series& s, int k) { return s.has_multiplier ? static_cast<double>(2 * k + s.multiplier_offset) : 1.0; }

using Wide = long double;

// 1 / [a (a+1)]^2 for a = 0 .. 2 kMaxSeriesTerms: the factorial step of two
// neighbouring terms, (2k+o)! = (2k-2+o)! a (a+1), as a factor.
struct FactorialSteps {
    Wide inverse[2 * kMaxSeriesTerms + 1] = {};
    constexpr FactorialSteps() {
        for (int a = 1; a <= 2 * kMaxSeriesTerms; ++a) {
            const Wide r = static_cast<Wide>(a) * (a + 1);
            inverse[a] = 1.0L / (r * r);
        }
    }
};
constexpr FactorialSteps kSteps;

// The whole numbers 0 .. 2 kMaxSeriesTerms, the multipliers 2k and 2k - 1 of
// the ber' and bei' terms, read as the operand of the multiplication (each is
// exact in single precision, so the product is the one with the integer).
struct Multipliers {
    float of[2 * kMaxSeriesTerms + 1] = {};
    constexpr Multipliers() {
        for (int n = 0; n <= 2 * kMaxSeriesTerms; ++n) of[n] = static_cast<float>(n);
    }
};
constexpr Multipliers kMultipliers;

// Sums the series at x >= 0 in double precision, each term from the one
// before by the ratio of neighbouring terms:
//   t(k) / t(k-1) = -(x/2)^4 * c(k)/c(k-1) / [a (a+1)]^2,  a = 2k + factorial_offset - 1.
// The ratio is carried in extended precision, so that term k, after k steps,
// is as close to its exact value as a power and a factorial would give it;
// each term is then rounded to double and summed in double as before. The
// first N terms (the count the engine has always summed) are all added; later
// ones until a term no longer changes the sum.
double power_series(const Series& s, double x, bool first_negative) {
    const Wide half = static_cast<Wide>(x) * 0.5L;
    const Wide half2 = half * half;
    const Wide half4 = half2 * half2;
    const std::int64_t count = kelvin_term_count(x);
    // First term: (x/2)^p / [(2 first + factorial_offset)!]^2 with p = 0..3 and
    // the factorials 0!, 1!, 2! of the four series; its multiplier is applied
    // as each term is added, so the ratio needs no division by c(k-1).
    const int first_power = 4 * s.first + s.power_offset;
    const Wide first_term = first_power == 0 ? 1.0L : first_power == 1 ? half : first_power == 2 ? half2 : half2 * half;
    double first_factorial = 0.0;
    B_FACTRL(2 * s.first + s.factorial_offset, first_factorial);
    Wide bare = first_term / (static_cast<Wide>(first_factorial) * first_factorial);
    if (first_negative) bare = -bare;
    const Wide step = -half4;
    double sum = 0.0;
    for (int k = s.first; k <= kMaxSeriesTerms; ++k) {
        if (k > s.first) bare *= step * kSteps.inverse[2 * k + s.factorial_offset - 1];
        const double term = static_cast<double>(bare * multiplier(s, k));
        if (k > count && sum + term == sum) break;
        sum += term;
    }
    return sum;
}

// The four series at one x side by side: for each the same terms and the
// same sums as power_series, but the four chains of products run together
// instead of one after the other. The first terms are written out (the
// factorials of the first terms are 0!, 1!, 2! and 1!), and the factorial
// step of a term is shared by the two series with the same factorial offset.
void power_series_four(double x, double& ber, double& bei, double& berp, double& beip) {
    static_assert(kBer.first == 0 && kBer.power_offset == 0 && kBer.factorial_offset == 0 && !kBer.has_multiplier);
    static_assert(kBei.first == 1 && kBei.power_offset == -2 && kBei.factorial_offset == -1 && !kBei.has_multiplier);
    static_assert(kBerp.first == 1 && kBerp.power_offset == -1 && kBerp.factorial_offset == 0 &&
                  kBerp.has_multiplier && kBerp.multiplier_offset == 0);
    static_assert(kBeip.first == 1 && kBeip.power_offset == -3 && kBeip.factorial_offset == -1 &&
                  kBeip.has_multiplier && kBeip.multiplier_offset == -1);
    const Wide half = static_cast<Wide>(x) * 0.5L;
    const Wide half2 = half * half;
    const Wide half4 = half2 * half2;
    const std::int64_t count = kelvin_term_count(x);
    const Wide step = -half4;
    const auto factorial_squared = [](std::int64_t n) {
        double f = 0.0;
        B_FACTRL(n, f);
        return static_cast<Wide>(f) * f;
    };
    // (x/2)^0 / (0!)^2, (x/2)^2 / (1!)^2, -(x/2)^3 / (2!)^2, (x/2)^1 / (1!)^2.
    Wide bare_ber = 1.0L / factorial_squared(0);
    Wide bare_bei = half2 / factorial_squared(1);
    Wide bare_berp = -((half2 * half) / factorial_squared(2));
    Wide bare_beip = half / factorial_squared(1);
    double sum_ber = 0.0, sum_bei = 0.0, sum_berp = 0.0, sum_beip = 0.0;
    bool done_ber = false, done_bei = false, done_berp = false, done_beip = false;
    // Adds one term unless it no longer changes the sum past the first
    // `count` terms (count is at least 4: the first terms are always added).
    const auto add = [count](int k, double term, double& sum, bool& done) {
        if (k > count && sum + term == sum)
            done = true;
        else
            sum += term;
    };
    // Terms 0 and 1 (the first of bei, ber' and bei'): none ends a series.
    add(0, static_cast<double>(bare_ber), sum_ber, done_ber);
    bare_ber *= step * kSteps.inverse[1];
    add(1, static_cast<double>(bare_ber), sum_ber, done_ber);
    add(1, static_cast<double>(bare_bei), sum_bei, done_bei);
    add(1, static_cast<double>(bare_berp * static_cast<double>(2)), sum_berp, done_berp);
    add(1, static_cast<double>(bare_beip * static_cast<double>(1)), sum_beip, done_beip);
    // Terms 2 to `count` are all added (count is at most 15, well below the
    // bound): no series can end before them.
    const int every_term_to = static_cast<int>(count);
    for (int k = 2; k <= every_term_to; ++k) {
        const Wide even_step = step * kSteps.inverse[2 * k - 1];
        const Wide odd_step = step * kSteps.inverse[2 * k - 2];
        bare_ber *= even_step;
        sum_ber += static_cast<double>(bare_ber);
        bare_bei *= odd_step;
        sum_bei += static_cast<double>(bare_bei);
        bare_berp *= even_step;
        sum_berp += static_cast<double>(bare_berp * kMultipliers.of[2 * k]);
        bare_beip *= odd_step;
        sum_beip += static_cast<double>(bare_beip * kMultipliers.of[2 * k - 1]);
    }
    for (int k = std::max(2, every_term_to + 1); k <= kMaxSeriesTerms; ++k) {
        if (done_ber && done_bei && done_berp && done_beip) break;
        // Neighbouring factorials (2k)! / (2k-2)! and (2k-1)! / (2k-3)!.
        const Wide even_step = step * kSteps.inverse[2 * k - 1];
        const Wide odd_step = step * kSteps.inverse[2 * k - 2];
        if (!done_ber) {
            bare_ber *= even_step;
            add(k, static_cast<double>(bare_ber), sum_ber, done_ber);
        }
        if (!done_bei) {
            bare_bei *= odd_step;
            add(k, static_cast<double>(bare_bei), sum_bei, done_bei);
        }
        if (!done_berp) {
            bare_berp *= even_step;
            add(k, static_cast<double>(bare_berp * kMultipliers.of[2 * k]), sum_berp, done_berp);
        }
        if (!done_beip) {
            bare_beip *= odd_step;
            add(k, static_cast<double>(bare_beip * kMultipliers.of[2 * k - 1]), sum_beip, done_beip);
        }
    }
    ber = sum_ber;
    bei = sum_bei;
    berp = sum_berp;
    beip = sum_beip;
}

// Asymptotic expansion of ber_nu + i bei_nu for large x (Abramowitz and
// Stegun 9.10.1, 9.10.2 with the series of 9.10.6 taken at -x, the growing
// part):
//   ber_nu x = e^(x/sqrt2)/sqrt(2 pi x) [f cos a + g sin a],
//   bei_nu x = e^(x/sqrt2)/sqrt(2 pi x) [f sin a - g cos a],
//   a = x/sqrt2 + (nu/2 - 1/8) pi,
//   f = 1 + sum (-1)^k t_k cos(k pi/4),  g = sum (-1)^k t_k sin(k pi/4),
//   t_k = (mu - 1)(mu - 9)...(mu - (2k-1)^2) / (k! (8x)^k),  mu = 4 nu^2.
// The ker/kei terms of 9.10.1-2 are smaller by exp(-sqrt2 x) (1e-18 at x = 30)
// and are left out. The series is stopped at its smallest term.
void asymptotic(int order, double x, double& ber_nu, double& bei_nu) {
    const double pi = 3.14159265358979323846;
    const double mu = 4.0 * order * order;
    double f = 1.0;
    double g = 0.0;
    double t = 1.0;
    double smallest = 1.0;
    for (int k = 1; k <= kMaxAsymptoticTerms; ++k) {
        const double odd = 2.0 * k - 1.0;
        const double next = -t * (mu - odd * odd) / (k * 8.0 * x);
        if (std::fabs(next) >= smallest) break;
        t = next;
        smallest = std::fabs(t);
        f += t * std::cos(k * pi / 4.0);
        g += t * std::sin(k * pi / 4.0);
        if (smallest < 1e-17) break;
    }
    const double a = x / std::sqrt(2.0) + (order / 2.0 - 0.125) * pi;
    const double envelope = std::exp(x / std::sqrt(2.0)) / std::sqrt(2.0 * pi * x);
    ber_nu = envelope * (f * std::cos(a) + g * std::sin(a));
    bei_nu = envelope * (f * std::sin(a) - g * std::cos(a));
}

// ber' and bei' from the first-order functions (Abramowitz and Stegun 9.9.14):
// sqrt2 ber' x = ber_1 x + bei_1 x, sqrt2 bei' x = -ber_1 x + bei_1 x.
void asymptotic_derivatives(double x, double& berp, double& beip) {
    double ber1 = 0.0;
    double bei1 = 0.0;
    asymptotic(1, x, ber1, bei1);
    berp = (ber1 + bei1) / std::sqrt(2.0);
    beip = (bei1 - ber1) / std::sqrt(2.0);
}

}  // namespace

void B_FACTRL(const std::int64_t& n, double& factorial) {
    factorial = (n >= 0 && n <= 30) ? kFactorials[n] : 0.0;
}

std::int64_t kelvin_term_count(double x) {
    const double v = x * 0.5 + 4.0;
    if (!(v < 15.0)) return 15;
    if (v < -15.0) return -15;  // any count below 0 sums no term
    return whole_number(v);  // truncation toward zero
}

// ber and bei are even functions, ber' and bei' odd; each is evaluated at |x|.

namespace {

// ber (imaginary false) or bei at |x|: the power series below the
// asymptotic range, the asymptotic expansion of order 0 from it on.
double even_kelvin(double x, const Series& series, bool imaginary) {
    const double ax = std::fabs(x);
    if (ax < kAsymptoticFrom) return power_series(series, ax, false);
    double ber = 0.0;
    double bei = 0.0;
    asymptotic(0, ax, ber, bei);
    return imaginary ? bei : ber;
}

// ber' (imaginary false) or bei' at x: evaluated at |x| as above, by the
// asymptotic derivatives from the asymptotic range on, with the sign of x.
double odd_kelvin(double x, const Series& series, bool first_negative, bool imaginary) {
    const double ax = std::fabs(x);
    double value = 0.0;
    if (ax < kAsymptoticFrom) {
        value = power_series(series, ax, first_negative);
    } else {
        double berp = 0.0;
        double beip = 0.0;
        asymptotic_derivatives(ax, berp, beip);
        value = imaginary ? beip : berp;
    }
    return x < 0.0 ? -value : value;
}

}  // namespace

double kelvin_ber(double x) { return even_kelvin(x, kBer, false); }

double kelvin_bei(double x) { return even_kelvin(x, kBei, true); }

double kelvin_berp(double x) { return odd_kelvin(x, kBerp, true, false); }

double kelvin_beip(double x) { return odd_kelvin(x, kBeip, false, true); }

void kelvin_four(double x, double& ber, double& bei, double& berp, double& beip) {
    const double ax = std::fabs(x);
    if (ax < kAsymptoticFrom) {
        power_series_four(ax, ber, bei, berp, beip);
    } else {
        asymptotic(0, ax, ber, bei);
        asymptotic_derivatives(ax, berp, beip);
    }
    if (x < 0.0) {
        berp = -berp;
        beip = -beip;
    }
}

float B_BER(const double& x) { return static_cast<float>(kelvin_ber(x)); }
float B_BEI(const double& x) { return static_cast<float>(kelvin_bei(x)); }
float B_BERP(const double& x) { return static_cast<float>(kelvin_berp(x)); }
float B_BEIP(const double& x) { return static_cast<float>(kelvin_beip(x)); }
