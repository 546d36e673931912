// The first Division 2 calculation pages of a floating-head tubesheet
// (ASME VIII-2 4.18), in the controlling loading case the stored section
// holds: the design data (B_RL0056, B_RL0057), the ligament efficiency
// (B_RL0058), the radii (B_RL0059), xs and xt (B_RL0060), the shell and
// channel coefficients (B_RL0061/B_RL0062, B_RL0063/B_RL0064), the effective
// elastic constants (B_RL0065), the Kelvin functions (B_RL0066), K, F, Phi
// and Q1 (B_RL0067), the moment arms (B_RL0068) and gamma-b (B_RL0069/
// B_RL0070). Every value is printed as the analysis stored it; the pages only
// scale the three expansion coefficients for display.
#include <cmath>
#include <span>
#include <string_view>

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
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr float kLigamentLow = 0.1f, kLigamentHigh = 0.6f;
constexpr std::int64_t kBendingExceeded = 51;        // B_BVOS record of the bending note
constexpr std::int64_t kBvosRecord = 80;             // B_BVOS records 1-165 keep 80 characters
constexpr std::int64_t kDesignCodeNames = 120;       // B_BVOS record 120 + item 1998
// Tube-layout name n of B_BVOD is record n of its 24-character segment,
// which follows the 80- and 40-character records (682 triangular, 683 square).
constexpr std::int64_t kLayoutNameRecord0 = kBvodLayout[0].entries + kBvodLayout[1].entries;
// The three expansion coefficients are stored as true values and shown
// per million degrees.
constexpr float kPerMillion = 1000000.0f;

float w(int word) { return COMPONENT_WORKAREA(word); }
char letter() { return FLOATING_TUBESHEET_RESULTS.analysed_letter; }
bool letter_in(std::string_view letters) { return letters.find(letter()) != std::string_view::npos; }
std::string_view letter_text() {
    static char text[1];
    text[0] = letter();
    return {text, 1};
}

// A count +1 of these pages: the form count steps on and starts again at 0
// when it reaches 2; their headings stand at fixed places instead.
void count_step() {
    W.form_count += 1;
    if (W.form_count >= 2) W.form_count = 0;
}
void heading() {
    B_PAGHDR(1, -2);
    W.form_count = 0;
}
void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }

// The ASME VIII-2 4.18 equation number a value comes from, kept for the later
// pages.
void equation(FramePage& page, std::string_view number) {
    W.equation_number.assign(number);
    page.text("W00L03", W.equation_number.view());
}
// A length with its unit label, the common item of these pages.
void length(FramePage& page, float value) { page.value_unit("E00A8200", value, "D00L01"); }
void stress(FramePage& page, std::string_view code, float value) { page.value_unit(code, value, "D00L48"); }
// The value, or "-" when it is not positive.
void length_or_dash(FramePage& page, float value) {
    if (value > 0.0f)
        length(page, value);
    else
        page.dash();
}
// A metal temperature, or "-" when it is exactly 0 (not computed).
void temperature_or_dash(FramePage& page, float value) {
    if (value != 0.0f)
        page.value_unit("E00A1100", value, "D00L11");
    else
        page.dash();
}
// An expansion coefficient per million degrees, or "-" when the temperature
// it belongs to is exactly 0.
void coefficient_or_dash(FramePage& page, float coefficient, float temperature) {
    if (temperature != 0.0f)
        page.value("E00L8800", coefficient * kPerMillion);
    else
        page.dash();
}

// B_RL0056: the tubesheet, its tubes and materials.
void data_page() {
    FramePage page;
    page.text("W00L24", W.title.view());
    page.text("W00L24", bvos_selection(kDesignCodeNames, RAW_INPUT(in::kDivisionClass), 24));
    page.text("W00L16", W.figure_text.view());
    page.value("E00L0000", w(fts::kGoverningCase));
    for (int n = fhname::kTubesheet; n <= fhname::kChannel; ++n) page.text("W00L60", W.names[n - 1].view());
    page.text("W00L60", material_or_dash(W.names[fhname::kBand - 1].view()));
    for (int word : {fts::kTubesheetTemp, fts::kTubeTemp, fts::kShellTemp, fts::kChannelTemp})
        page.value_unit("E00A1100", w(word), "D00L11");
    for (int word : {fts::kShellMetalTemp, fts::kChannelMetalTemp, fts::kExpansionTemp})
        temperature_or_dash(page, w(word));
    length(page, w(fts::kOutsideDiameter));
    for (int word : {fts::kTubesheetModulus, fts::kShellOwnModulus, fts::kChannelModulus, fts::kTubeModulusCase})
        stress(page, "E00A0000", w(word));
    stress(page, "E00A0200", w(fts::kTubesheetAllowableCase));
    stress(page, "E00A0000", TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet);
    stress(page, "E00A0200", w(fts::kTubeYield));
    stress(page, "E00A0200", w(fts::kTubeAllowableCase));
    page.value("E00L3300", w(fts::kExpansionRatio));
    stress(page, "E00A0200", w(fts::kTubeAllowableAtT));
    for (float value : {w(fts::kExpandedLength), w(fts::kHgPrime), w(fts::kThickness), ZARR31(comp::kTubes)})
        length(page, value);
    page.value("E00L2200", ZARR25(comp::kTubes));
    for (float value : {ZARR26(comp::kTubes), w(fts::kUL), w(fts::kPitch), w(fts::kHg), w(fts::kTubeDiameter),
                        w(fts::kTubeSideCorrosion), w(fts::kShellSideCorrosion)})
        length(page, value);
    show(page, "B_RL0056");
}

// B_RL0057: the data continued: allowances, radii, stresses, diameters,
// lengths, pressures, expansion coefficients and Poisson ratios.
void data_page_continued() {
    FramePage page;
    length(page, w(fts::kCl));
    length_or_dash(page, RAW_INPUT(in::kTubeCorrosionAllowance));
    length(page, w(fts::kRo));
    length(page, w(fts::kTubeWall));
    stress(page, "E00A0200", w(fts::kShellOwnAllowable));
    stress(page, "E00A0200", w(fts::kChannelAllowableCase));
    if (w(fts::kBandAllowable) > 0.0f)
        stress(page, "E00A0200", w(fts::kBandAllowable));
    else
        page.dash();
    for (int word : {fts::kG1, fts::kShellGasket, fts::kChannelGasket}) length_or_dash(page, w(word));
    for (int word : {fts::kAs, fts::kAc, fts::kShellOwnThickness, fts::kChannelThickness}) length(page, w(word));
    length_or_dash(page, w(fts::kBandThickness));
    length_or_dash(page, w(fts::kChannelDiameter));
    length(page, w(fts::kShellDiameter));
    length(page, w(fts::kLCopy));
    page.value("E00L0000", w(fts::kTubeCount));
    length(page, w(fts::kTubeSpan));
    length_or_dash(page, w(fts::kC));
    if (w(fts::kFlangeLoadCase) > 0.0f)
        page.value_unit("E00A0000", w(fts::kFlangeLoadCase), "D00L55");
    else
        page.dash();
    length(page, w(fts::kThickness));
    length(page, ZTKS(static_cast<int>(W.component)));
    if (std::fabs(w(fts::kBendingStress)) > w(fts::kBendingAllowable))
        page.text("W00L80", bvos_at(kBvosRecord * (kBendingExceeded - 1), 80));
    else
        page.text("W00L01", " ");
    // The design and minimum pressures of the analysis (the same for both
    // tubesheets), in the run's stress unit.
    for (int word : {tmt::kFloatingHeadFirst, tmt::kFloatingHeadFirst + 1, tmt::kFloatingHeadFirst + 3,
                     tmt::kFloatingHeadFirst + 2})
        page.value_unit("E00A13000", TS_METAL_TEMP(word), "D00L28");
    coefficient_or_dash(page, w(fts::kShellExpansion), w(fts::kShellMetalTemp));
    coefficient_or_dash(page, w(fts::kChannelExpansionMetal), w(fts::kChannelMetalTemp));
    coefficient_or_dash(page, w(fts::kTubesheetExpansionX), w(fts::kExpansionTemp));
    page.label("D00L01");
    page.label("D00L01");
    page.label("D00L11");
    for (int word : {fts::kShellPoisson, fts::kTubePoisson, fts::kChannelPoisson, fts::kTubesheetPoisson})
        page.value("E00L2200", w(word));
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
    const float dt = w(fts::kTubeDiameter), tt = w(fts::kTubeWall), p = w(fts::kPitch);
    const float d_o = w(fts::kOuterTubeLimit), d_star = w(fts::kDStar), p_star = w(fts::kPStar);
    FramePage page;
    page.value("E00L8200", w(fts::kRo));
    page.value("E00L8200", dt);
    length(page, d_o);
    page.value("E00L8200", p);
    page.value("E00L8200", dt);
    page.value("E00L8200", p);
    page.value("E00L4400", w(fts::kMu));
    page.value("E00L8200", dt);
    page.value("E00L8200", tt);
    page.value("E00L0000", TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet);
    page.value("E00L0000", w(fts::kTubesheetModulus));
    page.value("E00L0200", w(fts::kTubeAllowableAtT));
    page.value("E00L0200", w(fts::kTubesheetAllowableCase));
    page.value("E00L3300", w(fts::kExpansionRatio));
    page.value("E00L8200", dt);
    page.value("E00L8200", tt);
    length(page, d_star);
    page.value_unit("E00A2200", w(fts::kLaneArea), "D00L03");
    page.value("E00L8200", p);
    page.value("E00L8200", d_o);
    page.value("E00L8200", p);
    page.value("E00L8200", d_o);
    length(page, p_star);
    page.value("E00L8200", p_star);
    page.value("E00L8200", d_star);
    page.value("E00L8200", p_star);
    page.value("E00L4400", w(fts::kMuStar));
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
        equation(page, s.equation);
        page.value("E00L8200", w(s.word));
        return;
    }
}
void shell_radius_source(FramePage& page) { radius_source(page, kShellRadiusSources); }
void channel_radius_source(FramePage& page) { radius_source(page, kChannelRadiusSources); }

// B_RL0059: h'g, ao, as, ac, rho-s and rho-c.
void radii_page() {
    const float ao = w(fts::kAo);
    FramePage page;
    page.value("E00L8200", w(fts::kHg));
    page.value("E00L8200", w(fts::kTubeSideCorrosion));
    length(page, w(fts::kHgPrime));
    page.value("E00L8200", w(fts::kOuterTubeLimit));
    length(page, ao);
    page.text("W00L14", W.ds_text.view());
    page.text("W00L01", letter_text());
    shell_radius_source(page);
    length(page, w(fts::kAs));
    page.text("W00L14", W.dc_text.view());
    page.text("W00L01", letter_text());
    channel_radius_source(page);
    length(page, w(fts::kAc));
    page.value("E00L8200", w(fts::kAs));
    page.value("E00L8200", ao);
    page.value("E00L8800", w(fts::kRhoS));
    page.value("E00L8200", w(fts::kAc));
    page.value("E00L8200", ao);
    page.value("E00L8800", w(fts::kRhoC));
    show(page, "B_RL0059");
}

// B_RL0060: xs and xt.
void tube_ratio_page() {
    const float nt = w(fts::kTubeCount), dt = w(fts::kTubeDiameter), ao = w(fts::kAo);
    FramePage page;
    page.value("E00L0000", nt);
    page.value("E00L8200", dt);
    page.value("E00L8200", ao);
    page.value("E00L8800", w(fts::kXs));
    page.value("E00L0000", nt);
    page.value("E00L8200", dt);
    page.value("E00L8200", w(fts::kTubeWall));
    page.value("E00L8200", ao);
    page.value("E00L8800", w(fts::kXt));
    show(page, "B_RL0060");
}

// The words of one side's coefficients: shell or channel.
struct SideWords {
    int poisson, diameter, thickness, beta, modulus, k, lambda, delta;
};
constexpr SideWords kShell{fts::kShellPoisson, fts::kShellDiameter, fts::kShellThickness, fts::kBetaS,
                           fts::kShellOwnModulus, fts::kKs, fts::kLambdaS, fts::kDeltaS};
constexpr SideWords kChannel{fts::kChannelPoisson, fts::kChannelDiameter, fts::kChannelThickness, fts::kBetaC,
                             fts::kChannelModulus, fts::kKc, fts::kLambdaC, fts::kDeltaC};

// beta, k and lambda of one side (the first 19 fields of both pages). The
// thicknesses take "E00L8200" like every other length of these pages: one
// decimal would show a 0.4375 in wall as 0.4 inside its own formula.
void beta_k_lambda(FramePage& page, const SideWords& s) {
    const float nu = w(s.poisson), d = w(s.diameter), t = w(s.thickness), beta = w(s.beta);
    const float h = w(fts::kThickness);
    page.text("W00L01", letter_text());
    page.value("E00L2200", nu);
    page.value("E00L8200", d);
    page.value("E00L8200", t);
    page.value("E00L8200", t);
    page.value("E00L4400", beta);
    page.value("E00L4400", beta);
    page.value("E00L0000", w(s.modulus));
    page.value("E00L8200", t);
    page.value("E00L2200", nu);
    page.value("E00L0000", w(s.k));
    page.value("E00L8200", d);
    page.value("E00L8200", h);
    page.value("E00L0000", w(s.k));
    page.value("E00L8200", h);
    page.value("E00L4400", beta);
    page.value("E00L8200", h);
    page.value("E00L4400", beta);
    page.value("E00L0000", w(s.lambda));
}

// One side's page. The shell: B_RL0062 with its coefficients for the
// letters a, b and c (the shell integral with the tubesheet), else B_RL0061
// with the letter alone. The channel: B_RL0063 for the letters a, e and f
// (the channel integral with the tubesheet), with the factor and equation
// of a type-33 front head in delta-c; else B_RL0064 with the letter alone.
struct SidePage {
    const SideWords& side;
    std::string_view letters, key, letter_only_key;
    bool channel;
};
constexpr SidePage kShellPage{kShell, "abc", "B_RL0062", "B_RL0061", false};
constexpr SidePage kChannelPage{kChannel, "aef", "B_RL0063", "B_RL0064", true};

void side_page(const SidePage& p) {
    FramePage page;
    if (!letter_in(p.letters)) {
        page.text("W00L01", letter_text());
        show(page, p.letter_only_key);
        return;
    }
    beta_k_lambda(page, p.side);
    if (p.channel) {
        page.value("E00L8200", W.front_head_33_factor);
        equation(page, W.front_head_33 == 1.0f ? "167" : "166");
    }
    page.value("E00L8200", w(p.side.diameter));
    page.value("E00L0000", w(p.side.modulus));
    page.value("E00L8200", w(p.side.thickness));
    if (p.channel) page.value("E00L8200", W.front_head_33_factor);
    page.value("E00L2200", w(p.side.poisson));
    page.value("E00L7700", w(p.side.delta));
    show(page, p.key);
}

// B_RL0065: E*/E and nu* by the layout's curves, E* and Xa.
void elastic_constants_page() {
    const std::string_view layout = bvod_text(kLayoutNameRecord0 + W.layout_text);
    const float tt = w(fts::kTubeWall), h = w(fts::kThickness), nu_star = w(fts::kPoissonStar);
    FramePage page;
    page.text("W00L24", layout);
    length(page, h);
    length(page, w(fts::kPitch));
    page.value("E00L8800", w(fts::kHOverP));
    page.value("E00L8200", w(fts::kMuStar));
    equation(page, layout.substr(0, 4) == "Tria" ? "1" : "2");
    page.value("E00L8800", w(fts::kElasticRatio));
    page.value("E00L8800", nu_star);
    stress(page, "E00A0000", w(fts::kEStar));
    page.value("E00L8800", nu_star);
    page.value("E00L0000", w(fts::kTubeCount));
    page.value("E00L0000", w(fts::kTubeModulusCase));
    page.value("E00L8200", tt);
    page.value("E00L8200", w(fts::kTubeDiameter));
    page.value("E00L8200", tt);
    page.value("E00L8200", w(fts::kAo));
    page.value("E00L0000", w(fts::kEStar));
    page.value("E00L8200", w(fts::kLCopy));
    page.value("E00L8200", h);
    page.value("F00L3300", w(fts::kXa));
    show(page, "B_RL0065");
}

// B_RL0066: the Kelvin-function coefficients at Xa.
void kelvin_page() {
    FramePage page;
    for (int word : {fts::kPsi1Xa, fts::kPsi2Xa, fts::kZa, fts::kZd, fts::kZv, fts::kZw, fts::kZm})
        page.value("E00L8800", w(word));
    show(page, "B_RL0066");
}

// B_RL0067: K, F, Phi and Q1.
void rim_page() {
    const float nu_star = w(fts::kPoissonStar), k = w(fts::kK), f = w(fts::kF), phi = w(fts::kPhi);
    FramePage page;
    page.value("E00L8200", w(fts::kOutsideDiameter));
    page.value("E00L8200", w(fts::kOuterTubeLimit));
    page.value("F00L3300", k);
    page.value("E00L8800", nu_star);
    page.value("E00L0000", w(fts::kEStar));
    page.value("E00L0000", w(fts::kLambdaS));
    page.value("E00L0000", w(fts::kLambdaC));
    page.value("E00L0000", w(fts::kTubesheetModulus));
    page.value("F00L3300", k);
    page.value("F00L3300", f);
    page.value("E00L8800", nu_star);
    page.value("F00L3300", f);
    page.value("E00L8800", phi);
    page.value("E00L8800", w(fts::kRhoS));
    page.value("E00L8800", phi);
    page.value("E00L8800", w(fts::kZv));
    page.value("E00L8800", phi);
    page.value("E00L8800", w(fts::kZm));
    page.value("E00L8800", w(fts::kQ1));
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
    const float rho = w(side.rho), omega = w(side.omega), h = w(fts::kThickness), ao = w(fts::kAo);
    page.value("E00L8800", rho);
    page.value("E00L0000", w(side.k));
    page.value("E00L4400", w(side.beta));
    page.value("E00L7700", w(side.delta));
    page.value("E00L8200", h);
    page.value("E00L4400", w(side.beta));
    page.value("F00L8800", omega);
    page.value("E00L8200", ao);
    page.value("E00L8800", rho);
    page.value("E00L8800", rho);
    if (with_shell_rho) page.value("E00L8800", w(fts::kRhoS));
    page.value("F00L8800", omega);
    page.value("F00L8800", w(side.omega_star));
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
        equation(page, t.number);
        page.value("E00L8200", w(t.first));
        page.value("E00L8200", w(t.second));
        page.value("E00L8200", w(fts::kOuterTubeLimit));
        return;
    }
}

// gamma-b: 0 for the letters a, A and D (B_RL0069, the letter alone), else
// from the diameter difference (B_RL0070).
void gamma_b_page() {
    FramePage page;
    page.text("W00L01", letter_text());
    if (letter_in("aAD")) {
        show(page, "B_RL0069");
        return;
    }
    page.text("W00L14", W.diameter_text.view());
    gamma_b_terms(page);
    page.value("F00L8800", w(fts::kGammaB));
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
