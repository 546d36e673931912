#include "common/part_checks.h"

#include "common/run_reset.h"

PartitionPlateCheckBlock PARTITION_PLATE_CHECK;
BoltSizeCheckBlock BOLT_SIZE_CHECK;
GivenThicknessCheck UNTUBED_THICKNESS_CHECK;
BellowsTemperatureCheckBlock BELLOWS_TEMPERATURE_CHECK;
TubesheetThicknessCheckBlock TUBESHEET_THICKNESS_CHECK;

// A run reports only the parts it checked itself.
static const RunReset reset_part_checks{[] {
    PARTITION_PLATE_CHECK = {};
    BOLT_SIZE_CHECK = {};
    UNTUBED_THICKNESS_CHECK = {};
    BELLOWS_TEMPERATURE_CHECK = {};
    TUBESHEET_THICKNESS_CHECK = {};
}};

namespace {
constexpr int kFrontPlate = 44, kRearPlate = 45, kLongitudinalBaffle = 114;
// A given plate within this of its requirement holds.
constexpr float kPlateTolerance = 1.0e-5f;
}  // namespace

int partition_plate_slot(int component) {
    if (component == kFrontPlate) return 0;
    if (component == kRearPlate) return 1;
    if (component == kLongitudinalBaffle) return 2;
    return -1;
}

CheckOutcome partition_plate_check(float given, float required) {
    if (!(given > 0.0f)) return CheckOutcome::kMet;
    return least_value_check(given, required, kPlateTolerance);
}

CheckOutcome partition_plate_least_check(float given, float required, float least) {
    if (!(given > 0.0f) || partition_plate_check(given, required) == CheckOutcome::kFailed) return CheckOutcome::kMet;
    return least_value_check(given, least, 0.0f);
}

CheckOutcome remaining_thickness_check(float remaining, float required) {
    return remaining < required ? CheckOutcome::kFailed : CheckOutcome::kMet;
}

CheckOutcome tube_joint_minimum_check(float given, float least) { return least_value_check(given, least, 0.0f); }

void keep_thickness_check(GivenThicknessCheck& kept, const GivenThicknessCheck& check,
                          CheckOutcome (*decide)(float, float)) {
    if (kept.checked && decide(kept.given, kept.required) == CheckOutcome::kFailed) return;
    kept = check;
}

CheckOutcome bolt_size_check(float diameter, float least) {
    if (!(diameter > 0.0f)) return CheckOutcome::kMet;
    return least_value_check(diameter, least, 0.0f);
}

float tema_least_bolt_inch(float tema_class) {
    if (tema_class == 1.0f) return 0.625f;
    if (tema_class == 2.0f) return 0.5f;
    if (tema_class == 3.0f) return 0.75f;
    return 0.0f;
}

CheckOutcome untubed_thickness_check(float given, float required) { return least_value_check(given, required, 0.0f); }

CheckOutcome bellows_temperature_check(float temperature, float limit) {
    return temperature > limit ? CheckOutcome::kFailed : CheckOutcome::kMet;
}

CheckOutcome nozzle_junction_check(float distance, float limit) {
    return distance > 0.0f && distance < limit ? CheckOutcome::kFailed : CheckOutcome::kMet;
}

CheckOutcome lug_least_check(float value, float least) { return least_value_check(value, least, 0.0f); }
