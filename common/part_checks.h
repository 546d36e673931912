// Checks of single parts whose message the run records and whose row a
// report page marks: a given partition plate against its required
// thickness, a bolt against the least bolt size of the TEMA class, a given
// tubesheet against the thickness its untubed region needs and a bellows'
// design temperature against its material's limit. The rule that records
// the message keeps the values here and decides by the function below; the
// page reads the same values and asks the same function.
#pragma once

#include "common/check_outcome.h"

// A given plate or tubesheet against the thickness its rule requires.
struct GivenThicknessCheck {
    float given = 0.0f;     // the thickness given, in the run's length unit
    float required = 0.0f;  // the thickness the rule requires
    bool checked = false;   // a thickness was given and checked
};

// The partition plates: the front and rear pass partition plates and the
// longitudinal baffle, in that order.
inline constexpr int kPartitionPlates = 3;
struct PartitionPlateCheckBlock {
    GivenThicknessCheck plate[kPartitionPlates];
};
extern PartitionPlateCheckBlock PARTITION_PLATE_CHECK;
// The slot of component `component` (44, 45 or 114), -1 for another one.
int partition_plate_slot(int component);

// A given partition plate against its required thickness: failed when
// thinner by more than 1e-5 (a plate that rounds to the requirement holds).
CheckOutcome partition_plate_check(float given, float required);

// The boltings 101 to 105 (front tubesheet, rear tubesheet, front cover,
// rear cover, shell cover) against the least bolt of the TEMA class.
inline constexpr int kFirstBolting = 101;
inline constexpr int kLastBolting = 105;
struct BoltSizeCheckBlock {
    float diameter[kLastBolting - kFirstBolting + 1] = {};  // bolt diameter; 0: not checked
    float least = 0.0f;                                     // least bolt of the class; 0: no class
};
extern BoltSizeCheckBlock BOLT_SIZE_CHECK;

// A bolt against the least bolt size: failed when a bolt is there and
// smaller; met without a least size (no TEMA class).
CheckOutcome bolt_size_check(float diameter, float least);

// The front tubesheet, given, against the thickness of its untubed region.
extern GivenThicknessCheck UNTUBED_THICKNESS_CHECK;
// Failed when the given tubesheet is thinner than the region needs.
CheckOutcome untubed_thickness_check(float given, float required);

// The bellows' design temperature against its material's limit.
struct BellowsTemperatureCheckBlock {
    float temperature = 0.0f;  // design temperature, F or C by the run's units
    float limit = 0.0f;        // the material's limit; 0: the material is not accepted
    bool checked = false;
};
extern BellowsTemperatureCheckBlock BELLOWS_TEMPERATURE_CHECK;
// Failed when the temperature is above the limit; a material without a
// limit is not accepted for bellows, so any positive temperature fails.
CheckOutcome bellows_temperature_check(float temperature, float limit);

// A nozzle's clear distance from an unflanged junction against its limit
// 1.8 sqrt(D t): failed when the nozzle lies within the limit (a distance
// of 0 or less: no nozzle of that case).
CheckOutcome nozzle_junction_check(float distance, float limit);
