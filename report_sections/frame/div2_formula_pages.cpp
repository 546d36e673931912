#include "report_sections/frame/div2_formula_pages.h"

#include "report_sections/frame/page_frame.h"

// Lengths take "E00L8200" like every other length of these pages: one
// decimal would show a 0.4375 in wall as 0.4 inside its own formula.
void shell_channel_terms(FramePage& page, const ShellChannelTerms& t) {
    constexpr std::string_view kLength = "E00L8200", kBeta = "E00L4400", kWhole = "E00L0000";
    // beta = [12 (1 - nu**2)]**0.25 / SQRT[(D + t) t]
    page.bind("nu").value(t.nu_code, t.nu);
    page.bind("D").value(kLength, t.diameter);
    page.bind("t").value(kLength, t.thickness);
    page.bind("t").value(kLength, t.thickness);
    page.bind("beta").value(kBeta, t.beta);
    // k = beta E t**3 / (6 (1 - nu**2))
    page.bind("beta").value(kBeta, t.beta);
    page.bind("E").value(kWhole, t.modulus);
    page.bind("t").value(kLength, t.thickness);
    page.bind("nu").value(t.nu_code, t.nu);
    page.bind("k").value(kWhole, t.k);
    // lambda = 6 D k / h**3 (1 + h beta + h**2 beta**2 / 2)
    page.bind("D").value(kLength, t.diameter);
    page.bind("h").value(kLength, t.h);
    page.bind("k").value(kWhole, t.k);
    page.bind("h").value(kLength, t.h);
    page.bind("beta").value(kBeta, t.beta);
    page.bind("h").value(kLength, t.h);
    page.bind("beta").value(kBeta, t.beta);
    page.bind("lambda").value(kWhole, t.lambda);
    // delta = D**2 / (4 E t) (1 - f nu/2) / f, f = 1 for a shell
    if (t.channel) {
        page.bind("f").value(kLength, t.head_factor);
        page.bind("equation").text("W00L03", t.head_equation);
    }
    page.bind("D").value(kLength, t.diameter);
    page.bind("E").value(kWhole, t.modulus);
    page.bind("t").value(kLength, t.thickness);
    if (t.channel) page.bind("f").value(kLength, t.head_factor);
    page.bind("nu").value(t.nu_code, t.nu);
    page.bind("delta").value(t.delta_code, t.delta);
}

void ligament_terms(FramePage& page, const LigamentTerms& t) {
    constexpr std::string_view kLength = "E00L8200";
    // Do = 2 ro + dt
    page.bind("ro").value(kLength, t.ro);
    page.bind("dt").value(kLength, t.dt);
    page.bind("Do").value_unit("E00A8200", t.d_o, "D00L01");
    // mu = (p - dt) / p
    page.bind("p").value(kLength, t.p);
    page.bind("dt").value(kLength, t.dt);
    page.bind("p").value(kLength, t.p);
    page.bind("mu").value("E00L4400", t.mu);
    // d* = MAX[dt - 2 tt (Et,T/E) (St,T/S) rho, dt - 2 tt]
    page.bind("dt").value(kLength, t.dt);
    page.bind("tt").value(kLength, t.tt);
    page.bind("EtT").value("E00L0000", t.et_t);
    page.bind("E").value("E00L0000", t.e);
    page.bind("StT").value(t.stress_code, t.st_t);
    page.bind("S").value(t.stress_code, t.s);
    page.bind("rho").value("E00L3300", t.rho);
    page.bind("dt").value(kLength, t.dt);
    page.bind("tt").value(kLength, t.tt);
    page.bind("d*").value_unit("E00A8200", t.d_star, "D00L01");
    page.bind("AL").value_unit("E00A2200", t.lane_area, "D00L03");
    // p* = p / SQRT(1 - 4 MIN(AL, 4 Do p) / (pi Do**2))
    page.bind("p").value(kLength, t.p);
    page.bind("Do").value(kLength, t.d_o);
    page.bind("p").value(kLength, t.p);
    page.bind("Do").value(kLength, t.d_o);
    page.bind("p*").value_unit("E00A8200", t.p_star, "D00L01");
    // mu* = (p* - d*) / p*
    page.bind("p*").value(kLength, t.p_star);
    page.bind("d*").value(kLength, t.d_star);
    page.bind("p*").value(kLength, t.p_star);
    page.bind("mu*").value("E00L4400", t.mu_star);
}
