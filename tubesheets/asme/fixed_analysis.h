// B_UHXFIX: the ASME analysis of one fixed tubesheet (VIII-1 UHX-13; a
// Division 2 run, 4.18, takes the same path). Lengths in the run's length
// unit, pressures and stresses in its stress unit, temperatures in its
// degrees. Arguments in their order (all by reference):
//   ds, shell_thk, shell_mat        shell inside diameter, thickness, material
//   dc, channel_thk, channel_mat    the same of the channel; channel_thk is
//                                   raised when the channel is designed (out)
//   gc                              channel gasket diameter
//   layout, dt, tt                  tube layout code, tube outside diameter, wall
//   unused11, unused12              accepted, not read
//   pitch, ntubes, tube_mat, ts_mat
//   flange_load                     flange load of the side
//   bolt_circle                     three words; the first is the bolt circle
//   config                          UHX configuration 1..4 (a..d)
//   ts_temp, shell_temp, tube_temp  design temperatures
//   passes, lane_code               tube passes; pass-lane code (overwritten)
//   unused25
//   user_thk                        given tubesheet thickness (<= 0: design it)
//   unused27 .. unused31
//   do_limit                        outer tube limit diameter
//   unused33
//   r1w14, kj, tube_len             record value, joint axial stiffness, tube length
//   alpha_s, alpha_t                shell and tube expansion coefficients (10^-6)
//   temp_a, temp_b                  two temperature values of the caller
//   unused41
//   thk_factor                      bound factor of the designed thickness
//   out                             thickness of the last evaluated case (out)
//   r1w46                           record value
//   comp_no                         11 front, 12 rear
//   extra_run                       0 main analysis, 1 an allowable-pressure run
//   handle                          set to null
//   tube_temp_user                  tube design temperature (<= 0: the larger side)
//   unused49, unused50
// Sets UHX_FAILED (array 16 slot 46) when the analysis gives up: the
// designed thickness passed its limit and no restart is allowed (message
// 786, an error when the calculation will not restart, else a note).
#pragma once

#include <cstdint>

void B_UHXFIX(const float& ds, const float& shell_thk, const float& shell_mat, const float& dc, float& channel_thk,
              const float& channel_mat, const float& gc, const float& layout, const float& dt, const float& tt,
              const float& unused11, const float& unused12, const float& pitch, const float& ntubes,
              const float& tube_mat, const float& ts_mat, const float& flange_load, const float* bolt_circle,
              const float& config, const float& ts_temp, const float& shell_temp, const float& tube_temp,
              const float& passes, float& lane_code, const float& unused25, const float& user_thk,
              const float& unused27, const float& unused28, const float& unused29, const float& unused30,
              const float& unused31, const float& do_limit, const float& unused33, const float& r1w14,
              const float& kj, const float& tube_len, const float& alpha_s, const float& alpha_t,
              const float& temp_a, const float& temp_b, const float& unused41, const float& thk_factor, float& out,
              const float& r1w46, const float& comp_no, const std::int64_t& extra_run, void*& handle,
              const float& tube_temp_user, const float& unused49, const float& unused50);
