// The numbers of the messages the engine records (the host holds their
// texts, install/messages/MESSAGES.ENG.txt). Every call of the recorder, and
// every local helper that passes a number on to it, names its number here;
// tools/name_message_numbers.py puts these names in place of bare numbers and
// the named-numbers test refuses a bare one. The kind named in each comment is
// the one the engine records it as; in parentheses the component it is
// recorded for where it is always the same.
#pragma once

#include <cstdint>

namespace msg {
// Nothing: a call with it touches the recorder and sends no line.
constexpr std::int64_t kNone = 0;
// Warning (38): the unsupported tube span of the TEMA fixed-tubesheet calculation is 0 or less.
constexpr std::int64_t kTubeSpanNotPositive = 3;
// Warning (the flange): its available ring thickness is below the required one.
constexpr std::int64_t kFlangeRingBelowRequired = 9;
// Warning (127): no kettle diameter given; 1.2 times the shell's is taken.
constexpr std::int64_t kKettleDiameterDefaulted = 16;
// Warning (6): the flow area through the dished cover is below the required area.
constexpr std::int64_t kCoverFlowAreaShort = 18;
// Warning: the nozzle is too close to a weld seam of its host.
constexpr std::int64_t kNozzleTooCloseToWeld = 20;
// Suggestion: the gap between the double tubesheets is below its starting value.
constexpr std::int64_t kDoubleTubesheetGapBelowStart = 24;
// Warning: the thick joint's computed outside diameter is above the specified one.
constexpr std::int64_t kThickJointAboveSpecifiedDiameter = 29;
// Warning: the tube stress of the double-tubesheet check is above the tube allowable.
constexpr std::int64_t kDoubleTubesheetTubeStressAbove = 32;
// Error: the tube outside diameter is above the tube pitch.
constexpr std::int64_t kTubeDiameterAbovePitch = 34;
// Limit (the nozzle flange): no ASME class holds its design pressure and temperature.
constexpr std::int64_t kNoFlangeClassForDesign = 36;
// Warning: a rear flange code of the second family (51 and above) is taken back to the first.
constexpr std::int64_t kRearFlangeCodeToFirstFamily = 37;
// Warning: the given connecting ring of the double tubesheets is too thin for its radial stress.
constexpr std::int64_t kConnectingRingTooThinRadial = 38;
// Warning: the nozzle may have no reinforcing pad; the pad asked for is left out.
constexpr std::int64_t kNozzlePadNotAllowed = 39;
// Warning: the stress of the double tubesheets' connecting ring is above its allowable.
constexpr std::int64_t kConnectingRingStressAbove = 40;
// Warning: an end opening's ratio is above 0.6, the shape-factor chart's last row, which is taken.
constexpr std::int64_t kOpeningRatioBeyondChart = 45;
// Warning (47): the saddles carry the Division 2 flag but the Division 2 saddle check is not selected.
constexpr std::int64_t kSaddleFlagWithoutDiv2Check = 46;
// Warning: the nozzle's end already took an opening of that diameter into account in its own rule.
constexpr std::int64_t kNozzleInEndOpeningTaken = 47;
// Error: a cone at a flat angle (10 degrees or less, 70 or more) under external pressure.
constexpr std::int64_t kFlatConeUnderExternalPressure = 48;
// Warning: the net wall was below 2 mm and is raised to 2 mm plus the allowances; the German-code
// tubesheet sends it too, after each set-up of its expansion joint.
constexpr std::int64_t kNetWallRaisedTo2mm = 49;
// Warning: the German-code tubesheet finds a thermal strain difference of shell and tubes above 0.0005.
constexpr std::int64_t kThermalStrainAboveLimit = 50;
// Warning (0): design code family 3 with flange method setting 1.
constexpr std::int64_t kFlangeMethodSetting1 = 51;
// Warning (0): design code family 3 with flange method setting 2.
constexpr std::int64_t kFlangeMethodSetting2 = 52;
// Warning (the nozzle part): no standard pipe wall is thick enough under nozzle pipe option 2.
constexpr std::int64_t kNoPipeWallForNozzle = 54;
// Warning: the axial stress of the double tubesheets' connecting ring is above its allowable.
constexpr std::int64_t kConnectingRingAxialAbove = 55;
// Warning: a DIN flange takes the requested PN stage, which the derated pressure does not reach.
constexpr std::int64_t kDinStageTakenAsRequested = 56;
// Warning: the TEMA fixed-tubesheet calculation flagged the expansion joint's checks.
constexpr std::int64_t kFixedJointChecksFlagged = 58;
// Warning (212): the kettle reducer's option (ZDIMI) is above 1.
constexpr std::int64_t kKettleReducerOption = 60;
// Warning (0): the two tubesheets have different thicknesses.
constexpr std::int64_t kTubesheetThicknessesDiffer = 61;
// Warning: a material the ASME rules restrict for this use.
constexpr std::int64_t kAsmeRestrictedMaterial = 62;
// Warning: the shell rule's flag ends at 0 because the shell has a given ZDIMI.
constexpr std::int64_t kShellRuleWithGivenDimension = 66;
// Suggestion: post-weld heat treatment is required for the part by its P-Number, group and thickness.
constexpr std::int64_t kHeatTreatmentRequired = 83;
// Warning (38): the shell and the tubes expand alike; the shell's mean metal temperature is raised by 0.0001.
constexpr std::int64_t kShellAndTubesExpandAlike = 94;
// Warning: the thick joints take more than the shell's length.
constexpr std::int64_t kThickJointsLongerThanShell = 95;
// Warning (11 to 14): the tubesheet is of material 1176.
constexpr std::int64_t kTubesheetMaterial1176 = 100;
// Error (the nozzle): its host has no material, so the nozzle is not placed on it.
constexpr std::int64_t kNozzleHostWithoutMaterial = 101;
// Error (the nozzle): its channel (type 25) has no cylinder with a material.
constexpr std::int64_t kNozzleChannelMissing = 102;
// Error (the nozzle): it does not lie within its host's outline.
constexpr std::int64_t kNozzleOutsideHost = 103;
// Warning: the flange of a nozzle (type 51 to 57) has no material number of its own.
constexpr std::int64_t kNozzleFlangeWithoutMaterial = 104;
// Error: the material is in no data file or has no record; its missing properties are taken as 0.
constexpr std::int64_t kMaterialNotFound = 108;
// Limit: a pipe diameter above 60 in matches no standard flange size.
constexpr std::int64_t kFlangeDiameterBeyondTable = 109;
// Note: a pipe diameter matches no standard flange size.
constexpr std::int64_t kNoStandardFlangeSize = 110;
// Warning: the openings of two nozzles at one location overlap.
constexpr std::int64_t kNozzleOpeningsOverlap = 114;
// Warning: the given outside diameter of the floating-head cover cylinder leaves too small a bore.
constexpr std::int64_t kCoverCylinderTooSmall = 116;
// Warning: the tube-to-tubesheet weld is below the size it needs.
constexpr std::int64_t kTubeWeldTooSmall = 120;
// Warning (0): the run option is 3.
constexpr std::int64_t kRunOption3 = 122;
// Suggestion: the shell diameter lies beyond the standard saddle table; the saddle is sized from its rules.
constexpr std::int64_t kSaddleBeyondTable = 125;
// Warning (38): the tube-joint load is above the allowable load of joint types 4 and 5.
constexpr std::int64_t kJointLoadAboveTemaAllowable = 126;
// Warning: the tubesheet thickness is below its required thickness.
constexpr std::int64_t kTubesheetBelowRequired = 129;
// Error (0): the TEMA class code lies outside 1 to 4.
constexpr std::int64_t kTemaClassCodeInvalid = 131;
// Warning (38 or 1): a tube or shell stress of a fixed-tubesheet load case is above its allowable.
constexpr std::int64_t kFixedCaseStressAboveAllowable = 134;
// Warning: a compressive shell or tube stress of a fixed-tubesheet load case is above its limit.
constexpr std::int64_t kFixedCaseCompressionAboveLimit = 135;
// Warning (38): the tube-joint load is above the first table's allowable load of the joint type.
constexpr std::int64_t kJointLoadAboveFirstTable = 136;
// Note: no external-pressure chart; B is 0 and E comes from the modulus.
constexpr std::int64_t kExternalChartMissingModulusUsed = 137;
// Error (2 or 3): a head code that is not valid.
constexpr std::int64_t kHeadCodeInvalid = 138;
// Error (38): the tube outside diameter is not above twice its wall.
constexpr std::int64_t kTubeWallTooThick = 141;
// Warning (38): the longest unsupported tube span is above the largest span of the TEMA table.
constexpr std::int64_t kTubeSpanAboveMaximum = 146;
// Warning: a first-family flange code (31 or below) where the configuration asks for more.
constexpr std::int64_t kFlangeCodeBelowConfiguration = 148;
// Warning: the ASME tubesheet analysis set its failure flag F_T (bending stress above 2S).
constexpr std::int64_t kTubesheetFailureFlag = 151;
// Warning: the plies of the bellows are thicker than its rule allows.
constexpr std::int64_t kBellowsPliesTooThick = 154;
// Error (38): the tube pitch is not above the tube outside diameter.
constexpr std::int64_t kTubePitchNotAboveDiameter = 155;
// Error (0): no pass-partition kind with more than 2 tube passes.
constexpr std::int64_t kPartitionKindMissing = 157;
// Error (the flange): a standard flange (50 and above) faces a designed one.
constexpr std::int64_t kStandardFlangeFacingDesigned = 163;
// Warning: the given backing-ring thickness is below its requirement.
constexpr std::int64_t kBackingRingThin = 164;
// Warning (117): no joint diameter given; 1.2 times the shell's is taken.
constexpr std::int64_t kExpansionJointDiameterDefaulted = 180;
// Warning: a pressure stress of the bellows is above its allowable.
constexpr std::int64_t kBellowsPressureStressAbove = 182;
// Warning: the meridional membrane stress of the bellows is above its allowable.
constexpr std::int64_t kBellowsMeridionalMembraneAbove = 183;
// Warning: the sum of the meridional stresses of the bellows is above its limit.
constexpr std::int64_t kBellowsMeridionalSumAbove = 184;
// Warning (the nozzle): a WRC stress intensity is above its allowable.
constexpr std::int64_t kWrcIntensityAboveAllowable = 186;
// Warning: the given nozzle distance limit is above the rule's limit, which is used.
constexpr std::int64_t kNozzleDistanceLimitAboveRule = 188;
// Warning: the allowable number of cycles of the bellows is below the number it must bear.
constexpr std::int64_t kBellowsFatigue = 190;
// Note: full radiography is applied to one side only.
constexpr std::int64_t kRadiographyOneSide = 192;
// Warning: the tubesheet is thinner than a required thickness (tubesheet summary).
constexpr std::int64_t kTubesheetSummaryThin = 197;
// Error: a body flange has neither a class nor an outside diameter.
constexpr std::int64_t kFlangeWithoutClassOrDiameter = 198;
// Warning (the nozzle): a bottom nozzle of a horizontal unit, or a rear-end nozzle of a vertical one.
constexpr std::int64_t kNozzleOrientation = 199;
// Warning (the nozzle): the shell-side position check flags a nozzle in the shell.
constexpr std::int64_t kNozzleOnShellEnd = 200;
// Warning: no standard pipe wall is thick enough; the required wall is kept.
constexpr std::int64_t kNoStandardPipeWall = 201;
// Warning: the wall thickness is below the required thickness.
constexpr std::int64_t kWallBelowRequired = 203;
// Limit: the floating-head bolt is above the largest size of the bolt table; the largest size's edge distance is used.
constexpr std::int64_t kFloatingBoltAboveTable = 210;
// Warning (38): a kettle U-bundle with partition 3 and 4 passes.
constexpr std::int64_t kKettleUBundleFourPasses = 216;
// Warning: the effective length 3 s is above the length available on the host.
constexpr std::int64_t kNozzleZoneBeyondHost = 223;
// Warning (the lug): the weld is below the required weld.
constexpr std::int64_t kLugWeldBelowRequired = 224;
// Warning: a design pressure is above 300 psi, the limit of the TEMA bundle clearances.
constexpr std::int64_t kBundleClearancePressure = 225;
// Warning (the lug): the given pad thickness is below the required one.
constexpr std::int64_t kLugPadBelowRequired = 227;
// Error: a cylinder has neither a material nor a given allowable stress.
constexpr std::int64_t kCylinderWithoutMaterial = 233;
// Error: an end has neither a material nor a given allowable stress.
constexpr std::int64_t kEndWithoutMaterial = 234;
// Limit: the floating-head bolt is below the smallest size of the bolt table.
constexpr std::int64_t kFloatingBoltBelowTable = 240;
// Warning (the lug): the lifting load is above the lug's allowable load.
constexpr std::int64_t kLugLoadAboveAllowable = 245;
// Limit: the pipe's outside diameter is above 30 in, the schedule table's last size.
constexpr std::int64_t kPipeAboveScheduleTable = 246;
// Limit: the tubesheet thickness did not settle, or grew past twice its bending thickness; the last one is kept.
constexpr std::int64_t kTubesheetThicknessUnsettled = 247;
// Warning (39): the baffle spacing cannot keep the distances at the nozzles; they are left out.
constexpr std::int64_t kBaffleNozzleDistancesDropped = 250;
// Error: a pipe has an outside diameter of 0 or less.
constexpr std::int64_t kPipeWithoutDiameter = 255;
// Error: a flat end's material has a product form below 50 (not a plate).
constexpr std::int64_t kFlatEndNotPlate = 281;
// Warning (1): the expansion joint has more convolutions than the layout allows.
constexpr std::int64_t kJointConvolutionsBeyondLayout = 285;
// Note: the tube buckling check failed at a tubesheet thickness close to the one adopted.
constexpr std::int64_t kTubeBucklingNearFinalThickness = 286;
// Warning: no bolting material is given.
constexpr std::int64_t kNoBoltMaterial = 287;
// Warning: no gasket material is given, or the gasket has no factors.
constexpr std::int64_t kNoGasketMaterial = 288;
// Error: the flange's material has no allowable stress at the design temperature.
constexpr std::int64_t kFlangeMaterialWithoutAllowable = 290;
// Warning (the nozzle): it is wider than half its host's diameter; no reinforcement is computed.
constexpr std::int64_t kNozzleAboveHalfHost = 298;
// Warning (0): the packed floating head (W) is above its TEMA pressure range.
constexpr std::int64_t kPackedHeadPressureRange = 314;
// Warning (0): the packed floating head (W) is above 375 F.
constexpr std::int64_t kPackedHeadTemperature = 315;
// Warning (0): the outside-packed floating head (P) is above 600 psi.
constexpr std::int64_t kOutsidePackedPressure = 320;
// Warning (11): no tubesheet design temperature is given.
constexpr std::int64_t kTubesheetTemperatureMissing = 325;
// Warning (the flange): its count word asks 3 to 6 but it has no inside diameter.
constexpr std::int64_t kFlangeWithoutInsideDiameter = 326;
// Warning: the gasket's material record holds a fourth value other than 1 or 2.
constexpr std::int64_t kGasketColumnInvalid = 327;
// Warning: the stress of the bellows' reinforcing member is above its limit.
constexpr std::int64_t kBellowsMemberStressAbove = 329;
// Warning: the chosen pad, below the added-wall remedy's area, does not reinforce the opening enough.
constexpr std::int64_t kPadBelowWallRemedy = 332;
// Warning: the chosen pad, below the pad remedy's area, does not reinforce the opening enough.
constexpr std::int64_t kPadBelowPadRemedy = 333;
// Note: full radiography follows from the service flags of the input.
constexpr std::int64_t kRadiographyFromServiceFlags = 338;
// Warning (the component): a pipe above 42 in is taken as made from plate of its material.
constexpr std::int64_t kLargePipeMadeOfPlate = 339;
// Warning (38): the tube-joint load is above the second table's allowable load of the joint type.
constexpr std::int64_t kJointLoadAboveSecondTable = 340;
// Warning: the flanges of two nozzles at one location overlap.
constexpr std::int64_t kNozzleFlangesOverlap = 341;
// Warning: P x di is above the limit of the welded flange types 11 to 13.
constexpr std::int64_t kWeldedFlangePressureLimit = 344;
// Error (the nozzle): the WRC allowable-load search has nothing to scale the loads by.
constexpr std::int64_t kWrcNothingToScale = 347;
// Note (the nozzle): the default nozzle-load method does not handle this nozzle.
constexpr std::int64_t kNozzleLoadsNotHandled = 355;
// Warning: the given pass-partition plate is below its required thickness.
constexpr std::int64_t kPassPartitionBelowRequired = 356;
// Warning: the shear stress of the tubesheet is above its allowable.
constexpr std::int64_t kTubesheetShearAbove = 361;
// Warning (38): a tube stress is above the tube allowable stress.
constexpr std::int64_t kTubeStressAboveAllowable = 362;
// Warning (38): a compressive tube stress is above the tube buckling limit.
constexpr std::int64_t kTubeBucklingAboveLimit = 363;
// Warning: 1000 passes of the German-code joint design found no acceptable joint.
constexpr std::int64_t kGermanJointPassLimit = 369;
// Note (the flange): its gasket material is none of the accepted gasket materials.
constexpr std::int64_t kGasketMaterialNotAccepted = 458;
// Warning (the tubesheet): the two given recess depths differ.
constexpr std::int64_t kRecessDepthsDiffer = 459;
// Warning (124): the weight per lug is above the largest lug size's capacity; the largest size is taken.
constexpr std::int64_t kLugWeightAboveLargest = 460;
// Warning (124): the lug has no reinforcing pad; the pad check is left out.
constexpr std::int64_t kLugWithoutPadNoCheck = 461;
// Warning (124): check 1 of the lug supports failed; checks 2 to 6 follow as 465 to 469.
constexpr std::int64_t kLugCheck1Failed = 464;
// Warning: the design code uses SI units but the run does not; values are converted.
constexpr std::int64_t kSiCodeWithoutSiUnits = 471;
// Warning (38): too few stay tubes for buckling under the German-code tubesheet rule.
constexpr std::int64_t kTooFewStayTubesBuckling = 481;
// Warning (38): too few stay tubes for tension under the German-code tubesheet rule.
constexpr std::int64_t kTooFewStayTubesTension = 482;
// Warning: the German-code joint's stress sigma A is above S A.
constexpr std::int64_t kGermanJointStressAAbove = 483;
// Warning: the German-code joint's stress sigma B is above S B.
constexpr std::int64_t kGermanJointStressBAbove = 484;
// Warning: the German-code joint's pressure p is above its limit pc.
constexpr std::int64_t kGermanJointPressureAbove = 485;
// Note (the ring): a ring with a given bar size stands at a junction.
constexpr std::int64_t kJunctionRingPresent = 487;
// Note (the ring): the junction ring's bar was sized.
constexpr std::int64_t kJunctionRingBarSized = 488;
// Note (0): diameter above 100 in, D x P above 100000 or pressure above 3000 psi, outside TEMA's scope.
constexpr std::int64_t kOutsideTemaScope = 508;
// Note (the head cylinder): its array-19 value is missing or below its array-16 value.
constexpr std::int64_t kHeadCylinderNote = 509;
// Limit (0): no bundle or no TEMA class, above 3000 psi.
constexpr std::int64_t kNoBundlePressure = 510;
// Warning (43): no inlet nozzle needs the impingement plate; it is removed.
constexpr std::int64_t kImpingementNotNeeded = 513;
// Warning (43): the inlet is protected otherwise; the impingement plate is removed.
constexpr std::int64_t kImpingementElsewhere = 514;
// Limit: the external-pressure chart of the material is missing (a Warning from the shell's stiffening-ring
// check, which then leaves its factor A at 0).
constexpr std::int64_t kExternalChartMissing = 523;
// Note (the tubesheet): the settled geometry's array-30 value is above input item 86, or the shell is below its
// array-19 value.
constexpr std::int64_t kTubesheetGeometryNote = 524;
// Warning: the channel stress lies within SPS,c with the channel flagged (F_C = 1).
constexpr std::int64_t kUhxChannelFlagged = 526;
// Warning (1): a shell stress of the ASME fixed-tubesheet analysis is above its allowable.
constexpr std::int64_t kUhxShellAboveAllowable = 528;
// Error: the tube material is a default-material code (below 401), not a material.
constexpr std::int64_t kTubeMaterialIsDefaultCode = 530;
// Warning: the given tubesheet is thinner than its flanged extension requires.
constexpr std::int64_t kTubesheetBelowFlangedExtension = 538;
// Limit: an external-pressure chart's selector lies beyond its last curve, which is taken.
constexpr std::int64_t kChartSelectorBeyondCurves = 539;
// Note (the nozzle): an axial nozzle on this host gets no reinforcement calculation.
constexpr std::int64_t kAxialNozzleNotReinforced = 544;
// Warning: the given plate of an end opening is thinner than the computed plate.
constexpr std::int64_t kEndPlateGivenThin = 545;
// Note: the part's material differs from the one recorded for it earlier in the run.
constexpr std::int64_t kMaterialDiffersFromRecorded = 643;
// Warning: the axial nozzle is above the largest size of its table.
constexpr std::int64_t kAxialNozzleBeyondTable = 668;
// Warning: the total tube-joint load is above the shear capacity.
constexpr std::int64_t kJointLoadAboveShear = 669;
// Limit (0): design code 2 with a diameter above 100 in.
constexpr std::int64_t kOutsideCodapScope = 673;
// Warning: a nozzle stood in the way of a saddle and was moved clear of it.
constexpr std::int64_t kNozzleMovedClearOfSaddle = 674;
// Error: a front cover flange is given for a front head that takes none.
constexpr std::int64_t kFrontCoverFlangeNotAllowed = 675;
// Warning: no row of the DIN flange table for the diameter.
constexpr std::int64_t kDinRowNotFound = 680;
// Limit: the pressure is above 16 N/mm2, the DIN flange table's end.
constexpr std::int64_t kDinPressureAbove16 = 681;
// Limit: the pressure is above 1 N/mm2, the DIN loose-flange table's end.
constexpr std::int64_t kDinPressureAbove1 = 682;
// Warning: the design pressure is above the bellows' allowable pressure for column instability.
constexpr std::int64_t kBellowsColumnInstability = 684;
// Warning: the design pressure is above the bellows' allowable pressure for in-plane instability.
constexpr std::int64_t kBellowsInPlaneInstability = 685;
// Warning: the plies of the unreinforced bellows are thicker than its rule allows.
constexpr std::int64_t kUnreinforcedBellowsPliesTooThick = 686;
// Warning: the convolutions of the bellows are longer than the length available for them.
constexpr std::int64_t kBellowsConvolutionsTooLong = 687;
// Warning: the bellows has more plies than its rule allows.
constexpr std::int64_t kBellowsTooManyPlies = 688;
// Warning: the convolution height of the bellows is above its rule's limit.
constexpr std::int64_t kBellowsConvolutionTooHigh = 689;
// Warning: the convolution radius of the bellows is below its rule's least radius.
constexpr std::int64_t kBellowsRadiusTooSmall = 690;
// Warning: a stress of the saddle web is above its allowable.
constexpr std::int64_t kSaddleWebStressAbove = 692;
// Warning: a flange with its nozzle neck has no bore.
constexpr std::int64_t kFlangeNeckWithoutBore = 702;
// Warning: the floating-head flange and its backing ring differ in outside diameter.
constexpr std::int64_t kRearFlangesDiffer = 703;
// Warning: the floating tubesheet's outside diameter is above the shell's inside diameter.
constexpr std::int64_t kFloatingTubesheetTooWide = 705;
// Warning: the hub growth of a type 41 flange is below a quarter of its height.
constexpr std::int64_t kHubGrowthShort = 709;
// Warning: the hub length of a type 41 flange is below 0.6 of its height.
constexpr std::int64_t kHubLengthShort = 710;
// Warning: the design pressure is above the maximum allowable working pressure (MAWP).
constexpr std::int64_t kDesignPressureAboveMawp = 717;
// Warning: the given flange class is below the class the design pressure needs.
constexpr std::int64_t kFlangeClassBelowNeeded = 724;
// Note: full radiography is applied to a side designed above 50 psi.
constexpr std::int64_t kRadiographyForPressure = 727;
// Note: the tubesheets are designed for the differential pressure between the sides.
constexpr std::int64_t kDesignedForDifferentialPressure = 728;
// Note: the tubesheet was raised to the ASME fixed-tubesheet minimum.
constexpr std::int64_t kTubesheetRaisedToAsme = 732;
// Warning: the given tubesheet is below the ASME fixed-tubesheet minimum.
constexpr std::int64_t kGivenTubesheetBelowAsme = 733;
// Warning: the allowable external pressure is below the design external pressure.
constexpr std::int64_t kExternalPressureFails = 736;
// Warning (the nozzle): the applied force is above the allowed force.
constexpr std::int64_t kNozzleForceAboveAllowed = 737;
// Warning (the nozzle): the applied moment is above the allowed moment.
constexpr std::int64_t kNozzleMomentAboveAllowed = 738;
// Note (the nozzle): beta lies off the charts, which are extrapolated.
constexpr std::int64_t kNozzleBetaOffChart = 739;
// Note (the nozzle): gamma lies off the charts, which are extrapolated.
constexpr std::int64_t kNozzleGammaOffChart = 740;
// Warning: the junction ring's area or inertia stays short of its requirement.
constexpr std::int64_t kJunctionRingShort = 742;
// Warning: the tubesheet thickness reached ten times the required thickness; the checks go on.
constexpr std::int64_t kTubesheetThicknessRunaway = 749;
// Note: the tubesheet stands at the temperature limit of its material's note.
constexpr std::int64_t kTubesheetAtNoteTemperature = 750;
// Warning: the floating-head flange's outside diameter is above the shell-cover cylinder's bore.
constexpr std::int64_t kFloatingFlangeWiderThanBore = 751;
// Warning: the given pass-partition plate is below the TEMA least thickness.
constexpr std::int64_t kPassPartitionBelowTemaLeast = 753;
// Note (0): the given tubesheet is below the untubed-region thickness.
constexpr std::int64_t kGivenTubesheetBelowUntubed = 754;
// Error: the temperature is above the allowable-stress data of the material.
constexpr std::int64_t kAboveAllowableStressData = 757;
// Warning (the component): its material is under full radiography.
constexpr std::int64_t kMaterialUnderRadiography = 759;
// Warning (38): the outlet span around the U-bends is above the largest span of the TEMA table.
constexpr std::int64_t kOutletSpanAboveMaximum = 760;
// Warning (1): the shell stress is above its allowable.
constexpr std::int64_t kShellStressAboveAllowable = 769;
// Warning: the channel stress is above SPS,c.
constexpr std::int64_t kUhxChannelAboveSps = 770;
// Note (0): the 1998 code edition is used.
constexpr std::int64_t kCodeEdition1998 = 773;
// Warning: the given fillet of the tube joint is below the computed fillet.
constexpr std::int64_t kTubeFilletBelowComputed = 774;
// Note: the tubesheet was raised to the untubed-region thickness.
constexpr std::int64_t kTubesheetRaisedToUntubed = 775;
// Warning (1): the shell axial membrane stress is above its allowable.
constexpr std::int64_t kShellMembraneAbove = 776;
// Warning (1): the compressive shell axial membrane stress is above its allowable compressive stress.
constexpr std::int64_t kShellCompressionAbove = 777;
// Warning: the material's standard does not cover the part's thickness.
constexpr std::int64_t kThicknessBeyondMaterialStandard = 778;
// Note: the tubesheet thickness was raised for the thickness left under the recesses.
constexpr std::int64_t kTubesheetRaisedForRecesses = 779;
// Warning (2): the total channel stress is above its allowable.
constexpr std::int64_t kChannelTotalStressAbove = 780;
// Warning (38): the tube stress is above the tube allowable.
constexpr std::int64_t kTubeStressAbove = 781;
// Warning (38): the compressive tube stress is above the tube buckling allowable.
constexpr std::int64_t kTubeBucklingAbove = 782;
// Warning: the tubesheet bending stress is above its allowable.
constexpr std::int64_t kTubesheetBendingAbove = 783;
// Warning: the tubesheet shear stress is above its allowable.
constexpr std::int64_t kTubesheetShearStressAbove = 784;
// Warning (0): the tubesheet thickness differs from the one the analysis found.
constexpr std::int64_t kTubesheetDiffersFromAnalysis = 785;
// Warning (38): the tube-joint load is above the first allowable joint load.
constexpr std::int64_t kTubeJointLoadAboveFirstAllowable = 787;
// Warning (38): the tube-joint load is above the second allowable joint load.
constexpr std::int64_t kTubeJointLoadAboveSecondAllowable = 788;
// Warning: the shell-side design pressure is below the operating pressure.
constexpr std::int64_t kShellDesignPressureBelowOperating = 789;
// Warning: the shell-side design temperature is below the operating temperature.
constexpr std::int64_t kShellDesignTemperatureBelowOperating = 790;
// Warning: the tube-side design pressure is below the operating pressure.
constexpr std::int64_t kTubeDesignPressureBelowOperating = 791;
// Warning: the tube-side design temperature is below the operating temperature.
constexpr std::int64_t kTubeDesignTemperatureBelowOperating = 792;
// Warning (1): the total shell stress is above its allowable.
constexpr std::int64_t kShellTotalStressAbove = 793;
// Warning: the ratio of the tubesheet's to the tubes' yield strength is below 0.6.
constexpr std::int64_t kLowTubesheetToTubeYieldRatio = 794;
// Note (0): both limits of the allowable differential expansion were found.
constexpr std::int64_t kExpansionLimitsFound = 795;
// Warning: the search for the allowable differential expansion lacks its two limits; it is left out.
constexpr std::int64_t kExpansionSearchWithoutLimits = 796;
// Warning: the tube pitch was raised for the welds of neighbouring tubes.
constexpr std::int64_t kTubePitchRaisedForWelds = 800;
// Warning: the given tube pitch is below the pitch the tube welds need.
constexpr std::int64_t kTubePitchBelowWeldPitch = 801;
// Warning: the remaining thickness R_f is below E_f.
constexpr std::int64_t kRemainingBelowRequired = 806;
// Warning: the stress index of the alternative reinforcement rule is above its limit.
constexpr std::int64_t kAlternativeRuleStressIndexAbove = 807;
// Warning: the pressure ratio of the alternative reinforcement rule is above its limit.
constexpr std::int64_t kAlternativeRulePressureRatioAbove = 808;
// Note (0): the tubesheets were raised to the tube-joint minimum.
constexpr std::int64_t kTubesheetRaisedToJointMinimum = 809;
// Warning (0): the given tubesheet is below the tube-joint minimum.
constexpr std::int64_t kGivenTubesheetBelowJointMinimum = 810;
// Warning (the nozzle): the host's combined membrane stress is above its limit.
constexpr std::int64_t kHostMembraneAboveLimit = 811;
// Warning (the nozzle): the nozzle's combined membrane stress is above its limit.
constexpr std::int64_t kNozzleMembraneAboveLimit = 812;
// Warning (the nozzle): the host's combined stress is above its limit.
constexpr std::int64_t kHostStressAboveLimit = 813;
// Warning (the nozzle): the nozzle's combined stress is above its limit.
constexpr std::int64_t kNozzleStressAboveLimit = 814;
// Note (the nozzle): the parametric nozzle-load method does not apply to it.
constexpr std::int64_t kNozzleLoadsNotApplicable = 815;
// Note (the nozzle): its torsion parameters lie outside the method's range.
constexpr std::int64_t kNozzleTorsionOutOfRange = 816;
// Note (the nozzle): its geometry parameters lie outside the method's range.
constexpr std::int64_t kNozzleParametersOutOfRange = 817;
// Warning (the nozzle): its loads stay above the limits.
constexpr std::int64_t kNozzleLoadsAboveLimits = 818;
// Warning: the given inside diameter of the double tubesheets' ring is below the ring's inside diameter.
constexpr std::int64_t kConnectingRingBoreBelowGiven = 819;
// Note: the differential design pressure.
constexpr std::int64_t kDifferentialDesignPressure = 820;
// Warning: input item 281 = 2 with item 1376 = 2; the value of item 281 is cleared.
constexpr std::int64_t kItem281ClearedByItem1376 = 825;
// Warning: the tubesheet is designed for the differential pressure while a side is under vacuum.
constexpr std::int64_t kDifferentialDesignUnderVacuum = 826;
// Warning: the longitudinal stress at mid-span, top (sigma1), is above its allowable S E.
constexpr std::int64_t kSaddleSigma1Above = 828;
// Warning: the longitudinal stress at mid-span, bottom (sigma2), is above its allowable S E.
constexpr std::int64_t kSaddleSigma2Above = 829;
// Warning: the longitudinal stress at the saddle, top (sigma3), is above its allowable S E.
constexpr std::int64_t kSaddleSigma3Above = 830;
// Warning: the longitudinal stress at the saddle, bottom (sigma4), is above its allowable S E.
constexpr std::int64_t kSaddleSigma4Above = 831;
// Warning: the compressive stress sigma1 is above the compressive limit Sc.
constexpr std::int64_t kSaddleSigma1Buckling = 832;
// Warning: the compressive stress sigma2 is above the compressive limit Sc.
constexpr std::int64_t kSaddleSigma2Buckling = 833;
// Warning: the compressive stress sigma3 is above the compressive limit Sc.
constexpr std::int64_t kSaddleSigma3Buckling = 834;
// Warning: the compressive stress sigma4 is above the compressive limit Sc.
constexpr std::int64_t kSaddleSigma4Buckling = 835;
// Warning: the shear stress of the shell at the saddle is above its limit.
constexpr std::int64_t kSaddleShellShearAbove = 836;
// Warning: the shear stress of the head is above its limit.
constexpr std::int64_t kSaddleHeadShearAbove = 837;
// Warning: the stress of the head is above 1.25 Sh.
constexpr std::int64_t kSaddleHeadStressAbove = 838;
// Warning: the circumferential stress at the bottom of the shell is above its limit.
constexpr std::int64_t kSaddleBottomStressAbove = 839;
// Warning: the horn stress at the saddle is above 1.25 S.
constexpr std::int64_t kSaddleHornStressAbove = 840;
// Warning: the shell stress at the stiffening ring is above 1.25 S.
constexpr std::int64_t kSaddleRingShellStressAbove = 841;
// Warning: the stress at the ring's outer edge is above 1.25 times the ring's allowable.
constexpr std::int64_t kSaddleRingEdgeStressAbove = 842;
// Warning (127): the stiffening rings of the shell do not reach along the kettle's length.
constexpr std::int64_t kRingsShortOfKettle = 843;
// Warning (126): the kettle reducer's rings do not reach along the kettle while the reducer is thinner than it.
constexpr std::int64_t kReducerRingsShortOfKettle = 844;
// Warning (1): the second rings do not reach along the kettle while the shell is thinner than the reducer.
constexpr std::int64_t kSecondRingsShortOfKettle = 845;
// Warning: the given number of stay tubes is above the bundle's tubes.
constexpr std::int64_t kStayTubesAboveBundle = 849;
// Warning: the channel stress is above its allowable for time-dependent properties.
constexpr std::int64_t kUhxChannelTimeDependentAbove = 850;
// Warning: a welded pipe above 24 in outside diameter or 0.5 in wall is used; check that it can be had.
constexpr std::int64_t kWeldedPipeSizeAvailability = 851;
// Note: under check option 2 a tubesheet is below the untubed-region thickness.
constexpr std::int64_t kGivenBelowUntubedOption2 = 855;
// Note: under check option 2 the given tubesheet is not checked against its requirement.
constexpr std::int64_t kTubesheetOption2Note = 856;
// Note (6): the flow-area shortfall of rear closure types 3 and 5.
constexpr std::int64_t kCoverFlowAreaNote = 857;
// Note (the nozzle): the parametric method's results are outside its range.
constexpr std::int64_t kNozzleLoadsOutsideMethod = 858;
// Warning (the lug): the given pad dimension A is below the required one.
constexpr std::int64_t kLugPadWidthABelowRequired = 867;
// Warning (the lug): the given pad dimension B is below the required one.
constexpr std::int64_t kLugPadWidthBBelowRequired = 868;
// Warning (1): an equivalent stress of the design-load check is above the shell's allowable stress.
constexpr std::int64_t kDesignLoadOverstress = 872;
// Warning: the given MDMT is colder than the warmest MDMT of the side's parts.
constexpr std::int64_t kGivenMdmtBelowGoverning = 873;
// Warning: the bolt is below the TEMA least bolt size.
constexpr std::int64_t kBoltBelowTemaMinimum = 875;
// Warning (38): the compressive tube stress of the uncorroded pass is above the tube buckling allowable.
constexpr std::int64_t kTubeBucklingUncorrodedAbove = 876;
// Warning: the body-flange type (18 to 20 or 25 to 27) is not advised for this joint.
constexpr std::int64_t kBodyFlangeTypeNotAdvised = 877;
// Warning: the tube-to-tubesheet joint is of type 10, whose strength the joint rules do not check.
constexpr std::int64_t kTubeJointType10Unchecked = 878;
// Warning (39): the support plate at the outlet does not fit between the baffles; it is left out.
constexpr std::int64_t kOutletSupportPlateDropped = 880;
// Warning: the effective ligament efficiency mu* lies outside 0.1 to 0.6.
constexpr std::int64_t kLigamentOutsideRange = 886;
// Warning (11): input item 1003 = 3 with item 1014 = 1.
constexpr std::int64_t kTubesheetOptionConflict = 888;
// Error: the tubes are of a pipe material (form code 1 or 25), not a tube material.
constexpr std::int64_t kTubesOfPipeMaterial = 889;
// Warning (124): the lug dimensions are given and more than one lug check fails.
constexpr std::int64_t kGivenLugFailsSeveralChecks = 890;
// Warning: the external-pressure chart gives no A for the B found (status 4).
constexpr std::int64_t kExternalChartBelowCurves = 892;
// Warning (117): the expansion joint's load-case component returned no result item.
constexpr std::int64_t kLoadCaseNoItems = 896;
// Warning: nozzles on an end overlap each other.
constexpr std::int64_t kEndNozzlesOverlap = 899;
// Warning: the shell or reducer is thinner than the kettle.
constexpr std::int64_t kShellThinnerThanKettle = 900;
// Warning: the floating head's bundle geometry is flagged.
constexpr std::int64_t kFloatingHeadGeometryFlag = 903;
// Warning: the floating tubesheet's diameter is below or too close to the outer tube limit.
constexpr std::int64_t kFloatingTubesheetNearOuterTubeLimit = 904;
// Note: material 7866 in group 5 under design code 1.
constexpr std::int64_t kMaterial7866Group5 = 905;
// Warning: the pass-lane width is below the width needed.
constexpr std::int64_t kPassLaneTooNarrow = 906;
// Note: the forming strain is above its limit: the part needs heat treatment after forming.
constexpr std::int64_t kFormingStrainAboveLimit = 909;
// Warning: the tube pitch is below the tube diameter over both walls.
constexpr std::int64_t kTubePitchBelowTubeOverWalls = 914;
// Error: the design temperature is above the material's highest temperature.
constexpr std::int64_t kAboveMaterialTemperatureLimit = 918;
// Error: an input box got no answer; the substitute material's value is used.
constexpr std::int64_t kMaterialPromptUnanswered = 922;
// Note: the yield strength comes from the material records.
constexpr std::int64_t kYieldFromMaterialRecords = 923;
// Warning: a type 11 body flange is used above its limit of 370 C.
constexpr std::int64_t kType11FlangeAboveLimit = 928;
// Note: the seal weld of the tube joint is below its least size.
constexpr std::int64_t kSealWeldTooSmall = 929;
// Warning: the test pressure is above its limit.
constexpr std::int64_t kTestPressureAboveLimit = 930;
// Warning: the total joint load is above the shear capacity; the first sum of the joint terms is used.
constexpr std::int64_t kJointLoadTakesSum1 = 932;
// Warning: the total joint load is above the shear capacity; the second sum of the joint terms is used.
constexpr std::int64_t kJointLoadTakesSum2 = 933;
// Note: the joint method of the input differs from the method used.
constexpr std::int64_t kJointMethodDiffers = 934;
// Warning: the given junction ring is too small for the external shortfall.
constexpr std::int64_t kJunctionRingGivenShort = 935;
// Warning: a tubesheet flange is present while the tubesheet is welded to the shell (item 1003 = 1).
constexpr std::int64_t kTubesheetFlangeWithWeldedTubesheet = 942;
// Warning (117): the temperature is above the bellows material's limit.
constexpr std::int64_t kBellowsTemperatureAboveLimit = 943;
// Note: the joint kind was not given: a toroidal bellows is taken.
constexpr std::int64_t kToroidalBellowsTaken = 944;
// Note: the unreinforced bellows failed a check; a reinforced bellows may meet it.
constexpr std::int64_t kUnreinforcedBellowsFailed = 945;
// Note: the reinforced bellows failed a check; a toroidal bellows may meet it.
constexpr std::int64_t kReinforcedBellowsFailed = 946;
// Note: the joint kind was not given: a reinforced bellows is taken.
constexpr std::int64_t kReinforcedBellowsTaken = 947;
// Error: no bolt size of the table gives a bolt pitch at or above its least
// pitch (the floating-head flange: or none gives bolts of the diameter
// needed). Values: the pitch and the least pitch of the last size and
// count tried.
constexpr std::int64_t kNoBoltSizeFits = 948;
// Warning: the flange's required value is above the available one.
constexpr std::int64_t kFlangeRequiredAboveAvailable = 949;
// Warning: the side's warmest part MDMT is warmer than the required temperature.
constexpr std::int64_t kMdmtWarmerThanRequired = 950;
// Warning: a type 31 flange's force is above its allowable.
constexpr std::int64_t kFlangeForceAboveAllowable = 951;
// Warning: the allowable-stress ratio of the cylinder is 1 or less.
constexpr std::int64_t kCylinderAllowableRatioLow = 952;
// Warning: the given shell band is shorter than 1.8 sqrt(Ds ts,1).
constexpr std::int64_t kShellBandShort = 953;
// Warning: the shell is shorter than the cone junction's zone.
constexpr std::int64_t kShellShorterThanZone = 961;
// Warning: a cylinder is shorter than the cone junction's zone.
constexpr std::int64_t kCylinderShorterThanZone = 962;
// Warning (11 and 12): the untubed span is above half the radius.
constexpr std::int64_t kUntubedSpanAboveHalfRadius = 965;
// Warning (the nozzle): it lies within 1.8 sqrt(D t) of an unflanged junction.
constexpr std::int64_t kNozzleNearJunction = 966;
// Limit: the flange's allowed pressure is below its design pressure.
constexpr std::int64_t kFlangeRatingBelowDesign = 967;
// Warning: a standard rated flange (types 51 to 54) is used at a body-flange joint of a multipass exchanger.
constexpr std::int64_t kStandardFlangeMultipass = 968;
// Error: the material has no maximum temperature for this design code.
constexpr std::int64_t kNoMaterialTemperatureLimit = 969;
// Limit: the gasket has no dimensions, so there is no load reduction.
constexpr std::int64_t kGasketWithoutDimensions = 970;
// Warning (2): the channel is shorter than its band 1.8 sqrt(Dc tc).
constexpr std::int64_t kChannelShorterThanBand = 971;
// Warning: the centre of gravity lies outside the saddles.
constexpr std::int64_t kCentreOfGravityOutsideSaddles = 972;
// Warning: the tube's outside to inside diameter ratio lies outside 1.05 to 1.41 (expanded-joint rule).
constexpr std::int64_t kTubeDiameterRatioOutsideRule = 975;

// The saddle supports: the Zick analysis, its stiffening rings and the shell
// ring check they hand on to, and the saddle design.
// Warning: a saddle stress check still fails and a nozzle at the bottom of the shell kept the saddles where they
// were (no saddle position or distance given).
constexpr std::int64_t kSaddlesKeptForBottomNozzle = 335;
// Warning (184, or 127 for the kettle): the shell's stiffening ring meets neither inertia requirement at its
// largest thickness.
constexpr std::int64_t kStiffeningRingTooWeak = 343;
// Warning (184, or 127 for the kettle): with 343, a larger stiffening ring is to be given.
constexpr std::int64_t kStiffeningRingTooWeakNote = 511;
// Warning (47 or 48): the saddle ring's stress at the shell face is above the smaller allowable of shell and ring.
constexpr std::int64_t kSaddleRingShellFace = 623;
// Warning (47 or 48): the stress at the saddle ring's edge is above half the smaller yield strength.
constexpr std::int64_t kSaddleRingEdge = 624;
// Warning (47 or 48): the saddle ring's shell-face stress with the pressure stress is above 1.5 S.
constexpr std::int64_t kSaddleRingShellFaceWithPressure = 625;
// Warning (47 or 48): the saddle ring's edge stress less its pressure stress is above 0.9 of the smaller yield
// strength.
constexpr std::int64_t kSaddleRingEdgeLessPressure = 626;
// Warning (1): the saddle's wear plate is thinner than it must be. Values: its thickness and the required one.
constexpr std::int64_t kSaddleWearPlateThin = 691;
// Warning (47): the saddle's rib thickness is given, yet a rib's stress ratio is above 1.
constexpr std::int64_t kSaddleGivenRibsFail = 693;
// Warning (47): a base-plate stress of the saddle is above its allowable (with its thickness given, or at the end).
constexpr std::int64_t kSaddleBasePlateFails = 694;
// Warning (47): the saddle has fewer ribs than its table row. Value: the ribs of the row.
constexpr std::int64_t kSaddleFewerRibs = 695;
// Warning (47): the shear per anchor bolt is above the bolt's allowable shear.
constexpr std::int64_t kSaddleBoltShear = 696;
// Warning (47): the tension per anchor bolt is above its allowable.
constexpr std::int64_t kSaddleBoltTension = 697;
// Warning (47): the given saddle base width is below the width the ribs need. Values: the given and the needed.
constexpr std::int64_t kSaddleBaseWidthShort = 725;
// Warning (47): the given wear-plate width is below the width needed. Values: the given and the needed.
constexpr std::int64_t kSaddleWearPlateWidthShort = 726;
// Warning (1): the shell's stiffening ring has no material; the shell's chart alone gives factor A.
constexpr std::int64_t kStiffeningRingWithoutMaterial = 891;

// Numbers above 2000: the findings this system adds, with what their two
// values carry.
// Warning: an input that a rule divides by is zero, so the rule takes its
// fallback instead of dividing (component as the message says). First value:
// the input item, second value: its value.
// The tube-joint weld sizing sends it when the weld allowable min(Sa, St) is
// not above 0 (first value 145 for the tube's allowable, 144 for the
// tubesheet's); it then takes fw = 1.
constexpr std::int64_t kZeroDivisorInput = 2003;

// Warning: the standard saddle table N_HORSUP was not used, so the saddle
// dimensions come from the input (component 47). First value: why, 1 the
// table could not be opened or read whole, 2 the vessel diameter lies below
// the first row; second value: the vessel diameter in the table's unit.
constexpr std::int64_t kSaddleTableUnused = 1994;

// Error: the default-material file of the run's material standard (N_MTLDEF,
// or N_MTLCDP, N_MTLDIN, N_MTLJIS, N_MTLEN) could not be read whole, so
// material slots given as default-material codes (1..100) keep their codes
// and name no material (component 0). First value: the material standard.
constexpr std::int64_t kDefaultMaterialsUnreadable = 1995;

// Warning: the default-material file holds no material for a component's
// default-material code, so the design code's fixed material is taken (0 for
// a component that has none). First value: the code; second value: the
// material taken.
constexpr std::int64_t kNoDefaultMaterial = 1996;

// Error: run set-up could not finish, so the run neither calculated nor
// reported (component 0). First value: why, 1 the input does not contain
// sufficient data (input items 4982 and 4983 both 0), 2 a standard data table
// could not be read, 3 a hand-over file could not be written; second value:
// the table (1 N_STDOPR, 2 N_STDLAB, 3 N_STDMTL) or the file's unit (61, 67,
// 68, 69), 0 for insufficient data.
constexpr std::int64_t kSetupIncomplete = 2004;

// Error: the component store refused a section (a section above 300, a first
// store of fewer than one record) or could not write it to its scratch file.
// Values: the section and the record count.
constexpr std::int64_t kStoreRefused = 2006;

// Error: the input interface file could not be read, so the run neither
// calculated nor reported (component 0). First value: the record (line) of
// the file where the read failed, 0 when it could not be opened; second
// value: the reason, 1 not opened, 2 no header, 3 wrong header, 4 no
// application record, 5 a value that does not fit its field, 6 an identifier
// outside 0..25000, 7 a system read error, 8 a numeric item's value followed
// by more text (a unit, a second number).
constexpr std::int64_t kInterfaceFileUnreadable = 2007;

// Error: a result value was not a finite number (NaN or infinite) and was
// left out of the results-transfer file. First value: the element position of
// an array (0 for a single value).
constexpr std::int64_t kNonFiniteResult = 2008;

// Error: a change-code statement could not be applied and was skipped
// (component 0). First value: the change-code line (1..18) it stands on or
// whose include file holds it; second value: the reason, 1 no such keyword,
// 2 a field that cannot be read, 3 a missing or non-numeric value, 4 an
// include-file name that is missing or not a plain name, 5 an include file
// not found, 6 include files nested too deep or too many, 7 a report
// language not installed, 8 a unit system other than 1 to 3, 9 more values
// than an array block has room for.
constexpr std::int64_t kChangeCodeSkipped = 2005;

// Error: a change-code statement whose value has more than ten digits on a
// side of the point, which the field scanner reads as 0, was skipped rather
// than applied (component 0). First value: the change-code line (1..18) it
// stands on or whose include file holds it; second value: the input item the
// statement is for (0 for a statement that writes a component word alone).
constexpr std::int64_t kChangeCodeValueTooLong = 2225;

// Error: a choice item (design code, ASME division and class, TEMA front
// end, rear end and shell codes, a nozzle's orientation) holds a value that
// is none of its choices; the run goes on with the value as the rules meet
// it (component 0, a nozzle's orientation the nozzle). First value: the input
// item; second value: its value.
constexpr std::int64_t kChoiceOutOfRange = 2226;

// Warning: no pressure rule sizes a fixed tubesheet: under design code 2
// with the code's own tubesheet rules chosen, the TEMA rules do not run and
// the German-notation calculation's thickness is not taken, so the plate
// follows the minimum rules only (component the tubesheet). No values.
constexpr std::int64_t kFixedTubesheetSizedByNoRule = 2227;

// Error: a loop reached its pass limit while it still asked for another
// pass, and went on with the values of its last pass. First value: the loop
// (loop:: in services/loop_codes.h, which says what each loop's limit is and
// the component it is recorded for); second value: the limit.
constexpr std::int64_t kLoopLimit = 2002;

// Error: a table index lay outside its table; the access was contained (it
// read 0 and wrote nothing), but the results of the component may be wrong.
// Recorded for the component in hand, once for each place of the code; the
// host's "Internal index fault" console lines name the table and the
// routine. Values: the index and the table's size.
constexpr std::int64_t kIndexFault = 2170;

// Error: a nozzle's location code (input item 1870 + n for nozzle n) lies
// outside 1 to 9, so it names no place on the exchanger: the nozzle and its
// parts are left out of the design (component: the nozzle). Values: the
// input item and the code.
constexpr std::int64_t kNozzleLocationOutside = 2171;

// Error: the tube layout laid no row of tubes (a tube or pitch as wide as
// the tube field), so the layout stops with no tubes (component: the tubes,
// 38). Values: the tube outside diameter and the tube pitch.
constexpr std::int64_t kLayoutWithoutRows = 2172;

// Warning: the tie-rod count asked for is above the 12 rods of the tie-rod
// table (TEMA RCB-4.71), so the layout places 12 (component: the tubes, 38).
// Values: the count asked for and the count placed.
constexpr std::int64_t kTieRodCountLimited = 2173;

// Error: the tube length between the inner faces of the tubesheets (L of the
// ASME floating-tubesheet analysis) is not above 0, so the analysis's
// results are not numbers (component: the tubesheet). Values: the input item
// of the tube length (1139) and L.
constexpr std::int64_t kTubeShorterThanTubesheets = 2174;

// Error: the shell wall at the tubesheet less its corrosion allowance is not
// above 0, so the ASME fixed-tubesheet analysis has no numbers (component:
// the tubesheet). Values: the input item of the shell thickness (456) and
// the corroded wall.
constexpr std::int64_t kShellWallCorrodedAtTubesheet = 2175;

// Suggestion: a nozzle has a diameter but no location code, so it is treated
// as not present (component: the nozzle). No values.
constexpr std::int64_t kNozzleWithoutLocation = 2009;

// Warning: a stress of the kettle reducer's junction analysis is above its
// limit (membrane 1.5 S, membrane plus bending 3 S; a stress that is not a
// number counts as above), on the cylinder side (2010) or the cone side
// (2011) of the large end (component 183) or the small end (184). Values:
// the largest stress over its limit (0 when only a non-number was found) and
// its pressure case (1 design, 2 vacuum).
constexpr std::int64_t kKettleJunctionCylinderStress = 2010;
constexpr std::int64_t kKettleJunctionConeStress = 2011;
// Warning: a membrane stress of the kettle reducer's knuckle is above the
// shell's allowable stress (component 126); values as for 2010.
constexpr std::int64_t kKettleKnuckleStress = 2012;
// Warning: the kettle junction analysis was skipped, its results left at 0:
// a corroded wall or radius is not above 0, or the half angle is 90 degrees
// or more (component 126). No values.
constexpr std::int64_t kKettleJunctionSkipped = 2013;
// Warning: the tubesheet load-case component reported more than the 50
// result items its tables hold; the first 50 are read (component 117).
// Values: the count reported, 50.
constexpr std::int64_t kLoadCaseItemsBeyondTables = 2014;
// Warning: the load per support of a vertical vessel reaches 100,000 lb, the
// end of the support size table, so its last row (6 in and 8 in) is taken
// (component 124). Values: the load per support in pounds, 100000.
constexpr std::int64_t kSupportLoadBeyondTable = 2015;
// Warning (the tubesheet, component 12): the rear attachment code (input
// item 202) is none of 4, 5, 6, 8, so the rear tubesheet has no UHX-14
// configuration and is not analysed; the thickness handed in stays. Value:
// the rear attachment code.
constexpr std::int64_t kFloatingRearCodeUnknown = 2016;
// Warning (component 117, once per run): the chart file "B_B13EJ" of the
// German-code shell expansion joint is missing, shorter than its 12 records
// or unreadable, so the joint keeps its default geometry unchecked. Values:
// the records read whole, 12.
constexpr std::int64_t kGermanJointChartUnavailable = 2017;
// Warning (component 47 or 48): a value the Division 2 saddle check divides
// by is 0 or less (a saddle the saddle analysis handed on neither a distance
// nor a load is not checked, without a message). First value: which, 1 the
// saddle distance A, 2 the shell thickness less corrosion, 3 the shell
// length, 4 the mean radius (the saddle is then not checked, its stresses
// stay 0); 5 the wear-plate span b1 (the wear plate is not counted), 6 the
// ring's moment of inertia (the ring stresses stay 0), 7 the depth of an
// ellipsoidal head (its head stress stays 0). Second value: the value found.
constexpr std::int64_t kSaddleCheckZeroDivisor = 2018;
// Warning (component 117): the bellows still fails its stress, instability
// or fatigue checks at the largest ply thickness and no other bellows type is
// left to try (toroidal, or a type the input fixes), or its joint type has no
// Appendix 26 rule; the failing design is stored as it stands. Values: the
// ply thickness reached and the largest ply thickness.
constexpr std::int64_t kBellowsFailedAtMaxPly = 2023;
// Warning (component 117): the thick joint's geometry leaves the analysis
// nothing to divide by, so the condition gets no stresses and a spring rate
// of 0. First value: why, 1 a thickness or modulus of the joint, the inner or
// the outer element is not positive, 2 the outer element's mean radius is not
// above the inner one's, 3 the determinant of the plate equations is 0 (or
// not a number); second value: the case selector (2 uncorroded, 4 corroded).
constexpr std::int64_t kThickJointDegenerate = 2025;
// Warning (component 1): the shell's corrosion allowance takes its whole wall
// (the corroded bore is not inside the outside diameter), so the design-load
// stresses are not checked. Values: the corrosion allowance and the wall.
constexpr std::int64_t kDesignLoadWallCorroded = 2030;
// Warning (component 47): the saddle design has nothing to size against and
// leaves the saddle as it is. First value: 1 no base length, 2 no saddle
// width, 3 no yield strength of the saddle material; second value: the value
// found.
constexpr std::int64_t kSaddleNotDesigned = 2035;
// Warning: a part of the high-pressure closure is not sized because its
// material has no strength at the tube-side design temperature (none in the
// material data, nor from the substitute material); its words of section
// 200 stay 0. 2090 (component 5): the plug material has no allowable stress
// (no shear length, no plug thickness); 2091 (component 33): the channel
// material has no yield strength (no retaining ring thickness or stress).
// Values: the material and the design temperature.
constexpr std::int64_t kClosurePlugNotSized = 2090;
constexpr std::int64_t kClosureRingNotSized = 2091;
// Warning (component 47): the Zick saddle analysis has no shell length (the
// vessel's length is not known, e.g. no bundle and no shell length given), so
// the saddles are placed but not analysed and section 47 is not stored.
// Value: the shell length found.
constexpr std::int64_t kZickWithoutShellLength = 2043;
// Warning (component 33): the high-pressure closure's gasket has no seating
// stress or its studs no allowable stress, so the gasket width and the studs
// are not sized (words 36-41 stay 0). Values: y and the stud allowable.
constexpr std::int64_t kClosureGasketNotSized = 2046;
// Warning (the component whose allowable stress was asked for): the rule of
// the design code needs a strength at the design temperature that the
// material data do not hold (the tensile and yield strengths of a fallback
// allowable stress, or the yield strength K of an ASME plate under design
// code 3), so the value rests on the input box or the substitute material;
// it never exceeds the material's own allowable stress at that temperature,
// which is taken where it is smaller. Values: the material and the design
// temperature.
constexpr std::int64_t kStrengthMissingAtTemperature = 2047;
// Warning (component 38): the tube wall is half the tube's outside diameter
// or more, so the tube has no bore and the final checks cannot form its
// diameter ratio (no message 975). Values: the outside diameter and the wall.
constexpr std::int64_t kTubeWithoutBore = 2019;
// Warning (component 38): the tube material has no yield strength at the
// tube design temperature (none in the material data, none given), so the
// tube buckling check of the ASME fixed-tubesheet analysis is not made and
// no buckling allowable is applied. Value: the tube design temperature.
constexpr std::int64_t kTubeBucklingNotChecked = 2027;
// Warning (the component being designed, once per run): the tube-to-tubesheet
// joint load was not checked against the allowable joint load of the joint
// type's column, because the joint-efficiency table gives that column no
// factor (the tables ship empty: no published source names their columns)
// or At Sa is 0. First value: the joint type; second value: the check left
// out, 1 the first table (without test), 2 the second (with test), 3 both.
constexpr std::int64_t kJointLoadNotChecked = 2048;
// Warning (the tubesheet, 11 or 12): the ASME fixed-tubesheet analysis of
// the side was not made for lack of an allowable stress, so the side has no
// ASME results and keeps the thickness handed in. Value: 1 the tubes have
// none (neither at their design temperature nor at the tubesheet's, none
// given in items 145 and 1140), 2 the tubesheet has none at its design
// temperature.
constexpr std::int64_t kUhxNotAnalysed = 2049;
// Warning (component 1): the shell material has no allowable stress, so the
// stresses of the design loads (Division 2 load combinations) are not
// checked. Value: the shell material.
constexpr std::int64_t kDesignLoadWithoutAllowable = 2050;
// Warning (the formed head, 5 to 7 or a nozzle part): the head's straight
// flange (given) is shorter than the least straight flange of its wall (3.0
// or 3.5 walls within the AD 2000 B3 limits). Values: the straight flange and
// the least one.
constexpr std::int64_t kStraightFlangeShort = 2051;
// Error (component 0): the input file ended before its "[Results-Scalar]"
// record, so it may be cut short and its last lines missing, or no
// "[Input-Scalar]" record followed the application record, so no item was
// read. First value: the last record (line) read; second value: 1 the file
// ended early, 2 no "[Input-Scalar]" section. The run designs from what was
// read.
constexpr std::int64_t kInputFileIncomplete = 2160;
// Warning (component 0): a record of the input file gives an item or an
// array that this engine does not read; it is skipped. Values: the record
// (line) and the identifier.
constexpr std::int64_t kUnknownInputItem = 2161;
// Warning (component 0): an input item is given a second time; the value of
// the later record is taken. Values: the item and the later record.
constexpr std::int64_t kInputItemRepeated = 2162;
// Error (component 0): a design pressure (input item 7, shell side, or 8,
// tube side) is below zero; set-up stops the run. A vacuum is given as the
// external design pressure (items 9 and 10). Values: the item and its value.
constexpr std::int64_t kNegativeDesignPressure = 2163;
// Error (component 0): a principal dimension of the input (a diameter, length,
// thickness or pitch) is above 10000 in (254 m), the size of no exchanger.
// The run goes on; its searches may stop at their limits (2002). Values: the
// item and its value in the input file's length unit.
constexpr std::int64_t kDimensionBeyondScale = 2180;
// Warning (the nozzle's pad part): the host wall at the opening has nothing
// left after its allowances (sA - c1 - c2 <= 0), so the opening check of AD
// 2000 B9 fails whatever a pad adds. Values: sA - c1 - c2 and sA.
constexpr std::int64_t kOpeningWallCorrodedAway = 2100;
// Warning (the nozzle's pad part): the opening as built (the host's wall and
// the chosen pad) does not satisfy the pressure-area condition of AD 2000 B9
// in the design or the test condition.
constexpr std::int64_t kOpeningNotReinforced = 2101;
// Error (the run): a design temperature lies below absolute zero (-459.67 F,
// -273.15 C); the input is refused. Values: the temperature and its input
// item.
constexpr std::int64_t kTemperatureBelowAbsoluteZero = 2140;
// Warning, a failed check (the part): the part's MAWP new and cold at the
// test temperature lies below its side's design pressure. Values: that MAWP
// and the design pressure (see 717).
constexpr std::int64_t kDesignPressureAboveTestMawp = 2141;
// Warning, a failed check (the fixed tubesheet, 11 or 12): the exchanger's
// own axial differential expansion gamma of an operating case lies outside
// the range the expansion search found to pass every check of the condition.
// Values: that gamma and the limit of the range it passes; the line's
// integers the operating case and its condition.
constexpr std::int64_t kExpansionOutsideRange = 2110;
// Warning, a failed check (the U-tube tubesheet): the thickness the shear
// stress of a load case requires lies above the tubesheet's thickness.
// Values: that thickness and the tubesheet's; the line's integers the load
// case and its condition.
constexpr std::int64_t kUtubeShearThicknessAbove = 2120;
// Warning, a failed check (the fixed tubesheet, 11 or 12): the expansion
// search of a condition found no differential expansion that passes every
// check (a check fails at gamma 0 already), so the exchanger's own gamma
// cannot pass. Values: that gamma and the limit the search ended at; the
// line's integers the operating case and its condition.
constexpr std::int64_t kExpansionRangeEmpty = 2200;
// Warning, a failed check (the cylinder): a given cylinder wall leaves less
// than 2 mm after its allowances, the least net wall of the external-pressure
// rule; the wall is rated as given, not raised. Values: the wall and the net
// wall.
constexpr std::int64_t kGivenWallBelowExternalFloor = 2205;
// Warning, a failed check (the cylinder): its stiffening ring buckles, the
// factored external pressure S_k p above the ring's critical pressure p_r.
// Values: S_k p and p_r, in the side's pressure unit.
constexpr std::int64_t kStiffeningRingBuckles = 2206;
// Warning, a failed check (the cylinder): the stress of its stiffening ring,
// sigma1 + sigma2 sigma3, is above the ring's allowable K/S. Values: the
// stress and K/S.
constexpr std::int64_t kStiffeningRingOverstressed = 2207;
// Error (component 0): an input length or allowance that no part can have
// below zero (a corrosion allowance, the shell's wall, the tube length) is
// given below zero; the value is refused, the run goes on and the design is
// not valid. Values: the item and its value in the input file's length unit.
constexpr std::int64_t kNegativeInputValue = 2215;
// Error (the fixed tubesheet, 11 or 12): the ASME fixed-tubesheet analysis
// reached its thickness limit with the expansion joint too (the one the run
// added after note 786, or the one given): it gives no design.
constexpr std::int64_t kTubesheetNoDesign = 2216;
}  // namespace msg
