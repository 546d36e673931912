#include "input/choice_items.h"

#include <cmath>

#include "common/input_items.h"

namespace {

constexpr std::int64_t kChoices[] = {
    in::kInputUnitSystem, in::kDesignCode, in::kTemaClass, in::kRunOption, in::kShellRadiography,
    in::kTubeSideRadiography, in::kShellPostWeldHeatTreatment, in::kTubeSidePostWeldHeatTreatment,
    in::kNozzleFlangeStandard, in::kMaterialStandard, in::kQuickDesign, in::kSameConditionsBothSides,
    in::kReportLanguage, in::kPneumaticTest, in::kBodyFlangeBoltKind, in::kShellWeldCategory,
    in::kTubeSideWeldCategory, in::kGermanTubesheetFactorOption, in::kMdmtHeading, in::kShellBandMaterialCode,
    in::kShearDiameterOption, in::kLateralLoadBasis, in::kDifferentialDesign, in::kFittingDistanceOption,
    in::kRearFlangeType, in::kShellStaticHead, in::kNoConsoleReplies, in::kShellFullRadiography,
    in::kTubeSideFullRadiography, in::kFixedTubesheetOption73, in::kTubesheetDesignFor,
    in::kJointWithoutOuterElement, in::kDesignMaterialProperties, in::kFloatingFlangeThicknessRule,
    in::kShellInsulationOption, in::kShellInsulationType, in::kLayoutStartAlternation, in::kCladdingSwitch,
    in::kCladdingOption, in::kBellowsForming, in::kLayoutMode, in::kFrontEndCode, in::kRearEndCode,
    in::kShellCode, in::kFrontHeadCylinder, in::kRearHeadCylinder, in::kFrontTubesheetAttachment,
    in::kFrontTubesheetWelded, in::kRearTubesheetWelded, in::kVesselOrientation, in::kFloatingBackingRingType,
    in::kRearShellFlanges, in::kFrontShellFlange, in::kNozzleLoadMethod, in::kWrcMode, in::kDeviationDefault,
    in::kNozzleAlternativeRule, in::kUntubedCheckOption, in::kDivision2Saddle, in::kFixedTubesheetOption136,
    in::kFrontCoverKind, in::kTubesheetSearchMode, in::kShellCodeTen, in::kExpansionJointKindSingle,
    in::kJointTemperatureFactorLimit, in::kTubesheetFlangeLoadLarger, in::kRearBundleSupport,
    in::kRearCoverKind, in::kBothResultSets, in::kApi660, in::kShellFlangeCorrosionTaken,
    in::kTubeSideFlangeCorrosionTaken, in::kShellCoverKind, in::kFlatShellCoverAttachment, in::kPitchLanes,
    in::kKettleReducerKind, in::kCoverToleranceSwitch, in::kShellFlangeKind, in::kShellFlangeSeries,
    in::kShellFlangeOption, in::kHostLoadCases, in::kTubeSideFlangeKind, in::kTubeSideFlangeSeries,
    in::kTubeSideFlangeOption, in::kFrontCoverFlangeWanted, in::kFrontTubesheetFlangeWanted,
    in::kRearTubesheetFlangeWanted, in::kRearCoverFlangeWanted, in::kFrontShellFlangeWanted,
    in::kRearShellFlangeWanted, in::kDoubleTubesheetType, in::kTubesheetType, in::kTubeJointType,
    in::kTubesheetFlangedExtension, in::kTubesheetJointCode, in::kTieRodWeldType, in::kTubesheetCalculation,
    in::kTubeJointStrength, in::kTestConditionDesign, in::kTubesheetWeldDetail, in::kNoTubeStress,
    in::kAsmeDivision, in::kAlternativeEffectivePressure, in::kCladdingCredit, in::kTubeKind,
    in::kTubeWallOption, in::kNozzleArrangement, in::kPassPartitionKind, in::kImpingementProtection,
    in::kLayoutCentreOption, in::kLayoutCentreRows, in::kLayoutOption1170, in::kLayoutOption1171,
    in::kLayoutOption1172, in::kLayoutOption1173, in::kSaddleRings, in::kSaddleBoltMaterialCode,
    in::kSeismicCategory, in::kSiteClass, in::kShellLethalService, in::kTubeSideLethalService,
    in::kOccupancyCategory, in::kSecondSeismicCategory, in::kSupportBoltMaterialCode,
    in::kLongBaffleEdgeCondition, in::kBaffleType, in::kBaffleCutOrientation, in::kStudTableRows,
    in::kCentreSpacingSplit, in::kSplitRingType, in::kTubeGauge, in::kVerticalSupportType, in::kSupportOption,
    in::kSupportTypeOverride, in::kRingSectionType, in::kExpansionJoint, in::kExpansionJointKind,
    in::kExpansionJointLocation, in::kFixedTubesheetOption66, in::kShellJointType, in::kTubeSurface,
    in::kFixedTubesheetOption78, in::kLiftingLugNoMaterial, in::kShellPipeOption, in::kTubeSidePipeOption,
    in::kRingDesignOption, in::kRadialThermalOption, in::kPullOption, in::kBodyFlangeLocationOff,
    in::kFrontPartitionEdgeSupport, in::kKettleRingOption, in::kRingInertiaOption, in::kRearBundleSupportKind,
    in::kElasticPlasticOption, in::kElasticPlasticOption2, in::kUserLoadCases, in::kRearPartitionEdgeSupport,
    in::kWithoutFq, in::kFlangeRedesign, in::kTubeSideStaticHead, in::kNozzleAlternativeRuleForced,
    in::kMdmtBlankRow, in::kFrontConeInertiaOption, in::kRearConeInertiaOption, in::kDisplacementPage,
    in::kTubeHoleFit, in::kDivision2Materials, in::kCorrosionFreeSelector, in::kWeirOption,
    in::kBoltingOption, in::kPartitionHalfOption, in::kTubeSideInsulationOption, in::kTubeSideInsulationType,
    in::kEmptyWithShellInsulation, in::kEmptyWithTubeSideInsulation, in::kFullWithShellInsulation,
    in::kFullWithTubeSideInsulation, in::kOperatingWithoutShellInsulation,
    in::kOperatingWithoutTubeSideInsulation, in::kDefaultNozzleLoadMethod, in::kDesignLoads,
    in::kShellFlangeStandard, in::kShellInstrumentConnection, in::kShellFlangeRating, in::kUBendNozzleOption,
    in::kTubeSideFlangeStandard, in::kTubeSideInstrumentConnection, in::kTubeSideFlangeRating,
    in::kDivisionClass, in::kNoTubeFailureRerun, in::kFixedTubesheetOption131, in::kFixedTubesheetOption132,
    in::kFixedTubesheetOption133, in::kFixedTubesheetOption134, in::kRearFlangeFaceOption,
    in::kJointInterfaceMethod,
};

}  // namespace

std::span<const std::int64_t> choice_items() { return kChoices; }

bool is_a_choice(float value) { return value == 0.0f || (std::isfinite(value) && value == std::trunc(value)); }
