#include "report_sections/tubesheet_section/thick_joint_report.h"

#include <initializer_list>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_diffexp.h"
#include "common/vocabularies.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr int kJoint = 117;
constexpr int kCorrodedJoint = 130;  // the corroded thicknesses of the joint
constexpr std::int64_t kAsDesigned = 118;
constexpr std::int64_t kCorroded = 119;

// Vocabulary texts: the condition labels (12 characters, condition c at
// kConditionLabel + 12 c) and the junction labels (40 characters, of which
// the pages show the first 5).
constexpr std::int64_t kConditionLabel = 32800;
constexpr std::int64_t kConditionLabelWidth = 12;
constexpr std::int64_t kInnerJunctionLabel = 14960;
constexpr std::int64_t kOuterJunctionLabel = 15000;
constexpr std::int64_t kJunctionLabelShown = 5;

// The plate coefficients are small in the stored unit; shown in millionths.
constexpr float kMillion = 1.0e6f;

float w(int word) { return COMPONENT_WORKAREA(word); }

std::string_view bvod_at(std::int64_t offset, std::int64_t width) {
    const std::string_view table = VOCAB_BVOD.text.view();
    if (offset < 0 || offset >= static_cast<std::int64_t>(table.size())) return {};
    return table.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

// The values one joint condition is reported with.
struct Condition {
    std::string_view label;
    float thickness = 0;        // t of the joint's flanges and knuckles
    float outer_thickness = 0;  // the outer cylinder's
    float inside_diameter = 0;  // of the outer cylinder
    float input_spring_rate = 0;
};

// Allowable factors of the junction stresses (multiples of S): A of load
// case 2, B of cases 3 and 4, C of cases 1, 5, 6 and 7.
struct Factors {
    float a = 0, b = 0, c = 0;
};

// A row of seven: one field per load case 1 to 7 from seven consecutive words.
void row(FramePage& page, std::string_view code, int first, float scale = 1.0f) {
    for (int i = 0; i < 7; ++i) page.value(code, w(first + i) * scale);
}

void length(FramePage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L01"); }

struct Item {
    const char* code;
    float value;
};

void items(FramePage& page, std::initializer_list<Item> list) {
    for (const Item& item : list) page.value(item.code, item.value);
}

// Joint data and the coefficients of the analysis.
void data_page(FramePage& page, std::string_view destination, const Condition& c) {
    page.text("W00L12", c.label);
    page.label("D00L01");
    page.label("D00L48");
    const char* L = "F00L8800";
    items(page,
          {{L, c.thickness}, {"F00L8200", w(tjw::kJointDiameter)}, {L, w(tjw::kInnerKnuckle)}, {L, w(tjw::kInnerFlange)}, {L, w(tjw::kT1)}, {L, w(tjw::kR2)},
                 {L, c.outer_thickness}, {"F00L8200", c.inside_diameter}, {L, w(tjw::kOuterKnuckle)}, {L, w(tjw::kOuterFlange)}, {L, w(tjw::kT2)},
                 {L, w(tjw::kA1)}, {L, w(tjw::kShellThickness)}, {"F00L8100", w(tjw::kShellInside)}, {L, w(tjw::kExtension)}, {L, w(tjw::kShellLength)}, {L, w(tjw::kR1)},
                 {L, w(tjw::kA2)}, {"F00L0000", w(tjw::elem_e(1))}, {"F00L0000", w(tjw::elem_e(2))}, {L, w(tjw::kL1)}, {L, w(tjw::kL2)}});
    items(page, {{L, w(tjw::kBeta1)}, {L, w(tjw::rigidity(1))}, {L, w(tjw::lambda(1))}, {L, w(tjw::tau(1))}, {L, w(tjw::epsilon(1))},
                 {L, w(tjw::kBeta2)}, {L, w(tjw::rigidity(2))}, {L, w(tjw::lambda(2))}, {L, w(tjw::tau(2))}, {L, w(tjw::epsilon(2))},
                 {"F00L0000", w(tjw::kD1)}, {"F00L2200", w(tjw::beam_a(1))}, {L, w(tjw::coeff(1, 1))}, {L, w(tjw::coeff(2, 1))}, {L, w(tjw::coeff(3, 1))},
                 {"F00L0000", w(tjw::kD2)}, {L, w(tjw::beam_a(2))}, {L, w(tjw::coeff(1, 2))}, {L, w(tjw::coeff(2, 2))}, {L, w(tjw::coeff(3, 2))},
                 {"F00L0000", w(tjw::kD3)}, {"F00L2200", w(tjw::beam_b(1))}, {L, w(tjw::coeff(4, 1))}, {L, w(tjw::coeff(5, 1))},
                 {L, w(tjw::beta_length(1))}, {L, w(tjw::beam_b(2))}, {L, w(tjw::coeff(4, 2))}, {L, w(tjw::coeff(5, 2))},
                 {L, w(tjw::beta_length(2))}, {L, w(tjw::beam_s(1))}});
    // The annular-plate coefficients, the small ones in millionths.
    items(page, {{L, w(tjw::kG1) * kMillion}, {"F00L2200", w(tjw::kA21) * kMillion}, {"F00L1000", w(tjw::kW2)}, {L, w(tjw::beam_f(1))},
                 {"F00L2200", w(tjw::beam_s(2))},
                 {L, w(tjw::kG2) * kMillion}, {"F00L2200", w(tjw::kA22) * kMillion}, {"F00L1000", w(tjw::kW3)}, {L, w(tjw::beam_f(2))}, {L, w(tjw::beam_e(1))},
                 {L, w(tjw::kPsi)}, {"F00L2200", w(tjw::kA23) * kMillion}, {L, w(tjw::kRho)}, {L, w(tjw::beam_g(1))}, {L, w(tjw::beam_e(2))},
                 {L, w(tjw::kKappa)}, {"F00L6600", w(tjw::kDelta) * kMillion}, {L, w(tjw::kQ)}, {L, w(tjw::beam_g(2))},
                 {"F00L2200", w(tjw::kA11) * kMillion}, {L, w(tjw::kU1)}, {L, w(tjw::kS1)},
                 {"F00L2200", w(tjw::kA12) * kMillion}, {L, w(tjw::kU2)}, {L, w(tjw::kS2)},
                 {"F00L2200", w(tjw::kA13) * kMillion}, {"F00L8000", w(tjw::kW1)}, {L, w(tjw::kS3)}});
    page.show(destination, "B_MA0022");
}

// The data of the curve factor.
void curve_data_page(FramePage& page, std::string_view destination, const Condition& c) {
    length(page, "F00A8200", w(tjw::kShellInside));
    length(page, "F00A8200", c.thickness);
    for (int word : {tjw::kRa, tjw::kRb, tjw::kWidth}) length(page, "F00A8200", w(word));
    for (int word = 505; word <= 511; ++word) page.value("F00L4400", w(word));
    // The length corrections are factors: no unit.
    for (int word : {tjw::kShortFactor1, tjw::kShortFactor2}) page.value("F00L4400", w(word));
    page.show(destination, "B_MA0117");
}

// The curve-factor page of the joint's knuckle arrangement.
void curve_factor_page(FramePage& page, std::string_view destination, const Condition& c) {
    const float ri = w(tjw::kInnerKnuckle), ro = w(tjw::kOuterKnuckle);
    auto lengths = [&](std::initializer_list<int> words) {
        for (int word : words) length(page, "F00A8200", w(word));
    };
    auto factors = [&](std::initializer_list<int> words) {
        for (int word : words) page.value("F00L4400", w(word));
    };
    if (ri > 0.0f && ro > 0.0f && ri == ro) {
        page.text("W00L12", c.label);
        lengths({424, 425, 517, 516});
        factors({512, 513, 514, 515, 504});
        page.show(destination, "B_MA0118");
    } else if (ri > 0.0f && ro > 0.0f) {
        page.text("W00L12", c.label);
        lengths({424, 425, 517, 516});
        factors({512, 513, 514});
        lengths({520, 516});
        factors({521, 522, 518});
        lengths({523, 516});
        factors({524, 525, 519, 515, 504});
        page.show(destination, "B_MA0119");
    } else if (ro > 0.0f) {
        lengths({517, 516});
        factors({512, 513, 514, 527, 504});
        page.show(destination, "B_MA0121");
    } else if (ri > 0.0f) {
        lengths({517, 516});
        factors({512, 513, 514});
        lengths({520, 516});
        factors({521, 522, 518, 515, 527, 504});
        page.show(destination, "B_MA0122");
    } else {
        lengths({424, 425});
        factors({tjw::kShortFactor1, tjw::kShortFactor2, 504});
        page.show(destination, "B_MA0123");
    }
}

void spring_rate_page(FramePage& page, std::string_view destination) {
    length(page, "F00A8200", w(tjw::kR1));
    page.value_unit("F00A0000", w(tjw::kD3), "D00L39");
    items(page, {{"F00L4400", w(tjw::kU1)}, {"F00L4000", w(tjw::kW1)}, {"F00L4400", w(tjw::kU2)}, {"F00L4000", w(tjw::kW2)},
                 {"F00L4400", w(tjw::kKnuckleFactor)}, {"F00L4000", w(tjw::kW3)}, {"F00L0000", w(tjw::kJoints)}});
    page.value_unit("F00A0000", w(tjw::kElementRate), "D00L37");
    page.value_unit("F00A0000", w(tjw::kSpringRate), "D00L37");
    page.show(destination, "B_MA0120");
}

// The temperature-case rows replace the tube-pressure parts of the load
// cases when the fixed-tubesheet calculation ran its temperature cases.
bool temperature_cases() { return RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f; }

void load_case_page(FramePage& page, std::string_view destination, const Condition& c, int condition) {
    const bool cases = temperature_cases();
    page.text("W00L12", c.label);
    items(page, {{"F00L0000", w(tjw::kSpringRate)}, {"F00L8800", w(tjw::kPressure)}, {"F00L8800", w(tjw::kWt1)}});
    if (c.input_spring_rate > 0.0f) page.value("F00L0000", c.input_spring_rate);
    else page.dash();
    items(page, {{"F00L8800", w(tjw::kWsp)}, {"F00L8800", w(tjw::kWt2)}, {"F00L8800", w(tjw::kWtp)}});
    if (cases) {
        for (int word : {17, 15, 14, 16, 19, 18, 20}) page.value("F00L2200", TS_DIFFEXP(word));
        for (int word : {4, 2, 1, 3, 6, 5, 7}) page.value("F00L2200", TS_DIFFEXP(word));
        // Load cases 1, 5, 6, 7 of the pass; cases 2 to 4 have no thermal term.
        const int s = condition == 1 ? 0 : 5;
        page.value("F00L2200", TS_DIFFEXP(79 + s));
        for (int i = 0; i < 3; ++i) page.dash();
        for (int word : {95, 87, 103}) page.value("F00L2200", TS_DIFFEXP(word + s));
        page.value("F00L4400", TS_DIFFEXP(67));
        for (int i = 0; i < 3; ++i) page.dash();
        for (int word : {69, 68, 70}) page.value("F00L4400", TS_DIFFEXP(word));
    }
    row(page, "F00L2200", 119);
    row(page, "F00L2200", 36);
    row(page, "F00L2000", 154);
    row(page, "F00L2000", 161);
    row(page, "F00L2000", 126, kMillion);
    row(page, "F00L2000", 133, kMillion);
    row(page, "F00L8800", 140);
    row(page, "F00L8800", 147);
    page.show(destination, cases ? "B_MA0019" : "B_MA0023");
}

void plate_terms_page(FramePage& page, std::string_view destination, const Condition& c) {
    page.text("W00L12", c.label);
    page.label("D00L28");
    row(page, "F00L0000", 168);
    row(page, "F00L0000", 175, 0.001f);
    row(page, "F00L8800", 182);
    row(page, "F00L0000", 189);
    for (int first : {13, 20, 27}) row(page, "F00L8100", first);
    for (int word : {tjw::kR1, tjw::kR2, tjw::kL1, tjw::kA1, tjw::kL2, tjw::kA2, tjw::kDecay1, tjw::kDecay2}) length(page, "F00A8200", w(word));
    page.show(destination, "B_MA0039");
}

// A positive word, else "-".
void positive_or_dash(FramePage& page, std::string_view code, float v) {
    if (v > 0.0f) page.value(code, v);
    else page.dash();
}

void flange_stress_page(FramePage& page, std::string_view destination, const Condition& c) {
    page.text("W00L12", c.label);
    page.label("D00L28");
    for (int first : {43, 459, 50, 466, 57, 473}) row(page, "F00L0200", first);
    positive_or_dash(page, "F00L2200", w(tjw::kFactorHighGroups));
    positive_or_dash(page, "F00L2200", w(tjw::kFactorLowGroups));
    page.show(destination, "B_MA0096");
}

void fatigue_page(FramePage& page, std::string_view destination) {
    page.label("D00L28");
    row(page, "F00L0200", 441);
    row(page, "F00L0200", 448);
    page.label("D00L28");
    for (int word : {tjw::kPlateStressMax, tjw::kInnerStressMax, tjw::kOuterStressMax}) page.value("F00L0200", w(word));
    page.label("D00L28");
    for (int word : {tjw::kJointModulus, tjw::kShellModulus, tjw::kOuterModulus}) page.value("F00L0000", w(word));
    for (int i = 0; i < 3; ++i) page.value("F00L1100", w(tjw::kFatigueFactor));
    page.value("F00L0000", w(tjw::kPlateCycles));
    page.value("F00L0000", w(tjw::kInnerCycles));
    if (w(tjw::kOuterCycles) > 0.0f) page.value("F00L0000", w(tjw::kOuterCycles));
    else page.text("W00L0100", "-");
    for (int i = 0; i < 3; ++i) page.value("F00L0000", w(tjw::kRequiredCycles));
    page.show(destination, UNIT_SYSTEM() > 1.0f ? "B_MA0006" : "B_MA0007");
}

// The allowable junction stress of load case i (1..7), kept in the work
// area's word 491, which the page shows.
float junction_allowable(int i, const Factors& f) {
    const float S = w(tjw::kAllowable);
    if (i == 2) return S * f.a;
    if (i == 3 || i == 4) return S * f.b;
    return f.c > 0.0f ? S * f.c : w(tjw::kOuterAllowable);
}

// One junction page: side 0 inner, 7 outer.
void junction_page(FramePage& page, std::string_view destination, const Condition& c, const Factors& f,
                   int side) {
    const std::string_view label =
        bvod_at(side == 0 ? kInnerJunctionLabel : kOuterJunctionLabel, kJunctionLabelShown);
    page.text("W00L12", c.label);
    for (int k = 1; k <= 2; ++k) {
        const int m = 14 * (k - 1);
        page.text("C00L05", label);
        page.label("D00L28");
        row(page, "F00L0200", 64 + side + m);
        for (int i = 1; i <= 7; ++i) {
            COMPONENT_WORKAREA(tjw::kCylinderAllowable) = junction_allowable(i, f);
            page.value("F00L0200", w(tjw::kCylinderAllowable));
        }
        row(page, "F00L0000", 216 + side + m, kMillion);
        row(page, "F00L0000", 244 + side + m, kMillion);
        row(page, "F00L0000", 272 + side + m, kMillion);
        // beta times the distance of the location: 300/302 inner, 301/303 outer.
        const int distance = 300 + (side == 0 ? 0 : 1) + 2 * (k - 1);
        for (int i = 0; i < 7; ++i) page.value("F00L8800", w(distance));
        row(page, "F00L0000", 304 + side + m, kMillion);
    }
    page.show(destination, "B_MA0040");
}

void condition_pages(std::string_view destination, const Condition& c, const Factors& f, int condition) {
    FramePage page;
    B_PAGHDR(1, -2);
    data_page(page, destination, c);
    curve_data_page(page, destination, c);
    B_PAGHDR(1, -2);
    curve_factor_page(page, destination, c);
    spring_rate_page(page, destination);
    B_PAGHDR(1, -2);
    load_case_page(page, destination, c, condition);
    plate_terms_page(page, destination, c);
    B_PAGHDR(1, -2);
    flange_stress_page(page, destination, c);
    fatigue_page(page, destination);
    B_PAGHDR(1, -2);
    junction_page(page, destination, c, f, 0);
    junction_page(page, destination, c, f, 7);
}

}  // namespace

void B_EXJRPT(std::string_view destination, std::int64_t /*unread*/, std::int64_t& status) {
    Factors f{ZARR24(kJoint), ZARR25(kJoint), ZARR26(kJoint)};
    if (!(f.a > 0.0f)) f.a = 1.5f;
    if (!(f.b > 0.0f)) f.b = 1.5f;
    for (int condition = 1; condition <= 2; ++condition) {
        DSKIO(store::kRead, 0, 0, condition == 1 ? kAsDesigned : kCorroded, status);
        if (status != 0) continue;
        Condition c;
        c.label = bvod_at(kConditionLabel + kConditionLabelWidth * condition, kConditionLabelWidth);
        if (condition == 1) {
            c.thickness = w(tjw::kJointThickness);
            c.outer_thickness = w(tjw::kOuterThickness);
            c.inside_diameter = w(tjw::kInsideDiameterNew);
            c.input_spring_rate = RAW_INPUT(in::kJointSpringRateSecond);
        } else {
            c.thickness = ZARR18(kCorrodedJoint);
            c.outer_thickness = ZARR19(kCorrodedJoint);
            c.inside_diameter = w(tjw::kInsideDiameterCorroded);
            c.input_spring_rate = RAW_INPUT(in::kJointSpringRate);
        }
        condition_pages(destination, c, f, condition);
        // The break between the conditions follows pages only; the caller
        // writes the one after the corroded condition.
        if (condition == 1) write_component_break();
    }
}
