// Steps 3 to 6 of the 4.18 calculation of the governing case: the effective
// elastic constants and Xa, the plate functions, K, F, Phi, Q1, QZ1, QZ2 and
// U (steps 3 and 4); the axial differential expansion gamma, the rotation
// coefficients, the flange-load lever factor gamma-b, the equivalent
// pressures, the effective pressure Pe and Q2 (steps 5 and 6). Every value
// is the analysis's word of the section, as stored; the pages only scale the
// two expansion coefficients to units of 1E-6 per degree and choose the gamma
// of the equivalent pressure. Ps and Pt are the pressures of the case the
// analysis found governing.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/report_data.h"
#include "common/vocabularies.h"
#include "common/vocabulary_layouts.h"
#include "common/whole_number.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// Tube-layout name n of B_BVOD is the record n of its 24-character segment,
// which follows the 80- and 40-character records.
constexpr std::int64_t kLayoutNameRecord0 = kBvodLayout[0].entries + kBvodLayout[1].entries;
// The analysis keeps its expansion coefficients per degree; the pages show
// them in units of 1E-6 per degree.
constexpr float kPerMillion = 1.0e6f;
// Positions 1 to 3 are design cases without thermal expansion: their
// equivalent pressure takes no gamma.
constexpr std::int64_t kLastCaseWithoutExpansion = 3;

float w(int word) { return COMPONENT_WORKAREA(word); }
// The axial differential expansion P-gamma of the governing case took, kept
// with this tubesheet's section: the shell band's where the shell has one,
// 0 in a design case without thermal expansion. The largest over all cases
// (kept apart by the analysis) may be another case's or the other
// tubesheet's.
float governing_gamma() {
    if (w(uxr::kGovCase) <= static_cast<float>(kLastCaseWithoutExpansion)) return 0.0f;
    return w(uxr::kBandThk) > 0.0f ? w(uxr::kGammaBand) : w(uxr::kGamma);
}
float governing_ps() { return W.governing_ps; }
float governing_pt() { return W.governing_pt; }

// The page-pair counter after a page: it counts on and starts again at 2,
// without a heading of its own.
void count_page() {
    W.page_counter += 1;
    if (W.page_counter >= 2) W.page_counter = 0;
}

void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }
void length(FramePage& page, float v) { page.value("E00L8200", v); }
constexpr std::string_view kRatioCode = "E00L8800";  // a ratio or factor
void ratio(FramePage& page, float v) { page.value(kRatioCode, v); }
void pressure_unit(FramePage& page, float v) { page.value_unit("E00A2300", v, "D00L28"); }
void case_pressure(FramePage& page, float v) { page.value("E00L13000", v); }
void equation_number(FramePage& page, std::string_view text) {
    W.equation_number.assign(text);
    page.text("W00L03", W.equation_number.view());
}

// The same as one field with its reference, "(eq. 4.18.90)": where the
// page shows no equation (configuration a) its line stays blank and ends
// the page.
void equation_reference(FramePage& page, std::string_view number) {
    W.equation_number.assign(number);
    page.text("W00L13", "(eq. 4.18." + std::string(number));
}

// Step 3: h/p, E*/E and nu* by the layout's curves (1 triangular, 2 square),
// E* and Xa.
void elastic_constants_page() {
    const std::string_view layout = bvod_text(kLayoutNameRecord0 + W.layout_entry);
    const float h = w(uxr::kH), nu_star = w(uxr::kNuStar), e_star = w(uxr::kEStar);
    FramePage page;
    page.bind("layout").text("W00L24", layout);
    page.bind("h").value_unit("E00A8200", h, "D00L01");
    page.bind("p").value_unit("E00A8200", w(uxr::kPitch), "D00L01");
    ratio(page.bind("h/p"), w(uxr::kHOverP));
    page.bind("mu*").value("E00L4400", w(uxr::kMuStar));
    // Only a name beginning exactly "Tria" is the triangular layout's.
    equation_number(page.bind("curve"), layout.substr(0, 4) == "Tria" ? "1" : "2");
    ratio(page.bind("E*/E"), w(uxr::kEStarRatio));
    ratio(page.bind("nu*"), nu_star);
    page.bind("E*").value_unit("E00A0000", printed_modulus(e_star), "D00L48");
    ratio(page.bind("nu*"), nu_star);
    page.bind("Nt").value("E00L0000", w(uxr::kNt));
    page.bind("Et").value("E00L0000", printed_modulus(w(uxr::kEtCase)));
    length(page.bind("tt"), w(uxr::kTubeWall));
    length(page.bind("dt"), w(uxr::kTubeOd));
    length(page.bind("tt"), w(uxr::kTubeWall));
    length(page.bind("ao"), w(uxr::kAo));
    page.bind("E*").value("E00L0000", printed_modulus(e_star));
    length(page.bind("L"), w(uxr::kShellLengthCopy));
    length(page.bind("h"), h);
    page.bind("Xa").value("F00L3300", w(uxr::kXa));
    show(page, "B_RL0013");
    count_page();
}

// Step 3: the plate functions of Xa; a heading after it.
void plate_function_page() {
    FramePage page;
    const std::pair<const char*, int> functions[] = {{"psi-1", uxr::kPsi1}, {"psi-2", uxr::kPsi2}, {"Za", uxr::kZa},
                                                     {"Zd", uxr::kZd},       {"Zv", uxr::kZv},       {"Zw", uxr::kZw},
                                                     {"Zm", uxr::kZm}};
    for (const auto& [name, word] : functions) ratio(page.bind(name), w(word));
    show(page, "B_RL0014");
    B_PAGHDR(1, -2);
}

// Step 4: K, F, Phi, Q1 and QZ1; each name bound once, with a value for
// every mark of it.
void coefficient_page() {
    const float k = w(uxr::kKRatio), f = w(uxr::kF), nu_star = w(uxr::kNuStar), phi = w(uxr::kPhi);
    const float q1 = w(uxr::kQ1);
    FramePage page;
    length(page.bind("A"), w(uxr::kTubesheetOutside));
    length(page.bind("Do"), w(uxr::kDo));
    bind_marks(page, "K", 2, "F00L3300", k);
    bind_marks(page, "nu*", 2, kRatioCode, nu_star);
    page.bind("E*").value("E00L0000", printed_modulus(w(uxr::kEStar)));
    page.bind("lambda-s").value("E00L0000", w(uxr::kLambdaS));
    page.bind("lambda-c").value("E00L0000", w(uxr::kLambdaC));
    page.bind("E").value("E00L0000", printed_modulus(w(uxr::kTubesheetModulus)));
    bind_marks(page, "F", 2, "F00L3300", f);
    bind_marks(page, "Phi", 3, kRatioCode, phi);
    ratio(page.bind("rho-s"), w(uxr::kRhoS));
    ratio(page.bind("Zv"), w(uxr::kZv));
    ratio(page.bind("Zm"), w(uxr::kZm));
    bind_marks(page, "Q1", 2, kRatioCode, q1);
    ratio(page.bind("Zd"), w(uxr::kZd));
    ratio(page.bind("Zw"), w(uxr::kZw));
    page.bind("Xa").value("F00L3300", w(uxr::kXa));
    ratio(page.bind("QZ1"), w(uxr::kQz1));
    show(page, "B_RL0015");
    count_page();
}

// Step 4: QZ2 and U; a heading after it.
void moment_factor_page() {
    FramePage page;
    ratio(page.bind("Zv"), w(uxr::kZv));
    ratio(page.bind("Q1"), w(uxr::kQ1));
    bind_marks(page, "Zm", 3, kRatioCode, w(uxr::kZm));
    bind_marks(page, "Xa", 2, "F00L3300", w(uxr::kXa));
    ratio(page.bind("QZ2"), w(uxr::kQz2));
    ratio(page.bind("Zw"), w(uxr::kZw));
    ratio(page.bind("rho-s"), w(uxr::kRhoS));
    ratio(page.bind("Phi"), w(uxr::kPhi));
    ratio(page.bind("U"), w(uxr::kU));
    show(page, "B_RL0016");
    B_PAGHDR(1, -2);
}

// Step 5: the expansion the printed coefficients, temperatures and length
// give (as the analysis forms it for a uniform shell), then gamma of the
// governing position, the one its P-gamma took, and which gamma that is: 0
// in a design case, else the uniform shell's, the shell band's or the shell
// of two diameters' own. The stored coefficients stay as they are.
void expansion_page() {
    const float ambient = w(uxr::kAmbient), alpha_t = w(uxr::kAlphaT), alpha_s = w(uxr::kAlphaS);
    const float tube = w(uxr::kTubeMetal), shell = w(uxr::kShellMetal), length_l = w(uxr::kShellLengthCopy);
    const float formed = (alpha_t * (tube - ambient) - alpha_s * (shell - ambient)) * length_l;
    const bool two_diameters = EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f;
    const char* which = " Governing case (0 in a design case, no expansion) ...... gamma";
    if (w(uxr::kBandThk) > 0.0f)
        which = " Governing case, the shell band's (0 in a design case) .. gamma";
    else if (two_diameters)
        which = " Governing case, two-diameter shell's (0 in a design case) gamma";
    FramePage page;
    page.bind("case").value("E00L0000", w(uxr::kGovCase));
    ratio(page.bind("alpha-t"), alpha_t * kPerMillion);
    page.bind("Tt,m").value("E00L1100", tube);
    page.bind("Ta").value("E00L1100", ambient);
    ratio(page.bind("alpha-s"), alpha_s * kPerMillion);
    page.bind("Ts,m").value("E00L1100", shell);
    page.bind("Ta").value("E00L1100", ambient);
    length(page.bind("L"), length_l);
    page.bind("formed").value_unit("E00A8200", formed, "D00L01");
    page.bind("which").text("W00L65", which);
    page.bind("gamma").value_unit("E00A8200", governing_gamma(), "D00L01");
    show(page, "B_RL0017");
    count_page();
}

// The rotation coefficients of one side: omega and omega* (the channel's
// omega* takes rho-s too). A gasketed side has no k, beta, delta or omega
// of its own: its page says so, omega is "-" (not applicable), and omega*,
// formed with no omega term, shows none. A cone welded to the tubesheet
// (the channel of `cone`) forms omega-c by its coefficients C1 to C4 and
// the C6 of the elastic pass, over three lines; the channel's formula is
// written with its substitution.
// The fields are named after the side's symbols (`side` "s" or "c").
void rotation(FramePage& page, const std::string& side, float rho, float k, float beta, float delta, bool channel,
              float omega, float omega_star, bool gasketed, bool cone = false) {
    const float h = w(uxr::kH), ao = w(uxr::kAo);
    const std::string rho_name = "rho-" + side, omega_name = "omega-" + side;
    if (channel) {
        page.bind("formula-c");
        page.text("W00L79", cone ? "omega-c = rho-c kc beta-c [delta-c (C1 + C3 h beta-c)"
                                 : "omega-c = rho-c kc beta-c delta-c (1 + h beta-c)");
        page.text("W00L79", cone ? "          - C6 (C2 / beta-c + C4 h / 2)]" : " ");
    }
    page.bind("subst-" + side);
    if (gasketed) {
        page.text("W00L79", std::string("  none: ") + (channel ? "channel" : "shell") +
                                " not integral with the tubesheet (no k" + side + ", beta-" + side + " or delta-" +
                                side + ")");
        if (channel) page.text("W00L01", " ");
        page.text("W00L01", " ");
        page.bind(omega_name).dash();
    } else if (cone) {
        auto c = [](int word, std::size_t width) { return substitution_operand("E00L4400", w(word), width); };
        page.text("W00L79", "  = " + substitution_operand(kRatioCode, rho, 1) + "x " + substitution_operand("E00L0000", k, 1) + "x " +
                                substitution_operand("E00L4400", beta, 1) + "x [" + substitution_operand("E00L7700", delta, 1) +
                                "x (" + c(uxr::kConeC1, 0));
        page.text("W00L79", "    + " + c(uxr::kConeC3, 1) + "x " + substitution_operand("E00L8200", h, 1) + "x " +
                                substitution_operand("E00L4400", beta, 0) + ") - " +
                                substitution_operand("E00L7700", w(uxr::kConeC6Omega), 1) + "x (" + c(uxr::kConeC2, 0));
        page.text("W00L79", "    / " + substitution_operand("E00L4400", beta, 1) + "+ " + c(uxr::kConeC4, 1) + "x " +
                                substitution_operand("E00L8200", h, 1) + "/ 2)]");
        page.bind(omega_name).value_unit("F00A8800", omega, "D00L03");
    } else {
        page.text("W00L79", "  = " + substitution_operand(kRatioCode, rho, 1) + "x " + substitution_operand("E00L0000", k, 1) + "x " +
                                substitution_operand("E00L4400", beta, 1) + "x " + substitution_operand("E00L7700", delta, 0));
        if (channel) page.text("W00L01", " ");
        page.text("W00L79", "    x (1 + " + substitution_operand("E00L8200", h, 1) + "x " + substitution_operand("E00L4400", beta, 0) + ")");
        page.bind(omega_name).value_unit("F00A8800", omega, "D00L03");
    }
    length(page.bind("ao"), ao);
    ratio(page.bind(rho_name), rho);
    ratio(page.bind(rho_name), rho);
    if (channel) ratio(page.bind("rho-s"), w(uxr::kRhoS));
    page.bind("minus-" + side);
    if (gasketed) {
        page.text("W00L01", " ");
        page.bind(omega_name).text("W00L01", " ");
    } else {
        page.text("W00L01", "-");
        page.bind(omega_name).value("F00L8800", omega);
    }
    page.bind("omega*-" + side).value_unit("F00A8800", omega_star, "D00L03");
}

// k of the elastic pass of the governing case, with which the analysis
// formed omega (kept from that pass): a case the elastic-plastic step
// repeated leaves the repeat's k in the record. The per-case table of the
// pass printed keeps it; without a governing case, or where that table holds
// none, the record's k stands.
float elastic_k(int n, float record_value) {
    const std::int64_t gov_case = whole_number(w(uxr::kGovCase));
    if (!(gov_case >= 1 && gov_case <= kFd2Positions && W.pass >= 1 && W.pass <= kUhxVariants)) return record_value;
    const float k = UHX_RESULT(n, W.pass, W.side, gov_case, W.data_set);
    return k != 0.0f ? k : record_value;
}

// Step 5: omega-s, omega*-s, omega-c, omega*-c.
void rotation_page() {
    FramePage page;
    // The shell is gasketed in configuration d, the channel in b, c and d.
    const std::string_view letter = W.config_letter.view();
    rotation(page, "s", w(uxr::kRhoS), elastic_k(uxt::kKsElastic, w(uxr::kKsSmall)), w(uxr::kBetaS), w(uxr::kDeltaS), false, w(uxr::kOmegaS),
             w(uxr::kOmegaStarS), letter == "d");
    rotation(page, "c", w(uxr::kRhoC), elastic_k(uxt::kKcElastic, w(uxr::kKcSmall)), w(uxr::kBetaC), w(uxr::kDeltaC), true, w(uxr::kOmegaC),
             w(uxr::kOmegaStarC), letter != "a", letter == "a" && fd2_conical_channel());
    show(page, "B_RL0019");
    count_page();
}

// Step 5: gamma-b. Configuration a has no flange load: its note page, then
// gamma-b alone; b, c and d show the ratio of the gasket diameter Gc to the
// diameter of the other load (C, G1 or Gs). A heading after it.
void lever_factor_page() {
    FramePage page;
    const std::string_view letter = W.config_letter.view();
    if (letter == "a") {
        B_LINE(kPageStreamUnit, "5", 0, PAGE_STREAM, 0);
        show(page, "B_RL0020");
    } else {
        page.bind("letter").text("W00L01", letter);
        page.bind("formula").text("W00L14", W.ratio_text.view());
        struct Other {
            const char* letter;
            const char* number;
            int diameter;
        };
        static constexpr Other kOthers[3] = {
            {"b", "90)", uxr::kBoltCircle}, {"c", "91)", uxr::kG1}, {"d", "92)", uxr::kGs}};
        bool known = false;
        for (const Other& o : kOthers) {
            if (letter != o.letter) continue;
            known = true;
            equation_reference(page.bind("eq"), o.number);
            length(page.bind("Gc"), w(uxr::kGcCopy));
            length(page.bind("diameter"), w(o.diameter));
            length(page.bind("Do"), w(uxr::kDo));
        }
        // A letter of none of them has no formula: its fields show "-", so
        // gamma-b stays in its own place.
        if (!known) {
            equation_reference(page.bind("eq"), "-");
            for (const char* name : {"Gc", "diameter", "Do"}) page.bind(name).text("W00L01", "-");
        }
        page.bind("gamma-b").value("F00L8800", w(uxr::kGammaB));
    }
    if (letter == "a") {
        // Configuration a shows gamma-b alone, in the page's first field.
        page.bind("letter").value("F00L8800", w(uxr::kGammaB));
        page.end_stream_here();
    }
    show(page, "B_RL0021");
    B_PAGHDR(1, -2);
}

// Step 6: P's, P't, P-gamma and PW. The design cases 1 to 3 have no thermal
// expansion: their gamma is 0, on this page and on the expansion page.
// Ds is that of the data set printed (word 24), from which the analysis
// formed P's, not the corroded one (word 247), which would show other
// operands than the result in the uncorroded set.
// A shell of two diameters forms P's with its effective Poisson's ratio
// nu*s, which the page names and prints to four decimals.
void equivalent_pressure_page() {
    const float ks_t = w(uxr::kKst), j = w(uxr::kJ), ds = w(uxr::kDs), d_o = w(uxr::kDo);
    const float ao = w(uxr::kAo), nu_t = w(uxr::kNuT);
    const float gamma = governing_gamma();
    const bool two_diameters = EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f;
    FramePage page;
    page.bind("symbol").text("W00L04", two_diameters ? "nu*s" : "nu-s");
    ratio(page.bind("xs"), w(uxr::kXs));
    ratio(page.bind("xs"), w(uxr::kXs));
    page.bind("nu-t").value("E00L2200", nu_t);
    page.bind("Ks,t").value("E00L44000", ks_t);
    length(page.bind("Ds"), ds);
    length(page.bind("Do"), d_o);
    page.bind("nu-s").value(two_diameters ? "E00L4400" : "E00L2200", w(uxr::kNuSOfPs));
    ratio(page.bind("rho-s"), w(uxr::kRhoS));
    ratio(page.bind("J"), j);
    page.bind("Ks,t").value("E00L44000", ks_t);
    ratio(page.bind("J"), j);
    ratio(page.bind("J"), j);
    page.bind("Ks,t").value("E00L44000", ks_t);
    length(page.bind("DJ"), w(uxr::kDj));
    length(page.bind("Ds"), ds);
    length(page.bind("Do"), d_o);
    case_pressure(page.bind("Ps"), governing_ps());
    pressure_unit(page.bind("P's"), w(uxr::kPsPrime));
    ratio(page.bind("xt"), w(uxr::kXt));
    ratio(page.bind("xt"), w(uxr::kXt));
    page.bind("nu-t").value("E00L2200", nu_t);
    ratio(page.bind("J"), j);
    page.bind("Ks,t").value("E00L44000", ks_t);
    case_pressure(page.bind("Pt"), governing_pt());
    pressure_unit(page.bind("P't"), w(uxr::kPtPrime));
    page.bind("Nt").value("E00L0000", w(uxr::kNt));
    page.bind("Kt").value("E00L0100", w(uxr::kKt));
    length(page.bind("ao"), ao);
    length(page.bind("gamma"), gamma);
    pressure_unit(page.bind("P-gamma"), w(uxr::kPGamma));
    ratio(page.bind("U"), w(uxr::kU));
    page.bind("gamma-b").value("F00L8800", w(uxr::kGammaB));
    page.bind("W*").value("E00L00000", w(uxr::kWStar));
    length(page.bind("ao"), ao);
    pressure_unit(page.bind("PW"), w(uxr::kPW));
    page.bind("note").text("W00L79", two_diameters ? " nu*s: the effective Poisson's ratio of the shell of two diameters"
                                                   : " ");
    show(page, "B_RL0022");
    count_page();
}

// Step 6: Prim and Pe; a heading after it.
void effective_pressure_page() {
    const float j = w(uxr::kJ), ks_t = w(uxr::kKst), prim = w(uxr::kPOmega);
    FramePage page;
    ratio(page.bind("U"), w(uxr::kU));
    page.bind("omega*-s").value("F00L8800", w(uxr::kOmegaStarS));
    case_pressure(page.bind("Ps"), governing_ps());
    page.bind("omega*-c").value("F00L8800", w(uxr::kOmegaStarC));
    case_pressure(page.bind("Pt"), governing_pt());
    length(page.bind("ao"), w(uxr::kAo));
    pressure_unit(page.bind("P-omega"), prim);
    ratio(page.bind("J"), j);
    page.bind("Ks,t").value("E00L44000", ks_t);
    const std::pair<const char*, float> terms[] = {{"P's", w(uxr::kPsPrime)},
                                                   {"P't", w(uxr::kPtPrime)},
                                                   {"P-gamma", w(uxr::kPGamma)},
                                                   {"PW", w(uxr::kPW)},
                                                   {"P-omega", prim}};
    for (const auto& [name, p] : terms) page.bind(name).value("E00L2300", p);
    ratio(page.bind("J"), j);
    page.bind("Ks,t").value("E00L44000", ks_t);
    ratio(page.bind("QZ1"), w(uxr::kQz1));
    ratio(page.bind("rho-s"), w(uxr::kRhoS));
    ratio(page.bind("QZ2"), w(uxr::kQz2));
    pressure_unit(page.bind("Pe"), w(uxr::kPe));
    show(page, "B_RL0023");
    B_PAGHDR(1, -2);
}

// Step 6: Q2. The bending pages take the counter on from here.
void moment_coefficient_page() {
    FramePage page;
    page.bind("omega*-s").value("F00L8800", w(uxr::kOmegaStarS));
    case_pressure(page.bind("Ps"), governing_ps());
    page.bind("omega*-c").value("F00L8800", w(uxr::kOmegaStarC));
    case_pressure(page.bind("Pt"), governing_pt());
    page.bind("gamma-b").value("F00L8800", w(uxr::kGammaB));
    page.bind("W*").value("E00L00000", w(uxr::kWStar));
    ratio(page.bind("Phi"), w(uxr::kPhi));
    ratio(page.bind("Zm"), w(uxr::kZm));
    // Q2 is a moment per unit of circumference, a force: to the decimal of
    // the per-case tables.
    page.bind("Q2").value_unit("E00A1100", w(uxr::kQ2), "D00L55");
    show(page, "B_RL0024");
}

}  // namespace

void fd2_pressure_pages() {
    elastic_constants_page();
    plate_function_page();
    coefficient_page();
    moment_factor_page();
    expansion_page();
    rotation_page();
    lever_factor_page();
    equivalent_pressure_page();
    effective_pressure_page();
    moment_coefficient_page();
}
