#include "report_sections/main_components/floating_head_flange_pages.h"

#include <algorithm>

#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "flanges/floating_head_flange.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/main_components/loose_ring_pages.h"

namespace {

constexpr int kBackingRing = 18;    // the flange at the floating head
constexpr int kFurtherRing = 25;    // the further ring of one arrangement
constexpr int kViewerPasses = 1000;  // forms shown in one call at most
// The material and gasket names stand in 60 cells after their labels.
constexpr std::size_t kNameField = 60;

// The words kept between calls. The page-start counter starts from 0 in
// every run, like every other block.
struct FloatingHeadState {
    FixedText<60> ring_material;
    FixedText<60> gasket_material;
    FixedText<60> bolt_material;
    FixedText<60> cover_material;
    FixedText<60> further_material;
    std::int64_t heading_counter = 0;
    std::int64_t heading_mode = 0;
    char signs[3] = {' ', ' ', ' '};
};
FloatingHeadState state;

// A material or gasket name as the pages show it: the whole name from the
// material file, cut at a whole phrase to its 60 cells (a gasket name read
// "... stainless steel or Monel, minera").
FixedText<60> page_material_name(float material) {
    return FixedText<60>(fitted_material_name(section_material_name(material).view(), kNameField));
}
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }
// A pressure word of section 18: the floating-head flange rule stores its
// pressures at ten times the stress unit; the pages show them under "D00L43".
float tenfold_pressure(int word) { return w(word) * tenfold_pressure_display_factor(); }

void page_start() {
    ++state.heading_counter;
    section_page_heading(state.heading_counter, state.heading_mode);
}

void length(SectionPage& page, std::string_view name, std::string_view code, float v) {
    page.bind(name).value_unit(code, v, "D00L01");
}

// A named word of section 18, for the rows that lay several alike.
struct Named {
    const char* name;
    int word;
};

void kilo_force(SectionPage& page) {
    page.bind("k").text("C00L01", "k");
    page.bind("unit").label("D00L33");
}


bool has_further_ring() { return w(fhf::kFurtherMaterial) > 0.0f; }

// Form 1: design conditions, the materials with their strength values and
// the gasket.
char data_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").part_name(kBackingRing);
    page.bind("t").value_unit("E00A1100", w(fhf::kDesignTemperature), "D00L11");
    page.bind("t-amb").value_unit("E00A1100", w(fhf::kAmbientTemperature), "D00L11");
    page.bind("p1").value_unit("E00A4100", tenfold_pressure(fhf::kPressure1), "D00L43");
    page.bind("S1").value("E00L2200", w(fhf::kSafety1));
    page.bind("p2").value_unit("E00A4100", tenfold_pressure(fhf::kPressure2), "D00L43");
    page.bind("S2").value("E00L2200", w(fhf::kSafety2));
    page.bind("p'").value_unit("E00A4100", tenfold_pressure(fhf::kTestPressure), "D00L43");
    page.bind("S'").value("E00L2200", w(fhf::kTestSafety));
    const struct {
        const char *material, *design_name, *ambient_name;
        const FixedText<60>& name;
        int design, ambient;
    } materials[] = {{"ring-material", "K-ring", "K-ring-amb", state.ring_material, fhf::kRingAllowable, fhf::kRingAllowableAmbient},
                   {"bolt-material", "K-bolt", "K-bolt-amb", state.bolt_material, fhf::kBoltAllowable, fhf::kBoltAllowableAmbient},
                   {"cover-material", "K-cover", "K-cover-amb", state.cover_material, fhf::kCoverAllowable,
                    fhf::kCoverAllowableAmbient}};
    for (const auto& m : materials) {
        page.bind(m.material).text("W00L60", m.name.view());
        page.bind(m.design_name).value_unit("E00A4100", w(m.design), "D00L34");
        page.bind(m.ambient_name).value_unit("E00A4100", w(m.ambient), "D00L34");
    }
    page.bind("gasket").text("W00L60", state.gasket_material.view());
    page.bind("k0KD").value("E00L4100", w(fhf::kGasketSeating));
    page.bind("k1").value("E00L4100", w(fhf::kGasketOperating));
    length(page, "bD", "E00A4100", w(fhf::kGasketWidth));
    length(page, "hD", "E00A4100", w(fhf::kGasketSecond));
    page.bind("note");
    gasket_load_note(page, w(fhf::kGasketSeating), w(fhf::kGasketOperating));
    return page.show(destination, "B_DN0048");
}

// Form 2: ring and cover dimensions and the forces of the two cases and the
// test, in thousands.
char force_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").part_name(kBackingRing);
    for (const Named& n : {Named{"hF", fhf::kRingThickness}, Named{"Da-ring", fhf::kRingOutside},
                           Named{"Di-ring", fhf::kRingInside}, Named{"dt", fhf::kBoltCircle}, Named{"dD", fhf::kGasketMean},
                           Named{"c2", fhf::kCoverAllowance}, Named{"c1", fhf::kCoverAllowance2},
                           Named{"s", fhf::kCoverThickness}, Named{"R", fhf::kCrownRadius},
                           Named{"s-crown", fhf::kCoverRequired}})
        length(page, n.name, "E00A4100", w(n.word));
    page.bind("gasket-factor").value("E00L4100", w(fhf::kGasketFactor));
    kilo_force(page);
    // Pressure force, annulus force, gasket force, total bolt force, radial
    // force of the cover: first case, second case, test.
    const struct {
        const char* name;
        const char* code;
        int first;
    } rows[] = {{"FRP", "F00L2200", fhf::kInsideForce1}, {"FFP", "F00L2200", fhf::kAnnulusForce1},
              {"FDB", "F00L2200", fhf::kGasketForce1}, {"FSB", "E00L2200", fhf::kBoltForce1},
              {"FR", "F00L2200", fhf::kRadialForce1}};
    for (const auto& row : rows) {
        page.bind(row.name);
        for (int word : {row.first, row.first + 5, row.first + 10}) page.value(row.code, w(word) / 1000.0f);
    }
    kilo_force(page);
    page.bind("FDV0").value("E00L2200", w(fhf::kSeatingForce) / 1000.0f);
    return page.show(destination, "B_DN0052");
}

// Form 3: bolting, pitches and the required bolt diameters.
char bolting_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").part_name(kBackingRing);
    page.bind("n").value("E00L0000", w(fhf::kBoltCount));
    page.bind("c5").value("E00L0000", w(fhf::kBoltAllowance));
    page.bind("factor").value("E00L4400", w(fhf::kBoltFactorOperating));
    length(page, "pitch", "E00A4100", w(fhf::kPitch));
    page.bind("factor-test").value("E00L4400", w(fhf::kBoltFactorTest));
    for (const Named& n : {Named{"pitch-min", fhf::kMinimumPitch}, Named{"d", fhf::kBoltDiameter},
                           Named{"pitch-max", fhf::kMaximumPitch}, Named{"dL", fhf::kBoltHole}, Named{"d'L", fhf::kReducedHole}})
        length(page, n.name, "E00A4100", w(n.word));
    for (const Named& n : {Named{"d-case1", fhf::kBoltRequired1}, Named{"d-case2", fhf::kBoltRequired2},
                           Named{"d-test", fhf::kBoltRequiredTest}, Named{"d-seating", fhf::kBoltRequiredSeating},
                           Named{"d-compared", fhf::kChosenBolt}})
        length(page, n.name, "E00A4200", w(n.word));
    return page.show(destination, "B_DN0049");
}

// Form 4: the cover's attachment on the ring, the stresses from its radial
// force and the ring moments. The radial force's lever arm acts with the
// first sign on the first-case and test moments and with the second on the
// second combination: "+" when the cover sits at or beyond the ring's middle.
char attachment_page(std::string_view destination) {
    const bool outer_half = w(fhf::kAttachment) >= 0.5f * w(fhf::kRingThickness);
    state.signs[0] = outer_half ? '+' : '-';
    state.signs[1] = outer_half ? '-' : '+';
    state.signs[2] = state.signs[0];
    const float divisor = kilo_moment_divisor();
    SectionPage page;
    page.bind("flange").part_name(kBackingRing);
    page.bind("K-cover").value_unit("E00A4100", w(fhf::kCoverAllowable), "D00L34");
    page.bind("K-ring").value_unit("E00A4100", w(fhf::kRingAllowable), "D00L34");
    page.bind("ratio").value("E00L4100", w(fhf::kCoverRatio));
    page.bind("K-ring-amb").value_unit("E00A4100", w(fhf::kRingAllowableAmbient), "D00L34");
    for (const Named& n : {Named{"A-ring", fhf::kRingArea}, Named{"A-cover", fhf::kCoverArea}, Named{"A-sum", fhf::kAreaSum}})
        page.bind(n.name).value_unit("E00A4100", w(n.word), "D00L03");
    length(page, "hF", "E00A4100", w(fhf::kRingThickness));
    length(page, "s-start", "E00A4100", w(fhf::kRingStart));
    for (const Named& n : {Named{"sigma-1", fhf::kRadialStress1}, Named{"limit-1", fhf::kRingLimit1},
                           Named{"sigma-2", fhf::kRadialStress2}, Named{"limit-2", fhf::kRingLimit2}})
        page.bind(n.name).value("E00L2200", w(n.word));
    for (const Named& n : {Named{"a", fhf::kArmRing}, Named{"aF", fhf::kArmAnnulus}, Named{"aD", fhf::kArmGasket},
                           Named{"a-radial", fhf::kArmRadial}})
        length(page, n.name, "E00A4100", w(n.word));
    page.bind("k").text("C00L01", "k");
    page.bind("unit").label("D00L32");
    for (int k = 0; k < 3; ++k) {
        page.bind("sign").text("C00L01", std::string_view(&state.signs[k], 1));
        page.bind("M").value("E00L2200", w(fhf::kRingMoment1 + k) / divisor);
    }
    page.bind("M-seating").value("E00L2200", w(fhf::kSeatingMoment) / divisor);
    return page.show(destination, "B_DN0050");
}

// Form 5: the ring stresses against their limits and the ring's rotation.
char stress_page(std::string_view destination) {
    SectionPage page;
    page.bind("flange").part_name(kBackingRing);
    length(page, "b", "E00A4100", w(fhf::kRingWidth));
    page.bind("W").significant_unit("E00A0000", w(fhf::kSectionModulus), "D00L06");
    // The test's combined stress against the test limit (w279), apart from
    // the seating limit (w239) where kind 5 is an allowable stress; the
    // stresses in the unit the heading names.
    page.bind("stress-unit").label("D00L34");
    for (const Named& n : {Named{"sigma", fhf::kRingStress1}, Named{"limit", fhf::kRingLimit1},
                           Named{"sigma", fhf::kSeatingStress}, Named{"limit", fhf::kRingLimitTest},
                           Named{"sigma", fhf::kRingStressTest}, Named{"limit", fhf::kTestStressLimit}})
        page.bind(n.name).value("E00L0100", w(n.word));
    page.bind("cover-parameter").value("E00L2200", w(fhf::kCoverParameter));
    page.bind("E").value_unit("E00A0000", printed_modulus(w(fhf::kRingModulus)), "D00L34");
    page.bind("rotation").value("E00L4400", w(fhf::kRotation));
    return page.show(destination, "B_DN0051");
}

// Forms 6 and 7: the further ring's data and thickness (the loose-ring
// pages).
LooseRingPages further_ring(std::int64_t page_number, std::int64_t page_count) {
    LooseRingPages ring;
    ring.title = frame_component_name(kFurtherRing);
    ring.material = state.further_material.view();
    ring.temperature = w(fhf::kDesignTemperature);
    ring.ambient_temperature = w(fhf::kAmbientTemperature);
    ring.allowable = w(fhf::kFurtherAllowable);
    ring.ambient_allowable = w(fhf::kFurtherAllowableAmbient);
    ring.safety = w(fhf::kSafety1);
    ring.test_safety = w(fhf::kTestSafety);
    ring.safety_code = "E00L1100";
    ring.lengths = {w(fhf::kFurtherRequiredRounded), w(fhf::kRingOutside), w(fhf::kRingInside), w(fhf::kReducedHole),
                    w(fhf::kFurtherWidth), w(fhf::kFurtherDiameter), w(fhf::kBoltCircle), w(fhf::kFurtherArm)};
    // The bolt forces its W take: the first case's and the test's total,
    // and the seating force.
    ring.kilo_forces = {w(fhf::kBoltForce1) / 1000.0f, w(fhf::kBoltForceTest) / 1000.0f,
                        w(fhf::kSeatingForce) / 1000.0f};
    ring.resistances = {w(fhf::kFurtherMoment1), w(fhf::kFurtherMomentTest), w(fhf::kFurtherMomentSeating),
                        w(fhf::kFurtherMomentLargest)};
    ring.thickness = w(fhf::kFurtherRequired);
    ring.bearing = w(fhf::kFurtherBearing1);
    ring.test_bearing = w(fhf::kFurtherBearingTest);
    ring.numbered = true;
    ring.page_number = page_number;
    ring.page_count = page_count;
    return ring;
}

char show_form(int form, std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    switch (form) {
        case 1: return data_page(destination);
        case 2: return force_page(destination);
        case 3: return bolting_page(destination);
        case 4: return attachment_page(destination);
        case 5: return stress_page(destination);
        case 6: return loose_ring_data_page(destination, further_ring(page_number, page_count));
        default: return loose_ring_thickness_page(destination, further_ring(page_number, page_count));
    }
}

// The step after `form` by the reply: the next form, or 0 to leave. A blank
// reply (print mode) goes on.
int step(int form, char reply, std::int64_t& page_number) {
    if (reply == '3') return form == 6 ? 7 : 0;
    if (reply == '7') {
        if (form == 1) return 0;
        --page_number;
        if (form == 7) page_number = std::max<std::int64_t>(page_number, 1);
        return form - 1;
    }
    if (reply == '8') ++page_number;
    return form == 7 ? 0 : form + 1;
}

}  // namespace

std::int64_t floating_head_flange_form_count() { return has_further_ring() ? 7 : 5; }

void B_DFLFHD(std::string_view destination, std::int64_t& page_number, std::int64_t& page_count) {
    const bool print = do_or_dp(destination);
    // A printed flange numbers its own forms from 1.
    if (print) page_number = 1;
    if (print) page_start();
    // The names are looked up on every call, also when the viewer comes back
    // to the last pages, so that they are this flange's.
    state.ring_material = page_material_name(w(fhf::kRingMaterial));
    state.gasket_material = page_material_name(w(fhf::kGasketMaterial));
    state.bolt_material = page_material_name(w(fhf::kBoltMaterial));
    state.cover_material = page_material_name(w(fhf::kCoverMaterial));
    if (has_further_ring()) state.further_material = page_material_name(w(fhf::kFurtherMaterial));
    int form = 1;
    if (!print && FORM_REPLY.at(1) == '7') {
        // The viewer came back from the next section: the last pages first.
        page_number = std::max<std::int64_t>(page_number - 1, 1);
        form = 6;
    }
    // Forms 1+2, 3+4, 5+6 and 7 share report pages in print mode.
    for (int pass = 0; pass < kViewerPasses && form >= 1 && form <= 7; ++pass) {
        if (form == 6 && !has_further_ring()) return;
        if (print && (form == 3 || form == 5 || form == 7)) page_start();
        const char reply = show_form(form, destination, page_number, page_count);
        form = step(form, print ? ' ' : reply, page_number);
        if (print) advance_printed_page(page_number, page_count);
    }
}
