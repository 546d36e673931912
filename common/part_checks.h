// Checks of single parts whose message the run records and whose row a
// report page marks: a given partition plate against its required
// thickness and the TEMA least thickness, a bolt against the least bolt size
// of the TEMA class, a given tubesheet against the thickness its untubed
// region needs, the thickness left under its recesses and the least
// thickness of its tube joint, and a bellows' design temperature against
// its material's limit. The rule that records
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
    // The TEMA least thickness of each plate; 0 without a TEMA class.
    float least[kPartitionPlates] = {};
};
extern PartitionPlateCheckBlock PARTITION_PLATE_CHECK;
// The slot of component `component` (44, 45 or 114), -1 for another one.
int partition_plate_slot(int component);

// A given partition plate against its required thickness: failed when
// thinner by more than 1e-5 (a plate that rounds to the requirement holds).
CheckOutcome partition_plate_check(float given, float required);

// A given partition plate against the TEMA least thickness (message 753):
// failed when thinner than the least; met without a least (no TEMA class)
// and where the plate already fails its required thickness, which message
// 356 reports in its place.
CheckOutcome partition_plate_least_check(float given, float required, float least);

// The boltings 101 to 105 (front tubesheet, rear tubesheet, front cover,
// rear cover, shell cover) against the least bolt of the TEMA class.
inline constexpr int kFirstBolting = 101;
inline constexpr int kLastBolting = 105;
struct BoltSizeCheckBlock {
    float diameter[kLastBolting - kFirstBolting + 1] = {};  // bolt diameter; 0: not checked
    float least = 0.0f;                                     // least bolt of the class; 0: no class
    float exempt[kLastBolting - kFirstBolting + 1] = {};    // bolt diameter of a bolting the class exempts
};
extern BoltSizeCheckBlock BOLT_SIZE_CHECK;

// A bolt against the least bolt size: failed when a bolt is there and
// smaller; met without a least size (no TEMA class).
CheckOutcome bolt_size_check(float diameter, float least);

// The least bolt of the TEMA class word (1 B, 2 C, 3 R), in inches, as TEMA's
// bolting rules give it: class R 3/4 in, class B 5/8 in, class C 1/2 in; 0
// for no class.
float tema_least_bolt_inch(float tema_class);

// The front tubesheet, given, against the thickness of its untubed region.
extern GivenThicknessCheck UNTUBED_THICKNESS_CHECK;
// Failed when the given tubesheet is thinner than the region needs.
CheckOutcome untubed_thickness_check(float given, float required);

// A tubesheet's own thicknesses that the tubesheet design does not raise
// where the thickness is given (or fixed), and so reports: the thickness
// left under the recesses R against the required flanged-extension
// thickness E (message 806; given = R, required = E), front and rear, and
// the given front tubesheet against the least thickness of its tube joint
// (message 810; given = the thickness, required = the least). A failed
// check, once kept, stays: a later pass that meets it does not take back
// the message the failed pass recorded.
struct TubesheetThicknessCheckBlock {
    GivenThicknessCheck remaining[2];  // front, rear
    GivenThicknessCheck joint;
};
extern TubesheetThicknessCheckBlock TUBESHEET_THICKNESS_CHECK;
// Failed when the thickness left is below the required one; E = 0 (no
// flanged extension) still fails a remaining thickness below 0, recesses
// deeper than the plate.
CheckOutcome remaining_thickness_check(float remaining, float required);
// Failed when the given tubesheet is thinner than the tube joint's least.
CheckOutcome tube_joint_minimum_check(float given, float least);
// Keeps `check` in `kept` unless `kept` holds a failed check of `decide`.
void keep_thickness_check(GivenThicknessCheck& kept, const GivenThicknessCheck& check,
                          CheckOutcome (*decide)(float, float));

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

// A lifting lug's sizes against the least each may be, one decision for the
// message the lug sizing records and the row its page marks: the lug's
// capacity against the load per lug (245), the weld against the required
// weld (224), the pad thickness used against the required pad rounded up
// (227), the pad's length and height used against 1.5 b and 0.75 b (867,
// 868), and the wall with its pad against the wall the lug needs. Failed
// when below the least; met without a least.
CheckOutcome lug_least_check(float value, float least);
