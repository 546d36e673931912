#include "supports/saddle_table.h"

#include "common/run_control.h"
#include "services/message_recorder.h"

namespace {

struct Saddle {
    float diameter_up_to;  // largest vessel outside diameter of the row
    float plate_length, bolt_spacing, plate_width, rib_thickness, plate_thickness;
};

// Standard saddle supports of the German-code notation (the system's table,
// mm). Small vessels take one rib and 18.5 mm bolt holes, large vessels two
// ribs and 24 mm holes.
constexpr Saddle kSmall[] = {
    {219, 200, 150, 120, 8, 8},  {273, 240, 190, 120, 8, 8},  {324, 280, 230, 120, 8, 8},
    {356, 300, 250, 120, 8, 8},  {406, 350, 300, 120, 8, 8},  {508, 420, 350, 120, 8, 8},
};
constexpr Saddle kLarge[] = {
    {600, 500, 350, 120, 8, 8},        {700, 600, 450, 120, 8, 8},        {800, 600, 450, 120, 8, 8},
    {900, 750, 600, 120, 8, 8},        {1000, 750, 600, 120, 8, 8},       {1100, 900, 750, 160, 10, 10},
    {1200, 900, 750, 160, 10, 10},     {1400, 1150, 1000, 200, 12, 12},   {1600, 1150, 1000, 200, 12, 12},
    {1800, 1450, 1300, 200, 12, 12},   {2000, 1450, 1300, 200, 12, 12},
};
constexpr float kSmallHoleMm = 18.5f, kLargeHoleMm = 24.0f;
constexpr float kToleranceMm = 1.0f;  // a row serves up to 1 mm above its diameter

}  // namespace

void B_SUPTAB(const float& outside_diameter, float& plate_length, float& bolt_spacing, float& plate_width,
              float& bolt_edge_distance, std::int64_t& ribs, float& rib_thickness, float& bolt_hole_diameter,
              float& plate_thickness) {
    const Saddle* row = nullptr;
    bool large = false;
    for (const Saddle& s : kSmall)
        if (s.diameter_up_to + kToleranceMm >= outside_diameter) {
            row = &s;
            break;
        }
    if (row == nullptr)
        for (const Saddle& s : kLarge)
            if (s.diameter_up_to + kToleranceMm >= outside_diameter) {
                row = &s;
                large = true;
                break;
            }
    if (row == nullptr) {
        // Beyond the table (or no number at all): the largest support, and
        // the user is told to choose one.
        row = &kLarge[sizeof kLarge / sizeof kLarge[0] - 1];
        large = true;
        const float saved = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = 47.0f;
        B_MESSAG(msg::kSaddleBeyondTable, msg::kSuggestion, 1, 4, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        CURRENT_COMPONENT() = saved;
    }
    plate_length = row->plate_length;
    bolt_spacing = row->bolt_spacing;
    plate_width = row->plate_width;
    bolt_edge_distance = row->plate_width / 2.0f;
    ribs = large ? 2 : 1;
    rib_thickness = row->rib_thickness;
    bolt_hole_diameter = large ? kLargeHoleMm : kSmallHoleMm;
    plate_thickness = row->plate_thickness;
}
