// The page stretches of the Division 1 fixed-tubesheet report (B_FXTSR1), in
// the order the report writes them. Each reads the words its entry settled
// (FIXED_DIV1_WORDS) and the tubesheet's section in COMPONENT_WORKAREA, and
// composes its pages in the page-pair rhythm of FIXED_DIV1_WORDS.page_counter.
#pragma once

#include <string>

#include "report_sections/frame/elastic_plastic_pass.h"

// Data pages of the tubesheet, shell, channel and tubes.
void fx_data_pages();
// Attachment dimensions, the conical-channel check, the applicability of a
// two-diameter shell, and the ligament-efficiency warning.
void fx_applicability_pages();
// Calculation pages of the controlling load case: geometry to tube stresses,
// then joint load to channel, ended by a component break.
void fx_calculation_pages_first();
void fx_calculation_pages_second();
// Load-case summary pages, in three groups.
void fx_closing_pages_first();
void fx_closing_pages_second();
void fx_closing_pages_third();
// Nozzle-position, tubesheet metal-temperature and untubed-segment pages.
void fx_position_pages();
// The per-case result arrays sent to the host (front tubesheet only).
void fx_result_arrays();
// The user load-case pages (`pages` true) and the minimum-thickness results.
void fx_user_case_pages(bool pages);

// The note line naming the pass of the printed values for a design case
// the elastic-plastic recheck repeated (a blank when none was).
std::string fx_pass_note(PassValues values);
// The same for the calculation pages of the controlling case row `row`.
std::string fx_case_pass_note(PassValues values, std::int64_t row);

// The page-pair rule before a page: a heading before every second page.
void fx_page_step();
// Its variant of the later closing pages: a heading before every third page.
void fx_page_step_third();
