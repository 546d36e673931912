// The page stretches of the Division 2 fixed-tubesheet report (B_FXTSR2), in
// the order the report writes them. Each reads the words its entry settled
// (FIXED_DIV2_WORDS) and the tubesheet's section in COMPONENT_WORKAREA, and
// composes its pages in the page-pair rhythm of FIXED_DIV2_WORDS.page_counter.
#pragma once

#include <string>

#include "report_sections/frame/elastic_plastic_pass.h"

#include <cstdint>
#include <string_view>

// Design data: materials and properties, dimensions, tubes and pressures.
void fd2_data_pages();
// Attachment dimensions, the applicability of a two-diameter shell and the
// ligament-efficiency warning; the heading of the calculation pages after it.
void fd2_applicability_pages();
// Calculation pages of the governing case, in the order of 4.18: effective
// dimensions, stiffnesses and the shell and channel coefficients.
void fd2_dimension_pages();
// Effective elastic constants, plate functions, thermal expansion, rotation
// and the effective pressure.
void fd2_pressure_pages();
// Tubesheet bending and shear stresses and the tube stresses.
void fd2_stress_pages();
// Joint load, tube buckling and the shell and channel stresses, ended by a
// component break.
void fd2_joint_shell_pages();
// Load-case summary, stress summary and the tube, deflection and buckling
// summaries.
void fd2_summary_pages();
// Shell axial stress, expansion joint, shell band, elastic-plastic data,
// per-case loads and pressures, load-case stresses.
void fd2_closing_pages();
// Tube-to-tubesheet joint, flanged-extension, metal-temperature and
// untubed-region pages.
void fd2_joint_plate_pages();
// The per-case result arrays sent to the host (front tubesheet only).
void fd2_result_arrays();
// The pages of the user-defined load cases.
void fd2_user_case_pages();
// The largest required thicknesses for bending and for shear over every
// case, sent to the host at the end of every call.
void fd2_thickness_results();

// The tube buckling summary, the last of the per-case pages: written by the
// closing pages after the moment pages, before the pages that follow it with
// a heading before every third page.
void fd2_buckling_summary_page();
// The governing-case key rule of the calculation pages: the first position
// of the largest required thickness, bending or shear, over the positions of
// the pass, side and data set printed (0 when none is above 0), as the entry
// found it; a position above 4 (an operating or further case) takes the
// second key of a page pair, any other the first.
std::int64_t fd2_key_position();
std::string_view fd2_governing_key(std::string_view design_key, std::string_view operating_key);

// The temperature the tubesheet's properties stand at: the operating one
// in the operating cases (positions above 3), the design one otherwise or
// where item 156 = 2 keeps the design temperatures.
float fd2_tubesheet_property_temperature();

// A cone welded to the tubesheet on the printed side (a head of type 25
// without a material of its own there): the analysis forms its channel
// coefficients, omega-c and channel stresses by the cone's forms.
bool fd2_conical_channel();

// A value of the governing case's elastic pass from result table `n` (the
// record's value where the tables hold none of that case).
float fd2_elastic_value(int n, float record_value);

// The note line naming the pass of the printed values for a design case
// the elastic-plastic recheck repeated (a blank when none was).
std::string fd2_pass_note(PassValues values);
