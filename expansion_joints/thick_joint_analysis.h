// Analysis of a thick (flanged-and-flued or flanged-only) shell expansion
// joint by the flexible shell element rules of TEMA RCB-8: the joint flange
// is an annular plate joined at its inner edge to the inner cylinder (the
// shell, or the joint's inner straight flange) and at its outer edge to the
// outer cylinder (the outer shell element, or the outer straight flange),
// with a knuckle correction of the spring rate from two 10 x 10 charts.
// Every value works in the run's units; moduli in stress units.
#pragma once

#include <cstdint>

#include "services/message_recorder.h"

// Words of COMPONENT_WORKAREA that the analysis fills and the joint design
// stores as sections 118 and 119 (k = 1 inner, 2 outer element; m = 1 the
// station at the plate junction, 2 the end of the knuckle and straight
// flange; j = 1..3 plate stress point; i = 1..7 load case).
namespace tjw {
inline constexpr int beam_a(int k) { return k; }               // sin x sinh x
inline constexpr int beam_b(int k) { return 2 + k; }           // cos x cosh x
inline constexpr int beam_s(int k) { return 4 + k; }           // sinh x + sin x
inline constexpr int beam_e(int k) { return 6 + k; }
inline constexpr int beam_f(int k) { return 8 + k; }
inline constexpr int beam_g(int k) { return 10 + k; }
inline constexpr int radius(int j, int i) { return 5 + 7 * j + i; }
inline constexpr int rigidity(int k) { return 33 + k; }        // chi(k)
inline constexpr int load(int i) { return 35 + i; }            // W(i)
inline constexpr int plate_stress(int j, int i) { return 35 + 7 * j + i; }
inline constexpr int hoop_stress(int m, int k, int i) { return 42 + 14 * m + 7 * k + i; }
inline constexpr int beta_length(int k) { return 91 + k; }     // x(k) = beta L
inline constexpr int lambda(int k) { return 95 + k; }
inline constexpr int tau(int k) { return 97 + k; }
inline constexpr int epsilon(int k) { return 99 + k; }
inline constexpr int coeff(int c, int k) { return 99 + 2 * c + k; }  // c1..c4 (c = 1..4), exponent f (c = 5)
inline constexpr int pressure(int i) { return 111 + i; }       // P(i)
inline constexpr int force(int i) { return 118 + i; }          // N(i)
inline constexpr int growth1(int i) { return 125 + i; }        // y1(i)
inline constexpr int growth2(int i) { return 132 + i; }        // y2(i)
inline constexpr int plate_m1(int i) { return 139 + i; }
inline constexpr int plate_m2(int i) { return 146 + i; }
inline constexpr int moment1(int i) { return 153 + i; }        // M1(i), inner edge
inline constexpr int moment2(int i) { return 160 + i; }        // M2(i), outer edge
inline constexpr int plate_c(int c, int i) { return 160 + 7 * c + i; }  // C1..C4
inline constexpr int station(int m, int k) { return 193 + 2 * m + k; }
inline constexpr int elem_r(int k) { return 199 + k; }
inline constexpr int elem_t(int k) { return 201 + k; }
inline constexpr int elem_e(int k) { return 203 + k; }
inline constexpr int elem_m(int k) { return 205 + k; }
inline constexpr int elem_d(int k) { return 209 + k; }
inline constexpr int elem_beta(int k) { return 211 + k; }
inline constexpr int elem_l(int k) { return 213 + k; }
inline constexpr int free_growth(int m, int k, int i) { return 194 + 14 * m + 7 * k + i; }
inline constexpr int edge_m0(int m, int k, int i) { return 222 + 14 * m + 7 * k + i; }
inline constexpr int edge_q0(int m, int k, int i) { return 250 + 14 * m + 7 * k + i; }
inline constexpr int xi(int m, int k) { return 297 + 2 * m + k; }
inline constexpr int bending_growth(int m, int k, int i) { return 282 + 14 * m + 7 * k + i; }
constexpr int kT1 = 332, kT2 = 333, kR1 = 334, kR2 = 335, kA1 = 336, kA2 = 337, kL1 = 338, kL2 = 339;
constexpr int kBeta1 = 340, kBeta2 = 341, kD1 = 342, kD2 = 343, kD3 = 344, kG1 = 345, kG2 = 346;
constexpr int kPsi = 347, kKappa = 348, kA11 = 349, kA12 = 350, kA13 = 351, kA21 = 352, kA22 = 353;
constexpr int kA23 = 354, kDelta = 355, kU1 = 356, kU2 = 357, kW1 = 358, kW2 = 359, kW3 = 360;
constexpr int kRho = 361, kQ = 362, kS1 = 363, kS2 = 364, kS3 = 365;
constexpr int kSpringRate = 366;           // Kj
constexpr int kJointThickness = 417;       // tj
constexpr int kShellThickness = 418;       // ts
constexpr int kOuterThickness = 419;       // to
constexpr int kJointDiameter = 420;        // Dj
constexpr int kShellDiameter = 421;        // Ds
constexpr int kJointMaterial = 422;
constexpr int kOuterMaterial = 423;
constexpr int kInnerKnuckle = 424;         // ri
constexpr int kOuterKnuckle = 425;         // ro
constexpr int kInnerFlange = 426;          // li
constexpr int kOuterFlange = 427;          // lo
constexpr int kExtension = 428;            // lx
constexpr int kShellLength = 429;          // Ls, one side
constexpr int kJointCorrosion = 430;       // F
constexpr int kJoints = 431;               // n, 1 when none
constexpr int kCycles = 432;               // Nmin
constexpr int kInsideDiameterNew = 433;
constexpr int kInsideDiameterCorroded = 434;
constexpr int kShellInside = 435;          // Ds - 2 ts
constexpr int kPressure = 436;             // P
constexpr int kWt1 = 437, kWtp = 438, kWsp = 439, kWt2 = 440;
inline constexpr int junction_stress(int k, int i) { return 433 + 7 * k + i; }  // sigma_l(k, i)
constexpr int kPlateCycles = 455, kInnerCycles = 456, kOuterCycles = 457, kRequiredCycles = 458;
inline constexpr int plate_allowable(int j, int i) { return 451 + 7 * j + i; }
constexpr int kOuterAllowable = 480, kAllowable = 481;
constexpr int kDecay1 = 482, kDecay2 = 483;  // 2 sqrt(R t)
constexpr int kFactorLowGroups = 484, kFactorHighGroups = 485, kLargestStress = 486;
constexpr int kJointModulus = 487, kFatigueFactor = 488, kCurve1Cycles = 489, kCurve2Cycles = 490;
constexpr int kCylinderAllowable = 491, kShellModulus = 492, kOuterModulus = 493;
constexpr int kPlateStressMax = 494, kInnerStressMax = 495, kOuterStressMax = 496;
// Knuckle correction (B_EXJCRV).
constexpr int kRa = 501, kRb = 502, kWidth = 503, kKnuckleFactor = 504, kL1Ratio = 505, kL2Ratio = 506;
constexpr int kRaT1 = 507, kRbT2 = 508, kRaB = 509, kRbB = 510, kDiTj = 511;
// The chart points as the curve-factor pages show them: t and the knuckle's r + t/2 of
// the first look-up, its two ratios and value; then a second and a third point (r + t/2,
// its two ratios) with their chart-2 values. Which knuckle each point is depends on the
// arrangement (see B_EXJCRV).
constexpr int kCurveX = 512, kCurveY = 513, kCurveValue = 514, kShellFactor1 = 515;
constexpr int kCurveThickness = 516, kCurveRadius = 517;
constexpr int kSecondValue = 518, kThirdValue = 519;
constexpr int kSecondRadius = 520, kSecondX = 521, kSecondY = 522;
constexpr int kThirdRadius = 523, kThirdX = 524, kThirdY = 525;
constexpr int kElementRate = 526;          // K of one flexible element
constexpr int kShellFactor2 = 527, kShortFactor1 = 528, kShortFactor2 = 529;
}  // namespace tjw

// Warning when the thick joint's geometry leaves nothing to divide by.
constexpr std::int64_t kThickJointDegenerate = msg::kThickJointDegenerate;

// B_EXJANA: the analysis of one condition (case selector 2 uncorroded, 4
// corroded) for the seven fixed-tubesheet load cases; fills the words of tjw
// and returns the knuckle correction in `Kc`. Arguments in the engine's
// order: shell Ds, ts, Es; joint Dj, tj, Ej; outer element thickness `to`
// (0 none); knuckle radii ri, ro (0 none); straight flanges li, lo; shell
// length Ls beyond the joint; outer element extension lx and modulus Eo (0
// none); number of joints n; pressure P and the load pressures Wt1, Wtp,
// Wsp, Wt2. The call holds the caller's words by reference.
struct ThickJointAnalysisCall {
    const float& Ds;                        // shell outside diameter
    const float& ts;                        // shell thickness
    const float& Es;                        // shell modulus
    const float& Dj;                        // joint outside diameter
    const float& tj;                        // joint thickness
    const float& Ej;                        // joint modulus
    const float& to;                        // outer element thickness (0 none)
    const float& ri;                        // knuckle radius in (0 none)
    const float& ro;                        // knuckle radius out (0 none)
    const float& li;                        // straight flange in
    const float& lo;                        // straight flange out
    const float& Ls;                        // shell length beyond the joint
    const float& lx;                        // outer element extension
    const float& Eo;                        // outer element modulus (0 none)
    const std::int64_t& n;                  // number of joints
    const float& P;                         // shell-side pressure
    const float& Wt1;                       // load pressures
    const float& Wtp;
    const float& Wsp;
    const float& Wt2;
    float& Kc;                              // knuckle correction of the spring rate (out)
    const float& case_selector;             // 2 uncorroded, 4 corroded
};
void B_EXJANA(const ThickJointAnalysisCall& call);

// B_EXJCRV: the knuckle correction of the spring rate from the geometry the
// analysis left in the work area.
void B_EXJCRV(float& Kc);

// B_EXJTB1 / B_EXJTB2: the two knuckle charts, bilinear between their
// breakpoints. A point off the chart takes the nearest chart point (x and y
// clamped to the chart) and sets the chart's range flag, ZARR19(comp::kExpansionJoint) for the
// first and ZARR20(comp::kExpansionJoint) for the second.
void B_EXJTB1(const float& x, const float& y, float& value);
void B_EXJTB2(const float& x, const float& y, float& value);
