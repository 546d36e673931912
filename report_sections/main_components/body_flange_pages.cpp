#include "report_sections/main_components/body_flange_pages.h"

#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/component_store.h"
#include "materials/component_store.h"
#include "report/line_output.h"
#include "report_sections/main_components/section_pattern.h"

namespace {

constexpr int kFirstFlange = 16;           // flange component = position + 16
constexpr int kBoltingOption = 1768;       // input item
constexpr float kRingFlangeType = 31.0f;   // loose ring: two ring pages, no hub pages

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
};
BodyFlangeState state;
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }

// Print mode: "DO" or "DP" (first two characters); anything else is the viewer.
bool print_mode(std::string_view destination) {
    const std::string_view mode = destination.substr(0, 2);
    return mode == "DO" || mode == "DP";
}

// A new report page: the counter counts the page starts of this call.
void page_start() {
    ++state.heading_counter;
    section_page_heading(state.heading_counter, state.heading_mode);
}

void length(SectionPage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L01"); }

// "k" and the force label: the forces that follow are shown / 1000.
void kilo_force(SectionPage& page) {
    page.text("C00L01", "k");
    page.label("D00L33");
}

void page_fields(SectionPage& page, std::int64_t page_number) {
    page.value("I00L01", page_number);
    page.value("I00L01", state.page_count);
}

// Form 1: design conditions, dimensions, gasket and the bolt-force parts.
char data_page(std::string_view destination, std::int64_t page_number) {
    state.flange_material = frame_material_name(w(185));
    SectionPage page;
    page.text("W00L24", state.title.view());
    page.text("W00L60", state.flange_material.view());
    page.value_unit("E00A2200", w(148), "D00L43");
    page.value_unit("E00A2200", w(161), "D00L43");
    page.value_unit("E00A1100", w(186), "D00L11");
    page.value_unit("E00A1100", w(187), "D00L11");
    page.value_unit("E00A1100", w(152), "D00L34");
    page.value_unit("E00A1100", w(153), "D00L34");
    length(page, "E00A4400", w(6));
    for (int word : {154, 145, 135}) length(page, "E00A4100", w(word));
    for (int word : {157, 158, 193, 194}) length(page, "E00A2200", w(word));
    page.value("E00L4400", w(177));
    page.value("E00L4400", w(110));
    page.text("W00L60", state.gasket_material.view());
    page.value("E00L4400", w(138));
    page.value("E00L4400", w(137));
    length(page, "E00A4100", w(11));
    length(page, "E00A4100", w(48));
    kilo_force(page);
    for (int word : {101, 104, 102, 105, 103, 106, 139, 141}) page.value("F00L2200", w(word) / 1000.0f);
    page_fields(page, page_number);
    return page.show(destination, "B_DN0002");
}

// Form 2: seating force, bolt material and the bolt sizes required and chosen.
char bolting_page(std::string_view destination, std::int64_t page_number) {
    state.bolt_material = frame_material_name(w(211));
    state.bolt_temperature = w(317) > 0.0f ? w(317) : w(186);
    SectionPage page;
    page.text("W00L24", state.title.view());
    kilo_force(page);
    page.value("E00L2200", w(107) / 1000.0f);
    // No reduced seating force: a dash in its place.
    if (w(108) > 0.0f)
        page.value("E00L2200", w(108) / 1000.0f);
    else
        page.text("C00L03", "---");
    page.text("W00L60", state.bolt_material.view());
    page.value_unit("E00A1100", state.bolt_temperature, "D00L11");
    page.value_unit("E00A1100", w(187), "D00L11");
    page.value_unit("E00A1100", w(188), "D00L34");
    page.value_unit("E00A1100", w(189), "D00L34");
    page.value("E00L4400", w(159));
    page.value("E00L4400", w(160));
    page.value("E00L2200", w(144));
    for (int word : {10, 146, 147, 263, 111, 112, 113, 282}) length(page, "E00A2200", w(word));
    page_fields(page, page_number);
    return page.show(destination, state.bolting_option == 2.0f ? "B_DN0025" : "B_DN0003");
}

// Flange type 31: the ring data and the ring thickness, each on a report page
// of its own; these two pages carry no page fields and read no reply.
void ring_pages(std::string_view destination, bool print) {
    if (!print) page_start();
    SectionPage ring;
    ring.text("W00L24", state.title.view());
    ring.text("W00L60", state.flange_material.view());
    ring.value_unit("E00A1100", w(186), "D00L11");
    ring.value_unit("E00A1100", w(187), "D00L11");
    ring.value_unit("E00A4100", w(152), "D00L34");
    ring.value_unit("E00A4100", w(153), "D00L34");
    ring.value("E00L2200", w(155));
    ring.value("E00L2200", w(156));
    for (int word : {31, 6, 154, 121, 122, 313, 145, 115}) length(ring, "E00A4100", w(word));
    kilo_force(ring);
    for (int word : {139, 141, 140}) ring.value("E00L2200", w(word) / 1000.0f);
    ring.show(destination, "B_DN0054");

    page_start();
    SectionPage thickness;
    thickness.text("W00L24", state.title.view());
    for (int word : {116, 117, 118, 119}) thickness.value("E00L2200", w(word) / 1000.0f);
    length(thickness, "E00A2200", w(31));
    thickness.label("D00L34");
    thickness.value("E00L1100", w(213));
    thickness.value("E00L1100", w(318));
    thickness.show(destination, "B_DN0024");
}

// The ring, hub and stress pages of the other flange types, from form 3 on
// (or from form 8 when the viewer comes back from the next flange). Not
// built yet: nothing is written for them.
void ring_hub_stress_pages(std::string_view /*destination*/, std::int64_t& /*page_number*/,
                           bool /*from_last_form*/) {}

}  // namespace

void B_DFLANG(std::string_view destination, float position, std::int64_t& page_number,
              const std::int64_t& page_count) {
    const bool print = print_mode(destination);
    state.gasket_material = frame_material_name(w(190));
    state.bolting_option = RAW_INPUT(kBoltingOption);
    state.heading_counter = 0;
    state.heading_mode = 0;
    state.page_count = page_count;
    state.title.assign(frame_component_name(kFirstFlange + static_cast<std::int64_t>(position)));
    if (print) page_start();
    // The viewer came back from the next flange: its last page first.
    if (!print && FORM_REPLY.at(1) == '7') {
        --page_number;
        if (page_number < 1) page_number = page_count;
        ring_hub_stress_pages(destination, page_number, true);
        return;
    }
    if (page_number < 1) page_number = 1;

    // Forms 1 and 2 share a report page; in the viewer "7" after form 2 goes
    // back to form 1, "8" steps the page number, "3" (and "7" after form 1)
    // leaves.
    for (int shown = 0; shown < 1000; ++shown) {
        const char first = data_page(destination, page_number);
        if (!print) {
            if (first == '7' || first == '3') return;
            if (first == '8') ++page_number;
        }
        const char second = bolting_page(destination, page_number);
        if (print) break;
        if (second == '3') return;
        if (second == '7') {
            --page_number;
            continue;
        }
        if (second == '8') ++page_number;
        break;
    }
    if (print) page_start();
    if (w(270) == kRingFlangeType) {
        ring_pages(destination, print);
        return;
    }
    ring_hub_stress_pages(destination, page_number, false);
}
