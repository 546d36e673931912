// Pages the floating-head and U-tube tubesheet reports of Division 2 share
// (ASME VIII-2 4.18): the ligament efficiency and the coefficients of a
// shell or channel integral with the tubesheet, each formula with its
// operands, then its result.
#pragma once

#include <string_view>
#include <utility>

class FramePage;

// One side's values and what the reports print them with.
struct ShellChannelTerms {
    float nu = 0.0f;         // Poisson's ratio of the side
    float diameter = 0.0f;   // Ds or Dc
    float thickness = 0.0f;  // ts or tc
    float beta = 0.0f;
    float modulus = 0.0f;    // Es or Ec
    // Where the analysis took k and delta with the modulus reduced by the
    // elastic-plastic factor (facts, factc), the factor and E* = E x factor:
    // the page prints the line E* = E fact and takes E* into k and delta.
    bool reduced = false;
    float factor = 0.0f;
    float reduced_modulus = 0.0f;
    float k = 0.0f;
    float h = 0.0f;          // the tubesheet thickness
    float lambda = 0.0f;
    float delta = 0.0f;
    std::string_view nu_code;     // the Poisson's ratio's item code
    std::string_view delta_code;  // delta's item code
    // A channel's head factor f (2 for a hemispherical head) and the number
    // of the equation its delta takes; a shell has neither.
    bool channel = false;
    float head_factor = 0.0f;
    std::string_view head_equation;
};

// The values of one side's words: D, t and beta through `geometry` (the
// side's dimensions), E, k, lambda and delta through `at_case` (the case
// the page prints); nu and the tubesheet thickness h as read by the caller.
template <class Words, class Geometry, class AtCase>
ShellChannelTerms side_terms(const Words& side, float nu, float h, Geometry geometry, AtCase at_case) {
    ShellChannelTerms t;
    t.nu = nu;
    t.h = h;
    for (auto [to, word] : {std::pair{&t.diameter, side.diameter}, std::pair{&t.thickness, side.thickness},
                            std::pair{&t.beta, side.beta}})
        *to = geometry(word);
    for (auto [to, word] : {std::pair{&t.modulus, side.modulus}, std::pair{&t.k, side.k},
                            std::pair{&t.lambda, side.lambda}, std::pair{&t.delta, side.delta}})
        *to = at_case(word);
    return t;
}

// A channel's head factor and the equation its delta takes: `flagged` for a
// hemispherical front head. The number's text is kept in `number`, which
// outlives the page.
template <class Text>
void channel_head(ShellChannelTerms& t, float factor, bool flagged, const char* flagged_equation,
                  const char* plain_equation, Text& number) {
    t.channel = true;
    t.head_factor = factor;
    number.assign(flagged ? flagged_equation : plain_equation);
    t.head_equation = number.view();
}

// beta, k, lambda and delta of one side, under the field names nu D t beta
// E k h lambda f equation delta.
void shell_channel_terms(FramePage& page, const ShellChannelTerms& terms);

// The ligament efficiency: Do = 2 ro + dt, mu, d*, AL, p* and mu*.
struct LigamentTerms {
    float ro = 0.0f, dt = 0.0f, d_o = 0.0f, p = 0.0f, mu = 0.0f, tt = 0.0f;
    float et_t = 0.0f, e = 0.0f;   // Et,T and E of d*
    float st_t = 0.0f, s = 0.0f;   // St,T and S of d*
    float rho = 0.0f;              // the expansion depth ratio
    float d_star = 0.0f, lane_area = 0.0f, p_star = 0.0f, mu_star = 0.0f;
    std::string_view stress_code;  // St,T and S: the decimals of the report's stresses
};
// Under the field names of both forms (B_RL0058, B_RL0103): ro dt Do p mu
// tt EtT E StT S rho d* AL p* mu*.
void ligament_terms(FramePage& page, const LigamentTerms& terms);
