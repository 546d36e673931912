#include "input/dimension_items.h"

#include "common/input_items.h"

namespace {

// The named items whose unit kind is a length.
constexpr std::int64_t kNamedLengths[] = {
    in::kShellCorrosionAllowance, in::kTubeSideCorrosionAllowance, in::kFrontPartitionLongSide,
    in::kFrontPartitionShortSide, in::kRearPartitionLongSide, in::kRearPartitionShortSide,
    in::kShellBandThickness, in::kShellBandLength, in::kShellStiffenerSpacing, in::kStiffeningRingWidth,
    in::kStiffeningRingHeight, in::kPartitionCorrosionAllowance, in::kCoverStraightFlange,
    in::kConnectingElementThickness, in::kDoubleTubesheetGap, in::kImpingementPlateDistance,
    in::kImpingementPlateThickness, in::kImpingementClearance, in::kShellBandCorrosionAllowance,
    in::kUBendOverhang, in::kSaddleDistanceFirst, in::kSaddleDistanceSecond, in::kBoltSizeRequested,
    in::kShellSideExpansionAllowance, in::kTubeSideExpansionAllowance, in::kTubeExpandedLength,
    in::kExpansionJointWidth, in::kShellInsulationThickness, in::kBellowsTangent, in::kRearCoverLeverArm,
    in::kInletBaffleSpacing, in::kOutletBaffleSpacing, in::kBellowsTangentLength,
    in::kImpingementPlateDiameter, in::kImpingementPlateLength, in::kImpingementPlateWidth,
    in::kFrontCoverThickness, in::kFrontCoverCladdingThickness, in::kRearTubeProjection,
    in::kFrontInnerTubesheetDiameter, in::kRearInnerTubesheetDiameter, in::kConnectingRingInsideDiameter,
    in::kRearBundleSupportDistance, in::kRearCoverThickness, in::kShellOutsideDiameter,
    in::kShellInsideDiameter, in::kShellThickness, in::kShellLength, in::kShellDesignLength,
    in::kRearCylinderOutsideDiameter, in::kRearCylinderInsideDiameter, in::kShellCoverCylinderDesignLength,
    in::kKettleOutsideDiameter, in::kKettleInsideDiameter, in::kKettleLength, in::kTubesheetShellCorrosion,
    in::kTubesheetTubeSideCorrosion, in::kTubeFilletWeldSize, in::kTubeGrooveWeldSize,
    in::kFrontTubesheetOutsideDiameter, in::kFrontTubesheetThickness, in::kFrontShellSideRecess,
    in::kFrontFaceDepth, in::kFrontEdgeRecess, in::kFrontInnerTubesheetThickness,
    in::kRearInnerTubesheetThickness, in::kRearTubesheetOutsideDiameter, in::kRearTubesheetThickness,
    in::kRearShellSideRecess, in::kRearFaceDepth, in::kTubeOutsideDiameter, in::kTubeWall, in::kFinHeight,
    in::kTubeLengthFeet, in::kFrontTubeProjection, in::kTubeLength, in::kWearPlateThickness,
    in::kPartitionPlateThickness, in::kTubePitch, in::kMinimumUBendDiameter, in::kOuterTubeLimit,
    in::kImpingementTopDistance, in::kImpingementSideDistance, in::kImpingementBottomDistance,
    in::kPassLaneWidth, in::kTubeFieldDiameter, in::kTieRodDiameter, in::kTieRodLength,
    in::kSecondTieRodLength, in::kSpacerDiameter, in::kSpacerThickness, in::kSpacerLength,
    in::kLongBaffleThickness, in::kLongBaffleLength, in::kLongBaffleWidth, in::kLongBaffleCorrosion,
    in::kBaffleSpacing, in::kCentreNozzleSpacing, in::kOutletSpacing, in::kGivenTubeSpan, in::kBaffleThickness,
    in::kBaffleOutsideDiameter, in::kFrontPartitionThickness, in::kRearPartitionThickness,
    in::kCentreNozzleSpacingGiven, in::kSplitRingOutsideDiameter, in::kSplitRingInsideDiameter,
    in::kSplitRingThickness, in::kSplitRingWidth, in::kStudLengthAddition, in::kFirstSaddleLocation,
    in::kSecondSaddleLocation, in::kLugBaseDistance, in::kSaddleBasePlateWidth, in::kSaddleBasePlateThickness,
    in::kSaddleRibThickness, in::kBoltHoleDistance, in::kSaddleWearPlateThickness, in::kWearPlateWidth,
    in::kFirstSaddlePosition, in::kSecondSaddlePosition, in::kLugBaseDepth, in::kGussetEdgeOffset,
    in::kGussetHeight, in::kLugAllowanceWord6, in::kSupportCircleOffset, in::kRingHeight,
    in::kRingWebThickness, in::kRingFirstPlateThickness, in::kRingSecondPlateThickness,
    in::kRingStiffenerHeight, in::kRingStiffenerWidth, in::kRingStiffenerThickness, in::kSupportOffset,
    in::kExpansionJointCorrosion, in::kJointHeight, in::kJointLocationDistance, in::kJointWidth,
    in::kJointOuterThickness, in::kJointThickness, in::kJointDiameter, in::kJointLength,
    in::kKettleBundleThickness, in::kJointMovement, in::kJointLateral, in::kGussetSpacing,
    in::kAnchorBoltRadialDistance, in::kSupportDimension, in::kVerticalSupportSpacing, in::kLugPadThickness,
    in::kBasePlateThickness, in::kBasePlateWidth, in::kLugAttachmentLength, in::kGussetThickness,
    in::kBoltHoleEdgeDistance, in::kLugLeverReduction, in::kKettleBundleDiameter, in::kTubeCorrosionAllowance,
    in::kTubesheetWeldLeg, in::kAnchorBoltRootDiameter, in::kLiftingLugThickness, in::kLiftingLugBaseLength,
    in::kLiftingLugDimensionA, in::kLiftingLugEye, in::kLiftingLugRadius, in::kLiftingLugPadThickness,
    in::kLiftingLugPadA, in::kLiftingLugPadB, in::kLiftingLugWeld, in::kWeldStubLength, in::kRearConeE1,
    in::kFrontConeE1, in::kLargeEndKnuckleRadius, in::kSmallEndKnuckleRadius, in::kKettleRingHeight,
    in::kKettleRingThickness, in::kKettleStiffenerSpacing, in::kWindAreaLength, in::kWindDiameter,
    in::kLoadArm, in::kWindHeight, in::kTubeHoleDiameter, in::kBaffleHoleDiameter, in::kBaffleHoleClearance,
    in::kFittingDistanceFirst, in::kFittingDistanceSecond, in::kFrontConeRingHeight,
    in::kFrontConeRingThickness, in::kRearConeRingHeight, in::kRearConeRingThickness,
    in::kTubeSideInsulationThickness, in::kFinRootDiameter, in::kWallUnderFins, in::kFittingDistanceThird,
    in::kFittingDistanceFourth, in::kEdgeRecess, in::kShellJointThickness, in::kShellJointOutsideDiameter,
    in::kShellJointInsideDiameter, in::kShellJointLocation, in::kBackingRingOutsideDiameter,
    in::kBackingRingInsideDiameter, in::kBackingRingThickness, in::kBackingRingWordL,
    in::kBackingRingBoltCircle, in::kFloatingFlangeCorrosion, in::kFloatingRingCorrosion,
    in::kFrontRingCylinderLength, in::kRearRingCylinderLength,
};

// Component blocks read by their offsets: the cylinders (outside and inside
// diameter, thickness, length, design length at offsets 3 to 7 of their
// 25-item blocks) and the heads and covers (outside diameter and thickness at
// offsets 4 and 6 of their 50-item blocks).
constexpr std::int64_t kCylinderBlocks[] = {451, 476, 501, 526, 551};
constexpr int kCylinderLengthOffsets[] = {3, 4, 5, 6, 7};
constexpr std::int64_t kCoverBlocks[] = {251, 301, 351, 401};
constexpr int kCoverLengthOffsets[] = {4, 6};

// Nozzle columns of lengths, nozzle n = 1..10 at column + n: outside diameter,
// wall, pad outside diameter and thickness, flange outside diameter and
// thickness.
constexpr std::int64_t kNozzleLengthColumns[] = {1855, 2045, 2060, 2075, 2465, 2495};
constexpr int kNozzles = 10;

// Body-flange columns of lengths, flange k = 1..7 at column + k: outside
// diameter and bolt circle.
constexpr std::int64_t kFlangeLengthColumns[] = {3174, 3204};
constexpr int kBodyFlanges = 7;

}  // namespace

std::vector<std::int64_t> dimension_items() {
    std::vector<std::int64_t> items(std::begin(kNamedLengths), std::end(kNamedLengths));
    auto add = [&items](std::int64_t item) {
        for (std::int64_t known : items)
            if (known == item) return;
        items.push_back(item);
    };
    for (std::int64_t block : kCylinderBlocks)
        for (int offset : kCylinderLengthOffsets) add(block + offset);
    for (std::int64_t block : kCoverBlocks)
        for (int offset : kCoverLengthOffsets) add(block + offset);
    for (std::int64_t column : kNozzleLengthColumns)
        for (int n = 1; n <= kNozzles; ++n) add(column + n);
    for (std::int64_t column : kFlangeLengthColumns)
        for (int k = 1; k <= kBodyFlanges; ++k) add(column + k);
    return items;
}
