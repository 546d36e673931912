#include "report_sections/main_components/body_flange_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <tuple>

#include "common/check_outcome.h"
#include "common/flange_record.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/component_store.h"
#include "flanges/designed_joint_mawp.h"
#include "flanges/flange_sections.h"
#include "flanges/ring_formula.h"
#include "common/run_control.h"
#include "report/line_output.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/main_components/loose_ring_pages.h"
#include "common/whole_number.h"

namespace {

constexpr int kFirstFlange = 16;           // flange component = position + 16
constexpr int kBoltingOption = 1768;       // input item
constexpr int kViewerPasses = 1000;        // forms shown in one call at most
constexpr float kPi = 3.1416f;             // as the flange design takes it

// The words kept between calls; each call sets them afresh before use.
struct BodyFlangeState {
    FixedText<60> gasket_material;
    FixedText<60> flange_material;
    FixedText<60> bolt_material;
    FixedText<24> title;
    std::int64_t part = 0;  // the flange's component
    float bolting_option = 0.0f;
    std::int64_t heading_counter = 0;
    std::int64_t heading_mode = 0;
    std::int64_t page_count = 0;
    float bolt_temperature = 0.0f;
    FixedText<8> form_key;        // of the forms whose key depends on a condition
    FixedText<4> equation_label;  // of the ring-thickness formula
    float figure = 0.0f;          // of the welded flange's dimension limits
    FixedText<14> limit_text;
};
BodyFlangeState state;
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }

// The flange groups of the ring, hub and stress pages: W the welded flanges
// 11 to 23 (and the loose ring 31, whose course ends before these pages), R
// every other type code.
bool welded(float type) { return ftype::ring_method(whole_int(type)); }
// The loose ring on its collar: two ring pages, no hub pages.
bool loose_ring(float type) { return whole_int(type) == ftype::kLooseCollar; }
bool group_w(float type) { return welded(type) || loose_ring(type); }

// A new report page: the counter counts the page starts of this call.
void page_start() {
    ++state.heading_counter;
    section_page_heading(state.heading_counter, state.heading_mode);
}

// Lengths keep three significant digits: a net wall of 0.0123 in would
// print as 0.01 under its code's two decimals.
void length(SectionPage& page, std::string_view name, std::string_view code, float v) {
    page.bind(name).significant_unit(code, v, "D00L01");
}

// A named word of the flange record, for the rows that lay several alike.
struct Named {
    const char* name;
    int word;
};

// "k" and the force label: the forces that follow are shown / 1000.
void kilo_force(SectionPage& page) {
    page.bind("k").text("C00L01", "k");
    page.bind("unit").label("D00L33");
}

// A length the flange's type does not have, or a required size the design
// left at 0 (a method that does not work it out): "-", not "0 in".
void length_or_dash(SectionPage& page, std::string_view name, float v) {
    if (v > 0.0f)
        length(page, name, "E00A2200", v);
    else
        page.bind(name).mark('-');
}

// Resistances W, section moduli and the b h^2/12 terms of the stiffness are
// lengths cubed: shown whole with their unit (in3, mm3), never "in
// thousands" of a unit the page does not name.
void cubed(SectionPage& page, std::string_view name, float v) { page.bind(name).significant_unit("E00A0000", v, "D00L06"); }

// Material names in a field of columns 22 to 78: cut at a whole phrase.
constexpr std::size_t kMaterialField = 57;


// Forces in thousands, two decimals, as the force rows print them.
std::string kilo_text(float force) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", force / 1000.0f);
    return text;
}

// A joint whose bolting is shared keeps the larger bolt load of its two
// flanges: where that is the other flange's, FSB is not the sum of this
// flange's forces above it. The page then says so and gives FSB as the sum
// of the forces it is made of; both lines are left out otherwise.
void shared_bolting(SectionPage& page) {
    const int own[] = {frec::kForceRB, frec::kForceFB, frec::kForceDB, frec::kForceRBTest, frec::kForceFBTest,
                       frec::kForceDBTest};
    const int parts[] = {frec::kBoltLoadPartRB,     frec::kBoltLoadPartFB,     frec::kBoltLoadPartDB,
                         frec::kBoltLoadPartRBTest, frec::kBoltLoadPartFBTest, frec::kBoltLoadPartDBTest};
    bool shared = false;
    for (int i = 0; i < 6; ++i) shared = shared || w(parts[i]) != w(own[i]);
    page.bind("shared");
    if (!shared) {
        page.blank();
        page.bind("FSB-parts").blank();
        return;
    }
    page.text("W00L78", "FSB is the shared bolting's: FRP+FFP+FDB of the joint's other flange,");
    auto sum = [](const int* p) { return kilo_text(w(p[0])) + "+" + kilo_text(w(p[1])) + "+" + kilo_text(w(p[2])); };
    page.bind("FSB-parts").text("W00L78", "  design " + sum(parts) + "   test " + sum(parts + 3));
}

// Form 1: design conditions, dimensions, gasket and the bolt-force parts.
char data_page(std::string_view destination) {
    state.flange_material = frame_material_name(w(frec::kFlangeMaterial));
    SectionPage page;
    page.names_part(state.part);
    page.bind("flange").text("W00L24", state.title.view());
    page.bind("material").text("W00L60", fitted_material_name(section_material_name(w(frec::kFlangeMaterial)).view(), kMaterialField));
    page.bind("p").value_unit("E00A2200", w(frec::kDesignPressure), side_pressure_label());
    page.bind("p'").value_unit("E00A2200", w(frec::kTestPressure), side_pressure_label());
    page.bind("t").value_unit("E00A1100", w(frec::kDesignTemperature), "D00L11");
    page.bind("t-amb").value_unit("E00A1100", w(frec::kAmbientTemperature), "D00L11");
    page.bind("K").value_unit("E00A1100", w(frec::kFlangeAllowable), "D00L34");
    page.bind("K-amb").value_unit("E00A1100", w(frec::kFlangeAllowableAmbient), "D00L34");
    page.bind("K-test").value_unit("E00A1100", w(frec::kFlangeStrengthTest), "D00L34");
    length(page, "da", "E00A4400", w(frec::kOutsideDiameter));
    for (const Named& n : {Named{"di", frec::kInsideDiameter}, Named{"dt", frec::kBoltCircleCopy}, Named{"dD", frec::kGasketDiameter}})
        length(page, n.name, "E00A4100", w(n.word));
    length(page, "s1", "E00A2200", w(frec::kNeckThickness));
    // The wall at the ring belongs to the hub and ring types; a welded flange
    // (types 11 to 23) has none.
    if (welded(w(frec::kFlangeType)))
        page.bind("s2").mark('-');
    else
        length(page, "s2", "E00A2200", w(frec::kHubThickness));
    length(page, "c2", "E00A2200", w(frec::kCylinderCorrosion));
    length(page, "c1", "E00A2200", w(frec::kCylinderTolerance));
    page.bind("gasket-factor").value("E00L4400", w(frec::kGasketSafety));
    page.bind("c5").value("E00L4400", w(frec::kBoltAllowanceC5));
    page.bind("gasket").text("W00L60", fitted_material_name(section_material_name(w(frec::kGasketMaterial)).view(), kMaterialField));
    // The gasket characteristics of AD 2000-Merkblatt B 7: k0*KD a force per
    // length (F_DV = pi dD k0*KD), k1 a length (F_DB = pi dD k1 SD p).
    // A factor not given shows "-" (the note below says what follows).
    if (w(frec::kGasketK0KD) > 0.0f)
        page.bind("k0KD").significant_unit("E00A1100", w(frec::kGasketK0KD), "D00L37");
    else
        page.bind("k0KD").mark('-');
    if (w(frec::kGasketK1) > 0.0f)
        length(page, "k1", "E00A4400", w(frec::kGasketK1));
    else
        page.bind("k1").mark('-');
    length(page, "bD", "E00A4100", w(frec::kGasketWidth));
    if (w(frec::kGasketThickness) > 0.0f)
        length(page, "hD", "E00A4100", w(frec::kGasketThickness));
    else
        page.bind("hD").mark('-');
    page.bind("note");
    gasket_load_note(page, w(frec::kGasketK0KD), w(frec::kGasketK1));
    kilo_force(page);
    for (const Named& n : {Named{"FRP", frec::kForceRB}, Named{"FRP", frec::kForceRBTest}, Named{"FFP", frec::kForceFB},
                           Named{"FFP", frec::kForceFBTest}, Named{"FDB", frec::kForceDB}, Named{"FDB", frec::kForceDBTest},
                           Named{"FSB", frec::kBoltLoad}, Named{"FSB", frec::kBoltLoadTest}})
        page.bind(n.name).value("F00L2200", w(n.word) / 1000.0f);
    shared_bolting(page);
    return page.show(destination, "B_DN0002");
}

// The diameter of the bolt size the required ones are compared with, named,
// and the largest required diameter against it: the check of the bolt size
// (its warning and the row's mark from one decision).
void compared_bolt_diameter(SectionPage& page) {
    page.bind("compared-name");
    if (body_flange_bolt_kind() == 2.0f)
        page.text("W00L78", "  the core diameter dK of the bolt size, at least the largest required one:");
    else
        page.text("W00L78", "  the shank diameter of the bolt size, at least the largest required one:");
    float largest = 0.0f;
    for (int word : {frec::kBoltCoreWithAllowance, frec::kBoltCoreRequiredTest, frec::kBoltCoreRequiredSeating,
                     frec::kBoltDiameterFromLoad, frec::kBoltDiameterFromTestLoad, frec::kBoltDiameterFromSeating})
        largest = std::max(largest, w(word));
    const float available = w(frec::kBoltShankAvailable);
    const CheckOutcome outcome = bolt_diameter_check(largest, available);
    length(page, "largest", "E00A2200", largest);
    page.bind("relation").check_relation(outcome);
    length(page, "available", "E00A2200", available);
    page.bind("mark").check_mark(outcome);
    page.bind("legend").check_legend({outcome}, "* the bolt size is below the diameter required (message 1207)");
}

// Form 2: seating force, bolt material and the bolt sizes required and chosen.
char bolting_page(std::string_view destination) {
    state.bolt_material = frame_material_name(w(frec::kBoltMaterial));
    state.bolt_temperature = w(frec::kBoltTemperature) > 0.0f ? w(frec::kBoltTemperature) : w(frec::kDesignTemperature);
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    kilo_force(page);
    page.bind("FDV0").value("E00L2200", w(frec::kSeatingForce) / 1000.0f);
    // No reduced seating force: a dash in its place.
    if (w(frec::kReducedSeatingForce) > 0.0f)
        page.bind("FDV").value("E00L2200", w(frec::kReducedSeatingForce) / 1000.0f);
    else
        page.bind("FDV").mark('-');
    page.bind("material").text("W00L60", fitted_material_name(section_material_name(w(frec::kBoltMaterial)).view(), kMaterialField));
    page.bind("t").value_unit("E00A1100", state.bolt_temperature, "D00L11");
    page.bind("t-amb").value_unit("E00A1100", w(frec::kAmbientTemperature), "D00L11");
    page.bind("K").value_unit("E00A1100", w(frec::kBoltAllowable), "D00L34");
    page.bind("K-amb").value_unit("E00A1100", w(frec::kBoltAllowableAmbient), "D00L34");
    page.bind("K-test").value_unit("E00A1100", w(frec::kBoltStrengthTest), "D00L34");
    page.bind("factor").value("E00L4400", w(frec::kBoltCoefficient));
    page.bind("factor-test").value("E00L4400", w(frec::kBoltCoefficientTest));
    page.bind("n").value("E00L2200", w(frec::kBoltCountDesign));
    for (const Named& n : {Named{"d", frec::kBoltDiameter}, Named{"pitch", frec::kBoltPitch},
                           Named{"pitch-min", frec::kBoltPitchMinimum}, Named{"pitch-max", frec::kLargestBoltPitch}})
        length(page, n.name, "E00A2200", w(n.word));
    // Seating has its own bolt factor where kind 5 is an allowable stress.
    page.bind("factor-seating").value("E00L4400", w(frec::kBoltCoefficientSeating));
    for (const Named& n : {Named{"d-operation", frec::kBoltCoreWithAllowance}, Named{"d-test", frec::kBoltCoreRequiredTest},
                           Named{"d-seating", frec::kBoltCoreRequiredSeating}, Named{"d-compared", frec::kBoltShankAvailable}})
        length_or_dash(page, n.name, w(n.word));
    compared_bolt_diameter(page);
    return page.show(destination, state.bolting_option == 2.0f ? "B_DN0025" : "B_DN0003");
}

// The required W = F x lever / (K/S) of operation, test and seating, each
// with its operands, and the governing one: the whole bolt force of the
// first page (FSB, the test's FSB' with SD) at the lever a, the seating force
// the bolts take at aD. The lever keeps five digits, so that W follows.
void resistances(SectionPage& page) {
    struct Case {
        const char *force, *lever, *limit, *resistance;
        int force_word, lever_word, limit_word, resistance_word;
    };
    for (const Case& c : {Case{"F-operation", "a-operation", "limit-operation", "W-operation", frec::kBoltLoad,
                               frec::kLeverA, frec::kRingAllowableOperating, frec::kMomentOperating},
                          Case{"F-test", "a-test", "limit-test", "W-test", frec::kBoltLoadTest, frec::kLeverA,
                               frec::kAllowableTest, frec::kMomentTest},
                          Case{"F-seating", "a-seating", "limit-seating", "W-seating", frec::kBoltSeatingForce,
                               frec::kLeverAD, frec::kAllowableTestSeating, frec::kMomentSeating}}) {
        if (c.force_word == frec::kBoltSeatingForce)
            page.bind("F-seating-name").text("W00L04", w(frec::kReducedSeatingForce) > 0.0f ? "FDV" : "FDV0");
        page.bind(c.force).value_text_unit("E00A2200", w(c.force_word) / 1000.0f, kilo_unit_text(33));
        page.bind(c.lever).significant_unit("E00A4400", w(c.lever_word), "D00L01", 5);
        page.bind(c.limit).value_unit("E00A1100", w(c.limit_word), "D00L34");
        cubed(page, c.resistance, w(c.resistance_word));
    }
    cubed(page, "W-governing", w(frec::kMomentGoverning));
}

// Flange type 31: the check of its ring, by the decisions of its design:
// the ring thickness hF = sqrt(1.27 W / b) against the adopted one
// (message 9), the ring's stress in operation (its MAWP's) and in the test,
// and the collar's contact pressure against f and f20 (message 951).
void loose_collar_ring_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    const float f = w(frec::kFlangeAllowable), f20 = w(frec::kFlangeAllowableAmbient);
    const float f_test = w(frec::kFlangeStrengthTest);
    for (const auto& [name, k_name, word, k] :
         {std::tuple{"W-operation", "K-operation", frec::kMomentOperating, f},
          std::tuple{"W-test", "K-test", frec::kMomentTest, f_test},
          std::tuple{"W-seating", "K-seating", frec::kMomentSeating, f20}}) {
        cubed(page, name, w(word));
        page.bind(k_name).value_unit("E00A1100", k, "D00L34");
    }
    cubed(page, "W-governing", w(frec::kMomentGoverning));
    const float b = w(frec::kEffectiveWidth), hF = w(frec::kRingThickness);
    const float required = w(frec::kRingThicknessRequired);
    page.bind("hF-required").significant_unit("E00A4100", required, "D00L01");
    page.bind("hF").significant_unit("E00A4100", hF, "D00L01");
    const CheckOutcome ring = ring_thickness_check(hF, required);
    page.bind("mark-hF").mark(failed_mark(ring));
    const float fo = w(frec::kRingAllowableOperating), ft = w(frec::kAllowableTest);
    const float sigma = loose_ring_stress(w(frec::kMomentOperating), fo, b, hF);
    const float sigma_test = loose_ring_stress(w(frec::kMomentTest), ft, b, hF);
    const CheckOutcome operating = allowable_check(sigma, fo), test = allowable_check(sigma_test, ft);
    const float collar = w(frec::kSetForceFB), collar_test = w(frec::kCollarPressureTest);
    const CheckOutcome contact = allowable_check(collar, f);
    // The design records 951 for the operating contact pressure, or else
    // for the test's.
    const CheckOutcome contact_test =
        contact == CheckOutcome::kFailed ? CheckOutcome::kMet : allowable_check(collar_test, f20);
    struct Row {
        const char *value, *limit, *mark;
        float v, l;
        CheckOutcome outcome;
    };
    for (const Row& r : {Row{"sigma-operation", "limit-operation", "mark-operation", sigma, fo, operating},
                         Row{"sigma-test", "limit-test", "mark-test", sigma_test, ft, test},
                         Row{"collar-operation", "collar-limit", "collar-mark", collar, f, contact},
                         Row{"collar-test", "collar-test-limit", "collar-test-mark", collar_test, f20, contact_test}}) {
        page.bind(r.value).value_unit("E00A1100", r.v, "D00L34");
        page.bind(r.limit).value_unit("E00A1100", r.l, "D00L34");
        page.bind(r.mark).mark(failed_mark(r.outcome));
    }
    const bool ring_failed = worse_outcome(ring, worse_outcome(operating, test)) == CheckOutcome::kFailed;
    const bool collar_failed = worse_outcome(contact, contact_test) == CheckOutcome::kFailed;
    page.bind("legend");
    if (ring_failed && collar_failed)
        page.text("W00L79", "* ring below its required hF (message 9); collar pressure above K (message 951)");
    else if (ring_failed)
        page.text("W00L79", "* ring thinner than required, its stress above K/S (message 9)");
    else if (collar_failed)
        page.text("W00L79", "* contact pressure on the collar above its limit K (message 951)");
    else
        page.blank();
    page.show(destination, "B_DN0060");
}

// Flange type 31: the ring data and the ring thickness, each on a report page
// of its own; these two pages carry no page fields and read no reply.
void ring_pages(std::string_view destination, bool print) {
    if (!print) page_start();
    const std::string material =
        fitted_material_name(section_material_name(w(frec::kFlangeMaterial)).view(), kMaterialField);
    LooseRingPages ring;
    ring.title = state.title.view();
    ring.material = material;
    ring.temperature = w(frec::kDesignTemperature);
    ring.ambient_temperature = w(frec::kAmbientTemperature);
    ring.allowable = w(frec::kFlangeAllowable);
    ring.ambient_allowable = w(frec::kFlangeAllowableAmbient);
    ring.safety = w(frec::kSafetyOperatingUsed);
    ring.test_safety = w(frec::kSafetyTestUsed);
    ring.safety_code = kSafetyFactorCode;
    ring.lengths = {w(frec::kRingThickness), w(frec::kOutsideDiameter), w(frec::kInsideDiameter), w(frec::kReducedHole),
                    w(frec::kEffectiveWidth), w(frec::kCollarDiameterCopy), w(frec::kBoltCircleCopy), w(frec::kLeverAD)};
    ring.significant_lengths = true;
    ring.kilo_forces = {w(frec::kBoltLoad) / 1000.0f, w(frec::kBoltLoadTest) / 1000.0f,
                        w(frec::kBoltSeatingForce) / 1000.0f};
    ring.resistances = {w(frec::kMomentOperating), w(frec::kMomentTest), w(frec::kMomentSeating),
                        w(frec::kMomentGoverning)};
    ring.thickness = w(frec::kRingThickness);
    loose_ring_data_page(destination, ring);

    page_start();
    loose_collar_ring_page(destination);
}


// The large-diameter forms apply above 1000 mm, compared in the run's length
// unit as the flange design compares it.
bool large_diameter() { return w(frec::kInsideDiameter) > large_flange_diameter(); }

// "k" and the moment label: the moments that follow are shown in thousands.
void kilo_moment(SectionPage& page) {
    page.bind("k").text("C00L01", "k");
    page.bind("unit").label("D00L32");
}
float moment(int word) { return w(word) / kilo_moment_divisor(); }

// The flange stiffness 4 pi E h I / ((da + di) aD^2): a force per length,
// to four significant digits (its operands carry no more).
float four_significant(float v) {
    if (!(std::fabs(v) >= 10000.0f)) return v;
    const float scale = std::pow(10.0f, std::floor(std::log10(std::fabs(v))) - 3.0f);
    return std::round(v / scale) * scale;
}
void stiffness(SectionPage& page, float v) {
    page.bind("stiffness").significant_unit("E00A0000", four_significant(v), "D00L37");
}

// A force in thousands with its unit in one field: "114.29 klbf", as the
// heading lines write "klbf".
void kilo_force_value(SectionPage& page, int word) {
    page.bind("FSB").value_text_unit("E00A2200", w(word) / 1000.0f, kilo_unit_text(33));
}

// The ring-thickness formula the flange design applied, from the row it
// recorded (flanges/ring_formula.h); a record without one takes the row the
// design would apply to its type and diameter.
const RingFormula& applied_formula() {
    const int recorded = whole_int(w(frec::kRingFormulaApplied));
    if (recorded != ringf::kNone) return ring_formula(recorded);
    return ring_formula(ring_formula_for(whole_int(w(frec::kFlangeType)), w(frec::kInsideDiameter), large_flange_diameter()));
}

// The adopted ring against the thickness its flange method requires, and
// the line below it: the legend of a failed check, or what flange methods 1
// and 2 leave out.
void adopted_ring(SectionPage& page) {
    length(page, "required", "E00A2200", w(frec::kRingThicknessRequired));
    length(page, "adopted", "E00A2200", w(frec::kRingThickness));
    const CheckOutcome outcome = ring_thickness_check(w(frec::kRingThickness), w(frec::kRingThicknessRequired));
    page.bind("mark").mark(failed_mark(outcome));
    page.bind("note");
    const float method = RUN_CONTROL(rc::kFlangeMethod);
    if (outcome == CheckOutcome::kFailed)
        page.text("W00L78", "* the adopted ring is thinner than its flange method requires (message 9)");
    else if (method == 1.0f)
        page.text("W00L78", "Flange method 1: the stress check alone sets the ring, not the formula");
    else if (method == 2.0f)
        page.text("W00L78", "Flange method 2: the formula alone sets the ring, not the stress check");
    else
        page.blank();
}

// The welded flange's stress check h, found in steps of the fine rounding
// increment from s1, and the ring the stresses need by the stress page's
// modulus W = pi/4 0.9 b' h^2 + (di + s1)(s1^2 - g^2) without the steps.
void stress_check_ring(SectionPage& page) {
    length(page, "h-stress", "E00A2200", w(frec::kRingStressThickness));
    length(page, "step", "E00A4400", RUN_CONTROL(rc::kRound1));
    const float needed = std::max({w(frec::kMomentSeatingMS) / w(frec::kAllowableTestSeating),
                                   w(frec::kMomentOperatingMO) / w(frec::kRingAllowableOperating),
                                   w(frec::kMomentTestMT) / w(frec::kAllowableTest)});
    const float s1 = w(frec::kNeckThickness), g = w(frec::kNeckAxialTerm);
    const float neck = (w(frec::kInsideDiameter) + s1) * (s1 * s1 - g * g);
    const float width = w(frec::kOutsideDiameter) - w(frec::kNeckOutsideDiameter) - 2.0f * w(frec::kReducedHoleSection);
    const float ring = std::sqrt(std::max(0.0f, needed - neck) / (kPi / 4.0f * 0.9f * width));
    page.bind("h-exact");
    if (std::isfinite(ring) && width > 0.0f)
        page.significant_unit("E00A2200", ring, "D00L01");
    else
        page.mark('-');
}

// Form 3: ring width, the resistances W and the ring thickness by its formula.
char ring_thickness_page(std::string_view destination) {
    const bool w_group = group_w(w(frec::kFlangeType));
    const RingFormula& formula = applied_formula();
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    for (const Named& n : {Named{"S", frec::kSafetyOperatingUsed}, Named{"hole-factor", frec::kHoleFactor},
                           Named{"S'", frec::kSafetyTestUsed}})
        page.bind(n.name).value(n.word == frec::kHoleFactor ? "E00L2200" : kSafetyFactorCode, w(n.word));
    // The width the formula took: the ring-type width da - Da - 2 d'L of
    // the welded flanges, da - di - 2 d'L of the others.
    const int width = formula.code == ringf::kWeldedRing ? frec::kRingTypeWidth : frec::kEffectiveWidth;
    for (const Named& n : {Named{"dL", frec::kBoltHoleDiameter}, Named{"d'L", frec::kReducedHole}, Named{"b", width}})
        length(page, n.name, "E00A2200", w(n.word));
    if (w_group) {
        // Z = (di + s1) s1^2 is a length cubed (in3, mm3), not a volume in
        // ft3; a few in3 need their decimals.
        page.bind("Z").significant_unit("E00A0000", w(frec::kRingTypeZ), "D00L06", 4);
        // s1 = t x ratio - c1 - c2: the shell's wall counts at the flange's
        // strength. Da is the outside of that net wall (the bore of the
        // types 14 and 15).
        length(page, "t", "E00A2200", w(frec::kNeckWallNominal));
        page.bind("ratio").significant("E00L2200", w(frec::kNeckRatio));
        length(page, "s1", "E00A2200", w(frec::kNeckThickness));
        const bool bore = ftype::bore_neck(whole_int(w(frec::kFlangeType)));
        page.bind("Da-label").text("W00L24", bore ? "Da = di ................" : "Da = di + 2 s1 .........");
        length(page, "Da-shell", "E00A2200", w(frec::kNeckOutsideDiameter));
    } else {
        cubed(page, "Z", w(frec::kHubTermZ));
        page.bind("ratio").value("E00L2200", w(frec::kNeckRatio));
        length(page, "s-reduced", "E00A2200", w(frec::kNeckThicknessByRatio));
        cubed(page, "Zn", w(frec::kNeckTermZn));
    }
    length(page, "a", "E00A2200", w(frec::kLeverA));
    length(page, "aD", "E00A2200", w(frec::kLeverAD));
    resistances(page);
    state.equation_label.assign(formula.equation);
    page.bind("formula");
    if (RTF_FLAG >= 1)
        page.text("C00L14", formula.rtf_key);
    else
        page.text(formula.print_code, formula.text);
    length(page, "hF", "E00A2200", w(formula.result_word));
    page.bind("equation").text("C00L04", state.equation_label.view());
    if (w_group) stress_check_ring(page);
    adopted_ring(page);
    state.form_key.assign(w_group ? "B_DN0031" : "B_DN0021");
    return page.show(destination, state.form_key.view());
}

// Form 4 (group R only): the hub, by the large-diameter rule or by the hub
// moments.
char hub_page(std::string_view destination) {
    const bool large = large_diameter();
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    length(page, "H", "E00A2200", w(frec::kHeight));
    length(page, "s2", "E00A2200", w(frec::kHubThickness));
    // The hub factor is a ratio of lengths: a number without a unit.
    page.bind("hub-factor").significant("E00L2200", w(frec::kHubFactor));
    length(page, "s-mean", "E00A2200", w(frec::kMeanHubThickness));
    page.bind("ratio").value("E00L2200", w(frec::kHubRatio));
    length(page, "a1", "E00A2200", w(frec::kNeckLever));
    if (large) {
        length(page, "hF-large", "E00A2200", w(frec::kLargeDiameterHubRuleThickness));
        page.bind("unit").label("D00L01");
        for (const Named& n : {Named{"H-hF", frec::kHubLength}, Named{"0.6hF", frec::kSixTenthsRing},
                               Named{"s2-s1", frec::kHubGrowth}, Named{"0.25hF", frec::kQuarterRing}})
            page.bind(n.name).value("E00L2200", w(n.word));
        length(page, "hF", "E00A2200", w(frec::kRingThickness));
    } else {
        for (const Named& n : {Named{"W-operation", frec::kNeckMomentOperating}, Named{"W-test", frec::kNeckMomentTest},
                               Named{"W-seating", frec::kMomentSeating}, Named{"W-governing", frec::kNeckMoment}})
            cubed(page, n.name, w(n.word));
        length(page, "hF", "E00A2200", w(frec::kHubRuleThickness));
    }
    state.form_key.assign(large ? "B_DN0034" : "B_DN0004");
    return page.show(destination, state.form_key.view());
}

// Form 5: the forces of the ring calculation in thousands (the share 0.2 of
// the reduced seating force as it is).
char force_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    kilo_force(page);
    auto kilo = [&page](const Named& n) { page.bind(n.name).value("F00L2200", w(n.word) / 1000.0f); };
    for (const Named& n : {Named{"F-di", frec::kSetForceRBBeforeCopy}, Named{"F-di", frec::kSetForceRBTest},
                           Named{"FRP", frec::kSetForceRB}, Named{"FRP", frec::kSetForceRBTestCopy},
                           Named{"FFP", frec::kSetForceFB}, Named{"FFP", frec::kSetForceFBTest},
                           Named{"FRP+FFP", frec::kSetForceRBPlusFB}, Named{"FRP+FFP", frec::kSetForceRBPlusFBTest},
                           Named{"FDV0", frec::kSeatingForceRounded}})
        kilo(n);
    // The reduced seating force only where the bolts take it (word 108, as
    // the bolting page shows it): a dash otherwise.
    if (w(frec::kReducedSeatingForce) > 0.0f)
        kilo({"FDV", frec::kMixedSeatingForce});
    else
        page.bind("FDV").mark('-');
    // The share of F_DV0 belongs to the reduced seating force: a dash
    // beside its dash.
    if (w(frec::kReducedSeatingForce) > 0.0f)
        page.bind("share").value("F00L2200", w(frec::kSeatingWeight));
    else
        page.bind("share").mark('-');
    for (const Named& n : {Named{"FDB", frec::kSetForceDB}, Named{"FDB", frec::kSetForceDBTest},
                           Named{"FDV-seating", frec::kSeatingForceMoment}, Named{"FSB", frec::kSetBoltLoad},
                           Named{"FSB", frec::kSetBoltLoadTest}, Named{"1.1FSB", frec::kBoltLoadMargin},
                           Named{"1.1FSB", frec::kBoltLoadMarginTest}, Named{"FDV-governing", frec::kSeatingForceForMoment}})
        kilo(n);
    return page.show(destination, "B_DN0026");
}

// Form 6: required bolt diameters, the shell wall at the flange and the lever
// arms.
char bolt_and_lever_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    // The bolt diameters of flange method 1 are 0 under the other methods,
    // and a hub or loose-ring length is 0 for a type without one: a dash.
    for (const Named& n : {Named{"d-operation", frec::kBoltDiameterFromLoad}, Named{"d-test", frec::kBoltDiameterFromTestLoad},
                           Named{"d-seating", frec::kBoltDiameterFromSeating}})
        length_or_dash(page, n.name, w(n.word));
    length(page, "s1", "E00A2200", w(frec::kNeckThicknessCopy));
    page.bind("K").value_unit("E00A2200", w(frec::kCylinderAllowable), "D00L34");
    length(page, "hole-deduction", "E00A2200", w(frec::kReducedHoleSection));
    length(page, "s1-required", "E00A2200", w(frec::kNeckAxialTerm));
    length_or_dash(page, "H-x", w(frec::kHeightLessSectionB));
    length_or_dash(page, "x", w(frec::kSectionBHeight));
    for (const Named& n : {Named{"aD", frec::kLeverAD}, Named{"aF", frec::kLeverFB}})
        length(page, n.name, "E00A2200", w(n.word));
    // The lever of FRP is the ring formula's a for the welded types; the hub
    // types take their a to the wall at the ring, so this one is a1, as the
    // hub page names it.
    const bool same_as_a = welded(w(frec::kFlangeType));
    page.bind("a-label").text("W00L20", same_as_a ? "Lever arm a ........" : "Lever arm a1 .......");
    length(page, "a", "E00A2200", w(frec::kLeverRB));
    length_or_dash(page, "a-ring", w(frec::kHubLever));
    page.bind("a-note").text("W00L78", same_as_a ? "   a = (dt - di - s1) / 2, also the lever of FRP in the stress page's moments"
                                                 : "   a1 = (dt - di - s1) / 2, the lever of FRP in the stress page's moments");
    return page.show(destination, "B_DN0027");
}

// Form 7 of group W: moments, stresses of the welded flange and its stiffness.
char welded_stress_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    kilo_moment(page);
    for (const Named& n : {Named{"M-seating", frec::kMomentSeatingMS}, Named{"M-operation", frec::kMomentOperatingMO},
                           Named{"M-test", frec::kMomentTestMT}})
        page.bind(n.name).value("E00L2200", moment(n.word));
    // The section modulus of the ring method and its operands: the width
    // b' = da - Da - 2 dLs, the required wall g, at the thickness h.
    const float h = w(frec::kStiffnessHeight);
    length(page, "h", "E00A2200", h);
    length(page, "dLs", "E00A2200", w(frec::kReducedHoleSection));
    length(page, "b'", "E00A2200",
           w(frec::kOutsideDiameter) - w(frec::kNeckOutsideDiameter) - 2.0f * w(frec::kReducedHoleSection));
    length(page, "g", "E00A2200", w(frec::kNeckAxialTerm));
    cubed(page, "W", w(frec::kRingMethodModulus));
    // Seating, operating and test stresses, each beside its own limit, in
    // the stress unit the heading names, to whole psi (0.1 N/mm2).
    page.bind("stress-unit").label("D00L34");
    for (const Named& n : {Named{"sigma", frec::kRingMethodSeatingRatio}, Named{"limit", frec::kAllowableTestSeating},
                           Named{"sigma", frec::kRingMethodOperatingRatio}, Named{"limit", frec::kRingAllowableOperating},
                           Named{"sigma", frec::kTestStressRatio}, Named{"limit", frec::kAllowableTest}})
        page.bind(n.name).value("E00L0100", w(n.word));
    page.bind("E").value_unit("E00A0000", printed_modulus(w(frec::kFlangeModulus)), "D00L34");
    length(page, "aD", "E00A2200", w(frec::kLeverAD));
    kilo_force_value(page, frec::kSetBoltLoad);
    // b' h^2/12 is a length cubed; the stiffness a force per length (lbf/in,
    // N/mm), whose deflection under FSB follows. The rotation check takes
    // the stress check's ring, the least it accepts: an adopted ring above
    // it is stiffer still.
    cubed(page, "I", w(frec::kStiffnessTerm));
    page.bind("h-note");
    if (h < w(frec::kRingThickness))
        page.text("W00L78", "   h is the least ring the stresses accept: the adopted ring is stiffer");
    else
        page.blank();
    stiffness(page, w(frec::kFlangeStiffness));
    length(page, "deflection", "E00A2200", w(frec::kFlangeDeflection));
    state.form_key.assign("B_DN0032");
    return page.show(destination, state.form_key.view());
}

// Form 7 of group R: moments on the flange and on the ring alone, section
// moduli and the stresses against their limits.
char ring_stress_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    kilo_moment(page);
    for (const Named& n : {Named{"M-flange", frec::kMomentSeatingMS}, Named{"M-flange", frec::kMomentOperatingMO},
                           Named{"M-flange", frec::kMomentTestMT}, Named{"M-ring", frec::kHubMomentSeating},
                           Named{"M-ring", frec::kHubMomentOperating}, Named{"M-ring", frec::kHubMomentTest}})
        page.bind(n.name).value("F00L2200", moment(n.word));
    for (int word : {frec::kSectionAModulus, frec::kSectionBModulus, frec::kRingOnlyModulus}) cubed(page, "W", w(word));
    for (int word : {frec::kModuliRing, frec::kSectionBRing, frec::kModuliRing}) length(page, "h", "E00A2200", w(word));
    length(page, "built", "E00A2200", w(frec::kRingThickness));
    page.bind("stress-unit").label("D00L34");
    auto row = [&page](std::initializer_list<int> ratios, int limit) {
        for (int word : ratios) page.bind("sigma").value("E00L0100", w(word));
        page.bind("limit").value("E00L0100", w(limit));
    };
    row({frec::kSectionASeatingRatio, frec::kSectionBSeatingRatio, frec::kRingOnlySeatingRatio}, frec::kAllowableTestSeating);
    row({frec::kSectionAOperatingRatio, frec::kSectionBOperatingRatio, frec::kRingOnlyOperatingRatio},
        frec::kRingAllowableOperating);
    // The test ratios against the test limit (w329), which differs from the
    // seating limit (w297) where kind 5 is an allowable stress.
    row({frec::kSectionATestRatio, frec::kSectionBTestRatio, frec::kRingOnlyTestRatio}, frec::kAllowableTest);
    // The primed section moduli hold above 1000 mm, as the design takes them.
    state.form_key.assign(large_diameter() ? "B_DN0029" : "B_DN0028");
    return page.show(destination, state.form_key.view());
}

// Form 8 of group R: the stiffness check.
char stiffness_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    page.bind("E").value_unit("E00A0000", printed_modulus(w(frec::kFlangeModulus)), "D00L34");
    length(page, "H", "E00A2200", w(frec::kHeight));
    length(page, "aD", "E00A2200", w(frec::kLeverAD));
    kilo_force_value(page, frec::kSetBoltLoad);
    // The ring term is that of the ring the method requires, before it is
    // rounded up: the built ring is stiffer.
    const float h = w(frec::kStiffnessRing);
    length(page, "h", "E00A2200", h);
    page.bind("h-note");
    if (h < w(frec::kRingThickness))
        page.text("W00L78", "   h: the ring the method requires; the built ring, thicker, is stiffer");
    else
        page.blank();
    for (const Named& n : {Named{"I-ring", frec::kRingStiffness}, Named{"I-hub", frec::kHubStiffness},
                           Named{"I-sum", frec::kTotalStiffness}})
        cubed(page, n.name, w(n.word));
    stiffness(page, w(frec::kFlangeStiffness));
    length(page, "deflection", "E00A2200", w(frec::kFlangeDeflection));
    state.form_key.assign("B_DN0030");
    return page.show(destination, state.form_key.view());
}

// The figure of the welded flange types 11 to 15 and the limit of the sum of
// the two dimensions w276 + w277 in the shell wall s1.
struct WeldedLimit {
    float type;
    float figure;
    float wall_factor;
    const char* text;
    const char* equation;
};
constexpr WeldedLimit kWeldedLimits[] = {
    {11.0f, 1.0f, 1.4f, "1.4 s1", "EQUATION00493"}, {12.0f, 3.0f, 2.0f, "2.0 s1", "EQUATION00494"},
    {13.0f, 2.0f, 1.4f, "1.4 s1", "EQUATION00493"}, {14.0f, 5.0f, 2.0f, "2.0 s1", "EQUATION00494"},
    {15.0f, 4.0f, 2.0f, "2.0 s1", "EQUATION00494"},
};

// Form 8 of the types 11 to 23: the two dimensions against their limit and
// the product di x p against its limit. The types without a figure of their
// own (16 to 23) show figure 0, no limit text and w302 as stored, never what
// an earlier flange left.
char welded_dimension_page(std::string_view destination) {
    const float type = w(frec::kFlangeType);
    COMPONENT_WORKAREA(frec::kWeldSizeSum) = w(frec::kWeldSize1) + w(frec::kWeldSize2);
    state.figure = 0.0f;
    state.limit_text.assign("");
    for (const WeldedLimit& limit : kWeldedLimits) {
        if (limit.type != type) continue;
        state.figure = limit.figure;
        COMPONENT_WORKAREA(frec::kWallLimit) = limit.wall_factor * w(frec::kNeckThickness);
        state.limit_text.assign(RTF_FLAG >= 1 ? limit.equation : limit.text);
    }
    // No limit of di x p for the types 14 and 15.
    if (ftype::bore_neck(whole_int(type))) COMPONENT_WORKAREA(frec::kPressureDiameter) = 0.0f;
    SectionPage page;
    page.bind("flange").text("W00L24", state.title.view());
    page.bind("figure").value("E00L0000", state.figure);
    for (const Named& n : {Named{"s1", frec::kNeckThickness}, Named{"a1", frec::kWeldSize1}, Named{"a2", frec::kWeldSize2}})
        length(page, n.name, "E00A2200", w(n.word));
    page.bind("limit-text").text("W00L14", state.limit_text.view());
    length(page, "a1+a2", "E00A2200", w(frec::kWeldSizeSum));
    length(page, "limit", "E00A2200", w(frec::kWallLimit));
    length(page, "di", "E00A2200", w(frec::kInsideDiameter));
    page.bind("p").value_unit("E00A2200", w(frec::kDesignPressure), side_pressure_label());
    // di x p is a length times a pressure: a force per length (in x psi =
    // lbf/in, mm x N/mm2 = N/mm).
    for (const Named& n : {Named{"dp-limit", frec::kPressureDiameterLimit}, Named{"dp", frec::kPressureDiameter},
                           Named{"dp-limit", frec::kPressureDiameterLimit}})
        page.bind(n.name).value_unit("E00A0000", w(n.word), "D00L37");
    // The decision that recorded message 344 for this flange marks the row
    // and prints the mark's legend, only where the check failed.
    const CheckOutcome pressure = welded_flange_pressure_check(type, w(frec::kPressureDiameter), w(frec::kPressureDiameterLimit));
    page.bind("mark").mark(failed_mark(pressure));
    page.bind("legend");
    if (pressure == CheckOutcome::kFailed)
        page.text("W00L60", "* di x p is above its limit (message 344)");
    else
        page.blank();
    state.form_key.assign("B_DN0033");
    return page.show(destination, state.form_key.view());
}

char last_page(std::string_view destination) {
    if (welded(w(frec::kFlangeType))) return welded_dimension_page(destination);
    return stiffness_page(destination);
}

// One form of the course, 1 to 8.
char show_form(int form, std::string_view destination) {
    switch (form) {
        case 1: return data_page(destination);
        case 2: return bolting_page(destination);
        case 3: return ring_thickness_page(destination);
        case 4: return hub_page(destination);
        case 5: return force_page(destination);
        case 6: return bolt_and_lever_page(destination);
        case 7:
            return group_w(w(frec::kFlangeType)) ? welded_stress_page(destination)
                                   : ring_stress_page(destination);
        default: return last_page(destination);
    }
}

// The viewer's step after `form` by its reply: the next form to show, or 0 to
// leave. Group W has no form 4.
int viewer_step(int form, char reply, bool w_group, std::int64_t& page_number, std::int64_t page_count) {
    const int next = form == 3 && w_group ? 5 : form + 1;
    const int previous = form == 5 && w_group ? 3 : form - 1;
    if (reply == '3') return 0;
    if (form == 1) {
        if (reply == '7') return 0;
        if (reply == '8') ++page_number;
        return 2;
    }
    if (form == 8) {
        if (reply == '7') {
            --page_number;
            return 7;
        }
        if (reply == '8' && page_number + 1 <= page_count) ++page_number;
        return 0;
    }
    if (reply == '7') {
        --page_number;
        return previous;
    }
    if (reply == '8') ++page_number;
    return next;
}

}  // namespace

std::int64_t body_flange_form_count() {
    if (loose_ring(w(frec::kFlangeType))) return 2;
    return group_w(w(frec::kFlangeType)) ? 7 : 8;
}

void B_DFLANG(std::string_view destination, float position, std::int64_t& page_number,
              const std::int64_t& page_count) {
    const bool print = do_or_dp(destination);
    state.gasket_material = frame_material_name(w(frec::kGasketMaterial));
    state.bolting_option = RAW_INPUT(kBoltingOption);
    state.heading_counter = 0;
    state.heading_mode = 0;
    state.page_count = page_count;
    state.part = kFirstFlange + whole_int(position);
    state.title.assign(frame_component_name(state.part));
    if (print) page_start();
    int form = 1;
    if (!print && FORM_REPLY.at(1) == '7') {
        // The viewer came back from the next flange: its last page first.
        --page_number;
        if (page_number < 1) page_number = page_count;
        form = 8;
    } else if (page_number < 1 || print) {
        // A printed flange numbers its own forms from 1.
        page_number = 1;
    }
    const bool w_group = group_w(w(frec::kFlangeType));
    // Print mode writes every form once, in order: forms 1+2, 3+4, 5+6 and
    // 7+8 share a report page (form 4 only for group R). The viewer steps by
    // its replies; the pass limit only guards against a viewer that never
    // lets go.
    for (int pass = 0; pass < kViewerPasses && form >= 1 && form <= 8; ++pass) {
        if (print && (form == 3 || form == 5 || form == 7)) page_start();
        if (form >= 3 && loose_ring(w(frec::kFlangeType))) {
            ring_pages(destination, print);
            return;
        }
        const char reply = show_form(form, destination);
        if (print) {
            form = form == 3 && w_group ? 5 : form + 1;
            advance_printed_page(page_number, page_count);
        } else {
            form = viewer_step(form, reply, w_group, page_number, page_count);
        }
    }
}
