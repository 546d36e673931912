// Steps 9 to 11 of the 4.18 calculation of the governing case, as the
// analysis stored them: the tube-to-tubesheet joint load against the least of
// its allowable loads, the tube buckling check, and the shell (and, for a
// channel integral with the tubesheet, the channel) stresses at the junction
// against their allowables; a component break ends the calculation pages.
// The pages print stored values in the run's units; the report works out
// only the allowable joint load, the magnitude of the most compressive tube
// stress and the larger of the two buckling allowables.
//
// The shell and channel formulas show the diameters and thicknesses of the
// data set printed (words 24, 22, 25 and 23), from which the analysis formed
// the stresses, not the corroded ones of words 247, 253, 248 and 254, which
// would show other operands than the result in the uncorroded set or beside
// a shell band.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/tube_joint.h"
#include "common/whole_number.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/shell_overstress_lines.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// The allowable load of the tube-to-tubesheet weld, as the weld sizing
// leaves it in array 27 of COMPONENT_MASTER.
constexpr int kWeldLoadSlot = 39;
// The mark of a compressed tube beyond its buckling allowable: the
// 80-character text 70 of B_BVOS.
constexpr std::int64_t kTubeOverAllowable = 70;
constexpr const char* kTotalStressLegend = "* total stress above its allowable";
// Load-case positions 1-4 are the design cases: they take the joint strength
// unfactored (the tables' load multiplier is 1 there), the operating ones
// the factored strength; positions 1-4 are also the design cases of the page
// keys.
constexpr std::int64_t kJointDesignPositions = 4;
constexpr float kShellDesignPositions = 3.0f;
constexpr std::int64_t kFirstKeyPositions = 4;

float w(int word) { return COMPONENT_WORKAREA(word); }

// The page-pair counter before a page: it counts on and starts again at 2,
// without a heading of its own.
void count_page() {
    W.page_counter += 1;
    if (W.page_counter >= 2) W.page_counter = 0;
}

void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }
void length(FramePage& page, float v) { page.value("E00L8200", v); }
void ratio(FramePage& page, float v) { page.value("E00L8800", v); }
void stress(FramePage& page, float v) { page.value_unit("E00A0200", v, "D00L48"); }
void force(FramePage& page, float v) { page.value_unit("E00A0000", v, "D00L33"); }
void pressure(FramePage& page, float v) { page.value("E00L13000", v); }
// A force and its unit, or "-" when `shown` is false.
void force_or_dash(FramePage& page, bool shown, float v) {
    if (shown) force(page, v);
    else page.dash();
}
void stress_or_dash(FramePage& page, float v) {
    if (v != 0.0f) stress(page, v);
    else page.dash();
}

// The second key of a page pair for a governing operating case (positions 5
// to 13), the first for a design case or none.
std::string_view case_key(std::string_view design, std::string_view operating) {
    return W.governing_position > kFirstKeyPositions ? operating : design;
}

// ---- the joint load ----

struct JointCandidates {
    float weld = 0.0f;          // L1, the weld's allowable load
    float strength = 0.0f;      // L2, the joint strength of the tube-joint option
    float first = 0.0f;         // L3, expanded joint, efficiency without test
    float second = 0.0f;        // L4, the same with test
    bool tables = false;        // the joint type names a column of the tables
    bool any = false;           // some candidate is positive
    float allowable = 0.0f;     // Lmax, the least positive candidate
};

// The four candidate allowable loads of the joint at the governing position
// and the least of them. Only a positive candidate is an allowable load: a
// candidate of 0 does not apply, and a negative one is no load a joint
// carries; with none positive there is no allowable load. A joint type
// outside 1-10 has no column of the expanded-joint tables.
JointCandidates joint_candidates() {
    JointCandidates c;
    std::int64_t position = whole_number(w(uxr::kGovCase));
    if (position == 0) position = 1;
    c.weld = ZARR28(kWeldLoadSlot);
    const JointLoadLimits limits = joint_load_limits(position, kJointDesignPositions);
    c.strength = limits.user;
    c.tables = limits.tabled;
    c.first = limits.first_table;
    c.second = limits.second_table;

    for (float candidate : {c.weld, c.strength, c.first, c.second}) {
        if (!(candidate > 0.0f)) continue;
        c.allowable = c.any ? std::min(c.allowable, candidate) : candidate;
        c.any = true;
    }
    return c;
}

// Wt = sigma-t,max pi tt (dt - tt) against Lmax.
void joint_load_page(FramePage& page) {
    count_page();
    const JointCandidates c = joint_candidates();
    page.bind("sigma-t,max").value("E00L0200", w(uxr::kSigmaTAbsMax));
    length(page.bind("dt"), w(uxr::kTubeOd));
    length(page.bind("tt"), w(uxr::kTubeWall));
    length(page.bind("tt"), w(uxr::kTubeWall));
    force(page.bind("Wt"), w(uxr::kWtMaxCopy));
    force_or_dash(page.bind("L1"), c.weld > 0.0f, c.weld);
    force_or_dash(page.bind("L2"), c.strength > 0.0f, c.strength);
    force_or_dash(page.bind("L3"), c.first > 0.0f, c.first);
    force_or_dash(page.bind("L4"), c.second > 0.0f, c.second);
    force_or_dash(page.bind("Lmax"), c.any, c.allowable);
    const CheckOutcome joint = allowable_check(w(uxr::kWtMaxCopy), c.any ? c.allowable : 0.0f);
    force(page.bind("Wt"), w(uxr::kWtMaxCopy));
    page.bind("relation").check_relation(joint);
    force_or_dash(page.bind("Lmax"), c.any, c.allowable);
    page.bind("mark").check_mark(joint);
    page.bind("legend").check_legend({joint}, kJointLoadLegend);
    show(page, "B_RL0038");
}

// ---- tube buckling ----

// Slenderness Ft = k lt/rt and the column constant Ct.
void slenderness_page(FramePage& page) {
    count_page();
    // Those of the analysis of this tubesheet's set, which give its
    // slenderness.
    const float factor = w(uxr::kEndFixityUsed);
    const float span = w(uxr::kTubeSpanUsed);
    const float buckling_length = w(uxr::kBucklingLength);
    length(page.bind("k"), factor);
    page.bind("lt").value_unit("E00A8200", span, "D00L01");
    length(page.bind("k"), factor);
    length(page.bind("lt"), span);
    page.bind("k-lt").value_unit("E00A8200", buckling_length, "D00L01");
    length(page.bind("dt"), w(uxr::kTubeOd));
    length(page.bind("dt"), w(uxr::kTubeOd));
    length(page.bind("tt"), w(uxr::kTubeWall));
    page.bind("rt").value_unit("E00A8200", w(uxr::kRt), "D00L01");
    length(page.bind("k-lt"), buckling_length);
    length(page.bind("rt"), w(uxr::kRt));
    ratio(page.bind("Ft"), w(uxr::kFtSl));
    page.bind("Et").value("E00L0000", printed_modulus(w(uxr::kEtCase)));
    page.bind("Sy,t").value("E00L0200", w(uxr::kTubeYield));
    page.bind("Ct").value("E00L2200", w(uxr::kCtBuck));  // Ct to two decimals
    show(page, "B_RL0039");
}

// The factor of safety Fs from 3.25 - 0.25 (Zd + Q3 Zw) Xa**4; the note of
// its template alone when Pe is 0. Fs is the elastic pass's, formed with
// that pass's Q3 (a repeat that reduced a modulus changes Q3 in the record).
void safety_factor_page(FramePage& page) {
    count_page();
    if (w(uxr::kPe) == 0.0f) {
        B_LINE(kPageStreamUnit, "5", 0, PAGE_STREAM, 0);
        show(page, "B_RL0041");
        return;
    }
    ratio(page.bind("Zd"), w(uxr::kZd));
    ratio(page.bind("Q3"), fd2_elastic_value(uxt::kQ3Main, w(uxr::kQ3)));
    ratio(page.bind("Zw"), w(uxr::kZw));
    page.bind("Xa").value("F00L3300", w(uxr::kXa));
    ratio(page.bind("Fs-term"), w(uxr::kFtoTerm));
    const float fs = w(uxr::kFs);
    page.bind("Fs");
    if (fs > 0.0f) ratio(page, fs);
    else page.dash();
    show(page, "B_RL0040");
}

// Stb by the Euler form (Ct <= Ft) or the Johnson form (Ct > Ft, or the two
// not comparable); "-" where the analysis left the form's value 0. Without
// a compressed tube the analysis forms no Fs (0): the formula shows "-" in
// its place, never a division by 0.
void safety_factor_or_dash(FramePage& page, float fs) {
    if (fs > 0.0f) ratio(page, fs);
    else page.dash();
}
void buckling_allowable_page(FramePage& page) {
    count_page();
    const float ct = w(uxr::kCtBuck), ft = w(uxr::kFtSl);
    if (ct <= ft) {
        page.bind("Et").value("E00L0000", printed_modulus(w(uxr::kEtCase)));
        safety_factor_or_dash(page.bind("Fs"), w(uxr::kFs));
        ratio(page.bind("Ft"), ft);
        page.bind("St").value("E00L0200", w(uxr::kTubeAllowable));
        stress_or_dash(page.bind("Stb"), w(uxr::kStbEuler));
        show(page, "B_RL0042");
        return;
    }
    page.bind("Sy,t").value("E00L0200", w(uxr::kTubeYield));
    safety_factor_or_dash(page.bind("Fs"), w(uxr::kFs));
    ratio(page.bind("Ft"), ft);
    page.bind("Ct").value("E00L2200", ct);  // two decimals, as the slenderness page
    page.bind("St").value("E00L0200", w(uxr::kTubeAllowable));
    stress_or_dash(page.bind("Stb"), w(uxr::kStbJohnson));
    show(page, "B_RL0043");
}

// The most compressive tube stress against Stb, the larger stored form; the
// mark only for a compressed tube beyond it. Both forms 0 means the analysis
// made no buckling check (no tube compressed, or no tube yield strength at
// temperature, its warning 2027): no allowable is shown and no exceedance
// claimed. A heading after the page.
void buckling_check_page(FramePage& page) {
    count_page();
    const float compressive = w(uxr::kSigmaTc);
    const float euler = w(uxr::kStbEuler), johnson = w(uxr::kStbJohnson);
    const bool checked = euler != 0.0f || johnson != 0.0f;
    const float allowable = std::max(euler, johnson);
    page.bind("sigma-t,1").value("E00L0200", w(uxr::kSigmaT1));
    page.bind("sigma-t,2").value("E00L0200", w(uxr::kSigmaT2));
    stress(page.bind("sigma-t,min"), compressive);
    const CheckOutcome buckling = compressive_check(compressive, checked ? allowable : 0.0f);
    stress(page.bind("abs-sigma"), std::fabs(compressive));
    page.bind("relation").check_relation(buckling);
    page.bind("Stb");
    if (checked) stress(page, allowable);
    else page.dash();
    page.bind("mark").check_mark(buckling);
    page.bind("exceeded");
    if (buckling == CheckOutcome::kFailed)
        page.text("W00L80", bvos_at((kTubeOverAllowable - 1) * 80, 80));
    else
        page.literal("B01");
    page.bind("legend").check_legend({buckling}, kBucklingLegend);
    show(page, "B_RL0044");
    B_PAGHDR(1, -2);
}

// ---- shell and channel ----

// The membrane stress of a cylinder integral with the tubesheet from its
// side pressure, the term a, its diameter and wall.
// The fields are named after the side's symbols (`side` "s" or "c").
void membrane_terms(FramePage& page, const std::string& side, float side_pressure, float a, float diameter, float wall,
                    float sigma_m) {
    pressure(page.bind("Pt"), side_pressure);
    length(page.bind("a" + side), a);
    length(page.bind("D" + side), diameter);
    length(page.bind("t" + side), wall);
    length(page.bind("t" + side), wall);
    stress(page.bind("sigma-" + side + ",m"), sigma_m);
}

// The bending stress, then the total |sigma_m| + |sigma_b|.
void bending_and_total(FramePage& page, const std::string& side, float sigma_m, float sigma_b, float total) {
    const std::string sigma = "sigma-" + side;
    stress(page.bind(sigma + ",b"), sigma_b);
    page.bind(sigma + ",m").value("E00L0200", sigma_m);
    page.bind(sigma + ",b").value("E00L0200", sigma_b);
    stress(page.bind(sigma), total);
}

// The operands of the governing case's shell or channel stress as the pass
// that formed the stress held them: an elastic-plastic repeat of a design
// case leaves its own k, Pe, Q1 and Q2 in the record but keeps the stress of
// the pass before (the channel's bending always takes Pe, Q1 and Q2 of the
// elastic pass). The per-case tables of the pass printed keep them; without
// a governing case, or where the tables of that case hold no k (a pass that
// never reached the stresses), the record's values stand.
struct StressOperands {
    float k, pe, q1, q2;
};
struct OperandTables {
    int k, pe, q1, q2;
};
StressOperands stress_operands(const OperandTables& t, int k_word) {
    const StressOperands record{w(k_word), w(uxr::kPe), w(uxr::kQ1), w(uxr::kQ2)};
    const std::int64_t gov_case = whole_number(w(uxr::kGovCase));
    if (!(gov_case >= 1 && gov_case <= kFd2Positions && W.pass >= 1 && W.pass <= kUhxVariants)) return record;
    const auto table = [gov_case](int m) { return UHX_RESULT(m, W.pass, W.side, gov_case, W.data_set); };
    if (table(t.k) == 0.0f) return record;
    return {table(t.k), table(t.pe), table(t.q1), table(t.q2)};
}
StressOperands shell_operands() {
    return stress_operands({uxt::kKsOfShellStress, uxt::kPeOfShellStress, uxt::kQ1OfShellStress, uxt::kQ2OfShellStress},
                           uxr::kKsSmall);
}
StressOperands channel_operands() {
    return stress_operands(
        {uxt::kKcOfChannelStress, uxt::kPeOfChannelStress, uxt::kQ1OfChannelStress, uxt::kQ2OfChannelStress},
        uxr::kKcSmall);
}

// For a design case whose modulus the elastic-plastic step then reduced (its
// factor below 1; only design cases are repeated): the step's line with the
// factor E* / E = 1.4 - 0.4 |sigma-b| / S* (VIII-2 4.18.8.4, with the
// bending stress printed and S* of the elastic-plastic page); blank fields
// (the line left out) otherwise.
void reduction_line(FramePage& page, float factor, const char* text) {
    const std::int64_t position = whole_number(w(uxr::kGovCase));
    const bool reduced = position >= 1 && position <= kFirstKeyPositions && factor > 0.0f && factor < 1.0f;
    page.bind("step");
    if (reduced) page.text("W00L69", text);
    else page.text("W00L01", " ");
    page.bind("factor");
    if (reduced) page.value("E00L4400", factor);
    else page.text("W00L01", " ");
}

// sigma-s,m of the shell at the junction; the step number and its equation
// text by configuration (d: the shell is gasketed).
void shell_membrane_page(FramePage& page) {
    const bool gasketed_shell = W.config_letter.view() == "d";
    const std::string_view step = gasketed_shell ? "10" : "11";
    W.equation_number.assign(gasketed_shell ? "0" : "1");
    const float ps = UHX_CASE_STORE.gov_ps, pt = UHX_CASE_STORE.gov_pt;
    const float ds = w(uxr::kDs), ts = w(uxr::kShellThk);
    page.bind("step").text("W00L03", step);
    page.bind("part").text("W00L03", W.equation_number.view());
    length(page.bind("ao"), w(uxr::kAo));
    page.bind("Pe").value("E00L2300", shell_operands().pe);
    ratio(page.bind("rho-s"), w(uxr::kRhoS));
    pressure(page.bind("Ps"), ps);
    pressure(page.bind("Pt"), pt);
    length(page.bind("Ds"), ds);
    length(page.bind("ts"), ts);
    length(page.bind("ts"), ts);
    membrane_terms(page, "s", pt, w(uxr::kAs), ds, ts, w(uxr::kSigmaSm));
    show(page, "B_RL0045");
}

// The plate's terms of a bending stress, 6 (1 - nu*2) / E* (ao**3 / h**3),
// each field's first mark.
void plate_terms(FramePage& page) {
    ratio(page.bind("nu*"), w(uxr::kNuStar));
    page.bind("E*").value("E00L0000", printed_modulus(w(uxr::kEStar)));
    length(page.bind("ao"), w(uxr::kAo));
    length(page.bind("h"), w(uxr::kH));
}

// The edge load of a bending stress, Pe (Zv + Zm Q1) + 2 Zm Q2 / ao**2,
// with the operands the stress was formed with.
void edge_load_terms(FramePage& page, const StressOperands& o) {
    page.bind("Pe").value("E00L2300", o.pe);
    ratio(page.bind("Zv"), w(uxr::kZv));
    ratio(page.bind("Zm"), w(uxr::kZm));
    ratio(page.bind("Q1"), o.q1);
    ratio(page.bind("Zm"), w(uxr::kZm));
    // Q2 to the decimal of its result line (step 7).
    page.bind("Q2").value("E00L1100", o.q2);
    length(page.bind("ao"), w(uxr::kAo));
}

// The bending stress of a cylinder integral with the tubesheet from its
// coefficients k, beta, delta and its side pressure and the edge terms.
void bending_terms(FramePage& page, const std::string& side, std::string_view pressure_name,
                   const StressOperands& o, float thickness, float beta, float delta, float side_pressure) {
    const std::string beta_name = "beta-" + side;
    page.bind("k" + side).value("E00L0000", o.k);
    length(page.bind("t" + side), thickness);
    page.bind(beta_name).value("E00L4400", beta);
    small_value(page.bind("delta-" + side), "E00L7700", delta);
    pressure(page.bind(pressure_name), side_pressure);
    plate_terms(page);
    length(page.bind("h"), w(uxr::kH));
    page.bind(beta_name).value("E00L4400", beta);
    edge_load_terms(page, o);
}

// sigma-s,b and sigma-s = |sigma-s,m| + |sigma-s,b|.
void shell_bending_page(FramePage& page) {
    count_page();
    bending_terms(page, "s", "Ps", shell_operands(), w(uxr::kShellThk), w(uxr::kBetaS), w(uxr::kDeltaS),
                  UHX_CASE_STORE.gov_ps);
    bending_and_total(page, "s", w(uxr::kSigmaSm), w(uxr::kSigmaSb), w(uxr::kSigmaS));
    reduction_line(page, w(uxr::kFactS), "Then the elastic-plastic step: E*s / Es = 1.4 - 0.4 |sigma-s,b|/S*s =");
    show(page, "B_RL0046");
}

// The stresses of a cone welded to the tubesheet: the membrane stress along
// the cone (divided by cos alpha-k) and the bending stress with the cone's
// C1, C2 and C6 in place of the cylinder's terms, as the analysis forms them.
void cone_channel_stress_page(FramePage& page) {
    const float pt = UHX_CASE_STORE.gov_pt;
    const float tc = w(uxr::kChannelThk), beta = w(uxr::kBetaC);
    const float c1 = w(uxr::kConeC1), c2 = w(uxr::kConeC2);
    const StressOperands o = channel_operands();
    membrane_terms(page, "c", pt, w(uxr::kAc), w(uxr::kDc), tc, w(uxr::kSigmaCm));
    page.bind("cos").value("E00L4400", w(uxr::kConeCos));
    page.bind("kc").value("E00L0000", o.k);
    length(page.bind("tc"), tc);
    page.bind("beta-c").value("E00L4400", beta);
    small_value(page.bind("delta-c"), "E00L7700", w(uxr::kDeltaC));
    page.bind("C1").value("E00L4400", c1);
    page.bind("C6").value("E00L7700", w(uxr::kConeC6));
    page.bind("C2").value("E00L4400", c2);
    pressure(page.bind("Pt"), pt);
    plate_terms(page);
    page.bind("C2").value("E00L4400", c2);
    length(page.bind("h"), w(uxr::kH));
    page.bind("beta-c").value("E00L4400", beta);
    page.bind("C1").value("E00L4400", c1);
    edge_load_terms(page, o);
    bending_and_total(page, "c", w(uxr::kSigmaCm), w(uxr::kSigmaCb), w(uxr::kSigmaC));
    reduction_line(page, w(uxr::kFactC), "Then the elastic-plastic step: E*c / Ec = 1.4 - 0.4 |sigma-c,b|/S*c =");
    show(page, "B_RL0135");
}

// The channel's membrane, bending and total stresses (configuration a).
void channel_stress_page(FramePage& page) {
    if (fd2_conical_channel()) {
        cone_channel_stress_page(page);
        return;
    }
    const float pt = UHX_CASE_STORE.gov_pt;
    const float dc = w(uxr::kDc), tc = w(uxr::kChannelThk);
    membrane_terms(page, "c", pt, w(uxr::kAc), dc, tc, w(uxr::kSigmaCm));
    bending_terms(page, "c", "Pt", channel_operands(), tc, w(uxr::kBetaC), w(uxr::kDeltaC), pt);
    bending_and_total(page, "c", w(uxr::kSigmaCm), w(uxr::kSigmaCb), w(uxr::kSigmaC));
    reduction_line(page, w(uxr::kFactC), "Then the elastic-plastic step: E*c / Ec = 1.4 - 0.4 |sigma-c,b|/S*c =");
    show(page, "B_RL0047");
}

// The shell allowable of a gasketed channel: the analysis's first limit in a
// design case whose shell limit needs no reduction, else its second.
float shell_allowable() {
    const float position = w(uxr::kGovCase);
    if (!(position <= kShellDesignPositions)) return w(uxr::kSpsS);
    return w(uxr::kFactS) == 1.0f ? w(uxr::kSigmaSAll) : w(uxr::kSpsS);
}

// The total stresses against their allowables.
void comparison_pages(FramePage& page) {
    count_page();
    if (W.config_letter.view() != "a") {
        const CheckOutcome shell = allowable_check(std::fabs(w(uxr::kSigmaS)), shell_allowable());
        stress(page.bind("sigma-s"), w(uxr::kSigmaS));
        page.bind("relation-s").check_relation(shell);
        stress(page.bind("allowable-s"), shell_allowable());
        page.bind("mark-s").check_mark(shell);
        // The design driver's check of every case of both conditions: the
        // report's data set may not be the one that fails.
        const CheckOutcome every_case = shell_overstress_lines(page, W.side);
        page.bind("legend").check_legend({shell, every_case}, kTotalStressLegend);
        show(page, case_key("B_RL0050", "B_RL0051"));
        return;
    }
    channel_stress_page(page);
    count_page();
    const CheckOutcome shell = allowable_check(std::fabs(w(uxr::kSigmaS)), w(uxr::kSpsS));
    const CheckOutcome channel = allowable_check(std::fabs(w(uxr::kSigmaC)), w(uxr::kSpsC));
    stress(page.bind("sigma-s"), w(uxr::kSigmaS));
    page.bind("relation-s").check_relation(shell);
    stress(page.bind("allowable-s"), w(uxr::kSpsS));
    page.bind("mark-s").check_mark(shell);
    stress(page.bind("sigma-c"), w(uxr::kSigmaC));
    page.bind("relation-c").check_relation(channel);
    stress(page.bind("allowable-c"), w(uxr::kSpsC));
    page.bind("mark-c").check_mark(channel);
    const CheckOutcome every_case = shell_overstress_lines(page, W.side);
    page.bind("legend").check_legend({shell, channel, every_case}, kTotalStressLegend);
    show(page, case_key("B_RL0048", "B_RL0049"));
}

}  // namespace

void fd2_joint_shell_pages() {
    FramePage page;
    joint_load_page(page);
    slenderness_page(page);
    safety_factor_page(page);
    buckling_allowable_page(page);
    buckling_check_page(page);
    shell_membrane_page(page);
    if (W.config_letter.view() != "d") {
        shell_bending_page(page);
        comparison_pages(page);
    }
    write_component_break();
}
