// The data pages the fixed-tubesheet reports of Division 1 (UHX-13) and
// Division 2 (4.18) show alike, each one description with what differs
// between the divisions as data: the materials page, the dimensions of both
// conditions or of the result set printed, and the tubes, joint and
// pressures page. The values are the analysis's words of the printed set in
// COMPONENT_WORKAREA (uhx_material_rows.h).
#pragma once

#include <cstdint>
#include <functional>
#include <array>
#include <string>
#include <string_view>

#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/uhx_material_rows.h"

// The materials, temperatures and properties page (B_MB0048, Division 2
// B_RL0001): the heading and the governing case above the four material
// rows; Division 2 also names the code title and the paragraph of the case.
struct FixedMaterialsPage {
    bool division_2 = false;
    std::string_view heading, letter;
    std::string_view code_title, paragraph;  // Division 2 only
    float governing_case = 0;
    UhxMaterialRows rows;
};
void fixed_materials_page(FramePage& page, std::string_view destination, const FixedMaterialsPage& data);

// The two caption lines of fixed-tubesheet configuration "a" to "d" as its
// sketch page gives them (a blank second line where one holds it; both
// blank for another letter).
std::array<std::string, 2> configuration_caption(std::string_view letter);

// The channel and shell band rows (uhx_channel_band_rows) as the pages show
// them: the allowables' field code and the band's name field.
struct ChannelBandRows {
    std::string_view stress_code, band_code, band_text;
};

// The channel and shell band alone (B_MB0049, Division 1).
void fixed_channel_band_page(FramePage& page, std::string_view destination, const ChannelBandRows& rows);

// The dimensions page: the tubesheet thicknesses and corrosion allowances,
// then either both conditions side by side (B_MB0104, Division 2 B_RL0002)
// or the result set printed (B_MB0105, Division 2 B_MB0053). Division 2
// opens both pages with the channel and shell band rows.
struct FixedDimensionsPage {
    bool division_2 = false;
    bool both_conditions = true;
    ChannelBandRows channel;  // Division 2
    // A shell without a band shows dashes for the band's thicknesses, not a
    // band of 0.
    bool band_dashes = false;
    // The result set printed (1 corroded, 2 uncorroded), whose title the
    // page shows; Division 2 shows none with both conditions.
    std::int64_t result_set = 1;
    float given_thickness = 0;   // the tubesheet's thickness as built
    float outside_diameter = 0;  // A
    // Division 2: the configuration letter, whose caption heads the page
    // (its materials page has no line to spare).
    std::string_view letter;
};
void fixed_dimensions_page(FramePage& page, std::string_view destination, const FixedDimensionsPage& data);

// Tubes, gaskets, joint and pressures (B_MB0050, Division 2 B_RL0003):
// rho in the field code `rho_code`, K_J where `rigidity_shown`, the
// governing case's pressures.
struct FixedTubesPage {
    bool division_2 = false;
    std::string_view rho_code;
    bool rigidity_shown = false;
    float governing_ps = 0, governing_pt = 0;
};
void fixed_tubes_page(FramePage& page, std::string_view destination, const FixedTubesPage& data);

// The attachment sketch's letter and the dimensions of the tubesheet-to-shell
// welds (B_MB0145).
void fixed_attachment_page(FramePage& page, std::string_view destination, std::string_view sketch);

// The proportions of a shell of two diameters against the limits of the
// method, with the analysis's verdict (B_MA0152, Division 2 B_MA0153, whose
// limit of the cone angle differs): the cone angle `cone_angle` the division
// takes.
void two_diameter_applicability_page(FramePage& page, std::string_view destination, bool division_2,
                                     float cone_angle);

// The applicability pages of both divisions, each under its own condition:
// the attachment sketch, the division's own pages after it (Division 1: the
// conical channel, under the same heading), the two-diameter shell's
// proportions of an exchanger of shell type 60; then the warning on an
// effective ligament efficiency mu* outside the charts.
struct FixedApplicability {
    std::string_view destination, sketch;  // the attachment sketch's letter
    bool attachment = false;               // the attachment page is wanted
    std::function<void()> page_step;       // the heading step before a counted page
    std::function<void(FramePage&)> own_pages;
    bool division_2 = false;
    float cone_angle = 0.0f;               // what the two-diameter page takes
    std::int64_t tubesheet = 0;            // the component of the warning
};
// True when the two-diameter page was shown.
bool fixed_applicability_pages(const FixedApplicability& data);

// The title page (B_IM0001, Division 2 B_IM0004 with the paragraph of the
// governing case) and the sketch page of configuration a to d, which takes
// the title page's stream; RTF output only.
struct FixedTitlePage {
    bool division_2 = false;
    std::string_view heading, letter, paragraph;
    float governing_case = 0;
};
void fixed_title_pages(std::string_view destination, const FixedTitlePage& data);

// The MAWP of the tubesheet's plate as built (B_MB0187), both divisions: the
// rating of tubesheet `side` (1 front, 2 rear) on each pressure side, the
// check and load case that govern it and the load cases it covers; nothing
// when the plate was not rated.
void fixed_rating_page(FramePage& page, std::string_view destination, std::int64_t side);
// Whether tubesheet `side` has a rating to show.
bool fixed_rating_shown(std::int64_t side);
