// Message numbers of the input assignment. The host's vocabulary holds the
// texts; the comments say when each is recorded.
#pragma once

#include <cstdint>

namespace asgmsg {
// Warnings of the assignment driver (both values 0).
constexpr std::int64_t kShellCodeTen = 797;          // shell code item 203 is 10, or item 283 is 1
constexpr std::int64_t kUnitCount = 457;             // the unit count is 2 to 4
constexpr std::int64_t kCladdingRadiography = 931;   // cladding option 1 with radiography item 1 (design code 1)
constexpr std::int64_t kEndFlagToRearNozzle = 881;   // end flag 1 given to the last nozzle of location 6 or 7
constexpr std::int64_t kEndFlagToFrontNozzle = 882;  // end flag 1 given to the last nozzle of location 3 or 4
constexpr std::int64_t kOddBaffleCount = 883;        // shell code 3, 5 or 9: the baffle count lowered by one
constexpr std::int64_t kBaffleCountNotFour = 884;    // shell code 4: the baffle count lowered to a multiple of 4
constexpr std::int64_t kEndSpacingsReplaced = 250;   // inlet + central + outlet spacing is not the tube length

// General design data.
constexpr std::int64_t kTestConditionDesign = 729;   // Note: designed for the test condition
constexpr std::int64_t kFrontEndFiveOverride = 941;  // Warning: front end 5 changed items 202, 203, 204 or 207

// Heads, covers and the expansion joint.
constexpr std::int64_t kConeAngleLimited = 21;       // Note: a conical cover's angle limited to 60 degrees
constexpr std::int64_t kBellowsMaterial = 130;       // Warning: bellows material of group 2 or less replaced

// Body flanges and tubesheets.
constexpr std::int64_t kRingJointGasket = 470;       // Warning: a form-code 9 flange whose gasket is no ring joint
constexpr std::int64_t kThirdTubesheetSource = 861;  // Note: a tube-side datum of tubesheet 11 from item 3872

// Tubes and baffles.
constexpr std::int64_t kGaugeNotInTable = 704;       // Warning: a tube gauge outside the BWG table
constexpr std::int64_t kPartitionKindU = 678;        // Warning: a partition kind above 1 with a U-bundle of 4+ passes
constexpr std::int64_t kBaffleDimensions = 368;      // Warning: type-3 baffle dimensions outside 10 to 20
constexpr std::int64_t kFinTubeDiameter = 874;       // Warning: a finned tube's diameter outside the low-fin tables

// Design-code 2 and 3 record: a joint efficiency that its category does not
// allow (Error).
constexpr std::int64_t kEfficiencyCategory1 = 70;    // categories 1 and 4
constexpr std::int64_t kEfficiencyCategory2 = 72;
constexpr std::int64_t kEfficiencyCategory3 = 74;
}  // namespace asgmsg

// Component options and presence flags (B_ASGCMP).
namespace cmpmsg {
constexpr std::int64_t kPitchReplaced = 181;         // Warning (tubes 38): pitch not above the tube OD; 1.25 x OD taken
constexpr std::int64_t kBaffleTooSmall = 463;        // Warning: baffle OD below half the shell diameter
constexpr std::int64_t kCylinderThicknessOption = 741;  // Note: item 147 = 3 with a front-head cylinder thickness; cleared
constexpr std::int64_t kFixedEndCombination = 912;   // Note: fixed tubesheets with front 4 / rear 1 or front 1 / rear 3
constexpr std::int64_t kFlangeBelowBolting = 915;    // Warning (the flange): flange OD below its bolting's diameter
constexpr std::int64_t kOptionForced = 925;          // Note: item 238 or 1685 of 2 forced item 1736 to 2
constexpr std::int64_t kShellRadiography = 926;      // Warning (0): division/class 3 or 4 with shell radiography 1
constexpr std::int64_t kTubeRadiography = 927;       // Warning (0): division/class 3 or 4 with tube radiography 1
}  // namespace cmpmsg
