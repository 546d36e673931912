// The checks of single parts whose message the run records and whose row a
// report page marks, each at, just below and just above its limit, with the
// limits of US customary and SI runs.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/part_checks.h"

namespace {

constexpr CheckOutcome kMet = CheckOutcome::kMet;
constexpr CheckOutcome kFailed = CheckOutcome::kFailed;

// A value against its limit, and the outcome of the check.
struct Case {
    float value, limit;
    CheckOutcome outcome;
};
template <class Check>
void expect_cases(Check check, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(check(c.value, c.limit), c.outcome) << c.value << " against " << c.limit;
}

// A given partition plate against its requirement: AEW_DIV2's 9/16 in plate
// against 0.6124 in fails; a plate within 1e-5 of the requirement holds;
// 16 mm against 15.5543 mm holds, 14 mm fails; no given plate is not
// checked here (the rule designs the plate).
TEST(PartChecks, GivenPartitionPlate) {
    expect_cases(partition_plate_check, {
        {0.5625f, 0.612372f, kFailed}, {0.612372f, 0.612372f, kMet}, {0.612365f, 0.612372f, kMet},
        {0.61235f, 0.612372f, kFailed}, {0.6125f, 0.612372f, kMet},   {16.0f, 15.5543f, kMet},
        {15.5543f, 15.5543f, kMet},    {15.55f, 15.5543f, kFailed},   {0.0f, 0.612372f, kMet},
    });
    EXPECT_EQ(partition_plate_slot(44), 0);
    EXPECT_EQ(partition_plate_slot(45), 1);
    EXPECT_EQ(partition_plate_slot(114), 2);
    EXPECT_EQ(partition_plate_slot(46), -1);
}

// Bolts against the least bolt of the TEMA class: class R 3/4 in (19.05
// mm), class B 5/8 in (15.875 mm); no least size (no TEMA class) or no bolt
// checks nothing.
TEST(PartChecks, LeastBoltSize) {
    expect_cases(bolt_size_check, {
        {0.75f, 0.75f, kMet},      {0.7499f, 0.75f, kFailed}, {0.7501f, 0.75f, kMet},  {0.625f, 0.75f, kFailed},
        {19.05f, 19.05f, kMet},    {19.0f, 19.05f, kFailed},  {20.0f, 19.05f, kMet},   {15.875f, 15.875f, kMet},
        {12.0f, 15.875f, kFailed}, {0.5f, 0.0f, kMet},        {0.0f, 0.75f, kMet},
    });
}

// The given front tubesheet against its untubed region: AES_THIN_DIV2's
// 0.5 in against 0.6230 in fails; equal holds.
TEST(PartChecks, UntubedRegionThickness) {
    expect_cases(untubed_thickness_check, {
        {0.5f, 0.623048f, kFailed}, {0.623048f, 0.623048f, kMet}, {0.623f, 0.623048f, kFailed},
        {0.624f, 0.623048f, kMet},  {15.8f, 15.825f, kFailed},    {15.825f, 15.825f, kMet},
        {16.0f, 15.825f, kMet},     {10.0f, 0.0f, kMet},
    });
}

// The bellows' design temperature against its material's limit (800 F or
// 425 C for an accepted material); a material without a limit is not
// accepted, so a positive temperature fails.
TEST(PartChecks, BellowsTemperature) {
    expect_cases(bellows_temperature_check, {
        {800, 800, kMet},    {799.9f, 800, kMet},  {800.1f, 800, kFailed}, {425, 425, kMet},
        {424, 425, kMet},    {426, 425, kFailed},  {300, 0, kFailed},      {0, 0, kMet},
    });
}

// A nozzle's clear distance from a junction against 1.8 sqrt(D t):
// BEM_FACE's 1.6875 in against 5.315 in fails; at the limit holds; no
// nozzle (a distance of 0 or less) holds. SI: D = 590.55 mm, t = 9.525 mm,
// 1.8 sqrt(D t) = 134.99 mm.
TEST(PartChecks, NozzleNearJunction) {
    expect_cases(nozzle_junction_check, {
        {1.6875f, 5.314955f, kFailed}, {5.314955f, 5.314955f, kMet}, {5.31f, 5.314955f, kFailed},
        {5.32f, 5.314955f, kMet},      {134.99f, 134.99f, kMet},     {134.9f, 134.99f, kFailed},
        {135.0f, 134.99f, kMet},       {0.0f, 5.314955f, kMet},      {-2.0f, 5.314955f, kMet},
    });
}

}  // namespace
