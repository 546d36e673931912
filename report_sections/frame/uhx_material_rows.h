// What the data pages of the ASME fixed-tubesheet reports (Division 1 and
// Division 2 alike) share: the material rows of tubesheet, shell, tubes and
// channel, each with its name, the temperature its properties stand at and
// the properties as the analysis stored them in its section (read into
// COMPONENT_WORKAREA, words of tubesheets/asme/uhx_fixed_section.h); the
// rows of the channel and the shell band; and the fields the pages show the
// analysis's words in.
#pragma once

#include <string_view>

#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_section.h"

// What the two reports choose their own way: the names and the temperatures
// the properties are shown at, and whether the tubesheet runs colder than
// its design temperature in the governing case (the note beside its row).
struct UhxMaterialRows {
    std::string_view tubesheet, shell, tubes, channel;
    float tubesheet_temperature = 0, shell_temperature = 0, tubes_temperature = 0, channel_temperature = 0;
    bool colder_than_design = false;
};

// The fields of the four materials in the order of the materials page, up
// to the channel's mean metal temperature.
void uhx_material_rows(FramePage& page, const UhxMaterialRows& rows);

// The channel's allowable, expansion coefficient, modulus and Poisson's
// ratio, then the shell band: its name as the page shows it (`band_code`,
// `band_text`), its allowable and its two expansion coefficients, each "-"
// where there is no band.
// The allowables take the field code `stress_code`.
void uhx_channel_band_rows(FramePage& page, std::string_view stress_code, std::string_view band_code,
                           std::string_view band_text);

// The fields of the tubes, gaskets, joint and pressures page: the gasket
// diameters, the tubes and their span, the ratio rho in the field code
// `rho_code`, K_J where `rigidity_shown` (else "-"), D_J, the design and
// vacuum pressures and the governing pressures given.
void uhx_tubes_joint_rows(FramePage& page, std::string_view rho_code, bool rigidity_shown, float governing_ps,
                          float governing_pt);

// The fields of the data pages: the analysis's words as stored (code 00),
// moduli in full, expansion coefficients stored per degree and shown x1E6
// with their unit (expansion_coefficient), pressures in the stress unit the analysis holds them in.
namespace uhx_fields {
// The analysis keeps the tubesheet outside diameter A in the word it takes
// from the tubesheet's flange data.
constexpr int kOutsideDiameter = uxr::kTubesheetOutside;
// K_J of a unit without an expansion joint.
constexpr float kNoJointRigidity = 1.0e20f;

void temperature(FramePage& page, float v);
void stress(FramePage& page, std::string_view code, float v);
void modulus(FramePage& page, float v);
void expansion(FramePage& page, float v);
void poisson(FramePage& page, float v);
void length(FramePage& page, float v);
// A length that is not given (0, negative or not a number) shows "-".
void length_or_dash(FramePage& page, float v);
void pressure(FramePage& page, float v);
}  // namespace uhx_fields
