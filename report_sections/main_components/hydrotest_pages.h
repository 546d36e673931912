// The pressure-test pages of the section "DetMAWP-MDMT-HY".
//
// B_OHYDRO: reloads the test summary (section 198), hands the governing
// component, material, test pressure, temperatures, stresses and stress
// ratio of each side to the host ("ArSides", "HTPCompName",
// "HTPCompNameMat", "HTPOut", "HTPDesTemp", "HTPDesStress", "HTPTestTemp",
// "HTPTestStress", "HTPStressRatio"), records warning 930 when the shell-side
// test pressure exceeds the limit of slot 30, writes the material table
// (B_MATTAB) and, when input item 118 or 1677 is 2, the pressure-summary page
// "B_MA0004". destination: the 3-character destination code ("DO ").
//
// B_MATTAB: the material table of the pressure test, one row per component
// with a material and an allowable stress at design temperature (tubesheets
// 11 and 12 followed by a row of their tube-side slot 124 / 125), 15 rows a
// page ("B_MA0113", then "B_MA0115"), and the page of the bolting groups
// 101-106 and 131-140 ("B_MA0114"). Reads the test factor and the test
// pressures from section 198 as B_OHYDRO left it in COMPONENT_WORKAREA; sets
// COMPONENT_SIDE of 11-14 to the shell side and of 124, 125 to the tube side.
#pragma once

#include <string_view>

void B_OHYDRO(std::string_view destination);
void B_MATTAB(std::string_view destination);
