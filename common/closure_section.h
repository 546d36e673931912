// Section 200 of the component store: the high-pressure closure of front
// head type 34 (B_DCLOSE), two records of COMPONENT_RECORD, words 1..200, in
// the run's units (pressures in the stress unit).
//
// Words 47..58 hold the closure's rating: the largest pressure at which each
// rule that sizes a part of the closure passes with the part as built (the
// design run at that pressure sizes nothing larger), and the least of them.
#pragma once

namespace hpc {
constexpr int kSection = 200;
constexpr int kPressure = 1, kDiameter = 2, kHalfDiameter = 3, kTemperature = 4;
constexpr int kPlugAllowable = 5, kPlugYield = 6, kChannelAllowable = 7, kChannelYield = 8;
constexpr int kS = 9, kChannelThickness = 10, kChannelStress = 11, kEndForce = 12;
constexpr int kShearNeeded = 13, kPlugNeeded = 14, kLeverArm = 15, kRingNeeded = 16, kCorrosion = 17;
constexpr int kRingDiameter = 18, kClosureDiameter = 19, kRingWidth = 20, kRingInside = 21;
constexpr int kChannelOd = 22, kRingRadius = 24, kRingStress = 25, kRingThickness = 26;
constexpr int kPlugThickness = 27, kCombinedStress = 28, kStep = 29, kStudCount = 30, kRootArea = 31;
constexpr int kStudAllowable = 32, kGasketMaterial = 33, kStudMaterial = 34, kSeating = 35;
constexpr int kGasketWidth = 36, kWidthForStuds = 37, kSeatingLoad = 38, kStudAreaNeeded = 39;
constexpr int kStudAreaGiven = 40, kHalfWidth = 41, kShearLength = 42, kGasketOd = 43, kGasketId = 44;
constexpr int kGasketThickness = 45, kPlugFactor = 46;

// The rating, corroded at the design temperature: the pressure each sizing
// rule holds (plug thickness, shear length, retaining ring, gasket width with
// the studs built), the least of them and the rule that gives it (a Check).
constexpr int kPlugRating = 47, kShearRating = 48, kRingRating = 49, kGasketRating = 50;
constexpr int kRating = 51, kGoverning = 52;
// The same new and cold, at the tube side's test temperature: the
// temperature, the plug's allowable stress, the channel's yield strength and
// the studs' allowable stress there, the least pressure and its rule.
constexpr int kTestTemperature = 53, kTestPlugAllowable = 54, kTestChannelYield = 55;
constexpr int kTestStudAllowable = 56, kTestRating = 57, kTestGoverning = 58;

// The rules of the rating, as words 52 and 58 hold them (0: none rated).
enum Check { kNoCheck = 0, kPlugCheck = 1, kShearCheck = 2, kRingCheck = 3, kGasketCheck = 4 };
}  // namespace hpc
