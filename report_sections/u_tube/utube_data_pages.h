// The data pages of the U-tube tubesheet reports of both ASME divisions:
// design data and the dimensions of shell, channel and tubesheet. One
// description each, the division's differences passed as data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"

class FramePage;

// What a report gives its design-data page; the values are the analysis's
// (UTUBE_DATA).
struct UtubeDesignDataPage {
    bool division_2 = false;
    std::string_view component_name;
    std::string_view code_title;  // Division 2: the title of the code class
    std::string_view letter;      // the configuration: "(a)" in Division 1, "a" in Division 2
    float governing_case = 0.0f;  // Division 2: the governing loading case
    std::string_view tubesheet, tube, shell, channel;  // material names
    bool differential = false;    // designed for the pressure difference: its note
    std::string_view marks[4];    // beside Ps, Pt, Ps,min, Pt,min
};

// "B_MB0122" (Division 1) or "B_RL0099" (Division 2): names, materials,
// design and minimum pressures, temperatures, allowable stresses, moduli and
// Poisson's ratios. The Division 2 page gives the stresses one decimal more.
void utube_design_data_page(std::string_view destination, const UtubeDesignDataPage& data);

// "B_MB0015" or "B_RL0100": the corroded shell and channel of a unit with
// both gasketed (configuration d), whatever condition the report prints.
void utube_corroded_dimensions_page(std::string_view destination, bool division_2);

// "B_MB0123" or "B_RL0101": diameters and thicknesses, corroded and
// uncorroded, and the least band lengths. With both result sets printed
// the first line names result set `selector`; `shell_band_length` is the
// least shell band length to show ("-" when not above 0).
void utube_dimensions_page(std::string_view destination, bool division_2, std::int64_t selector,
                           float shell_band_length);

// The tube and tubesheet fields both divisions' tube pages open with
// (B_MB0124, B_RL0102): dt to the channel-side flange load, of printed
// condition `condition`. Division 1 gives the larger gasket diameter where
// Division 2 has the lane length, which the analysis does not keep ("-").
struct UtubeTubeFields {
    bool division_2 = false;
    std::int64_t condition = 1;
    std::string_view groove_text;    // the h'g formula
    std::string_view bolt_texts[2];  // the names of the shell- and channel-side flange loads
};
void utube_tube_fields(FramePage& page, const UtubeTubeFields& fields);

// The h'g formula of both divisions' pages by the grooves (h'g,t, h'g,s)
// and the cladding: both grooves, the tube side only, the shell side only,
// else the tube side's.
std::string utube_groove_formula(float hgt, float hgs, bool clad);
// The names of the shell- and channel-side flange loads: the seating loads
// where item 296 asks for the larger ones, else the operating ones.
void utube_bolt_load_names(FixedText<14> (&names)[2]);
// With RTF output, the sketch of configuration `letter` ('a', 'b', 'd',
// 'e'; any other has none) after the title page, whose stream it takes.
void utube_sketch_page(std::string_view destination, char letter);

// The condition the pages print when one is printed: the one whose
// tubesheet bending stress comes nearest its allowable 2S over the load
// cases the analysis counts (case 3 alone when designed for the pressure
// difference), so that the thickness and stresses shown are those of the
// set that governs the plate; 1 (corroded) on a tie or when none is found.
std::int64_t utube_governing_condition();

// "B_MB0160", both divisions: each side's MAWP of the plate built as the
// rating of the plate built found it (UTUBE_MAWPS): the plate, the load
// cases covered, the design pressures, the MAWPs (and those of the plate new
// at the cold temperature of the test), the least failing
// pressures and the check, load case and condition that fail there, and,
// with `flange_loads` (every configuration but a), how the flange loads
// grow with the pressure. Not shown when the plate was not rated.
bool utube_mawp_page(std::string_view destination, bool flange_loads);
