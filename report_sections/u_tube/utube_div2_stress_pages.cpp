// The stress pages of the Division 2 U-tube tubesheet report, after the
// moment M*: moments Mp, Mo and M with the bending and shear stresses of the
// tubesheet, the shell and channel stresses with their findings and check
// pages, and the loading-case table of letter d (ASME VIII-2 4.18). Each
// page prints the operands of its formulas in the formula's order, then the
// result, all as the analysis computed them; the pages add only magnitudes,
// the largest stress and thickness over the loading cases, and the notes.
//
// From the F page on each page step comes before its page, whether a page
// follows it or not, so a step without a page still counts towards the
// heading rhythm.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/u_tube/utube_div2_pages.h"
#include "report_sections/u_tube/utube_div2_passes.h"
#include "report_sections/u_tube/utube_div2_words.h"

namespace {

UtubeDiv2Words& W = UTUBE_DIV2_WORDS;

constexpr std::int64_t kShellAboveAllowable = 793;    // Warning: sigma_s and its allowable
constexpr std::int64_t kChannelAboveAllowable = 780;  // Warning: sigma_c and its allowable
constexpr std::int64_t kBvosRow = 80;                 // B_BVOS rows are 80 characters
constexpr std::int64_t kDifferentialNoteRow = 33;
constexpr std::int64_t kBendingNoteRow = 51;
constexpr std::int64_t kThicknessNoteRow = 52;
constexpr std::int64_t kChannelNoteRow = 53;
constexpr std::int64_t kShellNoteRow = 56;
constexpr int kLoadingCases = 4;
constexpr int kDifferentialCase = 3;  // the one case a differential-pressure design counts

float u(int word) { return UTUBE_DATA(word); }
// A pair's value of the printed condition c*.
float printed(int first) { return UTUBE_DATA(first + W.condition - 1); }
// Element [c*, j*, i] of a per-case array.
float case_value(int first, int loading_case) {
    return UTUBE_CASE(first, W.condition, W.combination, loading_case);
}
std::string_view bvos_row(std::int64_t row, std::int64_t width) { return bvos_at(kBvosRow * (row - 1), width); }
bool differential() { return W.differential == 2; }
// Under a differential-pressure design only loading case 3 counts.
bool counts(int loading_case) { return !differential() || loading_case == kDifferentialCase; }

void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }
bool letter_in(std::string_view letters) { return W.letter != '\0' && letters.find(W.letter) != std::string_view::npos; }
void moment(FramePage& page, float value) {
    page.value("E00L0000", value);
    page.bind("unit").label("D00L39");
    page.label("D00L01");
}
void stress(FramePage& page, float value) { page.value_unit("E00A0200", value, "D00L28"); }
// A note row of B_BVOS when `shown`, else a blank field.
void note(FramePage& page, bool shown, std::int64_t row) {
    if (shown) page.text("W00L80", bvos_row(row, 80));
    else page.text("W00L01", " ");
}

// F at the condition and combination the analysis recorded with the
// governing case, as the F page took them.
float flexibility() {
    return UTUBE_CASE(utd::kF, std::clamp<std::int64_t>(W.f_condition, 1, kUtubeConditions),
                      std::clamp<std::int64_t>(W.f_combination, 1, kUtubeCombinations),
                      std::clamp<std::int64_t>(W.f_case, 1, kUtubeCases));
}

// The shell thickness the analysis used next to the tubesheet: the band's
// where the shell has one.
float shell_thickness() { return u(utd::kShellBand) > 0.0f ? printed(utd::kShellBandPair) : printed(utd::kTsPair); }

// Moments at the periphery and the centre of the tubesheet and the larger.
void moments_page() {
    const float d_o = u(utd::kDo), f = flexibility(), mp = ut2_at(utd::kMp), mo = ut2_at(utd::kMo);
    FramePage page;
    page.bind("M*").value("E00L0000", ut2_at(utd::kMStar));
    page.bind("Do").value("E00L8200", d_o);
    page.bind("F").value("E00L4400", f);
    page.bind("Ps'").value("E00L1300", W.ps_case);
    page.bind("Pt'").value("E00L1300", W.pt_case);
    page.bind("F").value("E00L4400", f);
    moment(page.bind("Mp"), mp);
    page.bind("Mp").value("E00L0000", mp);
    page.bind("Do").value("E00L8200", d_o);
    page.bind("nu*").value("E00L4400", ut2_at(utd::kNuStarCase));
    page.bind("Ps'").value("E00L1300", W.ps_case);
    page.bind("Pt'").value("E00L1300", W.pt_case);
    moment(page.bind("Mo"), mo);
    page.bind("Mp").value("E00L0000", mp);
    page.bind("Mo").value("E00L0000", mo);
    moment(page.bind("M"), ut2_at(utd::kM));
    page.bind("pass").text("W00L79", ut2_last_pass_line(letter_in("ab"), letter_in("ae")));
    show(page, "B_RL0118");
}

// The largest of a per-case array over the loading cases that count, from 0;
// `magnitude` compares absolute values.
float largest_over_cases(int first, bool magnitude) {
    float largest = 0.0f;
    for (int i = 1; i <= kLoadingCases; ++i) {
        if (!counts(i)) continue;
        const float v = magnitude ? std::fabs(case_value(first, i)) : case_value(first, i);
        largest = std::max(largest, v);
    }
    return largest;
}

// Tubesheet bending stress against 2S. The stress note looks at every
// loading case that counts, by magnitude (a plate overstressed in negative
// bending is overstressed too); the thickness note compares ZTKS(comp::kFrontTubesheet) with
// the largest required bending thickness.
void bending_page() {
    const float sigma = ut2_at(utd::kSigma);
    FramePage page;
    page.bind("M").value("E00L0000", ut2_at(utd::kM));
    page.bind("mu*").value("E00L4400", printed(utd::kMuStar));
    page.bind("h").value("E00L8200", printed(utd::kThicknessUsed));
    page.bind("h'g").value("E00L8200", u(utd::kHgPrime));
    stress(page.bind("sigma"), sigma);
    note(page.bind("stress-note"), W.bending_allowable < largest_over_cases(utd::kSigma, true), kBendingNoteRow);
    const CheckOutcome check = allowable_check(std::fabs(sigma), W.bending_allowable);
    stress(page.bind("|sigma|"), std::fabs(sigma));
    page.bind("relation").check_relation(check);
    stress(page.bind("2S"), W.bending_allowable);
    page.bind("mark").check_mark(check);
    note(page.bind("thickness-note"), ZTKS(W.component) < largest_over_cases(utd::kHBend, false), kThicknessNoteRow);
    page.bind("differential-note");
    if (differential()) page.text("W00L70", bvos_row(kDifferentialNoteRow, 70));
    else page.text("W00L01", " ");
    page.bind("legend").check_legend({check}, kBendingLegend);
    show(page, "B_RL0119");
}

// Shear: the lane perimeter diameter and the outer tube limit, the diameter
// the analysis used in the stress of the governing case (DL above the
// pressure-difference threshold or with input item 89 = 2, else Do), the
// test and the stress against its allowable.
void shear_page() {
    const float length = ut2_at(utd::kLShear), delta_p = ut2_at(utd::kDeltaP), tau = ut2_at(utd::kTau);
    FramePage page;
    page.bind("Ap").value_unit("E00A2200", W.layout_area, "D00L03");
    page.bind("Cp").value_unit("E00A8200", W.layout_perimeter, "D00L01");
    page.bind("DL").value_unit("E00A8200", W.lane_diameter, "D00L01");
    page.bind("Do").value_unit("E00A8200", u(utd::kDo), "D00L01");
    page.bind("D").value_unit("E00A8200", length, "D00L01");
    page.bind("mu").value("E00L4400", u(utd::kMu));
    page.bind("dP").value_unit("E00A1200", delta_p, "D00L48");
    page.bind("limit").value_unit("E00A1200", ut2_at(utd::kPShear), "D00L48");
    page.bind("mu").value("E00L4400", u(utd::kMu));
    page.bind("D").value("E00L8200", length);
    page.bind("h").value("E00L8200", printed(utd::kThicknessUsed));
    page.bind("dP").value("E00L1200", delta_p);
    stress(page.bind("tau"), tau);
    const CheckOutcome check = allowable_check(std::fabs(tau), u(utd::kShearAllowable));
    stress(page.bind("|tau|"), std::fabs(tau));
    page.bind("relation").check_relation(check);
    stress(page.bind("allow"), u(utd::kShearAllowable));
    page.bind("mark").check_mark(check);
    page.bind("legend").check_legend({check}, kShearLegend);
    show(page, "B_RL0120");
}

// The words of one side's stresses at the joint with the tubesheet: k,
// delta and Mp as the pass that computed the stress formed them (an
// elastic-plastic repeat changes them but keeps the stress of the pass
// before); the modulus of the case, the modulus received and the stress a
// reduced modulus came from.
struct SideStress {
    float diameter, thickness, pressure, k, beta, delta, mp;
    int membrane, bending, total;
    float modulus_of_case, modulus, reduced_from;
    const char* step_text;
    bool shell;
};

// For a case whose modulus the elastic-plastic step then reduced: the line
// of the step with the factor E* / E = SQRT(1.5 S / sigma) of the stress
// printed; blank fields (the line left out) otherwise.
void reduction_line(FramePage& page, const SideStress& s) {
    const bool reduced = W.elastic_plastic != kSpsForEveryCase && s.reduced_from > 0.0f && s.modulus > 0.0f &&
                         s.modulus_of_case != s.modulus;
    page.bind("step");
    if (reduced) page.text("W00L66", s.step_text);
    else page.text("W00L01", " ");
    page.bind("factor");
    if (reduced) page.value("E00L4400", s.modulus_of_case / s.modulus);
    else page.text("W00L01", " ");
    const std::string operands = reduced ? ut2_reduction_operands(s.shell) : std::string();
    page.bind("operands").text("W00L79", operands.empty() ? " " : operands);
}

// Membrane, bending and total stress of the shell or channel, operands in
// formula order. The diameter and thickness are those of the printed
// condition, whose coefficients and stresses stand beside them.
void side_stress_page(const SideStress& s, std::string_view key) {
    const float d_o = u(utd::kDo), h = printed(utd::kThicknessUsed);
    const float membrane = ut2_at(s.membrane), bending = ut2_at(s.bending);
    FramePage page;
    page.bind("D").value("E00L8200", s.diameter);
    page.bind("t").value("E00L8200", s.thickness);
    page.bind("D").value("E00L8200", s.diameter);
    page.bind("t").value("E00L8200", s.thickness);
    page.bind("P").value("E00L1300", s.pressure);
    stress(page.bind("sigma_m"), membrane);
    page.bind("k").value("E00L0000", s.k);
    page.bind("t").value("E00L8200", s.thickness);
    page.bind("beta").value("E00L4400", s.beta);
    page.bind("delta").value("E00L5400", s.delta);
    page.bind("P").value("E00L1300", s.pressure);
    page.bind("nu*").value("E00L4400", ut2_at(utd::kNuStarCase));
    page.bind("E*").value("E00L0000", printed_modulus(W.e_star));
    page.bind("Do").value("E00L8200", d_o);
    page.bind("h").value("E00L8200", h);
    page.bind("h").value("E00L8200", h);
    page.bind("beta").value("E00L4400", s.beta);
    page.bind("Mp").value("E00L0000", s.mp);
    page.bind("Do").value("E00L8200", d_o);
    // The signed difference, as the bending stress takes it.
    page.bind("dP").value("E00L1200", W.ps_case - W.pt_case);
    stress(page.bind("sigma_b"), bending);
    // Both magnitudes are fields of their own (an attached code would join
    // the first to the second).
    page.bind("|sigma_m|").value("E00L0200", std::fabs(membrane));
    page.bind("|sigma_b|").value("E00L0200", std::fabs(bending));
    stress(page.bind("sigma"), ut2_at(s.total));
    page.bind("pass").text("W00L79", ut2_stress_pass_line(s.shell));
    reduction_line(page, s);
    show(page, key);
}

void shell_stress_page() {
    side_stress_page({printed(utd::kDs), shell_thickness(), W.ps_case, ut2_at(utd::kKsOfShellStress),
                      printed(utd::kBetaSPair), ut2_at(utd::kDeltaSOfShellStress), ut2_at(utd::kMpOfShellStress),
                      utd::kSigmaSm, utd::kSigmaSb, utd::kSigmaS, ut2_at(utd::kEsCase), u(utd::kEs),
                      ut2_at(utd::kSigmaSReducedFrom),
                      "Then the elastic-plastic step: E*s / Es = SQRT(1.5 Ss / sigma_s) =", true},
                     "B_RL0121");
}

void channel_stress_page(std::string_view key) {
    side_stress_page({printed(utd::kDc), printed(utd::kTcPair), W.pt_case, ut2_at(utd::kKcOfChannelStress),
                      printed(utd::kBetaCPair), ut2_at(utd::kDeltaCOfChannelStress), ut2_at(utd::kMpOfChannelStress),
                      utd::kSigmaCm, utd::kSigmaCb, utd::kSigmaC, ut2_at(utd::kEcCase), u(utd::kEc),
                      ut2_at(utd::kSigmaCReducedFrom),
                      "Then the elastic-plastic step: E*c / Ec = SQRT(1.5 Sc / sigma_c) =", false},
                     key);
}

// Flags of the stress findings: elastic and elastic-plastic check of the
// shell and of the channel.
struct Findings {
    bool shell = false, channel = false;
};

// One side's two checks over the loading cases. A case whose modulus the
// analysis kept (and without the primary-plus-secondary option) is checked
// against the elastic allowable, any other against SPS; a check once failed
// stays failed for the later cases of its loop. The message is told once, by
// the failed case of the largest ratio. Under a differential-pressure design
// only loading case 3 counts.
bool side_findings(int total, int modulus_case, float modulus, float elastic_allowable, float sps,
                   std::int64_t component, std::int64_t number) {
    const bool sps_option = W.elastic_plastic == kSpsForEveryCase;
    bool any = false;
    WorstCase worst;
    for (const bool elastic : {true, false}) {
        bool flag = false;
        for (int i = 1; i <= kLoadingCases; ++i) {
            const bool kept = case_value(modulus_case, i) == modulus && !sps_option;
            if (kept != elastic || !counts(i)) continue;
            const float s = case_value(total, i);
            const float allowable = elastic ? elastic_allowable : sps;
            flag = flag || s > allowable;
            if (s > allowable) worst.offer(s, allowable, i, static_cast<std::int64_t>(W.condition));
        }
        any = any || flag;
    }
    frame_case_message(component, number, msg::kWarning, worst);
    return any;
}

Findings stress_findings() {
    Findings f;
    f.shell = side_findings(utd::kSigmaS, utd::kEsCase, u(utd::kEs), u(utd::kShellAllowable), u(utd::kSpsS),
                            comp::kShell, kShellAboveAllowable);
    f.channel = side_findings(utd::kSigmaC, utd::kEcCase, u(utd::kEc), u(utd::kChannelAllowable), u(utd::kSpsC),
                              comp::kFrontHeadCylinder, kChannelAboveAllowable);
    return f;
}

// The allowable the check page shows beside the governing stress: the one
// the loading-case table gives that case, SPS where the side's modulus of
// the case was reduced (or under the primary-plus-secondary option), else
// the elastic allowable; its label says which.
struct CheckSide {
    int total, modulus_case, modulus, elastic, sps, note_row;
    bool finding;
    const char *sps_label, *elastic_label;
};
void side_check(FramePage& page, const CheckSide& c) {
    note(page.bind("note"), c.finding, c.note_row);
    stress(page.bind("sigma"), ut2_at(c.total));
    const bool plastic = ut2_at(c.modulus_case) != u(c.modulus) || W.elastic_plastic == kSpsForEveryCase;
    page.bind("label").text("W00L50", plastic ? c.sps_label : c.elastic_label);
    stress(page.bind("allow"), plastic ? u(c.sps) : u(c.elastic));
}
void shell_check(FramePage& page, const Findings& f) {
    side_check(page, {utd::kSigmaS, utd::kEsCase, utd::kEs, utd::kShellAllowable, utd::kSpsS, kShellNoteRow, f.shell,
                      "Allowable SPS,s (Es of the case reduced)", "Allowable 1.5 Ss (elastic check, Es kept)"});
}
void channel_check(FramePage& page, const Findings& f) {
    side_check(page, {utd::kSigmaC, utd::kEcCase, utd::kEc, utd::kChannelAllowable, utd::kSpsC, kChannelNoteRow,
                      f.channel, "Allowable SPS,c (Ec of the case reduced)",
                      "Allowable 1.5 Sc (elastic check, Ec kept)"});
}

void check_page(const Findings& f) {
    FramePage page;
    switch (W.letter) {
        case 'a':
            shell_check(page, f);
            channel_check(page, f);
            show(page, "B_RL0124");
            break;
        case 'b':
            shell_check(page, f);
            show(page, "B_RL0125");
            break;
        case 'e':
            channel_check(page, f);
            show(page, "B_RL0126");
            break;
        default: break;
    }
}

// The four loading cases of a gasketed unit side by side, in one table: the
// rows of the integral letters' two tables.
void case_table_page() {
    FramePage page;
    ut2_pressure_rows(page);
    ut2_tubesheet_rows(page);
    show(page, "B_RL0127");
}


}  // namespace

void ut2_stress_pages() {
    ut2_page_step();
    moments_page();
    ut2_page_step();
    bending_page();
    ut2_page_step();
    shear_page();
    if (W.letter != 'd') {
        ut2_page_step();
        // The shell page is followed by its own step (a step without a page
        // for letter b); the channel page goes on the data line of the step
        // before it.
        if (letter_in("ab")) {
            shell_stress_page();
            ut2_page_step();
        }
        if (letter_in("ae")) channel_stress_page(W.letter == 'a' ? "B_RL0122" : "B_RL0123");
        ut2_page_step();
        check_page(stress_findings());
    }
    ut2_page_step();
    if (W.letter == 'd') case_table_page();
}
