// The words of the Division 2 U-tube tubesheet report (B_UTSR2) that its
// entry settles and its pages share: governing indices, pressure marks, the
// configuration letter, formula texts (or their equation keys), material
// names, the bending allowable the later pages compare with, and the page
// counters. They keep their values from call to call (the title counter and
// the letter across the two calls of a two-condition report) and start from
// their load-time values in every run (run reset), so a run repeated in one
// process writes the same pages.
#pragma once

#include <cstdint>

#include "common/fixed_text.h"

// Input item 1654 at this value: every case checked against the
// primary-plus-secondary allowables SPS.
constexpr std::int64_t kSpsForEveryCase = 2;

struct UtubeDiv2Words {
    FixedText<3> destination;            // handed to every form page
    std::int64_t component = 0;          // 11: the name and thickness ZTKS(comp::kFrontTubesheet) printed
    std::int64_t elastic_plastic = 0;    // input item 1654; 2: primary-plus-secondary allowables
    std::int64_t differential = 0;       // input item 101; 2: designed for the pressure difference
    std::int64_t page_counter = 0;       // body pages since the last heading
    std::int64_t title_counter = 0;      // entries since the last second heading; never reset at entry
    FixedText<1> marks[4];               // beside Ps, Pt, Ps,min, Pt,min
    float bending_allowable = 0;         // 2S, restored from the analysis's copy
    float clad = 0;                      // ZTKS(comp::kFrontCladding)
    float thickness_with_clad = 0;       // ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontCladding)
    float layout_area = 0;               // array 28 of the tube bundle
    float layout_perimeter = 0;          // array 29 of the tube bundle
    float lane_diameter = 0;             // DL: ZDIMF(comp::kTubes), or input item 1168 when given
    float e_star = 0;                    // E x (E*/E)
    float front_head_flag = 0;           // 1 with front head type 33
    float front_head_factor = 0;         // 2 with front head type 33, else 1
    std::int64_t layout_entry = 0;       // tube-layout name 27 (triangular) or 28
    FixedText<65> tubesheet_name;
    FixedText<60> tube_name;
    FixedText<60> shell_name;
    FixedText<60> channel_name;
    FixedText<14> bolt_text[2];          // names of the shell-side and channel-side flange loads
    FixedText<28> groove_text;           // h'g formula
    char letter = '\0';                  // configuration a, b, d, e; kept when the code is out of range
    FixedText<14> rho_s_text;
    FixedText<14> rho_c_text;
    FixedText<4> sketch_label;           // attachment sketch "a)" to "l)" (B_SKLTR)
    FixedText<3> equation_number;        // set by the ratio and shell-coefficient pages
    std::int64_t condition = 1;          // c*: printed condition
    std::int64_t combination = 1;        // j*: governing pressure combination
    float governing_case = 0;            // i*, as the analysis holds it
    float ps_case = 0;                   // Ps'[c*, j*, i*], taken on the tube page
    float pt_case = 0;                   // Pt'[c*, j*, i*]
    // Taken on the F page and read again by the moment page: i* and the
    // printed condition and combination (c*, j*).
    std::int64_t f_case = 0;
    std::int64_t f_condition = 0;
    std::int64_t f_combination = 0;
};
extern UtubeDiv2Words UTUBE_DIV2_WORDS;

// The page-pair rule of the body pages: a heading before every second page.
void ut2_page_step();
// i* as a load-case index of the per-case arrays (its whole part, held to
// 1..7 so that a block no analysis filled reads case 1).
std::int64_t ut2_load_case();
// Element [c*, j*, i*] of the per-case array that starts at word `first`.
float ut2_at(int first);
