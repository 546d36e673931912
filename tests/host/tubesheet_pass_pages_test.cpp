// Every example's tubesheet pages name the pass their values belong to
// (elastic, or with the shell's, the channel's or both moduli reduced) and
// print the values a reduced modulus or an elastic-plastic factor comes
// from, so that the factor follows from the page:
//   U-tube: E* / E = SQRT(1.5 S / sigma) from the allowable and the stress
//   printed; a reduced modulus E SQRT(a / b) from the printed E, a and b.
//   Floating head: fact = 1.4 - 0.4 |sigma,b| / S* from the elastic bending
//   stress and S* printed under the factors, and on the wall page.
// One run per example, shared with the other host tests of the binary.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

bool starts_with(const std::string& line, const std::string& text) { return line.rfind(text, 0) == 0; }
bool is_page_end(const std::string& line) {
    return line.find("-- Page Break --") != std::string::npos || line.find("-- Component Break --") != std::string::npos;
}

// The lines of the page holding line i: from the line after the last break
// before it to the next break.
std::vector<std::string> page_of(const std::vector<std::string>& lines, std::size_t i) {
    std::size_t first = i, last = i;
    while (first > 0 && !is_page_end(lines[first - 1])) --first;
    while (last + 1 < lines.size() && !is_page_end(lines[last + 1])) ++last;
    return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

// The table row `label` of a case table: its values after the label, "-"
// as NaN.
std::vector<double> row_values(const std::string& line, const std::string& label) {
    std::vector<double> out;
    std::string rest = line.substr(label.size());
    std::size_t at = 0;
    while (at < rest.size()) {
        const std::size_t start = rest.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const std::size_t end = std::min(rest.find(' ', start), rest.size());
        const std::string token = rest.substr(start, end - start);
        out.push_back(token == "-" ? std::nan("") : std::stod(token));
        at = end;
    }
    return out;
}

struct Counts {
    int reductions = 0, factors = 0;
};

// U-tube Division 2: each reduction step line with the pass of its stress
// above it and the operands of its factor under it; each coefficient, F and
// moment page with the last pass.
void utube_pages(const std::string& name, const std::vector<std::string>& lines, Counts& counts) {
    static const std::regex step(R"(Then the elastic-plastic step: E\*([sc]) / E[sc] = SQRT\(1\.5 S[sc] / sigma_[sc]\) = +([0-9.]+))");
    static const std::regex operands(
        R"(^   1\.5 S[sc] ([0-9.]+), sigma_[sc] ([0-9.]+) [^;]+; the next pass takes E([sc]) ([0-9.]+) )");
    static const std::regex reduced(R"(^ E([sc]) = ([0-9.]+) x SQRT\(([0-9.]+) / ([0-9.]+)\) = ([0-9.]+) )");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::smatch m;
        if (std::regex_search(line, m, step)) {
            ++counts.reductions;
            ASSERT_LT(i + 1, lines.size());
            ASSERT_GT(i, 0u);
            EXPECT_TRUE(starts_with(lines[i - 1], " Pass: ")) << name << ": " << lines[i - 1];
            std::smatch o;
            ASSERT_TRUE(std::regex_search(lines[i + 1], o, operands)) << name << ": " << lines[i + 1];
            const double factor = std::stod(m[2].str());
            const double allowable = std::stod(o[1].str()), sigma = std::stod(o[2].str());
            // The factor to its four decimals from the printed 1.5 S and sigma.
            EXPECT_NEAR(std::sqrt(allowable / sigma), factor, 0.00006) << name << ": " << lines[i + 1];
            // sigma is the stress the page prints.
            bool printed = false;
            const std::string result = " sigma_" + m[1].str() + " = ";
            for (const std::string& p : page_of(lines, i)) {
                const std::size_t at = p.find(result);
                if (at == std::string::npos) continue;
                const std::vector<double> v = numbers_of(p.substr(at + result.size()));
                printed = printed || (!v.empty() && std::fabs(v.front() - sigma) < 0.005);
            }
            EXPECT_TRUE(printed) << name << ": sigma_" << m[1] << " " << sigma << " not on its page";
        }
        std::smatch r;
        if (std::regex_search(line, r, reduced)) {
            // E SQRT(a / b) to the four significant digits of a modulus.
            const double e = std::stod(r[2].str()), a = std::stod(r[3].str()), b = std::stod(r[4].str());
            EXPECT_NEAR(e * std::sqrt(a / b), std::stod(r[5].str()), 0.0006 * e) << name << ": " << line;
        }
        for (const char* title : {" U-TUBE TUBESHEET, SHELL COEFFICIENTS ", " U-TUBE TUBESHEET, CHANNEL COEFFICIENTS ",
                                  " U-TUBE TUBESHEET, DIAMETER RATIO K AND COEFFICIENT F",
                                  " U-TUBE TUBESHEET, MOMENTS Mp, Mo AND M"}) {
            // A gasketed side's page has no coefficients and so no pass.
            if (!starts_with(line, title) || line.find("ASME VIII-2") == std::string::npos ||
                line.find("GASKETED") != std::string::npos)
                continue;
            bool named = false;
            for (const std::string& p : page_of(lines, i)) named = named || starts_with(p, " Last pass (");
            EXPECT_TRUE(named) << name << ": no pass on the page " << line;
        }
        if (starts_with(line, " U-TUBE TUBESHEET, SHELL STRESSES") ||
            starts_with(line, " U-TUBE TUBESHEET, CHANNEL STRESSES")) {
            bool named = false;
            for (const std::string& p : page_of(lines, i)) named = named || starts_with(p, " Pass: ");
            EXPECT_TRUE(named) << name << ": no pass on the page " << line;
        }
    }
}

// Floating head: every factor other than 1 in cases 1-4 of a stress table
// with its elastic bending stress under it and S* in the rule line; every
// wall check against SPS with its factor's operands and its pass.
void floating_pages(const std::string& name, const std::vector<std::string>& lines, Counts& counts) {
    static const std::regex rule(R"(S\*([sc]) ([0-9.]+))");
    static const std::regex note(R"(^ fact_[sc] ([0-9.]+) = 1\.4 - 0\.4 x ([0-9.]+) / ([0-9.]+): elastic)");
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const std::string& line = lines[i];
        for (const auto& [label, side] : {std::pair<std::string, char>{" Shell fact_s", 's'},
                                          std::pair<std::string, char>{" Chan. fact_c", 'c'}}) {
            if (!starts_with(line, label)) continue;
            ASSERT_TRUE(starts_with(lines[i + 1], " el. sigma,b")) << name << ": " << lines[i + 1];
            const std::vector<double> factors = row_values(line, label);
            const std::vector<double> bending = row_values(lines[i + 1], " el. sigma,b");
            ASSERT_EQ(factors.size(), bending.size()) << name << ": " << lines[i + 1];
            double s_star = 0.0;
            for (const std::string& p : page_of(lines, i)) {
                for (auto it = std::sregex_iterator(p.begin(), p.end(), rule); it != std::sregex_iterator(); ++it)
                    if ((*it)[1].str()[0] == side && starts_with(p, " fact = 1.4 - 0.4")) s_star = std::stod((*it)[2].str());
            }
            for (std::size_t k = 0; k < factors.size(); ++k) {
                if (std::isnan(factors[k]) || factors[k] == 1.0) continue;
                ++counts.factors;
                ASSERT_FALSE(std::isnan(bending[k])) << name << ": case " << k + 1 << " " << line;
                ASSERT_GT(s_star, 0.0) << name << ": no S*" << side << " on the page of " << line;
                EXPECT_NEAR(1.4 - 0.4 * std::fabs(bending[k]) / s_star, factors[k], 0.00006)
                    << name << ": case " << k + 1 << " " << line;
            }
        }
        if (starts_with(line, " |sigma ") && (line.find("SPS,s") != std::string::npos || line.find("SPS,c") != std::string::npos)) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(lines[i + 1], m, note)) << name << ": " << lines[i + 1];
            EXPECT_NEAR(1.4 - 0.4 * std::stod(m[2].str()) / std::stod(m[3].str()), std::stod(m[1].str()), 0.00006)
                << name << ": " << lines[i + 1];
            EXPECT_TRUE(starts_with(lines[i + 2], " The stresses above: the pass with E*")) << name << ": " << lines[i + 2];
        }
        // The MAP is found by running the analysis again, not by the plate's
        // ratio: the page prints both sides' MAP rows under their own heading
        // and no ratio lambda'/lambda.
        if (starts_with(line, " FLOATING TUBESHEET - MAWP OF THE PLATE BUILT")) {
            bool heading = false, ratio = false;
            int map_rows = 0;
            for (const std::string& p : page_of(lines, i)) {
                if (starts_with(p, " Side                     MAP")) heading = true;
                else if (heading && (starts_with(p, " Shell ") || starts_with(p, " Tube "))) ++map_rows;
                ratio = ratio || p.find("lambda'/lambda") != std::string::npos;
            }
            EXPECT_TRUE(heading) << name << ": " << line;
            EXPECT_EQ(map_rows, 2) << name << ": " << line;
            EXPECT_FALSE(ratio) << name << ": " << line;
        }
        if (starts_with(line, " FLOATING TUBESHEET - SHELL STRESSES") ||
            starts_with(line, " FLOATING TUBESHEET - CHANNEL STRESSES")) {
            bool named = false;
            for (const std::string& p : page_of(lines, i)) named = named || starts_with(p, " The stresses above: ");
            EXPECT_TRUE(named) << name << ": no pass on the page " << line;
        }
    }
}

}  // namespace

TEST(TubesheetPassPages, EachPageNamesItsPassAndTheValuesOfItsFactor) {
    Counts counts;
    for (const std::string& name : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(name);
        utube_pages(name, lines, counts);
        floating_pages(name, lines, counts);
    }
    // The examples hold reduced U-tube moduli (NEU_DIV2, CEU_DIV2) and
    // floating-head factors (NEP_DIV2's front case 3, rear cases 1 and 3).
    EXPECT_GE(counts.reductions, 2);
    EXPECT_GE(counts.factors, 3);
}
