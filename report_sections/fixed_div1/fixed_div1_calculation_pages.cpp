#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/two_diameter_shell_data.h"
#include "common/vocabularies.h"
#include "common/whole_number.h"
#include "report/field_formatter.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/div2_formula_pages.h"
#include "report_sections/frame/lane_area_text.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// Marks of an exceeded allowable: 80-character texts of B_BVOS.
constexpr std::int64_t kStressExceeded = 64 * 80;       // text 65
constexpr std::int64_t kShearExceeded = 68 * 80;        // text 69
constexpr std::int64_t kTubeStressExceeded = 69 * 80;   // text 70
// The 40-character text 60 of B_BVOS, "shear checked with DL", after the
// 165 texts of 80 characters.
constexpr std::int64_t kShearWithDl = 165 * 80 + 59 * 40;
// The 24-character texts of B_BVOD (after 135 of 80 and 520 of 40): the tube
// pattern is text 27 (triangular) or 28 (square).
constexpr std::int64_t kBvodShortTexts = 135 * 80 + 520 * 40;

// The conical channel's coefficient of omega-c among its stored values.
constexpr int kConeOmegaCoefficient = 12;

// Search steps of the Fm and FQ scan when the analysis recorded none.
constexpr float kDefaultScanSteps = 50.0f;

float w(int word) { return COMPONENT_WORKAREA(word); }

std::string_view bvod_at(std::int64_t offset, std::int64_t width) {
    const std::string_view table = VOCAB_BVOD.text.view();
    if (offset < 0 || offset >= static_cast<std::int64_t>(table.size())) return {};
    return table.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

bool cone_channel() {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    return W.front_cone == 1 || W.rear_cone == 1;
}

// The two-diameter values of the printed result set.
float shell_pair(int value) { return TWO_DIAMETER_PAIR(value, FIXED_DIV1_WORDS.result_set); }

// Geometry and ligament efficiencies.
void geometry_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    LigamentTerms t;
    t.ro = w(uxr::kRo);
    t.dt = w(uxr::kTubeOd);
    t.d_o = w(uxr::kDo);
    t.p = w(uxr::kPitch);
    t.mu = w(uxr::kMu);
    t.tt = w(uxr::kTubeWall);
    t.et_t = w(uxr::kTubeModulusAtTs);
    t.e = w(uxr::kTubesheetModulus);
    t.st_t = w(uxr::kTubeAllowableAtTs);
    t.s = w(uxr::kTubesheetAllowable);
    t.rho = w(uxr::kRho);
    t.d_star = w(uxr::kDStar);
    t.lane_area = w(uxr::kLaneArea);
    t.p_star = w(uxr::kPStar);
    t.mu_star = w(uxr::kMuStar);
    t.stress_code = "E00L0200";
    ligament_terms(page, t);
    page.bind("groove").text("W00L18", W.groove_text.view());
    page.bind("h'g").value_unit("E00A8200", w(uxr::kGrooveEffective), "D00L01");
    page.bind("ao").value_unit("E00A8200", w(uxr::kAo), "D00L01");
    const std::pair<const char*, int> ratios[] = {
        {"rho_s", uxr::kRhoS}, {"rho_c", uxr::kRhoC}, {"xs", uxr::kXs}, {"xt", uxr::kXt}};
    for (const auto& [name, word] : ratios) page.bind(name).value("E00L8800", w(word));
    page.show(W.destination.view(), "B_MA0008");
}

// Axial stiffness of a two-diameter shell: its three parts in series.
void two_diameter_stiffness_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    const std::pair<const char*, int> parts[] = {{"Kc", tdp::kConeStiffness},
                                                 {"Kb", tdp::kLargeStiffness},
                                                 {"Ke", tdp::kEndStiffness},
                                                 {"Ks", tdp::kShellStiffness}};
    // Kind G: a stiffness above 1E8 lbf/in in digits, as its neighbours.
    for (const auto& [name, value] : parts) page.bind(name).value_unit("G00A0100", shell_pair(value), "D00L37");
    // Ks / (Nt Kt): a ratio of two stiffnesses, no unit.
    page.bind("Ks,t").value("E00L4400", w(uxr::kKst));
    page.show(W.destination.view(), "B_TE0010");
}

// The modulus the shell's ks was formed with: E*s = Es fact_s where the
// elastic-plastic step reduced the case's modulus, else Es.
float shell_k_modulus() {
    const float fact = w(uxr::kFactS);
    return fact > 0.0f && fact < 1.0f ? w(uxr::kEsStar) : w(uxr::kEs);
}

// Ks and Kt, each from its operands; a two-diameter shell has its Ks on the
// page before, and "-" here.
void axial_rigidities(FramePage& page, bool two_diameter) {
    constexpr std::string_view kLength = "E00L8200", kWhole = "E00L0000";
    constexpr std::string_view kStiffness = "E00A0100", kUnit = "D00L37";
    const BoundValue l{"L", kLength, w(uxr::kShellLengthCopy)};
    // Ks = Pi ts (Ds + ts) Es / L, the wall away from a band.
    if (two_diameter) {
        for (const char* name : {"ts", "Ds", "ts", "Es", "L", "Ks"}) page.bind(name).dash();
    } else {
        const BoundValue ts{"ts", kLength, w(uxr::kShellThkMain)};
        bind_values(page, {ts, {"Ds", kLength, w(uxr::kDs)}, ts, {"Es", kWhole, printed_modulus(w(uxr::kEsMain))}, l,
                           {"Ks", kStiffness, w(uxr::kKsMain), kUnit}});
    }
    page.bind("Ks*");
    if (w(uxr::kKsBand) > 0.0f) page.value_unit(kStiffness, w(uxr::kKsBand), kUnit);
    else page.dash();
    // Kt = Pi tt (dt - tt) Et / L
    const BoundValue tt{"tt", kLength, w(uxr::kTubeWall)};
    bind_values(page, {tt, {"dt", kLength, w(uxr::kTubeOd)}, tt, {"Et", kWhole, printed_modulus(w(uxr::kEtCase))}, l,
                       {"Kt", kStiffness, w(uxr::kKt), kUnit}});
}

// beta_s, ks and lambda_s of the shell beside the tubesheet (the band's
// thickness where a band is), each from its operands. beta stands per
// length unit of the run, as its operands are.
void shell_coefficients(FramePage& page) {
    constexpr std::string_view kLength = "E00L8200", kBeta = "E00L4400";
    const BoundValue nu{"nu_s", "E00L2200", w(uxr::kNuS)}, ds{"Ds", kLength, w(uxr::kDs)};
    const BoundValue ts{"ts", kLength, w(uxr::kShellThk)}, h{"h", kLength, w(uxr::kH)};
    const BoundValue beta{"beta_s", kBeta, w(uxr::kBetaS)}, ks{"ks", "E00L0000", w(uxr::kKsSmall)};
    // beta_s = [12 (1 - nu_s**2)]**0.25 / ((Ds + ts) ts)**0.5
    bind_values(page, {nu, ds, ts, ts});
    page.bind("beta_s").value_text_unit("E00A4400", w(uxr::kBetaS), report_unit_mode() == 1 ? "/in" : "/mm");
    // ks = beta_s E ts**3 / (6 (1 - nu_s**2))
    bind_values(page, {beta, {"E", "E00L0000", printed_modulus(shell_k_modulus())}, ts, nu,
                       {"ks", "E00A0000", w(uxr::kKsSmall), "D00L33"}});
    // lambda_s = (6 Ds / h**3) ks (1 + h beta_s + (h beta_s)**2 / 2)
    bind_values(page, {ds, h, ks, h, beta, h, beta, {"lambda_s", "E00A0000", w(uxr::kLambdaS), "D00L28"}});
}

// Shell coefficients and axial rigidities; the channel's follow on the
// same heading.
void shell_and_channel_pages(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    axial_rigidities(page, W.two_diameter_shell == 1);
    page.bind("Ks,t").value("E00L4400", w(uxr::kKst));
    page.bind("J");
    expansion_joint_factor(page, w(uxr::kJ));
    shell_coefficients(page);
    page.bind("formula").text("W00L30", W.shell_delta_text.view());
    small_value_unit(page.bind("delta_s"), "E00A7700", w(uxr::kDeltaS), "D00L57");
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), "B_MA0016");

    const bool cone = cone_channel();
    // A gasketed channel (configurations b, c, d) is not integral with the
    // tubesheet: it has no coefficients, where the analysis keeps 0.
    const bool integral = W.gasketed_channel != 1;
    auto coefficient = [&](const char* name, std::string_view code, float v, std::string_view label) {
        page.bind(name);
        if (integral) page.value_unit(code, v, label);
        else page.dash();
    };
    // beta per length unit of the run, as the shell's beta_s and the
    // operands of the stress pages.
    page.bind("beta_c");
    if (integral) page.value_text_unit("E00A4400", w(uxr::kBetaC), report_unit_mode() == 1 ? "/in" : "/mm");
    else page.dash();
    coefficient("kc", "E00A0000", w(uxr::kKcSmall), "D00L33");
    coefficient("lambda_c", "E00A0000", w(uxr::kLambdaC), "D00L28");
    // A conical channel's delta has no formula of the flat-channel form.
    if (!cone) page.bind("formula").text("W00L30", W.channel_delta_text.view());
    page.bind("delta_c");
    if (integral) small_value_unit(page, "E00A7700", w(uxr::kDeltaC), "D00L57");
    else page.dash();
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), cone ? "B_MA0155" : "B_MA0154");
}

// Effective elastic constants of the perforated plate.
void elastic_constants_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    page.bind("pattern").text("W00L24", bvod_at(kBvodShortTexts + (W.pattern_entry - 1) * 24, 24));
    page.bind("h").value_unit("E00A8200", w(uxr::kH), "D00L01");
    const std::pair<const char*, int> ratios[] = {{"E*/E", uxr::kEStarRatio}, {"nu*", uxr::kNuStar}, {"h/p", uxr::kHOverP}};
    for (const auto& [name, word] : ratios) page.bind(name).value("E00L8800", w(word));
    page.bind("mu*").value("E00L8200", w(uxr::kMuStar));
    page.bind("E*").value_unit("E00A0000", printed_modulus(w(uxr::kEStar)), "D00L48");
    const std::pair<const char*, int> plate[] = {{"Xa", uxr::kXa}, {"K", uxr::kKRatio}, {"F", uxr::kF}};
    for (const auto& [name, word] : plate) page.bind(name).value("F00L3300", w(word));
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), "B_MA0020");
}

// Kelvin-function terms and the moment coefficients.
void kelvin_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    // psi1 lies near 1 for the usual plates: five digits, its zeros kept,
    // so Za and the Z terms formed with it follow from the page (1.0000,
    // not 1.0).
    page.bind("psi1").digits("E00L8800", w(uxr::kPsi1), 5);
    const std::pair<const char*, int> terms[] = {{"psi2", uxr::kPsi2}, {"Za", uxr::kZa}, {"Zd", uxr::kZd},
                                                 {"Zv", uxr::kZv},     {"Zw", uxr::kZw}, {"Zm", uxr::kZm},
                                                 {"Phi", uxr::kPhi},   {"Q1", uxr::kQ1}};
    for (const auto& [name, word] : terms) page.bind(name).value("E00L8800", w(word));
    constexpr std::string_view kRatio = "E00L8800";
    const BoundValue zd{"Zd", kRatio, w(uxr::kZd)}, zv{"Zv", kRatio, w(uxr::kZv)}, zw{"Zw", kRatio, w(uxr::kZw)};
    const BoundValue zm{"Zm", kRatio, w(uxr::kZm)}, q1{"Q1", kRatio, w(uxr::kQ1)}, xa{"Xa", "F00L3300", w(uxr::kXa)};
    // QZ1 = (Zd + Q1 Zw) Xa**4 / 2, QZ2 = (Zv + Q1 Zm) Xa**4 / 2
    bind_values(page, {zd, q1, zw, xa, {"QZ1", kRatio, w(uxr::kQz1)}});
    bind_values(page, {zv, q1, zm, xa, {"QZ2", kRatio, w(uxr::kQz2)}});
    // U = (Zw + (rho_s - 1) Zm) Xa**4 / (1 + Phi Zm)
    bind_values(page, {zw, {"rho_s", kRatio, w(uxr::kRhoS)}, zm, xa, {"Phi", kRatio, w(uxr::kPhi)}, zm,
                       {"U", kRatio, w(uxr::kU)}});
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), "B_MA0021");
}

// The gamma texts: a two-diameter shell's expression runs over both fields.
void gamma_texts() {
    FixedDiv1Words& W = FIXED_DIV1_WORDS;
    if ((W.two_diameter_shell & 1) != 0) {
        W.gamma_text_first.assign(formula_text("alphatm*(Ttm-Ta)*L-alphasml*(Tsm-Ta)*LsL-", "EQUATION00560", 50));
        W.gamma_text_second.assign(
            formula_text("2*alphaeccm(Tsm-Ta)*Lecc-2*alphasm*(Tsm-Ta)*Ls", "EQUATION00561", 46));
    } else {
        W.gamma_text_first.assign(formula_text("[alpha_t,m (Tt,m - Ta) - alpha_s,m (Ts,m - Ta)] L", "EQUATION00558", 50));
        W.gamma_text_second.assign(formula_text("", "EQUATION00559", 46));
    }
}

// Differential thermal expansion and the shell and channel moment terms.
void expansion_pages(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    gamma_texts();
    // With the user's own load cases (item 1661 = 2) the largest gamma of
    // this result set; else the gamma of this tubesheet's controlling case,
    // the one its effective pressure takes (0 in a design case), never the
    // value the analysis of the other tubesheet left behind.
    const float gamma = RAW_INPUT(in::kUserLoadCases) == 2.0f ? w(uxr::kGammaMax) : w(uxr::kGamma);
    fx_page_step();
    page.bind("formula").text("W00L50", W.gamma_text_first.view());
    page.bind("gamma").value_unit("E00A8200", gamma, "D00L01");
    page.bind("formula").text("W00L46", W.gamma_text_second.view());
    page.bind("omega_s").value_unit("F00A2200", w(uxr::kOmegaS), "D00L03");
    page.bind("omega_s*").value_unit("F00A2200", w(uxr::kOmegaStarS), "D00L03");
    page.show(W.destination.view(), "B_MA0026");

    const bool cone = cone_channel();
    if (cone) page.bind("C6").value("E00L7700", UHX_CONE_DATA(kConeOmegaCoefficient, W.side, W.result_set));
    // omega-c = rho-c kc beta-c delta-c (1 + h beta-c): none for a gasketed
    // channel.
    page.bind("omega_c");
    if (W.gasketed_channel != 1) page.value_unit("F00A2200", w(uxr::kOmegaC), "D00L03");
    else page.dash();
    page.bind("omega_c*").value_unit("F00A2200", w(uxr::kOmegaStarC), "D00L03");
    page.bind("formula").text("W00L14", W.gamma_b_text.view());
    page.bind("gamma_b").value("F00L8800", w(uxr::kGammaB));
    page.show(W.destination.view(), cone ? "B_MA0160" : "B_MA0159");
}

// Radial differential expansion next to the tubesheet (radial option 2).
void radial_expansion_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    page.bind("formula").text("W00L24", W.mean_temperature_text.view());
    const std::pair<const char*, int> temperatures[] = {{"T*", uxr::kTRim}, {"T*s", uxr::kTStarS}, {"T*c", uxr::kTStarC}};
    for (const auto& [name, word] : temperatures) page.bind(name).value_unit("E00A1100", w(word), "D00L11");
    const std::pair<const char*, int> pressures[] = {{"P*s", uxr::kPStarS}, {"P*c", uxr::kPStarC}, {"Prim", uxr::kPRim}};
    for (const auto& [name, word] : pressures) page.bind(name).value_unit("E00A2300", w(word), "D00L28");
    page.show(W.destination.view(), "B_MA0027");
}

// The terms a two-diameter shell adds to the pressure equation.
void two_diameter_pressure_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    page.bind("Ds-term").value_unit("E00A2300", shell_pair(tdp::kEndArea), "D00L03");
    page.bind("Db-term").value_unit("E00A2300", shell_pair(tdp::kLargeArea), "D00L03");
    page.bind("Dl-Dc").value_unit("E00A2300", shell_pair(tdp::kConeDiameterStep), "D00L01");
    page.bind("nu*s").value("E00L4400", shell_pair(tdp::kEffectivePoisson));
    page.show(W.destination.view(), "B_TE0011");
}

// Ps and Pt of the controlling case, from this tubesheet's own result set;
// the store keeps those of the tubesheet analysed last.
std::pair<float, float> governing_pressures() {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    const std::int64_t row = whole_number(W.governing_row);
    if (row < 1 || row > kFxCaseRows) return {UHX_CASE_STORE.gov_ps, UHX_CASE_STORE.gov_pt};
    return {UHX_RESULT(uxt::kShellPressure, W.column, W.side, row, W.result_set),
            UHX_RESULT(uxt::kTubePressure, W.column, W.side, row, W.result_set)};
}

// P's, P't, Pgamma and PW of the controlling case, each from its operands.
// P's takes the Ds of the data set printed; a shell of two diameters forms
// it with its effective Poisson's ratio nu*s, which the formula then names.
void pressure_terms(FramePage& page) {
    constexpr std::string_view kRatio = "E00L8800", kLength = "E00L8200", kPressure = "E00L13000";
    const bool two_diameters = FIXED_DIV1_WORDS.two_diameter_shell == 1;
    const auto [ps, pt] = governing_pressures();
    const BoundValue xs{"xs", kRatio, w(uxr::kXs)}, xt{"xt", kRatio, w(uxr::kXt)};
    const BoundValue nu_t{"nu_t", "E00L2200", w(uxr::kNuT)}, kst{"Ks,t", "E00L44000", w(uxr::kKst)};
    const BoundValue j{"J", kRatio, w(uxr::kJ)}, ds{"Ds", kLength, w(uxr::kDs)}, d_o{"Do", kLength, w(uxr::kDo)};
    const BoundValue ao{"ao", kLength, w(uxr::kAo)};
    auto pressure = [](const char* name, float v) { return BoundValue{name, "E00A2300", v, "D00L28"}; };
    page.bind("symbol").text("W00L04", two_diameters ? "nu*s" : "nu_s");
    // P's = [xs + 2 (1 - xs) nu_t + (2 / Ks,t) (Ds / Do)**2 nu_s - (rho_s**2 - 1) / (J Ks,t)
    //        - (1 - J) / (2 J Ks,t) (DJ**2 - Ds**2) / Do**2] Ps
    bind_values(page, {xs, xs, nu_t, kst, ds, d_o,
                       {"nu_s", two_diameters ? "E00L4400" : "E00L2200", w(uxr::kNuSOfPs)},
                       {"rho_s", kRatio, w(uxr::kRhoS)}, j, kst, j, j, kst, {"DJ", kLength, w(uxr::kDj)}, ds, d_o,
                       {"Ps", kPressure, ps}, pressure("Ps'", w(uxr::kPsPrime))});
    // P't = [xt + 2 (1 - xt) nu_t + 1 / (J Ks,t)] Pt
    bind_values(page, {xt, xt, nu_t, j, kst, {"Pt", kPressure, pt}, pressure("Pt'", w(uxr::kPtPrime))});
    // Pgamma = Nt Kt gamma / (Pi ao**2), with the gamma of the controlling
    // case (0 in a design case)
    bind_values(page, {{"Nt", "E00L0000", w(uxr::kNt)}, {"Kt", "E00L0100", w(uxr::kKt)}, ao,
                       {"gamma", kLength, w(uxr::kGamma)}, pressure("Pgamma", w(uxr::kPGamma))});
    // PW = -U (gamma_b / (2 Pi)) W* / ao**2
    bind_values(page, {{"U", kRatio, w(uxr::kU)}, {"gamma_b", "F00L8800", w(uxr::kGammaB)},
                       {"W*", "E00L00000", w(uxr::kWStar)}, ao, pressure("PW", w(uxr::kPW))});
}

// Effective pressure of the controlling load case.
void effective_pressure_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    page.bind("letter").text("W00L01", W.config_letter.view());
    page.bind("case").value("E00L0000", w(uxr::kGovCase));
    pressure_terms(page);
    page.bind("Pomega").value_unit("E00A2300", w(uxr::kPOmega), "D00L28");
    page.bind("formula").text("W00L40", W.pe_text.view());
    page.bind("Pe").value_unit("E00A2300", w(uxr::kPe), "D00L28");
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), "B_MA0029");
}

// Q2, Q3 and the search for the largest Fm.
void moment_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    // Q2 is a moment per unit of circumference, a force: to the decimal of
    // the per-case tables.
    // Q2 = [(omega_s* Ps - omega_c* Pt) + (gamma_b / (2 Pi)) W*] / (1 + Phi Zm)
    const auto [ps, pt] = governing_pressures();
    bind_values(page, {{"omega_s*", "F00L8800", w(uxr::kOmegaStarS)}, {"Ps", "E00L13000", ps},
                       {"omega_c*", "F00L8800", w(uxr::kOmegaStarC)}, {"Pt", "E00L13000", pt},
                       {"gamma_b", "F00L8800", w(uxr::kGammaB)}, {"W*", "E00L00000", w(uxr::kWStar)},
                       {"Phi", "E00L8800", w(uxr::kPhi)}, {"Zm", "E00L8800", w(uxr::kZm)}});
    page.bind("Q2").value_unit("E00A1100", w(uxr::kQ2), "D00L55");
    page.bind("Q3").value("E00L8800", w(uxr::kQ3));
    const float steps = ZARR21(slot::kTubesheetTubeSide);
    page.bind("n").value("E00L0000", steps == 0.0f ? kDefaultScanSteps : steps);
    page.bind("x").value("E00L3300", w(uxr::kXAtFm));
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), "B_MA0030");
}

// A marker field: the 80-character text shown to the width of its code
// when the allowable is exceeded, else one blank.
void marker(FramePage& page, bool exceeded, std::int64_t text) {
    if (exceeded) page.text("W00L79", bvos_at(text, 79));
    else page.text("W00L01", " ");
}

// Tubesheet bending stress and the shear threshold.
void bending_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    const float sigma = w(uxr::kSigma);
    page.bind("Fm-x").value("E00L8800", w(uxr::kFmAtMax));
    page.bind("Fm").value("E00L8800", w(uxr::kFmMax));
    // The moment the bending stress is formed with: ao**2 Pe Fm, or Q2
    // itself where Pe is 0.
    const float ao = w(uxr::kAo), pe = w(uxr::kPe), fm = w(uxr::kFmMax);
    page.bind("ao").value("E00L8200", ao);
    page.bind("Pe-op").value("E00L2300", pe);
    page.bind("Fm-op").value("E00L8800", fm);
    page.bind("Mp").value_unit("E00A1100", pe != 0.0f ? ao * ao * pe * fm : w(uxr::kQ2), "D00L55");
    page.bind("sigma").value_unit("E00A0200", sigma, "D00L48");
    page.bind("exceeded");
    marker(page, w(uxr::kSigmaAll) < std::fabs(sigma), kStressExceeded);
    page.bind("allowable").text("W00L14", W.allowable_text.view());
    page.bind("abs-sigma").value_unit("E00A0200", std::fabs(sigma), "D00L48");
    page.bind("sigma_all").value_unit("E00A0200", w(uxr::kSigmaAll), "D00L48");
    page.bind("Ap").value_unit("E00A2200", W.layout_area, "D00L03");
    page.bind("Cp").value_unit("E00A8200", W.layout_length, "D00L01");
    page.bind("DL").value_unit("E00A8200", W.layout_dl, "D00L01");
    page.bind("abs-Pe").value_unit("E00A2300", std::fabs(w(uxr::kPe)), "D00L28");
    page.bind("Do").value_unit("E00A8200", w(uxr::kDo), "D00L01");
    page.bind("limit").value_unit("E00A2300", w(uxr::kSLim), "D00L28");
    // Below the threshold the shear stress needs no check; the page still
    // shows it, so say which.
    page.bind("applies").text("W00L79", std::fabs(w(uxr::kPe)) <= w(uxr::kSLim)
                                            ? "abs(Pe) <= 3.2 S mu h / Do: no shear check is required (tau for information)."
                                            : "abs(Pe) > 3.2 S mu h / Do: the shear stress below is checked.");
    page.bind("D").value_unit("E00A8200", W.limit_diameter, "D00L01");
    page.bind("mu").value("E00L8200", w(uxr::kMu));
    page.bind("x").value("E00L3300", w(uxr::kXAtFq));
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), "B_MA0031");
}

// Tubesheet shear stress.
void shear_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    const float tau = w(uxr::kTau), allowable = w(uxr::kTauAll);
    page.bind("FQ-x").value("E00L8800", w(uxr::kFqAtMax));
    page.bind("FQ").value("E00L8800", w(uxr::kFqMax));
    page.bind("with-DL");
    if (RAW_INPUT(in::kShearDiameterOption) == 2.0f) page.text("W00L24", bvos_at(kShearWithDl, 24));
    else page.text("W00L01", " ");
    page.bind("tau").value_unit("E00A0200", w(uxr::kTau1), "D00L48");
    page.bind("tau-compared").value_unit("E00A0200", tau, "D00L48");
    page.bind("S").value_unit("E00A0200", w(uxr::kTubesheetAllowable), "D00L48");
    // The yield the analysis used: it keeps twice the tubesheet's, taken at
    // the tubesheet temperature of the governing case.
    page.bind("Sy-at").value_unit("E00A1100", W.property_temperature(fxtemp::kTubesheet), "D00L11");
    page.bind("Sy").value_unit("E00A0200", w(uxr::kSps) / 2.0f, "D00L48");
    page.bind("tau_all").value_unit("E00A0200", allowable, "D00L48");
    page.bind("exceeded");
    marker(page, allowable < std::fabs(tau), kShearExceeded);
    page.bind("abs-tau").value_unit("E00A0200", std::fabs(tau), "D00L48");
    page.bind("tau_all").value_unit("E00A0200", allowable, "D00L48");
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kRepeat, whole_number(W.governing_row)));
    page.show(W.destination.view(), "B_MA0032");
}

// Tube stresses at the two extremes of Ft.
void tube_stress_page(FramePage& page) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    const auto digit = static_cast<float>(W.paragraph);
    page.bind("paragraph");
    for (int n = 0; n < 3; ++n) page.value("E00L1100", digit);
    // Ft,min and Ft,max of the pass the tube stresses are from: the repeat
    // of an elastic-plastic case scans Ft again but keeps the elastic
    // tube stresses, whose Ft the case tables hold.
    const std::int64_t row = whole_number(W.governing_row);
    const bool tabled = row >= 1 && row <= kFxCaseRows;
    page.bind("Ft,min").value("E00L8800",
                              tabled ? UHX_RESULT(uxt::kFtMin, W.column, W.side, row, W.result_set) : w(uxr::kFtMin));
    page.bind("Ft,max").value("E00L8800",
                              tabled ? UHX_RESULT(uxt::kFtMax, W.column, W.side, row, W.result_set) : w(uxr::kFtMax));
    page.bind("paragraph").value("E00L1100", digit);
    page.bind("sigma_t,1").value_unit("E00A0200", w(uxr::kSigmaT1), "D00L48");
    page.bind("sigma_t,2").value_unit("E00A0200", w(uxr::kSigmaT2), "D00L48");
    page.bind("paragraph").value("E00L1100", digit);
    page.bind("sigma_t").value_unit("E00A0200", w(uxr::kSigmaTAbsMax), "D00L48");
    // UHX-13.5.10(d): St in the design cases, 2 St in the operating ones.
    page.bind("St-symbol").text("W00L04", w(uxr::kTubeTensionFactor) > 1.0f ? "2 St" : "St");
    page.bind("St").value_unit("E00A0200", w(uxr::kTubeTensionAllowable), "D00L48");
    page.bind("exceeded");
    if (w(uxr::kSigmaTAbsMax) > w(uxr::kTubeTensionAllowable)) page.text("W00L80", bvos_at(kTubeStressExceeded, 80));
    else page.literal("B01");
    page.bind("pass").text("W00L79", fx_case_pass_note(PassValues::kElastic, row));
    page.show(W.destination.view(), "B_MA0134");
}

}  // namespace

// The UHX-13 steps of the controlling load case, geometry to tube stresses.
void fx_calculation_pages_first() {
    FixedDiv1Words& W = FIXED_DIV1_WORDS;
    FramePage page;
    geometry_page(page);
    if (W.two_diameter_shell == 1) two_diameter_stiffness_page(page);
    shell_and_channel_pages(page);
    elastic_constants_page(page);
    kelvin_page(page);
    expansion_pages(page);
    if (W.radial_option == 2) radial_expansion_page(page);
    W.pe_text.assign(W.radial_option == 2 ? formula_text("(Ps'-Pt'+Pgamma+Pomega+PW+Prim)", "EQUATION00156", 40)
                                          : formula_text("(Ps'-Pt'+Pgamma+Pomega+PW)", "EQUATION00157", 40));
    if (W.two_diameter_shell == 1) two_diameter_pressure_page(page);
    effective_pressure_page(page);
    moment_page(page);
    bending_page(page);
    shear_page(page);
    tube_stress_page(page);
}
