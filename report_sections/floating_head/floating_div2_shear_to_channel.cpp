// The Division 2 shear, tube, joint, buckling, shell and channel pages of a
// floating-head tubesheet (ASME VIII-2 4.18), in the controlling loading
// case, after the bending pages: the shear stress (B_RL0084 within the Pe
// limit, B_RL0085 above it), the tube force coefficients and tube stresses
// (B_RL0086-B_RL0089), the tube-to-tubesheet joint load against its limits
// (B_RL0090), the tube buckling check (B_RL0091-B_RL0096), the shell
// stresses (B_RL0097) and the channel stresses (B_RL0098). Values as the
// analysis stored them; the pages form only magnitudes, the buckling factor
// expression and the joint-load limits.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/tube_joint.h"
#include "common/vocabularies.h"
#include "common/whole_number.h"
#include "report/field_formatter.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "common/check_outcome.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr std::int64_t kTubeExceeded = 70;  // B_BVOS record of the tube-stress note

float w(int word) { return COMPONENT_WORKAREA(word); }
using namespace fh2;  // the helpers the Division 2 pages share

// A page without fields: its stream is started and left empty.
void show_empty(std::string_view key) {
    compose_line(kPageStreamUnit, "5", {{PAGE_STREAM, 0}});
    B_FORM(W.destination.view(), key, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
}

void pressure(FramePage& page, float value) { page.value("E00L13000", value); }
void stress(FramePage& page, float value) { page.value_unit("E00A0200", value, "D00L48"); }
void length(FramePage& page, float value) { page.value_unit("E00A8200", value, "D00L01"); }
void force(FramePage& page, float value) { page.value_unit("E00A0000", value, "D00L33"); }
// A force with its unit, or "-" when there is none.
void force_or_dash(FramePage& page, bool shown, float value) {
    if (shown)
        force(page, value);
    else
        page.dash();
}
// A coefficient, or "-" when it is not positive.
void factor_or_dash(FramePage& page, float value) {
    if (value > 0.0f)
        page.value("E00L8800", value);
    else
        page.dash();
}
// The tube-stress note of B_BVOS when `exceeded`, else the blank field.
void tube_note(FramePage& page, bool exceeded) {
    if (exceeded)
        page.text("W00L80", bvos_text(kTubeExceeded));
    else
        page.literal("B01");
}
// A check page of the tubes: the two tube stresses, the stress the check
// takes, then the compared value against the limit with the check's mark,
// note and legend.
struct TubeCheck {
    float sigma_1, sigma_2, checked, compared;
    CheckOutcome outcome;
    float limit;
};
void tube_check_page(const TubeCheck& c, std::string_view legend, std::string_view key) {
    FramePage check;
    check.bind("sigma-t1").value("E00L0200", c.sigma_1);
    check.bind("sigma-t2").value("E00L0200", c.sigma_2);
    stress(check.bind("sigma-t"), c.checked);
    stress(check.bind("compared"), c.compared);
    check.bind("relation").check_relation(c.outcome);
    stress(check.bind("limit"), c.limit);
    check.bind("mark").check_mark(c.outcome);
    tube_note(check.bind("note"), c.outcome == CheckOutcome::kFailed);
    check.bind("legend").check_legend({c.outcome}, legend);
    show(check, key);
}
// A wall thickness inside a formula: up to four decimals like every other
// length of these pages (one decimal would show a 0.4375 in wall as 0.4).
void wall(FramePage& page, float value) { page.value("E00L8200", value); }

// 6. The shear stress: the operands of the shear diameter and the Pe
// limit, then tau with Do (abs(Pe) within the limit, B_RL0084) or with DL
// (B_RL0085), and its check. The note tells that DL was taken by the
// input (item 89 = 2).
void shear_pages() {
    heading();
    const float pe = w(fts::kEffectivePressure), abs_pe = std::fabs(pe), limit = w(fts::kShearThreshold);
    const float mu = w(fts::kMu), h = w(fts::kThickness);
    FramePage page;
    page.bind("Ap").value_unit("E00A2200", W.layout_area, "D00L03");
    length(page.bind("Cp"), W.layout_length);
    length(page.bind("DL"), W.layout_dl);
    length(page.bind("Do"), w(fts::kOuterTubeLimit));
    length(page.bind("D"), W.shear_diameter);
    bind_marks(page, "mu", 2, "E00L4400", mu);
    page.bind("|Pe|").value_unit("E00A2300", abs_pe, "D00L28");
    page.bind("limit").value_unit("E00A2300", limit, "D00L28");
    // Equal to the limit is within it.
    const bool within = !(abs_pe > limit);
    if (within) {
        page.bind("ao").value("E00L8200", w(fts::kAo));
    } else {
        page.bind("Ap").value("E00L2200", W.layout_area);
        page.bind("Cp").value("E00L8200", W.layout_length);
    }
    page.bind("h").value("E00L8200", h);
    page.bind("Pe").value("E00L2300", pe);
    const CheckOutcome shear = fh_shear_check(page, {"note", "relation", "allow", "mark"});
    page.bind("legend").check_legend({shear}, kShearLegend);
    show(page, within ? "B_RL0084" : "B_RL0085");
}

// One tube stress of B_RL0087 (Pe not 0) or B_RL0088 (Pe 0, Q2 and ao in
// place of Pe) with the force coefficient `ft`.
void tube_stress_group(FramePage& page, float ft, float sigma, bool pe_zero) {
    const float xs = w(fts::kXs), xt = w(fts::kXt);
    pressure(page.bind("Ps"), W.controlling_ps);
    page.bind("xs").value("E00L8800", xs);
    pressure(page.bind("Pt"), W.controlling_pt);
    page.bind("xt").value("E00L8800", xt);
    if (pe_zero) {
        page.bind("Q2").value("E00L2200", w(fts::kQ2));
        page.bind("ao").value("E00L8200", w(fts::kAo));
    } else {
        page.bind("Pe").value("E00L2300", w(fts::kEffectivePressure));
    }
    page.bind("Ft").value("E00L8800", ft);
    page.bind("xt").value("E00L8800", xt);
    page.bind("xs").value("E00L8800", xs);
    stress(page.bind("sigma"), sigma);
}

// 7. The tube force coefficients, the two tube stresses and the largest
// against the tube allowable (equal passes).
void tube_pages() {
    heading();
    const float ft_min = w(fts::kFqMin), ft_max = w(fts::kFqMax);
    const float sigma_1 = w(fts::kTubeStress1), sigma_2 = w(fts::kTubeStress2);
    FramePage coefficients;
    coefficients.bind("Ft,min").value("E00L8800", ft_min);
    coefficients.bind("Ft,max").value("E00L8800", ft_max);
    show(coefficients, "B_RL0086");
    count_step();

    const bool pe_zero = w(fts::kEffectivePressure) == 0.0f;
    FramePage stresses;
    tube_stress_group(stresses, ft_min, sigma_1, pe_zero);
    tube_stress_group(stresses, ft_max, sigma_2, pe_zero);
    show(stresses, pe_zero ? "B_RL0088" : "B_RL0087");
    count_step();

    const float largest = w(fts::kLargestTubeStress), allowable = w(fts::kTubeAllowable);
    tube_check_page({sigma_1, sigma_2, largest, largest, allowable_check(largest, allowable), allowable},
                    kTubeStressLegend, "B_RL0089");
}

// 8. The tube-to-tubesheet joint load Wt against its limits.
void joint_page() {
    const FhJointLimits limits = fh_joint_limits();
    W.controlling_column = limits.load_case;
    count_step();
    const float tt = w(fts::kTubeWall), load = w(fts::kTubeLoadCopy);
    // Without a table limit and a user limit nothing limits the load.
    const bool governs = limits.governing > 0.0f;
    FramePage page;
    page.bind("sigma-t").value("E00L0200", w(fts::kLargestTubeStress));
    page.bind("dt").value("E00L8200", w(fts::kTubeDiameter));
    page.bind("tt").value("E00L8200", tt);
    page.bind("tt").value("E00L8200", tt);
    force(page.bind("Wt"), load);
    const float weld = ZARR28(comp::kBaffles);
    force_or_dash(page.bind("Lw"), weld > 0.0f, weld);
    force_or_dash(page.bind("Lj"), limits.user > 0.0f, limits.user);
    force_or_dash(page.bind("Le"), limits.first_table > 0.0f, limits.first_table);
    force_or_dash(page.bind("Let"), limits.second_table > 0.0f, limits.second_table);
    force_or_dash(page.bind("Lmax"), governs, limits.governing);
    const CheckOutcome joint = allowable_check(load, governs ? limits.governing : 0.0f);
    force(page.bind("Wt"), load);
    page.bind("relation").check_relation(joint);
    force_or_dash(page.bind("Lmax"), governs, limits.governing);
    page.bind("mark").check_mark(joint);
    page.bind("legend").check_legend({joint}, kJointLoadLegend);
    show(page, "B_RL0090");
}

// 9. Tube buckling, unless both tube stresses are tensile: the span, its
// factor and k l the analysis formed Ft with (at the thickness it analysed,
// not the bundle's words, which the overall dimensions leave at the front
// tubesheet's built thickness), the slenderness, the factor of safety Fs, the allowable compressive stress of
// the form that applies (elastic when Ct is not above Ft), and the most
// compressive tube stress against the Stb the analysis applied (word
// kFtMax: of the two forms only the one that applies belongs to this case;
// the other may hold an earlier case's value).
void buckling_pages() {
    const float sigma_1 = w(fts::kTubeStress1), sigma_2 = w(fts::kTubeStress2);
    if (sigma_1 > 0.0f && sigma_2 > 0.0f) return;
    const float dt = w(fts::kTubeDiameter), tt = w(fts::kTubeWall);
    const float k = w(fts::kSpanFactor), span = w(fts::kUnsupportedSpan), kl = w(fts::kTubeBucklingSpan);
    const float rt = w(fts::kRt), ft = w(fts::kSlenderness), ct = w(fts::kCt);
    const float et = w(fts::kTubeModulusCase), yield = w(fts::kTubeYield), fs = w(fts::kFs);
    const float st = w(fts::kTubeAllowableCase);

    count_step();
    FramePage slender;
    slender.bind("k").value("E00L2200", k);
    length(slender.bind("l"), span);
    slender.bind("k").value("E00L2200", k);
    slender.bind("l").value("E00L8200", span);
    length(slender.bind("kl"), kl);
    slender.bind("dt").value("E00L8200", dt);
    slender.bind("dt").value("E00L8200", dt);
    slender.bind("tt").value("E00L8200", tt);
    length(slender.bind("rt"), rt);
    slender.bind("kl").value("E00L8200", kl);
    slender.bind("rt").value("E00L8200", rt);
    slender.bind("Ft").value("E00L8800", ft);
    slender.bind("Et").value("E00L0000", printed_modulus(et));
    slender.bind("Sy,t").value("E00L0200", yield);
    slender.bind("Ct").value("E00L2200", ct);  // Ct to two decimals
    show(slender, "B_RL0091");

    count_step();
    if (w(fts::kEffectivePressure) != 0.0f) {
        const float zd = w(fts::kZd), q3 = w(fts::kQ3), zw = w(fts::kZw), xa = w(fts::kXa);
        const float xa4 = xa * xa * xa * xa;
        const float expression = 3.25f - 0.25f * (zd + q3 * zw) * xa4;
        FramePage safety;
        safety.bind("Zd").significant("E00L4400", zd, 4);
        safety.bind("Q3").value("E00L4400", q3);
        safety.bind("Zw").significant("E00L4400", zw, 4);
        safety.bind("Xa").value("F00L3300", xa);
        safety.bind("expression").value("E00L8800", expression);
        factor_or_dash(safety.bind("Fs"), fs);
        show(safety, "B_RL0092");
    } else {
        show_empty("B_RL0093");
    }

    count_step();
    FramePage form;
    // Equal is the elastic form.
    const bool elastic = !(ct > ft);
    if (elastic) {
        form.bind("Et").value("E00L0000", printed_modulus(et));
    } else {
        form.bind("Sy,t").value("E00L0200", yield);
    }
    form.bind("Fs").value("E00L8800", fs);
    form.bind("Ft").value("E00L8800", ft);
    if (!elastic) form.bind("Ct").value("E00L8800", ct);
    form.bind("St").value("E00L0200", st);
    const float stb_form = w(elastic ? fts::kFtElastic : fts::kFtInelastic);
    form.bind("Stb");
    if (stb_form != 0.0f)
        stress(form, stb_form);
    else
        form.dash();
    show(form, elastic ? "B_RL0094" : "B_RL0095");

    count_step();
    const float compressive = w(fts::kNegativeTubeStress), stb = w(fts::kFtMax);
    tube_check_page({sigma_1, sigma_2, compressive, std::fabs(compressive), compressive_check(compressive, stb), stb},
                    kBucklingLegend, "B_RL0096");
}

// The bending stress of the shell or the channel at the tubesheet: the
// edge-moment term shared by both pages, after the side's coefficients.
void edge_moment_terms(FramePage& page, float beta) {
    page.bind("nu*").value("E00L8800", w(fts::kPoissonStar));
    page.bind("E*").value("E00L0000", printed_modulus(w(fts::kEStar)));
    bind_marks(page, "ao", 2, "E00L8200", w(fts::kAo));
    bind_marks(page, "h", 2, "E00L8200", w(fts::kThickness));
    page.bind("beta").value("E00L4400", beta);
    page.bind("Pe").value("E00L2300", w(fts::kEffectivePressure));
    page.bind("Zv").significant("E00L4400", w(fts::kZv), 4);
    page.bind("Zm").significant("E00L4400", w(fts::kZm), 4);
    page.significant("E00L4400", w(fts::kZm), 4);
    page.bind("Q1").significant("E00L4400", w(fts::kQ1), 4);
    page.bind("Q2").value("E00L2200", w(fts::kQ2));
}

// The operands of a wall's membrane, bending and total stresses, laid alike
// on the shell and the channel page; the pressure of the edge-moment terms
// is the wall's own side's.
struct WallStress {
    float area, diameter, thickness, membrane, stiffness, beta, delta, side_pressure, bending, total;
};
void wall_stress_fields(FramePage& page, const WallStress& s) {
    pressure(page.bind("Pt"), W.controlling_pt);
    page.bind("a").value("E00L8200", s.area);
    page.bind("D").value("E00L8200", s.diameter);
    wall(page.bind("t"), s.thickness);
    wall(page.bind("t"), s.thickness);
    stress(page.bind("sigma_m"), s.membrane);
    page.bind("k").value("E00L0000", s.stiffness);
    wall(page.bind("t"), s.thickness);
    page.bind("beta").value("E00L4400", s.beta);
    small_value(page.bind("delta"), "E00L7700", s.delta);
    pressure(page.bind("P"), s.side_pressure);
    edge_moment_terms(page, s.beta);
    stress(page.bind("sigma_b"), s.bending);
    page.bind("sigma_m").value("E00L0200", s.membrane);
    page.bind("sigma_b").value("E00L0200", s.bending);
    stress(page.bind("sigma"), s.total);
}

// The wall's total stress against the allowable of the governing case, as
// the stress table's column of that case shows it. A design case whose
// elastic-plastic factor moved from 1 was analysed with the wall's modulus
// reduced and checked against SPS: the label says so, and the note gives the
// factor with the elastic bending stress it came from.
struct WallCheck {
    int allowable_array, factor_array, elastic_bending_array, limit_array, modulus_star_array;
    std::string_view wall_name, allowable_name, sps_name, factor_name;
    bool channel;
};
void wall_check(FramePage& page, float total, const WallCheck& wc) {
    std::int64_t k = whole_number(w(fts::kGoverningCase));
    if (k < 1 || k > kFloatingCases) k = 1;
    const std::int64_t s = W.tubesheet == 2 ? 2 : 1;
    const std::int64_t c = W.controlling_combination;
    const float factor = FTR(wc.factor_array, c, s, k);
    const bool plastic = k <= 4 && factor != 1.0f;
    const float allowable = FTR(wc.allowable_array, c, s, k);
    const CheckOutcome check = allowable_check(std::fabs(total), allowable);
    stress(page.bind("abs"), std::fabs(total));
    page.bind("case").value("E00L0000", static_cast<float>(k));
    page.bind("relation").check_relation(check);
    page.bind("label").text("W00L11", plastic ? wc.sps_name : wc.allowable_name);
    stress(page.bind("allow"), allowable);
    page.bind("mark").check_mark(check);
    std::string note = " ";
    const auto text = [](std::string_view code, float v) {
        std::string t = format_report_real(code, v, report_unit_mode(), 0);
        t.erase(0, t.find_first_not_of(' '));
        return t;
    };
    if (check == CheckOutcome::kFailed)
        note = "* |" + std::string(wc.wall_name) + "| above its allowable";
    else if (plastic)
        note = std::string(wc.factor_name) + " " + text("E00L4400", factor) + " = 1.4 - 0.4 x " +
               text("E00L0200", std::fabs(FTR(wc.elastic_bending_array, c, s, k))) + " / " +
               text("E00L0200", FTR(wc.limit_array, c, s, k)) + ": elastic |" + std::string(wc.wall_name) +
               ",b| / S*";
    page.bind("legend").text("W00L79", note.size() > 79 ? note.substr(0, 79) : note);
    page.bind("pass").text("W00L79", fh_wall_pass_line(wc.channel, factor, FTR(wc.modulus_star_array, c, s, k)));
}

// The shell stresses of the letters a, b and c.
void shell_page() {
    const float ts = w(fts::kShellThickness), ds = w(fts::kShellDiameter), beta = w(fts::kBetaS);
    FramePage page;
    page.bind("ao").value("E00L8200", w(fts::kAo));
    page.bind("Pe").value("E00L2300", w(fts::kEffectivePressure));
    page.bind("rho_s").value("E00L8800", w(fts::kRhoS));
    pressure(page.bind("Ps"), W.controlling_ps);
    pressure(page.bind("Pt"), W.controlling_pt);
    page.bind("D").value("E00L8200", ds);
    wall(page.bind("t"), ts);
    wall(page.bind("t"), ts);
    wall_stress_fields(page, {w(fts::kAs), ds, ts, w(fts::kShellMembrane), w(fts::kKs), beta, w(fts::kDeltaS),
                              W.controlling_ps, w(fts::kShellBending), w(fts::kShellStress)});
    wall_check(page, w(fts::kShellStress),
               {ftr::kShellAllowable, ftr::kShellFactor, ftr::kShellBendingElastic, ftr::kShellLimitYield,
                ftr::kShellModulusStar, "sigma s", "sigma s,all", "SPS,s", "fact_s", false});
    show(page, "B_RL0097");
}

// The channel stresses of the letters a, e, f and A.
void channel_page() {
    FramePage page;
    wall_stress_fields(page, {w(fts::kAc), w(fts::kChannelDiameter), w(fts::kChannelThickness),
                              w(fts::kChannelMembrane), w(fts::kKc), w(fts::kBetaC), w(fts::kDeltaC),
                              W.controlling_pt, w(fts::kChannelBending), w(fts::kChannelStress)});
    wall_check(page, w(fts::kChannelStress),
               {ftr::kChannelAllowable, ftr::kChannelFactor, ftr::kChannelBendingElastic, ftr::kChannelLimitYield,
                ftr::kChannelModulusStar, "sigma c", "sigma c,all", "SPS,c", "fact_c", true});
    show(page, "B_RL0098");
}

// 10. The shell and channel stresses by the letter; a letter with neither
// leaves the heading alone.
void shell_channel_pages() {
    heading();
    if (letter_in("abc")) shell_page();
    count_step();
    if (letter_in("aefA")) channel_page();
}

}  // namespace

void fh_div2_shear_to_channel_pages() {
    // The floating tubesheet integral with its head has no tube, joint or
    // buckling pages (the front tubesheet's show the tubes); its analysis
    // checks the ligament shear, which its page shows.
    shear_pages();
    if (letter() != 'A') {
        tube_pages();
        joint_page();
        buckling_pages();
    }
    shell_channel_pages();
}
