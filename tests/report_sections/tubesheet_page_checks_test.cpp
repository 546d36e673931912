// The floating-tubesheet bending coefficient page of a shipped example, read
// as the engineer who checks it reads it: Fm carries its two Kelvin terms
// under the names of their formulas, checked against the Kelvin functions
// summed here by their own series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/raw_input.h"
#include "engine/qel.h"
#include "test_support.h"

namespace {

std::vector<std::string> report_of(const std::string& name) {
    capture_host();
    RAW_INPUT_BLOCK = {};
    TempFolder work;
    ScopedTmpdir temp;
    const std::string input = work.file(name + ".ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), work.file(name + ".ZTR").c_str());
    std::vector<std::string> lines;
    std::istringstream in(read_file(work.file(name + ".ZTO")));
    for (std::string line; std::getline(in, line);) {
        // The text columns: what stands before the attribute layer.
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) line.resize(tab);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    RAW_INPUT_BLOCK = {};
    return lines;
}

// The first line from `from` on that begins with `start` (-1: none).
int find_line(const std::vector<std::string>& lines, const std::string& start, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].rfind(start, 0) == 0) return i;
    return -1;
}

// The last blank-separated word of a line, as a number.
double last_number(const std::string& line) {
    const std::size_t blank = line.find_last_of(' ');
    return std::strtod(line.c_str() + (blank == std::string::npos ? 0 : blank + 1), nullptr);
}

// The number after `label` in the first line from `from` on that holds it.
double number_after(const std::vector<std::string>& lines, const std::string& label, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const std::size_t at = line.find(label);
        if (at != std::string::npos) return std::strtod(line.c_str() + at + label.size(), nullptr);
    }
    ADD_FAILURE() << "no line holds " << label;
    return 0.0;
}

// The numbers of a substituted formula line, in order: each blank-separated
// word read as a number once its opening brackets are taken off; words that
// are no number ("x", "-", "Pi))") are passed over.
std::vector<double> numbers_in(const std::string& line) {
    std::vector<double> out;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        const std::size_t start = word.find_first_not_of("([");
        if (start == std::string::npos) continue;
        const char* text = word.c_str() + start;
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        if (end != text) out.push_back(v);
    }
    return out;
}

// ber, bei and their derivatives by their power series (Abramowitz and
// Stegun 9.9.10, 9.9.11): ber x = sum (-1)^k (x/2)^(4k) / ((2k)!)^2, bei x =
// sum (-1)^k (x/2)^(4k+2) / ((2k+1)!)^2, the derivatives term by term.
struct Kelvin {
    double ber = 0, bei = 0, ber_d = 0, bei_d = 0;
};
Kelvin kelvin_series(double x) {
    Kelvin k;
    double f2 = 1.0, f21 = 1.0;  // (2n)! and (2n+1)!
    for (int n = 0; n < 30; ++n) {
        if (n > 0) {
            f2 *= (2.0 * n - 1.0) * (2.0 * n);
            f21 *= (2.0 * n) * (2.0 * n + 1.0);
        }
        const double sign = n % 2 == 0 ? 1.0 : -1.0;
        k.ber += sign * std::pow(x / 2.0, 4 * n) / (f2 * f2);
        k.bei += sign * std::pow(x / 2.0, 4 * n + 2) / (f21 * f21);
        if (n > 0) k.ber_d += sign * 4.0 * n * std::pow(x / 2.0, 4 * n - 1) / (2.0 * f2 * f2);
        k.bei_d += sign * (4.0 * n + 2.0) * std::pow(x / 2.0, 4 * n + 1) / (2.0 * f21 * f21);
    }
    return k;
}

// psi1 = bei + (1 - nu*)/x ber', psi2 = ber - (1 - nu*)/x bei'.
std::pair<double, double> psi(double x, double nu_star) {
    const Kelvin k = kelvin_series(x);
    return {k.bei + (1.0 - nu_star) / x * k.ber_d, k.ber - (1.0 - nu_star) / x * k.bei_d};
}

// Qm(x) = (bei'(Xa) psi2(x) - ber'(Xa) psi1(x)) / Za and Qv(x) = (psi1(Xa)
// psi2(x) - psi2(Xa) psi1(x)) / (Xa Za), Za = bei'(Xa) psi2(Xa) - ber'(Xa)
// psi1(Xa); Fm(x) = (Qv(x) + Q3 Qm(x)) / 2.
struct Terms {
    double qm, qv;
};
Terms kelvin_terms(double x, double xa, double nu_star) {
    const Kelvin a = kelvin_series(xa);
    const auto [psi1a, psi2a] = psi(xa, nu_star);
    const auto [psi1, psi2] = psi(x, nu_star);
    const double za = a.bei_d * psi2a - a.ber_d * psi1a;
    return {(a.bei_d * psi2 - a.ber_d * psi1) / za, (psi1a * psi2 - psi2a * psi1) / (xa * za)};
}

TEST(KelvinSeries, MatchesPublishedValues) {
    // Abramowitz and Stegun Table 9.12, x = 2: ber 0.7517341827, bei
    // 0.9722916273, ber' -0.4930671247, bei' 0.9170136134.
    const Kelvin k = kelvin_series(2.0);
    EXPECT_NEAR(k.ber, 0.7517341827, 1e-9);
    EXPECT_NEAR(k.bei, 0.9722916273, 1e-9);
    EXPECT_NEAR(k.ber_d, -0.4930671247, 1e-9);
    EXPECT_NEAR(k.bei_d, 0.9170136134, 1e-9);
}

// AES_CS, front floating tubesheet (UHX-14, configuration d): at the x of the
// largest |Fm(x)| the page names Qm and Qv as their formulas give them. With
// the page's Xa 4.156, nu* 0.3083 and Q3 0.1383 (the tubesheet of the 7/8 in
// pass lane and the welding-neck flanges): psi1(Xa) 1.6254, psi2(Xa)
// -2.9199, Za = 8.1009. The maximum lies at x 3.3469 (a dense hand scan of
// the formula puts it at 3.3463, |Fm| 0.111404): Qm = 0.84381 (printed
// 0.8436 from the page's four-digit operands), Qv = 0.10611 (0.1061),
// Fm = (0.10611 + 0.1383 x 0.84381)/2 = 0.1114.
TEST(TubesheetPages, FloatingFmPageNamesQmAndQvByTheirFormulas) {
    const std::vector<std::string> lines = report_of("AES_CS");
    const double nu_star = number_after(lines, "Effective Poisson's ratio ................... nu*");
    const int xa_formula = find_line(lines, " Xa = (24 (1 - nu*^2)");
    ASSERT_GE(xa_formula, 0);
    const double xa = last_number(lines[static_cast<std::size_t>(xa_formula + 1)]);
    const double q3 = number_after(lines, "Q3 = Q1 + 2 Q2/(Pe ao**2) ..................... Q3");
    const int page = find_line(lines, " FLOATING TUBESHEET - BENDING COEFFICIENT Fm");
    ASSERT_GE(page, 0);
    const double x = number_after(lines, " x where |Fm(x)| is largest (0 <= x <= Xa) .... x", page);
    const double qv = number_after(lines, " Kelvin term of Fm ............................. Qv(x)", page);
    const double qm = number_after(lines, " Kelvin term of Fm ............................. Qm(x)", page);
    const double fm = number_after(lines, " Fm(x) = (Qv(x) + Q3 Qm(x))/2 .................. Fm(x)", page);
    // x is a plain number (dimensionless, as Xa): no unit after it.
    const std::string& x_line = lines[static_cast<std::size_t>(find_line(lines, " x where |Fm(x)|", page))];
    EXPECT_EQ(x_line.find(" in"), std::string::npos) << x_line;

    const Terms hand = kelvin_terms(x, xa, nu_star);
    // The page's operands carry four significant digits: the hand terms
    // agree to a few in the fourth decimal.
    EXPECT_NEAR(qm, hand.qm, 2e-3);
    EXPECT_NEAR(qv, hand.qv, 2e-3);
    EXPECT_NEAR(fm, (hand.qv + q3 * hand.qm) / 2.0, 1e-3);
    EXPECT_NEAR(qm, 0.8436, 1e-4);
    EXPECT_NEAR(qv, 0.1061, 1e-4);
    EXPECT_NEAR(fm, 0.1114, 1e-4);
}

// BEM_DIV2 (4.18, governing case 6): the expansion page's gamma is what its
// substituted formula gives and is the operand of P-gamma; the Q2 page's
// substitution gives its Q2, a force, with the flange-load term added:
//   gamma = (7.1E-6 (400 - 70) - 6.9E-6 (300 - 70)) 184.75 = 0.1397 in;
//   Q2 = ((-3.5047 x 150 - 3.9303 x 0) + (-0.0932/(2 Pi)) 329616)
//        / (1 + 0.9984 x 0.6317) = (-525.71 - 4889.27) / 1.63069 = -3320.7
//   (printed operands of four decimals; the analysis's -3320.5 lbf).
TEST(TubesheetPages, DivisionTwoExpansionAndQ2PagesAddUp) {
    const std::vector<std::string> lines = report_of("BEM_DIV2");
    const int expansion = find_line(lines, " FIXED TUBESHEET - STEP 5, AXIAL DIFFERENTIAL EXPANSION");
    ASSERT_GE(expansion, 0);
    const std::vector<double> tube = numbers_in(lines[static_cast<std::size_t>(expansion + 4)]);
    const std::vector<double> shell = numbers_in(lines[static_cast<std::size_t>(expansion + 5)]);
    ASSERT_EQ(tube.size(), 3u);
    ASSERT_EQ(shell.size(), 4u);
    const double gamma_hand = (tube[0] * (tube[1] - tube[2]) - shell[0] * (shell[1] - shell[2])) * shell[3];
    const std::string& gamma_line = lines[static_cast<std::size_t>(expansion + 6)];
    const double gamma = number_after(lines, "gamma  ", expansion + 6);
    EXPECT_NEAR(gamma, gamma_hand, 1e-3 * std::fabs(gamma_hand)) << gamma_line;
    EXPECT_NEAR(gamma, 0.1397, 1e-4);
    EXPECT_NE(gamma_line.find(" in"), std::string::npos) << gamma_line;

    const int p_gamma = find_line(lines, " P-gamma = Nt Kt gamma / (Pi ao**2)", expansion);
    ASSERT_GE(p_gamma, 0);
    const std::vector<double> p_gamma_operands = numbers_in(lines[static_cast<std::size_t>(p_gamma + 1)]);
    ASSERT_EQ(p_gamma_operands.size(), 4u);
    EXPECT_EQ(p_gamma_operands[3], gamma);

    const int q2_page = find_line(lines, " Q2 = [(omega*-s Ps - omega*-c Pt) + (gamma-b / (2 Pi)) W*]");
    ASSERT_GE(q2_page, 0);
    const std::vector<double> edge = numbers_in(lines[static_cast<std::size_t>(q2_page + 1)]);
    const std::vector<double> flange = numbers_in(lines[static_cast<std::size_t>(q2_page + 2)]);
    const std::vector<double> divisor = numbers_in(lines[static_cast<std::size_t>(q2_page + 3)]);
    ASSERT_EQ(edge.size(), 4u);
    ASSERT_EQ(flange.size(), 3u);
    ASSERT_EQ(divisor.size(), 3u);
    const double q2_hand = ((edge[0] * edge[1] - edge[2] * edge[3]) + flange[0] / (2.0 * M_PI) * flange[2]) /
                           (divisor[0] + divisor[1] * divisor[2]);
    const std::string& q2_line = lines[static_cast<std::size_t>(q2_page + 4)];
    const double q2 = number_after(lines, "Q2  ", q2_page + 4);
    EXPECT_NEAR(q2, q2_hand, 2e-3 * std::fabs(q2_hand)) << q2_line;
    EXPECT_NE(q2_line.find("-3320.5 lbf"), std::string::npos) << q2_line;
}

}  // namespace

// Division 2 fixed tubesheets: the tube coefficient page and the tube stress
// page beside it print Ft,min and Ft,max of one pass (the elastic pass, whose
// tube stresses stand), and the stress page's operands give its stresses.
// NEN_DIV2 front, governing case: sigma-t,1 = [(150 x 0.466 - 250 x 0.6351)
// - (-263.75)(-0.5769)] / (0.6351 - 0.466) = (69.9 - 158.775 - 152.157) /
// 0.1691 = -1425.4 psi (printed -1426), with the coefficient page's Ft,min
// -0.5769 (it printed the repeat's -0.5992 before). BEM_FSE_DIV2 case 3:
// Pe -233.85 and Ft,min -1.08 of the printed pass give its -2028 psi (the
// page took Pe -305.01 and Ft,min -0.9631 from another pass's tables, which
// give -2263).
TEST(TubesheetPages, DivisionTwoTubeCoefficientsOfOnePass) {
    for (const char* name : {"NEN_DIV2", "BEM_UC_DIV2", "BEM_UC6_DIV2", "BEM_FSE_DIV2"}) {
        const std::vector<std::string> lines = report_of(name);
        int pages = 0;
        for (int at = find_line(lines, " FIXED TUBESHEET - STEP 10, TUBE COEFFICIENT Ft"); at >= 0;
             at = find_line(lines, " FIXED TUBESHEET - STEP 10, TUBE COEFFICIENT Ft", at + 1)) {
            const double ft_min = number_after(lines, " Least value ....................................... Ft,min", at);
            const double ft_max = number_after(lines, " Largest value ..................................... Ft,max", at);
            const int stresses = find_line(lines, " FIXED TUBESHEET - STEP 10, TUBE STRESSES", at);
            ASSERT_GE(stresses, 0) << name;
            // Each half: the pressures line, the Pe Ft line, the (xt - xs) line
            // and the stress; sigma-t,1 takes Ft,min, sigma-t,2 Ft,max.
            const double coefficients[] = {ft_min, ft_max};
            for (int half = 0; half < 2; ++half) {
                const auto line = [&](int k) { return lines[static_cast<std::size_t>(stresses + 3 + 5 * half + k)]; };
                const std::vector<double> p = numbers_in(line(0)), pe_ft = numbers_in(line(1));
                ASSERT_EQ(p.size(), 4u) << name << " " << line(0);
                ASSERT_EQ(pe_ft.size(), 2u) << name << " " << line(1);
                EXPECT_NEAR(pe_ft[1], coefficients[half], 5e-5) << name << " half " << half;
                const double xs = p[1], xt = p[3];
                const double sigma = ((p[0] * xs - p[2] * xt) - pe_ft[0] * pe_ft[1]) / (xt - xs);
                const double printed = numbers_in(line(3)).at(0);
                EXPECT_NEAR(printed, sigma, std::fabs(sigma) * 5e-3 + 1.0) << name << " half " << half;
            }
            ++pages;
        }
        EXPECT_GT(pages, 0) << name;
    }
}
