// The Kelvin-function terms of the fixed-tubesheet page (UHX-13.5.4) as the
// BEM_CS report prints them: psi1(Xa) = bei(Xa) + ((1 - nu*)/Xa) ber'(Xa)
// follows from the page's own Xa and nu*, and is printed to the digits that
// show it (it lies near 1: "1.0" hid its last four digits).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

// ber, bei and their derivatives by their power series (Abramowitz and
// Stegun 9.9.10); 30 terms are exact to double precision below x = 10.
struct Kelvin {
    double ber = 0.0, bei = 0.0, dber = 0.0, dbei = 0.0;
};
Kelvin kelvin(double x) {
    Kelvin k;
    double term_r = 1.0;      // (x/2)^(4j) / ((2j)!)^2 (-1)^j
    double term_i = x * x / 4.0;  // (x/2)^(4j+2) / ((2j+1)!)^2 (-1)^j
    for (int j = 0; j < 30; ++j) {
        k.ber += term_r;
        k.bei += term_i;
        k.dber += term_r * 4.0 * j / x;
        k.dbei += term_i * (4.0 * j + 2.0) / x;
        const double q = std::pow(x / 2.0, 4);
        term_r *= -q / std::pow((2.0 * j + 1.0) * (2.0 * j + 2.0), 2);
        term_i *= -q / std::pow((2.0 * j + 2.0) * (2.0 * j + 3.0), 2);
    }
    return k;
}
double psi1(double xa, double nu_star) {
    const Kelvin k = kelvin(xa);
    return k.bei + (1.0 - nu_star) / xa * k.dber;
}

// The last number of the first line holding `label`, and its text.
struct Printed {
    double value = 0.0;
    std::string text;
};
Printed printed(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        if (line.find(label) == std::string::npos) continue;
        const std::size_t end = line.find_last_of("0123456789");
        const std::size_t start = line.find_last_of(' ', end) + 1;
        return {std::stod(line.substr(start, end + 1 - start)), line.substr(start, end + 1 - start)};
    }
    ADD_FAILURE() << "no line " << label;
    return {};
}

TEST(KelvinTerms, SeriesMatchPublishedValues) {
    // Abramowitz and Stegun table 9.12 at x = 2: ber 0.7517341827,
    // bei 0.9722916273; the derivatives against central differences.
    const Kelvin k = kelvin(2.0);
    EXPECT_NEAR(k.ber, 0.7517341827, 1e-9);
    EXPECT_NEAR(k.bei, 0.9722916273, 1e-9);
    const double h = 1e-5;
    EXPECT_NEAR(k.dber, (kelvin(2.0 + h).ber - kelvin(2.0 - h).ber) / (2.0 * h), 1e-7);
    EXPECT_NEAR(k.dbei, (kelvin(2.0 + h).bei - kelvin(2.0 - h).bei) / (2.0 * h), 1e-7);
}

TEST(KelvinTerms, Psi1FollowsFromThePrintedPlateParameter) {
    const std::vector<std::string>& lines = example_report_lines("BEM_CS");
    const Printed xa = printed(lines, "Plate parameter ....");
    const Printed nu = printed(lines, "Effective Poisson's ratio ....");
    const Printed p1 = printed(lines, "psi1(Xa)");
    // Page: Xa 2.241, nu* 0.3449. By hand psi1(2.241) = bei + (0.6551/2.241)
    // ber' = 0.99963; d psi1/dXa is about 0.80, so Xa's last printed digit
    // (+-0.0005) moves psi1 by up to 0.0004.
    EXPECT_NEAR(xa.value, 2.241, 1e-9);
    EXPECT_NEAR(psi1(2.241, 0.3449), 0.99963, 5e-6);
    const double slope = (psi1(xa.value + 1e-4, nu.value) - psi1(xa.value - 1e-4, nu.value)) / 2e-4;
    EXPECT_NEAR(slope, 0.80, 0.02);
    EXPECT_NEAR(p1.value, psi1(xa.value, nu.value), 0.0005 * slope + 1e-5);
    // Printed to five significant digits, not cut to "1.0".
    EXPECT_GE(p1.text.size() - p1.text.find('.') - 1, 4u) << p1.text;
}

}  // namespace
