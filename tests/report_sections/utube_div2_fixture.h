// The page fixture of the Division 2 U-tube tubesheet report (B_UTSR2): a
// report run with the B_RL, B_IM, B_MA and B_MB forms, the run's unit
// system, and a gasketed unit (configuration d) whose governing case is case
// 3 of the corroded condition; every other word of the analysis's block
// reads 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/report_data.h"
#include "common/run_control.h"
#include "common/utube_data.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"

struct Div2Fixture : PageFixture {
    explicit Div2Fixture(int units = 1) : PageFixture({"B_RL", "B_IM", "B_MA", "B_MB"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        // A gasketed unit (configuration d) with the governing case 3 of
        // the corroded condition.
        UTUBE_DATA(utd::kConfigurationCode) = 0.0f;
        UTUBE_DATA(utd::kGoverningCase) = 3.0f;
        UTUBE_DATA(utd::kGoverningCondition) = 1.0f;
        UTUBE_DATA(utd::kGoverningCombination) = 1.0f;
    }
    ~Div2Fixture() { RTF_FLAG = 0; }
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    // The report pages only (the headings left out).
    std::vector<std::string> report_keys() const {
        std::vector<std::string> k;
        for (const CapturedPage& p : pages)
            if (p.key.rfind("B_RL", 0) == 0 || p.key.rfind("B_IM", 0) == 0) k.push_back(p.key);
        return k;
    }
    // Page breaks written so far (one per heading).
    int headings() const {
        int n = 0;
        for (const std::string& t : zto_outline(run.zto_lines(), {})) n += t == "PB";
        return n;
    }
};

// The loading case the configuration-a unit governs with (i*).
constexpr int kConfigACase = 3;

// Shell or channel of thickness t and inside diameter d on a tubesheet of
// thickness h, modulus e, Poisson's ratio nu (VIII-2 4.18, U-tube).
struct Side {
    double beta, k, lambda, delta;
};
inline Side side(double d, double t, double h, double e, double nu) {
    Side s;
    s.beta = std::pow(12.0 * (1.0 - nu * nu), 0.25) / std::sqrt((d + t) * t);
    s.k = s.beta * e * t * t * t / (6.0 * (1.0 - nu * nu));
    s.lambda = 6.0 * d / (h * h * h) * s.k * (1.0 + h * s.beta + h * h * s.beta * s.beta / 2.0);
    s.delta = d * d / (4.0 * e * t) * (1.0 - nu / 2.0);
    return s;
}

// Configuration a, condition c at [c, 1, 3]: Do 22.75, Ds = Dc 23.5 (less
// `shrink`), ts 0.25, tc 0.3125, h 1.5 in (each plus `thicker`), Ps 150,
// Pt 250 psi, E = Es = Ec 27.9e6 psi, nu 0.3, nu* 0.35, E*/E 0.30, A 26 in;
// lengths times `length`, stresses times `stress`. Every other element of
// the per-case arrays holds 9999, so a value read at the wrong case shows.
// The stress pages' words follow the same formulas, with mu* 0.292403,
// h'g 0.0625 in, S = Ss = Sc 20000 psi (elastic allowables 1.5 S, SPS 3 S,
// shear allowable 0.8 S), mu 0.2 and the shear diameter Do; their arrays
// hold 9999 in the other cases too, except the tubesheet, shell and channel
// stresses and the required thicknesses (0 there), which the notes and
// findings read in every case.
inline void fill_config_a(double length, double stress, int c, double shrink = 0.0, double thicker = 0.0) {
    auto& w = UTUBE_DATA;
    const double d_o = 22.75 * length, ds = (23.5 - shrink) * length, dc = ds;
    const double ts = (0.25 + thicker) * length, tc = (0.3125 + thicker) * length, h = (1.5 + thicker) * length;
    const double ps = 150.0 * stress, pt = 250.0 * stress, e = 27.9e6 * stress, a = 26.0 * length;
    const double nu = 0.3, nu_star = 0.35, ratio = 0.30;
    const double rho_s = ds / d_o, rho_c = dc / d_o;
    const double mts = d_o * d_o / 16.0 *
                       ((rho_s - 1.0) * (rho_s * rho_s + 1.0) * ps - (rho_c - 1.0) * (rho_c * rho_c + 1.0) * pt);
    const Side sh = side(ds, ts, h, e, nu), ch = side(dc, tc, h, e, nu);
    const double omega_s = rho_s * sh.k * sh.beta * sh.delta * (1.0 + h * sh.beta);
    const double omega_c = rho_c * ch.k * ch.beta * ch.delta * (1.0 + h * ch.beta);
    const double f = (1.0 - nu_star) / (e * ratio) * (sh.lambda + ch.lambda + e * std::log(a / d_o));
    const double m_star = mts + omega_c * pt - omega_s * ps;

    if (c == 1)
        for (int first : {utd::kPsCase, utd::kPtCase, utd::kMts, utd::kEsCase, utd::kEcCase, utd::kKs, utd::kKc,
                          utd::kLambdaS, utd::kLambdaC, utd::kDeltaS, utd::kDeltaC, utd::kOmegaS, utd::kOmegaC,
                          utd::kF, utd::kMStar})
            for (int k = 0; k < kUtubeCaseWords; ++k) w(first + k) = 9999.0f;
    w(utd::kConfigurationCode) = 3.0f;
    w(utd::kDo) = static_cast<float>(d_o);
    w(utd::kA) = static_cast<float>(a);
    w(utd::kK) = static_cast<float>(a / d_o);
    w(utd::kE) = static_cast<float>(e);
    w(utd::kEStarRatio) = static_cast<float>(ratio);
    w(utd::kNuStar) = static_cast<float>(nu_star);
    w(utd::kNuS) = w(utd::kNuC) = static_cast<float>(nu);
    w(utd::kPitch) = static_cast<float>(1.0 * length);
    w(utd::kHOverP) = 1.5f;
    w(utd::kGoverningBendCondition) = 1.0f;
    w(utd::kGoverningBendCombination) = 1.0f;
    // The words held once per condition (c), then those of the condition's
    // first case of configuration a.
    const std::pair<int, double> pair_words[] = {
        {utd::kDs, ds}, {utd::kDc, dc}, {utd::kTsPair, ts}, {utd::kTcPair, tc},
        {utd::kThicknessUsed, h}, {utd::kRhoSPair, rho_s}, {utd::kRhoCPair, rho_c},
        {utd::kBetaSPair, sh.beta}, {utd::kBetaCPair, ch.beta}, {utd::kMuStar, 0.292403}};
    for (const auto& [first, v] : pair_words) w(first + c - 1) = static_cast<float>(v);
    const auto at = [&](int first, double v) { UTUBE_CASE(first, c, 1, kConfigACase) = static_cast<float>(v); };
    const std::pair<int, double> case_words[] = {
        {utd::kPsCase, ps}, {utd::kPtCase, pt}, {utd::kMts, mts}, {utd::kEsCase, e}, {utd::kEcCase, e},
        {utd::kKs, sh.k}, {utd::kKc, ch.k}, {utd::kLambdaS, sh.lambda}, {utd::kLambdaC, ch.lambda},
        {utd::kDeltaS, sh.delta}, {utd::kDeltaC, ch.delta}, {utd::kOmegaS, omega_s}, {utd::kOmegaC, omega_c},
        {utd::kF, f}, {utd::kEStarRatioCase, ratio}, {utd::kNuStarCase, nu_star}, {utd::kHOverPCase, 1.5},
        {utd::kMStar, m_star}};
    for (const auto& [first, v] : case_words) at(first, v);

    // Moments, tubesheet stresses and thicknesses (VIII-2 4.18).
    const double hg = 0.0625 * length, s = 20000.0 * stress, mu = 0.2, mu_star = 0.292403;
    const double dp = ps - pt;
    const double mp = (m_star - d_o * d_o / 32.0 * f * dp) / (1.0 + f);
    const double mo = mp + d_o * d_o / 64.0 * (3.0 + nu_star) * dp;
    const double m = std::max(std::fabs(mp), std::fabs(mo));
    const double e_star = e * ratio, h3 = h * h * h;
    const double plate = 6.0 * (1.0 - nu_star) / e_star * (d_o / h3), edge = mp + d_o * d_o / 32.0 * dp;
    const double ssm = ds * ds / (4.0 * ts * (ds + ts)) * ps;
    const double ssb = 6.0 / (ts * ts) * sh.k * (sh.beta * sh.delta * ps + plate * (1.0 + h * sh.beta / 2.0) * edge);
    const double scm = dc * dc / (4.0 * tc * (dc + tc)) * pt;
    const double scb = 6.0 / (tc * tc) * ch.k * (ch.beta * ch.delta * pt - plate * (1.0 + h * ch.beta / 2.0) * edge);
    if (c == 1) {
        for (int first : {utd::kMp, utd::kMo, utd::kM, utd::kTau, utd::kDeltaP, utd::kPShear,
                          utd::kLShear})
            for (int k = 0; k < kUtubeCaseWords; ++k) w(first + k) = 9999.0f;
        for (int first : {utd::kSigma, utd::kSigmaSm, utd::kSigmaSb, utd::kSigmaS, utd::kSigmaCm, utd::kSigmaCb, utd::kSigmaC,
                          utd::kHBend, utd::kHShear})
            for (int k = 0; k < kUtubeCaseWords; ++k) w(first + k) = 0.0f;
    }
    w(utd::kHgPrime) = static_cast<float>(hg);
    w(utd::kS) = w(utd::kSs) = w(utd::kSc) = static_cast<float>(s);
    w(utd::kTwoS) = w(utd::kTwoSCopy) = static_cast<float>(2.0 * s);
    w(utd::kShellAllowable) = w(utd::kChannelAllowable) = static_cast<float>(1.5 * s);
    w(utd::kSpsS) = w(utd::kSpsC) = static_cast<float>(3.0 * s);
    w(utd::kShearAllowable) = static_cast<float>(0.8 * s);
    w(utd::kMu) = static_cast<float>(mu);
    w(utd::kEs) = w(utd::kEc) = static_cast<float>(e);
    at(utd::kMp, mp);
    at(utd::kMo, mo);
    at(utd::kM, m);
    at(utd::kSigma, 6.0 * m / (mu_star * (h - hg) * (h - hg)));
    at(utd::kHBend, std::sqrt(6.0 * m / (2.0 * s * mu_star)) + hg);
    at(utd::kDeltaP, std::fabs(dp));
    at(utd::kPShear, 3.2 * s * mu * h / d_o);
    at(utd::kLShear, d_o);
    at(utd::kTau, 1.0 / (4.0 * mu) * (d_o / h) * std::fabs(dp));
    at(utd::kHShear, d_o * std::fabs(dp) / (4.0 * mu * 0.8 * s));
    at(utd::kSigmaSm, ssm);
    at(utd::kSigmaSb, ssb);
    at(utd::kSigmaS, std::fabs(ssm) + std::fabs(ssb));
    at(utd::kSigmaCm, scm);
    at(utd::kSigmaCb, scb);
    at(utd::kSigmaC, std::fabs(scm) + std::fabs(scb));
    // The operands the stresses were formed with, as the analysis keeps them.
    at(utd::kKsOfShellStress, sh.k);
    at(utd::kDeltaSOfShellStress, sh.delta);
    at(utd::kMpOfShellStress, mp);
    at(utd::kKcOfChannelStress, ch.k);
    at(utd::kDeltaCOfChannelStress, ch.delta);
    at(utd::kMpOfChannelStress, mp);
}
