// The material rows of the data pages of the ASME fixed-tubesheet reports
// (Division 1 and Division 2 alike): tubesheet, shell, tubes and channel,
// each with its name, the temperature its properties stand at and the
// properties as the analysis stored them in its section (read into
// COMPONENT_WORKAREA, words of tubesheets/asme/uhx_fixed_section.h).
#pragma once

#include <string_view>

#include "report_sections/frame/page_frame.h"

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
