#include "report_sections/main_components/body_flange_pages.h"

#include "common/check_outcome.h"
#include "common/flange_record.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/component_store.h"
#include "flanges/flange_sections.h"
#include "report/line_output.h"
#include "report_sections/frame/section_pattern.h"
#include "common/whole_number.h"

namespace {

constexpr int kFirstFlange = 16;           // flange component = position + 16
constexpr int kBoltingOption = 1768;       // input item
constexpr float kRingFlangeType = 31.0f;   // loose ring: two ring pages, no hub pages
constexpr int kViewerPasses = 1000;        // forms shown in one call at most

// The words kept between calls; each call sets them afresh before use.
struct BodyFlangeState {
    FixedText<60> gasket_material;
    FixedText<60> flange_material;
    FixedText<60> bolt_material;
    FixedText<24> title;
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
bool welded(float type) { return type >= 11.0f && type <= 23.0f; }
bool group_w(float type) { return welded(type) || type == kRingFlangeType; }

// A new report page: the counter counts the page starts of this call.
void page_start() {
    ++state.heading_counter;
    section_page_heading(state.heading_counter, state.heading_mode);
}

// Lengths keep three significant digits: a net wall of 0.0123 in would
// print as 0.01 under its code's two decimals.
void length(SectionPage& page, std::string_view code, float v) { page.significant_unit(code, v, "D00L01"); }

// "k" and the force label: the forces that follow are shown / 1000.
void kilo_force(SectionPage& page) {
    page.text("C00L01", "k");
    page.label("D00L33");
}

// A length the flange's type does not have, or a required size the design
// left at 0 (a method that does not work it out): "-", not "0 in".
void length_or_dash(SectionPage& page, float v) {
    if (v > 0.0f)
        length(page, "E00A2200", v);
    else
        page.mark('-');
}

// Resistances W, section moduli and the b h^2/12 terms of the stiffness are
// lengths cubed: shown whole with their unit (in3, mm3), never "in
// thousands" of a unit the page does not name.
void cubed(SectionPage& page, float v) { page.significant_unit("E00A0000", v, "D00L06"); }

// Material names in a field from column 22: cut at a whole phrase.
constexpr std::size_t kMaterialField = 58;

void page_fields(SectionPage& page, std::int64_t page_number) {
    page.value("I00L01", page_number);
    page.value("I00L01", state.page_count);
}

// Form 1: design conditions, dimensions, gasket and the bolt-force parts.
char data_page(std::string_view destination, std::int64_t page_number) {
    state.flange_material = frame_material_name(w(frec::kFlangeMaterial));
    SectionPage page;
    page.text("W00L24", state.title.view());
    page.text("W00L60", fitted_material_name(section_material_name(w(frec::kFlangeMaterial)).view(), kMaterialField));
    page.value_unit("E00A2200", w(frec::kDesignPressure), side_pressure_label());
    page.value_unit("E00A2200", w(frec::kTestPressure), side_pressure_label());
    page.value_unit("E00A1100", w(frec::kDesignTemperature), "D00L11");
    page.value_unit("E00A1100", w(frec::kAmbientTemperature), "D00L11");
    page.value_unit("E00A1100", w(frec::kFlangeAllowable), "D00L34");
    page.value_unit("E00A1100", w(frec::kFlangeAllowableAmbient), "D00L34");
    length(page, "E00A4400", w(frec::kOutsideDiameter));
    for (int word : {frec::kInsideDiameter, frec::kBoltCircleCopy, frec::kGasketDiameter}) length(page, "E00A4100", w(word));
    length(page, "E00A2200", w(frec::kNeckThickness));
    // The wall at the ring belongs to the hub and ring types; a welded flange
    // (types 11 to 23) has none.
    if (welded(w(frec::kFlangeType)))
        page.mark('-');
    else
        length(page, "E00A2200", w(frec::kHubThickness));
    for (int word : {frec::kCylinderCorrosion, frec::kCylinderTolerance}) length(page, "E00A2200", w(word));
    page.value("E00L4400", w(frec::kGasketSafety));
    page.value("E00L4400", w(frec::kBoltAllowanceC5));
    page.text("W00L60", fitted_material_name(section_material_name(w(frec::kGasketMaterial)).view(), kMaterialField));
    page.value("E00L4400", w(frec::kGasketK0KD));
    page.value("E00L4400", w(frec::kGasketK1));
    length(page, "E00A4100", w(frec::kGasketWidth));
    if (w(frec::kGasketThickness) > 0.0f)
        length(page, "E00A4100", w(frec::kGasketThickness));
    else
        page.mark('-');
    gasket_load_note(page, w(frec::kGasketK0KD), w(frec::kGasketK1));
    kilo_force(page);
    for (int word : {frec::kForceRB, frec::kForceRBTest, frec::kForceFB, frec::kForceFBTest, frec::kForceDB, frec::kForceDBTest, frec::kBoltLoad, frec::kBoltLoadTest}) page.value("F00L2200", w(word) / 1000.0f);
    page_fields(page, page_number);
    return page.show(destination, "B_DN0002");
}

// Form 2: seating force, bolt material and the bolt sizes required and chosen.
char bolting_page(std::string_view destination, std::int64_t page_number) {
    state.bolt_material = frame_material_name(w(frec::kBoltMaterial));
    state.bolt_temperature = w(frec::kBoltTemperature) > 0.0f ? w(frec::kBoltTemperature) : w(frec::kDesignTemperature);
    SectionPage page;
    page.text("W00L24", state.title.view());
    kilo_force(page);
    page.value("E00L2200", w(frec::kSeatingForce) / 1000.0f);
    // No reduced seating force: a dash in its place.
    if (w(frec::kReducedSeatingForce) > 0.0f)
        page.value("E00L2200", w(frec::kReducedSeatingForce) / 1000.0f);
    else
        page.mark('-');
    page.text("W00L60", fitted_material_name(section_material_name(w(frec::kBoltMaterial)).view(), kMaterialField));
    page.value_unit("E00A1100", state.bolt_temperature, "D00L11");
    page.value_unit("E00A1100", w(frec::kAmbientTemperature), "D00L11");
    page.value_unit("E00A1100", w(frec::kBoltAllowable), "D00L34");
    page.value_unit("E00A1100", w(frec::kBoltAllowableAmbient), "D00L34");
    page.value("E00L4400", w(frec::kBoltCoefficient));
    page.value("E00L4400", w(frec::kBoltCoefficientTest));
    page.value("E00L2200", w(frec::kBoltCountDesign));
    for (int word : {frec::kBoltDiameter, frec::kBoltPitch, frec::kBoltPitchMinimum, frec::kLargestBoltPitch}) length(page, "E00A2200", w(word));
    // Seating has its own bolt factor where kind 5 is an allowable stress.
    page.value("E00L4400", w(frec::kBoltCoefficientSeating));
    for (int word : {frec::kBoltCoreWithAllowance, frec::kBoltCoreRequiredTest, frec::kBoltCoreRequiredSeating, frec::kBoltShankAvailable}) length_or_dash(page, w(word));
    page_fields(page, page_number);
    return page.show(destination, state.bolting_option == 2.0f ? "B_DN0025" : "B_DN0003");
}

// Flange type 31: the ring data and the ring thickness, each on a report page
// of its own; these two pages carry no page fields and read no reply.
void ring_pages(std::string_view destination, bool print) {
    if (!print) page_start();
    SectionPage ring;
    ring.text("W00L24", state.title.view());
    ring.text("W00L60", fitted_material_name(section_material_name(w(frec::kFlangeMaterial)).view(), kMaterialField));
    ring.value_unit("E00A1100", w(frec::kDesignTemperature), "D00L11");
    ring.value_unit("E00A1100", w(frec::kAmbientTemperature), "D00L11");
    ring.value_unit("E00A4100", w(frec::kFlangeAllowable), "D00L34");
    ring.value_unit("E00A4100", w(frec::kFlangeAllowableAmbient), "D00L34");
    ring.value("E00L2200", w(frec::kSafetyOperatingUsed));
    ring.value("E00L2200", w(frec::kSafetyTestUsed));
    for (int word : {frec::kRingThickness, frec::kOutsideDiameter, frec::kInsideDiameter, frec::kReducedHole, frec::kEffectiveWidth, frec::kCollarDiameterCopy, frec::kBoltCircleCopy, frec::kLeverAD}) length(ring, "E00A4100", w(word));
    kilo_force(ring);
    for (int word : {frec::kBoltLoad, frec::kBoltLoadTest, frec::kBoltSeatingForce}) ring.value("E00L2200", w(word) / 1000.0f);
    ring.show(destination, "B_DN0054");

    page_start();
    SectionPage thickness;
    thickness.text("W00L24", state.title.view());
    for (int word : {frec::kMomentOperating, frec::kMomentTest, frec::kMomentSeating, frec::kMomentGoverning}) cubed(thickness, w(word));
    length(thickness, "E00A2200", w(frec::kRingThickness));
    thickness.label("D00L34");
    thickness.value("E00L1100", w(frec::kSetForceFB));
    thickness.value("E00L1100", w(frec::kCollarPressureTest));
    thickness.show(destination, "B_DN0024");
}


// The large-diameter forms apply above 1000 mm, compared in the run's length
// unit as the flange design compares it.
bool large_diameter() { return w(frec::kInsideDiameter) > large_flange_diameter(); }

// "k" and the moment label: the moments that follow are shown in thousands.
void kilo_moment(SectionPage& page) {
    page.text("C00L01", "k");
    page.label("D00L32");
}
float moment(int word) { return w(word) / kilo_moment_divisor(); }

// The flange stiffness 4 pi E h I / ((da + di) aD^2): a force per length.
void stiffness(SectionPage& page, float v) { page.significant_unit("E00A0000", v, "D00L37"); }

// A force in thousands with its unit in one field: "114.29 klbf", as the
// heading lines write "klbf".
void kilo_force_value(SectionPage& page, int word) {
    page.value_text_unit("E00A2200", w(word) / 1000.0f, kilo_unit_text(33));
}

// The ring-thickness formula of form 3 by flange group and diameter, as the
// flange design applies it (AD 2000-Merkblatt B 8).
struct RingFormula {
    const char* label;
    const char* code;
    const char* text;
    const char* equation;
    int result;
};
constexpr RingFormula kWeldedFormula = {"(20)", "C00L29", "hF = SQRT((1.42 * W - Z) / b)", "EQUATION00490", frec::kRingTypeThickness};
constexpr RingFormula kLargeFormula = {"(14)", "C00L53", "F=0.05*Z/b*sF   hF(A-A)=SQRT((1.06*W-0.8*Z)/b+F**2)-F",
                                       "EQUATION00491", frec::kLargeDiameterRingThickness};
constexpr RingFormula kSmallFormula = {" (6)", "C00L34", "hF(A-A) = SQRT((1.27 * W - Z) / b)", "EQUATION00492", frec::kClosedFormulaThickness};

// Form 3: ring width, the resistances W and the ring thickness by its formula.
char ring_thickness_page(std::string_view destination, std::int64_t page_number) {
    const bool w_group = group_w(w(frec::kFlangeType));
    SectionPage page;
    page.text("W00L24", state.title.view());
    for (int word : {frec::kSafetyOperatingUsed, frec::kHoleFactor, frec::kSafetyTestUsed}) page.value("E00L2200", w(word));
    for (int word : {frec::kBoltHoleDiameter, frec::kReducedHole, frec::kEffectiveWidth}) length(page, "E00A2200", w(word));
    if (w_group) {
        // Z = (di + s1) s1^2 is a length cubed (in3, mm3), not a volume in
        // ft3; a few in3 need their decimals.
        page.significant_unit("E00A0000", w(frec::kRingTypeZ), "D00L06");
        length(page, "E00A2200", w(frec::kNeckOutsideDiameter));
    } else {
        cubed(page, w(frec::kHubTermZ));
        page.value("E00L2200", w(frec::kNeckRatio));
        length(page, "E00A2200", w(frec::kNeckThicknessByRatio));
        cubed(page, w(frec::kNeckTermZn));
    }
    for (int word : {frec::kLeverA, frec::kLeverAD}) length(page, "E00A2200", w(word));
    for (int word : {frec::kMomentOperating, frec::kMomentTest, frec::kMomentSeating, frec::kMomentGoverning}) cubed(page, w(word));
    const RingFormula& formula = w_group ? kWeldedFormula : large_diameter() ? kLargeFormula : kSmallFormula;
    state.equation_label.assign(formula.label);
    if (RTF_FLAG >= 1)
        page.text("C00L14", formula.equation);
    else
        page.text(formula.code, formula.text);
    length(page, "E00A2200", w(formula.result));
    page.text("C00L04", state.equation_label.view());
    page_fields(page, page_number);
    state.form_key.assign(w_group ? "B_DN0031" : "B_DN0021");
    return page.show(destination, state.form_key.view());
}

// Form 4 (group R only): the hub, by the large-diameter rule or by the hub
// moments.
char hub_page(std::string_view destination, std::int64_t page_number) {
    const bool large = large_diameter();
    SectionPage page;
    page.text("W00L24", state.title.view());
    for (int word : {frec::kHeight, frec::kHubThickness}) length(page, "E00A2200", w(word));
    // The hub factor is a ratio of lengths: a number without a unit.
    page.significant("E00L2200", w(frec::kHubFactor));
    length(page, "E00A2200", w(frec::kMeanHubThickness));
    page.value("E00L2200", w(frec::kHubRatio));
    length(page, "E00A2200", w(frec::kNeckLever));
    if (large) {
        length(page, "E00A2200", w(frec::kLargeDiameterHubRuleThickness));
        page.label("D00L01");
        for (int word : {frec::kHubLength, frec::kSixTenthsRing, frec::kHubGrowth, frec::kQuarterRing}) page.value("E00L2200", w(word));
        length(page, "E00A2200", w(frec::kRingThickness));
    } else {
        for (int word : {frec::kNeckMomentOperating, frec::kNeckMomentTest, frec::kMomentSeating, frec::kNeckMoment}) cubed(page, w(word));
        length(page, "E00A2200", w(frec::kHubRuleThickness));
    }
    page_fields(page, page_number);
    state.form_key.assign(large ? "B_DN0034" : "B_DN0004");
    return page.show(destination, state.form_key.view());
}

// Form 5: the forces of the ring calculation in thousands (the share 0.2 of
// the reduced seating force as it is).
char force_page(std::string_view destination, std::int64_t page_number) {
    SectionPage page;
    page.text("W00L24", state.title.view());
    kilo_force(page);
    for (int word : {frec::kSetForceRBBeforeCopy, frec::kSetForceRBTest, frec::kSetForceRB, frec::kSetForceRBTestCopy, frec::kSetForceFB, frec::kSetForceFBTest, frec::kSetForceRBPlusFB, frec::kSetForceRBPlusFBTest, frec::kSeatingForceRounded}) page.value("F00L2200", w(word) / 1000.0f);
    // The reduced seating force only where the bolts take it (word 108, as
    // the bolting page shows it): a dash otherwise.
    if (w(frec::kReducedSeatingForce) > 0.0f)
        page.value("F00L2200", w(frec::kMixedSeatingForce) / 1000.0f);
    else
        page.mark('-');
    page.value("F00L2200", w(frec::kSeatingWeight));
    for (int word : {frec::kSetForceDB, frec::kSetForceDBTest, frec::kSeatingForceMoment, frec::kSetBoltLoad, frec::kSetBoltLoadTest, frec::kBoltLoadMargin, frec::kBoltLoadMarginTest, frec::kSeatingForceForMoment}) page.value("F00L2200", w(word) / 1000.0f);
    page_fields(page, page_number);
    return page.show(destination, "B_DN0026");
}

// Form 6: required bolt diameters, the shell wall at the flange and the lever
// arms.
char bolt_and_lever_page(std::string_view destination, std::int64_t page_number) {
    SectionPage page;
    page.text("W00L24", state.title.view());
    // The bolt diameters of flange method 1 are 0 under the other methods,
    // and a hub or loose-ring length is 0 for a type without one: a dash.
    for (int word : {frec::kBoltDiameterFromLoad, frec::kBoltDiameterFromTestLoad, frec::kBoltDiameterFromSeating}) length_or_dash(page, w(word));
    length(page, "E00A2200", w(frec::kNeckThicknessCopy));
    page.value_unit("E00A2200", w(frec::kCylinderAllowable), "D00L34");
    for (int word : {frec::kReducedHoleSection, frec::kNeckAxialTerm}) length(page, "E00A2200", w(word));
    for (int word : {frec::kHeightLessSectionB, frec::kSectionBHeight}) length_or_dash(page, w(word));
    for (int word : {frec::kLeverAD, frec::kLeverFB, frec::kLeverRB}) length(page, "E00A2200", w(word));
    length_or_dash(page, w(frec::kHubLever));
    page_fields(page, page_number);
    return page.show(destination, "B_DN0027");
}

// Form 7 of group W: moments, stresses of the welded flange and its stiffness.
char welded_stress_page(std::string_view destination, std::int64_t page_number) {
    SectionPage page;
    page.text("W00L24", state.title.view());
    kilo_moment(page);
    for (int word : {frec::kMomentSeatingMS, frec::kMomentOperatingMO, frec::kMomentTestMT}) page.value("E00L2200", moment(word));
    cubed(page, w(frec::kRingMethodModulus));
    // Seating, operating and test stresses, each beside its own limit, in
    // the stress unit the heading names, to whole psi (0.1 N/mm2).
    page.label("D00L34");
    for (int word : {frec::kRingMethodSeatingRatio, frec::kAllowableTestSeating, frec::kRingMethodOperatingRatio, frec::kRingAllowableOperating, frec::kTestStressRatio, frec::kAllowableTest}) page.value("E00L0100", w(word));
    page.value_unit("E00A0000", w(frec::kFlangeModulus), "D00L34");
    for (int word : {frec::kStiffnessHeight, frec::kLeverAD}) length(page, "E00A2200", w(word));
    kilo_force_value(page, frec::kSetBoltLoad);
    // b h^2/12 is a length cubed; the stiffness a force per length (lbf/in,
    // N/mm), whose deflection under FSB follows.
    cubed(page, w(frec::kStiffnessTerm));
    stiffness(page, w(frec::kFlangeStiffness));
    length(page, "E00A2200", w(frec::kFlangeDeflection));
    page_fields(page, page_number);
    state.form_key.assign("B_DN0032");
    return page.show(destination, state.form_key.view());
}

// Form 7 of group R: moments on the flange and the loose ring, section
// moduli and the stresses against their limits.
char ring_stress_page(std::string_view destination, std::int64_t page_number) {
    SectionPage page;
    page.text("W00L24", state.title.view());
    kilo_moment(page);
    for (int word : {frec::kMomentSeatingMS, frec::kMomentOperatingMO, frec::kMomentTestMT, frec::kHubMomentSeating, frec::kHubMomentOperating, frec::kHubMomentTest}) page.value("F00L2200", moment(word));
    for (int word : {frec::kSectionAModulus, frec::kSectionBModulus, frec::kRingOnlyModulus}) cubed(page, w(word));
    page.label("D00L34");
    for (int word : {frec::kSectionASeatingRatio, frec::kSectionBSeatingRatio, frec::kRingOnlySeatingRatio}) page.value("E00L0100", w(word));
    page.value("E00L0100", w(frec::kAllowableTestSeating));
    for (int word : {frec::kSectionAOperatingRatio, frec::kSectionBOperatingRatio, frec::kRingOnlyOperatingRatio}) page.value("E00L0100", w(word));
    page.value("E00L0100", w(frec::kRingAllowableOperating));
    // The test ratios against the test limit (w329), which differs from the
    // seating limit (w297) where kind 5 is an allowable stress.
    for (int word : {frec::kSectionATestRatio, frec::kSectionBTestRatio, frec::kRingOnlyTestRatio}) page.value("E00L0100", w(word));
    page.value("E00L0100", w(frec::kAllowableTest));
    page_fields(page, page_number);
    // The primed section moduli hold from 1000 mm on.
    state.form_key.assign(w(frec::kInsideDiameter) >= large_flange_diameter() ? "B_DN0029" : "B_DN0028");
    return page.show(destination, state.form_key.view());
}

// Form 8 of group R: the stiffness check.
char stiffness_page(std::string_view destination, std::int64_t page_number) {
    SectionPage page;
    page.text("W00L24", state.title.view());
    page.value_unit("E00A0000", w(frec::kFlangeModulus), "D00L34");
    for (int word : {frec::kHeight, frec::kLeverAD}) length(page, "E00A2200", w(word));
    kilo_force_value(page, frec::kSetBoltLoad);
    for (int word : {frec::kRingStiffness, frec::kHubStiffness, frec::kTotalStiffness}) cubed(page, w(word));
    stiffness(page, w(frec::kFlangeStiffness));
    length(page, "E00A2200", w(frec::kFlangeDeflection));
    page_fields(page, page_number);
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
    {11.0f, 1.0f, 1.4f, "1.4*S1", "EQUATION00493"}, {12.0f, 3.0f, 2.0f, "2.0*S1", "EQUATION00494"},
    {13.0f, 2.0f, 1.4f, "1.4*S1", "EQUATION00493"}, {14.0f, 5.0f, 2.0f, "2.0*S1", "EQUATION00494"},
    {15.0f, 4.0f, 2.0f, "2.0*S1", "EQUATION00494"},
};

// Form 8 of the types 11 to 23: the two dimensions against their limit and
// the product di x p against its limit. The types without a figure of their
// own (16 to 23) show figure 0, no limit text and w302 as stored, never what
// an earlier flange left.
char welded_dimension_page(std::string_view destination, std::int64_t page_number) {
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
    if (type == 14.0f || type == 15.0f) COMPONENT_WORKAREA(frec::kPressureDiameter) = 0.0f;
    SectionPage page;
    page.text("W00L24", state.title.view());
    page.value("E00L0000", state.figure);
    for (int word : {frec::kNeckThickness, frec::kWeldSize1, frec::kWeldSize2}) length(page, "E00A2200", w(word));
    page.text("W00L14", state.limit_text.view());
    for (int word : {frec::kWeldSizeSum, frec::kWallLimit}) length(page, "E00A2200", w(word));
    length(page, "E00A2200", w(frec::kInsideDiameter));
    page.value_unit("E00A2200", w(frec::kDesignPressure), side_pressure_label());
    // di x p is a length times a pressure: a force per length (in x psi =
    // lbf/in, mm x N/mm2 = N/mm).
    for (int word : {frec::kPressureDiameterLimit, frec::kPressureDiameter, frec::kPressureDiameterLimit}) page.value_unit("E00A0000", w(word), "D00L37");
    // The decision that recorded message 344 for this flange.
    page.mark(welded_flange_pressure_check(type, w(frec::kPressureDiameter), w(frec::kPressureDiameterLimit)) == CheckOutcome::kFailed ? '*' : ' ');
    page_fields(page, page_number);
    state.form_key.assign("B_DN0033");
    return page.show(destination, state.form_key.view());
}

char last_page(std::string_view destination, std::int64_t page_number) {
    if (welded(w(frec::kFlangeType))) return welded_dimension_page(destination, page_number);
    return stiffness_page(destination, page_number);
}

// One form of the course, 1 to 8.
char show_form(int form, std::string_view destination, std::int64_t page_number) {
    switch (form) {
        case 1: return data_page(destination, page_number);
        case 2: return bolting_page(destination, page_number);
        case 3: return ring_thickness_page(destination, page_number);
        case 4: return hub_page(destination, page_number);
        case 5: return force_page(destination, page_number);
        case 6: return bolt_and_lever_page(destination, page_number);
        case 7:
            return group_w(w(frec::kFlangeType)) ? welded_stress_page(destination, page_number)
                                   : ring_stress_page(destination, page_number);
        default: return last_page(destination, page_number);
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
    if (w(frec::kFlangeType) == kRingFlangeType) return 2;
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
    state.title.assign(frame_component_name(kFirstFlange + whole_int(position)));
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
        if (form >= 3 && w(frec::kFlangeType) == kRingFlangeType) {
            ring_pages(destination, print);
            return;
        }
        const char reply = show_form(form, destination, page_number);
        if (print) {
            form = form == 3 && w_group ? 5 : form + 1;
            advance_printed_page(page_number, page_count);
        } else {
            form = viewer_step(form, reply, w_group, page_number, page_count);
        }
    }
}
