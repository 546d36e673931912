#include "report_sections/u_tube/utube_div1_report.h"

#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/utube_data.h"
#include "common/whole_number.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report/form_pages.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/heading_step.h"
#include "report_sections/u_tube/utube_data_pages.h"
#include "report_sections/u_tube/utube_div1_pages.h"
#include "report_sections/u_tube/utube_div1_words.h"

UtubeDiv1Words UTUBE_DIV1_WORDS;
static const RunReset reset_utube_div1_words{[] { UTUBE_DIV1_WORDS = {}; }};

void ut1_page_step() { heading_step(UTUBE_DIV1_WORDS.form_counter, 2); }

void B_SKLTR(std::int64_t code, FixedText<4>& label) {
    static constexpr const char* kLabels[14] = {"c)", "a)", "b)", "c)", "d)", "e-1)", "e-2)",
                                                "f)", "g)", "h)", "i)", "j)", "k)",   "l)"};
    if (code >= 0 && code <= 13) label.assign(kLabels[code]);
}

namespace {

UtubeDiv1Words& W = UTUBE_DIV1_WORDS;

constexpr std::int64_t kReportComponent = 11;
constexpr int kCladding = 15;               // ZTKS of the cladding
constexpr int kChannel = 2;                 // the front head's channel cylinder
constexpr float kConeHead = 25;             // channel type of a conical closure
constexpr float kHemisphericalHead = 33;    // channel type of the (1 - nu)/2 delta-c form

float u(int word) { return UTUBE_DATA(word); }

// The long name of a material, cut to the text's width; blank when none is
// given. The look-up may move the temperature word, which the next look-up
// then takes.
template <std::size_t N>
void material_name(float material, FixedText<N>& name) {
    name.assign(material_page_name(material, W.lookup_temperature).view().substr(0, N));
}

// The printed condition: the one whose bending stress governs the plate,
// or the selector when both are printed.
void printed_condition() {
    W.condition = utube_governing_condition();
    if (RAW_INPUT(in::kBothResultSets) == 2.0f) W.condition = W.selector;
    if (W.condition == 0) W.condition = 1;
}

// Marks of the minimum pressures of the governing combination; the design
// pressures are never marked. A combination out of range keeps the marks.
void pressure_marks() {
    switch (W.combination) {
        case 1: W.marks.assign("**  "); break;
        case 2: W.marks.assign("*  *"); break;
        case 3: W.marks.assign(" ** "); break;
        case 4: W.marks.assign("  **"); break;
        default: break;
    }
    W.marks.set(1, ' ');
    W.marks.set(2, ' ');
}

// Configuration letter from the analysis's code (a code out of range keeps
// the last letter), then the ratio, F and M* texts of that letter.
void letter_and_texts() {
    const float code = u(utd::kConfigurationCode);
    if (code <= 0.0f) W.letter.assign("(d)");
    else if (code == 1.0f) W.letter.assign("(b)");
    else if (code == 2.0f) W.letter.assign("(e)");
    else if (code == 3.0f) W.letter.assign("(a)");

    struct Texts {
        const char* letter;
        const char *rho_s, *rho_c, *f, *m_star;
        int first_key;  // keys of rho-s, rho-c, F and M* in this order
    };
    static constexpr Texts kTexts[4] = {
        {"(a)", "Ds / Do", "Dc / Do", "((1-v*)/E*)*(lambdas+lambdac+E*Ln(K))", "Mts + omegac*Pt - omegas*Ps", 182},
        {"(b)", "Ds / Do", "Gc / Do", "((1-v*)/E*)*(lambdas+E*Ln(K))", "Mts - omegas*Ps - ((C-Gc) / (2*Pi*Do)) * W*",
         186},
        {"(d)", "Gs / Do", "Gc / Do", "((1-v*)/E*)*(E*Ln(K))", "Mts + ((Gc-Gs)/ (2*Pi*Do)) * W*", 190},
        {"(e)", "Gs / Do", "Dc / Do", "((1-v*)/E*)*(lambdac+E*Ln(K))", "Mts + omegac*Pt + ((C-Gs) / (2*Pi*Do)) * W*",
         194}};
    W.rho_s_text.assign(" ");
    W.rho_c_text.assign(" ");
    auto key = [](int number) { return "EQUATION00" + std::to_string(number); };
    for (const Texts& t : kTexts)
        if (W.letter == t.letter) {
            W.rho_s_text.assign(formula_text(t.rho_s, key(t.first_key), 14));
            W.rho_c_text.assign(formula_text(t.rho_c, key(t.first_key + 1), 14));
            W.f_text.assign(formula_text(t.f, key(t.first_key + 2), 37));
            W.m_star_text.assign(formula_text(t.m_star, key(t.first_key + 3), 48));
        }
}

void set_up(std::string_view destination, std::int64_t selector) {
    W.destination.assign(destination);
    W.selector = selector;
    const float code = u(utd::kConfigurationCode);
    W.closure = (code == 2.0f || code == 3.0f) && ZMAT(kChannel) == 0.0f && ZTYP(kChannel) == kConeHead ? 1 : 0;

    utube_bolt_load_names(W.bolt_text);
    W.clad = ZTKS(kCladding);
    W.groove_text.assign(utube_groove_formula(u(utd::kHgt), u(utd::kHgs), W.clad > 0.0f));
    W.channel_delta_text.assign(ZTYP(kChannel) == kHemisphericalHead
                                    ? formula_text("(Dc**2/(4*Ec*tc))*(1-vc)/2", "EQUATION00181", 27)
                                    : formula_text("(Dc**2/(4*Ec*tc))*(1-vc/2)", "EQUATION00180", 27));

    W.differential = whole_number(RAW_INPUT(in::kDifferentialDesign));
    W.form_counter = 0;
    W.combination = whole_number(u(utd::kGoverningCombination));
    if (W.combination == 0) W.combination = 1;
    printed_condition();
    pressure_marks();

    W.thickness_with_clad = ZTKS(kReportComponent) + ZTKS(kCladding);
    material_name(u(utd::kTubesheetMaterial), W.tubesheet_name);
    material_name(u(utd::kTubeMaterial), W.tube_name);
    material_name(u(utd::kShellMaterial), W.shell_name);
    material_name(u(utd::kChannelMaterial), W.channel_name);
    W.figure.assign(u(utd::kPattern) <= 2.0f ? "UHX-11.3" : "UHX-11.4");
    letter_and_texts();
}

// With RTF output the title page and the configuration's sketch, which takes
// the title's stream; neither is counted.
void title_pages() {
    if (RTF_FLAG <= 0) return;
    FramePage page;
    page.bind("name").text("W00L24", frame_component_name(kReportComponent));
    page.bind("letter").text("W00L03", W.letter.view());
    page.show(W.destination.view(), "B_IM0003");
    // The letter stands in brackets, "(a)".
    const bool bracketed = W.letter.at(1) == '(' && W.letter.at(3) == ')';
    utube_sketch_page(W.destination.view(), bracketed ? W.letter.at(2) : '\0');
}

}  // namespace

void B_UTSR1(std::string_view destination, std::int64_t selector) {
    set_up(destination, selector);
    B_PAGHDR(1, -2);
    title_pages();
    ut1_calculation_pages_first();
    ut1_calculation_pages_second();
    // Once, after the last result set.
    if (selector != 1 && utube_mawp_page(W.destination.view(), W.letter.view() != "(a)")) ut1_page_step();
}
