// The words of the Division 1 fixed-tubesheet report (B_FXTSR1) that its
// entry settles and its page stretches share: the tubesheet and side, the
// result set printed, the governing row and column, the formula texts (or
// their equation keys), the material names, the governing marks and the
// page-pair counter. They keep their values from call to call and start
// from their load-time values in every run (run reset), so a run repeated
// in one process writes the same pages.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

constexpr int kFxCaseRows = 13;   // case rows of the per-case tables
constexpr int kFxMarkKinds = 4;

// Columns of the governing marks.
namespace fxmark {
constexpr int kThickness = 1;     // required thickness (set by the closing pages)
constexpr int kTube = 2;          // tube stress
constexpr int kChannel = 3;       // channel stress
constexpr int kShell = 4;         // shell stress
}  // namespace fxmark

// The six material names, in their order.
namespace fxname {
constexpr int kTubesheet = 1, kCladding = 2, kTubes = 3, kShell = 4, kChannel = 5, kBand = 6;
}  // namespace fxname

// The four material blocks of the data pages, for their property temperatures.
namespace fxtemp {
constexpr int kTubesheet = 1, kTubes = 2, kShell = 3, kChannel = 4;
}  // namespace fxtemp

struct FixedDiv1Words {
    FixedText<3> destination;             // handed to every form page
    std::int64_t tubesheet = 0;           // component 11 or 12
    std::int64_t differs = 0;             // 1: the rear tubesheet differs from the front
    std::int64_t side = 0;                // 1 front (11), 2 rear (12)
    std::int64_t material_index = 0;      // 15 or 16: the component of the cladding
    FixedText<24> heading;                // the tubesheet's name, or the title of both
    std::int64_t two_diameter_shell = 0;  // fixed unit with shell type 60
    std::int64_t front_cone = 0;          // configuration a, front head 25 without material
    std::int64_t rear_cone = 0;           // configuration a, rear head 25 without material
    Array1<float, kFxCaseRows> case_number;  // number of each case row within its group
    std::int64_t closing_rows = 0;        // case rows the closing pages print (8)
    std::int64_t case_rows = 0;           // case rows of the per-case tables (13)
    float display_factor = 0;             // case pressures x 1, 10 or 100 on the closing pages
    std::int64_t paragraph = 0;           // 3 (fixed) or 4
    float paragraph_number = 0;           // 13.7 (fixed) or 14.8
    float user_cases = 0;                 // input item 1661
    std::int64_t method = 0;              // input item 1377
    std::int64_t radial_option = 0;       // input item 1610; 2: radial expansion terms
    std::int64_t result_set_word = 0;     // the set the analysis stored last for the tubesheet
    std::int64_t result_set = 0;          // 1 corroded, 2 uncorroded
    std::int64_t section_stored = 0;      // 1 when the result set's section was stored
    std::int64_t column = 0;              // governing column 1-4
    float governing_row = 0;              // governing case row
    float layout_area = 0;                // AL, tube-layout area
    float layout_length = 0;              // CL, tube-layout perimeter
    float layout_dl = 0;                  // DL
    float limit_diameter = 0;             // Do, or DL (input item 89 = 2)
    std::int64_t pattern_entry = 0;       // 24-character vocabulary text of the pattern, 27 or 28
    FixedText<1> config_letter;           // "a" to "d"
    std::int64_t gasketed_channel = 0;    // configurations b, c, d
    std::int64_t page_counter = 0;        // page-pair counter (heading_step)
    std::int64_t two_diameter_page = 0;   // 1 when the two-diameter applicability page was written
    std::int64_t elastic_plastic = 0;     // 1 when the recheck changed a modulus of cases 1-3 (first closing pages)
    // Formula texts, or their equation keys with RTF output.
    FixedText<18> groove_text;            // h'g
    FixedText<30> channel_delta_text;     // delta-c
    FixedText<30> shell_delta_text;       // delta-s
    FixedText<56> shell_pressure_text;    // shell-side pressure term
    FixedText<14> allowable_text;         // allowable of the tubesheet stress
    FixedText<14> shell_allowable_text;   // allowable of the shell stress (set by its page)
    FixedText<14> channel_allowable_text; // allowable of the channel stress (set by its page)
    FixedText<24> mean_temperature_text;  // T*
    FixedText<14> gamma_b_text;           // gamma-b
    FixedText<50> gamma_text_first;       // gamma, or its first half for a two-diameter shell
    FixedText<46> gamma_text_second;      // its second half (blank for one diameter)
    FixedText<40> pe_text;                // Pe
    FixedText<4> sketch_letter;           // attachment sketch, "a)" to "l)"
    FixedText<60> names[6];               // material names, fxname order
    FixedText<3> marks[kFxMarkKinds][kFxCaseRows];  // governing marks ("***" or blank)
    // Set by the data pages, kept until they set them again: the temperature
    // at which each block's properties stand (fxtemp order), the tubesheet
    // diameter shown beside both conditions, the cladding's share of the
    // tubesheet's allowable stress.
    Array1<float, 4> property_temperature;
    float shown_diameter = 0;
    float cladding_ratio = 0;

    std::string_view name(int which) const { return names[which - 1].view(); }
    FixedText<3>& mark(int kind, int row) { return marks[kind - 1][row - 1]; }
    const FixedText<3>& mark(int kind, int row) const { return marks[kind - 1][row - 1]; }
};
extern FixedDiv1Words FIXED_DIV1_WORDS;
