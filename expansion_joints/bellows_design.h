// Design of a bellows expansion joint by ASME Section VIII Division 1
// Appendix 26: unreinforced U-shaped (joint type 3), reinforced U-shaped (4)
// and toroidal (6) bellows, always component 117.
#pragma once

#include <cstdint>

#include "services/message_recorder.h"

// Warning: the bellows still fails at its largest ply thickness.
constexpr std::int64_t kBellowsFailedAtMaxPly = msg::kBellowsFailedAtMaxPly;

constexpr int kToroidalCollarSteps = 50;
constexpr int kBellowsPassLimit = 5000;

// B_BELLEJ: designs the bellows (or only assesses it when the thickness is
// fixed by `given_thickness` or ZDIMC(comp::kExpansionJoint)), records it on component 117 and
// stores its working values as section 118. Lengths in the run's unit,
// stresses in the run's stress unit, the temperature in F or C.
//
//  1 temperature             T
//  2 material                bellows material
//  3 member_material         reinforcing member (types 4, 6); 1176 when not positive
//  4 diameter                shell or nozzle outside diameter D
//  5 wall                    wall thickness ts of D
//  6 given_thickness         positive: the thickness is fixed
//  7 pressure                design pressure; not positive: the shell-side one
//  8 height                  convolution height w (in/out; not positive: default)
//  9 pitch                   q (not positive: default)
// 10 mean_radius             r (not positive: 3 t)
// 11 member_radius           rr of the reinforcing member
// 12 movement                total axial movement
// 13 plies                   n (in/out; 1 when not positive)
// 14, 15 rate1, rate2        spring rates returned
// 16, 17 given_rate1, 2      spring rates given by the user (when the first is positive)
// 18 convolutions            N (not positive: 2)
// 19 joint_type              3, 4 or 6 (in/out: the type switch)
// 20 joint_diameter          Dj returned
// 21 height_out              final convolution height
// 22 outside_diameter        OD (not positive: ZOD(comp::kExpansionJoint))
// 23 given_allowable         S (not positive: from the material)
// 24, 25 crest/root_radius   ric, rir (not positive: r)
// 26 tangent_length          Lt, used when input item 195 is specified
// 27 collar_thickness        tc (in/out: defaulted and grown)
// 28 collar_length           Lc
// 29 form                    2 annealed, else as formed
// 30 collar_material         (in/out; 1176 when not positive for type 6)
// 31 toroidal_radius         rt (not positive: 1.375 in, 35 mm)
// 32 collar_span             Ltc of type 6
// 33 mean_diameter           Dm (not positive: computed)
// 34 inside_diameter         Db (not positive: D - 2 ts)
// 35 inner_radius            returns q/4
// 36 corrosion               corrosion allowance of ts
// 37 stress_length           Ld of types 4 and 6 (not positive: Lt + q/2)
//
// The steps, in order (the numbers are those of the step comments in
// bellows_design.cpp):
//   1-7    start_words        shell words, plies, cleared words, unit
//                             constants, Lt, the specified cycles
//   8-14   material_values    S, MAWP, Eb, Ebo, Sy, nu, the member and collar
//   15-17  (B_BELLEJ)         w, rt, whether the thickness is fixed
//   18     start_ply          the start ply thickness
//   19-31  design_plies       geometry (bellows_geometry, 19-27) after every
//                             thickness step, then passes (run_pass, 28-30:
//                             rr, the collar, bellows_analysis_pass), thicker
//                             plies and added convolutions for fatigue (31)
//   32     switch_type        unreinforced to reinforced to toroidal: again
//                             from step 1
//   33     record_results     component 117 and the section's words
//   34     (B_BELLEJ)         toroidal collar growth: again from step 18
//   35-36  store_section      section 118; the material's temperature limit
void B_BELLEJ(const float& temperature, const float& material, float& member_material, const float& diameter,
              const float& wall, const float& given_thickness, const float& pressure, float& height,
              const float& pitch, const float& mean_radius, const float& member_radius, const float& movement,
              float& plies, float& rate1, float& rate2, const float& given_rate1, const float& given_rate2,
              const float& convolutions, float& joint_type, float& joint_diameter, float& height_out,
              const float& outside_diameter, const float& given_allowable, const float& crest_radius,
              const float& root_radius, const float& tangent_length, float& collar_thickness,
              const float& collar_length, const float& form, float& collar_material, const float& toroidal_radius,
              const float& collar_span, const float& mean_diameter, const float& inside_diameter,
              float& inner_radius, const float& corrosion, const float& stress_length);
