// RUN_CONTROL: the run words shared by every module, 632 reals numbered from 1.
// Codes and counts are whole-number reals. Words 101..300 hold record 1 of the
// standard label file and words 301..628 the standard material tables.
#pragma once

#include "common/fixed_array.h"

constexpr int kRunControlWords = 632;

struct RunControlBlock {
    Array1<float, kRunControlWords> w;
};
extern RunControlBlock RUN_CONTROL_BLOCK;

inline float& RUN_CONTROL(std::int64_t word) { return RUN_CONTROL_BLOCK.w(word); }

// Named words.
namespace rc {
constexpr int kRound1 = 1;              // 1/16 in, 1 mm
constexpr int kRound2 = 2;              // 1/8 in, 3 mm
constexpr int kUsRunWord = 3;           // cleared by the unit defaults in US customary runs
constexpr int kRunMode = 4;             // 1 once the unit defaults are set
constexpr int kUnitsSetWord = 4;        // the same word under the drivers' name
constexpr int kRound5 = 5;              // 1/32 in, 1 mm
constexpr int kRound6 = 6;              // 5/16 in, 8 mm
constexpr int kRound7 = 7;              // 3/8 in, 9 mm
constexpr int kSsVacuum = 8;            // external pressure, input pressure unit
constexpr int kTsVacuum = 9;
constexpr int kCurrentComponent = 10;
constexpr int kUnitSystem = 11;         // 1 US customary, 2 SI, 3 metric with kgf
constexpr int kFlangeWord = 12;
constexpr int kRound13 = 13;            // 9/32 in, 7 mm
constexpr int kRound14 = 14;            // 2 in, 50 mm
constexpr int kRound16 = 16;            // 1/2 in, 10 mm
constexpr int kExchangerTypeCopy = 18;
constexpr int kRound19 = 19;            // 3/16 in, 5 mm
constexpr int kRound20 = 20;            // 1/4 in, 6 mm
constexpr int kRound21 = 21;            // 1/2 in, 12 mm
constexpr int kOutputMode = 22;         // 0 from run set-up, 2 or 3 from the output driver
constexpr int kRunStateWord = 22;       // the same word under run set-up's name
constexpr int kCalcDriverWord = 23;     // 1 from the calculation driver
constexpr int kFloatingHeadWord = 23;   // the same word under the floating-head flange's name
constexpr int kCodeFamily = 24;
constexpr int kNameSetWord = 28;        // 1 or 2: which name set material texts take
constexpr int kPageWord = 29;           // running page number
constexpr int kTableUnitFirst = 31;     // 31..36: factors from the standard tables' units
constexpr int kStandardLengthFactor = 31;  // standard tables' length unit to the run's
constexpr int kStandardMassFactor = 32;    // standard tables' mass unit to the run's
constexpr int kStandardDensityFactor = 33; // lb/in3 -> kg/mm3 in metric runs on metric tables
constexpr int kStandardPoundToKg = 34;     // lb -> kg in metric runs on metric tables
constexpr int kStandardInchToMm = 35;      // in -> mm in metric runs on metric tables
constexpr int kTableUnitLast = 36;
constexpr int kRound38 = 38;            // 1 in, 25 mm
constexpr int kOutputDriverWord = 39;
constexpr int kLocalLoadWord = 40;
constexpr int kReportCounter = 41;      // output passes; never reset
constexpr int kTubesheetWord = 44;
constexpr int kSsDesignPressure = 70;   // side pressures in stress units
constexpr int kTsDesignPressure = 71;
constexpr int kSsTestPressure = 72;
constexpr int kTsTestPressure = 73;
constexpr int kSsExternalPressure = 74;
constexpr int kTsExternalPressure = 75;
constexpr int kSsDifferentialPressure = 76;
constexpr int kTsDifferentialPressure = 77;
constexpr int kOutputDriverFlag = 79;
constexpr int kUserMaterialsDone = 79;  // user-material data need no more entry
constexpr int kGeneralDefaultsWord = 91;
constexpr int kComponentFlagWord = 92;  // SHELL_CMPFLG: the shell's component flag, for the host
constexpr int kRunUnits = 95;           // the unit system as most modules read it
constexpr int kMassFactor = 96;         // 1 / 0.4536 kg per lb
constexpr int kTempDifferenceFactor = 97;  // 1 / 1.8
constexpr int kPressureFactor = 98;     // 1 / 0.006894757 N/mm2 per psi (0.00070307 kgf/mm2)
constexpr int kStressFactor = 99;       // as the pressure factor
constexpr int kLengthPerInch = 100;     // 1 / 25.4
constexpr int kStandardLabelFirst = 101;   // 101..300, N_STDLAB record 1
constexpr int kTableUnitSelector = 101;    // unit of the standard tables: 1 inch, 2 millimetre
constexpr int kPriceUnit = 102;         // the run's price unit 1..9
constexpr int kNozzleMinimum = 114;     // shortest nozzle length; the German opening check's least pad
constexpr int kRadiographyWord = 118;
constexpr int kShellFlagOption = 118;   // settings word 18: 3 switches the shell rule of B_CMPFLG off
constexpr int kHeadThicknessFirst = 164;   // 164..166, the head thickness routine's own
constexpr int kDefaultBoltSeries = 167;    // read by the bolting table
constexpr int kBoltingWord168 = 168;   // settings word 68, beside the bolt series; nothing reads it
constexpr int kPipeMinScheduleAlloy = 169;  // settings word 69: 1 raises 5S to 10S
constexpr int kNozzlePositionChecks = 175;
constexpr int kPipeMinScheduleCarbon = 180;  // settings word 80: lowest schedule of carbon steels
constexpr int kAreaSurcharge = 189;       // settings word 89: percent on Ap of the opening check; above 1 counts
constexpr int kNoPad = 197;               // settings word 97: 1 forbids a nozzle's reinforcing pad
constexpr int kRemedyChoice = 199;        // settings word 99: 1 thicker host wall, 2 pad, else automatic
constexpr int kPipeWallTableSwitch = 209;    // settings word 109: positive, metric wall series
constexpr int kExtChartMode = 235;           // settings word 135: what a missing chart does (0, 1, 2)
constexpr int kStandardSaddleTable = 214;  // 1: standard saddle table on
constexpr int kCorrosionFreeDefault = 231;
constexpr int kExchangerSelectorDefault = 232;  // default of ZDIMI(slot::kExchanger)
constexpr int kNozzleLoadRule = 242;           // the installation's nozzle-load method; 0 none
// Tubesheet run options (settings words 160-165), 0 as shipped: the built-in
// defaults. The three lengths count only when positive, multiplied by
// kOptLengthFactor.
constexpr int kOptLengthFactor = 260;   // factor of the three lengths; 0 leaves them off
constexpr int kOptRecessDepth = 261;    // default tube-side recess depth of the tubesheets
constexpr int kOptFaceDepth = 262;      // default depth of the face recess at the head flange
constexpr int kOptEdgeRecess = 263;     // recess depth of tubesheet edge option 2
constexpr int kOptRecessNotCa = 264;    // 1: the tube-side recess does not count as allowance
constexpr int kDefEdgeOption = 265;     // default tubesheet edge option 1, 2 or 3
// Settings words (settings word k is word 100 + k); the lengths among them
// are in the standard tables' unit (times kStandardLengthFactor).
constexpr int kHubHeightDefault = 104;       // settings word 4: overall height of flange types 41 and 42 (length)
constexpr int kHubSlopeMax = 105;            // settings word 5: largest hub slope; default slope of type 41
constexpr int kCoverJointGap = 119;          // settings word 19: gap of a flat cover's welded joint (length)
constexpr int kBoltSizeDefault = 137;        // settings word 37: requested bolt size (length)
constexpr int kHeadEllipseRatio = 164;       // settings word 64: ellipse ratio of elliptical ends (0: 2)
constexpr int kHeadCrownPercent = 165;       // settings word 65: crown radius, per cent of the diameter (0: 100)
constexpr int kHeadKnucklePercent = 166;     // settings word 66: knuckle radius, per cent of the diameter (0: 6)
constexpr int kBoltCircleRounding = 170;     // settings word 70: bolt-circle rounding step (length)
constexpr int kFloatingCoverClearance = 171; // settings word 71: shell-cover clearance of the floating head (length)
constexpr int kCoverFactorOverride = 191;    // settings word 91: above 0, the attachment factor of flat covers
constexpr int kHeadStraightFlange = 193;     // settings word 93: straight flange of formed heads (length); -1 none
constexpr int kBackingDeviceType = 194;      // settings word 94: backing-device type of the floating head
constexpr int kHubFactor = 195;              // settings word 95: hub thickness factor on s0 (0: 1.2)
constexpr int kHubMinThickness = 196;        // settings word 96: minimum hub thickness (length)
constexpr int kFlangeMethod = 198;           // settings word 98: flange thickness method 0, 1 or 2
constexpr int kBackingConeAngle = 200;       // settings word 100: cone angle of the backing device, degrees
constexpr int kFacingLength = 202;           // settings word 102: facing length in place of 3/16 in (length)
constexpr int kFaceValue = 203;              // settings word 103: face value in place of 1/4 in (length)
constexpr int kCoverFacing = 204;            // settings word 104: cover length B in place of 3/16 in (length)
constexpr int kBoltKindDefault = 205;        // settings word 105: bolt kind when the input gives none
constexpr int kToleranceIgnore = 215;        // settings word 115: 1, the cylinder's mill tolerance is not deducted
constexpr int kPartitionHalving = 243;       // settings word 143: 1 or less halves the floating head's partition value
constexpr int kSideCorrosion = 251;          // settings word 151: 2 adds each side's corrosion to the body flanges
constexpr int kNozzleStandoutAllowance = 253;  // settings word 153: nozzle projection beyond the host's fall and insulation (length)
constexpr int kNozzleInsideProjection = 275;   // settings word 175: inside projection of a nozzle none is given for
constexpr int kStandardLabelLast = 300;
constexpr int kStandardMaterialFirst = 301;  // 301..600: fifteen tables of 20 by material group
// Plate tables of the standard material data: 20 entries each, by material
// group (entry g is word first + g - 1).
constexpr int kPlateThreshold1 = 341;   // above it the second increment applies
constexpr int kPlateThreshold2 = 361;   // above it the third increment applies
constexpr int kPlateIncrementInch1 = 381;
constexpr int kPlateIncrementInch2 = 401;
constexpr int kPlateIncrementInch3 = 421;
constexpr int kPlateIncrementMm1 = 441;
constexpr int kPlateIncrementMm2 = 461;
constexpr int kPlateIncrementMm3 = 481;
constexpr int kPlateMinimum = 501;
constexpr int kStandardOptionFirst = 601;    // 601, 602
constexpr int kMaterialClassExtraFirst = 609;  // 609..628: two tables of 10
constexpr int kDinResultFlag = 629;         // 629 shell side, 630 tube side: 0, 1 (plate) or 2 (welding neck)
// Allowable factors of the thick expansion joint on S, for joint materials
// of groups 1 and 2 and of groups 3 and up; nothing sets them, and 0 (not
// given) selects the primary-plus-secondary limit.
constexpr int kThickJointFactorLowGroups = 631;
constexpr int kThickJointFactorHighGroups = 632;
}  // namespace rc

inline float& CURRENT_COMPONENT() { return RUN_CONTROL(rc::kCurrentComponent); }
inline float& UNIT_SYSTEM() { return RUN_CONTROL(rc::kUnitSystem); }
inline float& RUN_UNITS() { return RUN_CONTROL(rc::kRunUnits); }
inline float& LENGTH_PER_INCH() { return RUN_CONTROL(rc::kLengthPerInch); }
inline float& CODE_FAMILY() { return RUN_CONTROL(rc::kCodeFamily); }
inline float& SS_VACUUM() { return RUN_CONTROL(rc::kSsVacuum); }
inline float& TS_VACUUM() { return RUN_CONTROL(rc::kTsVacuum); }
inline float& SS_DESIGN_PRESSURE() { return RUN_CONTROL(rc::kSsDesignPressure); }
inline float& TS_DESIGN_PRESSURE() { return RUN_CONTROL(rc::kTsDesignPressure); }
inline float& SS_TEST_PRESSURE() { return RUN_CONTROL(rc::kSsTestPressure); }
inline float& TS_TEST_PRESSURE() { return RUN_CONTROL(rc::kTsTestPressure); }
inline float& SS_EXTERNAL_PRESSURE() { return RUN_CONTROL(rc::kSsExternalPressure); }
inline float& TS_EXTERNAL_PRESSURE() { return RUN_CONTROL(rc::kTsExternalPressure); }
inline float& SS_DIFFERENTIAL_PRESSURE() { return RUN_CONTROL(rc::kSsDifferentialPressure); }
inline float& TS_DIFFERENTIAL_PRESSURE() { return RUN_CONTROL(rc::kTsDifferentialPressure); }
inline float& NAME_SET_WORD() { return RUN_CONTROL(rc::kNameSetWord); }
inline float& PRICE_UNIT() { return RUN_CONTROL(rc::kPriceUnit); }
inline float& STANDARD_LENGTH_FACTOR() { return RUN_CONTROL(rc::kStandardLengthFactor); }
// Shortest nozzle length of the nozzle calculations (word 114) and the
// tube-to-tubesheet joint code 1..3 (word 118), both set by the general
// defaults.
inline float& NOZZLE_MINIMUM() { return RUN_CONTROL(rc::kNozzleMinimum); }
inline float& TUBESHEET_JOINT_CODE() { return RUN_CONTROL(rc::kRadiographyWord); }
inline float& SHELL_CMPFLG() { return RUN_CONTROL(rc::kComponentFlagWord); }
inline float& SHELL_FLAG_OPTION() { return RUN_CONTROL(rc::kShellFlagOption); }
inline float& PIPE_MIN_SCHEDULE_ALLOY() { return RUN_CONTROL(rc::kPipeMinScheduleAlloy); }
inline float& PIPE_MIN_SCHEDULE_CS() { return RUN_CONTROL(rc::kPipeMinScheduleCarbon); }
inline float& PIPE_WALL_TABLE_SWITCH() { return RUN_CONTROL(rc::kPipeWallTableSwitch); }
inline float& EXT_CHART_MODE() { return RUN_CONTROL(rc::kExtChartMode); }
inline float& OPT_LENGTH_FACTOR() { return RUN_CONTROL(rc::kOptLengthFactor); }
inline float& OPT_RECESS_DEPTH() { return RUN_CONTROL(rc::kOptRecessDepth); }
inline float& OPT_FACE_DEPTH() { return RUN_CONTROL(rc::kOptFaceDepth); }
inline float& OPT_EDGE_RECESS() { return RUN_CONTROL(rc::kOptEdgeRecess); }
inline float& OPT_RECESS_NOT_CA() { return RUN_CONTROL(rc::kOptRecessNotCa); }
inline float& DEF_EDGE_OPTION() { return RUN_CONTROL(rc::kDefEdgeOption); }
