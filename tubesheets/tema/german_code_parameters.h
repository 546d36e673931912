// The parameter words of the German-code tubesheet calculation (B_TSPARM):
// words 1 to 75 of FLANGE_INPUT, which the runs fill before each call (a word
// not filled reads 0, and a given value of 0 is "not given"). In the run's
// units as the runs write them; B_TSPARM works on a copy in the rule's units
// and stores words it changes back. Record 2 words 26-100 of its result keep
// the words as they end (word k at 125 + k, named in common/ts_parameter_section.h).
#pragma once

namespace tsin {
constexpr int kTubePressure = 1;            // pT, tube-side design pressure
constexpr int kShellPressure = 2;           // pS, shell-side design pressure
constexpr int kTubeTestPressure = 3;        // pT', tube-side test pressure
constexpr int kShellTestPressure = 4;       // pS', shell-side test pressure
constexpr int kPlateStrength = 5;           // K of the tubesheet when given
constexpr int kPlateStrengthRoom = 6;       // K20 of the tubesheet when given
constexpr int kTubeStrength = 7;            // KR; cleared, the tubes' strength is always looked up
constexpr int kTubeStrengthRoom = 8;        // KR20 of the tubes when given
constexpr int kSafetyFactor = 9;            // S of the tubesheet, design
constexpr int kSafetyFactorTest = 10;       // S', test
constexpr int kTubeSafetyFactor = 11;       // SR of the tubes, design
constexpr int kTubeSafetyFactorTest = 12;   // SR', test
constexpr int kBucklingSafety = 13;         // 3, the safety against buckling (the calculation applies its own)
constexpr int kBucklingSafetyTest = 14;     // 2.2, the safety against buckling at the test pressure; read by nothing
constexpr int kGivenStrip = 15;             // given widest untubed strip (the calculation reads its slot)
constexpr int kTubeOutside = 16;            // da, outside diameter of the tubes
constexpr int kTubeInside = 17;             // di, inside diameter of the tubes
constexpr int kGivenRolledLength = 18;      // lW when given
constexpr int kBucklingLength = 19;         // LK of the tubes
constexpr int kPlateModulus = 20;           // EP of the tubesheet when given
constexpr int kTubeModulus = 21;            // ER; cleared, always looked up
constexpr int kTubeModulusRoom = 22;        // ER20 of the tubes when given
constexpr int kShellModulus = 23;           // EM of the shell when given
constexpr int kGivenFactorC = 24;           // calculation factor C of both sides when given
constexpr int kShellInside = 25;            // Di
constexpr int kTubeCount = 26;              // n
constexpr int kPitch = 27;                  // t
constexpr int kKind = 28;                   // 0 fixed, 1 U-tube, 2 floating-head tubesheet
constexpr int kOuterTubeRadius = 29;        // radius of the outermost tube centres
constexpr int kBoltCircle = 30;             // Dt, bolt circle of the tubesheet's flange
constexpr int kFloatingGasket = 31;         // DF, gasket diameter of the floating tubesheet
constexpr int kTubeWall = 32;               // sR
constexpr int kShellWallBore = 33;          // wall of the shell, for its bore
constexpr int kTubeMetalTemperature = 36;   // thR
constexpr int kShellMetalTemperature = 37;  // thM
constexpr int kTubeSideUnflanged = 38;      // 1: no flanged cover on the tube side
constexpr int kPlateOutside = 39;           // outside diameter of the tubesheet
constexpr int kDesignTemperature = 40;      // th, of the tubesheet and the shell
constexpr int kTubeTemperature = 41;        // design temperature of the tubes
constexpr int kPlateMaterial = 42;          // material of the tubesheet
constexpr int kShellMaterial = 43;
constexpr int kTubeMaterial = 44;
constexpr int kTubeExpansion = 45;          // expansion coefficient of the tubes when given
constexpr int kShellExpansion = 46;         // of the shell when given
constexpr int kShellSideUnflanged = 47;     // 1: no flanged cover on the shell side
constexpr int kShellGasket = 48;            // gasket diameter of the shell side (D2 without a flanged cover)
constexpr int kTubeGasket = 49;             // of the tube side (D1 without a flanged cover)
constexpr int kHeadOutside = 50;            // outside diameter of the tube-side head
constexpr int kHeadWall = 51;               // its wall
constexpr int kJointCode = 52;              // tube-joint code
constexpr int kShellOutside = 53;           // Da
constexpr int kShellWall = 54;              // sM
constexpr int kShellGasketK1 = 56;          // k1 of the shell side's gasket
constexpr int kShellGasketFactor = 57;      // the factor beside k1 on the shell side (1.25)
constexpr int kTubeGasketK1 = 58;           // k1 of the tube side's gasket
constexpr int kTubeGasketFactor = 59;       // the factor beside k1 on the tube side (1.25)
constexpr int kJointOutside = 60;           // outside diameter of the shell expansion joint
constexpr int kJointMaterial = 61;          // expansion-joint material number; 0: no joint
constexpr int kJointTemperature = 62;       // design temperature of the joint
constexpr int kJointWall = 63;              // wall of the joint
constexpr int kJointLength = 64;            // length of the joint when given
constexpr int kGivenStayTubes = 65;         // stay tubes when given
constexpr int kJointCycles = 66;            // allowable cycles of the joint to start from
constexpr int kTubeRadius = 67;             // R in use
constexpr int kStayRingRadius = 68;         // Rm, radius of the ring of stay tubes
constexpr int kGivenThickness = 69;         // given tubesheet thickness
constexpr int kWords = 75;                  // words of the block the calculation reads
}  // namespace tsin
