// The closing pages of the Division 2 U-tube tubesheet report (ASME VIII-2
// 4.18): for a tubesheet integral with its shell or channel, the results of
// the four loading cases side by side (B_RL0128 to B_RL0133), then the
// tubesheet extension as a flange (B_MB0001) and the untubed segment as a
// flat plate (B_MB0054). The tables print the analysis's values of the
// printed condition and governing combination; the only arithmetic is the
// factor 1000 on delta-s and delta-c, which the tables show in 10**-3 of
// their unit. The closing pages print tubesheet side 1, whichever condition
// is printed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "common/utube_data.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/u_tube/utube_div2_pages.h"
#include "report_sections/u_tube/utube_div2_words.h"

namespace {

UtubeDiv2Words& W = UTUBE_DIV2_WORDS;

constexpr int kLoadingCases = 4;
constexpr int kDifferentialCase = 3;   // the one case a differential-pressure design counts
constexpr float kDeltaScale = 1000.0f;  // delta-s and delta-c are shown in 10**-3 of in/psi (mm**3/N)
// Item 1638 = 1 leaves the extension page out.
constexpr float kNoExtensionPage = 1;
// Component 39 of this type always shows the untubed segment; the value 2
// of array 16 of component 37 cancels the thickness test.
constexpr float kUntubedSegmentType = 5;
constexpr float kUntubedTestCancelled = 2;
constexpr std::int64_t kFrontSide = 1;

float u(int word) { return UTUBE_DATA(word); }
// A pair's value of the printed condition c*.
float printed(int first) { return UTUBE_DATA(first + W.condition - 1); }
// Element [c*, j*, i] of a per-case array.
float case_value(int first, int loading_case) {
    return UTUBE_CASE(first, W.condition, W.combination, loading_case);
}
bool differential() { return W.differential == 2; }
// Under a differential-pressure design only loading case 3 counts; a row
// that follows that rule shows a dash in the other columns.
bool dashed(bool follows_rule, int loading_case) {
    return follows_rule && differential() && loading_case != kDifferentialCase;
}

void labels(FramePage& page, std::initializer_list<std::string_view> unit_labels) {
    page.bind("unit");
    for (std::string_view label : unit_labels) page.label(label);
}
// Four columns, loading cases 1 to 4.
template <typename Value>
void columns(FramePage& page, std::string_view code, Value value, bool follows_rule) {
    for (int i = 1; i <= kLoadingCases; ++i)
        if (dashed(follows_rule, i)) page.dash();
        else page.value(code, value(i));
}
void case_columns(FramePage& page, std::string_view code, int first, bool follows_rule, float scale = 1.0f) {
    columns(page, code, [first, scale](int i) { return case_value(first, i) * scale; }, follows_rule);
}
// A value that does not depend on the loading case, in each column.
void same_columns(FramePage& page, std::string_view code, float v, bool follows_rule) {
    columns(page, code, [v](int) { return v; }, follows_rule);
}
void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }

std::string_view letter_text() { return W.letter == '\0' ? std::string_view(" ") : std::string_view(&W.letter, 1); }
bool letter_in(std::string_view letters) { return W.letter != '\0' && letters.find(W.letter) != std::string_view::npos; }

}  // namespace

// The pressures of each loading case and their moment on the rim.
void ut2_pressure_rows(FramePage& page) {
    page.bind("name").text("W00L24", frame_component_name(W.component));
    page.bind("letter").text("W00L01", letter_text());
    page.bind("case").value("E00L2300", W.governing_case);
    labels(page, {"D00L28"});
    case_columns(page.bind("Ps'"), "E00L2200", utd::kPsCase, true);
    labels(page, {"D00L28"});
    case_columns(page.bind("Pt'"), "E00L2200", utd::kPtCase, true);
    labels(page, {"D00L39", "D00L01"});
    case_columns(page.bind("Mts"), "E00L0000", utd::kMts, true);
}

namespace {

// The words of one side's coefficients and stresses.
struct Side {
    const char* coefficients_key;
    const char* stresses_key;
    int modulus_case, beta_pair, k, lambda, delta, omega;  // modulus and coefficients of the case
    int membrane, bending, total;                           // stresses of the case
    int modulus;            // E as the analysis received it
    int elastic_allowable;  // 1.5 S, as the analysis set it
    int sps;                // SPS
    int yield, allowable;   // Sy and S of the side
    const char* suffix;     // "s" or "c"
    // The shell's tables print every loading case of a differential-pressure
    // design; the channel's dash all but case 3 (the beta row excepted), the
    // SPS row included.
    bool follows_rule;
};
constexpr Side kShell{"B_RL0129",        "B_RL0132",     utd::kEsCase, utd::kBetaSPair, utd::kKs,
                      utd::kLambdaS,     utd::kDeltaS,   utd::kOmegaS, utd::kSigmaSm,   utd::kSigmaSb,
                      utd::kSigmaS,      utd::kEs,       utd::kShellAllowable,          utd::kSpsS,
                      utd::kSyS,         utd::kSs,       "s",           false};
constexpr Side kChannel{"B_RL0130",        "B_RL0133",     utd::kEcCase, utd::kBetaCPair, utd::kKc,
                        utd::kLambdaC,     utd::kDeltaC,   utd::kOmegaC, utd::kSigmaCm,   utd::kSigmaCb,
                        utd::kSigmaC,      utd::kEc,       utd::kChannelAllowable,        utd::kSpsC,
                        utd::kSyC,         utd::kSc,       "c",           true};

void coefficients_page(const Side& s) {
    FramePage page;
    labels(page, {"D00L28"});
    columns(page.bind("E"), "E00L0000", [&s](int i) { return printed_modulus(case_value(s.modulus_case, i)); }, s.follows_rule);
    same_columns(page.bind("beta"), "E00L4400", printed(s.beta_pair), false);
    // k a force (moment per length per radian), lambda a stress, omega an area.
    labels(page, {"D00L33"});
    case_columns(page.bind("k"), "E00L0000", s.k, s.follows_rule);
    labels(page, {"D00L28"});
    case_columns(page.bind("lambda"), "E00L0000", s.lambda, s.follows_rule);
    case_columns(page.bind("delta"), "E00L5200", s.delta, s.follows_rule, kDeltaScale);
    labels(page, {"D00L03"});
    case_columns(page.bind("omega"), "E00L5200", s.omega, s.follows_rule);
    show(page, s.coefficients_key);
}

}  // namespace

// W*, the moments, the tubesheet's bending and shear; every row follows the
// differential-pressure rule.
void ut2_tubesheet_rows(FramePage& page) {
    labels(page, {"D00L55"});
    columns(page.bind("W*"), "E00L0000", [](int i) { return TSR_ASME_TABLE(i, 1); }, true);
    const std::pair<const char*, int> moments[] = {
        {"M*", utd::kMStar}, {"Mp", utd::kMp}, {"Mo", utd::kMo}, {"M", utd::kM}};
    for (const auto& [name, first] : moments) {
        labels(page, {"D00L39", "D00L01"});
        case_columns(page.bind(name), "E00L0000", first, true);
    }
    labels(page, {"D00L28"});
    case_columns(page.bind("sigma"), "E00L0200", utd::kSigma, true);
    labels(page, {"D00L28"});
    same_columns(page.bind("2S"), "E00L0200", W.bending_allowable, true);
    labels(page, {"D00L01"});
    case_columns(page.bind("h-bend"), "E00L8200", utd::kHBend, true);
    labels(page, {"D00L48"});
    case_columns(page.bind("dP"), "E00L1200", utd::kDeltaP, true);
    case_columns(page.bind("limit"), "E00L1200", utd::kPShear, true);
    labels(page, {"D00L01"});
    case_columns(page.bind("D"), "E00L8200", utd::kLShear, true);
    labels(page, {"D00L28"});
    case_columns(page.bind("tau"), "E00L0200", utd::kTau, true);
    labels(page, {"D00L28"});
    same_columns(page.bind("tau-allow"), "E00L0200", u(utd::kShearAllowable), true);
    labels(page, {"D00L01"});
    case_columns(page.bind("h-shear"), "E00L8200", utd::kHShear, true);
}

namespace {

// Which of 3 S and 2 Sy SPS is. Twice the yield is taken only where the
// material's notes allow it (a Division 1 material with a time-dependent
// limit above the temperature and a yield-to-tensile ratio of 0.7 or less);
// elsewhere SPS stays 3 S even where 2 Sy is higher, which is on the safe
// side, and the page says so.
void sps_basis(FramePage& page, const Side& s) {
    const std::string x = s.suffix;
    const float three_s = 3.0f * u(s.allowable), two_sy = 2.0f * u(s.yield), sps = u(s.sps);
    std::string first = "SPS," + x + " is 3 S" + x + ", not below 2 Sy," + x + ".";
    std::string second = " ";
    if (sps > three_s) {
        first = "SPS," + x + " is 2 Sy," + x + ", above 3 S" + x + ": the material's notes allow twice the yield.";
    } else if (two_sy > three_s) {
        first = "SPS," + x + " is 3 S" + x + " although 2 Sy," + x + " is higher: twice the yield is taken only";
        second = "where the material's notes allow it (Division 1, time-dependent note).";
    }
    page.bind("sps-1").text("W00L78", first);
    page.bind("sps-2").text("W00L78", second);
}

// Membrane, bending and total stress, then the allowable of each loading
// case in one of two rows: the elastic 1.5 S where the analysis kept the
// modulus it received (and SPS is not asked for every case), else SPS.
void stresses_page(const Side& s) {
    FramePage page;
    const std::pair<const char*, int> rows[] = {{"sigma_m", s.membrane}, {"sigma_b", s.bending}, {"sigma", s.total}};
    for (const auto& [name, first] : rows) {
        labels(page, {"D00L28"});
        case_columns(page.bind(name), "E00L0200", first, true);
    }
    const auto elastic = [&s](int i) {
        return case_value(s.modulus_case, i) == u(s.modulus) && W.elastic_plastic != kSpsForEveryCase;
    };
    labels(page, {"D00L28"});
    page.bind("allow");
    for (int i = 1; i <= kLoadingCases; ++i)
        if (elastic(i) && !dashed(true, i)) page.value("E00L0200", u(s.elastic_allowable));
        else page.dash();
    page.bind("SPS");
    for (int i = 1; i <= kLoadingCases; ++i)
        if (!elastic(i) && !dashed(s.follows_rule, i)) page.value("E00L0200", u(s.sps));
        else page.dash();
    sps_basis(page, s);
    show(page, s.stresses_key);
}

// The loading-case tables of a tubesheet integral with its shell (a, b) or
// channel (a, e); a gasketed unit (d) has its own table among the stress
// pages.
void loading_case_tables() {
    if (!letter_in("abcef")) return;
    const bool shell_integral = letter_in("abc");
    const bool channel_integral = letter_in("aef");
    FramePage pressures;
    ut2_pressure_rows(pressures);
    show(pressures, "B_RL0128");
    if (shell_integral) coefficients_page(kShell);
    if (channel_integral) coefficients_page(kChannel);
    FramePage tubesheet;
    ut2_tubesheet_rows(tubesheet);
    show(tubesheet, "B_RL0131");
    if (shell_integral) stresses_page(kShell);
    if (channel_integral) stresses_page(kChannel);
}

// The extension of the front tubesheet as a flange, when it needs a
// thickness and the input keeps the page.
void flanged_extension() {
    if (!(TSR_TEMAX(kFrontSide) > 0.0f) || RAW_INPUT(in::kBodyFlangeLocationOff) == kNoExtensionPage) return;
    flanged_extension_page(W.destination.view(), kFrontSide, [] {});
    ut2_page_step();
}

// The untubed segment as a flat plate: for component 39 of type 5, or when
// the segment of either tubesheet needs more than its thickness limit,
// unless component 37 cancels that test.
void untubed_segment() {
    const UntubedPlateDataBlock& p = UNTUBED_PLATE_DATA;
    bool flagged = p.UP_T1(1) > ZDIMF(comp::kFrontCladding) || p.UP_T1(2) > ZDIMF(comp::kRearCladding);
    if (ZARR16(comp::kTubeProjections) == kUntubedTestCancelled) flagged = false;
    if (!(ZTYP(comp::kBaffles) == kUntubedSegmentType || flagged)) return;
    untubed_plate_page(W.destination.view(), kFrontSide);
    ut2_page_step();
}

}  // namespace

void ut2_closing_pages() {
    loading_case_tables();
    ut2_page_step();
    flanged_extension();
    untubed_segment();
}
