#include "report_sections/tubesheet_section/thick_joint_report.h"

#include <initializer_list>
#include <string_view>
#include <utility>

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

// A row of seven under `name`: one field per load case 1 to 7 from seven
// consecutive words.
void row(FramePage& page, std::string_view name, std::string_view code, int first, float scale = 1.0f) {
    page.bind(name);
    for (int i = 0; i < 7; ++i) page.value(code, w(first + i) * scale);
}

void length(FramePage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L01"); }

struct Item {
    const char* name;
    const char* code;
    float value;
};

void items(FramePage& page, std::initializer_list<Item> list) {
    for (const Item& item : list) page.bind(item.name).value(item.code, item.value);
}

// W1, W2 and W3 of the spring rate, printed alike on the data page and the
// spring-rate page: five significant digits (212.54, -299.41, 1435.0).
constexpr const char* kW12Code = "F00L2200";
constexpr const char* kW3Code = "F00L1100";

// The knuckle radii the look-ups took: a corroded outer knuckle is larger by
// the allowance (ra = ri + t/2, rb = ro + t/2 as the curve-factor data print
// them), so the corroded knuckles of an equal pair differ; 0 without one.
// Before a look-up (no r + t/2 stored) the radius as given.
float knuckle_taken(float given, float r_plus_half_t) {
    if (!(given > 0.0f)) return 0.0f;
    return r_plus_half_t > 0.0f ? r_plus_half_t - w(tjw::kCurveThickness) / 2.0f : given;
}
float inner_knuckle_taken() { return knuckle_taken(w(tjw::kInnerKnuckle), w(tjw::kRa)); }
float outer_knuckle_taken() { return knuckle_taken(w(tjw::kOuterKnuckle), w(tjw::kRb)); }

// Joint data and the coefficients of the analysis.
void data_page(FramePage& page, std::string_view destination, const Condition& c) {
    page.bind("condition").text("W00L12", c.label);
    page.bind("length-unit").label("D00L01");
    page.bind("stress-unit").label("D00L48");
    const char* L = "F00L8800";
    items(page, {{"t", L, c.thickness}, {"Dj", "F00L8200", w(tjw::kJointDiameter)}, {"ri", L, w(tjw::kInnerKnuckle)},
                 {"li", L, w(tjw::kInnerFlange)}, {"ta", L, w(tjw::kT1)}, {"Rb", L, w(tjw::kR2)},
                 {"to", L, c.outer_thickness}, {"Dio", "F00L8200", c.inside_diameter}, {"ro", L, outer_knuckle_taken()},
                 {"lo", L, w(tjw::kOuterFlange)}, {"tb", L, w(tjw::kT2)}, {"ai", L, w(tjw::kA1)},
                 {"ts", L, w(tjw::kShellThickness)}, {"Dsi", "F00L8100", w(tjw::kShellInside)},
                 {"lx", L, w(tjw::kExtension)}, {"Ls", L, w(tjw::kShellLength)}, {"Ra", L, w(tjw::kR1)},
                 {"ao", L, w(tjw::kA2)}, {"Ei", "F00L0000", printed_modulus(w(tjw::elem_e(1)))},
                 {"Eo", "F00L0000", printed_modulus(w(tjw::elem_e(2)))},
                 {"la", L, w(tjw::kL1)}, {"lb", L, w(tjw::kL2)}});
    items(page, {{"beta-i", L, w(tjw::kBeta1)}, {"chi-i", L, w(tjw::rigidity(1))}, {"lam-i", L, w(tjw::lambda(1))},
                 {"ts/t", L, w(tjw::tau(1))}, {"E/Es", L, w(tjw::epsilon(1))},
                 {"beta-o", L, w(tjw::kBeta2)}, {"chi-o", L, w(tjw::rigidity(2))}, {"lam-o", L, w(tjw::lambda(2))},
                 {"to/t", L, w(tjw::tau(2))}, {"E/Eo", L, w(tjw::epsilon(2))},
                 {"Da", "F00L0000", w(tjw::kD1)}, {"f1i", "F00L2200", w(tjw::beam_a(1))},
                 {"c1i", L, w(tjw::coeff(1, 1))}, {"c2i", L, w(tjw::coeff(2, 1))}, {"c3i", L, w(tjw::coeff(3, 1))},
                 {"Db", "F00L0000", w(tjw::kD2)}, {"f1o", L, w(tjw::beam_a(2))}, {"c1o", L, w(tjw::coeff(1, 2))},
                 {"c2o", L, w(tjw::coeff(2, 2))}, {"c3o", L, w(tjw::coeff(3, 2))},
                 {"Dp", "F00L0000", w(tjw::kD3)}, {"f2i", "F00L2200", w(tjw::beam_b(1))},
                 {"c4i", L, w(tjw::coeff(4, 1))}, {"expi", L, w(tjw::coeff(5, 1))},
                 {"ba-la", L, w(tjw::beta_length(1))}, {"f2o", L, w(tjw::beam_b(2))}, {"c4o", L, w(tjw::coeff(4, 2))},
                 {"expo", L, w(tjw::coeff(5, 2))},
                 {"bb-lb", L, w(tjw::beta_length(2))}, {"f3i", L, w(tjw::beam_s(1))}});
    // The annular-plate coefficients, the small ones in millionths.
    items(page, {{"G1", L, w(tjw::kG1) * kMillion}, {"A21", "F00L2200", w(tjw::kA21) * kMillion},
                 {"W2", kW12Code, w(tjw::kW2)}, {"f5i", L, w(tjw::beam_f(1))}, {"f3o", "F00L2200", w(tjw::beam_s(2))},
                 {"G2", L, w(tjw::kG2) * kMillion}, {"A22", "F00L2200", w(tjw::kA22) * kMillion},
                 {"W3", kW3Code, w(tjw::kW3)}, {"f5o", L, w(tjw::beam_f(2))}, {"f4i", L, w(tjw::beam_e(1))},
                 {"psi", L, w(tjw::kPsi)}, {"A23", "F00L2200", w(tjw::kA23) * kMillion}, {"rho", L, w(tjw::kRho)},
                 {"f6i", L, w(tjw::beam_g(1))}, {"f4o", L, w(tjw::beam_e(2))},
                 {"kappa", L, w(tjw::kKappa)}, {"D", "F00L6600", w(tjw::kDelta) * kMillion}, {"Q", L, w(tjw::kQ)},
                 {"f6o", L, w(tjw::beam_g(2))},
                 {"A11", "F00L2200", w(tjw::kA11) * kMillion}, {"U1", L, w(tjw::kU1)}, {"S1", L, w(tjw::kS1)},
                 {"A12", "F00L2200", w(tjw::kA12) * kMillion}, {"U2", L, w(tjw::kU2)}, {"S2", L, w(tjw::kS2)},
                 {"A13", "F00L2200", w(tjw::kA13) * kMillion}, {"W1", kW12Code, w(tjw::kW1)},
                 {"S3", L, w(tjw::kS3)}});
    page.show(destination, "B_MA0022");
}

// A word of the work area under its name.
struct Word {
    const char* name;
    int word;
};

// Lengths (value and unit) and factors of the curve-factor pages.
void lengths(FramePage& page, std::initializer_list<Word> words) {
    for (const Word& x : words) {
        page.bind(x.name);
        length(page, "F00A8200", w(x.word));
    }
}
void factors(FramePage& page, std::initializer_list<Word> words) {
    for (const Word& x : words) page.bind(x.name).value("F00L4400", w(x.word));
}

// The data of the curve factor.
void curve_data_page(FramePage& page, std::string_view destination, const Condition& c) {
    page.bind("Di");
    length(page, "F00A8200", w(tjw::kShellInside));
    page.bind("t");
    length(page, "F00A8200", c.thickness);
    lengths(page, {{"ra", tjw::kRa}, {"rb", tjw::kRb}, {"b", tjw::kWidth}});
    factors(page, {{"la/Di", 505}, {"lb/Di", 506}, {"ra/ta", 507}, {"rb/tb", 508}, {"ra/b", 509}, {"rb/b", 510},
                   {"Di/t", 511}});
    // The length corrections are factors: no unit.
    factors(page, {{"k1", tjw::kShortFactor1}, {"k2", tjw::kShortFactor2}});
    page.show(destination, "B_MA0117");
}

// The curve-factor page of the joint's knuckle arrangement.
void curve_factor_page(FramePage& page, std::string_view destination, const Condition& c) {
    const float ri = inner_knuckle_taken();
    const float ro = outer_knuckle_taken();
    const auto radii = [&] {
        page.bind("condition").text("W00L12", c.label);
        page.bind("ri");
        length(page, "F00A8200", ri);
        page.bind("ro");
        length(page, "F00A8200", ro);
    };
    // The first look-up: r, t, r/t, r/(Rb - Ra) and the chart value.
    const std::initializer_list<Word> first_lengths = {{"r", 517}, {"t", 516}};
    const std::initializer_list<Word> first_ratios = {{"r/t", 512}, {"r/b", 513}};
    if (ri > 0.0f && ro > 0.0f && w(tjw::kRa) == w(tjw::kRb)) {
        radii();
        lengths(page, first_lengths);
        factors(page, first_ratios);
        factors(page, {{"C1", 514}, {"F1", 515}, {"Kc", 504}});
        page.show(destination, "B_MA0118");
    } else if (ri > 0.0f && ro > 0.0f) {
        radii();
        lengths(page, first_lengths);
        factors(page, first_ratios);
        factors(page, {{"C1", 514}});
        lengths(page, {{"x", 520}, {"t", 516}});
        factors(page, {{"x/t", 521}, {"x/b", 522}, {"Ca", 518}});
        lengths(page, {{"x", 523}, {"t", 516}});
        factors(page, {{"x/t", 524}, {"x/b", 525}, {"Cb", 519}, {"F1", 515}, {"Kc", 504}});
        page.show(destination, "B_MA0119");
    } else if (ro > 0.0f) {
        lengths(page, first_lengths);
        factors(page, first_ratios);
        factors(page, {{"C", 514}, {"F2", 527}, {"Kc", 504}});
        page.show(destination, "B_MA0121");
    } else if (ri > 0.0f) {
        lengths(page, first_lengths);
        factors(page, first_ratios);
        factors(page, {{"C1", 514}});
        lengths(page, {{"x", 520}, {"t", 516}});
        factors(page, {{"x/t", 521}, {"x/b", 522}, {"C2", 518}, {"F1", 515}, {"F2", 527}, {"Kc", 504}});
        page.show(destination, "B_MA0122");
    } else {
        lengths(page, {{"ri", 424}, {"ro", 425}});
        factors(page, {{"k1", tjw::kShortFactor1}, {"k2", tjw::kShortFactor2}, {"Kc", 504}});
        page.show(destination, "B_MA0123");
    }
}

void spring_rate_page(FramePage& page, std::string_view destination) {
    lengths(page, {{"Ra", tjw::kR1}});
    page.bind("Dp").value_unit("F00A0000", w(tjw::kD3), "D00L39");
    items(page, {{"U1", "F00L4400", w(tjw::kU1)}, {"W1", kW12Code, w(tjw::kW1)}, {"U2", "F00L4400", w(tjw::kU2)},
                 {"W2", kW12Code, w(tjw::kW2)}, {"Kc", "F00L4400", w(tjw::kKnuckleFactor)},
                 {"W3", kW3Code, w(tjw::kW3)}, {"n", "F00L0000", w(tjw::kJoints)}});
    page.bind("K").value_unit("F00A0000", w(tjw::kElementRate), "D00L37");
    page.bind("Kj").value_unit("F00A0000", w(tjw::kSpringRate), "D00L37");
    page.show(destination, "B_MA0120");
}

// The temperature-case rows replace the tube-pressure parts of the load
// cases when the fixed-tubesheet calculation ran its temperature cases.
bool temperature_cases() { return RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f; }

void load_case_page(FramePage& page, std::string_view destination, const Condition& c, int condition) {
    const bool cases = temperature_cases();
    page.bind("condition").text("W00L12", c.label);
    items(page, {{"Kj", "F00L0000", w(tjw::kSpringRate)}});
    page.bind("input");
    if (c.input_spring_rate > 0.0f) page.value("F00L0000", c.input_spring_rate);
    else page.dash();
    // The load pressures to five significant digits, as the W row's two
    // decimals carry them (-129.35, not -129.348).
    page.bind("p-unit").label("D00L28");
    for (const auto& [name, word] : {std::pair{"P", tjw::kPressure}, std::pair{"Wt1", tjw::kWt1}, std::pair{"Wt2", tjw::kWt2},
                                     std::pair{"Wsp", tjw::kWsp}, std::pair{"Wtp", tjw::kWtp}})
        page.bind(name).significant("F00L0000", w(word), 5);
    if (cases) {
        page.bind("T-shell");
        for (int word : {17, 15, 14, 16, 19, 18, 20}) page.value("F00L2200", TS_DIFFEXP(word));
        page.bind("T-tubes");
        for (int word : {4, 2, 1, 3, 6, 5, 7}) page.value("F00L2200", TS_DIFFEXP(word));
        // Load cases 1, 5, 6, 7 of the pass; cases 2 to 4 have no thermal term.
        const int s = condition == 1 ? 0 : 5;
        page.bind("Wtp-temp").value("F00L2200", TS_DIFFEXP(79 + s));
        for (int i = 0; i < 3; ++i) page.dash();
        for (int word : {95, 87, 103}) page.value("F00L2200", TS_DIFFEXP(word + s));
        page.bind("Dexp").value("F00L4400", TS_DIFFEXP(tsdx::kDifferentialExpansionFirst));
        for (int i = 0; i < 3; ++i) page.dash();
        for (int op : {3, 2, 4}) page.value("F00L4400", TS_DIFFEXP(tsdx::kDifferentialExpansionFirst - 1 + op));
    }
    row(page, "N", "F00L2200", 119);
    row(page, "W", "F00L2200", 36);
    row(page, "M1", "F00L2000", 154);
    row(page, "M2", "F00L2000", 161);
    row(page, "y1", "F00L2000", 126, kMillion);
    row(page, "y2", "F00L2000", 133, kMillion);
    row(page, "m1", "F00L8800", 140);
    row(page, "m2", "F00L8800", 147);
    page.show(destination, cases ? "B_MA0019" : "B_MA0023");
}

void plate_terms_page(FramePage& page, std::string_view destination, const Condition& c) {
    page.bind("condition").text("W00L12", c.label);
    page.bind("unit").label("D00L28");
    row(page, "C1", "F00L0000", 168);
    row(page, "C2/1000", "F00L0000", 175, 0.001f);
    row(page, "C3", "F00L8800", 182);
    row(page, "C4", "F00L0000", 189);
    row(page, "r1", "F00L8100", 13);
    row(page, "r2", "F00L8100", 20);
    row(page, "r3", "F00L8100", 27);
    lengths(page, {{"Ra", tjw::kR1}, {"Rb", tjw::kR2}, {"la", tjw::kL1}, {"ai", tjw::kA1}, {"lb", tjw::kL2},
                   {"ao", tjw::kA2}, {"2sqrtRata", tjw::kDecay1}, {"2sqrtRbtb", tjw::kDecay2}});
    page.show(destination, "B_MA0039");
}

// A positive word, else "-".
void positive_or_dash(FramePage& page, std::string_view code, float v) {
    if (v > 0.0f) page.value(code, v);
    else page.dash();
}

void flange_stress_page(FramePage& page, std::string_view destination, const Condition& c) {
    page.bind("condition").text("W00L12", c.label);
    page.bind("unit").label("D00L28");
    for (const Word& r : {Word{"S-Ra", 43}, {"allow-Ra", 459}, {"S-Rb", 50}, {"allow-Rb", 466}, {"S-r3", 57},
                          {"allow-r3", 473}})
        row(page, r.name, "F00L0200", r.word);
    // The factors on S the allowables were taken with: "allow" over S of
    // cases 1 and 2 (3.0 and 1.5 where no factor is given).
    const float S = w(tjw::kAllowable);
    for (const auto& [name, c] : {std::pair{"factor-others", 1}, std::pair{"factor-2-4", 2}})
        positive_or_dash(page.bind(name), "F00L2200", S > 0.0f ? w(tjw::plate_allowable(1, c)) / S : 0.0f);
    page.show(destination, "B_MA0096");
}

void fatigue_page(FramePage& page, std::string_view destination) {
    page.bind("unit").label("D00L28");
    row(page, "inner", "F00L0200", 441);
    row(page, "outer", "F00L0200", 448);
    page.bind("range-unit").label("D00L28");
    page.bind("S");
    for (int word : {tjw::kPlateStressMax, tjw::kInnerStressMax, tjw::kOuterStressMax}) page.value("F00L0200", w(word));
    page.bind("E-unit").label("D00L28");
    page.bind("E");
    for (int word : {tjw::kJointModulus, tjw::kShellModulus, tjw::kOuterModulus})
        page.value("F00L0000", printed_modulus(w(word)));
    page.bind("Kf");
    for (int i = 0; i < 3; ++i) page.value("F00L1100", w(tjw::kFatigueFactor));
    page.bind("cycles").value("F00L0000", w(tjw::kPlateCycles));
    page.value("F00L0000", w(tjw::kInnerCycles));
    if (w(tjw::kOuterCycles) > 0.0f) page.value("F00L0000", w(tjw::kOuterCycles));
    else page.text("W00L0100", "-");
    page.bind("required");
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
    page.bind("condition").text("W00L12", c.label);
    for (int k = 1; k <= 2; ++k) {
        const int m = 14 * (k - 1);
        page.bind("junction").text("C00L05", label);
        page.bind("unit").label("D00L28");
        row(page, "stress", "F00L0200", 64 + side + m);
        page.bind("allow");
        for (int i = 1; i <= 7; ++i) {
            COMPONENT_WORKAREA(tjw::kCylinderAllowable) = junction_allowable(i, f);
            page.value("F00L0200", w(tjw::kCylinderAllowable));
        }
        row(page, "r1", "F00L0000", 216 + side + m, kMillion);
        row(page, "r2", "F00L0000", 244 + side + m, kMillion);
        row(page, "r3", "F00L0000", 272 + side + m, kMillion);
        // beta times the distance of the location: 300/302 inner, 301/303 outer.
        const int distance = 300 + (side == 0 ? 0 : 1) + 2 * (k - 1);
        page.bind("beta-x");
        for (int i = 0; i < 7; ++i) page.value("F00L8800", w(distance));
        row(page, "r4", "F00L0000", 304 + side + m, kMillion);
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
