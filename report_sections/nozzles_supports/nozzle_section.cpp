#include "report_sections/nozzles_supports/nozzle_section.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_text.h"
#include "common/nozzle_load_runs.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "report/field_formatter.h"
#include "report/line_output.h"
#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "nozzles/pressure_area.h"
#include "report_sections/main_components/cylinder_pages.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/nozzles_supports/external_load_pages.h"
#include "report_sections/nozzles_supports/nozzle_local_stress_pages.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr std::int64_t kNozzleFirst = 61, kNozzleLast = 70;
constexpr std::int64_t kPadOffset = 30;
constexpr float kDishedEnd = 40.0f;          // shape code of a nozzle in a dished end
constexpr float kSameStrength = 0.001f;      // K of vessel and nozzle closer than this: one material
constexpr std::int64_t kCheckWidth = 43;     // each line of the weakening factor's formula

// The running heading number; every run starts it from 0.
struct NozzleSectionBlock {
    std::int64_t heading_number = 0;
};
NozzleSectionBlock NOZZLE_SECTION;
const RunReset reset_nozzle_section{[] { NOZZLE_SECTION = {}; }};

float word(int w) { return COMPONENT_WORKAREA(w); }
float cylinder(int w) { return COMPONENT_WORKAREA(nzr::kNozzleRecord + w); }

// The texts of one nozzle's pages.
struct NozzleTexts {
    FixedText<60> vessel_material;
    FixedText<60> nozzle_material;
    FixedText<60> pad_material;  // blank: no pad
    bool has_pad = false;
    std::string factor;          // of lS
    std::string area_formula;    // of Ap0
    std::string width_formula;   // of the reference diameter
    std::string host_shape;      // the vessel wall the check takes the opening in
    std::string check_line1, check_line2;  // the weakening factor
};

NozzleTexts nozzle_texts(std::int64_t nozzle) {
    NozzleTexts t;
    t.vessel_material = frame_material_name(word(nzr::kHostMaterial));
    t.nozzle_material = frame_material_name(cylinder(dcb::kMaterial));
    t.has_pad = word(nzr::kPadWidth) > 0.0f || word(nzr::kPadThickness) > 0.0f;
    const float pad = ZMAT(nozzle + kPadOffset) > 0.0f ? ZMAT(nozzle + kPadOffset) : word(nzr::kPadMaterial);
    t.pad_material = frame_material_name(t.has_pad ? pad : 0.0f);

    const bool dished = word(nzr::kFormulaFactor) == kDishedEnd;
    t.factor = dished ? "1.0" : "1.25";
    t.area_formula = dished ? formula_text("0.5*0.5*Di*Arcl", "EQUATION00480", 24)
                            : formula_text("(Di/2+c1+c2)*(b+di/2+sS)", "EQUATION00478", 24);
    t.width_formula =
        dished ? formula_text("= 2 (Di + se)", "EQUATION00481", 14) : formula_text("= Da", "EQUATION00479", 14);
    // The check's variant (9 cylinder, 10 dished end) and the shape code (20,
    // 40) are the rule's keys: the pages name the shape instead.
    t.host_shape = dished ? "dished end" : "cylinder";

    // Vessel wall and nozzle of different strength take the form with the
    // strength ratio K1/K. Numerator over the first line, denominator on the
    // second, each a sum in its own brackets so that the line reads as the
    // one quotient.
    if (std::fabs(word(nzr::kHostStrength) - word(nzr::kNozzleStrength)) >= kSameStrength) {
        t.check_line1 = formula_text("Di * (As0 + K1/K * As1) /", "EQUATION00484", kCheckWidth);
        t.check_line2 = formula_text("[(sA-c1-c2) * (2 * Ap + As1 - K1/K * As1)]", "EQUATION00485", kCheckWidth);
    } else {
        t.check_line1 = formula_text("[b+lS*((sS-c1-c2)/(sA-c1-c2))+(sS-c1-c2)] /", "EQUATION00482", kCheckWidth);
        t.check_line2 = formula_text("[b+(sS-c1-c2)+(di/Di)*(lS+(sA-c1-c2))+di/2]", "EQUATION00483", kCheckWidth);
    }
    return t;
}

void heading() {
    ++NOZZLE_SECTION.heading_number;
    B_PAGHDR(NOZZLE_SECTION.heading_number, 0);
}

// A value with its unit label, or "-" (a text field) when it is not positive.
void value_or_dash(FramePage& page, std::string_view code, float value, std::string_view label) {
    if (value > 0.0f)
        page.value_unit(code, value, label);
    else
        page.dash();
}

// Page 1: the neck as a cylinder under internal pressure, at the nozzle's
// own design pressure.
void neck_page(std::string_view destination, std::int64_t nozzle, const NozzleTexts& t) {
    internal_pressure_page(destination, {nozzle, t.nozzle_material.view(), nzr::kNozzleRecord, word(nzr::kPressure)});
}

// The pad material, or "-" without a pad.
void pad_material(FramePage& page, const NozzleTexts& t) {
    const std::string_view shown = material_or_dash(t.pad_material.view());
    page.text(shown == "-" ? "W00L01" : "W00L60", shown);
}

// A length or area of the reinforcement pages with its unit, three
// significant digits.
void significant_of(FramePage& page, std::string_view name, std::string_view code, float v, std::string_view label) {
    page.bind(name).significant_unit(code, v, label);
}

// Page 2: materials, strength values, pressures and dimensions.
void data_page(std::string_view destination, std::int64_t pad, const NozzleTexts& t) {
    FramePage page;
    page.bind("pad-part").text("W00L24", frame_component_name(pad));
    page.bind("vessel-material").text("W00L60", t.vessel_material.view());
    pad_material(page.bind("pad-material"), t);
    page.bind("nozzle-material").text("W00L60", t.nozzle_material.view());
    // Each row: the design and the test value, then the row's unit.
    page.bind("K").value("E00L2200", word(nzr::kHostStrength));
    page.value("E00L2200", word(nzr::kHostStrengthTest));
    page.bind("unit").label("D00L34");
    page.bind("Kpad");
    if (t.has_pad && word(nzr::kPadStrength) > 0.0f) {
        page.value("E00L2200", word(nzr::kPadStrength));
        page.value("E00L2200", word(nzr::kPadStrengthTest));
    } else {
        page.dash();
        page.dash();
    }
    page.bind("unit").label("D00L34");
    page.bind("K1").value("E00L2200", word(nzr::kNozzleStrength));
    page.value("E00L2200", word(nzr::kNozzleStrengthTest));
    page.bind("unit").label("D00L34");
    page.bind("p").value("E00L2200", word(nzr::kPressure));
    page.value("E00L2200", word(nzr::kPressureTest));
    page.bind("unit").label(side_pressure_label());
    page.bind("S").value(kSafetyFactorCode, word(nzr::kSafety));
    page.value(kSafetyFactorCode, word(nzr::kSafetyTest));
    significant_of(page, "c1-vessel", "E00A2200", word(nzr::kHostTolerance), "D00L01");
    significant_of(page, "c1-nozzle", "E00A2200", cylinder(dcb::kMillTolerance), "D00L01");
    significant_of(page, "sA", "E00A2200", word(nzr::kHostWall), "D00L01");
    significant_of(page, "sS", "E00A2200", word(nzr::kNozzleWall), "D00L01");
    // Diameters to four decimals in inches, as the neck's page gives them
    // (a 6.625 in pipe, not 6.63).
    page.bind("Da").value_unit("E00A4200", word(nzr::kHostOutside), "D00L01");
    page.bind("da").value_unit("E00A4200", word(nzr::kNozzleOutside), "D00L01");
    page.bind("Di").value_unit("E00A4200", word(nzr::kHostInside), "D00L01");
    page.bind("di").value_unit("E00A4200", word(nzr::kNozzleInside), "D00L01");
    page.bind("wall-ratio").value("E00L4400", word(nzr::kWallRatio));
    page.bind("diameter-ratio").value("E00L4400", word(nzr::kDiameterRatio));
    page.show(destination, "B_DN0019");
}

// The pressure-loaded areas of a pass: the nozzle's, the vessel wall's by
// its formula, the increase and the total. Areas with three significant
// digits: the whole numbers of their code would show areas of a few in2 as
// 0 or 1.
void pressure_areas(FramePage& page, const NozzleTexts& t, float nozzle, float host, float total) {
    significant_of(page, "Ap1", "E00A0000", nozzle, "D00L03");
    page.bind("Ap0-formula").text("C00L24", t.area_formula);
    significant_of(page, "Ap0", "E00A0000", host, "D00L03");
    page.bind("increase").value("E00L0000", word(nzr::kSurchargePercent));
    significant_of(page, "Ap", "E00A0000", total, "D00L03");
}

// Page 3: lengths, areas and the weakening factor of the first pass. A
// given outward nozzle length limits lS.
void lengths_page(std::string_view destination, std::int64_t nozzle, std::int64_t pad, const NozzleTexts& t) {
    const float outward = ZDIMG(nozzle);
    const float length = word(nzr::kNozzleLength);
    FramePage page;
    page.bind("pad-part").text("W00L24", frame_component_name(pad));
    // The areas and v below are those of the first pass's last wall, which
    // may be thicker than the wall the data page gives.
    page.bind("pass-sA").value_unit("E00A4200", word(nzr::kThreeWall1) / 3.0f, "D00L01");
    page.bind("pass-b").value_unit("E00A4200", word(nzr::kLength1Taken), "D00L01");
    page.bind("factor").text("C00L04", t.factor);
    page.bind("lS").value_unit("E00A2200", length, "D00L01");
    value_or_dash(page.bind("l"), "E00A2200", outward, "D00L01");
    page.bind("lS-used").value_unit("E00A2200", outward > 0.0f ? std::min(length, outward) : length, "D00L01");
    page.bind("l-s").value_unit("E00A2200", word(nzr::kInsideProjection), "D00L01");
    significant_of(page, "As0", "E00A0000", word(nzr::kAs0First), "D00L03");
    significant_of(page, "As1", "E00A0000", word(nzr::kAs1First), "D00L03");
    pressure_areas(page, t, word(nzr::kApNozzle1), word(nzr::kApHost1), word(nzr::kApFirst));
    page.bind("v-formula").text("C00L43", t.check_line1);
    page.text("C00L43", t.check_line2);
    page.bind("v").value("E00L3300", word(nzr::kWeakening));
    page.show(destination, "B_DN0020");
}

// An arc length (dished end only), or "-".
void arc_length(FramePage& page, float value) {
    page.bind("Arcl");
    if (value > 0.0f)
        page.value_unit("F00A4200", value, "D00L01");
    else
        page.text("C00L01", "-");
}

// The words of a pass's pad lines: the pad width and the thickness the pass
// found, three walls and the pad area it asks for.
struct PassPadWords {
    int width, thickness, three_wall, area;
};

// Why a pad dimension used differs from the pass's result, or nothing when
// it does not (within a rounding of the printed figures).
std::string pad_basis_text(const char* dimension, float used, float pass, float basis) {
    constexpr float kSame = 0.0001f;
    if (std::fabs(used - pass) <= kSame) return {};
    std::string why;
    if (basis == pad_basis::kGiven) why = "the given pad";
    else if (basis == pad_basis::kMinimum) why = "the settings' least pad thickness";
    else if (basis == pad_basis::kNoPad) why = "no pad allowed";
    else why = "the other pass's";
    return std::string(dimension) + ": " + why;
}

// A length as the pad lines print it, with its unit: "0.0625 in", "1.5 mm".
std::string pad_length_text(float v) {
    constexpr std::int64_t kLengthLabel = 1;
    std::string text = format_report_real("E00A4200", v, report_unit_mode(), 0);
    text.erase(0, text.find_first_not_of(' '));
    return text + " " + std::string(unit_label_text(kLengthLabel, report_unit_mode()));
}

// The range the first pass searched: the host wall from its nominal sA up
// to the wall the rule asks for with the opening's weakening, rounded up by
// the first rounding increment; the pass's pad thickness is what it added.
std::string wall_search_text() {
    const float host = word(nzr::kHostWall), added = word(nzr::kWallRemedyAdded);
    if (!(added > 0.0f)) return "Host wall searched from sA " + pad_length_text(host) + ": it holds as it is";
    return "Host wall searched from sA " + pad_length_text(host) + " to " + pad_length_text(host + added) +
           ", rounded up by " + pad_length_text(RUN_CONTROL(rc::kRound1));
}

// The range the second pass searched: the pad thickness from 0 in steps of
// the first rounding increment until the check holds (where no pad is
// allowed, the host wall's added thickness in the same steps).
std::string pad_search_text() {
    const float pad = word(nzr::kPadRemedyThickness);
    const bool no_pad = word(nzr::kPadWidthBasis) == pad_basis::kNoPad;
    const std::string what = no_pad ? "Added wall (no pad allowed) searched from 0" : "Pad thickness searched from 0";
    if (!(pad > 0.0f)) return what + ": the opening holds without a pad";
    return what + " to " + pad_length_text(pad) + ", in steps of " + pad_length_text(RUN_CONTROL(rc::kRound1));
}

// The pad lines of a pass: its width and thickness beside the pad's used,
// with the reason where the pad used is not the pass's result, then the
// pad's lengths and areas with their unit labels attached (one form field
// each), so no number stands on the page without its unit.
// The second pass (`first` its first pass) refers to the first pass's
// lines for the values that stand as that pass printed them.
void pad_lines(FramePage& page, const PassPadWords& pass, const PassPadWords* first = nullptr) {
    // Four decimals in inches, as the walls: a pad of 0.0625 in, not 0.06.
    page.bind("width-pass").value("E00L4200", word(pass.width));
    page.bind("width").value_unit("E00A4200", word(nzr::kPadWidth), "D00L01");
    page.bind("thickness-pass").value("E00L4200", word(pass.thickness));
    page.bind("thickness").value_unit("E00A4200", word(nzr::kPadThickness), "D00L01");
    const std::string width_basis =
        pad_basis_text("width", word(nzr::kPadWidth), word(pass.width), word(nzr::kPadWidthBasis));
    const std::string thickness_basis = pad_basis_text("thickness", word(nzr::kPadThickness), word(pass.thickness),
                                                       word(nzr::kPadThicknessBasis));
    std::string basis = width_basis;
    if (!thickness_basis.empty()) basis += (basis.empty() ? "" : "; ") + thickness_basis;
    if (!basis.empty()) basis = "Used " + basis;
    page.bind("pad-basis").text("W00L79", basis);
    constexpr std::string_view kAsFirst = "as in the first pass";
    // One zone for both passes: its largest pad width is printed once.
    if (first != nullptr) page.bind("largest-width").text("W00L20", kAsFirst);
    else page.bind("largest-width").value_unit("E00A4100", word(nzr::kZoneReach), "D00L01");
    if (first != nullptr && word(pass.three_wall) == word(first->three_wall))
        page.bind("three-walls").text("W00L20", kAsFirst);
    else page.bind("three-walls").value_unit("E00A4100", word(pass.three_wall), "D00L01");
    page.bind("pad-area").value_unit("E00A4000", word(pass.area), "D00L03");
    page.bind("pad-area-provided").value_unit("E00A4000", word(nzr::kPadAreaProvided), "D00L03");
}

const PassPadWords kFirstPassPad{nzr::kWallRemedyWidth, nzr::kWallRemedyAdded, nzr::kThreeWall1, nzr::kPadAreaRequired};

// Page 4: required thickness and pad sizing of the first pass.
void thickness_page(std::string_view destination, std::int64_t pad, const NozzleTexts& t) {
    FramePage page;
    auto length_of = [&page](std::string_view name, float v) { page.bind(name).value_unit("E00A4200", v, "D00L01"); };
    page.bind("pad-part").text("W00L24", frame_component_name(pad));
    length_of("s", word(nzr::kRequiredDesign));
    length_of("s-test", word(nzr::kRequiredTest));
    page.bind("D-formula").text("C00L14", t.width_formula);
    length_of("D", word(nzr::kFormulaDiameter));
    page.bind("wall").text("W00L12", t.host_shape);
    length_of("s-rounded", word(nzr::kRequiredRounded));
    length_of("b-sA", word(nzr::kNominalLength));
    length_of("b", word(nzr::kWallRemedyLength));
    page.bind("searched").text("W00L79", wall_search_text());
    pad_lines(page, kFirstPassPad);
    arc_length(page, word(nzr::kArcLength));
    page.show(destination, "B_DN0070");
}

// An area as the reference lines print it, with its unit: "5291 mm2".
std::string area_text(float v) {
    constexpr std::int64_t kAreaLabel = 3;
    const std::string code = code_with_significant_digits("E00A0000", v, report_unit_mode(), 3);
    std::string text = format_report_real(code, v, report_unit_mode(), 0);
    text.erase(0, text.find_first_not_of(' '));
    return text + " " + std::string(unit_label_text(kAreaLabel, report_unit_mode()));
}

// The second pass's pressure-loaded areas, each printed once: where its b
// leaves them as the first pass had them, a reference to that page; else
// its own Ap1 and Ap0. Ap is printed on the final check, which uses it.
std::string second_pass_areas_text() {
    const float nozzle = word(nzr::kApNozzle2), host = word(nzr::kApHost2);
    if (nozzle == word(nzr::kApNozzle1) && host == word(nzr::kApHost1))
        return "Pressure-loaded areas Ap1, Ap0: as in the first pass; Ap: see the final check";
    return "Areas at this b: Ap1 " + area_text(nozzle) + ", Ap0 " + area_text(host) + " (Ap: see the final check)";
}

// Page 5: the second pass.
void second_pass_page(std::string_view destination, std::int64_t pad, const NozzleTexts& t) {
    FramePage page;
    page.bind("pad-part").text("W00L24", frame_component_name(pad));
    page.bind("wall").text("W00L12", t.host_shape);
    page.bind("s").value_unit("E00A4200", word(nzr::kPadRemedyHostWall), "D00L01");
    page.bind("b").value_unit("E00A2200", word(nzr::kLength2), "D00L01");
    page.bind("searched").text("W00L79", pad_search_text());
    pad_lines(page, {nzr::kPadRemedyWidth, nzr::kPadRemedyThickness, nzr::kThreeWall2, nzr::kPadArea2}, &kFirstPassPad);
    page.bind("areas").text("W00L79", second_pass_areas_text());
    arc_length(page, word(nzr::kArcLength2));
    page.show(destination, "B_DN0066");
}

// Page 6: the final area checks of both conditions; a value of 0 or less
// shows "-".
void checks_page(std::string_view destination, std::int64_t pad, const NozzleTexts& t) {
    FramePage page;
    page.bind("pad-part").text("W00L24", frame_component_name(pad));
    pad_material(page.bind("pad-material"), t);
    page.bind("wall").text("W00L12", t.host_shape);
    page.bind("increase").value("E00L0000", word(nzr::kSurchargePercent));
    // Areas with four significant digits: the whole numbers of their code
    // would show areas of a few in2 as 0 or 1, and the check's stress
    // p (Ap/As + 1/2) follows from its printed areas only to four.
    for (const auto& [name, w] : {std::pair{"Ap", nzr::kAp}, std::pair{"As0", nzr::kAs0},
                                  std::pair{"As1", nzr::kAs1}, std::pair{"As2", nzr::kAs2}})
        page.bind(name).significant_unit("E00A0000", word(w), "D00L03", 4);
    // The pad counts over the width within the effective length b of the
    // wall, which may be less than the pad's own width: As2 = width x tp,
    // the width as the area (kept to 1 mm2) gives it, to four digits.
    const float pad_thickness = word(nzr::kPadThickness);
    const bool pad_counted = word(nzr::kAs2) > 0.0f && pad_thickness > 0.0f;
    page.bind("As2-width");
    if (pad_counted) page.significant_unit("E00A0000", word(nzr::kAs2) / pad_thickness, "D00L01", 4);
    else page.dash();
    page.bind("As2-thickness");
    if (pad_counted) page.value_unit("E00A8200", pad_thickness, "D00L01");
    else page.dash();
    page.bind("As").significant_unit("E00A0000", word(nzr::kStressedArea), "D00L03", 4);
    // The stress check in the stress unit, the terms (K/S - p/2) A and p Ap
    // as forces: each block names its unit in its heading. Each row is the
    // design condition's, then the test condition's.
    auto row = [&page](std::initializer_list<std::pair<const char*, int>> cells) {
        for (const auto& [name, w] : cells) page.bind(name).positive("E00L0000", word(w), "");
    };
    page.bind("stress-unit").label("D00L48");
    row({{"required", nzr::kLoadTerm}, {"allowable", nzr::kStrengthRatio}});
    row({{"required", nzr::kLoadTermTest}, {"allowable", nzr::kStrengthRatioTest}});
    // The stress condition decides only while the vessel wall is the weakest
    // part; otherwise the sums of the terms below decide and it has no value.
    const bool sums_decide = (word(nzr::kLoadTerm) <= 0.0f || word(nzr::kLoadTermTest) <= 0.0f) &&
                             word(nzr::kStressedArea) > 0.0f;
    page.bind("required-note")
        .text("W00L79", sums_decide ? "  required \"-\": the nozzle or pad is weaker than the wall; the sums decide"
                                    : "");
    page.bind("terms-unit").label("D00L55");
    row({{"vessel", nzr::kHostCapacity}, {"nozzle", nzr::kNozzleCapacity}, {"pad", nzr::kPadCapacity},
         {"pAp", nzr::kPressureLoad}});
    row({{"vessel", nzr::kHostCapacityTest}, {"nozzle", nzr::kNozzleCapacityTest}, {"pad", nzr::kPadCapacityTest},
         {"pAp", nzr::kPressureLoadTest}});
    page.bind("sums-unit").label("D00L55");
    row({{"sum", nzr::kCapacitySum}, {"sum-pAp", nzr::kPressureLoad}});
    row({{"sum", nzr::kCapacitySumTest}, {"sum-pAp", nzr::kPressureLoadTest}});
    // The verdict the check recorded (messages 2100 and 2101).
    const bool fails = word(nzr::kOpeningVerdict) < 0.0f;
    page.bind("verdict").text("W00L40", fails ? "fails *" : "holds");
    const char* legend = "";
    if (fails)
        legend = word(nzr::kHostNetWall) > 0.0f
                     ? "* below the pressure-area condition of B9 (message 2101)"
                     : "* no vessel wall left after the allowances, sA - c1 - c2 <= 0 (message 2100)";
    page.bind("legend").text("W00L79", legend);
    page.show(destination, "B_DN0035");
}

}  // namespace

std::int64_t nozzle_heading_number() { return NOZZLE_SECTION.heading_number; }

void B_ONOZ(std::string_view destination, std::int64_t /*mode*/) {
    for (std::int64_t nozzle = kNozzleFirst; nozzle <= kNozzleLast; ++nozzle) {
        if (!(ZMAT(nozzle) > 0.0f)) continue;
        const std::int64_t pad = nozzle + kPadOffset;
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, pad, not_stored);
        if (not_stored != 0) continue;
        const NozzleTexts texts = nozzle_texts(nozzle);
        heading();
        neck_page(destination, nozzle, texts);
        write_toc_break();
        data_page(destination, pad, texts);
        heading();
        lengths_page(destination, nozzle, pad, texts);
        thickness_page(destination, pad, texts);
        heading();
        second_pass_page(destination, pad, texts);
        checks_page(destination, pad, texts);
        write_component_break();
    }

    // The load pages of the method the calculation used in this run.
    if (RAW_INPUT(in::kNozzleLoadMethod) == -1.0f) return;
    if (NOZZLE_LOAD_RUNS.wrc_loads_ran != 0) {
        std::int64_t wrote = 0;
        B_WRCRPT(destination, wrote);
        if (wrote == 1) write_component_break();
    } else if (NOZZLE_LOAD_RUNS.default_loads_ran != 0) {
        std::int64_t nozzle = kNozzleFirst;
        B_EXLDPG(destination, nozzle);
    }
}
