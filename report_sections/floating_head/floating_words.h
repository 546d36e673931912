// The words of the floating-head tubesheet reports (B_TSRUHX, ASME VIII-1
// UHX-14; B_FTSR2, VIII-2 4.18) that the shared frame settles and the page
// stretches read: the tubesheet in hand, the loading-case count, the
// governing and controlling combination, the form count, the case marks,
// the formula texts (or their equation keys with RTF output) and the
// material names. They keep their values from call to call (the rear call
// follows the front call) and start from their load-time values in every
// run (run reset), so a run repeated in one process writes the same pages.
#pragma once

#include <array>
#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

constexpr int kFhCases = 8;  // loading-case columns of the per-case tables
constexpr int kPeTextWidth = 23;  // the formula of Pe, "(Ps-Pt)*(1-rho_seal**2)"

// The five material names, in their order.
namespace fhname {
constexpr int kTubesheet = 1, kTubes = 2, kShell = 3, kChannel = 4, kBand = 5;
}  // namespace fhname

struct FloatingHeadWords {
    FixedText<3> destination;             // handed to every form page
    std::int64_t division = 0;            // ASME division of the report, 1 or 2
    std::int64_t component = 0;           // 11 front (stationary), 12 rear (floating)
    std::int64_t title_flag = 0;          // 1: the title names the tubesheet
    std::int64_t tubesheet = 0;           // component - 10: 1 front, 2 rear
    std::int64_t governing_combination = 0;    // highest combination with a channel stress over its allowable
    std::int64_t form_count = 0;          // forms since the last heading (heading_step, threshold 2)
    std::int64_t metal_data_shown = 0;    // 1: the front tubesheet's report showed the metal-temperature data
    std::array<float, 10> metal_values{};  // what the front tubesheet's temperature page showed
    std::int64_t case_count = 0;          // loading cases shown, 4 or 8
    std::int64_t controlling_combination = 1;  // 1-4
    std::int64_t controlling_column = 1;  // Division 2: controlling loading case, 1-8
    float controlling_ps = 0;             // Division 2: Ps and Pt of the controlling case
    float controlling_pt = 0;
    std::int64_t radial_option = 0;       // input item 1610; 2: radial expansion terms
    std::int64_t front_head_page = 0;     // Division 1: the front-head page of a type-25 head
    float front_head_33 = 0;              // Division 2: 1.0 with a front head of type 33, else 0.0
    float front_head_33_factor = 1;       // 2.0 with that head, else 1.0
    std::int64_t layout_text = 0;         // B_BVOD text of the layout pattern, 27 or 28
    float constant_a = 0;                 // Division 1: 3.0 fixed, else 4.0
    float constant_b = 0;                 // 13.7 fixed, else 14.8 (the UHX paragraph shown)
    float layout_area = 0;                // Ap, area inside the tube-layout perimeter
    float layout_length = 0;              // Cp, that perimeter
    float layout_dl = 0;                  // DL
    float shear_diameter = 0;             // Do, or DL with input item 89 = 2
    std::int64_t joint_second_counter = 0;  // this report's heading counter of B_MB0157
    Array1<FixedText<3>, kFhCases> case_marks;  // "***" on the governing case, else blank
    FixedText<24> title;                  // the tubesheet's name, or the general title
    // Formula texts, or their equation keys with RTF output.
    FixedText<18> groove_text;            // Division 1: h'g
    FixedText<14> allowable_text;         // allowable of the tubesheet bending stress
    FixedText<16> figure_text;            // the figure of the configuration, "Fig. UHX-14.2(a)"
    FixedText<kPeTextWidth> pe_texts[3];  // the three forms of Pe
    FixedText<kPeTextWidth> pe_text;      // the form the rear head type selects
    FixedText<24> t_prime_text;           // T' of the configuration
    FixedText<14> dc_text;                // Division 2: Dc/2 or its replacement
    FixedText<14> ds_text;                // Division 2: Ds/2 or its replacement
    FixedText<60> names[5];               // material names, fhname order
    FixedText<14> diameter_text;          // gamma-b: the diameter difference over Do
    FixedText<3> equation_number;         // Division 2: the 4.18 equation of the value last printed
};
extern FloatingHeadWords FLOATING_HEAD_WORDS;
