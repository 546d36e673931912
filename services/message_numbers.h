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
// Limit (the nozzle flange): no ASME class holds its design pressure and temperature.
constexpr std::int64_t kNoFlangeClassForDesign = 36;
// Warning: a rear flange code of the second family (51 and above) is taken back to the first.
constexpr std::int64_t kRearFlangeCodeToFirstFamily = 37;
// Warning: an end opening's ratio is above 0.6, the shape-factor chart's last row, which is taken.
constexpr std::int64_t kOpeningRatioBeyondChart = 45;
// Warning (47): the saddles carry the Division 2 flag but the Division 2 saddle check is not selected.
constexpr std::int64_t kSaddleFlagWithoutDiv2Check = 46;
// Error: a cone at a flat angle (10 degrees or less, 70 or more) under external pressure.
constexpr std::int64_t kFlatConeUnderExternalPressure = 48;
// Warning: the net wall was below 2 mm and is raised to 2 mm plus the allowances.
constexpr std::int64_t kNetWallRaisedTo2mm = 49;
// Warning (0): design code family 3 with flange method setting 1.
constexpr std::int64_t kFlangeMethodSetting1 = 51;
// Warning (0): design code family 3 with flange method setting 2.
constexpr std::int64_t kFlangeMethodSetting2 = 52;
// Warning (the nozzle part): no standard pipe wall is thick enough under nozzle pipe option 2.
constexpr std::int64_t kNoPipeWallForNozzle = 54;
// Warning: a DIN flange takes the requested PN stage, which the derated pressure does not reach.
constexpr std::int64_t kDinStageTakenAsRequested = 56;
// Warning: the TEMA fixed-tubesheet calculation flagged the expansion joint's checks.
constexpr std::int64_t kFixedJointChecksFlagged = 58;
// Warning (0): the two tubesheets have different thicknesses.
constexpr std::int64_t kTubesheetThicknessesDiffer = 61;
// Warning: the shell rule's flag ends at 0 because the shell has a given ZDIMI.
constexpr std::int64_t kShellRuleWithGivenDimension = 66;
// Error (the nozzle): its host has no material, so the nozzle is not placed on it.
constexpr std::int64_t kNozzleHostWithoutMaterial = 101;
// Error (the nozzle): it does not lie within its host's outline.
constexpr std::int64_t kNozzleOutsideHost = 103;
// Warning: the flange of a nozzle (type 51 to 57) has no material number of its own.
constexpr std::int64_t kNozzleFlangeWithoutMaterial = 104;
// Limit: a pipe diameter above 60 in matches no standard flange size.
constexpr std::int64_t kFlangeDiameterBeyondTable = 109;
// Note: a pipe diameter matches no standard flange size.
constexpr std::int64_t kNoStandardFlangeSize = 110;
// Warning: the given outside diameter of the floating-head cover cylinder leaves too small a bore.
constexpr std::int64_t kCoverCylinderTooSmall = 116;
// Warning (38): the tube-joint load is above the allowable load of joint types 4 and 5.
constexpr std::int64_t kJointLoadAboveTemaAllowable = 126;
// Warning (38 or 1): a tube or shell stress of a fixed-tubesheet load case is above its allowable.
constexpr std::int64_t kFixedCaseStressAboveAllowable = 134;
// Warning: a compressive shell or tube stress of a fixed-tubesheet load case is above its limit.
constexpr std::int64_t kFixedCaseCompressionAboveLimit = 135;
// Warning (38): the tube-joint load is above the first table's allowable load of the joint type.
constexpr std::int64_t kJointLoadAboveFirstTable = 136;
// Note: no external-pressure chart; B is 0 and E comes from the modulus.
constexpr std::int64_t kExternalChartMissingModulusUsed = 137;
// Warning (38): the longest unsupported tube span is above the largest span of the TEMA table.
constexpr std::int64_t kTubeSpanAboveMaximum = 146;
// Warning: a first-family flange code (31 or below) where the configuration asks for more.
constexpr std::int64_t kFlangeCodeBelowConfiguration = 148;
// Warning: the given backing-ring thickness is below its requirement.
constexpr std::int64_t kBackingRingThin = 164;
// Warning (117): no joint diameter given; 1.2 times the shell's is taken.
constexpr std::int64_t kExpansionJointDiameterDefaulted = 180;
// Warning (the nozzle): a WRC stress intensity is above its allowable.
constexpr std::int64_t kWrcIntensityAboveAllowable = 186;
// Error: a body flange has neither a class nor an outside diameter.
constexpr std::int64_t kFlangeWithoutClassOrDiameter = 198;
// Warning: no standard pipe wall is thick enough; the required wall is kept.
constexpr std::int64_t kNoStandardPipeWall = 201;
// Warning: the wall thickness is below the required thickness.
constexpr std::int64_t kWallBelowRequired = 203;
// Warning (the lug): the weld is below the required weld.
constexpr std::int64_t kLugWeldBelowRequired = 224;
// Warning (the lug): the given pad thickness is below the required one.
constexpr std::int64_t kLugPadBelowRequired = 227;
// Error: a cylinder has neither a material nor a given allowable stress.
constexpr std::int64_t kCylinderWithoutMaterial = 233;
// Error: an end has neither a material nor a given allowable stress.
constexpr std::int64_t kEndWithoutMaterial = 234;
// Warning (the lug): the lifting load is above the lug's allowable load.
constexpr std::int64_t kLugLoadAboveAllowable = 245;
// Limit: the pipe's outside diameter is above 30 in, the schedule table's last size.
constexpr std::int64_t kPipeAboveScheduleTable = 246;
// Error: a pipe has an outside diameter of 0 or less.
constexpr std::int64_t kPipeWithoutDiameter = 255;
// Error: a flat end's material has a product form below 50 (not a plate).
constexpr std::int64_t kFlatEndNotPlate = 281;
// Warning (1): the expansion joint has more convolutions than the layout allows.
constexpr std::int64_t kJointConvolutionsBeyondLayout = 285;
// Warning: no bolting material is given.
constexpr std::int64_t kNoBoltMaterial = 287;
// Warning: no gasket material is given, or the gasket has no factors.
constexpr std::int64_t kNoGasketMaterial = 288;
// Error: the flange's material has no allowable stress at the design temperature.
constexpr std::int64_t kFlangeMaterialWithoutAllowable = 290;
// Warning (the nozzle): it is wider than half its host's diameter; no reinforcement is computed.
constexpr std::int64_t kNozzleAboveHalfHost = 298;
// Warning (the flange): its count word asks 3 to 6 but it has no inside diameter.
constexpr std::int64_t kFlangeWithoutInsideDiameter = 326;
// Warning (38): the tube-joint load is above the second table's allowable load of the joint type.
constexpr std::int64_t kJointLoadAboveSecondTable = 340;
// Warning: P x di is above the limit of the welded flange types 11 to 13.
constexpr std::int64_t kWeldedFlangePressureLimit = 344;
// Error (the nozzle): the WRC allowable-load search has nothing to scale the loads by.
constexpr std::int64_t kWrcNothingToScale = 347;
// Note (the nozzle): the default nozzle-load method does not handle this nozzle.
constexpr std::int64_t kNozzleLoadsNotHandled = 355;
// Note (the flange): its gasket material is none of the accepted gasket materials.
constexpr std::int64_t kGasketMaterialNotAccepted = 458;
// Warning (the tubesheet): the two given recess depths differ.
constexpr std::int64_t kRecessDepthsDiffer = 459;
// Warning: the design code uses SI units but the run does not; values are converted.
constexpr std::int64_t kSiCodeWithoutSiUnits = 471;
// Note (the ring): a ring with a given bar size stands at a junction.
constexpr std::int64_t kJunctionRingPresent = 487;
// Note (the ring): the junction ring's bar was sized.
constexpr std::int64_t kJunctionRingBarSized = 488;
// Note (the head cylinder): its array-19 value is missing or below its array-16 value.
constexpr std::int64_t kHeadCylinderNote = 509;
// Limit: the external-pressure chart of the material is missing (a Warning from the shell's stiffening-ring
// check, which then leaves its factor A at 0).
constexpr std::int64_t kExternalChartMissing = 523;
// Note (the tubesheet): the settled geometry's array-30 value is above input item 86, or the shell is below its
// array-19 value.
constexpr std::int64_t kTubesheetGeometryNote = 524;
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
// Warning: the total tube-joint load is above the shear capacity.
constexpr std::int64_t kJointLoadAboveShear = 669;
// Error: a front cover flange is given for a front head that takes none.
constexpr std::int64_t kFrontCoverFlangeNotAllowed = 675;
// Warning: no row of the DIN flange table for the diameter.
constexpr std::int64_t kDinRowNotFound = 680;
// Limit: the pressure is above 16 N/mm2, the DIN flange table's end.
constexpr std::int64_t kDinPressureAbove16 = 681;
// Limit: the pressure is above 1 N/mm2, the DIN loose-flange table's end.
constexpr std::int64_t kDinPressureAbove1 = 682;
// Warning: a flange with its nozzle neck has no bore.
constexpr std::int64_t kFlangeNeckWithoutBore = 702;
// Warning: the hub growth of a type 41 flange is below a quarter of its height.
constexpr std::int64_t kHubGrowthShort = 709;
// Warning: the hub length of a type 41 flange is below 0.6 of its height.
constexpr std::int64_t kHubLengthShort = 710;
// Warning: the given flange class is below the class the design pressure needs.
constexpr std::int64_t kFlangeClassBelowNeeded = 724;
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
// Note (0): the given tubesheet is below the untubed-region thickness.
constexpr std::int64_t kGivenTubesheetBelowUntubed = 754;
// Warning (38): the outlet span around the U-bends is above the largest span of the TEMA table.
constexpr std::int64_t kOutletSpanAboveMaximum = 760;
// Warning (1): the shell stress is above its allowable.
constexpr std::int64_t kShellStressAboveAllowable = 769;
// Note (0): the 1998 code edition is used.
constexpr std::int64_t kCodeEdition1998 = 773;
// Note: the tubesheet was raised to the untubed-region thickness.
constexpr std::int64_t kTubesheetRaisedToUntubed = 775;
// Note: the tubesheet thickness was raised for the thickness left under the recesses.
constexpr std::int64_t kTubesheetRaisedForRecesses = 779;
// Warning (0): the tubesheet thickness differs from the one the analysis found.
constexpr std::int64_t kTubesheetDiffersFromAnalysis = 785;
// Note (0): both limits of the allowable differential expansion were found.
constexpr std::int64_t kExpansionLimitsFound = 795;
// Warning: the remaining thickness R_f is below E_f.
constexpr std::int64_t kRemainingBelowRequired = 806;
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
// Warning: the external-pressure chart gives no A for the B found (status 4).
constexpr std::int64_t kExternalChartBelowCurves = 892;
// Warning: the shell or reducer is thinner than the kettle.
constexpr std::int64_t kShellThinnerThanKettle = 900;
// Warning: the floating head's bundle geometry is flagged.
constexpr std::int64_t kFloatingHeadGeometryFlag = 903;
// Note: material 7866 in group 5 under design code 1.
constexpr std::int64_t kMaterial7866Group5 = 905;
// Warning: the total joint load is above the shear capacity; the first sum of the joint terms is used.
constexpr std::int64_t kJointLoadTakesSum1 = 932;
// Warning: the total joint load is above the shear capacity; the second sum of the joint terms is used.
constexpr std::int64_t kJointLoadTakesSum2 = 933;
// Note: the joint method of the input differs from the method used.
constexpr std::int64_t kJointMethodDiffers = 934;
// Warning: the given junction ring is too small for the external shortfall.
constexpr std::int64_t kJunctionRingGivenShort = 935;
// Warning (117): the temperature is above the bellows material's limit.
constexpr std::int64_t kBellowsTemperatureAboveLimit = 943;
// Error: no bolt size of the table gives a bolt pitch at or above its least pitch.
constexpr std::int64_t kNoBoltSizeFits = 948;
// Warning: the flange's required value is above the available one.
constexpr std::int64_t kFlangeRequiredAboveAvailable = 949;
// Warning: a type 31 flange's force is above its allowable.
constexpr std::int64_t kFlangeForceAboveAllowable = 951;
// Warning: the allowable-stress ratio of the cylinder is 1 or less.
constexpr std::int64_t kCylinderAllowableRatioLow = 952;
// Warning: the shell is shorter than the cone junction's zone.
constexpr std::int64_t kShellShorterThanZone = 961;
// Warning: a cylinder is shorter than the cone junction's zone.
constexpr std::int64_t kCylinderShorterThanZone = 962;
// Warning (11 and 12): the untubed span is above half the radius.
constexpr std::int64_t kUntubedSpanAboveHalfRadius = 965;
// Limit: the flange's allowed pressure is below its design pressure.
constexpr std::int64_t kFlangeRatingBelowDesign = 967;
// Limit: the gasket has no dimensions, so there is no load reduction.
constexpr std::int64_t kGasketWithoutDimensions = 970;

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
// outside 0..25000, 7 a system read error.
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

// Error: a loop reached its pass limit while it still asked for another
// pass, and went on with the values of its last pass. First value: the loop
// (loop:: in services/loop_codes.h, which says what each loop's limit is and
// the component it is recorded for); second value: the limit.
constexpr std::int64_t kLoopLimit = 2002;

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
}  // namespace msg
