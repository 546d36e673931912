// The first calculation pages of the Division 1 U-tube tubesheet report:
// design data, the tubesheet-to-shell weld, shell and channel dimensions
// (with a conical channel), tubes and tubesheet (UHX-12.5.1), the effective
// constants and pressure moments (UHX-12.5.2, 12.5.3) and the coefficients
// of an integral shell (UHX-12.5.4). Every value is the analysis's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/utube_data.h"
#include "common/whole_number.h"
#include "services/message_recorder.h"
#include "report_sections/frame/lane_area_text.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/heading_step.h"
#include "report_sections/u_tube/utube_div1_pages.h"
#include "report_sections/u_tube/utube_div1_report.h"
#include "report_sections/u_tube/utube_div1_words.h"
#include "report_sections/u_tube/utube_data_pages.h"
#include "report_sections/u_tube/utube_weld_page.h"
#include "tubesheets/asme/utube_analysis.h"

namespace {

UtubeDiv1Words& W = UTUBE_DIV1_WORDS;

constexpr std::int64_t kReportComponent = 11;
constexpr std::int64_t kBvosRow = 80;  // B_BVOS rows 1-165 are 80 characters
constexpr int kCases = 4;              // load cases the pages show
constexpr int kDifferentialCase = 3;   // the one case of a design for the pressure difference

// The range of mu* the UHX-11 charts cover.
constexpr float kLigamentLow = 0.1f;
constexpr float kLigamentHigh = 0.6f;

constexpr float kDegree = 3.1415927f / 180.0f;

float u(int word) { return UTUBE_DATA(word); }
// A pair's value of condition c.
float pair(int first, std::int64_t c) { return UTUBE_DATA(first + c - 1); }
float at(int first, std::int64_t k) { return UTUBE_CASE(first, W.condition, W.combination, k); }
std::string_view bvos_row(std::int64_t row, std::int64_t width) { return bvos_at(kBvosRow * (row - 1), width); }

// A length and its unit.
void length(FramePage& page, float v) { page.value_unit("E00A8200", v, "D00L01"); }

// Designed for the pressure difference, the case rows show case 3 only.
bool case_shown(int k) { return W.differential != 2 || k == kDifferentialCase; }

void design_data_page() {
    UtubeDesignDataPage data;
    data.component_name = frame_component_name(kReportComponent);
    data.letter = W.letter.view();
    data.tubesheet = W.tubesheet_name.view();
    data.tube = W.tube_name.view();
    data.shell = W.shell_name.view();
    data.channel = W.channel_name.view();
    data.differential = W.differential == 2;
    for (int k = 0; k < 4; ++k) data.marks[k] = std::string_view(&W.marks.c[k], 1);
    utube_design_data_page(W.destination.view(), data);
    ut1_page_step();
}

// The weld of an integral shell and channel (configuration a), under its own
// counter; the form counter is not counted.
void weld_page() {
    heading_step(W.joint_counter, 2);
    utube_weld_page(W.destination.view(), W.sketch_label);
}

// Configuration d: the corroded shell and channel, whatever condition prints.
void gasketed_dimensions_page() {
    utube_corroded_dimensions_page(W.destination.view(), false);
    ut1_page_step();
}

void dimensions_page() {
    // A channel-integral unit whose shell carries a material on component 21
    // shows no shell band length; the analysis's own value stays as it is.
    float shell_length = u(utd::kShellLengthRounded);
    if (u(utd::kConfigurationCode) == 2.0f && ZMAT(comp::kFrontShellFlange) > 0.0f) shell_length = 0.0f;
    utube_dimensions_page(W.destination.view(), false, W.selector, shell_length);
    ut1_page_step();
}

// The conical channel of the closure: its half-apex angle, diameter, length
// and the length it needs, 0.7 (sqrt(Dc tc / cos a) + sqrt(Dk tc / cos a))
// (UHX-12.5.4 cone). The analysis keeps no value of that length, so the page
// works it out from the condition's channel and the cone's diameter.
void cone_page() {
    const float angle = UTUBE_ANALYSIS.cone_angle;
    const float diameter = u(utd::kConeValue1);
    float needed = pair(utd::kConeLengthPair, W.condition);
    const float cos_a = std::cos(angle * kDegree);
    if (!(needed > 0.0f) && cos_a > 0.0f) {
        const float tc = pair(utd::kTcPair, W.condition);
        needed = 0.7f * (std::sqrt(pair(utd::kDc, W.condition) * tc / cos_a) + std::sqrt(diameter * tc / cos_a));
    }
    FramePage page;
    page.bind("rule").text("W00L18", "ASME VIII-1 UHX-12");
    page.bind("alpha").value("E00L2200", angle);
    length(page.bind("Dcone"), diameter);
    length(page.bind("L"), u(utd::kConeValue2));
    length(page.bind("lk"), needed);
    page.show(W.destination.view(), "B_MA0156");
    ut1_page_step();
}

// The thickness B_MB0124 compares with ZTKS(comp::kFrontTubesheet): the largest required
// thickness of the governing combination over both conditions and cases 1-4;
// designed for the pressure difference, only case 3 is analysed, so only
// case 3 takes part.
float largest_required() {
    float largest = 0.0f;
    if (W.combination <= 0) return largest;
    for (int c = 1; c <= kUtubeConditions; ++c)
        for (int k = 1; k <= kCases; ++k)
            if (case_shown(k)) largest = std::max(largest, UTUBE_CASE(utd::kHBend, c, W.combination, k));
    return largest;
}

void tube_page() {
    const std::int64_t c = W.condition;
    const float dt = u(utd::kDt), tt = u(utd::kTt);
    FramePage page;
    UtubeTubeFields fields;
    fields.condition = c;
    fields.groove_text = W.groove_text.view();
    fields.bolt_texts[0] = W.bolt_text[0].view();
    fields.bolt_texts[1] = W.bolt_text[1].view();
    utube_tube_fields(page, fields);
    length(page.bind("A"), ZOD(kReportComponent));
    const float field_diameter = RAW_INPUT(in::kTubeFieldDiameter);
    length(page.bind("DL"), field_diameter > 0.0f ? field_diameter : ZDIMF(comp::kTubes));
    // In mm2 to the whole unit (217419 mm2): its lengths carry no hundredths.
    page.bind("Ap").value_unit("E00A2000", ZARR29(comp::kTubes), "D00L03");
    length(page.bind("Cp"), ZARR30(comp::kTubes));
    if (ZARR18(cmw::kFrontGasketDiameter) > 0.0f) {
        page.bind("uhx10-label").text("W00L22", "UHX-10 Tubesheet OD");
        page.bind("uhx10-blank").text("W00L03", "   ");
        length(page.bind("uhx10-A"), ZARR18(cmw::kFrontGasketDiameter));
        page.bind("uhx10-note").text("W00L36", "UHX-10 diameter used in calculations");
    } else {
        for (const char* name : {"uhx10-label", "uhx10-blank", "uhx10-A", "uhx10-note"})
            page.bind(name).text("W00L01", " ");
    }
    length(page.bind("h"), pair(utd::kThicknessUsed, c));
    length(page.bind("h-clad"), W.thickness_with_clad);
    page.bind("note");
    if (largest_required() > ZTKS(kReportComponent)) page.text("W00L80", bvos_row(52, 80));
    else page.text("W00L01", " ");
    page.bind("mu").value("E00L4400", u(utd::kMu));
    // d* = MAX[dt - 2 tt (Et/E) (St/S) rho, dt - 2 tt] (UHX-11.5.1), with the
    // tube values at the tubesheet temperature the analysis took.
    const float ratio_e = u(utd::kE) != 0.0f ? u(utd::kEtAtT) / u(utd::kE) : 0.0f;
    const float ratio_s = u(utd::kS) != 0.0f ? u(utd::kStAtT) / u(utd::kS) : 0.0f;
    length(page.bind("d*-first"), dt - 2.0f * tt * ratio_e * ratio_s * pair(utd::kRhoPair, c));
    length(page.bind("d*-second"), dt - 2.0f * tt);
    length(page.bind("d*"), pair(utd::kDStar, c));
    page.bind("4Dop").value_unit("E00A2200", u(utd::kLaneLimit), "D00L03");
    page.show(W.destination.view(), "B_MB0124");
    ut1_page_step();

    const float mu_star = pair(utd::kMuStar, c);
    if (mu_star > 0.0f && (mu_star > kLigamentHigh || mu_star < kLigamentLow))
        frame_message(kReportComponent, msg::kLigamentOutsideRange, msg::kWarning, mu_star, 0.0f);
}

void constants_page() {
    const std::int64_t c = W.condition;
    FramePage page;
    lane_area_fields(page, u(utd::kLaneArea));
    length(page.bind("p*"), u(utd::kPStar));
    page.bind("mu*").value("E00L4400", pair(utd::kMuStar, c));
    page.bind("rho_s-formula").text("W00L14", W.rho_s_text.view());
    page.bind("rho_s").value("E00L4400", pair(utd::kRhoSPair, c));
    page.bind("rho_c-formula").text("W00L14", W.rho_c_text.view());
    page.bind("rho_c").value("E00L4400", pair(utd::kRhoCPair, c));
    auto case_row = [&](const char* name, int first, const char* code) {
        page.bind(name);
        for (int k = 1; k <= kCases; ++k)
            if (case_shown(k)) page.value(code, at(first, k));
            else page.dash();
    };
    page.bind("unit").label("D00L28");
    case_row("Ps", utd::kPsCase, "E00L2200");
    page.bind("unit").label("D00L28");
    case_row("Pt", utd::kPtCase, "E00L2200");
    page.bind("unit").label("D00L39");
    page.label("D00L01");
    case_row("MTS", utd::kMts, "E00L0000");
    page.bind("figure").text("W00L08", W.figure.view());
    // The plate's constants of the printed condition's governing case, not
    // those the analysis evaluated last (the other condition's thickness).
    const std::int64_t governing = std::clamp<std::int64_t>(whole_number(u(utd::kGoverningCase)), 1, kUtubeCases);
    const std::pair<const char*, int> constants[] = {
        {"h/p", utd::kHOverPCase}, {"E*/E", utd::kEStarRatioCase}, {"nu*", utd::kNuStarCase}};
    for (const auto& [name, word] : constants) page.bind(name).value("E00L4400", at(word, governing));
    page.show(W.destination.view(), "B_MB0125");
    ut1_page_step();
}

// The integral shell's coefficients, every case whatever the design basis.
void shell_coefficients_page() {
    FramePage page;
    page.bind("beta_s").value("E00L4400", pair(utd::kBetaSPair, W.condition));
    page.bind("unit").label("D00L48");
    page.bind("Es");
    for (int k = 1; k <= kCases; ++k) page.value("E00L0000", printed_modulus(at(utd::kEsCase, k)));
    page.bind("ks");
    for (int k = 1; k <= kCases; ++k) page.value("E00L0000", at(utd::kKs, k));
    page.bind("lambda_s");
    for (int k = 1; k <= kCases; ++k) page.value("E00L0000", at(utd::kLambdaS, k));
    page.bind("delta_s");
    for (int k = 1; k <= kCases; ++k) page.value("E00L5200", at(utd::kDeltaS, k) * 1000.0f);
    page.bind("omega_s");
    for (int k = 1; k <= kCases; ++k) page.value("E00L5200", at(utd::kOmegaS, k));
    page.show(W.destination.view(), "B_MB0130");
    ut1_page_step();
}

}  // namespace

void ut1_calculation_pages_first() {
    const float code = u(utd::kConfigurationCode);
    design_data_page();
    if (code == 3.0f) weld_page();
    if (code == 0.0f) {
        gasketed_dimensions_page();
    } else {
        dimensions_page();
        if (W.closure == 1) cone_page();
    }
    tube_page();
    constants_page();
    if (code == 1.0f || code == 3.0f) shell_coefficients_page();
}
