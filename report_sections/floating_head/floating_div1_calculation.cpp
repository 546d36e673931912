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
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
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
constexpr std::int64_t kShearWithDl = 225;
constexpr std::int64_t kLayoutNameBase = 655;  // B_BVOD record of layout text n: 655 + n
// The minimum pressures of the floating-head analysis.
constexpr int kShellPressureMin = tmt::kFloatingHeadFirst + 3;
constexpr int kTubePressureMin = tmt::kFloatingHeadFirst + 2;
constexpr float kScaleExpansion = 1.0e6f;  // coefficients shown in millionths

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

void length(FramePage& p, float v) { p.value_unit("E00A8200", v, "D00L01"); }
void stress(FramePage& p, float v) { p.value_unit("E00A0200", v, "D00L48"); }
void modulus(FramePage& p, float v) { p.value_unit("E00A0000", v, "D00L48"); }
void temperature(FramePage& p, float v) { p.value_unit("E00A1100", v, "D00L11"); }
void pressure(FramePage& p, float v) { p.value_unit("E00A1300", v, "D00L28"); }
void force(FramePage& p, float v) { p.value_unit("E00A0000", v, "D00L33"); }
// A value and its label, or "-" when `shown` is false.
void value_or_dash(FramePage& p, bool shown, std::string_view code, float v, std::string_view label) {
    if (shown)
        p.value_unit(code, v, label);
    else
        p.dash();
}
void positive_length(FramePage& p, float v) { value_or_dash(p, v > 0.0f, "E00A8200", v, "D00L01"); }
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
// A mean expansion coefficient in millionths, "-" when its metal
// temperature is 0 (no such temperature).
void expansion(FramePage& p, float coefficient, float metal_temperature) {
    if (metal_temperature == 0.0f)
        p.dash();
    else
        p.value("E00L8800", coefficient * kScaleExpansion);
}
CheckOutcome bending_check() { return allowable_check(std::fabs(w(fts::kBendingStress)), w(fts::kBendingAllowable)); }
bool bending_exceeded() { return bending_check() == CheckOutcome::kFailed; }

// Data: materials, temperatures, properties and dimensions.
void data_page(PageRun& run) {
    FramePage& p = run.next();
    p.text("W00L24", W.title.view());
    p.text("W00L16", W.figure_text.view());
    p.value("E00L0000", w(fts::kGoverningCase));
    p.text("W00L60", W.names[fhname::kTubesheet - 1].view());
    p.text("W00L60", W.names[fhname::kTubes - 1].view());
    p.text("W00L60", W.names[fhname::kShell - 1].view());
    p.text("W00L60", W.names[fhname::kChannel - 1].view());
    p.text("W00L60", material_or_dash(W.names[fhname::kBand - 1].view()));
    temperature(p, w(fts::kTubesheetTemp));
    temperature(p, w(fts::kTubeTemp));
    temperature(p, w(fts::kShellTemp));
    temperature(p, w(fts::kChannelTemp));
    for (int word : {fts::kShellMetalTemp, fts::kChannelMetalTemp, fts::kExpansionTemp})
        value_or_dash(p, w(word) != 0.0f, "E00A1100", w(word), "D00L11");
    length(p, w(fts::kOutsideDiameter));
    modulus(p, w(fts::kTubesheetModulus));
    modulus(p, w(fts::kShellOwnModulus));
    modulus(p, w(fts::kChannelModulus));
    modulus(p, w(fts::kTubeModulusCase));
    stress(p, w(fts::kTubesheetAllowableCase));
    modulus(p, TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet);
    stress(p, w(fts::kTubeYield));
    stress(p, w(fts::kTubeAllowableCase));
    p.value("E00L3300", w(fts::kExpansionRatio));
    stress(p, w(fts::kTubeAllowableAtT));
    length(p, w(fts::kExpandedLength));
    length(p, w(fts::kHgPrime));
    length(p, w(fts::kThickness));
    length(p, ZARR31(comp::kTubes));
    p.value("E00L2200", ZARR25(comp::kTubes));
    length(p, ZARR26(comp::kTubes));
    length(p, w(fts::kUL));
    length(p, w(fts::kPitch));
    length(p, w(fts::kHg));
    length(p, w(fts::kTubeDiameter));
    length(p, w(fts::kTubeSideCorrosion));
    length(p, w(fts::kShellSideCorrosion));
    run.show("B_MA0046");
}

// Data, continued: allowances, dimensions, loads, pressures, expansion
// coefficients and Poisson's ratios.
void data_continued_page(PageRun& run) {
    FramePage& p = run.next();
    length(p, w(fts::kCl));
    positive_length(p, RAW_INPUT(in::kTubeCorrosionAllowance));
    length(p, w(fts::kRo));
    length(p, w(fts::kTubeWall));
    stress(p, w(fts::kShellOwnAllowable));
    stress(p, w(fts::kChannelAllowableCase));
    value_or_dash(p, w(fts::kBandAllowable) > 0.0f, "E00A0200", w(fts::kBandAllowable), "D00L48");
    positive_length(p, w(fts::kG1));
    positive_length(p, w(fts::kShellGasket));
    positive_length(p, w(fts::kChannelGasket));
    length(p, w(fts::kAs));
    length(p, w(fts::kAc));
    length(p, w(fts::kShellOwnThickness));
    length(p, w(fts::kChannelThickness));
    positive_length(p, w(fts::kBandThickness));
    positive_length(p, w(fts::kChannelDiameter));
    length(p, w(fts::kShellDiameter));
    length(p, w(fts::kLCopy));
    p.value("E00L0000", w(fts::kTubeCount));
    length(p, w(fts::kTubeSpan));
    positive_length(p, w(fts::kC));
    value_or_dash(p, w(fts::kFlangeLoadCase) > 0.0f, "E00A0000", w(fts::kFlangeLoadCase), "D00L55");
    length(p, w(fts::kThickness));
    length(p, ZTKS(W.component));
    check_text(p, bending_exceeded(), kBendingExceeded, "W00L80");
    pressure(p, w(fts::kShellPressureDesign));
    pressure(p, w(fts::kTubePressureDesign));
    pressure(p, TS_METAL_TEMP(kShellPressureMin));
    pressure(p, TS_METAL_TEMP(kTubePressureMin));
    expansion(p, w(fts::kShellExpansion), w(fts::kShellMetalTemp));
    expansion(p, w(fts::kChannelExpansionMetal), w(fts::kChannelMetalTemp));
    expansion(p, w(fts::kTubesheetExpansionX), w(fts::kExpansionTemp));
    p.label("D00L01");
    p.label("D00L01");
    p.label("D00L11");
    p.value("E00L2200", w(fts::kShellPoisson));
    p.value("E00L2200", w(fts::kTubePoisson));
    p.value("E00L2200", w(fts::kChannelPoisson));
    p.value("E00L2200", w(fts::kTubesheetPoisson));
    run.show("B_MA0073");
}

// The front head of type 25 without a material of its own (a cone on the
// tubesheet): angle, diameter, length and the length it needs.
void front_head_page(PageRun& run) {
    FramePage& p = run.next();
    p.value("E00L2200", CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, kFloatingConeSlot));
    length(p, CONICAL_CHANNEL_RESULTS(ccr::kConeLength, kFloatingConeSlot));  // d, the cone's diameter
    length(p, CONICAL_CHANNEL_RESULTS(ccr::kQ0, kFloatingConeSlot));          // the cone's length
    length(p, CONICAL_CHANNEL_RESULTS(ccr::kMinimumLength, kFloatingConeSlot));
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
    length(p, w(fts::kOuterTubeLimit));
    p.value("E00L4400", w(fts::kMu));
    length(p, w(fts::kDStar));
    p.value_unit("E00A2200", w(fts::kLaneLimit), "D00L03");
    p.value_unit("E00A2200", w(fts::kLaneArea), "D00L03");
    length(p, w(fts::kPStar));
    p.value("E00L4400", w(fts::kMuStar));
    p.text("W00L18", W.groove_text.view());
    length(p, w(fts::kHgPrime));
    length(p, w(fts::kAo));
    p.value("E00L8800", w(fts::kRhoS));
    p.value("E00L8800", w(fts::kRhoC));
    p.value("E00L8800", w(fts::kXs));
    p.value("E00L8800", w(fts::kXt));
    p.value("E00L4400", w(fts::kBetaS));
    p.value("E00L0000", w(fts::kKs));
    p.value("E00L0000", w(fts::kLambdaS));
    p.value("E00L7700", w(fts::kDeltaS));
    run.show("B_MA0047");

    FramePage& c = run.next();
    c.value("E00L4400", w(fts::kBetaC));
    c.value("E00L0000", w(fts::kKc));
    c.value("E00L0000", w(fts::kLambdaC));
    c.value("E00L7700", w(fts::kDeltaC));
    if (W.front_head_page == 1) c.text("W00L01", " ");  // the fixed-tubesheet report's pass note
    run.show(W.front_head_page == 1 ? "B_MA0155" : "B_MA0163", false);
    if (W.front_head_page != 1) return;
    FramePage& h = run.next();
    for (int array : {ccr::kQ1, ccr::kQ2, ccr::kQ3, ccr::kQ4, ccr::kQ5})
        h.value("E00L4400", CONICAL_CHANNEL_RESULTS(array, kFloatingConeSlot));
    run.show("B_MA0157", false);
}

// Effective elastic constants, Kelvin functions, moment arms and Pe.
void constant_pages(PageRun& run) {
    FramePage& p = run.next();
    p.text("W00L24", bvod_text(kLayoutNameBase + W.layout_text));
    length(p, w(fts::kThickness));
    p.value("E00L8800", w(fts::kElasticRatio));
    p.value("E00L8800", w(fts::kPoissonStar));
    p.value("E00L8800", w(fts::kHOverP));
    p.value("E00L8200", w(fts::kMuStar));
    modulus(p, w(fts::kEStar));
    p.value("F00L3300", w(fts::kXa));
    run.show("B_MA0164");

    FramePage& k = run.next();
    for (int word : {fts::kPsi1Xa, fts::kPsi2Xa, fts::kZa, fts::kZd, fts::kZv, fts::kZw, fts::kZm})
        k.value("E00L8800", w(word));
    k.value("F00L3300", w(fts::kK));
    k.value("F00L3300", w(fts::kF));
    k.value("E00L8800", w(fts::kPhi));
    k.value("E00L8800", w(fts::kQ1));
    run.show("B_MA0049");

    const bool head = W.front_head_page == 1;
    FramePage& m = run.next();
    m.value("F00L8800", w(fts::kOmegaS));
    m.value("F00L8800", w(fts::kOmegaSStar));
    if (head) m.value("E00L7700", CONICAL_CHANNEL_RESULTS(ccr::kQc, kFloatingConeSlot));
    m.value("F00L8800", w(fts::kOmegaC));
    m.value("F00L8800", w(fts::kOmegaCStar));
    m.text("W00L14", W.diameter_text.view());
    m.value("F00L8800", w(fts::kGammaB));
    m.text("W00L19", W.pe_text.view());
    m.value_unit("E00A2300", w(fts::kEffectivePressure), "D00L28");
    run.show(head ? "B_MA0165" : "B_MA0050");
}

// Radial thermal expansion (item 1610 = 2; not for the stationary
// tubesheet gasketed on both sides), moment terms and Fm.
void moment_pages(PageRun& run) {
    if (W.radial_option == 2 && FLOATING_TUBESHEET_RESULTS.analysed_letter != 'd') {
        FramePage& r = run.next();
        r.text("W00L24", W.t_prime_text.view());
        temperature(r, w(fts::kTStar));
        temperature(r, w(fts::kTsStar));
        temperature(r, w(fts::kTcStar));
        r.value_unit("E00A2300", w(fts::kY), "D00L28");  // P*s
        r.value_unit("E00A2300", w(fts::kX), "D00L28");  // P*c
        run.show("B_MA0051");
    }
    FramePage& q = run.next();
    q.value("E00L2200", w(fts::kQ2));
    q.value("E00L4400", w(fts::kQ3));
    run.show("B_MA0052");

    // x is the dimensionless radius of the Kelvin functions (0 to Xa).
    FramePage& f = run.next();
    f.value("E00L4400", w(fts::kXOfFmMax));
    for (int word : {fts::kPsi1X, fts::kPsi2X, fts::kQvX, fts::kQmX, fts::kFmAtMax, fts::kFmMax})
        f.value("E00L8800", w(word));
    run.show("B_MA0053");
}

// Items 1-5 of the bending pages: sigma against its allowable; returns the
// check's outcome for the page's legend.
CheckOutcome bending_items(FramePage& p) {
    const float sigma = w(fts::kBendingStress);
    const CheckOutcome check = bending_check();
    stress(p, sigma);
    p.text("W00L14", W.allowable_text.view());
    stress(p, std::fabs(sigma));
    p.check_relation(check);
    stress(p, w(fts::kBendingAllowable));
    p.check_mark(check);
    check_text(p, check == CheckOutcome::kFailed, kBendingExceeded, "W00L80");
    return check;
}

// The stationary tubesheet: bending and shear.
void bending_shear_page(PageRun& run) {
    FramePage& p = run.next();
    const CheckOutcome bending = bending_items(p);
    p.value_unit("E00A2200", W.layout_area, "D00L03");
    length(p, W.layout_length);
    length(p, W.layout_dl);
    p.value_unit("E00A2300", std::fabs(w(fts::kEffectivePressure)), "D00L28");
    length(p, w(fts::kOuterTubeLimit));
    p.value_unit("E00A2300", w(fts::kShearThreshold), "D00L28");
    length(p, W.shear_diameter);
    stress(p, w(fts::kTubesheetAllowableCase));
    // Without a yield strength the shear allowable is 0.8 S alone.
    const float yield = MATERIAL_RECORDS.tubesheet_yield(1);
    value_or_dash(p, yield > 0.0f, "E00A0200", yield, "D00L48");
    stress(p, w(fts::kShearAllowable));
    const float tau = w(fts::kShearStress);
    stress(p, tau);
    if (RAW_INPUT(in::kShearDiameterOption) == 2.0f)
        p.text("W00L24", bvos_text(kShearWithDl));
    else
        p.text("W00L01", " ");
    const CheckOutcome shear = allowable_check(std::fabs(tau), w(fts::kShearAllowable));
    stress(p, std::fabs(tau));
    p.check_relation(shear);
    stress(p, w(fts::kShearAllowable));
    p.check_mark(shear);
    p.check_legend({bending, shear}, kBendingShearLegend);
    run.show("B_MA0057");
}

// Axial tube stresses at the two extremes of the tube force coefficient.
void tube_stress_page(PageRun& run) {
    FramePage& p = run.next();
    const float a = W.constant_a;
    for (int n = 0; n < 3; ++n) p.value("E00L1100", a);
    p.value("E00L8800", w(fts::kFqMin));
    p.value("E00L8800", w(fts::kFqMax));
    p.value("E00L1100", a);
    stress(p, w(fts::kTubeStress1));
    stress(p, w(fts::kTubeStress2));
    p.value("E00L1100", a);
    stress(p, w(fts::kLargestTubeStress));
    stress(p, w(fts::kTubeAllowable));
    check_or_blank(p, w(fts::kLargestTubeStress) > w(fts::kTubeAllowable), kTubeExceeded, "W00L80");
    p.text("W00L01", " ");  // the pass note of the fixed-tubesheet report: one pass here
    run.show("B_MA0134");
}

// The joint-load limits at the controlling loading case: the two table
// limits of the joint type's column and the user limit that item 1054
// selects (the first pair for cases 1-4, the second above).
struct JointLimits {
    float user = 0.0f;
    float first_table = 0.0f;
    float second_table = 0.0f;
    float governing = 0.0f;
};
JointLimits joint_limits() {
    JointLimits limits;
    std::int64_t joint_type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    if (joint_type <= 0) joint_type = 1;
    std::int64_t load_case = whole_number(w(fts::kGoverningCase));
    if (load_case == 0) load_case = 1;
    // Joint types 1 to 10 have a column; the tables cover cases 1 to 13.
    if (joint_type <= kJointColumns && load_case >= 1 && load_case <= kJointCaseRows) {
        const std::int64_t column = whole_number(TJD_COLUMN_OF(joint_type));
        if (column >= 1 && column <= kJointColumns) {
            limits.first_table = TJD_FIRST_LIMITED(load_case, column);
            limits.second_table = TJD_SECOND_LIMITED(load_case, column);
        }
    }
    const float selector = RAW_INPUT(in::kTubeJointStrength);
    const bool design_cases = load_case <= 4;
    if (selector == 1.0f)
        limits.user = JOINT_LOAD_LIMITS(design_cases ? jll::kFullStrength : jll::kFactoredFullStrength);
    else if (selector == 2.0f)
        limits.user = JOINT_LOAD_LIMITS(design_cases ? jll::kPartialStrength : jll::kFactoredPartialStrength);
    // The least of the limits there are: a table load of 0 is no limit,
    // and 0 then means none.
    for (float limit : {limits.first_table, limits.user})
        if (limit > 0.0f)
            limits.governing = limits.governing > 0.0f ? std::min(limits.governing, limit) : limit;
    return limits;
}

void joint_page(PageRun& run) {
    const JointLimits limits = joint_limits();
    FramePage& p = run.next();
    p.value("E00L1100", W.constant_a);
    p.value("E00L1100", W.constant_a);
    force(p, w(fts::kTubeLoadCopy));
    p.value("E00L1100", W.constant_a);
    const float weld = ZARR28(comp::kBaffles);
    value_or_dash(p, weld > 0.0f, "E00A0000", weld, "D00L33");
    value_or_dash(p, limits.user > 0.0f, "E00A0000", limits.user, "D00L33");
    value_or_dash(p, limits.first_table > 0.0f, "E00A0000", limits.first_table, "D00L33");
    value_or_dash(p, limits.second_table > 0.0f, "E00A0000", limits.second_table, "D00L33");
    value_or_dash(p, limits.governing > 0.0f, "E00A0000", limits.governing, "D00L33");
    run.show("B_MA0144");
}

// Tube buckling: the span data, then the most compressive tube stress
// against the allowable buckling stress Stb the analysis applied (word 122:
// of the two forms only the one that applies belongs to this case).
void buckling_pages(PageRun& run) {
    FramePage& p = run.next();
    length(p, ZARR31(comp::kTubes));
    p.value("E00L2200", ZARR25(comp::kTubes));
    length(p, ZARR26(comp::kTubes));
    length(p, w(fts::kRt));
    p.value("E00L8800", w(fts::kSlenderness));
    p.value("E00L2200", w(fts::kCt));  // Ct to two decimals
    p.value("E00L8800", w(fts::kFs));
    run.show("B_MA0058");

    FramePage& b = run.next();
    const float elastic = w(fts::kFtElastic), inelastic = w(fts::kFtInelastic);
    const float allowable = w(fts::kFtMax), compressive = w(fts::kNegativeTubeStress);
    b.value("E00L1100", W.constant_a);
    value_or_dash(b, elastic != 0.0f, "E00A0200", elastic, "D00L48");
    value_or_dash(b, inelastic != 0.0f, "E00A0200", inelastic, "D00L48");
    b.value("E00L1100", W.constant_a);
    stress(b, compressive);
    // No Stb (no compressed tube, or no check made): nothing to compare.
    const CheckOutcome buckling = compressive_check(compressive, allowable);
    stress(b, std::fabs(compressive));
    b.check_relation(buckling);
    value_or_dash(b, allowable > 0.0f, "E00A0200", allowable, "D00L48");
    b.check_mark(buckling);
    check_or_blank(b, buckling == CheckOutcome::kFailed, kTubeExceeded, "W00L80");
    b.check_legend({buckling}, kBucklingLegend);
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
    stress(p, w(fts::kShellMembrane));
    stress(p, w(fts::kShellBending));
    stress(p, total);
    p.text("W00L14", text);
    const CheckOutcome check = allowable_check(std::fabs(total), w(fts::kShellAllowable));
    stress(p, total);
    p.check_relation(check);
    stress(p, w(fts::kShellAllowable));
    p.check_mark(check);
    check_or_blank(p, check == CheckOutcome::kFailed, kShellExceeded, "W00L79");
    p.check_legend({check}, kShellLegend);
    run.show("B_MA0059");
}

void channel_page(PageRun& run) {
    const float total = w(fts::kChannelStress);
    FramePage& p = run.next();
    stress(p, w(fts::kChannelMembrane));
    stress(p, w(fts::kChannelBending));
    stress(p, total);
    if (W.radial_option == 2) {
        p.value("E00L8800", w(fts::kShellChannelLimitFactor));
        const CheckOutcome check = allowable_check(std::fabs(total), w(fts::kChannelAllowable));
        stress(p, total);
        p.check_relation(check);
        stress(p, w(fts::kChannelAllowable));
        p.check_mark(check);
        p.check_legend({check}, kChannelLegend);
        run.show("B_MA0061");
        return;
    }
    static constexpr std::string_view kKeys[4] = {"EQUATION00218", "EQUATION00220", "EQUATION00219",
                                                  "EQUATION00221"};
    p.text("W00L14", allowable_text(w(fts::kChannelSpsFromYield), w(fts::kChannelFactor), kKeys));
    stress(p, total);
    // The allowable of the controlling case; without one (no case gave a
    // required thickness) case 1.
    std::int64_t load_case = whole_number(w(fts::kGoverningCase));
    if (load_case < 1 || load_case > kFloatingCases) load_case = 1;
    const float allowable = FTR(ftr::kChannelAllowable, W.controlling_combination, W.tubesheet, load_case);
    const CheckOutcome check = allowable_check(std::fabs(total), allowable);
    p.check_relation(check);
    stress(p, allowable);
    p.check_mark(check);
    check_or_blank(p, check == CheckOutcome::kFailed, kChannelExceeded, "W00L79");
    if (W.front_head_page == 1) p.text("W00L01", " ");  // the fixed-tubesheet report's pass note
    p.check_legend({check}, kChannelLegend);
    run.show(W.front_head_page == 1 ? "B_MA0158" : "B_MA0060");
}

}  // namespace

void fh_div1_calculation_pages() {
    PageRun run;
    data_page(run);
    data_continued_page(run);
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
        p.check_legend({bending_items(p)}, kBendingLegend);
        run.show("B_MA0062");
    }
    if (w(fts::kShellStress) != 0.0f) shell_page(run);
    if (w(fts::kChannelStress) != 0.0f) channel_page(run);
}
