// The analysis pass of the bellows design (ASME Section VIII Division 1
// Appendix 26): section properties, stresses, spring rate, column and in-plane
// instability pressures and fatigue life of one candidate bellows, for
// unreinforced U-shaped (26-6), reinforced U-shaped (26-7) and toroidal (26-8)
// bellows.
//
// The pass works in the words of COMPONENT_WORKAREA that the design stores as
// the expansion joint's section (words 1..300, single-precision reals in the
// run's units: stresses and pressures in psi, MPa or kgf/mm2 by UNIT_SYSTEM).
// The driver sets the input words below before the pass; the pass writes the
// result words.
#pragma once

namespace bellows_word {
// Set by the driver.
constexpr int kAllowable = 1;           // S, bellows material at the design temperature
constexpr int kModulus = 2;             // Eb at the design temperature
constexpr int kMemberModulus = 3;       // Er of the reinforcing member (types 4 and 6)
constexpr int kHeight = 4;              // w, convolution height
constexpr int kPly = 7;                 // t, ply thickness
constexpr int kMeanRadius = 8;          // r of the U-shaped convolution
constexpr int kPressure = 9;            // P
constexpr int kPitch = 10;              // q
constexpr int kConvolutions = 16;       // N
constexpr int kMovement = 17;           // e, axial movement per convolution
constexpr int kCollarAllowable = 125;   // Sc (0 without a collar material)
constexpr int kYieldFactored = 138;     // Sy*: 2.3 Sy as formed, 0.75 Sy annealed
constexpr int kMemberAllowable = 164;   // Sr
constexpr int kPoisson = 165;           // nu
constexpr int kTangentFactor = 166;     // k
constexpr int kYield = 173;             // Sy at the design temperature
constexpr int kCollarModulus = 174;     // Ec (0 without a collar material)
constexpr int kRoomModulus = 175;       // Ebo, at room temperature
constexpr int kToroidalRadius = 176;    // rt
constexpr int kInsideDiameter = 107;    // Db
constexpr int kTangentLength = 112;     // Lt
constexpr int kMaterialGroup = 198;     // g of the bellows material

// Written by the pass.
constexpr int kMemberArea = 13;         // Ar in use
constexpr int kAreaRatio = 14;          // R (types 4 and 6), also word 48
constexpr int kHeightFactor = 18;       // Cr
constexpr int kPitchRatio = 23;         // q / (2.2 sqrt((Db + w) t))
constexpr int kToroidalAbscissa = 24;   // 6.61 rt^2 / (Dm tp), also word 169
constexpr int kCp = 25;
constexpr int kCf = 26;
constexpr int kCd = 31;
constexpr int kFatigueFactor = 34;      // Kg
constexpr int kSpringRate = 42;         // Kb of types 3 and 6, also word 105
constexpr int kThinnedPly = 45;         // tp
constexpr int kAreaRatioCopy = 48;
constexpr int kReinforcedSpringRate = 62;  // Kb of type 4, also word 106
constexpr int kSpringRateCopy = 105;
constexpr int kReinforcedSpringRateCopy = 106;
constexpr int kMeanDiameter = 108;      // Dm
constexpr int kConvolutionArea = 109;   // A, metal area of one convolution
constexpr int kTangentStress = 123;     // S1
constexpr int kCollarStress = 124;      // S1'
constexpr int kCollarWeldFactor = 126;  // Cwc
constexpr int kHoopEndStress = 128;     // S2,E (type 3)
constexpr int kHoopInnerStress = 129;   // S2,I (type 3)
constexpr int kMeridionalMembrane = 130;  // S3
constexpr int kMeridionalBending = 131;   // S4
constexpr int kFormingFactor = 132;     // Kf
constexpr int kMeridionalSum = 133;     // |S3| + |S4|
constexpr int kMeridionalAllowable = 134;  // Km S
constexpr int kC1 = 135;
constexpr int kC2 = 136;
constexpr int kLastSpringRate = 137;    // Kb of the pass
constexpr int kColumnRatio = 139;       // N q / Db (type 3)
constexpr int kColumnParameter = 140;   // sqrt(4.72 N Kb q^2 / (Sy* Db A)) (type 3)
constexpr int kColumnPressure = 141;    // Psc
constexpr int kInPlanePressure = 142;   // Psi (type 3)
constexpr int kAlpha = 143;
constexpr int kDelta = 144;
constexpr int kEquivalentThickness = 145;  // teq
constexpr int kInertia = 146;           // Ixx
constexpr int kEquivalentDiameter = 147;   // Deq
constexpr int kFatigueStress = 148;     // Kg (Ebo/Eb) St
constexpr int kFatigueThreshold = 149;
constexpr int kEnduranceLimit = 150;
constexpr int kAllowableCycles = 151;   // Nalw
constexpr int kMovementMagnitude = 152;  // |e|
constexpr int kDisplacementMembrane = 153;  // S5
constexpr int kDisplacementBending = 154;   // S6
constexpr int kTotalRange = 155;        // St
constexpr int kFatigueKo = 156;
constexpr int kFatigueSo = 157;
constexpr int kHoopStress = 160;        // S2 (types 4 and 6)
constexpr int kPressureForce = 161;     // P Dm q (type 4)
constexpr int kMemberStress = 162;      // S2' (type 4)
constexpr int kMemberWeldFactor = 163;  // Cwr
constexpr int kToroidalCollarSpan = 167;  // Ltc (type 6)
constexpr int kCollarArea = 168;        // Ac (types 4 and 6), also word 199 for type 4
constexpr int kToroidalAbscissaCopy = 169;
constexpr int kB1 = 170;
constexpr int kB2 = 171;
constexpr int kB3 = 172;
constexpr int kHeightFactorCopy = 177;  // Cr (type 4)
constexpr int kHeightConstant = 178;    // c of Cr (type 4)
constexpr int kCollarDiameter = 179;    // Dc
constexpr int kMemberSectionArea = 180;  // pi rr^2
constexpr int kGivenMemberArea = 181;   // input item 1720 when positive
constexpr int kStressLength = 186;      // Ld (type 6)
constexpr int kRingLength = 187;        // Lrt (type 6)
constexpr int kRingArea = 188;          // Art (type 6)
constexpr int kGap = 189;               // Lg (type 6)
constexpr int kThreeQuarterRadius = 190;  // 0.75 rt (type 6)
constexpr int kRingLimit = 191;         // (2/3) sqrt(Dc tc) (type 6)
constexpr int kRingStress = 192;        // (type 6)
constexpr int kKm = 193;
constexpr int kCsm = 194;
constexpr int kAusteniticHardening = 195;
constexpr int kNickelHardening = 196;
constexpr int kFormingStrain = 197;     // epsilon_f
constexpr int kReinforcedCollarArea = 199;

// Written by the driver for the stored section (the report's words).
constexpr int kInsideDiameterCopy = 5;  // Db
constexpr int kStoredPly = 6;           // t, the given ply until the design ends
constexpr int kMaterial = 21;           // the bellows material
constexpr int kTemperature = 22;        // design temperature
constexpr int kRoomModulusCopy = 29;    // Ebo
constexpr int kRoomTemperature = 30;    // of Ebo: 70 F or 20 C
constexpr int kPlies = 43;              // n
constexpr int kCrestDiameter = 44;      // D + w
constexpr int kShellDiameterCopy = 46;  // D as passed
constexpr int kMemberRadius = 47;       // radius of the reinforcing member's round section
constexpr int kMemberMaterial = 63;
constexpr int kSpringRate1 = 92;        // the joint's spring rates as handed back
constexpr int kSpringRate2 = 93;
constexpr int kCycles = 94;             // the governing allowable cycles
constexpr int kConvolutionsCopy = 95;
constexpr int kPlyCopy = 96;
constexpr int kOutsideDiameter = 97;
constexpr int kMeanRadiusCopy = 98;     // r
constexpr int kLength = 99;             // the bellows length, N q unless given
constexpr int kMemberAllowableCopy = 101;  // Sr
constexpr int kType = 102;              // 3, 4 or 6
constexpr int kPlyCopy2 = 103;
constexpr int kSpecifiedCycles = 104;   // the cycles the joint must reach
constexpr int kCrestRadius = 110;       // ric
constexpr int kRootRadius = 111;        // rir
constexpr int kCollarThickness = 113;   // tc
constexpr int kCollarLength = 114;      // Lc
constexpr int kConvolutionRadius = 115; // rm, the mean of ric and rir
constexpr int kConvolvedLength = 116;   // N q
constexpr int kLengthLimit = 117;       // 3 Db
constexpr int kTotalThickness = 118;    // n t
constexpr int kThicknessLimit = 119;    // the largest ply, 0.2 in or 5 mm
constexpr int kThreeT = 121;            // 3 t
constexpr int kHeightLimit = 122;       // Db / 3
constexpr int kCollarLimit = 127;       // Cwc Sc
constexpr int kRequiredCycles = 158;    // the specified cycles again
constexpr int kCollarMaterial = 159;
constexpr int kTangentLimit = 182;      // 1.8 sqrt(Ds ts)
constexpr int kShellDiameter = 183;     // Ds, the corroded shell's inside diameter
constexpr int kShellThickness = 184;    // ts less corrosion
constexpr int kInnerRadius = 185;       // the pitch over four as passed in
constexpr int kReserved = 120;          // cleared by every design and left 0; the page shows it
}  // namespace bellows_word

// Joint types of the bellows design.
namespace bellows_type {
constexpr int kUnreinforced = 3;
constexpr int kReinforced = 4;
constexpr int kToroidal = 6;
}  // namespace bellows_type

// The candidate's values that the driver keeps outside the work area
// (lengths in the run's unit).
struct BellowsCandidate {
    int joint_type = bellows_type::kUnreinforced;  // 3, 4 or 6; others get the common part only
    float plies = 1.0f;               // n
    float inner_radius = 0.0f;        // ri = q/4
    float root_radius = 0.0f;         // rir (toroidal mean diameter)
    float collar_thickness = 0.0f;    // tc (0: no collar)
    float collar_length = 0.0f;       // Lc
    float given_mean_diameter = 0.0f;  // Dm; not positive = computed
    float member_radius = 0.0f;       // rr of the reinforcing member's circular section
    float stress_length = 0.0f;       // Ld of types 4 and 6
    float given_collar_span = 0.0f;   // Ltc of type 6; not positive = default
    float form = 1.0f;                // 2 annealed, anything else as formed
    bool thickness_fixed = false;     // a fixed thickness is only assessed: no failure tests
    bool height_given = false;        // the caller gave the convolution height
    // Second term of the forming strain, ln(1 + n tp / (2 ri)): worked out
    // when ri is positive, kept from the candidate's previous pass when ri is 0.
    float radial_strain_log = 0.0f;
};

enum class BellowsPassOutcome {
    kDone,
    kHalfPitchHeight,   // U-shaped, C1 > 1 with no given height: repeat with w = q/2
    kReinforcedHeight,  // type 4 with w - Cr q <= 0: repeat with w = 2 Cr q
};

struct BellowsPassResult {
    BellowsPassOutcome outcome = BellowsPassOutcome::kDone;
    float repeat_height = 0.0f;       // the height to repeat with
    bool failed = false;              // a stress or instability test failed
    float unreinforced_cycles = 0.0f;  // Nalw of types 3 and 6
    float reinforced_cycles = 0.0f;    // Nalw of type 4
};

// One analysis pass over the candidate (input items 1718, 1720, 246 and 247
// of RAW_INPUT are read where the rules name them), in these steps (the
// numbers are those of the step comments in bellows_stresses.cpp):
//   common 1-9   common_section        Ar, Cr, Dm, tp, A, the forming strain
//                                      and Km, Dc
//   common 10    shape_coefficients    C1, C2 and Cp, Cf, Cd of U-shaped
//                                      bellows (or the repeat at w = q/2)
// then the article of the joint type:
//   26-6, 1-10   unreinforced_bellows  S1, S1', Kb, S2,E, S2,I, S3, S4, Psc,
//                                      Psi, St and the fatigue life
//   26-7, 1-12   reinforced_bellows    R, Ac, S1, S1', S2, S2', S3, S4, Psc,
//                                      St (or the repeat at w = 2 Cr q)
//   26-8, 1-13   toroidal_bellows      R, Ltc, Ac, Lrt, Art, S1, S1', S2, S3,
//                                      the ring stress, B1-B3, Kb, Psc, St
// U-shaped bellows share u_shaped_spring_rate and u_shaped_range (S5, S6,
// St over the working height); every type its fatigue life by
// allowable_cycles.
BellowsPassResult bellows_analysis_pass(BellowsCandidate& candidate);
