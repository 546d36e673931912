#include "report_sections/main_components/floating_head_flange_pages.h"

#include <algorithm>

#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "flanges/floating_head_flange.h"
#include "report_sections/frame/section_pattern.h"

namespace {

constexpr int kBackingRing = 18;    // the flange at the floating head
constexpr int kFurtherRing = 25;    // the further ring of one arrangement
constexpr int kViewerPasses = 1000;  // forms shown in one call at most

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
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }
// A pressure word of section 18: the floating-head flange rule stores its
// pressures at ten times the stress unit; the pages show them under "D00L43".
float tenfold_pressure(int word) { return w(word) * tenfold_pressure_display_factor(); }

void page_start() {
    ++state.heading_counter;
    section_page_heading(state.heading_counter, state.heading_mode);
}

void length(SectionPage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L01"); }

void kilo_force(SectionPage& page) {
    page.text("C00L01", "k");
    page.label("D00L33");
}

void page_fields(SectionPage& page, std::int64_t page_number, std::int64_t page_count) {
    page.value("I00L01", page_number);
    page.value("I00L01", page_count);
}

bool has_further_ring() { return w(fhf::kFurtherMaterial) > 0.0f; }

// Form 1: design conditions, the materials with their strength values and
// the gasket.
char data_page(std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    SectionPage page;
    page.component_name(kBackingRing);
    page.value_unit("E00A1100", w(fhf::kDesignTemperature), "D00L11");
    page.value_unit("E00A1100", w(fhf::kAmbientTemperature), "D00L11");
    page.value_unit("E00A4100", tenfold_pressure(fhf::kPressure1), "D00L43");
    page.value("E00L2200", w(fhf::kSafety1));
    page.value_unit("E00A4100", tenfold_pressure(fhf::kPressure2), "D00L43");
    page.value("E00L2200", w(fhf::kSafety2));
    page.value_unit("E00A4100", tenfold_pressure(fhf::kTestPressure), "D00L43");
    page.value("E00L2200", w(fhf::kTestSafety));
    const struct {
        const FixedText<60>& name;
        int design, ambient;
    } materials[] = {{state.ring_material, fhf::kRingAllowable, fhf::kRingAllowableAmbient},
                   {state.bolt_material, fhf::kBoltAllowable, fhf::kBoltAllowableAmbient},
                   {state.cover_material, fhf::kCoverAllowable, fhf::kCoverAllowableAmbient}};
    for (const auto& m : materials) {
        page.text("W00L60", m.name.view());
        page.value_unit("E00A4100", w(m.design), "D00L34");
        page.value_unit("E00A4100", w(m.ambient), "D00L34");
    }
    page.text("W00L60", state.gasket_material.view());
    page.value("E00L4100", w(fhf::kGasketSeating));
    page.value("E00L4100", w(fhf::kGasketOperating));
    for (int word : {fhf::kGasketWidth, fhf::kGasketSecond}) length(page, "E00A4100", w(word));
    gasket_load_note(page, w(fhf::kGasketSeating), w(fhf::kGasketOperating));
    page_fields(page, page_number, page_count);
    return page.show(destination, "B_DN0048");
}

// Form 2: ring and cover dimensions and the forces of the two cases and the
// test, in thousands.
char force_page(std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    SectionPage page;
    page.component_name(kBackingRing);
    for (int word : {fhf::kRingThickness, fhf::kRingOutside, fhf::kRingInside, fhf::kBoltCircle, fhf::kGasketMean, fhf::kCoverAllowance, fhf::kCoverAllowance2, fhf::kCoverThickness, fhf::kCrownRadius, fhf::kCoverRequired}) length(page, "E00A4100", w(word));
    page.value("E00L4100", w(fhf::kGasketFactor));
    kilo_force(page);
    // Pressure force, annulus force, gasket force, total bolt force, radial
    // force of the cover: first case, second case, test.
    const struct {
        const char* code;
        int first;
    } rows[] = {{"F00L2200", fhf::kInsideForce1}, {"F00L2200", fhf::kAnnulusForce1}, {"F00L2200", fhf::kGasketForce1},
              {"E00L2200", fhf::kBoltForce1}, {"F00L2200", fhf::kRadialForce1}};
    for (const auto& row : rows)
        for (int word : {row.first, row.first + 5, row.first + 10}) page.value(row.code, w(word) / 1000.0f);
    kilo_force(page);
    page.value("E00L2200", w(fhf::kSeatingForce) / 1000.0f);
    page_fields(page, page_number, page_count);
    return page.show(destination, "B_DN0052");
}

// Form 3: bolting, pitches and the required bolt diameters.
char bolting_page(std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    SectionPage page;
    page.component_name(kBackingRing);
    page.value("E00L0000", w(fhf::kBoltCount));
    page.value("E00L0000", w(fhf::kBoltAllowance));
    page.value("E00L4400", w(fhf::kBoltFactorOperating));
    length(page, "E00A4100", w(fhf::kPitch));
    page.value("E00L4400", w(fhf::kBoltFactorTest));
    for (int word : {fhf::kMinimumPitch, fhf::kBoltDiameter, fhf::kMaximumPitch, fhf::kBoltHole, fhf::kReducedHole}) length(page, "E00A4100", w(word));
    for (int word : {fhf::kBoltRequired1, fhf::kBoltRequired2, fhf::kBoltRequiredTest, fhf::kBoltRequiredSeating, fhf::kChosenBolt}) length(page, "E00A4200", w(word));
    page_fields(page, page_number, page_count);
    return page.show(destination, "B_DN0049");
}

// Form 4: the cover's attachment on the ring, the stresses from its radial
// force and the ring moments. The radial force's lever arm acts with the
// first sign on the first-case and test moments and with the second on the
// second combination: "+" when the cover sits at or beyond the ring's middle.
char attachment_page(std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    const bool outer_half = w(fhf::kAttachment) >= 0.5f * w(fhf::kRingThickness);
    state.signs[0] = outer_half ? '+' : '-';
    state.signs[1] = outer_half ? '-' : '+';
    state.signs[2] = state.signs[0];
    const float divisor = kilo_moment_divisor();
    SectionPage page;
    page.component_name(kBackingRing);
    page.value_unit("E00A4100", w(fhf::kCoverAllowable), "D00L34");
    page.value_unit("E00A4100", w(fhf::kRingAllowable), "D00L34");
    page.value("E00L4100", w(fhf::kCoverRatio));
    page.value_unit("E00A4100", w(fhf::kRingAllowableAmbient), "D00L34");
    for (int word : {fhf::kRingArea, fhf::kCoverArea, fhf::kAreaSum}) page.value_unit("E00A4100", w(word), "D00L03");
    for (int word : {fhf::kRingThickness, fhf::kRingStart}) length(page, "E00A4100", w(word));
    for (int word : {fhf::kRadialStress1, fhf::kRingLimit1, fhf::kRadialStress2, fhf::kRingLimit2}) page.value("E00L2200", w(word));
    for (int word : {fhf::kArmRing, fhf::kArmAnnulus, fhf::kArmGasket, fhf::kArmRadial}) length(page, "E00A4100", w(word));
    page.text("C00L01", "k");
    page.label("D00L32");
    for (int k = 0; k < 3; ++k) {
        page.text("C00L01", std::string_view(&state.signs[k], 1));
        page.value("E00L2200", w(fhf::kRingMoment1 + k) / divisor);
    }
    page.value("E00L2200", w(fhf::kSeatingMoment) / divisor);
    page_fields(page, page_number, page_count);
    return page.show(destination, "B_DN0050");
}

// Form 5: the ring stresses against their limits and the ring's rotation.
char stress_page(std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    SectionPage page;
    page.component_name(kBackingRing);
    length(page, "E00A4100", w(fhf::kRingWidth));
    page.significant_unit("E00A0000", w(fhf::kSectionModulus), "D00L06");
    // The test's combined stress against the test limit (w279), apart from
    // the seating limit (w239) where kind 5 is an allowable stress; the
    // stresses in the unit the heading names.
    page.label("D00L34");
    for (int word : {fhf::kRingStress1, fhf::kRingLimit1, fhf::kSeatingStress, fhf::kRingLimitTest, fhf::kRingStressTest, fhf::kTestStressLimit}) page.value("E00L0100", w(word));
    page.value("E00L2200", w(fhf::kCoverParameter));
    page.value_unit("E00A0000", w(fhf::kRingModulus), "D00L34");
    page.value("E00L4400", w(fhf::kRotation));
    page_fields(page, page_number, page_count);
    return page.show(destination, "B_DN0051");
}

// Form 6: the further ring's data (the loose-ring data page).
char further_ring_page(std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    SectionPage page;
    page.component_name(kFurtherRing);
    page.text("W00L60", state.further_material.view());
    page.value_unit("E00A1100", w(fhf::kDesignTemperature), "D00L11");
    page.value_unit("E00A1100", w(fhf::kAmbientTemperature), "D00L11");
    page.value_unit("E00A4100", w(fhf::kFurtherAllowable), "D00L34");
    page.value_unit("E00A4100", w(fhf::kFurtherAllowableAmbient), "D00L34");
    page.value("E00L1100", w(fhf::kSafety1));
    page.value("E00L1100", w(fhf::kTestSafety));
    for (int word : {fhf::kFurtherRequiredRounded, fhf::kRingOutside, fhf::kRingInside, fhf::kReducedHole, fhf::kFurtherWidth, fhf::kFurtherDiameter, fhf::kBoltCircle, fhf::kFurtherArm}) length(page, "E00A4100", w(word));
    kilo_force(page);
    for (int word : {fhf::kFurtherBoltForce1, fhf::kFurtherBoltForceTest, fhf::kSeatingForce}) page.value("E00L2200", w(word) / 1000.0f);
    page_fields(page, page_number, page_count);
    return page.show(destination, "B_DN0054");
}

// Form 7: the further ring's thickness (the loose-ring thickness page).
char further_thickness_page(std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    SectionPage page;
    page.component_name(kFurtherRing);
    // The resistances W are lengths cubed, shown whole with their unit.
    for (int word : {fhf::kFurtherMoment1, fhf::kFurtherMomentTest, fhf::kFurtherMomentSeating, fhf::kFurtherMomentLargest}) page.significant_unit("E00A0000", w(word), "D00L06");
    length(page, "E00A2200", w(fhf::kFurtherRequired));
    page.label("D00L34");
    page.value("E00L1100", w(fhf::kFurtherStress1));
    page.value("E00L1100", w(fhf::kFurtherStressTest));
    page_fields(page, page_number, page_count);
    return page.show(destination, "B_DN0024");
}

char show_form(int form, std::string_view destination, std::int64_t page_number, std::int64_t page_count) {
    switch (form) {
        case 1: return data_page(destination, page_number, page_count);
        case 2: return force_page(destination, page_number, page_count);
        case 3: return bolting_page(destination, page_number, page_count);
        case 4: return attachment_page(destination, page_number, page_count);
        case 5: return stress_page(destination, page_number, page_count);
        case 6: return further_ring_page(destination, page_number, page_count);
        default: return further_thickness_page(destination, page_number, page_count);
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
    state.ring_material = frame_material_name(w(fhf::kRingMaterial));
    state.gasket_material = frame_material_name(w(fhf::kGasketMaterial));
    state.bolt_material = frame_material_name(w(fhf::kBoltMaterial));
    state.cover_material = frame_material_name(w(fhf::kCoverMaterial));
    if (has_further_ring()) state.further_material = frame_material_name(w(fhf::kFurtherMaterial));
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
