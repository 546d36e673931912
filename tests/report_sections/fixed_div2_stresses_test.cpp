// Steps 8 to 10 of the Division 2 fixed-tubesheet report (B_FXTSR2): the
// tubesheet bending stress, the shear stress with its limit and the tube
// stresses, field by field in US and SI units against a section whose words
// follow the published formulas; the pages chosen by Pe and by the shear
// limit; the marks at and above their allowables; the check-page keys by
// the governing position; the shear diameter options; the headings and the
// page counter; the shipped Division 2 examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_report.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using WordList = std::vector<std::pair<int, float>>;

const Strings kStressKeys = {"B_RL0025", "B_RL0026", "B_RL0027", "B_RL0028", "B_RL0029", "B_RL0030", "B_RL0031",
                             "B_RL0032", "B_RL0033", "B_RL0034", "B_RL0035", "B_RL0036", "B_RL0037"};

// Unit factors from US customary to SI: lengths, areas, stresses and
// pressures (1 psi = 0.00689476 N/mm2), line moments (lbf in/in = lbf to N).
constexpr double kMm = 25.4, kMm2 = 645.16, kNmm2 = 1.0 / 145.037738, kNewton = 4.4482216;

struct StressFixture : PageFixture {
    explicit StressFixture(int units = 1) : PageFixture({"B_RL", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
    }
    // The stored section 15 (front tubesheet, data set 1), configuration b.
    static void analysis(const WordList& words) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = 2.0f;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 15, flag);
    }
    // The required thickness of `position` (pass 1, front, set 1) in both
    // copies the analysis keeps: the result table the entry reads and the
    // store table of the check-page keys.
    static void governing(int position, float thickness) {
        UHX_RESULT(uxt::kRequiredShear, 1, 1, position, 1) = thickness;
        UHX_STORE(19, 1, 1, position, 1) = thickness;
    }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    std::size_t field_count(const std::string& key) const {
        const CapturedPage* p = page(key);
        return p == nullptr ? 0 : p->fields.size();
    }
    Strings stress_keys() const {
        Strings out;
        for (const std::string& k : keys())
            if (k >= "B_RL0025" && k <= "B_RL0037") out.push_back(k);
        return out;
    }
};

// A 24 in shell around 520 tubes of 0.75 in on a 0.9375 in pitch, h 1.5 in,
// the governing case a design case. The words as the analysis forms them:
//   Q3 = -0.05 + 2 x 1.5 / (120 x 11.375**2) = -0.0498;
//   sigma = 1.5 x 0.12 / 0.2924026 x (2 x 11.375 / (1.5 - 0.0625))**2 x 120
//         = 18502.04 psi (SI 127.567 N/mm2);
//   Pe,lim = 3.2 S mu h / Do = 3.2 x 20000 x 0.2 x 1.5 / 22.75 = 843.956 psi
//         (SI 5.81887 N/mm2);
//   tau (plain) = (1 / (4 x 0.2)) (22.75 / 1.5) x 120 = 2275 psi (15.6856);
//   tau = FQ x tau (plain) = 0.9 x 2275 = 2047.5 psi (14.1170);
//   sigma-t,1 = [(150 x 0.434851 - 250 x 0.61379) - 120 x (-0.35)]
//         / (0.61379 - 0.434851) = -258.299 psi (SI -1.78091 N/mm2);
//   sigma-t,2 the same with Ft,max 0.9: -1096.574 psi (-7.56061 N/mm2).
// Tube layout: Ap 380 in2, Cp 70 in, DL = 4 x 380/70 = 21.7143 in.
struct Setting {
    double ao = 11.375, mu_star = 0.2924026, h = 1.5, hg = 0.0625, fm = 0.12, pe = 120.0;
    double q1 = -0.05, q2 = 1.5, x_fm = 0.6, do_ = 22.75, mu = 0.2, s = 20000.0;
    double x_fq = 0.8, fq = 0.9, tau_allowable = 16000.0, sigma_allowable = 30000.0;
    double ps = 150.0, pt = 250.0, xs = 0.434851, xt = 0.61379, ft_min = -0.35, ft_max = 0.9;
    double tube_allowable = 13400.0;
    double area = 380.0, perimeter = 70.0;

    double sigma() const { return 1.5 * fm / mu_star * std::pow(2.0 * ao / (h - hg), 2) * pe; }
    double limit() const { return 3.2 * s * mu * h / do_; }
    double tau_plain() const { return 1.0 / (4.0 * mu) * (do_ / h) * pe; }
    double tube(double ft) const { return ((ps * xs - pt * xt) - pe * ft) / (xt - xs); }

    // The section's words in US customary units (units 1) or SI (2).
    WordList words(int units) const {
        const bool si = units == 2;
        auto len = [&](double v) { return static_cast<float>(si ? v * kMm : v); };
        auto str = [&](double v) { return static_cast<float>(si ? v * kNmm2 : v); };
        const double t1 = tube(ft_min), t2 = tube(ft_max);
        return {{uxr::kAo, len(ao)},
                {uxr::kMuStar, static_cast<float>(mu_star)},
                {uxr::kH, len(h)},
                {uxr::kGrooveEffective, len(hg)},
                {uxr::kFmMax, static_cast<float>(fm)},
                {uxr::kFmAtMax, static_cast<float>(-fm)},
                {uxr::kXAtFm, static_cast<float>(x_fm)},
                {uxr::kQ1, static_cast<float>(q1)},
                {uxr::kQ2, static_cast<float>(si ? q2 * kNewton : q2)},
                {uxr::kQ3, static_cast<float>(q1 + 2.0 * q2 / (pe * ao * ao))},
                {uxr::kPe, str(pe)},
                {uxr::kSigma, str(sigma())},
                {uxr::kSigmaAll, str(sigma_allowable)},
                {uxr::kDo, len(do_)},
                {uxr::kMu, static_cast<float>(mu)},
                {uxr::kSLim, str(limit())},
                {uxr::kTau1, str(tau_plain())},
                {uxr::kTau, str(fq * tau_plain())},
                {uxr::kTauAll, str(tau_allowable)},
                {uxr::kFqMax, static_cast<float>(fq)},
                {uxr::kFqAtMax, static_cast<float>(-fq)},
                {uxr::kXAtFq, static_cast<float>(x_fq)},
                {uxr::kXs, static_cast<float>(xs)},
                {uxr::kXt, static_cast<float>(xt)},
                {uxr::kFtMin, static_cast<float>(ft_min)},
                {uxr::kFtMax, static_cast<float>(ft_max)},
                {uxr::kSigmaT1, str(t1)},
                {uxr::kSigmaT2, str(t2)},
                {uxr::kSigmaTAbsMax, str(std::max(std::fabs(t1), std::fabs(t2)))},
                {uxr::kTubeTensionAllowable, str(tube_allowable)}};
    }
    // The analysis's case pressures, in the tubesheet's own tables (pass 1,
    // front, set 1, every position) and in the store, which stands in when
    // no position governs; the tube layout of the bundle.
    void outside_words(int units) const {
        const bool si = units == 2;
        for (int p = 1; p <= kFd2Positions; ++p) {
            UHX_RESULT(0, 1, 1, p, 1) = static_cast<float>(si ? ps * kNmm2 : ps);
            UHX_RESULT(1, 1, 1, p, 1) = static_cast<float>(si ? pt * kNmm2 : pt);
        }
        UHX_CASE_STORE.gov_ps = static_cast<float>(si ? ps * kNmm2 : ps);
        UHX_CASE_STORE.gov_pt = static_cast<float>(si ? pt * kNmm2 : pt);
        ZARR29(comp::kTubes) = static_cast<float>(si ? area * kMm2 : area);
        ZARR30(comp::kTubes) = static_cast<float>(si ? perimeter * kMm : perimeter);
        ZDIMF(comp::kTubes) = static_cast<float>(4.0 * area / perimeter * (si ? kMm : 1.0));
    }
    // One run of the report for the front tubesheet.
    void run(int units) const {
        StressFixture::analysis(words(units));
        outside_words(units);
        StressFixture::governing(2, 1.4f);
        B_FXTSR2("DO ", 11, 0);
    }
};

// The row of a B_BVOS mark text as a page shows it.
std::string mark_text(std::int64_t row) { return trimmed_field(std::string(bvos_at((row - 1) * 80, 80))); }

}  // namespace

// The published case field by field: factors "E00L8800" (up to four
// decimals), x "E00L3300", Pe and its limit "E00L2300" (2 decimals US, 3
// SI), stresses "E00A0200" (0 US, 2 SI), lengths "E00L8200", Ps and Pt
// "E00L13000" (1 US, 3 SI); E items drop trailing zeros.
TEST(FixedDiv2Stresses, PublishedCaseFields) {
    struct Case {
        const char* key;
        const char* name;
        int mark;  // the mark's count among those of its name
        const char *us, *si;
    };
    const Case cases[] = {
        {"B_RL0025", "Q1", 1, "-0.05", "-0.05"},
        {"B_RL0025", "Q2", 1, "1.5", "6.7"},          // Q2: 1.5 lbf in/in = 6.67233 N mm/mm, one decimal as on step 7
        {"B_RL0025", "Pe", 1, "120", "0.827"},        // Pe
        {"B_RL0025", "ao", 1, "11.375", "288.92"},    // ao: 288.925 held as 288.92499
        {"B_RL0025", "Q3", 1, "-0.0498", "-0.0498"},  // Q3
        {"B_RL0025", "x", 1, "0.6", "0.6"},           // x
        {"B_RL0025", "Fm-x", 1, "-0.12", "-0.12"},    // Fm(x), signed
        {"B_RL0025", "Fm", 1, "0.12", "0.12"},        // Fm
        {"B_RL0025", "mu*", 1, "0.2924", "0.2924"},   // mu*
        {"B_RL0025", "h", 1, "1.5", "38.1"},          // h
        {"B_RL0025", "h'g", 1, "0.0625", "1.59"},     // h'g
        {"B_RL0025", "sigma", 1, "18502 psi", "127.57 N/mm2"},
        {"B_RL0027", "exceeded", 1, "", ""},  // 18502 within 30000: no mark
        {"B_RL0027", "abs-sigma", 1, "18502 psi", "127.57 N/mm2"},
        {"B_RL0027", "mark", 1, "", ""},  // and no row mark
        {"B_RL0027", "allowable", 1, "30000 psi", "206.84 N/mm2"},
        {"B_RL0027", "legend", 1, "", ""},                       // no legend
        {"B_RL0030", "Ap", 1, "380 in2", "245160.8 mm2"},        // Ap, E00A2200: SI 2 decimals, the trailing 0 dropped
        {"B_RL0030", "Cp", 1, "70.0 in", "1778 mm"},             // Cp, E00A8200 keeps "70.0" in US
        {"B_RL0030", "DL", 1, "21.7143 in", "551.54 mm"},        // DL = 4 Ap/Cp
        {"B_RL0030", "Do", 1, "22.75 in", "577.85 mm"},          // Do
        {"B_RL0030", "D", 1, "22.75 in", "577.85 mm"},           // D = Do
        {"B_RL0030", "abs-Pe", 1, "120 psi", "0.827 N/mm2"},     // |Pe|, with the pressure unit
        {"B_RL0030", "Pe,lim", 1, "843.96 psi", "5.819 N/mm2"},  // 3.2 S mu h / Do
        {"B_RL0030", "D", 2, "22.75", "577.85"},                 // D in the formula
        {"B_RL0030", "tau", 1, "2275 psi", "15.69 N/mm2"},       // the stored plain tau, not its half
        {"B_RL0031", "x", 1, "0.8", "0.8"},
        {"B_RL0031", "FQ-x", 1, "-0.9", "-0.9"},
        {"B_RL0031", "FQ", 1, "0.9", "0.9"},
        {"B_RL0031", "D", 1, "22.75", "577.85"},
        {"B_RL0031", "tau", 1, "2048 psi", "14.12 N/mm2"},  // 0.9 x 2275 = 2047.5
        {"B_RL0031", "exceeded", 1, "", ""},
        {"B_RL0031", "abs-tau", 1, "2048 psi", "14.12 N/mm2"},
        {"B_RL0031", "mark", 1, "", ""},  // no row mark
        {"B_RL0031", "allowable", 1, "16000 psi", "110.32 N/mm2"},
        {"B_RL0031", "legend", 1, "", ""},  // no legend
        {"B_RL0032", "Ft,min", 1, "-0.35", "-0.35"},
        {"B_RL0032", "Ft,max", 1, "0.9", "0.9"},
        {"B_RL0033", "Ps", 1, "150", "1.034"},      // Ps
        {"B_RL0033", "xs", 1, "0.4349", "0.4349"},  // xs
        {"B_RL0033", "Pt", 1, "250", "1.724"},      // Pt
        {"B_RL0033", "xt", 1, "0.6138", "0.6138"},  // xt
        {"B_RL0033", "Pe", 1, "120", "0.827"},
        {"B_RL0033", "Ft,min", 1, "-0.35", "-0.35"},
        {"B_RL0033", "sigma-t,1", 1, "-258 psi", "-1.78 N/mm2"},
        {"B_RL0033", "Ft,max", 1, "0.9", "0.9"},
        {"B_RL0033", "sigma-t,2", 1, "-1097 psi", "-7.56 N/mm2"},
        {"B_RL0035", "sigma-t,1", 1, "-258", "-1.78"},
        {"B_RL0035", "sigma-t,2", 1, "-1097", "-7.56"},
        {"B_RL0035", "sigma-t,max", 1, "1097 psi", "7.56 N/mm2"},
        {"B_RL0036", "sigma-t,max", 1, "1097 psi", "7.56 N/mm2"},
        {"B_RL0036", "allowable", 1, "13400 psi", "92.39 N/mm2"},
        {"B_RL0036", "exceeded", 1, "", ""},
    };
    for (int units : {1, 2}) {
        StressFixture f(units);
        Setting{}.run(units);
        EXPECT_EQ(f.stress_keys(), (Strings{"B_RL0025", "B_RL0027", "B_RL0030", "B_RL0031", "B_RL0032", "B_RL0033",
                                            "B_RL0035", "B_RL0036"}))
            << units;
        for (const Case& c : cases)
            EXPECT_EQ(f.named(c.key, c.name, c.mark), units == 1 ? c.us : c.si)
                << units << " " << c.key << " " << c.name << " " << c.mark;
        f.expect_templates_match();
    }
}

// A governing case that the elastic-plastic treatment repeated: the record
// keeps the tube stresses of the elastic pass (-258.299 and -1096.574 psi
// from Pe 120 psi, Ft,min -0.35 and Ft,max 0.9) but Pe and Ft of the repeat
// (130 psi, -0.4 and 0.95). The tube-stress page takes its operands from the
// elastic pass's tables of the governing case (2, pass 1), so they give the
// stresses shown: [(150 x 0.434851 - 250 x 0.61379) - 120 x (-0.35)] /
// (0.61379 - 0.434851) = -258.299 psi.
TEST(FixedDiv2Stresses, TubeStressOperandsOfTheElasticPass) {
    const struct {
        int units;
        const char *pe, *ft_min, *ft_max, *sigma1, *sigma2;
    } cases[] = {
        {1, "120", "-0.35", "0.9", "-258 psi", "-1097 psi"},
        {2, "0.827", "-0.35", "0.9", "-1.78 N/mm2", "-7.56 N/mm2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        StressFixture f(c.units);
        const Setting setting;
        WordList words = setting.words(c.units);
        const float pe = c.units == 2 ? static_cast<float>(120.0 * kNmm2) : 120.0f;
        for (auto& [word, value] : words) {
            if (word == uxr::kPe) value = pe * 130.0f / 120.0f;
            if (word == uxr::kFtMin) value = -0.4f;
            if (word == uxr::kFtMax) value = 0.95f;
        }
        words.push_back({uxr::kGovCase, 2.0f});
        words.push_back({uxr::kGovVar, 1.0f});
        StressFixture::analysis(words);
        setting.outside_words(c.units);
        StressFixture::governing(2, 1.4f);
        UHX_RESULT(61, 1, 1, 2, 1) = pe;
        UHX_RESULT(90, 1, 1, 2, 1) = -0.35f;
        UHX_RESULT(91, 1, 1, 2, 1) = 0.9f;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_RL0033", "Pe"), c.pe);
        EXPECT_EQ(f.named("B_RL0033", "Ft,min"), c.ft_min);
        EXPECT_EQ(f.named("B_RL0033", "sigma-t,1"), c.sigma1);
        EXPECT_EQ(f.named("B_RL0033", "Pe", 2), c.pe);
        EXPECT_EQ(f.named("B_RL0033", "Ft,max"), c.ft_max);
        EXPECT_EQ(f.named("B_RL0033", "sigma-t,2"), c.sigma2);
    }
}

// The threshold page by |Pe| against the limit (843.956 psi): above it
// B_RL0029, at or below it B_RL0030; both print the stored plain tau of
// the analysis under the formula (1/(4 mu)) (D/h) Pe with D, so the
// operands give the result. The layout's DL here equals Do
// (4 x 398.125/70 = 22.75 in), so D is 22.75 in on both pages:
//   Pe 900: tau = 1.25 x 22.75/1.5 x 900 = 17062.5 psi (SI 117.642);
//   Pe 800: 15166.7 psi (104.570), not its half 7583 (52.29).
TEST(FixedDiv2Stresses, ShearPageByPressure) {
    struct Case {
        const char* what;
        double pe;
        const char* key;
        const char *abs_pe_us, *abs_pe_si, *tau_us, *tau_si;
    };
    const Setting base;
    const Case cases[] = {
        {"above", 900.0, "B_RL0029", "900 psi", "6.205 N/mm2", "17063 psi", "117.64 N/mm2"},
        {"below", 800.0, "B_RL0030", "800 psi", "5.516 N/mm2", "15167 psi", "104.57 N/mm2"},
        {"negative above", -900.0, "B_RL0029", "900 psi", "6.205 N/mm2", "-17063 psi", "-117.64 N/mm2"},
        // At the limit tau = (Do/(4 mu h)) x 3.2 S mu h/Do = 0.8 S = 16000 psi.
        {"at the limit", base.limit(), "B_RL0030", "843.96 psi", "5.819 N/mm2", "16000 psi", "110.32 N/mm2"},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            StressFixture f(units);
            Setting s;
            s.pe = c.pe;
            s.area = 398.125;
            // At the limit the pressure and the limit words are the same float.
            StressFixture::analysis(s.words(units));
            s.outside_words(units);
            B_FXTSR2("DO ", 11, 0);
            const std::string other = std::string(c.key) == "B_RL0029" ? "B_RL0030" : "B_RL0029";
            EXPECT_EQ(f.page(other), nullptr) << c.what << " " << units;
            EXPECT_EQ(f.field(c.key, 7), units == 1 ? c.abs_pe_us : c.abs_pe_si) << c.what << " " << units;
            EXPECT_EQ(f.field(c.key, 8), units == 1 ? "843.96 psi" : "5.819 N/mm2") << c.what << " " << units;
            EXPECT_EQ(f.field(c.key, 10), units == 1 ? "22.75" : "577.85") << c.what << " " << units;
            EXPECT_EQ(f.field(c.key, 13), units == 1 ? c.tau_us : c.tau_si) << c.what << " " << units;
            f.expect_templates_match();
        }
    }
}

// Pe exactly 0: the bending stress from Q2 alone (B_RL0026, five fields)
// and the tube stresses with Q2 and ao in place of Pe (B_RL0034, twenty
// fields). Any other Pe, a negative one or NaN included, takes B_RL0025 and
// B_RL0033.
//   sigma = 6 x 1.5 / (0.2924026 x (1.5 - 0.0625)**2) = 14.895 psi (0.1027 N/mm2).
TEST(FixedDiv2Stresses, PagesByEffectivePressure) {
    struct Case {
        const char* what;
        double pe;
        Strings keys;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"zero", 0.0, {"B_RL0026", "B_RL0027", "B_RL0030", "B_RL0031", "B_RL0032", "B_RL0034", "B_RL0035", "B_RL0036"}},
        {"negative", -5.0,
         {"B_RL0025", "B_RL0027", "B_RL0030", "B_RL0031", "B_RL0032", "B_RL0033", "B_RL0035", "B_RL0036"}},
        {"not a number", nan,
         {"B_RL0025", "B_RL0027", "B_RL0030", "B_RL0031", "B_RL0032", "B_RL0033", "B_RL0035", "B_RL0036"}},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            StressFixture f(units);
            Setting s;
            s.pe = c.pe;
            WordList words = s.words(units);
            if (c.pe == 0.0)
                for (auto& [word, value] : words)
                    if (word == uxr::kSigma)
                        value = static_cast<float>(6.0 * s.q2 / (s.mu_star * std::pow(s.h - s.hg, 2)) *
                                                   (units == 2 ? kNewton / (kMm * kMm) : 1.0));
            StressFixture::analysis(words);
            s.outside_words(units);
            B_FXTSR2("DO ", 11, 0);
            EXPECT_EQ(f.stress_keys(), c.keys) << c.what << " " << units;
            f.expect_templates_match();
            if (c.pe != 0.0) continue;
            EXPECT_EQ(f.field_count("B_RL0026"), 5u);
            EXPECT_EQ(f.named("B_RL0026", "Q2"), units == 1 ? "1.5" : "6.7");  // one decimal, as on step 7
            EXPECT_EQ(f.named("B_RL0026", "mu*"), "0.2924");
            EXPECT_EQ(f.named("B_RL0026", "h"), units == 1 ? "1.5" : "38.1");
            EXPECT_EQ(f.named("B_RL0026", "sigma"), units == 1 ? "15 psi" : "0.1 N/mm2");
            EXPECT_EQ(f.field_count("B_RL0034"), 20u);
            const struct {
                std::size_t field;
                const char *us, *si;
            } tube[] = {{1, "150", "1.034"},  {3, "250", "1.724"},  {5, "1.5", "6.7"}, {6, "11.375", "288.92"},
                        {7, "-0.35", "-0.35"}, {15, "1.5", "6.7"}, {16, "11.375", "288.92"}, {17, "0.9", "0.9"}};
            for (const auto& t : tube) EXPECT_EQ(f.field("B_RL0034", t.field), units == 1 ? t.us : t.si) << t.field;
        }
    }
}

// The marks beside an exceeded allowable: strictly above it only. A
// negative bending stress is compared and printed by its magnitude on the
// check page; sigma-t,max is compared as stored.
TEST(FixedDiv2Stresses, MarksAtTheirAllowables) {
    struct Case {
        const char* what;
        double sigma, tau, tube;  // word 110, 148, 278 (psi) against 30000, 16000, 13400
        bool bending_mark, shear_mark, tube_mark;
        const char* abs_sigma;
    };
    const Case cases[] = {
        {"at the allowables", 30000.0, 16000.0, 13400.0, false, false, false, "30000 psi"},
        {"one above", 30001.0, 16001.0, 13401.0, true, true, true, "30001 psi"},
        {"negative, one above", -30001.0, -16001.0, 13401.0, true, true, true, "30001 psi"},
        {"negative at", -30000.0, -16000.0, 13000.0, false, false, false, "30000 psi"},
    };
    for (const Case& c : cases) {
        StressFixture f;
        const std::string bending = mark_text(65), shear = mark_text(69), tube = mark_text(70);
        ASSERT_FALSE(bending.empty() || shear.empty() || tube.empty());
        const Setting s;
        WordList words = s.words(1);
        for (auto& [word, value] : words) {
            if (word == uxr::kSigma) value = static_cast<float>(c.sigma);
            if (word == uxr::kTau) value = static_cast<float>(c.tau);
            if (word == uxr::kSigmaTAbsMax) value = static_cast<float>(c.tube);
        }
        StressFixture::analysis(words);
        s.outside_words(1);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_RL0027", "exceeded"), c.bending_mark ? bending : "") << c.what;
        EXPECT_EQ(f.named("B_RL0027", "abs-sigma"), c.abs_sigma) << c.what;
        EXPECT_EQ(f.named("B_RL0031", "exceeded"), c.shear_mark ? shear : "") << c.what;
        EXPECT_EQ(f.named("B_RL0031", "abs-tau"), std::to_string(static_cast<int>(std::fabs(c.tau))) + " psi")
            << c.what;
        EXPECT_EQ(f.named("B_RL0036", "exceeded"), c.tube_mark ? tube : "") << c.what;
        f.expect_templates_match();
    }
}

// The check pages of bending and tube stress take their key by the
// governing position: the first of the largest required thickness (bending
// or shear) of the pass, side and set; 0 to 4 the design key, 5 to 13 the
// operating one. Equal largest values: the first wins.
TEST(FixedDiv2Stresses, CheckKeysByGoverningPosition) {
    struct Row {
        int position;
        float bending, shear;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::int64_t position;
        Strings keys;
    };
    const Case cases[] = {
        {"position 4", {{2, 1.0f, 1.1f}, {4, 1.3f, 1.2f}}, 4, {"B_RL0027", "B_RL0036"}},
        {"position 5", {{4, 1.3f, 1.2f}, {5, 0.9f, 1.31f}}, 5, {"B_RL0028", "B_RL0037"}},
        {"none above 0", {}, 0, {"B_RL0027", "B_RL0036"}},
        {"equal at 3 and 9", {{3, 1.5f, 0.0f}, {9, 0.0f, 1.5f}}, 3, {"B_RL0027", "B_RL0036"}},
        {"position 13", {{1, 0.5f, 0.6f}, {13, 2.0f, 0.1f}}, 13, {"B_RL0028", "B_RL0037"}},
    };
    for (const Case& c : cases) {
        StressFixture f;
        const Setting s;
        StressFixture::analysis(s.words(1));
        s.outside_words(1);
        for (const Row& r : c.rows) {
            UHX_RESULT(uxt::kRequiredBending, 1, 1, r.position, 1) = r.bending;
            UHX_RESULT(uxt::kRequiredShear, 1, 1, r.position, 1) = r.shear;
            UHX_STORE(18, 1, 1, r.position, 1) = r.bending;
            UHX_STORE(19, 1, 1, r.position, 1) = r.shear;
        }
        // A larger thickness of another pass, side or set is not read.
        UHX_STORE(18, 2, 1, 6, 1) = 9.0f;
        UHX_STORE(18, 1, 2, 7, 1) = 9.0f;
        UHX_STORE(19, 1, 1, 8, 2) = 9.0f;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(fd2_key_position(), c.position) << c.what;
        EXPECT_EQ(FIXED_DIV2_WORDS.governing_position, c.position) << c.what;
        Strings checks;
        for (const std::string& k : f.stress_keys())
            if (k == "B_RL0027" || k == "B_RL0028" || k == "B_RL0036" || k == "B_RL0037") checks.push_back(k);
        EXPECT_EQ(checks, c.keys) << c.what;
    }
}

// The diameter D of the shear stress, as the analysis takes it: DL when
// |Pe| is above the limit (843.956 psi) or input item 89 is 2, else Do; on
// the threshold page, in its formula and on B_RL0031. The limit stays the
// one formed with Do; a DL given as item 1168 is printed in place of
// 4 Ap/Cp, with Ap and Cp still from the layout.
TEST(FixedDiv2Stresses, ShearDiameter) {
    struct Case {
        const char* what;
        double pe;
        float item89, item1168;
        const char *key, *dl, *d;
    };
    const Case cases[] = {
        {"below the limit: Do", 120.0, 0, 0, "B_RL0030", "21.7143 in", "22.75 in"},
        {"above the limit: DL", 900.0, 0, 0, "B_RL0029", "21.7143 in", "21.7143 in"},
        {"below, item 89 = 2: DL", 120.0, 2, 0, "B_RL0030", "21.7143 in", "21.7143 in"},
        {"below, DL of item 1168", 120.0, 0, 21.5f, "B_RL0030", "21.5 in", "22.75 in"},
        {"above, DL of item 1168", -900.0, 0, 21.5f, "B_RL0029", "21.5 in", "21.5 in"},
    };
    for (const Case& c : cases) {
        StressFixture f;
        RAW_INPUT(89) = c.item89;
        RAW_INPUT(1168) = c.item1168;
        Setting s;
        s.pe = c.pe;
        StressFixture::analysis(s.words(1));
        s.outside_words(1);
        B_FXTSR2("DO ", 11, 0);
        const std::string d = std::string(c.d).substr(0, std::string(c.d).find(' '));
        EXPECT_EQ(f.field(c.key, 1), "380 in2") << c.what;
        EXPECT_EQ(f.field(c.key, 2), "70.0 in") << c.what;
        EXPECT_EQ(f.field(c.key, 3), c.dl) << c.what;
        EXPECT_EQ(f.field(c.key, 4), "22.75 in") << c.what;
        EXPECT_EQ(f.field(c.key, 5), c.d) << c.what;
        EXPECT_EQ(f.field(c.key, 8), "843.96 psi") << c.what;
        EXPECT_EQ(f.field(c.key, 10), d) << c.what;
        EXPECT_EQ(f.named("B_RL0031", "D"), d) << c.what;
    }
}

// Headings: one after the bending check and one after the shear check,
// none after the tube check; the six other pages count on without a heading
// of their own (from -1: 0, 1, 0, 1, 0, 1; from 1: 0, 1, 0, 1, 0, 1). The
// page writer starts a page before the fourth page after the second heading,
// which would run its page past the 62 lines of a sheet.
TEST(FixedDiv2Stresses, HeadingsAndCounter) {
    StressFixture f;
    Setting{}.run(1);
    const Strings all = zto_outline(f.run.zto_lines(), kStressKeys);
    const auto first = std::find(all.begin(), all.end(), "B_RL0025");
    const auto last = std::find(all.begin(), all.end(), "B_RL0036");
    ASSERT_TRUE(first != all.end() && last != all.end());
    EXPECT_EQ(Strings(first, last + 1), (Strings{"B_RL0025", "B_RL0027", "PB", "B_RL0030", "B_RL0031", "PB", "B_RL0032",
                                                 "B_RL0033", "B_RL0035", "PB", "B_RL0036"}));
    for (const auto& [start, end] : {std::pair<std::int64_t, std::int64_t>{-1, 1}, {0, 0}, {1, 1}}) {
        FIXED_DIV2_WORDS.page_counter = start;
        fd2_stress_pages();
        EXPECT_EQ(FIXED_DIV2_WORDS.page_counter, end) << start;
    }
}

// The shipped Division 2 fixed examples write the stress pages after steps 1
// and 2: bending, its check, the shear limit and check, the tube pages.
// BEM_DIV2 is governed by an operating case (the second keys); the front
// tubesheet of BKM_2D_DIV2 by a design case; the thin tubesheets of
// BEM_DIV2_THIN have |Pe| 663.07 psi above their limit 561.10 psi, so the
// shear stress is checked with DL = 4 x 354.6/73.75 = 19.2326 in.
TEST(FixedDiv2Stresses, ShippedExamples) {
    struct Case {
        const char* name;
        Strings pages;
    };
    const Case cases[] = {
        {"BEM_DIV2",
         {"B_RL0025", "B_RL0028", "B_RL0030", "B_RL0031", "B_RL0032", "B_RL0033", "B_RL0035", "B_RL0037"}},
        {"BKM_2D_DIV2",
         {"B_RL0025", "B_RL0027", "B_RL0030", "B_RL0031", "B_RL0032", "B_RL0033", "B_RL0035", "B_RL0036"}},
        {"BEM_DIV2_THIN",
         {"B_RL0025", "B_RL0028", "B_RL0029", "B_RL0031", "B_RL0032", "B_RL0033", "B_RL0035", "B_RL0037"}},
    };
    for (const Case& c : cases) {
        TempFolder work;
        const std::string input = work.file(std::string(c.name) + ".ZTT");
        write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.name + ".ZTT"));
        const std::string command = std::string(QEL_HOST_BINARY) + " " + input + " >/dev/null 2>&1";
        ASSERT_TRUE(host_run_completed(std::system(command.c_str()))) << c.name;
        Strings lines;
        const std::string zto = read_file(work.file(std::string(c.name) + ".ZTO"));
        lines = zto_lines(zto);
        Strings pages;
        for (const std::string& k : zto_outline(lines, kStressKeys))
            if (k != "PB" && k != "CB") pages.push_back(k);
        ASSERT_GE(pages.size(), c.pages.size()) << c.name;
        EXPECT_EQ(Strings(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(c.pages.size())), c.pages)
            << c.name;
        if (std::string(c.name) != "BEM_DIV2_THIN") continue;
        const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind(" Diameter of the shear check", 0) == 0;
        });
        ASSERT_NE(row, lines.end());
        EXPECT_NE(row->find("19.2326 in"), std::string::npos) << *row;
    }
}

// The strengths the check pages' allowables are formed with: S, and the
// yield Sy (half the SPS the analysis keeps) at the tubesheet temperature of
// the governing case, the design one up to position 3, the operating one
// after it. S 20000 psi, SPS 62600 psi: Sy 31300 psi; MAX(3 S, SPS) = 62600,
// MIN(0.8 S, 0.533 Sy) = MIN(16000, 16683) = 16000. SI: S 137.9 N/mm2, Sy
// 215.81 N/mm2 (31300 x 0.00689476 = 215.806). The design check (1.5 S)
// names S alone.
TEST(FixedDiv2Stresses, AllowablesPrintTheirStrengths) {
    struct Case {
        int units;
        int position;
        const char* bending_key;
        Strings bending;  // S, then Sy-at and Sy where the page takes the yield
        Strings shear;    // S, Sy-at, Sy
    };
    const Case cases[] = {
        {1, 2, "B_RL0027", {"20000 psi"}, {"20000 psi", "300 F", "31300 psi"}},
        {1, 6, "B_RL0028", {"20000 psi", "350 F", "31300 psi"}, {"20000 psi", "350 F", "31300 psi"}},
        {2, 6, "B_RL0028", {"137.9 N/mm2", "175 C", "215.81 N/mm2"}, {"137.9 N/mm2", "175 C", "215.81 N/mm2"}},
    };
    for (const Case& c : cases) {
        StressFixture f(c.units);
        const Setting s;
        const bool si = c.units == 2;
        auto words = s.words(c.units);
        words.push_back({uxr::kTubesheetAllowable, si ? 137.895f : 20000.0f});
        words.push_back({uxr::kSps, si ? 431.612f : 62600.0f});
        words.push_back({uxr::kTsTemp, si ? 150.0f : 300.0f});
        words.push_back({uxr::kTd, si ? 175.0f : 350.0f});
        StressFixture::analysis(words);
        s.outside_words(c.units);
        StressFixture::governing(c.position, 1.4f);
        B_FXTSR2("DO ", 11, 0);
        Strings bending, shear;
        for (const char* name : {"S", "Sy-at", "Sy"}) {
            const std::string v = f.named(c.bending_key, name, 1);
            if (v != "<none>") bending.push_back(v);
            shear.push_back(f.named("B_RL0031", name, 1));
        }
        EXPECT_EQ(bending, c.bending) << c.units << " " << c.position;
        EXPECT_EQ(shear, c.shear) << c.units << " " << c.position;
    }
}
