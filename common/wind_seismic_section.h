// Stored section 129: the wind and seismic loads of B_WINDQU, two records of
// COMPONENT_RECORD (words 1..100 record 1, 101..126 record 2), read back by
// number by the "DetWindSeismic" pages. Heights and arms in feet (US
// customary) or metres, areas in ft2 or m2, forces in the run's force unit.
//
// WIND_SEISMIC_KEPT: the two vertical-support distances B_WINDQU keeps from
// one call to the next within a run; they start from 0 in every run.
#pragma once

namespace wsr {
constexpr int kSection = 129;
constexpr int kRecords = 2;
// Record 1: wind.
constexpr int kShellDiameterIn = 1;       // D, inches
constexpr int kVesselLength = 2;          // model unit
constexpr int kEffectiveDiameterIn = 3;   // De, inches
constexpr int kProjectedArea = 4;         // A
constexpr int kWindImportance = 5;        // I
constexpr int kKz = 6;
constexpr int kWindSpeed = 7;             // V
constexpr int kVelocityPressure = 8;      // qz
constexpr int kGustFactor = 9;            // G
constexpr int kForceCoefficient = 10;     // Cf
constexpr int kWindForce = 11;            // F (or the user's)
constexpr int kWindMoment = 12;
constexpr int kWindArm = 13;
constexpr int kSeismicArm = 14;
// UBC base shear.
constexpr int kZoneFactor = 15;           // Z
constexpr int kUbcImportance = 16;        // I, K, S at 16, 17, 18
constexpr int kUbcK = 17;
constexpr int kUbcS = 18;
constexpr int kOperatingWeight = 19;      // W
constexpr int kHeight = 20;               // hn
constexpr int kPeriod = 21;               // T = Ct hn^0.75
constexpr int kUbcC = 22;                 // 1 / (15 sqrt T)
constexpr int kUbcCLimited = 23;          // C <= 0.12
constexpr int kUbcCS = 24;
constexpr int kUbcCSLimited = 25;         // CS <= 0.14
constexpr int kUbcBaseShear = 26;
constexpr int kUbcTopForce = 27;          // 0.07 T V
constexpr int kUbcQuarterShear = 28;      // 0.25 V
constexpr int kUbcSeismicForce = 29;      // E
constexpr int kUbcMoment = 30;            // E hn + (V - E) arm
constexpr int kPressureConstant = 31;     // c
constexpr int kPeriodConstant = 32;       // Ct
// Support reactions.
constexpr int kCsWHorizontal = 33;
constexpr int kEndArea = 34;
constexpr int kLongitudinalWind = 35;
constexpr int kSaddleSpacing = 36;
constexpr int kLongSeismicReaction = 37, kLongWindReaction = 38;  // longitudinal reactions: seismic, wind
constexpr int kDesignLoad = 39;           // per support, larger of 58 and 61
constexpr int kHalfCsW = 40;
constexpr int kSupportArea = 41;
constexpr int kSupportWindForce = 42;     // per saddle (horizontal), whole (vertical)
constexpr int kBaseWidth = 43;
constexpr int kTransSeismicReaction = 44, kTransWindReaction = 45;  // transverse reactions: seismic, wind
constexpr int kTransLarger = 46;
constexpr int kZoneIndex = 47;
constexpr int kKzt = 48;
constexpr int kWord49 = 49;               // input item 1725, or 0.2
constexpr int kResponseFactor = 50;       // R
constexpr int kPeriodTa = 51;             // Ct' hn^0.75
constexpr int kCs = 52;
constexpr int kCsW = 53;
constexpr int kSeismicForce = 54;         // E
constexpr int kSeismicMoment = 55;
constexpr int kPeriodConstantTa = 56;     // Ct'
constexpr int kSupportToMiddle = 57;      // vertical
constexpr int kWindLoad = 58;             // per support
constexpr int kFpVertical = 59;
constexpr int kVerticalSeismic = 60;      // 0.2 SDS W (vertical)
constexpr int kSeismicLoad = 61;          // per support
constexpr int kLeverBase = 62;            // seismic arm (horizontal) or bolt circle (vertical)
constexpr int kSupportToCentre = 63;      // vertical
constexpr int kKd = 64;
// ASCE 7 seismic coefficients.
constexpr int kCategory = 65;             // input item 1198, or 2
constexpr int kSiteClass = 66;
constexpr int kS1 = 67;
constexpr int kSs = 68;
constexpr int kWord69 = 69;               // input item 1199
constexpr int kSeismicImportance = 70;    // Ie
constexpr int kFa = 71;
constexpr int kFv = 72;
constexpr int kSms = 73;
constexpr int kSm1 = 74;
constexpr int kSds = 75;
constexpr int kSd1 = 76;
constexpr int kCsBySds = 77;              // SDS / (R/Ie)
constexpr int kCsByS1 = 78;               // 0.8 S1 / (R/Ie)
constexpr int kCsMinimum = 79;            // 0.03
constexpr int kOccupancy = 80;
constexpr int kSecondCategory = 81;
constexpr int kAp = 82;
constexpr int kFp = 83;
constexpr int kFpFormula = 84;
constexpr int kFpUpper = 85;
constexpr int kFpLower = 86;
constexpr int kSeismicPlusVertical = 87;
constexpr int kSeismicMinusVertical = 88;
// 89..100: the NBC inputs (input items 1622..1633) as the NBC formulas use them.
constexpr int kNbcVeFactor1 = 89;         // Ve = word 89 word 96 word 92 word 93 W
constexpr int kNbcInput2 = 90;            // shown on the NBC page only
constexpr int kNbcInput3 = 91;            // shown on the NBC page only
constexpr int kNbcVeFactor2 = 92;
constexpr int kNbcVeFactor3 = 93;
constexpr int kNbcVDivisor = 94;          // V = Ve / word 94 word 95
constexpr int kNbcVFactor = 95;
constexpr int kNbcVeFactor4 = 96;
constexpr int kNbcVelocityPressure = 97;  // q, in force per area
constexpr int kNbcWindFactor1 = 98;       // Ft = q word 98 word 99 word 100 (diameter) k (length)
constexpr int kNbcWindFactor2 = 99;
constexpr int kNbcWindFactor3 = 100;
constexpr int kNbcInputFirst = 89;        // the first of the twelve
// Record 2: NBC and the forces as computed and as given.
constexpr int kNbcVe = 101;
constexpr int kNbcV = 102;
constexpr int kNbcTransWind = 103;        // Ft
constexpr int kNbcWindDiameter = 104;
constexpr int kNbcSizeFactor = 105;       // k
constexpr int kInsulation = 106;
constexpr int kNbcLongSeismic = 107, kNbcLongWind = 108;  // longitudinal reactions: seismic, wind
constexpr int kNbcTransSeismic = 109, kNbcTransWindReaction = 110;  // transverse reactions: seismic, wind
constexpr int kNbcDesignLoad = 111;
constexpr int kNbcLongWindForce = 112;    // Fl
constexpr int kNbcHalfTransWind = 113;
constexpr int kNbcWindLoad = 114;
constexpr int kNbcEndArea = 115;
constexpr int kNbcDiameterInsulated = 116;
constexpr int kHeightRatio = 117;         // z/h
constexpr int kVerticalSeismicForce = 118;  // 0.2 SDS W
constexpr int kNbcWindMoment = 119;
constexpr int kNbcSeismicMoment = 120;
constexpr int kNbcShear = 121;            // larger of Ve and V
constexpr int kComputedWindForce = 122;
constexpr int kUserWindForce = 123;
constexpr int kComputedFp = 124;
constexpr int kUserSeismicForce = 125;
// The overall height of a horizontal unit, its largest diameter with the
// longest nozzles up and down (inches): the wind moment's arm is half of it;
// 0 where the arm is given or the unit stands upright.
constexpr int kOverallHeightIn = 126;
}  // namespace wsr

struct WindSeismicKeptBlock {
    float edge_distance = 0.0f;    // bolt hole to edge of the vertical supports
    float anchor_radial = 0.0f;    // anchor radial distance from B_ANCBLT
};
extern WindSeismicKeptBlock WIND_SEISMIC_KEPT;
