// Step 1 and 2 of the 4.18 calculation of the governing case: the effective
// dimensions (Do, mu, d*, p*, mu*, h'g, the radii and their ratios, xs, xt),
// the axial stiffnesses with the expansion-joint factor, and the shell and
// channel coefficients. Every value is the analysis's word of the section
// printed, as stored; the pages do no arithmetic. The diameters and
// thicknesses in the formulas are those of the data set printed (words 22 to
// 25 and 189), from which the analysis formed the radii, stiffnesses and
// coefficients, not the corroded ones of words 247, 248, 253 and 254, which
// would show other operands than the result in the uncorroded set.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/whole_number.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/lane_area_text.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// KJ of a unit without an expansion joint.
constexpr float kNoJointRigidity = 1.0e20f;

float w(int word) { return COMPONENT_WORKAREA(word); }

// The page-pair counter after a page: it counts on and starts again at 2,
// without a heading of its own.
void count_page() {
    W.page_counter += 1;
    if (W.page_counter >= 2) W.page_counter = 0;
}

// A page whose stream holds no item: the note of its template alone.
void empty_stream() { B_LINE(kPageStreamUnit, "5", 0, PAGE_STREAM, 0); }

void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }
void length(FramePage& page, float v) { page.value("E00L8200", v); }
void length_unit(FramePage& page, float v) { page.value_unit("E00A8200", v, "D00L01"); }
// A coefficient per length of the run: its operands are in the run's
// length unit, so beta is per inch or per millimetre.
void per_length(FramePage& page, float v) {
    page.value_text_unit("E00A4400", v, UNIT_SYSTEM() >= 2.0f ? "/mm" : "/in");
}
void equation_number(FramePage& page, std::string_view text) {
    W.equation_number.assign(text);
    page.text("W00L03", W.equation_number.view());
}

// Do, mu, d*, p* and mu*.
void ligament_page(FramePage& page) {
    constexpr std::string_view kLength = "E00L8200", kRatio = "E00L4400", kStress = "E00L0200";
    // A result stands with its unit, an operand without.
    constexpr std::string_view kResult = "E00A8200", kUnit = "D00L01";
    const BoundValue dt{"dt", kLength, w(uxr::kTubeOd)}, tt{"tt", kLength, w(uxr::kTubeWall)};
    const BoundValue p{"p", kLength, w(uxr::kPitch)}, d_o{"Do", kLength, w(uxr::kDo)};
    const BoundValue d_star{"d*", kLength, w(uxr::kDStar)}, p_star{"p*", kLength, w(uxr::kPStar)};
    // Do = 2 ro + dt
    bind_values(page, {{"ro", kLength, w(uxr::kRo)}, dt, {"Do", kResult, w(uxr::kDo), kUnit}});
    // mu = (p - dt) / p
    bind_values(page, {p, dt, p, {"mu", kRatio, w(uxr::kMu)}});
    // d* = MAX[dt - 2 tt (Et,T/E) (St,T/S) rho, dt - 2 tt], then the lane's area AL
    bind_values(page, {dt, tt, {"Et,T", "E00L0000", printed_modulus(w(uxr::kTubeModulusAtTs))},
                       {"E", "E00L0000", printed_modulus(w(uxr::kTubesheetModulus))},
                       {"St,T", kStress, w(uxr::kTubeAllowableAtTs)}, {"S", kStress, w(uxr::kTubesheetAllowable)},
                       {"rho", "E00L3300", w(uxr::kRho)}, dt, tt, {"d*", kResult, w(uxr::kDStar), kUnit}});
    lane_area_fields(page, w(uxr::kLaneArea));
    // p* = p / SQRT(1 - 4 MIN(AL, 4 Do p) / (pi Do**2))
    bind_values(page, {p, {"AL", "E00L2200", w(uxr::kLaneArea)}, d_o, p, d_o, {"p*", kResult, w(uxr::kPStar), kUnit}});
    // mu* = (p* - d*) / p*
    bind_values(page, {p_star, d_star, p_star, {"mu*", kRatio, w(uxr::kMuStar)}});
    show(page, "B_RL0004");
    count_page();
}

// One side's radius (channel ac, shell as) from the diameter the
// configuration letter takes, with its equation.
// The fields are named after the side's radius `a` ("ac", "as").
void radius_lines(FramePage& page, const std::string& a, std::string_view text, std::string_view equation,
                  float diameter, float radius) {
    page.bind(a + "-formula").text("W00L14", text);
    page.bind("letter").text("W00L01", W.config_letter.view());
    equation_number(page.bind("eq"), equation);
    length(page.bind(a + "-diameter"), diameter);
    length_unit(page.bind(a), radius);
}

// One side's ratio rho = a / ao.
void ratio_lines(FramePage& page, const std::string& a, float radius, float rho) {
    length(page.bind(a), radius);
    length(page.bind("ao"), w(uxr::kAo));
    page.bind("rho-" + a.substr(1)).value("E00L8800", rho);
}

// h'g, ao, ac, as and the ratios rho-s, rho-c.
void radii_page(FramePage& page) {
    const bool integral_channel = W.config_letter.view() == "a";
    const bool gasketed_shell = W.config_letter.view() == "d";
    length(page.bind("hg"), w(uxr::kGrooveDepth));
    length(page.bind("ct"), w(uxr::kTubeSideCa));
    length_unit(page.bind("h'g"), w(uxr::kGrooveEffective));
    length(page.bind("Do"), w(uxr::kDo));
    length_unit(page.bind("ao"), w(uxr::kAo));
    radius_lines(page, "ac", W.channel_radius_text.view(), integral_channel ? "55)" : "56)",
                 integral_channel ? w(uxr::kDc) : w(uxr::kGcCopy), w(uxr::kAc));
    radius_lines(page, "as", W.shell_radius_text.view(), gasketed_shell ? "58)" : "57)",
                 gasketed_shell ? w(uxr::kGs) : w(uxr::kDs), w(uxr::kAs));
    ratio_lines(page, "as", w(uxr::kAs), w(uxr::kRhoS));
    ratio_lines(page, "ac", w(uxr::kAc), w(uxr::kRhoC));
    show(page, "B_RL0006");
    count_page();
}

// xs and xt; a heading after it.
void tube_area_page(FramePage& page) {
    constexpr std::string_view kLength = "E00L8200";
    const BoundValue nt{"Nt", "E00L0000", w(uxr::kNt)}, dt{"dt", kLength, w(uxr::kTubeOd)};
    const BoundValue ao{"ao", kLength, w(uxr::kAo)}, tt{"tt", kLength, w(uxr::kTubeWall)};
    // xs = 1 - Nt (dt / 2 ao)**2, xt = 1 - Nt ((dt - 2 tt) / 2 ao)**2
    bind_values(page, {nt, dt, ao, {"xs", "E00L8800", w(uxr::kXs)}});
    bind_values(page, {nt, dt, tt, ao, {"xt", "E00L8800", w(uxr::kXt)}});
    show(page, "B_RL0007");
    B_PAGHDR(1, -2);
}

// Ks, Kt, Ks,t, and J with the joint's spring rate when the unit has a joint.
void stiffness_page(FramePage& page) {
    constexpr std::string_view kLength = "E00L8200", kWhole = "E00L0000";
    // A stiffness stands with its unit as a result, without as an operand.
    constexpr std::string_view kStiffness = "E00L0100", kStiffnessResult = "E00A0100", kUnit = "D00L37";
    const BoundValue ts{"ts", kLength, w(uxr::kShellThkMain)}, tt{"tt", kLength, w(uxr::kTubeWall)};
    const BoundValue l{"L", kLength, w(uxr::kShellLengthCopy)};
    // Ks,t and J take the shell stiffness the analysis used: Ks* of the band
    // next to the tubesheet when it has one (in place of Ks, as UHX-13.8.3
    // asks), else the shell's own (a two-diameter shell's equivalent one),
    // not necessarily the plain cylinder's Ks of the first lines.
    const float ks_used = w(uxr::kBandThk) > 0.0f ? w(uxr::kKsBand) : w(uxr::kKs);
    const BoundValue ks{"Ks", kStiffness, ks_used}, kt{"Kt", kStiffness, w(uxr::kKt)};
    // Ks = pi ts (Ds + ts) Es / L
    bind_values(page, {ts, {"Ds", kLength, w(uxr::kDs)}, ts, {"Es", kWhole, printed_modulus(w(uxr::kEsMain))}, l,
                       {"Ks", kStiffnessResult, w(uxr::kKsMain), kUnit}});
    // Kt = pi tt (dt - tt) Et / L
    bind_values(page, {tt, {"dt", kLength, w(uxr::kTubeOd)}, tt, {"Et", kWhole, printed_modulus(w(uxr::kEtCase))}, l,
                       {"Kt", kStiffnessResult, w(uxr::kKt), kUnit}});
    // Ks,t = Ks / (Nt Kt)
    bind_values(page, {ks, {"Nt", kWhole, w(uxr::kNt)}, kt, {"Ks,t", "E00L44000", w(uxr::kKst)}});
    const float rigidity = w(uxr::kKj);
    if (rigidity > 0.0f && rigidity != kNoJointRigidity) {
        // KJ, then J = 1 / (1 + Ks / KJ)
        const BoundValue kj{"KJ", kWhole, rigidity};
        bind_values(page, {kj, kj, ks});
        expansion_joint_factor(page.bind("J"), w(uxr::kJ));
        show(page, "B_RL0008");
    } else {
        expansion_joint_factor(page.bind("J"), w(uxr::kJ));
        show(page, "B_RL0018");
    }
    count_page();
}

// The names of a cylinder's fields: its symbols with the side's letter
// ("s" shell, "c" channel).
struct CylinderNames {
    std::string nu, d, t, beta, e, k, lambda;
    explicit CylinderNames(const std::string& side)
        : nu("nu-" + side), d("D" + side), t("t" + side), beta("beta-" + side), e("E" + side), k("k" + side),
          lambda("lambda-" + side) {}
};

// The coefficients beta, k, lambda of a cylinder integral with the tubesheet;
// k takes the modulus E* = E fact of the case (E where the elastic-plastic
// step reduced nothing).
void cylinder_coefficients(FramePage& page, const CylinderNames& n, float nu, float diameter, float thickness,
                           float beta, float modulus, float k, float lambda) {
    const float h = w(uxr::kH);
    page.bind(n.nu).value("E00L2200", nu);
    length(page.bind(n.d), diameter);
    length(page.bind(n.t), thickness);
    length(page.bind(n.t), thickness);
    per_length(page.bind(n.beta), beta);
    page.bind(n.beta).value("E00L4400", beta);
    page.bind(n.e).value("E00L0000", printed_modulus(modulus));
    length(page.bind(n.t), thickness);
    page.bind(n.nu).value("E00L2200", nu);
    // k is a moment per length per radian, a force; lambda a stress.
    page.bind(n.k).value_unit("E00A0000", k, "D00L33");
    length(page.bind(n.d), diameter);
    length(page.bind("h"), h);
    page.bind(n.k).value("E00L0000", k);
    length(page.bind("h"), h);
    page.bind(n.beta).value("E00L4400", beta);
    length(page.bind("h"), h);
    page.bind(n.beta).value("E00L4400", beta);
    page.bind(n.lambda).value_unit("E00A0000", lambda, "D00L28");
}

// The modulus k of the record was formed with: E* = E fact where the
// elastic-plastic step reduced the case's modulus (the record then holds the
// repeat's k), else the modulus of the page.
float k_modulus(int fact_word, int star_word, float modulus) {
    const float fact = w(fact_word);
    return fact > 0.0f && fact < 1.0f ? w(star_word) : modulus;
}

// The shell's coefficients; a gasketed shell (configuration d) has none.
void shell_page(FramePage& page) {
    if (W.config_letter.view() == "d") {
        // An empty stream: the page is the note alone.
        empty_stream();
        show(page, "B_RL0010");
        count_page();
        return;
    }
    // beta-s, ks, lambda-s and delta-s take the shell beside the tubesheet:
    // the band's thickness and modulus where a band is, not the wall's away
    // from it (which the stiffness page's Ks takes).
    const float ts = w(uxr::kShellThk), es = w(uxr::kEs);
    const CylinderNames n("s");
    cylinder_coefficients(page, n, w(uxr::kNuS), w(uxr::kDs), ts, w(uxr::kBetaS),
                          k_modulus(uxr::kFactS, uxr::kEsStar, es), w(uxr::kKsSmall), w(uxr::kLambdaS));
    length(page.bind(n.d), w(uxr::kDs));
    page.bind(n.e).value("E00L0000", printed_modulus(es));
    length(page.bind(n.t), ts);
    page.bind(n.nu).value("E00L2200", w(uxr::kNuS));
    small_value_unit(page.bind("delta-s"), "E00A7700", w(uxr::kDeltaS), "D00L57");
    show(page, "B_RL0009");
    count_page();
}


// The channel's coefficients, configuration a only; a heading after it.
void channel_page(FramePage& page) {
    if (W.config_letter.view() != "a") {
        empty_stream();
        show(page, "B_RL0012");
        B_PAGHDR(1, -2);
        return;
    }
    if (fd2_conical_channel()) {
        // The results alone: the cylinder's formulas would print operands
        // that do not give them.
        per_length(page.bind("beta-c"), w(uxr::kBetaC));
        page.bind("kc").value_unit("E00A0000", w(uxr::kKcSmall), "D00L33");
        page.bind("lambda-c").value_unit("E00A0000", w(uxr::kLambdaC), "D00L28");
        small_value_unit(page.bind("delta-c"), "E00A7700", w(uxr::kDeltaC), "D00L57");
        show(page, "B_RL0134");
        B_PAGHDR(1, -2);
        return;
    }
    const CylinderNames n("c");
    cylinder_coefficients(page, n, w(uxr::kNuC), w(uxr::kDc), w(uxr::kChannelThk), w(uxr::kBetaC),
                          k_modulus(uxr::kFactC, uxr::kEcStar, w(uxr::kEc)), w(uxr::kKcSmall), w(uxr::kLambdaC));
    // The flat-head-33 form of delta-c halves (1 - nu-c) and takes eq. 75.
    page.bind("f").value("E00L8200", W.front_head_factor);
    equation_number(page.bind("eq"), W.front_head_flag == 1.0f ? "75)" : "74)");
    length(page.bind(n.d), w(uxr::kDc));
    page.bind(n.e).value("E00L0000", printed_modulus(w(uxr::kEc)));
    length(page.bind(n.t), w(uxr::kChannelThk));
    page.bind("f").value("E00L8200", W.front_head_factor);
    page.bind("f").value("E00L8200", W.front_head_factor);
    page.bind(n.nu).value("E00L2200", w(uxr::kNuC));
    small_value_unit(page.bind("delta-c"), "E00A7700", w(uxr::kDeltaC), "D00L57");
    show(page, "B_RL0011");
    B_PAGHDR(1, -2);
}

}  // namespace

void fd2_dimension_pages() {
    FramePage page;
    ligament_page(page);
    radii_page(page);
    tube_area_page(page);
    stiffness_page(page);
    shell_page(page);
    channel_page(page);
}
