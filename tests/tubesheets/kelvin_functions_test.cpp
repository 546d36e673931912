// Kelvin functions ber, bei, ber', bei' against Abramowitz and Stegun Table
// 9.12 and against a quad-precision power series of the test's own, and the
// factorial table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <cstdint>
#include <vector>

#include "tubesheets/asme/kelvin_functions.h"

namespace {

// Reference values by the power series summed in quad precision (113-bit
// mantissa) until the terms no longer matter: at x = 100 the alternating sum
// cancels about 13 decimal digits, leaving some 20 correct.
// ber = sum (-1)^k (x/2)^(4k)/((2k)!)^2;  bei = sum (-1)^k (x/2)^(4k+2)/((2k+1)!)^2;
// the derivatives term by term.
struct Reference {
    double ber, bei, berp, beip;
};

Reference quad_series(double x) {
    using Quad = __float128;
    const Quad h = static_cast<Quad>(x) / 2;
    const Quad h2 = h * h;
    const Quad h4 = h2 * h2;
    Quad ber = 0, bei = 0, berp = 0, beip = 0;
    // Term k of ber: a_k = (-1)^k h^(4k)/((2k)!)^2, its derivative 4k a_k/x;
    // term k of bei: b_k = (-1)^k h^(4k+2)/((2k+1)!)^2, derivative (4k+2) b_k/x.
    Quad a = 1;
    Quad b = h2;
    for (int k = 0; k < 400; ++k) {
        ber += a;
        bei += b;
        if (x != 0.0) {
            berp += a * (4 * k) / static_cast<Quad>(x);
            beip += b * (4 * k + 2) / static_cast<Quad>(x);
        }
        const Quad ra = static_cast<Quad>((2 * k + 1)) * (2 * k + 2);
        const Quad rb = static_cast<Quad>((2 * k + 2)) * (2 * k + 3);
        a = -a * h4 / (ra * ra);
        b = -b * h4 / (rb * rb);
    }
    return {static_cast<double>(ber), static_cast<double>(bei), static_cast<double>(berp),
            static_cast<double>(beip)};
}

void expect_relative(double expected, float actual, double tolerance, const char* what, double x) {
    if (expected == 0.0) {
        EXPECT_EQ(actual, 0.0f) << what << " at x = " << x;
        return;
    }
    EXPECT_LE(std::fabs((actual - expected) / expected), tolerance)
        << what << " at x = " << x << ": " << actual << " against " << expected;
}

}  // namespace

// The tabulated values (Abramowitz and Stegun Table 9.12, six digits, and
// exact values to the digits shown), each of the four functions within a
// relative 1e-5, or exactly 0 where the function is 0.
TEST(KelvinFunctions, PublishedValues) {
    struct Row {
        double x;
        Reference value;
    };
    const Row rows[] = {
        {0.0, {1.0, 0.0, 0.0, 0.0}},                                  // (x/2)^0 counts as 1
        {2.0, {0.751734, 0.972292, -0.493067, 0.917014}},             // A&S 9.12, x = 2
        {10.0, {138.840, 56.3705, 51.1953, 135.309}},                 // A&S 9.12, x = 10
        {30.0, {-4.61176e7, 1.09956e8, -1.0959868e8, 4.3292237e7}},  // exact to 8 digits
    };
    for (const Row& r : rows) {
        const double tolerance = 1e-5;
        expect_relative(r.value.ber, B_BER(r.x), tolerance, "ber", r.x);
        expect_relative(r.value.bei, B_BEI(r.x), tolerance, "bei", r.x);
        expect_relative(r.value.berp, B_BERP(r.x), tolerance, "ber'", r.x);
        expect_relative(r.value.beip, B_BEIP(r.x), tolerance, "bei'", r.x);
    }
}

// Across the whole range the fixed-tubesheet design reaches (Xa up to 100),
// on both sides of the change from the power series to the asymptotic
// expansion, each function within a relative 1e-5 of the quad-precision
// series. With the old 16-term cut, ber(35) was 18 % off and bei'(35) 45
// times too large.
TEST(KelvinFunctions, AgreeWithQuadPrecisionSeriesUpTo100) {
    // The reference helper itself against A&S at x = 2 (5e-7 of rounding).
    const Reference at2 = quad_series(2.0);
    EXPECT_NEAR(at2.ber, 0.751734183, 1e-9);
    EXPECT_NEAR(at2.beip, 0.917013613, 1e-9);

    for (const double x : {1.0, 5.0, 15.0, 21.9, 22.0, 25.0, 29.99, 30.0, 35.0, 40.0, 50.0, 60.0, 75.0, 100.0}) {
        const Reference r = quad_series(x);
        expect_relative(r.ber, B_BER(x), 1e-5, "ber", x);
        expect_relative(r.bei, B_BEI(x), 1e-5, "bei", x);
        expect_relative(r.berp, B_BERP(x), 1e-5, "ber'", x);
        expect_relative(r.beip, B_BEIP(x), 1e-5, "bei'", x);
    }
    // Two points written out (mpmath, 40 digits): ber(50) = -1.17623968512e14,
    // bei'(100) = 1.85989144588e29.
    expect_relative(-1.17623968512e14, B_BER(50.0), 1e-6, "ber", 50.0);
    expect_relative(1.85989144588e29, B_BEIP(100.0), 1e-6, "bei'", 100.0);
}

// Below x = 22 the longer sum stays within 1e-6 of the N = min(15,
// trunc(x/2 + 4)) terms of (sign * power)/(factorial * factorial) the engine
// summed before (the first dropped term of bei'(21.9) is 29 x 10.95^57/(29!)^2
// = 0.065 against 81379, a few single-precision steps).
TEST(KelvinFunctions, UnchangedBelow22) {
    for (const double x : {2.0, 10.0, 17.3, 21.9}) {
        const std::int64_t n = kelvin_term_count(x);
        double ber = 0.0, beip = 0.0;
        for (std::int64_t k = 0; k <= n; ++k) {
            double f = 0.0;
            B_FACTRL(2 * k, f);
            ber += ((k % 2 == 0 ? 1.0 : -1.0) * std::pow(x / 2, 4 * k)) / (f * f);
        }
        for (std::int64_t m = 1; m <= n; ++m) {
            double f = 0.0;
            B_FACTRL(2 * m - 1, f);
            beip += ((m % 2 == 1 ? 1.0 : -1.0) * (2 * m - 1) * std::pow(x / 2, 4 * m - 3)) / (f * f);
        }
        EXPECT_NEAR(B_BER(x), ber, 1e-6 * std::fabs(ber)) << x;
        EXPECT_NEAR(B_BEIP(x), beip, 1e-6 * std::fabs(beip)) << x;
    }
}

// ber and bei are even, ber' and bei' odd.
TEST(KelvinFunctions, NegativeArgumentsBySymmetry) {
    for (const double x : {2.0, 10.0, 40.0}) {
        EXPECT_EQ(B_BER(-x), B_BER(x));
        EXPECT_EQ(B_BEI(-x), B_BEI(x));
        EXPECT_EQ(B_BERP(-x), -B_BERP(x));
        EXPECT_EQ(B_BEIP(-x), -B_BEIP(x));
    }
}

// The term count the series always sums at least: trunc(x/2 + 4), at most 15.
TEST(KelvinFunctions, TermCount) {
    struct Row {
        double x;
        std::int64_t n;
    };
    const Row rows[] = {{0.0, 4}, {2.0, 5}, {10.0, 9}, {21.9, 14}, {22.0, 15}, {40.0, 15}, {1e300, 15}};
    for (const Row& r : rows) EXPECT_EQ(kelvin_term_count(r.x), r.n) << r.x;
}

TEST(KelvinFunctions, FactorialTable) {
    struct Row {
        std::int64_t n;
        double value;
    };
    const Row rows[] = {{0, 1.0}, {1, 1.0}, {5, 120.0}, {20, 2432902008176640000.0}, {30, 2.6525285981219107e32},
                        {31, 0.0}, {-1, 0.0}};
    for (const Row& r : rows) {
        double f = -7.0;
        B_FACTRL(r.n, f);
        EXPECT_EQ(f, r.value) << r.n;
    }
}

namespace {

// The series as they were first summed: the first N terms each from a power
// and the factorial table, later ones by the ratio of neighbouring terms. The
// engine now forms every term from the one before; this is the yardstick.
struct PowerSeries {
    int first, power_offset, factorial_offset;
    bool has_multiplier;
    int multiplier_offset;
};

// With `magnitudes`, the sum of the terms' absolute values instead: the size
// against which an alternating sum in double precision is rounded.
double by_powers(const PowerSeries& s, double x, bool first_negative, bool magnitudes = false) {
    const auto multiplier = [&](int k) { return s.has_multiplier ? 2.0 * k + s.multiplier_offset : 1.0; };
    const double half = x * 0.5;
    const std::int64_t count = kelvin_term_count(x);
    double sum = 0.0, term = 0.0;
    for (int k = s.first; k <= 60; ++k) {
        if (k <= count) {
            const double sign = (k - s.first + (first_negative ? 1 : 0)) % 2 == 0 ? 1.0 : -1.0;
            double f = 0.0;
            B_FACTRL(2 * k + s.factorial_offset, f);
            term = ((magnitudes ? 1.0 : sign) * multiplier(k) * std::pow(half, 4 * k + s.power_offset)) / (f * f);
        } else {
            const double a = 2.0 * k + s.factorial_offset - 1.0;
            term = (magnitudes ? term : -term) * half * half * half * half * (multiplier(k) / multiplier(k - 1)) / (a * (a + 1.0) * a * (a + 1.0));
            if (sum + term == sum) break;
        }
        sum += term;
    }
    return sum;
}

}  // namespace

// Below the asymptotic branch (x < 30), on a grid of 0.005 and at the
// term-count steps (x = 2, 4, ... 22), every function agrees with the sum of
// powers within 1e-12 relative to the sum's own rounding scale, the sum of
// its terms' absolute values (the two differ in how each term is rounded;
// where the alternating sum cancels, up to e^(0.293 x) ~ 7e3 at x = 30, both
// carry that much rounding). Up to x = 12, where the cancellation costs under
// a factor 40, also within 1e-12 of the value itself away from its zeros. And
// against the quad-precision series the new sum is never further off than the
// old one by more than 1e-14 of that scale.
TEST(KelvinFunctions, TermByRatioAgreesWithPowers) {
    const PowerSeries ber{0, 0, 0, false, 0}, bei{1, -2, -1, false, 0}, berp{1, -1, 0, true, 0},
        beip{1, -3, -1, true, -1};
    const auto check = [&](const PowerSeries& s, bool first_negative, double exact, double actual, double x,
                           const char* what) {
        const double expected = by_powers(s, x, first_negative);
        const double scale = by_powers(s, x, first_negative, true);
        EXPECT_LE(std::fabs(actual - expected), 1e-12 * scale) << what << " at x = " << x;
        if (x <= 12.0 && std::fabs(expected) > 0.05 * scale) {
            EXPECT_LE(std::fabs(actual - expected), 1e-12 * std::fabs(expected)) << what << " at x = " << x;
        }
        EXPECT_LE(std::fabs(actual - exact), std::fabs(expected - exact) + 1e-14 * scale) << what << " at x = " << x;
    };
    for (int i = 0; i < 6000; ++i) {
        const double x = i * 0.005;
        const Reference exact = quad_series(x);
        check(ber, false, exact.ber, kelvin_ber(x), x, "ber");
        check(bei, false, exact.bei, kelvin_bei(x), x, "bei");
        check(berp, true, exact.berp, kelvin_berp(x), x, "ber'");
        check(beip, false, exact.beip, kelvin_beip(x), x, "bei'");
        // The single-precision entries round the same double.
        EXPECT_EQ(B_BER(x), static_cast<float>(kelvin_ber(x)));
        EXPECT_EQ(B_BEIP(-x), static_cast<float>(kelvin_beip(-x)));
    }
}

// Abramowitz and Stegun Table 9.12 (checked against mpmath to 30 digits), in
// double precision before the rounding to single: within 1e-8 absolute
// (the table's last digit is the eighth or ninth decimal).
TEST(KelvinFunctions, TableValuesInDoublePrecision) {
    struct Row {
        double x, ber, bei, berp, beip;
    };
    const Row rows[] = {
        {1.0, 0.98438178, 0.24956604, -0.06244575, 0.49739651},  // A&S 9.12, x = 1
        {2.0, 0.75173418, 0.97229163, -0.49306712, 0.91701361},  // A&S 9.12, x = 2
        {3.0, -0.22138025, 1.93758679, -1.56984663, 0.88048232},  // A&S 9.12, x = 3
        {5.0, -6.23008248, 0.11603438, -3.84533947, -4.35414051},  // A&S 9.12, x = 5
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(kelvin_ber(r.x), r.ber, 1e-8) << r.x;
        EXPECT_NEAR(kelvin_bei(r.x), r.bei, 1e-8) << r.x;
        EXPECT_NEAR(kelvin_berp(r.x), r.berp, 1e-8) << r.x;
        EXPECT_NEAR(kelvin_beip(r.x), r.beip, 1e-8) << r.x;
    }
}

// The scan of the fixed-tubesheet analysis takes all four functions at once:
// each must be bit for bit what its own function gives, on both sides of the
// change to the asymptotic series (30), at 0 and for negative arguments.
TEST(KelvinFunctions, AllFourAtOnceAreEachFunctionExactly) {
    std::vector<double> xs = {0.0, 1e-300, 0.5, 29.999999999999996, 30.0, 30.000000000000004, -30.0, 60.0, 100.0};
    for (int i = -4000; i <= 4000; ++i) xs.push_back(i * 0.0103);  // every step of 0.0103 from -41.2 to 41.2
    for (const double x : xs) {
        double ber = 0.0, bei = 0.0, berp = 0.0, beip = 0.0;
        kelvin_four(x, ber, bei, berp, beip);
        // Compared as bit patterns: equal numbers, and equal signs of zero.
        const auto bits = [](double v) {
            std::uint64_t b = 0;
            std::memcpy(&b, &v, sizeof b);
            return b;
        };
        EXPECT_EQ(bits(ber), bits(kelvin_ber(x))) << "ber " << x;
        EXPECT_EQ(bits(bei), bits(kelvin_bei(x))) << "bei " << x;
        EXPECT_EQ(bits(berp), bits(kelvin_berp(x))) << "ber' " << x;
        EXPECT_EQ(bits(beip), bits(kelvin_beip(x))) << "bei' " << x;
    }
}
