// The coefficient pages of the Division 2 U-tube tubesheet report: the
// diameter ratios and the moment Mts, the effective elastic constants, the
// shell and channel coefficients, the coefficient F and the moment M* on the
// unperforated rim (ASME VIII-2 4.18). Each page prints the operands of its
// formulas in the formula's order, then the result, all as the analysis
// computed them; nothing is computed here.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/report_data.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "common/vocabularies.h"
#include "common/vocabulary_layouts.h"
#include "common/whole_number.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/div2_formula_pages.h"
#include "report_sections/u_tube/utube_div2_pages.h"
#include "report_sections/u_tube/utube_div2_passes.h"
#include "report_sections/u_tube/utube_div2_words.h"

namespace {

UtubeDiv2Words& W = UTUBE_DIV2_WORDS;

// Tube-layout name n of B_BVOD is the record n of its 24-character segment,
// which follows the 80- and 40-character records.
constexpr std::int64_t kLayoutNameRecord0 = kBvodLayout[0].entries + kBvodLayout[1].entries;

float u(int word) { return UTUBE_DATA(word); }
// A pair's value of the printed condition c*.
float printed(int first) { return UTUBE_DATA(first + W.condition - 1); }
bool letter_in(std::string_view letters) { return W.letter != '\0' && letters.find(W.letter) != std::string_view::npos; }

void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }
// A page without fields: a new, empty stream.
void show_empty(std::string_view key) {
    compose_line(kPageStreamUnit, "5", {{PAGE_STREAM, 0}});
    B_FORM(W.destination.view(), key, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
}
void equation(FramePage& page, std::string_view number) {
    W.equation_number.assign(number);
    page.text("W00L03", W.equation_number.view());
}
// A moment per unit length under `name`: the value, then its two unit labels.
void moment(FramePage& page, std::string_view name, std::string_view code, float value) {
    page.bind(name).value(code, value);
    page.bind("unit").label("D00L39");
    page.label("D00L01");
}

// The letters that give one side's ratio rho its formula and the diameter
// that formula divides by d_o.
struct RhoFormula {
    std::string_view letters, equation_number;
    float diameter;
};
// rho of one side: its text, the formula of the letter (an integral side
// takes its own diameter, a gasketed side the gasket's), then its value. A
// letter of neither formula has no operands: "-" in their places.
void rho_operands(FramePage& page, std::string_view text, const RhoFormula& integral, const RhoFormula& gasketed,
                  float d_o, float rho) {
    page.bind("formula").text("W00L14", text);
    const RhoFormula* formula = nullptr;
    for (const RhoFormula* f : {&integral, &gasketed})
        if (formula == nullptr && letter_in(f->letters)) formula = f;
    if (formula != nullptr) {
        equation(page.bind("equation"), formula->equation_number);
        page.bind("D").value("E00L8200", formula->diameter);
        page.bind("Do").value("E00L8200", d_o);
    } else {
        page.bind("equation").text("W00L01", " ");
        page.bind("D").dash();
        page.bind("Do").dash();
    }
    page.bind("rho").value("E00L4400", rho);
}

// Diameter ratios and the moment due to pressures. The diameters and
// thicknesses printed are those of the printed condition, whose ratios and
// coefficients stand beside them.
void ratio_page() {
    const float d_o = u(utd::kDo);
    const float rho_s = printed(utd::kRhoSPair), rho_c = printed(utd::kRhoCPair);
    FramePage page;
    rho_operands(page, W.rho_s_text.view(), {"ab", "4", printed(utd::kDs)}, {"de", "5", u(utd::kGs)}, d_o, rho_s);
    rho_operands(page, W.rho_c_text.view(), {"ae", "6", printed(utd::kDc)}, {"bd", "7", u(utd::kGc)}, d_o, rho_c);
    page.bind("rho_s").value("E00L4400", rho_s);
    page.value("E00L4400", rho_s);
    page.bind("Ps'").value("E00L1300", W.ps_case);
    page.bind("rho_c").value("E00L4400", rho_c);
    page.value("E00L4400", rho_c);
    page.bind("Pt'").value("E00L1300", W.pt_case);
    page.bind("Do").value("E00L8200", d_o);
    moment(page, "Mts", "E00L8200", ut2_at(utd::kMts));
    show(page, "B_RL0105");
    ut2_page_step();
}

// Effective elastic constants of the perforated plate; the layout's
// formula by the layout name (triangular or square).
void elastic_constants_page() {
    const std::string_view name = bvod_text(kLayoutNameRecord0 + W.layout_entry);
    FramePage page;
    page.bind("layout").text("W00L24", name);
    page.bind("h").value_unit("E00A8200", printed(utd::kThicknessUsed), "D00L01");
    page.bind("p").value_unit("E00A8200", u(utd::kPitch), "D00L01");
    page.bind("h/p").value("E00L4400", ut2_at(utd::kHOverPCase));
    page.bind("mu*").value("E00L4400", printed(utd::kMuStar));
    equation(page.bind("equation"), name.substr(0, 4) == "Tria" ? "1" : "2");
    page.bind("E*/E").value("E00L4400", ut2_at(utd::kEStarRatioCase));
    page.bind("nu*").value("E00L4400", ut2_at(utd::kNuStarCase));
    page.bind("E*").value_unit("E00A0000", printed_modulus(W.e_star), "D00L48");
    show(page, "B_RL0106");
    ut2_page_step();
}

// The words of one side's coefficients: shell or channel.
struct SideWords {
    int nu, diameter, thickness, beta, modulus, k, lambda, delta, rho, omega;
};
constexpr SideWords kShell{utd::kNuS,   utd::kDs,     utd::kTsPair,  utd::kBetaSPair, utd::kEsCase,
                           utd::kKs,    utd::kLambdaS, utd::kDeltaS, utd::kRhoSPair,  utd::kOmegaS};
constexpr SideWords kChannel{utd::kNuC,   utd::kDc,     utd::kTcPair,  utd::kBetaCPair, utd::kEcCase,
                             utd::kKc,    utd::kLambdaC, utd::kDeltaC, utd::kRhoCPair,  utd::kOmegaC};

// A substitution operand as one text, its blanks trimmed, so that no blank
// run stands inside a bracket of the line.
std::string operand(std::string_view code, float v) { return substitution_operand(code, v, 0); }

// The substitution lines of one side's beta, k, lambda and delta, each
// composed as one text from the values the analysis used, each followed by
// its result with its unit.
void side_lines(FramePage& page, const ShellChannelTerms& t) {
    constexpr std::string_view kLength = "E00L8200", kBeta = "E00L4400", kWhole = "E00L0000";
    const std::string nu = operand(t.nu_code, t.nu), d = operand(kLength, t.diameter);
    const std::string th = operand(kLength, t.thickness), beta = operand(kBeta, t.beta);
    const std::string e = operand(kWhole, printed_modulus(t.modulus)), h = operand(kLength, t.h);
    // beta = [12 (1 - nu**2)]**0.25 / [(D + t) t]**0.5
    page.bind("beta-line").text("W00L79", "      = [12 (1 - " + nu + "**2)]**0.25 / [(" + d + " + " + th + ") x " +
                                              th + "]**0.5");
    page.bind("beta").value_text_unit("E00A4400", t.beta, report_unit_mode() == 1 ? "/in" : "/mm");
    // k = beta E t**3 / [6 (1 - nu**2)]
    page.bind("k-line").text("W00L79", "   = " + beta + " x " + e + " x " + th + "**3 / [6 (1 - " + nu + "**2)]");
    page.bind("k").value_unit("E00A0000", t.k, "D00L33");
    // lambda = 6 D / h**3 x k x (1 + h beta + (h beta)**2 / 2)
    page.bind("lambda-line").text("W00L79", "        = 6 x " + d + " / " + h + "**3 x " + operand(kWhole, t.k));
    page.text("W00L79", "          x (1 + " + h + " x " + beta + " + (" + h + " x " + beta + ")**2 / 2)");
    page.bind("lambda").value_unit("E00A0000", t.lambda, "D00L28");
    // delta = D**2 / (4 E t) x (1 - f nu / 2) / f, f = 1 for a shell
    page.bind("delta-line");
    if (t.channel) {
        const std::string f = operand(kLength, t.head_factor);
        page.text("W00L79", "       = " + d + "**2 / (4 x " + e + " x " + th + ")");
        page.text("W00L79", "         x (1 - " + f + " x " + nu + " / 2) / " + f);
    } else {
        page.text("W00L79", "       = " + d + "**2 / (4 x " + e + " x " + th + ") x (1 - " + nu + " / 2)");
    }
    small_value_unit(page.bind("delta"), t.delta_code, t.delta, "D00L57");
}

// omega of one side: rho k beta delta (1 + h beta), then its value, an area.
void omega(FramePage& page, const SideWords& s) {
    std::string delta = small_value_operand("E00L5400", ut2_at(s.delta));  // 1.68E-5, not 0.00002
    delta.erase(delta.find_last_not_of(' ') + 1);
    const std::string beta = operand("E00L4400", printed(s.beta));
    page.bind("omega-line").text("W00L79", "       = " + operand("E00L4400", printed(s.rho)) + " x " +
                                               operand("E00L0000", ut2_at(s.k)) + " x " + beta + " x " + delta);
    page.text("W00L79", "         x (1 + " + operand("E00L8200", printed(utd::kThicknessUsed)) + " x " + beta + ")");
    page.bind("omega").value_unit("E00A5200", ut2_at(s.omega), "D00L03");
}

// One side's integral with the tubesheet (shell: letters a and b; channel:
// a and e), or the empty page of a gasketed side. A hemispherical channel
// (front head 33) takes the factor 2 and its own formula for delta_c, so the
// channel page prints the factor and the formula's number.
struct IntegralPage {
    const SideWords& side;
    std::string_view letters, empty_key, key;
    bool channel;
};
constexpr IntegralPage kShellPage{kShell, "ab", "B_RL0108", "B_RL0107", false};
constexpr IntegralPage kChannelPage{kChannel, "ae", "B_RL0110", "B_RL0109", true};

void integral_page(const IntegralPage& p) {
    if (!letter_in(p.letters)) {
        show_empty(p.empty_key);
        ut2_page_step();
        return;
    }
    ShellChannelTerms terms = side_terms(p.side, u(p.side.nu), printed(utd::kThicknessUsed),
                                         [](auto word) { return printed(word); }, [](auto word) { return ut2_at(word); });
    terms.nu_code = "E00L2300";
    terms.delta_code = "E00A5400";
    if (p.channel) channel_head(terms, W.front_head_factor, W.front_head_flag == 1.0f, "28)", "27)", W.equation_number);
    FramePage page;
    if (p.channel) {
        page.bind("f").value("E00L8200", terms.head_factor);
        page.bind("equation").text("W00L03", terms.head_equation);
    }
    side_lines(page, terms);
    omega(page, p.side);
    page.bind("pass").text("W00L79", ut2_last_pass_line(letter_in("ab"), letter_in("ae")));
    page.bind("modulus").text("W00L79", ut2_modulus_line(!p.channel));
    show(page, p.key);
    ut2_page_step();
}

// The diameter ratio K and the coefficient F. F is taken at the condition
// and combination the pages print, as its operands and the moments formed
// with it are (the governing bending condition may be the other one, whose F
// the printed operands do not give); the three indices are kept for the
// moment page that follows.
void flexibility_page() {
    W.f_case = whole_number(W.governing_case);
    W.f_condition = W.condition;
    W.f_combination = W.combination;
    switch (W.letter) {
        case 'a': W.equation_number.assign("31"); break;
        case 'b': W.equation_number.assign("32"); break;
        case 'd': W.equation_number.assign("33"); break;
        case 'e': W.equation_number.assign("34"); break;
        default: break;  // the text of the previous page stands
    }
    const float k_ratio = u(utd::kK);
    FramePage page;
    page.bind("A").value("E00L8200", u(utd::kA));
    page.bind("Do").value("E00L8200", u(utd::kDo));
    page.bind("K").value("E00L4400", k_ratio);
    page.bind("equation").text("W00L03", W.equation_number.view());
    page.bind("nu*").value("E00L4400", ut2_at(utd::kNuStarCase));
    page.bind("E*").value("E00L0000", printed_modulus(W.e_star));
    page.bind("lambda_s").value("E00L0000", ut2_at(utd::kLambdaS));
    page.bind("lambda_c").value("E00L0000", ut2_at(utd::kLambdaC));
    page.bind("E").value("E00L0000", printed_modulus(u(utd::kE)));
    page.bind("K").value("E00L4400", k_ratio);
    page.bind("F").value("E00L4400", UTUBE_CASE(utd::kF, std::clamp<std::int64_t>(W.f_condition, 1, kUtubeConditions),
                                      std::clamp<std::int64_t>(W.f_combination, 1, kUtubeCombinations),
                                      ut2_load_case()));
    page.bind("pass").text("W00L79", ut2_last_pass_line(letter_in("ab"), letter_in("ae")));
    show(page, "B_RL0111");
}

// The moment on the unperforated rim by the letter's formula; a letter the
// report does not know writes no page.
void rim_moment_page() {
    if (!letter_in("abde")) return;
    // W* of the governing case, as the analysis tabulated it by case.
    const float bolt_load = TSR_ASME_TABLE(ut2_load_case(), 1);
    // The operands of the four letters' formulas; each letter names its own.
    const BoundValue omega_c{"omega_c", "E00L5200", ut2_at(utd::kOmegaC)}, pt{"Pt'", "E00L1300", W.pt_case};
    const BoundValue omega_s{"omega_s", "E00L5200", ut2_at(utd::kOmegaS)}, ps{"Ps'", "E00L1300", W.ps_case};
    const BoundValue c{"C", "E00L8200", u(utd::kBoltCircle)}, gc{"Gc", "E00L8200", u(utd::kGc)};
    const BoundValue gs{"Gs", "E00L8200", u(utd::kGs)}, d_o{"Do", "E00L8200", u(utd::kDo)};
    const BoundValue w_star{"W*", "E00L0000", bolt_load};
    FramePage page;
    page.bind("Mts").value("E00L8200", ut2_at(utd::kMts));
    const char* key = "B_RL0112";
    switch (W.letter) {
        case 'a': bind_values(page, {omega_c, pt, omega_s, ps}); break;
        case 'b':
            bind_values(page, {omega_s, ps, c, gc, d_o, w_star});
            key = "B_RL0113";
            break;
        case 'd':
            bind_values(page, {gc, gs, d_o, w_star});
            key = "B_RL0115";
            break;
        case 'e':
            bind_values(page, {omega_c, pt, c, gs, d_o, w_star});
            key = "B_RL0116";
            break;
        default: break;
    }
    moment(page, "M*", "E00L0000", ut2_at(utd::kMStar));
    show(page, key);
}

}  // namespace

void ut2_coefficient_pages() {
    ratio_page();
    elastic_constants_page();
    if (W.letter != 'd') {
        integral_page(kShellPage);
        integral_page(kChannelPage);
    }
    // The step after the last coefficient page is the first of the F page.
    flexibility_page();
    ut2_page_step();
    rim_moment_page();
}
