// B_WINDQU: the wind and seismic loads of the vessel (ASCE 7-05, with the
// Uniform Building Code base shear for the report and the National Building
// Code variant when its factors are given) and the share each support
// carries. Writes the moments and design loads into slots 122, 128 and 129
// of COMPONENT_MASTER, stored section 129 (common/wind_seismic_section.h)
// and the result keys "WindSeismicLoad", "WindLoad", "SeismicLoad" and
// "WindSeismicLoad-NBC".
//
// support_offset (in and out): the calculation driver's word that the
// vertical-support loop compares (a vertical vessel with supports sets it);
// again (out): 1 when the body flanges are to be designed again with these
// loads, else 0.
//
// Its blocks, in order, each a function of wind_seismic.cpp:
//   wind_block                    1. wind, ASCE 7-05 6.5.10, Exposure C
//   seismic_block                 2. seismic, ASCE 7-05 chapters 11, 13, 15
//                                    (asce_site_coefficient, asce_component_force)
//   store_block_words             the words of blocks 1 and 2
//   support_shares                3. the share of each support (leg_reactions,
//                                    two_saddle_reactions)
//   national_building_code_loads  4. the National Building Code variant
//   flange_redesign               the body flanges designed again
#pragma once

void B_WINDQU(float& support_offset, float& again);

// ASCE 7-05 Tables 11.4-1 (Fa on Ss = 0.25 .. 1.25, long_period false) and
// 11.4-2 (Fv on S1 = 0.1 .. 0.5, long_period true) by site class 1..6 (A..F);
// classes 1 (A) and 2 (B) are constant, classes 5 and 6 take the class E
// row; between grid points by straight lines, beyond them the end value.
float asce_site_coefficient(bool long_period, int site_class, float s);

// ASCE 7-05 eqs. 13.3-1 to 13.3-3: the component force
// Fp = 0.4 ap SDS W (1 + 2 z/h) / (Rp / Ip), held between 0.3 SDS Ip W and
// 1.6 SDS Ip W (response Rp, ie Ip).
struct ComponentForce {
    float formula = 0, upper = 0, lower = 0, fp = 0;
};
ComponentForce asce_component_force(float ap, float sds, float weight, float z_over_h, float response, float ie);
