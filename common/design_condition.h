// The design-condition block: record 1 of COMPONENT_RECORD as the shell, head,
// nozzle and kettle rules fill it for one component and side, stored as the
// component's section. Named word indices (1-based) of the words the cylinder
// rules read and write; from word 51 the result record of the external-pressure
// check of a cylinder (word 50 + n is its word n), its ring check in record 2
// (words 171..197) and the ring material in record 3.
#pragma once

namespace dcb {
constexpr int kCorrodedInsideDiameter = 1;
constexpr int kJointEfficiency = 2;
constexpr int kRequiredThickness = 3;      // at design conditions
constexpr int kThickness = 4;              // final (nominal) thickness
constexpr int kOutsideDiameter = 5;
constexpr int kStrength = 6;               // strength value K at design temperature
constexpr int kMawpCap = 7;                // above 0: an opening's design MAWP is held to it
constexpr int kWallRuleMark = 8;          // 1: a wall rule (cylinder, dished end, bolted cover) filled the record; nothing reads it
constexpr int kStrengthCopy = 9;
constexpr int kAttachedNoTemaMinimum = 10;  // handed on as the attachment of the parts built on this one (B_CMPSET): above 0, no TEMA minimum
constexpr int kWord11 = 11;               // cleared by the cylinder and dished-end rules; nothing reads it
constexpr int kRadiography = 12;           // radiography grade used for E
constexpr int kCorrosion = 13;
constexpr int kMaterial = 14;
constexpr int kFormCode = 15;
constexpr int kGivenThicknessRaised = 16;  // a bolted flat cover's given thickness its rule raised; 0 none
constexpr int kDesignPressure = 17;        // as the cylinder pages show it
constexpr int kDesignTemperature = 18;
constexpr int kComponent = 20;
constexpr int kTemaMinimum = 23;
constexpr int kRingRequiredThickness = 24;  // the required thickness the cone-junction rings take before word 3
constexpr int kMawpAmbientCap = 25;        // above 0: an opening's ambient MAWP is held to it
constexpr int kSafetyFactor = 26;          // S at design
constexpr int kSafetyFactorGroups6And10 = 27;
constexpr int kCollapseFactor = 28;        // S2, against plastic collapse under external pressure; 1.6
constexpr int kCollapseFactorGroups6And10 = 29;  // the same for material groups 6 and 10; 1.1
constexpr int kSafetyFactorUsed = 30;
constexpr int kConeExternalSafety = 31;    // S2 a cone takes for its external-pressure case (its word 112)
constexpr int kMillTolerance = 32;         // c1; negative switches it off
constexpr int kMaterialFactor = 33;        // 1.5; the external check takes it as u (word 114) for S_k
constexpr int kTestFactor = 34;            // test pressure / design pressure
// An expansion-joint component's closure plates (its cylinder's section).
constexpr int kClosureFormula = 35;        // formula thickness of the plate
constexpr int kClosureTwiceRequired = 36;  // twice the required thickness (closure types 6, 7)
constexpr int kClosureRequired = 37;       // required closure thickness
constexpr int kClosurePlate = 38;          // plate thickness; a given one wins
constexpr int kSecondPartRequired = 37;    // a belt component's second part: its required thickness
constexpr int kSecondPartThickness = 38;   // and its final thickness
constexpr int kClosureWidth = 39;          // radial width L; computed when not given
constexpr int kStrengthAtTest = 41;        // positive: given
constexpr int kThicknessAllowance = 43;    // a_s, taken off like corrosion by the cone-junction rings
constexpr int kTestSafetyFactor = 45;
constexpr int kRequiredThicknessAtTest = 46;
constexpr int kRuleInsideDiameter = 47;    // a cylinder's wall worked on its corroded inside diameter: it; else 0
constexpr int kSecondPartCorrosion = 48;   // a belt component's second part: its corrosion allowance
constexpr int kTestPressure = 49;          // in the unit of the side pressure
constexpr int kExtRequiredThickness = 50;  // word 98 again; only a cone's section writes it
// The external-pressure check; the words it clears and nothing else writes
// are named by their place.
constexpr int kExtResult = 50;             // the check's word n is word 50 + n
constexpr int kExtUnitCode = 51;           // the unit system as passed
constexpr int kExtShape = 52;              // 1 a cylinder, else the cone's shape code
constexpr int kExtWallGiven = 53;          // 1 before the check: the wall was given, its floor is checked, not built; cleared
constexpr int kExtOutsideDiameter = 54;    // Da
constexpr int kExtArgument5 = 55;          // the check's fifth argument; every caller passes 0
constexpr int kExtArgument6 = 56;          // its sixth; every caller passes 0
constexpr int kExtDesignLength = 57;       // a cone's: its axial length
constexpr int kExtWord58 = 58;             // cleared
constexpr int kExtTemperature = 59;        // design temperature
constexpr int kExtMaterial = 60;
constexpr int kExtCorrosion = 61;          // c2 as passed
constexpr int kExtSecondCorrosion = 62;    // added to c2; every caller passes 0
constexpr int kExtWord63 = 63;             // cleared
constexpr int kExtArgument14 = 64;         // the check's fourteenth argument; every caller passes 0
constexpr int kExtWord65 = 65;             // cleared
constexpr int kExtDesignCode = 66;         // DESIGN_CODE
constexpr int kExtRadiography = 67;        // the side's radiography grade as passed
constexpr int kExtRingMaterial = 69;       // ZDIMD of slot 184; 0 takes material 3021
constexpr int kExtWord71 = 71, kExtWord72 = 72, kExtWord73 = 73;  // cleared
constexpr int kExtGivenLength = 74;        // the given unsupported length
constexpr int kExtMillTolerance = 75;      // word 32 again
constexpr int kBucklingSafety = 76;        // S_k, against elastic buckling
constexpr int kExtAllowableCopy = 77;      // p_a (again at word 95)
constexpr int kExtCorrosionSum = 78;       // c, both allowances
constexpr int kExtModulus = 79;            // E
constexpr int kExtPoisson = 80;            // nu
constexpr int kLobeFactor = 81;            // Z = 0.5 pi Da / L
constexpr int kLobes = 82;                 // n, whole
constexpr int kLobeTerm1 = 83;             // the first term of p_e
constexpr int kWallToDiameter = 84;        // x = se / Da
constexpr int kLobeTerm2Factor = 85;       // the factor of x^3 in the second term of p_e
constexpr int kLobeTerm2 = 86;             // the second term of p_e
constexpr int kElasticBuckling = 87;       // p_e
constexpr int kLongBuckling = 88;          // p_long
constexpr int kDiameterToLength = 89;      // Da/L
constexpr int kRoundnessDivisor = 90;      // the out-of-roundness divisor
constexpr int kPlasticCollapse = 91;       // p_pl of a long shell
constexpr int kShortCollapseDiameter = 92; // short shell: 20 K/S se/Da
constexpr int kShortCollapseLength = 93;   // short shell: 30 K/S (se/L)^2
constexpr int kShortCollapse = 94;         // the larger of the two
constexpr int kExtAllowable = 95;          // p_a
constexpr int kExtPressure = 96;           // p, the external design pressure
constexpr int kExtWord97 = 97;             // cleared
constexpr int kExtMinimumThickness = 98;   // least thickness under external pressure
constexpr int kFinalLength = 99;           // L between rings
constexpr int kExtWord100 = 100, kExtWord101 = 101;  // cleared
constexpr int kRings = 104;                // N, number of stiffening rings
constexpr int kRingInertiaRequired = 105;  // I_req
constexpr int kRingAreaRequired = 106;     // A_req
constexpr int kExtWord107 = 107, kExtWord108 = 108;  // cleared
constexpr int kMinimumThicknessRadiography = 109;  // the radiography grade that goes with word 98
constexpr int kExtWord111 = 111;           // cleared
constexpr int kExtCollapseFactor = 112;    // word 28 again
constexpr int kLobesUnrounded = 113;       // n before rounding up
constexpr int kExtJointEfficiency = 113;   // word 2 again, until the check writes word 113
constexpr int kOutOfRoundness = 114;       // u, in percent: word 33 again
constexpr int kExtCollapseFactorGroups6And10 = 115;  // word 29 again
constexpr int kCollapseSafety = 116;       // S against plastic collapse
// The ring check (record 2).
constexpr int kRingWidth = 171;            // b
constexpr int kRingHeight = 172;           // h
constexpr int kEffectiveLength = 173;      // l_eff = 1.1 sqrt(Da se) + b
constexpr int kStripArea = 174;            // A_s = l_eff s
constexpr int kRingArea = 175;             // A_r = b h
constexpr int kStripCentroid = 176;        // s / 2
constexpr int kRingCentroid = 177;         // h / 2 + s
constexpr int kNeutralAxis = 178;          // e, from the shell's outside
constexpr int kMeanRingDiameter = 179;     // Dm
constexpr int kStripInertia = 180;         // l_eff s^3 / 12
constexpr int kRingOwnInertia = 181;       // b h^3 / 12
constexpr int kOwnInertiaSum = 182;        // words 180 and 181
constexpr int kStripLever = 183;           // e - s / 2
constexpr int kRingLever = 184;            // h / 2 - (e - s)
constexpr int kCombinedInertia = 185;      // I
constexpr int kRingCriticalPressure = 186; // p_r
constexpr int kTotalArea = 187;            // A = A_s + A_r
constexpr int kStripModulus = 188;         // l_eff s^2 / 6
constexpr int kRingOwnModulus = 189;       // b h^2 / 6
constexpr int kOwnModulusSum = 190;        // words 188 and 189
constexpr int kSectionModulus = 191;       // W
constexpr int kRingStress1 = 192;          // sigma1 = p l_eff Da / (20 A)
constexpr int kRingStress2 = 193;          // sigma2 = p L Da^2 / (8000 W)
constexpr int kRingStress3 = 194;          // sigma3 = u / (1 - S_k p / p_r), the out-of-roundness amplified (no unit); 0 where the ring buckles
constexpr int kRingStressSum = 195;        // the ring's stress sigma1 + sigma2 sigma3; 0 where the ring buckles
constexpr int kRingAllowable = 196;        // K_ring / S
constexpr int kFactoredPressure = 197;     // S_k p
constexpr int kRingStrength = 198;         // K_ring
constexpr int kRingPoisson = 199;
constexpr int kRingModulus = 200;          // E_ring, in millions
constexpr int kRingMaterial = 201;         // record 3
}  // namespace dcb

// A formed, flat or conical end's own words in record 1, where its layout
// departs from the cylinder's (the end driver and the end rule write them;
// the other words of record 1 mean what dcb names).
namespace hend {
constexpr int kWord16 = 16;                // 0
constexpr int kCrownRadius = 18;           // R
constexpr int kKnuckleRadius = 19;         // r
constexpr int kSideTestPressure = 20;      // the side's test pressure, as the end driver hands it on
constexpr int kShapeParameter = 21;        // ellipse ratio (types 2, 12); a cone's half-angle, degrees
constexpr int kRequiredCopy = 24;          // word 3 again
constexpr int kExternalSafetyUsed = 31;    // S2 as handed to the dished-end rule (word 30 holds S1)
constexpr int kFlatFactor = 40;            // C of the flat-end rule; 0 for other ends
constexpr int kDishDepth = 42;             // h2, inside depth of a formed head
constexpr int kOpening = 44;               // the largest opening in the end
}  // namespace hend

// The cone rule's words in record 2 of the same block (word 100 + n is its
// word n). A pair holds case 1 (design) in its first word and case 2
// (external pressure) in its second; a case the rule did not compute holds 0.
namespace cnr {
constexpr int kExternalSafety = 112;       // S2
constexpr int kMillTolerance = 121;        // c1
constexpr int kCorrosion = 122;            // c2
constexpr int kStrength = 123;             // K
constexpr int kLargeDiameter = 124;        // D, outside diameter of the large end
constexpr int kJointEfficiency = 125;      // v
constexpr int kAngle = 126;                // alpha, degrees
constexpr int kKnuckleRadius = 127;        // r
constexpr int kSine = 128;                 // sin alpha
constexpr int kCosine = 129;               // cos alpha
constexpr int kPressure = 130;             // p (case 2: pe)
constexpr int kSafety = 132;               // S1 (case 2: S2)
constexpr int kIterated = 134;             // iterated (or flat-cone) thickness
constexpr int kBeta = 136;                 // pressure coefficient
constexpr int kThicknessRatio = 138;       // x
constexpr int kKnuckleRatio = 140;         // rho
constexpr int kExponentSum = 142;          // of the upper angle band
constexpr int kLogRatio = 144;             // ln x
constexpr int kAllowablePressure = 146;
constexpr int kRootDt = 148;               // sqrt(Dk (t - c1 - c2))
constexpr int kEdgeLength = 150;           // 0.7 sqrt(Dk (t - c1 - c2) / cos alpha)
constexpr int kHalfRootDt = 152;           // half of word 148
constexpr int kEdgeDiameter = 154;         // edge-zone diameter
constexpr int kFormulaThickness = 156;
constexpr int kFinalThickness = 158;
constexpr int kFinalRatio = 160;           // (final - c1 - c2) / Dk
constexpr int kDesignTemperature = 162;
constexpr int kCalculationDiameter = 163;  // Dk
constexpr int kSmallDiameter = 164;        // d, small-end diameter
constexpr int kSlantLength = 165;          // l
}  // namespace cnr

// The dished-end rule's words in record 2 of the block (word 100 + n is its
// word n). A triple holds case 1 (design), case 2 (external pressure) and
// case 3 (test) in that order.
namespace hdr {
constexpr int kOpeningDiameter = 121;      // di
constexpr int kPressure = 122;             // p (case 2: pe, case 3: the test pressure)
constexpr int kExternalPressure = 123;
constexpr int kTestPressure = 124;         // p times the test factor
constexpr int kOneAndHalfP = 125;          // 1.5 p
constexpr int kWallRatio = 126, kWallRatioExternal = 127, kWallRatioTest = 128;                 // (s - c1 - c2) / Da, as used for the shape factor
constexpr int kShapeFactor = 129, kShapeFactorExternal = 130, kShapeFactorTest = 131;           // beta
constexpr int kKnuckleNet = 133, kKnuckleNetExternal = 134, kKnuckleNetTest = 135;              // knuckle thickness without allowances
constexpr int kBucklingSafety = 136;       // SK
constexpr int kCrownRadius = 140;          // R
constexpr int kKnuckleRadius = 141;        // r
constexpr int kKnuckle = 145, kKnuckleExternal = 146, kKnuckleTest = 147;                       // knuckle thickness with allowances
constexpr int kCrownAllowablePressure = 148; // allowable external pressure of the crown
constexpr int kCrownNet = 149, kCrownNetExternal = 150, kCrownNetTest = 151;                    // crown thickness without allowances
constexpr int kCrown = 152, kCrownExternal = 153, kCrownTest = 154;                             // crown thickness with allowances
constexpr int kCrownRounded = 155, kCrownRoundedExternal = 156, kCrownRoundedTest = 157;        // crown thickness rounded up
constexpr int kKnuckleRounded = 158, kKnuckleRoundedExternal = 159, kKnuckleRoundedTest = 160;  // knuckle thickness rounded up
constexpr int kLargerCrown = 161;          // larger of words 155 and 156
constexpr int kLargerKnuckle = 162;        // larger of words 158 and 159
constexpr int kFixedRatio = 163;           // (s - c1 - c2) / Da of the second pass
constexpr int kEdgeLength = 164;           // 0.5 sqrt(R (word 187 - c1 - c2))
constexpr int kStraightFlange = 165;       // 3.5 or 3.0 times word 187
constexpr int kOne = 166;                  // 1.0
constexpr int kDesignPressure = 167;       // p
constexpr int kOutsideDiameter = 168;      // Da
constexpr int kCorrodedInside = 169;       // corroded inside diameter
constexpr int kStrength = 170;             // K
constexpr int kMillTolerance = 171;        // c1
constexpr int kCorrosion = 172;            // c2
constexpr int kShapeParameter = 173;
constexpr int kTestFactor = 174;           // test-pressure factor
constexpr int kForm = 175;                 // end type code
constexpr int kDishDepth = 176;            // h2
constexpr int kWord177 = 177;              // word 177: cleared by the end rule, read by nothing
constexpr int kThickness = 178;            // s
constexpr int kSafety = 179;               // S1, per case
constexpr int kSafetyExternal = 180;       // S2
constexpr int kSafetyTest = 181;           // S'
constexpr int kJointEfficiency = 182;      // v
constexpr int kModulus = 183;              // E at design temperature
constexpr int kStartThickness = 184;       // e
constexpr int kExternalPressureCopy = 185;
constexpr int kThicknessCopy = 186;        // s
constexpr int kLargestThickness = 187;     // largest of words 152, 153, 145, 146
constexpr int kStraightFlangeMinimum = 188; // word 165, but at least 100
constexpr int kDesignTemperature = 192;
constexpr int kCrownOuterDiameter = 193;   // 2 (R + s)
constexpr int kExternalSafety = 194;       // max(S2, 2.4)
constexpr int kTestTemperature = 195;
constexpr int kTestModulus = 196;          // E at test temperature
constexpr int kTestStrength = 197;         // allowable stress at test temperature
constexpr int kStraightFlangeRounded = 198; // word 165 rounded up
}  // namespace hdr

// The flat-end rule's words in record 3 of the block (word 200 + n is its
// word n).
namespace fend {
constexpr int kDesignThickness = 201;      // t1, allowances included, not rounded
constexpr int kDesignRounded = 202;        // t1 rounded up
constexpr int kTestThickness = 203;        // t2, not rounded
constexpr int kTestRounded = 204;          // t2 rounded up
constexpr int kTestSafety = 205;           // S' used
constexpr int kWidth = 206;                // a width no computation sets (0)
constexpr int kDiameter = 207;             // D
constexpr int kStrength = 208;             // K at design temperature
constexpr int kFactorC = 209;              // C of the last pass
constexpr int kFinalThickness = 210;
constexpr int kChannelWall = 211;          // a, the channel wall that sets C (and D = its OD - 2 a)
constexpr int kSafety = 212;               // S at design
constexpr int kMaterial = 213;
constexpr int kTestTemperature = 214;
constexpr int kDesignTemperature = 215;
constexpr int kCalculationDiameter = 216;  // d the thickness formula took
constexpr int kCorrosion = 217;            // c2 the thickness formula took
constexpr int kTestPressure = 218;         // p' of the test-case thickness
}  // namespace fend

// The section of a type-1 closure (front head, rear head or shell cover) as
// its page shows it. No calculation in this system describes these words
// further; they are named by the place they take on the page.
namespace cl1 {
constexpr int kLength1 = 135;              // the page's first length (item 11)
constexpr int kCheck1 = 137;               // check value of item 12
constexpr int kLength2 = 145;              // length of item 13
constexpr int kPressure1 = 148;            // first pressure (item 3)
constexpr int kCheck2 = 155;               // check value of item 9
constexpr int kCheck3 = 156;               // check value of item 10
constexpr int kPressure2 = 161;            // second pressure (item 4)
constexpr int kMaterial = 171;             // material number
constexpr int kCoefficient1 = 172;         // coefficients of items 17 to 19
constexpr int kCoefficient2 = 173;
constexpr int kCoefficient3 = 174;
constexpr int kStress1 = 175;              // first stress (item 7)
constexpr int kLength3 = 176;              // length of item 20
constexpr int kCheck4 = 177;               // check value of item 14
constexpr int kLength4 = 179;              // length of item 21
constexpr int kStress2 = 180;              // second stress (item 8): the allowable at ambient temperature
constexpr int kTestStrength = 196;         // the strength the test thickness takes (flange record 2.96)
constexpr int kTemperature1 = 186;         // first temperature (item 5)
constexpr int kTemperature2 = 187;         // second temperature (item 6)
constexpr int kLength5 = 193;              // length of item 16
constexpr int kLength6 = 195;              // length of item 15
}  // namespace cl1
