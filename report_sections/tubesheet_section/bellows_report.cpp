// The report of a bellows expansion joint (component 117) by ASME Section
// VIII Division 1 Appendix 26: article 26-6 (unreinforced U-shaped bellows,
// type 3), 26-7 (reinforced, type 4) and 26-8 (toroidal, type 6). The pages
// show what the bellows design stored as section 118; the only value formed
// here is Cwr Sr of the reinforcing member.
#include "report_sections/tubesheet_section/bellows_report.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/check_outcome.h"
#include "common/part_checks.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/whole_number.h"
#include "expansion_joints/bellows_stresses.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr std::int64_t kJoint = 117;
constexpr std::int64_t kSection = 118;
constexpr std::int64_t kNameWidth = 50;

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
    const float type = w(bellows_word::kType);
    for (int kind : {bellows_type::kUnreinforced, bellows_type::kReinforced, bellows_type::kToroidal})
        if (type == static_cast<float>(kind)) t.type = kind;
    const bool annealed = whole_number(RAW_INPUT(in::kBellowsForming)) > 1;
    t.forming = annealed ? "annealed" : "as-formed";
    t.yield_formula = annealed ? "0.75 * Sy" : "2.3 * Sy";
    if (t.type == bellows_type::kUnreinforced || t.type == bellows_type::kReinforced) {
        t.article = t.type == bellows_type::kUnreinforced ? "26-6.2." : "26-7.2.";
        t.digit = t.type == bellows_type::kUnreinforced ? "6" : "7";
        t.mean_diameter = "Db + w + n*t";
    } else {
        t.article = "26-8.2.";
        t.digit = "8";
        t.mean_diameter = "Db+2*n*t+4*rir+2*r";
    }
    // The toroidal member's stress: the full-length form while Lrt stays
    // within (2/3) sqrt(Dr tr).
    const float ring = w(bellows_word::kRingLength), limit = w(bellows_word::kRingLimit);
    t.ring_formula = (ring > limit || std::isnan(ring) || std::isnan(limit)) ? "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P"
                                                                             : "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P";
    // Kg of the cold-worked material by its class; below class 3 the
    // material gains nothing: "-" for the formula and the Kg the design used.
    const std::int64_t material_class = whole_number(w(bellows_word::kMaterialGroup));
    if (material_class == 3) {
        t.kg_first = "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2";
        t.kg_second = "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4";
        t.kg = w(bellows_word::kAusteniticHardening);
    } else if (material_class >= 4) {
        t.kg_first = "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2";
        t.kg_second = "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4";
        t.kg = w(bellows_word::kNickelHardening);
    } else {
        t.kg_first = t.kg_second = "-";
        t.kg = w(bellows_word::kCsm);
    }
    t.bellows = material_name(w(bellows_word::kMaterial));
    t.member = material_name(w(bellows_word::kMemberMaterial));
    t.collar = material_name(w(bellows_word::kCollarMaterial));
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
void modulus(FramePage& page, int word) { page.value_unit("E00A0000", printed_modulus(w(word)), "D00L28"); }

// A check line of two words: the value by `show` (stress, length or
// factor) under `value`, the relation, the limit under `limit` and the row's
// mark; the outcome goes to the page's legend.
CheckOutcome check_line(FramePage& page, void (*show)(FramePage&, std::string_view, int), std::string_view code,
                        int value_word, int limit_word, const std::string& value, std::string_view limit) {
    const CheckOutcome check = allowable_check(w(value_word), w(limit_word));
    show(page.bind(value), code, value_word);
    page.bind(value + "-rel").check_relation(check);
    show(page.bind(limit), code, limit_word);
    page.bind(value + "-mark").check_mark(check);
    return check;
}
CheckOutcome stress_check(FramePage& page, int value_word, int limit_word, const std::string& value,
                          std::string_view limit) {
    return check_line(page, stress, "E00A0100", value_word, limit_word, value, limit);
}
// The check of the design pressure P against an instability pressure.
CheckOutcome pressure_check(FramePage& page, int limit_word, std::string_view limit) {
    return stress_check(page, bellows_word::kPressure, limit_word, "P", limit);
}
// A stress on its own line under `name`, then its check line.
CheckOutcome stress_rows(FramePage& page, const std::string& name, int word, int limit_word, std::string_view limit) {
    stress(page.bind(name), "E00A0100", word);
    return stress_check(page, word, limit_word, name, limit);
}
// An instability pressure on its own line under `name`, then the check of
// the design pressure against it.
CheckOutcome pressure_rows(FramePage& page, std::string_view name, int word) {
    stress(page.bind(name), "E00A0100", word);
    return pressure_check(page, word, name);
}
void legend(FramePage& page, std::initializer_list<CheckOutcome> outcomes, std::string_view failed) {
    page.bind("legend").check_legend(outcomes, failed);
}
constexpr const char* kStressLegend = "* stress or pressure above its allowable";
constexpr const char* kApplicabilityLegend = "* above the limit of the rules' applicability";

// The design temperature against the bellows material's limit, marked by
// the check that records its message; blank fields, which leave the lines
// out, where the design made no such check.
void temperature_limit_rows(FramePage& page) {
    static constexpr const char* kNames[] = {"T-row", "T-value", "T-rel", "limit-text", "T-limit", "T-mark", "legend"};
    const BellowsTemperatureCheckBlock& c = BELLOWS_TEMPERATURE_CHECK;
    if (!c.checked) {
        for (const char* name : kNames) page.bind(name).text("W00L01", " ");
        return;
    }
    const CheckOutcome check = bellows_temperature_check(c.temperature, c.limit);
    page.bind(kNames[0]).text("W00L40", "Design temperature .. T");
    page.bind(kNames[1]).value_unit("E00A1100", c.temperature, "D00L11");
    page.bind(kNames[2]).check_relation(check);
    page.bind(kNames[3]).text("W00L06", "limit");
    page.bind(kNames[4]);
    if (c.limit > 0.0f)
        page.value_unit("E00A1100", c.limit, "D00L11");
    else
        page.text("W00L16", "none");
    page.bind(kNames[5]).check_mark(check);
    page.bind(kNames[6]).check_legend(
        {check}, "* above the material's limit; none: not accepted for bellows (message 943)");
}

// Words shown each under its name by one of the helpers above.
struct Shown {
    const char* name;
    int word;
};
void shown(FramePage& page, void (*show)(FramePage&, std::string_view, int), std::string_view code,
           std::initializer_list<Shown> words) {
    for (const Shown& s : words) show(page.bind(s.name), code, s.word);
}

// The design temperature, the allowable stress and the temperature of Eo
// with the modulus Eb at the design temperature: the rows both data pages
// share.
void temperature_rows(FramePage& page) {
    page.bind("T").value_unit("E00A1100", w(bellows_word::kTemperature), "D00L11");
    stress(page.bind("S"), "E00A0100", bellows_word::kAllowable);
    page.bind("T-Eo").value_unit("E00A1100", w(bellows_word::kRoomTemperature), "D00L11");
    modulus(page.bind("Eb"), bellows_word::kModulus);
}

// --- U-shaped bellows, first pages -------------------------------------

void design_data_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.bind("component").text("W00L20", frame_component_name(kJoint));
    page.bind("forming").text("W00L09", padded(t.forming, 9));
    page.bind("bellows-material").text("W00L50", t.bellows);
    name_or_dash(page.bind("member-material"), t.member);
    name_or_dash(page.bind("collar-material"), t.collar);
    stress(page.bind("P"), "E00A1400", bellows_word::kPressure);
    shown(page, length, "E00A8100",
          {{"Db", bellows_word::kInsideDiameter}, {"ts", bellows_word::kShellThickness}, {"Ds", bellows_word::kShellDiameter}, {"w", bellows_word::kHeight},
           {"q", bellows_word::kPitch}});
    length(page.bind("t"), "E00A8200", bellows_word::kStoredPly);
    factor(page.bind("n"), "E00L0000", bellows_word::kPlies);
    factor(page.bind("N"), "E00L0000", bellows_word::kConvolutions);
    length(page.bind("e"), "E00A8200", bellows_word::kMovementMagnitude);
    value_or_dash(page.bind("Lt"), "E00A8200", w(bellows_word::kTangentLength), "D00L01");
    value_or_dash(page.bind("Lc"), "E00A8200", w(bellows_word::kCollarLength), "D00L01");
    stress(page.bind("Sy"), "E00A0100", bellows_word::kYield);
    value_or_dash(page.bind("tc"), "E00A8200", w(bellows_word::kCollarThickness), "D00L01");
    temperature_rows(page);
    modulus(page.bind("Eo"), bellows_word::kRoomModulus);
    // No collar, no collar modulus: "-" as its length and wall (it read 0).
    value_or_dash(page.bind("Ec"), "E00A0000", printed_modulus(w(bellows_word::kCollarModulus)), "D00L28");
    factor(page.bind("factor"), "E00L8800", bellows_word::kFatigueFactor);
    factor(page.bind("nu"), "E00L8800", bellows_word::kPoisson);
    value_or_dash(page.bind("Sc"), "E00A0000", w(bellows_word::kCollarAllowable), "D00L28");
    value_or_dash(page.bind("Sr"), "E00A0000", w(bellows_word::kMemberAllowable), "D00L28");
    page.bind("Dm-formula").text("W00L18", padded(t.mean_diameter, 18));
    length(page.bind("Dm"), "E00A8200", bellows_word::kMeanDiameter);
    temperature_limit_rows(page);
    page.show(destination, "B_MA0074");
}

void geometry_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    length(page.bind("length"), "E00A8200", bellows_word::kInnerRadius);
    value_or_dash(page.bind("Dc"), "E00A8200", w(bellows_word::kCollarDiameter), "D00L01");
    // The collar area is written for a reinforced bellows only.
    value_or_dash(page.bind("collar-area"), "E00A8200", t.type == bellows_type::kReinforced ? w(bellows_word::kReinforcedCollarArea) : 0.0f,
                  "D00L03");
    length(page.bind("tp"), "E00A8200", bellows_word::kThinnedPly);
    area(page.bind("A"), "E00A8200", bellows_word::kConvolutionArea);
    factor(page.bind("k"), "E00L8800", bellows_word::kTangentFactor);
    page.show(destination, "B_MA0075");
}

void applicability_page(FramePage& page, std::string_view destination) {
    const CheckOutcome bellows_length =
        check_line(page, factor, "E00L8800", bellows_word::kConvolvedLength, bellows_word::kLengthLimit, "Nq", "3Db");
    length(page.bind("t-limit"), "E00A8200", bellows_word::kThicknessLimit);
    const CheckOutcome thickness =
        check_line(page, length, "E00A8200", bellows_word::kTotalThickness, bellows_word::kThicknessLimit, "nt", "nt-limit");
    factor(page.bind("n"), "E00L0000", bellows_word::kPlies);
    length(page.bind("1.8sqrtDsts"), "E00A8200", bellows_word::kTangentLimit);
    legend(page, {bellows_length, thickness}, kApplicabilityLegend);
    page.show(destination, "B_MA0129");
}

void convolution_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.bind("article").text("W00L07", padded(t.article, 7));
    shown(page, length, "E00A8200",
          {{"ric", bellows_word::kCrestRadius}, {"rir", bellows_word::kRootRadius}, {"rm", bellows_word::kConvolutionRadius}, {"3t", bellows_word::kThreeT}});
    factor(page.bind("reserved"), "E00L0000", bellows_word::kReserved);
    legend(page, {check_line(page, length, "E00A8100", bellows_word::kHeight, bellows_word::kHeightLimit, "w", "Db/3")},
           kApplicabilityLegend);
    page.show(destination, "B_MA0076");
}

void tangent_page(FramePage& page, std::string_view destination, const BellowsTexts& t, std::string_view key) {
    page.bind("article").text("W00L01", t.digit);
    page.text("W00L01", t.digit);
    const float s1 = w(bellows_word::kTangentStress);
    // A stress shown as "-" has nothing to compare.
    const CheckOutcome tangent =
        s1 > 0.0f ? allowable_check(s1, w(bellows_word::kAllowable)) : CheckOutcome::kMet;
    const bool tangent_shown = s1 > 0.0f || std::isnan(s1);
    page.bind("S1");
    for (int k = 0; k < 2; ++k) {
        if (tangent_shown) stress(page, "E00A0100", bellows_word::kTangentStress);
        else page.dash();
    }
    // Without a stress there is no comparison to state: no relation.
    page.bind("S1-rel");
    if (tangent_shown) page.check_relation(tangent);
    else page.text("W00L02", "");
    stress(page.bind("S"), "E00A0100", bellows_word::kAllowable);
    page.bind("S1-mark").check_mark(tangent);
    page.bind("article").text("W00L01", t.digit);
    const float collar_stress = w(bellows_word::kCollarStress);
    const bool collar_shown = collar_stress > 0.0f || std::isnan(collar_stress);
    const CheckOutcome collar =
        collar_stress > 0.0f ? allowable_check(collar_stress, w(bellows_word::kCollarLimit)) : CheckOutcome::kMet;
    value_or_dash(page.bind("S1'"), "E00A0100", collar_stress, "D00L28");
    factor(page.bind("Cwc"), "E00L0000", bellows_word::kCollarWeldFactor);
    value_or_dash(page.bind("S1'"), "E00A0100", collar_stress, "D00L28");
    page.bind("S1'-rel");
    if (collar_shown) page.check_relation(collar);
    else page.text("W00L02", "");
    // No collar (no stress) and no collar allowable: a dash, not a limit of 0.
    page.bind("CwcSc");
    if (collar_shown || w(bellows_word::kCollarLimit) > 0.0f) stress(page, "E00A0100", bellows_word::kCollarLimit);
    else page.dash();
    page.bind("S1'-mark").check_mark(collar);
    legend(page, {tangent, collar}, kStressLegend);
    page.show(destination, key);
}

// --- Unreinforced tail (26-6) --------------------------------------------

// S3, S4 and Km, then S3 + S4 against Km S.
CheckOutcome meridional_rows(FramePage& page) {
    shown(page, stress, "E00A0100", {{"S3", bellows_word::kMeridionalMembrane}, {"S4", bellows_word::kMeridionalBending}});
    factor(page.bind("Km"), "E00L2200", bellows_word::kKm);
    return stress_check(page, bellows_word::kMeridionalSum, bellows_word::kMeridionalAllowable, "S3+S4", "KmS");
}

void unreinforced_stress_page(FramePage& page, std::string_view destination) {
    const CheckOutcome end = stress_rows(page, "S2E", bellows_word::kHoopEndStress, bellows_word::kAllowable, "S");
    factor(page.bind("Cp"), "E00L4400", bellows_word::kCp);
    const CheckOutcome inner = stress_rows(page, "S2I", bellows_word::kHoopInnerStress, bellows_word::kAllowable, "S");
    const CheckOutcome meridional = meridional_rows(page);
    legend(page, {end, inner, meridional}, kStressLegend);
    page.show(destination, "B_MA0089");
}

void strength_factor_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.bind("Kg-first").text("W00L36", padded(t.kg_first, 36));
    page.bind("Kg-second").text("W00L36", padded(t.kg_second, 36));
    page.bind("Kg").value("E00L4400", t.kg);
    shown(page, factor, "E00L4400", {{"Kg-used", bellows_word::kCsm}, {"Kf", bellows_word::kFormingFactor}, {"etaf", bellows_word::kFormingStrain}});
    page.show(destination, "B_MA0148");
}

void column_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.bind("Psc-formula").text("W00L45", padded("0.34*Pi*Kb/(N*q)", 45));
    const CheckOutcome column = pressure_rows(page, "Psc", bellows_word::kColumnPressure);
    page.bind("Sy*-formula").text("W00L10", padded(t.yield_formula, 10));
    stress(page.bind("Sy*"), "E00A0100", bellows_word::kYieldFactored);
    legend(page, {column}, kStressLegend);
    page.show(destination, "B_MA0091");
}

// Deq, teq and Ixx, the equivalent section of the instability checks.
void equivalent_rows(FramePage& page) {
    shown(page, length, "E00A8200", {{"Deq", bellows_word::kEquivalentDiameter}, {"teq", bellows_word::kEquivalentThickness}});
    page.bind("Ixx").value_unit("E00A4400", w(bellows_word::kInertia), "D00L56");
}

void in_plane_page(FramePage& page, std::string_view destination) {
    shown(page, factor, "E00L4400", {{"alpha", bellows_word::kAlpha}, {"delta", bellows_word::kDelta}});
    const CheckOutcome in_plane = pressure_rows(page, "Psi", bellows_word::kInPlanePressure);
    equivalent_rows(page);
    legend(page, {in_plane}, kStressLegend);
    page.show(destination, "B_MA0107");
}

// The fatigue life rows every bellows type shows: factor, fatigue stress,
// the curve's Ko and So, allowable and required cycles.
void life_rows(FramePage& page) {
    factor(page.bind("factor"), "E00L4400", bellows_word::kFatigueFactor);
    shown(page, stress, "E00A0100", {{"stress", bellows_word::kFatigueStress}, {"Ko", bellows_word::kFatigueKo}, {"So", bellows_word::kFatigueSo}});
    shown(page, factor, "E00L0000", {{"Nalw", bellows_word::kAllowableCycles}, {"cycles", bellows_word::kRequiredCycles}});
}

void unreinforced_fatigue_page(FramePage& page, std::string_view destination) {
    factor(page.bind("Cf"), "E00L4400", bellows_word::kCf);
    stress(page.bind("S5"), "E00A0100", bellows_word::kDisplacementMembrane);
    factor(page.bind("Cd"), "E00L4400", bellows_word::kCd);
    shown(page, stress, "E00A0100", {{"S6", bellows_word::kDisplacementBending}, {"St", bellows_word::kTotalRange}});
    life_rows(page);
    page.show(destination, "B_MA0108");
}

void stiffness_page(FramePage& page, std::string_view destination, std::string_view key) {
    shown(page, factor, "E00L4400", {{"C1", bellows_word::kC1}, {"C2", bellows_word::kC2}, {"Cf", bellows_word::kCf}});
    page.bind("Kb").value_unit("E00A0100", w(bellows_word::kLastSpringRate), "D00L37");
    page.show(destination, key);
}

// --- Reinforced tail (26-7) ----------------------------------------------

void reinforced_stress_page(FramePage& page, std::string_view destination) {
    page.bind("H").value_unit("E00A0100", w(bellows_word::kPressureForce), "D00L55");
    // R = A Eb / (Ar Er) is a pure ratio: no unit label.
    factor(page.bind("R"), "E00L3300", bellows_word::kAreaRatioCopy);
    // The member area: as given, else as computed from its radius.
    if (w(bellows_word::kGivenMemberArea) > 0.0f) {
        page.bind("Ar").dash();
        page.bind("r").dash();
        area(page.bind("Ar-given"), "E00A3300", bellows_word::kGivenMemberArea);
    } else {
        area(page.bind("Ar"), "E00A3300", bellows_word::kMemberSectionArea);
        length(page.bind("r"), "E00A8100", bellows_word::kMemberRadius);
        page.bind("Ar-given").dash();
    }
    shown(page, factor, "E00L4400",
          {{"c", bellows_word::kHeightConstant}, {"Cr", bellows_word::kHeightFactorCopy}, {"Cp", bellows_word::kCp}, {"Cf", bellows_word::kCf}, {"Cd", bellows_word::kCd}});
    const CheckOutcome hoop = stress_rows(page, "S2", bellows_word::kHoopStress, bellows_word::kAllowable, "S");
    const CheckOutcome meridional = meridional_rows(page);
    legend(page, {hoop, meridional}, kStressLegend);
    page.show(destination, "B_MA0124");
}

void member_page(FramePage& page, std::string_view destination) {
    stress(page.bind("S2'"), "E00A0100", bellows_word::kMemberStress);
    factor(page.bind("Cwr"), "E00L0000", bellows_word::kMemberWeldFactor);
    const float member_limit = w(bellows_word::kMemberWeldFactor) * w(bellows_word::kMemberAllowable);
    const CheckOutcome member = allowable_check(w(bellows_word::kMemberStress), member_limit);
    stress(page.bind("S2'"), "E00A0100", bellows_word::kMemberStress);
    page.bind("S2'-rel").check_relation(member);
    page.bind("CwrSr").value_unit("E00A0100", member_limit, "D00L28");
    page.bind("S2'-mark").check_mark(member);
    const CheckOutcome column = pressure_rows(page, "Psc", bellows_word::kColumnPressure);
    equivalent_rows(page);
    legend(page, {member, column}, kStressLegend);
    page.show(destination, "B_MA0125");
}

void reinforced_fatigue_page(FramePage& page, std::string_view destination) {
    shown(page, stress, "E00A0100", {{"S5", bellows_word::kDisplacementMembrane}, {"S6", bellows_word::kDisplacementBending}, {"St", bellows_word::kTotalRange}});
    life_rows(page);
    page.show(destination, "B_MA0126");
}

// --- Toroidal bellows (26-8) ---------------------------------------------

void toroidal_data_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    page.bind("component").text("W00L24", frame_component_name(kJoint));
    page.bind("bellows-material").text("W00L50", t.bellows);
    page.bind("collar-material").text("W00L50", t.collar);
    stress(page.bind("P"), "E00A1400", bellows_word::kPressure);
    shown(page, length, "E00A8100",
          {{"Db", bellows_word::kInsideDiameter}, {"ts", bellows_word::kShellThickness}, {"Ds", bellows_word::kShellDiameter}, {"q", bellows_word::kPitch},
           {"Ld", bellows_word::kStressLength}});
    length(page.bind("t"), "E00A8200", bellows_word::kStoredPly);
    shown(page, factor, "E00L0000", {{"n", bellows_word::kPlies}, {"N", bellows_word::kConvolutions}});
    length(page.bind("e"), "E00A8200", bellows_word::kMovementMagnitude);
    length(page.bind("r"), "E00A8100", bellows_word::kToroidalRadius);
    length(page.bind("tc"), "E00A8200", bellows_word::kCollarThickness);
    length(page.bind("Ltc"), "E00A8100", bellows_word::kToroidalCollarSpan);
    area(page.bind("Ac"), "E00A8200", bellows_word::kCollarArea);
    temperature_rows(page);
    shown(page, factor, "E00L8800", {{"factor", bellows_word::kFatigueFactor}, {"nu", bellows_word::kPoisson}});
    stress(page.bind("Sc"), "E00A0000", bellows_word::kCollarAllowable);
    length(page.bind("Dc"), "E00A8200", bellows_word::kCollarDiameter);
    modulus(page.bind("Eo"), bellows_word::kRoomModulus);
    // No collar, no collar modulus: "-" as its length and wall (it read 0).
    value_or_dash(page.bind("Ec"), "E00A0000", printed_modulus(w(bellows_word::kCollarModulus)), "D00L28");
    length(page.bind("Lrt"), "E00A8200", bellows_word::kRingLength);
    area(page.bind("Art"), "E00A8200", bellows_word::kRingArea);
    shown(page, length, "E00A8200", {{"Dm", bellows_word::kMeanDiameter}, {"tp", bellows_word::kThinnedPly}});
    temperature_limit_rows(page);
    page.show(destination, "B_MA0128");
}

void toroidal_limits_page(FramePage& page, std::string_view destination) {
    shown(page, length, "E00A8200",
          {{"Lg", bellows_word::kGap}, {"0.75r", bellows_word::kThreeQuarterRadius}, {"1.8sqrtDsts", bellows_word::kTangentLimit}});
    page.show(destination, "B_MA0147");
}

void toroidal_tangent_page(FramePage& page, std::string_view destination) {
    const CheckOutcome tangent = stress_rows(page, "S1", bellows_word::kTangentStress, bellows_word::kAllowable, "S");
    factor(page.bind("Cwc"), "E00L0000", bellows_word::kCollarWeldFactor);
    const CheckOutcome collar = stress_rows(page, "S1'", bellows_word::kCollarStress, bellows_word::kCollarLimit, "CwcSc");
    legend(page, {tangent, collar}, kStressLegend);
    page.show(destination, "B_MA0130");
}

void toroidal_stress_page(FramePage& page, std::string_view destination, const BellowsTexts& t) {
    const CheckOutcome hoop = stress_rows(page, "S2", bellows_word::kHoopStress, bellows_word::kAllowable, "S");
    const CheckOutcome meridional = stress_rows(page, "S3", bellows_word::kMeridionalMembrane, bellows_word::kAllowable, "S");
    page.bind("ring-formula").text("W00L27", padded(t.ring_formula, 27));
    stress(page.bind("ring-stress"), "E00A0100", bellows_word::kRingStress);
    shown(page, length, "E00A8200", {{"Lrt", bellows_word::kRingLength}, {"Lrt-limit", bellows_word::kRingLimit}});
    const CheckOutcome ring = stress_check(page, bellows_word::kRingStress, bellows_word::kCollarAllowable, "ring", "Sc");
    const CheckOutcome column = pressure_rows(page, "Psc", bellows_word::kColumnPressure);
    legend(page, {hoop, meridional, ring, column}, kStressLegend);
    page.show(destination, "B_MA0131");
}

void toroidal_fatigue_page(FramePage& page, std::string_view destination) {
    shown(page, factor, "E00L4400", {{"abscissa", bellows_word::kToroidalAbscissaCopy}, {"B1", bellows_word::kB1}});
    stress(page.bind("S5"), "E00A0100", bellows_word::kDisplacementMembrane);
    factor(page.bind("B2"), "E00L4400", bellows_word::kB2);
    shown(page, stress, "E00A0100", {{"S6", bellows_word::kDisplacementBending}, {"St", bellows_word::kTotalRange}});
    page.show(destination, "B_MA0132");
}

void toroidal_life_page(FramePage& page, std::string_view destination) {
    life_rows(page);
    factor(page.bind("B3"), "E00L4400", bellows_word::kB3);
    page.bind("Kb").value_unit("E00A0100", w(bellows_word::kLastSpringRate), "D00L37");
    page.show(destination, "B_MA0133");
}

void u_shaped_pages(std::string_view destination, const BellowsTexts& t) {
    FramePage page;
    design_data_page(page, destination, t);
    geometry_page(page, destination, t);
    applicability_page(page, destination);
    B_PAGHDR(1, -2);
    convolution_page(page, destination, t);
    if (t.type == bellows_type::kUnreinforced) {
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
    if (t.type == bellows_type::kUnreinforced) {
        t.member = padded("", kNameWidth);
        COMPONENT_WORKAREA(bellows_word::kMemberAllowable) = 0.0f;
    }
    B_PAGHDR(1, -2);
    if (t.type == bellows_type::kUnreinforced || t.type == bellows_type::kReinforced)
        u_shaped_pages(destination, t);
    else if (t.type == bellows_type::kToroidal)
        toroidal_pages(destination, t);
}
