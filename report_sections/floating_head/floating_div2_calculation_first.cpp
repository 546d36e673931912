// The first Division 2 calculation pages of a floating-head tubesheet
// (ASME VIII-2 4.18), in the controlling loading case the stored section
// holds: the design data (B_RL0056, B_RL0057), the ligament efficiency
// (B_RL0058), the radii (B_RL0059), xs and xt (B_RL0060), the shell and
// channel coefficients (B_RL0061/B_RL0062, B_RL0063/B_RL0064), the effective
// elastic constants (B_RL0065), the Kelvin functions (B_RL0066), K, F, Phi
// and Q1 (B_RL0067), the moment arms (B_RL0068) and gamma-b (B_RL0069/
// B_RL0070). Every value is printed as the analysis stored it. Each page binds
// its values by the field names of its form.
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/vocabularies.h"
#include "common/vocabulary_layouts.h"
#include "services/message_recorder.h"
#include "report/field_formatter.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/div2_formula_pages.h"

namespace fh2 {

char letter() { return FLOATING_TUBESHEET_RESULTS.analysed_letter; }
bool letter_in(std::string_view letters) { return letters.find(letter()) != std::string_view::npos; }
std::string_view letter_text() {
    static char text[1];
    text[0] = letter();
    return {text, 1};
}
void count_step() {
    FLOATING_HEAD_WORDS.form_count += 1;
    if (FLOATING_HEAD_WORDS.form_count >= 2) FLOATING_HEAD_WORDS.form_count = 0;
}
void heading() {
    B_PAGHDR(1, -2);
    FLOATING_HEAD_WORDS.form_count = 0;
}
void show(FramePage& page, std::string_view key) { page.show(FLOATING_HEAD_WORDS.destination.view(), key); }
void equation(FramePage& page, std::string_view number) {
    FLOATING_HEAD_WORDS.equation_number.assign(number);
    page.text("W00L03", FLOATING_HEAD_WORDS.equation_number.view());
}

}  // namespace fh2

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr float kLigamentLow = 0.1f, kLigamentHigh = 0.6f;
// Tube-layout name n of B_BVOD is record n of its 24-character segment,
// which follows the 80- and 40-character records (682 triangular, 683 square).
constexpr std::int64_t kLayoutNameRecord0 = kBvodLayout[0].entries + kBvodLayout[1].entries;

float w(int word) { return COMPONENT_WORKAREA(word); }
using namespace fh2;  // the helpers the Division 2 pages share

// A length with its unit label, the common item of these pages.
void length(FramePage& page, float value) { page.value_unit("E00A8200", value, "D00L01"); }
void stress(FramePage& page, std::string_view code, float value) { page.value_unit(code, value, "D00L48"); }
// B_RL0056, B_RL0057: the design data, on the two pages both divisions
// share; the design and minimum pressures as the analysis stored them (the
// same for both tubesheets).
FhDataPages data_pages() {
    FhDataPages pages;
    pages.code_name = true;
    pages.bending_exceeded = std::fabs(w(fts::kBendingStress)) > w(fts::kBendingAllowable);
    for (int n = 0; n < 4; ++n) pages.pressures[n] = TS_METAL_TEMP(tmt::kFloatingHeadFirst + (n < 2 ? n : 5 - n));
    pages.pressure_code = "E00A13000";
    return pages;
}
void data_page() {
    FramePage page;
    fh_data_page(page, data_pages());
    show(page, "B_RL0056");
}
void data_page_continued() {
    FramePage page;
    fh_data_page_continued(page, data_pages());
    show(page, "B_RL0057");
}

// 886: the effective ligament efficiency outside 0.1 to 0.6 (the limits
// pass; 0 is a section never stored).
void ligament_check() {
    const float mu_star = w(fts::kMuStar);
    if (mu_star > 0.0f && (mu_star > kLigamentHigh || mu_star < kLigamentLow))
        frame_message(W.component, msg::kLigamentOutsideRange, msg::kWarning, mu_star, 0.0f);
}

// B_RL0058: Do, mu, d*, AL, p* and mu*.
void ligament_page() {
    const LigamentTerms t{.ro = w(fts::kRo), .dt = w(fts::kTubeDiameter), .d_o = w(fts::kOuterTubeLimit),
                          .p = w(fts::kPitch), .mu = w(fts::kMu), .tt = w(fts::kTubeWall),
                          .et_t = TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet, .e = w(fts::kTubesheetModulus),
                          .st_t = w(fts::kTubeAllowableAtT), .s = w(fts::kTubesheetAllowableCase),
                          .rho = w(fts::kExpansionRatio), .d_star = w(fts::kDStar), .lane_area = w(fts::kLaneArea),
                          .p_star = w(fts::kPStar), .mu_star = w(fts::kMuStar),
                          .stress_code = "E00L0200"};
    FramePage page;
    ligament_terms(page, t);
    show(page, "B_RL0058");
}

// The diameter of the shell radius as and of the channel radius ac, with
// the equation number, by the letter; a letter of no row adds nothing.
struct RadiusSource {
    std::string_view letters;
    std::string_view equation;
    int word;
};
constexpr RadiusSource kShellRadiusSources[] = {
    {"abc", "149", fts::kShellDiameter},   {"def", "150", fts::kShellGasket},
    {"A", "151", fts::kChannelDiameter},   {"BC", "151", fts::kChannelGasket},
    {"D", "151", fts::kOutsideDiameter},
};
constexpr RadiusSource kChannelRadiusSources[] = {
    {"aefA", "152", fts::kChannelDiameter},
    {"bcdBC", "153", fts::kChannelGasket},
    {"D", "154", fts::kOutsideDiameter},
};
void radius_source(FramePage& page, std::span<const RadiusSource> sources) {
    for (const RadiusSource& s : sources) {
        if (!letter_in(s.letters)) continue;
        equation(page.bind("equation"), s.equation);
        page.bind("diameter").value("E00L8200", w(s.word));
        return;
    }
}
void shell_radius_source(FramePage& page) { radius_source(page, kShellRadiusSources); }
void channel_radius_source(FramePage& page) { radius_source(page, kChannelRadiusSources); }

// B_RL0059: h'g, ao, as, ac, rho-s and rho-c.
void radii_page() {
    const float ao = w(fts::kAo);
    FramePage page;
    page.bind("hg").value("E00L8200", w(fts::kHg));
    page.bind("ct").value("E00L8200", w(fts::kTubeSideCorrosion));
    length(page.bind("h'g"), w(fts::kHgPrime));
    page.bind("Do").value("E00L8200", w(fts::kOuterTubeLimit));
    length(page.bind("ao"), ao);
    page.bind("as-formula").text("W00L14", W.ds_text.view());
    page.bind("letter").text("W00L01", letter_text());
    shell_radius_source(page);
    length(page.bind("as"), w(fts::kAs));
    page.bind("ac-formula").text("W00L14", W.dc_text.view());
    page.bind("letter").text("W00L01", letter_text());
    channel_radius_source(page);
    length(page.bind("ac"), w(fts::kAc));
    // rho_s = as / ao, rho_c = ac / ao
    const BoundValue ao_operand{"ao", "E00L8200", ao};
    bind_values(page, {{"as", "E00L8200", w(fts::kAs)}, ao_operand, {"rho_s", "E00L8800", w(fts::kRhoS)}});
    bind_values(page, {{"ac", "E00L8200", w(fts::kAc)}, ao_operand, {"rho_c", "E00L8800", w(fts::kRhoC)}});
    show(page, "B_RL0059");
}

// B_RL0060: xs and xt.
void tube_ratio_page() {
    const BoundValue nt{"Nt", "E00L0000", w(fts::kTubeCount)}, dt{"dt", "E00L8200", w(fts::kTubeDiameter)};
    const BoundValue ao{"ao", "E00L8200", w(fts::kAo)}, tt{"tt", "E00L8200", w(fts::kTubeWall)};
    FramePage page;
    // xs = 1 - Nt (dt / 2 ao)**2, xt = 1 - Nt ((dt - 2 tt) / 2 ao)**2
    bind_values(page, {nt, dt, ao, {"xs", "E00L8800", w(fts::kXs)}});
    bind_values(page, {nt, dt, tt, ao, {"xt", "E00L8800", w(fts::kXt)}});
    show(page, "B_RL0060");
}

// The words of one side's coefficients: shell or channel.
// The analysis takes k and delta with E* = E fact, the modulus the
// elastic-plastic repeat reduced (E of the shell band where one is given).
struct SideWords {
    int poisson, diameter, thickness, beta, modulus, factor, reduced_modulus, k, lambda, delta;
};
constexpr SideWords kShell{fts::kShellPoisson, fts::kShellDiameter, fts::kShellThickness, fts::kBetaS,
                           fts::kShellModulus, fts::kShellFactor, fts::kShellModulusStar, fts::kKs,
                           fts::kLambdaS, fts::kDeltaS};
constexpr SideWords kChannel{fts::kChannelPoisson, fts::kChannelDiameter, fts::kChannelThickness, fts::kBetaC,
                             fts::kChannelModulus, fts::kChannelFactor, fts::kChannelModulusStar, fts::kKc,
                             fts::kLambdaC, fts::kDeltaC};

// One side's page. The shell: B_RL0062 with its coefficients for the
// letters a, b and c (the shell integral with the tubesheet), else B_RL0061
// with the letter alone. The channel: B_RL0063 for the letters a, e, f and
// A (the channel, or the floating head's own cylinder, integral with the
// tubesheet), with the factor and equation
// of a type-33 front head in delta-c; else B_RL0064 with the letter alone.
struct SidePage {
    const SideWords& side;
    std::string_view letters, key, letter_only_key;
    bool channel;
};
constexpr SidePage kShellPage{kShell, "abc", "B_RL0062", "B_RL0061", false};
constexpr SidePage kChannelPage{kChannel, "aefA", "B_RL0063", "B_RL0064", true};

void side_page(const SidePage& p) {
    FramePage page;
    page.bind("letter").text("W00L01", letter_text());
    if (!letter_in(p.letters)) {
        show(page, p.letter_only_key);
        return;
    }
    auto words = [](std::int64_t word) { return w(word); };
    ShellChannelTerms terms = side_terms(p.side, w(p.side.poisson), w(fts::kThickness), words, words);
    terms.reduced = true;
    terms.factor = w(p.side.factor);
    terms.reduced_modulus = w(p.side.reduced_modulus);
    terms.nu_code = "E00L2200";
    terms.delta_code = "E00A7700";
    if (p.channel)
        channel_head(terms, W.front_head_33_factor, W.front_head_33 == 1.0f, "167", "166", W.equation_number);
    shell_channel_terms(page, terms);
    show(page, p.key);
}

// B_RL0065: E*/E and nu* by the layout's curves, E* and Xa.
void elastic_constants_page() {
    const std::string_view layout = bvod_text(kLayoutNameRecord0 + W.layout_text);
    const float h = w(fts::kThickness);
    const BoundValue nu_star{"nu*", "E00L8800", w(fts::kPoissonStar)}, tt{"tt", "E00L8200", w(fts::kTubeWall)};
    FramePage page;
    page.bind("layout").text("W00L24", layout);
    length(page.bind("h"), h);
    length(page.bind("p"), w(fts::kPitch));
    page.bind("h/p").value("E00L8800", w(fts::kHOverP));
    page.bind("mu*").value("E00L8200", w(fts::kMuStar));
    equation(page.bind("equation"), layout.substr(0, 4) == "Tria" ? "1" : "2");
    bind_values(page, {{"E*/E", "E00L8800", w(fts::kElasticRatio)}, nu_star});
    stress(page.bind("E*"), "E00A0000", printed_modulus(w(fts::kEStar)));
    // Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3)]^0.25
    bind_values(page, {nu_star, {"Nt", "E00L0000", w(fts::kTubeCount)}, {"Et", "E00L0000", printed_modulus(w(fts::kTubeModulusCase))},
                       tt, {"dt", "E00L8200", w(fts::kTubeDiameter)}, tt, {"ao", "E00L8200", w(fts::kAo)},
                       {"E*", "E00L0000", printed_modulus(w(fts::kEStar))}, {"L", "E00L8200", w(fts::kLCopy)}, {"h", "E00L8200", h},
                       {"Xa", "F00L3300", w(fts::kXa)}});
    show(page, "B_RL0065");
}

// B_RL0066: the Kelvin-function coefficients at Xa.
void kelvin_page() {
    FramePage page;
    const std::pair<const char*, int> kelvin[] = {{"psi1", fts::kPsi1Xa}, {"psi2", fts::kPsi2Xa}, {"Za", fts::kZa},
                                                  {"Zd", fts::kZd},       {"Zv", fts::kZv},       {"Zw", fts::kZw},
                                                  {"Zm", fts::kZm}};
    // To four significant digits: Zd of a thin plate is a few thousandths,
    // and Fs and the wall stresses are formed with it.
    for (const auto& [name, word] : kelvin) page.bind(name).significant("E00L4400", w(word), 4);
    show(page, "B_RL0066");
}

// B_RL0067: K, F, Phi and Q1.
void rim_page() {
    const BoundValue nu_star{"nu*", "E00L8800", w(fts::kPoissonStar)}, k{"K", "F00L3300", w(fts::kK)};
    const BoundValue f{"F", "F00L3300", w(fts::kF)}, phi{"Phi", "E00L8800", w(fts::kPhi)};
    FramePage page;
    // K = A / Do
    bind_values(page, {{"A", "E00L8200", w(fts::kOutsideDiameter)}, {"Do", "E00L8200", w(fts::kOuterTubeLimit)}, k});
    // F = (1 - nu*) / E* (lambda_s + lambda_c + E ln K)
    bind_values(page, {nu_star, {"E*", "E00L0000", printed_modulus(w(fts::kEStar))}, {"lambda_s", "E00L0000", w(fts::kLambdaS)},
                       {"lambda_c", "E00L0000", w(fts::kLambdaC)}, {"E", "E00L0000", printed_modulus(w(fts::kTubesheetModulus))}, k, f});
    // Phi = (1 + nu*) F
    bind_values(page, {nu_star, f, phi});
    // Q1 = (rho_s - 1 - Phi Zv) / (1 + Phi Zm)
    // The Kelvin terms and Q1 to four significant digits, as the Kelvin page.
    const auto four = [](float v) { return code_with_significant_digits("E00L4400", v, report_unit_mode(), 4); };
    const std::string zv_code = four(w(fts::kZv)), zm_code = four(w(fts::kZm)), q1_code = four(w(fts::kQ1));
    bind_values(page, {{"rho_s", "E00L8800", w(fts::kRhoS)}, phi, {"Zv", zv_code, w(fts::kZv)}, phi,
                       {"Zm", zm_code, w(fts::kZm)}, {"Q1", q1_code, w(fts::kQ1)}});
    show(page, "B_RL0067");
}

// B_RL0068: the moment arms of shell and channel, the same lines a side;
// the channel's omega* line also names the shell's rho.
struct MomentArmSide {
    int rho, k, beta, delta, omega, omega_star;
};
constexpr MomentArmSide kShellArm = {fts::kRhoS, fts::kKs, fts::kBetaS, fts::kDeltaS, fts::kOmegaS, fts::kOmegaSStar};
constexpr MomentArmSide kChannelArm = {fts::kRhoC, fts::kKc, fts::kBetaC, fts::kDeltaC, fts::kOmegaC,
                                       fts::kOmegaCStar};

void moment_arm_lines(FramePage& page, const MomentArmSide& side, bool with_shell_rho) {
    const BoundValue rho{"rho", "E00L8800", w(side.rho)}, beta{"beta", "E00L4400", w(side.beta)};
    const BoundValue omega{"omega", "F00L8800", w(side.omega)};
    // omega = rho k beta delta (1 + h beta), an area
    bind_values(page, {rho, {"k", "E00L0000", w(side.k)}, beta});
    small_value(page.bind("delta"), "E00L7700", w(side.delta));
    bind_values(page, {{"h", "E00L8200", w(fts::kThickness)}, beta, {"omega", "F00A8800", w(side.omega), "D00L03"}});
    // omega* from ao, rho (and on the channel's line the shell's rho) and omega
    bind_values(page, {{"ao", "E00L8200", w(fts::kAo)}, rho, rho});
    if (with_shell_rho) page.bind("rho_s").value("E00L8800", w(fts::kRhoS));
    bind_values(page, {omega, {"omega*", "F00A8800", w(side.omega_star), "D00L03"}});
}

void moment_arm_page() {
    FramePage page;
    moment_arm_lines(page, kShellArm, false);
    moment_arm_lines(page, kChannelArm, true);
    show(page, "B_RL0068");
}

// The diameters of gamma-b by the letter, with the equation number; a
// letter of no row adds nothing.
void gamma_b_terms(FramePage& page) {
    struct Terms {
        std::string_view letters, number;
        int first, second;
    };
    static constexpr Terms kTerms[] = {
        {"bB", "178", fts::kChannelGasket, fts::kC},
        {"cC", "179", fts::kChannelGasket, fts::kG1},
        {"d", "180", fts::kChannelGasket, fts::kShellGasket},
        {"e", "181", fts::kC, fts::kShellGasket},
        {"f", "182", fts::kG1, fts::kShellGasket},
    };
    for (const Terms& t : kTerms) {
        if (!letter_in(t.letters)) continue;
        equation(page.bind("equation"), t.number);
        page.bind("D1").value("E00L8200", w(t.first));
        page.bind("D2").value("E00L8200", w(t.second));
        page.bind("Do").value("E00L8200", w(fts::kOuterTubeLimit));
        return;
    }
}

// gamma-b: 0 for the letters a, A and D (B_RL0069, the letter alone), else
// from the diameter difference (B_RL0070).
void gamma_b_page() {
    FramePage page;
    page.bind("letter").text("W00L01", letter_text());
    if (letter_in("aAD")) {
        show(page, "B_RL0069");
        return;
    }
    page.bind("formula").text("W00L14", W.diameter_text.view());
    gamma_b_terms(page);
    page.bind("gamma_b").value("F00L8800", w(fts::kGammaB));
    show(page, "B_RL0070");
}

}  // namespace

void fh_div2_calculation_first() {
    data_page();
    count_step();
    data_page_continued();
    heading();
    ligament_check();
    ligament_page();
    count_step();
    radii_page();
    count_step();
    tube_ratio_page();
    heading();
    side_page(kShellPage);
    count_step();
    side_page(kChannelPage);
    heading();
    elastic_constants_page();
    count_step();
    kelvin_page();
    heading();
    rim_page();
    moment_arm_page();
    count_step();
    gamma_b_page();
}
