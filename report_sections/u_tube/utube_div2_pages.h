// The page stretches of the Division 2 U-tube tubesheet report (B_UTSR2)
// that follow the groove-depth page, in the order the report writes them.
// Each reads the words its entry settled (UTUBE_DIV2_WORDS) and the
// analysis's UTUBE_DATA, and keeps the page-pair rhythm of
// UTUBE_DIV2_WORDS.page_counter: one page step follows each page up to the
// shell and channel coefficients, and from the F page on each page step
// comes before its page, whether a page follows it or not.
#pragma once

// Diameter ratios and Mts, effective elastic constants, the shell and
// channel coefficients (letters other than d), then the coefficient F and
// the moment M* of the letter (B_RL0105 to B_RL0116).
void ut2_coefficient_pages();
// Moments, tubesheet bending and shear stresses, shell and channel
// stresses with their findings and check pages, the loading-case table of
// letter d (B_RL0118 to B_RL0127).
void ut2_stress_pages();
// Loading-case tables, flanged-extension and flat-plate pages, after which
// the call returns.
void ut2_closing_pages();

class FramePage;
// The rows of the loading-case tables, one column per loading case (a dash
// outside case 3 of a design for the pressure difference), shared by the
// integral letters' tables (B_RL0128, B_RL0131) and the one table of letter
// d (B_RL0127): the unit's name, letter and governing case with Ps', Pt' and
// Mts; then W*, the moments, and the tubesheet's bending and shear.
void ut2_pressure_rows(FramePage& page);
void ut2_tubesheet_rows(FramePage& page);
