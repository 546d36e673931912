// The shell expansion joint of the German-code tubesheet calculation: a joint
// of base diameter D, convolution height r, width w, wall t, length L and Nc
// convolutions, checked with the coefficients C1, C2, C3 of the AD 2000-
// Merkblatt B 13 charts (file "B_B13EJ") and grown until its stresses, its
// pressure and its cycle count are acceptable.
//
// The rule is written in mm, N/mm2, bar and degrees C; the entry converts the
// run's units (inch, psi, lbf, F or mm, kgf/mm2, kgf/cm2, kgf) to those and
// the record words and returned values back, so every unit system gives one
// joint. Results stay in words 201-314 of COMPONENT_RECORD, in the run's
// units (pressures in the input unit: psi, bar, kgf/cm2).
#pragma once

#include "services/message_recorder.h"
#include <cstdint>

namespace ej_joint {

// Warning (component 117, once per run): the chart file "B_B13EJ" is
// missing, shorter than its 12 records or unreadable, so the joint keeps the
// default geometry unchecked (C1 to C3 are 0). First value: the records read
// whole; second value: 12.
constexpr std::int64_t kChartUnavailable = msg::kGermanJointChartUnavailable;

constexpr int kMaxPasses = 1000;

// Words of COMPONENT_RECORD.
namespace w {
constexpr int kLowerChart = 201;      // 201-212 chart values of record ilo, 213-224 of ihi
constexpr int kUpperChart = 213;
constexpr int kPhi3 = 225;
constexpr int kPhi2 = 226;
constexpr int kPhi1 = 227;
constexpr int kAlongThickness = 228;  // 228-239
constexpr int kAlongWidth = 240;      // 240-245
constexpr int kC1 = 246;
constexpr int kC2 = 247;
constexpr int kC3 = 248;
constexpr int kRho3 = 249;            // t/r
constexpr int kRho2 = 250;            // w/r
constexpr int kRho1 = 251;            // D/r
constexpr int kZlo = 252;
constexpr int kYhi = 253;
constexpr int kXlo = 254;
constexpr int kZhi = 255;
constexpr int kYlo = 256;
constexpr int kXhi = 257;
constexpr int kSigma1 = 258;
constexpr int kSigma3 = 259;
constexpr int kSigma4 = 260;
constexpr int kTheta = 261;
constexpr int kSigma5 = 262;
constexpr int kSigma6 = 263;
constexpr int kKt = 264;
constexpr int kMembrane = 266;
constexpr int kFactorK1Constant = 268;
constexpr int kFactorK2Constant = 269;
constexpr int kStressRange = 270;
constexpr int kUtilisation = 271;
constexpr int kRangeRatio = 272;
constexpr int kOne = 273;
constexpr int kK2 = 274;
constexpr int kK1 = 275;
constexpr int kStrain2 = 276;
constexpr int kStrain1 = 277;
constexpr int kStrainMax = 278;
constexpr int kCombinedStress = 280;
constexpr int kCombinedStrain = 281;
constexpr int kCycles = 282;
constexpr int kFactor12 = 283;
constexpr int kWidth = 284;
constexpr int kHeight = 285;
constexpr int kDiameter = 286;
constexpr int kOutsideDiameter = 287;
constexpr int kMaterial = 288;
constexpr int kThickness = 289;
constexpr int kLengthGiven = 290;
constexpr int kPressure = 291;
constexpr int kTemperature = 292;
constexpr int kModulus = 293;
constexpr int kModulus20 = 294;
constexpr int kMovement = 295;
constexpr int kEfficiency = 296;
constexpr int kAllowable = 297;
constexpr int kLength = 298;
constexpr int kAllowableCycles = 299;
constexpr int kFinalThickness = 300;
constexpr int kConvolutions = 301;
constexpr int kLateral = 302;
constexpr int kForce = 303;
constexpr int kSigma2 = 304;
constexpr int kSigma8 = 305;
constexpr int kSigma7 = 306;
constexpr int kLateralTerm = 307;
constexpr int kSigmaA = 308;
constexpr int kLimitA = 309;
constexpr int kSigmaB = 310;
constexpr int kLimitB = 311;
constexpr int kCheckPressure = 312;
constexpr int kPressureLimit = 313;
constexpr int kHalfMovement = 314;
}  // namespace w

}  // namespace ej_joint

// B_EJSETUP: base diameter D, outside diameter (returned as the joint's when
// not positive), material, wall fallback (returned as 3 mm when not
// positive), length override, pressure (input unit), temperature, axial
// movement, weld efficiency, initial allowable cycles; then B_EJGEOM.
void B_EJSETUP(const float& diameter, float& outside_diameter, const float& material, float& wall,
               const float& length, const float& pressure, const float& temperature, const float& movement,
               const float& efficiency, const float& allowable_cycles);

// Whether B_EJSETUP and B_EJGEOM record their findings (messages 2017 and
// the joint's check messages): false while a tubesheet calculation sizes a
// joint that the design does not take, so that no message speaks of a joint
// the exchanger does not have. True at the start of every run.
void send_german_joint_findings(bool sent);

// B_EJGEOM: completes the joint from input items 1385-1407 and the record
// words, and sizes it against the B 13 checks.
void B_EJGEOM();
