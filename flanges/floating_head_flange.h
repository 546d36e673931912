// B_IFHDES: the bolted joint of the inside floating head (component 18) in
// the German-code notation (AD 2000 B7 bolting, B8 ring with the dished
// head's share): the flange ring of the floating-head cover, its bolting
// (102), the gasket, the dished cover (B_IFHCAL) and, for the kind with a
// backing ring, the backing ring (25). The one method for every design code.
// B_IFHDES runs these steps, in this order (the numbers are those of the step
// comments in floating_head_flange.cpp):
//   1-3    joint_setting          units, defaults (phi, f_s, f_x, bolt kind),
//                                 the kind and its rounding direction
//   4      ifh_flange_room        the largest flange that passes the shell
//   5-6    design_safety          S, or the groups 6 and 10 factors
//   7      joint_strengths        strengths and moduli (component 18)
//   8      requested_bolt_size    q for the bolt table
//   9      gasket_width           b, k1, k0 KD (B_GSKFAC)
//          ifh_bolt_factors       Z, Z', Z of seating (B7)
//   10-21  bolt_search            bolt size and count:
//     12-15  joint_diameters      C, A, D_g, G, B
//     16-19  bolt_count_pass      the cover (B_IFHCAL), holes and
//                                 ifh_hole_factor, ifh_forces,
//                                 ifh_bolt_diameters (with ifh_bolt_allowance)
//   22, 25-26 ring_basis          lever arms, W_h, b_f, S_eff, the allowables
//   23-28  ring_thickness         the ring grows until ring_fails passes (B8)
//   29     backing_ring           h_R of kind 5
//   30     (B_IFHDES)             the ring's final rounding, record 1
#pragma once

#include "common/floating_head_blocks.h"

// Designs the joint from `input` into records 1-3 of COMPONENT_RECORD (the
// stored layout of section 18) and returns the flange outside diameter.
// Pressures arrive in the run's pressure unit and are taken times 10; every
// force divides by 40, 20 or 10, so forces come out in lbf (US customary) or
// newtons. A bolting that no size of the bolt table satisfies keeps the last
// size tried and records message 948 for component 18.
void B_IFHDES(const FloatingHeadInput& input, float& outside_diameter, FloatingHeadCoverResult& cover_result,
              FloatingHeadAuxResult& aux_result);

// The joint values of the floating-head flange as B_IFHDES stores them in
// section 18 (`record` is word 1 of record 1 of that section), for the
// analysis of the floating tubesheet it clamps: the operating bolt load (the
// larger of the tube-side and the shell-side pressure cases), the seating
// force, the gasket's load-reaction diameter G, the bolt circle C and the
// gasket moment arm hG = (C - G)/2. A section never stored reads as zeros.
struct FloatingFlangeJoint {
    float operating = 0, seating = 0, gasket = 0, bolt_circle = 0, lever = 0;
};
FloatingFlangeJoint floating_flange_joint(const float* record);

// The rules below are those of the steps that a hand calculation checks; u is
// millimetres per length unit (25.4 in US customary runs, else 1).

// Step 4: the shell's inside diameter and the largest flange diameter that
// passes it: the clearance 1/4 in (3/8 in above a 24 in shell, 1/2 in above
// 48 in) rounded up to `increment`, D_max = D_i - clearance rounded down.
struct FlangeRoom {
    float inside = 0, largest = 0;
};
FlangeRoom ifh_flange_room(float shell_outside, float shell_thickness, float inch, float increment);

// Bolt factors Z = sqrt(4 S_b / pi) of design, test and seating (AD 2000 B7,
// pi = 3.1416): S_b 1.5 and 1.1 (1.8 and 1.3 for bolt kind 2) on the yield
// strength, or the design factors where strengths are allowable stresses.
struct BoltFactors {
    float design = 0, test = 0, seating = 0;
};
BoltFactors ifh_bolt_factors(float bolt_kind, bool allowable);

// Step 17: the hole factor delta = 1 - 0.001 u B while u B <= 500, else 0.5.
float ifh_hole_factor(float inside_diameter, float u);

// Step 18: the five forces of one pressure case, each rounded up to a whole
// unit: F_D on the area inside B, F_T on the ring B..G, the gasket's operating
// force F_G with its safety 1.2, the radial share F_r of the head's membrane
// force, F_S = F_D + F_T + F_G. `p` is the pressure times 10.
struct IfhForces {
    float D = 0, T = 0, G = 0, r = 0, S = 0;
};
IfhForces ifh_forces(float p, float B, float G, float L, float k1);

// Bolt allowance c5 (AD 2000 B7): 3 mm up to 20 mm, 1 mm from 50 mm, linear
// between; none for bolt kind 1 or less. In and out in the run's length unit.
float ifh_bolt_allowance(float required, float u, float bolt_kind);

// Step 19: required bolt diameters Z sqrt(F / (K n)) of the concave and convex
// cases (with c5), the test case and seating.
struct IfhBoltDiameters {
    float concave = 0, convex = 0, test = 0, seating = 0, c5_concave = 0, c5_convex = 0;
};
IfhBoltDiameters ifh_bolt_diameters(const BoltFactors& Z, float K_b, float K_b20, float K_bx, float n,
                                    float concave_sum, float convex_sum, float test_sum, float seating, float u,
                                    float bolt_kind);

// Words of section 18 as the floating-head design stores them and the
// floating-head flange pages read them back: word 100 (r - 1) + w is word w
// of record r. The backing ring is component 18, the further ring of one
// arrangement component 25. Pressures at ten times the stress unit.
namespace fhf {
constexpr int kBackingRingThickness = 5;   // h_R, rounded; 0 for the pull-through kind
constexpr int kBoltCircleFinal = 7;        // C as designed
constexpr int kGasketOutside = 8;          // D_g
constexpr int kBoltCount = 9;
constexpr int kBoltDiameter = 10;          // nominal
constexpr int kGasketWidth = 11;
constexpr int kRingAllowable = 13;         // K of the flange ring, design temperature
constexpr int kRingAllowableAmbient = 15;
constexpr int kFurtherAllowable = 16;      // component 25, design temperature
constexpr int kBoltAllowable = 17;
constexpr int kBoltAllowableAmbient = 18;
constexpr int kRingThicknessFinal = 31;    // T, the flange ring's thickness
constexpr int kWord56 = 56;                // 0; the backing device's ZDIME takes it
constexpr int kRingLessCover = 72;         // T - 2 e
constexpr int kFurtherRequired = 82;       // component-25 ring: sqrt(1.27 word 254 / word 246)
constexpr int kFurtherRequiredRounded = 83;
constexpr int kCrownRadius = 121;          // of the dished cover
constexpr int kCoverAllowance = 127;        // the cover's corrosion allowance c2
constexpr int kCoverParameter = 136;       // (s - c) / R sqrt(D (s - c)), first case
constexpr int kCoverThickness = 145;
constexpr int kPressure1 = 171;            // design pressure of the first case
constexpr int kPressure2 = 172;            // of the second case
constexpr int kDesignTemperature = 173;
constexpr int kTestPressure = 174;         // test factor times word 171
constexpr int kTestSafety = 175;           // 1.05 unless given
constexpr int kRingOutside = 176;
constexpr int kRingInside = 177;
constexpr int kBoltCircle = 178;
constexpr int kGasketMean = 179;           // mean gasket diameter
constexpr int kRingThickness = 180;
constexpr int kBoltHole = 181;             // bolt diameter + 3 mm
constexpr int kSeatingForce = 201;         // pi word 179 word 224
constexpr int kBoltFactorOperating = 202;
constexpr int kBoltFactorTest = 203;       // test or seating
constexpr int kBoltAllowance = 204;        // added to the operating bolt diameters
constexpr int kReducedHole = 205;
constexpr int kMaximumPitch = 207;         // 5 word 181
constexpr int kMinimumPitch = 208;         // of the bolt size
constexpr int kPitch = 209;                // pi word 178 / word 9
constexpr int kSeatingMoment = 218;        // word 201 word 184
constexpr int kGasketOperating = 223;      // gasket value in operation
constexpr int kGasketSeating = 224;        // and for seating
constexpr int kGasketFactor = 225;         // 1.2 on the gasket force in operation
constexpr int kCoverAllowable = 226;       // cover material, design temperature
constexpr int kCoverRatio = 227;           // word 226 / word 13, at most 1
constexpr int kRingStart = 229;            // starting ring thickness 2.5 word 145
constexpr int kRingModulus = 230;          // E of the backing ring, in millions
constexpr int kSectionModulus = 232;       // of ring and cover
constexpr int kRotation = 233;             // ring rotation, degrees
constexpr int kAttachment = 236;           // position of the cover on the ring thickness
constexpr int kFurtherAllowableAmbient = 249; // component 25, ambient temperature
// Component 25 bears on the ring's inside: its contact pressures 1.27 F /
// (word 247^2 - word 177^2) with the bolt force of the first case (word 190)
// and of the test (word 200), as the backing-ring design stores them.
constexpr int kFurtherBearing1 = 256;
constexpr int kFurtherBearingTest = 257;
constexpr int kChosenBolt = 262;           // bolt diameter of the chosen size
constexpr int kSafety1 = 263;              // safety factor of the first case
constexpr int kSafety2 = 264;              // of the second case
constexpr int kCoverAllowance2 = 265;      // the cover's thickness allowance c1
constexpr int kRingMaterial = 268;         // component 18
constexpr int kBoltMaterial = 269;         // component 102
constexpr int kAmbientTemperature = 270;   // 20, or 70 in US customary units
constexpr int kGasketMaterial = 271;       // component 32
constexpr int kCoverMaterial = 272;        // component 6
constexpr int kCoverAllowableAmbient = 273;
constexpr int kFurtherMaterial = 274;      // component 25; 0 when it has none
constexpr int kRingWidth = 275;            // (word 176 - word 177) / 2 less word 205
constexpr int kGasketSecond = 48;          // second gasket dimension (given, else from the gasket data)
constexpr int kArmRing = 182;              // lever arm (word 178 - word 177) / 2
constexpr int kArmAnnulus = 183;           // (2 word 178 - word 177 - word 179) / 4
constexpr int kArmGasket = 184;            // (word 178 - word 179) / 2
constexpr int kArmRadial = 185;            // of the cover's radial force: abs(word 180 / 2 - word 236)
constexpr int kInsideForce1 = 186;         // first case: pressure force on the ring's inside diameter
constexpr int kAnnulusForce1 = 187;        // on the annulus up to the mean gasket diameter
constexpr int kGasketForce1 = 188;         // gasket force in operation
constexpr int kRadialForce1 = 189;         // radial force of the dished cover
constexpr int kBoltForce1 = 190;           // total bolt force 186 + 187 + 188
constexpr int kInsideForce2 = 191;         // the same five at the second-case pressure
constexpr int kInsideForceTest = 196;      // the same five at the test pressure
constexpr int kBoltForceTest = 200;        // total bolt force at the test pressure
constexpr int kBoltRequired1 = 210;        // required bolt diameter, first case, allowance included
constexpr int kBoltRequiredTest = 211;
constexpr int kBoltRequiredSeating = 212;
constexpr int kBoltRequired2 = 213;        // second case, allowance included
constexpr int kRingMoment1 = 215;          // ring moments: first case, its second combination, test
constexpr int kRingArea = 219;             // 0.5 (word 176 - word 177 - 2 word 181) word 180
constexpr int kCoverArea = 220;            // effective cover area
constexpr int kAreaSum = 221;
constexpr int kRadialStress1 = 222;        // word 189 / (2 pi word 221)
constexpr int kRingLimit1 = 228;           // word 13 / word 263
constexpr int kRingStress1 = 234;          // combined ring stress, first case
constexpr int kSeatingStress = 235;        // abs(word 218) / word 232
constexpr int kRingLimitTest = 239;        // word 15 / word 175
constexpr int kRadialStress2 = 240;        // word 194 / (2 pi word 221)
constexpr int kRingLimit2 = 241;           // word 13 / word 264
constexpr int kCoverRequired = 245;        // the larger membrane (crown) thickness of the cover's two sides
constexpr int kFurtherWidth = 246;         // component 25: ring width less holes
constexpr int kFurtherDiameter = 247;      // component 25: the diameter of words 257 and 261
constexpr int kFurtherArm = 248;           // component 25: (word 178 - word 247) / 2
constexpr int kFurtherMoment1 = 251;       // component 25: moments times factor over allowable
constexpr int kFurtherMomentTest = 252;
constexpr int kFurtherMomentSeating = 253;
constexpr int kFurtherMomentLargest = 254;
constexpr int kRingStressTest = 276;       // combined ring stress of the test
constexpr int kTestStressLimit = 279;      // its limit, as the stress page shows it beside word 276
}  // namespace fhf
