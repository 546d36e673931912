// The report of a bellows expansion joint (component 117) by ASME Section
// VIII Division 1 Appendix 26: article 26-6 (unreinforced U-shaped bellows,
// type 3), 26-7 (reinforced, type 4) and 26-8 (toroidal, type 6). The pages
// show what the bellows design stored as section 118; the only value formed
// here is Cwr Sr of the reinforcing member.
#include "report_sections/tubesheet_section/bellows_report.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/check_outcome.h"
#include "common/part_checks.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/whole_number.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr std::int64_t kJoint = 117;
constexpr std::int64_t kSection = 118;
constexpr std::int64_t kNameWidth = 50;

// Words of section 118 that the pages read (the bellows design's layout).
namespace bw {
constexpr int kAllowable = 1;            // S
constexpr int kModulus = 2;              // Eb at the design temperature
constexpr int kHeight = 4;               // w
constexpr int kPly = 6;                  // t
constexpr int kPressure = 9;             // P
constexpr int kPitch = 10;               // q
constexpr int kConvolutions = 16;        // N
constexpr int kMaterial = 21;            // bellows material number
constexpr int kTemperature = 22;         // design temperature
constexpr int kCp = 25;
constexpr int kCf = 26;
constexpr int kRoomTemperature = 30;     // of Eo: 70 F or 20 C
constexpr int kCd = 31;
constexpr int kFatigueFactor = 34;       // on (Eo/Eb) St, stored as 1
constexpr int kPlies = 43;               // n
constexpr int kThinnedPly = 45;          // tp
constexpr int kMemberRadius = 47;        // radius of the member's round section
constexpr int kAreaRatio = 48;           // R
constexpr int kMemberMaterial = 63;
constexpr int kType = 102;               // 3, 4 or 6
constexpr int kInsideDiameter = 107;     // Db
constexpr int kMeanDiameter = 108;       // Dm
constexpr int kConvolutionArea = 109;    // A
constexpr int kCrestRadius = 110;        // ric
constexpr int kRootRadius = 111;         // rir
constexpr int kTangentLength = 112;      // Lt
constexpr int kCollarThickness = 113;    // tc
constexpr int kCollarLength = 114;       // Lc
constexpr int kMeanRadius = 115;         // rm
constexpr int kLength = 116;             // N q
constexpr int kLengthLimit = 117;        // 3 Db
constexpr int kTotalThickness = 118;     // n t
constexpr int kThicknessLimit = 119;     // 0.2 in, 5 mm
constexpr int kZero = 120;               // stored as 0
constexpr int kThreeT = 121;             // 3 t
constexpr int kHeightLimit = 122;        // Db / 3
constexpr int kTangentStress = 123;      // S1
constexpr int kCollarStress = 124;       // S1'
constexpr int kCollarAllowable = 125;    // Sc
constexpr int kCollarWeld = 126;         // Cwc
constexpr int kCollarLimit = 127;        // Cwc Sc
constexpr int kHoopEnd = 128;            // S2,E
constexpr int kHoopInner = 129;          // S2,I
constexpr int kS3 = 130;
constexpr int kS4 = 131;
constexpr int kKf = 132;
constexpr int kMeridionalSum = 133;      // S3 + S4
constexpr int kMeridionalLimit = 134;    // Km S
constexpr int kC1 = 135;
constexpr int kC2 = 136;
constexpr int kStiffness = 137;          // Kb
constexpr int kYieldFactored = 138;      // Sy*
constexpr int kColumnPressure = 141;     // Psc
constexpr int kInPlanePressure = 142;    // Psi
constexpr int kAlpha = 143;
constexpr int kDelta = 144;
constexpr int kEquivalentThickness = 145;  // teq
constexpr int kInertia = 146;            // Ixx
constexpr int kEquivalentDiameter = 147;   // Deq
constexpr int kFatigueStress = 148;
constexpr int kAllowableCycles = 151;    // Nalw
constexpr int kMovement = 152;           // e
constexpr int kS5 = 153;
constexpr int kS6 = 154;
constexpr int kTotalRange = 155;         // St
constexpr int kKo = 156;
constexpr int kSo = 157;
constexpr int kRequiredCycles = 158;
constexpr int kCollarMaterial = 159;
constexpr int kS2 = 160;
constexpr int kPressureForce = 161;      // H
constexpr int kMemberStress = 162;       // S2'
constexpr int kMemberWeld = 163;         // Cwr
constexpr int kMemberAllowable = 164;    // Sr
constexpr int kPoisson = 165;
constexpr int kTangentFactor = 166;      // k
constexpr int kCollarSpan = 167;
constexpr int kCollarArea = 168;
constexpr int kToroidalAbscissa = 169;   // 6.61 r^2 / (Dm tp)
constexpr int kB1 = 170;
constexpr int kB2 = 171;
constexpr int kB3 = 172;
constexpr int kYield = 173;              // Sy
constexpr int kCollarModulus = 174;      // Ec
constexpr int kRoomModulus = 175;        // Eo
constexpr int kToroidalRadius = 176;     // r
constexpr int kCr = 177;
constexpr int kCrConstant = 178;
constexpr int kCollarDiameter = 179;     // Dc
constexpr int kMemberArea = 180;         // Ar computed
constexpr int kGivenMemberArea = 181;    // Ar given
constexpr int kTangentLimit = 182;       // 1.8 sqrt(Ds ts)
constexpr int kShellDiameter = 183;      // Ds
constexpr int kShellThickness = 184;     // ts
constexpr int kTakenLength = 185;
constexpr int kStressLength = 186;
constexpr int kRingLength = 187;         // Lrt
constexpr int kRingArea = 188;           // Art
constexpr int kGap = 189;                // Lg
constexpr int kThreeQuarterRadius = 190;  // 0.75 r
constexpr int kRingLimit = 191;          // (2/3) sqrt(Dr tr)
constexpr int kRingStress = 192;
constexpr int kKm = 193;
constexpr int kKg = 194;
constexpr int kKgAustenitic = 195;       // class 3 formula
constexpr int kKgNickel = 196;           // class 4 and above
constexpr int kFormingStrain = 197;      // etaf
constexpr int kMaterialClass = 198;
constexpr int kReinforcedCollarArea = 199;
}  // namespace bw

constexpr int kUnreinforced = 3;
constexpr int kReinforced = 4;
constexpr int kToroidal = 6;

float w(int word) { return COMPONENT_WORKAREA(word); }

// The texts of one call; every one a page shows is set in the same call.
struct BellowsTexts {
    std::string forming, yield_formula, article, digit, mean_diameter, ring_formula;
    std::string kg_first, kg_second;
    float kg = 0.0f;
    std::string bellows, member, collar;  // material names, 50 characters
    int type = 0;
};

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

std::string material_name(float material) {
    return padded(frame_material_name(material).view(), kNameWidth);
}

BellowsTexts texts_of_section() {
    BellowsTexts t;
    const float type = w(bw::kType);
    t.type = type == 3.0f ? kUnreinforced : type == 4.0f ? kReinforced : type == 6.0f ? kToroidal : 0;
    const bool annealed = whole_number(RAW_INPUT(in::kBellowsForming)) > 1;
    t.forming = annealed ? "annealed" : "as-formed";
    t.yield_formula = annealed ? "0.75 * Sy" : "2.3 * Sy";
    if (t.type == kUnreinforced || t.type == kReinforced) {
        t.article = t.type == kUnreinforced ? "26-6.2." : "26-7.2.";
        t.digit = t.type == kUnreinforced ? "6" : "7";
        t.mean_diameter = "Db + w + n*t";
    } else {
        t.article = "26-8.2.";
        t.digit = "8";
        t.mean_diameter = "Db+2*n*t+4*rir+2*r";
    }
    // The toroidal member's stress: the full-length form while Lrt stays
    // within (2/3) sqrt(Dr tr).
    const float ring = w(bw::kRingLength), limit = w(bw::kRingLimit);
    t.ring_formula = (ring > limit || std::isnan(ring) || std::isnan(limit)) ? "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P"
                                                                             : "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P";
    // Kg of the cold-worked material by its class; below class 3 the
    // material gains nothing: "-" for the formula and the Kg the design used.
    const std::int64_t material_class = whole_number(w(bw::kMaterialClass));
    if (material_class == 3) {
        t.kg_first = "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2";
        t.kg_second = "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4";
        t.kg = w(bw::kKgAustenitic);
    } else if (material_class >= 4) {
        t.kg_first = "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2";
        t.kg_second = "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4";
        t.kg = w(bw::kKgNickel);
    } else {
        t.kg_first = t.kg_second = "-";
        t.kg = w(bw::kKg);
    }
    t.bellows = material_name(w(bw::kMaterial));
    t.member = material_name(w(bw::kMemberMaterial));
    t.collar = material_name(w(bw::kCollarMaterial));
    return t;
}

// A stored value with its unit label, or the text "-" when it is 0 or less;
// a value that is not a number is shown as it is.
void value_or_dash(FramePage& page, std::string_view code, float v, std::string_view label) {
    if (v > 0.0f || std::isnan(v)) page.value_unit(code, v, label);
    else page.dash();
}

void name_or_dash(FramePage& page, const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) page.dash();
    else page.text("W00L50", name);
}

// Stress and pressure fields: the stress unit, as the design stores them.
void stress(FramePage& page, std::string_view code, int word) { page.value_unit(code, w(word), "D00L28"); }
void length(FramePage& page, std::string_view code, int word) { page.value_unit(code, w(word), "D00L01"); }
void area(FramePage& page, std::string_view code, int word) { page.value_unit(code, w(word), "D00L03"); }
void factor(FramePage& page, std::string_view code, int word) { page.value(code, w(word)); }
// Ixx, the moment of inertia of one convolution, a length to the fourth.
void inertia(FramePage& page) { page.value_unit("E00A4400", w(bw::kInertia), "D00L56"); }

// A check line of two words: the value by `show` (stress, length or
// factor), the relation, the limit and the row's mark; the outcome goes to
// the page's legend.
CheckOutcome check_line(FramePage& page, void (*show)(FramePage&, std::string_view, int), std::string_view code,
                        int value_word, int limit_word) {
    const CheckOutcome check = allowable_check(w(value_word), w(limit_word));
    show(page, code, value_word);
    page.check_relation(check);
    show(page, code, limit_word);
    page.check_mark(check);
    return check;
}
CheckOutcome stress_check(FramePage& page, int value_word, int limit_word) {
    return check_line(page, stress, "E00A0100", value_word, limit_word);
}
constexpr const char* kStressLegend = "* stress or pressure above its allowable";
constexpr int kTemperatureLimitFields = 7;
constexpr const char* kApplicabilityLegend = "* above the limit of the rules' applicability";

// The design temperature against the bellows material's limit, marked by
// the check that records its message; blank fields, which leave the lines
// out, where the design made no such check.
void temperature_limit_rows(FramePage& page) {
    const BellowsTemperatureCheckBlock& c = BELLOWS_TEMPERATURE_CHECK;
    if (!c.checked) {
        for (int field = 0; field < kTemperatureLimitFields; ++field) page.text("W00L01", " ");
        return;
    }
    const CheckOutcome check = bellows_temperature_check(c.temperature, c.limit);
    page.text("W00L40", "Design temperature .. T");
    page.value_unit("E00A1100", c.temperature, "D00L11");
    page.check_relation(check);
    page.text("W00L06", "limit");
    if (c.limit > 0.0f)
        page.value_unit("E00A1100", c.limit, "D00L11");
    else
        page.text("W00L16", "none");
    page.check_mark(check);
    page.check_legend({check}, "* above the material's limit; none: not accepted for bellows (message 943)");
}

// --- U-shaped bellows, first pages -------------------------------------

void design_data_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.text("W00L20", frame_component_name(kJoint));
    page.text("W00L09", padded(t.forming, 9));
    page.text("W00L50", t.bellows);
    name_or_dash(page, t.member);
    name_or_dash(page, t.collar);
    stress(page, "E00A1400", bw::kPressure);
    for (int word : {bw::kInsideDiameter, bw::kShellThickness, bw::kShellDiameter, bw::kHeight, bw::kPitch})
        length(page, "E00A8100", word);
    length(page, "E00A8200", bw::kPly);
    factor(page, "E00L0000", bw::kPlies);
    factor(page, "E00L0000", bw::kConvolutions);
    length(page, "E00A8200", bw::kMovement);
    value_or_dash(page, "E00A8200", w(bw::kTangentLength), "D00L01");
    value_or_dash(page, "E00A8200", w(bw::kCollarLength), "D00L01");
    stress(page, "E00A0100", bw::kYield);
    value_or_dash(page, "E00A8200", w(bw::kCollarThickness), "D00L01");
    page.value_unit("E00A1100", w(bw::kTemperature), "D00L11");
    stress(page, "E00A0100", bw::kAllowable);
    page.value_unit("E00A1100", w(bw::kRoomTemperature), "D00L11");
    for (int word : {bw::kModulus, bw::kRoomModulus, bw::kCollarModulus}) stress(page, "E00A0000", word);
    factor(page, "E00L8800", bw::kFatigueFactor);
    factor(page, "E00L8800", bw::kPoisson);
    value_or_dash(page, "E00A0000", w(bw::kCollarAllowable), "D00L28");
    value_or_dash(page, "E00A0000", w(bw::kMemberAllowable), "D00L28");
    page.text("W00L18", padded(t.mean_diameter, 18));
    length(page, "E00A8200", bw::kMeanDiameter);
    temperature_limit_rows(page);
    page.show(destination, "B_MA0074");
}

void geometry_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    length(page, "E00A8200", bw::kTakenLength);
    value_or_dash(page, "E00A8200", w(bw::kCollarDiameter), "D00L01");
    // The collar area is written for a reinforced bellows only.
    value_or_dash(page, "E00A8200", t.type == kReinforced ? w(bw::kReinforcedCollarArea) : 0.0f, "D00L03");
    length(page, "E00A8200", bw::kThinnedPly);
    area(page, "E00A8200", bw::kConvolutionArea);
    factor(page, "E00L8800", bw::kTangentFactor);
    page.show(destination, "B_MA0075");
}

void applicability_page(FramePage& page, std::string_view destination) {
    const CheckOutcome bellows_length = check_line(page, factor, "E00L8800", bw::kLength, bw::kLengthLimit);
    length(page, "E00A8200", bw::kThicknessLimit);
    const CheckOutcome thickness = check_line(page, length, "E00A8200", bw::kTotalThickness, bw::kThicknessLimit);
    factor(page, "E00L0000", bw::kPlies);
    length(page, "E00A8200", bw::kTangentLimit);
    page.check_legend({bellows_length, thickness}, kApplicabilityLegend);
    page.show(destination, "B_MA0129");
}

void convolution_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.text("W00L07", padded(t.article, 7));
    for (int word : {bw::kCrestRadius, bw::kRootRadius, bw::kMeanRadius, bw::kThreeT}) length(page, "E00A8200", word);
    factor(page, "E00L0000", bw::kZero);
    page.check_legend({check_line(page, length, "E00A8100", bw::kHeight, bw::kHeightLimit)}, kApplicabilityLegend);
    page.show(destination, "B_MA0076");
}

void tangent_page(FramePage& page, std::string_view destination, const BellowsTexts& t, std::string_view key) {
    page.text("W00L01", t.digit);
    page.text("W00L01", t.digit);
    const float s1 = w(bw::kTangentStress);
    // A stress shown as "-" has nothing to compare.
    const CheckOutcome tangent =
        s1 > 0.0f ? allowable_check(s1, w(bw::kAllowable)) : CheckOutcome::kMet;
    const bool tangent_shown = s1 > 0.0f || std::isnan(s1);
    for (int k = 0; k < 2; ++k) {
        if (tangent_shown) stress(page, "E00A0100", bw::kTangentStress);
        else page.dash();
    }
    // Without a stress there is no comparison to state: no relation.
    if (tangent_shown) page.check_relation(tangent);
    else page.text("W00L02", "");
    stress(page, "E00A0100", bw::kAllowable);
    page.check_mark(tangent);
    page.text("W00L01", t.digit);
    const float collar_stress = w(bw::kCollarStress);
    const bool collar_shown = collar_stress > 0.0f || std::isnan(collar_stress);
    const CheckOutcome collar =
        collar_stress > 0.0f ? allowable_check(collar_stress, w(bw::kCollarLimit)) : CheckOutcome::kMet;
    value_or_dash(page, "E00A0100", collar_stress, "D00L28");
    factor(page, "E00L0000", bw::kCollarWeld);
    value_or_dash(page, "E00A0100", collar_stress, "D00L28");
    if (collar_shown) page.check_relation(collar);
    else page.text("W00L02", "");
    // No collar (no stress) and no collar allowable: a dash, not a limit of 0.
    if (collar_shown || w(bw::kCollarLimit) > 0.0f) stress(page, "E00A0100", bw::kCollarLimit);
    else page.dash();
    page.check_mark(collar);
    page.check_legend({tangent, collar}, kStressLegend);
    page.show(destination, key);
}

// --- Unreinforced tail (26-6) --------------------------------------------

void unreinforced_stress_page(FramePage& page, std::string_view destination) {
    stress(page, "E00A0100", bw::kHoopEnd);
    const CheckOutcome end = stress_check(page, bw::kHoopEnd, bw::kAllowable);
    stress(page, "E00A0100", bw::kHoopInner);
    factor(page, "E00L4400", bw::kCp);
    const CheckOutcome inner = stress_check(page, bw::kHoopInner, bw::kAllowable);
    stress(page, "E00A0100", bw::kS3);
    stress(page, "E00A0100", bw::kS4);
    factor(page, "E00L2200", bw::kKm);
    const CheckOutcome meridional = stress_check(page, bw::kMeridionalSum, bw::kMeridionalLimit);
    page.check_legend({end, inner, meridional}, kStressLegend);
    page.show(destination, "B_MA0089");
}

void strength_factor_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.text("W00L36", padded(t.kg_first, 36));
    page.text("W00L36", padded(t.kg_second, 36));
    page.value("E00L4400", t.kg);
    factor(page, "E00L4400", bw::kKg);
    factor(page, "E00L4400", bw::kKf);
    factor(page, "E00L4400", bw::kFormingStrain);
    page.show(destination, "B_MA0148");
}

void column_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.text("W00L45", padded("0.34*Pi*Kb/(N*q)", 45));
    stress(page, "E00A0100", bw::kColumnPressure);
    const CheckOutcome column = stress_check(page, bw::kPressure, bw::kColumnPressure);
    page.text("W00L10", padded(t.yield_formula, 10));
    stress(page, "E00A0100", bw::kYieldFactored);
    page.check_legend({column}, kStressLegend);
    page.show(destination, "B_MA0091");
}

void in_plane_page(FramePage& page, std::string_view destination) {
    stress(page, "E00A0100", bw::kInPlanePressure);
    factor(page, "E00L4400", bw::kAlpha);
    factor(page, "E00L4400", bw::kDelta);
    const CheckOutcome in_plane = stress_check(page, bw::kPressure, bw::kInPlanePressure);
    length(page, "E00A8200", bw::kEquivalentDiameter);
    length(page, "E00A8200", bw::kEquivalentThickness);
    inertia(page);
    page.check_legend({in_plane}, kStressLegend);
    page.show(destination, "B_MA0107");
}

// The fatigue life rows every bellows type shows: factor, fatigue stress,
// the curve's Ko and So, allowable and required cycles.
void life_rows(FramePage& page) {
    factor(page, "E00L4400", bw::kFatigueFactor);
    for (int word : {bw::kFatigueStress, bw::kKo, bw::kSo}) stress(page, "E00A0100", word);
    factor(page, "E00L0000", bw::kAllowableCycles);
    factor(page, "E00L0000", bw::kRequiredCycles);
}

void unreinforced_fatigue_page(FramePage& page, std::string_view destination) {
    factor(page, "E00L4400", bw::kCf);
    stress(page, "E00A0100", bw::kS5);
    factor(page, "E00L4400", bw::kCd);
    stress(page, "E00A0100", bw::kS6);
    stress(page, "E00A0100", bw::kTotalRange);
    life_rows(page);
    page.show(destination, "B_MA0108");
}

void stiffness_page(FramePage& page, std::string_view destination, std::string_view key) {
    for (int word : {bw::kC1, bw::kC2, bw::kCf}) factor(page, "E00L4400", word);
    page.value_unit("E00A0100", w(bw::kStiffness), "D00L37");
    page.show(destination, key);
}

// --- Reinforced tail (26-7) ----------------------------------------------

void reinforced_stress_page(FramePage& page, std::string_view destination) {
    page.value_unit("E00A0100", w(bw::kPressureForce), "D00L55");
    // R = A Eb / (Ar Er) is a pure ratio: no unit label.
    factor(page, "E00L3300", bw::kAreaRatio);
    // The member area: as given, else as computed from its radius.
    if (w(bw::kGivenMemberArea) > 0.0f) {
        page.dash();
        page.dash();
        area(page, "E00A3300", bw::kGivenMemberArea);
    } else {
        area(page, "E00A3300", bw::kMemberArea);
        length(page, "E00A8100", bw::kMemberRadius);
        page.dash();
    }
    for (int word : {bw::kCrConstant, bw::kCr, bw::kCp, bw::kCf, bw::kCd}) factor(page, "E00L4400", word);
    stress(page, "E00A0100", bw::kS2);
    const CheckOutcome hoop = stress_check(page, bw::kS2, bw::kAllowable);
    stress(page, "E00A0100", bw::kS3);
    stress(page, "E00A0100", bw::kS4);
    factor(page, "E00L2200", bw::kKm);
    const CheckOutcome meridional = stress_check(page, bw::kMeridionalSum, bw::kMeridionalLimit);
    page.check_legend({hoop, meridional}, kStressLegend);
    page.show(destination, "B_MA0124");
}

void member_page(FramePage& page, std::string_view destination) {
    stress(page, "E00A0100", bw::kMemberStress);
    factor(page, "E00L0000", bw::kMemberWeld);
    const float member_limit = w(bw::kMemberWeld) * w(bw::kMemberAllowable);
    const CheckOutcome member = allowable_check(w(bw::kMemberStress), member_limit);
    stress(page, "E00A0100", bw::kMemberStress);
    page.check_relation(member);
    page.value_unit("E00A0100", member_limit, "D00L28");
    page.check_mark(member);
    stress(page, "E00A0100", bw::kColumnPressure);
    const CheckOutcome column = stress_check(page, bw::kPressure, bw::kColumnPressure);
    length(page, "E00A8200", bw::kEquivalentDiameter);
    length(page, "E00A8200", bw::kEquivalentThickness);
    inertia(page);
    page.check_legend({member, column}, kStressLegend);
    page.show(destination, "B_MA0125");
}

void reinforced_fatigue_page(FramePage& page, std::string_view destination) {
    for (int word : {bw::kS5, bw::kS6, bw::kTotalRange}) stress(page, "E00A0100", word);
    life_rows(page);
    page.show(destination, "B_MA0126");
}

// --- Toroidal bellows (26-8) ---------------------------------------------

void toroidal_data_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.text("W00L24", frame_component_name(kJoint));
    page.text("W00L50", t.bellows);
    page.text("W00L50", t.collar);
    stress(page, "E00A1400", bw::kPressure);
    for (int word : {bw::kInsideDiameter, bw::kShellThickness, bw::kShellDiameter, bw::kPitch, bw::kStressLength})
        length(page, "E00A8100", word);
    length(page, "E00A8200", bw::kPly);
    factor(page, "E00L0000", bw::kPlies);
    factor(page, "E00L0000", bw::kConvolutions);
    length(page, "E00A8200", bw::kMovement);
    length(page, "E00A8100", bw::kToroidalRadius);
    length(page, "E00A8200", bw::kCollarThickness);
    length(page, "E00A8100", bw::kCollarSpan);
    area(page, "E00A8200", bw::kCollarArea);
    page.value_unit("E00A1100", w(bw::kTemperature), "D00L11");
    stress(page, "E00A0100", bw::kAllowable);
    page.value_unit("E00A1100", w(bw::kRoomTemperature), "D00L11");
    stress(page, "E00A0000", bw::kModulus);
    factor(page, "E00L8800", bw::kFatigueFactor);
    factor(page, "E00L8800", bw::kPoisson);
    stress(page, "E00A0000", bw::kCollarAllowable);
    length(page, "E00A8200", bw::kCollarDiameter);
    stress(page, "E00A0000", bw::kRoomModulus);
    stress(page, "E00A0000", bw::kCollarModulus);
    length(page, "E00A8200", bw::kRingLength);
    area(page, "E00A8200", bw::kRingArea);
    length(page, "E00A8200", bw::kMeanDiameter);
    length(page, "E00A8200", bw::kThinnedPly);
    temperature_limit_rows(page);
    page.show(destination, "B_MA0128");
}

void toroidal_limits_page(FramePage& page, std::string_view destination) {
    length(page, "E00A8200", bw::kGap);
    length(page, "E00A8200", bw::kThreeQuarterRadius);
    length(page, "E00A8200", bw::kTangentLimit);
    page.show(destination, "B_MA0147");
}

void toroidal_tangent_page(FramePage& page, std::string_view destination) {
    stress(page, "E00A0100", bw::kTangentStress);
    const CheckOutcome tangent = stress_check(page, bw::kTangentStress, bw::kAllowable);
    stress(page, "E00A0100", bw::kCollarStress);
    factor(page, "E00L0000", bw::kCollarWeld);
    const CheckOutcome collar = stress_check(page, bw::kCollarStress, bw::kCollarLimit);
    page.check_legend({tangent, collar}, kStressLegend);
    page.show(destination, "B_MA0130");
}

void toroidal_stress_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    stress(page, "E00A0100", bw::kS2);
    const CheckOutcome hoop = stress_check(page, bw::kS2, bw::kAllowable);
    stress(page, "E00A0100", bw::kS3);
    const CheckOutcome meridional = stress_check(page, bw::kS3, bw::kAllowable);
    page.text("W00L27", padded(t.ring_formula, 27));
    stress(page, "E00A0100", bw::kRingStress);
    length(page, "E00A8200", bw::kRingLength);
    length(page, "E00A8200", bw::kRingLimit);
    const CheckOutcome ring = stress_check(page, bw::kRingStress, bw::kCollarAllowable);
    stress(page, "E00A0100", bw::kColumnPressure);
    const CheckOutcome column = stress_check(page, bw::kPressure, bw::kColumnPressure);
    page.check_legend({hoop, meridional, ring, column}, kStressLegend);
    page.show(destination, "B_MA0131");
}

void toroidal_fatigue_page(FramePage& page, std::string_view destination) {
    factor(page, "E00L4400", bw::kToroidalAbscissa);
    factor(page, "E00L4400", bw::kB1);
    stress(page, "E00A0100", bw::kS5);
    factor(page, "E00L4400", bw::kB2);
    stress(page, "E00A0100", bw::kS6);
    stress(page, "E00A0100", bw::kTotalRange);
    page.show(destination, "B_MA0132");
}

void toroidal_life_page(FramePage& page, std::string_view destination) {
    life_rows(page);
    factor(page, "E00L4400", bw::kB3);
    page.value_unit("E00A0100", w(bw::kStiffness), "D00L37");
    page.show(destination, "B_MA0133");
}

void u_shaped_pages(std::string_view destination, const BellowsTexts& t) {
    FramePage page;
    design_data_page(page, destination, t);
    geometry_page(page, destination, t);
    applicability_page(page, destination);
    B_PAGHDR(1, -2);
    convolution_page(page, destination, t);
    if (t.type == kUnreinforced) {
        tangent_page(page, destination, t, "B_MA0088");
        B_PAGHDR(1, -2);
        unreinforced_stress_page(page, destination);
        strength_factor_page(page, destination, t);
        column_page(page, destination, t);
        B_PAGHDR(1, -2);
        in_plane_page(page, destination);
        unreinforced_fatigue_page(page, destination);
        B_PAGHDR(1, -2);
        stiffness_page(page, destination, "B_MA0090");
    } else {
        tangent_page(page, destination, t, "B_MA0151");
        B_PAGHDR(1, -2);
        reinforced_stress_page(page, destination);
        member_page(page, destination);
        B_PAGHDR(1, -2);
        reinforced_fatigue_page(page, destination);
        stiffness_page(page, destination, "B_MA0127");
    }
}

void toroidal_pages(std::string_view destination, const BellowsTexts& t) {
    FramePage page;
    toroidal_data_page(page, destination, t);
    applicability_page(page, destination);
    toroidal_limits_page(page, destination);
    B_PAGHDR(1, -2);
    toroidal_tangent_page(page, destination);
    toroidal_stress_page(page, destination, t);
    B_PAGHDR(1, -2);
    toroidal_fatigue_page(page, destination);
    toroidal_life_page(page, destination);
}

}  // namespace

void B_BELRPT(std::string_view destination) {
    // Read over the work area as it stands; a section never stored reads as
    // zeros, so its type selects no page.
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, kSection, not_stored);
    BellowsTexts t = texts_of_section();
    // An unreinforced bellows has no reinforcing member, whatever the work
    // area held when the section was stored.
    if (t.type == kUnreinforced) {
        t.member = padded("", kNameWidth);
        COMPONENT_WORKAREA(bw::kMemberAllowable) = 0.0f;
    }
    B_PAGHDR(1, -2);
    if (t.type == kUnreinforced || t.type == kReinforced)
        u_shaped_pages(destination, t);
    else if (t.type == kToroidal)
        toroidal_pages(destination, t);
}
