// The words of the Division 1 U-tube tubesheet report (B_UTSR1) that its
// entry settles and its page stretches share: the printed condition and
// pressure combination, pressure marks, the configuration letter and figure,
// formula texts (or their equation keys), material names, the sketch label
// and the two page counters. They keep their values from call to call (the
// letter, the marks and the sketch label stay when a code is out of range;
// the joint-page counter runs on over the calls of a run) and start from
// their load-time values in every run (run reset), so a run repeated in one
// process writes the same pages.
#pragma once

#include <cstdint>

#include "common/fixed_text.h"

struct UtubeDiv1Words {
    FixedText<3> destination;            // handed to every form page
    std::int64_t selector = 0;           // 1 or 2 when both conditions are printed, else 11
    std::int64_t form_counter = 0;       // counted forms since the last heading; 0 at every entry
    std::int64_t joint_counter = 0;      // counted before the weld page; never reset at entry
    std::int64_t condition = 1;          // c: 1 corroded, 2 uncorroded
    std::int64_t combination = 1;        // j: 1 (Ps, Pt), 2 (Ps, Pt,min), 3 (Ps,min, Pt), 4 (Ps,min, Pt,min)
    std::int64_t closure = 0;            // 1: integral channel closed by a cone of type 25 without material
    std::int64_t differential = 0;       // input item 101; 2: designed for the pressure difference
    FixedText<4> marks;                  // before Ps, Pt, Ps,min, Pt,min
    FixedText<3> letter;                 // "(a)", "(b)", "(d)" or "(e)"; kept when the code is out of range
    FixedText<8> figure;                 // "UHX-11.3" (triangular) or "UHX-11.4"
    FixedText<4> sketch_label;           // attachment sketch "a)" to "l)" (B_SKLTR)
    FixedText<14> bolt_text[2];          // names of the shell-side and channel-side flange loads
    FixedText<28> groove_text;           // h'g
    FixedText<27> channel_delta_text;    // delta-c (printed by the stress pages)
    FixedText<14> rho_s_text;
    FixedText<14> rho_c_text;
    FixedText<37> f_text;                // F
    FixedText<48> m_star_text;           // M*
    FixedText<65> tubesheet_name;
    FixedText<60> tube_name;
    FixedText<60> shell_name;
    FixedText<60> channel_name;
    float lookup_temperature = 0;        // the names' look-up temperature, as the look-up leaves it
    float clad = 0;                      // ZTKS(comp::kFrontCladding)
    float thickness_with_clad = 0;       // ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontCladding)
};
extern UtubeDiv1Words UTUBE_DIV1_WORDS;

// The page-pair rule after a counted form: a heading after every second one.
void ut1_page_step();
