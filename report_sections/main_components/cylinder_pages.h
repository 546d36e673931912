// B_DMCOMP: the pages of the cylinders 1, 127, 2, 3, 4 and the tubes (38),
// one page a component or four when its side is under external pressure,
// with a component break between components. mode 1 reloads each
// component's stored section first; component is unused in mode 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/design_condition.h"

void B_DMCOMP(std::string_view destination, std::int64_t& mode, std::int64_t& component);

// B_RPDN18: the stiffening-ring page ("B_DN0018") of `component`, whose
// section is in COMPONENT_WORKAREA, with the page number and total as
// passed. No page heading and no reply handling; the cone pages use it too.
void B_RPDN18(std::string_view destination, std::int64_t& page, std::int64_t& total, std::int64_t& component);

// "B_DN0012": a cylinder under internal pressure, design and test condition
// side by side, from the cylinder section that starts after word `record` of
// COMPONENT_WORKAREA (0 for a main component's own section; a nozzle's neck
// lies inside its nozzle section), named as `component`, with the design
// pressure `design_pressure` (a nozzle's own). The template, shared by the
// main components and the nozzle necks, has no page-number marks. Returns
// the reply of its page.
struct InternalPressurePage {
    std::int64_t component = 0;
    std::string_view material;
    int record = 0;
    float design_pressure = 0.0f;
};
char internal_pressure_page(std::string_view destination, const InternalPressurePage& shown);

// The external-pressure pages that the cylinders and the cones share, for
// the section in COMPONENT_WORKAREA; each returns the reply of its page.
// "B_DN0016": the design data of the check; a cone shows its own diameter,
// length and wall in fields 5 to 7.
struct ExternalPressureWords {
    int diameter = dcb::kExtOutsideDiameter;  // outside diameter of the check
    int length = dcb::kFinalLength;           // unstiffened length
    int wall = dcb::kThickness;               // actual wall
    std::string_view wall_code = "E00A2200";
};
char external_pressure_page(std::string_view destination, std::int64_t component, std::string_view material, const ExternalPressureWords& words);
// "B_DN0017": the buckling and plastic-collapse pressures.
char external_check_page(std::string_view destination, std::int64_t component, std::string_view material);
