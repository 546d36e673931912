#include "report_sections/main_components/loose_ring_pages.h"

#include "report_sections/frame/section_pattern.h"

namespace {

void length(SectionPage& page, const LooseRingPages& ring, std::string_view name, std::string_view code, float v) {
    page.bind(name);
    if (ring.significant_lengths)
        page.significant_unit(code, v, "D00L01");
    else
        page.value_unit(code, v, "D00L01");
}

char show(SectionPage& page, std::string_view destination, std::string_view key) {
    return page.show(destination, key);
}

}  // namespace

char loose_ring_data_page(std::string_view destination, const LooseRingPages& ring) {
    SectionPage page;
    page.bind("flange").text("W00L24", ring.title);
    page.bind("material").text("W00L60", ring.material);
    page.bind("t").value_unit("E00A1100", ring.temperature, "D00L11");
    page.bind("t-amb").value_unit("E00A1100", ring.ambient_temperature, "D00L11");
    page.bind("K").value_unit("E00A4100", ring.allowable, "D00L34");
    page.bind("K-amb").value_unit("E00A4100", ring.ambient_allowable, "D00L34");
    page.bind("S").value(ring.safety_code, ring.safety);
    page.bind("S'").value(ring.safety_code, ring.test_safety);
    constexpr const char* kLengths[] = {"hF", "da", "di", "d'L", "b", "d-contact", "dt", "a"};
    for (std::size_t k = 0; k < ring.lengths.size(); ++k) length(page, ring, kLengths[k], "E00A4100", ring.lengths[k]);
    page.bind("k").text("C00L01", "k");
    page.bind("unit").label("D00L33");
    constexpr const char* kForces[] = {"F-operation", "F-test", "F-seating"};
    for (std::size_t k = 0; k < ring.kilo_forces.size(); ++k) page.bind(kForces[k]).value("E00L2200", ring.kilo_forces[k]);
    return show(page, destination, "B_DN0054");
}

char loose_ring_thickness_page(std::string_view destination, const LooseRingPages& ring) {
    SectionPage page;
    page.bind("flange").text("W00L24", ring.title);
    // The resistances W are lengths cubed, shown whole with their unit.
    constexpr const char* kResistances[] = {"W-operation", "W-test", "W-seating", "W-governing"};
    for (std::size_t k = 0; k < ring.resistances.size(); ++k)
        page.bind(kResistances[k]).significant_unit("E00A0000", ring.resistances[k], "D00L06");
    length(page, ring, "hF", "E00A2200", ring.thickness);
    page.bind("unit").label("D00L34");
    page.bind("p-operation").value("E00L1100", ring.bearing);
    page.bind("p-test").value("E00L1100", ring.test_bearing);
    return show(page, destination, "B_DN0024");
}
