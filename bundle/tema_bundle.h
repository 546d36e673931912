// B_STEMA: the TEMA rules that fix the parts of a tube bundle the user does
// not size: the diametral clearance between shell and baffles, the tie rods,
// the baffle thickness for the baffle spacing and the outer tube limit (OTL)
// for the kind of rear head.
//
// Its steps, in order, each a function of tema_bundle.cpp:
//   stema_basis             2. bores, heavier class, metric rule, floating-head
//                              and channel clearances, rear-head class
//   lantern_ring            3. lantern-ring width and bore Dp (codes 40-49)
//   baffle_clearance_for    4. diametral baffle clearance (TEMA RCB-4.3)
//   tie_rods                5. tie-rod diameter and number (TEMA CB/R-4.71)
//   baffle_thickness_for    6. baffle thickness (TEMA CB/R-4.41)
//   check_design_pressure   8. the 300 psi note
//   shell_side_limit        9. the outer tube limit by the rear head; the
//                              channel's limit governs where smaller
#pragma once

#include "bundle/bundle_defaults.h"

// The inputs of one B_STEMA call: lengths in the run's unit, the two design
// pressures as RUN_CONTROL holds them. Members marked "traced" are only
// listed in the detail trace (area STEM), in their place among the 52 words
// of the call: words 1-22 are the members up to baffle_spacing in order,
// 23-49 the result words 1-27, 50-52 closing_traced (word 5 is ring_bore).
struct StemaInput {
    float shell_wall = 0, head_wall = 0;  // the shell cylinder; the head cylinder of smaller bore
    float shell_od = 0, head_od = 0;
    float mode = 0;                       // any value other than 4 enables message 225
    float rear_head_code = 0;             // ZTYP(comp::kRearHeadCylinder); the class is code / 10 truncated
                                          // (42 and 43 are classes 10 and 11)
    float keep_ring_bore = 0;             // codes 40-49: above 0, ring_bore is the caller's and is not computed
    float tube_side_pressure = 0;
    float tube_side_traced[3] = {};       // traced: words 10-12
    float shell_side_pressure = 0;
    float shell_side_traced[3] = {};      // traced: words 14-16
    float tema_class = 0;                 // 1 B, 2 C, 3 R, 4 no TEMA class
    float channel_switch = 0;             // above 0: 1/2 in channel clearance, below 0: 1/4 in
    float joint_width = 0;                // radial width g of the floating-head joint
    float bolt_diameter = 0;              // floating-head bolt (codes 60-69)
    float traced_21 = 0;                  // traced: word 21
    float baffle_spacing = 0;
    float closing_traced[3] = {};         // traced: words 50-52
};

// The result words of B_STEMA (1-27 of the caller's TEMA result block),
// cleared by the caller before the call; a word that a rule does not fill
// keeps what it held. Words 1-4, 6, 7 and 23 are only traced.
namespace stw {
constexpr int kCount = 27;
constexpr int kRingWidth = 5;             // in/out: lantern-ring width w (codes 40-49)
constexpr int kTwiceRingWidth = 8;
constexpr int kRingBore = 9;              // the lantern-ring bore Dp computed
constexpr int kBaffleClearance = 10;      // diametral shell-to-baffle clearance
constexpr int kQuarterInch = 11;
constexpr int kShellId = 12;
constexpr int kChannelId = 13;
constexpr int kRingAllowance = 14;
constexpr int kHeadAllowance = 15;
constexpr int kFloatingHeadOtl = 16;
constexpr int kHeadClearance = 17;
constexpr int kLanternRingAllowance = 18;
constexpr int kOuterTubeLimit = 19;       // the OTL; the channel's limit where smaller
constexpr int kOtlShell = 20;
constexpr int kOtlChannel = 21;
constexpr int kChannelClearance = 22;
constexpr int kBaffleThickness = 24;      // before rounding
constexpr int kTieRodDiameter = 25;       // in/out: a value above 0 stands
constexpr int kTieRodCount = 26;          // in/out: a value above 0 stands
constexpr int kBundleAllowance = 27;
}  // namespace stw

// In/out: ring_bore (Dp, codes 40-49) and the result words. Messages 225 (a
// design pressure above 300 psi), 240 and 210 (a floating-head bolt outside
// 0.5 .. 4.1 in). Writes array 26 of component 39: the heaviest baffle of the
// shell's column of the inch thickness table.
void B_STEMA(const StemaInput& in, float& ring_bore, TemaResultWords& words);
