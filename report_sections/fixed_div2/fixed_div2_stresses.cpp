// Steps 8 to 10 of the 4.18 calculation of the governing case: the tubesheet
// bending stress with its check, the shear stress with its limit and check,
// and the axial tube stresses at the outer tube row with their check. Every
// value is the analysis's word of the section printed, as stored; the pages
// form only magnitudes. The check pages of bending and tube stress take
// their key from the governing load-case position: the design cases (1-4,
// or none) allow 1.5 S and St, the operating and further cases the larger
// limits the analysis stored.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/whole_number.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// Marks beside an exceeded allowable: 80-character texts of B_BVOS.
constexpr std::int64_t kStressOverAllowable = 65;
constexpr std::int64_t kShearOverAllowable = 69;
constexpr std::int64_t kTubeOverAllowable = 70;

// Positions 1-4 are the design cases.
constexpr std::int64_t kLastDesignPosition = 4;

float w(int word) { return COMPONENT_WORKAREA(word); }

// The page-pair counter after a page: it counts on and starts again at 2,
// without a heading of its own.
void count_page() {
    W.page_counter += 1;
    if (W.page_counter >= 2) W.page_counter = 0;
}

void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }
void length(FramePage& page, float v) { page.value("E00L8200", v); }
void length_unit(FramePage& page, float v) { page.value_unit("E00A8200", v, "D00L01"); }
void factor(FramePage& page, float v) { page.value("E00L8800", v); }
void pressure(FramePage& page, float v) { page.value("E00L2300", v); }
void stress(FramePage& page, float v) { page.value_unit("E00A0200", v, "D00L48"); }
// Q2 in a substitution: to the decimal of its result line (step 7).
void edge_moment(FramePage& page, float v) { page.value("E00L1100", v); }
void coordinate(FramePage& page, float v) { page.value("E00L3300", v); }

std::string_view bvos_row(std::int64_t row, std::int64_t width) { return bvos_at((row - 1) * 80, width); }

// The diameter of the shear stress as the analysis took it: the lane
// perimeter diameter DL (input item 1168 when given) when |Pe| is above the
// limit 3.2 S mu h/Do or input item 89 is 2, else Do. The limit itself is
// always formed with Do.
float shear_diameter() {
    const bool lane = std::fabs(w(uxr::kPe)) > w(uxr::kSLim) || RAW_INPUT(in::kShearDiameterOption) == 2.0f;
    return lane ? W.lane_diameter : w(uxr::kDo);
}

// The mark of a stress above its allowable (79 characters), else one blank.
void mark_or_blank(FramePage& page, bool exceeded, std::int64_t row) {
    if (exceeded) page.text("W00L79", bvos_row(row, 79));
    else page.text("W00L01", " ");
}

// Bending stress sigma: with the plate coefficient Fm when Pe is not 0 (a
// NaN included), else from the edge moment Q2 alone.
void bending_page(FramePage& page) {
    count_page();
    const float pe = w(uxr::kPe);
    if (pe == 0.0f) {
        edge_moment(page.bind("Q2"), w(uxr::kQ2));
        page.bind("mu*").value("E00L4400", w(uxr::kMuStar));
        length(page.bind("h"), w(uxr::kH));
        length(page.bind("h'g"), w(uxr::kGrooveEffective));
        stress(page.bind("sigma"), w(uxr::kSigma));
        show(page, "B_RL0026");
        return;
    }
    factor(page.bind("Q1"), w(uxr::kQ1));
    edge_moment(page.bind("Q2"), w(uxr::kQ2));
    pressure(page.bind("Pe"), pe);
    length(page.bind("ao"), w(uxr::kAo));
    factor(page.bind("Q3"), w(uxr::kQ3));
    coordinate(page.bind("x"), w(uxr::kXAtFm));
    coordinate(page.bind("x"), w(uxr::kXAtFm));
    factor(page.bind("Q3"), w(uxr::kQ3));
    coordinate(page.bind("x"), w(uxr::kXAtFm));
    factor(page.bind("Fm-x"), w(uxr::kFmAtMax));
    factor(page.bind("Fm"), w(uxr::kFmMax));
    pressure(page.bind("Pe"), pe);
    factor(page.bind("Fm"), w(uxr::kFmMax));
    page.bind("mu*").value("E00L4400", w(uxr::kMuStar));
    length(page.bind("ao"), w(uxr::kAo));
    length(page.bind("h"), w(uxr::kH));
    length(page.bind("h'g"), w(uxr::kGrooveEffective));
    stress(page.bind("sigma"), w(uxr::kSigma));
    show(page, "B_RL0025");
}

// S and Sy of the tubesheet that the allowables are formed with: the
// analysis keeps twice the yield (SPS), at the tubesheet temperature of the
// governing case.
void tubesheet_strengths(FramePage& page, bool with_yield = true) {
    stress(page.bind("S"), w(uxr::kTubesheetAllowable));
    if (!with_yield) return;
    page.bind("Sy-at").value_unit("E00A1100", fd2_tubesheet_property_temperature(), "D00L11");
    stress(page.bind("Sy"), w(uxr::kSps) / 2.0f);
}

// |sigma| against the allowable the analysis stored for the case.
void bending_check_page(FramePage& page) {
    count_page();
    const float sigma = std::fabs(w(uxr::kSigma)), allowable = w(uxr::kSigmaAll);
    // The check of the run's message 783.
    const CheckOutcome check = allowable_check(sigma, allowable);
    mark_or_blank(page.bind("exceeded"), check == CheckOutcome::kFailed, kStressOverAllowable);
    stress(page.bind("abs-sigma"), sigma);
    page.bind("mark").check_mark(check);
    const std::string_view key = fd2_governing_key("B_RL0027", "B_RL0028");
    // The design cases' allowable 1.5 S takes no yield.
    tubesheet_strengths(page, key == "B_RL0028");
    stress(page.bind("allowable"), allowable);
    page.bind("legend").check_legend({check}, kBendingLegend);
    show(page, key);
    B_PAGHDR(1, -2);
}

// The limit of |Pe| above which the shear stress is checked, and the plain
// shear stress tau = (1/(4 mu)) (D/h) Pe as the analysis computed it, with
// the diameter D it used, above the limit and below it alike.
void shear_limit_page(FramePage& page) {
    const float pe = w(uxr::kPe), limit = w(uxr::kSLim);
    page.bind("Ap").value_unit("E00A2200", W.layout_area, "D00L03");
    length_unit(page.bind("Cp"), W.layout_perimeter);
    length_unit(page.bind("DL"), W.lane_diameter);
    length_unit(page.bind("Do"), w(uxr::kDo));
    const float diameter = shear_diameter();
    length_unit(page.bind("D"), diameter);
    page.bind("mu").value("E00L4400", w(uxr::kMu));
    page.bind("abs-Pe").value_unit("E00A2300", std::fabs(pe), "D00L28");
    page.bind("Pe,lim").value_unit("E00A2300", limit, "D00L28");
    page.bind("mu").value("E00L4400", w(uxr::kMu));
    length(page.bind("D"), diameter);
    length(page.bind("h"), w(uxr::kH));
    pressure(page.bind("Pe"), pe);
    stress(page.bind("tau"), w(uxr::kTau1));
    show(page, std::fabs(pe) > limit ? "B_RL0029" : "B_RL0030");
}

// The shear distribution factor, tau with it and its check.
void shear_check_page(FramePage& page) {
    count_page();
    const float x = w(uxr::kXAtFq), tau = w(uxr::kTau), allowable = w(uxr::kTauAll);
    coordinate(page.bind("x"), x);
    coordinate(page.bind("x"), x);
    factor(page.bind("Q3"), w(uxr::kQ3));
    coordinate(page.bind("x"), x);
    factor(page.bind("FQ-x"), w(uxr::kFqAtMax));
    factor(page.bind("FQ"), w(uxr::kFqMax));
    factor(page.bind("FQ"), w(uxr::kFqMax));
    page.bind("mu").value("E00L4400", w(uxr::kMu));
    length(page.bind("D"), shear_diameter());
    length(page.bind("h"), w(uxr::kH));
    pressure(page.bind("Pe"), w(uxr::kPe));
    stress(page.bind("tau"), tau);
    // The check of the run's message 784.
    const CheckOutcome check = allowable_check(std::fabs(tau), allowable);
    mark_or_blank(page.bind("exceeded"), check == CheckOutcome::kFailed, kShearOverAllowable);
    stress(page.bind("abs-tau"), std::fabs(tau));
    page.bind("mark").check_mark(check);
    tubesheet_strengths(page);
    stress(page.bind("allowable"), allowable);
    page.bind("legend").check_legend({check}, kShearLegend);
    show(page, "B_RL0031");
    B_PAGHDR(1, -2);
}

// Ft,min and Ft,max of the elastic pass, the operands of the tube stress
// page that follows.
void tube_coefficient_page(FramePage& page) {
    factor(page.bind("Ft,min"), fd2_elastic_value(uxt::kFtMin, w(uxr::kFtMin)));
    factor(page.bind("Ft,max"), fd2_elastic_value(uxt::kFtMax, w(uxr::kFtMax)));
    show(page, "B_RL0032");
}

// sigma-t,1 and sigma-t,2 with Ft,min and Ft,max. With Pe = 0 the term
// Pe Ft is (2 Q2/ao**2) Ft: Q2 and ao take the place of Pe. The tube
// stresses are those of the elastic pass; a case the elastic-plastic
// treatment repeated leaves Pe and Ft of the repeat in the record, so the
// operands shown are the elastic pass's of the governing case.
void tube_stress_page(FramePage& page) {
    count_page();
    const auto elastic = fd2_elastic_value;
    const float pe = elastic(uxt::kPeElastic, w(uxr::kPe));
    const bool no_pressure = pe == 0.0f;
    auto half = [&](const char* ft_name, float ft, const char* sigma_name, float sigma) {
        page.bind("Ps").value("E00L13000", W.governing_ps);
        factor(page.bind("xs"), w(uxr::kXs));
        page.bind("Pt").value("E00L13000", W.governing_pt);
        factor(page.bind("xt"), w(uxr::kXt));
        if (no_pressure) {
            edge_moment(page.bind("Q2"), w(uxr::kQ2));
            length(page.bind("ao"), w(uxr::kAo));
        } else {
            pressure(page.bind("Pe"), pe);
        }
        factor(page.bind(ft_name), ft);
        factor(page.bind("xt"), w(uxr::kXt));
        factor(page.bind("xs"), w(uxr::kXs));
        stress(page.bind(sigma_name), sigma);
    };
    half("Ft,min", elastic(uxt::kFtMin, w(uxr::kFtMin)), "sigma-t,1", w(uxr::kSigmaT1));
    half("Ft,max", elastic(uxt::kFtMax, w(uxr::kFtMax)), "sigma-t,2", w(uxr::kSigmaT2));
    show(page, no_pressure ? "B_RL0034" : "B_RL0033");
}

void largest_tube_stress_page(FramePage& page) {
    count_page();
    page.bind("sigma-t,1").value("E00L0200", w(uxr::kSigmaT1));
    page.bind("sigma-t,2").value("E00L0200", w(uxr::kSigmaT2));
    stress(page.bind("sigma-t,max"), w(uxr::kSigmaTAbsMax));
    show(page, "B_RL0035");
}

// sigma-t,max, already a magnitude, against St or 2 St as stored.
void tube_check_page(FramePage& page) {
    count_page();
    const float largest = w(uxr::kSigmaTAbsMax), allowable = w(uxr::kTubeTensionAllowable);
    stress(page.bind("sigma-t,max"), largest);
    stress(page.bind("allowable"), allowable);
    page.bind("exceeded");
    if (largest > allowable) page.text("W00L80", bvos_row(kTubeOverAllowable, 80));
    else page.literal("B01");
    show(page, fd2_governing_key("B_RL0036", "B_RL0037"));
}

}  // namespace

std::int64_t fd2_key_position() {
    std::int64_t position = 0;
    float largest = 0.0f;
    for (std::int64_t p = 1; p <= W.positions; ++p) {
        const float bending = UHX_STORE(uxs::kRequiredBending, W.pass, W.side, p, W.data_set);
        const float shear = UHX_STORE(uxs::kRequiredShear, W.pass, W.side, p, W.data_set);
        const float required = std::max(bending, shear);
        if (required > largest) {
            largest = required;
            position = p;
        }
    }
    return position;
}

std::string_view fd2_governing_key(std::string_view design_key, std::string_view operating_key) {
    return fd2_key_position() > kLastDesignPosition ? operating_key : design_key;
}

void fd2_stress_pages() {
    FramePage page;
    bending_page(page);
    bending_check_page(page);
    shear_limit_page(page);
    shear_check_page(page);
    tube_coefficient_page(page);
    tube_stress_page(page);
    largest_tube_stress_page(page);
    tube_check_page(page);
}

// A value of the governing case's elastic pass: the tube stresses are those
// of the elastic pass, and a case the elastic-plastic treatment repeated
// leaves Pe and Ft of the repeat in the record. The result tables keep the
// elastic pass's, in the pass the report prints (the one of its summary
// tables, whose tube stresses these pages print); without a governing case
// the record's value stands, and so it does where the tables of that case
// hold none of the three (a case the pass never reached).
float fd2_elastic_value(int n, float record_value) {
    const std::int64_t gov_case = whole_number(w(uxr::kGovCase));
    if (!(gov_case >= 1 && gov_case <= kFd2Positions && W.pass >= 1 && W.pass <= kUhxVariants)) return record_value;
    const auto table = [gov_case](int m) { return UHX_RESULT(m, W.pass, W.side, gov_case, W.data_set); };
    const bool stored = table(uxt::kPeElastic) != 0.0f || table(uxt::kFtMin) != 0.0f || table(uxt::kFtMax) != 0.0f;
    return stored ? table(n) : record_value;
}
