// The Division 2 effective-pressure, radial-expansion and bending pages of a
// floating-head tubesheet (ASME VIII-2 4.18), in the controlling loading
// case: Pe by the rear head's form (B_RL0071-B_RL0073), the mean
// temperatures and radial-expansion pressures with the radial option
// (B_RL0074-B_RL0079), Q2 (B_RL0080) and the bending stress (B_RL0081, or
// B_RL0082 and B_RL0083). Values as the analysis stored them; the pages only
// form abs(sigma) and the expansion coefficients per million degrees.
#include <cmath>
#include <string>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/vocabularies.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr std::int64_t kBendingExceeded = 51;  // B_BVOS record of the bending note
constexpr std::int64_t kBvosRecord = 80;       // B_BVOS records 1-165 keep 80 characters
constexpr float kPerMillion = 1000000.0f;      // expansion coefficients shown per million degrees
constexpr std::int64_t kRadialTerms = 2;       // input item 1610: the radial-expansion terms are in

float w(int word) { return COMPONENT_WORKAREA(word); }
using namespace fh2;  // the helpers the Division 2 pages share

void pressure(FramePage& page, float value) { page.value("E00L13000", value); }
void temperature_unit(FramePage& page, float value) { page.value_unit("E00A1100", value, "D00L11"); }

// 1. The effective pressure: the page of the Pe form the frame selected
// (compared over its 19 characters, equation keys with RTF output alike); a
// text equal to none of the three writes no page.
void effective_pressure_page() {
    // The P and W forms take the ratio of the rear end's seal, one for both
    // tubesheets, under its own symbol: its radius, ao and the ratio first.
    const float rho_seal = w(fts::kSealRatio);
    FramePage page;
    if (W.pe_text.view() != W.pe_texts[0].view()) {
        page.bind("a_seal").value_unit("E00A8200", w(fts::kSealRadius), "D00L01");
        bind_values(page, {{"a_seal", "E00L8200", w(fts::kSealRadius)},
                           {"ao", "E00L8200", w(fts::kAo)},
                           {"rho_seal", "E00L8800", rho_seal}});
    }
    page.bind("formula").text("W00L23", W.pe_text.view());
    std::string_view key;
    if (W.pe_text.view() == W.pe_texts[0].view())
        key = "B_RL0071";
    else if (W.pe_text.view() == W.pe_texts[1].view())
        key = "B_RL0072";
    else if (W.pe_text.view() == W.pe_texts[2].view())
        key = "B_RL0073";
    else
        return;
    pressure(page.bind("Ps"), W.controlling_ps);
    pressure(page.bind("Pt"), W.controlling_pt);
    if (key != "B_RL0071") page.bind("rho_seal").value("E00L8800", rho_seal);
    page.bind("Pe").value_unit("E00A2300", w(fts::kEffectivePressure), "D00L28");
    show(page, key);
}

// The mean tubesheet temperature and the mean shell and channel
// temperatures: B_RL0074 for the letter a, B_RL0075 for the others, with
// the equation of the T' form.
void mean_temperature_page() {
    const float t_r = w(fts::kTStar);
    FramePage page;
    page.bind("letter").text("W00L01", letter_text());
    page.bind("formula").text("W00L24", W.t_prime_text.view());
    // The T' form of the letter and its operands; the letter a takes both
    // sides.
    page.bind("equation");
    equation(page, letter() == 'a' ? "220" : letter_in("bc") ? "221" : "222");
    page.bind("T'").value("E00L1100", w(fts::kExpansionTemp));
    if (letter() == 'a') {
        page.bind("T's").value("E00L1100", w(fts::kShellMetalTemp));
        page.bind("T'c").value("E00L1100", w(fts::kChannelMetalTemp));
    } else {
        page.bind("T'side").value("E00L1100", w(letter_in("bc") ? fts::kShellMetalTemp : fts::kChannelMetalTemp));
    }
    temperature_unit(page.bind("T'R"), t_r);
    // The analysis forms the mean temperature of a side only where the
    // tubesheet is integral with it (the sides of the radial pages below);
    // the other side's word stays 0. That side shows the mean of its printed
    // operands and says it is not used.
    const bool both = letter() == 'a';
    const auto side = [&](const char* note, const char* metal_name, int metal, const char* mean_name, int mean,
                          bool integral) {
        if (!both) page.bind(note).text("W00L24", integral ? " " : "- not used: not integral");
        page.bind(metal_name).value("E00L1100", w(metal));
        page.bind("T'R").value("E00L1100", t_r);
        page.bind(mean_name);
        temperature_unit(page, integral ? w(mean) : (w(metal) + t_r) / 2.0f);
    };
    side("shell-note", "T's", fts::kShellMetalTemp, "T's,m", fts::kTsStar, letter_in(kShellIntegral));
    side("channel-note", "T'c", fts::kChannelMetalTemp, "T'c,m", fts::kTcStar, letter_in(kChannelIntegral));
    show(page, both ? "B_RL0074" : "B_RL0075");
}

// The radial-expansion pressure of one side. The thickness takes
// "E00L8200" like every other length of these pages: one decimal would show
// a 0.4375 in wall as 0.4 inside its own formula. The modulus is E* (E times
// the elastic-plastic factor), the one the analysis takes. The value printed
// is that of the printed operands; the design cases 1 to 4 leave the radial
// term out of Q2 and the shell and channel bending stresses (the stored P*
// is 0 there), and the page says so.
struct RadialWords {
    int modulus, thickness, radius, expansion, mean_temperature;
    std::string_view side;
};
constexpr RadialWords kShellRadial{fts::kShellModulusStar, fts::kShellThickness, fts::kAs,
                                   fts::kShellExpansion, fts::kTsStar, "s"};
constexpr RadialWords kChannelRadial{fts::kChannelModulusStar, fts::kChannelThickness, fts::kAc,
                                     fts::kChannelExpansionMetal, fts::kTcStar, "c"};
constexpr int kLastDesignCase = 4;  // cases 1 to 4 are the design cases of UHX-14.4
void radial_pressure_page(const RadialWords& r, std::string_view key) {
    const float reference = w(fts::kReferenceTemp), t_r = w(fts::kTStar), alpha_m = w(fts::kTubesheetExpansionX);
    const float e = w(r.modulus), t = w(r.thickness), a = w(r.radius), alpha = w(r.expansion);
    const float tm = w(r.mean_temperature);
    // P* = (E* t / a) [alpha' (T'm - Ta) - alpha'm (T'R - Ta)]
    const float p_star = a > 0.0f ? e * t / a * (alpha * (tm - reference) - alpha_m * (t_r - reference)) : 0.0f;
    const float loading_case = w(fts::kGoverningCase);
    FramePage page;
    page.bind("E").value("E00L0000", printed_modulus(e));
    page.bind("t").value("E00L8200", t);
    page.bind("a").value("E00L8200", a);
    page.bind("alpha'").value("E00L8200", alpha * kPerMillion);
    page.bind("T'm").value("E00L1100", tm);
    page.bind("Ta").value("E00L1100", reference);
    page.bind("alpha'm").value("E00L8200", alpha_m * kPerMillion);
    page.bind("T'R").value("E00L1100", t_r);
    page.bind("Ta").value("E00L1100", reference);
    page.bind("P*").value_unit("E00A2300", p_star, "D00L28");
    page.bind("case").value("E00L0000", loading_case);
    const std::string taken =
        loading_case <= static_cast<float>(kLastDesignCase)
            ? "design case, radial term left out: 0 in Q2 and sigma " + std::string(r.side) + ",b"
            : "operating case: P*" + std::string(r.side) + " enters Q2 and sigma " + std::string(r.side) + ",b";
    page.bind("taken").text("W00L60", taken);
    show(page, key);
}
// A side that takes no radial-expansion pressure: the letter alone.
void letter_page(std::string_view key) {
    FramePage page;
    page.bind("letter").text("W00L01", letter_text());
    show(page, key);
}

// 2. The radial differential expansion, with the radial option and a
// letter whose tubesheet is integral with a side.
void radial_pages() {
    const float radial_flag = letter_in("dBCD") ? 0.0f : 1.0f;
    if (W.radial_option != kRadialTerms || radial_flag != 1.0f) return;
    heading();
    mean_temperature_page();
    count_step();
    if (letter_in(kShellIntegral))
        radial_pressure_page(kShellRadial, "B_RL0076");
    else
        letter_page("B_RL0077");
    count_step();
    if (letter_in(kChannelIntegral))
        radial_pressure_page(kChannelRadial, "B_RL0078");
    else
        letter_page("B_RL0079");
}

// 3. The moment term Q2.
void moment_page() {
    FramePage page;
    page.bind("omega*_s").value("F00L8800", w(fts::kOmegaSStar));
    pressure(page.bind("Ps"), W.controlling_ps);
    page.bind("omega*_c").value("F00L8800", w(fts::kOmegaCStar));
    pressure(page.bind("Pt"), W.controlling_pt);
    page.bind("gamma_b").value("F00L8800", w(fts::kGammaB));
    page.bind("W*").value("E00L0000", w(fts::kFlangeLoadCase));
    page.bind("Phi").value("E00L8800", w(fts::kPhi));
    page.bind("Zm").value("E00L8800", w(fts::kZm));
    // Q2 is a moment per length of the rim: a force.
    page.bind("Q2").value_unit("E00A2200", w(fts::kQ2), "D00L33");
    show(page, "B_RL0080");
}

// The bending stress against its allowable, with the note of an exceeded
// stress (equal passes).
void bending_check(FramePage& page) {
    const float sigma = w(fts::kBendingStress), allowable = w(fts::kBendingAllowable);
    page.bind("sigma").value_unit("E00A0200", sigma, "D00L48");
    page.bind("allowable").text("W00L14", W.allowable_text.view());
    const CheckOutcome check = allowable_check(std::fabs(sigma), allowable);
    page.bind("|sigma|").value_unit("E00A0200", std::fabs(sigma), "D00L48");
    page.bind("relation").check_relation(check);
    page.bind("allow").value_unit("E00A0200", allowable, "D00L48");
    page.bind("mark").check_mark(check);
    page.bind("note");
    if (check == CheckOutcome::kFailed)
        page.text("W00L80", bvos_at(kBvosRecord * (kBendingExceeded - 1), 80));
    else
        page.text("W00L01", " ");
    page.bind("legend").check_legend({check}, kBendingLegend);
}

// 4. The bending stress: from Q2 alone when Pe is 0 (B_RL0081), else Q3
// and Fm (B_RL0082) and the stress (B_RL0083).
void bending_pages() {
    const float pe = w(fts::kEffectivePressure), h = w(fts::kThickness), ao = w(fts::kAo);
    if (pe == 0.0f) {
        FramePage page;
        page.bind("Q2").value("E00L2200", w(fts::kQ2));
        page.bind("mu*").value("E00L8200", w(fts::kMuStar));
        page.bind("h").value("E00L8200", h);
        page.bind("h'g").value("E00L8200", w(fts::kHgPrime));
        bending_check(page);
        show(page, "B_RL0081");
        return;
    }
    const float x = w(fts::kXOfFmMax), q3 = w(fts::kQ3), fm = w(fts::kFmMax);
    FramePage moment;
    moment.bind("Q1").value("E00L8800", w(fts::kQ1));
    moment.bind("Q2").value("E00L2200", w(fts::kQ2));
    moment.bind("Pe").value("E00L2300", pe);
    moment.bind("ao").value("E00L8200", ao);
    moment.bind("Q3").value("E00L4400", q3);
    moment.bind("x").value("E00L4400", x);  // dimensionless, as Xa
    moment.bind("psi1").value("E00L8800", w(fts::kPsi1X));
    moment.bind("psi2").value("E00L8800", w(fts::kPsi2X));
    moment.bind("Qm").value("E00L8800", w(fts::kQmX));
    moment.bind("Qv").value("E00L8800", w(fts::kQvX));
    moment.bind("x").value("E00L8200", x);
    moment.bind("Q3").value("E00L4400", q3);
    moment.bind("x").value("E00L8200", x);
    moment.bind("Fm-x").value("E00L8800", w(fts::kFmAtMax));
    moment.bind("Fm").value("E00L8800", fm);
    show(moment, "B_RL0082");
    count_step();
    FramePage page;
    page.bind("Pe").value("E00L2300", pe);
    page.bind("Fm").value("E00L8800", fm);
    page.bind("mu*").value("E00L8200", w(fts::kMuStar));
    page.bind("ao").value("E00L8200", ao);
    page.bind("h").value("E00L8200", h);
    page.bind("h'g").value("E00L8200", w(fts::kHgPrime));
    bending_check(page);
    show(page, "B_RL0083");
}

}  // namespace

bool fh_div2_pressure_bending_pages() {
    effective_pressure_page();
    radial_pages();
    heading();
    moment_page();
    count_step();
    bending_pages();
    // 5. The gasketed floating tubesheets end their calculation pages here.
    return !letter_in("BCD");
}
