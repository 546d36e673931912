// The parameter section of the German-code tubesheet calculation: records 1
// to 3 of COMPONENT_RECORD as the parameter step leaves them, stored per
// tubesheet and read back by the German-notation tubesheet pages. Word
// 100 (r - 1) + w is word w of record r; record 2 words 26..100 hold a copy of
// the step's inputs (input k at word 125 + k). Lengths, pressures, forces and
// stresses in the calculation's units; moduli in millions of the stress unit.
#pragma once

namespace tsp {
constexpr int kPlateModulus = 2;           // EP, modulus of the tubesheet
constexpr int kLigamentEfficiency = 3;     // v in use
constexpr int kRatioOutsideInside = 7;     // da/di
constexpr int kFactorC1 = 8;               // calculation factor of side 1 (tube side)
constexpr int kFactorC2 = 9;               // of side 2 (shell side)
constexpr int kDiameterD1 = 10;            // design diameter of side 1
constexpr int kDiameterD2 = 11;            // of side 2
constexpr int kBoltCircleRatio1 = 14;      // Dt/D1
constexpr int kTubeModulus = 16;           // ER, of the tubes at design temperature
constexpr int kTubeModulusRoom = 17;       // ER20
constexpr int kRequiredThickness = 18;     // the result
constexpr int kThicknessTubeDesign = 19;   // fixed: by the untubed-strip rule, design
constexpr int kThicknessShellDesign = 20;  // fixed: by the plate-area rule, design
constexpr int kThicknessTubeTest = 21;     // fixed: by the untubed-strip rule, test
constexpr int kThicknessShellTest = 22;    // fixed: by the plate-area rule, test
constexpr int kThicknessInProgress = 23;   // required thickness in progress
constexpr int kRolledLength = 25;          // lW in use
constexpr int kJointArea = 26;             // AW, load-bearing joint area
constexpr int kJointStressDesign = 27;     // stress of the tube joint, design
constexpr int kJointStressTest = 28;       // and test
constexpr int kUntubedStrip = 35;          // b, widest untubed strip
constexpr int kGoverningPressure = 36;     // pmax
constexpr int kPlateAreaFactor = 37;       // factor C of the plate-area rule
constexpr int kThermalStrain = 42;         // dE, thermal strain difference of shell and tubes
constexpr int kThermalShell = 43;          // thermal term of the shell (0 without the check)
constexpr int kThermalTubes = 44;          // thermal term of the tubes (0 without the check)
constexpr int kBucklingLoadDesign = 47;    // FK, allowable buckling load of one tube
constexpr int kBucklingLoadTest = 48;      // FK20
constexpr int kJointThickness = 50;        // sJ, thickness with expansion joint
constexpr int kJointMeanDiameter = 51;     // DJ, mean joint diameter
constexpr int kRadiusRatio = 52;           // R/Di
constexpr int kChartFactorC3 = 53;         // C3
constexpr int kSlenderness = 58;           // lambda of the tubes
constexpr int kForceDesign1 = 59;          // tube forces of the load cases
constexpr int kForceTest1 = 60;
constexpr int kForceDesign2 = 63;
constexpr int kForceTest2 = 64;
constexpr int kLargestForceDesign = 67;    // largest tube force, design
constexpr int kLargestForceTest = 68;      // and test
constexpr int kPlateStrength = 71;         // K of the tubesheet at design temperature
constexpr int kPlateStrengthRoom = 72;     // K20
constexpr int kTubeStrength = 73;          // KR of the tubes
constexpr int kTubeStrengthRoom = 74;      // KR20
constexpr int kJointLengthDesign = 75;     // required joint length, design
constexpr int kJointLengthTest = 76;       // and test
constexpr int kTubeInertia = 79;           // IR, moment of inertia of one tube
constexpr int kLimitSlenderness = 80;      // lambda0
constexpr int kStayTubes = 81;             // nA, number of stay tubes
constexpr int kShellArea = 82;             // AM, cross-section of the shell
constexpr int kStayTubeArea = 83;          // AR, of the nA stay tubes
constexpr int kShellExpansion = 84;        // expansion coefficient of the shell
constexpr int kTubeExpansion = 85;         // of the tubes
constexpr int kShellModulus = 86;          // EM
constexpr int kShellLessThermal = 87;      // abs(pS - pth)
constexpr int kTubePlusThermal = 88;       // abs(pT + pth)
constexpr int kLargerTestPressure = 89;
constexpr int kAreaPerTube = 90;           // Aeff, tubesheet area per tube
constexpr int kJointPressure = 92;         // effective pressure with expansion joint
constexpr int kChartValue1 = 96;           // chart family value of side 1
constexpr int kLimitSlendernessRoom = 113; // lambda0,20
constexpr int kJointAreaLimit = 114;       // 0.1 da lW
constexpr int kJointAreaWall = 115;        // (da - di) lW
constexpr int kThermalShare = 116;         // share of the thermal force (1 = 100 %)
// The copy of the step's inputs.
constexpr int kTubePressure = 126;         // pT, tube-side design pressure
constexpr int kShellPressure = 127;        // pS, shell-side design pressure
constexpr int kTubeTestPressure = 128;     // pT'
constexpr int kShellTestPressure = 129;    // pS'
constexpr int kSafetyFactor = 134;         // S of the tubesheet, design
constexpr int kSafetyFactorTest = 135;     // S', test
constexpr int kTubeOutside = 141;          // da
constexpr int kTubeInside = 142;           // di
constexpr int kBucklingLength = 144;       // LK of the tubes
constexpr int kShellInside = 150;          // Di
constexpr int kTubeCount = 151;            // n
constexpr int kPitch = 152;                // t
constexpr int kOuterTubeRadius = 154;      // R, radius of the outermost tube centres
constexpr int kTubeWall = 157;             // sR
constexpr int kTubeMetalTemperature = 161; // thR
constexpr int kShellMetalTemperature = 162; // thM
constexpr int kDesignTemperature = 165;    // th, of the tubesheet and the shell
constexpr int kPlateMaterial = 167;
constexpr int kShellMaterial = 168;
constexpr int kTubeMaterial = 169;
constexpr int kJointCode = 177;            // tube-joint code
constexpr int kShellOutside = 178;         // Da
constexpr int kShellWall = 179;            // sM
constexpr int kJointOutside = 185;         // outside diameter of the shell expansion joint
constexpr int kJointMaterial = 186;        // expansion-joint material number; 0: no joint
// Record 3.
constexpr int kStiffnessRatio = 206;       // min(1, ER/EP)
constexpr int kStrengthRatio = 207;        // min(1, KR/K)
constexpr int kEffectiveJointLength = 208;
constexpr int kEffectiveHole = 211;        // the larger of da/1.2 and the effective hole diameter
constexpr int kHoleThickness = 212;        // thickness used for the effective hole diameter
constexpr int kThermalPressure = 213;      // pth
constexpr int kShellPlusThermal = 214;     // abs(pS + pth)
constexpr int kThermalLessTube = 215;      // abs(pth - pT)
}  // namespace tsp
