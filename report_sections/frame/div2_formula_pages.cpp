#include "report_sections/frame/div2_formula_pages.h"

#include "report/line_composer.h"
#include "report_sections/frame/lane_area_text.h"
#include "report_sections/frame/page_frame.h"

// Lengths take "E00L8200" like every other length of these pages: one
// decimal would show a 0.4375 in wall as 0.4 inside its own formula.
void shell_channel_terms(FramePage& page, const ShellChannelTerms& t) {
    constexpr std::string_view kLength = "E00L8200", kBeta = "E00L4400", kWhole = "E00L0000";
    const BoundValue nu{"nu", t.nu_code, t.nu}, d{"D", kLength, t.diameter}, th{"t", kLength, t.thickness};
    const BoundValue beta{"beta", kBeta, t.beta}, e{"E", kWhole, printed_modulus(t.modulus)}, k{"k", kWhole, t.k};
    const BoundValue h{"h", kLength, t.h}, f{"f", kLength, t.head_factor};
    // The results stand with their units: beta per length, k a moment per
    // length per radian (a force), lambda a stress, delta length^3/force.
    const BoundValue k_result{"k", "E00A0000", t.k, "D00L33"}, lambda{"lambda", "E00A0000", t.lambda, "D00L28"};
    // beta = [12 (1 - nu**2)]**0.25 / SQRT[(D + t) t]
    bind_values(page, {nu, d, th, th});
    page.bind("beta").value_text_unit("E00A4400", t.beta, report_unit_mode() == 1 ? "/in" : "/mm");
    // E* = E fact, the modulus k and delta were taken with
    const BoundValue e_used = t.reduced ? BoundValue{"E*", kWhole, printed_modulus(t.reduced_modulus)} : e;
    // The reduced modulus stands as a result with its unit, then as an operand.
    if (t.reduced)
        bind_values(page, {e, {"fact", "E00L4400", t.factor}, {"E*", "E00A0000", e_used.value, "D00L48"}});
    // k = beta E t**3 / (6 (1 - nu**2))
    bind_values(page, {beta, e_used, th, nu, k_result});
    // lambda = 6 D k / h**3 (1 + h beta + h**2 beta**2 / 2)
    bind_values(page, {d, h, k, h, beta, h, beta, lambda});
    // delta = D**2 / (4 E t) (1 - f nu/2) / f, f = 1 for a shell
    if (t.channel) {
        bind_values(page, {f});
        page.bind("equation").text("W00L03", t.head_equation);
    }
    bind_values(page, {d, e_used, th});
    if (t.channel) bind_values(page, {f});
    bind_values(page, {nu});
    if (t.channel) bind_values(page, {f});
    small_value_unit(page.bind("delta"), t.delta_code, t.delta, "D00L57");
}

void ligament_terms(FramePage& page, const LigamentTerms& t) {
    constexpr std::string_view kLength = "E00L8200", kRatio = "E00L4400", kWhole = "E00L0000";
    // A result stands with its unit, an operand without.
    constexpr std::string_view kResult = "E00A8200", kUnit = "D00L01";
    const BoundValue ro{"ro", kLength, t.ro}, dt{"dt", kLength, t.dt}, p{"p", kLength, t.p};
    const BoundValue tt{"tt", kLength, t.tt}, d_o{"Do", kLength, t.d_o};
    const BoundValue p_star{"p*", kLength, t.p_star}, d_star{"d*", kLength, t.d_star};
    // Do = 2 ro + dt
    bind_values(page, {ro, dt, {"Do", kResult, t.d_o, kUnit}});
    // mu = (p - dt) / p
    bind_values(page, {p, dt, p, {"mu", kRatio, t.mu}});
    // d* = MAX[dt - 2 tt (Et,T/E) (St,T/S) rho, dt - 2 tt]
    bind_values(page, {dt, tt, {"EtT", kWhole, printed_modulus(t.et_t)},
                       {"E", kWhole, printed_modulus(t.e)}, {"StT", t.stress_code, t.st_t},
                       {"S", t.stress_code, t.s}, {"rho", "E00L3300", t.rho}, dt, tt,
                       {"d*", kResult, t.d_star, kUnit}});
    lane_area_fields(page, t.lane_area);
    // p* = p / SQRT(1 - 4 MIN(AL, 4 Do p) / (pi Do**2))
    bind_values(page, {p, {"AL", "E00L2200", t.lane_area}, d_o, p, d_o, {"p*", kResult, t.p_star, kUnit}});
    // mu* = (p* - d*) / p*
    bind_values(page, {p_star, d_star, p_star, {"mu*", kRatio, t.mu_star}});
}
