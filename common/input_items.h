// The input items the engine reads by number, one name each: the item
// number, its unit kind, the range the reader accepts where it checks one,
// and what the item is. Every reader writes RAW_INPUT(in::kShellDesignPressure)
// rather than the digits; items read through a computed number (a block base
// plus an offset) keep their arithmetic. An item two kinds of run read with
// two meanings has a name for each, the first one being the one the tool
// puts in place of digits. tools/name_input_items.py puts these names in
// place of bare item numbers and is safe to run again.
#pragma once

#include <cstdint>

namespace in {
// Each name: "unit kind [range]: meaning", then the item number.
// code [1..3]: unit system of the input: 1 US customary, 2 SI, 3 metric (kgf)
constexpr std::int64_t kInputUnitSystem = 1;
// code: design code (1 ASME Division 1; 3 the AD 2000 rules, 4 the EN rules); 1 when not given
constexpr std::int64_t kDesignCode = 2;
// code: TEMA class: 1 B, 2 C, 3 R, 9 no TEMA class
constexpr std::int64_t kTemaClass = 3;
// code: run option (service flag) of the exchanger; 1 when not given
constexpr std::int64_t kRunOption = 4;
// temperature: shell-side design temperature
constexpr std::int64_t kShellDesignTemperature = 5;
// temperature: tube-side design temperature
constexpr std::int64_t kTubeSideDesignTemperature = 6;
// pressure: shell-side internal design pressure as entered, without static head
constexpr std::int64_t kShellDesignPressure = 7;
// pressure: tube-side internal design pressure as entered, without static head
constexpr std::int64_t kTubeSideDesignPressure = 8;
// pressure: shell-side external (vacuum) design pressure
constexpr std::int64_t kShellExternalPressure = 9;
// pressure: tube-side external (vacuum) design pressure
constexpr std::int64_t kTubeSideExternalPressure = 10;
// pressure: shell-side test pressure given by the user
constexpr std::int64_t kShellTestPressure = 11;
// pressure: tube-side test pressure given by the user
constexpr std::int64_t kTubeSideTestPressure = 12;
// length: shell-side corrosion allowance (-1: given as zero)
constexpr std::int64_t kShellCorrosionAllowance = 13;
// length: tube-side corrosion allowance (-1: given as zero)
constexpr std::int64_t kTubeSideCorrosionAllowance = 14;
// code: shell-side radiography class; 2 when not given (except design code 2)
constexpr std::int64_t kShellRadiography = 15;
// code: tube-side radiography class; 2 when not given (except design code 2)
constexpr std::int64_t kTubeSideRadiography = 16;
// code: shell-side post-weld heat treatment
constexpr std::int64_t kShellPostWeldHeatTreatment = 17;
// code: tube-side post-weld heat treatment
constexpr std::int64_t kTubeSidePostWeldHeatTreatment = 18;
// code: flange standard of a side that names none: 1 gives standard 2, 3 the DIN standard
constexpr std::int64_t kNozzleFlangeStandard = 19;
// code: material standard; the design code when not given
constexpr std::int64_t kMaterialStandard = 20;
// code: 9 runs the quick-design defaults before the calculation
constexpr std::int64_t kQuickDesign = 21;
// temperature: design temperature of the tubes; the larger side temperature when not given
constexpr std::int64_t kTubesDesignTemperature = 22;
// option: 2: a vessel without a tube bundle, the tube side takes the shell side's conditions
constexpr std::int64_t kSameConditionsBothSides = 23;
// code: report language (1, 6, 7 English, 2 German, ...); 0 keeps the start-up language
constexpr std::int64_t kReportLanguage = 24;
// length: longer side a of the front pass-partition plate, replacing the derived one
constexpr std::int64_t kFrontPartitionLongSide = 26;
// length: shorter side b of the front pass-partition plate, replacing the derived one
constexpr std::int64_t kFrontPartitionShortSide = 27;
// length: longer side a of the rear pass-partition plate, replacing the derived one
constexpr std::int64_t kRearPartitionLongSide = 28;
// length: shorter side b of the rear pass-partition plate, replacing the derived one
constexpr std::int64_t kRearPartitionShortSide = 29;
// option: 2: pneumatic test (test factor 1.1) instead of hydrostatic
constexpr std::int64_t kPneumaticTest = 32;
// value: copied to array 20 of the tubes (component 38)
constexpr std::int64_t kTubesArray20Copy = 51;
// code: bolt kind of the body flanges' bolting
constexpr std::int64_t kBodyFlangeBoltKind = 52;
// code: shell-side weld category, checked against the joint efficiency
constexpr std::int64_t kShellWeldCategory = 53;
// code: tube-side weld category, checked against the joint efficiency
constexpr std::int64_t kTubeSideWeldCategory = 54;
// factor: stress divisor of the lug and support-ring checks; 2 when not given
constexpr std::int64_t kSupportStressDivisor = 55;
// factor: design safety factor for material groups 6 and 10; 1 when not given
constexpr std::int64_t kSafetyFactorGroups6And10 = 73;
// option: 1 leaves out the German-code tubesheet's reduction factor of item 76
constexpr std::int64_t kGermanTubesheetFactorOption = 75;
// percent: factor of the German-code tubesheet calculation in percent; 100 when not given
constexpr std::int64_t kGermanTubesheetFactorPercent = 76;
// percent: width of the German-code tubesheet's edge strip in percent of the inside diameter
constexpr std::int64_t kGermanTubesheetStripPercent = 77;
// option: 1: the MDMT pages print the MDMT heading text
constexpr std::int64_t kMdmtHeading = 79;
// temperature: shell mean metal temperature at the front tubesheet
constexpr std::int64_t kFrontShellMetalTemperature = 80;
// temperature: shell mean metal temperature at the rear tubesheet
constexpr std::int64_t kRearShellMetalTemperature = 81;
// temperature: channel mean metal temperature at the front tubesheet
constexpr std::int64_t kFrontChannelMetalTemperature = 82;
// temperature: channel mean metal temperature at the rear tubesheet
constexpr std::int64_t kRearChannelMetalTemperature = 83;
// code [1..98]: default-material code (1..98) of the shell band next to the tubesheet
constexpr std::int64_t kShellBandMaterialCode = 85;
// length: given thickness of the shell band next to the tubesheet
constexpr std::int64_t kShellBandThickness = 86;
// length: given length of the shell band next to the tubesheet (array 31 of the shell side)
constexpr std::int64_t kShellBandLength = 87;
// option: 2: the tubesheet shear check uses the lane diameter D_L
constexpr std::int64_t kShearDiameterOption = 89;
// length: spacing of the shell's stiffening rings
constexpr std::int64_t kShellStiffenerSpacing = 90;
// length: width (thickness) of a stiffening ring; the shell thickness when not given
constexpr std::int64_t kStiffeningRingWidth = 91;
// length: height of a stiffening ring; 6 times the shell thickness when not given
constexpr std::int64_t kStiffeningRingHeight = 92;
// length: corrosion allowance of the pass-partition plates; 0 when not given
constexpr std::int64_t kPartitionCorrosionAllowance = 93;
// ratio: given tube expansion ratio in the tubesheet (array 17 of the tubes)
constexpr std::int64_t kTubeExpansionRatio = 95;
// force: operating flange load on the tubesheet, replacing the computed one
constexpr std::int64_t kTubesheetFlangeOperatingLoad = 96;
// code: lateral load on the saddles: the wind or seismic reaction chosen
constexpr std::int64_t kLateralLoadBasis = 97;
// count: number of supports
constexpr std::int64_t kSupportCount = 98;
// angle [45..75]: angle alpha of a floating-head flange of type 4, 45 to 75 degrees
constexpr std::int64_t kFloatingType4Angle = 99;
// angle [45..75]: angle alpha of a floating-head flange of type 3, 45 to 75 degrees
constexpr std::int64_t kFloatingType3Angle = 100;
// code: differential-pressure design option
constexpr std::int64_t kDifferentialDesign = 101;
// pressure: design differential pressure
constexpr std::int64_t kDifferentialDesignPressure = 102;
// code: option for the distances of the fittings (nozzle locations)
constexpr std::int64_t kFittingDistanceOption = 106;
// value: copied to ZDIMF of the tube-side tubesheet slot
constexpr std::int64_t kTubesheetTubeSideWord108 = 108;
// material: material of the shell's stiffening rings
constexpr std::int64_t kStiffeningRingMaterial = 109;
// count: number of stiffening rings of the shell
constexpr std::int64_t kStiffeningRingCount = 110;
// length: straight flange of a closure of type 4, and of the shell lug
constexpr std::int64_t kCoverStraightFlange = 111;
// code: type of the rear extra flange (component 29); 2 for a P rear end with one pass
constexpr std::int64_t kRearFlangeType = 114;
// area: heat-transfer surface for the quick design's tube count (ft2 or m2)
constexpr std::int64_t kQuickDesignSurface = 115;
// force: reaction of the first saddle, replacing the lever rule
constexpr std::int64_t kSaddleReactionFirst = 116;
// force: reaction of the second saddle, replacing the lever rule
constexpr std::int64_t kSaddleReactionSecond = 117;
// option: 2: the shell side's static head is added to its design pressure
constexpr std::int64_t kShellStaticHead = 118;
// option: 1: no console replies while the report is written
constexpr std::int64_t kNoConsoleReplies = 121;
// length: thickness tc of the double tubesheet's connecting element
constexpr std::int64_t kConnectingElementThickness = 124;
// length: gap b between the two tubesheets of a double tubesheet
constexpr std::int64_t kDoubleTubesheetGap = 125;
// material: material of the double tubesheet's connecting element
constexpr std::int64_t kConnectingElementMaterial = 126;
// temperature: temperature T3 of the connecting element; the mean of T1 and T2 when not given
constexpr std::int64_t kConnectingElementTemperature = 127;
// temperature: temperature Td for the double tubesheet's allowable stresses
constexpr std::int64_t kDoubleTubesheetAllowableTemperature = 128;
// force: design strength of a welded tube-to-tubesheet joint (types 5 and 9)
constexpr std::int64_t kTubeJointDesignStrength = 129;
// temperature: mean tube temperature of the double tubesheet
constexpr std::int64_t kDoubleTubesheetTubeTemperature = 130;
// option: 2: full radiography of the shell side
constexpr std::int64_t kShellFullRadiography = 131;
// option: 2: full radiography of the tube side
constexpr std::int64_t kTubeSideFullRadiography = 132;
// length: distance of the impingement plate from the shell
constexpr std::int64_t kImpingementPlateDistance = 134;
// length: impingement plate thickness
constexpr std::int64_t kImpingementPlateThickness = 135;
// length: clearance around the impingement plate
constexpr std::int64_t kImpingementClearance = 136;
// count [2..4]: number of exchanger units in series (2 to 4)
constexpr std::int64_t kUnitCount = 137;
// temperature: tubesheet temperature for its expansion coefficient
constexpr std::int64_t kTubesheetExpansionTemperature = 138;
// length: corrosion allowance of the shell band
constexpr std::int64_t kShellBandCorrosionAllowance = 141;
// stress: tubesheet allowable stress for the tube joint
constexpr std::int64_t kTubesheetAllowableStress = 144;
// stress: tube allowable stress
constexpr std::int64_t kTubeAllowableStress = 145;
// code: option passed to the fixed-tubesheet calculation as layout word 73
constexpr std::int64_t kFixedTubesheetOption73 = 146;
// code: what the tubesheet design raises: 1 tubesheet, 2 shell band, 3 channel
constexpr std::int64_t kTubesheetDesignFor = 147;
// factor: expansion-joint sizing factor for the thickness
constexpr std::int64_t kJointThicknessFactor = 148;
// factor: expansion-joint sizing factor for the diameter
constexpr std::int64_t kJointDiameterFactor = 149;
// option: 1: the thick expansion joint has no outer element
constexpr std::int64_t kJointWithoutOuterElement = 150;
// length: given overhang of the bundle beyond the tube length (array 19 of the tubes)
constexpr std::int64_t kUBendOverhang = 151;
// length: distance A of the first saddle given by the user
constexpr std::int64_t kSaddleDistanceFirst = 152;
// length: distance A of the second saddle given by the user
constexpr std::int64_t kSaddleDistanceSecond = 153;
// value: copied to array 22 of the front head cover
constexpr std::int64_t kFrontCoverWord154 = 154;
// value: copied to array 22 of the rear head cover
constexpr std::int64_t kRearCoverWord155 = 155;
// option: 2: every load case uses the design-temperature properties
constexpr std::int64_t kDesignMaterialProperties = 156;
// length: bolt size requested for the body flanges
constexpr std::int64_t kBoltSizeRequested = 157;
// code [0..4]: rule between h_R and h_2 for the floating-head flange (0 to 4)
constexpr std::int64_t kFloatingFlangeThicknessRule = 159;
// length: shell-side allowance taken off the tube expansion length
constexpr std::int64_t kShellSideExpansionAllowance = 160;
// length: tube-side allowance taken off the tube expansion length
constexpr std::int64_t kTubeSideExpansionAllowance = 161;
// length: largest expanded length of the tubes in the tubesheet
constexpr std::int64_t kTubeExpandedLength = 162;
// length: width w_J of the expansion joint in the fixed-tubesheet analysis
constexpr std::int64_t kExpansionJointWidth = 163;
// coefficient: shell-side film coefficient hs
constexpr std::int64_t kShellFilmCoefficient = 164;
// coefficient: tube-side film coefficient ht
constexpr std::int64_t kTubeSideFilmCoefficient = 165;
// conductivity: thermal conductivity of the tubesheet material
constexpr std::int64_t kTubesheetConductivity = 166;
// temperature: shell-side fluid inlet temperature
constexpr std::int64_t kShellInletTemperature = 167;
// temperature: tube-side fluid inlet temperature
constexpr std::int64_t kTubeSideInletTemperature = 168;
// temperature: shell-side fluid outlet temperature
constexpr std::int64_t kShellOutletTemperature = 169;
// temperature: tube-side fluid outlet temperature
constexpr std::int64_t kTubeSideOutletTemperature = 170;
// density: shell-side fluid density at the inlet
constexpr std::int64_t kShellInletDensity = 172;
// density: tube-side fluid density at the inlet
constexpr std::int64_t kTubeSideInletDensity = 173;
// density: shell-side fluid density at the outlet
constexpr std::int64_t kShellOutletDensity = 174;
// density: tube-side fluid density at the outlet
constexpr std::int64_t kTubeSideOutletDensity = 175;
// density: shell-side insulation density
constexpr std::int64_t kShellInsulationDensity = 176;
// length: shell-side insulation thickness
constexpr std::int64_t kShellInsulationThickness = 177;
// code: shell-side insulation option
constexpr std::int64_t kShellInsulationOption = 178;
// code: shell-side insulation type
constexpr std::int64_t kShellInsulationType = 179;
// weight: further weight on the shell side
constexpr std::int64_t kShellFurtherWeight = 180;
// weight: further weight on the tube side
constexpr std::int64_t kTubeSideFurtherWeight = 181;
// weight: further weight of the exchanger
constexpr std::int64_t kFurtherWeight = 182;
// code: start alternation of the tube layout's rows
constexpr std::int64_t kLayoutStartAlternation = 183;
// option: cladding switch; 0: no cladding handled
constexpr std::int64_t kCladdingSwitch = 184;
// code: cladding option, 0, 1 or 2; 2 when not given
constexpr std::int64_t kCladdingOption = 185;
// count: supports of baffle type 5, copied to array 19 of the baffles
constexpr std::int64_t kBaffleType5Supports = 189;
// length: tangent length of the bellows given
constexpr std::int64_t kBellowsTangent = 195;
// code: forming of the bellows: above 1 annealed
constexpr std::int64_t kBellowsForming = 198;
// value: first sizing value of the expansion joint (array 31 of component 117)
constexpr std::int64_t kExpansionJointSizingA = 199;
// code: 1: the tube count comes from the input and the tube-layout component
constexpr std::int64_t kLayoutMode = 200;
// code: TEMA front end
constexpr std::int64_t kFrontEndCode = 201;
// code: TEMA rear end (7: U-tube bundle)
constexpr std::int64_t kRearEndCode = 202;
// code: TEMA shell (6: kettle)
constexpr std::int64_t kShellCode = 203;
// code: front-head cylinder: 1 none (the cover sits on the tubesheet), 2 a cylinder
constexpr std::int64_t kFrontHeadCylinder = 204;
// code: rear-head cylinder: 1 none, 2 a cylinder
constexpr std::int64_t kRearHeadCylinder = 205;
// code: front tubesheet attachment option
constexpr std::int64_t kFrontTubesheetAttachment = 206;
// option: 1: the front tubesheet is welded to the channel (no flange 17)
constexpr std::int64_t kFrontTubesheetWelded = 207;
// option: 1: the rear tubesheet is welded to its head (no flange 18)
constexpr std::int64_t kRearTubesheetWelded = 208;
// code: 1 horizontal, 2 vertical
constexpr std::int64_t kVesselOrientation = 209;
// code: type of the floating head's backing ring (component 25); 1 when not given
constexpr std::int64_t kFloatingBackingRingType = 210;
// count: segments of the floating head's split backing ring
constexpr std::int64_t kFloatingBackingRingSegments = 211;
// length: lever arm of a dished rear cover of closure 8
constexpr std::int64_t kRearCoverLeverArm = 212;
// option: rear shell flanges 22 and 23: 1 kept, 2 removed; 2 for a kettle when not given
constexpr std::int64_t kRearShellFlanges = 213;
// option: front shell flange 21: 1 kept, 2 removed
constexpr std::int64_t kFrontShellFlange = 214;
// material: material of the junction rings of a code-25 front head
constexpr std::int64_t kFrontConeRingMaterial = 220;
// material: material of the junction rings of a code-25 rear head
constexpr std::int64_t kRearConeRingMaterial = 221;
// length: inlet baffle spacing
constexpr std::int64_t kInletBaffleSpacing = 222;
// length: the same item in a WRC local-load run: attachment size c1
constexpr std::int64_t kWrcAttachmentC1 = 222;
// length: outlet baffle spacing
constexpr std::int64_t kOutletBaffleSpacing = 223;
// length: the same item in a WRC local-load run: attachment size c2
constexpr std::int64_t kWrcAttachmentC2 = 223;
// code: nozzle-load method
constexpr std::int64_t kNozzleLoadMethod = 224;
// factor: stress concentration factor Kn of the WRC local-load run
constexpr std::int64_t kWrcKn = 231;
// factor: stress concentration factor Kb of the WRC local-load run
constexpr std::int64_t kWrcKb = 232;
// code: mode of the WRC local-load run
constexpr std::int64_t kWrcMode = 233;
// option: above 0: the per-pass deviation defaults to 100 percent
constexpr std::int64_t kDeviationDefault = 234;
// material: material of the fittings
constexpr std::int64_t kFittingMaterial = 236;
// option: 2: the nozzle reinforcement's alternative rule is asked for
constexpr std::int64_t kNozzleAlternativeRule = 238;
// code: untubed-area check option of the tubesheet analyses
constexpr std::int64_t kUntubedCheckOption = 239;
// code: 2: the Division 2 saddle check (the larger of this item and item 1109 counts)
constexpr std::int64_t kDivision2Saddle = 243;
// force: gasket-seating flange load on the tubesheet, replacing the computed one
constexpr std::int64_t kTubesheetFlangeSeatingLoad = 244;
// code: option passed to the fixed-tubesheet calculation as layout word 136
constexpr std::int64_t kFixedTubesheetOption136 = 245;
// length: length Lrt of the toroidal bellows' tangent
constexpr std::int64_t kBellowsTangentLength = 246;
// area: cross-section area Art of the toroidal bellows' tangent
constexpr std::int64_t kBellowsTangentArea = 247;
// length: impingement plate diameter
constexpr std::int64_t kImpingementPlateDiameter = 248;
// length: impingement plate length
constexpr std::int64_t kImpingementPlateLength = 249;
// length: impingement plate width
constexpr std::int64_t kImpingementPlateWidth = 250;
// code: front cover kind
constexpr std::int64_t kFrontCoverKind = 251;
// material: front head cover material
constexpr std::int64_t kFrontCoverMaterial = 252;
// material: cladding material of the front head cover; the front tubesheet's cladding when only a thickness is given
constexpr std::int64_t kFrontCoverCladdingMaterial = 253;
// length: front head cover thickness given
constexpr std::int64_t kFrontCoverThickness = 257;
// angle: head angle of a conical front cover in degrees
constexpr std::int64_t kFrontCoverConeAngle = 261;
// length: cladding thickness of the front head cover
constexpr std::int64_t kFrontCoverCladdingThickness = 270;
// factor: attachment factor of a flat front head cover
constexpr std::int64_t kFrontCoverAttachmentFactor = 280;
// code: search mode of the fixed-tubesheet analysis (2: search for the allowable expansion)
constexpr std::int64_t kTubesheetSearchMode = 281;
// length: tube projection at the rear tubesheet
constexpr std::int64_t kRearTubeProjection = 282;
// option: 1: the same as shell code 10 (message 797)
constexpr std::int64_t kShellCodeTen = 283;
// code: older single item for the expansion joint: its kind, 6 for no joint
constexpr std::int64_t kExpansionJointKindSingle = 284;
// option: 2: the temperature factor of the tube-joint loads is at most 1
constexpr std::int64_t kJointTemperatureFactorLimit = 286;
// length: outside diameter of the front inner tubesheet of a double tubesheet
constexpr std::int64_t kFrontInnerTubesheetDiameter = 288;
// length: outside diameter of the rear inner tubesheet of a double tubesheet
constexpr std::int64_t kRearInnerTubesheetDiameter = 289;
// length: inside diameter of the double tubesheet's connecting ring
constexpr std::int64_t kConnectingRingInsideDiameter = 290;
// pressure: shell-side pressure of the differential-pressure design (array 17 of slot 9)
constexpr std::int64_t kShellDifferentialPressure = 292;
// pressure: tube-side pressure of the differential-pressure design (array 17 of slot 10)
constexpr std::int64_t kTubeSideDifferentialPressure = 293;
// count: variant of the fixed-tubesheet analysis restored and reported; 1 when not given
constexpr std::int64_t kGoverningVariant = 294;
// count: load case of the fixed-tubesheet analysis restored and reported
constexpr std::int64_t kGoverningCase = 295;
// option: 1: the tubesheet takes the larger of the flange's operating and seating loads
constexpr std::int64_t kTubesheetFlangeLoadLarger = 296;
// code: support of the bundle at a floating rear end (1 or 3: at a distance from the head)
constexpr std::int64_t kRearBundleSupport = 297;
// length: distance of the rear bundle support from the floating head
constexpr std::int64_t kRearBundleSupportDistance = 298;
// code: rear cover kind
constexpr std::int64_t kRearCoverKind = 301;
// material: rear head cover material
constexpr std::int64_t kRearCoverMaterial = 302;
// length: rear head cover thickness given
constexpr std::int64_t kRearCoverThickness = 307;
// factor: attachment factor of a flat rear head cover
constexpr std::int64_t kRearCoverAttachmentFactor = 330;
// option: 2: the fixed-tubesheet report prints both result sets
constexpr std::int64_t kBothResultSets = 331;
// factor: factor C of the untubed-area check; 0.3 or 0.33 when not given
constexpr std::int64_t kUntubedFactorC = 332;
// option: 2: the design follows API 660 (the nozzle loads of its table)
constexpr std::int64_t kApi660 = 333;
// force: wind force given
constexpr std::int64_t kWindForce = 334;
// force: seismic force given
constexpr std::int64_t kSeismicForce = 335;
// option: 2 once the first shell flange of the run has taken the shell side's corrosion allowance
constexpr std::int64_t kShellFlangeCorrosionTaken = 336;
// option: 2 once the first tube-side flange of the run has taken the tube side's corrosion allowance
constexpr std::int64_t kTubeSideFlangeCorrosionTaken = 337;
// code: shell cover kind (1 removes the shell cover flange)
constexpr std::int64_t kShellCoverKind = 351;
// code: attachment of a flat welded shell cover (3: factor 0.33); 2 when not given
constexpr std::int64_t kFlatShellCoverAttachment = 365;
// factor: attachment factor of a flat shell cover
constexpr std::int64_t kShellCoverAttachmentFactor = 380;
// option: 2: lanes of whole pitches in the 45-degree pattern
constexpr std::int64_t kPitchLanes = 381;
// code: kind of the kettle reducer (1 or less: a cone)
constexpr std::int64_t kKettleReducerKind = 401;
// material: kettle reducer material; the kettle cylinder's when not given
constexpr std::int64_t kKettleReducerMaterial = 402;
// angle: cone angle of the kettle reducer
constexpr std::int64_t kReducerConeAngle = 411;
// factor: joint efficiency of the cone at the stiffening rings 183 and 184
constexpr std::int64_t kRingConeEfficiency = 427;
// option: -1: the floating-head cover takes no mill tolerance
constexpr std::int64_t kCoverToleranceSwitch = 431;
// material: shell cylinder material
constexpr std::int64_t kShellMaterial = 451;
// length: shell outside diameter
constexpr std::int64_t kShellOutsideDiameter = 454;
// length: shell inside diameter
constexpr std::int64_t kShellInsideDiameter = 455;
// length: shell thickness
constexpr std::int64_t kShellThickness = 456;
// length: shell length (of a fixed-tubesheet kettle: at each end)
constexpr std::int64_t kShellLength = 457;
// length: design length of the shell between stiffeners
constexpr std::int64_t kShellDesignLength = 458;
// material: front-head cylinder material
constexpr std::int64_t kFrontCylinderMaterial = 476;
// material: rear-head cylinder material
constexpr std::int64_t kRearCylinderMaterial = 501;
// length: rear-head cylinder outside diameter
constexpr std::int64_t kRearCylinderOutsideDiameter = 504;
// length: rear-head cylinder inside diameter
constexpr std::int64_t kRearCylinderInsideDiameter = 505;
// length: design length of the shell-cover cylinder
constexpr std::int64_t kShellCoverCylinderDesignLength = 533;
// length: kettle cylinder outside diameter
constexpr std::int64_t kKettleOutsideDiameter = 554;
// length: kettle cylinder inside diameter
constexpr std::int64_t kKettleInsideDiameter = 555;
// length: kettle (large) cylinder length
constexpr std::int64_t kKettleLength = 557;
// material: default material of the extra flanges 24 and 25; 1 when not given
constexpr std::int64_t kExtraFlangeMaterial = 576;
// code: default kind of the shell flanges 21 to 23
constexpr std::int64_t kShellFlangeKind = 579;
// code: default series of the shell flanges 21 to 23
constexpr std::int64_t kShellFlangeSeries = 580;
// code: flange option of the shell side (the end flags of the head cylinders)
constexpr std::int64_t kShellFlangeOption = 585;
// option: 2: the fixed-tubesheet analysis takes the host's load-case component
constexpr std::int64_t kHostLoadCases = 586;
// temperature: design temperature of the shell flanges 21 to 23, replacing the shell side's
constexpr std::int64_t kShellFlangeTemperature = 587;
// code: default kind of the tube-side flanges 17 to 20
constexpr std::int64_t kTubeSideFlangeKind = 591;
// code: default series of the tube-side flanges 17 to 20
constexpr std::int64_t kTubeSideFlangeSeries = 592;
// code: flange option of the tube side (facing switch)
constexpr std::int64_t kTubeSideFlangeOption = 597;
// temperature: design temperature of the tube-side flanges 17 to 20, replacing the tube side's
constexpr std::int64_t kTubeSideFlangeTemperature = 599;
// option: 1: the front cover flange (19) is designed
constexpr std::int64_t kFrontCoverFlangeWanted = 601;
// option: 1: the front tubesheet flange (17) is designed
constexpr std::int64_t kFrontTubesheetFlangeWanted = 651;
// option: 1: the rear tubesheet flange (18) is designed
constexpr std::int64_t kRearTubesheetFlangeWanted = 701;
// material: further material of the rear tubesheet flange's block for component 25
constexpr std::int64_t kRearTubesheetFlangeRingMaterial = 736;
// option: 1: the rear cover flange (20) is designed
constexpr std::int64_t kRearCoverFlangeWanted = 751;
// option: 1: the front shell flange (21) is designed
constexpr std::int64_t kFrontShellFlangeWanted = 801;
// option: 1: the rear shell flange (22) is designed
constexpr std::int64_t kRearShellFlangeWanted = 851;
// material: material of the extra flange 24
constexpr std::int64_t kExtraFlangeAMaterial = 952;
// value: copied to array 30 of component 48 (floating-head flange input 78)
constexpr std::int64_t kFloatingHeadInput78 = 962;
// value: copied to array 18 of component 48 (floating-head flange input 79)
constexpr std::int64_t kFloatingHeadInput79 = 963;
// material: material of the extra flange 25
constexpr std::int64_t kExtraFlangeBMaterial = 977;
// temperature: second design temperature of the double tubesheet (TSR_DT_TEMP_B)
constexpr std::int64_t kConnectingElementTemperatureB = 999;
// temperature: first design temperature of the double tubesheet (TSR_DT_TEMP_A)
constexpr std::int64_t kConnectingElementTemperatureA = 1000;
// code: double tubesheet type (2 or more: a double tubesheet)
constexpr std::int64_t kDoubleTubesheetType = 1001;
// material: tubesheet material
constexpr std::int64_t kTubesheetMaterial = 1002;
// code: tubesheet type (3 counts as 1; 2 with the extra flanges 24 and 25)
constexpr std::int64_t kTubesheetType = 1003;
// material: tubesheet cladding material
constexpr std::int64_t kTubesheetCladdingMaterial = 1004;
// material: material of the tubesheet's second part (component 13 or 14)
constexpr std::int64_t kTubesheetSecondPartMaterial = 1006;
// temperature: tube-side mean metal temperature
constexpr std::int64_t kTubeSideMetalTemperature = 1007;
// temperature: shell-side mean metal temperature
constexpr std::int64_t kShellMetalTemperature = 1008;
// temperature: tubesheet metal temperature
constexpr std::int64_t kTubesheetMetalTemperature = 1009;
// length: shell-side corrosion allowance of the tubesheet (-1: given as zero)
constexpr std::int64_t kTubesheetShellCorrosion = 1010;
// length: tube-side corrosion allowance of the tubesheet (-1: given as zero)
constexpr std::int64_t kTubesheetTubeSideCorrosion = 1011;
// code: tube-to-tubesheet joint type; 3 when not given
constexpr std::int64_t kTubeJointType = 1012;
// temperature: tubesheet design temperature; the larger side temperature when not given
constexpr std::int64_t kTubesheetDesignTemperature = 1013;
// option: tubesheet extension option (1 with tubesheet type 3: message 888)
constexpr std::int64_t kTubesheetFlangedExtension = 1014;
// code: tube-to-tubesheet joint code: 1, 2, 3 give joint codes 2, 3, 1
constexpr std::int64_t kTubesheetJointCode = 1016;
// code: weld type of the tube joints (2: no tube projections)
constexpr std::int64_t kTieRodWeldType = 1017;
// length: fillet weld size of the tube-to-tubesheet joint
constexpr std::int64_t kTubeFilletWeldSize = 1018;
// value: copied to ZDIMC of the tubesheets
constexpr std::int64_t kTubesheetWordC = 1019;
// code: tubesheet calculation selection
constexpr std::int64_t kTubesheetCalculation = 1023;
// length: groove weld size of the tube-to-tubesheet joint
constexpr std::int64_t kTubeGrooveWeldSize = 1025;
// count: points of the radial stress scan of the fixed-tubesheet analysis; 50 when 0
constexpr std::int64_t kRadialScanPoints = 1030;
// length: front tubesheet outside diameter
constexpr std::int64_t kFrontTubesheetOutsideDiameter = 1031;
// length: front (outer) tubesheet thickness
constexpr std::int64_t kFrontTubesheetThickness = 1032;
// length: shell-side recess of the front tubesheet (-1: none)
constexpr std::int64_t kFrontShellSideRecess = 1033;
// length: face depth of the front tubesheet (-1: none)
constexpr std::int64_t kFrontFaceDepth = 1035;
// length: tube-side recess (pass-partition groove) depth of the front tubesheet, first entry (-1: none)
constexpr std::int64_t kFrontTubeSideRecess = 1037;
// length: edge recess of the front tubesheet (-1: none)
constexpr std::int64_t kFrontEdgeRecess = 1039;
// value: copied to ZDIMI of the front pass-partition plate
constexpr std::int64_t kFrontPartitionWordI = 1048;
// length: tube-side recess depth of the front tubesheet, second entry; also copied to ZDIMJ of the front pass-partition plate
constexpr std::int64_t kFrontPartitionWordJ = 1049;
// temperature: temperature T1 of the outer tubesheet of a double tubesheet
constexpr std::int64_t kOuterTubesheetTemperature = 1052;
// temperature: temperature T2 of the inner tubesheet of a double tubesheet
constexpr std::int64_t kInnerTubesheetTemperature = 1053;
// code: tube-joint strength: 1 full strength, 2 partial strength, 3 seal weld
constexpr std::int64_t kTubeJointStrength = 1054;
// length: thickness of the front inner tubesheet of a double tubesheet
constexpr std::int64_t kFrontInnerTubesheetThickness = 1055;
// length: thickness of the rear inner tubesheet of a double tubesheet
constexpr std::int64_t kRearInnerTubesheetThickness = 1056;
// stress: allowable anchor-bolt stress
constexpr std::int64_t kAnchorBoltAllowableStress = 1057;
// material: rear tubesheet material the quick design defaults to the tubesheet material
constexpr std::int64_t kRearTubesheetMaterialQuick = 1077;
// length: rear tubesheet outside diameter
constexpr std::int64_t kRearTubesheetOutsideDiameter = 1081;
// length: rear (outer) tubesheet thickness
constexpr std::int64_t kRearTubesheetThickness = 1082;
// length: shell-side recess of the rear tubesheet (-1: none)
constexpr std::int64_t kRearShellSideRecess = 1083;
// length: face depth of the rear tubesheet (-1: none)
constexpr std::int64_t kRearFaceDepth = 1085;
// length: tube-side recess (pass-partition groove) depth of the rear tubesheet, first entry (-1: none)
constexpr std::int64_t kRearTubeSideRecess = 1087;
// value: copied to ZDIMI of the rear pass-partition plate
constexpr std::int64_t kRearPartitionWordI = 1098;
// length: tube-side recess depth of the rear tubesheet, second entry; also copied to ZDIMJ of the rear pass-partition plate
constexpr std::int64_t kRearPartitionWordJ = 1099;
// temperature: shell-side design temperature under vacuum
constexpr std::int64_t kShellVacuumTemperature = 1102;
// temperature: tube-side design temperature under vacuum
constexpr std::int64_t kTubeSideVacuumTemperature = 1103;
// option: 2: the design is for the test condition
constexpr std::int64_t kTestConditionDesign = 1105;
// percent [at most 100]: share of the yield strength allowed in the test condition; 90 when not given
constexpr std::int64_t kTestYieldPercent = 1106;
// code: weld detail of the tubesheet to shell and channel
constexpr std::int64_t kTubesheetWeldDetail = 1107;
// option: 2: the tube stress is left out
constexpr std::int64_t kNoTubeStress = 1108;
// code: ASME division: 2 Division 2 (also raises items 243 and 1736 to 2)
constexpr std::int64_t kAsmeDivision = 1109;
// option: 2: the expansion joint uses the alternative effective pressure
constexpr std::int64_t kAlternativeEffectivePressure = 1116;
// temperature: test temperature; also the bolting's yield share in percent
constexpr std::int64_t kTestTemperature = 1117;
// option: 2: no cladding credit in the tubesheet thickness
constexpr std::int64_t kCladdingCredit = 1118;
// material: tube material
constexpr std::int64_t kTubeMaterial = 1126;
// code: tube kind (1 plain, 2 to 18 finned); 1 when not given
constexpr std::int64_t kTubeKind = 1127;
// length: tube outside diameter
constexpr std::int64_t kTubeOutsideDiameter = 1128;
// length: tube wall thickness
constexpr std::int64_t kTubeWall = 1129;
// code: 2: the weights take the tube wall 8 percent heavier
constexpr std::int64_t kTubeWallOption = 1130;
// count: fin density given (fins per length)
constexpr std::int64_t kFinDensity = 1131;
// length: fin height
constexpr std::int64_t kFinHeight = 1132;
// count: number of tubes
constexpr std::int64_t kTubeCount = 1134;
// length: tube length in feet (US) or the metric length
constexpr std::int64_t kTubeLengthFeet = 1135;
// length: tube projection at the front tubesheet
constexpr std::int64_t kFrontTubeProjection = 1136;
// length: tube length
constexpr std::int64_t kTubeLength = 1139;
// stress: tube allowable stress at the tubesheet temperature
constexpr std::int64_t kTubeAllowableAtTubesheet = 1140;
// length: wear-plate thickness of the saddles
constexpr std::int64_t kWearPlateThickness = 1141;
// factor: friction coefficient of the expanded tube joint
constexpr std::int64_t kJointFrictionCoefficient = 1142;
// value: copied to array 24 of the saddles
constexpr std::int64_t kSaddleWordS = 1145;
// length: pass-partition plate thickness for the lane check
constexpr std::int64_t kPartitionPlateThickness = 1146;
// code: nozzle arrangement of the pass layout
constexpr std::int64_t kNozzleArrangement = 1150;
// angle [30, 45, 60, 90]: tube layout angle: 30, 45, 60 or 90 degrees
constexpr std::int64_t kTubeLayoutAngle = 1151;
// count: number of tube passes
constexpr std::int64_t kTubePasses = 1152;
// code: kind of the pass partition
constexpr std::int64_t kPassPartitionKind = 1153;
// length: tube pitch
constexpr std::int64_t kTubePitch = 1154;
// code: impingement protection type
constexpr std::int64_t kImpingementProtection = 1155;
// percent: allowed per-pass deviation of the tube count
constexpr std::int64_t kPassDeviationPercent = 1157;
// length: given minimum U-bend diameter
constexpr std::int64_t kMinimumUBendDiameter = 1158;
// length: outer tube limit diameter
constexpr std::int64_t kOuterTubeLimit = 1159;
// length: free distance at the top of the impingement area (item 1163 the percentage)
constexpr std::int64_t kImpingementTopDistance = 1160;
// length: free distance at the side of the impingement area (item 1164 the percentage)
constexpr std::int64_t kImpingementSideDistance = 1161;
// length: free distance at the bottom of the impingement area (item 1165 the percentage)
constexpr std::int64_t kImpingementBottomDistance = 1162;
// length: pass-lane width
constexpr std::int64_t kPassLaneWidth = 1166;
// code: centre option of the tube layout
constexpr std::int64_t kLayoutCentreOption = 1167;
// length: diameter D_L of the tube-field perimeter
constexpr std::int64_t kTubeFieldDiameter = 1168;
// code: 2: the tube layout's rows start from the centreline
constexpr std::int64_t kLayoutCentreRows = 1169;
// code: option passed to the tube-layout component
constexpr std::int64_t kLayoutOption1170 = 1170;
// code: option passed to the tube-layout component
constexpr std::int64_t kLayoutOption1171 = 1171;
// code: option passed to the tube-layout component
constexpr std::int64_t kLayoutOption1172 = 1172;
// code: option passed to the tube-layout component
constexpr std::int64_t kLayoutOption1173 = 1173;
// material: sealing-strip material
constexpr std::int64_t kSealingStripMaterial = 1176;
// count: sealing-strip pairs
constexpr std::int64_t kSealingStripPairs = 1177;
// material: tie-rod material (100 or more a material number, else a code)
constexpr std::int64_t kTieRodMaterial = 1183;
// length: tie-rod diameter
constexpr std::int64_t kTieRodDiameter = 1184;
// count: number of tie rods
constexpr std::int64_t kTieRodCount = 1185;
// length: length of the tie rods
constexpr std::int64_t kTieRodLength = 1186;
// count: number of tie rods of the second length
constexpr std::int64_t kSecondTieRodCount = 1187;
// length: second tie-rod length
constexpr std::int64_t kSecondTieRodLength = 1188;
// material: spacer material (100 or more a material number, else a code)
constexpr std::int64_t kSpacerMaterial = 1191;
// length: spacer outside diameter
constexpr std::int64_t kSpacerDiameter = 1192;
// length: spacer wall thickness
constexpr std::int64_t kSpacerThickness = 1193;
// length: spacer length
constexpr std::int64_t kSpacerLength = 1194;
// option: stiffening rings in the plane of each saddle
constexpr std::int64_t kSaddleRings = 1195;
// factor: factor A of the external-pressure chart given by the user
constexpr std::int64_t kExternalPressureFactorA = 1196;
// code [1..99]: default-material code (1..99) of the saddle anchor bolts
constexpr std::int64_t kSaddleBoltMaterialCode = 1197;
// code: seismic design category; 2 when not given
constexpr std::int64_t kSeismicCategory = 1198;
// value: reported as word 69 of the wind and seismic record
constexpr std::int64_t kSeismicWord69 = 1199;
// code: site class; 2 when not given
constexpr std::int64_t kSiteClass = 1200;
// factor: mapped spectral response acceleration Ss; 0.5 when not given
constexpr std::int64_t kSpectralAccelerationSs = 1201;
// factor: mapped spectral response acceleration S1; 0.2 when not given
constexpr std::int64_t kSpectralAccelerationS1 = 1202;
// factor: seismic importance factor Ie
constexpr std::int64_t kSeismicImportanceFactor = 1203;
// option: 1: the shell side is in lethal service (full radiography)
constexpr std::int64_t kShellLethalService = 1204;
// option: 1: the tube side is in lethal service (full radiography)
constexpr std::int64_t kTubeSideLethalService = 1205;
// code: occupancy category; the seismic category when not given
constexpr std::int64_t kOccupancyCategory = 1206;
// code: second seismic category; the seismic category when not given
constexpr std::int64_t kSecondSeismicCategory = 1207;
// factor: component amplification factor ap; 1 when not given
constexpr std::int64_t kComponentAmplification = 1208;
// factor: stress concentration factor Kb of the nozzles' WRC check
constexpr std::int64_t kNozzleWrcKb = 1209;
// factor: stress concentration factor Kn of the nozzles' WRC check
constexpr std::int64_t kNozzleWrcKn = 1210;
// code [1..99]: default-material code (1..99) of the support bolting (ZDIMP of 49)
constexpr std::int64_t kSupportBoltMaterialCode = 1211;
// length: longitudinal baffle thickness
constexpr std::int64_t kLongBaffleThickness = 1212;
// length: longitudinal baffle length
constexpr std::int64_t kLongBaffleLength = 1213;
// length: longitudinal baffle width
constexpr std::int64_t kLongBaffleWidth = 1214;
// pressure: pressure drop across the longitudinal baffle
constexpr std::int64_t kLongBafflePressureDrop = 1215;
// code: edge condition of the longitudinal baffle
constexpr std::int64_t kLongBaffleEdgeCondition = 1216;
// length: corrosion allowance of the longitudinal baffle
constexpr std::int64_t kLongBaffleCorrosion = 1217;
// pressure: second pressure drop across the longitudinal baffle
constexpr std::int64_t kLongBaffleSecondPressureDrop = 1218;
// value: copied to ZDIMD of the longitudinal baffle
constexpr std::int64_t kLongBaffleWordD = 1219;
// count: baffle count of a kettle or shell code 7 without cuts
constexpr std::int64_t kKettleBaffleCount = 1225;
// material: baffle material; 1 when not given
constexpr std::int64_t kBaffleMaterial = 1226;
// code: baffle type
constexpr std::int64_t kBaffleType = 1227;
// count: number of baffles
constexpr std::int64_t kBaffleCount = 1228;
// percent: baffle cut
constexpr std::int64_t kBaffleCut = 1229;
// code: baffle cut orientation
constexpr std::int64_t kBaffleCutOrientation = 1230;
// length: central baffle spacing
constexpr std::int64_t kBaffleSpacing = 1231;
// length: baffle spacing at the centre nozzle
constexpr std::int64_t kCentreNozzleSpacing = 1232;
// length: outlet baffle spacing
constexpr std::int64_t kOutletSpacing = 1233;
// material: longitudinal baffle material
constexpr std::int64_t kLongBaffleMaterial = 1234;
// count: supports of baffle type 5 in the third spacing
constexpr std::int64_t kType5SupportsThird = 1236;
// count: supports of baffle type 5 in the second spacing
constexpr std::int64_t kType5SupportsSecond = 1237;
// count: supports of baffle type 5 in the first spacing
constexpr std::int64_t kType5SupportsFirst = 1238;
// length: given unsupported span of the tubes
constexpr std::int64_t kGivenTubeSpan = 1241;
// factor: given end-condition factor of the tube span
constexpr std::int64_t kGivenSpanFactor = 1242;
// material: front pass-partition plate material
constexpr std::int64_t kFrontPartitionMaterial = 1244;
// option: 2: the stud tables of series 1, 2, 3, 5 and 6 have 21 rows
constexpr std::int64_t kStudTableRows = 1245;
// length: baffle thickness given
constexpr std::int64_t kBaffleThickness = 1249;
// length: baffle outside diameter
constexpr std::int64_t kBaffleOutsideDiameter = 1250;
// percent: first cut of a double-segmental baffle
constexpr std::int64_t kDoubleBaffleFirstCut = 1251;
// percent: second cut of a double-segmental baffle
constexpr std::int64_t kDoubleBaffleSecondCut = 1252;
// percent: first cut of a triple-segmental baffle
constexpr std::int64_t kTripleBaffleFirstCut = 1253;
// percent: third cut of a triple-segmental baffle
constexpr std::int64_t kTripleBaffleThirdCut = 1254;
// percent: second cut of a triple-segmental baffle
constexpr std::int64_t kTripleBaffleSecondCut = 1255;
// pressure: design pressure drop across the pass-partition plates
constexpr std::int64_t kPartitionDesignDrop = 1256;
// length: front pass-partition plate thickness
constexpr std::int64_t kFrontPartitionThickness = 1257;
// length: rear pass-partition plate thickness
constexpr std::int64_t kRearPartitionThickness = 1258;
// count: supports in the centre spacing of a code-4 shell
constexpr std::int64_t kCentreSupportsCode4 = 1260;
// count: supports in the spacing at the centre nozzle
constexpr std::int64_t kCentreNozzleSupports = 1261;
// length: spacing at the centre nozzle given
constexpr std::int64_t kCentreNozzleSpacingGiven = 1262;
// option: not 0: the centre spacing is split between the two nozzles
constexpr std::int64_t kCentreSpacingSplit = 1263;
// code: type of the split ring (component 26); 1 when not given
constexpr std::int64_t kSplitRingType = 1275;
// material: split ring material; 1 when not given
constexpr std::int64_t kSplitRingMaterial = 1276;
// length: split ring outside diameter
constexpr std::int64_t kSplitRingOutsideDiameter = 1277;
// length: split ring inside diameter
constexpr std::int64_t kSplitRingInsideDiameter = 1278;
// length: split ring thickness
constexpr std::int64_t kSplitRingThickness = 1279;
// length: split ring width (ZNO of component 26)
constexpr std::int64_t kSplitRingWidth = 1280;
// value: copied to ZDIMC of the split ring
constexpr std::int64_t kSplitRingWordC = 1281;
// value: copied to ZDIMB of the split ring
constexpr std::int64_t kSplitRingWordB = 1282;
// length: length added to the rounded stud length
constexpr std::int64_t kStudLengthAddition = 1283;
// code: tube wall as a Birmingham wire gauge
constexpr std::int64_t kTubeGauge = 1284;
// weight: operating weight given
constexpr std::int64_t kOperatingWeightGiven = 1285;
// temperature: tubesheet design temperature under vacuum
constexpr std::int64_t kTubesheetVacuumTemperature = 1286;
// stress: allowable stress of the shell material given by the user
constexpr std::int64_t kShellAllowableStress = 1287;
// stress: yield strength of the shell material at its temperature
constexpr std::int64_t kShellYieldStrength = 1288;
// modulus: elastic modulus of the shell material given by the user
constexpr std::int64_t kShellModulus = 1289;
// expansion: thermal expansion coefficient of the shell (stored divided by 1000000)
constexpr std::int64_t kShellExpansionCoefficient = 1290;
// ratio: Poisson's ratio of the shell
constexpr std::int64_t kShellPoissonRatio = 1291;
// stress: allowable stress of the front channel material given by the user
constexpr std::int64_t kFrontChannelAllowableStress = 1292;
// stress: yield strength of the channel material given by the user
constexpr std::int64_t kChannelYieldStrength = 1293;
// expansion: thermal expansion coefficient of the front channel (millionths per degree)
constexpr std::int64_t kFrontChannelExpansionCoefficient = 1295;
// stress: yield strength of the tubesheet material at its design temperature
constexpr std::int64_t kTubesheetYieldStrength = 1297;
// modulus: elastic modulus of the tubesheet material
constexpr std::int64_t kTubesheetModulus = 1298;
// expansion: thermal expansion coefficient of the tubesheet material
constexpr std::int64_t kTubesheetExpansionCoefficient = 1299;
// code: support type of a vertical vessel (-1: none)
constexpr std::int64_t kVerticalSupportType = 1301;
// count: number of support lugs; 4 when not given
constexpr std::int64_t kLugCount = 1302;
// angle: saddle contact angle
constexpr std::int64_t kSaddleContactAngle = 1303;
// material: support material
constexpr std::int64_t kSupportMaterial = 1305;
// code [at most 2]: support option, at most 2
constexpr std::int64_t kSupportOption = 1307;
// length: location of the first saddle; 3.5 when not given
constexpr std::int64_t kFirstSaddleLocation = 1308;
// length: location of the second saddle
constexpr std::int64_t kSecondSaddleLocation = 1309;
// angle: angle of the first lug
constexpr std::int64_t kLugAngle = 1310;
// angle: angle of the second support; 180 degrees when not given
constexpr std::int64_t kSecondSupportAngle = 1311;
// angle: angle of the third support; 90 degrees when not given
constexpr std::int64_t kThirdSupportAngle = 1312;
// angle: angle of the fourth support; 270 degrees when not given
constexpr std::int64_t kFourthSupportAngle = 1313;
// length: distance of the lug base (second choice after item 1352)
constexpr std::int64_t kLugBaseDistance = 1314;
// modulus: elastic modulus of the front head cover (also its junction rings), stored divided by 1000000
constexpr std::int64_t kFrontCoverModulus = 1316;
// stress: allowable stress of the rear head cover given by the user
constexpr std::int64_t kRearCoverAllowable = 1321;
// modulus: elastic modulus of the rear head cover (also its junction rings), stored divided by 1000000
constexpr std::int64_t kRearCoverModulus = 1323;
// stress: allowable stress of the front head cover given by the user
constexpr std::int64_t kFrontCoverAllowable = 1325;
// length: saddle base-plate width
constexpr std::int64_t kSaddleBasePlateWidth = 1328;
// length: saddle base-plate thickness
constexpr std::int64_t kSaddleBasePlateThickness = 1329;
// code: support type taken after item 1301 (-1: none)
constexpr std::int64_t kSupportTypeOverride = 1330;
// length: saddle rib thickness
constexpr std::int64_t kSaddleRibThickness = 1335;
// count: number of anchor bolts per saddle
constexpr std::int64_t kAnchorBoltsPerSaddle = 1337;
// value: second choice for ZDIMA of the support details, after item 1424
constexpr std::int64_t kSupportDetailsWordA = 1340;
// length: centre-to-centre distance of the support bolt holes
constexpr std::int64_t kBoltHoleDistance = 1341;
// angle: saddle contact angle given at input
constexpr std::int64_t kSaddleContactAngleGiven = 1343;
// length: wear-plate thickness of the saddles given
constexpr std::int64_t kSaddleWearPlateThickness = 1346;
// length: wear-plate width
constexpr std::int64_t kWearPlateWidth = 1347;
// length: position of the first saddle given by the user
constexpr std::int64_t kFirstSaddlePosition = 1349;
// length: position of the second saddle given by the user
constexpr std::int64_t kSecondSaddlePosition = 1350;
// length: depth of the lug base plate from the vessel axis
constexpr std::int64_t kLugBaseDepth = 1352;
// length: edge offset of the lug gussets
constexpr std::int64_t kGussetEdgeOffset = 1354;
// length: height of the lug gussets
constexpr std::int64_t kGussetHeight = 1355;
// length: word 6 of the lug record; 0 when not given
constexpr std::int64_t kLugAllowanceWord6 = 1358;
// code [1..4]: support-ring section type 1 to 4
constexpr std::int64_t kRingSectionType = 1359;
// length: offset of the support circle from the shell's outside
constexpr std::int64_t kSupportCircleOffset = 1360;
// length: support-ring height
constexpr std::int64_t kRingHeight = 1361;
// length: support-ring web thickness
constexpr std::int64_t kRingWebThickness = 1362;
// length: support-ring first plate thickness
constexpr std::int64_t kRingFirstPlateThickness = 1363;
// length: support-ring second plate thickness
constexpr std::int64_t kRingSecondPlateThickness = 1364;
// count: number of support-ring stiffeners
constexpr std::int64_t kRingStiffeners = 1365;
// length: support-ring stiffener height
constexpr std::int64_t kRingStiffenerHeight = 1366;
// length: support-ring stiffener width
constexpr std::int64_t kRingStiffenerWidth = 1367;
// length: support-ring stiffener thickness
constexpr std::int64_t kRingStiffenerThickness = 1368;
// length: offset of the support from the ring (the support circle is recomputed when not given)
constexpr std::int64_t kSupportOffset = 1369;
// count: number of supports of the support ring
constexpr std::int64_t kSupportRingSupports = 1370;
// code: expansion joint option (1 none, 2 one given by item 1377)
constexpr std::int64_t kExpansionJoint = 1376;
// code: expansion joint kind or method
constexpr std::int64_t kExpansionJointKind = 1377;
// code: location of the expansion joint (ZNO of component 117)
constexpr std::int64_t kExpansionJointLocation = 1378;
// material: expansion joint material
constexpr std::int64_t kExpansionJointMaterial = 1379;
// value: second sizing value of the expansion joint (ZDIMJ of component 120)
constexpr std::int64_t kExpansionJointSizingB = 1380;
// value: copied to ZDIMA of the expansion joint
constexpr std::int64_t kExpansionJointWordA = 1382;
// force per length: expansion joint spring rate (set 1)
constexpr std::int64_t kJointSpringRate = 1383;
// length: corrosion allowance of the expansion joint (-1: none, as the shell side)
constexpr std::int64_t kExpansionJointCorrosion = 1384;
// length: expansion joint height (outside diameter)
constexpr std::int64_t kJointHeight = 1385;
// length: distance of the expansion joint (ZDIMD of component 117)
constexpr std::int64_t kJointLocationDistance = 1387;
// value: copied to ZDIMG of component 118
constexpr std::int64_t kJointWordG = 1388;
// value: copied to ZDIMH of component 118
constexpr std::int64_t kJointWordH = 1389;
// length: expansion joint width
constexpr std::int64_t kJointWidth = 1390;
// length: thickness of the expansion joint's outer element
constexpr std::int64_t kJointOuterThickness = 1391;
// length: expansion joint thickness
constexpr std::int64_t kJointThickness = 1392;
// value: copied to ZDIMF of component 118
constexpr std::int64_t kJointWordF = 1393;
// count: number n_j of expansion joint elements
constexpr std::int64_t kJointCount = 1394;
// count: number of convolutions
constexpr std::int64_t kJointConvolutions = 1395;
// count: design cycles of the bellows
constexpr std::int64_t kBellowsCycles = 1396;
// force per length: expansion joint spring rate (set 2)
constexpr std::int64_t kJointSpringRateSecond = 1398;
// length: expansion joint diameter
constexpr std::int64_t kJointDiameter = 1399;
// length: expansion joint length
constexpr std::int64_t kJointLength = 1400;
// material: material of the kettle's bundle part (component 46)
constexpr std::int64_t kKettleBundleMaterial = 1401;
// length: thickness of the kettle's bundle part
constexpr std::int64_t kKettleBundleThickness = 1402;
// count: count of the kettle's bundle part
constexpr std::int64_t kKettleBundleCount = 1403;
// length: axial movement of the expansion joint
constexpr std::int64_t kJointMovement = 1405;
// length: lateral movement of the expansion joint
constexpr std::int64_t kJointLateral = 1406;
// force: force on the expansion joint
constexpr std::int64_t kJointForce = 1407;
// length: spacing of the lug gussets
constexpr std::int64_t kGussetSpacing = 1408;
// length: radial distance of the anchor bolts
constexpr std::int64_t kAnchorBoltRadialDistance = 1409;
// length: first dimension of the supports (offset)
constexpr std::int64_t kSupportDimension = 1410;
// code: option passed to the fixed-tubesheet calculation as layout word 66
constexpr std::int64_t kFixedTubesheetOption66 = 1411;
// value: copied to array 21 of the expansion joint
constexpr std::int64_t kJointWordP = 1412;
// value: copied to array 22 of the expansion joint
constexpr std::int64_t kJointWordQ = 1413;
// value: copied to array 23 of the expansion joint
constexpr std::int64_t kJointWordR = 1414;
// code: joint type carried by shell code 8 (1 or less: 94, 2: 95)
constexpr std::int64_t kShellJointType = 1415;
// length: spacing A of the supports of a vertical vessel
constexpr std::int64_t kVerticalSupportSpacing = 1416;
// length: thickness of the lug plate bearing on the shell (0: shell thickness, negative: none)
constexpr std::int64_t kLugPadThickness = 1417;
// length: base-plate thickness of the lugs
constexpr std::int64_t kBasePlateThickness = 1418;
// length: base-plate width of the lugs
constexpr std::int64_t kBasePlateWidth = 1419;
// length: length of the lug's attachment on the shell
constexpr std::int64_t kLugAttachmentLength = 1420;
// length: gusset thickness of the lugs
constexpr std::int64_t kGussetThickness = 1421;
// length: edge distance of the base-plate bolt hole (negative: 0)
constexpr std::int64_t kBoltHoleEdgeDistance = 1423;
// length: taken off the lug's lever arm; 0.2 of it when not given
constexpr std::int64_t kLugLeverReduction = 1424;
// length: outside diameter of the kettle's bundle part; the kettle's inside diameter when not given
constexpr std::int64_t kKettleBundleDiameter = 1425;
// material: material of the shell-side connection
constexpr std::int64_t kShellConnectionMaterial = 1486;
// material: material of the tube-side connection
constexpr std::int64_t kTubeSideConnectionMaterial = 1487;
// value: copied to array 24 of the expansion joint
constexpr std::int64_t kJointWordS = 1488;
// value: copied to array 25 of the expansion joint
constexpr std::int64_t kJointWordT = 1489;
// value: copied to array 26 of the expansion joint
constexpr std::int64_t kJointWordU = 1490;
// length: tube corrosion allowance
constexpr std::int64_t kTubeCorrosionAllowance = 1491;
// code: base-type index of the tube surface
constexpr std::int64_t kTubeSurface = 1492;
// stress: tube yield strength at the tubesheet temperature
constexpr std::int64_t kTubeYieldAtTubesheet = 1493;
// modulus: elastic modulus of the tubes
constexpr std::int64_t kTubeModulus = 1494;
// expansion: thermal expansion coefficient of the tubes (stored divided by 1000000)
constexpr std::int64_t kTubeExpansionCoefficient = 1495;
// stress: allowable stress of the shell band
constexpr std::int64_t kBandAllowable = 1497;
// expansion: thermal expansion coefficient of the shell band (stored divided by 1000000)
constexpr std::int64_t kShellBandExpansionCoefficient = 1500;
// force: axial force per length at the cone's large end, replacing the computed one
constexpr std::int64_t kLargeEndAxialForce = 1502;
// force: axial force per length at the cone's small end, replacing the computed one
constexpr std::int64_t kSmallEndAxialForce = 1503;
// code: option passed to the fixed-tubesheet calculation as layout word 78
constexpr std::int64_t kFixedTubesheetOption78 = 1504;
// force: axial force F_L at the cone's large end
constexpr std::int64_t kConeLargeEndForce = 1522;
// force: axial force F_s at the cone's small end
constexpr std::int64_t kConeSmallEndForce = 1523;
// moment: bending moment M_L at the cone's large end
constexpr std::int64_t kConeLargeEndMoment = 1524;
// moment: bending moment M_s at the cone's small end
constexpr std::int64_t kConeSmallEndMoment = 1525;
// length: weld leg of the tubesheet joint; 0.5 m when 0
constexpr std::int64_t kTubesheetWeldLeg = 1526;
// length: root diameter of the anchor bolts
constexpr std::int64_t kAnchorBoltRootDiameter = 1531;
// area: root area of the anchor bolts
constexpr std::int64_t kAnchorBoltRootArea = 1532;
// count: number of lifting lugs; 2 when not given
constexpr std::int64_t kLiftingLugCount = 1586;
// length: lifting lug thickness given
constexpr std::int64_t kLiftingLugThickness = 1587;
// length: lifting lug base length given
constexpr std::int64_t kLiftingLugBaseLength = 1588;
// length: dimension a of the lifting lug
constexpr std::int64_t kLiftingLugDimensionA = 1589;
// length: eye dimension of the lifting lug
constexpr std::int64_t kLiftingLugEye = 1590;
// length: radius r of the lifting lug
constexpr std::int64_t kLiftingLugRadius = 1591;
// material: lifting lug material (above 100 a material number)
constexpr std::int64_t kLiftingLugMaterial = 1592;
// material: pad material of the lifting lugs
constexpr std::int64_t kLiftingLugPadMaterial = 1593;
// length: pad thickness of the lifting lugs
constexpr std::int64_t kLiftingLugPadThickness = 1594;
// length: pad dimension A of the lifting lugs
constexpr std::int64_t kLiftingLugPadA = 1595;
// length: pad dimension B of the lifting lugs
constexpr std::int64_t kLiftingLugPadB = 1596;
// option: -1: the lifting lug has no material
constexpr std::int64_t kLiftingLugNoMaterial = 1597;
// length: weld size of the lifting lugs
constexpr std::int64_t kLiftingLugWeld = 1598;
// stress: allowable stress of the rear channel material given by the user
constexpr std::int64_t kRearChannelAllowableStress = 1599;
// expansion: thermal expansion coefficient of the rear channel (millionths per degree)
constexpr std::int64_t kRearChannelExpansionCoefficient = 1600;
// stress: yield strength of the rear channel material given by the user
constexpr std::int64_t kRearChannelYieldStrength = 1602;
// length: weld stub length of the tubesheet edge (option 3)
constexpr std::int64_t kWeldStubLength = 1604;
// code: pipe wall option (array 18 of component 28)
constexpr std::int64_t kShellPipeOption = 1605;
// code: pipe wall option (array 18 of component 29)
constexpr std::int64_t kTubeSidePipeOption = 1606;
// factor: factor on the shell's allowable stress of the WRC check
constexpr std::int64_t kWrcAllowableFactor = 1607;
// code: design option of the stiffening and junction rings 184, 185, 187
constexpr std::int64_t kRingDesignOption = 1608;
// moment: overturning moment M
constexpr std::int64_t kOverturningMoment = 1609;
// code: radial thermal option of the fixed-tubesheet analysis
constexpr std::int64_t kRadialThermalOption = 1610;
// length: length e1 at the rear cone's junction rings
constexpr std::int64_t kRearConeE1 = 1611;
// factor: joint efficiency of the rear cone at its junction rings
constexpr std::int64_t kRearConeEfficiency = 1612;
// length: length e1 at the front cone's junction rings
constexpr std::int64_t kFrontConeE1 = 1613;
// factor: joint efficiency of the front cone at its junction rings
constexpr std::int64_t kFrontConeEfficiency = 1614;
// length: knuckle radius at the cone's large end
constexpr std::int64_t kLargeEndKnuckleRadius = 1620;
// length: knuckle radius at the cone's small end
constexpr std::int64_t kSmallEndKnuckleRadius = 1621;
// code: pulling-load option of the saddles (2: given or 1.5 times the bundle weight)
constexpr std::int64_t kPullOption = 1634;
// force: pulling load on the saddles
constexpr std::int64_t kPullingLoad = 1635;
// option: 1: the body flange locations become 0
constexpr std::int64_t kBodyFlangeLocationOff = 1638;
// code: edge-support case of the front pass-partition plate
constexpr std::int64_t kFrontPartitionEdgeSupport = 1639;
// material: material of the kettle's stiffening ring 183
constexpr std::int64_t kKettleRingMaterial = 1642;
// length: height of the kettle's stiffening ring 183
constexpr std::int64_t kKettleRingHeight = 1643;
// length: thickness of the kettle's stiffening ring 183
constexpr std::int64_t kKettleRingThickness = 1644;
// length: spacing of the kettle's stiffening rings
constexpr std::int64_t kKettleStiffenerSpacing = 1645;
// count: number of the kettle's stiffening rings
constexpr std::int64_t kKettleRingCount = 1646;
// code: design option of the kettle's stiffening ring 183
constexpr std::int64_t kKettleRingOption = 1647;
// code: moment-of-inertia option of the rings 183 and 184 and of nozzle rings
constexpr std::int64_t kRingInertiaOption = 1649;
// modulus: tube modulus at the tubesheet design temperature
constexpr std::int64_t kTubeModulusAtTubesheet = 1650;
// code: kind of the bundle's rear-end support
constexpr std::int64_t kRearBundleSupportKind = 1651;
// code: elastic-plastic option of the fixed-tubesheet analysis (simply supported)
constexpr std::int64_t kElasticPlasticOption = 1654;
// area: total area of the untubed lanes given
constexpr std::int64_t kUntubedLaneArea = 1655;
// code: second elastic-plastic option of the fixed-tubesheet analysis
constexpr std::int64_t kElasticPlasticOption2 = 1656;
// pressure: shell-side pressure of the user load cases
constexpr std::int64_t kShellUserPressure = 1657;
// pressure: tube-side pressure of the user load cases
constexpr std::int64_t kTubeSideUserPressure = 1658;
// code: user load cases of the fixed-tubesheet analysis
constexpr std::int64_t kUserLoadCases = 1661;
// code: edge-support case of the rear pass-partition plate
constexpr std::int64_t kRearPartitionEdgeSupport = 1662;
// material: rear pass-partition plate material
constexpr std::int64_t kRearPartitionMaterial = 1663;
// pressure: pressure drop across the rear pass-partition plate
constexpr std::int64_t kRearPartitionDrop = 1664;
// factor: size factor k of the wind area; 1.5 when not given
constexpr std::int64_t kWindSizeFactor = 1666;
// option: 1: the tubesheet analysis leaves out the factor Fq
constexpr std::int64_t kWithoutFq = 1667;
// value: with item 1669 both positive: no flange redesign for the external loads
constexpr std::int64_t kFlangeRedesignStopFirst = 1668;
// value: with item 1668 both positive: no flange redesign for the external loads
constexpr std::int64_t kFlangeRedesignStopSecond = 1669;
// code: flange redesign for the external loads (1 or 3 and more)
constexpr std::int64_t kFlangeRedesign = 1670;
// pressure: pressure drop across the pass-partition plates
constexpr std::int64_t kPartitionDrop = 1671;
// value: copied to array 16 of the shell-side ends (component 41)
constexpr std::int64_t kShellEndsWord = 1672;
// value: copied to array 16 of the tube-side ends (component 42)
constexpr std::int64_t kTubeSideEndsWord = 1673;
// pressure: shell-side static head, replacing the computed one
constexpr std::int64_t kShellStaticHeadGiven = 1675;
// pressure: tube-side static head, replacing the computed one
constexpr std::int64_t kTubeSideStaticHeadGiven = 1676;
// option: 2: the tube side's static head is added to its design pressure
constexpr std::int64_t kTubeSideStaticHead = 1677;
// option: 2: the nozzle reinforcement's alternative rule is forced
constexpr std::int64_t kNozzleAlternativeRuleForced = 1685;
// temperature: ambient temperature
constexpr std::int64_t kAmbientTemperature = 1686;
// factor: factor g of the tube-joint interface pressure
constexpr std::int64_t kJointGapFactor = 1687;
// option: 1: a blank row before the second empty MDMT row
constexpr std::int64_t kMdmtBlankRow = 1700;
// length: length of the wind area
constexpr std::int64_t kWindAreaLength = 1702;
// length: effective diameter for wind
constexpr std::int64_t kWindDiameter = 1703;
// factor: velocity-pressure exposure coefficient kz
constexpr std::int64_t kWindExposureKz = 1704;
// factor: wind importance factor; 1 when not given
constexpr std::int64_t kWindImportanceFactor = 1705;
// speed: basic wind speed
constexpr std::int64_t kWindSpeed = 1706;
// factor: gust factor; 0.85 when not given
constexpr std::int64_t kGustFactor = 1707;
// factor: force coefficient Cf; 0.63 when not given
constexpr std::int64_t kForceCoefficient = 1708;
// length: lever arm of the wind and seismic loads
constexpr std::int64_t kLoadArm = 1709;
// factor: topographic factor Kzt; 1 when not given
constexpr std::int64_t kTopographicFactor = 1710;
// factor: wind directionality factor Kd; 1 when not given
constexpr std::int64_t kDirectionalityFactor = 1711;
// ratio: height ratio z/h; 0.5 when not given
constexpr std::int64_t kHeightRatio = 1712;
// code: moment-of-inertia option of the front cone's rings
constexpr std::int64_t kFrontConeInertiaOption = 1713;
// code: moment-of-inertia option of the rear cone's rings
constexpr std::int64_t kRearConeInertiaOption = 1714;
// percent [above 0, at most 100]: share of the shell's membrane load taken by joint type 96
constexpr std::int64_t kJointShellLoadPercent = 1715;
// temperature: shell-side MDMT given
constexpr std::int64_t kShellMdmt = 1716;
// temperature: tube-side MDMT given
constexpr std::int64_t kTubeSideMdmt = 1717;
// area: cross-section area Ac of the bellows collar
constexpr std::int64_t kBellowsCollarArea = 1718;
// option: 2: the bellows report prints the displacement page
constexpr std::int64_t kDisplacementPage = 1719;
// area: cross-section area Ar of the bellows reinforcing member
constexpr std::int64_t kBellowsMemberArea = 1720;
// factor: reported as word 49 of the wind and seismic record; 0.2 when not given
constexpr std::int64_t kSeismicWord49 = 1725;
// factor: importance factor I of the UBC seismic rule; 1 when not given
constexpr std::int64_t kUbcImportance = 1726;
// factor: factor K of the UBC seismic rule; 2 when not given
constexpr std::int64_t kUbcFactorK = 1727;
// factor: site factor S of the UBC seismic rule; 1 when not given
constexpr std::int64_t kUbcSiteFactor = 1728;
// length: height for the wind pressure
constexpr std::int64_t kWindHeight = 1729;
// factor: period coefficient Ct
constexpr std::int64_t kPeriodCoefficient = 1730;
// factor: response modification factor R; 3 when not given
constexpr std::int64_t kResponseModification = 1731;
// code: tube-hole fit (2: close fit)
constexpr std::int64_t kTubeHoleFit = 1732;
// length: tube-hole diameter
constexpr std::int64_t kTubeHoleDiameter = 1733;
// length: baffle-hole diameter
constexpr std::int64_t kBaffleHoleDiameter = 1734;
// length: baffle-hole clearance
constexpr std::int64_t kBaffleHoleClearance = 1735;
// option: 2: the Division 2 material data
constexpr std::int64_t kDivision2Materials = 1736;
// code: selector of the corrosion-free test condition
constexpr std::int64_t kCorrosionFreeSelector = 1737;
// percent: tube-side mill tolerance
constexpr std::int64_t kTubeSideMillTolerance = 1753;
// percent: shell-side mill tolerance
constexpr std::int64_t kShellMillTolerance = 1754;
// code: weir option of the kettle (1 none, 2 always)
constexpr std::int64_t kWeirOption = 1755;
// value: copied to ZDIMH of the front pass-partition plate (gasket group word 118)
constexpr std::int64_t kFrontPartitionGasketH = 1759;
// value: copied to ZDIMG of the front pass-partition plate (gasket group word 119)
constexpr std::int64_t kFrontPartitionGasketG = 1760;
// value: copied to ZDIMH of the rear pass-partition plate (gasket group word 118)
constexpr std::int64_t kRearPartitionGasketH = 1761;
// value: copied to ZDIMG of the rear pass-partition plate (gasket group word 119)
constexpr std::int64_t kRearPartitionGasketG = 1762;
// weight: empty weight given
constexpr std::int64_t kEmptyWeight = 1764;
// weight: operating (full) weight given
constexpr std::int64_t kOperatingWeight = 1765;
// weight: bundle weight given
constexpr std::int64_t kBundleWeight = 1766;
// code: bolting option (bolt kind of the body flanges)
constexpr std::int64_t kBoltingOption = 1768;
// length: first fitting distance c1
constexpr std::int64_t kFittingDistanceFirst = 1769;
// length: second fitting distance c2
constexpr std::int64_t kFittingDistanceSecond = 1770;
// code: floating-head setting 143 (1 or less halves the partition value)
constexpr std::int64_t kPartitionHalfOption = 1773;
// length: height of the front cone's small-end ring 186
constexpr std::int64_t kFrontConeRingHeight = 1774;
// length: thickness of the front cone's small-end ring 186
constexpr std::int64_t kFrontConeRingThickness = 1775;
// length: height of the rear cone's small-end ring 188
constexpr std::int64_t kRearConeRingHeight = 1776;
// length: thickness of the rear cone's small-end ring 188
constexpr std::int64_t kRearConeRingThickness = 1777;
// pressure: velocity pressure qz
constexpr std::int64_t kWindPressure = 1778;
// code: tube-side insulation option
constexpr std::int64_t kTubeSideInsulationOption = 1784;
// code: tube-side insulation type; the shell side's when 0
constexpr std::int64_t kTubeSideInsulationType = 1785;
// density: tube-side insulation density
constexpr std::int64_t kTubeSideInsulationDensity = 1786;
// length: tube-side insulation thickness
constexpr std::int64_t kTubeSideInsulationThickness = 1787;
// option: 0: the empty weight leaves out the shell-side insulation
constexpr std::int64_t kEmptyWithShellInsulation = 1790;
// option: 0: the empty weight leaves out the tube-side insulation
constexpr std::int64_t kEmptyWithTubeSideInsulation = 1791;
// option: 0: the full weight leaves out the shell-side insulation
constexpr std::int64_t kFullWithShellInsulation = 1792;
// option: 0: the full weight leaves out the tube-side insulation
constexpr std::int64_t kFullWithTubeSideInsulation = 1793;
// option: 1: the operating weight leaves out the shell-side insulation
constexpr std::int64_t kOperatingWithoutShellInsulation = 1794;
// option: 1: the operating weight leaves out the tube-side insulation
constexpr std::int64_t kOperatingWithoutTubeSideInsulation = 1795;
// length: fin root diameter
constexpr std::int64_t kFinRootDiameter = 1796;
// length: tube wall under the fins
constexpr std::int64_t kWallUnderFins = 1797;
// code: nozzle-load method when item 224 is not given
constexpr std::int64_t kDefaultNozzleLoadMethod = 1798;
// option: 2: the design-loads module runs
constexpr std::int64_t kDesignLoads = 1799;
// material: first material of the shell-side nozzles
constexpr std::int64_t kShellNozzleMaterial = 1801;
// material: second material of the shell-side nozzles
constexpr std::int64_t kShellNozzleSecondMaterial = 1802;
// code: flange standard of the shell-side nozzles
constexpr std::int64_t kShellFlangeStandard = 1805;
// code: instrument-connection option of the shell side
constexpr std::int64_t kShellInstrumentConnection = 1806;
// code: flange rating of the shell side
constexpr std::int64_t kShellFlangeRating = 1811;
// length: third fitting distance c3
constexpr std::int64_t kFittingDistanceThird = 1813;
// code: location option of a nozzle over the U-bends (2: at the bend)
constexpr std::int64_t kUBendNozzleOption = 1814;
// material: first material of the tube-side nozzles
constexpr std::int64_t kTubeSideNozzleMaterial = 1821;
// material: second material of the tube-side nozzles
constexpr std::int64_t kTubeSideNozzleSecondMaterial = 1822;
// code: flange standard of the tube-side nozzles
constexpr std::int64_t kTubeSideFlangeStandard = 1825;
// code: instrument-connection option of the tube side
constexpr std::int64_t kTubeSideInstrumentConnection = 1826;
// code: flange rating of the tube side
constexpr std::int64_t kTubeSideFlangeRating = 1831;
// length: fourth fitting distance c4
constexpr std::int64_t kFittingDistanceFourth = 1833;
// length: edge recess of the tubesheet (edge option 2)
constexpr std::int64_t kEdgeRecess = 1927;
// code: class of ASME Division 2 (above the Division 2 class threshold)
constexpr std::int64_t kDivisionClass = 1998;
// option: 2: no rerun of the fixed-tubesheet analysis after a tube failure
constexpr std::int64_t kNoTubeFailureRerun = 2023;
// value: copied to ZDIMI of component 113 (axial-nozzle joint)
constexpr std::int64_t kNozzleJointWordI113 = 2835;
// value: copied to ZDIMI of component 114 (axial-nozzle joint)
constexpr std::int64_t kNozzleJointWordI114 = 2836;
// value: copied to ZDIMJ of component 113 (axial-nozzle joint)
constexpr std::int64_t kNozzleJointWordJ113 = 2838;
// value: copied to ZDIMJ of component 114 (axial-nozzle joint)
constexpr std::int64_t kNozzleJointWordJ114 = 2839;
// length: thickness of the joint carried by shell code 8
constexpr std::int64_t kShellJointThickness = 2871;
// length: outside diameter of the joint carried by shell code 8
constexpr std::int64_t kShellJointOutsideDiameter = 2872;
// length: inside diameter of the joint carried by shell code 8
constexpr std::int64_t kShellJointInsideDiameter = 2873;
// length: location of the joint carried by shell code 8
constexpr std::int64_t kShellJointLocation = 2874;
// code: option passed to the fixed-tubesheet calculation as layout word 131
constexpr std::int64_t kFixedTubesheetOption131 = 2901;
// code: option passed to the fixed-tubesheet calculation as layout word 132
constexpr std::int64_t kFixedTubesheetOption132 = 2902;
// code: option passed to the fixed-tubesheet calculation as layout word 133
constexpr std::int64_t kFixedTubesheetOption133 = 2903;
// value: copied to array 29 of the front head cover
constexpr std::int64_t kFrontCoverWordX = 2904;
// value: copied to array 29 of the rear head cover
constexpr std::int64_t kRearCoverWordX = 2905;
// value: copied to array 29 of the shell cover
constexpr std::int64_t kShellCoverWordX = 2906;
// code: option passed to the fixed-tubesheet calculation as layout word 134
constexpr std::int64_t kFixedTubesheetOption134 = 2907;
// code: rear flange face option (3 with flange types 41 and 42)
constexpr std::int64_t kRearFlangeFaceOption = 3160;
// length: outside diameter of the floating head's backing ring
constexpr std::int64_t kBackingRingOutsideDiameter = 3435;
// length: inside diameter of the floating head's backing ring
constexpr std::int64_t kBackingRingInsideDiameter = 3436;
// length: thickness of the floating head's backing ring
constexpr std::int64_t kBackingRingThickness = 3437;
// length: given value of the backing ring's ZDIML
constexpr std::int64_t kBackingRingWordL = 3438;
// length: bolt circle of the floating head's backing ring
constexpr std::int64_t kBackingRingBoltCircle = 3439;
// length: corrosion allowance c_f of the floating-head flange (negative: none)
constexpr std::int64_t kFloatingFlangeCorrosion = 3442;
// length: corrosion allowance c_R of the floating-head ring (negative: none)
constexpr std::int64_t kFloatingRingCorrosion = 3448;
// temperature: second shell-side metal temperature source
constexpr std::int64_t kShellMetalTemperatureSecond = 3861;
// temperature: third shell-side metal temperature source
constexpr std::int64_t kShellMetalTemperatureThird = 3862;
// temperature: second tube-side metal temperature source
constexpr std::int64_t kTubeSideMetalTemperatureSecond = 3871;
// temperature: third tube-side metal temperature source
constexpr std::int64_t kTubeSideMetalTemperatureThird = 3872;
// count: tube count for layout mode 1
constexpr std::int64_t kLayoutTubeCount = 3981;
// stress: allowable stress of the large cylinder of a two-diameter shell given by the user
constexpr std::int64_t kLargeCylinderAllowable = 4010;
// modulus: elastic modulus of the large cylinder of a two-diameter shell given by the user
constexpr std::int64_t kLargeCylinderModulus = 4012;
// expansion: expansion coefficient of the large cylinder of a two-diameter shell (stored times 1000000)
constexpr std::int64_t kLargeCylinderExpansion = 4013;
// ratio: Poisson's ratio of the large cylinder of a two-diameter shell given by the user
constexpr std::int64_t kLargeCylinderPoisson = 4014;
// stress: allowable stress of the kettle reducer given by the user
constexpr std::int64_t kReducerAllowable = 4015;
// stress: yield strength of the kettle reducer given by the user
constexpr std::int64_t kReducerYield = 4016;
// modulus: elastic modulus of the kettle reducer given by the user
constexpr std::int64_t kReducerModulus = 4017;
// expansion: expansion coefficient of the cone of a two-diameter shell (stored times 1000000)
constexpr std::int64_t kConeExpansion = 4018;
// ratio: Poisson's ratio of the kettle reducer given by the user
constexpr std::int64_t kReducerPoisson = 4019;
// code: method of the tube-joint interface pressure (4 resolved to 2 or 3)
constexpr std::int64_t kJointInterfaceMethod = 4021;
// length: cylinder length at the front junction ring
constexpr std::int64_t kFrontRingCylinderLength = 4249;
// length: cylinder length at the rear junction ring
constexpr std::int64_t kRearRingCylinderLength = 4250;
// value: first of the two items whose 0 means the file holds too little to design
constexpr std::int64_t kSufficientDataFirst = 4982;
// value: second of the two items whose 0 means the file holds too little to design
constexpr std::int64_t kSufficientDataSecond = 4983;
}  // namespace in
