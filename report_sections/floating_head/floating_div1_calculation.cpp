// The UHX-14 calculation pages of the Division 1 floating-head report, for
// the controlling loading case the analysis stored: data, ligament and
// shell and channel coefficients, effective elastic constants, Kelvin
// functions, moment arms and Pe, radial expansion, moment terms, Fm, the
// tubesheet bending (and for the stationary tubesheet the shear, tube,
// joint and buckling) checks, then the shell and channel stresses.
// Everything shown is a stored result of the analysis; the pages compute
// only magnitudes, the scaled expansion coefficients and the joint limits.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/conical_channel_results.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/vocabularies.h"
#include "common/whole_number.h"
#include "materials/material_records.h"
#include "services/message_numbers.h"
#include "report_sections/floating_head/floating_fields.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/lane_area_text.h"
#include "report_sections/frame/page_frame.h"
#include "services/message_numbers.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr float kLigamentLow = 0.1f;   // the range of mu* the UHX rules were built on
constexpr float kLigamentHigh = 0.6f;
// B_BVOS texts of the checks.
constexpr std::int64_t kBendingExceeded = 51;
constexpr std::int64_t kChannelExceeded = 53;
constexpr std::int64_t kShellExceeded = 56;
constexpr std::int64_t kTubeExceeded = 70;
// Legends of the check marks.
constexpr const char* kBendingShearLegend = "* tubesheet bending or shear stress above its allowable";
constexpr const char* kShellLegend = "* |sigma_s| above its allowable";
constexpr const char* kChannelLegend = "* |sigma_c| above its allowable";
constexpr std::int64_t kLayoutNameBase = 655;  // B_BVOD record of layout text n: 655 + n
// The minimum pressures of the floating-head analysis.
constexpr int kShellPressureMin = tmt::kFloatingHeadFirst + 3;
constexpr int kTubePressureMin = tmt::kFloatingHeadFirst + 2;

float w(int word) { return COMPONENT_WORKAREA(word); }
bool front() { return W.tubesheet == 1; }

// The form count between the pages of this stretch: a counted page steps
// it once the next page of the stretch comes, so the last page leaves the
// count to the summary pages.
struct PageRun {
    FramePage page;
    bool step_pending = false;

    FramePage& next() {
        settle();
        return page;
    }
    void settle() {
        if (step_pending) fh_page_step();
        step_pending = false;
    }
    void show(std::string_view key, bool counted = true) {
        page.show(W.destination.view(), key);
        step_pending = counted;
    }
};

using floating_fields::length;
using floating_fields::modulus;
using floating_fields::stress;
using floating_fields::temperature;
using floating_fields::value_or_dash;
void force(FramePage& p, float v) { p.value_unit("E00A0000", v, "D00L33"); }
// A text of the B_BVOS checks when `exceeded`, else the one-blank text.
void check_text(FramePage& p, bool exceeded, std::int64_t record, std::string_view code) {
    if (exceeded)
        p.text(code, bvos_text(record));
    else
        p.text("W00L01", " ");
}
// The same with the blank field.
void check_or_blank(FramePage& p, bool exceeded, std::int64_t record, std::string_view code) {
    if (exceeded)
        p.text(code, bvos_text(record));
    else
        p.literal("B01");
}
CheckOutcome bending_check() { return allowable_check(std::fabs(w(fts::kBendingStress)), w(fts::kBendingAllowable)); }
bool bending_exceeded() { return bending_check() == CheckOutcome::kFailed; }

// The design data, on the two pages both divisions share.
void data_pages(PageRun& run) {
    FhDataPages pages;
    pages.bending_exceeded = bending_exceeded();
    pages.pressures[0] = w(fts::kShellPressureDesign);
    pages.pressures[1] = w(fts::kTubePressureDesign);
    pages.pressures[2] = TS_METAL_TEMP(kShellPressureMin);
    pages.pressures[3] = TS_METAL_TEMP(kTubePressureMin);
    pages.pressure_code = "E00A1300";
    fh_data_page(run.next(), pages);
    run.show("B_MA0046");
    fh_data_page_continued(run.next(), pages);
    run.show("B_MA0073");
}

// The front head of type 25 without a material of its own (a cone on the
// tubesheet): angle, diameter, length and the length it needs.
void front_head_page(PageRun& run) {
    FramePage& p = run.next();
    p.bind("rule").text("W00L18", "ASME VIII-1 UHX-14");
    p.bind("alpha").value("E00L2200", CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, kFloatingConeSlot));
    length(p.bind("Dcone"), CONICAL_CHANNEL_RESULTS(ccr::kConeLength, kFloatingConeSlot));  // d, the cone's diameter
    length(p.bind("L"), CONICAL_CHANNEL_RESULTS(ccr::kQ0, kFloatingConeSlot));           // the cone's length
    length(p.bind("lk"), CONICAL_CHANNEL_RESULTS(ccr::kMinimumLength, kFloatingConeSlot));
    run.show("B_MA0156");
}

// mu* outside the range of the rules, recorded for the tubesheet; the
// component of the findings that follow stays as it was.
void ligament_message() {
    const float mu_star = w(fts::kMuStar);
    if (mu_star > 0.0f && (mu_star > kLigamentHigh || mu_star < kLigamentLow))
        frame_message(W.component, msg::kLigamentOutsideRange, 0, mu_star, 0.0f);
}

// Ligament efficiency and the shell coefficients, then the channel's.
void ligament_pages(PageRun& run) {
    FramePage& p = run.next();
    length(p.bind("Do"), w(fts::kOuterTubeLimit));
    p.bind("mu").value("E00L4400", w(fts::kMu));
    length(p.bind("d*"), w(fts::kDStar));
    p.bind("4Dop").value_unit("E00A2200", w(fts::kLaneLimit), "D00L03");
    lane_area_fields(p, w(fts::kLaneArea));
    length(p.bind("p*"), w(fts::kPStar));
    p.bind("mu*").value("E00L4400", w(fts::kMuStar));
    p.bind("h'g-formula").text("W00L18", W.groove_text.view());
    length(p.bind("h'g"), w(fts::kHgPrime));
    length(p.bind("ao"), w(fts::kAo));
    p.bind("rho_s").value("E00L8800", w(fts::kRhoS));
    p.bind("rho_c").value("E00L8800", w(fts::kRhoC));
    p.bind("xs").value("E00L8800", w(fts::kXs));
    p.bind("xt").value("E00L8800", w(fts::kXt));
    p.bind("beta_s").value("E00L4400", w(fts::kBetaS));
    p.bind("ks").value("E00L0000", w(fts::kKs));
    p.bind("lambda_s").value("E00L0000", w(fts::kLambdaS));
    p.bind("delta_s").value("E00L7700", w(fts::kDeltaS));
    run.show("B_MA0047");

    FramePage& c = run.next();
    // B_MA0155 is the fixed-tubesheet report's form of the same
    // coefficients, with its pass note (one pass here).
    c.bind("beta_c").value("E00L4400", w(fts::kBetaC));
    c.bind("kc").value("E00L0000", w(fts::kKc));
    c.bind("lambda_c").value("E00L0000", w(fts::kLambdaC));
    c.bind("delta_c").value("E00L7700", w(fts::kDeltaC));
    if (W.front_head_page == 1) c.bind("pass").text("W00L01", " ");
    run.show(W.front_head_page == 1 ? "B_MA0155" : "B_MA0163", false);
    if (W.front_head_page != 1) return;
    FramePage& h = run.next();
    const char* const names[] = {"C0", "C1", "C2", "C3", "C4"};
    const int arrays[] = {ccr::kQ1, ccr::kQ2, ccr::kQ3, ccr::kQ4, ccr::kQ5};
    for (int k = 0; k < 5; ++k)
        h.bind(names[k]).value("E00L4400", CONICAL_CHANNEL_RESULTS(arrays[k], kFloatingConeSlot));
    run.show("B_MA0157", false);
}

// Effective elastic constants, Kelvin functions, moment arms and Pe.
void constant_pages(PageRun& run) {
    FramePage& p = run.next();
    p.bind("layout").text("W00L24", bvod_text(kLayoutNameBase + W.layout_text));
    length(p.bind("h"), w(fts::kThickness));
    p.bind("E*/E").value("E00L8800", w(fts::kElasticRatio));
    p.bind("nu*").value("E00L8800", w(fts::kPoissonStar));
    p.bind("h/p").value("E00L8800", w(fts::kHOverP));
    p.bind("mu*").value("E00L8200", w(fts::kMuStar));
    modulus(p.bind("E*"), w(fts::kEStar));
    p.bind("Xa").value("F00L3300", w(fts::kXa));
    run.show("B_MA0164");

    FramePage& k = run.next();
    const std::pair<const char*, int> kelvin[] = {{"psi1", fts::kPsi1Xa}, {"psi2", fts::kPsi2Xa}, {"Za", fts::kZa},
                                                  {"Zd", fts::kZd},       {"Zv", fts::kZv},       {"Zw", fts::kZw},
                                                  {"Zm", fts::kZm}};
    for (const auto& [name, word] : kelvin) k.bind(name).value("E00L8800", w(word));
    k.bind("K").value("F00L3300", w(fts::kK));
    k.bind("F").value("F00L3300", w(fts::kF));
    k.bind("Phi").value("E00L8800", w(fts::kPhi));
    k.bind("Q1").value("E00L8800", w(fts::kQ1));
    run.show("B_MA0049");

    const bool head = W.front_head_page == 1;
    FramePage& m = run.next();
    m.bind("omega_s").value("F00L8800", w(fts::kOmegaS));
    m.bind("omega_s*").value("F00L8800", w(fts::kOmegaSStar));
    if (head) m.bind("Qc").value("E00L7700", CONICAL_CHANNEL_RESULTS(ccr::kQc, kFloatingConeSlot));
    m.bind("omega_c").value("F00L8800", w(fts::kOmegaC));
    m.bind("omega_c*").value("F00L8800", w(fts::kOmegaCStar));
    m.bind("gamma_b-formula").text("W00L14", W.diameter_text.view());
    m.bind("gamma_b").value("F00L8800", w(fts::kGammaB));
    m.bind("Pe-formula").text("W00L23", W.pe_text.view());
    m.bind("Pe").value_unit("E00A2300", w(fts::kEffectivePressure), "D00L28");
    // The P and W forms take the seal's ratio, one for both tubesheets, not
    // the rho_s of the tubesheet's own radii: its radius and the ratio.
    const bool sealed = W.pe_text.view() != W.pe_texts[0].view();
    m.bind("a_seal");
    if (sealed) m.value_unit("E00A8200", w(fts::kSealRadius), "D00L01");
    else m.dash();
    m.bind("rho_seal");
    if (sealed) m.value("F00L8800", w(fts::kSealRatio));
    else m.dash();
    run.show(head ? "B_MA0165" : "B_MA0050");
}

// Radial thermal expansion (item 1610 = 2; not for the stationary
// tubesheet gasketed on both sides), moment terms and Fm.
void moment_pages(PageRun& run) {
    if (W.radial_option == 2 && FLOATING_TUBESHEET_RESULTS.analysed_letter != 'd') {
        FramePage& r = run.next();
        r.bind("T'R-formula").text("W00L24", W.t_prime_text.view());
        temperature(r.bind("T'R"), w(fts::kTStar));
        temperature(r.bind("T's,m"), w(fts::kTsStar));
        temperature(r.bind("T'c,m"), w(fts::kTcStar));
        r.bind("P*s").value_unit("E00A2300", w(fts::kY), "D00L28");  // P*s
        r.bind("P*c").value_unit("E00A2300", w(fts::kX), "D00L28");  // P*c
        run.show("B_MA0051");
    }
    FramePage& q = run.next();
    q.bind("Q2").value("E00L2200", w(fts::kQ2));
    q.bind("Q3").value("E00L4400", w(fts::kQ3));
    run.show("B_MA0052");

    // x is the dimensionless radius of the Kelvin functions (0 to Xa).
    FramePage& f = run.next();
    f.bind("x").value("E00L4400", w(fts::kXOfFmMax));
    const std::pair<const char*, int> terms[] = {{"psi1", fts::kPsi1X}, {"psi2", fts::kPsi2X},     {"Qv", fts::kQvX},
                                                 {"Qm", fts::kQmX},     {"Fm-x", fts::kFmAtMax}, {"Fm", fts::kFmMax}};
    for (const auto& [name, word] : terms) f.bind(name).value("E00L8800", w(word));
    run.show("B_MA0053");
}

// Items 1-5 of the bending pages: sigma against its allowable; returns the
// check's outcome for the page's legend.
CheckOutcome bending_items(FramePage& p) {
    const float sigma = w(fts::kBendingStress);
    const CheckOutcome check = bending_check();
    stress(p.bind("sigma"), sigma);
    p.bind("allowable").text("W00L14", W.allowable_text.view());
    stress(p.bind("|sigma|"), std::fabs(sigma));
    p.bind("sigma-relation").check_relation(check);
    stress(p.bind("sigma-allow"), w(fts::kBendingAllowable));
    p.bind("sigma-mark").check_mark(check);
    check_text(p.bind("bending-note"), check == CheckOutcome::kFailed, kBendingExceeded, "W00L80");
    return check;
}

// The stationary tubesheet: bending and shear.
void bending_shear_page(PageRun& run) {
    FramePage& p = run.next();
    const CheckOutcome bending = bending_items(p);
    p.bind("Ap").value_unit("E00A2200", W.layout_area, "D00L03");
    length(p.bind("Cp"), W.layout_length);
    length(p.bind("DL"), W.layout_dl);
    p.bind("|Pe|").value_unit("E00A2300", std::fabs(w(fts::kEffectivePressure)), "D00L28");
    length(p.bind("Do"), w(fts::kOuterTubeLimit));
    p.bind("limit").value_unit("E00A2300", w(fts::kShearThreshold), "D00L28");
    length(p.bind("D"), W.shear_diameter);
    stress(p.bind("S"), w(fts::kTubesheetAllowableCase));
    // Without a yield strength the shear allowable is 0.8 S alone. The Sy
    // the analysis took for the stored case's group (the operating cases'
    // at their temperature), else the material record's.
    const FloatingShearOperands& taken =
        FLOATING_TUBESHEET_RESULTS.shear_operands(1, whole_number(w(fts::kGoverningCase)) > 4 ? 2 : 1);
    const float yield = taken.S > 0.0f ? taken.Sy : MATERIAL_RECORDS.tubesheet_yield(1);
    value_or_dash(p.bind("Sy"), yield > 0.0f, "E00A0200", yield, "D00L48");
    stress(p.bind("tau_max"), w(fts::kShearAllowable));
    const CheckOutcome shear = fh_shear_check(p, {"shear-note", "tau-relation", "tau-allow", "tau-mark"});
    p.bind("legend").check_legend({bending, shear}, kBendingShearLegend);
    run.show("B_MA0057");
}

// Axial tube stresses at the two extremes of the tube force coefficient.
void tube_stress_page(PageRun& run) {
    FramePage& p = run.next();
    bind_marks(p, "paragraph", 5, "E00L1100", W.constant_a);
    p.bind("Ft,min").value("E00L8800", w(fts::kFqMin));
    p.bind("Ft,max").value("E00L8800", w(fts::kFqMax));
    stress(p.bind("sigma_t,1"), w(fts::kTubeStress1));
    stress(p.bind("sigma_t,2"), w(fts::kTubeStress2));
    stress(p.bind("sigma_t"), w(fts::kLargestTubeStress));
    // St in the design cases, 2 St in the operating ones.
    p.bind("St-symbol").text("W00L04", w(fts::kTubeStressFactor) > 1.0f ? "2 St" : "St");
    stress(p.bind("St"), w(fts::kTubeAllowable));
    check_or_blank(p.bind("exceeded"), w(fts::kLargestTubeStress) > w(fts::kTubeAllowable), kTubeExceeded, "W00L80");
    p.bind("pass").text("W00L01", " ");  // the pass note of the fixed-tubesheet report: one pass here
    run.show("B_MA0134");
}

void joint_page(PageRun& run) {
    const FhJointLimits limits = fh_joint_limits();
    FramePage& p = run.next();
    p.bind("paragraph").value("E00L1100", W.constant_a);
    p.value("E00L1100", W.constant_a);
    force(p.bind("Wt"), w(fts::kTubeLoadCopy));
    p.bind("paragraph").value("E00L1100", W.constant_a);
    const float weld = ZARR28(comp::kBaffles);
    value_or_dash(p.bind("Lw"), weld > 0.0f, "E00A0000", weld, "D00L33");
    value_or_dash(p.bind("Lj"), limits.user > 0.0f, "E00A0000", limits.user, "D00L33");
    value_or_dash(p.bind("Le"), limits.first_table > 0.0f, "E00A0000", limits.first_table, "D00L33");
    value_or_dash(p.bind("Let"), limits.second_table > 0.0f, "E00A0000", limits.second_table, "D00L33");
    value_or_dash(p.bind("Lmax"), limits.governing > 0.0f, "E00A0000", limits.governing, "D00L33");
    const CheckOutcome joint = allowable_check(w(fts::kTubeLoadCopy), limits.governing);
    force(p.bind("Wt"), w(fts::kTubeLoadCopy));
    p.bind("relation").check_relation(joint);
    value_or_dash(p.bind("Lmax"), limits.governing > 0.0f, "E00A0000", limits.governing, "D00L33");
    p.bind("mark").check_mark(joint);
    p.bind("legend").check_legend({joint}, kJointLoadLegend);
    run.show("B_MA0144");
}

// Tube buckling: the span, its factor and k l the analysis formed Ft with
// (at the thickness it analysed), then the most compressive tube stress
// against the allowable buckling stress Stb the analysis applied (word 122:
// of the two forms only the one that applies belongs to this case).
void buckling_pages(PageRun& run) {
    FramePage& p = run.next();
    length(p.bind("l"), w(fts::kUnsupportedSpan));
    p.bind("k").value("E00L2200", w(fts::kSpanFactor));
    length(p.bind("kl"), w(fts::kTubeBucklingSpan));
    length(p.bind("rt"), w(fts::kRt));
    p.bind("Ft").value("E00L8800", w(fts::kSlenderness));
    p.bind("Ct").value("E00L2200", w(fts::kCt));  // Ct to two decimals
    p.bind("Fs").value("E00L8800", w(fts::kFs));
    run.show("B_MA0058");

    FramePage& b = run.next();
    const float elastic = w(fts::kFtElastic), inelastic = w(fts::kFtInelastic);
    const float allowable = w(fts::kFtMax), compressive = w(fts::kNegativeTubeStress);
    b.bind("paragraph").value("E00L1100", W.constant_a);
    value_or_dash(b.bind("Stb-euler"), elastic != 0.0f, "E00A0200", elastic, "D00L48");
    value_or_dash(b.bind("Stb-johnson"), inelastic != 0.0f, "E00A0200", inelastic, "D00L48");
    b.bind("paragraph").value("E00L1100", W.constant_a);
    stress(b.bind("sigma-t-min"), compressive);
    // No Stb (no compressed tube, or no check made): nothing to compare.
    const CheckOutcome buckling = compressive_check(compressive, allowable);
    stress(b.bind("abs-sigma"), std::fabs(compressive));
    b.bind("relation").check_relation(buckling);
    value_or_dash(b.bind("Stb"), allowable > 0.0f, "E00A0200", allowable, "D00L48");
    b.bind("mark").check_mark(buckling);
    check_or_blank(b.bind("exceeded"), buckling == CheckOutcome::kFailed, kTubeExceeded, "W00L80");
    b.bind("legend").check_legend({buckling}, kBucklingLegend);
    run.show("B_MA0143");
}

// The allowable text of a shell or channel total stress: 2 Sy where the
// yield strength set the limit, 3 S after the elastic-plastic step, else
// 1.5 S; item 1656 = 2 keeps 1.5 S.
//   keys: the equation keys of "2*Sy", "3*S", "1.5*S" and of the item-1656 "1.5*S"
std::string allowable_text(float yield_limit, float factor, const std::string_view (&keys)[4]) {
    std::string text;
    if (yield_limit == 2.0f)
        text = formula_text("2*Sy", keys[0], 14);
    else if (factor < 1.0f)
        text = formula_text("3*S", keys[1], 14);
    else
        text = formula_text("1.5*S", keys[2], 14);
    if (RAW_INPUT(in::kElasticPlasticOption2) == 2.0f) text = formula_text("1.5*S", keys[3], 14);
    return text;
}

void shell_page(PageRun& run) {
    static constexpr std::string_view kKeys[4] = {"EQUATION00214", "EQUATION00216", "EQUATION00215",
                                                  "EQUATION00217"};
    const std::string text =
        allowable_text(w(fts::kShellSpsFromYield), w(fts::kShellFactor), kKeys);
    const float total = w(fts::kShellStress);
    FramePage& p = run.next();
    stress(p.bind("sigma_s,m"), w(fts::kShellMembrane));
    stress(p.bind("sigma_s,b"), w(fts::kShellBending));
    stress(p.bind("sigma_s"), total);
    p.bind("allowable").text("W00L14", text);
    const CheckOutcome check = allowable_check(std::fabs(total), w(fts::kShellAllowable));
    stress(p.bind("|sigma_s|"), total);
    p.bind("relation").check_relation(check);
    stress(p.bind("allow"), w(fts::kShellAllowable));
    p.bind("mark").check_mark(check);
    check_or_blank(p.bind("note"), check == CheckOutcome::kFailed, kShellExceeded, "W00L79");
    p.bind("legend").check_legend({check}, kShellLegend);
    p.bind("pass").text("W00L79", fh_wall_pass_line(false, w(fts::kShellFactor), w(fts::kShellModulusStar)));
    run.show("B_MA0059");
}

void channel_page(PageRun& run) {
    const float total = w(fts::kChannelStress);
    FramePage& p = run.next();
    if (W.radial_option == 2) {
        stress(p.bind("sigma_c,m"), w(fts::kChannelMembrane));
        stress(p.bind("sigma_c,b"), w(fts::kChannelBending));
        stress(p.bind("sigma_c"), total);
        p.bind("k").value("E00L8800", w(fts::kShellChannelLimitFactor));
        const CheckOutcome check = allowable_check(std::fabs(total), w(fts::kChannelAllowable));
        stress(p.bind("|sigma_c|"), total);
        p.bind("relation").check_relation(check);
        stress(p.bind("allow"), w(fts::kChannelAllowable));
        p.bind("mark").check_mark(check);
        p.bind("legend").check_legend({check}, kChannelLegend);
        p.bind("pass").text("W00L79", fh_wall_pass_line(true, w(fts::kChannelFactor), w(fts::kChannelModulusStar)));
        run.show("B_MA0061");
        return;
    }
    // B_MA0158 is the fixed-tubesheet report's form of the same stresses,
    // under names of its own and with its pass note.
    const bool fixed_form = W.front_head_page == 1;
    const auto field = [&p, fixed_form](const char* name, const char* fixed_name) -> FramePage& {
        return p.bind(fixed_form ? fixed_name : name);
    };
    stress(field("sigma_c,m", "sigma-cm"), w(fts::kChannelMembrane));
    stress(field("sigma_c,b", "sigma-cb"), w(fts::kChannelBending));
    stress(field("sigma_c", "total"), total);
    static constexpr std::string_view kKeys[4] = {"EQUATION00218", "EQUATION00220", "EQUATION00219",
                                                  "EQUATION00221"};
    field("allowable", "formula")
        .text("W00L14", allowable_text(w(fts::kChannelSpsFromYield), w(fts::kChannelFactor), kKeys));
    stress(field("|sigma_c|", "abs-total"), total);
    // The allowable of the controlling case; without one (no case gave a
    // required thickness) case 1.
    std::int64_t load_case = whole_number(w(fts::kGoverningCase));
    if (load_case < 1 || load_case > kFloatingCases) load_case = 1;
    const float allowable = FTR(ftr::kChannelAllowable, W.controlling_combination, W.tubesheet, load_case);
    const CheckOutcome check = allowable_check(std::fabs(total), allowable);
    field("relation", "relation").check_relation(check);
    stress(field("allow", "allowable"), allowable);
    field("mark", "mark").check_mark(check);
    check_or_blank(field("note", "exceeded"), check == CheckOutcome::kFailed, kChannelExceeded, "W00L79");
    field("legend", "legend").check_legend({check}, kChannelLegend);
    p.bind("pass").text("W00L79", fh_wall_pass_line(true, w(fts::kChannelFactor), w(fts::kChannelModulusStar)));
    run.show(W.front_head_page == 1 ? "B_MA0158" : "B_MA0060");
}

}  // namespace

void fh_div1_calculation_pages() {
    PageRun run;
    data_pages(run);
    if (W.front_head_page == 1) front_head_page(run);
    run.settle();
    ligament_message();
    ligament_pages(run);
    constant_pages(run);
    moment_pages(run);
    if (front()) {
        bending_shear_page(run);
        tube_stress_page(run);
        joint_page(run);
        buckling_pages(run);
    } else {
        FramePage& p = run.next();
        const CheckOutcome bending = bending_items(p);
        p.bind("legend").check_legend({bending}, kBendingLegend);
        run.show("B_MA0062");
    }
    if (w(fts::kShellStress) != 0.0f) shell_page(run);
    if (w(fts::kChannelStress) != 0.0f) channel_page(run);
}
