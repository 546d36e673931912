// B_FXTSR1: the printed code calculation of one fixed tubesheet by ASME
// Section VIII Division 1, UHX-13, from the analysis stored for it.
//   destination  the form action handed to every page ("DO ")
//   tubesheet    11 or 12
//   differs      1 when the rear tubesheet differs from the front: the
//                headings then name the tubesheet, else the title of both
//
// At entry it settles the words its pages share (FIXED_DIV1_WORDS): the
// result set (with input item 331 = 2 the two calls of a tubesheet print the
// corroded and then the uncorroded set, by the toggle in array 18, element
// 24 of COMPONENT_MASTER; else the set the analysis stored last), reads that
// set's section (15/16 or 120/121) into COMPONENT_WORKAREA and writes the
// governing row (record 2, word 59) and the allowable factor in use (record
// 3, word 4) over it there, the formula texts (equation keys with RTF
// output), the governing marks, the material names, the configuration and
// sketch letters and the page-pair counter. With RTF output it writes the
// title page "B_IM0001" and the configuration's sketch page "B_IM0010" to
// "B_IM0013". Then its page stretches follow in their order
// (fixed_div1_pages.h).
//
// A call whose section was never stored writes no page; it still steps the
// toggle and sends the result arrays (tubesheet 11) and the thickness
// results.
#pragma once

#include <cstdint>
#include <string_view>

void B_FXTSR1(std::string_view destination, std::int64_t tubesheet, std::int64_t differs);
