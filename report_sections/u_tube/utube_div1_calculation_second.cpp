// The later calculation pages of the Division 1 U-tube tubesheet report and
// its closing pages: the coefficients of an integral channel (UHX-12.5.4),
// F and M* (UHX-12.5.5, 12.5.6), the moments Mp, Mo and M (UHX-12.5.7), the
// bending and shear checks (UHX-12.5.8, 12.5.9), the shell and channel
// stresses (UHX-12.5.10) with their warnings 793 and 780, the tubesheet
// extension as a flange (UHX-9), the untubed segment as a flat plate
// (UG-34), and the check of the channel length against the channel band
// 1.8 sqrt(Dc tc) (warning 971). Every value is the analysis's.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "common/utube_data.h"
#include "common/whole_number.h"
#include "services/message_recorder.h"
#include "materials/material_records.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/u_tube/utube_div1_pages.h"
#include "report_sections/u_tube/utube_div1_words.h"

namespace {

UtubeDiv1Words& W = UTUBE_DIV1_WORDS;

constexpr std::int64_t kReportComponent = 11;
constexpr std::int64_t kShellComponent = 1;
constexpr std::int64_t kChannelComponent = 2;
constexpr std::int64_t kBvosRow = 80;  // B_BVOS rows 1-165 are 80 characters
constexpr int kCases = 4;              // load cases the pages show
constexpr int kDifferentialCase = 3;   // the one case of a design for the pressure difference

// B_BVOS notes of the check pages.
constexpr std::int64_t kBendingNote = 51;       // bending stress above 2S
constexpr std::int64_t kThicknessNote = 52;     // tubesheet thinner than required
constexpr std::int64_t kDifferentialNote = 33;  // designed for the pressure difference
constexpr std::int64_t kShellNote = 56;         // shell stress above its allowable
constexpr std::int64_t kChannelNote = 53;       // channel stress above its allowable

// Item 1654 = 2: the rigidity of integral shells and channels is left out,
// so every case is an elastic-plastic one and no band length applies.
constexpr float kRigidityDropped = 2;
// Item 1638 = 1 leaves the extension page out.
constexpr float kNoExtensionPage = 1;
// Component 39 of this type always shows the untubed segment; array 16 of
// component 37: 1 always shows it, 2 only for that type.
constexpr float kUntubedSegmentType = 5;
constexpr float kUntubedAlways = 1;
constexpr float kUntubedOnlyForType = 2;

float u(int word) { return UTUBE_DATA(word); }
float pair(int first, std::int64_t c) { return UTUBE_DATA(first + c - 1); }
float at(int first, std::int64_t k) { return UTUBE_CASE(first, W.condition, W.combination, k); }
std::string_view bvos_row(std::int64_t row, std::int64_t width) { return bvos_at(kBvosRow * (row - 1), width); }

bool differential() { return W.differential == 2; }
// Designed for the pressure difference, the case rows show case 3 only.
bool case_shown(int k) { return !differential() || k == kDifferentialCase; }
bool rigidity_dropped() { return RAW_INPUT(in::kElasticPlasticOption) == kRigidityDropped; }

// A case row: the value of each shown case, "-" for the others.
template <typename Value>
void case_row(FramePage& page, const char* code, Value value) {
    for (int k = 1; k <= kCases; ++k)
        if (case_shown(k)) page.value(code, value(k));
        else page.dash();
}
void case_row(FramePage& page, const char* code, int first) {
    case_row(page, code, [first](int k) { return at(first, k); });
}
// A case row of all four cases, whatever the design basis.
void all_cases(FramePage& page, const char* code, int first, float scale = 1.0f) {
    for (int k = 1; k <= kCases; ++k) page.value(code, at(first, k) * scale);
}
void moment_labels(FramePage& page) {
    page.bind("unit").label("D00L39");
    page.label("D00L01");
}

// 1. The integral channel's coefficients; a conical closure has no delta-c
// formula of a cylinder and goes under its own key.
void channel_coefficients_page() {
    FramePage page;
    page.bind("beta_c").value("E00L4400", pair(utd::kBetaCPair, W.condition));
    if (W.closure == 0) page.bind("delta_c-formula").text("W00L27", W.channel_delta_text.view());
    page.bind("unit").label("D00L28");
    page.bind("Ec");
    for (int k = 1; k <= kCases; ++k) page.value("E00L0000", printed_modulus(at(utd::kEcCase, k)));
    all_cases(page.bind("kc"), "E00L0000", utd::kKc);
    all_cases(page.bind("lambda_c"), "E00L0000", utd::kLambdaC);
    all_cases(page.bind("delta_c"), "E00L5200", utd::kDeltaC, 1000.0f);
    all_cases(page.bind("omega_c"), "E00L5200", utd::kOmegaC);
    page.show(W.destination.view(), W.closure == 1 ? "B_MB0159" : "B_MB0131");
    ut1_page_step();
}

// The index the analysis recorded with its largest required thickness; 0
// (none recorded) takes the first, as the printed condition does.
std::int64_t recorded_index(int word, std::int64_t last) {
    const std::int64_t index = whole_number(u(word));
    return index >= 1 && index <= last ? index : 1;
}

// The sum in F's brackets with the governing case's operands: lambda-s of
// an integral shell, lambda-c of an integral channel, and E ln K, E the
// tubesheet's modulus.
std::string f_bracket(std::int64_t combination, std::int64_t load_case) {
    const float code = u(utd::kConfigurationCode);
    const bool shell = code == 1.0f || code == 3.0f, channel = code == 2.0f || code == 3.0f;
    std::string text;
    if (shell) text += substitution_operand("E00L0000", UTUBE_CASE(utd::kLambdaS, W.condition, combination, load_case), 1) + "+ ";
    if (channel) text += substitution_operand("E00L0000", UTUBE_CASE(utd::kLambdaC, W.condition, combination, load_case), 1) + "+ ";
    text += substitution_operand("E00L0000", printed_modulus(u(utd::kE)), 1) + "x ln ";
    text += substitution_operand("E00L4400", u(utd::kK), 0) + ")";
    return text;
}

// 2. K, F (at the analysis's governing case, in the printed condition, and
// of every case) and M*. The governing F is printed with its operands: the
// formula's v* is nu*, its E* the effective modulus (E*/E) E of the case and
// its E the tubesheet's modulus.
void flexibility_page() {
    const std::int64_t combination = recorded_index(utd::kGoverningCombination, kUtubeCombinations);
    const std::int64_t load_case = recorded_index(utd::kGoverningCase, kUtubeCases);
    const float governing_f = UTUBE_CASE(utd::kF, W.condition, combination, load_case);
    const float e_star = UTUBE_CASE(utd::kEStarRatioCase, W.condition, combination, load_case) * u(utd::kE);
    FramePage page;
    page.bind("K").value("E00L4400", u(utd::kK));
    page.bind("F-formula").text("W00L37", W.f_text.view());
    page.bind("nu*").value("E00L4400", UTUBE_CASE(utd::kNuStarCase, W.condition, combination, load_case));
    page.bind("E*").value("E00L0000", printed_modulus(e_star));
    page.bind("sum").text("W00L60", f_bracket(combination, load_case));
    page.bind("F-governing").value("E00L4400", governing_f);
    // Every case's F to four decimals, as the governing one (not 0.52 in SI).
    all_cases(page.bind("F"), "E00L4400", utd::kF);
    page.bind("M*-formula").text("W00L48", W.m_star_text.view());
    page.bind("unit").label("D00L55");
    case_row(page.bind("W*"), "E00L0000", [](int k) { return TSR_ASME_TABLE(k, 1); });
    moment_labels(page);
    case_row(page.bind("M*"), "E00L0000", utd::kMStar);
    page.show(W.destination.view(), "B_MB0126");
    ut1_page_step();
}

// 3. Mp, Mo and M.
void moments_page() {
    FramePage page;
    page.bind("name").text("W00L24", frame_component_name(kReportComponent));
    const std::pair<const char*, int> moments[] = {{"Mp", utd::kMp}, {"Mo", utd::kMo}, {"M", utd::kM}};
    for (const auto& [name, first] : moments) {
        moment_labels(page);
        case_row(page.bind(name), "E00L0000", first);
    }
    page.show(W.destination.view(), "B_MB0127");
    ut1_page_step();
}

// The largest value of a row among the shown cases (0 when none is above 0).
float largest_shown(int first) {
    float largest = 0.0f;
    for (int k = 1; k <= kCases; ++k)
        if (case_shown(k) && at(first, k) > largest) largest = at(first, k);
    return largest;
}

// 4. Bending stress against 2S and the thickness bending needs; the notes
// need a strict excess.
void bending_page() {
    const float two_s = u(utd::kTwoS);
    FramePage page;
    page.bind("unit").label("D00L28");
    case_row(page.bind("sigma"), "E00L0200", utd::kSigma);
    page.bind("unit").label("D00L28");
    case_row(page.bind("2S"), "E00L0200", [two_s](int) { return two_s; });
    page.bind("bending-note");
    if (two_s < largest_shown(utd::kSigma)) page.text("W00L80", bvos_row(kBendingNote, 80));
    else page.text("W00L01", " ");
    page.bind("unit").label("D00L01");
    case_row(page.bind("treq"), "E00L8200", utd::kHBend);
    page.bind("thickness-note");
    if (ZTKS(kReportComponent) < largest_shown(utd::kHBend)) page.text("W00L80", bvos_row(kThicknessNote, 80));
    else page.text("W00L01", " ");
    page.bind("differential-note");
    if (differential()) page.text("W00L70", bvos_row(kDifferentialNote, 70));
    else page.text("W00L01", " ");
    page.show(W.destination.view(), "B_MB0128");
    ut1_page_step();
}

// 5. Shear: the limit below which it does not govern, the diameter of the
// formula (Do, or DL above the limit), tau against its allowable and the
// thickness shear needs. Sy is the tubesheet's, as the allowable took it.
void shear_page() {
    const float allowable = u(utd::kShearAllowable);
    FramePage page;
    page.bind("S").value_unit("E00A0200", u(utd::kS), "D00L48");
    page.bind("Sy").value_unit("E00A0200", MATERIAL_RECORDS.tubesheet_yield(1), "D00L48");
    page.bind("tau,all").value_unit("E00A0200", allowable, "D00L48");
    page.bind("unit").label("D00L48");
    case_row(page.bind("dP"), "E00L1200", utd::kDeltaP);
    case_row(page.bind("limit"), "E00L1200", utd::kPShear);
    page.bind("unit").label("D00L01");
    case_row(page.bind("D"), "E00L8200", utd::kLShear);
    page.bind("unit").label("D00L28");
    case_row(page.bind("tau"), "E00L0200", utd::kTau);
    page.bind("unit").label("D00L28");
    case_row(page.bind("tau,all"), "E00L0200", [allowable](int) { return allowable; });
    page.bind("unit").label("D00L01");
    case_row(page.bind("hshear"), "E00L8200", utd::kHShear);
    page.show(W.destination.view(), "B_MB0129");
    ut1_page_step();
}

// 6. The shell diameter an expansion joint leaves to the membrane stress;
// not counted.
void reduced_diameter_page() {
    FramePage page;
    page.bind("p").value("E00L2200", u(utd::kJointReduction));
    // Of the condition whose stresses the pages print (the analysis keeps
    // that of the condition it evaluated last).
    const float reduced = (1.0f - u(utd::kJointReduction) / 100.0f) * pair(utd::kDs, W.condition);
    page.bind("Ds'").value_unit("E00A8200", reduced, "D00L01");
    page.show(W.destination.view(), "B_MB0141");
}

// The stresses of an integral shell or channel and the words its two check
// rows read.
struct Side {
    const char* key;
    std::int64_t component, message, note;
    int membrane, bending, total;  // first words of the case arrays
    int modulus_case;              // E of the case (reduced by the elastic-plastic step)
    int modulus;                   // E as received
    int allowable, sps;            // 1.5 S (as the analysis set it) and SPS
    int band_length;               // pair: 1.8 sqrt(D t)
    bool plastic_row_dashed;       // the elastic-plastic row shows "-" outside case 3 of a differential design
    int reduced_from;              // the stress a reduced modulus came from (0: not reduced)
    const char* step_text;         // the line of the elastic-plastic step
    int k_of_stress, delta_of_stress, mp_of_stress;  // the operands each case's stress was formed with
    const char* labels[5];         // the labels of the step's rows: factor, from, k, delta, Mp
};
constexpr Side kShell{"B_MB0132", kShellComponent, msg::kShellTotalStressAbove, kShellNote, utd::kSigmaSm, utd::kSigmaSb,
                      utd::kSigmaS, utd::kEsCase, utd::kEs, utd::kShellAllowable, utd::kSpsS,
                      utd::kShellLengthPair, false, utd::kSigmaSReducedFrom,
                      "Elastic-plastic step: E*s = Es SQRT(1.5 Ss / sigma-s) of the pass before",
                      utd::kKsOfShellStress, utd::kDeltaSOfShellStress, utd::kMpOfShellStress,
                      {"Factor E*s / Es ......", "from sigma-s ..........", "ks of sigma-s ........",
                       "delta-s x 1000 .......", "Mp,"}};
constexpr Side kChannel{"B_MB0133", kChannelComponent, msg::kChannelTotalStressAbove, kChannelNote, utd::kSigmaCm,
                        utd::kSigmaCb, utd::kSigmaC, utd::kEcCase, utd::kEc, utd::kChannelAllowable, utd::kSpsC,
                        utd::kChannelLengthPair, true, utd::kSigmaCReducedFrom,
                        "Elastic-plastic step: E*c = Ec SQRT(1.5 Sc / sigma-c) of the pass before",
                        utd::kKcOfChannelStress, utd::kDeltaCOfChannelStress, utd::kMpOfChannelStress,
                        {"Factor E*c / Ec ......", "from sigma-c ..........", "kc of sigma-c ........",
                         "delta-c x 1000 .......", "Mp,"}};

// One check row: a case belongs to the elastic row while its modulus is the
// one received (and the rigidity is kept), else to the elastic-plastic row.
// A case that belongs shows the limit and sets the row's flag above it; the
// side's warning is told once, by the failed case of the largest ratio of
// either row (`worst`).
// Designed for the pressure difference only case 3 is checked: the other
// cases neither set the flag nor warn, also where the row shows their limit.
bool as_received(const Side& side, int k) {
    return at(side.modulus_case, k) == u(side.modulus) && !rigidity_dropped();
}
// The total stress of case k against the limit of its row; a case the
// design basis does not check is met.
CheckOutcome case_check(const Side& side, int k) {
    if (!case_shown(k)) return CheckOutcome::kMet;
    return allowable_check(at(side.total, k), u(as_received(side, k) ? side.allowable : side.sps));
}
bool check_row(FramePage& page, const Side& side, bool elastic, WorstCase& worst) {
    const int limit_word = elastic ? side.allowable : side.sps;
    const bool dashed = elastic || side.plastic_row_dashed;
    bool flag = false;
    for (int k = 1; k <= kCases; ++k) {
        if (as_received(side, k) != elastic) {
            page.dash();
            continue;
        }
        const float limit = u(limit_word);
        if (dashed && !case_shown(k)) page.dash();
        else page.value("E00L0200", limit);
        if (!case_shown(k)) continue;
        // The total-stress row marks the case by the same check.
        if (case_check(side, k) == CheckOutcome::kFailed) {
            flag = true;
            worst.offer(at(side.total, k), limit, k, static_cast<std::int64_t>(W.condition));
        }
    }
    return flag;
}

// 7 and 8. Membrane, bending and total stress of the shell or the channel
// with the two check rows and the note of either.
void side_stress_page(const Side& side) {
    FramePage page;
    page.bind("unit").label("D00L01");
    page.bind("band");
    for (int c = 1; c <= kUtubeConditions; ++c)
        if (rigidity_dropped()) page.dash();
        else page.value("E00L8200", pair(side.band_length, c));
    // The shell's membrane stress takes the reduced diameter of a shell with
    // an expansion joint in its divisor; its formula names the one taken.
    if (side.component == kShellComponent)
        page.bind("divisor").text("W00L14", u(utd::kReducedDs) > 0.0f ? "Ds' + ts)) Ps" : "Ds + ts)) Ps");
    const std::pair<const char*, int> rows[] = {{"sigma_m", side.membrane}, {"sigma_b", side.bending}};
    for (const auto& [name, first] : rows) {
        page.bind("unit").label("D00L28");
        case_row(page.bind(name), "E00L0200", first);
    }
    page.bind("unit").label("D00L28");
    CheckOutcome worst = CheckOutcome::kMet;
    for (int k = 1; k <= kCases; ++k) {
        const CheckOutcome check = case_check(side, k);
        worst = worse_outcome(worst, check == CheckOutcome::kFailed ? check : CheckOutcome::kMet);
        page.bind("sigma");
        if (case_shown(k)) page.value("E00L0200", at(side.total, k));
        else page.dash();
        const char mark[] = {failed_mark(check), '\0'};
        page.bind("sigma-mark").text("W00L01", mark);
    }
    page.bind("unit").label("D00L28");
    WorstCase worst_case;
    const bool elastic_above = check_row(page.bind("elastic"), side, true, worst_case);
    const bool plastic_above = check_row(page.bind("plastic"), side, false, worst_case);
    frame_case_message(side.component, side.message, msg::kWarning, worst_case);
    page.bind("note");
    if (elastic_above || plastic_above) page.text("W00L80", bvos_row(side.note, 80));
    else page.text("W00L01", " ");
    page.bind("legend").check_legend({worst}, "* total stress above the limit of its row");
    // The elastic-plastic step of each case: the factor of its reduced
    // modulus and the total stress of the pass it came from.
    // Left out (blank fields) where no case was reduced.
    const auto reduced = [&side](int k) { return case_shown(k) && !as_received(side, k) && at(side.reduced_from, k) > 0.0f; };
    bool any = false;
    for (int k = 1; k <= kCases; ++k) any = any || reduced(k);
    page.bind("step").text("W00L78", any ? side.step_text : " ");
    // Each row's label goes with its row: a blank row is left out whole.
    const auto label = [&page, any](const char* name, const char* text) {
        page.bind(name).text("W00L24", any ? text : " ");
    };
    label("factor-label", side.labels[0]);
    page.bind("factor");
    for (int k = 1; k <= kCases; ++k) {
        if (reduced(k)) page.value("E00L4400", at(side.modulus_case, k) / u(side.modulus));
        else page.text("W00L01", any ? "-" : " ");
    }
    label("from-label", side.labels[1]);
    page.bind("reduced-from");
    for (int k = 1; k <= kCases; ++k) {
        if (reduced(k)) page.value("E00L0200", at(side.reduced_from, k));
        else page.text("W00L01", any ? "-" : " ");
    }
    // With a reduced case the coefficient and moment pages show the repeat's
    // k, delta and Mp, while the stresses above are those of the pass
    // before: the operands each case's stress was formed with (left out
    // where no case was reduced, the other pages' then).
    const std::pair<const char*, int> operands[] = {
        {"k", side.k_of_stress}, {"delta", side.delta_of_stress}, {"Mp", side.mp_of_stress}};
    const char* operand_labels[] = {"k-label", "delta-label", "Mp-label"};
    int operand = 0;
    for (const auto& [name, first] : operands) {
        label(operand_labels[operand], side.labels[2 + operand]);
        ++operand;
        if (std::string_view(name) == "Mp") {
            if (any) page.bind("unit").label("D00L39");
            else page.bind("unit").text("W00L01", " ");
            page.bind("slash").text("W00L01", any ? "/" : " ");
            if (any) page.bind("unit").label("D00L01");
            else page.bind("unit").text("W00L01", " ");
        }
        page.bind(name);
        const float scale = std::string_view(name) == "delta" ? 1000.0f : 1.0f;
        const char* code = std::string_view(name) == "delta" ? "E00L5200" : "E00L0000";
        for (int k = 1; k <= kCases; ++k) {
            if (any && case_shown(k)) page.value(code, at(first, k) * scale);
            else page.text("W00L01", any ? "-" : " ");
        }
    }
    page.show(W.destination.view(), side.key);
    ut1_page_step();
}

// The closing pages. The extension as a flange, tubesheet 1, when it needs
// a thickness and the input keeps the page; counted after the form.
void flanged_extension() {
    if (!(TSR_TEMAX(1) > 0.0f) || RAW_INPUT(in::kBodyFlangeLocationOff) == kNoExtensionPage) return;
    flanged_extension_page(W.destination.view(), 1, [] {});
    ut1_page_step();
}

// The untubed segment as a flat plate, tubesheet 1: for component 39 of
// type 5, or when a tubesheet's segment needs more than its other rules or
// the option asks for it (option 2 only for type 5).
void untubed_segment() {
    const UntubedPlateDataBlock& p = UNTUBED_PLATE_DATA;
    bool flagged = p.UP_T1(1) > ZDIMF(comp::kFrontCladding) || p.UP_T1(2) > ZDIMF(comp::kRearCladding);
    if (ZARR16(comp::kTubeProjections) == kUntubedAlways) flagged = true;
    if (ZARR16(comp::kTubeProjections) == kUntubedOnlyForType) flagged = false;
    if (!(ZTYP(comp::kBaffles) == kUntubedSegmentType || flagged)) return;
    untubed_plate_page(W.destination.view(), 1);
    ut1_page_step();
}

// An integral channel with a material of its own shorter than the band
// 1.8 sqrt(Dc tc) of either condition (both are checked, whichever prints).
void channel_length_check(float code) {
    if (rigidity_dropped() || !(code == 2.0f || code == 3.0f) || !(ZMAT(kChannelComponent) > 0.0f)) return;
    const float length = ZDIMA(kChannelComponent);
    for (int c = 1; c <= kUtubeConditions; ++c) {
        const float band = pair(utd::kChannelLengthPair, c);
        if (length > 0.0f && length < band)
            frame_message(kChannelComponent, msg::kChannelShorterThanBand, msg::kWarning, length, band);
    }
}

}  // namespace

void ut1_calculation_pages_second() {
    const float code = u(utd::kConfigurationCode);
    const bool shell_integral = code == 1.0f || code == 3.0f;
    const bool channel_integral = code == 2.0f || code == 3.0f;
    if (channel_integral) channel_coefficients_page();
    flexibility_page();
    moments_page();
    bending_page();
    shear_page();
    if (shell_integral && u(utd::kReducedDs) > 0.0f) reduced_diameter_page();
    if (shell_integral) side_stress_page(kShell);
    if (channel_integral) side_stress_page(kChannel);
    flanged_extension();
    untubed_segment();
    channel_length_check(code);
}
