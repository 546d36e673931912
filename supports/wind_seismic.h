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
//   store_block_words             the words of blocks 1 and 2
//   support_shares                3. the share of each support (leg_reactions,
//                                    two_saddle_reactions)
//   national_building_code_loads  4. the National Building Code variant
//   flange_redesign               the body flanges designed again
#pragma once

void B_WINDQU(float& support_offset, float& again);
