// The flange result record: records 1-4 of COMPONENT_RECORD as the flange
// engine leaves them and the drivers store them as the flange's section (four
// records). A stored format: the report pages read the words back at these
// positions. Each name is the word's index in COMPONENT_RECORD, (r - 1) x 100 +
// w for word w of record r. Lengths, forces and stresses in the run's units.
#pragma once

namespace frec {
constexpr int at(int record, int word) { return (record - 1) * 100 + word; }

// Record 1: the flange as designed.
constexpr int kOutsideDiameter = at(1, 6);         // dA
constexpr int kBoltCircle = at(1, 7);              // C
constexpr int kGasketOutsideDiameter = at(1, 8);
constexpr int kBoltCount = at(1, 9);               // n
constexpr int kBoltDiameter = at(1, 10);           // d, nominal
constexpr int kGasketWidth = at(1, 11);            // bD
constexpr int kCoverThicknessOperating = at(1, 19);  // each less the corrosion allowance
constexpr int kCoverThicknessTest = at(1, 20);
constexpr int kCoverThicknessAdopted = at(1, 22);
constexpr int kHeightType41 = at(1, 30);           // H
constexpr int kRingThickness = at(1, 31);          // hF, the result
constexpr int kRingThicknessCopy = at(1, 43);
constexpr int kHubThicknessWithAllowances = at(1, 45);  // sF + c + tol
constexpr int kGasketThickness = at(1, 48);
constexpr int kRingThicknessLastHubReturn = at(1, 51);
constexpr int kCollarDiameter = at(1, 54);         // type 31
constexpr int kCalculatedThickness = at(1, 81);    // calculated thickness of a body flange (results transfer)

// Record 2: the bolting and ring design.
constexpr int kForceRB = at(2, 1), kForceFB = at(2, 2), kForceDB = at(2, 3);  // operating
constexpr int kForceRBTest = at(2, 4), kForceFBTest = at(2, 5), kForceDBTest = at(2, 6);
constexpr int kSeatingForce = at(2, 7);            // F_DV = pi dD k0KD
constexpr int kReducedSeatingForce = at(2, 8);     // 0.2 F_DV + 0.8 sqrt(F_SB F_DV)
constexpr int kBoltCoreRequired = at(2, 9), kBoltAllowanceC5 = at(2, 10), kBoltCoreWithAllowance = at(2, 11);
constexpr int kBoltCoreRequiredTest = at(2, 12), kBoltCoreRequiredSeating = at(2, 13);
constexpr int kLeverA = at(2, 14), kLeverAD = at(2, 15);
constexpr int kMomentOperating = at(2, 16), kMomentTest = at(2, 17), kMomentSeating = at(2, 18),
              kMomentGoverning = at(2, 19);       // W
constexpr int kHoleFactor = at(2, 20), kReducedHole = at(2, 21);  // nu, d'L
constexpr int kEffectiveWidth = at(2, 22);         // b
constexpr int kHubTermZ = at(2, 23), kNeckTermZn = at(2, 24);
constexpr int kClosedFormulaThickness = at(2, 25);
constexpr int kNeckLever = at(2, 26), kNeckMomentOperating = at(2, 27), kNeckMomentTest = at(2, 28),
              kNeckMoment = at(2, 29);             // Wn
constexpr int kMeanHubThickness = at(2, 30);       // (sF + s0) / 2
constexpr int kHeight = at(2, 31);                 // H
constexpr int kHubRatio = at(2, 32), kHubFactor = at(2, 33);
constexpr int kHubRuleThickness = at(2, 34);
constexpr int kGasketDiameter = at(2, 35);         // dD
constexpr int kGasketK1 = at(2, 37), kGasketK0KD = at(2, 38);
constexpr int kBoltLoad = at(2, 39), kBoltSeatingForce = at(2, 40), kBoltLoadTest = at(2, 41);
constexpr int kBoltCoreDiameter = at(2, 42);       // dK
constexpr int kBoltHoleDiameter = at(2, 43);       // dL
constexpr int kBoltCountDesign = at(2, 44);
constexpr int kBoltCircleCopy = at(2, 45);
constexpr int kBoltPitch = at(2, 46), kBoltPitchMinimum = at(2, 47);
constexpr int kDesignPressure = at(2, 48);
constexpr int kTestFactor = at(2, 49), kSafetyOperating = at(2, 50), kSafetyTest = at(2, 51);
constexpr int kFlangeAllowable = at(2, 52), kFlangeAllowableAmbient = at(2, 53);  // f, f20
constexpr int kInsideDiameter = at(2, 54);         // di
constexpr int kSafetyOperatingUsed = at(2, 55), kSafetyTestUsed = at(2, 56);
constexpr int kNeckThickness = at(2, 57), kHubThickness = at(2, 58);  // s0, sF
constexpr int kBoltCoefficient = at(2, 59), kBoltCoefficientTest = at(2, 60);
constexpr int kTestPressure = at(2, 61);
constexpr int kCoverMaterial = at(2, 71);
constexpr int kCoverCurveX = at(2, 72), kCoverCurveY = at(2, 73);  // 1 + 4 k1 SD / dD, C / dD
constexpr int kCylinderToleranceOrCoverCoefficient = at(2, 74);
constexpr int kCoverAllowable = at(2, 75), kCoverAllowableAmbient = at(2, 80);
constexpr int kCoverThicknessOperatingGross = at(2, 76), kCoverThicknessTestGross = at(2, 79);
constexpr int kGasketSafety = at(2, 77);           // SD = 1.2
constexpr int kCoverThicknessRounded = at(2, 78);
constexpr int kBoltLoadMargin = at(2, 81), kBoltLoadMarginTest = at(2, 82);  // 1.1 F_S, 1.1 F_S'
constexpr int kTestStressRatio = at(2, 83);
constexpr int kSeatingWeight = at(2, 84);          // 0.2
constexpr int kFlangeMaterial = at(2, 85), kDesignTemperature = at(2, 86), kAmbientTemperature = at(2, 87);
constexpr int kBoltAllowable = at(2, 88), kBoltAllowableAmbient = at(2, 89);
constexpr int kGasketMaterial = at(2, 90);
constexpr int kSeatingForceForMoment = at(2, 91);  // max(F_DV, 1.1 F_S)
constexpr int kBoltDiameterFromTestLoad = at(2, 92);
constexpr int kCylinderCorrosion = at(2, 93), kCylinderTolerance = at(2, 94);
constexpr int kCoverTolerance = at(2, 95);
// The cover's strength at test temperature, with which its test thickness is
// worked out: in record 2, which the cover's own section keeps.
constexpr int kCoverStrengthTest = at(2, 96);

// Record 3: the two flanges of the joint, the moment set, sections, hub.
constexpr int kBoltCircle1 = at(3, 1), kBoltCircle2 = at(3, 2);
constexpr int kBoltCount1 = at(3, 3), kBoltCount2 = at(3, 4);
constexpr int kBoltDiameter1 = at(3, 5), kBoltDiameter2 = at(3, 6);
constexpr int kOutsideDiameter1 = at(3, 7), kOutsideDiameter2 = at(3, 8);
constexpr int kNeckThicknessByRatio = at(3, 9), kNeckRatio = at(3, 10);
constexpr int kBoltMaterial = at(3, 11);
constexpr int kSetForceRB = at(3, 12), kSetForceFB = at(3, 13), kSetForceDB = at(3, 39);  // 3.13: collar pressure, type 31
constexpr int kSetForceRBPlusFB = at(3, 14);
constexpr int kSetBoltLoad = at(3, 15);
constexpr int kSeatingForceRounded = at(3, 16), kSeatingForceMoment = at(3, 17);
constexpr int kBoltDiameterFromLoad = at(3, 18), kBoltDiameterFromSeating = at(3, 19);
constexpr int kLeverFB = at(3, 20), kLeverRB = at(3, 21);
constexpr int kMomentSeatingMS = at(3, 22), kMomentOperatingMO = at(3, 23);
constexpr int kSectionAModulus = at(3, 24), kSectionAModulusLarge = at(3, 25), kSectionBModulus = at(3, 26);
constexpr int kRingAllowableOperating = at(3, 27);  // f / S
constexpr int kSectionASeatingRatio = at(3, 28), kSectionAOperatingRatio = at(3, 29);
constexpr int kSectionBSeatingRatio = at(3, 30), kSectionBOperatingRatio = at(3, 31);
constexpr int kRingOnlyModulus = at(3, 32);
constexpr int kRingOnlySeatingRatio = at(3, 33), kRingOnlyOperatingRatio = at(3, 34);
constexpr int kHubMomentSeating = at(3, 35), kHubMomentOperating = at(3, 36), kHubLever = at(3, 37);
constexpr int kNeckThicknessCopy = at(3, 40), kNeckAxialTerm = at(3, 41), kSectionBHeight = at(3, 42),
              kReducedHoleSection = at(3, 43);    // s0, g, x, d'Ls
constexpr int kCylinderAllowable = at(3, 44);
constexpr int kBoltModulus = at(3, 45), kBoltModulusAmbient = at(3, 46);
constexpr int kFlangeModulus = at(3, 47), kFlangeModulusAmbient = at(3, 48);
constexpr int kRingStiffness = at(3, 49), kHubStiffness = at(3, 50), kTotalStiffness = at(3, 51);
constexpr int kFlangeStiffness = at(3, 52), kFlangeDeflection = at(3, 53);
constexpr int kLargeDiameterF = at(3, 54), kLargeDiameterRingThickness = at(3, 55),
              kLargeDiameterHubRuleThickness = at(3, 56);
constexpr int kHubLength = at(3, 57), kSixTenthsRing = at(3, 58), kHubGrowth = at(3, 59),
              kQuarterRing = at(3, 60);            // H - hF, 0.6 hF, sF - s0, 0.25 hF
constexpr int kHubTargetThickness = at(3, 61);
constexpr int kSetForceRBBeforeCopy = at(3, 62);
constexpr int kLargestBoltPitch = at(3, 63);       // 5 dL
constexpr int kFlangeRotation = at(3, 64);
constexpr int kStiffnessTerm = at(3, 65), kStiffnessHeight = at(3, 66);
constexpr int kRingTypeWidth = at(3, 67), kRingTypeZ = at(3, 68), kRingTypeThickness = at(3, 69);
constexpr int kFlangeType = at(3, 70);
constexpr int kNeckOutsideDiameter = at(3, 71);
constexpr int kRingMethodModulus = at(3, 72), kRingMethodSeatingRatio = at(3, 73),
              kRingMethodOperatingRatio = at(3, 74);
constexpr int kPressureDiameterLimit = at(3, 75);  // P di of the welded types
constexpr int kWeldSize1 = at(3, 76), kWeldSize2 = at(3, 77), kWeldSize3 = at(3, 78);
constexpr int kThicknessRingCheck = at(3, 79), kThicknessHubSection = at(3, 80);
constexpr int kBoltShankRequired = at(3, 81), kBoltShankAvailable = at(3, 82);
constexpr int kHubLengthPerGrowth = at(3, 83), kHubLengthBound = at(3, 84), kHubFactorTarget = at(3, 85);
constexpr int kSetForceRBTest = at(3, 86), kSetForceFBTest = at(3, 87), kSetForceDBTest = at(3, 88);
constexpr int kSetForceRBTestCopy = at(3, 89), kSetForceRBPlusFBTest = at(3, 90), kSetBoltLoadTest = at(3, 91);
constexpr int kMomentTestMT = at(3, 92), kHubMomentTest = at(3, 93);
constexpr int kSectionATestRatio = at(3, 94), kSectionBTestRatio = at(3, 95), kRingOnlyTestRatio = at(3, 96);
constexpr int kAllowableTestSeating = at(3, 97);   // f20 / seating factor (4.27)
constexpr int kHeightLessSectionB = at(3, 98);
constexpr int kSectionBThickness = at(3, 99);
constexpr int kMixedSeatingForce = at(3, 100);

// Record 4.
constexpr int kWeldSizeSum = at(4, 1);             // the two weld sizes together, put in by the dimension page
constexpr int kWallLimit = at(4, 2);               // the figure's wall factor times the neck thickness, by that page
constexpr int kPressureDiameter = at(4, 3);        // P di
constexpr int kBoltSafetyOperating = at(4, 4), kBoltSafetyTest = at(4, 5);
constexpr int kBoltSizeRequested = at(4, 11);
constexpr int kCollarDiameterCopy = at(4, 13);     // type 31
constexpr int kBoltTemperature = at(4, 17);
constexpr int kCollarPressureTest = at(4, 18);     // type 31
// The seating condition and the test condition kept apart: seating checks
// the strength at ambient temperature (f20, fB20) with its own factor; the
// test checks the strength at test temperature (f20 again where kind 5 is
// the yield strength, else the yield strength) with S'.
constexpr int kSafetySeating = at(4, 27);          // on f20
constexpr int kFlangeStrengthTest = at(4, 28);     // f at test temperature
constexpr int kAllowableTest = at(4, 29);          // kFlangeStrengthTest / S'
constexpr int kBoltSafetySeating = at(4, 30);      // on fB20
constexpr int kBoltCoefficientSeating = at(4, 31); // sqrt(4 x 4.30 / pi)
constexpr int kBoltStrengthTest = at(4, 32);       // fB at test temperature
// The ring-thickness formula the design applied (a row of
// flanges/ring_formula.h), the ring thickness its flange method requires and,
// for the ring method, the least thickness its stress check accepts (a given
// ring thickness is adopted as it is and checked against these).
constexpr int kRingFormulaApplied = at(4, 34);
constexpr int kRingThicknessRequired = at(4, 35);
constexpr int kRingStressThickness = at(4, 36);
// The three forces the bolt loads F_S and F_S' are made of: the flange's own
// pressure, annulus and gasket forces, or, where the joint's bolting is
// shared and a load is kept from the other flange, that flange's.
constexpr int kBoltLoadPartRB = at(4, 37), kBoltLoadPartFB = at(4, 38), kBoltLoadPartDB = at(4, 39);
constexpr int kBoltLoadPartRBTest = at(4, 40), kBoltLoadPartFBTest = at(4, 41), kBoltLoadPartDBTest = at(4, 42);
constexpr int kNeckWallNominal = at(4, 43);        // t, the cylinder wall at the flange before the ratio and allowances
// The ring thickness each hub-method value is taken at: the section A-A and
// ring-only moduli (the section check's h, or hF where the welding-neck
// flange's sections are worked out again), the hub section B-B's modulus
// (its h2, or that hF), and the ring's stiffness term (hF before rounding).
constexpr int kModuliRing = at(4, 44), kSectionBRing = at(4, 45), kStiffnessRing = at(4, 46);
// Values the fixed-tubesheet driver takes from the flange of a tubesheet
// joint. The flange engine does not fill them yet, so they read 0.
constexpr int kTubesheetValue1 = at(4, 21);        // of flange 1: front word of the fixed-tubesheet layout
constexpr int kTubesheetValue2 = at(4, 22);        // of flange 2: its rear word
constexpr int kTubesheetValueBase = at(4, 23);     // base of the layout's two words that add 1/8 in
constexpr int kLooseMomentTube = at(4, 24);        // M_bt of flange types 16, 17, 31 and 32
constexpr int kLooseMomentShell = at(4, 25);       // M_bs of those types
constexpr int kThirdFlangeMoment = at(4, 26);      // M_bs = M_bt of a joint with a flange 24 or 25
}  // namespace frec
