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
// The call holds the caller's words by reference (the in/out ones are
// written back), in the engine's order.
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
struct BellowsCall {
    const float& temperature;               // T
    const float& material;                  // bellows material
    float& member_material;                 // reinforcing member (types 4, 6); 1176 when not positive
    const float& diameter;                  // shell or nozzle outside diameter D
    const float& wall;                      // wall thickness ts of D
    const float& given_thickness;           // positive: the thickness is fixed
    const float& pressure;                  // design pressure; not positive: the shell-side one
    float& height;                          // convolution height w (in/out; not positive: default)
    const float& pitch;                     // q (not positive: default)
    const float& mean_radius;               // r (not positive: 3 t)
    const float& member_radius;             // rr of the reinforcing member
    const float& movement;                  // total axial movement
    float& plies;                           // n (in/out; 1 when not positive)
    float& rate1;                           // spring rates returned
    float& rate2;
    const float& given_rate1;               // spring rates given by the user (when the first is positive)
    const float& given_rate2;
    const float& convolutions;              // N (not positive: 2)
    float& joint_type;                      // 3, 4 or 6 (in/out: the type switch)
    float& joint_diameter;                  // Dj returned
    float& height_out;                      // final convolution height
    const float& outside_diameter;          // OD (not positive: ZOD(comp::kExpansionJoint))
    const float& given_allowable;           // S (not positive: from the material)
    const float& crest_radius;              // ric (not positive: r)
    const float& root_radius;               // rir (not positive: r)
    const float& tangent_length;            // Lt, used when input item 195 is specified
    float& collar_thickness;                // tc (in/out: defaulted and grown)
    const float& collar_length;             // Lc
    const float& form;                      // 2 annealed, else as formed
    float& collar_material;                 // (in/out; 1176 when not positive for type 6)
    const float& toroidal_radius;           // rt (not positive: 1.375 in, 35 mm)
    const float& collar_span;               // Ltc of type 6
    const float& mean_diameter;             // Dm (not positive: computed)
    const float& inside_diameter;           // Db (not positive: D - 2 ts)
    float& inner_radius;                    // returns q/4
    const float& corrosion;                 // corrosion allowance of ts
    const float& stress_length;             // Ld of types 4 and 6 (not positive: Lt + q/2)
};
void B_BELLEJ(const BellowsCall& a);
